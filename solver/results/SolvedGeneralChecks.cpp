// General check inputs taken from the solved network.
#include "solver/results/SolvedGeneralChecks.h"

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "fluids/CFluid.h"
#include "fluids/FluidCatalogue.h"
#include "fluids/chemlib/ChemLib.h"
#include "fluids/SystemProperties.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctVenturi.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SaturationCrossing.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolve.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/SetupNetwork.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "fluids/chemlib/ChemLibState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <unordered_map>

namespace SOLVMOD {

namespace {

// The model's junction at the network's position, when it is the same junction.
const CJctCommon* solvedGeneralChecksModelJct(const NetworkRun& run, int32_t j) {
    // Positions count from 1 and index 0 of the list is not used, so 0 is refused along with
    // anything past the end. The number comparison in the return keeps a caller from reading the
    // settings of a different junction when the model's list and the network are not aligned.
    // Callers must expect null and fall back on the network's own data.
    const auto& junctions = ModelOf(run.net).JunctionList().Junctions;
    if (j < 1 || static_cast<size_t>(j) >= junctions.size()) return nullptr;
    const CJctCommon* model = junctions[static_cast<size_t>(j)].get();
    return model && model->Number() == run.net.Jct(j).Number ? model : nullptr;
}

// Gives null both when the model junction cannot be matched and when its typed object is not a T,
// so one test by the caller covers both cases. The object comes back writable although the run is
// passed as const.
template <class T> T* typeObject(const NetworkRun& run, int32_t j, JctTypeCode type) {
    const CJctCommon* model = solvedGeneralChecksModelJct(run, j);
    return model ? dynamic_cast<T*>(model->TypedObject(static_cast<int16_t>(type))) : nullptr;
}

// Number and name without a prefix; the model junction knows its type's default name, the network view does
// not, so without a model junction a name is always shown.
std::string jctLabel(const NetworkRun& run, int32_t j, bool hideDefaultName) {
    if (const CJctCommon* model = solvedGeneralChecksModelJct(run, j)) return model->NumberAndName(false, 1, hideDefaultName);
    const SetupJct& jct = run.net.Jct(j);
    // The fallback label mirrors the number-and-name form: number 12 with the name Inlet gives "12
    // (Inlet)", and with an empty name just "12".
    std::string label = std::to_string(jct.Number);
    if (!jct.Name.empty()) label += " (" + jct.Name + ")";
    return label;
}

// The result holds network positions, not junction numbers. Junctions numbered 30, 10, 20 at
// positions 1, 2, 3 give 2, 3, 1. The stable sort leaves junctions that share a number in network
// order, so listings built from it come out the same on every run.
std::vector<int32_t> jctIndexesByNumber(const SetupNetwork& net) {
    std::vector<int32_t> order(static_cast<size_t>(net.NumJcts()));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return net.Jct(a).Number < net.Jct(b).Number; });
    return order;
}

// The solver's pipe list also starts at index 1 and may be shorter than the network's, so a
// position valid in the network still needs this test before run.flow.pipe is called with it. It
// refuses 0 as well, which lets callers pass on a missing pipe unchecked.
bool solverPipeExists(const NetworkRun& run, int32_t p) { return p >= 1 && static_cast<size_t>(p) < run.flow.Pipes.size(); }

// The pipes the solver holds, in ascending number.
std::vector<int32_t> pipesByNumber(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    std::vector<int32_t> order;
    // The loop ends at the first position the solver does not hold, so the order covers an
    // unbroken range of positions starting at 1.
    for (int32_t p = 1; p <= net.NumPipes() && solverPipeExists(run, p); ++p) order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return net.Pipe(a).Number < net.Pipe(b).Number; });
    return order;
}

// The network view stores the type as a plain 16-bit code, hence the cast instead of a comparison
// of enumerators.
bool is(const SetupJct& jct, JctTypeCode type) { return jct.JctType == static_cast<int16_t>(type); }

// Points straight into the run's loss data, so the result is good just as long as that list is
// neither resized nor destroyed. Null means that no loss data exists for the position.
const SolverJunction* lossData(const NetworkRun& run, int32_t j) {
    const auto& jcts = run.losses.Jcts;
    return j >= 1 && static_cast<size_t>(j) < jcts.size() ? &jcts[static_cast<size_t>(j)] : nullptr;
}


// The entries carry the pipe's position with a sign for its direction, and empty slots hold 0.
// Slots 0, -7, 4 give 7. A result of 0 means no pipe is connected, and because the sign is lost
// here, callers that need the direction must read the slot themselves.
int32_t firstPipe(const SetupJct& jct) {
    for (int16_t signedPipe : jct.Pipes)
        if (signedPipe != 0) return std::abs(signedPipe);
    return 0;
}

// Unlike firstPipe this keeps to the slot asked for: an empty or missing slot gives 0 instead of
// moving on to the next pipe, so an outlet is not mistaken for an inlet.
int32_t pipeAtSlot(const SetupJct& jct, size_t slot) {
    return slot < jct.Pipes.size() ? std::abs(jct.Pipes[slot]) : 0;
}

// A restriction's physical flow area (ft2) from the area the user gave as a flow area, and its sonic area at
// the solved flow; a restriction given by its restricted area keeps no physical area.
void restrictionAreas(const NetworkRun& run, int32_t j, SonicChokingJunction& row) {
    // Without a model junction the type is null, the cast of null gives null again, and the
    // function returns with the row's area fields at their defaults.
    const CJctCommon* model = solvedGeneralChecksModelJct(run, j);
    const CJctType* type = model ? model->SpecificJunctionType() : nullptr;
    const auto* loss = dynamic_cast<const ComponentLossData*>(type);
    if (!loss || CommonStrings::IsStringDefined(loss->RestrictedAreaUnits())) return;
    std::string units;
    double area = 0.0;
    double flow = -1e30;  // the reference pipe's solved flow
    if (const auto* orifice = dynamic_cast<const CJctOrifice*>(type)) {
        units = orifice->FlowAreaUnits();
        area = orifice->FlowAreaSolver();
    } else if (const auto* screen = dynamic_cast<const CJctScreen*>(type)) {
        // The orifice and the screen already hold their area in the solver's unit, so the unit
        // string read here serves just to tell whether an area was given.
        units = screen->FlowAreaUnits();
        area = screen->FlowAreaSolver();
    } else if (const auto* spray = dynamic_cast<const CJctSpray*>(type)) {
        units = spray->FlowAreaUnits;
        // A sparger's area is that of one hole times its holes: 0.02 with 8 holes gives 0.16.
        // Other spray kinds use the factor 1.
        area = spray->CdASolver * (spray->SprayType == SprayKind::Sparger ? spray->SpargerHolesSolver : 1.0f);
        // A spray passes its own outflow from the loss data, and without loss data it keeps the
        // marker value that stands for the reference pipe's flow.
        if (const SolverJunction* losses = lossData(run, j)) flow = losses->FlowOut;
    } else if (const auto* venturi = dynamic_cast<const CJctVenturi*>(type)) {
        units = venturi->FlowAreaUnits;
        // The venturi's area is held in the user's unit, so it is converted here, while the other
        // branches take values prepared for the solver.
        area = venturi->FlowArea * Units::GetAreaFactorToSquareFeet(units);
    } else {
        return;
    }
    // An undefined unit means no flow area was entered. Returning before either field is set keeps
    // the two areas together, so a sonic area is not reported without its physical one.
    if (!CommonStrings::IsStringDefined(units)) return;
    row.PhysicalArea = area;
    const double sonic = GetJunctionSonicFlowArea(run, j, flow);
    // A zero or negative answer counts as no sonic area and leaves the row's default in place.
    if (sonic > 0.0) row.SonicArea = sonic;
}

}  // namespace

