// The one instance of the chemical library's module-wide state.
#include "fluids/chemlib/ChemLibState.h"

namespace ChemLib {

ModuleState& moduleState() {
    static ModuleState state;
    return state;
}

void ResetChemLib(MixtureModuleState& mixture) {
    moduleState() = ModuleState{};
    mixture = MixtureModuleState{};
}

}  // namespace ChemLib
