// The import of a change sheet: which rows are read, applied or refused, the log's exact lines and the command's
// dialog, file and window steps.
#include "model/junctions/ExcelChangeImport.h"

#include <gtest/gtest.h>

#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipe.h"
#include "platform/spreadsheet/Worksheet.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JunctionsState.h"

#include <variant>

namespace {

using platform::spreadsheet::CellValue;
using platform::spreadsheet::Worksheet;

using Cell = std::variant<std::monostate, double, std::string>;

// The fixture keeps both model lists 1-based: slot 0 is a placeholder, object i sits in slot i,
// and NumJcts or NumPipes equals the vector's size less one. Tests of the sheet reading fill the
// lists with addJunction and addPipe, build a worksheet in memory with sheet(), pass all three to
// ApplyChangeSheet and compare the changed objects and the log lines.
class ChangeImportTest : public JunctionTest {
protected:
    ChangeImportTest() {
        junctionList.Junctions.assign(1, nullptr);
        junctionList.NumJcts = 0;
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
    // Runs before the JunctionTest part is destroyed and leaves the lists as bare as the
    // constructor made them, so the objects of one test cannot turn up in whatever uses the lists
    // next.
    ~ChangeImportTest() override {
        junctionList.Junctions.assign(1, nullptr);
        junctionList.NumJcts = 0;
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
    // Raises the count first and uses it as the index: with NumJcts 0 it becomes 1, the vector
    // grows to two slots and the junction goes to slot 1. The returned reference stays good when
    // more junctions are added, because the list holds pointers.
    CJctCommon& addJunction(int16_t number, const std::string& name) {
        ++junctionList.NumJcts;
        junctionList.Junctions.resize(static_cast<size_t>(junctionList.NumJcts) + 1);
        // release() gives up the first owner's hold, so the shared pointer in the list becomes the
        // one that deletes the junction.
        junctionList.Junctions[static_cast<size_t>(junctionList.NumJcts)] = std::shared_ptr<CJctCommon>(junction(2, number, junctionList.NumJcts).release());
        junctionList.Junctions[static_cast<size_t>(junctionList.NumJcts)]->Name(name);
        return *junctionList.Junctions[static_cast<size_t>(junctionList.NumJcts)];
    }
    // Pipes are stored by value, so a later addPipe may move them; use the returned reference
    // before adding another pipe, or go through pipeList.Pipes again.
    CPipe& addPipe(int16_t number) {
        pipeList.Pipes.emplace_back();
        // Derived from the size after the append: two entries, the placeholder and the new pipe,
        // give NumPipes 1.
        pipeList.NumPipes = static_cast<int16_t>(pipeList.Pipes.size() - 1);
        pipeList.Pipes.back().Number(number);
        return pipeList.Pipes.back();
    }
    // Rows from row 2 on, columns B to G; row 1 is a heading the import skips.
    static Worksheet sheet(const std::vector<std::vector<Cell>>& rows) {
        Worksheet s(COMPDATA::kChangeSheetName);
        s.setCell(1, 2, CellValue::text("Apply"));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const Cell& cell = rows[r][c];
                // An std::monostate cell matches neither test below and is written as a default
                // CellValue, which stands for an empty cell.
                CellValue value;
                if (const double* d = std::get_if<double>(&cell)) value = CellValue::number(*d);
                if (const std::string* t = std::get_if<std::string>(&cell)) value = CellValue::text(*t);
                // Both offsets are 2 because cells are numbered from 1, row 1 is the heading and
                // column A stays free: rows[4][2] lands in row 6, column D.
                s.setCell(static_cast<int32_t>(r + 2), static_cast<int32_t>(c + 2), value);
            }
        return s;
    }
};

// Besides known names, the cases cover numbers without a name (7 for a junction, 14 for a pipe)
// and an object type that is neither; those must give an empty text. Names are compared letter for
// letter.
TEST_F(ChangeImportTest, ParameterNames) {
    const std::tuple<int32_t, int32_t, const char*> cases[] = {
        {1, 1, "Inlet Elevation"}, {1, 1602, "Number of Holes"}, {1, 2100, "Loss Value"}, {1, 2700, "Open Percentage"},
        {1, 7, ""},                {2, 12, "Nominal Size"},      {2, 19, "Wetted Perimiter"}, {2, 14, ""},
        {3, 1, ""}};
    for (const auto& [type, param, name] : cases) EXPECT_EQ(COMPDATA::GetChangeParamName(type, param), name) << param;
}

// Row 3 is a complete change that would set the factor to 2, so a factor still at 1 shows that the
// empty row 2 ended the reading instead of being passed over.
TEST_F(ChangeImportTest, EmptyFirstRowChangesNothing) {
    addJunction(5, "Main").DesignFactor = 1;
    const auto result = COMPDATA::ApplyChangeSheet(pipeList, junctionList, sheet({{std::monostate{}, std::monostate{}}, {"Y", 1.0, 5.0, 3.0, 1.0, 2.0}}));
    EXPECT_FALSE(result.ModelChanged);
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 1.0f);
    // Without refusals the log has no error block, and with zero changes it uses the singular
    // heading and a placeholder line.
    EXPECT_EQ(COMPDATA::ChangeLogLines(result),
              (std::vector<std::string>{"The following change was made.", " ", "***** NONE *****"}));
}

TEST_F(ChangeImportTest, RowsAreAppliedSkippedAndRefusedInOrder) {
    addJunction(5, "Main");
    addPipe(9).DesignFactor = 1;
    // Columns B to G hold the apply mark, object type, object number, parameter, change code and
    // value. Here parameter 3 is the design factor, code 1 sets it and code 2 adds to it. The "x"
    // of row 5 counts as a mark, since that row is refused rather than skipped.
    const auto result = COMPDATA::ApplyChangeSheet(pipeList, junctionList, sheet({
        {"Y", 1.0, 5.0, 3.0, 1.0, 2.5},                   // row 2: applied
        {"no", 1.0, 5.0, 3.0, 1.0, 9.0},                  // row 3: skipped
        {"n", 1.0, 5.0, 3.0, 1.0, 9.0},                   // row 4: skipped
        {"x", 1.0, 5.0, std::string("abc"), 1.0, 1.0},    // row 5: letters in column E
        {"Y", 1.0, 77.0, 3.0, 1.0, 1.0},                  // row 6: no such junction
        {"Y", 2.0, 9.0, 3.0, 1.0, std::string("lots")},   // row 7: unreadable pipe value
        {"Y", 2.0, 9.0, 3.0, 2.0, 0.5},                   // row 8: applied
        {"Y", 1.0, 5.0, 3.0, 5.0, 1.0},                   // row 9: change code unsuited
        {"Y", 3.0, 5.0, 3.0, 1.0, 1.0},                   // row 10: ends the reading
        {"Y", 1.0, 5.0, 3.0, 1.0, 7.0},                   // row 11: never read
    }));
    EXPECT_TRUE(result.ModelChanged);
    // A factor of 2.5 also proves that neither the 9 of the skipped rows 3 and 4 nor the 7 of row
    // 11 arrived.
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 2.5f);
    // The unreadable row never ran with the values of the row before it.
    EXPECT_EQ(pipeList.Pipes[1].DesignFactor, 1.5f);
    // Refusals keep the sheet's row order and its own row numbers. A bad row leaves the reading
    // running, except for the invalid object type in row 10, which is logged and then ends it.
    EXPECT_EQ(result.Refusals,
              (std::vector<std::string>{
                  "Row = 5:  Problem with data formating in Excel, Parameter ID = abc",
                  "Row = 6:  Object not found, ObjectID = 77",
                  "Row = 7:  Problem with data formating in Excel, Change Value = lots",
                  "Row = 9:  Invalid change type, ObjectID=5, ChangeCode=5, type not appropriate or supported.",
                  "Row = 10:  Object type is invalid, ObjType = 3"}));
    EXPECT_EQ(result.Changes, (std::vector<std::string>{"Junction J5 (Main) Design Factor set equal to 2.5",
                                                        "Pipe P9 (Pipe) Design Factor added 0.5 to original value"}));
    const auto log = COMPDATA::ChangeLogLines(result);
    // The sum follows the log's layout: heading and blank, five refusals, three separator lines,
    // heading and blank, two changes, 14 in all. The indexes below rest on it, so the change
    // heading is at 2 + 5 + 3 = 10.
    ASSERT_EQ(log.size(), 2u + 5u + 3u + 2u + 2u);
    EXPECT_EQ(log[0], "The following 5 ERROR(S) occurred processing the changes.");
    EXPECT_EQ(log[1], " ");
    EXPECT_EQ(log[8], std::string(50, '='));
    EXPECT_EQ(log[10], "The following 2 changes were made.");
    EXPECT_EQ(log[12], "Junction J5 (Main) Design Factor set equal to 2.5");
}

