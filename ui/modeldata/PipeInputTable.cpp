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
#include "files/CScenarioManager.h"
#include "files/ScenarioDifferences.h"
#include "ui/modeldata/GenerationRows.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeFittingsTable.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

namespace INPUTMOD {

namespace {

constexpr int kPipeInputTableRowTwips = 225;
constexpr int kPipeInputTableHeaderTwips = 425;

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

std::vector<int16_t> listedPipes(const Model& model) {
    std::vector<int16_t> listed;
    for (size_t j = 1; j < ModelDataState().SortedPipeIndex.size(); ++j) {
        const int16_t index = ModelDataState().SortedPipeIndex[j];
        if (index >= 1 && static_cast<size_t>(index) < model.PipeList().Pipes.size() && model.PipeList().Pipes[static_cast<size_t>(index)].ShowInModelData)
            listed.push_back(index);
    }
    return listed;
}

}  // namespace

void BuildSortedObjectLists(const Model& model) {
    if (model.PipeList().NumPipes > 0) {
        std::vector<std::pair<int16_t, int16_t>> entries;
        for (int16_t i = 1; i <= model.PipeList().NumPipes && static_cast<size_t>(i) < model.PipeList().Pipes.size(); ++i)
            entries.emplace_back(model.PipeList().Pipes[static_cast<size_t>(i)].Number(), i);
        sortByNumber(entries, ModelDataState().SortedPipeNumber, ModelDataState().SortedPipeIndex);
    }
    if (model.JunctionList().NumJcts > 0) {
        std::vector<std::pair<int16_t, int16_t>> entries;
        for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i)
            if (const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)]) entries.emplace_back(jct->Number(), i);
        sortByNumber(entries, ModelDataState().SortedJctNumber, ModelDataState().SortedJctIndex);
    }
}

void FillPipeDetailList(const Model& model, platform::ui::ListBox& detailList) {
    detailList.setVisible(false);
    detailList.Clear();
    for (const int16_t index : listedPipes(model)) {
        std::vector<std::string> lines;
        int16_t count = 0;
        PIPEMod::BuildPipeInputReport(model.PipeList(), index, lines, count);
        for (int16_t i = 1; i <= count && static_cast<size_t>(i) < lines.size(); ++i)
            detailList.AddItem(lines[static_cast<size_t>(i)]);
        detailList.AddItem(" ");
    }
    detailList.setVisible(true);
}

int FillPipeTables(const Model& model, platform::ui::Grid& pipeGrid, platform::ui::Grid& fittingsGrid, platform::ui::ListBox& detailList) {
    pipeGrid.setVisible(false);
    fittingsGrid.setVisible(false);
    detailList.setVisible(false);
    // The current scenario's data lines must hold the working model before the generations are read.
    if (model.Files().ScenarioManager) model.Files().ScenarioManager->UpdateCurrentScenario(model, false);
    const bool ancestors = ModelDataState().ModelDataPrefs.MDDisplayType == 1;
    pipeGrid.setRows(0);
    pipeGrid.setCols(0);
    pipeGrid.setRows(1);
    pipeGrid.setCols(PipeTemplateState().TemplatePipe.NumMDParams() + 1);
    PrepareFittingsTable(fittingsGrid);
    PIPEMod::LoadMDHeader(PipeTemplateState().TemplatePipe, pipeGrid);
    if (!model.PipeList().Pipes.empty()) model.PipeList().Pipes[0] = CPipe{};
    const std::vector<int16_t> listed = listedPipes(model);
    const int16_t lastIndex = ModelDataState().SortedPipeIndex.size() > 1 ? ModelDataState().SortedPipeIndex.back() : int16_t{0};
    const bool colours = ModelDataState().ModelDataPrefs.MDNumScenarioColors > 0;
    int r = 0;
    for (const int16_t index : listed) {
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(index)];
        const std::vector<ScenarioGeneration> generations =
            ancestors ? ObjectGenerations(model, ScenarioDifferences::kPipe, pipe.Number()) : std::vector<ScenarioGeneration>{};
        if (generations.empty()) {
            ++r;
            pipeGrid.AddItem("");
            PIPEMod::FillMDGrid(model.PipeList(), pipe, r, pipeGrid, "");
            bool hasFittings = false;
            FillFittingsRow(model, fittingsGrid, 0, index, "", 0, hasFittings);
            if (hasFittings) fittingsGrid.setRowData(fittingsGrid.rows() - 1, index);
            else fittingsGrid.RemoveItem(fittingsGrid.rows() - 1);
            if (ancestors && index != lastIndex) SetGroupBorder(pipeGrid, r, true);
            continue;
        }
        bool anyFittings = false;
        for (const ScenarioGeneration& generation : generations) {
            model.PipeList().Pipes[0].ParseData(model.PipeGroups(), generation.Data, 0);
            ++r;
            pipeGrid.AddItem("");
            PIPEMod::FillMDGrid(model.PipeList(), model.PipeList().Pipes[0], r, pipeGrid, generation.Name);
            pipeGrid.setRowData(r, 0);
            const int32_t colour = colours ? GenerationRowColor(model, pipeGrid, generation.Path) : 0;
            if (colours && pipeGrid.cols() > 1) pipeGrid.setCellBackColor(r, 1, r, pipeGrid.cols() - 1, colour);
            bool hasFittings = false;
            FillFittingsRow(model, fittingsGrid, 0, 0, generation.Name, colour, hasFittings);
            fittingsGrid.setRowData(fittingsGrid.rows() - 1, 0);
            anyFittings = anyFittings || hasFittings;
        }
        pipeGrid.setRowData(r, index);
        if (index != lastIndex) SetGroupBorder(pipeGrid, r, true);
        if (anyFittings) {
            fittingsGrid.setRowData(fittingsGrid.rows() - 1, index);
            if (index != lastIndex) SetGroupBorder(fittingsGrid, fittingsGrid.rows() - 1, true);
        } else {
            for (int row = fittingsGrid.rows() - 1; row > 0 && fittingsGrid.rowData(row) <= 0; --row)
                fittingsGrid.RemoveItem(row);
        }
    }
    FinishFittingsTable(fittingsGrid, ancestors);
    if (r == 0) return 0;
    for (int row = 0; row < pipeGrid.rows(); ++row) pipeGrid.setRowHeight(row, row == 0 ? kPipeInputTableHeaderTwips : kPipeInputTableRowTwips);
    pipeGrid.autoSize(0, pipeGrid.cols() - 1);
    if (pipeGrid.rows() >= 2)
        pipeGrid.setCellAlignment(1, 0, pipeGrid.rows() - 1, 0,
                                  ancestors ? platform::ui::flexAlignLeftBottom : platform::ui::flexAlignCenterBottom);
    pipeGrid.select(0, 0, 0, 0);
    if (ancestors && ModelDataState().ModelDataPrefs.MDChangeType > 0) {
        CommonControls::MarkChangedGridCells(pipeGrid, 0, 0);
        CommonControls::MarkChangedGridCells(fittingsGrid, 0, 0);
    }
    FillPipeDetailList(model, detailList);
    pipeGrid.setVisible(true);
    fittingsGrid.setVisible(true);
    return r;
}

