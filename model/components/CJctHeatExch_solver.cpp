// CJctHeatExch: the values prepared for the solver by configuration, the goal-seek and control hand-over, the
// thermal link between two heat exchangers, the temporary tube pipe and the raw-data references.
#include "model/components/CJctHeatExch.h"

#include "foundation/CRawDataManager.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "units/ReferenceDensities.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr int16_t kJunctionObjectType = 1;

int16_t jctHeatExchSolverCurrentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

bool goalSeekKind(int32_t solverValueType) { return solverValueType == 0 || solverValueType == 2; }

// Keeps or drops one reference of a junction to a data set.
void keepOrDropReference(CRawDataManager* rawData, std::string& key, int16_t jctNumber, bool keep) {
    if (CommonStrings::IsStringUndefined(key)) return;
    if (!rawData) {
        if (!keep) key = "None";
        return;
    }
    if (keep) {
        if (rawData->AddRawDataReference(key, jctNumber, jctHeatExchSolverCurrentScenario(), kJunctionObjectType) < 1) key = "None";
    } else {
        rawData->RemoveRawDataReference(key, jctNumber, jctHeatExchSolverCurrentScenario());
        key = "None";
    }
}

}  // namespace

// ---------------------------------------------------------------- solver set-up

void CJctHeatExch::SetupInitialSolverData(int32_t /*SolverType*/, RunHandle run) {
    HeatRateSolver = SecondAreaSolver = SecondConvCoefficientSolver = SecondFlowRateSolver = SecondInletTempSolver =
        DischargeTemperatureSolver = TemperatureRiseSolver = EnthalpyRiseSolver = SecondSpecificHeatSolver = 0.0f;
    // A value never entered has no unit: its working value stays 0 without a warning (the set-up runs whenever a
    // scenario is loaded, an exchanger left at its defaults too); the run's checks name what is missing.
    const auto entered = [](const std::string& units) { return CommonStrings::IsStringDefined(units); };
    switch (HexType) {
    case HexModel::SpecifiedHeatRate:
        if (entered(HeatRateUnits)) HeatRateSolver = HeatRate * Units::GetPowerFactorToBtuPerSec(HeatRateUnits);
        HexHeatRate = HeatRateSolver;
        break;
    case HexModel::ControlledTemperature:
    case HexModel::ControlledTemperatureStagnation:
        if (entered(HeatRateUnits)) DischargeTemperatureSolver = Units::ConvertTemperature(HeatRate, HeatRateUnits, "deg. R");
        DischargeTemperatureR = DischargeTemperatureSolver;
        break;
    case HexModel::TemperatureRise:
        // Rankine and Fahrenheit degrees are the same size.
        if (entered(HeatRateUnits))
            TemperatureRiseSolver = HeatRate * Units::GetTemperatureDifferenceFactorToDegF(HeatRateUnits);
        TemperatureRiseR = TemperatureRiseSolver;
        break;
    case HexModel::EnthalpyRise:
        if (entered(HeatRateUnits)) EnthalpyRiseSolver = HeatRate * Units::GetEnthalpyFactorToBtuPerLbm(HeatRateUnits);
        EnthalpyRise = EnthalpyRiseSolver;
        break;
    default:
        // The two-shell-pass exchanger is solved by the effectiveness method like the other shell and
        // cross-flow arrangements, so it needs the same working values.
        if (HexModel::UsesSecondaryFluid(HexType)) {
            if (entered(SecondAreaUnits)) SecondAreaSolver = SecondArea * Units::GetAreaFactorToSquareFeet(SecondAreaUnits);
            if (entered(SecondConvCoefficientUnits))
                SecondConvCoefficientSolver =
                    SecondConvCoefficient * Units::GetConvectionCoefficientFactorToBase(SecondConvCoefficientUnits);
            if (LinkThermalToHexNumber <= 0) {
                if (entered(SecondFlowRateUnits))
                    SecondFlowRateSolver = SecondFlowRate * Units::GetMassFlowFactorToLbmPerSec(SecondFlowRateUnits, Units::ReferenceDensitiesOf(run));
                if (entered(SecondInletTempUnits))
                    SecondInletTempSolver = Units::ConvertTemperature(SecondInletTemp, SecondInletTempUnits, "deg. R");
                if (entered(SecondSpecificHeatUnits))
                    SecondSpecificHeatSolver = SecondSpecificHeat * Units::GetSpecificHeatFactorToBtuPerLbmR(SecondSpecificHeatUnits);
                HexCSecond = SecondFlowRateSolver * SecondSpecificHeatSolver;
                HexInletTemp = SecondInletTempSolver;
            }
            HexU = SecondConvCoefficientSolver;
            HexArea = SecondAreaSolver;
        }
        break;
    }
    SetSolverLossValue(LossValueUser());
}

