// The Database Manager's Edit Database tab: a source and a target database file, copying and moving items or
// whole sections between them, deleting items, sections or the target file, and creating a new database.
// Every change rewrites the file whole or not at all.
#include "ui/databases/DatabaseManagerForm.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/DatabaseLookups.h"
#include "files/databases/DatabaseSections.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "files/databases/DatabaseEdits.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/common/InfoForm.h"
#include "ui/databases/DatabaseSectionEdit.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "ui/databases/DatabaseWindowLinks.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kDatabaseManagerFormEditHelpTopic = 511;
constexpr const char* kNotValid = "This is not a valid engineering database. It does not contain any database sections.";

void databaseManagerFormEditWarning(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

// Asks for a database file to open or to create; nullopt after Cancel or a dialog error, which is shown.
std::optional<std::string> askDatabaseFile(CommonDialog& dialog, bool create, const std::string& title,
                                           const std::string& filter, const std::string& activity) {
    // Every property is set again on each call, because one dialog object serves both selecting a
    // source file and creating a new database.
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "dat";
    dialog.FileName = "*.dat";
    dialog.HelpContext = kDatabaseManagerFormEditHelpTopic;
    dialog.Flags = 2070;
    // With CancelError on, Cancel arrives as a CommonDialogError with the number cdlCancel. The
    // handler below relies on that to leave quietly, while other errors beep and show a warning.
    dialog.CancelError = true;
    try {
        if (create)
            dialog.ShowSave();
        else
            dialog.ShowOpen();
    } catch (const CommonDialogError& e) {
        if (e.number() == cdlCancel) return std::nullopt;
        platform::Beep();
        databaseManagerFormEditWarning("The following error occurred while " + activity + " database:\n\n      " + e.what());
        return std::nullopt;
    }
    return dialog.FileName;
}

// Tells sections made of separately named items from sections that are handled as one block.
// sectionChosen uses it to list items or the single "All Data" entry, and RewriteDatabaseSection
// uses it to pick the form of the edit, so both follow the same test.
bool isItemSection(int16_t section) {
    return section == DatabaseSection::Fluids || section == DatabaseSection::Components ||
           section == DatabaseSection::PipeMaterials || section == 19 || section == DatabaseSection::AddLosses;
}

// Section number and junction type of a combo entry's item data.
std::pair<int16_t, int16_t> sectionOf(int32_t data) {
    // Values above 200 carry a junction type: 205 gives the component section with type 5. A value
    // of 200 or less is the plain section number with type 0. transferItems builds the same code
    // as 200 + type.
    if (data > 200) return {DatabaseSection::Components, static_cast<int16_t>(data - 200)};
    return {static_cast<int16_t>(data), 0};
}

std::string headingOf(int32_t data) {
    const auto [section, jctType] = sectionOf(data);
    // A component section that belongs to one junction type has a heading of its own. Type 0 falls
    // through to the general section header.
    if (section == DatabaseSection::Components && jctType > 0) return CUSTOM::AvailableComponentHeading(jctType);
    return CDatabaseObject::GetDBSectionHeader(section);
}


// Returns the selected texts and appends their item data to out, which is not cleared first, so
// callers pass an empty vector. For item sections the data is the position counted from 1; for
// "All Data" it is -1.
std::vector<std::string> selectedIndexes(const ListBox& list, std::vector<int>& out) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) {
            out.push_back(list.itemData(i));
            texts.push_back(list.list(i));
        }
    return texts;
}

// The items' names in capitals, as the section lists show them, in the order of the file's item lines.
std::vector<std::string> itemNames(const std::string& file, int16_t section, int16_t jctType,
                                   const std::vector<std::string>& items) {
    std::vector<std::string> names;
    const CUSTOM::DatabaseSectionItems read = CUSTOM::ListDatabaseSectionItems(file, nullptr, section, jctType);
    // The names read from the file are matched to the items by position, which only works when
    // both counts agree. With 5 and 5, items[0] pairs with ItemNames[1], as that list counts from
    // 1. With 5 and 4 each name is taken from its own line instead.
    const bool aligned = static_cast<size_t>(read.Count) == items.size();
    for (size_t i = 0; i < items.size(); ++i)
        names.push_back(TextBasics::upperCased(aligned ? read.ItemNames[i + 1] : CUSTOM::ItemNameOfLine(items[i])));
    return names;
}

}  // namespace

