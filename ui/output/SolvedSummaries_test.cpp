/*
 * Solves a short line of three junctions, builds the Output window from the results with
 * GenerateSolvedOutput, and reads the tab strip and summary grids back to see which summaries
 * appear and what their rows hold. The fixture makes its own run the document's, so the results
 * that solve() leaves there are the ones the output build picks up through DocumentRun().
 * ComputeSolvedResults has to follow the solve and come before the build. What a build shows then
 * depends on the model's general section flags and on the column lists in the settings, which the
 * tests change between builds without solving again. The flags, workspace preferences and junction
 * list belong to the open model, so the fixture puts them back afterwards.
 */
#include "ui/output/SolvedSummaries.h"
#include "files/Model.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "model/components/CJctHeatExch.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "model/valves/CJctValve.h"
#include "solver/results/ResultsState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/network/NetworkTestSupport.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/SolvedResults.h"
#include "solver/results/SolvedJunctionResults.h"
#include "ui/output/SolvedOutputTables.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace SOLVMOD;

// Tabs count from 1, so the loop runs up to and including count(), and the keys come back in the
// order of the strip. The order test relies on that.
std::vector<std::string> summaryTabKeys(const platform::ui::TabStrip& strip) {
    std::vector<std::string> keys;
    for (int t = 1; t <= strip.count(); ++t) keys.push_back(strip.tab(t).key);
    return keys;
}

bool hasTab(const platform::ui::TabStrip& strip, const std::string& key) {
    const std::vector<std::string> keys = summaryTabKeys(strip);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Grid cells hold formatted text, so the thousands separators go first: "1,234.5" becomes
// "1234.5", where strtod would otherwise stop at the comma and give 1. Text that does not start
// with a number reads as 0.
double number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::strtod(text.c_str(), nullptr);
}

// Indices for GRD_Summary. They have to agree with the grids the output build fills, or the tests
// would read another component's table.
constexpr int kValveGrid = 3, kTankGrid = 7, kBalanceGrid = 11;

// Supply tank 1 at 100 psia, valve 2 and tank 3 at 80 psia, solved; the model's junctions carry names and types.
class SolvedSummaries : public nettest::Network {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The shown run's model's scenario output lists, which its output builds fill: the fixture's own.
    ResultsModelModuleState outputs_;

    // The member initialisers have already run when this body starts, so savedOutput_ and
    // savedWorkspace_ hold the model's values from before the changes made here.
    SolvedSummaries() {
        handRun(shownRun_.solveParts());
        // The network keeps a plain pointer to the fixture's own lists, so outputs_ has to outlive
        // whatever is built from this run.
        net().ScenarioOutputs = &outputs_;
        Units::SetReferenceConditionsDefaults(conditions_);
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences_.PreferredUnits[family] = Units::GetDefaultUnit(family, preferences_.UnitSystem);
        form.Show();
        // A minimal output column: what the summaries need to print a heading, a unit and a value.
        // A textOnly of -1 marks a column of words, such as the valve type, and 0 one of numbers.
        auto make = [](COutputParam& p, int16_t id, int16_t textOnly, const char* header, const char* units) {
            p.ID = id;
            p.TextOnlyOutput = textOnly;
            p.UnitType = -1;
            p.HeaderText(header);
            p.Units = units;
        };
        make(pipeFlow_, 4, 0, "Mass Flow", "lbm/sec");
        make(valveType_, 1, -1, "Valve Type", "None");
        make(valveFlow_, 3, 0, "Mass Flow", "lbm/sec");
        make(tankName_, 1, -1, "Name", "None");
        make(tankFlow_, 6, 0, "Net Mass Flow", "lbm/sec");
        // The settings hold pointers to the fixture's columns, not copies. Each list gives the
        // columns that follow the junction number, so the valve type lands in grid column 1 and
        // the valve flow in column 2.
        settings.PipeColumns = {&pipeFlow_};
        settings.ValveSummaryColumns = {&valveType_, &valveFlow_};
        settings.TankSummaryColumns = {&tankName_, &tankFlow_};
        // -1 switches an option on and 0 switches it off. These start on, so a test that misses a
        // summary knows it comes from what the test itself changed.
        for (GeneralSectionFlag flag : {ShowDetailedValve, ShowValveDetail, ShowDetailedTank, ShowSolutionBalance})
            model.Files().OutputControl.GeneralSection[static_cast<size_t>(flag)] = -1;
        model.PipeGroups().WorkspacePrefs.ClosedSymbolJunctions = "X";
    }
    // The run the Output window shows: the document's, and the one the fixture solves.
    SOLVMOD::RunState shownRun_;
    // Declared after shownRun_, so it is destroyed first and the document never points to a run
    // that is already gone.
    ShowDocumentRun show_{shownRun_};

