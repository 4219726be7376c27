// The General Preferences window: its controls loaded from and collected into the global record.
#include "ui/shell/GeneralPreferenceForm.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "files/settings/PathObjs.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/Browser.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/TipForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

// One topic serves both F1 and the Help button, so the two open the same page.
constexpr int32_t kHelpTopic = 519;
// Index of the model folder list in LST_Folders, its Add and Delete buttons and kBrowserTitles.
// List l sits on tab l + 1, because tab 0 holds the user environment, so this list is on tab 1.
constexpr int kModelFolders = 0;
// Indexed by the same list number as LST_Folders. Keep the two in the same order, or addFolder
// shows the wrong title.
constexpr const char* kBrowserTitles[] = {"Default Model File Location", "Default Database Search Location",
                                          "File Backup Location"};

// Hands out the global record itself, not a copy. What the window writes through it is in force at
// once, which is why Form_Load keeps a copy for Cancel.
GeneralPreferencesRecord& record() { return IOFILES::SettingsState().GeneralPreferences; }

void setChecked(CheckBox& box, bool on) { box.setValue(on ? vbChecked : vbUnchecked); }
// Flags in the record are -1 for on and 0 for off. applyAutoSave tests for exactly -1, so a flag
// stored here as 1 would stop the automatic save.
int16_t flagOf(const CheckBox& box) { return box.value() == vbChecked ? int16_t{-1} : int16_t{0}; }

// The whole-number value of a text; `fallback` when it is not a number.
int32_t wholeNumber(const std::string& text, int32_t fallback) {
    const std::string trimmed = TextBasics::trimmed(text);
    if (!CommonNumbers::isNumericText(trimmed)) return fallback;
    // The cast drops the fraction, so 12.7 gives 12.
    return static_cast<int32_t>(CommonNumbers::ParseDouble(trimmed));
}

// Limits a value to what the record's 16-bit fields can hold instead of letting it wrap: 40000
// becomes 32767.
int16_t clamped16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The record's lists count from 1 and element 0 is a filler that is not shown. The loop stops at
// the count or at the end of the vector, whichever comes first: a count of 3 with a vector of 3
// elements adds only elements 1 and 2.
void fillList(ListBox& list, const std::vector<std::string>& entries, int16_t count) {
    list.Clear();
    for (int16_t i = 1; i <= count && i < static_cast<int16_t>(entries.size()); ++i)
        list.AddItem(entries[static_cast<size_t>(i)]);
}

// The inverse of fillList. The blank element put in first keeps the entries counting from 1, so
// two folders give a vector of three elements and a count of 2.
void collectList(const ListBox& list, std::vector<std::string>& entries, int16_t& count) {
    entries.assign(1, std::string());
    for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
    count = static_cast<int16_t>(list.listCount());
}

// Brings the running automatic save into line with the record, so both of its fields must be
// stored before the call. Without a linked auto save control it does nothing.
void applyAutoSave() {
    IOFILES::AutoSaveControl* autoSave = Link<IOFILES::AutoSaveControl>::get();
    if (autoSave == nullptr) return;
    if (record().AutoSaveEnabled == -1) {
        autoSave->SetInterval(record().AutoSaveTime);
        autoSave->StartAutoSave();
    } else {
        autoSave->StopAutoSave();
    }
}

}  // namespace