void RefreshPipeRow(const Model& model, platform::ui::Grid& pipeGrid, platform::ui::Grid& fittingsGrid, platform::ui::ListBox& detailList,
                    int gridRow) {
    if (gridRow < 1 || gridRow >= pipeGrid.rows()) return;
    const int16_t index = static_cast<int16_t>(pipeGrid.rowData(gridRow));
    if (index < 1 || static_cast<size_t>(index) >= model.PipeList().Pipes.size()) return;
    CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(index)];
    const bool ancestors = ModelDataState().ModelDataPrefs.MDDisplayType == 1;
    const CScenario* active = model.Files().ScenarioManager ? model.Files().ScenarioManager->ActiveScenario() : nullptr;
    const std::string scenarioName = ancestors && active ? active->Name : std::string();
    const int32_t colour = CurrentRowColor(pipeGrid);
    const bool lastRow = gridRow == pipeGrid.rows() - 1;
    PIPEMod::FillMDGrid(model.PipeList(), pipe, gridRow, pipeGrid, scenarioName);
    pipeGrid.setCellAlignment(gridRow, 0, gridRow, 0,
                              ancestors ? platform::ui::flexAlignLeftBottom : platform::ui::flexAlignCenterBottom);
    if (ancestors) {
        if (pipeGrid.cols() > 1) pipeGrid.setCellBackColor(gridRow, 1, gridRow, pipeGrid.cols() - 1, colour);
        SetGroupBorder(pipeGrid, gridRow, !lastRow);
    }

    int fittingsRow = 0;
    for (int row = 1; row < fittingsGrid.rows(); ++row)
        if (fittingsGrid.rowData(row) == index) fittingsRow = row;
    if (PipeNeedsNewFittingColumn(model, index)) {
        FillPipeTables(model, pipeGrid, fittingsGrid, detailList);
        return;
    }
    if (fittingsRow > 0) {
        bool hasFittings = false;
        if (!ancestors) {
            RefreshFittingsRow(model, fittingsGrid, index, listedPipes(model));
        } else {
            FillFittingsRow(model, fittingsGrid, fittingsRow, index, scenarioName, 0, hasFittings);
            if (fittingsGrid.cols() > 1)
                fittingsGrid.setCellBackColor(fittingsRow, 1, fittingsRow, fittingsGrid.cols() - 1, colour);
            fittingsGrid.select(fittingsRow, 0, fittingsRow, 0);
            SetGroupBorder(fittingsGrid, fittingsRow, fittingsRow != fittingsGrid.rows() - 1);
        }
    }
    FillPipeDetailList(model, detailList);
    if (ancestors && ModelDataState().ModelDataPrefs.MDChangeType > 0) {
        CommonControls::MarkChangedGridCells(pipeGrid, gridRow, colour);
        if (fittingsRow > 0 && fittingsRow < fittingsGrid.rows() && fittingsGrid.rowData(fittingsRow) == index)
            CommonControls::MarkChangedGridCells(fittingsGrid, fittingsRow, colour);
    }
    pipeGrid.setVisible(true);
    fittingsGrid.setVisible(true);
    detailList.setVisible(true);
}

}  // namespace INPUTMOD
