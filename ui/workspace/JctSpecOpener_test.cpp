/*
 * Checks how a junction's dialog is chosen, refused, placed and closed, with a fake workspace and
 * a scripted user instead of a drawing and a person. The fixture fills the document's junction
 * list through add and links the fake workspace, from which ShowJctSpecForm reads the junction to
 * open and to which it writes the next object. A TestScript answers message boxes and modal
 * dialogs, so its expectations must be set before the call that shows them. The functions that
 * choose and place a dialog need neither workspace nor script and are called directly.
 */
#include "ui/workspace/JctSpecOpener.h"

#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "ui/common/DialogLinks.h"
#include "ui/compressor/CompressorForm.h"
#include "ui/dialogs/junction/DeadendForm.h"

#include "files/ModelFile.h"
#include "model/components/CJctOrifice.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"

#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::ui;

// The workspace as the opener sees it: the object to open next and where the drawing stands.
class OpenerWorkspace : public DialogLinks::Workspace {
public:
    int16_t jct = 0, pipe = 0;
    bool hasView = false;
    View view;
    // Keeps each value passed to SetOpeningSpecWindow in call order, so a test can check that the
    // state was switched on and then off again.
    std::vector<bool> opening;
    int16_t WorkspaceJctIndex() override { return jct; }
    void SetWorkspaceJctIndex(int16_t j) override { jct = j; }
    int16_t WorkspacePipeIndex() override { return pipe; }
    void SetWorkspacePipeIndex(int16_t p) override { pipe = p; }
    void SetOpeningSpecWindow(bool on) override { opening.push_back(on); }
    // The view is copied out even when hasView is false, so the return value alone tells the
    // caller whether there is a drawing to place the dialog against.
    bool GetView(View& v) override {
        v = view;
        return hasView;
    }
    bool ShowJump(Form&, int16_t& j, int16_t& p) override {
        j = jumpJct;
        p = jumpPipe;
        return true;
    }
    // The answer ShowJump gives when a dialog's Jump button is clicked; a test sets it beforehand,
    // and both at 0 name no object.
    int16_t jumpJct = 0, jumpPipe = 0;
};

// Puts the junction list into a known state for each test. The makers registered here cover the
// types whose specific data the tests cast to; a cast to a reference throws if the junction holds
// another class.
class JctSpecOpenerTest : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    JctSpecOpenerTest()
        : flowMaker_(3, &MakeJctFlowKnown),
          valveMaker_(8, &MakeJctValve),
          orificeMaker_(12, &MakeJctOrifice),
          reliefMaker_(21, &MakeJctReliefValve),
          separatorMaker_(26, &MakeJctSeparator),
          linked_(&workspace) {
        // Slot 0 is a null placeholder, so real junctions start at index 1 and index 0 stays free
        // for the scratch junction.
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
    }

    // Appends a junction with the given number of pipes and returns it. Its index is the list's
    // size before the append, so the first one gets index 1 and NumJcts equals the index of the
    // last one added. The list owns the junction; the reference is valid while the entry stays
    // there.
    CJctCommon& add(int16_t jctType, int16_t pipes) {
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        model.JunctionList().Junctions.push_back(std::shared_ptr<CJctCommon>(junction(jctType, static_cast<int16_t>(index + 10), index).release()));
        model.JunctionList().NumJcts = index;
        // Pipe numbers alternate in sign: three pipes are added as 1, -2, 3.
        for (int16_t p = 1; p <= pipes; ++p) model.JunctionList().Junctions.back()->AddPipe(static_cast<int16_t>(p % 2 ? p : -p), false, true);
        return *model.JunctionList().Junctions.back();
    }

    OpenerWorkspace workspace;
    TestScript script;

private:
    JctTypeFactory::Scoped flowMaker_, valveMaker_, orificeMaker_, reliefMaker_, separatorMaker_;
    // Declared after workspace and so destroyed before it, which ends the link while the workspace
    // still exists.
    Link<DialogLinks::Workspace>::Scoped linked_;
};

