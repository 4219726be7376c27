// The annotation dialog's values written into an annotation, and an annotation's rows in the copy-data grid.
#include "ui/workspace/AnnotationDialogData.h"

#include "files/Model.h"
#include "foundation/CommonStrings.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/Grid.h"

#include <algorithm>
#include <cmath>

namespace {

// One pixel in workspace units. It serves as the smallest side of a new box and as the step for
// the default line's length.
constexpr float kPixel = WORKMOD::kTwipsPerPixel;

// The point an anchor adds to the stored offsets: the junction's icon corner or the pipe's first vertex.
void anchorPoint(const Model& model, int16_t type, int16_t tag, float& x, float& y) {
    // The point stays (0, 0) for an annotation without an anchor, for a junction or pipe number no
    // longer in the model, and for a pipe with no vertices. Offsets then equal workspace
    // coordinates.
    x = y = 0;
    if (type == 1) {
        // The tag holds the junction's number, not its array index, so it is turned into an index
        // on each call.
        if (const CJctCommon* jct = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), tag))) x = jct->ImageLeft(), y = jct->ImageTop();
    } else if (type == 2) {
        // Vertices count from 1, hence the test for at least one before the first is read.
        if (const CPipe* pipe = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), tag)); pipe && pipe->NumVerticies() >= 1)
            x = pipe->Xwksp(1), y = pipe->Ywksp(1);
    }
}

}  // namespace

