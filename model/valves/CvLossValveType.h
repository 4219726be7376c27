// What the check valve and the relief valve share: a loss given as Cv (with Xt kept in the restricted-area
// field), a constant K or a curve; the base area, the multipliers by diameter, the piping geometry factor of
// the Cv model; the goal-seek hand-over of the loss value and the CdA; their common record fields and copy.
#pragma once

#include "model/junctions/JctType.h"
#include "model/junctions/JctRecordFields.h"
#include "model/valves/ValveLossInputs.h"
#include "model/valves/ValveTables.h"

#include <array>
#include <cstdint>
#include <string>

class CJctCommon;

// Goal-seek parameters of the check and relief valves (VQKParameter).
namespace CvLossValveGoalSeekParameter {
inline constexpr int16_t LossValue = 0;
inline constexpr int16_t CdA = 1;
}  // namespace CvLossValveGoalSeekParameter

class CvLossValveType : public CJctType,
                        public ValveLossMultiplierTable,
                        public ValveLossInputs,
                        public ValveConstraintNames {
public:
    explicit CvLossValveType(int16_t typeCode);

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
    float FR = 0.0f;
    float ReV = 0.0f;
    float OutputVolFlowAcc = 0.0f;
    float OutputMassFlowAcc = 0.0f;
    void ClearAccumulatedOutput() override { OutputVolFlowAcc = OutputMassFlowAcc = 0.0f; }
    float SavedLossValueUser = 0.0f;
    float SavedRestrictedArea = 0.0f;
    bool SuppressBaseAreaUpdate = false;

    // --- properties with effects ---
    float LossValueUser() const { return lossValueUser_; }
    // Also the value the solver uses; nothing is recomputed.
    void LossValueUser(float value);
    // diaChangeType 0 and 2 the user's value, 1 and 3 the changed one, any other 0.
    float LossValue(int32_t diaChangeType) const;

    // RestrictedArea: under a Cv loss the Xt (units "None"), otherwise the CdA.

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

    void SetLoadFlagForObj(int16_t LoadFlagValue) { SuppressBaseAreaUpdate = LoadFlagValue != 0; }
    int16_t NumConstraints() const override { return ConstraintCount(); }
    int16_t GetJctState() const override { return ValveState; }
    void PutJctState(int16_t state) override { ValveState = state; }

    // --- shared operations ---
    // Unlike the plain valve's, only the loss multiplier becomes 1: the CdA, FL and diameter multipliers keep
    // their values until the next UpdateLossFactor.
    void ClearAllLossMultipliers(bool TerminateObject);
    void CopyOptimizationData(const CJctType& other) override;
    // Registers or drops the junction's use of its curve's raw data set; the key becomes "None" when it fails.
    void UpdateRawDataRefs(std::string& RawDataKey, int16_t JctNumber);
    void JctUpdateRawDataRefs(std::string& RawDataKey, int16_t JctNumber) override {
        UpdateRawDataRefs(RawDataKey, JctNumber);
    }
    void UpdateBaseArea();
    void UpdateLossFactor(int32_t diaChangeType) override;
    // The loss value the solver uses, for the Cv and constant-K models only.
    void SetSolverLossValue(double NewValue);
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;

protected:
    CJctCommon* parentJunction() const;
    // The inlet and outlet diameters (feet) of the reducers around a valve of inner diameter d.
    virtual void reducerDiameters(const CJctCommon* parent, float d, float& D1, float& D2) const = 0;
    // The loss models whose curve may come from a raw data set.
    virtual bool usesRawDataCurve() const;

    // Every shared input to its default (the curve kinds from the parameter preferences).
    void initializeShared();
    // PressureType .. the constants.
    std::string curveFields() const;
    // Returns the PressureType as read.
    int16_t readCurveFields(JctRecord::Reader& read);
    // RestrictedArea .. BaseAreaUnits.
    std::string lossAndBaseAreaFields() const;
    void readLossAndBaseAreaFields(JctRecord::Reader& read);
    // The multiplier table, then (not for a library item) the optimization and cost fields.
    std::string multiplierAndOptimizationFields(bool CustomJctDataOnly) const;
    void readMultiplierAndOptimizationFields(JctRecord::Reader& read, const std::string& record, int32_t& position,
                                             bool CustomJctDataOnly);
    std::string diameterFields() const;
    void readDiameterFields(JctRecord::Reader& read);
    // A curve of the head kind is not kept: pressure and mass flow, no units, no constants.
    void dropOldCurve();

    void copyCurveFrom(const CvLossValveType& other);
    // The copy both types make: at level 6 the curve only; otherwise the type's own fields (copyOwn), then the
    // shared ones, and the base area recomputed once at the end.
    template <class CopyOwn>
    void copyValveFrom(const CvLossValveType* other, int16_t CopyLevel, CopyOwn copyOwn) {
        const bool savedSuppress = SuppressBaseAreaUpdate;
        SuppressBaseAreaUpdate = true;
        if (other == this) other = nullptr;
        if (other && CopyLevel == 6) {
            copyCurveFrom(*other);
            SuppressBaseAreaUpdate = savedSuppress;
            return;
        }
        if (other) {
            copyOwn();
            copySharedFrom(*other);
        }
        SuppressBaseAreaUpdate = false;
        UpdateBaseArea();
        SuppressBaseAreaUpdate = savedSuppress;
    }
    // The end of a record read: the diameter fields, an old head-kind curve dropped, and the base area
    // recomputed now that updates may run again (then held as before the read).
    void finishRecordRead(JctRecord::Reader& read, int16_t pressureTypeRead, bool savedSuppress);
    // The shared fields in the documented order, the multiplier table and the optimization data.
    void copySharedFrom(const CvLossValveType& other);
    // The "Loss Value" (or Cv and "Xt") items; false when a required one is undefined.
    bool lossValueDefined(const CJctCommon& Parent, const std::string& cvItemName);
    // The "Base Area" item of a user area or diameter; true for the other base-area kinds.
    bool baseAreaDefined();

    float lossValueUser_ = 0.0f;
};
