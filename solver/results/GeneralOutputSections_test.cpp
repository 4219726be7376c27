#include "solver/results/GeneralOutputSections.h"

#include "files/SettingsRecords.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "solver/results/GeneralOutputChecks.h"
#include "solver/results/GeneralOutputHeader.h"
#include "solver/results/GeneralOutputTexts.h"
#include "solver/results/SonicChokingWarnings.h"
#include "solver/results/ValveStateWarnings.h"
#include "testsupport/TempFolder.h"
#include "units/Units.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using SOLVMOD::GeneralOutputLists;

TEST(GeneralOutputSections, NoWarningsOrTheHelpLineByLevel) {
    GeneralOutputLists quiet;
    SOLVMOD::StartGeneralOutput(quiet);
    EXPECT_FALSE(SOLVMOD::FinishWarnings(quiet));
    EXPECT_EQ(quiet.GeneralWarnings, std::vector<std::string>{"No Warnings"});
    EXPECT_EQ(quiet.GeneralTabs, (std::vector<SOLVMOD::GeneralOutputTab>{{"General", "General"},
                                                                         {"Warnings", "Warnings"}}));

    GeneralOutputLists caution;
    SOLVMOD::WriteBalanceDisabledCautions(false, true, caution);
    EXPECT_EQ(caution.Level, 2);
    EXPECT_FALSE(SOLVMOD::FinishWarnings(caution));  // level 2 keeps the normal colour
    EXPECT_EQ(caution.GeneralWarnings,
              (std::vector<std::string>{
                  "***CAUTION*** Global mass balance disabled by user in Solution Control window", " ",
                  "For an explanation of Warnings, click an item in this list and press F1 or search for 'Warnings' "
                  "in the Help system."}));
}

TEST(GeneralOutputSections, MultiScenarioListingNamesShownAndMissingScenarios) {
    GeneralOutputLists lists;
    std::vector<std::string> shown;
    for (int i = 1; i <= 10; ++i) shown.push_back("Base/S" + std::to_string(i));
    SOLVMOD::WriteMultiScenarioOrderListing(shown, {{"Base/Old", 1}, {"Base/Fine", 0}, {"Base/Fast", 5}}, lists);
    const auto& g = lists.GeneralOutput;
    ASSERT_EQ(g.size(), 16u);
    EXPECT_EQ(g[1], "===== Multiple Scenario Output Order =====");
    EXPECT_EQ(g[2], "  # 1 -- Base/S1");
    EXPECT_EQ(g[11], "  #10 -- Base/S10");
    EXPECT_EQ(g[13], "===== The Following Scenarios Could Not Be Shown In The Output =====");
    EXPECT_EQ(g[14], "   Base/Old -- The output file could not be opened");
    EXPECT_EQ(g[15], "   Base/Fast -- The calculation time step length does not match current scenario");
    EXPECT_EQ(lists.Level, 0);
}

TEST(GeneralOutputSections, EmptyMultiScenarioListIsACautionAtTheTopOfTheWarnings) {
    GeneralOutputLists lists;
    lists.GeneralWarnings = {"***ERROR*** from the header"};
    SOLVMOD::WriteMultiScenarioOrderListing({}, {}, lists);
    const std::string note = "Note: No scenarios have been set in the Multi-Scenario Output display.";
    EXPECT_EQ(lists.GeneralOutput, (std::vector<std::string>{" ", note}));
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{"***CAUTION*** " + note, "", "***ERROR*** from the header"}));
    EXPECT_EQ(lists.Level, 3);
    EXPECT_TRUE(SOLVMOD::FinishWarnings(lists));
}

