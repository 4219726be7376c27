/*
 * Turns the print sections of the Model Data and Output windows into lines of text, which are then
 * saved to a file or printed into a PDF. WindowTextLines wraps each window in a WindowSectionTexts
 * adapter, and the SOLVMOD functions walk the adapters and do the layout. Reading changes the
 * windows: grid cells below the header are trimmed in place, except in a grid with a row source,
 * where only the copy is trimmed.
 */
#include "ui/output/WindowTextFile.h"
#include "ui/output/WindowSectionTexts.h"

#include "foundation/TextBasics.h"
#include "platform/print/PrintControl.h"
#include "platform/ui/Screen.h"
#include "solver/results/OutputTextFile.h"
#include "solver/results/OutputTextTable.h"

#include <algorithm>
#include <optional>

namespace DIALOG {

std::vector<std::string> WindowTextLines(const ExportWindows& windows) {
    if (windows.activeWindow == 2) {
        if (windows.modelData == nullptr) return {};
        WindowSectionTexts modelData(*windows.modelData, true);
        return SOLVMOD::ModelDataTextFileLines(modelData, windows.printIgnoreEmpty);
    }
    // Any other window number, or 3 without an Output window, gives no lines. A missing Model Data
    // window is allowed from here on and leaves parts.ModelData null.
    if (windows.activeWindow != 3 || windows.output == nullptr) return {};
    WindowSectionTexts output(*windows.output, true);
    std::optional<WindowSectionTexts> modelData;
    if (windows.modelData != nullptr) modelData.emplace(*windows.modelData, true);
    // parts points to the two adapters, so both must outlive the call that reads it.
    SOLVMOD::OutputTextFileParts parts;
    parts.Output = &output;
    parts.ModelData = modelData ? &*modelData : nullptr;
    parts.ModelDataFirst = windows.modelDataFirst;
    parts.PrintIgnoreEmpty = windows.printIgnoreEmpty;
    return SOLVMOD::OutputTextFileLines(parts);
}

bool SaveWindowTextToFile(const std::string& path, const ExportWindows& windows, std::string* reason) {
    return SOLVMOD::WriteTextFileLines(path, WindowTextLines(windows), reason);
}

void WriteListAsText(std::vector<std::string>& lines, const platform::ui::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.list(i));
    SOLVMOD::WriteListAsText(lines, items);
}

int GetGridColumnTextWidth(platform::ui::Grid& grid, int column) {
    if (column < 0 || column >= grid.cols()) return 0;
    for (int r = 1; r < grid.rows(); ++r) {
        // Only cells that trimming changes are written back; row 0, the header, is left alone.
        std::string cell = TextBasics::trimmed(grid.textMatrix(r, column));
        if (cell != grid.textMatrix(r, column)) grid.setTextMatrix(r, column, std::move(cell));
    }
    return SOLVMOD::TextColumnWidth(textTableOf(grid), column);
}

// The widths GetGridColumnTextWidth returns are not used here; it is called for its trimming.
void WriteGridAsText(std::vector<std::string>& lines, platform::ui::Grid& grid, bool printIgnoreEmpty) {
    // The grid keeps its cells trimmed as they were written (one that reads its rows from the run's results is
    // trimmed in the copy).
    if (!grid.rowSource())
        for (int c = 0; c < grid.cols(); ++c) GetGridColumnTextWidth(grid, c);
    SOLVMOD::WriteTableAsText(lines, trimmedTextTableOf(grid), printIgnoreEmpty);
}

bool ExportPrintToFile(const std::string& fileName, const ExportWindows& windows) {
    ExportWindows outputFirst = windows;
    // Set on a copy, so the Output window is printed whichever window the caller has active.
    outputFirst.activeWindow = 3;
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    const std::vector<std::string> lines = WindowTextLines(outputFirst);
    platform::print::PrintControl printer;
    // Columns stay aligned only in a fixed-pitch font.
    printer.FontName("Courier New");
    printer.FontSize(8.0);
    bool ok = printer.StartDoc();
    if (ok) {
        for (const std::string& line : lines) printer.Paragraph(line.empty() ? " " : line);
        ok = printer.EndDoc();
    }
    platform::print::PdfInfo info;
    info.title = "Output";
    // A failed StartDoc or EndDoc skips writePdf, and the pointer is still set back below.
    ok = ok && printer.writePdf(fileName, info);
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    return ok;
}

}  // namespace DIALOG
