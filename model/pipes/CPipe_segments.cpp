// The pipe's length segments and elevations, and its workspace polyline.
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeJunctions.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

// AddVertex refuses to go beyond this count, and reserveGeometry does not set room aside for more.
constexpr int16_t kMaxVertices = 11;

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

// Lists are 1-based to callers and 0-based inside; a place past the list reads 0.
template <class Item, class Field>
float at(const std::vector<Item>& list, int16_t i, Field Item::*field) {
    return i >= 1 && i <= static_cast<int>(list.size()) ? list[i - 1].*field : 0.0f;
}

// Without a workspace the coordinate passes through unchanged, so pipes can be built with no
// drawing behind them.
float snapX(float x) {
    auto* workspace = PipeWorkspaceLink::get();
    return workspace ? workspace->SnapToGridX(x) : x;
}

float snapY(float y) {
    auto* workspace = PipeWorkspaceLink::get();
    return workspace ? workspace->SnapToGridY(y) : y;
}

}  // namespace

// --- length segments ---

void CPipe::AddLengthSegment(float SegLen, float EndElev) {
    // The feet values start at 0 and are filled in below if units are known. Otherwise they stay 0
    // until LengthUnits or ElevationUnits converts the entered numbers.
    segments_.push_back(LengthSegment{SegLen, EndElev, 0, 0});
    if (defined(lengthUnits_)) {
        segments_.back().lengthFeet = SegLen * Units::GetLengthFactorToFeet(lengthUnits_);
        UpdateTotalLength();
    }
    // The slope from UpdateTotalLength still saw an end elevation of 0 ft for this segment, so it
    // is worked out again once the real one is in place.
    if (defined(elevationUnits_)) {
        segments_.back().endElevationFeet = EndElev * Units::GetLengthFactorToFeet(elevationUnits_);
        UpdateSinePipe();
    }
}

void CPipe::ClearAllLengthSegments() {
    segments_.clear();
    sinePipe_ = 0;
}

float CPipe::LengthSegmentLength(int16_t i) const { return at(segments_, i, &LengthSegment::length); }
float CPipe::LengthSegmentEndElev(int16_t i) const { return at(segments_, i, &LengthSegment::endElevation); }
float CPipe::LengthSegmentLengthFeet(int16_t i) const { return at(segments_, i, &LengthSegment::lengthFeet); }

// Index 0 stands for the inlet, so segment i runs from elevation i - 1 to elevation i without a
// special case for the first one.
float CPipe::LengthSegmentEndElevFeet(int16_t i) const {
    return i == 0 ? beginElevFeet_ : at(segments_, i, &LengthSegment::endElevationFeet);
}

float CPipe::LengthTotal() const {
    if (!defined(lengthUnits_)) return 0;
    return lengthTotalFeet_ * Units::GetLengthFactorFromFeet(lengthUnits_);
}

float CPipe::LengthCumulative(int16_t n) const {
    // From the last segment on, the stored total is returned, so the cumulative length at the
    // outlet equals it exactly. With segments of 100 and 50 ft, n = 1 gives 100 and n = 5 gives
    // 150.
    if (n >= NumLengthSegments()) return lengthTotalFeet_;
    float sum = 0;
    for (int16_t i = 1; i <= n; ++i) sum += at(segments_, i, &LengthSegment::lengthFeet);
    return sum;
}

// Location 1 is the inlet and 2 the outlet; other values read 0, and so does the outlet of a pipe
// without segments.
float CPipe::ElevationFeetAt(int16_t location) const {
    if (location == 1) return beginElevFeet_;
    if (location == 2) return at(segments_, NumLengthSegments(), &LengthSegment::endElevationFeet);
    return 0;
}

void CPipe::LengthUnits(const std::string& units) {
    lengthUnits_ = TextBasics::trimmed(units);
    if (elevationUnits_.empty()) elevationUnits_ = "None";
    if (defined(lengthUnits_)) UpdateTotalLength();
}

// The entered numbers are kept and read in the new units, not converted: 10 entered under feet
// becomes 10 meters, or 32.8084 ft, after a change to meters.
void CPipe::ElevationUnits(const std::string& units) {
    if (units == elevationUnits_) return;
    elevationUnits_ = units.empty() ? std::string("None") : units;
    UpdateElevationsFeet();
}

void CPipe::BeginElevation(float value) {
    if (value == beginElevation_) return;
    beginElevation_ = value;
    // Without units just the entered number is kept; its value in feet follows when ElevationUnits
    // supplies them.
    if (defined(elevationUnits_)) {
        beginElevFeet_ = value * Units::GetLengthFactorToFeet(elevationUnits_);
        UpdateSinePipe();
    }
}

