/*
 * Checks how a pipe turns entered lengths and elevations into feet, totals and a slope, and how
 * its polyline grows, shrinks, reverses and is repaired. The segment tests set units before or
 * after the segments, since both orders must end in the same feet values. Junctions and the
 * workspace are replaced by fakes that scoped links install for one test, while the other polyline
 * tests draw without a grid. The box test runs one pipe through a chain of changes and compares
 * its answer with a plain check of each vertex.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/pipes/CPipe.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"

namespace {

using pipetest::CallLog;
using pipetest::FakeJunctions;
using pipetest::jct;
using pipetest::PipeModelTest;

using LengthSegments = PipeModelTest;

// The common start for the segment tests: 150 ft long, falling from 20 ft over 10 ft to 0. The
// units come first, so each segment has its feet values as soon as it is added.
CPipe twoSegmentPipe() {
    CPipe pipe;
    pipe.LengthUnits("feet");
    pipe.ElevationUnits("feet");
    pipe.BeginElevation(20);
    pipe.AddLengthSegment(100, 10);
    pipe.AddLengthSegment(50, 0);
    return pipe;
}

TEST_F(LengthSegments, TotalsSlopeAndCumulativeLengths) {
    const CPipe pipe = twoSegmentPipe();
    EXPECT_FLOAT_EQ(pipe.LengthTotalFeet(), 150);
    EXPECT_FLOAT_EQ(pipe.LengthTotal(), 150);
    EXPECT_FLOAT_EQ(pipe.ElevationFeetAt(1), 20);
    EXPECT_FLOAT_EQ(pipe.ElevationFeetAt(2), 0);
    EXPECT_EQ(pipe.ElevationFeetAt(3), 0);
    // The drop of 20 ft over 150 ft, negative because the outlet lies lower.
    EXPECT_FLOAT_EQ(pipe.SinePipe(), -0.13333334f);
    // A count of 0 gives 0, and 5 goes past the two segments and gives the full 150.
    const std::pair<int16_t, float> cumulative[] = {{0, 0}, {1, 100}, {2, 150}, {5, 150}};
    for (auto [n, feet] : cumulative) EXPECT_FLOAT_EQ(pipe.LengthCumulative(n), feet) << n;
    // Index 0 reads the inlet elevation, and index 1 the end of the first segment.
    EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElevFeet(0), 20);
    EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElevFeet(1), 10);
    EXPECT_EQ(pipe.LengthSegmentLength(3), 0);
    EXPECT_EQ(pipe.LengthSegmentLengthFeet(-1), 0);
}

TEST_F(LengthSegments, ASteepDropIsClampedToMinusOne) {
    CPipe pipe;
    pipe.LengthUnits("feet");
    pipe.ElevationUnits("feet");
    // A drop of 300 ft over 100 ft would give -3, which is no possible sine.
    pipe.BeginElevation(300);
    pipe.AddLengthSegment(100, 0);
    EXPECT_FLOAT_EQ(pipe.SinePipe(), -1);
}

TEST_F(LengthSegments, UnitsConvertAndElevationUnitsChangesFollow) {
    CPipe pipe;
    pipe.LengthUnits("meters");
    pipe.ElevationUnits("feet");
    pipe.AddLengthSegment(100, 10);
    EXPECT_NEAR(pipe.LengthTotalFeet(), 328.084, 1e-3);
    EXPECT_NEAR(pipe.LengthTotal(), 100, 1e-4);
    // The entered 10 is kept and now means 10 meters, which makes 32.8084 ft.
    pipe.ElevationUnits("meters");
    EXPECT_NEAR(pipe.LengthSegmentEndElevFeet(1), 32.8084, 1e-4);
    // Empty units are stored as "None".
    pipe.ElevationUnits("");
    EXPECT_EQ(pipe.ElevationUnits(), "None");
}

// Segments entered before the length units were chosen follow the units when they are chosen, so the segment
// lengths, the cumulative lengths and the total agree.
TEST_F(LengthSegments, SegmentsAddedWithoutUnitsFollowALaterUnitsChange) {
    CPipe pipe;
    pipe.AddLengthSegment(100, 0);
    pipe.AddLengthSegment(50, 0);
    // Without units there is nothing to convert by, so the total and the segment lengths in feet
    // stay 0 although the entered numbers are kept.
    EXPECT_EQ(pipe.LengthTotalFeet(), 0);
    EXPECT_EQ(pipe.LengthSegmentLengthFeet(1), 0);
    pipe.LengthUnits("meters");
    EXPECT_NEAR(pipe.LengthSegmentLengthFeet(1), 328.084, 1e-3);
    EXPECT_NEAR(pipe.LengthCumulative(1), 328.084, 1e-3);
    // The sum is (100 + 50) meters, or 492.126 ft.
    EXPECT_NEAR(pipe.LengthTotalFeet(), 492.126, 1e-3);
    // A second change starts again from the entered numbers, so the 50 reads 50 ft and not a
    // reconverted value.
    pipe.LengthUnits("feet");
    EXPECT_FLOAT_EQ(pipe.LengthSegmentLengthFeet(2), 50);
    EXPECT_FLOAT_EQ(pipe.LengthCumulative(1) + pipe.LengthSegmentLengthFeet(2), pipe.LengthTotalFeet());
}

TEST_F(LengthSegments, ClearingLeavesNoSegmentsAndNoSlope) {
    CPipe pipe = twoSegmentPipe();
    pipe.ClearAllLengthSegments();
    EXPECT_EQ(pipe.NumLengthSegments(), 0);
    EXPECT_EQ(pipe.SinePipe(), 0);
}

TEST_F(LengthSegments, EndElevationsComeFromTheEndJunctionsOrTheDefault) {
    CallLog log;
    FakeJunctions junctions(log, pipeList);
    PipeEndJunctionsLink::Scoped scope(&junctions);
    ParameterPreferences prefs;
    prefs.DefaultElevation = 12;
    prefs.DefaultElevationUnits = "meters";
    CPipe pipe;
    pipe.AddLengthSegment(100, 0);
    // No end labels are set yet, so the default of 12 meters is used even though the junction link
    // is in place.
    pipe.SetEndElevtionsToJcts(prefs);
    EXPECT_EQ(pipe.BeginElevation(), 12);
    EXPECT_EQ(pipe.ElevationUnits(), "meters");

    auto inlet = jct(1);
    inlet.elevationUnits = "feet";
    inlet.elevationFeet = 40;
    auto outlet = jct(2);
    outlet.elevationUnits = "meters";
    // The junction's elevation is held in feet and its units are for display: 32.8084 ft would
    // show as 10 meters. The pipe takes feet from its inlet, so 32.8084 and not 10 is expected for
    // its segment.
    outlet.elevationFeet = 32.8084f;
    junctions.add(inlet);
    junctions.add(outlet);
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    // The length units are needed for the slope check at the end; without them the total stays 0
    // and so does the slope.
    pipe.LengthUnits("feet");
    pipe.SetEndElevtionsToJcts(prefs);
    EXPECT_FLOAT_EQ(pipe.BeginElevation(), 40);
    EXPECT_EQ(pipe.ElevationUnits(), "feet");
    EXPECT_NEAR(pipe.LengthSegmentEndElev(1), 32.8084, 1e-3);
    EXPECT_NEAR(pipe.SinePipe(), (32.8084 - 40) / 100, 1e-5);
}

using Polyline = PipeModelTest;

TEST_F(Polyline, AtMostElevenVertices) {
    CPipe pipe;
    // Place 0 appends, so x runs from 0 to 10 and the twelfth vertex, with x = 11, is dropped.
    for (int i = 0; i < 12; ++i) pipe.AddVertex(0, static_cast<float>(i), 0, 0);
    EXPECT_EQ(pipe.NumVerticies(), 11);
    EXPECT_EQ(pipe.XEnd(), 10);
    // Both places are out of range for eleven vertices, and the list is full as well.
    pipe.AddVertex(-1, 1, 1, 0);
    pipe.AddVertex(12, 1, 1, 0);
    EXPECT_EQ(pipe.NumVerticies(), 11);
}

TEST_F(Polyline, AVertexOfZerosGoesMidway) {
    CPipe pipe;
    // Appended zeros mean the origin itself; the zeros inserted after vertex 1 below mean the
    // midpoint.
    pipe.AddVertex(0, 0, 0, 0);
    pipe.AddVertex(0, 100, 40, 10);
    pipe.AddVertex(1, 0, 0, 0);
    ASSERT_EQ(pipe.NumVerticies(), 3);
    EXPECT_EQ(pipe.Xwksp(2), 50);
    EXPECT_EQ(pipe.Ywksp(2), 20);
    EXPECT_EQ(pipe.Zwksp(2), 5);
    EXPECT_EQ(pipe.XCenter(), 50);
    EXPECT_EQ(pipe.YCenter(), 20);
}

TEST_F(Polyline, RemovingKeepsTwoVertices) {
    CPipe pipe;
    pipe.AddVertex(0, 0, 0, 0);
    pipe.AddVertex(0, 10, 0, 0);
    // With two vertices left the request is ignored.
    pipe.RemoveVertex(1);
    EXPECT_EQ(pipe.NumVerticies(), 2);
    // The x values become 0, 5, 7, 10 after the two inserts. Removing vertex 2 takes out the 5, so
    // the 7 moves up into its place.
    pipe.AddVertex(1, 5, 5, 0);
    pipe.AddVertex(2, 7, 5, 0);
    pipe.RemoveVertex(2);
    EXPECT_EQ(pipe.Xwksp(2), 7);
    pipe.RemoveAllVertices();
    EXPECT_EQ(pipe.NumVerticies(), 2);
    EXPECT_EQ(pipe.Xwksp(2), 10);
    // There are two vertices now, so the write to place 5 is dropped and does not lengthen the
    // list.
    pipe.Xwksp(5, 3);
    EXPECT_EQ(pipe.Xwksp(5), 0);
}

// The box test against every vertex, one by one.
bool everyVertexIn(const CPipe& pipe, float x1, float x2, float y1, float y2) {
    // Needed because the loop below would call an empty polyline contained, while VerticesInBox
    // says it is not.
    if (pipe.NumVerticies() == 0) return false;
    for (int16_t v = 1; v <= pipe.NumVerticies(); ++v)
        if (!(pipe.Xwksp(v) >= x1 && pipe.Xwksp(v) <= x2 && pipe.Ywksp(v) >= y1 && pipe.Ywksp(v) <= y2)) return false;
    return true;
}

// Boxes around the vertices: exactly on them, a hair inside on each side, and wide.
void expectBoxesAgree(const CPipe& pipe, const std::string& step) {
    // The limits start from the first vertex, not from 0, so that shapes lying entirely to one
    // side of the origin get a tight box. With no vertices they stay 0, and each box must answer
    // false.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
        const float x = pipe.Xwksp(v), y = pipe.Ywksp(v);
        minX = v == 1 ? x : std::min(minX, x), maxX = v == 1 ? x : std::max(maxX, x);
        minY = v == 1 ? y : std::min(minY, y), maxY = v == 1 ? y : std::max(maxY, y);
    }
    const std::array<std::array<float, 4>, 6> boxes{{{minX, maxX, minY, maxY},
                                                     {minX + 1, maxX, minY, maxY},
                                                     {minX, maxX - 1, minY, maxY},
                                                     {minX, maxX, minY + 1, maxY},
                                                     {minX, maxX, minY, maxY - 1},
                                                     {-1e6f, 1e6f, -1e6f, 1e6f}}};
    for (const auto& b : boxes)
        EXPECT_EQ(pipe.VerticesInBox(b[0], b[1], b[2], b[3]), everyVertexIn(pipe, b[0], b[1], b[2], b[3]))
            << step << " box " << b[0] << " " << b[1] << " " << b[2] << " " << b[3];
}

// A vertex's six coordinates are one record: inserting, removing and reversing move them together, and a reversal
// turns the plant's coordinates only for a pipe that gives them (vertex type 1).
TEST_F(Polyline, EachVertexKeepsItsSixCoordinatesTogether) {
    // Both an odd and an even count are tried, because a reversal leaves a middle vertex in place
    // with 3 and has none with 4.
    for (const int16_t vertexType : {int16_t{0}, int16_t{1}})
        for (const int16_t count : {int16_t{3}, int16_t{4}}) {
            CPipe pipe;
            pipe.VertexType = vertexType;
            for (int16_t i = 1; i <= count; ++i) {
                // Coordinates are multiples of the vertex number, with a different factor for each
                // of the six, so a value from the wrong vertex or the wrong axis is recognised.
                pipe.AddVertex(0, 10.0f * i, 20.0f * i, 30.0f * i);
                pipe.Xactual(i, 1.0f * i);
                pipe.Yactual(i, 2.0f * i);
                pipe.Zactual(i, 3.0f * i);
            }
            // A vertex midway between the first two: workspace coordinates halfway, plant coordinates none.
            pipe.AddVertex(1, 0, 0, 0);
            ASSERT_EQ(pipe.NumVerticies(), count + 1);
            EXPECT_EQ(pipe.Xwksp(2), 15);
            EXPECT_EQ(pipe.Zwksp(2), 45);
            // The former vertex 2 has moved to place 3 and brought its y of 4 with it, while the
            // new vertex starts with 0.
            EXPECT_EQ(pipe.Xactual(2), 0);
            EXPECT_EQ(pipe.Yactual(3), 4);
            // Takes the midpoint out again, so the reversal works on the original vertices.
            pipe.RemoveVertex(2);
            pipe.ReverseFlow();
            const std::string label = "vertex type " + std::to_string(vertexType) + ", " + std::to_string(count);
            for (int16_t i = 1; i <= count; ++i) {
                // After the reversal place i holds the vertex that was at count + 1 - i: with
                // three vertices, place 1 has the former third one and x = 30.
                const float drawn = static_cast<float>(count + 1 - i);
                const float plant = vertexType == 1 ? drawn : static_cast<float>(i);
                EXPECT_EQ(pipe.Xwksp(i), 10 * drawn) << label << ", vertex " << i;
                EXPECT_EQ(pipe.Ywksp(i), 20 * drawn) << label << ", vertex " << i;
                EXPECT_EQ(pipe.Zwksp(i), 30 * drawn) << label << ", vertex " << i;
                EXPECT_EQ(pipe.Xactual(i), plant) << label << ", vertex " << i;
                EXPECT_EQ(pipe.Yactual(i), 2 * plant) << label << ", vertex " << i;
                EXPECT_EQ(pipe.Zactual(i), 3 * plant) << label << ", vertex " << i;
            }
            // Past either end reads 0 and a write there is dropped.
            pipe.Zactual(count + 1, 9);
            EXPECT_EQ(pipe.Zactual(count + 1), 0);
            EXPECT_EQ(pipe.Xwksp(0), 0);
        }
}

TEST_F(Polyline, TheBoxTestFollowsEveryChangeOfTheVertices) {
    CPipe pipe;
    CPipe other;
    other.AddVertex(0, -500, 700, 0);
    other.AddVertex(0, 900, -300, 0);
    CPipe source;
    source.AddVertex(0, 20, 30, 0);
    source.AddVertex(0, 4000, 30, 0);
    source.AddVertex(1, 2000, -900, 0);
    // Written once from the three-vertex source, for the step that fills a pipe by reading a
    // record.
    const std::string record = source.BuildData();
    PipesModelModuleState readInto;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps act on the same pipe one after another, so each relies on the shape the previous
    // one left; a new step in the middle can change what later ones test.
    const Step steps[] = {
        {"none", [] {}},
        {"first vertex", [&] { pipe.AddVertex(0, 100, 200, 0); }},
        {"appended", [&] { pipe.AddVertex(0, 300, 50, 0); }},
        {"inserted", [&] { pipe.AddVertex(1, 800, 900, 0); }},
        {"x set", [&] { pipe.Xwksp(2, -40); }},
        {"y set", [&] { pipe.Ywksp(3, 1200); }},
        {"removed", [&] { pipe.RemoveVertex(2); }},
        {"inner points taken", [&] {
             pipe.AddVertex(1, 5000, 5000, 0);
             // The box is worked out while the far vertex at 5000 is still there, so a removal
             // that failed to mark it as outdated would leave that vertex in the answer.
             pipe.VerticesInBox(0, 0, 0, 0);
             pipe.RemoveAllVertices();
         }},
        {"reversed", [&] { pipe.ReverseFlow(); }},
        {"copied", [&] { pipe.CopyMeFrom(other, 0); }},
        {"assigned", [&] { pipe = source; }},
        {"read", [&] { pipe = CPipe{}, pipe.VerticesInBox(0, 0, 0, 0), pipe.ParseData(readInto, record, 0); }},
        {"not a number", [&] { pipe.Ywksp(1, std::numeric_limits<float>::quiet_NaN()); }},
        {"a number again", [&] { pipe.Ywksp(1, 10); }},
    };
    for (const Step& s : steps) {
        // Without this call the box could still be outdated from an earlier step, and a change
        // that fails to mark it would go unnoticed.
        pipe.VerticesInBox(0, 0, 0, 0);  // the box is worked out before each change
        s.change();
        expectBoxesAgree(pipe, s.name);
    }
    // The pipe last took its vertices from the record of the three-vertex source, and the two
    // steps after it changed just a coordinate.
    EXPECT_EQ(pipe.NumVerticies(), 3);
    EXPECT_FALSE(CPipe{}.VerticesInBox(-1e6f, 1e6f, -1e6f, 1e6f));
}

// A grid of 0 switches snapping off, so a test can have an icon size without a grid. Requests to
// snap a whole pipe are noted down and not carried out.
class FakeWorkspace : public PipeWorkspace {
public:
    float grid = 0;
    std::vector<int16_t> snappedPipes;
    // Rounds to the nearest grid point: with a grid of 10, 113 becomes 110 and 27 becomes 30.
    float snap(float v) const { return grid > 0 ? grid * std::round(v / grid) : v; }
    float SnapToGridX(float x) const override { return snap(x); }
    float SnapToGridY(float y) const override { return snap(y); }
    void SnapPipeVerticesToGrid(int16_t pipeIndex) override { snappedPipes.push_back(pipeIndex); }
    float DefaultJctIconSize() const override { return 30; }
    void SetLabelTag(int16_t, int16_t) override {}
    void UpdateObjectLabels(int16_t) override {}
};

TEST_F(Polyline, RepairGivesALoneVertexAPartnerAndPullsCoincidentOnesApart) {
    FakeWorkspace workspace;
    PipeWorkspaceLink::Scoped scope(&workspace);
    CPipe lone;
    lone.AddVertex(0, 100, 100, 0);
    lone.RepairPolyline();
    ASSERT_EQ(lone.NumVerticies(), 2);
    EXPECT_EQ(lone.XEnd(), 130);
    EXPECT_EQ(lone.YEnd(), 130);
    CPipe folded;
    folded.AddVertex(0, 50, 60, 0);
    folded.AddVertex(0, 50, 60, 0);
    // The second vertex is moved and the first stays: one icon size of 30 in each direction takes
    // (50, 60) to (80, 90).
    folded.RepairPolyline();
    EXPECT_EQ(folded.Xwksp(2), 80);
    EXPECT_EQ(folded.Ywksp(2), 90);
}

TEST_F(Polyline, NewVerticesSnapToTheGridAndACoincidentOneResnapsThePipe) {
    FakeWorkspace workspace;
    workspace.grid = 10;
    PipeWorkspaceLink::Scoped scope(&workspace);
    // This pipe sits in the list, so it has an index that can be passed to the workspace and
    // checked at the end.
    CPipe& pipe = addPipe(1, 0, 0, 100, 0);
    pipe.AddVertex(0, 113, 27, 0);
    EXPECT_EQ(pipe.XEnd(), 110);
    EXPECT_EQ(pipe.YEnd(), 30);
    // The appended vertex shares its place with no other, so there is no request to snap the whole
    // pipe.
    EXPECT_TRUE(workspace.snappedPipes.empty());
    pipe.AddVertex(1, 2, 3, 0);  // snaps onto vertex 1
    EXPECT_EQ(pipe.Xwksp(2), 0);
    // The insert asked for one snap of the pipe, and named it by its index in the list.
    EXPECT_EQ(workspace.snappedPipes, std::vector<int16_t>{1});
}

}  // namespace
