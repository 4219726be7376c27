// CJctThreeWayValve: defaults, tables and look-ups, the record part, copy, checks, solver and goal-seek
// hand-over, and the extended-time consistency check and listing.
#include "model/valves/CJctThreeWayValve.h"

#include "foundation/Fields.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/ValveGoalSeekLinks.h"
#include "model/valves/ValveLinks.h"
#include "model/junctions/JctRecordFields.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int16_t kThreeWayValveType = code(JctTypeCode::ThreeWayValve);
constexpr int32_t kOpenPctColumns = 4;
constexpr int32_t kLossMultiplierColumns = 2;

// The value of resultColumn (0 the percentage) that belongs to a Cv of cvColumn: usable rows in Cv order (a
// table whose Cv falls with the opening is read backwards), interpolated between the bracketing rows or
// extrapolated from the two end rows. Two rows of one Cv give no slope: the row's own value answers.
float valueFromPathCv(const CRawDataSet* table, float localCv, int32_t cvColumn, int32_t resultColumn) {
    using namespace ValveTables;
    if (!table || table->NumDataPoints() <= 1 || !(localCv > kSetAbove)) return kNoResult;
    std::vector<float> cv, result;
    for (int32_t point = 1; point <= table->NumDataPoints(); ++point) {
        const float c = table->YValue(point, cvColumn);
        const float r = resultColumn == 0 ? table->XValue(point) : table->YValue(point, resultColumn);
        if (c > kSetAbove && r > kSetAbove) {
            cv.push_back(c);
            result.push_back(r);
        }
    }
    const size_t n = cv.size();
    if (n < 2) return kNoResult;
    if (CommonNumbers::IsWithinRatio(localCv, cv.front(), kLookupRatio)) return result.front();
    if (CommonNumbers::IsWithinRatio(localCv, cv.back(), kLookupRatio)) return result.back();
    if (cv.front() > cv.back()) {
        std::reverse(cv.begin(), cv.end());
        std::reverse(result.begin(), result.end());
    }
    size_t a = 0;  // rows a and a + 1
    if (localCv < cv.front()) {
        a = 0;
    } else if (localCv > cv.back()) {
        a = n - 2;
    } else {
        size_t j = 1;
        while (j < n && !(cv[j] > localCv)) ++j;
        if (j == n) return kNoResult;
        a = j - 1;
    }
    if (cv[a + 1] == cv[a]) return localCv < cv[a] ? result[a] : result[a + 1];
    return CommonNumbers::InterpolateLinear(localCv, cv[a], cv[a + 1], result[a], result[a + 1]);
}

bool acceptsGoalSeekKind(int32_t solverValueType) { return solverValueType == 0 || solverValueType == 2; }

}  // namespace

std::unique_ptr<CJctType> MakeJctThreeWayValve() { return std::make_unique<CJctThreeWayValve>(); }

CJctThreeWayValve::CJctThreeWayValve() : CJctType(kThreeWayValveType) {
    JctTypeName = "Three Way Valve";
    JctTypeVerNum = 2;
    ClearAllOpenPctData(false);
    ClearAllLossMultipliers(false);
}

CJctCommon* CJctThreeWayValve::parentJunction() const { return ParentJunction(); }

void CJctThreeWayValve::Cv1(float value) {
    cv1_ = value;
    Cv1Solver = value;
}

void CJctThreeWayValve::Cv2(float value) {
    cv2_ = value;
    Cv2Solver = value;
}

// ---------------------------------------------------------------- tables

void CJctThreeWayValve::SetLossMultipliers(std::shared_ptr<CRawDataSet> table) {
    LossMultipliers = std::move(table);
    SetLossMultDiamUnitFactor();
}

void CJctThreeWayValve::SetLossMultDiamUnitFactor() {
    const bool defined = LossMultipliers && CommonStrings::IsStringDefined(LossMultipliers->XUnits);
    LossMultDiamUnitFactor = defined ? Units::GetLengthFactorFromFeet(LossMultipliers->XUnits) : 1.0f;
}

