// Junction energy balance warnings.
#include "solver/results/EnergyBalanceCheck.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/JctType.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

constexpr int16_t kEnergyBalanceCheckMessageGroup = 13;
constexpr int16_t kSeparator = 26;

bool skipsEnergyBalance(const EnergyBalanceJunction& jct) {
    switch (static_cast<JctTypeCode>(jct.JctType)) {
    case JctTypeCode::HeatExchanger:
    case JctTypeCode::CompressorFan:
    case JctTypeCode::AssignedFlow: return true;
    default: return jct.KnownPressure || jct.ControllingFCV;
    }
}

bool skipsEnthalpyPairCheck(const EnergyBalanceJunction& jct) {
    switch (static_cast<JctTypeCode>(jct.JctType)) {
    case JctTypeCode::HeatExchanger:
    case JctTypeCode::CompressorFan: return true;
    case JctTypeCode::Branch: return jct.ExternalFlow != 0.0;
    default: return jct.JctType == kSeparator;
    }
}

}  // namespace

double EnergyBalanceBand(const EnergyBalanceJunction& jct, const EnergyBalanceSettings& s) {
    const double absolute = 10.0 * s.EnthAbsTol * jct.LargestPipeFlow;
    const double relative = 10.0 * s.EnthRelTol * jct.LargestEnergyFlow;
    switch (s.EnthTolType) {
    case 0: return absolute;
    case 1: return relative;
    case 2: return std::max(absolute, relative);
    default: return std::min(absolute, relative);
    }
}

void CheckEnergyBalance(const std::vector<EnergyBalanceJunction>& junctions, const EnergyBalanceSettings& s,
                        GeneralOutputLists& lists) {
    for (const EnergyBalanceJunction& jct : junctions) {
        if (skipsEnergyBalance(jct)) continue;
        const double F = jct.ExternalFlow;
        double imbalance = std::abs(jct.NetEnergyInflow);
        if (F != 0.0)
            imbalance = std::abs(jct.NetEnergyInflow -
                                 F * (jct.InflowEnergyBoundary ? jct.BoundaryEnthalpy : jct.StagnationEnthalpy));
        if (!(imbalance > EnergyBalanceBand(jct, s))) continue;
        lists.GeneralWarnings.push_back(
            SeverityPrefix("WARNING") +
            LangText(kEnergyBalanceCheckMessageGroup, "Energy may not be balanced at Junction xxxx", std::to_string(jct.Number)) + " (" +
            OutputLanguage::text(2, "total") + "= " +
            CommonNumbers::textOfSingle(static_cast<float>(imbalance * s.FactorFromBtuPerSec)) + " " + s.HeatRateUnit +
            ")");
        lists.raiseWarningLevel(WarningLevel::Warning);
    }
    for (const EnergyBalanceJunction& jct : junctions) {
        if (jct.NumPipes != 2 || skipsEnthalpyPairCheck(jct) || jct.PipesShareStagnationEnthalpy) continue;
        lists.GeneralWarnings.push_back(
            SeverityPrefix("WARNING") +
            LangText(kEnergyBalanceCheckMessageGroup,
                     "Inlet and outlet pipes at Junction xxxx do not have the same stagnation enthalpy.",
                     std::to_string(jct.Number)));
        lists.raiseWarningLevel(WarningLevel::Warning);
    }
}

}  // namespace SOLVMOD
