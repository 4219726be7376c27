#include "foundation/SquareGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// The icon test the grid stands in for.
bool holds(const SquareGrid::Square& s, float x, float y) {
    return s.Left <= x && x <= s.Left + s.Side && s.Top <= y && y <= s.Top + s.Side;
}

std::vector<int> holdersByScan(const std::vector<SquareGrid::Square>& squares, float x, float y) {
    std::vector<int> found;
    for (size_t i = 1; i < squares.size(); ++i)
        if (holds(squares[i], x, y)) found.push_back(static_cast<int>(i));
    return found;
}

std::vector<int> holdersByGrid(const SquareGrid& grid, const std::vector<SquareGrid::Square>& squares, float x,
                               float y) {
    std::vector<int> found;
    int previous = 0;
    for (int i : grid.Near(x, y)) {
        EXPECT_GT(i, previous) << "candidates ascend without repeats";
        previous = i;
        if (holds(squares[static_cast<size_t>(i)], x, y)) found.push_back(i);
    }
    return found;
}

// The corners, edge midpoints and just-outside points of every square, where a cell boundary is most likely missed.
std::vector<std::pair<float, float>> pointsAround(const std::vector<SquareGrid::Square>& squares) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<std::pair<float, float>> points;
    for (size_t i = 1; i < squares.size(); ++i) {
        const SquareGrid::Square& s = squares[i];
        for (float x : {s.Left, s.Left + s.Side / 2, s.Left + s.Side, std::nextafter(s.Left + s.Side, inf)})
            for (float y : {s.Top, s.Top + s.Side})
                points.emplace_back(x, y);
    }
    return points;
}

void expectSameAsScan(const SquareGrid& grid, const std::vector<SquareGrid::Square>& squares,
                      const std::vector<std::pair<float, float>>& points) {
    for (const auto& [x, y] : points)
        EXPECT_EQ(holdersByGrid(grid, squares, x, y), holdersByScan(squares, x, y)) << "point " << x << ", " << y;
}

}  // namespace

// Every square that holds a point is among the grid's candidates: corners and edges, squares on top of each other,
// sizes far from the cell, negative and far coordinates, squares and points that are not numbers.
TEST(SquareGrid, CandidatesIncludeEverySquareThatHoldsThePoint) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<SquareGrid::Square> squares = {
        {},
        {1000, 1000, 480}, {1000, 1000, 480},   // coincident
        {1240, 1240, 480},                      // overlapping the two
        {-5000, -480, 480},                     // negative coordinates
        {2e9f, 2e9f, 480},                      // beyond the cells
        {0, 0, 1e6f},                           // far larger than the cell
        {300, 300, 0},                          // a point
        {nan, 10, 480}, {10, 10, -5},           // never holding anything
        {-inf, -inf, inf},                      // not finite
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-6000.0f, 6000.0f);
    for (int i = 0; i < 300; ++i) squares.push_back({coordinate(random), coordinate(random), 120.0f + 600.0f * (i % 3)});
    const SquareGrid grid(squares);

    std::vector<std::pair<float, float>> points = pointsAround(squares);
    for (int i = 0; i < 2000; ++i) points.emplace_back(coordinate(random), coordinate(random));
    points.insert(points.end(), {{nan, 0}, {inf, inf}, {-inf, 5}, {2e9f + 100, 2e9f + 100}, {1e30f, 0}});
    expectSameAsScan(grid, squares, points);
}