void CJctThreeWayValve::AddOpenPct(float Percent, float LocalCv1, float Area1, float LocalCv2, float Area2) {
    if (!OpenPctInfo) ClearAllOpenPctData(false);
    if (OpenPctInfo->NumYGroups() < kOpenPctColumns) OpenPctInfo->ResetNumYGroups(kOpenPctColumns);
    ValveTables::InsertRow(*OpenPctInfo, Percent, {LocalCv1, Area1, LocalCv2, Area2});
}

void CJctThreeWayValve::ClearAllOpenPctData(bool TerminateObject) {
    if (TerminateObject) {
        OpenPctInfo.reset();
        return;
    }
    if (!OpenPctInfo) OpenPctInfo = std::make_shared<CRawDataSet>();
    ValveTables::ResetTable(*OpenPctInfo, kOpenPctColumns);
}

void CJctThreeWayValve::AddLossMultiplier(float Diam, float Multiplier, float LossActual) {
    if (!LossMultipliers) ClearAllLossMultipliers(false);
    if (LossMultipliers->NumYGroups() < kLossMultiplierColumns) LossMultipliers->ResetNumYGroups(kLossMultiplierColumns);
    ValveTables::InsertRow(*LossMultipliers, Diam, {Multiplier, LossActual});
}

void CJctThreeWayValve::ClearAllLossMultipliers(bool TerminateObject) {
    if (TerminateObject) {
        LossMultipliers.reset();
    } else {
        if (!LossMultipliers) LossMultipliers = std::make_shared<CRawDataSet>();
        ValveTables::ResetTable(*LossMultipliers, kLossMultiplierColumns);
    }
    lossMultiplier_ = 1.0f;
}

float CJctThreeWayValve::GetLossMultiplierFromDiameter(float LocalDiamFt) const {
    if (!LossMultipliers) return ValveTables::kNoResult;
    const float y = LossMultipliers->GetInterpolatedValue(LossMultDiamUnitFactor * LocalDiamFt, 1, true);
    if (!(y >= ValveTables::kSetAbove)) return ValveTables::kNoResult;
    return y < 0.0f ? 0.0f : y;
}

float CJctThreeWayValve::GetOpenPctFromCV(float LocalCV, int32_t YColumn) const {
    return valueFromPathCv(OpenPctInfo.get(), LocalCV, YColumn, 0);
}

float CJctThreeWayValve::GetAreaFromCV(float LocalCV, int32_t YColumn1, int32_t YColumn2) const {
    return valueFromPathCv(OpenPctInfo.get(), LocalCV, YColumn1, YColumn2);
}

void CJctThreeWayValve::SetPipeOrder(CJctCommon& Parent, int16_t Pipe1, int16_t Pipe2, int16_t Pipe3) {
    if (Parent.PipeNumber(1) == Pipe1 && Parent.PipeNumber(2) == Pipe2 && Parent.PipeNumber(3) == Pipe3) return;
    Parent.RemoveAllPipes();
    Parent.AddPipe(Pipe1, true, false);
    Parent.AddPipe(Pipe2, true, false);
    Parent.AddPipe(Pipe3, true, false);
}

void CJctThreeWayValve::SetSpecialConditionFromCv() {
    CJctCommon* parent = parentJunction();
    if (!parent) return;
    int16_t condition = ThreeWaySpecialCondition::None;
    if (cv1_ == 0.0f && cv2_ == 0.0f) condition = ThreeWaySpecialCondition::Closed;
    else if (cv1_ == 0.0f) condition = ThreeWaySpecialCondition::Pipe1Closed;
    else if (cv2_ == 0.0f) condition = ThreeWaySpecialCondition::Pipe2Closed;
    parent->SpecialCondition(condition);
}

// ---------------------------------------------------------------- defaults and record

