/*
 * Drives the parameter and unit preference dialog through simulated user actions and compares what
 * reaches the open model's preference records, its unit families and the program around it. The
 * fixture rebuilds the families, resets the records and links in a fake program, so a dialog
 * constructed inside a test finds a known state. The dialog changes unit visibility directly in
 * the families and puts it back on Cancel, while unit system and preferred units wait for OK; many
 * tests take a snapshot first to tell the two apart. The later tests hide units and call the unit
 * checks and the model walk without a dialog, comparing the report text line by line.
 */
#include "ui/output/ParameterUnitPreferencesForm.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/ModelFile.h"
#include "fluids/SystemProperties.h"
#include "model/components/CJctSpray.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/CRawDataSet.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "files/OutputControl.h"
#include "foundation/SectionReader.h"
#include "files/OutputParamCatalogue.h"
#include "platform/Link.h"
#include "platform/ui/TestScript.h"
#include "ui/dialogs/units/ApplyUnitsForm.h"
#include "foundation/Version.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitPreferences.h"
#include "units/UnitsTestFixture.h"
#include "model/pipes/PipesState.h"
#include "units/UnitsState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"

namespace {

// The statuses of the open model's units, which the dialog's tests show.
std::vector<int16_t> statuses(int family) {
    // Unit positions run from 1 to NumUnits inclusive, so entry 0 of the result belongs to
    // position 1.
    std::vector<int16_t> out;
    const CUnitFamily& f = OpenModel().ModelUnits().UnitFamilies[static_cast<size_t>(family)];
    for (int p = 1; p <= f.NumUnits(); ++p) out.push_back(f.UnitType(p)->Status);
    return out;
}

// Returns a copy taken by value, so a snapshot from before a dialog stays unchanged while the
// dialog edits the families. Comparing two snapshots notices a unit shown or hidden anywhere, and
// also one added or removed, because the inner vectors then differ in length. Preferred units are
// not part of it and are compared separately.
std::vector<std::vector<int16_t>> allStatuses() {
    std::vector<std::vector<int16_t>> out;
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family) out.push_back(statuses(family));
    return out;
}

// The row in the list need not equal the family number, so the search goes by the item data that
// each row carries. The result is -1 when the family is not listed, and chooseFamily hands that on
// unchecked.
int listIndexOfFamily(const platform::ui::ListBox& list, int family) {
    for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == family) return i;
    return -1;
}

// Positions count from 1, so a result above 0 means the unit was found; the result is the position
// that HideUnitType and GetUnitTypeStatus take.
int16_t positionOf(const Units::UnitsModelModuleState& units, int family, const std::string& unit) {
    return Units::GetUnitIndexInFamily(units, family, unit);
}

// The program around the dialog: a scripted model scan, one database and what the dialog asked of them.
class FakeSurroundings : public ParameterPreferenceSurroundings {
public:
    // Counts the request even when no callback is set. Without scanWith nothing is added to the
    // scan's report, so a test that wants a report after OK has to supply the callback.
    void ScanModelUnits(const Model&, ModelUnitScan& scan) override {
        ++scans;
        if (scanWith) scanWith(scan);
    }
    bool OutputExists(const Model&) override { return outputExists; }
    void RebuildOutput() override { ++rebuilds; }
    void MarkModelChanged(const Model&) override { ++changed; }
    void ShowHelpTopic(int32_t topic) override { help = topic; }
    void ShowCalculator() override { ++calculators; }
    // Index 3 and the name "Plant DB" are given for any section, but a state other than 0 comes
    // back for section 7 alone, and only once a test has raised paramState. With the default 0 the
    // dialog's database switch stays disabled.
    int16_t PreferenceDatabase(int16_t section, int16_t& index, std::string& description) override {
        index = 3;
        description = "Plant DB";
        return section == 7 ? paramState : 0;
    }
    // Each triple keeps the order index, section, flag, so ticking the database switch and
    // pressing OK is expected to leave {3, 7, 1}.
    void SetPreferenceDatabaseFlag(int16_t index, int16_t section, int16_t flag) override {
        flags.push_back({index, section, flag});
    }
    // The third entry is a filler that lets loads share the array type of flags. Writing 3 to
    // PipeDesign leaves a visible trace, since the fixture's record starts at 1.
    void LoadDatabasePreferences(const Model& model, int16_t index, int16_t section) override {
        loads.push_back({index, section, 0});
        model.PipeGroups().ParameterPrefs.PipeDesign = 3;
    }
    bool CheckUserDefaultsFile() override { return hasUserDefaults; }
    // Replaces both records whole, unit system and preferred units included. That lets a test tell
    // which fields the dialog keeps from the defaults and which ones hold the model's own values
    // afterwards.
    void ReadUserDefaultPreferences(const Model& model) override {
        model.PipeGroups().ParameterPrefs = userDefaults;
        model.PipeGroups().NewObjectPrefs = userExtras;
    }
    // Copies the records as they stand at the moment of the call, so the test sees what the dialog
    // had put into the model for the write, even if the dialog puts some fields back later.
    void WriteUserDefaultPreferences(const Model& model) override {
        userDefaults = model.PipeGroups().ParameterPrefs;
        userExtras = model.PipeGroups().NewObjectPrefs;
        ++writes;
    }
    bool hasUserDefaults = false;
    ParameterPreferences userDefaults;
    NewObjectPreferences userExtras;
    int writes = 0;

    // A plain function pointer, so a lambda assigned here cannot capture; whatever it needs must
    // come through the scan it is given.
    void (*scanWith)(ModelUnitScan&) = nullptr;
    int16_t paramState = 0;
    bool outputExists = false;
    int scans = 0, rebuilds = 0, changed = 0, calculators = 0;
    int32_t help = 0;
    std::vector<std::array<int16_t, 3>> flags, loads;
};

// The settings layer's section lines, reduced to two parameter keys and the unit system.
class FakeSections : public DIALOG::ModelFileSections {
public:
    // The sections with empty bodies add nothing to a preferences file, so only the lines written
    // by the two methods with output can make the round trip.
    void WriteToolboxSettings(const Model&, std::ostream&) override {}
    void WriteWorkspacePreferences(const Model&, std::ostream&) override {}
    void WriteParameterPreferences(const Model& model, std::ostream& file) override {
        // The keys must match those passed to value() in the read methods. With a design factor of
        // 2.5 and the last-pipe box ticked, the lines are "PipeDesign= 2.5" and "UseLastPipe= -1",
        // each ended by a carriage return and line feed.
        file << "PipeDesign= " << model.ParameterPrefs().PipeDesign << "\r\nUseLastPipe= " << model.NewObjectPrefs().UseLastPipe << "\r\n";
    }
    void WriteUnitSystemLines(const Model& model, std::ostream& file) override { file << "Unit System= " << model.ParameterPrefs().UnitSystem << "\r\n"; }
    void WriteModelDataPreferences(const Model&, std::ostream&) override {}
    void WriteFontPreferences(const Model&, std::ostream&) override {}
    std::string ReadToolboxPreferences(const Model&) override { return {}; }
    std::string ReadWorkspacePreferences(const Model&) override { return {}; }
    std::string ReadParameterPreferences(const Model& model) override {
        // Values go straight into the records of the model passed in; it is the dialog's task to
        // keep them from staying there before OK, which the round-trip test checks.
        model.ParameterPrefs().PipeDesign = std::stof(value("PipeDesign"));
        model.NewObjectPrefs().UseLastPipe = static_cast<int16_t>(std::stoi(value("UseLastPipe")));
        return {};
    }
    std::string ReadUnitSystemLines(const Model& model) override {
        model.ParameterPrefs().UnitSystem = static_cast<int16_t>(std::stoi(value("Unit System")));
        return {};
    }
    std::string ReadModelDataPreferences(const Model&) override { return {}; }
    std::string ReadFontPreferences(const Model&) override { return {}; }
    void LoadToolboxDefaults(const Model&) override {}
    void LoadWorkspaceDefaults(const Model&) override {}
    void LoadParameterDefaults(const Model&) override {}
    void LoadUnitDefaults(const Model&) override {}
    void LoadModelDataDefaults(const Model&) override {}
    void InsertReliefValveTool() override {}

private:
    // Each lookup starts with its own index of 0, so no position carries over from one key to the
    // next and the callers may ask for keys in any order.
    static std::string value(const std::string& key) {
        int32_t index = 0;
        std::string text, error;
        READMOD::FindSectionValue(key, index, text, error);
        // std::stof and std::stoi throw on an empty string, so a key without a value reads as "0"
        // instead.
        return text.empty() ? "0" : text;
    }
};

