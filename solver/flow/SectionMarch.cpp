// The section march of a pipe (Mach number march, length march and their limited forms): computing sections
// from the inlet, each solved by local iteration on the compressible-flow relations with friction, fittings,
// heat transfer, property changes and a body force, until the outlet or the Mach limit.
#include <algorithm>
#include <cmath>

#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "platform/Events.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/PipeSectionResults.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "units/UnitsConversion.h"

namespace SOLVMOD {

using namespace detail;

namespace {

constexpr float kEndFraction = 0.9999999f;
constexpr int32_t kMostSections = 100000;  // a bound no real pipe reaches: the march never loops without end
// When a trial asks the pipe's friction relation whether the rest of the pipe chokes. From the inlet the relation
// chokes pipes whose coarse opening sections carry the flow to the outlet (on the drawn meshes, pipes up to 1.41
// times its length to the limit), so there it must find the pipe half as long again; from the march's own state
// two sections in, the relation itself has agreed with the whole march on every leg of the meshes measured.
constexpr double kInletLengthShare = 1.5;
constexpr int32_t kSectionsBeforeTheRelation = 2;

double LogRatio(double a, double b) { return (a > 0.0 && b > 0.0) ? std::log(a / b) : 0.0; }

// ln(T02/T01), or its difference form where a stagnation temperature is not positive.
double TemperatureLogRatio(double T02, double T01) {
    if (T02 > 0.0 && T01 > 0.0) return std::log(T02 / T01);
    const double mean = (T02 + T01) / 2.0;
    return mean != 0.0 ? (T02 - T01) / mean : 0.0;
}

struct March {
    const FlowRun& run;
    int32_t pipe;
    double flow;
    SolverPipe& p;
    double L, D, R;
    bool bodyOn;
    double sign;

    // The body acceleration (g's) at mid-section.
    double acceleration(double x, double dL) const {
        if (!bodyOn) return 0.0;
        if (run.flow.SystemProperties.AccelerationSource == 1) {
            const double r = p.ElevationFeetAt[flow >= 0.0 ? 1 : 2] + (x + dL / 2.0) * p.SinePipe;
            const double w = 6.2831854 * std::fabs(run.flow.SystemProperties.Gravity) / 60.0;
            return -r / kGc * w * w;
        }
        return run.flow.SystemProperties.Gravity;
    }
    // Section j of the wall profile at a state; the overall and internal coefficients there come back.
    void fillWallSection(int32_t j, const PointState& s, double& U, double& hi) {
        std::array<double, 7> faces{};
        faces.fill(-1.0);
        ComputeWallHeatTransfer(run, pipe, flow, s.T, s.P, p.AmbientTemperatureDegR, faces, U, hi);
        faces[0] = ClampTemperatureToPropertyRange(run, s.T);
        faces[6] = p.AmbientTemperatureDegR;
        for (int i = 0; i <= 6; ++i) p.PipeWallHT.TempProfile(i, j, faces[static_cast<size_t>(i)]);
    }
};

// One section's local iteration: what it solves for, how close it must come, and how it has fared.
struct SectionPasses {
    bool converged = false;
    int32_t kpass = 0, m = 0, s = 0, w = 0;
    double dLprev = 0.0;
    int32_t counter = -1;
    double best = 0.0;
    double tol = 0.0, N = 0.0;
    const char* lastName = "Stagnation Pressure";
    int16_t lastCode = 304;
    double lastChange = 0.0;
    SectionTransfer transfer;
    double dLconverged = 0.0;

