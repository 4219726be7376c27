// The network's name for the run handle's access (made and opened at the solver's lowest floor).
#pragma once

#include "solver/setup/RunHandleAccess.h"
