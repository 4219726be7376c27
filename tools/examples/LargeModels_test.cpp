#include "tools/examples/LargeModels.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "files/Model.h"
#include "fluids/FluidsState.h"
#include "fluids/SystemProperties.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "platform/Prompt.h"
#include "tools/examples/ExampleModels.h"
#include "model/junctions/JunctionsState.h"

namespace large_models_tests {

const std::string kLargeModelDatabase = std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat";

class LargeModelsTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answererGuard{answers};
    ExampleModels::BuildSession session{kLargeModelDatabase};
    const Model model = session.model();
};

// Junction k's pipe (number k - 1) comes from junction k / 2; the leaves take the deliveries, the root supplies.
TEST_F(LargeModelsTest, TreeJoinsEachJunctionToItsParentInHeapOrder) {
    LargeModels::BuildTree(session.model(), 11);
    ASSERT_EQ(model.JunctionList().NumJcts, 11);
    ASSERT_EQ(model.PipeList().NumPipes, 10);
    for (int16_t k = 2; k <= 11; ++k) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(k - 1)];
        EXPECT_EQ(pipe.Number(), k - 1);
        EXPECT_EQ(pipe.UpstreamJctLabel, k / 2) << "pipe " << k - 1;
        EXPECT_EQ(pipe.DownstreamJctLabel, k) << "pipe " << k - 1;
    }
    EXPECT_EQ(model.JunctionList().Junctions[1]->JctType, code(JctTypeCode::Tank));
    EXPECT_EQ(model.JunctionList().Junctions[5]->JctType, code(JctTypeCode::Branch));
    EXPECT_EQ(model.JunctionList().Junctions[6]->JctType, code(JctTypeCode::AssignedFlow));
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
    // Every junction but the supply starts from the supply pressure, and keeps it when its record is read back:
    // a guess of the head kind loses its value on reading, and the 30 000-junction tree then started from the
    // default guesses, up to 14 times its supply pressure.
    for (size_t k : {size_t{2}, size_t{6}, size_t{11}}) {
        CJctCommon& jct = *model.JunctionList().Junctions[k];
        const std::string record = jct.BuildData(false);
        jct.InitialPressure = 0.0;
        jct.InitialPressureUnits = "None";
        jct.ParseData(model.PipeGroups(), model.RawData(), record, false, 0.0f);
        EXPECT_DOUBLE_EQ(jct.InitialPressure, 20.0) << "J" << k;
        EXPECT_EQ(jct.InitialPressureUnits, "barG") << "J" << k;
    }
    EXPECT_EQ(model.JunctionList().Junctions[1]->InitialPressureUnits, "None");
}

// Labelled, the window's tree names junction k Jk and is otherwise the same tree.
TEST_F(LargeModelsTest, ALabelledTreeNamesEachJunctionByItsNumber) {
    LargeModels::BuildTree(session.model(), 11);
    EXPECT_NE(model.JunctionList().Junctions[7]->Name(), "J7");
    LargeModels::BuildTree(session.model(), 11, true);
    ASSERT_EQ(model.JunctionList().NumJcts, 11);
    for (size_t k : {size_t{1}, size_t{7}, size_t{11}}) EXPECT_EQ(model.JunctionList().Junctions[k]->Name(), "J" + std::to_string(k));
    EXPECT_EQ(model.PipeList().Pipes[9].UpstreamJctLabel, 5);
    EXPECT_EQ(model.JunctionList().Junctions[11]->JctType, code(JctTypeCode::AssignedFlow));
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
}

// Every node has its two to four neighbours; the tanks sit at the corners and the middles of the edges, every third
// inner node delivers, every pipe keeps the ground's temperature, and no junction has a starting pressure.
TEST_F(LargeModelsTest, LatticeJoinsEveryNodeToItsNeighbours) {
    LargeModels::BuildLattice(session.model(), 5);
    ASSERT_EQ(model.JunctionList().NumJcts, 25);
    ASSERT_EQ(model.PipeList().NumPipes, 40);
    const int expected[25] = {2, 3, 3, 3, 2, 3, 4, 4, 4, 3, 3, 4, 4, 4, 3, 3, 4, 4, 4, 3, 2, 3, 3, 3, 2};
    for (int16_t j = 1; j <= 25; ++j) EXPECT_EQ(model.JunctionList().Junctions[static_cast<size_t>(j)]->NumberOfPipes(), expected[j - 1]) << "J" << j;
    for (int16_t j : {1, 3, 5, 11, 15, 21, 23, 25}) EXPECT_EQ(model.JunctionList().Junctions[static_cast<size_t>(j)]->JctType, code(JctTypeCode::Tank)) << "J" << j;
    // Inner nodes (column, row) with row + column a multiple of 3: (2, 1), (1, 2), (3, 3), each a third of the flow.
    for (int16_t j : {8, 12, 19}) {
        const auto* branch = dynamic_cast<const CJctBranch*>(model.JunctionList().Junctions[static_cast<size_t>(j)]->SpecificJunctionType());
        ASSERT_NE(branch, nullptr) << "J" << j;
        EXPECT_NEAR(branch->BoundaryFlowValue, -20000.0 / 3.0, 0.01) << "J" << j;
        EXPECT_TRUE(branch->IsThereBoundaryFlow()) << "J" << j;
    }
    for (int16_t j = 1; j <= 25; ++j) EXPECT_EQ(model.JunctionList().Junctions[static_cast<size_t>(j)]->InitialPressureUnits, "None") << "J" << j;
    for (int16_t p = 1; p <= 40; ++p) EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(p)].HeatTransferModel, 1) << "P" << p;
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
}

