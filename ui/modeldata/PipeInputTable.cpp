#include "ui/modeldata/PipeInputTable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_reports.h"
#include "model/pipes/views/PipeModelDataGrid.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "ui/modeldata/PipeFittingsTable.h"

namespace INPUTMOD {

namespace {

constexpr int kRowTwips = 225;
constexpr int kHeaderTwips = 425;

// Numbers ascending; equal numbers keep the lower array index first, as a lookup by number finds it.
void sortByNumber(std::vector<std::pair<int16_t, int16_t>>& entries, std::vector<int16_t>& numbers,
                  std::vector<int16_t>& indexes) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    numbers.assign(1, 0);
    indexes.assign(1, 0);
    for (const auto& [number, index] : entries) {
        numbers.push_back(number);
        indexes.push_back(index);
    }
}

std::vector<int16_t> listedPipes() {
    std::vector<int16_t> listed;
    for (size_t j = 1; j < SortedPipeIndex.size(); ++j) {
        const int16_t index = SortedPipeIndex[j];
        if (index >= 1 && static_cast<size_t>(index) < Pipes.size() && Pipes[static_cast<size_t>(index)].ShowInModelData)
            listed.push_back(index);
    }
    return listed;
}

}  // namespace

void BuildSortedObjectLists() {
    if (NumPipes > 0) {
        std::vector<std::pair<int16_t, int16_t>> entries;
        for (int16_t i = 1; i <= NumPipes && static_cast<size_t>(i) < Pipes.size(); ++i)
            entries.emplace_back(Pipes[static_cast<size_t>(i)].Number(), i);
        sortByNumber(entries, SortedPipeNumber, SortedPipeIndex);
    }
    if (NumJcts > 0) {
        std::vector<std::pair<int16_t, int16_t>> entries;
        for (int16_t i = 1; i <= NumJcts && static_cast<size_t>(i) < Junctions.size(); ++i)
            if (const auto& jct = Junctions[static_cast<size_t>(i)]) entries.emplace_back(jct->Number(), i);
        sortByNumber(entries, SortedJctNumber, SortedJctIndex);
    }
}

void FillPipeDetailList(platform::ui::ListBox& detailList) {
    detailList.setVisible(false);
    detailList.Clear();
    for (const int16_t index : listedPipes()) {
        std::vector<std::string> lines;
        int16_t count = 0;
        PIPEMod::BuildPipeInputReport(index, lines, count);
        for (int16_t i = 1; i <= count && static_cast<size_t>(i) < lines.size(); ++i)
            detailList.AddItem(lines[static_cast<size_t>(i)]);
        detailList.AddItem(" ");
    }
    detailList.setVisible(true);
}

int FillPipeTables(platform::ui::Grid& pipeGrid, platform::ui::Grid& fittingsGrid, platform::ui::ListBox& detailList) {
    pipeGrid.setVisible(false);
    fittingsGrid.setVisible(false);
    detailList.setVisible(false);
    pipeGrid.setRows(0);
    pipeGrid.setCols(0);
    pipeGrid.setRows(1);
    pipeGrid.setCols(TemplatePipe.NumMDParams() + 1);
    PIPEMod::LoadMDHeader(TemplatePipe, pipeGrid);
    const std::vector<int16_t> listed = listedPipes();
    int r = 0;
    for (const int16_t index : listed) {
        ++r;
        pipeGrid.AddItem("");
        PIPEMod::FillMDGrid(Pipes[static_cast<size_t>(index)], r, pipeGrid, "");
    }
    FillFittingsTable(fittingsGrid, listed);
    if (r == 0) return 0;
    for (int row = 0; row < pipeGrid.rows(); ++row) pipeGrid.setRowHeight(row, row == 0 ? kHeaderTwips : kRowTwips);
    pipeGrid.autoSize(0, pipeGrid.cols() - 1);
    if (pipeGrid.rows() >= 2)
        pipeGrid.setCellAlignment(1, 0, pipeGrid.rows() - 1, 0, platform::ui::flexAlignCenterBottom);
    pipeGrid.select(0, 0, 0, 0);
    FillPipeDetailList(detailList);
    pipeGrid.setVisible(true);
    fittingsGrid.setVisible(true);
    return r;
}

}  // namespace INPUTMOD
