// Loading curves into a graph control: a fitted curve as evenly spaced points, the points of a raw data set,
// table points laid over a curve as symbols, and the number format of the X labels.
#pragma once

#include "platform/graph/GraphControl.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CRawDataSet;

namespace GRAPHICS {

// "###,###,##0" from 10, "#0.0" from 1, "#0.00" from 0.1, "0.00E-00" above 0, "0" otherwise.
std::string GetAxisNumberFormat(double value);

// Loads a fitted curve of the fit type (1 and -4 polynomial, -2 variable K) into the current set, or into the
// overlay layer. Equal or inverted limits are repaired in place; abscissas beyond a positive cut-off are drawn
// at the cut-off, so a compressor curve ends at its run-out flow.
void PlotCurveFitLine(platform::graph::GraphControl& graph, int16_t fitType, int16_t numConsts,
                      const std::vector<float>& constants, float& xMax, float& xMin, int numPoints, bool overlay,
                      float cutOff);

// Loads the set values of one Y column of a raw data set, scaled; a set without such points clears the graph.
void PlotRawDataSet(platform::graph::GraphControl& graph, const CRawDataSet* rawData, int column, bool overlay,
                    float xFactor, float yFactor);

// Lays the table's points over the curve as symbols in the overlay layer.
void SetupCurveGraph(platform::graph::GraphControl& graph, int count, const std::vector<float>& x,
                     const std::vector<float>& y);

// The curve value of a fit type at x (0 for a code without a curve).
double CurveValue(int16_t fitType, int16_t numConsts, const std::vector<float>& constants, double x);

// A quantity that can be graphed along a flow path: its name and the pipe output parameters (catalogue
// numbers) for its values along the pipe and for its value at the pipe's outlet.
struct ProfileParameter {
    std::string Name;
    int16_t AlongPipe = 0;
    int16_t AtOutlet = 0;
};
inline constexpr int16_t kNumProfileParameters = 22;
void BuildProfileParameterTable();

}  // namespace GRAPHICS
