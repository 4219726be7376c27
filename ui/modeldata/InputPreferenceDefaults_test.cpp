// The Model Data Control dialog's defaults, control-format files and database box, driven through its buttons.
#include <gtest/gtest.h>

#include "platform/Link.h"
#include "foundation/Version.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Script.h"
#include "testsupport/TempFolder.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/PipesState.h"

namespace {

// Test double that logs actions in calls, in the order the form makes them. Questions such as
// PreferenceDatabase, DatabaseFileName and SelectSpecial leave no entry, so a test can compare the
// whole list without naming those lookups.
class RecordingSurroundings : public ModelDataControlSurroundings {
public:
    bool CheckUserDefaultsFile() override {
        calls.push_back("check");
        return settingsUsable;
    }
    // Writes straight into the shared preferences, as slot 0 plus one colour. The form numbers
    // colours from 1, so the grid gets a single row holding 4242.
    void ReadUserDefaultModelDataPreferences() override {
        calls.push_back("read settings");
        ModelDataState().ModelDataPrefs.MDNumScenarioColors = 1;
        ModelDataState().ModelDataPrefs.MDScenarioColors = {0, 4242};
    }
    void WriteUserDefaultModelDataPreferences() override {
        calls.push_back("write settings");
        writtenColours = ModelDataState().ModelDataPrefs.MDScenarioColors;
    }
    // Index and description are filled whatever the kind. Kind 0 leaves the form's box disabled, 1
    // shows it ticked and 2 shows it enabled but unticked.
    int16_t PreferenceDatabase(int16_t& index, std::string& description) override {
        index = 4;
        description = "Plant DB";
        return databaseKind;
    }
    std::string DatabaseFileName(int16_t index) override { return index == 4 ? databaseFile : std::string(); }
    void SetPreferenceDatabaseFlag(int16_t index, int16_t flag) override {
        calls.push_back("db " + std::to_string(index) + " " + std::to_string(flag));
    }
    bool SelectSpecial(const Model&, SelectSpecialResults*, int16_t, std::vector<int32_t>&) override { return false; }
    void MarkModelChanged(const Model&) override { calls.push_back("changed"); }
    void ShowHelpTopic(int32_t id) override { calls.push_back("help " + std::to_string(id)); }
    void ShowCalculator() override { calls.push_back("calculator"); }
    std::string ProgramCaption() override { return "Stravo 1.0"; }

    bool settingsUsable = true;
    int16_t databaseKind = 0;
    std::string databaseFile;
    std::vector<int32_t> writtenColours;
    std::vector<std::string> calls;
};

// The preferences and the pipe template are program-wide, so the fixture saves them, lets the test
// work on its own values and puts them back.
class InputPreferenceDefaultsTest : public ::testing::Test {
protected:
    // The form member is declared before saved_ and is therefore built before this body resets the
    // preferences. The colours it shows in a test come from the later LoadScenarioFormat call, not
    // from construction.
    InputPreferenceDefaultsTest() : saved_(ModelDataState().ModelDataPrefs), savedColumns_(PipeTemplateState().TemplatePipe.BuildMDParams()) {
        ModelDataState().ModelDataPrefs = ModelDataPreferences{};
        ModelDataState().ModelDataPrefs.MDChangeColor = 255;
    }
    ~InputPreferenceDefaultsTest() override {
        ModelDataState().ModelDataPrefs = saved_;
        PipeTemplateState().TemplatePipe.ParseMDParams(savedColumns_);
    }
    // Brings the dialog to the state a user would meet. LoadScenarioFormat takes the snapshot that
    // cancel() restores, so it has to run before a test changes shared state.
    void open() {
        form.Load();
        form.setVisible(true);
        form.LoadScenarioFormat();
        form.TAB_Input.user().choose(2);  // the colour buttons stand on the Scenario Format page
    }
    // Skips header row 0. The result runs from the farthest ancestor down to the current scenario,
    // which is the last entry.
    std::vector<int32_t> colourRows() const {
        std::vector<int32_t> colours;
        for (int r = 1; r < form.GRD_ScenarioColors.rows(); ++r) colours.push_back(form.GRD_ScenarioColors.rowData(r));
        return colours;
    }

