// The General Preferences window driven through its controls: auto-save, the table size, the folder lists, the
// status bar, the defaults and the tip box's own write.
#include "ui/shell/GeneralPreferenceForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "platform/system/Folders.h"
#include "platform/ui/TestScript.h"
#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

// Stands in for the running auto-save and keeps the last interval and how often it was started and
// stopped. The tests read from it what the window applied, apart from what it stored in the
// record.
class RecordedAutoSave : public IOFILES::AutoSaveControl {
public:
    void SetInterval(int16_t minutes) override { interval = minutes; }
    void StartAutoSave() override { ++starts; }
    void StopAutoSave() override { ++stops; }
    int16_t interval = 0;
    int starts = 0;
    int stops = 0;
};

class GeneralPreferencesWindow : public ShellFixture {
protected:
    // The settings path points into the fixture's temporary folder, so each test that writes
    // settings reads back only its own file.
    void SetUp() override {
        ShellFixture::SetUp();
        IOFILES::SettingsState().SettingsFilePath = (temp.path() / "appdata" / "settings.ini").string();
    }
    // Raises LostFocus by hand, because the limits on the table size are applied when the box is
    // left and not while its text changes.
    void leave(platform::ui::TextBox& box) {
        platform::ui::EventArgs args;
        box.raise(platform::ui::Event::LostFocus, args);
    }
    // Binary mode keeps the \r\n pairs as they are in the file, which the search for the untouched
    // [Other] section relies on. A file that does not exist reads as an empty string.
    std::string settingsText() const {
        std::ifstream in(IOFILES::SettingsState().SettingsFilePath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool checked(const platform::ui::CheckBox& box) { return box.value() == platform::ui::vbChecked; }

    RecordedAutoSave autoSave;
    // Declared after autoSave and therefore destroyed before it, so the link never points at a
    // recorder that is already gone.
    Link<IOFILES::AutoSaveControl>::Scoped autoSaveLink{&autoSave};
    platform::ui::TestScript script;
};

TEST_F(GeneralPreferencesWindow, TickingAutoSaveSelectsTenAndTheChosenIntervalIsStoredAndApplied) {
    // The stored 25 is shown while auto-save is off, but ticking the box replaces it with 10.
    // Picking 60 afterwards must win over that 10, both in the record and in the interval handed
    // to auto-save.
    IOFILES::SettingsState().GeneralPreferences.AutoSaveTime = 25;
    GeneralPreferenceForm form;
    form.Show();
    EXPECT_EQ(form.BTN_AppDefaults.caption(), Version::Texts().ProductName + " &Default");
    EXPECT_FALSE(form.CMB_AutoSaveTime.enabled());
    EXPECT_FALSE(form.FRM_Extrapolate.visible());
    EXPECT_EQ(form.CMB_AutoSaveTime.listCount(), 9 + 11);
    EXPECT_EQ(form.CMB_AutoSaveTime.text(), "25");
    form.CHK_AutoSave.user().click();
    EXPECT_TRUE(form.CMB_AutoSaveTime.enabled());
    EXPECT_EQ(form.CMB_AutoSaveTime.text(), "10");
    form.CMB_AutoSaveTime.user().choose("60");
    form.CMB_NumberOfBackups.user().choose("4");
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    // The record keeps its flags as -1 for on and 0 for off, so a comparison with 1 would fail
    // here.
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled, -1);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.AutoSaveTime, 60);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.NumberOfBackups, 4);
    EXPECT_EQ(autoSave.interval, 60);
    EXPECT_EQ(autoSave.starts, 1);
}

TEST_F(GeneralPreferencesWindow, ChangingOnlyTheIntervalOfARunningAutoSaveRestartsItWithTheNewInterval) {
    // Here the box is ticked by loading and not by the user. The selection of 10 that goes with a
    // user's tick must not replace the stored 25.
    IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled = -1;
    IOFILES::SettingsState().GeneralPreferences.AutoSaveTime = 25;
    GeneralPreferenceForm form;
    form.Show();
    EXPECT_TRUE(checked(form.CHK_AutoSave));
    EXPECT_EQ(form.CMB_AutoSaveTime.text(), "25") << "the stored interval, not the ticked box's 10";
    form.CMB_AutoSaveTime.user().choose("45");
    EXPECT_TRUE(checked(form.CHK_AutoSave));
    form.BTN_OK.user().click();
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled, -1);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.AutoSaveTime, 45);
    EXPECT_EQ(autoSave.interval, 45);
    // OK applies a new interval with SetInterval and one StartAutoSave, without a StopAutoSave
    // first. The box itself did not change, so a window that looked only at the box would miss the
    // new interval.
    EXPECT_EQ(autoSave.starts, 1);
    EXPECT_EQ(autoSave.stops, 0);
}

