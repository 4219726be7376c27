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
// Turns a control valve's input into one positional text record and back, and copies and checks
// that input. Writer and reader walk the same field order, so a field added to one has to be added
// to the other at the same place. Both settle the failure settings through the helpers below,
// defaults first and closed type second; the writer does so on a copy, the reader on the valve
// itself. Diameter changes go through setters that refresh the loss factors the solver code uses.
constexpr int16_t kControlValveType = code(JctTypeCode::ControlValve);

// The failure settings apart from the valve, so that the writer can settle them as the reader will without changing
// the valve: a record read at an older version keeps its closed type and the actions unsettled until it is read
// again at today's version.
struct FailureSettings {
    int16_t closedType;
    bool alwaysControl;
    bool useDefault;
    int16_t inlet;
    int16_t outlet;
};

FailureSettings failureSettingsOf(const CJctControlValve& valve) {
    return {valve.ClosedType, valve.AlwaysControl, valve.UseDefaultFailureAction, valve.FailureActionInlet,
            valve.FailureActionOutlet};
}

void putFailureSettings(CJctControlValve& valve, const FailureSettings& settings) {
    valve.ClosedType = settings.closedType;
    valve.AlwaysControl = settings.alwaysControl;
    valve.UseDefaultFailureAction = settings.useDefault;
    valve.FailureActionInlet = settings.inlet;
    valve.FailureActionOutlet = settings.outlet;
}

// Fills in the actions that follow from the valve type. With the default off, an unset action of
// -1 becomes 0 and a chosen one stays. With it on, stored actions are overwritten: a PSV holding 0
// and 0 leaves with inlet 1 and outlet 0. A PDCV matches no case and keeps what it has.
void applyDefaultFailureAction(int16_t valveType, FailureSettings& settings) {
    if (!settings.useDefault) {
        if (settings.inlet == -1) settings.inlet = 0;
        if (settings.outlet == -1) settings.outlet = 0;
        return;
    }
    switch (valveType) {
    case ControlValveKind::PRV:
        settings.inlet = ControlValveAction::OpenFully;
        settings.outlet = ControlValveAction::Close;
        break;
    case ControlValveKind::PSV:
        settings.inlet = ControlValveAction::Close;
        settings.outlet = ControlValveAction::OpenFully;
        break;
    case ControlValveKind::FCV:
        settings.inlet = ControlValveAction::OpenFully;
        settings.outlet = ControlValveAction::OpenFully;
        break;
    default: break;
    }
}

// Translates the single closed type into the two flags and the two actions. For a PRV, 1 gives
// default on with inlet 0 and outlet 1; 2 gives the same with alwaysControl on; -1 gives default
// off with both sides closed. A value outside -2 to 2 changes nothing but the marker at the end.
void convertClosedType(int16_t valveType, FailureSettings& settings) {
    const int16_t closedType = settings.closedType;
    if (closedType == kNoClosedTypeToConvert) return;
    if (closedType == 0 || closedType == 1 || closedType == -1) settings.alwaysControl = false;
    if (closedType == 2) settings.alwaysControl = true;
    auto set = [&settings](bool useDefault, int16_t inlet, int16_t outlet) {
        settings.useDefault = useDefault;
        settings.inlet = inlet;
        settings.outlet = outlet;
    };
    const bool pressureValve = valveType == ControlValveKind::PRV || valveType == ControlValveKind::PSV;
    switch (closedType) {
    case 0:
        if (pressureValve) set(false, 0, 0);
        else if (valveType == ControlValveKind::FCV || valveType == ControlValveKind::PDCV) set(true, 0, 0);
        break;
    case 1:
    case 2:
        if (valveType == ControlValveKind::PRV) set(true, 0, 1);
        else if (valveType == ControlValveKind::PSV) set(true, 1, 0);
        else if (valveType == ControlValveKind::FCV || valveType == ControlValveKind::PDCV) set(true, 0, 0);
        break;
    case -1:
        if (pressureValve) set(false, 1, 1);
        else if (valveType == ControlValveKind::FCV) set(false, 1, 0);
        else if (valveType == ControlValveKind::PDCV) set(true, 0, 0);
        break;
    default: break;
    }
    // Marks the job as done, so a second call returns at the top instead of overwriting failure
    // actions edited since.
    settings.closedType = kNoClosedTypeToConvert;
}
}  // namespace

