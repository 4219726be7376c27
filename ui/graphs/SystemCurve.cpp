// The system curve of a boundary junction.
#include "ui/graphs/SystemCurve.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "foundation/Version.h"
#include "platform/Prompt.h"

namespace GRAPHICS {

namespace {

// The junction type that imposes a flow. For it the curve sets the flow directly and needs no
// pressure search.
constexpr int16_t kAssignedFlow = 3;
constexpr int32_t kIterationLimit = 10000;
// The two tolerances are mostly relative errors. kUnbounded marks a bracket end that has not been
// found yet.
constexpr double kRefineTolerance = 0.001, kBracketTolerance = 1e-4, kUnbounded = 1e30;
constexpr double kMaxFlowRelaxation = 0.05;
const std::string kCrLf = "\r\n";

// %g keeps six significant digits, so 1234567 reads 1.23457e+06.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void warn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

// A bracket end: a flow and the boundary pressure that gave it.
struct End {
    double flow, pressure;
};

// Why the generation stopped early; the reset follows in every case.
struct Stop {};

// Makes one curve and is used once, since the points gather in out_. It keeps references to the
// request, model and progress window, which must outlive it. Each solve goes through solve(),
// where a cancel or a failed solution throws Stop; run() catches it and puts the model back.
class Generator {
public:
    Generator(const SystemCurveRequest& r, SystemCurveModel& m, CurveProgress& p) : r_(r), m_(m), p_(p) {}

    SystemCurvePoints run();

private:
    void solve(const std::string& status, const std::string& label = {});
    double flow() { return m_.JunctionFlow(r_.Junction, r_.FlowUnit); }
    double boundaryPressureFor(double target, bool low);
    // An empty message ends the generation silently, as for a cancel; otherwise the user is told
    // before the throw.
    [[noreturn]] void fail(const std::string& message) {
        if (!message.empty()) warn(message);
        throw Stop{};
    }
    void reset();

