/*
 * Checks what the StartUp connection functions put into the program's links. Most tests save the
 * links, run a connection function such as ConnectLayers, then look at each link: by dynamic_cast
 * for the implementation behind it, by address where one particular object has to serve, or by
 * calling through it. The other tests go on from there and drive a whole path, such as a curve set
 * shared by two compressors, a scenario load or a visual report rebuild. The links and the open
 * model are shared by the whole process, so the tests keep aside the parts they change and put
 * them back, usually before the checks that could fail. Lists of junctions, pipes and differences
 * count from 1, so test data starts with a filler entry at index 0.
 */
#include "app/Startup.h"
#include "document/DocumentRun.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"

#include "app/AdvancedFeatureSwitches.h"
#include "design/goalseek/GoalSeekServices.h"
#include "files/FilesState.h"
#include "document/ModelPieces.h"
#include "files/Model.h"
#include "ui/output/OutputForm.h"

#include "files/OutputControl.h"
#include "platform/ui/Screen.h"
#include "files/OutputTimeSteps.h"
#include "platform/ui/TestScript.h"
#include "ui/common/Junction.h"
#include "ui/graphs/GraphWindowLinks.h"
#include "ui/output/SortOutputForm.h"
#include "files/databases/CustomComponents.h"
#include "files/databases/DatabaseLibraries.h"
#include "fluids/chemlib/ChemLibDataFolder.h"
#include "fluids/dialogs/FluidLibraryFiles.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "model/pipes/PipeModelDataTable.h"

#include "app/DatabaseLibraryLinks.h"
#include "files/settings/ScenarioPreferences.h"
#include "app/ModelRunShell.h"
#include "app/RunWindowSurroundings.h"
#include "app/VisualReportWindow.h"
#include "model/pipes/CPipe.h"
#include "ui/shell/PRIMARY.h"
#include "app/SuperfileDatabaseList.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLinks.h"

#include "fluids/RawDataUnits.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "foundation/CRawDataSet.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "files/CScenarioManager.h"
#include "files/ModelRecordLayouts.h"
#include "ui/filedialogs/ScenarioBatchLink.h"
#include "ui/filedialogs/Superfile.h"
#include "files/WorkingModelObjects.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "model/compressors/CJctCompressor.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/junctions/JctRawDataView.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/JctType.h"
#include "solver/connect/CompressorPerformanceConnection.h"
#include "solver/connect/CompressorSolutionConnection.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/connect/JunctionSolverConnections.h"
#include "solver/connect/ResultSources.h"
#include "solver/connect/RunResultsConnection.h"
#include "solver/connect/RunWindowFlags.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/connect/StepJunctionsConnection.h"
#include "solver/run/IterationWindow.h"
#include "design/cost/ConnectedCostDatabases.h"
#include "design/cost/CostOutputParams.h"
#include "app/PreferenceWindowSurroundings.h"
#include "ui/databases/DatabaseVerificationForm.h"
#include "ui/shell/DatabaseWindowShell.h"
#include "ui/shell/ShellLinks.h"
#include "files/PreferenceValues.h"
#include "files/SettingsRecords.h"
#include "model/junctions/JunctionLinks.h"
#include "ui/output/CostReportTable.h"
#include "design/cost/CostOutputTexts.h"
#include "design/optimizer/ConstraintOutputTexts.h"
#include "design/optimizer/OptimizationGeneralLines.h"
#include "files/CostSettingsLink.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/output/JunctionOutputTables.h"
#include "ui/output/PipeOutputTables.h"
#include "ui/run/IterateForm.h"
#include "solver/setup/IterationProgress.h"
#include "ui/run/PressureNotDefinedForm.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SolverPhysics.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/views/RawDataChangeOptionsForm.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeFittingsLosses.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/pipes/PipeRefreshLinks.h"
#include "model/pipes/Preferences.h"
#include "units/ReferenceConditions.h"
#include "units/Units.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "ui/workspace/DupSpecialForm.h"
#include "ui/workspace/dialogs/FindForm.h"
#include "fluids/dialogs/NameForm.h"
#include "ui/common/Junction.h"
#include "workspace/CGroup.h"
#include "ui/shell/ModelReadiness.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Every junction type that has a class today.
constexpr JctTypeCode kTypesWithClasses[] = {
    JctTypeCode::Branch,       JctTypeCode::Tank,         JctTypeCode::AssignedFlow, JctTypeCode::AssignedPressure,
    JctTypeCode::AreaChange,   JctTypeCode::Bend,         JctTypeCode::TeeWye,       JctTypeCode::Valve,
    JctTypeCode::DeadEnd,      JctTypeCode::ControlValve, JctTypeCode::CheckValve,   JctTypeCode::ReliefValve,
    JctTypeCode::CompressorFan, JctTypeCode::Separator,   JctTypeCode::ThreeWayValve, JctTypeCode::Orifice,
    JctTypeCode::Venturi,      JctTypeCode::Screen,       JctTypeCode::GeneralComponent, JctTypeCode::HeatExchanger,
    JctTypeCode::SprayDischarge,
};

