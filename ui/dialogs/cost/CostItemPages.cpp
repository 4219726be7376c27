// The cost item pages of the cost database dialog: Pipe Materials (the associated engineering database's
// materials, sizes and types) and Junctions (its custom components), each with the cost grid of the selected object.
// The grid is a working copy; its columns become cost items of the dialog's cost manager when the user leaves the
// object, shows the summary, renames a table or saves.
#include "ui/dialogs/cost/CostDatabaseForm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/DatabaseSections.h"
#include "foundation/CommonStrings.h"
#include "foundation/controls/CommonControls.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "workspace/WorkspaceActions.h"
#include "platform/LineReading.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/JunctionDialog.h"
#include "model/junctions/JctType.h"
#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/CAddLossCategory.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/views/AddLossCategoryViews.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/pipes/CostTypes.h"
#include "platform/Prompt.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;
using platform::MsgBox;

namespace {

// Marks a cell that does not apply to its cost. ShadeNACells blacks such a cell out, the
// BeforeEdit handlers refuse to edit it, and the combo handlers must replace the text before the
// user can use the cell. The same text serves as the reference of a tree node that stands for no
// priced object.
constexpr const char* kNA = "NA";
// Unlike "NA", this leaves a table cell open for editing: a table could be named here but none is.
// The store methods turn it into "None", and the load methods turn "None" back into it.
constexpr const char* kNoTable = "(None)";
constexpr int kCostColumnWidth = 2400;
// Arguments for ListTablesInCombo when it lists time scaling tables. The format 1 is the same
// number that the table usage has for a table of multipliers.
constexpr int32_t kTimeTableType = 2, kMultiplierTableFormat = 1;
// Indexed by grid row, so the order must match the kRow constants and the cells arrays that the
// load and new-cost methods write row by row. A new row needs an entry at the same position in
// each of them.
const char* const kRowLabels[] = {"",          "Description",    "Cost Type",          "Material",
                                  "Material Size", "Material Type", "Use Size Table",  "Cost",
                                  "Cost Per",  "Cost Per Units", "Cost Per Units #2", "Multiplier",
                                  "Size Scaling Table", "Time Scaling Table"};

// Falls back to the library's default unit when the user has set no preference for the family, so
// a cell that is filled from here does not depend on the preference being present.
std::string preferredUnitOf(int family) {
    const std::string& unit = Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(family)];
    return CommonStrings::IsStringDefined(unit) ? unit : Units::GetDefaultUnit(family, 1);
}

// A combo box without a parent serves as a scratch list, so the grid offers the units that
// FillUnitsList gives any unit combo. The separator goes before every entry but the first: units
// a, b and c become "a|b|c", the form setComboList is given throughout this code.
std::string unitsOf(const Units::UnitsModelModuleState& families, int family) {
    ComboBox units(nullptr, "units");
    Units::FillUnitsList(families, units, family);
    std::string list;
    for (int i = 0; i < units.listCount(); ++i) list += (i ? "|" : "") + units.list(i);
    return list;
}

// The unit family of a Cost Per kind; -1 when the kind has no units.
int CostPerUnitFamily(const std::string& costPer) {
    // For the kinds that combine time with something else, this is the family of the first unit,
    // the time; CostPerSecondUnitFamily gives the other. "Time per Mass" thus yields time here and
    // mass there. A name that matches none of the tests ends up as a length.
    if (costPer == "Item" || costPer == kNA) return -1;
    if (costPer == "Time" || costPer == "Time per Item" || costPer == "Time per Length" || costPer == "Time per Mass")
        return Units::TimeLongUnits;
    if (costPer == "Diameter") return Units::DiameterUnits;
    if (costPer == "Mass") return Units::MassUnits;
    if (costPer == "Power") return Units::PowerUnits;
    if (costPer == "Energy") return Units::EnergyUnits;
    return Units::LengthUnits;
}

// Meaningful for the time-based kinds alone: "Length" or "Mass" would also fall through to the
// length family. alignMaterialUnits therefore checks that the cost type is recurring before it
// uses the result.
int CostPerSecondUnitFamily(const std::string& costPer) {
    if (costPer == "Time per Item") return -1;
    if (costPer == "Time per Mass") return Units::MassUnits;
    return Units::LengthUnits;
}

bool isRecurring(const std::string& costTypeCell) { return Optimization::IsRecurringCostTypeName(costTypeCell); }

// The key index after the letter that opens one part of a tree key ("t2 s1 m3").
int keyIndex(const std::string& key, char letter) {
    // The letter counts only at the start or after a space, and atoi stops at the next space. In
    // "t2 s1 m3" the letter 'm' gives 3 and 's' gives 1; in "o1 m3" the letter 't' gives 0. Since
    // the numbers in the keys start at 1, 0 means that the key has no such part.
    for (size_t at = 0; at < key.size(); ++at)
        if (key[at] == letter && (at == 0 || key[at - 1] == ' ')) return std::atoi(key.c_str() + at + 1);
    return 0;
}

// The negative codes come from the cost manager's add methods, except that -999 is also the value
// the store methods start with, so it is what a column reports when it was too incomplete to be
// handed to the manager. The callers ask for a reason only when the result is not 0.
std::string addFailureReason(int16_t result) {
    switch (result) {
    case -1: return "it was a duplicate cost item.";
    case -2: return "the material, size or type designation was invalid.";
    case -999: return "the data for the cost item was either invalid or incomplete.";
    default: return "of an unknown error adding cost item.";
    }
}

}  // namespace

// Concerns the database as a whole. The pages' own changed flags are separate: they tell that a
// grid holds edits the cost manager does not have yet, and storing a grid clears its flag but
// leaves the database unsaved.
void CostDatabaseForm::markModified() { DBSaved = false; }

// Brings a cost grid back to its empty state: the label column and no costs. The load methods call
// it first, so whatever the grid held is gone unless it was stored before.
void CostDatabaseForm::SetupCostGrid(Grid& g) {
    g.setRows(kCostRows);
    g.setCols(2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int r = 1; r < kCostRows; ++r) g.setTextMatrix(r, 0, kRowLabels[r]);
    // Replaces the plain "Cost" label written by the loop above, so the label shows the monetary
    // unit that was chosen when the grid was set up.
    g.setTextMatrix(kRowCost, 0, "Cost (" + CMB_MonetaryUnit.text() + ")");
    g.setTextMatrix(0, 1, "Cost #1");
    g.setColWidth(1, kCostColumnWidth);
    g.setColAlignment(1, flexAlignRightCenter);
    g.setColAlignment(0, flexAlignLeftCenter);
    g.autoSize(0, 0);
    for (int r = 1; r < kCostRows; ++r) g.setTextMatrix(r, 1, "");
    // Column 1 existed just to be formatted and blanked. With the label column alone left, cols()
    // is 1, and the methods that append a cost use cols() as the new column's index and number:
    // the first becomes column 1, "Cost #1".
    g.setCols(1);
    // A pipe cost names its material, size and type by its object and has no size table; only pipe costs have a
    // second Cost Per unit.
    if (&g == &GRD_MaterialCosts) {
        // Hidden rows still exist and keep their index, so the row constants hold for both kinds
        // of grid and the cells arrays can fill all rows.
        for (int r : {kRowMaterial, kRowSize, kRowType, kRowTableUsage, kRowMultiplier, kRowSizeTable})
            g.setRowHidden(r, true);
    } else {
        g.setRowHidden(kRowPerUnits2, true);
    }
    g.setEditable(true);
}

// Forgets the materials along with the page state. The empty reference makes StoreMaterialCosts
// return at once, so nothing can be written for an object that is no longer listed. showMaterials
// resets the same page but keeps the materials.
void CostDatabaseForm::ClearPipeMatsAndTree() {
    TVW_Materials.Clear();
    setTreeButtons(1);
    EngMaterials.clear();
    CurrentMaterialRef.clear();
    MaterialCostsChanged = false;
    SetupCostGrid(GRD_MaterialCosts);
    LBL_CurrentMaterial.setCaption("Current: ");
    LBL_Diameter.setCaption("");
    BTN_NewMaterialCost.setEnabled(false);
    BTN_DeleteMaterialCost.setEnabled(false);
}

namespace {

// The picture of a catalog entry: three per level (material 1, size 4, type 7), chosen by the entry's source as
// the general page's legends colour it: the internal database, the local user database, an external one.
std::string sourceIcon(int firstIcon, int16_t sourceDBIndex) {
    // Index 1 takes the first picture of the level, index 2 the third, and any other index the
    // second. For a size, whose pictures start at 4, these are "4", "6" and "5".
    const int offset = sourceDBIndex == 1 ? 0 : sourceDBIndex == 2 ? 2 : 1;
    return std::to_string(firstIcon + offset);
}

}  // namespace

