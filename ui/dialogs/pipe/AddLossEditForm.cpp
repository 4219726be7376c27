// Fittings & Losses Edit: the catalog tree, the item frame for viewing and editing, and the writes of created,
// edited and deleted user items.
#include "ui/dialogs/pipe/AddLossEditForm.h"

#include <string>

#include "files/databases/DatabaseEdits.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossCategory.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/views/AddLossCategoryViews.h"
#include "platform/Prompt.h"
#include "platform/ui/LayoutLists.h"
#include "platform/system/HtmlHelp.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 602;
// Position in the Databases collection where newly created items are written.
constexpr int16_t kLocalUserDatabase = 2;
// The two loss models that take a single typed number. They are also the ones offered while
// editing, in this order.
constexpr int32_t kConstantK = 1, kCraneK = -3;
// Category loops run from 1 to this number, so a category numbered above it would not appear in
// the tree or the combo. Flange items carry no loss of their own: their model is stored as
// constant K with value 0.
constexpr int32_t kFlange = static_cast<int32_t>(LossCategory::Flange);

// Leaves the new entry selected, which suits showing a single value. After adding several, the
// caller has to set the index itself, or the last one stays chosen.
void addEntry(ComboBox& combo, const std::string& text, int32_t data) {
    combo.AddItem(text);
    combo.setItemData(combo.newIndex(), data);
    combo.setListIndex(combo.newIndex());
}

// Gives 0 when nothing is chosen. That matches no category, as they start at 1, and for geometry
// it reads as having no geometry value.
int32_t chosenData(const ComboBox& combo) {
    const int at = combo.listIndex();
    return at < 0 ? 0 : combo.itemData(at);
}

std::string plainNumber(double value) { return CommonNumbers::textOfNumber(value); }

// Database numbers start at 1; one outside the collection blanks both labels.
void showDatabase(int16_t database, Label& description, Label& fileName) {
    const bool known = database >= 1 && database <= DatabasesState().Databases.Count();
    description.setCaption(known ? DatabasesState().Databases(database).Description : std::string());
    fileName.setCaption(known ? DatabasesState().Databases(database).FileName : std::string());
}

}  // namespace

