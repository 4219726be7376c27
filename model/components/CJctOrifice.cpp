/*
 * Implements an orifice on top of AreaRatioLossType: it turns the user's flow dimension into
 * square feet, supplies the standard loss factor for given area ratios, and adds the back pressure
 * and temperature of an exit orifice. The flow dimension is a kind, a value and units; changing
 * one goes through a setter so that the derived area follows. Records, scenario merges and copies
 * handle the same fields in one fixed order. For goal seeking, trial values enter the solver's own
 * copies, are read back in user units, and are then stored in the user's fields or undone.
 */
#include "model/components/CJctOrifice.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/pipes/Junction_correlations.h"
#include "model/valves/ValveLinks.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <cmath>

using ComponentText::number;

namespace {

constexpr float kPi = 3.1415927f;

// Ids 109 to 114 sit between those that ownMDCells answers itself (106 to 108 and 115 to 117), so
// a new id must avoid both groups.
constexpr LossComponentLayout kOrificeLayout{
    .lossValueParam = CJctOrifice::kLossValueParam,
    .cdModel = true,
    .cdaId = 109,
    .baseAreaId = 110,
    .optimizationLevelId = 111,
    .constraintsId = 112,
    .multipliersId = 113,
    .costDatabaseId = 114,
    .pressureSlot = 3,
    .curveListSlot = 1210,
    .rawDataSetSlot = 21,
    .constraintListSlot = 1224,
};

// Empty text is ruled out before parsing, so a field that was left out does not count as zero.
bool readsAsZero(const std::string& text) { return !text.empty() && CommonNumbers::ParseInteger(text) == 0; }

// Read with the valves' pipe results: the pipes of the model the junction's code works for, a run's own.
bool pipeChoked(int16_t pipeIndex) { return pipeIndex >= 1 && ValvePipes().ChokeStatus(pipeIndex) > 0; }

}  // namespace

std::unique_ptr<CJctType> MakeJctOrifice() { return std::make_unique<CJctOrifice>(); }

constexpr AreaRatioKinds kOrificeKinds{"Orifice Type", "Flow Dimension", OrificeKind::RoundEdged,
                                       OrificeKind::UserSpecified, false};

CJctOrifice::CJctOrifice() : AreaRatioLossType(kTypeCode, kOrificeLayout, 17, kOrificeKinds) {}

// ---------------------------------------------------------------- properties

void CJctOrifice::FlowAreaType(int16_t value) {
    // The comparison has to come before the assignment, or it would find no change. The area
    // update runs either way and is told which case it is.
    const bool changed = value != flowAreaType_;
    flowAreaType_ = value;
    UpdateFlowAreaSqFt(changed);
}

// The units decide together with the kind. 2 inches2 as an area gives 2/144 = 0.0139 ft2. 2 inches
// gives (2/12)^2 * pi/4 = 0.0218 ft2, even when the kind says area, because a length can only be a
// diameter. A diameter kind with area units, or undefined units, gives 0.
float CJctOrifice::userFlowAreaSqFt() const {
    if (!CommonStrings::IsStringDefined(flowAreaUnits_)) return 0.0f;
    if (flowAreaType_ == 0 && Units::IsBuiltInUnitOfFamily(Units::AreaUnits, flowAreaUnits_))
        return flowArea_ * Units::GetAreaFactorToSquareFeet(flowAreaUnits_);
    if (Units::IsBuiltInUnitOfFamily(Units::DiameterUnits, flowAreaUnits_)) {
        const float f = Units::GetLengthFactorToFeet(flowAreaUnits_);
        return f * f * flowArea_ * flowArea_ * kPi / 4.0f;
    }
    return 0.0f;
}

// Reverses userFlowAreaSqFt, provided the units belong to the family of the kind: 0.0491 ft2 as a
// diameter in inches is 0.25 ft, so 3.
float CJctOrifice::userDimensionOf(float areaSqFt) const {
    if (flowAreaType_ == 0) return areaSqFt * Units::GetAreaFactorFromSquareFeet(flowAreaUnits_);
    // A negative area is raised to 0 first, since its square root would be NaN.
    const float d = std::sqrt(std::max(areaSqFt, 0.0f) * 4.0f / kPi);
    return d * Units::GetLengthFactorFromFeet(flowAreaUnits_);
}

std::optional<float> CJctOrifice::standardLossFactor(float firstRatio, float secondRatio, float baseRatio) const {
    // An exit orifice discharges into an unbounded space.
    if (ExitType() == -1) secondRatio = 1e-10f;
    // The negated form also catches a NaN ratio. An exit orifice had its second ratio replaced
    // above, so only the first can fail for it. Without a result the previous loss value stays in
    // place.
    if (!(firstRatio > 0.0f && secondRatio > 0.0f)) return std::nullopt;
    return OrificeType == OrificeKind::SharpEdged ? Junction::SharpEdgedOrificeLossK(firstRatio, secondRatio, baseRatio)
                                                  : Junction::OrificeLossK(firstRatio, secondRatio, R_D, baseRatio);
}