// Sets captions and styles, places each control in its frame and connects the events. No database
// is loaded here; that starts with the source kind options and the two select buttons.
void DatabaseManagerForm::setupEditTab() {
    FRM_SourceDB.setCaption("Source Database");
    const char* const kinds[] = {"Currentl&y Available External", "D&ata From Current Model", "Local &User Database",
                                 "Othe&r External"};
    for (int k = 0; k < 4; ++k) {
        OPT_SourceDBType[k].setCaption(kinds[k]);
        OPT_SourceDBType[k].setContainer(&FRM_SourceDB);
        OPT_SourceDBType[k].on(Event::Click, [this, k](EventArgs&) { sourceKindClick(k); });
    }
    BTN_SelectSourceDB.setCaption("&Select Database...");
    // The first three captions belong to the source buttons and the last three to the target
    // buttons, hence k + 3. The access keys differ so that both groups can be reached from the
    // keyboard.
    const char* const selections[] = {"A&ll", "No&ne", "In&vert", "&All", "&None", "&Invert"};
    for (int k = 0; k < 3; ++k) {
        BTN_SelSource[k].setCaption(selections[k]);
        BTN_SelTarget[k].setCaption(selections[k + 3]);
        for (bool source : {true, false}) {
            // The reference is bound to a list box that is a member of the form, so the handler
            // may keep using it after this loop has ended.
            ListBox& list = source ? LST_SourceDBItems : LST_TargetDBItems;
            (source ? BTN_SelSource[k] : BTN_SelTarget[k]).on(Event::Click, [this, &list, k](EventArgs&) {
                // Button 0 selects every entry, button 1 clears every entry and button 2 flips
                // each one. With entries on, off, on, Invert leaves off, on, off.
                for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, k == 0 ? true : k == 1 ? false : !list.selected(i));
                UpdateTransferButtons();
            });
        }
    }
    BTN_TransferItems[0].setCaption(">>  &Copy  >>");
    BTN_TransferItems[1].setCaption(">>  &Move  >>");
    FRM_EditDB.setCaption("Changing Database");
    BTN_SelectTargetDB.setCaption("&Select Database to Edit...");
    BTN_AddNewDB.setCaption("Cr&eate New Database...");
    BTN_DeleteDB.setCaption("&Delete Database");
    BTN_DeleteSection.setCaption("Delete Sect&ion");
    BTN_DeleteTargetItem.setCaption("Delete Ite&m(s)");
    BTN_TargetContent.setCaption("Revie&w Content...");
    // It has no action.
    BTN_TargetContent.setVisible(false);
    LST_SourceDBItems.setMultiSelect(vbMultiSelectSimple);
    LST_TargetDBItems.setMultiSelect(vbMultiSelectSimple);
    CMB_SourceSection.setStyle(vbComboDropdownList);
    CMB_TargetSection.setStyle(vbComboDropdownList);
    const char* const sourceHeadings[] = {"Database Name/Title:", "Filename:", "Section of Database:",
                                          "Items in Data&base Section:"};
    const char* const targetHeadings[] = {"Database Name/Title:", "Filename:", "Section of Database:",
                                          "Item&s in Database Section:"};
    for (int k = 0; k < 4; ++k) {
        LBL_SourceHeading[k].setCaption(sourceHeadings[k]);
        LBL_SourceHeading[k].setContainer(&FRM_SourceDB);
        LBL_TargetHeading[k].setCaption(targetHeadings[k]);
        LBL_TargetHeading[k].setContainer(&FRM_EditDB);
    }
    for (Control* c : std::initializer_list<Control*>{&BTN_SelectSourceDB, &LBL_SourceDBTitle, &LBL_SourceDBFileName,
                                                      &CMB_SourceSection, &LST_SourceDBItems, &BTN_SelSource[0],
                                                      &BTN_SelSource[1], &BTN_SelSource[2]})
        c->setContainer(&FRM_SourceDB);
    for (Control* c : std::initializer_list<Control*>{&BTN_SelectTargetDB, &BTN_AddNewDB, &BTN_DeleteDB,
                                                      &LBL_TargetDBTitle, &LBL_TargetDBFileName, &CMB_TargetSection,
                                                      &BTN_DeleteSection, &LST_TargetDBItems, &BTN_SelTarget[0],
                                                      &BTN_SelTarget[1], &BTN_SelTarget[2], &BTN_DeleteTargetItem,
                                                      &BTN_TargetContent})
        c->setContainer(&FRM_EditDB);
    // The two frames and the transfer buttons sit directly on the tab page; the other controls
    // reach it through their frame.
    for (Control* c : std::initializer_list<Control*>{&FRM_SourceDB, &FRM_EditDB, &BTN_TransferItems[0],
                                                      &BTN_TransferItems[1]})
        c->setContainer(&FRM_TabFolder[3]);
    BTN_SelectSourceDB.on(Event::Click, [this](EventArgs&) { selectSourceDatabase(); });
    CMB_SourceSection.on(Event::Click, [this](EventArgs&) { sectionChosen(true); });
    CMB_TargetSection.on(Event::Click, [this](EventArgs&) { sectionChosen(false); });
    LST_SourceDBItems.on(Event::Click, [this](EventArgs&) { UpdateTransferButtons(); });
    LST_TargetDBItems.on(Event::Click, [this](EventArgs&) {
        // Selections made by code while a list is being filled are ignored here. sectionChosen
        // updates the buttons itself once the list is complete.
        if (!FillingLists) UpdateTransferButtons();
    });
    BTN_TransferItems[0].on(Event::Click, [this](EventArgs&) { transferItems(false); });
    BTN_TransferItems[1].on(Event::Click, [this](EventArgs&) { transferItems(true); });
    BTN_SelectTargetDB.on(Event::Click, [this](EventArgs&) {
        DatabaseSelectionForm selection;
        selection.Load();
        selection.DBLoadType = 1;
        selection.ShowStaticDBLevel = 2;
        selection.LoadDBList();
        selection.Show(vbModal, this);
        // The results are copied out before Unload, so nothing is read from the dialog afterwards.
        const bool cancelled = selection.Cancelled;
        const std::string chosen = selection.SelectedDBFilename;
        selection.Unload();
        if (cancelled || chosen.empty() || chosen == "None") return;
        // The refusal comes before any label is changed, so the target chosen earlier stays in
        // place. Entries are compared by path, and only kind 3 is refused.
        for (const AvailableDatabaseEntry& entry : AvailEngDBs)
            if (entry.Path == chosen && entry.Kind == 3) {
                platform::Beep();
                databaseManagerFormEditWarning("You cannot edit an external database listed in the network shared Database.lib file.");
                return;
            }
        // Both captions must be set before LoadTargetSections, which takes the file and title from
        // them. If the file proves invalid, it clears them again.
        LBL_TargetDBFileName.setCaption(chosen);
        LBL_TargetDBTitle.setCaption(CUSTOM::ReadDatabaseDescription(chosen));
        LoadTargetSections(true);
        UpdateTransferButtons();
    });
    BTN_AddNewDB.on(Event::Click, [this](EventArgs&) { createDatabase(); });
    BTN_DeleteDB.on(Event::Click, [this](EventArgs&) { deleteTargetDatabase(); });
    BTN_DeleteSection.on(Event::Click, [this](EventArgs&) { deleteTargetSection(); });
    BTN_DeleteTargetItem.on(Event::Click, [this](EventArgs&) { deleteTargetItems(); });
}

