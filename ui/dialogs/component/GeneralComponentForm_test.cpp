/*
 * Drives the general component dialog as a user would and compares the junction, the curve-set
 * references and the recorded scenario changes afterwards. The fixture supplies one junction with
 * a constant loss of 1.5; each test adjusts it, opens the dialog, types and clicks, and ends with
 * OK or Cancel. Message boxes are answered from a script, so an expected message has to be queued
 * before the click that raises it. Tests that fill the program-wide custom junction list empty it
 * again at the end.
 */
#include "ui/dialogs/component/GeneralComponentForm.h"

#include "ui/dialogs/component/ComponentFormTestSupport.h"

#include "model/junctions/CCustomJct.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

// Holds the junction under test. g() returns a reference into that junction's type object, so
// changes made through it before open() are what the dialog loads, and reads after OK see what was
// written back.
class GeneralComponentFormTest : public ComponentFormTest {
public:
    GeneralComponentFormTest() {
        jct = between(20, 1.0f, 1.0f);
        g().LossValueUser(1.5f);
    }
    CJctGenComp& g() { return typeOf<CJctGenComp>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

// Switching from a resistance curve to a constant K must drop the reference held under 4 and leave
// the one under 9, which belongs to another user of the same set. The scenario list holds the
// junction's index, 1, and not its reference number.
TEST_F(GeneralComponentFormTest, DroppingTheCurveSetRecordsTheScenarioAndReleasesOnlyThisJunctionsReference) {
    const OneCurveSet curves(model, {4, 9});
    jct->RawDataFileName = "RDS1";
    g().SetLossType(ComponentLossModel::ResistanceCurve);
    auto form = open<GeneralComponentForm>(1);
    // The set's name is cleared on the form first; OK then finds a name that differs from the
    // junction's "RDS1" and treats it as a change.
    form->RawDataFileName = "None";
    form->OPT_Loss[ComponentLossModel::KConstant].user().click();
    form->TXT_Loss.user().type("2");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(jct->RawDataFileName, "None");
    EXPECT_EQ(shell.scenarioJcts, std::vector<int16_t>{1});
    EXPECT_FALSE(curves.sets().IsObjectReferenced("RDS1", 4));
    EXPECT_TRUE(curves.sets().IsObjectReferenced("RDS1", 9));
}

// Counterpart of the test above: with the name unchanged, OK must neither release the reference
// nor record a scenario change.
TEST_F(GeneralComponentFormTest, OkWithAnUnchangedCurveSetKeepsItsReferenceAndRecordsNothing) {
    const OneCurveSet curves(model, {4});
    jct->RawDataFileName = "RDS1";
    g().SetLossType(ComponentLossModel::ResistanceCurve);
    auto form = open<GeneralComponentForm>(1);
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->RawDataFileName, "RDS1");
    EXPECT_TRUE(shell.scenarioJcts.empty());
    EXPECT_TRUE(curves.sets().IsObjectReferenced("RDS1", 4));
}

// The refusal also rewrites the box: "-2" comes back as "2" while the dialog stays open, so a
// second OK would meet a valid number.
TEST_F(GeneralComponentFormTest, ANegativeKIsRefusedAndShownPositive) {
    auto form = open<GeneralComponentForm>(1);
    form->TXT_Loss.setText("-2");
    script.expectMessage("A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_EQ(form->TXT_Loss.text(), "2");
    EXPECT_TRUE(form->visible());
    form->BTN_Cancel.user().click();
}

// Choosing the status tab collects the form's data without an OK. The curve table answer from the
// refused OK must not be applied at that moment, so the stored name has to stay as it was.
TEST_F(GeneralComponentFormTest, ARefusedOkStoresNoCurveTableWhenTheStatusTabCollectsLater) {
    auto form = open<GeneralComponentForm>(1);
    form->TempRawData = std::make_unique<CRawDataSet>();
    form->TempRawData->ResetNumYGroups(1);
    // One point is enough to make the table non-empty, so that there is something which could
    // wrongly be stored.
    form->TempRawData->AddXYData(1, 2, 1, 0);
    form->TempRawData->RefKey = "Edited";
    form->TXT_Loss.setText("-1");
    script.expectMessage("A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor.").answer(vbOK);
    form->BTN_OK.user().click();
    const std::string stored = form->FormJctObj->RawDataFileName;
    form->TAB_Specs.user().choose(4);
    EXPECT_EQ(form->FormJctObj->RawDataFileName, stored);
    form->BTN_Cancel.user().click();
}

// Both fields are checked in one OK, the loss factor before the CdA. Each failing check takes the
// focus, so it ends on the restricted area box.
TEST_F(GeneralComponentFormTest, TwoFailuresAreToldInOrderWithTheFocusOnTheLast) {
    auto form = open<GeneralComponentForm>(1);
    form->TXT_Loss.setText("-1");
    form->TXT_RestrictedArea.setText("0");
    script.expectMessage("A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor.").answer(vbOK);
    script.expectMessage("A CdA less than or equal to 0 is not allowed. Please enter a new CdA.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(form->activeControl(), &form->TXT_RestrictedArea);
    form->BTN_Cancel.user().click();
}

// The CdA and a given base area in square centimetres are kept as typed and reach the run in square feet
// (1 ft = 30.48 cm exactly); a zero base area is refused by its name until mended.
TEST_F(GeneralComponentFormTest, AreasInSquareCentimetresAreKeptAsTypedAndRunInSquareFeet) {
    auto form = open<GeneralComponentForm>(1);
    form->CMB_BaseAreaType.user().choose("User Specified Area");
    form->TXT_UserBaseArea.user().type("0");
    form->CMB_UserBaseAreaUnits.user().choose("cm2");
    form->TXT_RestrictedArea.user().type("9.290304");
    form->CMB_RestrictedAreaUnits.user().choose("cm2");
    script.expectMessage(
        "A Base Area/Diameter less than or equal to 0 is not allowed. Please enter a new Base Area/Diameter.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    // 464.5152 cm2 divided by 929.0304 cm2 per square foot gives the 0.5 expected below; likewise
    // the CdA of 9.290304 cm2 is 0.01 square feet.
    form->TXT_UserBaseArea.user().type("464.5152");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(g().RestrictedArea(), 9.290304f);
    EXPECT_EQ(g().RestrictedAreaUnits(), "cm2");
    EXPECT_NEAR(g().RestrictedAreaSqFt, 9.290304 / (30.48 * 30.48), 1e-7);
    EXPECT_FLOAT_EQ(g().BaseAreaValue(), 464.5152f);
    EXPECT_EQ(g().BaseAreaUnits(), "cm2");
    EXPECT_NEAR(g().BaseAreaSqFt(), 0.5, 1e-6);
}

// The highlight depends on the kind of base area, so changing the list to the upstream pipe must
// take the colour off the box again even though highlighting is still on.
TEST_F(GeneralComponentFormTest, F2PaintsTheUserBaseAreaOnlyForAUserDiameter) {
    g().BaseAreaType(ComponentBaseArea::UserDiameter);
    g().BaseAreaValue(4);
    g().BaseAreaUnits("inches");
    auto form = open<GeneralComponentForm>(1);
    form->user().key(vbKeyF2);
    EXPECT_EQ(form->TXT_UserBaseArea.backColor(), Junction::GetHighlightBackColor());
    form->CMB_BaseAreaType.user().choose("Default - Upstream Pipe");
    form->RefreshHighlight();
    EXPECT_NE(form->TXT_UserBaseArea.backColor(), Junction::GetHighlightBackColor());
    form->BTN_Cancel.user().click();
}

// Two separate cases. The special condition has to mark the optional tab at the click, before any
// OK; and a global template has no junction number to check, so "abc" in that box does not stop it
// from closing.
TEST_F(GeneralComponentFormTest, ClosedMarksTheOptionalTabAndATemplateSkipsTheNumberCheck) {
    auto form = open<GeneralComponentForm>(1);
    form->TAB_Specs.user().choose(1);
    form->OPT_SpecialCondition[1].user().click();
    EXPECT_EQ(form->TAB_Specs.tab(1).picture, "IMG_Optional");
    form->BTN_Cancel.user().click();
    auto global = open<GeneralComponentForm>(0, Junction::kUsageGlobalTemplate);
    global->TXT_JctNumber.setText("abc");
    global->BTN_OK.user().click();
    EXPECT_FALSE(global->visible());
}

// Choosing an entry fills the dialog with its loss value and a private copy of its two-point
// table, named "None" so that it is not taken for a stored set. Typing another K afterwards breaks
// the tie to the entry, in the list at once and in the junction after OK.
TEST_F(GeneralComponentFormTest, ADatabaseEntryBringsACopyOfItsCurveTableAndAnEditDetachesIt) {
    auto source = junction(20, 0, 0);
    CJctGenComp& entryType = typeOf<CJctGenComp>(*source);
    entryType.LossType = 1;
    entryType.LossValueUser(4.5f);
    CRawDataSet table;
    table.ResetNumYGroups(1);
    table.AddXYData(1, 10, 1, 0);
    table.AddXYData(2, 40, 1, 0);
    table.RefKey = "Damper curve";
    table.XUnits = "lbm/sec";
    table.SetYUnits(1, "psid");
    auto entry = std::make_shared<CCustomJct>();
    entry->JctType = 20;
    entry->CustomName = "Damper";
    entry->DBSourceNum = 0;
    // The entry's line joins a fixed head, the serialised table and the serialised type data in
    // that order, so table and type must be complete before this point.
    entry->DataLine = "Damper,16040007,2,1," + table.BuildDataSetData(true) + entryType.BuildJctTypeData(true);
    // Slot 0 is filled with a null, which puts the entry at index 1.
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
    JunctionsProgramState().CustomJcts.push_back(entry);

    auto form = open<GeneralComponentForm>(1);
    form->CMB_CustomList.user().choose("Damper");
    EXPECT_EQ(form->TXT_Loss.text(), "4.5");
    ASSERT_NE(form->TempRawData, nullptr);
    EXPECT_EQ(form->TempRawData->RefKey, "None");
    EXPECT_EQ(form->TempRawData->NumDataPoints(), 2);
    EXPECT_FLOAT_EQ(form->TempRawData->YValue(2, 1), 40);
    EXPECT_EQ(form->FormJctObj->RawDataFileName, "None");
    // Dropping the copied table first keeps this OK about the custom name alone, with no curve
    // table left to ask about.
    form->TempRawData.reset();
    form->BTN_OK.user().click();
    EXPECT_EQ(jct->CustomName, "Damper");

    auto edited = open<GeneralComponentForm>(1);
    EXPECT_EQ(edited->CMB_CustomList.text(), "Damper");
    edited->TXT_Loss.user().type("5");
    EXPECT_EQ(edited->CMB_CustomList.text(), "(None)");
    edited->BTN_OK.user().click();
    EXPECT_EQ(jct->CustomName, "None");
    JunctionsProgramState().CustomJcts.assign(1, nullptr);
}

// Opening and accepting without an edit must not disturb a single stored field, whichever loss
// model, base area or multipliers the junction has; cancelling after edits must not either. The
// serialised record is compared whole, so a rounded number or a changed unit shows up as a
// difference.
TEST_F(GeneralComponentFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(CJctGenComp&)> variants[] = {
        [](CJctGenComp&) {},
        [](CJctGenComp& t) {
            t.LossType = 2;
            t.LossValueUser(0);
            t.CurveFitType = -2;
            t.NumCurveFitConsts = 2;
            t.CurveFitConstant(0, 3);
            t.CurveFitConstant(1, 0.1f);
            t.MaxGraphX = 20;
            t.AddConstraint("Limits");
        },
        [](CJctGenComp& t) {
            t.LossType = 1;
            t.LossValueUser(0.8f);
            t.BaseAreaType(ComponentBaseArea::UserArea);
            t.BaseAreaValue(12);
            t.BaseAreaUnits("inches2");
            t.RestrictedArea(0.05f);
            t.RestrictedAreaUnits("feet2");
            t.AddLossMultiplier(2, 1, 1.5f, 1, 0.05f);
            t.AddLossMultiplier(4, 0.8f, 1.2f, 1.1f, -0.9e30f);
            t.LossMultipliers()->XUnits = "inches";
        },
    };
    // The variants are applied to the same junction one after another, so the third runs on top of
    // what the second set, such as its constraint and curve-fit constants.
    for (const auto& variant : variants) {
        variant(g());
        const std::string before = record(*jct);
        auto form = open<GeneralComponentForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        auto cancelled = open<GeneralComponentForm>(1);
        // The edits touch a text box and an option on another tab, so Cancel is tested against
        // both kinds of change.
        cancelled->TXT_Loss.setText("7");
        cancelled->TAB_Specs.user().choose(1);
        cancelled->OPT_SpecialCondition[1].user().click();
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
