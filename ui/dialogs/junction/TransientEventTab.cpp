/*
 * Builds the controls for a junction's transient data on one page of its dialog and moves the data
 * between them and the block that TransientBlock returns. ShowTransientData fills tables, options
 * and events from the block, and CollectTransientData reads them back. The chosen start, 0 to 3,
 * decides how many events and tables are on view; lastStart_ keeps the former choice, so that a
 * change builds the panels that are new and spares those already filled in. Rows go through
 * readTable whether they are meant for the record, the graph or the tab mark, so the same rows
 * count in each case.
 */
#include "ui/dialogs/junction/TransientEventTab.h"

#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"

#include "model/junctions/JctExtendedTimeBlock.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/SystemServices.h"
#include "foundation/controls/ControlServices.h"

#include "platform/Prompt.h"
#include "foundation/FoundationState.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

bool numeric(const std::string& text) { return !text.empty() && CommonNumbers::isNumericText(text); }
// Text that is empty or not a number gives 0, so a caller to whom the difference matters has to
// ask numeric first, as readTable does.
float number(const std::string& text) { return numeric(text) ? CommonNumbers::ParseSingle(text) : 0.0f; }

std::string preferredTimeUnit() {
    return Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::TimeUnits)];
}

// Selects the first item that carries the code. If there is none, the list keeps the selection it
// had and the result is false.
bool selectItemData(ComboBox& list, int32_t code) {
    for (int k = 0; k < list.listCount(); ++k)
        if (list.itemData(k) == code) {
            list.setListIndex(k);
            return true;
        }
    return false;
}

// The points of a table whose time and value are both numbers, in time order.
void readTable(const Grid& grid, JctExtendedTimeBlock& block, int16_t set) {
    // Row 0 is the header. A row with just one of its two cells filled is passed over, as is an
    // empty one, so gaps in the table do not end the reading.
    for (int r = 1; r < grid.rows(); ++r)
        if (numeric(grid.textMatrix(r, 1)) && numeric(grid.textMatrix(r, 2)))
            block.AddTransientData(set, number(grid.textMatrix(r, 1)), number(grid.textMatrix(r, 2)));
}

}  // namespace

