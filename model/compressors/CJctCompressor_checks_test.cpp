/*
 * Exercises a compressor junction from the outside: tests set its fields, run a check, listing or
 * copy, and compare the exact text or return code. Calls that need an owning junction start from
 * placed(); the global-change and cell tests use loose(). CompressorCheckTest adds pipe connection
 * and the defined/undefined listing, where a reset call comes first, then the two checks, then
 * items() to read what they recorded. CompressorTransientTest instead publishes run settings for
 * an extended time analysis, which the transient consistency tests run under. Because messages are
 * matched whole, a change of wording in the compressor has to be made here too.
 */
#include "model/compressors/CJctCompressor.h"

#include <gtest/gtest.h>

#include "foundation/CRawDataSet.h"
#include "foundation/FoundationState.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/valves/ValveLinks.h"
#include "model/junctions/JunctionsState.h"

namespace {

// Reports an extended time analysis starting at 0 seconds, so code that reads the linked run
// settings sees a transient run whose first table point, also at time 0, is the initial state.
class ExtendedTimeRun : public JctRunSettings {
public:
    int16_t AnalysisType() const override { return kExtendedTimeAnalysis; }
    double TransientStartSeconds() const override { return 0.0; }
};

// Walks the property listing with a cursor: line goes in by reference, starts at 0 and is moved on
// by the call. A return to 0 marks the end, and the text of that last call is dropped. The guard
// caps the walk at 30 calls, so a cursor that never returns to 0 cannot hang the test.
std::vector<std::string> items(CJctType& type) {
    std::vector<std::string> lines;
    int16_t line = 0;
    for (int guard = 0; guard < 30; ++guard) {
        std::string text;
        type.GetPropertyDefinedString(line, 2, false, text);
        if (line == 0) break;
        lines.push_back(text);
    }
    return lines;
}

}  // namespace

class CompressorCheckTest : public CompressorTest {
protected:
    // The sign of a tag carries the pipe's direction at the junction, while the pipe list takes
    // the plain number: {1, -2} adds pipes 1 and 2 but attaches them as 1 and -2.
    void connect(CJctCommon& jct, std::initializer_list<int16_t> tags) {
        for (int16_t tag : tags) {
            pipes.add(static_cast<int16_t>(tag < 0 ? -tag : tag));
            jct.AddPipe(tag, false, true);
        }
    }
    // The call with line -2 has to precede the checks, and its text is ignored. Both results are
    // stored before they are combined; writing the two calls directly around && would skip the
    // property check after a failed connection check, and the listing would lack its entries.
    bool defined(CJctCommon& jct, CJctCompressor& c, std::vector<std::string>* lines = nullptr) {
        int16_t reset = -2;
        std::string text;
        c.GetPropertyDefinedString(reset, 0, false, text);
        const bool connections = c.JctConnectionsOK(jct);
        const bool properties = c.JctPropertiesOK(jct, rawData(), false);
        if (lines) *lines = items(c);
        return connections && properties;
    }
};

TEST_F(CompressorCheckTest, PipeConnectionsNeedOneInAndOneOut) {
    struct Case {
        std::initializer_list<int16_t> tags;
        bool ok;
    };
    // Count and direction both matter: two pipes of the same sign fail, one pipe fails, and {1,
    // -2, 3} fails although both directions are present.
    const Case cases[] = {{{1, -2}, true}, {{1, 2}, false}, {{-1, -2}, false}, {{1}, false}, {{1, -2, 3}, false}};
    for (const Case& k : cases) {
        auto jct = placed();
        connect(*jct, k.tags);
        CJctCompressor& c = compressorOf(*jct);
        int16_t reset = -2;
        std::string text;
        c.GetPropertyDefinedString(reset, 0, false, text);
        EXPECT_EQ(c.JctConnectionsOK(*jct), k.ok) << k.tags.size();
        EXPECT_EQ(items(c).front(), std::string("Pipe Connections = ") + (k.ok ? "Defined" : "Undefined"));
        // Puts the shared list back to two null slots before jct goes out of scope, so the next
        // pass starts without an entry for this pass's junction.
        junctionList.Junctions.assign(2, nullptr);
    }
}

