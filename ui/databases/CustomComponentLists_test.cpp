#include "ui/databases/CustomComponentLists.h"

#include <gtest/gtest.h>

#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "model/junctions/JunctionsState.h"

namespace {

class ComponentControls : public ::testing::Test {
protected:
    ComponentControls() {
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        for (auto [type, name] : {std::pair{8, "Gate A"}, {2, "Tank"}, {8, "Globe"}}) {
            auto component = std::make_shared<CCustomJct>();
            component->JctType = static_cast<int16_t>(type);
            component->CustomName = name;
            JunctionsProgramState().CustomJcts.push_back(component);
        }
    }
    ~ComponentControls() override { JunctionsProgramState().CustomJcts.assign(1, nullptr); }

    platform::ui::Form dialog{"JunctionDialog"};
    platform::ui::ComboBox CMB_CustomList{&dialog, "CMB_CustomList"};
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerScope{answers};
};

TEST_F(ComponentControls, ListsTheComponentsOfAType) {
    CMB_CustomList.AddItem("stale");
    CUSTOM::FillCustomJunctionList(CMB_CustomList, 0, 8, true);
    ASSERT_EQ(CMB_CustomList.listCount(), 2);
    EXPECT_EQ(CMB_CustomList.list(1), "Globe");
    EXPECT_EQ(CMB_CustomList.itemData(1), 3);
    CUSTOM::FillCustomJunctionList(CMB_CustomList, 0, 17, true);
    ASSERT_EQ(CMB_CustomList.listCount(), 1);
    EXPECT_EQ(CMB_CustomList.list(0), "None");
}

TEST_F(ComponentControls, ChoosesTheJunctionsComponentOrReportsItGone) {
    CUSTOM::FillCustomJunctionList(CMB_CustomList, 0, 8, false);
    CJctCommon jct;
    jct.CustomName = "globe";
    CUSTOM::FillCustomComponentList(CMB_CustomList, jct);
    EXPECT_EQ(CMB_CustomList.listIndex(), 1);
    EXPECT_TRUE(answers->messages.empty());

    jct.CustomName = "Butterfly";
    CUSTOM::FillCustomComponentList(CMB_CustomList, jct);
    EXPECT_EQ(CMB_CustomList.listIndex(), -1);
    EXPECT_EQ(jct.CustomName, "None");
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_TRUE(answers->lastMessage().starts_with("Error reading in custom junction component 'Butterfly'."));
    CUSTOM::FillCustomComponentList(CMB_CustomList, jct);
    EXPECT_EQ(answers->messages.size(), 1u);
}

}  // namespace

namespace {

TEST_F(ComponentControls, SectionItemsFillTheList) {
    Version::SetVersionInfo();
    const std::string fixture = std::string(STRAVO_TESTDATA_DIR) + "/databases/listing.dat";
    platform::ui::ListBox LST_Items{&dialog, "LST_Items"};
    LST_Items.AddItem("stale");
    const auto items = CUSTOM::ListDatabaseSectionItems(LST_Items, fixture, nullptr, 2, 8, true);
    EXPECT_EQ(items.ErrFlag, 0);
    EXPECT_EQ(items.Count, 2);
    ASSERT_EQ(LST_Items.listCount(), 2);
    EXPECT_EQ(LST_Items.list(1), "Gate B");
    EXPECT_EQ(LST_Items.itemData(1), 2);
    // A section the file lacks: the flag says so and the list stays empty.
    EXPECT_EQ(CUSTOM::ListDatabaseSectionItems(LST_Items, fixture, nullptr, 16, 0, true).ErrFlag, 1);
    EXPECT_EQ(LST_Items.listCount(), 0);
}

}  // namespace
