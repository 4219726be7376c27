// A model of a test's own, beside the open one: empty pieces the test fills, and the handle on them it hands to the
// code under test, which must read these and not the open model's.
#pragma once

#include "files/Model.h"
#include "testsupport/ModelOfItsOwn.h"

namespace SOLVMOD {

struct OwnModel {
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    FilesModelModuleState& files = beside.pieces.Files;
    SystemPropertiesRecord& systemProperties = beside.pieces.Fluids.SystemProperties;
    const Model model = beside.model;
};

}  // namespace SOLVMOD