TransientEventTab::TransientEventTab(JunctionForm& frame, int page)
    : FRM_Event(&frame, "FRM_Event"),
      OPT_StartTransient(&frame, "OPT_StartTransient", {0, 1, 2, 3}),
      TAB_Event(&frame, "TAB_Event", 2),
      FRM_EventTab(&frame, "FRM_EventTab", {0, 1}),
      LBL_EventParameter(&frame, "LBL_EventParameter", {0, 1}),
      CMB_EventParameter(&frame, "CMB_EventParameter", {0, 1}),
      LBL_Operator(&frame, "LBL_Operator", {0, 1}),
      CMB_EventOperator(&frame, "CMB_EventOperator", {0, 1}),
      LBL_EventValue(&frame, "LBL_EventValue", {0, 1}),
      TXT_EventValue(&frame, "TXT_EventValue", {0, 1}),
      CMB_EventValueUnits(&frame, "CMB_EventValueUnits", {0, 1}),
      CMB_EventFirstLocation(&frame, "CMB_EventFirstLocation", {0, 1}),
      LBL_EventFirstObject(&frame, "LBL_EventFirstObject", {0, 1}),
      CMB_EventFirstObject(&frame, "CMB_EventFirstObject", {0, 1}),
      CMB_EventSecondLocation(&frame, "CMB_EventSecondLocation", {0, 1}),
      LBL_EventSecondObject(&frame, "LBL_EventSecondObject", {0, 1}),
      CMB_EventSecondObject(&frame, "CMB_EventSecondObject", {0, 1}),
      FRM_TransientData(&frame, "FRM_TransientData"),
      OPT_AbsoluteTransient(&frame, "OPT_AbsoluteTransient", {0, 1}),
      TAB_TransientData(&frame, "TAB_TransientData", 2),
      FRM_TransientTab(&frame, "FRM_TransientTab", {0, 1}),
      GRD_TransientData(&frame, "GRD_TransientData", {0, 1}),
      BTN_EditTransGrid(&frame, "BTN_EditTransGrid", {0, 1}),
      PIC_TransientButtonImage(&frame, "PIC_TransientButtonImage", {0, 1}),
      BTN_ShowGraph(&frame, "BTN_ShowGraph", {0, 1}),
      CHK_RepeatTransient(&frame, "CHK_RepeatTransient", {0, 1}),
      FRM_ApplyTransient(&frame, "FRM_ApplyTransient"),
      OPT_ApplyTransient(&frame, "OPT_ApplyTransient", {0, 1}),
      ABR_LocalTransient(&frame, "ABR_LocalTransient"),
      frame_(frame) {
    // The controls are created as children of the dialog and then moved: these three frames go on
    // the given page, and the others go inside them.
    for (Control* c : std::initializer_list<Control*>{&FRM_Event, &FRM_TransientData, &FRM_ApplyTransient})
        c->setContainer(&frame.FRM_TabFolder[page]);
    FRM_Event.setCaption("Initiation of Transient");
    FRM_TransientData.setCaption("Transient Data");
    FRM_ApplyTransient.setCaption("Transient Special Condition");
    static const char* const kStart[] = {"T&ime", "Single &Event", "Dual Event C&yclic", "Dual Event Se&quential"};
    for (int i = 0; i < 4; ++i) {
        OPT_StartTransient[i].setCaption(kStart[i]);
        OPT_StartTransient[i].setContainer(&FRM_Event);
        // The option's index is the start type itself, the value later stored in AbsoluteTime.
        OPT_StartTransient[i].on(Event::Click, [this, i](EventArgs&) { OPT_StartTransient_Click(i); });
    }
    TAB_Event.setContainer(&FRM_Event);
    TAB_TransientData.setContainer(&FRM_TransientData);
    OPT_AbsoluteTransient[0].setCaption("Absolute Val&ues");
    OPT_AbsoluteTransient[1].setCaption("Relative To Steady-State &Value");
    OPT_ApplyTransient[0].setCaption("&None");
    OPT_ApplyTransient[1].setCaption("I&gnore Transient Data");
    for (int i = 0; i < 2; ++i) {
        OPT_AbsoluteTransient[i].setContainer(&FRM_TransientData);
        // Switching between absolute and relative values changes the heading of the value column;
        // the numbers already typed stay as they are.
        OPT_AbsoluteTransient[i].on(Event::Click, [this](EventArgs&) { SetupTransientGrids(); });
        OPT_ApplyTransient[i].setContainer(&FRM_ApplyTransient);
        TAB_Event.placeOnTab(FRM_EventTab[i], i);
        for (Control* c : std::initializer_list<Control*>{&LBL_EventParameter[i], &CMB_EventParameter[i], &LBL_Operator[i],
                                                           &CMB_EventOperator[i], &LBL_EventValue[i], &TXT_EventValue[i],
                                                           &CMB_EventValueUnits[i], &CMB_EventFirstLocation[i],
                                                           &LBL_EventFirstObject[i], &CMB_EventFirstObject[i],
                                                           &CMB_EventSecondLocation[i], &LBL_EventSecondObject[i],
                                                           &CMB_EventSecondObject[i]})
            c->setContainer(&FRM_EventTab[i]);
        LBL_EventParameter[i].setCaption("Event Type:");
        LBL_Operator[i].setCaption("Condition:");
        LBL_EventValue[i].setCaption("Value:");
        LBL_EventFirstObject[i].setCaption("Junction:");
        LBL_EventSecondObject[i].setCaption("Second Pipe:");
        CMB_EventParameter[i].on(Event::Click, [this, i](EventArgs&) {
            const int at = CMB_EventParameter[i].listIndex();
            // A list without a selection has no item data to read, so the panel keeps its present
            // state.
            if (at < 0) return;
            Junction::SetupTransientEventPanel(frame_.DialogModel(), frame_, static_cast<int16_t>(CMB_EventParameter[i].itemData(at)),
                                               static_cast<int16_t>(i));
        });

        TAB_TransientData.placeOnTab(FRM_TransientTab[i], i);
        for (Control* c : std::initializer_list<Control*>{&GRD_TransientData[i], &BTN_EditTransGrid[i], &BTN_ShowGraph[i],
                                                           &CHK_RepeatTransient[i], &PIC_TransientButtonImage[i]})
            c->setContainer(&FRM_TransientTab[i]);
        BTN_EditTransGrid[i].setCaption("E&dit Table      ");
        BTN_ShowGraph[i].setCaption("Sho&w Graph...");
        CHK_RepeatTransient[i].setCaption("&Repeat Transient");
        BTN_EditTransGrid[i].on(Event::Click, [this, i](EventArgs&) { BTN_EditTransGrid_Click(i); });
        PIC_TransientButtonImage[i].setPicture("DropDownArrow");
        // Laid out on its own the arrow would stand as an empty box the size of a graph under the button; the button
        // opens the same menu.
        PIC_TransientButtonImage[i].setVisible(false);
        PIC_TransientButtonImage[i].on(Event::Click, [this, i](EventArgs&) { BTN_EditTransGrid_Click(i); });
        BTN_ShowGraph[i].on(Event::Click, [this, i](EventArgs&) { ShowTransientGraph(i); });
        Grid& g = GRD_TransientData[i];
        g.setEditable(true);
        GridTyping::EditAsTyped(g);
        // Column 0 holds the point numbers that SetupTransientGrids writes, so typing there is
        // refused.
        g.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col == 0; });
        g.on(Event::ValidateEdit, [this, &g](EventArgs& e) {
            // Where ChecksTransientCells returns false, this handler lets any text through.
            if (!ChecksTransientCells()) return;
            const std::string text = TextBasics::trimmed(g.editText());
            // An empty cell is accepted, because that is how a point is taken out: readTable then
            // skips its row.
            if (text.empty() || CommonNumbers::isNumericText(text)) return;
            MsgBox(std::string("Only real numbers are allowed.") + " Please enter a new value.", vbExclamation);
            // Cancelling refuses the typed text after the message has been shown.
            e.cancel = true;
        });
    }
    TAB_Event.setTabCaption(0, "  Event  ");
    TAB_Event.setTabCaption(1, "  Second Event  ");
    TAB_TransientData.setTabCaption(0, "  Transient  ");
    TAB_TransientData.setTabCaption(1, "  Second Transient  ");
    TAB_Event.on(Event::Click, [this](EventArgs& e) {
        // The frame being left is disabled and the new one enabled, so the controls of one tab at
        // a time can be used. The check keeps a previous index for which there is no frame from
        // being used.
        if (FRM_EventTab.exists(e.previous)) FRM_EventTab[e.previous].setEnabled(false);
        FRM_EventTab[TAB_Event.currentTab()].setEnabled(true);
    });
    TAB_TransientData.on(Event::Click, [this](EventArgs& e) {
        if (FRM_TransientTab.exists(e.previous)) FRM_TransientTab[e.previous].setEnabled(false);
        FRM_TransientTab[TAB_TransientData.currentTab()].setEnabled(true);
    });
    // These ids are the case labels in ABR_LocalTransient_Click, so the two have to change
    // together.
    ABR_LocalTransient.addTool(1, "&Paste").description = "Paste clipboard contents into table";
    ABR_LocalTransient.addTool(2, "Clear All Data").description = "Clear all data in table";
    ABR_LocalTransient.addTool(3, "Import From File...");
    ABR_LocalTransient.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
    ABR_LocalTransient.addTool(5, "Add Time Offset...").description = "Adds a constant time to all the points in the table";
    ABR_LocalTransient.addBand("Junction", ddBTPopup);
    // The band named here is the one that BTN_EditTransGrid_Click pops up, and it holds the five
    // tools in id order.
    for (int id = 1; id <= 5; ++id) ABR_LocalTransient.addToolToBand("Junction", id);
}

