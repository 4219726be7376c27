/*
 * Drives the tee/wye dialog through simulated user input and checks what the controls show and
 * what OK or Cancel leaves in the junction. The fixture supplies a tee with three pipes at index
 * 1. Tests set fields of the record before they open the form, because the form reads them as it
 * loads, and look at the record again after the closing click. The last test runs the form on two
 * models to see that pipes are looked up in the one being edited.
 */
#include "ui/dialogs/junction/TeeWyeForm.h"
#include "files/Model.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/ModelOfItsOwn.h"

#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace teewyetests {

class TeeWyeFormTest : public JunctionFormTest {
public:
    TeeWyeFormTest() {
        jct = place(7, 4, 1);
        // The signs are mixed on purpose for the reorder test: the lists show P6, P7 and P8, while
        // the junction has to keep 6, -7 and -8.
        attach(*jct, {6, -7, -8});
        jct->InitialPressureType = 1;
    }
    // Gives the tee's own data by reference, so an assignment through it changes the record that
    // the next form opens.
    CJctTeeWye& t() { return as<CJctTeeWye>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(TeeWyeFormTest, OkWithoutAnEditKeepsTheRecordAndCancelDropsEdits) {
    t().TYType = 2;
    // A rotation that is not negative leaves the sync box clear, so OK has to write 1 back and not
    // -1.
    t().Rotation = 1;
    t().Angle = 60;
    t().LossType = 1;
    t().OptimizeFlag = 3;
    const std::string before = record(*jct);
    auto form = open<TeeWyeForm>(1);
    EXPECT_EQ(form->TXT_Angle.text(), "60");
    EXPECT_EQ(form->CMB_Pipes[0].text(), "P6");
    EXPECT_EQ(form->CMB_Pipes[1].text(), "P7");
    EXPECT_EQ(form->CMB_Pipes[2].text(), "P8");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(record(*jct), before);
    auto cancelled = open<TeeWyeForm>(1);
    // Leg order and rotation are both changed, and neither may reach the record after Cancel.
    cancelled->CMB_Pipes[1].user().choose("P6");
    cancelled->BTN_Right.user().click();
    cancelled->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

// Steps one form through the four rotations with the right button. Each row of slots is the one
// before plus 1, modulo 4: 3, 1, 2 becomes 0, 2, 3.
TEST_F(TeeWyeFormTest, EachRotationPutsTheLegsInTheirSlots) {
    // Slots 0 top, 1 right, 2 bottom, 3 left; legs a, b, c; one row per rotation.
    const int slots[4][3] = {{3, 1, 2}, {0, 2, 3}, {1, 3, 0}, {2, 0, 1}};
    // Label and pipe list positions (left, top) of each slot, twips.
    const int labels[4][2] = {{1950, 300}, {3400, 1170}, {1950, 1950}, {480, 1170}};
    const int lists[4][2] = {{2145, 240}, {3595, 1110}, {2145, 1890}, {720, 1110}};
    t().TYType = 3;
    t().Rotation = 0;
    auto form = open<TeeWyeForm>(1);
    ControlArray<Image>* pictures[] = {&form->IMG_Tee_0, &form->IMG_Tee_90, &form->IMG_Tee_180, &form->IMG_Tee_270};
    for (int rotation = 0; rotation < 4; ++rotation) {
        EXPECT_EQ(form->ArrangementRotation(), rotation);
        for (int leg = 0; leg < 3; ++leg) {
            const int slot = slots[rotation][leg];
            EXPECT_EQ(form->LBL_Pipes[leg].left(), labels[slot][0]) << rotation << " " << leg;
            EXPECT_EQ(form->LBL_Pipes[leg].top(), labels[slot][1]) << rotation << " " << leg;
            EXPECT_EQ(form->CMB_Pipes[leg].left(), lists[slot][0]) << rotation << " " << leg;
            EXPECT_EQ(form->CMB_Pipes[leg].top(), lists[slot][1]) << rotation << " " << leg;
        }
        // All sixteen pictures are checked, so a picture left over from the former rotation fails
        // the test as well as a missing one.
        for (int r = 0; r < 4; ++r)
            for (int type = 0; type < 4; ++type)
                EXPECT_EQ((*pictures[r])[type].visible(), r == rotation && type == 3) << rotation << " " << r;
        // The click ends the pass, so the fourth one turns from 3 back to 0, as checked after the
        // loop.
        form->BTN_Right.user().click();
    }
    EXPECT_EQ(form->ArrangementRotation(), 0);
}

TEST_F(TeeWyeFormTest, ChoosingAnotherLegsPipeSwapsTheTwoAndOkReordersTheJunction) {
    auto form = open<TeeWyeForm>(1);
    // List 1 held P7, so list 0, which showed P6, receives P7 and list 2 is left alone.
    form->CMB_Pipes[1].user().choose("P6");
    EXPECT_EQ(form->CMB_Pipes[0].text(), "P7");
    EXPECT_EQ(form->CMB_Pipes[1].text(), "P6");
    EXPECT_EQ(form->CMB_Pipes[2].text(), "P8");
    // Now list 0 shows P7 and list 2 gives up P8, which makes the legs P8, P6, P7.
    form->CMB_Pipes[2].user().choose("P7");
    EXPECT_EQ(form->CMB_Pipes[0].text(), "P8");
    EXPECT_EQ(form->CMB_Pipes[2].text(), "P7");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    ASSERT_EQ(jct->NumberOfPipes(), 3);
    // The numbers come back with the signs they were attached with, although the lists show none.
    EXPECT_EQ(jct->PipeNumber(1), -8);
    EXPECT_EQ(jct->PipeNumber(2), 6);
    EXPECT_EQ(jct->PipeNumber(3), -7);
}

TEST_F(TeeWyeFormTest, TheAngleIsRoundedAndChecked) {
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"14", "A Pipe Angle less than 15 is not allowed. Please enter a new Pipe Angle."},
        {"166", "A Pipe Angle greater than 165 is not allowed. Please enter a new Pipe Angle."},
        {"abc", "Improper entry for Pipe Angle."},
    };
    // Each entry gets a fresh form, since a refused OK leaves the form open with the bad text in
    // it.
    for (const auto& r : refused) {
        auto form = open<TeeWyeForm>(1);
        form->TXT_Angle.user().type(r.text);
        // The expected message and its answer are queued before the click, because the message box
        // comes up during it.
        script.expectMessage(r.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << r.text;
        EXPECT_TRUE(form->visible()) << r.text;
        EXPECT_EQ(t().Angle, 90) << r.text;
        form->BTN_Cancel.user().click();
    }
    auto form = open<TeeWyeForm>(1);
    form->TXT_Angle.user().type("45.6");
    form->BTN_OK.user().click();
    EXPECT_EQ(t().Angle, 46);
}

TEST_F(TeeWyeFormTest, RotatingUnticksTheSyncAndTickingItAgainFollowsTheIcon) {
    // The icon's rotation differs from the stored 0 and from the 3 reached below, so the
    // assertions can tell which source was used.
    jct->IconRotation = 2;
    t().Rotation = 0;
    auto form = open<TeeWyeForm>(1);
    EXPECT_NE(form->CHK_SyncArrangement.value(), vbChecked);
    // One step left of 0 wraps round to 3.
    form->BTN_Left.user().click();
    EXPECT_EQ(form->ArrangementRotation(), 3);
    form->BTN_OK.user().click();
    EXPECT_EQ(t().Rotation, 3);
    auto again = open<TeeWyeForm>(1);
    // Ticking drops the stored 3 for the icon's 2, yet OK stores -1, so that the form goes on
    // following the icon.
    again->CHK_SyncArrangement.user().click();
    EXPECT_EQ(again->ArrangementRotation(), 2);
    again->BTN_OK.user().click();
    EXPECT_EQ(t().Rotation, -1);
}

TEST_F(TeeWyeFormTest, NoTypeShowsNoPictureAndStoresMinusOne) {
    // -1 selects no option, and it has to survive OK unchanged instead of turning into the first
    // geometry.
    t().TYType = -1;
    auto form = open<TeeWyeForm>(1);
    for (auto* set : {&form->IMG_Tee_0, &form->IMG_Tee_90, &form->IMG_Tee_180, &form->IMG_Tee_270})
        for (int i = 0; i < 4; ++i) EXPECT_FALSE((*set)[i].visible());
    form->BTN_OK.user().click();
    EXPECT_EQ(t().TYType, -1);
}

// Index 0 is the template junction. Its lists stay empty, and OK has to store the geometry without
// trying to set a leg order.
TEST_F(TeeWyeFormTest, TheTemplateHasNoPipesToOrder) {
    model.JunctionList().Junctions[0] = std::make_shared<CJctCommon>();
    model.JunctionList().Junctions[0]->InitializeJctType(7);
    auto form = open<TeeWyeForm>(0, Junction::kUsageGlobalTemplate);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(form->CMB_Pipes[i].listCount(), 0) << i;
    form->OPT_Type[1].user().click();
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(model.JunctionList().Junctions[0]->NumberOfPipes(), 0);
    EXPECT_EQ(as<CJctTeeWye>(*model.JunctionList().Junctions[0]).TYType, 1);
}

TEST_F(TeeWyeFormTest, ATeeShortOfAPipeKeepsTheOnesItHas) {
    auto two = place(7, 5, 2);
    attach(*two, {9, -10});
    auto form = open<TeeWyeForm>(2);
    // With two pipes leg c has no choice, so its number is 0 and CollectJctData leaves the pipe
    // order as it was.
    EXPECT_EQ(form->CMB_Pipes[2].listIndex(), -1);
    form->BTN_OK.user().click();
    ASSERT_EQ(two->NumberOfPipes(), 2);
    EXPECT_EQ(two->PipeNumber(1), 9);
    EXPECT_EQ(two->PipeNumber(2), -10);
}

// The model's pipe list holding pipes of these numbers at positions 1, 2, ...
void holdPipes(PipeListModuleState& list, const std::vector<int16_t>& numbers) {
    // A blank pipe fills position 0, so that real pipes count from 1: for the numbers 8, 7, 6,
    // pipe 6 lands at position 3.
    list.Pipes.assign(1, CPipe{});
    for (int16_t number : numbers) {
        list.Pipes.emplace_back();
        list.Pipes.back().PipeIndex = static_cast<int16_t>(list.Pipes.size() - 1);
        list.Pipes.back().Number(number);
    }
    list.NumPipes = static_cast<int16_t>(numbers.size());
}

// A leg's label finds its pipe in the pipe list of the model the form edits: the open model's or a second one's,
// whose pipes lie at other positions.
TEST_F(TeeWyeFormTest, ALegLabelFindsItsPipeInTheFormsModel) {
    testsupport::ModelOfItsOwn second;
    // Both models edit the same junction object; just their pipe lists differ, so a different
    // index can come from the lookup alone.
    second.model.JunctionList().Junctions = {nullptr, jct};
    second.model.JunctionList().NumJcts = 1;
    holdPipes(second.model.PipeList(), {8, 7, 6});
    holdPipes(model.PipeList(), {6, 5, 7, 8});
    const struct {
        const char* which;
        Model model;
        int16_t pipe6, pipe7;
    } cases[] = {{"open", model, 1, 3}, {"second", second.model, 3, 2}};
    for (const auto& c : cases) {
        auto form = std::make_unique<TeeWyeForm>(c.model);
        form->CurrentJctIndex = 1;
        form->Load();
        form->Show();
        ASSERT_EQ(form->CMB_Pipes[0].text(), "P6") << c.which;
        // Calls logged while the form was opening are dropped, so that the popup has to be the one
        // entry left.
        workspace.calls.clear();
        form->LBL_Pipes[0].user().mouseDown(vbRightButton, 10, 10);
        EXPECT_EQ(workspace.calls, std::vector<std::string>{"popup " + std::to_string(c.pipe6)}) << c.which;
        // The double click jumps to the pipe and closes the form, but the targets can still be
        // read from the object.
        form->LBL_Pipes[1].user().doubleClick();
        EXPECT_FALSE(form->isLoaded()) << c.which;
        EXPECT_EQ(form->JumpToPipeIndex, c.pipe7) << c.which;
        EXPECT_EQ(form->JumpToJctIndex, 0) << c.which;
    }
    // Leaves the open model's list with the blank entry at 0 and a count of zero.
    holdPipes(model.PipeList(), {});
}

}  // namespace teewyetests