// Leaves the source in the "none chosen" state. The transfer buttons are not refreshed here, so
// each caller does that when it has finished.
void DatabaseManagerForm::ClearSourceDatabase() {
    LBL_SourceDBTitle.setCaption("");
    LBL_SourceDBFileName.setCaption("");
    CMB_SourceSection.Clear();
    LST_SourceDBItems.Clear();
    SourceItemLines = {};
    // SourceDBKind is -2 for the current model, -1 for an external file, 0 for none, and otherwise
    // the position in AvailEngDBs counted from 1.
    SourceDBKind = 0;
}

// Leaves no target chosen. The delete buttons are switched off because their handlers work on the
// file named in the caption, which is now empty.
void DatabaseManagerForm::ClearTargetDatabase() {
    LBL_TargetDBTitle.setCaption("");
    LBL_TargetDBFileName.setCaption("");
    CMB_TargetSection.Clear();
    LST_TargetDBItems.Clear();
    TargetItemLines = {};
    BTN_DeleteDB.setEnabled(false);
    BTN_DeleteSection.setEnabled(false);
    BTN_DeleteTargetItem.setEnabled(false);
    UpdateTransferButtons();
}

// Returns the position counted from 1, so that 0 can mean "not found": a match at AvailEngDBs[1]
// gives 2. If two entries share a description, the first one wins.
int16_t DatabaseManagerForm::FindAvailableEngineeringIndex(const std::string& description) const {
    for (size_t i = 0; i < AvailEngDBs.size(); ++i)
        if (AvailEngDBs[i].Description == description) return static_cast<int16_t>(i + 1);
    return 0;
}

void DatabaseManagerForm::UpdateTransferButtons() {
    // The file captions double as the record of what is chosen: an empty caption means no
    // database. Copying also needs at least one selected source entry.
    const bool ready = !LBL_SourceDBFileName.caption().empty() && !LBL_TargetDBFileName.caption().empty() &&
                       LST_SourceDBItems.selCount() > 0;
    BTN_TransferItems[0].setEnabled(ready);
    // Items can be copied out of the current model but not moved, since a move would remove them
    // from the model's file.
    BTN_TransferItems[1].setEnabled(ready && SourceDBKind != -2);
}

void DatabaseManagerForm::fillSectionCombo(ComboBox& combo, const std::string& file, bool splitComponents) {
    // FillingLists makes sectionChosen return at once, so it never acts on an entry that has been
    // added but has no item data yet. Callers choose an entry afterwards, and the Click handler of
    // the combo then loads its items.
    FillingLists = true;
    combo.Clear();
    CDatabaseObject probe;
    for (const auto& [name, data] : probe.FillDBSections(-1, file, splitComponents)) {
        combo.AddItem(name);
        combo.setItemData(combo.newIndex(), data);
    }
    FillingLists = false;
}

