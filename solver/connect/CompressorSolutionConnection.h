// What a model compressor reads of the last solve: the ideal compression power at a mass flow and the solved
// states of its suction (first) and discharge (second) pipes.
#pragma once

#include "files/Model.h"
#include "model/compressors/CJctCompressor.h"

#include <cstdint>

namespace SOLVMOD {
struct NetworkRun;
}

namespace SOLVMOD {

class CompressorSolutionConnection final : public CompressorSolution {
public:
    // Of the run handed; an empty handle is a network with no solution (all 0), whatever run the program shows: a
    // caller that means that run (the command that acts for the person) hands it.
    double GetCompressorIdealPower(RunHandle run, const CJctCompressor& compressor,
                                   double massFlowLbmPerSec) const override;
    float PipeOutletDensity(RunHandle run, const CJctCompressor& compressor, int16_t pipePosition) const override;
    double PipeFlow(RunHandle run, const CJctCompressor& compressor, int16_t pipePosition) const override;
    double PipeEndStagnationPressure(RunHandle run, const CJctCompressor& compressor, int16_t pipePosition,
                                     int16_t end) const override;

    // The junction index of the compressor in the model's junction list; 0 when it is in none.
    static int32_t JunctionIndexOf(const Model& model, const CJctCompressor& compressor);
    // The solved pipe index of the compressor's pipe at a position (1 suction, 2 discharge) in the run's flow
    // data; 0 when there is no such pipe or no solved pipe of that index.
    static int32_t PipeIndexAt(const NetworkRun& run, const CJctCompressor& compressor, int16_t pipePosition);
};

}  // namespace SOLVMOD
