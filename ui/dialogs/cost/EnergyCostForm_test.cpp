/*
 * Drives the energy cost dialog through its controls and compares what the grids, the lists, the
 * cost manager and the saved files then hold. The fixture shows a fresh form for each test and
 * keeps a script of answers for the message boxes, file dialogs, popups and modal windows that the
 * form opens. Those open inside the click that causes them, so an answer has to be queued before
 * the click. Most tests start from newDatabase, which types rows into the cost grid, and some go
 * on through saveAs to a file in a temporary folder. The list of connected databases is
 * program-wide state, so it is saved and put back around each test.
 */
#include "ui/dialogs/cost/EnergyCostForm.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "design/cost/CostDatabaseFile.h"
#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/Model.h"
#include "files/databases/Databases.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/CRawDataSet.h"
#include "platform/system/Clipboard.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "platform/system/HtmlHelp.h"
#include "units/Units.h"
#include "platform/ui/Screen.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;

namespace energycostform {

class EnergyCostFormTest : public ::testing::Test {
protected:
    // The list is copied before the form is shown, so that whatever a test connects later is
    // undone by TearDown. Without this a database connected in one test would still hold its
    // description in the next one.
    void SetUp() override {
        savedDatabases_ = DatabasesState().Databases;
        form.Show();
    }
    void TearDown() override { DatabasesState().Databases = savedDatabases_; }

    // A new database with one row per (name, value, start, stop).
    void newDatabase(const std::string& description,
                     const std::vector<std::array<std::string, 4>>& rows) {
        // New asks about unsaved changes first. A caller whose form already holds an edited
        // database must queue the answer to that question before calling this.
        form.BTN_New.raise(Event::Click);
        form.TXT_Description.user().type(description);
        // Page 1 holds the cost items; the scale tables are on page 2, which other tests choose.
        form.TAB_Specs.user().choose(1);
        for (const auto& row : rows) {
            form.BTN_NewCostItem.user().click();
            // A new item is appended below the others and row 0 is the header, so the last row is
            // the one just added. After the first click rows() is 2 and r is 1.
            const int r = form.GRD_EnergyCosts.rows() - 1;
            for (int c : {EnergyCostForm::kName, EnergyCostForm::kValue, EnergyCostForm::kStart, EnergyCostForm::kStop}) {
                // Maps the grid column to its place in the array, so the test data can stay in the
                // order name, value, start, stop wherever the grid puts these columns.
                const std::string& text = row[static_cast<size_t>(c == EnergyCostForm::kName    ? 0
                                                                  : c == EnergyCostForm::kValue ? 1
                                                                  : c == EnergyCostForm::kStart ? 2
                                                                                                : 3)];
                // An empty string leaves the cell as the new row came, without opening an edit on
                // it.
                if (!text.empty()) form.GRD_EnergyCosts.user().edit(r, c, text);
            }
        }
    }
    // Saves under a new file name and returns the full path. The default answer No keeps the
    // database out of the connected list; a test that wants it there passes vbYes. The helper
    // suits a save that passes validation, since both the file dialog and the question are
    // expected.
    std::string saveAs(const std::string& name, platform::MsgBoxResult connect = platform::vbNo) {
        const std::string path = (folder_ / name).string();
        script.expectFileDialog("Save Energy Cost Database As").choose(path);
        script.expectMessage("Do you want to make this energy cost database available and connected?").answer(connect);
        form.BTN_Save1.raise(Event::Click);
        return path;
    }
    // Reads one column from row 1 down, leaving out the header, so the result has one entry per
    // cost item.
    std::vector<std::string> column(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < form.GRD_EnergyCosts.rows(); ++r) cells.push_back(form.GRD_EnergyCosts.textMatrix(r, col));
        return cells;
    }

    // Members are built in the order they are declared and destroyed in reverse. The form comes
    // last because it takes the model, and so it is also gone before the script, the folder and
    // the model it may use.
    TestScript script;
    testsupport::TempFolder folder_{"stravo-energy-cost-form"};
    DatabaseList savedDatabases_;
    const Model model = OpenModel();
    EnergyCostForm form{model};
};