TEST_F(CompressorCheckTest, CurveFixedAndControlEntries) {
    auto jct = placed();
    connect(*jct, {1, -2});
    CJctCompressor& c = compressorOf(*jct);
    std::vector<std::string> lines;
    EXPECT_FALSE(defined(*jct, c, &lines));
    EXPECT_EQ(lines.back(), "Compressor/Fan Curve = Undefined");

    c.AddPumpConfig();
    c.CurrentConfig = 1;
    // A count of coefficients is not enough for a defined curve. With three declared and none set
    // the check still fails; setting index 2, the third since indices start at 0, to -1 is enough.
    c.CompConfig(1)->NumCurveFitConsts = 3;
    EXPECT_FALSE(defined(*jct, c));
    c.CompConfig(1)->CurveFitConstant(2, -1.0f);
    EXPECT_TRUE(defined(*jct, c));

    // Choosing a control type brings in a further requirement, the set point. Here it becomes
    // defined as soon as the units are given; ControlValue is never assigned in this test.
    c.ControlType(CompressorControl::DischargePressure);
    EXPECT_FALSE(defined(*jct, c, &lines));
    EXPECT_EQ(lines.back(), "Control Setpoint = Undefined");
    c.ControlUnits = "psia";
    EXPECT_TRUE(defined(*jct, c));

    c.CompressorType(CompressorModel::FixedVolumetricFlow);
    // A fixed flow is stricter than the control set point above: units alone leave it undefined,
    // and it takes the value 3 as well.
    c.DesignFlowHeadUnits("ft3/sec");
    EXPECT_FALSE(defined(*jct, c, &lines));
    EXPECT_EQ(lines.back(), "Fixed Flow = Undefined");
    c.DesignFlowHead(3.0f);
    EXPECT_TRUE(defined(*jct, c));

    // A single-event start makes the event's own data required, even though the fixed flow has
    // just passed.
    c.AbsoluteTime = TransientStart::SingleEvent;
    c.Event[0].EventParameter = 0;
    EXPECT_FALSE(defined(*jct, c, &lines));
    EXPECT_EQ(lines.back(), "Event Value = Undefined");
}

TEST_F(CompressorCheckTest, GlobalChangesOfSpeedFixedValueAndControl) {
    auto c = loose();
    c->Speed = 0.9f;
    // Speed is stored as a ratio but changed in percent. Operation 2 with 10 adds ten points, 0.9
    // to 1.0, and operation 3 with 50 takes 1.0 to 1.5. Code 0 means the change was made.
    EXPECT_EQ(c->ChangeJctSpecificParams(1700, 2, 10.0f, 0, ""), 0);
    EXPECT_NEAR(c->Speed, 1.0f, 1e-6);
    // A negative speed is refused with code 4 and must leave the stored 1.0 alone, which the next
    // line checks.
    EXPECT_EQ(c->ChangeJctSpecificParams(1700, 1, -5.0f, 0, ""), 4);
    EXPECT_NEAR(c->Speed, 1.0f, 1e-6);
    EXPECT_EQ(c->ChangeJctSpecificParams(1700, 3, 50.0f, 0, ""), 0);
    EXPECT_NEAR(c->Speed, 1.5f, 1e-6);
    EXPECT_EQ(c->ChangeJctSpecificParams(1700, 11, 50.0f, 0, ""), 5);

    // Property 1701, the fixed value, is refused for the curve model and for this fixed pressure
    // rise, then accepted for a mass flow with units. Speed, property 1700, is refused in turn
    // once the model is no longer a curve.
    EXPECT_EQ(c->ChangeJctSpecificParams(1701, 1, 5.0f, 0, ""), 4);
    c->CompressorType(CompressorModel::FixedPressureRise);
    EXPECT_EQ(c->ChangeJctSpecificParams(1701, 1, 5.0f, 0, ""), 4);
    EXPECT_EQ(c->ChangeJctSpecificParams(1700, 1, 5.0f, 0, ""), 4);
    c->CompressorType(CompressorModel::FixedMassFlow);
    c->DesignFlowHeadUnits("lbm/sec");
    EXPECT_EQ(c->ChangeJctSpecificParams(1701, 1, 5.0f, 0, ""), 0);
    EXPECT_FLOAT_EQ(c->CompressorDesignFlowMass(), 5.0f);

    // Property 1702, the control value, needs an active control: code 4 before one is chosen, code
    // 0 after mass flow control is set on a curve.
    EXPECT_EQ(c->ChangeJctSpecificParams(1702, 1, 5.0f, 0, ""), 4);
    c->CompressorType(CompressorModel::Curve);
    c->ControlType(CompressorControl::MassFlow);
    EXPECT_EQ(c->ChangeJctSpecificParams(1702, 1, 7.0f, 0, ""), 0);
    EXPECT_FLOAT_EQ(c->ControlValue, 7.0f);
    EXPECT_EQ(c->ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 4);
    EXPECT_EQ(c->ChangeJctSpecificParams(1703, 1, 1.0f, 0, ""), 2);
}