// Restores every link the start-up sets, so that the test leaves the process as it found it.
struct LinksRestored {
    // Each guard is built from the value its link holds at that moment. A LinksRestored therefore
    // has to be declared before the StartUp call of a test; declared after it, it would save the
    // connected implementations as the state to return to.
    Link<COMMON::MousePointer>::Scoped pointer{Link<COMMON::MousePointer>::get()};
    Link<RawDataUnitConverter>::Scoped units{Link<RawDataUnitConverter>::get()};
    Link<ReferenceConditions>::Scoped conditions{Link<ReferenceConditions>::get()};
    Link<ChemLib::SystemSettings>::Scoped chemLib{Link<ChemLib::SystemSettings>::get()};
    Link<FLUID::ChemLibDataFolder>::Scoped chemLibFolder{Link<FLUID::ChemLibDataFolder>::get()};
    Link<PipeModelDataDigits>::Scoped modelDataDigits{Link<PipeModelDataDigits>::get()};
    Link<ParameterUnitPreferences>::Scoped preferences{Link<ParameterUnitPreferences>::get()};
    Link<PipeFittingsRefresh>::Scoped fittings{Link<PipeFittingsRefresh>::get()};
    Link<PipeWallLayersRefresh>::Scoped wallLayers{Link<PipeWallLayersRefresh>::get()};
    Link<PipeDefinednessCheck>::Scoped definedness{Link<PipeDefinednessCheck>::get()};
    Link<InsulationLibraryNames>::Scoped insulation{Link<InsulationLibraryNames>::get()};
    Link<PipeLabelSurface>::Scoped labelSurface{Link<PipeLabelSurface>::get()};
    Link<PipeEndJunctions>::Scoped ends{Link<PipeEndJunctions>::get()};
    Link<JctPipeAccess>::Scoped junctionPipes{Link<JctPipeAccess>::get()};
    Link<CommonStrings::ScenarioDataOrigins>::Scoped origins{Link<CommonStrings::ScenarioDataOrigins>::get()};
    Link<RawDataChangeQuestion>::Scoped rawDataQuestion{Link<RawDataChangeQuestion>::get()};
    Link<ScenarioModel>::Scoped scenarios{Link<ScenarioModel>::get()};
    Link<ScenarioWorkingObjects>::Scoped workingObjects{Link<ScenarioWorkingObjects>::get()};
    Link<ScenarioRecordModel>::Scoped recordModel{Link<ScenarioRecordModel>::get()};
    Link<DIALOG::SuperfileOpener>::Scoped superfileOpener{Link<DIALOG::SuperfileOpener>::get()};
    Link<BatchScenarios>::Scoped batchScenarios{Link<BatchScenarios>::get()};
    Link<OldPipeRecordConversion>::Scoped oldPipeRecords{Link<OldPipeRecordConversion>::get()};
    Link<SOLVMOD::FlowPhysics>::Scoped flowPhysics{Link<SOLVMOD::FlowPhysics>::get()};
    Link<SOLVMOD::JunctionPhysics>::Scoped junctionPhysics{Link<SOLVMOD::JunctionPhysics>::get()};
    Link<SOLVMOD::NetworkSolver>::Scoped networkSolver{Link<SOLVMOD::NetworkSolver>::get()};
    Link<SOLVMOD::RunPauseCancel>::Scoped pauseCancel{Link<SOLVMOD::RunPauseCancel>::get()};
    Link<SOLVMOD::IterationWindow>::Scoped iterationWindow{Link<SOLVMOD::IterationWindow>::get()};
    Link<SOLVMOD::RunReportWindow>::Scoped runReportWindow{Link<SOLVMOD::RunReportWindow>::get()};
    Link<SOLVMOD::IterationProgressWindow>::Scoped progressWindow{
        Link<SOLVMOD::IterationProgressWindow>::get()};
    Link<IterationWindowSurroundings>::Scoped runWindowSurroundings{Link<IterationWindowSurroundings>::get()};
    Link<SolutionControlSurroundings>::Scoped solutionControlSurroundings{Link<SolutionControlSurroundings>::get()};
    Link<SOLVMOD::ReferencePressureWindow>::Scoped referencePressureWindow{
        Link<SOLVMOD::ReferencePressureWindow>::get()};
    Link<SOLVMOD::RunShell>::Scoped runShell{Link<SOLVMOD::RunShell>::get()};
    Link<SOLVMOD::OptimizationOutputSource>::Scoped optimizationOutput{Link<SOLVMOD::OptimizationOutputSource>::get()};
    Link<StartUp::BatchRunSummaries>::Scoped batchSummaries{Link<StartUp::BatchRunSummaries>::get()};
    Link<WindowTextFiles>::Scoped windowTextFiles{Link<WindowTextFiles>::get()};
    Link<SOLVMOD::RunResultsFile>::Scoped resultsFile{Link<SOLVMOD::RunResultsFile>::get()};
    Link<SOLVMOD::TransientOutputSource>::Scoped resultsSource{Link<SOLVMOD::TransientOutputSource>::get()};
    Link<SOLVMOD::SpecialJunctionStates>::Scoped specialStates{Link<SOLVMOD::SpecialJunctionStates>::get()};
    Link<SOLVMOD::StepJunctions>::Scoped stepJunctions{Link<SOLVMOD::StepJunctions>::get()};
    Link<SOLVMOD::FlowBalanceSource>::Scoped flowBalance{Link<SOLVMOD::FlowBalanceSource>::get()};
    Link<SOLVMOD::JunctionLossValues>::Scoped junctionLosses{Link<SOLVMOD::JunctionLossValues>::get()};
    Link<SOLVMOD::ComponentResultData>::Scoped componentResults{Link<SOLVMOD::ComponentResultData>::get()};
    Link<JctSolverFlow>::Scoped jctSolverFlow{Link<JctSolverFlow>::get()};
    Link<ValveLossServices>::Scoped valveLosses{Link<ValveLossServices>::get()};
    Link<Units::RunReferenceDensities>::Scoped referenceDensities{Link<Units::RunReferenceDensities>::get()};
    Link<JctRunSettings>::Scoped runSettings{Link<JctRunSettings>::get()};
    Link<SpecialValveCurve>::Scoped specialValveCurve{Link<SpecialValveCurve>::get()};
    Link<SOLVMOD::CompressorPerformance>::Scoped compressorPerformance{Link<SOLVMOD::CompressorPerformance>::get()};
    Link<CompressorSolution>::Scoped compressorSolution{Link<CompressorSolution>::get()};
    Link<SystemPropertiesFormLinks::ModelJunctions>::Scoped fluidNames{
        Link<SystemPropertiesFormLinks::ModelJunctions>::get()};
    Link<SystemPropertiesFormLinks::UserFluidDatabase>::Scoped userFluids{
        Link<SystemPropertiesFormLinks::UserFluidDatabase>::get()};
    Link<FluidLibraryFiles>::Scoped fluidFiles{Link<FluidLibraryFiles>::get()};
    Link<JctCustomLibrary>::Scoped customComponents{Link<JctCustomLibrary>::get()};
    Link<ModelDatabaseConnections>::Scoped modelDatabases{Link<ModelDatabaseConnections>::get()};
    Link<ScenarioFluidLibrary>::Scoped scenarioFluids{Link<ScenarioFluidLibrary>::get()};
    Link<JctCostDatabases>::Scoped jctCostDatabases{Link<JctCostDatabases>::get()};
    Link<ScenarioSettingsPreferences>::Scoped scenarioPreferences{Link<ScenarioSettingsPreferences>::get()};
    Link<SHELL::PrimaryWindowStates>::Scoped windowStates{Link<SHELL::PrimaryWindowStates>::get()};
    // Junction makers are looked up by a number rather than by a C++ type, so they are saved in a
    // loop over kTypesWithClasses instead of one member each. A type code missing from that table
    // would keep its new maker after the test. The guards are held by pointer, so they stay where
    // they are while the vector grows.
    std::vector<std::unique_ptr<JctTypeFactory::Scoped>> makers = [] {
        std::vector<std::unique_ptr<JctTypeFactory::Scoped>> saved;
        for (JctTypeCode type : kTypesWithClasses)
            saved.push_back(std::make_unique<JctTypeFactory::Scoped>(code(type), JctTypeFactory::get(code(type))));
        return saved;
    }();
    Link<Junction::QuickGraphWindow>::Scoped quickGraph{Link<Junction::QuickGraphWindow>::get()};
    Link<JunctionNumberLookup>::Scoped junctionNumbers{Link<JunctionNumberLookup>::get()};
    Link<SortProgressWindow>::Scoped sortProgress{Link<SortProgressWindow>::get()};
    Link<OUTPUT::TimeStepLabelWindows>::Scoped timeStepLabels{Link<OUTPUT::TimeStepLabelWindows>::get()};
};