TEST_F(JctSpecOpenerTest, PipeCountRulesByType) {
    // `set` adjusts the junction's own data where the limit depends on more than its type. An
    // assigned flow junction with two pipes is refused as created but passes once PositionCode is
    // 2; a valve with two pipes passes until ExitType is true.
    const struct {
        int16_t type;
        int16_t pipes;
        std::function<void(CJctCommon&)> set;
        const char* message;
    } cases[] = {
        {1, 26, {}, "A maximum of 25 pipes may be connected to a Branch junction. Move unwanted pipes off of junction."},
        {1, 25, {}, ""},
        {7, 2, {}, "Tees and Wyes require three connecting pipes before specifications can be performed."},
        {7, 4, {}, "A maximum of 3 pipes may be connected to Tee/Wye junction. Move unwanted pipes off of junction."},
        {7, 3, {}, ""},
        {3, 2, {}, "A maximum of 1 pipe may be connected to an Assigned Flow junction. Please move extra pipes off of junction."},
        {3, 2, [](CJctCommon& j) { dynamic_cast<CJctFlowKnown&>(*j.SpecificJunctionType()).PositionCode = 2; }, ""},
        {8, 2, {}, ""},
        {8, 2, [](CJctCommon& j) { dynamic_cast<CJctValve&>(*j.SpecificJunctionType()).ExitType = true; },
         "A maximum of 1 pipe may be connected to an exit type Valve junction. Move extra pipes off of junction."},
        {8, 3, {}, "A maximum of 2 pipes may be connected to a Valve junction. Move unwanted pipes off of junction."},
        {12, 2, [](CJctCommon& j) { dynamic_cast<CJctOrifice&>(*j.SpecificJunctionType()).ExitType(1); },
         "A maximum of 1 pipe may be connected to an exit type Orifice junction. Move unwanted pipes off of junction."},
        {21, 2, [](CJctCommon& j) { dynamic_cast<CJctReliefValve&>(*j.SpecificJunctionType()).ValveType = 2; },
         "A maximum of one pipe may be connected to an exit Relief Valve. Please move extra pipes off of junction."},
        {26, 3, [](CJctCommon& j) { dynamic_cast<CJctSeparator&>(*j.SpecificJunctionType()).SeparatorType = 0; },
         "A maximum of 2 pipes may be connected to a 2-pipe, internal Separator junction. Move unwanted pipes off of junction."},
        {17, 3, {}, "A maximum of 2 pipes may be connected to a Compressor/Fan junction. Please move unwanted pipes off of junction."},
        {27, 0, {}, "Junction type not available yet."},
    };
    for (const auto& c : cases) {
        CJctCommon& j = add(c.type, c.pipes);
        // Calling an empty std::function throws, so rows without an adjustment are skipped here.
        if (c.set) c.set(j);
        // NumJcts is the index of the junction just added and is never 0 here, so the scratch
        // junction's exemption does not apply.
        EXPECT_EQ(WORKMOD::GetJctPipeCountMessage(j, model.JunctionList().NumJcts), c.message) << c.type << " " << c.pipes;
    }
    // The scratch junction of global edit counts no pipes: a tee opens.
    EXPECT_EQ(WORKMOD::GetJctPipeCountMessage(add(7, 2), 0), "");
}

TEST_F(JctSpecOpenerTest, ARefusedJunctionOpensNothingAndEndsTheLoop) {
    add(1, 26);
    add(27, 0);
    for (const int16_t index : {1, 2}) {
        workspace.jct = index;
        // Set before each call so that an unchanged -1 afterwards shows that a refusal does not
        // touch the flag; an opened dialog leaves it at 0.
        OpenModel().Document().ModelSavedFlag(-1);
        script.expectMessage(index == 1 ? "A maximum of 25 pipes" : "Junction type not available yet.");
        bool cancelled = false;
        WORKMOD::ShowJctSpecForm(OpenModel(), 0, cancelled, 0, 0);
        EXPECT_TRUE(cancelled);
        // The index goes from 1 or 2 back to 0, so a caller that opens objects until none is named
        // stops instead of trying the refused junction again.
        EXPECT_EQ(workspace.jct, 0);
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
        EXPECT_EQ(script.messages().back().style, vbInformation);
    }
}

