#include "model/compressors/ComponentCommon.h"

#include "foundation/ChangeCodes.h"

#include <algorithm>

namespace ComponentCommon {

int32_t ChangeCommonParam(CJctType& type, int32_t parameterId, int32_t changeCode, int16_t newIntParam,
                          std::initializer_list<int16_t> acceptedConditions, bool& handled) {
    return ChangeCommonParam(type, parameterId, changeCode, newIntParam,
                             std::span<const int16_t>(acceptedConditions.begin(), acceptedConditions.size()), handled);
}

int32_t ChangeCommonParam(CJctType& type, int32_t parameterId, int32_t changeCode, int16_t newIntParam,
                          std::span<const int16_t> acceptedConditions, bool& handled) {
    handled = true;
    if (parameterId == kSpecialConditionParam) {
        // A type without special conditions does not have the parameter at all.
        if (acceptedConditions.size() == 0) return kInvalidParameter;
        return std::find(acceptedConditions.begin(), acceptedConditions.end(), newIntParam) != acceptedConditions.end()
                   ? kApplied
                   : kInvalidValue;
    }
    if (parameterId == kOptimizationLevelParam) {
        if (type.OptimizeFlag == -1) return kInvalidValue;
        int16_t level = type.OptimizeFlag;
        int32_t status = kApplied;
        CommonNumbers::ApplyIntegerParamChange(changeCode, newIntParam, level, status);
        if (status != kApplied) return status;
        if (level != 0 && level != 2 && level != 3) return kInvalidValue;
        type.OptimizeFlag = level;
        return kApplied;
    }
    handled = false;
    return kInvalidParameter;
}

const ComponentClassRules* ClassRules(int16_t typeCode) {
    auto rules = [](int16_t maxPipes, int16_t condition, bool pipeValues, bool restrictedArea, bool constraints,
                    bool supportsCondition, bool events, bool transientData, bool directional, int16_t transientCondition,
                    std::initializer_list<int16_t> accepted) {
        ComponentClassRules r;
        r.MaxPipes = maxPipes;
        r.InitialSpecialCondition = condition;
        r.PipeValues = pipeValues;
        r.RestrictedArea = restrictedArea;
        r.CostData = true;
        r.Constraints = constraints;
        r.SupportsSpecialCondition = supportsCondition;
        r.HasEvents = events;
        r.SupportsTransientData = transientData;
        r.Directional = directional;
        r.ReferencePressure = false;
        r.TransientSpecialCondition = transientCondition;
        for (int16_t c : accepted) r.AcceptedConditions[static_cast<size_t>(r.NumAcceptedConditions++)] = c;
        return r;
    };
    // max pipes, special condition, pipe values, restricted area, constraints, supports special condition,
    // events, transient data, directional, extended-time special condition, conditions a change may set.
    static const ComponentClassRules kOrifice = rules(2, -1, false, true, true, false, false, false, true, -1, {});
    static const ComponentClassRules kVenturi = rules(2, -1, false, true, true, false, false, false, true, -1, {});
    static const ComponentClassRules kScreen = rules(2, -1, false, true, true, false, false, false, true, -1, {0, 1});
    static const ComponentClassRules kHeatExchanger = rules(2, 0, false, false, false, true, false, false, true, -1, {0, 2});
    static const ComponentClassRules kSpray = rules(4, 0, true, true, true, true, true, true, false, 0, {0, 1});
    static const ComponentClassRules kCompressor = rules(2, 0, false, false, true, true, true, true, true, 0, {0, 1});
    static const ComponentClassRules kGeneralComponent = rules(2, 0, false, true, true, true, false, false, true, -1, {0, 1});
    switch (typeCode) {
    case 12: return &kOrifice;
    case 13: return &kVenturi;
    case 14: return &kScreen;
    case 15: return &kHeatExchanger;
    case 16: return &kSpray;
    case 17: return &kCompressor;
    case 20: return &kGeneralComponent;
    default: return nullptr;
    }
}

void ApplyClassRules(CJctType& type, std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    const ComponentClassRules* r = ClassRules(type.TypeCode());
    if (!r) return;
    type.JctHasPipeValues = r->PipeValues;
    type.JctHasRestrictedArea = r->RestrictedArea;
    type.JctHasCostData = r->CostData;
    type.JctHasConstraints = r->Constraints;
    type.JctSupportsSpecialCondition = r->SupportsSpecialCondition;
    type.JctHasEvents = r->HasEvents;
    type.JctSupportsTransientData = r->SupportsTransientData;
    type.JctDirectionalType = r->Directional ? int16_t{-1} : int16_t{0};
    type.JctSupportsReferencePressure = r->ReferencePressure;
    type.TransientSpecialCondition = r->TransientSpecialCondition;
    JctName = type.JctTypeName;
    MaxNumPipes = r->MaxPipes;
    SpcCond = r->InitialSpecialCondition;
}

int32_t ChangeClassCommonParam(CJctType& type, int32_t parameterId, int32_t changeCode, int16_t newIntParam,
                               bool& handled) {
    const ComponentClassRules* r = ClassRules(type.TypeCode());
    return ChangeCommonParam(type, parameterId, changeCode, newIntParam,
                             r ? r->Accepted() : std::span<const int16_t>{}, handled);
}

}  // namespace ComponentCommon
