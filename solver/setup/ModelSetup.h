// The set-up of a run: input in solver units, fluid component data, model status with the legs, and the first
// leg types and solution statuses, in one fixed order.
#pragma once

#include "solver/setup/SetupNetwork.h"
#include "solver/setup/SolverPhysics.h"

#include <string>
#include <vector>

class CFluid;

namespace SOLVMOD {

// Run status codes the set-up reports.
inline constexpr int32_t kStatusGeneralFailure = -5;
inline constexpr int32_t kStatusNoConductivity = -55;

// Property data of one fluid component in solver units (Btu, lbm, ft, s, °R, psia).
struct FluidComponentData {
    std::string Name;
    double MolWeight = 0.0;
    double GasConstant = 0.0;  // Btu/(lbm·°R)
    double TcSolver = 0.0, PcSolver = 0.0;
    double RefTemp = 0.0, RefEnthalpy = 0.0;
    int16_t TempUnitCode = 0;
    // Highest used index (0..4) and the five constants of the specific heat, viscosity and conductivity fits.
    int16_t CpHighest = 0, ViscHighest = 0, CondHighest = 0;
    double Cp[5]{}, Visc[5]{}, Cond[5]{};
    // Enthalpy (Btu/lbm) and density (lbm/ft³) fits per pressure point (psia), at most 10 points.
    struct PressureTable {
        int16_t NumPoints = 0;
        int16_t Highest[10]{};
        double Pressure[10]{};
        double Constants[10][5]{};
    };
    PressureTable EnthalpyTable, DensityTable;
};

// The property data of a fluid of the program's own data, converted into solver units.
FluidComponentData ConvertFluidComponent(const ::CFluid& fluid);

struct RunSetupInput {
    int16_t Method = 3;  // solution method: 2 Mach march, 3 length march, 6 and 7 lumped
    int32_t NumInternalSectionsSimplied = 0;
    std::vector<FluidComponentData> Components;
    double StdPressure = 14.696, StdTemperature = 527.67;  // psia, °R
};

struct RunSetupState {
    int32_t SolverStatus = 0;
    std::string Message;  // the message shown with a failing status
    int32_t MaxPipeSections = 0;
    double StdDensitySolver = 0.0, NormalDensitySolver = 0.0;
    std::vector<FluidComponentData> Components;
};

int32_t GetMaxPipeSections(const SetupNetwork& net, int16_t method);
void MarkTempSourceJcts(const SetupNetwork& net, std::vector<bool>& tempSource);
// Throws on input it cannot convert; sets -55 with its message when conductivity data are missing. The
// physics run is the run whose fluid gives the standard densities.
void SetupInputData(SetupNetwork& net, const RunSetupInput& input, RunSetupState& state, bool showProgress,
                    const PhysicsRun& physics = {});
// Densities at standard conditions from the gas constant R (Btu/(lbm·°R)); left as they were when R or
// the result is not a usable number.
void ComputeStandardDensity(double R, const RunSetupInput& input, RunSetupState& state,
                            const PhysicsRun& physics = {});
// A compressor that controls its discharge or suction pressure only once the setting is exceeded starts
// every run waiting, not controlling.
void ResetControlIfExceededCompressors(SetupNetwork& net);
int32_t SetupModel(SetupNetwork& net, const RunSetupInput& input, RunSetupState& state, bool respectClosed,
                   bool showProgress, bool rebuildLegs, const PhysicsRun& physics = {});

}  // namespace SOLVMOD
