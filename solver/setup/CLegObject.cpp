#include "solver/setup/CLegObject.h"

#include <algorithm>
#include <cstdlib>

namespace SOLVMOD {

void CLegObject::ReinitializeLeg() {
    pipeTags_.assign(1, 0);
    pipeIndexes_.assign(1, 0);
    jctTags_.assign(1, 0);
    jctIndexes_.assign(1, 0);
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
                if (std::abs(pipeIndexes_[static_cast<size_t>(k)]) == std::abs(upstreamPipeIndex)) {
                    position = k;
                    break;
                }
        }
    }
    ++numJcts_;
    const size_t size = static_cast<size_t>(std::max(numJcts_, position)) + 1;
    if (jctTags_.size() < size) {
        jctTags_.resize(size, 0);
        jctIndexes_.resize(size, 0);
    }
    jctTags_[static_cast<size_t>(position)] = jctTag;
    jctIndexes_[static_cast<size_t>(position)] = jctIndex;
    if (position == 0) StartingJctMissing = false;
}

void CLegObject::AddPipe(int16_t pipeTag, int16_t pipeIndexSigned) {
    if (pipeTag == 0 || pipeIndexSigned == 0) return;
    pipeTags_.push_back(pipeTag);
    pipeIndexes_.push_back(pipeIndexSigned);
}

int32_t CLegObject::LocationInLeg(int16_t pipeIndex) const {
    for (int32_t k = 1; k <= NumPipes(); ++k)
        if (std::abs(pipeIndexes_[static_cast<size_t>(k)]) == std::abs(pipeIndex)) return k;
    return 0;
}

int16_t CLegObject::GetOtherJctIndex(int16_t currentJctIndex) const {
    return currentJctIndex == FirstJctIndex() ? LastJctIndex() : FirstJctIndex();
}

int16_t CLegObject::GetPipeDirectionSign(int16_t inputPipeIndex) const {
    for (int32_t k = 1; k <= NumPipes(); ++k) {
        const int16_t signedIndex = pipeIndexes_[static_cast<size_t>(k)];
        if (std::abs(signedIndex) == std::abs(inputPipeIndex)) return signedIndex > 0 ? 1 : -1;
    }
    return 0;
}

int16_t CLegObject::LastPipeIndex(bool returnSigned) const {
    if (NumPipes() == 0) return 0;
    const int16_t signedIndex = pipeIndexes_.back();
    return returnSigned ? signedIndex : static_cast<int16_t>(std::abs(signedIndex));
}

int16_t CLegObject::PipeTag(int32_t position) const {
    return position >= 1 && position <= NumPipes() ? pipeTags_[static_cast<size_t>(position)] : 0;
}

int16_t CLegObject::PipeIndexSigned(int32_t position) const {
    return position >= 1 && position <= NumPipes() ? pipeIndexes_[static_cast<size_t>(position)] : 0;
}

int16_t CLegObject::PipeIndex(int32_t position) const {
    return static_cast<int16_t>(std::abs(PipeIndexSigned(position)));
}

int16_t CLegObject::JctTag(int32_t position) const {
    return position >= 0 && static_cast<size_t>(position) < jctTags_.size() ? jctTags_[static_cast<size_t>(position)] : 0;
}

void CLegObject::ReverseLeg() {
    const int32_t n = NumPipes();
    std::reverse(pipeTags_.begin() + 1, pipeTags_.end());
    std::reverse(pipeIndexes_.begin() + 1, pipeIndexes_.end());
    for (size_t k = 1; k < pipeIndexes_.size(); ++k) pipeIndexes_[k] = static_cast<int16_t>(-pipeIndexes_[k]);
    // Junction position k moves to n - k; the lists must hold positions 0..n for that.
    const size_t size = static_cast<size_t>(std::max(n, numJcts_)) + 1;
    jctTags_.resize(size, 0);
    jctIndexes_.resize(size, 0);
    std::reverse(jctTags_.begin(), jctTags_.begin() + n + 1);
    std::reverse(jctIndexes_.begin(), jctIndexes_.begin() + n + 1);
    if (StartingJctMissing && numJcts_ > 0 && numJcts_ == n && jctIndexes_[0] != 0)
        StartingJctMissing = false;
    else if (!StartingJctMissing && numJcts_ == n)
        StartingJctMissing = true;
}

}  // namespace SOLVMOD
