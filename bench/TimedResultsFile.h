// The program's results file with every call handed on and timed: each call's time goes where a `Timer` made over
// the seconds given puts it (the benchmark's own timer, which may measure more than time).
#pragma once

#include <cstdint>
#include <string>

#include "solver/run/RunServices.h"

namespace bench {

template <class Timer>
class TimedResultsFile : public SOLVMOD::RunResultsFile {
public:
    TimedResultsFile(SOLVMOD::RunResultsFile& real, double& seconds) : real_(real), seconds_(seconds) {}
    bool CreateAndOpenFile(const SOLVMOD::NetworkRun& run) override { Timer t(seconds_); return real_.CreateAndOpenFile(run); }
    bool WriteCurrentOutput(const SOLVMOD::NetworkRun& run) override { Timer t(seconds_); return real_.WriteCurrentOutput(run); }
    void UpdateReservoirOutput(const SOLVMOD::NetworkRun& run, int32_t step) override { Timer t(seconds_); real_.UpdateReservoirOutput(run, step); }
    void CloseFile() override { Timer t(seconds_); real_.CloseFile(); }
    void CloseAndDeleteFile() override { Timer t(seconds_); real_.CloseAndDeleteFile(); }
    std::string FailureReason() const override { return real_.FailureReason(); }

private:
    SOLVMOD::RunResultsFile& real_;
    double& seconds_;
};

}  // namespace bench
