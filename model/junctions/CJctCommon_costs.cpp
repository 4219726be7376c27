// CJctCommon: cost databases, multipliers, maximum-cost groups, cost type amounts, cost items.
#include "model/junctions/CJctCommon.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionLinks.h"
#include "units/Units.h"

#include <algorithm>

std::string CJctCommon::listEntry(const std::vector<std::string>& list, int16_t i) {
    if (i < 1 || i > static_cast<int16_t>(list.size())) return {};
    return list[static_cast<size_t>(i - 1)];
}

void CJctCommon::AddCostDB(const std::string& DBDesc, bool IsEnergyCost) {
    std::vector<std::string>& list = costDbList(IsEnergyCost);
    if (std::find(list.begin(), list.end(), DBDesc) == list.end()) list.push_back(DBDesc);
}

void CJctCommon::RemoveCostDB(const std::string& DBDesc, bool IsEnergyCost) {
    std::vector<std::string>& list = costDbList(IsEnergyCost);
    auto found = std::find(list.begin(), list.end(), DBDesc);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}

bool CJctCommon::IsAllCostDBsSelected(bool IsEnergyCost) const {
    const std::vector<std::string>& list = costDbList(IsEnergyCost);
    return list.size() == 1 && list[0] == kAllCostDBs;
}

bool CJctCommon::IsCostDBUsed(const std::string& DBDesc, bool IsEnergyCost) const {
    const std::vector<std::string>& list = costDbList(IsEnergyCost);
    return IsAllCostDBsSelected(IsEnergyCost) || std::find(list.begin(), list.end(), DBDesc) != list.end();
}

bool CJctCommon::removeDisconnected(std::vector<std::string>& list, int16_t section, bool checkOnly) {
    const JctCostDatabases* databases = Link<JctCostDatabases>::get();
    if (!databases) return false;
    const bool energy = &list == &energyCostDBs_;
    bool found = false;
    bool rescan = true;
    while (rescan) {
        rescan = false;
        for (const std::string& entry : list) {
            if (entry == kAllCostDBs) break;
            if (databases->IsDatabaseConnected(entry, section)) continue;
            found = true;
            if (!checkOnly) {
                RemoveCostDB(std::string(entry), energy);
                rescan = true;
            }
            break;
        }
    }
    if (list.empty()) list.push_back(kAllCostDBs);
    return found;
}

bool CJctCommon::RemoveDisconnectedDBs(bool CheckOnly) {
    bool found = removeDisconnected(costDBs_, kCostDataSection, CheckOnly);
    if (JctType == code(JctTypeCode::CompressorFan))
        found = removeDisconnected(energyCostDBs_, kEnergyCostDataSection, CheckOnly) || found;
    return found;
}

float CJctCommon::GetCostMult(int32_t CostMultType) const {
    for (const CostMult& mult : costMults_)
        if (mult.type == CostMultType) return mult.value;
    return costMultUnits_ == "Percent" ? 100.0f : 1.0f;
}

void CJctCommon::SetCostMult(int32_t CostMultType, float CostMultValue) {
    for (CostMult& mult : costMults_) {
        if (mult.type == CostMultType) {
            mult.value = CostMultValue;
            return;
        }
    }
}

int32_t CJctCommon::CostMultTypeAt(int16_t i) const {
    if (i < 1 || i > NumCostMults()) return 0;
    return costMults_[static_cast<size_t>(i - 1)].type;
}

void CJctCommon::CostMultUnits(const std::string& value) {
    if (Units::IsBuiltInUnitOfFamily(Units::PercentFractionalUnits, value)) costMultUnits_ = value;
}

std::string CJctCommon::GetMaxCostGroup(int32_t MaxCostGrpType) const {
    for (const MaxCostGroup& group : maxCostGroups_)
        if (group.type == MaxCostGrpType) return group.name;
    return "None";
}

void CJctCommon::SetMaxCostGroup(int32_t MaxCostGrpType, const std::string& GroupName) {
    auto found = std::find_if(maxCostGroups_.begin(), maxCostGroups_.end(),
                              [MaxCostGrpType](const MaxCostGroup& group) { return group.type == MaxCostGrpType; });
    const bool defined = CommonStrings::IsStringDefined(GroupName);
    if (found != maxCostGroups_.end()) {
        if (defined) found->name = GroupName;
        else maxCostGroups_.erase(found);
    } else if (defined) {
        maxCostGroups_.push_back({MaxCostGrpType, GroupName});
    }
}

void CJctCommon::ResetCostTypeAmounts(int16_t NumCostTypes) {
    const size_t n = static_cast<size_t>(std::max<int16_t>(NumCostTypes, 0));
    costTypes_.assign(n, 0);
    costAmounts_.assign(n + 1, kUnsetAmount);
    costTypeDBDescs_.assign(n, std::string());
    ClearDiscreteCostInfo();
}

