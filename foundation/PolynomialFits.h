// Polynomial values, root finders and least-squares polynomial fits of CommonNumbers.
#pragma once

#include <cstdint>
#include <vector>

namespace CommonNumbers {

// Root-finder statuses of FindPolynomialRoot.
enum PolynomialRootStatus : int16_t {
    kRootConstant = 0,
    kRootNotFound = 1,
    kRootNoRealRoot = 2,
    kRootNegative = 4,
    kRootFound = 5,
    kRootOnlySuitable = 6,
};

// Newton steps that the outward search of BracketPolynomialCrossing may spend; the refining walk back may
// spend twice as many. Together a few milliseconds.
inline constexpr int64_t kBracketNewtonStepBudget = 150000;

// Coefficients c0..cn, index 0 first.
float PolynomialValue(double x, const std::vector<float>& c, int16_t n);
float PolynomialDerivative(double x, const std::vector<float>& c, int16_t n);

// x >= 0 with c0 + c1 x + ... + c4 x^4 = target, by Newton from 0 (at most 501 steps).
float SolvePolynomialNewton(const std::vector<float>& c, float target);

int16_t FindPolynomialRoot(const std::vector<float>& c, int16_t n, double& root, double start, bool flagNegativeRoots);

// 5 with the root when one lies beyond the start in the direction (positive: above it), else 0.
int16_t BracketPolynomialCrossing(const std::vector<float>& c, int16_t n, double& root, double start, bool positive,
                                  int64_t newtonStepBudget = kBracketNewtonStepBudget);

// The positive abscissa where the curve c0 + c1 x + ... reaches zero; 50 for a curve that is all zero or
// starts below zero; -1 when none is found. `flowTolType` is the flow tolerance type of the model whose curve it is
// (FoundationModelSettings): 1 ends the Newton search on a change small relative to the abscissa, otherwise on a
// small change.
double FindCurveFitZeroCrossing(const std::vector<float>& c, int16_t numConstants, int16_t flowTolType);

// Fits c0..c(order) to the points (x(i), y(i)), i = 1..m (index 0 unused). The order drops to m - 1 when
// there are too few points.
void BuildLeastSquaresMatrix(const std::vector<float>& x, const std::vector<float>& y, int32_t m, int16_t& order,
                             std::vector<float>& coefficients);
void BuildLeastSquaresMatrixDouble(const std::vector<double>& x, const std::vector<double>& y, int32_t m,
                                   int16_t& order, std::vector<double>& coefficients);
// The same normal equations from a basis row per point; kind 1 (powers of x) is the only basis.
void FitLeastSquaresBasis(const std::vector<double>& x, const std::vector<double>& y, int32_t m, int16_t basisKind,
                          int16_t numTerms, std::vector<double>& coefficients);

double QuadraticThroughPoints(double x, double x1, double x2, double x3, double y1, double y2, double y3);

// Solves a(1..n, 1..n) x = b(1..n) by Gauss-Jordan elimination without pivoting, in place: b receives x. A pivot
// of magnitude 1e-14 or less leaves its column as it is (the curve fits' normal equations are never that
// degenerate unless the data is). The one implementation the curve fits and the solver share.
void SolveByGaussJordan(std::vector<std::vector<double>>& a, std::vector<double>& b, int n);

}  // namespace CommonNumbers
