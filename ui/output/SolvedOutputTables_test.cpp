/*
 * Solves small pipe networks, builds the Output window from them and compares lists, grids and
 * tabs with worked values, golden text files or the same tables built without a window. The base
 * fixture owns the run, installs it as the document's and makes a model junction per network
 * junction after the solve. A typical test builds the network, solves it, alters solved or model
 * data, generates the output and reads the form. Two further fixtures write results files for
 * saved time steps and for several scenarios. Model state is shared between tests, so what a test
 * changes there has to be put back.
 */
#include "ui/output/SolvedOutputTables.h"
#include "files/Model.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "model/components/CJctOrifice.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "document/DocumentRun.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"
#include "fluids/CFluid.h"
#include "fluids/chemlib/ChemLib.h"
#include "fluids/steam/ASMEMod97.h"
#include "model/pipes/CPipe.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/results/SolvedResults.h"
#include "solver/results/OutputPrintFormat.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/results/SolvedJunctionResults.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "solver/network/NetworkTestSupport.h"
#include "testsupport/TempFolder.h"
#include "platform/TextFile.h"
#include "ui/output/TextExport.h"
#include "ui/output/WindowTextFile.h"
#include "ui/output/CostReportTable.h"
#include "ui/output/WindowSectionTexts.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"
#include "solver/run/SolvedRun.h"
#include "files/CScenario.h"
#include "fluids/chemlib/ChemLibState.h"

#include <functional>
#include <optional>

namespace {

using namespace SOLVMOD;

// Each entry ends with a line break, the last one too. A search for a text followed by a break
// therefore has to match up to the end of an entry, and an empty list gives an empty string.
std::string joined(const platform::ui::ListBox& list) {
    std::string text;
    for (int i = 0; i < list.listCount(); ++i) text += list.list(i) + "\n";
    return text;
}

// Cells are joined by tabs and rows closed by a line break, headings in row 0 included. A heading
// that itself holds line breaks is kept as it stands, so it spreads over several lines of a golden
// file.
std::string gridText(const platform::ui::Grid& grid) {
    std::string text;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) text += (c ? "\t" : "") + grid.textMatrix(r, c);
        text += "\n";
    }
    return text;
}

// The core's table of a pipe section, built without the window from the same solved model and settings; no rows
// when the core's output has no such section.
OutputTextTable corePipeTable(const SolvedOutputSettings& settings, const std::string& section) {
    // A failed build and a missing section give the same empty table, so a caller that expects
    // rows has to compare them with a filled grid or check the count. The table is copied out of
    // text, which ends with the function.
    const OutputPrintFormat format;
    SolvedOutputText text(format, "");
    if (!BuildSolvedOutputText(DocumentRun().solvedParts(), text, settings)) return {};
    const auto found = text.PipeTables.find(section);
    return found != text.PipeTables.end() ? TableTextOf(*found->second) : OutputTextTable{};
}

std::vector<std::string> tabKeys(const platform::ui::TabStrip& strip) {
    std::vector<std::string> keys;
    // Tab strips count from 1, so the loop runs up to and including count(). The keys come back in
    // the order the tabs stand, which the order checks rely on.
    for (int t = 1; t <= strip.count(); ++t) keys.push_back(strip.tab(t).key);
    return keys;
}

// The value serves as both ends of the range that sets the decimals. That fits a column whose
// entries share one size, such as the two pipes of a single leg; where a column mixes values, the
// tests format over its largest and smallest instead.
std::string flowText(double lbmPerSec) {
    return CommonNumbers::FormatNumberSignificant(lbmPerSec, std::abs(lbmPerSec), std::abs(lbmPerSec), 4);
}

// Air networks solved by the network solve, then shown in the Output window.
class SolvedOutput : public nettest::Network {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();
public:
    // The cases' changes reach the fixture's run through the fixture they are handed.
    using nettest::Network::net;
    using nettest::Network::sj;
    using nettest::Network::sp;

protected:
    // The shown run's model's scenario output lists, which its output builds fill: the fixture's own.
    ResultsModelModuleState outputs_;
    // The shown run's model's mixture, which its output's property requests and standard flows read.
    ChemLib::MixtureModuleState mixture_;

    // By the time this body runs, the members below are built: savedControl_ already holds the
    // earlier output control, and the two links already point at preferences_ and conditions_,
    // which are filled in here. The settings made here ask for two pipe columns and two junction
    // columns, so in either table column 0 is the object number, column 1 a text and column 2 a
    // number.
    SolvedOutput() {
        // The output settings of a new model (headers wrapped, the default digits and sections), whatever an
        // earlier test left in the model in use.
        model.Files().OutputControl = OutputControlRecord{};
        Units::SetReferenceConditionsDefaults(conditions_);
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences_.PreferredUnits[family] = Units::GetDefaultUnit(family, preferences_.UnitSystem);
        form.Show();
        // The IDs are what the extractors go by: 4 is the pipe's mass flow, 110 its junctions, 3
        // the junction's inlet stagnation pressure and 37 its type. A text-only value of -1 marks
        // words, 0 a number. The column lists below hold the addresses of these members, so a test
        // that changes a parameter changes the column too.
        auto make = [](COutputParam& p, int16_t id, int16_t textOnly, const char* header, const char* units) {
            p.ID = id;
            p.TextOnlyOutput = textOnly;
            p.UnitType = -1;
            p.HeaderText(header);
            p.Units = units;
        };
        make(pipeFlow_, 4, 0, "Mass Flow", "lbm/sec");
        make(pipeJcts_, 110, -1, "Junctions", "None");
        make(jctPressure_, 3, 0, "P Stag. In", "psia");
        make(jctType_, 37, -1, "Type", "None");
        // Title, date, version and path are fixed text, since they can appear in the General list
        // that is compared with a golden file; anything taken from the clock or the machine would
        // differ from run to run.
        settings.Run.AnalysisTitle = "Two tanks";
        settings.Run.RunDateText = "12/13/2026 18:00";
        settings.Run.VersionText = "1.0";
        settings.Run.ModelFilePath = "C:\\models\\two tanks.sfm";
        settings.PipeColumns = {&pipeJcts_, &pipeFlow_};
        settings.JunctionColumns = {&jctType_, &jctPressure_};
        // From here the fixture solves into the run the document shows, so net(), sp() and
        // DocumentRun() speak of the same data. The two assignments after it have to come later,
        // because they must land in that run's network.
        handRun(shownRun_.solveParts());
        net().ScenarioOutputs = &outputs_;
        net().Mixture = &mixture_;
    }
    // The model in use outlives the fixture. Its junction list goes back to two empty slots and
    // the output control to the record saved at construction; without this the next test would
    // find junctions that belong to a finished one.
    ~SolvedOutput() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.Files().OutputControl = savedControl_;
    }

private:
    // The initializer runs before the constructor's body replaces the record, so this keeps what
    // stood in the model before the fixture touched it. It also needs model, which is declared
    // higher up and therefore ready.
    OutputControlRecord savedControl_ = model.Files().OutputControl;

protected:

    // The run the Output window shows: the document's, and the one the fixture solves.
    SOLVMOD::RunState shownRun_;
    // Declared after the run it shows and so destroyed before it: the document's run is no longer
    // shown by the time the run itself goes.
    ShowDocumentRun show_{shownRun_};

    // Solves with a model junction for each of the network's; store: make the derived results as a run does.
    int32_t solveModel(bool store = true, int16_t method = 7, int16_t heatTransferModel = 0) {
        // The junction list is rebuilt after the solve, with slot 0 empty and one fresh junction
        // per network position, so a test has to set junction types or visibility after this call
        // or lose them. Three network junctions give a list of four slots. The status comes back
        // unchanged, 0 for a solution; with store false the derived results are left unmade.
        const int32_t status = solve(method, heatTransferModel);
        model.JunctionList().Junctions.assign(static_cast<size_t>(net().NumJcts()) + 1, nullptr);
        for (int32_t j = 1; j <= net().NumJcts(); ++j) model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
        if (store) ComputeSolvedResults(run());
        return status;
    }

    // Supply tank 1 at 100 psia, a branch, and tank 3 at 80 psia: one leg of two pipes.
    void buildOneLeg() {
        // Objects are numbered in the order they are added, so number and array position agree and
        // 3 can name the tank directly. Pipe arguments are number, upstream and downstream
        // junction, diameter and length in feet, friction factor.
        tank(1, 100.0);
        const int16_t b = branch(2);
        tank(3, 80.0);
        pipe(1, 1, b, 0.5, 1000.0, 0.015);
        pipe(2, b, 3, 0.5, 1000.0, 0.015);
    }

    // Pipe 2 carries heat through its wall (fluid 600 deg. R at the inlet, 560 at the outlet), shown in the heat
    // transfer table's fluid inlet column.
    void showWallHeatOfPipe2() {
        // The wall profiles are put in by hand after the solve. The first list belongs to the
        // inlet and the second to the outlet, each led by the fluid's temperature, so parameter 2
        // shows 600.0 in the row of pipe 2 and N/A for pipe 1, which stays isothermal.
        sp(2).HeatTransferModel = 2;
        sp(2).PipeWallHT.profile = {{600, 590, 580, 570, 560, 550, 530}, {560, 555, 550, 545, 540, 535, 530}};
        heatFluidIn_.ID = 2;
        heatFluidIn_.UnitType = 7;
        heatFluidIn_.Units = "deg. R";
        settings.PipeHeatTransferColumns = {&heatFluidIn_};
    }

    ParameterUnitPreferences preferences_;
    ReferenceConditions conditions_;
    // Links are made after the objects they point to and so released before them; while they last,
    // code that asks for the preferred units or the reference conditions gets the fixture's own.
    Link<ParameterUnitPreferences>::Scoped preferencesLink_{&preferences_};
    Link<ReferenceConditions>::Scoped conditionsLink_{&conditions_};
    COutputParam pipeFlow_, pipeJcts_, jctPressure_, jctType_, heatFluidIn_;
    OutputForm form{OpenModel()};
    SolvedOutputSettings settings;
};

TEST_F(SolvedOutput, OneLegGivesTheTankToTankPressureChangeAndBalancedFlows) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const double w = net().Pipe(1).OutputFlowPipe;
    // Isothermal flow through 2000 ft of 0.5 ft pipe at λ 0.015: p1² − p2² = (λL/D)·G²·R·T/gc, within the
    // few per cent the kinetic-energy term adds.
    const double G = std::sqrt((100.0 * 100.0 - 80.0 * 80.0) * 144.0 * 144.0 /
                               (0.015 * 2000.0 / 0.5 * nettest::kAirRft * 530.0 / nettest::kGc));
    // In numbers: two pipes of 1000 ft count as one of 2000, so the friction term is 0.015 * 2000
    // / 0.5 = 60; the pressure term is 10000 - 6400 = 3600, with 144 twice to pass from inches to
    // feet. That gives some 7.4 lbm/sec through the 0.196 ft2 of the pipe, and the margin takes in
    // the term left out.
    EXPECT_NEAR(w, G * 3.14159265358979 * 0.25 / 4.0, 0.02 * w);
    const std::vector<std::string> lines = WriteOverallResults(OverallDataFromSolvedModel(run()), {});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Overall Delta Pressure = -20.00 psid");
    EXPECT_EQ(lines[1], "Total Inflow= " + flowText(w) + " lbm/sec");
    EXPECT_EQ(lines[2], "Total Outflow= " + flowText(w) + " lbm/sec");
    // Tank 1's inlet takes no part; its outlet is the highest pressure, the branch's or tank 3's side the lowest.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Maximum Pressure is 100.0 psia at Junction 1 Outlet"), lines.end());
}

TEST_F(SolvedOutput, ABranchToTwoTanksHasNoOverallPressureChangeAndItsOutflowsAddUp) {
    tank(1, 100.0);
    const int16_t b = branch(2);
    tank(3, 80.0);
    tank(4, 70.0);
    pipe(1, 1, b, 0.5, 1000.0, 0.015);
    pipe(2, b, 3, 0.5, 1000.0, 0.015);
    pipe(3, b, 4, 0.5, 1000.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const SolvedOverallData data = OverallDataFromSolvedModel(run());
    // Three pipes meet at the branch, so each is a leg of its own. The sign argument of the sums
    // below picks the side: 1 adds up what enters the system, here pipe 1, and -1 what leaves it,
    // here pipes 2 and 3.
    EXPECT_EQ(data.NumLegs, 3);
    EXPECT_NEAR(SumBoundaryFlow(data.Jcts, data.Pipes, 1), net().Pipe(1).OutputFlowPipe, 1e-5);
    EXPECT_NEAR(SumBoundaryFlow(data.Jcts, data.Pipes, -1),
                net().Pipe(2).OutputFlowPipe + net().Pipe(3).OutputFlowPipe, 1e-5);
    const std::vector<std::string> lines = WriteOverallResults(data, {});
    ASSERT_FALSE(lines.empty());
    // With three boundary pressures there is no single difference to report, so the first line is
    // the inflow one instead of the pressure change.
    EXPECT_EQ(lines[0].rfind("Total Inflow= ", 0), 0u);
}

// View Output after a run archives the results in the current scenario; a rebuild of the output (new output
// settings, a restore) archives nothing.
TEST_F(SolvedOutput, OnlyTheOutputOfARunArchivesItsResultsInTheCurrentScenario) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const int16_t savedJcts = model.JunctionList().NumJcts;
    // solveModel fills the junction array and leaves NumJcts as it was, so the count is set to 3
    // by hand for the archive and put back at the end.
    model.JunctionList().NumJcts = 3;
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario");
    // The reference points into the scenario manager, which is destroyed further down, so nothing
    // may read it past that reset.
    const CScenario& base = *model.Files().ScenarioManager->ActiveScenario();

    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_FALSE(base.IsThereOutputDataAvailable());

    // The build above ran with ArchiveResults at its default and left the scenario without output
    // data; this one differs from it in that one flag.
    settings.ArchiveResults = true;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_TRUE(base.IsThereOutputDataAvailable());
    // Tank 3's line carries its 80 psia.
    EXPECT_EQ(base.ArchiveLine(ArchiveTable::Jct, 3, 1), model.JunctionList().Junctions[3]->ArchiveOutput());
    // A search from the back that starts at position 0 tests the start of the text, so the line
    // must begin with these fields and not merely contain them.
    EXPECT_EQ(base.ArchiveLine(ArchiveTable::Jct, 3, 1).rfind("0,80,", 0), 0u);
    EXPECT_EQ(LastRunSummary().WarningLevel, form.WarningLevel());

    model.Files().ScenarioManager.reset();
    // The run summary is cleared too, because an archived run leaves its warning level there for
    // whoever reads it next.
    LastRunSummary() = RunSummaryRecord{};
    model.JunctionList().NumJcts = savedJcts;
}

// The window shows the run it is handed: a second run solved beside the document's shows its own flow, and the
// document's run its own.
TEST_F(SolvedOutput, TheTablesShowTheRunTheyAreHandedWhileAnotherIsTheDocuments) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const double documentFlow = net().Pipe(1).OutputFlowPipe;
    // The same leg into a lower tank, solved in a run of its own.
    SOLVMOD::RunState other;
    // A run of the same model, whose output builds fill the same model's lists.
    other.network().ScenarioOutputs = &outputs_;
    // handRun returns the run that was in use, kept so it can be handed back after the second
    // solve. TearDown and SetUp start the fixture over while the other run is in hand, which has
    // to leave the document's solution untouched; the comparisons at the end depend on that.
    const std::optional<SOLVMOD::NetworkRun> document = handRun(other.solveParts());
    TearDown();
    SetUp();
    tank(1, 100.0);
    const int16_t b = branch(2);
    tank(3, 60.0);
    pipe(1, 1, b, 0.5, 1000.0, 0.015);
    pipe(2, b, 3, 0.5, 1000.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const double otherFlow = net().Pipe(1).OutputFlowPipe;
    handRun(document);
    // Flow goes with the root of the difference of squared pressures: 6400 against 3600 gives
    // about 1.33 times the first flow. The check makes sure the two texts below can differ at all.
    ASSERT_GT(otherFlow, 1.1 * documentFlow);

    // A new form for each call, so no cell can remain from the run shown before. Column 2 of row 1
    // is pipe 1's mass flow; an empty table gives an empty text, which fails the comparison
    // instead of reading outside the grid.
    const auto shownFlow = [this](const SolvedRun& run) {
        OutputForm shown{OpenModel()};
        shown.Show();
        EXPECT_TRUE(GenerateSolvedOutput(shown, run, settings));
        return shown.GRD_PipeOutput.rows() > 1 ? shown.GRD_PipeOutput.textMatrix(1, 2) : std::string();
    };
    EXPECT_EQ(shownFlow(DocumentRun().solvedParts()), flowText(documentFlow));
    EXPECT_EQ(shownFlow(other.solvedParts()), flowText(otherFlow));
    EXPECT_EQ(shownFlow(DocumentRun().solvedParts()), flowText(documentFlow));
}

