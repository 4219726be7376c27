// The pipes the junction and valve code reads while it works for a run: the run's model's.
#pragma once

#include "files/Model.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/PipeSection.h"
#include "model/valves/ValveLinks.h"
#include "platform/Link.h"

#include <optional>
#include <vector>

namespace SOLVMOD {

// The junctions and valves reach their pipes through links that the program points at the open model's pipe array,
// which need not hold the model a run solves. For the length of this scope the model handed stands in for those.
// Pipes a caller registered of its own (a test's) stay in force; another run's stand-in does not. Handed the run's
// sections, a pipe's working (solver) area is its section's in the run rather than the model pipe's.
class ModelPipesInUse {
public:
    explicit ModelPipesInUse(const Model& model, const std::vector<PipeSection>* sections = nullptr);
    ModelPipesInUse(const ModelPipesInUse&) = delete;
    ModelPipesInUse& operator=(const ModelPipesInUse&) = delete;

private:
    // The stand-ins a scope installs, told apart from pipes a caller registered.
    class StandInJunctionPipes final : public ModelPipeAccess {
    public:
        StandInJunctionPipes(PipeListModuleState& pipes, FoundationModelModuleState& foundation,
                             const std::vector<PipeSection>* sections)
            : ModelPipeAccess(pipes, foundation), sections_(sections) {}
        double Area(int16_t pipeIndex, int32_t changeType) const override;

    private:
        const std::vector<PipeSection>* sections_;
    };
    class StandInValvePipes final : public ModelValvePipes {
        using ModelValvePipes::ModelValvePipes;
    };

    StandInJunctionPipes junctionPipes_;
    StandInValvePipes valvePipes_;
    std::optional<Link<JctPipeAccess>::Scoped> junctionLink_;
    std::optional<Link<ValvePipeResults>::Scoped> valveLink_;
};

}  // namespace SOLVMOD