TEST_F(GeneralPreferencesWindow, TheTableSizeIsHeldBetweenFiftyAndFiveThousand) {
    // A stored value below the limit is treated differently from a typed one: 20 in the record
    // opens as 100, whereas 20 typed into the box becomes 50.
    IOFILES::SettingsState().GeneralPreferences.MaxDataPointsInTables = 20;
    GeneralPreferenceForm form;
    form.Show();
    EXPECT_EQ(form.TXT_MaxDataPoints.text(), "100");
    const struct {
        const char* typed;
        bool warned;
        const char* after;
    } cases[] = {{"20", true, "50"}, {"9000", true, "5000"}, {"", false, ""}, {"700", false, "700"}};
    for (const auto& c : cases) {
        // The message is expected before the box is left, since the warning appears during that
        // call. The done() check at the end of each round shows that it really came.
        if (c.warned) script.expectMessage("Maximum Table Data Points");
        form.TXT_MaxDataPoints.setText(c.typed);
        leave(form.TXT_MaxDataPoints);
        EXPECT_EQ(form.TXT_MaxDataPoints.text(), c.after) << c.typed;
        EXPECT_TRUE(script.done()) << c.typed;
    }
    form.BTN_OK.user().click();
    // The last round left 700 in the box, so that is the value OK stores.
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.MaxDataPointsInTables, 700);
}

TEST_F(GeneralPreferencesWindow, TheDefaultFolderIsTheSelectedOrOnlyEntry) {
    const struct {
        std::vector<std::string> folders;
        const char* expected;
    } cases[] = {{{"/models/a"}, "/models/a"}, {{"/models/a", "/models/b"}, "None"}};
    for (const auto& c : cases) {
        GeneralPreferencesRecord& r = IOFILES::SettingsState().GeneralPreferences;
        r.DefaultFolder = "None";
        // Entry 0 of the record's folder list is an unused blank; the folders start at 1 and
        // NumDefaultFolders does not count the blank. Two folders therefore make a vector of three
        // with a count of 2.
        r.DefaultFolders = {""};
        for (const auto& f : c.folders) r.DefaultFolders.push_back(f);
        r.NumDefaultFolders = static_cast<int16_t>(c.folders.size());
        GeneralPreferenceForm form;
        form.Show();
        // Nothing is selected on opening, because "None" matches no entry. On OK a single folder
        // is taken as the default all the same, while with two the choice is open and "None"
        // stays.
        EXPECT_EQ(form.LST_Folders[0].listIndex(), -1);
        EXPECT_FALSE(form.BTN_DeleteFolder[0].enabled());
        form.BTN_OK.user().click();
        EXPECT_EQ(r.DefaultFolder, c.expected);
        EXPECT_EQ(r.NumDefaultFolders, static_cast<int16_t>(c.folders.size()));
    }
}

TEST_F(GeneralPreferencesWindow, AFolderIsAddedOnceAndTheChosenOneBecomesCurrent) {
    const std::string folder = (temp.path() / "models").string();
    std::filesystem::create_directories(folder);
    GeneralPreferenceForm form;
    form.Show();
    form.SSTab.user().choose(1);
    // The trailing blanks are cut off before the folder is stored and compared. The second pick,
    // without blanks, is then the same folder and is not added, which leaves one entry.
    script.expectFolderPicker("Default Model File Location").choose(folder + "  ");
    form.BTN_AddFolder[0].user().click();
    script.expectFolderPicker("Default Model File Location").choose(folder);
    form.BTN_AddFolder[0].user().click();
    // List 0 stands on tab 1 and list 1 on tab 2, so the tab number is one more than the list's
    // index.
    form.SSTab.user().choose(2);
    script.expectFolderPicker("Default Database Search Location").cancel();
    form.BTN_AddFolder[1].user().click();
    ASSERT_EQ(form.LST_Folders[0].listCount(), 1);
    EXPECT_EQ(form.LST_Folders[0].list(0), folder);
    // The added folder is also selected, and that selection is what OK stores as the default
    // folder.
    EXPECT_EQ(form.LST_Folders[0].listIndex(), 0);
    EXPECT_EQ(form.LST_Folders[1].listCount(), 0);
    form.BTN_OK.user().click();
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.DefaultFolder, folder);
    // OK changes the current directory of the whole process, not just a value in the record.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder));
}

