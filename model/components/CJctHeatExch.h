// CJctHeatExch: junction type 15, "Heat Exchanger": a two-pipe junction that adds heat to or removes heat from
// the system fluid by one of thirteen configurations, with a pressure loss of its own (a K value, a loss curve or
// a tube configuration), an optional thermal link to a second heat exchanger that acts as its secondary fluid,
// and the hand-over of its values to the solver and goal seek.
#pragma once

#include "model/compressors/ComponentCommon.h"
#include "model/compressors/CJctCompressor.h"
#include "model/compressors/ComponentLossData.h"
#include "model/junctions/JctType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCommon;
class CPipe;

// Heat-transfer models (HexType).
namespace HexModel {
inline constexpr int16_t SpecifiedHeatRate = 0;
inline constexpr int16_t Parallel = 1;
inline constexpr int16_t CounterFlow = 2;
inline constexpr int16_t CrossFlowUnmixed = 3;
inline constexpr int16_t CrossFlowSystemMixed = 4;
inline constexpr int16_t CrossFlowSecondaryMixed = 5;
inline constexpr int16_t ShellTubeOnePass = 6;
inline constexpr int16_t ControlledTemperature = 7;
inline constexpr int16_t ControlledTemperatureStagnation = 8;
inline constexpr int16_t ShellTubeTwoPass = 9;
inline constexpr int16_t TemperatureRise = 10;
inline constexpr int16_t EnthalpyRise = 11;
inline constexpr int16_t HeatRateCurve = 12;

// The models that take the secondary fluid, area and U (effectiveness models).
constexpr bool UsesSecondaryFluid(int16_t hexType) { return (hexType >= 1 && hexType <= 6) || hexType == 9; }
// The name of a configuration; empty for a code that names none.
std::string ConfigurationText(int16_t hexType);
}  // namespace HexModel

// Loss models (LossType) of the heat exchanger.
namespace HexLoss {
inline constexpr int16_t KConstant = 1;
inline constexpr int16_t KVariable = 2;
inline constexpr int16_t ResistanceCurve = 3;
inline constexpr int16_t TubeConfiguration = 4;
}  // namespace HexLoss

class CJctHeatExch : public CJctType, public ComponentLossData {
public:
    static constexpr int16_t kTypeCode = 15;
    static constexpr int16_t kMaxPipes = 2;

    CJctHeatExch();
    ~CJctHeatExch() override;

    // --- stored data (LossType, the loss curve, loss value and base area come from ComponentLossData) ---
    int16_t HexType = HexModel::SpecifiedHeatRate;
    float HeatRate = 0.0f;
    std::string HeatRateUnits = "None";
    float SecondFlowRate = 0.0f;
    std::string SecondFlowRateUnits = "None";
    float SecondSpecificHeat = 0.0f;
    std::string SecondSpecificHeatUnits = "None";
    float SecondInletTemp = 0.0f;
    std::string SecondInletTempUnits = "None";
    float SecondArea = 0.0f;
    std::string SecondAreaUnits = "None";
    float SecondConvCoefficient = 0.0f;
    std::string SecondConvCoefficientUnits = "None";
    float DesignFactorHeatTransfer = 1.0f;
    // The heat-transfer design factor and the tube friction model of a new exchanger: the preferred ones.
    void TakeParameterDefaults(const ParameterPreferences& parameters) override;

    std::string HeatRateRawDataFileName = "None";
    std::string HeatRateCurveUnits = "None";
    std::string HeatRateFlowUnits = "None";
    int16_t HeatRateFlowType = 1;
    float HeatRateMaxGraphX = 0.0f;
    int16_t HeatRateCurveFitType = 1;
    int16_t NumHeatRateCurveFitConsts = kMaxConsts;
    // Index 0..count-1 (at most 5); a write outside is ignored, a read outside gives 0.
    float HeatRateCurveFitConstant(int16_t Index) const;
    void HeatRateCurveFitConstant(int16_t Index, float value);
    float HeatRateCurveFitConstantSolver(int16_t Index) const;
    void HeatRateCurveFitConstantSolver(int16_t Index, float value);

    int16_t LinkThermalToHexNumber = -1;
    int16_t LinkThermalToHexIndex = -1;

    int16_t TubeInfoVersion = 2;
    std::string TubeMaterial = "None";
    std::string TubeSize = "None";
    std::string TubeType = "None";
    float TubeID = 0.0f;
    std::string TubeIDUnits = "None";
    std::string RoughnessDB = "None";
    int16_t RoughnessType = 0;
    float Roughness = 0.0f;
    std::string RoughnessUnits = "None";
    float ScaleFactor = 0.0f;
    int32_t TotalNumTubes = 0;
    int16_t NumPasses = 0;
    float PctBlockedTubes = 0.0f;
    float TubeLengthPerPass = 0.0f;
    std::string TubeLengthUnits = "None";
    float AdditionalLossFactor = 0.0f;

