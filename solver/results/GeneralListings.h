// Informational General listings: chemical-library component constants, the cost databases used and the
// flow parameter of valves with a special loss curve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct ComponentConstants {
    std::string Name, Alias;
    double MolecularWeight = 0.0;  // amu
    double GasConstant = 0.0;      // in the preferred specific-heat unit
};

// A mixture of the system fluids with the gas constant of the boundary junction that supplies it
// (Btu/lbm-R); SuppliedBy 0 when no boundary junction supplies it.
struct MixtureConstants {
    std::string FluidName, Alias;
    int32_t SuppliedBy = 0;
    double JunctionGasConstant = 0.0;   // Btu/lbm-R
};

struct ConstantsUnits {
    std::string SpecificHeat = "Btu/lbm-R";
    double FromBtuPerLbmR = 1.0;
    int16_t Digits = 4;
};

void ListChemicalComponentConstants(std::vector<std::string>& list, const std::vector<ComponentConstants>& components,
                                    const std::vector<MixtureConstants>& mixtures, const ConstantsUnits& units);

struct SpecialCurveValve {
    int16_t Number = 0;
    double UpstreamPressure = 0.0;    // stagnation at the first pipe's outlet, psia
    double DownstreamPressure = 0.0;  // psia
    std::vector<float> CurveFit;      // c0..c4
};

void ListValveFlowParameters(std::vector<std::string>& list, bool specialValveCurve,
                             const std::vector<SpecialCurveValve>& valves);

}  // namespace SOLVMOD
