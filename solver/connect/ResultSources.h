// What the results extraction reads of the solved network: the flow tolerances the solve ended with and the
// junction losses at the solved flows.
#pragma once

#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"

namespace SOLVMOD {

struct NetworkSolveData;

// The flow tolerances and relaxation of the handed run's solve; a tolerance or relaxation the solve lowered from
// the user's value is given as the lowered one.
class NetworkFlowBalance final : public FlowBalanceSource {
public:
    FlowBalanceSettings Settings(const NetworkRun& run) const override;
    // The same of a solve in hand.
    static FlowBalanceSettings SettingsOf(const NetworkSolveData& solve);
};

// Junction losses from the handed run's junction table, a tee's at its flows.
class NetworkJunctionLosses final : public JunctionLossValues {
public:
    double ComputeJunctionLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& unscaledK) override;
    double JctExitPressure(const NetworkRun& run, int32_t jct) override;
    double GetControlValveLossFactor(const NetworkRun& run, int32_t jct) override;
    double ComputeValveLossForCv(const NetworkRun& run, int32_t jct, double cv, double flow) override;
};

// What the component summaries read of the handed run's solved machines, exchangers, sprays and tees.
class NetworkComponentResults final : public ComponentResultData {
public:
    float CompressorEfficiencyDecimal(const NetworkRun& run, int32_t jct) const override;
    HeatExchangerSolverValues HeatExchanger(const NetworkRun& run, int32_t jct) const override;
    bool SprayIsChoked(const NetworkRun& run, int32_t jct) const override;
    double RSpray(const NetworkRun& run, int32_t jct) const override;
    int16_t TeeLossType(const NetworkRun& run, int32_t jct) const override;
    double CompressorCurveValue(const NetworkRun& run, int32_t jct, double massFlow, bool staticBasis) const override;
};

}  // namespace SOLVMOD
