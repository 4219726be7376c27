#include "model/components/CJctVenturi.h"

#include <gtest/gtest.h>

#include "foundation/ScenarioMerge.h"
#include "model/components/LossComponentTestSupport.h"
#include "testsupport/RecordFields.h"
#include "foundation/FoundationState.h"

namespace {

using testsupport::fieldsOf;

}  // namespace

class VenturiTest : public LossComponentTest {};

TEST_F(VenturiTest, ANewVenturiRecord) {
    auto v = loose<CJctVenturi>();
    const std::string record = v->BuildJctTypeData(false);
    // Loss model 1, pressure and flow kinds of the preferences, no units, graph limit -1, polynomial with five
    // constants 0, no CdA, no throat area, K 0, the upstream pipe as base area.
    const std::string head = ",1,1,None,0,None,-1,1,5,0,0,0,0,0,0,None,0,None,0,0,0,None,";
    EXPECT_EQ(record.substr(0, head.size()), head);
    EXPECT_EQ(record.substr(record.size() - 7), ",0,0,NA");
    EXPECT_EQ(v->LossMultipliers()->NumDataPoints(), 0);
    EXPECT_EQ(v->TransientSpecialCondition, -1);
    // Written for the library, the optimization fields are left out.
    const std::string custom = v->BuildJctTypeData(true);
    EXPECT_EQ(custom, record.substr(0, record.size() - 7));
}

TEST_F(VenturiTest, RecordsRoundTripAndOlderOnesConvert) {
    auto v = loose<CJctVenturi>();
    v->LossType = ComponentLossModel::KVariable;
    v->PressureUnits = "psid";
    v->FlowUnits = "lbm/sec";
    v->NumCurveFitConsts = 3;
    for (int16_t i = 0; i < 3; ++i) v->CurveFitConstant(i, static_cast<float>(i + 1));
    v->FlowArea = 3.5f;
    v->FlowAreaUnits = "inches2";
    v->RestrictedAreaUnits("inches2");
    v->RestrictedArea(1.5f);
    v->BaseAreaType(ComponentBaseArea::UserDiameter);
    v->BaseAreaUnits("inches");
    v->BaseAreaValue(3.0f);
    v->AddLossMultiplier(3.0f, 1.1f, 0.0f, 1.0f, 0.0f);
    v->OptimizeFlag = 5;
    v->AddConstraint("Vel, Max");
    for (bool custom : {false, true}) {
        const std::string record = v->BuildJctTypeData(custom);
        auto copy = loose<CJctVenturi>();
        int32_t end = 0;
        parse(*copy, record, custom, 2, 0.0f, &end);
        EXPECT_EQ(copy->BuildJctTypeData(custom), record);
        EXPECT_EQ(end, static_cast<int32_t>(record.size()) + 1);
    }
    // The constant model of a version 2 file kept its value as constant 0.
    v->LossType = ComponentLossModel::KConstant;
    v->CurveFitConstant(0, 0.8f);
    auto converted = loose<CJctVenturi>();
    parse(*converted, v->BuildJctTypeData(false), false, 2, 2.0f);
    EXPECT_FLOAT_EQ(converted->LossValueUser(), 0.8f);
    EXPECT_FLOAT_EQ(converted->CurveFitConstant(0), 0.0f);
    EXPECT_FLOAT_EQ(converted->CurveFitConstant(1), 2.0f);
    // A curve model keeps its constants.
    v->LossType = ComponentLossModel::KVariable;
    auto curve = loose<CJctVenturi>();
    parse(*curve, v->BuildJctTypeData(false), false, 2, 2.0f);
    EXPECT_FLOAT_EQ(curve->CurveFitConstant(0), 0.8f);
    // A head-kind curve is dropped.
    v->PressureType = 0;
    auto head = loose<CJctVenturi>();
    parse(*head, v->BuildJctTypeData(false));
    EXPECT_EQ(head->PressureType, 1);
    EXPECT_EQ(head->FlowType, 1);
    EXPECT_EQ(head->FlowUnits, "None");
    EXPECT_FLOAT_EQ(head->CurveFitConstant(2), 0.0f);
}