// Layouts that stress one part of the index each: many squares in one cell, squares of the everywhere list
// interleaved by position with those in cells, squares that are not numbers, squares that hold nothing.
TEST(SquareGrid, CandidatesByLayout) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<SquareGrid::Square> squares;
    };
    std::vector<Case> cases;
    {
        Case c{"sixty squares sharing one cell", {{}}};
        for (int i = 0; i < 60; ++i) c.squares.push_back({100.0f + static_cast<float>(i % 4), 100.0f, 40.0f});
        cases.push_back(c);
    }
    {
        Case c{"everywhere squares between cell squares", {{}}};
        for (int i = 0; i < 40; ++i)
            c.squares.push_back(i % 3 == 1 ? SquareGrid::Square{0, 0, 1e7f} : SquareGrid::Square{500, 500, 48});
        cases.push_back(c);
    }
    {
        Case c{"squares that are not numbers among others", {{}}};
        for (int i = 0; i < 30; ++i)
            c.squares.push_back(i % 2 ? SquareGrid::Square{nan, nan, nan} : SquareGrid::Square{10.0f * i, 0, 48});
        c.squares.push_back({0, nan, 48});
        c.squares.push_back({0, 0, nan});
        cases.push_back(c);
    }
    {
        // Two drawings far apart: too many empty cells between them for a cell-by-cell index of their rectangle.
        Case c{"two clusters far apart", {{}}};
        for (int i = 0; i < 20; ++i) {
            const float offset = i % 2 ? 5e7f : -5e7f;
            c.squares.push_back({offset + 50.0f * static_cast<float>(i), offset + 30.0f * static_cast<float>(i % 5), 48});
        }
        cases.push_back(c);
    }
    {
        Case c{"a network in rows, the last row short", {{}}};
        for (int i = 0; i < 250; ++i)
            c.squares.push_back({static_cast<float>(i % 20) * 1200.0f + 600, static_cast<float>(i / 20) * 1200.0f - 6000, 480});
        cases.push_back(c);
    }
    cases.push_back({"only squares that hold nothing", {{}, {10, 10, -5}, {0, 0, -inf}, {5, 5, -1}}});
    cases.push_back({"only squares for everywhere", {{}, {nan, 0, 48}, {2e9f, 0, 48}, {-inf, -inf, inf}}});
    cases.push_back({"one square", {{}, {-48, -48, 48}}});
    cases.push_back({"one square in one cell", {{}, {10, 10, 0}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<float, float>> points = pointsAround(c.squares);
        points.insert(points.end(), {{0, 0}, {nan, nan}, {-1, -1}, {102, 120}, {510, 510}, {1e6f, 1e6f}});
        expectSameAsScan(SquareGrid(c.squares), c.squares, points);
        expectSameAsScan(SquareGrid([&] { return c.squares; }), c.squares, points);
    }
}

// A grid made from a source asks for its squares once, on the first question; one never asked costs nothing.
TEST(SquareGrid, SourceIsAskedOnceOnTheFirstQuestion) {
    int asked = 0;
    const std::vector<SquareGrid::Square> squares = {{}, {0, 0, 10}, {5, 5, 10}};
    const SquareGrid grid([&] {
        ++asked;
        return squares;
    });
    EXPECT_EQ(asked, 0);
    const SquareGrid built(squares);
    for (const auto& [x, y] : {std::pair{6.0f, 6.0f}, std::pair{14.0f, 14.0f}, std::pair{-1.0f, 3.0f}})
        EXPECT_EQ(grid.Near(x, y), built.Near(x, y)) << "point " << x << ", " << y;
    EXPECT_EQ(holdersByGrid(grid, squares, 14, 14), (std::vector<int>{2}));
    EXPECT_EQ(asked, 1);
    { const SquareGrid unused([&] { ++asked; return squares; }); }
    EXPECT_EQ(asked, 1);
}

// The walk offers the candidates ascending and stops at the first one taken.
TEST(SquareGrid, FirstNearStopsAtTheFirstTaken) {
    const std::vector<SquareGrid::Square> squares = {{}, {0, 0, 10}, {0, 0, 1e7f}, {2, 2, 10}, {4, 4, 10}};
    const SquareGrid grid(squares);
    std::vector<int> offered;
    EXPECT_EQ(grid.FirstNear(5, 5, [&](int position) {
        offered.push_back(position);
        return position >= 3;
    }), 3);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(grid.FirstNear(5, 5, [](int) { return false; }), 0);
    EXPECT_EQ(grid.FirstNear(-50, -50, [&](int position) { return holds(squares[static_cast<size_t>(position)], -50, -50); }), 0);
}

TEST(SquareGrid, NoSquaresNoCandidates) {
    const SquareGrid grid(std::vector<SquareGrid::Square>(1));
    EXPECT_TRUE(grid.Near(0, 0).empty());
}
