// CCustomJct: one entry of a user junction library: the base type, the entry's name and source, its type data in
// an object of the base type's class, the raw data sets it brings and its cost items.
#pragma once

#include "model/junctions/CJctCommon.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

class CRawDataSet;

class CCustomJct {
public:
    CCustomJct() = default;
    CCustomJct(const CCustomJct&) = delete;
    CCustomJct& operator=(const CCustomJct&) = delete;

    int16_t JctType = 0;
    std::string CustomName;
    // The connected database that holds the entry; 0 or less: the entry's line is DataLine.
    int16_t DBSourceNum = 0;
    int32_t Icon = 0;
    std::string DataLine;
    bool CustomOptimized = false;
    bool CostDataAvailable = false;

    CJctType* InternalJctObj() const { return internal_.get(); }
    // Junctions that take the entry over share this object.
    std::shared_ptr<CJctType> InternalJctObjShared() const { return internal_; }
    std::string BuildJctTypeOnlyData() const;

    int16_t NumRawDataSets() const { return static_cast<int16_t>(rawDataSets_.size()); }
    bool IsThereRawData(int16_t SetNumber) const { return RawDataSet(SetNumber) != nullptr; }
    std::shared_ptr<CRawDataSet> RawDataSet(int16_t SetNumber) const;
    void UnloadCustomData();

    void AddCost(std::shared_ptr<JctCostItem> LocalCostItem, bool AllowOnlyUniqueCosts);
    std::shared_ptr<JctCostItem> CostItem(int16_t i) const;
    void CostItem(int16_t i, std::shared_ptr<JctCostItem> item);
    int16_t NumCostItems() const { return static_cast<int16_t>(costItems_.size()); }
    void RemoveAllCostItems() { costItems_.clear(); }

    // A fresh type object of JctType (none for a code without a class).
    void InitializeJctType();
    // Reads the entry from its database (the named file when given); ErrFlag 0 when loaded, 1 when the section
    // holds no entry of that name, otherwise the section reader's error.
    void SetUpCustomData(int16_t& ErrFlag, const std::string& tempDBFileName);
    // The same from an open library text (the reader the set-up uses).
    void SetUpCustomDataFrom(std::istream& library, int16_t& ErrFlag);
    // Reads one entry line from its version field on, once the name has matched.
    void ParseEntryLine(const std::string& line, int32_t position, int16_t& ErrFlag);

    // The data version an entry line carries by the version code of the program that wrote it; -1 without one.
    static bool EntryHasDataVersion(const std::string& versionCode);

private:
    std::shared_ptr<CJctType> internal_;
    std::vector<std::shared_ptr<CRawDataSet>> rawDataSets_;
    std::vector<std::shared_ptr<JctCostItem>> costItems_;
};

