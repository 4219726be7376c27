// The Output window: its controls, tags, warning level, time text and clearing.
#include "ui/output/OutputForm.h"

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "solver/output/SolvedOutputText.h"
#include "platform/ui/Screen.h"
#include "ui/output/InternalPipeResults.h"
#include "ui/output/OutputArrangement.h"
#include "units/UnitsConversion.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// Summary grids are numbered 1 to 11. The constructor fills every one of these slots, and the
// loops that hide summaries dereference them without a null test, so creation and this count must
// stay in step.
constexpr int kSummaryCount = 11;
constexpr int kGeneralOutputListExtent = 1200;  // pixels
constexpr int kHeaderRowOnly = 1;
// A negative top parks the directions label above the visible part of the form.
constexpr int kDirectionsHiddenTop = -500;

// Entry 0 is blank so that a text's position equals its summary grid's index. Entries 1 to 8 match
// the tab keys that ShowSelectedGeneralTab pairs with grids 1 to 8.
const char* const kSummaryTags[] = {"",
                                    "Compressor/Fan Summary",
                                    "Compressor/Fan Transient",
                                    "Valve Summary",
                                    "Valve Transient",
                                    "Heat Exchanger Summary",
                                    "Heat Exchanger Transient",
                                    "Tank Summary",
                                    "Tank Transient"};

// The range is tested before the cast, so a large number cannot wrap into a valid 16-bit type
// code. Type 0 is refused here even though a junction grid 0 exists.
bool offersJunctionType(int jctType) {
    return jctType >= 1 && jctType <= kMaxJctTypeCode && Version::IsJctTypeAvailable(static_cast<int16_t>(jctType)) != 0;
}

// The row test means this can shrink a grid but not grow it: 25 rows become 1, while a grid with
// no rows keeps none.
void hideAndCutToHeader(Grid& grid) {
    grid.setVisible(false);
    if (grid.rows() > kHeaderRowOnly) grid.setRows(kHeaderRowOnly);
}

}  // namespace

// Controls made here are ready as soon as the form exists. The junction grids per type and
// constraint grids 17 and 9 wait for Form_Load, so their pointers are null until then.
OutputForm::OutputForm(Model model) : Form("OutputForm", "Output"), model_(model) {
    setMDIChild(true);
    for (int i = 1; i <= kSummaryCount; ++i) summaries_[i] = std::make_unique<Grid>(this, "GRD_Summary", i);
    // Grid 0 is made here because the event wiring below dereferences it; the loop in Form_Load
    // starts at type 1.
    junctionGrids_[0] = std::make_unique<Grid>(this, "GRD_JunctionOutput", 0);
    jctConstraints0_ = std::make_unique<Grid>(this, "GRD_JctConstraints", 0);
    LBL_TimeStep.setCaption("Time: ");
    // With PIC_TimeStep as container of the label, slider and buttons, the clearing methods need
    // to hide just that one control.
    LBL_TimeStep.setContainer(&PIC_TimeStep);
    SLD_TimeStep.setContainer(&PIC_TimeStep);
    for (int i = 0; i <= 3; ++i) BTN_TimeStep[i].setContainer(&PIC_TimeStep);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::Resize, [this](EventArgs&) { Form_Resize(); });
    on(Event::QueryUnload, [this](EventArgs& args) { Form_QueryUnload(args); });
    on(Event::GotFocus, [](EventArgs&) {
        if (OutputWindowShell* shell = Link<OutputWindowShell>::get()) shell->UpdatePrimaryWindowTools();
    });
    LST_GeneralOutput.on(Event::LostFocus, [this](EventArgs&) { LST_GeneralOutput_LostFocus(); });
    LST_GeneralWarnings.on(Event::KeyDown, [this](EventArgs& args) { LST_GeneralWarnings_KeyDown(args); });
    CMB_PipeInternal.on(Event::Click, [this](EventArgs&) { CMB_PipeInternal_Click(); });
    TBS_OutputGeneral.on(Event::Click, [this](EventArgs&) { INPUTMOD::ShowSelectedGeneralTab(*this); });
    TBS_OutputPipes.on(Event::Click, [this](EventArgs&) { INPUTMOD::ShowSelectedPipeTab(*this); });
    TBS_OutputJunctions.on(Event::Click, [this](EventArgs&) { INPUTMOD::ShowSelectedJctTab(*this); });

    // Key preview lets the form's own KeyDown handler see keys while a child control has the
    // focus.
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& args) { Form_KeyDown(args); });
    for (Grid* grid : {&GRD_PipeOutput, &GRD_PipeInternal, &GRD_PipeOptOutput, &GRD_PipeHeatTransfer,
                       junctionGrids_[0].get()})
        ConnectGridEvents(*grid);
    for (int i = 1; i <= kSummaryCount; ++i) {
        // The reference captured below points at the grid owned by summaries_, not at the loop's
        // variable, so it stays valid after the loop for as long as that grid is kept.
        Grid& summary = *summaries_[static_cast<size_t>(i)];
        ConnectGridEvents(summary);
        summary.on(Event::BeforeCollapse, [this, &summary](EventArgs&) {
            // Zero matches no summary grid, since their indexes start at 1.
            mouseUpSummary_ = 0;
            // Column 0 exists only when the grid has columns, so an empty grid is left alone.
            if (summary.rows() > 0 && summary.cols() > 0) summary.setCurrentCol(0);
        });
    }
    GRD_PipeOutput.setAllowUserMoveColumns(true);
    GRD_PipeOutput.on(Event::AfterMoveColumn,
                      [this](EventArgs& args) { PipeOutput_AfterMoveColumn(args.col, args.item); });
    // Tools and band are registered before addToolToBand, which refers to both by their
    // identifiers.
    ABR_QuickGraph.addTool(kQuickGraphTool, "Quick Graph");
    ABR_QuickGraph.addTool(kChangeUnitsTool, "Change Units");
    ABR_QuickGraph.addBand(kQuickGraphBand, ddBTPopup);
    ABR_QuickGraph.addToolToBand(kQuickGraphBand, kQuickGraphTool);
    ABR_QuickGraph.addToolToBand(kQuickGraphBand, kChangeUnitsTool);
    ABR_QuickGraph.on(Event::Click, [this](EventArgs& args) { ABR_QuickGraph_Click(args.item); });
}

