#include "app/RunWindowSurroundings.h"
#include "app/Startup.h"
#include "document/DocumentRun.h"
#include "document/DocumentViews.h"
#include "document/ModelPieces.h"
#include "solver/run/RunState.h"

#include "app/ModelRunShell.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/settings/SettingsState.h"
#include "ui/common/InfoForm.h"

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsFile.h"
#include "testsupport/TempFolder.h"
#include "testsupport/WindowInFront.h"
#include "platform/ui/TestScript.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/RunReport.h"
#include "ui/modeldata/ModelDataState.h"
#include "units/ParameterUnitPreferences.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/PRIMARY.h"
#include "units/Units.h"
#include "design/optimizer/ObjectiveOutput.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/CScenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace StartUp {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

class PreferredTypes : public ParameterTypePreferences {
public:
    PreferredTypes(int16_t pressure, int16_t flow) : pressure_(pressure), flow_(flow) {}
    int16_t PreferredPressureType() const override { return pressure_; }
    int16_t PreferredFlowRateType() const override { return flow_; }

private:
    int16_t pressure_, flow_;
};

class RunWindowSummary : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        savedUnits_ = Units::ActiveParameterPreferences().PreferredUnits;
        savedControl_ = model.Files().SolutionControl;
        auto& units = Units::ActiveParameterPreferences().PreferredUnits;
        units[Units::MassFlowRateUnits] = "kg/sec";
        units[Units::VolumetricFlowRateUnits] = "m3/hr";
        units[Units::PressureAbsoluteUnits] = " bar ";
        units[Units::PressureUnits] = "kPa";
        units[Units::LengthUnits] = "meters";
        units[Units::EnthalpyUnits] = "kJ/kg";
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        // Relative criteria name the preferred unit of the absolute one they leave unused.
        model.Files().SolutionControl.FlowTolType = 1;
        model.Files().SolutionControl.PresTolType = 1;
        model.Files().SolutionControl.EnthTolType = 1;
    }
    void TearDown() override {
        Units::ActiveParameterPreferences().PreferredUnits = savedUnits_;
        model.Files().SolutionControl = savedControl_;
    }

    Link<IterationWindowSurroundings>::Scoped surroundings_{&RunWindowSurroundings::Instance()};
    std::array<std::string, 37> savedUnits_;
    SolutionControlRecord savedControl_;
};

// Settings the solve cannot use are not taken in silence: the solve keeps its own and the messages say why.
TEST_F(RunWindowSummary, SettingsTheSolveCannotUseAreReportedAndLeaveItsOwn) {
    Link<SOLVMOD::RunReportWindow>::Scoped noWindow(nullptr);
    SOLVMOD::RunReportRecord& record = *DocumentRun().solveParts().report;
    record = SOLVMOD::RunReportRecord{};
    const int32_t limit = DocumentRun().solve().SolverMaxIterations;
    model.Files().SolutionControl.MaximumIterations = limit + 5;
    model.Files().SolutionControl.PresTolType = 0;
    model.Files().SolutionControl.PresAbsTol = 0.0f;
    model.Files().SolutionControl.PresAbsTolUnits = "psia";
    RunWindowSurroundings::Instance().RebuildSolverSettings();
    EXPECT_EQ(record.Messages, std::vector<std::string>{"Error with Solution Control parameters."});
    EXPECT_EQ(DocumentRun().solve().SolverMaxIterations, limit);
}

TEST_F(RunWindowSummary, TheCriteriaNameTheUsersPreferredKindsAndUnits) {
    struct Case {
        std::optional<PreferredTypes> types;  // none registered: mass flow and pressure
        const char* flowPrefix;
        const char* flowUnit;
        const char* pressurePrefix;
        const char* pressureUnit;
    };
    const Case cases[] = {
        {std::nullopt, "Mass Flow Rate: ", "kg/sec", "Pressure: ", "bar"},
        {PreferredTypes(1, 1), "Mass Flow Rate: ", "kg/sec", "Pressure: ", "bar"},
        {PreferredTypes(0, 0), "Vol. Flow Rate: ", "m3/hr", "Head: ", "meters"},
    };
    for (const Case& c : cases) {
        std::optional<PreferredTypes> types = c.types;
        Link<ParameterTypePreferences>::Scoped typesLink(types ? &*types : nullptr);
        IterateForm form;
        form.ShowSolutionControlSummary(OpenModel());
        EXPECT_THAT(form.LBL_Flow.caption(), StartsWith(c.flowPrefix));
        EXPECT_THAT(form.LBL_Flow.caption(), EndsWith(std::string("(Absolute Change ") + c.flowUnit + ")"));
        EXPECT_THAT(form.LBL_Pressure.caption(), StartsWith(c.pressurePrefix));
        EXPECT_THAT(form.LBL_Pressure.caption(), EndsWith(std::string("(Absolute Change ") + c.pressureUnit + ")"));
        EXPECT_THAT(form.LBL_Temperature.caption(), EndsWith("(Absolute Change kJ/kg)"));
    }
}