// Every segment's feet length follows the units too: a segment entered before the units were chosen would
// otherwise keep 0 ft while the total counts it, and the cumulative lengths would disagree with the total.
void CPipe::UpdateTotalLength() {
    if (!defined(lengthUnits_)) return;
    const float factor = Units::GetLengthFactorToFeet(lengthUnits_);
    float sum = 0;
    for (LengthSegment& segment : segments_) {
        segment.lengthFeet = segment.length * factor;
        sum += segment.length;
    }
    // The entered lengths are summed first and converted once, so the total does not gather a
    // rounding error from each segment's conversion.
    lengthTotalFeet_ = sum * factor;
    // The slope divides by the total, so it must follow every new total.
    UpdateSinePipe();
}

// Starts from the entered values each time, so repeated changes of units do not build up rounding
// errors. The slope comes last because it reads the feet values set here.
void CPipe::UpdateElevationsFeet() {
    if (!defined(elevationUnits_)) return;
    const float factor = Units::GetLengthFactorToFeet(elevationUnits_);
    beginElevFeet_ = beginElevation_ * factor;
    for (LengthSegment& segment : segments_) segment.endElevationFeet = segment.endElevation * factor;
    UpdateSinePipe();
}

// The sine is the rise over the length: from 20 ft down to 0 over 150 ft gives -0.1333. A rise or
// drop larger than the length is held at 1 or -1, and a zero length gives 0 instead of a division
// by zero.
void CPipe::UpdateSinePipe() {
    const float outlet = ElevationFeetAt(2);
    if (NumLengthSegments() > 0 && outlet != beginElevFeet_ && lengthTotalFeet_ > 0)
        sinePipe_ = std::clamp((outlet - beginElevFeet_) / lengthTotalFeet_, -1.0f, 1.0f);
    else
        sinePipe_ = 0;
}

// The inlet is handled first because it settles the pipe's elevation units, into which the
// outlet's elevation is then converted. Segments in between keep their own end elevations.
void CPipe::SetEndElevtionsToJcts(const ParameterPreferences& preferences) {
    auto* junctions = PipeEndJunctionsLink::get();
    const int16_t inletIndex = junctions && UpstreamJctLabel != 0 ? junctions->GetJctIndexByNumber(UpstreamJctLabel) : 0;
    // A missing junction link, a label of 0 and an index of 0 for the number all end here, and the
    // pipe takes the default elevation if that has units.
    if (inletIndex == 0) {
        if (defined(preferences.DefaultElevationUnits)) {
            beginElevation_ = preferences.DefaultElevation;
            elevationUnits_ = preferences.DefaultElevationUnits;
        } else {
            beginElevation_ = 0;
            elevationUnits_ = "None";
        }
    } else {
        const std::string jctUnits = junctions->JctElevationUnits(inletIndex);
        // The pipe number goes in negative at the inlet and positive at the outlet, which tells
        // the two ends of the pipe apart.
        if (defined(jctUnits))
            beginElevation_ = junctions->PipeElevationFeet(inletIndex, static_cast<int16_t>(-number_)) *
                              Units::GetLengthFactorFromFeet(jctUnits);
        elevationUnits_ = jctUnits;
    }

    const int16_t outletIndex =
        junctions && DownstreamJctLabel != 0 ? junctions->GetJctIndexByNumber(DownstreamJctLabel) : 0;
    if (outletIndex > 0 && NumLengthSegments() > 0) {
        const std::string jctUnits = junctions->JctElevationUnits(outletIndex);
        const float feet = junctions->PipeElevationFeet(outletIndex, number_);
        float elevation = 0;
        // When the units differ, the outlet goes from feet to the junction's units and on to the
        // pipe's: 32.8084 ft is 10 meters at the junction and 32.8084 again in a pipe using feet.
        // Without junction units it stays 0.
        if (defined(elevationUnits_) && elevationUnits_ != jctUnits) {
            if (defined(jctUnits)) {
                elevation = feet * Units::GetLengthFactorFromFeet(jctUnits);
                elevation *= Units::GetUnitConversionFactor(Units::LengthUnits, jctUnits, elevationUnits_);
            }
        } else {
            elevationUnits_ = jctUnits;
            if (defined(jctUnits)) elevation = feet * Units::GetLengthFactorFromFeet(jctUnits);
        }
        segments_.back().endElevation = elevation;
    }
    // The entered values were written straight to the fields above, past the setters, so the feet
    // values and the slope are brought up to date here in one go.
    UpdateElevationsFeet();
}

