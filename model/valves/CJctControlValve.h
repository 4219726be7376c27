// CJctControlValve: junction type 9, "Control Valve": a PRV, PSV, flow or pressure-drop control valve with its
// set point, full-open loss, failure actions, open-percentage table, optimization settings and extended-time
// block; its record part, copy and checks, and what it computes for the solver, goal seek and the listings.
#pragma once

#include "model/junctions/JctRunData.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/valves/ValveLossInputs.h"
#include "model/valves/ValveTables.h"

#include <cstdint>
#include <memory>
#include <string>

class CJctCommon;

// ValveType.
namespace ControlValveKind {
inline constexpr int16_t PRV = 0;
inline constexpr int16_t PSV = 1;
inline constexpr int16_t FCV = 2;
inline constexpr int16_t PDCV = 3;
}  // namespace ControlValveKind

// Loss of the valve when fully open (LossType).
namespace ControlValveLoss {
inline constexpr int16_t FromOpenPctTable = -2;
inline constexpr int16_t NoLoss = -1;
inline constexpr int16_t Cv = 0;
inline constexpr int16_t K = 1;
}  // namespace ControlValveLoss

// Failure actions.
namespace ControlValveAction {
inline constexpr int16_t OpenFully = 0;
inline constexpr int16_t Close = 1;
}  // namespace ControlValveAction

// ClosedType of a record that has nothing to convert.
inline constexpr int16_t kNoClosedTypeToConvert = -2;
// Turns rho V^2 / 2 in lbm/(ft s^2) into psi: 1 / (144 x 32.1740426).
inline constexpr double kVelocityHeadToPsi = 0.0002158399718807119;

class CJctControlValve : public CJctType,
                         public JctExtendedTimeBlock,
                         public ValveOpenPctTable,
                         public ValveInnerDiameter,
                         public ValveConstraintNames,
                         public JctValveFailureData,
                         public JctConstraintNames {
public:
    CJctControlValve();

    // The failure record archived with the results, and the constraint names the junction's copy reads.
    bool ValveFailedFlag() const override { return ValveFailed; }
    float ValveFailedAt() const override { return ValveFailureTime; }
    void SetValveFailure(bool failed, float time) override {
        ValveFailed = failed;
        ValveFailureTime = time;
    }
    std::string ConstraintNameAt(int16_t index) const override { return ConstraintName(index); }
    void AddConstraintName(const std::string& name) override { AddConstraint(name); }

    // --- input data ---
    int16_t ValveType = ControlValveKind::PRV;
    // 1 the set point is a pressure, a pressure drop or a mass flow; 0 a flow control valve's volumetric flow.
    int16_t ControlType = 1;
    int16_t Stagnation = 1;
    float ControlValue = 0.0f;
    std::string ControlUnits = "None";
    int16_t RemoteJct = 0;
    int16_t RemoteJctInOut = 1;
    int16_t ClosedType = kNoClosedTypeToConvert;
    bool AlwaysControl = true;
    bool UseDefaultFailureAction = true;
    int16_t FailureActionInlet = ControlValveAction::OpenFully;
    int16_t FailureActionOutlet = ControlValveAction::OpenFully;
    int16_t ValveState = 0;
    int16_t LossType = ControlValveLoss::NoLoss;
    float FullOpenLoss = 0.0f;
    float FullOpenXt = 0.0f;
    float FD = 0.0f;
    float FL = 0.0f;
    std::string CVListName = "None";
    int16_t LinkData = 0;
    int16_t JctLinkData() const override { return LinkData; }

    // A flow control valve set to an actual volume (ft3/sec, m3/hr), which the run weighs at its inlet's density.
    bool HoldsActualVolume() const;

    // --- derived and run-time data ---
    float XtSolver = 0.0f;
    float XtpSolver = 0.0f;
    float FP = 1.0f;
    float PressureControlSteady = 0.0f;
    float PressureControlSolver = 0.0f;
    // lbm/s, or ft3/s for an actual volume.
    float FlowControlSteady = 0.0f;
    float FlowControlSolver = 0.0f;
    float FullyOpenCV = 0.0f;
    bool TransientExists = false;
    int16_t TransientState = 0;
    int16_t StartIndex = 0;
    float LastCv = 0.0f;
    bool ValveFailed = false;
    bool ValveAddedPressure = false;
    float ValveFailureTime = 0.0f;
    int16_t SolverFailureState = 0;
    int16_t FailureActionInletSolver = 0;
    int16_t FailureActionOutletSolver = 0;
    float SavedControlValue = 0.0f;
    float PrSet = 0.0f;
    double OutputVolFlowAcc = 0.0;
    double OutputMassFlowAcc = 0.0;
    void ClearAccumulatedOutput() override { OutputVolFlowAcc = OutputMassFlowAcc = 0.0; }

    float ID() const { return id_; }
    void ID(float value);
    const std::string& IDUnits() const { return idUnits_; }
    void IDUnits(const std::string& value);
    int16_t NumConstraints() const override { return ConstraintCount(); }
    int16_t GetJctState() const override { return ValveState; }
    void PutJctState(int16_t state) override { ValveState = state; }

    // --- junction-type operations ---
    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    // What the valve shows and accepts outside its dialog: global-edit rows and their copy (true when a transient
    // data set was refused), Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 103, 104, 105, 108, 109, 110}; }
    void CopyOptimizationData(const CJctType& other) override;
    JCT_TYPE_CHECK_MEMBERS
    void ApplyDefaultFailureAction();
    void ConvertClosedTypeToFailureActions();

    // --- solver hand-over ---
    JCT_TYPE_SOLVER_MEMBERS
    void UpdateLossFactor(int32_t diaChangeType) override;
    // Of the run handed: a Cv-based loss is the solver's relation for that run (0 with an empty handle).
    double FullyOpenK(RunHandle run, int16_t JctIndex, double mdot);
    double GetFullOpenDP(RunHandle run, double mdot);
    void ReviewValveCondition(float CurrentTime);
    void SetupTransientData(RunHandle run) override;
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage);
    std::string GetTransientTextData() const;

private:
    CJctCommon* parentJunction() const;
};
