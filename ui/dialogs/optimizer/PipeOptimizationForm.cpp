// The Pipe Optimization Parameters window: opening, the copies for Cancel, OK, page changes and the menu.
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"

#include "design/optimizer/LinkCandidates.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/NewObjectPreferences.h"
#include "platform/Prompt.h"
#include "ui/dialogs/optimizer/ConstraintSetUsers.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

// Builds the two-page window and governs when its edits reach the model. Edits go straight into
// the model's optimization state when the user leaves a page, picks another range set or presses
// OK, so Cancel works by putting back copies taken at the end of Form_Load. The constraint page
// comes from the base class, which is told through the pipe category which sets and words to use.
// The stores are guarded by a positive CurrentSetIndex or ShownRangeSetIndex, so a page without a
// shown set writes nothing.
ConstraintCategory pipeCategory(const Model& model) {
    ConstraintCategory c;
    c.manager = &Optimization::OptimizationOf(model).PipeConstraintMgr;
    c.setType = Optimization::kPipeConstraintSetType;
    c.heading = "[PIPE CONSTRAINT SETS]";
    c.objectWord = "pipe";
    c.objectsWord = "pipes";
    c.kindWord = c.titleWord = "Pipe";
    c.deleteHelp = 2521;
    c.fileHelp = 2502;
    c.backupKind = 0;
    return c;
}

}  // namespace

