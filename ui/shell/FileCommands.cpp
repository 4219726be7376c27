// The File menu's commands and the dispatch of the main window's procedures by name.
#include <filesystem>
#include <map>
#include <memory>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ModelReadAside.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "platform/RememberedAnswers.h"
#include "platform/system/Folders.h"
#include "platform/ui/Screen.h"
#include "ui/dialogs/BatchManagerForm.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/OptimizerLinks.h"
#include "ui/filedialogs/Superfile.h"
#include "ui/shell/ExportCommands.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "document/DocumentRun.h"

namespace {

using Procedure = void (*)(MDI_Form&, int32_t);

// The optimization parameter dialogs and Link Selected Pipes, reached through the optimizer's link.
void runOptimizationCommand(MDI_Form& main, int32_t toolId) {
    // Without a registered optimizer the link is null and the command does nothing.
    if (OptimizerSets* sets = OptimizerSetsLink::get()) sets->RunOptimizationCommand(OpenModel(), toolId, &main);
}

// The procedures written so far; every other name of the command table runs nothing until its family exists.
const std::map<std::string, Procedure>& procedures() {
    // Built once, on the first call. The lambdas capture nothing, so they convert to plain
    // function pointers. MNU_FilePrevious is the one entry that uses the argument; the
    // optimization entries pass a fixed tool number of their own instead.
    static const std::map<std::string, Procedure> table = {
        {"MNU_FileNew", [](MDI_Form& m, int32_t) { m.MNU_FileNew(); }},
        {"MNU_FilePrevious", [](MDI_Form& m, int32_t n) { m.MNU_FilePrevious(static_cast<int16_t>(n)); }},
        {"MNU_FileOpenProject", [](MDI_Form& m, int32_t) { m.MNU_FileOpenProject(); }},
        {"MNU_FileImport", [](MDI_Form& m, int32_t) { m.MNU_FileImport(); }},
        {"MNU_FileSave", [](MDI_Form& m, int32_t) { m.MNU_FileSave(); }},
        {"MNU_FileSaveAs", [](MDI_Form& m, int32_t) { m.MNU_FileSaveAs(); }},
        {"MNU_FileSaveOutput", [](MDI_Form& m, int32_t) { m.MNU_FileSaveOutput(); }},
        {"MNU_FileSaveOutputAs", [](MDI_Form& m, int32_t) { m.MNU_FileSaveOutputAs(); }},
        {"MNU_FileSaveGraph", [](MDI_Form& m, int32_t) { m.MNU_FileSaveGraph(); }},
        {"MNU_FileSaveGraphData", [](MDI_Form& m, int32_t) { m.MNU_FileSaveGraphData(); }},
        {"MNU_FilePrint", [](MDI_Form& m, int32_t) { m.MNU_FilePrint(); }},
        {"MNU_FileBatch", [](MDI_Form& m, int32_t) { m.MNU_FileBatch(); }},
        {"MNU_FileExportPicture", [](MDI_Form& m, int32_t) { m.MNU_FileExportPicture(); }},
        {"MNU_FileLoadBackgroundPicture", [](MDI_Form& m, int32_t) { m.MNU_FileLoadBackgroundPicture(); }},
        {"MNU_FileSuperfile", [](MDI_Form& m, int32_t) { m.MNU_FileSuperfile(); }},
        {"MNU_FileMerge", [](MDI_Form& m, int32_t) { m.MNU_FileMerge(); }},
        {"MNU_FileExit", [](MDI_Form& m, int32_t) { m.MNU_FileExit(); }},
        {"MNU_FileCreatePDF", [](MDI_Form& m, int32_t) { m.MNU_FileCreatePDF(); }},
        {"MNU_FilePrintSpecial", [](MDI_Form& m, int32_t) { m.MNU_FilePrintSpecial(); }},
        {"MNU_FilePrintSetup", [](MDI_Form& m, int32_t) { m.MNU_FilePrintSetup(); }},
        {"MNU_FileBill", [](MDI_Form& m, int32_t) { m.MNU_FileBill(); }},
        {"MNU_OptionsToolbarStyles", [](MDI_Form& m, int32_t) { m.MNU_OptionsToolbarStyles(); }},
        {"MNU_ViewChecklist", [](MDI_Form& m, int32_t) { m.MNU_ViewChecklist(); }},
        {"MenuHook", [](MDI_Form& m, int32_t) { m.MenuHook(); }},
        {"MNU_Dev2021", [](MDI_Form&, int32_t) { PRIMARY::ShowAllTools(); }},
        {"MNU_OptimizationPipe", [](MDI_Form& m, int32_t) { runOptimizationCommand(m, 1401); }},
        {"MNU_OptimizationCompressor", [](MDI_Form& m, int32_t) { runOptimizationCommand(m, 1402); }},
        {"MNU_OptimizationControlValve", [](MDI_Form& m, int32_t) { runOptimizationCommand(m, 1403); }},
        {"MNU_OptimizationGeneralJunction", [](MDI_Form& m, int32_t) { runOptimizationCommand(m, 1404); }},
        {"MNU_OptimizationLinkPipes", [](MDI_Form& m, int32_t) { runOptimizationCommand(m, 1406); }},
    };
    return table;
}

// Shows the hourglass for as long as the object lives, so every way out of a command, an exception
// included, ends it. It sets the default pointer at the end and not the one found at the start, so
// two of these should not be nested.
class FileCommandHourglass {
public:
    FileCommandHourglass() { platform::ui::screen().setMousePointer(platform::ui::vbHourglass); }
    ~FileCommandHourglass() { platform::ui::screen().setMousePointer(platform::ui::vbDefault); }
};

PrimaryWindow activeWindow(const MDI_Form& main) { return static_cast<PrimaryWindow>(main.PrimaryWindowActive); }

// A file name from the main window's common dialog, or empty when cancelled or failed (the failure reported).
std::string askFileName(MDI_Form& main, bool saving, int32_t flags, const std::string& title, const std::string& filter,
                        const std::string& defaultExtension, const std::string& fileName, int32_t helpContext,
                        const std::string& failureText) {
    // The main window has one common dialog for all these commands. Every property used here is
    // therefore set anew each time, or the title, filter or file name of an earlier command would
    // show up again.
    platform::ui::CommonDialog& dialog = main.CMDialog;
    dialog.CancelError = true;
    dialog.Flags = flags;
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    // The index counts from 1. In the picture export this starts on SVG, in Load Picture on the
    // bitmap entry.
    dialog.FilterIndex = 2;
    dialog.DefaultExt = defaultExtension;
    dialog.FileName = fileName;
    dialog.HelpContext = helpContext;
    // The dialog starts in the process's current folder, which MNU_FilePrevious moves to the
    // folder of the model it opens.
    dialog.InitDir = platform::system::currentFolder();
    try {
        // A cancel can arrive in two ways, as false from the call or as an error with the cancel
        // number, since CancelError is on. Both become an empty name.
        const bool chosen = saving ? dialog.ShowSave() : dialog.ShowOpen();
        return chosen ? dialog.FileName : std::string();
    } catch (const platform::ui::CommonDialogError& error) {
        // A cancel stays silent, while any other dialog error is reported with its text. Callers
        // need no more than a test for an empty name, as the user has already been told.
        if (error.number() == platform::ui::cdlCancel) return {};
        platform::Beep();
        platform::MsgBox(failureText + "\r\n\r\n      " + WORKMOD::GetCommonDialogErrorText(error.number()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return {};
    }
}

}  // namespace

void MDI_Form::RunProcedure(const std::string& procedure, int32_t argument, int32_t second) {
    // Noted before the lookup, so it also holds names that turn out to run nothing. A second
    // argument of zero is left out: the text is "MNU_FilePrevious(3)" for one argument and has the
    // form "name(1, 2)" for two.
    LastProcedure = procedure + "(" + std::to_string(argument) + (second != 0 ? ", " + std::to_string(second) : "") + ")";
    const auto found = procedures().find(procedure);
    // The table above comes first, and a name it lacks goes on to the menu procedures. The second
    // argument is passed only there, since the procedures of this table take one.
    if (found != procedures().end()) found->second(*this, argument);
    else SHELL::RunMenuProcedure(*this, procedure, argument, second);
}

// Tells the caller whether the open model may be replaced. A saved flag other than 0 means there
// is nothing to lose and no question is asked; Cancel gives false, and so does a Yes whose save
// did not go through.
bool MDI_Form::offerToSaveBeforeReplacing(const Model& model) {
    if (model.Document().ModelSavedFlag() != 0) return true;
    const platform::MsgBoxResult answer = platform::MsgBox("Save changes to '" + model.Document().ModelName + "'?",
                                                           platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle);
    if (answer == platform::vbCancel) return false;
    if (answer == platform::vbYes) {
        // SaveModel reports through this variable: -1 means the model was not saved.
        int16_t flag = 0;
        DIALOG::SaveModel(model, flag);
        // A cancelled or failed save keeps the model: nothing of it may be lost.
        return flag != -1;
    }
    // Reached on No, when the changes are given up. The active scenario is marked as unsaved
    // first, because the deletion that follows goes by what is unsaved; marking it afterwards
    // would come too late.
    if (model.Files().ScenarioManager) {
        if (CScenario* active = model.Files().ScenarioManager->ActiveScenario()) active->ScenarioDataSavedFlag = false;
        model.Files().ScenarioManager->DeleteAllUnSavedOutFiles();
    }
    return true;
}

void MDI_Form::MNU_FileNew() {
    const Model model = OpenModel();
    // Has to stand before everything else, as a Cancel must leave the open model and the recent
    // files untouched.
    if (!offerToSaveBeforeReplacing(model)) return;
    IOFILES::WriteRecentFiles();
    ReplaceDocument(model.Document());
    WORKMOD::InitializeProjectObjects(model);
    SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
    WORKMOD::SetupNewProject(model, &solver);
}

void MDI_Form::MNU_FilePrevious(int16_t entry) {
    const Model model = OpenModel();
    // Valid entries run from 1 to the list's size less one, as slot 0 is not a menu entry. With a
    // list of five, entries 1 to 4 are accepted, and 0 and 5 do nothing.
    if (entry < 1 || entry >= static_cast<int16_t>(IOFILES::SettingsState().RecentFiles.size())) return;
    const std::string path = IOFILES::SettingsState().RecentFiles[static_cast<size_t>(entry)];
    if (TextBasics::trimmed(path).empty()) return;
    // As File > Open: the open model goes only for a file read whole, whose questions are asked once.
    platform::AnswerLog answers;
    // A trial read, made while the open model is still untouched. Questions go to the usual
    // answerer and the answers are logged for the real read. With no reader registered the trial
    // is skipped and the log stays empty.
    if (DIALOG::ModelReaderAside* aside = Link<DIALOG::ModelReaderAside>::get()) {
        platform::ScopedAnswerer recording(std::make_shared<platform::RecordingAnswerer>(platform::answerer(), answers));
        // A path that does not start with a slash is taken from the current folder: "a/b" in
        // "/work" becomes "/work/a/b".
        const std::string full =
            path.front() == '/' ? path : (std::filesystem::path(platform::system::currentFolder()) / path).string();
        if (!aside->ReadsWhole(full)) return;
    }
    // Stands between the two answerers on purpose: the recording one has ended with its block and
    // the replaying one has not begun, so the save question is neither logged nor answered from
    // the log.
    if (!offerToSaveBeforeReplacing(model)) return;
    // From here until the method returns, the logged answers are given again, so the user is not
    // asked twice about the same file.
    platform::ScopedAnswerer replaying(std::make_shared<platform::ReplayingAnswerer>(platform::answerer(), answers));
    model.Document().ModelFilePath = path;
    model.Document().ModelName = path;
    const std::filesystem::path folder = std::filesystem::path(model.Document().ModelName).parent_path();
    std::error_code error;
    // The overload with an error code does not throw, so a folder that cannot be entered does not
    // stop the opening. A bare file name has no parent folder and leaves the current one as it is.
    if (!folder.empty()) std::filesystem::current_path(folder, error);
    SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
    WORKMOD::OpenStartupProject(model, &solver);
}

void MDI_Form::MNU_FileOpenProject() {
    SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
    DIALOG::ShowOpenDialog(OpenModel(), &solver);
}

void MDI_Form::MNU_FileImport() { DIALOG::ImportGraphData(); }

void MDI_Form::MNU_FileSave() {
    int16_t flag = 0;
    // The result is not looked at, since nothing follows that depends on the save.
    // offerToSaveBeforeReplacing makes the same call and does need it.
    DIALOG::SaveModel(OpenModel(), flag);
}

void MDI_Form::MNU_FileSaveAs() {
    int16_t flag = 0;
    DIALOG::ShowSaveAsDialog(OpenModel(), flag);
}

void MDI_Form::MNU_FileSaveOutput() {
    FileCommandHourglass hourglass;
    DIALOG::SaveOutputToLastFile(OpenModel());
}

void MDI_Form::MNU_FileSaveOutputAs() {
    FileCommandHourglass hourglass;
    DIALOG::ShowOutputFileDialog(OpenModel());
}

void MDI_Form::MNU_FileSaveGraph() { DIALOG::ShowSaveGraphDialog(); }

void MDI_Form::MNU_FileSaveGraphData() { DIALOG::ShowSaveGraphDataDialog(); }

void MDI_Form::MNU_FilePrint() {
    // The print window is told which window is meant before the printing starts. Without a
    // registered print window this step is left out and the switch still runs.
    if (PrintWindowLink* print = Link<PrintWindowLink>::get()) print->SetPrintPrimaryWindow(activeWindow(*this));
    switch (PrimaryWindowActive) {
    case 1: DIALOG::PrintWorkspace(); break;
    case 2: DIALOG::PrintModelData(); break;
    case 3: DIALOG::PrintOutput(); break;
    case 4: DIALOG::PrintGraph(); break;
    case 5: DIALOG::PrintVisualReport(); break;
    // A window number outside 1 to 5 prints nothing.
    default: break;
    }
}

void MDI_Form::MNU_FileBatch() {
    BatchManagerForm form(OpenModel());
    try {
        form.Show(platform::ui::vbModal, this);
    } catch (const platform::ui::ModalError&) {
        // No one is there to fill in the batch.
    }
    // The form may already have been unloaded while it was shown, so it is unloaded here only if
    // it is still loaded.
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_FileExportPicture() {
    const Model model = OpenModel();
    SHELL::PrimaryWindowStates& windows = SHELL::WindowStates();
    // Only the workspace, window 1, is checked for being empty. All four must be missing for the
    // refusal: pipes, junctions, annotations and a background picture. A single annotation is
    // enough to go on.
    if (PrimaryWindowActive == 1 && model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0 && windows.Annotations() == 0 &&
        windows.BackgroundPicturePath().empty()) {
        platform::Beep();
        platform::MsgBox("Nothing to save!", platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    // Only the formats the picture writer makes here are offered: a metafile would be written as SVG under another
    // name than the one chosen.
    const std::string file = askFileName(*this, true, 2070, "Export As Picture", SHELL::kPictureExportFilter, "svg",
                                         "*.svg", 562, "The following error occurred while saving to file:");
    if (file.empty()) return;
    // The options are asked after the file name, and a cancel in either dialog ends the command
    // before anything is written. The hourglass starts after both, so it does not show while the
    // user is choosing.
    if (!SHELL::ChoosePictureFileOptions(*this)) return;
    FileCommandHourglass hourglass;
    windows.SavePicture(model, PrimaryWindowActive, std::filesystem::path(file).filename().string());
}

void MDI_Form::MNU_FileLoadBackgroundPicture() {
    const Model model = OpenModel();
    SHELL::PrimaryWindowStates& windows = SHELL::WindowStates();
    // The picture is part of the model: the model changes when one is removed or loaded, never by a cancelled dialog.
    if (!windows.BackgroundPicturePath().empty()) {
        // The command works as a switch: with a picture loaded it removes it and returns without a
        // dialog, so loading another one takes a second call.
        windows.SetBackgroundPicturePath("");
        model.Document().ModelSavedFlag(0);
        return;
    }
    const std::string file = askFileName(
        *this, false, 4118, "Load Picture",
        "Pictures (*.bmp;*.emf;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.emf;*.gif;*.jpg;*.rle;*.wmf|Bitmap (*.bmp)|*.bmp|"
        "Enhanced Metafile(*.emf)|*.emf|GIF (*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Run-length encoded (*.rle)|*.rle|"
        "Metafile (*.wmf)|*.wmf|All (*.*)|*.*",
        "", "*.bmp;*.emf;*.gif;*.jpg;*.rle;*.wmf", 577, "The following error occurred while opening the file:");
    if (file.empty()) return;
    windows.SetBackgroundPicturePath(file);
    // Zero marks the model as changed, so offerToSaveBeforeReplacing will ask about it. The early
    // return on an empty name keeps a cancelled dialog from getting here.
    model.Document().ModelSavedFlag(0);
}

void MDI_Form::MNU_FileSuperfile() { DIALOG::CreateSuperfile(OpenModel()); }

void MDI_Form::MNU_FileMerge() { SHELL::MergeIntoWorkspace(); }

void MDI_Form::MNU_FileExit() {
    int16_t cancel = 0;
    // The cancel result is not read, as nothing comes after the prompt that a cancel would have to
    // hold back.
    WORKMOD::PromptSaveChanges(OpenModel(), 0, cancel);
}

void MDI_Form::MNU_FileCreatePDF() {
    PrintWindowLink* print = Link<PrintWindowLink>::get();
    const std::string file = askFileName(*this, true, 2054, "Create Adobe PDF", "PDF Files (*.pdf)|*.pdf", "pdf", "*.pdf",
                                         0, "The following error occurred while saving to file:");
    // Both are needed, a chosen name and a registered print window. If either is missing, the
    // command ends before the print window is loaded.
    if (file.empty() || print == nullptr) return;
    FileCommandHourglass hourglass;
    // The calls below build on each other: the window is loaded, then given its target file, the
    // window to print, the options and the PDF properties, and only then printed. Whatever is set
    // after PrintPrimaryWindow would come too late for this file.
    print->LoadPrintWindow();
    print->SetExport(file, 1);
    print->SetMainActivePrimaryWindow(activeWindow(*this));
    print->SetPrintPrimaryWindow(activeWindow(*this));
    DIALOG::SetPrintOptions(activeWindow(*this));
    print->SetPdfProperties();
    print->PrintPrimaryWindow(true);
    print->UnloadPrintWindow();
}
