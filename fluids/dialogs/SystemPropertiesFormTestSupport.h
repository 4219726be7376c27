// Test support of the System Properties and mixture dialogs: recording stand-ins for the shell, the junctions
// and the user's fluid database, a small chemical-library table, and a fixture that sets the model up.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluids/SystemProperties.h"
#include "fluids/dialogs/ChemLibFluidList.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "foundation/TextBasics.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "fluids/FluidsState.h"

namespace dialogs_test {

// Each notification raises a counter or appends its arguments to a public list, which a test reads
// after the action. The answers the shell gives, such as declineClear, primaryWindow and scenario,
// are plain fields that a test sets before it.
class FakeShell : public SystemPropertiesFormLinks::ApplicationShell {
public:
    bool ClearResultsAfterChange() override {
        // The call is counted whatever the answer, so a test can tell a declined attempt from one
        // that was never made.
        ++clearCalls;
        return declineClear;
    }
    bool CheckListStatus(int item) const override {
        // Looked up with find because the method is const, and so that asking adds no entry; an
        // item never set reads as not done.
        const auto at = checkList.find(item);
        return at != checkList.end() && at->second;
    }
    void SetCheckListStatus(int item, bool done) override { checkList[item] = done; }
    void UpdateChecklistStatus(bool changed, bool done) override { checklistUpdates.emplace_back(changed, done); }
    int PrimaryWindowActive() const override { return primaryWindow; }
    void FillModelDataGeneral() override { ++modelDataFills; }
    void SetModelDataRefreshPending() override { ++refreshPendings; }
    void MarkModelChanged() override { ++modelChanges; }
    int CurrentScenarioNumber() const override { return scenario; }
    void SetSysPropsSameAsParent(int copyLevel) override {
        sameAsParentLevels.push_back(copyLevel);
        // The level is recorded before the hook runs, so the hook already sees it in
        // sameAsParentLevels. The test is needed because calling an empty std::function throws.
        if (onSameAsParent) onSameAsParent(copyLevel);
    }
    void ShowHelpTopic(int32_t contextId) override { helpTopics.push_back(contextId); }
    std::string GetCommonDialogErrorText(int number) const override {
        // Just 20477 has a text of its own; any other number is quoted back, so 5 gives "Unknown
        // error (5).".
        return number == 20477 ? "Invalid file name." : "Unknown error (" + std::to_string(number) + ").";
    }

