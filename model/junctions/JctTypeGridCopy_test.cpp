// The global edit of the types' own data: ticked rows copy their fields from the source junction.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/CRawDataManager.h"

#include "model/junctions/BoundaryTestSupport.h"
#include "foundation/FoundationState.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionsState.h"

namespace {

// Holds a target and a source junction of one type for each case. The target is placed with number
// 1, which is why the expected messages speak of J1.
class GridCopyTest : public BoundaryTest {
protected:
    // Returns references to the type objects inside the two junctions and replaces both members at
    // each call. References from an earlier call must not be used after the next one, which is why
    // the tests open a new block for each type.
    template <class T>
    std::pair<T&, T&> pair(JctTypeCode type) {
        target_ = placed(code(type), 1, 1);
        source_ = placed(code(type), 2, 2);
        return {as<T>(*target_), as<T>(*source_)};
    }
    std::shared_ptr<CJctCommon> target_, source_;
    // The raw data sets of the junctions' model, handed to the code under test: none made.
    std::unique_ptr<CRawDataManager> rawData;
};

TEST_F(GridCopyTest, SimpleTypesTakeOnlyTheTickedRows) {
    {
        auto [tee, from] = pair<CJctTeeWye>(JctTypeCode::TeeWye);
        from.TYType = 3;
        from.Angle = 45;
        from.LossType = 1;
        from.OptimizeFlag = 2;
        // Of the three codes, 103 and 106 have a case and 999 has none, so the last one shows that
        // an unknown row is ignored. The four fields of the source differ from the target's, which
        // makes an unticked field that slipped through visible.
        EXPECT_FALSE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {103, 106, 999}));
        EXPECT_EQ(tee.Angle, 45);
        EXPECT_EQ(tee.OptimizeFlag, 2);
        EXPECT_EQ(tee.TYType, 0);
        EXPECT_EQ(tee.LossType, 2);
    }
    {
        auto [sep, from] = pair<CJctSeparator>(JctTypeCode::Separator);
        // This entry is there to be lost: the final count of 2, not 3, proves that the list is
        // replaced and not appended to.
        sep.AddSpecies("Old", 1.0f);
        from.AddSpecies("Water", 2.0f);
        from.AddSpecies("Oil", 3.0f);
        from.FlowrateUnits = "lbm/sec";
        target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {104});
        ASSERT_EQ(sep.NumSpecies(), 2);
        EXPECT_EQ(sep.SpeciesName(2), "Oil");
        EXPECT_EQ(sep.SpeciesFlowrate(2), 3.0f);
        EXPECT_EQ(sep.FlowrateUnits, "None");
    }
    {
        auto [end, from] = pair<CJctDeadEnd>(JctTypeCode::DeadEnd);
        from.OptimizeFlag = 3;
        // Row 103 means something for other types but nothing for a dead end, so the flag must
        // still be 0 before row 102 is tried.
        target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {103});
        EXPECT_EQ(end.OptimizeFlag, 0);
        target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {102});
        EXPECT_EQ(end.OptimizeFlag, 3);
    }
    // A source of another type gives nothing.
    auto tank = placed(code(JctTypeCode::Tank), 3, 3);
    // The target is the dead end from the block above. The type codes differ, so the copy returns
    // before it looks at row 102.
    EXPECT_FALSE(target_->CopyJctTypeDataFromGrid(rawData.get(), *tank, {102}));
}

