// Component Database: the tree of the chosen database's components, and their edit, rename and delete.
#include "ui/dialogs/edit/EditComponentForm.h"

#include <exception>
#include <vector>

#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseEdits.h"
#include "files/databases/CustomComponents.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/common/JunctionDialog.h"
#include "ui/workspace/JctSpecOpener.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 513;
// The component section of the connected databases.
constexpr int16_t kComponentSection = 2;
// The junction types the program offers components of, in tree order.
constexpr int16_t kTreeTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26};
constexpr const char* kComponentsCaption = "Components in &Local Database";
constexpr const char* kNoDatabaseCaption = "No database of components to edit is connected.";
constexpr const char* kNoComponentsCaption =
    "No components in this database yet: Database > Add Component to Database... adds the selected junction.";

void information(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }

// With noIsDefault the Enter key answers No, which the deletion uses because it cannot be taken
// back.
bool askYesNo(const std::string& text, bool noIsDefault) {
    int style = platform::vbYesNo + platform::vbQuestion;
    if (noIsDefault) style += platform::vbDefaultButton2;
    return platform::MsgBox(text, style, Version::Texts().AppTitle) == platform::vbYes;
}

// A component is judged on the data it carries, its type's data. Pipe connections and the elevation belong to a
// junction placed in a model; a component has neither, so the whole junction's check would refuse every edit.
bool componentDataComplete(CJctCommon& jct, const CRawDataManager* rawData) {
    // A junction without a specific type has no data to judge and counts as incomplete.
    CJctType* type = jct.SpecificJunctionType();
    if (!type) return false;
    int16_t reset = -2;
    std::string ignored;
    type->GetPropertyDefinedString(reset, 0, true, ignored);
    // An exception raised by the type's check is taken as incomplete data, so the edit is refused
    // and the dialog stays open.
    try {
        return type->JctPropertiesOK(jct, rawData, false);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

EditComponentForm::EditComponentForm(Model model) : Form("EditComponentForm", "Component Database"), model_(model) {
    LBL_DataBase.setCaption("Database to Edit:");
    CMB_DataBase.setStyle(vbComboDropdownList);
    LBL_JunctionTypes.setCaption(kComponentsCaption);
    BTN_EditData.setCaption("Edi&t Data...");
    BTN_ChangeName.setCaption("Change &Name...");
    BTN_DeleteSelected.setCaption("&Delete");
    BTN_Help.setCaption("&Help");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    // The picture shows the type of the chosen entry: before a choice it would be an empty square.
    IMG_Junction.setVisible(false);

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, kHelpTopic);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // Filling the list must not rebuild the tree for each change; Form_Load sets loading_ while it
    // does so.
    CMB_DataBase.on(Event::Click, [this](EventArgs&) {
        if (!loading_) RefreshTree();
    });
    TVW_JunctionTypes.on(Event::NodeClick, [this](EventArgs&) { TVW_JunctionTypes_NodeClick(); });
    BTN_EditData.on(Event::Click, [this](EventArgs&) { BTN_EditData_Click(); });
    BTN_ChangeName.on(Event::Click, [this](EventArgs&) { BTN_ChangeName_Click(); });
    BTN_DeleteSelected.on(Event::Click, [this](EventArgs&) { BTN_DeleteSelected_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
}

void EditComponentForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    loading_ = true;
    CMB_DataBase.Clear();
    for (const auto& [description, position] : CUSTOM::FillEditableDatabaseCombo(kComponentSection, true)) {
        CMB_DataBase.AddItem(description);
        // The database's position travels with its entry, because the place in this list need not
        // be its place among the connected databases.
        CMB_DataBase.setItemData(CMB_DataBase.newIndex(), position);
    }
    loading_ = false;
    // Choosing the first entry raises the list's Click, which fills the tree now that loading_ is
    // off. An empty list raises nothing, so the tree is refreshed directly to show the caption for
    // no database.
    if (CMB_DataBase.listCount() > 0) CMB_DataBase.setListIndex(0);
    else RefreshTree();
    screen().setMousePointer(vbDefault);
}

// Returns the position stored with the chosen entry, or 0 when nothing is chosen; RefreshTree
// reads 0 as no database.
int16_t EditComponentForm::ChosenDatabase() const {
    const int at = CMB_DataBase.listIndex();
    return at < 0 ? int16_t{0} : static_cast<int16_t>(CMB_DataBase.itemData(at));
}

// Builds the tree in three passes: a node for each offered type, then the components beneath them,
// then the counts. Adding the types first keeps them in the order of kTreeTypes, whatever order
// the components come in.
void EditComponentForm::RefreshTree() {
    const int16_t database = ChosenDatabase();
    TVW_JunctionTypes.Clear();
    if (database != 0) {
        for (int16_t type : kTreeTypes) {
            const std::string name = COMPDATA::GetJunctionTypeName(type);
            // Type nodes have keys of "X" and the type's name, component nodes of "J#" and a
            // position. The other methods tell the two kinds apart by this prefix.
            TVW_JunctionTypes.Add("", tvwLast, "X" + name, name);
        }
        std::vector<int> counts(std::size(kTreeTypes), 0);
        // Components count from 1. Empty entries and those of other databases are skipped below.
        for (size_t p = 1; p < JunctionsProgramState().CustomJcts.size(); ++p) {
            const CCustomJct* component = JunctionsProgramState().CustomJcts[p].get();
            if (!component || component->DBSourceNum != database) continue;
            const std::string typeKey = "X" + COMPDATA::GetJunctionTypeName(component->JctType);
            // A component whose type is not in kTreeTypes has no node to go under and is left out.
            if (TVW_JunctionTypes.find(typeKey) == 0) continue;
            // The key holds the position in CustomJcts, so selectedComponent can find the
            // component again: the one at position 12 gets "J#12". The keys are right only as long
            // as that list keeps its order.
            TVW_JunctionTypes.Add(typeKey, tvwChild, "J#" + std::to_string(p), component->CustomName);
            for (size_t t = 0; t < std::size(kTreeTypes); ++t)
                if (kTreeTypes[t] == component->JctType) ++counts[t];
        }
        for (size_t t = 0; t < std::size(kTreeTypes); ++t) {
            const std::string name = COMPDATA::GetJunctionTypeName(kTreeTypes[t]);
            // Looked up by key on each pass, since removing a node can shift the numbers of those
            // after it.
            const int node = TVW_JunctionTypes.find("X" + name);
            if (node == 0) continue;
            // Types without components disappear; one with three shows its name followed by "(3)".
            // Only the text changes, so the key still gives the plain name.
            if (counts[t] == 0) TVW_JunctionTypes.Remove(node);
            else TVW_JunctionTypes.setText(node, name + " (" + std::to_string(counts[t]) + ")");
        }
    }
    const bool any = TVW_JunctionTypes.nodeCount() > 0;
    // An empty tree would leave the window blank: the caption above it says why, and how components come in.
    LBL_JunctionTypes.setCaption(any ? kComponentsCaption : database == 0 ? kNoDatabaseCaption : kNoComponentsCaption);
    // An empty tree is blank room on screen: the caption says it all then.
    TVW_JunctionTypes.setVisible(any);
    BTN_EditData.setEnabled(any);
    BTN_ChangeName.setEnabled(any);
    BTN_DeleteSelected.setEnabled(any);
}

// Returns the position in CustomJcts of the selected component, or 0 when nothing or a type node
// is selected. Callers can index the list with any result above 0.
int16_t EditComponentForm::selectedComponent() const {
    const int node = TVW_JunctionTypes.selectedItem();
    if (node <= 0 || node > TVW_JunctionTypes.nodeCount()) return 0;
    const std::string& key = TVW_JunctionTypes.node(node).key;
    if (key.rfind("J#", 0) != 0) return 0;
    // Skips the two characters of the prefix, so "J#12" gives 12. Text that is not a number gives
    // 0, which the range check below turns away.
    const int32_t position = std::atoi(key.c_str() + 2);
    return position >= 1 && static_cast<size_t>(position) < JunctionsProgramState().CustomJcts.size() && JunctionsProgramState().CustomJcts[static_cast<size_t>(position)]
               ? static_cast<int16_t>(position)
               : int16_t{0};
}

// Shows the picture of the selected type, or of the selected component's type.
void EditComponentForm::TVW_JunctionTypes_NodeClick() {
    const int node = TVW_JunctionTypes.selectedItem();
    if (node <= 0) return;
    int16_t type = 0;
    // The type's name is taken from the key without its "X", not from the node's text, because the
    // text also carries the count.
    if (const int16_t p = selectedComponent(); p > 0) type = JunctionsProgramState().CustomJcts[static_cast<size_t>(p)]->JctType;
    else type = COMPDATA::GetJunctionTypeByName(TVW_JunctionTypes.node(node).key.substr(1));
    if (auto* icons = Link<Junction::IconResources>::get()) IMG_Junction.setPicture(icons->ToolboxPicture(type));
    // A type without a picture hides the image, so no empty square is left.
    IMG_Junction.setVisible(!IMG_Junction.picture().empty());
}

// Puts a blank junction into slot 0 of the model's list, making the slot first if the list is
// empty. Slot 0 serves as scratch room for the component being edited; the model's own junctions
// start at 1.
void EditComponentForm::releaseScratchJunction() {
    if (model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions.resize(1);
    model_.JunctionList().Junctions[0] = std::make_shared<CJctCommon>(model_.PipeGroups());
}

// Edits a component by way of a scratch junction: it is created in slot 0, filled and changed in
// the junction's usual dialog, checked, and then written to the database under the same name.
// Junctions in the model that use the component can be updated afterwards.
void EditComponentForm::BTN_EditData_Click() {
    const int16_t p = selectedComponent();
    if (p == 0) return;
    const CCustomJct& component = *JunctionsProgramState().CustomJcts[static_cast<size_t>(p)];
    const int16_t type = component.JctType;
    // Type and name are copied because they are needed after the database has been rewritten, when
    // the entry in CustomJcts may have been replaced.
    const std::string name = component.CustomName;
    releaseScratchJunction();
    int16_t typeCode = type, status = 0;
    // Creates an empty junction of the component's type in slot 0.
    COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), "", 0, typeCode, false, status);
    // The dialog works on the workspace's current junction, so slot 0 has to be made current
    // before it is shown.
    DialogLinks::workspace().SetWorkspaceJctIndex(0);
    bool cancelled = false;
    WORKMOD::ShowJctSpecForm(model_, 1, cancelled, Junction::kUsageComponentEntry, p);
    if (cancelled) {
        releaseScratchJunction();
        return;
    }
    CJctCommon& scratch = *model_.JunctionList().Junctions[0];
    // Checked before the question, so the user is not asked to save data that would then be
    // refused.
    if (!componentDataComplete(scratch, model_.RawData())) {
        information("The junction cannot be updated because it is lacking required data.");
        releaseScratchJunction();
        return;
    }
    // The dialog keeps the component's name only while nothing it fixes was changed.
    if (CommonStrings::IsStringDefined(scratch.CustomName)) {
        screen().setMousePointer(vbDefault);
        return;
    }
    if (!askYesNo("The junction data has been changed. Would you like to update the database file?", false)) {
        releaseScratchJunction();
        return;
    }
    int16_t error = 0;
    {
        // The block ends the hourglass before the next question appears.
        HourglassPointer hourglass;
        // One rewrite replaces the entry: a failed write leaves the old one in the file.
        CUSTOM::ChangeCustomJunctionComponent(model_, ChosenDatabase(), 0, name, error);
    }
    // After a failed write the model's junctions are left alone, so they do not take data that the
    // database lacks.
    if (error != 0) return;
    std::vector<int16_t> users;
    const JunctionsModelModuleState& junctions = model_.JunctionList();
    // Starts at 1 to pass over the scratch junction, which has the same type. The second limit
    // guards against a count greater than the list's length.
    for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j)
        if (const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(j)].get(); jct && jct->JctType == type && jct->CustomName == name)
            users.push_back(j);
    if (users.empty()) return;
    screen().setMousePointer(vbDefault);
    if (!askYesNo("Do you want to update the junctions in the current scenario with the new data?", false)) return;
    // New data makes existing results out of date. Refusing here leaves the junctions as they are,
    // while the database keeps its update.
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get(); shell && !shell->ConfirmClearResults(model_)) return;
    int16_t applyError = 0;
    CUSTOM::ApplyCustomComponentToJunction(model_, p, users, 0, true, applyError);
    screen().setMousePointer(vbDefault);
}

