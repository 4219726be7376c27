#include "ui/dialogs/junction/FlowJctForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipesState.h"

using namespace platform;
using namespace platform::ui;

namespace {

class FlowJctFormTest : public JunctionFormTest {
protected:
    FlowJctFormTest() {
        jct = place(3, 4, 1);
        // The pipe leaves the junction: the flow enters the network here.
        attach(*jct, {-6});
        CJctFlowKnown& f = flowOf();
        f.PositionCode = FlowKnownPosition::Inflow;
        f.FlowValue = 10;
        f.FlowUnits = "lbm/sec";
        f.Temperature = 100;
        f.TemperatureUnits = "deg. F";
        jct->InitialPressureType = 1;
        // As this dialog stores them: the tables carry the flow's units.
        for (int16_t i = 0; i < 2; ++i) f.TransientData(i)->SetYUnits(1, "lbm/sec");
        jct->SetConnectedPipes(true);
    }
    CJctFlowKnown& flowOf() { return as<CJctFlowKnown>(*jct); }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(FlowJctFormTest, OkWithoutAnEditKeepsTheJunctionByteForByte) {
    const std::string before = record(*jct);
    auto form = open<FlowJctForm>(1);
    EXPECT_TRUE(form->OPT_Location[0].value());
    EXPECT_EQ(form->TXT_Flow.text(), "10");
    EXPECT_EQ(form->LBL_ConnectedPipe[0].caption(), "None");
    EXPECT_EQ(form->LBL_ConnectedPipe[1].caption(), "6");
    PipesState().WorkspaceRedrawNeeded = false;
    form->BTN_OK.user().click();
    EXPECT_EQ(record(*jct), before);
    EXPECT_FALSE(PipesState().WorkspaceRedrawNeeded);
}

TEST_F(FlowJctFormTest, ASinglePipeDecidesTheDirectionShown) {
    const struct {
        int16_t tag;
        int16_t stored;
        int shown;
    } cases[] = {{6, FlowKnownPosition::Inflow, 1}, {-6, FlowKnownPosition::Outflow, 0}, {-6, FlowKnownPosition::Inflow, 0}};
    int16_t index = 2;
    for (const auto& c : cases) {
        auto j = place(3, static_cast<int16_t>(10 + index), index);
        attach(*j, {static_cast<int16_t>(c.tag > 0 ? 20 + index : -(20 + index))});
        as<CJctFlowKnown>(*j).PositionCode = c.stored;
        auto form = open<FlowJctForm>(index);
        EXPECT_TRUE(form->OPT_Location[c.shown].value()) << c.tag << " " << c.stored;
        form->BTN_Cancel.user().click();
        ++index;
    }
}

TEST_F(FlowJctFormTest, ANegativeFlowIsReportedAndShownPositive) {
    auto form = open<FlowJctForm>(1);
    form->TXT_Flow.user().type("-5");
    script.expectMessage("Only positive flow rates can be accepted for this junction type. Please enter a new flow rate.")
        .answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->TXT_Flow.text(), "5");
    EXPECT_EQ(flowOf().FlowValue, 10.0f);
}

TEST_F(FlowJctFormTest, OutflowStoresNoTemperature) {
    auto form = open<FlowJctForm>(1);
    PipesState().WorkspaceRedrawNeeded = false;
    form->OPT_Location[1].user().click();
    EXPECT_FALSE(form->TXT_Temperature.enabled());
    EXPECT_EQ(form->TXT_Temperature.text(), "");
    form->BTN_OK.user().click();
    EXPECT_EQ(flowOf().PositionCode, FlowKnownPosition::Outflow);
    EXPECT_EQ(flowOf().Temperature, 0.0f);
    EXPECT_EQ(flowOf().TemperatureUnits, "None");
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);
}

TEST_F(FlowJctFormTest, AnUnknownFlowUnitShowsNothingAndKeepsTheValue) {
    flowOf().FlowUnits = "ft3/sec";
    model.PipeGroups().ParameterPrefs.DefaultFlowType = 1;
    auto form = open<FlowJctForm>(1);
    EXPECT_EQ(form->TXT_Flow.text(), "");
    form->BTN_OK.user().click();
    EXPECT_EQ(flowOf().FlowValue, 10.0f);
    EXPECT_EQ(flowOf().FlowUnits, "None");
    EXPECT_EQ(flowOf().FlowType, 1);
}

TEST_F(FlowJctFormTest, AFlowChangedToZeroMarksTheWorkspace) {
    const struct {
        const char* typed;
        bool redraw;
    } cases[] = {{"0", true}, {"20", false}};
    for (const auto& c : cases) {
        flowOf().FlowValue = 10;
        auto form = open<FlowJctForm>(1);
        PipesState().WorkspaceRedrawNeeded = false;
        form->TXT_Flow.setText(c.typed);
        if (std::string(c.typed) == "0") script.expectMessage("Only positive flow rates").answer(vbOK);
        form->BTN_OK.user().click();
        if (std::string(c.typed) == "0") {
            // A zero flow is refused; emptying the box is how the flow is taken away.
            form->TXT_Flow.setText("");
            form->BTN_OK.user().click();
        }
        EXPECT_EQ(PipesState().WorkspaceRedrawNeeded, c.redraw) << c.typed;
    }
}

TEST_F(FlowJctFormTest, ALossFactorMarksTheOptionalTab) {
    flowOf().LossValue = 0.5f;
    auto form = open<FlowJctForm>(1);
    EXPECT_EQ(form->TAB_Specs.tab(2).picture, "IMG_Optional");
    EXPECT_EQ(form->TAB_Specs.tab(2).caption, "O&ptional  ");
    form->TAB_Specs.user().choose(2);
    form->TXT_Loss.user().type("-1");
    script.expectMessage("A Loss factor less than 0 is not allowed. Please enter a new Loss factor.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form->visible());
}

TEST_F(FlowJctFormTest, TransientFlowHeadingAndUnits) {
    auto form = open<FlowJctForm>(1);
    form->TAB_Specs.user().choose(1);
    EXPECT_EQ(form->GRD_TransientData[0].textMatrix(0, 2), "Mass Flow\r\n(lbm/sec)");
    // No check while a cell is edited: any text is taken and dropped on collect.
    EXPECT_TRUE(form->GRD_TransientData[0].user().edit(1, 1, "abc"));
    form->GRD_TransientData[0].user().edit(2, 1, "0");
    form->GRD_TransientData[0].user().edit(2, 2, "10");
    form->BTN_OK.user().click();
    ASSERT_EQ(flowOf().TransientData(0)->NumDataPoints(), 1);
    EXPECT_EQ(flowOf().TransientData(0)->YUnits(1), "lbm/sec");
}

}  // namespace
