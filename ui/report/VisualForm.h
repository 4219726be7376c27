// "Visual Report": the fifth primary window. It shows the picture the report routines build on its drawing area,
// lets the user drag the text blocks, the title and the legend, scroll, and step through saved time steps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "ui/report/VisualReportText.h"

// A text label of the report: a text block, the title or the template. Positions in report units.
struct ReportTextLabel {
    std::string Caption;
    int16_t Tag = 0;  // -n pipe n, +n junction n
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false, Enabled = false;
    int32_t ForeColor = 0;
    platform::ui::Font Font;
};

// The legend picture: its size in report units and what is printed in it (in twips from its top-left corner).
struct ReportLegend {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false, Enabled = false;
    std::shared_ptr<platform::canvas::DisplayList> Picture;
};

// A junction image of the report: where the icon stands and whether it is shown.
struct ReportJunctionImage {
    int16_t JctIndex = 0;
    float Left = 0, Top = 0, Size = 0;
    bool Visible = false;
};

// A selection handle: a small square (report units) around the selected annotation, which stretches it when dragged.
struct ReportHandle {
    float Left = 0, Top = 0, Size = 0;
    bool Visible = false;
};

class CAnnotation;

class VisualForm : public platform::ui::Form {
public:
    // The window shows the model it is made with: the document's, whichever file it holds.
    explicit VisualForm(Model model);
    ~VisualForm() override;
    const Model& model() const { return model_; }

    // --- controls ---
    platform::ui::PictureBox PIC_VisualReport{this, "PIC_VisualReport"};
    platform::ui::PictureBox PIC_TimeStep{this, "PIC_TimeStep"};
    platform::ui::Slider SLD_TimeStep{this, "SLD_TimeStep"};
    platform::ui::Label LBL_Time{this, "LBL_Time"};
    // Four buttons between the time label and the slider, shown with the slider; no action is bound to them.
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_TimeStep{this, "BTN_TimeStep", {0, 1, 2, 3}};
    platform::ui::ScrollBar HSC_VisualReport{this, "HSC_VisualReport"};
    platform::ui::ScrollBar VSC_VisualReport{this, "VSC_VisualReport"};
    platform::ui::PictureBox PIC_Corner{this, "PIC_Corner"};
    platform::ui::Label LBL_Directions{this, "LBL_Directions"};

    // The drawing area in report units (the workspace's units divided by the zoom); the picture is persistent.
    platform::canvas::Canvas Surface;
    // Text labels 1..NumTextLabels (element 0 the template "Object Text"), the title and the legend.
    std::vector<ReportTextLabel> TextLabels;
    ReportTextLabel Title;
    ReportLegend Legend;
    std::vector<ReportJunctionImage> JunctionImages;  // 1..MaxImageControlIndex
    // What the last whole drawing drew, each with the box it covers (report units): a scroll step shows another
    // part of the same picture and draws again those inside the window, without visiting every object.
    struct DrawnPlace {
        double Left = 0, Top = 0, Right = 0, Bottom = 0;
        int32_t Item = 0;  // the pipe's index, the junction image's or the text label's number
    };
    std::vector<DrawnPlace> DrawnPipes, DrawnJunctions, DrawnLabels;
    // The numbers of objects, text labels and junction images the places were found among.
    struct DrawnCounts {
        int32_t Pipes = -1, Junctions = -1;
        size_t Labels = 0, Images = 0;
        bool operator==(const DrawnCounts&) const = default;
    };
    DrawnCounts DrawnModel;
    // The six selection handles: 0 to 3 the box's corners clockwise from the top left, 4 and 5 the line's ends.
    std::array<ReportHandle, 6> IMG_Handle;

