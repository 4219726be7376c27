// The Output Control, Parameter and Unit Preferences and Model Data Control windows driven as a user: their
// user defaults are refused without a settings file, stored in it by Set as Default and recalled from it.
#include "app/PreferenceWindowSurroundings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ModelRunShell.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"
#include "platform/ui/TestScript.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "document/ModelPieces.h"

namespace preference_windows_test {

// Drives the three preference windows by script, with the program's own surroundings objects
// behind them, and checks what reaches the settings file, the database flags and the model. The
// forms reach those objects through links the fixture holds for the length of a test. Much of the
// state involved is program-wide, so it is saved when the fixture is built, set to known values in
// SetUp and put back in TearDown. An expected message or dialog has to be queued in the script
// before the click that raises it, and the closing check of done shows that none is left waiting.
class PreferenceWindowsTest : public settings_test::SettingsFixture {
protected:
    // A handle to the open document's model; it is const, yet the records it leads to can be
    // changed. It must stay the first member, because the saved records at the end are initialised
    // from it and members are built in the order they are declared.
    const Model model = OpenModel();
    void SetUp() override {
        // Runs first so that the settings path copied into the shell's state next is the one this
        // test uses.
        SettingsFixture::SetUp();
        SHELL::ShellState().INIFile = IOFILES::SettingsState().SettingsFilePath;
        model.PipeGroups().ParameterPrefs = ParameterPreferences{};
        // Gives each unit family a definite preferred unit, the default of system 0, so that
        // nothing chosen by an earlier test shows in the forms.
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            model.PipeGroups().ParameterPrefs.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, 0);
        // Built after the parameter preferences are set, so that the catalogue is made with the
        // ones now in force. TearDown keeps the same order.
        OUTPUT::BuildOutputParameterCatalogue(model);
        model.Files().OutputControl = OutputControlRecord{};
        ModelDataState().ModelDataPrefs = ModelDataPreferences{};
    }
    void TearDown() override {
        model.Files().OutputControl = savedOutput_;
        model.PipeGroups().ParameterPrefs = savedParameters_;
        ModelDataState().ModelDataPrefs = savedModelData_;
        // The pipe columns live in the template pipe and were saved as the text BuildMDParams
        // gives, so they are restored by parsing that text.
        PipeTemplateState().TemplatePipe.ParseMDParams(savedColumns_);
        SHELL::ShellState().INIFile = savedIniFile_;
        OpenModel().Document().ModelSavedFlag(savedModelSaved_);
        // Rebuilt once the parameter preferences are back, so that later tests do not meet a
        // catalogue made for this one.
        OUTPUT::BuildOutputParameterCatalogue(model);
        SettingsFixture::TearDown();
    }
    // Put together at each call because the settings path is set per test. The text must match the
    // program's message exactly.
    std::string missingFileMessage() const {
        return IOFILES::SettingsState().SettingsFilePath +
               " file not found. Defaults must first be Set before they can be recalled as User defaults.";
    }

    // Declared before the links that hold their addresses. Members are destroyed in reverse order,
    // so the links are gone before the objects they point to.
    StartUp::OutputControlWindowSurroundings outputControl;
    StartUp::ParameterPreferenceWindowSurroundings parameterPreferences;
    StartUp::ModelDataControlWindowSurroundings modelDataControl;
    Link<OutputControlSurroundings>::Scoped outputLink{&outputControl};
    Link<ParameterPreferenceSurroundings>::Scoped parameterLink{&parameterPreferences};
    Link<ModelDataControlSurroundings>::Scoped modelDataLink{&modelDataControl};
    // Points at the model's own record and not at a copy, so the values SetUp assigns to that
    // record are seen through the link.
    Link<ParameterUnitPreferences>::Scoped unitPreferencesLink{&model.PipeGroups().ParameterPrefs};
    platform::ui::TestScript script;

private:
    // These are filled while the fixture is constructed, before SetUp runs, so they hold the state
    // from before the test. Moving them into SetUp after its assignments would save the test's own
    // values.
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
    ParameterPreferences savedParameters_ = model.PipeGroups().ParameterPrefs;
    ModelDataPreferences savedModelData_ = ModelDataState().ModelDataPrefs;
    std::string savedColumns_ = PipeTemplateState().TemplatePipe.BuildMDParams();
    std::string savedIniFile_ = SHELL::ShellState().INIFile;
    int16_t savedModelSaved_ = OpenModel().Document().ModelSavedFlag();
};

