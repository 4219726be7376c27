/*
 * Exercises single notes first, through their record format, resolved coordinates, arrow strokes,
 * visibility and copying, by setting public fields and reading the results back. Then it drives
 * the manager that creates notes, gives them window controls, finds, moves, scales, saves and
 * reloads them. The last groups hand over a second model, called held, next to the one called
 * model, with different anchors or settings in each, so that a result taken from the wrong model
 * shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "foundation/Fields.h"
#include "foundation/SectionReader.h"
#include "model/pipes/Preferences.h"
#include "testsupport/ModelOfItsOwn.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"

namespace {

using workspacetest::kBase;
using workspacetest::WorkspaceTest;
using Annotations = WorkspaceTest;

// Positions in a record start at 1. ParseData limits its scenario count with the same counting
// function.
int32_t fieldCount(const std::string& record) { return static_cast<int32_t>(READMOD::CountFieldsFrom(record, 1)); }

// ReadAllAnnotations takes no stream, so the tests load the section through this helper first and
// call it afterwards. The count returned by the loader is not used.
void loadAnnotationSection(const std::string& text) {
    std::istringstream file(text);
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[ANNOTATIONS]", count);
}

TEST_F(Annotations, ARecordHasFortyOneFieldsAndOneMorePerListedScenario) {
    // A new note shows in all scenarios and lists none, so its record has just the fixed fields.
    CAnnotation all;
    EXPECT_EQ(fieldCount(all.BuildData()), 41);
    CAnnotation some;
    some.ShowInAllScenarios = false;
    some.AddScenario(kBase);
    some.AddScenario(kBase + "/Case, A");
    const std::string record = some.BuildData();
    // 41 fixed fields and two paths. The comma in the second path would make it 44 if it were
    // stored as it is.
    EXPECT_EQ(fieldCount(record), 43);
    CAnnotation read;
    read.ParseData(record);
    // A new note starts with this flag set, so a false value can only have come from the record.
    EXPECT_FALSE(read.ShowInAllScenarios);
    ASSERT_EQ(read.NumScenariosShown(), 2);
    EXPECT_EQ(read.ScenarioPathName(2), kBase + "/Case, A");  // a comma in a path survives
    // One past the end of the list yields an empty string rather than a failure.
    EXPECT_EQ(read.ScenarioPathName(3), "");
}

TEST_F(Annotations, TextsKeepTheirLineBreaksAndCommas) {
    CAnnotation a;
    // The \x14 character stands for the line break and is stored unchanged; only the comma is
    // replaced, by \x15.
    a.Text = std::string("Line one, with a comma") + '\x14' + "line two";
    a.FontName = "Courier New";
    // The values set here differ from the defaults, so a field that was skipped on reading would
    // be noticed.
    a.X1 = -300;
    a.ArrowAngle = 0.5f;
    a.FillColor = 12345678;
    const std::string record = a.BuildData();
    EXPECT_NE(record.find(std::string("Line one\x15 with a comma\x14line two")), std::string::npos);
    CAnnotation read;
    read.ParseData(record);
    EXPECT_EQ(read.Text, a.Text);
    EXPECT_EQ(read.FontName, "Courier New");
    EXPECT_FLOAT_EQ(read.X1, -300);
    EXPECT_FLOAT_EQ(read.ArrowAngle, 0.5f);
    EXPECT_EQ(read.FillColor, 12345678);
    // Writing the note again must give the same record, which covers the fields not compared one
    // by one above.
    EXPECT_EQ(read.BuildData(), record);
}

TEST_F(Annotations, AShortOrDamagedRecordKeepsTheDefaultsOfWhatItLacks) {
    CAnnotation read;
    read.ParseData("");
    // With nothing to read, each member keeps its default, so both notes write the same record.
    EXPECT_EQ(read.BuildData(), CAnnotation().BuildData());
    // The fields are version, owner window, anchor type, anchor tag, two flags and the count.
    // Nothing follows the count, so 99 is cut to 0 and the coordinates keep -9999.
    read.ParseData("1.0,2,1,7,0,0,99");  // the count claims more scenarios than the record holds
    EXPECT_EQ(read.OwnerForm, 2);
    EXPECT_EQ(read.AnchorObjTag, 7);
    EXPECT_EQ(read.NumScenariosShown(), 0);
    EXPECT_FLOAT_EQ(read.X1, -9999);
    CAnnotation junk;
    // The letters x, y and z fail as version, owner window and anchor type and are stepped over
    // one at a time. That puts -5 at the count, where it becomes 0. The record ends long before
    // the arrow flags, so ShowEndArrow keeps its default.
    junk.ParseData("x,y,z,,,,-5,a,b,c");
    EXPECT_EQ(junk.NumScenariosShown(), 0);
    EXPECT_TRUE(junk.ShowEndArrow);
}

TEST_F(Annotations, ResolvedCoordinatesStartAtTheOriginAndKeepTheExtent) {
    CAnnotation a;
    a.X1 = -300;
    a.X2 = 500;
    // Only the first end is negative: it goes to 0 and the second stays at 500.
    EXPECT_FLOAT_EQ(a.TrueX1(model), 0);
    EXPECT_FLOAT_EQ(a.TrueX2(model), 500);
    a.X1 = -800;
    a.X2 = -300;
    // Both ends are negative, so the pair is moved as a whole and its extent of 500 is kept.
    EXPECT_FLOAT_EQ(a.TrueX1(model), 0);
    EXPECT_FLOAT_EQ(a.TrueX2(model), 500);
    a.Y1 = 10.5f;  // the box rounds halves to even, the line does not round
    a.Y2 = 11.5f;
    EXPECT_FLOAT_EQ(a.TrueY1(model), 10);
    EXPECT_FLOAT_EQ(a.TrueY2(model), 12);
    a.LineY1 = 10.5f;
    EXPECT_FLOAT_EQ(a.TrueLineY1(model), 10.5f);
    // Anchored to a junction: offsets from its icon corner; to a pipe: from its first vertex.
    addJct(4, 1000, 2000);
    addPipe(6, {{3000, 4000}, {5000, 4000}});
    // The same two offsets serve both anchors below: 1000 + 100 from the junction, 3000 + 200 from
    // the pipe.
    a.X1 = 100;
    a.X2 = 200;
    a.AnchorType = 1;
    a.AnchorObjTag = 4;
    EXPECT_FLOAT_EQ(a.TrueX1(model), 1100);
    a.AnchorType = 2;
    a.AnchorObjTag = 6;
    EXPECT_FLOAT_EQ(a.TrueX2(model), 3200);
    a.AnchorObjTag = 60;  // gone: offsets from the origin
    EXPECT_FLOAT_EQ(a.TrueX2(model), 200);
}

TEST_F(Annotations, TheBarbsOfAVerticalArrowLieTwentyDegreesEitherSide) {
    CAnnotation a;
    // Equal x values take the vertical branch, where no slope can be computed. The line runs from
    // y 1000 to 3000, which gives an angle of a quarter turn.
    a.LineX1 = a.LineX2 = 1000;
    a.LineY1 = 1000;
    a.LineY2 = 3000;
    const double angle = 0.34906587;
    const double pi2 = 1.57079635;
    // 300 is the default ArrowSize of 3 times 100. The two sides differ only in the sign of the
    // arrow angle.
    EXPECT_NEAR(a.ArrowX(model, 2, 1, 0, 0), 1000 - 300 * std::cos(pi2 + angle), 1e-2);
    EXPECT_NEAR(a.ArrowY(model, 2, 1, 0, 0), 3000 - 300 * std::sin(pi2 + angle), 1e-2);
    EXPECT_NEAR(a.ArrowX(model, 2, 2, 0, 0), 1000 - 300 * std::cos(pi2 - angle), 1e-2);
    EXPECT_NEAR(a.ArrowY(model, 2, 2, 0, 0), 3000 - 300 * std::sin(pi2 - angle), 1e-2);
    // The start arrow points back up the line; a dragged end moves its barbs with it.
    EXPECT_NEAR(a.ArrowY(model, 1, 1, 0, 0), 1000 + 300 * std::sin(pi2 + angle), 1e-2);
    // The end moves from 3000 to 3500 and the line stays vertical, so the stroke keeps its angle
    // and is simply 500 further on.
    EXPECT_NEAR(a.ArrowY(model, 2, 1, 0, 500), 3500 - 300 * std::sin(pi2 + angle), 1e-2);
}

TEST_F(Annotations, ScenarioListsDecideWhereAnAnnotationShows) {
    CAnnotation a;
    EXPECT_TRUE(a.IsAnnotationInScenario(1, "anything"));
    EXPECT_TRUE(a.IsAnnotationInScenario(2, "anything"));  // a workspace note shown on the report too
    // The list is empty, so the removal finds no entry and must leave the show-in-all flag set.
    a.RemoveScenario(kBase);
    EXPECT_TRUE(a.ShowInAllScenarios);  // shown in all: nothing to remove
    a.ShowInAllScenarios = false;
    a.AddScenario(kBase);
    a.AddScenario(kBase + "/Case A");
    EXPECT_FALSE(a.IsAnnotationInScenario(1, kBase + "/Other"));
    a.RemoveScenario("BASE SCENARIO/case a");  // letter case ignored here
    EXPECT_EQ(a.NumScenariosShown(), 1);
    // The copy is appended behind the one remaining entry, which is why the renamed path is
    // expected at number 2.
    a.DupShowInScenario(kBase, kBase + "/Copy");
    a.ChangeScenarioName(kBase + "/Copy", kBase + "/Renamed");
    EXPECT_EQ(a.ScenarioPathName(2), kBase + "/Renamed");
    // The base scenario is still listed, so the refusal below comes from the owner window alone.
    a.OwnerForm = 2;
    EXPECT_FALSE(a.IsAnnotationInScenario(1, kBase));  // a report note never shows on the workspace
    // On its own window and in a listed scenario the note would be shown; being hidden overrides
    // both.
    a.Hidden = true;
    EXPECT_FALSE(a.IsAnnotationInScenario(2, kBase));
}

TEST_F(Annotations, OnlyTheTickedGroupsAreCopied) {
    CAnnotation source;
    source.AnchorType = 1;
    source.AnchorObjTag = 9;
    source.Text = "from";
    source.ShowInAllScenarios = false;
    source.AddScenario(kBase);
    CAnnotation target;
    // Code 13 is the anchor group. The text and the scenario settings of the source differ from
    // the defaults, so copying too much would be seen.
    target.CopyDataFromGrid(source, {13});
    EXPECT_EQ(target.AnchorType, 1);
    EXPECT_EQ(target.AnchorObjTag, 9);
    EXPECT_EQ(target.Text, "");
    EXPECT_TRUE(target.ShowInAllScenarios);
    // Code 14 carries the show-in-all flag and the list together.
    target.CopyDataFromGrid(source, {1, 14});
    EXPECT_EQ(target.Text, "from");
    EXPECT_FALSE(target.ShowInAllScenarios);
    EXPECT_EQ(target.ScenarioPathName(1), kBase);
    CAnnotation copy;
    // The source is not hidden, so a true value afterwards proves that the copy kept its own
    // state.
    copy.Hidden = true;
    copy.CopyMeFrom(source);
    EXPECT_TRUE(copy.Hidden);
    EXPECT_EQ(copy.Text, "from");
}

TEST_F(Annotations, KeepingOnTheWorkspaceShiftsEachAxisByWhatItNeeds) {
    CAnnotation a;
    a.X1 = -200;
    a.X2 = 300;
    a.Y1 = 50;
    a.Y2 = 80;
    a.LineX1 = 10;
    a.LineX2 = -40;
    a.LineY1 = a.LineY2 = 5;
    // The box stands at -200..300 and needs 200 to the right, while 50..80 on the other axis needs
    // nothing.
    a.CheckLocationProblems(model, 1);
    EXPECT_FLOAT_EQ(a.X1, 0);
    EXPECT_FLOAT_EQ(a.X2, 500);
    EXPECT_FLOAT_EQ(a.Y1, 50);
    EXPECT_FLOAT_EQ(a.LineX2, -40);  // the line was not asked for
    // The line runs from right to left, 10 to -40. Adding 40 to both ends gives 50 and 0, so the
    // direction is kept.
    a.CheckLocationProblems(model, 2);
    EXPECT_FLOAT_EQ(a.LineX1, 50);
    EXPECT_FLOAT_EQ(a.LineX2, 0);
}

// Fixture for the manager tests. The line of note i covers x from 1000 i to 1000 i + 500 at y
// 2000, so the lines never overlap and a hit can belong to one note only.
class AnnotationManager : public WorkspaceTest {
protected:
    // n annotations with text and a line, each given a workspace control, the number in its text.
    void make(int16_t n) {
        for (int16_t i = 1; i <= n; ++i) {
            CAnnotation& a = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
            a.ShowText = a.ShowLine = true;
            a.Text = std::to_string(i);
            a.X1 = 100.0f * i;
            a.X2 = a.X1 + 50;
            a.Y1 = 0;
            a.Y2 = 50;
            a.LineX1 = 1000.0f * i;
            a.LineX2 = a.LineX1 + 500;
            a.LineY1 = a.LineY2 = 2000;
            WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateVSDrawObj(model, 1, i);
        }
    }
};

TEST_F(AnnotationManager, DeletingTheSecondOfFiveMovesTheLastIntoItsSlotAndControl) {
    make(5);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumWorkspaceImages, 5);
    // Taken before the deletion, because the last note is expected to take over this control
    // together with the slot.
    const int16_t controlOfSecond = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->ImageIndex(1);
    // The note is selected first so that its deletion also has to bring the selection count back
    // to 0.
    WORKMOD::AddAnnotationToSelection(model, 2);
    // A last argument of 0 deletes the note itself; the -1 used further down removes only its
    // controls.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SwitchAndDeleteAnnotation(2, 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 4);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->Text, "5");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->ImageIndex(1), controlOfSecond);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumWorkspaceImages, 4);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedAnnotations, 0);
    EXPECT_TRUE(actions.has("redraw -1 4 2 deselected"));
    // Only the controls: the annotation stays.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SwitchAndDeleteAnnotation(1, -1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 4);
    // 0 means that the note has no control on that window.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1)->ImageIndex(1), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumWorkspaceImages, 3);
    // Only four notes are left, so number 9 names none and nothing may change.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SwitchAndDeleteAnnotation(9, 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 4);
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ClearAllAnnotations();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumWorkspaceImages, 0);
}

TEST_F(AnnotationManager, ControlsGoOnlyToAnnotationsShownOnThatWindow) {
    // The three references are used after later CreateNew calls, so the manager must keep existing
    // notes in place when it adds one.
    CAnnotation& report = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    report.OwnerForm = 2;
    report.ShowText = true;
    CAnnotation& noReport = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    noReport.ShowOnVR = false;
    noReport.ShowText = true;
    CAnnotation& anchored = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    anchored.ShowText = true;
    anchored.AnchorType = 1;
    anchored.AnchorObjTag = 3;  // not in the current scenario
    // Every note is offered to both windows; which one gets a control is the manager's decision.
    for (int16_t n = 1; n <= 3; ++n) {
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateVSDrawObj(model, 1, n);
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateVSDrawObj(model, 2, n);
    }
    EXPECT_EQ(report.ImageIndex(1), 0);
    // Controls are numbered from 1 for each window separately, so the report note and the
    // workspace note both hold number 1.
    EXPECT_EQ(report.ImageIndex(2), 1);
    EXPECT_EQ(noReport.ImageIndex(1), 1);
    EXPECT_EQ(noReport.ImageIndex(2), 0);
    EXPECT_EQ(anchored.ImageIndex(1), 0);
    // The reverse lookup: control 1 on window 2 belongs to note 1.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.FindAnnotationNumber(2, 1), 1);
}

TEST_F(AnnotationManager, TheHitTestFindsShownLinesOnly) {
    make(3);
    // The second line covers x 2000 to 2500 at y 2000, so the point is 30 units from it and counts
    // as a hit. The next point is 200 units away and does not.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.FindAnnotationClick(model, 1, 2200, 2030), 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.FindAnnotationClick(model, 1, 2200, 2200), 0);  // beyond 8 pixels
    // An annotation the current scenario does not show cannot be hit there.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->ShowInAllScenarios = false;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->AddScenario(kBase + "/Elsewhere");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.FindAnnotationClick(model, 1, 2200, 2030), 0);
    // The point lies exactly on the first note's line, so the miss is due to the window and not to
    // the distance.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.FindAnnotationClick(model, 2, 1200, 2000), 0);  // a workspace line on the report
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.DoAnnotationDoubleClick(model, 1, 1200, 2000);
    EXPECT_TRUE(actions.has("edit annotation 1"));
    EXPECT_TRUE(actions.has("redraw 0 0 0 status"));
}

TEST_F(AnnotationManager, MovesShiftBoxAndLineAndStopAtTheOrigin) {
    make(1);
    CAnnotation& a = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1);
    // The box would stand at -4900..-4850 and the line at -4000..-3500. Each is brought back to 0
    // separately, so the gap between box and line is not kept.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.MoveAnnotation(model, 1, -5000, 100);
    EXPECT_FLOAT_EQ(a.X1, 0);  // past the origin: the leftmost coordinate at 0, the width kept
    EXPECT_FLOAT_EQ(a.X2, 50);
    EXPECT_FLOAT_EQ(a.Y1, 100);
    EXPECT_FLOAT_EQ(a.LineX1, 0);
    EXPECT_FLOAT_EQ(a.LineX2, 500);
    a.LineClicked = true;  // a drag from the line moves the line alone
    // The line moves from 0 to 300 and the box stays at 0.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.MoveAnnotation(model, 1, 300, 0);
    EXPECT_FLOAT_EQ(a.X1, 0);
    EXPECT_FLOAT_EQ(a.LineX1, 300);
    // Anchored to a selected junction, it moves with the junction instead.
    const int16_t j = addJct(8, 100, 100);
    jct(j).Selected = true;
    a.AnchorType = 1;
    a.AnchorObjTag = 8;
    // The junction is selected and carries the note along, so moving the note as well would count
    // the distance twice. The line stays at 300.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.MoveAnnotation(model, 1, 700, 0);
    EXPECT_FLOAT_EQ(a.LineX1, 300);
}

TEST_F(AnnotationManager, ScalingMirroringAndShifting) {
    make(1);
    CAnnotation& a = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1);  // box 100..150, line 1000..1500
    // The third argument picks the operation: 0 scales, 1 mirrors, 2 shifts. The flags choose the
    // axes, so the factor 9 for the vertical one has no effect here.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(1, 1, 0, true, false, 2, 9, 0, 0);
    EXPECT_FLOAT_EQ(a.X1, 200);
    EXPECT_FLOAT_EQ(a.X2, 300);
    EXPECT_FLOAT_EQ(a.LineX2, 3000);
    EXPECT_FLOAT_EQ(a.Y2, 50);  // vertical not asked for
    // Mirrors about x = 1000. The box edges 200 and 300 go to 1800 and 1700 and are swapped to
    // stay in order.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(1, 1, 1, true, false, 1000, 0, 0, 0);
    EXPECT_FLOAT_EQ(a.X1, 1700);  // 2 x 1000 - 300: X1 stays the smaller
    EXPECT_FLOAT_EQ(a.X2, 1800);
    EXPECT_FLOAT_EQ(a.LineX1, 0);
    // Only the vertical axis is asked for, so the 25 is applied and the 10 is not.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(1, 1, 2, false, true, 0, 0, 10, 25);
    EXPECT_FLOAT_EQ(a.Y1, 25);
    EXPECT_FLOAT_EQ(a.X1, 1700);
    // Without a control on that window nothing changes.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(2, 1, 2, true, true, 0, 0, 10, 10);
    EXPECT_FLOAT_EQ(a.X1, 1700);
}

TEST_F(AnnotationManager, ScenarioChangesReachEveryAnnotation) {
    make(2);
    for (int16_t n = 1; n <= 2; ++n) {
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n)->ShowInAllScenarios = false;
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n)->AddScenario(kBase + "/A");
    }
    // Each list grows from A to A and B. The rename then turns B into C in place, so C is expected
    // at number 2.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SetShownAnnotSameAsScenario(kBase + "/A", kBase + "/B");
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ChangeScenarioName(kBase + "/B", kBase + "/C");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->ScenarioPathName(2), kBase + "/C");
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.RemoveAllReferenceToScenario(kBase + "/A");
    // A is gone and C is left, so removing one scenario does not touch its copy.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1)->NumScenariosShown(), 1);
}

TEST_F(AnnotationManager, TheSectionIsWrittenOnlyWithAnnotationsAndReadBackEqual) {
    std::ostringstream none;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SaveAllAnnotations(none);
    // Without notes not even the section heading is written.
    EXPECT_EQ(none.str(), "");
    make(2);
    std::ostringstream file;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.SaveAllAnnotations(file);
    // Searching from position 0 tests the beginning of the text only. The record starts with the
    // version, owner window 1, no anchor type or tag, two flags that are true and a count of 0.
    EXPECT_EQ(file.str().rfind(" \r\n[ANNOTATIONS]\r\nNumberOfAnnotations =2\r\nAnnotation 1 =1.0,1,0,0,-1,-1,0,", 0), 0u);
    // The records are taken before the reload, because reading replaces the notes held by the
    // manager.
    const std::string first = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1)->BuildData();
    const std::string second = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->BuildData();
    loadAnnotationSection(file.str() + "[NEXT]\r\n");
    std::string error;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ReadAllAnnotations(model, error);
    EXPECT_EQ(error, "");
    // Two and not four: the notes read do not add to those already there.
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1)->BuildData(), first);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->BuildData(), second);
    // A missing key is skipped and named; the later records are still read, numbered without gaps.
    loadAnnotationSection("[ANNOTATIONS]\r\nNumberOfAnnotations =3\r\nAnnotation 1 =" + first + "\r\nAnnotation 3 =" +
                          second + "\r\n[NEXT]\r\n");
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ReadAllAnnotations(model, error);
    EXPECT_NE(error.find("Annotation 2"), std::string::npos);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 2);
    // The record stored under key 3 is now note 2, with its own text.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(2)->Text, "2");
}

// Annotations handed a model other than the one in use look there for their anchors and their scenario.
class AnnotationsOfASecondModel : public WorkspaceTest, protected workspacetest::SecondModel {};

TEST_F(AnnotationsOfASecondModel, AnAnchoredAnnotationFollowsTheSelectionOfTheModelHanded) {
    // Junction 8 in both models, selected only in the second.
    addJct(8, 100, 100);
    workspacetest::appendJct(junctions, 8, 100, 100);
    // The first junction sits at index 1, in line with the lookups that treat 0 as not found.
    junctions.Junctions[1]->Selected = true;
    // The note lives in the manager of the first model throughout; only the model passed to the
    // calls below changes.
    CAnnotation& a = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    a.LineX1 = 100;
    a.LineX2 = 600;
    a.AnchorType = 1;
    a.AnchorObjTag = 8;
    // With its anchor selected it moves with the anchor, not on its own.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.MoveAnnotation(held, 1, 700, 0);
    EXPECT_FLOAT_EQ(a.LineX1, 100);
    // In this model junction 8 is not selected, so the note moves on its own: 100 + 700.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.MoveAnnotation(model, 1, 700, 0);
    EXPECT_FLOAT_EQ(a.LineX1, 800);
    // Shown only in the scenario current in the second model.
    a.ShowInAllScenarios = false;
    a.AddScenario(kBase + "/Held");
    // Changes the current scenario of the second model only, so the same note is shown for one
    // model and not for the other.
    files.ScenarioManager->CurrentPathName(kBase + "/Held");
    EXPECT_TRUE(a.IsShownOnWorkspace(held));
    EXPECT_FALSE(a.IsShownOnWorkspace(model));
}

TEST_F(AnnotationsOfASecondModel, AnAnchoredAnnotationStandsByItsAnchorInTheModelHanded) {
    // Junction 4 and pipe 6 in both models, each at another place in the second.
    addJct(4, 1000, 2000);
    addPipe(6, {{3000, 4000}, {5000, 4000}});
    workspacetest::appendJct(junctions, 4, 7000, 8000);
    workspacetest::appendPipe(pipes, 6, {{9000, 9500}, {9900, 9500}});
    CAnnotation a;
    a.X1 = 100, a.X2 = 200, a.Y1 = 30, a.Y2 = 60;
    a.LineX1 = 10, a.LineX2 = 700, a.LineY1 = 20, a.LineY2 = 20;
    struct Case {
        int16_t type, tag;
        float heldX, heldY, openX, openY;  // the anchor point in each model
    };
    // Each row gives an anchor type and tag, then the anchor point in the second model and the one
    // in the first. The type decides whether the tag is looked up among junctions or pipes.
    const Case cases[] = {{1, 4, 7000, 8000, 1000, 2000}, {2, 6, 9000, 9500, 3000, 4000}};
    for (const Case& c : cases) {
        a.AnchorType = c.type;
        a.AnchorObjTag = c.tag;
        EXPECT_FLOAT_EQ(a.AnchorX(held), c.heldX) << c.type;
        EXPECT_FLOAT_EQ(a.AnchorY(held), c.heldY) << c.type;
        EXPECT_FLOAT_EQ(a.TrueX1(held), c.heldX + 100) << c.type;
        EXPECT_FLOAT_EQ(a.TrueY2(held), c.heldY + 60) << c.type;
        EXPECT_FLOAT_EQ(a.TrueLineX2(held), c.heldX + 700) << c.type;
        EXPECT_FLOAT_EQ(a.TrueX1(model), c.openX + 100) << c.type;
        EXPECT_FLOAT_EQ(a.TrueLineY1(model), c.openY + 20) << c.type;
        // A horizontal line's end barb lies behind its end by the arrow's length along the twenty-degree side.
        EXPECT_NEAR(a.ArrowX(held, 2, 1, 0, 0), c.heldX + 700 - 300 * std::cos(a.ArrowAngle), 1e-2) << c.type;
    }
    // An anchor only the model in use has leaves the second model's annotation at the origin.
    a.AnchorType = 1;
    a.AnchorObjTag = 4;
    // With the count at 0 the junction is no longer found in the second model, so the offset of
    // 100 is taken from the origin there, while the first model still gives 1000 + 100.
    junctions.NumJcts = 0;
    EXPECT_FLOAT_EQ(a.TrueX1(held), 100);
    EXPECT_FLOAT_EQ(a.TrueX1(model), 1100);
}

TEST_F(AnnotationsOfASecondModel, KeepingOnTheWorkspaceReadsTheAnchorOfTheModelHanded) {
    // In the second model the anchor stands 300 from the left edge, in the model in use at 1000.
    addJct(4, 1000, 2000);
    workspacetest::appendJct(junctions, 4, 300, 2000);
    CAnnotation a;
    a.AnchorType = 1;
    a.AnchorObjTag = 4;
    a.X1 = -500, a.X2 = -400, a.Y1 = 0, a.Y2 = 10;
    // Copied before either call, since the check rewrites the stored offsets and each model needs
    // the same starting values.
    CAnnotation same = a;
    same.CheckLocationProblems(model, 1);
    EXPECT_FLOAT_EQ(same.X1, -500);  // 500 left of 1000 is still on the workspace
    // The box stands at 300 - 500 = -200 and 300 - 400 = -100. Only the offsets are changed; the
    // junction stays where it is.
    a.CheckLocationProblems(held, 1);
    EXPECT_FLOAT_EQ(a.X1, -300);  // pushed right by the 200 it stood past the edge
    EXPECT_FLOAT_EQ(a.X2, -200);
}

TEST_F(Annotations, ANewAnnotationTakesTheLabelFontAndWorkspaceColourOfItsModel) {
    testsupport::ModelOfItsOwn other;
    WorkspacePreferences& prefs = other.model.WorkspacePrefs();
    prefs.LabelFontName = "Courier New";
    prefs.LabelFontSize = 11.5f;  // a whole point size, halves to even
    prefs.LabelFontBold = true;
    prefs.WorkspaceColor = 0x00C0FF;
    // The model whose manager creates the note is reset to default preferences, so the values
    // below can only come from the model passed as the argument.
    model.WorkspacePrefs() = WorkspacePreferences{};
    const CAnnotation& made = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(other.model);
    EXPECT_EQ(made.FontName, "Courier New");
    // 11.5 lies halfway between 11 and 12 and goes to the even one.
    EXPECT_EQ(made.FontSize, 12);
    EXPECT_TRUE(made.FontBold);
    EXPECT_FALSE(made.FontItalic);
    EXPECT_EQ(made.FillColor, 0x00C0FF);
    // Without preferences the note takes the same values as a default-made WorkspacePreferences,
    // whatever the models in this test hold.
    const CAnnotation plain;
    EXPECT_EQ(plain.FontName, WorkspacePreferences{}.LabelFontName);
    EXPECT_EQ(plain.FillColor, WorkspacePreferences{}.WorkspaceColor);
}

}  // namespace
