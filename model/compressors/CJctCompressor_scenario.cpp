// CJctCompressor: the scenario text of the type part, compared with the parent scenario's slot by slot, and
// of one curve configuration.
#include "model/compressors/CJctCompressor.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/JctScenarioWalk.h"

using namespace CommonStrings;

namespace {

bool differenceAction(int16_t action) { return action == kDifferenceAction || action == kEditCompareAction; }

// Reads n configuration records from a position and gives them back as written for the version.
std::string configRun(const std::string& text, int32_t& position, int16_t sep, int16_t count, int16_t version) {
    std::string run;
    for (int16_t i = 0; i < count && position <= static_cast<int32_t>(text.size()); ++i) {
        CCompressorConfiguration c;
        int16_t error = 0;
        c.ParseData(text, position, sep, version, error);
        run += c.BuildData(version > 0 ? 9999 : 0);
    }
    return run;
}

int16_t countOf(const std::string& field) {
    if (field.empty()) return 0;
    return CommonNumbers::ParseInteger(field[0] == '-' ? field.substr(1) : field);
}

}  // namespace

void CCompressorConfiguration::BuildConfigScenarioData(JctScenarioWalk& walk, int16_t ActionType,
                                                       int16_t ScenarioDataVer, int16_t ParentDataVer) {
    for (int16_t slot = 1; slot <= 6; ++slot) walk.field(slot);
    walk.list(7, 1708);
    JctScenarioWalk::Field key = walk.read();
    if (ActionType == kEditCompareAction) {
        key.own.clear();
        key.parent.clear();
    } else if (key.own == "-") {
        key.own.clear();
        key.ownStatus = READMOD::kFieldEmpty;
    }
    walk.merge(9, key);
    walk.field(10);
    walk.list(11, 1712);
    walk.field(13);
    walk.field(14);
    walk.field(15);
    walk.list(16, 1717);
    for (int16_t slot = 18; slot <= 20; ++slot) walk.field(slot);
    walk.oneSided(21, ScenarioDataVer > 0, ParentDataVer > 0, true);
    walk.oneSided(22, ScenarioDataVer > 0, ParentDataVer > 0, true);
}

std::string CJctCompressor::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    const int16_t ownVersion = merge.ownVersion(JctTypeVerNum), parentVersion = merge.parentVersion(JctTypeVerNum);
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;

    const JctScenarioWalk::Field type = walk.read();
    walk.merge(1, type);
    for (int16_t slot = 2; slot <= 11; ++slot) walk.field(slot);

    // The configuration list.
    const size_t atCurrent = walk.result().size();
    const JctScenarioWalk::Field current = walk.read();
    walk.merge(12, current);
    const size_t atCount = walk.result().size();
    const JctScenarioWalk::Field count = walk.read();
    const int16_t p = countOf(count.parent);
    const int16_t s = count.own.empty() ? p : countOf(count.own);
    const int32_t ownStart = merge.IPos;
    auto writeScenarioConfigs = [&] {
        merge.IPos = ownStart;
        walk.append("," + std::to_string(s) +
                    configRun(merge.ScenarioString, merge.IPos, merge.SepType, s, ownVersion));
        int32_t skip = merge.ParentPos;
        configRun(merge.ParentString, skip, merge.SepType, p, parentVersion);
        merge.ParentPos = skip;
        merge.JctTypeDataSource = 1;
    };
    if (s == p && p >= 0) {
        walk.merge(13, count);
        bool differs = false;
        const int16_t savedSource = merge.JctTypeDataSource;
        for (int16_t i = 0; i < p; ++i) {
            merge.JctTypeDataSource = 2;
            CCompressorConfiguration config;
            config.BuildConfigScenarioData(walk, merge.ActionType, ownVersion, parentVersion);
            if (merge.JctTypeDataSource == 1) differs = true;
        }
        merge.JctTypeDataSource = differs ? int16_t{1} : savedSource;
        if (differs && differenceAction(merge.ActionType)) {
            walk.truncate(atCount);
            const int32_t parentEnd = merge.ParentPos;
            writeScenarioConfigs();
            merge.ParentPos = parentEnd;
        }
    } else if (!differenceAction(merge.ActionType) && type.own.empty() && countOf(type.parent) == 0 &&
               !type.parent.empty() && s <= 0 && p > 0) {
        // A curve compressor whose scenario inherits the model keeps the parent's curves.
        walk.truncate(atCurrent);
        walk.append("," + current.parent + "," + std::to_string(p));
        merge.IPos = ownStart;
        configRun(merge.ScenarioString, merge.IPos, merge.SepType, s, ownVersion);
        walk.append(configRun(merge.ParentString, merge.ParentPos, merge.SepType, p, parentVersion));
        merge.JctTypeDataSource = 1;
    } else {
        walk.truncate(atCount);
        writeScenarioConfigs();
    }

    for (int16_t slot = 15; slot <= 17; ++slot) walk.field(slot);
    walk.list(18, 1719, false, "0", 3);
    for (int16_t slot = 20; slot <= 40; ++slot) walk.field(slot);
    if (full) {
        for (int16_t slot = 41; slot <= 43; ++slot) walk.field(slot);
        walk.list(44, 1745);
    }
    for (int16_t slot = 46; slot <= 50; ++slot) walk.field(slot);
    if (full) {
        walk.field(51);
        const bool ownLegacy = ownVersion <= 1, parentLegacy = parentVersion <= 1;
        for (int16_t slot = 52; slot <= 60; ++slot) walk.oneSided(slot, ownLegacy, parentLegacy, ownLegacy && parentLegacy);
    }
    walk.field(61);
    if (full) {
        walk.rawDataSet(62);
        walk.rawDataSet(63);
        for (int16_t slot = 64; slot <= 86; ++slot) walk.field(slot);
        walk.rawDataSet(87);
        walk.rawDataSet(88);
        walk.field(89);
    }
    JctScenarioWalk::Field thermalUnits = walk.read();
    if (merge.ActionType == kEditCompareAction && IsStringUndefined(thermalUnits.parent)) {
        thermalUnits.parent = thermalUnits.own;
        thermalUnits.parentStatus = thermalUnits.ownStatus;
    }
    walk.merge(90, thermalUnits);
    return walk.result();
}