// Puts the open model into a known state for each test and links the fake program to the dialog. A
// test sets the members of around before the action that needs them, constructs the form, acts
// through user() and then reads the records, the families and the counters in around.
class ParameterPreferenceFormTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The body runs after all members are built, so the links already exist here.
    // Default-constructed records hold no chosen preferred units, so each family gets its default
    // for unit system 0; tests compare against the same call. The product name is set because the
    // caption of one button is built from it: "Stravo &Default".
    ParameterPreferenceFormTest() {
        Units::BuildUnitFamilies(model.ModelUnits());
        model.PipeGroups().ParameterPrefs = ParameterPreferences{};
        model.PipeGroups().NewObjectPrefs = NewObjectPreferences{};
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            model.PipeGroups().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, 0);
        Version::Texts().ProductName = "Stravo";
    }
    // The records belong to the open model and not to the fixture, so they are reset here to keep
    // one test's preferences out of the next.
    ~ParameterPreferenceFormTest() override {
        model.PipeGroups().ParameterPrefs = ParameterPreferences{};
        model.PipeGroups().NewObjectPrefs = NewObjectPreferences{};
    }

    // The cast is to a reference, so if another kind of answerer is installed the call throws
    // std::bad_cast instead of returning null.
    platform::ScriptedAnswerer& answers() { return dynamic_cast<platform::ScriptedAnswerer&>(platform::answerer()); }

    // Opens tab 1 before touching the family list, because the frame of that tab is disabled while
    // tab 0 is showing. Choosing the family is also what fills the list of units that the callers
    // go on to use.
    void chooseFamily(ParameterPreferenceForm& form, int family) {
        form.TAB_ParamPreferences.user().choose(1);
        form.LST_UnitFamily.user().choose(listIndexOfFamily(form.LST_UnitFamily, family));
    }

    // Members are built in the order they are declared: model must come first because its record's
    // address is taken here, and around must come before the link that points at it. Destruction
    // runs the other way, so aroundLink_ ends before around does.
    Link<ParameterUnitPreferences>::Scoped recordLink_{&model.PipeGroups().ParameterPrefs};
    FakeSurroundings around;
    Link<ParameterPreferenceSurroundings>::Scoped aroundLink_{&around};
};

TEST_F(ParameterPreferenceFormTest, LoadsOnTheParameterTabWithItsCaptions) {
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.caption(), "Parameter and Unit Preferences");
    EXPECT_EQ(form.BTN_AppDefaults.caption(), "Stravo &Default");
    EXPECT_EQ(form.TAB_ParamPreferences.currentTab(), 0);
    // The frame of the tab in front is enabled and the other one is not, which is why tests change
    // tabs before they use controls on the second one.
    EXPECT_TRUE(form.FRM_TabFolder[0].enabled());
    EXPECT_FALSE(form.FRM_TabFolder[1].enabled());
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "1");
    // No database supplies parameter preferences: the switch is off and cannot be used.
    EXPECT_EQ(form.CHK_DBParam.value(), platform::ui::vbUnchecked);
    EXPECT_FALSE(form.CHK_DBParam.enabled());
    form.BTN_Help.user().click();
    EXPECT_EQ(around.help, 532);
    // Cleared so that the second 532 can only come from the F1 key and not be left over from the
    // Help button.
    around.help = 0;
    form.user().key(platform::ui::vbKeyF1);
    EXPECT_EQ(around.help, 532);
    form.user().key(platform::ui::vbKeyK, platform::ui::vbCtrlMask);
    EXPECT_EQ(around.calculators, 1);
    form.BTN_Cancel.user().click();
}

TEST_F(ParameterPreferenceFormTest, DesignFactorEntriesAreCheckedWhenLeft) {
    struct Case {
        std::string typed;
        std::string message;  // empty: accepted
        std::string after;
    };
    // A refused number is not always left alone: "0" and "abc" stay as typed, but "-2" is reported
    // and then becomes "2". An accepted number is rewritten in its shortest form, "1.50" as "1.5".
    // An empty box passes without a message, since OK later reads it as the neutral factor 1.
    const Case cases[] = {
        {"0", "A Design Factor less than or equal to 0 is not allowed. Please enter a new Design Factor.", "0"},
        {"-2", "A Design Factor less than or equal to 0 is not allowed. Please enter a new Design Factor.", "2"},
        {"abc", "Improper entry for Design Factor.", "abc"},
        {"1.50", "", "1.5"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        // The answerer keeps its messages across the whole loop, so each case is judged by the
        // growth in the count: unchanged when the entry is accepted, one more when it is refused.
        const size_t before = answers().messages.size();
        form.TXT_DesignFactorJct.setText(c.typed);
        platform::ui::EventArgs args;
        // The check belongs to leaving the box, and setText only fills in the text, so the event
        // is raised by hand.
        form.TXT_DesignFactorJct.raise(platform::ui::Event::LostFocus, args);
        if (c.message.empty()) {
            EXPECT_EQ(answers().messages.size(), before) << c.typed;
        } else {
            ASSERT_EQ(answers().messages.size(), before + 1) << c.typed;
            EXPECT_EQ(answers().lastMessage(), c.message);
        }
        EXPECT_EQ(form.TXT_DesignFactorJct.text(), c.after) << c.typed;
        form.BTN_Cancel.user().click();
    }
}

TEST_F(ParameterPreferenceFormTest, OkWritesTheParameterTabIntoTheRecord) {
    model.PipeGroups().NewObjectPrefs.ElevationSpecified = -1;  // an old record's "specified"
    model.PipeGroups().ParameterPrefs.DefaultElevation = 12;
    model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "feet";
    model.PipeGroups().NewObjectPrefs.UseLastPipe = 0;
    {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        // The stored -1 is no button index, yet it has to select button 1. After OK the record
        // holds 1, so the old form is converted as soon as the dialog is confirmed once.
        EXPECT_TRUE(form.OPT_ElevationSpecified[1].value());
        EXPECT_EQ(form.TXT_DefaultElevation.text(), "12");
        EXPECT_EQ(form.CMB_DefaultElevationUnits.text(), "feet");
        EXPECT_EQ(form.CMB_DefaultMaterial.text(), "(Unspecified)");
        // The record was set to 0, so a single click ticks the box. A ticked box is stored as -1
        // and not as 1, which matters to code that compares this field.
        form.CHK_UseLastPipeData.user().click();
        form.TXT_DesignFactorPipe.setText("");
        form.TXT_DesignFactorCompressor.setText("2.5");
        form.BTN_OK.user().click();
        EXPECT_FALSE(form.isLoaded());
    }
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs.ElevationSpecified, 1);
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, 12);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevationUnits, "feet");
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs.UseLastPipe, -1);
    // The material shown as "(Unspecified)" is stored under another name, "None"; the display text
    // itself must not reach the record.
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs.DefaultMaterial, "None");
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, 1);  // an empty box means the neutral factor
    EXPECT_FLOAT_EQ(model.PipeGroups().NewObjectPrefs.CompressorDesign, 2.5f);
    EXPECT_EQ(around.changed, 1);

    // "Unspecified" empties and greys the elevation entry; OK stores no elevation.
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    // This second dialog opens on what the first one stored, an elevation of 12 feet, so the empty
    // text and the emptied unit list come from the click and not from an empty record.
    form.OPT_ElevationSpecified[0].user().click();
    EXPECT_EQ(form.TXT_DefaultElevation.text(), "");
    EXPECT_FALSE(form.TXT_DefaultElevation.enabled());
    EXPECT_EQ(form.CMB_DefaultElevationUnits.listCount(), 0);
    form.BTN_OK.user().click();
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs.ElevationSpecified, 0);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevationUnits, "None");
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, 0);
}

