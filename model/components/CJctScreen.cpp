#include "model/components/CJctScreen.h"

#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/Junction_correlations.h"
#include "units/UnitsConversion.h"

using ComponentText::number;

namespace {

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

CJctScreen::CJctScreen() : AreaRatioLossType(kTypeCode, kScreenLayout, 16) {}

// ---------------------------------------------------------------- properties

void CJctScreen::SetLossType(int16_t value) {
    LossType = value;
    if (value > ComponentLossModel::KConstant) ScreenType = ScreenKind::UserSpecified;
}

float CJctScreen::userFlowAreaSqFt() const {
    return CommonStrings::IsStringDefined(flowAreaUnits_) ? flowArea_ * Units::GetAreaFactorToSquareFeet(flowAreaUnits_)
                                                          : 0.0f;
}

std::optional<float> CJctScreen::standardLossFactor(float firstRatio, float secondRatio, float baseRatio) const {
    if (!(firstRatio > 0.0f)) return std::nullopt;
    const std::optional<double> k = Junction::ScreenLossK(ScreenType, firstRatio, secondRatio, R_D, baseRatio);
    if (!k) return std::nullopt;
    return static_cast<float>(*k);
}

// ---------------------------------------------------------------- defaults and record

void CJctScreen::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    const float solver = LossValueSolver;
    InitializeLossData(CompressorPreferences.HGLPressure, CompressorPreferences.FlowRate);
    LossValueSolver = solver;
    ScreenType = ScreenKind::PerforatedPlateSharpEdged;
    LossType = ComponentLossModel::KConstant;
    R_D = -1.0f;
    clearFlowArea();
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctScreen::leadingFields() const { return JctRecord::field(int32_t{ScreenType}); }

void CJctScreen::readLeadingFields(JctRecord::Reader& read) { read.integer(ScreenType); }

void CJctScreen::copyLeadingFieldsFrom(const LossComponentType& other) {
    ScreenType = static_cast<const CJctScreen&>(other).ScreenType;
}

std::string CJctScreen::flowAreaFields() const {
    using namespace JctRecord;
    return field(flowArea_) + textField(flowAreaUnits_) + field(R_D);
}

void CJctScreen::readFlowAreaFields(JctRecord::Reader& read) {
    float area = flowArea_;
    if (read.single(area)) FlowArea(area);
    std::string units = flowAreaUnits_;
    if (read.text(units)) FlowAreaUnits(units);
    read.single(R_D);
}

void CJctScreen::copyFlowAreaFieldsFrom(const LossComponentType& other) {
    const auto& o = static_cast<const CJctScreen&>(other);
    FlowArea(o.flowArea_);
    FlowAreaUnits(o.flowAreaUnits_);
    R_D = o.R_D;
}

// ---------------------------------------------------------------- checks

bool CJctScreen::JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) {
    bool ok = true;
    auto item = [&](const char* name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    item("Flow Area", CommonStrings::IsStringDefined(flowAreaUnits_) || LossType != ComponentLossModel::KConstant ||
                          ScreenType > ScreenKind::UserSpecified);
    if (ScreenType == ScreenKind::PerforatedPlateRoundEdged) item("r/D", R_D > 0.0f);
    return lossAndBaseAreaCheck(Parent, AllowExtendedResults) && ok;
}

// ---------------------------------------------------------------- displays

namespace {

const char* screenTypeText(int16_t type) {
    switch (type) {
    case ScreenKind::PerforatedPlateSharpEdged: return "Perforated Plate (Sharp-Edged)";
    case ScreenKind::PerforatedPlateRoundEdged: return "Perforated Plate (Round-Edged)";
    case ScreenKind::CircularWire: return "Circular Wire Screen";
    case ScreenKind::SilkThread: return "Silk Thread Screen";
    default: return "User Specified";
    }
}

}  // namespace

std::vector<std::string> CJctScreen::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back(std::string("Screen Type: ") + screenTypeText(ScreenType));
    if (ScreenType == ScreenKind::PerforatedPlateRoundEdged && R_D > 0.0f) lines.push_back("r/D= " + number(R_D));
    lossPopUpLines(lines, false);
    multipliersPopUpLine(lines, full);
    if (full || CommonStrings::IsStringDefined(flowAreaUnits_))
        lines.push_back("Flow Area: " + ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    cdaPopUpLine(lines, full);
    baseAreaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<std::string> CJctScreen::ownMDCells(int16_t ParamNum) const {
    static const char* const kTypes[] = {"Sharp-Edged", "Round-Edged", "Wire Mesh", "Silk Thread", "Custom"};
    switch (ParamNum) {
    case 106: return {ScreenType >= 0 && ScreenType <= 4 ? kTypes[ScreenType] : "Custom"};
    case 107: return {R_D > 0.0f ? number(R_D) : ""};
    case 108: return areaCells(flowArea_, flowAreaUnits_);
    default: return {};
    }
}

std::vector<ComponentGridRow> CJctScreen::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    auto row = [&](int16_t id, std::string name, std::string value) {
        rows.push_back({false, std::move(name), std::move(value), id, ""});
    };
    rows.push_back({true, "Loss Model", "", 0, ""});
    row(106, "Screen Type", screenTypeText(ScreenType));
    if (ScreenType == ScreenKind::PerforatedPlateRoundEdged && R_D > 0.0f) row(107, "r/D", number(R_D));
    if (LossType == ComponentLossModel::KConstant && ScreenType == ScreenKind::UserSpecified)
        row(102, "Constant Loss Type", "K = " + number(LossValueUser()));
    if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve)
        addLossGridRows(rows, false, 113);
    else if (LossMultipliers() && LossMultipliers()->NumDataPoints() > 0)
        row(113, "Loss Multipliers", "Losses Change with Diameter");
    row(108, "Flow Area", ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    addBaseAreaGridRow(rows, 110);
    addCdAGridRow(rows, 109);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    addOptimizationGridRows(rows, 111, 112);
    return rows;
}

void CJctScreen::copyOwnGridRowFrom(int16_t id, const LossComponentType& source) {
    const auto& other = static_cast<const CJctScreen&>(source);
    switch (id) {
    case 106: case 107:
        ScreenType = other.ScreenType;
        R_D = other.R_D;
        if (ScreenType >= ScreenKind::PerforatedPlateSharpEdged && ScreenType <= ScreenKind::SilkThread)
            LossType = ComponentLossModel::KConstant;
        break;
    case 108:
        FlowArea(other.flowArea_);
        FlowAreaUnits(other.flowAreaUnits_);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- solver hand-over

void CJctScreen::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea: FlowAreaSolver(ValueToSet); break;
    case ScreenGoalSeekParameter::LossFactor: lossOrCdAToSolver(solverValueType, 0, ValueToSet); break;
    case ScreenGoalSeekParameter::CdA: lossOrCdAToSolver(solverValueType, 1, ValueToSet); break;
    default: break;
    }
}

float CJctScreen::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                            float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea:
        SolverValue = flowAreaSolver_;
        ReturnUnits = flowAreaUnits_;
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
        flowAreaToUser(ResetFlag, GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        break;
    case ScreenGoalSeekParameter::LossFactor: lossOrCdAToUser(solverValueType, 0, ResetFlag); break;
    case ScreenGoalSeekParameter::CdA: lossOrCdAToUser(solverValueType, 1, ResetFlag); break;
    default: break;
    }
}
