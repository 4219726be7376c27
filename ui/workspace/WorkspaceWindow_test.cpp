#include "ui/workspace/WorkspaceFormTestSupport.h"
#include "files/Model.h"

#include "foundation/AppGlobals.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/CAnnotateMgr.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Renderer.h"
#include "platform/ui/NativeInput.h"
#include "testsupport/TempFolder.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;
using Window = WorkspaceFormTest;
using Popups = WorkspaceFormTest;

// Gives the texts in printing order, so a test can compare the whole pop-up or index a single
// line; the leading blanks belong to the printed text and have to appear in the expected strings.
std::vector<std::string> printedTexts(const PopupDisplayForm& popup) {
    std::vector<std::string> texts;
    for (const auto& p : popup.printed()) texts.push_back(p.text);
    return texts;
}

// Show brings the first activation and the raised event the second. Both reach the shell, which
// makes two activations, but only the first one writes to the trace.
TEST_F(Window, OnlyTheFirstActivationIsTracedAndEachOneTakesTheMainWindowsMenus) {
    std::ostringstream trace;
    // The program-wide state keeps a bare pointer to this local stream, so it is set back to null
    // before the function ends; otherwise a later redraw would write to a destroyed stream.
    WorkspaceWindowState().WorkspaceTraceStream = &trace;
    FoundationState().DebugLevel = 4;
    shell.activations = 0;
    // With this flag down, activation has no dialog change to draw, which is what the later check
    // for a missing UpdateWorkspaceGraphics step relies on.
    WORKMOD::WindowState().SpecDialogChanged = false;
    // A fresh window: showing it is its first activation.
    form = std::make_unique<WorkspaceForm>(OpenModel());
    // The assignment above destroyed the fixture's earlier form, so the surface has to point at
    // the new one before Show can call into it.
    surface.form = form.get();
    form->Show();
    const std::string first = trace.str();
    // Emptied after the first text was copied, so that whatever is in the stream at the end comes
    // from the second activation alone.
    trace.str("");
    form->raise(Event::Activate);
    FoundationState().DebugLevel = 0;
    WorkspaceWindowState().WorkspaceTraceStream = nullptr;
    EXPECT_EQ(shell.activations, 2);
    EXPECT_NE(first.find("In ActivateWorkspaceForm"), std::string::npos);
    EXPECT_NE(first.find("ActivateWorkspaceForm: Calling ChangeMenus"), std::string::npos);
    EXPECT_NE(first.find("Leaving ActivateWorkspaceForm"), std::string::npos);
    // No dialog changed anything, so no redraw step is named.
    EXPECT_EQ(first.find("Calling UpdateWorkspaceGraphics"), std::string::npos);
    EXPECT_TRUE(trace.str().empty());
}

// Three resizes take the window through its cases: inactive without annotations (count stays 0),
// inactive with one annotation (count becomes 1), and active again (count stays 1).
TEST_F(Window, AResizeTakesTheMenusBackOnlyWhenInactiveWithAnnotationsLoaded) {
    std::ostringstream trace;
    WorkspaceWindowState().WorkspaceTraceStream = &trace;
    FoundationState().DebugLevel = 4;
    shell.activations = 0;
    shell.active = false;
    form->raise(Event::Resize);
    EXPECT_EQ(shell.activations, 0);  // no annotations: a model still being opened
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    form->raise(Event::Resize);
    EXPECT_EQ(shell.activations, 1);
    form->raise(Event::Resize);  // now active: nothing more to take
    EXPECT_EQ(shell.activations, 1);
    FoundationState().DebugLevel = 0;
    WorkspaceWindowState().WorkspaceTraceStream = nullptr;
    // The annotation belongs to the open model's workspace content, not to the form, so it is
    // removed here instead of being left for whatever uses that content next.
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ClearAllAnnotations();
    const std::string text = trace.str();
    EXPECT_NE(text.find("In WorkspaceForm: Resize"), std::string::npos);
    EXPECT_NE(text.find("Leaving WorkspaceForm: Resize"), std::string::npos);
}

