// ChemLib entry operations: initialisation, mixture update from concentrations and one property request.
#include "fluids/chemlib/ChemLib.h"

#include "platform/Link.h"

#include <cmath>
#include <filesystem>

#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/chemlib/ChemLibMixture.h"
#include "fluids/chemlib/ChemLibThermo.h"
#include "fluids/chemlib/ChemLibTransport.h"

namespace ChemLib {

namespace {


// SI to the solver's units.
constexpr double kPsiaPerPa = 0.0001450377;
// Works both ways: GetChemProperty divides the caller's temperature by it (540 R becomes 300 K),
// and selectedResult and setLimits multiply by it on the way out.
constexpr double kRankinePerKelvin = 1.8;
constexpr double kLbmFt3PerKgM3 = 0.06242796548856326;
constexpr double kBtuLbmPerJKg = 0.0004299225400442615;
constexpr double kBtuLbmRPerJKgK = 0.00023884585558014526;
constexpr double kLbmFtSPerPaS = 0.6719690688969898;
constexpr double kBtuHrFtRPerWMK = 0.5781760768583655;

// The highest temperature of the single-phase tables, K.
constexpr double kSinglePhaseTmax = 1300.0;

// Asks the linked settings at each call, so a changed accuracy counts from the next request.
// Without a link, or with any value other than high (0 included), the answer is standard.
int accuracySetting() {
    const SystemSettings* settings = Link<SystemSettings>::get();
    const int type = settings != nullptr ? settings->InterpolationType() : kAccuracyStandard;
    return type == kAccuracyHigh ? kAccuracyHigh : kAccuracyStandard;
}

// Turns the selector into the calculations it needs; several selectors share one, as 5, 10 and 11
// all need the heat capacities.
void setSelectorFlags(int16_t selector, Requests& r) {
    switch (selector) {
        case 2:
        case 8:
        case 9:
            r.vapourZ = true;
            break;
        case 3:
            r.vapourEnthalpy = true;
            break;
        case 4:
            r.vapourEntropy = true;
            break;
        case 5:
        case 10:
        case 11:
            r.vapourCpCv = true;
            break;
        case 6:
            r.gasViscosity = true;
            break;
        case 7:
            r.gasConductivity = true;
            break;
        // Selectors 0 and 1 need no flag, because evaluateState already stores the saturation
        // pressure or temperature.
        default:
            break;
    }
}

// The ideal-gas properties follow from the caloric requests, the specific volume from the conductivity's.
void SetDependentPropertyFlags(Requests& r) {
    if (r.vapourEnthalpy || r.vapourEntropy || r.vapourCpCv) r.idealGas = true;
    // ComputeGasConductivity takes the specific volume, so the volume has to be requested with it.
    if (r.gasConductivity) r.vapourZ = true;
}

// Completes the state and checks its range. A breach sets the status but does not stop the
// calculation. Later checks overwrite earlier ones, so a single-phase request at 1400 K and above
// Pmax reports the pressure.
void evaluateState(ModuleState& st, const Component& c) {
    if (st.mode == kModeSinglePhase) {
        if (st.T < c.Tmin) st.status = StatusTemperatureBelowMinimum;
        if (st.T > kSinglePhaseTmax) st.status = StatusTemperatureAboveMaximum;
        if (st.P < c.Pmin) st.status = StatusPressureBelowMinimum;
        if (st.P > c.Pmax) st.status = StatusPressureAboveMaximum;
        st.Tr = st.T / c.Tc;
        st.Pr = st.P / c.Pc;
    } else if (st.temperatureGiven) {
        if (st.T < c.Tmin) st.status = StatusTemperatureBelowMinimum;
        if (st.T > c.Tc) st.status = StatusTemperatureAboveMaximum;
        // On the saturation line one variable fixes the other, so the pressure passed in is
        // replaced.
        st.P = SaturationPressure(c, st.T);
        st.results.Psat = static_cast<float>(st.P);
        st.Pr = st.P / c.Pc;
        st.Tr = st.T / c.Tc;
    } else {
        if (st.P < c.Pmin) st.status = StatusPressureBelowMinimum;
        if (st.P > c.Pc) st.status = StatusPressureAboveMaximum;
        st.Pr = st.P / c.Pc;
        // Solved from the reduced pressure, so Pr must be set first; Tr can only follow once T is
        // known.
        st.T = SaturationTemperature(c, st.Pr);
        st.results.Tsat = static_cast<float>(st.T);
        st.Tr = st.T / c.Tc;
    }
}

void evaluateProperties(ModuleState& st, const MixtureModuleState& mixture) {
    const Component& c = mixture.current;
    if (st.requests.idealGas) ComputeIdealGasProperties(c, st.T);
    // Runs for every request, after the ideal-gas part and before the conductivity, which reads
    // results.v.
    ComputeDepartures(c, kPhaseVapour);
    if (st.requests.gasViscosity) st.results.gasViscosity = static_cast<float>(ComputeGasViscosity(mixture, st.T, st.P));
    if (st.requests.gasConductivity)
        st.results.gasConductivity = static_cast<float>(ComputeGasConductivity(c, st.T, st.P, st.results.v));
}

// A transport value that is not positive cannot be a property of the gas: it comes from table data outside
// their range, so the request is reported out of range on the side of the table it left.
double transportResult(ModuleState& st, double value, double factor) {
    // The comparison is false for a NaN, and isfinite turns away an infinite value.
    if (value > 0 && std::isfinite(value)) return value * factor;
    // A status already set by evaluateState is kept, as it names the limit that was really passed.
    // Otherwise the midpoint of the table's temperature range decides which side is reported.
    if (st.status == StatusInRange) {
        st.status = st.T < 0.5 * (kFixedGridStart + kSinglePhaseTmax) ? StatusTemperatureBelowMinimum
                                                                      : StatusTemperatureAboveMaximum;
    }
    return 0.0;
}

// Converts the chosen result to the solver's units. Selectors 6 and 7 may also change the status,
// so the caller must read the status only afterwards.
double selectedResult(ModuleState& st, const Component& c, int16_t selector) {
    const Results& r = st.results;
    switch (selector) {
        case 0:
            return r.Psat * kPsiaPerPa;
        case 1:
            return r.Tsat * kRankinePerKelvin;
        case 2:
            // Density is the inverse of specific volume: 0.8 m3/kg gives 1.25 kg/m3, about 0.078
            // lbm/ft3. Without a positive volume the liquid volume stands in, and after that 1.0,
            // so the result is never zero or a division by zero.
            if (r.v > 0) return 1.0 / r.v * kLbmFt3PerKgM3;
            if (c.liquidVolumeAt08Tc > 0) return 1.0 / c.liquidVolumeAt08Tc * kLbmFt3PerKgM3;
            return 1.0;
        case 3:
            return r.h * kBtuLbmPerJKg;
        case 4:
            return r.s * kBtuLbmRPerJKgK;
        case 5:
            return r.Cp * kBtuLbmRPerJKgK;
        case 6:
            return transportResult(st, r.gasViscosity, kLbmFtSPerPaS);
        case 7:
            return transportResult(st, r.gasConductivity, kBtuHrFtRPerWMK);
        case 8:
            return r.Z;
        case 9:
            return c.MW;
        case 10:
            return r.Cv * kBtuLbmRPerJKgK;
        case 11:
            // The ratio has no unit and needs no factor; a zero Cv gives 0 instead of a division
            // by zero.
            return r.Cv != 0 ? static_cast<double>(r.Cp) / r.Cv : 0.0;
        default:
            return 0.0;
    }
}

// Stores, in the solver's units, only the limit that the status names; the other limits keep their
// earlier values. The upper limits depend on the mode: single-phase temperature ends at 1300 K, or
// 2340 R, while saturation ends at the critical point.
void setLimits(const ModuleState& st, const Component& c) {
    switch (st.status) {
        case StatusTemperatureAboveMaximum:
            moduleState().ChemTempMaxLimit = static_cast<float>(st.mode == kModeSinglePhase ? kSinglePhaseTmax * kRankinePerKelvin
                                                                              : kRankinePerKelvin * c.Tc);
            break;
        case StatusTemperatureBelowMinimum:
            moduleState().ChemTempMinLimit = static_cast<float>(kRankinePerKelvin * c.Tmin);
            break;
        case StatusPressureAboveMaximum:
            moduleState().ChemPressMaxLimit = static_cast<float>((st.mode == kModeSinglePhase ? c.Pmax : c.Pc) * kPsiaPerPa);
            break;
        case StatusPressureBelowMinimum:
            moduleState().ChemPressMinLimit = static_cast<float>(c.Pmin * kPsiaPerPa);
            break;
        default:
            break;
    }
}

}  // namespace

// The reference is to the shared module state, so its text changes with the next InitChemMixture;
// copy it to keep it.
const std::string& LastLoadError() {
    return moduleState().lastError;
}

void InitChemMixture(MixtureModuleState& mixture, const std::string& dataFolder,
                     const std::vector<int16_t>& componentNumbers, int16_t n) {
    ModuleState& st = moduleState();
    st.dataFolder = dataFolder;
    st.lastError.clear();
    const bool tablesLoaded = LoadLibraryTables(std::filesystem::path(dataFolder));

    // Limits n to the numbers given and to zero or more: n = 5 with three numbers loads three, and
    // a negative n loads none.
    const int count = std::max<int>(0, std::min<int>(n, static_cast<int>(componentNumbers.size())));
    mixture.slotCount = 1;
    mixture.sizingCount = std::max(count, 50);
    st.accuracy = accuracySetting();
    mixture.fractionBasis = kMassBasis;
    mixture.componentCount = count;
    // Members count from 1 and element 0 stays unused, while componentNumbers counts from 0; hence
    // the i - 1 below.
    mixture.set.assign(count + 1, SetMember{});
    mixture.mixtureStored = false;
    mixture.currentUsable = false;

    bool allLoaded = tablesLoaded && count > 0;
    // Without the shared tables nothing can be computed; the first error is the one to report.
    for (int i = 1; i <= count && tablesLoaded; ++i) {
        SetMember& member = mixture.set[i];
        member.number = componentNumbers[i - 1];
        // Equal shares until concentrations arrive, for example 0.25 each for four components.
        member.callerFraction = 1.0f / static_cast<float>(count);
        member.fraction = {member.callerFraction, member.callerFraction};
        // LoadComponent gets only the mixture, so the number to load must be set here before the
        // call.
        mixture.currentNumber = member.number;
        if (LoadComponent(mixture)) {
            member.loaded = true;
            // Each load leaves its component in mixture.current, which the next pass overwrites,
            // so the member keeps its own copy.
            member.data = mixture.current;
        } else {
            // The loop goes on, so the remaining components are still loaded, but the mixture as a
            // whole stays unusable.
            allLoaded = false;
        }
    }
    // A set with a component that could not be loaded has no trustworthy current component.
    mixture.currentUsable = allLoaded;
}

// Rebuilds the mixture from an object's concentrations, but only with the chemical library as
// source, tracking switched on and a concentration that has changed. Otherwise the current mixture
// stays as it is.
void UpdateMixtureFromConcentrations(MixtureModuleState& st, ObjectConcentrations& objects, int16_t n,
                                     int16_t objectIndex, int16_t objectKind, int16_t trackingSwitch) {
    const SystemSettings* settings = Link<SystemSettings>::get();
    const bool fromLibrary = settings != nullptr && settings->ChemicalLibraryIsSource();
    if (!fromLibrary || trackingSwitch == 0) return;
    if (!objects.ConcentrationChanged(objectIndex, objectKind)) return;

    // The set has only componentCount members after element 0, so a larger n must not run past it.
    const int count = std::min<int>(n, st.componentCount);
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const double conc = objects.OutputConcentration(objectIndex, objectKind, i);
        st.set[i].callerFraction = static_cast<float>(conc);
        sum += conc;
    }
    // With no concentration at all there is no composition to build from, so the current mixture
    // stays in use.
    if (sum == 0) return;

