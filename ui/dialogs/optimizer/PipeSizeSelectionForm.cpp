// The Select Pipe Sizes dialog: the catalog tree, adding and removing entries, and the duct grid.
#include "ui/dialogs/optimizer/PipeSizeSelectionForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonSort.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/dialogs/optimizer/DuctSizeForm.h"
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"
#include "units/controls/NumberWithUnits.h"
#include "units/Units.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

#include <cmath>

using namespace platform::ui;

namespace {

// Grid positions come from repeated single precision addition and the catalog stores its own
// rounding, so dimensions are compared by this ratio, not for equality.
constexpr float kOnGrid = 0.99999f;

// Turns the inner diameter into a whole number that fits a list row's item data, keeping four
// decimals: 0.3355 becomes 3355. SortSelectedSizes orders the rows by it, so each row added to
// LST_PipeDataSet needs this key.
int32_t diameterKey(const std::string& material, const std::string& size, const std::string& type) {
    const double key = std::round(static_cast<double>(CUSTOM::GetPipeInnerDiameter(material, size, type)) * 10000.0);
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined in C++.
    return static_cast<int32_t>(std::clamp(key, -2147483648.0, 2147483647.0));
}

// Steps from first towards last by step in single precision; the action answers true to stop.
template <class Action> bool stepRange(float first, float last, float step, Action action) {
    // The direction of the comparison follows the sign of step, and last itself is included: 1 to
    // 2 by 0.5 visits 1, 1.5 and 2. When first already lies beyond last, the action is not called
    // and the result is false.
    for (float v = first; step >= 0 ? v <= last : v >= last; v += step) {
        if (action(v)) return true;
        // A zero step would never advance, so the loop ends after the one visit to first.
        if (step == 0) break;
    }
    return false;
}

}  // namespace

// Wires the controls to their handlers; the data arrives later, in Form_Load, from the parent
// dialog's controls. From then on LST_PipeDataSet is the working copy: adding, deleting and the
// duct grid change only that list, and BTN_Close_Click alone writes back to the parent. The parent
// is held by reference and must outlive this form.
PipeSizeSelectionForm::PipeSizeSelectionForm(PipeOptimizationForm& parent)
    : Form("PipeSizeSelectionForm", "Select Pipe Sizes"), parent_(parent) {
    LBL_ConstraintHeader.setCaption("Pipe Size Range Set Name:");
    LBL_Material.setCaption("Material:");
    LBL_AvailableHeader.setCaption("Available &Material Sizes and Types");
    FRM_Sort.setCaption("So&rt");
    OPT_Sort[0].setCaption("&Standard");
    OPT_Sort[1].setCaption("&Type, Schedule, Class");
    for (int i : OPT_Sort.indexes()) OPT_Sort[i].setContainer(&FRM_Sort);
    BTN_Add.setCaption("&Add >>");
    BTN_AddDuct.setCaption("Add Du&ct Sizes... >>");
    LBL_ConstraintListHeader.setCaption("Use These Si&zes and Types in Range Set");
    LST_PipeDataSet.setMultiSelect(vbMultiSelectExtended);
    BTN_Delete.setCaption("&Delete");
    BTN_Select[0].setCaption("Select Al&l");
    BTN_Select[1].setCaption("&None");
    BTN_Close.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // F1 goes through the Help button's own click, so both open the same topic.
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1) BTN_Help.user().click();
    });
    for (int i : OPT_Sort.indexes()) OPT_Sort[i].on(Event::Click, [this, i](EventArgs&) { OPT_Sort_Click(i); });
    BTN_Add.on(Event::Click, [this](EventArgs&) { BTN_Add_Click(); });
    TVW_MaterialSizes.on(Event::DblClick, [this](EventArgs&) {
        const int node = TVW_MaterialSizes.selectedItem();
        // Double-clicking a top-level node adds nothing, since BTN_Add_Click would take in its
        // whole branch. That needs the Add button.
        if (node > 0 && TVW_MaterialSizes.parent(node) > 0) BTN_Add_Click();
    });
    BTN_AddDuct.on(Event::Click, [this](EventArgs&) { BTN_AddDuct_Click(); });
    BTN_Delete.on(Event::Click, [this](EventArgs&) { BTN_Delete_Click(); });
    LST_PipeDataSet.on(Event::DblClick, [this](EventArgs&) { BTN_Delete_Click(); });
    for (int i : BTN_Select.indexes()) BTN_Select[i].on(Event::Click, [this, i](EventArgs&) { BTN_Select_Click(i); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, 2502);
    });
    LayOutDialog();
}