TEST_F(SolvedOutput, TablesShowTheSolvedPipesAndJunctionsInNumberOrder) {
    // Junction 5 comes first in the arrays, so the table's number order differs from the solver's.
    const int16_t last = tank(5, 80.0);
    const int16_t supply = tank(1, 100.0);
    pipe(7, supply, last, 0.5, 2000.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));

    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    ASSERT_EQ(pipes.rows(), 2);
    EXPECT_EQ(pipes.textMatrix(1, 0), "7");
    EXPECT_EQ(pipes.textMatrix(1, 1), "1, 5");
    EXPECT_EQ(pipes.textMatrix(1, 2), flowText(net().Pipe(1).OutputFlowPipe));

    platform::ui::Grid* all = form.GRD_JunctionOutput(0);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->rows(), 3);
    EXPECT_EQ(all->textMatrix(1, 0), "1");
    EXPECT_EQ(all->textMatrix(2, 0), "5");
    EXPECT_EQ(all->textMatrix(1, 1), "Tank");
    // rowData carries the network position, not the number: junction 1 sits at position 2 and
    // junction 5 at position 1, so rows sorted by number hold 2 and then 1.
    EXPECT_EQ(all->rowData(1), supply);
    EXPECT_EQ(all->rowData(2), last);
    // The receiving tank's inlet is the pipe's outlet end; both tanks also fill the tank table.
    EXPECT_EQ(all->textMatrix(2, 2),
              CommonNumbers::FormatNumberSignificant(sp(1).OutputPressureStag[2], sp(1).OutputPressureStag[2],
                                                     sp(1).OutputPressureStag[2], 4));
    // Grid 0 holds the junctions of every type, grid 2 the tanks; with two tanks and nothing else
    // both have a heading and two rows.
    platform::ui::Grid* tanks = form.GRD_JunctionOutput(2);
    ASSERT_NE(tanks, nullptr);
    EXPECT_EQ(tanks->rows(), 3);
}

// Tank J1 (100 psia) -P1-> branch J2 -P2-> tank J3 (80 psia), and from the branch -P3-> valve J4, closed, -P4->
// dead end J5: P4 is cut off from every pressure. Its row shows no number the run did not solve: not its
// pressure, nor a density, velocity, enthalpy or Mach number computed from the state it was never given; its
// length is no result and stays. The window's table and the output text show the same.
TEST_F(SolvedOutput, APipeCutOffByAClosedValveShowsNoSolvedValue) {
    tank(1, 100.0);
    const int16_t b = branch(2);
    tank(3, 80.0);
    const int16_t valve = net().AddJct(4, SetupJctType::Valve);
    // A condition of 1 closes the valve, which cuts pipe 4 and the dead end off; status 8 below is
    // how the solver marks a pipe left without a solution.
    net().Jct(valve).SpecialConditionSolver = 1;
    const int16_t end = net().AddJct(5, SetupJctType::DeadEnd);
    pipe(1, 1, b, 0.5, 1000.0, 0.015);
    pipe(2, b, 3, 0.5, 1000.0, 0.015);
    pipe(3, b, valve, 0.5, 100.0, 0.015);
    const int16_t cutOff = pipe(4, valve, end, 0.5, 100.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    ASSERT_EQ(net().Pipe(cutOff).SolutionStatus, 8);
    // As a run hands its results back, the solver pipes take the network's last word on each pipe's status.
    for (int16_t p = 1; p <= net().NumPipes(); ++p) sp(p).SolutionStatus = net().Pipe(p).SolutionStatus;

    struct Column {
        int16_t id;
        const char* header;
        const char* units;
    };
    const Column shown[] = {{11, "P Stag. In", "psia"},       {50, "Rho In", "lbm/ft3"},  {53, "Rho Stag. In", "lbm/ft3"},
                            {5, "Vel. In", "feet/sec"},       {42, "H Stag. In", "Btu/lbm"}, {83, "Mach In", "None"},
                            {33, "T Static Out", "deg. F"},   {59, "Visc. In", "centipoise"}};
    // Sized in full before an address is taken: the column list keeps pointers into this vector,
    // and growing it later would move the elements and leave those pointers dangling. The extra
    // place at the end is for the length column.
    std::vector<COutputParam> params(std::size(shown) + 1);
    settings.PipeColumns = {&pipeJcts_};
    for (size_t k = 0; k < std::size(shown); ++k) {
        params[k].ID = shown[k].id;
        params[k].TextOnlyOutput = 0;
        params[k].UnitType = -1;
        params[k].HeaderText(shown[k].header);
        params[k].Units = shown[k].units;
        settings.PipeColumns.push_back(&params[k]);
    }
    COutputParam& length = params.back();
    length.ID = 102;
    length.UnitType = -1;
    length.HeaderText("Length");
    length.Units = "feet";
    settings.PipeColumns.push_back(&length);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));

    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    ASSERT_EQ(pipes.rows(), 5);
    // Eight solved columns follow the pipe number and the junctions, so they take columns 2 to 9
    // and the length is column 10. The inner loop demands No Solution exactly in the row of pipe
    // 4, so the words turning up for another pipe fail as well.
    const int lengthColumn = static_cast<int>(std::size(shown)) + 2;
    for (int r = 1; r <= 4; ++r) {
        const bool cut = pipes.textMatrix(r, 0) == "4";
        for (int c = 2; c < lengthColumn; ++c)
            EXPECT_EQ(pipes.textMatrix(r, c) == "No Solution", cut)
                << "pipe " << pipes.textMatrix(r, 0) << " column " << c << ": " << pipes.textMatrix(r, c);
        EXPECT_EQ(pipes.textMatrix(r, lengthColumn), r <= 2 ? "1,000.0" : "100.0")
            << "pipe " << pipes.textMatrix(r, 0) << ": " << pipes.textMatrix(r, lengthColumn);
    }
    // The window's grid and the table built without it must agree cell by cell, headings included;
    // the row of pipe 4 is then searched for by its number instead of its place.
    const OutputTextTable core = corePipeTable(settings, "Pipe Output Table");
    EXPECT_EQ(core.Cells, DIALOG::textTableOf(pipes).Cells);
    // The core's cells of the cut-off pipe: a density or a velocity there would be a number.
    const auto row = std::find_if(core.Cells.begin(), core.Cells.end(),
                                  [](const std::vector<std::string>& cells) { return !cells.empty() && cells[0] == "4"; });
    ASSERT_NE(row, core.Cells.end());
    for (size_t c = 2; c < static_cast<size_t>(lengthColumn); ++c) EXPECT_EQ((*row)[c], "No Solution") << c;
}

// The model's pipes with design limits, put back afterwards with the catalogue names the messages use.
struct DesignLimitsScope {
    const Model model = OpenModel();
    // The two copies at the end of the struct are initialised before this body runs, so they hold
    // the untouched pipes and catalogue. Three fresh pipes leave slot 0 unused and slots 1 and 2
    // for the one-leg model. The names set here are the words expected in the alert texts.
    DesignLimitsScope() {
        model.PipeList().Pipes.assign(3, CPipe{});
        model.Files().PipeOutputParams.param(4)->OutputCtrlName = "Mass Flow Rate";
        model.Files().PipeOutputParams.param(7)->OutputCtrlName = "Velocity Average";
    }
    ~DesignLimitsScope() {
        model.PipeList().Pipes = pipes;
        model.Files().PipeOutputParams = catalogue;
    }
    std::vector<CPipe> pipes = model.PipeList().Pipes;
    OutputParamCatalogue catalogue = model.Files().PipeOutputParams;
};

TEST_F(SolvedOutput, DesignAlertsListBreachedLimitsAndMarkTheirCells) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    DesignLimitsScope scope;
    // Limits are given in single precision, so the flow is rounded the same way before it is used.
    // The second argument of AddDesignLimit is 2 for a maximum and 1 for a minimum. With a flow
    // near 7.4, pipe 2 gets a maximum near 6.4 and a minimum near 8.4 and breaches both.
    const auto w = static_cast<float>(net().Pipe(2).OutputFlowPipe);
    // Pipe 2's flow: a maximum below it and a minimum above it are breached, the flow itself is not.
    model.PipeList().Pipes[1].AddDesignLimit(4, 2, w, "lbm/sec");
    model.PipeList().Pipes[2].AddDesignLimit(4, 2, w - 1.0f, "lbm/sec");
    model.PipeList().Pipes[2].AddDesignLimit(4, 1, w + 1.0f, "lbm/sec");
    model.PipeList().Pipes[2].AddDesignLimit(7, 2, 0.001f, "feet/sec");  // tested at both ends, no velocity column to mark
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));

    const std::string warnings = joined(form.LST_GeneralWarnings);
    const std::string expected = "===== Pipe Design Alerts =====\n"
                                 "Mass Flow Rate is above the maximum design alert of " +
                                 CommonNumbers::textOfSingle(w - 1.0f) + " lbm/sec at Pipe 2\n" +
                                 "Mass Flow Rate is below the minimum design alert of " +
                                 CommonNumbers::textOfSingle(w + 1.0f) + " lbm/sec at Pipe 2\n" +
                                 "Inlet Velocity Average is above the maximum design alert of 0.001 feet/sec at Pipe 2\n"
                                 "Outlet Velocity Average is above the maximum design alert of 0.001 feet/sec at Pipe 2\n";
    EXPECT_NE(warnings.find(expected), std::string::npos) << warnings;
    EXPECT_EQ(form.WarningLevel(), 3);
    // A warning turns both lists red and brings the Warnings tab to the front.
    EXPECT_EQ(form.LST_GeneralWarnings.foreColor(), platform::ui::vbRed);
    EXPECT_EQ(form.LST_GeneralOutput.foreColor(), platform::ui::vbRed);
    EXPECT_EQ(form.TBS_OutputGeneral.selectedItem(), 2);
    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    EXPECT_EQ(pipes.colData(0), 1);
    // Colours are blue, green, red from the high byte down, so 0x00FFFF is yellow. Column 2 is the
    // mass flow; the velocity alert has no column here and marks nothing, and pipe 1's cell must
    // not be yellow.
    EXPECT_EQ(pipes.cellBackColor(2, 2), 0x00FFFF);  // pipe 2's flow cell
    EXPECT_NE(pipes.cellBackColor(1, 2), 0x00FFFF);
}

TEST_F(SolvedOutput, InternalResultsChooserOffersTheShownPipesByNumber) {
    const int16_t supply = tank(1, 100.0);
    const int16_t b = branch(2);
    const int16_t last = tank(3, 80.0);
    pipe(9, supply, b, 0.5, 1000.0, 0.015);
    pipe(4, b, last, 0.5, 1000.0, 0.015);
    pipe(6, b, last, 0.5, 1000.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const std::vector<CPipe> saved = model.PipeList().Pipes;
    model.PipeList().Pipes.assign(4, CPipe{});
    // The list has four slots for pipes at positions 1 to 3, and slot 3 is pipe 6. A chooser entry
    // carries the position as item data, so number 4 gives 2 and number 9 gives 1.
    model.PipeList().Pipes[3].ShowInOutput = false;  // pipe 6
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    model.PipeList().Pipes = saved;
    const platform::ui::ComboBox& chooser = form.CMB_PipeInternal;
    ASSERT_EQ(chooser.listCount(), 2);
    EXPECT_EQ(chooser.list(0), "4");
    EXPECT_EQ(chooser.itemData(0), 2);
    EXPECT_EQ(chooser.list(1), "9");
    EXPECT_EQ(chooser.itemData(1), 1);
}

// A cost subsystem that reports one line per pipe and junction in the order it is given.
class NumberedCosts : public CostReportTable {
public:
    // Called through the link the tests install. It records the two orders it is given and adds
    // one row per object below the grid's heading, so one pipe and two junctions make four rows.
    // The returned lines are what the General list should end with, the empty string giving the
    // blank line.
    std::vector<std::string> FillCostReport(platform::ui::Grid& grid, const SOLVMOD::NetworkRun&,
                                            const std::vector<int32_t>& pipes, const std::vector<int32_t>& jcts) override {
        pipeOrder = pipes;
        jctOrder = jcts;
        grid.setCols(2);
        for (size_t i = 0; i < pipes.size() + jcts.size(); ++i) grid.AddItem("item\t$100");
        return {"", "Total of All Model Costs = 300  dollars"};
    }
    std::vector<int32_t> pipeOrder, jctOrder;
};

TEST_F(SolvedOutput, CostReportFollowsTheOtherGeneralTabsAndListsObjectsInNumberOrder) {
    const int16_t last = tank(5, 80.0);
    const int16_t supply = tank(1, 100.0);
    pipe(7, supply, last, 0.5, 2000.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    NumberedCosts costs;
    Link<CostReportTable>::Scoped link(&costs);
    const CostSettingsRecord saved = model.Files().CostSettings;
    model.Files().CostSettings.CostLevel = 2;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    model.Files().CostSettings = saved;
    EXPECT_EQ(tabKeys(form.TBS_OutputGeneral), (std::vector<std::string>{"General", "Warnings", "Cost Report"}));
    // Positions, sorted by junction number: junction 1 is at position 2 and junction 5 at position
    // 1, so the expected order is 2, 1.
    EXPECT_EQ(costs.jctOrder, (std::vector<int32_t>{supply, last}));
    EXPECT_EQ(costs.pipeOrder, (std::vector<int32_t>{1}));
    EXPECT_EQ(form.GRD_CostReport.rows(), 4);
    // The report's summary lines end the window's General list.
    const std::string general = joined(form.LST_GeneralOutput);
    const std::string summary = "\n\nTotal of All Model Costs = 300  dollars\n";
    ASSERT_GE(general.size(), summary.size());
    EXPECT_EQ(general.substr(general.size() - summary.size()), summary);

    // Without a cost level the report is neither filled nor given a tab.
    costs.jctOrder.clear();
    // The saved cost level is back by now, so the report has to stay out; the cleared order list
    // would be filled again if the cost table were still called.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_TRUE(costs.jctOrder.empty());
    EXPECT_LT(form.TBS_OutputGeneral.findKey("Cost Report"), 0);
}

TEST_F(SolvedOutput, JunctionDifferencesComeBetweenTheGeneralTabsAndTheCostReport) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    NumberedCosts costs;
    Link<CostReportTable>::Scoped link(&costs);
    // Restoring through a destructor covers the early returns of the ASSERT macros too. The
    // members take their copies when the object is made, before the settings below are changed.
    struct Restore {
        const Model model = OpenModel();
        CostSettingsRecord cost = model.Files().CostSettings;
        JctDeltaList deltas = model.Files().JctDeltas;
        ~Restore() {
            model.Files().CostSettings = cost;
            model.Files().JctDeltas = deltas;
        }
    } restore;
    model.Files().CostSettings.CostLevel = 2;
    model.Files().JctDeltas.resize(1);
    // The list's entries count from 1. The entry names parameter 3 in psia, then the two
    // junctions, where the minus sign on 3 picks the outlet; a positive number means the inlet.
    model.Files().JctDeltas.Entries[1] = {3, "psia", 2, -3};  // stagnation pressure from the branch's inlet to tank 3's outlet
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_EQ(tabKeys(form.TBS_OutputGeneral),
              (std::vector<std::string>{"General", "Warnings", "Junction Deltas", "Cost Report"}));
    const platform::ui::Grid& grid = *form.GRD_Summary(9);
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 1), "2  (inlet)");
    EXPECT_EQ(grid.textMatrix(1, 2), "3  (outlet)");
    std::vector<double> inlet, outlet;
    // The expected number is taken from the extractor directly: parameter 3 at junction 2 is the
    // inlet pressure and parameter 4 at junction 3 the outlet one. The table shows first minus
    // second, so the sign is part of the check.
    GetJunctionOutputValues(run(), nullptr, inlet, 3, "psia", 2, 1, -1, 0, 3);
    GetJunctionOutputValues(run(), nullptr, outlet, 4, "psia", 3, 1, -1, 0, 3);
    const double difference = inlet[2] - outlet[3];
    EXPECT_EQ(grid.textMatrix(1, 3), CommonNumbers::FormatNumberSignificant(difference, difference, difference, 4));
    EXPECT_NE(grid.textMatrix(1, 3), "N/A");
}

