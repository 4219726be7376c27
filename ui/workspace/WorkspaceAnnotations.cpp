// Annotations on the workspace: each box and its text in a drawing control of its own laid over the picture, the
// line and its arrowheads on the picture, the selection frame, and the dotted outline of a dragged corner or line
// end with the stored places it leaves.
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/AnnotationStretch.h"
#include "ui/workspace/LockMark.h"

#include "files/CScenarioManager.h"
#include "foundation/CommonStrings.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

#include <cmath>
#include <string>

namespace {

using platform::canvas::Color;
// Border thickness and margins are given in pixels, while places on the surface are in twips;
// multiplying by this converts them.
constexpr float kPixel = WORKMOD::kTwipsPerPixel;
constexpr int16_t kWorkspace = WORKMOD::kWorkspaceWindow;

// Without a scenario manager the path is empty, and the scenario test below is asked with that
// empty path.
std::string currentScenario(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string{};
}

// The drawing control of element k (from 1), made as the annotation manager hands elements out.
platform::canvas::DrawControl& controlOf(WorkspaceForm& form, int16_t k) {
    // Children are added until element k exists, so element k sits at position k - 1. With one
    // child present, asking for 3 adds VSDraw1(2) and VSDraw1(3). k must be at least 1; the caller
    // checks this.
    while (static_cast<int16_t>(form.Surface.children().size()) < k)
        form.Surface.addChild("VSDraw1(" + std::to_string(form.Surface.children().size() + 1) + ")");
    return *form.Surface.children()[static_cast<size_t>(k - 1)];
}

// Controls the manager no longer hands out go.
void trimControls(WorkspaceForm& form) {
    // Controls go from the back, so the elements that remain keep their positions and their
    // numbers.
    while (static_cast<int16_t>(form.Surface.children().size()) > WORKMOD::WorkspaceContentOf(form.model()).AnnotateMgr.NumWorkspaceImages)
        form.Surface.removeChild(*form.Surface.children().back());
}

}  // namespace

