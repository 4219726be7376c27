/*
 * Two tests cover the helpers around the section list and the file dialog. The first fills a
 * multi-select list with section headings, their numbers as item data, and lets SelectDBSections
 * set the selection from a database's flags. The second swaps in a recording dialog handler, so a
 * file request is answered at once and can be compared field by field. That handler is shared
 * state, so the test puts the previous one back at its end.
 */
#include "ui/databases/DatabaseSectionLists.h"

#include "platform/ui/CommonDialog.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace database_dialogs {
namespace {

TEST(SelectDBSections, SelectsTheSectionsWhoseEditedFlagIsOn) {
    CDatabaseObject database;
    database.ParseDBInfo("3,1,1,2,2,3,0,Plant Data,1,4,None,PLANT.DAT,None");
    database.InitTempFields();
    database.SetTempField(DatabaseSection::PipeMaterials, 1);
    platform::ui::Form window{"DatabaseManagerForm"};
    platform::ui::ListBox sections{&window, "LST_Sections"};
    sections.setMultiSelect(1);
    for (int16_t section : {DatabaseSection::Fluids, DatabaseSection::Components, DatabaseSection::PipeMaterials,
                            DatabaseSection::Insulation}) {
        sections.AddItem(CDatabaseObject::GetDBSectionHeader(section));
        // The row carries its section number as item data; newIndex is the row AddItem has just
        // made, so this must follow the AddItem directly.
        sections.setItemData(sections.newIndex(), section);
    }
    // Insulation starts out selected although the database does not have it on, so the final false
    // shows that the call also clears rows.
    sections.setSelected(3, true);
    CUSTOM::SelectDBSections(database, sections);
    // Fluids connected, components held but switched off, pipe materials switched on in the edit.
    const bool expected[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sections.selected(i), expected[i]) << i;
}

// Answers every file dialog with a path and keeps what each asked.
class RecordingDialogs : public platform::ui::CancellingDialogs {
public:
    // The request is stored before the answer is looked at, so a cancelled dialog is counted too.
    std::optional<platform::ui::FileAnswer> file(const platform::ui::FileRequest& request) override {
        requests.push_back(request);
        if (!answer) return std::nullopt;
        return platform::ui::FileAnswer{*answer, 0};
    }
    std::vector<platform::ui::FileRequest> requests;
    // Empty stands for Cancel.
    std::optional<std::string> answer;
};

TEST(SelectEngineeringDatabaseFile, EachKindHasItsOwnDialogAndCancelGivesNone) {
    auto dialogs = std::make_shared<RecordingDialogs>();
    // The expectations below are non-fatal, so the restore at the end is still reached when one
    // fails; an ASSERT here could skip it.
    const auto previous = platform::ui::setDialogs(dialogs);
    platform::ui::Form window{"DatabaseManagerForm"};
    const struct {
        int16_t kind;
        const char* title;
        const char* filter;
        const char* defaultExt;
    } cases[] = {
        {1, "Select Engineering Database", "Database (*.dat)|*.dat|All (*.*)|*.*", ".dat"},
        {2, "Select Cost Database",
         "Cost Database (*.kzq;*.mcd)|*.kzq;*.mcd|Means Cost Database (*.mcd)|*.mcd|All (*.*)|*.*", ""},
        {5, "Select Energy Cost Database", "Database (*.ecd)|*.ecd|All (*.*)|*.*", ".ecd"},
    };
    testsupport::TempFolder folder{"stravo-database-dialog"};
    const std::string plant = folder.write("plant.dat", "Plant Data\r\n").string();
    dialogs->answer = plant;
    for (const auto& c : cases) {
        EXPECT_EQ(CUSTOM::SelectEngineeringDatabaseFile(window, c.kind), plant) << c.kind;
        const platform::ui::FileRequest& request = dialogs->requests.back();
        EXPECT_FALSE(request.save);
        EXPECT_EQ(request.title, c.title);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.defaultExt, c.defaultExt);
        EXPECT_EQ(request.filterIndex, 1);
        EXPECT_EQ(request.flags, 2070);
        EXPECT_EQ(request.helpContext, 511);
    }
    EXPECT_EQ(dialogs->requests[0].fileName, "*.dat");
    EXPECT_EQ(dialogs->requests[1].fileName, "");
    // Another kind shows nothing; Cancel gives "None".
    EXPECT_EQ(CUSTOM::SelectEngineeringDatabaseFile(window, 3), "None");
    // One request for each of the three table rows. An answer was still set for kind 3, so its
    // "None" did not come from a cancelled dialog.
    EXPECT_EQ(dialogs->requests.size(), 3u);
    dialogs->answer.reset();
    EXPECT_EQ(CUSTOM::SelectEngineeringDatabaseFile(window, 1), "None");
    platform::ui::setDialogs(previous);
}

}  // namespace
}  // namespace database_dialogs
