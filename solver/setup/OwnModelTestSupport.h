// A model of a test's own, beside the open one: empty pieces the test fills, and the handle on them it hands to the
// code under test, which must read these and not the open model's.
#pragma once

#include "files/Model.h"
#include "testsupport/ModelOfItsOwn.h"

namespace SOLVMOD {

struct OwnModel {
    PipeListModuleState pipes;
    JunctionsModelModuleState junctions;
    FilesModelModuleState files;
    SystemPropertiesRecord systemProperties;
    testsupport::ModelOfItsOwn beside;
    const Model model = beside.modelOf(pipes, junctions, files, systemProperties);
};

}  // namespace SOLVMOD
