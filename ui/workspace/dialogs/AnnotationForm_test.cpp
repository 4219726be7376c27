// The annotation dialog driven as a user drives it.
#include <gtest/gtest.h>

#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "testsupport/TempFolder.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/Preferences.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

namespace annotation_form_test {

using namespace platform::ui;
using workspacetest::kBase;
using testsupport::readWholeFile;

// Shared ground for the dialog tests: one junction, one pipe and a second scenario in the open
// model, plus helpers that add an annotation and play a user inside the modal dialog. A test sets
// up annotations, opens the form with a script that clicks and types, then checks the annotation,
// the saved flag and the actions recorded in dialogActions.
class AnnotationDialog : public dialogstest::DialogTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Junction 7 at (2000, 3000) is what the anchor tests measure from, and the scenario Alt gives
    // the scenario list its second entry. The flag is set last, so each test starts from -1
    // whatever adding the objects did to it; an accepted edit then shows as 0.
    AnnotationDialog() {
        addJct(7, 2000, 3000, 2);
        addPipe(4, {{100, 100}, {900, 100}});
        addScenario(kBase, "Alt");
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // An accepted edit leaves the flag at 0, so it is put back to -1 on the open model when the
    // test ends.
    ~AnnotationDialog() override { OpenModel().Document().ModelSavedFlag(-1); }
    // An annotation of the model handed: the one in use unless a test names another.
    static CAnnotation& addAnnotation(const Model& of = OpenModel()) {
        // Annotations are numbered from 1 in the order they are created, so the first call in a
        // test gives number 1. Tests keep the returned reference across an edit, which relies on
        // OK writing into this same object.
        CAnnotation& a = WORKMOD::WorkspaceContentOf(of).AnnotateMgr.CreateNew(of);
        // The box is 1500 wide and 700 high. The anchor tests repeat these corners in their
        // expected values, so a change here must be carried over to them.
        a.X1 = 100, a.Y1 = 200, a.X2 = 1600, a.Y2 = 900;
        // With the text shown there is something to display, so OK is not refused in tests that
        // change other properties.
        a.ShowText = true;
        a.Text = "Note";
        return a;
    }
    // Opens an existing workspace annotation and plays the user inside.
    static void editOnWorkspace(int16_t number, const std::function<void(AnnotationForm&)>& play) {
        // The script has to be in place before the opener is called: the opener returns once the
        // dialog has closed, and play runs while it is open.
        TestScript script;
        script.onModal<AnnotationForm>(play);
        AnnotationForm form(OpenModel());
        form.Load();
        // The window and the annotation number must be set before the opener, which reads them to
        // decide what to load. A number above 0 edits that annotation, while 0 would start a new
        // one.
        form.ParentFormType = 1;
        form.ObjIndex = number;
        form.ShowWorkspaceAnnotation();
    }
};

TEST_F(AnnotationDialog, ANewAnnotationStartsWithTextShownAndRefusesNothingToShow) {
    TestScript script;
    script.onModal<AnnotationForm>([&script](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Workspace Annotation");
        EXPECT_EQ(f.CHK_ShowText.value(), vbChecked);
        EXPECT_TRUE(f.TXT_Text.hasFocus());
        EXPECT_EQ(f.CMB_Shape.listCount(), 3);
        EXPECT_EQ(f.CMB_BorderThick.listCount(), 20);
        EXPECT_EQ(f.LST_ShowInScenario.listCount(), 2);
        // Text is the one thing ticked on a new annotation, so this click leaves no text, outline
        // or line to show. OK must then give the message and keep the dialog open.
        f.CHK_ShowText.user().click();
        // The answer is queued before the click on OK because the message appears, and has to be
        // answered, during that click.
        script.expectMessage("Please select a text box, text or a line to show.").answer(platform::vbOK);
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.visible());
        f.CHK_ShowText.user().click();
        f.TXT_Text.user().type("Compressor house");
        f.BTN_OK.user().click();
    });
    AnnotationForm form(OpenModel());
    form.Load();
    form.ParentFormType = 1;
    // The corners are given the wrong way round on purpose, with the anchor at the lower right.
    // The dialog must sort them: X from 3000 and 1000 becomes X1 = 1000 and X2 = 3000, and Y from
    // 2000 and 500 becomes Y1 = 500 and Y2 = 2000.
    form.AnchorX = 3000, form.AnchorY = 2000, form.StretchX = 1000, form.StretchY = 500;
    form.ShowWorkspaceAnnotation();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(form.Cancelled);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 1);
    // The form started with number 0, for a new annotation, and takes the number of the one that
    // OK created.
    EXPECT_EQ(form.ObjIndex, 1);
    const CAnnotation& a = *WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1);
    EXPECT_EQ(a.Text, "Compressor house");
    EXPECT_TRUE(a.ShowText);
    EXPECT_TRUE(a.ShowInAllScenarios);
    EXPECT_FLOAT_EQ(a.X1, 1000);
    EXPECT_FLOAT_EQ(a.X2, 3000);
    EXPECT_FLOAT_EQ(a.Y1, 500);
    EXPECT_FLOAT_EQ(a.Y2, 2000);
    // The line starts in the middle of the lower edge and runs 100 pixels right and down.
    EXPECT_FLOAT_EQ(a.LineX1, 2000);
    EXPECT_FLOAT_EQ(a.LineY1, 2000);
    // The start is (1000 + 3000) / 2 = 2000 across and Y2 = 2000 down. The end lies 1500 further
    // each way, so 100 pixels come to 15 model units each at this scale.
    EXPECT_FLOAT_EQ(a.LineX2, 3500);
    EXPECT_FLOAT_EQ(a.LineY2, 3500);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_TRUE(dialogActions.has("redraw 0 0 0 status"));
}

