// The points of a thermal property plotted against temperature, as the material and insulation windows draw them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/pipes/ThermalProperties.h"

struct PropertyGraphPoint {
    double temperature = 0;
    double value = 0;
};

// N + 1 points from MinTemp, stepping by (MaxTemp - MinTemp - 0.000001) / N: the polynomial for a curve-fit
// property, the raw data interpolated (extrapolation allowed) for X-Y data. A value below -9999 ends the
// points early; the rest repeat the last one. Never more than N + 1 points, even when the step cannot move
// the temperature.
// `valueTooLow`, when given, tells whether a value below -9999 ended the points.
std::vector<PropertyGraphPoint> PropertyGraphPoints(const CThermalProperties& properties, int16_t property,
                                                    int32_t numPoints, bool* valueTooLow = nullptr);

class FluidGraphForm;

// Fills a loaded graph window with the property's curve over the temperature range and its caption lines:
// line 0 the owner's name, then the kind of data, the formula and the constants. False when a value below
// -9999 ended the curve: there is nothing to show.
bool DrawPropertyGraph(FluidGraphForm& graph, const CThermalProperties& properties, int16_t property,
                       const std::string& ownerName, const std::string& symbol, const std::string& units);
