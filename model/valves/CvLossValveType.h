// What the check valve and the relief valve share: a loss given as Cv (with Xt kept in the restricted-area
// field), a constant K or a curve; the base area, the multipliers by diameter, the piping geometry factor of
// the Cv model; the goal-seek hand-over of the loss value and the CdA; their common record fields and copy.
#pragma once

#include "model/junctions/JctRecordFields.h"
#include "model/valves/ValveLossType.h"

#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;

// Goal-seek parameters of the check and relief valves (VQKParameter).
namespace CvLossValveGoalSeekParameter {
inline constexpr int16_t LossValue = 0;
inline constexpr int16_t CdA = 1;
}  // namespace CvLossValveGoalSeekParameter

class CvLossValveType : public ValveLossType {
public:
    explicit CvLossValveType(int16_t typeCode);

    // RestrictedArea: under a Cv loss the Xt (units "None"), otherwise the CdA.

    // --- solver-side values ---
    float FR = 0.0f;
    float ReV = 0.0f;

    // The shared defaults, the type's own (initializeOwnFields) and the flags both types have: no pipe values
    // or extended-time data, a CdA, costs, constraints and special conditions.
    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipesOut, int16_t& SpcCond) override;
    // At level 6 the curve only; otherwise the type's own fields (copyOwnFieldsFrom), then the shared ones, and
    // the base area recomputed once at the end.
    void CopyJctTypeFrom(CRawDataManager* rawData, const CJctCommon& OtherJct, int16_t CopyLevel) override;
    // Takes the ticked global-edit rows from the same type's junction; the shared rows by the type's ids, the
    // others through copyOwnGridRowFrom. Returns false: no data set is refused.
    JCT_TYPE_GRID_COPY_MEMBERS

    // Only the loss multiplier becomes 1: the CdA, FL and diameter multipliers keep their values until the next
    // UpdateLossFactor.
    void ClearAllLossMultipliers(bool TerminateObject) override;
    void SetLoadFlagForObj(int16_t LoadFlagValue) { SuppressBaseAreaUpdate = LoadFlagValue != 0; }

    void UpdateLossFactor(int32_t diaChangeType) override;
    // The loss value the solver uses, for the Cv and constant-K models only.
    void SetSolverLossValue(double NewValue);
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override;
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override;
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override;

protected:
    // The global-edit row ids of the shared rows; the curve constants' row (105) copies the loss model only
    // where curveConstantsCopied.
    struct CvLossGridIds {
        bool curveConstantsCopied;
        int16_t baseArea;
        int16_t multipliers;
        int16_t restrictedArea;
        int16_t optimizationLevel;
        int16_t constraints;
    };
    virtual CvLossGridIds gridIds() const = 0;
    virtual void initializeOwnFields() = 0;
    virtual void copyOwnFieldsFrom(const CvLossValveType& other) = 0;
    virtual void copyOwnGridRowFrom(int16_t id, const CvLossValveType& source) = 0;
    // The same type's valve in another junction; none for this one itself.
    const CvLossValveType* sameTypeIn(const CJctCommon& OtherJct) const;
    // RestrictedArea .. BaseAreaUnits, through their setters.
    void readLossAndBaseAreaFields(JctRecord::Reader& read);

    // The end of a record read: the diameter fields, an old head-kind curve dropped, and the base area
    // recomputed now that updates may run again (then held as before the read).
    void finishRecordRead(JctRecord::Reader& read, int16_t pressureTypeRead, bool savedSuppress);
    // The shared fields in the documented order, the multiplier table and the optimization data.
    void copySharedFrom(const CvLossValveType& other);
    // The "Loss Value" (or Cv and "Xt") items; false when a required one is undefined.
    bool lossValueDefined(const CJctCommon& Parent, const CRawDataManager* rawData, const std::string& cvItemName);
};
