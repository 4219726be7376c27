// The scenario-difference texts of the relief, check and three-way valve type parts.
#include "foundation/NumberText.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/junctions/JctScenarioWalk.h"

using namespace CommonStrings;

namespace {

constexpr int16_t kCheckValveSlots = 1000;     // 100 x junction type 10
constexpr int16_t kReliefValveSlots = 2100;    // 100 x junction type 21
constexpr int16_t kThreeWayValveSlots = 2700;  // 100 x junction type 27

bool readsAsZero(const std::string& text) { return !text.empty() && CommonNumbers::ParseInteger(text) == 0; }

// A kind field of 0 (head) in the scenario's field, or in the parent's when the scenario's is empty, marks
// the values that follow it as old.
bool marksOld(const JctScenarioWalk::Field& f) {
    if (f.ownRead() && !f.own.empty()) return readsAsZero(f.own);
    return readsAsZero(f.parent);
}

// Check valve records of these program and type versions had one more field before the loss model and five
// more after the valve state.
bool oldCheckValveLayout(int16_t appNum, int16_t dataVer) {
    return ((appNum == 1 || appNum == 11) && dataVer == 0) || ((appNum == 6 || appNum == 16) && dataVer <= 1);
}

}  // namespace

std::string CJctReliefValve::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;
    walk.field(1);
    walk.field(2);
    const JctScenarioWalk::Field pressureType = walk.read();
    const bool oldCurve = marksOld(pressureType);
    walk.merge(3, pressureType);
    for (int16_t slot = 4; slot <= 8; ++slot) walk.field(slot);
    walk.list(9, kReliefValveSlots + 10, oldCurve, "0");
    walk.field(11);
    const JctScenarioWalk::Field crackType = walk.read();
    const bool oldCrack = marksOld(crackType);
    walk.merge(12, crackType);
    for (int16_t slot = 13; slot <= 16; ++slot) {
        JctScenarioWalk::Field f = walk.read();
        if (oldCrack && !f.own.empty()) f.own = (slot == 13 || slot == 15) ? "0" : "None";
        walk.merge(slot, f);
    }
    for (int16_t slot = 17; slot <= 22; ++slot) walk.field(slot);
    walk.rawDataSet(23);
    if (full) {
        walk.field(24);
        walk.list(25, kReliefValveSlots + 26);
        walk.field(27);
    }
    for (int16_t slot = 28; slot <= 31; ++slot) walk.field(slot);
    return walk.result();
}

std::string CJctCheckValve::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;
    const bool oldLayout = oldCheckValveLayout(merge.ScenarioAppNum, merge.ownVersion(JctTypeVerNum));
    if (oldLayout) walk.oneSided(0, true, false, false);
    walk.field(1);
    const JctScenarioWalk::Field pressureType = walk.read();
    const bool oldCurve = marksOld(pressureType);
    walk.merge(2, pressureType);
    for (int16_t slot = 3; slot <= 7; ++slot) walk.field(slot);
    walk.list(8, kCheckValveSlots + 9, oldCurve, "0");
    walk.field(10);
    if (oldLayout)
        for (int i = 0; i < 5; ++i) walk.oneSided(0, true, false, false);
    for (int16_t slot = 11; slot <= 16; ++slot) walk.field(slot);
    walk.rawDataSet(17);
    if (full) {
        walk.field(18);
        walk.list(19, kCheckValveSlots + 26);
        walk.field(21);
    }
    const JctScenarioWalk::Field deltaType = walk.read();
    const bool oldDelta = marksOld(deltaType);
    walk.merge(22, deltaType);
    JctScenarioWalk::Field delta = walk.read();
    if (oldDelta && !delta.own.empty()) delta.own = "0";
    walk.merge(23, delta);
    JctScenarioWalk::Field deltaUnits = walk.read();
    if (oldDelta && !deltaUnits.own.empty()) deltaUnits.own = "None";
    walk.merge(24, deltaUnits);
    for (int16_t slot = 25; slot <= 28; ++slot) walk.field(slot);
    return walk.result();
}

std::string CJctThreeWayValve::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;
    for (int16_t slot = 1; slot <= 3; ++slot) walk.field(slot);
    walk.rawDataSet(4);
    walk.rawDataSet(5);
    if (!full) return walk.result();
    walk.field(6);
    walk.list(7, kThreeWayValveSlots + 8);
    walk.field(9);
    for (int16_t slot = 10; slot <= 30; ++slot) walk.field(slot);
    walk.rawDataSet(31);
    walk.rawDataSet(32);
    return walk.result();
}
