// A scenario's identity, file names, stored pipe and junction lines and the full lists of its objects.
#include "files/CScenario.h"
#include "foundation/ModelDocument.h"
#include "platform/LineReading.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/ScenarioDifferences.h"
#include "files/ScenarioLinks.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/Preferences.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace SD = ScenarioDifferences;

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The path of a file of that name in the model file's folder.
std::string besideModelFile(const std::string& name, const std::string& modelFilePath) {
    // The folder's own separator, so that the path opens on this system.
    const auto slash = modelFilePath.find_last_of("\\/");
    if (slash == std::string::npos) return name;
    return modelFilePath.substr(0, slash + 1) + name;
}

}  // namespace

CScenario::CScenario() : CScenario(WorkspacePreferences{}) {}

CScenario::CScenario(const WorkspacePreferences& workspace) {
    COMPDATA::SetSolutionControlDefaults(ScenarioSolutionControl);
    SetGeneralSettingsDefaults();
    COMPDATA::SetSystemPropertiesDefaults(ScenarioSysProps);
    ClearJctDeltaLists();
    ScenarioRecordDefaults::SetVisualReportDefaults(ScenarioVRControl, workspace);
    ScenarioRecordDefaults::SetOptimizationDefaults(ScenarioOptControl, false);
    ScenarioRecordDefaults::SetCostSettingsDefaults(ScenarioCostSettings);
    ScenarioRecordDefaults::SetOptimizationDefaults(ScenarioVqkControl, true);
}

void CScenario::DisconnectedFlag(bool value) {
    if (value == disconnected_) return;
    disconnected_ = value;
    if (value) {
        AnalysisType = 1;
        VqkAccess = 2;
        if (ScenarioOptControl.Level > 3) ScenarioOptControl.Level = 2;
        return;
    }
    const int16_t mark = CScenarioManager::FindDisconnectTagInName(Name);
    if (mark == 0 || !manager()) return;
    manager()->RenameScenario(ownIndex(), Name.substr(0, static_cast<size_t>(mark) - 1), false, true);
    if (auto* w = Link<ScenarioWorkspaceLink>::get()) w->ShowCurrentScenario(manager()->CurrentPathName(), false);
}

void CScenario::TransientOutputFileName(const std::string& name) { TransientOutputFileName(name, modelFilePath()); }

void CScenario::TransientOutputFileName(const std::string& name, const std::string& modelFilePath) {
    if (name == transientFileName_) return;
    transientFileName_ = name;
    transientFileFullPath_ = name.empty() ? std::string() : besideModelFile(name, modelFilePath);
}

void CScenario::KBaseOutputFileName(const std::string& name) {
    if (name == kbaseFileName_) return;
    kbaseFileName_ = name;
    kbaseFileFullPath_ = CommonStrings::IsStringUndefined(name) ? std::string() : besideModelFile(name, modelFilePath());
}

CScenarioManager* CScenario::manager() const { return owner_.manager; }

std::string CScenario::modelFilePath() const {
    return owner_.manager ? owner_.manager->OwnModel().Document().ModelFilePath : std::string();
}

FilesModelModuleState& CScenario::files() const {
    // A scenario outside any tree belongs to no model: its output lists are read against catalogues of their own,
    // never against the open model's.
    static FilesModelModuleState noModel;
    return manager() ? manager()->Files() : noModel;
}

const WorkspacePreferences& CScenario::workspacePrefs() const {
    static const WorkspacePreferences noModel;
    return manager() ? manager()->OwnModel().WorkspacePrefs() : noModel;
}

int16_t CScenario::ownIndex() const {
    if (!manager()) return 0;
    for (int16_t i = 1; i <= manager()->NumScenarios(); ++i)
        if (manager()->Scenario(i) == this) return i;
    return 0;
}

int16_t CScenario::FindScenarioArrayIndex(int16_t objType, int16_t objTag, int16_t arrayType) const {
    const std::vector<int16_t>* tags = nullptr;
    int16_t count = 0;
    if (arrayType == 0 && objType == SD::kJunction) tags = &jctTags_, count = NumScenarioJcts;
    else if (arrayType == 0 && objType == SD::kPipe) tags = &pipeTags_, count = NumScenarioPipes;
    else if (arrayType == 1 && objType == SD::kJunction) tags = &fullJctTags_, count = NumScenarioJctsTotal;
    else if (arrayType == 1 && objType == SD::kPipe) tags = &fullPipeTags_, count = NumScenarioPipesTotal;
    else return 0;
    for (int32_t i = 1; i <= count; ++i)
        if ((*tags)[i] == objTag) return i;
    return 0;
}