// Covers the lower layers: units, reference conditions, fluid library settings, databases and
// output digits. Where a link reads the model, the test changes the model after connecting and
// expects the link to answer with the new value.
TEST(Startup, ConnectsTheLayersToTheirImplementations) {
    // A const Model still gives changeable access to the model's parts, as the assignments below
    // show; the const covers the handle, not what it leads to.
    const Model model = OpenModel();
    LinksRestored restored;
    StartUp::ConnectLayers();
    EXPECT_NE(Link<COMMON::MousePointer>::get(), nullptr);
    EXPECT_EQ(Link<RawDataUnitConverter>::get(), &RawDataUnits::Converter());
    // Compared as base class pointers, because the ReferenceConditions part of the fluid
    // properties object need not lie at the start of that object. Equality means the units layer
    // works on the open model's own object and not on a copy.
    EXPECT_EQ(&Units::ActiveReferenceConditions(), static_cast<ReferenceConditions*>(&model.SystemProperties()));

    ChemLib::SystemSettings* settings = Link<ChemLib::SystemSettings>::get();
    ASSERT_NE(settings, nullptr);
    // The source is switched both ways after connecting, so an answer fixed at start-up would fail
    // one of the two checks whatever the model held before.
    const int16_t savedSource = model.SystemProperties().FluidDatabaseSource;
    model.SystemProperties().FluidDatabaseSource = FluidSource::ChemicalLibrary;
    EXPECT_TRUE(settings->ChemicalLibraryIsSource());
    model.SystemProperties().FluidDatabaseSource = FluidSource::SteamTables;
    EXPECT_FALSE(settings->ChemicalLibraryIsSource());
    // Put back before the next check, since the open model outlives this test.
    model.SystemProperties().FluidDatabaseSource = savedSource;
    EXPECT_EQ(settings->InterpolationType(), model.SystemProperties().InterpolationType);

    // Run from the build tree, the library's data files are found in the source tree's data folder.
    ASSERT_NE(Link<FLUID::ChemLibDataFolder>::get(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Link<FLUID::ChemLibDataFolder>::get()->Folder()) / "CP0.DTR"));

    // The fluid dialogs and the junction components reach the databases layer.
    ASSERT_NE(Link<SystemPropertiesFormLinks::UserFluidDatabase>::get(), nullptr);
    EXPECT_EQ(Link<SystemPropertiesFormLinks::UserFluidDatabase>::get()->Count(), NumUserFluids());
    ASSERT_NE(Link<FluidLibraryFiles>::get(), nullptr);
    EXPECT_EQ(Link<FluidLibraryFiles>::get()->DBSourceType(1), 1);
    // A dynamic_cast of a null pointer gives null, so one check of this form covers both a link
    // left unset and a link set to another implementation.
    EXPECT_NE(dynamic_cast<CustomComponentLibrary*>(Link<JctCustomLibrary>::get()), nullptr);
    // Scenario loads connect the model's databases and check its fluids against them; the junctions' cost lists
    // are checked against the connections.
    EXPECT_NE(dynamic_cast<ConnectedModelDatabases*>(Link<ModelDatabaseConnections>::get()), nullptr);
    EXPECT_NE(dynamic_cast<StartUp::ScenarioFluidCheckLibrary*>(Link<ScenarioFluidLibrary>::get()), nullptr);
    EXPECT_NE(dynamic_cast<ConnectedJctCostDatabases*>(Link<JctCostDatabases>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SettingsFileScenarioPreferences*>(Link<ScenarioSettingsPreferences>::get()), nullptr);

    // The digits are changed after ConnectLayers; an answer of 6 shows that the pipe data table
    // reads the record when asked.
    const int16_t savedDigits = model.Files().OutputControl.Digits;
    model.Files().OutputControl.Digits = 6;
    ASSERT_NE(Link<PipeModelDataDigits>::get(), nullptr);
    EXPECT_EQ(Link<PipeModelDataDigits>::get()->OutputDigits(), 6);
    model.Files().OutputControl.Digits = savedDigits;
}

// The cost report columns that LoadOutputPrefDefaults chooses depend on the optimization
// objective. The test sets two objectives in turn and compares the resulting parameter numbers.
TEST(Startup, OutputPreferenceDefaultsTakeTheCostReportColumnsOfTheObjective) {
    const Model model = OpenModel();
    LinksRestored restored;
    // These links are not among the members of LinksRestored, so a test that wants them back
    // guards them itself, also before ConnectLayers.
    Link<CostReportParameters>::Scoped costReport{Link<CostReportParameters>::get()};
    Link<ScenarioLoadCheckWindows>::Scoped loadChecks{Link<ScenarioLoadCheckWindows>::get()};
    Link<DatabaseWindowSurroundings>::Scoped databaseWindows{Link<DatabaseWindowSurroundings>::get()};
    Link<OutputControlSurroundings>::Scoped outputControl{Link<OutputControlSurroundings>::get()};
    Link<ParameterPreferenceSurroundings>::Scoped parameterPreferences{Link<ParameterPreferenceSurroundings>::get()};
    Link<ModelDataControlSurroundings>::Scoped modelDataControl{Link<ModelDataControlSurroundings>::get()};
    // A copy of the whole record, so the three fields changed below go back in one assignment at
    // the end. The checks in between are EXPECTs, which let the test run on to that assignment
    // when they fail.
    const OptimizationControlRecord savedControl = model.Files().OptimizationControl;
    StartUp::ConnectLayers();
    EXPECT_NE(dynamic_cast<Optimization::CostOutputParamsSetUp*>(Link<CostReportParameters>::get()), nullptr);

    // The category alone does not settle the columns here: with category 11 the listed cost types
    // count too. One type is listed, at entry 1 because the list counts from 1, and its number 11
    // turns up as the last column expected below.
    model.Files().OptimizationControl.ObjectiveCategory = 11;
    model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
    model.Files().OptimizationControl.ObjectiveCostTypes[1] = 11;  // total flow volume
    OutputControlRecord record;
    COMPDATA::LoadOutputPrefDefaults(model.Files(), record);
    // Columns 1 and 2 come with both objectives tried here; 11 is the one cost type listed above.
    EXPECT_EQ(record.CostReportParams.ids(), (std::vector<int16_t>{1, 2, 11}));
    EXPECT_EQ(record.HighlightOptimized, -1);
    EXPECT_EQ(model.Files().CostReportOutputParams.param(3)->DisplayOrder, -1);  // material costs are not offered

    // The cost type list still holds 11 from the first half, yet 11 is absent from the result
    // below. With category 10 the columns are 1 to 6 and 8 to 10, whatever was listed for the
    // other category.
    model.Files().OptimizationControl.ObjectiveCategory = 10;
    COMPDATA::LoadOutputPrefDefaults(model.Files(), record);
    EXPECT_EQ(record.CostReportParams.ids(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 8, 9, 10}));
    model.Files().OptimizationControl = savedControl;
}