    RecordingSurroundings around;
    // Declared after around, so the link is dropped before the object it points to is destroyed.
    // The form's handlers look the link up when they run, so it must last through the test.
    Link<ModelDataControlSurroundings>::Scoped aroundScope{&around};
    platform::ui::Script script;
    InputPreferenceForm form{OpenModel()};

private:
    ModelDataPreferences saved_;
    std::string savedColumns_;
};

TEST_F(InputPreferenceDefaultsTest, ProgramAndUserDefaultsRefillTheControls) {
    open();
    EXPECT_EQ(form.BTN_AppDefaults.caption(), Version::Texts().ProductName + " Default");
    form.BTN_AppDefaults.user().click();
    EXPECT_EQ(colourRows(), (std::vector<int32_t>{16710616, 12123134, 16777215}));
    EXPECT_EQ(form.CMB_DataChangeType.listIndex(), 1);
    int selected = 0;
    for (int i = 0; i < form.LST_PipeInputs.listCount(); ++i) selected += form.LST_PipeInputs.selected(i);
    EXPECT_EQ(selected, 15);

    // With the settings file reported unusable, the handler stops after the check: no read is
    // logged and the three default colours stay.
    around.settingsUsable = false;
    form.BTN_UserDefault[0].user().click();
    EXPECT_EQ(around.calls, (std::vector<std::string>{"check"}));
    EXPECT_EQ(colourRows().size(), 3u);
    around.settingsUsable = true;
    form.BTN_UserDefault[0].user().click();
    EXPECT_EQ(colourRows(), (std::vector<int32_t>{4242}));
}

TEST_F(InputPreferenceDefaultsTest, SetAsDefaultAsksBeforeWritingTheSettings) {
    open();
    script.expectColorDialog().choose(777);
    form.BTN_AddColor.user().click();
    script.expectMessage("will erase all previous user default settings").answer(platform::vbNo);
    form.BTN_SaveAsDefaults[0].user().click();
    // Answering No writes nothing, although the grid's colours had already reached the shared
    // preferences before the question was put.
    EXPECT_TRUE(around.writtenColours.empty());
    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
    form.BTN_SaveAsDefaults[0].user().click();
    EXPECT_EQ(around.writtenColours, (std::vector<int32_t>{0, 777}));
}

TEST_F(InputPreferenceDefaultsTest, ASavedControlFormatLoadsBackTheSameChoices) {
    testsupport::TempFolder folder("stravo-mdformat");
    const std::string path = (folder.path() / "format.dat").string();
    open();
    script.expectColorDialog().choose(111);
    form.BTN_AddColor.user().click();
    script.expectColorDialog().choose(222);
    form.BTN_AddColor.user().click();
    form.CMB_DataChangeType.setListIndex(3);
    form.TAB_Input.user().choose(0);
    form.BTN_SelectPipeParameters[1].user().click();  // none
    for (int i = 0; i < 3; ++i) form.LST_PipeInputs.setSelected(i, true);
    script.expectFileDialog("Save Model Data Preferences As").choose(path);
    form.BTN_SaveAsDefaults[1].user().click();
    // Saving stores the controls in the template first, so its column list can be read here
    // without pressing OK.
    const std::string saved = PipeTemplateState().TemplatePipe.BuildMDParams();
    EXPECT_EQ(PipeTemplateState().TemplatePipe.NumMDParams(), 3);

    // Replaces colours and columns with the defaults, so the later matches can come only from the
    // file. The grid then reads 222, 111 because the second colour added went on top.
    form.BTN_AppDefaults.user().click();
    EXPECT_EQ(colourRows().size(), 3u);
    script.expectFileDialog("Recall Model Data Preferences").choose(path);
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(colourRows(), (std::vector<int32_t>{222, 111}));
    EXPECT_EQ(form.CMB_DataChangeType.listIndex(), 3);
    EXPECT_EQ(PipeTemplateState().TemplatePipe.BuildMDParams(), saved);
}

TEST_F(InputPreferenceDefaultsTest, DatabaseBoxFollowsTheConnectedDatabase) {
    open();
    EXPECT_FALSE(form.CHK_DB.enabled());
    // Kind 0 leaves the box disabled, so OK sets no database flag and logs just the model change.
    form.BTN_OK.user().click();
    EXPECT_EQ(around.calls, (std::vector<std::string>{"changed"}));

    // A database holding the preferences unused: the box is offered unticked; ticking it loads them at OK.
    testsupport::TempFolder folder("stravo-mddb");
    // In the file text the first number of the colour line is the count, here 2, followed by the
    // colours 10 and 20.
    around.databaseFile =
        folder.write("db.dat", "DB\r\n[MODEL DATA PREFERENCES]\r\nMDScenario Colors= 2,10,20\r\n").string();
    around.databaseKind = 2;
    around.calls.clear();
    InputPreferenceForm second(OpenModel());
    second.Load();
    second.setVisible(true);
    second.LoadScenarioFormat();
    EXPECT_TRUE(second.CHK_DB.enabled());
    EXPECT_EQ(second.CHK_DB.value(), platform::ui::vbUnchecked);
    EXPECT_EQ(second.CHK_DB.caption(), "&Database: Plant DB");
    second.CHK_DB.user().click();
    // The flag goes out first, then the file is read and the controls refilled, so the apply steps
    // store 10 and 20 instead of the older grid.
    second.BTN_OK.user().click();
    EXPECT_EQ(around.calls.front(), "db 4 1");
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDScenarioColors, (std::vector<int32_t>{0, 10, 20}));