void OutputForm::Form_Load() {
    constexpr int kPlacedAt = 120, kWidthMargin = 240, kHeightMargin = 1200;
    // The strict comparisons keep the new width and height above zero. An inner area of 9000 by
    // 7000 gives a window of 8760 by 5800 placed at 120, 120, which leaves 120 free on the right
    // and 1080 below. With no shell, or too small an area, the window keeps its present size.
    if (const OutputWindowShell* shell = Link<OutputWindowShell>::get();
        shell && shell->MainInnerWidth() > kWidthMargin && shell->MainInnerHeight() > kHeightMargin)
        Move(kPlacedAt, kPlacedAt, shell->MainInnerWidth() - kWidthMargin, shell->MainInnerHeight() - kHeightMargin);
    std::vector<int> stops;
    // The inclusive bound yields ten stops: 10, 65, 120 and so on up to 505.
    for (int stop = 10; stop <= 505; stop += 55) stops.push_back(stop);
    LST_GeneralOutput.setTabStops(stops);
    for (ListBox* list : {&LST_GeneralOutput, &LST_GeneralWarnings, &LST_SonicChoking})
        list->setHorizontalExtent(kGeneralOutputListExtent);
    GRD_JunctionLoss.setVisible(false);
    for (int t = 1; t <= kMaxJctTypeCode; ++t) {
        // A type that is not offered leaves its slot null, so GRD_JunctionOutput returns null for
        // it and ClearOutputTables skips it.
        if (!offersJunctionType(t)) continue;
        junctionGrids_[t] = std::make_unique<Grid>(this, "GRD_JunctionOutput", t);
        // The grid for type 5 is tagged "305". The constraint grids below use the negative form,
        // so grid 17 gets "-317".
        junctionGrids_[t]->setTag(std::to_string(300 + t));
        junctionGrids_[t]->setVisible(false);
        ConnectGridEvents(*junctionGrids_[t]);
    }
    jctConstraints17_ = std::make_unique<Grid>(this, "GRD_JctConstraints", 17);
    jctConstraints17_->setTag("-317");
    jctConstraints17_->setVisible(false);
    jctConstraints9_ = std::make_unique<Grid>(this, "GRD_JctConstraints", 9);
    jctConstraints9_->setTag("-309");
    jctConstraints9_->setVisible(false);
    // Clearing comes last because it walks the grids created above. Area 0 covers the general,
    // pipe and junction areas and leaves the directions showing.
    ClearOutputFormCtrls(model_, 0);
}

