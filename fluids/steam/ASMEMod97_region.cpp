// Choice of the IAPWS-IF97 region in which two given properties lie.
#include "fluids/steam/ASMEMod97_region.h"

#include <cmath>

#include "fluids/steam/ASMEMod97_backward.h"
#include "fluids/steam/ASMEMod97_basic.h"
#include "fluids/steam/ASMEMod97_saturation.h"
#include "fluids/steam/ASMEMod97_state.h"

namespace ASMEMod97 {
namespace {

constexpr double kASMEMod97RegionB13Temperature = 623.15;   // K: regions 1 and 3 meet here, and the liquid side changes equation
constexpr double kRegion5Temperature = 1073.15;
constexpr double kHighestTemperature = 2273.15;
constexpr double kB23HighestTemperature = 863.15;
constexpr double kASMEMod97RegionB23LowestPressure = 16.529;  // MPa, the B23 pressure at 623.15 K
constexpr double kTriplePointVapourEntropy = 9.155759395;  // kJ/(kg K), saturated vapour at 273.16 K

// The property y of the basic equation of a region at (p, T).
double propertyAt(int16_t code, int region, double p, double T) {
    return EvaluateSteamProperty(code, kPhaseMixture, region, p, T, 0.0, 0.0);
}

int outOfRange(int16_t code) {
    switch (code) {
        case kEnthalpy: setFailure(kDetailEnthalpyRange); break;
        case kDensity: setFailure(kDetailDensityRange); break;
        case kSpecificVolume: setFailure(kDetailVolumeRange); break;
        default: setFailure(kDetailEntropyRange); break;
    }
    return 0;
}

// Saturated-liquid and saturated-vapour values of the property at (ps, Ts) on the saturation line. At 623.15 K
// and above the liquid side comes from region 3, so its density is found first (false when the solver fails).
bool saturatedValues(int16_t code, double ps, double Ts, bool pressureGiven, double& yLiquid, double& yVapour) {
    double rhoLiquid = 0.0, rhoVapour = 0.0;
    if (Ts >= kASMEMod97RegionB13Temperature) {
        const int16_t givenCode = pressureGiven ? kPressure : kTemperature;
        const double given = pressureGiven ? ps : Ts;
        double p = ps, T = Ts;
        SolveSaturationState(givenCode, given, kPhaseLiquid, p, T, rhoLiquid, 0.0);
        if (moduleState().failed) return false;
        SolveSaturationState(givenCode, given, kPhaseVapour, p, T, rhoVapour, 1.0);
        if (moduleState().failed) return false;
    }
    yLiquid = EvaluateSteamProperty(code, kPhaseLiquid, 4, ps, Ts, rhoLiquid, 0.0);
    yVapour = EvaluateSteamProperty(code, kPhaseVapour, 4, ps, Ts, rhoVapour, 1.0);
    return true;
}

// The region-3 value at (100 MPa, T), its density found from the start estimate (false when that fails).
bool region3ValueAt100MPa(int16_t code, double T, double& y) {
    double p = kHighestPressure, t = T;
    double rho = EstimateRegion3Density(p, T);
    if (moduleState().failed) return false;
    if (!IterateDensity(kPressure, kHighestPressure, kPhaseMixture, 3, p, t, rho)) return false;
    y = EvaluateSteamProperty(code, kPhaseMixture, 3, p, T, rho, 0.0);
    return true;
}

}  // namespace

int RegionFromPressure(double p, int16_t secondCode, double secondValue) {
    if (!(p >= kLowestPressure && p <= kHighestPressure)) {
        setFailure(kDetailPressureRange);
        return 0;
    }
    if (secondCode == kTemperature) {
        const double T = secondValue;
        if (!(T * 1.001 >= 273.15 && T <= kHighestTemperature)) {
            setFailure(kDetailTemperatureRange);
            return 0;
        }
        if (T >= kRegion5Temperature) {
            if (p > 10.0) {
                setFailure(kDetailPressureRange);
                return 0;
            }
            return 5;
        }
        const bool belowCritical = p < kCriticalPressure && T < kCriticalTemperature;
        if (T <= kASMEMod97RegionB13Temperature) {
            if (belowCritical) {
                const double ps = SaturationPressure(T);
                const double band = p < 0.01 ? 0.001 * ps : 0.001;
                if (std::fabs(p - ps) <= band) return 4;
                if (p < ps) return 2;
            }
            return 1;
        }
        if (belowCritical && std::fabs(p - SaturationPressure(T)) <= 0.001) return 4;
        if (T > kB23HighestTemperature) return 2;
        return p > B23Pressure(T) ? 3 : 2;
    }
    if (secondCode != kEnthalpy && secondCode != kDensity && secondCode != kSpecificVolume &&
        secondCode != kEntropy) {
        return 0;
    }
    // A density is compared as a specific volume.
    const int16_t code = secondCode == kDensity ? kSpecificVolume : secondCode;
    const double y = secondCode == kDensity ? 1.0 / secondValue : secondValue;
    if (std::isnan(y)) return outOfRange(secondCode);
    if (p <= 10.0) {
        const double y5Low = propertyAt(code, 5, p, kRegion5Temperature);
        const double y5High = propertyAt(code, 5, p, kHighestTemperature);
        if (y > y5High) return outOfRange(secondCode);
        if (code == kEntropy ? y >= y5Low : y > y5Low) return 5;
    }
    // The entropy has no lower test from the critical pressure up, but its upper bound holds at every pressure:
    // beyond it the backward equations extrapolate to temperatures far outside the formulation.
    const bool lowerTest = code != kEntropy || p < kCriticalPressure;
    if ((lowerTest && y < propertyAt(code, 1, p, 273.15)) || y > propertyAt(code, 2, p, kRegion5Temperature)) {
        return outOfRange(secondCode);
    }
    if (p < kCriticalPressure) {
        const double Ts = SaturationTemperature(p);
        double yLiquid = 0, yVapour = 0;
        if (!saturatedValues(code, p, Ts, true, yLiquid, yVapour)) return 0;
        if (yLiquid <= y && y <= yVapour) return 4;
        if (p <= kASMEMod97RegionB23LowestPressure) {
            if (y < yLiquid) return 1;
            if (y > yVapour) return 2;
        }
    }
    if (y <= propertyAt(code, 1, p, kASMEMod97RegionB13Temperature)) return 1;
    if (y >= propertyAt(code, 2, p, B23Temperature(p))) return 2;
    return 3;
}

int RegionFromTemperature(double T, int16_t secondCode, double secondValue) {
    if (!(T >= 273.15 && T <= kHighestTemperature)) {
        setFailure(kDetailTemperatureRange);
        return 0;
    }
    if (secondCode != kEnthalpy && secondCode != kDensity && secondCode != kSpecificVolume &&
        secondCode != kEntropy) {
        return 0;
    }
    const int16_t code = secondCode == kDensity ? kSpecificVolume : secondCode;
    const double y = secondCode == kDensity ? 1.0 / secondValue : secondValue;
    if (std::isnan(y)) return outOfRange(secondCode);
    if (T >= kRegion5Temperature) {
        if (y >= propertyAt(code, 5, 10.0, T) && y <= propertyAt(code, 5, kLowestPressure, T)) return 5;
        return outOfRange(secondCode);
    }

    double y100 = 0.0;
    if (T >= kB23HighestTemperature) {
        y100 = propertyAt(code, 2, kHighestPressure, T);
    } else if (T >= kASMEMod97RegionB13Temperature) {
        if (!region3ValueAt100MPa(code, T, y100)) return 0;
    } else {
        y100 = propertyAt(code, 1, kHighestPressure, T);
    }
    const double yLow = propertyAt(code, 2, kLowestPressure, T);

    // Below 623.15 K the compressed liquid at 100 MPa can lie above the saturated liquid in enthalpy; the
    // saturated liquid is then the lower bound and the two-phase test is left out.
    double lowerBound = y100;
    bool twoPhaseTestSkipped = false;
    double hLiquid = 0.0;
    if (code == kEnthalpy && T < kASMEMod97RegionB13Temperature) {
        hLiquid = EvaluateSteamProperty(kEnthalpy, kPhaseLiquid, 4, SaturationPressure(T), T, 0.0, 0.0);
        if (hLiquid < y100 && y <= y100) {
            lowerBound = hLiquid;
            twoPhaseTestSkipped = true;
        }
    }
    if (y < lowerBound || y > yLow) return outOfRange(secondCode);

    double yLiquid = 0.0, yVapour = 0.0;
    if (T < kCriticalTemperature) {
        const double ps = SaturationPressure(T);
        if (!saturatedValues(code, ps, T, false, yLiquid, yVapour)) return 0;
        if (!twoPhaseTestSkipped && yLiquid <= y && y <= yVapour) return 4;
    }
    const bool liquidOrVapourByTemperature =
        code == kSpecificVolume ? T < kASMEMod97RegionB13Temperature : T <= kASMEMod97RegionB13Temperature;
    if (liquidOrVapourByTemperature) {
        if (twoPhaseTestSkipped) {
            if (y > yVapour) return 2;
            if (y > hLiquid) return 1;
        } else {
            if (y < yLiquid) return 1;
            if (y > yVapour) return 2;
        }
        setFailure(kDetailNoRegion);
        return 0;
    }
    if (T > kB23HighestTemperature) return 2;
    return y >= propertyAt(code, 2, B23Pressure(T), T) ? 2 : 3;
}

int RegionFromEnthalpyEntropy(double h, double s) {
    if (!(h >= propertyAt(kEnthalpy, 1, kLowestPressure, 273.15) &&
          h <= propertyAt(kEnthalpy, 2, kLowestPressure, kRegion5Temperature))) {
        setFailure(kDetailEnthalpyRange);
        return 0;
    }
    if (!(s >= propertyAt(kEntropy, 1, kLowestPressure, 273.15) &&
          s <= propertyAt(kEntropy, 2, kLowestPressure, kRegion5Temperature))) {
        setFailure(kDetailEntropyRange);
        return 0;
    }
    // Beyond the entropy of saturated vapour at the triple point the saturation line no longer bounds the
    // states from below: the lowest pressure of the formulation does, and p(h, s) of a state under that isobar
    // would lie outside every equation.
    if (s > kTriplePointVapourEntropy) {
        const double T = BackwardTemperature(kLowestPressure, kEntropy, s, 2);
        if (!(h >= propertyAt(kEnthalpy, 2, kLowestPressure, T))) {
            setFailure(kDetailEnthalpyRange);
            return 0;
        }
    }
    double hSaturated = 0.0;
    if (s >= -0.0001545495919 && s <= kCriticalEntropy) {
        hSaturated = SaturatedLiquidEnthalpy(s);
    } else if (s > kCriticalEntropy && s <= kTriplePointVapourEntropy) {
        hSaturated = SaturatedVapourEnthalpy(s);
    }
    if (hSaturated > h) {
        setFailure(kDetailEnthalpyEntropyTwoPhase);
        return 4;
    }
    const auto aboveHighestPressure = [] {
        setFailure(kDetailEnthalpyEntropyAbove100MPa);
        return 0;
    };
    // Region-3 enthalpy at 100 MPa and s, from the region-3 backward equations T(p, s) and v(p, s).
    const auto region3EnthalpyAt100MPa = [s] {
        const double T = BackwardTemperature(kHighestPressure, kEntropy, s, 3);
        const double rho = BackwardDensity(kHighestPressure, kEntropy, s, 3);
        return EvaluateSteamProperty(kEnthalpy, kPhaseMixture, 3, kHighestPressure, T, rho, 0.0);
    };
    const auto region2EnthalpyAt100MPa = [s] {
        return propertyAt(kEnthalpy, 2, kHighestPressure, BackwardTemperature(kHighestPressure, kEntropy, s, 2));
    };
    if (s < 3.397782955) {
        const double h100 =
            propertyAt(kEnthalpy, 1, kHighestPressure, BackwardTemperature(kHighestPressure, kEntropy, s, 1));
        return h < h100 ? 1 : aboveHighestPressure();
    }
    if (s <= 3.77828134) {
        if (h < B13Enthalpy(s)) return 1;
        return h <= region3EnthalpyAt100MPa() ? 3 : aboveHighestPressure();
    }
    if (s <= 5.048096828) return h <= region3EnthalpyAt100MPa() ? 3 : aboveHighestPressure();
    if (s <= 5.260578707) {
        if (h <= 2563.592004) return 3;
        if (h >= 2812.942061) return h <= region2EnthalpyAt100MPa() ? 2 : aboveHighestPressure();
        const double T = B23TemperatureFromEnthalpyEntropy(h, s);
        const double p = BackwardPressure(h, s, 2);
        return p > B23Pressure(T) ? 3 : 2;
    }
    return h <= region2EnthalpyAt100MPa() ? 2 : aboveHighestPressure();
}

}  // namespace ASMEMod97
