// The data tables' file import, clipboard copy and paste, and the row under a mouse position.
#include "ui/common/Junction.h"

#include "platform/LineReading.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/DataFileLines.h"
#include "ui/common/DialogLinks.h"

#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Junction {

namespace {

void warn(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation);
}

// A field of an import line as the cell shows it: a plain number text, or nothing for a field that is no number.
std::string cellTextOf(const std::string& field) {
    // Leaves a blank field as a blank cell: it returns before the parser, so a gap in the file is
    // not run through the number conversion.
    if (field.empty()) return {};
    return CommonNumbers::textOfSingle(CommonNumbers::ParseSingle(field));
}

}  // namespace

// Asks for a file, then for its separator and heading line, and only then loads it. Cancelling
// either dialog returns before a cell of the grid has changed.
void ImportGridDataFromFile(platform::ui::Grid& grid, int helpContext) {
    platform::ui::CommonDialog* shellDialog = DialogLinks::shell().CMDialog();
    std::unique_ptr<platform::ui::CommonDialog> own;
    // Without a shell dialog a local one is made on the grid's form. It is owned by this function,
    // so the reference taken on the next line must not outlive the call.
    if (!shellDialog) own = std::make_unique<platform::ui::CommonDialog>(grid.form(), "CMD_ImportFile");
    platform::ui::CommonDialog& dialog = shellDialog ? *shellDialog : *own;
    dialog.Flags = platform::ui::cdlOFNFileMustExist | platform::ui::cdlOFNHelpButton | platform::ui::cdlOFNHideReadOnly;
    dialog.DialogTitle = "Import File";
    dialog.Filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
    dialog.FilterIndex = 1;
    dialog.FileName = "*.*";
    dialog.HelpContext = helpContext;
    dialog.CancelError = true;
    try {
        if (!dialog.ShowOpen()) return;
    } catch (const platform::ui::CommonDialogError& e) {
        // With CancelError set, 32755 is the number raised when the user cancels, so it ends
        // quietly; other numbers are shown as errors.
        if (e.number() == 32755) return;
        warn("The following error occurred while opening file:\n\n      " + WORKMOD::GetCommonDialogErrorText(e.number()));
        return;
    }
    const std::string fileName = dialog.FileName;
    std::string expected;
    // Joins the headings of row 0 from column 1 on, for example "Diameter, Loss Mult.", to show
    // the user which order of values the table expects.
    for (int c = 1; c < grid.cols(); ++c) expected += (c > 1 ? ", " : "") + grid.textMatrix(0, c);
    int32_t separator = 0;
    bool ignoreFirstLine = false;
    if (!DialogLinks::shell().ShowCompressorFormat(fileName, "Contents: " + expected, separator, ignoreFirstLine))
        return;
    // An incoming -1 asks the loader to show its messages; with another value it works silently.
    int16_t status = -1;
    // Column 0 takes no values, so a line holds one value fewer than the grid has columns. The
    // last -1 asks for the program's own row limit.
    ImportDataFileIntoGrid(grid, fileName, separator, ignoreFirstLine, status, grid.cols() - 1, -1);
    CommonControls::ClearNonNumericGridCells(grid);
}

