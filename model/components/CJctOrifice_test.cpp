#include "model/components/CJctOrifice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/FoundationState.h"
#include "model/components/LossComponentTestSupport.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/pipes/CPipe.h"
#include "model/valves/ValveLinks.h"
#include "platform/Link.h"

namespace {

// Idelchik's sharp-edged orifice between pipes: p the orifice over the upstream, q over the downstream area.
double sharpEdgedK(double p, double q) {
    const double jet = 0.707 * std::pow(1.0 - p, 0.375);
    const double after = (p == q) ? 1.0 - p : 1.0 - q;
    return (after + jet) * (after + jet) / (p * p);
}

}  // namespace

class OrificeTest : public LossComponentTest {
protected:
    // An orifice of flow area `areaSqFt` between pipe 1 (area a1) and pipe 2 (area a2).
    std::shared_ptr<CJctCommon> orificeBetween(double a1, double a2, float areaSqIn) {
        auto jct = placedWith(CJctOrifice::kTypeCode, {{1, a1}, {-2, a2}});
        CJctOrifice& o = typed<CJctOrifice>(*jct);
        o.FlowAreaUnits("inches2");
        o.FlowArea(areaSqIn);
        o.UpdateBaseAreaSqFt();
        return jct;
    }
    // The same orifice of 72 in2 between pipes of 1 ft2 with a restricted area (in2) for its CdA.
    std::shared_ptr<CJctCommon> orificeOfCdA(float restrictedSqIn) {
        pipes.pipes.resize(1);
        auto jct = orificeBetween(1.0, 1.0, 72.0f);
        CJctOrifice& o = typed<CJctOrifice>(*jct);
        o.RestrictedAreaUnits("inches2");
        o.RestrictedArea(restrictedSqIn);
        o.UpdateLossFactor(0);
        return jct;
    }
};

TEST_F(OrificeTest, NewOrificeChecksAndUserLossModels) {
    auto jct = placedWith(CJctOrifice::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    EXPECT_EQ(o.OrificeType, OrificeKind::SharpEdged);
    EXPECT_EQ(o.LossType, ComponentLossModel::KConstant);
    bool ok = true;
    EXPECT_EQ(checks(o, *jct, false, &ok),
              (std::vector<std::string>{"Pipe Connections = Defined", "Flow Dimension = Undefined", "Loss Value = Defined"}));
    EXPECT_FALSE(ok);

    // Curve models make the orifice user specified; the constant models keep the type.
    const std::pair<int16_t, int16_t> cases[] = {{0, OrificeKind::SharpEdged}, {1, OrificeKind::SharpEdged},
                                                  {2, OrificeKind::UserSpecified}, {3, OrificeKind::UserSpecified}};
    for (const auto& [model, type] : cases) {
        auto fresh = loose<CJctOrifice>();
        fresh->SetLossType(model);
        EXPECT_EQ(fresh->OrificeType, type) << model;
    }

    // The round-edged type needs its r/D; an exit orifice its back pressure and temperature.
    o.OrificeType = OrificeKind::RoundEdged;
    o.R_D = 0.0f;
    o.ExitType(-1);
    const auto lines = checks(o, *jct, false);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "r/D = Undefined"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Back Pressure = Undefined"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Back Temperature = Undefined"), lines.end());
    // Two pipes do not suit an exit orifice.
    EXPECT_EQ(lines.front(), "Pipe Connections = Undefined");
}

TEST_F(OrificeTest, FlowDimensionInSquareFeet) {
    struct Case {
        int16_t type;
        float value;
        const char* units;
        float sqFt;
    };
    const Case cases[] = {
        {1, 2.0f, "inches", 0.0218166f},   // a diameter
        {0, 2.0f, "inches", 0.0218166f},   // not an area unit, so also a diameter
        {0, 2.0f, "inches2", 2.0f / 144.0f},
        {1, 2.0f, "inches2", 0.0f},        // an area unit cannot be a diameter
        {0, 2.0f, "None", 0.0f},
    };
    for (const Case& c : cases) {
        auto o = loose<CJctOrifice>();
        o->FlowAreaType(c.type);
        o->FlowArea(c.value);
        o->FlowAreaUnits(c.units);
        EXPECT_NEAR(o->FlowAreaSqFt(), c.sqFt, 1e-6) << c.type << " " << c.units;
    }
}