// A default elevation typed in metres is kept as typed and a new junction stands at it: 3.5 m / 0.3048 m/ft
// (NIST SP 811) = 11.4829 ft.
TEST_F(ParameterPreferenceFormTest, ADefaultElevationInMetresIsKeptAsTypedAndANewJunctionStandsAtIt) {
    model.PipeGroups().NewObjectPrefs.ElevationSpecified = 0;
    {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        // With ElevationSpecified at 0 the dialog opens with the elevation entry greyed and its
        // unit list empty. Button 1 therefore has to be clicked before a unit can be chosen and a
        // number typed.
        form.OPT_ElevationSpecified[1].user().click();
        form.CMB_DefaultElevationUnits.user().choose("meters");
        form.TXT_DefaultElevation.user().type("3.5");
        form.BTN_OK.user().click();
        EXPECT_FALSE(form.isLoaded());
    }
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs.ElevationSpecified, 1);
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevation, 3.5f);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.DefaultElevationUnits, "meters");
    // Built after OK, so it takes its elevation from the record just stored. Its unit stays
    // "meters", while the number compared is in feet.
    CJctCommon junction(model.PipeGroups());
    EXPECT_EQ(junction.ElevationUnits(), "meters");
    EXPECT_NEAR(junction.JctElevation(1), 3.5 / 0.3048, 1e-4);

    // Shown again as typed; a unit the list no longer offers shows no number.
    {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        EXPECT_EQ(form.TXT_DefaultElevation.text(), "3.5");
        EXPECT_EQ(form.CMB_DefaultElevationUnits.text(), "meters");
        form.BTN_Cancel.user().click();
    }
    // Written straight into the record, because the dialog offers no such unit. DefaultElevation
    // still holds 3.5, so the empty box that follows is due to the unit alone.
    model.PipeGroups().ParameterPrefs.DefaultElevationUnits = "furlongs";
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.TXT_DefaultElevation.text(), "");
}

TEST_F(ParameterPreferenceFormTest, DatabaseParametersSwitchLoadsTheDatabaseAtOk) {
    // A state other than 0 makes the fake report a database for the parameter section, and that
    // enables the switch.
    around.paramState = 2;
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    EXPECT_TRUE(form.CHK_DBParam.enabled());
    EXPECT_EQ(form.CHK_DBParam.caption(), "Database Parameters: Plant DB");
    form.CHK_DBParam.user().click();
    // Any parameter edit takes the switch off again.
    form.OPT_ElevationSpecified[2].user().click();
    EXPECT_EQ(form.CHK_DBParam.value(), platform::ui::vbUnchecked);
    form.CHK_DBParam.user().click();
    form.BTN_OK.user().click();
    // The switch was ticked, taken off by an edit and ticked again, yet one load is expected:
    // ticking alone loads nothing, and OK does the work. The design factor box still showed 1 at
    // that point, so the 3 found in the record afterwards means the dialog's own values did not
    // overwrite what the database supplied.
    ASSERT_EQ(around.loads.size(), 1u);
    EXPECT_EQ(around.loads[0][0], 3);
    EXPECT_EQ(around.loads[0][1], 7);
    // The database's values reach the record through the dialog.
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, 3);
    ASSERT_EQ(around.flags.size(), 1u);
    EXPECT_EQ(around.flags[0], (std::array<int16_t, 3>{3, 7, 1}));
}

TEST_F(ParameterPreferenceFormTest, CancelAndTheCloseBoxPutTheUnitFamiliesBack) {
    const auto before = allStatuses();
    // A copy, not a reference, so it still holds the old values when the record is compared at the
    // end.
    const ParameterPreferences record = model.PipeGroups().ParameterPrefs;
    {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        chooseFamily(form, Units::LengthUnits);
        form.BTN_AddSI.user().click();
        form.BTN_RemoveAll.user().click();
        // Makes sure the clicks really changed the families; without this the equality after
        // Cancel would also hold if the buttons did nothing.
        EXPECT_NE(allStatuses(), before);
        form.BTN_Cancel.user().click();
    }
    EXPECT_EQ(allStatuses(), before);
    {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        chooseFamily(form, Units::PressureUnits);
        form.BTN_AddEnglish.user().click();
        form.BTN_RemoveAll.user().click();
        // Closing the window must behave like Cancel. Another family and the other add button are
        // used here, so restoring is not tied to the family edited in the first dialog.
        form.user().close();
    }
    EXPECT_EQ(allStatuses(), before);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits, record.PreferredUnits);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, record.UnitSystem);
}

TEST_F(ParameterPreferenceFormTest, OkRefusesAFamilyWithoutUnitsOrWithAnUnavailablePreferredUnit) {
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    chooseFamily(form, Units::LengthUnits);
    form.BTN_RemoveAll.user().click();
    // Goes back to tab 0 so that the refused OK has to open tab 1 itself and select the family at
    // fault.
    form.TAB_ParamPreferences.user().choose(0);
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(answers().lastMessage(),
              "There must be at least one unit selected for:\r\n" + Units::GetUnitFamilyName(Units::LengthUnits));
    EXPECT_EQ(form.TAB_ParamPreferences.currentTab(), 1);
    EXPECT_EQ(form.LST_UnitFamily.itemData(form.LST_UnitFamily.listIndex()), Units::LengthUnits);

    // Show one unit that is not the preferred one: the preferred unit is now hidden.
    int other = 0;
    // Remove All hides the units but leaves rows in this list, so a row whose name differs from
    // the preferred unit can be looked for. The bound is tested first, and the assertion that
    // follows stops the test if each row was the preferred unit.
    while (other < form.LST_UnitsUsed.listCount() &&
           form.LST_UnitsUsed.list(other) == form.GetListedPreferredUnit(Units::LengthUnits))
        ++other;
    ASSERT_LT(other, form.LST_UnitsUsed.listCount());
    // Choosing a row as the user shows its unit, whereas setListIndex further on only makes a row
    // the current one. Now the family has a shown unit, so OK gets past the first refusal and
    // meets the second.
    form.LST_UnitsUsed.user().choose(other);
    // Kept by name, because the row number is looked up again before the unit is made preferred.
    const std::string shown = form.LST_UnitsUsed.list(other);
    const int beeps = answers().beeps;
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(answers().beeps, beeps + 1);
    EXPECT_EQ(answers().lastMessage(), "The preferred unit for " + Units::GetUnitFamilyName(Units::LengthUnits) +
                                           " is not currently available.\r\nPlease choose another preferred unit.");

    // Making the shown unit preferred lets OK through, and the record takes it.
    form.LST_UnitsUsed.setListIndex(form.LST_UnitsUsed.indexOf(shown));
    form.BTN_SetPreferred.user().click();
    // The answer has to be in place before OK is clicked: the preferred unit has changed, so OK
    // asks about the output parameters and waits for a reply.
    answers().answerMessage(platform::vbNo);  // leave the output parameters' units alone
    EXPECT_EQ(form.GetListedPreferredUnit(Units::LengthUnits), shown);
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits[Units::LengthUnits], shown);
}