// Copies the legs, pipes and junctions into plain rows for the choking checks. No entry is skipped
// in the three loops, so the rows keep the network's order, and the separate index list supplies
// the order by number. Pipes and junctions are referred to by position within the rows, so leaving
// out a row would shift those references.
SonicChokingInputs SolvedChokingInputs(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    SonicChokingInputs in;
    for (int32_t l = 1; l <= net.NumLegs(); ++l) {
        const CLegObject& leg = net.Leg(l);
        SonicChokingLeg row;
        row.ChokeStatus = static_cast<int16_t>(leg.ChokeStatus);
        for (int32_t k = 1; k <= leg.NumPipes(); ++k) row.Pipes.push_back(leg.PipeIndex(k));
        row.LastJct = leg.LastJctIndex();
        in.Legs.push_back(std::move(row));
    }
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        const SetupPipe& pipe = net.Pipe(p);
        in.Pipes.push_back({pipe.Number, static_cast<int16_t>(pipe.ChokeStatus), pipe.OutputFlowPipe,
                            pipe.UpstreamJctIndex, pipe.DownstreamJctIndex});
    }
    const auto& solved = run.solve.Jcts;
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& jct = net.Jct(j);
        SonicChokingJunction row;
        row.Number = jct.Number;
        row.Name = jct.Name;
        // The model's current name takes precedence, and the name kept in the network remains for
        // a junction that cannot be matched.
        if (const CJctCommon* model = solvedGeneralChecksModelJct(run, j)) row.Name = model->Name();
        row.JctType = jct.JctType;
        row.IsControllingFCV = IsControllingFCV(net, j);
        row.IsPressureBoundary = IsPressureBoundaryJct(net, j);
        // The solved list may be shorter than the network. A junction beyond its end counts as not
        // static instead of reading past the list.
        row.PressureIsStatic = static_cast<size_t>(j) < solved.size() && solved[static_cast<size_t>(j)].Stagnation == 1;
        // A relief valve of type 3 counts as a discharge just while more than one open leg meets
        // at it. With a single open leg the flag stays false and its discharge is not considered
        // for choking.
        const bool exitRelief = is(jct, JctTypeCode::ReliefValve) && jct.ValveType == 3 && jct.NumOpenLegsAtJct() > 1;
        row.DischargeCanChoke = is(jct, JctTypeCode::SprayDischarge) || exitRelief;
        if (const SolverJunction* losses = lossData(run, j)) row.IsChoked = losses->IsChoked;
        restrictionAreas(run, j, row);
        in.Junctions.push_back(std::move(row));
    }
    // Holds positions in ascending junction number, so a check can report by number while it still
    // addresses the rows by position.
    in.JctIndexByNumber = jctIndexesByNumber(net);
    return in;
}

// Builds one row per control, check and relief valve in ascending number. For control valves it
// joins two sources: the solved network, which is read first, and the model's valve object, which
// adds what was recorded over the run. When the object is missing, the values from the network
// stand alone.
ValveWarningInputs SolvedValveWarningInputs(const NetworkRun& run, bool steady, int16_t digits, const std::string& pressureDifferenceUnit) {
    const SetupNetwork& net = run.net;
    ValveWarningInputs in;
    in.Steady = steady;
    in.Digits = digits;
    in.PressureDifferenceUnit = pressureDifferenceUnit;
    for (int32_t j : jctIndexesByNumber(net)) {
        const SetupJct& jct = net.Jct(j);
        // Only these valves have lines among the warnings: a large network's other junctions would hold their
        // labels here for nothing while the output is built.
        if (!is(jct, JctTypeCode::ControlValve) && !is(jct, JctTypeCode::CheckValve) && !is(jct, JctTypeCode::ReliefValve))
            continue;
        ValveWarningJunction row;
        row.Number = jct.Number;
        row.JctType = jct.JctType;
        // Two forms are kept because the short label hides a default name and the full one shows
        // it. The third puts a J in front of the full form, as in "J12 (Inlet)".
        row.Label = jctLabel(run, j, true);
        row.FullLabel = jctLabel(run, j, false);
        row.JLabel = "J" + row.FullLabel;
        row.ValveState = jct.State;
        row.SpecialCondition = jct.SpecialCondition;
        if (is(jct, JctTypeCode::ControlValve)) {
            row.ValveType = jct.ValveType;
            // A valve the user set to a special condition is never reviewed; otherwise a state other than
            // controlling is a failure, and a valve that always controls but had to add pressure is marked so.
            const bool reviewed = jct.SpecialCondition == 0;
            // Of two valves in a state other than 0, one with special condition 0 is marked failed
            // and one with a nonzero special condition is not.
            row.ValveFailed = reviewed && jct.State != 0;
            // The mark for added pressure excludes failure: a valve that failed is reported as
            // failed, even if its model status also says that pressure was added.
            row.ValveAddedPressure =
                reviewed && !row.ValveFailed && jct.ModelStatus == code(ModelStatusCode::FailedAddedPressure) &&
                jct.AlwaysControl;
            row.FailureActionInletSolver = jct.FailureActionInletSolver;
            const int32_t p = firstPipe(jct);
            // The flow keeps the sign of the pipe's own direction. Without a valid first pipe the
            // row's default stays, and the full-open pressure drop further down is computed just
            // for a positive flow.
            if (p >= 1 && p <= net.NumPipes()) row.FirstPipeFlow = net.Pipe(p).OutputFlowPipe;
            row.ActualPressureDrop = GetJunctionStagnationPressureLoss(run, j);
            if (CJctControlValve* valve = typeObject<CJctControlValve>(run, j, JctTypeCode::ControlValve)) {
                // What the valve object recorded over the run adds to what the solved state shows.
                row.ValveFailed = row.ValveFailed || valve->ValveFailed;
                // This must follow the update of ValveFailed above. A valve with state 0 and added
                // pressure in the solved network, but a failure recorded in its object, ends as
                // failed with the added-pressure mark cleared.
                row.ValveAddedPressure = !row.ValveFailed && (row.ValveAddedPressure || valve->ValveAddedPressure);
                // Why the valve lost control is the solve's review's verdict, kept with the solved junction.
                row.SolverFailureState = jct.SolverFailureState != 0 ? jct.SolverFailureState : valve->SolverFailureState;
                row.FailureTimeSeconds = valve->ValveFailureTime;
                // The yes or no is stored as -1 or 0, so a reader of the row should test for
                // nonzero or -1 and not for 1.
                row.UseDefaultFailureAction = valve->UseDefaultFailureAction ? -1 : 0;
                row.FailureActionInlet = valve->FailureActionInlet;
                row.FailureActionOutlet = valve->FailureActionOutlet;
                row.FailureActionOutletSolver = valve->FailureActionOutletSolver;
                // The valve's full-open drop is asked for at a positive flow alone. With zero or
                // reversed flow the row keeps its default, and a reader must not take that as a
                // computed drop.
                if (row.FirstPipeFlow > 0.0) row.FullOpenPressureDrop = valve->GetFullOpenDP(HandleOf(run), row.FirstPipeFlow);
            }
        }
        in.JunctionsByNumber.push_back(std::move(row));
    }
    return in;
}

