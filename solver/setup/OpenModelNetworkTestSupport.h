// A network a test builds by hand beside the open model: the pipes and junctions the test puts in the program's
// lists are the model the code under test reads through the network.
#pragma once

#include "files/Model.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

inline SetupNetwork NetworkOfOpenModel() {
    SetupNetwork net;
    net.Source = OpenModel();
    return net;
}

}  // namespace SOLVMOD