std::unique_ptr<CJctType> MakeJctControlValve() { return std::make_unique<CJctControlValve>(); }

// BuildJctTypeData writes the layout that ParseJctTypeData expects for versions above 1, so a
// change of layout needs a higher number here and a branch there.
CJctControlValve::CJctControlValve() : CJctType(kControlValveType) { JctTypeVerNum = 2; }

CJctCommon* CJctControlValve::parentJunction() const { return ParentJunction(); }

// Stores the diameter and recomputes Fp and xTP when updateIDSolver reports true, since
// UpdateLossFactor works from IDSolver and not from the entered number.
void CJctControlValve::ID(float value) {
    id_ = value;
    if (updateIDSolver()) UpdateLossFactor(0);
}

void CJctControlValve::IDUnits(const std::string& value) {
    idUnits_ = value;
    // The number is unchanged but means another size in the new unit, so it goes through the
    // setter again.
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
    // Has to leave a table in place: the reader and the copy use OpenPctInfo without a null test
    // after the same call.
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
    // Written as today's reader settles them, so that what is written reads back as written.
    FailureSettings failure = failureSettingsOf(*this);
    applyDefaultFailureAction(ValveType, failure);
    // A closed type still waiting replaces whatever the defaults just gave. A PSV with default on
    // and closed type -1 first gets 1 and 0, then ends as default off with 1 and 1, and -2 is
    // written as its closed type.
    if (failure.closedType >= -1) convertClosedType(ValveType, failure);
    r += field(int32_t{ValveType}) + field(int32_t{ControlType}) + field(int32_t{Stagnation}) + field(ControlValue) +
         textField(ControlUnits) + field(int32_t{RemoteJct}) + field(int32_t{RemoteJctInOut}) +
         field(int32_t{failure.closedType}) + field(int32_t{ValveState}) + field(int32_t{LossType}) +
         field(FullOpenLoss);
    r += dataSetField(OpenPctInfo.get());
    if (!CustomJctDataOnly) {
        r += field(int32_t{OptimizeFlag}) + listField(CVListName) + field(int32_t{LinkData}) +
             constraintNameFields();
        r += listField(JctCostDBDesc);
    }
    r += flagField(failure.alwaysControl) + flagField(failure.useDefault) + field(int32_t{failure.inlet}) +
         field(int32_t{failure.outlet});
    if (!CustomJctDataOnly) r += BuildExtendedTimeFields(TransientSpecialCondition);
    r += field(FullOpenXt) + field(FD) + field(FL) + field(id_) + textField(idUnits_);
    return r;
}

