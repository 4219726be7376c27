// Loss factors of fittings and junctions: area changes, bends, orifices, screens and library fittings.
#include "model/pipes/Junction_correlations.h"

#include "foundation/NumericUtilities.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/PipesState.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace Junction {
namespace {

struct Point {
    float x;
    float y;
};

// Crane, "Flow of Fluids through Valves, Fittings, and Pipe", Technical Paper No. 410: friction factor in
// the zone of complete turbulence for clean commercial steel pipe, by nominal size in inches.
constexpr Point kCraneFT[] = {
    {0.5f, 0.027f}, {0.75f, 0.025f}, {1.0f, 0.023f}, {1.25f, 0.022f}, {1.5f, 0.021f}, {2.0f, 0.019f},
    {2.5f, 0.018f}, {3.0f, 0.018f},  {4.0f, 0.017f}, {5.0f, 0.016f},  {6.0f, 0.015f}, {8.0f, 0.014f},
    {10.0f, 0.014f}, {12.0f, 0.013f}, {16.0f, 0.013f}, {18.0f, 0.012f},
};

// Crane TP-410: K/fT of a 90-degree flanged or butt-welded bend by its radius ratio r/D.
constexpr Point kBendKOverFT[] = {
    {1.0f, 20.0f}, {1.5f, 14.0f}, {2.0f, 12.0f}, {3.0f, 12.0f}, {4.0f, 14.0f},  {6.0f, 17.0f},
    {8.0f, 24.0f}, {10.0f, 30.0f}, {12.0f, 34.0f}, {14.0f, 38.0f}, {16.0f, 42.0f}, {20.0f, 50.0f},
};

// Crane TP-410: K/fT of a mitre bend by its turning angle in degrees.
constexpr Point kMitreKOverFT[] = {
    {0.0f, 2.0f}, {15.0f, 4.0f}, {30.0f, 8.0f}, {45.0f, 15.0f}, {60.0f, 25.0f}, {75.0f, 40.0f}, {90.0f, 60.0f},
};

constexpr double kPi = 3.1415927;
constexpr double kFeetPerInch = 0.08333333;

// A loss that cannot be evaluated, or that a single cannot hold, counts as no loss.
float lossOrZero(double k) {
    if (!std::isfinite(k) || std::fabs(k) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(k);
}

std::optional<double> lossOrNothing(double k) {
    if (!std::isfinite(k)) return std::nullopt;
    return k;
}

// Linear between the points, the first and last segments extended beyond the table.
template <size_t N>
float interpolateExtended(const Point (&table)[N], float x) {
    size_t upper = 1;
    while (upper < N - 1 && x > table[upper].x) ++upper;
    const Point& a = table[upper - 1];
    const Point& b = table[upper];
    return CommonNumbers::InterpolateLinear(x, a.x, b.x, a.y, b.y);
}

double halfAngleRadians(float angle) { return (angle * 2.0 * kPi / 360.0) / 2.0; }

float ftFromFeet(float D) { return CraneFrictionFactorFT(static_cast<float>(D / kFeetPerInch)); }
float ftFromFeetTimesTwelve(float D) { return CraneFrictionFactorFT(12.0f * D); }

}  // namespace

float CraneFrictionFactorFT(float nominalInches) {
    const float d = nominalInches;
    if (!(d > kCraneFT[0].x)) return kCraneFT[0].y;  // also a NaN size
    constexpr size_t n = std::size(kCraneFT);
    if (d > kCraneFT[n - 1].x) return kCraneFT[n - 1].y;
    size_t upper = 1;
    while (d > kCraneFT[upper].x) ++upper;  // each interval includes its upper end
    const Point& a = kCraneFT[upper - 1];
    const Point& b = kCraneFT[upper];
    return CommonNumbers::InterpolateLinear(d, a.x, b.x, a.y, b.y);
}

bool AnyNonZero(int32_t count, std::span<const float> values) {
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < values.size(); ++i)
        if (values[static_cast<size_t>(i)] != 0.0f) return true;
    return false;
}

