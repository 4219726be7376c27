// Small rules the junction types share: the change of an optimization level or of an absolute quantity by code,
// the move of per-pipe values with their pipe, and the owning junction of a type object.
#pragma once

#include "foundation/ChangeCodes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

#include <array>
#include <cstdint>
#include <string>

namespace JctTypeRules {

// A boundary flow or a flow setpoint of flow type 0 given in a unit of actual volume (ft3/sec, m3/hr): the run
// holds its mass at the density where the volume is measured. A standard or normal volume (scfm) is a mass at the
// gas's reference density, as under flow type 1.
inline bool IsActualVolumeFlow(int16_t flowType, const std::string& units) {
    return flowType == 0 && Units::FindBuiltInUnitFamily(units) == Units::VolumetricFlowRateUnits;
}

// Optimization level by change code: refused (4) while the level is -1; the result must be 0, 2 or 3.
inline int32_t ChangeOptimizeLevel(int16_t& OptimizeFlag, int32_t ChangeCode, int16_t NewIntParam) {
    if (OptimizeFlag == -1) return 4;
    int32_t status = CommonNumbers::kChangeApplied;
    int16_t level = OptimizeFlag;
    CommonNumbers::ApplyIntegerParamChange(ChangeCode, NewIntParam, level, status);
    if (status != CommonNumbers::kChangeApplied) return status;
    if (level != 0 && level != 2 && level != 3) return 4;
    OptimizeFlag = level;
    return 0;
}

// A value that cannot be negative by change code: 4 for a negative result, which is then not kept.
inline int32_t ChangeNonNegative(float& value, int32_t ChangeCode, float NewSingleParam) {
    int32_t status = CommonNumbers::kChangeApplied;
    float result = value;
    CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, result, status);
    if (status != CommonNumbers::kChangeApplied) return status;
    if (result < 0.0f) return 4;
    value = result;
    return 0;
}

// A pressure or temperature by change code: a result of 0 or less is kept only when it is above absolute zero
// in its units (a gauge pressure or a Celsius temperature can be negative); otherwise 4.
enum class Absolute { Pressure, Temperature };
inline int32_t ChangeAbsoluteValue(float& value, const std::string& units, Absolute kind, int32_t ChangeCode,
                                   float NewSingleParam) {
    int32_t status = CommonNumbers::kChangeApplied;
    float result = value;
    CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, result, status);
    if (status != CommonNumbers::kChangeApplied) return status;
    if (result <= 0.0f) {
        const float absolute = kind == Absolute::Pressure ? Units::ConvertPressure(result, units, "psia")
                                                          : Units::ConvertTemperature(result, units, "deg. R");
        if (absolute <= 0.0f) return 4;
    }
    value = result;
    return 0;
}

// Moves position FromIndex to ToIndex, those between one place towards FromIndex; with FromIndex below 1 the
// position ToIndex is reset. Positions outside 1..N change nothing.
template <class T, size_t N>
void ShiftWithin(std::array<T, N>& values, int16_t FromIndex, int16_t ToIndex) {
    const auto inRange = [](int16_t i) { return i >= 1 && static_cast<size_t>(i) < N; };
    if (FromIndex < 1 || ToIndex < 1) {
        if (inRange(ToIndex)) values[static_cast<size_t>(ToIndex)] = T{};
        return;
    }
    if (!inRange(FromIndex) || !inRange(ToIndex)) return;
    const T saved = values[static_cast<size_t>(FromIndex)];
    if (FromIndex < ToIndex)
        for (int16_t i = FromIndex; i < ToIndex; ++i)
            values[static_cast<size_t>(i)] = values[static_cast<size_t>(i + 1)];
    else
        for (int16_t i = FromIndex; i > ToIndex; --i)
            values[static_cast<size_t>(i)] = values[static_cast<size_t>(i - 1)];
    values[static_cast<size_t>(ToIndex)] = saved;
}

// The junction at an index of a junction list (0 the scratch junction); nullptr without a list or a junction there.
inline const CJctCommon* JunctionInList(const JunctionsModelModuleState* junctions, int16_t jctIndex) {
    if (!junctions || jctIndex < 0 || static_cast<size_t>(jctIndex) >= junctions->Junctions.size()) return nullptr;
    return junctions->Junctions[static_cast<size_t>(jctIndex)].get();
}

// The type object of a code held by the junction at an index of a junction list (0 the scratch junction).
template <class T>
const T* TypeAtJunction(const JunctionsModelModuleState* junctions, int16_t jctIndex, int16_t jctType) {
    const CJctCommon* jct = JunctionInList(junctions, jctIndex);
    return jct && jct->JctType == jctType ? dynamic_cast<const T*>(jct->SpecificJunctionType()) : nullptr;
}

// Sets a flag for one scope and gives it back its earlier value on every way out (a type's loading or
// suspension guard).
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = saved_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace JctTypeRules
