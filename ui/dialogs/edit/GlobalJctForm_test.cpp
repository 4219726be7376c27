// Global junction edit driven as a user drives it: common data through its small window, a type's data through
// the compressor dialog as template, one snapshot, Cancel that puts every junction back.
#include "ui/dialogs/edit/GlobalJctForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/controls/CommonControls.h"
#include "model/compressors/CompressorTestSupport.h"
#include "files/CScenarioManager.h"
#include "model/junctions/CBackup.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "ui/common/InfoForm.h"
#include "ui/compressor/CompressorForm.h"
#include "ui/dialogs/edit/GlobalJctCommonForm.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace global_jct_form_test {

using namespace platform::ui;

// The fixture builds a small model in the program-wide state, and each test then works the form
// through user() calls as clicks and typing. TestScript answers the modal windows and messages, so
// an expectation is queued before the click that raises it. Slot 0 of the junction list is the
// scratch junction the template is written to; the real junctions start at 1. What a test leaves
// in shared state (the common window, the backup, the scenario manager) is released in the
// destructor, so the next test starts clear of it.
class GlobalJct : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The list starts with slot 0 alone and a count of 0, because the scratch junction is not
    // counted. NumJcts is raised after each junction is added, so it equals the highest index in
    // use.
    GlobalJct() {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
        // Junctions 1 to 3 compressors, 4 a valve.
        for (int16_t n : {1, 2, 3, 4}) {
            int16_t type = n == 4 ? int16_t{8} : int16_t{17}, status = 0;
            COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", n, type, false, status);
            model.JunctionList().NumJcts = n;
            CJctCommon& j = *model.JunctionList().Junctions[static_cast<size_t>(n)];
            j.SetLoadFlagForObj(true);
            j.JctType = type;
            j.JctIndex(n);
            // The number shown to the user is ten times the index: index 2 becomes junction 20.
            // Keeping the two apart lets a test tell whether a message names the number or the
            // index.
            j.Number(static_cast<int16_t>(n * 10));
            j.SetLoadFlagForObj(false);
        }
    }
    // The form goes first, while the model it works on is still complete. The common window
    // outlives a single visit of the form, so it has to be released separately or its typed
    // entries would reach the next test.
    ~GlobalJct() override {
        if (form && form->isLoaded()) form->Unload();
        GlobalJctForm::ReleaseCommonForm();
        JunctionsProgramState().Backup.ReleaseObjects(2);
        model.Files().ScenarioManager.reset();
    }

    // May be called twice in one test: the new form then replaces the old one. An index of 0 opens
    // the form for common data, and a type code such as 17 opens it for that type. The index is
    // handed over after Load and before Show, so the window appears already in its mode.
    void open(int16_t index = 0) {
        form = std::make_unique<GlobalJctForm>(OpenModel());
        form->Load();
        form->PrepareForIndex(index);
        form->Show();
    }
    // The common window: elevation (and optionally an initial temperature) typed, OK.
    void commonTemplate(const std::string& elevation, const std::string& temperature = "") {
        // Queued before the click because the common window is modal: the handler runs inside the
        // click, and the click returns once the window has closed.
        script.onModal<GlobalJctCommonForm>([=](GlobalJctCommonForm& common) {
            common.TXT_Elevation.user().type(elevation);
            common.CMB_ElevationUnits.user().choose("feet");
            // An empty argument leaves the box alone rather than clearing it. The window keeps its
            // entries between visits, so a temperature typed by an earlier call would still be
            // there.
            if (!temperature.empty()) common.TXT_InitialTemperature.user().type(temperature);
            common.BTN_OK.user().click();
        });
        form->BTN_OpenSpecWindow.user().click();
    }
    // Column 3 holds the parameter's name. A missing name records a failure and returns -1 but
    // does not stop the test. A row number holds only until the next template fills the grid
    // again, so callers look it up each time.
    int rowOf(const std::string& name) const {
        const Grid& grid = form->GRD_SpecificJctChanges;
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 3) == name) return r;
        ADD_FAILURE() << "no row " << name;
        return -1;
    }
    // This toggles the check in column 1, so a second call on the same row would clear it again.
    void tick(const std::string& name) { form->GRD_SpecificJctChanges.user().toggleCheck(rowOf(name), 1); }
    // The completion message is expected even when some junctions refused their change; the list
    // of problems comes in addition to it.
    void apply() {
        script.expectMessage("Changes completed.");
        form->BTN_ApplyChanges.user().click();
    }
    // The full record text of junctions 1 to NumJcts, taken for comparing before and after. Slot 0
    // is left out, so the template has no influence on the result.
    static std::vector<std::string> records() {
        const Model model = OpenModel();
        std::vector<std::string> texts;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) texts.push_back(model.JunctionList().Junctions[static_cast<size_t>(j)]->BuildData(false));
        return texts;
    }
    static CJctCommon& jctAt(int16_t j) { return *OpenModel().JunctionList().Junctions[static_cast<size_t>(j)]; }

    // Declared before the form so that it is destroyed after it: the script is still there for
    // whatever the form does while it goes away.
    TestScript script;
    std::unique_ptr<GlobalJctForm> form;
};