TEST_F(ParameterPreferenceFormTest, SetPreferredWithoutACurrentUnitAsksForOne) {
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    chooseFamily(form, Units::PressureUnits);
    // The row's text is remembered so that the refused click can be shown to have left the
    // family's entry as it was.
    const std::string before = form.LST_UnitFamily.list(form.LST_UnitFamily.listIndex());
    form.BTN_SetPreferred.user().click();
    EXPECT_EQ(answers().lastMessage(), "Please choose one of the units in the \"Units to be Used\" list (on the right) "
                                       "to set as the preferred unit.");
    EXPECT_EQ(form.LST_UnitFamily.list(form.LST_UnitFamily.listIndex()), before);
    // Only the monetary family has custom units to edit here.
    EXPECT_FALSE(form.BTN_CustomUnit.enabled());
    chooseFamily(form, Units::MonetaryUnits);
    EXPECT_TRUE(form.BTN_CustomUnit.enabled());
    form.BTN_Cancel.user().click();
}

TEST_F(ParameterPreferenceFormTest, ApplyDefaultUnitsEnglishShowsOnlyEnglishAndNeutralUnits) {
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    form.TAB_ParamPreferences.user().choose(1);
    // Button 1 is the English system. Choosing it disables the SI box, and the units change only
    // with the next click, on the button that applies the defaults.
    form.OPT_UnitSystem[1].user().click();
    EXPECT_FALSE(form.CHK_ApplySI.enabled());
    form.BTN_SetCustomUnits.user().click();
    int checked = 0;
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family) {
        const CUnitFamily& f = model.ModelUnits().UnitFamilies[static_cast<size_t>(family)];
        for (int p = 1; p <= f.NumUnits(); ++p) {
            const CUnitType& u = *f.UnitType(p);
            // The two conditions together cover both directions: a shown unit is never SI, and a
            // hidden one is always SI. English and neutral units therefore may not be hidden,
            // which checking the shown ones alone would miss.
            if (u.Status == UnitShown) {
                EXPECT_NE(u.System, UnitSystemSI) << family << " " << u.Name;
            }
            if (u.Status == UnitHidden) {
                EXPECT_EQ(u.System, UnitSystemSI) << family << " " << u.Name;
            }
        }
        // Families with another status are passed over for the preferred unit only; their units
        // have already been checked above.
        if (Units::GetFamilyStatus(family) != 1) continue;
        EXPECT_EQ(form.GetListedPreferredUnit(family), Units::GetDefaultUnit(family, 1)) << family;
        ++checked;
    }
    // Guards against a loop that skips nearly all families and so would pass without having
    // compared much.
    EXPECT_GT(checked, 20);
    // The record keeps its preferred units until OK.
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits[Units::LengthUnits], Units::GetDefaultUnit(Units::LengthUnits, 0));
    form.BTN_Cancel.user().click();
}

TEST_F(ParameterPreferenceFormTest, UnitChecksShowHiddenUnitsOnceAndReportThem) {
    const int16_t ft = positionOf(model.ModelUnits(), Units::LengthUnits, "feet");
    ASSERT_GT(ft, 0);
    Units::HideUnitType(model.ModelUnits(), Units::LengthUnits, ft);
    // The scan carries the families it may change together with the report it builds, so the
    // checks below influence each other: once a unit has been shown again, later uses of it add no
    // line.
    ModelUnitScan scan{model.ModelUnits()};
    using namespace ParameterUnitChecks;
    CheckObjectUnit(scan, "Jct #", 12, Units::LengthUnits, "feet", "Elevation");
    CheckObjectUnit(scan, "Pipe #", 4, Units::LengthUnits, "feet", "Length");  // already met: no second line
    // Neither "None" nor a name the family does not know adds a line, so the report holds only the
    // first use of "feet".
    CheckObjectUnit(scan, "Pipe #", 5, Units::LengthUnits, "None", "Length");
    CheckObjectUnit(scan, "Pipe #", 6, Units::LengthUnits, "furlongs", "Length");
    EXPECT_EQ(scan.Report, "\r\nJct # 12 Elevation feet");
    EXPECT_EQ(Units::GetUnitTypeStatus(model.ModelUnits(), Units::LengthUnits, ft), UnitShown);
    // The place before the number is kept for the sign: 12 is written "Jct # 12" with a blank, and
    // -3 is written "Jct #-3" without one.
    EXPECT_EQ(ReportLine("Jct #", -3, "Density", "lbm/ft3"), "\r\nJct #-3 Density lbm/ft3");

    struct Case {
        int16_t lossType, flowType;
        std::string expected;
    };
    // Loss type 1 checks nothing, 2 checks only the flow, 3 checks pressure and then flow, and 99
    // checks both under another heading. The flow type picks the family of the flow unit: with 2,
    // "feet/sec" is looked up as a velocity and reported as such, while 0 treats "gal/min" as a
    // volumetric flow rate.
    const Case cases[] = {
        {1, 0, ""},
        {2, 0, "\r\nJct # 7 Loss Model Flow Rate gal/min"},
        {3, 2, "\r\nJct # 7 Loss Model Pressure psia\r\nJct # 7 Loss Model Velocity feet/sec"},
        {99, 0, "\r\nJct # 7 Compressor Curve Pressure psia\r\nJct # 7 Compressor Curve Flow Rate gal/min"},
    };
    for (const Case& c : cases) {
        // The case before may have shown some of these units again, so the families are rebuilt
        // and the three units hidden afresh. Without this a later case would find nothing hidden
        // and report nothing.
        Units::BuildUnitFamilies(model.ModelUnits());
        for (auto [family, unit] : {std::pair{Units::PressureUnits, "psia"}, std::pair{Units::VolumetricFlowRateUnits, "gal/min"},
                                    std::pair{Units::VelocityUnits, "feet/sec"}}) {
            const int16_t at = positionOf(model.ModelUnits(), family, unit);
            ASSERT_GT(at, 0) << unit;
            Units::HideUnitType(model.ModelUnits(), family, at);
        }
        // A new scan for each case, since the report only grows.
        ModelUnitScan loss{model.ModelUnits()};
        const std::string flowUnit = c.flowType == 2 ? "feet/sec" : "gal/min";
        CheckLossModelUnits(loss, 7, c.lossType, 1, "psia", c.flowType, flowUnit);
        EXPECT_EQ(loss.Report, c.expected) << c.lossType;
    }
}

// The scan shows a hidden unit in the families it was handed, a working copy of a model's own, though the model in
// use has no such unit.
TEST_F(ParameterPreferenceFormTest, UnitChecksFindTheUnitInTheFamiliesTheyAreHanded) {
    Units::UnitsModelModuleState copy;
    Units::BuildUnitFamilies(copy);
    // Added already hidden, so the check has something to show again, and added to the copy alone.
    copy.UnitFamilies[Units::LengthUnits].AddUnitType("cubits", UnitSystemEnglish, UnitHidden, "", UnitCustom);
    const int16_t cubits = Units::GetUnitIndexInFamily(copy, Units::LengthUnits, "cubits");
    ASSERT_GT(cubits, 0);
    // Without this condition the test could pass by finding the unit in the open model's families.
    ASSERT_FALSE(Units::IsUnitInFamily(model.ModelUnits(), Units::LengthUnits, "cubits"));
    std::string last;
    // The result 1 comes with the unit shown and its name placed in last, which a caller can use
    // for its report.
    EXPECT_EQ(ParameterUnitChecks::CheckUnitAvailable(copy, "cubits", Units::LengthUnits, last), 1);
    EXPECT_EQ(Units::GetUnitTypeStatus(copy, Units::LengthUnits, cubits), UnitShown);
    EXPECT_EQ(last, "cubits");
}