// Lists the control valves in ascending number with their opening, whether or not they are closed.
// What closed a valve travels along in the row, so the reader can tell a closed valve from one
// that is open at the value shown.
std::vector<ControlValveOpening> SolvedControlValveOpenings(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    std::vector<ControlValveOpening> valves;
    for (int32_t j : jctIndexesByNumber(net)) {
        const SetupJct& jct = net.Jct(j);
        if (!is(jct, JctTypeCode::ControlValve)) continue;
        std::vector<double> values;
        int16_t fromResults = 0;
        // The value routine is asked for one junction and its answer is read at index 1, as its
        // lists count from 1. A list of size 0 or 1 therefore holds no answer, and the opening
        // becomes 0.
        GetValveOutputValues(run, nullptr, 1, {static_cast<int16_t>(j)}, values, 9, "", 1, 0, -1, fromResults);
        valves.push_back({jctLabel(run, j, false), jct.JctClosedBy, values.size() > 1 ? values[1] : 0.0});
    }
    return valves;
}

// Collects the valves with a special loss curve together with the pressures on both sides. The
// flag answers a wider question than the list: it is set for a valve with special loss data even
// if that valve is then left out, so an empty list with the flag set is a normal result.
std::vector<SpecialCurveValve> SolvedSpecialCurveValves(const NetworkRun& run, bool& anyValve) {
    const SetupNetwork& net = run.net;
    std::vector<SpecialCurveValve> valves;
    anyValve = false;
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& jct = net.Jct(j);
        const SolverJunction* losses = lossData(run, j);
        if (!is(jct, JctTypeCode::Valve) || !losses || losses->SpecialLossType == 0) continue;
        anyValve = true;
        if (losses->LossType != 0) continue;
        // Slot 0 is the inlet side and slot 1 the outlet side. A missing pipe comes back as 0,
        // which the existence test refuses.
        const int32_t inlet = pipeAtSlot(jct, 0);
        if (!solverPipeExists(run, inlet)) continue;
        SpecialCurveValve row;
        row.Number = jct.Number;
        // Index 2 is the outlet end of the upstream pipe, and the downstream pressure below uses
        // index 1, the inlet end of the next pipe. The two values thus enclose the valve alone,
        // without the friction of either pipe.
        row.UpstreamPressure = run.flow.pipe(inlet).OutputPressureStag[2];
        // A valve at the exit has no pipe behind it, so the junction's own stagnation pressure
        // takes the place of the outlet pipe's.
        if (IsExitJct(net, j)) {
            row.DownstreamPressure = jct.OutputPressureStag;
        } else {
            const int32_t outlet = pipeAtSlot(jct, 1);
            if (!solverPipeExists(run, outlet)) continue;
            row.DownstreamPressure = run.flow.pipe(outlet).OutputPressureStag[1];
        }
        row.CurveFit.assign(losses->SpecialCurve.begin(), losses->SpecialCurve.end());
        valves.push_back(std::move(row));
    }
    return valves;
}

// Gives a row for each pipe that has loss data and, where a static boundary angle is set at an
// end, names the pipes that feed or share that junction. Rows are added for ordinary pipes too,
// with the pipe references at their defaults.
std::vector<SpecialLossPipe> SolvedSpecialLossPipes(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    const auto& lossPipes = run.losses.Pipes;
    // Turns a position into the user's pipe number. A position outside the network, such as the 0
    // of a search without a result, gives 0.
    auto numberOf = [&](int32_t p) { return p >= 1 && p <= net.NumPipes() ? net.Pipe(p).Number : int16_t{0}; };
    std::vector<SpecialLossPipe> pipes;
    for (int32_t p = 1; p <= net.NumPipes() && static_cast<size_t>(p) < lossPipes.size(); ++p) {
        const SetupPipe& pipe = net.Pipe(p);
        const SolverPipeLossData& d = lossPipes[static_cast<size_t>(p)];
        SpecialLossPipe row;
        row.Number = pipe.Number;
        row.StaticBoundaryAngle = d.StaticBoundaryAngle;
        row.StaticBoundaryAngleDownstream = d.StaticBoundaryAngleDownstream;
        // Stored as -1 or 0, and the branch below compares with -1, so the two places must change
        // together.
        row.MomentumMixingLossUpstream = d.MomentumMixingLossUpstream ? -1 : 0;
        // Zero flow counts as forward. For a pipe defined from junction 5 to junction 8, a flow of
        // -2 makes 8 the upstream and 5 the downstream junction, while a flow of 0 keeps the
        // defined direction.
        const bool forward = pipe.OutputFlowPipe >= 0.0;
        const int32_t upstream = forward ? pipe.UpstreamJctIndex : pipe.DownstreamJctIndex;
        const int32_t downstream = forward ? pipe.DownstreamJctIndex : pipe.UpstreamJctIndex;
        int32_t paired = 0, third = 0;
        // An angle of zero or more marks a boundary at that end and a negative one marks none. The
        // upstream end is tested first, so a pipe with angles at both ends gets its upstream
        // references and the downstream ones stay unset.
        if (row.StaticBoundaryAngle >= 0.0f && upstream >= 1) {
            if (row.MomentumMixingLossUpstream == -1) {
                // The search returns its results through the last two arguments. With momentum
                // mixing it is run in mode 2, which supplies a main and a branch pipe, and
                // otherwise in mode 0, where just the first result is used.
                FindPairedPipeAtJunction(run, 2, p, upstream, paired, third);
                row.UpstreamMainPipe = numberOf(paired);
                row.UpstreamBranchPipe = third > 0 ? numberOf(third) : int16_t{0};
            } else {
                FindPairedPipeAtJunction(run, 0, p, upstream, paired, third);
                row.UpstreamFeedingPipe = numberOf(paired);
            }
        } else if (row.StaticBoundaryAngleDownstream >= 0.0f && downstream >= 1) {
            FindPairedPipeAtJunction(run, 0, p, downstream, paired, third);
            row.DownstreamFeedingPipe = numberOf(paired);
            // Every other pipe whose flow arrives at that junction could have set the pressure.
            int32_t candidates = 0;
            for (int16_t signedPipe : net.Jct(downstream).Pipes) {
                const int32_t q = std::abs(signedPipe);
                if (q < 1 || q == p || q > net.NumPipes() || !solverPipeExists(run, q)) continue;
                if (net.Pipe(q).DownstreamJctIndex == downstream && run.flow.pipe(q).OutputFlowPipe > 0.0) ++candidates;
            }
            // This is a flag and not a count: three candidates give 1, and a single one gives 0,
            // because then the choice is not in doubt.
            row.DownstreamCandidates = candidates > 1 ? 1 : 0;
        }
        pipes.push_back(row);
    }
    return pipes;
}