TEST_F(CompressorCheckTest, PopUpLinesOfACurveCompressor) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    c.AddPumpConfig();
    c.CurrentConfig = 1;
    c.CompConfig(1)->ConfigName = "None";
    c.CompConfig(1)->NumCurveFitConsts = 2;
    c.CompConfig(1)->CurveFitConstant(0, 100.0f);
    c.CompConfig(1)->CurveFitConstant(1, -2.0f);
    c.Speed = 0.8f;
    c.AddConstraint("Limit");
    const auto lines = c.FillJctTypePopUp(0, *jct);
    // The stored ratio 0.8 is shown as 80%, and the two coefficients are joined as "100,-2". The
    // order of rows is part of the check, since PopUpIds runs parallel to the lines and its first
    // entry, 119, belongs to the constants row.
    const std::vector<std::string> expected = {"Comp./Fan Constants= 100,-2", "Stagnation Pressure Rise", "Speed= 80%",
                                               "Adiabatic", "Optimization Level= None", "# Constraints= 1 (Limit)"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(c.NumJctTypePopUpLines, 6);
    EXPECT_EQ(c.PopUpIds.front(), 119);

    c.CompConfig(1)->RPM = 1800.0f;
    // Mode 2 asks for the complete listing, which also has rows for data that mode 0 leaves out,
    // such as the absent special condition.
    const auto all = c.FillJctTypePopUp(2, *jct);
    EXPECT_EQ(all.front(), "Special Condition: None");
    EXPECT_EQ(all[1], "All Config. Data (Current= = 1800 RPM)");
    EXPECT_EQ(all.back(), "Motor and VFD Efficiencies");
}

TEST_F(CompressorCheckTest, ModelDataCells) {
    auto c = loose();
    EXPECT_EQ(c->MDCells(102), std::vector<std::string>{"Pump Curve"});
    // Cell 103 has three outcomes: "Undefined" for a curve model without a configuration, the
    // configuration's name once there is one, and "N/A" for a fixed model.
    EXPECT_EQ(c->MDCells(103), std::vector<std::string>{"Undefined"});
    c->AddPumpConfig();
    c->CurrentConfig = 1;
    c->CompConfig(1)->ConfigName = "A";
    c->CompConfig(1)->NumCurveFitConsts = 2;
    c->CompConfig(1)->CurveFitConstant(0, 3.0f);
    EXPECT_EQ(c->MDCells(103), std::vector<std::string>{"A"});
    // Five coefficient cells come back although NumCurveFitConsts is 2; the ones not set read "0",
    // so the column count stays fixed.
    EXPECT_EQ(c->MDCells(119), (std::vector<std::string>{"3", "0", "0", "0", "0"}));
    EXPECT_EQ(c->MDCells(117), std::vector<std::string>{"None"});
    c->AddConstraint("X");
    c->AddConstraint("Y");
    EXPECT_EQ(c->MDCells(117), std::vector<std::string>{"X, Y"});
    c->ControlUnits = "psia";
    c->ControlValue = 50.0f;
    c->ControlType(CompressorControl::SuctionPressure);
    EXPECT_EQ(c->MDCells(152), (std::vector<std::string>{"50", "psia", "Suction Static"}));
    EXPECT_EQ(c->MDCells(107), std::vector<std::string>{"No"});
    // An unknown id gives no cells at all, which differs from a known id whose value is "None" or
    // "Undefined".
    EXPECT_TRUE(c->MDCells(999).empty());
    c->CompressorType(CompressorModel::FixedHeadRise);
    EXPECT_EQ(c->MDCells(103), std::vector<std::string>{"N/A"});
    EXPECT_EQ(c->MDCells(102), std::vector<std::string>{"Fixed Head Rise"});
}

namespace {

class CompressorTransientTest : public CompressorTest {
protected:
    CompressorTransientTest() : runLink_(&run) {}
    ExtendedTimeRun run;

private:
    // Declared after run on purpose: members are built in order and destroyed in reverse, so the
    // link never outlives the settings object it points to.
    Link<JctRunSettings>::Scoped runLink_;
};

TEST_F(CompressorTransientTest, SteadySpeedAgainstTheFirstTransientPoint) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    c.Speed = 0.9f;
    struct Case {
        float first;
        bool ok;
    };
    // The steady ratio 0.9 is compared as 90 percent. A first point of 90.05 is off by 0.05 and
    // passes; 91 is off by 1 and fails. Clearing the table in each pass keeps the points of the
    // first case out of the second.
    for (const Case k : {Case{90.05f, true}, Case{91.0f, false}}) {
        c.ClearAllTransientData(0, false);
        c.AddTransientData(0, 0.0f, k.first);
        c.AddTransientData(0, 10.0f, 50.0f);
        std::string message;
        EXPECT_EQ(c.SteadyTransientConsistent(*jct, message), k.ok) << k.first;
        if (!k.ok) {
            EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state speed is 90%. Initial transient speed is 91%.");
        }
    }
}