TEST_F(SolvedOutput, HeatTransferTableReadsTheSolvedWallProfiles) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    // Pipe 2 carries heat through its wall: fluid 600 deg. R at the inlet, 560 at the outlet.
    sp(2).HeatTransferModel = 2;
    sp(2).PipeWallHT.profile = {{600, 590, 580, 570, 560, 550, 530}, {560, 555, 550, 545, 540, 535, 530}};
    // Parameters 2 and 8 are the fluid temperature at the inlet and at the outlet, the first entry
    // of either profile list. The settings keep their addresses, so both objects have to last
    // until the core's table has been built as well.
    COutputParam fluidIn, fluidOut;
    fluidIn.ID = 2;
    fluidOut.ID = 8;
    for (COutputParam* p : {&fluidIn, &fluidOut}) {
        p->UnitType = 7;
        p->Units = "deg. R";
    }
    settings.PipeHeatTransferColumns = {&fluidIn, &fluidOut};
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const platform::ui::Grid& grid = form.GRD_PipeHeatTransfer;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 0), "1");
    EXPECT_EQ(grid.textMatrix(1, 1), "N/A");  // pipe 1 is isothermal
    EXPECT_EQ(grid.textMatrix(2, 0), "2");
    EXPECT_EQ(grid.textMatrix(2, 1), "600.0");
    EXPECT_EQ(grid.textMatrix(2, 2), "560.0");
    EXPECT_GE(form.TBS_OutputPipes.findKey("Pipe Heat Transfer Table"), 1);
    EXPECT_EQ(corePipeTable(settings, "Pipe Heat Transfer Table").Cells, DIALOG::textTableOf(grid).Cells);
}

// The large grids read their rows from the run's kept tables: whatever reads them (a cell, the copy, the printed
// text, the export) gets what the same table filled in cell by cell gives, and reading makes no row a kept one.
TEST_F(SolvedOutput, LargeGridsReadTheRunsTablesAsAGridFilledCellByCellShowsThem) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    showWallHeatOfPipe2();
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const OutputPrintFormat format;
    // The same settings go through the build without a window, whose kept tables serve as the
    // reference for the grids.
    SolvedOutputText core(format, "");
    ASSERT_TRUE(BuildSolvedOutputText(DocumentRun().solvedParts(), core, settings));

    // The tables member is a reference into core, so core has to live as long as the cases do; the
    // section names are the keys of its maps.
    struct Case {
        const char* section;
        platform::ui::Grid* grid;
        const std::map<std::string, SharedTableRows>& tables;
    };
    const Case cases[] = {
        {"Pipe Output Table", &form.GRD_PipeOutput, core.PipeTables},
        {"Pipe Heat Transfer Table", &form.GRD_PipeHeatTransfer, core.PipeTables},
        {"All Junction Table", form.GRD_JunctionOutput(0), core.JunctionTables},
        {"Tank Table", form.GRD_JunctionOutput(2), core.JunctionTables},
    };
    testsupport::TempFolder folder{"stravo-grid-rows"};
    // Every call writes and reads back the same file name, so the text must be taken before the
    // next export; it is returned by value, which lets two exports be compared.
    const auto exported = [&](const platform::ui::Grid& grid) {
        platform::TextFile file;
        const auto path = folder / "export.txt";
        EXPECT_EQ(file.open(path, platform::TextFile::Mode::Output), 0);
        OUTPUT::WriteGridToFile(file, grid, ",", "\"");
        file.close();
        return testsupport::readWholeFile(path.string());
    };
    const auto printed = [](platform::ui::Grid& grid) {
        std::vector<std::string> lines;
        DIALOG::WriteGridAsText(lines, grid, false);
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ASSERT_NE(c.grid, nullptr);
        platform::ui::Grid& grid = *c.grid;
        ASSERT_NE(grid.rowSource(), nullptr);
        ASSERT_TRUE(c.tables.count(c.section));
        const OutputTextTable table = TableTextOf(*c.tables.at(c.section));
        // The twin is given its size first and then one text per cell, with no row source set.
        // Clip, export and printed text of the two grids must then match to the character.
        platform::ui::Form twinForm{"Twin"};
        platform::ui::Grid twin{&twinForm, "GRD_Twin"};
        twin.setRows(table.Rows());
        twin.setCols(table.Cols());
        for (int r = 0; r < table.Rows(); ++r)
            for (int col = 0; col < table.Cols(); ++col) twin.setTextMatrix(r, col, table.Cell(r, col));
        ASSERT_GE(grid.rows(), 2);
        EXPECT_EQ(DIALOG::textTableOf(grid).Cells, table.Cells);
        EXPECT_EQ(grid.clip(0, 0, grid.rows() - 1, grid.cols() - 1), twin.clip(0, 0, twin.rows() - 1, twin.cols() - 1));
        EXPECT_EQ(exported(grid), exported(twin));
        EXPECT_EQ(printed(grid), printed(twin));
        // Checked after the reads above, since the point is what they leave behind: a source row
        // of 0 or more means the row still comes from the run's table. Row 0, the heading, is left
        // out.
        for (int r = 1; r < grid.rows(); ++r) EXPECT_GE(grid.row(r).sourceRow, 0) << "row " << r << " kept as cells";
    }
}

TEST_F(SolvedOutput, SolutionChecksReadTheSolvedNetwork) {
    struct Case {
        const char* what;
        // Run after the solve on data already in place, so a case alters the solved result and not
        // the problem that was solved.
        std::function<void(SolvedOutput&)> spoil;
        std::string warning;  // empty: the list ends "No Warnings"
    };
    const Case cases[] = {
        {"as solved", [](SolvedOutput&) {}, ""},
        {"relaxation down to the tolerance",
         [this](SolvedOutput&) {
             // The two are set equal: the warning comes already at the tolerance, not just below
             // it.
             solveData().FlowRelaxSolver = 0.001;
             solveData().FlowRelTolSolver = 0.001;
         },
         "Setting relaxation lower than relative flow tolerance gives unreliable results."},
        {"one pipe's flow off by a per cent",
         [](SolvedOutput& t) { t.net().Pipe(2).OutputFlowPipe *= 1.01; },
         "Flow may not be balanced at Junction 2"},
        {"a pipe shorter than its rise",
         [this](SolvedOutput&) { sp(1).ElevationFeetAt[2] = sp(1).ElevationFeetAt[1] + 1002.0f; },
         "Pipe 1 length is shorter than the elevation change (between Junction 1 and 2)."},
    };
    // The 1 per cent case leaves pipe 1 with 1.00 and pipe 2 with 1.01 of the flow, so junction 2
    // no longer balances. In the last case the rise of 1002 ft exceeds the pipe's 1000 ft.
    // TearDown and SetUp at the end give the next case a network without these changes.
    for (const Case& c : cases) {
        buildOneLeg();
        ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
        c.spoil(*this);
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings)) << c.what;
        const std::string warnings = joined(shown.LST_GeneralWarnings);
        if (c.warning.empty())
            EXPECT_NE(warnings.find("No Warnings"), std::string::npos) << c.what << ":\n" << warnings;
        else
            EXPECT_NE(warnings.find(c.warning), std::string::npos) << c.what << ":\n" << warnings;
        TearDown();
        SetUp();
    }
}

// The model junction at a position made one of the given type, numbered like the network's junction there.
template <class T> T& retypeJunction(int16_t position, int16_t jctType) {
    // Both sides are changed: the network's type and the model's junction, which gets the same
    // number. It has to follow solveModel, which would put plain junctions back. The type's
    // factory must be installed first, as the cast at the end needs the specific object it makes.
    // The reference lasts as long as the junction stays in the model's list.
    DocumentRun().network().Jct(position).JctType = jctType;
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(jctType);
    jct->Number(DocumentRun().network().Jct(position).Number);
    jct->SetLoadFlagForObj(false);
    OpenModel().JunctionList().Junctions[static_cast<size_t>(position)] = jct;
    return *dynamic_cast<T*>(jct->SpecificJunctionType());
}
template <class T> T& retypeJunctionTwo(int16_t jctType) { return retypeJunction<T>(2, jctType); }

// Junction 2 a pressure reducing valve taking its Cv from a table that runs from Cv 10 at 20 % open to the
// given Cv at 120 % open, 5 psi across it: a Cv of some hundreds passes the solved flow.
void controlValveWithTable(float cvAtTop) {
    // With a Cv of 50 at the top, the table offers less than the flow wants at 5 psi, so the
    // opening stands at its last row, 120 %, and the warning is due. With 5000 at the top the
    // wanted Cv lies between the two rows, well under 100 %, and there is nothing to warn of.
    CJctControlValve& valve = retypeJunctionTwo<CJctControlValve>(code(JctTypeCode::ControlValve));
    valve.LossType = ControlValveLoss::FromOpenPctTable;
    valve.FullOpenXt = 0.7f;
    valve.ClearAllOpenPctData(false);
    valve.AddOpenPct(20, 10, 0.5f, 0.7f);
    valve.AddOpenPct(120, cvAtTop, 50.0f, 0.7f);
    // Pipe 2 starts at the valve, so lowering its inlet by 5 psi makes the drop across the valve.
    // Stagnation and static pressure move together, which keeps the difference between them as
    // solved.
    SolverPipe& outlet = DocumentRun().flow().Pipes[2];
    outlet.OutputPressureStag[1] -= 5.0;
    outlet.OutputPressureStatic[1] -= 5.0;
}

// Junction 2 a compressor on a flat curve whose runout mass flow is given, its details asked for.
void curveCompressorAtJunctionTwo(float runoutLbmPerSec) {
    // The curve has a constant of 10 and no slope, so the runout flow alone decides the case: the
    // solved flow of some 7.4 lbm/sec is past a limit of 1 and within one of 100. The last line
    // switches on the compressor details, without which these checks stay silent; the test loop
    // switches them off again.
    DocumentRun().network().Jct(2).JctType = code(JctTypeCode::CompressorFan);
    CompressorMachine& machine = DocumentRun().solve().Jcts[2].Compressor;
    machine.CompressorType = 0;
    machine.Curve = {10.0, 0.0, 0.0, 0.0, 0.0};
    machine.RunoutFlow = runoutLbmPerSec;
    machine.RunoutFlowType = 1;
    machine.RunoutFlowUnits = "lbm/sec";
    OpenModel().Files().OutputControl.GeneralSection[ShowDetailedCompressor] = -1;
}

std::shared_ptr<CFluid> mixtureNamed(const char* name) {
    auto fluid = std::make_shared<CFluid>();
    fluid->Fluidname = name;
    fluid->AddMixtureItem();
    return fluid;
}

