#include "solver/results/CTransientOutput.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "platform/Clock.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/Units.h"
#include "files/FilesState.h"
#include "fluids/FluidsState.h"
#include "files/CScenario.h"

namespace {

using resultstest::FakeRun;
using resultstest::madeUpFluidValue;
using resultstest::madeUpValue;

const float kNotInFile = static_cast<float>(COMMON::GetSentinelValue(3, false));

std::string golden(const std::string& name) {
    return testsupport::readWholeFile(std::filesystem::path(STRAVO_TESTDATA_DIR) / "results" / name);
}

class ResultsFileTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        savedModelPath = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder / "model.sfm").string();
        model.Files().TransientControl = TransientControlRecord{};
    }
    void TearDown() override {
        output.CloseFile(true);
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModelPath;
    }

    CScenario& scenario() { return *model.Files().ScenarioManager->ActiveScenario(); }
    std::filesystem::path resultsPath() { return scenario().TransientOutputFileNameFullPath(); }

    // A whole run as the run driver makes it: data sets at step 0, every Frequency steps, and at the end.
    void run(FakeRun& fake) {
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
        fake.dataSet = 0;
        ASSERT_EQ(output.CreateAndOpenFile(fake.solved()), 0);
        const int32_t frequency = fake.run.ExtendedTime ? fake.run.Frequency : 1;
        const int32_t steps = fake.run.ExtendedTime ? fake.run.TotalSteps : 0;
        for (int32_t step = 0; step <= steps; step += frequency) {
            ASSERT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
            ++fake.dataSet;
        }
        if (fake.run.ExtendedTime) {
            ASSERT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
        }
        output.CloseFile(false);
    }

    testsupport::TempFolder folder{"stravo-results"};
    std::string savedModelPath;
    CTransientOutput output;
};

TEST_F(ResultsFileTest, SteadyRunWritesTheGoldenFile) {
    FakeRun fake(false);
    run(fake);
    EXPECT_EQ(scenario().TransientOutputFileName(), "model_1.out");
    EXPECT_EQ(testsupport::readWholeFile(resultsPath()), golden("steady.out"));
    EXPECT_EQ(output.NumDataSets(), 1);
    EXPECT_EQ(output.NumTimeSteps(), 0);
    EXPECT_EQ(output.Frequency(), 1);
    EXPECT_EQ(output.DeltaTime(), 1.0f);
}

TEST_F(ResultsFileTest, ExtendedRunWritesTheGoldenFileWithItsBlockStarts) {
    FakeRun fake(true);
    run(fake);
    EXPECT_EQ(testsupport::readWholeFile(resultsPath()), golden("extended.out"));
    // 43 header slots; 17 parameter list entries (pipes 4 + 1, junctions 3 + 1, compressor 2, valve 2, heat
    // exchanger 1, tank 1, optimized pipe 1, fluids 2 + 6 + 2) = 26; 14 object list entries.
    EXPECT_EQ(output.StartingSumTagRecord(), 43 + 26 + 1);
    EXPECT_EQ(output.StartingStaticRecord(), 70 + 2 + 4 + 1 + 2 + 1 + 1 + 2 + 1 + 1);
    EXPECT_EQ(output.StartingTransRecord(), 85 + 2 * 1 + 4 * 1);
    // P 2 x 4 + J 4 x 3 + 1 x 2 + 2 x 2 + 1 x 1 + 1 x 1 + 2 + 1 + 1 x 1 + 2 fluids x (6 x 2 + 2 x 4).
    EXPECT_EQ(output.NumPointsPerCalculationStep, 8 + 12 + 2 + 4 + 1 + 1 + 3 + 1 + 40);
    EXPECT_EQ(output.NumDataSets(), 3);
}