// The sheet applied to a model other than the one in use: the same numbers there keep their values, and the log
// names the handed model's objects.
TEST_F(ChangeImportTest, TheSheetChangesTheModelHanded) {
    // The fixture's lists get the same object numbers, 5 and 9, so an import that looked objects
    // up there instead of in its arguments would change these and fail the last checks.
    addJunction(5, "InUse").DesignFactor = 1;
    addPipe(9).DesignFactor = 1;
    JunctionsModelModuleState otherJcts;
    // Slot 1 is written without growing the list, so a fresh JunctionsModelModuleState must
    // already have it. The pipe list below gets its slot 1 from emplace_back, which needs a fresh
    // state to start with slot 0 alone.
    otherJcts.Junctions[1] = std::shared_ptr<CJctCommon>(junction(2, 5, 1).release());
    otherJcts.Junctions[1]->Name("Held");
    otherJcts.NumJcts = 1;
    PipeListModuleState otherPipes;
    otherPipes.Pipes.emplace_back().Number(9);
    otherPipes.Pipes[1].Name("Held pipe");
    otherPipes.Pipes[1].DesignFactor = 1;
    otherPipes.NumPipes = 1;
    const auto result = COMPDATA::ApplyChangeSheet(otherPipes, otherJcts, sheet({
        {"Y", 1.0, 5.0, 3.0, 1.0, 2.5},
        {"Y", 2.0, 9.0, 3.0, 2.0, 0.5},
    }));
    EXPECT_TRUE(result.Refusals.empty());
    EXPECT_EQ(otherJcts.Junctions[1]->DesignFactor, 2.5f);
    EXPECT_EQ(otherPipes.Pipes[1].DesignFactor, 1.5f);
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 1.0f);
    EXPECT_EQ(pipeList.Pipes[1].DesignFactor, 1.0f);
    EXPECT_EQ(result.Changes, (std::vector<std::string>{"Junction J5 (Held) Design Factor set equal to 2.5",
                                                        "Pipe P9 (Held pipe) Design Factor added 0.5 to original value"}));
}