// Same As Parent copies from the record the loaded scenario inherits; the base scenario has nothing to copy from.
class SolutionControlParent : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        savedControl_ = model.Files().SolutionControl;
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->ClearAllScenarios();
        model.Files().ScenarioManager->AddScenario("Base Scenario", kBase, "", "", false, false);
        model.Files().ScenarioManager->AddScenario("Case A", kChild, kBase, "", false, false);
    }
    void TearDown() override {
        model.Files().SolutionControl = savedControl_;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    }

    static constexpr const char* kBase = "Base Scenario";
    static constexpr const char* kChild = "Base Scenario/Case A";
    Link<SolutionControlSurroundings>::Scoped surroundings_{&SolutionControlScenario::Instance()};
    platform::ui::TestScript script;
    SolutionControlRecord savedControl_;
};

TEST_F(SolutionControlParent, AChildCopiesItsParentsGroupAndTheBaseScenarioCannot) {
    model.Files().ScenarioManager->CurrentPathName(kBase);
    script.onModal<SolutionControlForm>([](SolutionControlForm& f) {
        EXPECT_FALSE(f.BTN_SameAsParent.enabled());
        f.BTN_Cancel.user().click();
    });
    SolutionControlForm(model).ShowFromMenu();

    model.Files().ScenarioManager->CurrentPathName(kChild);
    // As loading the scenario builds it, then with a value of the parent's own.
    model.Files().ScenarioManager->ActiveScenario()->BuildScenarioUDTs(true);
    model.Files().ScenarioManager->ActiveScenario()->ParentSolutionControl.MaximumIterations = 4321;
    script.onModal<SolutionControlForm>([](SolutionControlForm& f) {
        ASSERT_TRUE(f.BTN_SameAsParent.enabled());
        f.BTN_SameAsParent.user().click();
        f.BTN_OK.user().click();
    });
    script.expectPopup("Same As Parent").pick(SolutionControlForm::MaximumIterationData);
    SolutionControlForm(model).ShowFromMenu();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(model.Files().SolutionControl.MaximumIterations, 4321);
}

// The Solution Control window hands the scenario side the model it was made with: a model at a child scenario
// answers its parent's record while the open model stands at its base scenario.
TEST_F(SolutionControlParent, TheScenarioAnswersAreOfTheModelTheWindowHands) {
    model.Files().ScenarioManager->CurrentPathName(kBase);
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    CScenarioManager& scenarios = *otherModel.Files().ScenarioManager;
    scenarios.ClearAllScenarios();
    scenarios.AddScenario("Base Scenario", kBase, "", "", false, false);
    scenarios.AddScenario("Case A", kChild, kBase, "", false, false);
    scenarios.CurrentPathName(kChild);
    scenarios.ActiveScenario()->BuildScenarioUDTs(true);
    scenarios.ActiveScenario()->ParentSolutionControl.MaximumIterations = 777;
    SolutionControlScenario& scenario = SolutionControlScenario::Instance();
    EXPECT_TRUE(scenario.IsBaseScenario(model));
    EXPECT_FALSE(scenario.IsBaseScenario(otherModel));
    SolutionControlRecord parent;
    EXPECT_FALSE(scenario.ParentSolutionControl(model, parent));
    ASSERT_TRUE(scenario.ParentSolutionControl(otherModel, parent));
    EXPECT_EQ(parent.MaximumIterations, 777);
}

