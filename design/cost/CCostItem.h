// One priced entry of a cost database: what it prices, its cost ID and units, its price or knowledge-base cost
// table, its scale tables, and the cost formula that prices one object with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "foundation/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CUniquePipe.h"

namespace Optimization {

// The unset time of cost data.
inline constexpr float kUnsetTime = -9999.0f;
// Table values and amounts at or below this count as unset.
inline constexpr double kDefinedAbove = -0.15e30;

// Unique pipes and junctions hold their items through the two model bases; the cost code owns the data.
class CCostItem final : public ::CCostItem, public ::JctCostItem {
public:
    CCostItem();

    int16_t Index = 0;
    int16_t GroupIndex = 0;
    int16_t DataVersion = 0;
    int16_t FormatType = 0;
    int16_t RefersToType = 0;
    std::string RefersToName;
    int16_t JctType = 0;
    std::string CostFileName = "None";
    std::string CostDBDesc = "None";
    int16_t CostDBIndex = 0;
    std::string Name;
    int32_t CostIDValue = 0;
    int32_t CostType = 0;
    int32_t CostPer = 0;
    bool UsedByJct = false;
    bool UsedByPipe = false;
    std::string IndependentUnits;
    std::string DependentUnits = "None";
    std::string Dependent2Units = "None";
    float CostValue = 0.0f;
    std::string MaterialName = "None", MaterialSize = "None", MaterialType = "None";
    int16_t TableUsage = 0;
    float StartTime = 0.0f, StopTime = 0.0f;
    bool IsKBaseCost = false;
    int16_t ObjTag = 0;
    std::string SizeScaleTable = "None";
    std::string TimeScaleTable = "None";
    // Where the size scale table was last read: an output of the formula, so it changes on const items too.
    mutable double ScaleXValueUsed = 0.0;
    int16_t KBaseObjIndex = 0;

    int32_t CostID() const override { return CostIDValue; }

    // The knowledge-base table; the setter keeps the reference it is given.
    CRawDataSet& KBaseCost() const { return *kBaseCost_; }
    void KBaseCost(std::shared_ptr<CRawDataSet> table) { kBaseCost_ = std::move(table); }

    int16_t NumQualifiers() const { return static_cast<int16_t>(qualIds_.size()); }
    // Replaces the qualifier of that id or appends one; returns its position.
    int16_t AddQualifier(int32_t QualID, float QualVal, const std::string& QualString);
    void ClearAllQualifiers();
    int32_t QualifierID(int16_t i) const;
    float QualifierValue(int16_t i) const;
    std::string QualifierText(int16_t i) const;
    // Checks the qualifiers against pipe ObjIndex of the model; ErrString holds the failures' messages or nothing.
    void CheckQualifiers(const Model& model, int16_t ObjIndex, std::string& ErrString) const;

    // Catalog position of the material (1), size (2) or type (3) the item is bound to.
    int16_t GetMSTPartIndex(int16_t PartLocation, int16_t LocalSizeIndex) const;

    // The item's cost for one object of the model (its cost settings give the life and the rates): never
    // negative, never NaN or infinite.
    float CalcCostItemValue(const Model& model, float IndependentValue, float SizeScaleValue, float ServiceStartTime,
                            float ServiceEndTime, const std::string& ServiceTimeUnits, bool ForceToNextHighest,
                            int32_t TimeStep) const;
    float CalcKBaseCost(int16_t ObjIndex, int32_t ObjType, float SizeValue) const;

    // The record's fields after its reference parts (the file layout), beginning with a comma.
    std::string BuildCostItemData() const;

    // The global and user multipliers that apply to the item (1 when none does).
    double GlobalMultiplier() const;
    double UserMultiplier() const;

private:
    int32_t multiplierNumber() const;
    double serviceFraction(const Model& model, double lifeHours, int32_t timeStep) const;

    std::vector<int32_t> qualIds_;
    std::vector<float> qualValues_;
    std::vector<std::string> qualTexts_;
    int16_t kBaseRecordVersion_ = 1;
    std::shared_ptr<CRawDataSet> kBaseCost_;
};

// Hours per long-time unit; 0 for an undefined text (an unknown defined text warns and gives 1).
double HoursPer(const std::string& unit);
// The system life of the model's cost settings in hours (0 when unset).
double SystemLifeHours(const Model& model);

}  // namespace Optimization
