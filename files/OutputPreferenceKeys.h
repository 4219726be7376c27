// The keys of the output preference group, shared by the scenario's settings block (which writes and compares
// them) and the group's reader, so that a key added to one is never missing from the other.
#pragma once

#include <cstdint>
#include <string>

#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/FilesState.h"

namespace OutputPreferenceKeys {

struct OutputTable {
    const char* orderKey;
    const char* unitsKey;
    OutputOrderList OutputControlRecord::*list;
    OutputParamCatalogue FilesModelModuleState::*catalogue;
    // The catalogue's own order stands in when the key is missing (the pipe, junction and heat transfer tables).
    bool builtInWhenMissing;
};

using OutputRecord = OutputControlRecord;

struct SwitchKey {
    const char* key;
    int16_t OutputControlRecord::*field;
};

inline const OutputTable kTablesBeforeCost[] = {
    {"Pipe Data Order", "Pipe Data Units", &OutputRecord::PipeTableParams, &FilesModelModuleState::PipeOutputParams, true},
    {"Junction Data Order", "Junction Data Units", &OutputRecord::JctTableParams, &FilesModelModuleState::JctOutputParams, true},
    {"Compressor Summary Order", "Compressor Summary Units", &OutputRecord::CompressorSummaryParams,
     &FilesModelModuleState::CompressorOutputParams, false},
    {"Valve Summary Order", "Valve Summary Units", &OutputRecord::ValveSummaryParams, &FilesModelModuleState::ValveOutputParams, false},
    {"Hex Summary Order", "Hex Summary Units", &OutputRecord::HeatExchSummaryParams, &FilesModelModuleState::HeatExchOutputParams, false},
    {"Tank Summary Order", "Tank Summary Units", &OutputRecord::TankSummaryParams, &FilesModelModuleState::TankOutputParams, false},
    {"Pipe Optimization Order", "Pipe Optimization Units", &OutputRecord::PipeOptimizationParams,
     &FilesModelModuleState::OptPipeOutputParams, false},
    {"Cost Report Order", "Cost Report Units", &OutputRecord::CostReportParams, &FilesModelModuleState::CostReportOutputParams, false},
};
inline const OutputTable kHeatTransferTable{"Pipe HT Data Order", "Pipe HT Data Units",
                                            &OutputRecord::PipeHeatTransferParams, &FilesModelModuleState::PipeHeatTransferOutputParams,
                                            true};

// The value of an order key: the ids joined by commas, or "0" for a table whose columns the user removed. A reader
// that does not know the mark still reads an empty list (no parameter has the id 0); ours tells it from the empty
// value of a table that never chose its columns.
inline std::string OrderKeyValue(const OutputOrderList& list) {
    if (OUTPUT::AreColumnsRemoved(list)) return "0";
    std::string text;
    for (int16_t id : list.ids()) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

inline const SwitchKey kCostSwitches[] = {
    {"Show Optimized Only", &OutputRecord::ShowOptimizedOnly},
    {"Highlight Optimized", &OutputRecord::HighlightOptimized},
    {"Dont Show Zero Cost", &OutputRecord::DontShowZeroCost},
    {"Group Pipe Costs", &OutputRecord::GroupPipeCosts},
    {"Show Subtotals Only", &OutputRecord::ShowSubtotalsOnly},
    {"Unit Style", &OutputRecord::UnitStyle},
    {"SubtotalNumDecimal", &OutputRecord::SubtotalNumDecimal},
    {"ItemsNumDecimal", &OutputRecord::ItemsNumDecimal},
};

inline const SwitchKey kFormatSwitches[] = {
    {"Wrap Headers", &OutputRecord::WrapHeaders},
    {"Digits", &OutputRecord::Digits},
    {"Use Exponential", &OutputRecord::UseExponential},
    {"Column Alignment", &OutputRecord::ColumnAlignment},
    {"Magnitude Limit", &OutputRecord::MagnitudeLimit},
    {"Output To Printer", &OutputRecord::OutputToPrinter},
    {"Output To File", &OutputRecord::OutputToFile},
    {"Auto Transfer Results", &OutputRecord::AutoTransferResults},
    {"Transfer Valve State", &OutputRecord::TransferValveState},
    {"Save Model After Transfer", &OutputRecord::SaveModelAfterTransfer},
};

}  // namespace OutputPreferenceKeys