float GetBendKForRadiusRatio(float D, float rOverD) {
    const float kOverFT = rOverD == 1.0f ? 20.0f : interpolateExtended(kBendKOverFT, rOverD);
    return lossOrZero(static_cast<double>(kOverFT) * ftFromFeetTimesTwelve(D));
}

float MitreBend90K(float D) { return lossOrZero(60.0 * ftFromFeetTimesTwelve(D)); }

float MitreBendK(float D, float angle) {
    // Only the last segment is extended; a turn of 0 degrees or less keeps the table's first value.
    const float kOverFT = angle <= 0.0f ? kMitreKOverFT[0].y : interpolateExtended(kMitreKOverFT, angle);
    return lossOrZero(static_cast<double>(kOverFT) * ftFromFeet(D));
}

float StandardElbowAngleK(float D) { return lossOrZero(16.0 * ftFromFeetTimesTwelve(D)); }

float StandardElbow90K(float D) { return lossOrZero(30.0 * ftFromFeet(D)); }

// Idelchik (1966), screens: K = k0 (1 - f) + (1/f - 1)^2 with k0 1.3 for round wire, 2.1 for silk thread.
float SilkScreenK(float openFraction) {
    const double f = openFraction;
    const double jet = 1.0 / f - 1.0;
    return lossOrZero(2.1 * (1.0 - f) + jet * jet);
}

float WireScreenK(float openFraction) {
    const double f = openFraction;
    const double jet = 1.0 / f - 1.0;
    return lossOrZero(1.3 * (1.0 - f) + jet * jet);
}

float SuddenExpansionK(float r) {
    const double open = 1.0 - r;
    return lossOrZero(open * open);
}

float SuddenContractionK(float r) {
    if (r == 0.0f) return 0.0f;
    const double ratio = r;
    return lossOrZero(0.5 * std::pow(1.0 - ratio, 0.75) / (ratio * ratio));
}

float GradualExpansionK(float r, float angle) {
    if (angle > 45.0f) return SuddenExpansionK(r);
    const double open = 1.0 - r;
    return lossOrZero(2.6 * std::sin(halfAngleRadians(angle)) * open * open);
}

float GradualContractionK(float r, float angle) {
    if (r == 0.0f) return 0.0f;
    const double ratio = r;
    const double halfSine = std::sin(halfAngleRadians(angle));
    if (angle <= 45.0f) return lossOrZero(0.8 * halfSine * (1.0 - ratio) / (ratio * ratio));
    return lossOrZero(0.5 * (1.0 - ratio) * std::sqrt(halfSine) / (ratio * ratio));
}

// Crane's bend of n right angles: each further right angle adds the friction of its length
// (pi/4 x fT x r/D) and half the resistance of one bend.
float BendLossKForAngle(float D, float rOverD, float angle) {
    const double k90 = GetBendKForRadiusRatio(D, rOverD);
    const double fT = ftFromFeet(D);
    return lossOrZero((angle / 90.0 - 1.0) * (0.785398175 * fT * rOverD + 0.5 * k90) + k90);
}

std::optional<double> ElbowLossK(int16_t bendType, float D, float angle, float rOverD, float s) {
    const bool rightAngle = angle == 90.0f;
    double k = 0.0;
    switch (static_cast<BendType>(bendType)) {
        case BendType::SmoothBend:
            k = rightAngle ? GetBendKForRadiusRatio(D, rOverD) : BendLossKForAngle(D, rOverD, angle);
            break;
        case BendType::StandardElbow:
            k = rightAngle ? StandardElbow90K(D) : StandardElbowAngleK(D);
            break;
        case BendType::Mitre:
            k = rightAngle ? MitreBend90K(D) : MitreBendK(D, angle);
            break;
        default:
            k = 0.0;
    }
    return lossOrNothing(k * s * s);
}

namespace {

bool sameUpstreamAndDownstream(double p, double q) { return 0.99 * q < p && p < 1.01 * q; }

}  // namespace

