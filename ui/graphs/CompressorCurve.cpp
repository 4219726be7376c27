// Compressor/fan curves against the system curve.
#include "ui/graphs/CompressorCurve.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "foundation/Version.h"
#include "platform/Prompt.h"

namespace GRAPHICS {

namespace {

// Values for SetSpecialCondition. A condition of 2 takes a valve, or a downstream machine of a
// series group, out of control for the runs; 0 leaves a valve to its own control.
constexpr int16_t kFullyOpen = 2, kNoSpecialCondition = 0;
// A system point is marked once it exceeds 1.25 times the highest compressor rise found: with a
// peak of 100, 125 stays plain and 126 is marked.
constexpr double kFarAboveCurve = 1.25;
const std::string kCrLf = "\r\n";

// Six significant digits without trailing zeros, for the progress label alone: 11.111111 reads
// 11.1111 and 50.0 reads 50.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Why the generation stopped early; the reset follows.
struct Stop {};

// Serves one request and is then discarded, since out_ and kept_ start empty and only grow. The
// request, model and progress are held by reference, so they must outlive run().
class Generator {
public:
    Generator(const CompressorCurveRequest& r, CompressorCurveModel& m, CurveProgress& p) : r_(r), m_(m), p_(p) {}
    CompressorCurvePoints run();

private:
    // A parallel or series request that names just one compressor is handled as a single curve.
    bool composite() const { return r_.CurveType != kSingleCompressor && r_.Compressors.size() >= 2; }
    bool parallel() const { return r_.CurveType == kParallelCompressors; }
    // Takes a plot flow and returns a plotted rise. With a MassFactor of 2 and a PsiFactor of 3,
    // flow 10 is looked up at 20 lbm/sec, and a rise of 56 psi comes back as 168.
    double curveValue(int16_t J, double x, double speed, double density) {
        return m_.CurveRise(J, x * r_.MassFactor, speed, density) * r_.PsiFactor;
    }
    // The model reports a loss across the junction, so a machine that raises the pressure has a
    // negative one; a loss of -12 becomes a needed rise of 12.
    double systemValue(int16_t J) { return -m_.JunctionOutput(J, kPressureLossStagnationTotal, r_.PressureUnit); }
    void solvePoint(int32_t k, int32_t count, double x);
    void single();
    void multiple();
    void finish(bool normal);