// Each check and listing fed from the solved network shows its lines in the General area when its condition
// holds and none of the other cases' lines; the model as solved shows none of them.
TEST_F(SolvedOutput, ChecksOfTheSolvedNetworkAppearWhenTheirConditionHolds) {
    // The factories stay installed until the test ends. retypeJunction needs them to make the
    // specific type, so a case that uses a further type needs one here too.
    JctTypeFactory::Scoped controlValves(code(JctTypeCode::ControlValve), &MakeJctControlValve);
    JctTypeFactory::Scoped checkValves(code(JctTypeCode::CheckValve), &MakeJctCheckValve);
    JctTypeFactory::Scoped orifices(code(JctTypeCode::Orifice), &MakeJctOrifice);
    JctTypeFactory::Scoped tanks(code(JctTypeCode::Tank), &MakeJctTank);
    JctTypeFactory::Scoped separators(code(JctTypeCode::Separator), &MakeJctSeparator);
    struct Case {
        // A text in lines must stand at the end of a list entry and must not occur in another
        // case, which the inner loop checks for every pair. A text that two cases share, or whose
        // end depends on computed digits, therefore belongs in pieces; absent holds what this case
        // must not show.
        const char* what;
        std::function<void(SolvedOutput&)> spoil;
        std::vector<std::string> lines;  // in the General, Warnings or Sonic Choking list
        std::vector<std::string> absent = {};
        std::vector<std::string> pieces = {};  // parts of a line
    };
    const Case cases[] = {
        {"as solved", [](SolvedOutput&) {}, {}},
        {"a choked last pipe and a demand above sonic flow",
         [](SolvedOutput& t) {
             // The statuses are set by hand on the leg and on its last pipe, so one case brings
             // three lines: the critical warning, the caution and the entry in the Sonic Choking
             // list. The empty brackets are the junction's missing name.
             t.net().Leg(1).ChokeStatus = 4;
             t.net().Pipe(2).ChokeStatus = 2;
         },
         {"***CRITICAL WARNING*** Flow demand through the path starting at pipe 1 and ending at pipe 2 is above "
          "sonic flow and cannot be supplied. Please review results and change your model.",
          "***CAUTION*** Junction 3 is downstream of a shock, stagnation properties cannot be calculated at "
          "junction.",
          "Sonic Choking Exists at Junction 3 ()"}},
        {"a closed check valve after a stored state message",
         [this](SolvedOutput&) {
             // State 1 marks the valve as closed, with no special condition set. The stored
             // message is printed as given, and the driver keeps it until the loop clears it.
             retypeJunctionTwo<CJctCheckValve>(code(JctTypeCode::CheckValve));
             net().Jct(2).State = 1;
             shownRun_.driver().SpecialStateMessages = {"***WARNING*** Relief valve at Junction 9 cycled"};
         },
         {"***WARNING*** Relief valve at Junction 9 cycled", "***CAUTION*** Check Valve closed at Junction 2"}},
        {"a check valve the user closed",
         [this](SolvedOutput&) {
             // The same closed state, but with the special condition set to 1: closing the valve
             // was the user's own setting, so no caution is expected.
             retypeJunctionTwo<CJctCheckValve>(code(JctTypeCode::CheckValve));
             net().Jct(2).State = 1;
             net().Jct(2).SpecialCondition = 1;
         },
         {},
         {"Check Valve closed"}},
        {"a pressure reducing valve that failed",
         [this](SolvedOutput&) {
             // A pressure reducing valve with state 1 has lost control, which gives the plain
             // warning; the flow control valve in the next case needs the model status and
             // AlwaysControl for the critical one.
             retypeJunctionTwo<CJctControlValve>(code(JctTypeCode::ControlValve));
             net().Jct(2).ValveType = kControlValvePRV;
             net().Jct(2).State = 1;
         },
         {"***WARNING*** PRV could not control pressure at Junction 2"}},
        {"a flow control valve that had to add pressure",
         [this](SolvedOutput&) {
             retypeJunctionTwo<CJctControlValve>(code(JctTypeCode::ControlValve));
             net().Jct(2).ValveType = kControlValveFCV;
             net().Jct(2).ModelStatus = code(ModelStatusCode::FailedAddedPressure);
             net().Jct(2).AlwaysControl = true;
         },
         {"***CRITICAL WARNING*** FCV could not control flow at Junction 2 - Pressure was added to achieve "
          "control flow. See Valve Summary for more information."}},
        {"a control valve open beyond its table's 100 %",
         [](SolvedOutput&) { controlValveWithTable(50.0f); },
         {"***WARNING*** Control valve open percentage outside valid range of 0-100% at Junction 2 (Control Valve) "
          "(Open Percent= 120.0%)"}},
        {"a control valve within its table",
         [](SolvedOutput&) { controlValveWithTable(5000.0f); },
         {},
         {"open percentage outside valid range"}},
        {"a separator asked for more methane than arrives",
         [this](SolvedOutput&) {
             // A tenth of the 7.4 lbm/sec or so arriving is methane, so about 0.7 is there against
             // the 5 asked for. The further digits depend on the solution, hence a piece that
             // stops at 0.7. Concentrations count from 1, with slot 0 unused.
             CJctSeparator& separator = retypeJunctionTwo<CJctSeparator>(code(JctTypeCode::Separator));
             separator.FlowrateUnits = "lbm/sec";
             separator.AddSpecies("Methane", 5.0f);
             // Not a component of the run: never checked.
             separator.AddSpecies("Argon", 5.0f);
             shownRun_.setupParts().handOver.SpeciesList = {{"Methane", 1}};
             sp(1).OutputConc = {0.0, 0.1};
         },
         {},
         {"Argon"},
         {"***WARNING*** Separator junction 2 is trying to remove 5 lbm/sec of Methane but only 0.7"}},
        {"a separator removing all of a component that does not arrive",
         [this](SolvedOutput&) {
             // A flow of -1 asks for the whole of the component. With none arriving, the warning
             // has no amounts in it.
             CJctSeparator& separator = retypeJunctionTwo<CJctSeparator>(code(JctTypeCode::Separator));
             separator.FlowrateUnits = "lbm/sec";
             separator.AddSpecies("Methane", -1.0f);
             shownRun_.setupParts().handOver.SpeciesList = {{"Methane", 1}};
             sp(1).OutputConc = {0.0, 0.0};
         },
         {"***WARNING*** Separator junction 2 is trying to remove Methane but none is entering junction."}},
        {"a fixed-flow compressor that loses pressure",
         [this](SolvedOutput&) {
             // Fixed flow needs no curve; an outlet set 1 psi below the inlet is enough for a
             // negative pressure rise. The detail option has to be on: the later case with the
             // same pressures and the option off must show nothing.
             net().Jct(2).JctType = code(JctTypeCode::CompressorFan);
             net().Jct(2).IsFixedFlowCompressor = true;
             sp(2).OutputPressureStag[1] = sp(1).OutputPressureStag[2] - 1.0;
             model.Files().OutputControl.GeneralSection[ShowDetailedCompressor] = -1;
         },
         {"***WARNING*** Junction 2 Compressor/Fan Added Negative Pressure"}},
        {"a curve compressor past its runout flow",
         [](SolvedOutput&) { curveCompressorAtJunctionTwo(1.0f); },
         {"***WARNING*** Junction 2 Exceeded Runout Flow Rate of 1.000 lbm/sec"},
         {"Had Reverse Flow"}},
        {"a curve compressor running backwards",
         [this](SolvedOutput&) {
             // A runout of 100 keeps the other compressor warning out, and the negative leg flow
             // set next stands for a machine running backwards.
             curveCompressorAtJunctionTwo(100.0f);
             net().Leg(1).FlowLeg = -net().Leg(1).FlowLeg;
         },
         {"***CRITICAL WARNING*** Junction 2 Had Reverse Flow - Compressor/Fan Pressure Rise Could Not Be Predicted"},
         {"Exceeded Runout Flow"}},
        {"compressor details not asked for",
         [this](SolvedOutput&) {
             net().Jct(2).JctType = code(JctTypeCode::CompressorFan);
             net().Jct(2).IsFixedFlowCompressor = true;
             sp(2).OutputPressureStag[1] = sp(1).OutputPressureStag[2] - 1.0;
         },
         {},
         {"Compressor/Fan"}},
        {"a valve by the flow parameter method",
         [this](SolvedOutput&) {
             // Loss type 0 with special type 1 selects this method. Inlet over outlet is 1.5, and
             // 1 + 0.5 * 1 = 1.5, so the flow parameter reads 1.0000. The next case has the same
             // curve and pressures without the special type, and must print no line.
             net().Jct(2).JctType = code(JctTypeCode::Valve);
             losses().jct(2).LossType = 0;
             losses().jct(2).SpecialLossType = 1;
             losses().jct(2).SpecialCurve = {1.0f, 0.5f, 0.0f, 0.0f, 0.0f};
             // Ratio 1.5 across it: the curve 1 + 0.5 x reaches it at x = 1.
             sp(2).OutputPressureStag[1] = sp(1).OutputPressureStag[2] / 1.5;
         },
         {"Valve Junction 2: Pressure Ratio =1.50 , Flow Parameter =1.0000"}},
        {"a valve by its own loss model",
         [this](SolvedOutput&) {
             net().Jct(2).JctType = code(JctTypeCode::Valve);
             losses().jct(2).LossType = 0;
             losses().jct(2).SpecialCurve = {1.0f, 0.5f, 0.0f, 0.0f, 0.0f};
             sp(2).OutputPressureStag[1] = sp(1).OutputPressureStag[2] / 1.5;
         },
         {},
         {"Valve Junction 2"}},
        {"static pressure models",
         [this](SolvedOutput&) {
             // Pipe 2 gets an angle of 90 and with it a line naming pipe 1. Pipe 1 has -1 at its
             // upstream end, which stands for no such model, so with the downstream end ruled out
             // as well it must have no line at all.
             losses().StaticPressure = true;
             losses().pipe(1).StaticBoundaryAngle = -1.0f;
             // Nothing feeds junction 2 but pipe 1 itself: no line for its downstream end.
             losses().pipe(1).StaticBoundaryAngleDownstream = 0.0f;
             losses().pipe(2).StaticBoundaryAngle = 90.0f;
         },
         {"-- Special pipe pressure loss models --", "Pipe 2: Upstream static pressure from pipe 1"},
         {"Pipe 1:"}},
        {"a built-in fluid that must stay below 60 deg. F",
         [this](SolvedOutput&) {
             // The run is isothermal at 530 deg. R, about 70 deg. F and so above the limit of 60,
             // at both ends of both pipes; one end of each pipe is looked for here. The two spaces
             // round the pipe number are part of the text.
             auto fluid = std::make_shared<CFluid>();
             fluid->FluidType = 1;
             fluid->MaxTemp = 60.0f;
             // At or below 0 in its own unit: no lower limit.
             fluid->MinTemp = -40.0f;
             fluid->TemperatureUnits = "deg. F";
             flow().SystemProperties.Fluids = {nullptr, fluid};
         },
         {"***WARNING*** Temperature at inlet of pipe  1  is above max fluid temperature range.",
          "***WARNING*** Temperature at exit of pipe  2  is above max fluid temperature range."},
         {"below min fluid temperature"}},
        {"an orifice whose flow area is below the sonic area",
         [](SolvedOutput&) {
             // The area is 0.0001 ft2, or 0.0144 in2. Passing the solved 7.4 lbm/sec of air at
             // some 90 psia takes a few square inches even at the speed of sound, so the check has
             // a wide margin.
             CJctOrifice& orifice = retypeJunctionTwo<CJctOrifice>(code(JctTypeCode::Orifice));
             orifice.FlowAreaUnits("feet2");
             orifice.FlowAreaSolver(1e-4f);
         },
         {"***WARNING*** Physical flow area is less than the sonic area at junction 2. Sonic choking probably "
          "exists but was ignored in this solution because no CdA was specified."}},
        {"an orifice given by its restricted area",
         [](SolvedOutput&) {
             // Same area as before; naming units for the restricted area marks the orifice as
             // given that way, and the warning stays away.
             CJctOrifice& orifice = retypeJunctionTwo<CJctOrifice>(code(JctTypeCode::Orifice));
             orifice.FlowAreaUnits("feet2");
             orifice.FlowAreaSolver(1e-4f);
             orifice.RestrictedAreaUnits("feet2");
         },
         {},
         {"Physical flow area"}},
        {"chemical library components and mixtures",
         [this](SolvedOutput&) {
             // Two relations show here. The component has a molecular weight but no gas constant:
             // 1.98585 / 16.043 = 0.1238. The mixture has a gas constant of 0.1 from the tank:
             // 1.98585 / 0.1 = 19.86. No supply names the second mixture, so it is reported as
             // unused.
             flow().SystemProperties.FluidDatabaseSource = 2;
             shownRun_.setupParts().handOver.SpeciesList = {{"Methane", 1}};
             flow().FluidComponentData[1].MW = 16.043f;
             flow().FluidComponentData[1].R = 0.0f;
             flow().SystemProperties.Fluids = {nullptr, mixtureNamed("Natural Gas"), mixtureNamed("Sour Gas")};
             // Tank 1 supplies the first mixture under a name with a note in parentheses.
             retypeJunction<CJctTank>(1, code(JctTypeCode::Tank)).Fluidname = "Natural Gas (lean)";
             sj(1).OutputRg = 0.1;
         },
         {"Natural Gas Molecular Weight =19.86 amu,  Gas Constant =0.1000 Btu/lbm-R",
          "Sour Gas not used in model"},
         {},
         {" Molecular Weight =16.04 amu,  Gas Constant =0.1238 Btu/lbm-R\n"}},
        {"a pipe leaving a junction with more energy than arrives",
         [this](SolvedOutput&) { sp(2).OutputEnthalpyStag[1] += 1.0; },
         {},
         {},
         {"***WARNING*** Energy may not be balanced at Junction 2 (total= 7.3"}},
        {"reverse flow through a bend",
         [this](SolvedOutput&) {
             // Turning the sign of the solved flow is enough. A bend is built for one flow
             // direction and gets the caution; the branch in the next case does not.
             net().Jct(2).JctType = code(JctTypeCode::Bend);
             sp(1).OutputFlowPipe = -sp(1).OutputFlowPipe;
         },
         {"***CAUTION*** Flow is negative through Junction 2. Loss factors may be in error."}},
        {"reverse flow through a branch",
         [this](SolvedOutput&) { sp(1).OutputFlowPipe = -sp(1).OutputFlowPipe; },
         {},
         {"Flow is negative"}},
        {"a pipe end hotter than the chemical library's range",
         [this](SolvedOutput&) {
             // The mixture is set up afresh from the library's data folder, so a range exists to
             // compare with. Pipe 2's outlet alone is moved, to 20000 deg. R, and the two inlets
             // must not be listed. The loop resets the mixture after each case.
             ChemLib::ResetChemLib(mixture_);
             flow().SystemProperties.FluidDatabaseSource = 2;
             auto fluid = std::make_shared<CFluid>();
             fluid->FluidType = 2;
             flow().SystemProperties.Fluids = {nullptr, fluid};
             ChemLib::InitChemMixture(mixture_, std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data", {1}, 1);
             sp(2).OutputTemperatureStatic[2] = 20000.0;
         },
         {"***WARNING*** ChemLib temperature and/or pressure is out of range for the following:"},
         {"Pipe 1 Inlet", "Pipe 2 Inlet"},
         {"\tPipe 2 Outlet, Actual Temperature = 20000 deg. R,  Maximum Range of Temperature = "}},
        {"steam below its saturation line",
         [this](SolvedOutput&) { flow().SystemProperties.FluidDatabaseSource = 4; },
         {"***WARNING*** Temperature is below the saturation line for the following:"},
         {"Fluid,"},
         {"\tPipe 1 inlet, Actual Temperature = ", "\tPipe 2 outlet, Actual Temperature = ",
          " deg. R,  Saturated Temperature = "}},
    };
    auto allLines = [](const OutputForm& shown) {
        return joined(shown.LST_GeneralOutput) + joined(shown.LST_GeneralWarnings) + joined(shown.LST_SonicChoking);
    };
    for (const Case& c : cases) {
        buildOneLeg();
        ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
        // The change comes after the solve and before the build: made earlier, it could be
        // overwritten by the solve or disturb it.
        c.spoil(*this);
        settings.SystemProperties = &flow().SystemProperties;
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings)) << c.what;
        const std::string text = allLines(shown);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << c.what << ": " << line << "\n" << text;
        for (const std::string& piece : c.pieces) EXPECT_NE(text.find(piece), std::string::npos) << c.what << ": " << piece << "\n" << text;
        for (const std::string& piece : c.absent) EXPECT_EQ(text.find(piece), std::string::npos) << c.what << ": " << piece;
        // A line missing from its own case fails above; a line leaking into another case fails
        // here. With the unspoilt model among the cases, each check is also shown to stay quiet on
        // a plain solution.
        for (const Case& other : cases) {
            if (&other == &c) continue;
            for (const std::string& line : other.lines)
                EXPECT_EQ(text.find(line), std::string::npos) << c.what << " shows " << line;
        }
        const std::vector<std::string> tabs = tabKeys(shown.TBS_OutputGeneral);
        // Both directions are tested: lines in the choking list need the tab, and an empty list
        // must not have one.
        EXPECT_EQ(shown.LST_SonicChoking.listCount() > 0,
                  std::find(tabs.begin(), tabs.end(), "Sonic Choking") != tabs.end())
            << c.what;
        // Cleared by hand instead of being left to TearDown and SetUp; a new case that sets other
        // state the run or the model keeps needs its own line here.
        shownRun_.driver().SpecialStateMessages.clear();
        shownRun_.setupParts().handOver.SpeciesList.clear();
        ChemLib::ResetChemLib(mixture_);
        model.Files().OutputControl.GeneralSection[ShowDetailedCompressor] = 0;
        // The next solve keeps a loss store of the same size as it stands.
        losses().reset(0, 0);
        TearDown();
        SetUp();
    }
}

// The steam tables on the saturation line at a pressure (psia): the saturated vapour's code 10 with the wanted
// code (2 temperature, deg. R; 3 enthalpy, Btu/lbm); at a temperature, code 2 with the pressure's.
double saturatedSteam(int16_t wanted, double psia) {
    // Two values are asked for, of which the second is the wanted one; the first is code 0 and is
    // dropped. The error code is checked here so that a failed lookup shows up at its source.
    std::vector<double> results(2, 0.0);
    int16_t err = 0;
    ASMEMod97::GetSteamProperties(1, psia, "psia", 10, 0.0, "None", 1, {0, wanted}, results, 2, err);
    EXPECT_EQ(err, 0);
    return results[1];
}
double steamEnthalpy(double psia, double degR) {
    std::vector<double> results(2, 0.0);
    int16_t err = 0;
    ASMEMod97::GetSteamProperties(1, psia, "psia", 2, degR, "deg. R", 1, {0, 3}, results, 2, err);
    EXPECT_EQ(err, 0);
    return results[1];
}