void CJctThreeWayValve::InitializeJctType(std::string& JctName, int16_t& MaxNumPipesOut, int16_t& SpcCond) {
    JctHasPipeValues = false;
    JctHasRestrictedArea = false;
    JctDirectionalType = 0;
    JctSupportsReferencePressure = false;
    JctHasCostData = true;
    JctHasConstraints = true;
    JctSupportsSpecialCondition = true;
    JctSupportsTransientData = true;
    JctHasEvents = true;
    PctOpen = -1.0f;
    Cv1(-1.0f);
    Cv2(-1.0f);
    ClearAllOpenPctData(false);
    ClearAllLossMultipliers(false);
    SetLossMultDiamUnitFactor();
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    TransientSpecialCondition = 0;
    InitializeExtendedTimeBlock();
    JctName = JctTypeName;
    MaxNumPipesOut = 3;
    SpcCond = 0;
}

std::string CJctThreeWayValve::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r = field(PctOpen) + field(cv1_) + field(cv2_);
    r += dataSetField(OpenPctInfo.get());
    r += dataSetField(LossMultipliers.get());
    if (!CustomJctDataOnly) {
        r += field(int32_t{OptimizeFlag}) + constraintNameFields();
        r += listField(JctCostDBDesc);
        r += BuildExtendedTimeFields(TransientSpecialCondition);
    }
    return r;
}

void CJctThreeWayValve::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                         bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.single(PctOpen);
    float cv = cv1_;
    read.single(cv);
    Cv1(cv);
    cv = cv2_;
    read.single(cv);
    Cv2(cv);
    ClearAllOpenPctData(false);
    OpenPctInfo->ParseDataSetData(DataString, IPos, true);
    ClearAllLossMultipliers(false);
    LossMultipliers->ParseDataSetData(DataString, IPos, true);
    SetLossMultDiamUnitFactor();
    if (!CustomJctDataOnly) {
        read.integer(OptimizeFlag);
        readConstraintNames(read);
        read.listText(JctCostDBDesc);
        ParseExtendedTimeFields(DataString, IPos, SepType, TransientSpecialCondition, ErrFlag);
    }
    SetSpecialConditionFromCv();
}

std::string CJctThreeWayValve::RemoveNonCustomData(const std::string& InString) {
    std::string text = InString;
    for (int32_t n = 2; n <= 4; ++n) text = CommonStrings::ClearDelimitedField(text, n, 0);
    return text;
}

// ---------------------------------------------------------------- copy

void CJctThreeWayValve::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t CopyLevel) {
    const auto* other = OtherJct.JctType == kThreeWayValveType
                            ? dynamic_cast<const CJctThreeWayValve*>(OtherJct.SpecificJunctionType())
                            : nullptr;
    if (!other || other == this) return;
    // Copy level 6 carries curve data only, and a three-way valve has no curve.
    if (CopyLevel == 6) return;
    PctOpen = other->PctOpen;
    Cv1(other->cv1_);
    Cv2(other->cv2_);
    ClearAllOpenPctData(false);
    if (other->OpenPctInfo) OpenPctInfo->CopyMeFrom(*other->OpenPctInfo);
    ClearAllLossMultipliers(false);
    if (other->LossMultipliers) LossMultipliers->CopyMeFrom(*other->LossMultipliers);
    SetLossMultDiamUnitFactor();
    CopyOptimizationData(*other);
    JctCostDBDesc = other->JctCostDBDesc;
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyExtendedTimeBlockFrom(*other);
}

void CJctThreeWayValve::CopyOptimizationData(const CJctType& other) {
    ClearConstraints();
    OptimizeFlag = other.OptimizeFlag;
    if (const auto* names = dynamic_cast<const ValveConstraintNames*>(&other))
        for (const std::string& name : names->ConstraintNames()) AddConstraint(name);
}

// ---------------------------------------------------------------- checks