    // The open model outlives the test, so its junctions, output options and workspace preferences
    // are put back here, while the saved copies still exist. Otherwise the next test would start
    // with this one's flags and its closed mark.
    ~SolvedSummaries() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.Files().OutputControl = savedOutput_;
        model.PipeGroups().WorkspacePrefs = savedWorkspace_;
    }

    // Solves the supply, valve and receiver line, then gives the model a junction for each one in
    // the network. The order matters: the model's junctions copy type and number from the network,
    // and ComputeSolvedResults comes last, when both sides are filled.
    void solveValveLine() {
        const int16_t supply = tank(1, 100.0);
        const int16_t valve = net().AddJct(2, SetupJctType::Valve);
        const int16_t receiver = tank(3, 80.0);
        pipe(1, supply, valve, 0.5, 1000.0, 0.015);
        pipe(2, valve, receiver, 0.5, 1000.0, 0.015);
        ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
        // Junctions are indexed from 1 as in the network, so the list gets one slot more than
        // there are junctions and slot 0 stays null: three junctions make four slots.
        model.JunctionList().Junctions.assign(static_cast<size_t>(net().NumJcts()) + 1, nullptr);
        // Indexed by junction number rather than by position, with an empty entry for number 0. A
        // junction numbered above 3 would read past the end, so a longer line needs more names
        // here.
        const char* names[] = {"", "Supply", "Regulator", "Receiver"};
        for (int16_t j = 1; j <= net().NumJcts(); ++j) {
            auto jct = std::make_shared<CJctCommon>();
            jct->InitializeJctType(net().Jct(j).JctType);
            jct->Number(model.JunctionList(), model.RawData(), net().Jct(j).Number);
            jct->Name(names[net().Jct(j).Number]);
            model.JunctionList().Junctions[static_cast<size_t>(j)] = jct;
        }
        ComputeSolvedResults(run());
    }
    // Magnitude of the solved flow in pipe 1, the yardstick for the tests on the valve line.
    // Without a branch the same flow passes through the valve, so it serves for both pipes and
    // both tanks.
    double flow() { return std::abs(net().Pipe(1).OutputFlowPipe); }

    JctTypeFactory::Scoped tankMaker_{2, &MakeJctTank};
    JctTypeFactory::Scoped valveMaker_{8, &MakeJctValve};
    JctTypeFactory::Scoped compressorMaker_{CJctCompressor::kTypeCode, &MakeJctCompressor};
    JctTypeFactory::Scoped heatExchangerMaker_{CJctHeatExch::kTypeCode, &MakeJctHeatExch};
    ParameterUnitPreferences preferences_;
    ReferenceConditions conditions_;
    // The links point at the two members above, so they have to stay declared after them:
    // destruction runs backwards and drops the links before the objects they lead to.
    Link<ParameterUnitPreferences>::Scoped preferencesLink_{&preferences_};
    Link<ReferenceConditions>::Scoped conditionsLink_{&conditions_};
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
    WorkspacePreferences savedWorkspace_ = model.PipeGroups().WorkspacePrefs;
    COutputParam pipeFlow_, valveType_, valveFlow_, tankName_, tankFlow_;
    OutputForm form{OpenModel()};
    SolvedOutputSettings settings;
};

