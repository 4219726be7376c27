// The "Pipe Segment Manager": the drawn polyline of the first selected pipe shown enlarged with its vertices and
// segments numbered, where segments are split, cut into equal parts, merged at an interior vertex or all
// straightened. It edits a working copy and writes the vertices back on OK; the hydraulic length is not touched.
#pragma once

#include <cstdint>
#include <memory>

#include "files/Model.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class CPipe;

class PipeSegmentForm : public platform::ui::Form {
public:
    explicit PipeSegmentForm(Model model);
    ~PipeSegmentForm() override;

    platform::ui::PictureBox PIC_Pipe{this, "PIC_Pipe"};
    platform::ui::ControlArray<platform::ui::Image> IMG_Handle{this, "IMG_Handle", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    platform::ui::CommandButton BTN_SplitSegment{this, "BTN_SplitSegment"};
    platform::ui::CommandButton BTN_MergeSegment{this, "BTN_MergeSegment"};
    platform::ui::CommandButton BTN_RemoveAll{this, "BTN_RemoveAll"};
    platform::ui::CommandButton BTN_CreateSegments{this, "BTN_CreateSegments"};
    platform::ui::Label LBL_CreateSegments{this, "LBL_CreateSegments"};
    platform::ui::ComboBox CMB_CreateSegments{this, "CMB_CreateSegments"};
    platform::ui::Label LBL_PipeNumber{this, "LBL_PipeNumber"};
    platform::ui::Label LBL_UpstreamJct{this, "LBL_UpstreamJct"};
    platform::ui::Label LBL_DownstreamJct{this, "LBL_DownstreamJct"};
    platform::ui::Label LBL_NumberSegments{this, "LBL_NumberSegments"};
    // The captions of the pipe's number, its junctions and its segment count.
    platform::ui::Label LBL_PipeNumberCaption{this, "LBL_PipeNumberCaption"};
    platform::ui::Label LBL_UpstreamJctCaption{this, "LBL_UpstreamJctCaption"};
    platform::ui::Label LBL_DownstreamJctCaption{this, "LBL_DownstreamJctCaption"};
    platform::ui::Label LBL_NumberSegmentsCaption{this, "LBL_NumberSegmentsCaption"};
    platform::ui::Label LBL_Vertex{this, "LBL_Vertex"};
    platform::ui::Label LBL_Segment{this, "LBL_Segment"};
    platform::ui::Label LBL_Notes{this, "LBL_Notes"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The drawing of PIC_Pipe, in the box's user scale.
    platform::canvas::Canvas Drawing;

    const CPipe& WorkingPipe() const { return *working_; }
    int16_t SelectedVertex() const { return selectedVertex_; }
    int16_t SelectedSegment() const { return selectedSegment_; }
    double DrawingScale() const { return scale_; }
    // A vertex's point in the drawing.
    double DrawX(float x) const { return (static_cast<double>(x) - minX_) * scale_; }
    double DrawY(float y) const { return (static_cast<double>(y) - minY_) * scale_; }

    void SetupSegmentColors();
    void SetupPipeDrawingScale();
    void DrawPipeSegments();
    // The first segment whose line passes near the drawing point; 0 when none.
    int16_t FindSegmentAtPoint(double x, double y) const;
    void FillAddSegmentsList();

    // The main window's command: the window over the first selected pipe, then the model marked changed, undo
    // and redo cleared and the edit menus updated. Nothing without a selected pipe.
    static void ShowForm(const Model& model);

private:
    void Form_Load();
    void PIC_Pipe_MouseDown(double x, double y);
    void IMG_Handle_Click(int index);
    void BTN_SplitSegment_Click();
    void BTN_CreateSegments_Click();
    void BTN_MergeSegment_Click();
    void BTN_RemoveAll_Click();
    void BTN_OK_Click();

    Model model_;
    int16_t pipeIndex_ = 0;
    std::unique_ptr<CPipe> working_;
    int16_t selectedVertex_ = 0;
    int16_t selectedSegment_ = 0;
    double minX_ = 0, minY_ = 0, scale_ = 1;
    platform::canvas::Color lineColor_ = 0, highlightColor_ = 0, segmentLabelColor_ = 0, vertexLabelColor_ = 0,
                            selectedLabelColor_ = 0;
};