void OutputForm::Form_Activate() {
    const Model& model = model_;
    // The flag counts as true only at -1; any other value is treated as no results.
    activate(model, model.Files().OutputControl.OutputExists == -1);
}

void OutputForm::activate(const Model& model, bool withResults) {
    OutputWindowShell* shell = Link<OutputWindowShell>::get();
    // The window registers itself as active before any layout work, so the test further down can
    // detect whether another window took over meanwhile.
    if (shell) shell->SetPrimaryWindowActive(kOutputWindowCode);
    if (withResults) {
        // resize shows the directions again if they are still visible, so the hide that follows is
        // what removes them once results exist. It also covers a minimised window, where resize
        // returns at once.
        resize(model, true);
        HideLabelDirections();
    } else {
        CommonControls::HideAllFormControls(*this);
        // The directions come after the general hiding, so the label ends up visible whatever that
        // step did to it.
        ShowLabelDirections(model);
    }
    // Laying the window out may have activated another primary window.
    if (shell && shell->PrimaryWindowActive() == kOutputWindowCode) {
        shell->UpdateMenusForWindow(kOutputWindowCode);
        shell->UpdatePrimaryWindowTools();
    }
}

void OutputForm::Form_Resize() {
    const Model& model = model_;
    resize(model, model.Files().OutputControl.OutputExists == -1);
}

void OutputForm::resize(const Model& model, bool withResults) {
    // A minimised window has no useful area to lay out, so the arrangement from before is kept.
    if (windowState() == vbMinimized) return;
    // Showing the label again recomputes its top and width from the form's new size; a hidden
    // label is just put back at its parked position.
    if (LBL_Directions.visible()) ShowLabelDirections(model);
    else HideLabelDirections();
    OutputWindowShell* shell = Link<OutputWindowShell>::get();
    // The arrangement needs results, a shell and an enabled layout tool. If one is missing, the
    // resize affects the directions label alone.
    if (withResults && shell && shell->IsToolEnabled(kWindowLayoutTool))
        OUTPUT::ArrangeOutputWindow(*this);
}

// The close box keeps the window, minimised: its output stays at hand. Closing by code or with the program
// goes ahead.
void OutputForm::Form_QueryUnload(EventArgs& args) {
    if (args.mode != vbFormControlMenu) return;
    setWindowState(vbMinimized);
    args.cancel = true;
}

void OutputForm::LST_GeneralOutput_LostFocus() {
    // Resetting the list index drops the current row, but a multi-select list keeps selection
    // marks per row, so the loop clears those as well.
    LST_GeneralOutput.setListIndex(-1);
    for (int i = 0; i < LST_GeneralOutput.listCount(); ++i) LST_GeneralOutput.setSelected(i, false);
}

void OutputForm::LST_GeneralWarnings_KeyDown(EventArgs& args) {
    constexpr int kF1 = 112;
    if (args.keyCode != kF1) return;
    if (OutputWindowShell* shell = Link<OutputWindowShell>::get()) shell->ShowHelpTopic(kWarningsHelpContext);
}

Grid* OutputForm::GRD_Summary(int index) const {
    // Index 0 and anything above 11 give null, so a caller with an unchecked index must test the
    // result.
    return index >= 1 && index <= kSummaryCount ? summaries_[static_cast<size_t>(index)].get() : nullptr;
}

Grid* OutputForm::GRD_JunctionOutput(int jctType) const {
    // The bounds are checked first because the array lookup does not check them. A type inside the
    // range can still give null, either before Form_Load or when the type is not offered.
    if (jctType < 0 || jctType > kMaxJctTypeCode) return nullptr;
    return junctionGrids_[static_cast<size_t>(jctType)].get();
}

