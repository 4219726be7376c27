/*
 * Drives the tank junction type through its public surface: the record text it writes and reads,
 * the property check, the hand-over to and from the solver, pipe shifting, copying and scenario
 * differences. A test usually takes a placed junction from the shared boundary fixture, casts its
 * type part to CJctTank, sets fields and then compares values or the whole record text. The pipe
 * count NumJctTypePipes has to be set before per-pipe values are stored, because the setters drop
 * indexes above it. The fixture's junctionList and run are shared state that the shifting and
 * consistency tests change in place.
 */
#include "model/junctions/CJctTank.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/junctions/BoundaryTestSupport.h"
#include "model/junctions/CJctPressureKnown.h"
#include "platform/Prompt.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr int16_t kTank = code(JctTypeCode::Tank);

// A tank with every field away from its default, three pipes and extended-time data.
void fill(CJctTank& t) {
    // The caller sets NumJctTypePipes first, as the setters ignore indexes beyond it. With a count
    // of 2, as in the scenario test, the third pass stores nothing; with 0 no pipe value would be
    // kept.
    for (int16_t i = 1; i <= 3; ++i) {
        t.K_In(i, 0.5f * i);
        t.K_Out(i, 1.0f * i);
        t.LossType(i, i);
        t.R_D(i, 0.1f * i);
        t.PipeDepthElev(i, 2.0f * i);
    }
    t.DepthUnits = "meters";
    t.SurfacePressure = 20.5f;
    t.SurfacePressureUnits = "psia";
    t.Density = 62.4f;
    t.DensityUnits = "lbm/ft3";
    t.Temperature = 70.0f;
    t.TemperatureUnits = "deg. F";
    t.BalanceEnergy = true;
    t.UsePipeElevation = 1;
    t.OptimizeFlag = 3;
    // This text and the fluid name hold a comma on purpose: records are comma separated, so the
    // round trip also proves that a comma inside a field does not split it.
    t.JctCostDBDesc = "Costs, main";
    t.Fluidname = "Air, dry";
    t.TankType = TankModel::Finite;
    t.LiquidElevation = 12.0f;
    t.LiquidElevationUnits = "feet";
    t.TankArea = 4.0f;
    t.TankAreaUnits = "feet2";
    t.PolytropicConstant = 1.4f;
    t.TankVolumeData()->AddXYData(1.0f, 10.0f, 1, -2);
    t.TransientModel = TankTransientModel::ReliefPressure;
    t.PctDependentValues = 1;
    t.AbsoluteTime = TransientStart::SingleEvent;
    t.Event[0].EventParameter = 3;
    t.Event[0].EventValue = 2.5f;
    t.Event[0].EventValueUnits = "lbm/sec";
    t.AddTransientData(0, 0.0f, 100.0f);
    t.AddTransientData(0, 5.0f, 120.0f);
    t.TransientData(0)->SetYUnits(1, "psia");
    t.RepeatTransient(1, true);
    t.TransientSpecialCondition = 1;
    t.PressureMax = 50.0f;
    t.PressureMaxUnits = "psia";
    t.PressureMin = 2.0f;
    t.PressureMinUnits = "psia";
}

}  // namespace

class TankTest : public BoundaryTest {};

TEST_F(TankTest, NewTankTakesItsDefaults) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    EXPECT_EQ(jct->Name(), "Tank");
    EXPECT_EQ(jct->MaxNumPipes(), 25);
    EXPECT_EQ(jct->SpecialCondition(), -1);
    EXPECT_EQ(t.SurfacePressure, 1.0f);
    // Units of "None" mean that the quantity is not given, whatever the number says. The 1 here
    // still counts as undefined in the property check and reaches the solver as 0.
    EXPECT_EQ(t.SurfacePressureUnits, "None");
    EXPECT_EQ(t.PolytropicConstant, 1.0f);
    EXPECT_TRUE(t.IsReferencePressure);
    EXPECT_TRUE(t.JctHasEvents && t.JctSupportsTransientData && t.JctHasPipeValues && t.JctHasCostData);
    EXPECT_EQ(t.TankVolumeData()->XUnits, "feet");
    EXPECT_EQ(t.TransientData(1)->XUnits, "seconds");
    EXPECT_EQ(t.Event[1].EventParameter, -1);
}

