// CJctValve: data and defaults, properties, the record part with its older versions, copy, raw-data
// references and the definition checks.
#include "model/valves/CJctValve.h"

#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/Junction_correlations.h"
#include "model/valves/ValveLinks.h"
#include "model/junctions/JctRecordFields.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int16_t kValveType = code(JctTypeCode::Valve);

int32_t lossLibraryIndex(int32_t id) { return PipesState().AddLossMgr && id >= 1 ? PipesState().AddLossMgr->GetAddLossIndex(id) : 0; }

}  // namespace

std::unique_ptr<CJctType> MakeJctValve() { return std::make_unique<CJctValve>(); }

CJctValve::CJctValve() : ValveLossType(kValveType) {
    JctTypeVerNum = 3;
    LossType = ValveLossModel::ConstantK;
}

// ---------------------------------------------------------------- properties

void CJctValve::LossValueUser(float value) {
    ValveLossType::LossValueUser(value);
    UpdateLossFactor(0);
}

void CJctValve::XTUser(float value) {
    xtUser_ = value;
    XTChanged = value;
}

float CJctValve::XT(int32_t diaChangeType) const {
    switch (diaChangeType) {
    case 0: case 2: return xtUser_;
    case 1: case 3: return XTChanged;
    default: return 0.0f;
    }
}

// ---------------------------------------------------------------- defaults

void CJctValve::InitializeJctType(std::string& JctName, int16_t& MaxNumPipesOut, int16_t& SpcCond) {
    SuppressBaseAreaUpdate = false;
    JctHasPipeValues = false;
    JctHasRestrictedArea = true;
    JctHasCostData = true;
    JctHasConstraints = true;
    JctSupportsSpecialCondition = true;
    JctSupportsTransientData = true;
    JctHasEvents = true;
    JctDirectionalType = -1;
    JctSupportsReferencePressure = false;

    ExitType = false;
    LossType = ValveLossModel::ConstantK;
    initializeLossInputs();
    BackPressureType = ValvesState().ValvePreferences.HGLPressure;
    BackPressure = 0.0f;
    BackPressureUnits = "None";
    BackTemperature = 0.0f;
    BackTemperatureUnits = "None";
    SpecialLossType = 0;
    ValveSource = ValveLossSource::UserSpecified;
    AddLossID = 0;
    AddLossIndex = 0;
    PctOpen = 0.0f;
    xtUser_ = 0.0f;
    XTChanged = 0.0f;
    TransientSpecialCondition = 0;
    InitializeExtendedTimeBlock();
    ClearAllLossMultipliers(false);
    SetLossMultDiamUnitFactor();
    flMultiplier_ = 1.0f;
    idMultiplier_ = 1.0f;
    ClearAllOpenPctData(false);

    JctName = JctTypeName;
    MaxNumPipesOut = 2;
    SpcCond = 0;
}

// ---------------------------------------------------------------- record

std::string CJctValve::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r;
    r.reserve(512);
    r += flagField(ExitType) + field(int32_t{LossType}) + curveFields();
    r += field(int32_t{BackPressureType}) + field(BackPressure) + textField(BackPressureUnits) +
         field(BackTemperature) + textField(BackTemperatureUnits) + lossAndBaseAreaFields() +
         field(int32_t{SpecialLossType}) + field(int32_t{ValveSource}) + field(AddLossID);
    r += multiplierAndOptimizationFields(CustomJctDataOnly);
    if (!CustomJctDataOnly) r += BuildExtendedTimeFields(TransientSpecialCondition);
    r += ",";
    r += field(PctOpen);
    r += dataSetField(OpenPctInfo.get());
    r += diameterFields() + field(xtUser_);
    return r;
}

void CJctValve::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                 bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                 float ConvertFromVer) {
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);

    read.flag(ExitType);
    read.integer(LossType);
    const int16_t pressureTypeRead = readCurveFields(read);

    read.integer(BackPressureType);
    read.single(BackPressure);
    read.text(BackPressureUnits);
    BackPressureType = 1;
    if (CommonStrings::IsStringDefined(BackPressureUnits) && !Units::IsBuiltInUnitOfFamily(Units::PressureUnits, BackPressureUnits)) {
        BackPressure = 0.0f;
        BackPressureUnits = "None";
    }
    read.single(BackTemperature);
    read.text(BackTemperatureUnits);
    readRestrictedAreaFields(read);
    read.single(lossValueUser_);
    if (ConvertFromVer == 2.0f && (LossType == ValveLossModel::Cv || LossType == ValveLossModel::ConstantK)) {
        lossValueUser_ = curveFitConstants_[0];
        curveFitConstants_[0] = 0.0f;
    }
    readBaseAreaFields(read);
    read.integer(SpecialLossType);
    if (SpecialLossType > 0)
        if (auto* curve = Link<SpecialValveCurve>::get(); curve && !curve->SpecialValveCurveSwitch())
            curve->SetSpecialValveCurveSwitch(true);
    read.integer(ValveSource);
    read.longValue(AddLossID);
    if (DataStringVersion <= 1) {
        if (ValveSource == ValveLossSource::Handbook) {
            AddLossID = Junction::MapValveDataCode(AddLossID);
            if (CJctCommon* parent = parentJunction(); parent && ParentJctIndex > 0) parent->CustomName = "None";
        } else {
            ValveSource = ValveLossSource::UserSpecified;
            AddLossID = 0;
        }
    }
    if (AddLossID < 1) {
        AddLossIndex = 0;
    } else {
        AddLossIndex = lossLibraryIndex(AddLossID);
        if (AddLossIndex == 0) {
            ValveSource = ValveLossSource::UserSpecified;
            AddLossID = 0;
        }
    }

    readMultiplierAndOptimizationFields(read, DataString, IPos, CustomJctDataOnly);
    // The plain valve keeps an empty diameter-units field as it was read.
    if (DataStringVersion < 2) readDiameterFields(read, false);
    if (!CustomJctDataOnly) ParseExtendedTimeFields(DataString, IPos, SepType, TransientSpecialCondition, ErrFlag);

    std::string reserved;
    read.text(reserved);
    read.single(PctOpen);
    ClearAllOpenPctData(false);
    OpenPctInfo->ParseDataSetData(DataString, IPos, true);
    if (DataStringVersion > 1) readDiameterFields(read, false);

    if (DataStringVersion > 2 || LossType != ValveLossModel::Cv) {
        float xt = xtUser_;
        read.single(xt);
        XTUser(xt);
    } else {
        // Cv valves of older records kept Xt in the restricted-area field.
        XTUser(restrictedArea_);
        RestrictedArea(0.0f);
    }

    if (pressureTypeRead == 0) dropOldCurve();

    SuppressBaseAreaUpdate = false;
    UpdateBaseArea();
    SuppressBaseAreaUpdate = savedSuppress;
}

