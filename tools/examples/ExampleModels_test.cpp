/*
 * Builds the example models from the engineering database and checks them as objects, as written
 * files and as read back by the model-file reader. Most tests open a build session, call a builder
 * through the session's model and then look at the result through the fixture's own handle, which
 * works because both stand for the model in use. A builder resets that model first, so one session
 * can build both examples in turn. The session puts back what it replaced when it goes out of
 * scope; what a test changes beyond that, such as the model's file path or a manager it installs
 * itself, the test puts back.
 */
#include "tools/examples/ExampleModels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/WorkingModelObjects.h"
#include "foundation/CRawDataManager.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "fluids/FluidCatalogue.h"
#include "fluids/SystemProperties.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "platform/Prompt.h"
#include "units/UnitsConversion.h"
#include "solver/run/RunBatch.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ModelOfItsOwn.h"
#include "tools/examples/ModelBuilding.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"
#include "files/FilesState.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readWholeFile;
using testsupport::TempFolder;

// The source folder comes from the build, so the database and the committed examples are found
// whatever folder the tests run in. kDatabase is made from kSource and has to stay below it:
// constants of one source file are initialised in the order they are written.
const std::string kSource = STRAVO_SOURCE_DIR;
const std::string kDatabase = kSource + "/data/Stravo4.dat";

// Made anew for each test. The members are set up in the order written and torn down in reverse,
// so the answerer exists before the guard that installs it and outlives that guard. The model
// handle owns nothing a test builds; objects left in the model in use would still be there for the
// next test.
class ExampleModelsTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard{answers};
    TempFolder folder{"stravo-examples"};
    // The model in use, which a session builds into and the reader reads into.
    const Model model = OpenModel();
};

using Builder = void (*)(const Model&);
// Pairs a builder with the file name its model is written under; the name also labels failures in
// the tests that loop over both examples.
struct Example {
    const char* file;
    Builder build;
};
const Example kExamples[] = {{ExampleModels::kGasNetworkFile, &ExampleModels::BuildGasNetwork},
                             {ExampleModels::kSteamLineFile, &ExampleModels::BuildSteamLine}};

// Compares the generator's output with the files in the examples folder byte for byte, so a change
// to a builder, the database or the writer shows here until the files are generated again. The
// check for an empty file comes first, since two empty texts would compare equal. The texts are
// compared inside EXPECT_TRUE so that a difference prints the file's name and not two whole model
// files.
TEST_F(ExampleModelsTest, CommittedExamplesAreWhatTheWriterWritesToday) {
    ASSERT_EQ(ExampleModels::WriteAllExamples(kDatabase, folder.path().string()), "");
    for (const char* name : {ExampleModels::kGasNetworkFile, ExampleModels::kSteamLineFile, ExampleModels::kBatchListFile}) {
        const std::string fresh = readWholeFile(folder / name);
        ASSERT_FALSE(fresh.empty()) << name;
        const std::string committed = readWholeFile(fs::path(kSource) / ExampleModels::kExamplesFolder / name);
        // Regenerate with: make_example_models data/Stravo4.dat examples
        EXPECT_TRUE(fresh == committed) << name << " differs from the generator's output";
    }
}

// The list's text ends in CR LF after its last name, so the reader has to drop the line ends and
// make no third, empty entry of that ending.
TEST_F(ExampleModelsTest, BatchListNamesBothModelsFromTheSourceFolder) {
    EXPECT_EQ(SOLVMOD::ReadBatchListText(ExampleModels::BatchListText()),
              (std::vector<std::string>{"examples/gas_network.svx", "examples/steam_line.svx"}));
}

// Asks in two ways: UndefinedObjects has each object work out its status afresh, while the loops
// below read the Defined flag stored in it. Both have to agree that the example is complete.
TEST_F(ExampleModelsTest, EveryJunctionAndPipeIsDefinedAndTheFluidComplete) {
    ExampleModels::BuildSession session(kDatabase);
    for (const Example& example : kExamples) {
        example.build(session.model());
        EXPECT_TRUE(FLUID::IsSystemPropertiesComplete(session.model().SystemProperties())) << example.file;
        const std::vector<std::string> undefined = ExampleModels::UndefinedObjects(session.model());
        EXPECT_TRUE(undefined.empty()) << example.file << ": " << ::testing::PrintToString(undefined);
        // Junctions and pipes are counted from 1; slot 0 of either list is no object of the model.
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) EXPECT_TRUE(model.JunctionList().Junctions[static_cast<size_t>(i)]->Defined) << i;
        for (int16_t i = 1; i <= model.PipeList().NumPipes; ++i) EXPECT_TRUE(model.PipeList().Pipes[static_cast<size_t>(i)].Defined) << i;
    }
}

