// The System Properties dialog driven as a user drives it: fluid sources, property models, reference
// conditions, validation, OK and Cancel.
#include "fluids/dialogs/SystemPropertiesForm.h"

#include <gtest/gtest.h>

#include "fluids/FluidCatalogue.h"
#include "foundation/NumberText.h"
#include "fluids/dialogs/CreateMixtureForm.h"
#include "fluids/dialogs/FluidEditListForm.h"
#include "fluids/dialogs/NameForm.h"
#include "fluids/dialogs/SystemPropertiesFormTestSupport.h"
#include "platform/ui/TestScript.h"
#include "units/ReferenceConditions.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "fluids/FluidsState.h"

using namespace platform::ui;
using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace dialogs_test {
namespace {

// The search results window answered by the test.
struct ResultsChooser : FLUID::SearchResultsWindow {
    using Choose = std::function<std::optional<int32_t>(const std::vector<FLUID::SearchResult>&)>;
    explicit ResultsChooser(Choose c) : choose(std::move(c)) {}
    std::optional<int32_t> ChooseResult(const std::vector<FLUID::SearchResult>& results) override { return choose(results); }
    Choose choose;
};


class SystemPropertiesDialog : public DialogTest {
protected:
    // Opens the dialog as the main window's fluid command does; the action plays the user.
    void open(std::function<void(SystemPropertiesForm&)> action) {
        script.onModal<SystemPropertiesForm>(std::move(action));
        SystemPropertiesForm form(system_, units_);
        form.Show(vbModal);
        if (form.isLoaded()) form.Unload();
    }
    static void chooseTab(SystemPropertiesForm& form, int tab) { form.TAB_SystemProperties.user().choose(tab); }
    static int itemOf(ListView& list, const std::string& text) {
        for (int i = 1; i <= list.count(); ++i)
            if (list.item(i).text == text) return i;
        ADD_FAILURE() << "no list item " << text;
        return 1;
    }
    static void addFromList(SystemPropertiesForm& form, const std::string& text) {
        form.LVW_AvailableFluids.user().click(itemOf(form.LVW_AvailableFluids, text));
        form.BTN_Add.user().click();
    }
    static std::vector<std::string> treeTexts(const SystemPropertiesForm& form) {
        std::vector<std::string> texts;
        for (int n = 1; n <= form.TVW_ProjectFluids.nodeCount(); ++n) texts.push_back(form.TVW_ProjectFluids.node(n).text);
        return texts;
    }

    TestScript script;
};

TEST_F(SystemPropertiesDialog, LoadShowsTheRecordOfANewModel) {
    open([&](SystemPropertiesForm& form) {
        EXPECT_EQ(form.caption(), "System Properties");
        EXPECT_TRUE(form.OPT_Database[1].value());
        EXPECT_EQ(form.LVW_AvailableFluids.count(), 2);
        EXPECT_EQ(form.LVW_AvailableFluids.item(1).key, "n1");
        EXPECT_EQ(form.LVW_AvailableFluids.item(2).tag, "2");
        EXPECT_EQ(form.TVW_ProjectFluids.nodeCount(), 0);
        EXPECT_TRUE(form.OPT_PropertyAccuracy[2].value());
        EXPECT_TRUE(form.OPT_GammaAccuracy[1].value());
        EXPECT_TRUE(form.OPT_SpecificHeatRatioSource[0].value());
        EXPECT_TRUE(form.OPT_MixtureFraction[1].value());
        EXPECT_FALSE(form.BTN_SameAsParent.enabled());
        EXPECT_FALSE(form.PIC_ButtonImage.visible());
        EXPECT_FALSE(form.FRM_TabFolder[1].enabled());
        EXPECT_EQ(form.TXT_AtmosphericPressure.text(), "1");
        EXPECT_EQ(form.CMB_AtmosphericPressureUnits.text(), "atm");
        EXPECT_EQ(form.TXT_STPTemperature.text(), "60");
        EXPECT_EQ(form.CMB_STPTemperatureUnits.text(), "deg. F");
        EXPECT_EQ(form.TXT_STPPressure.text(), "14.696");
        EXPECT_EQ(form.TXT_Laminar.text(), "2300");
        EXPECT_EQ(form.TXT_Turbulent.text(), "4000");
        EXPECT_EQ(form.TXT_Gravity.text(), "1");
        EXPECT_EQ(form.LBL_Gravity.caption(), "&Gravitational Acceleration (g's):");
        chooseTab(form, 1);
        EXPECT_TRUE(form.FRM_TabFolder[1].enabled());
        EXPECT_FALSE(form.FRM_TabFolder[0].enabled());
        form.OPT_AccerelerationType[1].user().click();
        EXPECT_EQ(form.LBL_Gravity.caption(), "&Rotation Rate (rpm):");
        form.BTN_Cancel.user().click();
    });
}

TEST_F(SystemPropertiesDialog, ADatabaseFluidWithCriticalDataGetsRedlichKwongAndOKWritesIt) {
    junctions.junctions = {{1, "None", "lbm/sec"}, {2, "Old Gas"}, {5, "Old Gas"}};
    open([&](SystemPropertiesForm& form) {
        addFromList(form, "Methane");
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"Methane"});
        ASSERT_EQ(form.CMB_EquationOfState.listCount(), 4);
        EXPECT_EQ(form.CMB_EquationOfState.text(), "Redlich-Kwong");
        EXPECT_EQ(form.CMB_EnthalpyModel.text(), "Generalized");
        EXPECT_TRUE(form.BTN_AddToDatabase.enabled());
        script.expectMessage("You have changed to a new fluid. Would you like to change all the junctions to use Methane?")
            .answer(vbYes);
        form.BTN_OK.user().click();
    });
    const SystemPropertiesRecord& record = system_;
    EXPECT_EQ(record.FluidDatabaseSource, 1);
    EXPECT_EQ(record.NumberOfFluids, 1);
    EXPECT_EQ(record.Fluid(1)->Fluidname, "Methane");
    EXPECT_EQ(record.Fluid(1)->PcUnits, "psia");
    EXPECT_EQ(record.StateModel, 5);
    EXPECT_EQ(record.EnthalpyModel, 2);
    EXPECT_EQ(shell.clearCalls, 1);
    EXPECT_TRUE(shell.CheckListStatus(2));
    EXPECT_EQ(shell.refreshPendings, 1);
    EXPECT_EQ(shell.modelChanges, 1);
    EXPECT_EQ(junctions.at(1).fluid, "Methane");
    EXPECT_EQ(junctions.at(2).fluid, "Methane");
    EXPECT_EQ(junctions.at(3).fluid, "Old Gas");  // type 5 carries no fluid
    ASSERT_EQ(shell.checklistUpdates.size(), 1u);
    EXPECT_EQ(shell.checklistUpdates[0], (std::pair<bool, bool>{false, true}));
}