std::string CScenario::ScenarioJctData(int16_t index, bool getFullDataString) const {
    if (index > 0 && getFullDataString && index <= NumScenarioJctsTotal &&
        index < static_cast<int16_t>(fullJctLines_.size()))
        return fullJctLines_[index];
    if (index >= 1 && index <= NumScenarioJcts) return jctLines_[index];
    return {};
}

std::string CScenario::ScenarioPipeData(int16_t index, bool getFullDataString) const {
    if (index > 0 && getFullDataString && index <= NumScenarioPipesTotal &&
        index < static_cast<int16_t>(fullPipeLines_.size()))
        return fullPipeLines_[index];
    if (index >= 1 && index <= NumScenarioPipes) return pipeLines_[index];
    return {};
}

std::string CScenario::GetJctTagAndName(int16_t jctIndex, int16_t part) const {
    if (jctIndex < 1 || jctIndex > NumScenarioJctsTotal) return {};
    const std::string tag = std::to_string(fullJctTags_[jctIndex]);
    const std::string name = trimmed(fullJctNames_[jctIndex]);
    switch (part) {
    case 0: return name.empty() ? tag : tag + "  (" + name + ")";
    case 1: return tag;
    case 2: return fullJctNames_[jctIndex];
    case 3: return std::to_string(fullJctTypes_[jctIndex]);
    default: return {};
    }
}

std::string CScenario::GetPipeTagAndName(int16_t pipePointer, int16_t part) const {
    if (pipePointer < 1 || pipePointer > NumScenarioPipesTotal) return {};
    const std::string tag = std::to_string(fullPipeTags_[pipePointer]);
    const std::string name = trimmed(fullPipeNames_[pipePointer]);
    switch (part) {
    case 0: return name.empty() ? tag : tag + "  (" + name + ")";
    case 1: return tag;
    case 2: return fullPipeNames_[pipePointer];
    default: return {};
    }
}

void CScenario::reserveFullList(int16_t objType, size_t count) {
    const bool junction = objType == SD::kJunction;
    if (!junction && objType != SD::kPipe) return;
    const int16_t present = junction ? NumScenarioJctsTotal : NumScenarioPipesTotal;
    const size_t size = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(present, 0)) + count, INT16_MAX) + 1;
    (junction ? fullJctTags_ : fullPipeTags_).reserve(size);
    (junction ? fullJctNames_ : fullPipeNames_).reserve(size);
    if (junction) fullJctTypes_.reserve(size);
}

void CScenario::AddTagNameToList(int16_t objType, int16_t objTag, const std::string& objName, int16_t objJctType) {
    if (objType != SD::kJunction && objType != SD::kPipe) return;
    const bool junction = objType == SD::kJunction;
    auto& tags = junction ? fullJctTags_ : fullPipeTags_;
    auto& names = junction ? fullJctNames_ : fullPipeNames_;
    int16_t& count = junction ? NumScenarioJctsTotal : NumScenarioPipesTotal;
    for (int16_t i = count; i >= 1; --i) {
        if (tags[i] > objTag) continue;
        if (tags[i] == objTag) {
            names[i] = objName;
            return;
        }
        break;
    }
    ++count;
    tags.resize(static_cast<size_t>(count) + 1);
    names.resize(static_cast<size_t>(count) + 1);
    if (junction) fullJctTypes_.resize(static_cast<size_t>(count) + 1);
    int16_t place = count;
    while (place > 1 && tags[place - 1] > objTag) {
        tags[place] = tags[place - 1];
        names[place] = names[place - 1];
        if (junction) fullJctTypes_[place] = fullJctTypes_[place - 1];
        --place;
    }
    tags[place] = objTag;
    names[place] = objName;
    if (junction) fullJctTypes_[place] = objJctType;
}