// Gives no range unless the fluid comes from the fluid database, has type 1 and uses independent
// variable 0. The caller must treat the empty result as nothing to check against, not as a range
// of zero.
std::optional<FluidTemperatureRange> FluidRangeOfSystemProperties(const SystemPropertiesRecord& properties) {
    if (properties.FluidDatabaseSource != ::FluidSource::FluidDatabase) return std::nullopt;
    const std::shared_ptr<CFluid> fluid = properties.Fluid(1);
    if (!fluid || fluid->FluidType != 1 || fluid->IndependentVariableType != 0) return std::nullopt;
    // The limits go out unconverted, together with the unit they were given in, so they must be
    // converted before they are compared with solved temperatures. The values are matched by
    // position, maximum first.
    return FluidTemperatureRange{fluid->MaxTemp, fluid->MinTemp, fluid->TemperatureUnits};
}

// Reports the stagnation temperatures at the inlet (index 1) and the outlet (index 2),
// unconverted. Closed pipes are included and marked, since leaving them out is the reader's
// decision.
std::vector<PipeEndTemperatures> SolvedPipeEndTemperatures(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    std::vector<PipeEndTemperatures> pipes;
    for (int32_t p = 1; p <= net.NumPipes() && solverPipeExists(run, p); ++p) {
        const SetupPipe& pipe = net.Pipe(p);
        const SolverPipe& solved = run.flow.pipe(p);
        pipes.push_back({pipe.Number, !pipe.PipeClosedBy.empty(), solved.OutputTemperatureStag[1],
                         solved.OutputTemperatureStag[2]});
    }
    return pipes;
}

// Compares what each separator is set to remove with what its first pipe delivers, species by
// species. Both sides are given in lbm/sec and the entering flow also in the user's unit, so a
// check can compare in one and report in the other.
std::vector<SeparatorCheck> SolvedSeparatorChecks(const NetworkRun& run, const std::vector<Species>& components) {
    const SetupNetwork& net = run.net;
    std::vector<SeparatorCheck> separators;
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& jct = net.Jct(j);
        const CJctSeparator* separator = is(jct, JctTypeCode::Separator)
                                             ? typeObject<CJctSeparator>(run, j, JctTypeCode::Separator)
                                             : nullptr;
        // The null object is handled here: p stays 0 and the next line moves on to the next
        // junction. This is why the separator can be used below without a test of its own.
        const int32_t p = separator ? firstPipe(jct) : 0;
        if (p < 1 || p > net.NumPipes() || !solverPipeExists(run, p)) continue;
        const double pipeFlow = net.Pipe(p).OutputFlowPipe;
        const std::vector<double>& conc = run.flow.pipe(p).OutputConc;
        SeparatorCheck row;
        row.Number = jct.Number;
        for (int16_t k = 1; k <= separator->NumSpecies(); ++k) {
            const std::string name = separator->SpeciesName(k);
            // Holds the component's position counted from 1, with 0 for not found, which also ends
            // the search at the first match. The second of two components gives 2, and that same
            // value indexes the pipe's concentrations, whose entry 0 is not used.
            size_t component = 0;
            for (size_t c = 0; c < components.size() && component == 0; ++c)
                if (TextBasics::equalsIgnoringCase(components[c].Name, name)) component = c + 1;
            // A species that is not among the run's components is dropped. The separator still
            // gets its row, so a row may carry no species.
            if (component == 0) continue;
            SeparatorSpecies species;
            species.Name = name;
            species.Flowrate = separator->SpeciesFlowrate(k);
            species.FlowrateUnits = separator->FlowrateUnits;
            species.FlowrateLbmPerSec =
                species.Flowrate * Units::GetMassFlowFactorToLbmPerSec(species.FlowrateUnits, ReferenceDensitiesOf(run.losses));
            // The concentration is a mass fraction: a pipe flow of 10 lbm/sec at 0.2 brings in 2
            // lbm/sec. A component beyond the pipe's list counts as absent and gives 0.
            species.EnteringLbmPerSec = component < conc.size() ? pipeFlow * conc[component] : 0.0;
            species.EnteringInUnits =
                species.EnteringLbmPerSec * Units::GetMassFlowFactorFromLbmPerSec(species.FlowrateUnits, ReferenceDensitiesOf(run.losses));
            row.Species.push_back(std::move(species));
        }
        separators.push_back(std::move(row));
    }
    return separators;
}

// Collects per machine the added pressure, curve, runout limit, flow and efficiency that the
// compressor checks compare. Rows come in ascending number, and a compressor without a solved
// entry is left out.
std::vector<CompressorCheck> SolvedCompressorChecks(const NetworkRun& run, int16_t digits) {
    SetupNetwork& net = run.net;
    const auto& solved = run.solve.Jcts;
    std::vector<CompressorCheck> compressors;
    for (int32_t j : jctIndexesByNumber(net)) {
        const SetupJct& jct = net.Jct(j);
        if (!is(jct, JctTypeCode::CompressorFan) || static_cast<size_t>(j) >= solved.size()) continue;
        const CompressorMachine& machine = solved[static_cast<size_t>(j)].Compressor;
        CompressorCheck row;
        row.Number = jct.Number;
        row.Label = jctLabel(run, j, true);
        row.FixedFlow = jct.IsFixedFlowCompressor;
        // The stagnation pressure the machine adds is the loss across it with the sign turned.
        row.AddedPressure = -GetJunctionStagnationPressureLoss(run, j);
        row.SolutionStatus = jct.SolutionStatus;
        // A machine of type 0 whose coefficients are all zero is treated as having no curve. One
        // nonzero coefficient is enough for the curve to count as used.
        row.CurveInUse = machine.CompressorType == 0 &&
                         std::any_of(machine.Curve.begin(), machine.Curve.end(), [](double c) { return c != 0.0; });
        row.RunoutUnitsDefined = CommonStrings::IsStringDefined(machine.RunoutFlowUnits);
        if (row.RunoutUnitsDefined) {
            row.RunoutMassFlow = GetCompressorRunoutFlow(run, j);
            // The limit moves with the speed: a runout flow of 100 at a speed ratio of 0.9 is
            // shown as 90. The text stays in the user's unit, while RunoutMassFlow above comes
            // from the solver's routine and is the one meant for comparing.
            const double runout = machine.RunoutFlow * GetCompressorSpeedRatio(run, j);
            row.RunoutFlowText = CommonNumbers::FormatNumberSignificant(runout, runout, runout, digits) + " " +
                                 machine.RunoutFlowUnits;
        }
        // The flow through the machine in its own direction: its suction leg's flow, turned when the leg runs
        // from the discharge side.
        const int32_t suction = firstPipe(jct);
        const int32_t leg = suction >= 1 && suction <= net.NumPipes() ? net.Pipe(suction).PipeInWhichLeg : 0;
        if (leg >= 1 && leg <= net.NumLegs())
            row.LegFlow = CompressorDirectionInLeg(net, j, leg) * net.Leg(leg).FlowLeg;
        std::vector<double> values;
        int16_t fromResults = 0;
        GetCompressorOutputValues(run, nullptr, 1, {static_cast<int16_t>(j)}, values, 19, "", 1, 0, -1, fromResults);
        // One machine was asked for, so its answer is at index 1. When none comes back the row
        // keeps its default efficiency.
        if (values.size() > 1) row.EfficiencyDecimal = values[1];
        compressors.push_back(std::move(row));
    }
    return compressors;
}

