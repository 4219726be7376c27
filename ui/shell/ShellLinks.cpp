// The shell's implementations of the lower layers' links.
#include "ui/shell/ShellLinks.h"

#include <filesystem>

#include "files/Model.h"
#include "files/settings/SettingsState.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "platform/ShownText.h"
#include "ui/common/DataFormatForm.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/report/PrinterMod.h"

#include "files/CScenarioManager.h"
#include "files/settings/SettingsFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/UnreadableFields.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/HtmlHelp.h"
#include "solver/run/RunServices.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/CostApplicationLink.h"
#include "ui/filedialogs/ScenarioMgrForm.h"
#include "ui/common/MessageWindows.h"
#include "ui/common/ModelChange.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "fluids/FluidCatalogue.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "files/CScenario.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceToolboxLayout.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

namespace SHELL {

namespace {

std::string programFolderWithSeparator() { return platform::system::programFolder() + "/"; }

void showHelpTopic(int32_t contextId) {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, contextId);
}

int16_t comboIndex(int32_t toolId) {
    MDI_Form* main = MainWindow();
    if (main == nullptr || !main->ABR_Main.hasTool(toolId)) return 0;
    const int index = main->ABR_Main.tool(toolId).listIndex;
    return index < 0 ? int16_t{0} : static_cast<int16_t>(index);
}

bool mainMinimised() {
    MDI_Form* main = MainWindow();
    return main != nullptr && main->windowState() == platform::ui::vbMinimized;
}

}  // namespace

int16_t DialogServices::ConfirmClearResults(const Model& model) { return GRAPHICS::ConfirmClearResults(model, 0); }

void DialogServices::ClearResultsAfterChange(const Model& model) {
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(model, 0, -1, 0, cancelled, 0);
}

bool DialogServices::ShowCompressorFormat(const std::string& fileName, const std::string& formatText, int32_t& separator,
                                          bool& ignoreFirstLine) {
    DataFormatForm form;
    try {
        form.ShowCompressorFormat(fileName, formatText);
    } catch (const platform::ui::ModalError&) {
        // No one is there to choose the format: nothing is imported.
        form.Cancelled = true;
    }
    const bool chosen = !form.Cancelled;
    separator = form.Separator;
    ignoreFirstLine = form.IgnoreFirstLine != 0;
    if (form.isLoaded()) form.Unload();
    return chosen;
}

void DialogServices::ShowWindowsCalculator() { WORKMOD::ShowWindowsCalculator(); }

void DialogServices::ShowCostApplication(const Model& model, platform::ui::Form&, int16_t objectType, CJctCommon&) {
    if (CostApplication* manager = Link<CostApplication>::get()) manager->SetupForm(model, objectType, 0);
}

platform::ui::CommonDialog* DialogServices::CMDialog() {
    MDI_Form* main = MainWindow();
    return main != nullptr ? &main->CMDialog : nullptr;
}

void DialogServices::MarkModelChanged(const Model& model, bool defined) { COMPDATA::MarkModelChanged(model, !defined); }

void DialogServices::SetCheckListStatus(int item, bool done) { ApplicationShell().SetCheckListStatus(item, done); }

bool DialogServices::CheckListStatus(int item) { return ApplicationShell().CheckListStatus(item); }

void DialogServices::SetModelDataRefreshPending() { ModelDataState().ModelDataRefreshNeeded = true; }

bool DialogServices::ShowsModel(const Model& model) { return model == OpenModel(); }

platform::ui::CommandBar* DialogServices::MainCommandBar() {
    MDI_Form* main = MainWindow();
    return main != nullptr ? &main->ABR_Main : nullptr;
}

int16_t DialogServices::PrimaryWindowActive() {
    MDI_Form* main = MainWindow();
    return main != nullptr ? main->PrimaryWindowActive : int16_t{0};
}

bool ApplicationShell::ClearResultsAfterChange() {
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, -1, cancelled, -1);
    return cancelled == -1;
}

bool ApplicationShell::CheckListStatus(int item) const {
    MDI_Form* main = MainWindow();
    return main != nullptr && main->CheckList_Status(static_cast<int16_t>(item)) != 0;
}

