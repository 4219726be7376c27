// CJctCommon: the junction's side of a run: requests passed to the type object, the step's special condition,
// extended-time messages, solved values, concentrations and the optimizer's constraint status table.
#include "model/junctions/CJctCommon.h"

#include "foundation/NumberText.h"

#include <algorithm>
#include <iterator>
#include "model/junctions/JctRunData.h"
#include "model/pipes/CPipe.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"

namespace {

// These two codes are compared with JctType only to rule junctions out of the general constraints
// below.
constexpr int16_t kControlValve = 9;
constexpr int16_t kCompressor = 17;

}  // namespace

// Without a type object the request is dropped silently; junctions do exist in that state, for
// instance before a type has been set.
void CJctCommon::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (specific_) specific_->TransferSolverValuesToUser(solverValueType, VQKParameter, ResetFlag);
}

void CJctCommon::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (specific_) specific_->TransferYVRAndVQKValuesToSolver(solverValueType, VQKParameter, ValueToSet);
}

float CJctCommon::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                            float& SolverValue) {
    // Both output arguments are written even when there is no type object, so the caller doesn't
    // go on with units or a value left from an earlier request.
    if (!specific_) {
        ReturnUnits.clear();
        SolverValue = 0.0f;
        return 0.0f;
    }
    return specific_->GetSolverValueInUserUnits(solverValueType, VQKParameter, ReturnUnits, SolverValue);
}

void CJctCommon::SetupTransientData(RunHandle run) {
    if (specific_) specific_->SetupTransientData(run);
}

void CJctCommon::TransientUpdate() {
    if (specific_) specific_->TransientUpdate();
    // The copy follows the type's own update, so a solver condition changed during that update is
    // the one recorded for the step. SpecialConditionSolver itself is left as it was.
    SpecialConditionForTimeStep = SpecialConditionSolver;
}

bool CJctCommon::JctUsesGeneralConstraints() const {
    // Control valves and compressors carry constraints of their own.
    if (JctType == kCompressor || JctType == kControlValve) return false;
    return specific_ && specific_->JctHasConstraints;
}

// Stores the message twice: in the junction's own list, where the owner is implied, and in the
// list handed in, where the junction's number has to go with it. The two copies are independent
// afterwards.
void CJctCommon::AddTransientMessage(const std::string& NewMessage, float CurrentTime,
                                     std::vector<ModelTransientMessage>& ModelMessages) {
    transientMessages_.push_back({NewMessage, CurrentTime});
    ModelMessages.push_back({NewMessage, Number(), CurrentTime});
}

// Messages are counted from 1, so i = 1 reads element 0. An index outside 1 to
// NumTransientMessages() gives an empty text, and TransientMessageTime gives 0 for the same index.
std::string CJctCommon::TransientMessages(int32_t i) const {
    return i >= 1 && i <= NumTransientMessages() ? transientMessages_[static_cast<size_t>(i - 1)].text : std::string{};
}

float CJctCommon::TransientMessageTime(int32_t i) const {
    return i >= 1 && i <= NumTransientMessages() ? transientMessages_[static_cast<size_t>(i - 1)].time : 0.0f;
}

// Clears the solved state only. The accumulated flows are left alone here and are zeroed by
// ClearOutput.
void CJctCommon::ClearOutputVariables() {
    OutputPressureStag = OutputPressureStatic = OutputTemperatureStag = OutputTemperatureStatic = 0.0;
    OutputEnthalpyStag = OutputRg = 0.0;
}

void CJctCommon::ClearOutput() {
    TransientDataExtrapolated = false;
    JctEqnNumber = 0;
    ClearOutputVariables();
    OutputMassFlowAcc = OutputVolFlowAcc = OutputMassFlowThruAcc = OutputVolFlowThruAcc = 0.0;
    if (specific_) specific_->ClearAccumulatedOutput();
}

// Keeps one stagnation pressure and one stagnation temperature; a second save overwrites the
// first. ClearOutput doesn't touch the kept pair, so it can be loaded back after a clear.
void CJctCommon::SaveRecentOutputToTempVars() {
    savedPressureStag_ = OutputPressureStag;
    savedTemperatureStag_ = OutputTemperatureStag;
}

void CJctCommon::LoadRecentOutputFromTempVars() {
    OutputPressureStag = savedPressureStag_;
    OutputTemperatureStag = savedTemperatureStag_;
}

void CJctCommon::InitializeConcentrations(int16_t NumConcentrations) {
    // Fluids are numbered from 1 and slot 0 stays unused: 2 concentrations make 3 elements. A
    // negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const size_t size = static_cast<size_t>(std::max<int16_t>(NumConcentrations, 0)) + 1;
    conc_.assign(size, 0.0);
    savedConc_.assign(size, 0.0);
}

double CJctCommon::OutputConc(int16_t FluidNumber) const {
    return FluidNumber >= 1 && FluidNumber <= NumOutputConcs() ? conc_[static_cast<size_t>(FluidNumber)] : 0.0;
}

void CJctCommon::OutputConc(int16_t FluidNumber, double value) {
    if (FluidNumber >= 1 && FluidNumber <= NumOutputConcs()) conc_[static_cast<size_t>(FluidNumber)] = value;
}

// Uses the bound of the live values for the saved list, so both lists must keep the same length.
// InitializeConcentrations sizes them together and SaveRestoreConcentrations copies whole vectors,
// which preserves this.
double CJctCommon::GetSavedConc(int16_t FluidNumber) const {
    return FluidNumber >= 1 && FluidNumber <= NumOutputConcs() ? savedConc_[static_cast<size_t>(FluidNumber)] : 0.0;
}

