// CJctControlValve: data and defaults, the record part with its older versions, failure actions, copy and the
// definition checks.
#include "model/valves/CJctControlValve.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JctRecordFields.h"
#include "units/UnitsConversion.h"

namespace {
constexpr int16_t kControlValveType = code(JctTypeCode::ControlValve);
}  // namespace

std::unique_ptr<CJctType> MakeJctControlValve() { return std::make_unique<CJctControlValve>(); }

CJctControlValve::CJctControlValve() : CJctType(kControlValveType) { JctTypeVerNum = 2; }

CJctCommon* CJctControlValve::parentJunction() const { return ParentJunction(); }

void CJctControlValve::ID(float value) {
    id_ = value;
    if (updateIDSolver()) UpdateLossFactor(0);
}

void CJctControlValve::IDUnits(const std::string& value) {
    idUnits_ = value;
    ID(id_);
}

void CJctControlValve::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctHasPipeValues = false;
    JctHasRestrictedArea = false;
    JctHasCostData = true;
    JctHasConstraints = true;
    JctSupportsSpecialCondition = true;
    JctHasEvents = true;
    JctSupportsTransientData = true;
    JctDirectionalType = -1;
    JctSupportsReferencePressure = false;

    ValveType = ControlValveKind::PRV;
    ControlType = ValvesState().ValvePreferences.HGLPressure;
    Stagnation = 1;
    ControlValue = 0.0f;
    ControlUnits = "None";
    RemoteJct = 0;
    RemoteJctInOut = 1;
    ClosedType = kNoClosedTypeToConvert;
    AlwaysControl = true;
    UseDefaultFailureAction = true;
    FailureActionInlet = ControlValveAction::OpenFully;
    FailureActionOutlet = ControlValveAction::OpenFully;
    ValveState = 0;
    LossType = ControlValveLoss::NoLoss;
    FullOpenLoss = 0.0f;
    FullOpenXt = 0.0f;
    FD = 0.0f;
    FL = 0.0f;
    id_ = 0.0f;
    idUnits_ = "None";
    IDSolver = 0.0f;
    ClearAllOpenPctData(false);
    OptimizeFlag = 0;
    CVListName = "None";
    LinkData = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    TransientSpecialCondition = 0;
    InitializeExtendedTimeBlock();

    JctName = JctTypeName;
    MaxNumPipes = 2;
    SpcCond = 0;
}

// ---------------------------------------------------------------- record

std::string CJctControlValve::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r;
    r.reserve(384);
    r += field(int32_t{ValveType}) + field(int32_t{ControlType}) + field(int32_t{Stagnation}) + field(ControlValue) +
         textField(ControlUnits) + field(int32_t{RemoteJct}) + field(int32_t{RemoteJctInOut}) +
         field(int32_t{ClosedType}) + field(int32_t{ValveState}) + field(int32_t{LossType}) + field(FullOpenLoss);
    r += dataSetField(OpenPctInfo.get());
    if (!CustomJctDataOnly) {
        r += field(int32_t{OptimizeFlag}) + listField(CVListName) + field(int32_t{LinkData}) +
             constraintNameFields();
        r += listField(JctCostDBDesc);
    }
    r += flagField(AlwaysControl) + flagField(UseDefaultFailureAction) + field(int32_t{FailureActionInlet}) +
         field(int32_t{FailureActionOutlet});
    if (!CustomJctDataOnly) r += BuildExtendedTimeFields(TransientSpecialCondition);
    r += field(FullOpenXt) + field(FD) + field(FL) + field(id_) + textField(idUnits_);
    return r;
}