int16_t CJctCommon::CostType(int16_t i) const {
    if (i < 1 || i > NumCostTypeAmounts()) return 0;
    return costTypes_[static_cast<size_t>(i - 1)];
}

void CJctCommon::CostType(int16_t i, int16_t value) {
    if (i < 1 || i > NumCostTypeAmounts()) return;
    costTypes_[static_cast<size_t>(i - 1)] = value;
}

double CJctCommon::CostTypeAmount(int16_t i) const {
    if (i < 0 || i > NumCostTypeAmounts() || static_cast<size_t>(i) >= costAmounts_.size()) return 0.0;
    return costAmounts_[static_cast<size_t>(i)];
}

void CJctCommon::CostTypeAmount(int16_t i, double value) {
    const int16_t n = NumCostTypeAmounts();
    if (i >= 1 && i <= n) costAmounts_[static_cast<size_t>(i)] = value;
    double total = 0.0;
    for (int16_t k = 1; k <= n; ++k)
        if (costAmounts_[static_cast<size_t>(k)] > kCountedAmountAbove) total += costAmounts_[static_cast<size_t>(k)];
    costAmounts_[0] = total;
}

std::string CJctCommon::CostTypeDBDesc(int16_t i) const {
    if (i < 1 || i > NumCostTypeAmounts()) return {};
    std::string text = TextBasics::trimmed(costTypeDBDescs_[static_cast<size_t>(i - 1)]);
    std::string joined;
    for (char c : text) {
        if (c == '\t') joined += ", ";
        else joined += c;
    }
    return joined;
}

void CJctCommon::CostTypeDBDesc(int16_t i, const std::string& value) {
    if (i < 1 || i > NumCostTypeAmounts()) return;
    std::string& list = costTypeDBDescs_[static_cast<size_t>(i - 1)];
    size_t start = 0;
    while (start <= list.size() && !list.empty()) {
        const size_t tab = list.find('\t', start);
        const std::string entry = list.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (entry == value) return;
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (!list.empty()) list += '\t';
    list += value;
}

float CJctCommon::GetCostForType(int16_t LocalCostType) const {
    for (int16_t i = 1; i <= NumCostTypeAmounts(); ++i)
        if (costTypes_[static_cast<size_t>(i - 1)] == LocalCostType)
            return static_cast<float>(costAmounts_[static_cast<size_t>(i)]);
    return 0.0f;
}

void CJctCommon::AddDiscreteCostInfo(int16_t DCType, double DCAmount, double DCSize, const std::string& DCDBDesc,
                                     const std::string& DCTable) {
    discreteCosts_.push_back({DCType, DCAmount, DCSize, DCDBDesc, DCTable});
    NumDiscreteCostInfo = static_cast<int16_t>(discreteCosts_.size());
}

void CJctCommon::ClearDiscreteCostInfo() {
    discreteCosts_.clear();
    NumDiscreteCostInfo = 0;
}

void CJctCommon::AddCost(std::shared_ptr<JctCostItem> LocalCostItem, bool AllowOnlyUniqueCosts) {
    if (!LocalCostItem) return;
    if (AllowOnlyUniqueCosts) {
        for (auto& item : costItems_) {
            if (item && item->CostID() == LocalCostItem->CostID()) {
                item = std::move(LocalCostItem);
                return;
            }
        }
    }
    costItems_.push_back(std::move(LocalCostItem));
}

std::shared_ptr<JctCostItem> CJctCommon::CostItem(int16_t i) const {
    if (i < 1 || i > NumCostItems()) return nullptr;
    return costItems_[static_cast<size_t>(i - 1)];
}

void CJctCommon::CostItem(int16_t i, std::shared_ptr<JctCostItem> item) {
    if (i < 1 || i > NumCostItems()) return;
    costItems_[static_cast<size_t>(i - 1)] = std::move(item);
}

int16_t CJctCommon::KBaseCostIndex(int16_t i) const {
    if (i < 1 || i > NumKBaseCosts()) return 0;
    return kBaseCostIndexes_[static_cast<size_t>(i - 1)];
}

void CJctCommon::CopyCostSettings(const CJctCommon& other) {
    ClearAllCostDBs(false);
    for (int16_t i = 1; i <= other.NumCostDBsUsed(); ++i) AddCostDB(other.CostDBDesc(i), false);
    if (JctType == code(JctTypeCode::CompressorFan)) {
        ClearAllCostDBs(true);
        for (int16_t i = 1; i <= other.NumEnergyCostDBsUsed(); ++i) AddCostDB(other.EnergyCostDBDesc(i), true);
    }
    costMultUnits_ = other.costMultUnits_;
    for (CostMult& mult : costMults_) mult.value = other.GetCostMult(mult.type);
    maxCostGroups_.clear();
    for (int32_t groupType = 1; groupType <= 3; ++groupType) SetMaxCostGroup(groupType, other.GetMaxCostGroup(groupType));
    ServiceUnits = other.ServiceUnits;
    ServiceStart = other.ServiceStart;
    ServiceEnd = other.ServiceEnd;
}
