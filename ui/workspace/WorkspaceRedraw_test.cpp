/*
 * Draws small hand-built networks through UpdateWorkspaceGraphics and UpdateObjectLabels and
 * checks the recorded drawing primitives, icon pictures and label controls instead of pixels. A
 * test places junctions and pipes in a model, sets flags or preferences, redraws, and then reads
 * back what the surface recorded. Where selection or pipe connections matter, the lists derived
 * from the model are built before the redraw. Some tests use a second model with its own window,
 * to show that drawing looks objects up in the window's model and not in the one in use. The
 * closing Scroll test compares a scrolled drawing with a full redraw at the same place.
 * Coordinates are in twips, 15 to a pixel.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "foundation/AppGlobals.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/CJctElbow.h"
#include "platform/canvas/Renderer.h"
#include "testsupport/TempFolder.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::canvas::PrimitiveKind;
using workspaceworktest::AtWorkTest;
using Redraw = AtWorkTest;

// 8421504 is 0x808080, so its three bytes are equal and the order of red and blue does not matter.
// For the other colours here red is the low byte: 255 is red and 16711680 (0xFF0000) is blue.
constexpr platform::canvas::Color kPreferencePipeGrey = 8421504;

// Lines drawn in a colour.
int linesIn(const std::vector<platform::canvas::Primitive>& items, platform::canvas::Color colour) {
    // Matches the pen colour exactly and counts primitives, not pipes: a pipe with two segments
    // would count twice.
    int n = 0;
    for (const auto& p : items)
        if (p.kind == PrimitiveKind::Line && p.pen.color == colour) ++n;
    return n;
}

// Three parallel pipes differ in one property each: selected, plain, closed. The lines come out in
// the order the pipes were added, so lines[0] to lines[2] stand for pipes 1 to 3.
TEST_F(Redraw, PipesTakeTheSelectionOrPreferenceColourAndClosedPipesTheirStyle) {
    line(1, {{1000, 1000}, {3000, 1000}});
    line(2, {{1000, 2000}, {3000, 2000}});
    line(3, {{1000, 3000}, {3000, 3000}});
    pipe(1).Selected = true;
    pipe(3).ModelStatus = 1;
    model.PipeGroups().WorkspacePrefs.ClosedPipeStyle = 2;
    // Selected was set directly on the pipe, so the selection lists are built from the model
    // before drawing. The same step comes before the redraw in the other tests here that expect
    // selection boxes or handles.
    WORKMOD::BuildSelectionLists(OpenModel());
    // Three zeros ask for a full redraw, which starts the drawing afresh. That is why a later call
    // in the same test can be checked with the same counts instead of doubled ones.
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    const auto lines = drawnOf(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pen.color, 255u);
    EXPECT_EQ(lines[1].pen.color, kPreferencePipeGrey);
    EXPECT_EQ(lines[2].pen.style, platform::canvas::kPenDot);
    EXPECT_DOUBLE_EQ(lines[2].pen.width, 15.0);  // one pixel
    EXPECT_GT(lines[1].pen.width, 15.0);         // the diameter width of the preference, 3 pixels
    // A closed pipe with the solid style keeps its diameter width.
    model.PipeGroups().WorkspacePrefs.ClosedPipeStyle = 0;
    // Style 0 is the solid pen. The closed pipe is now expected to match the open pipe 2 in width,
    // so the one-pixel width above belongs to the broken styles and not to being closed.
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    const auto solid = drawnOf(PrimitiveKind::Line);
    EXPECT_EQ(solid[2].pen.style, platform::canvas::kPenSolid);
    EXPECT_DOUBLE_EQ(solid[2].pen.width, solid[1].pen.width);
}

TEST_F(Redraw, ArrowsSitOnEverySegmentScaledByAQuarterOfTheWidthAndAOneVertexPipeDrawsNothing) {
    // Two segments, one to the right and one downward, should give two lines and two arrows. Pipe
    // 2 has a single vertex and so no segment; it must add nothing to either count.
    line(1, {{1000, 1000}, {5000, 1000}, {5000, 5000}});
    line(2, {{8000, 8000}});
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    const auto arrows = drawnOf(PrimitiveKind::Polygon);
    ASSERT_EQ(arrows.size(), 2u);
    // Width 3 pixels gives the factor max(3/4, 1) = 1: style 5's length of 150 twips at 100 %.
    const auto bounds = arrows[0].bounds();
    // The first arrow lies on the horizontal segment, so the width of its bounding box is the
    // arrow's length. On the second, vertical segment the same measure would give its breadth.
    EXPECT_NEAR(bounds.right - bounds.left, 150, 2);
    EXPECT_EQ(drawnOf(PrimitiveKind::Line).size(), 2u);
    // Twelve pixels wide: the factor is 12 / 4 = 3.
    model.PipeGroups().WorkspacePrefs.PipeThickness = 12;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    const auto wide = drawnOf(PrimitiveKind::Polygon)[0].bounds();
    // Three times the 150 twips of the first drawing is 450. The tolerance allows for arrow
    // corners that do not fall exactly on the ideal length.
    EXPECT_NEAR(wide.right - wide.left, 450, 3);
}

// Both junctions are closed but only the first is selected. The two kinds of rectangle are told
// apart by pen: the selection box is red and 30 twips (two pixels) wide, the closed border is 15
// twips wide in the closed pipe style.
TEST_F(Redraw, ASelectedClosedJunctionGetsOnlyTheSelectionBox) {
    const int16_t a = box(1, 1000, 1000);
    const int16_t b = box(2, 3000, 1000);
    jct(a).ModelStatus = 1;
    jct(b).ModelStatus = 1;
    jct(a).Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    int selectionBoxes = 0, closedBorders = 0;
    for (const auto& r : drawnOf(PrimitiveKind::Rectangle)) {
        if (r.pen.color == 255 && r.pen.width == 30.0) ++selectionBoxes;
        if (r.pen.style == model.PipeGroups().WorkspacePrefs.ClosedPipeStyle && r.pen.width == 15.0) {
            // The position check inside the loop ties the closed border to junction 2: its left
            // edge must be 3000 - 15 = 2985. A border drawn round the selected junction 1 would
            // start near 1000 and fail here, besides raising the count.
            ++closedBorders;
            // One pixel outside the icon square of junction 2.
            EXPECT_DOUBLE_EQ(r.points[0].x, 3000 - 15);
        }
    }
    EXPECT_EQ(selectionBoxes, 1);
    EXPECT_EQ(closedBorders, 1);
    model.PipeGroups().WorkspacePrefs.ShowClosedJctBorder = false;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    for (const auto& r : drawnOf(PrimitiveKind::Rectangle)) EXPECT_NE(r.pen.width == 15.0 && r.pen.style == 2, true);
}

TEST_F(Redraw, TwoLinkedHeatExchangersGiveOneRedAndOneBlueLine) {
    // The maker is registered for the length of the test, so that the junctions created below
    // carry a CJctHeatExch. The casts that follow are dereferenced without a check and depend on
    // it.
    JctTypeFactory::Scoped hexMaker(CJctHeatExch::kTypeCode, &MakeJctHeatExch);
    const int16_t a = icon(CJctHeatExch::kTypeCode, 11, 1000, 1000);
    const int16_t b = icon(CJctHeatExch::kTypeCode, 12, 5000, 1000);
    // The link holds the partner's junction number, not its position in the list. Numbers 11 and
    // 12 differ from the positions a and b, so mixing up the two would find no partner.
    dynamic_cast<CJctHeatExch*>(jct(a).SpecificJunctionType())->LinkThermalToHexNumber = 12;
    dynamic_cast<CJctHeatExch*>(jct(b).SpecificJunctionType())->LinkThermalToHexNumber = 11;
    // The list by type and its count are separate fields and are filled by hand here. Both have to
    // be set, since the drawing goes by the count: further down it is lowered to 1 while the list
    // still holds two entries, and the lines disappear.
    model.JunctionList().JctsOfType[CJctHeatExch::kTypeCode] = {model.JunctionList().Junctions[static_cast<size_t>(a)], model.JunctionList().Junctions[static_cast<size_t>(b)]};
    model.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] = 2;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    EXPECT_EQ(linesIn(drawn(), 255), 1);
    EXPECT_EQ(linesIn(drawn(), 16711680), 1);
    // With one exchanger left nothing is drawn.
    model.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] = 1;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    EXPECT_EQ(linesIn(drawn(), 255) + linesIn(drawn(), 16711680), 0);
    // List and count are emptied together, so that they agree again when the test ends.
    model.JunctionList().JctsOfType[CJctHeatExch::kTypeCode].clear();
    model.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] = 0;
}

// A window made for a model beside the one in use finds an exchanger's partner by number in that model: the
// model in use has no junctions numbered 11 and 12.
TEST_F(Redraw, AWindowOfAModelBesideTheOneInUseLinksThatModelsHeatExchangers) {
    JctTypeFactory::Scoped hexMaker(CJctHeatExch::kTypeCode, &MakeJctHeatExch);
    workspacetest::SecondModel second;
    // Junctions are appended to the second model directly. The fixture's icon helper used in the
    // test above places them in the open model, where this window must not look.
    const int16_t a = workspacetest::appendJct(second.junctions, 11, 1000, 1000, CJctHeatExch::kTypeCode);
    const int16_t b = workspacetest::appendJct(second.junctions, 12, 5000, 1000, CJctHeatExch::kTypeCode);
    dynamic_cast<CJctHeatExch*>(second.held.JunctionAt(a)->SpecificJunctionType())->LinkThermalToHexNumber = 12;
    dynamic_cast<CJctHeatExch*>(second.held.JunctionAt(b)->SpecificJunctionType())->LinkThermalToHexNumber = 11;
    second.junctions.JctsOfType[CJctHeatExch::kTypeCode] = {second.junctions.Junctions[static_cast<size_t>(a)],
                                                            second.junctions.Junctions[static_cast<size_t>(b)]};
    second.junctions.NumJctsOfType[CJctHeatExch::kTypeCode] = 2;
    // Declared after the model it shows, so it is destroyed before it. In the same way besideWork
    // goes before the window it draws on, and the scoped link before the besideWork it points to.
    WorkspaceForm window(second.held);
    WorkspaceAtWork besideWork(window, nullptr);
    // The labels given while drawing are placed by the workspace that draws.
    Link<WorkspaceActions>::Scoped besideActions(&besideWork);
    besideWork.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    // The window's own surface is read, because the drawing went there and not to the open form.
    // One line of each colour means that both exchangers found their partner in the second model.
    EXPECT_EQ(linesIn(window.Surface.items(), 255), 1);
    EXPECT_EQ(linesIn(window.Surface.items(), 16711680), 1);
}

// A window of a model beside the open one places the labels it gives itself, while the program's window link
// stays with the open window: the open model's objects at the same positions get no label, and a junction the
// open model does not hold is placed all the same.
TEST_F(Redraw, AWindowOfAModelBesideTheOneInUsePlacesTheLabelsItGivesItself) {
    // The open model gets one junction and one pipe so that position 1 style clashes can arise:
    // the second model's first junction and pipe share their positions with these.
    const int16_t openJct = box(7, 2000, 2000);
    const int16_t openPipe = line(3, {{1000, 1000}, {3000, 1000}});
    workspacetest::SecondModel second;
    const int16_t shared = workspacetest::appendJct(second.junctions, 40, 5000, 5000);
    const int16_t beyond = workspacetest::appendJct(second.junctions, 41, 8000, 5000);
    const int16_t besidePipe = workspacetest::appendPipe(second.pipes, 30, {{5000, 1000}, {9000, 1000}});
    // These assertions establish the two situations under test: equal positions in both models,
    // where a lookup in the wrong model would label the wrong object, and a position past the open
    // model's last junction, where it would find nothing valid.
    ASSERT_EQ(shared, openJct);
    ASSERT_EQ(besidePipe, openPipe);
    ASSERT_GT(beyond, model.JunctionList().NumJcts);
    second.held.JunctionAt(shared)->LabelText = "J40";
    second.held.JunctionAt(beyond)->LabelText = "J41";
    second.held.PipeAt(besidePipe)->LabelText = "P30";
    WorkspaceForm window(second.held);
    WorkspaceAtWork besideWork(window, nullptr);
    besideWork.UpdateWorkspaceGraphics(0, 0, 0, true, false);

    for (const int16_t j : {shared, beyond}) {
        const CJctCommon& jct = *second.held.JunctionAt(j);
        // Index 0 means that the object has no label; a positive value is the index of its control
        // in LBL_Objects. The assertion stops the test before a missing control is read.
        ASSERT_GT(jct.WSLabelIndex, 0) << jct.LabelText;
        ASSERT_TRUE(window.LBL_Objects.exists(jct.WSLabelIndex)) << jct.LabelText;
        const platform::ui::Label& label = window.LBL_Objects[jct.WSLabelIndex];
        EXPECT_EQ(label.caption(), jct.LabelText);
        // The corner depends on the label's own width and height, so it is computed from the
        // finished control, after its caption has been given.
        const WORKMOD::LabelCorner at =
            WORKMOD::JunctionLabelTwips(second.held, jct, static_cast<float>(label.width()), static_cast<float>(label.height()));
        // Control positions are whole numbers while the computed corner is a fraction, so the
        // expected value is rounded to the nearest twip before the exact comparison.
        EXPECT_EQ(label.left(), std::lround(at.x)) << jct.LabelText;
        EXPECT_EQ(label.top(), std::lround(at.y)) << jct.LabelText;
    }
    const CPipe& besideLine = *second.held.PipeAt(besidePipe);
    ASSERT_GT(besideLine.WSLabelIndex, 0);
    EXPECT_EQ(window.LBL_Objects[besideLine.WSLabelIndex].caption(), "P30");
    EXPECT_EQ(jct(openJct).WSLabelIndex, 0) << "the open model's junction at the same position keeps no label";
    EXPECT_EQ(pipe(openPipe).WSLabelIndex, 0) << "the open model's pipe at the same position keeps no label";
}

// The sides of its square (480 twips) that a junction's picture reaches with a stub: "L", "R", "T", "B".
std::string sidesReached(const std::string& picture) {
    // Collects the letters in the fixed order of the table below, left, right, top, bottom. An
    // elbow open to the right and downward therefore reads "RB" and not "BR", and the expected
    // strings have to follow that order.
    std::string sides;
    const platform::canvas::DisplayList drawing = IconPictures::Drawing(picture);
    // The middle of each side of the 480 twip square. A stub counts as reaching a side if one of
    // its line's points lies within one twip of that middle: a line ending at (480, 240) gives
    // "R".
    const struct {
        const char* name;
        double x, y;
    } edges[] = {{"L", 0, 240}, {"R", 480, 240}, {"T", 240, 0}, {"B", 240, 480}};
    for (const auto& edge : edges)
        for (const auto& item : drawing.items)
            if (item.kind == PrimitiveKind::Line &&
                std::any_of(item.points.begin(), item.points.end(),
                            [&](const platform::canvas::Point& p) { return std::hypot(p.x - edge.x, p.y - edge.y) < 1; })) {
                sides += edge.name;
                // One matching line is enough. Leaving the inner loop here keeps a side from being
                // listed twice when several lines meet at it.
                break;
            }
    return sides;
}

TEST_F(Redraw, ABendsElbowOpensTowardWhereItsPipesLeave) {
    JctTypeFactory::Scoped bendMaker(code(JctTypeCode::Bend), &MakeJctElbow);
    // Variants count from 1, so 0 can stand for "not found" and also serves as the loop's
    // condition to go on searching. The assertion after the loop rejects a set of pictures without
    // such a variant, which would leave the fifth case meaningless.
    int16_t upright = 0;  // an icon variant drawn a quarter turn on
    for (int16_t v = 1; v <= IconPictures::VariantCount(code(JctTypeCode::Bend)) && upright == 0; ++v)
        if (IconPictures::LookOfVariant(code(JctTypeCode::Bend), v, false).vertical) upright = v;
    ASSERT_GT(upright, 0);
    struct Case {
        float dx1, dy1, dx2, dy2;  // where the two pipes run to from the bend's centre
        int16_t iconIndex;
        const char* sides;
    };
    // Offsets grow to the right and downward, so {4000, 0} with {0, 4000} gives "RB". In the
    // slanted case (3000, 800) is mostly horizontal and counts as right, and (-900, 3500) is
    // mostly vertical and counts as down, again "RB".
    const Case cases[] = {
        {4000, 0, 0, 4000, 1, "RB"},  {0, 4000, -4000, 0, 1, "LB"},  {-4000, 0, 0, -4000, 1, "LT"},
        {0, -4000, 4000, 0, 1, "RT"}, {4000, 0, 0, 4000, upright, "RB"},
        {3000, 800, -900, 3500, 1, "RB"},  // slanted pipes: the sides they mostly head for
    };
    // Each case its own bend, apart from the others.
    std::vector<int16_t> bends;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Three bends to a row, 12000 twips apart. With pipes no longer than 4000 twips along an
        // axis, no case reaches its neighbour. Case 4, for example, stands at 5000 + 1 * 12000 =
        // 17000 in both directions.
        const float left = 5000 + static_cast<float>(i % 3) * 12000, top = 5000 + static_cast<float>(i / 3) * 12000;
        const int16_t j = icon(code(JctTypeCode::Bend), static_cast<int16_t>(i + 1), left, top);
        jct(j).IconIndex = c.iconIndex;
        // The picture is refreshed after IconIndex changes, and the second argument sets the turn
        // to 0. The bends thus start from the same turn, and a match with the expected sides comes
        // from the redraw.
        form->UpdateJctIcon(j, 0);
        const float cx = left + side() / 2, cy = top + side() / 2;
        // The first pipe ends at the centre and the second starts there, so both directions of
        // running a pipe are covered. The numbers 2i + 1 and 2i + 2 keep pipes distinct: case 0
        // uses 1 and 2, case 5 uses 11 and 12.
        line(static_cast<int16_t>(2 * i + 1), {{cx + c.dx1, cy + c.dy1}, {cx, cy}});
        line(static_cast<int16_t>(2 * i + 2), {{cx, cy}, {cx + c.dx2, cy + c.dy2}});
        bends.push_back(j);
    }
    // First the pipe ends are matched to junctions, then SetConnectedPipes lets each bend gather
    // its pipes from that result. In the opposite order the bends would list connections from
    // before the pipes were matched.
    WORKMOD::UpdateAllPipeConnections(OpenModel());
    for (int16_t j : bends) {
        jct(j).SetConnectedPipes(false);
        ASSERT_EQ(jct(j).NumberOfPipes(), 2);
    }
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Looks at the picture actually shown and not at the rotation value, because the upright
        // variant needs a different turn from variant 1 to open to the same sides.
        EXPECT_EQ(sidesReached(form->IMG_Junction[jct(bends[i]).ImageIndex].picture()), c.sides)
            << c.dx1 << "," << c.dy1 << " " << c.dx2 << "," << c.dy2 << " icon " << c.iconIndex;
    }
}

// Neither a bend without pipes nor one whose pipes leave in opposite directions gives a corner to
// turn toward. The redraw must then leave IconRotation at the 2 set by hand.
TEST_F(Redraw, ABendInAStraightLineOrAloneKeepsTheTurnItWasGiven) {
    JctTypeFactory::Scoped bendMaker(code(JctTypeCode::Bend), &MakeJctElbow);
    const int16_t j = icon(code(JctTypeCode::Bend), 1, 5000, 5000);
    form->UpdateJctIcon(j, 2);
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    EXPECT_EQ(jct(j).IconRotation, 2);
    const float cx = 5000 + side() / 2, cy = 5000 + side() / 2;
    // One pipe arrives from the left and the other leaves to the right at the same height, so the
    // line passes straight through the bend.
    line(1, {{cx - 4000, cy}, {cx, cy}});
    line(2, {{cx, cy}, {cx + 4000, cy}});
    WORKMOD::UpdateAllPipeConnections(OpenModel());
    jct(j).SetConnectedPipes(false);
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    EXPECT_EQ(jct(j).IconRotation, 2);
    // "RT" is how this icon looks at turn 2. Checking the picture as well as the number shows that
    // the two still agree after the redraw.
    EXPECT_EQ(sidesReached(form->IMG_Junction[jct(j).ImageIndex].picture()), "RT");
}

// As pipes are drawn: their ends name the bend, whose own list of pipes is not brought up to date (as it is when the
// model is checked).
TEST_F(Redraw, APipeRedrawnAloneTurnsTheBendAtItsEnd) {
    JctTypeFactory::Scoped bendMaker(code(JctTypeCode::Bend), &MakeJctElbow);
    const int16_t j = icon(code(JctTypeCode::Bend), 1, 5000, 5000);
    const float cx = 5000 + side() / 2, cy = 5000 + side() / 2;
    // Pipe 1 goes up and pipe 2 goes left, which gives "LT" after the full redraw.
    // SetConnectedPipes is deliberately absent from this test, so the turn has to be found from
    // the pipe ends alone.
    const int16_t p = line(1, {{cx, cy}, {cx, cy - 4000}});
    line(2, {{cx, cy}, {cx - 4000, cy}});
    WORKMOD::UpdateAllPipeConnections(OpenModel());
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    ASSERT_EQ(sidesReached(form->IMG_Junction[jct(j).ImageIndex].picture()), "LT");
    // Vertices count from 1, so vertex 2 is the far end. It moves from 4000 twips above the bend
    // to 4000 below, while the end at the bend stays where it was and the connection holds.
    pipe(p).Ywksp(2, cy + 4000);
    // The first argument -1 asks for a single object, the second tells its kind (1 for a junction,
    // 2 for a pipe) and the third is its position in the list. Only the pipe is named, yet the
    // bend's icon must turn as well.
    work.UpdateWorkspaceGraphics(-1, 2, p, false, false);
    EXPECT_EQ(sidesReached(form->IMG_Junction[jct(j).ImageIndex].picture()), "LB");
}

// Pipe 1 starts at the junction's centre and pipe 2 lies apart from it. The redraw of the junction
// alone may bring back the first, which the erased box could have cut into, but must not touch the
// second.
TEST_F(Redraw, DeselectingAJunctionErasesItsBoxAndRedrawsOnlyItsPipes) {
    const int16_t j = box(1, 1000, 1000);
    line(1, {{1000 + side() / 2, 1000 + side() / 2}, {4000, 4000}});
    line(2, {{6000, 6000}, {8000, 6000}});
    WORKMOD::UpdateAllPipeConnections(OpenModel());
    jct(j).SetConnectedPipes(false);
    ASSERT_GE(jct(j).NumberOfPipes(), 1);
    ASSERT_EQ(jct(j).PipeIndex(1), 1);
    // Emptying the surface first means that whatever is recorded afterwards comes from the
    // single-object redraw.
    form->Surface.Cls();
    work.UpdateWorkspaceGraphics(-1, 1, j, false, true);
    const auto rectangles = drawnOf(PrimitiveKind::Rectangle);
    ASSERT_FALSE(rectangles.empty());
    EXPECT_EQ(rectangles[0].pen.color, 16777215u);  // the workspace's white background
    // The erasing rectangle starts two pixels, 30 twips, outside the icon at 1000, so at 970. It
    // has to cover the place of the selection box, which lies outside the icon itself.
    EXPECT_DOUBLE_EQ(rectangles[0].points[0].x, 1000 - 30);
    const auto lines = drawnOf(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // An end at x = 4000 identifies pipe 1; pipe 2 would end at 8000.
    EXPECT_DOUBLE_EQ(lines[0].points[1].x, 4000);
}

// A pipe redrawn alone in a window of a model beside the one in use is that model's pipe, also at a position the
// model in use does not reach.
TEST_F(Redraw, APipeRedrawnAloneInAWindowOfAModelBesideTheOneInUseIsThatModelsPipe) {
    workspacetest::SecondModel second;
    // A first pipe fills position 1, so that the pipe under test lands on a position greater than
    // the open model's pipe count. The two have different coordinates, which lets the x values
    // below tell which was drawn.
    workspacetest::appendPipe(second.pipes, 1, {{1000, 1000}, {2000, 1000}});
    const int16_t p = workspacetest::appendPipe(second.pipes, 2, {{3000, 3000}, {7000, 3000}});
    ASSERT_GT(p, model.PipeList().NumPipes);
    WorkspaceForm window(second.held);
    WorkspaceAtWork besideWork(window, nullptr);
    besideWork.UpdateWorkspaceGraphics(-1, 2, p, false, false);
    std::vector<platform::canvas::Primitive> lines;
    for (const auto& item : window.Surface.items())
        if (item.kind == PrimitiveKind::Line) lines.push_back(item);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].points[0].x, 3000);
    EXPECT_DOUBLE_EQ(lines[0].points[1].x, 7000);
}

// Kind 4 in a single-object redraw is neither a junction nor a pipe, so there is nothing to draw.
// The ranges are then traced as -1 to -2: the end lies below the start, and a counting loop over
// them does not run.
TEST_F(Redraw, TheTraceNamesTheEmptyRangesAndTheBranchTaken) {
    std::ostringstream trace;
    WorkspaceWindowState().WorkspaceTraceStream = &trace;
    FoundationState().DebugLevel = 4;
    work.UpdateWorkspaceGraphics(-1, 4, 1, false, false);
    FoundationState().DebugLevel = 0;
    // The window state outlives this test body while the stream is a local variable. The pointer
    // must be cleared before the stream goes out of scope, or later tracing would write through a
    // dangling pointer.
    WorkspaceWindowState().WorkspaceTraceStream = nullptr;
    const std::string text = trace.str();
    EXPECT_NE(text.find("Now in UpdateWorkspaceGraphics"), std::string::npos);
    EXPECT_NE(text.find("UpdateObjOnly =True"), std::string::npos);
    EXPECT_NE(text.find("Starting to draw pipes - -1 to -2"), std::string::npos);
    EXPECT_NE(text.find("Starting to draw junction symbols - -1 to -2"), std::string::npos);
    EXPECT_NE(text.find("Leaving UpdateWorkspaceGraphics"), std::string::npos);
    // The grid message belongs to the full redraw, so its absence shows that the single-object
    // branch was taken.
    EXPECT_EQ(text.find("Update all - Drawing grid"), std::string::npos);
}

TEST_F(Redraw, SymbolsStandRightToLeftEndingAtTheLabelCornerOnlyWhileGoalSeekIsInUse) {
    const int16_t j = box(1, 2000, 2000);
    // One junction carries both marks: the closed "X" and the goal seek variable "V". The first
    // redraw, with goal seek off, may show only the "X".
    jct(j).SpecialCondition(1);
    jct(j).IsVQKVariable = true;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    auto texts = drawnOf(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "X");
    tools.goalSeek = true;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    texts = drawnOf(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "V");
    // The second symbol starts further left than the first, so symbols are added leftward and the
    // label beside them is not overdrawn.
    EXPECT_LT(texts[1].points[0].x, texts[0].points[0].x);
    // A blank closed symbol switches it off.
    model.PipeGroups().WorkspacePrefs.ClosedSymbolJunctions = " ";
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    // The remaining text is the "V": a blank closed symbol removes only the closed mark and leaves
    // the goal seek mark in place.
    ASSERT_EQ(drawnOf(PrimitiveKind::Text).size(), 1u);
}

TEST_F(Redraw, PipeSymbolsEndAtTheLabelCornersOfTheShownPipesOnly) {
    const int16_t closed = line(1, {{1000, 1000}, {3000, 1000}});
    const int16_t goal = line(2, {{1000, 3000}, {5000, 3000}});
    const int16_t hidden = line(3, {{1000, 5000}, {3000, 5000}});
    // The three pipes get the same label offset, so the differences in the result come from their
    // flags and positions alone.
    for (int16_t p : {closed, goal, hidden}) {
        model.PipeList().Pipes[static_cast<size_t>(p)].LabelX = 100;
        model.PipeList().Pipes[static_cast<size_t>(p)].LabelY = -200;
    }
    model.PipeList().Pipes[static_cast<size_t>(closed)].SpecialCondition(1);
    model.PipeList().Pipes[static_cast<size_t>(goal)].IsVQKGoal = true;
    model.PipeList().Pipes[static_cast<size_t>(hidden)].SpecialCondition(2);
    // The hidden pipe has a special condition too, but the test expects two texts and not three.
    model.PipeList().Pipes[static_cast<size_t>(hidden)].ShowOnWorkspace = 0;
    tools.goalSeek = true;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    const auto texts = drawnOf(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    platform::canvas::Canvas& surface = form->Surface;
    // Each symbol ends at its pipe's label corner: the middle of the pipe moved by the label's offset.
    EXPECT_EQ(texts[0].text, "X");
    // Pipe 1 has its middle at (2000, 1000); the offset (100, -200) puts the corner at (2100,
    // 800). Since the symbol ends there, its start plus its text width must be 2100. Pipe 2, with
    // its middle at (3000, 3000), gives (3100, 2800) in the same way.
    EXPECT_NEAR(texts[0].points[0].x + surface.TextWidth("X"), 2100, 1e-3);
    EXPECT_NEAR(texts[0].points[0].y, 800, 1e-3);
    EXPECT_EQ(texts[1].text, "G");
    EXPECT_NEAR(texts[1].points[0].x + surface.TextWidth("G"), 3100, 1e-3);
    EXPECT_NEAR(texts[1].points[0].y, 2800, 1e-3);
    // With no junction after them, the drawing point is left at the last symbol's start.
    EXPECT_NEAR(surface.CurrentX(), 3100 - surface.TextWidth("G"), 1e-3);
    EXPECT_NEAR(surface.CurrentY(), 2800, 1e-3);
    // Without goal seek only the closed pipe is marked.
    tools.goalSeek = false;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    ASSERT_EQ(drawnOf(PrimitiveKind::Text).size(), 1u);
    EXPECT_EQ(drawnOf(PrimitiveKind::Text)[0].text, "X");
}

TEST_F(Redraw, ALabelIsHiddenWhileItChangesAndOnlyTheScopesLabelsChange) {
    const int16_t j = box(7, 2000, 2000);
    const int16_t p = line(3, {{1000, 1000}, {3000, 1000}});
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    jct(j).LabelText = "J7";
    pipe.LabelText = "P3";
    // The first full redraw creates the labels. The references taken below, and the subscriptions
    // on them, need those controls to exist, which the assertions on the indexes confirm.
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    ASSERT_GT(jct(j).WSLabelIndex, 0);
    ASSERT_GT(pipe.WSLabelIndex, 0);
    platform::ui::Label& jctLabel = form->LBL_Objects[jct(j).WSLabelIndex];
    platform::ui::Label& pipeLabel = form->LBL_Objects[pipe.WSLabelIndex];
    EXPECT_TRUE(jctLabel.visible());
    EXPECT_TRUE(pipeLabel.visible());

    // What each label's watcher sees: every change, and whether the label was shown when it came.
    std::map<const platform::ui::Label*, std::vector<std::string>> seen;
    std::vector<int> tickets;
    for (platform::ui::Label* label : {&jctLabel, &pipeLabel})
        tickets.push_back(label->subscribe([label, &seen](const platform::ui::Change& change) {
            // The sign is read when the notice arrives, so "Visible-" means that the label has
            // just been hidden, and "Caption-" that the text changed while it was out of sight.
            seen[label].push_back(change.property + (label->visible() ? "+" : "-"));
        }));
    jct(j).LabelText = "J7 Inlet";
    pipe.LabelText = "P3 Main";
    // Scope 0 covers the labels of both objects. The record must begin with the hiding, contain
    // the new caption while hidden, and end with the label shown again, so that no half-changed
    // label appears.
    work.UpdateObjectLabels(0, 0);
    for (platform::ui::Label* label : {&jctLabel, &pipeLabel}) {
        const std::vector<std::string>& changes = seen[label];
        ASSERT_GE(changes.size(), 3u);
        EXPECT_EQ(changes.front(), "Visible-");
        EXPECT_NE(std::find(changes.begin(), changes.end(), "Caption-"), changes.end());
        EXPECT_EQ(changes.back(), "Visible+");
        EXPECT_TRUE(label->visible());
    }
    EXPECT_EQ(jctLabel.caption(), "J7 Inlet");
    EXPECT_EQ(pipeLabel.caption(), "P3 Main");

    // The selected objects only: the pipe's label changes, the junction's is not touched.
    seen.clear();
    pipe.Selected = true;
    jct(j).LabelText = "J7 Outlet";
    pipe.LabelText = "P3 Branch";
    // Scope 2 takes the selected objects. The junction's LabelText has changed as well but it is
    // not selected, so its control must keep the old caption and send no notice at all.
    work.UpdateObjectLabels(0, 2);
    EXPECT_EQ(pipeLabel.caption(), "P3 Branch");
    EXPECT_EQ(jctLabel.caption(), "J7 Inlet");
    EXPECT_TRUE(seen[&jctLabel].empty());
    EXPECT_EQ(seen[&pipeLabel].back(), "Visible+");

    // Moving one object's label does not hide it.
    seen.clear();
    pipe.LabelX += 500;
    // Scope 1 takes a single object, given by position: positive for a junction, negative for a
    // pipe. Only the horizontal offset has changed, so exactly one "Left" notice is expected, and
    // it arrives while the label is visible.
    work.UpdateObjectLabels(static_cast<int16_t>(-p), 1);
    EXPECT_EQ(std::count(seen[&pipeLabel].begin(), seen[&pipeLabel].end(), "Visible-"), 0);
    EXPECT_EQ(std::count(seen[&pipeLabel].begin(), seen[&pipeLabel].end(), "Left+"), 1);
    // The watchers hold a reference to the local map, so they are removed before it is destroyed.
    // The tickets follow the order of the subscribing loop: junction first, then pipe.
    jctLabel.unsubscribe(tickets[0]);
    pipeLabel.unsubscribe(tickets[1]);

    // A label that no object holds any more is left hidden by a full redraw; the others are shown.
    jct(j).WSLabelIndex = 0;
    jct(j).ShowNameNum = 0;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    EXPECT_FALSE(jctLabel.visible());
    EXPECT_TRUE(pipeLabel.visible());
}

TEST_F(Redraw, LabelsCarryTheirLinesAndTheScopeRules) {
    const int16_t j = box(7, 2000, 2000);
    jct(j).ShowNameNum = 3;
    // The trailing blank is part of the case: the caption must read "J7" directly followed by the
    // line break. The empty second name line must not add a further break.
    jct(j).LabelText = "J7 ";
    jct(j).FirstNameLine = "Inlet";
    jct(j).SecondNameLine = "";
    work.UpdateObjectLabels(j, 1);
    ASSERT_GT(jct(j).WSLabelIndex, 0);
    EXPECT_EQ(form->LBL_Objects[jct(j).WSLabelIndex].caption(), "J7\r\nInlet");
    work.UpdateObjectLabels(j, 3);  // any other scope changes nothing
    EXPECT_EQ(form->LBL_Objects[jct(j).WSLabelIndex].caption(), "J7\r\nInlet");
}

TEST_F(Redraw, TheFullPictureIsWrittenAsPng) {
    testsupport::TempFolder folder;
    box(1, 1000, 1000);
    // The pipe starts at 1000 + 240 = 1240, the centre of the 480 twip square of junction 1, so
    // the picture contains a box, a connected selected pipe and its bend.
    line(1, {{1240, 1240}, {5000, 1240}, {5000, 4000}});
    pipe(1).Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    const auto path = folder / "workspace.png";
    platform::canvas::writePng(form->WorkspacePicture(), path.string());
    const std::string png = testsupport::readWholeFile(path);
    // A PNG file opens with an eight-byte signature whose second to fourth bytes spell "PNG". More
    // than eight bytes shows that something follows the signature.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

// The icons, labels and vertex handles are controls on the drawing surface and stand in its twips: a place on the
// workspace is (place - the view's corner) x the zoom, after the zoom's relayout and after a full redraw alike.
TEST_F(Redraw, IconsLabelsAndHandlesStandWhereTheViewsCornerAndZoomPutThem) {
    const int16_t j = icon(code(JctTypeCode::Tank), 7, 6000, 600);
    jct(j).ShowNameNum = 1;
    jct(j).LabelText = "J7";
    const int16_t p = line(3, {{1000, 1200}, {3000, 1200}, {3000, 2400}});
    pipe(p).Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());
    struct View {
        float zoom, left, top;
    };
    // Besides plain zooming, two views have a shifted corner. With zoom 0.5 from (600, 300) the
    // icon at (6000, 600) belongs at (2700, 150). With zoom 2 from (1500, 900) its top is (600 -
    // 900) * 2 = -600, above the visible area, and must still be placed there.
    const View views[] = {{1.0f, 0, 0}, {0.5f, 0, 0}, {0.25f, 0, 0}, {0.5f, 600, 300}, {2.0f, 1500, 900}};
    // A reference to the shared view state: the relayout and the redraw read the zoom and corner
    // from it, so a copy changed here would have no effect on them.
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    for (const View& v : views) {
        view.Zoom = v.zoom;
        view.ScaleLeft = v.left;
        view.ScaleTop = v.top;
        const std::string at = "zoom " + std::to_string(v.zoom) + " from " + std::to_string(v.left) + ", " + std::to_string(v.top);
        auto expectPlace = [&](const platform::ui::Control& c, float x, float y, int offset, const std::string& what) {
            EXPECT_NEAR(c.left(), (x - v.left) * v.zoom - offset, 1.0f) << what << ", " << at;
            EXPECT_NEAR(c.top(), (y - v.top) * v.zoom - offset, 1.0f) << what << ", " << at;
        };
        // The relayout comes first, directly after the view has changed, so it must reach the
        // right places by itself. After a full redraw it could pass merely by leaving the controls
        // alone.
        for (const char* step : {"relayout", "full redraw"}) {
            if (std::string(step) == "relayout") WORKMOD::RelayoutWorkspaceAfterZoom(OpenModel());
            else work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
            ASSERT_GT(jct(j).ImageIndex, 0);
            ASSERT_GT(jct(j).WSLabelIndex, 0);
            expectPlace(form->IMG_Junction[jct(j).ImageIndex], 6000, 600, 0, std::string("icon, ") + step);
            // The label at its default place, worked out for this view: above the icon, clear of it.
            const platform::ui::Label& label = form->LBL_Objects[jct(j).WSLabelIndex];
            const WORKMOD::LabelCorner beside = WORKMOD::JunctionLabelTwips(
                form->model(), jct(j), static_cast<float>(label.width()), static_cast<float>(label.height()));
            EXPECT_NEAR(label.left(), beside.x, 1.0f) << "label, " << step << ", " << at;
            EXPECT_NEAR(label.top(), beside.y, 1.0f) << "label, " << step << ", " << at;
            EXPECT_LE(label.top() + label.height(), form->IMG_Junction[jct(j).ImageIndex].top()) << "label, " << step << ", " << at;
            // Handle 2 belongs to the third vertex, as handles count from 0. A handle is centred
            // on its vertex, so half its size is taken off after zooming; that half is not scaled
            // with the view.
            expectPlace(form->IMG_Handle[2], 3000, 2400, WORKMOD::kHandleHalfTwips, std::string("handle, ") + step);
        }
    }
}

}  // namespace

namespace {

using Scroll = AtWorkTest;

// Runs a set of scroll steps and compares the moved drawing and controls with a full redraw at the
// resulting origin. A scroll moves the existing drawing by whole pixels, so the view settles on
// the nearest pixel to the bar and not exactly on it.
TEST_F(Scroll, AScrollMovesTheDrawingAndTheObjectsOnItToWhereAWholeRedrawThereDrawsThem) {
    // Pipes with their arrows (placed in whole pixels from the view's corner), outline boxes, a selection box, and
    // an icon with its label (controls standing on the drawing).
    line(1, {{1000, 1000}, {6000, 1000}, {6000, 9000}});
    line(2, {{1000, 4000}, {7000, 8000}});
    box(1, 5800, 800);
    box(2, 2000, 6000);
    jct(2).Selected = true;
    const int16_t tank = icon(code(JctTypeCode::Tank), 7, 3000, 7000);
    jct(tank).ShowNameNum = 1;
    jct(tank).LabelText = "J7";
    WORKMOD::BuildSelectionLists(OpenModel());
    struct Case {
        const char* what;
        bool horizontal;
        int steps;  // of the bar, 8 twips each at this scale: 15 of them are 8 pixels
        bool grid;
        double pixels;  // the drawing's move, right and down positive; 0 when it is drawn anew instead
    };
    // The drawing moves against the scroll, hence the minus for down and right. Ten steps are 80
    // twips or 5 1/3 pixels, rounded to 5; eleven are 88 twips, rounded to 6 pixels; one step is 8
    // twips, just over half a pixel, and rounds to 1.
    const Case cases[] = {
        {"down by 8 pixels", false, 15, false, -8},
        {"left by 40 pixels", true, -75, false, 40},
        {"down by 5 1/3 pixels stops at 5", false, 10, false, -5},
        {"up by 5 13/15 pixels stops at 6", false, -11, false, 6},
        {"right by 8/15 of a pixel stops at 1", true, 1, false, -1},
        {"with the grid shown, which is drawn over the view alone", false, 15, true, 0},
    };
    for (const Case& c : cases) {
        model.PipeGroups().WorkspacePrefs.GridSize = c.grid ? 2 : 0;
        model.PipeGroups().WorkspacePrefs.GridLineStyle = c.grid ? 0 : -1;
        platform::ui::ScrollBar& bar = c.horizontal ? form->HSC_Workspace : form->VSC_Workspace;
        // Both bars return to the same starting value for each case, well inside their range, so
        // that a step either way is not cut off at an end and no case inherits the place of the
        // one before.
        for (platform::ui::ScrollBar* b : {&form->HSC_Workspace, &form->VSC_Workspace}) {
            b->setVisible(true);
            b->setMax(20000);
            b->setValue(3000);
        }
        work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
        // The shift and the origin are noted after the full redraw, and only the difference is
        // judged. What earlier cases did to the surface therefore does not matter.
        const double shiftedBefore = c.horizontal ? form->Surface.shiftedTwipsX() : form->Surface.shiftedTwipsY();
        const double originBefore = c.horizontal ? form->Surface.ScaleLeft() : form->Surface.ScaleTop();
        // Changing the bar's value is the whole action: nothing is redrawn by the test until the
        // results of the scroll have been recorded.
        bar.setValue(bar.value() + c.steps);
        const double shifted = (c.horizontal ? form->Surface.shiftedTwipsX() : form->Surface.shiftedTwipsY()) - shiftedBefore;
        EXPECT_DOUBLE_EQ(shifted, c.pixels * 15) << c.what;
        // The view stands where the drawing moved to: whole pixels from where it was, within half a pixel of the bar.
        const double barOrigin = bar.value() / WORKMOD::WorkspaceState().ScrollScale;
        const double origin = c.horizontal ? form->Surface.ScaleLeft() : form->Surface.ScaleTop();
        if (c.pixels != 0) {
            // Ten steps down move the drawing by -5 pixels, so the origin grows by 75 twips while
            // the bar asks for 80. The 5 twips left over are within half a pixel, 7.5.
            EXPECT_NEAR(origin, originBefore - c.pixels * 15, 1e-6) << c.what;
            EXPECT_LE(std::abs(origin - barOrigin), 7.5) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(origin, barOrigin) << c.what;
        }
        const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
        // The shared view must follow the surface's rounded origin, since controls are placed from
        // it. It holds single-precision numbers, hence the wider tolerance.
        EXPECT_NEAR(c.horizontal ? view.ScaleLeft : view.ScaleTop, origin, 1e-2) << c.what;
        // The scrolled state is copied before the comparison redraw. The primitives are replaced
        // by that redraw, and the control references would by then report the new places.
        const std::vector<platform::canvas::Primitive> scrolled = drawn();
        const platform::ui::Control& tankIcon = form->IMG_Junction[jct(tank).ImageIndex];
        const platform::ui::Control& tankLabel = form->LBL_Objects[jct(tank).WSLabelIndex];
        const int iconAt[] = {tankIcon.left(), tankIcon.top()}, labelAt[] = {tankLabel.left(), tankLabel.top()};
        work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
        EXPECT_NEAR(iconAt[0], tankIcon.left(), 1) << c.what;
        EXPECT_NEAR(iconAt[1], tankIcon.top(), 1) << c.what;
        EXPECT_NEAR(labelAt[0], tankLabel.left(), 1) << c.what;
        EXPECT_NEAR(labelAt[1], tankLabel.top(), 1) << c.what;
        // Equal sizes are required before the loop, because it uses the same index into both
        // lists. The check that follows keeps two empty drawings from passing as a match.
        ASSERT_EQ(scrolled.size(), drawn().size()) << c.what;
        ASSERT_FALSE(scrolled.empty()) << c.what;
        for (std::size_t i = 0; i < scrolled.size(); ++i) {
            platform::canvas::Primitive a = scrolled[i], b = drawn()[i];
            ASSERT_EQ(a.points.size(), b.points.size()) << c.what << ", item " << i;
            for (std::size_t k = 0; k < a.points.size(); ++k) {
                EXPECT_NEAR(a.points[k].x, b.points[k].x, 1e-3) << c.what << ", item " << i;
                EXPECT_NEAR(a.points[k].y, b.points[k].y, 1e-3) << c.what << ", item " << i;
            }
            // Points were compared with a tolerance just above. Giving both items the same points
            // lets the exact comparison cover the remaining properties without failing on
            // rounding.
            a.points = b.points;
            EXPECT_EQ(a, b) << c.what << ", item " << i;
        }
    }
    // The last case leaves the grid switched on, so the preferences go back to no grid.
    model.PipeGroups().WorkspacePrefs.GridSize = 0;
    model.PipeGroups().WorkspacePrefs.GridLineStyle = -1;
}

}  // namespace