// The window opens at the size of its message that no database is open; a database's pages with their rows then
// get the room they need, every page laid out and every button captioned.
TEST_F(EnergyCostFormTest, ADatabaseGivesItsPagesRoom) {
    // SetUp has already shown the form, so this is its height with only the message on it.
    const int emptyHeight = form.height();
    newDatabase("Plant power", {{"Day", "0.07", "6", "22"}, {"Night", "0.05", "22", "30"}});
    ASSERT_TRUE(form.TAB_Specs.visible());
    EXPECT_GT(form.height(), emptyHeight);
    // Each page is brought to the front before it is checked, and the trace names the page that
    // fails.
    for (int t = 0; t < form.TAB_Specs.tabs(); ++t) {
        SCOPED_TRACE(t);
        form.TAB_Specs.setTab(t);
        EXPECT_EQ(layoutProblems(form), std::vector<std::string>{});
    }
    // Every button shown says what it does.
    for (const Control* c : form.controls()) {
        // Controls of other kinds and hidden buttons are passed over.
        if (const auto* button = dynamic_cast<const CommandButton*>(c); button && button->visible()) {
            EXPECT_NE(button->caption(), "") << c->name();
        }
    }
}

TEST_F(EnergyCostFormTest, NothingIsShownUntilADatabaseIsCreatedOrOpened) {
    EXPECT_EQ(form.caption(), "Energy Cost Database");
    EXPECT_FALSE(form.TAB_Specs.visible());
    EXPECT_TRUE(form.LBL_NoDBMessage.visible());
    EXPECT_FALSE(form.GRD_GlobalMultipliers.visible());
    form.BTN_New.raise(Event::Click);
    EXPECT_TRUE(form.TAB_Specs.visible());
    // A database that was created but not yet saved reports the text "None" in place of a path.
    EXPECT_EQ(form.FileName(), "None");
    form.BTN_NewCostItem.raise(Event::Click);
    const Grid& g = form.GRD_EnergyCosts;
    // The header and the one new item.
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.textMatrix(1, EnergyCostForm::kPer), "Energy");
    EXPECT_EQ(g.textMatrix(1, EnergyCostForm::kTable), "(None)");
    EXPECT_EQ(g.cellData(1, EnergyCostForm::kPer), 1);
    EXPECT_EQ(g.cellData(1, EnergyCostForm::kName), 0);
    // Start is coloured as optional: an item without times is valid, though a start without a
    // stop, or the reverse, is refused.
    EXPECT_EQ(g.cellBackColor(1, EnergyCostForm::kStart), EnergyCostForm::kOptionalColor);
    // Adding a row counts as a change even though nothing was typed into it.
    EXPECT_FALSE(form.IsSaved());
}

