/*
 * Supplies the screen-specific parts of a junction whose loss depends on its open area, while the
 * base class runs the shared work through these overrides. The open area is kept in the user's
 * units, converted to square feet for the ratios, and a K is looked up from those ratios for a
 * standard screen type. Record fields, table cells and grid rows are all built from that area, its
 * units and R_D. A goal seek writes a trial value to the solver side, reads it back in user units
 * and then stores it in, or resets, the user's field.
 */
#include "model/components/CJctScreen.h"

#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/Junction_correlations.h"
#include "units/UnitsConversion.h"

using ComponentText::number;

namespace {

// Ids 109 to 114 follow on from 106 to 108, which ownMDCells answers itself, so a new id must not
// collide with those.
constexpr LossComponentLayout kScreenLayout{
    .lossValueParam = CJctScreen::kLossValueParam,
    .cdModel = false,
    .cdaId = 109,
    .baseAreaId = 110,
    .optimizationLevelId = 111,
    .constraintsId = 112,
    .multipliersId = 113,
    .costDatabaseId = 114,
    .pressureSlot = 3,
    .curveListSlot = 1410,
    .rawDataSetSlot = 20,
    .constraintListSlot = 1423,
};

}  // namespace

std::unique_ptr<CJctType> MakeJctScreen() { return std::make_unique<CJctScreen>(); }

constexpr AreaRatioKinds kScreenKinds{"Screen Type", "Flow Area", ScreenKind::PerforatedPlateRoundEdged,
                                      ScreenKind::UserSpecified, true};

CJctScreen::CJctScreen() : AreaRatioLossType(kTypeCode, kScreenLayout, 16, kScreenKinds) {}

// ---------------------------------------------------------------- properties

float CJctScreen::userFlowAreaSqFt() const {
    // An area without units counts as 0 ft2; 72 with inches2 gives 0.5.
    return CommonStrings::IsStringDefined(flowAreaUnits_) ? flowArea_ * Units::GetAreaFactorToSquareFeet(flowAreaUnits_)
                                                          : 0.0f;
}

std::optional<float> CJctScreen::standardLossFactor(float firstRatio, float secondRatio, float baseRatio) const {
    // The negated comparison also turns away NaN, which a plain test for <= 0 would let through.
    if (!(firstRatio > 0.0f)) return std::nullopt;
    const std::optional<double> k = Junction::ScreenLossK(ScreenType, firstRatio, secondRatio, R_D, baseRatio);
    if (!k) return std::nullopt;
    return static_cast<float>(*k);
}

// ---------------------------------------------------------------- defaults and record

std::string CJctScreen::flowAreaFields() const {
    using namespace JctRecord;
    // The order area, units, R_D must stay the same as in readFlowAreaFields, which reads by
    // position.
    return field(flowArea_) + textField(flowAreaUnits_) + field(R_D);
}

void CJctScreen::readFlowAreaFields(JctRecord::Reader& read) {
    float area = flowArea_;
    // The setter runs only when a number was read, so a field without one leaves the current area
    // alone.
    if (read.single(area)) FlowArea(area);
    std::string units = flowAreaUnits_;
    // An empty field is the empty text, as it was written.
    if (read.text(units) || read.status() == READMOD::kFieldEmpty) FlowAreaUnits(units);
    read.single(R_D);
}

void CJctScreen::copyFlowAreaFieldsFrom(const LossComponentType& other) {
    // The cast is unchecked: the caller must pass a CJctScreen.
    const auto& o = static_cast<const CJctScreen&>(other);
    // Area and units go through their setters because those also update the junction's state, such
    // as its Defined flag; R_D is a plain member.
    FlowArea(o.flowArea_);
    FlowAreaUnits(o.flowAreaUnits_);
    R_D = o.R_D;
}

// ---------------------------------------------------------------- checks

bool CJctScreen::flowAreaGiven() const {
    // For a constant K and types 0 to 4 the units alone decide; a variable loss model passes even
    // with no units set.
    return CommonStrings::IsStringDefined(flowAreaUnits_) || LossType != ComponentLossModel::KConstant ||
           ScreenType > ScreenKind::UserSpecified;
}

// ---------------------------------------------------------------- displays