// Reading a written model back makes the same junctions, pipes and fluid again.
TEST_F(ExampleModelsTest, WrittenModelsReadBackToTheSameObjects) {
    ExampleModels::BuildSession session(kDatabase);
    WorkingModelObjects objects;
    for (const Example& example : kExamples) {
        example.build(session.model());
        // The records are taken as text before anything is cleared, because the objects they
        // describe are destroyed below and rebuilt from the file.
        const std::vector<std::string> jcts = objects.JunctionRecords(session.model());
        const std::vector<std::string> pipes = objects.PipeRecords(session.model());
        const std::string fluid = model.SystemProperties().Fluid(1)->BuildData();
        const int16_t source = model.SystemProperties().FluidDatabaseSource;
        const std::string path = (folder / example.file).string();
        ASSERT_TRUE(ExampleModels::WriteWorkingModel(path)) << example.file;

        // Empties the model, so that whatever the comparison finds afterwards came from the file
        // and not from the build. The pipe list keeps one element, its unused slot 0, as pipe 1
        // has to land at index 1.
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
        COMPDATA::SetSystemPropertiesDefaults(model.SystemProperties());
        // Replaces the builder's scenarios too, with a lone base scenario made current, the same
        // name that is set again once the file is read.
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.Files().ScenarioManager->ClearAllScenarios();
        model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        // WriteWorkingModel put the earlier path back when it returned, so the path has to be set
        // again for the reader.
        OpenModel().Document().ModelFilePath = path;
        // 0 means the file was read; on any other result the last message the scripted answerer
        // received is printed as the likely reason.
        ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0) << example.file << " " << answers->lastMessage();
        ASSERT_EQ(model.Files().ScenarioManager->SetScenario(model, nullptr, "Base Scenario"), "") << example.file;

        EXPECT_EQ(objects.JunctionRecords(model), jcts) << example.file;
        EXPECT_EQ(objects.PipeRecords(model), pipes) << example.file;
        ASSERT_NE(model.SystemProperties().Fluid(1), nullptr);
        EXPECT_EQ(model.SystemProperties().Fluid(1)->BuildData(), fluid) << example.file;
        EXPECT_EQ(model.SystemProperties().FluidDatabaseSource, source) << example.file;
        // The answerer serves the whole test, so this also holds for messages raised while the
        // example was built and written, and a message from the first example would show again at
        // the second.
        EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
        // The model as read is one the run accepts: every object defined.
        EXPECT_TRUE(COMPDATA::AreAllObjectsDefined(model.PipeList(), model.JunctionList())) << example.file;
        EXPECT_TRUE(FLUID::IsSystemPropertiesComplete(model.SystemProperties())) << example.file;
        // Priced from a cost database, a bundled pipe pays its prices in full, and its service time has a unit.
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
            // A multiplier written with no unit is read in the program's preferred one, percent.
            EXPECT_EQ(pipe.CostMultUnits, "Percent") << example.file << " pipe " << pipe.Number();
            // The product is the share of the price that is paid. A multiplier of 100 in percent
            // gives 100 x 0.01 = 1, the full price; a bare 1 taken as percent would give 0.01 and
            // fail.
            for (const int16_t type : {1, 2, 3})
                EXPECT_FLOAT_EQ(pipe.GetCostMult(type) * Units::GetPercentFactorToDecimal(pipe.CostMultUnits), 1.0f)
                    << example.file << " pipe " << pipe.Number() << " cost type " << type;
            EXPECT_EQ(pipe.ServiceUnits, "years") << example.file << " pipe " << pipe.Number();
        }
    }
    // The session does not restore the file path, so it is cleared here; otherwise the model in
    // use would go on naming a file in this test's temporary folder.
    OpenModel().Document().ModelFilePath.clear();
}

