// Parameter changes by number (the spreadsheet change import) of the valve types. Status 0 applied, 2 not the
// type's parameter, 3 not applicable to the valve's settings, 4 value refused, 5 change code unsuited.
#include "foundation/ChangeCodes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "units/UnitsPressureTemperature.h"

namespace {

// Applies the real change to a copy; the status of the change routine.
int32_t changed(float current, int32_t ChangeCode, float NewSingleParam, float& result) {
    int32_t status = CommonNumbers::kChangeApplied;
    result = current;
    CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, result, status);
    return status;
}

// A pressure that may be 0 or less when it is a gauge pressure still above absolute zero.
bool absolutePressureAboveZero(float value, const std::string& units) {
    return value > 0.0f || Units::ConvertPressure(value, units, "psia") > 0.0f;
}

}  // namespace

int32_t CJctValve::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                           int16_t NewIntParam, const std::string&) {
    float value = 0.0f;
    switch (PrameterID) {
    case 4: return NewIntParam > 1 ? 4 : 0;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 800: {
        if (LossType != ValveLossModel::Cv && LossType != ValveLossModel::ConstantK) return 3;
        if (const int32_t status = changed(LossValueUser(), ChangeCode, NewSingleParam, value)) return status;
        if (!(value > 0.0f || (value == 0.0f && LossType == ValveLossModel::ConstantK))) return 4;
        LossValueUser(value);
        return 0;
    }
    case 801: {
        if (const int32_t status = changed(RestrictedArea(), ChangeCode, NewSingleParam, value)) return status;
        if (!(value > 0.0f)) return 4;
        RestrictedArea(value);
        return 0;
    }
    case 803: {
        if (!ExitType) return 3;
        if (const int32_t status = changed(BackPressure, ChangeCode, NewSingleParam, value)) return status;
        if (!absolutePressureAboveZero(value, BackPressureUnits)) return 4;
        BackPressure = value;
        return 0;
    }
    case 804: {
        if (!ExitType) return 3;
        if (const int32_t status = changed(BackTemperature, ChangeCode, NewSingleParam, value)) return status;
        if (!(value > 0.0f || Units::ConvertTemperature(value, BackTemperatureUnits, "deg. R") > 0.0f)) return 4;
        BackTemperature = value;
        return 0;
    }
    default: return 2;
    }
}

int32_t CJctControlValve::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                  int16_t NewIntParam, const std::string&) {
    float value = 0.0f;
    switch (PrameterID) {
    case 4: return NewIntParam >= 0 && NewIntParam <= 2 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 900: {
        if (const int32_t status = changed(ControlValue, ChangeCode, NewSingleParam, value)) return status;
        const bool pressureValve = ValveType == ControlValveKind::PRV || ValveType == ControlValveKind::PSV;
        if (!(value > 0.0f) && !(pressureValve && absolutePressureAboveZero(value, ControlUnits))) return 4;
        ControlValue = value;
        return 0;
    }
    case 901: {
        if (LossType != 0 && LossType != 1) return 3;
        if (const int32_t status = changed(FullOpenLoss, ChangeCode, NewSingleParam, value)) return status;
        if (!(value > 0.0f)) return 4;
        FullOpenLoss = value;
        return 0;
    }
    default: return 2;
    }
}

int32_t CJctReliefValve::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                 int16_t NewIntParam, const std::string&) {
    float value = 0.0f;
    switch (PrameterID) {
    case 4: return NewIntParam == 0 || NewIntParam == 2 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 2100: {
        if (LossType != 0 && LossType != 1) return 3;
        if (const int32_t status = changed(LossValueUser(), ChangeCode, NewSingleParam, value)) return status;
        if (!(value > 0.0f || (value == 0.0f && LossType == 1))) return 4;
        LossValueUser(value);
        return 0;
    }
    case 2101: {
        if (ValveType != 1 && ValveType != 2) return 3;
        if (const int32_t status = changed(CrackPressure, ChangeCode, NewSingleParam, value)) return status;
        if (!absolutePressureAboveZero(value, CrackPressureUnits)) return 4;
        CrackPressure = value;
        return 0;
    }
    case 2102: {
        if (ValveType != 2) return 3;
        if (const int32_t status = changed(BackPressure, ChangeCode, NewSingleParam, value)) return status;
        if (!absolutePressureAboveZero(value, BackPressureUnits)) return 4;
        BackPressure = value;
        return 0;
    }
    default: return 2;
    }
}

int32_t CJctThreeWayValve::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                   int16_t NewIntParam, const std::string&) {
    float value = 0.0f;
    switch (PrameterID) {
    case 4: return NewIntParam == 0 || NewIntParam == 3 || NewIntParam == 4 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 2700: {
        if (const int32_t status = changed(PctOpen, ChangeCode, NewSingleParam, value)) return status;
        if (!(value >= 0.0f)) return 4;
        PctOpen = value;
        // Only a stored opening moves the Cvs, and the junction's condition follows them as after a grid copy.
        if (OpenPctInfo && OpenPctInfo->NumDataPoints() > 0) {
            Cv1(OpenPctInfo->GetInterpolatedValue(PctOpen, ThreeWayOpenPctColumn::Cv1, true));
            Cv2(OpenPctInfo->GetInterpolatedValue(PctOpen, ThreeWayOpenPctColumn::Cv2, true));
            SetSpecialConditionFromCv();
        }
        return 0;
    }
    default: return 2;
    }
}
