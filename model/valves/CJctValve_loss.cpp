// CJctValve: the loss model: base area, multipliers by diameter, handbook K, Fp and xTP, the opening during a
// run, the goal-seek hand-over, the steady/extended-time consistency and the transient listing.
#include "model/valves/CJctValve.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/Junction_correlations.h"
#include "model/valves/ValveLinks.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

#include <cmath>

void CJctValve::reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const {
    inlineOrExitReducerDiameters(parent, d, ExitType, D1, D2);
}

void CJctValve::UpdateLossFactor(int32_t diaChangeType) {
    SumK = 0.0f;
    FP = 1.0f;
    if (!(baseAreaSqFt_ > 0.0f)) return;
    int32_t changeType = diaChangeType;
    if (baseAreaType_ == ValveBaseArea::UpstreamPipeReduced || baseAreaType_ == ValveBaseArea::DownstreamPipeReduced) {
        if (changeType == 0) changeType = 2;
        else if (changeType == 1) changeType = 3;
    }
    CJctCommon* parent = parentJunction();
    const float r = parent ? parent->BaseAreaRatio() : 1.0f;
    float D = 0.0f;
    if (ValveSource != ValveLossSource::Handbook) {
        D = std::sqrt(4.0f * baseAreaSqFt_ / r / ValveTables::kPi);
        lossMultiplier_ = positiveOrOne(GetLossMultiplierFromDiameter(D));
    } else {
        D = std::sqrt(4.0f * baseAreaSqFt_ / ValveTables::kPi);
        if (AddLossIndex == 0) AddLossIndex = PipesState().AddLossMgr && AddLossID >= 1 ? PipesState().AddLossMgr->GetAddLossIndex(AddLossID) : 0;
        if (AddLossIndex > 0) {
            const float k = Junction::ValveLossFromPipe(AddLossIndex, D, r);
            if (changeType == 0 || changeType == 2) lossValueUser_ = k;
            if (changeType == 1 || changeType == 3) LossValueChanged = k;
        }
    }
    updateMultipliersAt(parent, D);

    if (LossType != ValveLossModel::Cv && LossType != ValveLossModel::CvFromOpenPctTable) return;
    XtSolver = XT(1) * cdaMultiplier_;
    XtpSolver = XT(1);
    updatePipingGeometry(parent);
}

void CJctValve::OpenPctSolver(float value) {
    openPctSolver_ = value;
    if (LossType != ValveLossModel::CvFromOpenPctTable || !OpenPctInfo) return;
    LossValueChanged = OpenPctInfo->GetInterpolatedValue(value, 1, true);
    XTChanged = OpenPctInfo->GetInterpolatedValue(value, 3, true);
    UpdateLossFactor(1);
}

void CJctValve::SetSolverLossValue(double NewValue) {
    const bool userK = LossType == ValveLossModel::ConstantK && ValveSource == ValveLossSource::UserSpecified;
    if (LossType == ValveLossModel::Cv || userK) LossValueChanged = static_cast<float>(NewValue);
}

void CJctValve::SetupInitialSolverData(int32_t SolverType, RunHandle /*run*/) {
    if (SolverType == kExtendedTimeAnalysis) {
        CRawDataSet* first = TransientData(0);
        TransientExists = TransientSpecialCondition <= 0 && first && first->YDataVaries(1);
        CJctCommon* parent = parentJunction();
        LossAreaMultiplier = 1.0f;
        if (parent && baseAreaSqFt_ > 0.0f) {
            const int16_t pipeIndex = parent->PipeIndex(1);
            JctPipeAccess& pipes = JctPipes();
            const float area = pipeIndex >= 1 && pipeIndex <= pipes.NumPipes()
                                   ? static_cast<float>(pipes.Area(pipeIndex, 1))
                                   : 0.0f;
            LossAreaMultiplier = (area / baseAreaSqFt_) * (area / baseAreaSqFt_);
        }
        if (parent && parent->SpecialCondition() != 0) {
            SteadyCV = 0.0f;
            SteadyK = -1.0f;
        } else if (LossType != ValveLossModel::Cv && LossType != ValveLossModel::CvFromOpenPctTable) {
            SteadyK = lossValueUser_ * LossAreaMultiplier;
        } else {
            SteadyCV = lossValueUser_;
        }
        LastCv = SteadyCV;
        StartIndex = 0;
    }
    SetSolverLossValue(lossValueUser_);
    OpenPctSolver(PctOpen);
}

// ---------------------------------------------------------------- goal seek

namespace {
bool jctValveLossAcceptsGoalSeekKind(int32_t solverValueType) { return solverValueType == 0 || solverValueType == 2; }
}  // namespace

void CJctValve::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (!jctValveLossAcceptsGoalSeekKind(solverValueType)) return;
    switch (VQKParameter) {
    case ValveGoalSeekParameter::LossValue: LossValueChanged = ValueToSet; break;
    case ValveGoalSeekParameter::CdA: cdaToSolver(ValueToSet); break;
    case ValveGoalSeekParameter::OpenPercent: OpenPctSolver(ValueToSet); break;
    default: break;
    }
}

