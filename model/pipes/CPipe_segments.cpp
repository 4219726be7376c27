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

constexpr int16_t kMaxVertices = 11;

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

// Lists are 1-based to callers and 0-based inside.
float at(const std::vector<float>& list, int16_t i) {
    return i >= 1 && i <= static_cast<int>(list.size()) ? list[i - 1] : 0.0f;
}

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
    segLength_.push_back(SegLen);
    segEndElev_.push_back(EndElev);
    segLengthFeet_.push_back(0);
    segEndElevFeet_.push_back(0);
    if (defined(lengthUnits_)) {
        segLengthFeet_.back() = SegLen * Units::GetLengthFactorToFeet(lengthUnits_);
        UpdateTotalLength();
    }
    if (defined(elevationUnits_)) {
        segEndElevFeet_.back() = EndElev * Units::GetLengthFactorToFeet(elevationUnits_);
        UpdateSinePipe();
    }
}

void CPipe::ClearAllLengthSegments() {
    segLength_.clear();
    segEndElev_.clear();
    segLengthFeet_.clear();
    segEndElevFeet_.clear();
    sinePipe_ = 0;
}

float CPipe::LengthSegmentLength(int16_t i) const { return at(segLength_, i); }
float CPipe::LengthSegmentEndElev(int16_t i) const { return at(segEndElev_, i); }
float CPipe::LengthSegmentLengthFeet(int16_t i) const { return at(segLengthFeet_, i); }

float CPipe::LengthSegmentEndElevFeet(int16_t i) const {
    return i == 0 ? beginElevFeet_ : at(segEndElevFeet_, i);
}

float CPipe::LengthTotal() const {
    if (!defined(lengthUnits_)) return 0;
    return lengthTotalFeet_ * Units::GetLengthFactorFromFeet(lengthUnits_);
}

float CPipe::LengthCumulative(int16_t n) const {
    if (n >= NumLengthSegments()) return lengthTotalFeet_;
    float sum = 0;
    for (int16_t i = 1; i <= n; ++i) sum += at(segLengthFeet_, i);
    return sum;
}

float CPipe::ElevationFeetAt(int16_t location) const {
    if (location == 1) return beginElevFeet_;
    if (location == 2) return at(segEndElevFeet_, NumLengthSegments());
    return 0;
}

void CPipe::LengthUnits(const std::string& units) {
    lengthUnits_ = TextBasics::trimmed(units);
    if (elevationUnits_.empty()) elevationUnits_ = "None";
    if (defined(lengthUnits_)) UpdateTotalLength();
}

void CPipe::ElevationUnits(const std::string& units) {
    if (units == elevationUnits_) return;
    elevationUnits_ = units.empty() ? std::string("None") : units;
    UpdateElevationsFeet();
}

void CPipe::BeginElevation(float value) {
    if (value == beginElevation_) return;
    beginElevation_ = value;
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
    for (size_t i = 0; i < segLength_.size(); ++i) {
        segLengthFeet_[i] = segLength_[i] * factor;
        sum += segLength_[i];
    }
    lengthTotalFeet_ = sum * factor;
    UpdateSinePipe();
}

void CPipe::UpdateElevationsFeet() {
    if (!defined(elevationUnits_)) return;
    const float factor = Units::GetLengthFactorToFeet(elevationUnits_);
    beginElevFeet_ = beginElevation_ * factor;
    for (size_t i = 0; i < segEndElev_.size(); ++i) segEndElevFeet_[i] = segEndElev_[i] * factor;
    UpdateSinePipe();
}

void CPipe::UpdateSinePipe() {
    const float outlet = ElevationFeetAt(2);
    if (NumLengthSegments() > 0 && outlet != beginElevFeet_ && lengthTotalFeet_ > 0)
        sinePipe_ = std::clamp((outlet - beginElevFeet_) / lengthTotalFeet_, -1.0f, 1.0f);
    else
        sinePipe_ = 0;
}

