// A real model built with the model's own calls, saved by the model-file writer and solved by the command-line
// batch, checked against a hand calculation.
#include "app/batch/BatchCommandLine.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "app/BatchTestText.h"
#include "app/TransientPreferencesTestSupport.h"
#include "app/ModelRunShell.h"
#include "app/Startup.h"

#include "files/CScenarioManager.h"
#include "files/CScenario.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "ui/filedialogs/FileDialogs.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/OutputParameters.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Timer.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "ui/output/OutputControlForm.h"
#include "ui/output/ParameterUnitPreferencesForm.h"
#include "ui/report/VisualReportLinks.h"
#include "ui/run/IterateForm.h"
#include "ui/run/PressureNotDefinedForm.h"
#include "ui/run/SolutionControlForm.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "app/VisualReportWindow.h"
#include "platform/canvas/Renderer.h"
#include "units/Units.h"
#include "fluids/FluidsState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/ShownRunSolver.h"

#include <cmath>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace StartUp {
namespace {

namespace fs = std::filesystem;
using batchtest::linesOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// The first line that starts with the prefix; empty when none does.
std::string lineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return line;
    return {};
}

// The number right after the prefix of the first line that starts with it; NaN when none does.
double numberAfter(const std::vector<std::string>& lines, const std::string& prefix) {
    const std::string line = lineStarting(lines, prefix);
    if (line.empty()) return std::nan("");
    return std::stod(line.substr(prefix.size()));
}

// The run's date, time, duration, program version and file paths differ from run to run and machine to
// machine: their lines keep only their label.
std::string maskedOutput(const std::string& text) {
    return batchtest::maskedLines(
        text, {"Analysis run on:", "Application version:", "Input File:", "Output File:", "Execution Time="});
}

constexpr float kTankPsia = 100.0f, kFlowLbmPerSec = 1.0f, kFrictionFactor = 0.02f;
constexpr double kDiameterFeet = 2.0 / 12.0, kLengthFeet = 200.0;

class BatchSolve : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        ConnectLayers();
        Version::SetVersionInfo();
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        savedProperties_ = model.SystemProperties();
        // The fluid data of a new model (its equation of state and enthalpy model), whatever an earlier test chose.
        COMPDATA::SetSystemPropertiesDefaults(model.SystemProperties());
        savedControl_ = model.Files().SolutionControl;
        // openModel names the document after the file read, as the program does; the name goes with the test.
        savedModelName_ = OpenModel().Document().ModelName;
        // A start-up run by an earlier test leaves its preference defaults (title, summaries) in the output
        // control; these tests expect the output of a model that states none.
        savedOutputControl_ = model.Files().OutputControl;
        model.Files().OutputControl = OutputControlRecord{};
        // Nor costs, an optimization or goal-seek settings that another test set: the model written holds what
        // these records say.
        savedCosts_ = model.Files().CostSettings;
        savedOptimization_ = model.Files().OptimizationControl;
        savedGoalSeek_ = model.Files().GoalSeekControl();
        model.Files().CostSettings = CostSettingsRecord{};
        model.Files().OptimizationControl = OptimizationControlRecord{};
        model.Files().GoalSeekControl() = OptimizationControlRecord{};
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->ClearAllScenarios();
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        // Each test starts from a run of the document with nothing recorded.
        StartDocumentRun();
    }
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.SystemProperties() = savedProperties_;
        model.Files().SolutionControl = savedControl_;
        model.Files().OutputControl = savedOutputControl_;
        model.Files().CostSettings = savedCosts_;
        model.Files().OptimizationControl = savedOptimization_;
        model.Files().GoalSeekControl() = savedGoalSeek_;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelName = savedModelName_;
        fs::current_path(previousFolder_);
    }

    CJctCommon& addJunction(JctTypeCode type, int16_t number) {
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(code(type));
        jct->Number(number);
        jct->JctIndex(index);
        jct->Elevation(0.0f);
        jct->ElevationUnits("feet");
        jct->SetLoadFlagForObj(false);
        model.JunctionList().Junctions.push_back(jct);
        model.JunctionList().NumJcts = index;
        return *jct;
    }
    template <class Type>
    static Type& as(CJctCommon& jct) {
        return *dynamic_cast<Type*>(jct.SpecificJunctionType());
    }

    // Tank J1 of air at 100 psia and 70 deg. F -P1-> assigned outflow J2 of 1 lbm/sec, written to tiny.svx.
    // Without the tank J1 is an assigned inflow of the same flow at 70 deg. F: nothing fixes a pressure.
    fs::path writeTinyModel(bool withTank = true, const std::function<void(CPipe&)>& changePipe = {}) {
        // A new model: the numbers of a model read before are free again.
        DIALOG::ForgetKeptSections(model);
        auto air = std::make_shared<CFluid>();
        air->ParseData(SOLVMOD::handcalc::kAirRecord);
        air->RefTemp = 77.0f;
        air->RefEnthalpyUnits = "Btu/lbm";
        model.SystemProperties().FluidDatabaseSource = FluidSource::FluidDatabase;
        model.SystemProperties().NumberOfFluids = 1;
        model.SystemProperties().Fluids = {nullptr, air};
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        model.Files().AnalysisType = 1;

        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        if (withTank) {
            CJctTank& tank = as<CJctTank>(addJunction(JctTypeCode::Tank, 1));
            tank.SurfacePressure = kTankPsia;
            tank.SurfacePressureUnits = "psia";
            tank.Temperature = 70.0f;
            tank.TemperatureUnits = "deg. F";
            tank.Fluidname = "Air Test";
        } else {
            CJctFlowKnown& inflow = as<CJctFlowKnown>(addJunction(JctTypeCode::AssignedFlow, 1));
            inflow.FlowType = 1;
            inflow.FlowValue = kFlowLbmPerSec;
            inflow.FlowUnits = "lbm/sec";
            inflow.PositionCode = FlowKnownPosition::Inflow;
            inflow.Temperature = 70.0f;
            inflow.TemperatureUnits = "deg. F";
            inflow.Fluidname = "Air Test";
        }
        CJctFlowKnown& outflow = as<CJctFlowKnown>(addJunction(JctTypeCode::AssignedFlow, 2));
        outflow.FlowType = 1;
        outflow.FlowValue = kFlowLbmPerSec;
        outflow.FlowUnits = "lbm/sec";
        outflow.PositionCode = FlowKnownPosition::Outflow;
        outflow.Fluidname = "Air Test";

        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = 1;
        CPipe& pipe = model.PipeList().Pipes[1];
        pipe.PipeIndex = 1;
        pipe.Number(1);
        pipe.UpstreamJctLabel = 1;
        pipe.DownstreamJctLabel = 2;
        pipe.ID(static_cast<float>(kDiameterFeet));
        pipe.IDUnits("feet");
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(static_cast<float>(kLengthFeet), 0.0f);
        pipe.RoughnessType(static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor));
        pipe.Roughness(kFrictionFactor);
        model.JunctionList().Junctions[1]->AddPipe(-1, false, false);
        model.JunctionList().Junctions[2]->AddPipe(1, false, false);
        if (changePipe) changePipe(pipe);

        OpenModel().Document().ModelFilePath = (folder_ / "tiny.svx").string();
        EXPECT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
        // The batch must solve what the file holds, not what is left in memory.
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        return OpenModel().Document().ModelFilePath;
    }

    // The model and its run gone from memory, as in another session of the program.
    void forgetTheRun() {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        SOLVMOD::LastRunSummary() = SOLVMOD::RunSummaryRecord{};
        StartDocumentRun();
        ModelRunShell::Instance().ClearOutput();
        model.Files().OutputControl.OutputExists = 0;
    }
    // Opens the model file as the program does before an interactive run: read, then its current scenario loaded.
    void openModel(const fs::path& path) {
        OpenModel().Document().ModelFilePath = path.string();
        ASSERT_EQ(DIALOG::ReadModelFile(model, testsupport::ShownRunSolver().get(), OpenModel().Document().ModelFilePath), 0);
        OpenModel().Document().ModelName = path.string();
        std::string scenario = model.Files().ScenarioManager->CurrentPathName();
        model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), scenario, false);
    }
    static IterateForm& iterationWindow() {
        auto* form = dynamic_cast<IterateForm*>(Link<SOLVMOD::IterationWindow>::get());
        EXPECT_NE(form, nullptr);
        return *form;
    }

    std::ostringstream out, err;
    testsupport::TempFolder folder_{"stravo-batch-solve"};
    fs::path previousFolder_;
    std::string savedModelName_;
    SystemPropertiesRecord savedProperties_;
    SolutionControlRecord savedControl_;
    OutputControlRecord savedOutputControl_;
    CostSettingsRecord savedCosts_;
    OptimizationControlRecord savedOptimization_, savedGoalSeek_;
};

