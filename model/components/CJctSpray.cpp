// CJctSpray: defaults, the per-pipe values and their shifting, the record part with its custom-library subset,
// the scenario-difference text and the copy between junctions.
#include "model/components/CJctSpray.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <algorithm>

namespace {

// Scenario index that UpdateRawDataRefs attaches to its data references. Without linked scenarios
// it falls back to 0.
int16_t currentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

int16_t integerOf(const std::string& field) { return CommonNumbers::ParseInteger(field); }

}  // namespace

std::unique_ptr<CJctType> MakeJctSpray() { return std::make_unique<CJctSpray>(); }

// The version number set here is what BuildJctTypeScenarioData hands to oldLayout, so it decides
// whether a scenario record is walked in the old or the current layout.
CJctSpray::CJctSpray() : CJctType(kTypeCode) {
    JctTypeName = COMPDATA::GetJunctionTypeName(kTypeCode);
    JctTypeVerNum = 2;
    JctHasPipeValues = JctHasRestrictedArea = JctHasCostData = JctHasConstraints = JctSupportsSpecialCondition =
        JctHasEvents = JctSupportsTransientData = true;
    JctDirectionalType = 0;
    JctSupportsReferencePressure = false;
    LossType = SprayLoss::DischargeCoefficient;
}

CJctCommon* CJctSpray::parentJunction() const {
    return ParentJunction();
}

// A spray without a parent junction counts as having special condition 0.
int16_t CJctSpray::parentSpecialCondition() const {
    const CJctCommon* parent = parentJunction();
    return parent ? parent->SpecialCondition() : int16_t{0};
}

// ---------------------------------------------------------------- per-pipe values

float CJctSpray::pipeValue(const std::array<float, 5>& values, int16_t index, int16_t pipesInUse) {
    // Positions are 1-based in arrays of five, so slot 0 stays unused. A position above the pipe
    // count reads as 0 even when its slot still holds a value.
    if (index < 1 || index > kMaxPipes || index > pipesInUse) return 0.0f;
    return values[static_cast<size_t>(index)];
}

// A write outside the pipes in use is dropped without a report, so NumJctTypePipes has to be set
// before any value is stored through K_In, K_Out or ElevationDelta.
void CJctSpray::setPipeValue(std::array<float, 5>& values, int16_t index, float value) {
    if (index < 1 || index > NumJctTypePipes || index > kMaxPipes) return;
    values[static_cast<size_t>(index)] = value;
}

// Works in three modes. With OtherJctIndex of 0 or more, the values come from that junction's
// position FromIndex. With both positions positive, one pipe moves within this spray and those
// between close up. With only ToIndex positive, that position is zeroed. Any other combination
// changes nothing.
void CJctSpray::ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex,
                            const JunctionsModelModuleState* OtherJcts) {
    auto inRange = [](int16_t i) { return i >= 1 && i <= kMaxPipes; };
    // Writes the arrays directly and is bounded by kMaxPipes alone, unlike the setters, so a
    // position beyond the present NumJctTypePipes can still be filled.
    auto put = [&](int16_t i, float kIn, float kOut, float elev) {
        if (!inRange(i)) return;
        kIn_[static_cast<size_t>(i)] = kIn;
        kOut_[static_cast<size_t>(i)] = kOut;
        elev_[static_cast<size_t>(i)] = elev;
    };
    auto own = [&](int16_t i, std::array<float, 5>& values) { return inRange(i) ? values[static_cast<size_t>(i)] : 0.0f; };
    if (OtherJctIndex >= 0) {
        const CJctCommon* otherJct = JctTypeRules::JunctionInList(OtherJcts, OtherJctIndex);
        const CJctType* other = otherJct ? otherJct->SpecificJunctionType() : nullptr;
        // Reads through the virtual getters, so the source may be another junction type. A
        // junction that is not found, or has no type object, gives zeros.
        if (other) put(ToIndex, other->K_In(FromIndex), other->K_Out(FromIndex), other->ElevationDelta(FromIndex));
        else put(ToIndex, 0.0f, 0.0f, 0.0f);
        return;
    }
    if (FromIndex > 0 && ToIndex > 0) {
        // The moved values are saved first because the first pass of either loop overwrites
        // position FromIndex.
        const float kIn = own(FromIndex, kIn_), kOut = own(FromIndex, kOut_), elev = own(FromIndex, elev_);
        // Moving down the list: with K values 10, 20, 30, 40 and a move from 1 to 3, position 1
        // takes 20, position 2 takes 30 and position 3 gets the saved 10, giving 20, 30, 10, 40.
        if (FromIndex < ToIndex) {
            for (int16_t j = FromIndex; j < ToIndex; ++j)
                put(j, own(static_cast<int16_t>(j + 1), kIn_), own(static_cast<int16_t>(j + 1), kOut_),
                    own(static_cast<int16_t>(j + 1), elev_));
        } else {
            // The opposite direction has to run downwards, or a value would be copied over its
            // neighbour before that was read. From 3 to 1, the values 10, 20, 30, 40 become 30,
            // 10, 20, 40.
            for (int16_t j = FromIndex; j > ToIndex; --j)
                put(j, own(static_cast<int16_t>(j - 1), kIn_), own(static_cast<int16_t>(j - 1), kOut_),
                    own(static_cast<int16_t>(j - 1), elev_));
        }
        put(ToIndex, kIn, kOut, elev);
        return;
    }
    if (ToIndex > 0) put(ToIndex, 0.0f, 0.0f, 0.0f);
}