// Builds the tree in one of two orders: 0 puts sizes under the material and types under the size,
// any other value puts schedules under the material and sizes under the schedule. It touches the
// tree and its buttons but not the grid, the current reference or the changed flag, so edits in
// the grid outlast a change of order.
void CostDatabaseForm::FillMaterialTree(int order) {
    TreeView& t = TVW_Materials;
    t.Clear();
    setTreeButtons(1);
    // Entry 0 of the materials is not used. The loop starts at 1, so the number in an "m" key is
    // directly the index into EngMaterials.
    for (size_t i = 1; i < EngMaterials.size(); ++i) {
        const CPipeMaterial& material = EngMaterials[i];
        const std::string mKey = "m" + std::to_string(i);
        t.Add("", 0, mKey, material.Name(), sourceIcon(1, material.MSTSourceDBIndex));
        if (order == 0) {
            for (int16_t j = 1; j <= material.NumSizes(); ++j) {
                const CPipeSize& size = material.PipeSize(j);
                // A key lists the node's own part first and its ancestors after it. It is
                // therefore unique in the tree, and keyIndex can recover the whole path from the
                // key alone without walking up the parents.
                const std::string sKey = "s" + std::to_string(j) + " " + mKey;
                t.Add(mKey, tvwChild, sKey, size.Name(), sourceIcon(4, size.MSTSourceDBIndex));
                for (int16_t k = 1; k <= size.NumTypes(); ++k)
                    t.Add(sKey, tvwChild, "t" + std::to_string(k) + " " + sKey, size.PipeType(k).Name,
                          sourceIcon(7, size.PipeType(k).MSTSourceDBIndex));
            }
            continue;
        }
        // By schedule: the distinct type names over all sizes, each with the sizes that have it.
        std::vector<std::string> schedules;
        for (int16_t j = 1; j <= material.NumSizes(); ++j)
            for (int16_t k = 1; k <= material.PipeSize(j).NumTypes(); ++k) {
                const std::string& name = material.PipeSize(j).PipeType(k).Name;
                bool known = false;
                for (const std::string& s : schedules) known = known || s == name;
                if (!known) schedules.push_back(name);
            }
        std::sort(schedules.begin(), schedules.end());
        for (size_t n = 0; n < schedules.size(); ++n) {
            const std::string oKey = "o" + std::to_string(n + 1) + " " + mKey;
            // A schedule gathers types of several sizes, which may come from different sources, so
            // it gets a fixed picture. Its key starts with 'o', by which the click handler knows
            // that the node is a grouping and not something that can be priced.
            t.Add(mKey, tvwChild, oKey, schedules[n], "7");
            for (int16_t j = 1; j <= material.NumSizes(); ++j) {
                // The same schedule can have a different type index in each size, so it is looked
                // up size by size; a size without it is left out.
                const int16_t k = material.PipeSize(j).GetTypeIndex(schedules[n]);
                if (k <= 0) continue;
                // The leaf has the same key form as in the other order, though it shows the size's
                // name. "t2 s1 m3" means type 2 of size 1 of material 3 either way, so the click
                // handler needs no knowledge of the order.
                t.Add(oKey, tvwChild, "t" + std::to_string(k) + " s" + std::to_string(j) + " " + mKey,
                      material.PipeSize(j).Name(), sourceIcon(4, material.PipeSize(j).MSTSourceDBIndex));
            }
        }
    }
}

// Selecting a node builds the reference text under which the cost manager files the object's
// costs, then reloads the grid for it.
void CostDatabaseForm::TVW_Materials_NodeClick(int node) {
    // Must come first. The grid and CurrentMaterialRef still belong to the previous node here;
    // once LoadMaterialCostGrid has run, the user's edits are gone.
    if (MaterialCostsChanged) StoreMaterialCosts();
    setTreeButtons(1);
    const std::string key = TVW_Materials.node(node).key;
    std::string reference = kNA;
    LBL_Diameter.setCaption("");
    if (key[0] == 'o') {
        BTN_NewMaterialCost.setEnabled(false);
    } else {
        // Parts that the key lacks come back as 0 and fail the range checks below, so the depth of
        // the node decides how far the reference is built. A material alone gives "Steel, all
        // sizes, all types", a size "Steel, 4 inch, all types", and a type "Steel, 4 inch, STD".
        const size_t m = static_cast<size_t>(keyIndex(key, 'm'));
        const int16_t j = static_cast<int16_t>(keyIndex(key, 's')), k = static_cast<int16_t>(keyIndex(key, 't'));
        if (m >= 1 && m < EngMaterials.size()) {
            const CPipeMaterial& material = EngMaterials[m];
            reference = material.Name();
            if (j >= 1 && j <= material.NumSizes()) {
                const CPipeSize& size = material.PipeSize(j);
                reference += ", " + size.Name();
                if (k >= 1 && k <= size.NumTypes()) {
                    const CPipeType& type = size.PipeType(k);
                    reference += ", " + type.Name;
                    LBL_Diameter.setCaption("Diameter = " + CommonNumbers::textOfSingle(type.ID) + " " + type.IDUnits);
                } else {
                    reference += ", all types";
                }
            } else {
                reference += ", all sizes, all types";
            }
        }
        BTN_NewMaterialCost.setEnabled(!readOnly_);
    }
    BTN_DeleteMaterialCost.setEnabled(false);
    LoadMaterialCostGrid(reference);
    // Set only after the grid is loaded, so the reference and the grid's contents change together.
    // The changed flag is cleared last because the grid now equals what the manager holds.
    CurrentMaterialRef = reference;
    MaterialCostsChanged = false;
    LBL_CurrentMaterial.setCaption("Current: " + reference);
}

// Shows the costs filed under the reference, one column for each item. With the "NA" reference, or
// when no group has that name, the grid stays with its label column alone, which is the normal
// state of an object without costs.
void CostDatabaseForm::LoadMaterialCostGrid(const std::string& reference) {
    Grid& g = GRD_MaterialCosts;
    SetupCostGrid(g);
    const int16_t groupIndex = reference == kNA ? 0 : CostMgr.FindCostGroupIndex(reference);
    const Optimization::CCostGroup* group = groupIndex > 0 ? CostMgr.CostGroup(groupIndex) : nullptr;
    if (!group) return;
    for (int16_t i = 1; i <= group->NumberOfCostItems(); ++i) {
        const auto item = group->CostItem(i);
        if (!item) continue;
        const int c = g.cols();
        g.setCols(c + 1);
        g.setTextMatrix(0, c, "Cost #" + std::to_string(c));
        // The heading cell carries the origin of the column, for instance "g12-id10020301" for an
        // item of group 12. StoreMaterialCosts reads the group number back from it; a column added
        // by the user has group 0.
        g.setCellData(0, c, "g" + std::to_string(groupIndex) + "-id" + std::to_string(item->CostIDValue));
        g.setColWidth(c, kCostColumnWidth);
        g.setColAlignment(c, flexAlignRightCenter);
        const std::string costType = Optimization::GetCostTypeName(item->CostType, 1);
        const bool recurring = isRecurring(costType);
        const auto unitOrNA = [](const std::string& unit) {
            return CommonStrings::IsStringDefined(unit) && unit != "None" ? unit : std::string(kNA);
        };
        // One entry for each grid row, in row order. The hidden rows get empty text, while the
        // size table is "NA". The time table is "NA" unless the cost recurs, and a recurring cost
        // without a table shows "(None)" so that the cell can still be edited.
        const std::string cells[kCostRows] = {
            "",
            item->Name,
            costType,
            "",
            "",
            "",
            "",
            CommonNumbers::textOfSingle(item->CostValue),
            Optimization::GetCostPerName(item->CostPer),
            unitOrNA(item->DependentUnits),
            unitOrNA(item->Dependent2Units),
            "",
            kNA,
            recurring ? (item->TimeScaleTable == "None" ? std::string(kNoTable) : item->TimeScaleTable) : kNA};
        for (int r = 1; r < kCostRows; ++r) g.setTextMatrix(r, c, cells[r]);
        ShadeNACells(g, c);
        MarkMaterialComboCells(c);
    }
}

// Sets both colours for either state, so it also undoes the black of a cell that has become
// usable. It has to run again after each change that may turn a cell into "NA" or back.
void CostDatabaseForm::ShadeNACells(Grid& g, int col) {
    for (int r = 1; r < g.rows(); ++r) {
        const bool na = g.textMatrix(r, col) == kNA;
        g.setCellBackColor(r, col, r, col, na ? vbBlack : vbWindowBackground);
        g.setCellForeColor(r, col, r, col, na ? vbBlack : vbWindowText);
    }
}

// Puts the drop-down arrow on the cells that BeforeEdit gives a list, and stores 1 or 0 as their
// cell data. It judges by the texts in the column, so the cells must be filled first.
void CostDatabaseForm::MarkMaterialComboCells(int col) {
    Grid& g = GRD_MaterialCosts;
    const bool recurring = isRecurring(g.textMatrix(kRowCostType, col));
    for (int r = 1; r < g.rows(); ++r) {
        const bool listed = g.textMatrix(r, col) != kNA &&
                            (r == kRowCostType || r == kRowCostPer || r == kRowPerUnits || r == kRowPerUnits2 ||
                             (r == kRowTimeTable && recurring));
        g.setCellData(r, col, listed ? 1 : 0);
        g.setCellPicture(r, col, listed ? "DropDownArrow" : "", flexAlignRightCenter);
    }
}

// Appends a column with defaults that fit together: the first cost type, priced by length in the
// preferred length unit, with no second unit and no time table. The cost itself stays empty, so
// the column is not accepted for storing until the user enters a number.
void CostDatabaseForm::BTN_NewMaterialCost_Click() {
    Grid& g = GRD_MaterialCosts;
    const int c = g.cols();
    g.setCols(c + 1);
    g.setTextMatrix(0, c, "Cost #" + std::to_string(c));
    // Group 0 marks a column that does not come from the manager. The store method accepts it for
    // whatever object the grid belongs to.
    g.setCellData(0, c, "g0-id0");
    g.setColWidth(c, kCostColumnWidth);
    g.setColAlignment(c, flexAlignRightCenter);
    const std::string cells[kCostRows] = {"", "", Optimization::GetCostTypeName(1, 1), "", "", "", "", "",
                                          "Length", preferredUnitOf(Units::LengthUnits), kNA, "", kNA, kNA};
    for (int r = 1; r < kCostRows; ++r) g.setTextMatrix(r, c, cells[r]);
    ShadeNACells(g, c);
    MarkMaterialComboCells(c);
    MaterialCostsChanged = true;
    markModified();
    g.select(kRowDescription, c);
    // Depends on the selection, so it has to follow the select call above.
    BTN_DeleteMaterialCost.setEnabled(CanDeleteCosts(g));
}

// Makes the units agree with the Cost Per kind, and keeps a unit that already belongs to the right
// family. If the kind goes from "Length" to "Mass", a unit of metres is not a mass and is replaced
// by the preferred mass unit; had the cell held a mass unit, it would stay.
void CostDatabaseForm::alignMaterialUnits(int col) {
    Grid& g = GRD_MaterialCosts;
    const std::string per = g.textMatrix(kRowCostPer, col);
    const int family = CostPerUnitFamily(per);
    const std::string unit = g.textMatrix(kRowPerUnits, col);
    if (family < 0) g.setTextMatrix(kRowPerUnits, col, kNA);
    else if (!Units::IsUnitInFamily(model_.ModelUnits(), family, unit)) g.setTextMatrix(kRowPerUnits, col, preferredUnitOf(family));
    const int second = CostPerSecondUnitFamily(per);
    const std::string unit2 = g.textMatrix(kRowPerUnits2, col);
    // A second unit exists for recurring costs by length or mass. For other costs, and for "Time
    // per Item", the cell becomes "NA" and is thereby closed to editing.
    if (isRecurring(g.textMatrix(kRowCostType, col)) && second >= 0) {
        if (!Units::IsUnitInFamily(model_.ModelUnits(), second, unit2)) g.setTextMatrix(kRowPerUnits2, col, preferredUnitOf(second));
    } else {
        g.setTextMatrix(kRowPerUnits2, col, kNA);
    }
}

