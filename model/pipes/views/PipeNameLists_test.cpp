#include "model/pipes/views/PipeNameLists.h"

#include <gtest/gtest.h>

#include "platform/ui/Form.h"

namespace {

class NamesPanel : public platform::ui::Form {
public:
    NamesPanel() : Form("Panel") {}
    platform::ui::ComboBox CMB_Geometry{this, "CMB_Geometry"};
    platform::ui::ComboBox CMB_Friction{this, "CMB_Friction"};
};

TEST(PipeNameLists, GeometryListSelectsTheCylindricalPipe) {
    NamesPanel panel;
    panel.CMB_Geometry.AddItem("stale");
    PIPEMod::FillPipeGeometryCombo(panel.CMB_Geometry);
    ASSERT_EQ(panel.CMB_Geometry.listCount(), 5);
    EXPECT_EQ(panel.CMB_Geometry.list(4), "Rectangular Duct");
    EXPECT_EQ(panel.CMB_Geometry.itemData(4), 4);
    EXPECT_EQ(panel.CMB_Geometry.listIndex(), 0);
    EXPECT_EQ(panel.CMB_Geometry.text(), "Cylindrical Pipe");
}

TEST(PipeNameLists, FrictionListOffersSevenModelsInOrder) {
    NamesPanel panel;
    PIPEMod::FillFrictionModelCombo(panel.CMB_Friction);
    ASSERT_EQ(panel.CMB_Friction.listCount(), 7);
    const int32_t codes[] = {0, 1, 2, 4, 7, 8, 9};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(panel.CMB_Friction.itemData(i), codes[i]);
    EXPECT_EQ(panel.CMB_Friction.list(3), "Explicit Friction Factor");
    EXPECT_EQ(panel.CMB_Friction.listIndex(), 0);
}

}  // namespace
