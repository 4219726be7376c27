// Valve values: flow, pressure drops, inlet pressure, loss factor, equivalent orifice and accumulated mass.
#include "solver/results/ValveOutputValues.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "foundation/CRawDataSet.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CvLossValveType.h"
#include "model/valves/ValveLinks.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
// Numbers at or below the threshold are markers and must not be scaled or used in arithmetic. NaN
// fails the comparison too and so counts as not set.
bool valveOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

// Orifice discharge coefficient of the equivalent orifice, and 4 / pi for its diameter.
constexpr double kOrificeCd = 0.6;
constexpr double kFourOverPi = 1.2732395259258147;

// Null means the id has no plain factor: pressure 6 and percentage 9 are converted where they are
// computed, and the others are dimensionless. The factor for 4 and 17 serves values that come back
// stored; live ones go through the pressure conversion instead.
float (*valveOutputValuesFactorOf(int16_t id))(const std::string&) {
    switch (id) {
        case 2: return Units::GetVolumetricFlowFactorFromCubicFeetPerSec;
        case 3: return Units::GetMassFlowFactorFromLbmPerSec;
        case 4: case 17: return Units::GetPressureDifferenceFactorFromPsid;
        case 10: case 13: return Units::GetAreaFactorFromSquareFeet;
        case 14: return Units::GetLengthFactorFromFeet;
        case 16: return Units::GetMassFactorFromLbm;
        default: return nullptr;
    }
}

// A new id needs an entry here as well as a case in LiveValve::value; without it
// GetValveOutputValues returns with the rows still "N/A".
constexpr int16_t kAnsweredIds[] = {2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 16, 17, 18, 19, 20, 21};

bool valveOutputValuesAnswered(int16_t id) {
    for (int16_t a : kAnsweredIds)
        if (a == id) return true;
    return false;
}

// What the rows of one call share. The factor stays 1 when no conversion is asked for or the id
// has none, so it can be multiplied in without a test.
struct CallFrame {
    std::string units;
    bool convert = false;
    int32_t step = -1;
    float factor = 1.0f;
};

// Whatever marker comes in, "N/A" goes out, so a missing drop is not converted as if it were a
// pressure.
double valveOutputValuesPressureDifference(double psid, const CallFrame& f) {
    if (!valveOutputValuesIsSet(psid)) return notApplicable();
    return f.convert ? Units::ConvertPressure(static_cast<float>(psid), "", f.units) : psid;
}

// A single-precision K shown as its decimal text and read back, so that 0.1 stays 0.1.
double asShown(float k) {
    char text[32];
    // Seven significant digits are what a float can carry. 0.1f widened to double is
    // 0.10000000149; it prints as "0.1" and reads back as the double nearest 0.1.
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(k));
    return std::strtod(text, nullptr);
}

// Null covers a number out of range, an empty slot and a junction of another type, so callers use
// the result as a type test as well. The pointer belongs to the model's junction and must not
// outlive it.
template <class T>
const T* typeObject(const Model& model, int32_t jct) {
    const auto& junctions = model.JunctionList().Junctions;
    if (jct < 1 || static_cast<size_t>(jct) >= junctions.size() || !junctions[static_cast<size_t>(jct)]) return nullptr;
    return dynamic_cast<const T*>(junctions[static_cast<size_t>(jct)]->SpecificJunctionType());
}

// The open-percentage table of a valve or control valve with what scales its xT column for the run.
struct OpenPctSource {
    const ValveOpenPctTable* owner = nullptr;
    // The ratio xtpSolver / xtSolver scales the table's xT, and xtValve stands in for a row that
    // has no positive xT.
    float xtSolver = 0, xtpSolver = 0, xtValve = 0;
};

// A junction that is neither type gives a null owner, which tableAnswers turns into false, so the
// other fields are not read.
OpenPctSource openPctSourceOf(const Model& model, int32_t jct) {
    if (const auto* valve = typeObject<CJctValve>(model, jct))
        return {valve, valve->XtSolver, valve->XtpSolver, valve->XT(1)};
    if (const auto* control = typeObject<CJctControlValve>(model, jct))
        return {control, control->XtSolver, control->XtpSolver, control->FullOpenXt};
    return {};
}