void ImportDataFileIntoGrid(platform::ui::Grid& grid, const std::string& fileName, int32_t separator,
                            bool ignoreFirstLine, int16_t& status, int valuesPerLine, int rowLimit) {
    // The request to report has to be read before the next line reuses status as the result: it
    // stays -1 on each early return and becomes 0 once the rows are in the grid.
    const bool report = status == -1;
    status = -1;
    auto fail = [&](const std::string& text) {
        if (report) warn(text);
    };
    // Also catches the "*.*" that the open dialog starts with. Without this test it would be
    // reported as a file that does not exist.
    if (fileName.empty() || fileName.find_first_of("*?\"<>|") != std::string::npos) {
        fail("Import file name: " + fileName + " was unacceptable. Please specify another file name.");
        return;
    }
    std::error_code ec;
    // The overload with an error code returns false instead of throwing, so a bad path ends in the
    // same message as a missing file. Folders fail here too.
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        fail("Could not find specified import file: " + fileName + ". Import was not completed.");
        return;
    }
    std::ifstream file = platform::openRegularFile(fileName);
    if (!file) {
        fail("Could not find specified import file: " + fileName + ". Import was not completed.");
        return;
    }
    if (rowLimit < 0) rowLimit = FoundationState().MaxDataPointsInTables + 1;
    // The limit counts the heading row. With a limit of 101 and a grid of 51 rows, lastRow is 50,
    // which is also the number of lines asked from the reader.
    const int lastRow = std::min(rowLimit, grid.rows()) - 1;
    const DataFileRows read = ReadDataFileLines(file, separator, ignoreFirstLine, valuesPerLine, std::max(lastRow, 0));
    int row = 1;
    for (const auto& values : read.rows) {
        // Value v goes to column v, read from position v - 1, since column 0 is not filled. Values
        // beyond the last column are skipped.
        for (int v = 1; v <= static_cast<int>(values.size()) && v < grid.cols(); ++v)
            grid.setTextMatrix(row, v, cellTextOf(values[static_cast<size_t>(v - 1)]));
        ++row;
    }
    // Here row is the first one the file did not reach. After 4 lines in a grid of 10 rows it is
    // 5, and rows 5 to 9 are selected.
    if (row < grid.rows() && grid.cols() > 1) grid.select(row, 1, grid.rows() - 1, grid.cols() - 1);
    status = 0;
    // The lines past the table's last row are dropped; the user is told rather than left to find out.
    if (read.truncated && report) {
        const std::string limit = std::to_string(lastRow);
        warn("Maximum number of values in import file is " + limit + ". The first " + limit +
             " were entered into the table, and the rest were ignored.");
    }
}

void CopyGridToClipboard(platform::ui::Grid& grid) {
    // Needs at least one row and one column besides the headings; otherwise the clipboard keeps
    // what it held.
    if (grid.rows() < 2 || grid.cols() < 2) return;
    grid.select(1, 1, grid.rows() - 1, grid.cols() - 1);
    platform::system::Clipboard& clipboard = platform::system::clipboard();
    clipboard.Clear();
    clipboard.SetText(grid.clip(1, 1, grid.rows() - 1, grid.cols() - 1));
}

void PasteClipboardIntoGrid(platform::ui::Grid& grid) {
    const std::string text = platform::system::clipboard().GetText();
    if (text.empty()) return;
    // Pasting starts at the current cell but never in the headings: a current row or column of 0
    // is moved to 1.
    const int row = std::max(grid.currentRow(), 1);
    const int col = std::max(grid.currentCol(), 1);
    // After this test at least one row is free below the start. The split is limited to those:
    // from row 7 of a 10-row grid, 3 rows are kept.
    if (row >= grid.rows() || col >= grid.cols()) return;
    // Whatever falls below the last row or right of the last column is dropped.
    const ClipboardRows pasted = SplitClipboardRows(text, grid.rows() - row);
    if (pasted.rows.empty()) return;
    const int rows = static_cast<int>(pasted.rows.size());
    // Here extraColumns counts the columns after the first. A paste three columns wide at column 2
    // has 2 of them and ends at column 4, or earlier at the grid's edge.
    grid.select(row, col, row + rows - 1, std::min(col + pasted.extraColumns, grid.cols() - 1));
    std::string kept;
    // Rebuilds the text from the rows that fit, with a line break between rows but none after the
    // last.
    for (int r = 0; r < rows; ++r) kept += pasted.rows[static_cast<size_t>(r)] + (r + 1 < rows ? "\r\n" : "");
    grid.setClip(row, col, kept);
    CommonControls::ClearNonNumericGridCells(grid);
}

// Adds up the heights of visible rows until they reach y. With rows 20 high, one fixed row, topRow
// 5 and y at 50, the sum goes 20, 40, 60 and the result is the data of row 6. An empty grid or a
// point below the last row gives 0.
int32_t GetGridRowDataAtY(const platform::ui::Grid& grid, float y) {
    if (grid.rows() == 0) return 0;
    float height = static_cast<float>(grid.rowHeight(0));
    int row = std::max(grid.topRow(), grid.fixedRows()) - 1;
    while (y > height) {
        ++row;
        if (row >= grid.rows()) return 0;
        // A hidden row adds no height, so the loop steps past it and cannot stop on it.
        if (!grid.rowHidden(row)) height += static_cast<float>(grid.rowHeight(row));
    }
    if (row < 0 || row >= grid.rows()) return 0;
    return grid.rowData(row);
}

}  // namespace Junction
