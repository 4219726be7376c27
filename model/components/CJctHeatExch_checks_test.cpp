/*
 * Checks the heat exchanger's definition entries, global-edit changes, grid copies, pop-up lines
 * and Model Data cells against exact texts and status numbers. The fixture places junctions and
 * pipes in a small model, and checkLines runs both checks and reads their entries back in order.
 * Because order and wording are compared, a new or moved entry in the component shows up here.
 */
#include "model/components/CJctHeatExch.h"

#include "model/components/HeatExchSprayTestSupport.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/pipes/PipeJunctions.h"

namespace {

// The check lines of a type in order, each as "text = Defined" or "text = Undefined".
std::vector<std::string> checkLines(CJctCommon& jct, CJctType& type, const CRawDataManager* rawData) {
    // The call with -2 comes before the two checks because the tests expect the list to begin with
    // the entry of JctConnectionsOK. Calling it later would disturb the entries to be read.
    int16_t reset = -2;
    std::string text;
    type.GetPropertyDefinedString(reset, 0, false, text);
    type.JctConnectionsOK(jct);
    type.JctPropertiesOK(jct, rawData, false);
    std::vector<std::string> lines;
    int16_t line = 0;
    // Each call moves line forward through its reference, and a return to 0 marks the end, so the
    // text of that last call is dropped. The guard ends the loop after 40 rounds should 0 never
    // come back.
    for (int guard = 0; guard < 40; ++guard) {
        std::string item;
        type.GetPropertyDefinedString(line, 2, false, item);
        if (line == 0) break;
        lines.push_back(item);
    }
    return lines;
}

// Compares whole lines, including the "= Defined" or "= Undefined" ending, so a part of a line
// does not match.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Adds a helper that gives a junction valid connections, so that tests of other entries do not
// fail on the pipes.
class HeatExchCheckTest : public ComponentJctTest {
protected:
    std::shared_ptr<CJctCommon> connected(int16_t number, int16_t index) {
        auto jct = placed(CJctHeatExch::kTypeCode, number, index);
        // Pipe numbers are derived from index, 11 and 12 for index 1 and 21 and 22 for index 2, so
        // each call in a test needs its own index.
        const int16_t in = pipes.add(static_cast<int16_t>(10 * index + 1));
        const int16_t out = pipes.add(static_cast<int16_t>(10 * index + 2));
        jct->AddPipe(pipes.PipeNumber(in), false, true);
        // The minus sign puts this pipe on the other side of the junction, which makes the product
        // of the two numbers negative as JctConnectionsOK requires.
        jct->AddPipe(static_cast<int16_t>(-pipes.PipeNumber(out)), false, true);
        return jct;
    }
};

// The plain numbers are the status codes: 0 applied, 2 unknown parameter, 3 conflict with the
// current model and 4 value refused. After a refusal the field is read again to show that it kept
// its value.
TEST_F(HeatExchCheckTest, GlobalEditStatuses) {
    auto hex = loose<CJctHeatExch>();
    EXPECT_EQ(hex->ChangeJctSpecificParams(1503, 1, 5.0f, 0, ""), 3) << "no secondary fluid in the heat-rate model";
    hex->HexType = 2;
    hex->SecondArea = 4.0f;
    EXPECT_EQ(hex->ChangeJctSpecificParams(1507, 1, 0.0f, 0, ""), 4);
    EXPECT_FLOAT_EQ(hex->SecondArea, 4.0f);
    // Change code 2 adds to the present value, 4 + 1 = 5, while code 1 replaces it.
    EXPECT_EQ(hex->ChangeJctSpecificParams(1507, 2, 1.0f, 0, ""), 0);
    EXPECT_FLOAT_EQ(hex->SecondArea, 5.0f);

    hex->HexType = 7;
    hex->HeatRateUnits = "deg. C";
    EXPECT_EQ(hex->ChangeJctSpecificParams(1502, 1, -20.0f, 0, ""), 0);
    EXPECT_FLOAT_EQ(hex->HeatRate, -20.0f);
    hex->HeatRateUnits = "deg. F";
    // Converted to Rankine this is about -40, below absolute zero. HeatRate keeps the -20 from the
    // step before, since changing the unit string does not convert the number.
    EXPECT_EQ(hex->ChangeJctSpecificParams(1502, 1, -500.0f, 0, ""), 4);
    EXPECT_FLOAT_EQ(hex->HeatRate, -20.0f);

    EXPECT_EQ(hex->ChangeJctSpecificParams(1500, 1, 0.0f, 0, ""), 0) << "K 0 is allowed for a constant K";
    EXPECT_EQ(hex->ChangeJctSpecificParams(1508, 1, 0.0f, 0, ""), 4);
    EXPECT_EQ(hex->ChangeJctSpecificParams(1509, 1, 1.0f, 0, ""), 2);
    EXPECT_EQ(hex->ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 0);
    EXPECT_EQ(hex->ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 4);
}

// A link replaces the second fluid's own data, but only if the partner can be found among the
// registered junctions.
TEST_F(HeatExchCheckTest, ALinkStandsForTheSecondaryFluid) {
    // The partner is looked for among the junctions the pipes see.
    JunctionEnds ends(junctionList);
    const PipeEndJunctionsLink::Scoped endsLink(&ends);
    auto jct = connected(5, 1);
    connected(7, 2);
    CJctHeatExch& hex = hexOf(*jct);
    // The loss value, area unit and coefficient unit are filled in first, so that only the three
    // fluid entries are left to decide the result.
    hex.LossValueUser(1.0f);
    hex.HexType = 2;
    hex.SecondAreaUnits = "feet2";
    hex.SecondConvCoefficientUnits = "Btu/hr-ft2-R";
    EXPECT_FALSE(hex.JctPropertiesOK(*jct, rawData(), false));
    hex.LinkThermalToHexNumber = 7;
    EXPECT_TRUE(hex.JctPropertiesOK(*jct, rawData(), false));
    {
        JunctionsModelModuleState other;  // another model's junctions, with no 7 among them
        JunctionEnds otherEnds(other);
        // The inner registration takes the place of the outer one until the block ends, so the
        // same link number 7 now leads nowhere.
        const PipeEndJunctionsLink::Scoped otherLink(&otherEnds);
        EXPECT_FALSE(hex.JctPropertiesOK(*jct, rawData(), false));
    }
    // No junction 8 was placed. The fluid entries still count as defined because they ask only for
    // a link number above 0, and the missing partner shows in its own entry.
    hex.LinkThermalToHexNumber = 8;
    const auto lines = checkLines(*jct, hex, rawData());
    EXPECT_TRUE(holds(lines, "Thermal Link to Heat Exchanger = Undefined"));
    EXPECT_TRUE(holds(lines, "Secondary Fluid Flow Rate = Defined"));
}

TEST_F(HeatExchCheckTest, EveryCheckEntryIsKept) {
    auto jct = connected(5, 1);
    CJctHeatExch& hex = hexOf(*jct);
    hex.LossType = HexLoss::TubeConfiguration;
    hex.HexType = 3;
    hex.ComponentLossData::BaseAreaType(2);
    hex.LinkThermalToHexNumber = 9;
    const auto lines = checkLines(*jct, hex, rawData());
    // One connection entry, five for the tubes, five for the second fluid, then design factor,
    // base area and thermal link make 14. Base area is therefore at index 12, and nearly all
    // entries being undefined shows that a failure does not cut the list short.
    EXPECT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines.front(), "Pipe Connections = Defined");
    EXPECT_EQ(lines[1], "Tube Inner Diameter = Undefined");
    EXPECT_EQ(lines[12], "Base Area = Undefined");
    EXPECT_EQ(lines.back(), "Thermal Link to Heat Exchanger = Undefined");
}

