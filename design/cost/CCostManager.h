// One cost database in memory: its cost items grouped per priced object, its scale tables and its global
// multipliers; and the five managers that hold what the connected databases supply.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "design/cost/CCostItem.h"
#include "design/cost/ModelCosts.h"

class CPipeMaterial;
namespace Units {
struct UnitsModelModuleState;
}

namespace Optimization {

// The fields of a new item, as the readers and the dialogs pass them.
struct NewCostItem {
    std::string CostFileName = "None";
    int16_t RefersToType = 0;
    std::string RefersToName;
    std::string Name;
    int32_t CostID = 0;
    std::string Material = "None", MaterialSize = "None", MaterialType = "None";
    std::string IndependentUnits, DependentUnits = "None", Dependent2Units = "None";
    int16_t TableUsage = 0;
    float CostValue = 0.0f;
    std::string SizeTable = "None", TimeTable = "None";
    // Energy items only.
    int16_t FormatType = 1;
    float StartTime = kUnsetTime, StopTime = kUnsetTime;
};

class CCostGroup {
public:
    int16_t RefersToType = 0;
    std::string RefersToName;
    // The reference's parts as written in the file (a pipe's material, size and type; a junction's two parts).
    std::vector<std::string> RefersToParts;
    std::string CostFileName = "None";
    std::string CostDBDesc = "None";
    int16_t JctType = 0;
    float GroupStartHrs = kUnsetTime, GroupEndHrs = kUnsetTime;

    int16_t NumberOfCostItems() const { return static_cast<int16_t>(items_.size()); }
    // Nothing outside 1..count.
    std::shared_ptr<CCostItem> CostItem(int16_t i) const;
    int16_t AddCostItem(std::shared_ptr<CCostItem> NewCostItem);
    int16_t GetGroupCostItemIndex(int32_t CostType) const;
    int16_t GetCostItemIndexFromGroup(int32_t CostType) const;
    void RemoveCostItem(int32_t CostType);
    bool DoesCostForObjectExist(const std::string& LocalRefersToName, const std::string& DBSourceName) const;
    void SetCostDurationHrs();
    void PrintGroupCostItems(std::ostream& file) const;

private:
    std::vector<std::shared_ptr<CCostItem>> items_;
};

class CCostManager {
public:
    int16_t NumberOfCostGroups() const { return static_cast<int16_t>(groups_.size()); }
    int16_t NumberOfCostItems() const { return static_cast<int16_t>(items_.size()); }
    // Nothing outside 1..count.
    CCostGroup* CostGroup(int16_t i);
    const CCostGroup* CostGroup(int16_t i) const;
    std::shared_ptr<CCostItem> CostItem(int16_t i) const;
    int16_t FindCostGroupIndex(const std::string& CostRefersToName) const;
    bool DoesCostForObjectExist(const std::string& RefersToName, const std::string& DBSourceName) const;

    // 0 added; -1 a group of the same catalog entries exists; -2 a part is not in the catalog.
    int16_t AddPipeMaterialCost(const std::vector<CPipeMaterial>& MaterialsObj, int16_t NumMatsInObj,
                                const NewCostItem& item);
    int16_t AddJctCost(const NewCostItem& item);
    int16_t AddAddLossCost(const NewCostItem& item);
    int16_t AddEnergyCost(const NewCostItem& item);
    // A knowledge-base item belongs to no group.
    void AddKBaseItem(std::shared_ptr<CCostItem> item);
    void RemoveCost(int16_t GroupIndex, int32_t CostType, bool RemoveGroup);
    void RemoveAllCostItemsFromGroup(int16_t GroupIndex);

    // --- scale tables ---
    int16_t NumberOfScaleTables() const { return static_cast<int16_t>(tables_.size()); }
    int16_t GetScaleTableIndex(const std::string& TableDBFileName, const std::string& TableName) const;
    // TableFormat 0 becomes 1 when an existing table is replaced (also in the caller's variable).
    int16_t AddUpdateScaleTable(const std::string& TableDBFileName, const std::string& TableName, int32_t TableType,
                                int32_t& TableFormat, std::shared_ptr<CRawDataSet> NewRawDataObj);
    void RenameScaleTable(const std::string& TableDBFileName, const std::string& OldScaleTableName,
                          const std::string& NewScaleTableName);
    void DeleteScaleTable(const std::string& TableDBFileName, const std::string& ScaleTableName);
    bool TableIsUsed(const std::string& TableName) const;
    int32_t GetScaleTableType(int16_t i) const;
    int32_t GetScaleTableFormat(int16_t i) const;
    std::string GetScaleTableName(int16_t i) const;
    std::string GetScaleTableFileName(int16_t i) const;
    CRawDataSet* ScaleTableData(int16_t i) const;
    static std::string TableTypeText(int32_t TableType);
    static std::string TableFormatText(int32_t TableFormat);
    static int32_t TableTypeIndexFromText(const std::string& InString);
    static int32_t TableFormatIndexFromText(const std::string& InString);
    std::string ListTablesInCombo(int32_t TableType, int32_t TableFormat) const;
    void ConvertKBaseToScaleTables(const std::string& CostDBFilename);

