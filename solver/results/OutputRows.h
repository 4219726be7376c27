// Which rows of an output column are computed from the solved model and which are read from a results file:
// the step and results-file rules, the row resolvers, and the lookups into the scenarios' results files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "solver/results/CTransientOutput.h"
#include "solver/results/GoalSeekText.h"
#include "solver/results/ResultsState.h"

struct SystemPropertiesRecord;
namespace ChemLib {
struct MixtureModuleState;
}

namespace SOLVMOD {

struct NetworkRun;

// The row lists by the results-file table of their objects: pipes, junctions, compressors, valves, heat
// exchangers, tanks.
enum class OutputRowTable : int16_t {
    Pipe = 0, Junction = 1, Compressor = 2, Valve = 3, HeatExchanger = 4, Tank = 5, OptimizedPipe = 8,
};

// What the column routines read of the output build that calls them: the analysis type (1 steady, 0 extended
// time), the steps the Output and Visual Report windows show, and each table's multi-scenario row index
// (CMSOutput) with the catalogue's text-only flag. Every routine that reads one takes it as its first argument;
// null stands for a steady-state model with no multi-scenario rows.
class OutputRowContext {
public:
    virtual ~OutputRowContext() = default;
    virtual int16_t AnalysisType() const = 0;
    virtual int32_t OutputCurrentStep() const = 0;
    virtual int32_t VisualReportCurrentStep() const = 0;
    virtual int16_t NumItems(OutputRowTable table) const = 0;
    virtual int16_t ObjIndex(OutputRowTable table, int16_t row) const = 0;
    virtual int16_t MSOutScenIndex(OutputRowTable table, int16_t row) const = 0;
    virtual int16_t ScenIndex(OutputRowTable table, int16_t row) const = 0;
    virtual bool TextOnlyOutput(OutputRowTable table, int16_t paramId) const = 0;
    // A component row's object index among its results file's objects of that table (CMSOutput.ObjTypeIndex).
    virtual int16_t ObjTypeIndex(OutputRowTable, int16_t) const { return 0; }
    // The row's label text and its object's index in the current scenario (CMSOutput.DispText and
    // CurrentScenarioObjIndex).
    virtual std::string DispText(OutputRowTable, int16_t) const { return {}; }
    virtual int16_t CurrentScenarioObjIndex(OutputRowTable, int16_t) const { return 0; }
};

// 1 (steady) without a context.
int16_t OutputAnalysisType(const OutputRowContext* rows);

// The step and results-file flag a column reads, settled by the analysis type. requester 5 is the visual report.
void SettleOutputStep(const OutputRowContext* rows, int16_t rowSelection, int32_t& step, bool& fromResults,
                      int16_t requester);

// Row resolution: an out object index of 1 or above is an object to compute from the model; 0 or -1 means the
// out value (base units, or a marker) stands for the row.
void ResolvePipeRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId, int32_t step,
                    bool fromResults, int16_t& objIndex, double& value);
void ResolveJunctionRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId, int32_t step,
                        bool fromResults, int16_t& objIndex, double& value);

// A marker that passed through single precision, given back as the exact marker; any other value unchanged.
double ExactOutputMarker(float value);

// A compressor, valve, heat exchanger or tank row: rows[row - 1] names the junction (valves by absolute value)
// unless rowSelection is -1, when the table's row list does.
void ResolveComponentRow(const NetworkRun& run, const OutputRowContext* list, OutputRowTable table, int16_t rowSelection, int16_t row,
                         const std::vector<int16_t>& rows, int16_t paramId, int32_t step, bool fromResults,
                         int16_t& jctIndex, double& value);

// An integer code archived for a row of a table (grid type 1, 2, 12, 21, 22, 23 or 26): the value of the
// parameter at the step in the row's scenario's results file, to the nearest integer; 0 when unset.
int16_t GetArchivedRowCode(const NetworkRun& run, const OutputRowContext* rows, int16_t gridType, int16_t row, int16_t paramId, int32_t step);
// A row's label: three blanks in multi-scenario display, the closed-object marker when its object is closed,
// and the row's text.
std::string GetSummaryRowLabel(const NetworkRun& run,
                               const OutputRowContext* rows, int16_t gridType, int16_t row, bool multiScenario,
                               int32_t step);

// The entry of the model's scenario output lists whose file holds its current scenario; 0 when none does.
int16_t FindTransientOutputForScenario(const Model& model, const ResultsModelModuleState& outputs);
// An object's index in results file fileIndex of the scenario output lists (0: TransientOutput); 0 when absent.
int16_t GetTransientObjectIndex(const ResultsModelModuleState& outputs, int16_t fileIndex, int32_t objectType,
                                int16_t tag);
// Results-file object types of a pipe's and a junction's per-fluid values.
inline constexpr int32_t kPipeFluidObjects = 13;
inline constexpr int32_t kJunctionFluidObjects = 14;
// The chemical-library identifier of component `fluid` of a run with these system properties and the mixture its
// set-up loaded (from 1); -1 unless the library supplies the properties and the component exists.
int16_t GetTableFluidIndex(const SystemPropertiesRecord& system, const ChemLib::MixtureModuleState& library, int16_t fluid);
// Row resolution of one component's value, by its identifier (GetTableFluidIndex): a fluid without an identifier
// gives "N/A"; without the results-file flag every row is computed from the model.
void ResolvePipeFluidRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId,
                         int16_t tableFluid, int32_t step, bool fromResults, int16_t& objIndex, double& value);
void ResolveJunctionFluidRow(const NetworkRun& run, const OutputRowContext* rows, int16_t rowSelection, int16_t row, int16_t paramId,
                             int16_t tableFluid, int32_t step, bool fromResults, int16_t& objIndex, double& value);
// The chemical library is the property source and the run balances concentrations: each object's flow is then
// read with its own mixture current.
bool MixtureFollowsConcentrations(const NetworkRun& run);

// The goal seek tables at a saved step (0 or more) of an extended-time run: each goal's reached value (entries in
// the manager's list order) in its goal units and each variable's value in its own units, read from the open results
// file of the model's current scenario (its entry in the model's scenario output lists, else the run's own file). A
// step below 0, no open file, or an entry the file does not hold keeps the value of the last solution.
void ReadGoalSeekStepValues(const Model& model, const ResultsModelModuleState& outputs, int32_t step,
                            std::vector<GoalTableEntry>& goals,
                            std::vector<GoalVariableEntry>& variables);

}  // namespace SOLVMOD

// How many results files the scenario output lists hold.
int16_t NumScenarioOutputs(const ResultsModelModuleState& outputs);