// Type code 9 matches no junction here, so the form stays in type mode and falls back to the first
// entry of its type list.
TEST_F(GlobalJct, AnAbsentTypePicksTheFirstTypeListed) {
    open(9);  // no control valve in the model
    EXPECT_EQ(form->DataMode(), 1);
    EXPECT_TRUE(form->OPT_JunctionTypes[1].value());
    EXPECT_TRUE(form->CMB_JunctionTypes.enabled());
    ASSERT_EQ(form->CMB_JunctionTypes.listIndex(), 0);
    // The expected name is derived from the list's own first entry, so the test does not fix which
    // type is listed first.
    const std::string first = COMPDATA::GetJunctionTypeName(static_cast<int16_t>(form->CMB_JunctionTypes.itemData(0)));
    EXPECT_EQ(form->BTN_OpenSpecWindow.caption(), "Select " + first + " Data...");
    EXPECT_EQ(form->LBL_GridHidden.caption(), "Click 'Select " + first + " Data...' to Specify Parameters");
    open(17);
    // Junctions 1 to 3 carry type 17 and junction 4 does not, so both the list and the total in
    // the count are 3, not 4.
    EXPECT_EQ(form->LST_Junctions.listCount(), 3);
    EXPECT_EQ(form->LBL_JctCount.caption(), "Selected: 0 of 3");
}

// The form is opened in type mode on purpose: the widths are checked after the switch has put in
// the longer texts, not for a window laid out with them from the start.
TEST_F(GlobalJct, SwitchingToCommonDataShowsTheLongerCaptionsAndListLinesWhole) {
    open(9);
    ASSERT_EQ(form->DataMode(), 1);
    form->OPT_JunctionTypes[0].user().click();
    ASSERT_EQ(form->DataMode(), 0);
    const CommandButton& open = form->BTN_OpenSpecWindow;
    EXPECT_GE(open.width(), screen().textWidth("Select Common Junction Data...", open.font()));
    const std::vector<int> lines = shownEntryWidths(form->LST_Junctions);
    // Must stop the test when there are no entries, because max_element of an empty range gives
    // the end, which may not be read.
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(form->LST_Junctions.width(), *std::max_element(lines.begin(), lines.end()));
}

// Before a template exists, the hint label stands in place of the grid and Apply is off. The list
// holds both types together: three compressors and one valve.
TEST_F(GlobalJct, CommonModeListsEveryJunctionWithItsType) {
    open(0);
    EXPECT_EQ(form->DataMode(), 0);
    EXPECT_FALSE(form->CMB_JunctionTypes.enabled());
    ASSERT_EQ(form->LST_Junctions.listCount(), 4);
    EXPECT_EQ(form->BTN_OpenSpecWindow.caption(), "&Select Common Junction Data...");
    EXPECT_FALSE(form->GRD_SpecificJctChanges.visible());
    EXPECT_TRUE(form->LBL_GridHidden.visible());
    EXPECT_FALSE(form->BTN_ApplyChanges.enabled());
}