TEST_F(SolvedSummaries, OutputBuildAddsEachSummaryOfTheModelsComponentsAfterTheGeneralTabs) {
    solveValveLine();
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const std::vector<std::string> keys = summaryTabKeys(form.TBS_OutputGeneral);
    // A missing key gives keys.size(), one past the last position. Comparing with the size
    // therefore tests that the tab is there, and the comparisons between keys test the order. As
    // the balance tab is below the size and the tank tab below the balance tab, the tank tab is
    // proved present too.
    const auto at = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    ASSERT_LT(at("Valve Summary"), static_cast<long>(keys.size()));
    EXPECT_LT(at("Warnings"), at("Valve Summary"));
    EXPECT_LT(at("Valve Summary"), at("Tank Summary"));
    EXPECT_LT(at("Tank Summary"), at("Solution Balance Summary"));
    ASSERT_LT(at("Solution Balance Summary"), static_cast<long>(keys.size()));
    // No compressor or heat exchanger in the model; a steady run has no time histories.
    for (const char* absent : {"Compressor/Fan Summary", "Heat Exchanger Summary", "Valve Transient", "Tank Transient"})
        EXPECT_FALSE(hasTab(form.TBS_OutputGeneral, absent)) << absent;

    // Two rows are the heading and the one valve. Column 0 holds the junction number, and the
    // chosen columns follow from column 1.
    const platform::ui::Grid& valves = *form.GRD_Summary(kValveGrid);
    ASSERT_EQ(valves.rows(), 2);
    EXPECT_EQ(valves.textMatrix(1, 0), "2");
    EXPECT_EQ(valves.textMatrix(1, 1), "REGULAR");
    EXPECT_NEAR(number(valves.textMatrix(1, 2)), flow(), 1e-3 * flow());
    EXPECT_EQ(valves.rowData(1), 2);

    const platform::ui::Grid& tanks = *form.GRD_Summary(kTankGrid);
    ASSERT_EQ(tanks.rows(), 3);
    EXPECT_EQ(tanks.textMatrix(1, 0), "1");
    EXPECT_EQ(tanks.textMatrix(1, 1), "Supply");
    EXPECT_EQ(tanks.textMatrix(2, 0), "3");
    EXPECT_EQ(tanks.textMatrix(2, 1), "Receiver");
    // What leaves the supply enters the receiver.
    EXPECT_NEAR(std::abs(number(tanks.textMatrix(1, 2))), flow(), 1e-3 * flow());
    // The two tanks carry opposite signs for the same flow, so their values cancel within a
    // thousandth of it.
    EXPECT_NEAR(number(tanks.textMatrix(1, 2)), -number(tanks.textMatrix(2, 2)), 1e-3 * flow());
}

TEST_F(SolvedSummaries, EachJunctionOfTheBalanceTotalsToZero) {
    solveValveLine();
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    // Each junction takes one row for each connected pipe and then a TOTAL row. With the heading
    // in row 0, the supply has rows 1 and 2, the valve rows 3 to 5 and the receiver rows 6 and 7.
    const platform::ui::Grid& balance = *form.GRD_Summary(kBalanceGrid);
    // Three junctions: 1 + 2 + 1 connection rows and one total each.
    ASSERT_EQ(balance.rows(), 1 + 2 + 3 + 2);
    EXPECT_EQ(balance.textMatrix(0, 2), "Mass Flow\r\n(lbm/sec)");
    // The valve: pipe 1 ends there and brings the flow in, pipe 2 starts there and takes it out.
    EXPECT_EQ(balance.textMatrix(3, 0), "2   (Regulator)");
    EXPECT_EQ(balance.textMatrix(3, 1), "1");
    // The junction's label stands in the first of its rows only, so the valve's second pipe has an
    // empty first cell.
    EXPECT_EQ(balance.textMatrix(4, 0), "");
    EXPECT_NEAR(number(balance.textMatrix(3, 2)), flow(), 1e-3 * flow());
    EXPECT_NEAR(number(balance.textMatrix(4, 2)), -flow(), 1e-3 * flow());
    EXPECT_EQ(balance.textMatrix(5, 1), "TOTAL");
    // The total is a difference of two nearly equal flows, so it is compared with zero within a
    // thousandth of the flow and not exactly.
    EXPECT_NEAR(number(balance.textMatrix(5, 2)), 0.0, 1e-3 * flow());
    // The supply sends the flow out of its pipe's inlet end.
    EXPECT_NEAR(number(balance.textMatrix(1, 2)), -flow(), 1e-3 * flow());
}

