/*
 * Exercises the control valve through its record text, its set point conversion, its look-ups and
 * its run set-up. A test usually takes a junction from placed, reaches the valve through
 * controlValveOf, then sets fields directly or feeds a record through parseInto and checks the
 * fields that result. The record tests chain the two directions: BuildJctTypeData writes text,
 * ParseJctTypeData reads it into the same or a second valve, and a further write must give the
 * same text. Solver values exist only after SetupInitialSolverData, so tests of solver fields call
 * it after changing the set point. Fakes for the solver and run settings are linked in by scoped
 * objects and serve only the test that declares them.
 */
#include "model/valves/CJctControlValve.h"

#include <gtest/gtest.h>

#include "model/valves/ValveTestSupport.h"
#include "units/UnitsConversion.h"

namespace {

// A type part after its leading comma, read into a control valve; the position reached.
int32_t parseInto(CJctControlValve& valve, const std::string& record, bool custom, int16_t version,
                  float convertFrom = 0) {
    // Positions count from 1 and the records start with a comma, so 2 is the first character of
    // the first field.
    int32_t position = 2;
    // The error flag stays in here; the tests judge a read by the fields it leaves and by the
    // position returned.
    int16_t error = 0;
    valve.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, convertFrom);
    return position;
}

}  // namespace

// Adds a builder for records to the shared fixture. Its text leaves out the list, constraint and
// cost fields that a full record has between the failure settings and the valve fields, so it must
// be read with custom set to true.
class ControlValveTest : public ValveTest {
protected:
    // A custom-only version-2 record: set point fields, ClosedType, loss, the table, failure settings, valve fields.
    std::string customRecord(const std::string& head, const std::string& failure) const {
        return head + dataSetText(3) + failure + ",0.7,0,0,0,None";
    }
};

TEST_F(ControlValveTest, OlderSetPointFormIsDropped) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    // The second field is the control type, and 0 is the older form. The read must change it to 1
    // and clear value and unit together, or the 50 feet would remain as a set point that form 1
    // does not mean.
    parseInto(valve, customRecord(",0,0,1,50,feet,0,1,-2,0,1,2", ",-1,-1,0,1"), true, 2);
    EXPECT_EQ(valve.ControlType, 1);
    EXPECT_EQ(valve.ControlValue, 0.0f);
    EXPECT_EQ(valve.ControlUnits, "None");
    EXPECT_FALSE(valve.JctPropertiesOK(*jct, nullptr, false));
    EXPECT_EQ(items(valve).front(), "Control Setting = Undefined");
}

// A flow control valve's volumetric set point is kept and handed over as its volume in ft3/s, given back in its
// own unit; one in a unit that is no volume is dropped as the older forms are.
TEST_F(ControlValveTest, AFlowControlValvesVolumeIsKept) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    // Here too the control type is 0, but it survives because the valve is a flow control valve
    // and ft3/min is a volume flow.
    parseInto(valve, customRecord(",2,0,1,120,ft3/min,0,1,-2,0,1,2", ",-1,-1,0,1"), true, 2);
    EXPECT_EQ(valve.ControlType, 0);
    EXPECT_EQ(valve.ControlValue, 120.0f);
    EXPECT_EQ(valve.ControlUnits, "ft3/min");
    EXPECT_TRUE(valve.HoldsActualVolume());
    valve.SetupInitialSolverData(1, RunHandle{});
    // 120 ft3/min divided by 60 seconds is 2 ft3/s.
    EXPECT_NEAR(valve.FlowControlSolver, 2.0f, 1e-5);
    std::string units;
    float solver = 0.0f;
    // One call gives both views: the return value is in the user's unit, 120, while the last
    // argument receives the solver's own 2. The unit text is overwritten too.
    EXPECT_NEAR(valve.GetSolverValueInUserUnits(2, 0, units, solver), 120.0f, 1e-3);
    EXPECT_EQ(units, "ft3/min");
    EXPECT_NEAR(solver, 2.0f, 1e-5);

    auto other = placed(9, 2, 2);
    CJctControlValve& headValve = controlValveOf(*other);
    // Only the unit differs from the record above. Feet is no volume flow, so the unit alone
    // decides that this set point is dropped.
    parseInto(headValve, customRecord(",2,0,1,120,feet,0,1,-2,0,1,2", ",-1,-1,0,1"), true, 2);
    EXPECT_EQ(headValve.ControlType, 1);
    EXPECT_EQ(headValve.ControlUnits, "None");
}