TEST_F(GeneralPreferencesWindow, AMissingDefaultFolderKeepsTheWindowOpenOnItsTab) {
    GeneralPreferencesRecord& r = IOFILES::SettingsState().GeneralPreferences;
    r.DefaultFolders = {"", (temp.path() / "gone").string()};
    r.NumDefaultFolders = 1;
    // The default matches entry 1 of the record, which is row 0 in the list box because the blank
    // entry is not shown.
    r.DefaultFolder = r.DefaultFolders[1];
    GeneralPreferenceForm form;
    form.Show();
    EXPECT_EQ(form.LST_Folders[0].listIndex(), 0);
    // The folder was never created, so it cannot be made current: OK warns, turns to the tab with
    // the list and does not close.
    script.expectMessage("The default model file location folder does not exist.");
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.SSTab.currentTab(), 1);
    // Delete takes the entry away; OK then goes through.
    form.BTN_DeleteFolder[0].user().click();
    EXPECT_EQ(form.LST_Folders[0].listCount(), 0);
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    // With the list empty there is no folder left to check, and the default falls back to "None".
    EXPECT_EQ(r.DefaultFolder, "None");
}

TEST_F(GeneralPreferencesWindow, HidingTheStatusBarClearsAndDisablesItsTwoBoxes) {
    GeneralPreferenceForm form;
    form.Show();
    ASSERT_TRUE(checked(form.CHK_StatusBarObjectInfo));
    form.CHK_ShowStatusBar.user().click();
    EXPECT_FALSE(checked(form.CHK_StatusBarObjectInfo));
    EXPECT_FALSE(checked(form.CHK_StatusBarChecklistInfo));
    EXPECT_FALSE(form.CHK_StatusBarObjectInfo.enabled());
    form.CHK_Flash.user().click();
    // Unticking the flash box empties the count, and OK stores the empty text as 0.
    EXPECT_EQ(form.TXT_NumFlashes.text(), "");
    form.BTN_OK.user().click();
    const GeneralPreferencesRecord& r = IOFILES::SettingsState().GeneralPreferences;
    EXPECT_FALSE(r.ShowStatusBar);
    EXPECT_FALSE(r.ShowStatusBarObjectInfo);
    EXPECT_FALSE(r.ShowStatusBarChecklistInfo);
    EXPECT_EQ(r.NumFlashes, 0);
}

// Ticked again, the status bar brings back its two boxes: as they were before it was unticked in this window, or both
// when it was hidden when the window opened.
TEST_F(GeneralPreferencesWindow, TickingTheStatusBarAgainBringsBackItsBoxes) {
    GeneralPreferencesRecord& r = IOFILES::SettingsState().GeneralPreferences;
    r.ShowStatusBarChecklistInfo = 0;
    {
        // The first window has its own scope, so the second one starts without the remembered
        // state of the two boxes.
        GeneralPreferenceForm form;
        form.Show();
        ASSERT_TRUE(checked(form.CHK_StatusBarObjectInfo));
        ASSERT_FALSE(checked(form.CHK_StatusBarChecklistInfo));
        // The first click remembers object info on and checklist info off and clears both; the
        // second puts back exactly that pair, not two ticks.
        form.CHK_ShowStatusBar.user().click();
        form.CHK_ShowStatusBar.user().click();
        EXPECT_TRUE(form.CHK_StatusBarObjectInfo.enabled());
        EXPECT_TRUE(checked(form.CHK_StatusBarObjectInfo));
        EXPECT_FALSE(checked(form.CHK_StatusBarChecklistInfo));
        form.CHK_ShowStatusBar.user().click();
        form.BTN_OK.user().click();
    }
    ASSERT_FALSE(r.ShowStatusBar);
    GeneralPreferenceForm form;
    form.Show();
    EXPECT_FALSE(checked(form.CHK_StatusBarObjectInfo));
    // This window opened with the bar hidden and has nothing remembered, so ticking the bar turns
    // both boxes on, even though checklist info was off before the first window hid it.
    form.CHK_ShowStatusBar.user().click();
    EXPECT_TRUE(checked(form.CHK_StatusBarObjectInfo));
    EXPECT_TRUE(checked(form.CHK_StatusBarChecklistInfo));
    form.BTN_OK.user().click();
    EXPECT_TRUE(r.ShowStatusBar);
    EXPECT_TRUE(r.ShowStatusBarObjectInfo);
    EXPECT_TRUE(r.ShowStatusBarChecklistInfo);
}

