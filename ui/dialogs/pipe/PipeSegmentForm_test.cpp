// The Pipe Segment Manager driven as a user drives it, on the first selected pipe of a small model.
#include "ui/dialogs/pipe/PipeSegmentForm.h"
#include "platform/canvas/BoxPicture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <utility>

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "model/pipes/PipeTestSupport.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/TestScript.h"
#include "workspace/WorkspaceState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace pipe_segment_test {

using namespace platform::ui;

class PipeSegments : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    ~PipeSegments() override {
        WORKMOD::WorkspaceState().SelectedPipes.clear();
        WORKMOD::WorkspaceState().NumSelectedPipes = 0;
    }
    // A pipe through the points, selected as the only pipe.
    CPipe& selectedPipe(const std::vector<std::pair<float, float>>& points) {
        CPipe& p = addPipe(7, points.front().first, points.front().second, points.back().first, points.back().second);
        for (size_t i = 1; i + 1 < points.size(); ++i)
            p.AddVertex(static_cast<int16_t>(i), points[i].first, points[i].second, 0);
        WORKMOD::WorkspaceState().SelectedPipes = {0, p.PipeIndex};
        WORKMOD::WorkspaceState().NumSelectedPipes = 1;
        return p;
    }
    void open() {
        form = std::make_unique<PipeSegmentForm>(OpenModel());
        form->Load();
        form->Show();
    }
    static std::vector<std::pair<float, float>> vertices(const CPipe& p) {
        std::vector<std::pair<float, float>> out;
        for (int16_t i = 1; i <= p.NumVerticies(); ++i) out.emplace_back(p.Xwksp(i), p.Ywksp(i));
        return out;
    }
    std::unique_ptr<PipeSegmentForm> form;
    TestScript script;
};

TEST_F(PipeSegments, AStraightPipeOpensWithItsOnlySegmentChosen) {
    selectedPipe({{0, 0}, {300, 0}});
    open();
    EXPECT_EQ(form->LBL_PipeNumber.caption(), "7");
    EXPECT_EQ(form->LBL_UpstreamJct.caption(), "None");
    EXPECT_EQ(form->SelectedSegment(), 1);
    EXPECT_FALSE(form->BTN_RemoveAll.enabled());
    EXPECT_FALSE(form->BTN_MergeSegment.enabled());
    EXPECT_TRUE(form->BTN_SplitSegment.enabled());
    EXPECT_EQ(form->LBL_NumberSegments.caption(), "1");
    ASSERT_EQ(form->CMB_CreateSegments.listCount(), 9);
    EXPECT_EQ(form->CMB_CreateSegments.list(0), "1");
    EXPECT_EQ(form->CMB_CreateSegments.list(8), "9");
}