// The dialog is made with a model beside the open one: the anchor it offers and the file it marks unsaved are
// that model's.
class AnnotationDialogOfASecondModel : public AnnotationDialog, protected workspacetest::SecondModel {};

// Both models have a junction 7, so the tag alone cannot tell which one was used; the offsets can.
// The second model gives X1 = 100 - 5000 = -4900, where the open model would give 100 - 2000 =
// -1900.
TEST_F(AnnotationDialogOfASecondModel, AnchoringInItPlacesByThatModelsJunctionAndMarksOnlyItsFile) {
    // Junction 7 stands at (2000, 3000) in the open model and at (5000, 6000) in the second.
    workspacetest::appendJct(junctions, 7, 5000, 6000, 2);
    // Both files start at -1, so a 0 afterwards shows which one the dialog marked.
    document.ModelSavedFlag(-1);
    CAnnotation& a = addAnnotation(held);
    TestScript script;
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        f.TAB_Specs.user().choose(3);
        f.OPT_AnchorTo[1].user().click();
        f.BTN_OK.user().click();
    });
    AnnotationForm form(held);
    form.Load();
    form.ParentFormType = 1;
    form.ObjIndex = 1;
    form.ShowWorkspaceAnnotation();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(a.AnchorType, 1);
    EXPECT_EQ(a.AnchorObjTag, 7);
    // Kept where it stood, now as offsets from the second model's junction.
    EXPECT_FLOAT_EQ(a.X1, 100 - 5000);
    EXPECT_FLOAT_EQ(a.Y1, 200 - 6000);
    EXPECT_FLOAT_EQ(a.TrueX1(held), 100);
    EXPECT_EQ(document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

// Three annotations cover the three options: one listed for the base scenario alone, one listed
// for two scenarios, and one left shown in all. The dialog has to work out the option from the
// stored list, as the annotation holds just the flag and its scenarios.
TEST_F(AnnotationDialog, TheScenarioOptionFollowsWhereTheAnnotationIsShown) {
    const std::string alt = kBase + "/Alt";
    CAnnotation& onlyHere = addAnnotation();
    onlyHere.ShowInAllScenarios = false;
    onlyHere.AddScenario(kBase);
    CAnnotation& two = addAnnotation();
    two.ShowInAllScenarios = false;
    two.AddScenario(kBase);
    two.AddScenario(alt);
    addAnnotation();
    editOnWorkspace(1, [](AnnotationForm& f) {
        EXPECT_TRUE(f.OPT_ShowOnlyIn[1].value());
        // The list can be used for a chosen set of scenarios; under this option the choice is
        // already fixed, so it is disabled.
        EXPECT_FALSE(f.LST_ShowInScenario.enabled());
        f.BTN_Cancel.user().click();
    });
    editOnWorkspace(2, [](AnnotationForm& f) {
        EXPECT_TRUE(f.OPT_ShowOnlyIn[2].value());
        EXPECT_EQ(f.LST_ShowInScenario.selCount(), 2);
        f.BTN_Cancel.user().click();
    });
    editOnWorkspace(3, [](AnnotationForm& f) {
        EXPECT_TRUE(f.OPT_ShowOnlyIn[0].value());
        EXPECT_EQ(f.LST_ShowInScenario.selCount(), 0);
        f.BTN_Cancel.user().click();
    });
}

TEST_F(AnnotationDialog, TheVisualReportDialogHasNoVisualReportBox) {
    TestScript script;
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Visual Report Annotation");
        EXPECT_FALSE(f.CHK_ShowOnVR.visible());
        EXPECT_EQ(f.CHK_ShowOnVR.value(), vbUnchecked);
        EXPECT_EQ(f.OPT_AnchorTo[0].caption(), "Visual Report");
        f.BTN_Cancel.user().click();
    });
    AnnotationForm form(OpenModel());
    form.Load();
    form.ParentFormType = 2;
    // ObjIndex is left at 0, so this is a new annotation. Cancelling must not leave an entry
    // behind, hence the count of 0 below.
    form.ShowVisualReportAnnotation();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 0);
}