TEST_F(TankTest, TypePartRoundTripsFullAndCustom) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    // rfind with position 0 can match only at the start, so a result of 0 is a prefix test. With
    // no pipes the full text has "0,NA" ahead of the fluid name, which the custom text leaves out.
    EXPECT_EQ(t.BuildJctTypeData(false).rfind(",0,None,1,None,0,None,0,None,0,0,0,0,NA,None,", 0), 0u);
    EXPECT_EQ(t.BuildJctTypeData(true).rfind(",0,None,1,None,0,None,0,None,0,0,0,None,", 0), 0u);
    const std::string volume = emptySet("feet");
    // In the custom text of a new tank the volume table comes last. In the full text the transient
    // model, the percent flag and the transient condition follow that table.
    EXPECT_EQ(t.BuildJctTypeData(true).substr(t.BuildJctTypeData(true).size() - volume.size()), volume);

    t.NumJctTypePipes = 3;
    fill(t);
    for (bool custom : {false, true}) {
        const std::string part = t.BuildJctTypeData(custom);
        auto other = placed(kTank, 2, 2);
        CJctTank& copy = as<CJctTank>(*other);
        // The count is set by hand before reading, otherwise the three pipes' values would be
        // dropped and the rebuilt text would differ.
        copy.NumJctTypePipes = 3;
        const int32_t end = parse(copy, part, custom);
        // A returned position of size + 1 shows that the reader stopped just past the last
        // character. A field written but not read, or read but not written, would move it.
        EXPECT_EQ(end, static_cast<int32_t>(part.size()) + 1) << custom;
        EXPECT_EQ(copy.BuildJctTypeData(custom), part) << custom;
        EXPECT_EQ(copy.Fluidname, "Air, dry");
        if (!custom) {
            EXPECT_EQ(copy.JctCostDBDesc, "Costs, main");
            EXPECT_EQ(copy.K_Out(3), 3.0f);
            EXPECT_EQ(copy.TransientData(0)->NumDataPoints(), 2);
            // The data of a finite tank prescribe the relief pressure.
            EXPECT_EQ(copy.TransientData(0)->YUnits(1), "psia");
        } else {
            // Pipe losses are not part of the custom text, so the copy keeps its initial 0 even
            // though the source has 3.
            EXPECT_EQ(copy.K_Out(3), 0.0f);
        }
    }
}

TEST_F(TankTest, OlderRecordsConvert) {
    auto jct = placed(kTank);
    // The junction's elevation is given a distinctive value because reading a version-1 record
    // takes the liquid elevation and its units from the junction, checked at the end.
    jct->Elevation(33.0f);
    jct->ElevationUnits("meters");
    CJctTank& t = as<CJctTank>(*jct);
    t.NumJctTypePipes = 2;
    // A version-2 record has no field for depth units or density. These values are set beforehand
    // to show that reading such a record leaves them alone and does not reset them.
    t.DepthUnits = "inches";
    t.Density = 7.0f;
    // Two values per pipe, no reserved field, depth units, density, pipe elevation flag, optimization or cost.
    const std::string v2 = ",1.5,2.5,3.5,4.5,30,psia,60,deg. F,-1,0,Water,1,0,0,,0,0,None,0,None,0,0,None,1" +
                           emptySet("feet");
    parse(t, v2, false, 2, 2.0f);
    // With two values per pipe, 1.5 and 2.5 belong to pipe 1, and 3.5 and 4.5 to pipe 2. The
    // surface pressure 30 psia and temperature 60 deg. F follow, then -1, which reads as true for
    // BalanceEnergy.
    EXPECT_EQ(t.K_In(2), 3.5f);
    EXPECT_EQ(t.K_Out(2), 4.5f);
    EXPECT_EQ(t.SurfacePressure, 30.0f);
    EXPECT_EQ(t.TemperatureUnits, "deg. F");
    EXPECT_TRUE(t.BalanceEnergy);
    EXPECT_EQ(t.Fluidname, "Water");
    EXPECT_EQ(t.TankType, TankModel::FiniteOpen);
    EXPECT_EQ(t.DepthUnits, "inches");
    EXPECT_EQ(t.Density, 7.0f);

    // A version-1 record is always an infinite tank at the junction's elevation.
    t.BuildJctTypeData(false);
    const std::string v1 = t.BuildJctTypeData(false);
    // The text is in the current layout and was written while the tank was FiniteOpen. Passing
    // version 1 is what makes the reader settle on an infinite tank at 33 meters.
    parse(t, v1, false, 1);
    EXPECT_EQ(t.TankType, TankModel::Infinite);
    EXPECT_EQ(t.LiquidElevation, 33.0f);
    EXPECT_EQ(t.LiquidElevationUnits, "meters");
}

