// The pipe material database editor: the tree, the summary, the item commands, OK and Cancel.
#include "ui/databases/MaterialEditForm.h"

#include "platform/ui/Layout.h"

#include <memory>
#include <sstream>

#include "fluids/dialogs/NameForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Screen.h"
#include "ui/databases/ImportMaterialForm.h"
#include "ui/databases/MatNameForm.h"
#include "ui/databases/MaterialEditSupport.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kMaterialEditFormHelpTopic = 529;
// The functions that read the selection go by the first letter of a key: m, s or t. The root key
// must start with none of these, so that the root yields 0 for material, size and type.
const char* const kRootKey = "PipeMaster";
// Also used by SelectTreeNode to recognise material nodes by the text of their parent, so the tree
// and the search have to share this constant.
const char* const kRootText = "Pipe Materials";

void materialEditFormInform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }

// Picture number of an item of the level (0 material, 1 size, 2 type) read from that database.
std::string imageFor(int16_t level, int16_t database) {
    // Each level has three pictures in a row. A local size, for example, is 3 * 1 + 3 = 6, the
    // sixth picture loaded in the constructor; any database that is neither number 1 nor the local
    // one counts as external.
    const int colour = database == 1 ? 1 : database == CUSTOM::kLocalUserDatabase ? 3 : 2;
    return std::to_string(3 * level + colour);
}

// Field `field` (from 1) of a blank-separated key, without its first letter, as a number; 0 when absent.
int16_t keyNumber(const std::string& key, int field) {
    std::istringstream in(key);
    std::string part;
    // After the loop `part` holds the wanted field. With the key "t2 s3 m1", field 1 gives 2,
    // field 2 gives 3 and field 3 gives 1; a field that does not exist ends in 0, which callers
    // read as "nothing selected".
    for (int i = 1; i <= field; ++i)
        if (!(in >> part)) return 0;
    if (part.size() < 2) return 0;
    return static_cast<int16_t>(CommonNumbers::ParseSingle(part.substr(1)));
}

// Meant for items that are not in the local user database: anything other than the internal source
// is described as a network database.
std::string readOnlyText(const std::string& item, int16_t database) {
    return "This " + item + " item is contained in a read-only " +
           (DatabaseSourceType(database) == DBSourceType::InternalDefault ? std::string("internal Corvane")
                                                                          : std::string("network")) +
           " database and cannot be deleted.";
}

}  // namespace