TEST_F(ParameterPreferenceFormTest, OkReportsTheModelUnitsItShowedAgain) {
    // Hidden before the dialog is constructed, so the hidden unit is part of the configuration the
    // dialog starts from and not one of its own edits.
    const int16_t ft = positionOf(model.ModelUnits(), Units::LengthUnits, "feet");
    Units::HideUnitType(model.ModelUnits(), Units::LengthUnits, ft);
    // Replaces the walk over the model by a single use of the hidden unit, so the message depends
    // on one known report line.
    around.scanWith = [](ModelUnitScan& scan) {
        ParameterUnitChecks::CheckObjectUnit(scan, "Jct #", 12, Units::LengthUnits, "feet", "Elevation");
    };
    // The preferred length unit must stay shown for OK to pass.
    model.PipeGroups().ParameterPrefs.PreferredUnits[Units::LengthUnits] = "meters";
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    // The scan belongs to OK and runs once. Each report line starts with its own line break, which
    // gives the blank line between the heading text and the first item in the message.
    EXPECT_EQ(around.scans, 1);
    EXPECT_EQ(answers().lastMessage(),
              "The following components had units which were not in your Unit Configuration.\r\n"
              "The units found were added to your configuration.\r\n\r\nJct # 12 Elevation feet");
    EXPECT_EQ(Units::GetUnitTypeStatus(model.ModelUnits(), Units::LengthUnits, ft), UnitShown);
}

TEST_F(ParameterPreferenceFormTest, NewPreferredUnitsReachTheShownOutputParametersOnRequest) {
    OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    model.Files().OutputControl = OutputControlRecord{};
    // Points into the model's catalogue, so it must not be used after the catalogue is rebuilt at
    // the end of the test.
    COutputParam* lengthParam = nullptr;
    for (COutputParam& p : model.Files().PipeOutputParams.Params)
        if (!lengthParam && p.UsesUnits && p.UnitType == Units::LengthUnits) lengthParam = &p;
    ASSERT_NE(lengthParam, nullptr);
    // A display order of 1 puts the parameter among the shown ones, and "feet" differs from the
    // "meters" chosen below, so a change of unit can be seen.
    lengthParam->DisplayOrder = 1;
    lengthParam->Units = "feet";
    const std::string timeFormat = model.Files().OutputControl.TimeFormat;

    platform::ui::TestScript script;
    // The cancelled run has to come first: it leaves the parameter at "feet" and the rebuild count
    // at 0, and the run that applies then brings them to "meters" and 1. In the other order the
    // expected values would not hold, as neither is reset between the runs.
    for (bool apply : {false, true}) {
        // Both runs end with "meters" stored as preferred, so the record is set back for OK to see
        // a changed unit again.
        model.PipeGroups().ParameterPrefs.PreferredUnits[Units::LengthUnits] = "feet";
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        chooseFamily(form, Units::LengthUnits);
        const int m = form.LST_UnitsUsed.indexOf("meters");
        ASSERT_GE(m, 0);
        // Only the current row is set here, as Set Preferred works on that row; choosing it as the
        // user would also touch whether the unit is shown.
        form.LST_UnitsUsed.setListIndex(m);
        form.BTN_SetPreferred.user().click();
        script.expectMessage("Do you want Output Control parameters to use the preferred units?").answer(platform::vbYes);
        // Tells the dialog that there is output to update, so that the second question is asked
        // once the units have been applied.
        around.outputExists = true;
        if (apply) {
            script.onModal<ApplyUnitsForm>([](ApplyUnitsForm& f) { f.BTN_OK.user().click(); });
            script.expectMessage("Do you want to update the current output to use new Output Control parameters?")
                .answer(platform::vbYes);
        } else
            script.onModal<ApplyUnitsForm>([](ApplyUnitsForm& f) { f.BTN_Cancel.user().click(); });
        form.BTN_OK.user().click();
        EXPECT_FALSE(form.isLoaded());
        // Cancelling the choice of output parameters does not undo the preference itself: the
        // record takes "meters" in both runs, and only the output side differs.
        EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits[Units::LengthUnits], "meters");
        EXPECT_EQ(lengthParam->Units, apply ? "meters" : "feet");
        // A cancelled choice asks nothing more and rebuilds nothing.
        EXPECT_EQ(around.rebuilds, apply ? 1 : 0);
        EXPECT_EQ(model.Files().OutputControl.TimeFormat,
                  apply ? model.PipeGroups().ParameterPrefs.PreferredUnits[Units::TimeUnits] : timeFormat);
    }
    model.Files().OutputControl = OutputControlRecord{};
    OUTPUT::BuildOutputParameterCatalogue(OpenModel());
}

TEST_F(ParameterPreferenceFormTest, ProgramDefaultsFillTheDialogAndLeaveTheRecord) {
    // The starting values are the opposite of what the program defaults are expected to set: the
    // box is clear and not ticked, elevation button 0 is set and not 2, and the unit system is 1
    // and not 0. Each field must therefore visibly change.
    model.PipeGroups().NewObjectPrefs.UseLastPipe = 0;
    model.PipeGroups().NewObjectPrefs.ElevationSpecified = 0;
    model.PipeGroups().ParameterPrefs.UnitSystem = 1;
    const ParameterPreferences record = model.PipeGroups().ParameterPrefs;
    const auto before = allStatuses();
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    EXPECT_TRUE(form.OPT_UnitSystem[1].value());
    EXPECT_TRUE(form.OPT_ElevationSpecified[0].value());  // its own group: the unit system did not clear it
    form.TXT_DesignFactorPipe.setText("4");
    chooseFamily(form, Units::LengthUnits);
    form.BTN_RemoveAll.user().click();
    form.BTN_AppDefaults.user().click();
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "1");
    EXPECT_EQ(form.CHK_UseLastPipeData.value(), platform::ui::vbChecked);
    EXPECT_TRUE(form.OPT_ElevationSpecified[2].value());
    EXPECT_TRUE(form.OPT_UnitSystem[0].value());
    EXPECT_TRUE(form.CHK_ApplySI.enabled());
    // The list of units is empty after the defaults are loaded, although the family itself still
    // has units, as the next check shows. A caller has to choose a family again before using this
    // list.
    EXPECT_EQ(form.LST_UnitsUsed.listCount(), 0);
    EXPECT_FALSE(statuses(Units::LengthUnits).empty());
    // The result -1 means no family is left without a shown unit, so the defaults have also undone
    // Remove All on the length units.
    EXPECT_EQ(Units::FindFamilyWithNoShownUnit(model.ModelUnits(), -1), -1);
    EXPECT_EQ(form.GetListedPreferredUnit(Units::PressureUnits), Units::GetDefaultUnit(Units::PressureUnits, 0));
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, record.UnitSystem);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits, record.PreferredUnits);
    form.BTN_Cancel.user().click();
    // The defaults rebuilt visibility in the families themselves, and Cancel still returns them to
    // the state from before the dialog opened.
    EXPECT_EQ(allStatuses(), before);
}