// Stores and recalls twice, first through the settings file (button 0), then through a file the
// user names (button 1). The digits go 6, 3 and back to 6, then 7, 3 and back to 7.
TEST_F(PreferenceWindowsTest, OutputControlUserDefaultsAndFormatsGoThroughTheirFiles) {
    const std::string format = (temp.path() / "compact.dat").string();
    OutputPreferenceForm form(model);
    form.Show();
    form.SetApplicationDefaults();
    form.CMB_Digits.setText("6");
    // No defaults have been stored yet, so the recall is refused with a message, and the typed 6
    // must survive it.
    script.expectMessage(missingFileMessage());
    form.BTN_UserDefault[0].user().click();
    EXPECT_EQ(form.CMB_Digits.text(), "6");

    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
    form.BTN_SaveAsDefaults[0].user().click();
    const std::string settings = settingsText();
    // The search text includes the CRLF line ends and puts Pipe Data Order directly under the
    // heading, so it checks the layout as well as the presence of the section.
    EXPECT_NE(settings.find("[OUTPUT PREFERENCES]\r\nPipe Data Order= "), std::string::npos);
    EXPECT_NE(settings.find("\r\nDigits= 6\r\n"), std::string::npos);
    EXPECT_EQ(model.Files().OutputControl.Digits, 4) << "saving leaves the scenario's record as it was";

    // Typing 3 first gives the recall something to change. The 6 seen afterwards can then only
    // have come from the file.
    form.CMB_Digits.setText("3");
    form.BTN_UserDefault[0].user().click();
    EXPECT_EQ(form.CMB_Digits.text(), "6");

    form.CMB_Digits.setText("7");
    script.expectFileDialog("Save Output Preferences As").choose(format);
    form.BTN_SaveAsDefaults[1].user().click();
    const std::string written = testsupport::readWholeFile(format);
    // Searching backwards from position 0 can match only at the very start, so the file must open
    // with the title line and the section heading right after it.
    EXPECT_EQ(written.rfind(Version::Texts().AppTitleWithVersion + " Output Preferences\r\n[OUTPUT PREFERENCES]\r\n", 0), 0u);
    form.CMB_Digits.setText("3");
    script.expectFileDialog("Recall Output Preferences").choose(format);
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(form.CMB_Digits.text(), "7");
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(script.done());
}

// Puts a single preference, Digits= 5, in a database file, connects it as held but not in use,
// then ticks the check box and presses OK. The record, the database flag and the model's saved
// flag must all follow.
TEST_F(PreferenceWindowsTest, OutputControlTakesItsPreferencesFromTheDatabaseChosenInTheWindow) {
    const std::string path = (temp.path() / "plant.dat").string();
    // Binary mode keeps the CRLF line ends exactly as written here on each platform.
    std::ofstream(path, std::ios::binary) << "Plant Data\r\n\r\n[OUTPUT PREFERENCES]\r\nDigits= 5\r\n \r\n";
    CDatabaseObject plant;
    plant.ParseDBInfo("0,Plant Data,1,4,None,plant.dat,None");
    // Set after parsing, so that the full path in the temporary folder is what the object ends up
    // with instead of the bare name in the line above.
    plant.FileName = path;
    plant.DBField(DatabaseSection::OutputPreferences, SectionFlag::Inactive);
    // The database list is program-wide. It is emptied here so that the search can find only this
    // database, and emptied again at the end.
    DatabasesState().Databases.Clear();
    const int16_t position = DatabasesState().Databases.Add(plant);
    OutputPreferenceForm form(model);
    form.Show();
    EXPECT_TRUE(form.CHK_DB.enabled());
    EXPECT_EQ(form.CHK_DB.caption(), "&Database: Plant Data");
    EXPECT_NE(form.CHK_DB.value(), platform::ui::vbChecked) << "held but not in use";
    form.CHK_DB.user().click();
    // The Output window keeps the filters of the unshown lists.
    OutputForm& output = StartUp::ModelRunShell::Instance().Window();
    // The Output window is shared by the whole process, so its filter is noted here and put back
    // after the check. Check box 2 stands for the average list, the third field in the order the
    // surroundings use.
    const int16_t savedAverage = output.JctAvgParams;
    EXPECT_EQ(form.CHK_ShowUnusedJct[2].value() == platform::ui::vbChecked, savedAverage != 0);
    // Flipped from whatever it was, so the test holds from either start: 0 must become 1, and a
    // nonzero value must become 0.
    form.CHK_ShowUnusedJct[2].setValue(savedAverage != 0 ? platform::ui::vbUnchecked : platform::ui::vbChecked);
    form.BTN_OK.user().click();
    EXPECT_EQ(output.JctAvgParams, savedAverage != 0 ? 0 : 1);
    output.JctAvgParams = savedAverage;
    // The value 5 is found only in plant.dat, so seeing it in the record shows that the database's
    // preferences were applied.
    EXPECT_EQ(model.Files().OutputControl.Digits, 5);
    EXPECT_EQ(DatabasesState().Databases(position).DBField(DatabaseSection::OutputPreferences), SectionFlag::Connected);
    // A flag of 0 means the model has changes not yet saved, so the window did mark it changed.
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    DatabasesState().Databases.Clear();
    EXPECT_TRUE(script.done());
}