int TransientEventTab::StartType() const {
    // The cast gives a const method access to the control array; the options are read and not
    // changed.
    auto& options = const_cast<TransientEventTab*>(this)->OPT_StartTransient;
    for (int i : options.indexes())
        if (options[i].value()) return i;
    // With no option on, the start counts as 0, the start by time, which uses no event.
    return 0;
}

// Sets up size, headings and point numbers of both tables without touching the time and value
// cells. It can therefore run again at any time, for a new heading or after the tables have been
// cleared.
void TransientEventTab::SetupTransientGrids() {
    const bool relative = !OPT_AbsoluteTransient[0].value();
    const std::string header = TransientValueHeader(relative);
    const std::string timeUnit = preferredTimeUnit();
    for (int i = 0; i < 2; ++i) {
        Grid& g = GRD_TransientData[i];
        g.setCols(3);
        g.setFixedCols(1);
        // A table grows to hold every stored point rather than cutting it at OK.
        g.setRows(std::max(g.rows(), static_cast<int>(COMMON::GridRowCountFor(FoundationState().MaxDataPointsInTables))));
        g.setFixedRows(1);
        g.setRowHeight(0, 450);
        g.setTextMatrix(0, 0, "Data\r\nPoint");
        g.setTextMatrix(0, 1, "Time\r\n(" + timeUnit + ")");
        g.setTextMatrix(0, 2, header);
        // Numbering starts at row 1, so the number shown in column 0 is also the row's index.
        for (int r = 1; r < g.rows(); ++r) g.setTextMatrix(r, 0, std::to_string(r));
        if (g.colWidth(2) < 800) g.setColWidth(2, 800);
    }
}