TEST_F(HeatExchCheckTest, ConnectionsNeedOnePipeInAndOneOut) {
    auto jct = connected(5, 1);
    EXPECT_TRUE(hexOf(*jct).JctConnectionsOK(*jct));
    auto same = placed(CJctHeatExch::kTypeCode, 6, 2);
    // Both numbers are added with the same sign, so their product is positive although the count
    // of two is right.
    same->AddPipe(pipes.PipeNumber(1), false, true);
    same->AddPipe(pipes.PipeNumber(2), false, true);
    EXPECT_FALSE(hexOf(*same).JctConnectionsOK(*same)) << "both pipes end at the junction";
}

TEST_F(HeatExchCheckTest, PopUpOfANewExchangerAndOfAFullList) {
    auto jct = placed(CJctHeatExch::kTypeCode, 5, 1);
    CJctHeatExch& hex = hexOf(*jct);
    jct->SpecialCondition(0);
    // A new exchanger has no K, a pipe-based area, no heat rate unit and a design factor of 1, all
    // of which the short list leaves out. Only the type and the optimization level remain.
    EXPECT_EQ(hex.FillJctTypePopUp(0, *jct),
              (std::vector<std::string>{"Heat Exchanger Type: Specified Heat Rate In Constant", "Optimization Level= None"}));
    EXPECT_EQ(hex.NumJctTypePopUpLines, 2);

    hex.HexType = 2;
    hex.SecondArea = 3.0f;
    hex.SecondAreaUnits = "feet2";
    // Only the area was given a unit, so the other four fluid quantities read "Unspecified". There
    // is no K line, since the full list does not report a missing K either.
    const auto full = hex.FillJctTypePopUp(2, *jct);
    EXPECT_EQ(full, (std::vector<std::string>{"Base Area= Upstream Pipe Area", "Heat Exchanger Type: Counter-Flow",
                                              "Secondary Fluid Flow Rate= Unspecified",
                                              "Secondary Fluid Specific Heat= Unspecified",
                                              "Secondary Fluid Inlet Temp.= Unspecified", "Heat Transfer Area= 3 feet2",
                                              "Overall Heat Transfer Coef.= Unspecified",
                                              "Design Factor Heat Transfer= 1", "Special Condition: None",
                                              "Optimization Level= None"}));
}

