/*
 * Drives the history window through its real buttons and checks the grid, the written file, the
 * clipboard and the messages shown. Each test fills a run's history with record(), builds the form
 * over that run's solve and shows it, which loads the grid; records must therefore be added before
 * Show. The fixture makes a temporary folder the current one, because the window writes to a bare
 * file name. Message boxes are announced to the script before the click that raises them.
 */
#include "ui/run/HistoryForm.h"

#include "platform/system/Clipboard.h"
#include "platform/ui/TestScript.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

const char* kHeaderLine =
    "Iteration Type\tFlow Iter. #\tPressure Iter. # (Total)\tPressure Iter. # (Local)\tEnthalpy Iter. # (Total)\t"
    "Conc. Iter. # (Total)\tMax Out of Abs. Tol. Value\tMax Out of Rel. Tol. Value\tOut of Abs. Tol. Pipe/Jct\t"
    "Out of Rel. Tol. Pipe/Jct";

class HistoryFormTest : public ::testing::Test {
protected:
    // Remembers the current folder so that TearDown can leave the temporary one before the folder_
    // member is destroyed.
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(folder_.path());
        // The vector has its full length from the start while the index is 0, so a form that went
        // by the vector's size would show blank records.
        run_.solve().IterationHistory.assign(SOLVMOD::kIterationHistorySize, {});
        run_.solve().IterationHistoryIndex = 0;
    }
    void TearDown() override { fs::current_path(previous_); }
    void record(char kind, int32_t total, float absChange, float relChange, int32_t absObject, int32_t relObject) {
        auto& d = run_.solve();
        // Writes at the index and then advances it, so that the index stays the number of records
        // in use.
        SOLVMOD::IterationHistoryRecord& r = d.IterationHistory[static_cast<size_t>(d.IterationHistoryIndex++)];
        r.Kind = kind;
        r.TotalIterations = total;
        // Twice the total, and fixed values 3, 4 and 5 below, so that in most rows a swapped
        // column shows up as a wrong number.
        r.PressureIterations = 2 * total;
        r.LocalCount = 3;
        r.EnergyIterations = 4;
        r.ConcIterations = 5;
        r.MaxAbsChange = absChange;
        r.MaxRelChange = relChange;
        r.AbsObject = absObject;
        r.RelObject = relObject;
    }

    testsupport::TempFolder folder_;
    fs::path previous_;
    TestScript script;
    // The run whose history the window is handed.
    SOLVMOD::RunState run_;
};

TEST_F(HistoryFormTest, RowsShowEachPassWithItsObjects) {
    record('F', 1, 12.5f, 0.25f, 7, 8);
    record('P', 2, 0.001f, 1.5e-5f, 3, 4);
    // An unknown kind: objects 5 and 6 are recorded, yet the type cell and both object cells must
    // stay blank.
    record('X', 3, 1.0f, 1.0f, 5, 6);
    HistoryForm form(run_.solve());
    form.Show();
    const Grid& g = form.GRD_History;
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.textMatrix(0, 2), "Pressure\rIter. #\r(Total)");
    EXPECT_EQ(g.rowHeight(0), std::max(600, g.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(g.clip(1, 0, 1, 9), "Flow\t1\t2\t3\t4\t5\t1.250E+01\t2.500E-01\tP7\tP8");
    EXPECT_EQ(g.clip(2, 0, 2, 9), "Pressure\t2\t4\t3\t4\t5\t1.000E-03\t1.500E-05\tJ3\tJ4");
    EXPECT_EQ(g.textMatrix(3, 0), "");
    EXPECT_EQ(g.textMatrix(3, 8), "");
    EXPECT_EQ(g.textMatrix(3, 9), "");
}

TEST_F(HistoryFormTest, SendToFileWritesTheHeaderAndRowsAndReplacesAnOlderFile) {
    record('H', 1, 2.0f, 0.5f, 9, 10);
    HistoryForm form(run_.solve());
    form.Show();
    // Sends twice: a second write that appended would leave the header and row in the file two
    // times.
    for (int time = 0; time < 2; ++time) {
        script.expectMessage().answer(platform::vbOK);
        form.BTN_File.user().click();
    }
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text, "Iteration history sent to file 'HISTORY.TXT'.");
    EXPECT_EQ(testsupport::readWholeFile("History.txt"),
              std::string(kHeaderLine) + "\r\nEnthalpy\t1\t2\t3\t4\t5\t2.000E+00\t5.000E-01\tJ9\tJ10\r\n");
}

TEST_F(HistoryFormTest, WithoutHistoryOnlyTheHeaderIsWrittenAndCopied) {
    // With the index at 0 the grid holds its heading row alone, and both outputs shrink to the
    // header line.
    HistoryForm form(run_.solve());
    form.Show();
    EXPECT_EQ(form.GRD_History.rows(), 1);
    script.expectMessage("HISTORY.TXT");
    form.BTN_File.user().click();
    EXPECT_EQ(testsupport::readWholeFile("History.txt"), std::string(kHeaderLine) + "\r\n");
    form.BTN_Copy.user().click();
    EXPECT_EQ(platform::system::clipboard().GetText(), kHeaderLine);
}

TEST_F(HistoryFormTest, CopyAllPutsRowsAfterTheHeaderWithoutATrailingBreak) {
    record('C', 1, 3.0f, 0.125f, 1, 2);
    record('F', 2, 3.0f, 0.125f, 1, 2);
    HistoryForm form(run_.solve());
    form.Show();
    form.BTN_Copy.user().click();
    EXPECT_EQ(platform::system::clipboard().GetText(),
              std::string(kHeaderLine) + "\r\nConc.\t1\t2\t3\t4\t5\t3.000E+00\t1.250E-01\tJ1\tJ2" +
                  "\r\nFlow\t2\t4\t3\t4\t5\t3.000E+00\t1.250E-01\tP1\tP2");
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(HistoryFormTest, AFileThatCannotBeWrittenIsReported) {
    // Opening a folder for writing as a file fails, which forces the error path.
    fs::create_directory("History.txt");  // a folder where the file should go
    HistoryForm form(run_.solve());
    form.Show();
    // The expected text stops where the reason begins, as its wording is not fixed here.
    script.expectMessage("The following error occurred transferring History data to disk:\r\n\r\n      ");
    form.BTN_File.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(fs::is_directory("History.txt"));
}

}  // namespace