bool CJctThreeWayValve::JctConnectionsOK(CJctCommon& Parent) {
    const int16_t pipes = Parent.NumberOfPipes();
    NumJctTypePipes = pipes;
    const bool ok = pipes == 3;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctThreeWayValve::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    bool ok = true;
    auto require = [&](const std::string& name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    require("Percent Open", PctOpen >= 0.0f);
    require("Cv Pipe #1", cv1_ >= 0.0f);
    require("Cv Pipe #2", cv2_ >= 0.0f);
    for (const JctDefinedItem& item : EventDefinedItems()) require(item.Text, item.State == 1);
    return ok;
}

// ---------------------------------------------------------------- solver and goal seek

void CJctThreeWayValve::SetupInitialSolverData(int32_t SolverType, RunHandle /*run*/) {
    PctOpenSolver = PctOpen;
    SteadyCV1 = cv1_;
    SteadyCV2 = cv2_;
    const CJctCommon* parent = parentJunction();
    const int16_t condition = parent ? parent->SpecialCondition() : ThreeWaySpecialCondition::None;
    if (condition == ThreeWaySpecialCondition::Pipe1Closed || condition == ThreeWaySpecialCondition::Closed) SteadyCV1 = 0.0f;
    if (condition == ThreeWaySpecialCondition::Pipe2Closed || condition == ThreeWaySpecialCondition::Closed) SteadyCV2 = 0.0f;
    // A path shut in an earlier run must not stay marked shut once its Cv opens it again.
    SteadyK1 = SteadyCV1 == 0.0f ? -1.0f : 0.0f;
    SteadyK2 = SteadyCV2 == 0.0f ? -1.0f : 0.0f;
    Cv1Solver = SteadyCV1;
    Cv2Solver = SteadyCV2;
    K1Solver = SteadyK1;
    K2Solver = SteadyK2;
    if (SolverType == kExtendedTimeAnalysis) {
        const CRawDataSet* first = TransientData(0);
        TransientExists = TransientSpecialCondition <= 0 && first && first->YDataVaries(1);
        StartIndex = 0;
    }
    // Goal seek works on the opening as a fraction, the user's bounds are percentages.
    ValveGoalSeekVariables* goalSeek = Link<ValveGoalSeekVariables>::get();
    if (!parent || !goalSeek || !goalSeek->GoalSeekInUse()) return;
    const int16_t number = parent->Number();
    if (!goalSeek->IsVQKVariableTypeUsed(number, kThreeWayGoalSeekOpenPercent)) return;
    const int32_t variable = goalSeek->GetVarIndexForJunction(number, kThreeWayGoalSeekOpenPercent);
    if (variable < 1) return;
    if (goalSeek->LowerBoundUser(variable) > kGoalSeekBoundSetAbove)
        goalSeek->SetLowerBoundSolver(variable, goalSeek->LowerBoundSolver(variable) * 100.0);
    if (goalSeek->UpperBoundUser(variable) > kGoalSeekBoundSetAbove)
        goalSeek->SetUpperBoundSolver(variable, goalSeek->UpperBoundSolver(variable) * 100.0);
}

void CJctThreeWayValve::SetSolverLossValue(double NewPctOpen) {
    PctOpenSolver = static_cast<float>(NewPctOpen);
    if (!OpenPctInfo || OpenPctInfo->NumDataPoints() == 0) return;
    Cv1Solver = OpenPctInfo->GetInterpolatedValue(PctOpenSolver, ThreeWayOpenPctColumn::Cv1, true);
    Cv2Solver = OpenPctInfo->GetInterpolatedValue(PctOpenSolver, ThreeWayOpenPctColumn::Cv2, true);
}

void CJctThreeWayValve::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter,
                                                        float ValueToSet) {
    if (!acceptsGoalSeekKind(solverValueType) || VQKParameter != kThreeWayGoalSeekOpenPercent) return;
    SetSolverLossValue(static_cast<double>(ValueToSet) * 100.0);
}

