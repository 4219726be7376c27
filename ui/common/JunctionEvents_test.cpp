// The transient event panel and the time shift of a transient table.
#include "ui/common/Junction.h"

#include "files/Model.h"
#include "fluids/dialogs/NameForm.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"

#include "foundation/controls/CommonControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/TextBox.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

namespace jev {

using namespace platform;
using namespace platform::ui;

// A bare form with the controls of two event panels. The tests pass the event number as the last
// argument of the panel setup and read the same index of every array, so index 0 and index 1 must
// each exist in all of them.
class EventDialog : public Form {
public:
    EventDialog() : Form("EventDialog") {
        // The member arrays are already built when this body runs, so their element addresses are
        // valid. The thirteen controls of an event go into the frame with the same index; a
        // control array added below must join this list too, or it stays outside its frame.
        for (int i = 0; i < 2; ++i)
            for (Control* c : std::initializer_list<Control*>{
                     &CMB_EventParameter[i], &LBL_EventParameter[i], &CMB_EventOperator[i], &LBL_Operator[i],
                     &TXT_EventValue[i], &CMB_EventValueUnits[i], &LBL_EventValue[i], &CMB_EventFirstObject[i],
                     &LBL_EventFirstObject[i], &CMB_EventFirstLocation[i], &CMB_EventSecondObject[i],
                     &LBL_EventSecondObject[i], &CMB_EventSecondLocation[i]})
                c->setContainer(&FRM_EventTab[i]);
    }
    ControlArray<Frame> FRM_EventTab{this, "FRM_EventTab", {0, 1}};
    ControlArray<ComboBox> CMB_EventParameter{this, "CMB_EventParameter", {0, 1}};
    ControlArray<Label> LBL_EventParameter{this, "LBL_EventParameter", {0, 1}};
    ControlArray<ComboBox> CMB_EventOperator{this, "CMB_EventOperator", {0, 1}};
    ControlArray<Label> LBL_Operator{this, "LBL_Operator", {0, 1}};
    ControlArray<TextBox> TXT_EventValue{this, "TXT_EventValue", {0, 1}};
    ControlArray<ComboBox> CMB_EventValueUnits{this, "CMB_EventValueUnits", {0, 1}};
    ControlArray<Label> LBL_EventValue{this, "LBL_EventValue", {0, 1}};
    ControlArray<ComboBox> CMB_EventFirstObject{this, "CMB_EventFirstObject", {0, 1}};
    ControlArray<Label> LBL_EventFirstObject{this, "LBL_EventFirstObject", {0, 1}};
    ControlArray<ComboBox> CMB_EventFirstLocation{this, "CMB_EventFirstLocation", {0, 1}};
    ControlArray<ComboBox> CMB_EventSecondObject{this, "CMB_EventSecondObject", {0, 1}};
    ControlArray<Label> LBL_EventSecondObject{this, "LBL_EventSecondObject", {0, 1}};
    ControlArray<ComboBox> CMB_EventSecondLocation{this, "CMB_EventSecondLocation", {0, 1}};
};

// Gives each test a junction list with no junctions in it. The tests fill the list through `model`
// but call the code under test with a fresh OpenModel(), so both must reach the same list. The
// const on `model` covers only the handle: the list behind it is still changed.
class TransientEvents : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Slot 0 stays as a null placeholder, so the first junction added gets index 1.
    TransientEvents() {
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    // Runs before the members and the base are torn down, while `model` can still be used. It
    // drops the test's junctions and leaves two null slots with a count of zero.
    ~TransientEvents() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    // The size is read before the push, so it is the new junction's own position: with only the
    // placeholder present the first call gives index 1, the next gives 2. NumJcts therefore equals
    // the highest index, one less than the array size.
    void add(int16_t jctType, int16_t number) {
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        model.JunctionList().Junctions.push_back(std::shared_ptr<CJctCommon>(junction(jctType, number, index).release()));
        model.JunctionList().NumJcts = index;
    }
    // Keeps the list order, so a comparison with the result checks order and completeness as well
    // as the texts.
    static std::vector<std::string> texts(const ListControl& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
        return out;
    }
    EventDialog dialog;
};

// The same box is filled twice, before and after a type 8 junction joins the model. A negative
// position means that no entry carries the code.
TEST_F(TransientEvents, OfferedTypesFollowTheModelsJunctions) {
    add(1, 3);
    ComboBox& types = dialog.CMB_EventParameter[0];
    Junction::FillEventParameterCombo(OpenModel(), types);
    EXPECT_EQ(types.text(), "Pressure Static at Pipe");
    EXPECT_LT(CommonControls::FindComboItemByData(types, 7), 0);   // no compressor
    EXPECT_LT(CommonControls::FindComboItemByData(types, 25), 0);  // no valve
    EXPECT_LT(CommonControls::FindComboItemByData(types, 5), 0);   // never offered
    add(8, 12);
    Junction::FillEventParameterCombo(OpenModel(), types);
    ASSERT_GE(CommonControls::FindComboItemByData(types, 25), 0);
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 25, 0);
    // Only the type 8 junction is listed, by its number 12 and not its array index 2; junction 3
    // of type 1 is left out.
    EXPECT_EQ(texts(dialog.CMB_EventFirstObject[0]), std::vector<std::string>{"12   (Valve)"});
    EXPECT_EQ(dialog.LBL_EventFirstObject[0].caption(), "Junction:");
    EXPECT_EQ(Junction::GetEventParameterText(OpenModel(), 20, false), "");
    // Code 5 still has a text although the type list does not offer it, whereas code 20 gives an
    // empty one.
    EXPECT_EQ(Junction::GetEventParameterText(OpenModel(), 5, false), "HGL at Pipe");
    EXPECT_EQ(Junction::GetEventOperatorText(5), "State Equal To");
    EXPECT_EQ(Junction::GetValveStateText(2, false), "");
    EXPECT_EQ(Junction::GetValveStateText(6, true), "Re-Opening to Control");
}