// ---------------------------------------------------------------- defaults

void CJctSpray::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    // The arrays are filled directly because the setters would skip positions above the current
    // pipe count and leave old values there.
    kIn_.fill(0.0f);
    kOut_.fill(0.0f);
    elev_.fill(0.0f);
    InitializeLossData(CompressorsState().CompressorPreferences.HGLPressure, CompressorsState().CompressorPreferences.FlowRate, 0.0f);
    LossType = SprayLoss::DischargeCoefficient;
    FlowAreaUnits = "None";
    ExitPressureType = CompressorsState().CompressorPreferences.HGLPressure;
    ExitPressure = 1.0f;
    ExitPressureUnits = ExitTemperatureUnits = ElevationDeltaUnitsText = "None";
    // Goes through this class's own setter, which also puts the area in ft2 to -1 and passes that
    // on to the parent junction.
    RestrictedAreaUnits("None");
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    LossValue = 1.0f;
    InitializeExtendedTimeBlock();
    // These follow InitializeExtendedTimeBlock, so the spray's own defaults stand whatever that
    // call leaves in the block.
    PctDependentValues = 1;
    TransientSpecialCondition = 0;
    RepeatTransient(0, false);
    RepeatTransient(1, false);
    AbsoluteTime = TransientStart::StartTime;
    JctName = JctTypeName;
    MaxNumPipes = kMaxPipes;
    SpcCond = 0;
}

// ---------------------------------------------------------------- restricted area

void CJctSpray::RestrictedArea(float value) {
    // The qualified call stores the value in the base. An unqualified one would call this method
    // again without end. The test for undefined units comes after it, so -1 replaces whatever the
    // base computed.
    ComponentLossData::RestrictedArea(value);
    if (!CommonStrings::IsStringDefined(ComponentLossData::RestrictedAreaUnits())) RestrictedAreaSqFt = -1.0f;
    UpdateLossFactor(0);
}

void CJctSpray::RestrictedAreaUnits(const std::string& value) {
    ComponentLossData::RestrictedAreaUnits(value);
    if (!CommonStrings::IsStringDefined(value)) RestrictedAreaSqFt = -1.0f;
    UpdateLossFactor(0);
}

// Hands the area in ft2 to the parent, including the -1 that marks undefined units. A spray with
// no positive parent index has nobody to tell. The type of diameter change makes no difference
// here.
void CJctSpray::UpdateLossFactor(int32_t /*diaChangeType*/) {
    if (ParentJctIndex <= 0) return;
    if (CJctCommon* parent = parentJunction()) parent->CdASolverSet(RestrictedAreaSqFt);
}