// The order of steps matters: the old placement is read first, then the anchor is settled, and
// only then are the coordinates written relative to it. A template gets no anchor and its
// OwnerForm is left alone.
void ApplyAnnotationDialogData(const Model& model, CAnnotation& target, bool isTemplate, const AnnotationDialogValues& v) {
    // The old placement, in workspace coordinates.
    const int16_t oldType = isTemplate ? int16_t{0} : target.AnchorType;
    // These must be taken before AnchorType and AnchorObjTag change, because the True values are
    // worked out from the anchor the annotation has at that moment. They are used only if the
    // anchor type turns out to differ.
    float oldTrue[8] = {};
    if (!isTemplate) {
        const float values[8] = {target.TrueX1(model), target.TrueY1(model), target.TrueX2(model), target.TrueY2(model),
                                 target.TrueLineX1(model), target.TrueLineY1(model), target.TrueLineX2(model), target.TrueLineY2(model)};
        for (int i = 0; i < 8; ++i) oldTrue[i] = std::round(values[i]);
        target.OwnerForm = v.ParentFormType;
    }

    // Type and tag are settled together: a type of 1 or 2 survives only with an existing object.
    // Any other option, such as -1 for none chosen, or a chosen index of 0, ends as type 0 with
    // tag 0.
    target.AnchorType = isTemplate ? int16_t{0} : v.AnchorOption;
    target.AnchorObjTag = 0;
    if (target.AnchorType == 1 && v.AnchorJctIndex > 0 && model.JunctionAt(v.AnchorJctIndex)) {
        // The dialog hands over an array index, but the object's number is stored, which is what
        // anchorPoint looks up.
        target.AnchorObjTag = model.JunctionAt(v.AnchorJctIndex)->Number();
    } else if (target.AnchorType == 2 && v.AnchorPipeIndex > 0 && model.PipeAt(v.AnchorPipeIndex)) {
        target.AnchorObjTag = model.PipeAt(v.AnchorPipeIndex)->Number();
    } else {
        target.AnchorType = 0;
    }

    target.ShowText = v.ShowText;
    target.TextColor = v.Colors[0];
    target.FontName = v.FontName;
    // Font sizes are stored whole, with halves rounded away from zero: 8.25 becomes 8 and 8.5
    // becomes 9.
    target.FontSize = static_cast<int16_t>(std::lround(v.FontSize));
    target.FontBold = v.FontBold;
    target.FontItalic = v.FontItalic;
    std::string placeholder(1, '\x14');
    target.Text = CommonStrings::EncodeLineBreaks(v.Text, placeholder);

    target.ShowTextBox = v.ShowTextBox;
    target.Shape = v.Shape;
    target.BorderStyle = v.BorderStyle;
    // List positions count from 0 and stored values from 1, so the first entry means a thickness
    // of 1. Radius, line thickness and arrow size below follow the same rule.
    target.BorderThickness = static_cast<int16_t>(v.BorderThickPosition + 1);
    target.CornerRadius = static_cast<int16_t>(v.RadiusPosition + 1);
    target.BorderColor = v.Colors[1];
    target.FillColor = v.Colors[2];

    target.ShowLine = v.ShowLine;
    target.LineStyle = v.LineStyle;
    target.LineThickness = static_cast<int16_t>(v.LineThickPosition + 1);
    target.LineColor = v.Colors[3];
    target.ShowStartArrow = v.StartArrow;
    target.ShowEndArrow = v.EndArrow;
    target.ArrowSize = static_cast<int16_t>(v.ArrowSizePosition + 1);
    target.ShowOnVR = v.ShowOnVR;

    // A template outside global edit shows everywhere; so does a list with every scenario ticked.
    const bool everyTicked = !v.ScenarioEntries.empty() &&
                             std::all_of(v.ScenarioEntries.begin(), v.ScenarioEntries.end(), [](const auto& e) { return e.second; });
    // An empty list does not count as fully ticked, although all_of alone would say so. Options 1
    // and 2 are handled alike: only the ticks decide, so for option 1 the current scenario has to
    // be the ticked entry.
    if ((isTemplate && !v.GlobalEdit) || v.ShowOnlyInOption == 0 || everyTicked) {
        target.ShowInAllScenarios = true;
        target.ClearAllScenarios();
    } else {
        target.ShowInAllScenarios = false;
        // Cleared first so that scenarios from an earlier apply do not linger. With nothing ticked
        // the annotation is left showing in no scenario.
        target.ClearAllScenarios();
        for (const auto& [path, ticked] : v.ScenarioEntries)
            if (ticked) target.AddScenario(path);
    }

    // Looked up only now that type and tag are final. If neither branch below runs, the stored
    // offsets stay, so choosing another junction while the type stays the same moves the
    // annotation along with it.
    float ax = 0, ay = 0;
    anchorPoint(model, target.AnchorType, target.AnchorObjTag, ax, ay);
    // An X1 below -9990 marks an annotation that has not been placed yet, as a newly made
    // CAnnotation is.
    if (target.X1 < -9990) {
        // A new annotation: the dragged rectangle, at least one pixel each way, relative to its anchor.
        target.X1 = std::min(v.AnchorX, v.StretchX);
        // The corners are ordered whichever way the drag went: a press at 3000 and release at 1000
        // give X1 1000 and X2 3000. A plain click would give no width, so X2 is then moved one
        // pixel on.
        target.X2 = v.AnchorX == v.StretchX ? v.AnchorX + kPixel : std::max(v.AnchorX, v.StretchX);
        target.Y1 = std::min(v.AnchorY, v.StretchY);
        target.Y2 = v.AnchorY == v.StretchY ? v.AnchorY + kPixel : std::max(v.AnchorY, v.StretchY);
        // Subtracted after the ordering and before the line is derived, so that the line becomes
        // relative too. With the anchor at 2000, a left edge of 2500 is stored as 500.
        target.X1 -= ax, target.X2 -= ax, target.Y1 -= ay, target.Y2 -= ay;
        if (target.ShowLine && !target.ShowText && !target.ShowTextBox) {
            target.LineX1 = target.X1, target.LineY1 = target.Y1, target.LineX2 = target.X2, target.LineY2 = target.Y2;
        } else {
            // The default line leaves the middle of the box's bottom edge and runs 100 pixels
            // right and down. It is set even while the line is hidden, so that showing it later
            // finds a usable place.
            target.LineX1 = (target.X1 + target.X2) / 2;
            target.LineY1 = target.Y2;
            target.LineX2 = target.LineX1 + 100 * kPixel;
            target.LineY2 = target.LineY1 + 100 * kPixel;
        }
    } else if (!isTemplate && target.AnchorType != oldType) {
        // The annotation stays where it was on the screen, now relative to its new anchor.
        target.X1 = oldTrue[0] - ax, target.Y1 = oldTrue[1] - ay, target.X2 = oldTrue[2] - ax, target.Y2 = oldTrue[3] - ay;
        // The line ends are stored apart from the box, so they need the same shift to the new
        // anchor.
        target.LineX1 = oldTrue[4] - ax, target.LineY1 = oldTrue[5] - ay;
        target.LineX2 = oldTrue[6] - ax, target.LineY2 = oldTrue[7] - ay;
    }
}

