// Overall results of the General list.
#include "solver/results/OverallResults.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JctType.h"
#include "solver/results/GeneralOutputLists.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>

namespace SOLVMOD {

namespace {

constexpr int16_t kOverallGroup = 8;

std::string overallResultsLabel(const char* english) { return OutputLanguage::text(kOverallGroup, english); }

std::string numberText(double value, const OverallUnits& u) {
    const double magnitude = std::abs(value);
    return CommonNumbers::FormatNumberSignificant(value, magnitude, magnitude, u.Digits);
}

const OverallPipe* pipeAt(const std::vector<OverallPipe>& pipes, int32_t signedIndex) {
    const int32_t index = std::abs(signedIndex);
    return index >= 1 && static_cast<size_t>(index) <= pipes.size() ? &pipes[static_cast<size_t>(index - 1)] : nullptr;
}

struct Extreme {
    double value;
    int16_t number = 0;
    bool inlet = true;
    bool found = false;
};

void extremeLines(std::vector<std::string>& list, const Extreme& max, const Extreme& min, const char* maxText,
                  const char* minText, const std::string& unit, double (*convert)(double, const std::string&),
                  const OverallUnits& u) {
    for (const auto& [extreme, text] : {std::pair{&max, maxText}, std::pair{&min, minText}}) {
        // With no set value there is nothing to name.
        if (!extreme->found) continue;
        const std::string value = numberText(convert(extreme->value, unit), u) + " " + TextBasics::trimmed(unit);
        const std::string where = std::to_string(extreme->number) + " " +
                                  OutputLanguage::text(2, extreme->inlet ? "Inlet" : "Outlet");
        list.push_back(LangText(kOverallGroup, text, value, where));
    }
}

double pressureInUnit(double psia, const std::string& unit) {
    return Units::ConvertPressure(static_cast<float>(psia), "psia", unit);
}
double temperatureInUnit(double degR, const std::string& unit) {
    return Units::ConvertTemperature(static_cast<float>(degR), "deg. R", unit);
}

}  // namespace

double SumBoundaryFlow(const std::vector<OverallJunction>& jcts, const std::vector<OverallPipe>& pipes, int sign) {
    double total = 0.0;
    for (const OverallJunction& jct : jcts) {
        double net = 0.0;
        for (int32_t signedPipe : jct.SignedPipes)
            if (const OverallPipe* pipe = signedPipe != 0 ? pipeAt(pipes, signedPipe) : nullptr)
                net += (signedPipe < 0 ? 1.0 : -1.0) * pipe->Flow;
        if (sign * net > 0.0) total += sign * net;
    }
    return total;
}

double SumBoundaryEnergyFlow(const std::vector<OverallJunction>& jcts, const std::vector<OverallPipe>& pipes,
                             int sign) {
    double total = 0.0;
    for (const OverallJunction& jct : jcts) {
        double net = 0.0, netFlow = 0.0, throughFlow = 0.0;
        for (int32_t signedPipe : jct.SignedPipes) {
            const OverallPipe* pipe = signedPipe != 0 ? pipeAt(pipes, signedPipe) : nullptr;
            if (!pipe) continue;
            // A pipe leaving the junction has it at its inlet end; one arriving at its outlet end.
            if (signedPipe < 0) net += pipe->Flow * pipe->EnthalpyStagInlet;
            else net -= pipe->Flow * pipe->EnthalpyStagOutlet;
            netFlow += (signedPipe < 0 ? 1.0 : -1.0) * pipe->Flow;
            throughFlow += std::abs(pipe->Flow);
        }
        // Enthalpies are counted from a datum, so below it a supply carries a negative energy flow: where
        // fluid enters or leaves, the flow's direction says which total its energy belongs to. Only a junction
        // passing all its flow on (heat added or taken there) is placed by the sign of its energy balance.
        const bool boundary = std::abs(netFlow) > 1e-6 * throughFlow;
        if (boundary ? sign * netFlow > 0.0 : sign * net > 0.0) total += sign * net;
    }
    return total;
}

void WriteOverallDeltaPressure(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                               const std::vector<int32_t>& jctIndexByNumber, int32_t numLegs, const OverallUnits& u) {
    if (numLegs != 1) return;
    const OverallJunction* supply = nullptr;
    const OverallJunction* discharge = nullptr;
    double compressorRise = 0.0;
    for (int32_t index : jctIndexByNumber) {
        if (index < 1 || static_cast<size_t>(index) > jcts.size()) continue;
        const OverallJunction& jct = jcts[static_cast<size_t>(index - 1)];
        if (jct.SignedPipes.size() < 2 || jct.SignedPipes[1] == 0) {
            if (jct.LegFlowSum > 0.0) supply = &jct;
            else if (jct.LegFlowSum < 0.0) discharge = &jct;
        }
        if (jct.JctType == static_cast<int16_t>(JctTypeCode::CompressorFan))
            compressorRise += jct.FlowSetCompressor ? -jct.StagnationPressureLoss : jct.CompressorRise;
    }
    if (!supply || !discharge) return;
    const auto inUnit = [&](double psid) {
        return static_cast<double>(Units::ConvertPressure(static_cast<float>(psid), "psid", u.PressureDifference));
    };
    const double change = inUnit(discharge->StagnationPressure - supply->StagnationPressure) - inUnit(compressorRise);
    list.push_back(overallResultsLabel("Overall Delta Pressure") + " = " + numberText(change, u) + " " +
                   TextBasics::trimmed(u.PressureDifference));
}

void WriteTotalFlows(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                     const std::vector<OverallPipe>& pipes, const OverallUnits& u) {
    const double factor = Units::GetMassFlowFactorFromLbmPerSec(u.MassFlow);
    const std::string unit = " " + TextBasics::trimmed(u.MassFlow);
    list.push_back(overallResultsLabel("Total Inflow") + "= " + numberText(SumBoundaryFlow(jcts, pipes, 1) * factor, u) + unit);
    list.push_back(overallResultsLabel("Total Outflow") + "= " + numberText(SumBoundaryFlow(jcts, pipes, -1) * factor, u) + unit);
}

void WriteTotalEnergyFlows(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                           const std::vector<OverallPipe>& pipes, const OverallUnits& u) {
    const double factor = Units::GetPowerFactorFromBtuPerSec(u.HeatRate);
    const std::string unit = " " + TextBasics::trimmed(u.HeatRate);
    list.push_back(overallResultsLabel("Total Energy Inflow") + "= " +
                   numberText(SumBoundaryEnergyFlow(jcts, pipes, 1) * factor, u) + unit);
    list.push_back(overallResultsLabel("Total Energy Outflow") + "= " +
                   numberText(SumBoundaryEnergyFlow(jcts, pipes, -1) * factor, u) + unit);
}

void WriteTotalHeatTransferred(std::vector<std::string>& list, const std::vector<OverallPipe>& pipes,
                               const OverallUnits& u) {
    double heat = 0.0;
    for (const OverallPipe& pipe : pipes) heat += pipe.Flow * (pipe.EnthalpyStagOutlet - pipe.EnthalpyStagInlet);
    heat *= Units::GetPowerFactorFromBtuPerSec(u.HeatRate);
    list.push_back(overallResultsLabel("Total Heat Transferred Into System") + "= " + numberText(heat, u) + " " +
                   TextBasics::trimmed(u.HeatRate));
}

void WritePressureExtremes(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                           const OverallUnits& u) {
    Extreme max{-1e30}, min{1e30};
    const double unset = COMMON::GetSentinelValue(0, false);
    for (const OverallJunction& jct : jcts) {
        for (bool inlet : {true, false}) {
            if (inlet && jct.JctType == static_cast<int16_t>(JctTypeCode::Tank)) continue;
            const double p = inlet ? jct.InletPressure : jct.OutletPressure;
            if (!(p > unset)) continue;
            if (p > max.value) max = {p, jct.Number, inlet, true};
            if (p < min.value) min = {p, jct.Number, inlet, true};
        }
    }
    extremeLines(list, max, min, "Maximum Pressure is xxxx at Junction yyyy", "Minimum Pressure is xxxx at Junction yyyy",
                 u.Pressure, pressureInUnit, u);
}

void WriteTemperatureExtremes(std::vector<std::string>& list, const std::vector<OverallJunction>& jcts,
                              const OverallUnits& u) {
    Extreme max{0.0}, min{1e10};
    const double unset = COMMON::GetSentinelValue(0, false);
    for (const OverallJunction& jct : jcts) {
        for (bool inlet : {true, false}) {
            const double t = inlet ? jct.InletTemperature : jct.OutletTemperature;
            // A side without solution holds a marker, which would otherwise be the lowest temperature.
            if (!(t > unset)) continue;
            if (t > max.value) max = {t, jct.Number, inlet, true};
            if (t < min.value) min = {t, jct.Number, inlet, true};
        }
    }
    extremeLines(list, max, min, "Maximum Static Temperature is xxxx at Junction yyyy",
                 "Minimum Static Temperature is xxxx at Junction yyyy", u.Temperature, temperatureInUnit, u);
}

}  // namespace SOLVMOD
