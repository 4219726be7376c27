// CJctHeatExch: the scenario text of the type part, compared with the parent scenario's slot by slot.
#include "model/components/CJctHeatExch.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/JctScenarioWalk.h"

namespace {

// A type field that reads 0 (the scenario's own, or the parent's when the scenario's is empty) clears the count of
// the list that belongs to it.
bool zeroType(const JctScenarioWalk::Field& f, bool oldRecord) {
    if (!f.own.empty()) return !oldRecord && CommonNumbers::ParseInteger(f.own) == 0;
    return !f.parent.empty() && CommonNumbers::ParseInteger(f.parent) == 0;
}

// The loss model of a record: the second field of its type part.
int16_t lossModelAt(const std::string& text, int32_t position, int16_t sep) {
    int16_t value = 0, status = 0;
    READMOD::ParseNextIntegerField(text, position, sep, value, status);
    READMOD::ParseNextIntegerField(text, position, sep, value, status);
    return status == 0 ? value : int16_t{0};
}

}  // namespace

std::string CJctHeatExch::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    using namespace CommonStrings;
    const int16_t ownVersion = merge.ownVersion(JctTypeVerNum), parentVersion = merge.parentVersion(JctTypeVerNum);
    const bool ownTubes = lossModelAt(merge.ScenarioString, merge.IPos, merge.SepType) == HexLoss::TubeConfiguration;
    const bool parentTubes =
        lossModelAt(merge.ParentString, merge.ParentPos, merge.SepType) == HexLoss::TubeConfiguration;
    const bool oldRecord = merge.oldLayout(JctTypeVerNum);
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;

    walk.field(1);
    walk.field(2);
    JctScenarioWalk::Field pressureType = walk.read();
    const bool curveReset = zeroType(pressureType, oldRecord);
    if (oldRecord && !pressureType.own.empty() && CommonNumbers::ParseInteger(pressureType.own) == 0)
        pressureType.own = "1";
    walk.merge(3, pressureType);
    for (int16_t slot = 4; slot <= 8; ++slot) walk.field(slot);
    walk.list(9, 1510, curveReset, "0");
    for (int16_t slot = 11; slot <= 27; ++slot) walk.field(slot);
    walk.rawDataSet(28);
    if (full) {
        walk.field(29);
        walk.field(30);
    }
    if (ownTubes || parentTubes)
        for (int16_t slot = 31; slot <= 47; ++slot) walk.oneSided(slot, ownTubes, parentTubes, true);
    for (int16_t slot = 48; slot <= 49; ++slot) walk.field(slot);
    JctScenarioWalk::Field flowType = walk.read();
    const bool heatReset = zeroType(flowType, false);
    walk.merge(50, flowType);
    for (int16_t slot = 51; slot <= 53; ++slot) walk.field(slot);
    walk.list(54, 1555, heatReset, "0");
    if (full) walk.oneSided(56, ownVersion >= 2, parentVersion >= 2, true);
    return walk.result();
}