// Column 1 holds the Cv. With fewer than two filled points there is nothing to interpolate
// between, so the table counts as absent.
bool tableAnswers(const ValveOpenPctTable* owner) {
    return owner && owner->OpenPctInfo && owner->OpenPctInfo->NumValidYDataPoints(1) >= 2;
}

// Answers parameters for one valve row from the solution in memory. GetValveOutputValues builds
// one per row and drops it after a single value() call; it keeps references to the call's frame
// and to the junction, so it must not outlive either.
class LiveValve {
public:
    LiveValve(const NetworkRun& parts, const Model& model, int32_t jct, int16_t entry, const CallFrame& f)
        : run(parts), model_(model), jct_(jct), entry_(entry), f_(f), j_(run.net.Jct(jct)) {}

    // A shut valve shows flow 0 for ids 2 and 3, still reports its inlet pressure (6) and
    // accumulated mass (16), and gives "N/A" for the rest. Apart from the factor, which some
    // helpers apply themselves, results are in base units.
    double value(int16_t id) const {
        const bool closed = !j_.JctClosedBy.empty() || j_.SpecialConditionSolver == 1;
        // Conditions 3 and 4 shut one path of a three-way valve: 3 the path with a positive entry,
        // 4 the one with a negative entry. The row of the other path still shows its values.
        const bool splitClosed = threeWay() && ((j_.SpecialConditionSolver == 3 && entry_ > 0) ||
                                                (j_.SpecialConditionSolver == 4 && entry_ < 0));
        const bool shut = closed || splitClosed;
        switch (id) {
            case 3: {
                const double m = massFlow(shut);
                return valveOutputValuesIsSet(m) ? f_.factor * m : m;
            }
            case 2: {
                // The run totals the volume through every valve, so the mass flow is turned into a volume at
                // the density where that flow meets the valve.
                const double m = massFlow(shut);
                // Zero flow returns before the density is needed, so a shut valve shows 0 even
                // where no density can be found.
                if (!valveOutputValuesIsSet(m) || m == 0) return m;
                const double rho = densityAtValve();
                // 2 lbm/s at 0.5 lbm/ft3 is 4 ft3/s before the unit factor.
                return rho > 0 ? f_.factor * m / rho : notApplicable();
            }
            case 4: return shut ? notApplicable() : stagnationDrop();
            case 17: return shut ? notApplicable() : valveOutputValuesPressureDifference(staticDrop(), f_);
            case 6: {
                const double p = ExactOutputMarker(GetJunctionInletOutletPressure(run, jct_, 1));
                if (valveOutputValuesIsSet(p)) return f_.convert ? Units::ConvertPressure(static_cast<float>(p), "psia", f_.units) : p;
                // Without a pressure the model status picks the marker: 8 and above show sentinel
                // 4, lower ones "N/A".
                return j_.ModelStatus >= 8 ? COMMON::GetSentinelValue(4, false) : notApplicable();
            }
            case 7:
            case 21: {
                if (shut) return notApplicable();
                // Ids 7 and 21 share one lookup and split its answer: a Cv from the valve's data
                // appears under 7, one estimated from the solved flow under 21. A Cv of 0 is an
                // answer for 7 but not for 21.
                const ValveCv cv = flowCoefficient(id == 21);
                if (!cv.known) return notApplicable();
                if (id == 7) return cv.value >= 0 && !cv.estimated ? cv.value : notApplicable();
                return cv.value > 0 && cv.estimated ? cv.value : notApplicable();
            }
            // Model status 11 also hides the loss factor, open percentage and flow area, while
            // flows and pressure drops are still shown.
            case 8: return shut || j_.ModelStatus == 11 ? notApplicable() : lossFactor();
            case 13:
            case 14: {
                if (shut) return notApplicable();
                const double area = orificeArea();
                // A marker is returned before the root or the factor can turn it into an
                // ordinary-looking number. For id 14 the area becomes a diameter by d = sqrt(4 A /
                // pi): 0.7854 ft2 gives 1 ft, then the length factor applies.
                if (!valveOutputValuesIsSet(area)) return area;
                return id == 13 ? f_.factor * area : f_.factor * std::sqrt(kFourOverPi * area);
            }
            case 16: {
                if (f_.step == 0) return 0;
                double accumulated = notApplicable();
                if (threeWay()) {
                    // A three-way valve keeps one total per path on its type object; other valves
                    // keep a single total on the common junction object.
                    if (const CJctThreeWayValve* valve = typeObject<CJctThreeWayValve>(model_, jct_))
                        accumulated = entry_ > 0 ? valve->OutputMassFlowAcc1 : valve->OutputMassFlowAcc2;
                } else if (model_.JunctionList().Junctions.size() > static_cast<size_t>(jct_) &&
                           model_.JunctionList().Junctions[static_cast<size_t>(jct_)]) {
                    accumulated = model_.JunctionList().Junctions[static_cast<size_t>(jct_)]->OutputMassFlowAcc;
                }
                return valveOutputValuesIsSet(accumulated) ? f_.factor * accumulated : accumulated;
            }
            case 9: {
                if (shut || j_.ModelStatus == 11) return notApplicable();
                const double pct = openPercentage();
                if (!valveOutputValuesIsSet(pct)) return notApplicable();
                // A percentage shown without a unit text is shown as a percentage.
                double factor = 1;
                if (f_.convert)
                    factor = CommonStrings::IsStringDefined(f_.units) ? Units::GetPercentFactorFromDecimal(f_.units) : 100.0;
                // openPercentage answers in percent and the factor starts from a decimal, hence
                // the division. 45 percent gives 0.45 unconverted and 100 * 45 / 100 = 45 when
                // converted without a unit text.
                return factor * pct / 100;
            }
            case 10: return shut || j_.ModelStatus == 11 ? notApplicable() : flowArea();
            case 18: {
                if (shut) return notApplicable();
                if (const auto* valve = typeObject<CJctValve>(model_, jct_)) return valve->FP;
                if (const auto* control = typeObject<CJctControlValve>(model_, jct_)) return control->FP;
                if (const auto* cvValve = typeObject<CvLossValveType>(model_, jct_)) return cvValve->FP;
                return notApplicable();
            }
            case 19:
            case 20: {
                // Check and relief valves keep their Reynolds corrections; a control valve has none.
                if (shut || j_.Is(SetupJctType::ControlValve) || threeWay()) return notApplicable();
                const auto* cvValve = typeObject<CvLossValveType>(model_, jct_);
                if (!cvValve) return notApplicable();
                return id == 19 ? cvValve->FR : cvValve->ReV;
            }
            default: return notApplicable();
        }
    }

private:
    // A Cv and whether the valve's data gave it or the solved flow estimated it; unknown when neither can.
    struct ValveCv {
        // Keeps "no Cv" apart from a Cv of 0, which is a real answer for a valve whose State is 1.
        bool known = false;
        double value = 0;
        bool estimated = false;
    };
    static ValveCv given(double cv) { return {true, cv, false}; }

