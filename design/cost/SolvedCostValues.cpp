/*
 * Answers cost queries for one junction at a time by choosing between two sources according to the
 * run's analysis type. Type 0 goes to the scenario's results file, where the value is either read
 * at one step or searched for its peak. Other types ask the solver's output routines for the
 * steady value. Both paths filter what they read through the same test, so a caller gets either a
 * usable number or the one undefined sentinel.
 */
#include "design/cost/SolvedCostValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/results/ResultsState.h"
#include "files/Model.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/run/RunState.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

namespace {

constexpr int16_t kOverallPower = 7;  // compressor output parameter, Btu/s in the results file
constexpr int16_t kValveCv = 7;       // valve output parameter, gpm/psid^0.5 in the results file

double undefined() { return COMMON::GetSentinelValue(3, false); }
// Rejects NaN and infinities as well as anything at or below the sentinel threshold, so a missing
// value cannot pass as a cost quantity.
bool defined(double value) { return std::isfinite(value) && value > COMMON::GetSentinelValue(0, true); }

// The current scenario's results file, open; null when there is none.
CTransientOutput* scenarioResults(const Model& model, const ResultsModelModuleState& outputs) {
    // Entries count from 1, so a result below 1 means no match. An unmatched, empty or closed
    // entry falls through to the shared TransientOutput, which is used only if it is open.
    const int16_t entry = SOLVMOD::FindTransientOutputForScenario(model, outputs);
    if (entry >= 1 && static_cast<size_t>(entry) < outputs.ScenarioTransientOutputs.size()) {
        CTransientOutput* file = outputs.ScenarioTransientOutputs[static_cast<size_t>(entry)].get();
        if (file && file->FileIsOpen) return file;
    }
    return ResultsState().TransientOutput.FileIsOpen ? &ResultsState().TransientOutput : nullptr;
}

// The model junction's value at a saved step (step >= 0) or its largest over the saved steps (step -1); undefined
// when the file does not hold it.
double fromResults(const SOLVMOD::SetupNetwork& net, SOLVMOD::OutputRowTable table, int16_t paramId, int16_t jctIndex,
                   int32_t step) {
    const Model model = SOLVMOD::ModelOf(net);
    CTransientOutput* file = scenarioResults(model, SOLVMOD::ScenarioOutputsOf(net));
    const JunctionsModelModuleState& junctions = model.JunctionList();
    // Junction indices are 1-based and a slot may be null, so the count, the vector size and the
    // pointer are all checked before the dereference below.
    if (!file || jctIndex < 1 || jctIndex > junctions.NumJcts || static_cast<size_t>(jctIndex) >= junctions.Junctions.size() ||
        !junctions.Junctions[static_cast<size_t>(jctIndex)])
        return undefined();
    const auto type = static_cast<int32_t>(table);
    // The file is searched by the junction's number, not its list index, and has its own object
    // index.
    const int16_t object = file->GetObjIndexFromTag(type, junctions.Junctions[static_cast<size_t>(jctIndex)]->Number());
    if (object < 1) return undefined();
    const auto read = [&](int32_t s) {
        return static_cast<double>(file->GetSingleValue(type, object, paramId, 0.0f, s, "None", true, 0));
    };
    if (step >= 0) {
        const double value = read(step);
        return defined(value) ? value : undefined();
    }
    double largest = undefined();
    // At least 1, since a zero stride would never end the loop. With frequency 5 and 10 time
    // steps, steps 0, 5 and 10 are read.
    const int32_t frequency = std::max<int32_t>(1, file->Frequency());
    // The first defined value is taken whatever its size, then only larger ones replace it:
    // undefined, 4, 9, 6 gives 9.
    for (int32_t s = 0; s <= file->NumTimeSteps(); s += frequency)
        if (const double value = read(s); defined(value) && (!defined(largest) || value > largest)) largest = value;
    return largest;
}

double steadyValue(const SOLVMOD::NetworkRun& run, bool compressor, int16_t jctIndex) {
    std::vector<double> values;
    int16_t fromFile = 0;
    if (compressor)
        SOLVMOD::GetCompressorOutputValues(run, nullptr, 1, {jctIndex}, values, kOverallPower, "BTU/s", 1, 1, -1, fromFile);
    else
        SOLVMOD::GetValveOutputValues(run, nullptr, 1, {jctIndex}, values, kValveCv, "gpm/psid^0.5", 1, 1, -1, fromFile);
    // The one requested junction's result is read from index 1, so a shorter vector counts as
    // undefined.
    return values.size() > 1 && defined(values[1]) ? values[1] : undefined();
}

}  // namespace

double SolvedCostValues::CompressorPower(int16_t jctIndex) const {
    if (run_.net.AnalysisType == 0)
        return fromResults(run_.net, SOLVMOD::OutputRowTable::Compressor, kOverallPower, jctIndex, -1);
    return steadyValue(run_, true, jctIndex);
}

double SolvedCostValues::CompressorPowerAtStep(int16_t jctIndex, int32_t step) const {
    // Without a time step to look up, the overall figure stands in: the steady value, or the peak
    // for a negative step.
    if (run_.net.AnalysisType != 0 || step < 0) return CompressorPower(jctIndex);
    return fromResults(run_.net, SOLVMOD::OutputRowTable::Compressor, kOverallPower, jctIndex, step);
}

double SolvedCostValues::ValveCv(int16_t jctIndex) const {
    if (run_.net.AnalysisType == 0)
        return fromResults(run_.net, SOLVMOD::OutputRowTable::Valve, kValveCv, jctIndex, -1);
    return steadyValue(run_, false, jctIndex);
}

}  // namespace Optimization
