// The valve's global-edit rows, Model Data columns and pop-up lines.
#include <gtest/gtest.h>

#include "model/junctions/JctGlobalEdit.h"
#include "foundation/CRawDataManager.h"
#include "model/valves/ValveTypesTestSupport.h"

#include <algorithm>

namespace {

// Checks what a placed valve shows in the edit grid, the pop-up and the Model Data columns, and
// how its data moves to another valve through a grid copy. Each test gets its junctions from the
// base fixture's placed, sets the valve part directly, then reads the result back mostly through
// the junction. In the copy test the steps build on each other, since each copy starts from the
// state the last one left.
class ValveDisplayTest : public ValveTypesTest  {
protected:
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;
};

TEST_F(ValveDisplayTest, ExitValveWithoutBackPressureUnits) {
    auto jct = placed(code(JctTypeCode::Valve), 3);
    jct->ElevationUnits("feet");
    auto& valve = valveOf(*jct);
    valve.ExitType = true;
    valve.LossType = ValveLossModel::ConstantK;
    valve.LossValueUser(2);
    // One constraint gives both the count and the name, so the row and the pop-up line read "1
    // (A)".
    valve.AddConstraint("A");
    const auto rows = jct->EditGridRows();
    EXPECT_EQ(findRow(rows, 5)->Name, "Elevation");
    EXPECT_EQ(findRow(rows, 111)->Value, "User Specified (Not Handbook)");
    EXPECT_EQ(findRow(rows, 102)->Value, "K= 2");
    EXPECT_EQ(findRow(rows, 107)->Value, "Unspecified");
    EXPECT_EQ(findRow(rows, 113)->Value, "1 (A)");
    EXPECT_EQ(findRow(rows, 125)->Value, "Apply New Table");
    const auto brief = valve.FillJctTypePopUp(0, *jct);
    EXPECT_EQ(brief, (std::vector<std::string>{"K= 2", "Optimization Level= None", "# Constraints= 1 (A)"}));
    const auto full = valve.FillJctTypePopUp(2, *jct);
    EXPECT_NE(std::find(full.begin(), full.end(), "Exit Pressure= Unspecified"), full.end());
    EXPECT_NE(std::find(full.begin(), full.end(), "Loss Data Source: User Specified"), full.end());
}

TEST_F(ValveDisplayTest, ModelDataColumnsAndDefaults) {
    auto jct = placed(code(JctTypeCode::Valve), 3);
    auto& valve = valveOf(*jct);
    // The valve's own columns go in after the first two of the list, so 2 and 9 stay in front and
    // 5 ends up last.
    valve.SetMDDefaults({2, 9, 5}, 2, 1);
    EXPECT_EQ(valve.MDParams(), (std::vector<int16_t>{2, 9, 101, 106, 107, 109, 102, 103, 126, 125, 104, 105, 5}));
    valve.LossType = ValveLossModel::ResistanceCurve;
    valve.CurveFitType = 1;
    valve.NumCurveFitConsts(3);
    for (int16_t i = 0; i < 3; ++i) valve.CurveFitConstant(i, static_cast<float>(i + 1));
    // Three constants are set, yet five cells come back, the unused ones filled with "0".
    EXPECT_EQ(jct->MDCells(105), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
    EXPECT_EQ(jct->MDCells(103), (std::vector<std::string>{"Variable"}));
    for (int16_t model : {0, 1, 2, 3, 6}) {
        valve.LossType = model;
        // Headings and cells must pair up one to one for every parameter, whichever loss model is
        // chosen.
        for (int16_t param = 101; param <= 130; ++param)
            EXPECT_EQ(jct->MDHeadings(param).size(), jct->MDCells(param).size()) << param << " model " << model;
    }
    EXPECT_EQ(valve.MDGroups().size(), 20u);
}

}  // namespace

namespace {

TEST_F(ValveDisplayTest, GridCopy) {
    auto target = placed(code(JctTypeCode::Valve), 1, 1);
    auto source = placed(code(JctTypeCode::Valve), 2, 2);
    auto& to = valveOf(*target);
    auto& from = valveOf(*source);
    to.ValveSource = ValveLossSource::UserSpecified;
    to.LossType = ValveLossModel::Cv;
    from.ValveSource = ValveLossSource::Handbook;
    from.AddLossIndex = 4;
    from.LossType = ValveLossModel::ConstantK;
    from.AddTransientData(0, 0, 1);
    from.AddTransientData(0, 1, 2);
    // Row 111 brings the source's loss model along with its data source, so row 116 then finds
    // matching models. False here means nothing was refused.
    EXPECT_FALSE(target->CopyJctTypeDataFromGrid(&rawData, *source, {111, 116}));
    EXPECT_EQ(to.ValveSource, ValveLossSource::Handbook);
    EXPECT_EQ(to.AddLossIndex, 4);
    EXPECT_EQ(to.LossType, ValveLossModel::ConstantK);
    // The data source row made both valves constant-K, so the data set came along.
    EXPECT_TRUE(to.TransientSetVaries(0));
    // Makes the loss models differ again and empties the data set, so a refused copy can be told
    // from a leftover one.
    to.LossType = ValveLossModel::Cv;
    to.ClearAllTransientData(0, false);
    EXPECT_TRUE(target->CopyJctTypeDataFromGrid(&rawData, *source, {116}));
    ASSERT_EQ(target->GetNumErrorArray(), 3);
    EXPECT_EQ(target->GetErrorArray(1),
              "Junction J1 - New Valve transient Loss Model (K Constant) does not match original Valve Loss Model (Cv Constant).");
    EXPECT_FALSE(to.TransientSetVaries(0));
    // With Y in percent the same copy is accepted, although the target is still Cv and the source
    // constant K.
    from.TransientData(0)->SetYUnits(1, "Percent");
    EXPECT_FALSE(target->CopyJctTypeDataFromGrid(&rawData, *source, {116}));
    EXPECT_TRUE(to.TransientSetVaries(0));
}

}  // namespace