std::string CJctValve::RemoveNonCustomData(const std::string& InString) {
    std::string text = CommonStrings::ClearDelimitedField(InString, numCurveFitConsts_ + 23, 0);
    return CommonStrings::ClearDelimitedField(text, numCurveFitConsts_ + 24, 0);
}

// ---------------------------------------------------------------- copy

void CJctValve::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool savedSuppress = SuppressBaseAreaUpdate;
    SuppressBaseAreaUpdate = true;
    const auto* other = OtherJct.JctType == kValveType ? dynamic_cast<const CJctValve*>(OtherJct.SpecificJunctionType())
                                                       : nullptr;
    if (other && other != this && CopyLevel == 6) {
        copyCurveFrom(*other);
        SuppressBaseAreaUpdate = savedSuppress;
        return;
    }
    if (other && other != this) {
        ExitType = other->ExitType;
        LossType = other->LossType;
        PctOpen = other->PctOpen;
        BackPressureType = other->BackPressureType;
        BackPressure = other->BackPressure;
        BackPressureUnits = other->BackPressureUnits;
        BackTemperature = other->BackTemperature;
        BackTemperatureUnits = other->BackTemperatureUnits;
        RestrictedArea(other->restrictedArea_);
        RestrictedAreaUnits(other->restrictedAreaUnits_);
        XTUser(other->xtUser_);
        FD = other->FD;
        FL = other->FL;
        ID(other->id_);
        IDUnits(other->idUnits_);
        copyCurveFrom(*other);
        LossValueUser(other->lossValueUser_);
        BaseAreaType(other->baseAreaType_);
        BaseAreaValue(other->baseAreaValue_);
        BaseAreaUnits(other->baseAreaUnits_);
        SpecialLossType = other->SpecialLossType;
        ValveSource = other->ValveSource;
        AddLossID = other->AddLossID;
        AddLossIndex = other->AddLossIndex;
        copyMultipliersFrom(*other);
        ClearAllOpenPctData(false);
        if (other->OpenPctInfo) OpenPctInfo->CopyMeFrom(*other->OpenPctInfo);
        CopyOptimizationData(*other);
        TransientSpecialCondition = other->TransientSpecialCondition;
        CopyExtendedTimeBlockFrom(*other);
    }
    SuppressBaseAreaUpdate = false;
    UpdateBaseArea();
    if (parentJunction()) UpdateLossFactor(0);
    SuppressBaseAreaUpdate = savedSuppress;
}

// ---------------------------------------------------------------- checks

bool CJctValve::JctConnectionsOK(CJctCommon& Parent) { return inlineOrExitConnections(Parent, ExitType); }

bool CJctValve::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) {
    bool ok = true;
    auto require = [&](const char* name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    if (ExitType) {
        require("Back Pressure", CommonStrings::IsStringDefined(BackPressureUnits));
        require("Back Temperature", CommonStrings::IsStringDefined(BackTemperatureUnits));
    }
    switch (LossType) {
    case ValveLossModel::ConstantK: {
        const bool defined = lossValueUser_ >= 0.0f;
        AddDefinedItem("Loss Value", defined);
        const bool accepted = defined || (AllowExtendedResults && ValveSource != ValveLossSource::UserSpecified);
        ok = ok && accepted;
        break;
    }
    case ValveLossModel::VariableK:
    case ValveLossModel::ResistanceCurve: require("Loss Value", curveDefined(Parent, rawData)); break;
    case ValveLossModel::CvFromOpenPctTable:
    case ValveLossModel::Cv:
        if (LossType == ValveLossModel::CvFromOpenPctTable) ok = ok && PctOpen > 0.0f;
        require("Cv", lossValueUser_ > 0.0f);
        require("Xt", xtUser_ > 0.0f);
        break;
    default: break;
    }
    ok = baseAreaDefined() && ok;
    for (const JctDefinedItem& item : EventDefinedItems()) require(item.Text.c_str(), item.State == 1);
    return ok;
}

void CJctValve::SetHandbookLossItem(int32_t addLossId) {
    if (addLossId < 1) {
        ValveSource = ValveLossSource::UserSpecified;
        return;
    }
    ValveSource = ValveLossSource::Handbook;
    AddLossID = addLossId;
    AddLossIndex = lossLibraryIndex(AddLossID);
}