// A kept view counts as a last view only if it differs from the one shown. The cases change one
// value at a time, first the zoom and then the horizontal position, so that each is shown to be
// enough by itself.
TEST_F(Window, LastViewIsOfferedOnlyWhileTheKeptViewDiffersFromTheOneShown) {
    // The range is widened before any value is set, so that 100, 200 and the kept 300 all lie
    // inside it.
    for (ScrollBar* bar : {&form->HSC_Workspace, &form->VSC_Workspace}) bar->setMax(1000);
    form->HSC_Workspace.setValue(100);
    form->VSC_Workspace.setValue(200);
    form->ClearLastView();
    EXPECT_FALSE(form->HasLastView()) << "none kept";
    form->SetLastWorkspaceViewParameters(100, 200, form->Zoom(), 1, 1);
    EXPECT_FALSE(form->HasLastView()) << "the kept view is the one shown";
    form->SetLastWorkspaceViewParameters(100, 200, form->Zoom() * 2, 1, 1);
    EXPECT_TRUE(form->HasLastView()) << "another zoom";
    form->SetLastWorkspaceViewParameters(300, 200, form->Zoom(), 1, 1);
    EXPECT_TRUE(form->HasLastView()) << "another place";
    // Restoring swaps the two views: the bar goes to 300 and the view at 100 becomes the kept one.
    // They still differ, so a last view remains on offer.
    form->RestoreLastWorkspaceView();
    EXPECT_TRUE(form->HasLastView()) << "Last View goes back again to where it left";
}

// Follows the swap by its numbers: from 100/200 to the kept 300/400 with 2 by 3 pages, then back
// to 100/200 with the page count of 1 that was in force before the first restore.
TEST_F(Window, TheLastViewRestoredTwiceReturnsToTheStart) {
    for (ScrollBar* bar : {&form->HSC_Workspace, &form->VSC_Workspace}) bar->setMax(1000);
    form->HSC_Workspace.setValue(100);
    form->VSC_Workspace.setValue(200);
    form->SetLastWorkspaceViewParameters(300, 400, 1, 2, 3);
    form->RestoreLastWorkspaceView();
    EXPECT_EQ(form->HSC_Workspace.value(), 300);
    EXPECT_EQ(form->VSC_Workspace.value(), 400);
    EXPECT_FLOAT_EQ(form->HPages, 2);
    EXPECT_FLOAT_EQ(form->VPages, 3);
    form->RestoreLastWorkspaceView();
    EXPECT_EQ(form->HSC_Workspace.value(), 100);
    EXPECT_EQ(form->VSC_Workspace.value(), 200);
    EXPECT_FLOAT_EQ(form->HPages, 1);

    // A stored position outside the bar's range leaves the bar; the pages still come back.
    form->SetLastWorkspaceViewParameters(5000, 400, 1, 4, 4);
    // The bars end at 1000, so the stored 5000 is not taken and the horizontal bar stays at 100,
    // while 400 is in range and moves the vertical one. Each bar is judged separately.
    form->RestoreLastWorkspaceView();
    EXPECT_EQ(form->HSC_Workspace.value(), 100);
    EXPECT_EQ(form->VSC_Workspace.value(), 400);
    EXPECT_FLOAT_EQ(form->HPages, 4);

    // With the kept view cleared and saving switched off, a restore has nothing to show and must
    // not keep the present view either. A zoom of -1 is how the getter reports that no view is
    // kept.
    form->ClearLastView();
    form->SaveLastViewFlag = false;
    form->RestoreLastWorkspaceView();
    float h = 0, v = 0, z = 0, hp = 0, vp = 0;
    form->GetWorkspaceViewParemeters(h, v, z, hp, vp);
    EXPECT_FLOAT_EQ(z, -1) << "no last view: nothing is restored or stored";
    EXPECT_EQ(form->HSC_Workspace.value(), 100);
}

