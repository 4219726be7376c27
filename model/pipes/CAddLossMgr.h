// CAddLossMgr: the fittings and losses catalog, its seven categories, lookups by ID, the fittings-text item
// reader, and the program's one global catalog.
#pragma once

#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossCategory.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CAddLossMgr {
public:
    static constexpr int32_t kNumCategories = 7;

    CAddLossMgr();
    CAddLossMgr(const CAddLossMgr&) = delete;
    CAddLossMgr& operator=(const CAddLossMgr&) = delete;

    // The version prefix of the pipes' fittings text.
    std::string addLossVer = "06 ";

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    // Nothing outside 1..count.
    CAddLoss* AddLossItem(int32_t index);
    const CAddLoss* AddLossItem(int32_t index) const;
    // Nothing outside 1..7.
    CAddLossCategory* AddLossCategory(int32_t category);
    const CAddLossCategory* AddLossCategory(int32_t category) const;
    // 0 when no item has the ID.
    int32_t GetAddLossIndex(int32_t id) const;

    static int32_t GetAddLossCatFromRef(int32_t id);
    static std::string GetAddLossCatText(int32_t category, int32_t id);
    static std::string GetSpecialTypeTextFrom(int32_t id);
    static std::string GetSourceTextFromNumber(int32_t source);
    static std::string GetSourceLetterFromNumber(int32_t source);
    static std::string GetGeometryTextFromNumber(int32_t geometry);
    static std::string GetLossModelTextFromNumber(int32_t model);

    // Adds one item from its record; the new position, or 0 when the ID is already present or names no
    // catalog category (below 100000, or unreadable). The item's category always follows its ID range.
    int32_t ParseDatabaseLineAndAdd(const std::string& record, int32_t start);
    // A free ID in the category's range, or -1 (after telling the user when the range is full).
    int32_t GetNewID(int32_t category) const;
    void DeleteAddLossItem(int32_t index);
    // One item of a pipe's fittings text from `position` (1-based, moved past it). ID -1: the end of the
    // list, or an item that cannot be read.
    void ParseLossString(int32_t& position, const std::string& text, int32_t& category, int32_t& id,
                         int16_t& quantity, float& angle, float& areaRatio, int32_t& listIndex) const;
    void ClearDBLossItems();
    void SetCategoryParentMgr(const CAddLossMgr* catalog);
    void SetupAddLossInfo();

private:
    void rebuildIdIndex();

    std::vector<std::unique_ptr<CAddLoss>> items_;  // position k at k - 1
    std::array<std::unique_ptr<CAddLossCategory>, kNumCategories> categories_;
    std::unordered_map<int32_t, int32_t> positionOfId_;
};