// Renames the selected component in the database and, once that has worked, in the tree. A
// selected type node is passed over without a message.
void EditComponentForm::BTN_ChangeName_Click() {
    const int node = TVW_JunctionTypes.selectedItem();
    if (node <= 0) {
        information("First select a component to rename.");
        return;
    }
    const int16_t p = selectedComponent();
    if (p == 0) return;
    const int16_t type = JunctionsProgramState().CustomJcts[static_cast<size_t>(p)]->JctType;
    const std::string typeName = COMPDATA::GetJunctionTypeName(type);
    // A component's node shows its plain name without a count, so the text can be used to find the
    // entry in the database.
    const std::string oldName = TVW_JunctionTypes.node(node).text;
    NameForm names;
    names.Load();
    names.setCaption("Custom " + typeName + " Name");
    names.LBL_Header.setCaption(typeName + " Name:");
    names.TXT_Name.setText(oldName);
    names.Show(vbModal, this);
    {
        HourglassPointer hourglass;
        // A name of nothing but spaces is trimmed to empty and treated like a cancel.
        const std::string newName = TextBasics::trimmed(names.TXT_Name.text());
        if (!names.Cancelled && !newName.empty()) {
            int16_t error = 0;
            CUSTOM::RenameDatabaseItem(ChosenDatabase(), oldName, newName, type, error);
            // On failure the node keeps the old name, in step with the database.
            if (error == 0) TVW_JunctionTypes.setText(node, newName);
        }
    }
    // The name window may already be unloaded, depending on how it was closed.
    if (names.isLoaded()) names.Unload();
}