// Goes through four cases in turn: a readable picture, the same path again, a path without a file,
// and a file that is no picture. Only the last one brings up a message.
TEST_F(Window, TheBackgroundPictureLoadsOnceAndAnUnreadableFileSaysSoOnce) {
    testsupport::TempFolder folder;
    platform::canvas::Canvas drawing(1500, 750);
    drawing.Box(0, 0, 1500, 750, platform::canvas::RGB(200, 0, 0), true);
    const std::string path = (folder / "Plant.png").string();
    ASSERT_TRUE(platform::canvas::writePng(drawing.snapshot(), path).ok);

    form->BackgroundPicturePath(path);
    EXPECT_TRUE(form->BackgroundPictureExists());
    EXPECT_FLOAT_EQ(form->BackgroundPictureWidth(), 1500);
    // The scaling multiplies the picture's own height, so 750 * 2 gives 1500. The width was read
    // earlier, under the scaling the preferences started with.
    model.PipeGroups().WorkspacePrefs.BackgroundPictureScaling = 2;
    EXPECT_FLOAT_EQ(form->BackgroundPictureHeight(), 1500);
    model.PipeGroups().WorkspacePrefs.BackgroundPictureScaling = 0;
    EXPECT_FLOAT_EQ(form->BackgroundPictureHeight(), 750) << "a scaling of 0 or less is the picture's own size";
    EXPECT_TRUE(surface.has("caption 1018 Un&load Background Picture"));

    // The surface records the calls made to it, and a repeated load would add to them (the menu
    // caption, for one). An unchanged count therefore shows that the second request stopped early.
    const size_t calls = surface.calls.size();
    form->BackgroundPicturePath(path);
    EXPECT_EQ(surface.calls.size(), calls) << "the same picture is not loaded again";

    // A file that does not exist leaves the form without a picture and without a message, unlike
    // the unreadable file below.
    form->BackgroundPicturePath((folder / "missing.png").string());
    EXPECT_FALSE(form->BackgroundPictureExists());
    EXPECT_TRUE(answers->messages.empty());

    const std::string text = folder.write("notes.png", "not a picture").string();
    form->BackgroundPicturePath(text);
    EXPECT_FALSE(form->BackgroundPictureExists());
    ASSERT_EQ(answers->messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the text and names the file that failed.
    EXPECT_EQ(answers->messages[0].text.rfind("The following error occurred when loading the " + text + " picture file. ", 0), 0u);
    EXPECT_NE(answers->messages[0].text.find("Picture was noit loaded."), std::string::npos);
    // The failed path is not kept, so the form reports no background picture at all.
    EXPECT_EQ(form->BackgroundPicturePath(), "");
}

// Checks the same drawing twice: first as a display list, where the icons' corners are exact, and
// then as a PNG that is written and read back, where only pixels can be examined.
TEST_F(Window, AModelsWorkspaceRendersWithItsIconsWhereTheDisplayListPutsThem) {
    testsupport::TempFolder folder;
    icon(2, 1, 1500, 1500);
    icon(8, 2, 4500, 1500);
    form->Surface.Line(1740, 1740, 4740, 1740);
    // The list holds the line as well as the icons, so the loop below keeps just the items of kind
    // Picture. Their first point is the corner, and their order is the order in which the icons
    // were added.
    const platform::canvas::DisplayList picture = form->WorkspacePicture();
    std::vector<std::pair<double, double>> corners;
    for (const auto& item : picture.items)
        if (item.kind == platform::canvas::PrimitiveKind::Picture) corners.emplace_back(item.points[0].x, item.points[0].y);
    EXPECT_EQ(corners, (std::vector<std::pair<double, double>>{{1500, 1500}, {4500, 1500}}));
    const std::string path = (folder / "workspace.png").string();
    ASSERT_TRUE(platform::canvas::writePng(picture, path).ok);
    const platform::canvas::PictureLoad loaded = platform::canvas::LoadPicture(path);
    ASSERT_TRUE(loaded.image);
    // The icon's square is painted (pixels are twips / 15), the empty corner stays white.
    const auto at = [&](int x, int y) { return loaded.image->pixel(x, y) & 0xFFFFFFu; };
    // Pixel 116 is 116 * 15 = 1740 twips, 240 twips inside the first icon's corner at 1500. Pixel
    // 2 is 30 twips, well outside it. The mask in the helper drops the top byte, so only the
    // colour is compared.
    EXPECT_NE(at(116, 116), 0xFFFFFFu);
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);
}

