// CJctElbow: defaults, geometry, multiplier table, constraint names, record part, copy, checks and the loss
// factor from the bend correlations.
#include "model/junctions/CJctElbow.h"

#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/pipes/Junction_correlations.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

namespace {

// Set on construction and compared again in CopyJctTypeFrom before it casts the source junction's
// type object.
constexpr int16_t kElbowType = code(JctTypeCode::Bend);

// Makes an empty table with the four Y groups that AddLossMultiplier fills; fromDiameter reads
// groups 1 and 3 for the loss and CdA multipliers.
std::shared_ptr<CRawDataSet> newMultiplierTable() {
    auto table = std::make_shared<CRawDataSet>();
    table->ResetNumYGroups(4);
    table->XUnits = "None";
    for (int32_t c = 1; c <= 4; ++c) table->SetYUnits(c, "None");
    return table;
}

}  // namespace

std::unique_ptr<CJctType> MakeJctElbow() { return std::make_unique<CJctElbow>(); }

CJctElbow::CJctElbow() : JctFittingBase(kElbowType), lossMultipliers_(newMultiplierTable()) {
    JctTypeName = "Bend";
    JctTypeVerNum = 2;
}

// ---------------------------------------------------------------- geometry

// The loss factor follows every change of geometry, as it follows a change of base area.
void CJctElbow::geometryChanged() {
    // While parsing_ is set, a setter stores its value without recomputing, so a half-filled bend
    // never reaches the correlations.
    if (!parsing_) UpdateLossFactor(0);
}

void CJctElbow::ElbowType(int16_t value) {
    elbowType_ = value;
    geometryChanged();
}

void CJctElbow::Angle(float value) {
    angle_ = value;
    geometryChanged();
}

void CJctElbow::R_D(float value) {
    rD_ = value;
    geometryChanged();
}

// Codes 0 and 2 read the base value, 1 and 3 the changed one, the same split by which
// UpdateLossFactor stores its result. Except for UserSpecified, lossValueUser_ holds the computed
// factor, not an entered one.
float CJctElbow::LossValue(int32_t diaChangeType) const {
    switch (diaChangeType) {
    case 0: case 2: return lossValueUser_;
    case 1: case 3: return lossValueChanged_;
    default: return 0.0f;
    }
}

// ---------------------------------------------------------------- multipliers

void CJctElbow::LossMultipliers(std::shared_ptr<CRawDataSet> table) {
    // The table is shared with the caller, not copied. The unit factor depends on its XUnits, so
    // it must be derived again here; a null table gives factor 1 and makes look-ups return
    // kNoResult.
    lossMultipliers_ = std::move(table);
    SetLossMultDiamUnitFactor();
}

void CJctElbow::AddLossMultiplier(float Diam, float Multiplier, float LossActual, float CdAMultiplierValue,
                                  float CdAActual) {
    if (!lossMultipliers_) lossMultipliers_ = newMultiplierTable();
    // The first call returns the point's index, which the next three pass on so that all four
    // values land on one point. An index below 1 ends the method before they are written.
    const int32_t point = lossMultipliers_->AddXYData(Diam, Multiplier, 1, -2);
    if (point < 1) return;
    lossMultipliers_->AddXYData(Diam, LossActual, 2, point);
    lossMultipliers_->AddXYData(Diam, CdAMultiplierValue, 3, point);
    lossMultipliers_->AddXYData(Diam, CdAActual, 4, point);
}

void CJctElbow::ClearAllLossMultipliers(bool TerminateObject) {
    // With true no table is left; AddLossMultiplier then creates one on demand and fromDiameter
    // copes with null. diamUnitFactor_ is not reset here, so callers that refill the table set it
    // afterwards.
    lossMultipliers_ = TerminateObject ? nullptr : newMultiplierTable();
    lossMultiplier_ = 1.0f;
}

// Gives the factor from feet to the table's X unit, the inverse of that unit's factor to feet: for
// inches, 1 / (1/12) = 12, so a diameter of 0.5 ft is looked up as 6.
void CJctElbow::SetLossMultDiamUnitFactor() {
    diamUnitFactor_ = lossMultipliers_ && CommonStrings::IsStringDefined(lossMultipliers_->XUnits)
                          ? 1.0f / Units::GetLengthFactorToFeet(lossMultipliers_->XUnits)
                          : 1.0f;
    // A zero factor to feet would make the division infinite and spoil every look-up, so it falls
    // back to 1.
    if (!std::isfinite(diamUnitFactor_)) diamUnitFactor_ = 1.0f;
}

