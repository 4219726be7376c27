#include "ui/curvefit/CurveFitMath.h"

#include <gtest/gtest.h>

#include <cmath>

using CurveFitMath::CurvePoint;
using CurveFitMath::FitPolynomial;

TEST(CurveFitMath, ThreePointsOnAParabolaGiveItsCoefficients) {
    // y = 5 + 2x - 0.5x^2
    const auto fit = FitPolynomial({{0, 5}, {2, 7}, {4, 5}}, 2);
    ASSERT_EQ(fit.numConstants, 3);
    EXPECT_NEAR(fit.constants[0], 5.0f, 1e-4);
    EXPECT_NEAR(fit.constants[1], 2.0f, 1e-4);
    EXPECT_NEAR(fit.constants[2], -0.5f, 1e-4);
}

TEST(CurveFitMath, TooFewPointsLowerTheOrder) {
    const auto line = FitPolynomial({{1, 3}, {3, 7}}, 2);  // y = 1 + 2x
    ASSERT_EQ(line.numConstants, 2);
    EXPECT_NEAR(line.constants[0], 1.0f, 1e-4);
    EXPECT_NEAR(line.constants[1], 2.0f, 1e-4);

    const auto one = FitPolynomial({{4, 9.5f}}, 3);
    ASSERT_EQ(one.numConstants, 1);
    EXPECT_EQ(one.constants[0], 9.5f);

    const auto none = FitPolynomial({}, 2);
    EXPECT_EQ(none.numConstants, 1);
    EXPECT_EQ(none.constants[0], 0.0f);
}

// Points at one abscissa make the normal equations singular for any order above 0; the fit must give the
// mean level, never garbage.
TEST(CurveFitMath, FewerDistinctAbscissasThanConstantsGiveFiniteConstants) {
    const auto flat = FitPolynomial({{2, 1}, {2, 3}, {2, 5}, {2, 7}}, 2);
    ASSERT_EQ(flat.numConstants, 1);
    EXPECT_NEAR(flat.constants[0], 4.0f, 1e-5);

    // Two distinct abscissas, four points, order 3: a straight line through the two means.
    const auto line = FitPolynomial({{0, 1}, {0, 3}, {10, 12}, {10, 8}}, 3);
    ASSERT_EQ(line.numConstants, 2);
    EXPECT_NEAR(line.constants[0], 2.0f, 1e-4);
    EXPECT_NEAR(line.constants[1], 0.8f, 1e-4);
    for (float c : line.constants) EXPECT_TRUE(std::isfinite(c));
}

TEST(CurveFitMath, GraphLimitsRoundUp) {
    struct Case {
        double in, out;
    } cases[] = {{437.2, 500}, {12345, 13000}, {50, 50}, {0.0123, 0.02}, {9999, 10000}, {0, 0}, {-3, -3}};
    for (const Case& c : cases) EXPECT_NEAR(CurveFitMath::RoundGraphLimitUp(c.in), c.out, 1e-9) << c.in;
}

TEST(CurveFitMath, EquationTexts) {
    EXPECT_EQ(CurveFitMath::EquationText("dH", "Q"), "dH = a + bQ + cQ^2 + dQ^3 + eQ^4");
    EXPECT_EQ(CurveFitMath::EquationText("K", "Re"), "K = a + bRe + cRe^2 + dRe^e");
}
