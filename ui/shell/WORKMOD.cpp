// The project's life cycle and the shutdown's last steps.
#include "ui/shell/WORKMOD.h"
#include "files/Model.h"
#include "ui/shell/ProgramHelp.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "foundation/DocumentChanges.h"
#include "platform/LineReading.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceModule.h"

#include <filesystem>
#include <fstream>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "ui/shell/ClearResults.h"
#include "files/SettingsRecords.h"
#include "files/FilesState.h"
#include "files/PreferenceValues.h"
#include "files/RunRecordDefaults.h"
#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseLoad.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PathObjs.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/StartupSettings.h"
#include "files/settings/ToolboxPreferences.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/FoundationState.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "platform/matrix/MatrixLibFunctions.h"
#include "platform/system/Folders.h"
#include "platform/system/Shell.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowServices.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/CLanguage.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/StartForm.h"
#include "units/UnitPreferences.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

namespace WORKMOD {

namespace {

using SHELL::Trace;

constexpr int32_t kShowObjectStatusTool = 1211;
constexpr int16_t kDefinePipesJctsItem = 3;
// Settings file and local user database: the path objects the backups copy.
constexpr int16_t kSettingsPathObject = 5;
constexpr int16_t kUserDataPathObject = 1;

bool settingsFileExists() {
    std::error_code error;
    return !IOFILES::SettingsState().SettingsFilePath.empty() && std::filesystem::is_regular_file(IOFILES::SettingsState().SettingsFilePath, error);
}

// The clearing of results after a change and the stored workspace view come with their own windows; until then
// there is nothing of theirs to clear.
void clearResultsWithoutAsking() {}

}  // namespace

void InitializeProjectObjects(const Model& model) {
    Trace("Entered InitializeProjectObjects");
    if (FoundationState().DebugLevel == 4) COMMON::ShowMemoryStatus(0);
    // The workspace's undo state and its own pointer come with the workspace; the screen's pointer stays as the
    // caller set it (the start-up keeps the hourglass until its step 34).
    model.Document().ModelSavedFlag(-1);
    SHELL::ShellState().LastPipeNumber = 0;
    ModelDataState().ModelDataRefreshNeeded = true;
    SHELL::ShellState().LinkDisplayState = 0;
    // A batch creates no data files: without a settings file of the user's it leaves the database connections and
    // the libraries as they are, since connecting the default databases would create them.
    const bool databases = !FoundationState().BatchMode || settingsFileExists();
    Trace("Calling Read_INI_Database");
    if (databases) IOFILES::Read_INI_Database(model.Scenarios());
    Trace("Calling LoadParamPrefDefaults");
    COMPDATA::LoadParamPrefDefaults(model);
    Trace("Calling LoadOutputPrefDefaults");
    COMPDATA::LoadOutputPrefDefaults(model.Files(), model.Files().OutputControl);
    Trace("Calling LoadMDDefaults");
    COMPDATA::LoadMDDefaults();
    Trace("Calling LoadToolboxPrefDefaults");
    COMPDATA::LoadToolboxPrefDefaults();
    Trace("Calling LoadWorkspacePrefDefaults");
    COMPDATA::LoadWorkspacePrefDefaults(model.WorkspacePrefs());
    Trace("Calling RemoveAllCustomUnits");
    Units::RemoveAllCustomUnits(model.ModelUnits());
    // The visual report's settings come with the visual report.
    Trace("Calling ResetVRSettings");
    // No printer exists here: an empty print font stays empty and a size of 0 stays 0.
    if (FoundationState().ExeMode) {
        Trace("PrintFontName=" + SHELL::ShellState().PrintFontName);
        if (SHELL::ShellState().PrintFontName.empty()) {
            Trace("Resetting PrintFontName");
            Trace("Done Resetting PrintFontName");
        }
        Trace("Done with PrintFontName, Err=0  ");
    }
    Trace("Calling Read_INI_File(1)");
    IOFILES::Read_INI_File(model, 1);
    // The graph helpers draw enabled graphs on the background the graph preferences give.
    CommonControls::State().graphBackgroundColor = IOFILES::SettingsState().GraphPreferences.BackgroundColor;
    Trace("Calling UpdateLanguage");
    SHELL::Language().UpdateLanguage(model);
    Trace("Calling ArrangeWorkspaceToolbox");
    IOFILES::ArrangeWorkspaceToolbox();
    Trace("Calling RebuildIndexes");
    if (databases) RebuildIndexes();
    Trace("Calling Set ScenarioMgr");
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    Trace("Calling Set RawDataManager");
    model.FoundationPiece().MakeRawDataManager();
    Trace("Calling Set AnnotationMgr");
    Trace("Calling Set Bookmarks");
    Trace("Calling Set WkspGroups");
    Trace("Calling Set GraphSetObj");
    Trace("Calling Set VQKManager");
    Trace("Calling SetToolCheck(TB_VIEW_SHOWOBJECTSTATUS)");
    PRIMARY::SetToolCheck(kShowObjectStatusTool, 0);
    Trace("Calling CheckList_Status(checkListDefinePipesJcts)");
    if (MDI_Form* main = SHELL::MainWindow()) main->CheckList_Status(kDefinePipesJctsItem, 0);
    Trace("Calling UpdateEditMenus");
    Trace("Setting SystemData");
    Trace("Leaving InitializeProjectObjects");
}

void SetupNewProject(const Model& model, ScenarioSolverServices* solver) {
    Trace("In SetupNewProject");
    model.Document().ModelName = FoundationState().UntitledName;
    model.Document().ModelFilePath = FoundationState().UntitledName;
    SHELL::ShellState().LastOutputFileName.clear();
    model.Files().OutputControl.AnalysisTitle.clear();
    Trace("Calling SetWindowCaptions");
    DIALOG::SetWindowCaptions(model.Document());
    Trace("Calling SizeWorkspace");
    SHELL::OpenWorkspaceWindow(model);
    if (platform::ui::Form* workspace = PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Workspace);
        workspace && workspace->isEffectivelyEnabled() && workspace->visible())
        workspace->SetFocus();
    Trace("Calling SetPrimaryWindow");
    PRIMARY::SetPrimaryWindow(1);
    ModelDataState().ModelDataRefreshNeeded = true;
    if (!model.Files().ScenarioManager) model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    // A new model is steady only: time simulation needs a transient control that a new model does not have, so
    // it could never run. A model file keeps the type it stored.
    if (CScenario* base = model.Files().ScenarioManager->Scenario(1)) base->AnalysisType = 1;
    Trace("Calling InitializeParentDBConnects");
    if (CScenario* base = model.Files().ScenarioManager->Scenario(1)) base->InitializeParentDBConnects();
    Trace("Calling SetScenario");
    if (const CScenario* base = model.Files().ScenarioManager->Scenario(1)) {
        const std::string path = base->FullPath;
        model.Files().ScenarioManager->CurrentPathName(path);
        model.Files().ScenarioManager->SetScenario(model, solver, path);
    }
    Trace("Back from SetScenario");
    if (MDI_Form* main = SHELL::MainWindow()) {
        if (const CScenario* base = model.Files().ScenarioManager->Scenario(1))
            for (int16_t item = 0; item < SHELL::kCheckListItems; ++item)
                main->CheckList_Status(item, base->CheckListStatus[static_cast<size_t>(item)]);
        main->AnalysisType(1);
    } else {
        model.Files().AnalysisType = 1;
    }
    Trace("Calling ArrangeWorkspaceToolbox");
    IOFILES::ArrangeWorkspaceToolbox();
    // The workspace, the status bar and the title show the empty model.
    AnnounceDocumentChange(DocumentChange::NewModel);
    Trace("Leaving SetupNewProject");
}

