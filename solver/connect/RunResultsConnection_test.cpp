#include "solver/connect/RunResultsConnection.h"

#include "solver/connect/NetworkConnection.h"

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Clock.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"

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
    const Model model = OpenModel();
    OUTPUT::BuildOutputParameterCatalogue(model);
    const ModelResultsSource source{model};
    struct Case {
        TransientObjectType table;
        const OutputParamCatalogue* catalogue;
    } cases[] = {
        {TransientObjectType::Pipe, &model.Files().PipeTransientOutputParams},
        {TransientObjectType::Junction, &model.Files().JctTransientOutputParams},
        {TransientObjectType::Compressor, &model.Files().CompressorTransientOutputParams},
        {TransientObjectType::Valve, &model.Files().ValveTransientOutputParams},
        {TransientObjectType::HeatExchanger, &model.Files().HeatExchTransientOutputParams},
        {TransientObjectType::Tank, &model.Files().TankTransientOutputParams},
        {TransientObjectType::OptimizedPipe, &model.Files().OptPipeOutputParams},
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

// The source describes the model its creator names, whatever model is open.
TEST(ModelResultsSource, DescribesTheModelsObjectsAndTheExtendedTimeSettings) {
    const Model model = OpenModel();
    const int16_t savedAnalysis = model.Files().AnalysisType;
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    FilesModelModuleState& files = beside.pieces.Files;
    pipes.Pipes.assign(3, CPipe{});
    pipes.Pipes[1].Number(12);
    pipes.Pipes[2].Number(5);
    pipes.NumPipes = 2;
    junctions.Junctions.assign(2, nullptr);
    junctions.Junctions[1] = std::make_shared<CJctCommon>();
    junctions.Junctions[1]->Number(junctions, nullptr, 30);
    junctions.Junctions[1]->JctType = kTankJctType;
    junctions.NumJcts = 1;
    files.TransientControl.TotalSteps = 10;
    files.TransientControl.Frequency = 0;
    files.TransientControl.TimeStepSeconds = 0.5f;
    files.TransientControl.StopTimeSeconds = 5.0f;
    // The open model has other objects and other extended-time settings.
    const TransientControlRecord savedControl = model.Files().TransientControl;
    model.Files().TransientControl.TotalSteps = 3;
    model.Files().TransientControl.TimeStepSeconds = 2.0f;
    const ModelResultsSource source{beside.model};

    for (const int16_t analysis : {int16_t{1}, int16_t{0}}) {
        files.AnalysisType = analysis;
        model.Files().AnalysisType = analysis == 0 ? int16_t{1} : int16_t{0};
        const TransientRunDescription run = source.DescribeRun();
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

    model.Files().TransientControl = savedControl;
    model.Files().AnalysisType = savedAnalysis;
}

// The run, its results file and the output count the same steps. An extended-time control that was never set up
// (a model read without saved preferences: stop time and steps -1) solves its start time alone; a results file
// that recorded -1 steps had no step the output could read, and every extended-time table read "N/A".
TEST(ModelResultsSource, TheRunAndItsResultsFileCountTheSameSteps) {
    const Model model = OpenModel();
    const TransientControlRecord savedControl = model.Files().TransientControl;
    const int16_t savedAnalysis = model.Files().AnalysisType;
    model.Files().AnalysisType = 0;
    struct Case {
        int32_t totalSteps, frequency;
        int32_t lastStep, savedEvery;
    };
    for (const Case& c : {Case{-1, 1, 0, 1}, Case{0, 1, 0, 1}, Case{-7, 0, 0, 1}, Case{12, 3, 12, 3}, Case{5, -2, 5, 1}}) {
        SCOPED_TRACE(std::to_string(c.totalSteps) + " steps, every " + std::to_string(c.frequency));
        COMPDATA::SetTimeControlDefaults(model.Files().TransientControl);
        model.Files().TransientControl.TotalSteps = c.totalSteps;
        model.Files().TransientControl.Frequency = c.frequency;
        const RunSettings settings = ModelNetworkSolver::Instance().ReadRunSettings(model);
        const TransientRunDescription run = ModelResultsSource{model}.DescribeRun();
        EXPECT_EQ(settings.NumberOfTimeSteps, c.lastStep);
        EXPECT_EQ(run.TotalSteps, c.lastStep);
        EXPECT_EQ(model.Files().TransientControl.LastStep(), c.lastStep);
        EXPECT_EQ(settings.OutputFrequency, c.savedEvery);
        EXPECT_EQ(run.Frequency, c.savedEvery);
        EXPECT_EQ(model.Files().TransientControl.SavedStepFrequency(), c.savedEvery);
    }
    model.Files().TransientControl = savedControl;
    model.Files().AnalysisType = savedAnalysis;
}

}  // namespace

}  // namespace SOLVMOD