// Decides whether a cell may be edited and which choices it offers. Headings, labels and "NA"
// cells are refused, as is everything when the database is read-only.
void CostDatabaseForm::GRD_MaterialCosts_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_MaterialCosts;
    if (readOnly_ || e.row < 1 || e.col < 1 || g.textMatrix(e.row, e.col) == kNA) {
        e.cancel = true;
        return;
    }
    // The list belongs to the grid, not to the cell. Without this reset a plain text row such as
    // the description or the cost would offer the choices of the cell edited before it.
    g.setComboList("");
    const bool recurring = isRecurring(g.textMatrix(kRowCostType, e.col));
    switch (e.row) {
    case kRowCostType:
        g.setComboList(Optimization::GetCostTypeName(1, 1) + "|" + Optimization::GetCostTypeName(2, 1) + "|" +
                       Optimization::GetCostTypeName(3, 1));
        break;
    case kRowCostPer:
        alignMaterialUnits(e.col);
        // The offered kinds follow the cost type, which is why choosing another cost type may also
        // have to change the Cost Per cell; the close-up handler takes care of that.
        g.setComboList(recurring ? "Time per Item|Time per Length|Time per Mass" : "Length|Mass");
        break;
    case kRowPerUnits: {
        const int family = CostPerUnitFamily(g.textMatrix(kRowCostPer, e.col));
        if (family < 0) e.cancel = true;
        else g.setComboList(unitsOf(model_.ModelUnits(), family));
        break;
    }
    case kRowPerUnits2: {
        const int family = CostPerSecondUnitFamily(g.textMatrix(kRowCostPer, e.col));
        if (family < 0) e.cancel = true;
        else g.setComboList(unitsOf(model_.ModelUnits(), family));
        break;
    }
    case kRowTimeTable:
        if (!recurring) e.cancel = true;
        else g.setComboList(CostMgr.ListTablesInCombo(kTimeTableType, kMultiplierTableFormat));
        break;
    default: break;
    }
}

// Applies a choice from a drop-down list at once and adjusts the cells that depend on it, so the
// column stays consistent before the edit ends. An empty or unchanged choice does nothing and does
// not mark the database as modified.
void CostDatabaseForm::GRD_MaterialCosts_ComboCloseUp(EventArgs& e) {
    Grid& g = GRD_MaterialCosts;
    const int r = e.row, c = e.col;
    const std::string chosen = g.editText();
    if (chosen.empty() || chosen == g.textMatrix(r, c)) return;
    // Read before the choice is written, because the edited cell may be the Cost Per cell itself.
    const int32_t costPerBefore = Optimization::GetCostPerNumber(g.textMatrix(kRowCostPer, c));
    g.setTextMatrix(r, c, chosen);
    if (r == kRowCostType) {
        const int32_t type = Optimization::GetCostTypeNumber(chosen, 1);
        // Asks whether the present Cost Per kind can stay under the new cost type. If it can, the
        // kind and its units are left as the user set them.
        const bool accepted = Optimization::IsCostPerValidForCostType(Optimization::RefersTo::Pipe, costPerBefore, type, 0);
        const std::string lengthUnit = preferredUnitOf(Units::LengthUnits);
        if (type == 3) {
            if (!accepted) {
                // Example: a cost per "Length" in metres becomes type 3 and the kind is not
                // accepted. It turns into "Time per Length", the metres give way to the preferred
                // time unit in the first unit cell, and the second, until now "NA", receives the
                // preferred length unit.
                g.setTextMatrix(kRowCostPer, c, "Time per Length");
                if (!Units::IsUnitInFamily(model_.ModelUnits(), Units::TimeLongUnits, g.textMatrix(kRowPerUnits, c)))
                    g.setTextMatrix(kRowPerUnits, c, preferredUnitOf(Units::TimeLongUnits));
                if (!Units::IsUnitInFamily(model_.ModelUnits(), Units::LengthUnits, g.textMatrix(kRowPerUnits2, c)))
                    g.setTextMatrix(kRowPerUnits2, c, lengthUnit);
            }
            // Opens the cell for editing, since "NA" cells are refused. A table that is already
            // named there is kept.
            if (g.textMatrix(kRowTimeTable, c) == kNA) g.setTextMatrix(kRowTimeTable, c, kNoTable);
        } else {
            if (!accepted) {
                g.setTextMatrix(kRowCostPer, c, "Length");
                if (!Units::IsUnitInFamily(model_.ModelUnits(), Units::LengthUnits, g.textMatrix(kRowPerUnits, c)))
                    g.setTextMatrix(kRowPerUnits, c, lengthUnit);
                g.setTextMatrix(kRowPerUnits2, c, kNA);
                g.setTextMatrix(kRowSizeTable, c, kNA);
            }
            // Closes the cell, whether or not the Cost Per kind had to change, because only
            // recurring costs take a time table.
            g.setTextMatrix(kRowTimeTable, c, kNA);
        }
    } else if (r == kRowCostPer) {
        alignMaterialUnits(c);
    }
    // The editor writes the choice back when it closes; it must not undo what the choice brought.
    g.setEditText(chosen);
    markModified();
    MaterialCostsChanged = true;
    ShadeNACells(g, c);
    MarkMaterialComboCells(c);
}

// Covers typed cells such as the description and the cost. The colours and arrows are renewed even
// when the text did not change, for the current column only.
void CostDatabaseForm::GRD_MaterialCosts_AfterEdit() {
    if (EditChangesCell) {
        markModified();
        MaterialCostsChanged = true;
    }
    const Grid& g = GRD_MaterialCosts;
    if (g.currentCol() >= 1) {
        ShadeNACells(GRD_MaterialCosts, g.currentCol());
        MarkMaterialComboCells(g.currentCol());
    }
}

// Replaces the costs the manager holds for the current object by the columns of the grid. The
// group is emptied first and the remaining columns are added back, so this is also the point at
// which deleted columns leave the manager. With no object selected it does nothing.
void CostDatabaseForm::StoreMaterialCosts() {
    Grid& g = GRD_MaterialCosts;
    if (CurrentMaterialRef.empty()) return;
    const int16_t groupIndex = CostMgr.FindCostGroupIndex(CurrentMaterialRef);
    if (groupIndex > 0) CostMgr.RemoveAllCostItemsFromGroup(groupIndex);
    for (int c = 1; c < g.cols(); ++c) {
        const std::string key = g.cellDataText(0, c);
        // Reads the group number behind the "g": atoi stops at the hyphen, so "g12-id5" gives 12
        // and "g0-id0" gives 0. A key too short to hold a number also counts as 0.
        const int keyGroup = key.size() > 1 ? std::atoi(key.c_str() + 1) : 0;
        // A column loaded from another group does not belong to this object and is passed over;
        // columns with group 0 are new and go in.
        if (keyGroup != 0 && keyGroup != groupIndex) continue;
        Optimization::NewCostItem item;
        item.CostFileName = CostDBPath;
        item.RefersToType = Optimization::RefersTo::Pipe;
        item.RefersToName = CurrentMaterialRef;
        item.Name = TextBasics::trimmed(g.textMatrix(kRowDescription, c));
        const int32_t type = Optimization::GetCostTypeNumber(g.textMatrix(kRowCostType, c), 1);
        const std::string value = TextBasics::trimmed(g.textMatrix(kRowCost, c));
        const int32_t per = Optimization::GetCostPerNumber(g.textMatrix(kRowCostPer, c));
        item.DependentUnits = TextBasics::trimmed(g.textMatrix(kRowPerUnits, c));
        item.Dependent2Units = TextBasics::trimmed(g.textMatrix(kRowPerUnits2, c));
        const std::string timeTable = TextBasics::trimmed(g.textMatrix(kRowTimeTable, c));
        // All the ways the grid can say that there is no table are stored as the single word
        // "None", which is what LoadMaterialCostGrid looks for.
        item.TimeTable = timeTable.empty() || timeTable == "None" || timeTable == kNoTable || timeTable == kNA
                             ? "None"
                             : timeTable;
        item.IndependentUnits = CMB_MonetaryUnit.text();
        // "NA" counts as filled in, so a cost without a second unit passes here; an empty unit
        // cell does not. An empty or non-numeric cost text is stopped before ParseDouble sees it.
        const bool complete = type > 0 && CommonNumbers::isNumericText(value) && per > 0 &&
                              !item.DependentUnits.empty() && !item.Dependent2Units.empty();
        // Stays -999 when the column is incomplete, so the message below then names invalid or
        // incomplete data as the reason.
        int16_t result = -999;
        if (complete) {
            // For cost type 2 and Cost Per kind 3 the ID below grows from 1002 to 100203 to
            // 10020301. The digits stay apart only while both numbers are below 100.
            item.CostValue = static_cast<float>(CommonNumbers::ParseDouble(value));
            // "10", the cost type and the Cost Per kind in two digits each, then "01": an item for pipes.
            item.CostID = ((10 * 100 + type) * 100 + per) * 100 + 1;
            // Entry 0 of the materials is unused, so their count is one less than the size of the
            // vector.
            result = CostMgr.AddPipeMaterialCost(EngMaterials, static_cast<int16_t>(EngMaterials.size()) - 1, item);
        }
        // A failure concerns one column: the user is told and the loop goes on with the next.
        if (result != 0)
            MsgBox("A cost item for the previous material was not added because " + addFailureReason(result) +
                       "\r\n\r\nPlease reselect the previous material and reenter the data as needed.",
                   platform::vbExclamation, Version::Texts().AppTitle);
    }
    markModified();
    // Cleared so that the next node click does not store the same grid again.
    MaterialCostsChanged = false;
}

