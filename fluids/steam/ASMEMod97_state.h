// Property codes, constants and the module-wide state (failure flag, detail, loaded region) of the steam module.
#pragma once

#include <cstdint>
#include <limits>

namespace ASMEMod97 {

// Property codes of the steam entry; the same codes name given and wanted properties.
inline constexpr int16_t kPressure = 1;
inline constexpr int16_t kTemperature = 2;
inline constexpr int16_t kEnthalpy = 3;
inline constexpr int16_t kDensity = 4;
inline constexpr int16_t kSpecificVolume = 5;
inline constexpr int16_t kEntropy = 6;
inline constexpr int16_t kInternalEnergy = 7;
inline constexpr int16_t kQuality = 8;
inline constexpr int16_t kSaturatedLiquid = 9;
inline constexpr int16_t kSaturatedVapour = 10;
inline constexpr int16_t kNoProperty = 11;
inline constexpr int16_t kThermalConductivity = 12;
inline constexpr int16_t kViscosity = 13;
inline constexpr int16_t kCp = 14;
inline constexpr int16_t kCv = 15;
inline constexpr int16_t kSpeedOfSound = 16;
inline constexpr int16_t kCpOverCv = 17;

// Phases of a state; only region 4 looks at them.
inline constexpr int kPhaseLiquid = 0;
inline constexpr int kPhaseVapour = 1;
inline constexpr int kPhaseMixture = 2;

// IAPWS-IF97 constants: specific gas constant in kJ/(kg K), critical point, triple-point pressure.
inline constexpr double kGasConstant = 0.461526;
inline constexpr double kCriticalTemperature = 647.096;   // K
inline constexpr double kCriticalPressure = 22.064;       // MPa
inline constexpr double kCriticalDensity = 322.0;         // kg/m3
inline constexpr double kCriticalEntropy = 4.41202148223476;  // kJ/(kg K)
inline constexpr double kLowestPressure = 0.0006112;      // MPa
inline constexpr double kHighestPressure = 100.0;         // MPa

// Unset markers of the program's number conventions: a result with no meaning (quality of a single-phase
// state) and a property that cannot be computed (speed of sound), with the thresholds that recognise them.
inline constexpr double kUnsetGeneralThreshold = -0.15e30;
inline constexpr double kUnsetNoQuality = -0.9e30;
inline constexpr double kUnsetNotComputable = -0.5e30;
inline constexpr double kUnsetNotComputableThreshold = -0.55e30;

// Failure detail codes: set with the failure flag, never shown; callers only test that one is set.
enum FailureDetail : int {
    kDetailNone = 0,
    kDetailPressureRange = 9100,
    kDetailTemperatureRange = 9110,
    kDetailEnthalpyRange = 9120,
    kDetailVolumeRange = 9130,
    kDetailDensityRange = 9140,
    kDetailEntropyRange = 9150,
    kDetailEnthalpyEntropyAbove100MPa = 9170,
    kDetailSaturationPressure = 9200,
    kDetailSaturationTemperature = 9210,
    kDetailSaturationEnthalpy = 9220,
    kDetailSaturationVolume = 9230,
    kDetailSaturationDensity = 9240,
    kDetailSaturationEntropy = 9250,
    kDetailSaturatedEnthalpyEntropy = 9270,
    kDetailEnthalpyEntropyTwoPhase = 9290,
    kDetailPairNotSupported = 9300,
    kDetailNoRegion = 9400,
    kDetailPressureIteration = 9500,
    kDetailTemperatureIteration = 9510,
    kDetailDensityIteration = 9520,
    kDetailSaturationSolver = 9530,
    kDetailRegion3Solve = 9550,
};

// A double stored as a 4-byte real; values beyond its range become infinite rather than undefined.
inline float toSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// What one call of the entry carries from step to step.
// program-wide: scratch of one call.
struct ModuleState {
    int loadedRegion = 0;
    bool failed = false;
    int failureDetail = kDetailNone;
};

ModuleState& moduleState();

// Clears the failure flag, the detail code and the loaded region, as the entry does at its start.
void ResetModuleState();

// Sets the failure flag together with its detail code.
void setFailure(int detail);

}  // namespace ASMEMod97