TEST_F(GridCopyTest, BendConstraintActionsAndMultipliers) {
    auto [bend, from] = pair<CJctElbow>(JctTypeCode::Bend);
    bend.AddConstraint("A");
    bend.AddConstraint("B");
    from.AddConstraint("B");
    from.AddConstraint("C");
    from.ElbowType(BendModel::Mitre);
    from.Angle(60.0f);
    from.AddLossMultiplier(1.0f, 1.5f, 0.0f, 1.0f, 0.0f);
    // The reference is captured under a new name because bend is a structured binding, which a
    // lambda could not capture directly before C++20. The list is read afresh at each call, so one
    // lambda serves every action.
    auto names = [&bend = bend] {
        std::vector<std::string> list;
        for (int16_t i = 1; i <= bend.NumConstraints(); ++i) list.push_back(bend.ConstraintName(i));
        return list;
    };
    // The actions run one after another on the same bend, each starting from the result before it:
    // A, B plus B, C gives A, B, C; removing B, C leaves A; replacing gives B, C; updating B, C
    // with the same names changes nothing. Reordering the entries would change the expected lists.
    const std::pair<const char*, std::vector<std::string>> actions[] = {
        {"Add", {"A", "B", "C"}}, {"Remove", {"A"}}, {"Replace With", {"B", "C"}}, {"Update", {"B", "C"}}};
    for (const auto& [action, expected] : actions) {
        JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = action;
        target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {109});
        EXPECT_EQ(names(), expected) << action;
    }
    // The action lives in the shared program state, so it is emptied here to keep the last choice
    // from reaching later code.
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction].clear();

    target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {104, 110});
    EXPECT_EQ(bend.Angle(), 60.0f);
    // The source is a Mitre bend, but only rows 104 and 110 were ticked, so the type must not have
    // come along with the angle. Row 102 brings it further down.
    EXPECT_EQ(bend.ElbowType(), BendModel::SmoothBend);
    ASSERT_NE(bend.LossMultipliers(), nullptr);
    EXPECT_EQ(bend.LossMultipliers()->BuildDataSetData(true), from.LossMultipliers()->BuildDataSetData(true));
    target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {102});
    EXPECT_EQ(bend.ElbowType(), BendModel::Mitre);
}

TEST_F(GridCopyTest, AreaChangeTakesModelAndRecomputesItsLoss) {
    auto [change, from] = pair<CJctAreaChange>(JctTypeCode::AreaChange);
    connectTwo(*target_, 1.0, 0.25);
    from.ACType = AreaChangeModel::Abrupt;
    from.Angle = 30.0f;
    from.OptimizeFlag = 2;
    // Row 103 is the angle's row, yet the model is expected to change too, because rows 102 and
    // 103 copy the same pair.
    target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {103, 108});
    EXPECT_EQ(change.ACType, AreaChangeModel::Abrupt);
    EXPECT_EQ(change.Angle, 30.0f);
    EXPECT_EQ(change.OptimizeFlag, 2);
    // Abrupt contraction to a quarter of the area.
    EXPECT_NEAR(change.LossValue(0), 6.4474f, 1e-3);
}

TEST_F(GridCopyTest, TankPerPipeValuesFollowThePipeCounts) {
    auto [tank, from] = pair<CJctTank>(JctTypeCode::Tank);
    connect(*target_, {-1, -2});
    connect(*source_, {-3, -4});
    // The two positions get different values, so a copy that always read the first would fail on
    // the second. With equal counts 0.5 and 0.8 stay in place; once the source has one pipe,
    // position 2 turns from 0.8 to 0.5.
    from.K_In(1, 0.5f);
    from.K_In(2, 0.8f);
    from.R_D(2, 0.1f);
    target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {108});
    EXPECT_EQ(tank.K_In(1), 0.5f);
    EXPECT_EQ(tank.K_In(2), 0.8f);
    EXPECT_EQ(tank.R_D(2), 0.1f);
    // With a different pipe count every position takes the source's first.
    connect(*source_, {-5});
    target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {108});
    EXPECT_EQ(tank.K_In(2), 0.5f);
}