bool OpenStartupProject(const Model& model, ScenarioSolverServices* solver) {
    // The name as it was given (the shell, a list or a dialog): blanks and quotes are part of a file's name.
    const std::string name = model.Document().ModelName;
    std::string path;
    // "/" separates folders here: a path from the root is kept, any other is joined to the current folder.
    if (!name.empty() && name.front() == '/') path = name;
    else path = (std::filesystem::path(platform::system::currentFolder()) / name).string();
    return OpenProjectFile(model, solver, path);
}

bool OpenProjectFile(const Model& model, ScenarioSolverServices* solver, const std::string& path) {
    // The document replaced in place: the model handed is still the document's.
    ReplaceDocument(model.Document());
    model.Document().ModelFilePath = path;
    model.Document().ModelName = std::filesystem::path(path).filename().string();
    SHELL::ShellState().LastOutputFileName.clear();
    clearResultsWithoutAsking();
    InitializeProjectObjects(model);
    // The window stands before the read, so that it hears of the model read as every other view does.
    SHELL::OpenWorkspaceWindow(model);
    const bool read = DIALOG::RefreshAfterLoad(model, solver, path) == 0;
    model.Document().ModelSavedFlag(-1);
    return read;
}

void ClearAllModelObjects(const Model& model) {
    // The workspace's selection lists the shown model's pipes, junctions and annotations by position: once they
    // are released, a selection left behind would name objects that are gone. A model beside the shown one has none.
    const WorkspaceForm* shown = SHELL::WorkspaceWindow();
    if (shown == nullptr || shown->model() == model) ClearSelectionState();
    ResetWorkspaceState(model);
    if (model.Files().ScenarioManager) model.Files().ScenarioManager.reset();
    model.FoundationPiece().RawDataManager.reset();
    ClearOptimizationSets(model);
}

