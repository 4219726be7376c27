// Annotations on the print preview.
#include "ui/workspace/AnnotationPrinting.h"

#include "files/Model.h"
#include "foundation/CommonStrings.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceModule.h"
#include "platform/print/PrintControl.h"
#include "workspace/WorkspaceState.h"

#include <string>

namespace WORKMOD {

// Each annotation is drawn as box, then text, then line, so the text lies over the fill and the
// line over both. The printer's pen, brush and font are set anew before each part, since they
// carry over from the previous one.
void PrintAnnotations(const Model& model, int16_t annotationNumber, platform::print::PrintControl& printer, bool monochrome,
                      float hOffsetCenter, float vOffsetCenter, float scaleRatio, float hOffsetPage, float vOffsetPage) {
    using platform::canvas::Color;
    // For example, x 2000 with a centre of 1000, a scale of 1 and a page offset of -720 lands at
    // 1720.
    const auto mapX = [&](float x) { return (x - hOffsetCenter) * scaleRatio - hOffsetPage; };
    const auto mapY = [&](float y) { return (y - vOffsetCenter) * scaleRatio - vOffsetPage; };
    const Color black = platform::canvas::vbBlack, white = platform::canvas::vbWhite;
    // Number 0 runs through 1 to the count; any other number makes a single pass. A negative
    // number fails the loop's test at once and prints nothing.
    const int16_t first = annotationNumber == 0 ? int16_t{1} : annotationNumber;
    const int16_t last = annotationNumber == 0 ? WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations() : annotationNumber;
    for (int16_t i = first; i >= 1 && i <= last; ++i) {
        const CAnnotation* a = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(i);
        // A number that has no annotation is passed over.
        if (!a) continue;
        // The border's width at page scale, or 0 without a box. The text's starting point below
        // depends on it as well.
        const float b = a->ShowTextBox ? static_cast<float>(a->BorderThickness) * kTwipsPerPixel * scaleRatio : 0.0f;
        if (a->ShowTextBox) {
            printer.BrushStyle = platform::canvas::kFillSolid;
            printer.BrushColor = monochrome ? white : static_cast<Color>(a->FillColor);
            // Only a solid border, style 0, takes the chosen thickness; the other styles are drawn
            // with a width of 1. The line further down follows the same rule.
            printer.PenWidth = a->BorderStyle == 0 ? b : 1.0;
            printer.PenStyle = a->BorderStyle;
            printer.PenColor = monochrome ? black : static_cast<Color>(a->BorderColor);
            const double x1 = mapX(a->TrueX1(model)), y1 = mapY(a->TrueY1(model)), x2 = mapX(a->TrueX2(model)), y2 = mapY(a->TrueY2(model));
            if (a->Shape == 1) printer.DrawEllipse(x1, y1, x2, y2);
            else if (a->Shape == 2) {
                // One step of corner radius is ten pixels, so a CornerRadius of 2 gives 20 pixels
                // before scaling.
                const double radius = a->CornerRadius * kTwipsPerPixel * 10 * scaleRatio;
                printer.DrawRectangle(x1, y1, x2, y2, radius, radius);
            } else {
                printer.DrawRectangle(x1, y1, x2, y2);
            }
        }
        if (a->ShowText && !a->Text.empty()) {
            printer.TextColor = monochrome ? black : static_cast<Color>(a->TextColor);
            // With no font name the printer keeps the font it already has.
            if (!a->FontName.empty()) printer.FontName(a->FontName);
            printer.FontSize(a->FontSize * scaleRatio);
            printer.FontBold(a->FontBold);
            printer.FontItalic(a->FontItalic);
            const double x = mapX(a->TrueX1(model) + b / 2 + 5 * kTwipsPerPixel * scaleRatio);
            double y = mapY(a->TrueY1(model) + b / 2 + 5 * kTwipsPerPixel * scaleRatio);
            // Text that would start left of or above the page origin is left out; its box and line are not.
            if (x >= 0 && y >= 0) {
                std::string placeholder;
                const std::string text = CommonStrings::DecodeLineBreaks(a->Text, placeholder);
                size_t start = 0;
                // The test allows start to equal the size, so a text ending in a line break still
                // yields its last, empty line. "A", a break and "B" give two passes, and the break
                // out of the loop ends the second.
                while (start <= text.size()) {
                    size_t end = text.find("\r\n", start);
                    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
                    printer.TextOut(x, y, line);
                    // An empty line has no height of its own, so it moves down by the height of an
                    // "A".
                    y += printer.TextHeight(line.empty() ? std::string("A") : line);
                    if (end == std::string::npos) break;
                    // Steps over both characters of the line break.
                    start = end + 2;
                }
            }
        }
        if (a->ShowLine) {
            printer.PenStyle = a->LineStyle;
            printer.PenWidth = a->LineStyle == 0 ? a->LineThickness * kTwipsPerPixel * scaleRatio : 1.0;
            printer.PenColor = monochrome ? black : static_cast<Color>(a->LineColor);
            const double x1 = mapX(a->TrueLineX1(model)), y1 = mapY(a->TrueLineY1(model));
            const double x2 = mapX(a->TrueLineX2(model)), y2 = mapY(a->TrueLineY2(model));
            printer.DrawLine(x1, y1, x2, y2);
            // An arrowhead is two strokes, one for each side of the line. The zeros are drag
            // offsets, which printing does not have.
            if (a->ShowStartArrow)
                for (int16_t side : {int16_t{1}, int16_t{2}}) printer.DrawLine(x1, y1, mapX(a->ArrowX(model, 1, side, 0, 0)), mapY(a->ArrowY(model, 1, side, 0, 0)));
            if (a->ShowEndArrow)
                for (int16_t side : {int16_t{1}, int16_t{2}}) printer.DrawLine(mapX(a->ArrowX(model, 2, side, 0, 0)), mapY(a->ArrowY(model, 2, side, 0, 0)), x2, y2);
        }
    }
}

}  // namespace WORKMOD