TEST_F(VenturiTest, ChecksOfConnectionsAndLossValue) {
    struct Case {
        std::initializer_list<std::pair<int16_t, double>> pipes;
        int16_t lossType;
        float value;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{{1, 1.0}, {-2, 1.0}}, 1, 0.0f, {"Pipe Connections = Defined", "Flow Area = Defined", "Loss Value = Defined"}},
        {{{1, 1.0}, {-2, 1.0}}, 0, 0.0f, {"Pipe Connections = Defined", "Flow Area = Defined", "Loss Value = Undefined"}},
        {{{1, 1.0}, {2, 1.0}}, 0, 0.9f, {"Pipe Connections = Undefined", "Flow Area = Defined", "Loss Value = Defined"}},
        {{{1, 1.0}}, 1, 1.0f, {"Pipe Connections = Undefined", "Flow Area = Defined", "Loss Value = Defined"}},
    };
    for (const Case& c : cases) {
        pipes.pipes.resize(1);
        auto jct = placedWith(CJctVenturi::kTypeCode, c.pipes);
        CJctVenturi& v = typed<CJctVenturi>(*jct);
        v.FlowAreaUnits = "inches2";
        v.LossType = c.lossType;
        v.LossValueUser(c.value);
        EXPECT_EQ(checks(v, *jct, false), c.lines) << c.lossType << " " << c.value;
    }
    // A curve from a shared table needs more than one point.
    auto jct = placedWith(CJctVenturi::kTypeCode, {{3, 1.0}, {-4, 1.0}}, 2, 2);
    CJctVenturi& v = typed<CJctVenturi>(*jct);
    v.FlowAreaUnits = "inches2";
    v.LossType = ComponentLossModel::ResistanceCurve;
    v.CurveFitType = 2;
    jct->RawDataFileName = "RDS1";
    makeDataSet("RDS1", {{1.0f, 2.0f, 0.0f}});
    EXPECT_EQ(checks(v, *jct, false).back(), "Loss Value = Undefined");
    rawData()->RawDataSet(rawData()->GetDataSetIndex("RDS1"))->AddXYData(2.0f, 3.0f, 1, -2);
    EXPECT_EQ(checks(v, *jct, false).back(), "Loss Value = Defined");
}

TEST_F(VenturiTest, GlobalChangeOfTheLossValue) {
    struct Case {
        int16_t lossType;
        int32_t param;
        int32_t code;
        float value;
        int32_t status;
        float after;
    };
    const Case cases[] = {
        {1, 1300, 1, 0.0f, ComponentCommon::kApplied, 0.0f},
        {0, 1300, 1, 0.0f, ComponentCommon::kInvalidValue, 2.0f},
        {0, 1300, 2, 0.5f, ComponentCommon::kApplied, 2.5f},
        {3, 1300, 1, 1.0f, ComponentCommon::kConflict, 2.0f},
        {1, 1300, 11, 1.0f, ComponentCommon::kInvalidChange, 2.0f},
        {1, 4, 11, 0.0f, ComponentCommon::kInvalidParameter, 2.0f},
    };
    for (const Case& c : cases) {
        auto v = loose<CJctVenturi>();
        v->LossType = c.lossType;
        v->LossValueUser(2.0f);
        EXPECT_EQ(v->ChangeJctSpecificParams(c.param, c.code, c.value, 0, ""), c.status) << c.lossType << " " << c.code;
        EXPECT_FLOAT_EQ(v->LossValueUser(), c.after);
    }
}

