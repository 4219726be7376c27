#include "fluids/FluidsState.h"

FluidsModuleState& FluidsState() {
    static FluidsModuleState state;
    return state;
}
