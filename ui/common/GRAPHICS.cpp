/*
 * Feeds a graph control point by point with fitted curves, raw data or table symbols, and fills
 * the shared table of graphable quantities. The plotting routines address points from 1 through
 * ThisPoint with AutoInc off, then put the caller's AutoInc setting back. Curve and table points
 * go only as far as the graph's present NumPoints, so the caller sizes the graph first; raw data
 * sets that count itself. Fitted ordinates come from CurveValue, while the quantity table lives in
 * the one state object that CommonDialogsState returns.
 */
#include "ui/common/GRAPHICS.h"

#include "foundation/CRawDataSet.h"
#include "ui/common/CommonState.h"

#include <cmath>

namespace GRAPHICS {

using platform::graph::GraphControl;

// Thresholds are tried from the largest down, so 5 fails 10 and takes the format from 1. Negative
// values and NaN pass none and get "0".
std::string GetAxisNumberFormat(double value) {
    if (value >= 10.0) return "###,###,##0";
    if (value >= 1.0) return "#0.0";
    if (value >= 0.1) return "#0.00";
    if (value > 0.0) return "0.00E-00";
    return "0";
}

double CurveValue(int16_t fitType, int16_t numConsts, const std::vector<float>& constants, double x) {
    auto c = [&](int i) { return i < static_cast<int>(constants.size()) ? static_cast<double>(constants[static_cast<size_t>(i)]) : 0.0; };
    // The count is capped by the vector's size, so a numConsts larger than the vector reads
    // nothing past its end.
    const int n = std::min<int>(numConsts, static_cast<int>(constants.size()));
    if (fitType == 1 || fitType == -4) {
        double sum = 0.0;
        // Horner's scheme, with constants stored lowest power first: {5, 2, -0.01} at x = 50 gives
        // (-0.01 * 50 + 2) * 50 + 5 = 80.
        for (int i = n - 1; i >= 0; --i) sum = sum * x + c(i);
        return sum;
    }
    if (fitType == -2) {
        double sum = 0.0;
        double power = 1.0;
        // The first three constants form a quadratic. A fourth alone adds a linear term; with a
        // fifth it becomes the factor of x raised to that fifth constant.
        for (int i = 0; i < std::min(n, 3); ++i, power *= x) sum += c(i) * power;
        if (n == 4) sum += c(3) * x;
        else if (n >= 5 && x != 0.0) sum += c(3) * std::pow(x, c(4));
        // A negative x with a fractional exponent makes pow return NaN; such results become 0
        // before they reach the graph.
        return std::isfinite(sum) ? sum : 0.0;
    }
    return 0.0;
}

void PlotCurveFitLine(GraphControl& graph, int16_t fitType, int16_t numConsts, const std::vector<float>& constants,
                      float& xMax, float& xMin, int numPoints, bool overlay, float cutOff) {
    graph.ThisPoint(1);
    // Written as a negation so that a NaN limit also enters the repair. Both limits are
    // references, so the caller sees the repaired values.
    if (!(xMin < xMax)) {
        if (xMax > 0.0f) xMin = 0.0f;
        else if (xMax == -1.0f) xMax = 50.0f;
        else xMax = xMin + 50.0f;
    }
    // Two points at least keep the divisor below from being zero. Dividing by numPoints - 1 puts
    // the last point on xMax: 0 to 100 in 101 points steps by 1.
    if (numPoints < 2) numPoints = 2;
    const double step = (static_cast<double>(xMax) - xMin) / (numPoints - 1);
    const bool autoInc = graph.AutoInc;
    graph.AutoInc = false;
    for (int i = 1; i <= numPoints && i <= graph.NumPoints(); ++i) {
        double x = xMin + step * (i - 1);
        // Rounding in the step may carry the last point just past xMax.
        if (xMax > 0.0f && x > xMax) x = xMax;
        if (cutOff > 0.0f && x > cutOff) x = cutOff;
        const double y = CurveValue(fitType, numConsts, constants, x);
        graph.ThisPoint(i);
        if (overlay) {
            graph.OverlayXPosData(x);
            graph.OverlayData(y);
        } else {
            graph.XPosData(x);
            graph.GraphData(y);
        }
    }
    graph.AutoInc = autoInc;
}

void PlotRawDataSet(GraphControl& graph, const CRawDataSet* rawData, int column, bool overlay, float xFactor,
                    float yFactor) {
    graph.ThisPoint(1);
    if (!rawData) {
        graph.DrawMode(platform::graph::kDrawClear);
        return;
    }
    // Points that hold a value are gathered first, closing the gaps left by unset ones, so the
    // plotted index can differ from the raw index.
    std::vector<std::pair<double, double>> taken;
    for (int i = 1; i <= rawData->NumDataPoints(); ++i) {
        const float y = rawData->YValue(i, column);
        if (y > CRawDataSet::kConvertAbove)
            taken.emplace_back(static_cast<double>(rawData->XValue(i)) * xFactor, static_cast<double>(y) * yFactor);
    }
    if (taken.empty()) {
        graph.DrawMode(platform::graph::kDrawClear);
        return;
    }
    // The graph is sized to the raw count, not the kept count; the surplus points at the end are
    // hidden below.
    graph.NumPoints(rawData->NumDataPoints());
    const bool autoInc = graph.AutoInc;
    graph.AutoInc = false;
    for (int i = 1; i <= graph.NumPoints(); ++i) {
        graph.ThisPoint(i);
        const bool shown = i <= static_cast<int>(taken.size());
        if (overlay) {
            if (shown) {
                graph.OverlayXPosData(taken[static_cast<size_t>(i - 1)].first);
                graph.OverlayData(taken[static_cast<size_t>(i - 1)].second);
            }
            graph.OverlayHidden(!shown);
        } else {
            if (shown) {
                graph.XPosData(taken[static_cast<size_t>(i - 1)].first);
                graph.GraphData(taken[static_cast<size_t>(i - 1)].second);
            }
            graph.PointHidden(!shown);
        }
    }
    graph.AutoInc = autoInc;
}

void SetupCurveGraph(GraphControl& graph, int count, const std::vector<float>& x, const std::vector<float>& y) {
    graph.OverlayUsed = true;
    graph.OverlaySymbolsOnly = true;
    const bool autoInc = graph.AutoInc;
    graph.AutoInc = false;
    for (int i = 1; i <= graph.NumPoints(); ++i) {
        graph.ThisPoint(i);
        // A point needs both coordinates, so the shorter vector limits the count too. Graph points
        // past it are hidden, which removes symbols of a longer earlier table.
        const bool shown = i <= count && i <= static_cast<int>(std::min(x.size(), y.size()));
        if (shown) {
            graph.OverlayXPosData(x[static_cast<size_t>(i - 1)]);
            graph.OverlayData(y[static_cast<size_t>(i - 1)]);
        }
        graph.OverlayHidden(!shown);
    }
    graph.AutoInc = autoInc;
}

}  // namespace GRAPHICS

