/*
 * Takes a solved two-tank network with a scripted goal seek result through the whole output build,
 * both in the window and as printed text. The fixture solves the network, links the unit
 * preferences and the scripted source, and makes its run the document's. One test expects both
 * goal seek tables and the warning, the other expects none of them once goal seek is off.
 */
#include "ui/output/SolvedOutputTables.h"
#include "files/Model.h"

#include "platform/Link.h"
#include "model/junctions/JunctionList.h"
#include "solver/results/ResultsState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "solver/results/OutputPrintFormat.h"
#include "solver/results/SolvedResults.h"
#include "solver/run/SolvedRun.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"
#include "document/DocumentRun.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace goalseekoutputtablestest {

using namespace SOLVMOD;

// One goal missed on J1 and one variable on it.
class ScriptedGoalSeekOutput final : public GoalSeekOutputSource {
public:
    // Turns goal seek off without emptying the results below, so a test can show that this answer
    // alone keeps the tables away.
    bool inUse = true;
    bool GoalSeekInUse() const override { return inUse; }
    // The text is complete as given here; the window test looks for its second half among the
    // warnings.
    std::vector<GoalResult> GoalResults() const override {
        return {{true, false, "VQK Goal may not be valid. User goal = 100 psia. Final goal result = 99.4 psia."}};
    }
    // Names the same junction, goal and result as the warning text, so the table and the warning
    // describe a single case.
    std::vector<GoalTableEntry> GoalEntries() const override {
        GoalTableEntry g;
        g.Apply = true, g.ObjectType = 2, g.ObjectTypeName = "Tank", g.Object1Text = "J1", g.ParameterName = "Pressure";
        g.GoalValue = 100.0f, g.GoalValueUnits = "psia", g.ActualValue = 99.4;
        return {g};
    }
    std::vector<GoalVariableEntry> VariableEntries() const override {
        GoalVariableEntry v;
        v.Apply = true, v.JunctionTypeName = "Tank", v.JunctionText = "J1", v.ParameterName = "Pressure";
        v.Value = 104.5, v.VariableUserUnits = "psia";
        return {v};
    }
    std::vector<int32_t> VariableIds(bool) const override { return {1}; }
    std::vector<int32_t> GoalIds(bool) const override { return {1}; }
    // One value per id asked for, so the result has the caller's length for whatever list it
    // passes.
    std::vector<double> VariableValues(const std::vector<int32_t>& ids) const override { return std::vector<double>(ids.size(), 104.5); }
    std::vector<double> GoalValues(const std::vector<int32_t>& ids) const override { return std::vector<double>(ids.size(), 99.4); }
};

// Tabs count from 1 up to and including count().
std::vector<std::string> tabKeys(const platform::ui::TabStrip& strip) {
    std::vector<std::string> keys;
    for (int t = 1; t <= strip.count(); ++t) keys.push_back(strip.tab(t).key);
    return keys;
}

// Matches part of a line, so text the window may put around the message does not matter. Unlike
// tabs, list lines count from 0.
bool listHas(const platform::ui::ListBox& list, const std::string& part) {
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i).find(part) != std::string::npos) return true;
    return false;
}

// Member order matters here: the preferences, conditions and scripted source are declared before
// the links that point to them, so each link is released before its object is destroyed.
class GoalSeekOutputTables : public nettest::Network {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The shown run's model's scenario output lists, which its output builds fill: the fixture's own.
    ResultsModelModuleState outputs_;