// Editors that mark UTF-8 put a byte-order mark before the first line of a list or a model file.
TEST_F(BatchSolve, AListAndAModelSavedWithAByteOrderMarkRun) {
    const fs::path modelFile = writeTinyModel();
    const std::string mark = "\xEF\xBB\xBF";
    folder_.write("tiny.svx", mark + testsupport::readWholeFile(modelFile));
    const fs::path list = folder_.write("runs.lst", mark + modelFile.string() + "\r\n");
    EXPECT_EQ(RunBatchCommandLine(OpenModel(), {list.string()}, out, err), kBatchSucceeded) << out.str() << err.str();
    EXPECT_THAT(out.str(), HasSubstr("Run Completed Successfully"));
}

// A length the pipe dialog would refuse, typed into the file or not a number at all, is named with its pipe and
// not solved as a pipe of no length.
TEST_F(BatchSolve, AnUnusableOrUnreadablePipeLengthIsNamedAndNotSolved) {
    const struct {
        const char* lengthText;
        std::vector<std::string> reasons;
    } cases[] = {
        {"-1200", {"Pipe 1: length -1200 feet must be a positive number."}},
        {"twelve hundred",
         {"\"twelve hundred\" is not a number that can be used; 0 used", "Pipe 1: length 0 feet must be a positive number."}},
        {"1e400", {"\"1e400\" is not a number that can be used; 0 used", "Pipe 1: length 0 feet must be a positive number."}},
    };
    for (const auto& c : cases) {
        const fs::path modelFile = writeTinyModel(true, [](CPipe& pipe) {
            pipe.ClearAllLengthSegments();
            pipe.AddLengthSegment(-1200.0f, 0.0f);
        });
        std::string text = testsupport::readWholeFile(modelFile);
        const auto at = text.find(",-1200,");
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 1, 5, c.lengthText);
        folder_.write("tiny.svx", text);
        out.str("");
        err.str("");
        EXPECT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchItemFailed) << c.lengthText;
        for (const std::string& reason : c.reasons) {
            EXPECT_THAT(err.str(), HasSubstr(reason)) << c.lengthText;
            EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr(reason)) << c.lengthText;
        }
        EXPECT_THAT(out.str(), Not(HasSubstr("Run Completed Successfully"))) << c.lengthText;
    }
}

// What the check list misses goes to the batch log and standard error, object by object.
TEST_F(BatchSolve, AModelThatIsNotDefinedNamesWhatItsCheckListMisses) {
    const fs::path modelFile = writeTinyModel(true, [](CPipe& pipe) { pipe.IDUnits("None"); });
    EXPECT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchItemFailed);
    const std::string reason = modelFile.string() + ": Pipe 1 is not defined: Pipe Inner Diameter";
    EXPECT_THAT(err.str(), HasSubstr(reason));
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr(reason));
    EXPECT_THAT(out.str(), HasSubstr("  - Model could not be run because it is not defined."));
}

TEST_F(BatchSolve, TankPipeOutflowModelSolvesToTheHandCalculation) {
    const fs::path modelFile = writeTinyModel();
    ASSERT_TRUE(fs::exists(modelFile));
    const int status = RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err);
    EXPECT_EQ(status, kBatchSucceeded) << out.str() << err.str();
    EXPECT_THAT(out.str(), HasSubstr("Run Completed Successfully")) << err.str();
    const auto& messages = DocumentRun().solveParts().report->Messages;
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Calculations converged."), messages.end());
    const double expected =
        kTankPsia - SOLVMOD::handcalc::IsothermalOutletStagnation(kTankPsia, 529.67, kFlowLbmPerSec, kDiameterFeet,
                                                                  kLengthFeet, kFrictionFactor);
    ASSERT_EQ(DocumentRun().network().NumJcts(), 2);
    const double solved = kTankPsia - DocumentRun().network().Jct(2).OutputPressureStag;
    EXPECT_NEAR(solved, expected, 0.03 * expected);
}

// A batch run happens inside the program's iteration window like any other run; nobody is there to close it, so
// its timer presses View Output one second after the solve converged.
TEST_F(BatchSolve, ABatchRunsIterationWindowClosesItselfWithViewOutputAfterOneSecond) {
    const fs::path modelFile = writeTinyModel();
    IterateForm& window = iterationWindow();
    const int64_t before = platform::ui::virtualClock().now();
    ASSERT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchSucceeded) << out.str() << err.str();
    EXPECT_EQ(platform::ui::virtualClock().now() - before, 1000);
    EXPECT_FALSE(window.isLoaded());
    EXPECT_TRUE(window.ViewOutputChosen());
    EXPECT_FALSE(window.Cancelled());
    EXPECT_EQ(window.caption(), "Converged");
    EXPECT_GE(window.LST_Message.indexOf("Calculations converged."), 0);
}

// Interactively the user closes the window: View Output builds the run's output in the Output window.
TEST_F(BatchSolve, AnInteractiveRunConvergesInTheIterationWindowAndViewOutputBuildsTheOutput) {
    openModel(writeTinyModel());
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) {
        EXPECT_EQ(f.caption(), "Converged");
        EXPECT_GE(f.LST_Message.indexOf("Calculations converged."), 0);
        EXPECT_FALSE(f.TIM_Auto.enabled());  // nothing to print or save: the window waits for the user
        f.BTN_ViewOutput.user().click();
    });
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_FALSE(outcome.Cancelled);
    EXPECT_TRUE(outcome.OutputExists);
    EXPECT_FALSE(iterationWindow().isLoaded());
    EXPECT_GE(ModelRunShell::Instance().Form().LST_GeneralOutput.indexOf("Total Inflow= 1.000 lbm/sec"), 0);
}

// Each step of the run's set-up is named once in the run's messages: the model's initialisation names itself.
TEST_F(BatchSolve, AnInteractiveRunNamesEachSetUpStepOnce) {
    openModel(writeTinyModel());
    std::vector<std::string> messages;
    platform::ui::TestScript script;
    script.onModal<IterateForm>([&](IterateForm& f) {
        for (int i = 0; i < f.LST_Message.listCount(); ++i) messages.push_back(f.LST_Message.list(i));
        f.BTN_ViewOutput.user().click();
    });
    ASSERT_EQ(RunDocumentModel().Status, 0);
    EXPECT_TRUE(script.done());
    for (const char* step : {"Setting up input...", "Initializing model...", "Running Solver..."})
        EXPECT_EQ(std::count(messages.begin(), messages.end(), step), 1) << step;
}

