#include "ui/curvefit/CurveFitMath.h"

#include "foundation/NumberFormat.h"
#include "foundation/PolynomialFits.h"

#include <algorithm>
#include <cmath>

namespace CurveFitMath {

PolynomialFit FitPolynomial(const std::vector<CurvePoint>& points, int16_t order) {
    PolynomialFit fit;
    fit.numConstants = 1;
    if (points.empty()) return fit;

    std::vector<float> distinct;
    for (const CurvePoint& p : points)
        if (std::find(distinct.begin(), distinct.end(), p.x) == distinct.end()) distinct.push_back(p.x);
    int16_t m = std::clamp<int16_t>(order, 0, kMaxConstants - 1);
    m = std::min<int16_t>(m, static_cast<int16_t>(distinct.size() - 1));

    if (points.size() == 1) {
        fit.constants[0] = points.front().y;
        return fit;
    }

    std::vector<float> x(points.size() + 1, 0.0f), y(points.size() + 1, 0.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        x[i + 1] = points[i].x;
        y[i + 1] = points[i].y;
    }
    std::vector<float> c(kMaxConstants, 0.0f);
    int16_t used = m;
    CommonNumbers::BuildLeastSquaresMatrix(x, y, static_cast<int32_t>(points.size()), used, c);
    used = std::clamp<int16_t>(used, 0, m);
    fit.numConstants = static_cast<int16_t>(used + 1);
    for (int i = 0; i < fit.numConstants; ++i) fit.constants[i] = std::isfinite(c[i]) ? c[i] : 0.0f;
    return fit;
}

double RoundGraphLimitUp(double value) {
    if (!(value > 0.0)) return value;
    return CommonNumbers::RoundToSignificant(value, 1, value < 10000.0 ? 1 : 2);
}

std::string EquationText(const std::string& yText, const std::string& xText) {
    if (yText == "K") return "K = a + b" + xText + " + c" + xText + "^2 + d" + xText + "^e";
    return yText + " = a + b" + xText + " + c" + xText + "^2 + d" + xText + "^3 + e" + xText + "^4";
}

}  // namespace CurveFitMath
