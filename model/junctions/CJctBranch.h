// CJctBranch: junction type 1, "Branch": a junction of two to 25 pipes with loss factors into and out of each pipe
// and an elevation offset per pipe, and an optional imposed flow (positive into the junction) with its temperature
// and fluid, which the shared extended-time block can vary over a run.
#pragma once

#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctPipeLossType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctBranch : public CJctPipeLossType, public JctExtendedTimeBlock {
public:
    CJctBranch();

    // 1 mass flow; a stored 0 (volumetric) is read as a mass flow with no flow.
    int16_t BoundaryFlowType = 1;
    float BoundaryFlowValue = 0.0f;
    std::string BoundaryFlowUnits = "None";
    int16_t BoundaryTempEnthFlag = 0;
    float BoundaryTemperature = 0.0f;
    std::string BoundaryTemperatureUnits = "None";
    std::string Fluidname = "None";
    std::string ElevationDeltaUnitsText = "None";

    // Solver values, lbm/s (0 when the junction is closed).
    float SteadyFlow = 0.0f;
    double BoundaryFlowSolver = 0.0;
    int16_t StartIndex = 0;
    bool TransientExists = false;

    float BoundaryFlow() const override { return BoundaryFlowValue; }
    bool IsThereBoundaryFlow() const;
    std::string ElevationDeltaUnits() const override { return ElevationDeltaUnitsText; }


    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;
    std::string RemoveNonCustomData(const std::string& InString) override;
    void CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) override;
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    bool JctConnectionsOK(CJctCommon& Parent) override;
    bool JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) override;
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) const;
    void ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex = -1) override;
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 104}; }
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
    void TransferNonCustomJctType(CCustomJct& CustJct) override;
    int16_t DataOriginRow(int16_t Slot) const override;

    void SetupInitialSolverData(int32_t SolverType) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

private:
    float keptFlow_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctBranch();