// The indexes are sparse: 0, 9 and 17 have a grid and other numbers give null. Grids 9 and 17 are
// also null until Form_Load has run.
Grid* OutputForm::GRD_JctConstraints(int index) const {
    switch (index) {
    case 0: return jctConstraints0_.get();
    case 17: return jctConstraints17_.get();
    case 9: return jctConstraints9_.get();
    default: return nullptr;
    }
}

std::string OutputForm::GridTagJctAll(int jctType) {
    // Type 0 and types that are not offered get an empty text, so no name is looked up for them.
    if (!offersJunctionType(jctType)) return {};
    return COMPDATA::GetJunctionTypeName(static_cast<int16_t>(jctType)) + " Output";
}

std::string OutputForm::GridTagSummary(int index) {
    // The limit is 8, the last entry of kSummaryTags, and not the grid count of 11; grids 9 to 11
    // get an empty text.
    if (index < 1 || index > 8) return {};
    return kSummaryTags[index];
}

void OutputForm::WarningLevel(int16_t level) {
    // The level can only rise here: calls with 2, 4 and 1 leave it at 4, so a mild warning cannot
    // mask a serious one.
    warningLevel_ = std::max(warningLevel_, level);
}

void OutputForm::HideLabelDirections() {
    LBL_Directions.setVisible(false);
    LBL_Directions.setTop(kDirectionsHiddenTop);
}

void OutputForm::ShowLabelDirections(const Model& model) {
    std::string caption =
        "To see output first complete the Checklist then choose Run Model from the Analysis Menu or toolbar.";
    int top = 120;
    if (model.Files().OutputControl.MultiScenOutput == 1) {
        caption += "\r\n\r\nWhen multiple scenarios are displayed the current scenario must be run and have valid "
                   "output.\r\nPlease run the current scenario or switch to one of the scenarios for which output is "
                   "available.";
        // The longer text for multiple scenarios sits a quarter of the way down, so a form height
        // of 8000 gives a top of 2000 in place of 120.
        top = scaleHeight() / 4;
    }
    LBL_Directions.setCaption(caption);
    LBL_Directions.setTop(top);
    // Multiplying first matters, because 4 / 5 on its own is 0 in integer arithmetic. A form width
    // of 10000 gives 8000.
    LBL_Directions.setWidth(scaleWidth() * 4 / 5);
    LBL_Directions.setVisible(true);
}

// Area 0 means everything, 1 the general section, 2 the pipes and 3 the junctions. Another code
// only hides the time step controls. The directions return for areas 0 and 1, not when just a pipe
// or junction table is cleared.
void OutputForm::ClearOutputFormCtrls(const Model& model, int16_t areaCode) {
    PIC_TimeStep.setVisible(false);
    const bool all = areaCode == 0;
    if (all || areaCode == 1) {
        TBS_OutputGeneral.setVisible(false);
        TBS_OutputGeneral.Clear();
        LST_GeneralOutput.Clear();
        LST_GeneralWarnings.Clear();
        LST_EventMessagesByJct.Clear();
        LST_EventMessagesByTime.Clear();
        for (ListBox* list : {&LST_GeneralOutput, &LST_GeneralWarnings, &LST_SonicChoking, &LST_EventMessagesByJct,
                              &LST_EventMessagesByTime})
            list->setVisible(false);
        for (int i = 1; i <= kSummaryCount; ++i) summaries_[static_cast<size_t>(i)]->setVisible(false);
        for (Grid* grid : {&GRD_VQKVariables, &GRD_VQKGoals, &GRD_CostReport}) grid->setVisible(false);
        ShowLabelDirections(model);
    }
    if (all) {
        ClearOutputTables(2);
        ClearOutputTables(3);
    } else if (areaCode == 2 || areaCode == 3) {
        ClearOutputTables(areaCode);
    }
}