// ---------------------------------------------------------------- defaults and record

void CJctOrifice::initializeOwnFields() {
    exitType_ = 0;
    // The starting pressure kind follows the user's preference, not the member's initial value of
    // 1.
    BackPressureType = CompressorsState().CompressorPreferences.HGLPressure;
    BackPressure = 0.0f;
    BackPressureUnits = "None";
    BackTemperature = 0.0f;
    BackTemperatureUnits = "None";
    // Assigned directly instead of through FlowAreaType, so no area update starts from here.
    flowAreaType_ = 0;
}

std::string CJctOrifice::flowAreaFields() const {
    using namespace JctRecord;
    // readFlowAreaFields takes these four fields back by position, so both must change together.
    return field(int32_t{flowAreaType_}) + field(flowArea_) + textField(flowAreaUnits_) + field(R_D);
}

// Values are read into locals and passed to the setters, which keeps the derived area in step. A
// kind or value that cannot be read leaves the current one alone.
void CJctOrifice::readFlowAreaFields(JctRecord::Reader& read) {
    int16_t areaType = flowAreaType_;
    if (read.integer(areaType)) FlowAreaType(areaType);
    float area = flowArea_;
    if (read.single(area)) FlowArea(area);
    std::string units = flowAreaUnits_;
    // An empty field is the empty text, as it was written.
    if (read.text(units) || read.status() == READMOD::kFieldEmpty) FlowAreaUnits(units);
    read.single(R_D);
}

void CJctOrifice::copyFlowAreaFieldsFrom(const LossComponentType& other) {
    // The cast is unchecked: the caller must pass another orifice.
    const auto& o = static_cast<const CJctOrifice&>(other);
    FlowAreaType(o.flowAreaType_);
    FlowArea(o.flowArea_);
    FlowAreaUnits(o.flowAreaUnits_);
    R_D = o.R_D;
}

std::string CJctOrifice::trailingFields() const {
    using namespace JctRecord;
    return field(int32_t{exitType_}) + field(int32_t{BackPressureType}) + field(BackPressure) +
           textField(BackPressureUnits) + field(BackTemperature) + textField(BackTemperatureUnits);
}

void CJctOrifice::readTrailingFields(JctRecord::Reader& read, int16_t DataStringVersion) {
    // Version 0 records end before these fields, so the defaults stay.
    if (DataStringVersion <= 0) return;
    read.integer(exitType_);
    read.integer(BackPressureType);
    read.single(BackPressure);
    read.text(BackPressureUnits);
    read.single(BackTemperature);
    read.text(BackTemperatureUnits);
    // A pressure of kind 0 is not carried over. A record with kind 0, 20 and "feet" ends as kind
    // 1, 0 and "None", which an exit orifice then reports as an undefined back pressure. The
    // temperature is kept.
    if (BackPressureType == 0) {
        BackPressureType = 1;
        BackPressure = 0.0f;
        BackPressureUnits = "None";
    }
}

void CJctOrifice::copyTrailingFieldsFrom(const LossComponentType& other) {
    const auto& o = static_cast<const CJctOrifice&>(other);
    ExitType(o.exitType_);
    BackPressureType = o.BackPressureType;
    BackPressure = o.BackPressure;
    BackPressureUnits = o.BackPressureUnits;
    BackTemperature = o.BackTemperature;
    BackTemperatureUnits = o.BackTemperatureUnits;
}

// Walks the six fields in the order trailingFields writes them; each read must be followed by its
// merge before the next field.
void CJctOrifice::scenarioTrailingFields(JctScenarioWalk& walk, int16_t ScenarioAppNum, int16_t ScenarioDataVer) {
    walk.field(26);
    // The back-pressure kind carries the same old-format rule as the curve's pressure kind.
    JctScenarioWalk::Field kind = walk.read();
    bool reset = false;
    // The scenario's own kind decides when it has one: "1" keeps its pressure even if the parent's
    // kind is 0. The parent's kind counts only when there is no own value.
    if (kind.ownRead() && !kind.own.empty()) {
        if (readsAsZero(kind.own)) {
            if (ScenarioAppNum == 6 && ScenarioDataVer == 0) kind.own = "1";
            else reset = true;
        }
    } else if (readsAsZero(kind.parent)) {
        reset = true;
    }
    walk.merge(27, kind);
    JctScenarioWalk::Field pressure = walk.read();
    // Only a value the scenario really holds is replaced; an empty one stays empty and so still
    // counts as not given.
    if (reset && !pressure.own.empty()) pressure.own = "0";
    walk.merge(28, pressure);
    JctScenarioWalk::Field pressureUnits = walk.read();
    if (reset && !pressureUnits.own.empty()) pressureUnits.own = "None";
    walk.merge(29, pressureUnits);
    walk.field(30);
    walk.field(31);
}

