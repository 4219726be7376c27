// CJctVenturi: junction type 13, "Venturi": a throat between two pipes with a Cd, constant-K or curve loss
// model, an optional CdA for sonic choking, the base area of its loss factor and its loss multipliers.
#pragma once

#include "model/components/LossComponentType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctVenturi : public LossComponentType {
public:
    static constexpr int16_t kTypeCode = 13;
    static constexpr int32_t kLossValueParam = 1300;

    CJctVenturi();

    // Throat flow area as entered; the solver set-up reads both directly.
    float FlowArea = 0.0f;
    std::string FlowAreaUnits = "None";

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                         int16_t NumScenarioPipes, int32_t& ParentPos, const std::string& ParentString,
                                         int16_t NumParentPipes, int16_t SepType, int16_t& JctTypeDataSource,
                                         const std::string& ScenarioName, int16_t ScenarioAppNum,
                                         int16_t ScenarioDataVer, int16_t ParentAppNum, int16_t ParentDataVer) override;
    void CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) override;
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    bool JctConnectionsOK(CJctCommon& Parent) override;
    bool JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    std::vector<int16_t> DefaultMDParams() const override { return {106, 102, 103, 104, 105}; }
    std::vector<std::string> MDCells(int16_t ParamNum) const override;
    std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const override;
    void CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                 const std::string& ConstraintAction = "Replace With") override;

    void SetupInitialSolverData(int32_t SolverType) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override {
        return lossOrCdAValueInUserUnits(solverValueType, VQKParameter, ReturnUnits, SolverValue);
    }
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override {
        lossOrCdAToUser(solverValueType, VQKParameter, ResetFlag);
    }
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override {
        lossOrCdAToSolver(solverValueType, VQKParameter, ValueToSet);
    }
};

std::unique_ptr<CJctType> MakeJctVenturi();
