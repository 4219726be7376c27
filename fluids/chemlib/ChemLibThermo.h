// Thermodynamic methods of the chemical library: table interpolation, saturation, ideal gas, departures, reference.
#pragma once

#include <array>

#include "fluids/chemlib/ChemLibState.h"

namespace ChemLib {

// Indices (1-based, first of four) and cubic Lagrange weights of an eleven-point table at x.
struct TableWeights {
    int first = 1;
    std::array<double, 4> w{};
};

// Four-point interpolation of an eleven-value table whose points are at start + (k - 1) * step.
TableWeights fourPointWeights(double x, double start, double step);
double interpolateTable(const Table11& table, const TableWeights& weights);
double interpolateTable(const Table11& table, double x, double start, double step);

// Weights of the component handed (a mixture's current one)'s own temperature grid (Tmin, deltaT) at T.
TableWeights SetTableWeights(const Component& c, double T);

// Saturation pressure (Pa) of the component handed (a mixture's current one) at T (K).
double SaturationPressure(const Component& c, double T);
// Saturated-liquid density (kg/m3) of the component handed (a mixture's current one) at T (K).
double SaturatedLiquidDensity(const Component& c, double T);
// Saturation temperature (K) of the component handed (a mixture's current one) at reduced pressure Pr; also sets the state's Tr.
double SaturationTemperature(const Component& c, double Pr);

// Cp0, Cv0, H0 - H0(Tref), S0 - S0(Tref) of the component handed (a mixture's current one) at T, into the results.
void ComputeIdealGasProperties(const Component& c, double T);

// Points and weights in one generalized grid.
struct GridWeights {
    int first = 0;  // 0-based index of the first point used
    int count = 2;  // 2 Standard, 4 High
    std::array<double, 4> w{};
};
GridWeights locateInGrid(const float* grid, int n, double x, int accuracy);

// Value of one generalized table at (Tr, Pr) from the located weights.
double generalizedValue(Quantity quantity, int fluid, const GridWeights& tr, const GridWeights& pr);

// Departure functions at the state's (Tr, Pr) for the phase, and Z, v, h, s, Cp, Cv from them.
void ComputeDepartures(const Component& c, int phase);

// Tref, Pref, H0(Tref), S0(Tref), href and sref of the mixture's current component.
void SetReferenceState(MixtureModuleState& mixture);

}  // namespace ChemLib
