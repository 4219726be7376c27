// Labels and handles on a bare window holding the two control arrays, as the Workspace window holds them.
#include "ui/workspace/WorkspaceLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "foundation/AppGlobals.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/CJctCommon.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "workspace/WorkspaceTestSupport.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "platform/ui/Form.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

namespace labels_test {

using workspacetest::EditTest;

class LabelsAndHandles : public EditTest {
protected:
    LabelsAndHandles() { WorkspaceWindowState().NumObjectLabels = 0; }
    ~LabelsAndHandles() override { WorkspaceWindowState().NumObjectLabels = 0; }
    platform::ui::Form window{"WorkspaceForm", "Workspace"};
    WORKMOD::LabelArray labels{&window, "LBL_Objects", {0}};
    WORKMOD::HandleArray handles{&window, "IMG_Handle", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
};

// A model with more labelled objects than label numbers draws the rest without labels instead of failing.
TEST_F(LabelsAndHandles, PastTheLastLabelNumberAnObjectGoesWithoutALabel) {
    buildChain({1, 2}, {7});
    WORKMOD::UpdateObjectLabelControl(model, labels, 2, false, &fake);
    ASSERT_EQ(jct(2).WSLabelIndex, 1) << "an object is labelled while numbers remain";
    WorkspaceWindowState().NumObjectLabels = std::numeric_limits<int16_t>::max();
    EXPECT_NO_THROW(WORKMOD::UpdateObjectLabelControl(model, labels, 1, false, &fake));
    EXPECT_EQ(jct(1).WSLabelIndex, 0);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, std::numeric_limits<int16_t>::max());
    WorkspaceWindowState().NumObjectLabels = 0;
}

TEST_F(LabelsAndHandles, ReleasingTheLastOrAMiddleLabelKeepsTheElementsWithoutGaps) {
    buildChain({1, 2}, {7});
    WORKMOD::UpdateObjectLabelControl(model, labels, 1, false, &fake);
    WORKMOD::UpdateObjectLabelControl(model, labels, -1, false, &fake);
    WORKMOD::UpdateObjectLabelControl(model, labels, 2, false, &fake);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 3);
    EXPECT_EQ(labels[2].tag(), "-7");
    EXPECT_EQ(pipe(1).WSLabelIndex, 2);
    EXPECT_TRUE(fake.has("labels -1 1"));
    labels[3].setCaption("J2");
    // A label already given is not given twice.
    WORKMOD::UpdateObjectLabelControl(model, labels, 2, false, &fake);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 3);

    // The middle one: the last element's owner moves into its place.
    WORKMOD::ReleaseObjectLabel(model, labels, -1);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 2);
    EXPECT_FALSE(labels.exists(3));
    EXPECT_EQ(pipe(1).WSLabelIndex, 0);
    EXPECT_EQ(jct(2).WSLabelIndex, 2);
    EXPECT_EQ(labels[2].tag(), "2");
    EXPECT_EQ(labels[2].caption(), "J2");
    EXPECT_TRUE(labels[2].visible());

    // The last one: unloaded, nobody else's element changes.
    WORKMOD::ReleaseObjectLabel(model, labels, 2);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 1);
    EXPECT_FALSE(labels.exists(2));
    EXPECT_EQ(jct(1).WSLabelIndex, 1);
    EXPECT_EQ(jct(2).WSLabelIndex, 0);
    // Nothing to release: nothing happens.
    WORKMOD::ReleaseObjectLabel(model, labels, 2);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 1);
}

TEST_F(LabelsAndHandles, AHiddenObjectOrOneWithoutLabelGetsNone) {
    buildChain({1, 2}, {7});
    jct(1).ShowNameNum = 0;
    pipe(1).ShowOnWorkspace = 0;
    WORKMOD::UpdateObjectLabelControl(model, labels, 1, false, &fake);
    WORKMOD::UpdateObjectLabelControl(model, labels, -1, false, &fake);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 0);
    EXPECT_EQ(jct(1).WSLabelIndex, 0);
}

