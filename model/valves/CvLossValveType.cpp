// The check and relief valves' shared loss data: properties, base area, loss factor, goal-seek hand-over,
// shared record fields, copy and loss checks.
#include "model/valves/CvLossValveType.h"

#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "foundation/TextBasics.h"
#include "model/valves/CJctValve.h"
#include "model/valves/CvLossValveDisplay.h"
#include "model/valves/ValveLinks.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

CvLossValveType::CvLossValveType(int16_t typeCode) : ValveLossType(typeCode) {}

// ---------------------------------------------------------------- record and copy

void CvLossValveType::finishRecordRead(JctRecord::Reader& read, int16_t pressureTypeRead, bool savedSuppress) {
    readDiameterFields(read, true);
    if (pressureTypeRead == 0) dropOldCurve();

    SuppressBaseAreaUpdate = false;
    UpdateBaseArea();
    SuppressBaseAreaUpdate = savedSuppress;
}

void CvLossValveType::ClearAllLossMultipliers(bool TerminateObject) {
    const float cda = cdaMultiplier_;
    ValveLossMultiplierTable::ClearAllLossMultipliers(TerminateObject);
    cdaMultiplier_ = cda;
}

// ---------------------------------------------------------------- defaults and record fields

void CvLossValveType::InitializeJctType(std::string& JctName, int16_t& MaxNumPipesOut, int16_t& SpcCond) {
    JctHasPipeValues = false;
    JctHasRestrictedArea = true;
    JctHasCostData = true;
    JctHasConstraints = true;
    JctSupportsSpecialCondition = true;
    JctDirectionalType = -1;
    JctSupportsTransientData = false;
    JctHasEvents = false;
    JctSupportsReferencePressure = false;
    SuppressBaseAreaUpdate = false;
    LossType = ValveLossModel::Cv;
    ValveState = 0;
    initializeLossInputs();
    ClearAllLossMultipliers(false);
    SetLossMultDiamUnitFactor();
    initializeOwnFields();
    TransientSpecialCondition = -1;
    JctName = JctTypeName;
    MaxNumPipesOut = 2;
    SpcCond = 0;
}

const CvLossValveType* CvLossValveType::sameTypeIn(const CJctCommon& OtherJct) const {
    const auto* other = OtherJct.JctType == TypeCode() ? dynamic_cast<const CvLossValveType*>(OtherJct.SpecificJunctionType())
                                                       : nullptr;
    return other == this ? nullptr : other;
}

void CvLossValveType::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    const CvLossValveType* other = sameTypeIn(OtherJct);
    if (other && CopyLevel == 6) {
        copyCurveFrom(*other);
        SuppressBaseAreaUpdate = savedSuppress;
        return;
    }
    if (other) {
        copyOwnFieldsFrom(*other);
        copySharedFrom(*other);
    }
    SuppressBaseAreaUpdate = false;
    UpdateBaseArea();
    SuppressBaseAreaUpdate = savedSuppress;
}

bool CvLossValveType::CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                              const std::vector<int16_t>& TickedIds) {
    const CvLossValveType* source = sameTypeIn(SourceJct);
    if (!source) return false;
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    const CvLossGridIds ids = gridIds();
    for (const int16_t id : TickedIds) {
        if (id == 102 || id == 103 || (id == 105 && ids.curveConstantsCopied)) {
            CvLossValveDisplay::CopyLossModel(rawData, *this, *source, SourceJct);
        } else if (id == ids.baseArea) {
            BaseAreaType(source->BaseAreaType());
            BaseAreaValue(source->BaseAreaValue());
            BaseAreaUnits(source->BaseAreaUnits());
        } else if (id == ids.multipliers) {
            copyMultipliersFrom(*source);
        } else if (id == ids.restrictedArea) {
            RestrictedArea(source->RestrictedArea());
            RestrictedAreaUnits(TextBasics::trimmed(source->RestrictedAreaUnits()));
        } else if (id == ids.optimizationLevel) {
            OptimizeFlag = source->OptimizeFlag;
        } else if (id == ids.constraints) {
            CvLossValveDisplay::CopyConstraints(*this, *source);
        } else {
            copyOwnGridRowFrom(id, *source);
        }
    }
    SuppressBaseAreaUpdate = false;
    UpdateBaseArea();
    SuppressBaseAreaUpdate = savedSuppress;
    return false;
}

