// What the orifice and screen share: a flow area of their own whose ratios to the pipe areas give the standard
// types' loss factor, the solver's working copy of that area, and its goal-seek hand-over.
#pragma once

#include "foundation/NumberText.h"
#include "model/components/LossComponentType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a type names and numbers its kinds (the orifice's or the screen's type).
struct AreaRatioKinds {
    const char* typeCaption;  // "Orifice Type"
    const char* areaCaption;  // "Flow Dimension"
    int16_t roundEdged;       // the kind that needs an edge radius
    int16_t userSpecified;    // the kind a loss model above K constant selects
    // The solver's loss value outlives the type's defaults (a run's value stays until the next run sets it).
    bool keepsSolverLossValue;
};

class AreaRatioLossType : public LossComponentType {
public:
    // lossValueField: the user loss value's field in the record, counted after the curve's constants.
    AreaRatioLossType(int16_t typeCode, const LossComponentLayout& layout, int16_t lossValueField,
                      const AreaRatioKinds& kinds);

    // A loss model above K constant makes the type user specified.
    void SetLossType(int16_t value) final;
    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) final;
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) final;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) final;
    std::vector<ComponentGridRow> GlobalEditRows(const CJctCommon& Parent) const final;

    // Edge radius over diameter of the round-edged types; set only when above 0.
    float R_D = -1.0f;

    float FlowArea() const { return flowArea_; }
    void FlowArea(float value);
    const std::string& FlowAreaUnits() const { return flowAreaUnits_; }
    void FlowAreaUnits(const std::string& value);
    // The flow area in ft2 that the loss computation uses.
    float FlowAreaSqFt() const { return flowAreaSqFt_; }
    float FlowAreaSolver() const { return flowAreaSolver_; }
    // A new value becomes the working flow area too, and the solver's loss factor is recomputed.
    void FlowAreaSolver(float value);
    float SavedFlowArea = 0.0f;

    void UpdateLossFactor(int32_t diaChangeType) override;
    // Only a user-specified type's loss value is the solver's to take; a standard type's follows its area.
    void SetSolverLossValue(float NewValue) override;
    // A standard type's loss value is computed, so a library entry leaves it out.
    std::string RemoveNonCustomData(const std::string& InString) override;
    void SetupInitialSolverData(int32_t SolverType, RunHandle run) override;

protected:
    // The type's kind (OrificeType, ScreenType), the record's leading field.
    virtual int16_t& kind() = 0;
    int16_t kindValue() const { return const_cast<AreaRatioLossType*>(this)->kind(); }
    virtual const char* kindText() const = 0;
    // The defaults of what the type adds to the shared fields.
    virtual void initializeOwnFields() {}
    // Whether the flow area counts as given in the properties check.
    virtual bool flowAreaGiven() const { return CommonStrings::IsStringDefined(flowAreaUnits_); }
    // The type's further items of the properties check, each through `item`.
    virtual void ownPropertyItems(const std::function<void(const char*, bool)>&) const {}
    // The global edit grid's loss rows, below the kind's.
    virtual void lossGridRows(std::vector<ComponentGridRow>& rows) const = 0;
    // The type's global edit rows after the flow area's.
    virtual void ownGridRows(std::vector<ComponentGridRow>&) const {}
    // The type's pop-up lines after the CdA line.
    virtual void ownPopUpLines(std::vector<std::string>&, bool /*full*/) const {}
    // Copies one grid row other than the kind's (106, 107) from a junction of the same type.
    virtual void copyAreaRowFrom(int16_t id, const LossComponentType& other) = 0;

    std::string leadingFields() const final;
    void readLeadingFields(JctRecord::Reader& read) final;
    void copyLeadingFieldsFrom(const LossComponentType& other) final;
    void copyOwnGridRowFrom(int16_t id, const LossComponentType& other) final;
    const AreaRatioKinds& kinds() const { return kinds_; }

    // The standard types compute their loss factor; the user-specified type takes the user's.
    virtual bool computesLossFactor() const = 0;
    // The user's flow dimension in ft2 (0 when its units are not defined).
    virtual float userFlowAreaSqFt() const = 0;
    // The second area ratio's pipe area for a junction with one pipe.
    virtual double areaWithoutSecondPipe(double firstArea) const = 0;
    // The standard loss factor from the flow area over the first and second pipe areas (each at most 1) and
    // the base-area ratio; none where it cannot be computed.
    virtual std::optional<float> standardLossFactor(float firstRatio, float secondRatio, float baseRatio) const = 0;

    void UpdateFlowAreaSqFt(bool userValueChanged = false);
    void readUserLossValue(float value) override;
    void afterGridCopy() override { UpdateLossFactor(0); }
    void clearFlowArea();
    // "Loss Value" and "Base Area"; a negative computed K is reported but may still be run with extended results.
    bool lossAndBaseAreaCheck(const CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults);
    // The flow-area goal-seek parameter back to the user's value (or the saved one on a reset).
    void flowAreaToUser(bool ResetFlag, float userValue);

    float flowArea_ = 0.0f;
    std::string flowAreaUnits_ = "None";
    float flowAreaSqFt_ = 0.0f;
    float flowAreaSolver_ = 0.0f;

private:
    int16_t lossValueField_;
    AreaRatioKinds kinds_;
};