void TransientEventTab::FillTable(Grid& grid, const CRawDataSet* set) {
    // A missing set leaves the grid as it is, so the caller has to blank the cells beforehand, as
    // ShowTransientData does.
    if (!set) return;
    const std::string timeUnit = preferredTimeUnit();
    // The extra row is the header: 200 points need 201 rows.
    if (set->NumDataPoints() + 1 > grid.rows()) grid.setRows(set->NumDataPoints() + 1);
    double factor = 1.0;
    // Times are converted when the set names its unit, a preferred unit exists and the two differ
    // in more than case. Otherwise the factor stays 1 and the stored times are shown as they are.
    const bool converted = CommonStrings::IsStringDefined(set->XUnits) && !timeUnit.empty() &&
                           !TextBasics::equalsIgnoringCase(set->XUnits, timeUnit);
    if (converted) factor = Units::GetUnitConversionFactor(Units::TimeUnits, set->XUnits, timeUnit);
    for (int k = 1; k <= set->NumDataPoints(); ++k) {
        grid.setTextMatrix(k, 0, std::to_string(k));
        // The product is formed in double and narrowed once at the end. With a factor of 60, a
        // stored time of 2 is shown as 120.
        grid.setTextMatrix(k, 1, CommonNumbers::textOfSingle(static_cast<float>(set->XValue(k) * factor)));
        const float y = set->YValue(k, 1);
        // A value at or below kPresentAbove marks a point without a value, so the cell is left
        // blank instead of showing the marker as a number.
        grid.setTextMatrix(k, 2, y > CRawDataSet::kPresentAbove ? CommonNumbers::textOfSingle(y) : "");
    }
}

void TransientEventTab::ShowTransientData() {
    JctExtendedTimeBlock& block = TransientBlock();
    // The tables need their rows and columns before cells can be blanked and filled. The heading
    // may still follow the old option at this point, which is why the set-up runs again once the
    // options are set.
    SetupTransientGrids();
    for (int i = 0; i < 2; ++i) {
        Grid& g = GRD_TransientData[i];
        // The cells of the last junction are blanked first, as FillTable writes just the rows that
        // have points.
        for (int r = 1; r < g.rows(); ++r) g.setTextMatrix(r, 1, ""), g.setTextMatrix(r, 2, "");
    }
    for (int16_t j = 0; j < 2; ++j) {
        FillTable(GRD_TransientData[j], block.TransientData(j));
        CHK_RepeatTransient[j].setValue(block.RepeatTransient(j) != 0 ? vbChecked : vbUnchecked);
    }
    CJctType* type = frame_.FormJctObj ? frame_.FormJctObj->SpecificJunctionType() : nullptr;
    // Negative values stand for no choice made. They are replaced by 0 in the record itself, not
    // merely in the display, so that they can be used as option indexes below.
    if (block.PctDependentValues < 0) block.PctDependentValues = 0;
    if (block.AbsoluteTime < 0) block.AbsoluteTime = 0;
    if (type && type->TransientSpecialCondition < 0) type->TransientSpecialCondition = 0;
    for (int i : OPT_AbsoluteTransient.indexes()) OPT_AbsoluteTransient[i].setValue(false);
    for (int i : OPT_ApplyTransient.indexes()) OPT_ApplyTransient[i].setValue(false);
    for (int i : OPT_StartTransient.indexes()) OPT_StartTransient[i].setValue(false);
    // Values above 1 are taken as 1, the last option there is; the start type below is capped at 3
    // in the same way.
    OPT_AbsoluteTransient[std::min<int>(block.PctDependentValues, 1)].setValue(true);
    SetupTransientGrids();
    const int start = std::min<int>(block.AbsoluteTime, 3);
    OPT_StartTransient[start].setValue(true);
    // The layout is run by a direct call, so it does not depend on whether setting the option
    // raises a click.
    OPT_StartTransient_Click(start);
    // Events come after the start option, because its handler may build their panels afresh and
    // would wipe out what had been filled in. Start 1 shows the first event, starts 2 and 3 show
    // both.
    for (int j = 0; j < 2; ++j)
        if ((j == 0 && start > 0) || (j == 1 && start > 1)) ShowEvent(j);
}

