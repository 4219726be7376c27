#include "model/valves/CJctValve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/Junction_correlations.h"
#include "model/valves/ValveTestSupport.h"
#include "units/UnitsConversion.h"

class ValveLossTest : public ValveTest {
protected:
    // A Cv valve of inner diameter dInches between pipes of the given diameters (inches).
    CJctValve& cvValve(float cv, float xt, float dInches, double d1Inches, double d2Inches) {
        jct_ = placed(8);
        // Pipe diameters in feet as the valve's own unit factor gives them.
        const float feetPerInch = Units::GetLengthFactorToFeet("inches");
        connect(*jct_, 1, 2, static_cast<float>(d1Inches) * feetPerInch, static_cast<float>(d2Inches) * feetPerInch);
        CJctValve& valve = valveOf(*jct_);
        valve.LossType = ValveLossModel::Cv;
        valve.XTUser(xt);
        valve.UpdateBaseArea();
        valve.LossValueUser(cv);
        valve.IDUnits("inches");
        valve.ID(dInches);
        return valve;
    }
    std::shared_ptr<CJctCommon> jct_;
};

TEST_F(ValveLossTest, UserBaseDiameterOfTwoInches) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.BaseAreaType(ValveBaseArea::UserDiameter);
    valve.BaseAreaUnits("inches");
    valve.BaseAreaValue(2);
    const float diameter = 2.0f * 0.08333333f;
    EXPECT_NEAR(valve.BaseAreaSqFt(), 0.785398175f * diameter * diameter, 1e-7);
    EXPECT_NEAR(valve.BaseAreaSqFt(), 0.0218, 1e-4);
}

TEST_F(ValveLossTest, UpstreamPipeAreaWithoutAPipeStopsTheLossUpdate) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.UpdateBaseArea();
    EXPECT_EQ(valve.BaseAreaSqFt(), -1.0f);
    valve.LossType = ValveLossModel::Cv;
    valve.XTUser(0.7f);
    valve.UpdateLossFactor(0);
    EXPECT_EQ(valve.XtSolver, 0.0f);  // nothing worked out

    connect(*jct, 1, 2, 0.5, 0.5);
    valve.UpdateBaseArea();
    EXPECT_NEAR(valve.BaseAreaSqFt(), 0.785398175 * 0.25, 1e-6);
    EXPECT_EQ(valve.XtSolver, 0.7f);
    EXPECT_EQ(valve.XtpSolver, 0.7f);  // no valve diameter: no reducer correction
    EXPECT_EQ(valve.FP, 1.0f);
}

TEST_F(ValveLossTest, ReducerLossesOfAHalfSizeValve) {
    const ValveTables::PipingGeometry g = ValveTables::ComputePipingGeometry(0.5f, 1.0f, 1.0f, 6.0f, 0.0f, 0.7f);
    EXPECT_FLOAT_EQ(g.K1, 0.28125f);
    EXPECT_FLOAT_EQ(g.K2, 0.5625f);
    EXPECT_FLOAT_EQ(g.KB1, 0.9375f);
    EXPECT_FLOAT_EQ(g.KB2, 0.9375f);
    EXPECT_FLOAT_EQ(g.SumK, 0.84375f);

    CJctValve& valve = cvValve(50, 0.7f, 2, 4, 4);
    EXPECT_FLOAT_EQ(valve.SumK, 0.84375f);
}

TEST_F(ValveLossTest, ValveAsWideAsItsPipesNeedsNoCorrection) {
    CJctValve& valve = cvValve(50, 0.7f, 4, 4, 4);
    EXPECT_EQ(valve.SumK, 0.0f);
    EXPECT_EQ(valve.FP, 1.0f);
    EXPECT_EQ(valve.XtpSolver, 0.7f);
}

// ANSI/ISA-75.01.01-2007 (IEC 60534-2-1) eqs. for reducers at both ends: zeta1 = 0.5 (1 - (d/D1)^2)^2,
// zeta2 = (1 - (d/D2)^2)^2, zetaB = 1 - (d/D)^4, Fp = [1 + sum(zeta)/N2 (C/d^2)^2]^-1/2 and
// xTP = (xT/Fp^2) / [1 + xT (zeta1 + zetaB1)/N5 (C/d^2)^2], N2 = 890 and N5 = 1000 for Cv and inches.
TEST_F(ValveLossTest, PipingGeometryFactorAgreesWithThePublishedEquations) {
    const double cv = 50, d = 2, D = 4, xt = 0.7;
    const double beta2 = (d / D) * (d / D);
    const double zeta1 = 0.5 * (1 - beta2) * (1 - beta2);
    const double zeta2 = (1 - beta2) * (1 - beta2);
    const double zetaB = 1 - beta2 * beta2;
    const double c = (cv / (d * d)) * (cv / (d * d));
    const double fp = 1.0 / std::sqrt(1 + (zeta1 + zeta2) / 890.0 * c);
    const double xtp = (xt / (fp * fp)) / (1 + xt * (zeta1 + zetaB) / 1000.0 * c);
    EXPECT_NEAR(fp, 0.93326, 1e-4);
    EXPECT_NEAR(xtp, 0.70916, 1e-4);

    CJctValve& valve = cvValve(50, 0.7f, 2, 4, 4);
    EXPECT_NEAR(valve.FP, fp, 1e-4);
    EXPECT_NEAR(valve.XtpSolver, xtp, 1e-4);
}

