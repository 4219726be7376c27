/*
 * Finds the speed at which a machine's curve gives a set rise at a given flow. The fan law
 * supplies the first guess from the rise at the run's speed. Each pass then evaluates the curve
 * and keeps the closest points above and below the target, with damped steps until both exist and
 * quadratic steps afterwards. The machine itself is left unchanged.
 */
#include "solver/flow/CompressorSpeed.h"

#include "foundation/PolynomialFits.h"

#include <cmath>

namespace SOLVMOD {

double ComputeCompressorControlSpeed(const CompressorMachine& c, double W, double targetRise,
                                     const CompressorSuction& s) {
    const double e = targetRise;
    const double d = GetCompressorCurveValue(c, W, -1.0, false, false, s);
    double x;
    if (d == 0.0) x = 10.0;
    else if (e < 0.0) x = 1e-5;
    else x = c.SpeedSolver * std::sqrt(std::fabs(e / d));
    // A machine at rest stays at rest under every step below: a set rise of zero starts just above it.
    if (!(x > 0.0)) x = 1e-5;
    // A bracket counts as set once its rise is above −1e20.
    constexpr double kUnset = -1.1e20;
    double xUpper = kUnset, yUpper = kUnset, xLower = kUnset, yLower = kUnset;
    double xNew = x;
    for (int32_t pass = 0; pass < 10001; ++pass) {
        // Negative rises must come through: cut off at 0, a speed that is too low would look like
        // the right one for a target of 0.
        const double y = GetCompressorCurveValue(c, W, x, false, true, s);
        const bool upperSet = yUpper > -1e20, lowerSet = yLower > -1e20;
        const bool newUpper = y > e && y < yUpper;
        const bool newLower = y < e && y > yLower;
        if (upperSet && lowerSet) {
            xNew = CommonNumbers::QuadraticThroughPoints(e, yLower, y, yUpper, xLower, x, xUpper);
            if (newUpper) {
                xUpper = x;
                yUpper = y;
            } else if (newLower) {
                xLower = x;
                yLower = y;
            } else {
                xNew = (xLower + xUpper) / 2.0;
            }
        } else {
            xNew = y > 0.0 ? x / 2.0 * (1.0 + std::sqrt(std::fabs(e / y))) : x * 1.05;
            // An unset yUpper of −1.1e20 fails y < yUpper, so the first point above the target
            // needs its own test.
            if ((!upperSet && y > e) || newUpper) {
                xUpper = x;
                yUpper = y;
            } else if (newLower) {
                xLower = x;
                yLower = y;
            }
        }
        const double change = xNew != 0.0 ? std::fabs(xNew - x) / std::fabs(xNew) : std::fabs(xNew - x);
        x = xNew;
        if (change < 9.999999747378752e-6) break;
    }
    return xNew;
}

}  // namespace SOLVMOD