// Every value read back by object, parameter and step equals what the extractor gave for that data set.
TEST_F(ResultsFileTest, EveryValueReadsBackByObjectParameterAndStep) {
    FakeRun fake(true);
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, false, 0, true);
    ASSERT_EQ(output.FileIsOpen, -1);
    struct Table {
        int type;
        std::vector<int16_t> ids;
        std::vector<int> keys;  // object key of each table position
    };
    const std::vector<Table> tables = {
        {0, {1, 5, 10, 152}, {1, 2}},
        {1, {2, 4, 63}, {1, 2, 3, 4}},
        {2, {3, 41}, {3}},
        {3, {1, 2}, {2, -2}},
        {4, {22}, {4}},
        {5, {1}, {1}},
        {8, {16}, {2}},
    };
    for (int step : {0, 3, 6, 9}) {
        const int dataSet = step / 3;
        for (const Table& t : tables)
            for (int16_t id : t.ids)
                for (size_t i = 0; i < t.keys.size(); ++i)
                    EXPECT_EQ(output.GetSingleValue(t.type, static_cast<int16_t>(i + 1), id, 0, step, "", true, 0),
                              madeUpValue(t.type, id, t.keys[i], dataSet))
                        << "table " << t.type << " id " << id << " object " << i + 1 << " step " << step;
        // Static values come from the one static block, whatever the step.
        EXPECT_EQ(output.GetSingleValue(0, 2, 7, 0, step, "", true, 0), madeUpValue(0, 7, 2, 0));
        EXPECT_EQ(output.GetSingleValue(1, 3, 6, 0, step, "", true, 0), madeUpValue(1, 6, 3, 0));
        EXPECT_EQ(output.GetSingleValue(6, 2, 1, 0, step, "", true, 0), madeUpValue(6, 0, 12, dataSet));
        EXPECT_EQ(output.GetSingleValue(7, 1, 1, 0, step, "", true, 0), madeUpValue(7, 0, 21, dataSet));
        for (int16_t id : {56, 57, 123, 124, 125, 126})
            for (int16_t fluid : {3, 7})
                EXPECT_EQ(output.GetSingleValue(13, 2, id, 0, step, "", true, fluid),
                          madeUpFluidValue(13, id, fluid == 3 ? 1 : 2, 2, dataSet));
        EXPECT_EQ(output.GetSingleValue(14, 4, 32, 0, step, "", true, 7), madeUpFluidValue(14, 32, 2, 4, dataSet));
    }
    // A time finds its saved step: 13 s is step 6.5, the saved step 6.
    EXPECT_EQ(output.GetSingleValue(0, 1, 1, 13.0f, -1, "", true, 0), madeUpValue(0, 1, 1, 2));
}

// A source that hands every pipe's and junction's values in pieces of one object, the last id and the last
// object first, the piece of the last object one value too long: the file must not depend on the order or size
// of the pieces, and a piece must not run into the next id's data set.
class PiecewiseRun : public FakeRun {
public:
    using FakeRun::FakeRun;
    bool AllObjectValues(const SOLVMOD::NetworkRun& from, SOLVMOD::TransientObjectType table, const std::vector<int16_t>& ids,
                         int32_t objects, const ValuePieces& take) override {
        ++pieceCalls;
        for (size_t k = ids.size(); k-- > 0;) {
            const std::vector<double> all = Values(from, table, ids[k], {});
            for (int32_t object = objects; object >= 1; --object) {
                const double value = static_cast<size_t>(object) <= all.size() ? all[static_cast<size_t>(object - 1)]
                                                                                : COMMON::GetSentinelValue(3, false);
                const double piece[2] = {value, -1.0};
                const size_t size = object == objects ? 2 : 1;
                if (!take(k, object, std::span<const double>(piece, size))) return false;
            }
        }
        return true;
    }
    int pieceCalls = 0;
};

TEST_F(ResultsFileTest, ValuesHandedInPiecesInAnyOrderWriteTheSameFile) {
    for (bool extended : {false, true}) {
        PiecewiseRun fake(extended);
        run(fake);
        EXPECT_GT(fake.pieceCalls, 0);
        EXPECT_EQ(testsupport::readWholeFile(resultsPath()), golden(extended ? "extended.out" : "steady.out"))
            << (extended ? "extended" : "steady");
    }
}