// The windows that settle the results themselves (output and unit preferences rebuild them, Solution Control and
// System Properties clear them when they must, the visual report only shows them) keep a run's results when they
// mark the model changed; an edit of the network clears them.
TEST_F(BatchSolve, ARunsResultsOutliveTheWindowsModelChangesButNotAnEdit) {
    openModel(writeTinyModel());
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    ASSERT_TRUE(RunDocumentModel().OutputExists);
    ASSERT_NE(model.Files().OutputControl.OutputExists, 0);
    OpenModel().Document().ModelSavedFlag(-1);
    Link<OutputControlSurroundings>::get()->MarkModelChanged(model);
    Link<ParameterPreferenceSurroundings>::get()->MarkModelChanged(model);
    Link<ModelDataControlSurroundings>::get()->MarkModelChanged(model);
    Link<SolutionControlSurroundings>::get()->MarkModelChanged(model);
    Link<SystemPropertiesFormLinks::ApplicationShell>::get()->MarkModelChanged();
    Link<VisualReportSurroundings>::get()->MarkModelChanged();
    EXPECT_NE(model.Files().OutputControl.OutputExists, 0);
    EXPECT_GE(ModelRunShell::Instance().Form().LST_GeneralOutput.indexOf("Total Inflow= 1.000 lbm/sec"), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    // An object's dialog changed the model: the results are gone.
    DialogLinks::shell().MarkModelChanged(model, true);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_LT(ModelRunShell::Instance().Form().LST_GeneralOutput.indexOf("Total Inflow= 1.000 lbm/sec"), 0);
}

// After an interactive run the visual report of the solved model is built (automatic refresh of output-mode
// parameters) and written as a picture; the pipe's outlet stagnation pressure in its text block is the hand
// calculation's.
TEST_F(BatchSolve, AfterARunTheVisualReportShowsTheSolvedPressuresAndIsWrittenAsAPicture) {
    openModel(writeTinyModel());
    const VisualReportControlRecord saved = model.Files().VisualReportControl;
    model.Files().VisualReportControl.PipeOutput = {2, {0, 11, 12}};
    model.Files().VisualReportControl.AutoRefresh = -1;
    model.Files().VisualReportControl.NumDigits = 4;
    model.Files().PipeOutputParams.param(11)->Units = model.Files().PipeOutputParams.param(12)->Units = "psia";
    model.JunctionList().Junctions[1]->ImageLeft(600), model.JunctionList().Junctions[1]->ImageTop(1200);
    model.JunctionList().Junctions[2]->ImageLeft(4800), model.JunctionList().Junctions[2]->ImageTop(1200);
    model.PipeList().Pipes[1].RemoveAllVertices();
    model.PipeList().Pipes[1].AddVertex(0, 840, 1440, 0);
    model.PipeList().Pipes[1].AddVertex(1, 5040, 1440, 0);
    model.PipeList().Pipes[1].ShowOnVR = 1 | 8 | 16;
    model.PipeList().Pipes[1].LabelText = "P1";
    for (int16_t j : {1, 2}) model.JunctionList().Junctions[static_cast<size_t>(j)]->ShowOnVR = 1 | 16;
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    ASSERT_TRUE(RunDocumentModel().OutputExists);
    VisualForm& report = StartUp::VisualReportWindow();
    ASSERT_TRUE(report.ContentExists());
    EXPECT_EQ(model.Files().VisualReportControl.DisplayMode, kVisualReportOutputMode);
    ASSERT_GE(report.TextLabels.size(), 2u);
    const std::string& block = report.TextLabels[static_cast<size_t>(model.PipeList().Pipes[1].VRIndex)].Caption;
    const size_t at = block.find("Po Out=");
    ASSERT_NE(at, std::string::npos) << block;
    EXPECT_NE(block.find(" psia", at), std::string::npos) << block;
    const double shown = std::atof(block.c_str() + at + 7);
    const double drop = kTankPsia - SOLVMOD::handcalc::IsothermalOutletStagnation(kTankPsia, 529.67, kFlowLbmPerSec,
                                                                                  kDiameterFeet, kLengthFeet, kFrictionFactor);
    EXPECT_NEAR(kTankPsia - shown, drop, 0.03 * drop) << block;
    platform::canvas::DisplayList picture = report.Surface.snapshot();
    picture.width = 7200, picture.height = 3600;
    const fs::path png = folder_.path() / "tiny_visual_report.png";
    ASSERT_TRUE(platform::canvas::writePng(picture, png.string()).ok);
    const auto lines = std::count_if(picture.items.begin(), picture.items.end(),
                                     [](const auto& item) { return item.kind == platform::canvas::PrimitiveKind::Line; });
    EXPECT_EQ(lines, 1);  // the pipe
    EXPECT_GT(fs::file_size(png), 1000u);
    if (const char* keep = std::getenv("STRAVO_KEEP_PICTURES"))
        fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
    GRAPHICS::ClearVisualReport(model, report);
    model.Files().VisualReportControl = saved;
    OUTPUT::BuildOutputParameterCatalogue(model);
}

// A run's results are archived in its scenario by View Output, saved with the model and shown again, as they
// were, when the model is opened: without a new run.
TEST_F(BatchSolve, ARunsResultsAreSavedWithTheModelAndComeBackWhenItIsOpened) {
    const fs::path modelFile = writeTinyModel();
    openModel(modelFile);
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    ASSERT_TRUE(script.done());
    ASSERT_EQ(outcome.Status, 0);
    ASSERT_TRUE(outcome.OutputExists);

    // The archive holds the solved values: the assigned outflow's 1 lbm/sec through the pipe, leaving the tank
    // at its 100 psia, and the hand calculation's pressure at the outflow (isothermal, 3 % of the drop).
    const CScenario& run = *model.Files().ScenarioManager->ActiveScenario();
    ASSERT_TRUE(run.IsThereOutputDataAvailable());
    const std::string pipeLine = run.ArchiveLine(ArchiveTable::Pipe, 1, 1);
    EXPECT_EQ(pipeLine, model.PipeList().Pipes[1].ArchiveOutput());
    EXPECT_NEAR(model.PipeList().Pipes[1].OutputFlowPipe, kFlowLbmPerSec, 1e-4);
    EXPECT_NEAR(model.PipeList().Pipes[1].OutputPressureStag(1), kTankPsia, 1e-6);
    const double expected = SOLVMOD::handcalc::IsothermalOutletStagnation(kTankPsia, 529.67, kFlowLbmPerSec,
                                                                          kDiameterFeet, kLengthFeet, kFrictionFactor);
    EXPECT_NEAR(model.JunctionList().Junctions[2]->OutputPressureStag, expected, 0.03 * (kTankPsia - expected));
    const std::vector<std::string> jctLines = {run.ArchiveLine(ArchiveTable::Jct, 1, 1), run.ArchiveLine(ArchiveTable::Jct, 2, 1)};
    EXPECT_EQ(jctLines[0], model.JunctionList().Junctions[1]->ArchiveOutput());
    EXPECT_EQ(jctLines[1], model.JunctionList().Junctions[2]->ArchiveOutput());
    const std::string legLine = run.ArchiveLine(ArchiveTable::Leg, 1, 1);
    EXPECT_FALSE(legLine.empty());
    const std::string generalData = run.Archive.GeneralData[0];
    ASSERT_TRUE(ModelRunShell::Instance().SaveOutputText(OpenModel(), (folder_ / "run.txt").string()));
    const std::string runOutput = testsupport::readWholeFile(folder_ / "run.txt");

    EXPECT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_THAT(testsupport::readWholeFile(modelFile), HasSubstr("[PIPE ARCHIVE DATA -- SCENARIO #1 -- Base Scenario]"));

    // Another session: nothing of the run is left in memory.
    forgetTheRun();
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    openModel(modelFile);

    const CScenario& reopened = *model.Files().ScenarioManager->ActiveScenario();
    ASSERT_TRUE(reopened.IsThereOutputDataAvailable());
    EXPECT_EQ(reopened.ArchiveLine(ArchiveTable::Pipe, 1, 1), pipeLine);
    EXPECT_EQ(reopened.Archive.GeneralData[0], generalData);
    EXPECT_EQ(model.PipeList().Pipes[1].ArchiveOutput(), pipeLine);
    EXPECT_EQ(model.JunctionList().Junctions[1]->ArchiveOutput(), jctLines[0]);
    EXPECT_EQ(model.JunctionList().Junctions[2]->ArchiveOutput(), jctLines[1]);
    EXPECT_NE(model.Files().OutputControl.OutputExists, 0);
    ASSERT_TRUE(ModelRunShell::Instance().SaveOutputText(OpenModel(), (folder_ / "reopened.txt").string()));
    EXPECT_EQ(testsupport::readWholeFile(folder_ / "reopened.txt"), runOutput);
}

// The model file's text without what holds a run's stored results: the scenario's archives of the pipe,
// junction, leg and general results with their archive info, and the name of each scenario's results file.
std::string withoutStoredResults(const std::string& text) {
    std::string kept;
    bool inResults = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        if (!line.empty() && line[0] == '[') inResults = line.find("ARCHIVE") != std::string::npos;
        if (!inResults && line.rfind("Outfile #", 0) != 0) kept += line;
        at = end;
    }
    return kept;
}

// A run leaves the model the user saved as it was: saving after the run writes what saving before it wrote, but
// for the results the run stores with the scenario.
TEST_F(BatchSolve, SavingABundledExampleAfterItsRunWritesTheModelItWroteBeforeButForTheStoredResults) {
    for (const char* name : {"gas_network.svx", "steam_line.svx"}) {
        SCOPED_TRACE(name);
        const fs::path modelFile = folder_ / name;
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, modelFile, fs::copy_options::overwrite_existing);
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        openModel(modelFile);
        ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
        const std::string before = testsupport::readWholeFile(modelFile);

        platform::ui::TestScript script;
        script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
        const SOLVMOD::RunOutcome outcome = RunDocumentModel();
        ASSERT_TRUE(script.done());
        ASSERT_EQ(outcome.Status, 0);
        ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
        const std::string after = testsupport::readWholeFile(modelFile);

        EXPECT_THAT(after, HasSubstr("[PIPE ARCHIVE DATA -- SCENARIO #1 -- Base Scenario]"));
        EXPECT_THAT(after, HasSubstr("Outfile #1= " + modelFile.stem().string() + "_1.out\r\n"));
        EXPECT_EQ(withoutStoredResults(after), withoutStoredResults(before));
        forgetTheRun();
    }
}