void CJctControlValve::ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType,
                                        bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                        float ConvertFromVer) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(ValveType);
    read.integer(ControlType);
    read.integer(Stagnation);
    read.single(ControlValue);
    read.text(ControlUnits);
    if (ControlType == 0) {
        // The older set point (head, volume flow, head loss) is dropped.
        ControlType = 1;
        ControlValue = 0.0f;
        ControlUnits = "None";
    }
    read.integer(RemoteJct);
    read.integer(RemoteJctInOut);
    read.integer(ClosedType);
    read.integer(ValveState);
    read.integer(LossType);
    read.single(FullOpenLoss);
    ClearAllOpenPctData(false);
    if (ConvertFromVer == 2.0f) return;
    OpenPctInfo->ParseDataSetData(DataString, IPos, true);

    auto readValveFields = [&] {
        read.single(FullOpenXt);
        read.single(FD);
        read.single(FL);
        float id = id_;
        read.single(id);
        ID(id);
        std::string units = idUnits_;
        if (!read.text(units) && read.pastEnd()) units = "None";
        IDUnits(units);
    };

    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag);
        read.listText(CVListName);
        read.integer(LinkData);
        readConstraintNames(read);
        read.listText(JctCostDBDesc);
        if (DataStringVersion <= 1) {
            CJctCommon* parent = parentJunction();
            std::string units;
            if (read.text(units) && parent) parent->CostMultUnits(units);
            for (int32_t costType = 1; costType <= 3; ++costType) {
                float multiplier = 0.0f;
                if (read.single(multiplier) && parent) parent->SetCostMult(costType, multiplier);
            }
            for (int32_t groupType = 1; groupType <= 3; ++groupType) {
                std::string group;
                if (!read.text(group)) continue;
                if (group == "All Cost Databases") group = "None";
                if (parent) parent->SetMaxCostGroup(groupType, CommonStrings::ConvertDelimiterToCommas(group));
            }
        }
    }
    if (DataStringVersion < 2) readValveFields();
    if (DataStringVersion > 1) {
        read.boolean(AlwaysControl);
        read.boolean(UseDefaultFailureAction);
        read.integer(FailureActionInlet);
        read.integer(FailureActionOutlet);
        ApplyDefaultFailureAction();
        if (ClosedType >= -1) ConvertClosedTypeToFailureActions();
        if (!CustomJctDataOnly) ParseExtendedTimeFields(DataString, IPos, SepType, TransientSpecialCondition, ErrFlag);
        readValveFields();
    }
    if (LossType == ControlValveLoss::Cv && FullOpenLoss == 0.0f) LossType = ControlValveLoss::NoLoss;
}

void CJctControlValve::ApplyDefaultFailureAction() {
    if (!UseDefaultFailureAction) {
        if (FailureActionInlet == -1) FailureActionInlet = 0;
        if (FailureActionOutlet == -1) FailureActionOutlet = 0;
        return;
    }
    switch (ValveType) {
    case ControlValveKind::PRV:
        FailureActionInlet = ControlValveAction::OpenFully;
        FailureActionOutlet = ControlValveAction::Close;
        break;
    case ControlValveKind::PSV:
        FailureActionInlet = ControlValveAction::Close;
        FailureActionOutlet = ControlValveAction::OpenFully;
        break;
    case ControlValveKind::FCV:
        FailureActionInlet = ControlValveAction::OpenFully;
        FailureActionOutlet = ControlValveAction::OpenFully;
        break;
    default: break;
    }
}

void CJctControlValve::ConvertClosedTypeToFailureActions() {
    if (ClosedType == kNoClosedTypeToConvert) return;
    if (ClosedType == 0 || ClosedType == 1 || ClosedType == -1) AlwaysControl = false;
    if (ClosedType == 2) AlwaysControl = true;
    auto set = [this](bool useDefault, int16_t inlet, int16_t outlet) {
        UseDefaultFailureAction = useDefault;
        FailureActionInlet = inlet;
        FailureActionOutlet = outlet;
    };
    const bool pressureValve = ValveType == ControlValveKind::PRV || ValveType == ControlValveKind::PSV;
    switch (ClosedType) {
    case 0:
        if (pressureValve) set(false, 0, 0);
        else if (ValveType == ControlValveKind::FCV || ValveType == ControlValveKind::PDCV) set(true, 0, 0);
        break;
    case 1:
    case 2:
        if (ValveType == ControlValveKind::PRV) set(true, 0, 1);
        else if (ValveType == ControlValveKind::PSV) set(true, 1, 0);
        else if (ValveType == ControlValveKind::FCV || ValveType == ControlValveKind::PDCV) set(true, 0, 0);
        break;
    case -1:
        if (pressureValve) set(false, 1, 1);
        else if (ValveType == ControlValveKind::FCV) set(false, 1, 0);
        else if (ValveType == ControlValveKind::PDCV) set(true, 0, 0);
        break;
    default: break;
    }
    ClosedType = kNoClosedTypeToConvert;
}