void TransientEventTab::ShowEvent(int j) {
    const TransientEvent& e = TransientBlock().Event[static_cast<size_t>(j)];
    Junction::FillEventParameterCombo(frame_.DialogModel(), CMB_EventParameter[j]);
    // The panel is arranged for the stored event type just when the list offers that type.
    if (e.EventParameter >= 0 && selectItemData(CMB_EventParameter[j], e.EventParameter))
        Junction::SetupTransientEventPanel(frame_.DialogModel(), frame_, e.EventParameter, static_cast<int16_t>(j));
    // A negative type means that no event has been stored, so there is nothing more to select than
    // the freshly filled type list.
    if (e.EventParameter < 0) return;
    // These lookups follow the panel set-up, since nothing else in this method could supply the
    // items they search for.
    selectItemData(CMB_EventOperator[j], e.EventOperator);
    // The value appears along with its unit or not at all. If the stored unit is not in the list,
    // the box stays blank, because a number without its unit could not be read correctly.
    TXT_EventValue[j].setText("");
    for (int k = 0; k < CMB_EventValueUnits[j].listCount(); ++k)
        if (TextBasics::equalsIgnoringCase(CMB_EventValueUnits[j].list(k), e.EventValueUnits)) {
            CMB_EventValueUnits[j].setListIndex(k);
            TXT_EventValue[j].setText(CommonNumbers::textOfSingle(e.EventValue));
        }
    selectItemData(CMB_EventFirstLocation[j], e.EventFirstLocation);
    selectItemData(CMB_EventFirstObject[j], e.EventFirstObject);
    selectItemData(CMB_EventSecondLocation[j], e.EventSecondLocation);
    selectItemData(CMB_EventSecondObject[j], e.EventSecondObject);
}

// Puts an event panel back to its start: the whole frame is hidden, the type list is shown and
// filled again, and the controls are laid out for whichever type the list then has selected.
// Entries made for the former event are not carried over.
void TransientEventTab::BuildEventAfresh(int j) {
    CommonControls::HideControlsInFrame(frame_, FRM_EventTab[j]);
    CMB_EventParameter[j].setVisible(true);
    LBL_EventParameter[j].setVisible(true);
    Junction::FillEventParameterCombo(frame_.DialogModel(), CMB_EventParameter[j]);
    const int at = CMB_EventParameter[j].listIndex();
    // Without a selected type the panel stays at its type list, and the other controls wait for
    // the user's choice.
    if (at >= 0)
        Junction::SetupTransientEventPanel(frame_.DialogModel(), frame_, static_cast<int16_t>(CMB_EventParameter[j].itemData(at)),
                                           static_cast<int16_t>(j));
}