// Goes back to a section after the combo has been refilled. If the section is gone, for example
// after it was deleted, the first entry is chosen; an empty combo is left alone.
void DatabaseManagerForm::selectSectionData(ComboBox& combo, int32_t sectionData) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.itemData(i) == sectionData) {
            combo.setListIndex(i);
            return;
        }
    if (combo.listCount() > 0) combo.setListIndex(0);
}

// Kinds 0 and 3 only clear the source and enable the select button, because the user still has to
// pick a file. Kinds 1 and 2 already determine the file and load it at once.
void DatabaseManagerForm::sourceKindClick(int kind) {
    HourglassPointer hourglass;
    BTN_SelectSourceDB.setEnabled(false);
    if (kind == 0 || kind == 3) {
        BTN_SelectSourceDB.setEnabled(true);
        ClearSourceDatabase();
    } else if (kind == 1) {
        ClearSourceDatabase();
        DatabaseWindowSurroundings& shell = DatabaseWindows::surroundings();
        // A lambda rather than a stored result, because saving can give the model a file name. It
        // is asked once before the save and again after it.
        const auto untitled = [&shell, this] { return TextBasics::upperCased(shell.ModelFilePath(model_)) == "UNTITLED"; };
        bool saved = true;
        if (shell.ModelHasUnsavedChanges(model_) || untitled()) {
            platform::Beep();
            // saved becomes true only if the user answers Yes and SaveModel also succeeds. A No
            // skips the save altogether.
            saved = platform::MsgBox("The current model has changes that have not been saved. Only saved model "
                                     "sections can be added. Do you want to save your model now?",
                                     platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes &&
                    shell.SaveModel(model_);
        }
        // The sections are read from the model's file, so a model that is unsaved or still
        // untitled cannot be a source. The choice then goes back to the first kind.
        if (!saved || untitled()) {
            OPT_SourceDBType[0].setValue(true);
        } else {
            LBL_SourceDBFileName.setCaption(shell.ModelFilePath(model_));
            LBL_SourceDBTitle.setCaption("Current " + Version::Texts().AppTitle + " Model");
            // The kind has to be set before LoadSourceSections, which returns without loading
            // anything while it is 0.
            SourceDBKind = -2;
            LoadSourceSections();
        }
    } else if (kind == 2 && AvailEngDBs.size() >= 2) {
        ClearSourceDatabase();
        // Index 1 here and kind 2 below mean the same entry, as SourceDBKind counts from 1.
        LBL_SourceDBTitle.setCaption(AvailEngDBs[1].Description);
        LBL_SourceDBFileName.setCaption(AvailEngDBs[1].Path);
        SourceDBKind = 2;
        LoadSourceSections();
    }
    UpdateTransferButtons();
}

void DatabaseManagerForm::LoadSourceSections() {
    // Nothing is loaded for 0, where no source is chosen, or for -1, where selectSourceDatabase
    // fills the combo itself.
    if (SourceDBKind != -2 && SourceDBKind < 1) return;
    // For the model, the components stay together in one entry without a junction type.
    // sectionChosen recognises that entry and lists the components of the junctions.
    fillSectionCombo(CMB_SourceSection, LBL_SourceDBFileName.caption(), SourceDBKind != -2);
    // The model offers the components its junctions carry, whatever its file holds.
    bool componentsListed = false;
    for (int i = 0; i < CMB_SourceSection.listCount(); ++i)
        componentsListed = componentsListed || CMB_SourceSection.itemData(i) == DatabaseSection::Components;
    bool componentsHeld = false;
    // Junctions are numbered from 1 and slots can be null. The loop is limited both by the count
    // and by the vector's size, and it does not run at all unless the source is the model.
    for (int16_t i = 1; SourceDBKind == -2 && i <= model_.JunctionList().NumJcts && static_cast<size_t>(i) < model_.JunctionList().Junctions.size(); ++i)
        componentsHeld = componentsHeld || (model_.JunctionList().Junctions[static_cast<size_t>(i)] &&
                                            CommonStrings::IsStringDefined(model_.JunctionList().Junctions[static_cast<size_t>(i)]->CustomName));
    // The entry is added only when the file did not already supply one, so that it does not appear
    // twice.
    if (componentsHeld && !componentsListed) {
        FillingLists = true;
        CMB_SourceSection.AddItem(CDatabaseObject::GetDBListNames(DatabaseSection::Components));
        CMB_SourceSection.setItemData(CMB_SourceSection.newIndex(), DatabaseSection::Components);
        FillingLists = false;
    }
    // Choosing the first entry is what gets the item list filled, through sectionChosen.
    if (CMB_SourceSection.listCount() > 0) CMB_SourceSection.setListIndex(0);
}

void DatabaseManagerForm::selectSourceDatabase() {
    if (OPT_SourceDBType[0].value()) {
        DatabaseSelectionForm selection;
        selection.Load();
        selection.DBLoadType = 1;
        selection.ShowStaticDBLevel = 3;
        selection.LoadBDListFromExisting(AvailEngDBs);
        selection.Show(vbModal, this);
        const bool cancelled = selection.Cancelled;
        const std::string chosen = selection.SelectedDBFilename;
        selection.Unload();
        // Leaving here keeps the previous source and its lists unchanged.
        if (cancelled || chosen == "None") return;
        LBL_SourceDBFileName.setCaption(chosen);
        LBL_SourceDBTitle.setCaption(CUSTOM::ReadDatabaseDescription(chosen));
        // The kind is looked up by description and not by path. With no match it is 0, and
        // LoadSourceSections then adds nothing.
        SourceDBKind = FindAvailableEngineeringIndex(LBL_SourceDBTitle.caption());
        // Cleared here because LoadSourceSections can return before it touches either list, which
        // would leave the entries of the previous source on show.
        CMB_SourceSection.Clear();
        LST_SourceDBItems.Clear();
        LoadSourceSections();
    } else if (OPT_SourceDBType[3].value()) {
        const std::optional<std::string> file = askDatabaseFile(
            DLG_Edit, false, "Select External Database", "Database (*.dat)|*.dat|All (*.*)|*.*", "selecting");
        if (!file) return;
        const std::string chosen = *file;
        LBL_SourceDBFileName.setCaption(chosen);
        LBL_SourceDBTitle.setCaption(CUSTOM::ReadDatabaseDescription(chosen));
        SourceDBKind = -1;
        CDatabaseObject probe;
        // ParseDBInfo gives the probe its file, so it has to come before IsValidDBFile.
        probe.ParseDBInfo("0," + LBL_SourceDBTitle.caption() + ",1,1,None", chosen);
        if (!probe.IsValidDBFile()) {
            databaseManagerFormEditWarning(kNotValid);
            ClearSourceDatabase();
            UpdateTransferButtons();
            return;
        }
        // Filled directly, since LoadSourceSections does nothing for kind -1. Components are split
        // by junction type, as they are for the target.
        fillSectionCombo(CMB_SourceSection, chosen, true);
        if (CMB_SourceSection.listCount() > 0) CMB_SourceSection.setListIndex(0);
    }
    UpdateTransferButtons();
}

// Reloads the target's section list from the file named in the caption. With check set, a file
// that holds no valid database clears the target. createDatabase passes false because a new file
// has only its title line and no sections yet.
void DatabaseManagerForm::LoadTargetSections(bool check) {
    const std::string file = LBL_TargetDBFileName.caption();
    if (check) {
        CDatabaseObject probe;
        probe.ParseDBInfo("0," + TextBasics::trimmed(LBL_TargetDBTitle.caption()) + ",1,1,None", file);
        if (!probe.IsValidDBFile()) {
            databaseManagerFormEditWarning(kNotValid);
            ClearTargetDatabase();
            UpdateTransferButtons();
            return;
        }
    }
    fillSectionCombo(CMB_TargetSection, file, true);
    // Emptied before a section is chosen: when the combo is empty, no sectionChosen follows to
    // remove the old items.
    LST_TargetDBItems.Clear();
    if (CMB_TargetSection.listCount() > 0) CMB_TargetSection.setListIndex(0);
    // Enabled even when there are no sections, so that an empty database can be deleted too.
    BTN_DeleteDB.setEnabled(true);
}

// Lists each component name in the model once, whatever its capitals, taking the first junction
// that carries it. With "Pump A", "PUMP A" and "Valve", the second is skipped and "Valve" becomes
// item 2.
void DatabaseManagerForm::listModelComponents() {
    std::vector<std::string> seen;
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts && static_cast<size_t>(i) < model_.JunctionList().Junctions.size(); ++i) {
        const CJctCommon* jct = model_.JunctionList().Junctions[static_cast<size_t>(i)].get();
        if (jct == nullptr || !CommonStrings::IsStringDefined(jct->CustomName)) continue;
        const std::string key = TextBasics::upperCased(jct->CustomName);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        LST_SourceDBItems.AddItem(jct->CustomName);
        // seen grows together with Lines, Names and Types, so its size is the item's position
        // counted from 1. The data 2 therefore belongs to Lines[1].
        LST_SourceDBItems.setItemData(LST_SourceDBItems.newIndex(), static_cast<int32_t>(seen.size()));
        SourceItemLines.Lines.push_back(CUSTOM::BuildCustomComponentLine(model_, i, jct->CustomName));
        SourceItemLines.Names.push_back(jct->CustomName);
        // Types is filled only for the model's components. transferItems needs it to send each one
        // to the section of its junction type.
        SourceItemLines.Types.push_back(jct->JctType);
    }
}