// The windows for databases and preferences ask the main window for services through links. This
// test checks which implementation answers each one, without opening a window.
TEST(Startup, ConnectsTheDatabaseAndPreferenceWindowsToTheMainWindow) {
    LinksRestored restored;
    // Guards for the links that ConnectLayers sets beyond those in LinksRestored; they have to
    // stand before the call.
    Link<CostReportParameters>::Scoped costReport{Link<CostReportParameters>::get()};
    Link<ScenarioLoadCheckWindows>::Scoped loadChecks{Link<ScenarioLoadCheckWindows>::get()};
    Link<ScenarioResultsClearing>::Scoped resultsClearing{Link<ScenarioResultsClearing>::get()};
    Link<DatabaseWindowSurroundings>::Scoped databaseWindows{Link<DatabaseWindowSurroundings>::get()};
    Link<OutputControlSurroundings>::Scoped outputControl{Link<OutputControlSurroundings>::get()};
    Link<ParameterPreferenceSurroundings>::Scoped parameterPreferences{Link<ParameterPreferenceSurroundings>::get()};
    Link<ModelDataControlSurroundings>::Scoped modelDataControl{Link<ModelDataControlSurroundings>::get()};
    StartUp::ConnectLayers();
    // A scenario load shows the junctions whose database components changed in the verification window.
    EXPECT_NE(dynamic_cast<DatabaseLoadCheckWindows*>(Link<ScenarioLoadCheckWindows>::get()), nullptr);
    // A scenario whose stored results cannot be put back has them cleared by the one clearing.
    EXPECT_NE(dynamic_cast<SHELL::ScenarioResultsClearingShell*>(Link<ScenarioResultsClearing>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SHELL::DatabaseWindowShell*>(Link<DatabaseWindowSurroundings>::get()), nullptr);
    EXPECT_NE(dynamic_cast<StartUp::OutputControlWindowSurroundings*>(Link<OutputControlSurroundings>::get()), nullptr);
    EXPECT_NE(dynamic_cast<StartUp::ParameterPreferenceWindowSurroundings*>(Link<ParameterPreferenceSurroundings>::get()),
              nullptr);
    EXPECT_NE(dynamic_cast<StartUp::ModelDataControlWindowSurroundings*>(Link<ModelDataControlSurroundings>::get()),
              nullptr);
}

// The working model's junction list emptied for a test and given back afterwards.
struct WorkingJunctionsRestored {
    // Declared first because the initialisers of saved and savedCount below read the model, and
    // members are initialised in the order of their declaration.
    const Model model = OpenModel();
    // The constructor body runs after the member initialisers, so the full list is already in
    // saved when it is emptied here. One null entry stays as the filler at index 0, which puts the
    // first junction a test appends at index 1. NumJcts is left alone: the test sets it once its
    // junctions are in.
    WorkingJunctionsRestored() { model.JunctionList().Junctions.assign(1, nullptr); }
    ~WorkingJunctionsRestored() {
        model.JunctionList().Junctions = saved;
        model.JunctionList().NumJcts = savedCount;
    }
    // Holds shared pointers to the junctions, so they live on while the list is emptied and the
    // same objects return afterwards.
    decltype(model.JunctionList().Junctions) saved = model.JunctionList().Junctions;
    int16_t savedCount = model.JunctionList().NumJcts;
};

// A junction of the model's list with its number, of a junction type (0 for none), at the next position.
std::shared_ptr<CJctCommon> numberedJunction(const Model& model, int16_t number, int16_t jctType) {
    auto jct = std::make_shared<CJctCommon>();
    // The load flag is on while type, number and index are set, and off again before the junction
    // is handed out, so callers get it in its normal state.
    jct->SetLoadFlagForObj(true);
    if (jctType != 0) jct->InitializeJctType(jctType);
    jct->Number(number);
    // The index is the list's present size, that is, the place the next push_back will fill: 1
    // with just the filler in the list, then 2. The junction is not added here, so a caller
    // building several for the list has to append each one before asking for the next, or two
    // would carry the same index.
    jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
    jct->SetLoadFlagForObj(false);
    return jct;
}

// Output Control drops junction differences that name a junction the working model no longer has.
TEST(Startup, JunctionDifferencesNamingADeletedJunctionAreDropped) {
    const Model model = OpenModel();
    LinksRestored restored;
    StartUp::ConnectLayers();
    // Empties the list for this test; its destructor gives back both the junctions and their
    // count, even when an ASSERT below ends the test early.
    WorkingJunctionsRestored junctionsRestored;
    // Junction type 0 leaves the junctions without a specific type; the look-up under test needs
    // their numbers alone.
    for (int16_t number : {3, 7}) model.JunctionList().Junctions.push_back(numberedJunction(model, number, 0));
    model.JunctionList().NumJcts = 2;
    model.Files().JctDeltas.clear();
    // Two differences stored at entries 1 and 2, with entry 0 as filler.
    model.Files().JctDeltas.resize(2);
    // Names junctions 3 and 7. The second is stored as -7 and the entry is still expected to
    // survive, so the sign does not take part in the search for the junction.
    model.Files().JctDeltas.Entries[1] = {1, "psid", 3, -7};
    // Junction 3 exists but 5 does not; one missing junction is enough for the entry to be
    // dropped.
    model.Files().JctDeltas.Entries[2] = {1, "psid", 3, 5};
    OUTPUT::RemoveDeltasWithMissingObjects(model.Files());
    // A copy, taken so that the model's list can be cleared before the first check that may leave
    // the test.
    const JctDeltaList kept = model.Files().JctDeltas;
    model.Files().JctDeltas.clear();
    // An ASSERT, because the next line reads entry 1, which is meaningful only if exactly one
    // difference was kept.
    ASSERT_EQ(kept.NumJctDeltas, 1);
    EXPECT_EQ(kept.Entries[1], (JctDeltaEntry{1, "psid", 3, -7}));
}

// The Output window's time label is sized to the widest saved step's time while the window is loaded.
TEST(Startup, TheOutputWindowsTimeLabelIsSizedToTheWidestStepTime) {
    const Model model = OpenModel();
    LinksRestored restored;
    StartUp::ConnectLayers();
    const TransientControlRecord savedTransient = model.Files().TransientControl;
    const OutputControlRecord savedOutput = model.Files().OutputControl;
    model.Files().TransientControl.StartTimeSeconds = 0;
    // Steps of 0.5 s, saved every 3rd step up to step 10, give the saved steps 0, 3, 6 and 9.
    // Their times are 0, 1.5, 3 and 4.5 s, the four texts measured below.
    model.Files().TransientControl.TimeStepSeconds = 0.5f;
    model.Files().TransientControl.TimeDisplayMask = "###########0.#";
    model.Files().TransientControl.Frequency = 3;
    model.Files().TransientControl.TotalSteps = 10;
    model.Files().OutputControl.TimeFormat = "seconds";
    OutputForm& output = StartUp::ModelRunShell::Instance().Window();
    ASSERT_NE(Link<OUTPUT::TimeStepLabelWindows>::get(), nullptr);
    // The window is shared with the rest of the program, so the test remembers whether it was
    // loaded and unloads it afterwards only if it loaded it here.
    const bool wasLoaded = output.isLoaded();
    if (!wasLoaded) output.Load();
    // A narrow starting width, so that a label left untouched cannot pass for a sized one.
    output.LBL_TimeStep.setWidth(15);
    OUTPUT::SizeTimeStepLabel(model, 3);
    const int pixel = platform::ui::screen().twipsPerPixelX();
    int widest = 0;
    // Repeats the measurement independently, with the label's own font and the full text including
    // prefix and unit. Widths are turned into whole pixels before they are compared, as the
    // expected width is built from pixels.
    for (const char* time : {"0", "1.5", "3", "4.5"})
        widest = std::max(widest, platform::ui::screen().textWidth(std::string("Time: ") + time + " seconds",
                                                                   output.LBL_TimeStep.font()) / pixel);
    // Read while the window is still loaded; the model's records and the window's state are put
    // back before the check.
    const int sized = output.LBL_TimeStep.width();
    if (!wasLoaded) output.Unload();
    model.Files().TransientControl = savedTransient;
    model.Files().OutputControl = savedOutput;
    // The widest text plus 10 pixels, turned back into screen units. With 15 units to a pixel, a
    // widest text of 80 pixels would give (80 + 10) * 15 = 1350.
    EXPECT_EQ(sized, (widest + 10) * pixel);
}

// Compressors 2 and 5 on curve set "Curve A", in a model of one base scenario, with the program's links.
struct TwoCompressorsOnOneCurveSet {
    // The order of the members matters. The links and the junction list are saved before the
    // constructor body connects and fills them. On the way out the destructor body returns the
    // scenario manager first, then the junction list and last the links go back, in reverse order
    // of declaration.
    const Model model = OpenModel();
    LinksRestored restored;
    WorkingJunctionsRestored junctionsRestored;
    std::unique_ptr<CScenarioManager> savedScenarios;

    TwoCompressorsOnOneCurveSet() {
        // Connected before the junctions are built, because a compressor is made through the
        // junction type factory, whose makers the start-up supplies.
        StartUp::ConnectLayers();
        for (int16_t number : {2, 5}) {
            std::shared_ptr<CJctCommon> jct = numberedJunction(model, number, code(JctTypeCode::CompressorFan));
            auto& compressor = dynamic_cast<CJctCompressor&>(*jct->SpecificJunctionType());
            // A configuration has to be added before CompConfig(1) can be given its curve set;
            // configurations count from 1.
            compressor.AddPumpConfig();
            compressor.CompConfig(1)->RawDataFileName = "Curve A";
            // Appended inside the loop so that the next numberedJunction sees the longer list:
            // compressor 2 lands at index 1 and compressor 5 at index 2.
            model.JunctionList().Junctions.push_back(jct);
        }
        model.JunctionList().NumJcts = 2;
        // The open model's manager is moved aside, not copied, and a fresh one takes its place.
        // Scenarios added by a test thus stay out of the model's own scenario tree.
        savedScenarios = std::move(model.Files().ScenarioManager);
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        // Makes the scenario just added the current one; the path has to name a scenario the
        // manager already knows.
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
    }
    // Assigning the saved manager destroys the test's manager together with the scenarios added to
    // it.
    ~TwoCompressorsOnOneCurveSet() { model.Files().ScenarioManager = std::move(savedScenarios); }
};

// Two compressors share a curve set; a changed set chosen for all its users reaches the other compressor too.
TEST(Startup, AChangedSharedCurveSetReachesEveryCompressorThatUsesIt) {
    const Model model = OpenModel();
    // Built before the curve sets are exchanged, so both compressors already refer to "Curve A"
    // when the references to it are registered.
    TwoCompressorsOnOneCurveSet compressors;
    // The curve set manager is exchanged for an empty one in the same way as the scenario manager.
    // The fixture does not cover it, so each test that uses curve sets puts it back itself.
    auto savedSets = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    model.FoundationPiece().RawDataManager->CreateRawDataSet("Curve A");
    model.FoundationPiece().RawDataManager->CreateRawDataSet("Curve B");
    // The reference list must agree with the names stored in the compressors, because the update
    // finds the other users of a set through these entries. The third argument is the scenario
    // number, here 1 for the base scenario.
    for (int16_t number : {2, 5}) model.FoundationPiece().RawDataManager->AddRawDataReference("Curve A", number, 1, 1);

    // Compressor 2's curve edited into "Curve B" for every user of "Curve A".
    JctRawDataView edited(*model.JunctionList().Junctions[1]);
    // The view is of compressor 2, at index 1. The update is asked to move the users of "Curve A"
    // to "Curve B", and the test looks at compressor 5, which was not the one edited.
    model.FoundationPiece().RawDataManager->UpdateDataForAllReferences(edited, 1, "Curve A", "Curve B", 7);
    // Index 2 is compressor 5, the other user of the set. Its own stored name has to change, not
    // just the entry in the manager's reference list, so both are looked at.
    const std::string otherKey = dynamic_cast<CJctCompressor&>(*model.JunctionList().Junctions[2]->SpecificJunctionType()).CompConfig(1)->RawDataFileName;
    // Asked while the test's curve set manager is still in place; after the next step the model's
    // own manager would answer.
    const bool otherRefersToNewSet = model.FoundationPiece().RawDataManager->IsObjectReferenced("Curve B", 5);

    model.FoundationPiece().RawDataManager = std::move(savedSets);
    EXPECT_EQ(otherKey, "Curve B");
    EXPECT_TRUE(otherRefersToNewSet);
}

// The same edit made in a child scenario reaches the other compressor there and stays the child's: picked again
// after its parent, the child's other compressor uses the new set and the parent's the old one.
TEST(Startup, AChangedSharedCurveSetReachesTheOtherCompressorInAChildScenarioOnly) {
    const Model model = OpenModel();
    TwoCompressorsOnOneCurveSet compressors;
    // Brings the base scenario's record up to date with the two compressors, which so far exist
    // only in the working model. The child is added after that, and both scenarios are loaded from
    // their records later on.
    model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
    model.Files().ScenarioManager->AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
    std::string child = "Base Scenario/Child", base = "Base Scenario";
    // From here on the child is the current scenario, so the edit below is made in the child.
    model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);
    // The child's own number, needed for the reference entries: the same compressors are
    // registered under this scenario instead of under number 1.
    const int16_t childIndex = model.Files().ScenarioManager->CurrentNumber();
    auto savedSets = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    model.FoundationPiece().RawDataManager->CreateRawDataSet("Curve A");
    model.FoundationPiece().RawDataManager->CreateRawDataSet("Curve B");
    for (int16_t number : {2, 5}) model.FoundationPiece().RawDataManager->AddRawDataReference("Curve A", number, childIndex, 1);

    // Taken after the load, so that it views the junction that belongs to the child scenario now
    // in the working model.
    JctRawDataView edited(*model.JunctionList().Junctions[1]);
    model.FoundationPiece().RawDataManager->UpdateDataForAllReferences(edited, 1, "Curve A", "Curve B", 7);
    // Stores the edited working junctions in the child's record. The load of the base scenario
    // below replaces the working model, and without this step the change would be in no record
    // when the child is loaded again.
    model.Files().ScenarioManager->UpdateCurrentScenario(model, false);
    // Finds compressor 5 by its number after each load instead of relying on its index or on a
    // pointer kept from before, since a load sets up the working junctions anew. If the junction
    // is absent the text returned at the end shows up in the failed check instead of a null
    // access.
    auto otherKey = [&model] {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            if (model.JunctionList().Junctions[static_cast<size_t>(j)] && model.JunctionList().Junctions[static_cast<size_t>(j)]->Number() == 5)
                return dynamic_cast<CJctCompressor&>(*model.JunctionList().Junctions[static_cast<size_t>(j)]->SpecificJunctionType())
                    .CompConfig(1)->RawDataFileName;
        return std::string("no junction 5");
    };
    // Base first, then the child again: the first shows that the edit did not leak into the
    // parent, the second that it was stored and not merely left in the working model.
    model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), base, false);
    const std::string inBase = otherKey();
    model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);
    const std::string inChild = otherKey();

    // The scenario manager and the junctions are put back by the fixture; only the curve sets are
    // this test's own affair.
    model.FoundationPiece().RawDataManager = std::move(savedSets);
    EXPECT_EQ(inBase, "Curve A");
    EXPECT_EQ(inChild, "Curve B");
}