    // The Cv the valve's own data or the solver's sizing relation answers; xT -1 lets the estimate take xT from
    // the choked pressure ratio.
    ValveCv solverCv() const {
        ValveLossServices* services = Link<ValveLossServices>::get();
        if (!services) return {};
        bool estimated = false;
        const double cv = services->GetValveLossFactor(HandleOf(run), static_cast<int16_t>(jct_), -1, estimated);
        // The result is marked known whatever its sign, so callers must reject a negative Cv
        // themselves, as ids 7, 9 and 10 do.
        return {true, cv, estimated};
    }

    // The estimate (forEstimate) differs only where the data cannot give one: a table-set control valve has
    // no estimate, and an exit relief valve's choke does not hide it.
    ValveCv flowCoefficient(bool forEstimate) const {
        if (j_.Is(SetupJctType::ControlValve)) {
            if (!j_.JctClosedBy.empty() || j_.ModelStatus == 11) return {};
            const CJctControlValve* control = typeObject<CJctControlValve>(model_, jct_);
            if (!control) return {};
            // The table's operating Cv is given by the valve's data, never estimated.
            if (control->LossType == ControlValveLoss::FromOpenPctTable) {
                if (forEstimate || !tableAnswers(control)) return {};
                const double cv = GetValveCvAtFlow(run, jct_);
                // -1 means the table could not be evaluated; 0, the answer at zero flow, is kept
                // as a Cv.
                return cv < 0 ? ValveCv{} : given(cv);
            }
            // In these two statuses the fully open Cv from the data is the answer. In the others
            // the sizing relation is asked, and it may report its result as an estimate.
            if (control->LossType == ControlValveLoss::Cv && (j_.ModelStatus == 2 || j_.ModelStatus == 6))
                return given(control->FullyOpenCV);
            return solverCv();
        }
        if (exitRelief()) {
            // value() has already turned away valves closed by something else or by special
            // condition 1, so what arrives here closed is closed by State 1.
            if (!exitReliefOpen()) return given(0);
            const CJctReliefValve* relief = typeObject<CJctReliefValve>(model_, jct_);
            if (!relief) return {};
            if (relief->LossType == 0) return given(static_cast<double>(relief->LossValue(1)) * relief->LossMultiplierValue());
            const ComponentResultData* data = Link<ComponentResultData>::get();
            const bool sprayUnknown = data && data->RSpray(run, jct_) < 0;
            const bool choked = data && data->SprayIsChoked(run, jct_);
            // Choking hides the Cv for id 7 but not the estimate for id 21, whereas a negative
            // spray value hides both. With no result data linked, both flags are false and the
            // sizing relation is asked.
            if (sprayUnknown || (!forEstimate && choked)) return {};
            return solverCv();
        }
        // Comes before the three-way and solver branches, so a closed valve shows Cv 0 under id 7
        // whatever its path Cv values hold; id 21 then shows "N/A".
        if (j_.State == 1) return given(0);
        if (threeWay()) {
            const CJctThreeWayValve* valve = typeObject<CJctThreeWayValve>(model_, jct_);
            if (!valve) return {};
            return given(entry_ > 0 ? valve->Cv1Solver : valve->Cv2Solver);
        }
        return solverCv();
    }