TEST_F(ParameterPreferenceFormTest, PreferencesFileRoundTripsIntoTheDialogOnly) {
    FakeSections sections;
    Link<DIALOG::ModelFileSections>::Scoped sectionsLink(&sections);
    // The name joins the test run's seed and the address of a local object, which helps to keep
    // the folders of separate runs apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("prefs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                  "_" + std::to_string(reinterpret_cast<uintptr_t>(&sections)));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "plant.dat").string();
    const int16_t meters = positionOf(model.ModelUnits(), Units::LengthUnits, "meters");
    ASSERT_GT(meters, 0);
    const ParameterPreferences record = model.PipeGroups().ParameterPrefs;
    const NewObjectPreferences extra = model.PipeGroups().NewObjectPrefs;

    platform::ui::TestScript script;
    {
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        form.TXT_DesignFactorPipe.setText("2.5");
        form.CHK_UseLastPipeData.user().click();
        form.TAB_ParamPreferences.user().choose(1);
        form.OPT_UnitSystem[1].user().click();
        // Changed in the families behind the dialog's back, so the file has to be written from the
        // families and not from the rows on the screen.
        Units::HideUnitType(model.ModelUnits(), Units::LengthUnits, meters);
        script.expectFileDialog("Save Parameter Preferences As").choose(path);
        form.BTN_SavePreferences.user().click();
        // Saving leaves the record as it was.
        EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, record.PipeDesign);
        EXPECT_EQ(model.PipeGroups().NewObjectPrefs, extra);
        form.BTN_Cancel.user().click();
    }
    // Cancel has shown the unit again. When it is found hidden after the recall, that state can
    // only have come from the file.
    EXPECT_EQ(Units::GetUnitTypeStatus(model.ModelUnits(), Units::LengthUnits, meters), UnitShown);
    {
        // Opened in binary mode so that no line ending is translated. std::getline removes the
        // line feed but leaves the carriage return, which is why the expected text ends in one.
        std::ifstream written(path, std::ios::binary);
        std::string first;
        std::getline(written, first);
        EXPECT_EQ(first, Version::Texts().AppTitleWithVersion + " Parameter and Unit Preferences\r");
    }

    ParameterPreferenceForm form(OpenModel());
    form.Show();
    script.expectFileDialog("Recall Parameter Preferences").choose(path);
    form.BTN_RecallPreferences.user().click();
    // The three values make the full trip through the fake sections: 2.5 and -1 from the parameter
    // lines and 1 from the unit system line.
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "2.5");
    EXPECT_EQ(form.CHK_UseLastPipeData.value(), platform::ui::vbChecked);
    EXPECT_TRUE(form.OPT_UnitSystem[1].value());
    EXPECT_EQ(Units::GetUnitTypeStatus(model.ModelUnits(), Units::LengthUnits, meters), UnitHidden);
    // The record keeps its values until OK.
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, record.PipeDesign);
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, record.UnitSystem);
    EXPECT_EQ(model.PipeGroups().NewObjectPrefs, extra);

    // A file without the parameter section is refused and changes nothing.
    const std::string unitsOnly = (folder / "units.dat").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the dialog reads it. It holds unit system 2, unlike the 1 on display, so reading any
    // part of it into the dialog before refusing it would show in the checks below.
    std::ofstream(unitsOnly, std::ios::binary) << "Units\r\n[UNIT PREFERENCES]\r\nUnit System= 2\r\n";
    form.TXT_DesignFactorPipe.setText("7");
    script.expectFileDialog("Recall Parameter Preferences").choose(unitsOnly);
    script.expectMessage("The specified file does not contain Parameter Preferences");
    form.BTN_RecallPreferences.user().click();
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "7");
    EXPECT_TRUE(form.OPT_UnitSystem[1].value());
    form.BTN_Cancel.user().click();
    std::filesystem::remove_all(folder);
}

TEST_F(ParameterPreferenceFormTest, UserDefaultsFillTheDialogAndSetAsDefaultStoresIt) {
    const ParameterPreferences record = model.PipeGroups().ParameterPrefs;
    {
        // Without a user defaults file nothing changes.
        ParameterPreferenceForm form(OpenModel());
        form.Show();
        // Typed so that a load which wrongly went ahead would be noticed: the box must still show
        // 4 after the click. The same 4 is what Set as Default stores later.
        form.TXT_DesignFactorPipe.setText("4");
        form.BTN_UserDefaults.user().click();
        EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "4");
        EXPECT_EQ(model.PipeGroups().ParameterPrefs.PreferredUnits, record.PreferredUnits);

        // Set as Default: No writes nothing; Yes stores the dialog and leaves the record's own choices.
        platform::ui::TestScript script;
        const std::string question =
            "Setting current window parameters preferences as the default will erase all previous user default "
            "settings. Are you sure you want to change the user defaults?";
        script.expectMessage(question).answer(platform::vbNo);
        form.BTN_SetAsDefault.user().click();
        EXPECT_EQ(around.writes, 0);
        // Each group of options is on its own tab, so the test changes tabs before each click. The
        // second elevation button and unit system 2 differ from the record, which makes storing
        // and putting back visible.
        form.TAB_ParamPreferences.user().choose(1);
        form.OPT_UnitSystem[2].user().click();
        form.TAB_ParamPreferences.user().choose(0);
        form.OPT_ElevationSpecified[2].user().click();
        script.expectMessage(question).answer(platform::vbYes);
        form.BTN_SetAsDefault.user().click();
        EXPECT_EQ(around.writes, 1);
        EXPECT_FLOAT_EQ(around.userDefaults.PipeDesign, 4);
        EXPECT_EQ(around.userDefaults.UnitSystem, 2);
        EXPECT_EQ(around.userExtras.ElevationSpecified, 2);
        // Storing the defaults passes through the model's own record, so afterwards the unit
        // system and the elevation choice must be back at their earlier values.
        EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, record.UnitSystem);
        EXPECT_EQ(model.PipeGroups().NewObjectPrefs.ElevationSpecified, 0);
        EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, 4);  // the design factors keep the collected values
        form.BTN_Cancel.user().click();
    }

    // userDefaults and userExtras still hold what Set as Default wrote above, so only the fields
    // assigned here differ from that copy.
    around.hasUserDefaults = true;
    around.userDefaults.PipeDesign = 6;
    around.userDefaults.UnitSystem = 1;
    around.userExtras.UseLastPipe = -1;
    const auto before = allStatuses();
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    form.BTN_UserDefaults.user().click();
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "6");
    EXPECT_EQ(form.CHK_UseLastPipeData.value(), platform::ui::vbChecked);
    EXPECT_TRUE(form.OPT_UnitSystem[1].value());
    // Only the dialog shows the default unit system and preferred units; the other fields are the defaults.
    EXPECT_EQ(model.PipeGroups().ParameterPrefs.UnitSystem, record.UnitSystem);
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, 6);
    form.BTN_Cancel.user().click();
    EXPECT_EQ(allStatuses(), before);
    // Cancel restores the unit families but does not take back the design factor: it went into the
    // record when the user defaults were loaded. Code that changes Cancel has to allow for this
    // difference.
    EXPECT_FLOAT_EQ(model.PipeGroups().ParameterPrefs.PipeDesign, 6);
}