// ---------------------------------------------------------------- record

std::string CJctSpray::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r;
    // The order of fields is a contract with ParseJctTypeData, BuildJctTypeScenarioData and
    // RemoveNonCustomData, so a field added or moved here has to be changed there as well. The
    // custom subset leaves out the pipe values, the optimization data and the extended-time block.
    if (!CustomJctDataOnly)
        for (int16_t i = 1; i <= std::min(NumJctTypePipes, kMaxPipes); ++i)
            r += field(K_In(i)) + field(K_Out(i)) + field(ElevationDelta(i));
    r += field(int32_t{SprayType}) + field(int32_t{LossType}) + field(int32_t{PressureType}) + textField(PressureUnits) +
         field(int32_t{FlowType}) + textField(FlowUnits) + field(MaxGraphX) + field(int32_t{CurveFitType}) +
         field(int32_t{NumCurveFitConsts});
    // The count goes out just before the constants, since the number of fields from here on
    // depends on it.
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) r += field(CurveFitConstant(i));
    r += field(FlowArea) + textField(FlowAreaUnits) + field(int32_t{SpargerHoles}) + field(LossValue);
    r += field(int32_t{ExitPressureType}) + field(ExitPressure) + textField(ExitPressureUnits) + field(ExitTemperature) +
         textField(ExitTemperatureUnits) + textField(ElevationDeltaUnitsText);
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + constraintNameFields() + listField(JctCostDBDesc);
    r += field(ComponentLossData::RestrictedArea()) + textField(ComponentLossData::RestrictedAreaUnits());
    if (!CustomJctDataOnly) r += BuildExtendedTimeFields(TransientSpecialCondition);
    return r;
}

void CJctSpray::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                                 int16_t /*DataStringVersion*/, int16_t& ErrFlag, float /*ConvertFromVer*/) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    if (!CustomJctDataOnly) {
        // The number of fields consumed follows the pipe count: two pipes take six.
        // NumJctTypePipes must therefore already equal the count the record was written with, or
        // every later field would be read from the wrong place.
        for (int16_t i = 1; i <= std::min(NumJctTypePipes, kMaxPipes); ++i) {
            float kIn = K_In(i), kOut = K_Out(i), elev = ElevationDelta(i);
            read.single(kIn);
            read.single(kOut);
            read.single(elev);
            K_In(i, kIn);
            K_Out(i, kOut);
            ElevationDelta(i, elev);
        }
    }
    read.integer(SprayType);
    read.integer(LossType);
    // The pressure type as read is held back until the end, where a 0 clears the whole curve.
    const int16_t pressureTypeRead = readLossCurveFields(read);
    read.single(FlowArea);
    read.text(FlowAreaUnits);
    read.integer(SpargerHoles);
    read.single(LossValue);
    read.integer(ExitPressureType);
    read.single(ExitPressure);
    read.text(ExitPressureUnits);
    // Type 0 is turned into type 1 with no units, so JctPropertiesOK lists the exit pressure as
    // undefined until a new one is entered. The three fields have been consumed by then, so the
    // reading position is not affected.
    if (ExitPressureType == 0) {
        ExitPressureType = 1;
        ExitPressure = 0.0f;
        ExitPressureUnits = "None";
    }
    read.single(ExitTemperature);
    read.text(ExitTemperatureUnits);
    read.text(ElevationDeltaUnitsText);
    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag);
        // The names replace the list, so reading a record into an existing object never doubles them.
        readConstraintNames(read);
        read.listText(JctCostDBDesc);
    }
    float restricted = ComponentLossData::RestrictedArea();
    // Uses the overriding setter, so the ft2 area and the parent's CdA follow the value read.
    if (read.single(restricted)) RestrictedArea(restricted);
    std::string restrictedUnits = ComponentLossData::RestrictedAreaUnits();
    // An empty field is the empty text, as it was written.
    if (read.text(restrictedUnits) || read.status() == READMOD::kFieldEmpty) RestrictedAreaUnits(restrictedUnits);
    if (!CustomJctDataOnly) {
        // The block reports into its own variable, and only a positive result is passed on, so a
        // clean block does not wipe out an error from the earlier fields.
        int16_t blockError = 0;
        ParseExtendedTimeFields(DataString, IPos, SepType, TransientSpecialCondition, blockError);
        if (blockError > 0) ErrFlag = blockError;
    }
    if (pressureTypeRead == 0) {
        // A head-based curve is no longer offered: the curve is cleared.
        PressureType = FlowType = 1;
        PressureUnits = FlowUnits = "None";
        for (int16_t i = 0; i < NumCurveFitConsts; ++i) CurveFitConstant(i, 0.0f);
    }
}

