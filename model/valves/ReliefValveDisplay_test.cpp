// The relief valve's global-edit rows and copy, Model Data columns and pop-up lines.
#include <gtest/gtest.h>

#include "model/junctions/JctGlobalEdit.h"
#include "foundation/CRawDataManager.h"
#include "model/valves/ValveTypesTestSupport.h"

#include <algorithm>

namespace {

class ReliefDisplayTest : public ValveTypesTest  {
protected:
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;
};

TEST_F(ReliefDisplayTest, CvValveShowsXtOnlyInThePopUp) {
    auto jct = placed(code(JctTypeCode::ReliefValve));
    auto& valve = reliefOf(*jct);
    valve.ValveType = ReliefValveKind::InlineExit;
    valve.CrackPressure = 100;
    valve.CrackPressureUnits = "psig";
    valve.BackPressure = 14.7f;
    valve.BackPressureUnits = "psia";
    valve.LossType = 0;
    valve.LossValueUser(12.5f);
    valve.RestrictedArea(0.7f);
    valve.AddConstraint("High Pressure");
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 106)->Value, "Relief Valve (Inline Exit)");
    EXPECT_EQ(findRow(rows, 107)->Value, "100 psig");
    EXPECT_EQ(findRow(rows, 108)->Value, "14.7 psia");
    EXPECT_EQ(findRow(rows, 102)->Value, "Cv = 12.5");
    EXPECT_EQ(findRow(rows, 109)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 113)->Value, "1 (High Pressure)");
    EXPECT_EQ(findRow(rows, 101)->Value, "None");
    const auto brief = valve.FillJctTypePopUp(0, *jct);
    EXPECT_EQ(brief, (std::vector<std::string>{"Valve Type: Relief Valve (Inline Exit)", "Cracking Pressure= 100 psig",
                                               "Back Presure= 14.7 psia", "Cv= 12.5", "Xt= 0.7",
                                               "Optimization Level= None", "# Constraints= 1 (High Pressure)"}));
    const auto full = valve.FillJctTypePopUp(2, *jct);
    EXPECT_NE(std::find(full.begin(), full.end(), "CdA= Unspecified"), full.end());
    EXPECT_EQ(full.front(), "Special Condition: None");
    EXPECT_EQ(jct->ChangeJctParams(2101, 1, 5, 0, ""), 3);
    EXPECT_EQ(jct->ChangeJctParams(2102, 1, 5, 0, ""), 3);
    jct->SpecialCondition(1);
    EXPECT_EQ(findRow(jct->EditGridRows(), 101), nullptr);
    EXPECT_EQ(valve.FillJctTypePopUp(0, *jct).front(), "Valve Type: Relief Valve (Inline Exit)");
}

TEST_F(ReliefDisplayTest, ModelDataColumnsStayAligned) {
    auto jct = placed(code(JctTypeCode::ReliefValve));
    auto& valve = reliefOf(*jct);
    valve.LossType = 3;
    valve.CurveFitType = 1;
    valve.NumCurveFitConsts(3);
    for (int16_t i = 0; i < 3; ++i) valve.CurveFitConstant(i, static_cast<float>(i + 1));
    EXPECT_EQ(jct->MDCells(105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
    valve.SetMDDefaults({2, 9, 5}, 3, 0);
    EXPECT_EQ(valve.NumMDParams(), 12);
    for (int16_t model : {0, 1, 2, 3, 5}) {
        valve.LossType = model;
        for (const JctMDGroup& group : valve.MDGroups()) {
            EXPECT_FALSE(jct->MDHeadings(group.Code).empty()) << group.Code;
            EXPECT_EQ(jct->MDHeadings(group.Code).size(), jct->MDCells(group.Code).size()) << group.Code << " " << model;
        }
    }
    valve.FD = 0.9f;
    EXPECT_EQ(jct->MDCells(115), (std::vector<std::string>{"0.9"}));
    EXPECT_EQ(jct->MDCells(117), (std::vector<std::string>{"", ""}));
}

TEST_F(ReliefDisplayTest, TickingConstantsCopiesTheWholeLossModel) {
    auto target = placed(code(JctTypeCode::ReliefValve), 1, 1);
    auto source = placed(code(JctTypeCode::ReliefValve), 2, 2);
    auto& to = reliefOf(*target);
    auto& from = reliefOf(*source);
    from.LossType = 2;
    from.CurveFitType = 1;
    from.NumCurveFitConsts(2);
    from.CurveFitConstant(0, 4);
    from.CurveFitConstant(1, 5);
    from.ValveType = ReliefValveKind::AtExit;
    EXPECT_FALSE(target->CopyJctTypeDataFromGrid(&rawData, *source, {105}));
    EXPECT_EQ(to.LossType, 2);
    EXPECT_EQ(to.NumCurveFitConsts(), 2);
    EXPECT_EQ(to.CurveFitConstant(1), 5.0f);
    EXPECT_NE(to.ValveType, ReliefValveKind::AtExit);
    target->CopyJctTypeDataFromGrid(&rawData, *source, {107});
    EXPECT_EQ(to.ValveType, ReliefValveKind::AtExit);
}

}  // namespace
