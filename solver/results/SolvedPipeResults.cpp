// Solved pipe and junction values between the solver's tables and the model's objects.
#include "solver/results/SolvedPipeResults.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverPipeFromModel.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace SOLVMOD {

namespace {

// One end-value pair of a pipe: where the solver keeps it and where the model pipe does.
struct EndValuePair {
    PipeEndValues<double> SolverPipe::*solver;
    double (CPipe::*get)(int16_t) const;
    void (CPipe::*set)(int16_t, double);
};

constexpr EndValuePair kEndValues[] = {
    {&SolverPipe::OutputPressureStag, &CPipe::OutputPressureStag, &CPipe::OutputPressureStag},
    {&SolverPipe::OutputTemperatureStag, &CPipe::OutputTemperatureStag, &CPipe::OutputTemperatureStag},
    {&SolverPipe::OutputEnthalpyStag, &CPipe::OutputEnthalpyStag, &CPipe::OutputEnthalpyStag},
    {&SolverPipe::OutputASonic, &CPipe::OutputASonic, &CPipe::OutputASonic},
    {&SolverPipe::OutputGamma, &CPipe::OutputGamma, &CPipe::OutputGamma},
    {&SolverPipe::OutputMachNumber, &CPipe::OutputMachNumber, &CPipe::OutputMachNumber},
    {&SolverPipe::OutputRg, &CPipe::OutputRg, &CPipe::OutputRg},
    {&SolverPipe::OutputZ, &CPipe::OutputZ, &CPipe::OutputZ},
    {&SolverPipe::OutputRhoStatic, &CPipe::OutputRhoStatic, &CPipe::OutputRhoStatic},
    {&SolverPipe::OutputPressureStatic, &CPipe::OutputPressureStatic, &CPipe::OutputPressureStatic},
    {&SolverPipe::OutputTemperatureStatic, &CPipe::OutputTemperatureStatic, &CPipe::OutputTemperatureStatic},
};

// The solver keeps concentrations of components 1..n at 1..n (position 0 unused).
int16_t componentCount(const std::vector<double>& solverConc) {
    const size_t n = solverConc.empty() ? 0 : solverConc.size() - 1;
    return static_cast<int16_t>(std::min<size_t>(n, std::numeric_limits<int16_t>::max()));
}

// Pipes the network, the solver's pipes and the model all have.
int32_t sharedPipeCount(const NetworkRun& run) {
    const PipeListModuleState& list = ModelOf(run.net).PipeList();
    const int32_t model = std::min<int32_t>(list.NumPipes, static_cast<int32_t>(list.Pipes.size()) - 1);
    const int32_t solver = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    return std::min({model, solver, run.net.NumPipes()});
}

int32_t sharedJunctionCount(const NetworkRun& run) {
    const JunctionsModelModuleState& list = ModelOf(run.net).JunctionList();
    const int32_t model = std::min<int32_t>(list.NumJcts, static_cast<int32_t>(list.Junctions.size()) - 1);
    const int32_t solver = static_cast<int32_t>(run.solve.Jcts.size()) - 1;
    return std::min({model, solver, run.net.NumJcts()});
}

// A profile without temperatures (a pipe not marched through its wall) passes as its count alone.
void storeWallProfile(const SOLVMOD::CPipeWallHT& solved, ::CPipeWallHT& model) {
    if (!solved.HasTemperatures()) {
        model.CountSections(solved.NumSections());
        return;
    }
    const int32_t sections = solved.NumSections();
    model.CreateSections(sections, false);
    for (int32_t axial = 0; axial <= sections && sections > 0; ++axial)
        for (int radial = 0; radial <= ::CPipeWallHT::kRadialNodes; ++radial)
            model.TempProfile(radial, axial, solved.TempProfile(radial, axial));
}

void loadWallProfile(const ::CPipeWallHT& model, SOLVMOD::CPipeWallHT& solved) {
    const int32_t sections = model.NumSections();
    if (sections <= 0 || !model.HasTemperatures()) {
        solved.CountSections(sections > 0 ? sections : -1);
        return;
    }
    solved.CreateSections(sections, false);
    for (int32_t axial = 0; axial <= sections; ++axial)
        for (int radial = 0; radial <= ::CPipeWallHT::kRadialNodes; ++radial)
            solved.TempProfile(radial, axial, model.TempProfile(radial, axial));
}

// The archive keeps no static state of a pipe end: where the model holds none, it follows from the end's
// stagnation state, Mach number and specific heat ratio as the solve relates them, and the static density from
// that state with the end's gas constant and compressibility.
void deriveStaticEnd(const NetworkRun& run, int32_t pipe, int16_t end, SolverPipe& solved) {
    const double P0 = solved.OutputPressureStag[end], T0 = solved.OutputTemperatureStag[end];
    const double M = solved.OutputMachNumber[end], k = solved.OutputGamma[end];
    if (solved.OutputPressureStatic[end] != 0.0 || !(P0 > 0.0) || !(T0 > 0.0)) return;
    // An archive is outside input: a state no solve could have left derives nothing.
    if (!std::isfinite(P0) || !std::isfinite(T0) || !(M >= 0.0) || !std::isfinite(M) || !(k > 1.0) || !std::isfinite(k))
        return;
    double P = 0.0, T = 0.0;
    ComputeStaticState(run, pipe, P0, T0, M, k, P, T, -1.0);
    if (!(P > 0.0) || !(T > 0.0)) return;
    solved.OutputPressureStatic[end] = P;
    solved.OutputTemperatureStatic[end] = T;
    double R = solved.OutputRg[end], Z = solved.OutputZ[end];
    solved.OutputRhoStatic[end] = ComputeDensity(run, pipe, P, T, R, Z);
}

}  // namespace

