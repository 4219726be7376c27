#include "solver/connect/RunResultsConnection.h"

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace SOLVMOD {
namespace {

TEST(DayNumberOf, CountsDaysFromTheLastDaysOf1899WithTheTimeAsFraction) {
    struct Case {
        platform::LocalTime time;
        double expected;
    } cases[] = {
        {{1899, 12, 30, 0, 0, 0.0}, 0.0},
        {{1900, 1, 1, 18, 0, 0.0}, 2.75},
        {{1970, 1, 1, 0, 0, 0.0}, 25569.0},
        {{2000, 2, 29, 6, 0, 0.0}, 36585.25},
        {{2026, 12, 13, 12, 0, 0.0}, 46369.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(DayNumberOf(c.time), c.expected) << c.time.year << "-" << c.time.month;
}

TEST(ModelResultsSource, ArchiveCodesFollowEachTablesOwnCatalogue) {
    OUTPUT::BuildOutputParameterCatalogue();
    const ModelResultsSource& source = ModelResultsSource::Instance();
    struct Case {
        TransientObjectType table;
        const OutputParamCatalogue* catalogue;
    } cases[] = {
        {TransientObjectType::Pipe, &PipeTransientOutputParams},
        {TransientObjectType::Junction, &JctTransientOutputParams},
        {TransientObjectType::Compressor, &CompressorTransientOutputParams},
        {TransientObjectType::Valve, &ValveTransientOutputParams},
        {TransientObjectType::HeatExchanger, &HeatExchTransientOutputParams},
        {TransientObjectType::Tank, &TankTransientOutputParams},
        {TransientObjectType::OptimizedPipe, &OptPipeOutputParams},
    };
    for (const Case& c : cases) {
        int kept = 0;
        for (int16_t id = 1; id <= c.catalogue->size(); ++id) {
            EXPECT_EQ(source.ArchiveTransient(c.table, id), c.catalogue->param(id)->ArchiveTransient)
                << static_cast<int>(c.table) << " id " << id;
            kept += c.catalogue->param(id)->ArchiveTransient != 0;
        }
        EXPECT_GT(kept, 0) << static_cast<int>(c.table);
        EXPECT_EQ(source.ArchiveTransient(c.table, static_cast<int16_t>(c.catalogue->size() + 1)), 0);
    }
    EXPECT_EQ(source.ArchiveTransient(TransientObjectType::Goal, 1), 0);
}

TEST(ModelResultsSource, DescribesTheModelsObjectsAndTheExtendedTimeSettings) {
    const auto savedPipes = Pipes;
    const int16_t savedNumPipes = NumPipes;
    const auto savedJunctions = Junctions;
    const int16_t savedNumJcts = NumJcts;
    const TransientControlRecord savedControl = TransientControl;
    const int16_t savedAnalysis = AnalysisType;

    Pipes.assign(3, CPipe{});
    Pipes[1].Number(12);
    Pipes[2].Number(5);
    NumPipes = 2;
    Junctions.assign(2, nullptr);
    Junctions[1] = std::make_shared<CJctCommon>();
    Junctions[1]->Number(30);
    Junctions[1]->JctType = kTankJctType;
    NumJcts = 1;
    TransientControl.TotalSteps = 10;
    TransientControl.Frequency = 0;
    TransientControl.TimeStepSeconds = 0.5f;
    TransientControl.StopTimeSeconds = 5.0f;

    for (const int16_t analysis : {int16_t{1}, int16_t{0}}) {
        AnalysisType = analysis;
        const TransientRunDescription run = ModelResultsSource::Instance().DescribeRun();
        EXPECT_EQ(run.PipeNumbers, (std::vector<int16_t>{12, 5}));
        EXPECT_EQ(run.PipeDiscreteOrDependent, (std::vector<bool>{false, false}));
        EXPECT_EQ(run.JunctionNumbers, (std::vector<int16_t>{30}));
        EXPECT_EQ(run.JunctionTypes, (std::vector<int16_t>{kTankJctType}));
        EXPECT_EQ(run.ExtendedTime, analysis == 0);
        // A steady run records one state; an extended-time run its steps, at least every step.
        EXPECT_EQ(run.TotalSteps, analysis == 0 ? 10 : 0);
        EXPECT_EQ(run.Frequency, 1);
        EXPECT_FLOAT_EQ(run.TimeStepSeconds, analysis == 0 ? 0.5f : 1.0f);
        EXPECT_GT(run.CreationDayNumber, 40000.0);
    }

    Pipes = savedPipes;
    NumPipes = savedNumPipes;
    Junctions = savedJunctions;
    NumJcts = savedNumJcts;
    TransientControl = savedControl;
    AnalysisType = savedAnalysis;
}

}  // namespace

}  // namespace SOLVMOD
