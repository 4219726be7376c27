// Values and texts of the pipe optimization table: per row the sized pipe's material, size, diameters, areas,
// duct dimensions, continuous optimum, link and cost, taken from the model's pipe for the current scenario and
// from each scenario's results file and archive when several scenarios are shown side by side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;
class CPipe;
struct PipeOptimizedSize;
namespace Units {
struct UnitsModelModuleState;
}

namespace SOLVMOD {

// What the table reads of one pipe of the model (lengths ft, areas ft², cost in dollars or the objective's unit).
struct OptimizedPipe {
    int16_t Number = 0;
    std::string Name, Material, SolverSize, SolverMaterialType;
    int16_t Geometry = 0;      // 0 circular, 2 given by its flow area, 4 rectangular duct
    int16_t OptimizeFlag = 0;  // 1 dependent, 5 sized by the optimizer
    int32_t LinkData = 0;
    double IDFeet = 0, Area = 0;
    double NonCylinderDimension1 = 0;
    std::string NonCylinderDimension1Units = "None";
    double SolverCost = 0;
    double DuctWidthFeet = 0, DuctHeightFeet = 0;
    double ContinuousDiaFt = 0, ContinuousWidthFt = 0, ContinuousHeightFt = 0;
    int16_t DiaNumDiscreteFromCont = 0, WidthNumDiscreteFromCont = 0, HeightNumDiscreteFromCont = 0;

    bool IsPipeDiscreteOrDependent() const { return OptimizeFlag == 1 || OptimizeFlag == 5; }
};

// What the table reads of a model pipe: the sizes of the design the run shown left it (its own when none was
// recorded), the flow area, its link and cost.
OptimizedPipe OptimizedPipeFromModel(const CPipe& pipe, const PipeOptimizedSize& design);

// One row of the table. Pipe null: the row stands for no pipe and shows "N/A". In multi-scenario display every
// row's numbers come from its results file and its texts from its scenario's archive; the model's pipe answers
// only what the archive lacks, and another scenario's row shows no name.
struct OptimizedPipeRow {
    const OptimizedPipe* Pipe = nullptr;
    bool CurrentScenario = true;
    int16_t ScenIndex = 0;        // the row's scenario
    int16_t MSOutScenIndex = 0;   // its scenario output list entry
    int16_t ObjTypeIndex = 0;     // its pipe's index among the results file's archived optimized pipes
};

// Where the rows of multi-scenario display are read: the numbers from the row's results file (base units, or
// a marker; "N/A" when the file is not open), the texts from its scenario's archive (false when the archive has
// no line for the pipe).
class OptimizedPipeArchive {
public:
    virtual ~OptimizedPipeArchive() = default;
    virtual double FileValue(const OptimizedPipeRow& row, int16_t paramId) const = 0;
    virtual bool ArchiveText(const OptimizedPipeRow& row, int16_t paramId, std::string& text) const = 0;
};

// What the values depend on beyond the pipe.
struct OptimizedPipeSettings {
    int16_t Level = 0;                 // 4 continuous, 5 discrete: sizing results exist
    int32_t ObjectiveKind = 10;        // 10 monetary, 11 engineering parameter, 12 non-monetary
    int32_t ObjectiveUnitCategory = 0;
    bool GoalSeekActive = false;
    bool MultiScenario = false;
    const OptimizedPipeArchive* Archive = nullptr;  // needed in multi-scenario display
    // The unit families of the model shown: a monetary objective's cost is in one of its currencies.
    const Units::UnitsModelModuleState* ModelUnits = nullptr;
};

// The factor from base units into a parameter's unit. For the cost (id 6) of a monetary objective in a unit
// outside the currencies, the preferred currency is used and becomes the parameter's unit, so that its header
// shows it.
double OptimizedPipeFactor(COutputParam& param, const OptimizedPipeSettings& settings);

// The numeric column of one parameter, one value per row, in the parameter's unit (convert) or base units;
// markers stay markers. Empty while a goal seek is active.
std::vector<double> GetOptimizedPipeValues(const std::vector<OptimizedPipeRow>& rows, COutputParam& param,
                                           bool convert, const OptimizedPipeSettings& settings);

// The text column of one parameter, one text per row. Empty while a goal seek is active.
std::vector<std::string> GetOptimizedPipeTextValues(const std::vector<OptimizedPipeRow>& rows, int16_t paramId,
                                                    const OptimizedPipeSettings& settings);

}  // namespace SOLVMOD
