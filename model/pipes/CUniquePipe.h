// Unique pipes: the groups of pipes (and of the optimizer's size range set members) that share one catalog
// material, size and type, and so one set of cost items, cost databases, fittings and wall mass per foot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PipeListModuleState;

// A cost item as the cost preparation attaches it to a group; the cost code owns its data.
class CCostItem {
public:
    virtual ~CCostItem() = default;
    virtual int32_t CostID() const = 0;
};

class CUniquePipe {
public:
    std::string MSTString;
    std::string MaterialName, MaterialSize, MaterialType;
    // -1 when the group holds members of a size range set.
    int16_t PipeOptimized = 0;
    int16_t CostDataAvailable = 0;
    float LbmMassPerFt = 0;

    // Appends the number unless listed (a negative number -k stands for size range set k); returns 0.
    int16_t AddPipe(const std::string& LocalMSTString, const std::string& material, const std::string& size,
                    const std::string& type, int16_t number);
    int16_t NumPipes() const { return static_cast<int16_t>(pipeNumbers_.size()); }
    int16_t PipeNumber(int16_t i) const;

    // "%ALL%" replaces the whole list; nothing is added to a list that is "%ALL%" or already holds the text.
    void AddCostDB(const std::string& DBDesc);
    // The last entry moves into the removed one's place.
    void RemoveCostDB(const std::string& DBDesc);
    void ClearAllCostDBs() { costDBs_.clear(); }
    int16_t NumCostDBsUsed() const { return static_cast<int16_t>(costDBs_.size()); }
    std::string CostDBDesc(int16_t i) const;
    bool IsAllCostDBsSelected() const;
    bool IsCostDBUsed(const std::string& DBDesc) const;

    // With AllowOnlyUniqueCosts an item of the same cost ID is replaced; otherwise the item is appended.
    void AddCost(std::shared_ptr<const CCostItem> item, bool AllowOnlyUniqueCosts);
    int16_t NumCostItems() const { return static_cast<int16_t>(costItems_.size()); }
    // Nothing outside 1..NumCostItems.
    std::shared_ptr<const CCostItem> CostItem(int16_t i) const;
    void CostItem(int16_t i, std::shared_ptr<const CCostItem> item);

    // The position of the ID, appended when not yet listed.
    int16_t AddNewAddLossID(int32_t NewID);
    int16_t NumAddLossIDs() const { return static_cast<int16_t>(addLossIDs_.size()); }
    int32_t AddLossID(int16_t i) const;

    // Part 1 the material's, 2 the size's, 3 the type's position as written in the key; 0 when absent.
    int16_t GetMSTPartIndex(int16_t part) const;
    // The wall's mass per foot (lbm/ft) from the catalog type and the material's density; 0 when not found.
    void SetMassValue(const std::string& material, const std::string& size, const std::string& type);

private:
    std::vector<int16_t> pipeNumbers_;
    std::vector<std::string> costDBs_;
    std::vector<std::shared_ptr<const CCostItem>> costItems_;
    std::vector<int32_t> addLossIDs_;
};

class CUniquePipeManager {
public:
    int16_t NumUniquePipes() const { return static_cast<int16_t>(groups_.size()); }
    // Nothing outside 1..NumUniquePipes.
    CUniquePipe* UniquePipe(int16_t i);
    const CUniquePipe* UniquePipe(int16_t i) const;
    // The first group at or after StartAt whose key equals the key exactly; 0 when none.
    int16_t GetUniquePipeIndex(const std::string& MSTString, int16_t StartAt) const;
    // Joins the pipe at pipeIndex of `pipes` (or, for a negative number -k, size range set k) to the group of its
    // catalog key, creating the group when needed; returns the group's position. The pipe's cost databases join
    // the group's.
    int16_t AddPipe(const PipeListModuleState& pipes, const std::string& material, const std::string& size,
                    const std::string& type, int16_t number, int16_t pipeIndex);
    void Clear() { groups_.clear(); }

private:
    std::vector<CUniquePipe> groups_;
};


namespace PIPEMod {
// Rebuilds the pipe groups handed (the model's) from its pipes and the optimizer's size range sets; each
// pipe with a material keeps its group's position in UniquePipeIndex, and each pipe without one gets 0. The
// fittings of a set's pipes are gathered afresh on every rebuild, so a fitting removed from them prices none of the
// set's sizes.
void RebuildUniquePipes(PipeListModuleState& pipes, CUniquePipeManager& groups);
}  // namespace PIPEMod