// The second argument picks the part: 0 output, 1 optimization, 2 both. The steps build on each
// other, as each changes one flag of the pipe or the shell and leaves the rest standing.
TEST_F(Popups, OutputPopupsTellHiddenMissingAndOptimizationParts) {
    const int16_t p = line(3, {{0, 0}, {1000, 0}});
    shell.output = true;
    // A hidden pipe gets a single line saying so, even though the shell has output and both parts
    // were asked for.
    pipe(p).ShowInOutput = false;
    form->ShowPipeOutputPopup(p, 2);
    EXPECT_EQ(printedTexts(form->Popup()), (std::vector<std::string>{" Pipe 3", " Pipe Output Hidden"}));

    pipe(p).ShowInOutput = true;
    // Mode 2 is below 4, the first mode in which pipes are sized, so the optimization part comes
    // out as one blank line without a heading.
    shell.optimizationMode = 2;
    form->ShowPipeOutputPopup(p, 1);
    EXPECT_EQ(printedTexts(form->Popup()), (std::vector<std::string>{" Pipe 3", " "}));

    shell.optimizationMode = 4;
    pipe(p).OptimizeFlag = 1;
    form->ShowPipeOutputPopup(p, 2);
    EXPECT_EQ(printedTexts(form->Popup()),
              (std::vector<std::string>{" Pipe 3", " (Output Data)", " Mass Flow Rate = 3.5 lbm/sec", "  ", " (Optimization Data)",
                                        " Inner Diameter = 2.067 inches"}));
    // The pipe is still marked for optimization here, but the shell finds no row for it, which
    // gives Pipe Not Found beneath the heading.
    shell.optimizationRowFound = false;
    form->ShowPipeOutputPopup(p, 1);
    EXPECT_EQ(printedTexts(form->Popup()), (std::vector<std::string>{" Pipe 3", " (Optimization Data)", " Pipe Not Found"}));
    // The row is still missing at this point, so the different text shows that the pipe's own flag
    // takes precedence over the row lookup.
    pipe(p).OptimizeFlag = 0;
    form->ShowPipeOutputPopup(p, 1);
    EXPECT_EQ(printedTexts(form->Popup()), (std::vector<std::string>{" Pipe 3", " (Optimization Data)", " Pipe Not Optimized"}));

    shell.output = false;
    form->ShowPipeOutputPopup(p, 0);
    EXPECT_EQ(printedTexts(form->Popup()), (std::vector<std::string>{" Pipe 3", " No Output"}));
}

// The junction number is long on purpose: its title is wider than the only line below it, No
// Output, so the title decides the width of the window.
TEST_F(Popups, ATitleWiderThanItsLinesWidensTheWindow) {
    const int16_t j = icon(2, 12345, 0, 0);
    form->ShowJctOutputPopup(j);
    // A second pop-up serves only to measure. The expected width holds only if its font matches
    // the title's: 9.75 points, bold and underlined. The factor 1.1 adds a tenth as margin, and
    // the cast cuts the fraction off.
    PopupDisplayForm measure;
    Font bold = measure.font();
    bold.size = 9.75f;
    bold.bold = bold.underline = true;
    measure.setFont(bold);
    EXPECT_EQ(form->Popup().width(), static_cast<int>(1.1 * measure.TextWidth("Junction 12345 ")));
    EXPECT_EQ(printedTexts(form->Popup()).back(), " No Output");
}