    void restartWatch() {
        counter = -1;
        best = 0.0;
    }
    // The change of this pass, watched for a stall once it is near the tolerance; true when the watch gave up.
    bool watch(const FlowRun& run, int32_t pipe, const char* name, int16_t code, double change) {
        lastName = name;
        lastCode = code;
        lastChange = change;
        if (change < 100.0 * tol && run.flow.Settings.AutoDetectLocal) {
            CheckLocalConvergenceProgress(run, -pipe, name, code, change, tol, counter, best);
            return counter == -2;
        }
        return false;
    }
};

// The march along one pipe, section by section: the working method switches between fixed-length sections (by
// pressure or by Mach number) and sections whose length follows a Mach step, as each section fares.
class LegWalk {
public:
    LegWalk(const FlowRun& run, int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
            double& hydrostatic, double machLimit, PipeMarchUse use)
        : run_(run), fd_(run.flow), settings_(run.flow.Settings), p_(run.flow.pipe(pipe)), pipe_(pipe), flow_(flow),
          in_(in), out_(out), Cp_(Cp), hydrostatic_(hydrostatic), record_(use == PipeMarchUse::Recorded),
          trial_(use == PipeMarchUse::Trial),
          mk_{run, pipe, flow, p_, p_.LengthTotalFeet, p_.IDFeet, PipeGasConstant(run, pipe),
              p_.SinePipe != 0.0f && run.flow.SystemProperties.Gravity != 0.0f, flow >= 0.0 ? 1.0 : -1.0},
          L_(mk_.L), D_(mk_.D), R_(mk_.R), isothermal_(p_.HeatTransferModel == 1),
          maxLocal_(settings_.MaximumLocalIterations), askedLimit_(machLimit), Mlim_(machLimit),
          method_(settings_.Method), work_(method_),
          dM_(settings_.MachSize > 0.0f ? settings_.MachSize : 0.01) {}

    void march() {
        if (!begin()) return;
        if (trial_ && restReachesLimit(kInletLengthShare)) return giveUpAsChoked();
        while (out_.M < Mlim_ && x_ <= L_ * kEndFraction && j_ < kMostSections) {
            // A pipe marched in thousands of sections takes long enough for the person to notice a window that
            // stands still: the window has its turn between sections (the desktop limits how often).
            platform::DoEvents();
            SectionPasses sec = startSection();
            if (!iterate(sec)) return;
            if (sec.kpass > maxLocal_)
                RecordLocalIterationFailure(run_, -pipe_, sec.lastName, sec.lastCode, sec.lastChange, sec.tol);
            if ((isothermal_ && out_.M > 1.0 / std::sqrt(out_.k)) || (!isothermal_ && out_.M > 1.0)) break;
            if (!advance(sec)) return;
            if (trial_ && j_ >= kSectionsBeforeTheRelation && restReachesLimit(1.0)) return giveUpAsChoked();
            if ((work_ == 3 || work_ == 5) && x_ + dL_ > L_ / kEndFraction) dL_ = L_ - x_;
            if (!(dL_ > 0.0)) break;
        }
    }

private:
    // The friction at the inlet, the working method and the first section's length; the inlet recorded.
    bool begin() {
        const double kfit = pipe_ < static_cast<int32_t>(fd_.PipeLossFactors.size())
                                ? fd_.PipeLossFactors[static_cast<size_t>(pipe_)]
                                : 0.0;
        hydrostatic_ = 0.0;
        if (!(out_.M > 0.0) || out_.M >= Mlim_) out_ = in_;

        RefreshMixture(run_, pipe_);
        {
            double rho = 0.0, k = 0.0, a = 0.0;
            float mu = 0.0f;
            const float re = ComputeReynoldsNumber(run_, pipe_, flow_, in_.T, in_.P, 0, 0, rho, k, a, mu);
            if (PropertyFailed(run_)) return false;
            feff_ = ComputeFrictionFactor(run_, pipe_, re) + (L_ > 0.0 ? static_cast<float>(kfit * D_ / L_) : 0.0f);
        }
        if ((method_ == 2 || method_ == 4) && feff_ != 0.0f) {
            work_ = 3;
            start_ = true;
            dL_ = Lmax_ = method_ == 2 ? L_ : L_ / std::max<int16_t>(p_.NumCompSectionsMin, 1);
            startWallSections(1);
            p_.NumCompSections = 1;
        } else {
            if (method_ == 2 || method_ == 4) work_ = 3;
            const int16_t n = p_.NumCompSectionsMin;
            if (n < 1) {
                dL_ = L_;
                startWallSections(1);
            } else {
                dL_ = L_ / n;
                startWallSections(n);
                p_.NumCompSections = n;
            }
            if (CommonStrings::IsStringDefined(settings_.SegmentUnits)) {
                const double factor = Units::GetLengthFactorFromFeet(settings_.SegmentUnits);
                const double step = factor > 0.0 ? settings_.Segments / factor : 0.0;
                if (step > 0.0 && step < L_) dL_ = step;
            }
            Lmax_ = dL_;
        }
        dP_ = setupDrop(dL_);
        if (p_.HeatTransferModel == 2) {
            mk_.fillWallSection(0, in_, U_, hi_);
            if (PropertyFailed(run_)) return false;
        }
        if (record_) {
            PointState s = in_;
            RecordPipeSectionResults(run_, 0, 0.0, pipe_, flow_, s.P0, s.T0, s.h0, s.M, s.T, s.P, s.Z, 0.0, feff_, U_,
                                     hi_);
            if (PropertyFailed(run_)) return false;
        }
        return true;
    }