TEST_F(SolvedSummaries, ABranchBoundaryOutflowLeavesTheSystemWithItsEnthalpyWhenItsUnitIsDefined) {
    const int16_t supply = tank(1, 100.0);
    const int16_t b = branch(2);
    const int16_t receiver = tank(3, 80.0);
    pipe(1, supply, b, 0.5, 1000.0, 0.015);
    pipe(2, b, receiver, 0.5, 1000.0, 0.015);
    constexpr double kOutflow = 0.5;
    net().Jct(b).IsThereBoundaryFlow = true;
    // Flow out of the system is negative here. The 0.5 that leaves at the branch makes pipe 2
    // carry 0.5 less than pipe 1, and the boundary row has to close that gap for the branch to
    // total zero.
    net().Jct(b).BoundaryFlow = -kOutflow;
    net().Jct(b).FlowJct = -kOutflow;
    net().Jct(b).BoundaryFlowUnitsDefined = true;
    ASSERT_EQ(solve(7), 0) << solveData().FailureMessage;
    model.JunctionList().Junctions.assign(static_cast<size_t>(net().NumJcts()) + 1, nullptr);
    // This test reads no names, so the junctions stay bare. They still have to exist, one for each
    // network index.
    for (int16_t j = 1; j <= net().NumJcts(); ++j) model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
    ComputeSolvedResults(run());
    std::vector<double> enthalpy;
    GetJunctionOutputValues(run(), nullptr, enthalpy, 19, "BTU/lbm", b, 1, -1, 0, 3);
    // With a zero enthalpy the expected energy would be zero as well, and the energy check below
    // would prove nothing.
    ASSERT_GT(enthalpy[static_cast<size_t>(b)], 0.0);
    // A boundary flow without a unit is no flow out of the system, whatever its value.
    for (const bool unitDefined : {true, false}) {
        SCOPED_TRACE(unitDefined);
        net().Jct(b).BoundaryFlowUnitsDefined = unitDefined;
        // A new window for each round, so no tab or row from the previous build can be mistaken
        // for a result of this one.
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings));
        // Row 0 is the heading, rows 1 and 2 the supply, rows 3 and 4 the branch's two pipes. Row
        // 5 is therefore the boundary flow if there is one, and the branch's total otherwise.
        const platform::ui::Grid& balance = *shown.GRD_Summary(kBalanceGrid);
        // The branch's rows follow the supply's connection and total.
        EXPECT_EQ(balance.textMatrix(5, 1), unitDefined ? "In/Out of System" : "TOTAL");
        if (!unitDefined) continue;
        EXPECT_NEAR(number(balance.textMatrix(5, 2)), -kOutflow, 1e-3);
        const double energy = number(balance.textMatrix(5, 3));
        // The energy leaving is the mass flow times the junction's enthalpy, with the sign of the
        // flow: at 120 BTU/lbm, 0.5 out would show as -60. The tolerance is relative because the
        // size of the energy depends on the solved state.
        EXPECT_NEAR(energy, -kOutflow * enthalpy[static_cast<size_t>(b)], 1e-3 * std::abs(energy));
        EXPECT_EQ(balance.textMatrix(6, 1), "TOTAL");
        EXPECT_NEAR(number(balance.textMatrix(6, 2)), 0.0, 1e-3);
    }
}