    const CompressorCurveRequest& r_;
    CompressorCurveModel& m_;
    CurveProgress& p_;
    CompressorCurvePoints out_;
    // Junctions whose copies have been taken so far. finish() restores exactly these, so a failure
    // halfway through the copying does not ask for a copy that was not made.
    std::vector<int16_t> kept_;
    const std::string l0_ = "Please wait. Generating compressor/fan curve vs. system curve." + kCrLf + kCrLf;
};

// Events are handled after the cancel test, so a press made during one point takes effect at the
// start of the next. A failed solve leaves by the same Stop as a cancel.
void Generator::solvePoint(int32_t k, int32_t count, double x) {
    if (p_.Cancelled()) throw Stop{};
    p_.SetLabel(l0_ + " Point " + std::to_string(k) + " of " + std::to_string(count) + ", Flow = " + number(x) + " " +
                r_.FlowUnit + " .");
    p_.ProcessEvents();
    if (!m_.SolveSilently()) throw Stop{};
}

void Generator::single() {
    const int16_t J = r_.Compressors.front();
    // A single curve has as many points as requested: 10 data points make 9 intervals and so 10
    // flows.
    const int32_t n = r_.DataPoints - 1;
    const std::vector<double> flows = CurvePlotFlows(r_.StartFlow, r_.EndFlow, n);
    const bool c = out_.CurvePlotted;
    // Both values describe the last solution and are read before the machine is switched to a
    // fixed flow, which would change them.
    const double rho = m_.OutletDensity(J), speed = m_.SpeedFactor(J);
    double R = 0, M = 0;
    if (c) {
        R = m_.RunoutPlotFlow(J, r_.MassFactor, rho, speed);
        bool clamped = false;
        double lastX = 0, lastY = 0;
        for (double x : flows) {
            // The first flow at or past the runout is moved onto it, and later ones repeat that
            // point as marked. With flows 10, 20, 30, 40 and a runout of 25, the curve gets 10,
            // 20, 25 and a marked 25.
            if (!clamped && R > 0 && x >= R) {
                x = R;
                clamped = true;
            }
            double y = curveValue(J, x, speed, rho);
            M = std::max(M, y);
            y = std::max(y, 0.0);
            const bool beforeRunout = R >= x || R <= 0;
            if (beforeRunout) {
                lastX = x;
                lastY = y;
            }
            out_.Curve.X.push_back(lastX);
            out_.Curve.Y.push_back(lastY);
            out_.Curve.Marked.push_back(!beforeRunout);
        }
    }
    // The curve data must be kept before the switch to a fixed flow; the density pass in the loop
    // below still evaluates it.
    m_.KeepCurve(J);
    m_.SetFixedMassFlow(J, r_.FlowUnit);
    for (int16_t valve : r_.ControlValves) {
        const bool neglected = std::find(r_.NeglectedValves.begin(), r_.NeglectedValves.end(), valve) != r_.NeglectedValves.end();
        m_.SetSpecialCondition(valve, neglected ? kFullyOpen : kNoSpecialCondition);
    }
    p_.Open("Generating Curve...", l0_);
    // A count of 0 is taken as one machine, which also keeps the division of the plot flow valid.
    const int16_t machines = std::max<int16_t>(m_.NumberParallelPumps(J), 1);
    const bool rescale = c && m_.CompressorBaseDensity(J) > 0;
    bool clamped = false;
    for (int32_t k = 1; k <= n + 1; ++k) {
        double x = flows[static_cast<size_t>(k - 1)];
        m_.SetDesignFlow(J, x / machines);
        solvePoint(k, n + 1, x);
        const double y = systemValue(J);
        out_.System.X.push_back(x);
        out_.System.Y.push_back(y);
        out_.System.Marked.push_back(c && y > kFarAboveCurve * M);
        if (!rescale) continue;
        // A curve scaled by density follows the density each run finds at the outlet.
        if (!clamped && R > 0 && x >= R) {
            x = R;
            clamped = true;
        }
        // A density of -1 asks for that of the current solution, so this has to follow solvePoint.
        // Just the Y value is replaced; the X values stay from the first pass.
        const double value = curveValue(J, x, speed, -1);
        M = std::max(M, value);
        if (R >= x || R <= 0) out_.Curve.Y[static_cast<size_t>(k - 1)] = std::max(value, 0.0);
    }
}

// Here x is the flow through one machine of the group; point() turns it into the plotted flow and
// rise.
void Generator::multiple() {
    const auto N = static_cast<int16_t>(r_.Compressors.size());
    const int32_t n = r_.DataPoints;
    const bool c = out_.CurvePlotted;
    std::vector<double> rho, speed;
    for (int16_t J : r_.Compressors) {
        rho.push_back(m_.OutletDensity(J));
        speed.push_back(m_.SpeedFactor(J));
    }
    // For a range of 0 to 60 and two parallel machines, each is run from 0 to 30, and point()
    // multiplies the flow by two again for the plot.
    const double share = parallel() ? N : 1;
    const std::vector<double> flows = CurvePlotFlows(r_.StartFlow / share, r_.EndFlow / share, n);
    // Parallel machines share the flow and each adds the same rise; in series one flow passes every machine
    // and their rises add.
    auto point = [&](double x, double sum) { return parallel() ? std::pair{x * N, sum / N} : std::pair{x, sum}; };
    auto curveSum = [&](double x, bool current) {
        double sum = 0;
        for (size_t i = 0; i < r_.Compressors.size(); ++i)
            sum += std::max(curveValue(r_.Compressors[i], x, speed[i], current ? -1 : rho[i]), 0.0);
        return sum;
    };
    double M = 0;
    if (c) {
        for (double x : flows) {
            const auto [px, py] = point(x, curveSum(x, false));
            out_.Curve.X.push_back(px);
            out_.Curve.Y.push_back(py);
            out_.Curve.Marked.push_back(false);
            M = std::max(M, py);
        }
    }
    // Stays false for a series group, whose curves are not kept, so its compressor curve remains
    // as first computed.
    bool rescale = false;
    if (parallel()) {
        for (int16_t J : r_.Compressors) {
            m_.KeepCurve(J);
            m_.SetFixedMassFlow(J, r_.FlowUnit);
            rescale = rescale || m_.CompressorBaseDensity(J) > 0;
        }
    } else {
        m_.SetFixedMassFlow(r_.Compressors.front(), r_.FlowUnit);
        for (size_t i = 1; i < r_.Compressors.size(); ++i) m_.SetSpecialCondition(r_.Compressors[i], kFullyOpen);
    }
    for (int16_t valve : r_.NeglectedValves) m_.SetSpecialCondition(valve, kFullyOpen);
    p_.Open("Generating Curve...", l0_);
    for (int32_t k = 1; k <= n + 1; ++k) {
        const double x = flows[static_cast<size_t>(k - 1)];
        if (parallel())
            for (int16_t J : r_.Compressors) m_.SetDesignFlow(J, x / std::max<int16_t>(m_.NumberParallelPumps(J), 1));
        else
            m_.SetDesignFlow(r_.Compressors.front(), x);
        solvePoint(k, n + 1, x);
        double sum = 0;
        for (int16_t J : r_.Compressors) sum += systemValue(J);
        const auto [px, py] = point(x, sum);
        out_.System.X.push_back(px);
        out_.System.Y.push_back(py);
        out_.System.Marked.push_back(py > kFarAboveCurve * M);
        if (c && rescale) out_.Curve.Y[static_cast<size_t>(k - 1)] = point(x, curveSum(x, true)).second;
    }
}

// Every end puts the machines and valves back, solves the restored model and brings the archived results back
// last, so that neither the model nor its results keep anything of the curve's runs.
void Generator::finish(bool normal) {
    p_.DisableCancel();
    p_.SetLabel(normal ? "Curve data has been generated. Please wait for data to be displayed." + kCrLf + kCrLf
                       : "Please wait for data to be reset." + kCrLf + kCrLf);
    p_.ProcessEvents();
    // The copies go back in the reverse of the order in which they were taken.
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) m_.RestoreJunction(*it);
    if (composite()) {
        if (normal) m_.UpdateModelStatus();
        else m_.ResetControlValveStates();
    }
    m_.SolveSilently();
    m_.RestoreArchivedResults();
    m_.SortObjectIndicesByNumber();
    p_.Close();
}

CompressorCurvePoints Generator::run() {
    const bool allowed = m_.AllowValveStateChanges();
    m_.SetAllowValveStateChanges(r_.AllowValveStateChanges);
    std::vector<int16_t> types;
    for (int16_t J : r_.Compressors) types.push_back(m_.CompressorType(J));
    // The types must be read before the switch to a fixed flow, after which a machine no longer
    // reports that it runs on its curve.
    out_.CurvePlotted = CompressorCurvesPlotted(composite() ? r_.CurveType : int16_t{kSingleCompressor}, types);
    bool normal = false;
    try {
        for (int16_t J : r_.Compressors) {
            m_.KeepJunction(J);
            kept_.push_back(J);
        }
        for (int16_t valve : r_.ControlValves) {
            m_.KeepJunction(valve);
            kept_.push_back(valve);
        }
        if (composite()) multiple();
        else single();
        normal = true;
    } catch (const Stop&) {
    } catch (const std::exception& error) {
        platform::MsgBox(error.what(), platform::vbExclamation, Version::Texts().AppTitle);
    }
    // Outside the try block, so a cancel, a failed solve and a reported exception all pass through
    // the same restoring steps as a normal end.
    finish(normal);
    m_.SetAllowValveStateChanges(allowed);
    if (!normal) {
        out_.Error = true;
        out_.Curve = {};
        out_.System = {};
    }
    return out_;
}

}  // namespace