// Steam from tank J1 (100 psia, 10 deg. F above its saturation temperature) through P1 (3 in. by 200 ft, f
// 0.015) to an outflow J2 of 1 lbm/s, the wall losing a fixed heat flux, marched in the two sections a pipe takes
// by default. Where the heat taken exceeds the superheat the line crosses saturation inside the pipe, and the
// warning names the pipe and the place, which its ends alone do not tell. A line that loses less than its
// superheat says nothing.
TEST_F(SolvedOutput, ASteamLineThatCrossesTheSaturationLineIsWarnedWithItsPipeAndPosition) {
    constexpr double kP0 = 100.0, kFlow = 1.0, kD = 0.25, kL = 200.0;
    const double Tsat = saturatedSteam(2, kP0);
    // Superheat is set as a temperature and measured as enthalpy: 10 deg. F above saturation is
    // worth about 6 Btu/lbm, and the two bounds after it make sure that the amount is what the
    // cases below take it to be.
    const double T0 = Tsat + 10.0;
    // The superheat the steam brings: its enthalpy above saturated vapour (about 6 Btu/lbm).
    const double superheat = steamEnthalpy(kP0, T0) - saturatedSteam(3, kP0);
    ASSERT_GT(superheat, 5.0);
    ASSERT_LT(superheat, 7.0);
    const double surface = 3.14159265358979 * kD * kL;
    struct Case {
        const char* what;
        double heatTaken;  // Btu/lbm over the whole pipe
        bool crosses;
    };
    // Taking three times the superheat evenly over the pipe uses it up after about a third of the
    // length, some 67 of 200 ft; taking half of it leaves the outlet superheated.
    const Case cases[] = {{"losing three times its superheat", 3.0 * superheat, true},
                          {"losing half its superheat", 0.5 * superheat, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flow().SystemProperties.FluidDatabaseSource = 4;
        SOLVMOD::FluidComponent& water = flow().FluidComponentData[1];
        water.MW = 18.015f;
        // Gas constant in Btu/lbm-R from the molecular weight: 1.98585 / 18.015 = 0.1102. The
        // property limits are set once the source and the component are in place.
        water.R = static_cast<float>(1.9858532979618 / 18.015);
        SetSolverPropertyLimits(run());
        tank(1, kP0, T0);
        outflow(2, kFlow);
        pipe(1, 1, 2, kD, kL, 0.015);
        const double R = water.R;
        // The hook is called within solveModel, so it may refer to c, which lives to the end of
        // this pass. Heat taken times flow over the wall surface gives the flux, negative for a
        // loss: 18 Btu/lbm times 1 lbm/sec over 157 ft2 is about -0.115 Btu/sec-ft2.
        beforeInitialize = [this, R, &c, surface] {
            sp(1).OutputRg[1] = sp(1).OutputRg[2] = R;
            sp(1).NumCompSectionsMin = 2;
            sp(1).PipeHeatFlux = -c.heatTaken * kFlow / surface;
        };
        // The length march with a fixed heat flux through the wall.
        ASSERT_EQ(solveModel(true, 5, 3), 0) << solveData().FailureMessage;
        // The energy balance of the march: the heat the wall takes leaves the stagnation enthalpy.
        ASSERT_NEAR(sp(1).OutputEnthalpyStag[1] - sp(1).OutputEnthalpyStag[2], c.heatTaken, 1e-3 * c.heatTaken);
        settings.SystemProperties = &flow().SystemProperties;
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings));
        const std::string warnings = joined(shown.LST_GeneralWarnings);
        const std::string header = "***WARNING*** Temperature is below the saturation line for the following:\n";
        if (!c.crosses) {
            EXPECT_EQ(warnings.find("saturation line"), std::string::npos) << warnings;
        } else {
            EXPECT_NE(warnings.find(header), std::string::npos) << warnings;
            // By hand: the static enthalpy falls linearly along the pipe by the heat taken from the stagnation
            // enthalpy at the tank, less the kinetic energy (V = W / (rho A) at the inlet's IF97 density), and
            // meets the IF97 enthalpy of saturated vapour at the pressure there, the static pressure falling
            // along the pipe between its ends (about 0.2 Btu/lbm a psi here, a foot and a half for the 1.3 psi
            // of the first section).
            const double P1 = GetPipeStaticPressure(run(), 1, 1), P2 = GetPipeStaticPressure(run(), 1, 2);
            double Rend = R, Z = 0.0;
            const double rho = ComputeDensity(run(), 1, P1, GetPipeStaticTemperature(run(), 1, 1), Rend, Z);
            const double V = kFlow / (rho * sp(1).Area);
            const double kinetic = V * V / (2.0 * 32.174 * 778.169);
            const double hInlet = steamEnthalpy(kP0, T0) - kinetic;
            double expected = 0.0;
            // Saturated enthalpy depends on the pressure at the crossing, and that on the
            // position, so the position is found by repetition: five passes from 0, each using the
            // pressure at the last position. The pressure changes little along the pipe, so the
            // passes settle quickly.
            for (int i = 0; i < 5; ++i)
                expected = kL * (hInlet - saturatedSteam(3, P1 + (P2 - P1) * expected / kL)) / c.heatTaken;
            ASSERT_GT(expected, 0.2 * kL);
            ASSERT_LT(expected, 0.5 * kL);  // inside the first of the two sections
            const std::string lead = "\tPipe 1 crosses the saturation line ";
            const size_t at = warnings.find(lead);
            ASSERT_NE(at, std::string::npos) << warnings;
            const double shownAt = std::stod(warnings.substr(at + lead.size()));
            // Within a foot: the march takes the stagnation state at the pipe's inlet through its
            // compressible-flow relations, which leave its enthalpy 0.06 Btu/lbm below the tank's (0.7 ft here).
            EXPECT_NEAR(shownAt, expected, 0.005 * kL) << warnings;
            EXPECT_NE(warnings.find(" feet from its inlet; refine the pipe's segments to follow the condensing steam\n",
                                    at),
                      std::string::npos)
                << warnings;
        }
        TearDown();
        SetUp();
    }
}

// A flow set in standard volumes while the chemical library tracks a mixture is checked against the flow the
// mixture in the junction's first pipe gives; a flow set as a mass, or a single system fluid, is not checked.
TEST_F(SolvedOutput, StandardFlowSettingsWithMixingAreCheckedAgainstTheSolvedFlow) {
    struct Case {
        const char* what;
        const char* units;
        double ratio;  // set flow over solved flow
        int fluids;
        bool warned;
    };
    const Case cases[] = {
        {"standard volumes that match", "scfs", 1.0, 2, false},
        {"standard volumes one per cent above", "scfs", 1.01, 2, true},
        {"a mass flow one per cent above", "lbm/sec", 1.01, 2, false},
        {"one system fluid", "scfs", 1.01, 1, false},
    };
    const std::string warning = "***CRITICAL WARNING*** Junction 2 uses normal or standard flow units like scfs in a "
                                "flow path with dynamic gas mixing. Flows cannot be calculated accurately unless VQK "
                                "module is used.";
    for (const Case& c : cases) {
        tank(1, 100.0);
        outflow(2, 2.0);
        pipe(1, 1, 2, 0.5, 1000.0, 0.015);
        ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
        const double solved = net().Pipe(1).OutputFlowPipe;
        ASSERT_NEAR(solved, 2.0, 1e-6);
        // The solve has run on plain air; the library source, the fluids and the concentration are
        // set afterwards, for the check alone. Position 0 of the fluid list is empty, so one entry
        // makes a single system fluid and the second push makes two.
        flow().SystemProperties.FluidDatabaseSource = 2;
        flow().SystemProperties.Fluids = {nullptr, std::make_shared<CFluid>()};
        if (c.fluids > 1) flow().SystemProperties.Fluids.push_back(std::make_shared<CFluid>());
        sp(1).OutputConc = {0.0, 1.0};
        // Air's density at the standard state, in lbm/ft3 of one standard cubic foot.
        const double density = Units::AirStandardDensity() * (1.9858532979618 / nettest::kAirR) / 28.9647;
        // The set flow is worked back from the solved one. In scfs it is mass flow over standard
        // density, times 1.01 for the cases one per cent off; in lbm/sec the density drops out.
        // The first case matches within single precision and must not warn.
        net().Jct(2).UserFlowUnits = c.units;
        net().Jct(2).UserFlowValue = static_cast<float>(
            c.ratio * solved / (std::string(c.units) == "scfs" ? density : 1.0));
        // control lives for one pass of the loop while settings keeps its address, so the pointer
        // is taken back at the end before the object goes.
        SolutionControlRecord control;
        control.ConcentrationBalance = true;
        settings.SolutionControl = &control;
        settings.SystemProperties = &flow().SystemProperties;
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings)) << c.what;
        const std::string warnings = joined(shown.LST_GeneralWarnings);
        EXPECT_EQ(warnings.find(warning + "\n") != std::string::npos, c.warned) << c.what << ":\n" << warnings;
        settings.SolutionControl = nullptr;
        TearDown();
        SetUp();
    }
}

TEST_F(SolvedOutput, ObjectsHiddenFromOutputGetNoRow) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    const std::vector<CPipe> savedPipes = model.PipeList().Pipes;
    model.PipeList().Pipes.assign(3, CPipe{});
    model.PipeList().Pipes[1].ShowInOutput = false;
    model.PipeList().Pipes[2].Name("Return line");
    model.JunctionList().Junctions[2]->ShowInOutput = false;
    COutputParam fluidIn, pipeName;
    fluidIn.ID = 2;
    fluidIn.UnitType = 7;
    fluidIn.Units = "deg. R";
    pipeName.ID = 1;
    pipeName.TextOnlyOutput = -1;
    pipeName.UnitType = -1;
    settings.PipeHeatTransferColumns = {&fluidIn, &pipeName};
    // The result is kept and asserted after the pipes are back, so a failed build does not leave
    // the model with hidden pipes.
    const bool shown = GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings);
    model.PipeList().Pipes = savedPipes;
    ASSERT_TRUE(shown);
    ASSERT_EQ(form.GRD_PipeOutput.rows(), 2);
    EXPECT_EQ(form.GRD_PipeOutput.textMatrix(1, 0), "2");
    // Hiding pipe 1 shifts the rows but not the row data: the first row shows pipe 2 and still
    // carries position 2.
    EXPECT_EQ(form.GRD_PipeOutput.rowData(1), 2);
    ASSERT_EQ(form.GRD_PipeHeatTransfer.rows(), 2);
    EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(1, 0), "2");
    EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(1, 2), "Return line");
    platform::ui::Grid* all = form.GRD_JunctionOutput(0);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->rows(), 3);
    EXPECT_EQ(all->textMatrix(1, 0), "1");
    EXPECT_EQ(all->textMatrix(2, 0), "3");
}

TEST_F(SolvedOutput, OptimizationTableListsTheSizedPipesOfTheModel) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    struct Restore {
        const Model model = OpenModel();
        std::vector<CPipe> pipes = model.PipeList().Pipes;
        OptimizationControlRecord control = model.Files().OptimizationControl;
        ~Restore() {
            model.PipeList().Pipes = pipes;
            model.Files().OptimizationControl = control;
        }
    } restore;
    // Pipe 2 alone is sized; pipe 1 keeps the defaults of a fresh pipe and gets no row. A link of
    // -1 reads N/A at level 3 and Basis pipe at level 5, while level 0 makes no table.
    model.PipeList().Pipes.assign(3, CPipe{});
    model.PipeList().Pipes[2].OptimizeFlag = 5;
    model.PipeList().Pipes[2].LinkData = -1;
    model.PipeList().Pipes[2].SolverCost = 2500;
    COutputParam cost, link;
    cost.ID = 6;
    cost.UnitType = 20;
    cost.Units = "U.S. Dollars";
    link.ID = 7;
    link.TextOnlyOutput = -1;
    link.UnitType = -1;
    settings.PipeOptimizationColumns = {&cost, &link};
    struct Case { int16_t level; bool table; const char* cost; const char* link; };
    const Case cases[] = {{0, false, "", ""}, {3, true, "2,500", "N/A"}, {5, true, "2,500", "Basis pipe"}};
    for (const Case& c : cases) {
        model.Files().OptimizationControl.Level = c.level;
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings));
        const platform::ui::Grid& grid = shown.GRD_PipeOptOutput;
        // The tag is what marks the grid as holding this table, so it is compared instead of the
        // cells when no table is expected.
        EXPECT_EQ(grid.tag() == OutputForm::GridTagPipeOptimization(), c.table) << c.level;
        // The core builds the same table without the window, and none where the window shows none.
        const OutputTextTable core = corePipeTable(settings, "Pipe Optimized Output Table");
        EXPECT_EQ(core.Rows() > 0, c.table) << c.level;
        if (!c.table) continue;
        ASSERT_EQ(grid.rows(), 2) << c.level;
        EXPECT_EQ(grid.textMatrix(1, 0), "2");
        EXPECT_EQ(grid.textMatrix(1, 1), c.cost);
        EXPECT_EQ(grid.textMatrix(1, 2), c.link);
        EXPECT_EQ(core.Cells, DIALOG::textTableOf(grid).Cells) << c.level;
    }
}

// Every junction gives every pipe a loss factor of 0.5 and discharges into 0 psia.
class HalfK : public JunctionLossValues {
public:
    double ComputeJunctionLoss(const SOLVMOD::NetworkRun&, int32_t, int32_t, double, double& unscaledK) override {
        return unscaledK = 0.5;
    }
    double JctExitPressure(const SOLVMOD::NetworkRun&, int32_t) override { return 0.0; }
    double GetControlValveLossFactor(const SOLVMOD::NetworkRun&, int32_t) override { return 0.0; }
    double ComputeValveLossForCv(const SOLVMOD::NetworkRun&, int32_t, double, double) override { return 0.0; }
};

TEST_F(SolvedOutput, LossTableListsEachPipeOfAJunctionWithSeveralLosses) {
    tank(1, 100.0);
    const int16_t b = branch(2);
    tank(3, 80.0);
    tank(4, 70.0);
    pipe(1, 1, b, 0.5, 1000.0, 0.015);
    pipe(2, b, 3, 0.5, 1000.0, 0.015);
    pipe(3, b, 4, 0.5, 1000.0, 0.015);
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    // The solved branch's pressure stands apart from each pipe end's, so every end has a loss.
    sp(1).OutputPressureStag[2] = net().Jct(b).OutputPressureStag + 0.25;
    // Installed after the solve, so the flows stay those solved without it. The results made in
    // solveModel predate both this source and the raised pressure; hence they are made once more.
    HalfK halfK;
    Link<JunctionLossValues>::Scoped link(&halfK);
    // The run makes the losses of the solution the output shows.
    ComputeSolvedResults(run());
    COutputParam k;
    k.ID = 38;
    k.UnitType = -1;
    k.HeaderText("K");
    settings.JunctionColumns = {&jctType_, &k};
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const platform::ui::Grid& grid = form.GRD_JunctionLoss;
    // One heading and three pipe ends make four rows; the columns are junction, pipe, end and the
    // K asked for. The type column is a junction column but no loss column, and so is left out.
    // Pipe 1 ends at the branch and reads In, pipe 2 starts there and reads Out.
    ASSERT_EQ(grid.rows(), 4);
    ASSERT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(1, 0), "2");
    EXPECT_EQ(grid.textMatrix(1, 1), "P1");
    EXPECT_EQ(grid.textMatrix(1, 2), "In");
    EXPECT_EQ(grid.textMatrix(2, 2), "Out");
    EXPECT_EQ(grid.textMatrix(1, 3), "0.5000");
    EXPECT_EQ(grid.textMatrix(0, 3), "K");
    EXPECT_GE(form.TBS_OutputJunctions.findKey("Junction Loss Table"), 1);

    // Without the loss columns there is neither table nor tab.
    OutputForm plain{OpenModel()};
    plain.Show();
    settings.JunctionColumns = {&jctType_};
    ASSERT_TRUE(GenerateSolvedOutput(plain, DocumentRun().solvedParts(), settings));
    EXPECT_NE(plain.GRD_JunctionLoss.rows(), 4);
    EXPECT_LT(plain.TBS_OutputJunctions.findKey("Junction Loss Table"), 1);
}

TEST_F(SolvedOutput, ColumnsFollowTheOrderListAndSkipIdsOutsideTheCatalogue) {
    // Ten parameters, so 7 and 2 are found and 42 is passed over without a gap in the result,
    // which keeps the list's order and not that of the numbers.
    OutputParamCatalogue catalogue(10);
    OutputOrderList order;
    order.assign({7, 42, 2});
    const std::vector<COutputParam*> params = OrderedOutputParams(order, catalogue);
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0], catalogue.param(7));
    EXPECT_EQ(params[1], catalogue.param(2));
}

