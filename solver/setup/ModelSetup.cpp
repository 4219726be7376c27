/*
 * Prepares a pipe network for a solver run: fluid data are put into solver units, pipes get start
 * temperatures, section counts and a gas constant, and closed parts of the network are marked.
 * ConvertFluidComponent stands apart and yields records of the kind RunSetupInput carries.
 * SetupModel drives the rest in a fixed order: SetupInputData, which ends by calling
 * ComputeStandardDensity, then the compressor reset, the model status and the junction status.
 * Results go into the network, changed in place, and into RunSetupState, whose SolverStatus stays
 * 0 when no step reports a failure.
 */
#include "solver/setup/ModelSetup.h"

#include "fluids/CFluid.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "platform/Prompt.h"
#include "solver/setup/CompressorControl.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SolverPhysics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

// Btu per (lbm·mol·°R), and ft·lbf per Btu over the psia-to-psf factor used by the densities.
constexpr double kUniversalGasConstantBtu = 1.9858532979618;
// 778.169 / 144 = 5.40395, which lets pressures stay in psia and the gas constant in Btu/(lbm·°R).
constexpr double kDensityDivisor = 5.40395279239963;

bool unitSet(const std::string& unit) { return !unit.empty() && unit != "None"; }

// Constants 0..4 times the factor, each kept only when non-zero with its unit set; returns the highest kept.
template <class Get>
int16_t convertConstants(Get get, bool unitsSet, double factor, double (&out)[5]) {
    // Zero means either that no constant was kept or that only constant 0 was, so a caller that
    // must tell the two apart also looks at out[0], as SetupInputData does for the conductivity.
    int16_t highest = 0;
    for (int32_t i = 0; i < 5; ++i) {
        const double c = get(i);
        if (c == 0.0 || !unitsSet) continue;
        out[i] = c * factor;
        highest = static_cast<int16_t>(i);
    }
    return highest;
}

}  // namespace

FluidComponentData ConvertFluidComponent(const CFluid& fluid) {
    FluidComponentData c;
    c.Name = fluid.Fluidname;
    c.MolWeight = fluid.MolecularWeight;
    // A molecular weight of 0 gives a gas constant of 0 here instead of a division by zero;
    // SetupInputData later refuses such a component.
    c.GasConstant = fluid.MolecularWeight > 0.0f ? kUniversalGasConstantBtu / fluid.MolecularWeight : 0.0;
    if (unitSet(fluid.TcUnits)) c.TcSolver = Units::ConvertTemperature(fluid.TC, fluid.TcUnits, "deg. R");
    if (unitSet(fluid.PcUnits)) c.PcSolver = Units::ConvertPressure(fluid.PC, fluid.PcUnits, "psia");
    if (unitSet(fluid.TemperatureUnits) && fluid.RefTemp > -99999.0f)
        c.RefTemp = Units::ConvertTemperature(fluid.RefTemp, fluid.TemperatureUnits, "deg. R");
    if (unitSet(fluid.RefEnthalpyUnits))
        c.RefEnthalpy = fluid.RefEnthalpy * Units::GetEnthalpyFactorToBtuPerLbm(fluid.RefEnthalpyUnits);
    const char* scales[] = {"deg. C", "deg. F", "deg. K", "deg. R"};
    // Codes run from 1 to 4 in the order of the list, so "deg. F" gives 2; a text that matches
    // none leaves the code at 0.
    for (int16_t k = 0; k < 4; ++k)
        if (TextBasics::equalsIgnoringCase(fluid.TemperatureUnits, scales[k])) c.TempUnitCode = static_cast<int16_t>(k + 1);

    const bool cpSet = unitSet(fluid.SpecificHeatUnits), viscSet = unitSet(fluid.ViscosityUnits),
               condSet = unitSet(fluid.ThermalConductivityUnits);
    // The factor is looked up only for a unit that is set. Otherwise 0.0 is passed and has no
    // effect, because convertConstants then skips every constant.
    c.CpHighest = convertConstants([&](int32_t i) { return fluid.SpecificHeatConstant(i); }, cpSet,
                                   cpSet ? Units::GetSpecificHeatFactorToBtuPerLbmR(fluid.SpecificHeatUnits) : 0.0, c.Cp);
    c.ViscHighest = convertConstants([&](int32_t i) { return fluid.ViscosityConstant(i); }, viscSet,
                                     viscSet ? Units::GetViscosityFactorToLbmPerSecFt(fluid.ViscosityUnits) : 0.0, c.Visc);
    c.CondHighest = convertConstants([&](int32_t i) { return fluid.ThermalConductivityConstant(i); }, condSet,
                                     condSet ? Units::GetConductivityFactorToBtuPerHrFtR(fluid.ThermalConductivityUnits) : 0.0,
                                     c.Cond);

    // The enthalpy table ends at its first point without a pressure; the density table skips such points.
    auto table = [](FluidComponentData::PressureTable& t, bool stopAtGap, double factor, const std::string& pressureUnits,
                    auto pressureOf, auto constantOf) {
        // Kept points are packed without gaps. Pressures 10, 20, 0, 40 give the enthalpy table two
        // rows, while the density table gets three, with 40 in row 2 although it was point 3.
        for (int32_t point = 0; point < 10; ++point) {
            const float p = pressureOf(point);
            // Written as a negated test so that a NaN pressure counts as missing too.
            if (!(p > 0.0f)) {
                if (stopAtGap) break;
                continue;
            }
            const auto n = static_cast<size_t>(t.NumPoints++);
            t.Pressure[n] = Units::ConvertPressure(p, pressureUnits, "psia");
            for (int32_t i = 0; i < 5; ++i) {
                t.Constants[n][i] = constantOf(point, i) * factor;
                // Ends as the index of the last non-zero constant; zeros below it are stored as
                // they are, unlike in convertConstants, which leaves them out.
                if (t.Constants[n][i] != 0.0) t.Highest[n] = static_cast<int16_t>(i);
            }
        }
    };
    if (unitSet(fluid.EnthalpyUnits))
        table(c.EnthalpyTable, true, Units::GetEnthalpyFactorToBtuPerLbm(fluid.EnthalpyUnits), fluid.Pressure_EnthalpyUnits,
              [&](int32_t k) { return fluid.EnthalpyPressurePoint(k); },
              [&](int32_t k, int32_t i) { return fluid.EnthalpyConstant(k, i); });
    if (unitSet(fluid.DensityTableUnits))
        table(c.DensityTable, false, Units::GetDensityFactorToLbmPerCubicFoot(fluid.DensityTableUnits),
              fluid.Pressure_DensityUnits, [&](int32_t k) { return fluid.DensityTablePressurePoint(k); },
              [&](int32_t k, int32_t i) { return fluid.DensityTableConstant(k, i); });
    return c;
}