namespace WORKMOD {

// Group rows carry the code -1 and property rows the codes 0 to 14 in order. These codes identify
// the property, so a new row must not renumber the others.
void FillAnnotationEditGrid(const CAnnotation& a, platform::ui::Grid& grid, const std::string& currentScenario) {
    using CommonControls::AddGlobalEditGroupRow;
    using CommonControls::AddGlobalEditParamRow;
    // Drops the rows of an earlier fill and keeps the fixed ones, so the grid can be filled
    // repeatedly.
    grid.setRows(grid.fixedRows());
    const auto yesNo = [](bool on) { return std::string(on ? "Yes" : "No"); };
    AddGlobalEditGroupRow(grid, "Text", "", -1);
    AddGlobalEditParamRow(grid, "Show Text", yesNo(a.ShowText), "", 0, "");
    // Up to 29 characters are shown whole. From 30 on, the first 30 are followed by dots, so a
    // text of 32 loses its last two.
    const std::string text = a.Text.size() > 29 ? a.Text.substr(0, 30) + "..." : a.Text;
    AddGlobalEditParamRow(grid, "Text", text, "", 1, "");
    std::string font = a.FontName + ", " + std::to_string(a.FontSize) + " pt.";
    if (a.FontBold) font += ", Bold";
    if (a.FontItalic) font += ", Italic";
    AddGlobalEditParamRow(grid, "Font", font, "", 2, "");
    // Colours and styles have no short wording, so these rows show a fixed phrase instead of the
    // annotation's value.
    AddGlobalEditParamRow(grid, "Text Color", "Apply Selected Text Color", "", 3, "");
    AddGlobalEditGroupRow(grid, "Text Box", "", -1);
    AddGlobalEditParamRow(grid, "Show Text Box", yesNo(a.ShowTextBox), "", 4, "");
    AddGlobalEditParamRow(grid, "Text Box Style", "Apply Selected Style", "", 5, "");
    AddGlobalEditParamRow(grid, "Text Box Border Color", "Apply Selected Border Color ", "", 6, "");
    AddGlobalEditParamRow(grid, "Text Box Fill Color", "Apply Selected Fill Color", "", 7, "");
    AddGlobalEditGroupRow(grid, "Line", "", -1);
    AddGlobalEditParamRow(grid, "Show Line", yesNo(a.ShowLine), "", 8, "");
    AddGlobalEditParamRow(grid, "Line Style", "Apply Selected Style", "", 9, "");
    AddGlobalEditParamRow(grid, "Line Thickness", "Apply Selected Thickness", "", 10, "");
    AddGlobalEditParamRow(grid, "Line Color", "Apply Selected Color", "", 11, "");
    AddGlobalEditParamRow(grid, "Line Arrows", "Apply Selected Arrows", "", 12, "");
    AddGlobalEditGroupRow(grid, "Other", "", -1);
    const std::string anchor = a.AnchorType == 1   ? "Junction J" + std::to_string(a.AnchorObjTag)
                               : a.AnchorType == 2 ? "Pipe P" + std::to_string(a.AnchorObjTag)
                                                   : std::string("Workspace/Visual Report");
    AddGlobalEditParamRow(grid, "Anchor", anchor, "", 13, "");
    std::string shown;
    // The flag is tested before the list, because an annotation shown everywhere has an empty list
    // and would otherwise read as shown in none. A single scenario other than the current one
    // counts as some.
    if (a.ShowInAllScenarios) shown = "Show In All Scenarios";
    else if (a.NumScenariosShown() == 1 && a.ScenarioPathName(1) == currentScenario) shown = "Show In Current Scenario";
    else if (a.NumScenariosShown() == 0) shown = "Do Not Show In Any Scenario";
    else shown = "Show In Some Scenarios";
    AddGlobalEditParamRow(grid, "Show Scenarios", shown, "", 14, "");
}

}  // namespace WORKMOD