// Adds up, for each solved junction, the energy its pipes bring in and take out, and describes
// separately what crosses the system boundary there. The check can then weigh the net sum against
// the external flow, using the largest single flows as the scale.
std::vector<EnergyBalanceJunction> SolvedEnergyBalanceJunctions(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    const auto& solved = run.solve.Jcts;
    std::vector<EnergyBalanceJunction> junctions;
    for (int32_t j = 1; j <= net.NumJcts() && static_cast<size_t>(j) < solved.size(); ++j) {
        const SetupJct& jct = net.Jct(j);
        const SolverJct& state = solved[static_cast<size_t>(j)];
        EnergyBalanceJunction row;
        row.Number = jct.Number;
        row.JctType = jct.JctType;
        row.KnownPressure = IsKnownPressureJct(net, j);
        row.ControllingFCV = IsControllingFCV(net, j);
        row.StagnationEnthalpy = state.OutputEnthalpyStag;
        double massInflow = 0.0;
        for (int16_t signedPipe : jct.Pipes) {
            const int32_t p = std::abs(signedPipe);
            if (p < 1 || p > net.NumPipes() || !solverPipeExists(run, p)) continue;
            ++row.NumPipes;
            // With a pipe ending here at 2 lbm/sec and 100 Btu/lbm, and one starting here at 2
            // lbm/sec and 90 Btu/lbm, the sums are +200 and -180, a net inflow of 20 with a mass
            // inflow of 0. A reversed flow turns its sign by itself through w.
            const double w = net.Pipe(p).OutputFlowPipe;
            // A pipe that ends here brings its outlet's energy, one that starts here takes its inlet's.
            const double energy = signedPipe > 0 ? w * run.flow.pipe(p).OutputEnthalpyStag[2] : -w * run.flow.pipe(p).OutputEnthalpyStag[1];
            row.NetEnergyInflow += energy;
            massInflow += signedPipe > 0 ? w : -w;
            // The largest values are taken by magnitude, so reversed and outgoing pipes count as
            // well.
            row.LargestPipeFlow = std::max(row.LargestPipeFlow, std::abs(w));
            row.LargestEnergyFlow = std::max(row.LargestEnergyFlow, std::abs(energy));
        }
        // The shared enthalpy test is made for exactly two connected pipes. For any other count
        // the row's default says nothing about the enthalpies.
        if (row.NumPipes == 2) row.PipesShareStagnationEnthalpy = CheckEnergyBalanceJct(run, j);
        if (is(jct, JctTypeCode::Branch) && jct.IsThereBoundaryFlow && jct.BoundaryFlow != 0.0) {
            // The external flow is positive out of the network, the opposite of the boundary flow.
            // A branch fed with 3 lbm/sec gets -3 here and is marked as an energy inflow.
            row.ExternalFlow = -jct.BoundaryFlow;
            row.InflowEnergyBoundary = jct.BoundaryFlow > 0.0;
            const int32_t first = firstPipe(jct);
            // An enthalpy set at the boundary is used as it stands. Otherwise it is computed from
            // the boundary temperature and the junction's stagnation pressure, using the first
            // pipe to identify the fluid. Without a pipe known to the solver the default remains.
            if (state.BoundaryIsEnthalpy) row.BoundaryEnthalpy = state.BoundaryEnthalpy;
            else if (solverPipeExists(run, first))
                row.BoundaryEnthalpy = ComputeEnthalpy(run, state.BoundaryTemperature, jct.OutputPressureStag, first);
        } else if (IsExitJct(net, j) || is(jct, JctTypeCode::SprayDischarge)) {
            // What arrives through the pipes and does not leave through another one goes out of
            // the system here, so the net mass inflow already has the sign used for external flow.
            row.ExternalFlow = massInflow;
        }
        junctions.push_back(row);
    }
    return junctions;
}

// Chooses the junctions where a negative flow is worth reporting, and which output parameter shows
// it. No flow value is read here, so the same list serves both the solved state and the steps
// saved in a file.
std::vector<NegativeFlowCandidate> NegativeFlowCandidates(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    std::vector<NegativeFlowCandidate> candidates;
    for (int32_t j : jctIndexesByNumber(net)) {
        const SetupJct& jct = net.Jct(j);
        int16_t parameter = 29;  // the mass flow through it
        // Within this switch, continue goes on to the next junction and leaves this one out, while
        // break leads to the line that adds it. Types without a case of their own are added with
        // parameter 29.
        switch (static_cast<JctTypeCode>(jct.JctType)) {
        case JctTypeCode::Branch:
        case JctTypeCode::Tank:
        case JctTypeCode::AssignedPressure:
        case JctTypeCode::TeeWye:
        case JctTypeCode::CompressorFan:
        case JctTypeCode::Separator:
        case JctTypeCode::ThreeWayValve: continue;
        case JctTypeCode::SprayDischarge: parameter = 27; break;  // the net flow at it
        case JctTypeCode::ControlValve:
            // Among the control valves just those for which IsPDCV holds are listed.
            if (!IsPDCV(net, j)) continue;
            break;
        case JctTypeCode::ReliefValve:
            // An open relief valve of type 3 is left out. A closed one, or one of another type,
            // stays in the list.
            if (GetReliefValveType(run, j) == 3 && IsJunctionOpen(run, j)) continue;
            break;
        default: break;
        }
        candidates.push_back({static_cast<int16_t>(jct.Number), jctLabel(run, j, false), parameter});
    }
    return candidates;
}

// Reads the solved flow of each candidate in lbm/sec. It does not filter by sign, so positive
// flows are in the result too and the reader picks out the negative ones.
std::vector<NegativeFlowJunction> SolvedNegativeFlowJunctions(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    std::vector<NegativeFlowJunction> junctions;
    // The first junction of each number, found once: a search per candidate made the listing quadratic in the
    // junctions, and so did a fresh list of every junction's value per candidate.
    std::unordered_map<int32_t, int32_t> indexOfNumber;
    indexOfNumber.reserve(static_cast<size_t>(std::max(net.NumJcts(), 0)));
    // try_emplace does not overwrite, so the lowest position wins when a number occurs twice.
    for (int32_t i = 1; i <= net.NumJcts(); ++i) indexOfNumber.try_emplace(net.Jct(i).Number, i);
    std::vector<double> values;
    for (const NegativeFlowCandidate& c : NegativeFlowCandidates(run)) {
        const auto found = indexOfNumber.find(c.Number);
        const int32_t j = found == indexOfNumber.end() ? 0 : found->second;
        GetJunctionOutputValues(run, nullptr, values, c.Parameter, "lbm/sec", static_cast<int16_t>(j), 0, -1, 0, 0);
        if (j < 1 || static_cast<size_t>(j) >= values.size()) continue;
        // The value is read at the junction's own position and not at index 1. The last field, the
        // time text, stays empty because the value belongs to the solved state and not to a saved
        // step.
        junctions.push_back({c.Label, values[static_cast<size_t>(j)], {}});
    }
    return junctions;
}

