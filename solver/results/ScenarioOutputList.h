// Which scenarios an output shows and in what order: the current scenario alone, or the scenarios of the
// multi-scenario order, each only when its results file opens and matches the current extended-time settings.
#pragma once

#include <cstdint>
#include <vector>

namespace SOLVMOD {

// Where the current scenario stands in a multi-scenario display.
enum class CurrentScenarioPlace : int16_t { First = 0, InOrder = 1, FirstAndInOrder = 2 };

// Why a scenario of the order is not shown.
enum class ScenarioOutputError : int16_t {
    Shown = 0,
    FileNotOpened = 1,
    StepCountDiffers = 2,
    FrequencyDiffers = 3,
    StartTimeDiffers = 4,
    TimeStepDiffers = 5,
};

// The results files of the scenarios, opened by the run driver's file objects.
class ScenarioResultsFiles {
public:
    virtual ~ScenarioResultsFiles() = default;
    // Opens the scenario's results file into file slot `slot`; 0 when open and matching the current
    // extended-time settings (always in steady state), 1 when it did not open, 2 to 5 when it differs
    // (the file is then closed again).
    virtual int16_t OpenScenarioFile(int16_t scenario, int16_t slot) = 0;
};

struct MultiScenarioOrder {
    std::vector<int16_t> Scenarios;  // scenario number at each position, in display order
    std::vector<int32_t> Colors;     // colour at each position
    CurrentScenarioPlace Place = CurrentScenarioPlace::First;
    int16_t Current = 1;
};

struct ScenarioOutputEntry {
    int16_t Scenario = 0;
    int32_t Color = 0;
    int16_t FileIndex = 0;  // the entry's own slot
    int16_t FileSlot = 0;   // the slot whose file it reads: its own, or entry 1's for the repeated current scenario
    bool operator==(const ScenarioOutputEntry&) const = default;
};

struct ScenarioOutputList {
    std::vector<ScenarioOutputEntry> Entries;
    std::vector<int16_t> Errors;  // per position of the order; -1 where no code was written
};

inline constexpr int32_t kWhite = 0xFFFFFF;

// multiScenario false: the current scenario alone, in slot 1.
ScenarioOutputList BuildScenarioOutputList(bool multiScenario, const MultiScenarioOrder& order,
                                           ScenarioResultsFiles& files);

}  // namespace SOLVMOD
