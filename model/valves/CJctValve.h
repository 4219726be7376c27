// CJctValve: junction type 8, "Valve": a two-pipe valve (or an exit valve discharging to a back pressure)
// whose loss is a Cv, a K, a curve or Cv from an open-percentage table; its record part, copy and checks, and
// its loss model (base area, multipliers by diameter, handbook K, Fp and xTP, opening, goal-seek hand-over).
#pragma once

#include "model/junctions/JctRunData.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/valves/ValveLossType.h"
#include "model/valves/ValveTables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctCommon;

// Where the loss comes from (ValveSource).
namespace ValveLossSource {
inline constexpr int16_t Handbook = 0;
inline constexpr int16_t UserSpecified = 1;
}  // namespace ValveLossSource

// Goal-seek parameters of a valve (VQKParameter).
namespace ValveGoalSeekParameter {
inline constexpr int16_t LossValue = 0;
inline constexpr int16_t CdA = 2;
inline constexpr int16_t OpenPercent = 3;
}  // namespace ValveGoalSeekParameter

class CJctValve : public ValveLossType,
                  public JctExtendedTimeBlock,
                  public ValveOpenPctTable,
                  public JctPressureDropData,
                  public JctCvValveData,
                  public JctConstraintNames {
public:
    CJctValve();

    // --- input data (documented defaults from InitializeJctType) ---
    bool ExitType = false;
    int16_t BackPressureType = 1;
    float BackPressure = 0.0f;
    std::string BackPressureUnits = "None";
    float BackTemperature = 0.0f;
    std::string BackTemperatureUnits = "None";
    int16_t SpecialLossType = 0;
    int16_t ValveSource = ValveLossSource::UserSpecified;
    // A valve names its library source only when its loss comes from the user's data.
    bool JctShowsDatabaseSource() const override { return ValveSource == ValveLossSource::UserSpecified; }
    int32_t AddLossID = 0;
    int32_t AddLossIndex = 0;
    float PctOpen = 0.0f;

    // --- solver-side values ---
    float XTChanged = 0.0f;
    float LossAreaMultiplier = 1.0f;
    float SteadyCV = 0.0f;
    float SteadyK = 0.0f;
    float LastCv = 0.0f;
    int16_t StartIndex = 0;
    bool TransientExists = false;
    float SavedPctOpen = 0.0f;

    // --- properties with effects ---
    using ValveLossType::LossValueUser;
    // Also recomputes the loss factor.
    void LossValueUser(float value) override;
    float XTUser() const { return xtUser_; }
    void XTUser(float value);
    float XT(int32_t diaChangeType) const;

    void SetBaseAreaType(int16_t value) override { BaseAreaType(value); }

    float OpenPctSolver() const { return openPctSolver_; }
    void OpenPctSolver(float value);

    void SetHandbookLossItem(int32_t addLossId) override;

    // --- junction-type operations ---
    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    // What the valve shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    // True when a transient data set of another loss model was refused.
    JCT_TYPE_GRID_COPY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 107, 109, 102, 103, 126, 125, 104, 105}; }
    JCT_TYPE_CHECK_MEMBERS

    // --- what the junction's copies and choked-flow area read (CJctValve_junction.cpp) ---
    int16_t PressureDropLossType() const override { return LossType; }
    JctPressureDropValues GetPressureDropValues() const override;
    void SetPressureDropValues(const JctPressureDropValues& values) override;
    float RestrictedAreaValue() const override { return RestrictedArea(); }
    std::string RestrictedAreaUnitsText() const override { return RestrictedAreaUnits(); }
    void SetRestrictedArea(float value, const std::string& units) override;
    int16_t CvLossType() const override { return LossType; }
    double CvForChoking() const override { return static_cast<double>(LossValue(0)) * LossMultiplierValue(); }
    double XtForChoking() const override { return XtSolver; }
    double FpForChoking() const override { return FP; }
    std::string ConstraintNameAt(int16_t index) const override { return ConstraintName(index); }
    void AddConstraintName(const std::string& name) override { AddConstraint(name); }

    // --- loss model ---
    void UpdateLossFactor(int32_t diaChangeType) override;
    void SetSolverLossValue(double NewValue);
    JCT_TYPE_SOLVER_MEMBERS
    bool SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage);
    std::string GetTransientTextData() const;

protected:
    void reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const override;

private:
    float xtUser_ = 0.0f;
    float openPctSolver_ = 0.0f;
};

// The factory makers of the two valve types (registered at start-up and in tests' set-up).
std::unique_ptr<CJctType> MakeJctValve();
std::unique_ptr<CJctType> MakeJctControlValve();
