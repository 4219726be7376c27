// What the orifice, screen, venturi and general component share on top of the component loss data: the
// owning junction, the constraint list, one record layout with each type's own fields in its places (written,
// read, merged across scenarios and copied by the same code), the loss-value change by code, the checks, the
// pop-up, global-edit and Model Data texts of the loss model, base area and CdA, the raw-data reference of a
// curve table and the goal-seek hand-over of a user loss value and CdA.
#pragma once

#include "model/compressors/CJctCompressor.h"
#include "model/compressors/ComponentCommon.h"
#include "model/compressors/ComponentLossData.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JunctionCurveTitles.h"
#include "model/junctions/JctType.h"

#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;
class JctScenarioWalk;

// One row of a component's global-edit grid (a group heading, or a parameter with value text and id).
using ComponentGridRow = CompressorGridRow;

// Loss models (LossType).
namespace ComponentLossModel {
inline constexpr int16_t CdConstant = 0;
inline constexpr int16_t KConstant = 1;
inline constexpr int16_t KVariable = 2;
inline constexpr int16_t ResistanceCurve = 3;
}  // namespace ComponentLossModel

// Where one type puts the parts every loss component has: the change-by-code id of its loss value, whether it
// has a Cd model, the ids of its Model Data column groups and global-edit rows, and its scenario slots.
struct LossComponentLayout {
    int32_t lossValueParam;
    bool cdModel;
    int16_t cdaId;
    int16_t baseAreaId;
    int16_t optimizationLevelId;
    int16_t constraintsId;
    int16_t multipliersId;  // a global-edit row only
    int16_t costDatabaseId;  // a Model Data column only
    // The curve's PressureType slot (the type's own slots come before it), the constants' list slot, the
    // multiplier table's slot (plain fields run from the curve's end up to it) and the constraint list's slot.
    int16_t pressureSlot;
    int16_t curveListSlot;
    int16_t rawDataSetSlot;
    int16_t constraintListSlot;
};

class LossComponentType : public CJctType, public ComponentLossData, public ComponentConstraintList {
public:
    LossComponentType(int16_t typeCode, const LossComponentLayout& layout);

    float SavedLossValueUser = 0.0f;
    float SavedRestrictedArea = 0.0f;

    // --- the junction's base-area and loss-factor members ---
    int16_t BaseAreaType() const override { return ComponentLossData::BaseAreaType(); }
    float BaseAreaSqFt() const override { return ComponentLossData::BaseAreaSqFt(); }
    void BaseAreaValue(float value) override { ComponentLossData::BaseAreaValue(value); }
    void BaseAreaUnits(const std::string& units) override { ComponentLossData::BaseAreaUnits(units); }
    void SetBaseAreaType(int16_t value) override { ComponentLossData::BaseAreaType(value); }
    void UpdateLossFactor(int32_t diaChangeType) override { ComponentLossData::UpdateLossFactor(diaChangeType); }
    using ComponentLossData::BaseAreaSqFt;
    using ComponentLossData::BaseAreaType;
    using ComponentLossData::BaseAreaUnits;
    using ComponentLossData::BaseAreaValue;