void CJctHeatExch::SetupRunLinks(JunctionsModelModuleState& junctions) {
    if (LinkThermalToHexNumber > 0) ConnectThermalLink(junctions);
}

void CJctHeatExch::UpdateLossFactor(int32_t diaChangeType) {
    ComponentLossData::UpdateLossFactor(diaChangeType);
    if (ComponentLossData::BaseAreaSqFt() > 0.0f)
        if (CJctCommon* parent = parentJunction()) parent->CdASolverSet(0.0);
}

void CJctHeatExch::SetSolverLossValue(float NewValue) {
    if (LossType == HexLoss::KConstant) LossValueSolver = NewValue;
}

// ---------------------------------------------------------------- goal seek and control

float* CJctHeatExch::userFieldOf(int16_t VQKParameter) {
    switch (VQKParameter) {
    case 1: case 2: case 3: case 4: return &HeatRate;
    case 5: return &SecondArea;
    case 6: return &SecondConvCoefficient;
    case 7: return &SecondFlowRate;
    case 8: return &SecondInletTemp;
    default: return nullptr;
    }
}

float* CJctHeatExch::savedFieldOf(int16_t VQKParameter) {
    if (VQKParameter < 0 || VQKParameter > 8) return nullptr;
    return &saved_[static_cast<size_t>(VQKParameter)];
}

void CJctHeatExch::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (!goalSeekKind(solverValueType)) return;
    switch (VQKParameter) {
    case 0: LossValueSolver = ValueToSet; break;
    case 1: HeatRateSolver = ValueToSet; break;
    case 2: DischargeTemperatureSolver = ValueToSet; break;
    case 3: TemperatureRiseSolver = ValueToSet; break;
    case 4: EnthalpyRiseSolver = ValueToSet; break;
    case 5: SecondAreaSolver = ValueToSet; break;
    case 6: SecondConvCoefficientSolver = ValueToSet; break;
    case 7: SecondFlowRateSolver = ValueToSet; break;
    case 8: SecondInletTempSolver = ValueToSet; break;
    default: break;
    }
}

float CJctHeatExch::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                              float& SolverValue) {
    ReturnUnits.clear();
    SolverValue = 0.0f;
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case 0:
        SolverValue = LossValueSolver;
        ReturnUnits = "None";
        return SolverValue;
    case 1:
        SolverValue = HeatRateSolver;
        ReturnUnits = HeatRateUnits;
        return SolverValue * Units::GetPowerFactorFromBtuPerSec(HeatRateUnits);
    case 2:
        SolverValue = DischargeTemperatureSolver;
        ReturnUnits = HeatRateUnits;
        return Units::ConvertTemperature(SolverValue, "deg. R", HeatRateUnits);
    case 3:
        SolverValue = TemperatureRiseSolver;
        ReturnUnits = HeatRateUnits;
        return SolverValue * Units::GetTemperatureDifferenceFactorFromDegF(HeatRateUnits);
    case 4:
        SolverValue = EnthalpyRiseSolver;
        ReturnUnits = HeatRateUnits;
        return SolverValue * Units::GetEnthalpyFactorFromBtuPerLbm(HeatRateUnits);
    case 5:
        SolverValue = SecondAreaSolver;
        ReturnUnits = SecondAreaUnits;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(SecondAreaUnits);
    case 6:
        SolverValue = SecondConvCoefficientSolver;
        ReturnUnits = SecondConvCoefficientUnits;
        return SolverValue * Units::GetConvectionCoefficientFactorFromBase(SecondConvCoefficientUnits);
    case 7:
        SolverValue = SecondFlowRateSolver;
        ReturnUnits = SecondFlowRateUnits;
        return SolverValue * Units::GetMassFlowFactorFromLbmPerSec(SecondFlowRateUnits);
    case 8:
        SolverValue = SecondInletTempSolver;
        ReturnUnits = SecondInletTempUnits;
        return Units::ConvertTemperature(SolverValue, "deg. R", SecondInletTempUnits);
    default:
        return 0.0f;
    }
}

void CJctHeatExch::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (!goalSeekKind(solverValueType)) return;
    float* saved = savedFieldOf(VQKParameter);
    if (!saved) return;
    if (VQKParameter == 0) {
        if (ResetFlag) {
            LossValueUser(*saved);
        } else {
            *saved = LossValueUser();
            std::string units;
            float solverValue = 0.0f;
            LossValueUser(GetSolverValueInUserUnits(2, 0, units, solverValue));
        }
        return;
    }
    // Parameters 1 to 4 all live in HeatRate; each keeps its own saved copy.
    float* user = userFieldOf(VQKParameter);
    if (!user) return;
    if (ResetFlag) {
        *user = *saved;
        return;
    }
    *saved = *user;
    std::string units;
    float solverValue = 0.0f;
    *user = GetSolverValueInUserUnits(2, VQKParameter, units, solverValue);
}

