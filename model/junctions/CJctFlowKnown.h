// CJctFlowKnown: junction type 3, "Assigned Flow": the end of one pipe where a known flow enters ("Inflow") or
// leaves ("Outflow") the network, with the temperature and fluid of an inflow and a loss factor; the shared
// extended-time block can vary the flow over a run.
#pragma once

#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctType.h"

#include <cstdint>
#include <memory>
#include <string>

// Where the flow goes (Position).
namespace FlowKnownPosition {
inline constexpr int16_t Inflow = 0;
inline constexpr int16_t Outflow = 1;
}  // namespace FlowKnownPosition

class CJctFlowKnown : public CJctType, public JctExtendedTimeBlock {
public:
    CJctFlowKnown();

    // 1 mass flow; a stored 0 (volumetric) is read as a mass flow with units "None".
    int16_t FlowType = 1;
    float FlowValue = 0.0f;
    std::string FlowUnits = "None";
    int16_t PositionCode = FlowKnownPosition::Inflow;
    float Temperature = 0.0f;
    std::string TemperatureUnits = "None";
    float LossValue = 0.0f;
    std::string Fluidname = "None";

    // Solver values: lbm/s and deg. R.
    float SteadyFlow = 0.0f;
    double FlowSolver = 0.0;
    double TemperatureSolver = 0.0;
    int16_t StartIndex = 0;
    bool TransientExists = false;

    float Flow() const override { return FlowValue; }
    int16_t Position() const override { return PositionCode; }

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;
    void CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) override;
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    bool JctConnectionsOK(CJctCommon& Parent) override;
    bool JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) override;
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) const;
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 103, 105}; }
    std::vector<JctMDGroup> MDGroups() const override;
    // What the junction shows outside its dialog: the listing of its extended-time data, its global-edit rows,
    // Model Data columns and pop-up lines.
    std::string GetTransientTextData() const;
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override;
    bool JctSingleElevation() const override { return true; }
    std::vector<std::string> JctTypeMDHeadings(int16_t ParamNum) const override;
    std::vector<std::string> JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    bool CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds);
    bool JctCopyTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds) override {
        return CopyJctTypeDataFromGrid(SourceJct, TickedIds);
    }
    int16_t DataOriginRow(int16_t Slot) const override;

    void SetupInitialSolverData(int32_t SolverType) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

private:
    float keptFlow_ = 0.0f;
    float keptTemperature_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctFlowKnown();
