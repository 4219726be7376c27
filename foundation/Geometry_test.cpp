#include "foundation/Geometry.h"

#include "platform/Link.h"
#include "foundation/WorkspaceModel.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

struct Pipe {
    int16_t number = 0;
    int16_t show = 1;
    std::vector<std::pair<float, float>> vertices;
};
struct Group {
    int16_t subGroups = 0;
    std::vector<int16_t> pipeTags;
    std::vector<int16_t> jctTags;
};

// A small model: pipes by index from 1, junctions by number with their types, groups by index.
class FakeWorkspace : public WorkspaceModel {
public:
    std::vector<Pipe> pipes{Pipe{}};  // index 0 is the scratch pipe
    std::vector<std::pair<int16_t, int16_t>> jcts{{0, 0}};  // (number, type); index 0 scratch
    std::map<int16_t, Group> groups;

    int16_t PipeShowOnWorkspace(int16_t i) const override { return pipes.at(i).show; }
    int16_t PipeNumVerticies(int16_t i) const override { return static_cast<int16_t>(pipes.at(i).vertices.size()); }
    float PipeXwksp(int16_t i, int16_t v) const override { return vertex(i, v).first; }
    float PipeYwksp(int16_t i, int16_t v) const override { return vertex(i, v).second; }
    int16_t NumJcts() const override { return static_cast<int16_t>(jcts.size() - 1); }
    int16_t GetPipeIndexByNumber(int16_t number) const override {
        for (std::size_t i = 1; i < pipes.size(); ++i)
            if (pipes[i].number == number) return static_cast<int16_t>(i);
        return 0;
    }
    int16_t GetJctIndexByNumber(int16_t number) const override {
        for (std::size_t i = 1; i < jcts.size(); ++i)
            if (jcts[i].first == number) return static_cast<int16_t>(i);
        return 0;
    }
    int16_t JctType(int16_t index) const override { return jcts.at(index).second; }
    int16_t GroupNumSubGroups(int16_t g) const override { return groups.at(g).subGroups; }
    int16_t GroupNumPipes(int16_t g) const override { return static_cast<int16_t>(groups.at(g).pipeTags.size()); }
    int16_t GroupNumJcts(int16_t g) const override { return static_cast<int16_t>(groups.at(g).jctTags.size()); }
    int16_t GroupPipeTag(int16_t g, int16_t j) const override { return groups.at(g).pipeTags.at(j - 1); }
    int16_t GroupJctTag(int16_t g, int16_t j) const override { return groups.at(g).jctTags.at(j - 1); }

    int16_t addPipe(std::vector<std::pair<float, float>> vertices, int16_t show = 1) {
        pipes.push_back({static_cast<int16_t>(pipes.size()), show, std::move(vertices)});
        return static_cast<int16_t>(pipes.size() - 1);
    }

private:
    std::pair<float, float> vertex(int16_t i, int16_t v) const {
        const auto& list = pipes.at(i).vertices;
        return v >= 1 && v <= static_cast<int16_t>(list.size()) ? list[v - 1] : std::pair<float, float>{0.0f, 0.0f};
    }
};

class GeometryTest : public ::testing::Test {
protected:
    FakeWorkspace model;
    Link<WorkspaceModel>::Scoped link{&model};
};

TEST(Geometry, PointInRectWithAndWithoutEdges) {
    EXPECT_TRUE(CommonNumbers::IsPointInRect(0, 5, 0, 10, 0, 10, true));
    EXPECT_FALSE(CommonNumbers::IsPointInRect(0, 5, 0, 10, 0, 10, false));
    EXPECT_TRUE(CommonNumbers::IsPointInRect(3, 5, 0, 10, 0, 10, false));
    EXPECT_FALSE(CommonNumbers::IsPointInRect(11, 5, 0, 10, 0, 10, true));
}

TEST(Geometry, LineThroughTwoPoints) {
    float slope = 9, intercept = 9;
    EXPECT_TRUE(CommonNumbers::LineThroughTwoPoints(1, 3, 3, 7, slope, intercept));
    EXPECT_FLOAT_EQ(slope, 2.0f);
    EXPECT_FLOAT_EQ(intercept, 1.0f);
    EXPECT_FALSE(CommonNumbers::LineThroughTwoPoints(2, 3, 2, 7, slope, intercept));
    EXPECT_EQ(slope, 0.0f);
    EXPECT_EQ(intercept, 0.0f);
}