TEST_F(VenturiTest, GoalSeekOnTheLossValueAndTheCdA) {
    auto jct = placedWith(CJctVenturi::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctVenturi& v = typed<CJctVenturi>(*jct);
    v.LossValueUser(0.3f);
    v.RestrictedAreaUnits("inches2");
    v.RestrictedArea(14.4f);
    v.UpdateBaseAreaSqFt();
    v.SetupInitialSolverData(1, RunHandle{});
    EXPECT_FLOAT_EQ(v.LossValueSolver, 0.3f);
    EXPECT_NEAR(jct->CdASolverStored(), 0.1, 1e-6);

    v.TransferYVRAndVQKValuesToSolver(2, 0, 0.45f);
    v.TransferYVRAndVQKValuesToSolver(2, 1, 0.2f);
    std::string units;
    float solver = 0.0f;
    EXPECT_FLOAT_EQ(v.GetSolverValueInUserUnits(2, 0, units, solver), 0.45f);
    EXPECT_EQ(units, "None");
    EXPECT_NEAR(v.GetSolverValueInUserUnits(2, 1, units, solver), 28.8f, 1e-3);
    EXPECT_EQ(units, "inches2");
    EXPECT_FLOAT_EQ(v.GetSolverValueInUserUnits(1, 1, units, solver), 0.0f);

    v.TransferSolverValuesToUser(2, 0, false);
    v.TransferSolverValuesToUser(2, 1, false);
    EXPECT_FLOAT_EQ(v.LossValueUser(), 0.45f);
    EXPECT_NEAR(v.RestrictedArea(), 28.8f, 1e-3);
    v.TransferSolverValuesToUser(2, 0, true);
    v.TransferSolverValuesToUser(2, 1, true);
    EXPECT_FLOAT_EQ(v.LossValueUser(), 0.3f);
    EXPECT_FLOAT_EQ(v.RestrictedArea(), 14.4f);
    // A kind other than 0 and 2 changes nothing.
    v.TransferYVRAndVQKValuesToSolver(1, 0, 9.0f);
    EXPECT_FLOAT_EQ(v.LossValueSolver, 0.3f);
}

TEST_F(VenturiTest, DisplaysOfACurveVenturi) {
    auto jct = placedWith(CJctVenturi::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctVenturi& v = typed<CJctVenturi>(*jct);
    v.LossType = ComponentLossModel::KVariable;
    v.FlowType = 0;
    v.FlowUnits = "gpm";
    v.NumCurveFitConsts = 3;
    for (int16_t i = 0; i < 3; ++i) v.CurveFitConstant(i, static_cast<float>(i + 1));
    EXPECT_EQ(v.MDCells(105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
    EXPECT_EQ(v.MDCells(104), (std::vector<std::string>{"Vol. Flow Rate", "gpm", "K", "None"}));
    EXPECT_EQ(v.MDCells(103), (std::vector<std::string>{"Variable"}));
    const auto lines = v.FillJctTypePopUp(0, *jct);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Variable: K vs. Volumetric Flow Rate (gpm)");
    EXPECT_EQ(lines[1], "Constants= 1,2,3");
    EXPECT_EQ(v.NumJctTypePopUpLines, static_cast<int16_t>(lines.size()));
    // The complete listing also names what is not set.
    const auto full = v.FillJctTypePopUp(2, *jct);
    EXPECT_NE(std::find(full.begin(), full.end(), "Flow Area: Unspecified"), full.end());
    EXPECT_NE(std::find(full.begin(), full.end(), "Base Area= Upstream Pipe Area"), full.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Flow Area: Unspecified"), lines.end());
}

// The scenario difference of every component type: a scenario that differs only in the loss value writes that
// field alone, and rebuilding it against the parent gives the scenario's record back.
TEST_F(VenturiTest, ScenarioDifferencesHoldOnlyTheChangedField) {
    const int16_t types[] = {CJctVenturi::kTypeCode, CJctGenComp::kTypeCode, CJctOrifice::kTypeCode, CJctScreen::kTypeCode};
    for (int16_t type : types) {
        auto make = [&] {
            std::shared_ptr<CJctType> t = JctTypeFactory::Create(type);
            std::string name;
            int16_t maxPipes = 0, condition = 0;
            t->InitializeJctType(name, maxPipes, condition);
            auto& c = dynamic_cast<LossComponentType&>(*t);
            c.NumCurveFitConsts = 2;
            c.AddConstraint("One");
            c.LossValueUser(0.4f);
            return t;
        };
        auto parent = make();
        auto child = make();
        dynamic_cast<LossComponentType&>(*child).LossValueUser(0.75f);
        const std::string parentText = parent->BuildJctTypeData(false);
        const std::string childText = child->BuildJctTypeData(false);
        ASSERT_NE(parentText, childText);
        auto merge = [&](int16_t action, const std::string& own, int16_t& source) {
            int32_t ownPos = 2, parentPos = 2;
            source = 2;
            return parent->BuildJctTypeScenarioData(
                {.ActionType = action, .IPos = ownPos, .ScenarioString = own, .NumScenarioPipes = 2,
                 .ParentPos = parentPos, .ParentString = parentText, .NumParentPipes = 2, .JctTypeDataSource = source,
                 .ScenarioName = "Child", .ScenarioAppNum = 16, .ScenarioDataVer = 2, .ParentAppNum = 16,
                 .ParentDataVer = 2});
        };
        int16_t source = 0;
        const std::string difference = merge(CommonStrings::kDifferenceAction, childText, source);
        EXPECT_EQ(source, 1) << type;
        int counts = 0;
        for (const std::string& f : fieldsOf(difference)) {
            if (f.empty() || f == "0.75") continue;
            EXPECT_EQ(f[0], '-') << type << ": " << f << " in " << difference;
            ++counts;
        }
        EXPECT_EQ(counts, 2) << difference;
        EXPECT_NE(difference.find(",0.75,"), std::string::npos) << difference;
        EXPECT_EQ(merge(CommonStrings::kComposeAction, difference, source), childText) << type;
        // An equal scenario has nothing of its own.
        merge(CommonStrings::kDifferenceAction, parentText, source);
        EXPECT_EQ(source, 2) << type;
    }
}

TEST_F(VenturiTest, AnOldHeadCurveInAScenarioCountsAsNoConstants) {
    auto parent = loose<CJctVenturi>();
    parent->NumCurveFitConsts = 2;
    parent->CurveFitConstant(0, 4.0f);
    const std::string parentText = parent->BuildJctTypeData(false);
    // The scenario's record says pressure kind 0 (head): its constants do not count.
    auto child = loose<CJctVenturi>();
    child->NumCurveFitConsts = 2;
    child->CurveFitConstant(0, 9.0f);
    child->PressureType = 0;
    const std::string childText = child->BuildJctTypeData(false);
    int32_t ownPos = 2, parentPos = 2;
    int16_t source = 2;
    const std::string rebuilt = parent->BuildJctTypeScenarioData(
        {.ActionType = CommonStrings::kComposeAction, .IPos = ownPos, .ScenarioString = childText,
         .NumScenarioPipes = 2, .ParentPos = parentPos, .ParentString = parentText, .NumParentPipes = 2,
         .JctTypeDataSource = source, .ScenarioName = "Child", .ScenarioAppNum = 16, .ScenarioDataVer = 2,
         .ParentAppNum = 16, .ParentDataVer = 2});
    const auto fields = fieldsOf(rebuilt);
    ASSERT_GT(fields.size(), 9u);
    EXPECT_EQ(fields[8], "0") << rebuilt;
    EXPECT_EQ(rebuilt.find(",9,"), std::string::npos) << rebuilt;
}
