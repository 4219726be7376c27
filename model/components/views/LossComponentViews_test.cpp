#include "model/components/views/LossComponentViews.h"

#include <gtest/gtest.h>

#include "foundation/FoundationState.h"
#include "model/components/LossComponentTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

class LossComponentViewsTest : public LossComponentTest {};

// Every Model Data row has exactly as many cells as its group has header columns, whatever the base area, loss
// model and curve kind, so that no later column shifts.
TEST_F(LossComponentViewsTest, ModelDataCellsMatchTheirHeaders) {
    const int16_t types[] = {CJctOrifice::kTypeCode, CJctVenturi::kTypeCode, CJctScreen::kTypeCode, CJctGenComp::kTypeCode};
    for (int16_t type : types) {
        for (int16_t baseArea = 0; baseArea <= 5; ++baseArea) {
            for (int16_t lossType = 0; lossType <= 3; ++lossType) {
                for (int16_t curve : {int16_t{1}, int16_t{2}}) {
                    std::shared_ptr<CJctType> t = JctTypeFactory::Create(type);
                    std::string name;
                    int16_t maxPipes = 0, condition = 0;
                    t->InitializeJctType(name, maxPipes, condition);
                    auto& c = dynamic_cast<LossComponentType&>(*t);
                    c.BaseAreaType(baseArea);
                    c.LossType = lossType;
                    c.CurveFitType = curve;
                    for (const auto& [text, id] : LossComponentViews::SelectableGroups(type)) {
                        const size_t columns = LossComponentViews::Headers(type, id).size();
                        EXPECT_GT(columns, 0u) << type << " " << text;
                        EXPECT_EQ(c.MDCells(id).size(), columns)
                            << type << " " << text << " base " << baseArea << " loss " << lossType;
                        std::string clip;
                        c.FillJctTypeMDGrid(id, clip);
                        EXPECT_EQ(static_cast<size_t>(std::count(clip.begin(), clip.end(), '\t')), columns);
                    }
                }
            }
        }
    }
}

TEST_F(LossComponentViewsTest, ReducedBaseAreasHaveTheirOwnCells) {
    auto o = loose<CJctOrifice>();
    o->BaseAreaType(ComponentBaseArea::UpstreamPipeReduced);
    EXPECT_EQ(o->MDCells(110), (std::vector<std::string>{"Upstream Pipe Reduced", ""}));
    o->BaseAreaType(ComponentBaseArea::DownstreamPipeReduced);
    EXPECT_EQ(o->MDCells(110), (std::vector<std::string>{"Downstream Pipe Reduced", ""}));
    o->BaseAreaType(ComponentBaseArea::UserDiameter);
    o->BaseAreaUnits("inches");
    o->BaseAreaValue(4.0f);
    EXPECT_EQ(o->MDCells(110), (std::vector<std::string>{"4", "inches"}));
}

TEST_F(LossComponentViewsTest, GlobalEditGridAndSelection) {
    auto jct = placedWith(CJctOrifice::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctOrifice& o = typed<CJctOrifice>(*jct);
    o.OrificeType = OrificeKind::RoundEdged;
    o.R_D = 0.1f;
    o.LossValueUser(2.5f);
    platform::ui::Form form("frmGlobalJct");
    platform::ui::Grid grid(&form, "Grid");
    grid.setCols(5);
    grid.setRows(1);
    grid.AddItem("\t\t\tInlet Elevation\t10");
    grid.AddItem("\t\t\tOutlet Elevation\t12");
    LossComponentViews::FillJctTypeGrid(grid, o, *jct);
    EXPECT_EQ(grid.textMatrix(1, 3), "Elevation");
    EXPECT_EQ(grid.textMatrix(2, 0), "Loss Model");
    std::vector<std::string> texts;
    for (int r = 0; r < grid.rows(); ++r)
        for (int col = 0; col < grid.cols(); ++col) texts.push_back(grid.textMatrix(r, col));
    for (const char* expected : {"Round-Edged", "r/D", "K = 2.5", "Flow Dimension", "Upstream Pipe Area", "# Constraints"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Outlet Elevation"), texts.end());

    o.SetMDDefaults({}, 0, 0);
    platform::ui::ListBox list(&form, "lstParams");
    list.setStyle(platform::ui::vbListBoxCheckbox);
    list.AddItem("Name");
    int line = 0;
    LossComponentViews::FillJctTypeMDSelection(o, list, line);
    EXPECT_EQ(line, 15);
    EXPECT_EQ(list.itemData(1), 106);
    EXPECT_TRUE(list.selected(1));    // Orifice Type, a default
    EXPECT_FALSE(list.selected(7));   // Base Area, not a default

    platform::ui::Grid md(&form, "Grid");
    md.setRows(2);
    md.setCols(1);
    int col = 0;
    LossComponentViews::LoadJctTypeMDHeader(o, md, col, 108);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(md.textMatrix(0, 1), "Flow Area\r\nType");
    EXPECT_EQ(md.textMatrix(0, 2), "Dimension");
    LossComponentViews::LoadJctTypeMDHeader(o, md, col, 999);
    EXPECT_EQ(col, 3);
}

TEST_F(LossComponentViewsTest, GlobalEditCopyTakesTheTickedRowsOnly) {
    auto target = placedWith(CJctScreen::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    auto source = placedWith(CJctScreen::kTypeCode, {}, 2, 2);
    CJctScreen& from = typed<CJctScreen>(*source);
    from.ScreenType = ScreenKind::SilkThread;
    from.FlowAreaUnits("inches2");
    from.FlowArea(72.0f);
    from.OptimizeFlag = 3;
    from.AddConstraint("B");
    CJctScreen& s = typed<CJctScreen>(*target);
    s.AddConstraint("A");
    s.CopyJctTypeDataFromGrid(rawData(), *source, {106, 108, 112}, "Add");
    EXPECT_EQ(s.ScreenType, ScreenKind::SilkThread);
    EXPECT_FLOAT_EQ(s.FlowArea(), 72.0f);
    EXPECT_EQ(s.OptimizeFlag, 0);
    EXPECT_EQ(s.ConstraintNames(), (std::vector<std::string>{"A", "B"}));
    // The copied geometry gives the silk screen's K at half open area.
    EXPECT_NEAR(s.LossValueUser(), 2.05f, 1e-5);
    s.CopyJctTypeDataFromGrid(rawData(), *source, {112}, "Remove");
    EXPECT_EQ(s.ConstraintNames(), (std::vector<std::string>{"A"}));
}