void CScenario::AddStoredLine(int16_t objType, std::string line) {
    if (objType == SD::kJunction) {
        jctLines_.resize(static_cast<size_t>(NumScenarioJcts) + 1);
        jctTags_.resize(static_cast<size_t>(NumScenarioJcts) + 1);
        jctUsed_.resize(static_cast<size_t>(NumScenarioJcts) + 1);
        jctTags_.push_back(SD::GetDataLineNumber(line, SD::kJunction));
        jctLines_.push_back(std::move(line));
        jctUsed_.push_back(false);
        ++NumScenarioJcts;
    } else if (objType == SD::kPipe) {
        pipeLines_.resize(static_cast<size_t>(NumScenarioPipes) + 1);
        pipeTags_.resize(static_cast<size_t>(NumScenarioPipes) + 1);
        pipeUsed_.resize(static_cast<size_t>(NumScenarioPipes) + 1);
        pipeTags_.push_back(SD::GetDataLineNumber(line, SD::kPipe));
        pipeLines_.push_back(std::move(line));
        pipeUsed_.push_back(false);
        ++NumScenarioPipes;
    }
}

void CScenario::ClearStoredLines(int16_t objType) {
    if (objType == SD::kJunction) {
        NumScenarioJcts = 0;
        jctLines_.assign(1, std::string());
        jctTags_.assign(1, 0);
        jctUsed_.assign(1, false);
    } else if (objType == SD::kPipe) {
        NumScenarioPipes = 0;
        pipeLines_.assign(1, std::string());
        pipeTags_.assign(1, 0);
        pipeUsed_.assign(1, false);
    }
}

void CScenario::WriteScenarioJctData(std::ostream& file) const {
    file << "NumberOfJunctions= " << NumScenarioJcts << "\r\n";
    for (int16_t i = 1; i <= NumScenarioJcts; ++i) file << jctLines_[i] << "\r\n";
}

void CScenario::WriteScenarioPipeData(std::ostream& file) const {
    file << "NumberOfPipes= " << NumScenarioPipes << "\r\n";
    for (int16_t i = 1; i <= NumScenarioPipes; ++i) file << pipeLines_[i] << "\r\n";
}

namespace {

// Reads "key= n" and then n lines (fewer when the file ends first); -1 when the key does not match.
int16_t readStoredSection(std::istream& file, const char* key, std::vector<std::string>& lines) {
    int16_t count = 0;
    int16_t status = 1;
    READMOD::ReadKeyedIntegerLine(file, key, count, status);
    if (status != 0) return -1;
    std::string line;
    for (int16_t i = 0; i < count && platform::readBoundedLine(file, line); ++i) lines.push_back(trimmed(line));
    return 0;
}

// A junction line of a version-2.0 Brisel file in today's form. A deletion line only has its type code
// mapped: the record converter reads a type, a number and record fields, which a deletion line does not hold.
std::string convertedBriselTwoJunctionLine(const std::string& line) {
    if (!SD::IsDeletionLine(line)) return COMPDATA::ConvertOldJunctionRecord(line);
    const size_t typeAt = line.find(',');
    const size_t typeEnd = line.find(',', typeAt + 1);
    const std::string typeText = line.substr(typeAt + 1, typeEnd == std::string::npos ? std::string::npos : typeEnd - typeAt - 1);
    int32_t position = 1;
    int16_t oldType = 0, status = 0;
    READMOD::ParseNextIntegerField(typeText, position, 0, oldType, status);
    if (status != READMOD::kFieldRead) return line;
    return "DELETED," + std::to_string(COMPDATA::ConvertOldJunctionType(oldType)) +
           (typeEnd == std::string::npos ? std::string() : line.substr(typeEnd));
}

}  // namespace

int16_t CScenario::ReadScenarioJctData(std::istream& file, int16_t OrigFileAppNum, float OrigFileVer) {
    std::vector<std::string> lines;
    if (readStoredSection(file, "NumberOfJunctions", lines) != 0) return -1;
    ClearStoredLines(SD::kJunction);
    // The section's count is known: the lists take their room once instead of doubling through the read.
    const size_t junctions = std::min<size_t>(lines.size(), INT16_MAX) + 1;
    jctLines_.reserve(junctions), jctTags_.reserve(junctions), jctUsed_.reserve(junctions);
    // Version 5.0 of the incompressible siblings had no application number and record version behind
    // the junction number.
    const bool insertHeader = (OrigFileAppNum == 1 || OrigFileAppNum == 11) && OrigFileVer == 5.0f;
    for (std::string& line : lines) {
        if (insertHeader) {
            const int commas = line.rfind("DELETED", 0) == 0 ? 3 : 2;
            size_t at = 0;
            int seen = 0;
            while (seen < commas && (at = line.find(',', at)) != std::string::npos) ++seen, ++at;
            const std::string inserted = std::to_string(OrigFileAppNum) + ",0,";
            if (seen == commas) line.insert(at, inserted);
            else line += "," + inserted.substr(0, inserted.size() - 1);
        }
        if (OrigFileAppNum == 6 && OrigFileVer == 2.0f) line = convertedBriselTwoJunctionLine(line);
        AddStoredLine(SD::kJunction, std::move(line));
    }
    return 0;
}

