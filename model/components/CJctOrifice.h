// CJctOrifice: junction type 12, "Orifice": a sharp-edged, round-edged or user-specified orifice between two
// pipes, or an exit orifice discharging a single pipe to a back pressure and temperature. The standard types
// compute their loss factor from the orifice-to-pipe area ratios.
#pragma once

#include "model/components/LossComponentType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace OrificeKind {
inline constexpr int16_t SharpEdged = 0;
inline constexpr int16_t RoundEdged = 1;
inline constexpr int16_t UserSpecified = 2;
}  // namespace OrificeKind

// Goal-seek parameters of an orifice (VQKParameter).
namespace OrificeGoalSeekParameter {
inline constexpr int16_t DiameterOrArea = 0;
inline constexpr int16_t LossFactor = 1;
inline constexpr int16_t CdA = 3;
inline constexpr int16_t CdASonicSubsonic = 4;
}  // namespace OrificeGoalSeekParameter

class CJctOrifice : public LossComponentType {
public:
    static constexpr int16_t kTypeCode = 12;
    static constexpr int32_t kLossValueParam = 1200;

    CJctOrifice();

    int16_t OrificeType = OrificeKind::SharpEdged;
    // Edge radius over diameter of the round-edged type; set only when above 0.
    float R_D = -1.0f;
    int16_t BackPressureType = 1;
    float BackPressure = 0.0f;
    std::string BackPressureUnits = "None";
    float BackTemperature = 0.0f;
    std::string BackTemperatureUnits = "None";

    // A loss model above 1 makes the orifice user specified.
    void SetLossType(int16_t value);
    // -1 for an exit orifice.
    int16_t ExitType() const { return exitType_; }
    void ExitType(int16_t value) { exitType_ = value; }
    // 0: the flow dimension is an area, 1 a diameter.
    int16_t FlowAreaType() const { return flowAreaType_; }
    void FlowAreaType(int16_t value);
    float FlowArea() const { return flowArea_; }
    void FlowArea(float value);
    const std::string& FlowAreaUnits() const { return flowAreaUnits_; }
    void FlowAreaUnits(const std::string& value);
    // The orifice flow area in ft2 that the loss computation uses.
    float FlowAreaSqFt() const { return flowAreaSqFt_; }
    float FlowAreaSolver() const { return flowAreaSolver_; }
    // A new value becomes the working flow area too, and the solver's loss factor is recomputed.
    void FlowAreaSolver(float value);
    float SavedFlowArea = 0.0f;

    void UpdateLossFactor(int32_t diaChangeType) override;
    void SetSolverLossValue(float NewValue) override;

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                         int16_t NumScenarioPipes, int32_t& ParentPos, const std::string& ParentString,
                                         int16_t NumParentPipes, int16_t SepType, int16_t& JctTypeDataSource,
                                         const std::string& ScenarioName, int16_t ScenarioAppNum,
                                         int16_t ScenarioDataVer, int16_t ParentAppNum, int16_t ParentDataVer) override;
    std::string RemoveNonCustomData(const std::string& InString) override;
    void CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) override;
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    bool JctConnectionsOK(CJctCommon& Parent) override;
    bool JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    std::vector<int16_t> DefaultMDParams() const override { return {106, 108, 107, 109, 102, 103, 104, 105}; }
    std::vector<std::string> MDCells(int16_t ParamNum) const override;
    std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const override;
    void CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                 const std::string& ConstraintAction = "Replace With") override;

    void SetupInitialSolverData(int32_t SolverType) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

protected:
    bool usesUserLossValue() const override { return OrificeType == OrificeKind::UserSpecified; }

private:
    void UpdateFlowAreaSqFt(bool userValueChanged = false);
    // The user's flow dimension for a flow area in ft2: the area, or the diameter for a diameter dimension.
    float userDimensionOf(float areaSqFt) const;

    int16_t exitType_ = 0;
    int16_t flowAreaType_ = 0;
    float flowArea_ = 0.0f;
    std::string flowAreaUnits_ = "None";
    float flowAreaSqFt_ = 0.0f;
    float flowAreaSolver_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctOrifice();
