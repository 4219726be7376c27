// A fixture for the network solve tests: air as an ideal gas with constant Cp, networks built on the
// run's network view, pipes of fixed Darcy friction factor, and one call that sets up and solves.
#pragma once

#include <gtest/gtest.h>

#include "fluids/SystemProperties.h"
#include "platform/Prompt.h"
#include "solver/flow/FlowPhysicsAdapter.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolve.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/RunReport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace nettest {

inline constexpr double kAirR = 1.9858532979618 / 28.97;  // Btu/lbm-R
inline constexpr double kAirRft = kAirR * 778.169262;      // ft·lbf/lbm-R
inline constexpr double kGc = 32.17404;

// Isothermal ideal-gas pipe of bore D and length L (ft) with Darcy factor lambda, at T (°R): p1² − p2² = k·w|w|
// with k = (λL/D)·R·T / (gc A²), in psi² per (lbm/s)².
inline double squareLossPerFlowSquared(double D, double L, double lambda, double T) {
    const double A = 3.14159265358979 * D * D / 4.0;
    return lambda * L / D / (A * A) * kAirRft * T / kGc / (144.0 * 144.0);
}

class Network : public ::testing::Test {
protected:
    void SetUp() override {
        // A test may set up a second network on the same run: each set-up starts from empty parts.
        flow() = SOLVMOD::FlowSolverData{};
        // The run's own system properties, which the solve reads.
        SystemPropertiesRecord& system = flow().SystemProperties;
        system.FluidDatabaseSource = 1;
        system.StateModel = 3;
        system.EnthalpyModel = 1;
        system.GammaAccuracy = 2;
        system.SonicAccuracy = 2;
        system.GammaSource = 0;
        system.ReTransLam = 2300;
        system.ReTransTurb = 4000;
        // The scenario output lists and the mixture a test pointed the network at stay its own: the output builds fill
        // the lists, the property requests read the mixture.
        ResultsModelModuleState* const outputs = net().ScenarioOutputs;
        ChemLib::MixtureModuleState* const mixture = net().Mixture;
        net() = SOLVMOD::SetupNetwork{};
        net().Report = run().report;
        net().ScenarioOutputs = outputs;
        net().Mixture = mixture;
        // The network is built by hand beside the open model, which the solve reads for what the network lacks.
        net().Source = OpenModel();
        solveData() = SOLVMOD::NetworkSolveData{};
        giveAir();
        if (run().report != nullptr) SOLVMOD::RunReport::ClearRecorded(*run().report);
    }

    // The current run's fluid: air alone, with the property limits of the solver.
    void giveAir() {
        SOLVMOD::FluidComponent air;
        air.MW = 28.97f;
        air.R = static_cast<float>(kAirR);
        air.Tc = 238.5f;
        air.Pc = 546.9f;
        air.SpecificHeat.c[0] = 0.24f;
        air.Viscosity.c[0] = 1.2e-5f;
        air.Conductivity.c[0] = 0.0149f;
        flow().FluidComponentData = {SOLVMOD::FluidComponent{}, air};
        SOLVMOD::SetSolverPropertyLimits(run());
    }

    // The test's own run: the network view, flow data and solve data it sets up, handed to every solve routine.
    // A test that runs several runs hands the fixture the one it works on (handRun); the answer is the one before.
    SOLVMOD::NetworkRun run() {
        return handed_ ? *handed_
                       : SOLVMOD::NetworkRun{{network_, flow_, losses_}, solve_, tables_, display_, ends_, &report_};
    }
    std::optional<SOLVMOD::NetworkRun> handRun(const std::optional<SOLVMOD::NetworkRun>& other) {
        std::optional<SOLVMOD::NetworkRun> previous = handed_;
        handed_.reset();
        if (other) handed_.emplace(*other);
        return previous;
    }
    SOLVMOD::SetupNetwork& net() { return run().net; }
    SOLVMOD::FlowSolverData& flow() { return run().flow; }
    SOLVMOD::NetworkSolveData& solveData() { return run().solve; }
    // The lines the run told while no window showed them.
    std::vector<std::string>& recordedMessages() { return run().report->Messages; }
    SOLVMOD::JunctionLossData& losses() { return run().losses; }
    SOLVMOD::SolverJct& sj(int32_t j) { return solveData().Jcts[static_cast<size_t>(j)]; }
    SOLVMOD::SolverPipe& sp(int32_t p) { return flow().Pipes[static_cast<size_t>(p)]; }

