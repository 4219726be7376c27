// The friction and insulation data sets of the selected material, size or type in the material database editor.
#include "ui/databases/MaterialEditForm.h"

#include <algorithm>

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "platform/ui/Layout.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "ui/databases/MatNameForm.h"
#include "ui/databases/MaterialEditSupport.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

// Fills the friction and insulation lists of the material editor from the item selected in the
// tree, and carries out the new, edit, delete and set-as-default commands on them. Rows carry a
// key with the set's 1-based number; the click handlers turn it back into an index and enable
// buttons by where the set was defined and which database it came from. Most commands take a
// friction flag, so one body serves both kinds. A successful change goes into PipesState(), then
// TVW_Materials_NodeClick() rebuilds the lists and DatabaseChanged is set.
void materialEditFormDatasetsInform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }

// Without defined units the text is the bare number, with no trailing space; with them, 0.0018 and
// "inches" give "0.0018 inches".
std::string valueText(float value, const std::string& units) {
    return CommonNumbers::textOfSingle(value) + (CommonStrings::IsStringDefined(units) ? " " + units : "");
}

// Icons come in groups of three, one group per origin level, and the colour picks the place within
// the group: 1 for database 1, 3 for the local user database, 2 for others. A set of origin 0 from
// the local user database gets 3 * 0 + 3 = "3"; one of origin 1 from database 1 gets "4".
std::string iconFor(int16_t origin, int16_t database) {
    const int colour = database == 1 ? 1 : database == CUSTOM::kLocalUserDatabase ? 3 : 2;
    return std::to_string(3 * origin + colour);
}

bool editableDatabase(int16_t database) { return DatabaseSourceType(database) == DBSourceType::LocalUser; }

// The number is read from the key and not from the row position, because sorting by a column moves
// rows while their keys stay with them. Key "a2" gives 2 wherever the row stands. The result is 0
// when nothing is selected or the key has no digits after its letter, and callers treat 0 as no
// set.
int16_t selectedNumber(const ListView& view) {
    const int item = view.selectedItem();
    if (item < 1) return 0;
    const std::string& key = view.item(item).key;
    return key.size() < 2 ? 0 : static_cast<int16_t>(CommonNumbers::ParseSingle(key.substr(1)));
}

}  // namespace

int16_t MaterialEditForm::SelectedFrictionDataSetIndex() const { return selectedNumber(LVW_FrictionDataSets); }
int16_t MaterialEditForm::SelectedInsulationDataSetIndex() const { return selectedNumber(LVW_InsulationDataSets); }

// Tries the bare name first, then appends 1, 2 and so on until the item reports no duplicate. With
// "New Friction Data Set" and "New Friction Data Set 1" taken, the third try returns "New Friction
// Data Set 2".
std::string MaterialEditForm::NewFrictionDataSetName(const MSTDataSets& item) const {
    std::string candidate = "New Friction Data Set";
    for (int n = 1; item.IsDuplicateFrictionName(candidate); ++n) candidate = "New Friction Data Set " + std::to_string(n);
    return candidate;
}