bool CompressorCurvesPlotted(int16_t curveType, const std::vector<int16_t>& types) {
    if (types.empty()) return false;
    if (curveType == kSingleCompressor) return types.front() <= 0;
    return std::none_of(types.begin(), types.end(), [](int16_t t) { return t > 0; });
}

std::vector<double> CurvePlotFlows(double start, double end, int32_t n) {
    std::vector<double> flows;
    if (n < 1) return flows;
    // A range of 0 to 100 in 9 intervals starts at 11.11 instead of 0 and divides the rest evenly,
    // ending at 100. A start other than 0 is used as given.
    const double s0 = start == 0 ? (end - start) / n : start;
    for (int32_t k = 1; k <= n + 1; ++k) flows.push_back(s0 + static_cast<double>(k - 1) / n * (end - s0));
    return flows;
}

CompressorCurvePoints GenerateCompressorCurvePoints(const CompressorCurveRequest& request, CompressorCurveModel& model,
                                                    CurveProgress& progress) {
    CompressorCurvePoints none;
    none.Error = true;
    // Refused before the model is touched. One data point would leave a single curve with no
    // interval and an empty list of flows.
    if (request.Compressors.empty() || request.DataPoints < 2) return none;
    return Generator(request, model, progress).run();
}

}  // namespace GRAPHICS
