// Component constants and valve flow parameter listings.
#include "solver/results/GeneralListings.h"

#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"
#include "foundation/PolynomialFits.h"
#include "foundation/TextBasics.h"
#include "platform/Format.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kGeneralListingsFluidGroup = 14;
constexpr double kGeneralListingsUniversalGasConstant = 1.9858532979618;  // Btu/lbmol-R

std::string significant(double value, int16_t digits) {
    return CommonNumbers::FormatNumberSignificant(value, value, value, digits);
}

std::string constantsLine(const std::string& name, double molecularWeight, double gasConstant,
                          const ConstantsUnits& units) {
    return name + " " + OutputLanguage::text(kGeneralListingsFluidGroup, "Molecular Weight") + " =" +
           significant(molecularWeight, units.Digits) + " amu,  " + OutputLanguage::text(kGeneralListingsFluidGroup, "Gas Constant") +
           " =" + significant(gasConstant, units.Digits) + " " + units.SpecificHeat;
}

}  // namespace

void ListChemicalComponentConstants(std::vector<std::string>& list, const std::vector<ComponentConstants>& components,
                                    const std::vector<MixtureConstants>& mixtures, const ConstantsUnits& units) {
    for (const ComponentConstants& c : components) {
        const std::string name = TextBasics::equalsIgnoringCase(c.Alias, c.Name) ? c.Name : c.Alias + " (" + c.Name + ")";
        list.push_back(constantsLine(name, c.MolecularWeight, c.GasConstant * units.FromBtuPerLbmR, units));
    }
    for (const MixtureConstants& m : mixtures) {
        const std::string name = !m.Alias.empty() && !TextBasics::equalsIgnoringCase(m.Alias, m.FluidName)
                                     ? m.Alias + " (" + m.FluidName + ")"
                                     : m.FluidName;
        if (name.empty()) continue;
        // A gas constant of zero would give no molecular weight: such a mixture is listed as unused.
        if (m.SuppliedBy <= 0 || !(m.JunctionGasConstant > 0.0)) {
            list.push_back(name + " " + OutputLanguage::text(kGeneralListingsFluidGroup, "not used in model"));
            continue;
        }
        const double molecularWeight = kGeneralListingsUniversalGasConstant / m.JunctionGasConstant;
        list.push_back(constantsLine(name, molecularWeight, m.JunctionGasConstant * units.FromBtuPerLbmR, units));
    }
}

void ListValveFlowParameters(std::vector<std::string>& list, bool specialValveCurve,
                             const std::vector<SpecialCurveValve>& valves) {
    if (!specialValveCurve) return;
    bool first = true;
    for (const SpecialCurveValve& valve : valves) {
        if (!(valve.DownstreamPressure > 0.0)) continue;
        const double ratio = valve.UpstreamPressure / valve.DownstreamPressure;
        if (!(ratio > 1.0)) continue;
        std::vector<float> curve = valve.CurveFit;
        curve.resize(5, 0.0f);
        const float parameter = CommonNumbers::SolvePolynomialNewton(curve, static_cast<float>(ratio));
        if (first) list.push_back(" ");
        first = false;
        list.push_back(OutputLanguage::text(2, "Valve Junction") + " " + std::to_string(valve.Number) + ": " +
                       OutputLanguage::text(2, "Pressure Ratio") + " =" + platform::formatWithMask(ratio, "###0.00") +
                       " , " + OutputLanguage::text(2, "Flow Parameter") + " =" +
                       platform::formatWithMask(parameter, "###0.0000"));
    }
}

}  // namespace SOLVMOD