std::string SavedStepTimeText(const Model& model, const CTransientOutput& file, int32_t step) {
    // The clock forms show up to ten decimals of a second, as the Output window does: negative, the needless zeros
    // are dropped.
    constexpr int16_t kClockDecimals = -10;
    // With a start time of 10 s, a step length of 0.5 s and step 4 the result is 12 s.
    const double seconds = static_cast<double>(file.StartTime()) + static_cast<double>(step) * file.DeltaTime();
    const FilesModelModuleState& files = model.Files();
    const std::string& format = files.OutputControl.TimeFormat;
    const double stop = files.TransientControl.StopTimeSeconds;
    // Formats "1", "2" and "3" are the clock forms, told apart by two flags. The stop time goes
    // along with the time to be shown. Any other text is taken as a time unit below.
    if (format == "1") return COMMON::FormatTimeValue(seconds, false, false, kClockDecimals, stop);
    if (format == "2") return COMMON::FormatTimeValue(seconds, true, false, kClockDecimals, stop);
    if (format == "3") return COMMON::FormatTimeValue(seconds, true, true, kClockDecimals, stop);
    // Without a defined unit the time stays in seconds. With minutes, 90 s becomes 1.5.
    const double factor = CommonStrings::IsStringDefined(format) ? Units::GetTimeFactorFromSeconds(format) : 1.0;
    std::string text = files.TransientControl.TimeDisplayMask.empty()
                           ? CommonNumbers::textOfSingle(static_cast<float>(seconds * factor))
                           : CommonNumbers::formatWithMask(seconds * factor, files.TransientControl.TimeDisplayMask);
    CommonStrings::TrimTrailingZeros(text, true);
    return text;
}

// Searches the saved steps of an open transient file for the smallest flow of each candidate and
// the time at which it occurred. Smallest is meant with its sign, so -1 is below 0.5. A file that
// is not open gives an empty list, the same result as no candidates, so the caller must test the
// file beforehand.
std::vector<NegativeFlowJunction> SmallestFlowsOverSavedSteps(const Model& model,
                                                             const std::vector<NegativeFlowCandidate>& candidates,
                                                             CTransientOutput& file) {
    std::vector<NegativeFlowJunction> junctions;
    if (file.FileIsOpen != -1) return junctions;
    // The lower bound of 1 keeps the step loop moving: a frequency of 0 would repeat step 0
    // without end.
    const int32_t frequency = std::max<int32_t>(1, file.Frequency());
    // The marker is narrowed to single precision because the file's values are floats. Compared at
    // full precision, a marker that a float cannot hold exactly would not match, and missing
    // values would pass as flows.
    const double notInFile = static_cast<float>(COMMON::GetSentinelValue(3, false));
    constexpr int32_t kJunctionTable = 1;
    for (const NegativeFlowCandidate& c : candidates) {
        // Positions in the file count from 1, so a smaller result means that the junction was not
        // saved, and the candidate is left out.
        const int16_t position = file.GetObjIndexFromTag(kJunctionTable, c.Number);
        if (position < 1) continue;
        bool found = false;
        double smallest = 0.0;
        int32_t smallestStep = 0;
        // Steps are visited at the saving interval: a frequency of 5 over 12 steps reads 0, 5 and
        // 10.
        for (int32_t step = 0; step <= file.NumTimeSteps(); step += frequency) {
            const float value = file.GetSingleValue(kJunctionTable, position, c.Parameter, 0, step, "", true, 0);
            if (value == notInFile || !std::isfinite(value)) continue;
            // The strict comparison keeps the earliest of equal values. Flows of 3, -1 and -1 at
            // steps 0, 5 and 10 report -1 at step 5.
            if (!found || value < smallest) {
                smallest = value;
                smallestStep = step;
                found = true;
            }
        }
        // A candidate whose values were all missing or not finite gets no line, instead of a
        // smallest flow of 0 that did not occur.
        if (found) junctions.push_back({c.Label, smallest, SavedStepTimeText(model, file, smallestStep)});
    }
    return junctions;
}

// Prefers the saved steps, which cover the whole run, and falls back on the solved state when the
// file cannot be opened. The time text is filled in the first case and empty in the second.
std::vector<NegativeFlowJunction> SavedStepsNegativeFlowJunctions(const NetworkRun& run) {
    const Model model = ModelOf(run.net);
    CTransientOutput file;
    file.OpenFile(model, false, 0, true);
    if (file.FileIsOpen != -1) return SolvedNegativeFlowJunctions(run);
    std::vector<NegativeFlowJunction> junctions = SmallestFlowsOverSavedSteps(model, NegativeFlowCandidates(run), file);
    // The list built above holds its own labels, values and time texts, so it stays valid after
    // the file is closed.
    file.CloseFile(true);
    return junctions;
}

// Pairs the flow the user set at a junction with the flow the solution gives there. Just flows in
// standard units are computed, since these depend on the density of the gas. The others are listed
// with label and unit alone.
std::vector<SetFlowJunction> SolvedSetFlows(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    const double airDensity = Units::AirStandardDensity();
    // The ratio carries the run's own relation between normal and standard density over to each
    // gas. Without a positive standard density it is 1, which makes the two densities equal.
    const JunctionLossData& losses = run.losses;
    const double normalOverStandard =
        losses.StdDensitySolver > 0.0 ? losses.NormalDensitySolver / losses.StdDensitySolver : 1.0;
    std::vector<SetFlowJunction> junctions;
    for (int32_t j : jctIndexesByNumber(net)) {
        const SetupJct& jct = net.Jct(j);
        float value = 0.0f;
        // The set flow is kept in a different field for each kind of junction, and this chain
        // picks the right one. A compressor that is flow-controlled but also marked as fixed flow
        // is not taken by the third branch, though the second may already have matched it.
        // Junctions that match no branch have no set flow and are left out.
        if (is(jct, JctTypeCode::AssignedFlow) && jct.FlowPosition == 1) {
            value = jct.UserFlowValue;
        } else if (is(jct, JctTypeCode::CompressorFan) && jct.CompressorType == 2) {
            value = jct.UserDesignFlowHead;
        } else if (is(jct, JctTypeCode::CompressorFan) && jct.IsControlFlowCompressor && !jct.IsFixedFlowCompressor &&
                   jct.ControlType == 2) {
            value = jct.UserControlValue;
        } else if (is(jct, JctTypeCode::ControlValve) && jct.ValveType == kControlValveFCV) {
            value = jct.UserControlValue;
        } else {
            continue;
        }
        SetFlowJunction row;
        row.Label = jctLabel(run, j, true);
        row.FlowUnits = jct.UserFlowUnits;
        row.StandardFlowUnit = CommonStrings::IsStringDefined(jct.UserFlowUnits) && Units::IsStandardFlowUnit(jct.UserFlowUnits);
        // The signed entry is searched for here and firstPipe is not used, because the sign is
        // needed below to turn the flow into the junction.
        int16_t signedPipe = 0;
        for (int16_t q : jct.Pipes)
            if (q != 0) {
                signedPipe = q;
                break;
            }
        const int32_t p = std::abs(signedPipe);
        // Such a row is still added, with its flows at their defaults. StandardFlowUnit tells the
        // reader whether a comparison was intended at all.
        if (!row.StandardFlowUnit || p < 1 || p > net.NumPipes() || !solverPipeExists(run, p)) {
            junctions.push_back(std::move(row));
            continue;
        }
        // The flow the first pipe brings in: along it when it ends here.
        row.SolvedFlow = signedPipe > 0 ? net.Pipe(p).OutputFlowPipe : -net.Pipe(p).OutputFlowPipe;
        // Without a composition in the pipe or a standard state there is no mass to compare with.
        const double R = MixtureGasConstant(run, run.flow.pipe(p).OutputConc);
        // Written as a negated comparison, the test also catches a value that is not a number.
        // Here the junction is dropped entirely, unlike the case above, where its row was still
        // added.
        if (!(R > 0.0) || !(airDensity > 0.0)) continue;
        {
            // Ideal gas at the standard state: the density goes with the molar mass.
            const float standardDensity = static_cast<float>(airDensity * (kUniversalGasConstant / R) / 28.9647);
            // The standard density above is that of air scaled by the molar mass: at 44 it is 44 /
            // 28.9647, or about 1.52 times the air value. The normal density then follows by the
            // run's ratio.
            const float normalDensity = static_cast<float>(standardDensity * normalOverStandard);
            // Both densities are passed because the unit may be a standard or a normal one. The
            // result is in lbm/sec, like the solved flow it is compared with.
            row.SetFlow = value * Units::standardFlowFactorToLbmPerSec(jct.UserFlowUnits, standardDensity, normalDensity);
        }
        junctions.push_back(std::move(row));
    }
    return junctions;
}