// Closing the Solution Control window with OK refreshes the Model Data window's General list at once when that
// window is in front, and otherwise leaves the window to rebuild when it is next activated.
class ModelDataInFront : public ModelDataWindowShell {
public:
    int16_t ModelDataViewChoice() const override { return 0; }
    bool MainWindowMinimized() const override { return false; }
    bool IsToolEnabled(int32_t) const override { return true; }
    int16_t PrimaryWindowActive() const override { return active; }
    void SetPrimaryWindowActive(int16_t code) override { active = code; }
    void SetPrimaryWindow(int16_t) override {}
    void UpdateMenusForWindow(int16_t) override {}
    void UpdatePrimaryWindowTools() override {}
    void SetUndoState(int16_t, int16_t) override {}
    void UpdateEditMenus() override {}
    void ShowObjectSpecifications(const Model&, bool, int16_t) override {}
    void UpdateWorkspaceGraphics() override {}
    void HidePipeHandles() override {}
    platform::ui::ListBox* OptimizationSummaryList(const Model&, int16_t) override { return nullptr; }
    int16_t active = 0;
};

class SolutionControlModelData : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        savedControl_ = model.Files().SolutionControl;
        savedOutput_ = model.Files().OutputControl;
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        // A model without results, whatever an earlier test opened or ran: OK has none to offer clearing.
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().OutputControl.AnalysisTitle = "  Compressor station  ";
        ModelDataState().ModelDataRefreshNeeded = false;
        SolutionControlScenario::Instance().ModelDataWindow = &window_;
    }
    void TearDown() override {
        SolutionControlScenario::Instance().ModelDataWindow = nullptr;
        ModelDataState().ModelDataRefreshNeeded = false;
        model.Files().OutputControl = savedOutput_;
        model.Files().SolutionControl = savedControl_;
    }
    void closeWithOk() {
        script_.onModal<SolutionControlForm>([](SolutionControlForm& f) { f.BTN_OK.user().click(); });
        SolutionControlForm(model).ShowFromMenu();
        EXPECT_TRUE(script_.done());
    }

    Link<SolutionControlSurroundings>::Scoped surroundings_{&SolutionControlScenario::Instance()};
    // The model change after OK reaches the main window through the dialogs' shell services; without a main
    // window they do nothing, whatever an earlier test of this program connected.
    DialogLinks::Shell noMainWindow_;
    Link<DialogLinks::Shell>::Scoped dialogShell_{&noMainWindow_};
    ModelDataInFront shell_;
    Link<ModelDataWindowShell>::Scoped shellLink_{&shell_};
    InputForm window_{OpenModel()};
    // The window the dialog closes back to is the one the shell reports in front, not the Model Data window an
    // earlier test left shown.
    testsupport::WindowInFront inFront_;
    platform::ui::TestScript script_;
    SolutionControlRecord savedControl_;
    OutputControlRecord savedOutput_;
};

TEST_F(SolutionControlModelData, TheGeneralListIsRefilledWhileTheWindowIsInFront) {
    shell_.active = kModelDataWindowCode;
    window_.LST_GeneralInput.AddItem("stale");
    closeWithOk();
    ASSERT_GT(window_.LST_GeneralInput.listCount(), 1);
    EXPECT_EQ(window_.LST_GeneralInput.list(0), "Title: Compressor station");
    EXPECT_FALSE(ModelDataState().ModelDataRefreshNeeded);
}

TEST_F(SolutionControlModelData, BehindAnotherWindowItIsRebuiltOnItsNextActivation) {
    constexpr int16_t kOutputWindow = 3;
    shell_.active = kOutputWindow;
    window_.LST_GeneralInput.AddItem("stale");
    closeWithOk();
    ASSERT_EQ(window_.LST_GeneralInput.listCount(), 1);
    EXPECT_EQ(window_.LST_GeneralInput.list(0), "stale");
    EXPECT_TRUE(ModelDataState().ModelDataRefreshNeeded);
}

