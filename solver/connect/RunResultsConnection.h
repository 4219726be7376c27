// The scenario's results file of a run: the program's results file object written with the solved model's
// values, as the run driver asks for it.
#pragma once

#include "files/Model.h"
#include "solver/results/ExtractorResultsSource.h"
#include "solver/run/RunServices.h"

namespace platform {
struct LocalTime;
}

namespace SOLVMOD {

// Days since 30 December 1899, the fraction the time of day: the results file's creation stamp.
double DayNumberOf(const platform::LocalTime& time);

// The run as the results file records it: the pipes and junctions of the model its creator names, that model's
// extended-time settings and output catalogues' archive codes, and the extractors' values.
class ModelResultsSource final : public ExtractorResultsSource {
public:
    explicit ModelResultsSource(Model model) : model_(model) {}

    TransientRunDescription DescribeRun() const override;
    int16_t ArchiveTransient(TransientObjectType table, int16_t id) const override;
    int32_t TimeToStepIndex(float timeSeconds) const override;
    // From the goal seek records when goal seek is connected; otherwise not in use and nothing listed.
    bool GoalSeekInUse() const override;
    std::vector<int32_t> ManagerVariableIds() const override;
    std::vector<int32_t> ManagerGoalIds() const override;

private:
    Model model_;
};

class ScenarioResultsFile final : public RunResultsFile {
public:

    bool CreateAndOpenFile(const NetworkRun& run) override;
    bool WriteCurrentOutput(const NetworkRun& run) override;
    void UpdateReservoirOutput(const NetworkRun& run, int32_t step) override;
    void CloseFile() override;
    void CloseAndDeleteFile() override;
    std::string FailureReason() const override;
};

}  // namespace SOLVMOD