void GRAPHICS::BuildProfileParameterTable() {
    // Equal numbers mean that one output parameter serves both along the pipe and at the outlet,
    // as for Mass Flow Rate. Rows stay in alphabetical order, and their number must agree with
    // kNumProfileParameters: an extra row does not compile, a missing one leaves an empty entry.
    static const ProfileParameter kTable[kNumProfileParameters] = {
        {"Compressibility Factor", 93, 94},
        {"Conductivity Thermal", 62, 63},
        {"Convection Coefficient Inside Pipe", 80, 80},
        {"Convection Coefficient Overall", 81, 81},
        {"Density Stagnation", 53, 54},
        {"Density Static", 50, 51},
        {"Enthalpy Stagnation", 42, 43},
        {"Enthalpy Static", 39, 40},
        {"Friction Factor", 86, 86},
        {"Mach Number", 83, 84},
        {"Mass Flow Rate", 4, 4},
        {"Pressure Stagnation", 11, 12},
        {"Pressure Static", 8, 9},
        {"Reynolds Number", 87, 88},
        {"Specific Heat Constant Pressure", 65, 66},
        {"Temperature Stagnation", 35, 36},
        {"Temperature Static", 32, 33},
        {"Temperature Wall", 71, 72},
        {"Velocity", 5, 6},
        {"Velocity Sonic", 75, 76},
        {"Viscosity", 59, 60},
        {"Volumetric Flow Rate", 1, 2},
    };
    for (int16_t i = 0; i < kNumProfileParameters; ++i) CommonDialogsState().ProfileParameters[static_cast<size_t>(i)] = kTable[i];
    CommonDialogsState().NumProfileParameters = kNumProfileParameters;
}

CommonDialogsModuleState& CommonDialogsState() {
    // Constructed on the first call, so it is usable whatever the order of static initialisation;
    // later calls return the same object.
    static CommonDialogsModuleState state;
    return state;
}
