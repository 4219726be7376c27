// A small solved model for the results-file tests: pipes 1 and 2 (pipe 2 sized by the optimizer), junctions 1
// (tank), 2 (three-way valve), 5 (compressor) and 7 (heat exchanger), with made-up values that tell every
// table, parameter, object and data set apart. testdata/results/make_golden.py writes the same model's files.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "solver/network/NetworkSolveData.h"
#include "solver/results/TransientOutputSource.h"
#include "solver/run/OpenModelRunTestSupport.h"

namespace resultstest {

using SOLVMOD::TransientObjectType;

// 10000 * table + 100 * id + object key + 0.5 * data set.
inline double madeUpValue(int table, int id, int key, int dataSet) {
    return 10000.0 * table + 100.0 * id + key + 0.5 * dataSet;
}
inline double madeUpFluidValue(int table, int id, int fluid, int key, int dataSet) {
    return 10000.0 * table + 100.0 * id + 10.0 * fluid + key + 0.5 * dataSet;
}

class FakeRun : public SOLVMOD::TransientOutputSource {
public:
    explicit FakeRun(bool extendedTime) {
        run.PipeNumbers = {1, 2};
        run.PipeDiscreteOrDependent = {false, true};
        run.JunctionNumbers = {1, 2, 5, 7};
        run.JunctionTypes = {SOLVMOD::kTankJctType, SOLVMOD::kThreeWayValveJctType, SOLVMOD::kCompressorJctType,
                             SOLVMOD::kHeatExchangerJctType};
        run.VersionText = "40123";
        run.CreationDayNumber = 46000.75;
        run.AtmosphericPressurePsia = 14.696f;
        run.ExtendedTime = extendedTime;
        if (extendedTime) {
            run.TotalSteps = 10;
            run.Frequency = 3;
            run.TimeStepSeconds = 2.0f;
            run.StartTimeSeconds = 0.0f;
            run.StopTimeSeconds = 20.0f;
            run.GoalSeekInUse = true;
            run.AppliedVariableIds = {11, 12};
            run.AppliedGoalIds = {21};
            run.TableFluidIndexes = {3, 7};
            run.FluidSource = 2;
            managerVariables = {11, 12};
            managerGoals = {21};
        } else {
            run.Optimizing = true;
            run.FluidSource = 1;
        }
        archive[0] = {{1, 1}, {5, 3}, {7, -1}, {10, 4}, {152, 1}};
        archive[1] = {{2, 1}, {4, 4}, {6, -1}, {63, 3}};
        archive[2] = {{3, 1}, {41, 4}};
        archive[3] = {{1, 1}, {2, 3}, {21, -1}};
        archive[4] = {{22, 1}};
        archive[5] = {{1, 1}, {7, 0}};
        archive[8] = {{16, 1}};
    }

    SOLVMOD::TransientRunDescription DescribeRun() const override { return run; }
    int16_t ArchiveTransient(TransientObjectType table, int16_t id) const override {
        const auto found = archive.find(static_cast<int>(table));
        if (found == archive.end()) return 0;
        const auto code = found->second.find(id);
        return code == found->second.end() ? int16_t{0} : code->second;
    }
    std::vector<double> Values(const SOLVMOD::NetworkRun& from, TransientObjectType table, int16_t id,
                               const std::vector<int32_t>& indexes) override {
        ++valueCalls;
        valuesFrom = &from.flow;
        const int t = static_cast<int>(table);
        std::vector<double> values;
        if (table == TransientObjectType::Pipe || table == TransientObjectType::Junction) {
            const size_t n = table == TransientObjectType::Pipe ? run.PipeNumbers.size() : run.JunctionNumbers.size();
            for (size_t i = 1; i <= n; ++i) values.push_back(madeUpValue(t, id, static_cast<int>(i), dataSet));
        } else {
            for (int32_t key : indexes) values.push_back(madeUpValue(t, id, key, dataSet));
        }
        if (markerFor.first == t && markerFor.second == id) values.assign(values.size(), marker);
        return values;
    }
    std::vector<double> PerFluidValues(const SOLVMOD::NetworkRun& from, TransientObjectType table, int16_t id,
                                       int16_t fluidPosition) override {
        valuesFrom = &from.flow;
        const size_t n = table == TransientObjectType::PipePerFluid ? run.PipeNumbers.size() : run.JunctionNumbers.size();
        std::vector<double> values;
        for (size_t i = 1; i <= n; ++i)
            values.push_back(madeUpFluidValue(static_cast<int>(table), id, fluidPosition, static_cast<int>(i), dataSet));
        return values;
    }
    // The step rule of the output times with this run's settings.
    int32_t TimeToStepIndex(float timeSeconds) const override {
        const int32_t frequency = run.ExtendedTime ? run.Frequency : 1;
        const float step = run.ExtendedTime ? (timeSeconds - run.StartTimeSeconds) / run.TimeStepSeconds : 0.0f;
        int32_t s = static_cast<int32_t>(std::nearbyint(std::nearbyint(step) / frequency)) * frequency;
        const int32_t total = run.ExtendedTime ? run.TotalSteps : 0;
        if (s > total) s -= frequency;
        return s < 0 ? 0 : s;
    }
    bool GoalSeekInUse() const override { return run.GoalSeekInUse; }
    std::vector<int32_t> ManagerVariableIds() const override { return managerVariables; }
    std::vector<int32_t> ManagerGoalIds() const override { return managerGoals; }

    // The solved run the file is written for: the made-up values stand for its solution.
    SOLVMOD::NetworkRun solved() { return state.solveParts(); }

    SOLVMOD::TransientRunDescription run;
    SOLVMOD::OpenModelRun state;
    // The flow data of the run the last values were asked for.
    const SOLVMOD::FlowSolverData* valuesFrom = nullptr;
    std::map<int, std::map<int16_t, int16_t>> archive;
    std::vector<int32_t> managerVariables, managerGoals;
    // The data set the next values belong to (0 for the static block).
    int dataSet = 0;
    int valueCalls = 0;
    // Table and id whose values come back as a marker.
    std::pair<int, int> markerFor{-1, -1};
    double marker = 0;
};

}  // namespace resultstest