    bool declineClear = false;
    int clearCalls = 0;
    std::map<int, bool> checkList;
    std::vector<std::pair<bool, bool>> checklistUpdates;
    int primaryWindow = 1;
    int modelDataFills = 0;
    int refreshPendings = 0;
    int modelChanges = 0;
    int scenario = 1;
    std::vector<int> sameAsParentLevels;
    std::function<void(int)> onSameAsParent;
    std::vector<int32_t> helpTopics;
};

// Junctions are numbered from 1, as in the interface, while the vector behind them starts at 0;
// at() is the one place that converts.
class FakeJunctions : public SystemPropertiesFormLinks::ModelJunctions {
public:
    struct Junction {
        int type = 1;
        std::string fluid = "None";
        std::string boundaryFlowUnits = "None";
        bool defined = true;
    };
    int NumJcts() const override { return static_cast<int>(junctions.size()); }
    int JctType(int index) const override { return at(index).type; }
    std::string Fluidname(int index) const override { return at(index).fluid; }
    void SetFluidname(int index, const std::string& name) override { at(index).fluid = name; }
    std::string BoundaryFlowUnits(int index) const override { return at(index).boundaryFlowUnits; }
    void SetDefined(int index, bool defined) override { at(index).defined = defined; }
    bool IsJctDefined(int index) override {
        // The flag is worked out afresh from the fluid name, so this call overwrites whatever
        // SetDefined stored before it.
        at(index).defined = at(index).fluid != "None";
        return at(index).defined;
    }
    // Junction 1 is element 0. Index 0 turns into a huge size_t, so vector::at throws
    // std::out_of_range instead of reading outside the list.
    Junction& at(int index) { return junctions.at(static_cast<size_t>(index - 1)); }
    const Junction& at(int index) const { return junctions.at(static_cast<size_t>(index - 1)); }
    std::vector<Junction> junctions;
};

// Positions run from 1 to Count(), which leaves 0 free to mean "not found" in a search and "go by
// name" in a load.
class FakeFluidDatabase : public SystemPropertiesFormLinks::UserFluidDatabase {
public:
    int Count() const override { return static_cast<int>(fluids.size()); }
    std::shared_ptr<CFluid> Fluid(int position) const override {
        // A position outside the list gives a null pointer. A valid one shares the stored object,
        // so a change made through it changes the database too.
        return position >= 1 && position <= Count() ? fluids[static_cast<size_t>(position - 1)] : nullptr;
    }
    int16_t FindCustomFluidByName(const std::string& name) const override {
        // With duplicate names the lowest position wins.
        for (int i = 1; i <= Count(); ++i)
            if (TextBasics::equalsIgnoringCase(Fluid(i)->Fluidname, name)) return static_cast<int16_t>(i);
        return 0;
    }
    void LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t position, int16_t& status) override {
        // Position 0 asks for a search by name; with any other position the name is ignored.
        const int16_t at = position == 0 ? FindCustomFluidByName(name) : position;
        if (at < 1 || at > Count()) {
            // Status 2 means that the name is unknown, 1 that the position is out of range, and 0
            // below that the load worked. On failure the caller's fluid is left as it was.
            status = position == 0 ? 2 : 1;
            return;
        }
        fluid.CopyMeFromFluidData(*Fluid(at));
        status = 0;
    }
    void AddFluidToDatabase(const CFluid& fluid) override {
        auto copy = std::make_shared<CFluid>();
        copy->CopyMeFromFluidData(fluid);
        // Set on its own after the data copy, so the entry carries the caller's name whatever that
        // copy brings along.
        copy->Fluidname = fluid.Fluidname;
        fluids.push_back(copy);
        added.push_back(fluid.Fluidname);
    }
    std::vector<std::shared_ptr<CFluid>> fluids;
    // Names that came through AddFluidToDatabase, in call order; fluids placed straight into the
    // list, as the fixture does, do not appear here.
    std::vector<std::string> added;
};

// A database fluid with critical data (Redlich-Kwong and the generalized enthalpy apply).
inline std::shared_ptr<CFluid> methane() {
    auto fluid = std::make_shared<CFluid>();
    fluid->Fluidname = "Methane";
    fluid->DBSourceNum = 1;
    fluid->MolecularWeight = 16.04f;
    fluid->PC = 667.0f;
    // PcUnits and TcUnits together are what BTN_Add_Click takes as a sign of critical data; with
    // the nonzero acentric factor below, adding this fluid gives StateModel 5 and EnthalpyModel 2.
    fluid->PcUnits = "psia";
    fluid->TC = 343.0f;
    fluid->TcUnits = "deg. R";
    fluid->AcentricFactor = 0.011f;
    fluid->Z = 0.95f;
    return fluid;
}

// A database fluid without critical data: only the ideal gas and constant Z apply.
inline std::shared_ptr<CFluid> plainGas() {
    auto fluid = std::make_shared<CFluid>();
    fluid->Fluidname = "Plain Gas";
    fluid->DBSourceNum = 2;
    fluid->MolecularWeight = 29.0f;
    return fluid;
}

// Gives each test its own record, units, preferences and fakes, and reaches the forms through
// scoped links. The chemical library table is shared state outside the fixture, so the constructor
// fills it and the destructor empties it.
class DialogTest : public ::testing::Test {
protected:
    // The system properties of a model of the test's own, which the forms are made with and edit.
    SystemPropertiesRecord system_;
    // That model's unit families, whose units the forms' lists offer.
    Units::UnitsModelModuleState units_;

