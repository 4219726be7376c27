// The points of a thermal property plotted against temperature, as the material and insulation windows draw them.
#pragma once

#include <cstdint>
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
std::vector<PropertyGraphPoint> PropertyGraphPoints(const CThermalProperties& properties, int16_t property,
                                                    int32_t numPoints);
