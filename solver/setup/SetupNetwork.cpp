#include "solver/setup/SetupNetwork.h"

#include <algorithm>

namespace SOLVMOD {

int32_t SetupJct::NumberOfPipes() const {
    return static_cast<int32_t>(std::count_if(Pipes.begin(), Pipes.end(), [](int16_t p) { return p != 0; }));
}

int16_t SetupNetwork::AddJct(int16_t number, SetupJctType type) {
    SetupJct j;
    j.Number = number;
    j.JctType = static_cast<int16_t>(type);
    Jcts.push_back(std::move(j));
    return static_cast<int16_t>(NumJcts());
}

int16_t SetupNetwork::AddPipe(int16_t number, int16_t from, int16_t to) {
    SetupPipe p;
    p.Number = number;
    p.UpstreamJctIndex = from;
    p.DownstreamJctIndex = to;
    p.LengthTotalFeet = 1.0;
    Pipes.push_back(std::move(p));
    const auto index = static_cast<int16_t>(NumPipes());
    if (from > 0) Jct(from).Pipes.push_back(static_cast<int16_t>(-index));
    if (to > 0) Jct(to).Pipes.push_back(index);
    return index;
}

}  // namespace SOLVMOD
