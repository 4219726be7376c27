// The stagnation pressure change between each pipe end and the junction at that end, computed once per output
// build from the solved pipes and junctions; the choked exit loss of a pipe.
#pragma once

#include "solver/setup/JunctionLossTables.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// What the result values read of the junction losses: the loss factor K a junction gives a pipe at a flow, with
// its design factor, and through unscaledK the factor before it (ComputeJunctionLoss); the back pressure (psia)
// a discharging junction flows into (JctExitPressure); the factor a control valve takes at the solved state
// (GetControlValveLossFactor); and the K a valve junction's loss model gives for a given Cv at a mass flow,
// for that junction alone (ComputeValveLoss with the Cv of one path of a three-way valve). Each answers for the
// run it is handed.
class JunctionLossValues {
public:
    virtual ~JunctionLossValues() = default;
    virtual double ComputeJunctionLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double flow, double& unscaledK) = 0;
    virtual double JctExitPressure(const NetworkRun& run, int32_t jct) = 0;
    virtual double GetControlValveLossFactor(const NetworkRun& run, int32_t jct) = 0;
    virtual double ComputeValveLossForCv(const NetworkRun& run, int32_t jct, double cv, double flow) = 0;
};

// Fills both arrays for every pipe of the current network. Without junction losses registered every junction
// counts as lossless and every exit pressure as 0.
void ComputePipeEndJunctionLosses(const NetworkRun& run);
double GetChokedPipeExitLoss(const NetworkRun& run, int32_t pipe);
// The junctions at the pipe's two ends; an unconnected end (0 or less) comes second.
void GetPipeJunctionIndexes(const NetworkRun& run, int32_t pipe, int16_t& first, int16_t& second);

}  // namespace SOLVMOD