TEST_F(TankTest, NegativeTransientConditionReadsAsZero) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    t.TransientSpecialCondition = 1;
    std::string part = t.BuildJctTypeData(false);
    // TransientModel, PctDependentValues, then the condition.
    const std::string marker = emptySet("feet") + ",0,0,1,";
    const size_t at = part.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The marker ends in "1,", so its size less 2 is the offset of the condition's digit.
    // Replacing that one character turns ",0,0,1," into ",0,0,-3,".
    part.replace(at + marker.size() - 2, 1, "-3");
    // The tank still holds condition 1 when it reads the text, so the expected 0 can come only
    // from the reader turning -3 into 0, not from a default.
    parse(t, part, false);
    EXPECT_EQ(t.TransientSpecialCondition, 0);
}

TEST_F(TankTest, MalformedPartsReadWithoutHarm) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    // The largest pipe count makes the reader look for values of 25 pipes, far more than these
    // texts supply.
    t.NumJctTypePipes = 25;
    for (const std::string& part :
         {std::string(), std::string(","), std::string(",x,y,z"),
          std::string(",0,None,1,psia,0,None,0,None,0,0,0,0,NA,None,0,0,0,,0,0,None,0,None,0,0,None,1,k,99999,99999")})
        for (bool custom : {false, true}) {
            // One tank is used for all the texts, so a read starts from whatever the one before
            // left behind. Only the ability to write a record afterwards is required; no field
            // value is fixed.
            parse(t, part, custom);
            EXPECT_FALSE(t.BuildJctTypeData(custom).empty());
        }
}

TEST_F(TankTest, PropertyChecks) {
    struct Case {
        const char* name;
        void (*setup)(CJctTank&);
        std::vector<std::string> lines;
        bool ok;
    };
    const auto defined = [](CJctTank& t) {
        t.SurfacePressureUnits = "psia";
        t.TemperatureUnits = "deg. F";
        t.Fluidname = "Water";
    };
    // The setups are stored as plain function pointers, so their lambdas must not capture
    // anything. A static local can be named without a capture, which is why they call base and not
    // defined.
    static decltype(defined) base = defined;
    const Case cases[] = {
        {"fresh",
         [](CJctTank&) {},
         {"Pressure = Undefined", "Temperature = Undefined", "Fluid Name = Undefined"},
         false},
        {"defined",
         [](CJctTank& t) { base(t); },
         {"Pressure = Defined", "Temperature = Defined", "Fluid Name = Defined"},
         true},
        {"finite, constant 0",
         [](CJctTank& t) {
             base(t);
             t.TankType = TankModel::Finite;
             // The units decide whether the area counts as given: its value is still 0, yet it is
             // reported as defined. The bottom elevation keeps units "None" and fails, while the
             // polytropic constant fails on its value of 0.
             t.TankAreaUnits = "feet2";
             t.PolytropicConstant = 0.0f;
         },
         {"Pressure = Defined", "Temperature = Defined", "Fluid Name = Defined", "Tank Area = Defined",
          "Tank Bottom Elevation = Undefined", "Polytropic Constant = Undefined"},
         false},
        {"unknown level, depths",
         [](CJctTank& t) {
             base(t);
             t.KnownParametersInitially = 1;
         },
         {"Pressure = Defined", "Temperature = Defined", "Fluid Name = Defined",
          "Pipe Depth Not Defined When Liquid Surface Level is Unknown = Undefined"},
         false},
        {"dual events",
         [](CJctTank& t) {
             base(t);
             t.AbsoluteTime = TransientStart::CyclicDualEvents;
             t.Event[0].EventParameter = 1;
             t.Event[0].EventValueUnits = "psia";
             // Parameter 9 adds no line for the second event, so the tank passes with the first
             // event's value as the only event entry.
             t.Event[1].EventParameter = 9;
         },
         {"Pressure = Defined", "Temperature = Defined", "Fluid Name = Defined", "First Event Value = Defined"},
         true},
    };
    for (const Case& c : cases) {
        auto jct = placed(kTank);
        CJctTank& t = as<CJctTank>(*jct);
        c.setup(t);
        // The check fills the list that items reads, so it has to run before the lines are
        // compared.
        EXPECT_EQ(t.JctPropertiesOK(*jct, nullptr, false), c.ok) << c.name;
        EXPECT_EQ(items(t), c.lines) << c.name;
    }
}