std::string CJctControlValve::RemoveNonCustomData(const std::string& InString) {
    std::string text = InString;
    if (ValveType == ControlValveKind::PRV || ValveType == ControlValveKind::PSV)
        text = CommonStrings::ClearDelimitedField(text, 4, 0);
    for (int32_t n : {5, 6, 9}) text = CommonStrings::ClearDelimitedField(text, n, 0);
    const std::string table = OpenPctInfo ? OpenPctInfo->BuildDataSetData(true) : std::string();
    const int32_t b = CommonStrings::CountOccurrences(table, ",");
    for (int32_t n = b + 14; n <= b + 17; ++n) text = CommonStrings::ClearDelimitedField(text, n, 0);
    return text;
}

// ---------------------------------------------------------------- copy

void CJctControlValve::CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t) {
    if (OtherJct.JctType != kControlValveType) return;
    const auto* other = dynamic_cast<const CJctControlValve*>(OtherJct.SpecificJunctionType());
    if (!other || other == this) return;
    ValveType = other->ValveType;
    ControlType = other->ControlType;
    Stagnation = other->Stagnation;
    ControlValue = other->ControlValue;
    ControlUnits = other->ControlUnits;
    RemoteJct = other->RemoteJct;
    RemoteJctInOut = other->RemoteJctInOut;
    ClosedType = other->ClosedType;
    AlwaysControl = other->AlwaysControl;
    UseDefaultFailureAction = other->UseDefaultFailureAction;
    FailureActionInlet = other->FailureActionInlet;
    FailureActionOutlet = other->FailureActionOutlet;
    ValveState = other->ValveState;
    LossType = other->LossType;
    FullOpenLoss = other->FullOpenLoss;
    FullOpenXt = other->FullOpenXt;
    ID(other->id_);
    IDUnits(other->idUnits_);
    FD = other->FD;
    FL = other->FL;
    ClearAllOpenPctData(false);
    if (other->OpenPctInfo) OpenPctInfo->CopyMeFrom(*other->OpenPctInfo);
    CopyOptimizationData(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyExtendedTimeBlockFrom(*other);
}

void CJctControlValve::CopyOptimizationData(const CJctType& other) {
    ClearConstraints();
    OptimizeFlag = other.OptimizeFlag;
    if (const auto* valve = dynamic_cast<const CJctControlValve*>(&other)) {
        CVListName = valve->CVListName;
        LinkData = valve->LinkData;
        for (const std::string& name : valve->ConstraintNames()) AddConstraint(name);
    }
}

// ---------------------------------------------------------------- checks

bool CJctControlValve::JctConnectionsOK(CJctCommon& Parent) {
    const int16_t pipes = Parent.NumberOfPipes();
    if (NumJctTypePipes != pipes) NumJctTypePipes = pipes;
    const bool ok = ValveTables::TwoPipesInline(Parent);
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctControlValve::JctPropertiesOK(CJctCommon&, bool) {
    bool ok = true;
    auto add = [&](const std::string& name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    add("Control Setting", ControlUnits != "None");
    switch (LossType) {
    case ControlValveLoss::Cv:
        add("Loss Value", FullOpenLoss != 0.0f);
        add("Full Open Xt", FullOpenXt != 0.0f);
        break;
    case ControlValveLoss::K: add("Loss Value", FullOpenLoss >= 0.0f); break;
    case ControlValveLoss::FromOpenPctTable:
        add("Loss Value (from table)", FullOpenLoss != 0.0f);
        add("Full Open Xt (from table)", FullOpenXt > 0.0f);
        break;
    default: break;
    }
    for (const JctDefinedItem& item : EventDefinedItems()) add(item.Text, item.State == 1);
    return ok;
}
