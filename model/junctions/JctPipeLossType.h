// A junction type that keeps, for each connected pipe, a loss factor into and out of the junction and an elevation
// offset, written to its record ahead of its own fields (the Branch and the Known Pressure junction).
#pragma once

#include "model/junctions/JctType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace JctRecord {
class Reader;
}

class CJctPipeLossType : public CJctType {
public:
    static constexpr int16_t kMaxPipes = 25;

    // Per connected pipe, 1..NumJctTypePipes; other indexes read 0 and store nothing.
    float K_In(int16_t Index) const override { return ok(Index) ? valuesAt(Index).kIn : 0.0f; }
    void K_In(int16_t Index, float value) { if (ok(Index)) slot(Index).kIn = value; }
    float K_Out(int16_t Index) const override { return ok(Index) ? valuesAt(Index).kOut : 0.0f; }
    void K_Out(int16_t Index, float value) { if (ok(Index)) slot(Index).kOut = value; }
    float ElevationDelta(int16_t Index) const override { return ok(Index) ? valuesAt(Index).dz : 0.0f; }
    void ElevationDelta(int16_t Index, float value) { if (ok(Index)) slot(Index).dz = value; }

protected:
    using CJctType::CJctType;

    struct PipeValues {
        float kIn = 0.0f, kOut = 0.0f, dz = 0.0f;
    };

    bool ok(int16_t i) const { return i >= 1 && i <= NumJctTypePipes && i <= kMaxPipes; }
    // The record's per-pipe fields; a version 2 record has no elevation offsets.
    std::string buildPipeFields() const;
    void parsePipeFields(JctRecord::Reader& read, float ConvertFromVer);
    void copyPipeValuesFrom(const CJctPipeLossType& other, int16_t count);
    // Position ToIndex takes the other junction's FromIndex values; values the other does not have read as 0.
    void takePipeValues(const CJctPipeLossType* other, int16_t FromIndex, int16_t ToIndex);
    // JctTypeRules::ShiftWithin over positions 1..kMaxPipes.
    void shiftPipeValuesWithin(int16_t FromIndex, int16_t ToIndex);

    // Positions 1..; one never written reads 0. The list grows to the last position written: a slot for every
    // pipe a junction may have was most of a branch's size, and most junctions have two or three pipes.
    PipeValues valuesAt(int16_t i) const {
        return i >= 0 && static_cast<size_t>(i) < pipes_.size() ? pipes_[static_cast<size_t>(i)] : PipeValues{};
    }
    PipeValues& slot(int16_t i) {
        if (pipes_.size() <= static_cast<size_t>(i)) pipes_.resize(static_cast<size_t>(i) + 1);
        return pipes_[static_cast<size_t>(i)];
    }

    std::vector<PipeValues> pipes_;
};
