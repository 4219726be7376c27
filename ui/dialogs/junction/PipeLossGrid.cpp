/*
 * Shows and edits the inflow and outflow loss factors of a junction's pipes, one grid row per pipe
 * position. ShowPipeRows fills the grid from the frame's working copy and sizes it; edits then
 * live only in the cell texts until CollectPipeFactors or StoreTemplateFactors parses them and
 * hands them to the dialog's SetPipeFactors. Row r stands for pipe position r in both directions,
 * so the rows must keep their order. The pipe number is also kept as row data, which the
 * double-click and right-click handlers use to find the pipe.
 */
#include "ui/dialogs/junction/PipeLossGrid.h"

#include "ui/common/DialogLinks.h"
#include "ui/common/GridTyping.h"
#include "ui/common/Junction.h"

#include "model/junctions/JunctionLinks.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include "platform/Prompt.h"
#include "platform/ui/Screen.h"

#include <cstdlib>

using namespace platform;
using namespace platform::ui;

namespace {

// Heights are in twips. The heading is taller because two captions have two lines, and
// GRD_PipeData_MouseDown uses the same height to tell the heading from the pipe rows.
constexpr int kHeadingHeight = 450;
constexpr int kRowHeight = 285;
const char* const kHeadings[] = {"Pipe", "Dir.", "K - Flow\r\ninto pipe", "K - Flow\r\nout of pipe"};

// Zero and negative factors both read "0", so a cell filled from the model never shows a negative
// number.
std::string factorText(float k) { return k > 0 ? CommonNumbers::textOfSingle(k) : std::string("0"); }

}  // namespace

PipeLossGrid::PipeLossGrid(JunctionForm& frame, int page, std::array<int, 4> widths)
    : GRD_PipeData(&frame, "GRD_PipeData"),
      BTN_MakePipesSame(&frame, "BTN_MakePipesSame"),
      LBL_NeededPipes(&frame, "LBL_NeededPipes"),
      frame_(frame),
      widths_(widths) {
    GRD_PipeData.setContainer(&frame.FRM_TabFolder[page]);
    BTN_MakePipesSame.setContainer(&frame.FRM_TabFolder[page]);
    BTN_MakePipesSame.setCaption("Make All Pipes Same &K Factor");
    LBL_NeededPipes.setVisible(false);
    GRD_PipeData.setEditable(true);
    GridTyping::EditAsTyped(GRD_PipeData);
    GRD_PipeData.setCols(4);
    GRD_PipeData.setRows(2);
    GRD_PipeData.setFixedRows(1);
    GRD_PipeData.setFixedCols(0);
    // Only the two factor columns, 2 and 3, can be edited; pipe number and direction come from the
    // model.
    GRD_PipeData.on(Event::BeforeEdit, [](EventArgs& e) { e.cancel = e.col < 2; });
    // Enter acts as the down arrow, so a column of factors can be typed from top to bottom.
    GRD_PipeData.on(Event::KeyDownEdit, [](EventArgs& e) {
        if (e.keyCode == vbKeyReturn) e.keyCode = vbKeyDown;
    });
    GRD_PipeData.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_PipeData_ValidateEdit(e); });
    GRD_PipeData.on(Event::SelChange, [this](EventArgs&) { GRD_PipeData_SelChange(); });
    GRD_PipeData.on(Event::MouseUp, [this](EventArgs& e) {
        // The double-click handler gets no coordinates, so it relies on the x position kept here
        // from the last mouse release.
        lastMouseX_ = e.x;
        GRD_PipeData.setLeftCol(GRD_PipeData.fixedCols());
    });
    GRD_PipeData.on(Event::DblClick, [this](EventArgs&) { GRD_PipeData_DblClick(); });
    GRD_PipeData.on(Event::MouseDown, [this](EventArgs& e) { GRD_PipeData_MouseDown(e); });
    BTN_MakePipesSame.on(Event::Click, [this](EventArgs&) { BTN_MakePipesSame_Click(); });
}

void PipeLossGrid::SetPipeGridColumnWidths() {
    for (int c = 0; c < 4; ++c) GRD_PipeData.setColWidth(c, widths_[static_cast<size_t>(c)]);
}

// A blank or "0" first cell marks the placeholder row that stands in when there are no pipes. The
// template row "All" counts as one row.
int PipeLossGrid::ShownPipeRows() const {
    if (GRD_PipeData.rows() < 2) return 0;
    const std::string& first = GRD_PipeData.textMatrix(1, 0);
    return first.empty() || first == "0" ? 0 : GRD_PipeData.rows() - 1;
}

