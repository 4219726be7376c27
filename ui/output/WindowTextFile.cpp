#include "ui/output/WindowTextFile.h"

#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/TextFile.h"
#include "platform/print/PrintControl.h"
#include "platform/ui/Screen.h"
#include "solver/results/OutputTextTable.h"

#include <algorithm>

namespace {

constexpr int16_t kGeneral = 0, kPipe = 1, kJunction = 2, kSpecial = 3;

// The grid's cells as plain text, for the text layout of output tables.
SOLVMOD::OutputTextTable textTableOf(const platform::ui::Grid& grid) {
    SOLVMOD::OutputTextTable table;
    table.Cells.resize(static_cast<size_t>(std::max(grid.rows(), 0)));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) table.Cells[static_cast<size_t>(r)].push_back(grid.textMatrix(r, c));
    return table;
}

bool hasTab(const SectionControls& c, const std::string& name) {
    return c.TabStrip1 != nullptr && OUTPUT::FindTabIndex(*c.TabStrip1, -9999, name) > 0;
}

void writeSection(std::vector<std::string>& lines, const std::string& name, const SectionControls& c, int32_t type,
                  bool printIgnoreEmpty) {
    lines.push_back("*** " + name + " *********************");
    lines.emplace_back();
    if (type == kSectionListBox && c.List1 != nullptr) DIALOG::WriteListAsText(lines, *c.List1);
    else if (type == kSectionGrid && c.Grid1 != nullptr) DIALOG::WriteGridAsText(lines, *c.Grid1, printIgnoreEmpty);
    lines.emplace_back();
    lines.emplace_back();
}

void writeWindow(std::vector<std::string>& lines, PrintSectionWindow& w, bool withSpecial, bool printIgnoreEmpty) {
    bool referenceWritten = false;
    for (int j = 0; j < w.sectionCount(kGeneral); ++j) {
        if (!w.sectionUse(kGeneral, j)) continue;
        const std::string name = w.sectionName(kGeneral, j);
        const SectionControls c = w.sectionControls(kGeneral, j);
        if (c.Special == -1) {
            if (referenceWritten) continue;
            referenceWritten = true;
            lines.push_back("*** " + name + " *********************");
            lines.emplace_back();
            for (const std::string& line : SOLVMOD::SplitTextLines(w.referenceText())) lines.push_back(line);
            lines.emplace_back();
            lines.emplace_back();
            continue;
        }
        if (!hasTab(c, name)) continue;
        if (name == "Warnings" && c.List1 != nullptr && c.List1->listCount() > 0 && c.List1->list(0) == "No Warnings")
            continue;
        writeSection(lines, name, c, w.sectionControlType(kGeneral, j), printIgnoreEmpty);
    }
    for (int j = 0; j < w.sectionCount(kPipe); ++j) {
        if (!w.sectionUse(kPipe, j)) continue;
        const std::string name = w.sectionName(kPipe, j);
        const SectionControls c = w.sectionControls(kPipe, j);
        if (hasTab(c, name)) writeSection(lines, name, c, w.sectionControlType(kPipe, j), printIgnoreEmpty);
    }
    const SectionControls tabs = w.sectionControls(kJunction, -999);
    if (tabs.TabStrip1 != nullptr) {
        for (int t = 1; t <= tabs.TabStrip1->count(); ++t) {
            const std::string& key = tabs.TabStrip1->tab(t).key;
            for (int j = 0; j < w.sectionCount(kJunction); ++j) {
                if (!TextBasics::equalsIgnoringCase(w.sectionName(kJunction, j), key)) continue;
                if (w.sectionUse(kJunction, j))
                    writeSection(lines, w.sectionName(kJunction, j), w.sectionControls(kJunction, j),
                                 w.sectionControlType(kJunction, j), printIgnoreEmpty);
                break;
            }
        }
    }
    if (!withSpecial) return;
    bool anySpecial = false;
    for (int j = 0; j < w.sectionCount(kSpecial); ++j) anySpecial = anySpecial || w.sectionUse(kSpecial, j);
    if (!anySpecial) return;
    w.loadSpecialSections();
    for (int j = 0; j < w.sectionCount(kSpecial); ++j) {
        if (!w.sectionUse(kSpecial, j)) continue;
        // Only list content is written for these sections.
        const int32_t type = w.sectionControlType(kSpecial, j);
        writeSection(lines, w.sectionName(kSpecial, j), w.sectionControls(kSpecial, j),
                     type == kSectionListBox ? type : kSectionNoControl, printIgnoreEmpty);
    }
    w.unloadSpecialSections();
}

void writeBanner(std::vector<std::string>& lines, const std::string& english) {
    const std::string title = "== " + OutputLanguage::text(2, english) + " ==";
    lines.push_back(std::string(title.size(), '='));
    lines.push_back(title);
    lines.push_back(std::string(title.size(), '='));
    lines.emplace_back();
    lines.emplace_back();
}

}  // namespace

namespace DIALOG {

std::vector<std::string> WindowTextLines(const ExportWindows& windows) {
    std::vector<std::string> lines;
    if (windows.activeWindow == 2) {
        if (windows.modelData != nullptr) {
            windows.modelData->refreshIfNeeded();
            writeWindow(lines, *windows.modelData, true, windows.printIgnoreEmpty);
        }
    } else if (windows.activeWindow == 3 && windows.output != nullptr) {
        const bool combined = windows.modelDataFirst && windows.modelData != nullptr;
        if (combined) {
            windows.modelData->refreshIfNeeded();
            writeBanner(lines, "BEGINNING OF INPUT DATA");
            writeWindow(lines, *windows.modelData, true, windows.printIgnoreEmpty);
            lines.emplace_back();
            lines.emplace_back();
            writeBanner(lines, "BEGINNING OF OUTPUT DATA");
        }
        writeWindow(lines, *windows.output, !combined, windows.printIgnoreEmpty);
    }
    return lines;
}

bool SaveWindowTextToFile(const std::string& path, const ExportWindows& windows) {
    const std::vector<std::string> lines = WindowTextLines(windows);
    platform::TextFile file;
    if (file.open(path, platform::TextFile::Mode::Output) != 0) return false;
    bool ok = true;
    for (const std::string& line : lines) {
        if (!file.writeLine(line)) {
            ok = false;
            break;
        }
    }
    ok = file.flush() && ok;
    return file.close() && ok;
}

void WriteListAsText(std::vector<std::string>& lines, const platform::ui::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.listCount(); ++i) items.push_back(list.list(i));
    SOLVMOD::WriteListAsText(lines, items);
}

int GetGridColumnTextWidth(platform::ui::Grid& grid, int column) {
    if (column < 0 || column >= grid.cols()) return 0;
    for (int r = 1; r < grid.rows(); ++r) {
        std::string cell = TextBasics::trimmed(grid.textMatrix(r, column));
        if (cell != grid.textMatrix(r, column)) grid.setTextMatrix(r, column, std::move(cell));
    }
    return SOLVMOD::TextColumnWidth(textTableOf(grid), column);
}

void WriteGridAsText(std::vector<std::string>& lines, platform::ui::Grid& grid, bool printIgnoreEmpty) {
    // The grid keeps its cells trimmed as they were written.
    for (int c = 0; c < grid.cols(); ++c) GetGridColumnTextWidth(grid, c);
    SOLVMOD::WriteTableAsText(lines, textTableOf(grid), printIgnoreEmpty);
}

bool ExportPrintToFile(const std::string& fileName, const ExportWindows& windows) {
    ExportWindows outputFirst = windows;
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
    ok = ok && printer.writePdf(fileName, info);
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    return ok;
}

}  // namespace DIALOG