// Each row is checked in order; the first failure stops the save with its message.
TEST_F(EnergyCostFormTest, ValidationOfTheRows) {
    // The cases mark the borders of each rule. Times 8 and 8 are accepted while 9 and 8 are
    // refused, so only a stop before the start fails. "Base" and " base " clash, so names are
    // compared without regard to case or outer spaces. A value of 0 is a number but not positive,
    // which gives it a message of its own.
    struct Case {
        std::vector<std::array<std::string, 4>> rows;
        std::string message;  // empty: saved
    } cases[] = {
        {{{"Day", "0.1", "8", "8"}}, ""},
        {{{"Day", "0.1", "9", "8"}}, "The stop time must be later than the start time."},
        {{{"", "0.1", "", ""}}, "Please give each energy cost item a name."},
        {{{"Base", "0.1", "", ""}, {" base ", "0.2", "", ""}}, "The names of the cost items must be unique."},
        {{{"Day", "cheap", "", ""}}, "The cost value must be a number."},
        {{{"Day", "0", "", ""}}, "The cost value must be positive."},
        {{{"Day", "0.1", "", "8"}}, "Please enter a starting time."},
        {{{"Day", "0.1", "8", ""}}, "Please enter an ending time."},
        {{{"Day", "0.1", "eight", "9"}}, "The start time must be a number."},
        {{{"Day", "0.1", "8", "nine"}}, "The stop time must be a number."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A refused case leaves its rows unsaved, so the next New asks about them. After the saved
        // case, and before the first one, no question comes and none may be queued.
        if (form.IsLoaded() && !form.IsSaved())
            script.expectMessage("The Cost database has been modified. Do you want to save it?").answer(platform::vbNo);
        // The counter gives each case its own description, and the saved one its own file name:
        // the first case becomes "Tariff 1" in t1.ecd.
        newDatabase("Tariff " + std::to_string(++n), c.rows);
        if (c.message.empty()) {
            saveAs("t" + std::to_string(n) + ".ecd");
            EXPECT_TRUE(form.IsSaved());
        } else {
            // Only the message is queued, no file dialog: the rows are checked before a file name
            // is asked for.
            script.expectMessage(c.message);
            form.BTN_Save0.raise(Event::Click);
            EXPECT_FALSE(form.IsSaved());
        }
        // Checked inside the loop, so an answer left unused is reported under the case it belongs
        // to.
        EXPECT_TRUE(script.done());
    }
}

TEST_F(EnergyCostFormTest, DuplicatesTakeTheFirstFreeNumber) {
    newDatabase("Tariff", {{"Base", "0.1", "", ""}});
    form.BTN_DuplicateCost.raise(Event::Click);
    // Goes back to the original row, so both copies are made from "Base". The second one finds
    // "Base(2)" taken and becomes "Base(3)".
    form.GRD_EnergyCosts.select(1, 0);
    form.BTN_DuplicateCost.raise(Event::Click);
    EXPECT_EQ(column(EnergyCostForm::kName), (std::vector<std::string>{"Base", "Base(2)", "Base(3)"}));
    EXPECT_EQ(column(EnergyCostForm::kValue), (std::vector<std::string>{"0.1", "0.1", "0.1"}));
    // New with unsaved rows asks first; Cancel keeps them.
    script.expectMessage("The Cost database has been modified. Do you want to save it?").answer(platform::vbCancel);
    form.BTN_New.raise(Event::Click);
    // The header and three items: Cancel dropped nothing.
    EXPECT_EQ(form.GRD_EnergyCosts.rows(), 4);
    EXPECT_TRUE(script.done());
}

// Saved items carry the operation cost IDs per energy and per time, and the file reads back into the dialog.
TEST_F(EnergyCostFormTest, SaveWritesTheCostIdsAndTheFileOpensAgain) {
    // The second item has a long name with a comma in it and no times, so the file has to carry
    // both back unharmed.
    newDatabase("Plant tariff", {{"Day", "0.12", "8", "20"}, {"Standby, nights and weekends", "30", "", ""}});
    // The text is set directly and not chosen from the cell's list, so the unit has to be set
    // along with the kind of quantity.
    form.GRD_EnergyCosts.setTextMatrix(2, EnergyCostForm::kPer, "Time");
    form.GRD_EnergyCosts.setTextMatrix(2, EnergyCostForm::kPerUnits, "hours");
    const std::string path = saveAs("plant.ecd");
    ASSERT_TRUE(form.IsSaved());
    const Optimization::CCostManager& saved = form.Manager();
    ASSERT_EQ(saved.NumberOfCostItems(), 2);
    EXPECT_EQ(saved.CostItem(1)->CostIDValue, 10090710);
    EXPECT_EQ(saved.CostItem(2)->CostIDValue, 10090210);
    EXPECT_FLOAT_EQ(saved.CostItem(1)->StartTime, 8.0f);
    // An empty time cell is stored as kUnsetTime, not as 0, and is shown as an empty cell again
    // after reopening.
    EXPECT_FLOAT_EQ(saved.CostItem(2)->StopTime, Optimization::kUnsetTime);

    // The file is an energy cost database for the connected-database loader too.
    std::ifstream file(path);
    // Reads the file without the dialog, into a manager of its own, so nothing the form still
    // holds can stand in for what was written.
    Optimization::CCostManager read;
    Optimization::CostDatabaseHeader header;
    std::string error;
    ASSERT_TRUE(Optimization::ReadCostDatabase(file, path, read, header, error)) << error;
    EXPECT_EQ(header.Description, "Plant tariff");
    EXPECT_EQ(read.NumberOfCostItems(), 2);

    // A second form on the same model starts with no database, so all it shows below comes from
    // the file.
    EnergyCostForm reopened(model);
    reopened.Show();
    script.expectFileDialog("Select Energy Cost Database").choose(path);
    reopened.BTN_Open1.raise(Event::Click);
    EXPECT_TRUE(reopened.TAB_Specs.visible());
    EXPECT_EQ(reopened.TXT_Description.text(), "Plant tariff");
    // The description can be typed for a new database but is locked for one opened from a file.
    EXPECT_FALSE(reopened.TXT_Description.enabled());
    const Grid& g = reopened.GRD_EnergyCosts;
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, EnergyCostForm::kName), "Day");
    EXPECT_EQ(g.textMatrix(1, EnergyCostForm::kStart), "8");
    EXPECT_EQ(g.textMatrix(2, EnergyCostForm::kPer), "Time");
    EXPECT_EQ(g.textMatrix(2, EnergyCostForm::kStart), "");
    // The long name is read whole in its column, as on the page it was typed in.
    EXPECT_GE(g.colWidth(EnergyCostForm::kName), screen().textWidth(g.textMatrix(2, EnergyCostForm::kName), g.font()));
    // Filling the grid from the file does not count as an edit.
    EXPECT_TRUE(reopened.IsSaved());

    // Into a cell's editor and out of it by a click on another cell, then Enter on an unchanged cell: no edit.
    reopened.TAB_Specs.user().choose(1);
    Grid& cells = reopened.GRD_EnergyCosts;
    // Opening and leaving an editor without typing must not mark the database as changed, or
    // closing it would ask to save nothing.
    cells.user().click(1, EnergyCostForm::kValue);
    cells.user().key(vbKeyF2);
    ASSERT_TRUE(cells.isEditing());
    cells.user().click(2, EnergyCostForm::kName);
    cells.user().key(vbKeyF2);
    cells.user().editorKey(vbKeyReturn);
    EXPECT_FALSE(cells.isEditing());
    EXPECT_TRUE(reopened.IsSaved());
    // The counterpart: a value that differs from the cell's, here 0.13 against 0.12, does mark it.
    cells.user().edit(1, EnergyCostForm::kValue, "0.13");
    EXPECT_FALSE(reopened.IsSaved());
}