// Returns the position, not the number, of the first junction in network order that names the
// fluid, or 0 if there is none. Just the four types tested below can name one. Parenthesised text
// is stripped from the junction's name but not from the name searched for, so the caller must pass
// the plain name.
int32_t FindBoundaryJunctionOfFluid(const NetworkRun& run, const std::string& fluidName) {
    const SetupNetwork& net = run.net;
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const CJctCommon* model = solvedGeneralChecksModelJct(run, j);
        const CJctType* type = model ? model->SpecificJunctionType() : nullptr;
        if (!type) continue;
        std::string name;
        if (const auto* branch = dynamic_cast<const CJctBranch*>(type)) name = branch->Fluidname;
        else if (const auto* tank = dynamic_cast<const CJctTank*>(type)) name = tank->Fluidname;
        else if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(type)) name = flow->Fluidname;
        else if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type)) name = pressure->Fluidname;
        else continue;
        if (TextBasics::equalsIgnoringCase(CommonStrings::StripParenthesized(name), fluidName)) return j;
    }
    return 0;
}

// Gathers the constants of the components and of the user's mixtures, picks the unit and hands all
// of it to the routine that writes the lines. Any fluid source other than the chemical library
// gives no lines.
std::vector<std::string> SolvedChemicalComponentLines(const NetworkRun& run, const std::vector<Species>& species,
                                                      const SystemPropertiesRecord& properties, int16_t digits) {
    std::vector<std::string> lines;
    if (properties.FluidDatabaseSource != ::FluidSource::ChemicalLibrary) return lines;
    std::vector<ComponentConstants> components;
    const auto& data = run.flow.FluidComponentData;
    // The species list counts from 0 and the solver's component data from 1, so species 0 belongs
    // to entry 1. The second condition stops the loop when the solver holds fewer components than
    // there are species.
    for (size_t i = 0; i < species.size() && i + 1 < data.size(); ++i) {
        const FluidComponent& c = data[i + 1];
        // Skips components without a molar mass, which also keeps the division for the gas
        // constant below from dividing by zero.
        if (!(c.MW > 0.0f)) continue;
        const std::string alias = FLUID::GetFluidAlias(properties, species[i].Name);
        // An empty alias is replaced by the species name, and a gas constant that is not set is
        // derived from the molar mass.
        components.push_back({species[i].Name, alias.empty() ? species[i].Name : alias, c.MW,
                              c.R > 0.0f ? c.R : kUniversalGasConstant / c.MW});
    }
    std::vector<MixtureConstants> mixtures;
    for (int32_t k = 1; k <= properties.FluidCount(); ++k) {
        const std::shared_ptr<CFluid> fluid = properties.Fluid(k);
        // A fluid that is not a mixture is already covered by the component list, so just fluids
        // made of others go on.
        if (!fluid || fluid->CPNumFluidsInMixture() <= 0) continue;
        MixtureConstants mixture;
        mixture.FluidName = fluid->Fluidname;
        if (CommonStrings::IsStringDefined(fluid->FluidNameAlias)) mixture.Alias = fluid->FluidNameAlias;
        // With no supplying junction this is 0, and the gas constant keeps its default because
        // there is no solved junction to read it from.
        mixture.SuppliedBy = FindBoundaryJunctionOfFluid(run, fluid->Fluidname);
        const auto& solved = run.solve.Jcts;
        if (mixture.SuppliedBy > 0 && static_cast<size_t>(mixture.SuppliedBy) < solved.size())
            mixture.JunctionGasConstant = solved[static_cast<size_t>(mixture.SuppliedBy)].OutputRg;
        mixtures.push_back(std::move(mixture));
    }
    ConstantsUnits units;
    units.Digits = digits;
    const std::string& preferred = Units::ActiveParameterPreferences().PreferredUnits[16];
    // The unit and its factor are replaced together or not at all, so the heading cannot name a
    // unit that the numbers are not in.
    if (CommonStrings::IsStringDefined(preferred)) {
        units.SpecificHeat = preferred;
        units.FromBtuPerLbmR = Units::GetSpecificHeatFactorFromBtuPerLbmR(preferred);
    }
    ListChemicalComponentConstants(lines, components, mixtures, units);
    return lines;
}