    // The mass flow through the valve or the row's split path, lbm/sec, signed as its pipe's flow.
    double massFlow(bool shut) const {
        if (shut) return 0;
        // An exit relief valve reports its own spray flow instead of the flow in its first pipe.
        if (exitRelief()) {
            const CJctReliefValve* relief = typeObject<CJctReliefValve>(model_, jct_);
            return exitReliefOpen() && relief ? relief->MDotSpray : notApplicable();
        }
        return flowOf(threeWay() ? branchPipe() : pipeAt(1));
    }

    // The static density of the pipe whose flow massFlow reads, at its end on the valve; from the pipe's
    // static pressure and temperature when the solution kept no density there. 0 when neither gives one.
    double densityAtValve() const {
        // Must pick the same connection as massFlow, or the volume flow would mix one pipe's mass
        // flow with another pipe's density.
        const size_t connection = threeWay() ? (entry_ > 0 ? 2 : 3) : 1;
        const int32_t pipe = pipeAt(connection);
        if (pipe == 0) return 0;
        // A positive entry is a pipe that arrives at the valve, so its end 2 is there; a negative
        // one starts at the valve with end 1. With entries 4, -5, pipe 4 is read at end 2 and pipe
        // 5 at end 1.
        const size_t end = signedAt(connection) >= 1 ? 2 : 1;
        const SolverPipe& p = run.flow.pipe(pipe);
        if (p.OutputRhoStatic[end] > 0) return p.OutputRhoStatic[end];
        double R = p.OutputRg[end], Z = p.OutputZ[end];
        return ComputeDensity(run, pipe, p.OutputPressureStatic[end], p.OutputTemperatureStatic[end], R, Z);
    }