TEST_F(AnnotationDialog, OnlyARoundedRectangleHasACornerRadius) {
    addAnnotation().ShowTextBox = true;
    editOnWorkspace(1, [](AnnotationForm& f) {
        f.TAB_Specs.user().choose(1);
        EXPECT_FALSE(f.CMB_Radius.enabled());
        // The radius is switched on and then off again within one session, so the state must
        // follow each choice of shape and not just the shape loaded at the start.
        f.CMB_Shape.user().choose("Rounded Rectangle");
        EXPECT_TRUE(f.CMB_Radius.enabled());
        EXPECT_TRUE(f.LBL_Radius.enabled());
        f.CMB_Shape.user().choose("Ellipse");
        EXPECT_FALSE(f.CMB_Radius.enabled());
        EXPECT_FALSE(f.LBL_Radius.enabled());
        f.CMB_BorderThick.user().choose("4");
        f.BTN_OK.user().click();
    });
    // The stored shape is a number, 1 for the Ellipse chosen last. The thickness is stored as the
    // number shown in the list, 4 for "4".
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->Shape, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->BorderThickness, 4);
}

TEST_F(AnnotationDialog, EachColoursSampleAndButtonsStandOnItsCaptionsLine) {
    addAnnotation().ShowTextBox = true;
    editOnWorkspace(1, [](AnnotationForm& f) {
        const std::pair<const Label*, int> rows[] = {
            {&f.LBL_TextColor, 0}, {&f.LBL_BorderColor, 1}, {&f.LBL_FillColor, 2}, {&f.LBL_LineColor, 3}};
        for (const auto& [caption, i] : rows) {
            SCOPED_TRACE(caption->name());
            EXPECT_EQ(f.SHP_ColorSample[i].container(), caption->container());
            // The middle of the caption is the line that the sample and both buttons must cross. A
            // caption at top 100 with height 20 gives 110, so a button from 95 to 120 passes and
            // one starting at 112 fails.
            const int line = caption->top() + caption->height() / 2;
            for (const Control* c : std::initializer_list<const Control*>{&f.SHP_ColorSample[i], &f.BTN_AutoColor[i],
                                                                           &f.BTN_SelectColor[i]}) {
                // Positions are relative to the container, so comparing left and top means
                // something only when both controls sit in the same one.
                EXPECT_EQ(c->container(), caption->container()) << c->name();
                EXPECT_GT(c->left(), caption->left() + caption->width()) << c->name();
                EXPECT_LE(c->top(), line) << c->name();
                EXPECT_GE(c->top() + c->height(), line) << c->name();
            }
            EXPECT_LT(f.SHP_ColorSample[i].left(), f.BTN_AutoColor[i].left());
            EXPECT_LT(f.BTN_AutoColor[i].left(), f.BTN_SelectColor[i].left());
        }
        f.BTN_Cancel.user().click();
    });
}

