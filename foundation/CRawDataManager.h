// CRawDataManager: the model's shared raw data sets under their "RDS" keys, their users and their file sections.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CRawDataSet.h"
#include "foundation/ScenarioModel.h"

// The scenario manager and the junctions of the model the manager belongs to come through the model link it is
// made with; a manager made without one (a test's, a tool's) asks Link<ScenarioModel>. Without either it works on
// the references it holds and cannot rebuild them.
class CRawDataManager {
public:
    explicit CRawDataManager(ScenarioModel* model = nullptr) : model_(model) {}

    // The scenario tree and junctions the manager reads: its own model's, else the program-wide link's; null
    // when there is neither.
    ScenarioModel* Scenarios() const;

    bool IsObjectReferenced(const std::string& setKey, int16_t objTag) const;
    void ChangeRawDataRefsOnDataSetChange(int16_t currentObjTag, int16_t currentObjType,
                                          const std::string& originalKey, const std::string& newKey);
    int32_t AddRawDataReference(const std::string& refKey, int16_t refObjTag, int16_t refObjTagScenNum,
                                int16_t refObjType);
    void DeleteAndShiftScenarioReferences(int16_t scenarioIndex);
    void RemoveAllReferencesOfTag(int16_t objTag, int16_t objType, int16_t scenarioIndex);
    void RemoveRawDataReference(const std::string& refKey, int16_t refObjTag, int16_t refObjTagScenNum);
    void UpdateDataForAllReferences(const RawDataJunction& currentObj, int16_t currentObjType,
                                    const std::string& oldRefKey, const std::string& newRefKey, int16_t dataType);

    // The set at 1..NumRawDataSets; null outside. A holder of the pointer keeps the set it was given,
    // even after the manager destroys it or moves it to another index.
    std::shared_ptr<CRawDataSet> RawDataSet(int32_t index) const;

    void WriteAllRawDataSets(std::ostream& file);
    void WriteAllRawDataReferences(std::ostream& file, bool onlyIncludeScenariosWritten) const;
    void ReadAllRawDataSets(std::istream& file);
    void ReadRawDataReferences(std::istream& file);

    int32_t GetDataSetIndex(const std::string& refKey) const;
    void DestroyRawDataSet(int32_t dataSetIndex);
    void ClearAllRawDataSets();
    int32_t CreateRawDataSet(const std::string& refKey);
    int16_t NumRawDataSets() const { return static_cast<int16_t>(sets_.size()); }
    std::string GetNextRawDataRef() const;
    void ClearAllReferences(int16_t scenarioNum);
    void ClearUnusedDataSets();

    // The index of the shared set that a dialog's working copy was taken from: its TempObjIndex while
    // that index still holds a set of the copy's key, else the set of that key; 0 when it is gone.
    int32_t WorkingCopySourceIndex(const CRawDataSet& workingCopy) const;

private:
    ScenarioModel* model_;
    std::vector<std::shared_ptr<CRawDataSet>> sets_;
};