TEST_F(SolvedSummaries, TheGeneralSectionOptionsChooseWhichSummariesAreBuilt) {
    struct Case {
        GeneralSectionFlag off;
        std::vector<std::string> absent, present;
    };
    const Case cases[] = {
        {ShowDetailedValve, {"Valve Summary"}, {"Tank Summary", "Solution Balance Summary"}},
        // Regular valves hidden from the valve rows leave the valve summary without rows.
        {ShowValveDetail, {"Valve Summary"}, {"Tank Summary"}},
        {ShowDetailedTank, {"Tank Summary"}, {"Valve Summary"}},
        {ShowSolutionBalance, {"Solution Balance Summary"}, {"Valve Summary", "Tank Summary"}},
    };
    solveValveLine();
    // One solve serves all the cases, since the options are read when the output is built. Each
    // round switches one option off and back on, so the cases do not add up.
    for (const Case& c : cases) {
        model.Files().OutputControl.GeneralSection[static_cast<size_t>(c.off)] = 0;
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings));
        for (const std::string& key : c.absent) EXPECT_FALSE(hasTab(shown.TBS_OutputGeneral, key)) << c.off << " " << key;
        for (const std::string& key : c.present) EXPECT_TRUE(hasTab(shown.TBS_OutputGeneral, key)) << c.off << " " << key;
        model.Files().OutputControl.GeneralSection[static_cast<size_t>(c.off)] = -1;
    }
}

TEST_F(SolvedSummaries, EachKindOfComponentFillsItsOwnSummaryWithItsName) {
    struct Case {
        SetupJctType type;
        GeneralSectionFlag option;
        const char* key;
        int grid;
        int16_t nameParam;
    };
    const Case cases[] = {
        {SetupJctType::CompressorFan, ShowDetailedCompressor, "Compressor/Fan Summary", 1, 15},
        {SetupJctType::Valve, ShowDetailedValve, "Valve Summary", kValveGrid, 12},
        {SetupJctType::HeatExchanger, ShowDetailedHeatExchanger, "Heat Exchanger Summary", 5, 8},
    };
    solveValveLine();
    model.Files().OutputControl.GeneralSection[static_cast<size_t>(ShowDetailedCompressor)] = -1;
    model.Files().OutputControl.GeneralSection[static_cast<size_t>(ShowDetailedHeatExchanger)] = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Junction 2 stands for a component of that kind; only what the summaries read of it matters here.
        net().Jct(2).JctType = static_cast<int16_t>(c.type);
        // The model's junction has to change type together with the network's. The solved results
        // stay those of the valve, which is enough for a summary that shows just a name.
        model.JunctionList().Junctions[2]->InitializeJctType(static_cast<int16_t>(c.type));
        model.JunctionList().Junctions[2]->Name("Regulator");
        COutputParam name;
        name.ID = c.nameParam;
        name.TextOnlyOutput = -1;
        name.UnitType = -1;
        name.HeaderText("Name");
        name.Units = "None";
        // The copy holds a pointer to this round's column, so both stay inside the loop body. All
        // three lists get the column, so a summary that stays away does so because the model has
        // no such component, not for want of columns.
        SolvedOutputSettings shownSettings = settings;
        shownSettings.CompressorSummaryColumns = shownSettings.ValveSummaryColumns =
            shownSettings.HeatExchangerSummaryColumns = {&name};
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), shownSettings));
        // Comparing addresses tells whether this is the round's own case: its tab must be there
        // and the other two must not.
        for (const Case& other : cases)
            EXPECT_EQ(hasTab(shown.TBS_OutputGeneral, other.key), &other == &c) << other.key;
        const platform::ui::Grid& grid = *shown.GRD_Summary(c.grid);
        ASSERT_EQ(grid.rows(), 2);
        EXPECT_EQ(grid.textMatrix(1, 0), "2");
        EXPECT_EQ(grid.textMatrix(1, 1), "Regulator");
        EXPECT_EQ(grid.rowData(1), 2);
    }
}