TEST_F(PipeSegments, TwoAddedSegmentsCutTheSegmentIntoEqualThirds) {
    const CPipe& p = selectedPipe({{0, 0}, {300, 0}});
    open();
    form->CMB_CreateSegments.user().choose("2");
    form->BTN_CreateSegments.user().click();
    EXPECT_EQ(vertices(form->WorkingPipe()),
              (std::vector<std::pair<float, float>>{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
    EXPECT_EQ(form->LBL_NumberSegments.caption(), "3");
    EXPECT_EQ(p.NumVerticies(), 2);  // the model's pipe waits for OK
    form->BTN_OK.user().click();
    EXPECT_EQ(vertices(p), (std::vector<std::pair<float, float>>{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
}

TEST_F(PipeSegments, ElevenVerticesAllowNoMoreSplits) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 11; ++i) points.emplace_back(100.0f * static_cast<float>(i), static_cast<float>(i % 2) * 50.0f);
    selectedPipe(points);
    open();
    EXPECT_EQ(form->CMB_CreateSegments.listCount(), 0);
    EXPECT_FALSE(form->CMB_CreateSegments.enabled());
    EXPECT_FALSE(form->LBL_CreateSegments.enabled());
    EXPECT_FALSE(form->BTN_CreateSegments.enabled());
    EXPECT_FALSE(form->BTN_SplitSegment.enabled());
    EXPECT_TRUE(form->BTN_RemoveAll.enabled());
}

TEST_F(PipeSegments, MergeJoinsTheSegmentsAtAnInteriorVertex) {
    selectedPipe({{0, 0}, {100, 0}, {100, 100}});
    open();
    form->IMG_Handle[1].user().click();  // an end vertex selects nothing
    EXPECT_EQ(form->SelectedVertex(), 0);
    form->IMG_Handle[2].user().click();
    EXPECT_EQ(form->SelectedVertex(), 2);
    EXPECT_TRUE(form->BTN_MergeSegment.enabled());
    form->BTN_MergeSegment.user().click();
    EXPECT_EQ(vertices(form->WorkingPipe()), (std::vector<std::pair<float, float>>{{0, 0}, {100, 100}}));
    EXPECT_EQ(form->SelectedSegment(), 1);  // two vertices: the only segment
}

TEST_F(PipeSegments, SplitAndRemoveAllThenCancelLeaveThePipe) {
    const CPipe& p = selectedPipe({{0, 0}, {100, 0}, {100, 100}});
    const auto before = vertices(p);
    open();
    // A press on segment 2's midpoint selects it; one far from the pipe selects nothing.
    EventArgs press;
    press.button = 1;
    press.x = static_cast<float>(form->Drawing.toTwipsX(form->DrawX(100)));
    press.y = static_cast<float>(form->Drawing.toTwipsY(form->DrawY(50)));
    form->PIC_Pipe.raise(Event::MouseDown, press);
    EXPECT_EQ(form->SelectedSegment(), 2);
    EXPECT_TRUE(form->BTN_SplitSegment.enabled());
    press.x = static_cast<float>(form->Drawing.toTwipsX(form->DrawX(0)));
    press.y = static_cast<float>(form->Drawing.toTwipsY(form->DrawY(100)));
    form->PIC_Pipe.raise(Event::MouseDown, press);
    EXPECT_EQ(form->SelectedSegment(), 0);
    form->BTN_RemoveAll.user().click();
    EXPECT_EQ(form->WorkingPipe().NumVerticies(), 2);
    form->BTN_SplitSegment.user().click();
    EXPECT_EQ(vertices(form->WorkingPipe()), (std::vector<std::pair<float, float>>{{0, 0}, {50, 50}, {100, 100}}));
    form->BTN_Cancel.user().click();
    EXPECT_EQ(vertices(p), before);
}

// A window made for a model beside the one in use opens on that model's selected pipe, writes the segments into it
// with OK and marks that model changed; the model in use's pipe at the same position is left as it was.
TEST_F(PipeSegments, AWindowOfAnotherModelSplitsThatModelsPipe) {
    const CPipe& inUse = selectedPipe({{0, 0}, {900, 0}});
    const auto inUseBefore = vertices(inUse);
    ModelPieces other;
    StartAsModelInUse(other);
    {
        const AddingPipesTo adding(*this, other.PipeList);
        addPipe(40, 0, 0, 300, 0);
    }
    const Model otherModel(other);
    ASSERT_EQ(WORKMOD::WorkspaceState().SelectedPipes[1], 1);
    workspacetest::RecordingShell shell;
    Link<WorkspaceEditShell>::Scoped shellLink(&shell);
    // Made after the other model's pieces, so that it goes before them.
    PipeSegmentForm window(otherModel);
    window.Load();
    window.Show();
    EXPECT_EQ(window.LBL_PipeNumber.caption(), "40");
    window.CMB_CreateSegments.user().choose("2");
    window.BTN_CreateSegments.user().click();
    window.BTN_OK.user().click();
    EXPECT_EQ(vertices(other.PipeList.Pipes[1]), (std::vector<std::pair<float, float>>{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
    EXPECT_EQ(vertices(inUse), inUseBefore);
    ASSERT_EQ(shell.changedModels.size(), 1u);
    EXPECT_TRUE(shell.changedModels[0] == otherModel) << "the model whose pipe changed is marked changed";
}

TEST_F(PipeSegments, AVerticalPipeIsScaledByItsHeightAlone) {
    selectedPipe({{500, 0}, {500, 2000}});
    open();
    EXPECT_DOUBLE_EQ(form->DrawingScale(), 10000.0 / 2000.0);
    EXPECT_DOUBLE_EQ(form->DrawY(2000), 10000.0);
    EXPECT_DOUBLE_EQ(form->DrawX(500), 0.0);
}

// The labels of an L-shaped pipe (300 by 300 units drawn 10000 by 10000): each "V" and "S" label centred above its
// vertex or segment middle, coloured by what is selected.
TEST_F(PipeSegments, TheBoxShowsTheDrawingOfThePipe) {
    selectedPipe({{0, 0}, {300, 0}, {300, 300}});
    open();
    int lines = 0;
    std::vector<std::string> texts;
    for (const auto& p : platform::canvas::BoxPicture(form->PIC_Pipe).items) {
        if (p.kind == platform::canvas::PrimitiveKind::Line) ++lines;
        if (p.kind == platform::canvas::PrimitiveKind::Text) texts.push_back(p.text);
    }
    EXPECT_EQ(lines, 2);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"S1", "S2", "V1", "V2", "V3"}));
    // A handle stands on its vertex, small enough to leave the vertex's label above it free.
    for (int i = 1; i <= 3; ++i) {
        const Image& handle = form->IMG_Handle[i];
        ASSERT_TRUE(handle.visible()) << i;
        EXPECT_LE(handle.width(), 150) << i;
        EXPECT_LE(handle.height(), 150) << i;
    }
}

TEST_F(PipeSegments, LabelsStandCentredAboveTheirPointsInTheirColours) {
    selectedPipe({{0, 0}, {300, 0}, {300, 300}});
    open();
    struct Expected {
        std::string text;
        double x, y;  // the labelled point in drawing units
    };
    const Expected points[] = {{"V1", 0, 0},        {"V2", 10000, 0},   {"V3", 10000, 10000},
                               {"S1", 5000, 0},     {"S2", 10000, 5000}};
    const auto labels = [&] {
        std::map<std::string, platform::canvas::Primitive> found;
        for (const auto& p : form->Drawing.items())
            if (p.kind == platform::canvas::PrimitiveKind::Text) found[p.text] = p;
        return found;
    };
    const platform::canvas::Color green = platform::canvas::RGB(0, 128, 0);
    auto shown = labels();
    ASSERT_EQ(shown.size(), 5u);
    for (const Expected& e : points) {
        const auto& label = shown.at(e.text);
        const double left = e.x - 0.5 * form->Drawing.TextWidth(e.text);
        const double top = e.y - 1.25 * form->Drawing.TextHeight(e.text);
        ASSERT_FALSE(label.points.empty());
        EXPECT_NEAR(label.points[0].x, form->Drawing.toTwipsX(left), 1.0) << e.text;
        EXPECT_NEAR(label.points[0].y, form->Drawing.toTwipsY(top), 1.0) << e.text;
        EXPECT_EQ(label.textColor, e.text[0] == 'V' ? green : platform::canvas::vbBlue) << e.text;
    }
    form->IMG_Handle[2].user().click();
    shown = labels();
    EXPECT_EQ(shown.at("V2").textColor, platform::canvas::vbRed);
    EXPECT_EQ(shown.at("V1").textColor, green);
    EXPECT_EQ(shown.at("S1").textColor, platform::canvas::vbBlue);
    // Both segments at the chosen vertex are drawn red.
    int redLines = 0;
    for (const auto& p : form->Drawing.items())
        if (p.kind == platform::canvas::PrimitiveKind::Line && p.pen.color == platform::canvas::vbRed) ++redLines;
    EXPECT_EQ(redLines, 2);
}

}  // namespace pipe_segment_test
