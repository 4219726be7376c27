// CJctCompressor: custom-library subset, copy between junctions, optimization data, global-edit changes and
// raw-data references.
#include "model/compressors/CJctCompressor.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cctype>

namespace {

// Falls back to scenario 0 when no scenario provider is linked, so references can still be
// registered.
int16_t jctCompressorCopyCurrentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

// Accepts "RDS" followed by one or more digits: "RDS12" passes, while "RDS", "RDS1a" and "rds12"
// do not. The cast is required because isdigit is undefined for negative char values.
bool isDataSetKey(const std::string& field) {
    if (field.size() < 4 || field.compare(0, 3, "RDS") != 0) return false;
    for (size_t i = 3; i < field.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(field[i]))) return false;
    return true;
}

}  // namespace

// Works in two passes over a comma-separated record: first by content, blanking data-set keys
// wherever they stand, then by position, clearing a fixed set of fields. The positions are
// computed from this object's own configurations and seal drags, so InString must describe the
// same state as the object.
std::string CJctCompressor::RemoveNonCustomData(const std::string& InString) {
    // Data-set keys name one model's shared sets, not the machine: blank them (the field stays).
    std::string text;
    text.reserve(InString.size());
    size_t start = 0;
    while (true) {
        // Commas are copied even when a field is dropped, so later positions do not shift:
        // "A,RDS12,B" becomes "A,,B". After a trailing comma start equals the length, for which
        // substr returns an empty string, and the loop ends normally.
        const size_t comma = InString.find(',', start);
        const std::string field = InString.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!isDataSetKey(field)) text += field;
        if (comma == std::string::npos) break;
        text += ',';
        start = comma + 1;
    }
    // Two blocks of variable length sit inside the record: the configurations, b fields in total,
    // and the seal drags, three fields each. With b = 20 and two seal drags, m3 is 6, so b + 15 is
    // field 35 and b + m3 + 24 is field 50. A new field in either block must be counted here too.
    int32_t b = 0;
    for (const auto& c : configs_) b += c->NumRecordFields();
    const int32_t m3 = 3 * NumSealDrags();
    // Fields 4, 5 and 13 take no offset, the next two shift with the configurations alone, and
    // those from 24 on shift with both blocks. Offsets 29 and 30 are left out on purpose by the
    // two ranges and keep their content.
    std::vector<int32_t> fields = {4, 5, 13, b + 15, b + 16};
    for (int32_t f = 24; f <= 28; ++f) fields.push_back(b + m3 + f);
    for (int32_t f = 31; f <= 34; ++f) fields.push_back(b + m3 + f);
    fields.push_back(b + m3 + 45);
    // The positions were all worked out beforehand, so this depends on clearing a field without
    // removing its comma.
    for (int32_t f : fields) text = CommonStrings::ClearDelimitedField(text, f, 0);
    return text;
}

// Replaces the constraints rather than merging them. OptimizeFlag comes from any junction type,
// the rest only from another compressor. The names are cleared before other is read, so other must
// not be this object; CopyJctTypeFrom rules that out before calling.
void CJctCompressor::CopyOptimizationData(const CJctType& other) {
    ClearConstraints();
    OptimizeFlag = other.OptimizeFlag;
    if (const auto* o = dynamic_cast<const CJctCompressor*>(&other)) {
        for (const std::string& name : o->ConstraintNames()) AddConstraint(name);
        CompressorListName = o->CompressorListName;
        LinkData = o->LinkData;
    }
}