float CJctElbow::fromDiameter(float diamFt, int32_t column) const {
    if (!lossMultipliers_ || lossMultipliers_->NumDataPoints() < 1) return kNoResult;
    const float value = lossMultipliers_->GetInterpolatedValue(diamUnitFactor_ * diamFt, column, true);
    // Written as a negated comparison so that NaN counts as no result too. Small negatives are
    // clamped: -0.5 becomes 0, which UpdateLossFactor then treats as a multiplier of 1.
    if (!(value >= kSetAbove)) return kNoResult;
    return value < 0.0f ? 0.0f : value;
}

// ---------------------------------------------------------------- constraints

std::string CJctElbow::ConstraintName(int16_t Index) const {
    return Index >= 1 && Index <= NumConstraints() ? constraints_[static_cast<size_t>(Index - 1)] : std::string();
}

// Names are trimmed and blank ones dropped, but duplicates are kept.
void CJctElbow::AddConstraint(const std::string& Name) {
    const std::string name = TextBasics::trimmed(Name);
    if (!name.empty()) constraints_.push_back(name);
}

// Only the 1-based index selects the entry; the name is ignored. Later names move down by one, so
// indexes held elsewhere go stale. An index out of range changes nothing, and the result is 0
// either way.
int16_t CJctElbow::RemoveConstraint(const std::string&, int16_t ConstraintIndex) {
    if (ConstraintIndex >= 1 && ConstraintIndex <= NumConstraints())
        constraints_.erase(constraints_.begin() + (ConstraintIndex - 1));
    return 0;
}

void CJctElbow::RenameConstraint(int16_t Index, const std::string& NewName) {
    if (Index >= 1 && Index <= NumConstraints()) constraints_[static_cast<size_t>(Index - 1)] = NewName;
}

// Matches the exact text, including case, and reports the first hit as a 1-based index. Without a
// match ConstraintIndex keeps its old value, which is why GetConstraintIndexForJunction starts
// from 0.
bool CJctElbow::FindConstraint(const std::string& ConstraintName, int16_t& ConstraintIndex) const {
    const auto found = std::find(constraints_.begin(), constraints_.end(), ConstraintName);
    if (found == constraints_.end()) return false;
    ConstraintIndex = static_cast<int16_t>(found - constraints_.begin() + 1);
    return true;
}

int16_t CJctElbow::GetConstraintIndexForJunction(const std::string& ConstraintName) const {
    int16_t index = 0;
    return FindConstraint(ConstraintName, index) ? index : int16_t{0};
}

// ---------------------------------------------------------------- defaults and record

void CJctElbow::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = 2;
    SpcCond = -1;
    // The flag is saved and put back rather than cleared, so a call made in the middle of a parse
    // leaves it set.
    const bool saved = parsing_;
    parsing_ = true;
    elbowType_ = BendModel::SmoothBend;
    angle_ = 90.0f;
    rD_ = -1.0f;
    LossValueUser(-1.0f);
    RestrictedArea(0.0f);
    RestrictedAreaUnits("None");
    baseAreaType_ = FittingBaseArea::UpstreamPipe;
    baseAreaValue_ = 0.0f;
    baseAreaUnits_ = "None";
    baseAreaSqFt_ = 0.0f;
    lossMultipliers_ = newMultiplierTable();
    diamUnitFactor_ = 1.0f;
    lossMultiplier_ = 1.0f;
    cdaMultiplier_ = 0.0f;
    OptimizeFlag = 0;
    constraints_.clear();
    JctCostDBDesc = "NA";
    TransientSpecialCondition = -1;
    parsing_ = saved;
    JctHasRestrictedArea = JctHasCostData = JctHasConstraints = true;
    JctHasPipeValues = JctSupportsSpecialCondition = JctSupportsTransientData = JctHasEvents = false;
    JctDirectionalType = 1;
    JctSupportsReferencePressure = false;
}

