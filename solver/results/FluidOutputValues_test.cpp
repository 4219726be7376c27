/*
 * Checks the per-component columns and the single-object fill on a network of one pipe between two
 * junctions, carrying a two-component mixture. The fixture puts the network and molecular weights
 * into its own run, but the concentrations into the open model's pipe and junction lists, so
 * TearDown has to put those lists back. Most tests read a column through one helper and compare it
 * with a mass fraction, a mole fraction worked out by hand, or a marker. The run's database source
 * decides whether the rows have values at all, and some tests switch it.
 */
#include "solver/results/FluidOutputValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLibState.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ResultsRunTestSupport.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/results/SentinelTestValues.h"
#include "testsupport/OpenModelMixture.h"
#include "testsupport/ModelOfItsOwn.h"
#include "model/junctions/JunctionsState.h"

namespace {

using SOLVMOD::SetupJctType;

using resultstest::kNotApplicable;
using resultstest::kNoSolution;

// Methane (library 31, MW 16) and carbon dioxide (library 47, MW 44): J1 -> pipe 1 -> J2, a quarter methane by
// mass in the pipe, half in J2.
class FluidOutputTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    // Handed afresh on each call. The parts refer to own_'s data, so what SetUp assigns through
    // one call is seen by the next.
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().flow.SystemProperties.FluidDatabaseSource = 2;
        ChemLib::MixtureModuleState& library = mixture_;
        library.componentCount = 2;
        // Three elements for two components, as the set is indexed from 1.
        library.set.assign(3, ChemLib::SetMember{});
        library.set[1].number = 31;
        library.set[2].number = 47;
        run().flow.FluidComponentData.assign(3, SOLVMOD::FluidComponent{});
        run().flow.FluidComponentData[1].MW = 16;
        run().flow.FluidComponentData[2].MW = 44;
        // Replaces the whole network, so it must come before the mixture pointer is set and the
        // junctions and pipe are added; done later, it would discard them.
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.Mixture = &mixture_;
        run().net.AddJct(1, SetupJctType::Tank);
        run().net.AddJct(2, SetupJctType::Tank);
        run().net.AddPipe(1, 1, 2);
        // Kept before the list is overwritten, because the pipes belong to the open model and
        // outlive this test.
        savedPipes_ = model.PipeList().Pipes;
        model.PipeList().Pipes.assign(2, CPipe{});
        model.PipeList().Pipes[1].InitializeConcentrations(2);
        model.PipeList().Pipes[1].OutputConc(1, 0.25);
        model.PipeList().Pipes[1].OutputConc(2, 0.75);
        model.JunctionList().Junctions.assign(3, nullptr);
        for (int j = 1; j <= 2; ++j) {
            model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
            model.JunctionList().Junctions[static_cast<size_t>(j)]->InitializeConcentrations(2);
        }
        // Only junction 2 gets fractions. Junction 1 stays as initialized, which the tests use as
        // the case without concentrations.
        model.JunctionList().Junctions[2]->OutputConc(1, 0.5);
        model.JunctionList().Junctions[2]->OutputConc(2, 0.5);
    }
    // Undoes SetUp before the base fixture, which was set up first, takes down its own part. The
    // pipes return as saved; the junction list is left with two empty slots.
    void TearDown() override {
        model.PipeList().Pipes = savedPipes_;
        model.JunctionList().Junctions.assign(2, nullptr);
        run().net = SOLVMOD::NetworkOfOpenModel();
        ChemLib::ResetChemLib(mixture_);
        flowtest::AirPipe::TearDown();
    }
    // Row selection 0 without a list gives one value per object at the object's own number. The
    // array starts at 123.0, so an element that was never written can be told from a zero or a
    // marker.
    std::vector<double> column(int32_t type, int16_t id, int16_t fluid) {
        std::vector<double> values(3, 123.0);
        SOLVMOD::GetFluidOutputValues(run(), nullptr, values, type, id, fluid, 0, -1, false);
        return values;
    }
    // Mass over molecular weight gives the moles. Equal masses of 0.5 give 0.03125 and about
    // 0.01136, so the methane fraction is about 0.733.
    double mole(double methane, double other, bool ofMethane) {
        const double a = methane / 16, b = other / 44;
        return (ofMethane ? a : b) / (a + b);
    }

    // The run's model's mixture: the components the library loaded for it.
    ChemLib::MixtureModuleState mixture_;
    std::vector<CPipe> savedPipes_;
};

TEST_F(FluidOutputTest, TableFluidIndexIsTheLibraryIdentifierOfALibraryRun) {
    struct Case {
        int16_t source, fluid, expected;
    };
    // Sources 2 and 3 answer with the library number, and sources 1 and 4 with -1. Positions 0 and
    // 3 lie outside the two components and give -1 even in a library run.
    const Case cases[] = {
        {2, 1, 31}, {2, 2, 47}, {2, 0, -1}, {2, 3, -1}, {3, 2, 47}, {1, 1, -1}, {4, 1, -1},
    };
    for (const Case& c : cases) {
        run().flow.SystemProperties.FluidDatabaseSource = c.source;
        EXPECT_EQ(SOLVMOD::GetTableFluidIndex(run().flow.SystemProperties, mixture_, c.fluid), c.expected) << "source " << c.source << " fluid " << c.fluid;
    }
}

