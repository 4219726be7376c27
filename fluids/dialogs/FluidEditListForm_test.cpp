// The "Fluid Database" dialog driven as a user drives it over a small fluid library.
#include "fluids/dialogs/FluidEditListForm.h"

#include <gtest/gtest.h>

#include "fluids/dialogs/FluidDialogsTestLibrary.h"
#include "fluids/dialogs/FluidGraphForm.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"

using namespace platform::ui;

namespace {

std::string single(float v) { return CommonNumbers::textOfSingle(v); }

std::vector<std::string> entries(const ListControl& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.listCount(); ++i) texts.push_back(list.list(i));
    return texts;
}

class FluidEditListFormTest : public ::testing::Test {
protected:
    FluidEditListFormTest() {
        library.add("Test Gas", 2, false, fillTestGas);
        library.add("Program Gas", 1, true, [](CFluid& f) {
            fillTestGas(f);
            f.ReadOnly = true;
        });
        library.add("Slurry", 3, false, [](CFluid& f) {
            f.IndependentVariableType = 2;
            f.ViscosityUnits = "cP";
            f.SetViscosityCurveFitType(CFluid::kRawData);
            CRawDataSet data;
            data.AddXYData(10.0f, 2.5f, 1, 0);
            data.AddXYData(20.0f, 4.0f, 1, 0);
            data.ResetNumYGroups(3);
            for (int point = 1; point <= 2; ++point) data.AddXYData(point * 10.0f, point * 3.0f, 2, point);
            f.CreateRawDataSet(data);
            f.ThermalConductivityUnits = "W/m-K";
        });
        library.add("Oil", 2, false, [](CFluid& f) { f.IndependentVariableType = 0; });
    }
    TestFluidLibrary library;
};

// The opener: shows the dialog modally; the script plays the user.
void openDialog() {
    FluidEditListForm form;
    form.Show(vbModal);
    if (form.isLoaded()) form.Unload();
}

TEST_F(FluidEditListFormTest, ListsTheLibraryAndHidesTheProgramsOwnFluidsOnRequest) {
    TestScript script;
    script.onModal<FluidEditListForm>([](FluidEditListForm& form) {
        EXPECT_EQ(form.caption(), "Fluid Database");
        EXPECT_EQ(form.CHK_Include.caption(), "Show Fluids Provided by " + Version::Texts().AppTitle);
        EXPECT_EQ(form.CHK_Include.value(), vbChecked);
        EXPECT_EQ(entries(form.LST_Fluid), (std::vector<std::string>{"Test Gas", "Program Gas", "Slurry", "Oil"}));
        EXPECT_EQ(form.LST_Fluid.itemData(2), 3);
        EXPECT_EQ(form.LST_Fluid.tabStops(), std::vector<int>{80});
        form.CHK_Include.user().click();
        EXPECT_EQ(entries(form.LST_Fluid), (std::vector<std::string>{"Test Gas", "Slurry", "Oil"}));
        EXPECT_EQ(form.LST_Fluid.itemData(1), 3);
        form.CHK_Include.user().click();
        EXPECT_EQ(entries(form.LST_Fluid), (std::vector<std::string>{"Test Gas", "Program Gas", "Slurry", "Oil"}));
        form.BTN_Close.user().click();
    });
    openDialog();
}