// Each pipe runs from the centre of its upstream junction's icon to its downstream one's, so that finding the
// connections again from the drawing gives the lists the model holds.
TEST_F(ExampleModelsTest, ConnectionsAreThoseTheDrawingShows) {
    ExampleModels::BuildSession session(kDatabase);
    for (const Example& example : kExamples) {
        example.build(session.model());
        // Signed pipe numbers by junction number, as the builder connected them. In the gas
        // network J3 ends pipe 2 and starts pipes 3 and 4, so its entries are 2, -3 and -4.
        std::map<int16_t, std::vector<int16_t>> before;
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) {
            CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(i)];
            for (int16_t k = 1; k <= jct.NumberOfPipes(); ++k) before[jct.Number()].push_back(jct.PipeNumber(k));
        }
        // Every junction finds its pipes again before the first new list is read below, so the
        // comparison sees the finished result.
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) model.JunctionList().Junctions[static_cast<size_t>(i)]->SetConnectedPipes(false);
        for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) {
            CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(i)];
            std::vector<int16_t> after;
            for (int16_t k = 1; k <= jct.NumberOfPipes(); ++k) after.push_back(jct.PipeNumber(k));
            // Compared as multisets: the order in which the pipes are found may differ, but a pipe
            // that is lost, listed twice or given the wrong sign fails.
            EXPECT_EQ(std::multiset<int16_t>(after.begin(), after.end()),
                      std::multiset<int16_t>(before[jct.Number()].begin(), before[jct.Number()].end()))
                << example.file << " J" << jct.Number();
        }
        // Every pipe's end junctions list it with the sign of that end: negative at the inlet.
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
            // The index is the junction's position in the list and the label its number; the two
            // checks below make sure that both lead to the same junction.
            const CJctCommon& up = *model.JunctionList().Junctions[static_cast<size_t>(pipe.UpstreamJctIndex)];
            const CJctCommon& down = *model.JunctionList().Junctions[static_cast<size_t>(pipe.DownstreamJctIndex)];
            EXPECT_EQ(up.Number(), pipe.UpstreamJctLabel);
            EXPECT_EQ(down.Number(), pipe.DownstreamJctLabel);
            EXPECT_GT(up.PipeConnectedAt(static_cast<int16_t>(-pipe.Number())), 0);
            // PipeConnectedAt gives a position in the junction's list, and the sign is read from
            // the entry there. Gas pipe 2 runs from J2 to J3, so J2 has to hold -2 and J3 has to
            // hold 2.
            EXPECT_LT(up.PipeNumber(up.PipeConnectedAt(pipe.Number())), 0);
            EXPECT_GT(down.PipeNumber(down.PipeConnectedAt(pipe.Number())), 0);
        }
    }
}

// The check lists the objects of the model handed: a second model's undefined pipe, none of the complete example
// in use beside it.
TEST_F(ExampleModelsTest, UndefinedObjectsAreThoseOfTheModelHanded) {
    ExampleModels::BuildSession session(kDatabase);
    ExampleModels::BuildGasNetwork(session.model());
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    // The new pipe lands behind the unused slot 0, at index 1, where NumPipes = 1 makes the check
    // look for it.
    pipes.Pipes.emplace_back();
    pipes.NumPipes = 1;
    pipes.Pipes[1].PipeIndex = 1;
    pipes.Pipes[1].Name("Loose End");
    const Model other = beside.model;
    const std::vector<std::string> undefined = ExampleModels::UndefinedObjects(other);
    ASSERT_FALSE(undefined.empty());
    // The pipe was given a name but no number, hence P0. Searching backwards from position 0 can
    // match only at the start of the line, so this tests the prefix.
    for (const std::string& line : undefined) EXPECT_EQ(line.rfind("P0 Loose End:", 0), 0u) << line;
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
    EXPECT_EQ(model.PipeList().NumPipes, 10) << "the model in use keeps its pipes";
}