// A pipe fresh from the helper still lacks data, so at least one item is listed. The size is
// asserted first because the lines after it read indexes 0 to 2.
TEST_F(Popups, UndefinedItemsAreBulletedUnderTheirHeading) {
    const int16_t p = line(3, {{0, 0}, {1000, 0}});
    form->ShowPipeUndefinedItems(p);
    const std::vector<std::string> texts = printedTexts(form->Popup());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], " Pipe 3");
    EXPECT_EQ(texts[1], "   (Undefined Items)");
    // The bullet is the single byte B0 between two blanks, so the three bytes taken here hold the
    // bullet and no part of the item's name.
    EXPECT_EQ(texts[2].substr(0, 3), " \xB0 ");
}

// PopupFlag is up from the right press until the release, and while it is up a left press is
// ignored. Without that, the icon would become selected underneath the pop-up.
TEST_F(Popups, ARightPressOnAnIconShowsThePopupUntilTheRelease) {
    const int16_t j = icon(2, 4, 0, 0);
    // Icon controls are found through the junction's ImageIndex and not through the junction index
    // itself.
    Image& image = form->IMG_Junction[jct(j).ImageIndex];
    press(image, 10, 10, 0, vbRightButton);
    EXPECT_TRUE(form->PopupFlag);
    EXPECT_TRUE(form->Popup().visible());
    EXPECT_EQ(printedTexts(form->Popup()).front(), " Junction 4");
    EXPECT_TRUE(surface.has("place popup 1"));
    press(image, 10, 10);
    EXPECT_FALSE(jct(j).Selected) << "a left press does nothing while the pop-up is up";
    release(image, 10, 10, 0, vbRightButton);
    EXPECT_FALSE(form->PopupFlag);
    EXPECT_FALSE(form->Popup().visible());

    // With Shift held, the same press lists the undefined items instead of the output. The five
    // characters compared are the start of the heading "   (Undefined Items)".
    press(image, 10, 10, vbShiftMask, vbRightButton);
    EXPECT_EQ(printedTexts(form->Popup())[1].substr(0, 5), "   (U");
}

}  // namespace

namespace {

using workspaceformtest::WorkspaceFormTest;
using AnnotationBoxes = WorkspaceFormTest;

// A double-click on an annotation's box has to select that annotation before the editor opens. The
// selection list counts from 1, so the single entry is read at index 1.
TEST_F(AnnotationBoxes, ADoubleClickWithNothingSelectedStoresTheAnnotationItOpens) {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.X1 = 1000;
    note.Y1 = 1000;
    note.X2 = 3000;
    note.Y2 = 2000;
    // A new annotation is added at the end, so the count right after CreateNew is also its number.
    const int16_t number = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations();
    platform::canvas::DrawControl& box = form->Surface.addChild("VSDraw1");
    form->WireAnnotationControl(box, number);
    box.dblClick();
    ASSERT_EQ(WORKMOD::WorkspaceState().NumSelectedAnnotations, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().SelectedAnnotations[1], number);
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(number)->Selected);
    EXPECT_TRUE(surface.has("edit annotation " + std::to_string(number)));

    // With a pipe selected the double-click opens nothing.
    surface.calls.clear();
    // The earlier record of the edit call was cleared first, since it would satisfy the search.
    // With a pipe in the selection the same double-click has to leave no new one.
    line(1, {{0, 0}, {1000, 0}});
    WORKMOD::AddPipeToSelection(model, 1);
    box.dblClick();
    EXPECT_FALSE(surface.has("edit annotation " + std::to_string(number)));
}

