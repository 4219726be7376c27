// CRawDataManager: shared sets by key, reference upkeep across scenarios, and the two model-file sections.
#include "foundation/CRawDataManager.h"
#include "platform/LineReading.h"

#include "platform/Link.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"

namespace {

constexpr int16_t kJunctionObject = 1;

// One line of the open file without its line ending, trimmed; false at the end of the file.
bool readTrimmedLine(std::istream& file, std::string& line) {
    if (!platform::readBoundedLine(file, line)) return false;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    line = TextBasics::trimmed(line);
    return true;
}

std::string firstFieldOf(const std::string& line) {
    int32_t pos = 1;
    int16_t status = 0;
    std::string key;
    READMOD::ParseNextStringField(line, pos, 0, key, status, true);
    return key;
}

}  // namespace

ScenarioModel* CRawDataManager::Scenarios() const { return model_ != nullptr ? model_ : Link<ScenarioModel>::get(); }

bool CRawDataManager::IsObjectReferenced(const std::string& setKey, int16_t objTag) const {
    const int32_t index = GetDataSetIndex(setKey);
    if (index == 0) return false;
    const CRawDataSet& set = *sets_[index - 1];
    for (int32_t k = 1; k <= set.NumRefObjects(); ++k)
        if (set.RefObject(k) == objTag) return true;
    return false;
}

void CRawDataManager::ChangeRawDataRefsOnDataSetChange(int16_t currentObjTag, int16_t currentObjType,
                                                       const std::string& originalKey, const std::string& newKey) {
    ScenarioModel* link = Scenarios();
    if (link == nullptr) return;
    const std::string currentPath = link->CurrentPathName();
    for (int16_t i = 1; i <= link->NumScenarios() && i > 0; ++i) {
        if (!link->IsScenarioADescendantOf(link->ScenarioFullPath(i), currentPath)) continue;
        const int16_t arrayIndex = link->FindScenarioArrayIndex(i, currentObjType, currentObjTag);
        if (arrayIndex <= 0) continue;
        if (const int32_t original = GetDataSetIndex(originalKey); original > 0)
            sets_[original - 1]->RemoveRefObj(currentObjTag, i);
        if (currentObjType != kJunctionObject || !CommonStrings::IsStringDefined(newKey)) continue;
        const int16_t jctType = CommonNumbers::ParseInteger(link->GetJctTagAndName(i, arrayIndex, 3));
        RawDataJunction* templateJct = link->LoadTemplateJct(i, currentObjTag);
        if (templateJct == nullptr) continue;
        if (jctType == link->CompressorJctType()) {
            for (int16_t c = 1; c <= templateJct->NumConfigs() && c > 0; ++c)
                if (templateJct->ConfigRawDataFileName(c) == newKey)
                    AddRawDataReference(newKey, currentObjTag, i, kJunctionObject);
        } else if (templateJct->RawDataFileName() == newKey) {
            AddRawDataReference(newKey, currentObjTag, i, kJunctionObject);
        }
    }
}

int32_t CRawDataManager::AddRawDataReference(const std::string& refKey, int16_t refObjTag, int16_t refObjTagScenNum,
                                             int16_t refObjType) {
    if (refObjTag == 0) return -1;
    const int32_t index = GetDataSetIndex(refKey);
    if (index == 0) return 0;
    return sets_[index - 1]->AddRefObj(refObjTag, refObjTagScenNum, refObjType);
}

void CRawDataManager::DeleteAndShiftScenarioReferences(int16_t scenarioIndex) {
    for (auto& set : sets_) set->DeleteAndShiftScenarioReferences(scenarioIndex);
}

void CRawDataManager::RemoveAllReferencesOfTag(int16_t objTag, int16_t objType, int16_t scenarioIndex) {
    for (auto& set : sets_)
        if (set->RefObjType == objType) set->RemoveRefObj(objTag, scenarioIndex);
}