// The window refreshes the General list of the model it was made with, not of the model in use.
TEST_F(SolutionControlModelData, TheGeneralListIsRefilledFromTheModelTheWindowWasMadeWith) {
    shell_.active = kModelDataWindowCode;
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    otherModel.Files().OutputControl.AnalysisTitle = "Pumping station";
    script_.onModal<SolutionControlForm>([](SolutionControlForm& f) { f.BTN_OK.user().click(); });
    SolutionControlForm(otherModel).ShowFromMenu();
    EXPECT_TRUE(script_.done());
    ASSERT_GT(window_.LST_GeneralInput.listCount(), 1);
    EXPECT_EQ(window_.LST_GeneralInput.list(0), "Title: Pumping station");
    EXPECT_EQ(model.Files().OutputControl.AnalysisTitle, "  Compressor station  ");
}

}  // namespace
}  // namespace StartUp

namespace {

TEST(SolutionControlUserDefaults, StoredAndReadBackThroughTheSettingsFile) {
    const Model model = OpenModel();
    testsupport::TempFolder temp{"stravo-solution-defaults"};
    IOFILES::SettingsState().SettingsFilePath = (temp.path() / "Stravo4.ini").string();
    StartUp::SolutionControlScenario& surroundings = StartUp::SolutionControlScenario::Instance();
    SolutionControlRecord record;
    EXPECT_FALSE(surroundings.ReadUserDefaults(record));  // no settings file yet
    COMPDATA::SetSolutionControlDefaults(record);
    record.Method = 3, record.FlowRelTol = 0.25f, record.PresAbsTol = 2, record.PresAbsTolUnits = "psia";
    const SolutionControlRecord working = model.Files().SolutionControl;
    surroundings.WriteUserDefaults(record);
    EXPECT_EQ(model.Files().SolutionControl, working);
    SolutionControlRecord read;
    COMPDATA::SetSolutionControlDefaults(read);
    EXPECT_TRUE(surroundings.ReadUserDefaults(read));
    EXPECT_EQ(read, record);
    IOFILES::SettingsState().SettingsFilePath.clear();
}

// New solution settings make the run's output stale: the shell's one clearing empties the Output window (the
// window the run filled) and drops the output flag, or, when the user cancels at the question, leaves both.
TEST(SolutionControlClearing, TheShellsClearingEmptiesTheRunsOutputWindowUnlessCancelled) {
    const Model model = OpenModel();
    OutputForm& window = StartUp::ModelRunShell::Instance().Window();
    auto& forms = PRIMARY::PrimaryWindowForms();
    platform::ui::Form* const savedForm = forms[static_cast<size_t>(PrimaryWindow::Output)];
    forms[static_cast<size_t>(PrimaryWindow::Output)] = &window;
    const int16_t savedConfirm = IOFILES::SettingsState().GeneralPreferences.ConfirmClear;
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = -1;
    StartUp::SolutionControlScenario& surroundings = StartUp::SolutionControlScenario::Instance();
    platform::ui::TestScript script;
    // The Output window hears of the clearing as one of the document's views, as the program connects it at
    // start-up, whether or not an earlier test of this program started it.
    DocumentViews views;
    DocumentViews::Shown outputShown(StartUp::ModelRunShell::Instance(), views);
    Link<DocumentAnnouncer>::Scoped announcer{&views};

    // The window is the program's one; a run of an earlier test may have filled it.
    window.LST_GeneralOutput.Clear();
    window.LST_GeneralOutput.AddItem("Run of the old settings");
    model.Files().OutputControl.OutputExists = -1;
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_Cancel.user().click(); });
    EXPECT_FALSE(surroundings.ClearResults(model, true));
    EXPECT_EQ(window.LST_GeneralOutput.listCount(), 1);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);

    EXPECT_TRUE(surroundings.ClearResults(model, false));
    EXPECT_EQ(window.LST_GeneralOutput.listCount(), 0);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);

    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = savedConfirm;
    forms[static_cast<size_t>(PrimaryWindow::Output)] = savedForm;
}

// The clearing is of the model the window hands: its output goes, the model in use keeps its own.
TEST(SolutionControlClearing, TheResultsClearedAreThoseOfTheModelHanded) {
    const Model model = OpenModel();
    const int16_t savedConfirm = IOFILES::SettingsState().GeneralPreferences.ConfirmClear;
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = 0;
    const int16_t savedOutput = model.Files().OutputControl.OutputExists;
    model.Files().OutputControl.OutputExists = -1;
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    otherModel.Files().OutputControl.OutputExists = -1;
    EXPECT_TRUE(StartUp::SolutionControlScenario::Instance().ClearResults(otherModel, false));
    EXPECT_EQ(otherModel.Files().OutputControl.OutputExists, 0);
    EXPECT_EQ(model.Files().OutputControl.OutputExists, -1);
    model.Files().OutputControl.OutputExists = savedOutput;
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = savedConfirm;
}

