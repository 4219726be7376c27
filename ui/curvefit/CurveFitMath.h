// The arithmetic of the curve-fit dialog, apart from its controls: the polynomial fit of a table's points,
// the rounding of a graph's abscissa limit and the equation text printed under a graph.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace CurveFitMath {

struct CurvePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The most constants a curve holds: a0 + a1 x + ... + a4 x^4.
inline constexpr int kMaxConstants = 5;

struct PolynomialFit {
    int16_t numConstants = 0;  // 1 for no point or one point
    std::array<float, kMaxConstants> constants{};
};

// Least-squares polynomial of the order asked (0 to 4) through the points. The order falls to one less than
// the number of distinct abscissas: with fewer distinct abscissas than constants the normal equations are
// singular and would give meaningless constants. No point gives the constant 0, one abscissa its mean
// ordinate. Constants are always finite.
PolynomialFit FitPolynomial(const std::vector<CurvePoint>& points, int16_t order);

// A graph's abscissa limit rounded up to one significant figure below 10000 and two from there up
// (437.2 gives 500, 12345 gives 13000); a limit that is not positive stays as it is.
double RoundGraphLimitUp(double value);

// The equation shown with a fitted curve. yText "K" gives the variable-K form.
std::string EquationText(const std::string& yText, const std::string& xText);

}  // namespace CurveFitMath
