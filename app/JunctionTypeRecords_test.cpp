// Every junction type's own part of the junction record: whatever a damaged file held, what the program writes
// from it reads back and writes as the same text, so that a model does not change each time it is saved.
#include "app/Startup.h"
#include "files/Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace StartUp {
namespace {

// A junction of the type, the model's junction 1, as a junction read from a file is.
std::shared_ptr<CJctCommon> junctionOfType(const Model& model, int16_t type) {
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(type);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    model.JunctionList().Junctions.assign(2, nullptr);
    model.JunctionList().Junctions[1] = jct;
    return jct;
}

// The type part read from `record` (at `position`, in the record version given) and written again.
std::string rewritten(const Model& model, int16_t type, const std::string& record, int32_t position, bool custom,
                      int16_t version) {
    auto jct = junctionOfType(model, type);
    CJctType* part = jct->SpecificJunctionType();
    if (part == nullptr) return "(no type part)";
    int16_t error = 0;
    part->ParseJctTypeData(nullptr, record, position, 0, custom, version, error, 0.0f);
    return part->BuildJctTypeData(custom);
}

TEST(JunctionTypeRecords, WhatTheProgramWritesReadsBackAsTheSameTextForEveryType) {
    ConnectLayers();
    const Model model = OpenModel();
    const std::string records[] = {
        "",
        ",",
        // The orifice record that came back with "None" in its last field: an empty field at the end.
        ",,,,,,,,$,,,,,,,,,,, ,10,0,,,,,,",
        std::string(80, ','),
        ", , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , , ,",
        ",0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,",
        ",x,None,NA,%ALL%,-,1e31,-1e31,-0,3.5.1,$,\x15,;,",
        ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,",
        ",-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1",
        ",2,bar,1,kg/s,,3,5,1,2,3,4,5,6,7,8,,,,,,None,,,,",
    };
    const JctTypeCode types[] = {
        JctTypeCode::Branch,        JctTypeCode::Tank,          JctTypeCode::AssignedFlow, JctTypeCode::AssignedPressure,
        JctTypeCode::AreaChange,    JctTypeCode::Bend,          JctTypeCode::TeeWye,       JctTypeCode::Valve,
        JctTypeCode::ControlValve,  JctTypeCode::CheckValve,    JctTypeCode::DeadEnd,      JctTypeCode::Orifice,
        JctTypeCode::Venturi,       JctTypeCode::Screen,        JctTypeCode::HeatExchanger, JctTypeCode::SprayDischarge,
        JctTypeCode::CompressorFan, JctTypeCode::GeneralComponent, JctTypeCode::ReliefValve, JctTypeCode::Separator,
        JctTypeCode::ThreeWayValve,
    };
    for (const JctTypeCode type : types) {
        const int16_t own = junctionOfType(model, code(type))->SpecificJunctionType()->JctTypeVerNum;
        for (const bool custom : {false, true}) {
            for (const int16_t version : {int16_t{0}, own}) {
                for (const std::string& record : records) {
                    SCOPED_TRACE("type " + std::to_string(code(type)) + (custom ? " custom" : "") + " version " +
                                 std::to_string(version) + " record «" + record + "»");
                    const std::string written = rewritten(model, code(type), record, 1, custom, version);
                    const std::string again = rewritten(model, code(type), written, 2, custom, own);
                    EXPECT_EQ(rewritten(model, code(type), again, 2, custom, own), again);
                    // What the program wrote itself is read as written from the first time.
                    EXPECT_EQ(again, written);
                }
            }
        }
    }
    model.JunctionList().Junctions.assign(1, nullptr);
}

}  // namespace
}  // namespace StartUp
