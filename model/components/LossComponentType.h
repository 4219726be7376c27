// What the orifice, screen, venturi and general component share on top of the component loss data: the
// owning junction, the constraint list, the record pieces of the loss curve, multiplier table and optimization
// fields, the checks, the pop-up, global-edit and Model Data texts of the loss model, base area and CdA, the
// raw-data reference of a curve table and the goal-seek hand-over of a user loss value and CdA.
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

class LossComponentType : public CJctType, public ComponentLossData, public ComponentConstraintList {
public:
    explicit LossComponentType(int16_t typeCode);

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
    void UpdateRawDataRefs(std::string& RawDataKey, int16_t JctNumber);
    // The loss value the solver uses (the constant-K model's, unless a type says otherwise).
    virtual void SetSolverLossValue(float NewValue);
    void SetupTransientData() override {}
    void TransientUpdate() override {}

    // --- displays ---
    // The cell texts of one Model Data column group, one per column; none for a code the type does not know.
    virtual std::vector<std::string> MDCells(int16_t ParamNum) const = 0;
    // The group's cells appended to a row text, each as a tab and the cell.
    void FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const;
    // Makes the column-group list a copy of the template junction's object of the same type.
    void TransferMDSettings();
    // The type's global-edit rows after the junction's common ones.
    virtual std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const = 0;
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override { return GlobalEditRows(Parent); }
    bool JctSingleElevation() const override { return true; }
    // Takes the data behind every ticked row (by id, in order) from the template junction's object of the same
    // type; ConstraintAction is the constraint row's action text ("Replace With", "Add", "Remove", ...).
    virtual void CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                         const std::string& ConstraintAction = "Replace With") = 0;

    // The constants in use joined by "," (":" where the decimal separator is ","); "Unspecified" for none.
    std::string ConstantsText() const;

protected:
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
    void copyCurveFrom(const LossComponentType& other);
    // RestrictedArea and units (setters).
    void copyRestrictedAreaFrom(const LossComponentType& other);
    void copyBaseAreaFrom(const LossComponentType& other);
    void copyMultipliersFrom(const LossComponentType& other);
    // The loss model, curve and user value of a global-edit copy, with the junction's curve-table reference.
    void copyGridLossModelFrom(const LossComponentType& other, const CJctCommon& SourceJct);
    void copyGridConstraints(const LossComponentType& other, const std::string& action);
    // A loss model 0 left by a copy becomes a constant K with an unset value.
    void noCdModel();

    // --- checks ---
    // Exactly two pipes, the first numbered and the two of opposite signs.
    bool twoPipeConnections(CJctCommon& Parent);
    // "Loss Value" by the loss model; returns whether it is defined.
    bool lossValueCheck(const CJctCommon& Parent);
    // "Base Area" for the user base areas; true otherwise.
    bool baseAreaCheck();

    // --- display pieces ---
    // "Cd= " / "K= " (or "Cd = " / "K = " in the grid) with the user value, or the curve title and its constants.
    void lossPopUpLines(std::vector<std::string>& lines, bool cdModel) const;
    void baseAreaPopUpLine(std::vector<std::string>& lines, bool full) const;
    void cdaPopUpLine(std::vector<std::string>& lines, bool full) const;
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
};

// Text helpers shared by the four types.
namespace ComponentText {
std::string number(float value);
// Value, a blank and the units; "Unspecified" when the units are not defined.
std::string valueAndUnits(float value, const std::string& units);
std::string optimizationLevel(int16_t flag);
}  // namespace ComponentText