    // From the present section's inlet, at its friction and ratio of specific heats, the pipe's closed-form
    // relation reaches the Mach limit within the given share of the rest of the pipe; a body force, which the
    // relation leaves out, keeps the march.
    bool restReachesLimit(double share) const {
        if (mk_.bodyOn || !(D_ > 0.0)) return false;
        return FrictionRelationReachesMachLimit(p_.HeatTransferModel, in_.M, in_.k, Mlim_,
                                                feff_ * (L_ - x_) / D_ / share);
    }

    // The caller sees the limit at the outlet, as after the Mach steps up to it: a trial asks no more. An
    // isothermal march moves its own limit to the present ratio of specific heats; the caller judges by the limit
    // it asked for.
    void giveUpAsChoked() { out_.M = std::max(Mlim_, askedLimit_); }

    double setupDrop(double length) const {
        const double F = feff_ > 0.0f ? feff_ : 0.02;
        return in_.k * in_.M * in_.M / 2.0 * length * F / D_;
    }

    SectionPasses startSection() {
        SectionPasses sec;
        sec.dLprev = dL_;
        if (work_ == 3 || work_ == 5) {
            out_.P0 = in_.P0 - dP_;
            sec.tol = 5e-5;
            sec.N = 1e-5;
        } else {
            out_.M = in_.M + dM_;
            sec.tol = 1e-5;
            sec.N = 0.0;
        }
        sec.transfer.feff = feff_;
        sec.dLconverged = dL_;
        return sec;
    }

    // The section's passes until it converges, runs out of passes or gives up; false when the march must stop.
    bool iterate(SectionPasses& sec) {
        for (;;) {
            if (sec.converged || sec.kpass > maxLocal_ || out_.M > Mlim_) break;
            ++sec.kpass;
            const double a = mk_.acceleration(x_, dL_);
            const double dz = mk_.sign * dL_ * p_.SinePipe;
            const double TZ = (in_.T * in_.Z + out_.T * out_.Z) / 2.0;
            const double E = mk_.bodyOn && TZ * R_ != 0.0 ? a * dz / (TZ * R_) * kInverseJ : 0.0;
            bool gaveUp = false;
            if ((work_ == 3 || work_ == 5) && in_.M < Mlim_ - 0.01 - dM_ && (work_ != 5 || sec.m < 10)) {
                if (!passAtPressure(sec, a, dz, E, gaveUp)) return false;
            } else if (work_ == 3 || work_ == 5) {
                if (!passAtMach(sec, a, dz, E, gaveUp)) return false;
            } else if (!passForLength(sec, a, dz, TZ, gaveUp)) {
                return false;
            }
            if (fd_.SolverStatus <= -5) return false;
            ++sec.m;
            const bool switched = changeWorkAfterPass(sec);
            if (sec.m == 50) RecordLocalIterationFailure(run_, 0, "Leg March", 321, -0.9e30, -0.9e30);
            if (sec.m >= 50 && !switched) break;
            if (gaveUp) break;
        }
        return true;
    }

