// The optimizer's junction quantities, taken from the valve and compressor result extractors.
#include "solver/results/JunctionOptimizerValues.h"

#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kControlValveType = 9;
constexpr int16_t kCompressorType = 17;

struct Source {
    int16_t code;
    int16_t jctType;
    int16_t outputId;  // of the valve or compressor extractor
};

// Valve extractor: 9 open percentage, 7 Cv. Compressor extractor: 7 overall power, 9 percent of best-efficiency
// flow, 6 speed.
constexpr Source kSources[] = {
    {103, kControlValveType, 9}, {104, kControlValveType, 9}, {108, kControlValveType, 7}, {109, kControlValveType, 7},
    {212, kCompressorType, 7},   {218, kCompressorType, 9},   {219, kCompressorType, 9},   {222, kCompressorType, 6},
    {223, kCompressorType, 6},
};

}  // namespace

void GetJunctionValuesForOptimizer(const NetworkRun& run,
                                   std::vector<double>& values, int16_t code, const std::string& units, int32_t jct) {
    if (jct < 0) return;
    if (values.size() <= static_cast<size_t>(jct)) values.resize(static_cast<size_t>(jct) + 1, 0.0);
    const double unset = COMMON::GetSentinelValue(3, false);
    values[static_cast<size_t>(jct)] = unset;
    const CJctCommon* junction = ModelOf(run.net).JunctionAt(jct);
    if (junction == nullptr) return;
    for (const Source& s : kSources) {
        if (s.code != code) continue;
        if (junction->JctType != s.jctType) return;
        std::vector<double> found;
        const std::vector<int16_t> rows{static_cast<int16_t>(jct)};
        int16_t fromResults = 0;
        if (s.jctType == kControlValveType)
            GetValveOutputValues(run, nullptr, 1, rows, found, s.outputId, units, 1, 1, -1, fromResults);
        else
            GetCompressorOutputValues(run, nullptr, 1, rows, found, s.outputId, units, 1, 1, -1, fromResults);
        if (found.size() > 1) values[static_cast<size_t>(jct)] = found[1];
        return;
    }
}

}  // namespace SOLVMOD