TEST_F(ControlValveTest, OlderClosedTypeBecomesFailureActions) {
    // One row gives the valve type and old ClosedType that go into the record, then the four
    // failure settings expected after the read.
    struct Case {
        int16_t valveType;
        int16_t closedType;
        bool alwaysControl;
        bool useDefault;
        int16_t inlet;
        int16_t outlet;
    };
    // The failure part of the record is the same for the six rows, so the differences come from
    // the valve type and ClosedType. Of these rows only ClosedType 2 keeps AlwaysControl. Valve
    // type 1 shows the effect best: ClosedType 2 gives the default actions 1 and 0, while -1 gives
    // its own actions 1 and 1.
    const Case cases[] = {{0, 1, false, true, 0, 1},  {1, 2, true, true, 1, 0},   {0, 0, false, false, 0, 0},
                          {2, -1, false, false, 1, 0}, {3, -1, false, true, 0, 0}, {1, -1, false, false, 1, 1}};
    for (const Case& c : cases) {
        auto jct = placed(9);
        CJctControlValve& valve = controlValveOf(*jct);
        parseInto(valve,
                  customRecord("," + std::to_string(c.valveType) + ",1,1,50,psia,0,1," + std::to_string(c.closedType) +
                                   ",0,1,2",
                               ",-1,-1,0,0"),
                  true, 2);
        EXPECT_EQ(valve.AlwaysControl, c.alwaysControl) << c.valveType << "/" << c.closedType;
        EXPECT_EQ(valve.UseDefaultFailureAction, c.useDefault) << c.valveType << "/" << c.closedType;
        EXPECT_EQ(valve.FailureActionInlet, c.inlet) << c.valveType << "/" << c.closedType;
        EXPECT_EQ(valve.FailureActionOutlet, c.outlet) << c.valveType << "/" << c.closedType;
        // The marker records that the conversion is done, so that a later read does not convert
        // again and overwrite settings changed since.
        EXPECT_EQ(valve.ClosedType, kNoClosedTypeToConvert);
        // The text before the leading comma counts as part 1 and is empty, so the eighth field,
        // ClosedType, is part 9.
        EXPECT_EQ(CommonStrings::GetListPart(9, valve.BuildJctTypeData(true), 0), "-2");
    }
}

TEST_F(ControlValveTest, CvOfZeroMeansNoLossAndOwnActionsOfMinusOneReadAsZero) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    // ClosedType is -2 here, so nothing is converted and the failure part counts as written: the
    // default action is off and both own actions are -1, which must come out as 0.
    parseInto(valve, customRecord(",3,1,1,5,psid,0,1,-2,0,0,0", ",-1,0,-1,-1"), true, 2);
    EXPECT_EQ(valve.LossType, ControlValveLoss::NoLoss);
    EXPECT_EQ(valve.FailureActionInlet, 0);
    EXPECT_EQ(valve.FailureActionOutlet, 0);
}