TEST_F(FluidEditListFormTest, SelectingAFluidListsItsDataAndOffersItsGraphs) {
    TestScript script;
    script.onModal<FluidEditListForm>([](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Test Gas");
        EXPECT_EQ(form.WorkingFluid().MolecularWeight, 28.97f);
        const std::string eq = "================================";
        const std::vector<std::string> expected = {
            "Max Temperature= 100 (deg. F)", "Min Temperature= 0 (deg. F)", " ", "Molecular Weight= " + single(28.97f) + " amu",
            "Critical Temperature (Tc)= " + single(238.5f) + " deg. R", "Critical Pressure (Pc)= " + single(547.58f) + " psia",
            "", eq, "Dynamic Viscosity:", "Polynomial", "Mu (cP) vs. Temperature (deg. F)",
            "Mu(T) = a + bT + cT^2 + dT^3 + eT^4", "a= \t" + single(0.0171f), "b= \t" + single(4.5e-5f), "c= \t0", "d= \t0",
            "e= \t0", "", eq, "Thermal Conductivity:", "No data", "", eq, "Specific Heat:", "General Equation",
            "Cp (Btu/lbm-R) vs. Temperature (deg. F)", "Cp(T) = 0.24+0.0001*T", "", eq, "Enthalpy:",
            "Reference Enthalpy 0 Btu/lbm", "at Reference Temperature 32 deg. F", "", "h (Btu/lbm) vs. Temperature (deg. F)",
            "h(P,T) = a + bT + cT^2 + dT^3 + eT^4", "at P= " + single(14.7f) + " psia", "a= \t" + single(-7.68f),
            "b= \t" + single(0.24f), "at P= 100 psia", "a= \t" + single(-8.68f), "b= \t" + single(0.24f), "at P= 200 psia",
            "a= \t" + single(-9.68f), "b= \t" + single(0.24f), "", eq, "Density Table:", "  No Density Data Defined"};
        EXPECT_EQ(entries(form.LST_Properties), expected);
        // A person reads every line of the fluid's data whole, and its name in the list.
        EXPECT_EQ(platform::ui::readingProblems(form), std::vector<std::string>{});
        EXPECT_EQ(platform::ui::layoutProblems(form), std::vector<std::string>{});
        EXPECT_EQ(entries(form.CMB_GraphPropertyTypes),
                  (std::vector<std::string>{"Viscosity", "Specific Heat", "Thermal Conductivity", "Enthalpy at " + single(14.7f) + " psia",
                                            "Enthalpy at 100 psia", "Enthalpy at 200 psia"}));
        EXPECT_EQ(form.CMB_GraphPropertyTypes.itemData(3), 100);
        EXPECT_EQ(form.CMB_GraphPropertyTypes.itemData(5), 102);
        EXPECT_EQ(form.CMB_GraphPropertyTypes.text(), "Viscosity");
        EXPECT_FALSE(form.LBL_ReadOnly.visible());
        EXPECT_TRUE(form.BTN_DeleteFluid.enabled());

        form.CMB_GraphPropertyTypes.user().choose("Specific Heat");
        form.LST_Fluid.user().choose("Program Gas");
        EXPECT_EQ(form.CMB_GraphPropertyTypes.text(), "Specific Heat");
        EXPECT_TRUE(form.LBL_ReadOnly.visible());
        EXPECT_FALSE(form.BTN_DeleteFluid.enabled());
        EXPECT_FALSE(form.BTN_ChangeFluidName.enabled());
        form.user().close();
    });
    openDialog();
}

TEST_F(FluidEditListFormTest, ConcentrationFluidShowsOnlyItsViscosityData) {
    TestScript script;
    script.onModal<FluidEditListForm>([](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Slurry");
        const std::vector<std::string> expected = {
            "", "================================", "Dynamic Viscosity:", "X-Y Interpolated Data",
            "Mu (cP) vs. Solids Concentration (Bingham Plastic) (%)", "Num\tX Data\tY Data", "1\t10\t3", "2\t20\t6"};
        EXPECT_EQ(entries(form.LST_Properties), expected);
        form.BTN_Close.user().click();
    });
    openDialog();
}

TEST_F(FluidEditListFormTest, CommandsWithoutASelectedFluidSaySo) {
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        for (CommandButton* button : {&form.BTN_Graph, &form.BTN_ChangeFluidName, &form.BTN_DeleteFluid}) {
            script.expectMessage("No Fluid is currently selected.").answer(platform::vbOK);
            button->user().click();
        }
        form.BTN_Close.user().click();
    });
    openDialog();
    ASSERT_EQ(script.messages().size(), 3u);
    for (const auto& m : script.messages()) {
        EXPECT_EQ(m.text, "No Fluid is currently selected.");
        EXPECT_EQ(m.style, platform::vbInformation);
        EXPECT_EQ(m.title, Version::Texts().AppTitle);
    }
}