TEST_F(TankTest, ConnectionsNeedOneToTwentyFivePipes) {
    for (int16_t n : {0, 1, 25}) {
        auto jct = placed(kTank);
        for (int16_t i = 1; i <= n; ++i) jct->AddPipe(i, false, false);
        EXPECT_EQ(jct->SpecificJunctionType()->JctConnectionsOK(*jct), n >= 1 && n <= 25) << n;
    }
}

TEST_F(TankTest, PipeDepthFromDepthOrElevation) {
    auto jct = placed(kTank);
    jct->Elevation(100.0f);
    jct->ElevationUnits("feet");
    CJctTank& t = as<CJctTank>(*jct);
    t.NumJctTypePipes = 2;
    t.PipeDepthElev(2, 3.0f);
    // The stored 3 has no meaning while the depth units are "None", so the depth is 0.
    EXPECT_EQ(t.PipeDepth(2), 0.0f);
    t.DepthUnits = "meters";
    const float feet = 3.0f * Units::GetLengthFactorToFeet("meters");
    EXPECT_NEAR(t.PipeDepth(2), feet, 1e-4);
    t.UsePipeElevation = 1;
    // The same 3 meters now counts as an elevation. It is 9.84 feet, so the connection lies 100 -
    // 9.84 = 90.16 feet below the junction.
    EXPECT_NEAR(t.PipeDepth(2), 100.0f - feet, 1e-4);
    EXPECT_EQ(t.PipeDepth(3), 0.0f);
    EXPECT_FALSE(t.AllPipesSameDepth());
    t.PipeDepthElev(1, 3.0f);
    EXPECT_TRUE(t.AllPipesSameDepth());
    // Index 26 is above both the count of 2 and the limit of 25. The pipe array has slots 0 to 25,
    // so the range check in the setter and getter is what keeps this access inside it.
    t.PipeDepthElev(26, 1.0f);
    EXPECT_EQ(t.PipeDepthElev(26), 0.0f);
}

