// A run of the open model that no Run command has set up yet, as the document's is before its first run: the tests
// that put their pipes and junctions in the program's lists hand it to the code under test.
#pragma once

#include "files/Model.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

class OpenModelRun : public RunState {
public:
    OpenModelRun() { network().Source = OpenModel(); }
};

}  // namespace SOLVMOD