TEST_F(ControlValveTest, VersionOneRecordAppliesItsCostFieldsAndHasNoFailureSettings) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    // The character \x15 stands for a comma inside a name, since a real comma would end the field;
    // "List\x15 A" reads back as "List, A". The space after it also ends the C++ hex escape, which
    // would otherwise take in a following hex digit.
    const std::string record = ",0,1,1,50,psia,0,1,1,0,0,25" + dataSetText(3) + ",3,List\x15 A,0,1,Set 1,Costs" +
                               ",Percent,110,120,130,All Cost Databases,Group\x15 2,G3" + ",0.7,0.5,0.9,3,inches";
    parseInto(valve, record, false, 1);
    EXPECT_EQ(jct->GetCostMult(1), 110.0f);
    EXPECT_EQ(jct->GetCostMult(3), 130.0f);
    // The entry "All Cost Databases" is not kept as a group name but read as "None".
    EXPECT_EQ(jct->GetMaxCostGroup(1), "None");
    EXPECT_EQ(jct->GetMaxCostGroup(2), "Group, 2");
    EXPECT_EQ(valve.CVListName, "List, A");
    EXPECT_EQ(valve.FullOpenXt, 0.7f);
    // The diameter of 3 inches is held for the solver in feet: 3 / 12 = 0.25.
    EXPECT_FLOAT_EQ(valve.IDSolver, 0.25f);
    EXPECT_TRUE(valve.AlwaysControl);
    EXPECT_TRUE(valve.UseDefaultFailureAction);
    EXPECT_EQ(valve.FailureActionOutlet, 0);  // the type's defaults are not applied to such a record
    EXPECT_EQ(valve.ClosedType, 1);

    // Written at version 2 and read back, the older closed setting is converted.
    const std::string rewritten = valve.BuildJctTypeData(false);
    auto other = placed(9, 2, 2);
    parseInto(controlValveOf(*other), rewritten, false, 2);
    // The version-1 read left AlwaysControl true and the outlet action 0. Reading at version 2
    // applies ClosedType 1 for valve type 0, which gives false and 1, as in the first row of the
    // conversion test.
    EXPECT_FALSE(controlValveOf(*other).AlwaysControl);
    EXPECT_EQ(controlValveOf(*other).FailureActionOutlet, 1);
    EXPECT_EQ(controlValveOf(*other).ClosedType, kNoClosedTypeToConvert);
    // The record written carried the settings as read back, so that the model does not change on its next save.
    EXPECT_EQ(controlValveOf(*other).BuildJctTypeData(false), rewritten);
}

TEST_F(ControlValveTest, RecordRoundTripsAndReadingAgainKeepsOneListOfNames) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ValveType = ControlValveKind::FCV;
    valve.ControlValue = 12;
    valve.ControlUnits = "lbm/sec";
    valve.LossType = ControlValveLoss::FromOpenPctTable;
    valve.FullOpenLoss = 40;
    valve.AddOpenPct(100, 40, 0, 0.7f);
    valve.AddConstraint("A");
    valve.AddConstraint("B");
    valve.PctDependentValues = 1;
    valve.AddTransientData(0, 0, 100);
    valve.AddTransientData(0, 60, 50);
    const std::string full = valve.BuildJctTypeData(false);
    // The valve already holds names A and B, and the record is read into it twice. Each read must
    // replace the list; appending would leave six names instead of two.
    parseInto(valve, full, false, 2);
    parseInto(valve, full, false, 2);
    EXPECT_EQ(valve.NumConstraints(), 2);
    EXPECT_EQ(valve.BuildJctTypeData(false), full);

    // The extra text checks that the read stops exactly after its own part and its comma, because
    // the next part of a record is read from the position returned. That position counts from 1
    // and substr from 0, hence the minus one below.
    const std::string custom = valve.BuildJctTypeData(true) + ",NEXT";
    auto other = placed(9, 2, 2);
    const int32_t position = parseInto(controlValveOf(*other), custom, true, 2);
    EXPECT_EQ(custom.substr(static_cast<size_t>(position - 1)), "NEXT");
    // Constraint names belong to the placed junction and are absent from the custom form, while
    // the loss of 40 is kept.
    EXPECT_EQ(controlValveOf(*other).NumConstraints(), 0);
    EXPECT_EQ(controlValveOf(*other).FullOpenLoss, 40.0f);
}