TEST_F(OrificeTest, StandardLossFactorFromTheAreaRatios) {
    struct Case {
        double a1, a2;
        float orificeSqIn;
        bool exit;
        double k;
    };
    const Case cases[] = {
        {1.0, 1.0, 72.0f, false, sharpEdgedK(0.5, 0.5)},
        // Larger than the upstream pipe: its ratio is capped at 1.
        {1.0, 4.0, 288.0f, false, sharpEdgedK(1.0, 0.5)},
        // An exit orifice discharges into an area that is as good as infinite.
        {1.0, 1.0, 72.0f, true, sharpEdgedK(0.5, 1e-10)},
    };
    for (const Case& c : cases) {
        pipes.pipes.resize(1);
        auto jct = c.exit ? placedWith(CJctOrifice::kTypeCode, {{1, c.a1}}) : orificeBetween(c.a1, c.a2, c.orificeSqIn);
        CJctOrifice& o = typed<CJctOrifice>(*jct);
        if (c.exit) {
            o.ExitType(-1);
            o.FlowAreaUnits("inches2");
            o.FlowArea(c.orificeSqIn);
            o.UpdateBaseAreaSqFt();
        }
        EXPECT_NEAR(o.LossValueUser(), c.k, 1e-3 * c.k) << c.a2 << " " << c.exit;
    }
    // The capped case is a plain exit loss, 0.25.
    EXPECT_NEAR(sharpEdgedK(1.0, 0.5), 0.25, 1e-12);
}

