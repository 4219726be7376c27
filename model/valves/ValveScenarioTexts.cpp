// The scenario-difference texts of the valve and control valve type parts.
#include "foundation/NumberText.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JctScenarioWalk.h"

using namespace CommonStrings;

namespace {

constexpr int16_t kValveSlots = 800;         // 100 x junction type 8
constexpr int16_t kControlValveSlots = 900;  // 100 x junction type 9

bool readsAsZero(const std::string& text) { return !text.empty() && CommonNumbers::ParseInteger(text) == 0; }

}  // namespace

std::string CJctValve::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    const int16_t ownVersion = merge.ownVersion(JctTypeVerNum), parentVersion = merge.parentVersion(JctTypeVerNum);
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;
    // A head (kind 0) of an old record: written as pressure for program version 6 records of type version 0,
    // otherwise it marks the curve (or back pressure) as old.
    auto oldKind = [&](JctScenarioWalk::Field& f) {
        if (f.ownRead() && readsAsZero(f.own)) {
            if (merge.oldLayout(JctTypeVerNum)) f.own = "1";
            else return true;
        }
        return !f.ownRead() && readsAsZero(f.parent);
    };

    walk.field(1);
    walk.field(2);
    JctScenarioWalk::Field pressureType = walk.read();
    const bool oldCurve = oldKind(pressureType);
    walk.merge(3, pressureType);
    for (int16_t slot = 4; slot <= 8; ++slot) walk.field(slot);
    walk.list(9, kValveSlots + 10, oldCurve, "0");

    JctScenarioWalk::Field backType = walk.read();
    const bool oldBack = oldKind(backType);
    walk.merge(11, backType);
    JctScenarioWalk::Field backPressure = walk.read();
    if (oldBack && !backPressure.own.empty()) backPressure.own = "0";
    walk.merge(12, backPressure);
    JctScenarioWalk::Field backUnits = walk.read();
    if (oldBack && !backUnits.own.empty()) backUnits.own = "None";
    walk.merge(13, backUnits);
    for (int16_t slot = 14; slot <= 24; ++slot) walk.field(slot);
    walk.rawDataSet(25);

    if (full) {
        walk.field(26);
        walk.list(27, kValveSlots + 28);
        walk.field(29);
    }
    if (ownVersion < 2 && full)
        for (int16_t slot = 30; slot <= 33; ++slot) walk.oneSided(slot, true, parentVersion < 2, true);
    if (full) {
        for (int16_t slot = 30; slot <= 50; ++slot) walk.field(slot);
        walk.rawDataSet(51);
        walk.rawDataSet(52);
    }
    walk.field(53);
    walk.field(54);
    walk.rawDataSet(55);
    for (int16_t slot = 56; slot <= 60; ++slot) walk.field(slot);
    return walk.result();
}

std::string CJctControlValve::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    const int16_t ownVersion = merge.ownVersion(JctTypeVerNum), parentVersion = merge.parentVersion(JctTypeVerNum);
    JctScenarioWalk walk(*this, merge);
    const bool full = merge.ActionType != kEditCompareAction;

    walk.field(1);
    // The older set point form (ControlType 0) drops the set point, as the record reader does.
    JctScenarioWalk::Field controlType = walk.read();
    bool oldSetPoint = false;
    if (controlType.ownRead() && readsAsZero(controlType.own)) {
        if (merge.oldLayout(JctTypeVerNum)) controlType.own = "1";
        else oldSetPoint = true;
    } else if (!controlType.ownRead() && !controlType.parent.empty() && CommonNumbers::ParseInteger(controlType.parent) == 0) {
        oldSetPoint = true;
    }
    walk.merge(2, controlType);
    walk.field(3);
    JctScenarioWalk::Field value = walk.read();
    if (oldSetPoint && !value.own.empty()) {
        value.own = "0";
        value.ownStatus = 0;
    }
    walk.merge(4, value);
    JctScenarioWalk::Field units = walk.read();
    if (oldSetPoint && !units.own.empty()) {
        units.own = "None";
        units.ownStatus = 0;
    }
    walk.merge(5, units);
    for (int16_t slot = 6; slot <= 11; ++slot) walk.field(slot);
    walk.rawDataSet(12);

    if (full) {
        for (int16_t slot = 13; slot <= 15; ++slot) walk.field(slot);
        walk.list(16, kControlValveSlots + 17);
        walk.field(18);
        if (ownVersion < 2 || parentVersion < 2)
            for (int16_t slot = 19; slot <= 25; ++slot)
                walk.oneSided(slot, ownVersion < 2, parentVersion < 2, ownVersion < 2 && parentVersion < 2);
    }
    for (int16_t slot = 26; slot <= 29; ++slot) walk.field(slot);
    if (ownVersion < 2 && full)
        for (int16_t slot = 30; slot <= 33; ++slot) walk.field(slot);
    if (full) {
        for (int16_t slot = 30; slot <= 50; ++slot) walk.field(slot);
        walk.rawDataSet(51);
        walk.rawDataSet(52);
    }
    for (int16_t slot = 53; slot <= 57; ++slot) walk.field(slot);
    return walk.result();
}
