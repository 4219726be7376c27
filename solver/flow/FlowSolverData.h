// What the pipe-flow routines read and write besides their arguments: the run's status, the fluid
// component data, the solver's copy of every pipe, the run settings they obey and the shared result tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fluids/SystemProperties.h"
#include "foundation/CRawDataSet.h"
#include "model/pipes/PipeSection.h"
#include "solver/setup/HeldApart.h"
#include "solver/setup/TrialSplit.h"

namespace SOLVMOD {

// Solver constants, with the digits every routine uses.
inline constexpr double kGcJ = 25036.849038259825;               // gc J: ft²/s² per Btu/lbm
inline constexpr double kDensityFactor = 5.40395279239963;       // J/144: rho = P / (Z R T × this)
inline constexpr double kInverseJ = 0.00128506746;               // Btu per ft-lbf
inline constexpr double kMomentumToPsi = 0.0002158399718807119;  // 1/(144 gc)
inline constexpr double kGc = 32.17404;
inline constexpr double kUniversalGasConstant = 1.9858532979618;  // Btu/lbmol-R
inline constexpr double kMinimumPressure = 1e-4;                   // psia
inline constexpr double kAirGasConstant = 0.0685486123;           // Btu/lbm-R, for the gas gravity

// Fluid Database Source of the system properties.
enum class FluidSource : int16_t { BuiltIn = 1, ChemicalLibrary = 2, Steam = 4 };
// StateModel of the built-in source.
enum class StateModelCode : int32_t { ConstantZ = 2, IdealGas = 3, RedlichKwong = 5, ThreeParameter = 6, Table = 7 };
// EnthalpyModel of the built-in source.
enum class EnthalpyModelCode : int32_t { Reference = 1, Generalized = 2, Table = 3 };
// Pipe heat transfer models.
enum class HeatTransferModelCode : int16_t { Adiabatic = 0, Isothermal = 1, General = 2, ConstantFlux = 3 };
// Roughness types of the friction factor.
enum class RoughnessTypeCode : int16_t {
    Absolute = 0, Relative = 1, HydraulicallySmooth = 2, HazenWilliams = 3, ExplicitFrictionFactor = 4,
    MITCrudeOil = 5, MillerTurbulent = 6, Frictionless = 7, Weymouth = 8, Panhandle = 9
};

// Solver status codes set by these routines.
namespace Status {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kHeatFlux = -9;
inline constexpr int32_t kRedlichKwong = -10;
inline constexpr int32_t kMachFromFlowParameter = -11;
inline constexpr int32_t kGeneralizedEnthalpy = -12;
inline constexpr int32_t kTemperatureFromEnthalpy = -16;
inline constexpr int32_t kReferenceTemperature = -22;
inline constexpr int32_t kTableEnthalpy = -23;
inline constexpr int32_t kAdiabaticMach = -25;
inline constexpr int32_t kIsothermalMach = -26;
inline constexpr int32_t kPropertyFailure = -50;
}  // namespace Status

// One polynomial c0 + c1 x + ... + c4 x^4 of a curve, with the index of its highest nonzero coefficient.
struct PropertyPolynomial {
    std::array<float, 5> c{};
    int16_t n = 0;
    float value(float x) const;
};

// One pressure level of an enthalpy or density table.
struct PressureLevel {
    float pressure = 0;  // psia
    PropertyPolynomial curve;
};

// Curve-fit types of the fluid's curves.
inline constexpr int16_t kCurvePolynomial = -3;
inline constexpr int16_t kCurveRawData = 2;

// The fluid component data of a run: one entry per component; count 1 for the built-in source and steam.
struct FluidComponent {
    float MW = 28.97f;
    float R = 0.0685486f;  // Btu/lbm-R
    float Tc = 0;          // deg. R
    float Pc = 0;          // psia
    float Tref = 0;        // deg. R
    float href = 0;        // Btu/lbm
    int16_t TemperatureUnitCode = 4;  // 1 deg. C, 2 deg. F, 3 deg. K, 4 deg. R of the curve data
    PropertyPolynomial SpecificHeat, Viscosity, Conductivity;
    std::vector<PressureLevel> EnthalpyTable, DensityTable;
    // What the fluid definition of component 1 adds: curve types, raw data and the unit factors of its curves.
    int16_t SpecificHeatCurveFitType = kCurvePolynomial;
    int16_t ViscosityCurveFitType = kCurvePolynomial;
    int16_t ThermalConductivityCurveFitType = kCurvePolynomial;
    int16_t EnthalpyCurveFitType = kCurvePolynomial;
    int16_t DensityTableCurveFitType = kCurvePolynomial;
    std::shared_ptr<CRawDataSet> RawData;
    int16_t EnthalpyTableFirstColumn = 6;
    int16_t DensityTableFirstColumn = 16;
    float SpecificHeatUnitFactor = 1, ViscosityUnitFactor = 1, ConductivityUnitFactor = 1;
    float EnthalpyUnitFactor = 1, DensityUnitFactor = 1;
    float AcentricFactor = 0;
};

// One wall layer of a pipe's heat-transfer resistances.
struct CHTResistance {
    bool Applied = false;
    float HTAreaRatio = 1;
    float ThicknessFeetSolver = 0;  // ThicknessFeet(1)
    float Conductivity = 0;         // Btu/hr-ft-R; the fixed conductivity the layer gives
    // A layer whose conductivity comes from its material or insulation: its entry in the run's conductivity
    // table (MatInsThermalProps), read at the layer's temperature; 0 none.
    int16_t ConductivityEntry = 0;
    float ThicknessFeet(int kind) const { return kind == 1 ? ThicknessFeetSolver : 0.0f; }
};

// A pipe's wall layers in the order heat crosses them from the fluid out: Order[position] is the layer there.
struct PipeWallLayers {
    std::array<int16_t, 7> Order{0, 1, 2, 3, 4, 5, 6};
    std::array<CHTResistance, 7> Resistance{};
};

// The wall temperature profile of a pipe with general heat transfer: radial places 0..6, sections 0..n.
// Only a pipe with heat transfer through its wall has temperatures to keep; any other keeps its count of
// sections alone (the results archive records it), and every place of it reads as unset.
struct CPipeWallHT {
    static constexpr double kUnset = -1.0;
    std::vector<std::array<double, 7>> profile;
    int32_t NumSections() const {
        return profile.empty() ? unsetSections_ : static_cast<int32_t>(profile.size()) - 1;
    }
    // Sections 0..count (0 for a count below it), each place unset; the present values kept when asked.
    void CreateSections(int32_t count, bool keepOld);
    // Sections 0..count with no room for temperatures; a count below 0 leaves none.
    void CountSections(int32_t count);
    bool HasTemperatures() const { return !profile.empty(); }
    double TempProfile(int place, int section) const { return profile.empty() ? kUnset : profile[section][place]; }
    void TempProfile(int place, int section, double value) { profile[section][place] = value; }

private:
    int32_t unsetSections_ = -1;
};

// A value at each end of a pipe, indexed by the end as the flow routines number them: 1 upstream in the pipe's own
// direction, 2 downstream. Two places where a three-place array kept an unused place 0 for each of the eleven end
// values of every pipe. End 0 (a junction the pipe does not touch) is no end: it reads 0, as the unused place did,
// and a value written there is dropped.
template <class T>
class PipeEndValues {
public:
    PipeEndValues() = default;
    PipeEndValues(T end1, T end2) : ends_{end1, end2} {}

