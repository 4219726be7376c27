/*
 * Exercises the reference pressure window in three ways: directly on a form, through the run
 * report that a check calls, and through the pages it prints. The run report reaches the window by
 * a scoped link, and a test script stands in for the user while the modal window is open.
 * Printouts are spooled as PDF into a temporary folder and turned back into text, so the tests
 * that read them are skipped where pdftotext is not installed. Batch mode is shared state, which
 * the test that needs it sets and clears itself.
 */
#include "ui/run/PressureNotDefinedForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "solver/run/IterationWindow.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

// Numbers run from 1, so a count of 2 gives "Valve 1 " and "Valve 2 ", both with "Upstream ". The
// trailing blank lets a search tell "Valve 1 " from "Valve 10 ".
std::vector<SOLVMOD::ReferencePressureRow> rowsNumbered(int count, const std::string& name = "Valve ") {
    std::vector<SOLVMOD::ReferencePressureRow> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({std::to_string(i), name + std::to_string(i) + " ", "Upstream "});
    return rows;
}

// The text of the one PDF the printer spooled into the folder, read back with pdftotext; empty when the tool is
// missing (the caller skips then).
std::string printedText(const fs::path& folder) {
    std::string pdfPath;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".pdf") pdfPath = entry.path().string();
    EXPECT_FALSE(pdfPath.empty());
    // A missing PDF has already been recorded as a failure by the line above; returning here only
    // avoids running the tool on an empty path.
    if (pdfPath.empty() || std::system("pdftotext -v > /dev/null 2>&1") != 0) return {};
    const std::string textPath = pdfPath + ".txt";
    // The layout option keeps the columns where they stand on the page, which the test of the
    // third column's position needs. The quotes let the path contain blanks.
    EXPECT_EQ(std::system(("pdftotext -layout '" + pdfPath + "' '" + textPath + "'").c_str()), 0);
    return testsupport::readWholeFile(textPath);
}

TEST(PressureNotDefinedForm, ExplanationFollowsTheCaseAndTheLastFlagSetWins) {
    // Only the opening of each text is compared, enough to tell the three explanations apart. The
    // last case sets both flags and expects the junction change text.
    struct Case {
        bool systemCurve, afterChange;
        std::string opening;
    } cases[] = {
        {false, false, Version::Texts().AppTitle + " requires a pressure to be defined somewhere in the network"},
        {true, false, "The process of making a pump/system curve requires " + Version::Texts().AppTitle + " to change pumps"},
        {false, true, Version::Texts().AppTitle + " has changed a junction state that has isolated part of the system."},
        {true, true, Version::Texts().AppTitle + " has changed a junction state"},
    };
    // Every case gets a new form, because a caption set by one flag would otherwise carry over
    // into the next case. The calls come in the same order as in the window shell.
    for (const Case& c : cases) {
        PressureNotDefinedForm form;
        form.FillRows(rowsNumbered(2));
        form.IsSystemCurve(c.systemCurve);
        form.IsAfterSpecialJctChange(c.afterChange);
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the caption starts with the expected text.
        EXPECT_EQ(form.LBL_Message.caption().rfind(c.opening, 0), 0u) << form.LBL_Message.caption();
        EXPECT_EQ(form.IsSystemCurve(), c.systemCurve);
    }
    PressureNotDefinedForm form;
    form.IsSystemCurve(true);
    form.IsSystemCurve(false);  // clearing a flag leaves the text
    EXPECT_NE(form.LBL_Message.caption().find("The system curve cannot be created because this mode configuration "
                                              "lacks a reference pressure. Click the Help button"),
              std::string::npos);
}

