// The database selection and content windows driven as a user.
#include "ui/databases/DatabaseSelectionForm.h"

#include <gtest/gtest.h>

#include "ui/databases/DatabaseManagerTestSupport.h"

using namespace platform::ui;

namespace selection_test {

using Selection = manager_test::ManagerFixture;

TEST_F(Selection, ListFromTheCallerHidesTheDefaultDatabasesAtLevelThree) {
    DatabaseSelectionForm selection;
    selection.Load();
    EXPECT_EQ(selection.SelectedDBFilename, "None");
    selection.DBLoadType = 1;
    selection.ShowStaticDBLevel = 3;
    selection.LoadBDListFromExisting(CUSTOM::ListAvailableDatabases(1));
    ASSERT_EQ(selection.LST_Databases.listCount(), 1);
    EXPECT_EQ(selection.LST_Databases.list(0), "Plant Data");
    selection.Unload();
}

TEST_F(Selection, SelectWaitsForAClickAndCancelKeepsTheChoice) {
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = 1;
    selection.ShowStaticDBLevel = 1;
    selection.LoadDBList();
    EXPECT_EQ(selection.LBL_Heading.caption(), "Available Engineering Databases");
    ASSERT_EQ(selection.LST_Databases.listCount(), 3);
    selection.Show();
    EXPECT_FALSE(selection.BTN_Select.enabled());
    selection.BTN_Cancel.user().click();
    EXPECT_TRUE(selection.Cancelled);
    EXPECT_EQ(selection.SelectedDBFilename, "None");
    selection.Show();
    selection.LST_Databases.user().choose("Plant Data");
    EXPECT_EQ(selection.LBL_Filename.caption(), "Filename: " + plant);
    selection.BTN_Select.user().click();
    EXPECT_FALSE(selection.Cancelled);
    EXPECT_EQ(selection.SelectedDBFilename, plant);
    selection.Show();
    selection.BTN_Cancel.user().click();
    EXPECT_EQ(selection.SelectedDBFilename, plant);
    selection.SetInformation("Pick one");
    EXPECT_EQ(selection.height(), 6405);
    selection.SetInformation("");
    EXPECT_EQ(selection.height(), 5175);
    selection.Unload();
}

TEST_F(Selection, CostAndEnergyListsHaveTheirHeadings) {
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = 2;
    selection.LoadDBList();
    EXPECT_EQ(selection.LBL_Heading.caption(), "Available Cost Databases");
    EXPECT_EQ(selection.LST_Databases.list(0), "Plant Costs");
    selection.DBLoadType = 5;
    selection.LoadDBList();
    EXPECT_EQ(selection.LBL_Heading.caption(), "Available Energy Cost Databases");
    EXPECT_EQ(selection.LST_Databases.list(0), "Energy Prices");
    selection.Unload();
}

TEST_F(Selection, ContentWindowShowsEmptyWithoutASectionAndTheChosenSectionsLines) {
    ShowDBForm content;
    content.Load();
    content.Show();
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& f) {
        f.LST_Databases.user().choose("Plant Data");
        f.BTN_Select.user().click();
    });
    content.BTN_Select.user().click();
    EXPECT_EQ(content.SelectedFile, plant);
    EXPECT_EQ(content.LBL_DBName.caption(), "Plant Data");
    content.BTN_Show.user().click();
    ASSERT_EQ(content.LST_DBItems.listCount(), 1);
    EXPECT_EQ(content.LST_DBItems.list(0), "Empty");
    content.LST_DBSections.user().choose("Output Control");
    content.BTN_Show.user().click();
    std::vector<std::string> lines;
    for (int i = 0; i < content.LST_DBItems.listCount(); ++i) lines.push_back(content.LST_DBItems.list(i));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Digits= 5"), lines.end());
    content.BTN_SelectDB[1].user().click();
    EXPECT_EQ(content.LST_DBSections.selCount(), 0);
    content.BTN_SelectDB[0].user().click();
    EXPECT_EQ(content.LST_DBSections.selCount(), content.LST_DBSections.listCount());
    content.BTN_Close.user().click();
    EXPECT_FALSE(content.isLoaded());
    EXPECT_TRUE(script.done());
}

}  // namespace selection_test