// True when the selection covers whole cost columns: it must reach from the heading or the first
// data row down to the last row and include a column beyond the labels. The selection's anchor may
// lie at either end, hence the minimum and maximum.
bool CostDatabaseForm::CanDeleteCosts(const Grid& g) const {
    const int rowLow = std::min(g.currentRow(), g.rowSel()), rowHigh = std::max(g.currentRow(), g.rowSel());
    const int colHigh = std::max(g.currentCol(), g.colSel());
    return rowLow <= 1 && rowHigh >= g.rows() - 1 && colHigh >= 1;
}

// Removes the selected columns from the grid after the user confirms, and returns false when
// nothing was removed. The cost manager is not touched; the caller has to set its page's changed
// flag so that the removal is stored later.
bool CostDatabaseForm::DeleteSelectedCosts(Grid& g) {
    // Column 0 holds the row labels and is kept even if the selection includes it. If the
    // selection consists of that column alone, last is smaller than first and the method ends
    // here.
    const int first = std::max(1, std::min(g.currentCol(), g.colSel()));
    const int last = std::max(g.currentCol(), g.colSel());
    if (last < first) return false;
    std::string question = "Are you sure you want to delete the following costs?\r\n";
    for (int c = first; c <= last; ++c) {
        question += "\r\n" + g.textMatrix(0, c);
        if (!g.textMatrix(kRowDescription, c).empty()) question += ", " + g.textMatrix(kRowDescription, c);
    }
    if (MsgBox(question, platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK)
        return false;
    for (int n = first; n <= last; ++n) {
        // Each round moves a column to the end and cuts it off; the next one then slides into
        // position first, so the index does not advance. Deleting 2 to 3 of 5 columns moves column
        // 2 to the end and cuts it, then does the same with old column 3, which now stands at 2.
        g.setColPosition(first, g.cols() - 1);
        g.setCols(g.cols() - 1);
    }
    // Closes the gaps in the numbering. Only the heading's text is rewritten, not its cell data,
    // because StoreMaterialCosts and storeComponentCosts still need the group number held there.
    for (int c = 1; c < g.cols(); ++c) g.setTextMatrix(0, c, "Cost #" + std::to_string(c));
    return true;
}

void CostDatabaseForm::BTN_DeleteMaterialCost_Click() {
    Grid& g = GRD_MaterialCosts;
    if (!CanDeleteCosts(g) || !DeleteSelectedCosts(g)) return;
    MaterialCostsChanged = true;
    markModified();
    // Drops the old selection, which would otherwise rest on columns that have moved up or are
    // gone.
    g.select(0, 0);
    BTN_DeleteMaterialCost.setEnabled(false);
}

// Places the controls and leaves the page empty. The number 1 is the page's tab, and pageTree and
// the tree button arrays use the same number for it.
void CostDatabaseForm::setupMaterialsPage() {
    for (Control* c : {static_cast<Control*>(&FRA_Sort), static_cast<Control*>(&TVW_Materials), static_cast<Control*>(&GRD_MaterialCosts),
                       static_cast<Control*>(&BTN_NewMaterialCost), static_cast<Control*>(&BTN_DeleteMaterialCost),
                       static_cast<Control*>(&LBL_CurrentMaterial), static_cast<Control*>(&LBL_Diameter)})
        TAB_Specs.placeOnTab(*c, 1);
    // The sort options form a group of their own, apart from the general page's cost type.
    OPT_Sort0.setContainer(&FRA_Sort);
    OPT_Sort1.setContainer(&FRA_Sort);
    OPT_Sort0.setCaption("Material, Nominal &Size, Type or Schedule");
    OPT_Sort1.setCaption("Material, &Type or Schedule, Nominal Size");
    OPT_Sort0.setValue(true);
    BTN_NewMaterialCost.setCaption("&New Cost");
    BTN_DeleteMaterialCost.setCaption("&Delete Cost");
    ClearPipeMatsAndTree();
}

void CostDatabaseForm::wireMaterialsPage() {
    OPT_Sort0.on(Event::Click, [this](EventArgs&) { FillMaterialTree(0); });
    OPT_Sort1.on(Event::Click, [this](EventArgs&) { FillMaterialTree(1); });
    TVW_Materials.on(Event::NodeClick, [this](EventArgs& e) { TVW_Materials_NodeClick(e.item); });
    BTN_NewMaterialCost.on(Event::Click, [this](EventArgs&) { BTN_NewMaterialCost_Click(); });
    BTN_DeleteMaterialCost.on(Event::Click, [this](EventArgs&) { BTN_DeleteMaterialCost_Click(); });
    GRD_MaterialCosts.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_MaterialCosts_BeforeEdit(e); });
    GRD_MaterialCosts.on(Event::ComboCloseUp, [this](EventArgs& e) { GRD_MaterialCosts_ComboCloseUp(e); });
    GRD_MaterialCosts.on(Event::AfterEdit, [this](EventArgs&) { GRD_MaterialCosts_AfterEdit(); });
    // Deleting depends on the selection in the grid, so the button is checked again when the mouse
    // is released over the grid and when the grid loses the focus.
    const auto deleteState = [this](EventArgs&) {
        BTN_DeleteMaterialCost.setEnabled(!readOnly_ && CanDeleteCosts(GRD_MaterialCosts));
    };
    GRD_MaterialCosts.on(Event::MouseUp, deleteState);
    GRD_MaterialCosts.on(Event::LostFocus, deleteState);
}