// The design factor goes 4, 2 and back to 4 by way of the settings file, after a first recall is
// refused because nothing has been stored.
TEST_F(PreferenceWindowsTest, ParameterPreferenceUserDefaultsGoThroughTheSettingsFile) {
    ParameterPreferenceForm form(model);
    form.Show();
    form.TXT_DesignFactorPipe.setText("4");
    script.expectMessage(missingFileMessage());
    form.BTN_UserDefaults.user().click();
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "4");

    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
    form.BTN_SetAsDefault.user().click();
    const std::string settings = settingsText();
    EXPECT_NE(settings.find("[PARAMETER PREFERENCES]"), std::string::npos);
    EXPECT_NE(settings.find("[UNIT PREFERENCES]"), std::string::npos);
    EXPECT_NE(settings.find("[Highlight]"), std::string::npos);

    form.TXT_DesignFactorPipe.setText("2");
    // The record gets 1 while the field shows 2. The 4 expected after the recall can come from
    // neither of them, only from the settings file.
    model.PipeGroups().ParameterPrefs.PipeDesign = 1;
    form.BTN_UserDefaults.user().click();
    EXPECT_EQ(form.TXT_DesignFactorPipe.text(), "4");
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(script.done());
}

TEST_F(PreferenceWindowsTest, ModelDataUserDefaultsGoThroughTheSettingsFile) {
    InputPreferenceForm form(model);
    form.Load();
    form.setVisible(true);
    form.LoadScenarioFormat();
    form.TAB_Input.user().choose(2);  // the colour buttons stand on the Scenario Format page
    script.expectMessage(missingFileMessage());
    form.BTN_UserDefault[0].user().click();

    // The chosen colour 777 marks the stored list: it must be missing from the last row after the
    // application defaults and back there after the recall.
    script.expectColorDialog().choose(777);
    form.BTN_AddColor.user().click();
    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
    form.BTN_SaveAsDefaults[0].user().click();
    EXPECT_NE(settingsText().find("[MODEL DATA PREFERENCES]"), std::string::npos);

    form.BTN_AppDefaults.user().click();
    // Stops the test if the grid has nothing beyond its first row, since the checks below read the
    // last row.
    ASSERT_GT(form.GRD_ScenarioColors.rows(), 1);
    EXPECT_NE(form.GRD_ScenarioColors.rowData(form.GRD_ScenarioColors.rows() - 1), 777);
    form.BTN_UserDefault[0].user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(form.GRD_ScenarioColors.rows() - 1), 777);
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(script.done());
}

// The preference windows' Select Special buttons open the Select Special window on their own list: its choice comes
// back, and Cancel leaves the list as it was.
TEST_F(PreferenceWindowsTest, SelectSpecialChoosesInTheSelectSpecialWindowAndCancelKeepsTheList) {
    // The fixture does not save the pipe list, so this test keeps a copy and puts it back itself.
    const std::vector<CPipe> savedPipes = model.PipeList().Pipes;
    const int16_t savedNumPipes = model.PipeList().NumPipes;
    model.PipeList().Pipes.assign(1, CPipe());
    for (int16_t number : {7, 8, 9}) {
        model.PipeList().Pipes.emplace_back();
        // The size already counts the pipe just added, so size minus 1 is its own position. The
        // first pipe added gets 2 - 1 = 1, because slot 0 is kept empty.
        model.PipeList().Pipes.back().PipeIndex = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        model.PipeList().Pipes.back().Number(number);
    }
    model.PipeList().NumPipes = 3;
    {
        // Hides the fixture's script inside this block, so the two window visits below are handled
        // by a script of their own.
        platform::ui::TestScript script;
        // The window compares the results its opener hands.
        NoSelectSpecialResults handed;
        // The first visit opens with position 3 already selected, hence 1 of 3. Rows count from 0
        // and positions from 1, so choosing row 0 adds position 1. Comparing addresses shows that
        // the very object handed in arrives, not a copy.
        script.onModal<SelectSpecialForm>([&handed](SelectSpecialForm& form) {
            EXPECT_EQ(&form.results(), &handed);
            EXPECT_EQ(form.AllowOnlyObjType(), 2);
            EXPECT_EQ(form.LBL_PipeCount.caption(), "Selected: 1 of 3");
            form.LST_ShowPipes.user().choose(0);
            form.BTN_OK.user().click();
        });
        // The second visit changes the selection and then cancels, so the result stays 1 and 3.
        script.onModal<SelectSpecialForm>([](SelectSpecialForm& form) {
            form.BTN_SelectPipes[0].user().click();
            form.BTN_Cancel.user().click();
        });
        std::vector<int32_t> indexes{3};
        EXPECT_TRUE(modelDataControl.SelectSpecial(model, &handed, 2, indexes));
        EXPECT_EQ(indexes, (std::vector<int32_t>{1, 3}));
        // Goes through the Output Control window's surroundings this time, with no results handed,
        // so that the null case is covered too.
        EXPECT_FALSE(outputControl.SelectSpecial(model, nullptr, 2, indexes));
        EXPECT_EQ(indexes, (std::vector<int32_t>{1, 3}));
    }
    model.PipeList().Pipes = savedPipes;
    model.PipeList().NumPipes = savedNumPipes;
}

