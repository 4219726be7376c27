// Labels and handles on a bare window holding the two control arrays, as the Workspace window holds them.
#include "ui/workspace/WorkspaceLabels.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "foundation/AppGlobals.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceEditTestSupport.h"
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
    WORKMOD::UpdateObjectLabelControl(labels, 2, false);
    ASSERT_EQ(jct(2).WSLabelIndex, 1) << "an object is labelled while numbers remain";
    WorkspaceWindowState().NumObjectLabels = std::numeric_limits<int16_t>::max();
    EXPECT_NO_THROW(WORKMOD::UpdateObjectLabelControl(labels, 1, false));
    EXPECT_EQ(jct(1).WSLabelIndex, 0);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, std::numeric_limits<int16_t>::max());
    WorkspaceWindowState().NumObjectLabels = 0;
}

TEST_F(LabelsAndHandles, ReleasingTheLastOrAMiddleLabelKeepsTheElementsWithoutGaps) {
    buildChain({1, 2}, {7});
    WORKMOD::UpdateObjectLabelControl(labels, 1, false);
    WORKMOD::UpdateObjectLabelControl(labels, -1, false);
    WORKMOD::UpdateObjectLabelControl(labels, 2, false);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 3);
    EXPECT_EQ(labels[2].tag(), "-7");
    EXPECT_EQ(pipe(1).WSLabelIndex, 2);
    EXPECT_TRUE(fake.has("labels -1 1"));
    labels[3].setCaption("J2");
    // A label already given is not given twice.
    WORKMOD::UpdateObjectLabelControl(labels, 2, false);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 3);

    // The middle one: the last element's owner moves into its place.
    WORKMOD::ReleaseObjectLabel(labels, -1);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 2);
    EXPECT_FALSE(labels.exists(3));
    EXPECT_EQ(pipe(1).WSLabelIndex, 0);
    EXPECT_EQ(jct(2).WSLabelIndex, 2);
    EXPECT_EQ(labels[2].tag(), "2");
    EXPECT_EQ(labels[2].caption(), "J2");
    EXPECT_TRUE(labels[2].visible());

    // The last one: unloaded, nobody else's element changes.
    WORKMOD::ReleaseObjectLabel(labels, 2);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 1);
    EXPECT_FALSE(labels.exists(2));
    EXPECT_EQ(jct(1).WSLabelIndex, 1);
    EXPECT_EQ(jct(2).WSLabelIndex, 0);
    // Nothing to release: nothing happens.
    WORKMOD::ReleaseObjectLabel(labels, 2);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 1);
}

TEST_F(LabelsAndHandles, AHiddenObjectOrOneWithoutLabelGetsNone) {
    buildChain({1, 2}, {7});
    jct(1).ShowNameNum = 0;
    pipe(1).ShowOnWorkspace = 0;
    WORKMOD::UpdateObjectLabelControl(labels, 1, false);
    WORKMOD::UpdateObjectLabelControl(labels, -1, false);
    EXPECT_EQ(WorkspaceWindowState().NumObjectLabels, 0);
    EXPECT_EQ(jct(1).WSLabelIndex, 0);
}

TEST_F(LabelsAndHandles, AnUndefinedObjectIsRedOnlyWhileObjectStatusIsShown) {
    buildChain({1, 2}, {7});
    PipesState().WorkspacePrefs.LabelColor = 4210752;
    PipesState().WorkspacePrefs.PipeLabelColor = 8421376;
    jct(1).Defined = false;
    pipe(1).Defined = true;
    WORKMOD::UpdateObjectLabelControl(labels, 1, true);
    WORKMOD::UpdateObjectLabelControl(labels, -1, true);
    EXPECT_EQ(labels[1].foreColor(), 255);
    EXPECT_EQ(labels[2].foreColor(), 8421376);
    WORKMOD::SetObjectStatusColors(labels, 0, false);
    EXPECT_EQ(labels[1].foreColor(), 4210752);
    pipe(1).Defined = false;
    WORKMOD::SetObjectStatusColors(labels, 2, true);
    EXPECT_EQ(labels[2].foreColor(), 255);
    EXPECT_EQ(labels[1].foreColor(), 4210752);  // only the element given
    labels[1].setTag("x");                     // not a number: skipped
    WORKMOD::SetObjectStatusColors(labels, 0, true);
    EXPECT_EQ(labels[1].foreColor(), 4210752);
    EXPECT_EQ(WORKMOD::GetJunctionLabelColor(), 4210752);
}

TEST_F(LabelsAndHandles, APipeShowsOneHandlePerVertex) {
    const int16_t p = addPipe(1, {{1000, 2000}, {3000, 2000}});
    WORKMOD::ShowPipeHandles(handles, p);
    EXPECT_TRUE(handles[0].visible());
    EXPECT_TRUE(handles[1].visible());
    EXPECT_EQ(handles[1].left(), 3000 - 30);
    EXPECT_EQ(handles[1].top(), 2000 - 30);
    for (int i = 2; i <= 10; ++i) EXPECT_FALSE(handles[i].visible()) << i;
    while (pipe(p).NumVerticies() < 11) pipe(p).AddVertex(1, 0, 0, 0);
    WORKMOD::ShowPipeHandles(handles, p);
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

}  // namespace labels_test