TEST_F(EnergyCostFormTest, OtherFilesAreRefusedAndAMissingTypeIsAnEnergyDatabase) {
    // Writes a small database file and returns its path. The stream is a temporary that closes at
    // the end of its statement, so the text is on disk before the form opens the file.
    const auto write = [&](const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path) << text;
        return path;
    };
    // The type given here is not that of an energy cost database, so the file is refused and the
    // form stays empty.
    const std::string costs = write("costs.kzq", "Pipe costs\n\n[GENERAL]\nDatabaseType=2\n");
    script.expectFileDialog("Select Energy Cost Database").choose(costs);
    script.expectMessage("This is not a valid energy cost database.");
    form.BTN_Open1.raise(Event::Click);
    EXPECT_FALSE(form.TAB_Specs.visible());
    EXPECT_FALSE(form.IsLoaded());
    // This file has a [GENERAL] section without a DatabaseType line, and it is accepted.
    const std::string untyped = write("old.ecd", "Old tariff\n\n[GENERAL]\nMonetaryUnits=U.S. Dollars\n");
    script.expectFileDialog("Select Energy Cost Database").choose(untyped);
    form.BTN_Open1.raise(Event::Click);
    EXPECT_TRUE(form.TAB_Specs.visible());
    EXPECT_EQ(form.TXT_Description.text(), "Old tariff");
    EXPECT_TRUE(script.done());
}