// The iteration window's optimization summary reads the optimization record: its cost types by name, the
// method, and the genetic settings by their names wherever they stand in the list.
class RunWindowOptimization : public ::testing::Test {
protected:
    const Model model = OpenModel();
    RunWindowOptimization() {
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        model.Files().OptimizationControl.Level = 5;
        model.Files().OptimizationControl.Method = 6;
        model.Files().OptimizationControl.ObjectiveCategory = 10;
        model.Files().OptimizationControl.NumObjectiveCostTypes = 2;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[2] = 9;
        model.Files().CostSettings.ObjectiveUnits = "euros";
        for (size_t k = 1; k < model.Files().OptimizationControl.GeneticInfo.size(); ++k) {
            OptimizerParameter& entry = model.Files().OptimizationControl.GeneticInfo[k];
            if (entry.Name == "Initial Population Size") entry.Value = 40;
            if (entry.Name == "Number of Generations") entry.Value = 25;
            if (entry.Name == "Consecutive Unimproved Generations Convergence") entry.Value = 0;
        }
        Optimization::ClearOptimizerArrays();
    }
    ~RunWindowOptimization() override {
        Optimization::ClearOptimizerArrays();
        model.Files().OptimizationControl = savedControl_;
        model.Files().CostSettings = savedCost_;
        Optimization::OptimizationState().GoalSeekRunMode = false;
    }

private:
    OptimizationControlRecord savedControl_ = model.Files().OptimizationControl;
    CostSettingsRecord savedCost_ = model.Files().CostSettings;
};

TEST_F(RunWindowOptimization, SummaryNamesTheObjectiveMethodAndGeneticSettings) {
    const RunOptimizationSummary summary = StartUp::RunWindowSurroundings::Instance().Optimization(model);
    EXPECT_EQ(summary.ObjectiveCategory, 10);
    EXPECT_EQ(summary.ObjectiveUnits, "euros");
    EXPECT_EQ(summary.ObjectiveCostTypeNames, (std::vector<std::string>{"Material", "Operation"}));
    EXPECT_EQ(summary.MethodName, "Genetic Algorithm - Start Continuous MMFD");
    EXPECT_TRUE(summary.Genetic);
    EXPECT_EQ(summary.InitialPopulationSize, 40);
    EXPECT_EQ(summary.NumberOfGenerations, 25);
    EXPECT_EQ(summary.UnimprovedGenerations, 0);

    model.Files().OptimizationControl.Method = 2;
    EXPECT_FALSE(StartUp::RunWindowSurroundings::Instance().Optimization(model).Genetic);
}

// A model read from its file holds no objective unit (it is never stored): the iteration window, which names it as
// the run sets itself up, names the one the run's objective set-up then prices every design in, the preferred unit
// of the objective's family.
TEST_F(RunWindowOptimization, TheWindowNamesTheObjectiveUnitTheRunPricesIn) {
    StartUp::ConnectLayers();
    Link<IterationWindowSurroundings>::Scoped surroundings(&StartUp::RunWindowSurroundings::Instance());
    auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    const std::array<std::string, 37> savedUnits = preferred;
    preferred[Units::MonetaryUnits] = "U.S. Dollars";
    preferred[Units::MassUnits] = "kg";
    const struct {
        int32_t category, costType;
        const char* label;
        const char* unit;
    } cases[] = {{10, 1, "Optimizer Calls To Solver: (Objective Cost Units - ", "U.S. Dollars"},
                 {11, 13, "Optimizer Calls To Solver: (Objective Units - ", "kg"}};
    for (const auto& c : cases) {
        OptimizationControlRecord& control = model.Files().OptimizationControl;
        control.ObjectiveCategory = c.category;
        control.NumObjectiveCostTypes = 1;
        control.ObjectiveCostTypes[1] = c.costType;
        Optimization::CopyObjectiveCostTypesToCostSettings(model);
        model.Files().CostSettings.ObjectiveUnits = "None";
        IterateForm form;
        form.ShowSolutionControlSummary(model);
        Optimization::SetupObjectiveOutput(model);
        const std::string& used = model.Files().CostSettings.ObjectiveUnits;
        EXPECT_EQ(used, c.unit) << c.category;
        EXPECT_EQ(form.LBL_Optimization.caption(), c.label + used + ")") << c.category;
    }
    preferred = savedUnits;
}