// Fills the item list of one side for its chosen section and keeps the matching file lines in
// SourceItemLines or TargetItemLines. List and lines are cleared and filled together, because a
// copy later finds its lines by the item data set here.
void DatabaseManagerForm::sectionChosen(bool source) {
    if (FillingLists) return;
    ComboBox& combo = source ? CMB_SourceSection : CMB_TargetSection;
    ListBox& list = source ? LST_SourceDBItems : LST_TargetDBItems;
    ItemLines& kept = source ? SourceItemLines : TargetItemLines;
    const std::string file = (source ? LBL_SourceDBFileName : LBL_TargetDBFileName).caption();
    list.Clear();
    kept = {};
    if (combo.listIndex() < 0) return;
    const auto [section, jctType] = sectionOf(combo.itemData(combo.listIndex()));
    bool items = false;
    // Only the model's combined component entry is listed from memory. Other sections of the model
    // are read from its file like those of a database.
    if (source && SourceDBKind == -2 && section == DatabaseSection::Components && jctType == 0) {
        listModelComponents();
    } else if (isItemSection(section)) {
        const CUSTOM::DatabaseSectionItems read = CUSTOM::ListDatabaseSectionItems(file, nullptr, section, jctType);
        for (int16_t i = 1; i <= read.Count; ++i) {
            list.AddItem(read.ItemNames[static_cast<size_t>(i)]);
            // The data counts from 1 while kept counts from 0, so item i is found at kept.Lines[i
            // - 1].
            list.setItemData(list.newIndex(), i);
            kept.Lines.push_back(read.ItemLines[static_cast<size_t>(i)]);
            kept.Names.push_back(read.ItemNames[static_cast<size_t>(i)]);
        }
        items = read.Count > 0;
    } else {
        // A section without separate items shows one entry standing for all of it. It is selected
        // straight away, so the transfer buttons can be enabled without a click, and its data of
        // -1 matches no item position.
        FillingLists = true;
        list.AddItem("All Data");
        list.setItemData(list.newIndex(), -1);
        list.setSelected(list.newIndex(), true);
        FillingLists = false;
    }
    if (!source) {
        BTN_DeleteSection.setEnabled(true);
        // items stays false for an "All Data" section and for an empty one. Those can only be
        // deleted as a whole section.
        BTN_DeleteTargetItem.setEnabled(items);
    }
    UpdateTransferButtons();
}