TEST_F(SystemPropertiesDialog, ASecondDatabaseFluidReplacesTheFirstAfterTheQuestion) {
    open([&](SystemPropertiesForm& form) {
        script.expectMessage("If you add the fluid 'Plain Gas' you must first remove the previous fluid 'Methane'. Would "
                             "you like 'Methane' removed?")
            .answer(vbCancel);
        script.expectMessage("If you add the fluid 'Plain Gas'").answer(vbOK);
        addFromList(form, "Methane");
        addFromList(form, "Plain Gas");
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"Methane"});
        addFromList(form, "Plain Gas");
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"Plain Gas"});
        EXPECT_EQ(form.CMB_EquationOfState.listCount(), 2);  // no critical data: Constant Z and Ideal Gas
        EXPECT_EQ(form.CMB_EquationOfState.text(), "Ideal Gas");
        EXPECT_EQ(form.CMB_EnthalpyModel.text(), "Reference");
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(system_.Fluid(1)->Fluidname, "Plain Gas");
    EXPECT_EQ(system_.StateModel, 3);
    EXPECT_EQ(system_.EnthalpyModel, 1);
}

TEST_F(SystemPropertiesDialog, ConstantZTakesTheZTypedAndFallsBackWithoutOne) {
    open([&](SystemPropertiesForm& form) {
        addFromList(form, "Methane");
        form.CMB_EquationOfState.user().choose("Constant Z");
        EXPECT_TRUE(form.TXT_Z.enabled());
        EXPECT_EQ(form.TXT_Z.text(), "0.95");  // the fluid's own Z is offered
        form.TXT_Z.user().type("0.9");
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(system_.StateModel, 2);
    EXPECT_FLOAT_EQ(system_.ZUser, 0.9f);

    open([&](SystemPropertiesForm& form) {
        script.expectMessage("A Compressibility Factor (Z) less than or equal to 0 is not allowed. Please enter a new "
                             "Compressibility Factor (Z).")
            .answer(vbOK);
        EXPECT_EQ(form.TXT_Z.text(), "0.9");
        form.TXT_Z.user().type("0");
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.visible());
        form.TXT_Z.user().clear();
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(system_.StateModel, 5);
    EXPECT_EQ(system_.ZUser, 0.0f);
}

TEST_F(SystemPropertiesDialog, SteamYieldsOneFluidWithTheSteamModels) {
    open([&](SystemPropertiesForm& form) {
        form.OPT_Database[4].user().click();
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"ASME '97 Steam"});
        EXPECT_FALSE(form.LVW_AvailableFluids.visible());
        EXPECT_FALSE(form.BTN_Add.visible());
        form.TVW_ProjectFluids.user().click(1);
        EXPECT_FALSE(form.BTN_Remove.enabled());
        form.TXT_Alias.user().type("Boiler Steam");
        form.BTN_OK.user().click();
    });
    const SystemPropertiesRecord& record = system_;
    EXPECT_EQ(record.FluidDatabaseSource, 4);
    EXPECT_EQ(record.NumberOfFluids, 1);
    EXPECT_EQ(record.Fluid(1)->Fluidname, "ASME '97 Steam");
    EXPECT_EQ(record.Fluid(1)->FluidNameAlias, "Boiler Steam");
    EXPECT_EQ(record.StateModel, 8);
    EXPECT_EQ(record.EnthalpyModel, 4);

    open([&](SystemPropertiesForm& form) {
        EXPECT_TRUE(form.OPT_Database[4].value());
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"ASME '97 Steam"});
        form.TVW_ProjectFluids.user().click(1);
        EXPECT_EQ(form.TXT_Alias.text(), "Boiler Steam");
        form.BTN_Cancel.user().click();
    });
}