void CRawDataManager::RemoveRawDataReference(const std::string& refKey, int16_t refObjTag,
                                             int16_t refObjTagScenNum) {
    if (const int32_t index = GetDataSetIndex(refKey); index > 0)
        sets_[index - 1]->RemoveRefObj(refObjTag, refObjTagScenNum);
}

void CRawDataManager::UpdateDataForAllReferences(const RawDataJunction& currentObj, int16_t currentObjType,
                                                 const std::string& oldRefKey, const std::string& newRefKey,
                                                 int16_t dataType) {
    ScenarioModel* link = Scenarios();
    const int32_t newIndex = GetDataSetIndex(newRefKey);
    if (newIndex == 0 || currentObjType != kJunctionObject || link == nullptr) return;
    const int32_t oldIndex = GetDataSetIndex(oldRefKey);
    if (oldIndex == 0) return;
    // Hold both sets by their objects: the walk below never destroys a set, but it must not depend on that.
    const std::shared_ptr<CRawDataSet> oldSet = sets_[oldIndex - 1];
    const std::shared_ptr<CRawDataSet> newSet = sets_[newIndex - 1];
    const bool sameSet = oldSet == newSet;
    const int16_t current = link->CurrentNumber();
    const std::string currentPath = link->CurrentPathName();

    int32_t p = 1;
    while (p <= oldSet->NumRefObjects()) {
        const int16_t tag = oldSet->RefObject(p);
        const int16_t scenario = oldSet->RefObjectScenarioNum(p);
        if (scenario == current) {
            if (sameSet) {
                ++p;
            } else {
                oldSet->RemoveRefObj(tag, scenario);
                newSet->AddRefObj(tag, current, kJunctionObject);
            }
            if (tag > 0 && tag != currentObj.Number()) {
                RawDataJunction* user = link->JunctionByNumber(tag);
                if (user == nullptr) continue;
                if (dataType == 0) {
                    user->CopyMeFrom(*this, currentObj, 6);
                    user->SetRawDataFileName(newRefKey);
                } else if (dataType == 7 && user->JctType() == link->CompressorJctType()) {
                    const int16_t config = user->GetRawDataConfigIndex(oldRefKey);
                    if (config > 0) {
                        user->CopyCompressorConfigFrom(*this, currentObj, config);
                        user->SetConfigRawDataFileName(config, newRefKey);
                    }
                }
            }
        } else if (scenario > 0 && !sameSet &&
                   link->IsScenarioADescendantOf(link->ScenarioFullPath(scenario), currentPath)) {
            oldSet->RemoveRefObj(tag, scenario);
            newSet->AddRefObj(tag, scenario, kJunctionObject);
        } else {
            ++p;
        }
    }
}

std::shared_ptr<CRawDataSet> CRawDataManager::RawDataSet(int32_t index) const {
    if (index < 1 || index > NumRawDataSets()) return nullptr;
    return sets_[index - 1];
}

void CRawDataManager::WriteAllRawDataSets(std::ostream& file) {
    // The clean-up trusts the references only once they have been rebuilt from every scenario's
    // junction data; without the scenario manager no set is dropped.
    if (ScenarioModel* link = Scenarios()) {
        ClearAllReferences(0);
        link->SetRawDataRefForScenarios(0, *this);
        ClearUnusedDataSets();
    }
    file << "\r\n[RAW DATA SETS]\r\n";
    file << "Number Raw Data Sets= " << NumRawDataSets() << "\r\n";
    for (const auto& set : sets_) file << set->BuildDataSetData(true) << "\r\n";
}