// Archived results are outside input: a model file whose archive holds numbers no run could give (huge,
// negative, not numbers) opens, and its output is built or refused, without a fault.
TEST_F(BatchSolve, AModelWhoseArchivedResultsAreDamagedStillOpens) {
    const fs::path modelFile = writeTinyModel();
    openModel(modelFile);
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    ASSERT_EQ(RunDocumentModel().Status, 0);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    const std::string saved = testsupport::readWholeFile(modelFile);
    const std::string pipeCount = "NumberOfArchivePipes= 1\r\n";
    const std::string jctCount = "NumberOfArchiveJcts= 2\r\n";
    const auto replaceLineAfter = [](std::string text, const std::string& key, const std::string& line) {
        const size_t at = text.find(key);
        if (at == std::string::npos) return std::string();
        const size_t start = at + key.size();
        return text.replace(start, text.find("\r\n", start) - start, line);
    };
    const std::string damagedPipes[] = {
        "1,1e308,1e308,-1e308,-5,0,nan,inf,1e308,0,-1e308,1e308,-1,1,1e308,1e308,0,0,0,0,0,0,0",
        "1,-4,100,-100,0,0,0,0,0,0,7,-7,1e30,1e30,0,0,0,0,32767,2,0.5,0.5,3,99,2,1e308,1e308",
        "1,5,100,100,500,500,0,0,0,0,1e308,-3,1e308,-1e308,1e-300,0,1,1,0,0,0,0",
        "1,5,100,100,500,500,0,0,0,0,1,1,3,0.5,0.07,0.07,1,1,0,0,0,0",
        "1,x,y,z",
    };
    for (const std::string& pipeLine : damagedPipes) {
        std::string text = replaceLineAfter(saved, pipeCount, pipeLine);
        text = replaceLineAfter(text, jctCount, "1,-1e308,1e308,nan,0,0,0,0,0,0,0,0");
        ASSERT_FALSE(text.empty());
        folder_.write("tiny.svx", text);
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        openModel(modelFile);
        EXPECT_EQ(model.PipeList().NumPipes, 1) << pipeLine;
        EXPECT_EQ(model.JunctionList().NumJcts, 2) << pipeLine;
    }
}

// Interactively the junctions without a reference pressure are listed in their own window, after the iteration
// window closed; the run ends without an error box and without output.
TEST_F(BatchSolve, AnInteractiveRunWithoutAReferencePressureListsTheJunctionsInTheirWindow) {
    openModel(writeTinyModel(false));
    platform::ui::TestScript script;
    script.onModal<PressureNotDefinedForm>([](PressureNotDefinedForm& f) {
        EXPECT_FALSE(iterationWindow().isLoaded());
        const platform::ui::Grid& grid = f.GRD_PressuresNotDefined;
        ASSERT_EQ(grid.rows(), 3);
        EXPECT_EQ(grid.textMatrix(1, 0), "1");
        EXPECT_EQ(grid.textMatrix(2, 0), "2");
        f.BTN_OK.user().click();
    });
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(outcome.EndedQuietly);
    EXPECT_FALSE(outcome.OutputExists);
    EXPECT_TRUE(script.messages().empty());
}

// Save Output writes the Output window's text: to the file asked for the first time, then to that file again;
// a file that cannot be written is said so.
TEST_F(BatchSolve, SaveOutputWritesTheOutputWindowsTextToTheChosenFileAndThenToTheSameFile) {
    openModel(writeTinyModel());
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    ASSERT_TRUE(RunDocumentModel().OutputExists);
    DIALOG::FileDialogsState().OutputFilePath.clear();
    const fs::path chosen = folder_ / "saved.dat";
    script.expectFileDialog("Save Output As").choose(chosen.string());
    DIALOG::SaveOutputToLastFile(OpenModel());
    ASSERT_TRUE(fs::exists(chosen));
    EXPECT_EQ(lineStarting(linesOf(testsupport::readWholeFile(chosen)), "Total Inflow= "), "Total Inflow= 1.000 lbm/sec");
    EXPECT_EQ(DIALOG::FileDialogsState().OutputFilePath, chosen.string());
    EXPECT_EQ(model.Files().ScenarioManager->ActiveScenario()->ScenarioOutputFileName(), "saved.dat");
    fs::remove(chosen);
    DIALOG::SaveOutputToLastFile(OpenModel());  // no dialog the second time
    EXPECT_TRUE(fs::exists(chosen));
    DIALOG::FileDialogsState().OutputFilePath = (folder_ / "no such folder" / "saved.dat").string();
    // The system's reason, as the batch gives it.
    script.expectMessage("Output could not be written to file " + (folder_ / "no such folder" / "saved.dat").string() +
                         ": ");
    DIALOG::SaveOutputToLastFile(OpenModel());
    EXPECT_TRUE(script.done());
    DIALOG::FileDialogsState().OutputFilePath.clear();
}

// Changed solution control settings outdate the run's results: OK in Solution Control empties the Output window.
TEST_F(BatchSolve, NewSolutionControlSettingsClearTheOutputOfTheRunBefore) {
    openModel(writeTinyModel());
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    ASSERT_TRUE(RunDocumentModel().OutputExists);
    const platform::ui::ListBox& general = ModelRunShell::Instance().Form().LST_GeneralOutput;
    ASSERT_GT(general.listCount(), 0);
    script.onModal<SolutionControlForm>([](SolutionControlForm& f) { f.BTN_OK.user().click(); });
    // The run left output, so the user is asked before it goes.
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f) { f.BTN_OK.user().click(); });
    SolutionControlForm(model).ShowFromMenu();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(general.listCount(), 0);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
}

// A run that ran out of iterations is not lost: the limit raised in Solution Control reaches the solve, and
// Continue resumes the failed run until it converges.
TEST_F(BatchSolve, ContinueAfterRaisingTheIterationLimitInSolutionControlConvergesTheFailedRun) {
    openModel(writeTinyModel());
    model.Files().SolutionControl.MaximumIterations = 1;
    platform::ui::TestScript script;
    script.expectMessage("Did not converge on Flow solution in 1 iterations.");
    script.onModal<IterateForm>([this](IterateForm& f) {
        ASSERT_EQ(f.caption(), "Convergence Failed");
        EXPECT_EQ(f.LST_Message.indexOf("Calculations converged."), -1);
        EXPECT_EQ(f.LBL_MaxIter.caption(), "1");
        f.BTN_SolutionControl.user().click();
        EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 500);
        EXPECT_EQ(f.LBL_MaxIter.caption(), "500");
        EXPECT_EQ(f.caption(), "Convergence Failed");
        ASSERT_EQ(f.BTN_Pause.caption(), "C&ontinue");
        f.BTN_Pause.user().click();
        EXPECT_EQ(f.caption(), "Converged");
        EXPECT_GE(f.LST_Message.indexOf("Calculations converged."), 0);
        f.BTN_ViewOutput.user().click();
    });
    script.onModal<SolutionControlForm>([](SolutionControlForm& f) {
        EXPECT_FALSE(f.CalledFromMenu);
        f.SSTab.user().choose(2);
        EXPECT_EQ(f.TXT_MaxIterations.text(), "1");
        f.TXT_MaxIterations.user().type("500");
        f.BTN_OK.user().click();
    });
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_TRUE(outcome.OutputExists);
    const double expected =
        kTankPsia - SOLVMOD::handcalc::IsothermalOutletStagnation(kTankPsia, 529.67, kFlowLbmPerSec, kDiameterFeet,
                                                                  kLengthFeet, kFrictionFactor);
    EXPECT_NEAR(kTankPsia - DocumentRun().network().Jct(2).OutputPressureStag, expected, 0.03 * expected);
    EXPECT_GE(ModelRunShell::Instance().Form().LST_GeneralOutput.indexOf("Total Inflow= 1.000 lbm/sec"), 0);
}