int16_t CScenario::ReadScenarioPipeData(PipesModelModuleState& pipeGroups, std::istream& file, float convertFromVer) {
    std::vector<std::string> lines;
    if (readStoredSection(file, "NumberOfPipes", lines) != 0) return -1;
    ClearStoredLines(SD::kPipe);
    const size_t pipes = std::min<size_t>(lines.size(), INT16_MAX) + 1;
    pipeLines_.reserve(pipes), pipeTags_.reserve(pipes), pipeUsed_.reserve(pipes);
    const OldPipeRecordConversion* conversion = Link<OldPipeRecordConversion>::get();
    for (std::string& line : lines) {
        const bool convert = convertFromVer == 2.0f && conversion != nullptr && !SD::IsDeletionLine(line);
        AddStoredLine(SD::kPipe, convert ? conversion->ConvertOldPipeRecord(pipeGroups, line) : std::move(line));
    }
    return 0;
}

void CScenario::SetFullDataStrings(int16_t& tempNumJcts, int16_t& tempNumPipes, bool convertingData, int16_t, float) {
    CScenarioManager* manager = this->manager();
    if (!convertingData && manager) manager->BuildParentData(ownIndex(), false);

    auto place = [&](std::vector<std::string>& full, int16_t& count, int16_t objType, const std::string& record) {
        ++count;
        if (convertingData) {
            const int16_t at = FindScenarioArrayIndex(objType, SD::GetDataLineNumber(record, objType), 1);
            if (at == 0) return;
            if (static_cast<int16_t>(full.size()) <= at) full.resize(static_cast<size_t>(at) + 1);
            full[at] = record;
            if (objType == SD::kJunction) fullJctTypes_[at] = SD::GetRecordNumber(record);
            return;
        }
        if (static_cast<int16_t>(full.size()) <= count) full.resize(static_cast<size_t>(count) + 1);
        full[count] = record;
    };

    std::fill(jctUsed_.begin(), jctUsed_.end(), false);
    tempNumJcts = 0;
    fullJctLines_.assign(static_cast<size_t>(std::max<int16_t>(NumScenarioJctsTotal, 0)) + 1, std::string());
    const int16_t parentJcts = manager ? manager->NumParentJcts : int16_t{0};
    for (int16_t p = 1; p <= parentJcts; ++p) {
        int16_t tag = 0;
        std::string record;
        manager->GetParentJctInfo(p, tag, record);
        const int16_t k = FindScenarioArrayIndex(SD::kJunction, tag, 0);
        if (k > 0) {
            record = SD::IsDeletionLine(jctLines_[k]) ? std::string()
                                                      : manager->BuildJctScenarioData(SD::kMerge, record, jctLines_[k], "");
            jctUsed_[k] = true;
        }
        if (!record.empty()) place(fullJctLines_, tempNumJcts, SD::kJunction, record);
    }
    for (int16_t k = 1; k <= NumScenarioJcts; ++k) {
        if (jctUsed_[k] || SD::IsDeletionLine(jctLines_[k])) continue;
        std::string record = jctLines_[k];
        if (convertingData && manager) record = manager->BuildJctScenarioData(4, "", record, "");
        if (!record.empty()) place(fullJctLines_, tempNumJcts, SD::kJunction, record);
    }

    std::fill(pipeUsed_.begin(), pipeUsed_.end(), false);
    tempNumPipes = 0;
    fullPipeLines_.assign(static_cast<size_t>(std::max<int16_t>(NumScenarioPipesTotal, 0)) + 1, std::string());
    const int16_t parentPipes = manager ? manager->NumParentPipes : int16_t{0};
    for (int16_t p = 1; p <= parentPipes; ++p) {
        int16_t tag = 0;
        std::string record;
        manager->GetParentPipeInfo(p, tag, record);
        const int16_t k = FindScenarioArrayIndex(SD::kPipe, tag, 0);
        if (k > 0) {
            record = SD::IsDeletionLine(pipeLines_[k]) ? std::string()
                                                       : manager->BuildPipeScenarioData(SD::kMerge, record, pipeLines_[k], "");
            pipeUsed_[k] = true;
        }
        if (!record.empty()) place(fullPipeLines_, tempNumPipes, SD::kPipe, record);
    }
    for (int16_t k = 1; k <= NumScenarioPipes; ++k) {
        if (pipeUsed_[k] || SD::IsDeletionLine(pipeLines_[k])) continue;
        std::string record = pipeLines_[k];
        if (convertingData && manager) record = manager->BuildPipeScenarioData(4, "", record, "");
        if (!record.empty()) place(fullPipeLines_, tempNumPipes, SD::kPipe, record);
    }
}