// A model reset for building starts again with raw data sets of its own, none; the model in use keeps its sets.
TEST_F(ExampleModelsTest, AResetModelStartsWithNoRawDataOfItsOwn) {
    // No session runs in this test, so it sets the model's own raw data manager aside and puts it
    // back itself.
    std::unique_ptr<CRawDataManager> saved = std::move(model.FoundationPiece().RawDataManager);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    CRawDataManager* const open = model.RawData();
    open->CreateRawDataSet("Open Curve");
    testsupport::ModelOfItsOwn other;
    other.model.RawData()->CreateRawDataSet("Old Curve");

    ModelBuilding::ResetWorkingModel(other.model);
    // The findings are copied into locals before the manager goes back, because that assignment
    // destroys the one `open` points to. The sets are counted only if `open` is still the model's
    // manager, as the pointer would dangle otherwise; -1 stands for that case. The checks come
    // after the restore, so a failed ASSERT cannot skip it.
    const bool openKept = model.RawData() == open;
    const int openSets = openKept ? open->NumRawDataSets() : -1;
    model.FoundationPiece().RawDataManager = std::move(saved);
    ASSERT_NE(other.model.RawData(), nullptr);
    EXPECT_EQ(other.model.RawData()->NumRawDataSets(), 0);
    EXPECT_TRUE(openKept) << "the model in use's raw data was replaced";
    EXPECT_EQ(openSets, 1);
}

TEST_F(ExampleModelsTest, GasNetworkHasItsLoopCompressorRegulatorAndDeliveries) {
    ExampleModels::BuildSession session(kDatabase);
    ExampleModels::BuildGasNetwork(session.model());
    EXPECT_EQ(model.SystemProperties().Fluid(1)->Fluidname, "Methane");
    EXPECT_GT(model.SystemProperties().Fluid(1)->MolecularWeight, 16.0f);
    ASSERT_EQ(model.PipeList().NumPipes, 10);
    // A connected network of N junctions and N pipes holds exactly one independent loop.
    EXPECT_EQ(model.PipeList().NumPipes - model.JunctionList().NumJcts + 1, 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Tank)], 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::ControlValve)], 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::AssignedFlow)], 3);
    // The loop below passes over junctions of other types without a word, so these counts make
    // sure that it meets a compressor and three deliveries to check.
    ASSERT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::CompressorFan)], 1);
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) {
        CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (auto* delivery = dynamic_cast<CJctFlowKnown*>(jct.SpecificJunctionType())) {
            EXPECT_EQ(delivery->PositionCode, FlowKnownPosition::Outflow) << jct.Name();
            EXPECT_GT(delivery->FlowValue, 0.0f) << jct.Name();
        }
        if (auto* compressor = dynamic_cast<CJctCompressor*>(jct.SpecificJunctionType())) {
            const CCompressorConfiguration* curve = compressor->CompConfig(compressor->CurrentConfig);
            ASSERT_NE(curve, nullptr);
            // The curve falls from its shut-off rise through the design point.
            auto rise = [&](float q) {
                // At 400 m3/hr: 6 - 0.0476 - 0.9524 = 5 bar; at 700 m3/hr: 6 - 0.0833 - 2.9167 = 3
                // bar. The coefficients are rounded, so the two computed points get a wider
                // tolerance than the shut-off value.
                return curve->CurveFitConstant(0) + curve->CurveFitConstant(1) * q + curve->CurveFitConstant(2) * q * q;
            };
            EXPECT_NEAR(rise(0), 6.0f, 1e-4);
            EXPECT_NEAR(rise(400), 5.0f, 1e-3);
            EXPECT_NEAR(rise(700), 3.0f, 1e-3);
        }
    }
}

TEST_F(ExampleModelsTest, PipeSizesAreTheCatalogueSchedules) {
    // ASME B36.10M standard-weight inside diameters, inches.
    const std::map<std::string, float> kStandardBore = {
        {"3 inch", 3.068f}, {"4 inch", 4.026f}, {"6 inch", 6.065f}, {"8 inch", 7.981f}};
    ExampleModels::BuildSession session(kDatabase);
    for (const Example& example : kExamples) {
        example.build(session.model());
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
            // Stops at a size the table lacks, before at() below would throw for it. An example
            // that starts using another pipe size needs its bore added above.
            ASSERT_EQ(kStandardBore.count(pipe.Size), 1u) << pipe.Size;
            EXPECT_EQ(pipe.MaterialType, "STD");
            EXPECT_FLOAT_EQ(pipe.ID(), kStandardBore.at(pipe.Size)) << pipe.Name();
            EXPECT_EQ(pipe.IDUnits(), "inches");
            EXPECT_EQ(pipe.RoughnessDB(), "Commercial Steel");
            EXPECT_EQ(pipe.RoughnessUnits(), "feet");
        }
    }
}