    // A fixed-length section solved for its outlet stagnation pressure.
    bool passAtPressure(SectionPasses& sec, double a, double dz, double E, bool& gaveUp) {
        if (out_.P0 < kMinimumPressure) out_.P0 = kMinimumPressure;
        const double dPprev = dP_;
        ComputeSectionOutletAtPressure(run_, pipe_, flow_, in_, out_, Cp_, dL_, sec.transfer, dz, a);
        if (PropertyFailed(run_) || fd_.SolverStatus < 0) return false;
        if (isothermal_) Mlim_ = 0.99 / std::sqrt(out_.k);
        const double kbar = (in_.k + out_.k) / 2.0, Mbar = (in_.M + out_.M) / 2.0;
        const double X = -(kbar / 2.0) * Mbar * Mbar *
                             (TemperatureLogRatio(out_.T0, in_.T0) + dL_ * sec.transfer.feff / D_ +
                              LogRatio(out_.Z, in_.Z) + LogRatio(out_.k, in_.k)) -
                         E;
        out_.P0 = in_.P0 * std::exp(X);
        if (out_.P0 <= kMinimumPressure) out_.P0 = kMinimumPressure;
        dP_ = in_.P0 - out_.P0;
        const double c = dP_ == 0.0 ? 0.0 : std::fabs((dP_ - dPprev) / dP_);
        gaveUp = sec.watch(run_, pipe_, "Stagnation Pressure", 304, c);
        sec.converged = c < sec.tol || std::fabs(dP_ - dPprev) < sec.N;
        return true;
    }

    // A fixed-length section solved for its outlet Mach number.
    bool passAtMach(SectionPasses& sec, double a, double dz, double E, bool& gaveUp) {
        if (out_.M == 0.0) out_.M = in_.M;
        const double Mprev = out_.M;
        ComputeSectionOutletAtMach(run_, pipe_, flow_, in_, out_, Cp_, dL_, sec.transfer, dz, a);
        if (PropertyFailed(run_) || fd_.SolverStatus <= -5) return false;
        if (isothermal_) Mlim_ = 0.99 / std::sqrt(out_.k);
        const double kbar = (in_.k + out_.k) / 2.0;
        const double G = MachCoefficientBodyForce(in_.M, out_.M, kbar) * E;
        const double Y = G +
                         MachCoefficientTemperature(in_.M, out_.M, kbar) *
                             (TemperatureLogRatio(out_.T0, in_.T0) + LogRatio(out_.Z, in_.Z)) +
                         MachCoefficientGamma(in_.M, out_.M, kbar) * LogRatio(out_.k, in_.k) +
                         MachCoefficientFriction(in_.M, out_.M, kbar) * sec.transfer.feff * dL_ / D_;
        out_.M = Y < 300.0 ? Mprev + 0.5 * (in_.M * std::sqrt(std::exp(Y)) - Mprev) : Mlim_;
        if (out_.M > Mlim_) out_.M = Mlim_;
        const double c = out_.M != 0.0 ? std::fabs((out_.M - Mprev) / out_.M) : 0.0;
        gaveUp = sec.watch(run_, pipe_, "Mach Number", 306, c);
        sec.converged = c < sec.tol;
        return true;
    }

    // A Mach step whose section length is solved for.
    bool passForLength(SectionPasses& sec, double a, double dz, double TZ, bool& gaveUp) {
        if (p_.HeatTransferModel == 0 || p_.HeatTransferModel == 1) {
            ComputeSectionOutletAtMach(run_, pipe_, flow_, in_, out_, Cp_, dL_, sec.transfer, dz, a);
            if (PropertyFailed(run_) || fd_.SolverStatus <= -5) return false;
            if (isothermal_) Mlim_ = 0.99 / std::sqrt(out_.k);
            const double kb = (in_.k + out_.k) / 2.0;
            const double Gp = mk_.bodyOn && TZ * R_ != 0.0 ? MachCoefficientBodyForce(in_.M, out_.M, kb) * a *
                                                                   mk_.sign * p_.SinePipe / (TZ * R_) * kInverseJ
                                                             : 0.0;
            const double num = 2.0 * LogRatio(out_.M, in_.M) -
                               MachCoefficientTemperature(in_.M, out_.M, kb) *
                                   (TemperatureLogRatio(out_.T0, in_.T0) + LogRatio(out_.Z, in_.Z)) -
                               MachCoefficientGamma(in_.M, out_.M, kb) * LogRatio(out_.k, in_.k);
            const double den = sec.transfer.feff != 0.0f
                                   ? MachCoefficientFriction(in_.M, out_.M, kb) * sec.transfer.feff / D_ + Gp
                                   : Gp;
            dL_ = den != 0.0 ? num / den : L_ - x_;
        } else {
            ComputeHeatedSectionLength(run_, pipe_, flow_, in_, out_, Cp_, dL_, sec.transfer, dz, mk_.bodyOn, a);
            if (PropertyFailed(run_) || fd_.SolverStatus <= -5) return false;
        }
        if (dL_ < 0.0 || !std::isfinite(dL_)) {
            dL_ = sec.dLprev > 0.0 ? sec.dLprev / 2.0 : std::fabs(std::isfinite(dL_) ? dL_ : L_) / 2.0;
        } else {
            const double c = dL_ != 0.0 ? std::fabs((dL_ - sec.dLprev) / dL_) : 0.0;
            gaveUp = sec.watch(run_, pipe_, "Computing Section Length Change", 305, c);
            sec.converged = c < sec.tol || std::fabs(dL_ - sec.dLprev) < sec.N;
            sec.dLprev = dL_;
            sec.dLconverged = dL_;
        }
        return true;
    }