TEST(PressureNotDefinedForm, CheckShowsTheRowsModallyAndOkCloses) {
    TestScript script;
    ReferencePressureWindowShell shell;
    Link<SOLVMOD::ReferencePressureWindow>::Scoped link(&shell);
    SOLVMOD::HeadlessIterationWindow iteration;
    Link<SOLVMOD::IterationWindow>::Scoped iterationLink(&iteration);
    // The handler must be registered before the check runs, since the modal Show returns only
    // after the window has been closed from inside it.
    script.onModal<PressureNotDefinedForm>([](PressureNotDefinedForm& f) {
        const Grid& g = f.GRD_PressuresNotDefined;
        // Two junctions and the heading row make three, so the second junction is found in row 2.
        ASSERT_EQ(g.rows(), 3);
        EXPECT_EQ(g.textMatrix(0, 2), "Pressure\rNot Defined");
        EXPECT_EQ(g.textMatrix(2, 0), "12");
        EXPECT_EQ(g.textMatrix(2, 1), "Tank ");
        EXPECT_EQ(g.textMatrix(2, 2), "Both Sides ");
        EXPECT_NE(f.LBL_Message.caption().find("has changed a junction state"), std::string::npos);
        // Clicking OK unloads the form, which ends the modal Show and lets the check below return.
        f.BTN_OK.user().click();
    });
    SOLVMOD::RunReportRecord report;
    SOLVMOD::RunReport::ShowReferencePressures(&report, {{"3", "Feed ", "Upstream "}, {"12", "Tank ", "Both Sides "}},
                                               false, true, true);
    // Shows that the handler really ran; without this, a window that never opened would leave its
    // expectations unchecked.
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(iteration.Unloaded);  // a check during a run closes the iteration window first
    // With a window the rows are only shown; the record is filled in batch mode or when there is
    // no window.
    EXPECT_TRUE(report.ReferencePressureRows.empty());
}

// A batch answers no window: a modal one would wait for good. The rows go where the check reads them for the
// batch log, and the run's iteration window is still closed.
TEST(PressureNotDefinedForm, InABatchNoWindowWaitsAndTheRowsAreRecorded) {
    TestScript script;  // a modal window shown here would be a failure
    ReferencePressureWindowShell shell;
    Link<SOLVMOD::ReferencePressureWindow>::Scoped link(&shell);
    SOLVMOD::HeadlessIterationWindow iteration;
    Link<SOLVMOD::IterationWindow>::Scoped iterationLink(&iteration);
    SOLVMOD::RunReportRecord report;
    FoundationState().BatchMode = true;
    SOLVMOD::RunReport::ShowReferencePressures(&report, {{"3", "Feed ", "Upstream "}, {"12", "Tank ", "Both Sides "}},
                                               false, false, true);
    // Cleared before the expectations, so that the tests that follow in the same process do not
    // run as a batch.
    FoundationState().BatchMode = false;
    EXPECT_TRUE(iteration.Unloaded);
    EXPECT_EQ(report.ReferencePressureRows,
              (std::vector<std::string>{"3 | Feed  | Upstream ", "12 | Tank  | Both Sides "}));
    // No message box may take the window's place either, as it would also wait for an answer.
    EXPECT_TRUE(script.messages().empty());
}

// No window is linked here, so the rows are expected in the record even outside batch mode, in the
// same form the shell writes in a batch.
TEST(PressureNotDefinedForm, WithoutAWindowTheRowsAreRecorded) {
    SOLVMOD::RunReportRecord report;
    SOLVMOD::RunReport::ShowReferencePressures(&report, {{"3", "Feed ", "Upstream "}}, false, false, false);
    ASSERT_EQ(report.ReferencePressureRows.size(), 1u);
    EXPECT_EQ(report.ReferencePressureRows[0], "3 | Feed  | Upstream ");
}

TEST(PressureNotDefinedForm, PrintsTheListWithHeadingAndRule) {
    testsupport::TempFolder folder;
    // Declared after the folder, so it is destroyed first and the folder still exists for as long
    // as the print system can write to it.
    platform::print::ScopedPrintSystem printers({{"Desk", {}}}, folder.path().string());
    PressureNotDefinedForm form;
    form.FillRows({{"7", "Outlet Boundary ", "Downstream "}});
    form.Show();
    form.BTN_Print.user().click();
    const std::string text = printedText(folder.path());
    if (text.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_NE(text.find("Jct"), std::string::npos);
    EXPECT_NE(text.find("Pressure Not Defined"), std::string::npos);
    // Five signs in a row are enough to show that the rule was drawn; its exact length depends on
    // the font's widths.
    EXPECT_NE(text.find("====="), std::string::npos);
    EXPECT_NE(text.find("Outlet Boundary"), std::string::npos);
    EXPECT_NE(text.find("Downstream"), std::string::npos);
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);  // one page
}

