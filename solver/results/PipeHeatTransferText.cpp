// Pipe heat transfer table as text.
#include "solver/results/PipeHeatTransferText.h"

#include "files/OutputControl.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "platform/Format.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputTableColumns.h"
#include "solver/results/OutputTableHeadings.h"
#include "solver/results/OutputTableRows.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>
#include <numeric>

namespace SOLVMOD {

namespace {

constexpr int16_t kNameParam = 1;
constexpr int16_t kClosedByUser = 1;
// The pipe heat-transfer model that carries the heat through the wall and its insulation (its profile is the
// table's temperatures); the others (none, isothermal, a given heat flux) have none to show.
constexpr int16_t kHeatTransferThroughWall = 2;

// The table's columns over the pipes shown: results within the column's magnitude range; a marker of a pipe
// without a full solution reads "No Solution", whatever kind it is.
KeptColumnTable keptHeatTransferColumns(const std::vector<COutputParam*>& columns,
                                        const std::vector<const PipeHeatTransferRow*>& shown,
                                        const std::string& closedMarker, int16_t digits) {
    std::vector<std::string> labels;
    labels.reserve(shown.size());
    for (const PipeHeatTransferRow* pipe : shown) labels.push_back(PipeHeatTransferRowLabel(*pipe, closedMarker));
    return KeepOutputColumns(
        std::move(labels), columns,
        [&](int16_t id) {
            std::vector<std::string> texts(shown.size());
            if (id == kNameParam)
                for (size_t r = 0; r < shown.size(); ++r) texts[r] = shown[r]->Name;
            return texts;
        },
        [&](KeptColumnTable& kept, const COutputParam& param) {
            std::vector<double> values;
            values.reserve(shown.size());
            std::vector<KeptColumnTable::CellText> noSolution;
            for (size_t r = 0; r < shown.size(); ++r) {
                values.push_back(GetPipeHeatTransferValue(shown[r]->Wall, param.ID, param.Units));
                if (values.back() <= kOutputMarkerThreshold && shown[r]->Wall.SolutionStatus != 0)
                    noSolution.emplace_back(static_cast<int32_t>(r), OutputLanguage::text(5, "No Solution"));
            }
            kept.AddNumbers(std::move(values), digits, std::move(noSolution));
        });
}

std::vector<const PipeHeatTransferRow*> pipeHeatTransferTextShownPipes(const std::vector<PipeHeatTransferRow>& pipes) {
    std::vector<const PipeHeatTransferRow*> shown;
    for (const PipeHeatTransferRow& pipe : pipes)
        if (pipe.ShowInOutput) shown.push_back(&pipe);
    return shown;
}

}  // namespace

std::string PipeHeatTransferRowLabel(const PipeHeatTransferRow& pipe, const std::string& closedMarker) {
    const std::string marker = pipe.SpecialConditionSolver == kClosedByUser ? TextBasics::trimmed(closedMarker) : "";
    return marker + platform::formatWithMask(pipe.Number, "###0");
}

PipeHeatTransferText BuildPipeHeatTransferText(const std::vector<COutputParam*>& order,
                                               const std::vector<PipeHeatTransferRow>& pipes,
                                               const std::string& closedMarker, int16_t digits,
                                               bool wrapHeaders, const OutputTextMeasure& measure) {
    PipeHeatTransferText table;
    for (COutputParam* param : order) {
        table.Columns.push_back(param);
        param->GridColumn = static_cast<int16_t>(table.Columns.size());
    }
    if (table.Columns.empty()) return table;
    const std::vector<const PipeHeatTransferRow*> shown = pipeHeatTransferTextShownPipes(pipes);
    for (const PipeHeatTransferRow* pipe : shown) table.RowPipes.push_back(pipe->PipeIndex);
    table.Text = TableTextOf(keptHeatTransferColumns(order, shown, closedMarker, digits));
    table.ColumnWidths = HeadOutputTableColumns(table.Text, table.Columns, wrapHeaders, measure);
    table.Text.Cells[0][0] = OutputLanguage::text(2, "Pipe");
    table.ColumnWidths[0] = static_cast<int>(MeasuredColumnWidth(table.Text, 0, false, measure));
    return table;
}

std::shared_ptr<const OutputTableRows> BuildPipeHeatTransferRows(const std::vector<COutputParam*>& order,
                                                                 const std::vector<PipeHeatTransferRow>& pipes,
                                                                 const std::string& closedMarker, int16_t digits, bool wrapHeaders,
                                                                 const OutputTextMeasure& measure) {
    if (order.empty()) return nullptr;
    for (size_t k = 0; k < order.size(); ++k) order[k]->GridColumn = static_cast<int16_t>(k + 1);
    auto kept = std::make_shared<KeptColumnTable>(keptHeatTransferColumns(order, pipeHeatTransferTextShownPipes(pipes), closedMarker, digits));
    OutputColumnHeadings headings;
    headings.Wrap = wrapHeaders;
    headings.NameWithoutUnits = true;
    HeadKeptColumns(*kept, order, headings, OutputLanguage::text(2, "Pipe"), measure);
    return kept;
}

std::vector<PipeHeatTransferRow> SolvedPipeHeatTransferRows(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    const int32_t solverPipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    std::vector<int32_t> order(static_cast<size_t>(std::max(std::min(net.NumPipes(), solverPipes), 0)));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return net.Pipe(a).Number < net.Pipe(b).Number; });
    const auto& pipes = ModelOf(net).PipeList().Pipes;
    std::vector<PipeHeatTransferRow> rows;
    rows.reserve(order.size());
    for (int32_t p : order) {
        const SolverPipe& solved = run.flow.pipe(p);
        PipeHeatTransferRow row;
        row.Number = net.Pipe(p).Number;
        row.PipeIndex = p;
        row.SpecialConditionSolver = net.Pipe(p).SpecialConditionSolver;
        if (static_cast<size_t>(p) < pipes.size()) {
            row.ShowInOutput = pipes[static_cast<size_t>(p)].ShowInOutput;
            row.Name = pipes[static_cast<size_t>(p)].Name();
        }
        row.Wall.HeatTransferModel = solved.HeatTransferModel;
        row.Wall.SolutionStatus = solved.SolutionStatus;
        row.Wall.NumSections = solved.PipeWallHT.NumSections();
        // The march keeps a profile for every pipe, but only one with heat transfer through its wall has a
        // temperature in it to show: copied for every pipe, they took 400 bytes a pipe that nothing read.
        if (solved.HeatTransferModel == kHeatTransferThroughWall)
            for (const auto& section : solved.PipeWallHT.profile) row.Wall.Profile.emplace_back(section.begin(), section.end());
        const PipeWallLayers& layers = solved.WallLayers.Read();
        for (size_t k = 0; k < layers.Order.size(); ++k) row.Wall.ResistanceOrder[k] = layers.Order[k];
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace SOLVMOD
