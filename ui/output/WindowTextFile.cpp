#include "ui/output/WindowTextFile.h"

#include "foundation/TextBasics.h"
#include "platform/print/PrintControl.h"
#include "platform/ui/Screen.h"
#include "solver/results/OutputTextFile.h"
#include "solver/results/OutputTextTable.h"

#include <algorithm>
#include <optional>

namespace {

using SOLVMOD::OutputSectionKind;

// The grid's cells as plain text, for the text layout of output tables.
SOLVMOD::OutputTextTable textTableOf(const platform::ui::Grid& grid) {
    SOLVMOD::OutputTextTable table;
    table.Cells.resize(static_cast<size_t>(std::max(grid.rows(), 0)));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) table.Cells[static_cast<size_t>(r)].push_back(grid.textMatrix(r, c));
    return table;
}

// A window's print sections read from its controls, for the output text file.
class WindowSectionTexts : public SOLVMOD::OutputSectionTexts {
public:
    explicit WindowSectionTexts(PrintSectionWindow& window) : w_(window) {}
    int SectionCount(OutputSectionKind kind) const override { return w_.sectionCount(code(kind)); }
    std::string SectionName(OutputSectionKind kind, int index) const override { return w_.sectionName(code(kind), index); }
    bool SectionUse(OutputSectionKind kind, int index) const override { return w_.sectionUse(code(kind), index); }
    int32_t SectionControlType(OutputSectionKind kind, int index) const override {
        return w_.sectionControlType(code(kind), index);
    }
    bool IsReferenceSection(OutputSectionKind kind, int index) const override {
        return kind == OutputSectionKind::General && w_.sectionControls(code(kind), index).Special == -1;
    }
    bool SectionShown(OutputSectionKind kind, int index) const override {
        const SectionControls c = w_.sectionControls(code(kind), index);
        return c.TabStrip1 != nullptr && OUTPUT::FindTabIndex(*c.TabStrip1, -9999, w_.sectionName(code(kind), index)) > 0;
    }
    bool SectionList(OutputSectionKind kind, int index, std::vector<std::string>& items) override {
        const SectionControls c = w_.sectionControls(code(kind), index);
        if (c.List1 == nullptr) return false;
        items.clear();
        for (int i = 0; i < c.List1->listCount(); ++i) items.push_back(c.List1->list(i));
        return true;
    }
    bool SectionTable(OutputSectionKind kind, int index, SOLVMOD::OutputTextTable& table) override {
        const SectionControls c = w_.sectionControls(code(kind), index);
        if (c.Grid1 == nullptr) return false;
        // The grid keeps its cells trimmed as they were written.
        for (int col = 0; col < c.Grid1->cols(); ++col) DIALOG::GetGridColumnTextWidth(*c.Grid1, col);
        table = textTableOf(*c.Grid1);
        return true;
    }
    bool JunctionTabKeys(std::vector<std::string>& keys) const override {
        const SectionControls tabs = w_.sectionControls(code(OutputSectionKind::Junction), -999);
        if (tabs.TabStrip1 == nullptr) return false;
        keys.clear();
        for (int t = 1; t <= tabs.TabStrip1->count(); ++t) keys.push_back(tabs.TabStrip1->tab(t).key);
        return true;
    }
    std::string ReferenceText() const override { return w_.referenceText(); }
    void RefreshIfNeeded() override { w_.refreshIfNeeded(); }
    void LoadSpecialSections() override { w_.loadSpecialSections(); }
    void UnloadSpecialSections() override { w_.unloadSpecialSections(); }

private:
    static int16_t code(OutputSectionKind kind) { return static_cast<int16_t>(kind); }
    PrintSectionWindow& w_;
};

}  // namespace

namespace DIALOG {

std::vector<std::string> WindowTextLines(const ExportWindows& windows) {
    if (windows.activeWindow == 2) {
        if (windows.modelData == nullptr) return {};
        WindowSectionTexts modelData(*windows.modelData);
        return SOLVMOD::ModelDataTextFileLines(modelData, windows.printIgnoreEmpty);
    }
    if (windows.activeWindow != 3 || windows.output == nullptr) return {};
    WindowSectionTexts output(*windows.output);
    std::optional<WindowSectionTexts> modelData;
    if (windows.modelData != nullptr) modelData.emplace(*windows.modelData);
    SOLVMOD::OutputTextFileParts parts;
    parts.Output = &output;
    parts.ModelData = modelData ? &*modelData : nullptr;
    parts.ModelDataFirst = windows.modelDataFirst;
    parts.PrintIgnoreEmpty = windows.printIgnoreEmpty;
    return SOLVMOD::OutputTextFileLines(parts);
}

bool SaveWindowTextToFile(const std::string& path, const ExportWindows& windows) {
    return SOLVMOD::WriteTextFileLines(path, WindowTextLines(windows));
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