    // The first rule that applies after a pass changes the working method; true when the opening Mach step ended
    // the start.
    bool changeWorkAfterPass(SectionPasses& sec) {
        if (start_ && out_.M > in_.M + dM_) {
            endStart(sec);
            return true;
        }
        if (work_ == 2 && sec.converged && x_ + dL_ > L_ / kEndFraction && sec.s < 3) {
            shortenLastMachStep(sec);
        } else if (!sec.converged && sec.kpass > maxLocal_ && (work_ == 4 || work_ == 5) && sec.w < 2) {
            switchLimitedMethod(sec);
        } else if (sec.converged && (work_ == 4 || work_ == 5) && sec.s < 2) {
            keepLimitedSectionInBounds(sec);
        }
        return false;
    }

    // Only a march through the wall fills the sections' temperatures; any other pipe keeps its count alone,
    // which spares every pipe of a large network without wall heat transfer its profile of unset places.
    void startWallSections(int32_t count) {
        if (p_.HeatTransferModel == 2) p_.PipeWallHT.CreateSections(count, false);
        else p_.PipeWallHT.CountSections(count);
    }

    // The opening fixed-length section reached a Mach step: the asked method takes over.
    void endStart(SectionPasses& sec) {
        work_ = method_;
        if (method_ == 4) Lmax_ = L_ / std::max<int16_t>(p_.NumCompSections, 1);
        out_.M = in_.M + dM_;
        const double cf = MachCoefficientFriction(in_.M, out_.M, in_.k) * feff_ / D_;
        dL_ = cf > 0.0 ? std::min(2.0 * std::log(out_.M / in_.M) / cf, L_) : L_;
        sec.dLprev = dL_;
        start_ = false;
        startWallSections(1);
        sec.s = 0;
        sec.kpass = 0;
        sec.converged = false;
        sec.tol = 1e-5;
        sec.N = 0.0;
        sec.restartWatch();
    }

    // A Mach step that would run past the outlet: the rest of the pipe as one fixed-length section.
    void shortenLastMachStep(SectionPasses& sec) {
        const double dLM = sec.dLconverged;
        dL_ = L_ - x_;
        const double P02 = dLM > 0.0 ? in_.P0 + (out_.P0 - in_.P0) * dL_ / dLM : out_.P0;
        out_.P0 = P02;
        dP_ = in_.P0 - P02;
        work_ = 3;
        if (in_.M < Mlim_ - dM_) {
            sec.tol = 5e-5;
            sec.N = 1e-6;
            out_.M = in_.M;
        } else {
            sec.tol = 1e-5;
            sec.N = 0.0;
            out_.M = std::min(in_.M + dM_, Mlim_);
        }
        sec.kpass = 0;
        sec.w = 0;
        sec.converged = false;
        sec.restartWatch();
    }

    // The limited method out of passes: the other of its two forms tries the section.
    void switchLimitedMethod(SectionPasses& sec) {
        if (work_ == 4) {
            work_ = 5;
            dL_ = Lmax_;
            dP_ = setupDrop(dL_);
            out_.P0 = in_.P0 - dP_;
            sec.tol = 5e-5;
        } else {
            work_ = 4;
            out_.M = in_.M + dM_;
            sec.tol = 1e-5;
        }
        sec.N = 1e-6;
        sec.w = 2;
        sec.s = 0;
        sec.kpass = 0;
        sec.restartWatch();
    }

