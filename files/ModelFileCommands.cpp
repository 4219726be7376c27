// File Open, Save and Save As around the model-file writer and reader.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ModelReadAside.h"
#include "foundation/CRawDataManager.h"
#include "foundation/ModelDocument.h"
#include "foundation/DocumentChanges.h"
#include "platform/Link.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/RememberedAnswers.h"
#include "foundation/FoundationState.h"

namespace DIALOG {

namespace {

ModelFileShell* modelFileCommandsShell() { return Link<ModelFileShell>::get(); }

bool isUntitled(const std::string& name) { return TextBasics::upperCased(TextBasics::trimmed(name)) == "UNTITLED"; }

// The document before goes whole; without a modelFileCommandsShell the managers this code owns are made here, so a headless open
// starts clean.
void resetModel(const Model& model) {
    ForgetKeptSections(model);
    ReplaceDocument(model.Document());
    if (ModelFileShell* s = modelFileCommandsShell()) {
        s->ResetModel(model);
        return;
    }
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().MakeRawDataManager();
}

void setupNewProject(const Model& model, ScenarioSolverServices* solver) {
    resetModel(model);
    ModelDocument& document = model.Document();
    document.ModelName = "Untitled";
    document.ModelFilePath.clear();
    document.ModelSavedFlag(-1);
    if (ModelFileShell* s = modelFileCommandsShell()) s->SetupNewProject(model, solver);
    SetWindowCaptions(document);
}

std::string fileTitle(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The unsaved-changes question; false when the user cancelled (also a cancelled Save As).
bool offerToSave(const Model& model) {
    const ModelDocument& document = model.Document();
    if (document.ModelSavedFlag() != 0) return true;
    const auto answer = platform::MsgBox("Save changes to '" + document.ModelName + "'?",
                                         platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle);
    if (answer == platform::vbCancel) return false;
    if (answer == platform::vbYes) {
        int16_t flag = 0;
        SaveModel(model, flag);
        if (flag == -1) return false;
    }
    return true;
}

}  // namespace

void SetWindowCaptions(const ModelDocument& document) {
    // A model changed since its file is marked, as editors mark an unsaved document, until it is saved.
    const std::string changed = document.ModelSavedFlag() == 0 ? "*" : "";
    if (ModelFileShell* s = modelFileCommandsShell())
        s->SetWindowCaption(changed + document.ModelName + " - " + Version::Texts().AppTitle);
}

void ShowOpenDialog(const Model& model, ScenarioSolverServices* solver) {
    ModelFileShell* s = modelFileCommandsShell();
    if (s == nullptr) return;
    std::string error;
    const std::string path = s->ChooseFile(false, "*.svx", error);
    if (path.empty()) {
        if (!error.empty())
            platform::MsgBox("The following error occurred while opening the file:\n\n      " + error,
                             platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    const bool superfile = TextBasics::upperCased(fileTitle(path)).find(".ZPK") != std::string::npos;
    // The open model goes only for one read whole: a file that is no model, or one cut short, leaves it as it was.
    // The questions of that read are not asked again when the file is read into the document.
    platform::AnswerLog answers;
    if (!superfile) {
        platform::ScopedAnswerer recording(std::make_shared<platform::RecordingAnswerer>(platform::answerer(), answers));
        if (ModelReaderAside* aside = Link<ModelReaderAside>::get(); aside && !aside->ReadsWhole(path)) return;
    }
    if (!offerToSave(model)) return;
    platform::ScopedAnswerer replaying(std::make_shared<platform::ReplayingAnswerer>(platform::answerer(), answers));
    resetModel(model);
    // The document replaced in place: the model handed is still the document's.
    ModelDocument& document = model.Document();
    document.ModelFilePath = path;
    document.ModelName = fileTitle(path);
    if (superfile) {
        // A superfile that gave no model leaves a new empty one, never the superfile's path as the model's.
        SuperfileOpener* opener = Link<SuperfileOpener>::get();
        if (opener == nullptr || opener->OpenSuperfile(model, solver, path) == 0) setupNewProject(model, solver);
        return;
    }
    RefreshAfterLoad(model, solver, path);
}

int16_t RefreshAfterLoad(const Model& model, ScenarioSolverServices* solver, const std::string& path) {
    ModelDocument& document = model.Document();
    document.ModelSavedFlag(-1);
    const int16_t failed = ReadModelFile(model, solver, path);
    // A sibling's file saved under ".svx" from now on: the stale copies and the recent file are the new name's.
    if (failed == 0 && LastReadChoseSvxName()) GiveDocumentSvxName(document);
    ModelFileShell* s = modelFileCommandsShell();
    if (failed == 0 && !(s && s->RefusedByWorkspace(model))) {
        // A model opened to work on is the one whose cut-short saves are stale; a batch only reads its models.
        if (!FoundationState().BatchMode) IOFILES::RemoveStaleSaveCopies(document.ModelFilePath);
        SetWindowCaptions(document);
        if (s) s->AddToRecentFiles(document.ModelFilePath);
        // However it was opened (File > Open, the recent files, the command line, a superfile), every view shows
        // the model read.
        AnnounceDocumentChange(DocumentChange::Opened);
        return 0;
    }
    setupNewProject(model, solver);
    return -1;
}

void SaveModel(const Model& model, int16_t& flag) {
    if (isUntitled(model.Document().ModelName)) {
        ShowSaveAsDialog(model, flag);
        return;
    }
    // A write that failed (its message shown) is no save: the caller must not go on as if the model were safe.
    flag = WriteModelFile(model, nullptr, 0, true) ? int16_t{0} : int16_t{-1};
}

void ShowSaveAsDialog(const Model& model, int16_t& flag) {
    ModelFileShell* s = modelFileCommandsShell();
    if (s == nullptr) {
        flag = -1;
        return;
    }
    ModelDocument& document = model.Document();
    std::string error;
    const std::string path = s->ChooseFile(true, isUntitled(document.ModelName) ? std::string("*.svx") : document.ModelName, error);
    if (path.empty()) {
        flag = -1;
        if (!error.empty())
            platform::MsgBox("The following error occurred while saving to file:\n\n      " + error,
                             platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    const std::string oldPath = document.ModelFilePath, oldName = document.ModelName;
    document.ModelFilePath = path;
    document.ModelName = fileTitle(path);
    // Saving under a new name makes no backup copy of the old file.
    FilesProgramState().NumberOfBackups = static_cast<int16_t>(-FilesProgramState().NumberOfBackups);
    const bool written = WriteModelFile(model, nullptr, 0, true);
    FilesProgramState().NumberOfBackups = static_cast<int16_t>(-FilesProgramState().NumberOfBackups);
    if (!written) {
        // The write showed its message; the model keeps its old file, name and caption and stays unsaved.
        document.ModelFilePath = oldPath;
        document.ModelName = oldName;
        flag = -1;
        return;
    }
    flag = 0;
    s->AddToRecentFiles(document.ModelFilePath);
    SetWindowCaptions(document);
}

void PromptSaveChanges(const Model& model, int16_t& cancel) {
    if (!offerToSave(model)) cancel = -1;
}

}  // namespace DIALOG