void OutputForm::ClearOutputTables(int16_t areaCode) {
    // The time step controls are hidden here too, so a direct call for one area does not depend on
    // ClearOutputFormCtrls.
    PIC_TimeStep.setVisible(false);
    if (areaCode == 2) {
        TBS_OutputPipes.Clear();
        TBS_OutputPipes.setVisible(false);
        // These three grids lose their data rows as well as being hidden; the controls in the next
        // loop are hidden with their contents kept.
        for (Grid* grid : {&GRD_PipeOutput, &GRD_PipeComposition, &GRD_PipeOptOutput}) hideAndCutToHeader(*grid);
        for (Control* control : std::initializer_list<Control*>{&GRD_PipeInternal, &CMB_PipeInternal,
                                                                &GRD_TransientPipeOutput, &GRD_PipeHeatTransfer,
                                                                &GRD_PipeConstraints, &GRD_PipeDBSource})
            control->setVisible(false);
    }
    if (areaCode == 3) {
        TBS_OutputJunctions.Clear();
        TBS_OutputJunctions.setVisible(false);
        for (const auto& grid : junctionGrids_)
            if (grid) hideAndCutToHeader(*grid);
        hideAndCutToHeader(GRD_JctComposition);
        for (Grid* grid : {&GRD_JunctionTransient, &GRD_JunctionLoss, &GRD_JunctionDBSource}) grid->setVisible(false);
        // The null test covers a clear that happens before Form_Load has created grids 17 and 9.
        for (Grid* grid : {jctConstraints0_.get(), jctConstraints17_.get(), jctConstraints9_.get()})
            if (grid) grid->setVisible(false);
    }
}

std::string OutputForm::CurrentTimeText(int32_t localTimeStep, bool showTimeUnits) const {
    return SOLVMOD::OutputStepTimeText(model_, localTimeStep, showTimeUnits);
}

int32_t OutputForm::MeasureLabelText(const std::string& text) {
    // The form takes on the label's font so that the text is measured as the label will draw it,
    // and it keeps that font afterwards. The width is then divided into pixels: 900 twips at 15
    // per pixel is 60.
    setFont(LBL_TimeStep.font());
    return platform::ui::screen().textWidth(text, font()) / platform::ui::screen().twipsPerPixelX();
}

std::string OutputForm::StepTimeText(int32_t step) { return CurrentTimeText(step, true); }

void OutputForm::SetLabelWidth(int32_t pixels) {
    // This is the reverse of the conversion in MeasureLabelText: 60 pixels at 15 twips each set a
    // width of 900.
    LBL_TimeStep.setWidth(pixels * platform::ui::screen().twipsPerPixelX());
}

void OutputForm::FillPipeNumbers(ComboBox& combo, const std::vector<OutputPipeEntry>& pipes) {
    std::vector<OutputPipeEntry> shown;
    for (const OutputPipeEntry& pipe : pipes)
        if (pipe.ShowInOutput) shown.push_back(pipe);
    // Pipes are ordered by their number, and the stable sort leaves entries with equal numbers in
    // the order they arrived.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const OutputPipeEntry& a, const OutputPipeEntry& b) { return a.Number < b.Number; });
    combo.Clear();
    // The list is stored before the empty case returns, so pipes from an earlier fill do not
    // linger for the click handler.
    listedPipes_ = shown;
    if (shown.empty()) {
        combo.setVisible(false);
        return;
    }
    for (const OutputPipeEntry& pipe : shown) {
        combo.AddItem(std::to_string(pipe.Number));
        // Each row shows the pipe's number but carries its index, since the two can differ.
        // newIndex gives the row just added, which keeps text and index paired.
        combo.setItemData(combo.newIndex(), pipe.Index);
    }
    // The first row is selected last, when listedPipes_ and the item data that a click handler
    // reads are both complete.
    combo.setListIndex(0);
}

void OutputForm::CMB_PipeInternal_Click() {
    const int chosen = CMB_PipeInternal.listIndex();
    // Item data 0 marks a row that stands for no pipe, so choosing it changes nothing.
    if (chosen < 0 || CMB_PipeInternal.itemData(chosen) == 0) return;
    // The index is read before the removal below, which shifts the rows: a pipe chosen at row 3
    // moves to row 2, and the old position would then name its neighbour.
    const int32_t pipeIndex = CMB_PipeInternal.itemData(chosen);
    if (CMB_PipeInternal.listCount() > 0 && CMB_PipeInternal.itemData(0) == 0) CMB_PipeInternal.RemoveItem(0);
    for (const OutputPipeEntry& pipe : listedPipes_)
        if (pipe.Index == pipeIndex)
            CMB_PipeInternal.setToolTipText("Pipe: " + std::to_string(pipe.Number) + " (" + pipe.Name + ")");
    OUTPUT::FillPipeInternalGrid(model_, *this);
}