TEST_F(ParameterPreferenceFormTest, CustomUnitMenuRefusesBuiltInUnitsAndDeletesCustomOnes) {
    CUnitFamily& money = model.ModelUnits().UnitFamilies[Units::MonetaryUnits];
    // Added before the dialog is constructed, so the unit belongs to the state that Cancel goes
    // back to.
    money.AddUnitType("Credits", 0, UnitShown, "Plant credits", UnitCustom);
    ParameterPreferenceForm form(OpenModel());
    form.Show();
    platform::ui::TestScript script;
    form.TAB_ParamPreferences.user().choose(1);
    // No family chosen yet.
    script.expectPopup("Custom Units").pick(2);
    script.expectMessage("No unit type/family selected.");
    // The button is off as long as the monetary family is not chosen, so it is enabled by hand to
    // reach the message for a missing family.
    form.BTN_CustomUnit.setEnabled(true);
    form.BTN_CustomUnit.user().click();

    chooseFamily(form, Units::MonetaryUnits);
    // Entry 1 of the menu edits and entry 3 deletes, as the two refusals below show. The family
    // has just been chosen and no unit row is current, so the edit stops at the missing unit.
    script.expectPopup("Custom Units").pick(1);
    script.expectMessage("No unit selected.");
    form.BTN_CustomUnit.user().click();

    const int credits = form.LST_UnitsUsed.indexOf("Credits");
    ASSERT_GE(credits, 0);
    // Any row other than the custom unit will do: row 0, or row 1 if "Credits" happens to be in
    // row 0.
    const int builtIn = credits == 0 ? 1 : 0;
    form.LST_UnitsUsed.setListIndex(builtIn);
    script.expectPopup("Custom Units").pick(3);
    script.expectMessage("Cannot delete an internal, read-only unit.");
    form.BTN_CustomUnit.user().click();
    script.expectPopup("Custom Units").pick(1);
    script.expectMessage("Cannot edit an internal, read-only unit.");
    form.BTN_CustomUnit.user().click();

    const std::string question =
        "If you delete this custom unit from the model and it is used in this or other scenarios, error messages "
        "will be generated and the results may not be correct. Do you want to delete 'Credits'?";
    form.LST_UnitsUsed.setListIndex(form.LST_UnitsUsed.indexOf("Credits"));
    script.expectPopup("Custom Units").pick(3);
    script.expectMessage(question).answer(platform::vbNo);
    form.BTN_CustomUnit.user().click();
    // Custom units count from 1 here and 0 means not found, so after No the index must stay above
    // 0. The row also stays current, and the second deletion goes ahead without selecting it
    // again.
    EXPECT_GT(money.GetCustomIndex("Credits"), 0);
    script.expectPopup("Custom Units").pick(3);
    script.expectMessage(question).answer(platform::vbYes);
    form.BTN_CustomUnit.user().click();
    EXPECT_EQ(money.GetCustomIndex("Credits"), 0);
    EXPECT_EQ(form.LST_UnitsUsed.indexOf("Credits"), -1);
    // Cancel brings the deleted unit back with the rest of the families.
    form.BTN_Cancel.user().click();
    EXPECT_GT(model.ModelUnits().UnitFamilies[Units::MonetaryUnits].GetCustomIndex("Credits"), 0);
}

// A model beside the open one: the dialog made for it lists its own unit and deletes it from its families, which
// the open model's never held.
TEST_F(ParameterPreferenceFormTest, AModelBesideTheOpenOneHasItsOwnUnitsListedAndDeleted) {
    testsupport::ModelOfItsOwn own;
    // The fixture built only the open model's families, so this model's families are built here
    // before anything is added to them.
    Units::BuildUnitFamilies(own.pieces.Units);
    CUnitFamily& money = own.pieces.Units.UnitFamilies[Units::MonetaryUnits];
    money.AddUnitType("Credits", 0, UnitShown, "Plant credits", UnitCustom);
    // Since the open model has no such unit, finding it in the list shows that the dialog reads
    // the families of the model it was given.
    ASSERT_FALSE(Units::IsUnitInFamily(model.ModelUnits(), Units::MonetaryUnits, "Credits"));
    ParameterPreferenceForm form(own.model);
    form.Show();
    platform::ui::TestScript script;
    chooseFamily(form, Units::MonetaryUnits);
    const int credits = form.LST_UnitsUsed.indexOf("Credits");
    ASSERT_GE(credits, 0);
    form.LST_UnitsUsed.setListIndex(credits);
    script.expectPopup("Custom Units").pick(3);
    script.expectMessage(
              "If you delete this custom unit from the model and it is used in this or other scenarios, error messages "
              "will be generated and the results may not be correct. Do you want to delete 'Credits'?")
        .answer(platform::vbYes);
    form.BTN_CustomUnit.user().click();
    EXPECT_EQ(money.GetCustomIndex("Credits"), 0);
    EXPECT_EQ(form.LST_UnitsUsed.indexOf("Credits"), -1);
    form.BTN_Cancel.user().click();
}

TEST_F(ParameterPreferenceFormTest, CompressorControlSetPointIsCheckedInTheFamilyOfItsControlType) {
    struct Case {
        int16_t controlType;
        int family;
        std::string unit, expected;
    };
    // The control type decides the family in which the unit is looked up, and the label: 1 and 2
    // are flows by volume and by mass, 3 is a length and 4 a pressure, both labelled as pressure.
    // Type 0 checks nothing, so "MPa" stays hidden although it is in use.
    const Case cases[] = {
        {1, Units::VolumetricFlowRateUnits, "gal/min", "\r\nJct # 9 Control Flow gal/min"},
        {2, Units::MassFlowRateUnits, "lbm/sec", "\r\nJct # 9 Control Flow lbm/sec"},
        {3, Units::LengthUnits, "meters", "\r\nJct # 9 Control Pressure meters"},
        {4, Units::PressureUnits, "MPa", "\r\nJct # 9 Control Pressure MPa"},
        {0, Units::PressureUnits, "MPa", ""},
    };
    for (const Case& c : cases) {
        Units::BuildUnitFamilies(model.ModelUnits());
        const int16_t at = positionOf(model.ModelUnits(), c.family, c.unit);
        ASSERT_GT(at, 0) << c.unit;
        Units::HideUnitType(model.ModelUnits(), c.family, at);
        ModelUnitScan scan{model.ModelUnits()};
        ParameterUnitChecks::CheckCompressorControlUnit(scan, 9, c.controlType, c.unit);
        EXPECT_EQ(scan.Report, c.expected) << c.controlType;
        // The expected status follows from the expected text: a unit with no report line must
        // still be hidden, and a reported one must be shown again.
        EXPECT_EQ(Units::GetUnitTypeStatus(model.ModelUnits(), c.family, at), c.expected.empty() ? UnitHidden : UnitShown);
    }
}

// A model whose values use hidden units: each hidden unit is shown again and reported once, at the first item
// that uses it, in the order system, junctions, pipes.
TEST_F(ParameterPreferenceFormTest, ModelWalkShowsAndReportsTheHiddenUnitsItMeets) {
    OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    // The makers are registered for the length of the test, so that adding a junction by its type
    // code also builds the type-specific part that is cast to below.
    JctTypeFactory::Scoped branchMaker{code(JctTypeCode::Branch), &MakeJctBranch};
    JctTypeFactory::Scoped tankMaker{code(JctTypeCode::Tank), &MakeJctTank};
    // A copy of the system record, put back at the end because the test changes the open model's
    // own.
    const SystemPropertiesRecord savedSystem = model.SystemProperties();
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    // Entry 0 is only a filler, as pipes are counted from 1; NumPipes leaves it out and is
    // therefore one less than the size of the vector.
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
    // Adds a junction at the next free position, counted from 1, and gives it a number that is
    // independent of that position. The first has position 1 and number 12, the second position 2
    // and number 3; since the report names 12 first, the walk goes by position.
    auto addJunction = [this](JctTypeCode type, int16_t number) -> CJctCommon& {
        int16_t jctType = code(type), status = 0;
        const auto position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status);
        model.JunctionList().NumJcts = position;
        CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(position)];
        jct.Number(model.JunctionList(), model.RawData(), number);
        return jct;
    };
    CJctCommon& branch = addJunction(JctTypeCode::Branch, 12);
    branch.ElevationUnits("feet");
    // "psia" is not among the hidden units, so this value is examined without adding a line.
    branch.InitialPressureType = 1;
    branch.InitialPressureUnits = "psia";
    auto& boundary = dynamic_cast<CJctBranch&>(*branch.SpecificJunctionType());
    boundary.BoundaryFlowType = 1;
    boundary.BoundaryFlowUnits = "kg/sec";
    CJctCommon& tank = addJunction(JctTypeCode::Tank, 3);
    // The same unit as on junction 12. It is already shown when the walk arrives here, so only the
    // depth is reported for this junction.
    tank.ElevationUnits("feet");
    dynamic_cast<CJctTank&>(*tank.SpecificJunctionType()).DepthUnits = "meters";
    for (const int16_t number : {4, 5}) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        model.PipeList().Pipes.back().Number(number);
        model.PipeList().Pipes.back().LengthUnits("feet");
    }
    // Finds the first pipe output parameter measured in pressure; the loop ends as soon as an id
    // has been stored. Searching avoids tying the test to a fixed id, and the assertion after it
    // stops the test if there is none.
    int16_t limited = 0;
    for (int16_t id = 1; id <= 200 && limited == 0; ++id)
        if (const COutputParam* p = model.Files().PipeOutputParams.param(id); p && p->UnitType == Units::PressureUnits) limited = id;
    ASSERT_GT(limited, 0);
    // Index 2 is the second pipe, which has number 5, and that is the number expected in the last
    // report line.
    model.PipeList().Pipes[2].AddDesignLimit(limited, 1, 100.0f, "MPa");
    model.SystemProperties().AtmosphericPressureUnits = "bar";

    // A unit is hidden in one family at a time, so the family matters as much as the name: "bar"
    // is hidden among the absolute pressures and "MPa" among the general ones.
    const std::pair<int, const char*> hidden[] = {{Units::PressureAbsoluteUnits, "bar"}, {Units::LengthUnits, "feet"},
                                                  {Units::MassFlowRateUnits, "kg/sec"}, {Units::LengthUnits, "meters"},
                                                  {Units::PressureUnits, "MPa"}};
    for (const auto& [family, unit] : hidden) {
        const int16_t at = positionOf(model.ModelUnits(), family, unit);
        ASSERT_GT(at, 0) << unit;
        Units::HideUnitType(model.ModelUnits(), family, at);
    }
    ModelUnitScan scan{model.ModelUnits()};
    // Calls the real walk directly, not the fake that the dialog would use.
    ParameterUnitChecks::ScanModelUnits(OpenModel(), scan);
    EXPECT_EQ(scan.Report, "\r\nAtmospheric Pressure bar"
                           "\r\nJct # 12 Elevation feet"
                           "\r\nJct # 12 Source/Sink Flow kg/sec"
                           "\r\nJct # 3 Depth meters"
                           "\r\nPipe # 5 Design Alert MPa");
    for (const auto& [family, unit] : hidden)
        EXPECT_EQ(Units::GetUnitTypeStatus(model.ModelUnits(), family, positionOf(model.ModelUnits(), family, unit)), UnitShown) << unit;

    // Junctions, pipes and system data belong to the open model, so they are emptied or put back
    // here for the tests that follow.
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
    model.SystemProperties() = savedSystem;
}