namespace {

const char* screenTypeText(int16_t type) {
    switch (type) {
    case ScreenKind::PerforatedPlateSharpEdged: return "Perforated Plate (Sharp-Edged)";
    case ScreenKind::PerforatedPlateRoundEdged: return "Perforated Plate (Round-Edged)";
    case ScreenKind::CircularWire: return "Circular Wire Screen";
    case ScreenKind::SilkThread: return "Silk Thread Screen";
    // Catches UserSpecified as well as a type outside the known range.
    default: return "User Specified";
    }
}

}  // namespace

const char* CJctScreen::kindText() const { return screenTypeText(ScreenType); }

std::vector<std::string> CJctScreen::ownMDCells(int16_t ParamNum) const {
    static const char* const kTypes[] = {"Sharp-Edged", "Round-Edged", "Wire Mesh", "Silk Thread", "Custom"};
    switch (ParamNum) {
    // The range test comes before the lookup, so a stored type of 7 shows "Custom" and never
    // indexes past the table, whose order follows the ScreenKind values.
    case 106: return {ScreenType >= 0 && ScreenType <= 4 ? kTypes[ScreenType] : "Custom"};
    // An R_D of zero or less gives one blank cell, whereas an unknown id gives no cells.
    case 107: return {R_D > 0.0f ? number(R_D) : ""};
    case 108: return areaCells(flowArea_, flowAreaUnits_);
    default: return {};
    }
}

void CJctScreen::lossGridRows(std::vector<ComponentGridRow>& rows) const {
    // This row and the multiplier row below are independent: a user-specified constant K with
    // multipliers shows both.
    if (LossType == ComponentLossModel::KConstant && ScreenType == ScreenKind::UserSpecified)
        rows.push_back({false, "Constant Loss Type", "K = " + number(LossValueUser()), 102, ""});
    // The multiplier row appears only for the remaining loss models, and the pointer is tested
    // before its points are counted.
    if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve)
        addLossGridRows(rows, false, 113);
    else if (LossMultipliers() && LossMultipliers()->NumDataPoints() > 0)
        rows.push_back({false, "Loss Multipliers", "Losses Change with Diameter", 113, ""});
}

void CJctScreen::copyAreaRowFrom(int16_t id, const LossComponentType& source) {
    // 108 is the flow area row; for other ids the screen stays as it is, and R_D is not copied
    // here.
    if (id != 108) return;
    const auto& other = static_cast<const CJctScreen&>(source);
    FlowArea(other.flowArea_);
    FlowAreaUnits(other.flowAreaUnits_);
}

// ---------------------------------------------------------------- solver hand-over

void CJctScreen::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    switch (VQKParameter) {
    // The trial area is in square feet, unlike the user's flowArea_.
    case ScreenGoalSeekParameter::OpenArea: FlowAreaSolver(ValueToSet); break;
    case ScreenGoalSeekParameter::LossFactor: lossOrCdAToSolver(solverValueType, 0, ValueToSet); break;
    case ScreenGoalSeekParameter::CdA: lossOrCdAToSolver(solverValueType, 1, ValueToSet); break;
    default: break;
    }
}

float CJctScreen::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                            float& SolverValue) {
    // Cleared first, so a refused request leaves no old units behind; SolverValue is then left
    // untouched.
    ReturnUnits.clear();
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea:
        SolverValue = flowAreaSolver_;
        ReturnUnits = flowAreaUnits_;
        // Returns user units while SolverValue keeps square feet: 0.25 ft2 comes back as 36 with
        // inches2.
        return SolverValue * Units::GetAreaFactorFromSquareFeet(flowAreaUnits_);
    case ScreenGoalSeekParameter::LossFactor:
        return lossOrCdAValueInUserUnits(solverValueType, 0, ReturnUnits, SolverValue);
    case ScreenGoalSeekParameter::CdA: return lossOrCdAValueInUserUnits(solverValueType, 1, ReturnUnits, SolverValue);
    default: return 0.0f;
    }
}

void CJctScreen::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea:
        // Asks with a fixed 2 because the getter answers 0 for other value types, and a transfer
        // of type 0 would otherwise store an area of 0.
        flowAreaToUser(ResetFlag, GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        break;
    case ScreenGoalSeekParameter::LossFactor: lossOrCdAToUser(solverValueType, 0, ResetFlag); break;
    case ScreenGoalSeekParameter::CdA: lossOrCdAToUser(solverValueType, 1, ResetFlag); break;
    default: break;
    }
}