TEST_F(GridCopyTest, PerPipeRowsFromASourceWithoutPipesCopyNothing) {
    // An elevationRow of 0 marks a type without such a row, and the test then skips both the tick
    // and the check.
    struct Case { JctTypeCode type; int16_t kRow; int16_t elevationRow; };
    for (const Case c : {Case{JctTypeCode::Branch, 104, 106}, Case{JctTypeCode::AssignedPressure, 106, 110},
                         Case{JctTypeCode::Tank, 108, 0}}) {
        source_ = placed(code(c.type), 2, 2);
        target_ = placed(code(c.type), 1, 1);
        // The target alone is connected, so its positions exist while the source has none to give.
        connect(*target_, {1, -2});
        auto* own = target_->SpecificJunctionType();
        // The setters are reached through the concrete classes, so the casts pick the one that
        // fits the current case. The checks below read the values back through the base class
        // pointer.
        auto* lossType = dynamic_cast<CJctPipeLossType*>(own);
        auto* tank = dynamic_cast<CJctTank*>(own);
        if (lossType) {
            lossType->K_In(2, 0.7f);
            lossType->ElevationDelta(2, 3.0f);
        }
        if (tank) tank->K_In(2, 0.7f);
        std::vector<int16_t> rows{c.kRow};
        if (c.elevationRow) rows.push_back(c.elevationRow);
        target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, rows);
        // The value sits at position 2 to show that the target's own entries survive, and not
        // merely that the call returns.
        EXPECT_EQ(own->K_In(2), 0.7f) << c.kRow;
        if (c.elevationRow) {
            EXPECT_EQ(own->ElevationDelta(2), 3.0f) << c.elevationRow;
        }
    }
}

TEST_F(GridCopyTest, TransientSetsAreTakenOnlyInMatchingUnits) {
    auto [pressure, from] = pair<CJctPressureKnown>(JctTypeCode::AssignedPressure);
    pressure.PressureUnits = "psia";
    // Set 0 is given psig against the target's psia so that it is refused, while set 1 is in
    // Percent and is accepted without matching the pressure units. One call thus shows both
    // outcomes.
    from.TransientData(0)->SetYUnits(1, "psig");
    from.AddTransientData(0, 0.0f, 10.0f);
    from.TransientData(1)->SetYUnits(1, "Percent");
    from.AddTransientData(1, 5.0f, 100.0f);
    from.PctDependentValues = 1;
    from.Event[0].EventParameter = 4;
    from.Event[0].EventFirstObjectIndex = 9;
    pressure.Event[0].EventFirstObjectIndex = 3;
    from.AbsoluteTime = TransientStart::SingleEvent;

    // The result is true for the refused row 113, yet rows 114, 118 and 119 after it are applied,
    // as the checks below confirm.
    EXPECT_TRUE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {113, 114, 118, 119}));
    EXPECT_EQ(pressure.TransientData(0)->NumValidYDataPoints(1), 0);
    EXPECT_EQ(pressure.TransientData(1)->NumValidYDataPoints(1), 1);
    EXPECT_EQ(pressure.PctDependentValues, 1);
    EXPECT_EQ(pressure.AbsoluteTime, TransientStart::SingleEvent);
    EXPECT_EQ(pressure.Event[0].EventParameter, 4);
    // The event's parameter is taken over as 4, but the object index stays at the target's own 3
    // and does not become the source's 9.
    EXPECT_EQ(pressure.Event[0].EventFirstObjectIndex, 3);
    // One refusal writes three lines: the mismatch itself, then the advice split over two lines,
    // where the wording passed in by the type appears.
    ASSERT_EQ(target_->GetNumErrorArray(), 3);
    EXPECT_EQ(target_->GetErrorArray(1),
              "Junction J1 - New transient data units (psig) do not match original Pressure units (psia).");
    EXPECT_EQ(target_->GetErrorArray(2), "  -- Set the transient data units for J1 by selecting the correct Pressure units");
    EXPECT_EQ(target_->GetErrorArray(3),
              "  -- on the Pressure Model tab, or by applying changes to the J1 Pressure.");

    // Ticking the pressure row first does not change the reference: the assigned pressure checks its own units.
    target_->ClearErrorArray();
    pressure.PressureUnits = "psig";
    EXPECT_FALSE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {113}));
    EXPECT_EQ(pressure.TransientData(0)->NumValidYDataPoints(1), 1);
}