TEST_F(OrificeTest, WithoutAFlowAreaTheStandardOrificeIsUndefined) {
    auto jct = placedWith(CJctOrifice::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    o.FlowAreaUnits("inches2");
    o.FlowArea(72.0f);
    o.UpdateBaseAreaSqFt();
    const float k = o.LossValueUser();
    ASSERT_GT(k, 0.0f);
    jct->Defined = true;
    o.FlowArea(0.0f);  // no area: no K is computed, the old one stays
    EXPECT_FLOAT_EQ(o.LossValueUser(), k);
    EXPECT_FALSE(jct->Defined);
}

TEST_F(OrificeTest, CdAMultiplierOfAStandardOrificeAtItsPipeDiameter) {
    auto jct = orificeBetween(1.0, 1.0, 72.0f);
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    o.LossMultipliers()->XUnits = "inches";
    o.SetLossMultDiamUnitFactor();
    o.AddLossMultiplier(10.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    o.AddLossMultiplier(20.0f, 1.0f, 0.0f, 2.0f, 0.0f);
    o.RestrictedAreaUnits("inches2");
    o.RestrictedArea(36.0f);
    o.UpdateLossFactor(0);
    // The base area is the 1 ft2 upstream pipe: diameter sqrt(4/pi) ft = 13.54 in.
    const double d = std::sqrt(4.0 / 3.1415927) * 12.0;
    const double multiplier = 1.0 + (d - 10.0) / 10.0;
    EXPECT_NEAR(o.CdAMultiplier(), multiplier, 1e-4);
    EXPECT_NEAR(jct->CdASolverStored(), 0.25 * multiplier, 1e-5);
}

TEST_F(OrificeTest, RecordRoundTripsAndOlderRecordsConvert) {
    auto o = loose<CJctOrifice>();
    o->OrificeType = OrificeKind::RoundEdged;
    o->R_D = 0.05f;
    o->NumCurveFitConsts = 3;
    o->CurveFitConstant(1, 2.5f);
    o->RestrictedAreaUnits("inches2");
    o->RestrictedArea(3.0f);
    o->FlowAreaType(1);
    o->FlowAreaUnits("inches");
    o->FlowArea(2.0f);
    o->LossValueUser(0.7f);
    o->BaseAreaType(ComponentBaseArea::UserDiameter);
    o->BaseAreaUnits("inches");
    o->BaseAreaValue(4.0f);
    o->AddLossMultiplier(4.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    o->OptimizeFlag = 3;
    o->AddConstraint("Max, Velocity");
    o->JctCostDBDesc = "Cost, Base";
    o->ExitType(-1);
    o->BackPressureUnits = "psia";
    o->BackPressure = 14.7f;
    o->BackTemperatureUnits = "deg. F";
    o->BackTemperature = 70.0f;
    for (bool custom : {false, true}) {
        const std::string record = o->BuildJctTypeData(custom);
        auto copy = loose<CJctOrifice>();
        int32_t end = 0;
        parse(*copy, record, custom, 2, 0.0f, &end);
        EXPECT_EQ(copy->BuildJctTypeData(custom), record) << custom;
        EXPECT_EQ(end, static_cast<int32_t>(record.size()) + 1);
        EXPECT_NEAR(copy->FlowAreaSqFt(), o->FlowAreaSqFt(), 1e-7);
    }

    // A version 0 record ends before the exit fields, which keep their defaults.
    const std::string full = o->BuildJctTypeData(false);
    std::string older = full;
    for (int i = 0; i < 6; ++i) older.erase(older.rfind(','));
    auto fromOld = loose<CJctOrifice>();
    int32_t end = 0;
    parse(*fromOld, older, false, 0, 0.0f, &end);
    EXPECT_EQ(fromOld->ExitType(), 0);
    EXPECT_EQ(fromOld->BackPressureUnits, "None");
    EXPECT_EQ(fromOld->JctCostDBDesc, "Cost, Base");

    // A back pressure of the head kind is dropped; a head-kind loss curve too.
    auto withHead = loose<CJctOrifice>();
    o->BackPressureType = 0;
    o->PressureType = 0;
    o->PressureUnits = "feet";
    parse(*withHead, o->BuildJctTypeData(false));
    EXPECT_EQ(withHead->BackPressureType, 1);
    EXPECT_FLOAT_EQ(withHead->BackPressure, 0.0f);
    EXPECT_EQ(withHead->BackPressureUnits, "None");
    EXPECT_EQ(withHead->PressureType, 1);
    EXPECT_EQ(withHead->FlowType, 1);
    EXPECT_EQ(withHead->PressureUnits, "None");
    EXPECT_FLOAT_EQ(withHead->CurveFitConstant(1), 0.0f);

    // Version 2 files kept the single loss value as constant 0.
    auto converted = loose<CJctOrifice>();
    o->PressureType = 1;
    o->CurveFitConstant(0, 0.8f);
    parse(*converted, o->BuildJctTypeData(false), false, 2, 2.0f);
    EXPECT_FLOAT_EQ(converted->LossValueUser(), 0.8f);
    EXPECT_FLOAT_EQ(converted->CurveFitConstant(0), 0.0f);
}

TEST_F(OrificeTest, MalformedRecordsReadWithoutHarm) {
    const std::string samples[] = {"", ",", ",x,y,z", ",0,1,1,None,0,None,-1,1,9999", ",0,1,1,None,0,None,-1,1,-5,1,2",
                                   ",2,3,1,psi,0,gpm,-1,2,5,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"};
    for (const std::string& s : samples) {
        auto o = loose<CJctOrifice>();
        parse(*o, s);
        EXPECT_LE(o->NumCurveFitConsts, ComponentLossData::kMaxConsts) << s;
        EXPECT_GE(o->NumCurveFitConsts, 0) << s;
        // What was read writes a record that reads back to itself.
        const std::string again = o->BuildJctTypeData(false);
        auto other = loose<CJctOrifice>();
        parse(*other, again);
        EXPECT_EQ(other->BuildJctTypeData(false), again) << s;
    }
}

// Found by the component record fuzzer: a version 2 orifice record of empty and blank fields. What the program
// wrote from it read back otherwise (an empty last field as the units' default, an unnamed loss table as none),
// so that a model holding it changed on every save.
TEST_F(OrificeTest, WhatIsWrittenFromADamagedRecordReadsBackAsWritten) {
    const std::string found = ",,,,,,,,$,,,,,,,,,,, ,10,0,,,,,,";
    const auto rewritten = [&](const std::string& record, int32_t position, int16_t version) {
        auto jct = placedWith(CJctOrifice::kTypeCode, {{1, 1.0}, {-2, 1.0}});
        CJctOrifice& o = typed<CJctOrifice>(*jct);
        int16_t error = 0;
        o.ParseJctTypeData(nullptr, record, position, 0, false, version, error, 0.0f);
        return o.BuildJctTypeData(false);
    };
    const std::string written = rewritten(found, 1, 2);
    const std::string again = rewritten(written, 2, 2);
    EXPECT_EQ(again, written);
    EXPECT_EQ(rewritten(again, 2, 2), again);
}

TEST_F(OrificeTest, LibraryComparisonIgnoresTheComputedLossValue) {
    auto o = loose<CJctOrifice>();
    o->OrificeType = OrificeKind::RoundEdged;
    o->NumCurveFitConsts = 2;
    // Field 1 is the empty one before the first comma; the loss value is field 17 + N = 19.
    const std::string difference = std::string(17, ',') + "7," + "0.5" + std::string(4, ',');
    EXPECT_EQ(o->RemoveNonCustomData(difference), std::string(17, ',') + "7," + std::string(4, ','));
    o->OrificeType = OrificeKind::UserSpecified;
    EXPECT_EQ(o->RemoveNonCustomData(difference), difference);
}

TEST_F(OrificeTest, GlobalChangeOfTheLossValue) {
    struct Case {
        int16_t lossType;
        int32_t param;
        float value;
        int32_t status;
    };
    const Case cases[] = {
        {1, 1200, 0.0f, ComponentCommon::kApplied},       // K 0 is a loss-free orifice
        {0, 1200, 0.0f, ComponentCommon::kInvalidValue},  // Cd 0 passes nothing
        {0, 1200, 0.6f, ComponentCommon::kApplied},
        {2, 1200, 1.0f, ComponentCommon::kConflict},
        {1, 4, 0.0f, ComponentCommon::kInvalidParameter},  // no special conditions
        {1, 1201, 1.0f, ComponentCommon::kInvalidParameter},
    };
    for (const Case& c : cases) {
        auto o = loose<CJctOrifice>();
        o->LossType = c.lossType;
        o->LossValueUser(5.0f);
        EXPECT_EQ(o->ChangeJctSpecificParams(c.param, 1, c.value, 0, ""), c.status) << c.lossType << " " << c.param;
        EXPECT_FLOAT_EQ(o->LossValueUser(), c.status == 0 ? c.value : 5.0f);
    }
}

TEST_F(OrificeTest, NegativeKRunsWithExtendedResultsOnly) {
    auto jct = placedWith(CJctOrifice::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    o.FlowAreaUnits("inches2");
    o.LossValueUser(-0.5f);
    bool ok = true;
    auto lines = checks(o, *jct, true, &ok);
    EXPECT_EQ(lines.back(), "Loss Value = Undefined");
    EXPECT_TRUE(ok);
    checks(o, *jct, false, &ok);
    EXPECT_FALSE(ok);
    o.OrificeType = OrificeKind::UserSpecified;
    checks(o, *jct, true, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(OrificeTest, GoalSeekValuesInUserUnits) {
    auto o = loose<CJctOrifice>();
    o->FlowAreaType(1);
    o->FlowAreaUnits("inches");
    o->FlowArea(2.0f);
    o->SetupInitialSolverData(1, RunHandle{});
    std::string units = "x";
    float solver = -1.0f;
    EXPECT_FLOAT_EQ(o->GetSolverValueInUserUnits(2, 2, units, solver), 0.0f);
    EXPECT_EQ(units, "");
    EXPECT_NEAR(o->GetSolverValueInUserUnits(2, 0, units, solver), 2.0f, 1e-5);
    EXPECT_EQ(units, "inches");
    EXPECT_NEAR(solver, 2.0f / 12.0f, 1e-6);
    EXPECT_FLOAT_EQ(o->GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);

    // A diameter from goal seek is a diameter in feet.
    o->TransferYVRAndVQKValuesToSolver(2, OrificeGoalSeekParameter::DiameterOrArea, 0.25f);
    EXPECT_NEAR(o->FlowAreaSolver(), 0.25f * 0.25f * 3.1415927f / 4.0f, 1e-7);
    EXPECT_NEAR(o->GetSolverValueInUserUnits(2, 0, units, solver), 3.0f, 1e-4);
    o->TransferSolverValuesToUser(2, OrificeGoalSeekParameter::DiameterOrArea, false);
    EXPECT_NEAR(o->FlowArea(), 3.0f, 1e-4);
    o->TransferSolverValuesToUser(2, OrificeGoalSeekParameter::DiameterOrArea, true);
    EXPECT_FLOAT_EQ(o->FlowArea(), 2.0f);
}

TEST_F(OrificeTest, GoalSeekOnTheCdAChangesWhatTheSolverReads) {
    for (int16_t code : {OrificeGoalSeekParameter::CdA, OrificeGoalSeekParameter::CdASonicSubsonic}) {
        auto jct = orificeOfCdA(36.0f);
        CJctOrifice& o = typed<CJctOrifice>(*jct);
        ASSERT_NEAR(jct->CdASolverStored(), 0.25, 1e-6);
        o.FlowAreaSolver(0.5f);
        o.TransferYVRAndVQKValuesToSolver(2, code, 0.5f);
        EXPECT_NEAR(jct->CdASolverStored(), 0.5, 1e-6) << code;
        if (code == OrificeGoalSeekParameter::CdASonicSubsonic) {
            // Unchoked, the subsonic CdA is the flow area times the loss value; choked it is the stored CdA.
            PipeListModuleState solved;
            solved.Pipes.resize(3);
            solved.NumPipes = 2;
            ModelValvePipes solvedPipes(solved);
            const Link<ValvePipeResults>::Scoped runsPipes(&solvedPipes);
            std::string units;
            float solver = 0.0f;
            o.LossValueSolver = 0.6f;
            EXPECT_NEAR(o.GetSolverValueInUserUnits(2, code, units, solver), 0.5f * 0.6f * 144.0f, 1e-3);
            solved.Pipes[static_cast<size_t>(jct->PipeIndex(1))].ChokeStatus = 2;
            EXPECT_NEAR(o.GetSolverValueInUserUnits(2, code, units, solver), 72.0f, 1e-3);
            EXPECT_EQ(units, "inches2");
        }
        o.TransferSolverValuesToUser(2, OrificeGoalSeekParameter::CdA, false);
        EXPECT_NEAR(o.RestrictedArea(), 72.0f, 1e-3);
        o.TransferSolverValuesToUser(2, OrificeGoalSeekParameter::CdA, true);
        EXPECT_FLOAT_EQ(o.RestrictedArea(), 36.0f);
    }
    // Under a Cd model the sonic/subsonic CdA sets the flow area at the solver's Cd.
    auto o = loose<CJctOrifice>();
    o->LossType = ComponentLossModel::CdConstant;
    o->LossValueSolver = 0.5f;
    o->TransferYVRAndVQKValuesToSolver(2, OrificeGoalSeekParameter::CdASonicSubsonic, 0.1f);
    EXPECT_NEAR(o->FlowAreaSolver(), 0.2f, 1e-7);
}

// With no run's pipes registered the choke status is that of the pipe array the junction's own code reads: here a
// second model's, not the model in use's.
TEST_F(OrificeTest, TheSonicCdAReadsTheChokeOfTheJunctionsOwnPipes) {
    struct Case {
        int32_t heldChoke, inUseChoke;
        float expectedSqIn;
    };
    // Choked: the stored CdA (72 in2); unchoked: flow area 0.5 ft2 x loss value 0.6 in in2.
    for (const Case c : {Case{2, 0, 72.0f}, Case{0, 2, 0.5f * 0.6f * 144.0f}}) {
        auto jct = orificeOfCdA(72.0f);
        CJctOrifice& o = typed<CJctOrifice>(*jct);
        o.FlowAreaSolver(0.5f);
        o.LossValueSolver = 0.6f;
        ASSERT_EQ(jct->PipeIndex(1), 1);

        PipeListModuleState held;
        held.Pipes.assign(3, CPipe{});
        held.NumPipes = 2;
        held.Pipes[1].ChokeStatus = c.heldChoke;
        pipeList.Pipes.assign(3, CPipe{});
        pipeList.NumPipes = 2;
        pipeList.Pipes[1].ChokeStatus = c.inUseChoke;
        FoundationModelModuleState heldFoundation;
        ModelPipeAccess heldAccess(held, heldFoundation);
        const Link<JctPipeAccess>::Scoped heldPipes(&heldAccess);

        std::string units;
        float solver = 0.0f;
        EXPECT_NEAR(o.GetSolverValueInUserUnits(2, OrificeGoalSeekParameter::CdASonicSubsonic, units, solver),
                    c.expectedSqIn, 1e-3)
            << "held model's pipe choke " << c.heldChoke;
        pipeList.Pipes.clear();
        pipeList.NumPipes = 0;
    }
}

TEST_F(OrificeTest, SolverSetUpRecomputesTheSolverLossFactor) {
    auto jct = orificeBetween(1.0, 1.0, 72.0f);
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    o.SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(o.LossValueSolver, sharpEdgedK(0.5, 0.5), 1e-3);
    // A trial area changes the solver's K and the working area; the next set-up puts the user's back.
    o.TransferYVRAndVQKValuesToSolver(0, OrificeGoalSeekParameter::DiameterOrArea, 0.25f);
    EXPECT_NEAR(o.LossValueSolver, sharpEdgedK(0.25, 0.25), 1e-2);
    EXPECT_NEAR(o.LossValueUser(), sharpEdgedK(0.5, 0.5), 1e-3);
    o.SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(o.LossValueSolver, sharpEdgedK(0.5, 0.5), 1e-3);
    EXPECT_NEAR(o.FlowAreaSqFt(), 0.5f, 1e-6);
    // A goal-seek step on the loss factor leaves the area as it was: the next set-up still takes the area's K.
    o.TransferYVRAndVQKValuesToSolver(2, OrificeGoalSeekParameter::LossFactor, 9.0f);
    EXPECT_FLOAT_EQ(o.LossValueSolver, 9.0f);
    o.SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(o.LossValueSolver, sharpEdgedK(0.5, 0.5), 1e-3);
}

TEST_F(OrificeTest, GlobalEditCopyOfTypeDimensionAndExit) {
    auto target = orificeBetween(1.0, 1.0, 72.0f);
    auto source = placedWith(CJctOrifice::kTypeCode, {}, 2, 2);
    CJctOrifice& from = typed<CJctOrifice>(*source);
    from.OrificeType = OrificeKind::SharpEdged;
    from.FlowAreaType(1);
    from.FlowAreaUnits("inches");
    from.FlowArea(6.0f);
    from.ExitType(-1);
    from.BackPressureUnits = "psia";
    from.BackPressure = 20.0f;
    from.BackTemperatureUnits = "deg. F";
    from.BackTemperature = 90.0f;
    CJctOrifice& o = typed<CJctOrifice>(*target);
    o.SetLossType(ComponentLossModel::KVariable);
    ASSERT_EQ(o.OrificeType, OrificeKind::UserSpecified);

    // A standard type copied in takes the constant-K model back; the dimension comes with its kind.
    o.CopyJctTypeDataFromGrid(rawData(), *source, {106, 108});
    EXPECT_EQ(o.OrificeType, OrificeKind::SharpEdged);
    EXPECT_EQ(o.LossType, ComponentLossModel::KConstant);
    EXPECT_EQ(o.FlowAreaType(), 1);
    EXPECT_FLOAT_EQ(o.FlowArea(), 6.0f);
    EXPECT_NEAR(o.FlowAreaSqFt(), 0.25f * 0.25f * 3.1415927f, 1e-6);
    // The 6 in orifice in a 1 ft2 pipe: K of the area ratio 0.19635.
    EXPECT_NEAR(o.LossValueUser(), sharpEdgedK(0.19635, 0.19635), 1e-2);
    EXPECT_EQ(o.ExitType(), 0);

    o.CopyJctTypeDataFromGrid(rawData(), *source, {116});
    EXPECT_EQ(o.ExitType(), -1);
    EXPECT_FLOAT_EQ(o.BackPressure, 20.0f);
    EXPECT_EQ(o.BackTemperatureUnits, "None");
    o.CopyJctTypeDataFromGrid(rawData(), *source, {117});
    EXPECT_FLOAT_EQ(o.BackTemperature, 90.0f);
}

TEST_F(OrificeTest, PopUpOfAnExitOrifice) {
    auto jct = placedWith(CJctOrifice::kTypeCode, {{1, 1.0}});
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    o.ExitType(-1);
    o.FlowAreaType(1);
    o.FlowAreaUnits("inches");
    o.FlowArea(3.0f);
    o.BackPressureUnits = "psia";
    o.BackPressure = 14.7f;
    o.LossType = ComponentLossModel::CdConstant;
    o.LossValueUser(0.61f);
    const std::vector<std::string> expected = {"Orifice Type: Sharp-Edged", "Cd= 0.61", "Flow Dimension: 3 inches",
                                               "Exit Pressure= 14.7 psia", "Optimization Level= None", "# Constraints= 0"};
    EXPECT_EQ(o.FillJctTypePopUp(0, *jct), expected);
    const auto full = o.FillJctTypePopUp(2, *jct);
    EXPECT_NE(std::find(full.begin(), full.end(), "Exit Temperature= Unspecified"), full.end());
    EXPECT_EQ(o.MDCells(115), std::vector<std::string>{"Yes"});
    EXPECT_EQ(o.MDCells(108), (std::vector<std::string>{"Diameter", "3", "inches"}));
    EXPECT_EQ(o.MDCells(102), std::vector<std::string>{"Cd Constant"});
    EXPECT_EQ(o.MDCells(117), (std::vector<std::string>{"", ""}));
    bool ok = false;
    EXPECT_EQ(checks(o, *jct, false, &ok).front(), "Pipe Connections = Defined");
}