// A scenario's compressor whose speed table differs from its parent's in one point: the scenario's line holds the
// table as the scenario manager's table rule writes it (the column count, equal to the parent's, marked so; the
// units and points whole, as they differ), merged back onto the parent's record it gives the scenario's record,
// and an unchanged table is no difference at all.
TEST(Startup, AScenariosRawDataTableIsADifferenceByTheScenarioManagersRule) {
    const Model model = OpenModel();
    LinksRestored restored;
    // One more link that LinksRestored does not hold, guarded before the start-up sets it.
    Link<ScenarioRawDataMerge>::Scoped merge{Link<ScenarioRawDataMerge>::get()};
    StartUp::ConnectLayers();
    // An ASSERT placed before the scenario manager is moved aside, so that leaving the test here
    // loses nothing. The records built below depend on this merge rule.
    ASSERT_NE(dynamic_cast<ScenarioManagerRawDataMerge*>(Link<ScenarioRawDataMerge>::get()), nullptr);
    auto savedScenarios = std::move(model.Files().ScenarioManager);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    // Builds the text record of a compressor with a speed table of three points. Number and index
    // are the same in each call, because the junction is not added to the list, so two records
    // differ only by the speed at 4 s.
    auto record = [&model](float speedAtFourSeconds) {
        std::shared_ptr<CJctCommon> jct = numberedJunction(model, 4, code(JctTypeCode::CompressorFan));
        auto& compressor = dynamic_cast<CJctCompressor&>(*jct->SpecificJunctionType());
        compressor.AddPumpConfig();
        compressor.AddTransientData(0, 0.0f, 85.0f);
        compressor.AddTransientData(0, 4.0f, speedAtFourSeconds);
        compressor.AddTransientData(0, 8.0f, 40.0f);
        return jct->BuildData(false);
    };
    const std::string parent = record(60.0f), child = record(65.0f);
    // The first argument picks the direction. With 2 the call takes the parent and the scenario's
    // full record and returns the difference; with 1, in the next call, it takes the parent and a
    // difference and returns the full record.
    const std::string difference = model.Files().ScenarioManager->BuildJctScenarioData(2, parent, child, "Child");
    const std::string rebuilt = model.Files().ScenarioManager->BuildJctScenarioData(1, parent, difference, "");
    // The parent compared with itself: a table without changes must leave no line for the scenario
    // at all.
    const std::string same = model.Files().ScenarioManager->BuildJctScenarioData(2, parent, parent, "Child");
    model.Files().ScenarioManager = std::move(savedScenarios);

    // No key of its own, one column as the parent's ("-1"), three points: 0 s 85 %, 4 s 65 %, 8 s 40 %.
    EXPECT_NE(difference.find(",,-1,3,seconds,None,0,85,4,65,8,40,"), std::string::npos) << difference;
    // The round trip: taking the difference and merging it back onto the parent gives the child's
    // record character for character, so nothing of the table is lost in the short form.
    EXPECT_EQ(rebuilt, child);
    EXPECT_EQ(same, "");
}