// The name of the dragged control decides which refusal is shown, and the junction count of 0
// confirms that the refused drop created nothing.
TEST_F(AnnotationBoxes, NewJunctionsAndLabelsCannotBeDroppedOnAnAnnotation) {
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    platform::canvas::DrawControl& box = form->Surface.addChild("VSDraw1");
    form->WireAnnotationControl(box, 1);
    box.dragDrop("IMG_Toolbox", 10, 10);
    EXPECT_EQ(answers->lastMessage(), "You cannot drag a new junction on top of an annotation.");
    box.dragDrop("LBL_Objects", 10, 10);
    EXPECT_EQ(answers->lastMessage(), "You cannot drag a label on top of an annotation.");
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
}

}  // namespace

namespace {

using workspaceformtest::WorkspaceFormTest;
using DialogPopups = WorkspaceFormTest;

// The pop-up opens at the label's right edge: left 2000 plus width 500 gives 2500.
TEST_F(DialogPopups, ADialogsPipeLabelShowsThePipesSummaryBesideItAndHidesIt) {
    const int16_t p = line(8, {{0, 0}, {1000, 0}});
    Label near(nullptr, "LBL_ConnectedPipe");
    near.Move(2000, 1000, 500, 200);
    form->ShowPipePopupData(p, near);
    EXPECT_TRUE(form->Popup().visible());
    EXPECT_EQ(printedTexts(form->Popup()).front(), " Pipe 8");
    EXPECT_EQ(form->Popup().left(), 2500);
    form->HidePipePopupData();
    EXPECT_FALSE(form->Popup().visible());
}

// The same placement for a junction: 1000 + 300 = 1300 across, with the top level with the label's
// at 400. HidePipePopupData closes this pop-up too, as there is only one for both kinds.
TEST_F(DialogPopups, ADialogsJunctionLabelShowsTheJunctionsSummaryBesideIt) {
    const int16_t j = icon(2, 12, 500, 500);
    Label near(nullptr, "LBL_ConnectedJct");
    near.Move(1000, 400, 300, 200);
    form->ShowJctPopupData(j, near);
    EXPECT_TRUE(form->Popup().visible());
    EXPECT_EQ(printedTexts(form->Popup()).front(), " Junction 12");
    EXPECT_EQ(form->Popup().left(), 1300);
    EXPECT_EQ(form->Popup().top(), 400);
    form->HidePipePopupData();
    EXPECT_FALSE(form->Popup().visible());
}

}  // namespace