TEST_F(GeneralPreferencesWindow, TheDefaultButtonStopsAutoSaveAndCancelRestoresOnlyTheRecord) {
    GeneralPreferencesRecord& r = IOFILES::SettingsState().GeneralPreferences;
    r.AutoSaveEnabled = -1;
    r.AutoSaveTime = 30;
    r.NumFlashes = 7;
    GeneralPreferenceForm form;
    form.Show();
    EXPECT_EQ(form.TXT_NumFlashes.text(), "7");
    form.BTN_AppDefaults.user().click();
    // The defaults take effect at once: auto-save is stopped and the record changed before OK is
    // pressed.
    EXPECT_EQ(autoSave.stops, 1);
    EXPECT_EQ(r.AutoSaveEnabled, 0);
    EXPECT_FALSE(checked(form.CHK_AutoSave));
    EXPECT_EQ(form.TXT_NumFlashes.text(), "20");
    form.BTN_Cancel.user().click();
    EXPECT_EQ(form.Cancelled, -1);
    EXPECT_EQ(r.AutoSaveEnabled, -1);
    EXPECT_EQ(r.AutoSaveTime, 30);
    // Cancel brings back -1 and 30 in the record but does not start auto-save again.
    EXPECT_EQ(autoSave.starts, 0);
}

TEST_F(GeneralPreferencesWindow, TheTipBoxAloneRewritesTheSectionWithTheFilesOwnValues) {
    // The file holds 35 and the record 15, so the written value shows which of the two was the
    // source.
    std::ofstream(IOFILES::SettingsState().SettingsFilePath, std::ios::binary)
        << "[Other]\r\nx= 1\r\n[General Preferences]\r\nAutoSave= 0\r\nAutoSaveTime= 35\r\nTipAtStartUp= -1\r\n";
    IOFILES::SettingsState().GeneralPreferences.AutoSaveTime = 15;
    IOFILES::SettingsState().GeneralPreferences.TipAtStartUp = -1;
    GeneralPreferenceForm form;
    form.Show();
    form.CHK_TipAtStartUp.user().click();
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.TipAtStartUp, 0);
    form.BTN_OK.user().click();
    const std::string written = settingsText();
    EXPECT_NE(written.find("[Other]\r\nx= 1\r\n"), std::string::npos);
    // The seeded lines have one blank after the equals sign and written ones have two. Finding two
    // blanks before 35 proves that the line was rewritten with the file's own value.
    EXPECT_NE(written.find("AutoSaveTime=  35"), std::string::npos);
    EXPECT_NE(written.find("TipAtStartUp=  0"), std::string::npos);
    EXPECT_EQ(written.find("AutoSaveTime=  15"), std::string::npos);
}

TEST_F(GeneralPreferencesWindow, SetAsDefaultWritesTheControlsOnlyAfterYes) {
    std::ofstream(IOFILES::SettingsState().SettingsFilePath, std::ios::binary) << "[Other]\r\nx= 1\r\n";
    GeneralPreferenceForm form;
    form.Show();
    form.CMB_NumberOfBackups.user().choose("7");
    script.expectMessage("Are you sure you want to change the General Preference user defaults?")
        .answer(platform::vbNo);
    form.BTN_SetAsDefault.user().click();
    // After No the file still lacks the key, so nothing was written before the answer.
    EXPECT_EQ(settingsText().find("NumberOfBackups"), std::string::npos);
    script.expectMessage("will erase all previous user default settings.").answer(platform::vbYes);
    form.BTN_SetAsDefault.user().click();
    EXPECT_NE(settingsText().find("NumberOfBackups=  7"), std::string::npos);
    // The choice of 7 reaches the record as well, although OK was never pressed.
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.NumberOfBackups, 7);
}

}  // namespace
}  // namespace shell_test