// Needs a working copy with a type object, since both are dereferenced unchecked. Without a model
// junction (index 0 or less) it shows the template row "All" with zero factors.
void PipeLossGrid::ShowPipeRows() {
    const CJctCommon& j = *frame_.FormJctObj;
    const CJctType& type = *j.SpecificJunctionType();
    const bool model = frame_.CurrentJctIndex > 0;
    const int n = model ? j.NumberOfPipes() : 1;
    // Going down to the heading row first discards the old data rows together with the pipe
    // numbers stored in them.
    GRD_PipeData.setRows(1);
    // Three pipes give four rows; no pipes still give two, the second a blank placeholder that
    // LayoutPipeGrid leaves out of the height.
    GRD_PipeData.setRows(model ? (n > 0 ? n + 1 : 2) : 2);
    for (int c = 0; c < 4; ++c) GRD_PipeData.setTextMatrix(0, c, kHeadings[c]);
    for (int r = 1; r < GRD_PipeData.rows(); ++r)
        for (int c = 0; c < 4; ++c) GRD_PipeData.setTextMatrix(r, c, "");
    if (!model) {
        GRD_PipeData.setTextMatrix(1, 0, "All");
        GRD_PipeData.setTextMatrix(1, 1, "In");
        GRD_PipeData.setTextMatrix(1, 2, "0");
        GRD_PipeData.setTextMatrix(1, 3, "0");
    } else {
        for (int16_t k = 1; k <= n; ++k) {
            const int16_t tag = j.PipeNumber(k);
            // The sign of the stored number carries the direction: 12 shows as pipe 12 "In", -12
            // as pipe 12 "Out".
            const int16_t number = static_cast<int16_t>(std::abs(tag));
            GRD_PipeData.setRowData(k, number);
            GRD_PipeData.setTextMatrix(k, 0, std::to_string(number));
            GRD_PipeData.setTextMatrix(k, 1, tag >= 1 ? "In" : "Out");
            const bool exists = JctPipes().GetPipeIndexByNumber(number) > 0;
            GRD_PipeData.setTextMatrix(k, 2, exists ? factorText(type.K_In(k)) : "0");
            GRD_PipeData.setTextMatrix(k, 3, exists ? factorText(type.K_Out(k)) : "0");
        }
    }
    LayoutPipeGrid(n);
}

// Must run after the cell texts are set, because ShownPipeRows reads the first one to decide
// whether the pipe count applies.
void PipeLossGrid::LayoutPipeGrid(int pipes) {
    const int shown = ShownPipeRows() > 0 ? pipes : 0;
    GRD_PipeData.setRowHeight(0, kHeadingHeight);
    for (int r = 1; r < GRD_PipeData.rows(); ++r) GRD_PipeData.setRowHeight(r, kRowHeight);
    SetPipeGridColumnWidths();
    const Screen& screen = platform::ui::screen();
    const int pixel = screen.twipsPerPixelY();
    int width = 10;
    // Column widths of 600, 500, 900 and 1000 give 10 + 3000 + 4 * 15 = 3070, and 240 more when
    // the scroll bar is needed.
    for (int c = 0; c < 4; ++c) width += GRD_PipeData.colWidth(c) + 15;
    int height = 0;
    // With 15 twips per pixel, two pipes give 450 + 45 + 2 * 300 = 1095. From five pipes on the
    // height stays at 450 + 15 + 4 * 300 = 1665 and the rest is scrolled. One more pixel is added
    // to either below.
    if (shown < 5) {
        scrollBar_ = false;
        height = kHeadingHeight + 3 * pixel + shown * (kRowHeight + pixel);
    } else {
        scrollBar_ = true;
        width += 240;
        height = kHeadingHeight + pixel + 4 * (kRowHeight + pixel);
    }
    GRD_PipeData.setWidth(width);
    GRD_PipeData.setHeight(height + pixel);
}

// An emptied cell is accepted as "0". Text that is not a number, or a negative factor such as
// -0.5, is refused with a message and the edit stays open.
void PipeLossGrid::GRD_PipeData_ValidateEdit(EventArgs& e) {
    std::string text = TextBasics::trimmed(GRD_PipeData.editText());
    if (text.empty()) {
        GRD_PipeData.setEditText("0");
        return;
    }
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed for loss factors.") + " Please enter a new loss factor.",
               vbExclamation);
        e.cancel = true;
        return;
    }
    if ((e.col == 2 || e.col == 3) && CommonNumbers::ParseSingle(text) < 0) {
        MsgBox(std::string("Loss factors cannot be negative.") + " Please enter a new loss factor.", vbExclamation);
        e.cancel = true;
    }
}