void CvLossValveType::readLossAndBaseAreaFields(JctRecord::Reader& read) {
    readRestrictedAreaFields(read);
    float loss = lossValueUser_;
    read.single(loss);
    LossValueUser(loss);
    readBaseAreaFields(read);
}

void CvLossValveType::copySharedFrom(const CvLossValveType& other) {
    LossType = other.LossType;
    copyCurveFrom(other);
    ValveState = other.ValveState;
    RestrictedArea(other.restrictedArea_);
    RestrictedAreaUnits(other.restrictedAreaUnits_);
    FD = other.FD;
    FL = other.FL;
    ID(other.id_);
    IDUnits(other.idUnits_);
    LossValueUser(other.lossValueUser_);
    BaseAreaType(other.baseAreaType_);
    BaseAreaValue(other.baseAreaValue_);
    BaseAreaUnits(other.baseAreaUnits_);
    copyMultipliersFrom(other);
    CopyOptimizationData(other);
}

// ---------------------------------------------------------------- checks

bool CvLossValveType::lossValueDefined(const CJctCommon& Parent, const CRawDataManager* rawData,
                                       const std::string& cvItemName) {
    bool ok = true;
    auto require = [&](const std::string& name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    switch (LossType) {
    case ValveLossModel::Cv:
        require(cvItemName, lossValueUser_ > 0.0f);
        require("Xt", restrictedArea_ > 0.0f);
        break;
    case ValveLossModel::ConstantK: require("Loss Value", lossValueUser_ >= 0.0f); break;
    case ValveLossModel::VariableK:
    case ValveLossModel::ResistanceCurve: require("Loss Value", curveDefined(Parent, rawData)); break;
    default: break;
    }
    return ok;
}

// ---------------------------------------------------------------- loss model

void CvLossValveType::UpdateLossFactor(int32_t) {
    SumK = 0.0f;
    FP = 1.0f;
    if (!(baseAreaSqFt_ > 0.0f)) return;
    CJctCommon* parent = parentJunction();
    const float r = parent ? parent->BaseAreaRatio() : 1.0f;
    const float D = r > 0.0f ? std::sqrt(4.0f * baseAreaSqFt_ / r / ValveTables::kPi) : 0.0f;
    lossMultiplier_ = positiveOrOne(GetLossMultiplierFromDiameter(D));
    updateMultipliersAt(parent, D);

    if (LossType != ValveLossModel::Cv) return;
    XtSolver = XtpSolver = restrictedArea_ * cdaMultiplier_;
    updatePipingGeometry(parent);
}

void CvLossValveType::SetSolverLossValue(double NewValue) {
    if (LossType == ValveLossModel::Cv || LossType == ValveLossModel::ConstantK)
        LossValueChanged = static_cast<float>(NewValue);
}

// ---------------------------------------------------------------- goal seek

namespace {
bool acceptsGoalSeekKind(int32_t solverValueType) { return solverValueType == 0 || solverValueType == 2; }
}  // namespace

void CvLossValveType::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter,
                                                      float ValueToSet) {
    if (!acceptsGoalSeekKind(solverValueType)) return;
    if (VQKParameter == CvLossValveGoalSeekParameter::LossValue) LossValueChanged = ValueToSet;
    else if (VQKParameter == CvLossValveGoalSeekParameter::CdA) cdaToSolver(ValueToSet);
}

float CvLossValveType::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter,
                                                 std::string& ReturnUnits, float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType != 2) return 0.0f;
    if (VQKParameter == CvLossValveGoalSeekParameter::LossValue) return solverLossValue(ReturnUnits, SolverValue);
    if (VQKParameter == CvLossValveGoalSeekParameter::CdA) return solverCdAInUserUnits(ReturnUnits, SolverValue);
    return 0.0f;
}

void CvLossValveType::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (!acceptsGoalSeekKind(solverValueType)) return;
    const bool loss = VQKParameter == CvLossValveGoalSeekParameter::LossValue;
    const bool cda = VQKParameter == CvLossValveGoalSeekParameter::CdA;
    if (ResetFlag) {
        if (loss) LossValueUser(SavedLossValueUser);
        if (cda) RestrictedArea(SavedRestrictedArea);
        return;
    }
    std::string units;
    float solverValue = 0.0f;
    const float found = GetSolverValueInUserUnits(2, VQKParameter, units, solverValue);
    if (loss) {
        SavedLossValueUser = lossValueUser_;
        LossValueUser(found);
    } else if (cda) {
        SavedRestrictedArea = restrictedArea_;
        RestrictedArea(found);
    }
}
