// The run's model's pipes in place of the open model's for the junction and valve code.
#include "solver/setup/ModelPipesInUse.h"

namespace SOLVMOD {

ModelPipesInUse::ModelPipesInUse(const Model& model)
    : junctionPipes_(model.PipeList()), valvePipes_(model.PipeList()) {
    const JctPipeAccess* junctionPipes = Link<JctPipeAccess>::get();
    if (!junctionPipes || dynamic_cast<const StandInJunctionPipes*>(junctionPipes)) junctionLink_.emplace(&junctionPipes_);
    const ValvePipeResults* valvePipes = Link<ValvePipeResults>::get();
    if (!valvePipes || dynamic_cast<const StandInValvePipes*>(valvePipes)) valveLink_.emplace(&valvePipes_);
}

}  // namespace SOLVMOD