TEST_F(ControlValveTest, DeleteMovesTheLastNameRemoveKeepsTheOrder) {
    CJctControlValve deleted;
    CJctControlValve removed;
    for (const char* name : {"A", "B", "C"}) {
        deleted.AddConstraint(name);
        removed.AddConstraint(name);
    }
    // Indexes count from 1. Deleting entry 1 of A, B, C puts the last name in the gap and gives C,
    // B; removing it shifts the others down and gives B, C. Code that holds an index across either
    // call must allow for this.
    deleted.DeleteConstraint(1);
    removed.RemoveConstraint("", 1);
    EXPECT_EQ(deleted.ConstraintNames(), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(removed.ConstraintNames(), (std::vector<std::string>{"B", "C"}));
    // Two names are left, so 0 and 3 lie just outside the valid range 1 to 2 and give an empty
    // string.
    EXPECT_EQ(removed.ConstraintName(0), "");
    EXPECT_EQ(removed.ConstraintName(3), "");
}

TEST_F(ControlValveTest, SetPointsInSolverUnits) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ControlValue = 100;
    valve.ControlUnits = "psig";
    valve.SetupInitialSolverData(kSteadyStateAnalysis, RunHandle{});
    // Gauge pressure becomes absolute: 100 + 14.69598 = 114.69598 psia.
    EXPECT_NEAR(valve.PressureControlSteady, 114.69598f, 1e-3);
    EXPECT_EQ(valve.PressureControlSolver, valve.PressureControlSteady);

    valve.ValveType = ControlValveKind::PDCV;
    valve.ControlValue = 5;
    valve.ControlUnits = "psid";
    valve.SetupInitialSolverData(kSteadyStateAnalysis, RunHandle{});
    // A pressure difference has no atmospheric offset, so 5 psid stays 5.
    EXPECT_FLOAT_EQ(valve.PressureControlSteady, 5.0f);
    EXPECT_FLOAT_EQ(valve.GetFullOpenDP(RunHandle{}, 3.0), 5.0);  // the set point, whatever the flow

    // Without a set point the steady value stays as it was.
    valve.ControlUnits = "None";
    // The unit, not the number, marks a set point as missing: with "None" the 9 must not reach the
    // solver.
    valve.ControlValue = 9;
    valve.SetupInitialSolverData(kSteadyStateAnalysis, RunHandle{});
    EXPECT_FLOAT_EQ(valve.PressureControlSteady, 5.0f);
}

TEST_F(ControlValveTest, OpenPercentageTableStaysSortedForItsLookUps) {
    CJctControlValve valve;
    // Rows are added out of order on purpose. The look-up works between neighbouring rows, so the
    // table must sort itself by open percentage as each row goes in.
    valve.AddOpenPct(100, 10, 0, 0);
    valve.AddOpenPct(10, 1, 0, 0);
    valve.AddOpenPct(50, 5, 0, 0);
    EXPECT_EQ(valve.OpenPctInfo->XValue(1), 10.0f);
    EXPECT_EQ(valve.OpenPctInfo->XValue(3), 100.0f);
    struct Case {
        float cv;
        float pct;
    };
    // Cv 7.5 lies halfway between the rows for 5 and 10, so halfway between 50 and 100 percent:
    // 75. Values outside the table follow the slope of the end rows and are not limited: 20 gives
    // 100 + 10 / 5 * 50 = 200, and 0.5 gives 10 - 0.5 / 4 * 40 = 5.
    for (const Case& c : {Case{7.5f, 75}, Case{10.00005f, 100}, Case{20, 200}, Case{0.5f, 5}})
        EXPECT_NEAR(valve.GetOpenPctFromCV(c.cv), c.pct, 1e-3) << c.cv;

    CJctControlValve one;
    one.AddOpenPct(50, 5, 0, 0);
    // One row has no slope, so the look-up returns the marker for no value even for a Cv that
    // matches the row exactly.
    EXPECT_EQ(one.GetOpenPctFromCV(5), -0.9e30f);

    CJctControlValve unset;
    // This row has the no-value marker as its Cv and must be skipped; used as a point, it would
    // ruin the interpolation.
    unset.AddOpenPct(10, -0.9e30f, 0, 0);
    unset.AddOpenPct(50, 5, 0, 0);
    unset.AddOpenPct(100, 10, 0, 0);
    EXPECT_NEAR(unset.GetOpenPctFromCV(7.5f), 75.0f, 1e-4);
    EXPECT_NEAR(unset.GetOpenPctFromCV(2.5f), 25.0f, 1e-4);  // extrapolated from the two usable rows
}