TEST(Geometry, PointNearLine) {
    struct Case { float px, py, x1, y1, x2, y2; bool near; };
    const Case cases[] = {
        {5, 0.9f, 0, 0, 10, 0, true},
        {5, 1, 0, 0, 10, 0, false},
        {10, 0, 0, 0, 10, 0, false},    // an end is not strictly inside
        {-0.5f, 0, 0, 0, 10, 0, false},
        {0.5f, 10, 0, 0, 0, 10, true},  // vertical: the ends count
        {1, 5, 0, 0, 0, 10, false},
        {5, 5.6f, 0, 0, 10, 10, true},  // diagonal: perpendicular distance 0.42
        {5, 6.5f, 0, 0, 10, 10, false}, // perpendicular distance 1.06
        {3, 3, 3, 3, 3, 3, false},      // a segment of no length
    };
    for (const auto& c : cases)
        EXPECT_EQ(COMMON::IsPointNearLine(c.px, c.py, c.x1, c.y1, c.x2, c.y2, 2), c.near) << c.px << "," << c.py;
}

TEST_F(GeometryTest, PolylineThroughTheRectangleWithNoVertexInside) {
    const int16_t pipe = model.addPipe({{0, 0}, {20, 20}});
    int16_t segment = 0, endInside = 9;
    EXPECT_TRUE(CommonNumbers::PipeCrossesRect(12, 8, 12, 8, pipe, false, segment, endInside));  // corners swapped
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(endInside, 0);
}

TEST_F(GeometryTest, PolylineCases) {
    struct Case { std::vector<std::pair<float, float>> vertices; int16_t show; bool leaveEnds; bool crosses; int16_t segment; int16_t endInside; };
    const Case cases[] = {
        {{{0, 2}, {20, 2}}, 1, false, false, 1, 0},                // horizontal, above the rectangle
        {{{0, 10}, {20, 10}}, 1, false, true, 1, 0},               // horizontal through it
        {{{10, 0}, {10, 20}}, 1, false, true, 1, 0},               // vertical through it
        {{{10, 10}, {30, 30}}, 1, false, true, 1, -1},             // starts inside
        {{{30, 30}, {40, 40}, {10, 10}}, 1, false, true, 2, 1},    // second segment ends inside
        {{{10, 10}, {30, 10}}, 1, true, false, 1, 0},              // the only segment starts inside: left out
        {{{10, 10}, {30, 10}, {30, 0}, {0, 12}}, 1, true, true, 3, 0},  // later segment still counts
        {{{0, 0}, {20, 20}}, 0, false, false, 1, 0},               // not shown on the workspace
        {{{14, 30}, {30, 14}}, 1, false, false, 1, 0},             // boxes overlap, the line misses
    };
    for (const auto& c : cases) {
        const int16_t pipe = model.addPipe(c.vertices, c.show);
        int16_t segment = 0, endInside = 9;
        EXPECT_EQ(CommonNumbers::PipeCrossesRect(5, 15, 5, 15, pipe, c.leaveEnds, segment, endInside), c.crosses)
            << "pipe " << pipe;
        EXPECT_EQ(segment, c.segment) << "pipe " << pipe;
        if (c.crosses) {
            EXPECT_EQ(endInside, c.endInside) << "pipe " << pipe;
        }
    }
}

TEST_F(GeometryTest, GroupCheckCodes) {
    model.addPipe({{0, 0}, {1, 1}});  // pipe number 1
    model.jcts = {{0, 0}, {10, 8}, {11, 8}, {12, 2}};  // two valves and a tank
    model.groups[1] = {0, {}, {10, 11}};
    model.groups[2] = {0, {}, {10, 12}};
    model.groups[3] = {0, {1}, {10}};
    model.groups[4] = {0, {1}, {}};
    model.groups[5] = {1, {1}, {}};
    model.groups[6] = {0, {}, {}};
    model.groups[7] = {0, {}, {10, 99}};
    model.groups[8] = {0, {7}, {10}};

    EXPECT_EQ(COMMON::CheckGroupUsable(1, true), 8);
    EXPECT_EQ(COMMON::CheckGroupUsable(2, true), COMMON::kGroupJunctionsDiffer);
    EXPECT_EQ(COMMON::CheckGroupUsable(3, true), COMMON::kGroupHasPipesAndJunctions);
    EXPECT_EQ(COMMON::CheckGroupUsable(4, true), COMMON::kGroupPipesOnly);
    EXPECT_EQ(COMMON::CheckGroupUsable(5, true), COMMON::kGroupHasSubGroups);
    EXPECT_EQ(COMMON::CheckGroupUsable(6, true), COMMON::kGroupIsEmpty);
    EXPECT_EQ(COMMON::CheckGroupUsable(7, true), COMMON::kGroupHasMissingObjects);
    EXPECT_EQ(COMMON::CheckGroupUsable(7, false), COMMON::kGroupJunctionsDiffer);
    EXPECT_EQ(COMMON::CheckGroupUsable(8, true), COMMON::kGroupHasMissingObjects);
    EXPECT_EQ(COMMON::CheckGroupUsable(8, false), COMMON::kGroupHasPipesAndJunctions);

    model.jcts = {{0, 0}};
    EXPECT_EQ(COMMON::CheckGroupUsable(1, false), COMMON::kGroupJunctionsDiffer);  // the model has no junctions
}

}  // namespace