// Compares the new start with lastStart_ to decide what to build. Going from 0 to 2 builds both
// events; from 1 to 2 the first keeps its entries and the second is built; from 2 to 3 both are
// kept.
void TransientEventTab::OPT_StartTransient_Click(int index) {
    if (index == 0) {
        TAB_Event.setVisible(false);
        TAB_TransientData.setTabVisible(1, false);
        TAB_TransientData.setTabCaption(0, "  Transient  ");
    } else if (index == 1) {
        TAB_Event.setVisible(true);
        TAB_Event.setTabVisible(0, true);
        TAB_Event.setTabVisible(1, false);
        FRM_EventTab[0].setVisible(true);
        if (lastStart_ == 0) BuildEventAfresh(0);
        TAB_TransientData.setTabVisible(1, false);
        TAB_TransientData.setTabCaption(0, "  Transient  ");
        TAB_Event.setTabCaption(0, "  Event  ");
    } else {
        TAB_Event.setVisible(true);
        TAB_Event.setTabVisible(0, true);
        FRM_EventTab[0].setVisible(true);
        if (lastStart_ == 0) BuildEventAfresh(0);
        // The second event is new when the former start used fewer than two. The empty list covers
        // the case where its panel has not been filled yet although lastStart_ is already 2 or 3.
        if (lastStart_ < 2 || CMB_EventParameter[1].listCount() == 0) {
            TAB_Event.setTabVisible(1, true);
            FRM_EventTab[1].setVisible(true);
            BuildEventAfresh(1);
        }
        TAB_TransientData.setTabVisible(1, true);
        TAB_TransientData.setTabCaption(0, "  First Transient  ");
        TAB_TransientData.setTabCaption(1, "  Second Transient  ");
        TAB_Event.setTabCaption(0, "  First Event  ");
        TAB_Event.setTabCaption(1, "  Second Event  ");
    }
    // Set after the branches, which still need the former start for their comparisons.
    lastStart_ = index;
    // The event boxes to be lit depend on the start type, so the highlight has to be worked out
    // again.
    frame_.RefreshHighlight();
}

void TransientEventTab::CollectTransientData() {
    JctExtendedTimeBlock& block = TransientBlock();
    const bool relative = OPT_AbsoluteTransient[1].value();
    for (int16_t i = 0; i < 2; ++i) {
        // Each set is emptied before it is read, or points deleted from the table would remain
        // beside the new ones.
        block.ClearAllTransientData(i, false);
        readTable(GRD_TransientData[i], block, i);
        block.RepeatTransient(i, CHK_RepeatTransient[i].value() == vbChecked);
    }
    block.PctDependentValues = relative ? 1 : 0;
    // Stored before the events are collected, because the loop below goes by it.
    block.AbsoluteTime = static_cast<int16_t>(StartType());
    // Relative values are percentages of the steady state; absolute ones take the unit that
    // TransientYUnits supplies.
    const std::string yUnits = relative ? std::string("Percent") : TransientYUnits();
    for (int16_t i = 0; i < 2; ++i)
        if (CRawDataSet* set = block.TransientData(i)) set->SetYUnits(1, yUnits);
    // An event that the chosen start does not use is left out, so its stored fields keep what they
    // held.
    for (int j = 0; j < 2; ++j)
        if ((j == 0 && block.AbsoluteTime > 0) || (j == 1 && block.AbsoluteTime > 1)) CollectEvent(j);
}

void TransientEventTab::CollectEvent(int j) {
    TransientEvent& e = TransientBlock().Event[static_cast<size_t>(j)];
    // A list without a selection leaves the field at its former value instead of writing a made-up
    // code.
    auto chosen = [](ComboBox& list, int16_t& field) {
        if (list.listIndex() >= 0) field = static_cast<int16_t>(list.itemData(list.listIndex()));
    };
    chosen(CMB_EventParameter[j], e.EventParameter);
    chosen(CMB_EventOperator[j], e.EventOperator);
    // A blank value is stored as 0 with the unit None, so no number or unit from an earlier event
    // stays behind.
    if (TXT_EventValue[j].text().empty()) {
        e.EventValue = 0.0f;
        e.EventValueUnits = "None";
    } else {
        e.EventValue = CommonNumbers::ParseSingle(TXT_EventValue[j].text());
        e.EventValueUnits = TextBasics::trimmed(CMB_EventValueUnits[j].text());
    }
    chosen(CMB_EventFirstLocation[j], e.EventFirstLocation);
    chosen(CMB_EventFirstObject[j], e.EventFirstObject);
    chosen(CMB_EventSecondLocation[j], e.EventSecondLocation);
    chosen(CMB_EventSecondObject[j], e.EventSecondObject);
}