// Rebuilds both lists from nothing, columns included, so it can run again after every change
// without doubling headings. Row selections do not carry over.
void MaterialEditForm::fillDataSetLists() {
    LVW_FrictionDataSets.Clear();
    LVW_FrictionDataSets.clearColumns();
    LVW_InsulationDataSets.Clear();
    LVW_InsulationDataSets.clearColumns();
    // 600 twips held "Default" in the font the columns were first sized for; in the screen's font the heading needs
    // its own width and the header's padding.
    const int defaultWidth = std::max(600, platform::ui::captionWidth(LVW_FrictionDataSets, "Default") + 240);
    LVW_FrictionDataSets.addColumn("Description", 2500);
    LVW_FrictionDataSets.addColumn("Model", 1700);
    LVW_FrictionDataSets.addColumn("Value", 1250);
    LVW_FrictionDataSets.addColumn("Default", defaultWidth);
    LVW_InsulationDataSets.addColumn("Description", 2500);
    LVW_InsulationDataSets.addColumn("Type", 1700);
    LVW_InsulationDataSets.addColumn("Thickness", 1250);
    LVW_InsulationDataSets.addColumn("Default", defaultWidth);
    const MSTDataSets* item = selectedItem();
    // With no item selected the lists keep their headings and stay empty.
    if (!item) return;
    // Sets are numbered from 1, and that number goes into the key that selectedNumber() later
    // decodes.
    for (int16_t i = 1; i <= item->NumFrictionDataSets(); ++i) {
        const int n = LVW_FrictionDataSets.Add(
            "a" + std::to_string(i), item->FrictionDescription(i),
            iconFor(item->FrictionDataStructureOrigin(i), item->FrictionSourceDBIndex(i)));
        LVW_FrictionDataSets.setSubItem(n, 1, PIPEMod::GetFrictionModelName(item->FrictionModel(i)));
        LVW_FrictionDataSets.setSubItem(n, 2, valueText(item->FrictionValue(i), item->FrictionValueUnits(i)));
        // The default is held as a description, not as an index, so the mark is found by comparing
        // names.
        LVW_FrictionDataSets.setSubItem(n, 3, item->FrictionDescription(i) == item->FrictionDataSetDefault() ? "Yes" : "");
    }
    for (int16_t i = 1; i <= item->NumInsulationDataSets(); ++i) {
        const int n = LVW_InsulationDataSets.Add(
            "i" + std::to_string(i), item->InsulationDescription(i),
            iconFor(item->InsulationDataStructureOrigin(i), item->InsulationSourceDBIndex(i)));
        LVW_InsulationDataSets.setSubItem(n, 1, item->InsulationDatabase(i));
        LVW_InsulationDataSets.setSubItem(n, 2,
                                          valueText(item->InsulationThickness(i), item->InsulationThicknessUnits(i)));
        LVW_InsulationDataSets.setSubItem(
            n, 3, item->InsulationDescription(i) == item->InsulationDataSetDefault() ? "Yes" : "");
    }
}

// Call this after the button has been enabled: at type level there is nothing below to pass a
// default to, so it switches the button off again. The caption and height are left alone in that
// case. The longer size caption gets the taller button.
void MaterialEditForm::setAllButtonForLevel(CommandButton& button) {
    const int16_t level = selectedLevel();
    if (level == MSTLevel::Type) {
        button.setEnabled(false);
    } else if (level == MSTLevel::Size) {
        button.setCaption("Set as Default for This Size and All Types");
        button.setHeight(545);
    } else {
        button.setCaption("Set as Default for All");
        button.setHeight(345);
    }
}

void MaterialEditForm::LVW_FrictionDataSets_ItemClick() {
    const MSTDataSets* item = selectedItem();
    const int16_t i = SelectedFrictionDataSetIndex();
    // A friction set counts as the item's own only if it was defined at the selected level. An
    // inherited one can be neither edited nor made the default here. The tests for item and index
    // come first because the origin lookup needs both.
    const bool own = item && i > 0 && item->FrictionDataStructureOrigin(i) == selectedLevel();
    // Being defined here is not enough for editing or deleting; the set must also come from a
    // local user database. Own sets from a read-only database can still become the default.
    const bool editable = own && editableDatabase(item->FrictionSourceDBIndex(i));
    BTN_EditFrictionDataSet.setEnabled(editable);
    BTN_DeleteFrictionDataSet.setEnabled(editable);
    BTN_SetAsDefaultFrictionDataSet.setEnabled(own);
    BTN_SetAsDefaultFrictionAll.setEnabled(own);
    // Must follow the setEnabled call above, which would otherwise switch the button back on at
    // type level.
    if (own) setAllButtonForLevel(BTN_SetAsDefaultFrictionAll);
}

