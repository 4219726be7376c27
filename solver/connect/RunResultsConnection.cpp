#include "solver/connect/RunResultsConnection.h"
#include "files/FilesState.h"
#include "solver/results/GoalSeekOutputSource.h"

#include "files/OutputControl.h"
#include "files/OutputTimeSteps.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Clock.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/ResultsState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

// The catalogue whose archive codes a results-file table follows; null for the tables without one.
const OutputParamCatalogue* catalogueOf(const FilesModelModuleState& files, TransientObjectType table) {
    switch (table) {
    case TransientObjectType::Pipe: return &files.PipeTransientOutputParams;
    case TransientObjectType::Junction: return &files.JctTransientOutputParams;
    case TransientObjectType::Compressor: return &files.CompressorTransientOutputParams;
    case TransientObjectType::Valve: return &files.ValveTransientOutputParams;
    case TransientObjectType::HeatExchanger: return &files.HeatExchTransientOutputParams;
    case TransientObjectType::Tank: return &files.TankTransientOutputParams;
    case TransientObjectType::OptimizedPipe: return &files.OptPipeOutputParams;
    default: return nullptr;
    }
}

}  // namespace

double DayNumberOf(const platform::LocalTime& time) {
    // Days from the civil date (proleptic Gregorian), counted from 1 March of year 0, then moved to 1899-12-30.
    const int y = time.year - (time.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (time.month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + time.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = static_cast<long>(era) * 146097 + doe - 719468;  // days since 1970-01-01
    constexpr long kDaysFrom1899To1970 = 25569;
    return static_cast<double>(days + kDaysFrom1899To1970) + time.secondsOfDay() / 86400.0;
}

TransientRunDescription ModelResultsSource::DescribeRun() const {
    TransientRunDescription run;
    const PipeListModuleState& pipes = model_.PipeList();
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        run.PipeNumbers.push_back(pipes.Pipes[static_cast<size_t>(p)].Number());
        run.PipeDiscreteOrDependent.push_back(false);
    }
    const JunctionsModelModuleState& junctions = model_.JunctionList();
    for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j) {
        const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(j)].get();
        run.JunctionNumbers.push_back(jct ? jct->Number() : 0);
        run.JunctionTypes.push_back(jct ? jct->JctType : 0);
    }
    run.ExtendedTime = model_.Files().AnalysisType == 0;
    if (run.ExtendedTime) {
        // The steps the run solves: the file's step count must be the one the output looks the steps up by.
        const TransientControlRecord& control = model_.Files().TransientControl;
        run.TotalSteps = control.LastStep();
        run.Frequency = control.SavedStepFrequency();
        run.TimeStepSeconds = control.TimeStepSeconds;
        run.StartTimeSeconds = control.StartTimeSeconds;
        run.StopTimeSeconds = control.StopTimeSeconds;
    }
    if (const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get(); goalSeek && goalSeek->GoalSeekInUse()) {
        run.GoalSeekInUse = true;
        run.AppliedVariableIds = goalSeek->VariableIds(true);
        run.AppliedGoalIds = goalSeek->GoalIds(true);
    }
    run.AtmosphericPressurePsia = model_.SystemProperties().AtmosphericPressureSolver;
    run.FluidSource = model_.SystemProperties().FluidDatabaseSource;
    run.VersionText = Version::Texts().VersionCode;
    run.CreationDayNumber = DayNumberOf(platform::Now());
    return run;
}

int16_t ModelResultsSource::ArchiveTransient(TransientObjectType table, int16_t id) const {
    const OutputParamCatalogue* catalogue = catalogueOf(model_.Files(), table);
    if (catalogue == nullptr) return 0;
    const COutputParam* p = catalogue->param(id);
    return p ? static_cast<int16_t>(p->ArchiveTransient) : 0;
}

int32_t ModelResultsSource::TimeToStepIndex(float timeSeconds) const {
    return OUTPUT::TimeToStepIndex(model_, timeSeconds, 0);
}

bool ModelResultsSource::GoalSeekInUse() const {
    const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get();
    return goalSeek != nullptr && goalSeek->GoalSeekInUse();
}

std::vector<int32_t> ModelResultsSource::ManagerVariableIds() const {
    const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get();
    return goalSeek != nullptr ? goalSeek->VariableIds(false) : std::vector<int32_t>{};
}

std::vector<int32_t> ModelResultsSource::ManagerGoalIds() const {
    const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get();
    return goalSeek != nullptr ? goalSeek->GoalIds(false) : std::vector<int32_t>{};
}

bool ScenarioResultsFile::CreateAndOpenFile(const NetworkRun& run) {
    return ResultsState().TransientOutput.CreateAndOpenFile(run) == 0;
}

bool ScenarioResultsFile::WriteCurrentOutput(const NetworkRun& run) {
    return ResultsState().TransientOutput.WriteCurrentOutput(run) == 0;
}

void ScenarioResultsFile::UpdateReservoirOutput(const NetworkRun& run, int32_t step) {
    ResultsState().TransientOutput.UpdateReservoirOutput(run, step);
}

void ScenarioResultsFile::CloseFile() { ResultsState().TransientOutput.CloseFile(false); }

void ScenarioResultsFile::CloseAndDeleteFile() { ResultsState().TransientOutput.CloseAndDeleteFile(); }

std::string ScenarioResultsFile::FailureReason() const { return ResultsState().TransientOutput.FailureReason(); }

}  // namespace SOLVMOD