TEST_F(SolvedOutput, AFailedRunListsItsMessageAndBuildsNoTables) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0);
    // No message of its own: the run's words for the status are shown.
    settings.Run.SolverStatus = -5;
    // The solve went well; the status alone says otherwise. The build still returns true because
    // there is a message to show, yet the overall lines are missing and the pipe grid has at most
    // its heading.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const std::string general = joined(form.LST_GeneralOutput);
    EXPECT_EQ(general.find("Total Inflow"), std::string::npos);
    EXPECT_NE(joined(form.LST_GeneralWarnings).find("General error."), std::string::npos);
    EXPECT_GE(form.WarningLevel(), 3);
    EXPECT_LE(form.GRD_PipeOutput.rows(), 1);
}

TEST_F(SolvedOutput, OverallLinesUseThePreferredUnits) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    preferences_.PreferredUnits[6] = "kPa";
    preferences_.PreferredUnits[11] = "kPa";
    const OverallUnits units = PreferredOverallUnits(4);
    EXPECT_EQ(units.Pressure, "kPa");
    const std::vector<std::string> lines = WriteOverallResults(OverallDataFromSolvedModel(run()), units);
    ASSERT_FALSE(lines.empty());
    // 20 psi is 137.9 kPa; the supply tank's 100 psia is 689.5 kPa.
    EXPECT_EQ(lines[0], "Overall Delta Pressure = -137.9 kPa");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Maximum Pressure is 689.5 kPa at Junction 1 Outlet"), lines.end());
}

TEST_F(SolvedOutput, TotalFlowsTakeTheUnitOfTheShownNetFlowColumn) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    COutputParam netFlow;
    netFlow.ID = 27;
    netFlow.Units = "lbm/hr";
    const double w = net().Pipe(1).OutputFlowPipe;
    struct Case {
        std::vector<COutputParam*> columns;
        std::string inflow;
    };
    // The unit comes from the net flow column, parameter 27, if it is among the columns shown: 7.4
    // lbm/sec reads as some 26,600 lbm/hr. Without that column the flow stays in lbm/sec.
    for (const Case& c : {Case{{&jctType_, &netFlow}, "Total Inflow= " + flowText(w * 3600.0) + " lbm/hr"},
                          Case{{&jctType_, &jctPressure_}, "Total Inflow= " + flowText(w) + " lbm/sec"}}) {
        const std::vector<std::string> lines =
            WriteOverallResults(OverallDataFromSolvedModel(run()), OverallUnitsForColumns(4, c.columns));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.inflow);
    }
}

TEST_F(SolvedOutput, GeneralListOfASteadyOneLegModelMatchesItsGoldenText) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    // The record describes the solve and does not steer it, as the solve is over; what it says is
    // printed in the list, so it has to agree with the method, temperature and tolerances used
    // above.
    SolutionControlRecord control;
    // The settings the solve above ran with.
    control.Method = 7;
    control.IsothermalTemp = 530.0f;
    control.IsothermalTempUnits = "deg. R";
    control.PresTolType = control.FlowTolType = control.EnthTolType = static_cast<int16_t>(ToleranceType::Relative);
    control.PresRelTol = control.FlowRelTol = control.EnthRelTol = 1e-6f;
    control.FlowBalance = true;
    control.EnergyBalance = true;
    settings.SolutionControl = &control;
    settings.SystemProperties = &flow().SystemProperties;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    // Both lists go into one text with a divider, so an entry that moves from one list to the
    // other shows as a difference.
    const std::string actual = joined(form.LST_GeneralOutput) + "--- Warnings\n" + joined(form.LST_GeneralWarnings);
    const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/results/solved_one_leg_general.txt";
    EXPECT_EQ(actual, testsupport::readWholeFile(golden));
    EXPECT_EQ(form.LST_GeneralWarnings.list(form.LST_GeneralWarnings.listCount() - 1), "No Warnings");
}

// Each block of the General list the Output Control's general options govern goes with its option, the others
// stay; a new model's record shows them all.
TEST_F(SolvedOutput, GeneralBlocksFollowTheirOptions) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    SolutionControlRecord control;
    control.Method = 7;
    settings.SolutionControl = &control;
    settings.SystemProperties = &flow().SystemProperties;
    const OutputControlRecord saved = model.Files().OutputControl;
    const OutputControlRecord fresh;
    const struct {
        GeneralSectionFlag flag;
        const char* line;
    } blocks[] = {{ShowTitleAndFileName, "Title: "},
                  {ShowIterationsAndTolerances, "Total Number Of Pressure Iterations"},
                  {ShowModelFluidData, "Atmospheric Pressure"},
                  {ShowOverallPressures, "Total Inflow"}};
    // A new record has the four options on, which is -1, not 1. Then one option after another is
    // cleared in a fresh copy and the four lines are looked for: three must be there and the
    // fourth gone.
    for (const auto& b : blocks) EXPECT_EQ(fresh.GeneralSection[static_cast<size_t>(b.flag)], -1) << b.line;
    for (const auto& off : blocks) {
        model.Files().OutputControl = fresh;
        model.Files().OutputControl.GeneralSection[static_cast<size_t>(off.flag)] = 0;
        ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
        const std::string general = joined(form.LST_GeneralOutput);
        for (const auto& b : blocks)
            EXPECT_EQ(general.find(b.line) != std::string::npos, b.flag != off.flag) << off.line << " off: " << b.line;
    }
    model.Files().OutputControl = saved;
}

TEST_F(SolvedOutput, TablesOfASteadyOneLegModelMatchTheirGoldenText) {
    buildOneLeg();
    ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    // Tab keys go into the compared text too, so a tab that appears, vanishes or changes place is
    // noticed along with the cells.
    std::string tabs;
    for (const std::string& key : tabKeys(form.TBS_OutputJunctions)) tabs += key + "\n";
    const std::string actual = "--- Pipes\n" + gridText(form.GRD_PipeOutput) + "--- Junctions\n" +
                               gridText(*form.GRD_JunctionOutput(0)) + "--- Tanks\n" +
                               gridText(*form.GRD_JunctionOutput(2)) + "--- Junction tabs\n" + tabs;
    const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/results/solved_one_leg_tables.txt";
    EXPECT_EQ(actual, testsupport::readWholeFile(golden));
}

}  // namespace

// An extended-time run of the one-leg model whose results file holds two saved steps, 0 and 3: pipe mass flow
// (id 4) and junction inlet stagnation pressure (id 3) kept per data set, each value telling its data set apart.
class ExtendedTimeOutput : public SolvedOutput {
protected:
    void SetUp() override {
        // The calls that make the results file take no path of their own, so the model's path is
        // moved to the temporary folder before anything is written. The times belong together: 3
        // steps of 2 s from 0 end at 6 s, and a frequency of 3 saves steps 0 and 3.
        SolvedOutput::SetUp();
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder_ / "two steps.sfm").string();
        buildOneLeg();
        ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
        settings.ExtendedTime = true;
        run_.run.PipeNumbers = {1, 2};
        run_.run.PipeDiscreteOrDependent = {false, false};
        run_.run.JunctionNumbers = {1, 2, 3};
        run_.run.JunctionTypes = {kTankJctType, 0, kTankJctType};
        run_.run.TotalSteps = 3;
        model.Files().TransientControl.TimeStepSeconds = 2.0f;
        model.Files().TransientControl.StartTimeSeconds = 0.0f;
        model.Files().TransientControl.StopTimeSeconds = 6.0f;
        run_.run.Frequency = 3;
        run_.archive.clear();
        // The outer key is the kind of object, 0 for pipes and 1 for junctions, the inner one the
        // parameter, so 4 and 3 are what the file will hold. A test that wants more adds it before
        // the file is written.
        run_.archive[0] = {{4, 1}};
        run_.archive[1] = {{3, 1}};
    }
    void TearDown() override {
        model.Files().TransientControl = TransientControlRecord{};
        // The file is closed before the manager and the path it was opened under go, and before
        // the folder member is destroyed; a file still open could stop the folder from being
        // removed.
        ResultsState().TransientOutput.CloseFile(true);
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath_;
        SolvedOutput::TearDown();
    }
    // Data set 0 at step 0, data set 1 at step 3; the file is then opened for reading as the current one.
    void writeResultsFile() {
        // Both data sets are written in turn and become steps 0 and 3. The file is closed and
        // opened again for reading, and an open file shows as -1. NumTimeSteps is 3, the number of
        // the last step, although two steps are stored.
        Link<TransientOutputSource>::Scoped link(&run_);
        run_.dataSet = 0;
        ASSERT_EQ(ResultsState().TransientOutput.CreateAndOpenFile(run_.solved()), 0);
        for (int dataSet = 0; dataSet <= 1; ++dataSet) {
            run_.dataSet = dataSet;
            ASSERT_EQ(ResultsState().TransientOutput.WriteCurrentOutput(run_.solved()), 0);
        }
        ResultsState().TransientOutput.CloseFile(false);
        ResultsState().TransientOutput.OpenFile(OpenModel(), false, 0, true);
        ASSERT_EQ(ResultsState().TransientOutput.FileIsOpen, -1);
        ASSERT_EQ(ResultsState().TransientOutput.NumTimeSteps(), 3);
    }
    // A column's cell as the table formats it: over the column's range of both rows.
    static std::string cell(double value, double a, double b) {
        // The larger and the smaller magnitude of the two values set the decimals, so both rows of
        // a column get the same layout.
        return CommonNumbers::FormatNumberSignificant(value, std::max(std::abs(a), std::abs(b)),
                                                      std::min(std::abs(a), std::abs(b)), 4);
    }

    testsupport::TempFolder folder_{"stravo-extended-output"};
    std::string savedModelPath_;
    resultstest::FakeRun run_{true};
};

TEST_F(ExtendedTimeOutput, TablesShowTheChosenSavedStepFromTheResultsFile) {
    writeResultsFile();
    struct Case {
        int32_t requested;   // the step asked of the build (-1: the Output window's own)
        int32_t windowStep;  // the step the Output window showed before
        int32_t shown;
        int dataSet;
    };
    // A request of 3 or 0 wins over the window's step; -1 takes the window's. Step 0 was written
    // from data set 0 and step 3 from data set 1, so the shown values tell which step was read.
    const Case cases[] = {{3, 0, 3, 1}, {0, 3, 0, 0}, {-1, 3, 3, 1}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        form.CurrentStep = c.windowStep;
        ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, c.requested));
        EXPECT_EQ(form.CurrentStep, c.shown);
        const double w1 = resultstest::madeUpValue(0, 4, 1, c.dataSet), w2 = resultstest::madeUpValue(0, 4, 2, c.dataSet);
        const platform::ui::Grid& pipes = form.GRD_PipeOutput;
        ASSERT_EQ(pipes.rows(), 3);
        EXPECT_EQ(pipes.textMatrix(1, 2), cell(w1, w1, w2));
        EXPECT_EQ(pipes.textMatrix(2, 2), cell(w2, w1, w2));
        platform::ui::Grid* all = form.GRD_JunctionOutput(0);
        ASSERT_NE(all, nullptr);
        ASSERT_EQ(all->rows(), 4);
        const double p1 = resultstest::madeUpValue(1, 3, 1, c.dataSet), p3 = resultstest::madeUpValue(1, 3, 3, c.dataSet);
        EXPECT_EQ(all->textMatrix(1, 2), cell(p1, p1, p3));
        EXPECT_EQ(all->textMatrix(3, 2), cell(p3, p1, p3));
        // The junction table's corner names the step's time.
        EXPECT_EQ(all->textMatrix(0, 0), "Time:\r\n" + form.CurrentTimeText(c.shown, true) + "\r\nJct");
    }
    // Guards the corner check above: if the two steps had the same time text, the corner could
    // name the wrong one unnoticed.
    EXPECT_NE(form.CurrentTimeText(3, true), form.CurrentTimeText(0, true));
}

// The system life of the cost settings is compared with the simulated time: three steps of 2 s.
TEST_F(ExtendedTimeOutput, SystemLifeOtherThanTheSimulatedTimeIsCautioned) {
    writeResultsFile();
    // The comparison needs the number of steps: 3 * 2 s = 6 s, which is 6 / 3600 hours and matches
    // the first case. A year is far from it and is cautioned, but not while the cost level is 0.
    model.Files().TransientControl.TotalSteps = 3;
    struct Case {
        int16_t costLevel;
        float life;
        const char* units;
        bool cautioned;
    };
    const Case cases[] = {
        {1, 6.0f / 3600.0f, "hours", false},
        {1, 1.0f, "years", true},
        {0, 1.0f, "years", false},
    };
    const CostSettingsRecord saved = model.Files().CostSettings;
    for (const Case& c : cases) {
        model.Files().CostSettings.CostLevel = c.costLevel;
        model.Files().CostSettings.SystemLife = c.life;
        model.Files().CostSettings.SystemLifeUnits = c.units;
        OutputForm shown{OpenModel()};
        shown.Show();
        ASSERT_TRUE(GenerateSolvedOutput(shown, DocumentRun().solvedParts(), settings));
        const std::string warnings = joined(shown.LST_GeneralWarnings);
        EXPECT_EQ(warnings.find("***CAUTION*** System Life specified in Cost Settings is different from the YVR "
                                "time.\n") != std::string::npos,
                  c.cautioned)
            << c.life << " " << c.units << ":\n" << warnings;
    }
    model.Files().CostSettings = saved;
}

TEST_F(ExtendedTimeOutput, TankSummaryShowsTheChosenStepAndItsTimeHistoryEverySavedStep) {
    // Key 5 holds the tanks' values; it has to be added before the file is written, or there would
    // be nothing to read for them.
    run_.archive[5] = {{3, 1}};
    writeResultsFile();
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    COutputParam pressure;
    pressure.ID = 3;
    pressure.UnitType = -1;
    pressure.HeaderText("Pressure");
    pressure.Units = "psia";
    COutputParam history = pressure;
    settings.TankSummaryColumns = {&pressure};
    settings.TankTransientColumns = {&history};
    const OutputControlRecord saved = model.Files().OutputControl;
    model.Files().OutputControl.GeneralSection[ShowDetailedTank] = -1;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));
    model.Files().OutputControl = saved;

    const std::vector<std::string> keys = tabKeys(form.TBS_OutputGeneral);
    const auto summaryTab = std::find(keys.begin(), keys.end(), "Tank Summary");
    ASSERT_NE(summaryTab, keys.end());
    ASSERT_NE(summaryTab + 1, keys.end());
    EXPECT_EQ(*(summaryTab + 1), "Tank Transient");

    // Tanks 1 and 3 at saved step 3 (data set 1); the corner names its time.
    const double p1 = resultstest::madeUpValue(5, 3, 1, 1), p3 = resultstest::madeUpValue(5, 3, 3, 1);
    const platform::ui::Grid& summary = *form.GRD_Summary(7);
    ASSERT_EQ(summary.rows(), 3);
    EXPECT_EQ(summary.textMatrix(0, 0), "Time:\r\n" + form.CurrentTimeText(3, false) + "\r\nJct");
    EXPECT_EQ(summary.textMatrix(1, 0), "1");
    EXPECT_EQ(summary.textMatrix(1, 1), cell(p1, p1, p3));
    EXPECT_EQ(summary.textMatrix(2, 0), "3");
    EXPECT_EQ(summary.textMatrix(2, 1), cell(p3, p1, p3));

    // Each tank at steps 0 and 3.
    const platform::ui::Grid& transient = *form.GRD_Summary(8);
    // Two tanks at two saved steps and a heading. Rows go tank by tank, then by time, and tank 3
    // keeps its number as the label though it is the second tank.
    ASSERT_EQ(transient.rows(), 5);
    const struct {
        int row;
        int key;
        int32_t step;
    } rows[] = {{1, 1, 0}, {2, 1, 3}, {3, 3, 0}, {4, 3, 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(transient.textMatrix(r.row, 0),
                  std::to_string(r.key) + " (" + form.CurrentTimeText(r.step, false) + ")");
        const int dataSet = r.step == 0 ? 0 : 1;
        // The decimals come from both tanks at the row's own step, not from the whole history, so
        // the range is taken from one data set.
        const double a = resultstest::madeUpValue(5, 3, 1, dataSet), b = resultstest::madeUpValue(5, 3, 3, dataSet);
        EXPECT_EQ(transient.textMatrix(r.row, 1), cell(resultstest::madeUpValue(5, 3, r.key, dataSet), a, b));
    }
}