// The junction dialogs' Show Graph has the quick graph window, and a long sort of an Output window table its
// progress window.
TEST(Startup, TheJunctionDialogsGraphAndTheSortsProgressHaveTheirWindows) {
    // Only the kind of window behind each link is checked here; no graph is drawn and no table is
    // sorted.
    LinksRestored restored;
    StartUp::ConnectLayers();
    EXPECT_NE(dynamic_cast<TransientDataGraphConnection*>(Link<Junction::QuickGraphWindow>::get()), nullptr);
    EXPECT_NE(dynamic_cast<CancelFormSortProgress*>(Link<SortProgressWindow>::get()), nullptr);
}

// Follows the report from its link, through its place among the primary windows, to the command of
// the iteration window that fills and shows it.
TEST(Startup, ConnectsTheVisualReportWindowAndTheIterationWindowShowsIt) {
    const Model model = OpenModel();
    LinksRestored restored;
    Link<VisualReportSurroundings>::Scoped visualReport{Link<VisualReportSurroundings>::get()};
    StartUp::ConnectLayers();
    EXPECT_NE(dynamic_cast<StartUp::MainWindowVisualReport*>(Link<VisualReportSurroundings>::get()), nullptr);
    // The list of primary windows must hold the very window object that VisualReportWindow
    // returns, at index 5; code that goes through the list and code that asks for the window
    // directly then work on the same report.
    EXPECT_EQ(PRIMARY::PrimaryWindowForms()[5], &StartUp::VisualReportWindow());
    // "View Visual Report..." of the iteration window shows the report, built once.
    const int16_t savedMode = model.Files().VisualReportControl.DisplayMode;
    // Called directly on the object that serves the iteration window, so no run is needed to reach
    // the command.
    StartUp::RunWindowSurroundings::Instance().ShowVisualReportResults(model);
    EXPECT_TRUE(StartUp::VisualReportWindow().ContentExists());
    EXPECT_TRUE(StartUp::VisualReportWindow().isLoaded());
    // The window object lives on after the test, so its content is cleared and the window
    // unloaded; otherwise a later test that expects an empty report would find this one.
    GRAPHICS::ClearVisualReport(model, StartUp::VisualReportWindow());
    StartUp::VisualReportWindow().Unload();
    // Put back after the clearing, which works on the same control record.
    model.Files().VisualReportControl.DisplayMode = savedMode;
}

// Calls the refresh three times with one thing changed each time: no output parameters, parameters
// with a minimised window, and parameters with a normal window. Only the last may fill the window.
TEST(Startup, GeneratedOutputRebuildsAnAutomaticReportUnlessItsWindowIsMinimised) {
    const Model model = OpenModel();
    const VisualReportControlRecord saved = model.Files().VisualReportControl;
    // A filler at index 0 and one pipe at index 1, marked for the report and labelled, so that the
    // report has something to show.
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().Pipes.emplace_back();
    model.PipeList().NumPipes = 1;
    model.PipeList().Pipes[1].ShowOnVR = 1;
    model.PipeList().Pipes[1].LabelText = "P1";
    VisualForm& window = StartUp::VisualReportWindow();
    // Starts from the default settings, so the outcome does not depend on what an earlier test or
    // the open model had chosen; automatic refresh is then turned on.
    ScenarioRecordDefaults::SetVisualReportDefaults(model.Files().VisualReportControl, model.WorkspacePrefs());
    model.Files().VisualReportControl.AutoRefresh = -1;
    StartUp::RefreshVisualReportAfterOutput(model, GRAPHICS::SolvedValues());  // no output-mode parameters: cleared only
    EXPECT_EQ(model.Files().VisualReportControl.DisplayMode, kVisualReportNoMode);
    EXPECT_FALSE(window.ContentExists());
    // One pipe output parameter, number 8, at entry 1 of its list; the 0 before it is the filler.
    // With a parameter chosen the refresh may go to output mode.
    model.Files().VisualReportControl.PipeOutput = {1, {0, 8}};
    window.setWindowState(platform::ui::vbMinimized);
    StartUp::RefreshVisualReportAfterOutput(model, GRAPHICS::SolvedValues());
    // Minimised, the refresh still records output mode but builds no content, so the mode alone
    // does not tell whether a report is drawn.
    EXPECT_EQ(model.Files().VisualReportControl.DisplayMode, kVisualReportOutputMode);
    EXPECT_FALSE(window.ContentExists());
    window.setWindowState(platform::ui::vbNormal);
    // The same call with the same settings; the window state is all that changed, so it alone
    // decides whether the report is built.
    StartUp::RefreshVisualReportAfterOutput(model, GRAPHICS::SolvedValues());
    EXPECT_TRUE(window.ContentExists());
    GRAPHICS::ClearVisualReport(model, window);
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
    model.Files().VisualReportControl = saved;
}

// A dialog's Jump button opens the Find window in its Jump mode over the dialog; cancelling it keeps the indexes.
TEST(Startup, DialogsJumpThroughTheFindWindow) {
    LinksRestored restored;
    // The dialogs' workspace link is not part of LinksRestored and is guarded here, before
    // ConnectWorkspaceModel is called.
    Link<DialogLinks::Workspace>::Scoped dialogWorkspace{Link<DialogLinks::Workspace>::get()};
    StartUp::ConnectWorkspaceModel();
    platform::ui::Form dialog("CompressorForm", "Compressor/Fan");
    dialog.Show();
    platform::ui::TestScript script;
    // The answer has to be arranged before ShowJump is called: a modal window holds up its caller
    // until it closes. The handler checks the window while it is open and then cancels it, which
    // lets the call return.
    script.onModal<FindForm>([&dialog](FindForm& find) {
        EXPECT_EQ(find.caption(), "Jump");
        // The Find window must belong to the dialog that asked, so that it opens over that dialog
        // and not over the main window.
        EXPECT_EQ(find.owner(), &dialog);
        find.BTN_Cancel.user().click();
    });
    int16_t jctIndex = 4, pipeIndex = 0;
    // Cancelling returns false and leaves the junction index at the 4 it was called with, so a
    // dialog can tell a cancelled jump from a chosen one.
    EXPECT_FALSE(DialogLinks::workspace().ShowJump(dialog, jctIndex, pipeIndex));
    EXPECT_EQ(jctIndex, 4);
    // Shows that the Find window did open. A ShowJump that returned false at once would satisfy
    // the two checks above.
    EXPECT_TRUE(script.done());
    dialog.Unload();
}

// The duplicate-special window's Create Group asks for the group's name in the Group Manager's prompt.
TEST(Startup, DuplicateSpecialGroupsAreNamedInTheGroupManagersPrompt) {
    Link<Junction::IconResources>::Scoped icons{Link<Junction::IconResources>::get()};
    Link<GroupFromSelection>::Scoped groups{Link<GroupFromSelection>::get()};
    StartUp::ConnectWorkspaceWindowParts();
    ASSERT_NE(Link<GroupFromSelection>::get(), nullptr);
    // Counted before the command, as the open model may already have groups; the test then
    // compares counts instead of expecting none.
    const int16_t before = WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups();
    platform::ui::TestScript script;
    // Arranged in advance because the name prompt is modal, and cancelled so that no group is left
    // in the open model.
    script.onModal<NameForm>([](NameForm& prompt) {
        EXPECT_EQ(prompt.caption(), "New Group");
        prompt.BTN_Cancel.user().click();
    });
    Link<GroupFromSelection>::get()->CreateGroupFromSelection();
    EXPECT_TRUE(script.done());
    // A cancelled prompt must not leave an unnamed or half-made group behind.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups(), before);
}