// Only the elevation is typed, so the template's temperature is zero with units "None". For such a
// row the grid offers no "Add"; once 300 is typed, the same row does.
TEST_F(GlobalJct, EmptyTemperatureSendsZeroWithoutUnitsAndOnlyReplaces) {
    open(0);
    commonTemplate("12");
    const CJctCommon& templateJct = *model.JunctionList().Junctions[0];
    EXPECT_FLOAT_EQ(templateJct.Elevation(), 12.0f);
    EXPECT_EQ(templateJct.ElevationUnits(), "feet");
    EXPECT_EQ(templateJct.InitialTemperature, 0.0);
    EXPECT_EQ(templateJct.InitialTemperatureUnits, "None");
    EXPECT_EQ(templateJct.InitialPressureUnits, "None");
    EXPECT_EQ(templateJct.InitialPressureType, 1);
    EXPECT_FLOAT_EQ(templateJct.DesignFactor, 1.0f);
    EXPECT_FLOAT_EQ(templateJct.ImageSize(), -1.0f);
    EXPECT_EQ(templateJct.ShowNameNum, 1);
    EXPECT_TRUE(form->GRD_SpecificJctChanges.visible());
    EXPECT_TRUE(form->BTN_ApplyChanges.enabled());
    const int row = rowOf("Initial Temperature");
    // The simulated user throws when the wanted entry is not in the cell's list, which is how the
    // missing "Add" is shown.
    EXPECT_THROW(form->GRD_SpecificJctChanges.user().chooseListItem(row, 2, "Add"), UserActionError);
    // Ends any edit the refused choice left open in the action cell before the next template is
    // made.
    form->GRD_SpecificJctChanges.finishEditing(true);
    // A typed temperature offers Add again.
    commonTemplate("12", "300");
    EXPECT_TRUE(form->GRD_SpecificJctChanges.user().chooseListItem(rowOf("Initial Temperature"), 2, "Add"));
    // The chosen action is kept in the program state under the row's kind, 7 for the initial
    // temperature, and not only as text in the grid.
    EXPECT_EQ(JunctionsProgramState().JctGlobalEditActions[7], "Add");
}

// Rows filled from one kind of template do not fit another, so both the grid and slot 0 have to be
// empty after the switch. A type of 0 in slot 0 shows that the scratch junction was reset.
TEST_F(GlobalJct, SwitchingModeOrTypeEmptiesTheGridAndDiscardsTheTemplate) {
    open(0);
    commonTemplate("12");
    ASSERT_GT(form->GRD_SpecificJctChanges.rows(), 0);
    form->OPT_JunctionTypes[1].user().click();
    EXPECT_EQ(form->GRD_SpecificJctChanges.rows(), 0);
    EXPECT_FALSE(form->GRD_SpecificJctChanges.visible());
    EXPECT_FALSE(form->BTN_ApplyChanges.enabled());
    EXPECT_EQ(model.JunctionList().Junctions[0]->JctType, 0);
    EXPECT_EQ(form->LST_Junctions.listCount(), 1);  // the valve, the first type by code
    form->CMB_JunctionTypes.user().choose(COMPDATA::GetJunctionTypeName(17));
    EXPECT_EQ(form->LST_Junctions.listCount(), 3);
    EXPECT_EQ(form->LBL_JctCount.caption(), "Selected: 0 of 3");
}

