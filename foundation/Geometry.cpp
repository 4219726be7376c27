// Geometry and group tests of CommonNumbers and COMMON.
#include "foundation/Geometry.h"

#include "platform/Link.h"
#include "foundation/WorkspaceModel.h"

#include <algorithm>
#include <cmath>

namespace CommonNumbers {

// The bounds must be ordered, with top the smaller y; reversed bounds contain no point. The flag
// decides whether a point exactly on an edge counts.
bool IsPointInRect(float x, float y, float left, float right, float top, float bottom, bool edgesInside) {
    if (edgesInside) return left <= x && x <= right && top <= y && y <= bottom;
    return left < x && x < right && top < y && y < bottom;
}

bool LineThroughTwoPoints(float x1, float y1, float x2, float y2, float& slope, float& intercept) {
    // A vertical line has no slope; returning here avoids dividing by zero, and callers must check
    // the result before using the two zeros. Otherwise (0,1) and (2,5) give slope 2 and intercept
    // 1.
    if (x1 == x2) {
        slope = 0.0f;
        intercept = 0.0f;
        return false;
    }
    slope = (y1 - y2) / (x1 - x2);
    intercept = y1 - slope * x1;
    return true;
}

bool PipeCrossesRect(float x1, float x2, float y1, float y2, int16_t pipeIndex, bool leaveEnds, int16_t& segment,
                     int16_t& endInside) {
    // Corners may come in either order, but the inside and side tests below need the smaller value
    // first.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Set before the first return, so a miss reports segment 1 and no end inside.
    segment = 1;
    endInside = 0;
    const WorkspaceModel* link = Link<WorkspaceModel>::get();
    if (link == nullptr || link->PipeShowOnWorkspace(pipeIndex) <= 0) return false;

    const int16_t vertices = link->PipeNumVerticies(pipeIndex);
    const auto inside = [&](float x, float y) { return IsPointInRect(x, y, x1, x2, y1, y2, true); };
    // The vertex count is tested first so that vertex 1 is not asked for on a pipe without
    // vertices.
    const bool firstInside = vertices > 0 && inside(link->PipeXwksp(pipeIndex, 1), link->PipeYwksp(pipeIndex, 1));
    const bool lastInside =
        vertices > 0 && inside(link->PipeXwksp(pipeIndex, vertices), link->PipeYwksp(pipeIndex, vertices));

    for (int16_t i = 1; i < vertices; ++i) {
        const float xa = link->PipeXwksp(pipeIndex, i), ya = link->PipeYwksp(pipeIndex, i);
        const float xb = link->PipeXwksp(pipeIndex, static_cast<int16_t>(i + 1));
        const float yb = link->PipeYwksp(pipeIndex, static_cast<int16_t>(i + 1));
        // With both ends strictly beyond the same side, the segment cannot touch the rectangle.
        // The tests below rely on this having ruled out such segments.
        if ((xa < x1 && xb < x1) || (xa > x2 && xb > x2) || (ya < y1 && yb < y1) || (ya > y2 && yb > y2)) continue;

        bool crosses;
        // Vertical and horizontal segments are handled apart because the line formulas would
        // divide by zero for them.
        if (xa == xb) {
            crosses = x1 <= xa && xa <= x2;
        } else if (ya == yb) {
            crosses = y1 <= ya && ya <= y2;
        } else if (inside(xa, ya) || inside(xb, yb)) {
            crosses = true;
        } else {
            float slope = 0.0f, intercept = 0.0f;
            LineThroughTwoPoints(xa, ya, xb, yb, slope, intercept);
            const auto yAt = [&](float x) { return slope * x + intercept; };
            const auto xAt = [&](float y) { return (y - intercept) / slope; };
            const auto within = [](float v, float low, float high) { return low <= v && v <= high; };
            // Both ends are outside here, but not beyond a common side, so the segment meets the
            // rectangle if its extended line does. For a rectangle from 0 to 10 both ways, (-5,2)
            // to (5,12) has slope 1 and intercept 7; at x = 0 it gives y = 7, a crossing.
            crosses = within(yAt(x1), y1, y2) || within(yAt(x2), y1, y2) || within(xAt(y1), x1, x2) ||
                      within(xAt(y2), x1, x2);
        }
        if (!crosses) continue;
        // A first or last segment is passed over when the pipe's own end lies inside, and the
        // search goes on. With two vertices the single segment is both first and last.
        if (leaveEnds && ((i == 1 && firstInside) || (i == vertices - 1 && lastInside))) continue;

        segment = i;
        // -1 means the segment's first vertex is inside, also when both are; 1 means only the
        // second; 0 means it passes through.
        endInside = inside(xa, ya) ? -1 : (inside(xb, yb) ? 1 : 0);
        return true;
    }
    segment = 1;
    return false;
}

}  // namespace CommonNumbers

