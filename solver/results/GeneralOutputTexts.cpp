// Solution method, fluid and option lines of the general lists.
#include "solver/results/GeneralOutputTexts.h"

#include "files/SettingsRecords.h"
#include "fluids/CFluid.h"
#include "fluids/FluidCatalogue.h"
#include "fluids/SystemProperties.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/Format.h"

namespace OUTPUT {

namespace {

constexpr int16_t kMethodGroup = 11;
constexpr int16_t kWordGroup = 2;
constexpr int16_t kFluidGroup = 14;

// The gas constant of air-like units: the universal gas constant in Btu/lbmol-R.
constexpr double kGeneralOutputTextsUniversalGasConstant = 1.9858532979618;
constexpr double kWaterMolecularWeight = 18.016;

std::string method(const char* english) { return OutputLanguage::text(kMethodGroup, english); }
std::string fluidLabel(const char* english) { return OutputLanguage::text(kFluidGroup, english); }
std::string number(float value) { return CommonNumbers::textOfSingle(value); }
std::string trimmed(const std::string& text) { return TextBasics::trimmed(text); }

void segmentLine(std::vector<std::string>& list, const SolutionControlRecord& c) {
    if (!TextBasics::equalsIgnoringCase(c.SegmentUnits, "None"))
        list.push_back(method("Length Step Size") + "= " + number(c.Segments) + " " + trimmed(c.SegmentUnits));
    else
        list.push_back(method("Segments Per Pipe") + "= " + number(c.Segments));
}

void machLine(std::vector<std::string>& list, const SolutionControlRecord& c) {
    list.push_back(method("Mach Number Increment") + "= " + number(c.MachSize));
}

void toleranceLines(std::vector<std::string>& list, const char* label, int16_t type, float absolute,
                    const std::string& unit, float relative) {
    const std::string absoluteLine = method(label) + "= " + number(absolute) + " " + trimmed(unit);
    const std::string relativeText = number(relative) + " " + method("relative change");
    switch (static_cast<ToleranceType>(type)) {
    case ToleranceType::Absolute: list.push_back(absoluteLine); break;
    case ToleranceType::Relative: list.push_back(method(label) + "= " + relativeText); break;
    case ToleranceType::Either:
    case ToleranceType::Both:
        list.push_back(absoluteLine);
        list.push_back(TextBasics::upperCased(
                           OutputLanguage::text(kWordGroup, type == static_cast<int16_t>(ToleranceType::Either)
                                                                ? "Or"
                                                                : "And")) +
                       " = " + relativeText);
        break;
    }
}

void limitLines(std::vector<std::string>& list, const char* upperLabel, const char* lowerLabel, float upper,
                float lower, const std::string& unit) {
    if (!CommonStrings::IsStringDefined(unit)) return;
    if (upper > 0.0f) list.push_back(method(upperLabel) + "= " + number(upper) + " " + unit);
    if (lower > 0.0f) list.push_back(method(lowerLabel) + "= " + number(lower) + " " + unit);
}

std::string accuracyWord(int16_t accuracy) {
    if (accuracy == 2) return fluidLabel("Standard");
    if (accuracy == 1) return fluidLabel("High");
    return {};
}

std::string fluidLine(const std::string& name, const std::string& alias) {
    if (TextBasics::equalsIgnoringCase(name, alias)) return fluidLabel("Fluid") + ": " + name;
    return fluidLabel("Fluid") + ": " + alias + " (" + name + ")";
}

std::string gasConstantText(double btuPerLbmRToUnit, float molecularWeight, int16_t digits) {
    if (!(molecularWeight > 0.0f)) return "0";
    const double r = btuPerLbmRToUnit * kGeneralOutputTextsUniversalGasConstant / molecularWeight;
    return CommonNumbers::FormatNumberSignificant(r, r, r, digits);
}

void builtInGasLines(std::vector<std::string>& list, const CFluid& fluid, const SystemPropertiesRecord& p,
                     const FluidTextUnits& units) {
    list.push_back(fluidLabel("Fluid Database") + ": Corvane Standard");
    list.push_back(fluidLine(fluid.Fluidname, fluid.FluidNameAlias));
    list.push_back(fluidLabel("Max Fluid Temperature Data") + "= " + number(fluid.MaxTemp) + " " +
                   fluid.TemperatureUnits);
    list.push_back(fluidLabel("Min Fluid Temperature Data") + "= " + number(fluid.MinTemp) + " " +
                   fluid.TemperatureUnits);
    list.push_back(fluidLabel("Molecular Weight") + " =" + number(fluid.MolecularWeight) + " amu");
    list.push_back(fluidLabel("Gas Constant") + " =" +
                   gasConstantText(units.BtuPerLbmRToUnit, fluid.MolecularWeight, units.Digits) + " " +
                   units.SpecificHeatUnit);
    if (CommonStrings::IsStringDefined(fluid.PcUnits))
        list.push_back(fluidLabel("Critical Pressure") + " =" + number(fluid.PC) + " " + fluid.PcUnits);
    if (CommonStrings::IsStringDefined(fluid.TcUnits))
        list.push_back(fluidLabel("Critical Temperature") + " =" + number(fluid.TC) + " " + fluid.TcUnits);
    if (fluid.AcentricFactor != 0.0f)
        list.push_back(fluidLabel("Acentric Factor") + " =" + number(fluid.AcentricFactor));
    list.push_back(fluidLabel("Equation of State") + "= " + trimmed(FLUID::GetEquationOfStateName(p.StateModel)));
    list.push_back(fluidLabel("Enthalpy Model") + "= " + trimmed(FLUID::GetEnthalpyModelName(p.EnthalpyModel)));
}

void chemLibLines(std::vector<std::string>& list, const SystemPropertiesRecord& p) {
    list.push_back(fluidLabel("Fluid Database") + ": ChemLib");
    bool anyMixture = false;
    for (int32_t j = 1; j <= p.FluidCount(); ++j)
        if (auto fluid = p.Fluid(j); fluid && fluid->CPNumFluidsInMixture() != 0) anyMixture = true;
    if (anyMixture && (p.FractionUnitsType == 1 || p.FractionUnitsType == 2))
        list.push_back(fluidLabel("Fraction Basis for Mixture") + "= " +
                       fluidLabel(p.FractionUnitsType == 1 ? "Mass" : "Mole"));
    for (int32_t j = 1; j <= p.FluidCount(); ++j) {
        auto fluid = p.Fluid(j);
        if (!fluid) continue;
        const int16_t components = fluid->CPNumFluidsInMixture();
        if (components == 0) {
            list.push_back(fluidLine(fluid->Fluidname, fluid->FluidNameAlias));
            continue;
        }
        list.push_back(fluidLabel("Fluid") + " " + std::to_string(j) + ": " + fluid->Fluidname + " " +
                       fluidLabel("(mixture)"));
        for (int32_t i = 1; i <= components; ++i) {
            auto component = fluid->CPMixture(i);
            if (!component) continue;
            const std::string name =
                TextBasics::equalsIgnoringCase(component->Fluidname, component->FluidNameAlias)
                    ? component->Fluidname
                    : component->FluidNameAlias + " (" + component->Fluidname + ")";
            list.push_back(fluidLabel("Fluid") + " " + std::to_string(i) + ": " + name + " (" +
                           number(100.0f * component->MixtureFraction) + "%)");
        }
    }
}

}  // namespace

void BuildSolutionMethodText(std::vector<std::string>& list, const SolutionControlRecord& c, float loweredRelaxation,
                             float loweredTolerance) {
    list.push_back(" ");
    switch (static_cast<SolutionMethod>(c.Method)) {
    case SolutionMethod::MachNumberMarch:
        list.push_back(method("Mach Number March Solution Method"));
        machLine(list, c);
        break;
    case SolutionMethod::LengthMarch:
        list.push_back(method("Length March Solution Method"));
        segmentLine(list, c);
        break;
    case SolutionMethod::MachMarchWithLengthLimits:
        list.push_back(method("Mach Number March Solution Method with Length Limits"));
        machLine(list, c);
        segmentLine(list, c);
        break;
    case SolutionMethod::LengthMarchWithMachLimits:
        list.push_back(method("Length March Solution Method with Mach Number Limits"));
        segmentLine(list, c);
        machLine(list, c);
        break;
    case SolutionMethod::LumpedAdiabatic: list.push_back(method("Lumped Adiabatic Method")); break;
    case SolutionMethod::LumpedIsothermal:
        list.push_back(method("Lumped Isothermal Method"));
        list.push_back(fluidLabel("Temperature") + "= " + number(c.IsothermalTemp) + " " +
                       trimmed(c.IsothermalTempUnits));
        break;
    default: break;
    }

    toleranceLines(list, "Pressure Tolerance", c.PresTolType, c.PresAbsTol, c.PresAbsTolUnits, c.PresRelTol);
    toleranceLines(list, "Mass Flow Rate Tolerance", c.FlowTolType, c.FlowAbsTol, c.FlowAbsTolUnits, c.FlowRelTol);
    if (loweredTolerance > 0.0f)
        list.push_back(CommonStrings::ReplaceAll(
            method("Relative flow tolerance lowered to xxxx because relaxation was reduced automatically."), "xxxx",
            platform::formatWithMask(loweredTolerance, "0.0#####E+00")));
    toleranceLines(list, "Enthalpy Tolerance", c.EnthTolType, c.EnthAbsTol, c.EnthAbsTolUnits, c.EnthRelTol);
    if (c.ConcentrationBalance)
        toleranceLines(list, "Concentration Tolerance", c.ConsTolType, c.ConsAbsTol, c.ConsAbsTolUnits, c.ConsRelTol);

    const bool automatic = c.RelaxationType == 0;
    const std::string automaticText = " (" + OutputLanguage::text(kWordGroup, "Automatic") + ")";
    auto relaxationLine = [&](const char* label, float value) {
        list.push_back(method(label) + "= " + (automatic ? automaticText : number(value)));
    };
    relaxationLine("Flow Relaxation", c.FlowRelaxation);
    if (loweredRelaxation > 0.0f)
        list.push_back(CommonStrings::ReplaceAll(method("Flow relaxation automatically lowered to xxxx"), "xxxx",
                                                 platform::formatWithMask(loweredRelaxation, "0.0####")));
    relaxationLine("Pressure Relaxation", c.PresRelaxation);
    relaxationLine("Resistance Relaxation", c.ResistRelaxation);

    if (!c.FlowBalance) list.push_back(method("Global Mass Balance Disabled"));
    if (!c.EnergyBalance) list.push_back(method("Global Energy Balance Disabled"));
    limitLines(list, "Maximum Temperature Limit", "Minimum Temperature Limit", c.TempLimitUpper, c.TempLimitLower,
               c.TempLimitUnits);
    limitLines(list, "Maximum Pressure Limit", "Minimum Pressure Limit", c.PresLimitUpper, c.PresLimitLower,
               c.PresLimitUnits);
}

void BuildFluidPropertiesText(std::vector<std::string>& list, const SystemPropertiesRecord& p,
                              const FluidTextUnits& units) {
    list.push_back(" ");
    const auto fluid = p.Fluid(1);
    switch (p.FluidDatabaseSource) {
    case FluidSource::FluidDatabase:
        if (fluid && CommonStrings::IsStringDefined(fluid->Fluidname)) builtInGasLines(list, *fluid, p, units);
        break;
    case FluidSource::ChemicalLibrary: chemLibLines(list, p); break;
    case FluidSource::SteamTables:
        if (!fluid || !CommonStrings::IsStringDefined(fluid->Fluidname)) break;
        list.push_back(fluidLabel("Fluid Database") + ": ASME Steam Tables");
        list.push_back(fluidLine(fluid->Fluidname, fluid->FluidNameAlias));
        list.push_back("Molecular Weight= 18.016 amu");
        list.push_back("Gas Constant= " +
                       CommonNumbers::textOfNumber(units.BtuPerLbmRToUnit * kGeneralOutputTextsUniversalGasConstant /
                                                   kWaterMolecularWeight) +
                       " " + units.SpecificHeatUnit);
        break;
    default: break;
    }
}

void BuildSolutionOptionsText(std::vector<std::string>& list, const SystemPropertiesRecord& p, int16_t digits) {
    if (p.FluidDatabaseSource == FluidSource::ChemicalLibrary) {
        list.push_back(fluidLabel("State Property Accuracy") + " = " + accuracyWord(p.InterpolationType));
        list.push_back(fluidLabel("Sonic Velocity Accuracy") + " = " + accuracyWord(p.SonicAccuracy));
    }
    if (p.GammaSource != 0)
        list.push_back(fluidLabel("Specific Heat Ratio User Specified") + " = " +
                       CommonNumbers::FormatNumberSignificant(p.GammaUser, p.GammaUser, p.GammaUser, digits));
    else
        list.push_back(fluidLabel("Specific Heat Ratio Accuracy") + " = " + accuracyWord(p.GammaAccuracy));
    list.push_back(fluidLabel("Atmospheric Pressure") + "= " + number(p.AtmosphericPressure) + " " +
                   p.AtmosphericPressureUnits);
    if (p.AccelerationSource == 0)
        list.push_back(fluidLabel("Gravitational Acceleration") + "= " + number(p.Gravity) +
                       (p.Gravity == 1.0f ? " g" : " g's"));
    else if (p.AccelerationSource == 1)
        list.push_back(fluidLabel("Rotational Velocity") + "= " + number(p.Gravity) + " rpm");
    list.push_back(fluidLabel("Standard Pressure") + "= " + number(p.STPPressure) + " " + p.STPPressureUnits);
    list.push_back(fluidLabel("Standard Temperature") + "= " + number(p.STPTemperature) + " " +
                   p.STPTemperatureUnits);
    list.push_back(fluidLabel("Turbulent Flow Above Reynolds Number") + "= " + number(p.ReTransTurb));
    list.push_back(fluidLabel("Laminar Flow Below Reynolds Number") + "= " + number(p.ReTransLam));
}

}  // namespace OUTPUT