// Asks the chemical library about the static state at both ends of each pipe and lists those where
// it reports a range limit. The first fluid decides for the whole network: unless it has type 2
// there is nothing to check.
std::vector<ChemicalRangePoint> SolvedChemicalRangePoints(const NetworkRun& run, const SystemPropertiesRecord& properties,
                                                          const SaturationUnits& units) {
    std::vector<ChemicalRangePoint> points;
    const std::shared_ptr<CFluid> first = properties.Fluid(1);
    if (!first || first->FluidType != 2) return points;
    const SetupNetwork& net = run.net;
    const int32_t components = NumberOfComponents(run);
    const auto& pipes = ModelOf(net).PipeList().Pipes;
    // Built once before the loop and used again for each pipe, as it serves the whole run.
    SolverChemLibConcentrations objects(run);
    for (int32_t p : pipesByNumber(run)) {
        const int32_t leg = net.Pipe(p).PipeInWhichLeg;
        // Pipes in legs whose type code is Cls or higher are skipped. The test relies on the order
        // of the codes, so a new leg type must be placed on the proper side of Cls.
        if (leg >= 1 && leg <= net.NumLegs() && net.Leg(leg).LegType >= code(LegTypeCode::Cls)) continue;
        const SolverPipe& solved = run.flow.pipe(p);
        // The pipe's own mixture answers for its ends.
        if (components > 1)
            ChemLib::UpdateMixtureFromConcentrations(MixtureOf(net), objects, static_cast<int16_t>(components), static_cast<int16_t>(p), 2, -1);
        for (int16_t end = 1; end <= 2; ++end) {
            const size_t e = static_cast<size_t>(end);
            // These are local copies. The values reported below are read from the solved arrays
            // again, so they remain the solved state whatever the call does with its arguments.
            double P = solved.OutputPressureStatic[e], T = solved.OutputTemperatureStatic[e];
            int16_t status = 0;
            ChemLib::GetChemProperty(MixtureOf(net), 2, P, T, 0, status);
            // Codes 1 to 4 name the limit that was passed: lowest temperature, highest
            // temperature, lowest pressure and highest pressure. Any other status adds no point.
            if (status < 1 || status > 4) continue;
            ChemicalRangePoint point;
            std::string label = std::to_string(net.Pipe(p).Number);
            // The model's label is used if the pipe at that position has the same number.
            // Otherwise the bare number is shown, so a name from another pipe cannot appear.
            if (static_cast<size_t>(p) < pipes.size() && pipes[static_cast<size_t>(p)].Number() == net.Pipe(p).Number)
                label = pipes[static_cast<size_t>(p)].NumberAndName(false, 1, true);
            point.PipeLabel = label;
            point.Inlet = end == 1;
            point.RangeCode = status;
            auto temperature = [&](double degR) {
                return Units::ConvertTemperature(static_cast<float>(degR), "deg. R", units.Temperature);
            };
            auto pressure = [&](double psia) {
                return Units::ConvertPressure(static_cast<float>(psia), "psia", units.Pressure);
            };
            // The limits are read from the library's shared state right after the property call,
            // before a call for the next end or pipe could replace them. Actual value and limit
            // pass through the same conversion, so they can be compared directly.
            switch (status) {
            case 1:
                point.Actual = temperature(solved.OutputTemperatureStatic[e]);
                point.Limit = temperature(ChemLib::moduleState().ChemTempMinLimit);
                break;
            case 2:
                point.Actual = temperature(solved.OutputTemperatureStatic[e]);
                point.Limit = temperature(ChemLib::moduleState().ChemTempMaxLimit);
                break;
            case 3:
                point.Actual = pressure(solved.OutputPressureStatic[e]);
                point.Limit = pressure(ChemLib::moduleState().ChemPressMinLimit);
                break;
            default:
                point.Actual = pressure(solved.OutputPressureStatic[e]);
                point.Limit = pressure(ChemLib::moduleState().ChemPressMaxLimit);
                break;
            }
            points.push_back(std::move(point));
        }
    }
    return points;
}

// Compares static temperatures with saturation at both ends of each pipe. For steam the fluid is
// taken as a whole and the place where the pipe crosses the line is added. For the chemical
// library each component present gets its own point with its partial pressure. Other fluid sources
// give an empty list.
std::vector<SaturationPoint> SolvedSaturationPoints(const NetworkRun& run, const SystemPropertiesRecord& properties,
                                                    const SaturationUnits& units) {
    const bool library = properties.FluidDatabaseSource == ::FluidSource::ChemicalLibrary;
    const bool steam = properties.FluidDatabaseSource == ::FluidSource::SteamTables;
    std::vector<SaturationPoint> points;
    if (!library && !steam) return points;
    const SetupNetwork& net = run.net;
    const std::vector<int32_t> order = pipesByNumber(run);
    auto temperature = [&](double degR) {
        return Units::ConvertTemperature(static_cast<float>(degR), "deg. R", units.Temperature);
    };
    // The marker for a saturation temperature that could not be found. The tests below demand a
    // value above it, written in negated form so that a result that is not a number is dropped
    // too.
    const double unset = COMMON::GetSentinelValue(4, false);
    // Between the pipe's two ends, where its march crossed the line, in the unit its length was given in.
    const auto& pipes = ModelOf(net).PipeList().Pipes;
    auto addCrossing = [&](int32_t p) {
        const SaturationCrossing crossing = FindSaturationCrossing(run, p);
        if (!crossing.Found) return;
        SaturationPoint point;
        point.PipeNumber = net.Pipe(p).Number;
        point.LengthUnits = "feet";
        // The user's length unit is taken if the model pipe is the same pipe and its unit has a
        // usable factor. Otherwise the point stays in feet.
        if (static_cast<size_t>(p) < pipes.size() && pipes[static_cast<size_t>(p)].Number() == net.Pipe(p).Number &&
            Units::GetLengthFactorFromFeet(pipes[static_cast<size_t>(p)].LengthUnits()) > 0.0f)
            point.LengthUnits = pipes[static_cast<size_t>(p)].LengthUnits();
        // The position comes in feet: 20 feet in a unit with 12 to the foot gives 240.
        point.CrossingAt = crossing.Position * Units::GetLengthFactorFromFeet(point.LengthUnits);
        points.push_back(point);
    };
    for (int32_t p : order) {
        const int32_t leg = net.Pipe(p).PipeInWhichLeg;
        if (leg >= 1 && leg <= net.NumLegs() && net.Leg(leg).LegType >= code(LegTypeCode::Cls)) continue;
        for (int16_t end = 1; end <= 2; ++end) {
            SaturationPoint point;
            point.PipeNumber = net.Pipe(p).Number;
            point.Inlet = end == 1;
            point.StaticTemperature = temperature(run.flow.pipe(p).OutputTemperatureStatic[static_cast<size_t>(end)]);
            if (steam) {
                // The crossing is added before the outlet is examined, so a pipe's points come in
                // the order inlet, crossing, outlet. It is also added if the saturation
                // temperature at either end is missing.
                if (end == 2) addCrossing(p);
                double partial = 0.0;
                // Component 0 asks about the fluid as a whole. The partial pressure that comes
                // back is not used for steam.
                const double saturation = ComputeSaturationTemperature(run, p, 0, end, partial);
                if (!(saturation > unset)) continue;
                point.SaturationTemperature = temperature(saturation);
                points.push_back(point);
                continue;
            }
            const std::vector<double> conc = run.flow.pipe(p).OutputConc;
            // Concentrations count from 1, and the same k selects the fluid in the system
            // properties, so the two lists must stay in the same order.
            for (int32_t k = 1; k < static_cast<int32_t>(conc.size()); ++k) {
                // A component that is absent from this pipe has no partial pressure to compare, so
                // it gets no point.
                if (!(conc[static_cast<size_t>(k)] > 0.0)) continue;
                double partial = 0.0;
                const double saturation = ComputeSaturationTemperature(run, p, k, end, partial);
                if (!(saturation > unset)) continue;
                // Starts from a copy that already holds the pipe, the end and the static
                // temperature, so what is set for one component does not carry over to the next.
                SaturationPoint component = point;
                const std::shared_ptr<CFluid> fluid = properties.Fluid(k);
                // The name falls back in steps: the alias, then the fluid's own name when the
                // alias is empty, and the component's position as text when there is no such
                // fluid.
                component.ComponentAlias = fluid ? FLUID::GetFluidAlias(properties, fluid->Fluidname) : std::to_string(k);
                if (component.ComponentAlias.empty() && fluid) component.ComponentAlias = fluid->Fluidname;
                component.SaturationTemperature = temperature(saturation);
                component.PartialPressure = Units::ConvertPressure(static_cast<float>(partial), "psia", units.Pressure);
                points.push_back(component);
            }
        }
    }
    return points;
}

}  // namespace SOLVMOD
