// The database content window driven as a user.
#include "ui/databases/ShowDBForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/databases/DatabaseManagerTestSupport.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "platform/print/PrintSystem.h"
#include "platform/print/SystemPrinter.h"
#include "platform/ui/LayoutCheck.h"

using namespace platform::ui;

namespace content_test {

using Content = manager_test::ManagerFixture;

// Follows one window through its whole life: choosing a file, showing with no section and then
// with one, selecting all and none, and closing.
TEST_F(Content, ContentWindowShowsEmptyWithoutASectionAndTheChosenSectionsLines) {
    ShowDBForm content;
    content.Load();
    content.Show();
    // The answer to the selection window must be in place before Select is clicked, because that
    // window is modal and runs inside the click.
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& f) {
        f.LST_Databases.user().choose("Plant Data");
        f.BTN_Select.user().click();
    });
    content.BTN_Select.user().click();
    EXPECT_EQ(content.SelectedFile, plant);
    EXPECT_EQ(content.LBL_DBName.caption(), "Plant Data");
    // No section is selected yet, so the list holds only the placeholder row.
    content.BTN_Show.user().click();
    ASSERT_EQ(content.LST_DBItems.listCount(), 1);
    EXPECT_EQ(content.LST_DBItems.list(0), "Empty");
    content.LST_DBSections.user().choose("Output Control");
    content.BTN_Show.user().click();
    std::vector<std::string> lines;
    for (int i = 0; i < content.LST_DBItems.listCount(); ++i) lines.push_back(content.LST_DBItems.list(i));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Digits= 5"), lines.end());
    // The database's name, its sections and their lines read whole.
    EXPECT_EQ(platform::ui::readingProblems(content), std::vector<std::string>{});
    EXPECT_EQ(platform::ui::layoutProblems(content), std::vector<std::string>{});
    // None is tried before All, so each button has to change the selection: first from one section
    // to zero, then to every section.
    content.BTN_SelectDB[1].user().click();
    EXPECT_EQ(content.LST_DBSections.selCount(), 0);
    content.BTN_SelectDB[0].user().click();
    EXPECT_EQ(content.LST_DBSections.selCount(), content.LST_DBSections.listCount());
    content.BTN_Close.user().click();
    EXPECT_FALSE(content.isLoaded());
    EXPECT_TRUE(script.done());
}

// Compares the print job with the rows read from the list before printing, so order and text must
// both match.
TEST_F(Content, PrintPrintsEveryLineShown) {
    // The print system is replaced for the length of the test by one with a single printer named
    // Desk.
    platform::print::ScopedPrintSystem printers({{"Desk", {}}}, temp.path().string());
    ShowDBForm content;
    content.Load();
    content.Show();
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& f) {
        f.LST_Databases.user().choose("Plant Data");
        f.BTN_Select.user().click();
    });
    content.BTN_Select.user().click();
    content.LST_DBSections.user().choose("Output Control");
    content.BTN_Show.user().click();
    std::vector<std::string> shown;
    for (int i = 0; i < content.LST_DBItems.listCount(); ++i) shown.push_back(content.LST_DBItems.list(i));
    // More than two rows are required, so that an empty listing or the lone "Empty" row cannot
    // pass the comparison below.
    ASSERT_GT(shown.size(), 2u);
    content.BTN_Print.user().click();
    const auto& job = platform::print::Printer().LastJob();
    EXPECT_TRUE(job.Printed);
    EXPECT_EQ(job.Texts, shown);
    EXPECT_EQ(job.Pages, 1);
    content.BTN_Close.user().click();
    EXPECT_TRUE(script.done());
}

}  // namespace content_test
