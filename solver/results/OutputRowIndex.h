// Building the row index of an output table: one row per shown object for the current scenario, or one row per
// object and output scenario that holds it, the rows of one object kept together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// CMSOutput.GridType of each table.
enum class OutputGridType : int16_t {
    Junctions = 1,
    Pipes = 2,
    OptimizedPipes = 12,
    Compressors = 21,
    HeatExchangers = 22,
    Valves = 23,
    Tanks = 26,
};

// What the builder needs of a row index (CMSOutput).
class OutputRowSink {
public:
    virtual ~OutputRowSink() = default;
    virtual void ClearAll() = 0;
    virtual int16_t GridType() const = 0;
    virtual int16_t NumItems() const = 0;
    virtual void AddGridItem(int16_t ObjIndex, int16_t CurrentScenarioObjIndex, int16_t ObjTag, int16_t ScenIndex,
                             int16_t MSOutScenIndex, const std::string& DispText, int16_t ObjTypeIndex) = 0;
};

// Objects come from the solver's view of the network in ascending number order, shown when their model object
// is; the output scenario slots are the scenario manager's MSOutputScenarios with ScenarioOutputFileIndexes.
void BuildOutputRowIndex(const NetworkRun& run, OutputRowSink& rowIndex);

// One row of the current scenario's solved objects: its index in the solved network and its label.
struct SolvedShownRow {
    int16_t ObjIndex = 0;
    std::string Label;
};
// The rows of a table's row index that stand for the current scenario's solved objects: the objects shown in
// output, in ascending number. Rows of other scenarios need their own results and are left out here.
std::vector<SolvedShownRow> SolvedShownRows(const NetworkRun& run, OutputGridType type);

}  // namespace SOLVMOD
