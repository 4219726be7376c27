#include "foundation/PolynomialFits.h"

#include "foundation/AppGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CommonNumbers;

TEST(PolynomialFits, ValueAndDerivative) {
    const std::vector<float> c{6, -5, 1};
    EXPECT_FLOAT_EQ(PolynomialValue(4.0, c, 2), 2.0f);
    EXPECT_FLOAT_EQ(PolynomialDerivative(4.0, c, 2), 3.0f);
    EXPECT_FLOAT_EQ(PolynomialValue(4.0, c, 0), 6.0f);
}

TEST(PolynomialFits, FindPolynomialRootByDegree) {
    struct Case { std::vector<float> c; bool flagNegative; int16_t status; double root; };
    const Case cases[] = {
        {{6, -5, 1}, false, kRootFound, 2.0},          // the smaller of two non-negative roots
        {{6, -5, 1, 0, 0}, false, kRootFound, 2.0},    // trailing zeros do not raise the degree
        {{1, 0, 1}, false, kRootNoRealRoot, 0.0},
        {{-2, 1}, false, kRootOnlySuitable, 2.0},
        {{2, 1}, true, kRootNegative, -2.0},
        {{2, 1}, false, kRootOnlySuitable, -2.0},
        {{4, 4, 1}, true, kRootNegative, -2.0},         // a double root
        {{-6, 1, 1}, false, kRootOnlySuitable, 2.0},    // roots 2 and -3
        {{6, 5, 1}, true, kRootNegative, -2.0},         // roots -2 and -3: the larger
        {{6, 5, 1}, false, kRootNotFound, 0.0},
        {{7}, false, kRootConstant, 0.0},
        {{0, 0, 0}, false, kRootConstant, 0.0},
    };
    for (const auto& c : cases) {
        double root = 0.0;
        EXPECT_EQ(FindPolynomialRoot(c.c, static_cast<int16_t>(c.c.size() - 1), root, 1.0, c.flagNegative), c.status);
        EXPECT_NEAR(root, c.root, 1e-9);
    }
}

TEST(PolynomialFits, CubicRootByDampedNewton) {
    const std::vector<float> c{-6, 11, -6, 1};  // (x-1)(x-2)(x-3)
    double root = 0.0;
    EXPECT_EQ(FindPolynomialRoot(c, 3, root, 3.4, false), kRootFound);
    EXPECT_NEAR(root, 3.0, 1e-3);
    const std::vector<float> negative{6, 11, 6, 1};  // roots -1, -2, -3
    EXPECT_EQ(FindPolynomialRoot(negative, 3, root, -0.5, true), kRootNegative);
    EXPECT_NEAR(root, -1.0, 1e-3);
}

TEST(PolynomialFits, QuarticNewton) {
    EXPECT_FLOAT_EQ(SolvePolynomialNewton({0, 1, 0, 0, 0}, 3.0f), 3.0f);
    EXPECT_NEAR(SolvePolynomialNewton({0, 0, 1, 0, 0}, 16.0f), 4.0f, 1e-3f);
    EXPECT_NEAR(SolvePolynomialNewton({100, -2, -0.5f, 0, 0}, 50.0f), 8.198f, 1e-3f);
}

// The flow tolerance types a model may have.
constexpr int16_t kAbsolute = 0, kRelative = 1;

TEST(PolynomialFits, CurveFitZeroCrossing) {
    EXPECT_DOUBLE_EQ(FindCurveFitZeroCrossing({100, 0, -1}, 3, kAbsolute), 10.0);
    EXPECT_DOUBLE_EQ(FindCurveFitZeroCrossing({0, 0, 0}, 3, kAbsolute), 50.0);
    EXPECT_DOUBLE_EQ(FindCurveFitZeroCrossing({-1, 2}, 2, kAbsolute), 50.0);
    EXPECT_DOUBLE_EQ(FindCurveFitZeroCrossing({1, 0, 1}, 3, kAbsolute), -1.0);     // never reaches zero
    // By Newton, ended on a small change or on one small relative to the root: both land on it.
    for (const int16_t type : {kAbsolute, kRelative}) {
        EXPECT_NEAR(FindCurveFitZeroCrossing({100, -2, 0, -0.01f}, 4, type), 18.474, 1e-3) << type;
        EXPECT_NEAR(FindCurveFitZeroCrossing({10, -2}, 2, type), 5.0, 1e-3) << type;
        EXPECT_NEAR(FindCurveFitZeroCrossing({1e6f, 0, 0, -1}, 4, type), 100.0, 1e-2) << type;
    }
    EXPECT_DOUBLE_EQ(FindCurveFitZeroCrossing({1, 1, 0, 1}, 4, kAbsolute), -1.0);  // only a negative root
}

