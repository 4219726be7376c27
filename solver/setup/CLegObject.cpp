#include "solver/setup/CLegObject.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace SOLVMOD {

void CLegObject::ReinitializeLeg() {
    positions_.assign(1, Position{});
    numPipes_ = 0;
    numJcts_ = 0;
    StartingJctMissing = true;
    CompressorDPArray = JetPumpDPArray = LegDP_Hydro = AddedTYPressureInLeg = 0.0;
    CriticalPressureStatus = 0;
    BackFlowAllowedInLeg = true;
    SmallFlow = 1e-6f;
}

void CLegObject::AddJct(int16_t jctTag, int16_t jctIndex, int16_t upstreamPipeIndex) {
    if (jctTag == 0 || jctIndex == 0) return;
    int32_t position = 0;
    if (NumPipes() > 0) {
        position = numJcts_;
        if (upstreamPipeIndex != 0) {
            for (int32_t k = NumPipes(); k >= 1; --k)
                if (std::abs(positions_[static_cast<size_t>(k)].pipeIndexSigned) == std::abs(upstreamPipeIndex)) {
                    position = k;
                    break;
                }
        }
    }
    ++numJcts_;
    const size_t size = static_cast<size_t>(std::max(numJcts_, position)) + 1;
    if (positions_.size() < size) positions_.resize(size);
    positions_[static_cast<size_t>(position)].jctTag = jctTag;
    positions_[static_cast<size_t>(position)].jctIndex = jctIndex;
    if (position == 0) StartingJctMissing = false;
}

void CLegObject::AddPipe(int16_t pipeTag, int16_t pipeIndexSigned) {
    if (pipeTag == 0 || pipeIndexSigned == 0) return;
    ++numPipes_;
    // A junction put past the last pipe has made the position already; its pipe part is still empty.
    if (positions_.size() <= static_cast<size_t>(numPipes_)) positions_.resize(static_cast<size_t>(numPipes_) + 1);
    positions_[static_cast<size_t>(numPipes_)].pipeTag = pipeTag;
    positions_[static_cast<size_t>(numPipes_)].pipeIndexSigned = pipeIndexSigned;
}

int32_t CLegObject::LocationInLeg(int16_t pipeIndex) const {
    for (int32_t k = 1; k <= NumPipes(); ++k)
        if (std::abs(positions_[static_cast<size_t>(k)].pipeIndexSigned) == std::abs(pipeIndex)) return k;
    return 0;
}

int16_t CLegObject::GetOtherJctIndex(int16_t currentJctIndex) const {
    return currentJctIndex == FirstJctIndex() ? LastJctIndex() : FirstJctIndex();
}

int16_t CLegObject::GetPipeDirectionSign(int16_t inputPipeIndex) const {
    for (int32_t k = 1; k <= NumPipes(); ++k) {
        const int16_t signedIndex = positions_[static_cast<size_t>(k)].pipeIndexSigned;
        if (std::abs(signedIndex) == std::abs(inputPipeIndex)) return signedIndex > 0 ? 1 : -1;
    }
    return 0;
}

int16_t CLegObject::LastPipeIndex(bool returnSigned) const {
    if (NumPipes() == 0) return 0;
    const int16_t signedIndex = positions_[static_cast<size_t>(numPipes_)].pipeIndexSigned;
    return returnSigned ? signedIndex : static_cast<int16_t>(std::abs(signedIndex));
}

int16_t CLegObject::PipeTag(int32_t position) const {
    return position >= 1 && position <= NumPipes() ? positions_[static_cast<size_t>(position)].pipeTag : 0;
}

int16_t CLegObject::PipeIndexSigned(int32_t position) const {
    return position >= 1 && position <= NumPipes() ? positions_[static_cast<size_t>(position)].pipeIndexSigned : 0;
}

int16_t CLegObject::PipeIndex(int32_t position) const {
    return static_cast<int16_t>(std::abs(PipeIndexSigned(position)));
}

int16_t CLegObject::JctTag(int32_t position) const {
    return position >= 0 && static_cast<size_t>(position) < positions_.size() ? positions_[static_cast<size_t>(position)].jctTag
                                                                              : 0;
}

void CLegObject::ReverseLeg() {
    const int32_t n = NumPipes();
    // Pipe position k moves to n + 1 - k, turned; junction position k to n - k, for which the list must hold
    // positions 0..n.
    const size_t size = static_cast<size_t>(std::max(n, numJcts_)) + 1;
    if (positions_.size() < size) positions_.resize(size);
    for (int32_t k = 1, m = n; k < m; ++k, --m) {
        std::swap(positions_[static_cast<size_t>(k)].pipeTag, positions_[static_cast<size_t>(m)].pipeTag);
        std::swap(positions_[static_cast<size_t>(k)].pipeIndexSigned, positions_[static_cast<size_t>(m)].pipeIndexSigned);
    }
    for (int32_t k = 1; k <= n; ++k) {
        int16_t& signedIndex = positions_[static_cast<size_t>(k)].pipeIndexSigned;
        signedIndex = static_cast<int16_t>(-signedIndex);
    }
    for (int32_t k = 0, m = n; k < m; ++k, --m) {
        std::swap(positions_[static_cast<size_t>(k)].jctTag, positions_[static_cast<size_t>(m)].jctTag);
        std::swap(positions_[static_cast<size_t>(k)].jctIndex, positions_[static_cast<size_t>(m)].jctIndex);
    }
    if (StartingJctMissing && numJcts_ > 0 && numJcts_ == n && positions_[0].jctIndex != 0)
        StartingJctMissing = false;
    else if (!StartingJctMissing && numJcts_ == n)
        StartingJctMissing = true;
}

}  // namespace SOLVMOD