TEST_F(ValveLossTest, MultipliersFromEmptyAndOneRowTables) {
    auto jct = placed(8);
    connect(*jct, 1, 2, 0.5, 0.5);
    CJctValve& valve = valveOf(*jct);
    valve.UpdateBaseArea();
    EXPECT_EQ(valve.GetLossMultiplierFromDiameter(0.5f), ValveTables::kNoResult);
    EXPECT_EQ(valve.LossMultiplierValue(), 1.0f);
    EXPECT_EQ(valve.CdAMultiplier(), 1.0f);
    EXPECT_EQ(valve.FLMultiplier(), 1.0f);
    EXPECT_EQ(valve.IDMultiplier(), 1.0f);

    valve.AddLossMultiplier(0.1f, 2, 0, 3, 0, 4, 0, 5, 0);
    valve.UpdateLossFactor(0);
    EXPECT_EQ(valve.LossMultiplierValue(), 2.0f);
    EXPECT_EQ(valve.CdAMultiplier(), 3.0f);
    EXPECT_EQ(valve.FLMultiplier(), 4.0f);
    EXPECT_EQ(valve.IDMultiplier(), 5.0f);

    // Rows in inches: 6 in gives 2, 12 in gives 4; the pipe is 9 in.
    valve.ClearAllLossMultipliers(false);
    valve.LossMultipliers->XUnits = "inches";
    valve.SetLossMultDiamUnitFactor();
    valve.AddLossMultiplier(12, 4, 0, 0, 0, 0, 0, 0, 0);
    valve.AddLossMultiplier(6, 2, 0, -1, 0, 0, 0, 0, 0);
    EXPECT_NEAR(valve.GetLossMultiplierFromDiameter(0.75f), 3.0f, 1e-5);
    EXPECT_EQ(valve.GetCdAMultiplierFromDiameter(0.4f), 0.0f);  // a negative value reads 0
}

TEST_F(ValveLossTest, OpenPercentageFromCv) {
    CJctValve valve;
    valve.AddOpenPct(100, 50, 0, 0);
    valve.AddOpenPct(0, 0, 0, 0);
    struct Case {
        float cv;
        float pct;
    };
    for (const Case& c : {Case{25, 50}, Case{60, 120}, Case{49.9996f, 100}, Case{0, 0}})
        EXPECT_NEAR(valve.GetOpenPctFromCV(c.cv), c.pct, 1e-4) << c.cv;
    EXPECT_EQ(valve.GetOpenPctFromCV(-0.5e30f), ValveTables::kNoResult);
}

TEST_F(ValveLossTest, EndRowsOfEqualCvGiveTheEndRowNeverInfinity) {
    CJctValve low;
    low.AddOpenPct(0, 10, 1, 0);
    low.AddOpenPct(50, 10, 2, 0);
    low.AddOpenPct(100, 20, 3, 0);
    EXPECT_EQ(low.GetOpenPctFromCV(5), 0.0f);
    EXPECT_EQ(low.GetAreaFromCV(5), 1.0f);
    CJctValve high;
    high.AddOpenPct(0, 10, 1, 0);
    high.AddOpenPct(50, 20, 2, 0);
    high.AddOpenPct(100, 20, 3, 0);
    EXPECT_EQ(high.GetOpenPctFromCV(30), 100.0f);
    EXPECT_TRUE(std::isfinite(high.GetAreaFromCV(30)));
}

