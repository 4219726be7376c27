/*
 * Drives the pipe dialog's loss entry through simulated user actions and checks what reaches the
 * stored pipe. A pipe carries its loss twice, as a total K in Losses and as an itemized text in
 * PipeLossString, and the tests watch that the two stay in step through typing, refusal,
 * discarding and plain confirmation. Each test first adds a pipe, then opens the form on it, acts,
 * and reads the pipe back from the model. Replies to message boxes and handlers for modal dialogs
 * must be set up before the action that raises them.
 */
#include "ui/dialogs/pipe/PipeForm.h"
#include "files/Model.h"

#include "files/settings/OptionSections.h"

#include "files/settings/SettingsState.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PIPEMod_fittingloss.h"
#include "ui/dialogs/pipe/AddLossPipeForm.h"
#include "model/pipes/PipeTestSupport.h"

#include "platform/ui/TestScript.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"
#include "units/ParameterUnitPreferences.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::ui;

namespace fittingstests {

class PipeFormFittingsTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFormFittingsTest() { IOFILES::SettingsState().HighlightPrefs.Highlight = false; }

    // The total and the itemized text are set independently and nothing here reconciles them, so a
    // test has to pass values that belong together. The 2 inch bore gives the base area checked in
    // the last test.
    CPipe& pipe(float losses, const std::string& lossText) {
        CPipe& p = addPipe(5);
        p.LengthUnits("feet");
        p.AddLengthSegment(100, 0);
        p.ID(2.0f);
        p.IDUnits("inches");
        p.Losses = losses;
        p.PipeLossString = lossText;
        return p;
    }
    // Needs a pipe added beforehand: it opens list position 1, which is not the 5 handed to
    // addPipe.
    void open() {
        form = std::make_unique<PipeForm>(OpenModel());
        form->CurrentPipeIndex = 1;
        form->Show();
    }
    std::unique_ptr<PipeForm> form;
};

TEST_F(PipeFormFittingsTest, AKTypedWithoutASummaryBecomesTheAdditionalKItem) {
    pipe(0, "");
    open();
    form->TAB_Specs.user().choose(1);
    form->TXT_TotalLosses.user().type("2.5");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Losses, 2.5f);
    // The typed K ends up as the third field of a single item, so the itemized text is filled even
    // though no fitting was picked.
    EXPECT_EQ(model.PipeList().Pipes[1].PipeLossString, "800:1:2.5:-1");
}

TEST_F(PipeFormFittingsTest, ANegativeKIsRefusedAndShownPositive) {
    pipe(0, "");
    open();
    form->TAB_Specs.user().choose(1);
    form->TXT_TotalLosses.user().type("-2");
    form->TAB_Specs.user().choose(4);  // leaving the box checks it
    // Exactly one message: the sign is corrected along with the warning, so the box already holds
    // 2 and OK below can store it without another entry.
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text,
              "Negative loss factor values are not physically meaningful. Please select a loss factor that has a "
              "positive value.");
    EXPECT_EQ(form->TXT_TotalLosses.text(), "2");
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Losses, 2.0f);
}

TEST_F(PipeFormFittingsTest, TheSummaryListsAreaChangesAndKeepsItemsOfADisconnectedCatalog) {
    // An abrupt expansion from the pipe to an area twice as large (ratio 0.5), and an elbow whose catalog is not
    // connected now.
    const float expansion = PIPEMod::GetFittingLossByAngle(4, 0, 0.5f) / (0.5f * 0.5f);
    // Two expansions make up the whole K. Dividing by 0.5 * 0.5 makes each one four times the
    // value looked up for the ratio. The three elbows add nothing, as their K cannot be looked up.
    CPipe& p = pipe(2 * expansion, "4:2:0:0.5 100123:3");
    const std::string before = p.BuildData();
    open();
    ASSERT_EQ(form->LST_Summary.listCount(), 5);
    EXPECT_EQ(form->LST_Summary.list(0), "AREA CHANGE");
    // The first 42 characters stop right after "AR=0", so the check does not depend on how the
    // ratio's decimals or the later columns are written.
    EXPECT_EQ(form->LST_Summary.list(1).substr(0, 42), "    Expansion to Larger Area, Abrupt, AR=0");
    EXPECT_EQ(form->LST_Summary.list(4), "    ID 100123 (not in the fittings catalog)\tN/A\t3");
    form->BTN_OK.user().click();
    // The unknown item must survive OK with its quantity, or confirming while the catalog is away
    // would lose the user's fittings.
    EXPECT_EQ(model.PipeList().Pipes[1].BuildData(), before);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeLossString, "4:2:0:0.5 100123:3");
}