void OutputForm::MarkDesignAlertCells(const std::vector<SOLVMOD::MarkedCell>& cells) {
    constexpr int32_t kYellow = 0x00FFFF;  // red 255, green 255, blue 0
    // With nothing to mark, the grid and its column data stay untouched.
    if (cells.empty()) return;
    GRD_PipeOutput.setColData(0, 1);
    for (const SOLVMOD::MarkedCell& cell : cells)
        if (cell.Row < GRD_PipeOutput.rows() && cell.Col < GRD_PipeOutput.cols())
            GRD_PipeOutput.setCellBackColor(cell.Row, cell.Col, cell.Row, cell.Col, kYellow);
}

// Returns true when there is a warning but the layout hides the General section. Level 3 with
// layout 2 gives red text and true; level 3 with layout 4 gives red text and false. Levels 1 and 2
// select the second tab too, but keep the normal text colour.
bool OutputForm::ColourWarnings(int16_t sectionLayout) {
    constexpr int16_t kRedFrom = 3;
    constexpr int16_t kGeneralShownFrom = 4;  // layouts 1 to 3 hide the General section
    const int32_t colour = warningLevel_ >= kRedFrom ? vbRed : vbWindowText;
    LST_GeneralOutput.setForeColor(colour);
    LST_GeneralWarnings.setForeColor(colour);
    if (warningLevel_ > 0) {
        // Tabs count from 1, and the second one can be selected only if the strip already has it.
        if (TBS_OutputGeneral.count() >= 2) TBS_OutputGeneral.setSelectedItem(2);
        return sectionLayout < kGeneralShownFrom;
    }
    // Without warnings the selection moves only if it stood on the second tab, so a user's choice
    // of another tab survives.
    if (TBS_OutputGeneral.selectedItem() == 2) TBS_OutputGeneral.setSelectedItem(1);
    return false;
}

void OutputForm::ShowGeneralLists(const SOLVMOD::GeneralOutputLists& lists) {
    auto fill = [](ListBox& list, const std::vector<std::string>& lines) {
        list.Clear();
        for (const std::string& line : lines) list.AddItem(line);
    };
    fill(LST_GeneralOutput, lists.GeneralOutput);
    fill(LST_GeneralWarnings, lists.GeneralWarnings);
    fill(LST_SonicChoking, lists.SonicChoking);
    // General and Warnings are appended first, which on an empty strip makes them tabs 1 and 2;
    // ColourWarnings selects by those positions. The key lookups stop a repeated call from adding
    // duplicate tabs.
    if (TBS_OutputGeneral.findKey("General") < 0) TBS_OutputGeneral.Add(-1, "General", "General");
    if (TBS_OutputGeneral.findKey("Warnings") < 0) TBS_OutputGeneral.Add(-1, "Warnings", "Warnings");
    for (const SOLVMOD::GeneralOutputTab& tab : lists.GeneralTabs)
        if (TBS_OutputGeneral.findKey(tab.Key) < 0) TBS_OutputGeneral.Add(-1, tab.Key, tab.Caption);
    WarningLevel(lists.Level);
    // The strip must be visible for its clicks to count, as ShowSelectedGeneralTab returns early
    // on a hidden one.
    TBS_OutputGeneral.setVisible(true);
    HideLabelDirections();
}