    int16_t tank(int16_t number, double P0, double T0 = 530.0) {
        const int16_t j = net().AddJct(number, SOLVMOD::SetupJctType::Tank);
        net().Jct(j).BoundaryPressure = P0;
        net().Jct(j).OutputPressureStag = P0;
        boundaryT_.push_back({j, T0});
        return j;
    }
    int16_t outflow(int16_t number, double W) {
        const int16_t j = net().AddJct(number, SOLVMOD::SetupJctType::AssignedFlow);
        net().Jct(j).FlowPosition = 1;
        net().Jct(j).FlowJct = -W;
        return j;
    }
    int16_t branch(int16_t number) { return net().AddJct(number, SOLVMOD::SetupJctType::Branch); }
    // A pipe of diameter D (ft), length L (ft) and Darcy friction factor f.
    int16_t pipe(int16_t number, int16_t from, int16_t to, double D, double L, double f) {
        const int16_t p = net().AddPipe(number, from, to);
        net().Pipe(p).LengthTotalFeet = L;
        pipes_.push_back({p, D, L, f});
        return p;
    }

    // Sets up the legs and the solver data, the starting state, and solves; returns the solver status.
    int32_t solve(int16_t method, int16_t heatTransferModel = 0) {
        const int32_t status = setUpSolve(method, heatTransferModel);
        if (status != 0 || initializeOnly) return status;
        return solveSetUp();
    }
    // The network solve of what setUpSolve set up; returns the solver status.
    int32_t solveSetUp() {
        using namespace SOLVMOD;
        int32_t mode = 1;
        int16_t failed = 0;
        SolveNetwork(run(), mode, failed, "", -1, nullptr, checks);
        return flow().SolverStatus;
    }
    // The special state checks the fixture's solves hand on; none check nothing.
    SOLVMOD::SpecialJunctionStates* checks = nullptr;
    // Sets up the legs and the solver data and the starting state; returns the solver status.
    int32_t setUpSolve(int16_t method, int16_t heatTransferModel = 0) {
        using namespace SOLVMOD;
        SetupNetwork& n = net();
        StartFlowRun(run(), n.NumPipes());
        for (const PipeShape& s : pipes_) {
            SolverPipe& p = sp(s.index);
            p.Number = n.Pipe(s.index).Number;
            p.IDFeet = s.D;
            p.Area = 3.14159265358979 * s.D * s.D / 4.0;
            p.Perimeter = p.Perimeter1 = 3.14159265358979 * s.D;
            p.LengthTotalFeet = s.L;
            p.RoughnessTypeSelect = s.f > 0 ? 4 : roughnessFeet > 0 ? 0 : 7;
            p.RoughnessSelect = static_cast<float>(s.f);
            p.eps = roughnessFeet;
            p.HeatTransferModel = heatTransferModel;
            p.AmbientTemperatureDegR = isothermalT;
            p.OutputRg[1] = p.OutputRg[2] = kAirR;
        }
        flow().Settings.Method = method;
        UpdateModelStatus(n, true, false, true);
        DetermineJunctionStatus(n, false);
        SetLegTypes(n);
        AssignLegFlowGroups(n);
        NetworkSolveSettings settings = settings_;
        settings.IsothermalTempSolver = isothermalT;
        solveData() = NetworkSolveData{};
        solveData().Settings = settings;
        ResetNetworkSolveData(run());
        solveData().SparseFromEquations = sparseFromEquations;
        for (auto [j, T] : boundaryT_) sj(j).OutputTemperatureStag = sj(j).OutputTemperatureStatic = T;
        for (int32_t j = 1; j <= n.NumJcts(); ++j)
            if (initialPressure > 0 && n.Jct(j).Is(SetupJctType::Branch)) {
                sj(j).InitialPressureDefined = true;
                sj(j).InitialPressure = initialPressure;
            }
        for (int32_t j = 1; j <= n.NumJcts(); ++j)
            if (n.Jct(j).Is(SetupJctType::AssignedFlow)) sj(j).OutputTemperatureStag = isothermalT;
        if (beforeInitialize) beforeInitialize();
        SetupSolverTolerances(run());
        if (flow().SolverStatus != 0) return flow().SolverStatus;
        InitializeModel(run(), false);
        return flow().SolverStatus;
    }