TEST_F(ValveLossTest, HandbookValveTakesItsKFromTheCatalogAtTheBaseDiameter) {
    // K against diameter in inches: 2 at 3 in, 1 at 6 in, 0.5 at 12 in.
    ScopedFittingsCatalog catalog({"1,600050,4,6,Reducer,None,0,0,Reducer K(d),Test,-4,1,3,inches,None,3,2,6,1,12,0.5"});
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.ValveSource = ValveLossSource::Handbook;
    valve.AddLossID = 600050;
    valve.BaseAreaType(ValveBaseArea::UserDiameter);
    valve.BaseAreaUnits("inches");
    valve.BaseAreaValue(6);
    EXPECT_EQ(valve.AddLossIndex, 1);
    EXPECT_NEAR(valve.LossValueUser(), 1.0f, 1e-4);

    const float before = valve.LossValueChanged;
    valve.SetSolverLossValue(7.5);  // a handbook K is not the optimizer's to change
    EXPECT_EQ(valve.LossValueChanged, before);
    valve.ValveSource = ValveLossSource::UserSpecified;
    valve.SetSolverLossValue(7.5);
    EXPECT_EQ(valve.LossValueChanged, 7.5f);
}

TEST_F(ValveLossTest, OpenPercentageDuringARunAndGoalSeek) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.AddOpenPct(0, 0, 0, 0.5f);
    valve.AddOpenPct(100, 40, 2, 0.7f);
    valve.TransferYVRAndVQKValuesToSolver(2, ValveGoalSeekParameter::OpenPercent, 50);
    EXPECT_EQ(valve.OpenPctSolver(), 50.0f);
    EXPECT_EQ(valve.LossValueChanged, 0.0f);  // loss model 1: only the opening changes

    valve.LossType = ValveLossModel::CvFromOpenPctTable;
    valve.TransferYVRAndVQKValuesToSolver(0, ValveGoalSeekParameter::OpenPercent, 50);
    EXPECT_FLOAT_EQ(valve.LossValueChanged, 20.0f);
    EXPECT_FLOAT_EQ(valve.XTChanged, 0.6f);
    valve.TransferYVRAndVQKValuesToSolver(1, ValveGoalSeekParameter::OpenPercent, 100);  // kind 1 is not goal seek
    EXPECT_EQ(valve.OpenPctSolver(), 50.0f);
}

TEST_F(ValveLossTest, GoalSeekResultBecomesTheUserValueAndResetRestoresIt) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.LossValueUser(3);
    valve.TransferYVRAndVQKValuesToSolver(2, ValveGoalSeekParameter::LossValue, 4.5f);
    std::string units = "x";
    float solverValue = 0;
    EXPECT_EQ(valve.GetSolverValueInUserUnits(2, ValveGoalSeekParameter::LossValue, units, solverValue), 4.5f);
    EXPECT_EQ(units, "None");
    valve.TransferSolverValuesToUser(2, ValveGoalSeekParameter::LossValue, false);
    EXPECT_EQ(valve.LossValueUser(), 4.5f);
    valve.TransferSolverValuesToUser(2, ValveGoalSeekParameter::LossValue, true);
    EXPECT_EQ(valve.LossValueUser(), 3.0f);

    valve.RestrictedAreaUnits("inches2");
    valve.TransferYVRAndVQKValuesToSolver(2, ValveGoalSeekParameter::CdA, 1.0f / 144.0f);
    EXPECT_NEAR(valve.GetSolverValueInUserUnits(2, ValveGoalSeekParameter::CdA, units, solverValue), 1.0f, 1e-4);
    EXPECT_EQ(units, "inches2");
}

TEST_F(ValveLossTest, ExtendedTimeRunSetUp) {
    auto jct = placed(8);
    connect(*jct, 1, 2, 0.5, 1.0);
    CJctValve& valve = valveOf(*jct);
    valve.BaseAreaType(ValveBaseArea::DownstreamPipe);
    valve.LossValueUser(2);
    valve.AddTransientData(0, 0, 2);
    valve.AddTransientData(0, 5, 4);
    valve.SetupInitialSolverData(kExtendedTimeAnalysis, RunHandle{});
    EXPECT_TRUE(valve.TransientExists);
    EXPECT_NEAR(valve.LossAreaMultiplier, 0.0625f, 1e-6);  // (pipe 1 area / base area)^2
    EXPECT_NEAR(valve.SteadyK, 0.125f, 1e-6);
    EXPECT_EQ(valve.LossValueChanged, 2.0f);

    jct->SpecialCondition(1);
    valve.SetupInitialSolverData(kExtendedTimeAnalysis, RunHandle{});
    EXPECT_EQ(valve.SteadyCV, 0.0f);
    EXPECT_EQ(valve.SteadyK, -1.0f);
}

class ValveConsistencyTest : public ValveTest {
protected:
    ValveConsistencyTest() : settingsLink_(&settings) {}
    bool check(CJctCommon& jct, std::string& message) { return valveOf(jct).SteadyTransientConsistent(jct, message); }
    FakeRunSettings settings;

private:
    Link<JctRunSettings>::Scoped settingsLink_;
};