// ---------------------------------------------------------------- checks

bool CJctOrifice::JctConnectionsOK(CJctCommon& Parent) {
    if (exitType_ != -1) return twoPipeConnections(Parent);
    NumJctTypePipes = Parent.NumberOfPipes();
    // An exit orifice needs exactly one pipe, with a positive number: a lone pipe stored as -2
    // fails, and so do two pipes.
    const bool ok = Parent.NumberOfPipes() == 1 && Parent.PipeNumber(1) > 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

void CJctOrifice::ownPropertyItems(const std::function<void(const char*, bool)>& item) const {
    if (exitType_ != -1) return;
    // Only the units are tested, so a back pressure of 0 psia counts as defined.
    item("Back Pressure", CommonStrings::IsStringDefined(BackPressureUnits));
    item("Back Temperature", CommonStrings::IsStringDefined(BackTemperatureUnits));
}

// ---------------------------------------------------------------- displays

namespace {

const char* orificeTypeText(int16_t type) {
    switch (type) {
    case OrificeKind::SharpEdged: return "Sharp-Edged";
    case OrificeKind::RoundEdged: return "Round-Edged";
    default: return "User Specified";
    }
}

}  // namespace

const char* CJctOrifice::kindText() const { return orificeTypeText(OrificeType); }

void CJctOrifice::ownPopUpLines(std::vector<std::string>& lines, bool full) const {
    // The short pop-up shows exit lines just for an exit orifice with defined units; the full one
    // lists both lines for every orifice.
    if (exitType_ != -1 && !full) return;
    if (full || CommonStrings::IsStringDefined(BackPressureUnits))
        lines.push_back("Exit Pressure= " + ComponentText::valueAndUnits(BackPressure, BackPressureUnits));
    if (full || CommonStrings::IsStringDefined(BackTemperatureUnits))
        lines.push_back("Exit Temperature= " + ComponentText::valueAndUnits(BackTemperature, BackTemperatureUnits));
}

std::vector<std::string> CJctOrifice::ownMDCells(int16_t ParamNum) const {
    switch (ParamNum) {
    // The third text differs from the one orificeTypeText gives, so the two cannot be merged
    // without changing a display.
    case 106: return {OrificeType == OrificeKind::SharpEdged   ? "Sharp-Edged"
                      : OrificeType == OrificeKind::RoundEdged ? "Round-Edged"
                                                               : "Custom"};
    case 107: return {R_D > 0.0f ? number(R_D) : ""};
    case 108:
        // Three blanks keep the cell count equal to that of a defined dimension.
        if (!CommonStrings::IsStringDefined(flowAreaUnits_)) return {"", "", ""};
        return {flowAreaType_ != 0 ? "Diameter" : "Area", number(flowArea_), TextBasics::trimmed(flowAreaUnits_)};
    case 115: return {exitType_ == -1 ? "Yes" : "No"};
    case 116: return areaCells(BackPressure, BackPressureUnits);
    case 117: return areaCells(BackTemperature, BackTemperatureUnits);
    default: return {};
    }
}

void CJctOrifice::lossGridRows(std::vector<ComponentGridRow>& rows) const { addLossGridRows(rows, true, 113); }

void CJctOrifice::ownGridRows(std::vector<ComponentGridRow>& rows) const {
    // Ids 116 and 117 are also the cases in ownMDCells and copyAreaRowFrom, so they must stay
    // matched.
    rows.push_back({false, "Exit Pressure/HGL", ComponentText::valueAndUnits(BackPressure, BackPressureUnits), 116, ""});
    rows.push_back(
        {false, "Exit Temperature", ComponentText::valueAndUnits(BackTemperature, BackTemperatureUnits), 117, ""});
}

void CJctOrifice::copyAreaRowFrom(int16_t id, const LossComponentType& source) {
    const auto& other = static_cast<const CJctOrifice&>(source);
    switch (id) {
    case 108:
        // Clearing the units first holds the area at 0 while kind and value change. Otherwise a
        // target in feet receiving 6 inches would briefly be a 6 ft orifice and be recomputed as
        // such.
        FlowAreaUnits("None");
        FlowAreaType(other.flowAreaType_);
        FlowArea(other.flowArea_);
        FlowAreaUnits(other.flowAreaUnits_);
        break;
    case 116:
        // The exit setting travels with either exit row, so copying just the pressure can turn a
        // two-pipe orifice into an exit orifice whose temperature is still undefined.
        ExitType(other.exitType_);
        BackPressureType = other.BackPressureType;
        BackPressure = other.BackPressure;
        BackPressureUnits = other.BackPressureUnits;
        break;
    case 117:
        ExitType(other.exitType_);
        BackTemperature = other.BackTemperature;
        BackTemperatureUnits = other.BackTemperatureUnits;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- solver hand-over

void CJctOrifice::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    switch (VQKParameter) {
    case OrificeGoalSeekParameter::DiameterOrArea:
        // The value arrives in ft2 or feet, not in user units: a diameter of 0.25 becomes 0.0491
        // ft2.
        FlowAreaSolver(flowAreaType_ == 0 ? ValueToSet : ValueToSet * ValueToSet * kPi / 4.0f);
        break;
    case OrificeGoalSeekParameter::LossFactor: lossOrCdAToSolver(solverValueType, 0, ValueToSet); break;
    case OrificeGoalSeekParameter::CdA:
    case OrificeGoalSeekParameter::CdASonicSubsonic:
        lossOrCdAToSolver(solverValueType, 1, ValueToSet);
        // Under a Cd model the CdA fixes the flow area at the solver's Cd.
        if (VQKParameter == OrificeGoalSeekParameter::CdASonicSubsonic && LossType == ComponentLossModel::CdConstant &&
            LossValueSolver > 0.0f)
            FlowAreaSolver(ValueToSet / LossValueSolver);
        break;
    default: break;
    }
}

float CJctOrifice::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                             float& SolverValue) {
    ReturnUnits.clear();
    // Type 0 is refused here although the two transfer methods accept it. The units are already
    // cleared, and SolverValue keeps what the caller put in.
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case OrificeGoalSeekParameter::DiameterOrArea:
        ReturnUnits = flowAreaUnits_;
        if (flowAreaType_ == 0) {
            SolverValue = flowAreaSolver_;
            return SolverValue * Units::GetAreaFactorFromSquareFeet(flowAreaUnits_);
        }
        if (flowAreaType_ == 1) {
            // SolverValue is in feet while the return value is in the user's units: 0.0491 ft2
            // yields 0.25 and, for inches, 3.
            SolverValue = std::sqrt(std::max(flowAreaSolver_, 0.0f) * 4.0f / kPi);
            return SolverValue * Units::GetLengthFactorFromFeet(flowAreaUnits_);
        }
        return 0.0f;
    case OrificeGoalSeekParameter::LossFactor:
        return lossOrCdAValueInUserUnits(solverValueType, 0, ReturnUnits, SolverValue);
    case OrificeGoalSeekParameter::CdA: return lossOrCdAValueInUserUnits(solverValueType, 1, ReturnUnits, SolverValue);
    case OrificeGoalSeekParameter::CdASonicSubsonic: {
        const CJctCommon* parent = parentJunction();
        // Without a parent junction, or with a pipe index below 1, the flow counts as unchoked and
        // the area product below is used.
        if (parent && pipeChoked(parent->PipeIndex(1)))
            return lossOrCdAValueInUserUnits(solverValueType, 1, ReturnUnits, SolverValue);
        // Below sonic speed the CdA is the working flow area at the solver's Cd.
        SolverValue = flowAreaSolver_ * LossValueSolver;
        ReturnUnits = RestrictedAreaUnits();
        if (!CommonStrings::IsStringDefined(RestrictedAreaUnits())) return 0.0f;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(RestrictedAreaUnits());
    }
    default: return 0.0f;
    }
}

void CJctOrifice::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    switch (VQKParameter) {
    case OrificeGoalSeekParameter::DiameterOrArea:
        // The literal 2 is needed because GetSolverValueInUserUnits returns 0 for type 0, which
        // this method also accepts.
        flowAreaToUser(ResetFlag, GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        break;
    case OrificeGoalSeekParameter::LossFactor: lossOrCdAToUser(solverValueType, 0, ResetFlag); break;
    case OrificeGoalSeekParameter::CdA:
    case OrificeGoalSeekParameter::CdASonicSubsonic:
        if (ResetFlag) {
            RestrictedArea(SavedRestrictedArea);
        } else {
            // The user's value must be saved before it is overwritten, as a later call with
            // ResetFlag restores it. A second transfer without a reset between would save the
            // solved value instead.
            SavedRestrictedArea = RestrictedArea();
            RestrictedArea(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        // The solved area behind the CdA is shown in the user's dimension, without recomputing the loss.
        if (VQKParameter == OrificeGoalSeekParameter::CdASonicSubsonic && LossType == ComponentLossModel::CdConstant)
            flowArea_ = userDimensionOf(flowAreaSolver_);
        break;
    default: break;
    }
}