float CJctThreeWayValve::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter,
                                                   std::string& ReturnUnits, float& SolverValue) {
    ReturnUnits.clear();
    const bool answers = (solverValueType == 1 && TransientExists) ||
                         (solverValueType == 2 && VQKParameter == kThreeWayGoalSeekOpenPercent);
    if (!answers) return 0.0f;
    SolverValue = PctOpenSolver / 100.0f;
    ReturnUnits = "Percent";
    return SolverValue * 100.0f;
}

void CJctThreeWayValve::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (!acceptsGoalSeekKind(solverValueType) || VQKParameter != kThreeWayGoalSeekOpenPercent) return;
    if (ResetFlag) {
        PctOpen = SavedPctOpen;
        return;
    }
    SavedPctOpen = PctOpen;
    std::string units;
    float solverValue = 0.0f;
    PctOpen = GetSolverValueInUserUnits(2, VQKParameter, units, solverValue);
}

// ---------------------------------------------------------------- extended time

bool CJctThreeWayValve::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) {
    CRawDataSet* first = TransientData(0);
    if (!first || first->NumDataPoints() == 0 || ModelAnalysisType() == kSteadyStateAnalysis) return true;
    ErrorMessage.clear();
    if (TransientSpecialCondition != 0) return true;
    const int16_t condition = ParentObj.SpecialCondition();
    float steady = PctOpen;
    if (condition == ThreeWaySpecialCondition::Pipe1Closed) steady = 0.0f;
    else if (condition == ThreeWaySpecialCondition::Pipe2Closed) steady = 100.0f;
    auto number = [](float v) { return CommonStrings::GetNumberFormatForValue(v, false); };
    if (AbsoluteTime >= 0) {
        const float initial = FirstTransientValue(0);
        if (!CommonNumbers::IsWithinRatio(steady, initial, ValveTables::kConsistencyRatio)) {
            std::string state;
            if (condition == ThreeWaySpecialCondition::Pipe1Closed) state = "Steady-state split flow pipe #1 is closed.";
            else if (condition == ThreeWaySpecialCondition::Pipe2Closed) state = "Steady-state split flow pipe #2 is closed.";
            else state = "Steady-state actual open percentage is " + number(steady) + ".";
            ErrorMessage = "Inconsistent input.\r\n\r\n" + state + "\r\nInitial transient open percentage is " +
                           number(initial) + ".";
            return false;
        }
    }
    if (RepeatTransient(0)) return RepeatValuesAgree(0, ValveTables::kConsistencyRatio, ErrorMessage);
    if (RepeatTransient(1) && AbsoluteTime >= 2) return RepeatValuesAgree(1, ValveTables::kConsistencyRatio, ErrorMessage);
    return true;
}

std::string CJctThreeWayValve::GetTransientTextData() const {
    if (!TransientSetVaries(0) && !TransientSetVaries(1)) return {};
    const CJctCommon* parent = parentJunction();
    std::vector<std::string> lines;
    lines.push_back((parent ? parent->NumberAndName(true, 1, false) : std::string("J0")) + " Transient Data:");
    if (TransientSpecialCondition == 1) lines.emplace_back("Transient Special Condition set - transient data will be ignored");
    if (const std::string start = StartListingLine(); !start.empty()) lines.push_back(start);
    const int16_t lastSet = AbsoluteTime == TransientStart::CyclicDualEvents || AbsoluteTime == TransientStart::SequentialDualEvents ? 1 : 0;
    for (int16_t j = 0; j <= lastSet; ++j) {
        if (!TransientSetVaries(j)) continue;
        for (std::string& line : EventListingLines(j)) lines.push_back(std::move(line));
        lines.emplace_back("Time\tOpen Percent");
        for (std::string& line : PointListingLines(j)) lines.push_back(std::move(line));
    }
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) text += "\r\n\t" + lines[i];
    return text;
}
