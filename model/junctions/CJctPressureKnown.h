// CJctPressureKnown: junction type 4, "Assigned Pressure": a pressure boundary at which the pressure (static or
// stagnation) and the temperature are given. Per pipe it keeps the loss factors into and out of the junction and
// the connection's height; it has a restricted flow area, a base area and the shared extended-time block, whose
// data always prescribe the pressure.
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctPipeLossType.h"
#include "model/junctions/JctRestrictedArea.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctPressureKnown : public CJctPipeLossType, public JctExtendedTimeBlock, public JctRestrictedArea {
public:
    CJctPressureKnown();

    // What Pressure is: 0 the stagnation pressure, 1 the static pressure at the pipe's end (such a boundary takes
    // one pipe only).
    int16_t Stagnation = 0;
    float Pressure = 0.0f;
    std::string PressureUnits = "None";
    float Temperature = 0.0f;
    std::string TemperatureUnits = "None";
    bool BalanceEnergy = false;
    bool BalanceConcentration = false;
    std::string Fluidname = "None";
    int16_t FluidNumber = 0;
    int16_t BaseAreaTypeCode = 0;
    float BaseAreaValueNumber = 0.0f;
    std::string BaseAreaUnitsText = "None";
    std::string ElevationDeltaUnitsText = "None";

    // Solver copies: pressures psia, temperature deg. R.
    float PressureSteady = 0.0f;
    float PressureSolver = 0.0f;
    float TemperatureSolver = 0.0f;
    float LastPressure = 0.0f;
    bool TransientExists = false;
    int16_t StartIndex = 0;

    float CdAMultiplier() const { return 1.0f; }

    int16_t BaseAreaType() const override { return BaseAreaTypeCode; }
    void BaseAreaValue(float value) override { BaseAreaValueNumber = value; }
    void BaseAreaUnits(const std::string& units) override { BaseAreaUnitsText = units; }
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
    std::vector<int16_t> DefaultMDParams() const override;
    std::vector<JctMDGroup> MDGroups() const override;
    // The listing of the extended-time data; empty unless a data set varies.
    std::string GetTransientTextData() const;
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override;
    bool JctSingleElevation() const override { return true; }
    std::vector<std::string> JctTypeMDHeadings(int16_t ParamNum) const override;
    std::vector<std::string> JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    bool CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds);
    bool JctCopyTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds) override {
        return CopyJctTypeDataFromGrid(SourceJct, TickedIds);
    }

    void SetupInitialSolverData(int32_t SolverType) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;

private:
    float keptPressure_ = 0.0f;
    float keptTemperature_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctPressureKnown();
