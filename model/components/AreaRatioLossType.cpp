/*
 * Derives a standard type's loss factor from the ratio of its own flow area to the pipe areas, and
 * keeps the user's figures apart from the solver's. The user's area and units are converted into
 * one working area, flowAreaSqFt_, which the solver's setter overwrites directly. Either way
 * UpdateLossFactor follows, and its change code decides whether the K lands in the user's or the
 * solver's loss value. The kind, the unit conversion and the loss formula come from the derived
 * class through virtual methods.
 */
#include "model/components/AreaRatioLossType.h"

#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"

#include <algorithm>
#include <cstdlib>

AreaRatioLossType::AreaRatioLossType(int16_t typeCode, const LossComponentLayout& layout, int16_t lossValueField,
                                     const AreaRatioKinds& kinds)
    : LossComponentType(typeCode, layout), lossValueField_(lossValueField), kinds_(kinds) {}

// The switch goes one way: returning to K constant leaves the kind user specified until something
// else sets it.
void AreaRatioLossType::SetLossType(int16_t value) {
    LossType = value;
    if (value > ComponentLossModel::KConstant) kind() = kinds_.userSpecified;
}

void AreaRatioLossType::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    // Taken before InitializeLossData resets the loss data, so that types with
    // keepsSolverLossValue can get the last run's value back.
    const float solver = LossValueSolver;
    InitializeLossData(CompressorsState().CompressorPreferences.HGLPressure, CompressorsState().CompressorPreferences.FlowRate);
    if (kinds_.keepsSolverLossValue) LossValueSolver = solver;
    kind() = 0;
    LossType = ComponentLossModel::KConstant;
    R_D = -1.0f;
    initializeOwnFields();
    // Writes the area fields directly instead of through the setters, so no loss factor is
    // computed halfway through the reset.
    clearFlowArea();
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string AreaRatioLossType::leadingFields() const { return JctRecord::field(int32_t{kindValue()}); }

void AreaRatioLossType::readLeadingFields(JctRecord::Reader& read) { read.integer(kind()); }

void AreaRatioLossType::copyLeadingFieldsFrom(const LossComponentType& other) {
    kind() = static_cast<const AreaRatioLossType&>(other).kindValue();
}

void AreaRatioLossType::copyOwnGridRowFrom(int16_t id, const LossComponentType& source) {
    // Kind (106) and r/D (107) travel together whichever of the two is asked for, since the radius
    // has a meaning only with its kind. Other rows go to the derived class.
    if (id != 106 && id != 107) {
        copyAreaRowFrom(id, source);
        return;
    }
    const auto& other = static_cast<const AreaRatioLossType&>(source);
    kind() = other.kindValue();
    R_D = other.R_D;
    // Asked after the kind is copied, so it is the new kind that counts: a computed K cannot stand
    // beside a curve loss model.
    if (computesLossFactor()) LossType = ComponentLossModel::KConstant;
}

std::vector<ComponentGridRow> AreaRatioLossType::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    auto row = [&](int16_t id, std::string name, std::string value) {
        rows.push_back({false, std::move(name), std::move(value), id, ""});
    };
    rows.push_back({true, "Loss Model", "", 0, ""});
    row(106, kinds_.typeCaption, kindText());
    if (kindValue() == kinds_.roundEdged && R_D > 0.0f) row(107, "r/D", ComponentText::number(R_D));
    lossGridRows(rows);
    row(108, kinds_.areaCaption, ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    ownGridRows(rows);
    addBaseAreaGridRow(rows, 110);
    addCdAGridRow(rows, 109);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    addOptimizationGridRows(rows, 111, 112);
    return rows;
}

