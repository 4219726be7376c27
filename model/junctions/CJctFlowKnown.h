// CJctFlowKnown: junction type 3, "Assigned Flow": the end of one pipe where a known flow enters ("Inflow") or
// leaves ("Outflow") the network, with the temperature and fluid of an inflow and a loss factor; the shared
// extended-time block can vary the flow over a run.
#pragma once

#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctType.h"
#include "units/UnitName.h"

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

    // 1 mass flow; 0 volumetric flow, an actual volume the run holds at the density of the pipe's end.
    int16_t FlowType = 1;
    float FlowValue = 0.0f;
    Units::UnitName FlowUnits = "None";
    int16_t PositionCode = FlowKnownPosition::Inflow;
    float Temperature = 0.0f;
    Units::UnitName TemperatureUnits = "None";
    float LossValue = 0.0f;
    InternedText Fluidname = "None";

    // Solver values: lbm/s (ft3/s for an actual volume) and deg. R.
    float SteadyFlow = 0.0f;
    double FlowSolver = 0.0;
    double TemperatureSolver = 0.0;
    int16_t StartIndex = 0;
    bool TransientExists = false;

    float Flow() const override { return FlowValue; }
    int16_t Position() const override { return PositionCode; }

    JCT_TYPE_RECORD_MEMBERS
    JCT_TYPE_CHECK_MEMBERS
    JCT_TYPE_BOUNDARY_TIME_MEMBERS
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 103, 105}; }
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    int16_t DataOriginRow(int16_t Slot) const override;

    JCT_TYPE_SOLVER_MEMBERS

private:
    float keptFlow_ = 0.0f;
    float keptTemperature_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctFlowKnown();
