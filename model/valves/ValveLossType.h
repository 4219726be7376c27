// What the plain valve and the check and relief valves keep alike: the loss model and its curve, the user and
// solver loss values, the inner diameter and base area with the setters that recompute the loss factor, the
// multipliers by diameter and the Cv model's piping geometry, the record fields both lay out alike, the raw-data
// reference of a curve table, the checks of a curve and a base area, the optimization data and the goal-seek
// hand-over of the loss value and the CdA.
#pragma once

#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctType.h"
#include "model/valves/ValveLossInputs.h"
#include "model/valves/ValveTables.h"

#include <cstdint>
#include <string>

class CJctCommon;

// Loss models (LossType).
namespace ValveLossModel {
inline constexpr int16_t Cv = 0;
inline constexpr int16_t ConstantK = 1;
inline constexpr int16_t VariableK = 2;
inline constexpr int16_t ResistanceCurve = 3;
inline constexpr int16_t CvFromOpenPctTable = 6;
}  // namespace ValveLossModel

// What the loss factor refers to (BaseAreaType).
namespace ValveBaseArea {
inline constexpr int16_t UpstreamPipe = 0;
inline constexpr int16_t DownstreamPipe = 1;
inline constexpr int16_t UserArea = 2;
inline constexpr int16_t UserDiameter = 3;
inline constexpr int16_t UpstreamPipeReduced = 4;
inline constexpr int16_t DownstreamPipeReduced = 5;
}  // namespace ValveBaseArea

// Parameter preferences a new valve takes: "HGL/Pressure" (0 head, 1 pressure) and "Flow Rate".
struct ValveParameterPreferences {
    int16_t HGLPressure = 1;
    int16_t FlowRate = 1;
};
// The valve module's program-wide state: the preferences in force, which the settings file fills. Assigning a
// fresh ValvesModuleState resets it.
// program-wide: the settings file's valve preferences.
struct ValvesModuleState {
    ValveParameterPreferences ValvePreferences;
};
inline ValvesModuleState& ValvesState() {
    static ValvesModuleState state;
    return state;
}

class ValveLossType : public CJctType,
                      public ValveLossMultiplierTable,
                      public ValveLossInputs,
                      public ValveConstraintNames {
public:
    explicit ValveLossType(int16_t typeCode);

    // --- input data ---
    int16_t LossType = 0;
    int16_t PressureType = 1;
    std::string PressureUnits = "None";
    int16_t FlowType = 1;
    std::string FlowUnits = "None";
    float MaxGraphX = -1.0f;
    int16_t CurveFitType = 1;
    int16_t ValveState = 0;
    float FD = 0.0f;
    float FL = 0.0f;

    // --- solver-side values ---
    float LossValueChanged = 0.0f;
    float SumK = 0.0f;
    float FP = 1.0f;
    float XtSolver = 0.0f;
    float XtpSolver = 0.0f;
    float SavedLossValueUser = 0.0f;
    float SavedRestrictedArea = 0.0f;
    bool SuppressBaseAreaUpdate = false;
    // Flows accumulated over an extended-time run (lbm, ft³).
    float OutputVolFlowAcc = 0.0f;
    float OutputMassFlowAcc = 0.0f;
    void ClearAccumulatedOutput() override { OutputVolFlowAcc = OutputMassFlowAcc = 0.0f; }

    // --- properties with effects ---
    float LossValueUser() const { return lossValueUser_; }
    // Also the value the solver uses.
    virtual void LossValueUser(float value);
    // diaChangeType 0 and 2 the user's value, 1 and 3 the changed one, any other 0.
    float LossValue(int32_t diaChangeType) const;

    float ID() const { return id_; }
    void ID(float value);
    const std::string& IDUnits() const { return idUnits_; }
    void IDUnits(const std::string& value);

    int16_t BaseAreaType() const override { return baseAreaType_; }
    void BaseAreaType(int16_t value);
    float BaseAreaValue() const { return baseAreaValue_; }
    void BaseAreaValue(float value) override;
    const std::string& BaseAreaUnits() const { return baseAreaUnits_; }
    void BaseAreaUnits(const std::string& value) override;
    float BaseAreaSqFt() const override { return baseAreaSqFt_; }
    void BaseAreaSqFt(float value);

    int16_t NumConstraints() const override { return ConstraintCount(); }
    int16_t GetJctState() const override { return ValveState; }
    void PutJctState(int16_t state) override { ValveState = state; }

    // The check and relief valves keep their CdA multiplier through a clear.
    virtual void ClearAllLossMultipliers(bool TerminateObject) {
        ValveLossMultiplierTable::ClearAllLossMultipliers(TerminateObject);
    }
    void CopyOptimizationData(const CJctType& other) override;
    // Registers or drops the junction's use of its curve's raw data set; the key becomes "None" when it fails.
    void UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber);
    void JctUpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) override {
        UpdateRawDataRefs(rawData, RawDataKey, JctNumber);
    }
    void UpdateBaseArea();