bool AreaRatioLossType::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) {
    bool ok = true;
    // Records each item even after an earlier one failed, so the list of defined items is
    // complete; ok only remembers whether one was missing.
    auto item = [&](const char* name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    item(kinds_.areaCaption, flowAreaGiven());
    if (kindValue() == kinds_.roundEdged) item("r/D", R_D > 0.0f);
    ownPropertyItems(item);
    // The call stands before ok on purpose: with the operands swapped, a missing item would skip
    // the loss and base area checks.
    return lossAndBaseAreaCheck(Parent, rawData, AllowExtendedResults) && ok;
}

std::vector<std::string> AreaRatioLossType::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back(std::string(kinds_.typeCaption) + ": " + kindText());
    if (kindValue() == kinds_.roundEdged && R_D > 0.0f) lines.push_back("r/D= " + ComponentText::number(R_D));
    lossPopUpLines(lines, layout().cdModel);
    multipliersPopUpLine(lines, full);
    if (full || CommonStrings::IsStringDefined(flowAreaUnits_))
        lines.push_back(std::string(kinds_.areaCaption) + ": " + ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    cdaPopUpLine(lines, full);
    ownPopUpLines(lines, full);
    baseAreaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

void AreaRatioLossType::FlowArea(float value) {
    // Compared before the assignment. The flag forces a new K even if the converted area equals
    // the working one.
    const bool changed = value != flowArea_;
    flowArea_ = value;
    UpdateFlowAreaSqFt(changed);
}

void AreaRatioLossType::FlowAreaUnits(const std::string& value) {
    const bool changed = value != flowAreaUnits_;
    flowAreaUnits_ = value;
    UpdateFlowAreaSqFt(changed);
}

void AreaRatioLossType::FlowAreaSolver(float value) {
    // An unchanged value does no work here, which is why SetupInitialSolverData sets the field
    // itself and calls UpdateLossFactor.
    if (value == flowAreaSolver_) return;
    flowAreaSolver_ = value;
    flowAreaSqFt_ = value;
    UpdateLossFactor(1);
}

void AreaRatioLossType::UpdateFlowAreaSqFt(bool userValueChanged) {
    const float area = userFlowAreaSqFt();
    // A goal-seek or optimizer area may already stand in the working area: a new user value still gets its K.
    if (area == flowAreaSqFt_ && !userValueChanged) return;
    flowAreaSqFt_ = area;
    UpdateLossFactor(0);
}

void AreaRatioLossType::clearFlowArea() {
    flowArea_ = 0.0f;
    flowAreaUnits_ = "None";
    flowAreaSqFt_ = 0.0f;
    flowAreaSolver_ = 0.0f;
}

// Codes 0 and 2 update the user's loss value, 1 and 3 the solver's. A reduced upstream or
// downstream pipe as base area turns 0 into 2 and 1 into 3, and the pipe areas are then asked for
// with that code.
void AreaRatioLossType::UpdateLossFactor(int32_t diaChangeType) {
    // A component outside the junction list has no pipes to refer to.
    if (!(BaseAreaSqFt() > 0.0f) || ParentJctIndex <= 0) return;
    CJctCommon* parent = parentJunction();
    if (!parent) return;
    int32_t c = diaChangeType;
    if (BaseAreaType() == ComponentBaseArea::UpstreamPipeReduced || BaseAreaType() == ComponentBaseArea::DownstreamPipeReduced) {
        if (c == 0) c = 2;
        else if (c == 1) c = 3;
    }
    if (computesLossFactor()) {
        // Without a flow area there is no ratio to form: the junction is marked undefined and the
        // loss value stays as it was.
        if (!(flowAreaSqFt_ > 0.0f)) {
            parent->Defined = false;
        } else {
            JctPipeAccess& pipes = JctPipes();
            const float r = parent->BaseAreaRatio();
            // Pipe numbers may carry a sign, so the lookup uses the magnitude. A second pipe that
            // is absent or not found gives index 0, and its area then comes from
            // areaWithoutSecondPipe.
            const int16_t first = pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(parent->PipeNumber(1))));
            const int16_t second = parent->NumberOfPipes() >= 2
                                       ? pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(parent->PipeNumber(2))))
                                       : int16_t{0};
            if (first > 0 && parent->PipeNumber(1) != 0) {
                const double area1 = pipes.Area(first, c);
                const double area2 = second > 0 ? pipes.Area(second, c) : areaWithoutSecondPipe(area1);
                const float ratio1 = area1 > 0.0 ? static_cast<float>(flowAreaSqFt_ / area1) : 1.0f;
                const float ratio2 = area2 > 0.0 ? static_cast<float>(flowAreaSqFt_ / area2) : 1.0f;
                // Ratios are capped at 1. A flow area of 0.5 with pipe areas of 2.0 and 0.4 gives
                // 0.25 and 1.25, passed on as 0.25 and 1. A pipe area of 0 also counts as ratio 1,
                // which avoids the division.
                const std::optional<float> k = standardLossFactor(std::min(ratio1, 1.0f), std::min(ratio2, 1.0f), r);
                // A K that cannot be computed is stored as 0; for the user's value the junction is
                // also marked undefined, so that the 0 does not pass for a result.
                const float value = k ? *k : 0.0f;
                if (c == 0 || c == 2) {
                    // The user's value is the computed K; the solver's keeps its own until its case runs.
                    const float solver = LossValueSolver;
                    LossValueUser(value);
                    LossValueSolver = solver;
                    if (!k) parent->Defined = false;
                } else {
                    LossValueSolver = value;
                }
            }
        }
    }
    // The multipliers (the loss multiplier of a user-specified type only) and the CdA, looked up at the
    // reference diameter of the base area for every type.
    ComponentLossData::UpdateLossFactor(c);
}