TEST_F(GlobalJct, CommonApplyThenCancelPutsEveryJunctionBack) {
    // Taken before the form opens, so that the comparison at the end covers everything the visit
    // did.
    const std::vector<std::string> before = records();
    open(0);
    commonTemplate("12");
    // List entries count from 0 and junctions from 1: entries 0 and 3 are junctions 1 and 4. A
    // second choice adds to the first.
    form->LST_Junctions.user().choose(0);
    form->LST_Junctions.user().choose(3);
    tick("Elevation");
    apply();
    EXPECT_FLOAT_EQ(jctAt(1).Elevation(), 12.0f);
    EXPECT_FLOAT_EQ(jctAt(4).Elevation(), 12.0f);
    EXPECT_NE(jctAt(2).Elevation(), 12.0f);
    // The snapshot holds all four junctions although only two were selected, so Cancel does not
    // depend on which ones were changed.
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 4);
    script.expectMessage("Are you sure you want to cancel all global changes to junctions?").answer(platform::vbYes);
    form->BTN_Cancel.user().click();
    EXPECT_FALSE(form->isLoaded());
    // Comparing whole records also catches a field that was changed without being ticked.
    EXPECT_EQ(records(), before);
    EXPECT_EQ(model.JunctionList().Junctions[0]->JctType, 0);
    // The common window stays loaded with its entries for the next visit.
    ASSERT_NE(GlobalJctForm::CommonForm(), nullptr);
    EXPECT_EQ(GlobalJctForm::CommonForm()->TXT_Elevation.text(), "12");
}

// Numbers typed in metres and kilopascals reach the junctions as typed; the elevation the run takes is in feet
// (1 ft = 0.3048 m exactly).
TEST_F(GlobalJct, CommonDataKeepsTheUnitsTypedAndRunsInFeet) {
    open(0);
    script.onModal<GlobalJctCommonForm>([](GlobalJctCommonForm& common) {
        common.TXT_Elevation.user().type("3.048");
        common.CMB_ElevationUnits.user().choose("meters");
        common.TXT_InitialPressure.user().type("250.3");
        common.CMB_InitialPressureUnits.user().choose("kPa");
        common.BTN_OK.user().click();
    });
    form->BTN_OpenSpecWindow.user().click();
    const CJctCommon& templateJct = *model.JunctionList().Junctions[0];
    // Exact comparison on purpose: 250.3 has no exact single-precision form, so a detour through
    // float would give a different double.
    EXPECT_EQ(templateJct.InitialPressure, 250.3);  // the number typed, not its nearest single
    EXPECT_EQ(templateJct.InitialPressureUnits, "kPa");
    // Only the elevation is ticked, so the pressure is checked on the template alone. Entry 1 is
    // junction 2.
    form->LST_Junctions.user().choose(1);
    tick("Elevation");
    apply();
    EXPECT_FLOAT_EQ(jctAt(2).Elevation(), 3.048f);
    EXPECT_EQ(jctAt(2).ElevationUnits(), "meters");
    // 3.048 m divided by 0.3048 gives 10 ft. The stored value and its units stay in metres, as the
    // two checks before show; the conversion belongs to JctElevation.
    EXPECT_NEAR(jctAt(2).JctElevation(1), 10.0f, 1e-4f);
}

// Neither a junction nor a row is chosen at the first click, yet the message speaks of junctions:
// that check comes first. A refused apply must not take the snapshot, or a later Cancel would ask
// about changes that were never made.
TEST_F(GlobalJct, NothingSelectedOrTickedChangesNothing) {
    open(0);
    commonTemplate("12");
    script.expectMessage("No junctions are selected. First select at least one junction before making changes. "
                         "No changes were made.");
    form->BTN_ApplyChanges.user().click();
    form->LST_Junctions.user().choose(0);
    script.expectMessage("No parameters are selected. First select at least one parameter before making changes. "
                         "No changes were made.");
    form->BTN_ApplyChanges.user().click();
    EXPECT_FALSE(form->BackupTaken());
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 0);
}