    T& operator[](std::ptrdiff_t end) {
        if (isEnd(end)) return ends_[static_cast<std::size_t>(end - 1)];
        static thread_local T noEnd{};
        noEnd = T{};
        return noEnd;
    }
    const T& operator[](std::ptrdiff_t end) const {
        if (isEnd(end)) return ends_[static_cast<std::size_t>(end - 1)];
        static const T noEnd{};
        return noEnd;
    }
    friend bool operator==(const PipeEndValues&, const PipeEndValues&) = default;

private:
    static bool isEnd(std::ptrdiff_t end) { return end == 1 || end == 2; }

    std::array<T, 2> ends_{};
};

// The solver's view of one pipe: the inputs the flow routines read and the results they write. Ends are
// indexed 1 (upstream in the pipe's own direction) and 2.
struct SolverPipe {
    // Members run from eight-byte to one-byte fields so that the record, one per pipe, carries no padding.
    double IDFeet = 1;            // IDFeet(3)
    double Area = 0.7853982;      // Area(3), ft²
    double Perimeter = 3.1415927; // Perimeter(3)
    double Perimeter1 = 3.1415927;// Perimeter(1)
    double LengthTotalFeet = 100;
    double eps = 0;               // ft
    double AmbientTemperatureDegR = 530;
    double PipeHeatFlux = 0;      // Btu/s-ft²
    // Read only under heat transfer through the wall (the set-up gives them to those pipes alone): held apart, the
    // other pipes carry a pointer in place of a quarter of the record.
    HeldApart<PipeWallLayers> WallLayers;
    CPipeWallHT PipeWallHT;
    std::vector<double> OutputConc;  // components 1..n at 1..n
    // The user's starting guess of the pipe's flow in lbm/s, in the pipe's own direction; used only when defined.
    double InitialFlow = 0;
    double PipeDP_Hydro = 0;  // psi, the body-force pressure change from end 1 to end 2