// Carries out one edit of a section in a file. Mode 0 adds the source selection, mode 1 removes
// from the source what the last mode 0 call delivered, mode 2 deletes the selected target items
// and mode 3 deletes the section. It returns false only after a failed read or write, which has
// been reported; having nothing to change counts as success.
bool DatabaseManagerForm::RewriteDatabaseSection(int16_t mode, const std::string& file, int32_t sectionData) {
    const auto [section, jctType] = sectionOf(sectionData);
    const std::string heading = headingOf(sectionData);
    std::vector<std::string> lines;
    std::string failure;
    if (!CUSTOM::ReadDatabaseLines(file, lines)) {
        databaseManagerFormEditWarning("Error reading database file:\n\n" + file);
        return false;
    }
    DatabaseEditing::SectionRewrite request;
    request.Mode = mode;
    request.Heading = heading;
    request.ItemSection = isItemSection(section);
    std::vector<int> selected;
    if (request.ItemSection && mode == 0) {
        selectedIndexes(LST_SourceDBItems, selected);
        for (int item : selected) {
            // Skips data that is no position in the kept lines. The valid range is 1 to
            // Lines.size().
            if (item < 1 || static_cast<size_t>(item) > SourceItemLines.Lines.size()) continue;
            // A typeFilter_ of 0 lets every item through. Otherwise only components of that
            // junction type are added, and an item without a recorded type is left out.
            if (typeFilter_ > 0 && (static_cast<size_t>(item) > SourceItemLines.Types.size() ||
                                    SourceItemLines.Types[static_cast<size_t>(item - 1)] != typeFilter_))
                continue;
            // The name goes along in capitals, the same form that itemNames returns, so names can
            // be compared whatever their case.
            request.Added.emplace_back(SourceItemLines.Lines[static_cast<size_t>(item - 1)],
                                       TextBasics::upperCased(SourceItemLines.Names[static_cast<size_t>(item - 1)]));
        }
    } else if (request.ItemSection && mode == 1) {
        // Only the items the target received leave the source: one whose name the target already held stays.
        request.RemovedNames = receivedNames_;
    } else if (mode == 2) {
        // Items to delete are passed as list positions counted from 1, not as names.
        selectedIndexes(LST_TargetDBItems, request.DeletedPositions);
    } else if (!request.ItemSection && mode == 0) {
        // A whole section is copied as the block found under the same heading in the source file.
        std::vector<std::string> source;
        if (CUSTOM::ReadDatabaseLines(LBL_SourceDBFileName.caption(), source))
            request.SourceBlock = DatabaseEditing::KeyedSectionBlock(source, heading);
    } else if (!request.ItemSection && mode == 1 && !receivedSection_) {
        // The target did not take the section in the mode 0 call before this one, so the source
        // keeps it. Nothing has failed, hence true.
        return true;
    }
    // The callback supplies the names of the file's own item lines. section and jctType are
    // captured under new names with initialisers, because C++17 does not let a lambda capture
    // structured bindings directly.
    const DatabaseEditing::SectionRewriteResult rewritten = DatabaseEditing::RewriteSectionLines(
        lines, request,
        [&, section = section, jctType = jctType](const std::vector<std::string>& items) {
            return itemNames(file, section, jctType, items);
        });
    // Recorded before the early return below, so that a copy which changes nothing still replaces
    // the results of an earlier transfer. A following mode 1 call depends on these two fields.
    if (mode == 0) {
        receivedNames_ = rewritten.Received;
        receivedSection_ = !request.ItemSection && !rewritten.Received.empty();
    }
    // An unchanged file is not written, and the target lists are not reloaded, so their selection
    // stays.
    if (!rewritten.Changed) return true;
    const std::vector<std::string>& out = rewritten.Lines;
    const bool written = CommonFiles::RewriteFile(file, [&out](std::ostream& stream) {
        for (const std::string& line : out) stream << line << "\n";
        // The stream's state is the result, so a failed write makes RewriteFile report failure
        // instead of accepting a short file.
        return static_cast<bool>(stream);
    }, &failure);
    if (!written) {
        databaseManagerFormEditWarning("Error writing database file:\n\n" + file + (failure.empty() ? "" : "\n\n" + failure));
        return false;
    }
    // The target's lists are refreshed only when the target was the file rewritten. In mode 1 it
    // is the source, whose lists transferItems refills itself.
    if (file == LBL_TargetDBFileName.caption()) {
        LoadTargetSections(true);
        selectSectionData(CMB_TargetSection, sectionData);
    }
    return true;
}