// A new database may not take a connected database's description; one opened from its file may keep its own.
TEST_F(EnergyCostFormTest, ADescriptionOfAConnectedDatabaseIsRefusedForANewDatabase) {
    // Only the list entry is made; no file grid.ecd is written. The entry's description and
    // category are what the new database meets.
    CDatabaseObject connected;
    connected.FileName = (folder_ / "grid.ecd").string();
    connected.Description = "Grid tariff";
    connected.DBCategory = DatabaseCategory::EnergyCost;
    DatabasesState().Databases.Add(connected);
    // Differs from the connected description in case alone, and is refused all the same.
    newDatabase("grid TARIFF", {{"Day", "0.1", "", ""}});
    script.expectMessage("The description entered for this database is already being used for another database.");
    form.BTN_Save0.raise(Event::Click);
    EXPECT_FALSE(form.IsSaved());
    // Saved under a new description and connected, it saves again without the question.
    form.TXT_Description.setText("Night tariff");
    // Taken just before the save, so the entry added by hand above is already counted.
    const int16_t before = DatabasesState().Databases.Count();
    saveAs("night.ecd", platform::vbYes);
    ASSERT_EQ(DatabasesState().Databases.Count(), before + 1);
    // The list counts from 1, so the entry at Count() is the last one, the database just
    // connected.
    EXPECT_EQ(DatabasesState().Databases(DatabasesState().Databases.Count()).DBCategory, DatabaseCategory::EnergyCost);
    EXPECT_TRUE(DatabasesState().Databases(DatabasesState().Databases.Count()).IsDBFieldConnected(DatabaseSection::EnergyCosts));
    form.GRD_EnergyCosts.setTextMatrix(1, EnergyCostForm::kValue, "0.2");
    // No file dialog or question is queued this time: the database has its file and is connected.
    // Its own entry in the list does not count as another database using the description.
    form.BTN_Save0.raise(Event::Click);
    EXPECT_TRUE(form.IsSaved());
    EXPECT_TRUE(script.done());
}

// A table that a row uses is deleted only after the "currently being used" question, and the row takes "(None)".
TEST_F(EnergyCostFormTest, DeletingATableInUseLeavesNoneInItsRows) {
    newDatabase("Tariff", {{"Day", "0.1", "", ""}});
    // The handler is queued before the click because the name window is modal: it opens and closes
    // inside the click on Add.
    script.onModal<NameForm>([](NameForm& name) {
        name.TXT_Name.setText("Seasons");
        name.BTN_OK.raise(Event::Click);
    });
    form.BTN_AddScaleTable.raise(Event::Click);
    ASSERT_EQ(form.LVW_ScaleTables.count(), 1);
    // A table added in this dialog is of type Time without the user being asked for a type.
    EXPECT_EQ(form.LVW_ScaleTables.subItem(1, 1), "Time");
    form.GRD_EnergyCosts.setTextMatrix(1, EnergyCostForm::kTable, "Seasons");
    form.LVW_ScaleTables.setSelected(1, true);
    // The question names the table. It is expected because row 1 was given "Seasons" above.
    script.expectMessage("Table 'Seasons' is currently being used. Delete table?").answer(platform::vbOK);
    form.BTN_DeleteScaleTable.raise(Event::Click);
    EXPECT_EQ(form.LVW_ScaleTables.count(), 0);
    EXPECT_EQ(form.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kTable), "(None)");
    // With its last table gone, the grid for table data has nothing to show and is hidden.
    EXPECT_FALSE(form.GRD_ScaleTable.visible());
    EXPECT_TRUE(script.done());
}