TEST_F(LabelsAndHandles, AnUndefinedObjectIsRedOnlyWhileObjectStatusIsShown) {
    buildChain({1, 2}, {7});
    model.PipeGroups().WorkspacePrefs.LabelColor = 4210752;
    model.PipeGroups().WorkspacePrefs.PipeLabelColor = 8421376;
    jct(1).Defined = false;
    pipe(1).Defined = true;
    WORKMOD::UpdateObjectLabelControl(model, labels, 1, true, &fake);
    WORKMOD::UpdateObjectLabelControl(model, labels, -1, true, &fake);
    EXPECT_EQ(labels[1].foreColor(), 255);
    EXPECT_EQ(labels[2].foreColor(), 8421376);
    WORKMOD::SetObjectStatusColors(model, labels, 0, false);
    EXPECT_EQ(labels[1].foreColor(), 4210752);
    pipe(1).Defined = false;
    WORKMOD::SetObjectStatusColors(model, labels, 2, true);
    EXPECT_EQ(labels[2].foreColor(), 255);
    EXPECT_EQ(labels[1].foreColor(), 4210752);  // only the element given
    labels[1].setTag("x");                     // not a number: skipped
    WORKMOD::SetObjectStatusColors(model, labels, 0, true);
    EXPECT_EQ(labels[1].foreColor(), 4210752);
    EXPECT_EQ(WORKMOD::GetJunctionLabelColor(model), 4210752);
}

// The label procedures find a label's owner by its number in the model they are handed: a model beside the one
// in use gets its own junctions labelled, moved into a freed element and coloured, and the model in use's
// junction of the same number is left as it was.
TEST_F(LabelsAndHandles, TheLabelsOfAModelBesideTheOneInUseBelongToThatModelsJunctions) {
    model.PipeGroups().WorkspacePrefs.LabelColor = 4210752;
    workspacetest::SecondModel second;
    const int16_t first = workspacetest::appendJct(second.junctions, 5, 1000, 1000);
    const int16_t last = workspacetest::appendJct(second.junctions, 6, 3000, 1000);
    CJctCommon& five = *second.held.JunctionAt(first);
    CJctCommon& six = *second.held.JunctionAt(last);
    six.Defined = false;
    // The model in use carries a defined junction numbered 6 at the first position.
    const int16_t inUse = addJct(6, 1000, 1000);
    jct(inUse).Defined = true;

    WORKMOD::UpdateObjectLabelControl(second.held, labels, first, false, &fake);
    WORKMOD::UpdateObjectLabelControl(second.held, labels, last, false, &fake);
    ASSERT_EQ(WorkspaceWindowState().NumObjectLabels, 2);
    EXPECT_EQ(five.WSLabelIndex, 1);
    EXPECT_EQ(six.WSLabelIndex, 2);
    EXPECT_EQ(labels[2].tag(), "6");

    // Freeing the first element moves junction 6's label into it: the owner is the handed model's 6.
    WORKMOD::ReleaseObjectLabel(second.held, labels, first);
    EXPECT_EQ(five.WSLabelIndex, 0);
    EXPECT_EQ(six.WSLabelIndex, 1);
    EXPECT_EQ(labels[1].tag(), "6");

    WORKMOD::SetObjectStatusColors(second.held, labels, 0, true);
    EXPECT_EQ(labels[1].foreColor(), 255) << "the handed model's junction 6 is undefined";
    EXPECT_EQ(jct(inUse).WSLabelIndex, 0);
    EXPECT_TRUE(jct(inUse).Defined);
}