void CScenario::releaseFullDataStrings() {
    std::vector<std::string>(1).swap(fullJctLines_);
    std::vector<std::string>(1).swap(fullPipeLines_);
}

void CScenario::GetDataToWriteToFile(bool reset, bool setAllData) {
    if (reset) {
        if (!hasSavedLines_) return;
        ClearStoredLines(SD::kJunction);
        ClearStoredLines(SD::kPipe);
        // The tags stay as they were: the set-aside lines are the ones they were read from.
        std::vector<int16_t> jctTags = jctTagsSaved_, pipeTags = pipeTagsSaved_;
        for (const auto& line : savedJctLines_) AddStoredLine(SD::kJunction, line);
        for (const auto& line : savedPipeLines_) AddStoredLine(SD::kPipe, line);
        if (jctTags.size() == jctTags_.size()) jctTags_ = jctTags;
        if (pipeTags.size() == pipeTags_.size()) pipeTags_ = pipeTags;
        savedJctLines_.clear();
        savedPipeLines_.clear();
        hasSavedLines_ = false;
        return;
    }
    savedJctLines_.assign(jctLines_.begin() + 1, jctLines_.begin() + 1 + NumScenarioJcts);
    savedPipeLines_.assign(pipeLines_.begin() + 1, pipeLines_.begin() + 1 + NumScenarioPipes);
    jctTagsSaved_ = jctTags_;
    pipeTagsSaved_ = pipeTags_;
    hasSavedLines_ = true;
    int16_t nJ = 0, nP = 0;
    SetFullDataStrings(nJ, nP, false, 0, 0);
    const std::vector<int16_t> oldJctTags = jctTags_, oldPipeTags = pipeTags_;
    ClearStoredLines(SD::kJunction);
    ClearStoredLines(SD::kPipe);
    for (int16_t i = 1; i <= nJ; ++i) AddStoredLine(SD::kJunction, fullJctLines_[i]);
    for (int16_t i = 1; i <= nP; ++i) AddStoredLine(SD::kPipe, fullPipeLines_[i]);
    if (!setAllData) {
        // Only the lines change; tags beyond the old ones read from the lines.
        for (size_t i = 1; i < jctTags_.size() && i < oldJctTags.size(); ++i) jctTags_[i] = oldJctTags[i];
        for (size_t i = 1; i < pipeTags_.size() && i < oldPipeTags.size(); ++i) pipeTags_[i] = oldPipeTags[i];
    }
}

