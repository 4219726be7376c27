// Polynomial roots and least-squares fits.
#include "foundation/PolynomialFits.h"

#include "foundation/AppGlobals.h"

#include <cmath>

namespace CommonNumbers {

void SolveByGaussJordan(std::vector<std::vector<double>>& a, std::vector<double>& b, int n) {
    for (int k = 1; k <= n; ++k) {
        const double pivot = a[k][k];
        if (std::fabs(pivot) <= 1e-14) continue;
        for (int j = 1; j <= n; ++j) a[k][j] /= pivot;
        b[k] /= pivot;
        for (int i = 1; i <= n; ++i) {
            if (i == k) continue;
            const double factor = a[i][k];
            if (factor == 0.0) continue;
            for (int j = 1; j <= n; ++j) a[i][j] -= factor * a[k][j];
            b[i] -= factor * b[k];
        }
    }
}


namespace {

float coefficient(const std::vector<float>& c, int i) { return i >= 0 && i < static_cast<int>(c.size()) ? c[i] : 0.0f; }

double valueOf(double x, const std::vector<float>& c, int n) {
    double sum = 0.0;
    for (int i = n; i >= 0; --i) sum = sum * x + coefficient(c, i);
    return sum;
}

double derivativeOf(double x, const std::vector<float>& c, int n) {
    double sum = 0.0;
    for (int i = n; i >= 1; --i) sum = sum * x + static_cast<double>(i) * coefficient(c, i);
    return sum;
}

// The relative change of an iterate as the root finders measure it.
double relativeChange(double next, double previous) {
    return next != 0.0 ? std::fabs(next - previous) / std::fabs(next) : std::fabs(next - previous);
}

// The steps a root search may still take; shared by the searches of one bracketing call.
struct StepBudget {
    int64_t remaining;
};

int16_t findPolynomialRoot(const std::vector<float>& c, int16_t n, double& root, double start, bool flagNegative,
                           StepBudget* budget) {
    int degree = n;
    while (degree > 0 && coefficient(c, degree) == 0.0f) --degree;
    if (degree <= 0) return kRootConstant;

    const double c0 = coefficient(c, 0);
    const double c1 = coefficient(c, 1);
    if (degree == 1) {
        root = -c0 / c1;
        return root < 0.0 && flagNegative ? kRootNegative : kRootOnlySuitable;
    }
    if (degree == 2) {
        const double c2 = coefficient(c, 2);
        const double discriminant = c1 * c1 - 4.0 * c2 * c0;
        if (discriminant < 0.0) return kRootNoRealRoot;
        if (discriminant == 0.0) {
            root = -c1 / (2.0 * c2);
            return root < 0.0 && flagNegative ? kRootNegative : kRootOnlySuitable;
        }
        const double r1 = (-c1 + std::sqrt(discriminant)) / (2.0 * c2);
        const double r2 = (-c1 - std::sqrt(discriminant)) / (2.0 * c2);
        if (r1 < 0.0 && r2 < 0.0 && flagNegative) {
            root = std::max(r1, r2);
            return kRootNegative;
        }
        if (r1 >= 0.0 && r2 >= 0.0) {
            root = std::min(r1, r2);
            return kRootFound;
        }
        if (r1 >= 0.0 || r2 >= 0.0) {
            root = r1 >= 0.0 ? r1 : r2;
            return kRootOnlySuitable;
        }
        return kRootNotFound;
    }

    // Damped Newton: a twentieth of the full step keeps the iterate from jumping between roots.
    double x = start;
    for (int step = 1; step <= 10001; ++step) {
        if (budget != nullptr && budget->remaining-- <= 0) return kRootNotFound;
        double slope = derivativeOf(x, c, degree);
        if (slope == 0.0) slope = 1e-11;
        const double next = x - 0.05 * valueOf(x, c, degree) / slope;
        // Once the iterate is not a finite number it can never settle: the remaining steps change nothing.
        if (!std::isfinite(next)) return kRootNotFound;
        const double change = relativeChange(next, x);
        x = next;
        if (change < 1e-5) {
            root = x;
            return x < 0.0 && flagNegative ? kRootNegative : kRootFound;
        }
    }
    return kRootNotFound;
}

// Normal equations of a power fit of `terms` coefficients, solved in place; returns c0..c(terms-1).
template <typename Real>
std::vector<double> fitPowers(const std::vector<Real>& x, const std::vector<Real>& y, int m, int terms) {
    std::vector<std::vector<double>> a(terms + 1, std::vector<double>(terms + 1, 0.0));
    std::vector<double> b(terms + 1, 0.0);
    for (int p = 1; p <= m; ++p) {
        const double xp = static_cast<double>(x[p]);
        const double yp = static_cast<double>(y[p]);
        std::vector<double> powers(2 * terms, 1.0);
        for (int e = 1; e < 2 * terms; ++e) powers[e] = powers[e - 1] * xp;
        for (int j = 1; j <= terms; ++j) {
            for (int k = 1; k <= terms; ++k) a[j][k] += powers[j + k - 2];
            b[j] += yp * powers[j - 1];
        }
    }
    SolveByGaussJordan(a, b, terms);
    return std::vector<double>(b.begin() + 1, b.end());
}

template <typename Real>
void buildLeastSquares(const std::vector<Real>& x, const std::vector<Real>& y, int32_t m, int16_t& order,
                       std::vector<Real>& coefficients) {
    const int32_t points = std::min<int32_t>(m, static_cast<int32_t>(std::min(x.size(), y.size())) - 1);
    if (order + 1 >= points) order = static_cast<int16_t>(std::max(points - 1, 0));
    if (order < 0) order = 0;
    const auto solution = points > 0 ? fitPowers(x, y, points, order + 1) : std::vector<double>(order + 1, 0.0);
    if (static_cast<int>(coefficients.size()) < order + 1) coefficients.resize(order + 1);
    for (int k = 0; k <= order; ++k) coefficients[k] = static_cast<Real>(solution[k]);
}

}  // namespace

float PolynomialValue(double x, const std::vector<float>& c, int16_t n) { return static_cast<float>(valueOf(x, c, n)); }

float PolynomialDerivative(double x, const std::vector<float>& c, int16_t n) {
    return static_cast<float>(derivativeOf(x, c, n));
}

float SolvePolynomialNewton(const std::vector<float>& c, float target) {
    double x = 0.0;
    float change = 1.0f;
    for (int count = 0; change >= 1e-5f && count <= 500; ++count) {
        const double f = valueOf(x, c, 4) - target;
        double slope = derivativeOf(x, c, 4);
        if (slope == 0.0) slope = 1e-11;  // a flat start must not divide by zero
        const double next = std::fabs(x - f / slope);
        change = static_cast<float>(relativeChange(next, x));
        x = next;
    }
    return static_cast<float>(x);
}

int16_t FindPolynomialRoot(const std::vector<float>& c, int16_t n, double& root, double start, bool flagNegativeRoots) {
    return findPolynomialRoot(c, n, root, start, flagNegativeRoots, nullptr);
}

int16_t BracketPolynomialCrossing(const std::vector<float>& c, int16_t n, double& root, double start, bool positive,
                                  int64_t newtonStepBudget) {
    StepBudget budget{newtonStepBudget};
    const double s = positive ? 1.0 : -1.0;
    const double reference = start != 0.0 ? s * start * (1.0 + 1e-5) : s * 1e-5;
    const double origin = start != 0.0 ? start : s * 1e-5;
    const auto beyondReference = [&](double r) { return positive ? r > reference : r < reference; };

    double x = origin;
    double found = 0.0;
    while (true) {
        const double previous = x;
        x *= 1.05;
        // A start that is not a number, or one so small a subnormal that the step cannot grow it, ends
        // the search too.
        if (!(std::fabs(x) <= 1e10) || x == previous) return 0;
        double candidate = 0.0;
        const int16_t status = findPolynomialRoot(c, n, candidate, x, false, &budget);
        if (status > kRootNegative && beyondReference(candidate)) {
            found = candidate;
            break;
        }
        if (budget.remaining <= 0) return 0;
    }

    // Walk back from the start toward the root found, to take the nearest crossing beyond the start.
    budget.remaining = newtonStepBudget > INT64_MAX / 2 ? INT64_MAX : 2 * newtonStepBudget;
    root = found;
    const double limit = found / (1.0 + 1e-5);
    for (int i = 1; i <= 1000; ++i) {
        const double guess = origin + (i / 1000.0) * (found - origin);
        double candidate = 0.0;
        const int16_t status = findPolynomialRoot(c, n, candidate, guess, false, &budget);
        if (status <= kRootNegative) {
            if (budget.remaining <= 0) break;
            continue;
        }
        root = candidate;
        const bool between = positive ? (candidate > reference && candidate < limit)
                                      : (candidate < reference && candidate > limit);
        if (between) break;
    }
    return 5;
}

double FindCurveFitZeroCrossing(const std::vector<float>& c, int16_t numConstants, int16_t flowTolType) {
    bool allZero = true;
    for (int i = 0; i < numConstants; ++i)
        if (coefficient(c, i) != 0.0f) allZero = false;
    if (allZero || coefficient(c, 0) < 0.0f) return 50.0;

    const int degree = numConstants - 1;
    if (numConstants == 3 && coefficient(c, 2) != 0.0f) {
        const double c0 = coefficient(c, 0), c1 = coefficient(c, 1), c2 = coefficient(c, 2);
        const double discriminant = c1 * c1 - 4.0 * c2 * c0;
        if (discriminant <= 0.0) return -1.0;
        const double a = (-std::sqrt(discriminant) - c1) / (2.0 * c2);
        const double b = (std::sqrt(discriminant) - c1) / (2.0 * c2);
        if (a > 0.0 && b > 0.0) return std::min(a, b);
        if (a > 0.0) return a;
        if (b > 0.0) return b;
        return -1.0;
    }

    for (int restart = 0; restart <= 1000; ++restart) {
        double x = static_cast<double>(restart) * restart;
        for (int step = 1; step <= 50; ++step) {
            double slope = derivativeOf(x, c, degree);
            if (slope == 0.0) slope = 1e-11;
            const double next = x - valueOf(x, c, degree) / slope;
            const double scale = flowTolType == 1 && next != 0.0 ? next : 1.0;
            const bool converged = std::fabs(next - x) / scale < 0.001;
            x = next;
            if (!std::isfinite(x)) break;
            if (converged) {
                if (x > 0.0) return x;
                break;
            }
        }
    }
    return -1.0;
}

void BuildLeastSquaresMatrix(const std::vector<float>& x, const std::vector<float>& y, int32_t m, int16_t& order,
                             std::vector<float>& coefficients) {
    buildLeastSquares(x, y, m, order, coefficients);
}

void BuildLeastSquaresMatrixDouble(const std::vector<double>& x, const std::vector<double>& y, int32_t m,
                                   int16_t& order, std::vector<double>& coefficients) {
    buildLeastSquares(x, y, m, order, coefficients);
}

void FitLeastSquaresBasis(const std::vector<double>& x, const std::vector<double>& y, int32_t m, int16_t basisKind,
                          int16_t numTerms, std::vector<double>& coefficients) {
    if (basisKind != 1 || numTerms <= 0) return;
    const int32_t points = std::min<int32_t>(m, static_cast<int32_t>(std::min(x.size(), y.size())) - 1);
    std::vector<std::vector<double>> a(numTerms + 1, std::vector<double>(numTerms + 1, 0.0));
    std::vector<double> b(numTerms + 1, 0.0);
    std::vector<double> row(numTerms + 1);
    for (int p = 1; p <= points; ++p) {
        row[1] = 1.0;
        for (int t = 2; t <= numTerms; ++t) row[t] = row[t - 1] * x[p];
        for (int j = 1; j <= numTerms; ++j) {
            for (int k = j; k <= numTerms; ++k) a[j][k] += row[j] * row[k];
            b[j] += y[p] * row[j];
        }
    }
    for (int j = 1; j <= numTerms; ++j)
        for (int k = 1; k < j; ++k) a[j][k] = a[k][j];
    SolveByGaussJordan(a, b, numTerms);
    if (static_cast<int>(coefficients.size()) < numTerms) coefficients.resize(numTerms);
    for (int k = 0; k < numTerms; ++k) coefficients[k] = b[k + 1];
}

double QuadraticThroughPoints(double x, double x1, double x2, double x3, double y1, double y2, double y3) {
    if (x == x1) return y1;
    if (x == x2) return y2;
    if (x == x3) return y3;
    const std::vector<double> xs{0.0, x1, x2, x3};
    const std::vector<double> ys{0.0, y1, y2, y3};
    int16_t order = 2;
    std::vector<double> c(3, 0.0);
    BuildLeastSquaresMatrixDouble(xs, ys, 3, order, c);
    double value = 0.0;
    for (int k = order; k >= 0; --k) value = value * x + c[k];
    return value;
}

}  // namespace CommonNumbers