TEST_F(ChangeImportTest, ReadingEnds) {
    addJunction(5, "Main").DesignFactor = 1;
    // In each case the second row is a valid change to 3, which acts as the probe for whether the
    // reading went past the first row.
    struct Case {
        const char* name;
        std::vector<std::vector<Cell>> rows;
        std::vector<std::string> refusals;
    };
    const Case cases[] = {
        // A marked row with object type 0 ends without a line.
        {"type 0", {{"Y", 0.0, 5.0, 3.0, 1.0, 3.0}, {"Y", 1.0, 5.0, 3.0, 1.0, 3.0}}, {}},
        // An unmarked row with an empty type column ends the reading.
        {"unmarked", {{"N", std::monostate{}}, {"Y", 1.0, 5.0, 3.0, 1.0, 3.0}}, {}},
        // An unreadable type is refused and the reading goes on.
        {"bad type",
         {{"Y", std::string("J")}, {"Y", 1.0, 5.0, 3.0, 1.0, 3.0}},
         {"Row = 2:  Problem with data formating in Excel, Object Type = J"}},
    };
    for (const Case& c : cases) {
        // The cases share one junction, so its factor goes back to 1 before each run.
        junctionList.Junctions[1]->DesignFactor = 1;
        const auto result = COMPDATA::ApplyChangeSheet(pipeList, junctionList, sheet(c.rows));
        EXPECT_EQ(result.Refusals, c.refusals) << c.name;
        // The expected factor is derived from the refusals: none means the reading stopped at row
        // 2 and the factor is still 1, one means it went on and set 3. A new case that ends with a
        // refusal, or goes on without one, needs its own expected value.
        EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, c.refusals.empty() ? 1.0f : 3.0f) << c.name;
    }
}

