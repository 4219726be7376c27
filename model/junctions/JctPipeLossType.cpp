#include "model/junctions/JctPipeLossType.h"

#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctTypeHelpers.h"

#include <algorithm>
#include <array>

std::string CJctPipeLossType::buildPipeFields() const {
    using JctRecord::field;
    std::string r;
    for (int16_t i = 1; i <= std::min(NumJctTypePipes, kMaxPipes); ++i) {
        const PipeValues p = valuesAt(i);
        r += field(p.kIn) + field(p.kOut) + field(p.dz);
    }
    return r;
}

void CJctPipeLossType::parsePipeFields(JctRecord::Reader& read, float ConvertFromVer) {
    for (int16_t i = 1; i <= std::min(NumJctTypePipes, kMaxPipes); ++i) {
        PipeValues& p = slot(i);
        read.single(p.kIn);
        read.single(p.kOut);
        if (ConvertFromVer != 2.0f) read.single(p.dz);
    }
}

void CJctPipeLossType::copyPipeValuesFrom(const CJctPipeLossType& other, int16_t count) {
    for (int16_t i = 1; i <= std::min(count, kMaxPipes); ++i)
        slot(i) = other.valuesAt(i);
}

void CJctPipeLossType::takePipeValues(const CJctPipeLossType* other, int16_t FromIndex, int16_t ToIndex) {
    if (ToIndex < 1 || ToIndex > kMaxPipes) return;
    slot(ToIndex) = other && FromIndex >= 1 && FromIndex <= kMaxPipes ? other->valuesAt(FromIndex) : PipeValues{};
}

void CJctPipeLossType::shiftPipeValuesWithin(int16_t FromIndex, int16_t ToIndex) {
    std::array<PipeValues, kMaxPipes + 1> all{};
    std::copy_n(pipes_.begin(), std::min(pipes_.size(), all.size()), all.begin());
    JctTypeRules::ShiftWithin(all, FromIndex, ToIndex);
    const auto written = std::find_if(all.rbegin(), all.rend(), [](const PipeValues& p) {
        return p.kIn != 0.0f || p.kOut != 0.0f || p.dz != 0.0f;
    });
    pipes_.assign(all.begin(), written.base());
}