TEST_F(PipeFormFittingsTest, TypingOverASummaryAsksToDiscardIt) {
    pipe(3, "800:1:3:-1");
    open();
    ASSERT_GT(form->LST_Summary.listCount(), 0);
    form->TAB_Specs.user().choose(1);
    // Queued before the typing, because the question comes up while the typing is still being
    // handled. No puts the old 3 back in the box.
    answers->answerMessage(vbNo);
    form->TXT_TotalLosses.user().type("7");
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text,
              "Detailed fitting & loss values currently exist. Do you want to discard those values?");
    EXPECT_EQ(form->TXT_TotalLosses.text(), "3");

    // Yes empties the list, and the stored text then holds one item with 7 where 3 stood.
    answers->answerMessage(vbYes);
    form->TXT_TotalLosses.user().type("7");
    EXPECT_EQ(form->LST_Summary.listCount(), 0);
    form->BTN_OK.user().click();
    ASSERT_FALSE(form->visible()) << answers->lastMessage();
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].Losses, 7.0f);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeLossString, "800:1:7:-1");
}

TEST_F(PipeFormFittingsTest, DoubleClickingASummaryRowOpensTheFittingsDialogOnItsCategory) {
    ScopedFittingsCatalog catalog({"1,100001,0,1,Elbow,Standard,1,90,Elbow 90,Own test,1,0.75",
                                   "1,200001,0,2,Gate,None,0,0,Gate valve,Own test,1,0.2"});
    // 1.7 is two elbows at 0.75 plus one valve at 0.2.
    pipe(1.7f, "100001:2 200001:1 2:1:0:0.5");
    open();
    form->TAB_Specs.user().choose(1);
    // Finds the first row with the given beginning, or -1. Category headings start at the margin
    // and items are indented by four blanks, so a search for the blanks finds the first item row.
    auto rowStarting = [&](const std::string& start) {
        for (int i = 0; i < form->LST_Summary.listCount(); ++i)
            if (form->LST_Summary.list(i).rfind(start, 0) == 0) return i;
        return -1;
    };
    const struct {
        std::string row;
        int tab;
    } cases[] = {{"VALVE", 2}, {"    ", 1}, {"AREA CHANGE", 0}};  // the area changes open on the summary
    for (const auto& c : cases) {
        const int row = rowStarting(c.row);
        ASSERT_GE(row, 0) << c.row;
        TestScript script;
        // Stays -1 if the dialog never opens, which fails the comparison below instead of passing
        // unnoticed.
        int shownTab = -1;
        script.onModal<AddLossPipeForm>([&](AddLossPipeForm& dialog) {
            shownTab = dialog.TAB_Losses.currentTab();
            dialog.BTN_Cancel.user().click();
        });
        form->LST_Summary.user().doubleClick(row);
        EXPECT_EQ(shownTab, c.tab) << c.row;
    }
    form->BTN_Cancel.user().click();
}

TEST_F(PipeFormFittingsTest, TheFittingsDialogShowsTheBaseAreaRoundedInThePreferredAreaUnit) {
    auto& preferred = Units::ActiveParameterPreferences().PreferredUnits[Units::AreaUnits];
    // A copy, since preferred refers to the shared preference itself and is overwritten next.
    const std::string kept = preferred;
    preferred = "inches2";
    pipe(0, "");  // 2 inches across: pi square inches
    open();
    form->TAB_Specs.user().choose(1);
    std::string baseArea;
    TestScript script;
    script.onModal<AddLossPipeForm>([&](AddLossPipeForm& dialog) {
        baseArea = dialog.LBL_BaseArea.caption();
        dialog.BTN_Cancel.user().click();
    });
    form->BTN_Losses.user().click();
    // Put back before the first assertion that can leave the test early, so a failure does not
    // carry the changed unit into other tests.
    preferred = kept;
    const auto blank = baseArea.find(' ');
    ASSERT_NE(blank, std::string::npos) << baseArea;
    EXPECT_EQ(baseArea.substr(blank), " inches2");
    EXPECT_NEAR(std::stod(baseArea.substr(0, blank)), 3.14159, 0.005) << baseArea;
    // The blank's position is the length of the number: "3.14159" has 7 characters and just fits.
    // The tolerance above also admits "3.14", which is off by about 0.0016, but not "3.1".
    EXPECT_LE(blank, 7u) << baseArea;  // a few significant digits, not every digit of a double
    form->BTN_Cancel.user().click();
}

}  // namespace fittingstests
