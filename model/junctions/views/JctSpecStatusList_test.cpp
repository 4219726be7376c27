#include "model/junctions/views/JctSpecStatusList.h"

#include <gtest/gtest.h>

#include "model/junctions/JctTestSupport.h"
#include "platform/ui/Form.h"

using JctSpecStatusListTest = JunctionTest;

TEST_F(JctSpecStatusListTest, ListsTheUndefinedItemsOrAllDefined) {
    platform::ui::Form form("frmSpecifications");
    platform::ui::ListBox list(&form, "LST_Undefined");
    list.AddItem("stale line");
    auto jct = junction(1);
    ShowSpecWindowStatus(*jct, nullptr, list);
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.list(0), " 1)   Elevation");
    EXPECT_EQ(list.list(1), " 2)   Pipe Connections");

    jct->ElevationUnits("feet");
    pipes.add(4);
    jct->AddPipe(4, false, false);
    ShowSpecWindowStatus(*jct, nullptr, list);
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.list(0), "   All Items Defined");
    EXPECT_TRUE(jct->Defined);
}