// The materials at the left; at the right the tab strip over its three pages, which stand in one place and show
// one at a time.
void MaterialEditForm::layOutDialog() {
    constexpr int kLeft = 5400, kRight = 7800;
    const auto page = [](Frame& folder, std::vector<LayoutNode> items) { return frame(folder, std::move(items)); };
    declareLayout(
        *this,
        column({row({column({item(LBL_MSTHeader), item(TVW_Materials, kLeft, 3600), item(LBL_Summary),
                             item(LST_Summary, kLeft, 1200),
                             row({item(BTN_New), item(BTN_Edit), item(BTN_Delete)}), row({item(BTN_ImportFile)}),
                             item(LBL_DBInternalColor), item(LBL_DBExternalColor), item(LBL_DBLocalUserColor)}),
                     column({item(TAB_Specs, kRight, spacing::kTabHeader),
                             page(FRM_TabFolder[0],
                                  {item(LVW_FrictionDataSets, kRight - 240, 3000),
                                   row({item(BTN_NewFrictionDataSet), item(BTN_EditFrictionDataSet),
                                        item(BTN_DeleteFrictionDataSet), item(BTN_SetAsDefaultFrictionDataSet)}),
                                   row({item(BTN_SetAsDefaultFrictionAll)})}),
                             page(FRM_TabFolder[1],
                                  {item(LVW_InsulationDataSets, kRight - 240, 3000),
                                   row({item(BTN_NewInsulationDataSet), item(BTN_EditInsulationDataSet),
                                        item(BTN_DeleteInsulationDataSet), item(BTN_SetAsDefaultInsulationDataSet)}),
                                   row({item(BTN_SetAsDefaultInsulationAll)})}),
                             page(FRM_TabFolder[2],
                                  {item(GRD_PhysicalProperties, kRight - 240, 3000), item(BTN_SpecifyPhysicalProperties),
                                   frame(FRM_Graph, {row({item(CMB_GraphPropertyTypes), item(BTN_Graph)})})})})}),
                buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
    // The pages share one place, so the first is shown and the other two are hidden from the
    // start. Form_Load and TAB_Specs_Click keep to the same rule and also switch the enabled
    // state.
    for (int i = 0; i < 3; ++i) FRM_TabFolder[i].setVisible(i == 0);
}

// Builds the controls, puts them into their pages and connects the handlers; no data is read here.
// The tree and the lists are filled in Form_Load. The units reference is kept, not copied, so the
// units state must outlive the form.
MaterialEditForm::MaterialEditForm(const Units::UnitsModelModuleState& units)
    : Form("MaterialEditForm", "Pipe Material Database"), units_(units) {
    LBL_MSTHeader.setCaption("&Pipe Materials, Sizes and Types:");
    LBL_Summary.setCaption("Material Summary:");
    LBL_DBInternalColor.setCaption("Corvane Internal Database (Read-Only)");
    LBL_DBExternalColor.setCaption("External Database (Read-Only)");
    LBL_DBLocalUserColor.setCaption("Local User Database");
    LBL_DBInternalColor.setBackColor(0x00C0C0C0);
    LBL_DBExternalColor.setBackColor(0x00FFC0C0);
    LBL_DBLocalUserColor.setBackColor(0x00C0FFC0);
    // Root, then for material, size and type one picture per database colour (internal, external, local).
    static const char* const kPictures[] = {"mst_material_internal", "mst_material_external", "mst_material_local",
                                            "mst_size_internal",     "mst_size_external",     "mst_size_local",
                                            "mst_type_internal",     "mst_type_external",     "mst_type_local",
                                            "mst_root"};
    // Pictures are keyed from "1" to "10", one above their array index, and imageFor computes the
    // same keys. Reordering the array would give items the wrong picture; the tenth is the root's.
    for (int i = 0; i < 10; ++i) IML_Materials.Add(std::to_string(i + 1), kPictures[i]);
    BTN_New.setCaption("&New Material...");
    BTN_Edit.setCaption("&Edit Material...");
    BTN_Delete.setCaption("&Delete Material...");
    BTN_ImportFile.setCaption("Import From &File...");
    TAB_Specs.Add(-1, "Friction", "  Friction Data &Sets  ");
    TAB_Specs.Add(-1, "Insulation", "  &Insulation Data Sets  ");
    TAB_Specs.Add(-1, "Properties", "  Pipe &Thermophysical Properties  ");
    // Controls placed in a page frame are hidden and disabled along with it, so switching tabs
    // needs to touch only the three frames.
    for (Control* c : std::initializer_list<Control*>{&LVW_FrictionDataSets, &BTN_NewFrictionDataSet,
                                                      &BTN_EditFrictionDataSet, &BTN_DeleteFrictionDataSet,
                                                      &BTN_SetAsDefaultFrictionDataSet, &BTN_SetAsDefaultFrictionAll})
        c->setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{
             &LVW_InsulationDataSets, &BTN_NewInsulationDataSet, &BTN_EditInsulationDataSet,
             &BTN_DeleteInsulationDataSet, &BTN_SetAsDefaultInsulationDataSet, &BTN_SetAsDefaultInsulationAll})
        c->setContainer(&FRM_TabFolder[1]);
    for (Control* c : std::initializer_list<Control*>{&GRD_PhysicalProperties, &BTN_SpecifyPhysicalProperties,
                                                      &FRM_Graph})
        c->setContainer(&FRM_TabFolder[2]);
    CMB_GraphPropertyTypes.setContainer(&FRM_Graph);
    BTN_Graph.setContainer(&FRM_Graph);
    // Both data set pages use the same access letters. This works because a single page is enabled
    // at a time.
    BTN_NewFrictionDataSet.setCaption("Ne&w Data Set...");
    BTN_EditFrictionDataSet.setCaption("Ed&it Data Set...");
    BTN_DeleteFrictionDataSet.setCaption("Dele&te Data Set...");
    BTN_SetAsDefaultFrictionDataSet.setCaption("Set as Defau&lt");
    BTN_SetAsDefaultFrictionAll.setCaption("Set as Default for &All");
    BTN_NewInsulationDataSet.setCaption("Ne&w Data Set...");
    BTN_EditInsulationDataSet.setCaption("Ed&it Data Set...");
    BTN_DeleteInsulationDataSet.setCaption("Dele&te Data Set...");
    BTN_SetAsDefaultInsulationDataSet.setCaption("Set as Defau&lt");
    BTN_SetAsDefaultInsulationAll.setCaption("Set as Default for &All");
    BTN_SpecifyPhysicalProperties.setCaption("Specif&y Properties...");
    FRM_Graph.setCaption("&Review Graph");
    CMB_GraphPropertyTypes.setStyle(vbComboDropdownList);
    BTN_Graph.setCaption("Show &Graph...");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");

    layOutDialog();

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    // Asks only when the user closes the window by its own menu or close box. An Unload from the
    // OK or Cancel handler passes through, so Cancel does not ask twice.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu && !confirmCancel()) e.cancel = true;
    });
    TAB_Specs.on(Event::Click, [this](EventArgs&) { TAB_Specs_Click(); });
    TVW_Materials.on(Event::NodeClick, [this](EventArgs&) { TVW_Materials_NodeClick(); });
    BTN_New.on(Event::Click, [this](EventArgs&) { BTN_New_Click(); });
    BTN_Edit.on(Event::Click, [this](EventArgs&) { BTN_Edit_Click(); });
    BTN_Delete.on(Event::Click, [this](EventArgs&) { BTN_Delete_Click(); });
    BTN_ImportFile.on(Event::Click, [this](EventArgs&) { BTN_ImportFile_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        if (confirmCancel()) Unload();
    });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });

    LVW_FrictionDataSets.on(Event::ItemClick, [this](EventArgs&) { LVW_FrictionDataSets_ItemClick(); });
    LVW_InsulationDataSets.on(Event::ItemClick, [this](EventArgs&) { LVW_InsulationDataSets_ItemClick(); });
    // The handler captures the list pointer by value, since the loop variable is gone by the time
    // a column is clicked.
    for (ListView* view : {&LVW_FrictionDataSets, &LVW_InsulationDataSets})
        view->on(Event::ColumnClick, [view](EventArgs& e) {
            // Columns arrive counted from 1, while the sort key counts from 0. A click on the
            // column already sorted ascending turns it to descending; any other click sorts
            // ascending. With sort key 1 ascending, clicking column 2 reverses the order and
            // clicking column 3 starts a new ascending sort.
            const int order = view->sortKey() == e.item - 1 && view->sortOrder() == lvwAscending ? lvwDescending
                                                                                                : lvwAscending;
            view->sort(e.item - 1, order);
        });
    // The two pages share their handlers: the first argument is true for friction and false for
    // insulation. In setAsDefault the second argument is true for the "for All" buttons.
    BTN_NewFrictionDataSet.on(Event::Click, [this](EventArgs&) { newDataSet(true); });
    BTN_NewInsulationDataSet.on(Event::Click, [this](EventArgs&) { newDataSet(false); });
    BTN_EditFrictionDataSet.on(Event::Click, [this](EventArgs&) { editDataSet(true); });
    BTN_EditInsulationDataSet.on(Event::Click, [this](EventArgs&) { editDataSet(false); });
    BTN_DeleteFrictionDataSet.on(Event::Click, [this](EventArgs&) { deleteDataSet(true); });
    BTN_DeleteInsulationDataSet.on(Event::Click, [this](EventArgs&) { deleteDataSet(false); });
    BTN_SetAsDefaultFrictionDataSet.on(Event::Click, [this](EventArgs&) { setAsDefault(true, false); });
    BTN_SetAsDefaultFrictionAll.on(Event::Click, [this](EventArgs&) { setAsDefault(true, true); });
    BTN_SetAsDefaultInsulationDataSet.on(Event::Click, [this](EventArgs&) { setAsDefault(false, false); });
    BTN_SetAsDefaultInsulationAll.on(Event::Click, [this](EventArgs&) { setAsDefault(false, true); });
    BTN_SpecifyPhysicalProperties.on(Event::Click, [this](EventArgs&) { BTN_SpecifyPhysicalProperties_Click(); });
    BTN_Graph.on(Event::Click, [this](EventArgs&) { BTN_Graph_Click(); });
}

void MaterialEditForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // Filling the tree also selects the root and runs the selection handler, so the summary and
    // the buttons are already in a consistent state when the form appears.
    FillMaterialTree();
    FillGraphPropertyList();
    TAB_Specs.setSelectedItem(1);
    for (int i = 0; i < 3; ++i) {
        FRM_TabFolder[i].setEnabled(i == 0);
        FRM_TabFolder[i].setVisible(i == 0);
    }
    // Restores the pointer in case the opener switched it to an hourglass, as this form does
    // before it opens the import dialog.
    screen().setMousePointer(vbDefault);
}

void MaterialEditForm::TAB_Specs_Click() {
    // Tabs count from 1 and page frames from 0: tab 2 shows FRM_TabFolder[1]. With no tab selected
    // the result would match no page.
    const int chosen = TAB_Specs.selectedItem() - 1;
    for (int i = 0; i < 3; ++i) {
        FRM_TabFolder[i].setEnabled(i == chosen);
        FRM_TabFolder[i].setVisible(i == chosen);
    }
}

void MaterialEditForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode == vbKeyF1) {
        // Clearing the key code marks F1 as handled, so it is not processed a second time after
        // the help has opened.
        e.keyCode = 0;
        BTN_Help_Click();
    }
}

void MaterialEditForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kMaterialEditFormHelpTopic);
}

// --- selection ---

namespace {
// Gives an empty key when nothing is selected or the number lies outside the tree; the index
// functions below turn that into 0.
std::string selectedKey(const TreeView& tree) {
    const int node = tree.selectedItem();
    return node > 0 && node <= tree.nodeCount() ? tree.node(node).key : std::string();
}
}  // namespace

int16_t MaterialEditForm::SelectedMaterialIndex() const {
    const std::string key = selectedKey(TVW_Materials);
    if (key.empty()) return 0;
    // A key lists the item first and then its ancestors, so the material is the last field: field
    // 1 of "m1", field 2 of "s3 m1" and field 3 of "t2 s3 m1". The root starts with none of these
    // letters and gives 0.
    return key[0] == 'm' ? keyNumber(key, 1) : key[0] == 's' ? keyNumber(key, 2) : key[0] == 't' ? keyNumber(key, 3) : 0;
}

int16_t MaterialEditForm::SelectedSizeIndex() const {
    const std::string key = selectedKey(TVW_Materials);
    if (key.empty()) return 0;
    // For a type the size is the second field, so "t2 s3 m1" gives 3. A material or the root gives
    // 0, which selectedLevel takes as "no size".
    return key[0] == 's' ? keyNumber(key, 1) : key[0] == 't' ? keyNumber(key, 2) : 0;
}