TEST_F(SystemPropertiesDialog, LibraryFluidsAndAMixtureBecomeTheRecordsFluids) {
    open([&](SystemPropertiesForm& form) {
        form.OPT_Database[2].user().click();
        EXPECT_EQ(form.LVW_AvailableFluids.count(), 4);  // entry 650 is never offered
        EXPECT_EQ(form.LVW_AvailableFluids.item(1).key, "PXXXXX1");
        EXPECT_EQ(form.LVW_AvailableFluids.subItem(1, 1), "marsh gas");
        EXPECT_EQ(form.LVW_AvailableFluids.subItem(1, 3), "CH4");
        EXPECT_TRUE(form.BTN_Search.visible());
        addFromList(form, "methane");
        script.expectMessage("This fluid has already been added to the project.").answer(vbOK);
        addFromList(form, "methane");
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"methane"});
        form.TVW_ProjectFluids.user().click(1);
        form.TXT_Alias.user().type("Natural Gas");

        script.onModal<CreateMixtureForm>([&](CreateMixtureForm& mixture) {
            EXPECT_EQ(mixture.caption(), "Create Mixture");
            EXPECT_EQ(mixture.TXT_NewMixtureName.text(), "New Mixture 1");
            EXPECT_EQ(mixture.GRD_Data.textMatrix(0, 2), "Mass\r\nFraction (%)");
            for (const char* name : {"ethane", "propane", "nitrogen"}) {
                mixture.LVW_AvailableFluids.user().click(itemOf(mixture.LVW_AvailableFluids, name));
                mixture.CMB_Fraction.user().type("33.33333");
                mixture.BTN_AddtoMixture.user().click();
            }
            EXPECT_EQ(mixture.LBL_TotalFraction.caption(), "99.99998");
            EXPECT_TRUE(mixture.GRD_Data.user().edit(3, 2, "33.33334"));
            EXPECT_EQ(mixture.LBL_TotalFraction.caption(), "100");
            EXPECT_TRUE(mixture.BTN_OK.enabled());
            mixture.TXT_NewMixtureName.user().type("Fuel Gas");
            mixture.BTN_OK.user().click();
        });
        form.BTN_CreateMixture.user().click();
        EXPECT_EQ(treeTexts(form), (std::vector<std::string>{"methane", "Fuel Gas (mixture)", "ethane (33.33333%)",
                                                             "propane (33.33333%)", "nitrogen (33.33334%)"}));
        form.BTN_OK.user().click();
    });
    const SystemPropertiesRecord& record = system_;
    EXPECT_EQ(record.FluidDatabaseSource, 2);
    EXPECT_EQ(record.ChemLibPhase, 1);
    ASSERT_EQ(record.NumberOfFluids, 2);
    EXPECT_EQ(record.Fluid(1)->CPFluid_IR, 1);
    EXPECT_EQ(record.Fluid(1)->CPMixtureNumber, 0);
    EXPECT_EQ(record.Fluid(1)->FluidNameAlias, "Natural Gas");
    EXPECT_EQ(record.Fluid(1)->TemperatureUnits, preferences.PreferredUnits[Units::TemperatureUnits]);
    const std::shared_ptr<CFluid> mixture = record.Fluid(2);
    EXPECT_EQ(mixture->Fluidname, "Fuel Gas");
    EXPECT_EQ(mixture->FluidType, 2);
    EXPECT_EQ(mixture->CPMixtureNumber, 1);
    ASSERT_EQ(mixture->CPNumFluidsInMixture(), 3);
    EXPECT_EQ(mixture->CPMixture(3)->Fluidname, "nitrogen");
    EXPECT_EQ(mixture->CPMixture(3)->Fluid_IR, 5);
    EXPECT_FLOAT_EQ(mixture->CPMixture(1)->MixtureFraction, 0.3333333f);
    EXPECT_FLOAT_EQ(mixture->CPMixture(3)->MixtureFraction, 0.3333334f);
}

