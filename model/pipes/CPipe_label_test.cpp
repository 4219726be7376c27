// Checks the pipe label's first line and placement, the size and schedule text, the status lines and the solver
// start values.
#include <gtest/gtest.h>

#include <cmath>

#include "model/pipes/CPipe.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/Preferences.h"

namespace {

using PipeLabel = pipetest::PipeModelTest;

// The first point is the upstream end: the arrows expected below are read from the first vertex to
// the second.
CPipe numbered(int16_t number, float x1, float y1, float x2, float y2) {
    CPipe pipe;
    pipe.SuspendUpdates(true);
    pipe.Number(number);
    pipe.SuspendUpdates(false);
    pipe.AddVertex(0, x1, y1, 0);
    pipe.AddVertex(0, x2, y2, 0);
    return pipe;
}

// The arrow's shape follows the steeper axis, with y growing downward, and its side follows x.
// Going from (100,0) to (0,1000) falls steeply and heads left, so v stands before the number; with
// equal x the arrow stays behind it.
TEST_F(PipeLabel, FirstLineByDirection) {
    WorkspacePreferences prefs;
    prefs.FlowDirectionSymbol = 0;
    struct Case {
        float x1, y1, x2, y2;
        std::string text;
    } cases[] = {
        {0, 0, 1000, 0, " P7> "},
        {1000, 0, 0, 0, " <P7 "},
        {0, 1000, 100, 0, " P7^ "},     // steep, rising on the screen
        {100, 0, 0, 1000, " vP7 "},     // steep, falling
        {0, 0, 0, 1000, " P7v "},       // vertical, drawn downward
        {0, 1000, 0, 0, " P7^ "},
    };
    for (const Case& c : cases) {
        CPipe pipe = numbered(7, c.x1, c.y1, c.x2, c.y2);
        pipe.UpdateLabel(prefs, true);
        EXPECT_EQ(pipe.LabelText, c.text) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    // Symbol 5 drops the arrow but keeps both padding spaces, so the text differs from the bare P7
    // of a pipe without direction.
    prefs.FlowDirectionSymbol = 5;
    CPipe symbols = numbered(7, 0, 0, 1000, 0);
    symbols.UpdateLabel(prefs, true);
    EXPECT_EQ(symbols.LabelText, " P7 ");
}

TEST_F(PipeLabel, CoincidentEndsPutTheLabelAboveTheCentre) {
    CPipe pipe = numbered(7, 500, 500, 500, 500);
    // Starts from false so that the last check proves UpdateLabel sets the flag again. The
    // expected offset is one text line at 8 pt: 8 × 20 × 1.2 = 192 twips upward.
    pipe.WSLabelDefaultLocation = false;
    pipe.UpdateLabel(WorkspacePreferences{}, true);
    EXPECT_EQ(pipe.LabelText, "P7");
    EXPECT_EQ(pipe.LabelX, 0);
    EXPECT_FLOAT_EQ(pipe.LabelY, -8 * 20 * 1.2f);
    EXPECT_TRUE(pipe.WSLabelDefaultLocation);
}

TEST_F(PipeLabel, MovedLabelKeepsItsOffsetAndMultiVertexMarkNamesTheJunctions) {
    WorkspacePreferences prefs;
    prefs.FlowDirectionSymbol = 0;
    CPipe pipe = numbered(7, 0, 0, 1000, 0);
    // With a third vertex the junction pair takes the place of the arrow. Only the upstream label
    // is set, so the downstream side reads NA.
    pipe.AddVertex(1, 500, 300, 0);
    pipe.UpstreamJctLabel = 2;
    pipe.WSLabelDefaultLocation = false;
    pipe.LabelX = 11;
    pipe.LabelY = 22;
    pipe.UpdateLabel(prefs, true);
    EXPECT_EQ(pipe.LabelText, " P7 (2>NA) ");
    EXPECT_EQ(pipe.LabelX, 11);
    EXPECT_EQ(pipe.LabelY, 22);
}

TEST_F(PipeLabel, HorizontalLabelSitsAboveThePipeCentre) {
    WorkspacePreferences prefs;
    prefs.FlowDirectionSymbol = 0;
    CPipe pipe = numbered(7, 0, 0, 2000, 0);
    pipe.UpdateLabel(prefs, true);
    // One line of " P7> " at 8 pt: 5 characters of 80 twips, 192 twips high; pipe half-width (3 + 2) × 15 / 2.
    const float w = 400, ht = 192, h = 37.5f;
    // Half the label's diagonal plus the pipe's half-width: 443.7 / 2 + 37.5 = 259.3. Its vertical
    // part r is about 112.2, and half the label height more puts the label at about y = -208.2.
    const float d = std::sqrt(w * w + ht * ht) / 2 + h;
    const float r = d * std::sin(std::atan(ht / w));
    EXPECT_NEAR(pipe.AbsoluteLabelX(), 1000 - w / 2, 1e-3);
    EXPECT_NEAR(pipe.AbsoluteLabelY(), -r - ht / 2, 1e-2);
    EXPECT_FLOAT_EQ(pipe.AbsoluteLabelX_VR(), 1000);
}

TEST_F(PipeLabel, ShownTextsAndVisualReportBits) {
    CPipe pipe;
    pipe.ShowNameNum = 0;
    EXPECT_TRUE(pipe.IsTextShownOnWksp(0));
    // 1 | 8 is 9, so item 8 is shown and 4 is not. Item 3 is refused although it overlaps bit 1,
    // so a plain nonzero mask test would fail here.
    pipe.ShowNameNum = 1 | 8;
    EXPECT_TRUE(pipe.IsTextShownOnWksp(8));
    EXPECT_FALSE(pipe.IsTextShownOnWksp(4));
    EXPECT_FALSE(pipe.IsTextShownOnWksp(3));
    EXPECT_EQ(CPipe{}.ShowOnVR, 8 | 16 | 1);
    EXPECT_FALSE(pipe.SpecialSymbolsExist());  // no position
}

TEST_F(PipeLabel, SizeAndScheduleText) {
    CPipe pipe;
    pipe.Size = "2 inch";
    pipe.MaterialType = "schedule 40 (STD)";
    // With -1 the two flags choose size and schedule. With 0, as in the last check, ShowNameNum
    // decides, so 4 gives the size although both flags are false.
    EXPECT_EQ(pipe.GetSizeSchedText(-1, true, true), "2 \" sch 40");
    EXPECT_EQ(pipe.GetSizeSchedText(-1, false, true), "sch 40");
    EXPECT_EQ(pipe.GetSizeSchedText(-1, false, false), "");
    pipe.Size = "DN 50";
    pipe.MaterialType = "PN 10";
    EXPECT_EQ(pipe.GetSizeSchedText(-1, true, true), "DN 50 PN 10");
    pipe.ShowNameNum = 4;
    EXPECT_EQ(pipe.GetSizeSchedText(0, false, false), "DN 50");
}

TEST_F(PipeLabel, StatusLinesAndSolverStart) {
    CPipe pipe;
    const std::vector<std::string> lines = pipe.GetSpecWindowStatusLines();
    // Stops the test here, since reading lines[0] from an empty vector would be undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " 1)   Pipe Length");
    pipe.LengthUnits("feet");
    pipe.ID(2);
    pipe.IDUnits("inches");
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.RoughnessUnits("inches");
    EXPECT_EQ(pipe.GetSpecWindowStatusLines(), std::vector<std::string>{"   All Items Defined"});

    pipe.OutputFlowPipe = 3.5;
    pipe.SpecialCondition(2);
    pipe.SpecialConditionSolver = 0;
    pipe.SetupInitialSolverData(0);
    EXPECT_EQ(pipe.OutputFlowPipeSteady, 3.5);
    EXPECT_EQ(pipe.SpecialConditionSolver, 2);
}

}  // namespace