int16_t MaterialEditForm::SelectedTypeIndex() const {
    const std::string key = selectedKey(TVW_Materials);
    return !key.empty() && key[0] == 't' ? keyNumber(key, 1) : 0;
}

// Turns the selection into a level after checking each number against the library, so the callers
// can index the collections without checks of their own. The root, an empty selection and a key
// that no longer fits the data give -1.
int16_t MaterialEditForm::selectedLevel() const {
    const int16_t k = SelectedMaterialIndex(), j = SelectedSizeIndex(), i = SelectedTypeIndex();
    // The count and the vector are kept separately, so the index is tested against both. Slot 0
    // holds no material, which is why numbers start at 1.
    if (k < 1 || k > PipesState().NumPipeMaterials || k >= static_cast<int16_t>(PipesState().PipeMaterials.size())) return -1;
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(k)];
    if (j == 0) return MSTLevel::Material;
    if (j < 1 || j > m.NumSizes()) return -1;
    if (i == 0) return MSTLevel::Size;
    return i >= 1 && i <= m.PipeSize(j).NumTypes() ? MSTLevel::Type : -1;
}

// The result points into the shared library, not at a copy, so changes made through it take effect
// at once. Do not keep it past an addition or removal of items; it is null when the root is
// selected.
MSTDataSets* MaterialEditForm::selectedItem() {
    const int16_t level = selectedLevel();
    if (level < 0) return nullptr;
    CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    if (level == MSTLevel::Material) return &m;
    CPipeSize& s = m.PipeSize(SelectedSizeIndex());
    if (level == MSTLevel::Size) return &s;
    return &s.PipeType(SelectedTypeIndex());
}

// --- tree ---

void MaterialEditForm::FillMaterialTree() {
    TVW_Materials.Clear();
    // A rebuilt tree may number the materials anew (after a deletion): the grid is filled again at the next
    // material selected, so it never shows the properties of the material that held that number before.
    LastGridMaterial = 0;
    // The root must exist before the materials, and each parent before its children, because every
    // Add names its parent by key.
    TVW_Materials.Add("", tvwLast, kRootKey, kRootText, "10");
    for (int16_t k = 1; k <= PipesState().NumPipeMaterials && k < static_cast<int16_t>(PipesState().PipeMaterials.size()); ++k) {
        const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(k)];
        const std::string mKey = "m" + std::to_string(k);
        TVW_Materials.Add(kRootKey, tvwChild, mKey, m.Name(), imageFor(MSTLevel::Material, m.MSTSourceDBIndex));
        for (int16_t j = 1; j <= m.NumSizes(); ++j) {
            const CPipeSize& s = m.PipeSize(j);
            // The key repeats the parent's key behind its own number, for example "s3 m1" and then
            // "t2 s3 m1". The keys stay unique across the whole tree, and the selected node alone
            // tells its type, size and material.
            const std::string sKey = "s" + std::to_string(j) + " " + mKey;
            TVW_Materials.Add(mKey, tvwChild, sKey, s.Name(), imageFor(MSTLevel::Size, s.MSTSourceDBIndex));
            for (int16_t i = 1; i <= s.NumTypes(); ++i) {
                const CPipeType& t = s.PipeType(i);
                TVW_Materials.Add(sKey, tvwChild, "t" + std::to_string(i) + " " + sKey, t.Name,
                                  imageFor(MSTLevel::Type, t.MSTSourceDBIndex));
            }
        }
    }
    TVW_Materials.setExpanded(1, true);
    TVW_Materials.setSelectedItem(1);
    // Called directly so that the summary, lists and buttons match the newly selected root after
    // each rebuild.
    TVW_Materials_NodeClick();
}

// Selects an item by its names, which survive a rebuild of the tree while the numbers in the keys
// may change. If the size or the type is not found, the nearest ancestor found stays selected; if
// the material itself is missing, the selection is left as it was.
void MaterialEditForm::SelectTreeNode(const std::string& material, const std::string& size, const std::string& type) {
    LVW_FrictionDataSets.Clear();
    auto find = [&](const std::string& text, const std::string& parentText) {
        for (int n = 1; n <= TVW_Materials.nodeCount(); ++n) {
            // The parent must match as well, since the root has none and the same text can occur
            // on different levels.
            const int parent = TVW_Materials.parent(n);
            if (TVW_Materials.node(n).text == text && parent > 0 && TVW_Materials.node(parent).text == parentText)
                return n;
        }
        return 0;
    };
    int found = find(material, kRootText);
    if (found == 0) return;
    if (!size.empty()) {
        const int sizeNode = find(size, material);
        if (sizeNode > 0) {
            found = sizeNode;
            if (!type.empty()) {
                const int typeNode = find(type, size);
                if (typeNode > 0) found = typeNode;
            }
        }
    }
    TVW_Materials.setSelectedItem(found);
    TVW_Materials.setExpanded(found, true);
    TVW_Materials.EnsureVisible(found);
    // The panels follow the selection at once, so the item buttons never act for another level.
    TVW_Materials_NodeClick();
}