void ApplicationShell::SetCheckListStatus(int item, bool done) {
    MDI_Form* main = MainWindow();
    if (main != nullptr) main->CheckList_Status(static_cast<int16_t>(item), done ? int16_t{-1} : int16_t{0});
}

void ApplicationShell::UpdateChecklistStatus(bool, bool done) { SetCheckListStatus(3, done); }

int ApplicationShell::PrimaryWindowActive() const {
    MDI_Form* main = MainWindow();
    return main != nullptr ? main->PrimaryWindowActive : 0;
}

void ApplicationShell::SetModelDataRefreshPending() { ModelDataState().ModelDataRefreshNeeded = true; }

// System Properties settles the results itself; the visual report changes only how they are shown.
void ApplicationShell::MarkModelChanged() {
    bool cancelled = false;
    COMPDATA::MarkModelChanged(OpenModel(), false, false, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
}

int ApplicationShell::CurrentScenarioNumber() const {
    const FilesModelModuleState& files = OpenModel().Files();
    return files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : 1;
}

void ApplicationShell::ShowHelpTopic(int32_t contextId) { showHelpTopic(contextId); }

std::string ApplicationShell::GetCommonDialogErrorText(int number) const { return WORKMOD::GetCommonDialogErrorText(number); }

void Calculator::Start() { WORKMOD::ShowWindowsCalculator(); }

void ModelDataWindowMain::SetUndoState(int16_t undo, int16_t redo) {
    WORKMOD::WorkspaceState().UndoFlag = undo;
    if (redo != -1) WORKMOD::WorkspaceState().RedoFlag = redo;
}

void ModelDataWindowMain::UpdateEditMenus() { WORKMOD::UpdateEditMenus(); }

int16_t OutputWindowMain::PrimaryWindowActive() const {
    MDI_Form* main = MainWindow();
    return main != nullptr ? main->PrimaryWindowActive : int16_t{0};
}

void OutputWindowMain::SetPrimaryWindowActive(int16_t windowCode) {
    if (MDI_Form* main = MainWindow()) main->PrimaryWindowActive = windowCode;
}

void OutputWindowMain::UpdateMenusForWindow(int16_t windowCode) { PRIMARY::UpdateMenusForWindow(windowCode); }
void OutputWindowMain::UpdatePrimaryWindowTools() { PRIMARY::UpdatePrimaryWindowTools(); }
bool OutputWindowMain::IsToolEnabled(int32_t toolId) const { return PRIMARY::IsToolEnabled(toolId) != 0; }
void OutputWindowMain::ShowHelpTopic(int32_t contextId) { showHelpTopic(contextId); }
int16_t OutputWindowMain::OutputViewChoice() const { return comboIndex(MainTools::kOutputShowCombo); }

void OutputWindowMain::ShowAllOutputSections() {
    PRIMARY::SetToolListIndex(MainTools::kOutputShowCombo, 0);
    for (int32_t tool = MainTools::kShowDataFirst; tool <= MainTools::kShowDataFirst + 4; ++tool)
        PRIMARY::SetToolCheck(tool, tool == MainTools::kShowDataFirst ? -1 : 0);
}
bool OutputWindowMain::MainWindowMinimised() const { return mainMinimised(); }

platform::ui::CommandBar* OutputWindowMain::MainCommandBar() {
    MDI_Form* main = MainWindow();
    return main != nullptr ? &main->ABR_Main : nullptr;
}

std::string OutputWindowMain::ProgramFolder() const { return programFolderWithSeparator(); }

void OutputWindowMain::SetupAllToolbarCombos() {
    if (MDI_Form* main = MainWindow()) main->SetupAllToolbarCombos();
}

void OutputWindowMain::ReadRecentFiles() { IOFILES::ReadRecentFiles(); }

int16_t OutputWindowMain::VqkAccess() const {
    MDI_Form* main = MainWindow();
    return main != nullptr ? static_cast<int16_t>(main->vqkAccess()) : int16_t{0};
}

int OutputWindowMain::ShowGeneralOptions(const std::string& caption, const std::string& explanation, int32_t helpContext,
                                         const std::vector<std::string>& options, int preselected) {
    return MessageWindows::ShowGeneralOptions(caption, explanation, helpContext, options, preselected);
}

int16_t ModelDataWindowMain::ModelDataViewChoice() const { return comboIndex(MainTools::kModelDataShowCombo); }
bool ModelDataWindowMain::MainWindowMinimized() const { return mainMinimised(); }
bool ModelDataWindowMain::IsToolEnabled(int32_t toolId) const { return PRIMARY::IsToolEnabled(toolId) != 0; }

int16_t ModelDataWindowMain::PrimaryWindowActive() const {
    MDI_Form* main = MainWindow();
    return main != nullptr ? main->PrimaryWindowActive : int16_t{0};
}

void ModelDataWindowMain::SetPrimaryWindowActive(int16_t windowCode) {
    if (MDI_Form* main = MainWindow()) main->PrimaryWindowActive = windowCode;
}

void ModelDataWindowMain::SetPrimaryWindow(int16_t windowCode) { PRIMARY::SetPrimaryWindow(windowCode); }
void ModelDataWindowMain::UpdateMenusForWindow(int16_t windowCode) { PRIMARY::UpdateMenusForWindow(windowCode); }
void ModelDataWindowMain::UpdatePrimaryWindowTools() { PRIMARY::UpdatePrimaryWindowTools(); }

platform::ui::CommandBar* ModelDataWindowMain::MainCommandBar() {
    MDI_Form* main = MainWindow();
    return main != nullptr ? &main->ABR_Main : nullptr;
}

std::string ModelDataWindowMain::ProgramFolder() const { return programFolderWithSeparator(); }

void ModelDataWindowMain::SetToolVisible(int32_t toolId, bool visible) {
    PRIMARY::SetToolVisible(toolId, visible ? int16_t{-1} : int16_t{0});
}

void OutputWindowMain::ClearResultsAfterChange() {
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(OpenModel(), 0, -1, 0, cancelled, 0);
}

void ModelDataWindowMain::SetupAllToolbarCombos() {
    if (MDI_Form* main = MainWindow()) main->SetupAllToolbarCombos();
}

void ModelDataWindowMain::ReadRecentFiles() { IOFILES::ReadRecentFiles(); }

void ModelFileShell::SetStatusText(const std::string& text) {
    StatusText = text;
    using CommonStrings::kScenarioPanel;
    MDI_Form* main = MainWindow();
    if (main != nullptr && main->SBR_StatusBar.count() >= kScenarioPanel) main->SBR_StatusBar.setText(kScenarioPanel, text);
}

void ModelFileShell::ShowCurrentScenario() {
    if (MDI_Form* main = MainWindow()) main->ShowCurrentScenario();
}

void ModelFileShell::ClearAllModelObjects(const Model& model) { WORKMOD::ClearAllModelObjects(model); }

int16_t ModelFileShell::AskStartupScenario(const std::string& fullPath, bool& remember) {
    return MessageWindows::AskStartupScenario(fullPath, remember);
}

bool ModelFileShell::ShowStartupScenarioManager(const Model& model, ScenarioSolverServices* solver) {
    // In its start-up use the window always ends with a scenario loaded: its close box loads the selected one.
    ScenarioMgrForm manager(model, solver);
    manager.FormUsage = 1;
    manager.Load();
    manager.Show(platform::ui::vbModal);
    if (manager.isLoaded()) manager.Unload();
    return true;
}

void ModelFileShell::WriteGeneralPreferences() { IOFILES::WriteGeneralPreferences(); }

std::string ModelFileShell::ChooseFile(bool forSaving, const std::string& fileName, std::string& errorText) {
    errorText.clear();
    MDI_Form* main = MainWindow();
    if (main == nullptr) return {};
    platform::ui::CommonDialog& dialog = main->CMDialog;
    // The dialog is the main window's, shared with the other file commands: their title, filter and extension do
    // not carry over to a model's name (File > Save As after Save Output As was titled "Save Output As").
    dialog.DialogTitle = forSaving ? "Save As" : "Open";
    dialog.FileName = fileName;
    // Open lists the superfiles and the sibling's models beside this program's; Save As writes only its own.
    dialog.Filter = forSaving ? "Corvane Stravo (*.svx)|*.svx"
                              : "Corvane Stravo (*.svx)|*.svx|Stravo Superfile (*.zpk)|*.zpk|Corvane Brisel (*.bln)|*.bln|"
                                "All (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "svx";
    dialog.CancelError = true;
    try {
        const bool chosen = forSaving ? dialog.ShowSave() : dialog.ShowOpen();
        return chosen ? dialog.FileName : std::string();
    } catch (const platform::ui::CommonDialogError& error) {
        if (error.number() != platform::ui::cdlCancel) errorText = WORKMOD::GetCommonDialogErrorText(error.number());
        return {};
    }
}

bool ModelFileShell::RefusedByWorkspace(const Model& model) {
    if (MainWindow() == nullptr) return false;
    // Drawing more than that would run the window's label numbers past their 16-bit range.
    const WORKMOD::WorkspaceModuleState& limits = WORKMOD::WorkspaceState();
    std::string kind;
    int16_t most = 0;
    if (model.JunctionList().NumJcts > limits.MaxJunctions) kind = "junctions", most = limits.MaxJunctions;
    else if (model.PipeList().NumPipes > limits.MaxPipes) kind = "pipes", most = limits.MaxPipes;
    else return false;
    platform::Beep();
    platform::MsgBox("This model cannot be opened because it has more than the maximum " + kind +
                         " on the Workspace (Max = " + std::to_string(most) + ").",
                     platform::vbInformation, Version::Texts().AppTitle);
    return true;
}

void ModelFileShell::ResetModel(const Model& model) {
    WORKMOD::ClearAllModelObjects(model);
    WORKMOD::InitializeProjectObjects(model);
}

void ModelFileShell::SetupNewProject(const Model& model, ScenarioSolverServices* solver) {
    WORKMOD::SetupNewProject(model, solver);
}

void ModelFileShell::AddToRecentFiles(const std::string& path) {
    // The File menu shows the list at once, and a program that ends without File > Exit keeps it. A batch only reads
    // its models: it changes no file of the user's. A model opened before the settings file is made (from the
    // command line at the first start) is listed when the program ends, with the rest of the settings.
    IOFILES::AddToRecentFiles(path);
    IOFILES::BuildRecentFileCaptions();
    const std::string& settings = IOFILES::SettingsState().SettingsFilePath;
    std::error_code error;
    if (!FoundationState().BatchMode && !settings.empty() && std::filesystem::is_regular_file(settings, error))
        IOFILES::WriteRecentFiles();
}

void ModelFileShell::SetWindowCaption(const std::string& caption) {
    // The model's name in the title is shown as UTF-8 whatever the bytes of its file name.
    if (MDI_Form* main = MainWindow()) main->setCaption(ShownText::withReplacementCharacters(caption));
}

bool BatchShell::OpenStartupProject(const Model& model, ScenarioSolverServices* solver, const std::string& path) {
    // Each model's output gets a name of its own, not the one the model before it was given.
    if (SOLVMOD::RunShell* run = Link<SOLVMOD::RunShell>::get()) run->SetProgramOutputFileName("");
    if (!WORKMOD::OpenProjectFile(model, solver, path)) {
        model.Document().ModelName = FoundationState().UntitledName;
        return false;
    }
    model.Document().ModelName = path;
    // Reading stores the scenarios and loads the current one as the working model; only a read that did not (a file
    // without scenarios) leaves the load to be made here.
    if (model.Files().ScenarioManager && !DIALOG::LastReadLoadedCurrentScenario()) {
        std::string scenario = model.Files().ScenarioManager->CurrentPathName();
        model.Files().ScenarioManager->LoadNewScenario(model, solver, scenario, false);
    }
    // Numbers that did not read were replaced by their fallbacks: the batch log names them.
    for (const READMOD::UnreadableField& field : READMOD::UnreadableFields())
        COMMON::ShowMessage(READMOD::DescribeUnreadableField(field));
    return true;
}

void ModelChecklistItems::UpdateChecklistStatus(int16_t mode, bool flag) {
    MDI_Form* main = MainWindow();
    if (main == nullptr || checking_) return;
    checking_ = true;
    // One undefined object opens the item; a defined one completes it only when all others are defined too.
    if (mode != 0 && !flag) main->CheckList_Status(3, 0);
    else WORKMOD::AreAllObjectsDefined(OpenModel(), -1);
    checking_ = false;
}

bool BatchShell::ModelReady(const Model& model) {
    // The batch's listing names what each object lacks; the decision is the main window's rule.
    const bool listedNothing = Readiness == nullptr || Readiness->ModelReady(model);
    std::array<int16_t, kCheckListItems> statuses = ModelChecklistStatuses(model);
    // The run driver runs a transient control whose stop time was never set as its start time alone, and a batch
    // has always run such models.
    statuses[5] = -1;
    if (MDI_Form* main = MainWindow())
        for (int16_t item = 0; item < kCheckListItems; ++item) main->CheckList_Status(item, statuses[static_cast<size_t>(item)]);
    return ModelReadyFor(statuses, model.Files().AnalysisType) == -1 && listedNothing;
}

std::string BatchShell::ModelName(const Model& model) { return model.Document().ModelName; }

bool BatchShell::LoadScenario(const Model& model, const std::string& pathName) {
    if (WorkspaceForm* workspace = WorkspaceWindow()) workspace->ClearLastView();
    return OpenModelBatchShell::LoadScenario(model, pathName);
}

void BatchShell::NewUntitledModel(const Model& model) {
    // The pipes and junctions go; the scenario tree of the last model stays readable (its results file among it)
    // until the next model or project replaces it.
    WORKMOD::ResetWorkspaceState(model);
    model.Document().ModelName = FoundationState().UntitledName;
    model.Document().ModelFilePath = FoundationState().UntitledName;
}

int16_t ScenarioLoadWindows::ShowYesNoCancelWithArray(const std::string& caption, const std::string& upperLabel,
                                                      const std::string& lowerLabel, const std::vector<std::string>& lines) {
    return MessageWindows::ShowYesNoCancelWithArray(caption, upperLabel, lowerLabel, lines);
}

void ScenarioSurroundings::ClearLastView() {
    if (WorkspaceForm* workspace = WorkspaceWindow()) workspace->ClearLastView();
}

void ScenarioSurroundings::ClearVisualReport() { WindowStates().ClearVisualReport(); }

void ScenarioSurroundings::SetShownAnnotSameAsScenario(const Model& model, const std::string& newPath, const std::string& parentPath) {
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SetShownAnnotSameAsScenario(parentPath, newPath);
}

void ScenarioWorkspacePicture::ShowBackgroundPicture(const Model& model, const std::string& path) {
    if (WorkspaceForm* workspace = WorkspaceWindow(); workspace != nullptr && workspace->model() == model)
        workspace->BackgroundPicturePath(path);
}

std::optional<std::string> ScenarioWorkspacePicture::ShownBackgroundPicture(const Model& model) const {
    const WorkspaceForm* workspace = WorkspaceWindow();
    if (workspace == nullptr || !(workspace->model() == model)) return std::nullopt;
    return workspace->BackgroundPictureExists() ? workspace->BackgroundPicturePath() : std::string();
}

void ScenarioResultsClearingShell::ClearResultsAfterFailedRestore(const Model& model) {
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(model, -1, -1, 0, cancelled, 0);
}

void AutoSaveControl::SetInterval(int16_t minutes) {
    if (CAutoSave* autoSave = AutoSave()) autoSave->SetInterval(minutes);
}

void AutoSaveControl::StartAutoSave() {
    if (CAutoSave* autoSave = AutoSave()) autoSave->StartAutoSave();
}

void AutoSaveControl::StopAutoSave() {
    if (CAutoSave* autoSave = AutoSave()) autoSave->StopAutoSave();
}

void OptionTools::SetToolVisible(int32_t toolId, bool visible) {
    PRIMARY::SetToolVisible(toolId, visible ? int16_t{-1} : int16_t{0});
}

bool OptionTools::IsToolChecked(int32_t toolId) const { return PRIMARY::IsToolChecked(toolId) != 0; }

void OptionTools::RunHighlightCommand() {
    IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
    PRIMARY::SetToolCheck(IOFILES::kHighlightTool, IOFILES::SettingsState().HighlightPrefs.Highlight ? int16_t{-1} : int16_t{0});
}

void OptionTools::RunHotSpotCommand() {
    IOFILES::SettingsState().HighlightPrefs.GraphHotSpot = !IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
    PRIMARY::SetToolCheck(IOFILES::kHotSpotTool, IOFILES::SettingsState().HighlightPrefs.GraphHotSpot ? int16_t{-1} : int16_t{0});
}

void RecentFileTools::SetToolCaption(int32_t toolId, const std::string& caption) { PRIMARY::SetToolCaption(toolId, caption); }

void RecentFileTools::SetToolVisible(int32_t toolId, bool visible) {
    PRIMARY::SetToolVisible(toolId, visible ? int16_t{-1} : int16_t{0});
}

namespace {
platform::ui::Form* layoutWindow(int16_t window) {
    if (window == 0) return MainWindow();
    return PRIMARY::GetPrimaryWindowForm(window);
}
}  // namespace

WindowPlacement WindowLayout::Placement(int16_t window) const {
    WindowPlacement placement;
    if (platform::ui::Form* form = layoutWindow(window)) {
        placement.State = static_cast<int16_t>(form->windowState());
        placement.Left = form->left();
        placement.Top = form->top();
        placement.Width = form->width();
        placement.Height = form->height();
    }
    return placement;
}

void WindowLayout::Place(int16_t window, const WindowPlacement& placement) {
    platform::ui::Form* form = layoutWindow(window);
    if (form == nullptr) return;
    form->Move(placement.Left, placement.Top, placement.Width, placement.Height);
    form->setWindowState(static_cast<platform::ui::WindowState>(placement.State));
    if (window != 0) form->Show();
}

namespace {
platform::ui::CommandBar* bar() {
    MDI_Form* main = MainWindow();
    return main != nullptr ? &main->ABR_Main : nullptr;
}
std::string bandAt(int16_t band) {
    platform::ui::CommandBar* commandBar = bar();
    if (commandBar == nullptr || band < 0) return {};
    const std::vector<std::string> names = commandBar->bandNames();
    return static_cast<size_t>(band) < names.size() ? names[static_cast<size_t>(band)] : std::string();
}
}  // namespace

IOFILES::ToolboxLabelGeometry PrimaryWindows::ToolboxGeometry() const {
    WorkspaceForm* workspace = WorkspaceWindow();
    return workspace ? WorkspaceToolboxLayout::LabelGeometryOf(*workspace) : IOFILES::ToolboxLabelGeometry{};
}

void PrimaryWindows::PlaceToolboxLabel(const IOFILES::ToolboxLabelPlacement& placement) {
    if (WorkspaceForm* workspace = WorkspaceWindow()) WorkspaceToolboxLayout::PlaceLabelOn(*workspace, placement);
}

int16_t PrimaryWindows::BandCount() const {
    platform::ui::CommandBar* commandBar = bar();
    return commandBar != nullptr ? static_cast<int16_t>(commandBar->bandNames().size()) : int16_t{0};
}

std::string PrimaryWindows::BandName(int16_t band) const { return bandAt(band); }

int16_t PrimaryWindows::FindBand(const std::string& name) const { return PRIMARY::FindBandIndexByName(name); }

int16_t PrimaryWindows::AddBand(const std::string& name) {
    platform::ui::CommandBar* commandBar = bar();
    if (commandBar == nullptr) return -1;
    if (commandBar->findBand(name) == nullptr) commandBar->addBand(name);
    return PRIMARY::FindBandIndexByName(name);
}

int32_t PrimaryWindows::BandDocking(int16_t band, int16_t property) const {
    platform::ui::CommandBar* commandBar = bar();
    const std::string name = bandAt(band);
    if (commandBar == nullptr || name.empty() || property < 0 || property >= 6) return 0;
    return commandBar->band(name).docking[static_cast<size_t>(property)];
}

void PrimaryWindows::SetBandDocking(int16_t band, int16_t property, int32_t value) {
    platform::ui::CommandBar* commandBar = bar();
    const std::string name = bandAt(band);
    if (commandBar == nullptr || name.empty() || property < 0 || property >= 6) return;
    std::array<int, 6> docking = commandBar->band(name).docking;
    docking[static_cast<size_t>(property)] = value;
    commandBar->setBandDocking(name, docking);
}

int32_t PrimaryWindows::BandWriteMark(int16_t band) const {
    const auto found = writeMarks_.find(bandAt(band));
    return found != writeMarks_.end() ? found->second : 0;
}

void PrimaryWindows::SetBandWriteMark(int16_t band, int32_t value) {
    const std::string name = bandAt(band);
    if (!name.empty()) writeMarks_[name] = value;
}

void PrimaryWindows::SaveBarLayout(const std::string& bandName, const std::string& file) {
    platform::ui::CommandBar* commandBar = bar();
    if (commandBar == nullptr) return;
    if (bandName.empty()) commandBar->saveLayout(file);
    else if (commandBar->findBand(bandName) != nullptr) commandBar->saveBand(file, bandName);
}

void PrimaryWindows::LoadBandLayout(const std::string&, const std::string& file) {
    if (platform::ui::CommandBar* commandBar = bar()) commandBar->loadLayout(file);
}

void PrimaryWindows::RecalcBarLayout() {
    if (platform::ui::CommandBar* commandBar = bar()) commandBar->RecalcLayout();
}

void PrimaryWindows::UpdatePrimaryWindowTools() { PRIMARY::UpdatePrimaryWindowTools(); }

IOFILES::MainWindowStyle PrimaryWindows::Style() const {
    IOFILES::MainWindowStyle style;
    if (MDI_Form* main = MainWindow()) {
        style.ShowTooltipsOnJunctions = main->ShowTooltipsOnJunctions != 0;
        style.ShowTooltipsOnToolbars = main->ShowTooltipsOnToolbars != 0;
        style.ShowTooltipsOnToolbox = main->ShowTooltipsOnToolbox != 0;
        style.ToolbarsTextStyle = main->ToolbarsTextStyle;
        style.DockableMainMenu = main->DockableMainMenu != 0;
    }
    return style;
}

void PrimaryWindows::SetStyle(const IOFILES::MainWindowStyle& style) {
    MDI_Form* main = MainWindow();
    if (main == nullptr) return;
    main->SetShowTooltipsOnJunctions(style.ShowTooltipsOnJunctions ? int16_t{-1} : int16_t{0});
    main->SetShowTooltipsOnToolbars(style.ShowTooltipsOnToolbars ? int16_t{-1} : int16_t{0});
    main->SetShowTooltipsOnToolbox(style.ShowTooltipsOnToolbox ? int16_t{-1} : int16_t{0});
    main->SetToolbarsTextStyle(style.ToolbarsTextStyle >= 0 && style.ToolbarsTextStyle <= 3 ? style.ToolbarsTextStyle : int16_t{0});
    main->SetDockableMainMenu(style.DockableMainMenu ? int16_t{-1} : int16_t{0});
}

// The windows' print set-ups are the print job's, so what the settings file holds is what printing uses.
IOFILES::PrimaryPrintSettings PrimaryWindows::PrintSettings(int16_t window) const {
    if (window < 1 || window > 5) return IOFILES::PrimaryPrintSettings{};
    return PrinterMod::StoredPrintSettings(PrinterMod::WindowSetup(window));
}

void PrimaryWindows::SetPrintSettings(int16_t window, const IOFILES::PrimaryPrintSettings& settings) {
    if (window >= 1 && window <= 5) PrinterMod::TakeStoredPrintSettings(PrinterMod::WindowSetup(window), settings);
}

bool PrimaryWindows::IsToolChecked(int32_t toolId) const { return PRIMARY::IsToolChecked(toolId) != 0; }

void PrimaryWindows::SetToolChecked(int32_t toolId, bool checked) {
    PRIMARY::SetToolCheck(toolId, checked ? int16_t{-1} : int16_t{0});
}

}  // namespace SHELL