    if (MakeMixture(st) != MixtureMade) {
        // The previous mixture belongs to another composition: answering from it would be wrong.
        st.currentUsable = false;
        return;
    }
    LoadMixtureAsCurrent(st);
    // Comes last, once the new mixture is the current one.
    objects.ComputeStandardDensity(objectIndex, objectKind);
}

// Answers one request: takes the solver's units, works in SI and converts the result back. P and T
// are references, and a value that is not positive is replaced in the caller's variable as well.
// The status tells whether the value is in range; an out-of-range request can still return a
// number.
double GetChemProperty(MixtureModuleState& mixture, int16_t selector, double& P, double& T, int32_t saturationSwitch,
                       int16_t& status) {
    ModuleState& st = moduleState();
    const bool saturation = saturationSwitch == -1;
    if (saturation) {
        // The value that is not positive is the unknown one. T = 540 with P = 0 looks up the
        // pressure from the temperature; when neither is positive, the last test chooses pressure
        // as the given one. This must come before the replacements below, which make both
        // positive.
        if (T <= 0) st.temperatureGiven = false;
        if (P <= 0) st.temperatureGiven = true;
        if (P <= 0 && T <= 0) st.temperatureGiven = false;
    }
    if (!(T > 0)) T = 1.0;  // also a NaN
    if (!(P > 0)) P = 0.001;

    st.T = T / kRankinePerKelvin;
    st.P = P / kPsiaPerPa;
    st.mode = saturation ? kModeSaturation : kModeSinglePhase;
    st.status = StatusInRange;
    // Flags and results live in the shared module state, so those of the previous request must be
    // cleared first.
    st.requests = Requests{};
    st.results = Results{};
    st.phase = kPhaseVapour;
    st.accuracy = accuracySetting();
    mixture.fractionBasis = kMassBasis;

    if (!mixture.currentUsable || !st.tables.loaded) {
        status = StatusNoComponent;
        st.status = StatusNoComponent;
        return 0.0;
    }
    if (!std::isfinite(st.T) || !std::isfinite(st.P)) {
        // An infinite argument cannot be evaluated; it is out of range on the high side.
        st.status = std::isfinite(st.T) ? StatusPressureAboveMaximum : StatusTemperatureAboveMaximum;
        setLimits(st, mixture.current);
        status = st.status;
        return 0.0;
    }

    // The order matters: the selector sets the flags, the dependent flags build on them, and the
    // state must be complete before properties are computed from it.
    setSelectorFlags(selector, st.requests);
    SetDependentPropertyFlags(st.requests);
    evaluateState(st, mixture.current);
    evaluateProperties(st, mixture);

    double value = selectedResult(st, mixture.current, selector);
    if (!std::isfinite(value)) value = 0.0;
    // Follows selectedResult, which may still turn an in-range status into a temperature limit.
    setLimits(st, mixture.current);
    status = st.status;
    return value;
}

// Gives a single component's molar mass, the only property kept per component here, without
// touching the shared module state. Other selectors and an index outside 1 to componentCount give
// 0.
double GetChemComponentValue(const MixtureModuleState& st, int16_t selector, int16_t componentIndex) {
    if (selector != 9) return 0.0;
    if (componentIndex < 1 || componentIndex > st.componentCount) return 0.0;
    return st.set[componentIndex].data.MW;
}

}  // namespace ChemLib
