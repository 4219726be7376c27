// The shell's side of the links the lower layers declared: the dialogs' shell services, the System Properties
// window's application shell, the calculator, the Output and Model Data windows' main window, the model-file
// code's shell, the Scenario Manager's surroundings, the batch, and the settings sections' windows and tools.
// app/Startup.cpp installs them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "files/ModelFile.h"
#include "files/ScenarioLinks.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PrimarySettings.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/WindowLayout.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "model/pipes/PipeModelLinks.h"
#include "foundation/controls/DialogShell.h"
#include "solver/run/OpenModelBatchShell.h"
#include "solver/run/RunBatch.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/OptimizerLinks.h"
#include "ui/filedialogs/ScenarioMgrForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/output/OutputForm.h"
#include "ui/workspace/ObjectSpecOpener.h"
#include "workspace/WorkspaceActions.h"

namespace SHELL {

class DialogServices : public DialogLinks::Shell {
public:
    int16_t ConfirmClearResults(const Model& model) override;
    void ClearResultsAfterChange(const Model& model) override;
    void ShowWindowsCalculator() override;
    platform::ui::CommonDialog* CMDialog() override;
    // The Data Format window over the file; false when cancelled.
    bool ShowCompressorFormat(const std::string& fileName, const std::string& formatText, int32_t& separator,
                              bool& ignoreFirstLine) override;
    // An undefined object unticks "Define All Pipes and Junctions".
    void MarkModelChanged(const Model& model, bool defined) override;
    void SetCheckListStatus(int item, bool done) override;
    bool CheckListStatus(int item) override;
    void SetModelDataRefreshPending() override;
    bool ShowsModel(const Model& model) override;
    platform::ui::CommandBar* MainCommandBar() override;
    int16_t PrimaryWindowActive() override;
    // The Cost Application Manager over the dialog's working object, which the dialog has put into the scratch
    // element 0.
    void ShowCostApplication(const Model& model, platform::ui::Form& over, int16_t objectType,
                             CJctCommon& scratch) override;
};

class ApplicationShell : public SystemPropertiesFormLinks::ApplicationShell {
public:
    // The results of other system properties are cleared, after the question.
    bool ClearResultsAfterChange() override;
    bool CheckListStatus(int item) const override;
    void SetCheckListStatus(int item, bool done) override;
    void UpdateChecklistStatus(bool changed, bool done) override;
    int PrimaryWindowActive() const override;
    void FillModelDataGeneral() override {}
    void SetModelDataRefreshPending() override;
    void MarkModelChanged() override;
    int CurrentScenarioNumber() const override;
    void SetSysPropsSameAsParent(int) override {}
    void ShowHelpTopic(int32_t contextId) override;
    std::string GetCommonDialogErrorText(int number) const override;
};

class Calculator : public DialogShell::Calculator {
public:
    void Start() override;
};

class OutputWindowMain : public OutputWindowShell {
public:
    int16_t PrimaryWindowActive() const override;
    void SetPrimaryWindowActive(int16_t windowCode) override;
    void UpdateMenusForWindow(int16_t windowCode) override;
    void UpdatePrimaryWindowTools() override;
    bool IsToolEnabled(int32_t toolId) const override;
    void ShowHelpTopic(int32_t contextId) override;
    int16_t OutputViewChoice() const override;
    void ShowAllOutputSections() override;
    bool MainWindowMinimised() const override;
    platform::ui::CommandBar* MainCommandBar() override;
    std::string ProgramFolder() const override;
    void SetupAllToolbarCombos() override;
    void ReadRecentFiles() override;
    int16_t VqkAccess() const override;
    int ShowGeneralOptions(const std::string& caption, const std::string& explanation, int32_t helpContext,
                           const std::vector<std::string>& options, int preselected) override;
    void ClearResultsAfterChange() override;
};

class ModelDataWindowMain : public ModelDataWindowShell {
public:
    int16_t ModelDataViewChoice() const override;
    bool MainWindowMinimized() const override;
    bool IsToolEnabled(int32_t toolId) const override;
    int16_t PrimaryWindowActive() const override;
    void SetPrimaryWindowActive(int16_t windowCode) override;
    void SetPrimaryWindow(int16_t windowCode) override;
    void UpdateMenusForWindow(int16_t windowCode) override;
    void UpdatePrimaryWindowTools() override;
    // The workspace's undo state and the Undo tool; its object dialogs and its drawing are the workspace's.
    void SetUndoState(int16_t undo, int16_t redo) override;
    void UpdateEditMenus() override;
    void ShowObjectSpecifications(const Model& model, bool isPipe, int16_t index) override {
        WORKMOD::OpenObjectSpecifications(model, isPipe, index, 0);
    }
    void UpdateWorkspaceGraphics() override {
        if (auto* actions = Link<WorkspaceActions>::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    void HidePipeHandles() override {
        if (auto* actions = Link<WorkspaceActions>::get()) actions->HidePipeHandles();
    }
    platform::ui::ListBox* OptimizationSummaryList(const Model& model, int16_t index) override {
        OptimizationSummary* summary = OptimizationSummaryLink::get();
        return summary ? summary->SummaryList(model, index) : nullptr;
    }
    platform::ui::CommandBar* MainCommandBar() override;
    std::string ProgramFolder() const override;
    void SetToolVisible(int32_t toolId, bool visible) override;
    void SetupAllToolbarCombos() override;
    void ReadRecentFiles() override;
};

class ModelFileShell : public DIALOG::ModelFileShell {
public:
    void SetStatusText(const std::string& text) override;
    void ClearAllModelObjects(const Model& model) override;
    int16_t AskStartupScenario(const std::string& fullPath, bool& remember) override;
    bool ShowStartupScenarioManager(const Model& model, ScenarioSolverServices* solver) override;
    void WriteGeneralPreferences() override;
    std::string ChooseFile(bool forSaving, const std::string& fileName, std::string& errorText) override;
    void ResetModel(const Model& model) override;
    void SetupNewProject(const Model& model, ScenarioSolverServices* solver) override;
    void AddToRecentFiles(const std::string& path) override;
    void SetWindowCaption(const std::string& caption) override;
    bool RefusedByWorkspace(const Model& model) override;
    void ShowCurrentScenario() override;
    // The last status text, which the main window's scenario panel also shows while a file is read.
    std::string StatusText;
};

// The check list's item "Define All Pipes and Junctions" after an object's definedness changed (mode 1) or after
// every object was checked (mode 0).
class ModelChecklistItems : public ModelChecklist {
public:
    void UpdateChecklistStatus(int16_t mode, bool flag) override;

private:
    bool checking_ = false;
};

// The workspace's stored view and the visual report come with their windows.
// The workspace's last view, the visual report and the annotations each scenario shows, as the scenario manager
// changes scenarios.
class ScenarioSurroundings : public ScenarioManagerSurroundings {
public:
    void ClearLastView() override;
    void ClearVisualReport() override;
    void SetShownAnnotSameAsScenario(const Model& model, const std::string& newPath, const std::string& parentPath) override;
};

// The background picture of the scenario loaded, on the Workspace window when it shows the model; none while there
// is no such window.
class ScenarioWorkspacePicture : public ScenarioBackgroundPicture {
public:
    void ShowBackgroundPicture(const Model& model, const std::string& path) override;
    std::optional<std::string> ShownBackgroundPicture(const Model& model) const override;
};

// Batch runs open each model as the start-up opens one; a model is ready by the main window's rule over the
// check list the model stored, with the system properties and the objects checked afresh.
class BatchShell : public SOLVMOD::OpenModelBatchShell {
public:
    bool OpenStartupProject(const Model& model, ScenarioSolverServices* solver, const std::string& path) override;
    bool ModelReady(const Model& model) override;
    std::string ModelName(const Model& model) override;
    void NewUntitledModel(const Model& model) override;
    // The workspace's stored view is not the next scenario's.
    bool LoadScenario(const Model& model, const std::string& pathName) override;
    // The batch's own listing of what an unready model lacks (for its log); null lists nothing.
    SOLVMOD::BatchShell* Readiness = nullptr;
};

// The scenario load checks' question over the information window. The database verification window comes with
// the database windows: until then nothing stops a load.
class ScenarioLoadWindows : public ScenarioLoadCheckWindows {
public:
    int16_t ShowYesNoCancelWithArray(const std::string& caption, const std::string& upperLabel,
                                     const std::string& lowerLabel, const std::vector<std::string>& lines) override;
    bool VerifyCustomJunctions(const Model&, const std::vector<int16_t>&) override { return false; }
};

// A scenario whose stored results could not be put back shows none: the one clearing, without a question.
class ScenarioResultsClearingShell : public ScenarioResultsClearing {
public:
    void ClearResultsAfterFailedRestore(const Model& model) override;
};

class AutoSaveControl : public IOFILES::AutoSaveControl {
public:
    void SetInterval(int16_t minutes) override;
    void StartAutoSave() override;
    void StopAutoSave() override;
};

class OptionTools : public IOFILES::OptionTools {
public:
    void SetToolVisible(int32_t toolId, bool visible) override;
    bool IsToolChecked(int32_t toolId) const override;
    void RunHighlightCommand() override;
    void RunHotSpotCommand() override;
};

class RecentFileTools : public IOFILES::RecentFileTools {
public:
    void SetToolCaption(int32_t toolId, const std::string& caption) override;
    void SetToolVisible(int32_t toolId, bool visible) override;
};

// The main window (0) and the primary windows (1 to 5) as the "[Layout]" section places them.
class WindowLayout : public IOFILES::WindowLayoutTarget {
public:
    WindowPlacement Placement(int16_t window) const override;
    void Place(int16_t window, const WindowPlacement& placement) override;
};

// The command bar's bands, the main window's style switches and the primary windows' print settings.
class PrimaryWindows : public IOFILES::PrimaryWindowsTarget {
public:
    int16_t BandCount() const override;
    std::string BandName(int16_t band) const override;
    int16_t FindBand(const std::string& name) const override;
    int16_t AddBand(const std::string& name) override;
    int32_t BandDocking(int16_t band, int16_t property) const override;
    void SetBandDocking(int16_t band, int16_t property, int32_t value) override;
    int32_t BandWriteMark(int16_t band) const override;
    void SetBandWriteMark(int16_t band, int32_t value) override;
    void SaveBarLayout(const std::string& bandName, const std::string& file) override;
    void LoadBandLayout(const std::string& bandName, const std::string& file) override;
    void RecalcBarLayout() override;
    void UpdatePrimaryWindowTools() override;
    IOFILES::MainWindowStyle Style() const override;
    void SetStyle(const IOFILES::MainWindowStyle& style) override;
    IOFILES::PrimaryPrintSettings PrintSettings(int16_t window) const override;
    void SetPrintSettings(int16_t window, const IOFILES::PrimaryPrintSettings& settings) override;
    bool IsToolChecked(int32_t toolId) const override;
    void SetToolChecked(int32_t toolId, bool checked) override;
    // The Workspace window's toolbox; nothing while the window does not exist.
    IOFILES::ToolboxLabelGeometry ToolboxGeometry() const override;
    void PlaceToolboxLabel(const IOFILES::ToolboxLabelPlacement& placement) override;

private:
    std::map<std::string, int32_t> writeMarks_;
};

}  // namespace SHELL
