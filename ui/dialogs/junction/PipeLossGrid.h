// The grid of the connected pipes of a junction that keeps a loss factor per pipe (branch, assigned pressure,
// tank): one row per pipe with its number, its direction and the factors for flow into and out of the pipe, the
// button that copies one factor to every pipe, a double-click that jumps to the pipe and a right click that shows
// its data.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"

#include "platform/ui/Grid.h"

#include <array>
#include <cstdint>

class PipeLossGrid {
public:
    PipeLossGrid(JunctionForm& frame, int page, std::array<int, 4> widths);
    virtual ~PipeLossGrid() = default;

    platform::ui::Grid GRD_PipeData;
    platform::ui::CommandButton BTN_MakePipesSame;
    platform::ui::Label LBL_NeededPipes;
    // Whether the grid shows a vertical scroll bar (five pipes or more: four rows are visible).
    bool PipeGridScrollBar() const { return scrollBar_; }

protected:
    // Stores the factors of pipe position k in a type object of the dialog's type.
    virtual void SetPipeFactors(CJctType& type, int16_t position, float kIn, float kOut) = 0;
    void SetPipeGridColumnWidths();
    void LayoutPipeGrid(int pipes);
    // The rows from the working copy: one per pipe, or the template row "All" without a model junction.
    void ShowPipeRows();
    void CollectPipeFactors();
    // After loading: column 1 of the first pipe's row, or of the heading row for a junction without pipes.
    void PlacePipeGridCursor();
    // The template row's factors into the scratch junction a global-edit template writes: its pipe list is empty, so
    // the write-back of the working copy carries no per-pipe values.
    void StoreTemplateFactors(CJctCommon& scratch);
    // The data rows the grid shows (0 for a junction without pipes).
    int ShownPipeRows() const;

private:
    void GRD_PipeData_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_PipeData_SelChange();
    void BTN_MakePipesSame_Click();
    void GRD_PipeData_DblClick();
    void GRD_PipeData_MouseDown(platform::ui::EventArgs& e);

    JunctionForm& frame_;
    std::array<int, 4> widths_;
    float lastMouseX_ = 0;
    bool popupShown_ = false;
    bool scrollBar_ = false;
};
