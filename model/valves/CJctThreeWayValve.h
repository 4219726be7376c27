// CJctThreeWayValve: junction type 27, "Three Way Valve": one common pipe (position 1) split into the paths to
// pipe #1 (position 2) and pipe #2 (position 3), whose Cv follow one opening through an open-percentage table;
// its record part, copy, checks, look-ups from Cv, solver and goal-seek hand-over and extended-time checks.
#pragma once

#include "model/junctions/JctType.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/valves/ValveTables.h"

#include <cstdint>
#include <memory>
#include <string>

// The junction's special conditions as the three-way valve uses them.
namespace ThreeWaySpecialCondition {
inline constexpr int16_t None = 0;
inline constexpr int16_t Closed = 1;
inline constexpr int16_t Pipe1Closed = 3;
inline constexpr int16_t Pipe2Closed = 4;
}  // namespace ThreeWaySpecialCondition

// Columns of the three-way open-percentage table (X the open percentage).
namespace ThreeWayOpenPctColumn {
inline constexpr int32_t Cv1 = 1;
inline constexpr int32_t Area1 = 2;
inline constexpr int32_t Cv2 = 3;
inline constexpr int32_t Area2 = 4;
}  // namespace ThreeWayOpenPctColumn

// Its only goal-seek parameter: the open percentage, handled by goal seek as a fraction.
inline constexpr int16_t kThreeWayGoalSeekOpenPercent = 0;

class CJctThreeWayValve : public CJctType, public JctExtendedTimeBlock, public ValveConstraintNames {
public:
    CJctThreeWayValve();

    // --- input data ---
    float PctOpen = -1.0f;
    std::shared_ptr<CRawDataSet> OpenPctInfo;
    std::shared_ptr<CRawDataSet> LossMultipliers;
    float LossMultDiamUnitFactor = 1.0f;

    // --- solver-side values ---
    float PctOpenSolver = 0.0f;
    float SteadyCV1 = 0.0f, SteadyCV2 = 0.0f;
    float SteadyK1 = 0.0f, SteadyK2 = 0.0f;
    float Cv1Solver = -1.0f, Cv2Solver = -1.0f;
    float K1Solver = 0.0f, K2Solver = 0.0f;
    bool TransientExists = false;
    int16_t StartIndex = 0;
    float OutputVolFlowAcc1 = 0.0f, OutputMassFlowAcc1 = 0.0f;
    float OutputVolFlowAcc2 = 0.0f, OutputMassFlowAcc2 = 0.0f;
    void ClearAccumulatedOutput() override {
        OutputVolFlowAcc1 = OutputMassFlowAcc1 = OutputVolFlowAcc2 = OutputMassFlowAcc2 = 0.0f;
    }
    float SavedPctOpen = 0.0f;

    // Setting a path's Cv sets the value the solver uses too.
    float Cv1() const { return cv1_; }
    void Cv1(float value);
    float Cv2() const { return cv2_; }
    void Cv2(float value);
    float LossMultiplierValue() const { return lossMultiplier_ > 0.0f ? lossMultiplier_ : 1.0f; }
    int16_t NumConstraints() const override { return ConstraintCount(); }

    // --- tables ---
    void SetLossMultipliers(std::shared_ptr<CRawDataSet> table);
    void SetLossMultDiamUnitFactor();
    void AddOpenPct(float Percent, float LocalCv1, float Area1, float LocalCv2, float Area2);
    // TerminateObject releases the table; otherwise it is emptied with four Y columns.
    void ClearAllOpenPctData(bool TerminateObject);
    void AddLossMultiplier(float Diam, float Multiplier, float LossActual);
    // TerminateObject releases the table; otherwise it is emptied with two Y columns. The multiplier becomes 1.
    void ClearAllLossMultipliers(bool TerminateObject);
    float GetLossMultiplierFromDiameter(float LocalDiamFt) const;
    // The percentage that belongs to a path's Cv (YColumn 1 pipe #1, 3 pipe #2); kNoResult without data.
    float GetOpenPctFromCV(float LocalCV, int32_t YColumn) const;
    // The path's flow area that belongs to its Cv (columns 1 and 2, or 3 and 4); kNoResult without data.
    float GetAreaFromCV(float LocalCV, int32_t YColumn1, int32_t YColumn2) const;
    // Puts the three pipes at positions 1 to 3 unless they are there already.
    void SetPipeOrder(CJctCommon& Parent, int16_t Pipe1, int16_t Pipe2, int16_t Pipe3);
    // The owning junction's special condition from the two Cv values.
    void SetSpecialConditionFromCv();

    // --- junction-type operations ---
    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    // What the valve shows and accepts outside a dialog: global-edit rows and their copy, Model Data columns and
    // pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 104, 105, 110, 112, 113, 114, 115, 116, 117}; }
    void CopyOptimizationData(const CJctType& other) override;
    JCT_TYPE_CHECK_MEMBERS

    JCT_TYPE_SOLVER_MEMBERS
    // The open percentage of a run: both paths' Cv follow it through the open-percentage table.
    void SetSolverLossValue(double NewPctOpen);
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage);
    std::string GetTransientTextData() const;

private:
    CJctCommon* parentJunction() const;
    float cv1_ = -1.0f;
    float cv2_ = -1.0f;
    float lossMultiplier_ = 1.0f;
};

std::unique_ptr<CJctType> MakeJctThreeWayValve();
