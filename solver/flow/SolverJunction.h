// The junction loss data live with the run's set-up, which fills them; the flow routines read them from there.
#pragma once

#include "solver/setup/JunctionLossTables.h"