    // --- public state ---
    float Zoom = 1.0f;
    bool ReadyToUpdate = false;
    bool ContentExists() const { return contentExists_; }
    void ContentExists(bool value);
    int16_t ActiveObject = 0;
    int32_t CurrentStep = 0;
    double CurrentTime = 0;
    int16_t MaxImageControlIndex = 0;
    int16_t VisualReportMode = 0;  // 0 idle, 1 an annotation moves, 2 a new annotation is drawn
    bool AnnotationCreationEnabled() const { return annotationCreation_; }
    void AnnotationCreationEnabled(bool value);
    int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
    int16_t FitToPage = 0, AllBW = 0, PrintBWIcons = 0, PrintBackgroundPicture = 0, PrintGrid = 0;
    // Where the values of the text blocks come from (the solved model unless a test gives another).
    const GRAPHICS::VisualReportValues* Values = &GRAPHICS::SolvedValues();
    // Set while the report window is being minimised after a change of the output preferences.
    bool MinimisingForReset = false;

    // --- handlers ---
    void Form_Activate();
    void Form_Resize();
    // With no report drawn the window shows its directions alone, across its top.
    void ArrangeEmpty();
    // Closing from the control menu only minimises the window; true when the unload must be cancelled.
    bool Form_QueryUnload(int unloadMode);
    void SetupSlider(const Model& model, int32_t timeStep);
    void SLD_TimeStep_Change();
    // The time panel's row: the label sized to its text, the four buttons 4 pixels to its right, then the slider
    // 4 pixels further on over the rest of the panel.
    void LayoutTimePanel();
    void ScrollBar_Change(bool horizontal);

    // Dragging: a press on a text label (by number), the title (kind 1) or the legend (kind 3) at a point inside
    // it (report units from its top-left corner).
    void LBL_Text_MouseDown(int16_t labelNumber, float x, float y);
    void LBL_Text_MouseUp(int16_t labelNumber);
    void LBL_Title_MouseDown(float x, float y);
    void PIC_Legend_MouseDown(float x, float y);
    // A drop on the drawing area at (x, y) in report units; on another label, the title or the legend, the
    // point is given relative to that control and its left and top are added.
    void PIC_VisualReport_DragDrop(float x, float y);
    void ControlDragDrop(float controlLeft, float controlTop, float x, float y);
    bool IsDragging() const { return dragging_; }

    // The drawing area's visible scale.
    float ScrollFactor() const;

    // Annotations of the visual report, pressed, moved and released on their own drawing controls; x and y are in
    // report units from the annotation's top-left corner.
    int16_t getAnnotationIndex() const { return selectedAnnotation_; }
    void ClearAnnotationIndex() { selectedAnnotation_ = 0; }
    void UnSelectAllAnnotations();
    void VSDraw_MouseDown(int16_t annotationNumber, float x, float y);
    void VSDraw_MouseMove(int16_t annotationNumber, float x, float y);
    void VSDraw_MouseUp(int16_t annotationNumber, float x, float y);
    void VSDraw_DblClick(int16_t annotationNumber);
    // Escape ends an annotation move at the next mouse event without moving anything.
    void Form_KeyDown(int keyCode);
    // The left button on the drawing area (report units). While annotation creation is on, pressing anchors a
    // rubber band, moving stretches it, and releasing opens the annotation dialog for a new annotation in it.
    // Otherwise a press near the line of one of the report's annotations selects it, and dragging moves its line.
    void PIC_VisualReport_MouseDown(float x, float y);
    void PIC_VisualReport_MouseMove(float x, float y);
    void PIC_VisualReport_MouseUp(float x, float y);
    // The handles of one of the report's own annotations (its box corners when its text or box is shown, its line's
    // ends when its line is shown), placed around it; the others stay hidden.
    void ShowAnnotationHandles(const Model& model, int16_t annotationNumber);
    void HideHandles();
    // Dragging handle `index` of the selected annotation stretches it: x and y are in twips from the handle's
    // top-left corner, as the handle reports them; the offset from the press, divided by the zoom, moves the
    // corner or line end. Escape during the drag leaves the annotation as it was.
    void IMG_Handle_MouseDown(int16_t index, float x, float y);
    void IMG_Handle_MouseMove(int16_t index, float x, float y, int16_t shift = 0);
    void IMG_Handle_MouseUp(int16_t index, float x, float y, int16_t shift = 0);

private:
    Model model_;
    void storeDroppedPosition(const Model& model, float left, float top);

