#include "model/junctions/views/JctMDSelection.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "platform/ui/Form.h"
#include "model/junctions/JunctionsState.h"

namespace {

class JctMDSelectionTest : public BoundaryTest {
protected:
    JctMDSelectionTest() : list(&form, "lstParams") {
        list.setStyle(platform::ui::vbListBoxCheckbox);
        // The common groups, as the preferences dialog lists them before asking the type.
        for (const auto& [text, code] : std::vector<std::pair<const char*, int>>{
                 {"Junction Name", 2}, {"Junction Defined", 9}, {"Elevation", 5}, {"Design Factor", 14},
                 {"Initial Pressure", 6}, {"Initial Temperature", 7}, {"Connected Pipes", 10}, {"Database Source", 3},
                 {"Show Number/Name", 4}}) {
            list.AddItem(text);
            list.setItemData(list.listCount() - 1, code);
        }
    }
    std::vector<int> selectedCodes() const {
        std::vector<int> codes;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) codes.push_back(list.itemData(i));
        return codes;
    }

    platform::ui::Form form{"frmMDPreferences"};
    platform::ui::ListBox list;
};

TEST_F(JctMDSelectionTest, TemplateDefaultsOfTheBoundaryTypes) {
    CreateTemplateJct();
    JunctionsProgramState().TemplateJct->SetMDDefaults();
    EXPECT_EQ(JunctionsProgramState().TemplateJct->BuildMDParams(code(JctTypeCode::Tank)), "10,2,9,5,6,3,103,105,106,107,108");
    EXPECT_EQ(JunctionsProgramState().TemplateJct->BuildMDParams(code(JctTypeCode::AssignedPressure)), "10,2,9,5,6,3,102,103,104,105,106");
    EXPECT_EQ(JunctionsProgramState().TemplateJct->BuildMDParams(code(JctTypeCode::DeadEnd)), "5,2,9,5,6,3");
    EXPECT_EQ(JunctionsProgramState().TemplateJct->BuildMDParams(18), "0");
}

TEST_F(JctMDSelectionTest, TankGroupsGoAfterTheInsertLineAndTheChosenOnesAreTicked) {
    CreateTemplateJct();
    JunctionsProgramState().TemplateJct->SetMDDefaults();
    int line = 4;
    FillJctTypeMDSelection(*JunctionsProgramState().TemplateJct->JTank(), list, line);
    EXPECT_EQ(line, 12);
    ASSERT_EQ(list.listCount(), 17);
    EXPECT_EQ(list.list(4), "Initial Pressure");
    EXPECT_EQ(list.list(5), "Fluid Name");
    EXPECT_EQ(list.itemData(5), 110);
    EXPECT_EQ(list.list(12), "Cost Database");
    EXPECT_EQ(list.itemData(12), 113);
    EXPECT_EQ(list.list(13), "Initial Temperature");
    EXPECT_EQ(selectedCodes(), (std::vector<int>{2, 9, 5, 6, 103, 105, 106, 107, 108, 3}));
}

TEST_F(JctMDSelectionTest, EachTypeOffersItsGroupsInOrder) {
    CreateTemplateJct();
    const std::pair<JctTypeCode, std::vector<int>> cases[] = {
        {JctTypeCode::AssignedPressure, {107, 102, 103, 104, 105, 106, 108, 109, 111, 112}},
        {JctTypeCode::Branch, {101, 102, 103, 105, 104, 107, 108}},
        {JctTypeCode::AssignedFlow, {101, 102, 103, 104, 106, 105, 107, 108}},
        {JctTypeCode::Bend, {102, 104, 103, 105, 107, 106, 108, 109, 111}},
        {JctTypeCode::AreaChange, {102, 105, 103, 104, 107, 106, 108, 109}},
        {JctTypeCode::TeeWye, {102, 105, 103, 104, 106, 107}},
        {JctTypeCode::Separator, {101, 102, 104, 103, 105, 106}},
        {JctTypeCode::DeadEnd, {102, 103}},
    };
    for (const auto& [type, codes] : cases) {
        list.Clear();
        int line = -1;
        FillJctTypeMDSelection(*JunctionsProgramState().TemplateJct->TypedObject(code(type)), list, line);
        std::vector<int> offered;
        for (int i = 0; i < list.listCount(); ++i) offered.push_back(list.itemData(i));
        EXPECT_EQ(offered, codes) << code(type);
        EXPECT_EQ(line, static_cast<int>(codes.size()) - 1);
        EXPECT_TRUE(selectedCodes().empty());
    }
}

}  // namespace