void MaterialEditForm::LVW_InsulationDataSets_ItemClick() {
    const MSTDataSets* item = selectedItem();
    const int16_t i = SelectedInsulationDataSetIndex();
    const bool selected = item && i > 0;
    // Origin and source decide only about editing and deleting here, while the default buttons
    // below need no more than a selected row.
    const bool editable = selected && item->InsulationDataStructureOrigin(i) == selectedLevel() &&
                          editableDatabase(item->InsulationSourceDBIndex(i));
    BTN_EditInsulationDataSet.setEnabled(editable);
    BTN_DeleteInsulationDataSet.setEnabled(editable);
    // An inherited insulation set may still become this item's default.
    BTN_SetAsDefaultInsulationDataSet.setEnabled(selected);
    BTN_SetAsDefaultInsulationAll.setEnabled(selected);
    if (selected) setAllButtonForLevel(BTN_SetAsDefaultInsulationAll);
}

// Gives the selected row's description to the selected item as its default and, with all set, to
// the levels below it as well.
void MaterialEditForm::setAsDefault(bool friction, bool all) {
    const int16_t level = selectedLevel();
    if (level < 0) return;
    ListView& view = friction ? LVW_FrictionDataSets : LVW_InsulationDataSets;
    const int selected = view.selectedItem();
    if (selected < 1) return;
    // Taken from the row as a copy, since the lists are rebuilt before this method ends.
    const std::string description = view.item(selected).text;
    // Materials, sizes and types are all handed over as MSTDataSets, so one lambda serves the
    // three levels.
    auto give = [&](MSTDataSets& item) {
        if (friction) item.FrictionDataSetDefault(description);
        else item.InsulationDataSetDefault(description);
    };
    CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    give(*selectedItem());
    // From a material this walks every size and every type; from a size, the other sizes are
    // skipped. A material with 2 sizes of 3 types each gets 1 + 2 + 6 = 9 assignments. At size
    // level the selected size is set twice, with the same value.
    if (all && level != MSTLevel::Type) {
        for (int16_t j = 1; j <= m.NumSizes(); ++j) {
            if (level == MSTLevel::Size && j != SelectedSizeIndex()) continue;
            CPipeSize& s = m.PipeSize(j);
            give(s);
            for (int16_t t = 1; t <= s.NumTypes(); ++t) give(s.PipeType(t));
        }
    }
    TVW_Materials_NodeClick();
    DatabaseChanged = true;
}

namespace {

// The names of the selected level into the dialog; a type also gives its diameter.
void fillNames(MatNameForm& dialog, const CPipeMaterial& m, int16_t level, int16_t j, int16_t i) {
    dialog.TXT_Material.setText(m.Name());
    dialog.Geometry = m.Geometry;
    // Relies on the level numbers rising from material to size to type, so that a type fills in
    // its size name too. The indexes j and i are read only inside these branches, so their values
    // do not matter at material level.
    if (level >= MSTLevel::Size) dialog.TXT_Size.setText(m.PipeSize(j).Name());
    if (level == MSTLevel::Type) {
        const CPipeType& t = m.PipeSize(j).PipeType(i);
        dialog.TXT_Type.setText(t.Name);
        dialog.TXT_InnerDiameter.setText(CommonNumbers::textOfSingle(t.ID));
        SelectOrAddUnit(dialog.CMB_InnerDiameterUnits, t.IDUnits);
    }
}

}  // namespace