TEST_F(GlobalJct, CommonModeListsTheJunctionsWhoseChangeFailed) {
    open(0);
    commonTemplate("12");
    // A row that cannot apply: the template names a cost group the junctions are not in.
    model.JunctionList().Junctions[0]->SetMaxCostGroup(1, "Nowhere");
    // The row is added by hand and ticked directly as the last row of the grid. The group name is
    // also written to slot 0, so row and template agree.
    CommonControls::AddGlobalEditParamRow(form->GRD_SpecificJctChanges, "Max Cost Group", "Nowhere", "", 25, "");
    form->GRD_SpecificJctChanges.setCellCheck(form->GRD_SpecificJctChanges.rows() - 1, 1, flexChecked);
    form->LST_Junctions.user().choose(1);
    std::vector<std::string> listed;
    script.onModal<InfoForm>([&](InfoForm& info) {
        EXPECT_EQ(info.caption(), "Junction Data Change Errors");
        EXPECT_EQ(info.LBL_Header.caption(), "List of Problem Junctions:");
        EXPECT_EQ(info.HelpTopic, 520);
        for (int i = 0; i < info.LST_Info.listCount(); ++i) listed.push_back(info.LST_Info.list(i));
        info.BTN_Close.user().click();
    });
    apply();
    ASSERT_EQ(listed.size(), 1u);
    // Searching from position 0 and finding position 0 tests the beginning of the line only,
    // whatever follows it. Entry 1 is index 2, shown by its number 20.
    EXPECT_EQ(listed[0].rfind("Junction 20, error setting Max Cost Group to 'Nowhere'", 0), 0u);
}

// Junction 1 is given the template's own name, so applying "Name" leaves its record as it was and
// it keeps its CustomName. Junction 2 is called "Booster", so its record changes and its
// CustomName falls back to "None".
TEST_F(GlobalJct, ComponentNameKeptOnlyWhereTheRecordStayedTheSame) {
    open(17);
    script.onModal<CompressorForm>([](CompressorForm& dialog) {
        EXPECT_EQ(dialog.FormUsage(), 1);
        EXPECT_EQ(dialog.CurrentJctIndex, 0);
        dialog.BTN_OK.user().click();
    });
    form->BTN_OpenSpecWindow.user().click();
    ASSERT_TRUE(form->GRD_SpecificJctChanges.visible());
    // Copied into a string now, because closing the form resets slot 0.
    const std::string templateName = model.JunctionList().Junctions[0]->Name();
    jctAt(1).Name(templateName);
    jctAt(2).Name("Booster");
    jctAt(1).CustomName = "Library Fan";
    jctAt(2).CustomName = "Library Fan";
    form->LST_Junctions.user().choose(0);
    form->LST_Junctions.user().choose(1);
    tick("Name");
    apply();
    EXPECT_EQ(jctAt(2).Name(), templateName);
    EXPECT_EQ(jctAt(1).CustomName, "Library Fan");
    EXPECT_EQ(jctAt(2).CustomName, "None");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(JunctionsProgramState().Backup.NumSavedJcts(), 0);
    EXPECT_EQ(model.JunctionList().Junctions[0]->JctType, 0);
}

// The refusal goes by the entries in the list, which the display option has just emptied. No
// handler for the compressor dialog is queued, so the test also relies on that dialog not opening.
TEST_F(GlobalJct, TemplateButtonWithAnEmptyListReports) {
    open(17);
    form->OPT_DisplayJcts[1].user().click();  // nothing selected: the list empties
    EXPECT_EQ(form->LST_Junctions.listCount(), 0);
    script.expectMessage("There are no " + COMPDATA::GetJunctionTypeName(17) + " junctions in this model. Cannot select data.");
    form->BTN_OpenSpecWindow.user().click();
    EXPECT_EQ(script.beeps(), 1);
}

// Only the count is set to 0; the junction objects stay in the list. The static command creates no
// form in the fixture, which is why the destructor checks for a null pointer.
TEST_F(GlobalJct, TheCommandRefusesAModelWithoutJunctions) {
    model.JunctionList().NumJcts = 0;
    script.expectMessage("Cannot open global edit because there are no junctions in the model.");
    NoSelectSpecialResults noRun;
    GlobalJctForm::ShowForm(OpenModel(), noRun, 0);
}

}  // namespace global_jct_form_test