// A negative CopyLevel refreshes the curve of one configuration; zero or above copies the whole
// compressor. If the other junction is not a compressor, or is this one, nothing changes; the self
// test matters because the full copy empties this object's lists before reading the source's.
void CJctCompressor::CopyJctTypeFrom(CRawDataManager* rawData, const CJctCommon& OtherJct, int16_t CopyLevel) {
    const auto* other = OtherJct.JctType == kTypeCode ? dynamic_cast<const CJctCompressor*>(OtherJct.SpecificJunctionType())
                                                      : nullptr;
    if (!other || other == this) return;
    // The previous value is kept, not assumed false, so a copy made in the middle of a larger load
    // leaves that load's flag as it was.
    const bool savedLoading = loading_;
    loading_ = true;

    if (CopyLevel < 0) {
        // The level is a negated configuration number: -2 refreshes configuration 2. Its partner
        // in the source is found by data-set key, not by position, so the two lists may be ordered
        // differently. Without a match, units and constants both stay as they are; they are
        // changed together because the constants mean nothing without their units.
        const int16_t c = static_cast<int16_t>(-CopyLevel);
        CCompressorConfiguration* mine = CompConfig(c);
        const CCompressorConfiguration* theirs = mine ? other->CompConfig(other->GetRawDataConfigIndex(mine->RawDataFileName)) : nullptr;
        if (mine && theirs) {
            PressureType = other->PressureType;
            PressureUnits = other->PressureUnits;
            FlowType = other->FlowType;
            FlowUnits = other->FlowUnits;
            PowerType = other->PowerType;
            PowerUnits = other->PowerUnits;
            mine->CopyCurveConstantsFrom(*theirs);
        }
        loading_ = savedLoading;
        return;
    }

    CompressorType(other->compressorType_);
    designFlowHeadUnits_ = other->designFlowHeadUnits_;
    DesignFlowHead(other->designFlowHead_);
    Stagnation = other->Stagnation;
    PressureType = other->PressureType;
    PressureUnits = other->PressureUnits;
    FlowType = other->FlowType;
    FlowUnits = other->FlowUnits;
    PowerType = other->PowerType;
    PowerUnits = other->PowerUnits;
    ClearConfigs(rawData);
    CurrentConfig = other->CurrentConfig;
    const int16_t number = parentNumber();
    for (const auto& source : other->configs_) {
        AddPumpConfig();
        // Each configuration is duplicated by writing it to a record and parsing that into the one
        // just appended, so BuildData and ParseData must agree on every field. A field missing
        // from the record would not reach the copy.
        const std::string record = source->BuildData(9999);
        int32_t position = 2;
        int16_t err = 0;
        configs_.back()->ParseData(record, position, 0, JctTypeVerNum, err);
        CCompressorConfiguration& copy = *configs_.back();
        // The copied key names a data set shared with the source, so this junction has to register
        // its own use of it. If that fails, or there is no manager, the key becomes "None" and the
        // copy does not name a set it holds no reference to. A compressor with no positive parent
        // index keeps the key unregistered.
        if (ParentJctIndex > 0 && CommonStrings::IsStringDefined(copy.RawDataFileName)) {
            const bool added =
                rawData && rawData->AddRawDataReference(copy.RawDataFileName, number, jctCompressorCopyCurrentScenario(),
                                                        kJunctionObjectKind) != 0;
            if (!added) copy.RawDataFileName = "None";
        }
    }
    Speed = other->Speed;
    CompressorState = other->CompressorState;
    ImpellerData = other->ImpellerData;
    IntegralCheckValve = other->IntegralCheckValve;
    CurrentSealDrag = other->CurrentSealDrag;
    // Emptied first so the source's entries replace the old ones; the accessors number seal drags
    // from 1.
    sealDrags_.clear();
    for (int16_t i = 1; i <= other->NumSealDrags(); ++i)
        AddSealDrag(other->SealDragName(i), CommonNumbers::ParseSingle(other->SealDrag(i), true), other->SealDragUnits(i));
    ShaftSize = other->ShaftSize;
    ShaftSizeUnits = other->ShaftSizeUnits;
    MaxImpellerDia = other->MaxImpellerDia;
    MinImpellerDia = other->MinImpellerDia;
    MaxMinImpellerDiaUnits = other->MaxMinImpellerDiaUnits;
    // The control type and the if-exceeded flag are written straight to their fields, past the
    // setters. The flags that depend on them are brought up to date once, at the end, when the
    // units, value and remote junction are also in place.
    controlType_ = other->controlType_;
    ControlValue = other->ControlValue;
    ControlUnits = other->ControlUnits;
    controlIfExceeded_ = other->controlIfExceeded_;
    ControlPressureStagnation = other->ControlPressureStagnation;
    RemoteJct = other->RemoteJct;
    RemoteJctInOut = other->RemoteJctInOut;
    ViscosityCorrection = other->ViscosityCorrection;
    MaxEfficiencyType = other->MaxEfficiencyType;
    MaxEfficiencyFlow = other->MaxEfficiencyFlow;
    MaxEfficiencyFlowUnits = other->MaxEfficiencyFlowUnits;
    ThermalEffType = other->ThermalEffType;
    ThermalPercentage = other->ThermalPercentage;
    ThermalPercentageUnits = other->ThermalPercentageUnits;
    AdjustCurveForDensity = other->AdjustCurveForDensity;
    BaseFanDensity = other->BaseFanDensity;
    BaseFanDensityUnits = other->BaseFanDensityUnits;
    NumPumps = other->NumPumps;
    CopyOptimizationData(*other);
    NPSHRefElevation = other->NPSHRefElevation;
    nominalEfficiency_ = other->nominalEfficiency_;
    NominalEfficiencyUnits(other->nominalEfficiencyUnits_);
    NominalNPSH = other->NominalNPSH;
    NominalNPSHUnits = other->NominalNPSHUnits;
    bepFlow_ = other->bepFlow_;
    // Clearing first means that a source without motor or drive data leaves none behind here. The
    // copies write through motorEff_ and vfdEff_, so both objects must exist after the clear.
    ClearAllMotorAndVFDEffData(false);
    if (other->motorEff_) motorEff_->CopyMeFrom(*other->motorEff_);
    if (other->vfdEff_) vfdEff_->CopyMeFrom(*other->vfdEff_);
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyExtendedTimeBlockFrom(*other);

    // The flag is lowered for this one call so that the update runs as it would outside a load,
    // then goes back to what the caller had.
    loading_ = false;
    UpdateControlFlags(RunHandle{});
    loading_ = savedLoading;
}