void CScenario::storeAsDifferences(CScenarioManager& sourceManager, const std::vector<std::string>& jctRecords,
                                   const std::vector<std::string>& pipeRecords) {
    CScenarioManager* manager = &sourceManager;
    ClearStoredLines(SD::kJunction);
    std::vector<bool> done(static_cast<size_t>(manager->NumParentJcts) + 1, false);
    for (const auto& record : jctRecords) {
        std::string line = record;
        const int16_t p = manager->FindParentArrayIndex(SD::kJunction, SD::GetDataLineNumber(record, SD::kJunction));
        if (p > 0) {
            int16_t tag = 0;
            std::string parentRecord;
            manager->GetParentJctInfo(p, tag, parentRecord);
            line = manager->BuildJctScenarioData(SD::kDifference, parentRecord, record, "");
            done[p] = true;
        }
        if (!line.empty()) AddStoredLine(SD::kJunction, line);
    }
    for (int16_t p = 1; p <= manager->NumParentJcts; ++p) {
        if (done[p]) continue;
        int16_t tag = 0;
        std::string parentRecord;
        manager->GetParentJctInfo(p, tag, parentRecord);
        int32_t position = 1;
        std::string first, second, field;
        int16_t status = 0;
        READMOD::ParseNextStringField(parentRecord, position, 0, first, status, false);
        READMOD::ParseNextStringField(parentRecord, position, 0, second, status, false);
        READMOD::ParseNextStringField(parentRecord, position, 0, field, status, false);
        READMOD::ParseNextStringField(parentRecord, position, 0, field, status, false);
        READMOD::ParseNextStringField(parentRecord, position, 0, field, status, false);
        AddStoredLine(SD::kJunction, "DELETED," + first + "," + second + "," + field);
    }
    ClearStoredLines(SD::kPipe);
    std::vector<bool> pipeDone(static_cast<size_t>(manager->NumParentPipes) + 1, false);
    for (const auto& record : pipeRecords) {
        std::string line = record;
        const int16_t p = manager->FindParentArrayIndex(SD::kPipe, SD::GetDataLineNumber(record, SD::kPipe));
        if (p > 0) {
            int16_t tag = 0;
            std::string parentRecord;
            manager->GetParentPipeInfo(p, tag, parentRecord);
            line = manager->BuildPipeScenarioData(SD::kDifference, parentRecord, record, "");
            pipeDone[p] = true;
        }
        if (!line.empty()) AddStoredLine(SD::kPipe, line);
    }
    for (int16_t p = 1; p <= manager->NumParentPipes; ++p) {
        if (pipeDone[p]) continue;
        int16_t tag = 0;
        std::string parentRecord;
        manager->GetParentPipeInfo(p, tag, parentRecord);
        int32_t position = 1;
        std::string first, second;
        int16_t status = 0;
        READMOD::ParseNextStringField(parentRecord, position, 0, first, status, false);
        READMOD::ParseNextStringField(parentRecord, position, 0, second, status, false);
        AddStoredLine(SD::kPipe, "DELETED," + first + "," + second);
    }
}

void CScenario::ResetDataAsChildOf(int16_t newParentIndex, bool calledFromScenarioManagerForm, bool convertingData) {
    CScenarioManager* manager = this->manager();
    // While converting, the root is re-expressed against empty parent lists (index 0).
    if (manager == nullptr || (!convertingData && manager->Scenario(newParentIndex) == nullptr)) return;
    if (!convertingData) BuildScenarioUDTs(true);
    int16_t nJ = NumScenarioJctsTotal, nP = NumScenarioPipesTotal;
    if (!convertingData) SetFullDataStrings(nJ, nP, false, 0, 0);
    // While converting, the complete records are those already built; never more than they hold.
    nJ = std::clamp<int16_t>(nJ, 0, static_cast<int16_t>(fullJctLines_.size() - 1));
    nP = std::clamp<int16_t>(nP, 0, static_cast<int16_t>(fullPipeLines_.size() - 1));
    const std::vector<std::string> jctRecords(fullJctLines_.begin() + 1, fullJctLines_.begin() + 1 + nJ);
    const std::vector<std::string> pipeRecords(fullPipeLines_.begin() + 1, fullPipeLines_.begin() + 1 + nP);
    if (!convertingData) manager->BuildParentData(newParentIndex, true);

    storeAsDifferences(*manager, jctRecords, pipeRecords);
    if (convertingData) return;

    // The scenario's own settings, complete, are re-expressed against the new parent's inherited ones.
    const CScenario snapshot = *this;
    Parent = manager->Scenario(newParentIndex)->FullPath;
    manager->RenameScenario(ownIndex(), Name, calledFromScenarioManagerForm, true);
    BuildScenarioUDTs(false);
    ScenarioSolutionControl = snapshot.ScenarioSolutionControl;
    ScenarioSysProps = snapshot.ScenarioSysProps;
    ScenarioOutputControl = snapshot.ScenarioOutputControl;
    ScenarioJctDeltas = snapshot.ScenarioJctDeltas;
    ScenarioTransientControl = snapshot.ScenarioTransientControl;
    ScenarioVRControl = snapshot.ScenarioVRControl;
    ScenarioOptControl = snapshot.ScenarioOptControl;
    ScenarioCostSettings = snapshot.ScenarioCostSettings;
    ScenarioDBConnects = snapshot.ScenarioDBConnects;
    ScenarioVqkControl = snapshot.ScenarioVqkControl;
    variablesApplied_.CopyArrayFrom(snapshot.variablesApplied_);
    goalsApplied_.CopyArrayFrom(snapshot.goalsApplied_);
    UpdateCurrentScenarioSysProps(false);
    UpdateCurrentScenarioSettings(false);
    UpdateCurrentScenarioOutputData(false);
    UpdateCurrentScenarioTransientControl(false);
    UpdateCurrentScenarioVRControl(false);
    UpdateCurrentScenarioOptCtrl(false);
    UpdateCurrentScenarioCostSettings(false);
    UpdateCurrentScenarioDBConnections(false);
    UpdateCurrentScenarioVQKCtrl(false);
}

