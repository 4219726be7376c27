// What the compressor and the component junction types share: the optimizer constraint list and the
// global-edit changes of the special condition and the optimization level.
#pragma once

#include "foundation/ChangeCodes.h"
#include "model/junctions/JctType.h"
#include "model/valves/ValveTables.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

// The constraint-set names, 1..NumConstraints, grown as needed. A record read into an object replaces the
// list (the reader clears it first).
using ComponentConstraintList = ValveConstraintNames;

namespace ComponentCommon {

// Global-edit statuses.
inline constexpr int32_t kApplied = 0;
inline constexpr int32_t kInvalidParameter = 2;
inline constexpr int32_t kConflict = 3;
inline constexpr int32_t kInvalidValue = 4;
inline constexpr int32_t kInvalidChange = 5;

inline constexpr int32_t kSpecialConditionParam = 4;
inline constexpr int32_t kOptimizationLevelParam = 5;

// Parameters 4 and 5 of every component type: the special condition the junction computed (accepted when it
// is one of `acceptedConditions`, an invalid value otherwise; not a parameter of a type that accepts none) and
// the optimization level (0, 2 or 3). handled is false for any other id.
int32_t ChangeCommonParam(CJctType& type, int32_t parameterId, int32_t changeCode, int16_t newIntParam,
                          std::initializer_list<int16_t> acceptedConditions, bool& handled);
int32_t ChangeCommonParam(CJctType& type, int32_t parameterId, int32_t changeCode, int16_t newIntParam,
                          std::span<const int16_t> acceptedConditions, bool& handled);

// A change by code of one real value: applied to a copy, taken into the field only when `accept` passes the
// result. The change code's own status where it fails; kInvalidValue where accept refuses.
template <class Accept>
int32_t ChangeSingleValue(int32_t changeCode, float newSingleParam, float& field, Accept accept) {
    float value = field;
    int32_t status = kApplied;
    CommonNumbers::ApplySingleParamChange(changeCode, newSingleParam, value, status);
    if (status != kApplied) return status;
    if (!accept(value)) return kInvalidValue;
    field = value;
    return kApplied;
}

// What each component class is, as its construction and InitializeJctType set it: the pipe limit, the special
// condition a new junction starts with (-1: the class has none), the capability flags, the extended-time
// special condition, and the special conditions a global change may set.
struct ComponentClassRules {
    int16_t MaxPipes = 2;
    int16_t InitialSpecialCondition = -1;
    bool PipeValues = false, RestrictedArea = false, CostData = false, Constraints = false,
         SupportsSpecialCondition = false, HasEvents = false, SupportsTransientData = false, Directional = false,
         ReferencePressure = false;
    int16_t TransientSpecialCondition = -1;
    std::array<int16_t, 2> AcceptedConditions{};
    int16_t NumAcceptedConditions = 0;
    std::span<const int16_t> Accepted() const {
        return {AcceptedConditions.data(), static_cast<size_t>(NumAcceptedConditions)};
    }
};

// The rules of the orifice (12), venturi (13), screen (14), heat exchanger (15), spray discharge (16),
// compressor/fan (17) and general component (20); null for any other code.
const ComponentClassRules* ClassRules(int16_t typeCode);
// Sets the type object's capability flags and extended-time special condition by its class and hands back
// its name, pipe limit and initial special condition, as InitializeJctType does. Nothing for another code.
void ApplyClassRules(CJctType& type, std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond);
// Parameters 4 and 5 with the special conditions the type's class accepts.
int32_t ChangeClassCommonParam(CJctType& type, int32_t parameterId, int32_t changeCode, int16_t newIntParam,
                               bool& handled);

}  // namespace ComponentCommon
