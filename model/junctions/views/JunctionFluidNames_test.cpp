#include "model/junctions/views/JunctionFluidNames.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "model/junctions/JunctionsState.h"

class JunctionFluidNamesTest : public BoundaryTest {
protected:
    void SetUp() override {
        const int16_t types[] = {code(JctTypeCode::Branch), code(JctTypeCode::Tank), code(JctTypeCode::AssignedFlow),
                                 code(JctTypeCode::AssignedPressure), code(JctTypeCode::Bend)};
        int16_t index = 1;
        for (int16_t type : types) {
            placed(type, static_cast<int16_t>(10 + index), index);
            ++index;
        }
        junctionList.NumJcts = 5;
    }
    void TearDown() override { junctionList.NumJcts = 0; }
    JunctionFluidNames names{junctionList};
};

TEST_F(JunctionFluidNamesTest, BoundaryTypesCarryTheFluid) {
    EXPECT_EQ(names.NumJcts(), 5);
    EXPECT_EQ(names.JctType(2), code(JctTypeCode::Tank));
    EXPECT_EQ(names.JctType(6), 0);
    for (int i = 1; i <= 5; ++i) names.SetFluidname(i, "Methane");
    EXPECT_EQ(as<CJctBranch>(*junctionList.Junctions[1]).Fluidname, "Methane");
    EXPECT_EQ(as<CJctTank>(*junctionList.Junctions[2]).Fluidname, "Methane");
    EXPECT_EQ(as<CJctFlowKnown>(*junctionList.Junctions[3]).Fluidname, "Methane");
    EXPECT_EQ(as<CJctPressureKnown>(*junctionList.Junctions[4]).Fluidname, "Methane");
    EXPECT_EQ(names.Fluidname(4), "Methane");
    EXPECT_EQ(names.Fluidname(5), "");  // a bend has no fluid
    EXPECT_EQ(names.Fluidname(0), "");
}

TEST_F(JunctionFluidNamesTest, BranchFlowUnitsAndDefinedState) {
    EXPECT_EQ(names.BoundaryFlowUnits(1), "None");
    CJctBranch& b = as<CJctBranch>(*junctionList.Junctions[1]);
    b.BoundaryFlowValue = 2.0f;
    b.BoundaryFlowUnits = "lbm/sec";
    EXPECT_EQ(names.BoundaryFlowUnits(1), "lbm/sec");
    names.SetDefined(2, true);
    EXPECT_TRUE(junctionList.Junctions[2]->Defined);
    // A tank without pipes, pressure or temperature is not complete.
    EXPECT_FALSE(names.IsJctDefined(2));
    EXPECT_FALSE(junctionList.Junctions[2]->Defined);
    EXPECT_FALSE(names.IsJctDefined(9));
}

// Names made over a held model's list read and write that list's junctions, not the model in use's.
TEST_F(JunctionFluidNamesTest, NamesOverAHeldListChangeThatList) {
    JunctionsModelModuleState held;
    held.Junctions = {nullptr, std::shared_ptr<CJctCommon>(junction(code(JctTypeCode::Tank), 30, 1).release())};
    held.NumJcts = 1;
    JunctionFluidNames heldNames(held);
    EXPECT_EQ(heldNames.NumJcts(), 1);
    EXPECT_EQ(heldNames.JctType(1), code(JctTypeCode::Tank));
    as<CJctBranch>(*junctionList.Junctions[1]).Fluidname = "Nitrogen";
    heldNames.SetFluidname(1, "Ethane");
    EXPECT_EQ(as<CJctTank>(*held.Junctions[1]).Fluidname, "Ethane");
    EXPECT_EQ(heldNames.Fluidname(1), "Ethane");
    EXPECT_EQ(as<CJctBranch>(*junctionList.Junctions[1]).Fluidname, "Nitrogen");
    EXPECT_EQ(names.Fluidname(1), "Nitrogen");
}