// --- polyline ---

float CPipe::Xwksp(int16_t i) const { return at(vertices_, i, &Vertex::xWorkspace); }
float CPipe::Ywksp(int16_t i) const { return at(vertices_, i, &Vertex::yWorkspace); }
float CPipe::Zwksp(int16_t i) const { return at(vertices_, i, &Vertex::zWorkspace); }
float CPipe::Xactual(int16_t i) const { return at(vertices_, i, &Vertex::xActual); }
float CPipe::Yactual(int16_t i) const { return at(vertices_, i, &Vertex::yActual); }
float CPipe::Zactual(int16_t i) const { return at(vertices_, i, &Vertex::zActual); }

namespace {
// A place past the list is left alone.
template <class Item, class Field>
void put(std::vector<Item>& list, int16_t i, Field Item::*field, float value) {
    if (i >= 1 && i <= static_cast<int>(list.size())) list[i - 1].*field = value;
}
}  // namespace

void CPipe::Xwksp(int16_t i, float value) {
    // The box kept by VerticesInBox depends on x and y in the workspace, so these two setters
    // report a change; the setters for z and for the actual coordinates need not.
    verticesChanged();
    put(vertices_, i, &Vertex::xWorkspace, value);
}
void CPipe::Ywksp(int16_t i, float value) {
    verticesChanged();
    put(vertices_, i, &Vertex::yWorkspace, value);
}

// Tests a stored bounding box instead of each vertex, and rebuilds it after a change. Code that
// alters a workspace x or y or the list itself must call verticesChanged, or this answers for the
// old shape.
bool CPipe::VerticesInBox(float x1, float x2, float y1, float y2) const {
    if (vertexBoxStale_) {
        // A vertex that is not a number fails every comparison, so the box becomes one too and nothing holds it.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        vertexBox_ = {nan, nan, nan, nan};
        // With no vertices the box stays not a number, so an empty polyline lies in no box,
        // however large.
        if (!vertices_.empty()) {
            const auto byX = [](const Vertex& a, const Vertex& b) { return a.xWorkspace < b.xWorkspace; };
            const auto byY = [](const Vertex& a, const Vertex& b) { return a.yWorkspace < b.yWorkspace; };
            const auto [minX, maxX] = std::minmax_element(vertices_.begin(), vertices_.end(), byX);
            const auto [minY, maxY] = std::minmax_element(vertices_.begin(), vertices_.end(), byY);
            // The minimum and maximum above mean nothing if a coordinate is not a number, so they
            // are used only once all vertices have passed this check.
            const auto number = [](const Vertex& v) { return !std::isnan(v.xWorkspace) && !std::isnan(v.yWorkspace); };
            if (std::all_of(vertices_.begin(), vertices_.end(), number))
                vertexBox_ = {minX->xWorkspace, maxX->xWorkspace, minY->yWorkspace, maxY->yWorkspace};
        }
        vertexBoxStale_ = false;
    }
    // The limits are inclusive: a vertex exactly on the edge counts as inside.
    return vertexBox_[0] >= x1 && vertexBox_[1] <= x2 && vertexBox_[2] >= y1 && vertexBox_[3] <= y2;
}
void CPipe::Zwksp(int16_t i, float value) { put(vertices_, i, &Vertex::zWorkspace, value); }
void CPipe::Xactual(int16_t i, float value) { put(vertices_, i, &Vertex::xActual, value); }
void CPipe::Yactual(int16_t i, float value) { put(vertices_, i, &Vertex::yActual, value); }
void CPipe::Zactual(int16_t i, float value) { put(vertices_, i, &Vertex::zActual, value); }

float CPipe::XEnd() const { return Xwksp(NumVerticies()); }
float CPipe::YEnd() const { return Ywksp(NumVerticies()); }
// The centre is midway between the first and last vertex; bends in between do not count. Ends at x
// = 0 and 100 give 50.
float CPipe::XCenter() const { return (Xwksp(1) + XEnd()) / 2; }
float CPipe::YCenter() const { return (Ywksp(1) + YEnd()) / 2; }

