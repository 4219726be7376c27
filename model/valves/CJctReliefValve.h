// CJctReliefValve: junction type 21, "Relief Valve": shut until its cracking pressure difference is reached,
// then a Cv, K or curve loss; internal, at-exit and inline-exit forms; its record part with the older versions,
// copy, checks and solver hand-over.
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/valves/CvLossValveType.h"

#include <memory>
#include <string>
#include <vector>

// The three forms (ValveType).
namespace ReliefValveKind {
inline constexpr int16_t Internal = 1;
inline constexpr int16_t AtExit = 2;
inline constexpr int16_t InlineExit = 3;
}  // namespace ReliefValveKind

// The relief valve's loss model of Cv against the pressure difference, never complete in this program.
inline constexpr int16_t kReliefVariableCvLoss = 5;

class CJctReliefValve : public CvLossValveType {
public:
    CJctReliefValve();

    int16_t ValveType = ReliefValveKind::Internal;
    int16_t CrackPressureType = 1;
    float CrackPressure = 0.0f;
    std::string CrackPressureUnits = "None";
    float BackPressure = 0.0f;
    std::string BackPressureUnits = "None";

    // --- solver-side values ---
    float CrackPressureSolver = 0.0f;
    float BackPressureSolver = 0.0f;
    float DPValve = 0.0f;
    float CvLast = -1.0f;
    float PrCrack = 0.0f;
    float PrCrackDiff = 0.0f;
    float RSpray = 0.0f;
    float MDotSpray = 0.0f;
    bool IsChoked = false;

    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(CRawDataManager* rawData, const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;
    // What the valve shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 107, 108, 109, 102, 103, 104, 105}; }
    // A parameter change by number (the spreadsheet change import).
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    JCT_TYPE_CHECK_MEMBERS
    // The check of the variable-Cv loss model: never complete; the message is left as it was.
    bool VariableCvOK(CJctCommon& Parent, std::string& message) const;
    void SetupInitialSolverData(int32_t SolverType, RunHandle run) override;

protected:
    CvLossGridIds gridIds() const override;
    void initializeOwnFields() override;
    void copyOwnFieldsFrom(const CvLossValveType& other) override;
    // The form and pressures' rows (106 to 108).
    void copyOwnGridRowFrom(int16_t id, const CvLossValveType& source) override;
    void reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const override;
    bool usesRawDataCurve() const override;
};

std::unique_ptr<CJctType> MakeJctReliefValve();