TEST_F(FluidEditListFormTest, FluidThatCannotBeLoadedIsReported) {
    library.unreadable = "Oil";
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        script.expectMessage().answer(platform::vbOK);
        form.LST_Fluid.user().choose("Oil");
        EXPECT_EQ(form.LST_Properties.listCount(), 0);
        form.BTN_Close.user().click();
    });
    openDialog();
    EXPECT_EQ(script.messages().at(0).text, "Could not find fluid in database.");
    EXPECT_EQ(script.messages().at(0).style, platform::vbExclamation);
}

TEST_F(FluidEditListFormTest, RenameToAnotherFluidsNameInOtherCaseIsRefused) {
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Test Gas");
        script.onModal<NameForm>([](NameForm& name) {
            EXPECT_EQ(name.caption(), "Custom Fluid Name");
            EXPECT_EQ(name.TXT_Name.text(), "Test Gas");
            name.TXT_Name.user().type("TEST GAS");
            name.BTN_OK.user().click();
        });
        script.expectMessage("That name is already being used for a fluid.").answer(platform::vbOK);
        form.BTN_ChangeFluidName.user().click();
        script.onModal<NameForm>([](NameForm& name) {
            name.TXT_Name.user().type("oil");
            name.BTN_Cancel.user().click();
        });
        form.BTN_ChangeFluidName.user().click();
        form.BTN_Close.user().click();
    });
    openDialog();
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().at(0).style, platform::vbExclamation);
    EXPECT_TRUE(library.renamed.empty());
    EXPECT_EQ(library.Fluid(1)->Fluidname, "Test Gas");
}

TEST_F(FluidEditListFormTest, RenameChangesTheDatabaseAndSelectsTheNewName) {
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Slurry");
        script.onModal<NameForm>([&](NameForm& name) {
            name.TXT_Name.user().type("Mud, heavy");
            script.expectMessage("following characters: ,").answer(platform::vbOK);
            name.BTN_OK.user().click();
            name.TXT_Name.user().type("Drilling Mud ");
            name.BTN_OK.user().click();
        });
        form.BTN_ChangeFluidName.user().click();
        EXPECT_EQ(entries(form.LST_Fluid), (std::vector<std::string>{"Test Gas", "Program Gas", "Drilling Mud", "Oil"}));
        EXPECT_EQ(form.LST_Fluid.listIndex(), 2);
        EXPECT_EQ(form.WorkingFluid().Fluidname, "Drilling Mud");
        EXPECT_EQ(screen().mousePointer(), vbDefault);
        form.BTN_Close.user().click();
    });
    openDialog();
    EXPECT_EQ(library.renamed, std::vector<std::string>{"3:Slurry->Drilling Mud"});
}

TEST_F(FluidEditListFormTest, DeleteAsksFirstAndCancelKeepsTheFluid) {
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Oil");
        script.expectMessage().answer(platform::vbCancel);
        form.BTN_DeleteFluid.user().click();
        EXPECT_TRUE(form.BTN_Close.hasFocus());
        EXPECT_EQ(form.LST_Fluid.listCount(), 4);
        script.expectMessage().answer(platform::vbOK);
        form.BTN_DeleteFluid.user().click();
        EXPECT_EQ(entries(form.LST_Fluid), (std::vector<std::string>{"Test Gas", "Program Gas", "Slurry"}));
        EXPECT_EQ(form.LST_Properties.listCount(), 0);
        EXPECT_EQ(form.WorkingFluid().Fluidname, "None");
        form.BTN_Close.user().click();
    });
    openDialog();
    EXPECT_EQ(script.messages().at(0).text,
              "Deleting Fluid 'Oil' will remove from the user data file all data on this fluid. Are sure you want to delete "
              "this fluid?");
    EXPECT_EQ(script.messages().at(0).style, platform::vbQuestion + platform::vbOKCancel);
    EXPECT_EQ(library.deleted, std::vector<std::string>{"2:Oil"});
}