// Outside a run the junctions read the pipes of the open model when they ask: pipes put into it later, and then the
// ones before them again, are what they see.
TEST(Startup, TheJunctionsReadThePipesOfTheOpenModelWhenTheyAsk) {
    LinksRestored restored;
    StartUp::ConnectLayers();
    // Remembered so that the last part can tell that the junctions see the original pipes again.
    const int16_t openPipes = OpenModel().PipeList().NumPipes;
    // A second set of model parts, not connected to anything; its pipe list reaches the junctions
    // only through the exchange below.
    ModelPieces second;
    second.PipeList.Pipes.assign(1, CPipe{});
    for (const int16_t number : {41, 42}) {
        CPipe& pipe = second.PipeList.Pipes.emplace_back();
        // The pipe was just appended, so its index is the size less one: 1 for pipe 41 and 2 for
        // pipe 42.
        pipe.PipeIndex = static_cast<int16_t>(second.PipeList.Pipes.size() - 1);
        // Updates are held back while the number is set, and the earlier setting, which the call
        // returns, is put back afterwards instead of simply switching updates on.
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
    }
    second.PipeList.NumPipes = 2;
    // The contents are exchanged while the model object stays the same. A link that had kept a
    // copy of the pipes, or their count, from ConnectLayers would still answer with the old ones.
    std::swap(OpenModel().PipeList(), second.PipeList);
    EXPECT_EQ(JctPipes().NumPipes(), 2);
    EXPECT_EQ(JctPipes().GetPipeIndexByNumber(42), 2);
    EXPECT_EQ(JctPipes().PipeNumber(1), 41);
    // Exchanging again gives the open model its own pipes back.
    std::swap(OpenModel().PipeList(), second.PipeList);
    EXPECT_EQ(JctPipes().NumPipes(), openPipes);
    // The open model may have a pipe 42 of its own, so the expected index is looked up in its list
    // instead of being assumed absent.
    EXPECT_EQ(JctPipes().GetPipeIndexByNumber(42), WORKMOD::PipeIndexByNumberIn(OpenModel().PipeList(), 42));
}