// The cells' lists: "Energy" or "Time", whose change brings the preferred unit of the new family; the tables of
// type Time and format Multiplier; no edit of a header.
TEST_F(EnergyCostFormTest, CellListsFollowTheKindOfQuantity) {
    newDatabase("Tariff", {{"Day", "0.1", "", ""}});
    script.onModal<NameForm>([](NameForm& name) {
        name.TXT_Name.setText("Seasons");
        name.BTN_OK.raise(Event::Click);
    });
    form.BTN_AddScaleTable.raise(Event::Click);
    form.TAB_Specs.setTab(1);
    Grid& g = form.GRD_EnergyCosts;
    // The choice goes through the cell's own list, unlike a direct setTextMatrix, so the form
    // reacts to it and replaces the unit as well.
    ASSERT_TRUE(g.user().chooseListItem(1, EnergyCostForm::kPer, "Time"));
    EXPECT_EQ(g.textMatrix(1, EnergyCostForm::kPer), "Time");
    // Checks the family and not one fixed unit, because the preferred time unit depends on the
    // model's units.
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::TimeUnits, g.textMatrix(1, EnergyCostForm::kPerUnits)));
    ASSERT_TRUE(g.user().chooseListItem(1, EnergyCostForm::kTable, "Seasons"));
    EXPECT_EQ(g.textMatrix(1, EnergyCostForm::kTable), "Seasons");
    // The list offers just the existing tables, so a name that is not among them cannot be picked.
    EXPECT_THROW(g.user().chooseListItem(1, EnergyCostForm::kTable, "Other"), UserActionError);
    EXPECT_FALSE(form.IsSaved());
}

// Open Available goes through the database selection window; cancelling it keeps the database shown.
TEST_F(EnergyCostFormTest, OpenAvailableTakesTheSelectedDatabase) {
    newDatabase("Plant tariff", {{"Day", "0.12", "8", "20"}});
    const std::string path = saveAs("plant.ecd");
    // A form of its own, so that IsLoaded tells whether the selection window brought a database
    // in.
    EnergyCostForm other(model);
    other.Show();
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& selection) { selection.BTN_Cancel.user().click(); });
    other.BTN_Open0.user().click();
    EXPECT_FALSE(other.IsLoaded());
    // Browse leads on from the selection window to the file dialog, so both answers are queued
    // ahead of the one click.
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& selection) { selection.BTN_Browse.user().click(); });
    script.expectFileDialog("Select Energy Cost Database").choose(path);
    other.BTN_Open0.user().click();
    EXPECT_TRUE(other.IsLoaded());
    EXPECT_EQ(other.FileName(), path);
    EXPECT_EQ(other.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kName), "Day");
    EXPECT_TRUE(script.done());
}

// Renaming a table renames it in the rows that use it.
TEST_F(EnergyCostFormTest, RenamingATableReachesTheRowsThatUseIt) {
    newDatabase("Tariff", {{"Day", "0.1", "", ""}});
    script.onModal<NameForm>([](NameForm& name) {
        name.TXT_Name.setText("Seasons");
        name.BTN_OK.raise(Event::Click);
    });
    form.BTN_AddScaleTable.raise(Event::Click);
    ASSERT_TRUE(form.GRD_EnergyCosts.user().chooseListItem(1, EnergyCostForm::kTable, "Seasons"));
    form.LVW_ScaleTables.setSelected(1, true);
    script.onModal<NameForm>([](NameForm& name) {
        // The window opens with the present name, ready to be changed.
        EXPECT_EQ(name.TXT_Name.text(), "Seasons");
        name.TXT_Name.setText("Winter");
        name.BTN_OK.raise(Event::Click);
    });
    form.BTN_RenameScaleTable.raise(Event::Click);
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Winter");
    EXPECT_EQ(form.GRD_EnergyCosts.textMatrix(1, EnergyCostForm::kTable), "Winter");
    // The new name has to be in the cost manager too, not just in the list and the rows; an index
    // above 0 means that it was found.
    EXPECT_GT(form.Manager().GetScaleTableIndex("None", "Winter"), 0);
    EXPECT_TRUE(script.done());
}