void ModelDocumentParts::MakePartsAnew() {
    // The results first, while the objects whose cost amounts they reset still exist.
    const Model model = replaced_();
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(model, 0, 0, 0, cancelled, 0);
    ClearAllModelObjects(model);
    ResetWorkspaceModel();
    DIALOG::ForgetKeptSections(model);
    if (DIALOG::ModelGraphSections* graphs = Link<DIALOG::ModelGraphSections>::get()) graphs->ClearGraphSets();
    // The model's own records: the start-up's defaults and the settings file's preferences come back with
    // InitializeProjectObjects, which every Open and New calls next.
    FilesModelModuleState& files = model.Files();
    files.OutputControl = OutputControlRecord{};
    files.JctDeltas.clear();
    files.OutputConverted = 0;
    files.OutputFromArchive = 0;
    ScenarioRecordDefaults::SetRunRecordDefaults(model);
    PipeDialogState() = PipeDialogModuleState{};
    DIALOG::FileDialogsState() = DIALOG::FileDialogsModuleState{};
    ModelDataModuleState& modelData = ModelDataState();
    modelData.ModelDataRefreshNeeded = true;
    modelData.SortedPipeNumber.assign(1, 0);
    modelData.SortedPipeIndex.assign(1, 0);
    modelData.SortedJctNumber.assign(1, 0);
    modelData.SortedJctIndex.assign(1, 0);
}

void ResetWorkspaceState(const Model& model) {
    UnloadWorkspaceControls();
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
    JunctionsModelModuleState& junctions = model.JunctionList();
    COMPDATA::ClearJunctionTypeArrays(junctions);
    junctions.NumJctsOfType.fill(0);
}

void UnloadWorkspaceControls() {}

// The model's range sets, component lists and constraint sets go, and its goal-seek manager is made afresh with them.
void ClearOptimizationSets(const Model& model) {
    if (DIALOG::ModelOptimizationSections* optimization = Link<DIALOG::ModelOptimizationSections>::get())
        optimization->ClearOptimizationData(model);
}

void ReleaseAllObjects(const Model& model) {
    if (!SHELL::GlobalObjectsMade()) {
        IOFILES::SettingsState().PathObjs.clear();
        return;
    }
    ClearAllModelObjects(model);
    JunctionsProgramState().TemplateJct.reset();
    SHELL::ForgetGlobalObjects();
    IOFILES::SettingsState().PathObjs.clear();
    SHELL::ReleaseAutoSave();
    SHELL::MatrixLibrary().reset();
}