// The new set is not added to the item directly. The dialog's entries become a database record,
// and parsing that record puts the set into the material data.
void MaterialEditForm::newDataSet(bool friction) {
    const int16_t level = selectedLevel();
    MSTDataSets* item = selectedItem();
    if (!item) return;
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    MatNameForm dialog(units_);
    dialog.Load();
    fillNames(dialog, m, level, SelectedSizeIndex(), SelectedTypeIndex());
    if (friction) dialog.TXT_FrictionDescription.setText(NewFrictionDataSetName(*item));
    else dialog.TXT_InsulationDescription.setText(NewInsulationDataSetName());
    dialog.ShowMSTEdit(friction ? MatNameForm::FrictionSet : MatNameForm::InsulationSet);
    if (!dialog.Cancelled) {
        // Built while the dialog is still loaded, because the record comes from its entries. The
        // -1 goes into the position of the kind being added and 0 into the other.
        const std::string record = dialog.BuildMSTDataString(level, 0, friction ? -1 : 0, friction ? 0 : -1);
        // Parsed as a record of the local user database, which is what makes the new set editable
        // and gives it the local colour.
        CUSTOM::ParsePipeMaterialRecord(record, CUSTOM::kLocalUserDatabase);
        TVW_Materials_NodeClick();
        DatabaseChanged = true;
    }
    dialog.Unload();
}

// Checks selection and database itself instead of relying on the button state, then fills the
// dialog with the present values and writes the result back to the level that was selected.
void MaterialEditForm::editDataSet(bool friction) {
    const int16_t level = selectedLevel();
    MSTDataSets* item = selectedItem();
    const int16_t i = friction ? SelectedFrictionDataSetIndex() : SelectedInsulationDataSetIndex();
    if (!item || i < 1) {
        platform::Beep();
        return materialEditFormDatasetsInform(friction ? "First select a friction data set to change."
                               : "First select a Insulation data set to change.");
    }
    const int16_t database = friction ? item->FrictionSourceDBIndex(i) : item->InsulationSourceDBIndex(i);
    if (!editableDatabase(database)) {
        platform::Beep();
        return materialEditFormDatasetsInform(friction ? "This friction data set cannot be changed because it is from a read-only file."
                               : "This Insulation data set cannot be changed because it is from a read-only file.");
    }
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    MatNameForm dialog(units_);
    dialog.Load();
    fillNames(dialog, m, level, SelectedSizeIndex(), SelectedTypeIndex());
    // Kept apart from the dialog text because the user may rename the set, and the Modify calls
    // find it by its old name.
    const std::string oldName = friction ? item->FrictionDescription(i) : item->InsulationDescription(i);
    if (friction) {
        // The model is matched by the number stored with each entry, not by the entry's position
        // in the list.
        for (int e = 0; e < dialog.CMB_RoughnessType.listCount(); ++e)
            if (dialog.CMB_RoughnessType.itemData(e) == item->FrictionModel(i)) dialog.CMB_RoughnessType.setListIndex(e);
        dialog.TXT_Roughness.setText(CommonNumbers::textOfSingle(item->FrictionValue(i)));
        // Selects the whole number, so that typing replaces it; "0.001" gives a selection of 5
        // characters.
        dialog.TXT_Roughness.setSelStart(0);
        dialog.TXT_Roughness.setSelLength(static_cast<int>(dialog.TXT_Roughness.text().size()));
        dialog.TXT_FrictionDescription.setText(oldName);
        SelectOrAddUnit(dialog.CMB_RoughnessUnits, item->FrictionValueUnits(i));
    } else {
        CommonControls::SelectComboItemByText(dialog.CMB_InsulationDatabase, item->InsulationDatabase(i), false, false,
                                              false);
        dialog.TXT_InsulationThickness.setText(CommonNumbers::textOfSingle(item->InsulationThickness(i)));
        dialog.TXT_InsulationThickness.setSelStart(0);
        dialog.TXT_InsulationThickness.setSelLength(static_cast<int>(dialog.TXT_InsulationThickness.text().size()));
        dialog.TXT_InsulationDescription.setText(oldName);
        SelectOrAddUnit(dialog.CMB_InsulationThicknessUnits, item->InsulationThicknessUnits(i));
    }
    dialog.ShowMSTEdit(friction ? MatNameForm::FrictionSet : MatNameForm::InsulationSet);
    if (dialog.Cancelled) {
        dialog.Unload();
        return;
    }
    screen().setMousePointer(vbHourglass);
    // All entries are copied out of the dialog before it is unloaded further down.
    const float value =
        CommonNumbers::ParseSingle(friction ? dialog.TXT_Roughness.text() : dialog.TXT_InsulationThickness.text());
    const std::string units = friction ? dialog.CMB_RoughnessUnits.text() : dialog.CMB_InsulationThicknessUnits.text();
    const int modelIndex = dialog.CMB_RoughnessType.listIndex();
    // With no model chosen listIndex() is negative, and 0 is used rather than asking for the data
    // of a missing entry. For an insulation set the model goes unused.
    const int16_t model = static_cast<int16_t>(modelIndex < 0 ? 0 : dialog.CMB_RoughnessType.itemData(modelIndex));
    const std::string insulation = dialog.CMB_InsulationDatabase.text();
    // Line breaks become spaces before trimming, so a break at either end disappears as well and
    // the name stays on one line.
    const std::string newName = TextBasics::trimmed(CommonStrings::ReplaceLineBreaksWithSpaces(
        friction ? dialog.TXT_FrictionDescription.text() : dialog.TXT_InsulationDescription.text()));
    dialog.Unload();
    CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    // Takes the owner as auto so that the Modify call is made on the material, size or type
    // itself, not through MSTDataSets.
    auto apply = [&](auto& owner) {
        if (friction) owner.ModifyFrictionDataSet(oldName, newName, value, units, model);
        else owner.ModifyInsulationDataSet(oldName, newName, value, units, insulation);
    };
    if (level == MSTLevel::Material) apply(material);
    else if (level == MSTLevel::Size) apply(material.PipeSize(SelectedSizeIndex()));
    else apply(material.PipeSize(SelectedSizeIndex()).PipeType(SelectedTypeIndex()));
    TVW_Materials_NodeClick();
    DatabaseChanged = true;
    screen().setMousePointer(vbDefault);
}