    bool contentExists_ = true;  // made false with its effects by the constructor
    bool annotationCreation_ = true;
    bool dragging_ = false;
    int16_t dragKind_ = 0;  // 1 title, 3 legend, 0 a text label
    int16_t dragLabel_ = 0;
    float grabX_ = 0, grabY_ = 0;
    bool sliderQuiet_ = false;
    int16_t selectedAnnotation_ = 0;
    float pressX_ = 0, pressY_ = 0;
    bool escape_ = false;
    bool outlineDrawn_ = false;
    float outlineDX_ = 0, outlineDY_ = 0;
    void drawMoveOutline(const Model& model, const CAnnotation& annotation, float dx, float dy);
    void drawRubberBand(float x1, float y1, float x2, float y2);
    void drawStretchOutline(const Model& model, CAnnotation& annotation, int16_t handle, float dx, float dy);
    void restoreDrawing();
    void setWorkspaceMode(int16_t mode);
    void stretchOffset(const Model& model, const CAnnotation& annotation, int16_t index, float x, float y, int16_t shift, float& dx,
                       float& dy) const;
    int16_t stretchHandle_ = -1;
    float anchorX_ = 0, anchorY_ = 0;
    bool bandDrawn_ = false;
    float bandX_ = 0, bandY_ = 0;
};

namespace GRAPHICS {

// The whole report of the model: labels, junction images, text blocks, title, legend and the drawing.
void BuildVisualReportLabels(const Model& model, VisualForm& form, bool setupSlider, int32_t timeStep);
// Builds when the window has no content.
void ShowVisualReportContent(const Model& model, VisualForm& form);
// The same, from the values given (results just built, say) instead of the window's own source; the window's
// source is left as it is.
void ShowVisualReportContent(const Model& model, VisualForm& form, const VisualReportValues& values);
void FillVRTextBlocks(const Model& model, VisualForm& form, int32_t timeStep);
void BuildVRTitleAndLegend(const Model& model, VisualForm& form);
// A line of the legend: a heading in capitals, a parameter with its units, a centred line of the colour map's
// parameter, or a colour map entry with its colour.
struct VisualReportLegendLine {
    enum Kind { Heading, Unit, Centred, Entry } kind;
    std::string text;
    int32_t color = 0;
};
// The legend's lines in the current display mode; empty when the report shows no legend.
std::vector<VisualReportLegendLine> VisualReportLegendLines(const Model& model);
// Draws the picture again with the text blocks as they are.
void DrawVisualReport(const Model& model, VisualForm& form, int32_t timeStep);
// Draws the picture again after the window has moved over it: what the last drawing placed inside the window.
void ScrollVisualReport(const Model& model, VisualForm& form);
void ClearVisualReport(const Model& model, VisualForm& form);
void ShowVRText(const Model& model, VisualForm& form, bool show);
// Deletes the annotation selected in the window; a workspace annotation is refused with a warning.
void DeleteVisualReportAnnotation(const Model& model, VisualForm& form);
// Workspace labels lost left of or above the origin go back to their default places, and the workspace shows
// its labels again.
void ResetLabelLocations(const Model& model);

}  // namespace GRAPHICS

namespace WORKMOD {

// How far the model's objects reach right and down (icons at their workspace size, every pipe vertex).
struct ObjectsExtent {
    float right = 0, bottom = 0;
};
// The drawing area and its scroll bars for the objects' extent: measured here unless the caller has it.
void SizeVisualReport(const Model& model, VisualForm& form, const ObjectsExtent* known = nullptr);
void RefreshVisualReport(const Model& model, VisualForm& form, int32_t oldPercent, int32_t newPercent);

}  // namespace WORKMOD
