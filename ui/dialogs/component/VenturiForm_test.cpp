/*
 * Drives the venturi dialog through simulated user input and compares labels, messages and stored
 * values. The fixture places one venturi between two pipes with a valid area and loss; the tests
 * open the dialog on junction 1, queue an expected message in script before the action that raises
 * it, and close the dialog with one of its buttons. Stored results are read from the junction
 * itself.
 */
#include "ui/dialogs/component/VenturiForm.h"
#include "files/Model.h"

#include "files/settings/SettingsState.h"
#include "ui/dialogs/component/ComponentFormTestSupport.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

class VenturiFormTest : public ComponentFormTest {
public:
    VenturiFormTest() {
        // Both pipes are 1 ft wide, so a throat of 0.2 feet2 lies below the upstream area and
        // opens without a message.
        jct = between(13, 1.0f, 1.0f);
        v().FlowArea = 0.2f;
        v().FlowAreaUnits = "feet2";
        v().LossType = 0;
        v().LossValueUser(0.98f);
    }
    CJctVenturi& v() { return typeOf<CJctVenturi>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(VenturiFormTest, TheThroatAreaRatioToTheUpstreamPipe) {
    auto form = open<VenturiForm>(1);
    // 0.2 ft2 over the 1 ft pipe's pi/4 ft2.
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.25465");
    form->BTN_Cancel.user().click();
}

TEST_F(VenturiFormTest, AWordForTheAreaIsRefusedAsNoNumber) {
    auto form = open<VenturiForm>(1);
    script.expectMessage("Only real numbers are allowed for venturi flow areas. Please enter a new flow area.").answer(vbOK);
    form->TXT_FlowArea.user().type("abc");
    // Typing into another box moves the focus away from the area, which is what starts the check.
    form->TXT_Elevation.user().type("0");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->TXT_FlowArea.text(), "");
    form->BTN_Cancel.user().click();
}

TEST_F(VenturiFormTest, ZeroOrTooLargeAreasAreRefusedWhenTypedAfterAUnitChangeAndWhenTheDialogComesForward) {
    auto form = open<VenturiForm>(1);
    script.expectMessage(
              "Negative or zero venturi flow areas are not physically meaningful. Please enter a flow area that has a "
              "positive value.")
        .answer(vbOK);
    form->TXT_FlowArea.user().type("0");
    form->TXT_Elevation.user().type("0");
    EXPECT_EQ(form->LBL_AreaRatioUpstream.caption(), "0.00000");
    EXPECT_EQ(form->TXT_FlowArea.text(), "");
    // The box is filled without a user edit here; 0.5 is fine in feet2 and becomes too large when
    // the unit turns to meters2.
    form->TXT_FlowArea.setText("0.5");
    script.expectMessage("Venturi area cannot be larger than the upstream pipe area.").answer(vbOK);
    form->CMB_FlowAreaUnits.user().choose("meters2");
    EXPECT_EQ(form->TXT_FlowArea.text(), "");
    form->CMB_FlowAreaUnits.setListIndex(-1);
    form->BTN_Cancel.user().click();
    // A stored area the pipe has since become too small for is told as soon as the dialog is shown.
    v().FlowArea = 2;
    // An area of 2 feet2 is more than the pipe's pi/4, so opening the dialog raises the message by
    // itself, and it has to be queued before open.
    script.expectMessage("Venturi area cannot be larger than the upstream pipe area.").answer(vbOK);
    auto again = open<VenturiForm>(1);
    EXPECT_TRUE(script.done());
    again->BTN_Cancel.user().click();
}

TEST_F(VenturiFormTest, EnterAfterATabSwitchDoesNotCloseTheDialog) {
    auto form = open<VenturiForm>(1);
    EXPECT_TRUE(form->BTN_OK.isDefault());
    form->TAB_Specs.user().choose(1);
    EXPECT_FALSE(form->BTN_OK.isDefault());
    form->BTN_Cancel.user().click();
}

TEST_F(VenturiFormTest, TheUndefinedRatioIsHighlightedOnlyWithoutAnUpstreamPipe) {
    IOFILES::SettingsState().HighlightPrefs.Highlight = true;
    auto withPipe = open<VenturiForm>(1);
    EXPECT_NE(withPipe->LBL_AreaRatioUpstream.backColor(), Junction::GetHighlightBackColor());
    withPipe->BTN_Cancel.user().click();
    // The lists are reset before the new junction is placed, so junction 1 is the one without an
    // upstream pipe, which the -1 asks for.
    model.JunctionList().Junctions.assign(2, nullptr);
    model.PipeList().Pipes.assign(1, CPipe{});
    jct = between(13, -1, 1.0f);
    auto alone = open<VenturiForm>(1);
    EXPECT_EQ(alone->LBL_AreaRatioUpstream.caption(), "Undefined");
    EXPECT_EQ(alone->LBL_AreaRatioUpstream.backColor(), Junction::GetHighlightBackColor());
    alone->BTN_Cancel.user().click();
}

TEST_F(VenturiFormTest, F5StoresTheEntriesAndLoadsTheNextVenturiWithoutTheLastCurveTable) {
    auto next = place(13, 9, 2);
    typeOf<CJctVenturi>(*next).LossValueUser(0.9f);
    auto form = open<VenturiForm>(1);
    form->TXT_Loss.setText("0.95");
    form->TempRawData = std::make_unique<CRawDataSet>();
    form->TempRawData->RefKey = "Kept";
    // Key code 116 is F5, which stores the 0.95 in the first venturi and moves on to junction 2
    // with its own 0.9; the table left in TempRawData must not travel along.
    form->user().key(116);
    EXPECT_FLOAT_EQ(v().LossValueUser(), 0.95f);
    EXPECT_EQ(form->CurrentJctIndex, 2);
    EXPECT_EQ(form->TXT_Loss.text(), "0.9");
    EXPECT_EQ(form->TempRawData, nullptr);
    form->BTN_Cancel.user().click();
}

TEST_F(VenturiFormTest, MultiplierRowsWithoutADiameterAreDroppedAndBlankCellsKeptUnset) {
    auto form = open<VenturiForm>(1);
    Grid& grid = form->GRD_LossMultiplier;
    grid.setTextMatrix(1, 1, "2");
    grid.setTextMatrix(1, 2, "1.5");
    // Row 2 has a multiplier but no diameter in its first cell, so it is dropped, while row 1
    // keeps its blank second multiplier as -0.9e30, the unset marker.
    grid.setTextMatrix(2, 2, "3");
    form->CMB_MultiplierDiameterUnits.user().choose("inches");
    form->BTN_OK.user().click();
    const auto table = v().LossMultipliers();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->NumDataPoints(), 1);
    EXPECT_FLOAT_EQ(table->XValue(1), 2);
    EXPECT_FLOAT_EQ(table->YValue(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(table->YValue(1, 2), -0.9e30f);
    EXPECT_EQ(table->XUnits, "inches");
}

TEST_F(VenturiFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(CJctVenturi&)> variants[] = {
        [](CJctVenturi&) {},
        [](CJctVenturi& t) {
            t.LossType = 1;
            t.LossValueUser(0.3f);
            t.BaseAreaType(ComponentBaseArea::UserDiameter);
            t.BaseAreaValue(6);
            t.BaseAreaUnits("inches");
        },
        [](CJctVenturi& t) {
            t.LossType = 3;
            t.LossValueUser(0);
            t.CurveFitType = 1;
            t.NumCurveFitConsts = 3;
            t.CurveFitConstant(0, 1);
            t.CurveFitConstant(2, 0.5f);
            t.RestrictedArea(0.1f);
            t.RestrictedAreaUnits("feet2");
            t.AddLossMultiplier(3, 2, 0.6f, 1, -0.9e30f);
            t.LossMultipliers()->XUnits = "inches";
        },
    };
    for (const auto& variant : variants) {
        variant(v());
        // The record is taken after the variant is applied and compared twice: after OK with no
        // edit, and after a changed loss choice that Cancel throws away. The variants share one
        // junction, so a later one starts from what the earlier ones set.
        const std::string before = record(*jct);
        auto form = open<VenturiForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        auto cancelled = open<VenturiForm>(1);
        cancelled->OPT_Loss[2].user().click();
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