// For these events the operator box holds the valve states, so the value and unit boxes are
// hidden. The preset depends on the code: 8 starts at closed, 9 at open.
TEST_F(TransientEvents, ValveStateEventsShowStatesWithTheirPreset) {
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 8, 1);
    EXPECT_EQ(texts(dialog.CMB_EventOperator[1]), (std::vector<std::string>{"Valve Open", "Valve Closed"}));
    EXPECT_EQ(dialog.CMB_EventOperator[1].text(), "Valve Closed");
    EXPECT_FALSE(dialog.TXT_EventValue[1].visible());
    EXPECT_FALSE(dialog.CMB_EventValueUnits[1].visible());
    EXPECT_TRUE(dialog.CMB_EventOperator[1].visible());
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 10, 1);
    // The panel was last set up for code 8, so the exact match also shows that the old states were
    // replaced, not added to.
    EXPECT_EQ(texts(dialog.CMB_EventOperator[1]),
              (std::vector<std::string>{"Controlling", "Failed Open", "Failed Closed", "Start Failing Open",
                                        "Start Failing Closed", "Re-Opening to Control"}));
    EXPECT_EQ(dialog.CMB_EventOperator[1].text(), "Failed Open");
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 9, 1);
    EXPECT_EQ(dialog.CMB_EventOperator[1].text(), "Valve Open");
}

// One panel is set up repeatedly without a reset, so the order of the calls matters: each starts
// from what the previous one left.
TEST_F(TransientEvents, ThePressureUnitIsKeptWhenThePanelChangesToTankPressure) {
    add(2, 4);
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 1, 0);
    EXPECT_TRUE(dialog.CMB_EventFirstLocation[0].visible());
    EXPECT_EQ(dialog.CMB_EventFirstLocation[0].text(), "Inlet");
    // An assertion, because the later check that the unit was kept means nothing unless it was
    // selected here.
    ASSERT_TRUE(Junction::SelectListedUnit(dialog.CMB_EventValueUnits[0], "psig"));
    dialog.CMB_EventOperator[0].setListIndex(3);
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 24, 0);
    EXPECT_EQ(dialog.CMB_EventValueUnits[0].text(), "psig");
    EXPECT_EQ(dialog.CMB_EventOperator[0].text(), "Less Than or Equal To");  // the operator is kept too
    EXPECT_FALSE(dialog.CMB_EventFirstLocation[0].visible());
    EXPECT_EQ(dialog.LBL_EventFirstObject[0].caption(), "Junction:");
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 15, 0);
    EXPECT_EQ(dialog.LBL_EventSecondObject[0].caption(), "Second Pipe:");
    EXPECT_TRUE(dialog.CMB_EventSecondLocation[0].visible());
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 0, 0);
    EXPECT_FALSE(dialog.CMB_EventFirstObject[0].visible());
    EXPECT_TRUE(dialog.TXT_EventValue[0].visible());
    Junction::SetupTransientEventPanel(OpenModel(), dialog, 99, 0);  // no such code: only the type list stays
    // The box was visible after the setup for code 0, so this shows that the unknown code hid it.
    EXPECT_FALSE(dialog.TXT_EventValue[0].visible());
    EXPECT_TRUE(dialog.CMB_EventParameter[0].visible());
}

// An offset of -5 turns 0, 10 and 20 into -5, 5 and 15, so times may become negative.
TEST_F(TransientEvents, ATimeOffsetShiftsTheTimesDownToTheFirstEmptyOne) {
    TestScript script;
    Grid grid(&dialog, "GRD_TransientData");
    grid.setCols(3);
    grid.setRows(6);
    // Row 4 gets no time and is the gap that ends the shift; the 40 in row 5 must stay as it is.
    for (const auto& [r, t] : std::vector<std::pair<int, const char*>>{{1, "0"}, {2, "10"}, {3, "20"}, {5, "40"}})
        grid.setTextMatrix(r, 1, t);
    // The handler has to be set before AskTimeOffset is called, since it answers the modal form
    // while that call is still running.
    script.onModal<NameForm>([](NameForm& f) {
        EXPECT_EQ(f.caption(), " Time Offset ");
        EXPECT_EQ(f.LBL_Header.caption(), "Time Offset (seconds):");
        f.TXT_Name.user().type("-5");
        f.BTN_OK.user().click();
    });
    Junction::AskTimeOffset(grid, &dialog);
    EXPECT_EQ(grid.textMatrix(1, 1), "-5");
    EXPECT_EQ(grid.textMatrix(2, 1), "5");
    EXPECT_EQ(grid.textMatrix(3, 1), "15");
    EXPECT_EQ(grid.textMatrix(5, 1), "40");
    // Cancelling must leave the table alone: a second shift would have turned the -5 in row 1 into
    // -10.
    script.onModal<NameForm>([](NameForm& f) { f.BTN_Cancel.user().click(); });
    Junction::AskTimeOffset(grid, &dialog);
    EXPECT_EQ(grid.textMatrix(1, 1), "-5");
}

}  // namespace jev