    // --- solver and working values ---
    float HeatRateSolver = 0.0f, DischargeTemperatureSolver = 0.0f, TemperatureRiseSolver = 0.0f,
          EnthalpyRiseSolver = 0.0f, SecondAreaSolver = 0.0f, SecondConvCoefficientSolver = 0.0f,
          SecondFlowRateSolver = 0.0f, SecondInletTempSolver = 0.0f, SecondSpecificHeatSolver = 0.0f;
    float HexHeatRate = 0.0f, HexCSecond = 0.0f, HexInletTemp = 0.0f, HexU = 0.0f, HexArea = 0.0f;
    float DischargeTemperatureR = 0.0f, TemperatureRiseR = 0.0f, EnthalpyRise = 0.0f;
    float OutputMassFlowAcc = 0.0f, OutputVolFlowAcc = 0.0f, OutputEnergyAcc = 0.0f;

    // --- junction-type operations ---
    JCT_TYPE_RECORD_MEMBERS
    void ClearAccumulatedOutput() override { OutputMassFlowAcc = OutputVolFlowAcc = OutputEnergyAcc = 0.0f; }
    std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 102, 103, 104, 105}; }

    // Base area and loss factor, answered for the junction.
    int16_t BaseAreaType() const override { return ComponentLossData::BaseAreaType(); }
    float BaseAreaSqFt() const override { return ComponentLossData::BaseAreaSqFt(); }
    void BaseAreaValue(float value) override { ComponentLossData::BaseAreaValue(value); }
    void BaseAreaUnits(const std::string& units) override { ComponentLossData::BaseAreaUnits(units); }
    void SetBaseAreaType(int16_t value) override { ComponentLossData::BaseAreaType(value); }
    // The multiplier by diameter; the heat exchanger has no CdA of its own, so the junction's is 0.
    void UpdateLossFactor(int32_t diaChangeType) override;
    using ComponentLossData::BaseAreaSqFt;
    using ComponentLossData::BaseAreaType;
    using ComponentLossData::BaseAreaUnits;
    using ComponentLossData::BaseAreaValue;

    // --- models, tube pipe, thermal link and solver hand-over ---
    JCT_TYPE_SOLVER_MEMBERS
    void SetSolverLossValue(float NewValue);
    void SetupRunLinks(JunctionsModelModuleState& junctions) override;
    // The partner is looked for in the junction list handed: the one this exchanger's junction lives in.
    void ConnectThermalLink(JunctionsModelModuleState& junctions);
    void BreakThermalLink(JunctionsModelModuleState& junctions);
    // The junction was renumbered: the partner's link and the heat-rate data reference follow the new number.
    void UpdateRawDataLink(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t OldNumber,
                           int16_t NewNumber) override;
    // The junction leaves the list: its partner there loses the link (and is checked again).
    void ReleaseFromModel(JunctionsModelModuleState& junctions) override;
    void SetupHexTubeObj();
    CPipe* HexTubeObj() const { return tube_.get(); }
    // Keeps (true) or drops this junction's reference to a data set; the key becomes "None" when dropped or when
    // registering fails.
    void UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber);
    void UpdateHeatRateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber);

    // --- checks, global edit, pop-up and Model Data cells ---
    JCT_TYPE_CHECK_MEMBERS
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    // The cell texts of one Model Data column group, one per header column; none for a code it does not know.
    std::vector<std::string> MDCells(int16_t ParamNum) const;
    void FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const;
    // The heat exchanger's global-edit rows (group headings and parameter rows with their codes).
    std::vector<CompressorGridRow> GlobalEditRows(const CJctCommon& Parent) const;
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override { return GlobalEditRows(Parent); }
    bool JctSingleElevation() const override { return true; }
    // Takes the data of every ticked global-edit row (by code, in order) from the template junction's exchanger; a
    // data set taken is referenced in `rawData`, the junction's model's.
    int16_t CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                    const std::vector<int16_t>& TickedCodes);

    bool Loading() const { return loading_; }

protected:
    CJctCommon* lossOwner() const override { return parentJunction(); }
    bool hasRestrictedArea() const override { return false; }

private:
    CJctCommon* parentJunction() const;
    int16_t parentNumber() const;
    // The partner's exchanger when the link names a heat exchanger in the list and this one is in a list.
    CJctHeatExch* linkedPartner(JunctionsModelModuleState& junctions);
    void copyHeatRateCurve(const CJctHeatExch& other);
    void copyTube(const CJctHeatExch& other);
    // The user value behind a goal-seek parameter (null for a parameter with none).
    float* userFieldOf(int16_t VQKParameter);
    float* savedFieldOf(int16_t VQKParameter);

    std::array<float, kMaxConsts> heatRateConsts_{};
    std::array<float, kMaxConsts> heatRateConstsSolver_{};
    std::array<float, 9> saved_{};
    std::unique_ptr<CPipe> tube_;
    bool loading_ = false;
};

std::unique_ptr<CJctType> MakeJctHeatExch();