namespace COMMON {

bool IsPointNearLine(float px, float py, float x1, float y1, float x2, float y2, float width) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Coinciding ends have no direction, and the divisions below need a length above zero.
    if (length == 0.0) return false;
    const double halfWidth = width / 2.0;
    if (x1 == x2) {
        return std::fabs(static_cast<double>(px) - x1) < halfWidth && std::min(y1, y2) <= py && py <= std::max(y1, y2);
    }
    const double slope = dy / dx;
    // Dividing by the cosine of the line's angle turns the perpendicular half-width into a
    // vertical one: at 45 degrees and width 2, 1 / 0.707 gives about 1.414.
    const double band = halfWidth / (std::fabs(dx) / length);  // the half-width measured vertically
    if (!(std::fabs((py - static_cast<double>(y1)) - slope * (px - static_cast<double>(x1))) < band)) return false;
    // These dot products place the point along the line. It must lie after the first end and
    // before the second; unlike in the vertical case, a point level with an end is rejected.
    const double fromFirst = (px - static_cast<double>(x1)) * dx + (py - static_cast<double>(y1)) * dy;
    const double fromSecond = (px - static_cast<double>(x2)) * dx + (py - static_cast<double>(y2)) * dy;
    return fromFirst > 0.0 && fromSecond < 0.0;
}

int16_t CheckGroupUsable(int16_t groupIndex, bool checkExistence) {
    const WorkspaceModel* link = Link<WorkspaceModel>::get();
    if (link == nullptr) return kGroupIsEmpty;
    // Subgroups decide the result before the group's own pipes and junctions are looked at.
    if (link->GroupNumSubGroups(groupIndex) > 0) return kGroupHasSubGroups;
    const int16_t pipes = link->GroupNumPipes(groupIndex);
    const int16_t jcts = link->GroupNumJcts(groupIndex);
    if (pipes <= 0 && jcts <= 0) return kGroupIsEmpty;
    // Without this check, a pipe number that no longer resolves goes unnoticed; a junction-only
    // group still meets the lookup below.
    if (checkExistence) {
        for (int16_t j = 1; j <= pipes; ++j)
            if (link->GetPipeIndexByNumber(link->GroupPipeTag(groupIndex, j)) == 0) return kGroupHasMissingObjects;
        for (int16_t j = 1; j <= jcts; ++j)
            if (link->GetJctIndexByNumber(link->GroupJctTag(groupIndex, j)) == 0) return kGroupHasMissingObjects;
    }
    if (pipes > 0 && jcts > 0) return kGroupHasPipesAndJunctions;
    if (pipes > 0) return kGroupPipesOnly;

    if (link->NumJcts() <= 0) return kGroupJunctionsDiffer;
    int16_t firstType = 0;
    for (int16_t j = 1; j <= jcts; ++j) {
        const int16_t index = link->GetJctIndexByNumber(link->GroupJctTag(groupIndex, j));
        if (index == 0) return kGroupJunctionsDiffer;
        const int16_t type = link->JctType(index);
        if (j == 1) firstType = type;
        else if (type != firstType) return kGroupJunctionsDiffer;
    }
    // The common junction type shares the return value with the kGroup codes, so callers must tell
    // the two apart.
    return firstType;
}

}  // namespace COMMON