// On request the inner nodes start on an even fall from the 20 barG corner to the 19 barG one: (row + column) / 8.
TEST_F(LargeModelsTest, LatticeWithStartingPressures) {
    LargeModels::BuildLattice(session.model(), 5, true);
    const std::pair<size_t, double> starts[] = {{2, 20.0 - 1.0 / 8.0}, {7, 20.0 - 2.0 / 8.0}, {19, 20.0 - 6.0 / 8.0}};
    for (const auto& [k, barG] : starts) {
        EXPECT_NEAR(model.JunctionList().Junctions[k]->InitialPressure, barG, 1e-6) << "J" << k;
        EXPECT_EQ(model.JunctionList().Junctions[k]->InitialPressureUnits, "barG") << "J" << k;
    }
    EXPECT_EQ(LargeModels::LatticeFileName(40, true), "lattice_40x40_started.svx");
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
}

// The chain turns at each row's end; its last pipe closes a loop a row back, and its tank and deliveries make it a
// model that runs.
TEST_F(LargeModelsTest, ChainRunsRowByRowAndClosesOneLoop) {
    LargeModels::BuildChain(session.model(), 250);
    ASSERT_EQ(model.JunctionList().NumJcts, 250);
    ASSERT_EQ(model.PipeList().NumPipes, 250);
    for (int16_t p = 1; p < 250; ++p) {
        EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(p)].UpstreamJctLabel, p) << "P" << p;
        EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(p)].DownstreamJctLabel, p + 1) << "P" << p;
    }
    EXPECT_EQ(model.PipeList().Pipes[250].UpstreamJctLabel, 250);
    EXPECT_EQ(model.PipeList().Pipes[250].DownstreamJctLabel, 150);
    // Row 0 runs left to right, row 1 back: J100 and J101 stand one above the other, as do J1 and J200.
    EXPECT_FLOAT_EQ(model.JunctionList().Junctions[100]->ImageLeft(), model.JunctionList().Junctions[101]->ImageLeft());
    EXPECT_FLOAT_EQ(model.JunctionList().Junctions[1]->ImageLeft(), model.JunctionList().Junctions[200]->ImageLeft());
    EXPECT_GT(model.JunctionList().Junctions[101]->ImageTop(), model.JunctionList().Junctions[100]->ImageTop());
    EXPECT_LT(model.JunctionList().Junctions[1]->ImageLeft(), model.JunctionList().Junctions[2]->ImageLeft());
    EXPECT_EQ(model.JunctionList().Junctions[1]->JctType, code(JctTypeCode::Tank));
    EXPECT_EQ(model.JunctionList().Junctions[7]->Name(), "J7");
    EXPECT_DOUBLE_EQ(model.JunctionList().Junctions[7]->InitialPressure, 20.0);
    EXPECT_EQ(model.JunctionList().Junctions[7]->InitialPressureUnits, "barG");
    int delivering = 0;
    for (int16_t j = 2; j <= 250; ++j) {
        const auto* branch = dynamic_cast<const CJctBranch*>(model.JunctionList().Junctions[static_cast<size_t>(j)]->SpecificJunctionType());
        ASSERT_NE(branch, nullptr) << "J" << j;
        EXPECT_EQ(branch->IsThereBoundaryFlow(), j % 10 == 0) << "J" << j;
        if (branch->IsThereBoundaryFlow()) {
            ++delivering;
            EXPECT_NEAR(branch->BoundaryFlowValue, -2000.0 / 25.0, 1e-3) << "J" << j;
        }
    }
    EXPECT_EQ(delivering, 25);
    for (int16_t p = 1; p <= 250; ++p) EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(p)].HeatTransferModel, 1) << "P" << p;
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
    EXPECT_EQ(LargeModels::ChainFileName(9999), "chain_9999.svx");
}