// Copies the selection into the target and, for a move, then removes from the source what was
// received. The copy has to come first, because the removal uses its results and a failed copy
// must leave the source untouched.
void DatabaseManagerForm::transferItems(bool move) {
    const std::string source = LBL_SourceDBFileName.caption(), target = LBL_TargetDBFileName.caption();
    // Compared without regard to case, so the same path typed in other capitals still counts as
    // the same file.
    if (TextBasics::equalsIgnoringCase(source, target)) {
        platform::Beep();
        databaseManagerFormEditWarning("The source and target databases are the same.");
        return;
    }
    if (CMB_SourceSection.listIndex() < 0) return;
    const int32_t sectionData = CMB_SourceSection.itemData(CMB_SourceSection.listIndex());
    std::string before;
    {
        // The target's whole content is kept so that it can be put back if a later step fails. The
        // inner block closes the file before it is rewritten.
        std::ifstream in = platform::openRegularFile(target);
        before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (SourceDBKind == -2 && sectionData == DatabaseSection::Components) {
        // The model's components go to the component section of each one's junction type.
        std::vector<int> selected;
        selectedIndexes(LST_SourceDBItems, selected);
        // A set gives one rewrite per junction type. Selected items of types 3, 3 and 7 lead to
        // two calls, for section data 203 and 207.
        std::set<int16_t> types;
        for (int item : selected)
            if (item >= 1 && static_cast<size_t>(item) <= SourceItemLines.Types.size())
                types.insert(SourceItemLines.Types[static_cast<size_t>(item - 1)]);
        for (int16_t type : types) {
            // A type with no section heading has nowhere to go in a database, so its components
            // are passed over.
            if (CUSTOM::AvailableComponentHeading(type).empty()) continue;
            // RewriteDatabaseSection reads the whole selection from the list, so this field
            // narrows it to one type. It is set back to 0 right after the call, or later copies
            // would lose items.
            typeFilter_ = type;
            const bool written = RewriteDatabaseSection(0, target, 200 + type);
            typeFilter_ = 0;
            if (!written) {
                // Sections of earlier types may already have been written, so the complete old
                // content is put back and not just the last section.
                CommonFiles::RewriteFile(target, [&before](std::ostream& out) { return static_cast<bool>(out << before); });
                LoadTargetSections(false);
                return;
            }
        }
        ConnectionsChanged = true;
        // The move flag plays no part here, as Move is disabled while the model is the source.
        return;
    }
    // On failure the target has not been replaced and the user has been warned, so there is
    // nothing to restore.
    if (!RewriteDatabaseSection(0, target, sectionData)) return;
    ConnectionsChanged = true;
    if (!move) return;
    if (!RewriteDatabaseSection(1, source, sectionData)) {
        // The source could not give the items up: the target goes back to what it held, so nothing is doubled.
        CommonFiles::RewriteFile(target, [&before](std::ostream& out) { return static_cast<bool>(out << before); });
        LoadTargetSections(false);
        return;
    }
    // The source's combo is filled again because the move may have changed its sections. Choosing
    // the same section afterwards reloads the items that remain.
    fillSectionCombo(CMB_SourceSection, source, SourceDBKind != -2);
    LST_SourceDBItems.Clear();
    selectSectionData(CMB_SourceSection, sectionData);
    UpdateTransferButtons();
}

void DatabaseManagerForm::deleteTargetItems() {
    std::vector<int> selected;
    const std::vector<std::string> texts = selectedIndexes(LST_TargetDBItems, selected);
    if (texts.empty() || CMB_TargetSection.listIndex() < 0) return;
    InfoForm info;
    info.Load();
    info.HelpTopic = kDatabaseManagerFormEditHelpTopic;
    info.setCaption("Delete Items");
    info.LBL_Question.setCaption("Are you sure you want to delete these items?");
    // The dialog's array counts from 1, so an empty element fills position 0. Three items give
    // four lines, and the count passed is still 3.
    std::vector<std::string> lines{std::string{}};
    lines.insert(lines.end(), texts.begin(), texts.end());
    info.ShowOKCancelWithArray(lines, static_cast<int>(texts.size()), true);
    const bool cancelled = info.Cancelled;
    info.Unload();
    if (cancelled) return;
    // Mode 2 reads the selection from the list again, so the list must not be refilled between the
    // question and this call.
    if (RewriteDatabaseSection(2, LBL_TargetDBFileName.caption(), CMB_TargetSection.itemData(CMB_TargetSection.listIndex())))
        ConnectionsChanged = true;
}

void DatabaseManagerForm::deleteTargetSection() {
    if (CMB_TargetSection.listCount() == 0 || CMB_TargetSection.listIndex() < 0) return;
    if (platform::MsgBox("Are you sure you want to delete the following section?\n\n" + CMB_TargetSection.text(),
                         platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return;
    // Mode 3 needs only the heading of the chosen section. The selection in the item list has no
    // effect.
    if (RewriteDatabaseSection(3, LBL_TargetDBFileName.caption(), CMB_TargetSection.itemData(CMB_TargetSection.listIndex())))
        ConnectionsChanged = true;
}

// Asks for the file first and the title second. The current target is replaced only when both have
// been given.
void DatabaseManagerForm::createDatabase() {
    const std::optional<std::string> file =
        askDatabaseFile(DLG_Edit, true, "Create New Database", "Database (*.dat)|*.dat", "creating");
    if (!file) return;
    const std::string path = *file;
    NameForm name;
    name.Load();
    name.setCaption("Database Description");
    name.LBL_Header.setCaption("Description:");
    name.Show(vbModal, this);
    std::string title = name.TXT_Name.text();
    const bool cancelled = name.Cancelled;
    // The title is written as the first line of the file, so line breaks become blanks: "Pump" and
    // "Data" on two lines turn into "Pump Data".
    std::replace(title.begin(), title.end(), '\n', ' ');
    std::replace(title.begin(), title.end(), '\r', ' ');
    title = TextBasics::trimmed(title);
    // Cancelling or giving a blank title creates no file and leaves the current target as it was.
    if (!cancelled && !title.empty()) {
        ClearTargetDatabase();
        LBL_TargetDBFileName.setCaption(path);
        LBL_TargetDBTitle.setCaption(title);
        // An existing file keeps its content.
        platform::createNewFile(path, [&](std::ostream& out) { return static_cast<bool>(out << title << "\n"); });
        // Loaded without the validity check, which would turn away a file that has no sections
        // yet.
        LoadTargetSections(false);
    }
    name.Unload();
    UpdateTransferButtons();
    screen().setMousePointer(vbDefault);
}

void DatabaseManagerForm::deleteTargetDatabase() {
    if (platform::MsgBox("Are you sure you want to delete the selected database?\n\n" + LBL_TargetDBTitle.caption() + "\n" +
                             LBL_TargetDBFileName.caption(),
                         platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return;
    std::error_code ignored;
    // The error_code overload does not throw when the file cannot be removed. The call has to come
    // before ClearTargetDatabase, which empties the caption that holds the path.
    std::filesystem::remove(LBL_TargetDBFileName.caption(), ignored);
    ClearTargetDatabase();
    ConnectionsChanged = true;
}