TEST_F(AnnotationDialog, AutoFillTakesTheScenariosBackgroundAndTheOthersBlack) {
    // The two backgrounds differ from each other and from black, so each expected value can come
    // from one source only.
    model.PipeGroups().WorkspacePrefs.WorkspaceColor = 0x101010;
    model.PipeGroups().WorkspacePrefs.WorkspaceChildColor = 0x202020;
    CAnnotation& a = addAnnotation();
    a.ShowTextBox = true;
    a.ShowLine = true;
    a.BorderColor = 0x0000FF;
    a.LineColor = 0x00FF00;
    // Generation 0 takes WorkspaceColor and generation 1 takes WorkspaceChildColor. The same
    // annotation is opened both times, which works because each round ends in Cancel.
    for (int16_t generation : {0, 1}) {
        model.Files().ScenarioManager->Generation(generation);
        editOnWorkspace(1, [generation](AnnotationForm& f) {
            f.TAB_Specs.user().choose(1);
            f.BTN_AutoColor[2].user().click();
            EXPECT_EQ(f.SampleColor(2), generation == 0 ? 0x101010 : 0x202020);
            f.BTN_AutoColor[1].user().click();
            EXPECT_EQ(f.SampleColor(1), 0);
            f.BTN_Cancel.user().click();
        });
    }
    // Automatic black was put in the sample, not in the annotation; Cancel drops it and the
    // outline keeps its colour.
    EXPECT_EQ(a.BorderColor, 0x0000FF);
}

TEST_F(AnnotationDialog, AChosenColourAndFontAreTaken) {
    addAnnotation().ShowLine = true;
    const Font arial{"Arial", 12, true, false};
    TestScript script;
    script.onModal<AnnotationForm>([&arial](AnnotationForm& f) {
        f.TAB_Specs.user().choose(2);
        f.BTN_SelectColor[3].user().click();
        f.TAB_Specs.user().choose(0);
        f.BTN_Fonts.user().click();
        EXPECT_EQ(f.LBL_Font.caption(), CommonControls::GetFontDescription(arial));
        f.BTN_OK.user().click();
    });
    // The colour and font answers are queued in the order the clicks above ask for them. They can
    // follow the handler here because it does not run until the form is opened.
    script.expectColorDialog().choose(0x123456);
    script.expectFontDialog().choose(arial);
    AnnotationForm form(OpenModel());
    form.Load();
    form.ObjIndex = 1;
    form.ShowWorkspaceAnnotation();
    EXPECT_TRUE(script.done());
    const CAnnotation& a = *WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1);
    EXPECT_EQ(a.LineColor, 0x123456);
    EXPECT_EQ(a.FontName, "Arial");
    EXPECT_EQ(a.FontSize, 12);
    EXPECT_TRUE(a.FontBold);
}

