// What the extended-time results file reads of the run it records: the model's objects and run settings, the
// catalogue's archive codes, the result extractors' values in base units and the goal seek manager.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "foundation/NumberText.h"

namespace SOLVMOD {

struct NetworkRun;

// The results file's object type codes; the readers take them as 32-bit numbers.
enum class TransientObjectType : int32_t {
    Pipe = 0,
    Junction = 1,
    Compressor = 2,
    Valve = 3,
    HeatExchanger = 4,
    Tank = 5,
    GoalSeekVariable = 6,
    Goal = 7,
    OptimizedPipe = 8,
    OptimizedCompressor = 9,
    OptimizedControlValve = 10,
    OptimizedGeneralJunction = 11,
    TableFluid = 12,
    PipePerFluid = 13,
    JunctionPerFluid = 14,
};

// Junction type codes the results file sorts into its component tables.
inline constexpr int16_t kTankJctType = 2;
inline constexpr int16_t kValveJctType = 8;
inline constexpr int16_t kControlValveJctType = 9;
inline constexpr int16_t kCheckValveJctType = 10;
inline constexpr int16_t kHeatExchangerJctType = 15;
inline constexpr int16_t kCompressorJctType = 17;
inline constexpr int16_t kReliefValveJctType = 21;
inline constexpr int16_t kThreeWayValveJctType = 27;

// The run as it stands when its results file is created. Objects in array order: element 0 is object 1.
struct TransientRunDescription {
    std::vector<int16_t> PipeNumbers;
    std::vector<bool> PipeDiscreteOrDependent;
    std::vector<int16_t> JunctionNumbers;
    std::vector<int16_t> JunctionTypes;
    // MDI_Form.AnalysisType 0; false for a steady-state run.
    bool ExtendedTime = false;
    // MDI_Form.vqkAccess 1.
    bool GoalSeekInUse = false;
    // The optimization mode is above 1.
    bool Optimizing = false;
    // VariableID / GoalID of the applied variables and goals, in the manager's order.
    std::vector<int32_t> AppliedVariableIds;
    std::vector<int32_t> AppliedGoalIds;
    // TransientControl: TotalSteps, Frequency and the times converted to seconds.
    int32_t TotalSteps = 0;
    int32_t Frequency = 1;
    float TimeStepSeconds = 1.0f;
    float StartTimeSeconds = 0.0f;
    float StopTimeSeconds = 0.0f;
    float AtmosphericPressurePsia = 14.696f;
    int16_t FluidSource = 0;
    // SOLVMOD.GetTableFluidIndex of table fluids 1 to SOLVMOD.GetNumberOfTableFluids.
    std::vector<int16_t> TableFluidIndexes;
    // The program's version text ("AANNV...") and the creation time as a day number from 30 December 1899.
    std::string VersionText;
    double CreationDayNumber = 0.0;
};

class TransientOutputSource {
public:
    virtual ~TransientOutputSource() = default;

    virtual TransientRunDescription DescribeRun() const = 0;
    // COutputParam.ArchiveTransient of a catalogue entry of the table (codes 0 to 5 and 8).
    virtual int16_t ArchiveTransient(TransientObjectType table, int16_t id) const = 0;
    // The values of one parameter in base units in the solution of the run handed, one per listed object. Pipes and
    // junctions: every object in array order (objectIndexes empty). Component tables: indexes into
    // Junctions, negated for a three-way valve's second flow path. Optimized pipes: indexes into Pipes.
    // Goal seek variables and goals (id 0): VariableValueSolver / GoalActualSolver of the listed ids.
    virtual std::vector<double> Values(const NetworkRun& run, TransientObjectType table, int16_t id,
                                       const std::vector<int32_t>& objectIndexes) = 0;
    // Every pipe's (junction's) values of the listed ids, objects 1 to `objects` of each id, handed to `take` in
    // pieces: the id's position in ids, the piece's first object (1-based) and its values. The numbers are those
    // Values gives one id at a time, a short answer made up with "N/A"; a source that can compute what a pipe's
    // parameters share once for the pipe hands them pipe block by pipe block. false when `take` refuses a piece.
    using ValuePieces = std::function<bool(size_t idPosition, int32_t firstObject, std::span<const double> values)>;
    virtual bool AllObjectValues(const NetworkRun& run, TransientObjectType table, const std::vector<int16_t>& ids,
                                 int32_t objects, const ValuePieces& take);
    // FillTransientParameterArray: every pipe's (junction's) value of a per-fluid id for table fluid position k.
    virtual std::vector<double> PerFluidValues(const NetworkRun& run, TransientObjectType table, int16_t id,
                                               int16_t fluidPosition) = 0;

    // Read-time state: OUTPUT.TimeToStepIndex(time, 0), MDI_Form.vqkAccess 1, and the ids of the current
    // goal seek manager's variables (goals) 1 to NumVariables (NumGoals).
    virtual int32_t TimeToStepIndex(float timeSeconds) const = 0;
    virtual bool GoalSeekInUse() const = 0;
    virtual std::vector<int32_t> ManagerVariableIds() const = 0;
    virtual std::vector<int32_t> ManagerGoalIds() const = 0;
};

inline bool TransientOutputSource::AllObjectValues(const NetworkRun& run, TransientObjectType table,
                                                  const std::vector<int16_t>& ids, int32_t objects,
                                                  const ValuePieces& take) {
    for (size_t k = 0; k < ids.size(); ++k) {
        std::vector<double> values = Values(run, table, ids[k], {});
        values.resize(static_cast<size_t>(std::max(objects, 0)), COMMON::GetSentinelValue(3, false));
        if (!take(k, 1, values)) return false;
    }
    return true;
}

}  // namespace SOLVMOD