    bool threeWay() const { return j_.Is(SetupJctType::ThreeWayValve); }
    bool exitRelief() const { return j_.Is(SetupJctType::ReliefValve) && j_.ValveType == 3; }
    // The special condition outranks the state: 1 is closed, 2 is open even when State is 1, and
    // otherwise the valve is open when State is not 1 and nothing has closed it.
    bool exitReliefOpen() const {
        return j_.SpecialConditionSolver != 1 &&
               (j_.SpecialConditionSolver == 2 || (j_.State != 1 && j_.JctClosedBy.empty()));
    }
    // Connections count from 1 and the stored numbers are signed. A missing connection or a pipe
    // outside the solved flow data gives 0, which the helpers below read as "no pipe".
    int32_t pipeAt(size_t connection) const {
        const int32_t pipe = connection <= j_.Pipes.size() ? std::abs(j_.Pipes[connection - 1]) : 0;
        return pipe >= 1 && pipe < static_cast<int32_t>(run.flow.Pipes.size()) ? pipe : 0;
    }
    int32_t signedAt(size_t connection) const { return connection <= j_.Pipes.size() ? j_.Pipes[connection - 1] : 0; }
    // Connection 1 is common to both paths; a positive entry selects the branch on connection 2,
    // otherwise the one on connection 3.
    int32_t branchPipe() const { return pipeAt(entry_ > 0 ? 2 : 3); }
    double flowOf(int32_t pipe) const { return pipe > 0 ? run.flow.pipe(pipe).OutputFlowPipe : 0.0; }
    double staticAt(int32_t pipe, size_t end) const { return pipe > 0 ? run.flow.pipe(pipe).OutputPressureStatic[end] : 0.0; }

    double stagnationDrop() const {
        double drop = 0;
        if (exitRelief()) {
            if (!exitReliefOpen()) return notApplicable();
            JunctionLossValues* losses = Link<JunctionLossValues>::get();
            drop = j_.OutputPressureStag - (losses ? losses->JctExitPressure(run, jct_) : 0.0);
            return valveOutputValuesIsSet(drop) ? Units::ConvertPressure(static_cast<float>(drop), "", f_.units) : notApplicable();
        }
        if (threeWay()) {
            const int32_t pipe = branchPipe();
            if (pipe == 0) return notApplicable();
            const int32_t s = signedAt(entry_ > 0 ? 2 : 3);
            const SolverPipe& p = run.flow.pipe(pipe);
            // Takes the drop in the pipe's own direction and then flips it for reverse flow, so a
            // loss along the flow is positive. With 100 psia at the junction and 95 at the start
            // of a leaving pipe the drop is 5; reversed, with 105 in the pipe, 100 - 105 = -5
            // becomes 5.
            drop = s >= 1 ? p.OutputPressureStag[2] - j_.OutputPressureStag : j_.OutputPressureStag - p.OutputPressureStag[1];
            if (p.OutputFlowPipe < 0) drop = -drop;
        } else {
            drop = GetJunctionStagnationPressureLoss(run, jct_);
        }
        return valveOutputValuesPressureDifference(drop, f_);
    }

    // The first pipe is read at its end 2 and the other side at end 1, and the sign of the first
    // pipe's flow sets the order. Forward flow from 100 to 92 gives 8, and so does reverse flow
    // with 92 and 100 swapped.
    double staticDrop() const {
        const int32_t first = pipeAt(1);
        const bool forward = flowOf(first) > 0;
        if (threeWay()) {
            const double a = staticAt(first, 2), b = staticAt(branchPipe(), 1);
            return forward ? a - b : b - a;
        }
        if (j_.Pipes.size() >= 2) {
            const double a = staticAt(first, 2), b = staticAt(pipeAt(2), 1);
            return forward ? a - b : b - a;
        }
        // With a single pipe there is no second static pressure, so the junction's stagnation
        // pressure stands for the other side.
        const double a = staticAt(first, 2);
        return forward ? a - j_.OutputPressureStag : j_.OutputPressureStag - a;
    }

    // A three-way valve path's K comes from that path's solver Cv and flow, for this valve alone.
    double threeWayK() const {
        const CJctThreeWayValve* valve = typeObject<CJctThreeWayValve>(model_, jct_);
        JunctionLossValues* losses = Link<JunctionLossValues>::get();
        if (!valve || !losses) return notApplicable();
        const double cv = entry_ > 0 ? valve->Cv1Solver : valve->Cv2Solver;
        if (cv < 0) return notApplicable();
        // Flows are signed by pipe direction, so the loss routine is handed the magnitude.
        return losses->ComputeValveLossForCv(run, jct_, cv, std::fabs(flowOf(branchPipe())));
    }

