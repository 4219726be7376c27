// "Valve Cv Data ": typical FL, Xt and FD by valve style.
#include "ui/dialogs/valve/ValveCVDataForm.h"

#include "platform/ui/Layout.h"

#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"

using namespace platform::ui;

// Typical values at full rated travel of the liquid pressure recovery factor FL, the pressure differential
// ratio factor xT and the valve style modifier Fd: ANSI/ISA-75.01.01-2002 (IEC 60534-2-1), Table 2, as
// reproduced in the freely published sizing handbooks PARCOL "Handbook for Control Valve Sizing" (Technical
// Bulletin 1-I) and Emerson/Fisher "Control Valve Handbook" (5th ed., 2017). The tapered-needle Fd is a formula
// of the needle's geometry in the standard, so the user gives it. Flow direction (2): flow tends to open or
// close the valve; (3): outwards from the cage centre, or inwards.
const std::array<ValveStyleRow, 29> kValveStyleRows = {{
    {"Globe, single port", "3 V-port plug", "Open or close", "0.9", "0.70", "0.48"},
    {"Globe, single port", "4 V-port plug", "Open or close", "0.9", "0.70", "0.41"},
    {"Globe, single port", "6 V-port plug", "Open or close", "0.9", "0.70", "0.30"},
    {"Globe, single port", "Contoured plug (linear and equal percentage)", "Open", "0.9", "0.72", "0.46"},
    {"Globe, single port", "Contoured plug (linear and equal percentage)", "Close", "0.8", "0.55", "1.00"},
    {"Globe, single port", "60 equal diameter hole drilled cage", "Outward or inward (3)", "0.9", "0.68", "0.13"},
    {"Globe, single port", "120 equal diameter hole drilled cage", "Outward or inward (3)", "0.9", "0.68", "0.09"},
    {"Globe, single port", "Characterized cage, 4-port", "Outward (3)", "0.9", "0.75", "0.41"},
    {"Globe, single port", "Characterized cage, 4-port", "Inward (3)", "0.85", "0.70", "0.41"},
    {"Globe, double port", "Ported plug", "Inlet between seats", "0.9", "0.75", "0.28"},
    {"Globe, double port", "Contoured plug", "Either direction", "0.85", "0.70", "0.32"},
    {"Globe, angle", "Contoured plug (linear and equal percentage)", "Open", "0.9", "0.72", "0.46"},
    {"Globe, angle", "Contoured plug (linear and equal percentage)", "Close", "0.8", "0.65", "1.00"},
    {"Globe, angle", "Characterized cage, 4-port", "Outward (3)", "0.9", "0.65", "0.41"},
    {"Globe, angle", "Characterized cage, 4-port", "Inward (3)", "0.85", "0.60", "0.41"},
    {"Globe, angle", "Venturi", "Close", "0.5", "0.20", "1.00"},
    {"Globe, small flow trim", "V-notch", "Open", "0.98", "0.84", "0.30"},
    {"Globe, small flow trim", "Flat seat (short travel)", "Close", "0.85", "0.70", "0.30"},
    {"Globe, small flow trim", "Tapered needle", "Open", "0.95", "0.84", "User"},
    {"Rotary", "Eccentric spherical plug", "Open", "0.85", "0.60", "0.42"},
    {"Rotary", "Eccentric spherical plug", "Close", "0.68", "0.40", "0.42"},
    {"Rotary", "Eccentric conical plug", "Open", "0.77", "0.54", "0.44"},
    {"Rotary", "Eccentric conical plug", "Close", "0.79", "0.55", "0.44"},
    {"Butterfly (centred shaft)", "Swing-through (70 deg.)", "Either", "0.62", "0.35", "0.57"},
    {"Butterfly (centred shaft)", "Swing-through (60 deg.)", "Either", "0.70", "0.42", "0.50"},
    {"Butterfly (centred shaft)", "Fluted vane (70 deg.)", "Either", "0.67", "0.38", "0.30"},
    {"Butterfly (eccentric shaft)", "Offset seat (70 deg.)", "Either", "0.67", "0.35", "0.57"},
    {"Ball", "Full ball (70 deg.)", "Either", "0.74", "0.42", "0.99"},
    {"Ball", "Segmented ball", "Either", "0.60", "0.30", "0.98"},
}};

namespace {
constexpr int kRows = 30;
constexpr int kCols = 6;
constexpr int kColWidths[kCols] = {2500, 3000, 1800, 750, 750, 750};
constexpr int kExtraColumnRoom = 200;
constexpr int kMaxGridWidth = 11175;
}  // namespace