void CPipe::SetEndElevtionsToJcts() {
    auto* junctions = PipeEndJunctionsLink::get();
    const int16_t inletIndex = junctions && UpstreamJctLabel != 0 ? junctions->GetJctIndexByNumber(UpstreamJctLabel) : 0;
    if (inletIndex == 0) {
        const ParameterPreferences& preferences = PipesModelState().ParameterPrefs;
        if (defined(preferences.DefaultElevationUnits)) {
            beginElevation_ = preferences.DefaultElevation;
            elevationUnits_ = preferences.DefaultElevationUnits;
        } else {
            beginElevation_ = 0;
            elevationUnits_ = "None";
        }
    } else {
        const std::string jctUnits = junctions->JctElevationUnits(inletIndex);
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
        if (defined(elevationUnits_) && elevationUnits_ != jctUnits) {
            if (defined(jctUnits)) {
                elevation = feet * Units::GetLengthFactorFromFeet(jctUnits);
                elevation *= Units::GetUnitConversionFactor(Units::LengthUnits, jctUnits, elevationUnits_);
            }
        } else {
            elevationUnits_ = jctUnits;
            if (defined(jctUnits)) elevation = feet * Units::GetLengthFactorFromFeet(jctUnits);
        }
        segEndElev_.back() = elevation;
    }
    UpdateElevationsFeet();
}

// --- polyline ---

float CPipe::Xwksp(int16_t i) const { return at(xwksp_, i); }
float CPipe::Ywksp(int16_t i) const { return at(ywksp_, i); }
float CPipe::Zwksp(int16_t i) const { return at(zwksp_, i); }
float CPipe::Xactual(int16_t i) const { return at(xactual_, i); }
float CPipe::Yactual(int16_t i) const { return at(yactual_, i); }
float CPipe::Zactual(int16_t i) const { return at(zactual_, i); }

namespace {
void put(std::vector<float>& list, int16_t i, float value) {
    if (i >= 1 && i <= static_cast<int>(list.size())) list[i - 1] = value;
}
}  // namespace

void CPipe::Xwksp(int16_t i, float value) {
    verticesChanged();
    put(xwksp_, i, value);
}
void CPipe::Ywksp(int16_t i, float value) {
    verticesChanged();
    put(ywksp_, i, value);
}

bool CPipe::VerticesInBox(float x1, float x2, float y1, float y2) const {
    if (vertexBoxStale_) {
        // A vertex that is not a number fails every comparison, so the box becomes one too and nothing holds it.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        vertexBox_ = {nan, nan, nan, nan};
        if (!xwksp_.empty() && xwksp_.size() == ywksp_.size()) {
            const auto [minX, maxX] = std::minmax_element(xwksp_.begin(), xwksp_.end());
            const auto [minY, maxY] = std::minmax_element(ywksp_.begin(), ywksp_.end());
            const auto number = [](float v) { return !std::isnan(v); };
            if (std::all_of(xwksp_.begin(), xwksp_.end(), number) && std::all_of(ywksp_.begin(), ywksp_.end(), number))
                vertexBox_ = {*minX, *maxX, *minY, *maxY};
        }
        vertexBoxStale_ = false;
    }
    return vertexBox_[0] >= x1 && vertexBox_[1] <= x2 && vertexBox_[2] >= y1 && vertexBox_[3] <= y2;
}
void CPipe::Zwksp(int16_t i, float value) { put(zwksp_, i, value); }
void CPipe::Xactual(int16_t i, float value) { put(xactual_, i, value); }
void CPipe::Yactual(int16_t i, float value) { put(yactual_, i, value); }
void CPipe::Zactual(int16_t i, float value) { put(zactual_, i, value); }

float CPipe::XEnd() const { return Xwksp(NumVerticies()); }
float CPipe::YEnd() const { return Ywksp(NumVerticies()); }
float CPipe::XCenter() const { return (Xwksp(1) + XEnd()) / 2; }
float CPipe::YCenter() const { return (Ywksp(1) + YEnd()) / 2; }