void EditComponentForm::BTN_DeleteSelected_Click() {
    const int node = TVW_JunctionTypes.selectedItem();
    if (node <= 0) {
        information("First select a component to delete.");
        return;
    }
    const int16_t p = selectedComponent();
    if (p == 0) return;
    const std::string name = TVW_JunctionTypes.node(node).text;
    // No is the default button here, so a stray Enter deletes nothing.
    if (!askYesNo("Do you want to permanently delete the following component from the database?\n\n" + name, true))
        return;
    int16_t error = 0;
    CUSTOM::DeleteCustomJunctionComponent(ChosenDatabase(), name, JunctionsProgramState().CustomJcts[static_cast<size_t>(p)]->JctType, error, true);
    // Runs whether or not the deletion succeeded: the keys hold positions in CustomJcts, which a
    // deletion can shift, and the counts change too.
    RefreshTree();
}

// Shows the dialog modally and returns once it is closed and destroyed.
void EditComponentForm::ShowForm(const Model& model) {
    {
        EditComponentForm form(model);
        {
            // The hourglass covers only the loading, which fills the list and the tree, and is
            // gone before the user can work in the window.
            HourglassPointer hourglass;
            form.Load();
        }
        form.Show(vbModal, mainForm());
        if (form.isLoaded()) form.Unload();
    }
    // Done after each visit, even one without changes, but only with an active workspace. The edit
    // menus are updated after the undo state is cleared, so that they reflect it.
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get(); shell && shell->IsWorkspaceActive()) {
        WORKMOD::ClearUndoState();
        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateEditMenus();
    }
}