TEST(PolynomialFits, BracketFindsTheCrossingBeyondTheStart) {
    const std::vector<float> c{-6, 11, -6, 1};  // roots 1, 2, 3
    double root = 0.0;
    EXPECT_EQ(BracketPolynomialCrossing(c, 3, root, 1.5, true), 5);
    EXPECT_NEAR(root, 2.0, 1e-3);
    // Downward from 0: (x+1)(x+2)(x-3) = x^3 - 7x - 6 first crosses at -1.
    EXPECT_EQ(BracketPolynomialCrossing({-6, -7, 0, 1}, 3, root, 0.0, false), 5);
    EXPECT_NEAR(root, -1.0, 1e-3);
    EXPECT_EQ(BracketPolynomialCrossing({-4, 1}, 1, root, 1.0, true), 5);  // a straight line
    EXPECT_NEAR(root, 4.0, 1e-9);
}

TEST(PolynomialFits, BracketWithoutACrossingGivesUp) {
    // x^3 + x + 1 has its only root near -0.68: nothing lies above 1, and every Newton search from above
    // wanders; the unbounded search would run about ten million steps.
    const std::vector<float> c{1, 1, 0, 1};
    double root = 123.0;
    EXPECT_EQ(BracketPolynomialCrossing(c, 3, root, 1.0, true), 0);
    EXPECT_DOUBLE_EQ(root, 123.0);
}

TEST(PolynomialFits, BracketFromAStartThatCannotGrowFindsNothing) {
    // Lines and quadratics are solved without Newton steps, so no step budget would end the search: a
    // start that is not a number, or the smallest subnormal (which the outward step leaves unchanged),
    // must end it by itself.
    const std::vector<std::vector<float>> curves{{-4, 1}, {-4, 0, 1}, {}, {1, 1, 0, 1}};
    const double tiny = std::numeric_limits<double>::denorm_min();
    for (const double start : {std::nan(""), tiny, -tiny}) {
        for (const auto& c : curves) {
            for (const bool positive : {true, false}) {
                double root = 123.0;
                EXPECT_EQ(BracketPolynomialCrossing(c, static_cast<int16_t>(c.size()) - 1, root, start, positive), 0);
                EXPECT_DOUBLE_EQ(root, 123.0);
            }
        }
    }
}

TEST(PolynomialFits, BoundedBracketGivesTheUnboundedResultWhereItConverges) {
    const std::vector<std::vector<float>> curves{{-6, 11, -6, 1}, {120, -2, -0.5f, 0.01f}, {-1, 0, 0, 1}};
    const double starts[] = {0.5, 1.5, 2.5, 0.0};
    for (const auto& c : curves) {
        for (const double start : starts) {
            for (const bool positive : {true, false}) {
                double bounded = 0.0, unbounded = 0.0;
                const int16_t a = BracketPolynomialCrossing(c, 3, bounded, start, positive);
                const int16_t b = BracketPolynomialCrossing(c, 3, unbounded, start, positive, INT64_MAX);
                if (b == 5 && a == 5) {
                    EXPECT_DOUBLE_EQ(bounded, unbounded) << start;
                }
            }
        }
    }
}

TEST(PolynomialFits, LeastSquaresReducesTheOrderToThePoints) {
    const std::vector<float> x{0, 1, 3};
    const std::vector<float> y{0, 2, 6};
    int16_t order = 3;
    std::vector<float> c;
    BuildLeastSquaresMatrix(x, y, 2, order, c);
    EXPECT_EQ(order, 1);
    ASSERT_GE(c.size(), 2u);
    EXPECT_NEAR(c[0], 0.0f, 1e-5f);
    EXPECT_NEAR(c[1], 2.0f, 1e-5f);
}

TEST(PolynomialFits, LeastSquaresFitsAParabolaAndAverageLine) {
    std::vector<double> x{0}, y{0};
    for (int i = 1; i <= 6; ++i) {
        x.push_back(i);
        y.push_back(3.0 - 2.0 * i + 0.5 * i * i);
    }
    int16_t order = 2;
    std::vector<double> c;
    BuildLeastSquaresMatrixDouble(x, y, 6, order, c);
    EXPECT_EQ(order, 2);
    EXPECT_NEAR(c[0], 3.0, 1e-9);
    EXPECT_NEAR(c[1], -2.0, 1e-9);
    EXPECT_NEAR(c[2], 0.5, 1e-9);

    std::vector<double> basis;
    FitLeastSquaresBasis(x, y, 6, 1, 3, basis);
    ASSERT_EQ(basis.size(), 3u);
    EXPECT_NEAR(basis[1], -2.0, 1e-9);

    // Scattered points: the line of least squares through (1,1), (2,3), (3,2) is y = 1 + 0.5x.
    int16_t line = 1;
    std::vector<double> l;
    BuildLeastSquaresMatrixDouble({0, 1, 2, 3}, {0, 1, 3, 2}, 3, line, l);
    EXPECT_NEAR(l[0], 1.0, 1e-12);
    EXPECT_NEAR(l[1], 0.5, 1e-12);
}

TEST(PolynomialFits, QuadraticThroughThreePoints) {
    EXPECT_DOUBLE_EQ(QuadraticThroughPoints(2.0, 1.0, 2.0, 3.0, 10.0, 20.123456789, 5.0), 20.123456789);
    // y = x^2 through 1, 2, 4
    EXPECT_NEAR(QuadraticThroughPoints(3.0, 1.0, 2.0, 4.0, 1.0, 4.0, 16.0), 9.0, 1e-9);
}

}  // namespace