namespace INPUTMOD {

namespace {

// A strip with no selection is treated as if its first tab were chosen. Callers check beforehand
// that the strip has at least one tab.
int selectedTab(const TabStrip& strip) { return std::max(strip.selectedItem(), 1); }

int tabTagNumber(const TabStrip& strip) {
    return CommonNumbers::ParseInteger(strip.tab(selectedTab(strip)).tag);
}

// Null is accepted because the grid getters return it for types or indexes without a grid. Order 0
// puts the control in front, where it covers whatever was shown before it.
void bringForward(Control* control) {
    if (!control) return;
    control->setVisible(true);
    control->ZOrder(0);
}

}  // namespace

void ShowSelectedGeneralTab(OutputForm& form) {
    TabStrip& strip = form.TBS_OutputGeneral;
    if (!strip.visible() || strip.count() == 0) return;
    // The summary and report grids are hidden first; the lists are not, and rely on the chosen
    // control being brought in front of them.
    for (int i = 1; i <= kSummaryCount; ++i) form.GRD_Summary(i)->setVisible(false);
    for (Grid* grid : {&form.GRD_CostReport, &form.GRD_VQKVariables, &form.GRD_VQKGoals}) grid->setVisible(false);
    const std::string& key = strip.tab(selectedTab(strip)).key;
    struct KeyControl { const char* key; Control* control; };
    // The table is built on every call because its pointers belong to the form passed in.
    const KeyControl targets[] = {
        {"General", &form.LST_GeneralOutput},
        {"Warnings", &form.LST_GeneralWarnings},
        {"Sonic Choking", &form.LST_SonicChoking},
        {"Compressor/Fan Summary", form.GRD_Summary(1)},
        {"Compressor/Fan Transient", form.GRD_Summary(2)},
        {"Valve Summary", form.GRD_Summary(3)},
        {"Valve Transient", form.GRD_Summary(4)},
        {"Heat Exchanger Summary", form.GRD_Summary(5)},
        {"Heat Exchanger Transient", form.GRD_Summary(6)},
        {"Tank Summary", form.GRD_Summary(7)},
        {"Tank Transient", form.GRD_Summary(8)},
        {"Junction Deltas", form.GRD_Summary(9)},
        {"Solution Balance Summary", form.GRD_Summary(11)},
        {"Event Messages By Jct", &form.LST_EventMessagesByJct},
        {"Event Messages By Time", &form.LST_EventMessagesByTime},
        {"Cost Report", &form.GRD_CostReport},
        {"VQK Variables", &form.GRD_VQKVariables},
        {"VQK Goals", &form.GRD_VQKGoals},
    };
    // Keys match without regard to case and the first match ends the search. A key that is not
    // listed brings nothing forward.
    for (const KeyControl& target : targets)
        if (TextBasics::equalsIgnoringCase(key, target.key)) {
            bringForward(target.control);
            return;
        }
}

void ShowSelectedPipeTab(OutputForm& form) {
    TabStrip& strip = form.TBS_OutputPipes;
    if (!strip.visible() || strip.count() == 0) return;
    // Pipe tabs are told apart by the number in their tag, not by position, so the order of the
    // tabs can vary.
    switch (tabTagNumber(strip)) {
    case 0: bringForward(&form.GRD_PipeOutput); break;
    case -1:
        bringForward(&form.GRD_PipeInternal);
        // The pipe selector follows its grid so that it ends up in front of it.
        bringForward(&form.CMB_PipeInternal);
        break;
    case -2: bringForward(&form.GRD_PipeComposition); break;
    case -3: bringForward(&form.GRD_PipeConstraints); break;
    case -4: bringForward(&form.GRD_PipeOptOutput); break;
    case -5: bringForward(&form.GRD_PipeDBSource); break;
    case -6: bringForward(&form.GRD_PipeHeatTransfer); break;
    case -7: bringForward(&form.GRD_TransientPipeOutput); break;
    default: break;
    }
}

void ShowSelectedJctTab(OutputForm& form) {
    TabStrip& strip = form.TBS_OutputJunctions;
    if (!strip.visible() || strip.count() == 0) return;
    const int tag = tabTagNumber(strip);
    // These small negative tags name fixed tables and must be handled before the general rule
    // below, which would look them up as junction types.
    switch (tag) {
    case -1: bringForward(&form.GRD_JunctionLoss); return;
    case -2: bringForward(&form.GRD_JctComposition); return;
    case -5: bringForward(&form.GRD_JunctionDBSource); return;
    case -7: bringForward(&form.GRD_JunctionTransient); return;
    default: break;
    }
    // Tags above -300 are taken as junction types, so 5 shows the grid for type 5, and a negative
    // one left over finds no grid and is ignored. From -300 down they name constraint grids: -300
    // gives 0, -309 gives 9 and -317 gives 17.
    if (tag > -300) bringForward(form.GRD_JunctionOutput(tag));
    else bringForward(form.GRD_JctConstraints(-(tag + 300)));
}

}  // namespace INPUTMOD