TEST_F(ControlValveTest, PipingGeometryOnlyWithAValveDiameterSmallerThanItsPipes) {
    auto jct = placed(9);
    const float feetPerInch = Units::GetLengthFactorToFeet("inches");
    connect(*jct, 1, 2, 4 * feetPerInch, 4 * feetPerInch);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.LossType = ControlValveLoss::Cv;
    valve.FullOpenLoss = 50;
    valve.FullOpenXt = 0.7f;
    valve.IDUnits("inches");
    // A valve as wide as its 4 inch pipes needs no fittings, so the factor stays 1 and Xt passes
    // through unchanged.
    valve.ID(4);
    EXPECT_EQ(valve.FP, 1.0f);
    EXPECT_EQ(valve.XtpSolver, 0.7f);
    // Setting the diameter recalculates both factors at once. With a diameter ratio of 0.5 the
    // reducers add a loss of 0.28125 + 0.5625 = 0.84375, which lowers the factor to about 0.933.
    valve.ID(2);
    EXPECT_NEAR(valve.FP, 0.93326, 1e-4);
    EXPECT_NEAR(valve.XtpSolver, 0.70916, 1e-4);
}

TEST_F(ControlValveTest, FullOpenLossAndPressureDrop) {
    FakeValveSolver solver;
    solver.k = 3.5;
    Link<ValveLossServices>::Scoped link(&solver);
    auto jct = placed(9);
    connect(*jct, 1, 2, 0.5, 0.5);
    pipes.at(1).reducedArea = 0.5;
    pipeResults.results[1].rho = 0.1;
    CJctControlValve& valve = controlValveOf(*jct);
    // Pipes and density are in place, so the zeros come from the valve having no loss model yet.
    EXPECT_EQ(valve.FullyOpenK(RunHandle{}, 1, 2.0), 0.0);
    EXPECT_EQ(valve.GetFullOpenDP(RunHandle{}, 1.0), 0.0);
    valve.LossType = ControlValveLoss::K;
    valve.FullOpenLoss = 2;
    EXPECT_EQ(valve.FullyOpenK(RunHandle{}, 1, 0.0), 2.0);
    // K rho V^2 / 2 in psi: V = (1 lbm/s / 0.1 lbm/ft3) / 0.5 ft2 = 20 ft/s.
    EXPECT_NEAR(valve.GetFullOpenDP(RunHandle{}, 1.0), 2 * 0.1 / 2 * 400 * 0.0002158399718807119, 1e-12);
    valve.LossType = ControlValveLoss::Cv;
    // An entered K is returned as it stands, but a Cv has to be turned into K by the linked
    // solver, hence the fake's 3.5 and not the stored 2.
    EXPECT_EQ(valve.FullyOpenK(RunHandle{}, 1, 2.0), 3.5);
}