TEST_F(CompressorTransientTest, SpecialConditionConflictsAndRepeats) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    c.AddTransientData(0, 0.0f, 100.0f);
    c.AddTransientData(0, 5.0f, 80.0f);
    std::string message;
    jct->SpecialCondition(1);
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_NE(message.find("'Off With Flow Through'"), std::string::npos);

    // A controlled discharge pressure with "off with flow through".
    c.ControlUnits = "psia";
    c.ControlValue = 100.0f;
    c.ControlType(CompressorControl::DischargePressure);
    jct->SpecialCondition(2);
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "This Compressor has a Special Condition to allow uncontrolled through flow, which is not consistent "
                       "with transient controlled discharge pressure usage. Special Conditions should not be used for a "
                       "Compressor with controlled discharge pressure.");

    // Fixed rise with any special condition.
    c.CompressorType(CompressorModel::FixedPressureRise);
    c.DesignFlowHeadUnits("psid");
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Compressors which use fixed pressure or head rise cannot have a special condition.");

    // Consistent start, then a repeat whose ends differ.
    jct->SpecialCondition(0);
    // The steady value 100 now equals the first table point, so the failure that follows can come
    // only from the repeat: the table begins at 100 and ends at 80. Turning the repeat off with
    // the same data passes.
    c.DesignFlowHead(100.0f);
    c.RepeatTransient(0, true);
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message.rfind("The first transient is specified to repeat", 0), 0u);
    c.RepeatTransient(0, false);
    EXPECT_TRUE(c.SteadyTransientConsistent(*jct, message));

    // Ignoring the transient passes whatever the data.
    c.TransientSpecialCondition = 1;
    // A steady value of 5 against a first point of 100 would be inconsistent, so the pass shows
    // that the flag alone decides.
    c.DesignFlowHead(5.0f);
    EXPECT_TRUE(c.SteadyTransientConsistent(*jct, message));
}

TEST_F(CompressorTransientTest, ListingOfASpeedTransient) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    EXPECT_EQ(c.GetTransientTextData(), "");
    c.AddTransientData(0, 0.0f, 100.0f);
    c.AddTransientData(0, 5.0f, 80.0f);
    const std::string text = c.GetTransientTextData();
    EXPECT_NE(text.find(" Transient Data:\r\n\tTime Data\r\n\tTime\t Speed (Percent)"), std::string::npos) << text;
    // The same points are now headed as a percentage of the steady value; the flag changes how the
    // table is read, not its numbers.
    c.PctDependentValues = 1;
    EXPECT_NE(c.GetTransientTextData().find("Time\t Speed (Percent of Steady Value)"), std::string::npos);
}

TEST_F(CompressorCheckTest, TickedRowsCopyFromTheTemplate) {
    auto target = placed(1, 1);
    auto source = placed(2, 2);
    CJctCompressor& from = compressorOf(*source);
    CJctCompressor& to = compressorOf(*target);
    from.AddPumpConfig();
    from.CurrentConfig = 1;
    from.CompConfig(1)->CurveFitConstant(0, 77.0f);
    from.Speed = 0.6f;
    from.NumPumps = 4;
    from.AddConstraint("C1");
    to.ControlUnits = "psia";
    to.ControlType(CompressorControl::DischargePressure);
    // Id 104 brings the whole curve model, 140 the pump count, 117 the constraints and 106 the
    // speed. Taking the speed also drops the target's pressure control, hence the control type of
    // 0 below. False means that nothing was refused.
    EXPECT_FALSE(to.CopyJctTypeDataFromGrid(rawData(), *source, {104, 140, 117, 106}));
    ASSERT_EQ(to.NumConfigs(), 1);
    EXPECT_FLOAT_EQ(to.CompConfig(1)->CurveFitConstant(0), 77.0f);
    EXPECT_EQ(to.NumPumps, 4);
    EXPECT_EQ(to.ConstraintName(1), "C1");
    EXPECT_FLOAT_EQ(to.Speed, 0.6f);
    EXPECT_EQ(to.ControlType(), 0);

    // A transient set in other units than the control's is refused and reported.
    to.ControlUnits = "psia";
    // The control has to be set again because id 106 removed it; without it the expected units
    // would be "Percent" rather than "psia".
    to.ControlType(CompressorControl::DischargePressure);
    from.TransientData(0)->SetYUnits(1, "lbm/sec");
    from.AddTransientData(0, 0.0f, 1.0f);
    EXPECT_TRUE(to.CopyJctTypeDataFromGrid(rawData(), *source, {142}));
    // One refusal adds three lines to the junction's error array, and the target's table stays
    // empty.
    EXPECT_EQ(target->GetNumErrorArray(), 3);
    EXPECT_EQ(to.TransientData(0)->NumDataPoints(), 0);
    from.TransientData(0)->SetYUnits(1, "psia");
    EXPECT_FALSE(to.CopyJctTypeDataFromGrid(rawData(), *source, {142}));
    EXPECT_EQ(to.TransientData(0)->NumDataPoints(), 1);
}