// The same for pipes, and the handles of a pipe of the handed model: the model in use's pipe at the same
// position, numbered as the handed model's other pipe, keeps its own label state, and its vertices place no handle.
TEST_F(LabelsAndHandles, TheLabelsAndHandlesOfAModelBesideTheOneInUseBelongToThatModelsPipes) {
    model.PipeGroups().WorkspacePrefs.PipeLabelColor = 8421376;
    workspacetest::SecondModel second;
    const int16_t first = workspacetest::appendPipe(second.pipes, 5, {{1000, 2000}, {3000, 2000}});
    const int16_t last = workspacetest::appendPipe(second.pipes, 6, {{4000, 2000}, {6000, 2000}});
    CPipe& five = *second.held.PipeAt(first);
    CPipe& six = *second.held.PipeAt(last);
    six.Defined = false;
    const int16_t inUse = addPipe(6, {{500, 500}, {700, 500}});
    ASSERT_EQ(inUse, first);
    pipe(inUse).Defined = true;

    WORKMOD::UpdateObjectLabelControl(second.held, labels, static_cast<int16_t>(-first), false, &fake);
    WORKMOD::UpdateObjectLabelControl(second.held, labels, static_cast<int16_t>(-last), false, &fake);
    ASSERT_EQ(WorkspaceWindowState().NumObjectLabels, 2);
    EXPECT_EQ(five.WSLabelIndex, 1);
    EXPECT_EQ(six.WSLabelIndex, 2);
    EXPECT_EQ(labels[2].tag(), "-6");
    EXPECT_EQ(pipe(inUse).WSLabelIndex, 0);

    // Freeing the first element moves pipe 6's label into it: the owner is the handed model's 6.
    WORKMOD::ReleaseObjectLabel(second.held, labels, static_cast<int16_t>(-first));
    EXPECT_EQ(five.WSLabelIndex, 0);
    EXPECT_EQ(six.WSLabelIndex, 1);
    EXPECT_EQ(pipe(inUse).WSLabelIndex, 0);

    WORKMOD::SetObjectStatusColors(second.held, labels, 0, true);
    EXPECT_EQ(labels[1].foreColor(), 255) << "the handed model's pipe 6 is undefined";

    WORKMOD::ShowPipeHandles(second.held, handles, first);
    EXPECT_TRUE(handles[1].visible());
    EXPECT_EQ(handles[1].left(), 3000 - 30);
    EXPECT_EQ(handles[1].top(), 2000 - 30);
}

TEST_F(LabelsAndHandles, APipeShowsOneHandlePerVertex) {
    const int16_t p = addPipe(1, {{1000, 2000}, {3000, 2000}});
    WORKMOD::ShowPipeHandles(model, handles, p);
    EXPECT_TRUE(handles[0].visible());
    EXPECT_TRUE(handles[1].visible());
    EXPECT_EQ(handles[1].left(), 3000 - 30);
    EXPECT_EQ(handles[1].top(), 2000 - 30);
    for (int i = 2; i <= 10; ++i) EXPECT_FALSE(handles[i].visible()) << i;
    while (pipe(p).NumVerticies() < 11) pipe(p).AddVertex(1, 0, 0, 0);
    WORKMOD::ShowPipeHandles(model, handles, p);
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(handles[i].visible()) << i;
    WORKMOD::HidePipeHandles(handles, true);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_FALSE(handles[i].visible());
        EXPECT_EQ(handles[i].left(), -60);
        EXPECT_EQ(handles[i].mousePointer(), platform::ui::vbCrosshair);
    }
}

TEST_F(LabelsAndHandles, HidingTheHandlesIsTracedStepByStepAtDebugLevelFour) {
    std::ostringstream trace;
    WorkspaceWindowState().WorkspaceTraceStream = &trace;
    FoundationState().DebugLevel = 4;
    WORKMOD::HidePipeHandles(handles, true);
    WORKMOD::HidePipeHandles(handles, false);
    FoundationState().DebugLevel = 0;
    WORKMOD::HidePipeHandles(handles, true);
    WorkspaceWindowState().WorkspaceTraceStream = nullptr;
    std::vector<std::string> texts;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) texts.push_back(line.substr(line.find(" <-> ") + 5));
    // Moving away: per element its number, three steps each followed by its error line, and the move itself.
    ASSERT_EQ(texts.size(), 4u + 11u * 6u + 4u + 11u * 3u);
    EXPECT_EQ(texts[0], "In HidePipeHandles (True)");
    EXPECT_EQ(texts[1], "IMG_Handle count =11");
    EXPECT_EQ(texts[2], "Error =0 - ");
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3 + 6 * 10, texts.begin() + 3 + 6 * 11),
              (std::vector<std::string>{"n =10", "Error =0 - ", "Error =0 - ", "Moving", "Done moving 10", "Error =0 - "}));
    EXPECT_EQ(texts[3 + 66], "Leaving HidePipeHandles");
    EXPECT_EQ(texts[4 + 66], "In HidePipeHandles (False)");
    EXPECT_EQ(texts[4 + 66 + 3], "n =0");
    EXPECT_EQ(texts.back(), "Leaving HidePipeHandles");
}

