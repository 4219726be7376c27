// Records of older files and of the sibling products brought into today's layout: complete records rebuilt
// through scratch objects, and the old check-valve lines of a scenario converted against its parent.
#include <exception>
#include <memory>
#include <string>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ScenarioDifferences.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace SD = ScenarioDifferences;

namespace {

// The record with its first field (the junction type code) replaced.
std::string withTypeCode(const std::string& record, int16_t jctType) {
    const size_t comma = record.find(',');
    return std::to_string(jctType) + (comma == std::string::npos ? std::string() : record.substr(comma));
}

// The junction record as a scratch junction of that type parses and writes it; "" when it cannot be read.
// The scratch junction stands at position 0 while it works, where a type object looks for its junction.
std::string rebuiltJunctionRecord(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups,
                                  const std::string& record, int16_t jctType, float fileVersion) {
    if (junctions.Junctions.empty()) junctions.Junctions.resize(1);
    auto scratch = std::make_shared<CJctCommon>();
    scratch->ThisIsATempObj = true;
    scratch->InitializeJctType(jctType);
    CJctType* type = scratch->SpecificJunctionType();
    // Without its type object the junction would write its common fields only: the type's data would be
    // lost, so the record stays as it was.
    if (type == nullptr && COMPDATA::NamesJctType(jctType)) return {};
    if (type) type->ParentJctIndex = 0;
    junctions.Junctions[0] = scratch;
    std::string rebuilt;
    try {
        // Only rewritten: the scratch junction looks up no curve in any model's sets.
        scratch->ParseData(pipeGroups, nullptr, record, false, fileVersion);
        rebuilt = scratch->BuildData(false);
    } catch (const std::exception&) {
        rebuilt.clear();
    }
    junctions.Junctions[0] = std::make_shared<CJctCommon>();
    return rebuilt;
}

std::string rebuiltPipeRecord(PipesModelModuleState& pipeGroups, const std::string& record, float fileVersion) {
    CPipe scratch;
    scratch.ThisIsATempObj = true;
    try {
        scratch.ParseData(pipeGroups, record, fileVersion);
        return scratch.BuildData();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void CScenario::RebuildFullDataStrings(JunctionsModelModuleState& junctions, PipesModelModuleState& pipeGroups, int16_t,
                                       float OrigFileVer) {
    if (junctions.NumJcts == 0) junctions.Junctions.resize(1);
    for (int16_t i = 1; i <= NumScenarioJctsTotal && static_cast<size_t>(i) < fullJctLines_.size(); ++i) {
        if (static_cast<size_t>(i) < fullJctTypes_.size())
            fullJctTypes_[i] = COMPDATA::GetOfferedJunctionType(fullJctTypes_[i]);
        const std::string& record = fullJctLines_[i];
        if (record.empty() || SD::IsDeletionLine(record)) continue;
        const int16_t jctType = COMPDATA::GetOfferedJunctionType(SD::GetRecordNumber(record));
        const std::string typed = withTypeCode(record, jctType);
        const std::string rebuilt = rebuiltJunctionRecord(junctions, pipeGroups, typed, jctType, OrigFileVer);
        fullJctLines_[i] = rebuilt.empty() ? typed : rebuilt;
    }
    junctions.Junctions[0] = std::make_shared<CJctCommon>();
    for (int16_t i = 1; i <= NumScenarioPipesTotal && static_cast<size_t>(i) < fullPipeLines_.size(); ++i) {
        const std::string& record = fullPipeLines_[i];
        if (record.empty() || SD::IsDeletionLine(record)) continue;
        const std::string rebuilt = rebuiltPipeRecord(pipeGroups, record, OrigFileVer);
        if (!rebuilt.empty()) fullPipeLines_[i] = rebuilt;
    }
}

void CScenario::ConvertJctsInScenario(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups) {
    CScenarioManager* manager = this->manager();
    if (manager == nullptr) return;
    std::fill(jctUsed_.begin(), jctUsed_.end(), false);
    // A converted line that is not a deletion is a complete record; the scratch junction writes it in
    // today's layout.
    auto completeRecord = [&junctions, &pipeGroups](const std::string& line) {
        const int16_t jctType = SD::GetRecordNumber(line);
        const std::string rebuilt = rebuiltJunctionRecord(junctions, pipeGroups, line, jctType, 0.0f);
        return rebuilt.empty() ? line : rebuilt;
    };
    for (int16_t p = 1; p <= manager->NumParentJcts; ++p) {
        int16_t tag = 0;
        std::string parentRecord;
        manager->GetParentJctInfo(p, tag, parentRecord);
        const int16_t k = FindScenarioArrayIndex(SD::kJunction, tag, 0);
        if (k == 0) continue;
        std::string line = jctLines_[k];
        bool converted = false;
        const bool deletion = SD::IsDeletionLine(line);
        manager->ConvertJctDataLine(parentRecord, line, converted);
        if (converted && deletion) {
            jctLines_[k] = line;
        } else if (converted) {
            const std::string record = completeRecord(line);
            // A difference that comes back empty would lose the conversion: the complete record stands in.
            const std::string difference = manager->BuildJctScenarioData(SD::kDifference, parentRecord, record, "");
            jctLines_[k] = difference.empty() ? record : difference;
        }
        jctUsed_[k] = true;
    }
    for (int16_t k = 1; k <= NumScenarioJcts; ++k) {
        if (jctUsed_[k]) continue;
        std::string line = jctLines_[k];
        bool converted = false;
        manager->ConvertJctDataLine("", line, converted);
        if (converted) jctLines_[k] = completeRecord(line);
    }
}
