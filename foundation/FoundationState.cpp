/*
 * Returns one shared static object, constructed on the first call.
 */
#include "foundation/FoundationState.h"

FoundationModuleState& FoundationState() {
    static FoundationModuleState state;
    return state;
}
