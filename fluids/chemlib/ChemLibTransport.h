// Gas viscosity (Lucas dense-gas correction) and conductivity (methane-reference corresponding states).
#pragma once

#include "fluids/chemlib/ChemLibState.h"

namespace ChemLib {

// Gas viscosity (Pa-s) of the mixture's current component at T (K) and P (Pa).
double ComputeGasViscosity(const MixtureModuleState& mixture, double T, double P);

// Gas thermal conductivity (W/m-K) of the component at T (K), P (Pa) and specific volume v (m3/kg).
double ComputeGasConductivity(const Component& c, double T, double P, double v);

}  // namespace ChemLib