// Parameter 15 changes the inside diameter and parameter 3 the design factor. The first row sets 8
// over the starting 6 and the second adds 1, giving 9.
TEST_F(ChangeImportTest, SectionChangesListThePipeEachTime) {
    CPipe& pipe = addPipe(4);
    pipe.IDUnits("inches");
    pipe.ID(6);
    const auto result = COMPDATA::ApplyChangeSheet(pipeList, junctionList, 
        sheet({{"Y", 2.0, 4.0, 15.0, 1.0, 8.0}, {"Y", 2.0, 4.0, 15.0, 2.0, 1.0}, {"Y", 2.0, 4.0, 3.0, 1.0, 2.0}}));
    ASSERT_EQ(result.Refusals, std::vector<std::string>{});
    // The entries are list indexes, not pipe numbers: pipe 4 sits in slot 1. It appears twice for
    // two diameter changes, and the design factor row adds no entry.
    EXPECT_EQ(result.PipesToUpdate, (std::vector<int16_t>{1, 1}));
    EXPECT_EQ(pipeList.Pipes[1].ID(), 9.0f);
}

// The result is filled by hand, so UpdateChangedPipes is tested without a sheet.
TEST_F(ChangeImportTest, FailingPipesAreListedAfterTheRefusals) {
    COMPDATA::ChangeImportResult result;
    result.Refusals = {"Row = 3:  Object not found, ObjectID = 8"};
    CPipe& pipe = addPipe(4);
    pipe.Material = "Unobtainium";
    pipe.Size = "2 inch";
    pipe.MaterialType = "STD";
    result.PipesToUpdate = {1, 1};
    COMPDATA::UpdateChangedPipes(pipeList, result);
    // One earlier refusal, a blank line, a heading and one line per listed entry make 5. Index 1
    // is listed twice and nothing merges the two, so its line is repeated.
    ASSERT_EQ(result.Refusals.size(), 5u);
    EXPECT_EQ(result.Refusals[1], " ");
    EXPECT_EQ(result.Refusals[2], "The following pipes had errors setting the Material, Size and Type");
    EXPECT_EQ(result.Refusals[3], "Pipe 4, error setting 'Unobtainium 2 inch STD'. Open the Pipe Specifications Window "
                                  "and correct the settings.");
    EXPECT_EQ(result.Refusals[4], result.Refusals[3]);
}

// Records the command's outside calls.
class FakeShell : public COMPDATA::ChangeImportShell {
public:
    // Cancelled is the starting answer, so a test must choose another result before the command
    // goes on to a file.
    int32_t dialogResult = COMPDATA::kDialogCancelled;
    std::string file;
    std::string filter;
    std::vector<std::string> statuses, warnings, shownLines;
    std::string caption;
    int modelChanges = 0;
    int32_t ShowOpenDialog(const std::string& title, const std::string& filterText, const std::string&,
                           const std::string&, int32_t flags, std::string& fileName, std::string& errorText) override {
        EXPECT_EQ(title, "Excel Object Changes");
        EXPECT_EQ(flags, 2054);
        filter = filterText;
        // The file name and error text are filled in whatever the result is, so the command has to
        // go by the returned code to know which of them counts.
        fileName = file;
        errorText = "Device not ready";
        return dialogResult;
    }
    void StatusText(const std::string& text) override { statuses.push_back(text); }
    void BusyPointer(bool) override {}
    void Warning(const std::string& message) override { warnings.push_back(message); }
    void ShowInformation(const std::string& title, const std::vector<std::string>& lines) override {
        caption = title;
        shownLines = lines;
    }
    std::string ScenarioPath() override { return "Base"; }
    void ModelChanged() override { ++modelChanges; }
};