// Action 0 saves the live values, 1 restores them and 2 zeroes the saved copy but not the live
// one. Any other action changes nothing.
void CJctCommon::SaveRestoreConcentrations(int16_t Action) {
    switch (Action) {
    case 0: savedConc_ = conc_; break;
    case 1: conc_ = savedConc_; break;
    case 2: std::fill(savedConc_.begin(), savedConc_.end(), 0.0); break;
    default: break;
    }
}

void CJctCommon::ResetContinousConstraintStatus(int16_t MaxParams) {
    const int16_t constraints = specific_ && specific_->JctHasConstraints ? specific_->NumConstraints() : 0;
    if (constraints > 0 && MaxParams > 0) {
        // Rows are parameters and columns are constraints, both counted from 1. With MaxParams = 2
        // and 2 constraints the table is 3 by 3, row 0 and column 0 being unused. Earlier statuses
        // are lost.
        constraintStatus_.assign(static_cast<size_t>(MaxParams) + 1,
                                 std::vector<int16_t>(static_cast<size_t>(constraints) + 1, 0));
        constraintParams_ = MaxParams;
    } else {
        // With nothing to track, a small zeroed table remains so that the vector is never empty
        // after a reset, and the parameter count of 0 marks it as holding no parameters.
        constraintStatus_.assign(2, std::vector<int16_t>(2, 0));
        constraintParams_ = 0;
    }
}

// The constraint comes first in the arguments, although the table is indexed by parameter first.
// Anything outside the table reads as 0.
int16_t CJctCommon::ContinousConstraintStatus(int16_t nConst, int16_t nParam) const {
    if (!specific_ || !specific_->JctHasConstraints || nConst < 1 || nConst > specific_->NumConstraints() ||
        nParam < 1)
        return 0;
    // The table is as large as the last reset made it; the type may have gained constraints since.
    if (static_cast<size_t>(nParam) >= constraintStatus_.size()) return 0;
    const auto& row = constraintStatus_[static_cast<size_t>(nParam)];
    return static_cast<size_t>(nConst) < row.size() ? row[static_cast<size_t>(nConst)] : static_cast<int16_t>(0);
}

// Makes the same checks as the reader, so a status that couldn't be read back is not written
// either.
void CJctCommon::ContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t value) {
    if (!specific_ || !specific_->JctHasConstraints || nConst < 1 || nConst > specific_->NumConstraints() ||
        nParam < 1 || static_cast<size_t>(nParam) >= constraintStatus_.size())
        return;
    auto& row = constraintStatus_[static_cast<size_t>(nParam)];
    if (static_cast<size_t>(nConst) < row.size()) row[static_cast<size_t>(nConst)] = value;
}

// Matches on junction number and variable type together. With the pairs {5, 2} and {6, 3},
// junction 5 answers true for 2 and false for 3. Whether goal seeking is switched on plays no part
// here.
bool CJctCommon::IsVQKVariableTypeUsed(int16_t VQKVarType) const {
    const JctGoalSeek* goalSeek = Link<JctGoalSeek>::get();
    if (!goalSeek) return false;
    for (const auto& [tag, type] : goalSeek->AppliedJunctionVariables())
        if (tag == Number() && type == VQKVarType) return true;
    return false;
}

bool CJctCommon::SpecialSymbolsExist() const {
    if (JctIndex() <= 0) return false;
    // A positive special condition is enough by itself, whatever goal seeking does. The goal and
    // variable flags count only while goal seeking is in use.
    if (SpecialCondition() > 0) return true;
    const JctGoalSeek* goalSeek = Link<JctGoalSeek>::get();
    return goalSeek && goalSeek->GoalSeekInUse() && (IsVQKGoal || IsVQKVariable);
}

// Replaces a base area that refers to a connected pipe (kind 4 or 5) by a value of its own (kind
// 3), taken from that pipe's diameter. The pipes are handed in because the junction may belong to
// a model other than the one in use.
void CJctCommon::ConvertReduceBaseArea(const PipeListModuleState& pipes) {
    static constexpr int16_t kTypes[] = {5, 6, 8, 10, 12, 13, 14, 15, 20, 21};
    if (!specific_ || std::find(std::begin(kTypes), std::end(kTypes), JctType) == std::end(kTypes)) return;
    const int16_t kind = specific_->BaseAreaType();
    if (kind != 4 && kind != 5) return;
    const int16_t pipeIndex = PipeIndex(kind == 4 ? 1 : 2);
    // The index is held against both the pipe count and the vector size, so a connection that
    // isn't there ends as a null pipe rather than a read past the list.
    const CPipe* pipe = pipeIndex >= 1 && pipeIndex <= pipes.NumPipes && static_cast<size_t>(pipeIndex) < pipes.Pipes.size()
                            ? &pipes.Pipes[static_cast<size_t>(pipeIndex)]
                            : nullptr;
    const std::string units = pipe ? pipe->IDUnits() : std::string("None");
    specific_->SetBaseAreaType(3);
    specific_->BaseAreaUnits(units);
    // Without a pipe or defined units the kind has still become 3, but no value is written.
    // Otherwise the diameter goes through feet back to the pipe's units: 6 inches is 0.5 ft, times
    // 12 is 6.
    if (pipe && CommonStrings::IsStringDefined(units))
        specific_->BaseAreaValue(static_cast<float>(pipe->IDFeet(2) * Units::GetLengthFactorFromFeet(units)));
}