// Reads the material, the range set name and the current entries from the parent's controls.
// material_ has to be set first, because filling the tree and computing the diameter keys both
// look it up by name.
void PipeSizeSelectionForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    material_ = parent_.CMB_PipeMaterials.text();
    LBL_MaterialName.setCaption(material_);
    const int set = parent_.LST_PipeSizeRangeDataSets.listIndex();
    LBL_ConstraintName.setCaption(set >= 0 ? parent_.LST_PipeSizeRangeDataSets.list(set) : std::string());
    OPT_Sort[0].setValue(true);  // fills the tree
    // Fills the tree directly if setting the option did not do so. For an unknown material this
    // second call also leaves the tree empty.
    if (TVW_MaterialSizes.nodeCount() == 0) OPT_Sort_Click(0);
    LST_PipeDataSet.Clear();
    for (const ListEntry& entry : parent_.LST_PipeSizes.entries()) {
        // Undoes the "size, type" form that addEntry builds, splitting at the first comma: "4, Sch
        // 40" gives size "4" and type "Sch 40". Without a comma the whole text is the size and the
        // type stays empty.
        const size_t comma = entry.text.find(',');
        const std::string size = comma == std::string::npos ? entry.text : entry.text.substr(0, comma);
        const std::string type =
            comma == std::string::npos ? std::string() : TextBasics::trimmed(entry.text.substr(comma + 1));
        LST_PipeDataSet.AddItem(entry.text);
        // The key is worked out again here because BTN_Close_Click hands back only the texts.
        LST_PipeDataSet.setItemData(LST_PipeDataSet.newIndex(), diameterKey(material_, size, type));
    }
    const int16_t m = CUSTOM::FindPipeMaterialByName(material_);
    // m must be tested before it is used as an index; a material that was not found hides the
    // button.
    BTN_AddDuct.setVisible(m > 0 && PipesState().PipeMaterials[static_cast<size_t>(m)].Geometry == 4);
}

// Rebuilds the tree in one of two layouts: index 0 puts sizes at the top with their types below,
// the other puts type names at the top with the sizes that offer them below. Code reading the tree
// must therefore go through sizeAndType or check typeSort.
void PipeSizeSelectionForm::OPT_Sort_Click(int index) {
    HourglassPointer hourglass;
    TreeView& tree = TVW_MaterialSizes;
    tree.Clear();
    const int16_t m = CUSTOM::FindPipeMaterialByName(material_);
    if (m <= 0) return;
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
    const std::string mt = std::to_string(m);
    if (index == 0) {
        for (int16_t i = 1; i <= material.NumSizes(); ++i) {
            const CPipeSize& size = material.PipeSize(i);
            // Node keys carry the material, size and type numbers, and the first letter tells
            // layout and level apart. For material 3, size 2, type 1 the keys are "S3-2" and
            // "T3-2-1" here, and the child is "R3-2-1" in the layout by type.
            const std::string root = "S" + mt + "-" + std::to_string(i);
            tree.Add("", tvwLast, root, size.Name());
            for (int16_t j = 1; j <= size.NumTypes(); ++j)
                tree.Add(root, tvwChild, "T" + mt + "-" + std::to_string(i) + "-" + std::to_string(j),
                         size.PipeType(j).Name);
        }
        return;
    }
    std::vector<std::string> names;
    int16_t count = 0;
    PIPEMod::ListTypeNames(material, names, count, true);
    for (int16_t k = 1; k <= count; ++k) {
        // k counts from 1 for the node key, while the vector starts at 0.
        const std::string& name = names[static_cast<size_t>(k - 1)];
        const std::string root = "O" + mt + "-" + std::to_string(k);
        tree.Add("", tvwLast, root, name);
        for (int16_t i = 1; i <= material.NumSizes(); ++i) {
            const CPipeSize& size = material.PipeSize(i);
            for (int16_t j = 1; j <= size.NumTypes(); ++j)
                if (PIPEMod::IsSameScheduleName(name, size.PipeType(j).Name)) {
                    tree.Add(root, tvwChild, "R" + mt + "-" + std::to_string(i) + "-" + std::to_string(j), size.Name());
                    // A size is listed at most once under a type name, even if several of its
                    // types match that name.
                    break;
                }
        }
    }
}