std::string CJctElbow::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // ParseJctTypeData reads these fields by position, so a change of order or number here must be
    // made there as well.
    std::string r = field(int32_t{elbowType_}) + field(angle_) + field(rD_) + field(lossValueUser_) +
                    buildAreaFields() + dataSetField(lossMultipliers_.get());
    if (!CustomJctDataOnly) {
        // The count goes before the names because the parser uses it to know how many list entries
        // to read.
        r += field(int32_t{OptimizeFlag}) + field(int32_t{NumConstraints()});
        for (const std::string& name : constraints_) r += listField(name);
        r += listField(TextBasics::trimmed(JctCostDBDesc));
    }
    return r;
}

void CJctElbow::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                 bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    const bool saved = parsing_;
    parsing_ = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(elbowType_);
    read.single(angle_);
    read.single(rD_);
    float loss = lossValueUser_;
    read.single(loss);
    LossValueUser(loss);
    parseAreaFields(read);
    // A fresh table guarantees a target that is not null and holds no points from an earlier
    // record. The unit factor can follow only once the table has been parsed.
    ClearAllLossMultipliers(false);
    lossMultipliers_->ParseDataSetData(DataString, IPos, true);
    SetLossMultDiamUnitFactor();
    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag);
        int16_t count = 0;
        read.integer(count);
        // Reading replaces the list: a record read twice must not hold its names twice.
        constraints_.clear();
        const int32_t names = read.count(count);
        for (int32_t i = 0; i < names; ++i) {
            std::string name;
            read.listText(name);
            AddConstraint(name);
        }
        read.listText(JctCostDBDesc);
    }
    // The flag is lowered for UpdateBaseArea even if an outer caller had set it, and then returned
    // to the caller's value.
    parsing_ = false;
    UpdateBaseArea();
    parsing_ = saved;
}

std::string CJctElbow::RemoveNonCustomData(const std::string& InString) {
    // The range covers the bends whose loss comes from the correlations, SmoothBend to Mitre; a
    // UserSpecified record is returned as it is.
    return elbowType_ >= BendModel::SmoothBend && elbowType_ <= BendModel::Mitre
               ? CommonStrings::ClearDelimitedField(InString, 5, 0)
               : InString;
}

void CJctElbow::CopyOptimizationData(const CJctType& other) {
    // The list is cleared before the source is read, so other must be a different object. A source
    // that is not a bend passes on its OptimizeFlag and leaves the list empty.
    constraints_.clear();
    OptimizeFlag = other.OptimizeFlag;
    if (const auto* bend = dynamic_cast<const CJctElbow*>(&other))
        for (const std::string& name : bend->constraints_) AddConstraint(name);
}

void CJctElbow::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const bool saved = parsing_;
    parsing_ = true;
    const CJctElbow* other =
        OtherJct.JctType == kElbowType ? dynamic_cast<const CJctElbow*>(OtherJct.SpecificJunctionType()) : nullptr;
    // Copying a bend onto itself would empty its multiplier table and constraint list before they
    // were read, so that case is skipped.
    if (other && other != this) {
        elbowType_ = other->elbowType_;
        angle_ = other->angle_;
        rD_ = other->rD_;
        LossValueUser(other->LossValue(0));
        copyAreaFrom(*other);
        ClearAllLossMultipliers(false);
        // The points are copied into this bend's own table, so later edits to one bend do not show
        // in the other, unlike a table handed to LossMultipliers.
        if (other->lossMultipliers_) lossMultipliers_->CopyMeFrom(*other->lossMultipliers_);
        diamUnitFactor_ = other->diamUnitFactor_;
        CopyOptimizationData(*other);
    }
    parsing_ = false;
    UpdateBaseArea();
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    parsing_ = saved;
}

// ---------------------------------------------------------------- checks and changes

bool CJctElbow::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool AllowExtendedResults) {
    bool ok = true;
    // The default of -1 means not set, while a loss of 0 is valid.
    const bool lossSet = lossValueUser_ >= 0.0f;
    AddDefinedItem("Loss Factor", lossSet);
    // With AllowExtendedResults a missing loss is accepted for the correlation types, but a
    // UserSpecified bend still needs one.
    if (!lossSet && !(AllowExtendedResults && elbowType_ >= BendModel::SmoothBend && elbowType_ <= BendModel::Mitre))
        ok = false;
    if (elbowType_ == BendModel::SmoothBend) {
        AddDefinedItem("r/D", rD_ > 0.0f);
        ok = ok && rD_ > 0.0f;
    }
    // checkBaseArea stands first so that the short circuit cannot skip it when something else has
    // already failed.
    return checkBaseArea() && ok;
}