void MaterialEditForm::deleteDataSet(bool friction) {
    const int16_t level = selectedLevel();
    ListView& view = friction ? LVW_FrictionDataSets : LVW_InsulationDataSets;
    const int selected = view.selectedItem();
    // An empty text stands for no selection, so a row with an empty description also ends in the
    // message below.
    const std::string description = selected > 0 ? view.item(selected).text : std::string();
    if (level < 0 || description.empty())
        return materialEditFormDatasetsInform(friction ? "No friction data set is selected. Nothing to delete."
                               : "No Insulation data set is selected. Nothing to delete.");
    // Model or type and value are taken from the list's columns, so the question shows the same
    // texts as the row, units included.
    const std::string question =
        friction ? "Delete the following friction data set item?\n\nData Set= " + description +
                       "\nModel=     " + view.subItem(selected, 1) + "\nValue=     " + view.subItem(selected, 2)
                 : "Delete the following Insulation data set item?\n\nData Set= " + description +
                       "\nType=     " + view.subItem(selected, 1) + "\nValue=     " + view.subItem(selected, 2);
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK)
        return;
    CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    // Set by the one remove() call below; the level decides whether material, size or type makes
    // it.
    bool removed = false;
    auto remove = [&](auto& owner) {
        removed = friction ? owner.RemoveFrictionDataSet(description, -1) : owner.RemoveInsulationDataSet(description, -1);
    };
    if (level == MSTLevel::Material) remove(material);
    else if (level == MSTLevel::Size) remove(material.PipeSize(SelectedSizeIndex()));
    else remove(material.PipeSize(SelectedSizeIndex()).PipeType(SelectedTypeIndex()));
    // On failure the lists and DatabaseChanged stay as they were, as nothing was removed.
    if (!removed)
        return materialEditFormDatasetsInform(std::string(friction ? "An unknown error occurred deleting the Friction Data Set: "
                                           : "An unknown error occurred deleting the Insulation Data Set: ") +
                      description);
    TVW_Materials_NodeClick();
    DatabaseChanged = true;
}