    // Another model in the same process, as a batch runs its list: the network and the fixture's shapes go,
    // the solver data stay as the last run left them.
    void nextModel() {
        ResultsModelModuleState* const outputs = net().ScenarioOutputs;
        ChemLib::MixtureModuleState* const mixture = net().Mixture;
        net() = SOLVMOD::SetupNetwork{};
        net().Report = run().report;
        net().ScenarioOutputs = outputs;
        net().Mixture = mixture;
        net().Source = OpenModel();
        solveData() = SOLVMOD::NetworkSolveData{};
        pipes_.clear();
        boundaryT_.clear();
    }

    // Air (component 1) and a heavier gas (component 2, molecular weight 44).
    void twoComponents() {
        SOLVMOD::FluidComponent heavy = flow().FluidComponentData[1];
        heavy.MW = 44.0f;
        heavy.R = static_cast<float>(1.9858532979618 / 44.0);
        flow().FluidComponentData.push_back(heavy);
    }
    // Gives the leg holding the pipe the flow w along the pipe's own direction.
    void setPipeFlow(int16_t p, double w) {
        SOLVMOD::CLegObject& L = net().Leg(net().Pipe(p).PipeInWhichLeg);
        L.FlowLeg = L.PipeIndexSigned(L.LocationInLeg(p)) >= 0 ? w : -w;
    }
    // Leg flow of the leg holding the pipe, signed along the pipe.
    double pipeFlow(int16_t p) { return net().Pipe(p).OutputFlowPipe; }

    SOLVMOD::NetworkSolveSettings settings_ = [] {
        SOLVMOD::NetworkSolveSettings s;
        s.PresRelTol = 1e-6;
        s.FlowRelTol = 1e-6;
        s.EnthRelTol = 1e-6;
        return s;
    }();
    double isothermalT = 530.0;
    int32_t sparseFromEquations = 100;
    double initialPressure = 0.0;  // the user's guess at every branch when above 0
    // Above 0, a pipe given no friction factor follows the program's own law (laminar below Re 2,300, Colebrook
    // above 4,000, a straight line between) at this absolute roughness (ft); else it is frictionless.
    double roughnessFeet = 0.0;
    std::function<void()> beforeInitialize;  // junction data the start state needs
    bool initializeOnly = false;
    // The parts are the test's own, handed to every routine (or a run a test hands the fixture, handRun).
    SOLVMOD::SetupNetwork network_;
    SOLVMOD::FlowSolverData flow_;
    SOLVMOD::NetworkSolveData solve_;
    SOLVMOD::JunctionLossData losses_;
    SOLVMOD::JunctionSolverTables tables_;
    SOLVMOD::IterationDisplayState display_;
    SOLVMOD::PipeEndLossValues ends_;
    SOLVMOD::RunReportRecord report_;
    std::optional<SOLVMOD::NetworkRun> handed_;
    std::shared_ptr<platform::ScriptedAnswerer> answers_ = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scopedAnswers_{answers_};
    // The junction and flow physics, answering for the run each call is handed.
    SOLVMOD::NetworkJunctionPhysics junctionPhysics_;
    Link<SOLVMOD::JunctionPhysics>::Scoped junctionLink_{&junctionPhysics_};
    Link<SOLVMOD::FlowPhysics>::Scoped flowLink_{&SOLVMOD::FlowPhysicsAdapter::Instance()};

private:
    struct PipeShape {
        int16_t index;
        double D, L, f;
    };
    std::vector<PipeShape> pipes_;
    std::vector<std::pair<int16_t, double>> boundaryT_;
};

}  // namespace nettest