// A source whose answer is short of the table's objects: the rest of the data set is "N/A", the next one in place.
TEST_F(ResultsFileTest, AShortAnswerIsMadeUpWithMarkersAndShiftsNothing) {
    class ShortRun : public FakeRun {
    public:
        using FakeRun::FakeRun;
        std::vector<double> Values(const SOLVMOD::NetworkRun& from, SOLVMOD::TransientObjectType table, int16_t id,
                                   const std::vector<int32_t>& indexes) override {
            std::vector<double> values = FakeRun::Values(from, table, id, indexes);
            if (table == SOLVMOD::TransientObjectType::Junction) values.resize(1);
            return values;
        }
    };
    ShortRun fake(false);
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, true, 0, true);
    ASSERT_EQ(output.FileIsOpen, -1);
    for (int16_t id : {2, 63}) {
        EXPECT_EQ(output.GetSingleValue(1, 1, id, 0, 0, "", true, 0), madeUpValue(1, id, 1, 0)) << id;
        for (int16_t object : {2, 3, 4}) EXPECT_EQ(output.GetSingleValue(1, object, id, 0, 0, "", true, 0), kNotInFile) << id;
    }
    EXPECT_EQ(output.GetSingleValue(2, 1, 3, 0, 0, "", true, 0), madeUpValue(2, 3, 3, 0));
}

TEST_F(ResultsFileTest, RequestsTheFileDoesNotHoldGiveTheMarker) {
    FakeRun fake(true);
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, false, 0, true);
    struct Case {
        int type;
        int16_t object, param, fluid;
        int32_t step;
    };
    const Case cases[] = {
        {0, 1, 2, 0, 0},    // pipe parameter not kept
        {0, 3, 1, 0, 0},    // no pipe 3
        {0, 0, 1, 0, 0},    // object 0
        {1, 1, 64, 0, 0},   // junction id past the catalogue
        {3, 1, 21, 0, 0},   // valve parameter not kept (static is for pipes and junctions only)
        {5, 1, 7, 0, 0},    // tank parameter not kept
        {13, 1, 56, 5, 0},  // fluid 5 is not a table fluid
        {13, 1, 31, 3, 0},  // junction per-fluid id asked of pipes
        {9, 1, 1, 0, 0},    // reserved table
        {12, 1, 1, 0, 0},   // the fluid list holds no values
        {0, 1, 1, 0, 12},   // a step past the run
    };
    for (const Case& c : cases)
        EXPECT_EQ(output.GetSingleValue(c.type, c.object, c.param, 0, c.step, "", true, c.fluid), kNotInFile)
            << "type " << c.type << " param " << c.param;

    // A goal seek variable added after the run is not in the file.
    fake.managerVariables = {11, 99};
    EXPECT_EQ(output.GetSingleValue(6, 2, 1, 0, 0, "", true, 0), kNotInFile);
    EXPECT_EQ(output.GetSingleValue(6, 1, 1, 0, 0, "", true, 0), madeUpValue(6, 0, 11, 0));
    fake.run.GoalSeekInUse = false;
    EXPECT_EQ(output.GetSingleValue(6, 1, 1, 0, 0, "", true, 0), kNotInFile);
}

TEST_F(ResultsFileTest, JunctionParameterOfCodeFourIsKeptOnlyInExtendedTime) {
    for (bool extended : {false, true}) {
        FakeRun fake(extended);
        run(fake);
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
        output.OpenFile(model, false, 0, true);
        EXPECT_EQ(output.IsValidRequest(1, 1, 4, 0), extended);
        // A pipe parameter of that code is kept in both.
        EXPECT_TRUE(output.IsValidRequest(0, 1, 10, 0));
        output.CloseFile(true);
    }
}

