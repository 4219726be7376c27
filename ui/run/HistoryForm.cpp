// The Iteration History window: one grid row per recorded pass, the history file and the clipboard copy.
#include "ui/run/HistoryForm.h"

#include "foundation/CommonFiles.h"
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"

#include <algorithm>
#include <fstream>

using namespace platform::ui;

namespace {

// This count sizes kHeaders and the cells array in rowText and bounds the column loops. A new
// column needs an entry at the same position in both arrays, or values end up under the wrong
// heading.
constexpr int kColumns = 10;
const char* const kHeaders[kColumns] = {
    "Iteration\rType",           "Flow Iter. #",
    "Pressure\rIter. #\r(Total)", "Pressure\rIter. #\r(Local)",
    "Enthalpy\rIter. #\r(Total)", "Conc.\rIter. #\r(Total)",
    "Max Out of\rAbs. Tol.\rValue", "Max Out of\rRel. Tol.\rValue",
    "Out of\rAbs. Tol.\rPipe/Jct", "Out of\rRel. Tol.\rPipe/Jct",
};
// A bare name, so the file goes to the process's current folder.
constexpr const char* kFileName = "History.txt";

// A kind outside the four gives an empty text: its row still appears with all its numbers, but
// with a blank first cell.
std::string passName(char kind) {
    switch (kind) {
    case 'P': return "Pressure";
    case 'F': return "Flow";
    case 'H': return "Enthalpy";
    case 'C': return "Conc.";
    default: return {};
    }
}

// The object of a change: a pipe on flow rows, a junction on the others, nothing on rows of another kind.
std::string objectText(char kind, int32_t number) {
    if (kind == 'F') return "P" + std::to_string(number);
    if (kind == 'P' || kind == 'H' || kind == 'C') return "J" + std::to_string(number);
    return {};
}

// Joins a record's cells in the order of kHeaders. A flow record with changes 12.5 and 0.25 at
// objects 7 and 8 ends in 1.250E+01, 2.500E-01, P7 and P8.
std::string rowText(const SOLVMOD::IterationHistoryRecord& r) {
    const std::string cells[kColumns] = {
        passName(r.Kind),
        std::to_string(r.TotalIterations),
        std::to_string(r.PressureIterations),
        std::to_string(r.LocalCount),
        std::to_string(r.EnergyIterations),
        std::to_string(r.ConcIterations),
        platform::formatWithMask(r.MaxAbsChange, "0.000E+00"),
        platform::formatWithMask(r.MaxRelChange, "0.000E+00"),
        objectText(r.Kind, r.AbsObject),
        objectText(r.Kind, r.RelObject),
    };
    // The first cell goes in without a tab, so that ten cells are joined by nine tabs and AddItem
    // starts at column 0.
    std::string text = cells[0];
    for (int c = 1; c < kColumns; ++c) text += "\t" + cells[c];
    return text;
}

void errorMessage(const std::string& opening, const std::string& error) {
    platform::MsgBox(opening + "\r\n\r\n      " + error, platform::vbInformation, Version::Texts().AppTitle);
}

}  // namespace

// Keeps a reference to the solve and copies nothing, so the solve must outlive the window. The
// grid is filled at the Load event, not here.
HistoryForm::HistoryForm(const SOLVMOD::NetworkSolveData& solve)
    : Form("HistoryForm", "Iteration History"), solve_(solve) {
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_Copy.setCaption("Copy &All");
    BTN_File.setCaption("&Send To File");
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_File.on(Event::Click, [this](EventArgs&) { BTN_File_Click(); });
    BTN_Copy.on(Event::Click, [this](EventArgs&) { BTN_Copy_Click(); });
}

void HistoryForm::Form_Load() {
    Grid& grid = GRD_History;
    grid.setCols(kColumns);
    // Only the heading row exists at first, so the rows AddItem appends start at row 1.
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const SOLVMOD::NetworkSolveData& solve = solve_;
    const auto& history = solve.IterationHistory;
    // The index counts the records in use, while the vector may be allocated longer. The smaller
    // of the two keeps the loop inside the vector; at 0 the grid keeps its heading row alone.
    const int32_t count = std::min<int32_t>(solve.IterationHistoryIndex, static_cast<int32_t>(history.size()));
    for (int32_t i = 1; i <= count; ++i) grid.AddItem(rowText(history[static_cast<size_t>(i - 1)]));
    for (int c = 0; c < kColumns; ++c) {
        grid.setTextMatrix(0, c, kHeaders[c]);
        grid.setColWidth(c, 1000);
    }
    grid.setRowHeight(0, 600);
    setMousePointer(vbDefault);
}

std::string HistoryForm::HeaderLine() const {
    std::string line;
    for (int c = 0; c < kColumns; ++c) {
        if (c > 0) line += "\t";
        line += TextBasics::trimmed(CommonStrings::ReplaceLineBreaksWithSpaces(kHeaders[c]));
    }
    return line;
}

// Reads the displayed cells back from the grid, tab-separated, so file and clipboard carry the
// formatted texts and not the raw records.
std::string HistoryForm::rowLine(int row) const { return GRD_History.clip(row, 0, row, kColumns - 1); }

void HistoryForm::BTN_File_Click() {
    setMousePointer(vbHourglass);
    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        kFileName,
        [&](std::ostream& file) {
            file << HeaderLine() << "\r\n";
            for (int row = 1; row < GRD_History.rows(); ++row) file << rowLine(row) << "\r\n";
            // The stream's state after the last write is the callback's result, which is how a
            // failed write reaches RewriteFile.
            return static_cast<bool>(file);
        },
        &failure);
    // Restored before either message box opens, so that no hourglass stays over the message.
    setMousePointer(vbDefault);
    if (!written) {
        // When RewriteFile fails without giving a reason, the message names the file instead of
        // ending in a blank.
        errorMessage("The following error occurred transferring History data to disk:",
                     failure.empty() ? std::string("Could not write '") + kFileName + "'." : failure);
        return;
    }
    platform::MsgBox("Iteration history sent to file 'HISTORY.TXT'.", platform::vbInformation, Version::Texts().AppTitle);
}

void HistoryForm::BTN_Copy_Click() {
    std::string text = HeaderLine();
    // The break goes before each row, so the copied text ends without one; in the file each line
    // ends with a break.
    for (int row = 1; row < GRD_History.rows(); ++row) text += "\r\n" + rowLine(row);
    auto& clipboard = platform::system::clipboard();
    clipboard.Clear();
    clipboard.SetText(text);
}
