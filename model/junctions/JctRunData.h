// Data that only some junction types hold and that the junction's copy, solver set-up and result archive reach
// for: a type class that has such data also derives from the matching interface below, and the junction finds
// it with dynamic_cast. The services of the layers above (the solver's flow functions, the run settings, goal
// seek, the constraint manager, the model's run messages) come through Link<...>.
#pragma once

#include "foundation/RunHandle.h"
#include "platform/Link.h"
#include "model/junctions/JctRunSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRawDataSet;

// The loss model shared by the loss-bearing types (valve, check valve, orifice, venturi, screen, heat exchanger,
// spray discharge, general component, relief valve). Curve constants are indexes 0..NumCurveFitConsts.
struct JctPressureDropValues {
    int16_t BaseAreaType = 0;
    float BaseAreaValue = 0.0f;
    std::string BaseAreaUnits = "None";
    int16_t LossType = 0;
    int16_t PressureType = 0;
    std::string PressureUnits = "None";
    int16_t FlowType = 0;
    std::string FlowUnits = "None";
    float MaxGraphX = 0.0f;
    int16_t CurveFitType = 0;
    int16_t NumCurveFitConsts = 0;
    std::vector<float> CurveFitConsts;
    float LossValueUser = 0.0f;
    // Shared, not copied: the target holds the source's table object.
    std::shared_ptr<CRawDataSet> LossMultipliers;
};

class JctPressureDropData {
public:
    virtual ~JctPressureDropData() = default;
    virtual int16_t PressureDropLossType() const = 0;
    // Orifice: OrificeType; Screen: ScreenType; 0 for the others.
    virtual int16_t PressureDropSubType() const { return 0; }
    virtual void PressureDropSubType(int16_t /*value*/) {}
    virtual JctPressureDropValues GetPressureDropValues() const = 0;
    // Stores the values through the type's setters (the multipliers object shared when given).
    virtual void SetPressureDropValues(const JctPressureDropValues& values) = 0;
    // Restricted area (JctHasRestrictedArea).
    virtual float RestrictedAreaValue() const { return 0.0f; }
    virtual std::string RestrictedAreaUnitsText() const { return "None"; }
    virtual void SetRestrictedArea(float /*value*/, const std::string& /*units*/) {}
};

// A valve type with a Cv loss: what the choked-flow flow area needs of it.
class JctCvValveData {
public:
    virtual ~JctCvValveData() = default;
    // 0 when the loss is given as a Cv.
    virtual int16_t CvLossType() const = 0;
    // Cv at the user's basis times the diameter multiplier.
    virtual double CvForChoking() const = 0;
    virtual double XtForChoking() const = 0;
    // The piping geometry factor Fp (1 without reducers).
    virtual double FpForChoking() const = 0;
};

// The control valve's failure record and the compressor's control flag, archived with the results.
class JctValveFailureData {
public:
    virtual ~JctValveFailureData() = default;
    virtual bool ValveFailedFlag() const = 0;
    virtual float ValveFailedAt() const = 0;
    virtual void SetValveFailure(bool failed, float time) = 0;
};

class JctCompressorRunData {
public:
    virtual ~JctCompressorRunData() = default;
    virtual bool CompressorControlling() const = 0;
    virtual void CompressorControlling(bool value) = 0;
};

// The constraint names of a type with constraints (JctHasConstraints), positions 1..NumConstraints.
class JctConstraintNames {
public:
    virtual ~JctConstraintNames() = default;
    virtual std::string ConstraintNameAt(int16_t index) const = 0;
    virtual void AddConstraintName(const std::string& name) = 0;
};

// The extended-time data and events of a type with events (JctHasEvents).
struct JctEventSettings {
    int16_t RepeatTransient = 0;
    int16_t EventParameter = -1;
    int16_t EventOperator = 0;
    int16_t EventFirstLocation = -1;
    int16_t EventFirstObject = 0;
    int16_t EventSecondLocation = -1;
    int16_t EventSecondObject = 0;
    int16_t EventFirstObjectIndex = 0;
    int16_t EventSecondObjectIndex = 0;
    float EventValue = 0.0f;
    std::string EventValueUnits = "None";
};

class JctExtendedTimeData {
public:
    virtual ~JctExtendedTimeData() = default;
    virtual int16_t PctDependentValuesSetting() const = 0;
    virtual int16_t AbsoluteTimeSetting() const = 0;
    virtual int16_t TransientSpecialConditionSetting() const = 0;
    virtual JctEventSettings Event(int16_t index) const = 0;
    // The time/value table of an event, or null.
    virtual std::shared_ptr<CRawDataSet> TransientTable(int16_t index) const = 0;
    virtual bool TransientExistsNow() const = 0;
};

// One pipe end's state as the solver left it.
struct PipeEndState {
    double P0 = 0.0;   // stagnation pressure, psia
    double T0 = 0.0;   // stagnation temperature, deg R
    double p = 0.0;    // static pressure, psia
    double k = 1.4;    // specific heat ratio
    double rho = 0.0;  // static density, lbm/ft3
    double Z = 1.0;    // compressibility
};

// The pipes' solved end states, of the run handed, and the solver's gas functions (solver/flow sits above the
// model).
class JctSolverFlow {
public:
    virtual ~JctSolverFlow() = default;
    // end 1 inlet, 2 outlet of the pipe at that array index.
    virtual PipeEndState PipeEnd(RunHandle run, int16_t pipeIndex, int16_t end) const = 0;
    virtual double OutputFlowPipe(RunHandle run, int16_t pipeIndex) const = 0;
    virtual double ComputeDensity(double p, double T, double Rg, double Z) const = 0;
    // The isentropic mass-flow parameter at Mach 1.
    virtual double GetIsentropicFlowParameter(double k, double Z, double Rg) const = 0;
};

// Goal seek: its mode in the main window and its variables.
class JctGoalSeek {
public:
    virtual ~JctGoalSeek() = default;
    virtual bool GoalSeekInUse() const = 0;
    // Applied variables as (object tag, parameter type) of junctions.
    virtual std::vector<std::pair<int16_t, int16_t>> AppliedJunctionVariables() const = 0;
};

// The constraint manager: a constraint set by name and whether it suits a junction type.
class JctConstraintManager {
public:
    virtual ~JctConstraintManager() = default;
    virtual int16_t GetConstraintSetIndex(const std::string& name) const = 0;
    virtual bool IsRelevantConstraintSet(int16_t setIndex, int16_t jctType) const = 0;
};

// One of the extended-time messages of the model's junctions.
struct ModelTransientMessage {
    std::string Text;
    int16_t JctNumber = 0;
    float Time = 0.0f;
};

