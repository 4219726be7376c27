// The shared junction-dialog code on a small dialog that holds the common controls.
#include "ui/common/Junction.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "ui/common/CommonState.h"
#include "ui/common/DialogLinks.h"

#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"

#include "units/controls/UnitLists.h"

#include "foundation/controls/CommonControls.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/TextBox.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace jdc {

using namespace platform;
using namespace platform::ui;

// A junction dialog with the template controls and nothing of its own.
class SmallJctDialog : public Form, public Junction::JunctionDialog {
public:
    // The option buttons are put into their frames in the body, which runs after the frames and
    // arrays declared further down have been built.
    SmallJctDialog() : Form("SmallJctDialog") {
        for (int i = 0; i < 3; ++i) OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
        for (int i = 0; i < 2; ++i) OPT_ApplyTransient[i].setContainer(&FRM_ApplyTransient);
    }
    Form& DialogForm() override { return *this; }
    int32_t FormUsage() const override { return usage; }
    void FormUsage(int32_t u) override { usage = u; }
    void PositionForm(float l, float t) override { Move(static_cast<int>(l), static_cast<int>(t)); }
    void ShowCustomJctEdit(Form&, int16_t) override {}
    // The shared code asks for the model here, so replacing `handed` before the first call moves
    // the lists and checks to another model.
    Model DialogModel() const override { return handed; }

    int32_t usage = 0;
    // The model the dialog was made on: the open one unless a test hands another.
    Model handed = OpenModel();
    // Three tabs, numbered from 0; open() gives the last one the Notes caption that the notes
    // marker looks for.
    TabDialog TAB_Specs{this, "TAB_Specs", 3};
    TextBox TXT_JctNumber{this, "TXT_JctNumber"};
    ComboBox CMB_Name{this, "CMB_Name"};
    CheckBox CHK_DisplayNumber{this, "CHK_DisplayNumber"};
    CheckBox CHK_DisplayName{this, "CHK_DisplayName"};
    TextBox TXT_Elevation{this, "TXT_Elevation"};
    ComboBox CMB_ElevationUnits{this, "CMB_ElevationUnits"};
    TextBox TXT_InitialPressure{this, "TXT_InitialPressure"};
    ComboBox CMB_InitialPressureUnits{this, "CMB_InitialPressureUnits"};
    TextBox TXT_InitialTemperature{this, "TXT_InitialTemperature"};
    ComboBox CMB_InitialTemperatureUnits{this, "CMB_InitialTemperatureUnits"};
    Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    ControlArray<OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1, 2}};
    Frame FRM_ApplyTransient{this, "FRM_ApplyTransient"};
    ControlArray<OptionButton> OPT_ApplyTransient{this, "OPT_ApplyTransient", {0, 1}};
    Frame FRM_Icon{this, "FRM_Icon"};
    Image IMG_Icon{this, "IMG_Icon"};
    CheckBox CHK_DefaultIconSize{this, "CHK_DefaultIconSize"};
    Label LBL_IconSize{this, "LBL_IconSize"};
    ComboBox CMB_IconSize{this, "CMB_IconSize"};
    TextBox TXT_DesignFactorJct{this, "TXT_DesignFactorJct"};
    TextBox TXT_Notes{this, "TXT_Notes"};
    ControlArray<Label> LBL_ConnectedPipe{this, "LBL_ConnectedPipe", {0, 1}};
    ComboBox CMB_CustomList{this, "CMB_CustomList"};
};

class JctDialogCode : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Links the fake tag register and scenarios for the length of a test, then empties the
    // junction list. Slot 0 stays as a null place for the scratch junction, so model junctions
    // start at index 1. The clipboard is cleared because it outlives a single test.
    JctDialogCode() : tagsLink(&tags), scenariosLink(&scenarios) {
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
        platform::system::clipboard().Clear();
    }
    // Drops the junctions the test added, leaving two empty slots and a count of 0.
    ~JctDialogCode() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }

    // Junction `number` of a type at the next array index.
    CJctCommon& add(int16_t jctType, int16_t number) {
        // The index is taken before the push. With slot 0 reserved, the first junction gets index
        // 1, and the highest index is also the number of junctions.
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        // Ownership moves into the list's shared pointer. The returned reference therefore stays
        // good when a later add() makes the vector grow.
        model.JunctionList().Junctions.push_back(std::shared_ptr<CJctCommon>(junction(jctType, number, index).release()));
        model.JunctionList().NumJcts = index;
        return *model.JunctionList().Junctions.back();
    }
    // The dialog opened on junction `index` (0 the scratch junction), its working copy taken as the dialogs do.
    void open(int16_t index, int32_t usage = 0) {
        // Follows the order a dialog opens in: working copy first, then the lists, then the common
        // data that chooses among their entries. The slot at `index` must hold a junction; slot 0
        // is null until a test fills it.
        dialog = std::make_unique<SmallJctDialog>();
        dialog->usage = usage;
        dialog->CurrentJctIndex = index;
        dialog->FormJctObj = std::make_shared<CJctCommon>();
        const CJctCommon& source = *model.JunctionList().Junctions[static_cast<size_t>(index)];
        // The copy gets its type before the data is copied into it, the same order the test on
        // another model uses.
        dialog->FormJctObj->InitializeJctType(source.JctType);
        dialog->FormJctObj->CopyMeFrom(source, 1, model.RawData());
        // The blanks around the caption are deliberate: the marker code has to find the tab in
        // spite of them and changes them when it sets the picture.
        dialog->TAB_Specs.setTabCaption(2, "  Notes  ");
        Units::FillTemperatureUnitsList(model.ModelUnits(), dialog->CMB_InitialTemperatureUnits);
        Junction::FillCustomComponentCombo(dialog->CMB_CustomList, source.JctType);
        Junction::FillJctNameCombo(*dialog);
        Junction::LoadJctDialogCommonData(*dialog);
        // The number box is filled here, apart from the common data, and stays empty for the
        // scratch junction.
        if (index > 0) dialog->TXT_JctNumber.setText(std::to_string(source.Number()));
    }

    // Members are built in this order and destroyed in reverse. The journal and the two fakes must
    // come before the links that point at them, so that the links are undone while the fakes still
    // exist.
    LinkJournal journal;
    FakeTagRegister tags{journal};
    FakeScenarios scenarios{journal};
    Link<JctTagRegister>::Scoped tagsLink;
    Link<JctScenarios>::Scoped scenariosLink;
    TestScript script;
    std::unique_ptr<SmallJctDialog> dialog;
};

