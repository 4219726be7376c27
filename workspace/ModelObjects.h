// The junctions of the model handed, by list position, beside the pipes' Model::PipeAt.
#pragma once

#include <cstddef>
#include <cstdint>

#include "files/Model.h"
#include "model/junctions/CJctCommon.h"

// The junction at a list position of the model, or nullptr for a position outside 1..NumJcts.
inline CJctCommon* JunctionAt(const Model& model, int16_t index) {
    const JunctionsModuleState& list = model.JunctionList();
    if (index < 1 || index > list.NumJcts || static_cast<size_t>(index) >= list.Junctions.size()) return nullptr;
    return list.Junctions[static_cast<size_t>(index)].get();
}