// Moves the data-set references of the configurations from the old junction number to the new one,
// in the current scenario only. Configurations without a key have nothing to move.
void CJctCompressor::UpdateRawDataLink(JunctionsModelModuleState& /*junctions*/, CRawDataManager* rawData,
                                       int16_t OldNumber, int16_t NewNumber) {
    if (!rawData) return;
    const int16_t scenario = jctCompressorCopyCurrentScenario();
    for (const auto& c : configs_) {
        if (CommonStrings::IsStringUndefined(c->RawDataFileName)) continue;
        // Removal comes first: if both numbers were equal, the opposite order could take away the
        // reference just added.
        rawData->RemoveRawDataReference(c->RawDataFileName, OldNumber, scenario);
        rawData->AddRawDataReference(c->RawDataFileName, NewNumber, scenario, kJunctionObjectKind);
    }
}

// The key is passed by reference and overwritten with "None" when it cannot be registered,
// including when rawData is null. A key that is already undefined is left as it is.
void CJctCompressor::UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) {
    if (CommonStrings::IsStringUndefined(RawDataKey)) return;
    const bool added =
        rawData && rawData->AddRawDataReference(RawDataKey, JctNumber, jctCompressorCopyCurrentScenario(), kJunctionObjectKind) != 0;
    if (!added) RawDataKey = "None";
}

