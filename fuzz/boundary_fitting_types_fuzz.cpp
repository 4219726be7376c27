// The type parts of the boundary and fitting junction records and their scenario texts. A leading selector
// byte picks the type (low four bits), custom-only (bit 4), an older record (bit 5: version 1, converted from
// file version 2) and the number of connected pipes (bits 6-7). The rest is read as a record part,
// written again and read back; it is also split in two and merged as a scenario text against its parent.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/Model.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr JctTypeCode kTypes[] = {JctTypeCode::Tank, JctTypeCode::AssignedPressure, JctTypeCode::Branch,
                                  JctTypeCode::AssignedFlow, JctTypeCode::AreaChange, JctTypeCode::Bend,
                                  JctTypeCode::TeeWye,     JctTypeCode::Separator, JctTypeCode::DeadEnd};

std::shared_ptr<CJctCommon> junctionOfType(const Model& model, int16_t jctType, int16_t pipes) {
    static const bool ready = [&model] {
        Units::BuildUnitFamilies(model.ModelUnits());
        JctTypeFactory::set(code(JctTypeCode::Tank), &MakeJctTank);
        JctTypeFactory::set(code(JctTypeCode::AssignedPressure), &MakeJctPressureKnown);
        JctTypeFactory::set(code(JctTypeCode::Branch), &MakeJctBranch);
        JctTypeFactory::set(code(JctTypeCode::AssignedFlow), &MakeJctFlowKnown);
        JctTypeFactory::set(code(JctTypeCode::AreaChange), &MakeJctAreaChange);
        JctTypeFactory::set(code(JctTypeCode::Bend), &MakeJctElbow);
        JctTypeFactory::set(code(JctTypeCode::TeeWye), &MakeJctTeeWye);
        JctTypeFactory::set(code(JctTypeCode::Separator), &MakeJctSeparator);
        JctTypeFactory::set(code(JctTypeCode::DeadEnd), &MakeJctDeadEnd);
        return true;
    }();
    (void)ready;
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(jctType);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    jct->SpecificJunctionType()->NumJctTypePipes = pipes;
    model.JunctionList().Junctions.assign(2, nullptr);
    model.JunctionList().Junctions[1] = jct;
    return jct;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    const int16_t jctType = code(kTypes[(selector & 15) % std::size(kTypes)]);
    const bool custom = (selector & 16) != 0;
    const int16_t version = (selector & 32) ? 1 : 2;
    const float convertFrom = (selector & 32) ? 2.0f : 0.0f;
    const int16_t pipes = static_cast<int16_t>(selector >> 6);
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    auto jct = junctionOfType(model, jctType, pipes);
    CJctType& type = *jct->SpecificJunctionType();
    int32_t position = 1;
    int16_t error = 0;
    type.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, convertFrom);
    const std::string written = type.BuildJctTypeData(custom);
    position = 2;
    type.ParseJctTypeData(nullptr, written, position, 0, custom, type.JctTypeVerNum, error, 0.0f);
    type.BuildJctTypeData(custom);

    const std::string own = record.substr(0, record.size() / 2);
    const std::string parent = record.substr(record.size() / 2);
    for (int16_t action = 1; action <= 4; ++action) {
        int32_t ownPos = 1, parentPos = 1;
        int16_t source = 0;
        const std::string scenario = "S";
        type.BuildJctTypeScenarioData({.ActionType = action, .IPos = ownPos, .ScenarioString = own,
                                       .NumScenarioPipes = static_cast<int16_t>(pipes - 1), .ParentPos = parentPos,
                                       .ParentString = parent, .NumParentPipes = pipes, .JctTypeDataSource = source,
                                       .ScenarioName = scenario,
                                       .ScenarioAppNum = static_cast<int16_t>(version == 1 ? 6 : 7),
                                       .ScenarioDataVer = static_cast<int16_t>(convertFrom == 2.0f ? 0 : 2),
                                       .ParentAppNum = 7, .ParentDataVer = 2});
    }
    model.JunctionList().Junctions.assign(2, nullptr);
    return 0;
}