void CPipe::AddVertex(int16_t AfterVert, float X, float Y, float Z) {
    const int16_t count = NumVerticies();
    if (AfterVert < 0 || AfterVert > count || count >= kMaxVertices) return;
    verticesChanged();
    if (AfterVert == 0) {
        xwksp_.push_back(snapX(X));
        ywksp_.push_back(snapY(Y));
        zwksp_.push_back(Z);
        xactual_.push_back(0);
        yactual_.push_back(0);
        zactual_.push_back(0);
        return;
    }
    const bool midpoint = X == 0 && Y == 0 && Z == 0 && AfterVert < count;
    if (midpoint) {
        X = (xwksp_[AfterVert - 1] + xwksp_[AfterVert]) / 2;
        Y = (ywksp_[AfterVert - 1] + ywksp_[AfterVert]) / 2;
        Z = (zwksp_[AfterVert - 1] + zwksp_[AfterVert]) / 2;
    }
    X = snapX(X);
    Y = snapY(Y);
    xwksp_.insert(xwksp_.begin() + AfterVert, X);
    ywksp_.insert(ywksp_.begin() + AfterVert, Y);
    zwksp_.insert(zwksp_.begin() + AfterVert, Z);
    xactual_.insert(xactual_.begin() + AfterVert, 0.0f);
    yactual_.insert(yactual_.begin() + AfterVert, 0.0f);
    zactual_.insert(zactual_.begin() + AfterVert, 0.0f);

    const int16_t added = static_cast<int16_t>(AfterVert + 1);
    const bool sameAsBefore = Xwksp(added - 1) == X && Ywksp(added - 1) == Y;
    const bool sameAsAfter = added < NumVerticies() && Xwksp(added + 1) == X && Ywksp(added + 1) == Y;
    if (sameAsBefore || sameAsAfter)
        if (auto* workspace = PipeWorkspaceLink::get()) workspace->SnapPipeVerticesToGrid(PipeIndex);
}

void CPipe::RemoveVertex(int16_t VertexNum) {
    if (VertexNum < 1 || VertexNum > NumVerticies() || NumVerticies() <= 2) return;
    verticesChanged();
    for (auto* list : {&xwksp_, &ywksp_, &zwksp_, &xactual_, &yactual_, &zactual_})
        list->erase(list->begin() + (VertexNum - 1));
}

void CPipe::reserveGeometry(int32_t addedVertices, int32_t addedSegments) {
    const size_t vertices = xwksp_.size() + static_cast<size_t>(std::clamp<int32_t>(addedVertices, 0, kMaxVertices));
    for (std::vector<float>* list : {&xwksp_, &ywksp_, &zwksp_, &xactual_, &yactual_, &zactual_}) list->reserve(vertices);
    const size_t segments = segLength_.size() + static_cast<size_t>(std::max<int32_t>(addedSegments, 0));
    for (std::vector<float>* list : {&segLength_, &segEndElev_, &segLengthFeet_, &segEndElevFeet_}) list->reserve(segments);
}

void CPipe::RemoveAllVertices() {
    while (NumVerticies() > 2) RemoveVertex(2);
}

void CPipe::RepairPolyline() {
    auto* workspace = PipeWorkspaceLink::get();
    const float iconSize = workspace ? workspace->DefaultJctIconSize() : 0.0f;
    if (NumVerticies() == 1) {
        AddVertex(0, Xwksp(1) + iconSize, Ywksp(1) + iconSize, 0);
        RebuildLabel();
        return;
    }
    if (iconSize == 0) return;
    for (int16_t i = 1; i <= NumVerticies(); ++i) {
        for (int16_t j = static_cast<int16_t>(i + 1); j <= NumVerticies(); ++j) {
            if (Xwksp(i) != Xwksp(j) || Ywksp(i) != Ywksp(j)) continue;
            const float x0 = Xwksp(j);
            for (int k = 1; k <= 10 && Xwksp(j) == Xwksp(i); ++k) Xwksp(j, snapX(x0 + k * iconSize));
            const float y0 = Ywksp(j);
            for (int k = 1; k <= 10 && Ywksp(j) == Ywksp(i); ++k) Ywksp(j, snapY(y0 + k * iconSize));
        }
    }
}
