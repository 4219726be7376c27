// A result window's print sections read from its controls (lists, grids and tab strips) as the core's section
// texts, so that the output text file and the export are written by the core's walk over them.
#pragma once

#include "foundation/TextBasics.h"
#include "solver/results/OutputTextFile.h"
#include "ui/output/TextExport.h"
#include "ui/output/WindowTextFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace DIALOG {

using SOLVMOD::OutputSectionKind;

// The grid's cells as plain text, for the text layout of output tables.
inline SOLVMOD::OutputTextTable textTableOf(const platform::ui::Grid& grid) {
    SOLVMOD::OutputTextTable table;
    table.Cells.resize(static_cast<size_t>(std::max(grid.rows(), 0)));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) table.Cells[static_cast<size_t>(r)].push_back(grid.textMatrix(r, c));
    return table;
}

// The same with the body cells trimmed, as the text file lays them out: a grid that reads its rows from the run's
// results is trimmed in the copy, since trimmed in the grid every row would be made and kept.
inline SOLVMOD::OutputTextTable trimmedTextTableOf(const platform::ui::Grid& grid) {
    SOLVMOD::OutputTextTable table = textTableOf(grid);
    for (size_t r = 1; r < table.Cells.size(); ++r)
        for (std::string& cell : table.Cells[r]) cell = TextBasics::trimmed(cell);
    return table;
}

// A window's print sections read from its controls, for the output text file.
class WindowSectionTexts : public SOLVMOD::OutputSectionTexts {
public:
    // trimGrids: the grids keep their cells trimmed as the text file reads them (the export reads them as shown).
    WindowSectionTexts(PrintSectionWindow& window, bool trimGrids) : w_(window), trimGrids_(trimGrids) {}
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
        if (!trimGrids_) {
            table = textTableOf(*c.Grid1);
            return true;
        }
        if (!c.Grid1->rowSource())
            for (int col = 0; col < c.Grid1->cols(); ++col) DIALOG::GetGridColumnTextWidth(*c.Grid1, col);
        table = trimmedTextTableOf(*c.Grid1);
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
    bool trimGrids_;
};

}  // namespace DIALOG
