// Which situation a compressor or fan is in for the solver (its control state), and whether a polynomial
// compressor curve closes off the first quadrant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Model;

namespace PUMPMod {

enum class CompressorControlState : int16_t {
    NotACompressor = 0, NoControl = 1, Overridden = 2, ConditionalWaiting = 3, FlowControl = 4,
    ConditionalControlling = 5, AlwaysControlling = 6,
};

// What the control state is decided from.
struct CompressorControlSettings {
    bool IsCompressor = true;
    int16_t ControlType = 0;  // 0 no speed control
    int16_t SpecialCondition = 0;
    bool IsControlFlowCompressor = false;
    int16_t ControlIfExceeded = 0;
    bool IsCompressorControlling = false;
};

int16_t GetCompressorControlState(const CompressorControlSettings& c);

// A compressor configuration as the curve check reads it.
struct CompressorCurveConfiguration {
    int16_t Number = 0;
    std::string Name;
    int16_t CompressorType = 0;  // 0 runs on a curve
    int16_t CurveFitType = 1;    // 1 polynomial
    std::vector<float> Constants;
    int16_t NumCurveFitConsts = 0;
    std::string ConfigName;
    int16_t NumConfigurations = 1;
};

// The configuration's constants are trimmed of trailing zeros (NumCurveFitConsts follows); true when the
// curve is acceptable or the check does not apply. With showMessage a rejected curve is reported.
bool CheckCompressorCurveFit(CompressorCurveConfiguration& configuration, bool showMessage);
// The check of the current configuration of the compressor junction at jctIndex in the model handed; its
// NumCurveFitConsts follows the trimming. True for any other junction.
bool CheckCompressorCurveFit(const Model& model, int16_t jctIndex, bool showMessage);
// The same check of constants 0..highest as given.
bool CheckCompressorCurveFit(const std::vector<float>& constants, int16_t highest, bool showMessage);

}  // namespace PUMPMod