// Builds a form that is either viewing or editing. Tree nodes carry an item's position in
// AddLossMgr as their tag, and currentItem_ holds the position on show, 0 for none or -1 for an
// item being created. ShowLossItem fills the frame in both modes, and an enabled Accept button is
// what marks an edit in progress. Accept and Delete change the manager and the database, then
// rebuild the tree.
AddLossEditForm::AddLossEditForm() : Form("AddLossEditForm", "Fittings & Losses Edit") {
    // A single & in a caption marks the access key, so it is doubled to show as a character.
    LVL_TVHeader.setCaption("Fittings && Losses Defined:");
    BTN_ExpandTree.setCaption("Expand All");
    BTN_CollapseTree.setCaption("Collapse All");
    BTN_ExpandNode.setCaption("Expand Branch");
    BTN_ExpandTree.setToolTipText("Expand Entire Tree");
    BTN_CollapseTree.setToolTipText("Collapse Tree and All Branches");
    BTN_ExpandNode.setToolTipText("Expand Entire Branch");
    BTN_New.setCaption("Create New Loss Item");
    FRM_ItemInfo.setCaption("Fitting/Loss Item Information");
    BTN_Edit.setCaption("Edit");
    BTN_Accept.setCaption("Accept");
    BTN_CancelEdit.setCaption("Cancel Edit");
    BTN_Delete.setCaption("Delete");
    LBL_Source.setCaption("Source:");
    LBL_Category.setCaption("Category:");
    LBL_Type.setCaption("Type:");
    LBL_SubType.setCaption("Sub Type:");
    LBL_Geometry.setCaption("Geometry:");
    LBL_GeometryValue.setCaption("Geometry Value:");
    LBL_LossModel.setCaption("Loss Model:");
    LBL_LossValue.setCaption("Loss Value:");
    LBL_Reference.setCaption("Reference/Notes:");
    LBL_DBDesc.setCaption("");
    LBL_FileName.setCaption("");
    LBL_ReadOnly.setCaption("Read-Only Loss Item");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    // The item controls belong to FRM_ItemInfo because SetFrameControlsEnabled switches them
    // through that frame. New and Close stay outside and are switched separately.
    for (Control* c : std::initializer_list<Control*>{
             &BTN_Edit, &BTN_Accept, &BTN_CancelEdit, &BTN_Delete, &LBL_Source, &CMB_Source, &LBL_Category, &CMB_Category,
             &LBL_Type, &CMB_Type, &LBL_SubType, &CMB_SubType, &LBL_Geometry, &CMB_Geometry, &LBL_GeometryValue,
             &TXT_GeometryValue, &LBL_LossModel, &CMB_LossModel, &LBL_LossValue, &TXT_LossValue, &LBL_Reference,
             &TXT_Reference, &LBL_DBDesc, &LBL_FileName, &LBL_ReadOnly})
        c->setContainer(&FRM_ItemInfo);
    // These combos accept only listed entries, so showing a stored value means adding it to the
    // list first, which is what addEntry does.
    for (ComboBox* combo : {&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel})
        combo->setStyle(vbComboDropdownList);
    // The catalog's tree at the left with its buttons under it; the chosen item's values at the right, in boxes wide
    // enough for a fitting's name and a reference.
    constexpr int kValueWidth = 3600;
    auto value = [](Control& caption, Control& box) { return wide(field(caption, box), kValueWidth); };
    LayoutNode catalog = column({item(LVL_TVHeader), grow(item(TVW_AddLosses, 4800, 5400)),
                                 row({item(BTN_ExpandTree), item(BTN_CollapseTree), item(BTN_ExpandNode)}), item(BTN_New)});
    // Keeps the tree's column from widening, so that extra width goes to the item frame.
    catalog.growX = false;
    LayoutNode itemInfo = frame(FRM_ItemInfo, {row({item(BTN_Edit), item(BTN_Accept), item(BTN_CancelEdit), item(BTN_Delete)}),
                                               value(LBL_Source, CMB_Source), value(LBL_Category, CMB_Category),
                                               value(LBL_Type, CMB_Type), value(LBL_SubType, CMB_SubType),
                                               value(LBL_Geometry, CMB_Geometry), value(LBL_GeometryValue, TXT_GeometryValue),
                                               value(LBL_LossModel, CMB_LossModel), value(LBL_LossValue, TXT_LossValue),
                                               value(LBL_Reference, TXT_Reference), item(LBL_DBDesc, 5400, -1),
                                               item(LBL_FileName, 5400, -1), item(LBL_ReadOnly)});
    declareLayout(*this, column({grow(row({std::move(catalog), grow(std::move(itemInfo))})),
                                 buttons({&BTN_Close, &BTN_Help})}));

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    TVW_AddLosses.on(Event::NodeClick, [this](EventArgs&) { TVW_AddLosses_NodeClick(); });
    BTN_ExpandTree.on(Event::Click, [this](EventArgs&) { CommonControls::SetTreeExpanded(true, TVW_AddLosses); });
    BTN_CollapseTree.on(Event::Click, [this](EventArgs&) { CommonControls::SetTreeExpanded(false, TVW_AddLosses); });
    BTN_ExpandNode.on(Event::Click, [this](EventArgs&) { CommonControls::SetSelectedNodeExpanded(true, TVW_AddLosses); });
    BTN_New.on(Event::Click, [this](EventArgs&) { BTN_New_Click(); });
    BTN_Edit.on(Event::Click, [this](EventArgs&) { BTN_Edit_Click(); });
    BTN_Accept.on(Event::Click, [this](EventArgs&) { BTN_Accept_Click(); });
    BTN_CancelEdit.on(Event::Click, [this](EventArgs&) { BTN_CancelEdit_Click(); });
    BTN_Delete.on(Event::Click, [this](EventArgs&) { BTN_Delete_Click(); });
    CMB_Category.on(Event::Click, [this](EventArgs&) { CMB_Category_Click(); });
    CMB_Type.on(Event::Click, [this](EventArgs&) { CMB_Type_Click(); });
    CMB_Geometry.on(Event::Click, [this](EventArgs&) { CMB_Geometry_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
}

void AddLossEditForm::Form_Load() {
    RefillLossTree();
    ClearItemInfo();
    LBL_ReadOnly.setVisible(false);
    BTN_New.setEnabled(true);
    BTN_Close.setEnabled(true);
}

// Builds the tree anew from the manager's categories, skipping numbers without a category and
// leaving it empty without a manager. Node numbers from before the call no longer hold; use
// FindTreeNodeByItem to get back to an item.
void AddLossEditForm::RefillLossTree() {
    TVW_AddLosses.Clear();
    if (!PipesState().AddLossMgr) return;
    for (int32_t category = 1; category <= kFlange; ++category)
        if (CAddLossCategory* c = PipesState().AddLossMgr->AddLossCategory(category)) AddLossCategoryViews::FillLossTree(*c, TVW_AddLosses);
}

// Empties and disables the whole frame, its buttons included. It does not touch currentItem_ or
// the read-only label, which callers set themselves.
void AddLossEditForm::ClearItemInfo() {
    for (ComboBox* combo : {&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel}) combo->Clear();
    TXT_GeometryValue.setText("");
    TXT_LossValue.setText("");
    TXT_Reference.setText("");
    LBL_DBDesc.setCaption("");
    LBL_FileName.setCaption("");
    CommonControls::SetFrameControlsEnabled(*this, FRM_ItemInfo, false, false, false);
}

// Compares the tag with the position written as decimal text. Nodes count from 1, so 0 means not
// found.
int AddLossEditForm::FindTreeNodeByItem(int32_t position) const {
    const std::string tag = std::to_string(position);
    for (int n = 1; n <= TVW_AddLosses.nodeCount(); ++n)
        if (TVW_AddLosses.node(n).tag == tag) return n;
    return 0;
}

int32_t AddLossEditForm::chosenCategory() const { return chosenData(CMB_Category); }

void AddLossEditForm::showLossModelControls(bool visible) {
    for (Control* c : std::initializer_list<Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue, &TXT_LossValue})
        c->setVisible(visible);
}

// Fills the frame for an item. With viewOnly each combo gets just the stored value and everything
// is locked; otherwise the combos get their choices with the item's values picked. A negative
// position, or one without an item, gives a blank new item even if viewOnly is set. The buttons
// are left to the caller.
void AddLossEditForm::ShowLossItem(int32_t position, bool viewOnly) {
    // Filling the combos changes their selection, and the click handlers would then refill lists
    // or blank the geometry value. The flag keeps them still, so each way out of this method must
    // reset it.
    loading_ = true;
    const CAddLoss* item = position > 0 && PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(position) : nullptr;
    for (ComboBox* combo : {&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel}) combo->Clear();
    if (viewOnly && item) {
        showDatabase(item->DBSourceNum, LBL_DBDesc, LBL_FileName);
        addEntry(CMB_Source, CAddLossMgr::GetSourceTextFromNumber(item->Source), item->Source);
        addEntry(CMB_Category, CAddLossMgr::GetAddLossCatText(item->Category, 0), item->Category);
        addEntry(CMB_Type, item->AddLossType, 0);
        // The sub type is optional; without one its combo stays empty.
        if (CommonStrings::IsStringDefined(item->AddLossSubType)) addEntry(CMB_SubType, item->AddLossSubType, 0);
        addEntry(CMB_Geometry, CAddLossMgr::GetGeometryTextFromNumber(item->AddLossGeometry), item->AddLossGeometry);
        for (ComboBox* combo : {&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel})
            combo->setEnabled(false);
        // Geometry 0 has no value, so the box is left blank instead of showing a number.
        TXT_GeometryValue.setText(item->AddLossGeometry == 0 ? std::string() : plainNumber(item->AddLossGeometryValue));
        TXT_GeometryValue.setEnabled(false);
        if (item->Category == kFlange) {
            addEntry(CMB_LossModel, CAddLossMgr::GetLossModelTextFromNumber(kConstantK), kConstantK);
            TXT_LossValue.setText("0");
            showLossModelControls(false);
        } else {
            showLossModelControls(true);
            addEntry(CMB_LossModel, CAddLossMgr::GetLossModelTextFromNumber(item->LossModelType), item->LossModelType);
            // Only these two models are described by one number; for others the value box stays
            // blank.
            const bool constant = item->LossModelType == kConstantK || item->LossModelType == kCraneK;
            TXT_LossValue.setText(constant ? plainNumber(item->LossValue) : std::string());
        }
        CMB_LossModel.setEnabled(false);
        TXT_LossValue.setEnabled(false);
        TXT_Reference.setText(item->Reference);
        TXT_Reference.setEnabled(false);
        loading_ = false;
        return;
    }
    // Position 0 and a position whose item is gone also count as new, so item is read below only
    // when isNew is false.
    const bool isNew = position < 0 || !item;
    showDatabase(isNew ? kLocalUserDatabase : item->DBSourceNum, LBL_DBDesc, LBL_FileName);
    addEntry(CMB_Source, CAddLossMgr::GetSourceTextFromNumber(isNew ? 0 : item->Source), isNew ? 0 : item->Source);
    CMB_Source.setEnabled(false);
    if (isNew) {
        // A new item may go in any category, whereas an existing one is offered only its own and
        // so cannot be moved.
        for (int32_t category = 1; category <= kFlange; ++category)
            addEntry(CMB_Category, CAddLossMgr::GetAddLossCatText(category, 0), category);
    } else {
        addEntry(CMB_Category, CAddLossMgr::GetAddLossCatText(item->Category, 0), item->Category);
    }
    // addEntry left the last category selected; a new item starts on the first.
    CMB_Category.setListIndex(0);
    CMB_Category.setEnabled(isNew);
    // From here the order matters: the category decides the types and geometries, and the chosen
    // type decides the sub types. Each list is filled, and the item's value picked in it, before
    // the next one is built from it.
    const CAddLossCategory* category = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossCategory(chosenCategory()) : nullptr;
    if (category) AddLossCategoryViews::FillLossTypeCombo(*category, CMB_Type, false);
    if (!isNew) CommonControls::SelectComboItemByText(CMB_Type, item->AddLossType, false, false, false);
    CMB_Type.setEnabled(true);
    if (category) AddLossCategoryViews::FillLossSubTypeCombo(*category, CMB_SubType, chosenData(CMB_Type), true);
    if (!isNew && CommonStrings::IsStringDefined(item->AddLossSubType))
        CommonControls::SelectComboItemByText(CMB_SubType, item->AddLossSubType, false, false, false);
    CMB_SubType.setEnabled(true);
    if (category) AddLossCategoryViews::FillGeometryComboForCategory(*category, CMB_Geometry, false);
    CMB_Geometry.setEnabled(true);
    if (!isNew) {
        // The geometry is matched by its number, held as item data, and not by its text. If it is
        // not listed, the selection left by the fill stays.
        const int at = CommonControls::FindComboItemByData(CMB_Geometry, item->AddLossGeometry);
        if (at >= 0) CMB_Geometry.setListIndex(at);
    }
    // Read only after the geometry has been picked, since it decides whether the value box can be
    // used.
    const bool noGeometry = chosenData(CMB_Geometry) == 0;
    TXT_GeometryValue.setText(noGeometry || isNew ? std::string() : plainNumber(item->AddLossGeometryValue));
    TXT_GeometryValue.setEnabled(!noGeometry);
    addEntry(CMB_LossModel, CAddLossMgr::GetLossModelTextFromNumber(kConstantK), kConstantK);
    addEntry(CMB_LossModel, CAddLossMgr::GetLossModelTextFromNumber(kCraneK), kCraneK);
    // The index follows the two entries just added: 0 is constant K, 1 is Crane K.
    CMB_LossModel.setListIndex(!isNew && item->LossModelType == kCraneK ? 1 : 0);
    CMB_LossModel.setEnabled(true);
    const bool flange = chosenCategory() == kFlange;
    showLossModelControls(!flange);
    TXT_LossValue.setText(isNew ? (flange ? "0" : "") : plainNumber(item->LossValue));
    TXT_LossValue.setEnabled(true);
    TXT_Reference.setText(isNew ? std::string() : item->Reference);
    TXT_Reference.setEnabled(true);
    loading_ = false;
}

// Enabling Accept also marks the form as editing: tree clicks are then ignored and category
// changes take effect. With Close disabled, the edit is meant to end through Accept or Cancel
// Edit.
void AddLossEditForm::setEditingButtons() {
    BTN_New.setEnabled(false);
    BTN_Close.setEnabled(false);
    BTN_Edit.setEnabled(false);
    BTN_Delete.setEnabled(false);
    BTN_Accept.setEnabled(true);
    BTN_CancelEdit.setEnabled(true);
}

// Ends the editing state. Pass false for a read-only item or when no item is shown, as Edit and
// Delete need one they may change.
void AddLossEditForm::setViewingButtons(bool editable) {
    BTN_New.setEnabled(true);
    BTN_Close.setEnabled(true);
    BTN_Accept.setEnabled(false);
    BTN_CancelEdit.setEnabled(false);
    BTN_Edit.setEnabled(editable);
    BTN_Delete.setEnabled(editable);
}

// Shows the item behind a tree node. A tag that is not a number reads as 0, so such a node, like
// node 0, clears the frame and leaves no current item.
void AddLossEditForm::showItemOfNode(int node) {
    const int32_t position = node > 0 ? std::atoi(TVW_AddLosses.node(node).tag.c_str()) : 0;
    const CAddLoss* item = position > 0 && PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(position) : nullptr;
    if (!item) {
        ClearItemInfo();
        LBL_ReadOnly.setVisible(false);
        currentItem_ = 0;
        return;
    }
    currentItem_ = position;
    // This enables the whole frame, including Accept. ShowLossItem then locks the fields and
    // setViewingButtons corrects the buttons, so the three calls must keep this order.
    CommonControls::SetFrameControlsEnabled(*this, FRM_ItemInfo, true, false, false);
    ShowLossItem(position, true);
    setViewingButtons(!item->ReadOnly);
    LBL_ReadOnly.setVisible(item->ReadOnly);
}

void AddLossEditForm::TVW_AddLosses_NodeClick() {
    // During an edit the frame and currentItem_ must stay on the item being edited, whatever node
    // is clicked.
    if (BTN_Accept.enabled()) return;
    showItemOfNode(TVW_AddLosses.selectedItem());
}

void AddLossEditForm::BTN_New_Click() {
    // Tells BTN_Accept_Click to create an item and BTN_CancelEdit_Click to clear the frame instead
    // of showing an item again.
    currentItem_ = -1;
    CommonControls::SetFrameControlsEnabled(*this, FRM_ItemInfo, true, false, false);
    ShowLossItem(-1, false);
    LBL_ReadOnly.setVisible(false);
    TVW_AddLosses.setSelectedItem(0);
    setEditingButtons();
}

void AddLossEditForm::BTN_Edit_Click() {
    // Both 0 for no item and -1 for an item being created are turned away.
    if (currentItem_ <= 0) return;
    ShowLossItem(currentItem_, false);
    setEditingButtons();
}

// Refills the lists that depend on the category and resets the loss value, since what was typed
// belonged to the former category. It acts only on a user's change during an edit.
void AddLossEditForm::CMB_Category_Click() {
    if (loading_ || !BTN_Accept.enabled()) return;
    const CAddLossCategory* category = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossCategory(chosenCategory()) : nullptr;
    if (category) {
        AddLossCategoryViews::FillLossTypeCombo(*category, CMB_Type, false);
        AddLossCategoryViews::FillGeometryComboForCategory(*category, CMB_Geometry, false);
    }
    const bool flange = chosenCategory() == kFlange;
    showLossModelControls(!flange);
    if (flange) {
        // Entry 0 is constant K, the model stored for flanges; its controls are hidden, so the
        // user cannot change it.
        CMB_LossModel.setListIndex(0);
        TXT_LossValue.setText("0");
    } else {
        TXT_LossValue.setText("");
    }
}

// The sub types offered depend on the type, which is identified by the item data of its entry.
void AddLossEditForm::CMB_Type_Click() {
    if (loading_) return;
    const CAddLossCategory* category = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossCategory(chosenCategory()) : nullptr;
    if (category) AddLossCategoryViews::FillLossSubTypeCombo(*category, CMB_SubType, chosenData(CMB_Type), true);
}

// A value typed for the former geometry has no meaning for the new one, so it is dropped; geometry
// 0 takes no value at all.
void AddLossEditForm::CMB_Geometry_Click() {
    if (loading_) return;
    TXT_GeometryValue.setText("");
    TXT_GeometryValue.setEnabled(chosenData(CMB_Geometry) != 0);
}

// Reads the loss box for the two models that use it. For other models it returns true and leaves
// value as the caller set it. A negative number brings a message, puts the focus back in the box
// and returns false; zero is accepted.
bool AddLossEditForm::readLossValue(int32_t model, float& value) {
    if (model != kConstantK && model != kCraneK) return true;
    const double read = CommonNumbers::ParseDouble(TXT_LossValue.text());
    if (read < 0) {
        platform::Beep();
        platform::MsgBox("The loss cannot be less than zero. Please enter a new loss value.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        TXT_LossValue.SetFocus();
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

// Saves the frame, either into the existing item or as a new one, then goes back to viewing with
// the saved item selected. Each early return leaves the form in editing mode with the typed text
// in place.
void AddLossEditForm::BTN_Accept_Click() {
    if (!PipesState().AddLossMgr) return;
    const int32_t geometry = chosenData(CMB_Geometry);
    // The value box is ignored for geometry 0, and 0 is stored.
    const float geometryValue =
        geometry == 0 ? 0.0f : static_cast<float>(CommonNumbers::ParseDouble(TXT_GeometryValue.text()));
    int32_t saved = 0;
    if (currentItem_ > 0) {
        CAddLoss* item = PipesState().AddLossMgr->AddLossItem(currentItem_);
        if (!item) return;
        const int32_t model = chosenData(CMB_LossModel);
        // Starting from the stored value preserves it for models that readLossValue does not read.
        // The check runs before the first assignment, so a rejected entry leaves the item as it
        // was.
        float lossValue = item->LossValue;
        if (!readLossValue(model, lossValue)) return;
        item->AddLossType = TextBasics::trimmed(CMB_Type.text());
        item->AddLossSubType = TextBasics::trimmed(CMB_SubType.text());
        item->AddLossGeometry = geometry;
        item->AddLossGeometryValue = geometryValue;
        item->LossModelType = model;
        item->LossValue = lossValue;
        item->Reference = TextBasics::trimmed(TXT_Reference.text());
        // One rewrite replaces the entry: a failed write leaves the old line in the file.
        int16_t error = 0;
        CUSTOM::ChangeFittingLossInDatabase(item->DBSourceNum, currentItem_, error);
        saved = currentItem_;
    } else {
        const int32_t categoryNumber = chosenCategory();
        const int32_t id = PipesState().AddLossMgr->GetNewID(categoryNumber);
        // Without a usable ID nothing is created and the form stays in editing mode.
        if (id < 1) return;
        CAddLoss item;
        item.ID = id;
        item.Source = 0;
        item.Category = categoryNumber;
        item.AddLossType = TextBasics::trimmed(CMB_Type.text());
        item.AddLossSubType = TextBasics::trimmed(CMB_SubType.text());
        item.AddLossGeometry = geometry;
        item.AddLossGeometryValue = geometryValue;
        // The loss controls are hidden for flanges, so fixed values are stored instead of reading
        // them.
        if (categoryNumber == kFlange) {
            item.LossModelType = kConstantK;
            item.LossValue = 0;
        } else {
            item.LossModelType = chosenData(CMB_LossModel);
            // The item is still a local object here, so turning the value down leaves nothing
            // behind in the manager.
            if (!readLossValue(item.LossModelType, item.LossValue)) return;
        }
        item.Reference = TextBasics::trimmed(TXT_Reference.text());
        item.DBSourceNum = kLocalUserDatabase;
        // The new item is written out as a database line and parsed back into the manager. The
        // result is its position there, which the database call below needs, so this must come
        // first; zero or less means it was not added.
        saved = PipesState().AddLossMgr->ParseDatabaseLineAndAdd(item.BuildData(), 1);
        if (saved <= 0) return;
        int16_t error = 0;
        CUSTOM::AddFittingLossToDatabase(kLocalUserDatabase, saved, error);
    }
    setViewingButtons(false);
    // Stays 0 if the saved item has no node in the new tree; otherwise showItemOfNode sets it
    // again.
    currentItem_ = 0;
    const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(saved);
    if (item)
        if (CAddLossCategory* category = PipesState().AddLossMgr->AddLossCategory(item->Category)) category->SetTypeInfo();
    RefillLossTree();
    // Refilling renumbered the nodes, so the item is looked up by its position, which serves as
    // the tag.
    if (const int node = FindTreeNodeByItem(saved); node > 0) {
        CommonControls::SelectTreeNodeByKey(TVW_AddLosses, TVW_AddLosses.node(node).key);
        showItemOfNode(node);
    }
}

// Nothing needs undoing, because the manager and the database are changed only on Accept. A new
// item is simply cleared away, while an edited one is shown again with its stored values.
void AddLossEditForm::BTN_CancelEdit_Click() {
    if (currentItem_ < 0) {
        ClearItemInfo();
        LBL_ReadOnly.setVisible(false);
        currentItem_ = 0;
        setViewingButtons(false);
        return;
    }
    ShowLossItem(currentItem_, true);
    // Edit and Delete can be enabled without a check, since the edit could only start from an item
    // that had them enabled.
    setViewingButtons(true);
}

// Deletes after a confirmation whose default button is No, so pressing Enter by habit keeps the
// item.
void AddLossEditForm::BTN_Delete_Click() {
    if (currentItem_ <= 0 || !PipesState().AddLossMgr) return;
    const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(currentItem_);
    if (!item) return;
    const int answer = platform::MsgBox("Are you sure you want to delete this fitting/loss?\n\n" + item->GetDisplayName(1, true),
                                        platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                        "Delete Fitting/Loss");
    if (answer != platform::vbYes) return;
    // The category number is copied while the item still exists; the pointer must not be used once
    // the manager has deleted the item.
    const int32_t categoryNumber = item->Category;
    // The database entry goes first, because its source number and ID are read from the item that
    // the next call removes.
    CUSTOM::DeleteFittingLossFromDatabase(item->DBSourceNum, item->ID);
    PipesState().AddLossMgr->DeleteAddLossItem(currentItem_);
    setViewingButtons(false);
    currentItem_ = 0;
    // The category renews its type information without the deleted item before the tree is rebuilt
    // from it.
    if (CAddLossCategory* category = PipesState().AddLossMgr->AddLossCategory(categoryNumber)) category->SetTypeInfo();
    ClearItemInfo();
    // Tags hold positions in the manager, so the tree has to be rebuilt once an item has been
    // removed there.
    RefillLossTree();
}