    int16_t NumConstraints() const override { return ConstraintCount(); }
    void CopyOptimizationData(const CJctType& other) override;
    // Registers the junction's use of its curve table for the curve models; drops it otherwise. The key becomes
    // "None" when it is dropped or refused.
    void UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber);
    // The loss value the solver uses (the constant-K model's, unless a type says otherwise).
    virtual void SetSolverLossValue(float NewValue);
    // The orifice and screen also become user specified under a loss model above a constant K.
    virtual void SetLossType(int16_t value) { LossType = value; }

    // --- the record: the type's own leading fields, LossType, the curve, the CdA, the type's flow-area fields,
    // the user loss value, the base area, the multiplier table, the optimization fields, the type's trailing
    // fields ---
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(CRawDataManager* rawData, const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;
    void CopyJctTypeFrom(CRawDataManager* rawData, const CJctCommon& OtherJct, int16_t CopyLevel) override;
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    bool JctConnectionsOK(CJctCommon& Parent) override { return twoPipeConnections(Parent); }
    // The loss value (parameter 0) and the CdA (parameter 1) unless a type has goal-seek parameters of its own.
    void SetupInitialSolverData(int32_t, RunHandle) override { SetSolverLossValue(LossValueUser()); }
    float GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue) override {
        return lossOrCdAValueInUserUnits(solverValueType, VQKParameter, ReturnUnits, SolverValue);
    }
    void TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) override {
        lossOrCdAToUser(solverValueType, VQKParameter, ResetFlag);
    }
    void TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) override {
        lossOrCdAToSolver(solverValueType, VQKParameter, ValueToSet);
    }
    void SetupTransientData(RunHandle) override {}
    void TransientUpdate() override {}

    // --- displays ---
    // The cell texts of one Model Data column group, one per column; none for a code the type does not know.
    std::vector<std::string> MDCells(int16_t ParamNum) const;
    // The group's cells appended to a row text, each as a tab and the cell.
    void FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const;
    // Makes the column-group list a copy of the template junction's object of the same type.
    void TransferMDSettings();
    // The type's global-edit rows after the junction's common ones.
    virtual std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const = 0;
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override { return GlobalEditRows(Parent); }
    bool JctSingleElevation() const override { return true; }
    // Takes the data behind every ticked row (by id, in order) from the template junction's object of the same
    // type; ConstraintAction is the constraint row's action text ("Replace With", "Add", "Remove", ...). A data set
    // taken is referenced in `rawData`, the junction's model's.
    void CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                 const std::vector<int16_t>& TickedIds,
                                 const std::string& ConstraintAction = "Replace With");

    // The constants in use joined by "," (":" where the decimal separator is ","); "Unspecified" for none.
    std::string ConstantsText() const;