// ---------------------------------------------------------------- thermal link

CJctHeatExch* CJctHeatExch::linkedPartner(JunctionsModelModuleState& junctions) {
    LinkThermalToHexIndex = WORKMOD::JctIndexByNumberIn(junctions, LinkThermalToHexNumber);
    if (LinkThermalToHexIndex < 1 || ParentJctIndex < 1 || !parentJunction()) return nullptr;
    if (static_cast<size_t>(LinkThermalToHexIndex) >= junctions.Junctions.size()) return nullptr;
    CJctCommon* partner = junctions.Junctions[static_cast<size_t>(LinkThermalToHexIndex)].get();
    if (!partner || partner->JctType != kTypeCode) return nullptr;
    auto* hex = dynamic_cast<CJctHeatExch*>(partner->SpecificJunctionType());
    return hex != this ? hex : nullptr;
}

void CJctHeatExch::ConnectThermalLink(JunctionsModelModuleState& junctions) {
    if (LinkThermalToHexNumber < 1) return;
    CJctHeatExch* partner = linkedPartner(junctions);
    if (!partner) return;
    partner->HexType = HexType;
    partner->SecondArea = SecondArea;
    partner->SecondAreaUnits = SecondAreaUnits;
    partner->SecondConvCoefficient = SecondConvCoefficient;
    partner->SecondConvCoefficientUnits = SecondConvCoefficientUnits;
    partner->DesignFactorHeatTransfer = DesignFactorHeatTransfer;
    partner->LinkThermalToHexNumber = parentNumber();
}

void CJctHeatExch::BreakThermalLink(JunctionsModelModuleState& junctions) {
    if (LinkThermalToHexNumber <= 0) return;
    CJctHeatExch* partner = linkedPartner(junctions);
    if (!partner) return;
    partner->LinkThermalToHexNumber = -1;
    if (CJctCommon* partnerJct = partner->parentJunction()) partnerJct->IsJctDefined(JctPipes().RawData(), false, true);
}

void CJctHeatExch::ReleaseFromModel(JunctionsModelModuleState& junctions) {
    // Left in place, the partner's number would later name whatever junction takes this number.
    BreakThermalLink(junctions);
}

void CJctHeatExch::UpdateRawDataLink(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t OldNumber,
                                     int16_t NewNumber) {
    if (LinkThermalToHexNumber > 0) {
        if (CJctHeatExch* partner = linkedPartner(junctions))
            if (partner->LinkThermalToHexNumber == OldNumber) partner->LinkThermalToHexNumber = NewNumber;
    }
    if (CommonStrings::IsStringDefined(HeatRateRawDataFileName) && rawData) {
        rawData->RemoveRawDataReference(HeatRateRawDataFileName, OldNumber, jctHeatExchSolverCurrentScenario());
        if (rawData->AddRawDataReference(HeatRateRawDataFileName, NewNumber, jctHeatExchSolverCurrentScenario(), kJunctionObjectType) < 1)
            HeatRateRawDataFileName = "None";
    }
}

// ---------------------------------------------------------------- tube pipe and references

void CJctHeatExch::SetupHexTubeObj() {
    tube_.reset();
    if (LossType != HexLoss::TubeConfiguration) return;
    tube_ = std::make_unique<CPipe>();
    CPipe& tube = *tube_;
    tube.ThisIsATempObj = true;
    tube.Geometry(0);
    tube.Material = TubeMaterial;
    tube.Size = TubeSize;
    tube.MaterialType = TubeType;
    tube.ID(TubeID);
    tube.IDUnits(TubeIDUnits);
    tube.RoughnessDB(RoughnessDB);
    tube.RoughnessType(RoughnessType);
    tube.Roughness(Roughness);
    tube.RoughnessUnits(RoughnessUnits);
    tube.ScalingFactor = ScaleFactor;
    tube.LengthUnits(TubeLengthUnits);
    tube.AddLengthSegment(TubeLengthPerPass, 0.0f);
    tube.WorkspaceID = -1;
    tube.UpdateAreaAndDependents(DiameterBasis::Own);
}

void CJctHeatExch::UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) {
    keepOrDropReference(rawData, RawDataKey, JctNumber, LossType == HexLoss::KVariable || LossType == HexLoss::ResistanceCurve);
}

void CJctHeatExch::UpdateHeatRateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) {
    // Only the interpolated curve reads the data set.
    keepOrDropReference(rawData, RawDataKey, JctNumber, HeatRateCurveFitType == 2);
}
