// The chemical property library's module-wide state: shared tables, component set, current component, request.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>


namespace ChemLib {

// Universal gas constant of the library, J/kmol-K.
constexpr double R = 8314.39;

constexpr int kTablePoints = 11;
// The low-pressure tables (ideal gas, transport) sit on 50, 175, ... 1300 K.
constexpr double kFixedGridStart = 50.0;
constexpr double kFixedGridStep = 125.0;

constexpr int kReducedTemperatures = 50;
constexpr int kReducedPressures = 35;
constexpr int kGeneralizedRecords = kReducedTemperatures * kReducedPressures;

// Quantities of the generalized tables, in the order of their file names.
enum class Quantity : int { VZ = 0, LV, VDH, LDH, VDS, LDS, VDCP, VDCV };
constexpr int kQuantities = 8;
constexpr int kReferenceFluids = 3;

// Fraction columns of the component set and of the mixture.
constexpr int kMassBasis = 1;
constexpr int kMoleBasis = 2;

// Request status of GetChemProperty.
enum Status : int16_t {
    StatusInRange = 0,
    StatusTemperatureBelowMinimum = 1,
    StatusTemperatureAboveMaximum = 2,
    StatusPressureBelowMinimum = 3,
    StatusPressureAboveMaximum = 4,
    // No usable current component: never loaded, its data missing, or the last mixture refused.
    StatusNoComponent = 5,
};

constexpr int kPhaseLiquid = 1;
constexpr int kPhaseVapour = 2;
constexpr int kModeSinglePhase = 1;
constexpr int kModeSaturation = 2;
constexpr int kAccuracyHigh = 1;
constexpr int kAccuracyStandard = 2;

using Table11 = std::array<float, kTablePoints>;

struct PseudoCritical {
    float Tc = 0, Pc = 0, Vc = 0, Zc = 0;
};

struct ReferenceState {
    float Tref = 0, Pref = 0, H0ref = 0, S0ref = 0, href = 0, sref = 0;
};

// One component as the calculations see it: a pure component of the data files or a mixture's pseudo-component.
struct Component {
    int16_t classCode = 0;
    int16_t polarityClass = 0;
    int16_t polarFlag = 0;
    int16_t unusedFlag = 0;
    int16_t dataFlag = 0;
    float MW = 0, Tmin = 0, Tmax = 0, Tc = 0, Pc = 0, Vc = 0;
    float deltaT = 0, ROverMW = 0, omega = 0;
    float liquidDensityAt08Tc = 0, liquidVolumeAt08Tc = 0;
    float polarParameter = 0;
    float w0 = 0, w1 = 0, w2 = 0;
    float Zc = 0;
    PseudoCritical viscosity;
    PseudoCritical conductivity;
    float Pmin = 0, Pmax = 0;
    ReferenceState reference;
    Table11 CP2{}, CP3{}, CP4{}, CP5{}, CP7{}, CP8A{}, CP8B{}, CP8C{}, CP30{}, CP31{};
};

// One member of the component set, with its constants as loaded.
struct SetMember {
    int16_t number = 0;
    float callerFraction = 0;
    std::array<float, 2> fraction{};  // [0] mass, [1] mole
    bool loaded = false;
    Component data;
};

// The one stored mixture.
struct MixtureRecord {
    std::vector<int16_t> numbers;
    std::vector<std::array<float, 2>> fractions;
    int16_t classCode = 16;
    int16_t polarityClass = 1;
    int16_t polarFlag = 0;
    int16_t dataFlag = 1;
    float MW = 0, Tmin = 0, Tmax = 0, Tc = 0, Pc = 0, Vc = 0, omega = 0, Zc = 0, polarParameter = 0;
    PseudoCritical viscosity;
    PseudoCritical conductivity;
    Table11 CP2{}, CP7{}, CP8A{}, CP8B{}, CP8C{}, gasViscosity{}, gasConductivity{};
};

// Shared tables of the data folder: the reduced grids, the 24 generalized tables and the transport coefficients.
struct LibraryTables {
    bool loaded = false;
    std::array<float, kReducedTemperatures> reducedTemperatures{};
    std::array<float, kReducedPressures> reducedPressures{};
    // [quantity * 3 + fluid - 1], each kGeneralizedRecords values, record 35(t - 1) + p.
    std::array<std::vector<float>, kQuantities * kReferenceFluids> generalized;
    // Conductivity coefficients: a1..a4, b1..b4, j1..j7, e1..e4.
    std::array<float, 4> condA{}, condB{}, condE{};
    std::array<float, 7> condJ{};
    // Viscosity coefficients: u1..u7, gamma0, a1 a2 gammaA, b1 b2, c1 c2 gammaC, d1 d2 gammaD, f1 f2 gammaF.
    std::array<float, 7> viscU{};
    float viscGamma0 = 0;
    float viscA1 = 0, viscA2 = 0, viscGammaA = 0;
    float viscB1 = 0, viscB2 = 0;
    float viscC1 = 0, viscC2 = 0, viscGammaC = 0;
    float viscD1 = 0, viscD2 = 0, viscGammaD = 0;
    float viscF1 = 0, viscF2 = 0, viscGammaF = 0;
};

struct Requests {
    bool vapourZ = false;
    bool vapourEnthalpy = false;
    bool vapourEntropy = false;
    bool vapourCpCv = false;
    bool gasViscosity = false;
    bool gasConductivity = false;
    bool idealGas = false;
};

struct Results {
    float Z = 0, v = 0, h = 0, s = 0, Cp = 0, Cv = 0;
    float Psat = 0, Tsat = 0, gasViscosity = 0, gasConductivity = 0;
    float Cp0 = 0, Cv0 = 0, H0 = 0, S0 = 0;  // H0 and S0 relative to the reference temperature
    float sumDH = 0, sumDS = 0;
};

// The mixture the model's fluid loaded into the library, a piece of the model; the library's tables stay shared.
struct MixtureModuleState {
    std::vector<SetMember> set;  // 1..n, element 0 unused
    int componentCount = 0;
    int sizingCount = 0;
    int slotCount = 0;
    int fractionBasis = kMassBasis;

    Component current;
    bool currentUsable = false;
    int16_t currentNumber = 0;

    MixtureRecord mixture;
    bool mixtureStored = false;
    int mixtureError = 0;
};

struct ModuleState {
    // program-wide: the library's data folder and tables, read once.
    std::string dataFolder;
    LibraryTables tables;

    // program-wide: scratch of one property request and its answer.
    double T = 0, P = 0, Tr = 0, Pr = 0;
    int mode = kModeSinglePhase;
    bool temperatureGiven = false;  // saturation variable; the pressure until the first decision
    int phase = kPhaseVapour;
    int accuracy = kAccuracyStandard;
    Requests requests;
    Results results;
    int16_t status = StatusInRange;

    // program-wide: the last request's error and the limits it crossed.
    std::string lastError;
    // Limits crossed by the last request whose status was not 0, in the solver's units (deg. R, psia).
    float ChemTempMaxLimit = 0;
    float ChemTempMinLimit = 0;
    float ChemPressMaxLimit = 0;
    float ChemPressMinLimit = 0;
};

ModuleState& moduleState();

// Empties the library and the mixture handed: no tables, no components, no mixture.
void ResetChemLib(MixtureModuleState& mixture);

}  // namespace ChemLib