    double lossFactor() const {
        if (exitRelief()) return notApplicable();
        if (j_.State == 1) return notApplicable();
        const double k = threeWay() ? threeWayK() : GetJunctionLossFactor(run, jct_);
        // A marker goes back unchanged, because rounding it through asShown could alter the number
        // it is recognised by.
        if (!valveOutputValuesIsSet(k)) return k;
        const double shown = asShown(static_cast<float>(k));
        return shown < 0 ? notApplicable() : shown;
    }

    // The control valve's operating Cv on its own table; "N/A" when the table cannot answer.
    double controlTableCv() const {
        // This test has to come first: GetValveCvAtFlow answers 0, not -1, when there is no usable
        // table, and that 0 would pass as a real Cv.
        if (!tableAnswers(typeObject<CJctControlValve>(model_, jct_))) return notApplicable();
        const double cv = GetValveCvAtFlow(run, jct_);
        return cv < 0 ? notApplicable() : cv;
    }

    // The open percentage of a valve set from its open-percentage table, of another valve from the Cv of the
    // loss routines on its table, of a control valve from its operating Cv on its table, or of a three-way valve
    // path from its solver Cv.
    double openPercentage() const {
        if (j_.Is(SetupJctType::ControlValve)) {
            const CJctControlValve* control = typeObject<CJctControlValve>(model_, jct_);
            const double cv = controlTableCv();
            if (!control || !valveOutputValuesIsSet(cv)) return notApplicable();
            return control->GetOpenPctFromCV(static_cast<float>(cv));
        }
        if (threeWay()) {
            const CJctThreeWayValve* valve = typeObject<CJctThreeWayValve>(model_, jct_);
            if (!valve) return notApplicable();
            // The last argument names the Cv column of the path: 1 for the first, 3 for the
            // second.
            return entry_ > 0 ? valve->GetOpenPctFromCV(valve->Cv1Solver, 1) : valve->GetOpenPctFromCV(valve->Cv2Solver, 3);
        }
        const CJctValve* valve = j_.Is(SetupJctType::Valve) ? typeObject<CJctValve>(model_, jct_) : nullptr;
        if (!valve) return notApplicable();
        // A valve set from its table already has its percentage; other valves must look theirs up
        // backwards from the Cv.
        if (valve->LossType == ValveLossModel::CvFromOpenPctTable) return valve->OpenPctSolver();
        const ValveCv cv = solverCv();
        if (!cv.known || cv.value < 0) return notApplicable();
        return valve->GetOpenPctFromCV(static_cast<float>(cv.value));
    }

    // The flow area that the valve's open-percentage table gives for its Cv, in the unit of the table's area
    // column; without two points or without that unit the table cannot say.
    double flowArea() const {
        // Set together with the area in each branch, because the unit needed for the conversion
        // below is read from the table that gave the area.
        const CRawDataSet* table = nullptr;
        double area = notApplicable();
        if (threeWay()) {
            const CJctThreeWayValve* valve = typeObject<CJctThreeWayValve>(model_, jct_);
            if (!valve) return notApplicable();
            table = valve->OpenPctInfo.get();
            // The columns come in pairs, Cv then area: 1 and 2 for the first path, 3 and 4 for the
            // second.
            area = entry_ > 0 ? valve->GetAreaFromCV(valve->Cv1Solver, 1, 2) : valve->GetAreaFromCV(valve->Cv2Solver, 3, 4);
        } else if (const CJctValve* valve = j_.Is(SetupJctType::Valve) ? typeObject<CJctValve>(model_, jct_) : nullptr) {
            const ValveCv cv = solverCv();
            if (!cv.known || cv.value < 0) return notApplicable();
            table = valve->OpenPctInfo.get();
            if (!table || table->NumDataPoints() < 2) return notApplicable();
            area = valve->GetAreaFromCV(static_cast<float>(cv.value));
        } else if (const CJctControlValve* control =
                       j_.Is(SetupJctType::ControlValve) ? typeObject<CJctControlValve>(model_, jct_) : nullptr) {
            const double cv = controlTableCv();
            if (!valveOutputValuesIsSet(cv)) return notApplicable();
            table = control->OpenPctInfo.get();
            area = control->GetAreaFromCV(static_cast<float>(cv));
        } else {
            return notApplicable();
        }
        if (!table || !CommonStrings::IsStringDefined(table->YUnits(2)) || !valveOutputValuesIsSet(area)) return notApplicable();
        // Goes through square feet, the base unit of the factor: 144 in2 becomes 1 ft2 and then
        // about 0.0929 m2. value() therefore returns the result without scaling it again.
        return f_.factor * area * Units::GetAreaFactorToSquareFeet(table->YUnits(2));
    }