TEST_F(ChangeImportTest, CommandSteps) {
    addJunction(5, "Main").DesignFactor = 1;
    testsupport::TempFolder folder("change-import");
    // The leading Line column fills column A, so that Apply falls in column B where the import
    // looks for it. The data row sets the design factor of junction 5 to 4.
    const std::string rows = "Line,Apply,Type,Number,Param,Code,Value\r\n1,Y,1,5,3,1,4\r\n";
    const auto good = folder.write("Corvane Transfer.csv", rows);
    // The content equals that of the good file; just the file name differs, and for a csv that
    // name decides whether the sheet is found.
    const auto other = folder.write("Other Sheet.csv", rows);
    FakeShell fake;
    // The fake serves as the shell while link lives. It is declared before link and so outlives
    // it; the variable needs a name, since a temporary would end the connection at once.
    Link<COMPDATA::ChangeImportShell>::Scoped link(&fake);

    // Cancelled: nothing happens.
    COMPDATA::ImportExcelChanges(pipeList, junctionList);
    EXPECT_TRUE(fake.statuses.empty());
    EXPECT_EQ(fake.modelChanges, 0);
    EXPECT_NE(fake.filter.find("*.xlsx"), std::string::npos);

    // Another dialog error is reported.
    fake.dialogResult = 12;
    COMPDATA::ImportExcelChanges(pipeList, junctionList);
    // The list was not cleared after the cancelled run, so exactly one entry also shows that
    // cancelling gave no warning.
    EXPECT_EQ(fake.warnings, (std::vector<std::string>{"The following error occurred while opening the file:\r\n\r\n      "
                                                       "Device not ready"}));

    // A file without the sheet, and one that is no workbook at all, change nothing.
    for (const std::string& path : {other.string(), (folder / "missing.xlsx").string()}) {
        fake.warnings.clear();
        fake.dialogResult = 0;
        fake.file = path;
        COMPDATA::ImportExcelChanges(pipeList, junctionList);
        EXPECT_EQ(fake.warnings, (std::vector<std::string>{"The file you selected does not contain a sheet named "
                                                           "'Corvane Transfer'. Please select another file."}));
        // The scenario path must be the last status even after a failure, or a progress text would
        // stay in the status bar.
        EXPECT_EQ(fake.statuses.back(), "Scenario: Base");
        EXPECT_EQ(fake.modelChanges, 0);
        EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 1.0f);
    }

    // dialogResult is still 0 from the loop above, so only the file changes.
    fake.file = good.string();
    COMPDATA::ImportExcelChanges(pipeList, junctionList);
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 4.0f);
    EXPECT_EQ(fake.caption, "Object Change Log");
    EXPECT_EQ(fake.shownLines, (std::vector<std::string>{"The following change was made.", " ",
                                                         "Junction J5 (Main) Design Factor set equal to 4"}));
    // The counter was never reset, so 1 covers all five runs: the cancelled one, the three
    // failures and this import.
    EXPECT_EQ(fake.modelChanges, 1);
    // Progress texts are only looked up, not compared as a whole list, so other messages may come
    // between them. The number is the sheet's row, 2 for the first data row.
    EXPECT_NE(std::find(fake.statuses.begin(), fake.statuses.end(), "Processing Row #2"), fake.statuses.end());
    EXPECT_NE(std::find(fake.statuses.begin(), fake.statuses.end(), "Done with Excel Changes."), fake.statuses.end());
    EXPECT_EQ(fake.statuses.back(), "Scenario: Base");
}

}  // namespace