// Method 2 gives 1 whatever the pipes hold; a network without pipes gives 0 for the other methods.
int32_t GetMaxPipeSections(const SetupNetwork& net, int16_t method) {
    if (method == 2) return 1;
    int32_t largest = 0;
    for (int32_t p = 1; p <= net.NumPipes(); ++p) largest = std::max(largest, net.Pipe(p).NumCompSections);
    return largest;
}

void MarkTempSourceJcts(const SetupNetwork& net, std::vector<bool>& tempSource) {
    // Junctions are numbered from 1, so the vector has one extra element and element 0 stays
    // false.
    tempSource.assign(static_cast<size_t>(net.NumJcts()) + 1, false);
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& j = net.Jct(i);
        // A tank or assigned pressure with two or more pipes is a source only while it does not
        // balance energy; with fewer pipes it is one in either case.
        tempSource[static_cast<size_t>(i)] =
            ((j.Is(T::Tank) || j.Is(T::AssignedPressure)) && (j.NumberOfPipes() < 2 || !j.BalanceEnergy)) ||
            (j.Is(T::AssignedFlow) && j.FlowPosition == 0) || (j.Is(T::Branch) && j.BoundaryFlow > 0.0);
    }
}

void SetupInputData(SetupNetwork& net, const RunSetupInput& input, RunSetupState& state, bool showProgress,
                    const PhysicsRun& physics) {
    if (showProgress) RunReport::AddMessage(net.Report, "Setting up input...");
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        SetupPipe& pipe = net.Pipe(p);
        // Only heat transfer model 1 starts from the pipe's own ambient temperature; the others
        // start at 530 °R, which is about 70 °F.
        pipe.InletTemperatureStag = pipe.HeatTransferModel == 1 ? pipe.AmbientTemperatureDegR : 530.0;
        pipe.OutletTemperatureStag = pipe.InletTemperatureStag;
        if (input.Method == 6 || input.Method == 7) {
            // The run-wide count replaces the pipe's own section count, with at least one section:
            // 0 becomes 1 and 5 stays 5.
            pipe.NumCompSections = std::max(input.NumInternalSectionsSimplied, 1);
            pipe.WallSections = pipe.NumCompSections;
        } else if (input.Method >= 2 && input.Method <= 5) {
            // Other heat transfer models keep the WallSections they came with.
            if (pipe.HeatTransferModel == 2) pipe.WallSections = std::max(pipe.NumCompSections, 1);
            else if (pipe.HeatTransferModel == 3) pipe.WallSections = 1;
        }
    }
    // Works on a copy, so the gas constants recomputed below do not alter the caller's input.
    state.Components = input.Components;
    double gasSum = 0.0;
    for (FluidComponentData& c : state.Components) {
        // Must come before the division, since one NaN or zero weight would spoil the mean gas
        // constant. The exception leaves the pipe changes above in place and is turned into a
        // status by SetupModel.
        if (!std::isfinite(c.MolWeight) || c.MolWeight <= 0.0)
            throw std::invalid_argument("the molecular weight of " + c.Name + " is not a positive number");
        c.GasConstant = kUniversalGasConstantBtu / c.MolWeight;
        gasSum += c.GasConstant;
    }
    for (const FluidComponentData& c : state.Components) {
        // Both tests are needed: CondHighest is also 0 for a fluid with a constant conductivity,
        // which has only Cond[0].
        if (c.CondHighest != 0 || c.Cond[0] != 0.0) continue;
        for (int32_t p = 1; p <= net.NumPipes(); ++p) {
            const SetupPipe& pipe = net.Pipe(p);
            if (pipe.HeatTransferModel == 2 && pipe.InternalConvectionApplied) {
                platform::answerer().beep();
                state.Message = "Internal pipe convection was selected for pipe " + std::to_string(pipe.Number) +
                                "," + " but no thermal conductivity has been entered for the fluid " +
                                (state.Components.empty() ? std::string() : state.Components.front().Name) + "." +
                                " Cannot run model.";
                COMMON::ShowMessage(state.Message, platform::vbInformation);
                state.SolverStatus = kStatusNoConductivity;
                // Leaves before the pipes' gas constant, the standard densities and
                // MaxPipeSections are set; they keep their earlier values.
                return;
            }
        }
    }
    // Mean gas constant; the pipes carry it in ft·lbf/(lbm·°R) (778.169 ft·lbf per Btu).
    const double meanR = state.Components.empty() ? 0.0 : gasSum / static_cast<double>(state.Components.size());
    for (int32_t p = 1; p <= net.NumPipes(); ++p) net.Pipe(p).InletRg = 778.169 * meanR;
    ComputeStandardDensity(meanR, input, state, physics);
    // The pipes' section counts matter only to method 3; the other methods get a fixed 200.
    state.MaxPipeSections = input.Method == 3 ? GetMaxPipeSections(net, input.Method) : 200;
}