protected:
    CJctCommon* parentJunction() const;
    // The inlet and outlet diameters (feet) of the reducers around a valve of inner diameter d.
    virtual void reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const = 0;
    // The loss models whose curve may come from a raw data set.
    virtual bool usesRawDataCurve() const;

    // The loss curve (kinds from the parameter preferences), CdA or Xt, loss value, base area, FD, FL, inner
    // diameter and the optimization data to their defaults; the loss model and the multipliers are the type's.
    void initializeLossInputs();

    // --- connections ---
    // An exit valve: one pipe that ends at it; otherwise two pipes in line. Adds "Pipe Connections".
    bool inlineOrExitConnections(CJctCommon& Parent, bool atExit);
    // The reducer diameters of a valve between two pipes (in the flow's direction) or at the end of one pipe
    // (the pipe upstream when the flow leaves through the valve); d for any other arrangement.
    void inlineOrExitReducerDiameters(const CJctCommon* parent, float d, bool atExit, float& D1, float& D2) const;

    // --- loss factor pieces ---
    // The CdA (Xt under a Cv loss), FL and diameter multipliers at the diameter D (feet) of the base area, and
    // the junction's solver CdA.
    void updateMultipliersAt(CJctCommon* parent, float D);
    // The Cv model's Fp, its sum of reducer K and xTP from the inner diameter, the reducers and XtSolver; left at
    // 1, 0 and XtpSolver without an inner diameter.
    void updatePipingGeometry(const CJctCommon* parent);

    // --- record pieces ---
    // PressureType .. the constants.
    std::string curveFields() const;
    // Returns the PressureType as read.
    int16_t readCurveFields(JctRecord::Reader& read);
    // RestrictedArea .. BaseAreaUnits.
    std::string lossAndBaseAreaFields() const;
    void readRestrictedAreaFields(JctRecord::Reader& read);
    void readBaseAreaFields(JctRecord::Reader& read);
    // The multiplier table, then (not for a library item) the optimization and cost fields.
    std::string multiplierAndOptimizationFields(bool CustomJctDataOnly) const;
    void readMultiplierAndOptimizationFields(JctRecord::Reader& read, const std::string& record, int32_t& position,
                                             bool CustomJctDataOnly);
    // FD, FL and the inner diameter with its units.
    std::string diameterFields() const;
    // A missing units field at the record's end leaves no diameter unit; so does an empty one where
    // emptyUnitsAreNone.
    void readDiameterFields(JctRecord::Reader& read, bool emptyUnitsAreNone);
    // A curve of the head kind is not kept: pressure and mass flow, no units, no constants.
    void dropOldCurve();

    // --- copies ---
    void copyCurveFrom(const ValveLossType& other);
    void copyMultipliersFrom(const ValveLossType& other);

    // --- checks ---
    // Whether the curve has its data: two points of its raw data set, or a constant that is not 0.
    bool curveDefined(const CJctCommon& Parent, const CRawDataManager* rawData) const;
    // The "Base Area" item of a user area or diameter; true for the other base-area kinds.
    bool baseAreaDefined();

    // --- goal seek ---
    // The solver's loss value (no units).
    float solverLossValue(std::string& ReturnUnits, float& SolverValue) const;
    // The junction's solver CdA in the restricted area's units (0 where they are not defined).
    float solverCdAInUserUnits(std::string& ReturnUnits, float& SolverValue) const;
    void cdaToSolver(float ValueToSet);

    float lossValueUser_ = 0.0f;
};
