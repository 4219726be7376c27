// CJctCheckValve: junction type 10, "Check Valve": passes flow only from its first pipe to its second, closes
// on reverse flow and re-opens at a pressure difference; its record part with the older versions, copy, checks
// and solver hand-over.
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/valves/CvLossValveType.h"

#include <memory>
#include <string>
#include <vector>

// ValveState of a check valve.
namespace CheckValveState {
inline constexpr int16_t Open = 0;
inline constexpr int16_t ClosedByReverseFlow = 1;
}  // namespace CheckValveState

class CJctCheckValve : public CvLossValveType {
public:
    CJctCheckValve();

    // "Delta Pressure to Reopen": kind 1 pressure (0 head, converted when read), value and units.
    int16_t DeltaPressureType = 1;
    float DeltaPressure = 0.0f;
    std::string DeltaPressureUnits = "None";
    // DeltaPressure in psid, set before a run.
    float DeltaPressureSolver = 0.0f;

    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(CRawDataManager* rawData, const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;
    JCT_TYPE_CHECK_MEMBERS
    void SetupInitialSolverData(int32_t SolverType, RunHandle run) override;

    // What the valve shows and accepts outside its dialog: global-edit rows, changes by parameter number, Model
    // Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 102, 103, 104, 105}; }

protected:
    CvLossGridIds gridIds() const override;
    void initializeOwnFields() override;
    void copyOwnFieldsFrom(const CvLossValveType& other) override;
    // The re-open pressure's row (112).
    void copyOwnGridRowFrom(int16_t id, const CvLossValveType& source) override;
    void reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const override;
};

std::unique_ptr<CJctType> MakeJctCheckValve();