ValveCVDataForm::ValveCVDataForm() : Form("ValveCVDataForm", "Valve Cv Data ") {
    Label1.setCaption(
        "The ANSI/ISA-75.01.01-2002 standard provides general use data in Table 2 for FL, Xt and FD. This data is "
        "reproduced below and made available for cases where manufacturer data is not available. Whenever "
        "possible, actual manufacturer data should be used in place of the data supplied below.");
    Label1.setWordWrap(true);
    LBL_Asterisk2.setCaption(
        "2) Flow tends to open or close the valve, i.e. push the closure device (plug, ball or disc) away from or "
        "towards the seat.");
    LBL_Asterisk3.setCaption(
        "3) Outwards means flow from center of cage to outside, and inwards means flow from outside of cage to "
        "center.");
    BTN_Transfer.setCaption("Use &Selected Values");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    // The note over the table, the table with room for a dozen rows, the footnotes under it.
    declareLayout(*this, column({item(Label1, kMaxGridWidth, 900), grow(item(GRD_Table2, kMaxGridWidth, 3900)),
                                 item(LBL_Asterisk2), item(LBL_Asterisk3),
                                 row({item(BTN_Transfer), grow(space(0, 0), true, false), buttons({&BTN_Close})})}));

    on(Event::Initialize, [this](EventArgs&) { Form_Initialize(); });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::Unload, [this](EventArgs&) { Form_Unload(); });
    GRD_Table2.on(Event::SelChange, [this](EventArgs&) {
        const int oldRow = lastRow_;
        const int oldCol = lastCol_;
        lastRow_ = GRD_Table2.currentRow();
        lastCol_ = GRD_Table2.currentCol();
        if (lastRow_ != oldRow || lastCol_ != oldCol) GRD_Table2_AfterRowColChange(oldRow, oldCol, lastRow_, lastCol_);
    });
    BTN_Transfer.on(Event::Click, [this](EventArgs&) { BTN_Transfer_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
}

void ValveCVDataForm::Form_Initialize() { Cancelled = false; }

void ValveCVDataForm::Form_Load() { FillStyleTable(); }

// The check valve and relief valve dialogs keep the window loaded between showings: a "&Close" of an earlier
// showing must not turn a later "Use &Selected Values" into a cancel.
void ValveCVDataForm::Form_Activate() { Cancelled = false; }

void ValveCVDataForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode == vbFormControlMenu) {
        e.cancel = true;
        BTN_Close_Click();
    }
}

void ValveCVDataForm::Form_Unload() {
    if (Form* main = mainForm(); main && main != this && main->isLoaded()) main->SetForeground();
}

void ValveCVDataForm::FillStyleTable() {
    GRD_Table2.setRedraw(false);
    GRD_Table2.setFixedCols(0);
    GRD_Table2.setCols(kCols);
    GRD_Table2.setRows(kRows);
    GRD_Table2.setFixedRows(1);
    for (int c = 0; c < kCols; ++c) {
        GRD_Table2.setColWidth(c, kColWidths[c]);
        GRD_Table2.setColAlignment(c, c < 3 ? flexAlignLeftTop : flexAlignCenterTop);
        GRD_Table2.setFixedAlignment(c, flexAlignCenterCenter);
    }
    const char* const headings[kCols] = {"Valve Type", "Trim Type", "Flow Direction (2)", "FL", "Xt", "FD"};
    for (int c = 0; c < kCols; ++c) GRD_Table2.setTextMatrix(0, c, headings[c]);
    for (int r = 1; r < kRows; ++r) {
        const ValveStyleRow& row = kValveStyleRows[static_cast<size_t>(r - 1)];
        const char* const cells[kCols] = {row.ValveType, row.TrimType, row.FlowDirection, row.FL, row.XT, row.FD};
        for (int c = 0; c < kCols; ++c) GRD_Table2.setTextMatrix(r, c, cells[c]);
    }
    GRD_Table2.autoSize(0, kCols - 1);
    for (int c = 0; c < kCols; ++c) GRD_Table2.setColWidth(c, GRD_Table2.colWidth(c) + kExtraColumnRoom);
    GRD_Table2.select(0, 0);
    lastRow_ = 0;
    lastCol_ = 0;
    CommonControls::FitGridToContents(GRD_Table2, false, kMaxGridWidth, 0, true, false);
    GRD_Table2.setRedraw(true);
}

void ValveCVDataForm::GRD_Table2_AfterRowColChange(int, int, int NewRow, int) {
    if (NewRow > 0) BTN_Transfer.setEnabled(true);
    if (NewRow < 0 || NewRow >= GRD_Table2.rows()) return;
    // "User" (the tapered needle's Fd) reads 0, which the calling dialog leaves empty.
    FL = CommonNumbers::ParseSingle(GRD_Table2.textMatrix(NewRow, 3), true);
    XT = CommonNumbers::ParseSingle(GRD_Table2.textMatrix(NewRow, 4), true);
    FD = CommonNumbers::ParseSingle(GRD_Table2.textMatrix(NewRow, 5), true);
}

void ValveCVDataForm::BTN_Transfer_Click() { Hide(); }

void ValveCVDataForm::BTN_Close_Click() {
    Cancelled = true;
    Hide();
}