// The type-specific checks of valves and discharges, one junction at a time.
TEST_F(ParameterPreferenceFormTest, ModelWalkChecksEachTypesOwnValues) {
    // Each type used in the cases needs its maker, since the callbacks cast the specific part to
    // the concrete class and a reference cast to the wrong class throws.
    JctTypeFactory::Scoped makers[] = {{code(JctTypeCode::Valve), &MakeJctValve},
                                       {code(JctTypeCode::ControlValve), &MakeJctControlValve},
                                       {code(JctTypeCode::ReliefValve), &MakeJctReliefValve},
                                       {code(JctTypeCode::SprayDischarge), &MakeJctSpray},
                                       {code(JctTypeCode::CompressorFan), &MakeJctCompressor}};
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
    // The callback is a plain function pointer that fills in one junction's fields, so the cases
    // can sit in a table. Exactly one unit is hidden per case, and the expected text is the whole
    // report, so an extra line fails as well as a missing one.
    struct Case {
        JctTypeCode type;
        void (*set)(CJctType&);
        int family;
        const char* unit;
        const char* expected;
    };
    const Case cases[] = {
        {JctTypeCode::Valve,
         [](CJctType& t) {
             // Loss type 3 is the one that checks a pressure under the heading "Loss Model", as in
             // the loss table of the earlier test.
             auto& v = dynamic_cast<CJctValve&>(t);
             v.LossType = 3;
             v.PressureType = 1;
             v.PressureUnits = "atm";
         },
         Units::PressureUnits, "atm", "\r\nJct # 20 Loss Model Pressure atm"},
        {JctTypeCode::Valve,
         [](CJctType& t) {
             auto& v = dynamic_cast<CJctValve&>(t);
             v.ExitType = true;
             v.BackPressureType = 1;
             v.BackPressureUnits = "barG";
         },
         Units::PressureUnits, "barG", "\r\nJct # 20 Back/Exit Pressure barG"},
        {JctTypeCode::ControlValve,
         [](CJctType& t) {
             auto& v = dynamic_cast<CJctControlValve&>(t);
             v.ValveType = 2;
             v.ControlType = 1;
             v.ControlUnits = "kg/sec";
         },
         Units::MassFlowRateUnits, "kg/sec", "\r\nJct # 20 Control Flow kg/sec"},
        {JctTypeCode::ControlValve,
         [](CJctType& t) {
             auto& v = dynamic_cast<CJctControlValve&>(t);
             // A failed assertion inside the callback leaves only the callback and not the test;
             // the comparison of the report then fails too, because the unit was never set.
             ASSERT_TRUE(v.OpenPctInfo);
             v.OpenPctInfo->SetYUnits(2, "cm2");
         },
         Units::AreaUnits, "cm2", "\r\nJct # 20 Open Area cm2"},
        {JctTypeCode::ReliefValve,
         [](CJctType& t) {
             // Two pressures are set, but "psia" is not hidden, so only the back pressure is
             // expected in the report.
             auto& v = dynamic_cast<CJctReliefValve&>(t);
             v.ValveType = 2;
             v.CrackPressureType = 1;
             v.CrackPressureUnits = "psia";
             v.BackPressureUnits = "barG";
         },
         Units::PressureUnits, "barG", "\r\nJct # 20 Back Pressure barG"},
        {JctTypeCode::SprayDischarge,
         [](CJctType& t) {
             auto& v = dynamic_cast<CJctSpray&>(t);
             v.ExitPressureType = 1;
             v.ExitPressureUnits = "barG";
         },
         Units::PressureUnits, "barG", "\r\nJct # 20 Exit Pressure barG"},
        {JctTypeCode::CompressorFan,
         [](CJctType& t) {
             auto& v = dynamic_cast<CJctCompressor&>(t);
             v.CompressorType(2);
             v.DesignFlowHeadUnits("kg/sec");
         },
         Units::MassFlowRateUnits, "kg/sec", "\r\nJct # 20 Compressor Known Flowrate kg/sec"},
        {JctTypeCode::CompressorFan,
         [](CJctType& t) {
             auto& v = dynamic_cast<CJctCompressor&>(t);
             // Control type 4 makes the set point a pressure, in line with the table of the
             // control set point test.
             v.ControlType(4);
             v.ControlUnits = "barG";
         },
         Units::PressureUnits, "barG", "\r\nJct # 20 Control Pressure barG"},
    };
    for (const Case& c : cases) {
        // Families and junctions both start anew, so a unit shown again by one case, or its
        // junction, cannot affect the next. The new junction can then always take position 1.
        Units::BuildUnitFamilies(model.ModelUnits());
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        int16_t jctType = code(c.type), status = 0;
        ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", 1, jctType, false, status), 0);
        model.JunctionList().NumJcts = 1;
        model.JunctionList().Junctions[1]->Number(model.JunctionList(), model.RawData(), 20);
        c.set(*model.JunctionList().Junctions[1]->SpecificJunctionType());
        const int16_t at = positionOf(model.ModelUnits(), c.family, c.unit);
        ASSERT_GT(at, 0) << c.unit;
        // Hidden only after the callback has set the fields, directly before the scan, so nothing
        // done while the junction was being filled in can have shown the unit again.
        Units::HideUnitType(model.ModelUnits(), c.family, at);
        ModelUnitScan scan{model.ModelUnits()};
        ParameterUnitChecks::ScanModelUnits(OpenModel(), scan);
        EXPECT_EQ(scan.Report, c.expected) << c.expected;
    }
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
}

}  // namespace