TEST_F(BatchSolve, BatchWritesTheOutputTextBesideTheModelWithTheSolvedNumbers) {
    const fs::path modelFile = writeTinyModel();
    ASSERT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchSucceeded) << out.str() << err.str();
    // The printed summary tells the run's status and its overall results.
    EXPECT_THAT(out.str(), HasSubstr(modelFile.string() + ": Calculations converged.\n  Overall Delta Pressure = "));
    EXPECT_THAT(out.str(), HasSubstr("\n  Total Inflow= 1.000 lbm/sec\n  Total Outflow= 1.000 lbm/sec\n"));
    // No output name was ever given: the batch makes one from the model's title.
    const fs::path dat = folder_ / "tiny_1.dat";
    EXPECT_THAT(out.str(), HasSubstr("  - Output sent to file " + dat.string() + ", "));
    ASSERT_TRUE(fs::exists(dat)) << out.str();
    const std::string text = testsupport::readWholeFile(dat);
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_EQ(lineStarting(lines, "*** General"), "*** General *********************");
    EXPECT_EQ(lineStarting(lines, "Input File:"), "Input File: " + modelFile.string());
    EXPECT_EQ(lineStarting(lines, "Number Of Pipes="), "Number Of Pipes= 1");
    EXPECT_EQ(lineStarting(lines, "Number Of Junctions="), "Number Of Junctions= 2");
    EXPECT_NEAR(numberAfter(lines, "Total Inflow= "), kFlowLbmPerSec, 1e-3);
    EXPECT_NEAR(numberAfter(lines, "Total Outflow= "), kFlowLbmPerSec, 1e-3);
    EXPECT_EQ(lineStarting(lines, "Maximum Pressure is "), "Maximum Pressure is 100.0 psia at Junction 1 Outlet");
    // The lowest pressure is the outflow's, the tank's less the pipe's loss of the hand calculation.
    const double drop =
        kTankPsia - SOLVMOD::handcalc::IsothermalOutletStagnation(kTankPsia, 529.67, kFlowLbmPerSec, kDiameterFeet,
                                                                  kLengthFeet, kFrictionFactor);
    const std::string lowest = lineStarting(lines, "Minimum Pressure is ");
    EXPECT_THAT(lowest, HasSubstr(" psia at Junction 2 "));
    EXPECT_NEAR(numberAfter(lines, "Minimum Pressure is "), kTankPsia - drop, 0.03 * drop);
    EXPECT_NEAR(numberAfter(lines, "Overall Delta Pressure = "), -drop, 0.03 * drop);
    EXPECT_THAT(text, Not(HasSubstr("N/A")));

    // The results file of the run lies beside the model too and reads back the solved flow.
    EXPECT_TRUE(fs::exists(folder_ / "tiny_1.out"));
    CTransientOutput results;
    results.OpenFile(model, true, 0, true);
    ASSERT_EQ(results.FileIsOpen, -1);
    constexpr int16_t kPipeMassFlow = 4;
    EXPECT_NEAR(results.GetSingleValue(0, 1, kPipeMassFlow, 0.0f, 0, "", true, 0), kFlowLbmPerSec, 1e-3);
    results.CloseFile(true);

    const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/app/batch_tiny.dat";
    EXPECT_EQ(maskedOutput(text), maskedOutput(testsupport::readWholeFile(golden)));
}

// An extended-time run's results are stored with the model, its results file beside it: reopened, the scenario
// shows the same output, and the results file reads back the 1 lbm/sec the tank gave at every saved step.
TEST_F(BatchSolve, AnExtendedTimeRunsResultsComeBackWithItsResultsFileWhenTheModelIsOpened) {
    struct Restored {
        const Model model;
        TransientControlRecord transient = model.Files().TransientControl;
        int16_t analysis = model.Files().AnalysisType;
        ~Restored() {
            model.Files().TransientControl = transient;
            model.Files().AnalysisType = analysis;
        }
    } restored{model};
    const fs::path modelFile = writeTinyModel(true, [this](CPipe&) {
        model.Files().AnalysisType = 0;
        model.Files().TransientControl.StartTime = 0.0f;
        model.Files().TransientControl.StopTime = 10.0f;
        model.Files().TransientControl.TimeStep = 5.0f;
        model.Files().TransientControl.TimeUnits = model.Files().TransientControl.TimeStepUnits = "seconds";
        model.Files().TransientControl.StartTimeSeconds = 0.0f;
        model.Files().TransientControl.StopTimeSeconds = 10.0f;
        model.Files().TransientControl.TimeStepSeconds = 5.0f;
        model.Files().TransientControl.TotalSteps = 2;
        model.Files().TransientControl.Frequency = 1;
    });
    openModel(modelFile);
    ASSERT_EQ(model.Files().AnalysisType, 0);
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewOutput.user().click(); });
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    ASSERT_TRUE(script.done());
    ASSERT_EQ(outcome.Status, 0);
    ASSERT_TRUE(outcome.OutputExists);
    const std::string resultsFile = model.Files().ScenarioManager->ActiveScenario()->TransientOutputFileNameFullPath();
    ASSERT_TRUE(fs::exists(resultsFile)) << resultsFile;
    ASSERT_TRUE(ModelRunShell::Instance().SaveOutputText(OpenModel(), (folder_ / "run.txt").string()));
    const std::string runOutput = testsupport::readWholeFile(folder_ / "run.txt");
    EXPECT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));

    // Another session: nothing of the run is left in memory.
    forgetTheRun();
    model.Files().TransientControl = TransientControlRecord{};
    model.Files().AnalysisType = 1;
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    openModel(modelFile);

    EXPECT_EQ(model.Files().AnalysisType, 0);
    const CScenario& reopened = *model.Files().ScenarioManager->ActiveScenario();
    ASSERT_TRUE(reopened.IsThereOutputDataAvailable());
    EXPECT_EQ(reopened.TransientOutputFileNameFullPath(), resultsFile);
    EXPECT_NE(model.Files().OutputControl.OutputExists, 0);
    ASSERT_TRUE(ModelRunShell::Instance().SaveOutputText(OpenModel(), (folder_ / "reopened.txt").string()));
    EXPECT_EQ(testsupport::readWholeFile(folder_ / "reopened.txt"), runOutput);
    CTransientOutput results;
    results.OpenFile(model, true, 0, true);
    ASSERT_EQ(results.FileIsOpen, -1);
    constexpr int16_t kPipeMassFlow = 4;
    for (float seconds : {0.0f, 5.0f, 10.0f})
        EXPECT_NEAR(results.GetSingleValue(0, 1, kPipeMassFlow, seconds, 0, "", true, 0), kFlowLbmPerSec, 1e-3) << seconds;
    results.CloseFile(true);
}

// Three scenarios of one model, their tank at 100, 60 and 150 psia, run in one batch from a list of their path
// names: each output holds its own tank pressure and the outflow pressure of the hand calculation from it.
TEST_F(BatchSolve, ABatchOverScenariosSolvesEachScenarioWithItsOwnTankPressure) {
    const fs::path modelFile = writeTinyModel();
    openModel(modelFile);
    const struct {
        const char* path;
        float tankPsia;
    } scenarios[] = {{"Base Scenario", kTankPsia}, {"Base Scenario/Low", 60.0f}, {"Base Scenario/High", 150.0f}};
    model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
    for (const auto& scenario : scenarios) {
        const std::string path = scenario.path;
        if (path == "Base Scenario") continue;
        ASSERT_NE(model.Files().ScenarioManager->AddScenario(path.substr(path.rfind('/') + 1), path, "Base Scenario", "", false, false), -1);
        std::string loading = path;
        model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), loading, false);
        ASSERT_EQ(model.Files().ScenarioManager->CurrentPathName(), path);
        as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressure = scenario.tankPsia;
        model.Files().ScenarioManager->UpdateCurrentScenario(model, false);
    }
    std::string base = "Base Scenario";
    model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), base, false);
    ASSERT_FLOAT_EQ(as<CJctTank>(*model.JunctionList().Junctions[1]).SurfacePressure, kTankPsia);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);

    const fs::path list = folder_.write("scenarios.lst", "Base Scenario/High\r\nBase Scenario\r\nBase Scenario/Low\r\n");
    ASSERT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string(), list.string()}, out, err), kBatchSucceeded) << out.str() << err.str();
    // The status lines name the output of each item in list order.
    std::vector<std::string> outputs;
    for (const std::string& line : linesOf(out.str()))
        if (line.rfind("  - Output sent to file ", 0) == 0)
            outputs.push_back(line.substr(24, line.rfind(", ") - 24));
    ASSERT_EQ(outputs.size(), 3u) << out.str();
    const float listed[] = {150.0f, kTankPsia, 60.0f};
    for (size_t i = 0; i < 3; ++i) {
        const std::vector<std::string> lines = linesOf(testsupport::readWholeFile(outputs[i]));
        EXPECT_NEAR(numberAfter(lines, "Maximum Pressure is "), listed[i], 0.05) << outputs[i];
        const double drop = listed[i] - SOLVMOD::handcalc::IsothermalOutletStagnation(
                                            listed[i], 529.67, kFlowLbmPerSec, kDiameterFeet, kLengthFeet, kFrictionFactor);
        EXPECT_NEAR(numberAfter(lines, "Minimum Pressure is "), listed[i] - drop, 0.03 * drop) << outputs[i];
    }
    // The last scenario stays loaded, marked as run in the batch, as do the others.
    EXPECT_EQ(model.Files().ScenarioManager->CurrentPathName(), "Base Scenario/Low");
    for (const auto& scenario : scenarios)
        EXPECT_TRUE(model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->GetScenarioIndex(scenario.path))->IncludeInBatchFile)
            << scenario.path;
}