// Parent and child swap roles with the sort: under "Sch 40" the child "4" is the size, while under
// "4" the child "Sch 40" is the type. The node must have a parent, so callers check that or pass a
// child.
void PipeSizeSelectionForm::sizeAndType(int node, std::string& size, std::string& type) const {
    const TreeView& tree = TVW_MaterialSizes;
    const int parent = tree.parent(node);
    if (typeSort()) {
        size = tree.node(node).text;
        type = tree.node(parent).text;
    } else {
        size = tree.node(parent).text;
        type = tree.node(node).text;
    }
}

// Appends without looking for duplicates or order; callers finish with SortSelectedSizes, which
// settles both. Form_Load relies on the comma to take the text apart again.
void PipeSizeSelectionForm::addEntry(const std::string& size, const std::string& type) {
    LST_PipeDataSet.AddItem(size + ", " + type);
    LST_PipeDataSet.setItemData(LST_PipeDataSet.newIndex(), diameterKey(material_, size, type));
}

void PipeSizeSelectionForm::BTN_Add_Click() {
    const TreeView& tree = TVW_MaterialSizes;
    const int node = tree.selectedItem();
    if (node <= 0) return;
    std::string size, type;
    if (tree.parent(node) > 0) {
        sizeAndType(node, size, type);
        addEntry(size, type);
    } else {
        // A top-level node stands for its whole branch: a size brings in all its listed types, a
        // type name all sizes listed under it.
        for (int child : tree.children(node)) {
            sizeAndType(child, size, type);
            addEntry(size, type);
        }
    }
    SortSelectedSizes();
}

// Rebuilds the list in key order and drops repeated texts. Rows are compared by text and not by
// key, so two types of equal diameter both stay, while "4, Sch 40" added twice is kept once. The
// rebuild also loses the selection.
void PipeSizeSelectionForm::SortSelectedSizes() {
    // The sort and the loop below count from 1, so slot 0 holds a filler in both vectors to keep
    // keys and texts aligned.
    std::vector<int32_t> keys{0};
    std::vector<std::string> texts{""};
    for (const ListEntry& e : LST_PipeDataSet.entries()) {
        keys.push_back(e.itemData);
        texts.push_back(e.text);
    }
    // The count is taken before Clear, as the loop below still needs it.
    const int32_t n = LST_PipeDataSet.listCount();
    if (n > 0) CommonSort::SortSizeListWithIndex(keys, texts, n);
    LST_PipeDataSet.Clear();
    for (int32_t i = 1; i <= n; ++i) {
        if (LST_PipeDataSet.indexOf(texts[static_cast<size_t>(i)]) >= 0) continue;
        LST_PipeDataSet.AddItem(texts[static_cast<size_t>(i)]);
        LST_PipeDataSet.setItemData(LST_PipeDataSet.newIndex(), keys[static_cast<size_t>(i)]);
    }
}

void PipeSizeSelectionForm::BTN_Delete_Click() {
    // Runs from the end because removing a row moves the later ones up; going forwards would skip
    // the row after each removal.
    for (int i = LST_PipeDataSet.listCount() - 1; i >= 0; --i)
        if (LST_PipeDataSet.selected(i)) LST_PipeDataSet.RemoveItem(i);
    SortSelectedSizes();
}

// Index 0 selects every row and index 1 clears the selection. The list is hidden meanwhile and
// must be shown again at the end.
void PipeSizeSelectionForm::BTN_Select_Click(int index) {
    LST_PipeDataSet.setVisible(false);
    for (int i = 0; i < LST_PipeDataSet.listCount(); ++i) LST_PipeDataSet.setSelected(i, index == 0);
    LST_PipeDataSet.setVisible(true);
}

// Replaces the parent's list with the texts in their sorted order, then closes through the cancel
// handler, which only unloads the form.
void PipeSizeSelectionForm::BTN_Close_Click() {
    parent_.LST_PipeSizes.Clear();
    for (const ListEntry& e : LST_PipeDataSet.entries()) parent_.LST_PipeSizes.AddItem(e.text);
    BTN_Cancel_Click();
}

void PipeSizeSelectionForm::BTN_Cancel_Click() { Unload(); }

// Returns the text of the selected node's top-level node, or an empty string with no selection.
// That text is a type name only in the layout by type, so BTN_AddDuct_Click checks typeSort before
// using it.
std::string PipeSizeSelectionForm::GetSelectedTypeName() const {
    const TreeView& tree = TVW_MaterialSizes;
    const int node = tree.selectedItem();
    if (node <= 0) return {};
    const int parent = tree.parent(node);
    return parent > 0 ? tree.node(parent).text : tree.node(node).text;
}

