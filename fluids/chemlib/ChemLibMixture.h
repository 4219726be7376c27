// Mixtures of the chemical library: fraction checks and conversion, pseudo-critical constants, mixed tables.
#pragma once

#include "fluids/chemlib/ChemLibState.h"

namespace ChemLib {

// Mixture error codes.
enum MixtureError : int {
    MixtureMade = 0,
    MixtureNoComponents = 1,
    MixtureComponentNotAllowed = 2,
    MixtureNegativeFraction = 4,
    MixtureUnknownBasis = 5,
    MixtureNoSlot = 6,
};

// Checks the component set and its caller fractions, normalises them, builds and stores the mixture.
// Returns the error code (also kept in the mixture); with a code above 0 nothing is stored.
int MakeMixture(MixtureModuleState& mixture);

// Fills the other fraction column of the component set from the column of the fraction basis.
void ConvertFractions(MixtureModuleState& mixture);

// Computes the mixture record from the component set.
void BuildMixture(MixtureModuleState& mixture);

// Makes the stored mixture the current component.
void LoadMixtureAsCurrent(MixtureModuleState& mixture);

}  // namespace ChemLib