void CJctControlValve::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                        bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                        float ConvertFromVer) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(ValveType);
    read.integer(ControlType);
    read.integer(Stagnation);
    read.single(ControlValue);
    read.text(ControlUnits);
    // The older set points of a head and a head loss are dropped; a flow control valve's actual volume is held by
    // the run at the density of its inlet.
    if (ControlType == 0 && !HoldsActualVolume()) {
        // A PRV with control type 0 leaves here with type 1, value 0 and units "None", which
        // JctPropertiesOK reports as an undefined control setting. The test reads the valve type
        // and units too, so it has to stay below the reads of all three.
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
    // A record converted from 2.0 is read no further than the full-open loss. The table has just
    // been cleared, and the members not yet read keep the values they had.
    if (ConvertFromVer == 2.0f) return;
    OpenPctInfo->ParseDataSetData(DataString, IPos, true);

    // Called from two places: versions below 2 have these fields directly after the table or cost
    // data, later ones have them after the failure actions and the extended-time block.
    auto readValveFields = [&] {
        read.single(FullOpenXt);
        read.single(FD);
        read.single(FL);
        // Read into a local so that the value reaches the member through ID(), which may run
        // UpdateLossFactor; that copies FullOpenXt, so the Xt has to be read before.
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
        // These records carry cost multipliers and groups that belong to the junction, so they are
        // passed to the parent. Each field is read before the parent is tested: without a parent
        // the position must still move on to the valve fields.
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
        // Settled on the valve itself, which needs the ValveType read above. Lower versions skip
        // this, so their closed type waits, and BuildJctTypeData converts it in its copy.
        ApplyDefaultFailureAction();
        if (ClosedType >= -1) ConvertClosedTypeToFailureActions();
        if (!CustomJctDataOnly) ParseExtendedTimeFields(DataString, IPos, SepType, TransientSpecialCondition, ErrFlag);
        readValveFields();
    }
    // As NoLoss, a Cv of 0 no longer needs a loss value or an Xt in JctPropertiesOK. A table loss
    // of 0 is not changed.
    if (LossType == ControlValveLoss::Cv && FullOpenLoss == 0.0f) LossType = ControlValveLoss::NoLoss;
}

void CJctControlValve::ApplyDefaultFailureAction() {
    FailureSettings settings = failureSettingsOf(*this);
    applyDefaultFailureAction(ValveType, settings);
    putFailureSettings(*this, settings);
}

void CJctControlValve::ConvertClosedTypeToFailureActions() {
    FailureSettings settings = failureSettingsOf(*this);
    convertClosedType(ValveType, settings);
    putFailureSettings(*this, settings);
}

std::string CJctControlValve::RemoveNonCustomData(const std::string& InString) {
    std::string text = InString;
    if (ValveType == ControlValveKind::PRV || ValveType == ControlValveKind::PSV)
        text = CommonStrings::ClearDelimitedField(text, 4, 0);
    for (int32_t n : {5, 6, 9}) text = CommonStrings::ClearDelimitedField(text, n, 0);
    const std::string table = OpenPctInfo ? OpenPctInfo->BuildDataSetData(true) : std::string();
    // Fields behind the table move with its size: with 6 commas in the table, fields 20 to 23 are
    // cleared. InString must therefore have been built with the table this valve holds now.
    const int32_t b = CommonStrings::CountOccurrences(table, ",");
    for (int32_t n = b + 14; n <= b + 17; ++n) text = CommonStrings::ClearDelimitedField(text, n, 0);
    return text;
}

// ---------------------------------------------------------------- copy

void CJctControlValve::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    if (OtherJct.JctType != kControlValveType) return;
    const auto* other = dynamic_cast<const CJctControlValve*>(OtherJct.SpecificJunctionType());
    // Copying onto itself has to stop here: the table and constraints are cleared below before
    // they are read from the source.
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
    // The setters can run UpdateLossFactor, which reads LossType, FullOpenLoss and FullOpenXt, so
    // these are copied first.
    ID(other->id_);
    IDUnits(other->idUnits_);
    FD = other->FD;
    FL = other->FL;
    ClearAllOpenPctData(false);
    // The contents go into this valve's own table, so the two valves do not share one; a source
    // without a table leaves this one cleared.
    if (other->OpenPctInfo) OpenPctInfo->CopyMeFrom(*other->OpenPctInfo);
    CopyOptimizationData(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyExtendedTimeBlockFrom(*other);
}

void CJctControlValve::CopyOptimizationData(const CJctType& other) {
    // Without this the names would be added to those already here. It also means other must not be
    // this valve, whose list would be gone before the loop. A different junction type passes on
    // just its OptimizeFlag.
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

bool CJctControlValve::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    bool ok = true;
    auto add = [&](const std::string& name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    // Judged by the units and not the number: 0 can be a valid set point, while an unset valve
    // carries "None".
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