// Needs no solved run: SolvedBalanceSettings takes the columns and the digits, and falls back on
// the linked unit preferences.
TEST_F(SolvedSummaries, BalanceUnitsFollowThePipeTableColumnsElseThePreferredOnes) {
    auto column = [](int16_t id, const char* unit) {
        auto p = std::make_shared<COutputParam>();
        p->ID = id;
        p->Units = unit;
        return p;
    };
    preferences_.PreferredUnits[5] = "kg/sec";
    preferences_.PreferredUnits[25] = "kW";
    const auto flow = column(4, "lbm/hr"), inlet = column(78, "Btu/hr"), outlet = column(79, "MW"),
               heat = column(69, "Btu/s");
    struct Case {
        std::vector<COutputParam*> columns;
        const char* massUnit;
        const char* energyUnit;
    };
    // The mass unit comes from the column with id 4 and is the preferred kg/sec without it. For
    // energy, id 69 alone gives Btu/s, adding id 79 changes that to MW, and adding id 78 changes
    // it again to Btu/hr.
    const Case cases[] = {
        {{}, "kg/sec", "kW"},
        {{flow.get()}, "lbm/hr", "kW"},
        {{heat.get()}, "kg/sec", "Btu/s"},
        {{heat.get(), outlet.get()}, "kg/sec", "MW"},
        {{heat.get(), outlet.get(), inlet.get()}, "kg/sec", "Btu/hr"},
    };
    for (const Case& c : cases) {
        const BalanceSummarySettings chosen = SolvedBalanceSettings(c.columns, 5);
        EXPECT_EQ(chosen.MassFlowUnit, c.massUnit);
        EXPECT_EQ(chosen.EnergyUnit, c.energyUnit);
        EXPECT_EQ(chosen.Digits, 5);
    }
}

TEST_F(SolvedSummaries, AClosedValveRowCarriesTheClosedMark) {
    solveValveLine();
    // Set after the solve, so the flow stays as solved and just the row's label changes. The
    // fixture's mark "X" goes before the number, giving "X2", while the tank rows keep their plain
    // numbers.
    net().Jct(2).SpecialConditionSolver = 1;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const platform::ui::Grid& valves = *form.GRD_Summary(kValveGrid);
    ASSERT_EQ(valves.rows(), 2);
    EXPECT_EQ(valves.textMatrix(1, 0), "X2");
    EXPECT_EQ(form.GRD_Summary(kTankGrid)->textMatrix(1, 0), "1");
}

TEST_F(SolvedSummaries, WithoutColumnsTheValveSummaryIsHiddenWhileTheTankOneStillComes) {
    solveValveLine();
    // An empty column list hides the grid and leaves out its tab, although the valve option is
    // still on and the model has a valve.
    settings.ValveSummaryColumns.clear();
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_FALSE(hasTab(form.TBS_OutputGeneral, "Valve Summary"));
    EXPECT_FALSE(form.GRD_Summary(kValveGrid)->visible());
    EXPECT_TRUE(hasTab(form.TBS_OutputGeneral, "Tank Summary"));
}

TEST_F(SolvedSummaries, AFailedRunHasNoSummaries) {
    solveValveLine();
    // The status is in the settings, not in the solved run, so good results are present and it is
    // the status that keeps the summaries away. The build itself still returns true.
    settings.Run.SolverStatus = -5;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    for (const char* key : {"Valve Summary", "Tank Summary", "Solution Balance Summary"})
        EXPECT_FALSE(hasTab(form.TBS_OutputGeneral, key)) << key;
}

}  // namespace