// The windows hand the program around them the model they were made with: the object lists, the show-in-output
// flags, the output-exists flag and a format read are that model's, and the model in use keeps its own.
TEST_F(PreferenceWindowsTest, TheSurroundingsReadAndWriteTheModelTheWindowHandsThem) {
    const std::vector<CPipe> savedPipes = model.PipeList().Pipes;
    const int16_t savedNumPipes = model.PipeList().NumPipes;
    // The pipes are numbered as a file gives them, outside the workspace's tag register.
    PipeTagRegisterLink::Scoped noTags{nullptr};
    // Rebuilds a list with an empty slot 0 and a count one less than the number of slots. The
    // numbers 41, 40, 42 give four slots and a NumPipes of 3.
    const auto numberPipes = [](PipeListModuleState& list, std::initializer_list<int16_t> numbers) {
        list.Pipes.assign(1, CPipe());
        for (int16_t number : numbers) {
            list.Pipes.emplace_back();
            list.Pipes.back().PipeIndex = static_cast<int16_t>(list.Pipes.size() - 1);
            list.Pipes.back().Number(number);
        }
        list.NumPipes = static_cast<int16_t>(list.Pipes.size() - 1);
    };
    numberPipes(model.PipeList(), {7, 8});
    model.Files().OutputControl.OutputExists = 0;
    // The second model's data lives here, and otherModel below only refers to it, so this object
    // must outlive that handle.
    ModelPieces other;
    StartAsModelInUse(other);
    numberPipes(other.PipeList, {41, 40, 42});
    // The opposite of the 0 given to the model in use, so a read from the wrong model gives the
    // wrong answer. It also covers -1 as a value for true.
    other.Files.OutputControl.OutputExists = -1;
    const Model otherModel(other);

    const std::vector<OutputControlSurroundings::OutputObject> objects = outputControl.OutputObjects(otherModel, 2);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].Number, 40) << "in number order";
    EXPECT_EQ(objects[0].Index, 2);
    EXPECT_EQ(objects[2].Number, 42);

    // Both models have a pipe at position 2, number 40 in the other one and 8 in the one in use,
    // so a write to the wrong model would be noticed.
    outputControl.SetShowInOutput(otherModel, 2, 2, false);
    EXPECT_FALSE(other.PipeList.Pipes[2].ShowInOutput);
    EXPECT_TRUE(model.PipeList().Pipes[2].ShowInOutput) << "the model in use's pipe at that position was changed";

    EXPECT_TRUE(parameterPreferences.OutputExists(otherModel));
    EXPECT_FALSE(parameterPreferences.OutputExists(model));

    const std::string format = (temp.path() / "five.dat").string();
    std::ofstream(format, std::ios::binary) << "Output Preferences\r\n[OUTPUT PREFERENCES]\r\nDigits= 5\r\n \r\n";
    const int16_t digitsInUse = model.Files().OutputControl.Digits;
    // The model in use must not already hold 5, or the last check could not tell an untouched
    // record from an overwritten one.
    ASSERT_NE(digitsInUse, 5);
    EXPECT_TRUE(outputControl.ReadOutputPreferencesFile(otherModel, format));
    EXPECT_EQ(other.Files.OutputControl.Digits, 5);
    EXPECT_EQ(model.Files().OutputControl.Digits, digitsInUse);

    model.PipeList().Pipes = savedPipes;
    model.PipeList().NumPipes = savedNumPipes;
}

}  // namespace preference_windows_test