int32_t CJctElbow::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                           int16_t NewIntParam, const std::string&) {
    switch (PrameterID) {
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 600: {
        // For the other types the next UpdateLossFactor would overwrite an entered loss, so the
        // change is refused with 3. An unknown parameter gives 2.
        if (elbowType_ != BendModel::UserSpecified) return 3;
        float loss = lossValueUser_;
        const int32_t status = JctTypeRules::ChangeNonNegative(loss, ChangeCode, NewSingleParam);
        // The change is worked out on a local copy and stored only on success, through the setter
        // that keeps the base and changed values equal.
        if (status == 0) LossValueUser(loss);
        return status;
    }
    default: return 2;
    }
}

// ---------------------------------------------------------------- loss factor

void CJctElbow::UpdateLossFactor(int32_t diaChangeType) {
    // Without a positive base area there is no diameter to work with, so the earlier loss and
    // multipliers stay as they are. The negated test stops NaN as well.
    if (!(baseAreaSqFt_ > 0.0f)) return;
    const int32_t basis = lossBasis(diaChangeType);
    CJctCommon* jct = owner();
    const float ratio = jct ? jct->BaseAreaRatio() : 1.0f;
    // Diameter of a circle with area baseAreaSqFt_ / ratio. An area of 0.7854 sq ft gives 1 ft at
    // ratio 1 and 0.5 ft at ratio 4.
    const float d = std::sqrt(4.0f * baseAreaSqFt_ / ratio / 3.1415927f);
    if (elbowType_ == BendModel::UserSpecified) {
        // The user's loss itself is left alone; only its multiplier follows the diameter. With no
        // table or no positive value it is 1.
        const float m = GetLossMultiplierFromDiameter(d);
        lossMultiplier_ = m > 0.0f ? m : 1.0f;
    } else if (d > 0.0f) {
        // When the correlation has no answer, the loss becomes 0.
        const float k = static_cast<float>(Junction::ElbowLossK(elbowType_, d, angle_, rD_, ratio).value_or(0.0));
        if (basis == 0 || basis == 2)
            lossValueUser_ = k;
        else
            lossValueChanged_ = k;
    } else if (basis == 0 || basis == 2) {
        // Reached when d is not positive, for instance NaN from a negative ratio. Only the base
        // value marks the junction as undefined; a failed changed value just becomes 0.
        lossValueUser_ = 0.0f;
        if (jct) jct->Defined = false;
    } else {
        lossValueChanged_ = 0.0f;
    }
    // Applies to every bend type. The multiplier must be stored before CdAMultiplier() is used
    // below to scale the restricted area for the solver.
    const float c = GetCdAMultiplierFromDiameter(d);
    cdaMultiplier_ = c > 0.0f ? c : 1.0f;
    if (jct) jct->CdASolverSet(RestrictedAreaSqFt * CdAMultiplier());
}

// The identifier of the constraint-name list among the scenario slots (type 6, slot 13).
constexpr int16_t kConstraintListSlot = 613;

std::string CJctElbow::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    for (int16_t slot = 1; slot <= 9; ++slot) walk.field(slot);
    walk.rawDataSet(10);
    // A compare leaves out slots 11 to 14. Otherwise slot 13, the constraint names, is written by
    // the list call for slot 12, which is why no field call names it.
    if (merge.ActionType != CommonStrings::kEditCompareAction) {
        walk.field(11);
        walk.list(12, kConstraintListSlot);
        walk.field(14);
    }
    return walk.result();
}

std::vector<JctMDGroup> CJctElbow::MDGroups() const {
    return {{102, "Type"}, {104, "Angle (degrees)"}, {103, "R/D"}, {105, "Loss Factor"}, {107, "Base Area"},
            {106, "CdA"}, {108, "Optimization Level"}, {109, "Constraint List"}, {111, "Cost Database"}};
}

int16_t CJctElbow::DataOriginRow(int16_t Slot) const {
    // Entry 0 is filler so that the 1-based slot indexes directly. Rows match the MDGroups
    // identifiers less 100: slot 2, the angle, gives row 4 for group 104. Several slots can share
    // a row, as 7 to 9 do for the base area.
    constexpr int16_t kRows[] = {0, 2, 4, 3, 5, 6, 6, 7, 7, 7, 10, 8, 9, 9, 11};
    return Slot >= 1 && Slot <= 14 ? kRows[Slot] : int16_t{0};
}