TEST_F(ResultsFileTest, RangesAndExtremesStepByTheFrequency) {
    FakeRun fake(true);
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, false, 0, true);

    int32_t points = 0;
    std::vector<float> values;
    output.GetRangeValues(0, 2, 5, points, values, 0, 0, 0, 9, "", true);
    ASSERT_EQ(points, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(values[static_cast<size_t>(i)], madeUpValue(0, 5, 2, i - 1));

    // From times, and converted: pipe 1's id 1 in kg/sec from lbm/sec.
    output.GetRangeValues(0, 1, 1, points, values, 6.0f, 12.0f, -1, -1, "kg/sec", false);
    ASSERT_EQ(points, 2);
    EXPECT_NEAR(values[1], madeUpValue(0, 1, 1, 1) / 2.204623, 1e-2);
    EXPECT_NEAR(values[2], madeUpValue(0, 1, 1, 2) / 2.204623, 1e-2);

    // An end before the start leaves the caller's values alone.
    points = 77;
    output.GetRangeValues(0, 1, 1, points, values, 0, 0, 6, 3, "", true);
    EXPECT_EQ(points, 77);

    float timeStart = 5, timeEnd = 5;
    int32_t stepStart = 3, stepEnd = 3;
    EXPECT_EQ(output.GetMaxMinValue(0, 1, 1, 1, true, timeStart, timeEnd, stepStart, stepEnd, "", true),
              madeUpValue(0, 1, 1, 3));
    EXPECT_EQ(stepStart, 0);
    EXPECT_EQ(stepEnd, 10);
    EXPECT_EQ(timeStart, 0);
    EXPECT_EQ(timeEnd, -1);
    stepStart = 3;
    stepEnd = 9;
    EXPECT_EQ(output.GetMaxMinValue(0, 1, 1, 0, false, timeStart, timeEnd, stepStart, stepEnd, "", true),
              madeUpValue(0, 1, 1, 1));
    stepStart = 9;
    stepEnd = 3;
    EXPECT_EQ(output.GetMaxMinValue(0, 1, 1, 0, false, timeStart, timeEnd, stepStart, stepEnd, "", true), 0.0f);
}

TEST_F(ResultsFileTest, ValuesConvertIntoTheAskedUnitButMarkersNever) {
    FakeRun fake(false);
    const double marker = COMMON::GetSentinelValue(4, false);
    fake.markerFor = {0, 5};
    fake.marker = marker;
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, true, 0, true);
    EXPECT_NEAR(output.GetSingleValue(0, 1, 1, 0, 0, "deg. C", false, 0), (madeUpValue(0, 1, 1, 0) - 32) / 1.8, 1e-2);
    EXPECT_EQ(output.GetSingleValue(0, 1, 1, 0, 0, "None", false, 0), madeUpValue(0, 1, 1, 0));
    EXPECT_EQ(output.GetSingleValue(0, 1, 5, 0, 0, "kg/sec", false, 0), static_cast<float>(marker));
    EXPECT_EQ(output.GetSingleValue(0, 1, 5, 0, 0, "deg. C", false, 0), static_cast<float>(marker));
}

TEST_F(ResultsFileTest, ThreeWayValveHasTwoEntries) {
    FakeRun fake(false);
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, true, 0, true);
    EXPECT_EQ(output.ObjectCount(3), 2);
    EXPECT_EQ(output.GetObjIndexFromTag(3, 2), 1);
    EXPECT_EQ(output.GetObjIndexFromTag(3, -2), 2);
    EXPECT_EQ(output.GetObjIndexFromTag(3, 5), 0);
    EXPECT_EQ(output.GetObjIndexFromTag(2, 5), 1);
    EXPECT_EQ(output.GetObjIndexFromTag(8, 2), 1);
    EXPECT_EQ(output.GetObjIndexFromTag(7, 21), 0);
    EXPECT_EQ(output.GetSingleValue(3, 2, 1, 0, 0, "", true, 0), madeUpValue(3, 1, -2, 0));
}