TEST_F(TankTest, SolverHandOverInAbsoluteUnits) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    t.SurfacePressure = 0.0f;
    t.SurfacePressureUnits = "psig";
    t.Temperature = 32.0f;
    t.TemperatureUnits = "deg. F";
    t.PressureMaxUnits = "psia";
    t.PressureMinUnits = "psia";
    t.SetupInitialSolverData(0, RunHandle{});
    EXPECT_NEAR(t.SurfacePressureSolver, Units::ConvertPressure(0.0f, "psig", "psia"), 1e-4);
    EXPECT_EQ(t.SurfacePressureSteady, t.SurfacePressureSolver);
    // 32 deg. F + 459.67 = 491.67 deg. R.
    EXPECT_NEAR(t.TemperatureSolver, 491.67f, 1e-2);
    // Both limits are 0 psia, but they are handed over differently: a maximum of 0 means no limit
    // and becomes -1, while a minimum of 0 stays a real limit.
    EXPECT_EQ(t.PressureMaxSolver, -1.0f);
    EXPECT_EQ(t.PressureMinSolver, 0.0f);
    EXPECT_FALSE(t.TransientExists);
    t.PressureMax = 60.0f;
    t.SetupInitialSolverData(1, RunHandle{});
    EXPECT_EQ(t.PressureMaxSolver, -1.0f);  // limits only for extended time
    t.SetupInitialSolverData(0, RunHandle{});
    EXPECT_EQ(t.PressureMaxSolver, 60.0f);

    // Both outputs start with values that a correct call must replace, so the emptied units and
    // the later 500 cannot be leftovers.
    std::string units = "x";
    float solver = 1.0f;
    EXPECT_EQ(t.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);
    EXPECT_EQ(units, "");
    t.TransferYVRAndVQKValuesToSolver(2, 1, 500.0f);
    // With 2 as the first argument, index 1 addresses the temperature and index 0 the surface
    // pressure. The solver's 500 deg. R comes back as 500 - 459.67 = 40.33 deg. F.
    EXPECT_NEAR(t.GetSolverValueInUserUnits(2, 1, units, solver), 40.33f, 1e-2);
    EXPECT_EQ(units, "deg. F");
    EXPECT_EQ(solver, 500.0f);

    // Goal seek transfers the solved value and a reset restores the user's.
    t.TransferSolverValuesToUser(2, 1, false);
    EXPECT_NEAR(t.Temperature, 40.33f, 1e-2);
    // The reset brings back the 32 the user entered, not a value converted from the solver's 500.
    t.TransferSolverValuesToUser(2, 1, true);
    EXPECT_EQ(t.Temperature, 32.0f);
    t.TransferYVRAndVQKValuesToSolver(2, 0, 30.0f);
    t.TransferSolverValuesToUser(2, 0, false);
    EXPECT_NEAR(t.SurfacePressure, Units::ConvertPressure(30.0f, "psia", "psig"), 1e-3);
    t.TransferSolverValuesToUser(2, 0, true);
    EXPECT_EQ(t.SurfacePressure, 0.0f);
}

TEST_F(TankTest, TransientDataTakeEffectOnlyWhenTheyVary) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    // The points go in out of order, at 10, 0 and 5, and must come back sorted by time. XValue
    // counts from 1.
    t.AddTransientData(0, 10.0f, 1.0f);
    t.AddTransientData(0, 0.0f, 1.0f);
    t.AddTransientData(0, 5.0f, 1.0f);
    EXPECT_EQ(t.TransientData(0)->XValue(1), 0.0f);
    EXPECT_EQ(t.TransientData(0)->XValue(2), 5.0f);
    EXPECT_EQ(t.TransientData(0)->XValue(3), 10.0f);
    t.SetupInitialSolverData(0, RunHandle{});
    EXPECT_FALSE(t.TransientExists);
    // The three earlier points all have the value 1, which counts as no transient. One point with
    // the value 2 makes the data vary, but TransientExists changes only at the next solver set-up.
    t.AddTransientData(0, 20.0f, 2.0f);
    t.SetupInitialSolverData(0, RunHandle{});
    EXPECT_TRUE(t.TransientExists);
    t.SetTransientSpecialCondition(1);
    t.SetupInitialSolverData(0, RunHandle{});
    EXPECT_FALSE(t.TransientExists);
    t.SetTransientSpecialCondition(-1);
    EXPECT_EQ(t.TransientSpecialCondition, 0);
}

TEST_F(TankTest, ChangeParameters) {
    struct Case {
        int32_t id, change;
        float real;
        int16_t integer;
        const char* units;
        int32_t status;
        float pressure;
        int16_t optimize;
    };
    // Status 0 means the change was made, 2 an id that is not accepted, 4 a refused value and 5 a
    // change code that does not fit the id. For id 200, -5 passes as psig but is refused as psia,
    // being below absolute zero; for id 201, -500 deg. F lies below -459.67 and is refused too.
    // After a refusal the pressure stays 1 and the optimize flag 0.
    const Case cases[] = {
        {200, 1, -5.0f, 0, "psig", 0, -5.0f, 0},  {200, 1, -5.0f, 0, "psia", 4, 1.0f, 0},
        {200, 1, 7.0f, 0, "psia", 0, 7.0f, 0},    {200, 11, 7.0f, 0, "psia", 5, 1.0f, 0},
        {4, 11, 0.0f, 1, "psia", 2, 1.0f, 0},     {5, 11, 0.0f, 3, "psia", 0, 1.0f, 3},
        {5, 11, 0.0f, 5, "psia", 4, 1.0f, 0},     {201, 1, -500.0f, 0, "psia", 4, 1.0f, 0},
        {999, 1, 1.0f, 0, "psia", 2, 1.0f, 0},
    };
    for (const Case& c : cases) {
        auto jct = placed(kTank);
        CJctTank& t = as<CJctTank>(*jct);
        t.SurfacePressureUnits = c.units;
        t.TemperatureUnits = "deg. F";
        EXPECT_EQ(t.ChangeJctSpecificParams(c.id, c.change, c.real, c.integer, ""), c.status) << c.id << c.units;
        EXPECT_EQ(t.SurfacePressure, c.pressure) << c.id;
        EXPECT_EQ(t.OptimizeFlag, c.optimize) << c.id;
    }
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    t.OptimizeFlag = -1;
    EXPECT_EQ(t.ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 4);
}

