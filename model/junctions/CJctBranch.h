// CJctBranch: junction type 1, "Branch": a junction of two to 25 pipes with loss factors into and out of each pipe
// and an elevation offset per pipe, and an optional imposed flow (positive into the junction) with its temperature
// and fluid, which the shared extended-time block can vary over a run.
#pragma once

#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctPipeLossType.h"
#include "units/UnitName.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctBranch : public CJctPipeLossType, public JctExtendedTimeBlock {
public:
    CJctBranch();

    // 1 mass flow; 0 volumetric flow, an actual volume the run holds at the junction's density.
    int16_t BoundaryFlowType = 1;
    float BoundaryFlowValue = 0.0f;
    Units::UnitName BoundaryFlowUnits = "None";
    int16_t BoundaryTempEnthFlag = 0;
    float BoundaryTemperature = 0.0f;
    Units::UnitName BoundaryTemperatureUnits = "None";
    InternedText Fluidname = "None";
    Units::UnitName ElevationDeltaUnitsText = "None";

    // The boundary flow type of a new branch: the preferred one.
    void TakeParameterDefaults(const ParameterPreferences& parameters) override;

    // Solver values, lbm/s or, for an actual volume, ft3/s (0 when the junction is closed).
    float SteadyFlow = 0.0f;
    double BoundaryFlowSolver = 0.0;
    int16_t StartIndex = 0;
    bool TransientExists = false;

    float BoundaryFlow() const override { return BoundaryFlowValue; }
    bool IsThereBoundaryFlow() const;
    std::string ElevationDeltaUnits() const override { return ElevationDeltaUnitsText; }


    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    JCT_TYPE_CHECK_MEMBERS
    JCT_TYPE_BOUNDARY_TIME_MEMBERS
    void ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex = -1,
                         const JunctionsModelModuleState* OtherJcts = nullptr) override;
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 104}; }
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    void TransferNonCustomJctType(CCustomJct& CustJct) override;
    int16_t DataOriginRow(int16_t Slot) const override;

    JCT_TYPE_SOLVER_MEMBERS

private:
    float keptFlow_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctBranch();