TEST_F(ExtendedTimeOutput, TimeHistoryTablesHoldEverySavedStepOfEachObject) {
    writeResultsFile();
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    settings.PipeTransientColumns = {&pipeJcts_, &pipeFlow_};
    settings.JunctionTransientColumns = {&jctPressure_};
    // The table is the same whichever step the other tables show.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));

    const platform::ui::Grid& pipes = form.GRD_TransientPipeOutput;
    ASSERT_EQ(pipes.rows(), 5);  // pipes 1 and 2 at the saved steps 0 and 3
    ASSERT_EQ(pipes.cols(), 3);
    EXPECT_EQ(pipes.tag(), OutputForm::GridTagPipeTransient());
    struct Row {
        int row;
        int pipe;
        int32_t step;
        int dataSet;
        const char* junctions;
    };
    const Row rows[] = {{1, 1, 0, 0, "1, 2"}, {2, 1, 3, 1, "1, 2"}, {3, 2, 0, 0, "2, 3"}, {4, 2, 3, 1, "2, 3"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        // The label joins the pipe number and the time of the saved step; the row data keeps the
        // pipe alone, so both rows of a pipe carry the same value.
        EXPECT_EQ(pipes.textMatrix(r.row, 0), std::to_string(r.pipe) + " (" + form.CurrentTimeText(r.step, false) + ")");
        EXPECT_EQ(pipes.rowData(r.row), r.pipe);
        EXPECT_EQ(pipes.textMatrix(r.row, 1), r.junctions);  // words of the final state on every time row
        const double w = resultstest::madeUpValue(0, 4, r.pipe, r.dataSet);
        EXPECT_EQ(pipes.textMatrix(r.row, 2), cell(w, resultstest::madeUpValue(0, 4, 1, r.dataSet),
                                                    resultstest::madeUpValue(0, 4, 2, r.dataSet)));
    }
    // The pipes' history is kept for printing and export but gets no tab; the junctions' has its tab.
    EXPECT_LT(form.TBS_OutputPipes.findKey("Pipe Transient Results"), 0);
    EXPECT_GE(form.TBS_OutputJunctions.findKey("Junction Transient Data"), 0);

    const platform::ui::Grid& jcts = form.GRD_JunctionTransient;
    ASSERT_EQ(jcts.rows(), 7);
    EXPECT_EQ(jcts.textMatrix(5, 0), "3 (" + form.CurrentTimeText(0, false) + ")");
    const double p3 = resultstest::madeUpValue(1, 3, 3, 1);
    EXPECT_EQ(jcts.textMatrix(6, 1), cell(p3, resultstest::madeUpValue(1, 3, 1, 1), p3));

    // The core builds both histories without the window, alike; the junctions' under its tab, among the others.
    const OutputPrintFormat format;
    // The text build is asked for step 3 as the form was. Its tab list must equal the window's
    // junction tabs, which also fixes where the history's tab stands.
    SolvedOutputText core(format, "");
    ASSERT_TRUE(BuildSolvedOutputText(DocumentRun().solvedParts(), core, settings, 3));
    EXPECT_EQ(core.PipeTransient.Cells, DIALOG::textTableOf(pipes).Cells);
    EXPECT_EQ(TableTextOf(*core.JunctionTables["Junction Transient Data"]).Cells, DIALOG::textTableOf(jcts).Cells);
    EXPECT_EQ(core.JunctionTabs, tabKeys(form.TBS_OutputJunctions));
}

TEST_F(ExtendedTimeOutput, DesignAlertsTakeTheExtremeOverTheSavedStepsWithItsTime) {
    writeResultsFile();
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    DesignLimitsScope scope;
    // Pipe 1's flow is lower at step 0 than at step 3; a limit between the two is breached both ways.
    const double early = resultstest::madeUpValue(0, 4, 1, 0), late = resultstest::madeUpValue(0, 4, 1, 1);
    // Halfway between the early and the late value, so the minimum is breached at step 0 and the
    // maximum at step 3. Alerts come in the order the limits were added, and the time stands in
    // brackets right after the pipe.
    const auto between = static_cast<float>((early + late) / 2.0);
    model.PipeList().Pipes[1].AddDesignLimit(4, 1, between, "lbm/sec");
    model.PipeList().Pipes[1].AddDesignLimit(4, 2, between, "lbm/sec");
    model.PipeList().Pipes[2].AddDesignLimit(4, 2, 1e6f, "lbm/sec");  // never reached
    // The window shows step 3; the minimum is still reported at its own time.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));
    const std::string limit = CommonNumbers::textOfSingle(between) + " lbm/sec at Pipe 1";
    const std::string warnings = joined(form.LST_GeneralWarnings);
    EXPECT_NE(warnings.find("Mass Flow Rate is below the minimum design alert of " + limit + "(" +
                            form.CurrentTimeText(0, false) + " seconds)\n" +
                            "Mass Flow Rate is above the maximum design alert of " + limit + "(" +
                            form.CurrentTimeText(3, false) + " seconds)\n"),
              std::string::npos)
        << warnings;
    EXPECT_EQ(warnings.find("at Pipe 2"), std::string::npos);
}

TEST_F(ExtendedTimeOutput, HeatTransferTableShowsTheLastSolutionWhateverStepIsShown) {
    writeResultsFile();
    showWallHeatOfPipe2();
    // Steps 0 and 3 divided by 3 give data sets 0 and 1, which the pipe table must follow; the
    // heat table keeps 600.0 in both passes, as its profiles come from the solved pipe and not
    // from the file.
    for (int32_t step : {0, 3}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, step));
        // The pipe table shows the saved step; the wall temperatures stay those of the run's end.
        EXPECT_EQ(form.GRD_PipeOutput.textMatrix(1, 2),
                  cell(resultstest::madeUpValue(0, 4, 1, step / 3), resultstest::madeUpValue(0, 4, 1, step / 3),
                       resultstest::madeUpValue(0, 4, 2, step / 3)));
        ASSERT_EQ(form.GRD_PipeHeatTransfer.rows(), 3);
        EXPECT_EQ(form.GRD_PipeHeatTransfer.textMatrix(2, 1), "600.0");
    }
}

TEST_F(ExtendedTimeOutput, AResultThatIsNotThereBreachesNoLimit) {
    // No results file: every saved value is "N/A", which must not read as a flow below any minimum.
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    DesignLimitsScope scope;
    // A minimum and a maximum at the same 1.0: a missing value read as some number would breach
    // one or the other, unless it were exactly 1, so the absence of alerts shows that none was
    // read.
    model.PipeList().Pipes[1].AddDesignLimit(4, 1, 1.0f, "lbm/sec");
    model.PipeList().Pipes[1].AddDesignLimit(4, 2, 1.0f, "lbm/sec");
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));
    EXPECT_EQ(joined(form.LST_GeneralWarnings).find("Pipe Design Alerts"), std::string::npos);
}

TEST_F(ExtendedTimeOutput, NoTimeHistoryWithoutItsColumnsOrInASteadyModel) {
    writeResultsFile();
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    struct Case {
        bool extendedTime;
        bool columns;
    };
    // Extended time without columns, then columns without extended time: either lack must keep the
    // histories out, so neither tab nor visible grid may be there.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.extendedTime);
        settings.ExtendedTime = c.extendedTime;
        settings.PipeTransientColumns.clear();
        settings.JunctionTransientColumns.clear();
        if (c.columns) {
            settings.PipeTransientColumns = {&pipeFlow_};
            settings.JunctionTransientColumns = {&jctPressure_};
        }
        ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 0));
        EXPECT_LT(form.TBS_OutputPipes.findKey("Pipe Transient Results"), 0);
        EXPECT_LT(form.TBS_OutputJunctions.findKey("Junction Transient Data"), 0);
        EXPECT_FALSE(form.GRD_JunctionTransient.visible());
        EXPECT_FALSE(form.GRD_TransientPipeOutput.visible());
    }
}

TEST_F(ExtendedTimeOutput, PipeStatusOfASavedStepIsTheArchivedOne) {
    // Both pipes were closed by another object (status 3) when their steps were saved; the model's are normal.
    run_.archive[0][143] = 1;
    // Marks parameter 143 of the pipe section, so the file stores status 3 for it. The column asks
    // for parameter 115, whose words for a saved step are made from that stored number.
    run_.markerFor = {0, 143};
    run_.marker = 3;
    writeResultsFile();
    COutputParam status;
    status.ID = 115;
    status.TextOnlyOutput = -1;
    status.UnitType = -1;
    status.HeaderText("Status");
    status.Units = "None";
    settings.PipeColumns = {&status};
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));
    EXPECT_EQ(form.GRD_PipeOutput.textMatrix(1, 1), "Closed By Another Object");
    // The same column in a steady build takes the model's own pipes, so the words change to Normal
    // though the results file is still there.
    settings.ExtendedTime = false;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_EQ(form.GRD_PipeOutput.textMatrix(1, 1), "Normal");
}

TEST_F(ExtendedTimeOutput, WithoutAResultsFileTheNumbersAreNotApplicable) {
    form.CurrentStep = 3;
    // With no step argument the request is -1, so the window's step 3 is used; it has no file to
    // come from, and the numbers read N/A in rows that still stand.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    ASSERT_EQ(pipes.rows(), 3);
    EXPECT_EQ(pipes.textMatrix(1, 0), "1");
    EXPECT_EQ(pipes.textMatrix(1, 2), "N/A");
    EXPECT_EQ(pipes.textMatrix(2, 2), "N/A");
    // Words still come from the model's own objects.
    EXPECT_EQ(pipes.textMatrix(1, 1), "1, 2");
}

TEST_F(ExtendedTimeOutput, ASteadyModelIgnoresTheResultsFileAndShowsTheSolution) {
    writeResultsFile();
    settings.ExtendedTime = false;
    form.CurrentStep = 3;
    // Both the window's step and the request say 3, and neither counts in a steady build: the cell
    // shows the solved flow, not one of the made-up values in the file.
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));
    EXPECT_EQ(form.GRD_PipeOutput.textMatrix(1, 2), flowText(net().Pipe(1).OutputFlowPipe));
}

namespace {

// The one-leg model's base scenario and scenario B side by side, each with a steady results file whose values
// tell the scenario apart (data set 0 for the base scenario, 1 for B); scenario C of the order never ran.
class MultiScenarioOutput : public SolvedOutput {
protected:
    void SetUp() override {
        SolvedOutput::SetUp();
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder_ / "side by side.sfm").string();
        // Saved after the base class has put in a new model's record, so TearDown gives back that
        // one and the base destructor then the earlier one.
        savedOutputControl_ = model.Files().OutputControl;
        buildOneLeg();
        ASSERT_EQ(solveModel(), 0) << solveData().FailureMessage;
        base_ = model.Files().ScenarioManager->CurrentNumber();
        b_ = addScenario("B");
        c_ = addScenario("C");
        run_.run.PipeNumbers = {1, 2};
        run_.run.PipeDiscreteOrDependent = {false, false};
        run_.run.JunctionNumbers = {1, 2, 3};
        run_.run.JunctionTypes = {kTankJctType, 0, kTankJctType};
        run_.archive.clear();
        run_.archive[0] = {{4, 1}};
        run_.archive[1] = {{3, 1}};
        // Base scenario and B get a file each; C gets none, which is what makes it a scenario that
        // never ran. The multi-scenario switch is set after the writing.
        writeResults(base_, 0);
        writeResults(b_, 1);
        model.Files().OutputControl.MultiScenOutput = 1;
        // The row resolution learns from the catalogues which parameters are words.
        for (const COutputParam* p : {&pipeFlow_, &pipeJcts_}) *model.Files().PipeOutputParams.param(p->ID) = *p;
        for (const COutputParam* p : {&jctPressure_, &jctType_}) *model.Files().JctOutputParams.param(p->ID) = *p;
    }
    void TearDown() override {
        ResetMultiScenarioOutput(outputs_);
        model.Files().PipeOutputParams = savedPipeParams_;
        model.Files().JctOutputParams = savedJctParams_;
        model.Files().OutputControl = savedOutputControl_;
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath_;
        SolvedOutput::TearDown();
    }
    int16_t addScenario(const std::string& name) {
        // Scenarios hang below the base one, and the full path is what the index is looked up by;
        // the name alone serves as the label in the tables.
        model.Files().ScenarioManager->AddScenario(name, "Base Scenario/" + name, "Base Scenario", "", false, false);
        return model.Files().ScenarioManager->GetScenarioIndex("Base Scenario/" + name);
    }
    // savedSteps data sets, the k-th (from 0) being data set dataSet + k.
    void writeResults(int16_t scenario, int dataSet, resultstest::FakeRun* run = nullptr, int savedSteps = 1) {
        if (!run) run = &run_;
        // The results file is made for whichever scenario is current, so the target is made
        // current for the time of the writing and the earlier one put back at the end.
        const std::string current = model.Files().ScenarioManager->CurrentPathName();
        model.Files().ScenarioManager->CurrentPathName(model.Files().ScenarioManager->Scenario(scenario)->FullPath);
        Link<TransientOutputSource>::Scoped link(run);
        run->dataSet = dataSet;
        CTransientOutput file;
        ASSERT_EQ(file.CreateAndOpenFile(run->solved()), 0);
        for (int k = 0; k < savedSteps; ++k) {
            run->dataSet = dataSet + k;
            ASSERT_EQ(file.WriteCurrentOutput(run->solved()), 0);
        }
        file.CloseFile(false);
        model.Files().ScenarioManager->CurrentPathName(current);
    }
    // The order of the Output Control window: scenarios and their colours.
    void order(std::initializer_list<std::pair<int16_t, int32_t>> scenarios, int32_t place) {
        // The first call, with true, empties the list; the following ones append in the given
        // order. The place is where the current scenario goes: 0 puts it first, 1 leaves it in the
        // order, 2 does both.
        model.Files().ScenarioManager->AddOutputScenario(0, 0, true);
        for (const auto& [scenario, color] : scenarios) model.Files().ScenarioManager->AddOutputScenario(scenario, color, false);
        model.Files().ScenarioManager->MSOutputDispCurrent = place;
    }

    testsupport::TempFolder folder_{"stravo-multi-scenario-output"};
    std::string savedModelPath_;
    OutputControlRecord savedOutputControl_;
    OutputParamCatalogue savedPipeParams_ = model.Files().PipeOutputParams, savedJctParams_ = model.Files().JctOutputParams;
    resultstest::FakeRun run_{false};
    int16_t base_ = 0, b_ = 0, c_ = 0;
    static constexpr int32_t kGreen = 0x00FF00, kBlue = 0xFF0000, kGrey = 0xC0C0C0;
};

