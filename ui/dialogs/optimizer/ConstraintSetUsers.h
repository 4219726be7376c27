// The pipes and junctions that refer to constraint sets by name, as the constraint set pages walk them.
#pragma once

#include "files/Model.h"
#include "ui/dialogs/optimizer/ConstraintSetsDialog.h"

#include <memory>
#include <vector>

namespace OptimizerDialogs {

// Every pipe, 1 to NumPipes.
std::vector<std::unique_ptr<ConstraintSetUser>> PipeConstraintSetUsers(const Model& model);
// The junctions of one type list (17 compressors, 9 control valves); removal moves the last name into place.
std::vector<std::unique_ptr<ConstraintSetUser>> TypedJunctionConstraintSetUsers(const Model& model, int16_t jctType);
// Every junction that carries general constraints; removal keeps the order of the other names.
std::vector<std::unique_ptr<ConstraintSetUser>> GeneralJunctionConstraintSetUsers(const Model& model);

}  // namespace OptimizerDialogs