protected:
    // --- the type's own fields in the shared record, copy, grid copy and Model Data columns ---
    virtual std::string leadingFields() const { return {}; }
    virtual void readLeadingFields(JctRecord::Reader&) {}
    virtual void copyLeadingFieldsFrom(const LossComponentType&) {}
    virtual std::string flowAreaFields() const { return {}; }
    virtual void readFlowAreaFields(JctRecord::Reader&) {}
    virtual void copyFlowAreaFieldsFrom(const LossComponentType&) {}
    // The user loss value read from a record (the solver's follows unless a type keeps its own).
    virtual void readUserLossValue(float value) { LossValueUser(value); }
    virtual std::string trailingFields() const { return {}; }
    virtual void readTrailingFields(JctRecord::Reader&, int16_t /*DataStringVersion*/) {}
    virtual void copyTrailingFieldsFrom(const LossComponentType&) {}
    virtual void scenarioTrailingFields(JctScenarioWalk&, int16_t /*ScenarioAppNum*/, int16_t /*ScenarioDataVer*/) {}
    // A global-edit row of the type's own; the loss model rows (102, 103, 105) and the layout's are shared.
    virtual void copyOwnGridRowFrom(int16_t /*id*/, const LossComponentType&) {}
    // Run after a global-edit copy, before the base-area update is resumed.
    virtual void afterGridCopy() {}
    virtual std::vector<std::string> ownMDCells(int16_t /*ParamNum*/) const { return {}; }

    const LossComponentLayout& layout() const { return layout_; }
    // The same type's object in another junction; none for this object itself or another type.
    const LossComponentType* sameTypeIn(const CJctCommon& OtherJct) const;

    CJctCommon* parentJunction() const;
    CJctCommon* lossOwner() const override { return parentJunction(); }
    // --- record pieces ---
    // PressureType .. the constants.
    std::string curveFields() const;
    // Returns the PressureType as read (-1 when it was missing).
    int16_t readCurveFields(JctRecord::Reader& read);
    // RestrictedArea and its units through the setters.
    void readRestrictedArea(JctRecord::Reader& read);
    // BaseAreaType .. BaseAreaUnits.
    std::string baseAreaFields() const;
    void readBaseAreaFields(JctRecord::Reader& read);
    // The multiplier table, then (not for a library entry) the optimization and cost fields.
    std::string tableAndOptimizationFields(bool CustomJctDataOnly) const;
    void readTableAndOptimizationFields(JctRecord::Reader& read, bool CustomJctDataOnly);
    // An older record's single loss value was kept as curve constant 0.
    void convertVersion2LossValue(float ConvertFromVer);
    // A curve of the head kind is not kept: pressure and mass flow, no units, constants 0.
    void dropOldCurve();

    // --- scenario pieces ---
    // The PressureType slot, the four curve fields after it, MaxGraphX, CurveFitType, the count and the constant
    // list; the old-format rule of the PressureType slot makes the constants count as none.
    void scenarioCurve(JctScenarioWalk& walk, int16_t pressureSlot, int16_t listSlot, int16_t ScenarioAppNum,
                       int16_t ScenarioDataVer);
    // The optimization level, the constraint names and the cost database.
    void scenarioOptimization(JctScenarioWalk& walk, int16_t firstSlot, int16_t listSlot);

    // --- copies ---
    // RestrictedArea and units (setters).
    void copyRestrictedAreaFrom(const LossComponentType& other);
    void copyBaseAreaFrom(const LossComponentType& other);
    // The loss model, curve and user value of a global-edit copy, with the junction's curve-table reference.
    void copyGridLossModelFrom(CRawDataManager* rawData, const LossComponentType& other, const CJctCommon& SourceJct);
    void copyGridConstraints(const LossComponentType& other, const std::string& action);
    // A loss model 0 left by a copy becomes a constant K with an unset value.
    void noCdModel();

    // --- checks ---
    // Exactly two pipes, the first numbered and the two of opposite signs.
    bool twoPipeConnections(CJctCommon& Parent);
    // "Loss Value" by the loss model; returns whether it is defined.
    bool lossValueCheck(const CJctCommon& Parent, const CRawDataManager* rawData);
    // "Base Area" for the user base areas; true otherwise.
    bool baseAreaCheck();

    // --- display pieces ---
    // "Cd= " / "K= " (or "Cd = " / "K = " in the grid) with the user value, or the curve title and its constants.
    void lossPopUpLines(std::vector<std::string>& lines, bool cdModel) const;
    void baseAreaPopUpLine(std::vector<std::string>& lines, bool full) const;
    void cdaPopUpLine(std::vector<std::string>& lines, bool full) const;
    void multipliersPopUpLine(std::vector<std::string>& lines, bool full) const;
    void optimizationPopUpLines(std::vector<std::string>& lines) const;
    std::vector<std::string> curveVariableCells() const;
    std::vector<std::string> constantCells() const;
    std::vector<std::string> lossModelCell(bool cdModel) const;
    std::vector<std::string> lossValueCell() const;
    std::vector<std::string> areaCells(float value, const std::string& units) const;
    std::vector<std::string> baseAreaCells() const;
    std::vector<std::string> optimizationLevelCell() const;
    std::vector<std::string> constraintCell() const;
    void addLossGridRows(std::vector<ComponentGridRow>& rows, bool cdModel, int16_t multiplierId) const;
    void addBaseAreaGridRow(std::vector<ComponentGridRow>& rows, int16_t id) const;
    void addCdAGridRow(std::vector<ComponentGridRow>& rows, int16_t id) const;
    void addOptimizationGridRows(std::vector<ComponentGridRow>& rows, int16_t levelId, int16_t constraintsId) const;

    // --- goal seek on the user loss value (parameter 0) and the CdA (parameter 1) ---
    float lossOrCdAValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                    float& SolverValue);
    void lossOrCdAToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet);
    void lossOrCdAToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag);

private:
    LossComponentLayout layout_;
};

// Text helpers shared by the four types.
namespace ComponentText {
std::string number(float value);
// Value, a blank and the units; "Unspecified" when the units are not defined.
std::string valueAndUnits(float value, const std::string& units);
std::string optimizationLevel(int16_t flag);
// The Model Data cells of a curve's flow variable: its name and units.
std::vector<std::string> flowVariableCells(int16_t flowType, const std::string& flowUnits);
// "Optimization Level= ..." and, for a level with costs, "Cost Database= ...".
void optimizationPopUpLines(std::vector<std::string>& lines, int16_t flag, const std::string& costDatabase);
// "# Constraints= n", with the name of a single one.
void constraintCountPopUpLine(std::vector<std::string>& lines, const ComponentConstraintList& constraints);
}  // namespace ComponentText