TEST_F(ControlValveTest, ReviewAndExtendedTimeSetUp) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ValveState = 1;
    valve.ReviewValveCondition(12);
    EXPECT_TRUE(valve.ValveFailed);
    EXPECT_EQ(valve.ValveFailureTime, 12.0f);
    valve.ReviewValveCondition(20);
    EXPECT_EQ(valve.ValveFailureTime, 12.0f);  // once per run

    // Set-up clears the failure from the last run. Without that, the rule of reporting once would
    // silence the next run.
    valve.SetupInitialSolverData(kExtendedTimeAnalysis, RunHandle{});
    EXPECT_FALSE(valve.ValveFailed);
    valve.ValveState = 0;
    jct->ModelStatus = 11;
    valve.ReviewValveCondition(5);
    EXPECT_TRUE(valve.ValveAddedPressure);

    valve.ValveType = ControlValveKind::FCV;
    valve.ControlValue = 3;
    valve.ControlUnits = "lbm/sec";
    jct->ModelStatus = 2;
    valve.SetupTransientData(RunHandle{});
    EXPECT_EQ(valve.TransientState, 8);  // no transient data
    // The set point of 3 lbm/sec becomes the starting flow of the junction itself, not just a
    // value in the valve.
    EXPECT_DOUBLE_EQ(jct->FlowJct, 3.0);
    valve.ValveType = ControlValveKind::PRV;
    jct->ModelStatus = 1;
    valve.SetupTransientData(RunHandle{});
    EXPECT_EQ(valve.LastCv, 0.0f);
    EXPECT_EQ(valve.FailureActionOutletSolver, 1);
}

TEST_F(ControlValveTest, GoalSeekTransferAndReset) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ControlValue = 50;
    valve.ControlUnits = "psia";
    // This must come before the transfers: it stores the 50 psia that the final reset returns to.
    // By then both ControlValue and the solver value hold 60, so the original has to be kept apart
    // from them.
    valve.SetupInitialSolverData(kSteadyStateAnalysis, RunHandle{});
    valve.TransferYVRAndVQKValuesToSolver(2, 0, 60);
    valve.TransferYVRAndVQKValuesToSolver(2, 1, 70);  // only the set point is a goal-seek parameter
    EXPECT_EQ(valve.PressureControlSolver, 60.0f);
    std::string units;
    float solverValue = 0;
    EXPECT_FLOAT_EQ(valve.GetSolverValueInUserUnits(2, 0, units, solverValue), 60.0f);
    EXPECT_EQ(units, "psia");
    valve.TransferSolverValuesToUser(2, 0, false);
    EXPECT_FLOAT_EQ(valve.ControlValue, 60.0f);
    valve.TransferSolverValuesToUser(2, 0, true);
    EXPECT_EQ(valve.ControlValue, 50.0f);
}

TEST_F(ControlValveTest, ExtendedTimeConsistency) {
    FakeRunSettings settings;
    Link<JctRunSettings>::Scoped link(&settings);
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    std::string message;
    // A new valve has AlwaysControl set, which is enough to fail before any transient data is
    // looked at.
    EXPECT_FALSE(valve.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message,
              "The special condition 'Always Control - Never Fail' is not relevant for transient models and cannot be used.");

    valve.AlwaysControl = false;
    valve.ValveType = ControlValveKind::FCV;
    valve.ControlValue = 4;
    valve.ControlUnits = "lbm/sec";
    valve.PctDependentValues = 1;
    valve.AddTransientData(0, 0, 90);
    valve.AddTransientData(0, 10, 100);
    EXPECT_FALSE(valve.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nInitial transient flow rate percentage should be 100%, but is "
                       "specified as 90.00%.");
    valve.PctDependentValues = 0;
    valve.ClearAllTransientData(0, false);
    // The data now starts at the set point of 4, so the check of the initial value passes and the
    // one for repeating is reached. The data ends at 5, not at the 4 it would start again from.
    valve.AddTransientData(0, 0, 4);
    valve.AddTransientData(0, 10, 5);
    valve.RepeatTransient(0, true);
    EXPECT_FALSE(valve.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message.rfind("The first transient is specified to repeat", 0), 0u);
    settings.analysisType = kSteadyStateAnalysis;
    // Nothing in the valve has changed; the steady analysis type alone makes the same data
    // acceptable.
    EXPECT_TRUE(valve.SteadyTransientConsistent(*jct, message));
}