void AreaRatioLossType::SetSolverLossValue(float NewValue) {
    if (usesUserLossValue()) LossValueSolver = NewValue;
}

std::string AreaRatioLossType::RemoveNonCustomData(const std::string& InString) {
    if (!computesLossFactor()) return InString;
    // The loss value's position moves with the number of curve constants: with 4 constants and
    // lossValueField_ 10 it is field 14.
    return CommonStrings::ClearDelimitedField(InString, NumCurveFitConsts + lossValueField_, 0);
}

void AreaRatioLossType::SetupInitialSolverData(int32_t, RunHandle) {
    UpdateFlowAreaSqFt();
    // The solver reads the standard type's K for this area: recompute it even when the stored area is
    // unchanged, since an optimizer trial or goal-seek step may have left another one.
    flowAreaSolver_ = flowAreaSqFt_;
    UpdateLossFactor(1);
    // Must come last: it replaces the solver's value only where the type takes the user's loss
    // value, and otherwise leaves the K just computed.
    SetSolverLossValue(LossValueUser());
}

bool AreaRatioLossType::lossAndBaseAreaCheck(const CJctCommon& Parent, const CRawDataManager* rawData,
                                             bool AllowExtendedResults) {
    const bool loss = lossValueCheck(Parent, rawData);
    // Only a failed loss check on a computed constant K can be excused, and only with extended
    // results allowed. A failed base area check still fails the whole.
    const bool tolerated = !loss && LossType == ComponentLossModel::KConstant && AllowExtendedResults &&
                           !usesUserLossValue();
    const bool base = baseAreaCheck();
    return (loss || tolerated) && base;
}

void AreaRatioLossType::readUserLossValue(float value) {
    // Saved and restored around the setter, so reading a record leaves the solver's loss value
    // alone.
    const float solver = LossValueSolver;
    LossValueUser(value);
    LossValueSolver = solver;
}

void AreaRatioLossType::flowAreaToUser(bool ResetFlag, float userValue) {
    // Through the setter, so that the working area in ft2 follows the user's value.
    if (ResetFlag) {
        FlowArea(SavedFlowArea);
    } else {
        // There is room for one saved area, so a reset belongs between two hand-overs; otherwise
        // the second would save the first one's value.
        SavedFlowArea = flowArea_;
        FlowArea(userValue);
    }
}