void CScenario::CopyMeFrom(CScenario& otherScenario, bool doPipeJcts) {
    const std::string ownOutputFile = outputFileName_;
    Notes = otherScenario.Notes;
    otherScenario.BuildScenarioUDTs(true);
    BuildScenarioUDTs(false);
    CheckListStatus = otherScenario.CheckListStatus;
    AnalysisType = otherScenario.AnalysisType;
    VqkAccess = otherScenario.VqkAccess;
    HPages = otherScenario.HPages, VPages = otherScenario.VPages;
    HSCValue = otherScenario.HSCValue, VSCValue = otherScenario.VSCValue, Zoom = otherScenario.Zoom;
    BackgroundPicturePath = otherScenario.BackgroundPicturePath;
    outputFileName_ = ownOutputFile;
    ScenarioSolutionControl = otherScenario.ScenarioSolutionControl;
    ScenarioSysProps = SystemPropertiesData::DeepCopy(otherScenario.ScenarioSysProps);
    ScenarioOutputControl = otherScenario.ScenarioOutputControl;
    ScenarioJctDeltas = otherScenario.ScenarioJctDeltas;
    ScenarioTransientControl = otherScenario.ScenarioTransientControl;
    ScenarioVRControl = otherScenario.ScenarioVRControl;
    ScenarioOptControl = otherScenario.ScenarioOptControl;
    ScenarioCostSettings = otherScenario.ScenarioCostSettings;
    ScenarioDBConnects = otherScenario.ScenarioDBConnects;
    UnconnectedDBConnects = otherScenario.UnconnectedDBConnects;
    ScenarioVqkControl = otherScenario.ScenarioVqkControl;
    variablesApplied_.CopyArrayFrom(otherScenario.variablesApplied_);
    goalsApplied_.CopyArrayFrom(otherScenario.goalsApplied_);
    UpdateCurrentScenarioSettings(false);
    UpdateCurrentScenarioSysProps(false);
    UpdateCurrentScenarioOutputData(false);
    UpdateCurrentScenarioTransientControl(false);
    UpdateCurrentScenarioVRControl(false);
    UpdateCurrentScenarioOptCtrl(false);
    UpdateCurrentScenarioCostSettings(false);
    UpdateCurrentScenarioDBConnections(false);
    UpdateCurrentScenarioVQKCtrl(false);
    if (doPipeJcts) {
        ClearStoredLines(SD::kJunction);
        ClearStoredLines(SD::kPipe);
        for (int16_t i = 1; i <= otherScenario.NumScenarioJcts; ++i)
            AddStoredLine(SD::kJunction, otherScenario.ScenarioJctData(i, false));
        for (int16_t i = 1; i <= otherScenario.NumScenarioPipes; ++i)
            AddStoredLine(SD::kPipe, otherScenario.ScenarioPipeData(i, false));
    }
    if (auto* w = Link<ScenarioWorkspaceLink>::get()) w->DuplicateScenarioTags(otherScenario.FullPath, FullPath);
    NumScenarioJctsTotal = 0;
    NumScenarioPipesTotal = 0;
    fullJctTags_.assign(1, 0), fullJctTypes_.assign(1, 0), fullJctNames_.assign(1, std::string());
    fullPipeTags_.assign(1, 0), fullPipeNames_.assign(1, std::string());
    for (int16_t i = 1; i <= otherScenario.NumScenarioPipesTotal; ++i)
        AddTagNameToList(SD::kPipe, CommonNumbers::ParseInteger(otherScenario.GetPipeTagAndName(i, 1)),
                         otherScenario.GetPipeTagAndName(i, 2), 0);
    for (int16_t i = 1; i <= otherScenario.NumScenarioJctsTotal; ++i)
        AddTagNameToList(SD::kJunction, CommonNumbers::ParseInteger(otherScenario.GetJctTagAndName(i, 1)),
                         otherScenario.GetJctTagAndName(i, 2),
                         CommonNumbers::ParseInteger(otherScenario.GetJctTagAndName(i, 3)));
}

