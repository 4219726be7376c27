// What the valve record fuzz harnesses share: a fresh junction of one valve type, set up as junction 1 of the
// model's list handed so that its type part can read and write records that refer to the junction's pipes.
#pragma once

#include <cstdint>
#include <memory>

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JunctionsState.h"

// The junction list holds only the new junction afterwards; every valve type's maker is registered once.
inline std::shared_ptr<CJctCommon> ValveJunctionForFuzzing(JunctionsModelModuleState& junctions, int16_t jctType) {
    static const bool ready = [] {
        JctTypeFactory::set(code(JctTypeCode::Valve), &MakeJctValve);
        JctTypeFactory::set(code(JctTypeCode::ControlValve), &MakeJctControlValve);
        JctTypeFactory::set(code(JctTypeCode::CheckValve), &MakeJctCheckValve);
        JctTypeFactory::set(code(JctTypeCode::ReliefValve), &MakeJctReliefValve);
        JctTypeFactory::set(code(JctTypeCode::ThreeWayValve), &MakeJctThreeWayValve);
        return true;
    }();
    (void)ready;
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(jctType);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    // The type part finds its junction at position 1 of the list: the harness hands the open model's.
    junctions.Junctions.assign(2, nullptr);
    junctions.Junctions[1] = jct;
    return jct;
}
