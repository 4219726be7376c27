/*
 * Draws the outline an annotation would have with one handle moved, and on request stores the move
 * in the annotation. Drawing comes first and uses the coordinates from before the move, so the
 * same offset gives the same outline until the drag is stored. The offsets are added to the true
 * coordinates for drawing and to the stored ones for keeping.
 */
#include "ui/workspace/AnnotationStretch.h"

#include "files/Model.h"
#include "workspace/CAnnotation.h"

#include <cmath>

using platform::canvas::Color;

void StretchAnnotationOutline(const Model& model, platform::canvas::Canvas& picture, CAnnotation& annotation, int16_t handleIndex,
                              float deltaX, float deltaY, bool resetXYValues) {
    CAnnotation* a = &annotation;
    const Color fore = picture.ForeColor();
    picture.DrawStyle(2);
    picture.DrawWidth(1);
    picture.DrawMode(7);
    const Color back = picture.BackColor();
    // The inverting mode combines the pen with what is on the canvas. A black pen would change
    // nothing, so a black background gets a white one.
    picture.ForeColor(back == platform::canvas::vbBlack ? platform::canvas::vbWhite : back);
    const float x1 = a->TrueX1(model), y1 = a->TrueY1(model), x2 = a->TrueX2(model), y2 = a->TrueY2(model);
    auto box = [&](float l, float t, float r, float btm) {
        picture.FillStyle(1);
        picture.Rectangle(l, t, r, btm);
    };
    switch (handleIndex) {
    // A corner handle moves the two edges that meet in it; the opposite corner stays put.
    case 0: box(x1 + deltaX, y1 + deltaY, x2, y2); break;
    case 1: box(x1, y1 + deltaY, x2 + deltaX, y2); break;
    case 2: box(x1, y1, x2 + deltaX, y2 + deltaY); break;
    case 3: box(x1 + deltaX, y1, x2, y2 + deltaY); break;
    case 4: {
        // ArrowX and ArrowY are given the same offset, so that the arrowhead follows the dragged
        // end.
        const float sx = a->TrueLineX1(model) + deltaX, sy = a->TrueLineY1(model) + deltaY;
        picture.Line(sx, sy, a->TrueLineX2(model), a->TrueLineY2(model));
        if (a->ShowStartArrow)
            for (int16_t side : {int16_t{1}, int16_t{2}}) picture.Line(sx, sy, a->ArrowX(model, 1, side, deltaX, deltaY), a->ArrowY(model, 1, side, deltaX, deltaY));
        break;
    }
    case 5: {
        const float ex = a->TrueLineX2(model) + deltaX, ey = a->TrueLineY2(model) + deltaY;
        picture.Line(a->TrueLineX1(model), a->TrueLineY1(model), ex, ey);
        if (a->ShowEndArrow)
            for (int16_t side : {int16_t{1}, int16_t{2}}) picture.Line(ex, ey, a->ArrowX(model, 2, side, deltaX, deltaY), a->ArrowY(model, 2, side, deltaX, deltaY));
        break;
    }
    default: break;
    }
    // The offsets can be added directly to the stored values, because the anchor does not move
    // during a stretch.
    if (resetXYValues) {
        switch (handleIndex) {
        case 0: a->X1 += deltaX, a->Y1 += deltaY; break;
        case 1: a->X2 += deltaX, a->Y1 += deltaY; break;
        case 2: a->X2 += deltaX, a->Y2 += deltaY; break;
        case 3: a->X1 += deltaX, a->Y2 += deltaY; break;
        case 4: a->LineX1 += deltaX, a->LineY1 += deltaY; break;
        case 5: a->LineX2 += deltaX, a->LineY2 += deltaY; break;
        default: break;
        }
        // A corner dragged past the opposite one would turn the box inside out. With X1 1000, X2
        // 3000 and handle 0 moved by 2500, X1 becomes 3500, and the swap leaves 3000 and 3500.
        if (a->X1 > a->X2) {
            const float oldX1 = a->X1;
            a->X1 = a->X2;
            a->X2 = std::round(oldX1);
        }
        if (a->Y1 > a->Y2) {
            const float oldY1 = a->Y1;
            a->Y1 = a->Y2;
            a->Y2 = std::round(oldY1);
        }
    }
    picture.ForeColor(fore);
}