// The base class is given the parameter, because model_ is not built until the base is complete.
// No list is filled here; that waits for Form_Load.
PipeOptimizationForm::PipeOptimizationForm(Model model)
    : ConstraintSetsDialog(model, "PipeOptimizationForm", "Pipe Optimization Parameters", pipeCategory(model), 4), model_(model) {
    SSTab.setTabCaption(0, "  Size &Range Sets  ");
    SSTab.setTabCaption(1, "  &Constraint Sets  ");
    // A control's position counts from its container, which is why BTN_EditRangeSet_Click adds up
    // the offsets of the tab, the page and the button.
    for (Control* c : std::initializer_list<Control*>{&LBL_SizeRanges, &LST_PipeSizeRangeDataSets,
                                                       &BTN_CreatePipeSizeRangeDataSet, &BTN_EditRangeSet,
                                                       &FRM_DiscreteDiameter})
        c->setContainer(&FRM_TabFolder[0]);
    PIC_ButtonImageRange.setContainer(&BTN_EditRangeSet);
    for (Control* c : std::initializer_list<Control*>{&OPT_Continuous[0], &OPT_Continuous[1], &CMB_PipeMaterials,
                                                       &BTN_SelectPipes, &LST_PipeSizes, &LBL_CostDBDesc,
                                                       &LST_CostsInfo, &BTN_SetPipeCost})
        c->setContainer(&FRM_DiscreteDiameter);
    LBL_SizeRanges.setCaption("Size Ranges In This &Model:");
    BTN_CreatePipeSizeRangeDataSet.setCaption("Cr&eate Set...");
    BTN_EditRangeSet.setCaption("Other &Actions     ");
    FRM_DiscreteDiameter.setCaption("Range Set Definition");
    OPT_Continuous[0].setCaption("&Discrete");
    OPT_Continuous[1].setCaption("Co&ntinuous (Select both a max and a min pipe)");
    CMB_PipeMaterials.setStyle(vbComboDropdownList);
    BTN_SelectPipes.setCaption("Select &Pipe Sizes...");
    LBL_CostDBDesc.setCaption("Cost Data&base Source:");
    BTN_SetPipeCost.setCaption("Cost Application...");
    LST_PipeSizes.setMultiSelect(vbMultiSelectExtended);
    HelpTopic = 2502;

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    SSTab.on(Event::Click, [this](EventArgs& e) { SSTab_Click(e.previous); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_EditRangeSet.on(Event::Click, [this](EventArgs&) { BTN_EditRangeSet_Click(); });
    // The picture lies on the button and takes the clicks that land on it, so it runs the same
    // handler.
    PIC_ButtonImageRange.on(Event::Click, [this](EventArgs&) { BTN_EditRangeSet_Click(); });
    LST_PipeSizeRangeDataSets.on(Event::Click, [this](EventArgs&) { LST_PipeSizeRangeDataSets_Click(); });
    CMB_PipeMaterials.on(Event::Click, [this](EventArgs&) { CMB_PipeMaterials_Click(); });
    BTN_SelectPipes.on(Event::Click, [this](EventArgs&) { BTN_SelectPipes_Click(); });
    BTN_SetPipeCost.on(Event::Click, [this](EventArgs&) { BTN_SetPipeCost_Click(); });
    BTN_CreatePipeSizeRangeDataSet.on(Event::Click, [this](EventArgs&) { BTN_CreatePipeSizeRangeDataSet_Click(); });
    LayOutRangePage();
}

std::vector<std::unique_ptr<ConstraintSetUser>> PipeOptimizationForm::ConstraintSetUsers() const {
    return OptimizerDialogs::PipeConstraintSetUsers(model_);
}

void PipeOptimizationForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    SSTab.setTab(0);
    LST_PipeSizeRangeDataSets.setHorizontalExtent(900);
    LST_PipeSizes.setHorizontalExtent(900);
    CMB_PipeMaterials.Clear();
    // Material numbers count from 1, and the second test keeps m inside the vector: with a count
    // of 5 and a vector of 4 elements, m runs from 1 to 3.
    for (int16_t m = 1; m <= PipesState().NumPipeMaterials && static_cast<size_t>(m) < PipesState().PipeMaterials.size(); ++m) {
        const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
        if (material.Geometry != 0 && material.Geometry != 3 && material.Geometry != 4) continue;
        CMB_PipeMaterials.AddItem(material.Name());
        // Skipped materials make list positions and material numbers differ, so the number is kept
        // as item data.
        CMB_PipeMaterials.setItemData(CMB_PipeMaterials.newIndex(), m);
    }
    // Choosing an entry runs the combo's Click handler, which empties the size list; the flag
    // holds that back while the code, not the user, makes the choice.
    loadingMaterials_ = true;
    if (CommonStrings::IsStringDefined(model_.NewObjectPrefs().DefaultMaterial))
        CommonControls::SelectComboItemByText(CMB_PipeMaterials, model_.NewObjectPrefs().DefaultMaterial, false, false, false);
    // Without a usable default material the first one is taken, so the combo is blank only when it
    // has no entries.
    if (CMB_PipeMaterials.listIndex() < 0 && CMB_PipeMaterials.listCount() > 0) CMB_PipeMaterials.setListIndex(0);
    loadingMaterials_ = false;
    fillRangeSetList();
    // Called directly so that the definition frame is also set up when no set is selected; the
    // handler then disables it.
    LST_PipeSizeRangeDataSets_Click();
    LoadConstraintPage();
    // Comes last, so the copies hold the state in which the window opens and to which Cancel
    // returns.
    SaveBackup();
}

void PipeOptimizationForm::fillRangeSetList() { Optimization::FillPipeSizeRangeCombo(model_, LST_PipeSizeRangeDataSets); }

void PipeOptimizationForm::SaveBackup() {
    SavedRangeSets = Optimization::OptimizationOf(model_).PipeSizeRanges;
    SaveConstraintBackup();
}

void PipeOptimizationForm::RestoreBackup() {
    // The whole list is replaced, which undoes sets created, deleted, renamed, edited or loaded
    // from a file in one step.
    Optimization::OptimizationOf(model_).PipeSizeRanges = SavedRangeSets;
    RestoreConstraintBackup();
}

void PipeOptimizationForm::SSTab_Click(int previous) {
    // The page being left is the one stored: previous is 1 for the constraint sets and 0 for the
    // range sets.
    if (previous == 1 && CurrentSetIndex > 0) StoreGridInConstraintSet();
    if (previous == 0 && ShownRangeSetIndex > 0) StoreShownRangeSet();
}

void PipeOptimizationForm::BTN_OK_Click() {
    // The visible page has not been left yet, so its edits are still only in the controls and must
    // be stored before the check below.
    if (CurrentSetIndex > 0) StoreGridInConstraintSet();
    if (ShownRangeSetIndex > 0) StoreShownRangeSet();
    // Looks at the stored sets, not at the controls. One set with 0 or 1 sizes, such as a new set
    // never filled, keeps the window open and brings up the range page.
    for (const Optimization::PipeSizeRangeSet& set : Optimization::OptimizationOf(model_).PipeSizeRanges)
        if (set.NumSizes() < 2) {
            platform::MsgBox("Pipe Size Ranges must have at least 2 pipes", platform::vbExclamation, Version::Texts().AppTitle);
            SSTab.setTab(0);
            return;
        }
    // A false result keeps the window open with the copies still in place, so Cancel can undo
    // everything. They are dropped only after this point.
    if (!ClearResultsAndMarkChanged()) return;
    ReleaseConstraintBackup();
    SavedRangeSets.clear();
    Unload();
}

void PipeOptimizationForm::BTN_Cancel_Click() {
    RestoreBackup();
    Unload();
}

void PipeOptimizationForm::Form_QueryUnload(EventArgs& e) {
    // OK and Cancel unload from code and have settled the data by then; another way of closing,
    // such as the close box, is treated as Cancel.
    if (e.mode != vbFormCode) RestoreBackup();
}

void PipeOptimizationForm::UpdateSetTools() {
    const ListBox* list = SSTab.currentTab() == 0 ? &LST_PipeSizeRangeDataSets
                          : SSTab.currentTab() == 1 ? &LST_ConstraintDataSets
                                                    : nullptr;
    if (!list) return;
    const bool selected = list->listIndex() >= 0, any = list->listCount() > 0;
    // Tools 1 to 3 act on the selected set and need a selection, while tool 4 saves all sets and
    // needs only a list that is not empty. Tool 5 loads from a file and is left alone.
    for (int id = 1; id <= 3; ++id)
        if (ABR_Local.tool(id).enabled != selected) ABR_Local.setToolEnabled(id, selected);
    if (ABR_Local.tool(4).enabled != any) ABR_Local.setToolEnabled(4, any);
}

void PipeOptimizationForm::BTN_EditRangeSet_Click() {
    const int page = CommonControls::FindTabByCaption(SSTab, "Size Range Sets", false, true);
    if (page < 0) return;
    // Adds the offsets of the nested containers to get the window's own coordinates, plus the
    // button's height so the menu opens below it. Tops of 10, 20 and 300 with a height of 25 give
    // y = 355.
    const float x = static_cast<float>(SSTab.left() + FRM_TabFolder[0].left() + BTN_EditRangeSet.left());
    const float y = static_cast<float>(SSTab.top() + FRM_TabFolder[0].top() + BTN_EditRangeSet.top() +
                                       BTN_EditRangeSet.height());
    UpdateSetTools();
    showSetMenu(x, y);
}

void PipeOptimizationForm::ABR_Local_ToolClick(int toolId) {
    // Both pages use the same menu and tool ids; the page in front decides whether the base class
    // or the switch below handles them.
    if (SSTab.currentTab() == 1) {
        ConstraintSetsDialog::ABR_Local_ToolClick(toolId);
        return;
    }
    if (SSTab.currentTab() != 0) return;
    switch (toolId) {
    case 1: DeleteSelectedRangeSet(); break;
    case 2: RenameSelectedRangeSet(); break;
    case 3: SaveRangeSetsToFile(false); break;
    case 4: SaveRangeSetsToFile(true); break;
    case 5: LoadRangeSetsFromFile(); break;
    default: break;
    }
}