void CRawDataManager::WriteAllRawDataReferences(std::ostream& file, bool onlyIncludeScenariosWritten) const {
    ScenarioModel* link = Scenarios();
    int16_t numScenarios = 0;
    std::function<int16_t(int16_t)> prunedIndex;
    if (link != nullptr) {
        numScenarios = link->NumScenarios();
        prunedIndex = [link](int16_t scenario) { return link->PrunedScenarioIndex(scenario); };
    } else {
        // Without the scenario manager every scenario a reference names is written under its own number.
        onlyIncludeScenariosWritten = false;
        for (const auto& set : sets_)
            for (int32_t k = 1; k <= set->NumRefObjects(); ++k)
                numScenarios = std::max(numScenarios, set->RefObjectScenarioNum(k));
    }
    file << "\r\n[RAW DATA REFERENCES]\r\n";
    for (const auto& set : sets_)
        file << set->BuildDataSetReference(onlyIncludeScenariosWritten, numScenarios, prunedIndex) << "\r\n";
}

void CRawDataManager::ReadAllRawDataSets(std::istream& file) {
    int16_t status = 0;
    READMOD::FindFileSection(file, "[RAW DATA SETS]", status, false, false);
    if (status != 0) return;
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number Raw Data Sets", count, status, false);
    if (status != 0) return;
    std::string line;
    for (int32_t i = 1; i <= count; ++i) {
        if (!readTrimmedLine(file, line)) break;
        const int32_t index = CreateRawDataSet(firstFieldOf(line));
        if (index == 0) continue;
        int32_t pos = 1;
        sets_[index - 1]->ParseDataSetData(line, pos, true);
    }
}

void CRawDataManager::ReadRawDataReferences(std::istream& file) {
    int16_t status = 0;
    READMOD::FindFileSection(file, "[RAW DATA REFERENCES]", status, false, false);
    if (status != 0) {
        if (ScenarioModel* link = Scenarios()) link->SetRawDataRefForScenarios(0, *this);
        return;
    }
    std::string line;
    const int32_t count = NumRawDataSets();
    for (int32_t i = 1; i <= count; ++i) {
        if (!readTrimmedLine(file, line)) break;
        const int32_t index = GetDataSetIndex(firstFieldOf(line));
        if (index == 0) continue;
        int32_t pos = 1;
        sets_[index - 1]->ParseDataSetReferences(line, pos);
    }
}

int32_t CRawDataManager::GetDataSetIndex(const std::string& refKey) const {
    for (size_t i = 0; i < sets_.size(); ++i)
        if (sets_[i]->RefKey == refKey) return static_cast<int32_t>(i + 1);
    return 0;
}

void CRawDataManager::DestroyRawDataSet(int32_t dataSetIndex) {
    if (dataSetIndex < 1 || dataSetIndex > NumRawDataSets()) return;
    sets_.erase(sets_.begin() + (dataSetIndex - 1));
}

void CRawDataManager::ClearAllRawDataSets() { sets_.clear(); }

int32_t CRawDataManager::CreateRawDataSet(const std::string& refKey) {
    if (GetDataSetIndex(refKey) > 0) return 0;
    if (sets_.size() >= static_cast<size_t>(INT16_MAX)) return 0;
    auto set = std::make_shared<CRawDataSet>();
    set->RefKey = refKey;
    sets_.push_back(std::move(set));
    return NumRawDataSets();
}

std::string CRawDataManager::GetNextRawDataRef() const {
    for (int32_t k = 1;; ++k) {
        std::string candidate = "RDS" + std::to_string(k);
        if (GetDataSetIndex(candidate) == 0) return candidate;
    }
}

void CRawDataManager::ClearAllReferences(int16_t scenarioNum) {
    for (auto& set : sets_) set->ClearAllReferences(scenarioNum);
}

void CRawDataManager::ClearUnusedDataSets() {
    for (int32_t i = NumRawDataSets(); i >= 1; --i)
        if (sets_[i - 1]->NumRefObjects() == 0) DestroyRawDataSet(i);
}

int32_t CRawDataManager::WorkingCopySourceIndex(const CRawDataSet& workingCopy) const {
    const int32_t held = workingCopy.TempObjIndex;
    if (held >= 1 && held <= NumRawDataSets() && sets_[held - 1]->RefKey == workingCopy.RefKey) return held;
    return GetDataSetIndex(workingCopy.RefKey);
}