    // The limited method's section longer than its limit or past the outlet, or a fixed section that stepped
    // more than a Mach step: the section is tried again in the other form.
    void keepLimitedSectionInBounds(SectionPasses& sec) {
        if (work_ == 4 && (dL_ > Lmax_ || x_ + dL_ > L_ / kEndFraction)) {
            const double dLM = dL_;
            work_ = 5;
            sec.tol = 5e-5;
            sec.N = 1e-6;
            if (dL_ > Lmax_) {
                dL_ = Lmax_;
                if (x_ + dL_ > L_ / kEndFraction) dL_ = L_ - x_;
                ++sec.s;
                sec.w = 1;
            } else {
                dL_ = L_ - x_;
                sec.w = 0;
            }
            out_.P0 = dLM > 0.0 ? in_.P0 + (out_.P0 - in_.P0) * dL_ / dLM : out_.P0;
            dP_ = in_.P0 - out_.P0;
            sec.kpass = 0;
            sec.converged = false;
            sec.restartWatch();
        } else if (work_ == 5 && out_.M > in_.M + dM_) {
            work_ = 4;
            out_.M = in_.M + dM_;
            sec.tol = 1e-5;
            sec.N = 1e-6;
            ++sec.s;
            sec.w = 1;
            sec.kpass = 0;
            sec.converged = false;
            sec.restartWatch();
        }
    }

    // The solved section becomes the next one's inlet; its weight, wall and results are kept.
    bool advance(const SectionPasses& sec) {
        double sectionHydrostatic = 0.0;
        if (mk_.bodyOn) {
            double Ri = R_, Ro = R_, zi = in_.Z, zo = out_.Z;
            const double rhoIn = ComputeDensity(run_, pipe_, in_.P, in_.T, Ri, zi);
            const double rhoOut = ComputeDensity(run_, pipe_, out_.P, out_.T, Ro, zo);
            if (PropertyFailed(run_)) return false;
            sectionHydrostatic =
                (rhoIn + rhoOut) / 2.0 * dL_ * p_.SinePipe * 0.08333333 * 0.08333333 * mk_.acceleration(x_, dL_);
            hydrostatic_ += sectionHydrostatic;
        }
        x_ += dL_;
        in_ = out_;
        ++j_;
        p_.NumCompSections = static_cast<int16_t>(std::min<int32_t>(j_, 32767));
        U_ = sec.transfer.U;
        hi_ = sec.transfer.hi;
        feff_ = sec.transfer.feff;
        if (p_.HeatTransferModel == 2) {
            if (p_.PipeWallHT.NumSections() < j_) p_.PipeWallHT.CreateSections(j_, true);
            double wallU = 0.0, wallHi = 0.0;
            mk_.fillWallSection(j_, in_, wallU, wallHi);
            if (PropertyFailed(run_)) return false;
        }
        if (record_) {
            PointState r = in_;
            RecordPipeSectionResults(run_, j_, x_, pipe_, flow_, r.P0, r.T0, r.h0, r.M, r.T, r.P, r.Z,
                                     sectionHydrostatic, feff_, U_, hi_);
            if (PropertyFailed(run_)) return false;
        }
        return true;
    }

    const FlowRun& run_;
    FlowSolverData& fd_;
    const FlowRunSettings& settings_;
    SolverPipe& p_;
    const int32_t pipe_;
    const double flow_;
    PointState& in_;
    PointState& out_;
    float& Cp_;
    double& hydrostatic_;
    const bool record_, trial_;
    March mk_;
    const double L_, D_, R_;
    const bool isothermal_;
    const int32_t maxLocal_;
    const double askedLimit_;
    double Mlim_;
    float feff_ = 0.0f;
    const int16_t method_;
    int16_t work_;
    const double dM_;
    bool start_ = false;
    double dL_ = 0.0, Lmax_ = 0.0, dP_ = 0.0;
    double U_ = 0.0, hi_ = 0.0;
    double x_ = 0.0;
    int32_t j_ = 0;
};

}  // namespace

void MarchLegWithHeatTransfer(const FlowRun& run, int32_t pipe, double flow, PointState& in, PointState& out, float& Cp,
                              double& hydrostatic, double machLimit, PipeMarchUse use) {
    LegWalk(run, pipe, flow, in, out, Cp, hydrostatic, machLimit, use).march();
    // The march grew the records by doubling; what it left over is given back.
    if (use == PipeMarchUse::Recorded) FitPipeSectionRecords(run.flow, pipe);
}

}  // namespace SOLVMOD