// A run's fluid rows are its own model's components: with a model of one pure gas open beside it, the run's
// second component still has its fractions (a quarter methane, three quarters carbon dioxide in pipe 1).
TEST_F(FluidOutputTest, FluidRowsAreThoseOfTheRunsOwnMixtureWhateverModelIsOpen) {
    // With a single component here, position 2 does not exist in the open mixture. Reading that
    // mixture instead of the run's would make these rows "N/A".
    testsupport::ModelOfItsOwn pureGas;
    pureGas.pieces.Mixture.componentCount = 1;
    pureGas.pieces.Mixture.set.assign(2, ChemLib::SetMember{});
    pureGas.pieces.Mixture.set[1].number = 31;
    // Has to be a named object, so that the other mixture stays open until the checks below are
    // done.
    const testsupport::OpenModelMixtureTaken open(pureGas.pieces.Mixture);
    EXPECT_NEAR(column(13, 56, 2)[1], 0.75, 1e-6);
    EXPECT_NEAR(column(13, 57, 2)[1], mole(0.25, 0.75, false), 1e-6);
    EXPECT_NEAR(column(14, 31, 2)[2], 0.5, 1e-6);
}

TEST_F(FluidOutputTest, MassAndMoleFractionsOfPipesAndJunctions) {
    struct Case {
        int32_t type;
        int16_t id, fluid;
        size_t row;
        double expected;
    };
    // Pipe cases read row 1 and junction cases row 2, the objects that were given fractions.
    const Case cases[] = {
        {13, 56, 1, 1, 0.25},  {13, 56, 2, 1, 0.75},  {13, 57, 1, 1, mole(0.25, 0.75, true)},
        {13, 57, 2, 1, mole(0.25, 0.75, false)},       {14, 31, 1, 2, 0.5},
        {14, 32, 1, 2, mole(0.5, 0.5, true)},          {14, 32, 2, 2, mole(0.5, 0.5, false)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(column(c.type, c.id, c.fluid)[c.row], c.expected, 1e-6)
            << "type " << c.type << " id " << c.id << " fluid " << c.fluid;
    // A junction without concentrations of its own has none of either component.
    EXPECT_EQ(column(14, 31, 1)[1], 0.0);
}

TEST_F(FluidOutputTest, ClosedObjectsUnknownFluidsAndUnansweredIds) {
    // Statuses 1 and 3 are both tried, since any status other than 0 means there is no solution.
    run().net.Pipe(1).ModelStatus = 1;
    EXPECT_EQ(column(13, 56, 1)[1], kNoSolution);
    run().net.Jct(2).ModelStatus = 3;
    EXPECT_EQ(column(14, 32, 2)[2], kNoSolution);
    // Opened again so that the markers expected next come from the unknown fluid and the database
    // source, not from the closed pipe.
    run().net.Pipe(1).ModelStatus = 0;
    // A fluid the library does not know has no value in any row.
    EXPECT_EQ(column(13, 56, 3)[1], kNotApplicable);
    run().flow.SystemProperties.FluidDatabaseSource = 1;
    EXPECT_EQ(column(13, 56, 1)[1], kNotApplicable);
    // Ids that are not per-fluid leave the array as it was.
    run().flow.SystemProperties.FluidDatabaseSource = 2;
    // The pairs are an id that is no per-fluid parameter, a pipe id asked of junctions, a junction
    // id asked of pipes, and an object type that is neither.
    for (const auto& [type, id] : {std::pair{13, 4}, std::pair{14, 56}, std::pair{13, 31}, std::pair{5, 56}}) {
        const std::vector<double> values = column(type, static_cast<int16_t>(id), 1);
        EXPECT_EQ(values[1], 123.0) << type << " " << id;
        EXPECT_EQ(values[2], 123.0) << type << " " << id;
    }
}

TEST_F(FluidOutputTest, FillingOneObjectLeavesTheOthers) {
    std::vector<double> values(3, 123.0);
    SOLVMOD::FillFluidParameterArray(run(), 14, 31, 2, 2, values);
    // Object index 2 writes element 2 alone. The later call with index 0 covers every junction, so
    // element 1 changes from 123.0 to junction 1's zero.
    EXPECT_EQ(values[1], 123.0);
    EXPECT_EQ(values[2], 0.5);
    SOLVMOD::FillFluidParameterArray(run(), 14, 31, 2, 0, values);
    EXPECT_EQ(values[1], 0.0);
}

}  // namespace