TEST_F(TankTest, ShiftPipeValuesWithinAndFromTheScratchJunction) {
    const auto values = [](const CJctTank& t) {
        return std::vector<float>{t.K_In(1), t.K_In(2), t.K_In(3)};
    };
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    t.NumJctTypePipes = 3;
    const auto reset = [&] {
        for (int16_t i = 1; i <= 3; ++i) {
            t.K_In(i, i);
            t.R_D(i, 0.1f * i);
        }
    };
    reset();
    // Moving a pipe from 3 to 1 pushes the ones between along, so 1, 2, 3 becomes 3, 1, 2. The
    // other per-pipe values travel with it, hence R_D(1) of 0.3.
    t.ShiftPipeValues(3, 1);
    EXPECT_EQ(values(t), (std::vector<float>{3, 1, 2}));
    EXPECT_EQ(t.R_D(1), 0.3f);
    reset();
    t.ShiftPipeValues(1, 3);
    EXPECT_EQ(values(t), (std::vector<float>{2, 3, 1}));
    reset();
    // A source index of 0 clears the target position and leaves its neighbours where they are.
    t.ShiftPipeValues(0, 2);
    EXPECT_EQ(values(t), (std::vector<float>{1, 0, 3}));

    jct->AddPipe(1, false, false);
    jct->AddPipe(2, false, false);
    jct->AddPipe(3, false, false);
    t.NumJctTypePipes = 3;
    reset();
    junctionList.Junctions[0] = junction(kTank, 0, 0);
    // Without the count the scratch tank would read 0 for its pipe values.
    as<CJctTank>(*junctionList.Junctions[0]).NumJctTypePipes = 3;
    as<CJctTank>(*junctionList.Junctions[0]).CopyJctTypeFrom(nullptr, *jct, 0);
    // The values come from the scratch copy in slot 0, which these calls leave unchanged. Position
    // 1 takes 3, position 2 takes 1 and position 3 takes 2. Copying within the tank itself would
    // have lost the first value once position 1 was overwritten.
    t.ShiftPipeValues(3, 1, 0, &junctionList);
    t.ShiftPipeValues(1, 2, 0, &junctionList);
    t.ShiftPipeValues(2, 3, 0, &junctionList);
    EXPECT_EQ(values(t), (std::vector<float>{3, 1, 2}));
    // A scratch junction of another type leaves the position as it was.
    junctionList.Junctions[0] = junction(code(JctTypeCode::Bend), 0, 0);
    t.ShiftPipeValues(1, 1, 0, &junctionList);
    EXPECT_EQ(t.K_In(1), 3.0f);
    // The values come from the list handed: a held model's scratch tank, not the model in use's bend.
    JunctionsModelModuleState held;
    held.Junctions[0] = junction(kTank, 0, 0);
    as<CJctTank>(*held.Junctions[0]).NumJctTypePipes = 3;
    as<CJctTank>(*held.Junctions[0]).K_In(2, 7.0f);
    t.ShiftPipeValues(2, 1, 0, &held);
    EXPECT_EQ(t.K_In(1), 7.0f);
}