TEST_F(JctSpecOpenerTest, ACompressorOpensItsDialogAndAPipeJumpWins) {
    CJctCommon& c = add(17, 1);
    (void)c;
    workspace.jct = 1;
    workspace.jumpPipe = 4;
    workspace.jumpJct = 0;
    OpenModel().Document().ModelSavedFlag(-1);
    // The handler plays the user while the dialog is up and has to click a button that closes it,
    // because ShowJctSpecForm returns after the modal dialog ends.
    script.onModal<CompressorForm>([](CompressorForm& f) {
        EXPECT_EQ(f.CurrentJctIndex, 1);
        EXPECT_EQ(f.FormUsage(), 0);
        f.BTN_Jump.user().click();
    });
    // Starts as true, the opposite of the expected result, so the check fails if the opener leaves
    // it unset.
    bool cancelled = true;
    WORKMOD::ShowJctSpecForm(OpenModel(), 1, cancelled, 0, 0);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(workspace.pipe, 4);
    EXPECT_EQ(workspace.jct, 0);
    EXPECT_EQ(workspace.opening, (std::vector<bool>{true, false}));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);

    // Cancel still counts as a change of the model.
    workspace.jct = 1;
    // The first call left the flag at 0, so it is put back to -1; otherwise the last check would
    // pass without any change.
    OpenModel().Document().ModelSavedFlag(-1);
    script.onModal<CompressorForm>([](CompressorForm& f) { f.BTN_Cancel.user().click(); });
    WORKMOD::ShowJctSpecForm(OpenModel(), 1, cancelled, 0, 0);
    EXPECT_TRUE(cancelled);
    // The pipe was still 4 from the jump above, so 0 shows that a cancelled dialog clears the
    // earlier request.
    EXPECT_EQ(workspace.pipe, 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(JctSpecOpenerTest, ADeadEndOpensItsOwnDialog) {
    add(11, 1);
    workspace.jct = 1;
    script.onModal<DeadendForm>([](DeadendForm& f) {
        EXPECT_EQ(f.CurrentJctIndex, 1);
        f.BTN_Cancel.user().click();
    });
    bool cancelled = false;
    WORKMOD::ShowJctSpecForm(OpenModel(), 1, cancelled, 0, 0);
    EXPECT_TRUE(cancelled);
    // The index check sits inside the handler and counts only if the handler ran, so the script
    // must have nothing left to play.
    EXPECT_TRUE(script.done());
}

TEST(JctDialogChoice, FittingAndCheckAndReliefValveTypesHaveTheirDialogs) {
    const struct {
        int16_t type;
        const char* form;
    } cases[] = {{5, "AreaChangeForm"}, {6, "ElbowForm"},       {7, "TeeWyeForm"},
                 {10, "CheckValveForm"}, {21, "ReliefValveForm"}, {26, "SeparatorJctForm"}};
    for (const auto& c : cases) {
        auto dialog = WORKMOD::CreateJctDialog(OpenModel(), c.type);
        // ASSERT rather than EXPECT, since the next line dereferences the pointer and a null one
        // would crash the run.
        ASSERT_TRUE(dialog) << c.type;
        EXPECT_EQ(dialog->DialogForm().name(), c.form);
    }
}

TEST(JctDialogPlacement, CandidatesAroundTheIconAndCorrections) {
    // Screen 19200 x 14400 twips, dialog 6000 x 4000, icon 480 wide.
    const float sw = 19200, sh = 14400, w = 6000, h = 4000, d = 480;
    // The dialog's near edge stands one icon width from the icon's centre. Above (9600, 7200),
    // left is 9600 - 3000 = 6600 and top is 7200 - 480 - 4000 = 2720. At (1000, 13000) neither
    // centring above (left -2000) nor standing to the right (bottom 15000) fits the screen, so the
    // dialog goes above with its left edge at 0.
    const struct {
        float x, y;
        float left, top;
        const char* where;
    } cases[] = {
        {9600, 7200, 6600, 2720, "above, centred"},
        {9600, 1000, 6600, 1480, "below, centred near the top edge"},
        {1000, 7200, 1480, 5200, "right, near the left edge"},
        {18800, 7200, 12320, 5200, "left, near the right edge"},
        {1000, 13000, 0, 8520, "above at the left edge"},
        {18800, 13000, 13200, 8520, "above at the right edge"},
        {1000, 1000, 0, 1480, "below at the left edge"},
        {18800, 1000, 13200, 1480, "below at the right edge"},
    };
    for (const auto& c : cases) {
        float left = -1, top = -1;
        WORKMOD::PlaceJctDialog(c.x, c.y, d, w, h, sw, sh, left, top);
        EXPECT_FLOAT_EQ(left, c.left) << c.where;
        EXPECT_FLOAT_EQ(top, c.top) << c.where;
    }
    // A dialog larger than the screen: nothing fits, the default is corrected into the screen.
    float left = -500, top = -300;
    // Both results are negative: top is 14400 - 20000 = -5600, and left is 9600 - 15000 = -5400,
    // which centres the dialog across the screen.
    WORKMOD::PlaceJctDialog(100, 100, d, 30000, 20000, sw, sh, left, top);
    EXPECT_FLOAT_EQ(top, sh - 20000);
    EXPECT_FLOAT_EQ(left, sw / 2 - 15000);
}

TEST_F(JctSpecOpenerTest, FromTheWorkspaceTheDialogStandsBesideTheIcon) {
    ScopedScreen screen(ScreenMetrics{});
    CJctCommon& c = add(17, 1);
    c.ImageLeft(3000);
    c.ImageTop(600);
    workspace.hasView = true;
    workspace.view.zoom = 1;
    workspace.view.baseIconWidth = 480;
    workspace.view.clientLeftPixels = 100;
    workspace.view.clientTopPixels = 50;
    workspace.jct = 1;
    // Filled inside the handler, because the form's position and size have to be read while the
    // dialog is open.
    int placedLeft = 0, placedTop = 0, w = 0, h = 0;
    script.onModal<CompressorForm>([&](CompressorForm& f) {
        placedLeft = f.left();
        placedTop = f.top();
        w = f.width();
        h = f.height();
        f.BTN_Cancel.user().click();
    });
    bool cancelled = false;
    WORKMOD::ShowJctSpecForm(OpenModel(), 0, cancelled, 0, 0);
    // The icon's centre: (3000 + 240) twips = 216 pixels, plus the client origin, back in twips.
    const float x = static_cast<float>((216 + 100) * 15), y = static_cast<float>((56 + 50) * 15);
    float left = -1, top = -1;
    // The expected position comes from PlaceJctDialog itself, so this checks the centre, icon
    // width and screen size the opener passes on, not the placing rule. The centre is (316 * 15,
    // 106 * 15) = (4740, 1590) twips on a screen of 28800 by 16200.
    WORKMOD::PlaceJctDialog(x, y, 480, static_cast<float>(w), static_cast<float>(h), 1920 * 15, 1080 * 15, left, top);
    // The form reports whole twips, so the computed position is truncated before comparing.
    EXPECT_EQ(placedLeft, static_cast<int>(left));
    EXPECT_EQ(placedTop, static_cast<int>(top));
    EXPECT_GE(placedTop, static_cast<int>(y));  // too near the top for above: below the icon
}

}  // namespace

// Covers component types beyond those in JctDialogChoice; the form's name identifies which dialog
// was built without showing it.
TEST(JctDialogCreation, TheComponentTypesHaveTheirDialogs) {
    const std::pair<int16_t, const char*> dialogs[] = {
        {12, "OrificeForm"}, {13, "VenturiForm"}, {14, "ScreenForm"}, {15, "HexForm"}, {16, "SprayForm"}, {20, "GeneralComponentForm"}};
    for (const auto& [type, name] : dialogs) {
        auto dialog = WORKMOD::CreateJctDialog(OpenModel(), type);
        ASSERT_NE(dialog, nullptr) << type;
        EXPECT_EQ(dialog->DialogForm().name(), name);
    }
}
