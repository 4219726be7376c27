/*
 * Samples a thermal property over its temperature range and draws the result in a graph window.
 * The sampling evaluates either the polynomial or the raw data and hands back a fixed number of
 * points, padded with the last good one when it stops early. The drawing side sets captions and
 * axes first, then asks for the points, loads them into the graph control and draws only if no
 * value fell below the limit.
 */
#include "ui/databases/PropertyGraphPoints.h"

#include "fluids/dialogs/FluidGraphForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/FoundationState.h"

#include <algorithm>

std::vector<PropertyGraphPoint> PropertyGraphPoints(const CThermalProperties& properties, int16_t property,
                                                    int32_t numPoints, bool* valueTooLow) {
    if (numPoints < 1) numPoints = 1;
    // Worked in double: a single-precision temperature cannot hold "just below" the maximum.
    const double step = (static_cast<double>(properties.MaxTemp) - properties.MinTemp - 0.000001) / numPoints;
    const int16_t type = properties.CurveFitType(property);
    auto valueAt = [&](double t) -> double {
        // X-Y data with no raw data set plots as zero at every temperature. Any type other than
        // X-Y data falls through to the polynomial.
        if (type == CurveFit::XYData) {
            const auto& raw = properties.RawDataSet();
            return raw ? raw->GetInterpolatedValue(static_cast<float>(t), CThermalProperties::InterpolatedColumn(property),
                                                 true)
                       : 0.0;
        }
        // The power of t grows by one factor per term: constants 0.02 and 0.001 at t = 50 give
        // 0.02 + 0.001 * 50 = 0.07. The sum covers all kMaxConstants slots, not just the
        // property's own count, so a slot beyond that count adds nothing only while it is zero.
        double sum = 0, power = 1;
        for (int16_t j = 0; j < CThermalProperties::kMaxConstants; ++j, power *= t)
            sum += properties.CurveFitConstant(property, j) * power;
        return sum;
    };
    if (valueTooLow) *valueTooLow = false;
    std::vector<PropertyGraphPoint> points;
    points.reserve(static_cast<size_t>(numPoints) + 1);
    // The count bounds the loop: with equal temperatures the step is negative and the temperature would never
    // pass the maximum.
    for (int32_t i = 0; i <= numPoints; ++i) {
        const double t = properties.MinTemp + i * step;
        // With both temperatures at 350 the step is about -0.00000001: the point at 350 is kept,
        // and the next one, just below it, ends the loop.
        if (step >= 0 ? t > properties.MaxTemp : t < properties.MaxTemp) break;
        const double value = valueAt(t);
        // The value that is too low is not stored, so the padding repeats the last acceptable
        // point.
        if (value < -9999) {
            if (valueTooLow) *valueTooLow = true;
            break;
        }
        points.push_back({t, value});
    }
    // No point exists when the very first value is too low; the whole result is then MinTemp with
    // value 0.
    const PropertyGraphPoint last = points.empty() ? PropertyGraphPoint{properties.MinTemp, 0} : points.back();
    points.resize(static_cast<size_t>(numPoints) + 1, last);
    return points;
}

bool DrawPropertyGraph(FluidGraphForm& graph, const CThermalProperties& properties, int16_t property,
                       const std::string& ownerName, const std::string& symbol, const std::string& units) {
    namespace g = platform::graph;
    graph.LBL_Text[0].setCaption(ownerName);
    graph.GRA_Curve.DataReset(g::kResetAll);
    graph.GRA_Curve.NumSets(1);
    const std::string x = "Temperature (" + properties.TemperatureUnits + ")";
    const int16_t type = properties.CurveFitType(property);
    if (type == CurveFit::Polynomial) {
        graph.LBL_Text[1].setCaption("Polynomial, " + symbol + " (" + units + ") vs. " + x);
        graph.LBL_Text[2].setCaption(symbol + "(T) = a + bT + cT^2 + dT^3 + eT^4");
        const int16_t n = std::min<int16_t>(properties.NumCurveFitConsts(property), 5);
        for (int16_t j = 0; j < n; ++j)
            graph.LBL_Text[3 + j].setCaption(std::string(1, static_cast<char>('a' + j)) + ": " +
                                             CommonNumbers::textOfSingle(properties.CurveFitConstant(property, j)));
    } else if (type == CurveFit::XYData) {
        graph.LBL_Text[1].setCaption("X-Y Interpolated Data, " + symbol + " (" + units + ") vs. " + x);
    }
    graph.GRA_Curve.LeftTitle = symbol + " (" + units + ")";
    graph.GRA_Curve.BottomTitle = x;
    // The window opens with "Show Origin" checked: the first drawing starts its y axis at zero.
    graph.YAxisStyleFromShowOrigin();
    graph.GRA_Curve.XAxisStyle = g::kAxisUser;
    graph.GRA_Curve.XAxisMin = properties.MinTemp;
    graph.GRA_Curve.XAxisMax = properties.MaxTemp;
    // A table limit of zero or less falls back to 100 intervals, which gives 101 points.
    const int32_t intervals = FoundationState().MaxDataPointsInTables > 0 ? FoundationState().MaxDataPointsInTables : 100;
    bool tooLow = false;
    const auto points = PropertyGraphPoints(properties, property, intervals, &tooLow);
    const int count = static_cast<int>(points.size());
    graph.GRA_Curve.NumPoints(count);
    graph.GRA_Curve.AutoInc = false;
    graph.GRA_Curve.ThisSet(1);
    for (int i = 1; i <= count; ++i) {
        // The graph counts its points from 1 and the vector from 0. With AutoInc off, the current
        // point has to be set before its x and y values.
        graph.GRA_Curve.ThisPoint(i);
        graph.GRA_Curve.XPosData(points[static_cast<size_t>(i - 1)].temperature);
        graph.GRA_Curve.GraphData(points[static_cast<size_t>(i - 1)].value);
    }
    // Captions, axes and points are already in the graph at this stage; only the drawing is left
    // out.
    if (tooLow) return false;
    graph.GRA_Curve.DrawMode(g::kDrawDraw);
    return true;
}