TEST_F(HeatExchCheckTest, GridCopyOfSecondaryDataBringsTheModel) {
    auto source = placed(CJctHeatExch::kTypeCode, 1, 1);
    auto target = placed(CJctHeatExch::kTypeCode, 2, 2);
    hexOf(*source).HexType = 4;
    hexOf(*source).SecondFlowRate = 6.0f;
    hexOf(*source).SecondFlowRateUnits = "lbm/sec";
    // The target starts with the heat-rate model, which has no second fluid, so copying the flow
    // rate also brings type 4.
    EXPECT_EQ(hexOf(*target).CopyJctTypeDataFromGrid(rawData(), *source, {109}), 0);
    EXPECT_EQ(hexOf(*target).HexType, 4);
    EXPECT_FLOAT_EQ(hexOf(*target).SecondFlowRate, 6.0f);

    // A model that has secondary data keeps its own code.
    hexOf(*target).HexType = 2;
    EXPECT_EQ(hexOf(*target).CopyJctTypeDataFromGrid(rawData(), *source, {110}), 0);
    EXPECT_EQ(hexOf(*target).HexType, 2);
}

TEST_F(HeatExchCheckTest, ModelDataCellsFillEveryColumn) {
    auto hex = loose<CJctHeatExch>();
    // Each pair holds a column group and the number of cells it must return. The loops below try
    // all 19 groups with 5 loss types and 6 base area types, 570 combinations, so that no model
    // can shift the columns.
    const std::pair<int16_t, size_t> columns[] = {{102, 1}, {103, 1}, {104, 4}, {105, 5}, {106, 1}, {107, 2},
                                                  {108, 2}, {109, 2}, {110, 2}, {111, 2}, {112, 2}, {113, 2},
                                                  {114, 1}, {115, 2}, {116, 1}, {118, 1}, {127, 2}, {128, 2},
                                                  {129, 1}};
    for (int16_t lossType : {0, 1, 2, 3, 4}) {
        for (int16_t baseType : {0, 1, 2, 3, 4, 5}) {
            hex->LossType = lossType;
            hex->ComponentLossData::BaseAreaType(baseType);
            for (auto [group, count] : columns)
                EXPECT_EQ(hex->MDCells(group).size(), count) << group << " loss " << lossType << " base " << baseType;
        }
    }
    hex->HexType = 9;
    EXPECT_EQ(hex->MDCells(106), std::vector<std::string>{"Shell & Tube, 2 Shell Passes, Mult. of 4 Tube Passes"});
    hex->HexType = 12;
    EXPECT_EQ(hex->MDCells(129), std::vector<std::string>{"Unspecified"});
    std::string row;
    // The base area type is still 5 from the last round of the loop. The closing tab belongs to
    // the empty unit cell.
    hex->FillJctTypeMDGrid(115, row);
    EXPECT_EQ(row, "\tDownstream Pipe Reduced\t");
}

}  // namespace

namespace {

TEST_F(HeatExchCheckTest, GridCopyOfCurvesMovesTheDataSetReferences) {
    rawData()->CreateRawDataSet("RDS1");
    rawData()->CreateRawDataSet("RDS2");
    auto source = placed(CJctHeatExch::kTypeCode, 1, 1);
    auto target = placed(CJctHeatExch::kTypeCode, 2, 2);
    source->RawDataFileName = "RDS1";
    CJctHeatExch& s = hexOf(*source);
    s.LossType = HexLoss::ResistanceCurve;
    s.CurveFitType = 2;
    s.HeatRateCurveFitType = 2;
    s.HeatRateRawDataFileName = "RDS2";
    s.HeatRateCurveUnits = "Btu/hr";

    CJctHeatExch& t = hexOf(*target);
    // Id 102 moves the loss data set held by the parent junction and 129 the heat rate set held by
    // the exchanger, so both kinds of reference are covered by one call. The 2 in the checks below
    // is the target's junction number.
    EXPECT_EQ(t.CopyJctTypeDataFromGrid(rawData(), *source, {102, 129}), 0);
    EXPECT_EQ(t.LossType, HexLoss::ResistanceCurve);
    EXPECT_EQ(target->RawDataFileName, "RDS1");
    EXPECT_TRUE(rawData()->IsObjectReferenced("RDS1", 2));
    EXPECT_EQ(t.HeatRateRawDataFileName, "RDS2");
    EXPECT_EQ(t.HeatRateCurveUnits, "Btu/hr");
    EXPECT_TRUE(rawData()->IsObjectReferenced("RDS2", 2));

    // A name the manager does not hold cannot be referenced.
    source->RawDataFileName = "RDS9";
    // Id 103 runs the same branch as 102. The reference to RDS1 is removed before the new one is
    // tried, so after the failure the target holds neither set.
    t.CopyJctTypeDataFromGrid(rawData(), *source, {103});
    EXPECT_EQ(target->RawDataFileName, "None");
    EXPECT_FALSE(rawData()->IsObjectReferenced("RDS1", 2));
}

}  // namespace
