// The Data Format and New Scale Table windows as the imports and the cost database show them.
#include "ui/common/DataFormatForm.h"
#include "files/settings/SettingsState.h"
#include "ui/common/ScaleTableForm.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/settings/GeneralPreferences.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"

namespace {

class DataFormatWindow : public ::testing::Test {
protected:
    void TearDown() override { IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{}; }
    std::string fileOfLines(int count) {
        const std::string path = (temp.path() / ("lines" + std::to_string(count) + ".txt")).string();
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= count; ++i) out << i << ", " << 2 * i << "\r\n";
        return path;
    }
    testsupport::TempFolder temp{"stravo-dataformat"};
    platform::ui::TestScript script;
};

TEST_F(DataFormatWindow, TheListShowsTheFileUpToTwoLinesBeyondTheTableLimit) {
    IOFILES::SettingsState().GeneralPreferences.MaxDataPointsInTables = 50;
    const struct {
        int lines;
        int shown;
    } cases[] = {{200, 52}, {10, 10}, {52, 52}, {53, 52}};
    for (const auto& c : cases) {
        DataFormatForm form;
        form.FillFileContents(fileOfLines(c.lines));
        EXPECT_EQ(form.LST_FileContents.listCount(), c.shown) << c.lines;
        EXPECT_EQ(form.LST_FileContents.list(0), "1, 2") << "line ends are not part of the entries";
    }
    DataFormatForm missing;
    missing.LST_FileContents.AddItem("left over");
    missing.FillFileContents((temp.path() / "none.txt").string());
    EXPECT_EQ(missing.LST_FileContents.listCount(), 0);
}

TEST_F(DataFormatWindow, OkUntouchedGivesCommaAndNoHeaderWithTheExpectedColumnsShown) {
    DataFormatForm form;
    std::string contents;
    script.onModal<DataFormatForm>([&](DataFormatForm& shown) {
        contents = shown.LBL_Contents.caption();
        EXPECT_TRUE(shown.OPT_Separator[0].value());
        shown.BTN_OK.user().click();
    });
    form.ShowCompressorFormat(fileOfLines(3), "Q, dP");
    EXPECT_EQ(contents, "Contents: Q, dP");
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(form.Separator, 0);
    EXPECT_EQ(form.IgnoreFirstLine, 0);
}

TEST_F(DataFormatWindow, TheChoicesFollowTheLastClicksAndCancelSaysSo) {
    DataFormatForm form;
    script.onModal<DataFormatForm>([](DataFormatForm& shown) {
        shown.OPT_Separator[2].user().click();
        shown.CHK_IgnoreFirstLine.user().click();
        shown.BTN_Cancel.user().click();
    });
    form.ShowCompressorFormat(fileOfLines(3), "T, k");
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(form.Separator, 2);
    EXPECT_EQ(form.IgnoreFirstLine, -1);
}

TEST(ScaleTableWindow, TimeForcesMultiplierAndGreysCostUntilAnotherTypeFreesIt) {
    ScaleTableForm form;
    form.Show();
    form.OPT_TableFormat[2].user().click();
    EXPECT_EQ(form.TableFormat(), 2);
    form.OPT_TableType[2].user().click();
    EXPECT_EQ(form.TableType(), 2);
    EXPECT_EQ(form.TableFormat(), 1);
    EXPECT_FALSE(form.OPT_TableFormat[2].enabled());
    form.OPT_TableType[1].user().click();
    EXPECT_TRUE(form.OPT_TableFormat[2].enabled());
    EXPECT_EQ(form.TableFormat(), 1) << "freed, not chosen";
    form.Unload();
}

TEST(ScaleTableWindow, CancelAndTheCloseBoxMarkTheWindowCancelled) {
    platform::ui::TestScript script;
    for (int way = 0; way < 2; ++way) {
        ScaleTableForm form;
        script.onModal<ScaleTableForm>([way](ScaleTableForm& shown) {
            if (way == 0) shown.BTN_Cancel.user().click();
            else shown.user().close();
        });
        form.Show(platform::ui::vbModal);
        EXPECT_TRUE(form.Cancelled) << way;
    }
}

}  // namespace