// Covers the pipe, junction, file, database, output and solver links. Some are checked for being
// set at all, others for their implementation, and those served by one shared object for that
// object's address.
TEST(Startup, ConnectsTheModelFilesAndSolverLayers) {
    const Model model = OpenModel();
    LinksRestored restored;
    StartUp::ConnectLayers();
    // The parameter preferences are a part of the open model, so a change made there is seen
    // through the link at once.
    EXPECT_EQ(Link<ParameterUnitPreferences>::get(), static_cast<ParameterUnitPreferences*>(&model.PipeGroups().ParameterPrefs));
    EXPECT_NE(dynamic_cast<PipeFittingsLosses*>(Link<PipeFittingsRefresh>::get()), nullptr);
    EXPECT_NE(Link<PipeWallLayersRefresh>::get(), nullptr);
    EXPECT_NE(Link<PipeDefinednessCheck>::get(), nullptr);
    EXPECT_NE(Link<InsulationLibraryNames>::get(), nullptr);
    EXPECT_NE(Link<PipeLabelSurface>::get(), nullptr);
    EXPECT_NE(dynamic_cast<JunctionEnds*>(Link<PipeEndJunctions>::get()), nullptr);
    EXPECT_NE(dynamic_cast<OpenModelPipeAccess*>(Link<JctPipeAccess>::get()), nullptr);
    EXPECT_NE(dynamic_cast<JunctionDataOrigins*>(Link<CommonStrings::ScenarioDataOrigins>::get()), nullptr);
    EXPECT_NE(dynamic_cast<RawDataChangeOptionsQuestion*>(Link<RawDataChangeQuestion>::get()), nullptr);
    EXPECT_NE(dynamic_cast<ScenarioRawDataModel*>(Link<ScenarioModel>::get()), nullptr);
    EXPECT_NE(dynamic_cast<WorkingModelObjects*>(Link<ScenarioWorkingObjects>::get()), nullptr);
    EXPECT_NE(dynamic_cast<ModelRecordLayouts*>(Link<ScenarioRecordModel>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SuperfileCommands*>(Link<DIALOG::SuperfileOpener>::get()), nullptr);
    EXPECT_NE(dynamic_cast<ScenarioBatchLink*>(Link<BatchScenarios>::get()), nullptr);
    EXPECT_NE(Link<OldPipeRecordConversion>::get(), nullptr);
    EXPECT_NE(dynamic_cast<ConnectedEngineeringDatabases*>(Link<EngineeringDatabases>::get()), nullptr);
    EXPECT_NE(dynamic_cast<ConnectedFluidDatabases*>(Link<FluidDatabases>::get()), nullptr);
    EXPECT_NE(dynamic_cast<ConnectedCostDatabaseDescriptions*>(Link<CostDatabaseDescriptions>::get()), nullptr);
    EXPECT_NE(dynamic_cast<Optimization::ConnectedCostReaders*>(Link<CostDatabaseReaders>::get()), nullptr);
    EXPECT_NE(Link<SOLVMOD::CostReportTable>::get(), nullptr);
    EXPECT_NE(dynamic_cast<Optimization::ConstraintOutputTexts*>(Link<SOLVMOD::OutputCostTexts>::get()), nullptr);
    EXPECT_NE(dynamic_cast<Optimization::OptimizationGeneralLines*>(Link<SOLVMOD::OptimizationOutputSource>::get()), nullptr);
    EXPECT_NE(Link<CostSettingsServices>::get(), nullptr);
    EXPECT_NE(Link<CostApplication>::get(), nullptr);
    EXPECT_NE(Link<SOLVMOD::PipeConstraintAndCostTables>::get(), nullptr);
    EXPECT_NE(Link<SOLVMOD::JunctionConstraintAndCostTables>::get(), nullptr);
    EXPECT_NE(dynamic_cast<CUSTOM::DirectoryFileLookup*>(Link<DatabaseFileLookup>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SuperfileDatabaseList*>(Link<SuperfileDatabases>::get()), nullptr);
    EXPECT_NE(model.Files().ScenarioManager, nullptr);
    EXPECT_NE(Link<SOLVMOD::FlowPhysics>::get(), nullptr);
    EXPECT_NE(Link<SOLVMOD::JunctionPhysics>::get(), nullptr);
    // The solver is one shared instance, and the link must lead to it and not to a second solver
    // object.
    EXPECT_EQ(Link<SOLVMOD::NetworkSolver>::get(), &SOLVMOD::ModelNetworkSolver::Instance());
    EXPECT_NE(dynamic_cast<SOLVMOD::IterationWindowFlags*>(Link<SOLVMOD::RunPauseCancel>::get()), nullptr);
    // Runs happen inside the iteration window, which is also the run's message list.
    auto* iterateForm = dynamic_cast<IterateForm*>(Link<SOLVMOD::IterationWindow>::get());
    // An ASSERT, because the next checks compare addresses derived from this form; with a null
    // form, links left unset would compare equal and pass.
    ASSERT_NE(iterateForm, nullptr);
    // One form object serves three links through three of its base classes. Each cast picks the
    // matching base, since the bases lie at different places inside the form.
    EXPECT_EQ(Link<SOLVMOD::RunReportWindow>::get(), static_cast<SOLVMOD::RunReportWindow*>(iterateForm));
    EXPECT_EQ(Link<SOLVMOD::IterationProgressWindow>::get(),
              static_cast<SOLVMOD::IterationProgressWindow*>(iterateForm));
    EXPECT_NE(dynamic_cast<ReferencePressureWindowShell*>(Link<SOLVMOD::ReferencePressureWindow>::get()), nullptr);
    EXPECT_EQ(Link<IterationWindowSurroundings>::get(), &StartUp::RunWindowSurroundings::Instance());
    EXPECT_EQ(Link<SolutionControlSurroundings>::get(), &StartUp::SolutionControlScenario::Instance());
    EXPECT_EQ(Link<SOLVMOD::RunShell>::get(), &StartUp::ModelRunShell::Instance());
    // The same shell object that runs the model also takes the batch summaries, so the two links
    // must lead to one instance.
    EXPECT_EQ(Link<StartUp::BatchRunSummaries>::get(),
              static_cast<StartUp::BatchRunSummaries*>(&StartUp::ModelRunShell::Instance()));
    EXPECT_NE(dynamic_cast<StartUp::OutputWindowText*>(Link<WindowTextFiles>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::ScenarioResultsFile*>(Link<SOLVMOD::RunResultsFile>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::ModelResultsSource*>(Link<SOLVMOD::TransientOutputSource>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::ProgramSpecialStates*>(Link<SOLVMOD::SpecialJunctionStates>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkStepJunctions*>(Link<SOLVMOD::StepJunctions>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkFlowBalance*>(Link<SOLVMOD::FlowBalanceSource>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkJunctionLosses*>(Link<SOLVMOD::JunctionLossValues>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkComponentResults*>(Link<SOLVMOD::ComponentResultData>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkJctSolverFlow*>(Link<JctSolverFlow>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkValveLosses*>(Link<ValveLossServices>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::NetworkReferenceDensities*>(Link<Units::RunReferenceDensities>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::ModelRunSettings*>(Link<JctRunSettings>::get()), nullptr);
    EXPECT_NE(dynamic_cast<StartUp::AdvancedFeatureSwitches*>(Link<SpecialValveCurve>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::CompressorPerformanceConnection*>(Link<SOLVMOD::CompressorPerformance>::get()), nullptr);
    EXPECT_NE(dynamic_cast<SOLVMOD::CompressorSolutionConnection*>(Link<CompressorSolution>::get()), nullptr);
    // Every junction type with a class today can be created, so the template junction holds them.
    for (JctTypeCode type : kTypesWithClasses) EXPECT_NE(JctTypeFactory::Create(code(type)), nullptr) << code(type);
    EXPECT_NE(Link<SystemPropertiesFormLinks::ModelJunctions>::get(), nullptr);
}

}  // namespace

// The valves, compressors, pipe labels and the Output window's adjustment reach goal seek's own answers.
TEST(Startup, ConnectsGoalSeekToTheModelAndTheOutputWindow) {
    const Model model = OpenModel();
    // This test calls ConnectGoalSeekModelServices alone, so it guards the four goal-seek links it
    // looks at instead of using LinksRestored.
    Link<ValveGoalSeekVariables>::Scoped valves{Link<ValveGoalSeekVariables>::get()};
    Link<CompressorGoalSeek>::Scoped compressors{Link<CompressorGoalSeek>::get()};
    Link<GoalSeekAccess>::Scoped access{Link<GoalSeekAccess>::get()};
    Link<GoalSeekFiniteDifference>::Scoped step{Link<GoalSeekFiniteDifference>::get()};
    const OptimizationControlRecord saved = model.Files().VqkControl;
    StartUp::ConnectGoalSeekModelServices();
    // One object serves the three links.
    auto* services = dynamic_cast<GoalSeek::ModelGoalSeekServices*>(Link<GoalSeekAccess>::get());
    ASSERT_NE(services, nullptr);
    // The three links must share one object; the casts pick the matching base class, as the
    // addresses of the bases can differ.
    EXPECT_EQ(Link<ValveGoalSeekVariables>::get(), static_cast<ValveGoalSeekVariables*>(services));
    EXPECT_EQ(Link<CompressorGoalSeek>::get(), static_cast<CompressorGoalSeek*>(services));
    // Access value 1 counts as goal seek in use and 2 does not. Both are set after connecting, so
    // the service has to read the value when it is asked.
    model.Files().VqkAccess = 1;
    EXPECT_TRUE(Link<GoalSeekAccess>::get()->IsGoalSeekInUse());
    model.Files().VqkAccess = 2;
    EXPECT_FALSE(Link<GoalSeekAccess>::get()->IsGoalSeekInUse());
    GoalSeekFiniteDifference* adjustment = Link<GoalSeekFiniteDifference>::get();
    ASSERT_NE(adjustment, nullptr);
    adjustment->SetRelativeFiniteDifferenceStep(0.005);
    // The step is kept at entry 9 of the gradient settings, so the list must have at least ten
    // entries before that entry is read.
    ASSERT_GT(model.Files().VqkControl.GradientInfo.size(), 9u);
    EXPECT_DOUBLE_EQ(model.Files().VqkControl.GradientInfo[9].Value, 0.005);
    // Reads the step back through the link as well, so setting and getting are known to use the
    // same entry.
    EXPECT_DOUBLE_EQ(adjustment->RelativeFiniteDifferenceStep(), 0.005);
    model.Files().VqkControl = saved;
}

// The compressors read, as the program connects them, only the run they are handed. A model opened after another
// model ran: the program still shows the run before, whose solution has 9 lbm/ft3 in the pipes at the indexes of
// the new compressor's suction and discharge pipes. Its volumetric control, set outside any run, weighs the setpoint
// at the default 0.07 lbm/ft3, not at a density of the other model's solution.
class CompressorsAsConnected : public SOLVMOD::AirModelTest {
protected:
    // The base class is constructed before this member and destroyed after it. The links saved are
    // therefore those that stand once AirModelTest is constructed, and they return before its
    // destructor runs.
    LinksRestored restored;
};

TEST_F(CompressorsAsConnected, OneAskedOutsideAnyRunReadsNoSolutionWhateverRunIsShown) {
    StartUp::ConnectLayers();
    airTank(1, 100.0f);
    CJctCompressor& machine = curveCompressor(2, 30.0f, -0.1f);
    airTank(3, 110.0f);
    // Pipe p runs from junction p to junction p + 1: pipe 1 from tank 1 to the compressor, pipe 2
    // from the compressor to tank 3. The compressor thus has one pipe on each side.
    for (int16_t p : {1, 2}) frictionPipe(p, p, static_cast<int16_t>(p + 1), 2.0 / 12.0, 200.0, 0.02f);
    SOLVMOD::RunState before;
    before.network().Source = OpenModel();
    // Three entries for two pipes, with index 0 as filler, so the solution's indexes match those
    // of the model's pipes.
    before.flow().Pipes.assign(3, SOLVMOD::SolverPipe{});
    for (size_t p : {1u, 2u}) {
        // Both pipes get the same density and flow, so the results below do not depend on which of
        // the compressor's pipes is asked about. Entry 2 is the one read as the outlet density.
        before.flow().Pipes[p].OutputRhoStatic[2] = 9.0;
        before.flow().Pipes[p].OutputFlowPipe = 2.0;
    }
    // Makes this run the one the program shows for the rest of the test. It is declared after the
    // run it refers to, so it is destroyed first.
    const ShowDocumentRun shown(before);

    machine.ControlValue = 10.0f;
    machine.ControlUnits = "ft3/sec";
    machine.ControlType(CompressorControl::VolumetricFlow);
    EXPECT_FLOAT_EQ(machine.CompressorControlFlowVol(), 10.0f);
    // 10 ft3/s at the default 0.07 lbm/ft3 is 0.7 lbm/s. Had the density of the shown run been
    // picked up, the result would be 10 * 9 = 90.
    EXPECT_FLOAT_EQ(machine.CompressorControlFlow(), 10.0f * 0.07f);
    const CompressorSolution& solution = *Link<CompressorSolution>::get();
    // An empty handle stands for no run: density and flow are answered with 0 although a run with
    // values for these very pipes is on show.
    EXPECT_EQ(solution.PipeOutletDensity(RunHandle{}, machine, 1), 0.0f);
    EXPECT_EQ(solution.PipeFlow(RunHandle{}, machine, 1), 0.0);
    // Handed that run, the compressor reads it.
    const SOLVMOD::NetworkRun parts = before.solveParts();
    // The same question with the run's handle gives 9 and 2, so the zeros above come from the
    // empty handle and not from a solution that could not be read.
    EXPECT_FLOAT_EQ(solution.PipeOutletDensity(SOLVMOD::HandleOf(parts), machine, 1), 9.0f);
    EXPECT_EQ(solution.PipeFlow(SOLVMOD::HandleOf(parts), machine, 1), 2.0);
}
