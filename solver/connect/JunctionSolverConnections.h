// What the model's junction types read of the solver: the pipes' solved end states and gas functions, the
// valve loss relations, and the model's analysis settings.
#pragma once

#include "files/Model.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctRunSettings.h"
#include "model/valves/ValveLinks.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/NetworkRunHandle.h"
#include "units/ReferenceDensities.h"

namespace SOLVMOD {

class NetworkJctSolverFlow final : public JctSolverFlow {
public:
    // Of the run handed; a pipe of no run has no solved state (all 0) and no flow.
    PipeEndState PipeEnd(RunHandle run, int16_t pipeIndex, int16_t end) const override;
    double OutputFlowPipe(RunHandle run, int16_t pipeIndex) const override;
    double ComputeDensity(double p, double T, double Rg, double Z) const override;
    double GetIsentropicFlowParameter(double k, double Z, double Rg) const override;
};

// The densities the run handed works out for its gas at set-up; a caller with no run gets none (0), so its
// standard-volume flows are refused.
class NetworkReferenceDensities final : public Units::RunReferenceDensities {
public:
    Units::ReferenceDensities Of(RunHandle run) const override;
};

// Of the run handed; a junction of no run has no loss (0, not estimated).
class NetworkValveLosses final : public ValveLossServices {
public:
    double ComputeValveLoss(RunHandle run, int16_t jctIndex, double massFlow) override;
    // The valve's own Cv where its data give one (estimated false); otherwise the Cv whose valve relation loses
    // what the valve lost between its pipes' solved stagnation pressures at the solved flow (estimated true, xT
    // from the critical pressure ratio when the valve has none), 0 without flow.
    double GetValveLossFactor(RunHandle run, int16_t jctIndex, int32_t xT, bool& estimated) override;
};

// The junctions' loss data prepared again from the model's junctions and their raw data sets, in full, into the
// run handed.
class ModelLossDataPreparation final : public LossDataPreparation {
public:
    void SetupLossDataFromRawData(const RunSetupParts& run, int32_t jct) override;
};

// The junction types' view of the analysis: the extended-time start is that of the model its creator names.
class ModelRunSettings final : public JctRunSettings {
public:
    explicit ModelRunSettings(Model model) : model_(model) {}
    int16_t AnalysisType() const override;
    double TransientStartSeconds() const override;

private:
    Model model_;
};

}  // namespace SOLVMOD