void MaterialEditForm::TVW_Materials_NodeClick() {
    fillDataSetLists();
    // Everything starts disabled and is then released according to the level. With the root
    // selected the function returns early and leaves it all off. The edit, delete and default
    // buttons for data sets stay off here even when an item is selected.
    for (Control* c : std::initializer_list<Control*>{
             &BTN_NewFrictionDataSet, &BTN_DeleteFrictionDataSet, &BTN_EditFrictionDataSet,
             &BTN_SetAsDefaultFrictionDataSet, &BTN_SetAsDefaultFrictionAll, &BTN_NewInsulationDataSet,
             &BTN_DeleteInsulationDataSet, &BTN_EditInsulationDataSet, &BTN_SetAsDefaultInsulationDataSet,
             &BTN_SetAsDefaultInsulationAll, &BTN_SpecifyPhysicalProperties, &BTN_Graph})
        c->setEnabled(false);
    GRD_PhysicalProperties.setVisible(false);
    LST_Summary.Clear();
    const int16_t level = selectedLevel();
    // Has to run before the early return, because the root also gets its summary and the captions
    // of its item buttons.
    fillSummary(level);
    if (level < 0) return;

    const int16_t k = SelectedMaterialIndex();
    // The properties belong to the material, so moving between its sizes and types does not fill
    // the grid again. Since k is at least 1 here, the 0 set by FillMaterialTree forces a refill.
    if (k != LastGridMaterial) {
        LastGridMaterial = k;
        FillPhysicalPropertiesGrid();
    }
    // Not null at this point: selectedItem fails only for a negative level, and that case has
    // already returned.
    const MSTDataSets* item = selectedItem();
    LST_Summary.AddItem("Number of Friction Data Sets= " + std::to_string(item->NumFrictionDataSets()));
    LST_Summary.AddItem("Number of Insulation Data Sets= " + std::to_string(item->NumInsulationDataSets()));
    BTN_NewFrictionDataSet.setEnabled(true);
    BTN_NewInsulationDataSet.setEnabled(true);
    BTN_Graph.setEnabled(true);
    GRD_PhysicalProperties.setVisible(true);
    // The source of the material decides, even when a size or type is selected. A local type under
    // a read-only material therefore does not unlock the material's properties.
    BTN_SpecifyPhysicalProperties.setEnabled(PipesState().PipeMaterials[static_cast<size_t>(k)].MSTSourceDBIndex ==
                                             CUSTOM::kLocalUserDatabase);
}

void MaterialEditForm::fillSummary(int16_t level) {
    auto add = [this](const std::string& line) { LST_Summary.AddItem(line); };
    // A geometry of 0 or below adds no line, so ordinary pipes show no geometry in the summary.
    auto geometryLine = [&](int16_t geometry) {
        if (geometry > 0) add("Geometry= " + PIPEMod::GetPipeGeometryName(geometry));
    };
    // Captions and enabled states are set together, so a button never names one level while acting
    // on another. Edit and Delete share one condition: the item must come from the local user
    // database.
    auto buttons = [this](const std::string& item, bool canNew, bool editable, const char* editVerb) {
        BTN_New.setCaption("&New " + std::string(item == "Material" ? "Material" : item == "Size" ? "Size" : "Type") +
                           "...");
        BTN_New.setEnabled(canNew);
        BTN_Edit.setCaption(std::string(editVerb) + item + "...");
        BTN_Delete.setCaption("&Delete " + item + "...");
        BTN_Edit.setEnabled(editable);
        BTN_Delete.setEnabled(editable);
    };
    auto editable = [](int16_t database) { return DatabaseSourceType(database) == DBSourceType::LocalUser; };
    if (level < 0) {
        add("All Materials");
        add("All Sizes");
        add("All Types");
        buttons("Material", true, false, "R&ename ");
        return;
    }
    const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    if (level == MSTLevel::Material) {
        geometryLine(m.Geometry);
        add("Material= " + m.Name());
        add("All Sizes");
        add("All Types");
        buttons("Material", true, editable(m.MSTSourceDBIndex), "R&ename ");
        // Must follow the call above, which has just set the caption to "New Material". With a
        // material selected, New adds a size beneath it; the size level below does the same for
        // types.
        BTN_New.setCaption("&New Size...");
        return;
    }
    const CPipeSize& s = m.PipeSize(SelectedSizeIndex());
    if (level == MSTLevel::Size) {
        geometryLine(s.MaterialGeometry);
        add("Material= " + s.MaterialName);
        add("Size=     " + s.Name());
        add("All Types");
        buttons("Size", true, editable(s.MSTSourceDBIndex), "R&ename ");
        BTN_New.setCaption("&New Type...");
        return;
    }
    const CPipeType& t = s.PipeType(SelectedTypeIndex());
    auto number = [](float v) { return CommonNumbers::textOfSingle(v); };
    // For sections such as a duct this is the hydraulic diameter worked out in the entry dialog,
    // not a width that could be measured.
    add("Diameter= " + number(t.ID) + " " + t.IDUnits);
    if (t.MaterialGeometry > 0) {
        geometryLine(t.MaterialGeometry);
        auto dim = [&](const char* label, float v, const std::string& units) { add(label + number(v) + " " + units); };
        // The same two fields mean something different for each geometry: two diameters of an
        // annulus, the sides of a duct, or a flow area with its perimeter. A helical tube uses the
        // first one only, for its coil.
        switch (t.MaterialGeometry) {
        case 1:
            dim("Outer ID= ", t.NonCylinder1, t.NonCylinder1Units);
            dim("Inner ID= ", t.NonCylinder2, t.NonCylinder2Units);
            break;
        case 4:
            dim("Duct Width= ", t.NonCylinder1, t.NonCylinder1Units);
            dim("Duct Height= ", t.NonCylinder2, t.NonCylinder2Units);
            break;
        case 2:
            dim("Flow Area= ", t.NonCylinder1, t.NonCylinder1Units);
            dim("Wetter Perimeter= ", t.NonCylinder2, t.NonCylinder2Units);
            break;
        case 3: dim("Coil Diameter= ", t.NonCylinder1, t.NonCylinder1Units); break;
        default: break;
        }
    }
    // The unit tells whether a wall thickness was given at all; without one, the line is left out
    // instead of showing a bare number.
    if (CommonStrings::IsStringDefined(t.WallThicknessUnits()))
        add("Wall Thickness= " + number(t.WallThickness()) + " " + t.WallThicknessUnits());
    add("Material= " + t.MaterialName);
    add("Size=     " + t.SizeName);
    add("Type=     " + t.Name);
    // A type has no level below it, so New is disabled; BTN_New_Click returns for this level as
    // well.
    buttons("Type", false, editable(t.MSTSourceDBIndex), "&Edit ");
}