    double OutputFlowPipe = 0;
    PipeEndValues<double> OutputPressureStag, OutputTemperatureStag, OutputTemperatureStatic, OutputPressureStatic,
        OutputMachNumber, OutputGamma, OutputZ, OutputRg, OutputASonic, OutputRhoStatic, OutputEnthalpyStag;

    float RoughnessSelect = 0;
    float DesignFactor = 1;
    float Coil_D_Ratio = 0;
    float SinePipe = 0;
    std::array<float, 3> ElevationFeetAt{};
    float HTAreaRatio = 1;
    float AmbientConvectionCoef = -1;
    float InternalConvectionCoefUser = -1;
    float DesignFactorHeatTransfer = 1;
    float DesignFactorLosses = 1;
    float AddLossK = 0;           // AddLossK(-1): fittings K with flow-dependent losses

    int16_t Number = 0;
    int16_t RoughnessTypeSelect = 0;
    int16_t Geometry = 0;         // 3 helical tube
    int16_t HeatTransferModel = 0;
    int16_t NumCompSectionsMin = 10;
    int16_t NumCompSections = 0;
    int16_t ResistanceGeometry = 0;  // 0 radial, 1 linear
    int16_t SolutionStatus = 0;
    std::array<int16_t, 3> JctIndexAtPipeEnd{};
    bool InitialFlowDefined = false;