// Idelchik (1966): sharp-edged orifice or perforated plate in a straight pipe.
float SharpEdgedOrificeLossK(float p, float q, float s) {
    const double pp = p;
    const double qq = q;
    const double jet = 0.707 * std::pow(1.0 - pp, 0.375);
    const double upstream = sameUpstreamAndDownstream(pp, qq) ? 1.0 - pp : 1.0 - qq;
    const double k = (upstream + jet) * (upstream + jet) / (pp * pp);
    return lossOrZero(lossOrZero(k) * static_cast<double>(s) * s);
}

// Idelchik (1966): round-edged orifice; zeta' falls from 0.5 (sharp) towards 0.03 as the rounding grows.
float OrificeLossK(float p, float q, float rOverD, float s) {
    const double pp = p;
    const double qq = q;
    const double zeta = 0.03 + 0.47 * std::pow(10.0, -7.7 * rOverD);
    double k = 0.0;
    if (sameUpstreamAndDownstream(pp, qq)) {
        const double term = 1.0 - pp + std::sqrt(zeta) * std::pow(1.0 - pp, 0.75);
        k = term * term / (pp * pp);
    } else {
        const double exit = 1.0 - qq;
        k = (zeta * std::pow(1.0 - pp, 0.75) + exit * exit + 2.0 * exit * std::sqrt(zeta * std::pow(1.0 - pp, 0.375))) /
            (pp * pp);
    }
    return lossOrZero(lossOrZero(k) * static_cast<double>(s) * s);
}

std::optional<double> ScreenLossK(int16_t screenType, float p, float q, float rOverD, float s) {
    if (p == 0.0f || q == 0.0f) return 0.0;
    double k = 0.0;
    switch (static_cast<ScreenType>(screenType)) {
        case ScreenType::PerforatedPlateSharpEdged: k = SharpEdgedOrificeLossK(p, q, 1.0f); break;
        case ScreenType::PerforatedPlateRoundEdged: k = OrificeLossK(p, q, rOverD, 1.0f); break;
        case ScreenType::CircularWireScreen: k = WireScreenK(p); break;
        case ScreenType::SilkThreadScreen: k = SilkScreenK(p); break;
        default: k = 0.0;  // user specified: the screen works from its own loss factor
    }
    return lossOrNothing(k * s * s);
}

std::optional<double> LibraryFittingLossK(int32_t listIndex, float D, float s) {
    if (listIndex <= 0 || !PipesState().AddLossMgr) return std::nullopt;
    const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(listIndex);
    if (!item) return std::nullopt;
    constexpr double kNoFlowKnown = -0.9e30;
    const float k = item->CalcLossForItem(-1, D, kNoFlowKnown);
    if (k < 0.0f) return std::nullopt;
    return lossOrNothing(static_cast<double>(k) * s * s);
}

float ValveLossFromPipe(int32_t listIndex, float diameterFeet, float r) {
    if (listIndex < 1) return 0.0f;
    const std::optional<double> k = LibraryFittingLossK(listIndex, diameterFeet, r);
    if (!k || *k < 0.0) return 0.0f;
    return static_cast<float>(*k);
}

namespace {

// Old valve fitting codes and the IDs of the current catalog. A range with `offset` maps code + offset;
// a range with offset 0 maps every code to `id`.
struct ValveCodeRange {
    int32_t first;
    int32_t last;
    int32_t offset;
    int32_t id;
};

constexpr ValveCodeRange kValveCodes[] = {
    {141, 143, 199860, 0},   {144, 152, 0, 200003},   {153, 162, 199860, 0},   {163, 182, 200838, 0},
    {183, 185, 0, 202001},   {186, 231, 201818, 0},   {232, 245, 202769, 0},   {246, 296, 203755, 0},
    {297, 300, 204704, 0},   {301, 309, 0, 205004},   {310, 315, 0, 205014},   {316, 335, 204704, 0},
    {336, 336, 0, 206001},   {337, 354, 206664, 0},   {355, 356, 207646, 0},
};

}  // namespace

int32_t MapValveDataCode(int32_t oldCode) {
    for (const ValveCodeRange& range : kValveCodes)
        if (oldCode >= range.first && oldCode <= range.last) return range.offset != 0 ? oldCode + range.offset : range.id;
    return 0;
}

}  // namespace Junction
