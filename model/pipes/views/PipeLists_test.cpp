#include "model/pipes/views/PipeLists.h"

#include <gtest/gtest.h>

#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeSelectionLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/ui/Form.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

class ListsPanel : public platform::ui::Form {
public:
    explicit ListsPanel(std::string caption = "Panel") : Form("Panel", std::move(caption)) {}
    platform::ui::ListBox LST_Pipes{this, "LST_Pipes"};
    platform::ui::ComboBox CMB_Pipes{this, "CMB_Pipes"};
    platform::ui::TabDialog SST_Losses{this, "SST_Losses", 8};
};

class OnlySelected : public PipeSelectionWorkspace {
public:
    std::vector<int16_t> selected;
    std::vector<int16_t> SelectedPipeIndexes() const override { return selected; }
    void SelectOnlyPipes(const std::vector<int16_t>&) override {}
    void DeleteSelection(bool) override {}
    void SetSelectionCount(int16_t) override {}
};

class PipeListViews : public pipetest::PipeModelTest {};

TEST_F(PipeListViews, PipesInNumberOrderWithTheirItemData) {
    addPipe(12).Name("Outlet");
    addPipe(3).Name("Feed");
    addPipe(7).Name("Bypass");
    OnlySelected selection;
    selection.selected = {2};
    Link<PipeSelectionWorkspace>::Scoped scope(&selection);
    ListsPanel panel;
    panel.LST_Pipes.AddItem("stale");
    PIPEMod::FillPipeListBox(pipeList, panel.LST_Pipes, true, false);
    ASSERT_EQ(panel.LST_Pipes.listCount(), 3);
    const char* texts[] = {"3\tFeed", "7\tBypass", "12\tOutlet"};
    const int32_t indexes[] = {2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.LST_Pipes.list(i), texts[i]);
        EXPECT_EQ(panel.LST_Pipes.itemData(i), indexes[i]);
    }
    EXPECT_TRUE(panel.LST_Pipes.selected(0));
    EXPECT_FALSE(panel.LST_Pipes.selected(2));

    PIPEMod::FillPipeListBox(pipeList, panel.CMB_Pipes, false, true);
    ASSERT_EQ(panel.CMB_Pipes.listCount(), 3);
    EXPECT_EQ(panel.CMB_Pipes.list(1), pipeList.Pipes[3].NumberAndName(false, 3, false));
    EXPECT_EQ(panel.CMB_Pipes.itemData(2), 12);
    EXPECT_EQ(panel.CMB_Pipes.listIndex(), 0);
}

TEST_F(PipeListViews, ListsThePipesOfTheListHanded) {
    addPipe(1).Name("InUse");
    PipeListModuleState other;
    for (auto [number, name] : {std::pair<int16_t, const char*>{8, "Held B"}, {5, "Held A"}}) {
        CPipe& pipe = other.Pipes.emplace_back();
        const bool was = pipe.SuspendUpdates(true);
        pipe.Number(number);
        pipe.SuspendUpdates(was);
        pipe.Name(name);
    }
    other.NumPipes = 2;
    ListsPanel panel;
    PIPEMod::FillPipeListBox(other, panel.LST_Pipes, false, false);
    ASSERT_EQ(panel.LST_Pipes.listCount(), 2);
    EXPECT_EQ(panel.LST_Pipes.list(0), "5\tHeld A");
    EXPECT_EQ(panel.LST_Pipes.itemData(0), 2);
    EXPECT_EQ(panel.LST_Pipes.list(1), "8\tHeld B");
    EXPECT_EQ(panel.LST_Pipes.itemData(1), 1);
}