// --- item commands ---

void MaterialEditForm::BTN_New_Click() {
    const int16_t level = selectedLevel();
    // The new item goes one level below the selection: the root leads to a material, a material to
    // a size and a size to a type.
    if (level == MSTLevel::Type) return;
    MatNameForm dialog(units_);
    // Loaded first so that the names and the geometry set below are in place when ShowMSTEdit
    // prepares the controls for the mode. For a new material the geometry keeps its initial -1.
    dialog.Load();
    int16_t mode = MatNameForm::NewMaterial;
    if (level == MSTLevel::Material) {
        const CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
        mode = MatNameForm::NewSize;
        dialog.TXT_Material.setText(m.Name());
        dialog.Geometry = m.Geometry;
    } else if (level == MSTLevel::Size) {
        const CPipeSize& s = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())].PipeSize(SelectedSizeIndex());
        mode = MatNameForm::NewType;
        dialog.TXT_Material.setText(s.MaterialName);
        dialog.TXT_Size.setText(s.Name());
        dialog.Geometry = s.MaterialGeometry;
    }
    dialog.ShowMSTEdit(mode);
    if (!dialog.Cancelled) {
        // A new material carries its friction data set; the dialog also insists on its first size and type,
        // which would be lost without their own record.
        if (mode == MatNameForm::NewMaterial)
            CUSTOM::ParsePipeMaterialRecord(dialog.BuildMSTDataString(0, 0, -1, 0), CUSTOM::kLocalUserDatabase);
        // Every mode writes this record with size, type and diameter. For a new 12 x 8 inch duct,
        // the first record brings the material with its friction set, and this one adds the size
        // and type with their dimensions.
        CUSTOM::ParsePipeMaterialRecord(dialog.BuildMSTDataString(2, -1, 0, 0), CUSTOM::kLocalUserDatabase);
        FillMaterialTree();
        // The tree has just been rebuilt with the root selected, so the new item is looked up by
        // name. The names are trimmed because the boxes may hold surrounding blanks.
        SelectTreeNode(TextBasics::trimmed(dialog.TXT_Material.text()), TextBasics::trimmed(dialog.TXT_Size.text()),
                       TextBasics::trimmed(dialog.TXT_Type.text()));
        DatabaseChanged = true;
    }
    // Comes last because the records and names above are read from the dialog's own controls.
    dialog.Unload();
}

// A type is edited in full in the material dialog; for materials and sizes only the name can be
// changed. With the root selected nothing happens.
void MaterialEditForm::BTN_Edit_Click() {
    const int16_t level = selectedLevel();
    if (level == MSTLevel::Type) editType();
    else if (level >= 0) renameMaterialOrSize();
}

