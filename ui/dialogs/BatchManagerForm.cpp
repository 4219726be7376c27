// The batch window: building the list, the list file, and starting the batch driver.
#include "ui/dialogs/BatchManagerForm.h"
#include "document/DocumentRun.h"
#include "files/Model.h"
#include "foundation/CommonFiles.h"

#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/Layout.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunDriver.h"

#include <fstream>

using namespace platform::ui;

namespace {

// Open dialog: file must exist, read-only box hidden, help button, overwrite prompt; save dialog: overwrite
// prompt, read-only box hidden, help button, path must exist.
constexpr int kOpenFlags = 4118;
// 2070 is 2048 + 16 + 4 + 2; the open flags differ only in having 4096 in place of 2048.
constexpr int kSaveFlags = 2070;
constexpr int kHelpTopic = 578;
constexpr int kSaveHelpTopic = 574;
constexpr const char* kCrLf = "\r\n";

// Shared by saving and loading a list file: the opening sentence, a blank line, then the indented
// reason.
void showError(const std::string& opening, const std::string& text) {
    platform::Beep();
    platform::MsgBox(opening + kCrLf + kCrLf + "      " + text, platform::vbExclamation, Version::Texts().AppTitle);
}

}  // namespace

// Only captions, layout and handlers are set here. The list and the button states depend on the
// model's scenarios and are worked out when the window loads.
BatchManagerForm::BatchManagerForm(Model model) : Form("BatchManagerForm", "Batch Run"), model_(model) {
    FRM_BatchRunType.setCaption("Batch Run Type");
    OPT_BatchRunType0.setCaption("Sc&enarios In Current Model");
    OPT_BatchRunType1.setCaption("&Models in Different Files");
    LST_Files.setMultiSelect(vbMultiSelectExtended);
    BTN_Remove.setCaption("Remove Selec&tions");
    BTN_Remove.setToolTipText("Removes selected items from batch list");
    BTN_ClearList.setCaption("&Clear List");
    BTN_ClearList.setToolTipText("Clears all items in batch list");
    BTN_LoadListFile.setCaption("&Load Existing Batch File...");
    BTN_SaveListFile.setCaption("Sa&ve List To File...");
    BTN_SaveListFile.setToolTipText("Saves Project file list to file");
    LBL_ListFile.setCaption("Batch List File:");
    FRM_PrintOptions.setCaption("Output Options");
    CHK_Printer.setCaption("Send All Results to &Printer");
    CHK_File.setCaption("Save All Results to &File");
    CHK_PDFFile.setCaption("Save All Results to P&DF");
    BTN_PrintFormat.setCaption("Output Contents...");
    BTN_PrintFormat.setToolTipText("Output Contents");
    CHK_CloseWindow.setCaption("Close &Window When Batch Run Is Finished");
    BTN_Start.setCaption("&Start Run");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // What is run, the list of it with the buttons that build the list, how the results are given out, and the
    // start of the run above the closing buttons. Add's caption follows the run type: it keeps the longer one's width.
    using namespace platform::ui;
    declareLayout(*this, column({frame(FRM_BatchRunType, {item(OPT_BatchRunType0), item(OPT_BatchRunType1)}),
                                 item(LBL_ItemsToRun), grow(item(LST_Files, 7200, 2400)),
                                 row({item(BTN_Add, 2055, -1), item(BTN_Remove), item(BTN_ClearList)}),
                                 row({item(BTN_LoadListFile), item(BTN_SaveListFile)}), item(LBL_ListFile, 7200, -1),
                                 frame(FRM_PrintOptions, {row({column({item(CHK_Printer), item(CHK_File),
                                                                       item(CHK_PDFFile)}),
                                                               item(BTN_PrintFormat)})}),
                                 item(CHK_CloseWindow), row({item(BTN_Start)}), buttons({&BTN_Cancel, &BTN_Help})}));

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    OPT_BatchRunType0.on(Event::Click, [this](EventArgs&) { OPT_BatchRunType_Click(0); });
    OPT_BatchRunType1.on(Event::Click, [this](EventArgs&) { OPT_BatchRunType_Click(1); });
    // Remove follows the selection at each click, so it is on only while at least one row is
    // selected.
    LST_Files.on(Event::Click, [this](EventArgs&) { BTN_Remove.setEnabled(LST_Files.selCount() > 0); });
    BTN_Add.on(Event::Click, [this](EventArgs&) { BTN_Add_Click(); });
    BTN_Remove.on(Event::Click, [this](EventArgs&) { BTN_Remove_Click(); });
    BTN_ClearList.on(Event::Click, [this](EventArgs&) { BTN_ClearList_Click(); });
    BTN_LoadListFile.on(Event::Click, [this](EventArgs&) { BTN_LoadListFile_Click(); });
    BTN_SaveListFile.on(Event::Click, [this](EventArgs&) { BTN_SaveListFile_Click(); });
    BTN_Start.on(Event::Click, [this](EventArgs&) { BTN_Start_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
}

// The list box is the only store of the batch. Adding scenarios, saving and starting all read it
// through here, in the order shown.
std::vector<std::string> BatchManagerForm::listedItems() const {
    std::vector<std::string> items;
    for (const auto& entry : LST_Files.entries()) items.push_back(entry.text);
    return items;
}

// Replaces the whole list; model files are instead appended row by row.
void BatchManagerForm::fillList(const std::vector<std::string>& items) {
    LST_Files.Clear();
    for (const auto& item : items) LST_Files.AddItem(item);
}

void BatchManagerForm::setOutputOptionsEnabled(bool on) {
    CHK_Printer.setEnabled(on);
    CHK_File.setEnabled(on);
    CHK_PDFFile.setEnabled(on);
    BTN_PrintFormat.setEnabled(on);
}

// Brings the buttons in line with the list after it changes. Save List is only ever turned off
// here, for an empty list, so a caller that wants it on must set it after this call.
void BatchManagerForm::setButtonsByList() {
    const bool any = LST_Files.listCount() > 0;
    BTN_Start.setEnabled(any);
    BTN_ClearList.setEnabled(any);
    setOutputOptionsEnabled(any);
    // A list with items also unticks "Save All Results to File", at every call and not just the
    // first.
    if (any) CHK_File.setValue(0);
    else BTN_SaveListFile.setEnabled(false);
    BTN_Remove.setEnabled(LST_Files.selCount() > 0);
}

// Opens on scenarios when the model has more than one, already filled with those marked for the
// batch. With one scenario or none, or with no scenario link, that choice is disabled and the
// window switches to model files.
void BatchManagerForm::Form_Load() {
    // The current scenario is brought up to date before the scenarios are counted and listed.
    if (BatchScenarios* scenarios = Link<BatchScenarios>::get()) scenarios->UpdateCurrentScenario(model_);
    OPT_BatchRunType0.setValue(true);
    // The handler is called directly, so the window is set up whether or not setting the value
    // raises a click. Running it twice does no harm, as it only clears and resets.
    OPT_BatchRunType_Click(0);
    BatchScenarios* scenarios = Link<BatchScenarios>::get();
    if (scenarios == nullptr || scenarios->NumScenarios(model_) <= 1) {
        OPT_BatchRunType0.setEnabled(false);
        OPT_BatchRunType1.setValue(true);
        OPT_BatchRunType_Click(1);
    } else {
        // Must come after the run type handler, which clears the list.
        fillList(scenarios->ScenariosInBatch(model_));
    }
    // Comes last because the run type handler switched the buttons off for an empty list; here
    // they follow what was filled in.
    setButtonsByList();
}

// Changing the run type drops the list, since scenario entries and file paths cannot share a
// batch. Everything that needs items is turned off until some are added, and the closing button
// reads Cancel again after a run had made it Close.
void BatchManagerForm::OPT_BatchRunType_Click(int index) {
    LST_Files.Clear();
    BTN_ClearList.setEnabled(false);
    BTN_Remove.setEnabled(false);
    BTN_SaveListFile.setEnabled(false);
    setOutputOptionsEnabled(false);
    BTN_Cancel.setCaption("Cancel");
    const bool files = index == 1;
    // List files hold model files, so loading one is offered for that run type only.
    BTN_LoadListFile.setEnabled(files);
    LBL_ListFile.setEnabled(files);
    if (files) {
        BTN_Add.setCaption("&Add Model Files...");
        BTN_Add.setToolTipText("Add models files to batch list");
        BTN_Add.setPicture("IMG_AddFiles");
        LBL_ItemsToRun.setCaption("Model Files to &Run:");
    } else {
        LBL_ListFile.setCaption("Batch List File: ");
        BTN_Add.setCaption("&Add Scenarios...");
        BTN_Add.setToolTipText("Add scenarios to batch list");
        BTN_Add.setPicture("IMG_AddScenario");
        LBL_ItemsToRun.setCaption("Scenarios to &Run:");
    }
}

// The two run types add differently. The scenario picker receives the current list and its answer
// replaces it, while the file dialog appends one path. Cancelling either leaves the list and the
// buttons untouched.
void BatchManagerForm::BTN_Add_Click() {
    if (runType() == 0) {
        BatchScenarios* scenarios = Link<BatchScenarios>::get();
        if (scenarios == nullptr) return;
        const auto chosen = scenarios->SelectScenarios(model_, listedItems());
        // No value means the picker was cancelled. An empty selection is still an answer and
        // empties the list.
        if (!chosen) return;
        fillList(*chosen);
    } else {
        // One dialog object serves adding, loading and saving, so each use sets its own flags,
        // title, filter and file name; otherwise the values of the previous use would show.
        CMDialog.Flags = kOpenFlags;
        CMDialog.DialogTitle = "Select Batch Model File";
        CMDialog.Filter = "Stravo (*.svx)|*.svx| All Files (*.*)|*.*";
        CMDialog.DefaultExt = ".svx";
        CMDialog.FilterIndex = 1;
        // The file name works both ways: it goes in as a pattern and comes back as the chosen
        // path.
        CMDialog.FileName = "*.svx";
        CMDialog.HelpContext = kHelpTopic;
        if (!CMDialog.ShowOpen()) return;
        LST_Files.AddItem(CMDialog.FileName);  // a path already listed is added again
    }
    setButtonsByList();
    // Set after setButtonsByList, which never turns Save List on. Three scenarios leave it off;
    // one model file turns it on.
    BTN_SaveListFile.setEnabled(LST_Files.listCount() > 0 && runType() == 1);
}

void BatchManagerForm::BTN_Remove_Click() {
    // Runs from the last row to the first because removing a row moves the later ones up. With
    // rows 1 and 2 selected, a forward loop would remove row 1 and then step over the old row 2,
    // now at 1.
    for (int i = LST_Files.listCount() - 1; i >= 0; --i)
        if (LST_Files.selected(i)) LST_Files.RemoveItem(i);
    setButtonsByList();
    BTN_SaveListFile.setEnabled(LST_Files.listCount() > 0);
    // The selected rows are gone, so there is nothing left to remove until the next click in the
    // list.
    BTN_Remove.setEnabled(false);
}

// Sets the state of an empty list directly. The run type and the ticks of the output options are
// kept; the options are merely disabled.
void BatchManagerForm::BTN_ClearList_Click() {
    LST_Files.Clear();
    BTN_Start.setEnabled(false);
    BTN_ClearList.setEnabled(false);
    BTN_SaveListFile.setEnabled(false);
    BTN_Remove.setEnabled(false);
    setOutputOptionsEnabled(false);
}

// Writes one item per line, each ended by a carriage return and line feed. Cancelling the dialog
// writes nothing.
void BatchManagerForm::BTN_SaveListFile_Click() {
    CMDialog.Flags = kSaveFlags;
    CMDialog.DialogTitle = "Save Batch List File As";
    CMDialog.Filter = "List File (*.lst)|*.lst";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "lst";
    CMDialog.FileName = "*.lst";
    CMDialog.HelpContext = kSaveHelpTopic;
    CMDialog.InitDir = ".";
    if (!CMDialog.ShowSave()) return;
    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        CMDialog.FileName,
        [&](std::ostream& file) {
            for (const auto& item : listedItems()) file << item << kCrLf;
            // Handing back the stream's state lets a failed write be reported as a failure instead
            // of passing for a saved list.
            return static_cast<bool>(file);
        },
        &failure);
    // An empty failure text is replaced by a general one, so the message always gives a reason.
    if (!written)
        showError("The following error occurred while saving to file:", failure.empty() ? "Path/File access error" : failure);
}

// Entries are gathered apart and added only when the whole read succeeds, so a failed read adds
// nothing. They are appended to what is listed; clearing first is up to the caller.
void BatchManagerForm::ReadListFile(const std::string& path) {
    std::vector<std::string> entries;
    std::string reason;
    if (!SOLVMOD::ReadBatchListFile(path, entries, reason)) {
        showError("The following error occurred while opening the file:", reason);
        return;
    }
    for (const auto& entry : entries) LST_Files.AddItem(entry);
}

void BatchManagerForm::BTN_LoadListFile_Click() {
    CMDialog.Flags = kOpenFlags;
    CMDialog.DialogTitle = "Select Batch List File";
    CMDialog.Filter = "List (*.lst)|*.lst|Text (*.txt)|*.txt|Data (*.dat)|*.dat|All Files (*.*)|*.*";
    CMDialog.DefaultExt = ".lst";
    CMDialog.FilterIndex = 1;
    CMDialog.FileName = "*.lst";
    CMDialog.HelpContext = kHelpTopic;
    if (!CMDialog.ShowOpen()) return;
    const std::string path = CMDialog.FileName;
    LBL_ListFile.setCaption("Batch List File: " + path);
    if (LST_Files.listCount() > 0) {
        // Yes replaces the list, No adds to it and Cancel loads nothing. With three items listed
        // and two in the file, Yes ends with two and No with five.
        const auto answer = platform::MsgBox("Clear existing list before loading?",
                                             platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle);
        if (answer == platform::vbCancel) return;
        if (answer == platform::vbYes) LST_Files.Clear();
    }
    ReadListFile(path);
    // Runs after a failed read as well, so the buttons match whatever the list now holds.
    setButtonsByList();
    BTN_SaveListFile.setEnabled(LST_Files.listCount() > 0);
}

// Checks that the model is saved, collects the items and outputs, runs the batch and then returns
// the model to its earlier scenario. Every early return comes before the run, so a refused start
// has run nothing.
void BatchManagerForm::BTN_Start_Click() {
    BTN_Cancel.setCaption("&Close");
    BatchScenarios* scenarios = Link<BatchScenarios>::get();
    const bool scenarioRun = runType() == 0;
    // Only scenario runs need a saved model. Declining the question, or a save that does not
    // succeed, stops the start.
    if (scenarioRun && scenarios && scenarios->ModelName(model_) == "Untitled") {
        const auto answer = platform::MsgBox(
            "The model must be saved before running in Batch Mode. Do you want to save the model now?",
            platform::vbYesNo + platform::vbExclamation, Version::Texts().AppTitle);
        if (answer != platform::vbYes || !scenarios->SaveModelAs(model_)) return;
    }
    SOLVMOD::BatchRequest batch;
    batch.ItemModel = model_;
    // Read after the possible save, from the list as it stands at this moment; later steps work on
    // this copy.
    batch.Items = listedItems();
    if (batch.Items.empty()) {
        platform::MsgBox(scenarioRun ? "No Scenarios have been added to the batch list. Please specify the Scenarios "
                                       "you wish to run."
                                     : "No Model Files have been added to the batch list. Please specify the Project "
                                       "Files you wish to run.",
                         platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    // Must be read before the batch, which moves through other scenarios, and after the save
    // above, so that it names the model as saved. Model file runs leave it empty, as nothing is
    // reloaded for them.
    const std::string remembered = scenarioRun && scenarios ? scenarios->CurrentPathName(model_) : std::string();
    batch.RunType = scenarioRun ? SOLVMOD::BatchRunKind::Scenarios : SOLVMOD::BatchRunKind::ModelFiles;
    batch.Outputs.ToPrinter = CHK_Printer.value() == 1;
    batch.Outputs.ToFile = CHK_File.value() == 1;
    batch.Outputs.ToPdf = CHK_PDFFile.value() == 1;
    batch.ItemRun = StartDocumentRun;
    SOLVMOD::RunBatch(batch);
    // The scenario current before the batch is current again, in the run the program shows after it (the last
    // item's).
    if (scenarioRun && scenarios) {
        // Built only after the batch, so that it connects to the document run as the batch left
        // it, and kept in this block so that it lasts through the reload.
        SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
        scenarios->ReloadScenario(model_, &solver, remembered);
    }
    // Closing comes last, after the reload and the final use of the window's controls.
    if (CHK_CloseWindow.value() == 1) Unload();
}