void RefreshObjectStatus(const Model& model, int16_t) {
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    PRIMARY::ToggleToolCheck(kShowObjectStatusTool);
    if (PRIMARY::IsToolChecked(kShowObjectStatusTool) != 0) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
}

int16_t AreAllObjectsDefined(const Model& model, int16_t updateFlag) {
    const int16_t statusShown = PRIMARY::IsToolChecked(kShowObjectStatusTool);
    PRIMARY::SetToolCheck(kShowObjectStatusTool, 0);
    MDI_Form* main = SHELL::MainWindow();
    const int16_t itemBefore = main != nullptr ? main->CheckList_Status(kDefinePipesJctsItem) : int16_t{0};
    // Every object is asked (none stops the others): a model with no objects counts as defined here, where the
    // run's readiness check refuses it.
    const int16_t result = COMPDATA::CheckAllObjectsDefined(model.PipeList(), model.JunctionList(), model.RawData()) ? int16_t{-1} : int16_t{0};
    PRIMARY::SetToolCheck(kShowObjectStatusTool, statusShown);
    if (updateFlag != 0 && main != nullptr && result != itemBefore) main->CheckList_Status(kDefinePipesJctsItem, result);
    return result;
}

void CheckUserDefaultsFile(int16_t& failed) {
    failed = 0;
    const std::string& file = SHELL::ShellState().INIFile;
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) {
        platform::Beep();
        platform::MsgBox(file + " file not found. Defaults must first be Set" + " before they can be recalled as User defaults.",
                         platform::vbExclamation, Version::Texts().AppTitle);
        failed = -1;
        return;
    }
    std::ifstream in = platform::openRegularFile(file);
    if (!in || !std::filesystem::is_regular_file(file, error)) {
        platform::Beep();
        platform::MsgBox("The following error occurred when opening file " + file + ":\r\n\r\n      " +
                             "Permission denied" + "\r\n\r\nUser defaults not obtained.",
                         platform::vbExclamation, Version::Texts().AppTitle);
        failed = -1;
    }
}

void ShowChecklist() {
    if (MDI_Form* main = SHELL::MainWindow()) main->MNU_ViewChecklist();
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
}

void ShowWindowsCalculator() {
    if (platform::ui::Form* calculator = platform::ui::FindWindow("Calculator")) {
        calculator->SetForeground();
        return;
    }
    SHELL::ProgramHelp::StartCalculator();
}

void PromptSaveChanges(const Model& model, int16_t, int16_t& cancel) {
    cancel = 0;
    DIALOG::PromptSaveChanges(model, cancel);
    if (cancel == -1) return;
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    IOFILES::WriteShutdownPreferences();
    IOFILES::CopyToBackupLocations(kSettingsPathObject);
    IOFILES::CopyToBackupLocations(kUserDataPathObject);
    ReleaseAllObjects(model);
    Version::UnloadAllForms();
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    SHELL::ShellState().ProgramEnded = true;
}

bool ProgramEnded() { return SHELL::ShellState().ProgramEnded; }

void ResetProgramEnded() { SHELL::ShellState().ProgramEnded = false; }

}  // namespace WORKMOD

namespace Version {

void UnloadAllForms() {
    if (platform::ui::Form* addLosses = platform::ui::FindWindow("Additional Pipe Losses")) addLosses->Unload();
    for (int16_t code = 1; code <= 5; ++code)
        if (platform::ui::Form* window = PRIMARY::GetPrimaryWindowForm(code); window && window->isLoaded()) window->Unload();
    // The main window last; when its own closing brought the shutdown here, that closing unloads it.
    if (MDI_Form* main = SHELL::MainWindow(); main && main->isLoaded() && !main->Unloading()) main->Unload(platform::ui::vbFormCode);
}

}  // namespace Version