TEST_F(ResultsFileTest, ModelWithoutComponentsWritesNoComponentLists) {
    FakeRun fake(false);
    fake.run.JunctionNumbers = {1, 2};
    fake.run.JunctionTypes = {1, 1};
    fake.run.PipeDiscreteOrDependent = {false, false};
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, true, 0, true);
    for (int type : {2, 3, 4, 5, 8}) EXPECT_EQ(output.ObjectCount(type), 0) << type;
    // Header 43, pipe lists 4 + 1, junction lists 2 + 1 (steady: the code-4 id is left out), objects 2 + 2.
    EXPECT_EQ(output.StartingStaticRecord(), 43 + 5 + 3 + 4 + 1);
    EXPECT_EQ(output.NumPointsPerCalculationStep, 2 * 4 + 2 * 2);
    const std::string bytes = testsupport::readWholeFile(resultsPath());
    float slots[43];
    std::memcpy(slots, bytes.data(), sizeof slots);
    EXPECT_EQ(slots[10], 0.0f);  // compressors
    EXPECT_EQ(slots[11], 0.0f);  // compressor parameters
}

TEST_F(ResultsFileTest, MultiScenarioCheckComparesStepsFrequencyStartAndTimeStep) {
    FakeRun fake(true);
    run(fake);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, false, 0, true);
    EXPECT_EQ(output.CheckMultiScenFile(10, 3, 0.0f, 2.0f), 0);
    EXPECT_EQ(output.CheckMultiScenFile(10, 2, 5.0f, 2.0f), 3);
    EXPECT_EQ(output.CheckMultiScenFile(11, 3, 0.0f, 2.0f), 2);
    EXPECT_EQ(output.CheckMultiScenFile(10, 3, 5.0f, 2.0f), 4);
    EXPECT_EQ(output.CheckMultiScenFile(10, 3, 0.0f, 1.0f), 5);
}

// Every block is filled from the run handed to the call, whichever run the source holds itself.
TEST_F(ResultsFileTest, ValuesAreAskedOfTheRunHanded) {
    FakeRun fake(true);
    model.Files().TransientControl.DifferenceMethod = 1;
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    SOLVMOD::OpenModelRun created, written, updated;
    ASSERT_EQ(output.CreateAndOpenFile(created.solveParts()), 0);
    EXPECT_EQ(fake.valuesFrom, &created.flow());
    ASSERT_EQ(output.WriteCurrentOutput(written.solveParts()), 0);
    EXPECT_EQ(fake.valuesFrom, &written.flow());
    ASSERT_EQ(output.UpdateReservoirOutput(updated.solveParts(), 0), 0);
    EXPECT_EQ(fake.valuesFrom, &updated.flow());
    output.CloseFile(false);
}

TEST_F(ResultsFileTest, TankValuesAreRewrittenInPlace) {
    FakeRun fake(true);
    model.Files().TransientControl.DifferenceMethod = 1;
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    ASSERT_EQ(output.CreateAndOpenFile(fake.solved()), 0);
    ASSERT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
    fake.dataSet = 1;
    ASSERT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
    const int32_t append = output.LastRecord;
    fake.dataSet = 40;
    ASSERT_EQ(output.UpdateReservoirOutput(fake.solved(), 3), 0);
    EXPECT_EQ(output.LastRecord, append);
    output.CloseFile(false);
    output.OpenFile(model, false, 0, false);
    EXPECT_EQ(output.GetSingleValue(5, 1, 1, 0, 3, "", true, 0), madeUpValue(5, 1, 1, 40));
    // Nothing else of that data set moved.
    EXPECT_EQ(output.GetSingleValue(4, 1, 22, 0, 3, "", true, 0), madeUpValue(4, 22, 4, 1));
    EXPECT_EQ(output.GetSingleValue(5, 1, 1, 0, 0, "", true, 0), madeUpValue(5, 1, 1, 0));
}

TEST_F(ResultsFileTest, OpenFileWhileOpenDoesNothingAndAMissingFileReadsAsNotOpen) {
    FakeRun fake(false);
    run(fake);
    model.Files().ScenarioManager->AddScenario("Other", "Base Scenario/Other", "Base Scenario", "", false, false);
    const int16_t second = model.Files().ScenarioManager->GetScenarioIndex("Base Scenario/Other");
    ASSERT_GT(second, 1);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    output.OpenFile(model, true, 1, true);
    output.OpenFile(model, true, second, true);
    EXPECT_EQ(output.ScenarioIndexForFile, 1);
    EXPECT_EQ(output.FileIsOpen, -1);
    output.CloseFile(true);
    output.OpenFile(model, true, second, true);
    EXPECT_EQ(output.FileIsOpen, 0);
    EXPECT_EQ(output.GetSingleValue(0, 1, 1, 0, 0, "", true, 0), kNotInFile);
}