// A label of 200 by 100 beside an icon of side 480 at (1000, 2000), 45 clear of it, at each preferred place.
TEST(LabelBesideIcon, EachPreferredPlaceStandsClearOfTheIconOnItsSide) {
    const struct {
        int16_t location;
        float x, y;
    } cases[] = {{0, 1140, 1855}, {1, 1525, 1855}, {2, 1525, 2190}, {3, 1525, 2525},
                 {4, 1140, 2525}, {5, 755, 2525},  {6, 755, 2190},  {7, 755, 1855}};
    for (const auto& c : cases) {
        const WORKMOD::LabelCorner at = WORKMOD::LabelBesideIcon(1000, 2000, 480, 200, 100, 45, c.location);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.location;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.location;
    }
}

// The default place follows the zoom in use (it is worked out where the label is drawn, never kept in the model); a
// label the user moved keeps its place.
TEST_F(LabelsAndHandles, AJunctionLabelsDefaultPlaceFollowsTheZoomAndAMovedOneStays) {
    buildChain({1, 2}, {7});
    CJctCommon& j = jct(1);
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    const float zoomBefore = view.Zoom, leftBefore = view.ScaleLeft, topBefore = view.ScaleTop;
    view.ScaleLeft = view.ScaleTop = 0;
    const float storedX = j.LabelX, storedY = j.LabelY;
    for (const float zoom : {1.0f, 0.5f}) {
        view.Zoom = zoom;
        const float side = WORKMOD::GetJctIconSize(model, 1, WORKMOD::kWorkspaceWindow, true);
        const WORKMOD::LabelCorner at = WORKMOD::JunctionLabelTwips(model, j, 300, 200);
        // Centred above the icon as drawn at this zoom, 3 pixels clear of it.
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(std::lround(j.ImageLeft() * zoom)) + side / 2 - 150) << zoom;
        EXPECT_FLOAT_EQ(at.y, static_cast<float>(std::lround(j.ImageTop() * zoom)) - 200 - 45) << zoom;
    }
    EXPECT_EQ(j.LabelX, storedX) << "the model keeps what it held";
    EXPECT_EQ(j.LabelY, storedY);
    j.WSLabelDefaultLocation = false;
    j.LabelX = 40, j.LabelY = 60;
    const WORKMOD::LabelCorner moved = WORKMOD::JunctionLabelTwips(model, j, 300, 200);
    EXPECT_FLOAT_EQ(moved.x, static_cast<float>(std::lround((j.ImageLeft() + 40) * 0.5f)));
    EXPECT_FLOAT_EQ(moved.y, static_cast<float>(std::lround((j.ImageTop() + 60) * 0.5f)));
    view.Zoom = zoomBefore, view.ScaleLeft = leftBefore, view.ScaleTop = topBefore;
}

// A pipe's label is left off once the pipe as drawn is shorter than the label is wide.
TEST_F(LabelsAndHandles, APipesLabelIsLeftOffWhenThePipeAsDrawnIsShorterThanIt) {
    const int16_t p = addPipe(1, {{1000, 2000}, {1600, 2000}, {1600, 2800}});  // 1400 long
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    const float zoomBefore = view.Zoom;
    const struct {
        float zoom, width;
        bool readable;
    } cases[] = {{1.0f, 1400, true}, {1.0f, 1401, false}, {0.5f, 700, true}, {0.25f, 400, false}};
    for (const auto& c : cases) {
        view.Zoom = c.zoom;
        EXPECT_EQ(WORKMOD::PipeLabelReadable(pipe(p), c.width), c.readable) << c.zoom << " " << c.width;
    }
    view.Zoom = zoomBefore;
}

}  // namespace labels_test
