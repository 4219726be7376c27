// The cost vocabulary every cost part shares: cost type numbers and names (GetCostTypeName lives with the pipe
// model, which stores cost types with its amounts), cost-per unit kinds, the digits of a cost ID, the unit kinds
// allowed per object kind and the scale-table usages; and the cost settings' defaults.
#pragma once

#include <cstdint>
#include <string>

#include "files/SettingsRecords.h"
#include "model/pipes/CostTypes.h"

namespace Optimization {

// Cost data types (CostDataType, ObjectiveCategory).
inline constexpr int32_t kMonetaryCost = 10;
inline constexpr int32_t kEngineeringParameter = 11;
inline constexpr int32_t kNonMonetaryParameter = 12;

// Unit kinds (CostPer).
namespace CostPer {
inline constexpr int32_t Item = 1;
inline constexpr int32_t Time = 2;
inline constexpr int32_t Length = 3;
inline constexpr int32_t Diameter = 4;
inline constexpr int32_t Mass = 5;
inline constexpr int32_t Power = 6;
inline constexpr int32_t Energy = 7;
inline constexpr int32_t TimePerItem = 10;
inline constexpr int32_t TimePerLength = 11;
inline constexpr int32_t TimePerMass = 12;
}  // namespace CostPer

// Object kinds of cost data (RefersToType).
namespace RefersTo {
inline constexpr int16_t Junction = 1;
inline constexpr int16_t Pipe = 2;
inline constexpr int16_t Fitting = 5;
inline constexpr int16_t Energy = 8;
}  // namespace RefersTo

void InitCostSettings(CostSettingsRecord& settings);

// The first cost type 1..14 whose name (with or without its mark, as asked) equals the text; 0 when none.
int32_t GetCostTypeNumber(const std::string& name, int16_t withMark);
// Only the marked names of maintenance and operation count: downtime is not recurring in this sense.
bool IsRecurringCostTypeName(const std::string& name);

std::string GetCostPerName(int32_t unitKind);
// "NA" gives 1; an unknown text -1.
int32_t GetCostPerNumber(const std::string& name);

// Digits 3-4 and 5-6 of the eight-digit ID; 0 when the ID's text is too short.
int16_t GetCostIdCostType(int32_t costId);
int16_t GetCostIdUnitKind(int32_t costId);
std::string GetCostIdCostTypeName(int32_t costId, int16_t withMark);
std::string GetCostIdUnitKindName(int32_t costId);
// Digit 7 (for junctions, usedBy 1) or digit 8 (for pipes, usedBy 2) is "1".
bool IsCostIdUsedBy(int32_t costId, int16_t usedBy);

bool IsCostPerValidForCostType(int32_t objectKind, int32_t unitKind, int32_t costType, int16_t jctType);

std::string GetScaleTableUsageName(int32_t usage);
// -1 for an unknown name.
int32_t GetScaleTableUsageNumber(const std::string& name);

// Recurring kinds are discounted over the system life; the others are one-time costs.
bool IsRecurringUnitKind(int32_t unitKind);

}  // namespace Optimization
