#include "a/State.h"

void pieces() {
    using Alias = ThingsModuleState;
    (void)&ThingsModuleState::Things;
    (void)&Alias::NumThings;
    (void)&Inner::ModuleState::Depth;
}