// --- name tables and helpers ---

TEST(JunctionTables, TextsByCodeAndForm) {
    // The choices that are no unit lists read no family.
    const Units::UnitsModelModuleState families{};
    // Pairs of the text returned and the text wanted. They are compared exactly, so a trailing
    // blank as in "m' " counts. Codes and forms outside the tables, such as form 2 or tank type 3,
    // give an empty text.
    const struct {
        std::string got, want;
    } cases[] = {
        {Junction::GetFlowParameterText(1, 1), "m' "},
        {Junction::GetFlowParameterText(99, 0), "Flow Paremeter"},
        {Junction::GetFlowParameterText(99, 1), "Flow"},
        {Junction::GetFlowParameterText(3, 0), "Reynolds Number"},
        {Junction::GetFlowParameterText(2, 1), "V"},
        {Junction::GetFlowParameterText(0, 2), ""},
        {Junction::GetFlowParameterText(4, 0), ""},
        {Junction::GetNPSHText(1, 1, 0, 0), "Pressure Rise"},
        {Junction::GetNPSHText(0, 0, 0, 0), "Head Loss"},
        {Junction::GetNPSHText(0, 0, 1, -1), "NPSHR"},
        {Junction::GetNPSHText(1, 0, 0, -1), "Net Positive Suction Pressure Required"},
        {Junction::GetCompressorCurveText(0, 1), "Eff."},
        {Junction::GetCompressorCurveText(1, 1), "Power"},
        {Junction::GetTankTypeText(1), "Finite Open"},
        {Junction::GetTankTypeText(3), ""},
        {Junction::GetHexConfigurationText(9), "Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes"},
        {Junction::GetHexConfigurationText(12), "Specified Heat Rate In vs. Flow"},
        {Junction::GetHexConfigurationText(13), ""},
        {Junction::BuildParameterChoiceText(families, 1, 0, -1), "Volumetric Flow Rate|Mass Flow Rate"},
        {Junction::BuildParameterChoiceText(families, 1, 0, 0), "Volumetric Flow Rate|Mass Flow Rate|Velocity|Reynolds Number"},
        {Junction::BuildParameterChoiceText(families, 2, 3, 0), "None"},
        {Junction::BuildParameterChoiceText(families, 3, 0, 0), "Pressure Loss"},
        {Junction::BuildParameterChoiceText(families, 5, 0, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    // Runs one code past both ends, -1 and 13. Code 9 is refused although GetHexConfigurationText
    // has a name for it.
    for (int16_t code = -1; code <= 13; ++code)
        EXPECT_EQ(Junction::IsHexTypeWithArea(code), code >= 0 && code <= 12 && code != 9) << code;
}

TEST(JunctionTables, RpmTextTabTextAndIconKeyRotation) {
    // `rest` starts with old text so that the check shows it is overwritten.
    std::string text = "Impeller 12 in RPM=1750", rest = "old";
    Junction::SplitRpmText(text, rest);
    EXPECT_EQ(text, "Impeller 12 in");
    EXPECT_EQ(rest, "RPM=1750");
    // "RPM=" is found in lower case too, and the part split off keeps the case it was typed in.
    // The blank before it belongs to neither part.
    text = "Curve A rpm=900";
    Junction::SplitRpmText(text, rest);
    EXPECT_EQ(text, "Curve A");
    EXPECT_EQ(rest, "rpm=900");
    // `rest` still holds "rpm=900" here; a text without a speed has to empty it.
    text = "Curve B";
    Junction::SplitRpmText(text, rest);
    EXPECT_EQ(text, "Curve B");
    EXPECT_EQ(rest, "");
    // With a tab the part before it is also trimmed. Without one, as on the next line, the text
    // comes back untouched, blanks included.
    EXPECT_EQ(Junction::TextBeforeTab(" 12 \tValve"), "12");
    EXPECT_EQ(Junction::TextBeforeTab(" plain "), "plain");
    std::string key = "8010";
    Junction::SetIconKeyRotation(key, 3);
    EXPECT_EQ(key, "8013");
}

// --- input checks ---

TEST_F(JctDialogCode, JunctionNumberChecks) {
    add(8, 5);
    add(8, 9);
    // 5 and 9 belong to the two junctions, while 44 is known to the register but carried by no
    // junction of this model, so refusing it proves that the register is consulted.
    tags.jctTags = {5, 9, 44};
    // Junction 5 is the one edited, and a refused entry puts "5" back. 30001 fits an int16_t but
    // is above the limit of 30000; 40000 is past the int16_t maximum of 32767 and gets a different
    // message. "7x" is read up to its leading number, 12.6 is rounded to 13, the junction's own
    // number is accepted although it is registered, and an empty box is left empty.
    const struct {
        const char* typed;
        const char* message;  // empty: accepted
        const char* shown;
    } cases[] = {
        {"0", "All junction numbers must be integers between 0 and 30000. Please select a new junction number.", "5"},
        {"30001", "All junction numbers must be integers between", "5"},
        {"40000", "Only integers are allowed for junction label numbers. Please select a new junction label.", "5"},
        {"abc", "All junction numbers must be integers between", "5"},
        {"7x", "", "7"},
        {"12.6", "", "13"},
        {"5", "", "5"},
        {"9", "A junction has already been assigned '9' as a label number in one or more scenarios.", "5"},
        {"44", "A junction has already been assigned '44'", "5"},
        {"", "", ""},
    };
    // The dialog is opened afresh for each case, so a number typed in one case cannot influence
    // the next.
    for (const auto& c : cases) {
        open(1);
        dialog->TXT_JctNumber.setText(c.typed);
        // The expected message is scripted before the call, because the box comes up while the
        // check is running.
        if (*c.message) script.expectMessage(c.message);
        bool failed = false;
        Junction::ValidateJctNumberText(*dialog, failed);
        EXPECT_EQ(failed, *c.message != 0) << c.typed;
        EXPECT_EQ(dialog->TXT_JctNumber.text(), c.shown) << c.typed;
    }
}

// A dialog on a model other than the one in use lists that model's junction names and refuses a number only that
// model's junctions carry; the junctions of the model in use are not read.
TEST_F(JctDialogCode, ADialogOnAnotherModelListsAndChecksThatModelsJunctions) {
    // These two junctions are in the model in use; their names and numbers must not show up in the
    // dialog on the other model.
    add(8, 5).Name("Supply");
    add(8, 6).Name("Header");
    ModelPieces other;
    StartAsModelInUse(other);
    other.Junctions.Junctions.assign(1, nullptr);
    // The numbers are 20 + index, so the other model holds junction 21 at index 1 and junction 22
    // at index 2.
    for (int16_t index : {int16_t{1}, int16_t{2}})
        other.Junctions.Junctions.push_back(
            std::shared_ptr<CJctCommon>(junction(8, static_cast<int16_t>(20 + index), index).release()));
    other.Junctions.Junctions[2]->Name("Far End");
    other.Junctions.NumJcts = 2;
    // Built on the open model like any small dialog, then handed the other one before any shared
    // function is called on it.
    SmallJctDialog onOther;
    onOther.handed = Model(other);
    onOther.CurrentJctIndex = 1;
    onOther.FormJctObj = std::make_shared<CJctCommon>();
    onOther.FormJctObj->InitializeJctType(8);
    onOther.FormJctObj->CopyMeFrom(*other.Junctions.Junctions[1], 1, Model(other).RawData());
    Junction::FillJctNameCombo(onOther);
    std::vector<std::string> names;
    for (int i = 0; i < onOther.CMB_Name.listCount(); ++i) names.push_back(onOther.CMB_Name.list(i));
    EXPECT_NE(std::find(names.begin(), names.end(), "Far End"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Supply"), names.end());

    // 22 is the other model's second junction, so it is refused and the box goes back to 21, the
    // number of the junction being edited.
    onOther.TXT_JctNumber.setText("22");
    script.expectMessage("A junction has already been assigned '22'");
    bool failed = false;
    Junction::ValidateJctNumberText(onOther, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(onOther.TXT_JctNumber.text(), "21");
    // 6 is taken in the model in use but free in the other, so accepting it shows which junctions
    // were read.
    onOther.TXT_JctNumber.setText("6");
    // Reset by hand, because a check that passes leaves the flag as it found it.
    failed = false;
    Junction::ValidateJctNumberText(onOther, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(onOther.TXT_JctNumber.text(), "6");
}

TEST_F(JctDialogCode, ANumberChangeOfAJunctionInAParentScenarioIsAskedFor) {
    add(8, 5);
    // The fake now reports the junction as used in parent scenarios, which turns an otherwise
    // acceptable change from 5 to 6 into a question.
    scenarios.usedInParents = true;
    for (const MsgBoxResult answer : {vbOK, vbCancel}) {
        open(1);
        dialog->TXT_JctNumber.setText("6");
        script.expectMessage("This junction exists in one or more parent scenarios.").answer(answer);
        bool failed = false;
        Junction::ValidateJctNumberText(*dialog, failed);
        // OK lets the new number stand. Cancel counts as a refusal: the flag is set and 5 returns
        // to the box.
        EXPECT_EQ(failed, answer == vbCancel);
        EXPECT_EQ(dialog->TXT_JctNumber.text(), answer == vbOK ? "6" : "5");
    }
}

TEST_F(JctDialogCode, PressureAndTemperatureChecks) {
    add(8, 5);
    open(1);
    TextBox& box = dialog->TXT_InitialPressure;
    ComboBox& units = dialog->CMB_InitialPressureUnits;
    const char* belowZero =
        "Negative absolute pressures are not physically possible.\n Please enter a new pressure for the exit pressure.";
    // Gauge pressures may be negative down to absolute zero. With an atmosphere of about 14.7 psi,
    // -5 psig is roughly 9.7 psia and passes, while -20 psig would be about -5.3 psia. A pressure
    // below zero empties the box, but improper text stays there to be corrected. 1e39 is improper
    // because a float ends near 3.4e38. An accepted "12.50" is rewritten as "12.5".
    const struct {
        const char* typed;
        const char* unit;
        const char* message;  // empty: accepted
        const char* shown;
    } pressures[] = {{"-5", "psig", "", "-5"},     {"-20", "psig", belowZero, ""},
                     {"-1", "psia", belowZero, ""}, {"12.50", "psia", "", "12.5"},
                     // Text that is no number, whole, and a number no box can hold are improper.
                     {"12 psia", "psia", "Improper entry for pressure.", "12 psia"},
                     {"abc", "psia", "Improper entry for pressure.", "abc"},
                     {"1e39", "psia", "Improper entry for pressure.", "1e39"}};
    for (const auto& c : pressures) {
        // Asserted, because a unit that is not listed would leave the former selection in place
        // and the case would run with the wrong unit.
        ASSERT_TRUE(Junction::SelectListedUnit(units, c.unit));
        box.setText(c.typed);
        if (*c.message) script.expectMessage(c.message);
        bool failed = false;
        Junction::ValidatePressureText(box, units, "exit pressure", failed);
        EXPECT_EQ(failed, *c.message != 0) << c.typed << c.unit;
        EXPECT_EQ(box.text(), c.shown) << c.typed << c.unit;
    }
    TextBox& temperature = dialog->TXT_InitialTemperature;
    ComboBox& temperatureUnits = dialog->CMB_InitialTemperatureUnits;
    ASSERT_TRUE(Junction::SelectListedUnit(temperatureUnits, "deg. F"));
    // Absolute zero is -459.67 deg. F, so -40 is an ordinary temperature and -500 an impossible
    // one, which empties the box.
    for (const auto& [typed, refused] : std::vector<std::pair<const char*, bool>>{{"-40", false}, {"-500", true}}) {
        temperature.setText(typed);
        if (refused) script.expectMessage("Negative absolute temperatures are not physically possible. Please enter a new temperature.");
        bool failed = false;
        Junction::ValidateTemperatureText(temperature, temperatureUnits, failed);
        EXPECT_EQ(failed, refused) << typed;
        EXPECT_EQ(temperature.text(), refused ? "" : typed);
    }
    // A refused check never clears the flag a previous one set.
    bool failed = true;
    temperature.setText("60");
    Junction::ValidateTemperatureText(temperature, temperatureUnits, failed);
    EXPECT_TRUE(failed);
}

TEST_F(JctDialogCode, InitialGuessChecks) {
    add(8, 5);
    open(1);
    ASSERT_TRUE(Junction::SelectListedUnit(dialog->CMB_InitialPressureUnits, "psig"));
    // About -5.3 psia again, but this check has its own wording and leaves "20", the entry without
    // its sign, where ValidatePressureText would empty the box.
    dialog->TXT_InitialPressure.setText("-20");
    script.expectMessage("Negative initial pressures are not physically possible. Please enter a new initial pressure.");
    bool failed = false;
    Junction::ValidateInitialPressureText(*dialog, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(dialog->TXT_InitialPressure.text(), "20");
    // Global edit offers the guess as a head, which may be negative.
    OptionButton head(dialog.get(), "OPT_InitialHead", 0);
    // The button was added to the open dialog a moment ago and is found by its name. Choosing it
    // makes the same box hold a head, so -50 passes although the unit list still says psig.
    head.setValue(true);
    dialog->TXT_InitialPressure.setText("-50");
    failed = false;
    Junction::ValidateInitialPressureText(*dialog, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(dialog->TXT_InitialPressure.text(), "-50");

    ASSERT_TRUE(Junction::SelectListedUnit(dialog->CMB_InitialTemperatureUnits, "deg. F"));
    // Below absolute zero, and handled like the initial pressure: the sign is dropped and "500"
    // stays in the box.
    dialog->TXT_InitialTemperature.setText("-500");
    script.expectMessage("Negative initial temperatures are not physically possible.");
    Junction::ValidateInitialTemperatureText(*dialog, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(dialog->TXT_InitialTemperature.text(), "500");
}

// --- common data ---

TEST_F(JctDialogCode, LoadAndApplyRoundTripKeepsTheCommonData) {
    // Each common field gets a value of its own, so that one lost or swapped between load and
    // apply would show in the comparison below.
    CJctCommon& j = add(8, 5);
    j.Name("Inlet valve");
    j.Elevation(12.5f);
    j.ElevationUnits("feet");
    j.InitialPressure = 40;
    j.InitialPressureUnits = "psia";
    j.InitialTemperature = 70;
    j.InitialTemperatureUnits = "deg. F";
    j.ShowNameNum = 3;
    j.DesignFactor = 1.2f;
    j.Notes = "first";
    j.SpecialCondition(1);
    j.InitialPressureType = 1;
    // Runs as an edit, as a global template and as a goal seek.
    for (const int32_t usage : {0, 1, 5}) {
        open(1, usage);
        EXPECT_EQ(dialog->TXT_Elevation.text(), "12.5");
        EXPECT_EQ(dialog->TXT_InitialPressure.text(), "40");
        EXPECT_EQ(dialog->CMB_InitialTemperatureUnits.text(), "deg. F");
        EXPECT_TRUE(dialog->OPT_SpecialCondition[1].value());
        EXPECT_EQ(dialog->TAB_Specs.tab(2).picture, "IMG_Clip");
        // The notes are not empty, so the tab shows the clip. The caption loses its leading blanks
        // and keeps the trailing ones.
        EXPECT_EQ(dialog->TAB_Specs.tab(2).caption, "Notes  ");
        // The working copy written out as text. Applying an untouched dialog must give the same
        // text again, which covers more fields than are checked one by one.
        const std::string before = dialog->FormJctObj->BuildData(false);
        Junction::ApplyJctDialogCommonData(*dialog);
        EXPECT_EQ(dialog->FormJctObj->BuildData(false), before) << usage;
        // Neither name nor number was changed, so no label needs redrawing.
        EXPECT_FALSE(CommonDialogsState().LabelsChanged) << usage;
    }
}

TEST_F(JctDialogCode, AnEmptyInitialPressureUnitLoadsThePreferredUnit) {
    // Set before the dialog is opened, since the preferred unit is read while the common data
    // loads.
    preferences.PreferredUnits[Units::PressureUnits] = "psig";
    add(8, 5).InitialPressureUnits = "None";
    open(1);
    EXPECT_EQ(dialog->TXT_InitialPressure.text(), "");
    EXPECT_EQ(dialog->CMB_InitialPressureUnits.text(), "psig");
}

TEST_F(JctDialogCode, TheNameQuestionComesOnlyForANewNameOfATypeNamedJunctionBeingEdited) {
    // With display code 1 the name is not shown on the workspace; answering Yes below turns it
    // into 3.
    add(8, 5).ShowNameNum = 1;
    // A new name is asked about in an edit (usage 0). "VALVE" differs from the type name by case
    // alone, so it raises no question and the name stays "Valve". Usages 1 and 2 take the new name
    // without asking and leave the display code at 1.
    const struct {
        int32_t usage;
        const char* name;
        bool asked;
        int16_t display;
    } cases[] = {{0, "Feed valve", true, 3}, {0, "VALVE", false, 1}, {1, "Feed valve", false, 1}, {2, "Feed valve", false, 1}};
    for (const auto& c : cases) {
        open(1, c.usage);
        // A junction that was never named carries the name of its type, which is the starting
        // point these cases rely on.
        ASSERT_EQ(dialog->CMB_Name.text(), "Valve");
        dialog->CMB_Name.setText(c.name);
        if (c.asked) script.expectMessage("Do you want to display the Valve junction name on the Workspace?").answer(vbYes);
        Junction::ApplyJctDialogCommonData(*dialog);
        EXPECT_EQ(dialog->FormJctObj->ShowNameNum, c.display) << c.usage << c.name;
        // Three outcomes: asked, the typed name; not asked in an edit, the old "Valve"; any other
        // usage, the typed name.
        EXPECT_EQ(dialog->FormJctObj->Name(), c.asked ? c.name : (c.usage == 0 ? "Valve" : c.name));
    }
}

// Takes the place of the program's shell and just records: how often results were cleared, and the
// `defined` flag of each reported change.
class ClearingShell : public DialogLinks::Shell {
public:
    int cleared = 0;
    std::vector<bool> changes;
    void ClearResultsAfterChange(const Model&) override { ++cleared; }
    void MarkModelChanged(const Model&, bool defined) override { changes.push_back(defined); }
};

TEST_F(JctDialogCode, SpecialConditionCodesAndTheirClearing) {
    // Declared before the link so that it is destroyed after it; the link must not outlast the
    // object it points at.
    ClearingShell shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    add(8, 5);
    add(21, 6);
    // Index 1 is the type 8 junction and index 2 the relief valve. The same button, number 1, must
    // store code 1 for the first and code 2 for the second.
    for (const auto& [index, code] : std::vector<std::pair<int16_t, int16_t>>{{1, 1}, {2, 2}}) {
        open(index);
        // The relief valve's first condition ("&Failed Open") is its code 2.
        dialog->FormJctObj->SpecificJunctionType()->JctSupportsSpecialCondition = true;
        dialog->OPT_SpecialCondition[1].setValue(true);
        Junction::ApplyJctDialogCommonData(*dialog);
        EXPECT_EQ(dialog->FormJctObj->SpecialCondition(), code);
        EXPECT_TRUE(CommonDialogsState().LabelsChanged);
    }
    // One clearing for each of the two changed conditions.
    EXPECT_EQ(shell.cleared, 2);
}

TEST_F(JctDialogCode, AnEmptyDesignFactorIsOneAndTheLibraryNameFollowsTheList) {
    // Starts at 2, so the 1 found later can come neither from the old value nor from a default
    // that was never touched.
    add(8, 5).DesignFactor = 2;
    // The component library belongs to the program, not to the model. It is cut to its slot 0 here
    // and again at the end, and the component added below lands at index 1.
    JunctionsProgramState().CustomJcts.resize(1);
    auto component = std::make_shared<CCustomJct>();
    component->JctType = 8;
    component->CustomName = "Gate 6 in";
    JunctionsProgramState().CustomJcts.push_back(component);
    open(1);
    // The two entries are "(None)" and the one component of type 8, so list index 1 picks the
    // component.
    ASSERT_EQ(dialog->CMB_CustomList.listCount(), 2);
    dialog->TXT_DesignFactorJct.setText("");
    dialog->CMB_CustomList.setListIndex(1);
    Junction::ApplyJctDialogCommonData(*dialog);
    EXPECT_FLOAT_EQ(dialog->FormJctObj->DesignFactor, 1.0f);
    EXPECT_EQ(dialog->FormJctObj->CustomName, "Gate 6 in");
    Junction::ClearCustomComponentChoice(dialog->CMB_CustomList);
    EXPECT_EQ(dialog->CMB_CustomList.text(), "(None)");
    JunctionsProgramState().CustomJcts.resize(1);
}

TEST_F(JctDialogCode, AfterEditReportsAChangeOnlyForAModelJunction) {
    ClearingShell shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    add(8, 5);
    // The fixture leaves slot 0 null, so the scratch junction has to be put there before index 0
    // can be updated.
    model.JunctionList().Junctions[0] = std::shared_ptr<CJctCommon>(junction(8, 0, 0).release());
    Junction::UpdateJctAfterEdit(OpenModel(), 0);
    // Editing the scratch junction leaves the model as it was, so nothing is reported.
    EXPECT_TRUE(shell.changes.empty());
    Junction::UpdateJctAfterEdit(OpenModel(), 1);
    // Asserted because the next line reads the first entry, which must exist.
    ASSERT_EQ(shell.changes.size(), 1u);
    EXPECT_FALSE(shell.changes[0]);  // no elevation yet
}

TEST_F(JctDialogCode, StepsByNumberWithWrapping) {
    // The numbers 1, 5 and 2 sit at indices 1, 2 and 3. Number order and index order differ, so a
    // step that merely moved along the array would fail.
    add(8, 1);
    add(8, 5);
    add(8, 2);
    EXPECT_EQ(Junction::GetNextJctIndexByNumber(OpenModel(), 3), 2);    // 2 -> 5
    EXPECT_EQ(Junction::GetNextJctIndexByNumber(OpenModel(), 2), 1);    // 5 -> 1
    EXPECT_EQ(Junction::GetNextJctIndexByNumber(OpenModel(), -1), 2);   // 1 back to 5
    EXPECT_EQ(Junction::GetNextJctIndexByNumber(OpenModel(), -2), 3);   // 5 back to 2
    // Index 0 is no model junction and gives 0 back.
    EXPECT_EQ(Junction::GetNextJctIndexByNumber(OpenModel(), 0), 0);
}

TEST_F(JctDialogCode, TabMarkersFindTheirTabByCaption) {
    Form form("Tabs");
    TabDialog tabs(&form, "TAB_Specs", 3);
    tabs.setTabCaption(0, "Model");
    tabs.setTabCaption(1, " &Optimization ");
    // The caption carries blanks and an access key mark, and the tab must be found with both.
    const struct {
        // The optimize, cost and constraints arguments in that order. Optimizing goes before cost:
        // 1, 2, 0 gives the optimize picture. Constraints combine with either one or stand alone,
        // and three zeros give no picture.
        int16_t o, c, k;
        const char* picture;
    } cases[] = {{1, 2, 1, "IMG_OptimizeConstraint"}, {1, 2, 0, "IMG_Optimize"}, {0, 0, 0, ""},
                 {0, 0, 2, "IMG_Constraint"},         {0, 1, 3, "IMG_CostConstraint"}, {0, 1, 0, "IMG_Cost"}};
    for (const auto& c : cases) {
        Junction::UpdateOptimizationTabIcon(tabs, c.o, c.c, c.k);
        EXPECT_EQ(tabs.tab(1).picture, c.picture);
        // A caption beside a picture has no leading blanks; one without a picture has two on both
        // sides. Each round starts from the caption the last one left, so the tab must be found in
        // either form.
        EXPECT_EQ(tabs.tab(1).caption, *c.picture ? "&Optimization  " : "  &Optimization  ");
    }
    Junction::UpdateNotesTabIcon(tabs, "some notes");  // no Notes tab: nothing changes
    EXPECT_EQ(tabs.tab(0).caption, "Model");
    EXPECT_EQ(tabs.tab(0).picture, "");
}

TEST_F(JctDialogCode, CostListOfACompressorInPercent) {
    CJctCommon& j = add(17, 5);
    j.CostMultUnits("Percent");
    // A multiplier set as 50 in percent units has to be listed as "50 %", not as a factor.
    j.SetCostMult(1, 50);
    Form form("Costs");
    ListBox list(&form, "LST_CostsInfo");
    Junction::FillCostInfoList(list, j);
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    EXPECT_EQ(lines[0], "=== COST DATABASES USED ===");
    // The energy section is expected for this junction type along with the general cost databases.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "=== ENERGY COST DATABASES USED ==="), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Material\t50 %"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "=== MAXIMUM COST GROUPS ==="), lines.end());
    // The junction has no maximum cost group assigned, so the closing line reads "None".
    EXPECT_EQ(lines.back(), "End\tNone");
}

// --- lists and icons ---

TEST_F(JctDialogCode, JunctionListsAreSortedByNumber) {
    // Added out of order on purpose: number 10 at index 1, number 2 at index 2 and the branch,
    // number 7, at index 3.
    add(8, 10);
    add(8, 2);
    add(1, 7);
    Form form("Lists");
    ListBox list(&form, "LST");
    ComboBox combo(&form, "CMB");
    auto texts = [](const ListControl& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
        return out;
    };
    Junction::FillJunctionList(OpenModel(), list, 0, false, 0, false, false, true, false);
    // The order is numeric; sorted as text, "10" would come before "2".
    EXPECT_EQ(texts(list), (std::vector<std::string>{"2\tValve", "7\tBranch", "10\tValve"}));
    EXPECT_EQ(list.itemData(0), 2);  // the array index
    // Leaves out junction 7 and asks for numbers as item data, so the second entry carries 10
    // where the array index would be 1.
    Junction::FillJunctionList(OpenModel(), list, 0, false, 7, true, false, true, false);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"2\tValve", "10\tValve"}));
    EXPECT_EQ(list.itemData(1), 10);  // the number
    // Renumbers junction 10 to 12 in place. The lists below are filled anew and must show the new
    // number.
    model.JunctionList().Junctions[1]->Number(model.JunctionList(), model.RawData(), 12);
    // Type 8 keeps the branch out, and a combo box gets blanks and brackets where the list box got
    // a tab. A name equal to the type name is not written twice.
    Junction::FillJunctionList(OpenModel(), combo, 8, false, 0, false, false, true, true);
    EXPECT_EQ(texts(combo), (std::vector<std::string>{"2   (Valve)", "12   (Valve)"}));
    model.JunctionList().Junctions[2]->Name("Feed");
    Junction::FillJunctionList(OpenModel(), combo, 8, false, 0, false, false, true, true);
    // A name of its own is shown in front of the type name.
    EXPECT_EQ(combo.list(0), "2   (Feed) (Valve)");
}

TEST_F(JctDialogCode, TypeListsHoldTheTypesOfTheModel) {
    Form form("Types");
    ComboBox combo(&form, "CMB");
    Junction::FillJctTypeCombo(OpenModel(), combo, true);
    EXPECT_EQ(combo.listCount(), 1);
    EXPECT_EQ(combo.text(), "All Junctions");
    // Without the "All" entry and without junctions, the refill must also remove the entry from
    // the call before and leave nothing selected.
    Junction::FillJctTypeCombo(OpenModel(), combo, false);
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
    add(8, 3);
    add(1, 4);
    Junction::FillJctTypeCombo(OpenModel(), combo, false);
    ASSERT_EQ(combo.listCount(), 2);
    // Sorted by name: Branch comes first although the valve was added before it. The item data is
    // the type code, hence 8 for the second entry.
    EXPECT_EQ(combo.list(0), "Branch");
    EXPECT_EQ(combo.itemData(1), 8);
    std::vector<std::string> names;
    std::vector<int16_t> codes;
    // Both vectors count from 1, so names[1] and codes[2] are the first and second types found;
    // the result is the number of types.
    EXPECT_EQ(Junction::CountAvailableJctTypes(OpenModel(), names, codes, true, true), 2);
    EXPECT_EQ(names[1], "Branch");
    EXPECT_EQ(codes[2], 8);
    // With presentOnly false the two junctions in the model make no difference: 17 + 3 = 20 types.
    EXPECT_EQ(Junction::CountAvailableJctTypes(OpenModel(), names, codes, false, false), 20);  // codes 1 to 17, 20, 21, 26
}

// Records the index of each junction whose label the shared code reports as changed.
class LabelWatchingWorkspace : public DialogLinks::Workspace {
public:
    std::vector<int16_t> labels;
    void JctLabelsChanged(int16_t jctIndex) override { labels.push_back(jctIndex); }
};

TEST_F(JctDialogCode, ANewNumberRenamesAndRedrawsTheLabel) {
    LabelWatchingWorkspace workspace;
    Link<DialogLinks::Workspace>::Scoped linked(&workspace);
    add(8, 5);
    open(1);
    dialog->TXT_JctNumber.setText("6");
    // Writes the new number to the working copy and raises LabelsChanged; the model's junction
    // still has 5 at this point.
    Junction::ApplyJctDialogCommonData(*dialog);
    EXPECT_EQ(dialog->FormJctObj->Number(), 6);
    EXPECT_TRUE(CommonDialogsState().LabelsChanged);
    // Does what OK does, carrying the working copy into the model's junction. This has to come
    // before UpdateJctAfterEdit, which works on the junction in the model.
    model.JunctionList().Junctions[1]->CopyMeFrom(*dialog->FormJctObj, 2, model.RawData());
    Junction::UpdateJctAfterEdit(OpenModel(), 1);
    // Exactly one report, naming the array index 1 and not the number 6.
    EXPECT_EQ(workspace.labels, std::vector<int16_t>{1});
}

TEST(JunctionIcons, KeysAndChoiceNumbers) {
    // The key is type * 1000 + icon * 10 + rotation, here 8000 + 10 + 0. Set "l" adds 4 to the
    // rotation: 17000 + 20 + 3 + 4 = 17027. "S" counts like "s": 3000 + 120 + 1 = 3121.
    EXPECT_EQ(Junction::GetJctIconKey(8, 1, 0, "s"), 8010);
    EXPECT_EQ(Junction::GetJctIconKey(17, 2, 3, "l"), 17027);
    EXPECT_EQ(Junction::GetJctIconKey(3, 12, 1, "S"), 3121);
    // Takes the icon part back out of the key: without the type's thousands and the last digit,
    // 3121 leaves 12 and 17027 leaves 2. 8000 would leave 0, which is raised to 1.
    EXPECT_EQ(Junction::GetIconChoiceNumber("3121"), 12);
    EXPECT_EQ(Junction::GetIconChoiceNumber("17027"), 2);
    EXPECT_EQ(Junction::GetIconChoiceNumber("8000"), 1);
    EXPECT_EQ(Junction::GetIconNumberFromKey("17027"), 0);
}

// Our drawings, lacking some keys.
class SomeIcons : public Junction::IconResources {
public:
    // The keys that have a picture. For any other key IconPicture returns an empty text, which the
    // loader takes as missing.
    std::vector<int16_t> have;
    std::string IconPicture(int16_t key) override {
        return std::find(have.begin(), have.end(), key) != have.end() ? "icon " + std::to_string(key) : "";
    }
    // Has a picture for whatever type is asked, so the fallback chain has an end.
    std::string ToolboxPicture(int16_t jctType) override { return "toolbox " + std::to_string(jctType); }
};

TEST(JunctionIcons, AMissingPictureFallsBackAlongTheChain) {
    SomeIcons icons;
    Link<Junction::IconResources>::Scoped linked(&icons);
    Form form("Icons");
    Image image(&form, "IMG_Icon");
    // The wanted key is 8000 + index * 10 + rotation. Index 3, rotation 3 asks for 8033; failing
    // that another rotation of the same variant is used, such as 8031, then variant 1 as 8010.
    // With no icons at all the toolbox picture is shown and index 1, rotation 0 come back.
    const struct {
        std::vector<int16_t> have;
        int16_t index, rotation;
        const char* picture;
        int16_t gotIndex, gotRotation;
    } cases[] = {
        {{8033, 8031}, 3, 3, "icon 8033", 3, 3},
        {{8031}, 3, 3, "icon 8031", 3, 1},
        {{8030}, 3, 2, "icon 8030", 3, 0},
        {{8010}, 3, 3, "icon 8010", 1, 0},
        {{}, 3, 1, "toolbox 8", 1, 0},
    };
    for (const auto& c : cases) {
        icons.have = c.have;
        // Working copies, because the loader overwrites both with the index and rotation that had
        // a picture.
        int16_t index = c.index, rotation = c.rotation;
        Junction::LoadJctIconPicture(image, 0, 5, 8, index, rotation);
        EXPECT_EQ(image.picture(), c.picture);
        EXPECT_EQ(index, c.gotIndex) << c.picture;
        EXPECT_EQ(rotation, c.gotRotation) << c.picture;
    }
}

// --- data tables ---

class GridTables : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Four columns and six rows: column 0 and row 0 are for headings, which leaves rows 1 to 5
    // with three values each. The headings C1 to C3 reappear in the format window's text.
    GridTables() {
        grid.setCols(4);
        grid.setRows(6);
        for (int c = 1; c < 4; ++c) grid.setTextMatrix(0, c, "C" + std::to_string(c));
        platform::system::clipboard().Clear();
    }
    // Written in binary mode so that line ends and odd bytes reach the file as given. The stream
    // is a temporary that closes at the end of its statement, so the file is complete before
    // anything reads it. A second call overwrites the first file.
    std::string file(const std::string& text) {
        const std::string path = (folder.path() / "import.txt").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::vector<std::string> row(int r) {
        return {grid.textMatrix(r, 1), grid.textMatrix(r, 2), grid.textMatrix(r, 3)};
    }
    TestScript script;
    testsupport::TempFolder folder;
    Form form{"Tables"};
    Grid grid{&form, "GRD_Data"};
};

TEST_F(GridTables, ImportFillsWhatItCanAndLeavesTheRowsBelow) {
    // Lies below the two imported lines, to show that the import does not empty the rest of the
    // table.
    grid.setTextMatrix(4, 1, "9");
    // Starts at the failure value, so the 0 checked below must have been set by the import.
    int16_t status = -1;
    Junction::ImportDataFileIntoGrid(grid, file("1.5,2.5\n,3\n"), 0, false, status, 3, -1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(row(1), (std::vector<std::string>{"1.5", "2.5", ""}));
    // The empty field before the comma keeps its place, so 3 goes to the second column and not the
    // first.
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "3", ""}));
    EXPECT_EQ(grid.textMatrix(4, 1), "9");
    // Two lines were read, so the current row is the one after them, with the selection reaching
    // to the last row, 5.
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.rowSel(), 5);
    // Bad numbers, long lines and binary bytes: what is a number is taken, the rest stays empty.
    Junction::ImportDataFileIntoGrid(grid, file(std::string("x\x01\xff,7,") + std::string(5000, '8') + "\n1e99,2\n"),
                                     0, false, status, 3, -1);
    EXPECT_EQ(status, 0);
    // Row 1 held 1.5 from the first import. A field that is no number empties its cell and does
    // not keep the old value.
    EXPECT_EQ(row(1)[0], "");
    EXPECT_EQ(row(1)[1], "7");
}

TEST_F(GridTables, ACancelledFileOrFormatChoiceLeavesTheGrid) {
    grid.setTextMatrix(1, 1, "4");
    script.expectFileDialog("Import File").cancel();
    Junction::ImportGridDataFromFile(grid);
    // The file itself is a good one, so an unchanged grid below is due to the format window's
    // answer alone.
    const std::string path = file("1,2,3\n");
    script.expectFileDialog("Import File").choose(path);
    Junction::ImportGridDataFromFile(grid);  // the data-format window says no
    EXPECT_EQ(grid.textMatrix(1, 1), "4");
}

// Answers the data-format window without showing it: keeps the contents line it was given, chooses
// separator 2 and a skipped first line, and accepts.
class FormatChosen : public DialogLinks::Shell {
public:
    std::string contents;
    bool ShowCompressorFormat(const std::string&, const std::string& format, int32_t& separator,
                              bool& ignoreFirstLine) override {
        contents = format;
        separator = 2;
        ignoreFirstLine = true;
        return true;
    }
};

TEST_F(GridTables, ImportThroughTheFormatWindowAndAMissingFile) {
    FormatChosen shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    // Separated by tabs, to go with separator 2. The first line holds headings and must be
    // skipped, or it would be read as row 1.
    const std::string path = file("Q\tdH\tEff\n1\t2\tabc\n");
    script.expectFileDialog("Import File").choose(path);
    Junction::ImportGridDataFromFile(grid);
    // The text is put together from the grid's own headings, not from those in the file.
    EXPECT_EQ(shell.contents, "Contents: C1, C2, C3");
    // "abc" is no number, so the third cell is empty while the other two values of the line are
    // kept.
    EXPECT_EQ(row(1), (std::vector<std::string>{"1", "2", ""}));
    script.expectMessage("Could not find specified import file: " + path + "x. Import was not completed.");
    int16_t status = -1;
    // The added "x" names a file that does not exist. The user is told, and the status must be -1.
    Junction::ImportDataFileIntoGrid(grid, path + "x", 0, false, status, 3, -1);
    EXPECT_EQ(status, -1);
}

TEST_F(GridTables, PasteSpreadsFromTheCurrentCellAndCopyTakesTheData) {
    grid.select(4, 1);  // the second-last data row
    // Four rows are pasted from row 4 of a table that ends at row 5. The first two fit; 5 to 8 are
    // dropped, and no rows are added for them.
    platform::system::clipboard().SetText("1\t2\r\n3\t4\r\n5\t6\r\n7\t8");
    Junction::PasteClipboardIntoGrid(grid);
    EXPECT_EQ(row(4), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(row(5), (std::vector<std::string>{"3", "4", ""}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "", ""}));
    // A pasted cell that is no number is emptied; a line feed alone ends a row too.
    grid.select(1, 2);
    // Starts in column 2: "abc" falls there and is emptied, 9 goes to column 3. In the second line
    // the 5 lies beyond the last column and is dropped.
    platform::system::clipboard().SetText("abc\t9\n\x01\xfe\t\t\t\t\t5\n");
    Junction::PasteClipboardIntoGrid(grid);
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "", "9"}));
    Junction::CopyGridToClipboard(grid);
    // Row 1 is two empty cells and 9, joined by tabs and ended by a carriage return and line feed.
    // That makes five characters; the sixth is the first tab of row 2.
    EXPECT_EQ(platform::system::clipboard().GetText().substr(0, 6), "\t\t9\r\n\t");
    platform::system::clipboard().Clear();
    Junction::PasteClipboardIntoGrid(grid);  // nothing to paste
    EXPECT_EQ(grid.textMatrix(1, 3), "9");
}

TEST_F(GridTables, TheRowUnderAPosition) {
    // Rows of 240 twips carry row data 100 to 105, so the result names the row that was hit.
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setRowHeight(r, 240);
        grid.setRowData(r, 100 + r);
    }
    grid.setRowHidden(2, true);
    EXPECT_EQ(Junction::GetGridRowDataAtY(grid, 100), 100);
    // Row 1 covers the heights from 240 up to 480.
    EXPECT_EQ(Junction::GetGridRowDataAtY(grid, 300), 101);
    // A hidden row takes up no height, so row 3 follows row 1 directly and begins at 480.
    EXPECT_EQ(Junction::GetGridRowDataAtY(grid, 500), 103);  // row 2 is hidden
    // The five visible rows end at 5 * 240 = 1200, far above this height, so there is no row to
    // report.
    EXPECT_EQ(Junction::GetGridRowDataAtY(grid, 5000), 0);
}

}  // namespace jdc
