// The one store of every junction's and pipe end's loss data in a run: the set-up fills it from the junctions
// and their type objects, the junction loss routines read it and write their discharge results into it. The
// topology (type, pipes, legs, status, state) is read from the set-up network (SetupNetwork.h); indexes are the
// same array indexes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CRawDataSet.h"
#include "solver/setup/HeldApart.h"
#include "units/ReferenceDensities.h"

namespace SOLVMOD {

// The four factors of a pipe attached to a Branch, Tank, Assigned Pressure or Spray Discharge junction: into
// and out of the pipe at its start, out of and into it at its end.
struct PipeEndLossFactor {
    float InAtStart = 0, OutAtStart = 0, OutAtEnd = 0, InAtEnd = 0;
};

// What a Cv valve, check valve, relief valve or control valve adds to its junction's loss data: its diameter,
// geometry and recovery factors, its full-open Cv and xT, its opening table and what its last loss found. Only
// those junctions have it (the set-up gives it to them alone); any other reads these defaults.
struct ValveCvData {
    double IDSolver = 0;  // feet; not above 0: the upstream pipe's diameter
    // Control valves.
    double FullOpenLoss = 0;  // the fully open valve's Cv (loss types 0 and -2) or K (loss type 1)
    double FullyOpenCV = 0;   // the Cv of the choke test
    std::shared_ptr<CRawDataSet> OpenPctInfo;  // X % open; Y 1 Cv, 2 area, 3 xT
    float XtpSolver = 0;
    float FP = 1, FD = 1, FL = 1, FLMultiplier = 1;
    float IDMultiplier = 1;
    float FR = 0, ReV = 0;  // written by the valve loss
    float FullOpenXt = 0;   // control valves
};

// Members run from eight-byte to one-byte fields so that the record, one per junction, carries no padding; a
// field's comment says the group it belongs to.
struct SolverJunction {
    // The raw data set named by RawDataFileName, resolved when the run is set up; null when there is none.
    std::string RawDataFileName;
    std::shared_ptr<CRawDataSet> RawData;
    // Concentrations of the fluid components 1..n as mass fractions (index 0 unused).
    std::vector<double> OutputConc;
    double PipeAreaForLossSqFt = -1;  // below 0: the reference pipe's area
    // Junction results.
    double OutputTemperatureStag = 0;  // deg. R (the pressure is the set-up network's OutputPressureStag)
    double OutputRg = 0;               // Btu/lbm-R
    double JctExitPressure = 0;        // psia, toward the surroundings
    // Cv valves.
    double LossValueRun = 0;   // LossValue(1): the Cv kept for the run
    double LossValueUser = 0;  // LossValue(0): the user's Cv
    // The rest of a valve's Cv data, held apart: the junctions without a valve carry a pointer in its place.
    HeldApart<ValveCvData> Valve;
    // Discharges: spray and inline-exit relief valve.
    double RSpray = 0;  // psid per (lbm/s)²
    double FlowOut = 0, MDotSpray = 0;
    double CdASolver = 0;  // ft², CdASolver(0)
    double TrialCdASolver = 0;  // ft², a goal seek trial's restricted area; 0 or less: none
    // A flow-parameter valve's loss factor for its first pipe's flow at the last valve curve update.
    double JctLossFactorResult = 0;
    // A valve by the flow parameter method: its curve c0..c4, the pressure ratio across it against the flow
    // parameter, as the user entered it.
    std::array<float, 5> SpecialCurve{};
    // c0..c4; their meaning depends on the type and loss model.
    std::array<float, 5> JctLossCoefficients{};
    float LossMultiplierValue = 1;
    float DesignFactor = 1;
    float BaseAreaRatio = 1;
    // Three-way valve factors through pipes 2 and 3.
    float K1Solver = 0, K2Solver = 0;
    // Cv valves.
    float XT = 0;              // valve's XT(1)
    float XtSolver = 0;
    // Loss model of the type object.
    int16_t LossType = 0;
    int16_t SpecialLossType = 0;  // valve: 1 "Use Flow Parameter Method"
    int16_t FlowType = 0;         // curve variable: 0 volumetric, 1 mass, 2 velocity, 3 Reynolds number
    int16_t CurveFitType = 1;     // 1 polynomial, 2 X-Y data
    // Assigned flow: 1 an outflow position.
    int16_t Position = 0;
    // Tee or wye.
    int16_t TYType = 0;
    int16_t Angle = 90;
    bool IsChoked = false;  // discharges
};

// Pipe members the junction losses read besides the solver pipe's results.
struct SolverPipeLossData {
    double Area1 = 0;  // Area(1), ft²; 0: the pipe's Area(3)
    float StaticBoundaryAngle = 0, StaticBoundaryAngleDownstream = 0;
    bool MomentumMixingLossUpstream = false;
    PipeEndLossFactor PipeEndLossFactors;
    float Losses = 0;  // fittings K of the pipe
};

struct JunctionLossData {
    std::vector<SolverJunction> Jcts = std::vector<SolverJunction>(1);     // 1..n
    std::vector<SolverPipeLossData> Pipes = std::vector<SolverPipeLossData>(1);  // 1..n
    // [Advanced Features] switches.
    bool StaticPressure = false;
    bool UseAlternateMomentumMixing = false;
    // Densities (lbm/ft³) of the run's fluid at the standard pressure and temperature and at 491.67 R.
    double StdDensitySolver = 0.0807, NormalDensitySolver = 0.0807;
    // Time-step pipe flows for a tee evaluated at a stored step: [step][pipe], lbm/s.
    std::vector<std::vector<double>> StoredPipeFlows;
    // Newton steps the run's last valve loss took (its cost, for the tests and the benchmarks).
    int64_t ValveNewtonSteps = 0;

    // The entry at an index; indexes outside the table give a scratch entry (index 0, cleared), so a bad index
    // never reads out of bounds.
    SolverJunction& jct(int32_t index);
    SolverPipeLossData& pipe(int32_t index);
    // Sizes the tables for n junctions and m pipes, every entry at its defaults.
    void reset(int32_t jcts, int32_t pipes);
};

// The densities of the run's gas that its standard- and normal-volume flows convert with.
inline Units::ReferenceDensities ReferenceDensitiesOf(const JunctionLossData& losses) {
    return {static_cast<float>(losses.StdDensitySolver), static_cast<float>(losses.NormalDensitySolver)};
}

// Run-wide values the junctions hand to the solve besides their loss data; indexed
// like the junctions (position 0 unused).
struct JunctionSolverTables {
    std::vector<double> JctBoundaryTempOrEnth;    // deg. R, or Btu/lbm for a branch inflow given by enthalpy
    std::vector<bool> JctBalancesConc;
    // Concentrations (1..species) of the flow a branch lets into the network.
    std::vector<std::vector<double>> JctBoundaryConc;
    // The model holds a junction that can change state during the solve.
    bool SpecialStatesPossible = false;
};

// The junction losses at each pipe's two ends that the run derives from its solution once the solve ends, read
// alike by the results file, the text output and the Output window (per pipe 1..n, element 0 unused): the
// stagnation pressure change (psid) and the stagnation enthalpy change (Btu/lbm) between junction and pipe end.
struct PipeEndLossValues {
    std::vector<float> Inlet = std::vector<float>(1, 0.0f), Outlet = std::vector<float>(1, 0.0f);
    std::vector<double> InletEnthalpy = std::vector<double>(1, 0.0), OutletEnthalpy = std::vector<double>(1, 0.0);
};

}  // namespace SOLVMOD
