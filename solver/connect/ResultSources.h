// What the results extraction reads of the solved network: the flow tolerances the solve ended with and the
// junction losses at the solved flows.
#pragma once

#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"

namespace SOLVMOD {

struct NetworkSolveData;

// The results extraction calls the flow balance and the component results holding no run: each serves the run
// its owner names (the start-up hands it the run the document shows; a test its own run).
using ResultRunSource = NetworkRun (*)();

// The flow tolerances and relaxation of the served run's solve; a tolerance or relaxation the solve lowered from
// the user's value is given as the lowered one.
class NetworkFlowBalance final : public FlowBalanceSource {
public:
    explicit NetworkFlowBalance(ResultRunSource run) : run_(run) {}
    FlowBalanceSettings Settings() const override;
    // The same of a solve in hand.
    static FlowBalanceSettings SettingsOf(const NetworkSolveData& solve);

private:
    ResultRunSource run_;
};

// Junction losses from the handed run's junction table, a tee's at its flows.
class NetworkJunctionLosses final : public JunctionLossValues {
public:
    double ComputeJunctionLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& unscaledK) override;
    double JctExitPressure(const NetworkRun& run, int32_t jct) override;
    double GetControlValveLossFactor(const NetworkRun& run, int32_t jct) override;
    double ComputeValveLossForCv(const NetworkRun& run, int32_t jct, double cv, double flow) override;
};

// What the component summaries read of the served run's solved machines, exchangers, sprays and tees.
class NetworkComponentResults final : public ComponentResultData {
public:
    explicit NetworkComponentResults(ResultRunSource run) : run_(run) {}
    float CompressorEfficiencyDecimal(int32_t jct) const override;
    HeatExchangerSolverValues HeatExchanger(int32_t jct) const override;
    bool SprayIsChoked(int32_t jct) const override;
    double RSpray(int32_t jct) const override;
    int16_t TeeLossType(int32_t jct) const override;
    double CompressorCurveValue(int32_t jct, double massFlow, bool staticBasis) const override;

private:
    ResultRunSource run_;
};

}  // namespace SOLVMOD