// The General area of a small steady air model with a failed PRV and one choked leg, built in the order
// the output generator uses, against the committed text.
std::vector<std::string> smallSteadyModelGeneralArea() {
    GeneralOutputLists lists;
    SOLVMOD::StartGeneralOutput(lists);

    SOLVMOD::GeneralOutputHeaderInputs header;
    header.AnalysisTitle = "Compressed air header";
    header.RunDateText = "12/13/2026 6:05:00 PM";
    header.VersionText = "Stravo 1.0";
    header.ModelFilePath = "/models/air.sty";
    header.ResultsFilePath = "/models/air_1.out";
    header.RunExecutionTime = 0.75f;
    header.PressureIterations = 18;
    header.FlowIterations = 19;
    header.EnthalpyIterations = 4;
    header.NumPipes = 3;
    header.NumJcts = 4;
    SOLVMOD::WriteGeneralOutputHeader(header, lists);

    SolutionControlRecord control;
    control.Method = 2;
    control.MachSize = 0.1f;
    control.PresTolType = 1;
    control.PresRelTol = 0.0001f;
    control.FlowTolType = 1;
    control.FlowRelTol = 0.0001f;
    control.EnthTolType = 1;
    control.EnthRelTol = 0.0001f;
    control.FlowBalance = true;
    control.EnergyBalance = false;
    OUTPUT::BuildSolutionMethodText(lists.GeneralOutput, control, 0.0f, 0.0f);

    SystemPropertiesRecord properties;
    auto air = std::make_shared<CFluid>();
    air->Fluidname = "AIR";
    air->FluidNameAlias = "Air";
    air->MaxTemp = 2000;
    air->MinTemp = 0;
    air->TemperatureUnits = "deg. F";
    air->MolecularWeight = 28.97f;
    properties.Fluids = {nullptr, air};
    properties.FluidDatabaseSource = 1;
    OUTPUT::BuildFluidPropertiesText(lists.GeneralOutput, properties, {});
    OUTPUT::BuildSolutionOptionsText(lists.GeneralOutput, properties, 4);

    SOLVMOD::SonicChokingInputs choking;
    SOLVMOD::SonicChokingJunction assigned;
    assigned.Number = 4;
    assigned.Name = "Tool";
    assigned.JctType = 3;
    choking.Junctions = {assigned};
    SOLVMOD::SonicChokingPipe pipe;
    pipe.Number = 3;
    pipe.Flow = 1.0;
    pipe.ChokeStatus = 2;
    pipe.OutletJct = 1;
    choking.Pipes = {pipe};
    choking.Legs = {{4, {1}, 1}};
    choking.JctIndexByNumber = {1};
    SOLVMOD::ListSonicChokingWarnings(choking, lists);

    SOLVMOD::ValveWarningInputs valves;
    SOLVMOD::ValveWarningJunction prv;
    prv.Number = 2;
    prv.JctType = 9;
    prv.Label = "2";
    prv.ValveFailed = true;
    valves.JunctionsByNumber = {prv};
    SOLVMOD::ListValveStateWarnings(valves, lists);
    SOLVMOD::WriteBalanceDisabledCautions(control.FlowBalance, control.EnergyBalance, lists);
    SOLVMOD::FinishWarnings(lists);

    std::vector<std::string> area = {"[General]"};
    area.insert(area.end(), lists.GeneralOutput.begin(), lists.GeneralOutput.end());
    area.push_back("[Warnings]");
    area.insert(area.end(), lists.GeneralWarnings.begin(), lists.GeneralWarnings.end());
    area.push_back("[Sonic Choking]");
    area.insert(area.end(), lists.SonicChoking.begin(), lists.SonicChoking.end());
    area.push_back("[Level] " + std::to_string(lists.Level));
    return area;
}

TEST(GeneralOutputSections, SmallSteadyModelMatchesItsGoldenText) {
    std::string text;
    for (const std::string& line : smallSteadyModelGeneralArea()) text += line + "\n";
    const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/results/general_steady.txt";
    if (std::getenv("STRAVO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    EXPECT_EQ(text, testsupport::readWholeFile(golden));
}

}  // namespace

namespace {

// The General area of a two-scenario extended-time model shown side by side: the second scenario's
// results file was written with another time step, and a PSV added pressure after 2 minutes.
std::vector<std::string> twoScenarioTransientGeneralArea() {
    GeneralOutputLists lists;
    SOLVMOD::StartGeneralOutput(lists);
    SOLVMOD::GeneralOutputHeaderInputs header;
    header.AnalysisTitle = "Blowdown";
    header.RunDateText = "12/13/2026 6:10:00 PM";
    header.VersionText = "Stravo 1.0";
    header.ModelFilePath = "/models/blowdown.sty";
    header.NumScenarios = 3;
    header.ScenarioFullPath = "Base Scenario/Winter";
    header.ResultsFilePath = "/models/blowdown_2.out";
    header.RunExecutionTime = 125.0f;
    header.IterationHistoryOn = true;
    header.PressureIterations = 1200;
    header.FlowIterations = 1180;
    header.EnthalpyIterations = 300;
    header.NumPipes = 6;
    header.NumJcts = 7;
    header.MatrixMethod = 1;
    SOLVMOD::WriteGeneralOutputHeader(header, lists);

    SOLVMOD::ValveWarningInputs valves;
    valves.Steady = false;
    valves.RunStateMessages = {"Relief valve at junction 6 opened, pressure 150 psig"};
    SOLVMOD::ValveWarningJunction psv;
    psv.Number = 3;
    psv.JctType = 9;
    psv.ValveType = 1;
    psv.Label = "3";
    psv.FullLabel = "3 (Backpressure)";
    psv.JLabel = "J3 (Backpressure)";
    psv.ValveAddedPressure = true;
    psv.SolverFailureState = 4;
    psv.FailureTimeText = "2 minutes";
    valves.JunctionsByNumber = {psv};
    SOLVMOD::ListValveStateWarnings(valves, lists);
    SOLVMOD::WriteMultiScenarioOrderListing({"Base Scenario/Winter", "Base Scenario"},
                                            {{"Base Scenario/Summer", 5}}, lists);
    SOLVMOD::FinishWarnings(lists);

    std::vector<std::string> area = {"[General]"};
    area.insert(area.end(), lists.GeneralOutput.begin(), lists.GeneralOutput.end());
    area.push_back("[Warnings]");
    area.insert(area.end(), lists.GeneralWarnings.begin(), lists.GeneralWarnings.end());
    area.push_back("[Level] " + std::to_string(lists.Level));
    return area;
}

TEST(GeneralOutputSections, TwoScenarioTransientModelMatchesItsGoldenText) {
    std::string text;
    for (const std::string& line : twoScenarioTransientGeneralArea()) text += line + "\n";
    const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/results/general_two_scenarios.txt";
    if (std::getenv("STRAVO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    EXPECT_EQ(text, testsupport::readWholeFile(golden));
}

}  // namespace