std::string CJctSpray::RemoveNonCustomData(const std::string& InString) {
    // Field NumCurveFitConsts + 20, counting the empty field before the first comma as 1, is the elevation
    // units, which a library component does not own.
    const int32_t target = NumCurveFitConsts + 20;
    int32_t fieldNumber = 1;
    size_t start = 0;
    while (fieldNumber < target) {
        const size_t comma = InString.find(',', start);
        // A text with fewer fields has no elevation units to remove and is returned as it came.
        if (comma == std::string::npos) return InString;
        start = comma + 1;
        ++fieldNumber;
    }
    const size_t end = InString.find(',', start);
    std::string result = InString;
    // Only the text between the commas goes, so later fields keep their numbers. Blanking field 3
    // of ",a,b,c" gives ",a,,c".
    result.erase(start, end == std::string::npos ? std::string::npos : end - start);
    return result;
}

// ---------------------------------------------------------------- scenario differences

std::string CJctSpray::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    using namespace CommonStrings;
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;
    const bool oldRecord = merge.oldLayout(JctTypeVerNum);
    // Slot 1 is the pipe block, walked with two values a pipe in an old record and three in the
    // current one. A compare skips it, along with the optimization and extended-time slots, which
    // matches the custom subset of BuildJctTypeData.
    if (full) walk.pipeBlock(1, oldRecord ? 2 : 3, merge.NumScenarioPipes, merge.NumParentPipes);

    // A zero type in the scenario (or an empty one over a zero parent) marks a field group for reset.
    auto resetMark = [&](JctScenarioWalk::Field& f) {
        if (f.ownRead() && !f.own.empty()) {
            if (integerOf(f.own) != 0) return false;
            if (oldRecord) {
                f.own = "1";
                return false;
            }
            return true;
        }
        return f.own.empty() && !f.parent.empty() && integerOf(f.parent) == 0;
    };

    // Slots follow the record's fields: 2 is the spray type, 3 the loss type, 4 the pressure type,
    // 10 and 11 the constant count and constants, 16 to 18 the exit pressure group, 26 and 27 the
    // restricted area. Each read moves on through the record, so the order of calls cannot change.
    for (int16_t slot = 2; slot <= 3; ++slot) walk.field(slot);
    JctScenarioWalk::Field pressureType = walk.read();
    const bool curveReset = resetMark(pressureType);
    walk.merge(4, pressureType);
    for (int16_t slot = 5; slot <= 9; ++slot) walk.field(slot);
    walk.list(10, 11, curveReset, "0");
    for (int16_t slot = 12; slot <= 15; ++slot) walk.field(slot);
    JctScenarioWalk::Field exitType = walk.read();
    const bool exitReset = resetMark(exitType);
    walk.merge(16, exitType);
    JctScenarioWalk::Field exitPressure = walk.read();
    JctScenarioWalk::Field exitUnits = walk.read();
    // Gives the same 0 and "None" that ParseJctTypeData sets for exit type 0. A field the scenario
    // left empty stays empty.
    if (exitReset) {
        if (!exitPressure.own.empty()) exitPressure.own = "0";
        if (!exitUnits.own.empty()) exitUnits.own = "None";
    }
    walk.merge(17, exitPressure);
    walk.merge(18, exitUnits);
    for (int16_t slot = 19; slot <= 21; ++slot) walk.field(slot);
    if (full) {
        walk.field(22);
        walk.list(23, 24);
        walk.field(25);
    }
    walk.field(26);
    walk.field(27);
    if (full) {
        for (int16_t slot = 28; slot <= 48; ++slot) walk.field(slot);
        walk.rawDataSet(49);
        walk.rawDataSet(50);
    }
    return walk.result();
}