TEST_F(SystemPropertiesDialog, ALibraryModelIsShownWithItsAliasesAndMixtureNodes) {
    useChemicalLibraryModel();
    open([&](SystemPropertiesForm& form) {
        EXPECT_TRUE(form.OPT_Database[2].value());
        EXPECT_EQ(treeTexts(form),
                  (std::vector<std::string>{"methane", "Fuel (mixture)", "ethane (25%)", "propane (75%)"}));
        EXPECT_EQ(form.TVW_ProjectFluids.node(2).key, "MP0001");
        EXPECT_EQ(form.TVW_ProjectFluids.node(3).key, "MC00012");
        EXPECT_EQ(form.GetAlias("METHANE"), "Gas A");
        form.TVW_ProjectFluids.user().click(2);
        EXPECT_TRUE(form.BTN_EditMixture.enabled());
        EXPECT_FALSE(form.TXT_Alias.enabled());
        form.TVW_ProjectFluids.user().click(3);
        EXPECT_FALSE(form.BTN_Remove.enabled());  // a component is not removed by itself
        EXPECT_EQ(form.TXT_Alias.text(), "ethane");
        form.BTN_Cancel.user().click();
    });
}

TEST_F(SystemPropertiesDialog, SwitchingAwayFromTheLibraryAsksBeforeClearingAnyResult) {
    useChemicalLibraryModel();
    const std::string before = SystemPropertiesData::BuildKeyLines(system_, nullptr);
    const std::string question =
        "You have selected fluids or have created mixtures from the ChemLib database but have choosen to use the Corvane "
        "Fluid Database. These fluids and mixtures will be lost. Do you want to continue?";
    open([&](SystemPropertiesForm& form) {
        script.expectMessage(question).answer(vbNo);
        script.expectMessage(question).answer(vbYes);
        form.OPT_Database[4].user().click();
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.visible());
        EXPECT_TRUE(form.Cancelled);
        EXPECT_EQ(shell.clearCalls, 0);
        EXPECT_EQ(SystemPropertiesData::BuildKeyLines(system_, nullptr), before);
        shell.declineClear = true;
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.visible());
        EXPECT_EQ(shell.clearCalls, 1);
        EXPECT_EQ(SystemPropertiesData::BuildKeyLines(system_, nullptr), before);
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(SystemPropertiesData::BuildKeyLines(system_, nullptr), before);
}

