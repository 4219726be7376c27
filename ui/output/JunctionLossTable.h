// The "Multiple Losses" tab: the stagnation pressure loss and loss factor between each connected pipe
// end and a junction that has more than one loss.
#pragma once

#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct JunctionLossPipe {
    int32_t SignedPipe = 0;  // > 0 the pipe enters the junction, < 0 it leaves
    int16_t PipeNumber = 0;
    double EndLoss = 0.0;    // psid: outlet end loss of an entering pipe, inlet end loss of a leaving one
    double LossFactor = 0.0;
};

struct JunctionLossEntry {
    int16_t Number = 0;
    int16_t JctType = 0;
    bool ShowInOutput = true;
    double BoundaryFlow = 0.0;  // lbm/sec, branches
    int16_t LossType = 0;       // tees and wyes
    std::vector<JunctionLossPipe> Pipes;
};

struct JunctionLossColumns {
    bool ShowLoss = true;  // junction parameter 6 shown
    std::string LossUnits = "psid";
    std::string LossHeader = "dP Stag. Total";
    bool ShowK = true;     // junction parameter 38 shown
    std::string KHeader = "K";
    int16_t Digits = 4;
};

// Whether a junction has more than one loss and is listed.
bool IsListedInJunctionLossTable(const JunctionLossEntry& jct);

// Junctions in ascending number order.
void BuildJunctionLossTable(OutputForm& form, const std::vector<JunctionLossEntry>& junctions,
                            const JunctionLossColumns& columns);

}  // namespace SOLVMOD