// The iteration window hands the model it runs: the summary and the parameters box read that model's records,
// not those of the model in use.
TEST_F(RunWindowOptimization, TheSummaryAndTheParametersAreOfTheModelHanded) {
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    OptimizationControlRecord& control = otherModel.Files().OptimizationControl;
    control.Method = 2;
    control.ObjectiveCategory = 11;
    control.NumObjectiveCostTypes = 1;
    control.ObjectiveCostTypes[1] = 9;
    otherModel.Files().CostSettings.ObjectiveUnits = "hours";

    const RunOptimizationSummary summary = StartUp::RunWindowSurroundings::Instance().Optimization(otherModel);
    EXPECT_EQ(summary.ObjectiveCategory, 11);
    EXPECT_EQ(summary.ObjectiveUnits, "hours");
    EXPECT_EQ(summary.ObjectiveCostTypeNames, std::vector<std::string>{"Operation"});
    EXPECT_EQ(summary.MethodName, "Sequential Linear Programming");
    EXPECT_FALSE(summary.Genetic);
    EXPECT_EQ(StartUp::RunWindowSurroundings::Instance().Optimization(model).ObjectiveUnits, "euros");

    std::vector<std::string> shown;
    platform::ui::TestScript script;
    script.onModal<InfoForm>([&](InfoForm& form) {
        for (int i = 0; i < form.LST_Info.listCount(); ++i) shown.push_back(form.LST_Info.list(i));
        form.BTN_Close.user().click();
    });
    StartUp::RunWindowSurroundings::Instance().ShowOptimizerParameters(otherModel);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Optimization Method = Sequential Linear Programming"), shown.end());
    EXPECT_EQ(model.Files().OptimizationControl.Method, 6);
}

// "Vie&w Optimization Parameters..." lists the settings and then the parameters the library was handed; a goal
// seek run opens nothing.
TEST_F(RunWindowOptimization, ParametersBoxListsTheSettingsAndTheArraysInUse) {
    Optimization::Engine().NumDesignVariables = 3;
    Optimization::Engine().NumConstraints = 4;
    Optimization::Engine().InitialIPRM[1] = 7;
    Optimization::Engine().PhaseRPRM[20] = 0.25;
    std::vector<std::string> shown;
    int opened = 0;
    platform::ui::TestScript script;
    script.onModal<InfoForm>([&](InfoForm& form) {
        ++opened;
        EXPECT_EQ(form.caption(), "Optimization Control Parameters");
        EXPECT_EQ(form.LBL_Header.caption(), "These are the parameters being used in this optimization run:");
        for (int i = 0; i < form.LST_Info.listCount(); ++i) shown.push_back(form.LST_Info.list(i));
        form.BTN_Close.user().click();
    });
    StartUp::RunWindowSurroundings::Instance().ShowOptimizerParameters(model);
    ASSERT_EQ(opened, 1);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "Optimization Type = Discrete Optimization");
    EXPECT_EQ(shown[2], "Optimization Method = Genetic Algorithm - Start Continuous MMFD");
    const auto has = [&](const std::string& line) { return std::find(shown.begin(), shown.end(), line) != shown.end(); };
    EXPECT_TRUE(has("Number of Design Variables = 3"));
    EXPECT_TRUE(has("Number of Constraints = 4"));
    EXPECT_TRUE(has("          Material"));
    EXPECT_TRUE(has("Actual Parameters Used for Continuous Optimization"));
    EXPECT_TRUE(has("IPRM(1)=7"));
    EXPECT_TRUE(has("Actual Parameters Used for Discrete Optimization"));
    EXPECT_TRUE(has("RPRM(20)=0.25"));

    Optimization::OptimizationState().GoalSeekRunMode = true;
    StartUp::RunWindowSurroundings::Instance().ShowOptimizerParameters(model);
    EXPECT_EQ(opened, 1);
}

}  // namespace