// Pasted table data is the table's: choosing another table keeps it, and the table shows it again.
TEST_F(EnergyCostFormTest, PastedTableDataIsKeptWhenAnotherTableIsChosen) {
    newDatabase("Tariff", {{"Day", "0.1", "", ""}});
    // Queues the answer to the name window, then clicks Add. It is used twice, since the second
    // table is what takes the selection away from the first.
    const auto addTable = [&](const std::string& name) {
        script.onModal<NameForm>([name](NameForm& entry) {
            entry.TXT_Name.setText(name);
            entry.BTN_OK.raise(Event::Click);
        });
        form.BTN_AddScaleTable.raise(Event::Click);
    };
    addTable("Seasons");
    // Tabs part the columns and line ends the rows, so this is two points: 0 with 1, and 100 with
    // 1.5.
    platform::system::clipboard().SetText("0\t1\r\n100\t1.5");
    // Pasting starts at the first cell below the header.
    form.GRD_ScaleTable.select(1, 1);
    script.expectPopup("Table").pick(EnergyCostForm::kPaste);
    form.BTN_EditTableGrid.raise(Event::Click);
    addTable("Other");
    const Optimization::CCostManager& m = form.Manager();
    const int16_t seasons = m.GetScaleTableIndex("None", "Seasons");
    ASSERT_GT(seasons, 0);
    const CRawDataSet* data = m.ScaleTableData(seasons);
    ASSERT_NE(data, nullptr);
    // Points and columns count from 1 here: XValue(2) is the 100 of the second pasted line and
    // YValue(2, 1) its 1.5.
    ASSERT_EQ(data->NumDataPoints(), 2);
    EXPECT_FLOAT_EQ(data->XValue(2), 100.0f);
    EXPECT_FLOAT_EQ(data->YValue(2, 1), 1.5f);
    form.TAB_Specs.user().choose(2);
    form.LVW_ScaleTables.user().click(1);
    // Row 2 is the second point and column 2 its multiplier, as column 1 holds the X value.
    EXPECT_EQ(form.GRD_ScaleTable.textMatrix(2, 2), "1.5");
    EXPECT_TRUE(script.done());
}

// The picture beside Edit Table opens the same menu, a heading sorts the tables, and Help shows the dialog's topic.
TEST_F(EnergyCostFormTest, TablePictureHeadingsAndHelp) {
    // No cost items are needed to work with scale tables.
    newDatabase("Tariff", {});
    // Added in reverse alphabetical order, so the first sort has something to change.
    for (const char* name : {"Winter", "Autumn"}) {
        script.onModal<NameForm>([name](NameForm& dialog) {
            dialog.TXT_Name.setText(name);
            dialog.BTN_OK.raise(Event::Click);
        });
        form.BTN_AddScaleTable.raise(Event::Click);
    }
    ASSERT_EQ(form.LVW_ScaleTables.count(), 2);
    form.TAB_Specs.user().choose(2);
    EXPECT_TRUE(form.PIC_ButtonImage.isEffectivelyVisible());
    // The first click on the heading sorts upwards and puts "Autumn" first; the second turns the
    // order round.
    form.LVW_ScaleTables.user().clickColumn(1);
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Autumn");
    form.LVW_ScaleTables.user().clickColumn(1);
    EXPECT_EQ(form.LVW_ScaleTables.item(1).text, "Winter");
    script.expectPopup("Table").pick(EnergyCostForm::kClearAll);
    form.PIC_ButtonImage.user().click();
    // Requests collect in a shared list, so it is emptied first and the count of 1 belongs to this
    // click alone.
    platform::system::clearHelpRequests();
    form.BTN_Help.user().click();
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 599);
    EXPECT_TRUE(script.done());
}

}  // namespace energycostform