// Copies the ticked rows one by one and returns true only if a transient table was refused for its
// units. A refusal does not stop the other rows. False therefore also covers a source that is not
// a compressor or is this same object, where nothing is copied.
bool CJctCompressor::CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                             const std::vector<int16_t>& TickedIds) {
    const auto* source = SourceJct.JctType == kTypeCode ? dynamic_cast<const CJctCompressor*>(SourceJct.SpecificJunctionType())
                                                        : nullptr;
    if (!source || source == this) return false;
    bool refused = false;
    bool modelCopied = false;
    CJctCommon* parent = parentJunction();
    const int16_t number = parentNumber();
    // Rows are applied in the order given, and that can change the result: with {152, 142} the
    // transient units are compared with the control units just copied, with {142, 152} against the
    // old ones.
    for (const int16_t id : TickedIds) {
        switch (id) {
        // Four rows describe parts of one model, so ticking any of them copies the whole model.
        // The flag makes this happen once; a second round would empty and rebuild the
        // configurations and register their keys again.
        case 102: case 103: case 104: case 119: {
            if (modelCopied) break;
            modelCopied = true;
            // Has to be read before the CompressorType call below makes the two equal. Speed is
            // touched only when the model changes, so copying a curve onto a curve keeps the
            // target's speed unless row 106 is ticked as well.
            const bool modelsDiffer = source->compressorType_ != compressorType_;
            if (source->compressorType_ != CompressorModel::Curve) {
                if (modelsDiffer) Speed = -1.0f;
                CompressorType(source->compressorType_);
                designFlowHeadUnits_ = source->designFlowHeadUnits_;
                DesignFlowHead(source->designFlowHead_);
                nominalEfficiency_ = source->nominalEfficiency_;
                NominalEfficiencyUnits(source->nominalEfficiencyUnits_);
            } else {
                if (modelsDiffer) Speed = source->Speed;
                ClearConfigs(rawData);
                CompressorType(source->compressorType_);
                PressureType = source->PressureType;
                PressureUnits = source->PressureUnits;
                FlowType = source->FlowType;
                FlowUnits = source->FlowUnits;
                PowerType = source->PowerType;
                PowerUnits = source->PowerUnits;
                Stagnation = source->Stagnation;
                CurrentConfig = source->CurrentConfig;
                for (const auto& config : source->configs_) {
                    AddPumpConfig();
                    const std::string record = config->BuildData(9999);
                    int32_t position = 2;
                    int16_t err = 0;
                    configs_.back()->ParseData(record, position, 0, JctTypeVerNum, err);
                    CCompressorConfiguration& copy = *configs_.back();
                    if (CommonStrings::IsStringDefined(copy.RawDataFileName)) {
                        const bool added = rawData && rawData->AddRawDataReference(copy.RawDataFileName, number,
                                                                                   jctCompressorCopyCurrentScenario(), kJunctionObjectKind) != 0;
                        if (!added) copy.RawDataFileName = "None";
                    }
                }
            }
            break;
        }
        case 151: Stagnation = source->Stagnation; break;
        case 105:
            designFlowHeadUnits_ = source->designFlowHeadUnits_;
            DesignFlowHead(source->designFlowHead_);
            break;
        case 106:
            Speed = source->Speed;
            // A speed taken from the source replaces any control: the type is reset and the
            // dependent flags follow. A later 152 in the same list can bring a control back.
            controlType_ = CompressorControl::None;
            UpdateControlFlags(RunHandle{});
            break;
        case 152:
            controlType_ = source->controlType_;
            ControlValue = source->ControlValue;
            ControlUnits = source->ControlUnits;
            ControlPressureStagnation = source->ControlPressureStagnation;
            UpdateControlFlags(RunHandle{});
            break;
        case 107: ControlIfExceeded(source->controlIfExceeded_); break;
        case 124:
            ThermalPercentage = source->ThermalPercentage;
            ThermalEffType = source->ThermalEffType;
            break;
        case 114:
            AdjustCurveForDensity = source->AdjustCurveForDensity;
            BaseFanDensity = source->BaseFanDensity;
            BaseFanDensityUnits = source->BaseFanDensityUnits;
            break;
        case 115: OptimizeFlag = source->OptimizeFlag; break;
        case 116: CompressorListName = source->CompressorListName; break;
        case 117:
            ClearConstraints();
            for (const std::string& name : source->ConstraintNames()) AddConstraint(name);
            break;
        case 128:
            nominalEfficiency_ = source->nominalEfficiency_;
            NominalEfficiencyUnits(source->nominalEfficiencyUnits_);
            break;
        case 140: NumPumps = source->NumPumps; break;
        case 139:
            ClearAllMotorAndVFDEffData(false);
            if (source->motorEff_) motorEff_->CopyMeFrom(*source->motorEff_);
            if (source->vfdEff_) vfdEff_->CopyMeFrom(*source->vfdEff_);
            break;
        case 142: case 143: {
            // Maps 142 to table 0 and 143 to table 1.
            const int16_t i = static_cast<int16_t>(id - 142);
            // The units a table must have depend on what it drives: the control units if a control
            // is active, "Percent" for the speed of a curve, otherwise the units of the fixed
            // value. With a psia control, a table in lbm/sec is refused and one in psia is taken.
            const std::string expected = controlType_ >= 1 ? ControlUnits
                                         : compressorType_ == CompressorModel::Curve ? std::string("Percent")
                                                                                      : designFlowHeadUnits_;
            const CRawDataSet* set = source->TransientData(i);
            const std::string theirs = set ? set->YUnits(1) : std::string();
            // A source table in "Percent" is accepted whatever is expected, and so is any table
            // when no expected units are defined.
            if (theirs == expected || CommonStrings::IsStringUndefined(expected) || theirs == "Percent") {
                ClearAllTransientData(i, false);
                if (set) TransientData(i)->CopyMeFrom(*set);
                // One setting serves both tables, so copying either of them also changes how the
                // other is read.
                PctDependentValues = source->PctDependentValues;
            } else {
                // Recorded before the parent test, so the caller learns of the refusal even when
                // there is no junction to hold the messages. The existing table is left untouched.
                refused = true;
                if (parent) {
                    const std::string j = std::to_string(number);
                    parent->AddStringToErrorArray("Junction J" + j + " - New transient data units (" + theirs +
                                                  ") do not match original Compressor control units (" + expected + ").");
                    parent->AddStringToErrorArray("  -- Set the transient data units for J" + j +
                                                  " by selecting the correct Compressor control units");
                    parent->AddStringToErrorArray("  -- on the Compressor Model or Variable Speed tabs, or by applying changes to the J" +
                                                  j + " Compressor control data.");
                }
            }
            break;
        }
        case 145: TransientSpecialCondition = source->TransientSpecialCondition; break;
        case 146:
            // One tick covers both tables. The getter's result is compared with 0 to give the
            // setter its true or false.
            RepeatTransient(0, source->RepeatTransient(0) != 0);
            RepeatTransient(1, source->RepeatTransient(1) != 0);
            break;
        case 147: AbsoluteTime = source->AbsoluteTime; break;
        case 148: case 149: Event[static_cast<size_t>(id - 148)] = source->Event[static_cast<size_t>(id - 148)]; break;
        default: break;
        }
    }
    // Run once more after the loop because rows such as the model or units may have changed what
    // the flags depend on without updating them; the solver variables are then set up from the
    // final state.
    UpdateControlFlags(RunHandle{});
    InitializeSolverVariables(RunHandle{}, true);
    return refused;
}