TEST_F(ValveConsistencyTest, Messages) {
    struct Case {
        int16_t lossType;
        int16_t percent;
        int16_t condition;
        std::vector<float> values;
        bool repeat;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {0, 1, 0, {90, 100}, false, false,
         "Inconsistent input.\r\n\r\nInitial transient Cv percentage should be 100%, but is specified as 90.00%."},
        {1, 1, 0, {80, 100}, false, false,
         "Inconsistent input.\r\n\r\nInitial transient K Factor percentage should be 100%, but is specified as 80.00%."},
        {1, 0, 0, {3, 4}, false, false, "Inconsistent input.\r\n\r\nSteady-state K Factor is 2.0.\r\nInitial transient K Factor is 3.0."},
        {0, 0, 1, {5, 4}, false, false,
         "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient Cv is 5.0."},
        {0, 1, 1, {50, 100}, false, false,
         "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient Cv percentage should be 0%."},
        // The closed value as a percentage is still refused: the steady state it refers to is undefined.
        {1, 1, 1, {-1, 100}, false, false,
         "The valve is closed (using a Special Condition) and the transient is specified as a percentage of "
         "steady-state. Since the steady-state condition is closed the steady-state is undefined. This operation "
         "is not allowed.\r\n\r\nIt is recommended that you change the transient to use Absolute Values."},
        {0, 0, 0, {2, 3}, true, false,
         "The first transient is specified to repeat, but the first and last data points are different.\r\n\r\n"
         "The first data point is 2.0.\r\nThe last data point is 3.0."},
        {0, 0, 0, {2, 3, 2}, true, true, ""},
        {1, 0, 0, {2.001f, 5}, false, true, ""},
    };
    int16_t number = 1;
    for (const Case& c : cases) {
        auto jct = placed(8, number, number);
        CJctValve& valve = valveOf(*jct);
        valve.LossType = c.lossType;
        valve.LossValueUser(2);
        valve.PctDependentValues = c.percent;
        jct->SpecialCondition(c.condition);
        float time = 0;
        for (float value : c.values) valve.AddTransientData(0, time++, value);
        valve.RepeatTransient(0, c.repeat);
        std::string message = "old";
        EXPECT_EQ(check(*jct, message), c.ok) << number;
        EXPECT_EQ(message, c.message) << number;
        ++number;
    }
}

TEST_F(ValveConsistencyTest, SteadyModelsAndEmptyDataPassAtOnce) {
    auto jct = placed(8);
    CJctValve& valve = valveOf(*jct);
    valve.LossValueUser(2);
    std::string message = "old";
    EXPECT_TRUE(check(*jct, message));  // no transient data
    valve.AddTransientData(0, 0, 9);
    settings.analysisType = kSteadyStateAnalysis;
    EXPECT_TRUE(check(*jct, message));
    EXPECT_EQ(message, "old");
    // Time-started data are read at the run's start time.
    settings.analysisType = kExtendedTimeAnalysis;
    settings.startSeconds = 10;
    valve.AddTransientData(0, 10, 2);
    valve.AddTransientData(0, 20, 2);
    EXPECT_TRUE(check(*jct, message));
    EXPECT_EQ(message, "");
}

TEST_F(ValveConsistencyTest, TransientListingOfASingleEvent) {
    auto jct = placed(8, 4, 1);
    jct->Name("Inlet");
    CJctValve& valve = valveOf(*jct);
    valve.LossType = ValveLossModel::Cv;
    valve.AbsoluteTime = TransientStart::SingleEvent;
    valve.Event[0].EventParameter = 1;
    valve.Event[0].EventOperator = 0;
    valve.Event[0].EventValue = 50;
    valve.Event[0].EventValueUnits = "psia";
    valve.Event[0].EventFirstObject = 7;
    valve.Event[0].EventFirstLocation = 1;
    valve.AddTransientData(0, 0, 10);
    valve.AddTransientData(0, 2.5f, 20);
    valve.RepeatTransient(0, true);
    EXPECT_EQ(valve.GetTransientTextData(),
              "J4 (Inlet) Transient Data:\r\n\tSingle Event Transient Data\r\n\tEvent Parameter: Pressure Static at "
              "Pipe\r\n\tEvent Location: Pipe 7 inlet\r\n\tEvent Criteria: Greater Than 50 psia\r\n\tTime\tCv\r\n\t0\t10"
              "\r\n\t2.5\t20\r\n\tRepeat data at end");
    CJctValve flat;
    EXPECT_EQ(flat.GetTransientTextData(), "");
}