    // In use, then a colour added: the box unticks and OK stops using the database.
    around.databaseKind = 1;
    around.calls.clear();
    // Starts from the colours the second form stored, 10 and 20. Adding 30 puts it in the top row,
    // which gives slot 0 followed by 30, 10, 20.
    InputPreferenceForm third(OpenModel());
    third.Load();
    third.setVisible(true);
    third.LoadScenarioFormat();
    EXPECT_EQ(third.CHK_DB.value(), platform::ui::vbChecked);
    script.expectColorDialog().choose(30);
    third.TAB_Input.user().choose(2);
    third.BTN_AddColor.user().click();
    EXPECT_EQ(third.CHK_DB.value(), platform::ui::vbUnchecked);
    third.BTN_OK.user().click();
    EXPECT_EQ(around.calls.front(), "db 4 2");
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDScenarioColors, (std::vector<int32_t>{0, 30, 10, 20}));
}

TEST_F(InputPreferenceDefaultsTest, HeaderPressWarnsAndKeysOpenHelpAndCalculator) {
    open();
    script.expectColorDialog().choose(5);
    form.BTN_AddColor.user().click();
    // The press on the header records row 0. Moving the current row to 1 in code does not count as
    // a press, so changeColor still warns.
    form.GRD_ScenarioColors.user().click(0, 1);
    form.GRD_ScenarioColors.select(1, 0);
    script.expectMessage("No scenario color selected yet. Please click on a color to select it.");
    form.BTN_ChangeColor.user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(1), 5);
    script.expectColorDialog().choose(6);
    form.GRD_ScenarioColors.user().doubleClick(1, 1);
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(1), 6);

    around.calls.clear();
    form.user().key(112);
    form.user().key(75, platform::ui::vbCtrlMask);
    form.BTN_Help.user().click();
    EXPECT_EQ(around.calls, (std::vector<std::string>{"help 525", "calculator", "help 525"}));
}

TEST_F(InputPreferenceDefaultsTest, TheCloseBoxCancels) {
    open();
    // Taken before the defaults are loaded, which rewrite the shared template at once; closing the
    // window must bring this exact text back.
    const std::string columns = PipeTemplateState().TemplatePipe.BuildMDParams();
    form.BTN_AppDefaults.user().click();  // changes the column list and the colours at once
    script.expectColorDialog().choose(99);
    form.BTN_AddColor.user().click();
    form.user().close();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDNumScenarioColors, 0);
    EXPECT_EQ(PipeTemplateState().TemplatePipe.BuildMDParams(), columns);
}

}  // namespace