// Builds only what does not depend on the settings: containers, captions and handlers. Values come
// in Form_Load, as does the caption of BTN_AppDefaults, which contains the product name.
GeneralPreferenceForm::GeneralPreferenceForm() : Form("GeneralPreferenceForm", "General Preferences") {
    const char* tabs[] = {"Us&er Environment", "Default &Model File Location", "Database Sea&rch Locations",
                          "Bac&kup User Files"};
    for (int t = 0; t < 4; ++t) {
        SSTab.setTabCaption(t, tabs[t]);
        SSTab.placeOnTab(FRM_TabFolder[t], t);
    }
    // Containers nest in two levels: these frames and boxes sit on the first tab's frame, and the
    // smaller controls below sit in these frames.
    for (Control* c : std::initializer_list<Control*>{&FRM_AutoSave, &FRM_Scenarios, &FRM_Confirmations, &FRM_Tips,
                                                      &FRM_DataPoints, &CHK_Flash, &FRM_Flashes, &CHK_ShowStatusBar,
                                                      &FRM_StatusBar, &FRM_Extrapolate})
        c->setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&CHK_AutoSave, &LBL_SaveEvery, &CMB_AutoSaveTime, &LBL_Minutes,
                                                      &LBL_Backups, &CMB_NumberOfBackups})
        c->setContainer(&FRM_AutoSave);
    CHK_SaveLastScenario.setContainer(&FRM_Scenarios);
    CHK_PromptForScenario.setContainer(&FRM_Scenarios);
    CHK_ConfirmClear.setContainer(&FRM_Confirmations);
    CHK_TipAtStartUp.setContainer(&FRM_Tips);
    BTN_ShowTips.setContainer(&FRM_Tips);
    LBL_MaxDataPoints.setContainer(&FRM_DataPoints);
    TXT_MaxDataPoints.setContainer(&FRM_DataPoints);
    LBL_NumFlashes.setContainer(&FRM_Flashes);
    TXT_NumFlashes.setContainer(&FRM_Flashes);
    // statusBarClicked enables and disables these two boxes through their frame, so they have to
    // stay inside FRM_StatusBar.
    CHK_StatusBarObjectInfo.setContainer(&FRM_StatusBar);
    CHK_StatusBarChecklistInfo.setContainer(&FRM_StatusBar);
    OPT_Extrapolate[0].setContainer(&FRM_Extrapolate);
    OPT_Extrapolate[1].setContainer(&FRM_Extrapolate);
    for (int l = 0; l < 3; ++l) {
        LST_Folders[l].setContainer(&FRM_TabFolder[l + 1]);
        BTN_AddFolder[l].setContainer(&FRM_TabFolder[l + 1]);
        BTN_DeleteFolder[l].setContainer(&FRM_TabFolder[l + 1]);
        BTN_AddFolder[l].setCaption("&Add...");
        BTN_DeleteFolder[l].setCaption("De&lete");
    }
    LBL_BackupInfo.setContainer(&FRM_TabFolder[3]);

    FRM_AutoSave.setCaption("Auto Save and Backups");
    CHK_AutoSave.setCaption("Automatically Sa&ve Model");
    LBL_SaveEvery.setCaption("Save Model Ever&y");
    LBL_Minutes.setCaption("Minutes");
    LBL_Backups.setCaption("&Number of Backup Files Created:");
    FRM_Scenarios.setCaption("Opening Models With Scenarios");
    CHK_SaveLastScenario.setCaption("&Load Most Recent Scenario When Opening Model");
    CHK_PromptForScenario.setCaption("Prompt Before Loading Most Re&cent Scenario");
    FRM_Confirmations.setCaption("Confirmations");
    CHK_ConfirmClear.setCaption("Confirm &Before Clearin&g Results");
    FRM_Tips.setCaption("Tip of the Day");
    CHK_TipAtStartUp.setCaption("Sho&w Tip of the Day at Startup");
    BTN_ShowTips.setCaption("Show &Tips Now...");
    FRM_DataPoints.setCaption("Number of Data Points");
    LBL_MaxDataPoints.setCaption("Ma&ximum Number in Tables:");
    CHK_Flash.setCaption("&Flash Curve Fit Button");
    LBL_NumFlashes.setCaption("Number of Fl&ashes:");
    CHK_ShowStatusBar.setCaption("Show Status Bar");
    CHK_StatusBarObjectInfo.setCaption("Show Pipe And &Junction Information");
    CHK_StatusBarChecklistInfo.setCaption("Show &Checklist Information");
    FRM_Extrapolate.setCaption("Insufficient Transient Data Behavior");
    OPT_Extrapolate[0].setCaption("Use Last Data &Point");
    OPT_Extrapolate[1].setCaption("&Extrapolate Using Last Two Data Points");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    // Makes Esc act as a click on Cancel, so leaving by the keyboard also restores the record.
    BTN_Cancel.setCancel(true);
    BTN_SetAsDefault.setCaption("&Set as Default");
    BTN_UserDefaults.setCaption("&User Default");
    BTN_Help.setCaption("&Help");

    // The form sees keys before the control that has the focus, so both shortcuts work from
    // anywhere in the window. Setting keyCode to 0 uses up F1, so the control does not handle it
    // as well.
    setKeyPreview(true);
    on(Event::KeyDown, [](EventArgs& args) {
        if (args.keyCode == vbKeyK && (args.shift & vbCtrlMask) != 0) WORKMOD::ShowWindowsCalculator();
        if (args.keyCode == vbKeyF1) {
            platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
            args.keyCode = 0;
        }
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // Runs however the window is closed. The main window may already be gone, hence the check
    // before it is brought to the front.
    on(Event::Unload, [](EventArgs&) {
        if (MDI_Form* main = SHELL::MainWindow(); main && main->isLoaded()) main->ZOrder();
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { BTN_AppDefaults_Click(); });
    BTN_UserDefaults.on(Event::Click, [this](EventArgs&) { BTN_UserDefaults_Click(); });
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) { BTN_SetAsDefault_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
    BTN_ShowTips.on(Event::Click, [this](EventArgs&) { BTN_ShowTips_Click(); });
    CHK_AutoSave.on(Event::Click, [this](EventArgs&) { autoSaveClicked(); });
    CHK_SaveLastScenario.on(Event::Click, [this](EventArgs&) { saveLastScenarioClicked(); });
    CHK_ShowStatusBar.on(Event::Click, [this](EventArgs&) { statusBarClicked(); });
    CHK_Flash.on(Event::Click, [this](EventArgs&) { flashClicked(); });
    // Unlike the other boxes, this one is stored at the click. BTN_ShowTips_Click sets the box
    // from the record again after the tips close, and a choice not yet stored would be lost there.
    CHK_TipAtStartUp.on(Event::Click, [this](EventArgs&) { record().TipAtStartUp = flagOf(CHK_TipAtStartUp); });
    TXT_MaxDataPoints.on(Event::LostFocus, [this](EventArgs&) { maxDataPointsLeft(); });
    // The three lists share their handlers. The list number is captured by value because the
    // handlers outlive the loop.
    for (int l = 0; l < 3; ++l) {
        LST_Folders[l].on(Event::Click, [this, l](EventArgs&) {
            BTN_DeleteFolder[l].setEnabled(LST_Folders[l].listIndex() >= 0);
        });
        BTN_AddFolder[l].on(Event::Click, [this, l](EventArgs&) { addFolder(l); });
        BTN_DeleteFolder[l].on(Event::Click, [this, l](EventArgs&) { deleteFolder(l); });
    }
}

void GeneralPreferenceForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // The copy must be taken before any control can write to the record, as BTN_Cancel_Click puts
    // it back whole.
    saved_ = record();
    BTN_AppDefaults.setCaption(TextBasics::trimmed(Version::Texts().ProductName) + " &Default");
    SSTab.setTab(0);
    CMB_NumberOfBackups.Clear();
    for (int n = 0; n <= 10; ++n) CMB_NumberOfBackups.AddItem(std::to_string(n));
    CMB_AutoSaveTime.Clear();
    // The choices are 1 to 9, then 10 to 60 in steps of five. A time between those steps, such as
    // 12, has no entry to select.
    for (int n = 1; n <= 9; ++n) CMB_AutoSaveTime.AddItem(std::to_string(n));
    for (int n = 10; n <= 60; n += 5) CMB_AutoSaveTime.AddItem(std::to_string(n));
    LoadControls();
    // Taken after the controls are loaded, so that BTN_OK_Click compares the box with the state
    // the user first saw.
    tipBoxOnOpening_ = CHK_TipAtStartUp.value();
    // The frame is hidden, but its option buttons are still loaded and collected, so the record's
    // value passes through the window unchanged.
    FRM_Extrapolate.setVisible(false);
    for (int l = 0; l < 3; ++l) LST_Folders[l].setHorizontalExtent(1000);
    // An index beyond the list of paths gives an empty name instead of reading past its end.
    auto pathFileName = [](size_t index) {
        return index < IOFILES::SettingsState().PathObjs.size() ? IOFILES::SettingsState().PathObjs[index].FileName : std::string();
    };
    LBL_BackupInfo.setCaption("Backup locations for " + pathFileName(5) + " and " + pathFileName(1) + " files.");
}

// Shows the record in the controls. It runs on opening and again after either default button has
// refilled the record, so it must also replace what an earlier call left in the controls.
void GeneralPreferenceForm::LoadControls() {
    const GeneralPreferencesRecord& r = record();
    setChecked(CHK_AutoSave, r.AutoSaveEnabled != 0);
    // Has to run before the time is selected: with the box ticked it selects 10 minutes, which
    // would otherwise replace the record's time. A record of 25 ends at 25, while one of 12 has no
    // entry and stays at 10.
    autoSaveClicked();
    if (const int at = CMB_AutoSaveTime.indexOf(std::to_string(r.AutoSaveTime)); at >= 0) CMB_AutoSaveTime.setListIndex(at);
    if (const int at = CMB_NumberOfBackups.indexOf(std::to_string(r.NumberOfBackups)); at >= 0)
        CMB_NumberOfBackups.setListIndex(at);

    ListBox& folders = LST_Folders[kModelFolders];
    fillList(folders, r.DefaultFolders, r.NumDefaultFolders);
    // The selected entry is the default folder. If the record's default is not in the list,
    // nothing is selected.
    if (r.NumDefaultFolders > 0) folders.setListIndex(folders.indexOf(r.DefaultFolder));
    // A default folder without a list still shows as a single unselected entry. CollectControls
    // takes a sole entry as the default, so the folder survives OK without being clicked.
    if (folders.listCount() == 0 && CommonStrings::IsStringDefined(r.DefaultFolder)) folders.AddItem(r.DefaultFolder);
    BTN_DeleteFolder[kModelFolders].setEnabled(folders.listIndex() >= 0);

    setChecked(CHK_SaveLastScenario, r.SaveLastScenario != 0);
    setChecked(CHK_PromptForScenario, r.PromptForScenario != 0);
    saveLastScenarioClicked();
    fillList(LST_Folders[1], r.DatabaseLocations, r.NumDatabaseLocations);
    fillList(LST_Folders[2], r.BackupLocations, r.NumBackupLocations);
    // These lists are filled without a selection, so there is nothing to delete until an entry is
    // clicked.
    for (int l = 1; l < 3; ++l) BTN_DeleteFolder[l].setEnabled(false);

    setChecked(CHK_TipAtStartUp, r.TipAtStartUp != 0);
    // A count below the box's minimum of 50 counts as not set and shows as 100: a record of 0 or
    // 30 gives 100, one of 50 stays 50.
    TXT_MaxDataPoints.setText(r.MaxDataPointsInTables < 50 ? "100" : std::to_string(r.MaxDataPointsInTables));
    setChecked(CHK_ConfirmClear, r.ConfirmClear != 0);
    OPT_Extrapolate[r.Extrapolate != 0 ? 1 : 0].setValue(true);

    setChecked(CHK_ShowStatusBar, r.ShowStatusBar);
    statusBarClicked();
    // Must follow statusBarClicked, which for a hidden bar has just stored the boxes as they stood
    // before this load. Forgetting them makes a later tick fall back to both items shown; on a
    // first opening the stored pair could be two unticked boxes.
    statusBarItemsBefore_.reset();
    if (r.ShowStatusBar) {
        setChecked(CHK_StatusBarObjectInfo, r.ShowStatusBarObjectInfo);
        setChecked(CHK_StatusBarChecklistInfo, r.ShowStatusBarChecklistInfo);
    }
    // The count box is filled before the box's rule runs, so that the rule keeps the record's count.
    if (r.NumFlashes != 0) TXT_NumFlashes.setText(std::to_string(r.NumFlashes));
    setChecked(CHK_Flash, r.NumFlashes != 0);
    flashClicked();
}

// Stores the controls in the record only; writing the settings file is left to the caller. Text
// that is not a number is replaced by a fallback, so collecting never stops half way.
void GeneralPreferenceForm::CollectControls() {
    GeneralPreferencesRecord& r = record();
    r.AutoSaveEnabled = flagOf(CHK_AutoSave);
    // Text that is not a number gives 10 minutes, and 0 or less is raised to 1.
    r.AutoSaveTime = clamped16(std::max(1, wholeNumber(CMB_AutoSaveTime.text(), 10)));
    applyAutoSave();
    // The -1 marks text that is not a number, which becomes one backup. A chosen 0 is kept and
    // means no backups.
    const int32_t backups = wholeNumber(CMB_NumberOfBackups.text(), -1);
    r.NumberOfBackups = backups < 0 ? int16_t{1} : clamped16(backups);

    const ListBox& folders = LST_Folders[kModelFolders];
    collectList(folders, r.DefaultFolders, r.NumDefaultFolders);
    // The selected folder is the default, or the only one if none is selected. With several
    // folders and no selection, or with an empty list, the default becomes the text None.
    if (folders.listIndex() >= 0) r.DefaultFolder = folders.list(folders.listIndex());
    else if (folders.listCount() == 1) r.DefaultFolder = folders.list(0);
    else r.DefaultFolder = "None";

    r.SaveLastScenario = flagOf(CHK_SaveLastScenario);
    r.PromptForScenario = flagOf(CHK_PromptForScenario);
    collectList(LST_Folders[1], r.DatabaseLocations, r.NumDatabaseLocations);
    collectList(LST_Folders[2], r.BackupLocations, r.NumBackupLocations);
    r.TipAtStartUp = flagOf(CHK_TipAtStartUp);
    // An empty box is stored as 0, which LoadControls shows as 100 the next time.
    r.MaxDataPointsInTables = clamped16(wholeNumber(TXT_MaxDataPoints.text(), 0));
    r.ConfirmClear = flagOf(CHK_ConfirmClear);
    // If neither option is set, the record keeps its earlier value.
    if (OPT_Extrapolate[0].value()) r.Extrapolate = 0;
    else if (OPT_Extrapolate[1].value()) r.Extrapolate = -1;
    // The three status bar fields are plain booleans, not -1 and 0. With the bar hidden both item
    // fields are stored as false, because statusBarClicked has unticked their boxes.
    r.ShowStatusBar = CHK_ShowStatusBar.value() == vbChecked;
    r.ShowStatusBarObjectInfo = CHK_StatusBarObjectInfo.value() == vbChecked;
    r.ShowStatusBarChecklistInfo = CHK_StatusBarChecklistInfo.value() == vbChecked;
    // One field holds both the tick and the count: 0 means the button does not flash, and
    // LoadControls unticks the box for it.
    r.NumFlashes = CHK_Flash.value() != vbUnchecked ? clamped16(wholeNumber(TXT_NumFlashes.text(), 0)) : int16_t{0};
}

// Returns false only when a folder is selected and cannot be entered; no selection passes. The
// test makes the folder the current one, so a successful check also changes the program's current
// folder.
bool GeneralPreferenceForm::CheckDefaultFolder() {
    const ListBox& folders = LST_Folders[kModelFolders];
    if (folders.listIndex() < 0) return true;
    if (platform::system::setCurrentFolder(TextBasics::trimmed(folders.list(folders.listIndex())))) return true;
    // BTN_OK_Click has the hourglass showing at this point, and the message needs the normal
    // pointer.
    screen().setMousePointer(vbDefault);
    platform::MsgBox("The default model file location folder does not exist.", platform::vbExclamation,
                     Version::Texts().AppTitle);
    SSTab.setTab(1);
    LST_Folders[kModelFolders].SetFocus();
    return false;
}

// The folder check comes first, so a refused OK leaves the record and the settings file alone and
// the window open. The inner block ends the hourglass before the window unloads.
void GeneralPreferenceForm::BTN_OK_Click() {
    {
        HourglassPointer busy;
        if (!CheckDefaultFolder()) return;
        // Reading the file overwrites the whole record, the other changes made in this window
        // included. CollectControls below must therefore come after this step: it puts the
        // window's choices back into the record, though not into the file.
        if (CHK_TipAtStartUp.value() != tipBoxOnOpening_) {
            // Only the tip choice reaches the settings file now: the rest of the section keeps the file's values.
            IOFILES::ReadGeneralPreferences(0);
            record().TipAtStartUp = flagOf(CHK_TipAtStartUp);
            IOFILES::WriteGeneralPreferences();
        }
        CollectControls();
        // Comes after the controls are collected, so the record already holds the new status bar
        // choices when the main window updates.
        if (MDI_Form* main = SHELL::MainWindow(); main && main->isLoaded()) main->UpdateStatusBarObjectInfo();
    }
    Unload();
}

void GeneralPreferenceForm::BTN_Cancel_Click() {
    // Undoes whatever reached the record while the window was open: a tip choice, loaded defaults,
    // or settings collected by Set as Default. The settings file is not touched, so defaults
    // already written there stay.
    record() = saved_;
    Cancelled = -1;
    Unload();
}

void GeneralPreferenceForm::BTN_AppDefaults_Click() {
    // The built-in values replace the record, and the controls then follow it. The copy in saved_
    // is left alone, so Cancel still returns to the settings from before the window opened.
    COMPDATA::SetGeneralPreferenceDefaults(0);
    LoadControls();
}

void GeneralPreferenceForm::BTN_UserDefaults_Click() {
    // Choices made in the controls but not yet collected are dropped, since LoadControls
    // overwrites them with the file's values.
    IOFILES::ReadGeneralPreferences(0);
    LoadControls();
}

void GeneralPreferenceForm::BTN_SetAsDefault_Click() {
    const platform::MsgBoxResult answer = platform::MsgBox(
        "Setting current settings as the default will erase all previous user default settings. Are you sure you "
        "want to change the General Preference user defaults?",
        platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    {
        HourglassPointer busy;
        // The record has to be collected first because it is what gets written. The window stays
        // open afterwards.
        CollectControls();
        IOFILES::WriteGeneralPreferences();
    }
    // The focus moves to OK only if that button can take it.
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

void GeneralPreferenceForm::BTN_ShowTips_Click() {
    TipForm tips;
    try {
        tips.Show(vbModal, this);
    } catch (const ModalError&) {
        // No one is there to read the tips.
    }
    if (tips.isLoaded()) tips.Unload();
    // The record may have changed while the tips were open, so the box is set from it again.
    // Otherwise OK would collect the old tick and undo that change.
    setChecked(CHK_TipAtStartUp, record().TipAtStartUp != 0);
}

// Each tick selects 10 minutes again, even if another time was chosen before. Unticking only
// disables the controls and leaves the time as it is, so CollectControls still stores it.
void GeneralPreferenceForm::autoSaveClicked() {
    const bool on = CHK_AutoSave.value() == vbChecked;
    LBL_SaveEvery.setEnabled(on);
    CMB_AutoSaveTime.setEnabled(on);
    LBL_Minutes.setEnabled(on);
    if (on) CMB_AutoSaveTime.setListIndex(CMB_AutoSaveTime.indexOf("10"));
}

// The prompt box is only disabled, not unticked, so its choice is still collected and returns when
// the first box is ticked again.
void GeneralPreferenceForm::saveLastScenarioClicked() {
    CHK_PromptForScenario.setEnabled(CHK_SaveLastScenario.value() == vbChecked);
}

// Unticking stores the two item boxes and then clears them; ticking restores them. With pipe
// information on and the checklist off, hiding and showing the bar gives on and off again.
void GeneralPreferenceForm::statusBarClicked() {
    const bool on = CHK_ShowStatusBar.value() == vbChecked;
    // Kept for the status bar ticked again (the frame's rule unticks its boxes): it comes back as it was, not as a
    // bar of the light alone.
    if (!on) statusBarItemsBefore_ = {CHK_StatusBarObjectInfo.value() == vbChecked, CHK_StatusBarChecklistInfo.value() == vbChecked};
    CommonControls::SetFrameControlsEnabled(*this, FRM_StatusBar, on, false, false);
    FRM_StatusBar.setEnabled(on);
    if (!on) {
        setChecked(CHK_StatusBarObjectInfo, false);
        setChecked(CHK_StatusBarChecklistInfo, false);
        return;
    }
    // A bar hidden when the window opened comes back whole, as its built-in setting shows it.
    const auto [objectInfo, checklistInfo] = statusBarItemsBefore_.value_or(std::pair{true, true});
    setChecked(CHK_StatusBarObjectInfo, objectInfo);
    setChecked(CHK_StatusBarChecklistInfo, checklistInfo);
}

// The controls are enabled before the focus moves to the count box. Unticking clears the count, so
// a count of 7 comes back as 20 when the box is ticked again, while a count already in the box is
// kept.
void GeneralPreferenceForm::flashClicked() {
    const bool on = CHK_Flash.value() == vbChecked;
    FRM_Flashes.setEnabled(on);
    LBL_NumFlashes.setEnabled(on);
    TXT_NumFlashes.setEnabled(on);
    if (on) {
        if (TextBasics::trimmed(TXT_NumFlashes.text()).empty()) TXT_NumFlashes.setText("20");
        TXT_NumFlashes.SetFocus();
    } else {
        TXT_NumFlashes.setText("");
    }
}

// Runs when the focus leaves the box. An empty box is accepted as it is; a refused number is
// replaced by the nearer limit, so 30 becomes 50 and 9000 becomes 5000.
void GeneralPreferenceForm::maxDataPointsLeft() {
    if (TextBasics::trimmed(TXT_MaxDataPoints.text()).empty()) return;
    // True when the number was refused (after its warning).
    if (!CommonControls::ValidateNumericTextRange(TXT_MaxDataPoints, "Maximum Table Data Points", 50, 0, 5000, 0))
        return;
    TXT_MaxDataPoints.setText(wholeNumber(TXT_MaxDataPoints.text(), 0) < 50 ? "50" : "5000");
}

void GeneralPreferenceForm::addFolder(int l) {
    const std::string chosen =
        Browser::BrowseForFolder(1, kBrowserTitles[l], platform::system::programFolder());
    // An empty answer and this marker both mean that there is no folder to add.
    if (chosen.empty() || chosen == "*/*Error") return;
    const std::string folder = TextBasics::trimmed(chosen);
    ListBox& list = LST_Folders[l];
    // A folder already listed is not added twice. The comparison is exact, so two spellings that
    // differ only in case count as two folders.
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == folder) return;
    const int selected = list.listIndex();
    list.AddItem(folder);
    // In the model folder list the selection is the default folder, so adding must not move it:
    // the earlier selection is kept, and if there was none the first entry is selected.
    if (l == kModelFolders) list.setListIndex(selected >= 0 ? selected : 0);
}

// The button is set from the selection that remains after the removal. If the default folder was
// removed and nothing is selected, CollectControls chooses the default by its rule for an
// unselected list.
void GeneralPreferenceForm::deleteFolder(int l) {
    ListBox& list = LST_Folders[l];
    if (list.listIndex() < 0) return;
    list.RemoveItem(list.listIndex());
    BTN_DeleteFolder[l].setEnabled(list.listIndex() >= 0);
}
