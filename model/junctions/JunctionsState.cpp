/*
 * Builds the shared junction state on the first call and hands every caller the same object.
 */
#include "model/junctions/JunctionsState.h"

#include "model/junctions/CCustomJct.h"

JunctionsModuleState& JunctionsState() {
    static JunctionsModuleState state;
    return state;
}