// ---------------------------------------------------------------- copy

void CJctSpray::CopyOptimizationData(const CJctType& other) {
    OptimizeFlag = other.OptimizeFlag;
    // The own list is emptied before the other is read, so the source must be a different object.
    // A source that is not a spray leaves the list empty.
    ClearConstraints();
    if (const auto* spray = dynamic_cast<const CJctSpray*>(&other))
        for (const std::string& name : spray->ConstraintNames()) AddConstraint(name);
}

void CJctSpray::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t CopyLevel) {
    const auto* other = OtherJct.JctType == kTypeCode ? dynamic_cast<const CJctSpray*>(OtherJct.SpecificJunctionType())
                                                      : nullptr;
    // Nothing is copied from another junction type or from itself, but the parent still receives
    // the current CdA.
    if (!other || other == this) {
        UpdateLossFactor(0);
        return;
    }
    // Level 6 takes the loss curve alone and leaves the loss type and everything else as they are.
    if (CopyLevel == 6) {
        copyLossCurveFrom(*other);
        return;
    }
    SprayType = other->SprayType;
    LossType = other->LossType;
    copyLossCurveFrom(*other);
    FlowArea = other->FlowArea;
    FlowAreaUnits = other->FlowAreaUnits;
    SpargerHoles = other->SpargerHoles;
    LossValue = other->LossValue;
    ExitPressureType = other->ExitPressureType;
    ExitPressure = other->ExitPressure;
    ExitPressureUnits = other->ExitPressureUnits;
    ExitTemperature = other->ExitTemperature;
    ExitTemperatureUnits = other->ExitTemperatureUnits;
    ElevationDeltaUnitsText = other->ElevationDeltaUnitsText;
    // The area goes in through the base setter and the units through the overriding one, which
    // then settles the ft2 value and updates the parent once both are in place.
    ComponentLossData::RestrictedArea(other->ComponentLossData::RestrictedArea());
    RestrictedAreaUnits(other->ComponentLossData::RestrictedAreaUnits());
    // The source's pipe count sets the range, and the arrays are written directly, so the copy
    // does not depend on this spray's own count. Positions above the range keep their values.
    const int16_t pipes = std::min<int16_t>(OtherJct.NumberOfPipes(), kMaxPipes);
    for (int16_t i = 1; i <= pipes; ++i) {
        kIn_[static_cast<size_t>(i)] = other->K_In(i);
        kOut_[static_cast<size_t>(i)] = other->K_Out(i);
        elev_[static_cast<size_t>(i)] = other->ElevationDelta(i);
    }
    CopyOptimizationData(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyExtendedTimeBlockFrom(*other);
    UpdateLossFactor(0);
}

void CJctSpray::UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) {
    if (CommonStrings::IsStringUndefined(RawDataKey)) return;
    // Only these two loss types hold on to a data set. For the others the reference is released
    // and the caller's key becomes "None".
    const bool keep = LossType == SprayLoss::VariableK || LossType == SprayLoss::ResistanceCurve;
    if (!rawData) {
        if (!keep) RawDataKey = "None";
        return;
    }
    if (keep) {
        // A result below 1 counts as failure, and the key is reset so that it does not name a data
        // set this junction holds no reference to.
        if (rawData->AddRawDataReference(RawDataKey, JctNumber, currentScenario(), 1) < 1) RawDataKey = "None";
    } else {
        rawData->RemoveRawDataReference(RawDataKey, JctNumber, currentScenario());
        RawDataKey = "None";
    }
}