TEST_F(MultiScenarioOutput, EachPipeAndJunctionGetsOneRowPerShownScenarioFromItsResultsFile) {
    // C stands between the two that ran, to show that a scenario left out leaves no gap in rows,
    // numbering or colours.
    order({{b_, kGreen}, {c_, kGrey}, {base_, kBlue}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));

    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    ASSERT_EQ(pipes.rows(), 5);  // pipes 1 and 2 in B and the base scenario, in the order's order
    const double all[] = {resultstest::madeUpValue(0, 4, 1, 1), resultstest::madeUpValue(0, 4, 1, 0),
                          resultstest::madeUpValue(0, 4, 2, 1), resultstest::madeUpValue(0, 4, 2, 0)};
    // The decimals come from the four values of both scenarios together, so rows that stand side
    // by side are written alike.
    const double largest = *std::max_element(std::begin(all), std::end(all));
    const double smallest = *std::min_element(std::begin(all), std::end(all));
    struct Row {
        const char* label;
        int32_t pipe;
        int32_t color;
        const char* junctions;
        bool opensGroup;
    };
    const Row rows[] = {{"   1 - B", 1, kGreen, "N/A", true},
                        {"   1 - Base Scenario", 1, kBlue, "1, 2", false},
                        {"   2 - B", 2, kGreen, "N/A", true},
                        {"   2 - Base Scenario", 2, kBlue, "2, 3", false}};
    for (int r = 1; r <= 4; ++r) {
        const Row& row = rows[r - 1];
        SCOPED_TRACE(row.label);
        EXPECT_EQ(pipes.textMatrix(r, 0), row.label);
        EXPECT_EQ(pipes.rowData(r), row.pipe);
        EXPECT_EQ(pipes.cellBackColor(r, 1), row.color);
        EXPECT_EQ(pipes.textMatrix(r, 1), row.junctions);  // another scenario's words are not the model's
        EXPECT_EQ(pipes.textMatrix(r, 2), CommonNumbers::FormatNumberSignificant(all[r - 1], largest, smallest, 4));
        // The first row of a pipe is the subtotal at outline level 0 and the other hangs below it
        // at level 1, so each pipe's scenarios form one group.
        EXPECT_EQ(pipes.isSubtotal(r), row.opensGroup);
        EXPECT_EQ(pipes.rowOutlineLevel(r), row.opensGroup ? 0 : 1);
    }

    platform::ui::Grid* jcts = form.GRD_JunctionOutput(0);
    ASSERT_NE(jcts, nullptr);
    ASSERT_EQ(jcts->rows(), 7);
    EXPECT_EQ(jcts->textMatrix(5, 0), "   3 - B");
    EXPECT_EQ(jcts->cellBackColor(5, 2), kGreen);
    EXPECT_TRUE(jcts->isSubtotal(5));
    EXPECT_FALSE(jcts->isSubtotal(6));
    // The range runs from junction 1 of the base scenario to junction 3 of B, as the made-up
    // values grow with both the object and the data set.
    const double p1b = resultstest::madeUpValue(1, 3, 1, 1);
    EXPECT_EQ(jcts->textMatrix(1, 2), CommonNumbers::FormatNumberSignificant(p1b, resultstest::madeUpValue(1, 3, 3, 1),
                                                                             resultstest::madeUpValue(1, 3, 1, 0), 4));

    // The scenario that never ran is named in the General list and keeps its code.
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioError(2), 1);
    // Places count from 1 in the order set above: C is second and has code 1, B is first and has
    // 0.
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioError(1), 0);
    const std::string general = joined(form.LST_GeneralOutput);
    EXPECT_NE(general.find("  #1 -- Base Scenario/B\n  #2 -- Base Scenario\n"), std::string::npos) << general;
    EXPECT_NE(general.find("   Base Scenario/C -- The output file could not be opened\n"), std::string::npos);
}

TEST_F(MultiScenarioOutput, TankSummaryHasOneRowPerTankAndShownScenarioFromItsResultsFile) {
    run_.archive[5] = {{3, 1}};
    // SetUp has written both files without the tank section, so they are written again now that
    // the archive holds it.
    writeResults(base_, 0);
    writeResults(b_, 1);
    order({{b_, kGreen}, {base_, kBlue}}, 1);
    COutputParam pressure;
    pressure.ID = 3;
    pressure.UnitType = -1;
    pressure.HeaderText("Pressure");
    pressure.Units = "psia";
    settings.TankSummaryColumns = {&pressure};
    model.Files().OutputControl.GeneralSection[ShowDetailedTank] = -1;
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));

    const platform::ui::Grid& tanks = *form.GRD_Summary(7);
    ASSERT_EQ(tanks.rows(), 5);
    const double all[] = {resultstest::madeUpValue(5, 3, 1, 1), resultstest::madeUpValue(5, 3, 1, 0),
                          resultstest::madeUpValue(5, 3, 3, 1), resultstest::madeUpValue(5, 3, 3, 0)};
    const double largest = *std::max_element(std::begin(all), std::end(all));
    const double smallest = *std::min_element(std::begin(all), std::end(all));
    const struct {
        const char* label;
        int32_t color;
        bool opensGroup;
    } rows[] = {{"   1 - B", kGreen, true}, {"   1 - Base Scenario", kBlue, false}, {"   3 - B", kGreen, true},
                {"   3 - Base Scenario", kBlue, false}};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(rows[r - 1].label);
        EXPECT_EQ(tanks.textMatrix(r, 0), rows[r - 1].label);
        EXPECT_EQ(tanks.cellBackColor(r, 1), rows[r - 1].color);
        EXPECT_EQ(tanks.textMatrix(r, 1), CommonNumbers::FormatNumberSignificant(all[r - 1], largest, smallest, 4));
        EXPECT_EQ(tanks.rowOutlineLevel(r), rows[r - 1].opensGroup ? 0 : 1);
    }
}

TEST_F(MultiScenarioOutput, AnotherScenarioRowShowsItsArchivedPipeStatus) {
    // Every pipe of B was closed by another object (status 3) in its run.
    run_.archive[0][143] = 1;
    // Set before the file is written again, and for B alone; the base scenario's file keeps what
    // SetUp stored. The base row takes its words from the model in use, hence Normal beside B's
    // archived status.
    run_.markerFor = {0, 143};
    run_.marker = 3;
    writeResults(b_, 1);
    COutputParam status;
    status.ID = 115;
    status.TextOnlyOutput = -1;
    status.UnitType = -1;
    status.HeaderText("Status");
    status.Units = "None";
    settings.PipeColumns = {&status};
    order({{base_, kBlue}, {b_, kGreen}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    ASSERT_EQ(pipes.rows(), 5);
    EXPECT_EQ(pipes.textMatrix(1, 1), "Normal");
    EXPECT_EQ(pipes.textMatrix(2, 1), "Closed By Another Object");
}

TEST_F(MultiScenarioOutput, TheCurrentScenarioFirstAndInOrderIsShownTwiceFromOneFile) {
    struct Case {
        int32_t place;
        std::vector<std::string> labels;  // pipe 1's rows
    };
    const Case cases[] = {
        {0, {"   1 - Base Scenario", "   1 - B"}},
        {1, {"   1 - B", "   1 - Base Scenario"}},
        {2, {"   1 - Base Scenario", "   1 - B", "   1 - Base Scenario"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Place 2 gives the base scenario two rows round B: first as the current one, then at its
        // own place in the order.
        order({{b_, kGreen}, {base_, kBlue}}, c.place);
        ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
        std::vector<std::string> labels;
        // The row data is the pipe's position, so the loop gathers the rows of pipe 1 and stops at
        // pipe 2 or at the end.
        for (int r = 1; r < form.GRD_PipeOutput.rows() && form.GRD_PipeOutput.rowData(r) == 1; ++r)
            labels.push_back(form.GRD_PipeOutput.textMatrix(r, 0));
        EXPECT_EQ(labels, c.labels);
        // Both rows of the base scenario read its one file.
        const std::string base = CommonNumbers::FormatNumberSignificant(
            resultstest::madeUpValue(0, 4, 1, 0), resultstest::madeUpValue(0, 4, 2, 1),
            resultstest::madeUpValue(0, 4, 1, 0), 4);
        for (int r = 1; r <= static_cast<int>(c.labels.size()); ++r) {
            if (c.labels[static_cast<size_t>(r - 1)] == "   1 - Base Scenario") {
                EXPECT_EQ(form.GRD_PipeOutput.textMatrix(r, 2), base);
            }
        }
    }
}

TEST_F(MultiScenarioOutput, OptimizationTableReadsEachScenarioSizedPipeFromItsFile) {
    struct Restore {
        const Model model = OpenModel();
        std::vector<CPipe> pipes = model.PipeList().Pipes;
        OptimizationControlRecord control = model.Files().OptimizationControl;
        ~Restore() {
            model.PipeList().Pipes = pipes;
            model.Files().OptimizationControl = control;
        }
    } restore;
    // Pipe 2 is sized in both scenarios; their files hold its cost (id 6).
    run_.run.PipeDiscreteOrDependent = {false, true};
    // Key 8 holds the sized pipes. The run's flags name pipe 2 alone as sized, so the table has
    // one pipe in two scenarios and a heading.
    run_.archive[8] = {{6, 1}};
    writeResults(base_, 0);
    writeResults(b_, 1);
    model.PipeList().Pipes.assign(3, CPipe{});
    model.PipeList().Pipes[2].OptimizeFlag = 5;
    model.PipeList().Pipes[2].SolverCost = 2500;
    model.Files().OptimizationControl.Level = 5;
    COutputParam cost;
    cost.ID = 6;
    cost.UnitType = 20;
    cost.Units = "U.S. Dollars";
    settings.PipeOptimizationColumns = {&cost};
    order({{base_, kBlue}, {b_, kGreen}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));

    const platform::ui::Grid& grid = form.GRD_PipeOptOutput;
    ASSERT_EQ(grid.rows(), 3);
    const double base = resultstest::madeUpValue(8, 6, 2, 0), b = resultstest::madeUpValue(8, 6, 2, 1);
    EXPECT_EQ(grid.textMatrix(1, 0), "   2 - Base Scenario");
    EXPECT_EQ(grid.textMatrix(2, 0), "   2 - B");
    // Not the model's 2,500: each scenario's own sized cost.
    EXPECT_EQ(grid.textMatrix(1, 1), CommonNumbers::FormatNumberSignificant(base, b, base, 4));
    EXPECT_EQ(grid.textMatrix(2, 1), CommonNumbers::FormatNumberSignificant(b, b, base, 4));
    EXPECT_EQ(grid.cellBackColor(2, 1), kGreen);
}

TEST_F(MultiScenarioOutput, AnExtendedTimeScenarioRunWithAnotherTimeStepIsLeftOut) {
    struct Restore {
        const Model model = OpenModel();
        TransientControlRecord control = model.Files().TransientControl;
        ~Restore() { model.Files().TransientControl = control; }
    } restore;
    resultstest::FakeRun extended(true);  // 3 steps of 2 s from 0 s, steps 0 and 3 saved
    // Starts from the fixture's objects and adds the times. The base file is written with steps of
    // 2 s, then the length is changed to 1 s for B's, while the model itself is set to 2 s below;
    // B therefore gets code 5 and no row.
    extended.run = run_.run;
    extended.run.ExtendedTime = true;
    extended.run.TotalSteps = 3;
    extended.run.Frequency = 3;
    extended.run.TimeStepSeconds = 2.0f;
    extended.run.StartTimeSeconds = 0.0f;
    extended.archive = run_.archive;
    writeResults(base_, 0, &extended, 2);
    extended.run.TimeStepSeconds = 1.0f;
    writeResults(b_, 1, &extended, 2);
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    model.Files().TransientControl.TimeStepSeconds = 2.0f;
    model.Files().TransientControl.StartTimeSeconds = 0.0f;
    settings.ExtendedTime = true;
    order({{base_, kBlue}, {b_, kGreen}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 0));

    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioError(1), 0);
    EXPECT_EQ(model.Files().ScenarioManager->MSOutputScenarioError(2), 5);
    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    ASSERT_EQ(pipes.rows(), 3);
    EXPECT_EQ(pipes.textMatrix(1, 0), "   1 - Base Scenario");
    EXPECT_EQ(pipes.textMatrix(2, 0), "   2 - Base Scenario");
    const double w1 = resultstest::madeUpValue(0, 4, 1, 0), w2 = resultstest::madeUpValue(0, 4, 2, 0);
    EXPECT_EQ(pipes.textMatrix(2, 2), CommonNumbers::FormatNumberSignificant(w2, w2, w1, 4));
    EXPECT_NE(joined(form.LST_GeneralOutput)
                  .find("   Base Scenario/B -- The calculation time step length does not match current scenario\n"),
              std::string::npos);
}

TEST_F(MultiScenarioOutput, TwoExtendedTimeScenariosMatchTheirGoldenText) {
    struct Restore {
        const Model model = OpenModel();
        TransientControlRecord control = model.Files().TransientControl;
        ~Restore() { model.Files().TransientControl = control; }
    } restore;
    resultstest::FakeRun extended(true);  // 3 steps of 2 s from 0 s, steps 0 and 3 saved
    extended.run = run_.run;
    extended.run.ExtendedTime = true;
    extended.run.TotalSteps = 3;
    extended.run.Frequency = 3;
    extended.run.TimeStepSeconds = 2.0f;
    extended.run.StartTimeSeconds = 0.0f;
    extended.run.StopTimeSeconds = 6.0f;
    extended.archive = run_.archive;
    writeResults(base_, 0, &extended, 2);
    // Data sets 0 and 1 go to the base scenario and 2 and 3 to B, so no two steps in the golden
    // text share their data set.
    writeResults(b_, 2, &extended, 2);
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.Frequency = 3;
    model.Files().TransientControl.TimeStepSeconds = 2.0f;
    model.Files().TransientControl.StartTimeSeconds = 0.0f;
    model.Files().TransientControl.StopTimeSeconds = 6.0f;
    settings.ExtendedTime = true;
    settings.PipeTransientColumns = {&pipeFlow_};
    settings.JunctionTransientColumns = {&jctPressure_};
    order({{base_, kBlue}, {b_, kGreen}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings, 3));
    const std::string actual = "--- General\n" + joined(form.LST_GeneralOutput) + "--- Warnings\n" +
                               joined(form.LST_GeneralWarnings) + "--- Pipes\n" + gridText(form.GRD_PipeOutput) +
                               "--- Junctions\n" + gridText(*form.GRD_JunctionOutput(0)) + "--- Pipe history\n" +
                               gridText(form.GRD_TransientPipeOutput) + "--- Junction history\n" +
                               gridText(form.GRD_JunctionTransient);
    const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/results/two_scenarios_extended_tables.txt";
    EXPECT_EQ(actual, testsupport::readWholeFile(golden));
}

TEST_F(MultiScenarioOutput, ADesignAlertMarksTheCurrentScenarioRow) {
    DesignLimitsScope scope;
    model.PipeList().Pipes[1].AddDesignLimit(4, 1, 1e6f, "lbm/sec");  // the model's solution of pipe 1 is far below
    order({{b_, kGreen}, {base_, kBlue}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    const platform::ui::Grid& pipes = form.GRD_PipeOutput;
    // Row 2 is pipe 1 in the base scenario, the one in use. The alert's yellow takes the place of
    // its blue, while B's row keeps its green although it shows the same pipe.
    ASSERT_EQ(pipes.textMatrix(2, 0), "   1 - Base Scenario");
    EXPECT_EQ(pipes.cellBackColor(2, 2), 0x00FFFF);
    EXPECT_EQ(pipes.cellBackColor(1, 2), kGreen);
}

TEST_F(MultiScenarioOutput, NoScenarioShownLeavesTheTablesEmptyAndCautions) {
    // The one scenario in the order never ran, so no row is left. The build still returns true,
    // and the caution must open the warnings list, as the search is held to position 0.
    order({{c_, kGrey}}, 1);
    ASSERT_TRUE(GenerateSolvedOutput(form, DocumentRun().solvedParts(), settings));
    EXPECT_LE(form.GRD_PipeOutput.rows(), 1);
    const std::string warnings = joined(form.LST_GeneralWarnings);
    EXPECT_EQ(warnings.rfind("***CAUTION*** Note: No scenarios have been set in the Multi-Scenario Output display.", 0), 0u)
        << warnings;
}

}  // namespace