    // The members are built before this body runs, so the links are in force and the run is
    // already the document's while the network is set up and solved.
    GoalSeekOutputTables() {
        handRun(shownRun_.solveParts());
        // Must point at the fixture's own lists before any output build, since the builds write
        // into them.
        net().ScenarioOutputs = &outputs_;
        Units::SetReferenceConditionsDefaults(conditions_);
        // Each unit family gets the default unit of the preferred unit system, so no family is
        // left without a choice.
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences_.PreferredUnits[family] = Units::GetDefaultUnit(family, preferences_.UnitSystem);
        form.Show();
        // Supply tank 1 at 100 psia to tank 2 at 80 psia through one pipe.
        const int16_t supply = tank(1, 100.0);
        const int16_t last = tank(2, 80.0);
        pipe(1, supply, last, 0.5, 1000.0, 0.015);
        solve(7);
        // Junctions are numbered from 1, so the list has one entry more than there are junctions:
        // two tanks give three entries, with entry 0 left null.
        model.JunctionList().Junctions.assign(static_cast<size_t>(net().NumJcts()) + 1, nullptr);
        for (int32_t j = 1; j <= net().NumJcts(); ++j) model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
        // Comes after the solve, whose solution it works from.
        ComputeSolvedResults(run());
    }
    // The run the Output window shows: the document's, and the one the fixture solves.
    SOLVMOD::OpenModelRun shownRun_;
    ShowDocumentRun show_{shownRun_};

    // The junction list belongs to the open model, not to the fixture, so the entries made in the
    // constructor are removed for the tests that follow.
    ~GoalSeekOutputTables() override { model.JunctionList().Junctions.assign(2, nullptr); }

    ParameterUnitPreferences preferences_;
    ReferenceConditions conditions_;
    Link<ParameterUnitPreferences>::Scoped preferencesLink_{&preferences_};
    Link<ReferenceConditions>::Scoped conditionsLink_{&conditions_};
    ScriptedGoalSeekOutput goalSeek;
    Link<GoalSeekOutputSource>::Scoped goalSeekLink_{&goalSeek};
    OutputForm form{OpenModel()};
    SolvedOutputSettings settings;
};

// After a goal seek run the window lists the missed goal among the warnings and shows both tables under their tabs;
// the printed output holds the same tables.
TEST_F(GoalSeekOutputTables, AGoalSeekRunShowsItsTablesAndTheMissedGoal) {
    // The window is filled from the document's run, which show_ has made the fixture's run.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const std::vector<std::string> keys = tabKeys(form.TBS_OutputGeneral);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "VQK Variables"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "VQK Goals"), keys.end());
    EXPECT_TRUE(listHas(form.LST_GeneralWarnings, "User goal = 100 psia. Final goal result = 99.4 psia."));
    // One heading row and the single scripted entry.
    ASSERT_EQ(form.GRD_VQKGoals.rows(), 2);
    ASSERT_EQ(form.GRD_VQKVariables.rows(), 2);
    // Searches the whole row for an exact cell text, so the check does not depend on which columns
    // the table keeps.
    const auto rowHas = [](const platform::ui::Grid& grid, int row, const std::string& text) {
        for (int c = 0; c < grid.cols(); ++c)
            if (grid.textMatrix(row, c) == text) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(form.GRD_VQKGoals, 1, "J1"));
    EXPECT_TRUE(rowHas(form.GRD_VQKVariables, 1, "J1"));

    const OutputPrintFormat format;
    SolvedOutputText text(format, "");
    // The printed output is built from the same run and settings, but without the form, so it has
    // to find the goal seek results on its own.
    ASSERT_TRUE(BuildSolvedOutputText(shownRun_.solvedParts(), text, settings));
    EXPECT_EQ(text.GeneralTables.count("VQK Goals"), 1u);
    EXPECT_EQ(text.GeneralTables.count("VQK Variables"), 1u);
}

// The source still holds its goal, variable and message, so their absence can only come from the
// answer that goal seek is not in use.
TEST_F(GoalSeekOutputTables, WithoutGoalSeekInUseNeitherTableNorCheckAppears) {
    goalSeek.inUse = false;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    // findKey gives a negative number for a key that is not there.
    EXPECT_LT(form.TBS_OutputGeneral.findKey("VQK Goals"), 0);
    EXPECT_LT(form.TBS_OutputGeneral.findKey("VQK Variables"), 0);
    EXPECT_FALSE(listHas(form.LST_GeneralWarnings, "VQK Goal may not be valid"));
}

}  // namespace goalseekoutputtablestest