// A list line that names no scenario of the model is not solved as the scenario the model falls back to.
TEST_F(BatchSolve, AScenarioTheModelDoesNotHaveFailsItsItemOnly) {
    const fs::path modelFile = writeTinyModel();
    const fs::path list = folder_.write("scenarios.lst", "Base Scenario/Missing\nBase Scenario\n");
    EXPECT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string(), list.string()}, out, err), kBatchItemFailed) << out.str();
    EXPECT_THAT(err.str(), HasSubstr("The model has no scenario \"Base Scenario/Missing\"."));
    EXPECT_THAT(out.str(), HasSubstr("Base Scenario/Missing\n  - Model could not be run because it is not defined.\n"));
    EXPECT_THAT(out.str(), HasSubstr("\nBase Scenario\n  - Output sent to file "));
    EXPECT_THAT(out.str(), HasSubstr("  - Run Completed Successfully"));
}

TEST_F(BatchSolve, ModelWithoutAReferencePressureFailsWithItsReasonInTheBatchLog) {
    const fs::path modelFile = writeTinyModel(false);
    EXPECT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchItemFailed) << out.str() << err.str();
    EXPECT_THAT(out.str(), Not(HasSubstr("Run Completed Successfully")));
    EXPECT_THAT(out.str(), Not(HasSubstr("Total Inflow=")));
    EXPECT_THAT(out.str(), HasSubstr("Errors encountered during batch runs..."));
    const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
    EXPECT_THAT(log, HasSubstr(modelFile.string() + ": There are areas in the model that do not have a reference pressure."));
    // Both assigned flows are named with the side that lacks the pressure.
    EXPECT_THAT(log, HasSubstr("1 | "));
    EXPECT_THAT(log, HasSubstr("2 | "));
    EXPECT_FALSE(fs::exists(folder_ / "tiny_1.dat"));
}

// Costs calculated for a model that no cost database prices, with a fixed energy cost typed and its currency left
// unchosen: the run is priced in the base currency with no complaint about units, and its time is the run's own.
TEST_F(BatchSolve, CostsOfAModelWithoutCostDataRunWithoutAUnitComplaint) {
    const CostSettingsRecord saved = model.Files().CostSettings;
    const OptimizationControlRecord savedControl = model.Files().OptimizationControl;
    OptimizationControlRecord& control = model.Files().OptimizationControl;
    control.Level = 2;  // calculate costs, do not optimize
    control.ObjectiveCategory = 10;
    control.NumObjectiveCostTypes = 2;
    control.ObjectiveCostTypes[1] = 1, control.ObjectiveCostTypes[2] = 9;
    CostSettingsRecord& costs = model.Files().CostSettings;
    costs.CostLevel = 2;
    costs.CostDataType = 10;
    costs.NumCostTypes = 2;
    costs.CostTypes[1] = 1, costs.CostTypes[2] = 9;
    costs.SystemLife = 10.0f, costs.SystemLifeUnits = "years";
    costs.EnergyCostSource = 1, costs.EnergyCost = 0.1f, costs.EnergyCostPerUnits = "kW-hr";
    costs.EnergyCostUnits = "None";
    const fs::path modelFile = writeTinyModel();
    model.Files().CostSettings = saved;
    model.Files().OptimizationControl = savedControl;
    const int status = RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err);
    EXPECT_EQ(status, kBatchSucceeded) << out.str() << err.str();
    const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
    EXPECT_THAT(log, Not(HasSubstr("incorrect set of units"))) << log;
    EXPECT_THAT(out.str() + err.str(), Not(HasSubstr("incorrect set of units")));
}

// A model saved with goal seek and control switched on but no goal or variable applied runs as a goal seek run
// without trials: its one solve is the model as set up, and the batch item succeeds with its output.
TEST_F(BatchSolve, AModelWithGoalSeekInUseButNothingAppliedSolvesAsSet) {
    const int16_t saved = model.Files().VqkAccess;
    model.Files().VqkAccess = 1;
    const fs::path modelFile = writeTinyModel();
    model.Files().VqkAccess = 2;  // the batch must take the setting from the file
    const int status = RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err);
    model.Files().VqkAccess = saved;
    EXPECT_EQ(status, kBatchSucceeded) << out.str() << err.str();
    const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
    EXPECT_THAT(log, Not(HasSubstr(SOLVMOD::kGoalSeekUnavailable)));
    const auto& messages = DocumentRun().solveParts().report->Messages;
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Calculations converged."), messages.end());
    EXPECT_TRUE(fs::exists(folder_ / "tiny_1.dat"));
}

TEST_F(BatchSolve, EachModelOfAListGetsItsOwnOutputText) {
    const fs::path first = writeTinyModel();
    const fs::path second = folder_ / "other.svx";
    fs::copy_file(first, second);
    const fs::path list = folder_ / "both.lst";
    {
        std::ofstream file(list, std::ios::binary);
        file << first.string() << "\r\n" << second.string() << "\r\n";
    }
    ASSERT_EQ(RunBatchCommandLine(OpenModel(), {list.string()}, out, err), kBatchSucceeded) << out.str() << err.str();
    for (const fs::path& dat : {folder_ / "tiny_1.dat", folder_ / "other_1.dat"}) {
        ASSERT_TRUE(fs::exists(dat)) << dat << "\n" << out.str();
        EXPECT_EQ(lineStarting(linesOf(testsupport::readWholeFile(dat)), "Total Inflow= "), "Total Inflow= 1.000 lbm/sec");
    }
}

TEST_F(BatchSolve, AnExportLineMakesTheNextModelsWriteTheirOutputAsCommaSeparatedText) {
    const fs::path modelFile = writeTinyModel();
    const fs::path list = folder_ / "export.lst";
    {
        std::ofstream file(list, std::ios::binary);
        file << " export \r\n" << modelFile.string() << "\r\n";
    }
    ASSERT_EQ(RunBatchCommandLine(OpenModel(), {list.string()}, out, err), kBatchSucceeded) << out.str() << err.str();
    const fs::path exported = folder_ / "tiny.TXT";
    ASSERT_TRUE(fs::exists(exported)) << out.str();
    const std::vector<std::string> lines = linesOf(testsupport::readWholeFile(exported));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "General"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"Total Inflow= 1.000 lbm/sec\""), lines.end());
}

TEST_F(BatchSolve, AnEmptyOrderListGivesTheDefaultColumnsWithUnitsAndAGivenOneIsKept) {
    OutputOrderList none;
    const std::vector<COutputParam*> defaults = OutputColumnsFor(model.ModelUnits(), none, model.Files().JctOutputParams);
    ASSERT_GE(defaults.size(), 2u);
    for (size_t i = 1; i < defaults.size(); ++i) EXPECT_LT(defaults[i - 1]->AppDefault, defaults[i]->AppDefault);
    for (const COutputParam* p : defaults) {
        EXPECT_GT(p->AppDefault, 0);
        // Every column with units shows one of its own family.
        if (p->UsesUnits && p->UnitType >= 0) {
            EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), p->UnitType, p->Units)) << p->ID;
        }
    }
    OutputOrderList chosen;
    chosen.assign({4, 2});
    const std::vector<COutputParam*> kept = OutputColumnsFor(model.ModelUnits(), chosen, model.Files().JctOutputParams);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->ID, 4);
    EXPECT_EQ(kept[1]->ID, 2);
    // A table whose columns the user removed shows none, not the defaults again.
    OutputOrderList removed;
    removed.Count = OUTPUT::kColumnsRemovedCount;
    EXPECT_TRUE(OutputColumnsFor(model.ModelUnits(), removed, model.Files().JctOutputParams).empty());
}