TEST_F(AnnotationDialog, TakingTheAnnotationOutOfTheScenarioReleasesItsControl) {
    CAnnotation& a = addAnnotation();
    // The annotation starts with a control on the workspace, counted in NumWorkspaceImages, and is
    // selected below. Without that starting state the zeros at the end would prove nothing.
    a.ImageIndex(1, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumWorkspaceImages = 1;
    WORKMOD::AddJctToSelection(model, 1);
    editOnWorkspace(1, [](AnnotationForm& f) {
        f.TAB_Specs.user().choose(4);
        f.OPT_ShowOnlyIn[2].user().click();
        // Picking just entry 1 leaves the base scenario out, so OK must both store the new list
        // and release what the workspace still holds for the annotation.
        f.LST_ShowInScenario.user().choose(1);
        f.BTN_OK.user().click();
    });
    EXPECT_FALSE(a.ShowInAllScenarios);
    EXPECT_FALSE(a.IsAnnotationInScenario(1, kBase));
    EXPECT_EQ(a.ImageIndex(1), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumWorkspaceImages, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 0);
}

TEST_F(AnnotationDialog, AnchoringToAJunctionKeepsTheAnnotationInPlace) {
    CAnnotation& a = addAnnotation();
    editOnWorkspace(1, [](AnnotationForm& f) {
        f.TAB_Specs.user().choose(3);
        // Junction 7 is taken without a choice in the list. The corners turn into offsets from it:
        // X1 = 100 - 2000 = -1900, and TrueX1 adds the junction back, 2000 - 1900 = 100, so
        // nothing moves on screen.
        f.OPT_AnchorTo[1].user().click();
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(a.AnchorType, 1);
    EXPECT_EQ(a.AnchorObjTag, 7);
    EXPECT_FLOAT_EQ(a.X1, 100 - 2000);
    EXPECT_FLOAT_EQ(a.TrueX1(model), 100);
    EXPECT_FLOAT_EQ(a.TrueY2(model), 900);
}

TEST_F(AnnotationDialog, CancelLeavesTheAnnotation) {
    CAnnotation& a = addAnnotation();
    const std::string before = a.BuildData();
    editOnWorkspace(1, [](AnnotationForm& f) {
        f.TXT_Text.user().type("Changed");
        f.TAB_Specs.user().choose(1);
        f.CHK_ShowTextBox.user().click();
        // Closing the window must count as Cancel. BuildData compares the annotation's data as a
        // whole, so a change written early, before OK, would show up here.
        f.user().close();
    });
    EXPECT_EQ(a.BuildData(), before);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

TEST_F(AnnotationDialog, AGlobalEditAppliesOnlyTheTickedGroups) {
    for (int i = 0; i < 3; ++i) {
        CAnnotation& a = addAnnotation();
        a.LineColor = 0x111111 * (i + 1);
        a.Text = "Note " + std::to_string(i);
    }
    std::vector<std::string> before;
    // The snapshots are taken after the colours and texts are set, and entry n - 1 belongs to
    // annotation n.
    for (int16_t n = 1; n <= 3; ++n) before.push_back(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(n)->BuildData());
    // These groups stand for what the user ticks in the copy-data window that OK opens, so they
    // are set before the form is shown. Group 11 carries the line colour; the text and the line
    // switch changed in the dialog are left unticked.
    dialogActions.tickedGroups = {11};
    TestScript script;
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Global Annotation Edit");
        EXPECT_EQ(f.Mode(), 4);
        EXPECT_EQ(f.CHK_ShowText.value(), vbUnchecked);
        f.CHK_ShowText.user().click();
        f.TXT_Text.user().type("Everywhere");
        f.TAB_Specs.user().choose(2);
        f.CHK_ShowLine.user().click();
        f.BTN_SelectColor[3].user().click();
        f.BTN_OK.user().click();
    });
    script.expectColorDialog().choose(0x00AA00);
    AnnotationForm form(OpenModel());
    form.Load();
    form.ParentFormType = 0;
    form.ObjIndex = 0;
    form.ShowManagerAnnotation({1, 2, 3});
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(dialogActions.has("copy-data window"));
    for (int16_t n = 1; n <= 3; ++n) {
        CAnnotation& a = *WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(n);
        EXPECT_EQ(a.LineColor, 0x00AA00);
        EXPECT_EQ(a.Text, "Note " + std::to_string(n - 1));
        // Putting back the old colour, 0x222222 for n = 2, lets the whole data be compared, which
        // proves that the colour was the one change. It also returns the annotations to their
        // snapshots for the cancelled round below.
        a.LineColor = 0x111111 * n;
        EXPECT_EQ(a.BuildData(), before[static_cast<size_t>(n - 1)]);
    }
    // The copy-data window cancelled changes nothing.
    dialogActions.tickedGroups.clear();
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        f.CHK_ShowText.user().click();
        f.BTN_OK.user().click();
    });
    AnnotationForm again(OpenModel());
    again.Load();
    again.ObjIndex = 0;
    again.ShowManagerAnnotation({1, 2, 3});
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->BuildData(), before[1]);
}