void TransientEventTab::UpdateTransientTabIcon() {
    // The table is read into a block of its own, so the mark can follow unsaved typing without
    // changing the junction's data.
    JctExtendedTimeBlock scratch;
    scratch.ClearAllTransientData(0, false);
    readTable(GRD_TransientData[0], scratch, 0);
    const CRawDataSet* set = scratch.TransientData(0);
    // The mark needs the option for no special condition and values that differ from point to
    // point. Equal values throughout, say 5 at every time, do not count. The first table alone
    // decides.
    const bool marked = OPT_ApplyTransient[0].value() && set && set->YDataVaries(1);
    for (int t = 0; t < frame_.TAB_Specs.tabs(); ++t) {
        std::string caption = frame_.TAB_Specs.tab(t).caption;
        std::string bare = caption;
        // Captions can carry an ampersand for the access key, so it is taken out, along with the
        // outer spaces, before the names are compared.
        bare.erase(std::remove(bare.begin(), bare.end(), '&'), bare.end());
        if (!TextBasics::equalsIgnoringCase(TextBasics::trimmed(bare), "Transient")) continue;
        const std::string trimmed = TextBasics::trimmed(caption);
        frame_.TAB_Specs.setTabPicture(t, marked ? "IMG_Transient" : "");
        // A marked tab gives up the two leading spaces beside its picture and an unmarked one gets
        // them back. Starting from the trimmed caption keeps the spaces from piling up over
        // repeated calls.
        frame_.TAB_Specs.setTabCaption(t, marked ? trimmed + "  " : "  " + trimmed + "  ");
        return;
    }
}

void TransientEventTab::ShowTransientGraph(int table) {
    JctExtendedTimeBlock& block = TransientBlock();
    const auto set = static_cast<int16_t>(table);
    // The graph draws from the block's set, so the set is first brought up to date with what is
    // typed in the table.
    block.ClearAllTransientData(set, false);
    readTable(GRD_TransientData[table], block, set);
    const CRawDataSet* data = block.TransientData(set);
    // With no complete row there is nothing to draw, and no graph is opened.
    if (!data || data->NumDataPoints() == 0) return;
    Junction::ShowTransientDataGraph(frame_.DialogModel(), frame_, data, GRD_TransientData[table]);
}

void TransientEventTab::BTN_EditTransGrid_Click(int table) {
    const Control& button = BTN_EditTransGrid[table];
    // The menu opens at the button's lower left corner, and the id it returns goes to the common
    // handler, which ignores an id it does not know.
    const int tool = ABR_LocalTransient.PopupMenu("Junction", button.left(), button.top() + button.height());
    ABR_LocalTransient_Click(tool);
}

void TransientEventTab::ABR_LocalTransient_Click(int tool) {
    // The tools act on the table whose tab is in front, so an index from the button is not needed.
    Grid& grid = GRD_TransientData[TAB_TransientData.currentTab() == 1 ? 1 : 0];
    switch (tool) {
    case 1: Junction::PasteClipboardIntoGrid(grid); break;
    case 2:
        // Clearing also wipes the point numbers, and the line after it the headings.
        // SetupTransientGrids then writes both again, which leaves the time and value cells empty.
        for (int r = 1; r < grid.rows(); ++r)
            for (int col = 0; col < grid.cols(); ++col) grid.setTextMatrix(r, col, "");
        for (int col = 0; col < grid.cols(); ++col) grid.setTextMatrix(0, col, "");
        SetupTransientGrids();
        break;
    case 3: Junction::ImportGridDataFromFile(grid, 0); break;
    case 4: Junction::CopyGridToClipboard(grid); break;
    case 5: Junction::AskTimeOffset(grid, &frame_); break;
    default: break;
    }
}

void TransientEventTab::PaintTransientHighlight(bool on) {
    const int32_t lit = Junction::GetHighlightBackColor();
    // The first value box is lit from start 1 on and the second from start 2 on. A box that is not
    // in use gets the plain background even while the highlight is on, so none stays lit after the
    // start is changed.
    const int start = StartType();
    TXT_EventValue[0].setBackColor(on && start > 0 ? lit : vbWindowBackground);
    TXT_EventValue[1].setBackColor(on && start > 1 ? lit : vbWindowBackground);
}
