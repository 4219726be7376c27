// CPipeAddLoss: the fittings and losses placed on one pipe, their fittings text and their total loss factor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PipeListModuleState;

class CPipeAddLoss {
public:
    int16_t NumAddLosses() const { return static_cast<int16_t>(entries_.size()); }

    // 0 for an entry index outside 1..NumAddLosses.
    int32_t LossCategory(int32_t entry) const;
    int32_t LossID(int32_t entry) const;
    int16_t Quantity(int32_t entry) const;
    float Angle(int32_t entry) const;
    float AreaRatio(int32_t entry) const;
    int32_t LossIndex(int32_t entry) const;
    bool IsDynamic(int32_t entry) const;

    // -1 after a full evaluation that found no entry whose K depends on the flow.
    bool AllKsAreSet = false;
    // The K of the entries that do not depend on the flow, from the last full evaluation.
    float StaticTotalK = 0.0f;

    // Reads the fittings text through the global catalog; an unreadable item ends the list.
    void ParseLossString(const std::string& text, bool AddToExisting);
    std::string BuildLossString() const;
    // Catalog items and the extra loss (ID 800) merge with an entry of the same ID; area changes never do.
    void AddNewLoss(int32_t LocalCat, int32_t LocalID, int16_t quantity, float angle, float areaRatio,
                    int32_t LocalLossIndex);
    void RemoveLoss(int32_t entry);
    // The loss of a category-0 entry, referred to the pipe's own flow area.
    float CalcSpecialAddLoss(int32_t PipeSpecificLossIndex) const;
    // dynamicFlag 0: full evaluation, caching the static part; -1: only the entries that depend on the flow,
    // plus the cached static part. Pipe index -1 takes InputPipeDia (feet); another, the diameter of the pipe
    // at that position of `pipes`.
    float CalcTotalK(int16_t dynamicFlag, int16_t pipeIndex, float InputPipeDia, double InputPipeFlow,
                     const PipeListModuleState* pipes = nullptr);

private:
    struct Entry {
        int32_t category = 0;
        int32_t id = 0;
        int16_t quantity = 0;
        float angle = 0.0f;
        float areaRatio = 0.0f;
        int32_t lossIndex = 0;
        bool dynamic = false;
    };
    const Entry* entry(int32_t index) const;

    std::vector<Entry> entries_;  // entry i at i - 1
};
