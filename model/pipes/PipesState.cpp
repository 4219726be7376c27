#include "model/pipes/PipesState.h"

PipesModuleState& PipesState() {
    static PipesModuleState state;
    return state;
}