// Walks the grid's heights and, where one fits a side of the duct, looks for the other side among
// the widths. With widths 1 to 1 and heights 2 to 2, a catalog duct 2 wide and 1 high matches
// turned: its width meets height 2 and its height meets width 1.
bool PipeSizeSelectionForm::IsDuctSizeInGrid(const std::string& size, const std::string& type,
                                             const std::string& chosenType, float minWidth, float maxWidth,
                                             float widthStep, float minHeight, float maxHeight,
                                             float heightStep) const {
    if (type != chosenType) return false;
    const float w = CUSTOM::GetPipeNonCylinderDim1(material_, size, type);
    const float h = CUSTOM::GetPipeNonCylinderDim2(material_, size, type);
    auto near = [](float a, float b) { return CommonNumbers::IsWithinRatio(a, b, kOnGrid); };
    return stepRange(minHeight, maxHeight, heightStep, [&](float gridH) {
        // Returning here without trying the turned position loses nothing: both sides could meet
        // the same grid height only if the duct is practically square, and turning that changes
        // nothing. A failed width search lets the outer loop go on to the next height.
        if (near(h, gridH)) return stepRange(minWidth, maxWidth, widthStep, [&](float gridW) { return near(w, gridW); });
        if (near(w, gridH)) return stepRange(minWidth, maxWidth, widthStep, [&](float gridW) { return near(h, gridW); });
        return false;
    });
}

// Asks for a type and a grid of widths and heights, then adds the catalog ducts that lie on it.
// Candidates come from the tree, so a grid point without a catalog size adds nothing.
void PipeSizeSelectionForm::BTN_AddDuct_Click() {
    DuctSizeForm ducts(parent_.DialogModel().ModelUnits());
    {
        // The inner block ends the hourglass before the modal dialog is shown.
        HourglassPointer hourglass;
        ducts.Load();
        const int16_t m = CUSTOM::FindPipeMaterialByName(material_);
        std::vector<std::string> names;
        int16_t count = 0;
        if (m > 0) PIPEMod::ListTypeNames(PipesState().PipeMaterials[static_cast<size_t>(m)], names, count, false);
        for (const std::string& name : names) ducts.CMB_Schedule.AddItem(name);
        // In the layout by type the dialog starts on the type selected in the tree; otherwise, or
        // if that name is not in its list, on the first one.
        const int typed = typeSort() ? ducts.CMB_Schedule.indexOf(GetSelectedTypeName()) : -1;
        if (ducts.CMB_Schedule.listCount() > 0) ducts.CMB_Schedule.setListIndex(typed >= 0 ? typed : 0);
    }
    ducts.Show(vbModal, this);
    if (ducts.Cancelled || !ducts.isLoaded()) {
        if (ducts.isLoaded()) ducts.Unload();
        return;
    }
    HourglassPointer hourglass;
    // A box that yields no value counts as 0.
    auto feet = [](const NumberWithUnits& box) { return static_cast<float>(box.inSolverUnit().value_or(0)); };
    const float maxW = feet(ducts.Width[DuctSizeForm::kMax]), minW = feet(ducts.Width[DuctSizeForm::kMin]);
    const float maxH = feet(ducts.Height[DuctSizeForm::kMax]), minH = feet(ducts.Height[DuctSizeForm::kMin]);
    float stepW = feet(ducts.Width[DuctSizeForm::kIncrement]), stepH = feet(ducts.Height[DuctSizeForm::kIncrement]);
    // A zero increment becomes one foot, so widths 1 to 3 are tried at 1, 2 and 3.
    if (stepW == 0) stepW = 1;
    if (stepH == 0) stepH = 1;
    const std::string chosen = ducts.CMB_Schedule.text();
    const TreeView& tree = TVW_MaterialSizes;
    for (int node = 1; node <= tree.nodeCount(); ++node) {
        // Only nodes below a top-level node stand for a size with a type, as sizeAndType requires.
        if (!tree.children(node).empty() || tree.parent(node) == 0) continue;
        std::string size, type;
        sizeAndType(node, size, type);
        if (IsDuctSizeInGrid(size, type, chosen, minW, maxW, stepW, minH, maxH, stepH)) addEntry(size, type);
    }
    SortSelectedSizes();
    if (ducts.isLoaded()) ducts.Unload();
}