    double orificeArea() const {
        const double k = threeWay() ? threeWayK() : GetJunctionLossFactor(run, jct_);
        // A K of 0 is no restriction and has no finite equivalent orifice. The K used here is the
        // unrounded one, not the rounded value that lossFactor shows.
        if (!valveOutputValuesIsSet(k) || k <= 0) return notApplicable();
        int32_t pipe = threeWay() ? branchPipe() : 0;
        return GetValveEquivalentOrificeArea(run, jct_, k, pipe, kOrificeCd);
    }

    // The run whose solution the valve is read from.
    NetworkRun run;
    Model model_;
    int32_t jct_;
    // The row's signed list entry; its sign selects the path of a three-way valve.
    int16_t entry_;
    const CallFrame& f_;
    // Bound through run, so run must stay declared ahead of it: members are initialised in
    // declaration order.
    const SetupJct& j_;
};

// Converts a value that came back from the row lookup without a junction to compute it from.
// Markers pass through untouched.
double valveOutputValuesStoredValue(double base, int16_t id, const CallFrame& f) {
    if (!valveOutputValuesIsSet(base)) return base;
    switch (id) {
        case 6: return f.convert ? Units::ConvertPressure(static_cast<float>(base), "psia", f.units) : base;
        case 7: case 8: case 18: case 19: case 20: case 21: return base;
        case 9:
            if (!f.convert) return base;
            // The stored percentage is already a decimal, unlike the live openPercentage, so there
            // is no division by 100: 0.45 becomes 45.
            return base * (CommonStrings::IsStringDefined(f.units) ? Units::GetPercentFactorFromDecimal(f.units) : 100.0);
        default: return base * f.factor;
    }
}

}  // namespace

// Finds the Cv at which the valve would pass the solved flow, by computing the flow at each table
// row in turn and interpolating between the two rows around it. Returns 0 without a usable table
// or without flow, and -1 when the junction or its pipe is out of range or the computation throws.
double GetValveCvAtFlow(const NetworkRun& run, int32_t jct) {
    const OpenPctSource source = openPctSourceOf(ModelOf(run.net), jct);
    if (!tableAnswers(source.owner)) return 0;
    // A jct below 1 does not get this far, since it has no table owner and has already returned 0.
    if (jct > run.net.NumJcts() || static_cast<size_t>(jct) >= run.losses.Jcts.size()) return -1;
    const SetupJct& j = run.net.Jct(jct);
    const int32_t first = j.Pipes.empty() ? 0 : std::abs(j.Pipes.front());
    if (first < 1 || first >= static_cast<int32_t>(run.flow.Pipes.size())) return -1;
    const double W = std::fabs(run.flow.pipe(first).OutputFlowPipe);
    // Also sets up the loop below: with W above 0, the starting prevFlow of 0 is less than W.
    if (W == 0) return 0;
    const CRawDataSet& table = *source.owner->OpenPctInfo;
    // The row's xT, scaled for the piping around the valve as its fully open xT is.
    auto rowXt = [&](int32_t row) {
        double xt = table.YValue(row, 3);
        // A row xT of 0.7 with xtpSolver 0.6 and xtSolver 0.75 becomes 0.56. The fallback xtValve
        // is used without this scaling, and -1 is handed on when neither is positive.
        if (source.xtSolver > 0) xt *= static_cast<double>(source.xtpSolver) / source.xtSolver;
        if (!(xt > 0)) xt = source.xtValve;
        return xt > 0 ? xt : -1.0;
    };
    try {
        double prevCv = 0, prevFlow = 0;
        for (int32_t row = 1; row <= table.NumDataPoints(); ++row) {
            const double cv = table.YValue(row, 1);
            // Empty cells are skipped without touching prevCv and prevFlow, so interpolation spans
            // the gap between filled rows.
            if (!(cv > CRawDataSet::kPresentAbove)) continue;
            const double flow = cv > 0 ? ComputeValveFlowFromCv(run, jct, cv, rowXt(row)) : 0.0;
            // prevFlow < W <= flow, so the slope is defined.
            if (flow >= W) return prevCv + (W - prevFlow) * (cv - prevCv) / (flow - prevFlow);
            prevCv = cv;
            prevFlow = flow;
        }
        // A flow above what the table reaches is not extrapolated; the last filled row's Cv is the
        // answer.
        return prevCv;
    } catch (const std::exception&) {
        return -1;
    }
}