TEST_F(PipeListViews, EmptyModelAndCheckBoxListHaveNoCurrentEntry) {
    ListsPanel panel;
    PIPEMod::FillPipeListBox(pipeList, panel.CMB_Pipes, false, false);
    EXPECT_EQ(panel.CMB_Pipes.listCount(), 0);
    EXPECT_EQ(panel.CMB_Pipes.listIndex(), -1);
    addPipe(4);
    panel.LST_Pipes.setStyle(platform::ui::vbListBoxCheckbox);
    PIPEMod::FillPipeListBox(pipeList, panel.LST_Pipes, false, false);
    EXPECT_EQ(panel.LST_Pipes.listCount(), 1);
    EXPECT_EQ(panel.LST_Pipes.listIndex(), -1);
}

TEST_F(PipeListViews, MaterialsWithUnspecifiedAndCylindricalOnly) {
    for (auto [name, geometry] : {std::pair{"Steel", 0}, {"Duct Sheet", 4}, {"Copper", 0}}) {
        PipesState().PipeMaterials.emplace_back();
        PipesState().PipeMaterials.back().Name(name);
        PipesState().PipeMaterials.back().Geometry = static_cast<int16_t>(geometry);
    }
    PipesState().NumPipeMaterials = 3;
    ListsPanel panel;
    PIPEMod::FillPipeMaterialCombo(panel.CMB_Pipes, true, -1);
    ASSERT_EQ(panel.CMB_Pipes.listCount(), 3);
    EXPECT_EQ(panel.CMB_Pipes.list(0), "(Unspecified)");
    EXPECT_EQ(panel.CMB_Pipes.list(2), "Copper");
    EXPECT_EQ(panel.CMB_Pipes.itemData(2), 3);
    PIPEMod::FillPipeMaterialCombo(panel.CMB_Pipes, false, 0);
    ASSERT_EQ(panel.CMB_Pipes.listCount(), 3);
    EXPECT_EQ(panel.CMB_Pipes.itemData(1), 2);
}

TEST_F(PipeListViews, InsulationNamesSortedForAChoiceList) {
    for (const char* name : {"Mineral Wool", "Calcium Silicate", "Foam Glass"}) {
        PipesState().Insulations.emplace_back();
        PipesState().Insulations.back().Name = name;
    }
    PipesState().NumInsulations = 3;
    EXPECT_EQ(PIPEMod::BuildInsulationListSorted(), "Calcium Silicate|Foam Glass|Mineral Wool");
    PipesState().Insulations.assign(1, CInsulation{});
    PipesState().NumInsulations = 0;
    EXPECT_EQ(PIPEMod::BuildInsulationListSorted(), "");
}

TEST(PipeFittingsViews, SummaryEntryShowsItsCategoryTabAndQuantity) {
    ListsPanel panel;
    auto& summary = panel.LST_Pipes;
    summary.AddItem("Elbow\tK=0.3\t2");
    summary.setItemData(0, 101004);  // an elbow/bend catalog item
    summary.AddItem("Additional K\t5");
    summary.setItemData(1, -9500);
    summary.setListIndex(0);
    PIPEMod::ShowLossSummaryCategory(summary, panel.SST_Losses);
    EXPECT_EQ(panel.SST_Losses.currentTab(), 1);
    summary.setListIndex(1);
    PIPEMod::ShowLossSummaryCategory(summary, panel.SST_Losses);
    EXPECT_EQ(panel.SST_Losses.currentTab(), 5);
    EXPECT_EQ(PIPEMod::ParseLossListItem(summary, 0), 2);
    EXPECT_EQ(PIPEMod::ParseLossListItem(summary, 1), 5);
    EXPECT_EQ(PIPEMod::ParseLossListItem(summary, -1), 0);
    EXPECT_EQ(PIPEMod::ParseLossListItem(summary, 9), 0);
}

TEST(PipeFittingsViews, ClosingTheFittingsDialogLeavesOtherWindows) {
    ListsPanel fittings("Additional Pipe Losses");
    ListsPanel other("Pipe Properties");
    fittings.Load();
    other.Load();
    PIPEMod::CloseAddLossPipeForm();
    const auto loaded = platform::ui::loadedForms();
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), &fittings), 0);
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), &other), 1);
    other.Unload();
}

}  // namespace