// Three Steel Sch 40 pipes priced for the report only from the sample cost database, in a file that never chose its
// cost report columns ("Cost Report Order= " empty): the program's output shows the monetary objective's default
// columns, not the total alone.
TEST_F(BatchSolve, ACostReportThatNeverChoseItsColumnsPrintsTheDefaultOnes) {
    fs::copy_file(fs::path(STRAVO_TESTDATA_DIR) / "app" / "three_steel_pipes_costed.svx", folder_ / "costed.svx");
    const std::string command = "cd '" + folder_.path().string() + "' && '" + STRAVO_PROGRAM +
                                "' --batch costed.svx > batch.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::readWholeFile(folder_ / "batch.txt");
    const std::vector<std::string> lines = linesOf(testsupport::readWholeFile(folder_ / "costed_1.dat"));
    const auto start = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.rfind("*** Cost Report", 0) == 0; });
    ASSERT_NE(start, lines.end());
    const auto end = std::find_if(start + 1, lines.end(), [](const std::string& line) { return line.rfind("***", 0) == 0; });
    std::string heads, pipeOne;
    for (auto line = start; line != end; ++line) {
        heads += *line + "\n";
        if (pipeOne.empty() && line->find(" P1 ") != std::string::npos) pipeOne = *line;
    }
    for (const char* head : {"Type", "Name", "Material", "Installation", "Non-Recurring", "Maintenance", "Operation",
                             "Recurring", "TOTAL"})
        EXPECT_THAT(heads, HasSubstr(head));
    EXPECT_THAT(heads, Not(HasSubstr("Downtime")));
    // P1, 100 feet at the database's $20 a foot to install, in the row of the first block of columns.
    EXPECT_THAT(pipeOne, ContainsRegex("P1 +Pipe +First +[0-9,]+ +2,000 *$"));
}

// The bundled examples solve through the program itself, in a process of their own as the run command runs them,
// each writing the output text its golden copy holds and a results file; a missing model in a list fails the
// batch without stopping the others.
TEST_F(BatchSolve, BundledExamplesWriteTheirGoldenOutputAndAMissingModelFailsTheBatch) {
    fs::create_directory(folder_ / "examples");
    for (const char* name : {"gas_network.svx", "steam_line.svx", "examples.lst"})
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, folder_ / "examples" / name);
    const auto runProgram = [&](const std::string& list) {
        const std::string command = "cd '" + folder_.path().string() + "' && '" + STRAVO_PROGRAM + "' --batch " + list +
                                    " > batch.txt 2>&1";
        const int status = std::system(command.c_str());
        return std::make_pair(status, testsupport::readWholeFile(folder_ / "batch.txt"));
    };
    const auto [status, printed] = runProgram("examples/examples.lst");
    ASSERT_EQ(status, 0) << printed;
    EXPECT_THAT(printed, Not(HasSubstr("is not a number that can be used")));  // every field of them reads
    EXPECT_THAT(printed, HasSubstr("examples/gas_network.svx: Calculations converged."));
    EXPECT_THAT(printed, HasSubstr("examples/steam_line.svx: Calculations converged."));
    EXPECT_THAT(printed, HasSubstr("All batch runs completed without errors!"));
    for (const char* name : {"gas_network", "steam_line"}) {
        const fs::path dat = folder_ / "examples" / (std::string(name) + "_1.dat");
        ASSERT_TRUE(fs::exists(dat)) << dat;
        const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/app/" + name + "_1.dat";
        EXPECT_EQ(maskedOutput(testsupport::readWholeFile(dat)), maskedOutput(testsupport::readWholeFile(golden))) << name;
        const fs::path results = folder_ / "examples" / (std::string(name) + "_1.out");
        ASSERT_TRUE(fs::exists(results)) << results;
        EXPECT_GT(fs::file_size(results), 0u);
        // The General list names the results file the run wrote.
        const std::string text = testsupport::readWholeFile(dat);
        const size_t line = text.find("Output File: ");
        ASSERT_NE(line, std::string::npos) << name;
        std::string shown = text.substr(line + 13, text.find('\n', line) - line - 13);
        if (!shown.empty() && shown.back() == '\r') shown.pop_back();
        // As the model was named: here relative to the folder the batch ran in.
        EXPECT_EQ(fs::path(shown).filename(), results.filename()) << shown;
        EXPECT_TRUE(fs::equivalent(folder_ / shown, results)) << shown;
        // And the program with its version, as the About box shows it.
        Version::SetVersionInfo();
        EXPECT_THAT(text, HasSubstr("Application version: " + Version::GetVersionText(0) + "\r\n")) << name;
    }

    {
        std::ofstream file(folder_ / "with_missing.lst", std::ios::binary);
        file << "examples/gas_network.svx\r\nexamples/none.svx\r\nexamples/steam_line.svx\r\n";
    }
    const auto [failed, failedPrinted] = runProgram("with_missing.lst");
    EXPECT_NE(failed, 0) << failedPrinted;
    EXPECT_THAT(failedPrinted, HasSubstr("examples/steam_line.svx: Calculations converged."));
    EXPECT_THAT(failedPrinted, HasSubstr("Errors encountered during batch runs..."));
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr("File not found: examples/none.svx"));
}

}  // namespace
}  // namespace StartUp

namespace StartUp {
namespace {

void replaceWholeLine(std::string& text, const std::string& start, const std::string& with) {
    const size_t at = text.find("\n" + start);
    ASSERT_NE(at, std::string::npos) << start;
    const size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1, with);
}

void replaceAfter(std::string& text, const std::string& anchor, const std::string& from, const std::string& to) {
    const size_t at = text.find(anchor);
    ASSERT_NE(at, std::string::npos) << anchor;
    const size_t found = text.find(from, at);
    ASSERT_NE(found, std::string::npos) << from;
    text.replace(found, from.size(), to);
}

// Damaged or hand-edited copies of the bundled steam line (boiler J1 -P1- bend J2 -P2- bend J3 -P3- valve J4 -P4-
// user J5, connected by where the pipe ends lie): each fails its batch item, and the batch log and standard error
// name every object the check list finds not defined and the item it misses.
TEST_F(BatchSolve, ADamagedModelNamesEachObjectThatIsNotDefinedAndWhy) {
    const std::string original = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
        std::vector<std::string> reasons;
    } cases[] = {
        {"pipe drawn to nowhere",
         [](std::string& t) { replaceAfter(t, "\n4,User Drop,", ",17040,7440,", ",30000,7440,"); },
         {"Pipe 4 is not defined: Downstream Junction", "Junction 5 is not defined: Pipe Connections"}},
        {"deleted junction",
         [](std::string& t) {
             replaceWholeLine(t, "NumberOfJunctions=", "NumberOfJunctions= 4");
             const size_t at = t.find("\n3,5,16,2,Process User");
             ASSERT_NE(at, std::string::npos);
             t.erase(at + 1, t.find('\n', at + 1) - at);
         },
         {"Pipe 4 is not defined: Downstream Junction"}},
        {"duplicate pipe number",
         [](std::string& t) { replaceAfter(t, "\n2,Riser,", "2,Riser,", "1,Riser,"); },
         {"Junction 2 is not defined: Pipe Connections"}},
        {"short pipe count",
         [](std::string& t) { replaceWholeLine(t, "NumberOfPipes=", "NumberOfPipes= 3"); },
         {"Junction 4 is not defined: Pipe Connections", "Junction 5 is not defined: Pipe Connections"}},
        {"file cut at 90 %",
         [](std::string& t) { t.resize(t.size() * 9 / 10); },
         {"Junction 3 is not defined: Pipe Connections", "Junction 4 is not defined: Pipe Connections",
          "Junction 5 is not defined: Pipe Connections"}},
        {"junction on its own",
         [](std::string& t) {
             replaceWholeLine(t, "NumberOfJunctions=", "NumberOfJunctions= 6");
             const std::string bend = "6,3,16,2,Rack Bend,2,2,-3,7200,7200,";
             const size_t at = t.find("\n" + bend);
             ASSERT_NE(at, std::string::npos);
             std::string lone = t.substr(at + 1, t.find('\n', at + 1) - at - 1);
             lone.replace(0, bend.size(), "6,6,16,2,Lone Bend,0,30000,30000,");
             const size_t user = t.find("\n3,5,16,2,Process User");
             ASSERT_NE(user, std::string::npos);
             t.insert(t.find('\n', user + 1) + 1, lone + "\n");
         },
         {"Junction 6 is not defined: Pipe Connections"}},
    };
    for (const auto& c : cases) {
        std::string text = original;
        c.damage(text);
        const fs::path modelFile = folder_.write("steam.svx", text);
        fs::remove(folder_ / "BATCH.LOG");
        out.str("");
        err.str("");
        EXPECT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchItemFailed) << c.what << "\n" << out.str();
        EXPECT_THAT(out.str(), HasSubstr("  - Model could not be run because it is not defined.")) << c.what;
        const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
        for (const std::string& reason : c.reasons) {
            EXPECT_THAT(err.str(), HasSubstr(modelFile.string() + ": " + reason + "\n")) << c.what;
            EXPECT_THAT(log, HasSubstr(modelFile.string() + ": " + reason)) << c.what;
        }
        EXPECT_FALSE(fs::exists(folder_ / "steam_1.dat")) << c.what;
    }
    // The intact copy runs: what failed above is the damage, not the copy.
    const fs::path modelFile = folder_.write("steam.svx", original);
    err.str("");
    EXPECT_EQ(RunBatchCommandLine(OpenModel(), {modelFile.string()}, out, err), kBatchSucceeded) << err.str();
    EXPECT_THAT(err.str(), Not(HasSubstr("is not defined")));
}