namespace {

using workspaceformtest::WorkspaceFormTest;
using Scrolling = WorkspaceFormTest;

// Zooming with Ctrl and the wheel keeps the point under the pointer where it stands on screen, in and out.
TEST_F(Scrolling, ZoomingWithTheWheelKeepsThePointUnderThePointer) {
    // Held by reference, so the values read after the wheel are the ones the form has just
    // changed.
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    form->ReadyToUpdate = false;
    // The fixture's shell takes its zoom step from this factor. It has to differ from 1 for the
    // zoom to change, and it is set back to 1 at the end.
    shell.zoomFactor = 1.25f;
    for (ScrollBar* bar : {&form->VSC_Workspace, &form->HSC_Workspace}) {
        bar->setVisible(true);
        bar->setMax(30000);
    }
    const struct {
        const char* what;
        int notches;
        float x, y;  // the pointer, workspace units
    } cases[] = {{"in, right of the middle", 1, 900, 400}, {"out, near the corner", -2, 300, 250}, {"in twice", 2, 1500, 1200}};
    for (const auto& c : cases) {
        view.Zoom = 1.0f;
        // Starting at 5000 of 30000 leaves room on both sides, so the shift that keeps the
        // pointer's place is not cut short at an end of the bar.
        form->HSC_Workspace.setValue(5000);
        form->VSC_Workspace.setValue(5000);
        // A point's place on screen is its distance from the view's corner times the zoom, at 15
        // twips a pixel. A point at 900 with the corner at 600 and zoom 1 stands at 20 pixels.
        const double beforeX = (c.x - view.ScaleLeft) * view.Zoom / 15.0, beforeY = (c.y - view.ScaleTop) * view.Zoom / 15.0;
        NativeInput::wheeled(form->PIC_Workspace, c.notches, vbCtrlMask, c.x, c.y);
        // Without a change of zoom the place would be the same anyway, so the two comparisons
        // below would prove nothing.
        ASSERT_NE(view.Zoom, 1.0f) << c.what;
        // Pixels from the view's corner, before and after: the same within a pixel (the view stops at a bar's step).
        EXPECT_NEAR((c.x - view.ScaleLeft) * view.Zoom / 15.0, beforeX, 1.0) << c.what;
        EXPECT_NEAR((c.y - view.ScaleTop) * view.Zoom / 15.0, beforeY, 1.0) << c.what;
    }
    view.Zoom = 1.0f;
    shell.zoomFactor = 1.0f;
    form->ReadyToUpdate = true;
}

// A drag by the user moves the surface's origin to the bar value divided by ScrollScale, writes
// the new value into the bar's tag, and keeps the old position of 100 as the last view.
TEST_F(Scrolling, AScrollMovesTheSurfaceOriginAndKeepsTheViewBeforeIt) {
    WORKMOD::SetWorkspaceScaleFactor(8);
    form->HSC_Workspace.setVisible(true);
    form->HSC_Workspace.setMax(30000);
    form->HSC_Workspace.setValue(100);
    form->HSC_Workspace.user().dragTo(300);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft, 300 / WORKMOD::WorkspaceState().ScrollScale);
    EXPECT_EQ(form->HSC_Workspace.tag(), "300");
    float h = 0, v = 0, z = 0, hp = 0, vp = 0;
    form->GetWorkspaceViewParemeters(h, v, z, hp, vp);
    EXPECT_FLOAT_EQ(h, 100) << "the last view is the position before the change";
    form->RestoreLastWorkspaceView();
    EXPECT_EQ(form->HSC_Workspace.value(), 100);

    // While ReadyToUpdate is off, a change of a bar's value must not ask for a redraw. The
    // recorded calls are cleared so that the redraw of the drag above is not mistaken for one.
    form->ReadyToUpdate = false;
    surface.calls.clear();
    form->VSC_Workspace.setMax(1000);
    form->VSC_Workspace.setValue(50);
    EXPECT_FALSE(surface.has("redraw 0 0 0 status"));
}