TEST_F(ExampleModelsTest, SteamLineIsInsulatedSuperheatedSteam) {
    ExampleModels::BuildSession session(kDatabase);
    ExampleModels::BuildSteamLine(session.model());
    EXPECT_EQ(model.SystemProperties().FluidDatabaseSource, FluidSource::SteamTables);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::AssignedPressure)], 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Bend)], 2);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::Valve)], 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[code(JctTypeCode::AssignedFlow)], 1);
    // Without a pipe the loop would check nothing and the test would still pass.
    ASSERT_GT(model.PipeList().NumPipes, 0);
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        EXPECT_EQ(pipe.HeatTransferModel, 2) << pipe.Name();
        EXPECT_TRUE(pipe.HTResistance(HTLayerKind::Insulation1).Applied) << pipe.Name();
        // The builder gives 50 mm, read back here in feet: 0.05 m x 3.28084 = 0.1640 ft.
        EXPECT_NEAR(pipe.HTResistance(HTLayerKind::Insulation1).ThicknessFeet(0), 0.05 * 3.28084, 1e-4);
    }
}

// The two cases fail at different stages. With no database the session's constructor throws before
// anything is written, and its text is returned. With a missing folder the session and the gas
// network succeed and the first write fails, which ends the run before the steam line and the
// batch list.
TEST_F(ExampleModelsTest, FailuresAreReportedAndLeaveNoBatchList) {
    const struct {
        std::string database, folder, says;
    } kCases[] = {
        {(folder / "absent.dat").string(), folder.path().string(), "gives no pipe catalogue"},
        {kDatabase, (folder / "no such folder").string(), "Cannot write gas_network.svx"},
    };
    for (const auto& c : kCases) {
        const std::string failure = ExampleModels::WriteAllExamples(c.database, c.folder);
        // Only part of the text is looked for, since the first message also holds the database's
        // path, which differs from run to run.
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
        EXPECT_FALSE(fs::exists(fs::path(c.folder) / ExampleModels::kGasNetworkFile)) << c.says;
        EXPECT_FALSE(fs::exists(fs::path(c.folder) / ExampleModels::kBatchListFile)) << c.says;
    }
}

TEST_F(ExampleModelsTest, ASessionPutsBackWhatItReplacedEvenWhenItsSetUpFails) {
    // Gives the model a manager whose address can be recognised later. The session holds it while
    // it runs and has to hand back this very object, not an equal one.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    CScenarioManager* const before = model.Files().ScenarioManager.get();
    {
        ExampleModels::BuildSession session(kDatabase);
        ExampleModels::BuildGasNetwork(session.model());
        EXPECT_NE(model.Files().ScenarioManager.get(), before);
        EXPECT_NE(Link<ScenarioWorkingObjects>::get(), nullptr);
    }
    EXPECT_EQ(model.Files().ScenarioManager.get(), before);
    EXPECT_EQ(Link<ScenarioWorkingObjects>::get(), nullptr);
    // The session fills in the percent and long-time units where they are empty; afterwards the
    // preferences have to match freshly made ones again.
    EXPECT_EQ(model.ParameterPrefs().PreferredUnits, ParameterPreferences{}.PreferredUnits);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
    EXPECT_EQ(model.SystemProperties().NumberOfFluids, 0);
    // The database is found wanting in the constructor's body, when the session's state is already
    // complete. The session's own destructor does not run then, but that of its state member does,
    // and this is what puts the manager back for the next check.
    EXPECT_THROW(ExampleModels::BuildSession((folder / "absent.dat").string()), std::runtime_error);
    EXPECT_EQ(model.Files().ScenarioManager.get(), before);
    // Removes the manager this test installed, so that it does not stay in the model in use after
    // the test.
    model.Files().ScenarioManager.reset();
}

}  // namespace