void MaterialEditForm::editType() {
    CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    // A reference into the library: the assignments after OK change the stored type itself, while
    // cancelling leaves it untouched because the dialog works on text copies.
    CPipeType& t = m.PipeSize(SelectedSizeIndex()).PipeType(SelectedTypeIndex());
    MatNameForm dialog(units_);
    dialog.Load();
    dialog.TXT_Material.setText(t.MaterialName);
    dialog.TXT_Size.setText(t.SizeName);
    dialog.TXT_Type.setText(t.Name);
    dialog.Geometry = m.Geometry;
    dialog.TXT_InnerDiameter.setText(CommonNumbers::textOfSingle(t.ID));
    // The stored unit is selected through a helper that can add it, so a unit outside the dialog's
    // list is still shown with its number.
    SelectOrAddUnit(dialog.CMB_InnerDiameterUnits, t.IDUnits);
    auto pair = [](TextBox& box, ComboBox& units, float value, const std::string& unitText) {
        // A value without a unit or not above zero counts as not given, and the box is left as it
        // was loaded. Writing the test as !(value > 0) also turns away a value that is not a
        // number.
        if (!CommonStrings::IsStringDefined(unitText) || !(value > 0)) return;
        box.setText(CommonNumbers::textOfSingle(value));
        SelectOrAddUnit(units, unitText);
    };
    pair(dialog.TXT_NonCylinder1, dialog.CMB_NonCylinder1Units, t.NonCylinder1, t.NonCylinder1Units);
    pair(dialog.TXT_NonCylinder2, dialog.CMB_NonCylinder2Units, t.NonCylinder2, t.NonCylinder2Units);
    pair(dialog.TXT_WallThickness, dialog.CMB_WallThicknessUnits, t.WallThickness(), t.WallThicknessUnits());
    dialog.ShowMSTEdit(MatNameForm::ChangeType);
    if (!dialog.Cancelled) {
        t.Name = TextBasics::trimmed(dialog.TXT_Type.text());
        TVW_Materials.setText(TVW_Materials.selectedItem(), t.Name);
        t.ID = CommonNumbers::ParseSingle(dialog.TXT_InnerDiameter.text());
        t.NonCylinder1 = CommonNumbers::ParseSingle(dialog.TXT_NonCylinder1.text());
        t.NonCylinder2 = CommonNumbers::ParseSingle(dialog.TXT_NonCylinder2.text());
        t.WallThickness(CommonNumbers::ParseSingle(dialog.TXT_WallThickness.text()));
        t.IDUnits = dialog.CMB_InnerDiameterUnits.text();
        t.NonCylinder1Units = dialog.CMB_NonCylinder1Units.text();
        t.NonCylinder2Units = dialog.CMB_NonCylinder2Units.text();
        t.WallThicknessUnits(dialog.CMB_WallThicknessUnits.text());
        DatabaseChanged = true;
        // The tree text was changed in place, so no rebuild is needed and the selection stays.
        // This call brings the summary up to date with the new values.
        TVW_Materials_NodeClick();
    }
    dialog.Unload();
}

void MaterialEditForm::renameMaterialOrSize() {
    const bool material = selectedLevel() == MSTLevel::Material;
    CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(SelectedMaterialIndex())];
    NameForm names;
    names.Load();
    names.setCaption(material ? "New Material Name" : "New Size Name");
    names.TXT_Name.setText(material ? m.Name() : m.PipeSize(SelectedSizeIndex()).Name());
    names.Show(vbModal, this);
    // The text and the outcome are copied before the dialog is unloaded, because they live in the
    // dialog.
    const std::string newName = TextBasics::trimmed(names.TXT_Name.text());
    const bool cancelled = names.Cancelled;
    names.Unload();
    // An empty name would leave an item no record line can name again.
    if (cancelled || newName.empty()) return;
    if (material) m.Rename(newName);
    else m.PipeSize(SelectedSizeIndex()).Rename(newName);
    // A rename leaves the numbers in the keys unchanged, so the text of the one node is enough and
    // the tree keeps its expanded branches.
    TVW_Materials.setText(TVW_Materials.selectedItem(), newName);
    DatabaseChanged = true;
    TVW_Materials_NodeClick();
}