// One notch is 60 pixels on screen whatever the zoom, so the step in workspace units is 60 * 15 /
// zoom: 900 at 100 %, 360 at 250 %, 3000 at 30 %. The table runs through direction, Shift, Ctrl
// and the stop at the top.
TEST_F(Scrolling, AWheelNotchScrollsThreeLinesOfWholePixelsAtEveryZoomAcrossWithShiftAndZoomsWithCtrl) {
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    struct Case {
        const char* what;
        float zoom;
        int notches;
        int shift;
        int from;  // both bars' values before
        // Moves down and to the right are positive, while notches turned away from the user are
        // positive as well, so the signs are opposite: 1 notch expects -60 and -2 notches expect
        // 120.
        int downPixels, acrossPixels;  // the view's move on screen, or
        int atTop;  // -1, or the vertical bar's value after, where the view stops with it
        std::vector<int> zoomSteps;
    };
    const Case cases[] = {
        {"one notch away scrolls up", 1.0f, 1, 0, 5000, -60, 0, -1, {}},
        {"two notches towards scroll down", 1.0f, -2, 0, 5000, 120, 0, -1, {}},
        {"at 250 % a notch is the same pixels", 2.5f, -1, 0, 5000, 60, 0, -1, {}},
        {"and at 30 %", 0.3f, 1, 0, 5000, -60, 0, -1, {}},
        {"at 70 %, where a pixel is no whole number of the bar's steps", 0.7f, -3, 0, 5001, 180, 0, -1, {}},
        {"with Shift across", 1.0f, 1, vbShiftMask, 5000, 0, -60, -1, {}},
        {"past the top stops at the top", 1.0f, 10, 0, 500, 0, 0, 0, {}},
        {"with Ctrl a zoom step a notch, in when turned away", 1.0f, 2, vbCtrlMask, 5000, 0, 0, -1, {1, 1}},
        {"with Ctrl towards zooms out", 1.0f, -1, vbCtrlMask, 5000, 0, 0, -1, {-1}},
    };
    // Converts between view and bar: a workspace coordinate times this scale is the bar's value.
    const float scrollScale = WORKMOD::WorkspaceState().ScrollScale;
    // The zoom is set alone, without the surface's scale: the view is not moved as a drawing here, and goes where asked.
    form->ReadyToUpdate = false;
    for (const Case& c : cases) {
        // The shell gathers zoom steps over all wheel turns, so the list is emptied for each case
        // before it is compared.
        shell.zoomSteps.clear();
        view.Zoom = c.zoom;
        for (ScrollBar* bar : {&form->VSC_Workspace, &form->HSC_Workspace}) {
            bar->setVisible(true);
            bar->setMax(30000);
            bar->setValue(c.from);
        }
        const float top = view.ScaleTop, left = view.ScaleLeft;
        // The count must rise by exactly one for each turn of the wheel, even when a turn has
        // several notches.
        const int menuUpdates = shell.menuUpdates;
        EXPECT_TRUE(NativeInput::wheeled(form->PIC_Workspace, c.notches, c.shift, 100, 100)) << c.what;
        // The view changed outside any command: the tools that depend on it (Last View, the zoom entries) follow.
        EXPECT_EQ(shell.menuUpdates, menuUpdates + 1) << c.what;
        // Pixels on screen: workspace units times the zoom, 15 twips a pixel.
        EXPECT_NEAR((view.ScaleLeft - left) * c.zoom / 15.0, c.acrossPixels, 1e-3) << c.what;
        // At the top the view stops before the full distance, so no pixel count is expected there
        // and the bar's end value is compared instead.
        if (c.atTop < 0) {
            EXPECT_NEAR((view.ScaleTop - top) * c.zoom / 15.0, c.downPixels, 1e-3) << c.what;
        } else {
            EXPECT_EQ(form->VSC_Workspace.value(), c.atTop) << c.what;
            EXPECT_FLOAT_EQ(view.ScaleTop, c.atTop / scrollScale) << c.what;
        }
        // The bars stand at their nearest step to the view.
        EXPECT_EQ(form->VSC_Workspace.value(), std::lround(view.ScaleTop * scrollScale)) << c.what;
        EXPECT_EQ(form->HSC_Workspace.value(), std::lround(view.ScaleLeft * scrollScale)) << c.what;
        EXPECT_EQ(shell.zoomSteps, c.zoomSteps) << c.what;
    }
    view.Zoom = 1.0f;
    form->ReadyToUpdate = true;
    // Where the drawing moves with the view, it moves by the same whole pixels.
    form->VSC_Workspace.setValue(4001);
    // The bar was put at 4001 and the form may redraw again, so this covers the path on which the
    // drawing itself moves. One notch towards the user must still give 60 pixels.
    const float top = view.ScaleTop;
    NativeInput::wheeled(form->PIC_Workspace, -1, 0, 100, 100);
    EXPECT_NEAR((view.ScaleTop - top) / 15.0, 60.0, 1e-3);
    // A bar that is not shown leaves the view as it is.
    form->VSC_Workspace.setVisible(false);
    // The bar's value is set while it is hidden, and the notch that would otherwise scroll up has
    // to leave it at 500.
    form->VSC_Workspace.setValue(500);
    NativeInput::wheeled(form->PIC_Workspace, 1, 0, 100, 100);
    EXPECT_EQ(form->VSC_Workspace.value(), 500);
}

}  // namespace
