// CJctScreen: junction type 14, "Screen": a perforated plate, wire or silk-thread screen, or a user-specified
// screen across the flow between two pipes. The standard types compute their loss factor from the open-area
// ratios.
#pragma once

#include "model/components/LossComponentType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ScreenKind {
inline constexpr int16_t PerforatedPlateSharpEdged = 0;
inline constexpr int16_t PerforatedPlateRoundEdged = 1;
inline constexpr int16_t CircularWire = 2;
inline constexpr int16_t SilkThread = 3;
inline constexpr int16_t UserSpecified = 4;
}  // namespace ScreenKind

// Goal-seek parameters of a screen (VQKParameter).
namespace ScreenGoalSeekParameter {
inline constexpr int16_t OpenArea = 0;
inline constexpr int16_t LossFactor = 1;
inline constexpr int16_t CdA = 2;
}  // namespace ScreenGoalSeekParameter

class CJctScreen : public LossComponentType {
public:
    static constexpr int16_t kTypeCode = 14;
    static constexpr int32_t kLossValueParam = 1400;

    CJctScreen();

    int16_t ScreenType = ScreenKind::PerforatedPlateSharpEdged;
    // Edge radius over hole diameter of the round-edged plate; set only when above 0.
    float R_D = -1.0f;

    // A loss model above 1 makes the screen user specified.
    void SetLossType(int16_t value);
    // The open flow area as entered (an area).
    float FlowArea() const { return flowArea_; }
    void FlowArea(float value);
    const std::string& FlowAreaUnits() const { return flowAreaUnits_; }
    void FlowAreaUnits(const std::string& value);
    float FlowAreaSqFt() const { return flowAreaSqFt_; }
    float FlowAreaSolver() const { return flowAreaSolver_; }
    // A new value becomes the working open area too, and the solver's loss factor is recomputed.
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
    bool usesUserLossValue() const override { return ScreenType == ScreenKind::UserSpecified; }

private:
    void UpdateFlowAreaSqFt(bool userValueChanged = false);

    float flowArea_ = 0.0f;
    std::string flowAreaUnits_ = "None";
    float flowAreaSqFt_ = 0.0f;
    float flowAreaSolver_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctScreen();