TEST_F(CompressorTransientTest, MessagesOfFixedFlowAndControlledFlow) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    c.CompressorType(CompressorModel::FixedMassFlow);
    c.DesignFlowHeadUnits("lbm/sec");
    c.DesignFlowHead(10.0f);
    c.AddTransientData(0, 0.0f, 12.0f);
    c.AddTransientData(0, 5.0f, 8.0f);
    std::string message;
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state flow is 10.\r\nInitial transient flow is 12.");
    // The same first point, 12, is now read as a percentage, so it must be 100 whatever the steady
    // flow of 10 is.
    c.PctDependentValues = 1;
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nInitial transient flow percentage should be 100%, but is specified as 12%.");
    // The special condition is reported ahead of the start value, which is still inconsistent at
    // this point.
    jct->SpecialCondition(2);
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "This Compressor has a Special Condition to allow uncontrolled through flow, which is not consistent "
                       "with transient flow specification usage.");

    // A controlled mass flow off with no flow: the steady value is 0 and the table starts at 12.
    c.CompressorType(CompressorModel::Curve);
    c.PctDependentValues = 0;
    c.ControlUnits = "lbm/sec";
    c.ControlValue = 12.0f;
    c.ControlType(CompressorControl::MassFlow);
    jct->SpecialCondition(0);
    EXPECT_TRUE(c.SteadyTransientConsistent(*jct, message)) << message;
    jct->SpecialCondition(1);
    EXPECT_FALSE(c.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state Compressor is off with no flow. Initial transient mass flow rate is 12.");
}

TEST_F(CompressorCheckTest, PopUpShowsTheControlSetPointAndWhenItApplies) {
    auto jct = placed();
    CJctCompressor& c = compressorOf(*jct);
    struct Case {
        int16_t type, stagnation, ifExceeded;
        const char* units;
        std::vector<std::string> lines;
    };
    // A stagnation flag of 1 prints "Static" and 0 prints "Stagnation"; mass flow control has no
    // such suffix. Units of "None" suppress both control rows in this listing, even with a value
    // of 90.
    const Case cases[] = {
        {4, 1, 1, "psig", {"Compressor/Fan Control= 90 psig (Discharge Static)", "Control Type: Only if value above"}},
        {6, 0, 0, "psia", {"Compressor/Fan Control= 90 psia (Suction Stagnation)", "Control Type: Always"}},
        {2, 0, 0, "lbm/sec", {"Compressor/Fan Control= 90 lbm/sec", "Control Type: Always"}},
        {4, 1, 0, "None", {}},
    };
    for (const Case& k : cases) {
        c.ControlType(k.type);
        c.ControlPressureStagnation = k.stagnation;
        c.ControlIfExceeded(k.ifExceeded);
        c.ControlUnits = k.units;
        c.ControlValue = 90.0f;
        const auto lines = c.FillJctTypePopUp(0, *jct);
        std::vector<std::string> control;
        for (size_t i = 0; i < lines.size(); ++i)
            if (c.PopUpIds[i] == 152 || c.PopUpIds[i] == 107) control.push_back(lines[i]);
        EXPECT_EQ(control, k.lines) << k.type << " " << k.units;
    }
    // The complete listing names a missing set point.
    const auto all = c.FillJctTypePopUp(2, *jct);
    EXPECT_NE(std::find(all.begin(), all.end(), "Discharge Control= Unspecified"), all.end());
}

}  // namespace