    const SystemCurveRequest& r_;
    SystemCurveModel& m_;
    CurveProgress& p_;
    SystemCurvePoints out_;
    std::string l0_ = "Please wait. Generating system curve." + kCrLf + kCrLf;
    double f0_ = 0, p0_ = 0, dp_ = 0;
    bool rising_ = true;
};

void Generator::solve(const std::string& status, const std::string& label) {
    if (p_.Cancelled()) {
        p_.Close();
        fail({});
    }
    p_.SetLabel(label.empty() ? l0_ + " " + status : label);
    // Handling events here lets the label repaint and a click on Cancel register, which the next
    // call to solve then sees.
    p_.ProcessEvents();
    if (!m_.SolveSilently()) fail({});
}

// Finds the boundary pressure that gives flow T in two stages. The first moves the pressure until
// flows on both sides of T are known, or T is hit closely enough. The second narrows that bracket
// by interpolation. lo and hi are ordered by pressure, so rising_ decides which side a flow
// belongs to.
double Generator::boundaryPressureFor(double T, bool low) {
    const std::string which = low ? "low" : "high";
    double p = p0_, F = f0_;
    End lo{-kUnbounded, -kUnbounded}, hi{kUnbounded, kUnbounded};
    // With flow rising with pressure, a start at flow 10 and a target of 4 makes the start the
    // high end. With falling flow, a start below the target is the high end, since more flow needs
    // less pressure.
    if ((rising_ && f0_ >= T) || (!rising_ && f0_ < T)) hi = {f0_, p0_};
    else lo = {f0_, p0_};
    auto loBounded = [&] { return lo.pressure > -0.99999 * kUnbounded; };
    auto hiBounded = [&] { return hi.pressure < 0.99999 * kUnbounded; };
    auto place = [&](double flowNow, double pressure) {
        if ((rising_ && flowNow < T) || (!rising_ && flowNow >= T)) lo = {flowNow, pressure};
        else hi = {flowNow, pressure};
    };
    int32_t i = 0;
    double e = 1;
    do {
        ++i;
        // The first step is always by dp_, because one known point gives no slope. From 100 with a
        // step of 5 it tries 95 or 105. Incremental mode goes on stepping; otherwise the estimate
        // from the last round is used.
        if (i == 1 || r_.Incremental) {
            if (!loBounded()) p -= dp_;
            else if (!hiBounded()) p += dp_;
        }
        m_.SetBoundaryPressure(r_.Junction, p);
        solve("Bounding pressure at " + which + " flow point, Iteration # = " + std::to_string(i));
        F = flow();
        // A flow of zero cannot be divided by, so the error is then absolute.
        e = F == 0 ? std::fabs(F - T) : std::fabs((F - T) / F);
        double estimate = p;
        const End* against = !loBounded() && p != hi.pressure ? &hi : !hiBounded() && p != lo.pressure ? &lo : nullptr;
        if (against != nullptr) {
            // Equal flows at two pressures would make the slope below divide by zero, and mean
            // that something other than this pressure fixes the flow.
            if (F == against->flow) {
                p_.Close();
                warn("Pressure perturbation at Junction " + std::to_string(r_.Junction) +
                     " did not change the flow rate. It appears that the flow rate is constrained" +
                     " by a compressor/fan, control valve or assigned flow junction. Therefore a system curve cannot be generated." +
                     kCrLf + kCrLf +
                     "If your system is flow constrained by a compressor/fan, you can create the system curve using the Compressor/Fan vs. System Curve tools.");
                fail({});
            }
            // Extends the line through the two known points to T. From 95 with flow 8 against 100
            // with flow 10, a target of 4 gives 95 - 4 * 5 / 2 = 85.
            estimate = p + (T - F) * (against->pressure - p) / (against->flow - F);
        }
        // The flow is filed with the pressure that was solved, before p is replaced by the
        // untested estimate.
        place(F, p);
        if (!r_.Incremental) p = estimate;
    } while (!(hiBounded() && loBounded()) && e >= kBracketTolerance && i <= kIterationLimit);
    if (i > kIterationLimit) fail("Could not bound " + which + " flow case for system curve.");
    if (e < kBracketTolerance) return p;

    i = 0;
    double residual = 1;
    while (residual >= kRefineTolerance && i <= kIterationLimit) {
        ++i;
        // Interpolates between the ends: 100 with flow 10 and 85 with flow 2 give 88.75 for a
        // target of 4.
        p = hi.pressure + (T - hi.flow) * (lo.pressure - hi.pressure) / (lo.flow - hi.flow);
        // Equal flows at the ends give no finite result, and a value outside the bracket would
        // lose it; the midpoint is taken instead.
        if (!std::isfinite(p) || p > hi.pressure || p < lo.pressure) p = (hi.pressure + lo.pressure) / 2;
        m_.SetBoundaryPressure(r_.Junction, p);
        solve("Iterating for pressure at " + which + " flow point, Iteration # = " + std::to_string(i));
        F = flow();
        residual = std::fabs(T) > 0.001 ? std::fabs((F - T) / T) : std::fabs(F - T);
        // Where the flow changes steeply with pressure, the flow error may stay large while the
        // bracket has all but closed. Ends of 100 and 99.95 differ by 0.0005, which is accepted.
        if (residual > kRefineTolerance && hi.pressure != 0) {
            const double width = std::fabs((hi.pressure - lo.pressure) / hi.pressure);
            if (width < kRefineTolerance) residual = width;
        }
        place(F, p);
    }
    if (i > kIterationLimit) fail("Could not converge on " + which + " flow case for system curve.");
    return p;
}

// Cancel is disabled first so that the restoring runs to its end. The archived results must be
// back before they are transferred to the initial guesses, or the guesses would come from the last
// curve point.
void Generator::reset() {
    p_.DisableCancel();
    p_.SetLabel("Please wait for data to be reset." + kCrLf + kCrLf);
    p_.ProcessEvents();
    m_.RestoreJunction(r_.Junction);
    m_.SortObjectIndicesByNumber();
    m_.RestoreArchivedResults();
    m_.TransferResultsToInitialGuesses();
    p_.Close();
}

SystemCurvePoints Generator::run() {
    const double relaxation = m_.FlowRelaxation();
    const bool allowed = m_.AllowValveStateChanges();
    // The relaxation is lowered to the limit but never raised; the old value is put back at the
    // end.
    if (relaxation > kMaxFlowRelaxation) m_.SetFlowRelaxation(kMaxFlowRelaxation);
    m_.SetAllowValveStateChanges(r_.AllowValveStateChanges);
    const int16_t J = r_.Junction;
    // Kept before the first change to the junction, for reset() to restore.
    m_.KeepJunction(J);
    try {
        const int16_t type = m_.JunctionType(J);
        const int16_t yParameter = m_.FirstPipeNumber(J) < 0 ? kPressureStagnationInlet : kPressureStagnationOutlet;
        const int32_t n = r_.DataPoints - 1;
        double s0 = r_.StartFlow;
        const double s1 = r_.EndFlow;
        // A start of zero moves up by one step: an end of 100 and 11 points give n = 10 and a
        // start of 10. The points then run from 10 to 100 in steps of 9. The division needs at
        // least 2 points.
        if (s0 == 0) s0 = (s1 - s0) / n;
        p_.Open("Generating Curve...", l0_);
        // Read from the results the model already holds, before the first solve changes them.
        f0_ = flow();
        p0_ = type == kAssignedFlow ? m_.JunctionOutput(J, yParameter, r_.PressureUnit) : m_.BoundaryPressure(J);
        dp_ = 0.05 * std::fabs(p0_);
        double pLow = 0, pHigh = 0;
        if (type != kAssignedFlow) {
            // A trial at 5% more pressure shows which way the flow moves. Both searches depend on
            // rising_, so this comes before them.
            m_.SetBoundaryPressure(J, p0_ + dp_);
            solve("Determining pressure vs. flow slope...");
            rising_ = flow() >= f0_;
            pLow = boundaryPressureFor(s0, true);
            // The low search leaves its last solution in the model, so the archived results return
            // before the high search, which starts again from f0_ and p0_.
            m_.RestoreArchivedResults();
            pHigh = boundaryPressureFor(s1, false);
        }
        for (int32_t k = 1; k <= n + 1; ++k) {
            const double w = static_cast<double>(k - 1) / n;
            const double x = s0 + w * (s1 - s0);
            // Pressure is spread evenly between the two ends: 80 and 120 give 100 halfway. The
            // flow need not be evenly spread then, so X takes the solved flow and not x.
            if (type == kAssignedFlow) m_.SetAssignedMassFlow(J, x, r_.FlowUnit);
            else m_.SetBoundaryPressure(J, pLow + w * (pHigh - pLow));
            solve(" System Curve, Plot Point # = " + std::to_string(k),
                  l0_ + " Point " + std::to_string(k) + " of " + std::to_string(n + 1) + ", Flow = " + number(x) + " " +
                      r_.FlowUnit + " .");
            out_.X.push_back(type == kAssignedFlow ? x : flow());
            out_.Y.push_back(m_.JunctionOutput(J, yParameter, r_.PressureUnit));
        }
        p_.Close();
    } catch (const Stop&) {
        // The user has been told already where there was something to tell, so no message follows.
        out_.Error = true;
    } catch (const std::exception& error) {
        out_.Error = true;
        warn(error.what());
    }
    // Runs after success, cancel and failure alike, before the two solver settings return to their
    // saved values.
    reset();
    m_.SetFlowRelaxation(relaxation);
    m_.SetAllowValveStateChanges(allowed);
    // A partly made curve is dropped, so a result marked as an error carries no points.
    if (out_.Error) {
        out_.X.clear();
        out_.Y.clear();
    }
    return out_;
}

}  // namespace

SystemCurvePoints GenerateSystemCurvePoints(const SystemCurveRequest& request, SystemCurveModel& model,
                                            CurveProgress& progress) {
    return Generator(request, model, progress).run();
}

// Returns an empty text when neither flag is set, so the caller has nothing to show.
std::string InitialStateCurveWarning(bool extendedTime, bool goalSeek) {
    if (!extendedTime && !goalSeek) return {};
    std::string text;
    if (extendedTime && goalSeek)
        text = std::string("System curve and Pump vs. system curve generation after an YVR and/or VQK run will show the curves based on the very first time step") +
               " and initial user values, not the final YVR and/or VQK results.";
    else if (goalSeek)
        text = "System Curve and Pump vs. System Curve generation after a VQK run will show the curves based on the initial user values, not the final VQK values.";
    else
        text = "System curve and Pump vs. system curve generation after an YVR run will show the curves at the very first time step.";
    text += kCrLf + kCrLf + "To show the curves based on the final results, do the following:" + kCrLf + kCrLf +
            "1. Change to the Output window" + kCrLf + "2. Create a Disconnected Scenario from the View menu" + kCrLf +
            "3. Load that scenario in Scenario Manager" + kCrLf + "4. Generate the curve again";
    // The second way is offered for a goal seek run alone; with extended time it is left out.
    if (goalSeek && !extendedTime)
        text += kCrLf + kCrLf + "Alternatively, you can:" + kCrLf + kCrLf +
                "1. Use the 'Transfer Results to Initial' feature on the Edit menu to update the input values to the VQK results" +
                kCrLf + "2. Rerun the model (you can turn off VQK)" + kCrLf + "3. Generate the curve again";
    return text;
}

}  // namespace GRAPHICS