    // --- global multipliers ---
    static constexpr int16_t kNumGlobalMultipliers = 10;
    static std::string GetGlobalMultiplierHeader(int16_t Index, bool GetDisplayString);
    int16_t NumberOfGlobalMultiplierSets() const { return static_cast<int16_t>(multiplierFiles_.size()); }
    int16_t GetGlobalMultiplierIndex(const std::string& DBFilename) const;
    float GetGlobalMultiplierValue(int16_t MultType, int16_t DBIndex) const;
    // Appends a set of ten 1s for the file and returns its index.
    int16_t AddGlobalMultiplierSet(const std::string& DBFilename);
    void SetGlobalMultiplierValue(int16_t MultType, int16_t DBIndex, float value);

    // --- files (the cost database file layout) ---
    // The cost sections, then the scale tables; each only when it has something to write.
    void PrintAllCosts(std::ostream& file) const;
    void PrintAllScaleTables(std::ostream& file) const;
    // `ConvertCostsWith`: the unit families (a model's own currencies among them) that money in the file's unit is
    // converted into dollars with; null keeps money in the file's own unit.
    void ReadAllPipeMaterialCosts(const std::vector<CPipeMaterial>& MaterailsObj, int16_t NumMatsInObj,
                                  const std::string& CostDBFilename, std::istream& file,
                                  const Units::UnitsModelModuleState* ConvertCostsWith, int16_t DBType);
    void ReadAllJctCosts(const std::string& CostDBFilename, std::istream& file,
                         const Units::UnitsModelModuleState* ConvertCostsWith, int16_t DBType);
    void ReadAllAddLossCosts(const std::string& CostDBFilename, std::istream& file,
                             const Units::UnitsModelModuleState* ConvertCostsWith, bool IsEncryptFile);
    void ReadAllEnergyCosts(const std::string& CostDBFilename, std::istream& file,
                            const Units::UnitsModelModuleState* ConvertCostsWith, bool IsEncryptFile);
    void ReadAllScaleTables(const std::string& CostDBFilename, std::istream& file, bool IsEncryptFile,
                            int16_t DBIndex);
    void ReadDBGlobalMultipliers(const std::string& CostDBFilename, std::istream& file);

    void Clear();

private:
    int16_t addItem(const NewCostItem& fields, int16_t groupIndex, const std::vector<std::string>& parts);
    int16_t findOrAppendGroup(const NewCostItem& fields, const std::vector<std::string>& parts);

    struct ScaleTable {
        std::string fileName;
        std::string name;
        int32_t type = 0;
        int32_t format = 0;
        std::shared_ptr<CRawDataSet> data;
    };
    std::vector<std::shared_ptr<CCostGroup>> groups_;
    std::vector<std::shared_ptr<CCostItem>> items_;
    std::vector<ScaleTable> tables_;
    std::vector<std::string> multiplierFiles_;
    std::vector<std::array<float, kNumGlobalMultipliers + 1>> multipliers_;
};

// The cost module's state: the connected databases' costs, filled when the connected databases are loaded and
// emptied a collection at a time when they are disconnected.
// program-wide: the costs of the databases the program connected, which every model it holds reads.
struct CostModuleState {
    CCostManager PipeMaterialCostMgr;
    CCostManager JctCostMgr;
    CCostManager EnergyCostMgr;
    CCostManager AddLossCostMgr;
    CCostManager ScaleTableCostMgr;
    // The cost debug file of this session exists: later writes append to it.
    bool CostDebugFileCreated = false;
    // The maximum-cost groups of the last cost evaluation, made again by each evaluation.
    std::vector<MaxCostGroupSetting> MaxCostGroups;
};
CostModuleState& CostState();

// The description of a cost database file: the connected database's, else the first line of the file.
std::string GetCostDatabaseDescription(const std::string& fileName, const std::string& firstLine);

}  // namespace Optimization