// For each annotation asked for, its element is first created or given back, then the box and text
// are painted in the control, and then the line on the picture. Surplus controls are removed at
// the end.
void WorkspaceAtWork::DrawAnnotations(int16_t annotationNumber, bool objectIsBeingDeselected) {
    const int16_t count = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
    // With no annotations there is nothing to paint, but controls left by earlier ones must still
    // go.
    if (count == 0) {
        trimControls(form_);
        return;
    }
    platform::canvas::Canvas& picture = form_.Surface;
    const float zoom = form_.Zoom();
    const std::string scenario = currentScenario(model_);
    const int16_t first = annotationNumber == 0 ? int16_t{1} : annotationNumber;
    const int16_t last = annotationNumber == 0 ? count : annotationNumber;
    // A single number makes the loop run once; a negative one fails the first test and draws
    // nothing.
    for (int16_t i = first; i >= 1 && i <= last; ++i) {
        CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(i);
        if (!a) continue;
        const bool inScenario = a->IsAnnotationInScenario(kWorkspace, scenario);
        const bool boxOrText = a->ShowText || a->ShowTextBox;
        if (a->ImageIndex(kWorkspace) > 0 && (a->Hidden || !boxOrText || !inScenario))
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SwitchAndDeleteAnnotation(i, -1);
        else if (!a->Hidden && boxOrText && a->ImageIndex(kWorkspace) == 0)
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateVSDrawObj(model_, kWorkspace, i);

        // Read only after the step above, which may just have given the annotation an element or
        // taken it away.
        const int16_t element = a->ImageIndex(kWorkspace);
        // The full border width, half of which lies outside the box. Text without a box has no
        // border, so its control stands exactly on the stored corners.
        const float b = a->ShowTextBox ? static_cast<float>(a->BorderThickness) * kPixel : 0.0f;
        if (element >= 1) {
            platform::canvas::DrawControl& control = controlOf(form_, element);
            form_.WireAnnotationControl(control, i);
            // Hidden while it is cleared, moved and repainted, and shown again once finished.
            control.Visible(false);
            control.Cls();
            const float w = a->TrueX2(model_) - a->TrueX1(model_), h = a->TrueY2(model_) - a->TrueY1(model_);
            // A box of zero or negative width or height gets a control of size 0, and the scaling
            // and painting that need a real extent are skipped.
            const bool sized = w > 0 && h > 0;
            const double width = sized ? w + b - kPixel : 0.0, height = sized ? h + b - kPixel : 0.0;
            control.Move(a->TrueX1(model_) - b / 2, a->TrueY1(model_) - b / 2, width, height);
            // Puts the box's own corner at (0, 0), with half the border at negative coordinates.
            // For a box 2000 wide and a border of 60, the horizontal scale runs from -30 to 2015,
            // and the shapes below can be drawn from 0 to w.
            if (sized) control.Scale(-b / 2, -b / 2, -b / 2 + width, -b / 2 + height);
            if (a->ShowTextBox && sized) {
                control.FillStyle(0);
                control.FillColor(static_cast<Color>(a->FillColor));
                control.DrawWidth(a->BorderThickness);
                control.DrawStyle(a->BorderStyle);
                control.ForeColor(static_cast<Color>(a->BorderColor));
                if (a->Shape == 1) control.Ellipse(0, 0, w, h);
                else if (a->Shape == 2)
                    control.RoundRect(0, 0, w, h, a->CornerRadius * kPixel * 10, a->CornerRadius * kPixel * 10);
                else control.Rectangle(0, 0, w, h);
            }
            if (a->ShowText && !a->Text.empty() && sized) {
                control.ForeColor(static_cast<Color>(a->TextColor));
                if (!a->FontName.empty()) control.FontName(a->FontName);
                control.FontSize(a->FontSize * 1.1);
                control.FontBold(a->FontBold);
                control.FontItalic(a->FontItalic);
                // The text starts five pixels inside the border, and that margin grows with the
                // zoom: a border of 60 at zoom 1 gives 30 + 75 = 105.
                control.CurrentX(b / 2 + 5 * kPixel * zoom);
                control.CurrentY(b / 2 + 5 * kPixel * zoom);
                std::string placeholder;
                control.Print(CommonStrings::DecodeLineBreaks(a->Text, placeholder));
            }
            control.Visible(true);
            // The frame lies on the picture, around the control. On deselection, an annotation no
            // longer marked selected has the same rectangle drawn in the background colour, which
            // paints over the earlier frame; the coordinates must therefore match in both cases.
            if ((a->Selected || objectIsBeingDeselected) && a->OwnerForm == kWorkspace && boxOrText) {
                const Color colour = static_cast<Color>(objectIsBeingDeselected && !a->Selected ? WORKMOD::GetWorkspaceBackColor(model_)
                                                                                                : model_.WorkspacePrefs().SelectColor);
                picture.FillStyle(1);
                picture.DrawWidth(2);
                picture.DrawStyle(6);
                picture.ForeColor(colour);
                picture.Rectangle(a->TrueX1(model_) - 2 * kPixel - b / 2, a->TrueY1(model_) - 2 * kPixel - b / 2, a->TrueX2(model_) + b / 2,
                                  a->TrueY2(model_) + b / 2);
                picture.DrawStyle(0);
            }
            if (a->Locked && a->OwnerForm == kWorkspace && boxOrText) {
                // Dividing by the zoom makes the mark's pixel smaller in surface units as the view
                // grows: 7.5 twips at zoom 2.
                const float pixel = kPixel / zoom;
                const LockMark::Spot at = LockMark::besideBox(a->TrueX2(model_) + b / 2, a->TrueY1(model_) - b / 2, pixel);
                LockMark::draw(picture, at.x, at.y, pixel);
            }
        }
        // The line needs no drawing control, so an annotation with a line and neither box nor text
        // is still drawn here.
        if (a->ShowLine && inScenario && !a->Hidden) {
            const float product = static_cast<float>(a->LineThickness) * zoom;
            // Only style 0 is thickened with the zoom; other styles stay one pixel wide, as
            // patterned strokes do not keep their pattern when wider. Thickness 4 at zoom 0.5
            // gives 2, and a product of 1 or less gives 1.
            picture.DrawWidth(a->LineStyle == 0 && product > 1 ? static_cast<int>(std::lround(product)) : 1);
            picture.DrawStyle(a->LineStyle);
            const Color colour = static_cast<Color>(a->Selected ? model_.WorkspacePrefs().SelectColor : a->LineColor);
            const float x1 = a->TrueLineX1(model_), y1 = a->TrueLineY1(model_), x2 = a->TrueLineX2(model_), y2 = a->TrueLineY2(model_);
            picture.Line(x1, y1, x2, y2, colour);
            if (a->ShowStartArrow)
                for (int16_t side : {int16_t{1}, int16_t{2}}) picture.Line(x1, y1, a->ArrowX(model_, 1, side, 0, 0), a->ArrowY(model_, 1, side, 0, 0), colour);
            if (a->ShowEndArrow)
                for (int16_t side : {int16_t{1}, int16_t{2}}) picture.Line(x2, y2, a->ArrowX(model_, 2, side, 0, 0), a->ArrowY(model_, 2, side, 0, 0), colour);
            // The picture keeps its style between calls, so it is put back for whatever is drawn
            // next.
            picture.DrawStyle(0);
        }
    }
    trimControls(form_);
}

void WorkspaceAtWork::SetWorkspaceMode(int16_t mode) { form_.WorkspaceMode(mode); }

// The deltas are distances from the stored corner or line end, not surface positions. Without the
// reset only the outline is drawn, and a second identical call removes it again; a number with no
// annotation does nothing.
void WorkspaceAtWork::StretchAnnotation(int16_t annotationNumber, int16_t handleIndex, float deltaX, float deltaY,
                                        bool resetXYValues) {
    if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber))
        StretchAnnotationOutline(model_, form_.Surface, *a, handleIndex, deltaX, deltaY, resetXYValues);
}