void CScenario::LoadScenarioIntoList(std::vector<ScenarioListItem>& list, int16_t fillStyle, int16_t index) const {
    list.push_back({fillStyle != 0 ? Name : FullPath, index});
    if (!manager()) return;
    for (int16_t i = 1; i <= manager()->NumScenarios(); ++i) {
        const CScenario* child = manager()->Scenario(i);
        // A scenario never lists itself below itself, even in a damaged tree.
        if (child != this && child->Parent == FullPath && list.size() <= static_cast<size_t>(manager()->NumScenarios()))
            child->LoadScenarioIntoList(list, fillStyle, i);
    }
}

void CScenario::ChangeJctDeltaTags(int16_t oldTagValue, int16_t newTagValue) {
    OUTPUT::RenumberDeltaEntries(ScenarioJctDeltas, oldTagValue, newTagValue);
}

void CScenario::RemoveScenarioJctPipe(int16_t objType, int16_t objTag) {
    const int16_t k = FindScenarioArrayIndex(objType, objTag, 0);
    if (k > 0) {
        auto& lines = objType == SD::kJunction ? jctLines_ : pipeLines_;
        auto& tags = objType == SD::kJunction ? jctTags_ : pipeTags_;
        auto& used = objType == SD::kJunction ? jctUsed_ : pipeUsed_;
        int16_t& count = objType == SD::kJunction ? NumScenarioJcts : NumScenarioPipes;
        lines[k] = lines[count];
        tags[k] = tags[count];
        used[k] = used[count];
        --count;
        lines.resize(static_cast<size_t>(count) + 1);
        tags.resize(static_cast<size_t>(count) + 1);
        used.resize(static_cast<size_t>(count) + 1);
    }
    const int16_t m = FindScenarioArrayIndex(objType, objTag, 1);
    if (m == 0) return;
    const bool junction = objType == SD::kJunction;
    auto& tags = junction ? fullJctTags_ : fullPipeTags_;
    auto& names = junction ? fullJctNames_ : fullPipeNames_;
    int16_t& count = junction ? NumScenarioJctsTotal : NumScenarioPipesTotal;
    tags.erase(tags.begin() + m);
    names.erase(names.begin() + m);
    if (junction) fullJctTypes_.erase(fullJctTypes_.begin() + m);
    --count;
}

void CScenario::ChangeScenarioJctPipe(int16_t objType, int16_t oldTag, int16_t newTag, const std::string& objName,
                                      int16_t jctType) {
    const int16_t k = FindScenarioArrayIndex(objType, oldTag, 0);
    if (k > 0) {
        auto& lines = objType == SD::kJunction ? jctLines_ : pipeLines_;
        auto& tags = objType == SD::kJunction ? jctTags_ : pipeTags_;
        tags[k] = newTag;
        std::string& line = lines[k];
        const size_t start = line.rfind("DELETED", 0) == 0 ? 8 : 0;
        size_t fieldStart = start;
        if (objType == SD::kJunction) {
            const size_t comma = line.find(',', start);
            fieldStart = comma == std::string::npos ? line.size() : comma + 1;
        }
        const size_t fieldEnd = std::min(line.find(',', fieldStart), line.size());
        line = line.substr(0, fieldStart) + std::to_string(newTag) + line.substr(fieldEnd);
    }
    const int16_t m = FindScenarioArrayIndex(objType, oldTag, 1);
    if (m > 0) {
        // The full list stays sorted by tag, which AddTagNameToList relies on: the renumbered entry moves
        // to its place instead of keeping the old one.
        const bool junction = objType == SD::kJunction;
        auto& tags = junction ? fullJctTags_ : fullPipeTags_;
        auto& names = junction ? fullJctNames_ : fullPipeNames_;
        const int16_t count = junction ? NumScenarioJctsTotal : NumScenarioPipesTotal;
        auto move = [&](int16_t from, int16_t to) {
            std::swap(tags[from], tags[to]);
            std::swap(names[from], names[to]);
            if (junction) std::swap(fullJctTypes_[from], fullJctTypes_[to]);
            auto& lines = junction ? fullJctLines_ : fullPipeLines_;
            if (static_cast<size_t>(std::max(from, to)) < lines.size()) std::swap(lines[from], lines[to]);
        };
        tags[m] = newTag;
        int16_t at = m;
        while (at > 1 && tags[at - 1] > newTag) move(at, static_cast<int16_t>(at - 1)), --at;
        while (at < count && tags[at + 1] < newTag) move(at, static_cast<int16_t>(at + 1)), ++at;
    } else if (oldTag == 0) {
        AddTagNameToList(objType, newTag, objName, objType == SD::kJunction ? jctType : int16_t{0});
    }
}