    // The layer conductivity at a temperature: 0 for a layer not applied, else its fixed conductivity, or its
    // material's or insulation's at that temperature.
    double WallConductivity(int16_t layer, double temperatureDegR) const;
};

// The run settings these routines obey: the solution control fields they read, and the program settings.
struct FlowRunSettings {
    int16_t Method = 5;
    float MachSize = 0.01f;
    float Segments = 2;
    std::string SegmentUnits = "None";
    bool UseLumpedMethodToInitialize = false;
    int32_t MaximumLocalIterations = 500;
    float TempLimitUpper = -10000, TempLimitLower = -10000;
    std::string TempLimitUnits = "None";
    float PresLimitUpper = -10000, PresLimitLower = -10000;
    std::string PresLimitUnits = "None";
    bool ConcentrationBalance = false;
    // Program settings.
    bool UseImprovedStagStaticMethod = false;
    bool UseFilmReynolds = false;
    bool UseAlternateSmoothFriction = false;
    bool AutoDetectLocal = true;
    int16_t NusseltCorrelation = 0;
};

// One point of a pipe's computing sections; every field is 4-byte.
struct PipeSectionRecord {
    float Length = 0, TemperatureStatic = 0, TemperatureStagnation = 0, PressureStatic = 0,
          PressureStagnation = 0, DensityStatic = 0, DensityStagnation = 0, MachNumber = 0, Velocity = 0,
          EnthalpyStatic = 0, EnthalpyStagnation = 0, ReynoldsNumber = 0, VolumetricFlowRate = 0,
          CompressibilityFactor = 0, Gamma = 0, SonicVelocity = 0, FrictionFactor = 0,
          ConvectionCoefficientOverall = 0, ConvectionCoefficientInternal = 0, PressureLossGravity = 0,
          PressureLossStaticAcceleration = 0, PressureLossStaticFriction = 0, PressureLossStaticComponent = 0,
          Conductivity = 0, Viscosity = 0, SpecificHeat = 0, WallTemperature = 0;
};

// One recorded local-iteration failure.
struct LocalIterationFailure {
    std::string message;
    int16_t object = 0;
    int16_t code = 0;
    float errorValue = 0;
    float tolerance = 0;
};

// The flow part of the run's state in two halves. A goal-seek or optimizer trial starts from the whole
// carried half of the trial before and from a fresh half of its own (StartTrialState), so each field lives on the
// side that says what a trial does with it.
//
// What a trial carries: the system properties, the fluid, the solver's pipes with the solution the next trial
// starts from, the loss factors, the settings, the section results, the junction numbers, the property range and
// the count of property evaluations.
struct FlowTrialCarried {
    // The model's system properties as the run's set-up found them (TakeModelSettings copies them): the
    // property source and models, the accuracy choices, the acceleration. The solve, the results and the output
    // read this copy, so the model edited or another model set up meanwhile leaves this run's answer alone.
    SystemPropertiesRecord SystemProperties;
    std::vector<FluidComponent> FluidComponentData = std::vector<FluidComponent>(2);  // 1..count
    std::vector<SolverPipe> Pipes = std::vector<SolverPipe>(1);                        // 0 scratch, 1..n
    // Per pipe, the section this run solves it with: the model pipe's own from the set-up, resized for each trial
    // design the optimizer hands the run (a trial's sizes carry to the next).
    std::vector<PipeSection> Sections = std::vector<PipeSection>(1);
    // Per pipe, the design this run leaves it, which the output, the cost report and the scenario's archive read:
    // its own from the set-up, the optimizer's final design once an optimization ends. The model pipe keeps its own.
    std::vector<PipeOptimizedSize> Designs = std::vector<PipeOptimizedSize>(1);
    std::vector<float> PipeLossFactors = std::vector<float>(1);                        // per pipe
    FlowRunSettings Settings;
    std::vector<std::vector<PipeSectionRecord>> PipeSectionResults;  // [pipe][point]
    std::vector<int32_t> PipeSectionCount;
    std::vector<int16_t> JunctionNumbers;  // user numbers of the junctions at 1..n, for messages
    // Property range.
    double upperTemperature = 10000, lowerTemperature = 1e-5, upperPressure = 100000, lowerPressure = 0.001;
    bool rangeCheckOn = false;
    // Counts the property evaluations of EvaluateFluidState (benchmarks read it).
    int64_t propertyCalls = 0;
};

// The turbulent friction factor the Colebrook relation gave last, with the Reynolds number and relative
// roughness it was asked for. A pipe's march asks the same of every section (the flow stays, and so does the
// viscosity at one temperature), and the relation's passes of logarithms were a twentieth of a meshed run.
struct ColebrookAnswer {
    float Reynolds = -1.0f, RelativeRoughness = -1.0f, Factor = 0.0f;
};

// What every trial starts fresh: the solve's status, its local-iteration failures, the concentrations the
// mixture test saw last and the friction factor asked last.
struct FlowTrialFresh {
    int32_t SolverStatus = 0;
    std::vector<LocalIterationFailure> LocalIterationFailures;
    std::vector<double> LastSeenConcentrations;
    ColebrookAnswer LastColebrook;
};

// Everything above for one run, in one place: a part of the run's state (RunState). It holds no field of its
// own (TrialSplit.h checks it).
struct FlowSolverData : FlowTrialCarried, FlowTrialFresh {
    // The pipe at an index; indexes at or below 0, or beyond the array, give pipe 1 (the scratch pipe when none).
    SolverPipe& pipe(int32_t index);
};
static_assert(TrialSplit<FlowSolverData, FlowTrialCarried, FlowTrialFresh>,
              "a field of the flow data belongs to what a trial carries or to what it starts fresh");

struct SetupNetwork;
struct JunctionLossData;

// The parts of one run the flow routines work on: its network view, its pipe-flow data and its junction loss
// tables. The routines are handed them (the network solve passes its own NetworkRun, which is one) and reach the
// run through them alone.
struct FlowRun {
    SetupNetwork& net;
    FlowSolverData& flow;
    JunctionLossData& losses;
};

int32_t NumberOfComponents(const FlowRun& run);
const FluidComponent& Component(const FlowRun& run, int32_t i);
// Sizes the pipe tables for n pipes (section results, counts and loss factors follow).
void SetPipeCount(const FlowRun& run, int32_t n);
// The start of a run: n pipes with nothing of an earlier run in them (stored end states, section results, wall
// profiles, concentrations), no failure records and a clear status. The run settings, the fluid components and
// the property range stay, since the run's set-up gives them before the pipes are loaded.
void StartFlowRun(const FlowRun& run, int32_t n);

}  // namespace SOLVMOD