TEST_F(SystemPropertiesDialog, RemovingTheDatabaseFluidActsAtOnceAndCancelRestoresIt) {
    system_.FluidDatabaseSource = 1;
    system_.NumberOfFluids = 1;
    auto fluid = std::make_shared<CFluid>();
    fluid->CopyMeFromFluidData(*methane());
    system_.Fluids = {nullptr, fluid};
    const std::string before = SystemPropertiesData::BuildKeyLines(system_, nullptr);
    open([&](SystemPropertiesForm& form) {
        script.expectMessage("No fluid is selected. Cannot remove.").answer(vbOK);
        script.expectMessage("Delete Methane from model?").answer(vbOK);
        EXPECT_EQ(treeTexts(form), std::vector<std::string>{"Methane"});
        form.BTN_Remove.setEnabled(true);  // as after a node was selected and then deselected
        form.BTN_Remove.user().click();
        form.TVW_ProjectFluids.user().click(1);
        form.BTN_Remove.user().click();
        EXPECT_EQ(form.TVW_ProjectFluids.nodeCount(), 0);
        EXPECT_EQ(system_.NumberOfFluids, 0);
        EXPECT_EQ(system_.Fluid(1)->Fluidname, "None");
        EXPECT_EQ(fluid->Fluidname, "Methane");  // the shared fluid object is left alone
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(SystemPropertiesData::BuildKeyLines(system_, nullptr), before);
}

TEST_F(SystemPropertiesDialog, SameAsParentCopiesButCancelStillRestoresTheOpeningRecord) {
    shell.scenario = 2;
    shell.onSameAsParent = [this](int) {
        system_.Gravity = 0.5f;
        system_.ReTransLam = 2000.0f;
    };
    const std::string before = SystemPropertiesData::BuildKeyLines(system_, nullptr);
    open([&](SystemPropertiesForm& form) {
        EXPECT_TRUE(form.BTN_SameAsParent.enabled());
        script.expectPopup("System").pick(SystemPropertiesForm::kToolSystemData);
        form.BTN_SameAsParent.user().click();
        EXPECT_EQ(shell.sameAsParentLevels, std::vector<int>{3});
        EXPECT_EQ(form.TXT_Gravity.text(), "0.5");
        EXPECT_EQ(form.TXT_Laminar.text(), "2000");
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(SystemPropertiesData::BuildKeyLines(system_, nullptr), before);

    open([&](SystemPropertiesForm& form) {
        script.expectPopup("System").pick(SystemPropertiesForm::kToolAllData);
        form.BTN_SameAsParent.user().click();
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(shell.sameAsParentLevels, (std::vector<int>{3, 0}));
    EXPECT_FLOAT_EQ(system_.Gravity, 0.5f);
}

TEST_F(SystemPropertiesDialog, ValidationRefusesWithTheDocumentedMessages) {
    struct Case {
        std::function<void(SystemPropertiesForm&)> enter;
        std::string message;
        std::string alsoMessage = {};
    };
    const std::vector<Case> cases = {
        {[](SystemPropertiesForm& f) { f.TXT_Turbulent.user().clear(); },
         "A Laminar Reynolds Number greater or equal to 0 is not allowed. Please enter a new Laminar Reynolds Number."},
        {[](SystemPropertiesForm& f) { f.TXT_Turbulent.user().type("0"); },
         "A Laminar Reynolds Number greater or equal to 0 is not allowed.",
         "A Turbulent Reynolds Number less than or equal to 0 is not allowed. Please enter a new Turbulent Reynolds "
         "Number."},
        {[](SystemPropertiesForm& f) { f.TXT_Laminar.user().type("x"); }, "Improper entry for Laminar Reynolds Number."},
        {[](SystemPropertiesForm& f) {
             f.CMB_AtmosphericPressureUnits.user().choose("psia");
             f.TXT_AtmosphericPressure.user().type("-3");
         },
         "Negative absolute pressures are not physically possible.\n Please enter a new pressure for the "
         "Atmospheric Pressure."},
        {[](SystemPropertiesForm& f) { f.TXT_STPPressure.user().type("abc"); }, "Improper entry for pressure."},
        {[](SystemPropertiesForm& f) { f.TXT_STPPressure.user().type("1e39"); }, "Improper entry for pressure."},
        {[](SystemPropertiesForm& f) { f.TXT_STPTemperature.user().type("-500"); },
         "Negative absolute temperatures are not physically possible. Please enter a new temperature."},
    };
    for (const Case& c : cases) {
        open([&](SystemPropertiesForm& form) {
            script.expectMessage(c.message).answer(vbOK);
            if (!c.alsoMessage.empty()) script.expectMessage(c.alsoMessage).answer(vbOK);
            chooseTab(form, 1);
            c.enter(form);
            form.BTN_OK.user().click();
            EXPECT_TRUE(form.visible()) << c.message;
            form.BTN_Cancel.user().click();
        });
    }
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shell.clearCalls, 0);

    open([&](SystemPropertiesForm& form) {
        script.expectMessage("A Specific Heat Ratio less than or equal to 1 is not allowed. Please enter a new Specific "
                             "Heat Ratio.")
            .answer(vbOK);
        form.OPT_SpecificHeatRatioSource[1].user().click();
        EXPECT_FALSE(form.OPT_GammaAccuracy[1].enabled());
        form.TXT_SpecificHeatRatio.user().type("1");
        form.BTN_OK.user().click();
        form.TXT_SpecificHeatRatio.user().type("1.3");
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(system_.GammaSource, 1);
    EXPECT_FLOAT_EQ(system_.GammaUser, 1.3f);
}

TEST_F(SystemPropertiesDialog, EmptyBoxesStoreTheirDocumentedMeaning) {
    shell.primaryWindow = 2;
    open([&](SystemPropertiesForm& form) {
        chooseTab(form, 1);
        form.TXT_AtmosphericPressure.user().clear();
        form.TXT_STPPressure.user().clear();
        form.TXT_Laminar.user().clear();
        form.TXT_Turbulent.user().clear();
        form.TXT_Gravity.user().clear();
        form.BTN_OK.user().click();
    });
    const SystemPropertiesRecord& record = system_;
    EXPECT_EQ(record.AtmosphericPressureUnits, "None");
    EXPECT_FLOAT_EQ(record.AtmosphericPressureSolver, 14.7f);
    EXPECT_FLOAT_EQ(record.AtmosphericPressure, 1.0f);
    EXPECT_EQ(record.STPPressureUnits, "None");
    EXPECT_FLOAT_EQ(record.STPPressure, 14.696f);
    EXPECT_EQ(record.ReTransLam, 0.0f);
    EXPECT_EQ(record.ReTransTurb, 0.0f);
    EXPECT_EQ(record.Gravity, 0.0f);
    EXPECT_FALSE(shell.CheckListStatus(2));
    EXPECT_EQ(shell.modelDataFills, 1);  // the Model Data window is active: refilled at once
    EXPECT_EQ(shell.refreshPendings, 0);
}

TEST_F(SystemPropertiesDialog, ReferenceConditionsInOtherUnitsAndAUnitTheListLacks) {
    system_.STPTemperature = 519.67f;
    system_.STPTemperatureUnits = "deg. R";
    Units::HideUnitType(units_, Units::TemperatureUnits,
                        Units::GetUnitIndexInFamily(units_, Units::TemperatureUnits, "deg. R"));
    open([&](SystemPropertiesForm& form) {
        chooseTab(form, 1);
        EXPECT_EQ(form.CMB_STPTemperatureUnits.indexOf("deg. R"), -1);
        EXPECT_EQ(form.CMB_STPTemperatureUnits.text(), "deg. F");
        // 519.67 deg. R shown in the list's unit
        EXPECT_NEAR(CommonNumbers::ParseSingle(form.TXT_STPTemperature.text()), 60.0f, 1e-3f);
        form.CMB_AtmosphericPressureUnits.user().choose("psia");
        form.TXT_AtmosphericPressure.user().type("12");
        form.CMB_STPTemperatureUnits.user().choose("deg. C");
        form.TXT_STPTemperature.user().type("15");
        form.BTN_OK.user().click();
    });
    EXPECT_FLOAT_EQ(system_.AtmosphericPressureSolver, 12.0f);
    EXPECT_EQ(system_.STPTemperatureUnits, "deg. C");
    EXPECT_FLOAT_EQ(system_.STPTemperature, 15.0f);
}

// The record keeps the numbers and units typed; the run takes them in psia and through the standard density. The
// expected figures: 1 psi = 6.894757 kPa and 1 lbm/ft3 = 16.01846 kg/m3 (NIST SP 811), and the density of air at
// 101.325 kPa and 15 deg. C, 1.2250 kg/m3 (the standard atmosphere's sea-level table).
TEST_F(SystemPropertiesDialog, ConditionsTypedInMetricUnitsAreKeptAsTypedAndReachTheRunInPsia) {
    open([&](SystemPropertiesForm& form) {
        chooseTab(form, 1);
        form.CMB_AtmosphericPressureUnits.user().choose("kPa");
        form.TXT_AtmosphericPressure.user().type("90");
        form.CMB_STPPressureUnits.user().choose("kPa");
        form.TXT_STPPressure.user().type("101.325");
        form.CMB_STPTemperatureUnits.user().choose("deg. C");
        form.TXT_STPTemperature.user().type("15");
        form.BTN_OK.user().click();
    });
    const SystemPropertiesRecord& record = system_;
    EXPECT_EQ(record.AtmosphericPressureUnits, "kPa");
    EXPECT_FLOAT_EQ(record.AtmosphericPressure, 90.0f);
    EXPECT_NEAR(record.AtmosphericPressureSolver, 90 / 6.894757, 1e-4);
    EXPECT_EQ(record.STPPressureUnits, "kPa");
    EXPECT_FLOAT_EQ(record.STPPressure, 101.325f);
    EXPECT_EQ(record.STPTemperatureUnits, "deg. C");
    EXPECT_FLOAT_EQ(record.STPTemperature, 15.0f);
    EXPECT_NEAR(Units::AirStandardDensity(), 1.2250 / 16.01846, 1e-4);
}

TEST_F(SystemPropertiesDialog, WithoutFluidsEveryJunctionLosesItsFluid) {
    junctions.junctions = {{1, "Methane", "lbm/sec"}, {3, "Methane"}};
    shell.checkList[3] = true;
    open([&](SystemPropertiesForm& form) { form.BTN_OK.user().click(); });
    EXPECT_EQ(junctions.at(1).fluid, "None");
    EXPECT_FALSE(junctions.at(2).defined);
    EXPECT_EQ(shell.checklistUpdates, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(SystemPropertiesDialog, AddToDatabaseAsksForAFreeNameFirst) {
    system_.FluidDatabaseSource = 1;
    system_.NumberOfFluids = 1;
    auto fluid = std::make_shared<CFluid>();
    fluid->CopyMeFromFluidData(*methane());
    system_.Fluids = {nullptr, fluid};
    open([&](SystemPropertiesForm& form) {
        script.onModal<NameForm>([](NameForm& name) {
            EXPECT_EQ(name.caption(), "Fluid Name");
            EXPECT_EQ(name.TXT_Name.text(), "Methane_1");
            name.BTN_OK.user().click();
        });
        script.expectMessage("Do you want to add Methane_1 to the fluid database?").answer(vbYes);
        form.TVW_ProjectFluids.user().click(1);
        form.BTN_AddToDatabase.user().click();
        EXPECT_EQ(form.LVW_AvailableFluids.count(), 3);
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(database.added, std::vector<std::string>{"Methane_1"});
    EXPECT_EQ(database.fluids.back()->PcUnits, "psia");
}

TEST_F(SystemPropertiesDialog, HelpOpensItsTopic) {
    open([&](SystemPropertiesForm& form) {
        form.BTN_Help.user().click();
        EXPECT_TRUE(form.BTN_OK.hasFocus());
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(shell.helpTopics, std::vector<int32_t>{551});
}

TEST_F(SystemPropertiesDialog, TheCloseBoxCancelsLikeCancel) {
    const std::string before = SystemPropertiesData::BuildKeyLines(system_, nullptr);
    open([&](SystemPropertiesForm& form) {
        form.OPT_Database[4].user().click();
        chooseTab(form, 1);
        form.TXT_Gravity.user().type("2");
        EXPECT_TRUE(form.user().close());
    });
    EXPECT_EQ(SystemPropertiesData::BuildKeyLines(system_, nullptr), before);
    EXPECT_EQ(shell.clearCalls, 0);
}

TEST_F(SystemPropertiesDialog, WithSeveralFluidsJunctionsKeepOnlyFluidsOfTheModel) {
    useChemicalLibraryModel();
    junctions.junctions = {{2, "methane"}, {3, "Gone Gas"}, {4, "FUEL (MIXTURE)"}, {4, "None"}};
    open([&](SystemPropertiesForm& form) { form.BTN_OK.user().click(); });
    EXPECT_EQ(junctions.at(1).fluid, "methane");
    EXPECT_EQ(junctions.at(2).fluid, "None");
    EXPECT_EQ(junctions.at(3).fluid, "FUEL (MIXTURE)");
    EXPECT_EQ(shell.checklistUpdates, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(SystemPropertiesDialog, SearchSelectsTheLibraryFluidChosen) {
    std::vector<FLUID::SearchResult> offered;
    ResultsChooser chooser([&](const std::vector<FLUID::SearchResult>& results) {
        offered = results;
        return std::optional<int32_t>(results.front().itemData);
    });
    Link<FLUID::SearchResultsWindow>::Scoped window(&chooser);
    open([&](SystemPropertiesForm& form) {
        form.OPT_Database[2].user().click();
        script.onModal<NameForm>([](NameForm& name) {
            EXPECT_EQ(name.caption(), "Search for Fluid");
            name.TXT_Name.user().type("prop");
            name.BTN_OK.user().click();
        });
        form.BTN_Search.user().click();
        EXPECT_EQ(form.LVW_AvailableFluids.item(form.LVW_AvailableFluids.selectedItem()).text, "propane");
        EXPECT_TRUE(form.LVW_AvailableFluids.hasFocus());
        form.BTN_Add.user().click();
        EXPECT_GT(form.TVW_ProjectFluids.find("PXXXXX3"), 0);
        form.BTN_Cancel.user().click();
    });
    ASSERT_EQ(offered.size(), 1u);
}

TEST_F(SystemPropertiesDialog, EditFluidListOpensTheFluidDatabaseAndRefillsTheList) {
    open([&](SystemPropertiesForm& form) {
        script.onModal<FluidEditListForm>([&](FluidEditListForm& fluids) {
            database.fluids.push_back(plainGas());
            fluids.BTN_Close.user().click();
        });
        form.BTN_EditFluids.user().click();
        EXPECT_EQ(form.LVW_AvailableFluids.count(), 3);
        form.BTN_Cancel.user().click();
    });
}

TEST_F(SystemPropertiesDialog, AUserSpecificHeatRatioIsShownAndTheDatabaseOptionDropsIt) {
    system_.GammaSource = 1;
    system_.GammaUser = 1.4f;
    open([&](SystemPropertiesForm& form) {
        EXPECT_TRUE(form.OPT_SpecificHeatRatioSource[1].value());
        EXPECT_EQ(form.TXT_SpecificHeatRatio.text(), "1.4");
        EXPECT_FALSE(form.OPT_GammaAccuracy[2].enabled());
        form.OPT_SpecificHeatRatioSource[0].user().click();
        EXPECT_TRUE(form.TXT_SpecificHeatRatio.text().empty());
        EXPECT_TRUE(form.TXT_SpecificHeatRatio.locked());
        EXPECT_TRUE(form.OPT_GammaAccuracy[2].enabled());
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(system_.GammaSource, 0);
    EXPECT_EQ(system_.GammaUser, 0.0f);
}

}  // namespace
}  // namespace dialogs_test
