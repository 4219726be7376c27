/*
 * Translates cost type, unit kind and scale-table usage numbers to texts and back, takes cost IDs
 * apart, and decides which unit kind fits which object and cost type. The lookups from text to
 * number run the matching name function over a fixed range and compare, so a text changed in a
 * name function changes its lookup with it. The functions here keep no state between calls. An
 * unknown unit kind or usage gives an empty text.
 */
#include "design/cost/CostVocabulary.h"

#include "model/junctions/JctType.h"

namespace Optimization {

void InitCostSettings(CostSettingsRecord& settings) { settings = CostSettingsRecord{}; }

int32_t GetCostTypeNumber(const std::string& name, int16_t withMark) {
    for (int32_t type = 1; type <= 14; ++type) {
        const std::string candidate = GetCostTypeName(type, withMark);
        // A number without a name gives an empty candidate, which must not match an empty text.
        if (!candidate.empty() && candidate == name) return type;
    }
    return 0;
}

bool IsRecurringCostTypeName(const std::string& name) {
    return name == GetCostTypeName(3, 1) || name == GetCostTypeName(9, 1);
}

std::string GetCostPerName(int32_t unitKind) {
    switch (unitKind) {
    case CostPer::Item: return "Item";
    case CostPer::Time: return "Time";
    case CostPer::Length: return "Length";
    case CostPer::Diameter: return "Diameter";
    case CostPer::Mass: return "Mass";
    case CostPer::Power: return "Power";
    case CostPer::Energy: return "Energy";
    case CostPer::TimePerItem: return "Time per Item";
    case CostPer::TimePerLength: return "Time per Length";
    case CostPer::TimePerMass: return "Time per Mass";
    default: return {};
    }
}

int32_t GetCostPerNumber(const std::string& name) {
    if (name == "NA") return 1;
    for (int32_t kind = 1; kind <= 12; ++kind) {
        const std::string candidate = GetCostPerName(kind);
        // Kinds 8 and 9 have no name: without the emptiness test an empty text would give 8
        // instead of -1.
        if (!candidate.empty() && candidate == name) return kind;
    }
    return -1;
}

namespace {

// Two digits of the ID's decimal text, counted from the right: the pair that starts `fromRight` digits before
// the end. 0 when the text is too short or the ID is negative.
int16_t idDigits(int32_t costId, size_t fromRight) {
    if (costId < 0) return 0;
    const std::string text = std::to_string(costId);
    if (text.size() < fromRight) return 0;
    // For 12345678, fromRight 6 takes "34" and fromRight 4 takes "56". fromRight must be at least
    // 2, or the pair would lack its second digit.
    const std::string pair = text.substr(text.size() - fromRight, 2);
    return static_cast<int16_t>((pair[0] - '0') * 10 + (pair[1] - '0'));
}

}  // namespace

int16_t GetCostIdCostType(int32_t costId) { return idDigits(costId, 6); }
int16_t GetCostIdUnitKind(int32_t costId) { return idDigits(costId, 4); }

std::string GetCostIdCostTypeName(int32_t costId, int16_t withMark) {
    return GetCostTypeName(GetCostIdCostType(costId), withMark);
}

std::string GetCostIdUnitKindName(int32_t costId) { return GetCostPerName(GetCostIdUnitKind(costId)); }

bool IsCostIdUsedBy(int32_t costId, int16_t usedBy) {
    if (costId < 0) return false;
    const std::string text = std::to_string(costId);
    if (text.size() < 8) return false;
    // These positions count from the left, unlike idDigits. In 12345610 position 6 holds '1' and
    // position 7 holds '0', so junctions use the ID and pipes do not. Any other usedBy gets a
    // position past the end and so false.
    const size_t digit = usedBy == RefersTo::Junction ? 6 : usedBy == RefersTo::Pipe ? 7 : text.size();
    return digit < text.size() && text[digit] == '1';
}

bool IsCostPerValidForCostType(int32_t objectKind, int32_t unitKind, int32_t costType, int16_t jctType) {
    if (costType == 3) {
        return (objectKind == RefersTo::Pipe || objectKind == RefersTo::Junction || objectKind == RefersTo::Fitting) &&
               unitKind == CostPer::Time;
    }
    if (costType != 1 && costType != 2) return false;
    switch (objectKind) {
    case RefersTo::Pipe: return unitKind == CostPer::Length || unitKind == CostPer::Mass;
    case RefersTo::Junction:
        // Compressors are priced by power where other junctions are priced by diameter.
        if (jctType == code(JctTypeCode::CompressorFan)) return unitKind == CostPer::Power || unitKind == CostPer::Item;
        return unitKind == CostPer::Item || unitKind == CostPer::Diameter;
    case RefersTo::Fitting: return unitKind == CostPer::Item || unitKind == CostPer::Diameter;
    default: return false;
    }
}

std::string GetScaleTableUsageName(int32_t usage) {
    switch (usage) {
    case 0: return "(None)";
    case 1: return "Table of Multipliers";
    case 2: return "Table of Costs";
    default: return {};
    }
}

int32_t GetScaleTableUsageNumber(const std::string& name) {
    // Each usage in the range has a text, so an empty name matches none and gives -1.
    for (int32_t usage = 0; usage <= 2; ++usage)
        if (GetScaleTableUsageName(usage) == name) return usage;
    return -1;
}

bool IsRecurringUnitKind(int32_t unitKind) {
    return unitKind == CostPer::Time || unitKind == CostPer::Energy || unitKind == CostPer::TimePerItem ||
           unitKind == CostPer::TimePerLength || unitKind == CostPer::TimePerMass;
}

}  // namespace Optimization
