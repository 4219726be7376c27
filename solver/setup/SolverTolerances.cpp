#include "solver/setup/SolverTolerances.h"

#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/ModelSetup.h"
#include "solver/setup/SolverPhysics.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace SOLVMOD {

namespace {

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

void fail(RunSetupState& state, int32_t status) {
    if (state.SolverStatus == 0) state.SolverStatus = status;
}

// Nearest integer, ties to even.
int32_t nearestEven(double value) {
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return std::isfinite(r) ? static_cast<int32_t>(r) : 0;
}

}  // namespace

void ResetRelaxation(const SolutionControlRecord& control, const SetupNetwork&, SolverTolerances& t) {
    t.BestFlowAbsChange = t.BestFlowRelChange = 1e30;
    if (control.RelaxationType != 0) {
        t.RelaxFixed = true;
        t.FlowRelaxSolver = control.FlowRelaxation;
        t.PresRelaxSolver = control.PresRelaxation;
    } else {
        t.RelaxFixed = false;
        // A machine running on its curve needs no slower start: its leg's law carries the curve's tangent.
        t.PresRelaxSolver = t.FlowRelaxSolver = 0.5f;
    }
    if (control.FlowTolType != 0) t.FlowRelTolSolver = control.FlowRelTol;
    t.NonProgressCount = 0;
}

void SetupSolverTolerances(SolutionControlRecord& control, const TolerancePreferences& prefs, SetupNetwork& net,
                           SolverTolerances& t, RunSetupState& state, const PhysicsRun& physics,
                           const Units::ReferenceDensities& densities) {
    t = SolverTolerances{};
    // Flow.
    if (control.FlowTolType != 1 && defined(control.FlowAbsTolUnits)) {
        if (prefs.FlowAsMass) {
            t.FlowAbsTolSolver = control.FlowAbsTol * Units::GetMassFlowFactorToLbmPerSec(control.FlowAbsTolUnits, densities);
        } else {
            t.FlowAbsTolSolver = static_cast<float>(
                prefs.ReferenceDensity * Units::GetDensityFactorToLbmPerCubicFoot(prefs.ReferenceDensityUnits) *
                control.FlowAbsTol * Units::GetVolumetricFlowFactorToCubicFeetPerSec(control.FlowAbsTolUnits));
        }
        if (t.FlowAbsTolSolver > 0.0f) t.FlowAbsDisplayFactor = control.FlowAbsTol / t.FlowAbsTolSolver;
        else fail(state, kStatusBadTolerance);
    } else if (prefs.FlowAsMass) {
        t.FlowAbsDisplayFactor = Units::GetMassFlowFactorFromLbmPerSec(prefs.FlowUnits);
    } else {
        const double rho = prefs.ReferenceDensity * Units::GetDensityFactorToLbmPerCubicFoot(prefs.ReferenceDensityUnits);
        const double factor = Units::GetVolumetricFlowFactorFromCubicFeetPerSec(prefs.FlowUnits) / rho;
        if (std::isfinite(factor)) t.FlowAbsDisplayFactor = static_cast<float>(factor);
    }
    if (control.FlowTolType != 0) t.FlowRelTolSolver = control.FlowRelTol;

    // Pressure.
    if (control.PresTolType != 1 && defined(control.PresAbsTolUnits) && prefs.PressureShown) {
        float absolute = 0.0f;
        std::string absoluteUnits;
        Units::ConvertGaugeToAbsolute(control.PresAbsTol, control.PresAbsTolUnits, absolute, absoluteUnits);
        if (defined(absoluteUnits)) control.PresAbsTolUnits = absoluteUnits;
        t.PresAbsTolSolver = Units::ConvertPressure(control.PresAbsTol, control.PresAbsTolUnits, "psia");
        if (t.PresAbsTolSolver > 0.0f) t.PresAbsDisplayFactor = control.PresAbsTol / t.PresAbsTolSolver;
        else fail(state, kStatusBadTolerance);
    }
    if (control.PresTolType != 0) t.PresRelTolSolver = control.PresRelTol;

    // Enthalpy.
    if (control.EnthTolType != 1 && defined(control.EnthAbsTolUnits)) {
        t.EnthAbsTolSolver = control.EnthAbsTol * Units::GetEnthalpyFactorToBtuPerLbm(control.EnthAbsTolUnits);
        if (t.EnthAbsTolSolver > 0.0f) t.EnthAbsDisplayFactor = control.EnthAbsTol / t.EnthAbsTolSolver;
    } else {
        t.EnthAbsDisplayFactor = Units::GetEnthalpyFactorFromBtuPerLbm(prefs.EnthalpyUnits);
    }
    if (control.EnthTolType != 0) t.EnthRelTolSolver = control.EnthRelTol;

    // Concentration, without units.
    if (control.ConsTolType != 1) t.ConsAbsTolSolver = control.ConsAbsTol;
    if (control.ConsTolType != 0) t.ConsRelTolSolver = control.ConsRelTol;

    ResetRelaxation(control, net, t);
    // The pressure loop must not stop before the flows can meet their relative tolerance.
    if (!control.Exhaustive && t.PresRelTolSolver > 0.0f && t.FlowRelTolSolver > 0.0f &&
        t.PresRelTolSolver >= t.FlowRelTolSolver && t.PresRelaxSolver < 1.0f)
        t.PresRelTolSolver = 0.01f * t.FlowRelTolSolver * t.PresRelaxSolver;

    t.SegmentLengthFeet =
        defined(control.SegmentUnits) ? control.Segments * Units::GetLengthFactorToFeet(control.SegmentUnits) : 0.0;
    const bool lumped = control.Method == 6 || control.Method == 7;
    if (control.Method == 7) {
        if (defined(control.IsothermalTempUnits))
            t.IsothermalTempSolver = Units::ConvertTemperature(control.IsothermalTemp, control.IsothermalTempUnits, "deg. R");
        else
            fail(state, kStatusGeneralFailure);
    }
    // A count that rounds to 0 still marches the pipe in one section, as the input step already decided for
    // the lumped methods.
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        SetupPipe& pipe = net.Pipe(p);
        int32_t sections = 0;
        if (lumped) sections = control.NumInternalSectionsSimplied;
        else if (t.SegmentLengthFeet != 0.0)
            sections = t.SegmentLengthFeet >= pipe.LengthTotalFeet
                           ? 1
                           : nearestEven(1e-6 + pipe.LengthTotalFeet / t.SegmentLengthFeet);
        else sections = nearestEven(control.Segments);
        pipe.NumCompSections = std::max(sections, 1);
    }
    if (FlowPhysics* flow = Link<FlowPhysics>::get()) flow->SetSolverPropertyLimits(physics);
    t.SolverMaxIterations = control.MaximumIterations;
}

}  // namespace SOLVMOD