// Fills the rows chosen by objIndex: 1 or more is that row, 0 is rows 1 to count, and -1 is the
// valve table of the list. Rows outside the range keep their contents. fromResults goes in as a
// flag and comes back as -1 or 0 according to the source settled on.
void GetValveOutputValues(const NetworkRun& run,
                          const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                          std::vector<double>& values, int16_t paramId, const std::string& units, int16_t objIndex,
                          int16_t convert, int32_t step, int16_t& fromResults) {
    bool fromFile = fromResults != 0;
    SettleOutputStep(list, objIndex, step, fromFile, 3);
    fromResults = fromFile ? -1 : 0;
    int32_t first = 1, last = count;
    if (objIndex >= 1) first = last = objIndex;
    // Without a list, last is 0 and the loops below do not run.
    if (objIndex == -1) last = list ? list->NumItems(OutputRowTable::Valve) : 0;
    // Rows count from 1, so the last row 3 needs 4 elements. The vector grows when needed and is
    // not shortened.
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = notApplicable();
    // Placed after the fill, so an unanswered id, or accumulated mass under analysis type 1,
    // leaves "N/A" in the range.
    if (!valveOutputValuesAnswered(paramId) || (paramId == 16 && OutputAnalysisType(list) == 1)) return;

    const Model model = ModelOf(run.net);
    CallFrame frame;
    frame.units = units;
    frame.convert = convert != 0;
    frame.step = step;
    if (frame.convert && valveOutputValuesFactorOf(paramId)) frame.factor = valveOutputValuesFactorOf(paramId)(units);

    const int32_t jcts = run.net.NumJcts();
    for (int32_t row = first; row <= last; ++row) {
        double& out = values[static_cast<size_t>(row)];
        // At step 0 nothing has accumulated, so the row is 0 without being looked up.
        if (paramId == 16 && step == 0) {
            out = 0;
            continue;
        }
        const int16_t r = static_cast<int16_t>(row);
        const int16_t entry = objIndex == -1 ? (list ? list->ObjIndex(OutputRowTable::Valve, r) : int16_t{0})
                              : row >= 1 && static_cast<size_t>(row) <= rows.size() ? rows[static_cast<size_t>(row - 1)]
                                                                                     : int16_t{0};
        int16_t jct = 0;
        double stored = notApplicable();
        // Yields either a junction to compute from or, with jct below 1, a stored value in base
        // units; stored starts as "N/A" in case neither is found.
        ResolveComponentRow(run, list, OutputRowTable::Valve, objIndex, r, rows, paramId, step, fromFile, jct, stored);
        if (jct < 1) {
            out = valveOutputValuesStoredValue(stored, paramId, frame);
            continue;
        }
        // A junction number beyond the network keeps the "N/A" from the fill; indexing the network
        // with it would run past its end.
        if (jct > jcts) continue;
        // entry goes along beside jct because its sign tells the two paths of a three-way valve
        // apart.
        out = LiveValve(run, model, jct, entry, frame).value(paramId);
    }
}

}  // namespace SOLVMOD