TEST_F(GridCopyTest, FlowTypesCheckTheUnitsTheEditLeaves) {
    {
        auto [flow, from] = pair<CJctFlowKnown>(JctTypeCode::AssignedFlow);
        flow.FlowUnits = "lbm/sec";
        from.FlowUnits = "kg/sec";
        from.TransientData(0)->SetYUnits(1, "kg/sec");
        from.AddTransientData(0, 0.0f, 2.0f);
        // The flow row comes first in the grid, so the data set meets the new units.
        EXPECT_FALSE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {103, 109}));
        EXPECT_EQ(flow.TransientData(0)->NumValidYDataPoints(1), 1);
        // The first call has changed the units to kg/sec, so they are set back to create the
        // mismatch again. In the second call the data row comes before the flow row and meets
        // lbm/sec.
        flow.FlowUnits = "lbm/sec";
        EXPECT_TRUE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {109, 103}));
        EXPECT_EQ(target_->GetErrorArray(3),
                  "  -- on the Flow Model tab, or by applying changes to the J1 Flow Specification.");
    }
    {
        auto [branch, from] = pair<CJctBranch>(JctTypeCode::Branch);
        branch.BoundaryFlowUnits = "lbm/sec";
        from.BoundaryFlowUnits = "kg/sec";
        from.TransientData(1)->SetYUnits(1, "kg/sec");
        from.AddTransientData(1, 0.0f, 2.0f);
        // Any ticked flow row sets the reference before the rows are applied.
        EXPECT_FALSE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {110, 102}));
        EXPECT_EQ(branch.TransientData(1)->NumValidYDataPoints(1), 1);
        EXPECT_EQ(branch.BoundaryFlowUnits, "kg/sec");
        branch.BoundaryFlowUnits = "lbm/sec";
        // Without row 102 the target's own lbm/sec stays the reference, and the kg/sec set is
        // refused.
        EXPECT_TRUE(target_->CopyJctTypeDataFromGrid(rawData.get(), *source_, {110}));
        EXPECT_EQ(target_->GetErrorArray(3), "  -- on the Optional tab, or by applying changes to the J1 Source/Sink Flow");
    }
}

TEST_F(GridCopyTest, BranchHandsItsPipeValuesToALibraryEntry) {
    auto branch = placed(code(JctTypeCode::Branch));
    connect(*branch, {1, -2});
    CJctBranch& own = as<CJctBranch>(*branch);
    own.K_In(1, 0.3f);
    own.K_Out(2, 0.7f);
    own.ElevationDelta(2, 4.0f);
    CCustomJct entry;
    entry.JctType = code(JctTypeCode::Branch);
    // Must follow the assignment of JctType, as it creates the inner object for that type; the
    // transfer needs a branch object there to write into.
    entry.InitializeJctType();
    branch->TransferNonCustomInfo(entry);
    const auto* held = dynamic_cast<const CJctBranch*>(entry.InternalJctObj());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->K_In(1), 0.3f);
    EXPECT_EQ(held->K_Out(2), 0.7f);
    EXPECT_EQ(held->ElevationDelta(2), 4.0f);

    // Types without data outside the entry leave it alone.
    auto tee = placed(code(JctTypeCode::TeeWye), 2, 2);
    CCustomJct teeEntry;
    teeEntry.JctType = code(JctTypeCode::TeeWye);
    teeEntry.InitializeJctType();
    // The data is captured as text before the transfer, and the tee's angle is then changed so
    // that a copy reaching the entry would show up as a difference.
    const std::string before = teeEntry.InternalJctObj()->BuildJctTypeData(false);
    as<CJctTeeWye>(*tee).Angle = 45;
    tee->TransferNonCustomInfo(teeEntry);
    EXPECT_EQ(teeEntry.InternalJctObj()->BuildJctTypeData(false), before);
}

}  // namespace