float CJctValve::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                           float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType == 1) return TransientExists ? LossValueChanged : 0.0f;
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case ValveGoalSeekParameter::LossValue: return solverLossValue(ReturnUnits, SolverValue);
    case ValveGoalSeekParameter::OpenPercent:
        SolverValue = openPctSolver_;
        ReturnUnits = "None";
        return openPctSolver_;
    case ValveGoalSeekParameter::CdA: return solverCdAInUserUnits(ReturnUnits, SolverValue);
    default: return 0.0f;
    }
}

void CJctValve::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (!jctValveLossAcceptsGoalSeekKind(solverValueType)) return;
    if (ResetFlag) {
        switch (VQKParameter) {
        case ValveGoalSeekParameter::LossValue: LossValueUser(SavedLossValueUser); break;
        case ValveGoalSeekParameter::CdA: RestrictedArea(SavedRestrictedArea); break;
        case ValveGoalSeekParameter::OpenPercent: PctOpen = SavedPctOpen; break;
        default: break;
        }
        return;
    }
    std::string units;
    float solverValue = 0.0f;
    const float found = GetSolverValueInUserUnits(2, VQKParameter, units, solverValue);
    switch (VQKParameter) {
    case ValveGoalSeekParameter::LossValue:
        SavedLossValueUser = lossValueUser_;
        LossValueUser(found);
        break;
    case ValveGoalSeekParameter::CdA:
        SavedRestrictedArea = restrictedArea_;
        RestrictedArea(found);
        break;
    case ValveGoalSeekParameter::OpenPercent:
        SavedPctOpen = PctOpen;
        PctOpen = found;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- extended time

bool CJctValve::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) {
    CRawDataSet* first = TransientData(0);
    if (lossValueUser_ < 0.0f || !first || first->NumDataPoints() == 0 || ModelAnalysisType() == kSteadyStateAnalysis)
        return true;
    ErrorMessage.clear();
    if (TransientSpecialCondition != 0) return true;
    const bool closed = ParentObj.SpecialCondition() == 1;
    const bool percent = PctDependentValues != 0;
    const bool cvModel = LossType == ValveLossModel::Cv;
    const bool kModel = LossType == ValveLossModel::ConstantK;
    float expected = percent ? 100.0f : lossValueUser_;
    if (closed) expected = cvModel ? 0.0f : (kModel ? -1.0f : 0.0f);
    if (AbsoluteTime >= 0) {
        const float value = FirstTransientValue(0);
        if (!CommonNumbers::IsWithinRatio(expected, value, ValveTables::kConsistencyRatio)) {
            auto number = [](float v) { return CommonStrings::GetNumberFormatForValue(v, false); };
            std::string message;
            if (percent) {
                if (closed) {
                    message = "Steady-state valve state is closed.";
                    if (cvModel) message += "\r\nInitial transient Cv percentage should be 0%.";
                    if (kModel)
                        message += "\r\nInitial transient K Factor percentage should be set to -1 to represent a closed valve.";
                } else if (cvModel) {
                    message = "Initial transient Cv percentage should be 100%, but is specified as " + number(value) + "%.";
                } else if (kModel) {
                    message = "Initial transient K Factor percentage should be 100%, but is specified as " + number(value) + "%.";
                }
            } else {
                if (closed) message = "Steady-state valve state is closed.";
                else if (cvModel) message = "Steady-state Cv is " + number(expected) + ".";
                else if (kModel) message = "Steady-state K Factor is " + number(expected) + ".";
                if (cvModel) message += "\r\nInitial transient Cv is " + number(value) + ".";
                if (kModel) message += "\r\nInitial transient K Factor is " + number(value) + ".";
            }
            ErrorMessage = "Inconsistent input.\r\n\r\n" + message;
            return false;
        }
    }
    if (RepeatTransient(0)) return RepeatValuesAgree(0, ValveTables::kConsistencyRatio, ErrorMessage);
    if (RepeatTransient(1) && AbsoluteTime >= 2) return RepeatValuesAgree(1, ValveTables::kConsistencyRatio, ErrorMessage);
    if (PctDependentValues == 1 && closed) {
        ErrorMessage = std::string("The valve is closed (using a Special Condition) and the transient is specified") +
                       " as a percentage of steady-state. Since the steady-state condition is closed" +
                       " the steady-state is undefined. This operation is not allowed." + "\r\n\r\n" +
                       "It is recommended that you change the transient to use Absolute Values.";
        return false;
    }
    return true;
}

std::string CJctValve::GetTransientTextData() const {
    if (!TransientSetVaries(0) && !TransientSetVaries(1)) return {};
    std::vector<std::string> lines = ValveTables::TransientListingHead(parentJunction(), *this, TransientSpecialCondition);
    const int16_t lastSet = AbsoluteTime == TransientStart::CyclicDualEvents || AbsoluteTime == TransientStart::SequentialDualEvents ? 1 : 0;
    for (int16_t j = 0; j <= lastSet; ++j) {
        if (!TransientSetVaries(j)) continue;
        for (std::string& line : EventListingLines(j)) lines.push_back(std::move(line));
        std::string header = "Time\t";
        header += LossType == ValveLossModel::Cv ? "Cv" : (LossType == ValveLossModel::ConstantK ? "K" : "");
        if (PctDependentValues == 1) header += " (Percent of Steady Value)";
        lines.push_back(header);
        for (std::string& line : PointListingLines(j)) lines.push_back(std::move(line));
    }
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) text += "\r\n\t" + lines[i];
    return text;
}