    DialogTest() {
        Units::BuildUnitFamilies(units_);
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, preferences.UnitSystem);
        COMPDATA::SetSystemPropertiesDefaults(system_);
        database.fluids = {methane(), plainGas()};
        // One entry more than the table size, so that a library number is used directly as the
        // index and entry 0 stays unused. This has to come before the library() calls, which write
        // into existing entries.
        FLUID::FluidDialogsState().ChemFluidList.assign(FLUID::kChemFluidTableSize + 1, {});
        library(1, "methane", "CH4", "marsh gas");
        library(2, "ethane", "C2H6", "");
        library(3, "propane", "C3H8", "");
        library(5, "nitrogen", "N2", "");
        library(650, "hidden entry", "X", "");
        // The count covers the whole table and not just the five entries filled above, so blank
        // entries lie within it as well.
        FLUID::FluidDialogsState().ChemFluidCount = FLUID::kChemFluidTableSize;
    }
    ~DialogTest() override {
        // The table outlives the fixture, so it is emptied here to keep one test's fluids out of
        // the next. The links are released after this body, when the members are destroyed.
        FLUID::FluidDialogsState().ChemFluidList.clear();
        FLUID::FluidDialogsState().ChemFluidCount = 0;
    }

    static void library(int number, const std::string& name, const std::string& formula, const std::string& synonym) {
        // The index is not checked: the number must lie inside the list as the constructor has
        // sized it.
        FLUID::ChemFluidEntry& entry = FLUID::FluidDialogsState().ChemFluidList[static_cast<size_t>(number)];
        entry.Name = name;
        entry.Formula = formula;
        // A missing synonym is stored as "-" and not as an empty text.
        entry.Synonym1 = synonym.empty() ? "-" : synonym;
        entry.Synonym2 = "-";
    }

    // A model whose source is the chemical library: methane alone and a mixture of ethane and propane.
    void useChemicalLibraryModel() {
        SystemPropertiesRecord& record = system_;
        record.FluidDatabaseSource = 2;
        record.NumberOfFluids = 2;
        auto pure = std::make_shared<CFluid>();
        pure->FluidType = 2;
        pure->Fluidname = "methane";
        pure->FluidNameAlias = "Gas A";
        // A library number above 0 with mixture number 0 marks a pure fluid; the mixture below has
        // it the other way round, 0 and 1. The form tells the two apart by CPFluid_IR.
        pure->CPFluid_IR = 1;
        pure->CPMixtureNumber = 0;
        auto mixture = std::make_shared<CFluid>();
        mixture->FluidType = 2;
        mixture->Fluidname = "Fuel";
        mixture->CPFluid_IR = 0;
        mixture->CPMixtureNumber = 1;
        // Numbers 2 and 3 are the entries the constructor gave to ethane and propane, and the
        // fractions add up to 1, so the tree shows 25 and 75 percent.
        for (auto [name, ir, fraction] : {std::tuple{"ethane", 2, 0.25f}, std::tuple{"propane", 3, 0.75f}}) {
            mixture->AddMixtureItem();
            // Components are numbered from 1 and a new one goes to the end, so the count just
            // after the addition is the number of the new one.
            auto component = mixture->CPMixture(mixture->CPNumFluidsInMixture());
            component->Fluidname = name;
            component->FluidNameAlias = name;
            component->Fluid_IR = static_cast<int16_t>(ir);
            component->MixtureFraction = fraction;
        }
        // Slot 0 stays null so that fluid numbers match indices: two fluids need three slots.
        record.Fluids = {nullptr, pure, mixture};
    }

    ParameterUnitPreferences preferences;
    FakeShell shell;
    FakeJunctions junctions;
    FakeFluidDatabase database;

private:
    // The links hold the addresses of the objects above. Being declared last they are destroyed
    // first, so no link outlives its target.
    Link<ParameterUnitPreferences>::Scoped preferencesLink{&preferences};
    Link<ReferenceConditions>::Scoped conditionsLink{&system_};
    Link<SystemPropertiesFormLinks::ApplicationShell>::Scoped shellLink{&shell};
    Link<SystemPropertiesFormLinks::ModelJunctions>::Scoped junctionsLink{&junctions};
    Link<SystemPropertiesFormLinks::UserFluidDatabase>::Scoped databaseLink{&database};
};

}  // namespace dialogs_test
