// The run's model's pipes in place of the open model's for the junction and valve code.
#include "solver/setup/ModelPipesInUse.h"

#include "model/pipes/CPipe.h"

namespace SOLVMOD {

double ModelPipesInUse::StandInJunctionPipes::Area(int16_t pipeIndex, int32_t changeType) const {
    const bool working = changeType == DiameterBasis::Solver || changeType == DiameterBasis::SolverReduced;
    const CPipe* pipe = PipeAt(pipes(), pipeIndex);
    // With three section entries (positions 0 to 2), pipe 3 fails the size test and gets the model
    // pipe's area instead of indexing past the end.
    if (!working || !pipe || !sections_ || static_cast<size_t>(pipeIndex) >= sections_->size())
        return ModelPipeAccess::Area(pipeIndex, changeType);
    return pipe->Area((*sections_)[static_cast<size_t>(pipeIndex)], changeType == DiameterBasis::SolverReduced);
}

ModelPipesInUse::ModelPipesInUse(const Model& model, const std::vector<PipeSection>* sections)
    : junctionPipes_(model.PipeList(), model.FoundationPiece(), sections), valvePipes_(model.PipeList()) {
    const JctPipeAccess* junctionPipes = Link<JctPipeAccess>::get();
    if (AnswersTheOpenModel(junctionPipes) || dynamic_cast<const StandInJunctionPipes*>(junctionPipes))
        junctionLink_.emplace(&junctionPipes_);
    const ValvePipeResults* valvePipes = Link<ValvePipeResults>::get();
    if (!valvePipes || dynamic_cast<const StandInValvePipes*>(valvePipes)) valveLink_.emplace(&valvePipes_);
}

}  // namespace SOLVMOD