TEST_F(FluidEditListFormTest, DeletingTheLastFluidLeavesBothListsEmpty) {
    library.entries.erase(library.entries.begin(), library.entries.begin() + 3);
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Oil");
        EXPECT_GT(form.LST_Properties.listCount(), 0);
        script.expectMessage().answer(platform::vbOK);
        form.BTN_DeleteFluid.user().click();
        EXPECT_EQ(form.LST_Fluid.listCount(), 0);
        EXPECT_EQ(form.LST_Properties.listCount(), 0);
        form.BTN_Close.user().click();
    });
    openDialog();
}

TEST_F(FluidEditListFormTest, FluidsOfReadOnlyFilesCannotBeRenamedOrDeleted) {
    // The library marks the fluid read-only although its loaded data do not: the commands stay usable.
    library.add("Locked Gas", 2, true, [](CFluid& f) {
        fillTestGas(f);
        f.ReadOnly = false;
    });
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Locked Gas");
        script.expectMessage().answer(platform::vbOK);
        form.BTN_ChangeFluidName.user().click();
        script.expectMessage().answer(platform::vbOK);
        form.BTN_DeleteFluid.user().click();
        form.BTN_Close.user().click();
    });
    openDialog();
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text, "Data for this fluid cannot be changed because it is in a read-only file.");
    EXPECT_EQ(script.messages()[1].text, "This fluid cannot be deleted because it is in a read-only file.");
    EXPECT_EQ(script.messages()[1].style, platform::vbInformation);
    EXPECT_TRUE(library.renamed.empty());
    EXPECT_TRUE(library.deleted.empty());
}

TEST_F(FluidEditListFormTest, GraphOfValuesBelowTheLimitShowsNoWindowAndNoMessage) {
    library.add("Bad Gas", 2, false, [](CFluid& f) {
        fillTestGas(f);
        f.SetViscosityConstant(0, -20000.0f);
    });
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Bad Gas");
        form.BTN_Graph.user().click();
        EXPECT_TRUE(form.isActive());
        form.BTN_Close.user().click();
    });
    openDialog();
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(FluidEditListFormTest, HelpByButtonAndF1OpensTopic517) {
    platform::system::clearHelpRequests();
    TestScript script;
    script.onModal<FluidEditListForm>([](FluidEditListForm& form) {
        form.BTN_Help.user().click();
        EXPECT_TRUE(form.BTN_Close.hasFocus());
        form.LST_Fluid.user().focus();
        form.user().key(vbKeyF1);
        form.user().pressEscape();
    });
    openDialog();
    ASSERT_EQ(platform::system::helpRequests().size(), 2u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 517);
    EXPECT_EQ(platform::system::helpRequests()[0].command, platform::system::HH_HELP_CONTEXT);
}

TEST_F(FluidEditListFormTest, ShowGraphDrawsTheChosenCurveInTheGraphWindow) {
    TestScript script;
    script.onModal<FluidEditListForm>([&](FluidEditListForm& form) {
        form.LST_Fluid.user().choose("Test Gas");
        form.CMB_GraphPropertyTypes.user().choose("Enthalpy at 200 psia");
        script.onModal<FluidGraphForm>([](FluidGraphForm& graph) {
            EXPECT_EQ(graph.caption(), "Graph Parameter");
            EXPECT_EQ(graph.LBL_Text[0].caption(), "Test Gas");
            EXPECT_EQ(graph.LBL_Text[1].caption(), "Polynomial, h (Btu/lbm) vs. Temperature (deg. F)");
            graph.GRA_Curve.ThisPoint(101);
            EXPECT_NEAR(graph.GRA_Curve.GraphData(), -9.68 + 0.24 * 100, 1e-4);
            graph.BTN_Close.user().click();
        });
        form.BTN_Graph.user().click();
        EXPECT_EQ(form.CMB_GraphPropertyTypes.text(), "Enthalpy at 200 psia");
        form.BTN_Close.user().click();
    });
    openDialog();
}

}  // namespace