void MaterialEditForm::BTN_Delete_Click() {
    const int16_t level = selectedLevel();
    if (level < 0) return;
    const int node = TVW_Materials.selectedItem();
    const int16_t k = SelectedMaterialIndex();
    CPipeMaterial& m = PipesState().PipeMaterials[static_cast<size_t>(k)];
    auto text = [this](int n) { return TVW_Materials.node(n).text; };
    auto editable = [](int16_t database) { return DatabaseSourceType(database) == DBSourceType::LocalUser; };
    std::string question;
    if (level == MSTLevel::Type) {
        const CPipeType& t = m.PipeSize(SelectedSizeIndex()).PipeType(SelectedTypeIndex());
        // A read-only type ends the command here, since there is nothing below it to delete. For a
        // read-only size or material the message is only a notice, and the user can still go on to
        // delete the local items beneath it.
        if (!editable(t.MSTSourceDBIndex)) return materialEditFormInform(readOnlyText("Type", t.MSTSourceDBIndex));
        const int sizeNode = TVW_Materials.parent(node);
        question = "Delete the following database item?\n\nMaterial= " + text(TVW_Materials.parent(sizeNode)) +
                   "\nSize=     " + text(sizeNode) + "\nType=     " + text(node);
    } else if (level == MSTLevel::Size) {
        const CPipeSize& s = m.PipeSize(SelectedSizeIndex());
        if (!editable(s.MSTSourceDBIndex))
            materialEditFormInform(readOnlyText("Size", s.MSTSourceDBIndex) +
                   " If you proceed with deletion, all Type items that are not read-only will be deleted.");
        question = "Delete the following database items?\n\nMaterial= " + text(TVW_Materials.parent(node)) +
                   "\nSize=     " + text(node) + "\nType=      All Types that are not read-only";
    } else {
        if (!editable(m.MSTSourceDBIndex))
            materialEditFormInform(readOnlyText("Material", m.MSTSourceDBIndex) +
                   " If you proceed with deletion, all Size and Type items that are not read-only will be deleted.");
        question = "Delete the following database items?\n\nMaterial= " + text(node) +
                   "\nSize=     All Sizes that are not read-only\nType=     All Types that are not read-only";
    }
    if (platform::MsgBox(question, platform::vbOKCancel | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbOK)
        return;

    constexpr int16_t local = CUSTOM::kLocalUserDatabase;
    // The local types of a size go first; the size follows when it is itself local. False after a message.
    auto removeSize = [&](CPipeSize& s) {
        // Runs from the last type to the first, because each removal moves the later ones down.
        // With types 1 to 3 and 2 removed, the old 3 becomes 2; going forward, it would be
        // skipped.
        for (int16_t i = s.NumTypes(); i >= 1; --i) {
            const CPipeType& t = s.PipeType(i);
            if (t.MSTSourceDBIndex != local) continue;
            // Copied before the removal, since `t` refers to the very entry that is about to go
            // and the name is still needed for the message.
            const std::string name = t.Name;
            if (!s.RemoveType(name, local)) {
                materialEditFormInform("An unknown error occurred deleting the Type: " + name);
                return false;
            }
        }
        if (s.MSTSourceDBIndex == local) {
            const std::string name = s.Name();
            if (!m.RemoveSize(name, local)) {
                materialEditFormInform("An unknown error occurred deleting the Size: " + name);
                return false;
            }
        }
        return true;
    };
    // The names are kept before anything is removed: the tree is rebuilt afterwards and the parent
    // can then be found only by name.
    std::string materialName = m.Name(), sizeName;
    if (level == MSTLevel::Type) {
        CPipeSize& s = m.PipeSize(SelectedSizeIndex());
        sizeName = s.Name();
        const std::string name = s.PipeType(SelectedTypeIndex()).Name;
        if (!s.RemoveType(name, local)) return materialEditFormInform("An unknown error occurred deleting the Type: " + text(node));
    } else if (level == MSTLevel::Size) {
        if (!removeSize(m.PipeSize(SelectedSizeIndex()))) return;
    } else {
        // Backwards for the same reason as the types: removing a size moves those after it down. A
        // read-only size stays, and only its local types are removed.
        for (int16_t j = m.NumSizes(); j >= 1; --j)
            if (!removeSize(m.PipeSize(j))) return;
        // The material goes only once no size is left, so read-only sizes keep their parent.
        if (m.NumSizes() == 0) {
            // Material k sits at index k because slot 0 is unused. The count must drop together
            // with the vector, as the loops and selectedLevel check both; `m` must not be used
            // after this.
            PipesState().PipeMaterials.erase(PipesState().PipeMaterials.begin() + k);
            --PipesState().NumPipeMaterials;
        }
    }
    FillMaterialTree();
    // The parent of the deleted item is selected: the size for a type, the material for a size.
    // After the deletion of a whole material the root stays selected.
    if (level == MSTLevel::Type) SelectTreeNode(materialName, sizeName, "");
    else if (level == MSTLevel::Size) SelectTreeNode(materialName, "", "");
    DatabaseChanged = true;
}

void MaterialEditForm::BTN_ImportFile_Click() {
    // The hourglass covers the building of the import dialog, and the pointer is restored once the
    // modal dialog has closed.
    screen().setMousePointer(vbHourglass);
    ImportMaterialForm import(units_);
    import.Show(vbModal, this);
    screen().setMousePointer(vbDefault);
    // Imported items can appear anywhere in the library, so the tree is rebuilt as a whole and the
    // selection returns to the root.
    FillMaterialTree();
    DatabaseChanged = true;
}

void MaterialEditForm::BTN_OK_Click() {
    // Until this point all additions, edits and deletions exist only in memory. They are written
    // out here in one go, and an unchanged library is not written at all.
    if (DatabaseChanged) CUSTOM::AddPipeMaterialToDatabase();
    Unload();
}

// Serves both the Cancel button and the close box; true means the form may close. Refusing leaves
// the edits in memory and the form open.
bool MaterialEditForm::confirmCancel() {
    if (!DatabaseChanged) return true;
    if (platform::MsgBox("You have made changes to the database that will discarded if you cancel. Do you want to "
                         "cancel and discard these changes?",
                         platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return false;
    // The edits were made directly in the shared library, so closing the form would not undo them.
    // Reading the library again is what actually discards them.
    ReadMaterialList();
    // The re-read library is what the files hold; there is nothing left to discard.
    DatabaseChanged = false;
    return true;
}