TEST(PressureNotDefinedForm, ALongListGoesOnToASecondPageUnderTheHeadingAgain) {
    testsupport::TempFolder folder;
    platform::print::ScopedPrintSystem printers({{"Desk", {}}}, folder.path().string());
    PressureNotDefinedForm form;
    // Eighty rows are too many for one page and few enough for two, which the count of form feeds
    // below confirms.
    form.FillRows(rowsNumbered(80));
    form.Show();
    form.BTN_Print.user().click();
    const std::string text = printedText(folder.path());
    if (text.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);  // two pages
    // The first form feed ends page one, so whatever is found after this position was printed on
    // page two.
    const size_t secondPage = text.find('\f');
    ASSERT_NE(secondPage, std::string::npos);
    // Searching from the page break skips the heading of page one, so only a repeated heading can
    // match.
    EXPECT_NE(text.find("Pressure Not Defined", secondPage), std::string::npos);
    // Every row was printed, the last one on the second page.
    for (int i = 1; i <= 80; ++i) EXPECT_NE(text.find("Valve " + std::to_string(i) + " "), std::string::npos) << i;
    EXPECT_GT(text.find("Valve 80"), secondPage);
    // The blank after the 1 keeps "Valve 10" and its neighbours from matching in place of the
    // first row.
    EXPECT_LT(text.find("Valve 1 "), secondPage);
}

// The column of the missing side starts after the widest name, so a long name pushes it to the right.
TEST(PressureNotDefinedForm, LongNamesMoveTheThirdColumnRight) {
    // Tested up front because the lambda below returns a number, and GTEST_SKIP can only leave a
    // function that returns nothing.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto columnOfSide = [](const std::string& name) {
        testsupport::TempFolder folder;
        platform::print::ScopedPrintSystem printers({{"Desk", {}}}, folder.path().string());
        PressureNotDefinedForm form;
        form.FillRows({{"7", name, "Downstream "}});
        form.Show();
        form.BTN_Print.user().click();
        const std::string text = printedText(folder.path());
        const size_t line = text.find("Downstream");
        // Turns a position in the whole text into a column in its line. In "ab\nxy  Downstream"
        // the word is at 7 and the line break at 2, so the column is 7 - 3 = 4. Without a break
        // before it, the position itself is the column.
        const size_t lineStart = text.rfind('\n', line);
        return line - (lineStart == std::string::npos ? 0 : lineStart + 1);
    };
    EXPECT_GT(columnOfSide("A Very Long Junction Name Indeed "), columnOfSide("J "));
}

// On screen each column is as wide as its widest text, so that a junction's whole name shows, however long.
TEST(PressureNotDefinedForm, EachColumnShowsItsWidestTextWhole) {
    for (const std::string name : {"J ", "Delivery North ", "A Very Long Junction Name Indeed "}) {
        SCOPED_TRACE(name);
        PressureNotDefinedForm form;
        // The widest text is not in the same row for each column: "12" is in the second row,
        // "Downstream " in the first. Sizing by one row alone would therefore fail.
        form.FillRows({{"7", name, "Downstream "}, {"12", "P", "Upstream "}});
        form.Show();
        const Grid& grid = form.GRD_PressuresNotDefined;
        // Row 0 is included, so the headings must fit as well. The comparison is strict: a column
        // exactly as wide as its text does not pass.
        for (int col = 0; col < grid.cols(); ++col)
            for (int row = 0; row < grid.rows(); ++row)
                EXPECT_GT(grid.colWidth(col), screen().textWidth(grid.textMatrix(row, col), grid.font()))
                    << "column " << col << ", row " << row;
        form.Unload();
    }
}

}  // namespace