// The second run's file takes the freed name; nothing of the longer first file may remain in it.
TEST_F(ResultsFileTest, ANewRunReplacesTheScenarioPreviousFileWhole) {
    FakeRun extended(true);
    run(extended);
    FakeRun steady(false);
    run(steady);
    EXPECT_EQ(scenario().TransientOutputFileName(), "model_1.out");
    EXPECT_EQ(testsupport::readWholeFile(resultsPath()), golden("steady.out"));
}

TEST_F(ResultsFileTest, CloseAndDeleteForgetsTheFile) {
    FakeRun fake(false);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    ASSERT_EQ(output.CreateAndOpenFile(fake.solved()), 0);
    const std::filesystem::path path = resultsPath();
    output.CloseAndDeleteFile();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(scenario().TransientOutputFileName(), "");
    EXPECT_EQ(output.FileInfoExists, 0);
    EXPECT_EQ(output.FileIsOpen, 0);
}

// A file is deleted only by the object that created it: another, or one whose file was kept, leaves the
// scenario's file and its name alone.
TEST_F(ResultsFileTest, CloseAndDeleteLeavesAFileTheObjectDidNotCreate) {
    FakeRun fake(false);
    run(fake);
    const std::filesystem::path path = resultsPath();
    ASSERT_TRUE(std::filesystem::exists(path));
    CTransientOutput other;
    other.CloseAndDeleteFile();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(scenario().TransientOutputFileName(), "model_1.out");
}

// A run set up from a model beside the open one names its file in that model's scenario; a reader handed that
// model opens it, one handed the open model finds none, and the failed run's delete forgets it there.
TEST_F(ResultsFileTest, TheFileBelongsToTheScenarioOfTheModelTheRunWasSetUpFrom) {
    testsupport::ModelOfItsOwn beside;
    FilesModelModuleState& files = beside.pieces.Files;
    // The held model is read from the open model's file: its results files lie beside it under its name.
    beside.pieces.Document = OpenModel().Document();
    const Model held = beside.model;
    files.ScenarioManager = std::make_unique<CScenarioManager>(held);
    FakeRun fake(false);
    fake.solved().net.Source = held;
    {
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
        ASSERT_EQ(output.CreateAndOpenFile(fake.solved()), 0);
        ASSERT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
    }
    output.CloseFile(false);
    CScenario& heldScenario = *files.ScenarioManager->ActiveScenario();
    EXPECT_EQ(heldScenario.TransientOutputFileName(), "model_1.out");
    EXPECT_EQ(scenario().TransientOutputFileName(), "");

    CTransientOutput reader;
    reader.OpenFile(model, true, 0, true);
    EXPECT_EQ(reader.FileIsOpen, 0);
    reader.OpenFile(held, true, 0, true);
    EXPECT_EQ(reader.FileIsOpen, -1);
    reader.CloseFile(true);

    const std::filesystem::path path = heldScenario.TransientOutputFileNameFullPath();
    output.CloseAndDeleteFile();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(heldScenario.TransientOutputFileName(), "");
}

// A clock that moves half a second each time it is read, and can free the busy path once a wait has begun.
class TickingClock : public platform::Clock {
public:
    platform::LocalTime now() const override {
        ++reads;
        if (reads == 3 && onWait) onWait();
        platform::LocalTime t = start;
        t.second += 0.5 * reads;
        return t;
    }
    platform::LocalTime start{2026, 1, 1, 10, 0, 0.0};
    mutable int reads = 0;
    std::function<void()> onWait;
};