TEST_F(ControlValveTest, MalformedPartsReadWithDefaultsAndNeverCrash) {
    auto jct = placed(9);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.AddConstraint("A");
    valve.AddTransientData(1, 1, 2);
    valve.AddOpenPct(50, 10, 1, 0.5f);
    const std::string full = valve.BuildJctTypeData(false);
    // Cuts in steps of 3 end inside fields as well as between them. The cut length also switches
    // the custom form on at every second cut and the conversion argument at every fifth, so the
    // combinations vary without more loops.
    for (size_t cut = 0; cut <= full.size(); cut += 3)
        for (int16_t version = 0; version <= 2; ++version) {
            auto other = placed(9, 2, 2);
            parseInto(controlValveOf(*other), full.substr(0, cut), cut % 2 == 0, version, cut % 5 == 0 ? 2.0f : 0.0f);
            // The source holds one name, so a damaged record may lose it but must not produce
            // more.
            EXPECT_LE(controlValveOf(*other).NumConstraints(), 1) << cut;
        }
    // The last text mixes an unknown valve type, a number too large for a float and an unknown
    // ClosedType. It also has control type 0, which must not survive.
    for (const std::string text : {"", ",", ",a,b,c,d,e,f,g,h,i,j,k,l,m", ",9,0,-1,1e39,psig,0,0,-7,9,0,0,None,3,0"}) {
        auto other = placed(9, 2, 2);
        parseInto(controlValveOf(*other), text, false, 2);
        EXPECT_NE(controlValveOf(*other).ControlType, 0);
    }
}

TEST_F(ControlValveTest, TransientListingNamesTheControlledQuantity) {
    auto jct = placed(9, 3, 1);
    CJctControlValve& valve = controlValveOf(*jct);
    valve.ControlUnits = "psia";
    valve.AddTransientData(0, 0, 50);
    valve.AddTransientData(0, 10, 60);
    EXPECT_EQ(valve.GetTransientTextData(), "J3 (Control Valve) Transient Data:\r\n\tTime Data\r\n\tTime\tDownstream Static "
                                            "Pressure (psia)\r\n\t0\t50\r\n\t10\t60");
    valve.ValveType = ControlValveKind::PDCV;
    valve.PctDependentValues = 1;
    valve.AbsoluteTime = TransientStart::CyclicDualEvents;
    valve.Event[1].EventParameter = 10;
    valve.Event[1].EventOperator = 2;
    valve.Event[1].EventFirstObject = 3;
    valve.AddTransientData(1, 0, 100);
    valve.AddTransientData(1, 5, 80);
    // The first event still holds the two points added earlier, so only the block of the second
    // event, index 1, is looked for. Percent values change the heading from a unit to a percentage
    // of the steady value.
    const std::string text = valve.GetTransientTextData();
    EXPECT_NE(text.find("\r\n\t\r\n\tSecond Event of Cyclic Dual Event Transient Data\r\n\tEvent Parameter: Control Valve "
                        "State\r\n\tEvent Location: Junction 3\r\n\tEvent Criteria: Failed Closed\r\n\tTime\tPressure "
                        "Loss (Percent of Steady Value)"),
              std::string::npos)
        << text;
}

TEST_F(ControlValveTest, SizingLinkIsReadThroughTheJunctionOnlyWhenOptimized) {
    auto jct = placed(9);
    auto& valve = *dynamic_cast<CJctControlValve*>(jct->SpecificJunctionType());
    valve.LinkData = 12;
    valve.OptimizeFlag = 3;
    // With flag 3 the stored 12 is hidden and the junction reports 0; with flag 5 the link passes
    // through, including -1.
    EXPECT_EQ(jct->OptLinking(), 0);
    valve.OptimizeFlag = 5;
    EXPECT_EQ(jct->OptLinking(), 12);
    valve.LinkData = -1;
    EXPECT_EQ(jct->OptLinking(), -1);
}
