// The state of one application of ticked global-edit rows to a pipe, shared by the general and the heat-transfer
// rows.
#pragma once

#include <memory>

#include "model/pipes/CPipe.h"

struct CPipe::GlobalEditCall {
    // The target's material data at the start, restored when a material change is refused.
    std::unique_ptr<CPipe> backup = std::make_unique<CPipe>();
    // Material, size or type still to be taken from the source through the catalog.
    bool materialRow = false, catalogMaterial = false, size = false, type = false;
    bool rangeSet = false, consistency = false, error = false;
    // Set when "Add" met an applied first insulation layer: the later insulation layers are not added either.
    bool insulationAddBlocked = false;
    // The range sets of the model whose pipes are edited.
    const PipeSizeRangeSets* rangeSets = nullptr;
};
