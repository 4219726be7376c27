#include "model/pipes/views/PipeModelDataSelection.h"

#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

class ParamsPanel : public platform::ui::Form {
public:
    ParamsPanel() : Form("Panel") { LST_Params.setMultiSelect(platform::ui::vbMultiSelectSimple); }
    platform::ui::ListBox LST_Params{this, "LST_Params"};
};

std::vector<int16_t> codes(const CPipe& pipe) {
    std::vector<int16_t> out;
    for (int16_t i = 1; i <= pipe.NumMDParams(); ++i) out.push_back(pipe.MDParam(i));
    return out;
}

// The dialog's apply step: the selected entries from top to bottom.
void apply(CPipe& pipe, const platform::ui::ListBox& list) {
    pipe.ClearAllMDParams();
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) pipe.SetMDParam(static_cast<int16_t>(list.itemData(i)), true);
}

TEST(PipeModelDataColumns, DefaultsAndTheirTextForm) {
    CPipe pipe;
    pipe.SetMDDefaults();
    EXPECT_EQ(pipe.BuildMDParams(), "15,1,10,7,9,11,13,28,40,8,4,5,6,25,26,3");
    EXPECT_EQ(pipe.MDParam(0), 0);
    EXPECT_EQ(pipe.MDParam(16), 0);
    EXPECT_EQ(pipe.MDParamIndex(40), 8);
    pipe.ParseMDParams("3,1,1,7");
    EXPECT_EQ(codes(pipe), (std::vector<int16_t>{1, 7}));
    EXPECT_EQ(pipe.BuildMDParams(), "2,1,7");
    pipe.SetMDParam(1, false);
    pipe.SetMDParam(99, false);
    EXPECT_EQ(codes(pipe), (std::vector<int16_t>{7}));
}

TEST(PipeModelDataColumns, SelectionOrderFixesTheColumnsAndCancelRestores) {
    CPipe pipe;
    pipe.ParseMDParams("3,3,1,7");
    ParamsPanel panel;
    pipe.MakeTempMDSettings();
    PIPEMod::FillMDSelection(pipe, panel.LST_Params);
    ASSERT_EQ(panel.LST_Params.listCount(), 47);
    EXPECT_EQ(panel.LST_Params.list(27), "Wetted Perimiter");
    EXPECT_EQ(panel.LST_Params.itemData(46), 102);
    EXPECT_TRUE(panel.LST_Params.selected(0));
    EXPECT_TRUE(panel.LST_Params.selected(29));  // Special Condition
    EXPECT_FALSE(panel.LST_Params.selected(1));

    panel.LST_Params.setSelected(10, true);  // Scaled Hydraulic Diameter
    apply(pipe, panel.LST_Params);
    EXPECT_EQ(codes(pipe), (std::vector<int16_t>{1, 7, 105, 3}));
    pipe.ResetMDToTempSettings(false);
    EXPECT_EQ(codes(pipe), (std::vector<int16_t>{3, 1, 7}));

    pipe.MakeTempMDSettings();
    apply(pipe, panel.LST_Params);
    pipe.ResetMDToTempSettings(true);
    pipe.ResetMDToTempSettings(false);  // no copy left: nothing to restore
    EXPECT_EQ(codes(pipe), (std::vector<int16_t>{1, 7, 105, 3}));
}

TEST(PipeModelDataColumns, PipesTakeTheTemplatesList) {
    PipeTemplateState().TemplatePipe.ParseMDParams("2,8,4");
    CPipe pipe;
    pipe.SetMDDefaults();
    pipe.TransferMDSettings();
    EXPECT_EQ(codes(pipe), (std::vector<int16_t>{8, 4}));
    PipeTemplateState().TemplatePipe.ClearAllMDParams();
}

}  // namespace
