// The pipes the junction and valve code reads while it works for a run: the run's model's.
#pragma once

#include "files/Model.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionLinks.h"
#include "model/valves/ValveLinks.h"
#include "platform/Link.h"

#include <optional>

namespace SOLVMOD {

// The junctions and valves reach their pipes through links whose fallback is the open model's pipe array, which
// need not hold the model a run solves. For the length of this scope the model handed stands in for that fallback.
// Pipes a caller registered of its own (a test's) stay in force; another run's stand-in does not.
class ModelPipesInUse {
public:
    explicit ModelPipesInUse(const Model& model);
    ModelPipesInUse(const ModelPipesInUse&) = delete;
    ModelPipesInUse& operator=(const ModelPipesInUse&) = delete;

private:
    // The stand-ins a scope installs, told apart from pipes a caller registered.
    class StandInJunctionPipes final : public ModelPipeAccess {
        using ModelPipeAccess::ModelPipeAccess;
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
