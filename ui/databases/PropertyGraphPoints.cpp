#include "ui/databases/PropertyGraphPoints.h"

std::vector<PropertyGraphPoint> PropertyGraphPoints(const CThermalProperties& properties, int16_t property,
                                                    int32_t numPoints) {
    if (numPoints < 1) numPoints = 1;
    // Worked in double: a single-precision temperature cannot hold "just below" the maximum.
    const double step = (static_cast<double>(properties.MaxTemp) - properties.MinTemp - 0.000001) / numPoints;
    const int16_t type = properties.CurveFitType(property);
    auto valueAt = [&](double t) -> double {
        if (type == CurveFit::XYData) {
            const auto& raw = properties.RawDataSet();
            return raw ? raw->GetInterpolatedValue(static_cast<float>(t), CThermalProperties::InterpolatedColumn(property),
                                                 true)
                       : 0.0;
        }
        double sum = 0, power = 1;
        for (int16_t j = 0; j < CThermalProperties::kMaxConstants; ++j, power *= t)
            sum += properties.CurveFitConstant(property, j) * power;
        return sum;
    };
    std::vector<PropertyGraphPoint> points;
    points.reserve(static_cast<size_t>(numPoints) + 1);
    // The count bounds the loop: with equal temperatures the step is negative and the temperature would never
    // pass the maximum.
    for (int32_t i = 0; i <= numPoints; ++i) {
        const double t = properties.MinTemp + i * step;
        if (t > properties.MaxTemp) break;
        const double value = valueAt(t);
        if (value < -9999) break;
        points.push_back({t, value});
    }
    const PropertyGraphPoint last = points.empty() ? PropertyGraphPoint{properties.MinTemp, 0} : points.back();
    points.resize(static_cast<size_t>(numPoints) + 1, last);
    return points;
}