// The batch builds its whole output without any window: with no output shell linked, the core writes the output
// text file and the comma-separated export; they match the Output window's, line for line, for the bundled examples
// (checked against their golden copies too) and for the steam line run for an extended time, whose companion
// tables and saved-step times only an extended-time run has; with the default print choices and with every
// section printed (internal results, heat transfer, time histories, per-type junction tables).
TEST_F(BatchSolve, WithoutAnOutputShellTheCoreWritesTheOutputTheOutputWindowWrites) {
    // The extended-time model is defined with the user's transient control.
    batchtest::TwoStepTransientInUse transient;
    const std::string steam = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
    std::string extended = steam;
    const size_t analysis = extended.find("\nAnalysisType= ");
    ASSERT_NE(analysis, std::string::npos);
    extended.replace(analysis + 1, extended.find('\n', analysis + 1) - analysis - 1, "AnalysisType= 0");
    const std::vector<std::pair<std::string, std::string>> models = {
        {"gas_network", testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx")},
        {"steam_line", steam},
        {"extended", extended},
    };
    const auto masked = [](const std::string& text) {
        return batchtest::maskedLines(text, {"Analysis run on:", "Application version:", "Input File:", "Output File:",
                                             "Execution Time="});
    };
    // The export quotes the same lines.
    const auto maskedExport = [](const std::string& text) {
        return batchtest::maskedLines(text, {"\"Analysis run on:", "\"Application version:", "\"Input File:",
                                             "\"Output File:", "\"Execution Time="});
    };
    // The summary of the run: its status and overall results, up to the next item of the list.
    const auto summaryOf = [](const std::string& printed, const std::string& model) {
        const size_t start = printed.find(model + ".svx: ");
        if (start == std::string::npos) return std::string();
        return printed.substr(start, printed.find("\nEXPORT", start) - start);
    };
    // One batch of the model in a folder of its own: its output text, its export and what the batch printed.
    struct Written {
        std::string text, exported, printed;
    };
    const auto runIn = [&](const std::string& folder, const std::string& name, const std::string& model) {
        fs::create_directory(folder_ / folder);
        const fs::path path = folder_.write(folder + "/" + name + ".svx", model);
        const fs::path list = folder_.write(folder + "/models.lst", "EXPORT\r\n" + path.string() + "\r\n");
        std::ostringstream out, err;
        EXPECT_EQ(RunBatchCommandLine(OpenModel(), {list.string()}, out, err), kBatchSucceeded) << name << "\n" << out.str() << err.str();
        Written written;
        written.text = testsupport::readWholeFile(folder_ / folder / (name + "_1.dat"));
        written.exported = testsupport::readWholeFile(folder_ / folder / (name + ".TXT"));
        written.printed = out.str();
        return written;
    };
    // Every section printed: the heat transfer, time-history and per-type junction tables too, which the default
    // print choices leave out. The print choices are the program's, so both builds read them.
    struct PrintChoices {
        OutputPrintFormat saved = ProgramPrintFormat();
        ~PrintChoices() { ProgramPrintFormat() = saved; }
    } restorePrintChoices;
    const auto chooseEverySection = [] {
        OutputPrintFormat& format = ProgramPrintFormat();
        for (int j = 0; j < format.NumPrintFormatGeneral; ++j) format.PrintFormatGeneralUse(j, -1);
        for (int j = 0; j < format.NumPrintFormatPipe; ++j) format.PrintFormatPipeUse(j, -1);
        for (int j = 0; j < format.NumPrintFormatJunction; ++j) format.PrintFormatJunctionUse(j, -1);
    };
    struct Case {
        bool everySection;
        std::string name, model;
    };
    std::vector<Case> cases;
    for (const bool everySection : {false, true})
        for (const auto& [name, model] : models) cases.push_back({everySection, name, model});
    for (const Case& c : cases) {
        const bool everySection = c.everySection;
        const std::string& name = c.name;
        const std::string& model = c.model;
        SCOPED_TRACE(name + (everySection ? " with every section printed" : ""));
        if (everySection) chooseEverySection();
        const std::string prefix = everySection ? "every_" : "";
        Written core;
        {
            Link<SOLVMOD::RunShell>::Scoped noOutputShell{nullptr};
            core = runIn(prefix + "core_" + name, name, model);
        }
        ASSERT_EQ(Link<SOLVMOD::RunShell>::get(), &ModelRunShell::Instance());
        const Written window = runIn(prefix + "window_" + name, name, model);
        EXPECT_FALSE(core.text.empty());
        EXPECT_EQ(masked(core.text), masked(window.text));
        EXPECT_FALSE(core.exported.empty());
        EXPECT_EQ(maskedExport(core.exported), maskedExport(window.exported));
        // The summary of the run and its overall results are printed alike.
        EXPECT_THAT(summaryOf(core.printed, name), HasSubstr(name + ".svx: Calculations converged.\n"));
        EXPECT_THAT(summaryOf(core.printed, name), HasSubstr("\n  Total Inflow="));
        EXPECT_EQ(summaryOf(core.printed, name), summaryOf(window.printed, name));
        if (everySection) {
            // The sections the default choices leave out are there, alike in both.
            for (const char* section : {"Internal Pipe Results Table (Currently Displayed Only)", "Pipe Heat Transfer Table",
                                        "Assigned Flow Table"})
                EXPECT_THAT(core.text, HasSubstr(std::string("*** ") + section + " ***"));
            EXPECT_THAT(core.text, HasSubstr(name == "gas_network" ? "*** Compressor/Fan Table ***" : "*** Bend Table ***"));
            // The internal results' columns follow the pipe table once the model is loaded: the length along the
            // first pipe at each point, then the pipe table's parameters, no marker in place of a value.
            const size_t internal = core.text.find("*** Internal Pipe Results Table");
            ASSERT_NE(internal, std::string::npos);
            const std::string section = core.text.substr(internal, core.text.find("\n*** ", internal + 4) - internal);
            EXPECT_THAT(section, ContainsRegex("Point +x +Mass +Velocity"));
            EXPECT_THAT(section, Not(HasSubstr("N/A")));
            if (name == "extended") EXPECT_THAT(core.text, HasSubstr("*** Junction Transient Data ***"));
            else EXPECT_THAT(core.text, Not(HasSubstr("*** Junction Transient Data ***")));
            continue;
        }
        if (name != "extended") {
            const std::string golden = std::string(STRAVO_TESTDATA_DIR) + "/app/" + name + "_1.dat";
            EXPECT_EQ(masked(core.text), masked(testsupport::readWholeFile(golden)));
        } else {
            // The junction table of an extended-time run names the saved step it shows.
            EXPECT_THAT(core.text, HasSubstr("Time: "));
        }
    }
}

}  // namespace
}  // namespace StartUp