void ComputeStandardDensity(double R, const RunSetupInput& input, RunSetupState& state, const PhysicsRun& run) {
    FlowPhysics* physics = Link<FlowPhysics>::get();
    // Without components the mean gas constant is 0, so this also covers an empty fluid list.
    if (!(R > 0.0) || !std::isfinite(R) || physics == nullptr) return;
    const double z1 = physics->ComputeCompressibilityFactor(run, 1, input.StdPressure, input.StdTemperature, 1.0, -1);
    const double z2 = physics->ComputeCompressibilityFactor(run, 1, input.StdPressure, 491.67, 1.0, -1);
    // Density is P / (z·R·T). With z = 1 and air: 14.696 / 527.67 / 0.06855 / 5.40395 gives about
    // 0.0752 lbm/ft³.
    const double standard = input.StdPressure / input.StdTemperature / (z1 * R) / kDensityDivisor;
    // The normal density uses the same pressure at 491.67 °R, that is 32 °F, so it comes out
    // higher, about 0.0807 for the same air.
    const double normal = input.StdPressure / 491.67 / (z2 * R) / kDensityDivisor;
    // Both results are checked before either is stored, so the two densities always change
    // together.
    if (!std::isfinite(standard) || !std::isfinite(normal)) return;
    state.StdDensitySolver = standard;
    state.NormalDensitySolver = normal;
}

void ResetControlIfExceededCompressors(SetupNetwork& net) {
    using S = PUMPMod::CompressorControlState;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        if (!j.Is(T::CompressorFan) || j.ControlIfExceeded <= 0) continue;
        if (!(j.IsControlDischargePressure || j.IsControlSuctionPressure)) continue;
        // Only the conditional controlling state goes back to waiting; a compressor in another
        // control state keeps it.
        if (j.ControlState == static_cast<int16_t>(S::ConditionalControlling))
            j.ControlState = static_cast<int16_t>(S::ConditionalWaiting);
    }
}

int32_t SetupModel(SetupNetwork& net, const RunSetupInput& input, RunSetupState& state, bool respectClosed,
                   bool showProgress, bool rebuildLegs, const PhysicsRun& physics) {
    // Only the status and message are cleared; the densities and section limit of a reused state
    // stay until SetupInputData sets them.
    state.SolverStatus = 0;
    state.Message.clear();
    // A failure of the input step keeps its own status and message; the later steps still run, as they
    // always have, but can neither crash on the half-converted input nor replace that status.
    try {
        // Missing conductivity is reported by a plain return with status -55, not by an exception,
        // so that case does not pass through the handler.
        SetupInputData(net, input, state, showProgress, physics);
    } catch (const std::exception& e) {
        state.SolverStatus = kStatusGeneralFailure;
        platform::answerer().beep();
        state.Message = std::string("The following error occurred during model setup:\r\n\r\n      ") + e.what();
        COMMON::ShowMessage(state.Message, platform::vbInformation);
    }
    try {
        ResetControlIfExceededCompressors(net);
        // Has to run before DetermineJunctionStatus, which reads the legs and the closed-by texts
        // left here.
        UpdateModelStatus(net, respectClosed, showProgress, rebuildLegs);
        DetermineJunctionStatus(net, showProgress);
    } catch (const std::exception& e) {
        // A failure here is recorded only if the input step succeeded, and it is returned without
        // a beep or message box.
        if (state.SolverStatus == 0) {
            state.SolverStatus = kStatusGeneralFailure;
            state.Message = e.what();
        }
    }
    return state.SolverStatus;
}

}  // namespace SOLVMOD