// The drawn lattice: three supplies inside the mesh, each split into one assigned pressure per pipe; nine
// junctions in ten deliver their own flows, 13.5 kg/s in all; lengths, bores and flows come from the seed alone; no junction
// has a starting pressure; the gas's density comes from its table.
TEST_F(LargeModelsTest, DrawnLatticeHasInteriorSuppliesRandomPipesAndNoStartingPressures) {
    const int side = 8;
    LargeModels::BuildDrawnLattice(session.model(), side);
    // Supplies at (2, 2), (6, 2) and (4, 6): four pipes each, so three more junctions each.
    ASSERT_EQ(model.JunctionList().NumJcts, side * side + 9);
    ASSERT_EQ(model.PipeList().NumPipes, 2 * side * (side - 1));
    int supplies = 0;
    double delivered = 0.0;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(j)];
        EXPECT_EQ(jct.InitialPressureUnits, "None") << "J" << jct.Number();
        if (jct.JctType == code(JctTypeCode::AssignedPressure)) {
            ++supplies;
            EXPECT_EQ(jct.NumberOfPipes(), 1) << "J" << jct.Number();
        } else if (const auto* branch = dynamic_cast<const CJctBranch*>(jct.SpecificJunctionType())) {
            if (branch->IsThereBoundaryFlow()) delivered -= branch->BoundaryFlowValue;
        }
    }
    EXPECT_EQ(supplies, 12);
    EXPECT_EQ(model.JunctionList().Junctions[19]->JctType, code(JctTypeCode::AssignedPressure));  // (2, 2)
    EXPECT_NEAR(delivered, 13.5 * 3600.0, 1.0);  // kg/hr
    std::vector<float> lengths;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        EXPECT_GE(pipe.LengthTotalFeet(), 100.0 / 0.3048) << "P" << p;
        EXPECT_LE(pipe.LengthTotalFeet(), 1000.0 / 0.3048) << "P" << p;
        EXPECT_GE(pipe.StoredIDFeet(), 0.1 / 0.3048 - 1e-6) << "P" << p;
        EXPECT_LE(pipe.StoredIDFeet(), 0.3 / 0.3048 + 1e-6) << "P" << p;
        EXPECT_EQ(pipe.HeatTransferModel, 1) << "P" << p;
        lengths.push_back(pipe.LengthTotalFeet());
    }
    EXPECT_EQ(model.SystemProperties().StateModel, 7);
    EXPECT_TRUE(ExampleModels::UndefinedObjects(session.model()).empty());
    // The same seed draws the same lattice; another seed another one.
    LargeModels::BuildDrawnLattice(session.model(), side);
    EXPECT_EQ(model.PipeList().Pipes[7].LengthTotalFeet(), lengths[6]);
    LargeModels::BuildDrawnLattice(session.model(), side, 1);
    EXPECT_NE(model.PipeList().Pipes[7].LengthTotalFeet(), lengths[6]);
    EXPECT_EQ(LargeModels::DrawnLatticeFileName(100), "drawn_100x100.svx");
    // The flat start: every junction but the supplies at 4 barG.
    LargeModels::BuildDrawnLattice(session.model(), side, LargeModels::kDrawnLatticeSeed, true);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(j)];
        if (jct.JctType == code(JctTypeCode::AssignedPressure)) continue;
        EXPECT_DOUBLE_EQ(jct.InitialPressure, 4.0) << "J" << jct.Number();
        EXPECT_EQ(jct.InitialPressureUnits, "barG") << "J" << jct.Number();
    }
    EXPECT_EQ(model.PipeList().Pipes[7].LengthTotalFeet(), lengths[6]);
    EXPECT_EQ(LargeModels::DrawnLatticeFileName(50, true), "drawn_50x50_flat.svx");
    EXPECT_THROW(LargeModels::BuildDrawnLattice(session.model(), 7), std::invalid_argument);
    EXPECT_THROW(LargeModels::BuildDrawnLattice(session.model(), 128), std::invalid_argument);
}

TEST_F(LargeModelsTest, SizesBeyondTheNumberingAreRefused) {
    EXPECT_THROW(LargeModels::BuildChain(session.model(), 2), std::invalid_argument);
    EXPECT_THROW(LargeModels::BuildChain(session.model(), 10000), std::invalid_argument);
    EXPECT_THROW(LargeModels::BuildTree(session.model(), 2), std::invalid_argument);
    EXPECT_THROW(LargeModels::BuildTree(session.model(), 40000), std::invalid_argument);
    EXPECT_THROW(LargeModels::BuildLattice(session.model(), 129), std::invalid_argument);
    EXPECT_THROW(LargeModels::BuildLattice(session.model(), 2), std::invalid_argument);
    EXPECT_EQ(LargeModels::LatticeFileName(128), "lattice_128x128.svx");
    EXPECT_EQ(LargeModels::TreeFileName(30000), "tree_30000.svx");
}

}  // namespace large_models_tests