TEST_F(TankTest, CopyTakesTheTankDataButNotTheCostDatabase) {
    auto source = placed(kTank, 1, 1);
    connect(*source, {1, -2, 3});
    CJctTank& s = as<CJctTank>(*source);
    fill(s);
    auto target = placed(kTank, 2, 2);
    CJctTank& t = as<CJctTank>(*target);
    t.NumJctTypePipes = 3;
    t.CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(t.JctCostDBDesc, "NA");
    // The cost database name is the one difference the copy leaves, so it is set by hand to let
    // the complete records be compared.
    t.JctCostDBDesc = s.JctCostDBDesc;
    EXPECT_EQ(t.BuildJctTypeData(false), s.BuildJctTypeData(false));
    // The tables are the target's own.
    s.TankVolumeData()->AddXYData(9.0f, 9.0f, 1, -2);
    // The source now has a second point. A shared table would show 2 here, so the 1 proves that
    // the copy has a table of its own.
    EXPECT_EQ(t.TankVolumeData()->NumDataPoints(), 1);

    auto other = placed(code(JctTypeCode::Bend), 3, 3);
    t.SurfacePressure = 5.0f;
    // Copying from a junction of another type changes nothing, so the pressure of 5 stays.
    t.CopyJctTypeFrom(nullptr, *other, 0);
    EXPECT_EQ(t.SurfacePressure, 5.0f);
}

TEST_F(TankTest, SteadyAndExtendedTimeConsistency) {
    struct Case {
        int16_t pct;
        float first;
        bool ok;
        const char* message;
    };
    // With percent values the first point must be 100, and 99.95 is close enough while 99 is not.
    // With absolute values it must agree with the steady pressure of 20.
    const Case cases[] = {
        {1, 100.0f, true, ""},
        {1, 99.95f, true, ""},
        {1, 99.0f, false,
         "Inconsistent input.\r\n\r\nInitial transient surface elevation percentage should be 100%, but is specified "
         "as 99%."},
        {0, 20.0f, true, ""},
        {0, 25.0f, false,
         "Inconsistent input.\r\n\r\nSteady-state surface pressure is 20.\r\nInitial transient surface "
         "pressure is 25."},
    };
    for (const Case& c : cases) {
        auto jct = placed(kTank);
        CJctTank& t = as<CJctTank>(*jct);
        t.SurfacePressure = 20.0f;
        t.SurfacePressureUnits = "psia";
        t.TransientModel = TankTransientModel::SurfacePressure;
        t.PctDependentValues = c.pct;
        t.AddTransientData(0, 0.0f, c.first);
        // Doubling the second value makes the data vary, since constant data do not count as a
        // transient.
        t.AddTransientData(0, 10.0f, c.first * 2);
        // The old text must be gone even when the check passes, as the rows expecting an empty
        // message show.
        std::string message = "old";
        EXPECT_EQ(t.SteadyTransientConsistent(*jct, message), c.ok) << c.first;
        EXPECT_EQ(message, c.message) << c.first;
    }
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    t.SurfacePressure = 20.0f;
    t.SurfacePressureUnits = "psia";
    t.TransientModel = TankTransientModel::SurfacePressure;
    t.AddTransientData(0, 0.0f, 20.0f);
    t.AddTransientData(0, 10.0f, 30.0f);
    // The first point matches the steady pressure here, so the repeat flag on the first transient
    // is the only reason left for the failure.
    t.RepeatTransient(0, true);
    std::string message;
    EXPECT_FALSE(t.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message.rfind("The first transient is specified to repeat", 0), 0u);
    run.analysisType = kSteadyStateAnalysis;
    // In a steady-state analysis the check passes at once and does not touch the message, unlike
    // the passing rows above, which clear it.
    message = "kept";
    EXPECT_TRUE(t.SteadyTransientConsistent(*jct, message));
    EXPECT_EQ(message, "kept");
}