// Rebuilds the page from the materials in EngMaterials. Edits still in the grid are dropped, not
// stored, so a caller that wants to keep them has to call StoreMaterialCosts first.
void CostDatabaseForm::showMaterials() {
    CurrentMaterialRef.clear();
    MaterialCostsChanged = false;
    SetupCostGrid(GRD_MaterialCosts);
    LBL_CurrentMaterial.setCaption("Current: ");
    BTN_NewMaterialCost.setEnabled(false);
    BTN_DeleteMaterialCost.setEnabled(false);
    FillMaterialTree(OPT_Sort1.value() ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Junctions

namespace {

// The junction types that get choices of their own: for a compressor the Power kind, its size
// tables and no pipe material, for a control valve its size tables.
constexpr int16_t kCompressorJct = 17, kControlValveJct = 9;
// The first argument of ListTablesInCombo for size scaling tables; componentCosts_BeforeEdit picks
// one by the junction type. Number 2, missing here, is the time table type defined at the top.
constexpr int32_t kDiameterTableType = 1, kPowerTableType = 3, kCvTableType = 4;

// Junction types 2 to 4 are offered no size table: the table usage list holds "(None)" alone, and
// a cost that does not recur can be priced by item only.
bool isTableFreeJct(int16_t jctType) { return jctType >= 2 && jctType <= 4; }

// The size names of a catalog material, and the schedule names of one size or of all its sizes.
const CPipeMaterial* catalogMaterial(const std::string& name) {
    // Searches the program's own material catalog, not the engineering database's EngMaterials,
    // and skips the unused entry 0. Both the vector's size and the stated count limit the search.
    // The pointer refers into that vector, so it should not be kept beyond the current call. Texts
    // such as "All Materials" or "NA" normally match no entry and give null.
    for (size_t m = 1; m < PipesState().PipeMaterials.size() && static_cast<int16_t>(m) <= PipesState().NumPipeMaterials; ++m)
        if (PipesState().PipeMaterials[m].Name() == name) return &PipesState().PipeMaterials[m];
    return nullptr;
}

// Shortens a type name that begins with one of these words to the word itself, so "STD (schedule
// 40)" becomes "STD". rfind with position 0 tests the beginning only; "XXS" is therefore not
// mistaken for "XS", whatever the order of the list.
std::string scheduleOf(const std::string& typeName) {
    for (const char* schedule : {"STD", "XXS", "XS"})
        if (typeName.rfind(schedule, 0) == 0) return schedule;
    return typeName;
}

}  // namespace

void CostDatabaseForm::wireJunctionsPage() {
    TVW_Junctions.on(Event::NodeClick, [this](EventArgs& e) { TVW_Junctions_NodeClick(e.item); });
    BTN_JctEngData.on(Event::Click, [this](EventArgs&) { BTN_JctEngData_Click(); });
    BTN_NewJctCost.on(Event::Click, [this](EventArgs&) { BTN_NewJctCost_Click(); });
    BTN_DeleteJctCost.on(Event::Click, [this](EventArgs&) {
        Grid& g = GRD_JctCosts;
        // The confirmation runs only if whole columns are selected. When the user declines,
        // neither the page's flag nor the database's is touched.
        if (!CanDeleteCosts(g) || !DeleteSelectedCosts(g)) return;
        JctCostsChanged = true;
        markModified();
        g.select(0, 0);
        BTN_DeleteJctCost.setEnabled(false);
    });
    // The editing handlers are shared with the fittings page. The grid passed in tells them,
    // through isFittings, which rules and which changed flag apply.
    GRD_JctCosts.on(Event::BeforeEdit, [this](EventArgs& e) { componentCosts_BeforeEdit(GRD_JctCosts, e); });
    GRD_JctCosts.on(Event::ComboCloseUp, [this](EventArgs& e) { componentCosts_ComboCloseUp(GRD_JctCosts, e); });
    GRD_JctCosts.on(Event::AfterEdit, [this](EventArgs&) {
        if (EditChangesCell) {
            markModified();
            JctCostsChanged = true;
        }
        if (GRD_JctCosts.currentCol() >= 1) {
            ShadeNACells(GRD_JctCosts, GRD_JctCosts.currentCol());
            MarkJctComboCells(GRD_JctCosts, GRD_JctCosts.currentCol());
        }
    });
    const auto deleteState = [this](EventArgs&) {
        BTN_DeleteJctCost.setEnabled(!readOnly_ && CanDeleteCosts(GRD_JctCosts));
    };
    GRD_JctCosts.on(Event::MouseUp, deleteState);
    GRD_JctCosts.on(Event::LostFocus, deleteState);
}

// Places the controls on tab 2 and puts the page in its empty state. The empty CurrentJctRef keeps
// StoreJctCosts from writing anything until a node has been chosen.
void CostDatabaseForm::setupJunctionsPage() {
    for (Control* c : {static_cast<Control*>(&TVW_Junctions), static_cast<Control*>(&GRD_JctCosts),
                       static_cast<Control*>(&BTN_NewJctCost), static_cast<Control*>(&BTN_DeleteJctCost),
                       static_cast<Control*>(&LBL_CurrentJct)})
        TAB_Specs.placeOnTab(*c, 2);
    TAB_Specs.placeOnTab(BTN_JctEngData, 2);
    BTN_NewJctCost.setCaption("&New Cost");
    BTN_DeleteJctCost.setCaption("&Delete Cost");
    BTN_JctEngData.setCaption("Show &Engineering Data...");
    BTN_JctEngData.setEnabled(false);
    CurrentJctComponent = 0;
    TVW_Junctions.Clear();
    setTreeButtons(2);
    EngCustomJcts.clear();
    CurrentJctRef.clear();
    JctCostsChanged = false;
    SetupCostGrid(GRD_JctCosts);
    LBL_CurrentJct.setCaption("Current: ");
    BTN_NewJctCost.setEnabled(false);
    BTN_DeleteJctCost.setEnabled(false);
}

// Collects the names of the custom components from the engineering database's text, type by type.
// If the file cannot be read, the list stays empty and so does the tree. The tree's keys hold
// positions in this list, so FillJunctionTree has to run after every reload.
void CostDatabaseForm::LoadCustomJunctions() {
    EngCustomJcts.clear();
    std::vector<std::string> lines;
    if (!CUSTOM::ReadDatabaseLines(EngDBFileName, lines)) return;
    for (int16_t jctType = 1; jctType <= 27; ++jctType) {
        const std::string heading = CUSTOM::AvailableComponentHeading(jctType);
        if (heading.empty()) continue;
        const int32_t at = CUSTOM::FindHeadingLine(lines, heading);
        if (at < 0) continue;
        // The list starts with one empty entry and the names are taken from index 1. EngCustomJcts
        // has no such unused entry and counts from 0, which is why the tree keys add 1.
        std::vector<std::shared_ptr<CCustomJct>> list(1);
        CUSTOM::ReadCustomNameList(lines, static_cast<size_t>(at), 0, jctType, list);
        for (size_t k = 1; k < list.size(); ++k)
            if (list[k]) EngCustomJcts.push_back(list[k]);
    }
}

// Returns the texts of a compressor's curve configurations, taken from the program's own custom
// junction of the same name. The result is empty when no such junction is known, when its data
// cannot be set up, or when it has a single configuration, which needs no node of its own.
std::vector<std::string> CostDatabaseForm::compressorConfigurations(const CCustomJct& component) const {
    std::vector<std::string> texts;
    CCustomJct* known = nullptr;
    for (size_t p = 1; p < JunctionsProgramState().CustomJcts.size() && !known; ++p)
        if (JunctionsProgramState().CustomJcts[p] && JunctionsProgramState().CustomJcts[p]->JctType == kCompressorJct &&
            TextBasics::equalsIgnoringCase(JunctionsProgramState().CustomJcts[p]->CustomName, component.CustomName))
            known = JunctionsProgramState().CustomJcts[p].get();
    if (!known) return texts;
    // The program's entry is left as it was found: loaded only for this look.
    const bool wasLoaded = known->InternalJctObj() != nullptr;
    int16_t error = 0;
    if (!wasLoaded) known->SetUpCustomData(error, {});
    // The pointer leads into data that the unload below may release, so the texts are collected as
    // strings before that. For an entry that was loaded already, error is still 0.
    if (const auto* compressor = dynamic_cast<const CJctCompressor*>(known->InternalJctObj());
        error == 0 && compressor && compressor->CompressorType() == 0 && compressor->NumConfigs() > 1)
        for (int16_t n = 1; n <= compressor->NumConfigs(); ++n)
            if (const CCompressorConfiguration* config = compressor->CompConfig(n))
                texts.push_back(CommonStrings::GetCompressorConfigText(*config));
    if (!wasLoaded) known->UnloadCustomData();
    return texts;
}

// Rebuilds the tree and resets the page. Clearing the changed flag means that edits still in the
// grid are dropped, so they have to be stored before the call.
void CostDatabaseForm::FillJunctionTree() {
    TreeView& t = TVW_Junctions;
    t.Clear();
    CurrentJctRef.clear();
    JctCostsChanged = false;
    SetupCostGrid(GRD_JctCosts);
    LBL_CurrentJct.setCaption("Current: ");
    BTN_NewJctCost.setEnabled(false);
    BTN_DeleteJctCost.setEnabled(false);
    BTN_JctEngData.setEnabled(false);
    CurrentJctComponent = 0;
    for (int16_t jctType = 1; jctType <= 27; ++jctType) {
        const std::string typeKey = "T" + std::to_string(jctType);
        bool added = false;
        for (size_t k = 0; k < EngCustomJcts.size(); ++k) {
            const CCustomJct& component = *EngCustomJcts[k];
            if (component.JctType != jctType) continue;
            // The type's heading is added with its first component, so types without components do
            // not appear in the tree.
            if (!added) t.Add("", 0, typeKey, COMPDATA::GetJunctionTypeName(jctType));
            added = true;
            const std::string componentKey = "C" + std::to_string(k + 1);
            t.Add(typeKey, tvwChild, componentKey, component.CustomName);
            if (jctType != kCompressorJct) continue;
            // Each curve configuration of a compressor can be priced on its own: "P", the component in four
            // digits, then the configuration.
            const std::vector<std::string> configurations = compressorConfigurations(component);
            char component4[8];
            // The fixed width lets the click handler separate the two numbers. Configuration 3 of
            // component 12 gets the key "P00123", from which the characters 1 to 4 give "0012",
            // that is 12.
            std::snprintf(component4, sizeof component4, "%04d", static_cast<int>((k + 1) % 10000));
            for (size_t n = 0; n < configurations.size(); ++n)
                t.Add(componentKey, tvwChild, "P" + std::string(component4) + std::to_string(n + 1),
                      configurations[n]);
        }
    }
    setTreeButtons(2);
}

// Stores the previous component's edits while CurrentJctRef still names it, then loads the costs
// of the clicked node.
void CostDatabaseForm::TVW_Junctions_NodeClick(int node) {
    if (JctCostsChanged) StoreJctCosts();
    const std::string key = TVW_Junctions.node(node).key;
    BTN_DeleteJctCost.setEnabled(false);
    setTreeButtons(2);
    CurrentJctComponent = 0;
    BTN_JctEngData.setEnabled(false);
    if (key[0] == 'T') {
        // Type 0 together with the disabled button keeps a cost from being added under a type
        // heading, since BTN_NewJctCost_Click returns on it.
        CurrentJctType = 0;
        LoadJctCostGrid("NA");
        CurrentJctRef = kNA;
        JctCostsChanged = false;
        LBL_CurrentJct.setCaption("Current: ");
        BTN_NewJctCost.setEnabled(false);
        return;
    }
    // A configuration's key holds its component in the four digits behind the "P".
    const bool configuration = key[0] == 'P';
    const size_t k = static_cast<size_t>(configuration ? std::atoi(key.substr(1, 4).c_str()) : std::atoi(key.c_str() + 1));
    if (k < 1 || k > EngCustomJcts.size()) return;
    CurrentJctType = EngCustomJcts[k - 1]->JctType;
    // The reference is the type name, a comma and the component's name; a configuration adds a
    // space and its text. A compressor and each of its configurations thus have cost groups of
    // their own.
    std::string reference = COMPDATA::GetJunctionTypeName(CurrentJctType) + ", " + EngCustomJcts[k - 1]->CustomName;
    // The component is remembered only for its own node. For a configuration it stays 0 and the
    // engineering data button is disabled.
    if (configuration) reference += " " + TVW_Junctions.node(node).text;
    else CurrentJctComponent = k;
    BTN_JctEngData.setEnabled(!configuration);
    BTN_NewJctCost.setEnabled(!readOnly_);
    LoadJctCostGrid(reference);
    CurrentJctRef = reference;
    JctCostsChanged = false;
    LBL_CurrentJct.setCaption("Current: " + reference);
}

// Shows a component's engineering data in the junction form. Both ways out after the data is read
// unload the component and remove the scratch junction again, so the model is left without it.
void CostDatabaseForm::BTN_JctEngData_Click() {
    if (CurrentJctComponent < 1 || CurrentJctComponent > EngCustomJcts.size()) return;
    CCustomJct& component = *EngCustomJcts[CurrentJctComponent - 1];
    JunctionsModelModuleState& junctions = model_.JunctionList();
    // The scratch junction lives at index 0, which has to exist even if the model holds no
    // junctions yet.
    if (junctions.Junctions.empty()) junctions.Junctions.resize(1);
    // The component is shown on the scratch junction, made one of its type, so that no model junction changes.
    COMPDATA::RemoveJunctionFromTypeArray(junctions, 0, true);
    int16_t jctType = component.JctType, status = 0;
    COMPDATA::AddJunctionFromDataLine(junctions, model_.PipeGroups(), "", 0, jctType, false, status);
    int16_t error = 0;
    component.SetUpCustomData(error, EngDBFileName);
    CJctCommon* scratch = junctions.Junctions[0].get();
    // Covers unreadable data as well as a scratch junction that was not created. The pointer is
    // checked here because the code below uses it directly.
    if (error != 0 || !component.InternalJctObj() || !scratch) {
        component.UnloadCustomData();
        COMPDATA::RemoveJunctionFromTypeArray(junctions, 0, true);
        MsgBox("The engineering data of " + component.CustomName + " could not be read.", platform::vbInformation,
               Version::Texts().AppTitle);
        return;
    }
    // The scratch junction takes over the component's data before the form opens, and the
    // component may be unloaded only afterwards.
    scratch->SetInternalToCustomJct(component);
    scratch->CustomName = component.CustomName;
    // ShowJunctionForm is given no junction number, so the scratch junction is first made the
    // workspace's current one.
    DialogLinks::workspace().SetWorkspaceJctIndex(0);
    if (WorkspaceActions* opener = WorkspaceActionsLink::get())
        opener->ShowJunctionForm(true, static_cast<int16_t>(Junction::kUsageCostItem));
    component.UnloadCustomData();
    COMPDATA::RemoveJunctionFromTypeArray(junctions, 0, true);
}

void CostDatabaseForm::LoadJctCostGrid(const std::string& reference) { loadComponentCostGrid(GRD_JctCosts, reference); }

// Fills the grid for a junction or a fitting; both pages share it. As on the materials page, an
// unknown or "NA" reference leaves an empty grid.
void CostDatabaseForm::loadComponentCostGrid(Grid& g, const std::string& reference) {
    SetupCostGrid(g);
    const int16_t groupIndex = reference == kNA ? 0 : CostMgr.FindCostGroupIndex(reference);
    const Optimization::CCostGroup* group = groupIndex > 0 ? CostMgr.CostGroup(groupIndex) : nullptr;
    if (!group) return;
    const auto shown = [](const std::string& text, const char* none) {
        return CommonStrings::IsStringDefined(text) && text != "None" ? text : std::string(none);
    };
    for (int16_t i = 1; i <= group->NumberOfCostItems(); ++i) {
        const auto item = group->CostItem(i);
        if (!item) continue;
        const int c = g.cols();
        g.setCols(c + 1);
        g.setTextMatrix(0, c, "Cost #" + std::to_string(c));
        g.setCellData(0, c, "g" + std::to_string(groupIndex) + "-id" + std::to_string(item->CostIDValue));
        g.setColWidth(c, kCostColumnWidth);
        g.setColAlignment(c, flexAlignRightCenter);
        const std::string costType = Optimization::GetCostTypeName(item->CostType, 1);
        const bool recurring = isRecurring(costType);
        // With table usage 2 the item's value is a multiplier on a table of costs, so it goes into
        // the Multiplier row and the Cost cell becomes "NA". A value of 1.5 shows as Cost "NA" and
        // Multiplier 1.5 with usage 2, but as Cost 1.5 and Multiplier "NA" otherwise.
        // storeComponentCosts reads the value back from the same row.
        const bool tableOfCosts = item->TableUsage == 2;
        const std::string value = CommonNumbers::textOfSingle(item->CostValue);
        const std::string cells[kCostRows] = {
            "",
            item->Name,
            costType,
            shown(item->MaterialName, kNA),
            shown(item->MaterialSize, kNA),
            shown(item->MaterialType, kNA),
            Optimization::GetScaleTableUsageName(item->TableUsage),
            tableOfCosts ? std::string(kNA) : value,
            item->CostPer == Optimization::CostPer::Item && tableOfCosts ? std::string(kNA)
                                                                         : Optimization::GetCostPerName(item->CostPer),
            shown(item->DependentUnits, kNA),
            kNA,
            tableOfCosts ? value : std::string(kNA),
            item->TableUsage == 0 ? std::string(kNA) : shown(item->SizeScaleTable, kNoTable),
            recurring ? shown(item->TimeScaleTable, kNoTable) : std::string(kNA)};
        for (int r = 1; r < kCostRows; ++r) g.setTextMatrix(r, c, cells[r]);
        ShadeNACells(g, c);
        MarkJctComboCells(g, c);
    }
}

// The counterpart of MarkMaterialComboCells for junctions and fittings. It first decides by row
// and cost type whether the cell has a list at all, then withdraws the arrow from every cell that
// holds "NA", since those cannot be edited.
void CostDatabaseForm::MarkJctComboCells(Grid& g, int col) {
    const int32_t type = Optimization::GetCostTypeNumber(g.textMatrix(kRowCostType, col), 1);
    for (int r = 1; r < g.rows(); ++r) {
        bool listed = false;
        switch (r) {
        case kRowCostType: case kRowMaterial: case kRowSize: case kRowType: case kRowTableUsage: case kRowCostPer:
            listed = true;
            break;
        case kRowPerUnits: listed = CostPerUnitFamily(g.textMatrix(kRowCostPer, col)) >= 0; break;
        case kRowSizeTable: listed = type >= 1 && type <= 3; break;
        case kRowTimeTable: listed = isRecurring(g.textMatrix(kRowCostType, col)); break;
        default: break;
        }
        listed = listed && g.textMatrix(r, col) != kNA;
        g.setCellData(r, col, listed ? 1 : 0);
        g.setCellPicture(r, col, listed ? "DropDownArrow" : "", flexAlignRightCenter);
    }
}

void CostDatabaseForm::BTN_NewJctCost_Click() {
    if (CurrentJctType == 0) return;
    // newComponentCost marks the database as modified but not the page, because it does not know
    // which page called it; each caller sets its own flag.
    newComponentCost(GRD_JctCosts);
    JctCostsChanged = true;
    BTN_DeleteJctCost.setEnabled(CanDeleteCosts(GRD_JctCosts));
}

// Appends a column priced by item, without units or tables. Since "NA" closes a cell, the size
// table and multiplier cannot be edited until a table usage is chosen, nor the time table until
// the cost recurs.
void CostDatabaseForm::newComponentCost(Grid& g) {
    const int16_t jctType = isFittings(g) ? 0 : CurrentJctType;
    const int c = g.cols();
    g.setCols(c + 1);
    g.setTextMatrix(0, c, "Cost #" + std::to_string(c));
    g.setCellData(0, c, "g0-id0");
    g.setColWidth(c, kCostColumnWidth);
    g.setColAlignment(c, flexAlignRightCenter);
    // A compressor is priced by its own kind; other components name the pipe material they are made for.
    std::string material = kNA, size = kNA, type = kNA;
    // Starts with the first catalog material and all its sizes and types. A compressor, or any
    // component when the catalog is empty, gets "NA" in the three cells, which also closes them.
    if (jctType != kCompressorJct && PipesState().NumPipeMaterials > 0 && PipesState().PipeMaterials.size() > 1) {
        material = PipesState().PipeMaterials[1].Name();
        size = "All Sizes";
        type = "All Types";
    }
    const std::string cells[kCostRows] = {"", "", Optimization::GetCostTypeName(1, 1), material, size, type,
                                          kNoTable, "", "Item", kNA, "", kNA, kNA, kNA};
    for (int r = 1; r < kCostRows; ++r) g.setTextMatrix(r, c, cells[r]);
    ShadeNACells(g, c);
    MarkJctComboCells(g, c);
    markModified();
    g.select(kRowDescription, c);
}

// Does for junctions and fittings what alignMaterialUnits does for pipes, with a single unit:
// "Item" turns the unit into "NA", and a unit of the wrong family is replaced by the preferred
// one.
void CostDatabaseForm::alignJctUnits(Grid& g, int col) {
    const int family = CostPerUnitFamily(g.textMatrix(kRowCostPer, col));
    if (family < 0) g.setTextMatrix(kRowPerUnits, col, kNA);
    else if (!Units::IsUnitInFamily(model_.ModelUnits(), family, g.textMatrix(kRowPerUnits, col)))
        g.setTextMatrix(kRowPerUnits, col, preferredUnitOf(family));
}

// Builds the choices for the edited cell from the other cells of its column, so what is offered
// depends on the cost type, table usage, material and size already chosen. Fittings are treated as
// junction type 0, which has no special rules.
void CostDatabaseForm::componentCosts_BeforeEdit(Grid& g, EventArgs& e) {
    const bool fittings = isFittings(g);
    const int16_t jctType = fittings ? 0 : CurrentJctType;
    if (readOnly_ || e.row < 1 || e.col < 1 || g.textMatrix(e.row, e.col) == kNA) {
        e.cancel = true;
        return;
    }
    g.setComboList("");
    const int c = e.col;
    const int32_t type = Optimization::GetCostTypeNumber(g.textMatrix(kRowCostType, c), 1);
    const bool recurring = isRecurring(g.textMatrix(kRowCostType, c));
    const CPipeMaterial* material = catalogMaterial(g.textMatrix(kRowMaterial, c));
    std::string list;
    switch (e.row) {
    case kRowCostType:
        list = Optimization::GetCostTypeName(1, 1) + "|" + Optimization::GetCostTypeName(2, 1) + "|" +
               Optimization::GetCostTypeName(3, 1);
        break;
    case kRowMaterial:
        for (int16_t m = 1; m <= PipesState().NumPipeMaterials && static_cast<size_t>(m) < PipesState().PipeMaterials.size(); ++m)
            list += PipesState().PipeMaterials[static_cast<size_t>(m)].Name() + "|";
        // The names are joined with a trailing separator. For materials A and B the list is
        // "A|B|": fittings drop the last separator and offer "A|B", junctions complete it to
        // "A|B|All Materials". With an empty catalog both offer "All Materials" alone.
        if (fittings && !list.empty()) list.pop_back();
        else list += "All Materials";
        break;
    case kRowSize:
        list = "All Sizes";
        if (material)
            for (int16_t j = 1; j <= material->NumSizes(); ++j) list += "|" + material->PipeSize(j).Name();
        break;
    case kRowType: {
        list = "All Types";
        std::vector<std::string> schedules;
        if (material) {
            // If the chosen size is found in the material, only its schedules are listed.
            // Otherwise, as with "All Sizes", the schedules of every size are gathered.
            const int16_t only = material->GetSizeIndex(g.textMatrix(kRowSize, c));
            for (int16_t j = 1; j <= material->NumSizes(); ++j) {
                if (only > 0 && j != only) continue;
                for (int16_t k = 1; k <= material->PipeSize(j).NumTypes(); ++k) {
                    // Names that shorten to the same schedule appear once, in the order in which
                    // they are first met.
                    const std::string name = scheduleOf(material->PipeSize(j).PipeType(k).Name);
                    if (std::find(schedules.begin(), schedules.end(), name) == schedules.end())
                        schedules.push_back(name);
                }
            }
        }
        for (const std::string& s : schedules) list += "|" + s;
        break;
    }
    case kRowTableUsage:
        list = isTableFreeJct(jctType) ? kNoTable : "(None)|Table of Multipliers|Table of Costs";
        break;
    case kRowCostPer:
        alignJctUnits(g, c);
        // The order of the tests matters: a recurring cost is offered "Time" whatever its table
        // usage, and a size table or a table-free type limits the rest to "Item". Only a cost
        // without a table can be priced by power or by diameter.
        if (recurring) list = "Time";
        else if (g.textMatrix(kRowTableUsage, c) != kNoTable || isTableFreeJct(jctType)) list = "Item";
        else if (jctType == kCompressorJct) list = "Item|Power";
        else list = "Item|Diameter";
        break;
    case kRowPerUnits: {
        const int family = CostPerUnitFamily(g.textMatrix(kRowCostPer, c));
        if (family < 0) {
            e.cancel = true;
            return;
        }
        list = unitsOf(model_.ModelUnits(), family);
        break;
    }
    case kRowSizeTable: {
        if (type < 1 || type > 3) {
            e.cancel = true;
            return;
        }
        // The size measure depends on the component: power for compressors, Cv for control valves
        // and diameter for the rest, fittings included.
        const int32_t tableType = jctType == kCompressorJct     ? kPowerTableType
                                  : jctType == kControlValveJct ? kCvTableType
                                                                       : kDiameterTableType;
        // The table usage doubles as the format to list, so the cell offers tables of multipliers
        // for usage 1 and tables of costs for usage 2.
        list = CostMgr.ListTablesInCombo(tableType,
                                         Optimization::GetScaleTableUsageNumber(g.textMatrix(kRowTableUsage, c)));
        break;
    }
    case kRowTimeTable:
        if (!recurring) {
            e.cancel = true;
            return;
        }
        list = CostMgr.ListTablesInCombo(kTimeTableType, kMultiplierTableFormat);
        break;
    default: break;
    }
    g.setComboList(list);
}

// Applies a choice and brings the dependent cells of the column in line with it. Most of the work
// goes into the cost type and the table usage, as both decide which of the other cells apply.
void CostDatabaseForm::componentCosts_ComboCloseUp(Grid& g, EventArgs& e) {
    const bool fittings = isFittings(g);
    const int16_t jctType = fittings ? 0 : CurrentJctType;
    const int r = e.row, c = e.col;
    const std::string chosen = g.editText();
    if (chosen.empty() || chosen == g.textMatrix(r, c)) return;
    const int32_t perBefore = Optimization::GetCostPerNumber(g.textMatrix(kRowCostPer, c));
    g.setTextMatrix(r, c, chosen);
    // Read after the choice is written, so it is already the new type when the cost type was
    // edited, while perBefore still holds the earlier kind.
    const int32_t type = Optimization::GetCostTypeNumber(g.textMatrix(kRowCostType, c), 1);
    const bool accepted =
        Optimization::IsCostPerValidForCostType(fittings ? Optimization::RefersTo::Fitting
                                                         : Optimization::RefersTo::Junction,
                                                perBefore, type, jctType);
    const std::string timeUnit = preferredUnitOf(Units::TimeLongUnits);
    const auto set = [&](int row, const std::string& text) { g.setTextMatrix(row, c, text); };
    // Opens a closed cell with a starting value but leaves an entry the user has made. Plain set
    // is used where the old content can no longer apply.
    const auto setIfNA = [&](int row, const std::string& text) {
        if (g.textMatrix(row, c) == kNA) set(row, text);
    };
    if (r == kRowCostType) {
        if (type == 3) {
            if (!accepted) {
                if (!fittings) set(kRowSizeTable, kNA);
                set(kRowCostPer, "Time");
                set(kRowPerUnits, timeUnit);
            }
            setIfNA(kRowTimeTable, kNoTable);
        } else {
            if (!accepted) {
                set(kRowCostPer, "Item");
                set(kRowPerUnits, kNA);
                // A size table is opened here only when the Cost Per kind had to be replaced;
                // otherwise the cell stays as it was.
                setIfNA(kRowSizeTable, kNoTable);
            }
            set(kRowTimeTable, kNA);
        }
    } else if (r == kRowTableUsage) {
        const int usage = Optimization::GetScaleTableUsageNumber(chosen);
        // Example: a column with Cost 500 and no table is switched to a table of costs. Multiplier
        // goes from "NA" to "1", the size table from "NA" to "(None)", and Cost becomes "NA".
        // Switching back closes the multiplier and the size table and reopens Cost empty; the 500
        // does not return.
        if (usage == 2) {
            setIfNA(kRowMultiplier, "1");
            setIfNA(kRowSizeTable, kNoTable);
            set(kRowCost, kNA);
            if (type == 3 && (jctType == kCompressorJct || jctType == kControlValveJct)) {
                set(kRowCostPer, "Time per Item");
                if (!accepted) set(kRowPerUnits, timeUnit);
            } else {
                set(kRowCostPer, kNA);
                set(kRowPerUnits, kNA);
            }
        } else {
            set(kRowMultiplier, kNA);
            // Reopens the cost after a table of costs had closed it. A cost that is already
            // entered stays when the user moves between no table and a table of multipliers.
            setIfNA(kRowCost, "");
            if (usage == 1) {
                setIfNA(kRowSizeTable, kNoTable);
                if (type == 3) {
                    set(kRowCostPer, "Time");
                    if (!accepted) set(kRowPerUnits, timeUnit);
                } else {
                    set(kRowCostPer, "Item");
                    set(kRowPerUnits, kNA);
                }
            } else {
                set(kRowSizeTable, kNA);
                // Without a table the present kind may stay, so a cost per diameter is kept if it
                // suits the cost type. With a table of multipliers, above, the kind is set in any
                // case.
                if (!accepted) {
                    set(kRowCostPer, type == 3 ? "Time" : "Item");
                    set(kRowPerUnits, type == 3 ? timeUnit : std::string(kNA));
                }
            }
        }
    } else if (r == kRowCostPer) {
        alignJctUnits(g, c);
    }
    // Keeps the editor's text equal to the cell when it closes, as in the materials grid.
    g.setEditText(chosen);
    markModified();
    (fittings ? AddLossCostsChanged : JctCostsChanged) = true;
    ShadeNACells(g, c);
    MarkJctComboCells(g, c);
}

// The page's flag is cleared here because storeComponentCosts serves two pages and leaves their
// flags alone.
void CostDatabaseForm::StoreJctCosts() {
    storeComponentCosts(GRD_JctCosts, CurrentJctRef);
    JctCostsChanged = false;
}

// The shared counterpart of StoreMaterialCosts: it empties the object's cost group and adds the
// grid's columns back. It returns before touching anything when no object is selected or the node
// was only a heading.
void CostDatabaseForm::storeComponentCosts(Grid& g, const std::string& reference) {
    const bool fittings = isFittings(g);
    if (reference.empty() || reference == kNA) return;
    const int16_t groupIndex = CostMgr.FindCostGroupIndex(reference);
    if (groupIndex > 0) CostMgr.RemoveAllCostItemsFromGroup(groupIndex);
    // Brings every form of "nothing chosen" in the grid to the word "None"; loadComponentCostGrid
    // turns it back into "NA" or "(None)", whichever suits the cell.
    const auto named = [](const std::string& text) {
        const std::string t = TextBasics::trimmed(text);
        return t.empty() || t == kNA || t == "None" || t == kNoTable ? std::string("None") : t;
    };
    for (int c = 1; c < g.cols(); ++c) {
        const std::string key = g.cellDataText(0, c);
        const int keyGroup = key.size() > 1 ? std::atoi(key.c_str() + 1) : 0;
        if (keyGroup != 0 && keyGroup != groupIndex) continue;
        Optimization::NewCostItem item;
        item.CostFileName = CostDBPath;
        item.RefersToType = fittings ? Optimization::RefersTo::Fitting : Optimization::RefersTo::Junction;
        item.RefersToName = reference;
        item.Name = TextBasics::trimmed(g.textMatrix(kRowDescription, c));
        const int32_t type = Optimization::GetCostTypeNumber(g.textMatrix(kRowCostType, c), 1);
        const int32_t usage = Optimization::GetScaleTableUsageNumber(g.textMatrix(kRowTableUsage, c));
        // The value stands in the Multiplier row for a table of costs and in the Cost row
        // otherwise. The other of the two cells holds "NA", which would fail the numeric check
        // below.
        const std::string value = TextBasics::trimmed(g.textMatrix(usage == 2 ? kRowMultiplier : kRowCost, c));
        const int32_t per = Optimization::GetCostPerNumber(g.textMatrix(kRowCostPer, c));
        // A negative number, for a usage text that is not recognised, is stored as 0, which means
        // no table.
        item.TableUsage = static_cast<int16_t>(usage < 0 ? 0 : usage);
        item.DependentUnits = TextBasics::trimmed(g.textMatrix(kRowPerUnits, c));
        item.Dependent2Units = "None";
        item.Material = named(g.textMatrix(kRowMaterial, c));
        item.MaterialSize = named(g.textMatrix(kRowSize, c));
        item.MaterialType = named(g.textMatrix(kRowType, c));
        item.SizeTable = named(g.textMatrix(kRowSizeTable, c));
        item.TimeTable = named(g.textMatrix(kRowTimeTable, c));
        item.IndependentUnits = CMB_MonetaryUnit.text();
        int16_t result = -999;
        if (type > 0 && CommonNumbers::isNumericText(value) && per > 0 && !item.DependentUnits.empty()) {
            // With cost type 1 and Cost Per kind 2 the ID below becomes 10010210 for a junction
            // and 10010201 for a fitting.
            item.CostValue = static_cast<float>(CommonNumbers::ParseDouble(value));
            // "10", the cost type and the Cost Per kind in two digits each, then "10" for junctions or "01" for
            // fittings, which are priced with their pipes.
            item.CostID = ((10 * 100 + type) * 100 + per) * 100 + (fittings ? 1 : 10);
            // The one step that really differs between the two pages: each kind of item has its
            // own add method in the cost manager.
            result = fittings ? CostMgr.AddAddLossCost(item) : CostMgr.AddJctCost(item);
        }
        if (result != 0)
            MsgBox(std::string(fittings ? "A cost item for the previous fitting/loss was not added because "
                                        : "A cost item for the previous junction was not added because ") +
                       addFailureReason(result) + "\r\n\r\n" +
                       (fittings ? "Please reselect the previous fitting/loss item and reenter the data as needed."
                                 : "Please reselect the previous junction and reenter the data as needed."),
                   platform::vbExclamation, Version::Texts().AppTitle);
    }
    markModified();
}

// ---------------------------------------------------------------------------------------------------------------
// Pipe Fittings & Losses

void CostDatabaseForm::wireFittingsPage() {
    TVW_AddLoss.on(Event::NodeClick, [this](EventArgs& e) { TVW_AddLoss_NodeClick(e.item); });
    BTN_NewAddLossCost.on(Event::Click, [this](EventArgs&) {
        newComponentCost(GRD_AddLossCosts);
        // Set here because newComponentCost marks only the database as modified.
        AddLossCostsChanged = true;
        BTN_DeleteAddLossCost.setEnabled(CanDeleteCosts(GRD_AddLossCosts));
    });
    BTN_DeleteAddLossCost.on(Event::Click, [this](EventArgs&) {
        Grid& g = GRD_AddLossCosts;
        if (!CanDeleteCosts(g) || !DeleteSelectedCosts(g)) return;
        AddLossCostsChanged = true;
        markModified();
        g.select(0, 0);
        BTN_DeleteAddLossCost.setEnabled(false);
    });
    // Handled by the same methods as the junction grid, which recognise this one through
    // isFittings.
    GRD_AddLossCosts.on(Event::BeforeEdit, [this](EventArgs& e) { componentCosts_BeforeEdit(GRD_AddLossCosts, e); });
    GRD_AddLossCosts.on(Event::ComboCloseUp,
                        [this](EventArgs& e) { componentCosts_ComboCloseUp(GRD_AddLossCosts, e); });
    GRD_AddLossCosts.on(Event::AfterEdit, [this](EventArgs&) {
        if (EditChangesCell) {
            markModified();
            AddLossCostsChanged = true;
        }
        if (GRD_AddLossCosts.currentCol() >= 1) {
            ShadeNACells(GRD_AddLossCosts, GRD_AddLossCosts.currentCol());
            MarkJctComboCells(GRD_AddLossCosts, GRD_AddLossCosts.currentCol());
        }
    });
    const auto deleteState = [this](EventArgs&) {
        BTN_DeleteAddLossCost.setEnabled(!readOnly_ && CanDeleteCosts(GRD_AddLossCosts));
    };
    GRD_AddLossCosts.on(Event::MouseUp, deleteState);
    GRD_AddLossCosts.on(Event::LostFocus, deleteState);
}

void CostDatabaseForm::setupFittingsPage() {
    for (Control* c : {static_cast<Control*>(&TVW_AddLoss), static_cast<Control*>(&GRD_AddLossCosts),
                       static_cast<Control*>(&BTN_NewAddLossCost), static_cast<Control*>(&BTN_DeleteAddLossCost),
                       static_cast<Control*>(&LBL_CurrentAddLoss), static_cast<Control*>(&LBL_AddLossLegend)})
        TAB_Specs.placeOnTab(*c, 3);
    BTN_NewAddLossCost.setCaption("&New Cost");
    BTN_DeleteAddLossCost.setCaption("&Delete Cost");
    LBL_AddLossLegend.setCaption("Handbook Database List Definitions");
    for (int i = 0; i < static_cast<int>(AddLossCategoryViews::kAbbreviationLegend.size()); ++i) {
        LBL_Abbreviations[i].setCaption(AddLossCategoryViews::kAbbreviationLegend[static_cast<size_t>(i)]);
        TAB_Specs.placeOnTab(LBL_Abbreviations[i], 3);
    }
    // With no library the tree stays empty, and FillFittingsTree then hides the page until an
    // engineering database with fittings is loaded.
    EngAddLossLib.reset();
    FillFittingsTree();
}

// Starts from a new library each time, so nothing of an earlier database remains. If the file
// cannot be opened the library exists but holds no items, and the tree built from it is empty.
// FillFittingsTree has to follow for the page to show the result.
void CostDatabaseForm::LoadFittings() {
    EngAddLossLib = std::make_unique<CAddLossMgr>();
    EngAddLossLib->SetCategoryParentMgr(EngAddLossLib.get());
    std::ifstream file = platform::openRegularFile(EngDBFileName);
    if (file) ReadAddLossSection(*EngAddLossLib, file, 0, true);
}

// Resets the page before the tree is filled, which drops edits that were not stored. Categories
// without items add no heading.
void CostDatabaseForm::FillFittingsTree() {
    TVW_AddLoss.Clear();
    CurrentAddLossRef.clear();
    AddLossCostsChanged = false;
    SetupCostGrid(GRD_AddLossCosts);
    LBL_CurrentAddLoss.setCaption("Current: ");
    BTN_NewAddLossCost.setEnabled(false);
    BTN_DeleteAddLossCost.setEnabled(false);
    if (EngAddLossLib)
        for (int32_t category = 1; category <= CAddLossMgr::kNumCategories; ++category)
            if (CAddLossCategory* items = EngAddLossLib->AddLossCategory(category); items && items->count() > 0)
                AddLossCategoryViews::FillLossTree(*items, TVW_AddLoss);
    // Without fittings in the engineering database the page has nothing to price.
    TAB_Specs.setTabVisible(3, !readOnly_ && TVW_AddLoss.nodeCount() > 0);
    setTreeButtons(3);
}

void CostDatabaseForm::TVW_AddLoss_NodeClick(int node) {
    // As on the other pages, the edits are stored while CurrentAddLossRef still names the fitting
    // they belong to.
    if (AddLossCostsChanged) StoreAddLossCosts();
    setTreeButtons(3);
    BTN_DeleteAddLossCost.setEnabled(false);
    const int parent = TVW_AddLoss.parent(node);
    // A node without a parent is a heading and cannot be priced. Its "NA" reference gives an empty
    // grid and makes a later store return at once.
    if (parent <= 0) {
        loadComponentCostGrid(GRD_AddLossCosts, kNA);
        CurrentAddLossRef = kNA;
        AddLossCostsChanged = false;
        LBL_CurrentAddLoss.setCaption("Current: ");
        BTN_NewAddLossCost.setEnabled(false);
        return;
    }
    // A fitting's node carries its catalog position; the reference is the fitting's ID.
    std::string reference = kNA;
    const std::string& key = TVW_AddLoss.node(node).key;
    // The digits after the last 'I' of the key are the position in the library. If the key has
    // none, or no item is found there, the reference stays "NA" and nothing would be stored under
    // it.
    if (const size_t at = key.rfind('I'); at != std::string::npos && EngAddLossLib)
        if (const CAddLoss* item = EngAddLossLib->AddLossItem(std::atoi(key.c_str() + at + 1)))
            reference = std::to_string(item->ID);
    BTN_NewAddLossCost.setEnabled(!readOnly_);
    loadComponentCostGrid(GRD_AddLossCosts, reference);
    CurrentAddLossRef = reference;
    AddLossCostsChanged = false;
    LBL_CurrentAddLoss.setCaption("Current: " + TVW_AddLoss.node(parent).text + " - " + TVW_AddLoss.node(node).text);
}

void CostDatabaseForm::StoreAddLossCosts() {
    storeComponentCosts(GRD_AddLossCosts, CurrentAddLossRef);
    AddLossCostsChanged = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The tree buttons of the item pages and of the summary

TreeView& CostDatabaseForm::pageTree(int page) {
    // Page numbers are tab numbers: 1 to 3 are the item pages, and any other number, in practice
    // 8, means the summary.
    switch (page) {
    case 1: return TVW_Materials;
    case 2: return TVW_Junctions;
    case 3: return TVW_AddLoss;
    default: return TVW_Summary;
    }
}

// Sets the page's tree buttons by its present selection. It has to be called after each change of
// the selection or the tree, as nothing here follows the tree by itself.
void CostDatabaseForm::setTreeButtons(int page) {
    const TreeView& tree = pageTree(page);
    const int selected = tree.selectedItem();
    // The second test rejects a selection beyond the present nodes. Expanding a branch further
    // requires that the selected node has children.
    const bool any = selected > 0 && selected <= tree.nodeCount();
    BTN_ExpandTree[page].setEnabled(any);
    BTN_CollapseTree[page].setEnabled(any);
    BTN_ExpandNode[page].setEnabled(any && !tree.children(selected).empty());
}

void CostDatabaseForm::setupTreeButtons() {
    // The button arrays are indexed by page number and have gaps between 3 and 8. Because of this
    // the click handlers can use the index of the clicked button directly as the page.
    for (int page : {1, 2, 3, 8}) {
        for (auto* buttons : {&BTN_ExpandTree, &BTN_CollapseTree, &BTN_ExpandNode}) {
            TAB_Specs.placeOnTab((*buttons)[page], page);
            (*buttons)[page].setEnabled(false);
        }
        // Worded rather than pictured, so that a reader knows at once what each does; the tool tips keep the longer
        // wording. The four pages share their words, so no access key stands for two buttons.
        BTN_ExpandNode[page].setCaption("Expand Branch");
        BTN_ExpandTree[page].setCaption("Expand All");
        BTN_CollapseTree[page].setCaption("Collapse All");
        BTN_ExpandTree[page].setToolTipText("Expand Entire Tree");
        BTN_CollapseTree[page].setToolTipText("Collapse Tree and All Branches");
        BTN_ExpandNode[page].setToolTipText("Expand Entire Branch");
    }
}

void CostDatabaseForm::wireTreeButtons() {
    // Clicking a button takes the focus away from the tree; this returns it so that the keyboard
    // works there again. A tree that is hidden or disabled is left alone.
    const auto focusTree = [this](int page) {
        TreeView& tree = pageTree(page);
        if (tree.isEffectivelyEnabled() && tree.isEffectivelyVisible()) tree.SetFocus();
    };
    // One handler serves the buttons of all pages: e.index is the page, and pageTree turns it into
    // the tree to expand.
    BTN_ExpandTree.on(Event::Click, [this, focusTree](EventArgs& e) {
        CommonControls::SetTreeExpanded(true, pageTree(e.index));
        focusTree(e.index);
    });
    BTN_CollapseTree.on(Event::Click, [this, focusTree](EventArgs& e) {
        CommonControls::SetTreeExpanded(false, pageTree(e.index));
        focusTree(e.index);
    });
    BTN_ExpandNode.on(Event::Click, [this, focusTree](EventArgs& e) {
        CommonControls::SetSelectedNodeExpanded(true, pageTree(e.index));
        focusTree(e.index);
    });
}