TEST_F(ResultsFileTest, ABusyFileIsTriedOnceMoreAfterASecondThenTheRunEndsWithStatus54) {
    FakeRun fake(false);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    // A folder in the way gives the path/file access error on every try.
    std::filesystem::create_directory(folder / "model_1.out");
    auto clock = std::make_shared<TickingClock>();
    platform::ScopedClock clockGuard(clock);
    EXPECT_EQ(output.CreateAndOpenFile(fake.solved()), kResultsFileWriteStatus);
    EXPECT_GE(clock->reads * 0.5, 1.0);
    EXPECT_EQ(output.FileIsOpen, 0);
    EXPECT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
    EXPECT_EQ(fake.valueCalls, 0);
}

TEST_F(ResultsFileTest, ABusyFileFreedDuringTheWaitIsCreated) {
    FakeRun fake(false);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    const std::filesystem::path blocker = folder / "model_1.out";
    std::filesystem::create_directory(blocker);
    auto clock = std::make_shared<TickingClock>();
    clock->onWait = [blocker] { std::filesystem::remove(blocker); };
    platform::ScopedClock clockGuard(clock);
    EXPECT_EQ(output.CreateAndOpenFile(fake.solved()), 0);
    EXPECT_EQ(output.FileIsOpen, -1);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
}

// The disk fills during the run: a file-size limit makes the next data set's write fail.
TEST_F(ResultsFileTest, AFailedWriteEndsTheRunWithStatus54AndLeavesNoFile) {
    FakeRun fake(true);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    ASSERT_EQ(output.CreateAndOpenFile(fake.solved()), 0);
    ASSERT_EQ(output.WriteCurrentOutput(fake.solved()), 0);
    const std::filesystem::path path = resultsPath();
    const auto size = std::filesystem::file_size(path);

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = static_cast<rlim_t>(size);
    setrlimit(RLIMIT_FSIZE, &limited);
    const int32_t status = output.WriteCurrentOutput(fake.solved());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(status, kResultsFileWriteStatus);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(scenario().TransientOutputFileName(), "");
    EXPECT_EQ(output.FileIsOpen, 0);
}

// Damaged and short files hold nothing or answer the marker; no read leaves the file.
TEST_F(ResultsFileTest, DamagedFilesGiveMarkers) {
    const std::string good = golden("extended.out");
    auto setRecord = [](std::string bytes, int record, float value) {
        std::memcpy(bytes.data() + 4 * (record - 1), &value, 4);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 43 * 4)},
        {"cut inside the first data set", good.substr(0, 100 * 4)},
        {"cut before the last saved step", good.substr(0, (90 + 3 * 72 + 10) * 4)},
        {"more steps than data sets", setRecord(good, 27, 1e9f)},
        {"huge pipe count", setRecord(good, 5, 1e30f)},
        {"negative junction count", setRecord(good, 8, -4.0f)},
        {"not a number", setRecord(good, 7, std::numeric_limits<float>::quiet_NaN())},
        {"pipe id past the catalogue", setRecord(good, 44, 400.0f)},
        {"parameter count past the catalogue", setRecord(good, 12, 500.0f)},
        {"format 1", setRecord(good, 1, 1.0f)},
    };
    FakeRun fake(true);
    Link<SOLVMOD::TransientOutputSource>::Scoped link(&fake);
    for (const Case& c : cases) {
        scenario().TransientOutputFileName("model_9.out");
        std::ofstream(resultsPath(), std::ios::binary) << c.bytes;
        output.OpenFile(model, false, 0, true);
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14})
            for (int16_t object : {1, 2, 3})
                for (int16_t param : {1, 2, 5, 10, 22, 56, 152})
                    for (int32_t step : {0, 3, 9}) {
                        EXPECT_EQ(output.GetSingleValue(type, object, param, 0, step, "", true, 3), kNotInFile)
                            << c.what << " type " << type;
                    }
        int32_t points = 0;
        std::vector<float> values;
        output.GetRangeValues(0, 1, 1, points, values, 0, 0, 0, 1000000000, "", true);
        EXPECT_EQ(points, 0) << c.what;
        output.CloseFile(true);
    }
}

}  // namespace