void StoreSolvedPipeResults(const NetworkRun& run) {
    const Model model = ModelOf(run.net);
    const int32_t pipes = sharedPipeCount(run);
    for (int32_t p = 1; p <= pipes; ++p) {
        const SolverPipe& solved = run.flow.Pipes[static_cast<size_t>(p)];
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        pipe.OutputFlowPipe = solved.OutputFlowPipe;
        for (const EndValuePair& value : kEndValues)
            for (int16_t end : {int16_t{1}, int16_t{2}}) (pipe.*value.set)(end, (solved.*value.solver)[end]);
        const int16_t components = componentCount(solved.OutputConc);
        pipe.InitializeConcentrations(components);
        for (int16_t k = 1; k <= components; ++k) pipe.OutputConc(k, solved.OutputConc[static_cast<size_t>(k)]);
        pipe.ChokeStatus = run.net.Pipe(p).ChokeStatus;
        storeWallProfile(solved.PipeWallHT, pipe.PipeWallHT);
    }
    const int32_t junctions = sharedJunctionCount(run);
    for (int32_t j = 1; j <= junctions; ++j) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(j)];
        if (!jct) continue;
        const std::vector<double>& conc = run.solve.Jcts[static_cast<size_t>(j)].OutputConc;
        const int16_t components = componentCount(conc);
        jct->InitializeConcentrations(components);
        for (int16_t k = 1; k <= components; ++k) jct->OutputConc(k, conc[static_cast<size_t>(k)]);
    }
}

void ClearModelPipeResults(const Model& model) {
    PipeListModuleState& list = model.PipeList();
    for (int32_t p = 1; p <= list.NumPipes && p < static_cast<int32_t>(list.Pipes.size()); ++p)
        list.Pipes[static_cast<size_t>(p)].ClearOutput();
}

void LoadModelResultsIntoSolver(const NetworkRun& run) {
    SetupNetwork& net = run.net;
    const Model model = ModelOf(net);
    const int32_t pipes = sharedPipeCount(run);
    for (int32_t p = 1; p <= pipes; ++p) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        SolverPipe& solved = run.flow.Pipes[static_cast<size_t>(p)];
        solved.OutputFlowPipe = pipe.OutputFlowPipe;
        for (const EndValuePair& value : kEndValues)
            for (int16_t end : {int16_t{1}, int16_t{2}}) (solved.*value.solver)[end] = (pipe.*value.get)(end);
        solved.OutputConc.assign(static_cast<size_t>(pipe.NumConcentrations()) + 1, 0.0);
        for (int16_t k = 1; k <= pipe.NumConcentrations(); ++k) solved.OutputConc[static_cast<size_t>(k)] = pipe.OutputConc(k);
        loadWallProfile(pipe.PipeWallHT, solved.PipeWallHT);
        // An archived optimization's design is the restored run's: the output shows it as it would the run's own,
        // and every value worked out of the stored state (a density from the flow and the velocity) takes that
        // design's section, not the one the model's pipe holds until the optimum is transferred.
        if (pipe.ArchivedOptimum.Recorded && static_cast<size_t>(p) < run.flow.Designs.size()) {
            run.flow.Designs[static_cast<size_t>(p)] = pipe.ArchivedOptimum;
            if (static_cast<size_t>(p) < run.flow.Sections.size())
                run.flow.Sections[static_cast<size_t>(p)] = pipe.ArchivedOptimum.Section;
            LoadSolverPipeSection(pipe, pipe.ArchivedOptimum.Section, solved);
        }
        for (int16_t end : {int16_t{1}, int16_t{2}}) deriveStaticEnd(run, p, end, solved);
        SetupPipe& setup = net.Pipe(p);
        setup.OutputFlowPipe = pipe.OutputFlowPipe;
        setup.ChokeStatus = pipe.ChokeStatus;
        setup.MachNumber1 = pipe.OutputMachNumber(1);
        setup.MachNumber2 = pipe.OutputMachNumber(2);
        setup.OutputPressureStag1 = pipe.OutputPressureStag(1);
    }
    const int32_t junctions = sharedJunctionCount(run);
    for (int32_t j = 1; j <= junctions; ++j) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(j)];
        if (!jct) continue;
        SolverJct& state = run.solve.Jcts[static_cast<size_t>(j)];
        net.Jct(j).OutputPressureStag = jct->OutputPressureStag;
        state.OutputTemperatureStag = jct->OutputTemperatureStag;
        state.OutputEnthalpyStag = jct->OutputEnthalpyStag;
        state.OutputRg = jct->OutputRg;
        state.OutputPressureStatic = jct->OutputPressureStatic;
        state.OutputTemperatureStatic = jct->OutputTemperatureStatic;
        state.OutputConc.assign(static_cast<size_t>(std::max<int16_t>(jct->NumOutputConcs(), 0)) + 1, 0.0);
        for (int16_t k = 1; k <= jct->NumOutputConcs(); ++k) state.OutputConc[static_cast<size_t>(k)] = jct->OutputConc(k);
    }
}

}  // namespace SOLVMOD