TEST_F(TankTest, ScenarioDifferenceAndCompositionRoundTrip) {
    auto parentJct = placed(kTank, 1, 1);
    CJctTank& parent = as<CJctTank>(*parentJct);
    parent.NumJctTypePipes = 2;
    fill(parent);
    const std::string parentText = parent.BuildJctTypeData(false);
    parent.SurfacePressure = 44.0f;
    parent.K_In(2, 9.0f);
    const std::string ownText = parent.BuildJctTypeData(false);

    // Positions count from 1 and a type part opens with a comma, so 2 is the start of the first
    // field. Both are set to 2 again before the second call.
    int32_t ownPos = 2, parentPos = 2;
    int16_t source = 0;
    // Action 2 writes only what differs from the parent: the pressure of 44 appears, while the
    // fluid name, equal in both, does not.
    const std::string diff = parent.BuildJctTypeScenarioData(
        {.ActionType = 2, .IPos = ownPos, .ScenarioString = ownText, .NumScenarioPipes = 2, .ParentPos = parentPos,
         .ParentString = parentText, .NumParentPipes = 2, .JctTypeDataSource = source, .ScenarioName = "S1",
         .ScenarioAppNum = 7, .ScenarioDataVer = 2, .ParentAppNum = 7, .ParentDataVer = 2});
    EXPECT_EQ(source, 1);
    EXPECT_NE(diff.find(",44,"), std::string::npos);
    EXPECT_EQ(diff.find("Air"), std::string::npos);  // equal fields are left empty

    ownPos = 2;
    parentPos = 2;
    const std::string diffText = diff;
    // Action 1 goes the other way and fills the empty fields from the parent text, which must give
    // back the scenario's own record exactly.
    const std::string full = parent.BuildJctTypeScenarioData(
        {.ActionType = 1, .IPos = ownPos, .ScenarioString = diffText, .NumScenarioPipes = 2, .ParentPos = parentPos,
         .ParentString = parentText, .NumParentPipes = 2, .JctTypeDataSource = source, .ScenarioName = "S1",
         .ScenarioAppNum = 7, .ScenarioDataVer = 2, .ParentAppNum = 7, .ParentDataVer = 2});
    EXPECT_EQ(full, ownText);
}

TEST_F(TankTest, ModelDataDefaults) {
    auto jct = placed(kTank);
    CJctTank& t = as<CJctTank>(*jct);
    t.SetMDDefaults({2, 9, 5, 6, 3}, 5, 0);
    // The five parameters handed over are followed by five of the tank's own, which start at index
    // 6 and make 10.
    EXPECT_EQ(t.NumMDParams(), 10);
    EXPECT_EQ(t.MDParam(6), 103);
    EXPECT_EQ(t.MDParam(10), 108);
}

// A pressure boundary whose pressure is not given yet (units "None", as a new one has) is set up without a message
// (opening and printing a model set every object up); a given pressure is converted to psia.
TEST_F(TankTest, APressureNotGivenYetIsSetUpSilentlyAndAGivenOneInPsia) {
    // The answerer records messages instead of showing them, and the guard keeps it in place until
    // the test ends.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    struct Case {
        const char* what;
        int16_t type;
        const char* units;
        float value, psia;  // 100 kPa is 100 / 6.894757 psi
    };
    const Case cases[] = {{"tank, none", kTank, "None", 1.0f, 0.0f},
                          {"tank, kPa", kTank, "kPa", 100.0f, 14.50377f},
                          {"assigned pressure, none", code(JctTypeCode::AssignedPressure), "None", 0.0f, 0.0f},
                          {"assigned pressure, kPa", code(JctTypeCode::AssignedPressure), "kPa", 100.0f, 14.50377f}};
    for (const Case& c : cases) {
        auto jct = placed(c.type);
        for (int32_t solverType : {0, 1}) {
            float solver = -1.0f;
            if (c.type == kTank) {
                CJctTank& t = as<CJctTank>(*jct);
                t.SurfacePressure = c.value;
                t.SurfacePressureUnits = c.units;
                t.SetupInitialSolverData(solverType, RunHandle{});
                solver = t.SurfacePressureSolver;
            } else {
                CJctPressureKnown& p = as<CJctPressureKnown>(*jct);
                p.Pressure = c.value;
                p.PressureUnits = c.units;
                p.SetupInitialSolverData(solverType, RunHandle{});
                solver = p.PressureSolver;
            }
            EXPECT_NEAR(solver, c.psia, 1e-3f) << c.what << ", solver type " << solverType;
        }
    }
    // Checked once after all rows, so a message raised by either junction type or either solver
    // type fails the test, and the last one is printed.
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}