void PipeLossGrid::GRD_PipeData_SelChange() {
    // Selection changes while the pipe popup is up leave the button as it is.
    if (popupShown_) return;
    const int col = GRD_PipeData.currentCol();
    if (col == 2 || col == 3) {
        BTN_MakePipesSame.setCaption("Make All Pipes Same &K Factor");
        BTN_MakePipesSame.setEnabled(true);
    } else {
        BTN_MakePipesSame.setEnabled(false);
    }
}

void PipeLossGrid::BTN_MakePipesSame_Click() {
    const int col = GRD_PipeData.currentCol();
    if (col != 2 && col != 3) return;
    // The text is copied out before the loop writes the column. Only the current column changes:
    // with the cursor in column 3, the inflow factors in column 2 stay as they are.
    const std::string text = GRD_PipeData.textMatrix(GRD_PipeData.currentRow(), col);
    for (int r = 1; r < GRD_PipeData.rows(); ++r) GRD_PipeData.setTextMatrix(r, col, text);
}

void PipeLossGrid::GRD_PipeData_DblClick() {
    // A jump needs a model junction and a click inside the pipe number column. The x test is
    // needed besides the current cell, which may still be in column 0 after a click elsewhere.
    if (frame_.CurrentJctIndex <= 0 || lastMouseX_ > static_cast<float>(GRD_PipeData.colWidth(0))) return;
    if (GRD_PipeData.currentCol() != 0) return;
    const int row = GRD_PipeData.currentRow();
    if (row < 1 || row >= GRD_PipeData.rows()) return;
    const auto number = static_cast<int16_t>(GRD_PipeData.rowData(row));
    if (number == 0 || !frame_.BTN_Jump.enabled()) return;
    // The jump target is passed through these two fields, so both must be set before the button's
    // handler runs.
    frame_.JumpToJctIndex = 0;
    frame_.JumpToPipeIndex = JctPipes().GetPipeIndexByNumber(number);
    frame_.BTN_Jump_Click();
}

void PipeLossGrid::GRD_PipeData_MouseDown(EventArgs& e) {
    if (e.button != vbRightButton || popupShown_ || frame_.CurrentJctIndex <= 0) return;
    if (e.x > static_cast<float>(GRD_PipeData.colWidth(0)) || e.y <= kHeadingHeight) return;
    // The pipe is found from the mouse height, not from the current cell, so the row under the
    // pointer counts even when another one is selected.
    const int32_t number = Junction::GetGridRowDataAtY(GRD_PipeData, e.y);
    if (number <= 0) return;
    const int16_t pipe = JctPipes().GetPipeIndexByNumber(static_cast<int16_t>(number));
    if (pipe <= 0) return;
    popupShown_ = true;
    DialogLinks::workspace().ShowPipePopupData(pipe, GRD_PipeData);
    popupShown_ = false;
}

void PipeLossGrid::PlacePipeGridCursor() {
    GRD_PipeData.select(frame_.FormJctObj && frame_.FormJctObj->NumberOfPipes() > 0 ? 1 : 0, 1);
    // Called directly so that the button state fits column 1, where it is disabled, even if the
    // selection did not change.
    GRD_PipeData_SelChange();
}

void PipeLossGrid::StoreTemplateFactors(CJctCommon& scratch) {
    CJctType* type = scratch.SpecificJunctionType();
    // Only the "All" row holds template factors; pipe rows of a model junction are left alone.
    if (!type || GRD_PipeData.rows() < 2 || GRD_PipeData.textMatrix(1, 0) != "All") return;
    // The factors go to position 1, so the type must count at least one pipe.
    if (type->NumJctTypePipes < 1) type->NumJctTypePipes = 1;
    SetPipeFactors(*type, 1, CommonNumbers::ParseSingle(GRD_PipeData.textMatrix(1, 2)),
                   CommonNumbers::ParseSingle(GRD_PipeData.textMatrix(1, 3)));
}

void PipeLossGrid::CollectPipeFactors() {
    GRD_PipeData.select(1, 0);
    const std::string first = GRD_PipeData.rows() > 1 ? GRD_PipeData.textMatrix(1, 0) : std::string();
    // The placeholder row of a junction without pipes must not be stored as position 1.
    if (first.empty() || first == "0") return;
    for (int r = 1; r < GRD_PipeData.rows(); ++r)
        SetPipeFactors(*frame_.FormJctObj->SpecificJunctionType(), static_cast<int16_t>(r),
                       CommonNumbers::ParseSingle(GRD_PipeData.textMatrix(r, 2)),
                       CommonNumbers::ParseSingle(GRD_PipeData.textMatrix(r, 3)));
}