TEST_F(AnnotationDialog, AnExistingAnnotationIsEditedInItsWindowsDialog) {
    addAnnotation();
    addAnnotation().OwnerForm = 2;
    TestScript script;
    // The handlers are used in the order of the calls below: annotation 2 belongs to the visual
    // report and comes first, then annotation 1 on the workspace.
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Visual Report Annotation");
        f.TXT_Text.user().type("On the report");
        f.BTN_OK.user().click();
    });
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Workspace Annotation");
        EXPECT_EQ(f.TXT_Text.text(), "Note");
        f.BTN_Cancel.user().click();
    });
    EXPECT_TRUE(WORKMOD::EditAnnotationInDialog(OpenModel(), 2));
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->Text, "On the report");
    EXPECT_TRUE(dialogActions.has("report redraw"));
    EXPECT_FALSE(WORKMOD::EditAnnotationInDialog(OpenModel(), 1));
    // There is no annotation 9, so the call returns false without opening a dialog; no handler is
    // queued for it.
    EXPECT_FALSE(WORKMOD::EditAnnotationInDialog(OpenModel(), 9));
    EXPECT_TRUE(script.done());
}

TEST_F(AnnotationDialog, TheUserDefaultIsStoredAndRecalled) {
    testsupport::TempFolder folder;
    // The settings path is shared state, so it is kept here and put back at the end, and the
    // defaults are written to a temporary file instead.
    const std::string savedSettings = IOFILES::SettingsState().SettingsFilePath;
    IOFILES::SettingsState().SettingsFilePath = folder.write("settings.ini", "[General]\r\n").string();
    addAnnotation();
    TestScript script;
    script.onModal<AnnotationForm>([&script](AnnotationForm& f) {
        // Nothing stored yet: the built-in defaults.
        f.CMD_UseDefault.user().click();
        EXPECT_EQ(f.CHK_ShowLine.value(), vbUnchecked);
        f.TAB_Specs.user().choose(2);
        f.CHK_ShowLine.user().click();
        f.CMB_LineThick.user().choose("5");
        script.expectMessage("Setting current annotation style as the default will erase all previous user default "
                             "settings. Are you sure you want to change the annotation user defaults?")
            .answer(platform::vbYes);
        f.CMD_SetAsDefault.user().click();
        EXPECT_TRUE(f.BTN_OK.hasFocus());
        // The line is unticked so that the recall has something to change; otherwise the tick left
        // from before would pass the check.
        f.CHK_ShowLine.user().click();
        f.CMD_UseDefault.user().click();
        EXPECT_EQ(f.CHK_ShowLine.value(), vbChecked);
        EXPECT_EQ(f.CMB_LineThick.text(), "5");
        f.BTN_Cancel.user().click();
    });
    AnnotationForm form(OpenModel());
    form.Load();
    form.ObjIndex = 1;
    form.ShowWorkspaceAnnotation();
    EXPECT_TRUE(script.done());
    EXPECT_NE(readWholeFile(IOFILES::SettingsState().SettingsFilePath).find("[Annotation Defaults]"), std::string::npos);
    // The dialog was cancelled, so the default is stored in the settings file while the annotation
    // itself keeps its line hidden.
    EXPECT_FALSE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->ShowLine);
    IOFILES::SettingsState().SettingsFilePath = savedSettings;
}

}  // namespace annotation_form_test