// Place 0 appends, and a place n inserts after vertex n. A place out of range or a full list
// leaves the polyline as it was, without a report to the caller.
void CPipe::AddVertex(int16_t AfterVert, float X, float Y, float Z) {
    const int16_t count = NumVerticies();
    if (AfterVert < 0 || AfterVert > count || count >= kMaxVertices) return;
    verticesChanged();
    // Appending takes the coordinates as given, so a vertex at the origin can be added this way;
    // the midpoint rule and the check for coincident neighbours apply to inserts.
    if (AfterVert == 0) {
        vertices_.push_back(Vertex{snapX(X), snapY(Y), Z, 0, 0, 0});
        return;
    }
    // All zeros ask for a point halfway between the neighbours, which needs a vertex on both
    // sides: between (0, 0, 0) and (100, 40, 10) it becomes (50, 20, 5).
    const bool midpoint = X == 0 && Y == 0 && Z == 0 && AfterVert < count;
    if (midpoint) {
        // These references are used up before the insert below, which may move the vertices in
        // memory.
        const Vertex& before = vertices_[AfterVert - 1];
        const Vertex& after = vertices_[AfterVert];
        X = (before.xWorkspace + after.xWorkspace) / 2;
        Y = (before.yWorkspace + after.yWorkspace) / 2;
        Z = (before.zWorkspace + after.zWorkspace) / 2;
    }
    X = snapX(X);
    Y = snapY(Y);
    vertices_.insert(vertices_.begin() + AfterVert, Vertex{X, Y, Z, 0, 0, 0});

    const int16_t added = static_cast<int16_t>(AfterVert + 1);
    // Compared after snapping, since two distinct points can land on the same grid point. The
    // workspace is then asked to snap the whole pipe.
    const bool sameAsBefore = Xwksp(added - 1) == X && Ywksp(added - 1) == Y;
    const bool sameAsAfter = added < NumVerticies() && Xwksp(added + 1) == X && Ywksp(added + 1) == Y;
    if (sameAsBefore || sameAsAfter)
        if (auto* workspace = PipeWorkspaceLink::get()) workspace->SnapPipeVerticesToGrid(PipeIndex);
}

void CPipe::RemoveVertex(int16_t VertexNum) {
    // A polyline keeps at least its two ends, so a request that would leave fewer is ignored.
    if (VertexNum < 1 || VertexNum > NumVerticies() || NumVerticies() <= 2) return;
    verticesChanged();
    vertices_.erase(vertices_.begin() + (VertexNum - 1));
}

void CPipe::reserveGeometry(int32_t addedVertices, int32_t addedSegments) {
    // Negative counts are raised to 0 first, because turned into an unsigned size they would ask
    // for an enormous reserve.
    vertices_.reserve(vertices_.size() + static_cast<size_t>(std::clamp<int32_t>(addedVertices, 0, kMaxVertices)));
    segments_.reserve(segments_.size() + static_cast<size_t>(std::max<int32_t>(addedSegments, 0)));
}

// Vertex 2 is taken out until two remain, so what survives is the first and the last vertex, not
// an empty list.
void CPipe::RemoveAllVertices() {
    while (NumVerticies() > 2) RemoveVertex(2);
}

void CPipe::RepairPolyline() {
    auto* workspace = PipeWorkspaceLink::get();
    const float iconSize = workspace ? workspace->DefaultJctIconSize() : 0.0f;
    // A lone vertex gets a partner one icon size away in x and y: with a size of 30, (100, 100) is
    // joined by (130, 130).
    if (NumVerticies() == 1) {
        AddVertex(0, Xwksp(1) + iconSize, Ywksp(1) + iconSize, 0);
        RebuildLabel();
        return;
    }
    // With no step to move by, the loops below could not part anything.
    if (iconSize == 0) return;
    for (int16_t i = 1; i <= NumVerticies(); ++i) {
        for (int16_t j = static_cast<int16_t>(i + 1); j <= NumVerticies(); ++j) {
            if (Xwksp(i) != Xwksp(j) || Ywksp(i) != Ywksp(j)) continue;
            const float x0 = Xwksp(j);
            // Each try starts from the first position with a longer step, because snapping can
            // undo a short one: from 0 with step 30 on a grid of 100 rounding to the nearest
            // point, 30 falls back to 0 but 60 reaches 100. Ten tries bound the loop.
            for (int k = 1; k <= 10 && Xwksp(j) == Xwksp(i); ++k) Xwksp(j, snapX(x0 + k * iconSize));
            const float y0 = Ywksp(j);
            for (int k = 1; k <= 10 && Ywksp(j) == Ywksp(i); ++k) Ywksp(j, snapY(y0 + k * iconSize));
        }
    }
}
