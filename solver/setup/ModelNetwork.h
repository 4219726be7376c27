// The working model (Pipes, Junctions) seen by the set-up: copied into a SetupNetwork before the set-up and
// the statuses, legs and equation numbers copied back afterwards; and the set-up's side of what the model
// file, the scenario switch and the workspace call.
#pragma once

#include "platform/Link.h"
#include "solver/setup/SetupNetwork.h"
#include "units/ReferenceDensities.h"

#include <string>

namespace SOLVMOD {

// The network view of the model handed, which it records as the network's source. A run hands the densities of
// its gas, which weigh the boundary flows given in standard volumes; without them (a network outside a run) such a
// flow is refused as an unknown unit.
void LoadSetupNetworkFromModel(SetupNetwork& net, const Model& model, const Units::ReferenceDensities& densities = {});
// The boundary flows given in standard volumes weighed again, once the run has worked out the densities of its gas.
void WeighStandardVolumeBoundaryFlows(SetupNetwork& net, const Model& model, const Units::ReferenceDensities& densities);
// Back into the model the network was set up from.
void StoreSetupNetworkToModel(const SetupNetwork& net);

// Mode 0 pipes and junctions, 1 junctions only, 2 pipes only; index 0 all objects of that kind.
void SetConnectionData(const Model& model, int16_t mode, int16_t index);
// Evaluates the model status of the network's model (and its legs) in the network view handed (a run's), and
// stores what it found back into the model; a run hands the densities of its gas, as to the load above.
void UpdateModelStatusOfModel(SetupNetwork& net, bool respectClosed, bool showProgress, bool rebuildLegs,
                              const Units::ReferenceDensities& densities = {});
// Set-up of the working model when a scenario with archived results is loaded: empty when every step
// succeeded, else the text of the step that failed.
struct RunSetupParts;
std::string SetupModelForScenario(const RunSetupParts& run);

// The costs a loaded scenario's cost report prices (the optimizer's cost preparation, above this layer): the
// unique pipes collected with their cost items, and the junctions given theirs. Asked by SetupModelForScenario
// when the optimization level is above 1. Without one the scenario's objects keep the costs they had.
class ScenarioCostPreparation {
public:
    virtual ~ScenarioCostPreparation() = default;
    virtual void SetPipeCosts() = 0;
    virtual void SetJunctionCosts() = 0;
};

}  // namespace SOLVMOD
