// Meshed networks and a tree started cold (no starting pressure at any junction): the solve converges in a few outer
// iterations to the flows and pressures of the isothermal Darcy-Weisbach relation, solved here on its own.
#include "solver/network/NetworkTestSupport.h"
#include "solver/setup/GaussElimMod.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace SOLVMOD;

namespace meshed {

// A network of equal pipes for the independent answer: node pressures known (supplies) or unknown with a set
// outflow; pipes between nodes.
struct Mesh {
    struct Pipe { int from, to; };
    std::vector<double> knownPressure;  // > 0 at a supply
    std::vector<double> outflow;        // lbm/s leaving each unknown node
    std::vector<Pipe> pipes;
};

// Pressures and pipe flows of the mesh for p1² − p2² = k·w|w|: Newton on the nodal balances in the squared
// pressures u = p², each pipe's flow w = sgn(du)·sqrt(|du|/k), with its slope regularised at du = 0 by the
// linear law a tenth of a micro-lbm/s wide. Dense Gaussian elimination; the meshes here are small.
struct MeshAnswer {
    std::vector<double> pressure, flow;
};
MeshAnswer solveMesh(const Mesh& m, double k) {
    const size_t n = m.knownPressure.size();
    std::vector<double> u(n);
    double mean = 0.0;
    int supplies = 0;
    for (size_t i = 0; i < n; ++i)
        if (m.knownPressure[i] > 0) mean += m.knownPressure[i], ++supplies;
    mean /= supplies;
    for (size_t i = 0; i < n; ++i) u[i] = m.knownPressure[i] > 0 ? m.knownPressure[i] * m.knownPressure[i] : mean * mean;
    const double wSmall = 1e-7, duSmall = k * wSmall * wSmall;
    auto flowOf = [&](double du) { return std::fabs(du) > duSmall ? (du > 0 ? 1 : -1) * std::sqrt(std::fabs(du) / k) : du / (k * wSmall); };
    auto slopeOf = [&](double du) { return std::fabs(du) > duSmall ? 0.5 / std::sqrt(std::fabs(du) * k) : 1.0 / (k * wSmall); };
    for (int iter = 0; iter < 200; ++iter) {
        std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0.0));
        for (size_t i = 0; i < n; ++i) {
            if (m.knownPressure[i] > 0) A[i][i] = 1.0;
            else A[i][n] = -m.outflow[i];
        }
        for (const Mesh::Pipe& p : m.pipes) {
            const double du = u[static_cast<size_t>(p.from)] - u[static_cast<size_t>(p.to)];
            const double w = flowOf(du), g = slopeOf(du);
            for (int side = 0; side < 2; ++side) {
                const size_t a = static_cast<size_t>(side == 0 ? p.from : p.to), b = static_cast<size_t>(side == 0 ? p.to : p.from);
                if (m.knownPressure[a] > 0) continue;
                const double s = side == 0 ? -1.0 : 1.0;  // flow leaves the from node
                A[a][n] += s * w;
                A[a][a] += -g;
                A[a][b] += g;
            }
        }
        // Solve A·du = −residual.
        for (size_t i = 0; i < n; ++i) A[i][n] = -A[i][n];
        for (size_t c = 0; c < n; ++c) {
            size_t pivot = c;
            for (size_t r = c + 1; r < n; ++r)
                if (std::fabs(A[r][c]) > std::fabs(A[pivot][c])) pivot = r;
            std::swap(A[c], A[pivot]);
            for (size_t r = c + 1; r < n; ++r) {
                const double f = A[r][c] / A[c][c];
                if (f != 0.0)
                    for (size_t j = c; j <= n; ++j) A[r][j] -= f * A[c][j];
            }
        }
        std::vector<double> step(n);
        for (size_t r = n; r-- > 0;) {
            double s = A[r][n];
            for (size_t j = r + 1; j < n; ++j) s -= A[r][j] * step[j];
            step[r] = s / A[r][r];
        }
        double largest = 0.0;
        for (size_t i = 0; i < n; ++i) {
            if (m.knownPressure[i] > 0) continue;
            u[i] += step[i];
            largest = std::max(largest, std::fabs(step[i]) / u[i]);
        }
        if (largest < 1e-14) break;
    }
    MeshAnswer answer;
    for (size_t i = 0; i < n; ++i) answer.pressure.push_back(std::sqrt(u[i]));
    for (const Mesh::Pipe& p : m.pipes) answer.flow.push_back(flowOf(u[static_cast<size_t>(p.from)] - u[static_cast<size_t>(p.to)]));
    return answer;
}

class MeshedNetwork : public nettest::Network {
protected:
    static constexpr double D = 0.5, L = 1000.0, lambda = 0.015;

    // A side x side lattice: the supplies at the given nodes (row-major index, pressure psia), every other node a
    // branch with the given outflow; the pipes join each node to its right and lower neighbours.
    Mesh lattice(int side, const std::vector<std::pair<int, double>>& supplies, double outflowPerNode) {
        Mesh m;
        const size_t n = static_cast<size_t>(side * side);
        m.knownPressure.assign(n, 0.0);
        m.outflow.assign(n, 0.0);
        for (auto [node, P] : supplies) m.knownPressure[static_cast<size_t>(node)] = P;
        for (size_t i = 0; i < n; ++i) {
            const int16_t number = static_cast<int16_t>(i + 1);
            if (m.knownPressure[i] > 0) {
                junction_.push_back(tank(number, m.knownPressure[i], isothermalT));
            } else {
                const int16_t j = branch(number);
                net().Jct(j).IsThereBoundaryFlow = true;
                net().Jct(j).FlowJct = -outflowPerNode;
                m.outflow[i] = outflowPerNode;
                junction_.push_back(j);
            }
        }
        int16_t number = 0;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                const int at = row * side + column;
                if (column + 1 < side) addPipe(m, ++number, at, at + 1);
                if (row + 1 < side) addPipe(m, ++number, at, at + side);
            }
        return m;
    }
    // A binary tree of the given junctions in heap order (junction i feeds 2i + 1 and 2i + 2) with supplies at the
    // given nodes (psia), every other junction a delivery of its own, (0.02 + 0.002 i) times the scale in lbm/s:
    // a leaf's by a junction of set flow, an inner junction's as a branch's own flow.
    Mesh heapTree(int nodes, const std::vector<std::pair<int, double>>& supplies, double deliveryScale) {
        Mesh m;
        m.knownPressure.assign(static_cast<size_t>(nodes), 0.0);
        m.outflow.assign(static_cast<size_t>(nodes), 0.0);
        for (auto [node, P] : supplies) m.knownPressure[static_cast<size_t>(node)] = P;
        for (int i = 0; i < nodes; ++i) {
            const auto at = static_cast<size_t>(i);
            const auto number = static_cast<int16_t>(i + 1);
            if (m.knownPressure[at] > 0) {
                junction_.push_back(tank(number, m.knownPressure[at], isothermalT));
                continue;
            }
            m.outflow[at] = deliveryScale * (0.02 + 0.002 * i);
            if (2 * i + 1 >= nodes) {
                junction_.push_back(outflow(number, m.outflow[at]));
                continue;
            }
            const int16_t j = branch(number);
            net().Jct(j).IsThereBoundaryFlow = true;
            net().Jct(j).FlowJct = -m.outflow[at];
            junction_.push_back(j);
        }
        for (int child = 1; child < nodes; ++child) addPipe(m, static_cast<int16_t>(child), (child - 1) / 2, child);
        return m;
    }
    void addPipe(Mesh& m, int16_t number, int from, int to) {
        pipe_.push_back(pipe(number, junction_[static_cast<size_t>(from)], junction_[static_cast<size_t>(to)], D, L, lambda));
        m.pipes.push_back({from, to});
    }

    // The flows to 2e-4 of the largest (the relation leaves out the acceleration term, about 1e-4 of the flows
    // here) and the pressures to a percent of the spread between the highest and the lowest.
    void expectAnswer(const Mesh& m) {
        const MeshAnswer a = solveMesh(m, nettest::squareLossPerFlowSquared(D, L, lambda, isothermalT));
        double largestFlow = 0.0;
        for (double w : a.flow) largestFlow = std::max(largestFlow, std::fabs(w));
        for (size_t i = 0; i < m.pipes.size(); ++i)
            EXPECT_NEAR(pipeFlow(pipe_[i]), a.flow[i], 2e-4 * largestFlow) << "pipe " << i + 1;
        double lowest = 1e30, highest = 0.0;
        for (double P : a.pressure) lowest = std::min(lowest, P), highest = std::max(highest, P);
        for (size_t i = 0; i < m.knownPressure.size(); ++i)
            EXPECT_NEAR(net().Jct(junction_[i]).OutputPressureStag, a.pressure[i], 0.01 * (highest - lowest)) << "node " << i + 1;
    }

    std::vector<int16_t> junction_, pipe_;
};

// Before the leg law followed the growth of the march's loss, the relaxation took full steps once the flows closed
// in and lines of no flow stopped failing the relative test, these two lattices took 29 and 30 outer iterations;
// now five. The bound sits between.
constexpr int32_t kMostOuterIterations = 12;

// Eight supplies on the edge of an 8 x 8 lattice at pressures from 98.5 to 100 psia, every other junction a
// delivery, no starting pressure anywhere.
TEST_F(MeshedNetwork, SuppliesAtDifferentPressuresConvergeInAFewPasses) {
    const int side = 8, last = side * side - 1, mid = side / 2;
    const double outflow = 2.0 / (side * side);
    const Mesh m = lattice(side, {{0, 100.0}, {side - 1, 99.0}, {last - side + 1, 99.5}, {last, 98.5}, {mid, 99.5},
                                  {mid * side, 99.7}, {mid * side + side - 1, 99.2}, {last - side + 1 + mid, 99.0}},
                           outflow);
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    EXPECT_LE(solveData().TotalIterations, kMostOuterIterations);
    expectAnswer(m);
}

// Four equal supplies at the corners of an 8 x 8 lattice and equal deliveries everywhere else: the lattice is
// symmetric about both of its middle lines, so the sixteen pipes that cross them carry no flow.
TEST_F(MeshedNetwork, LinesOfNoFlowConvergeInAFewPasses) {
    const int side = 8, last = side * side - 1;
    const Mesh m = lattice(side, {{0, 100.0}, {side - 1, 100.0}, {last - side + 1, 100.0}, {last, 100.0}}, 0.03);
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    EXPECT_LE(solveData().TotalIterations, kMostOuterIterations);
    expectAnswer(m);
    for (size_t i = 0; i < m.pipes.size(); ++i) {
        const int from = m.pipes[i].from, to = m.pipes[i].to;
        const bool acrossColumns = from / side == to / side && from % side == side / 2 - 1 && to % side == side / 2;
        const bool acrossRows = from % side == to % side && from / side == side / 2 - 1 && to / side == side / 2;
        if (acrossColumns || acrossRows) {
            EXPECT_NEAR(pipeFlow(pipe_[i]), 0.0, 1e-6) << "pipe " << i + 1;
        }
    }
}

// A binary tree of 31 junctions in heap order (junction i feeds 2i + 1 and 2i + 2), fed by supplies at its root
// (100 psia) and at two leaves on either side of it (99.5 and 99 psia), every other junction a delivery: the flows
// on the two paths between the supplies are what the pressures decide, everything else the deliveries set. Such a
// network is nearly linear in its few pressure unknowns: a pressure step per march converges in as many steps as
// Newton's method takes, where pressure loops converged under every march's laws took 29, and ends where they end.
// One supply leaves no pressure unknown at all.
TEST_F(MeshedNetwork, ATreeWithThreeSuppliesConvergesInNewtonsSteps) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> supplies;
        int32_t mostPressureSteps;
    };
    const std::vector<Case> cases = {{"three supplies", {{0, 100.0}, {16, 99.5}, {30, 99.0}}, 10},
                                     {"one supply", {{0, 100.0}}, 0}};
    const int nodes = 31;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> loopsPressure, loopsFlow;
        for (const bool stepPerMarch : {false, true}) {
            nextModel();
            SetUp();
            junction_.clear(), pipe_.clear();
            beforeInitialize = [&] { solveData().OneStepPerMarchWithoutLoops = stepPerMarch; };
            const Mesh m = heapTree(nodes, c.supplies, 1.0);
            ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
            expectAnswer(m);
            if (!stepPerMarch) {
                for (int16_t j : junction_) loopsPressure.push_back(net().Jct(j).OutputPressureStag);
                for (int16_t p : pipe_) loopsFlow.push_back(pipeFlow(p));
                continue;
            }
            EXPECT_LE(solveData().TotalPressureIterations, c.mostPressureSteps);
            // Both stop within the tolerances (1e-6) of the same answer.
            for (size_t i = 0; i < junction_.size(); ++i)
                EXPECT_NEAR(net().Jct(junction_[i]).OutputPressureStag, loopsPressure[i], 1e-6 * loopsPressure[i])
                    << "node " << i + 1;
            for (size_t i = 0; i < pipe_.size(); ++i)
                EXPECT_NEAR(pipeFlow(pipe_[i]), loopsFlow[i], 1e-5 * std::fabs(loopsFlow[i])) << "pipe " << i + 1;
        }
    }
}

// A tree of 255 junctions in heap order fed from its root and two leaves, every branch given the root's pressure
// as its start, as a person starting a network from its supply would, or no start at all; and the same tree fed
// from its root alone. From one pressure everywhere the legs between the supplies have no pressure difference to
// carry their flows by, and each Newton step of the square law took the pressures little more than halfway to
// the answer in their logarithms: 10 pressure steps in 10 outer iterations, against 6 in 6 from no start, before
// the starting estimate replaced such a start. The answer is held against the square law solved here on its own,
// the balance of every junction, and the pipe into a delivering leaf, whose flow the leaf sets and whose drop
// follows by hand from p1^2 - p2^2 = k w^2.
TEST_F(MeshedNetwork, ATreeStartedAtOnePressureConvergesInNewtonsSteps) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> supplies;
        double start;  // every branch's starting pressure (psia), none at 0
        double startOfJunction4 = 0.0;  // one of its own on the path to the supply at 141, when above 0
    };
    const int nodes = 255;
    const std::vector<std::pair<int, double>> three = {{0, 100.0}, {140, 99.0}, {254, 99.5}};
    const std::vector<Case> cases = {{"three supplies from no start", three, 0.0},
                                     {"three supplies from one pressure", three, 100.0},
                                     {"three supplies from one pressure but at junction 4", three, 100.0, 99.9},
                                     {"one supply from one pressure", {{0, 100.0}}, 100.0}};
    const double k = nettest::squareLossPerFlowSquared(D, L, lambda, isothermalT);
    // A start at one pressure says nothing of the answer: it takes no more steps than no start at all. One that
    // differs at a junction on a path between the supplies stands as the user gave it.
    int32_t coldSteps = 0, coldPasses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextModel();
        SetUp();
        junction_.clear(), pipe_.clear();
        initialPressure = c.start;
        const Mesh m = heapTree(nodes, c.supplies, 0.05);
        beforeInitialize = [&] {
            if (c.startOfJunction4 > 0.0) sj(junction_[3]).InitialPressure = c.startOfJunction4;
        };
        ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
        EXPECT_LE(solveData().TotalPressureIterations, 10);
        if (c.start == 0.0) {
            coldSteps = solveData().TotalPressureIterations, coldPasses = solveData().TotalIterations;
        } else if (c.supplies.size() == three.size() && c.startOfJunction4 == 0.0) {
            EXPECT_LE(solveData().TotalPressureIterations, coldSteps);
            EXPECT_LE(solveData().TotalIterations, coldPasses);
        }
        expectAnswer(m);
        // Every junction but a supply passes on what reaches it, less its own delivery.
        std::vector<double> inflow(static_cast<size_t>(nodes), 0.0), through(static_cast<size_t>(nodes), 0.0);
        for (size_t i = 0; i < m.pipes.size(); ++i) {
            const double w = pipeFlow(pipe_[i]);
            const auto from = static_cast<size_t>(m.pipes[i].from), to = static_cast<size_t>(m.pipes[i].to);
            inflow[from] -= w, inflow[to] += w;
            through[from] = std::max(through[from], std::fabs(w)), through[to] = std::max(through[to], std::fabs(w));
        }
        for (size_t i = 0; i < m.knownPressure.size(); ++i)
            if (m.knownPressure[i] == 0.0) {
                EXPECT_NEAR(inflow[i], m.outflow[i], 1e-6 * through[i]) << "node " << i + 1;
            }
        // Leaf 200 delivers its own 0.0209 lbm/s through the pipe from its parent, junction 100.
        const size_t leaf = 199, parent = 99;
        ASSERT_EQ(m.pipes[leaf - 1].to, static_cast<int>(leaf));
        EXPECT_NEAR(pipeFlow(pipe_[leaf - 1]), m.outflow[leaf], 1e-9);
        const double P1 = net().Jct(junction_[parent]).OutputPressureStag;
        const double handDrop = P1 - std::sqrt(P1 * P1 - k * m.outflow[leaf] * m.outflow[leaf]);
        EXPECT_NEAR(P1 - net().Jct(junction_[leaf]).OutputPressureStag, handDrop, 1e-3 * handDrop);
    }
    initialPressure = 0.0;
    beforeInitialize = nullptr;
}

}  // namespace meshed

namespace drawn {

// A lattice as an engineer draws one: supplies inside the mesh, every other junction a delivery of its own flow
// (0.02 to 0.05 lbm/s times deliveryScale), pipes of 100 to 1,000 m and 0.1 to 0.3 m bore in a fixed random
// sequence, the program's own friction law (0.1 mm roughness), no starting pressure anywhere unless the test
// gives one.
class DrawnMesh : public nettest::Network {
protected:
    static constexpr double kMeter = 1.0 / 0.3048;  // ft
    static constexpr double kSupply = 4.0 * 14.5038 + 14.696;  // 4 barG, psia

    // The three-supply mesh solved under a fixed relaxation with a comparison switch off and on: the pressure
    // steps do not change, since the switch acts under automatic relaxation only.
    void expectSameStepsUnderFixedRelaxation(const std::function<void(bool)>& setSwitch) {
        int32_t steps[2] = {0, 0};
        for (const bool on : {false, true}) {
            SCOPED_TRACE(on);
            nextModel();
            SetUp();
            junctions_.clear(), pipes_.clear();
            settings_.RelaxationType = 1;
            beforeInitialize = [&] { setSwitch(on); };
            draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0);
            ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
            steps[on] = solveData().TotalPressureIterations;
        }
        EXPECT_EQ(steps[1], steps[0]);
    }

    void draw(int side, const std::vector<std::pair<int, double>>& supplies, uint32_t seed,
              double deliveryScale = 1.0) {
        roughnessFeet = 1e-4 * kMeter;
        std::mt19937 random(seed);
        const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (random() / 4294967296.0); };
        int16_t number = 0;
        for (int at = 0; at < side * side; ++at) {
            ++number;
            const auto supply = std::find_if(supplies.begin(), supplies.end(), [&](auto& s) { return s.first == at; });
            if (supply != supplies.end()) {
                junctions_.push_back(tank(number, supply->second, isothermalT));
                continue;
            }
            const int16_t j = branch(number);
            net().Jct(j).IsThereBoundaryFlow = true;
            net().Jct(j).FlowJct = at % 2 == 0 ? -deliveryScale * uniform(0.02, 0.05) : 0.0;
            junctions_.push_back(j);
        }
        number = 0;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                const int at = row * side + column;
                for (int to : {column + 1 < side ? at + 1 : -1, row + 1 < side ? at + side : -1}) {
                    if (to < 0) continue;
                    const double L = uniform(100, 1000) * kMeter, D = uniform(0.1, 0.3) * kMeter;
                    pipes_.push_back(pipe(++number, junctions_[static_cast<size_t>(at)], junctions_[static_cast<size_t>(to)], D, L, 0.0));
                }
            }
    }

    struct Answer {
        std::vector<double> pressure, flow;
    };
    Answer answer() {
        Answer a;
        for (int16_t j : junctions_) a.pressure.push_back(net().Jct(j).OutputPressureStag);
        for (int16_t p : pipes_) a.flow.push_back(pipeFlow(p));
        return a;
    }

    // Every junction that is no supply passes on what reaches it: the pipe flows in, less those out, less its own
    // delivery, to ten times the flow tolerance (1e-6) of the largest flow there.
    void expectBalanceAtEveryJunction() {
        for (int16_t j : junctions_) {
            if (net().Jct(j).Is(SetupJctType::Tank)) continue;
            double in = net().Jct(j).FlowJct, largest = std::fabs(in);
            for (int16_t p : pipes_) {
                const double w = pipeFlow(p);
                if (sp(p).JctIndexAtPipeEnd[2] == j) in += w, largest = std::max(largest, std::fabs(w));
                if (sp(p).JctIndexAtPipeEnd[1] == j) in -= w, largest = std::max(largest, std::fabs(w));
            }
            EXPECT_NEAR(in, 0.0, 1e-5 * largest) << "junction " << net().Jct(j).Number;
        }
    }

    // The same flows to 1e-5 of the largest and the same pressures to 1e-6 of themselves: one answer within the
    // tolerances (1e-6), reached by two paths.
    static void expectSameAnswer(const Answer& a, const Answer& b) {
        double largestFlow = 0.0;
        for (double w : b.flow) largestFlow = std::max(largestFlow, std::fabs(w));
        for (size_t i = 0; i < b.flow.size(); ++i)
            EXPECT_NEAR(a.flow[i], b.flow[i], 1e-5 * largestFlow) << "pipe " << i + 1;
        for (size_t i = 0; i < b.pressure.size(); ++i)
            EXPECT_NEAR(a.pressure[i], b.pressure[i], 1e-6 * b.pressure[i]) << "junction " << i + 1;
    }

    // A supply at ten times the mesh's pressure feeding junction 15 of a drawn 11 x 11 mesh through a thin pipe
    // of 30 ft, which chokes. The thin pipe joins two junctions of the matrix (the feed's own junction takes a
    // delivery), so the choked leg couples them one way.
    void feedThroughAChokingLeg() {
        junctions_.push_back(tank(122, 10.0 * kSupply, isothermalT));
        const int16_t feed = branch(123);
        net().Jct(feed).IsThereBoundaryFlow = true;
        net().Jct(feed).FlowJct = -0.01;
        pipes_.push_back(pipe(221, junctions_.back(), feed, 0.3, 30.0, 0.0));
        junctions_.push_back(feed);
        pipes_.push_back(pipe(222, feed, junctions_[14], 0.05, 30.0, 0.0));
    }

    // The 11 x 11 mesh with three supplies inside it at 4 barG and 0.3 and 0.6 psi below.
    void drawMeshWithInteriorSupplies() { draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0); }

    // A supply feeding a binary tree of the given number of levels, a delivery at every branch and a tank a
    // little below the supply's pressure at each of its ends; the bores fall by boreFall (m) a level.
    void drawTree(int levels, uint32_t seed, double boreFall) {
        roughnessFeet = 1e-4 * kMeter;
        std::mt19937 random(seed);
        const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (random() / 4294967296.0); };
        junctions_.push_back(tank(1, kSupply, isothermalT));
        for (int16_t number = 2; number < (1 << levels); ++number) {
            const int depth = static_cast<int>(std::log2(number));
            int16_t j = 0;
            if (depth == levels - 1) {
                j = tank(number, kSupply - uniform(0.5, 1.0), isothermalT);
            } else {
                j = branch(number);
                net().Jct(j).IsThereBoundaryFlow = true;
                net().Jct(j).FlowJct = -uniform(0.002, 0.005);
            }
            junctions_.push_back(j);
            const double D = (0.4 - boreFall * depth) * kMeter;
            pipes_.push_back(pipe(static_cast<int16_t>(number - 1), junctions_[static_cast<size_t>(number / 2 - 1)], j,
                                  D, uniform(100, 1000) * kMeter, 0.0));
        }
    }

    // A ring of three junctions joined to nothing else, one of them a delivery: no set pressure holds it.
    void addRingNoSetPressureHolds() {
        const int16_t a = branch(130), b = branch(131), c = branch(132);
        for (int16_t j : {a, b, c}) {
            net().Jct(j).IsThereBoundaryFlow = true;
            net().Jct(j).FlowJct = j == a ? -0.01 : 0.0;
        }
        pipe(230, a, b, 0.3, 300.0, 0.0);
        pipe(231, b, c, 0.3, 300.0, 0.0);
        pipe(232, c, a, 0.3, 300.0, 0.0);
    }

    // The solve ended on a singular matrix and said so.
    void expectToldSingular(int32_t status) {
        EXPECT_EQ(status, GaussElimMod::kMatrixSolutionError);
        EXPECT_NE(solveData().FailureMessage.find("matrix inversion"), std::string::npos) << solveData().FailureMessage;
        EXPECT_NE(solveData().MatrixErrorDetail.find("singular"), std::string::npos) << solveData().MatrixErrorDetail;
    }

    int32_t variableLegs() {
        int32_t n = 0;
        for (int32_t L = 1; L <= net().NumLegs(); ++L)
            if (net().Leg(L).LegType == 0) ++n;
        return n;
    }

    std::vector<int16_t> junctions_, pipes_;
};

// A supply at ten times the mesh's pressure feeding junction 15 through a thin pipe of 30 ft, which chokes.
struct Feed {
    bool present;
    int32_t marchedCold;  // legs the cold start's choke check marches
};

class DrawnMeshStart : public DrawnMesh, public ::testing::WithParamInterface<Feed> {
protected:
    void drawWithFeed() {
        draw(6, {{7, kSupply}, {27, kSupply - 0.5}}, 20261217);
        if (!GetParam().present) return;
        junctions_.push_back(tank(37, 10.0 * kSupply, isothermalT));
        pipes_.push_back(pipe(61, junctions_.back(), junctions_[14], 0.05, 30.0, 0.0));
    }
};

// Started cold, the start-up's choke check looks at the state of the solve's own estimate: it marches only a leg
// that state puts near sonic (the feed). Started from a flat 4 barG at every junction, whose flows are guesses
// that say nothing of sonic, it marches every leg, as it did on the spread guesses of a cold start before. Both
// runs end at one answer.
TEST_P(DrawnMeshStart, ColdStartMarchesOnlyLegsNearSonicAndEndsWhereAFlatStartEnds) {
    drawWithFeed();
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    EXPECT_EQ(solveData().StartupChokeMarchedLegs, GetParam().marchedCold);
    expectBalanceAtEveryJunction();
    const Answer cold = answer();
    const int32_t legs = variableLegs();
    const bool feedChoked = GetParam().present && net().Leg(net().Pipe(pipes_.back()).PipeInWhichLeg).ChokeStatus >= 2;
    EXPECT_EQ(feedChoked, GetParam().present);

    SetUp();
    junctions_.clear(), pipes_.clear();
    initialPressure = kSupply;
    drawWithFeed();
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    EXPECT_EQ(solveData().StartupChokeMarchedLegs, legs);
    expectBalanceAtEveryJunction();
    expectSameAnswer(cold, answer());
}

INSTANTIATE_TEST_SUITE_P(Feeds, DrawnMeshStart, ::testing::Values(Feed{false, 0}, Feed{true, 1}));

}  // namespace drawn


namespace drawn {

// The flow of an isothermal ideal-gas pipe of bore D and length L (ft) between the pressures p1 > p2 (psia), with
// the Colebrook factor at its Reynolds number and the acceleration term: p1² − p2² = (λL/D + 2 ln(p1/p2))·R·T·w²
// / (gc A²). Solved by substitution from the fully rough factor.
double colebrookFlow(double p1, double p2, double D, double L, double roughness, double T, double viscosity) {
    const double A = 3.14159265358979 * D * D / 4.0;
    const double drop = (p1 * p1 - p2 * p2) * 144.0 * 144.0;  // (lbf/ft²)²
    double lambda = std::pow(-2.0 * std::log10(roughness / D / 3.7), -2.0), w = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double resistance = lambda * L / D + 2.0 * std::log(p1 / p2);
        w = std::sqrt(drop * nettest::kGc * A * A / (nettest::kAirRft * T * resistance));
        const double Re = 4.0 * w / (3.14159265358979 * D * viscosity);
        lambda = std::pow(-2.0 * std::log10(roughness / D / 3.7 + 2.51 / (Re * std::sqrt(lambda))), -2.0);
    }
    return w;
}

// Every junction started at the supplies' 4 barG leaves the legs no flow to march at. A leg's first resistance
// came from a march at the small flow, where the friction law is laminar, and the square law through that point
// made every leg tens of thousands of times too resistant: the pressures fell to their floor to carry the
// deliveries and the first pressure loop never settled ("Did not converge on pressure solution") on this mesh,
// where a cold start converges. Now both starts end at one answer: every junction balances and every turbulent
// pipe carries the flow Colebrook gives it between its end pressures.
TEST_F(DrawnMesh, AFlatStartUnderTheOwnFrictionLawConvergesToTheColdStartsAnswer) {
    const auto drawIt = [&] { draw(5, {{6, kSupply}, {14, kSupply - 0.3}, {18, kSupply - 0.6}}, 1, 10.0); };
    settings_.MaximumIterations = 200;
    drawIt();
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    const Answer cold = answer();

    SetUp();
    junctions_.clear(), pipes_.clear();
    initialPressure = kSupply;
    drawIt();
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    expectBalanceAtEveryJunction();
    expectSameAnswer(answer(), cold);

    int turbulent = 0;
    for (int16_t p : pipes_) {
        const double w = pipeFlow(p), D = sp(p).IDFeet, L = sp(p).LengthTotalFeet, mu = 1.2e-5;
        if (4.0 * std::fabs(w) / (3.14159265358979 * D * mu) < 4000.0) continue;
        double p1 = net().Jct(sp(p).JctIndexAtPipeEnd[1]).OutputPressureStag;
        double p2 = net().Jct(sp(p).JctIndexAtPipeEnd[2]).OutputPressureStag;
        if (w < 0) std::swap(p1, p2);
        ++turbulent;
        EXPECT_NEAR(std::fabs(w), colebrookFlow(p1, p2, D, L, roughnessFeet, isothermalT, mu), 0.01 * std::fabs(w))
            << "pipe " << sp(p).Number;
    }
    EXPECT_GT(turbulent, 20);
}

}  // namespace drawn

namespace drawn {

// A pressure loop keeps the legs' laws, so its steps may solve with an earlier step's LU while the imbalance falls
// fast under it. On this 11 x 11 mesh (118 equations, solved sparse) some steps do, fewer LUs are made, and the
// answer is the one every step's own LU gives, within the tolerances (1e-6).
TEST_F(DrawnMesh, PressureStepsReuseAnEarlierLUAndEndAtTheSameAnswer) {
    Answer withNewtonOnly;
    int64_t newtonFactorizations = 0;
    for (const bool quasiNewton : {false, true}) {
        SetUp();
        junctions_.clear(), pipes_.clear();
        beforeInitialize = [&] { solveData().QuasiNewtonSteps = quasiNewton; };
        draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0);
        ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
        ASSERT_GE(net().NumJctEqns, sparseFromEquations);
        expectBalanceAtEveryJunction();
        if (!quasiNewton) {
            EXPECT_EQ(solveData().FactorizationReuses, 0);
            newtonFactorizations = solveData().Factorizations;
            withNewtonOnly = answer();
            continue;
        }
        EXPECT_GT(solveData().FactorizationReuses, 0);
        EXPECT_LT(solveData().Factorizations, newtonFactorizations);
        expectSameAnswer(answer(), withNewtonOnly);
    }
}

}  // namespace drawn

namespace drawn {

// Between laminar and turbulent flow (Reynolds numbers 2,300 to 4,000 here) the friction factor rises with the
// flow, and a leg's loss grows faster than its square: such legs of a drawn 11 x 11 mesh (solved sparse) take a
// law with a cubic part, no other leg does, and the mesh ends at the answer the square law's bound gives, within the
// tolerances (1e-6), in fewer outer iterations (6 against 8 when this was written).
TEST_F(DrawnMesh, LegsBetweenLaminarAndTurbulentFlowTakeACubicLaw) {
    Answer squareOnly;
    int32_t squarePasses = 0;
    for (const bool cubic : {false, true}) {
        SetUp();
        junctions_.clear(), pipes_.clear();
        beforeInitialize = [&] { solveData().LawsFasterThanTheSquareLaw = cubic; };
        draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0);
        ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
        ASSERT_GE(net().NumJctEqns, sparseFromEquations);
        expectBalanceAtEveryJunction();
        int cubicLegs = 0;
        for (int32_t L = 1; L <= net().NumLegs(); ++L) {
            const CLegObject& leg = net().Leg(L);
            if (!(leg.CLeg > 0.0)) continue;
            ++cubicLegs;
            for (int32_t i = 1; i <= leg.NumPipes(); ++i) {
                const int32_t p = leg.PipeIndex(i);
                const double Re = 4.0 * std::fabs(leg.FlowLeg) / (3.14159265358979 * sp(p).IDFeet * 1.2e-5);
                EXPECT_GT(Re, 2300.0 * 0.9) << "leg " << L;
                EXPECT_LT(Re, 4000.0 * 1.1) << "leg " << L;
            }
        }
        if (!cubic) {
            EXPECT_EQ(cubicLegs, 0);
            squareOnly = answer();
            squarePasses = solveData().TotalIterations;
            continue;
        }
        EXPECT_GT(cubicLegs, 0);
        EXPECT_LT(solveData().TotalIterations, squarePasses);
        expectSameAnswer(answer(), squareOnly);
    }
}

// The pressure steps factorise a symmetric matrix as L D Lᵀ in a minimum-degree order; a step whose matrix a
// choked leg makes unsymmetric goes to the LU. Every network ends where the LU alone takes it, within the
// tolerances (1e-6): a mesh with interior supplies, and the same mesh fed through a leg that chokes.
TEST_F(DrawnMesh, TheLDLTStepsEndWhereTheLUStepsEnd) {
    struct Case {
        const char* what;
        std::function<void()> build;
        bool someLU;  // a step with a choked leg in the matrix
    };
    const std::vector<std::pair<int, double>> supplies{{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}};
    const Case cases[] = {
        {"mesh with interior supplies", [&] { draw(11, supplies, 7, 3.0); }, false},
        {"mesh fed through a leg that chokes",
         [&] {
             draw(11, supplies, 7, 3.0);
             feedThroughAChokingLeg();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer withLU;
        for (const bool symmetric : {false, true}) {
            nextModel();
            SetUp();
            junctions_.clear(), pipes_.clear();
            beforeInitialize = [&] { solveData().SymmetricFactorization = symmetric; };
            c.build();
            ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
            ASSERT_GE(net().NumJctEqns, sparseFromEquations);
            expectBalanceAtEveryJunction();
            if (!symmetric) {
                EXPECT_EQ(solveData().SymmetricFactorizations, 0);
                withLU = answer();
                continue;
            }
            EXPECT_GT(solveData().SymmetricFactorizations, 0);
            EXPECT_EQ(solveData().SymmetricFactorizations < solveData().Factorizations, c.someLU)
                << solveData().SymmetricFactorizations << " of " << solveData().Factorizations;
            expectSameAnswer(answer(), withLU);
        }
    }
}

}  // namespace drawn

namespace drawn {

// A network the model gives no starting pressure starts from its own square-law estimate. Stepped on the leg
// flows, the estimate takes a handful of solves where Newton's steps on the pressures took dozens, and every
// network ends where those steps take it, within the tolerances (1e-6): a tree, a mesh with interior supplies,
// the mesh fed through a leg that chokes. A network with a part no set pressure holds is singular whichever
// estimate it starts from, and the solve says so.
TEST_F(DrawnMesh, TheEstimateSteppedOnFlowsEndsWhereNewtonOnThePressuresEnds) {
    struct Case {
        const char* what;
        std::function<void()> build;
        bool fewerFactorizations;  // the old estimate crept through more solves
        bool singular;
    };
    const auto mesh = [&] { drawMeshWithInteriorSupplies(); };
    const Case cases[] = {
        // 128 tanks at the tree's ends
        {"tree", [&] { drawTree(8, 11, 0.04); }, false, false},
        {"mesh with interior supplies", mesh, true, false},
        {"mesh fed through a leg that chokes",
         [&] {
             mesh();
             feedThroughAChokingLeg();
         },
         true, false},
        {"mesh with a ring no set pressure holds",
         [&] {
             mesh();
             addRingNoSetPressureHolds();
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer byPressures;
        int64_t pressureStepFactorizations = 0;
        for (const bool onFlows : {false, true}) {
            SCOPED_TRACE(onFlows ? "estimate stepped on the flows" : "estimate by Newton on the pressures");
            nextModel();
            SetUp();
            junctions_.clear(), pipes_.clear();
            beforeInitialize = [&] { solveData().EstimateStepsOnFlows = onFlows; };
            c.build();
            const int32_t status = solve(5, 1);
            ASSERT_GE(net().NumJctEqns, sparseFromEquations);
            if (c.singular) {
                expectToldSingular(status);
                continue;
            }
            ASSERT_EQ(status, 0) << solveData().FailureMessage;
            expectBalanceAtEveryJunction();
            if (!onFlows) {
                byPressures = answer();
                pressureStepFactorizations = solveData().Factorizations;
                continue;
            }
            if (c.fewerFactorizations)
                EXPECT_LT(solveData().Factorizations, pressureStepFactorizations - 20);
            else
                EXPECT_LE(solveData().Factorizations, pressureStepFactorizations);
            expectSameAnswer(answer(), byPressures);
        }
    }
}

}  // namespace drawn

namespace drawn {

// Under automatic relaxation a pressure step is taken whole where that halves the junctions' largest imbalance,
// else at the relaxation's share. The mesh with interior supplies and the same mesh fed through a leg that chokes
// end where steps at the share alone take them, within the tolerances (1e-6), in fewer pressure steps; under a fixed
// relaxation every step stays at its share.
TEST_F(DrawnMesh, WholePressureStepsWhereTheyHalveTheImbalanceEndWhereSharedStepsEnd) {
    for (const bool choking : {false, true}) {
        SCOPED_TRACE(choking);
        Answer shared;
        int32_t sharedSteps = 0;
        for (const bool whole : {false, true}) {
            nextModel();
            nextModel();
        SetUp();
            junctions_.clear(), pipes_.clear();
            beforeInitialize = [&] { solveData().WholePressureStepsWhereTheyHelp = whole; };
            draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0);
            if (choking) feedThroughAChokingLeg();
            ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
            expectBalanceAtEveryJunction();
            if (!whole) {
                shared = answer();
                sharedSteps = solveData().TotalPressureIterations;
                continue;
            }
            EXPECT_LT(solveData().TotalPressureIterations, sharedSteps);
            expectSameAnswer(answer(), shared);
        }
    }
    expectSameStepsUnderFixedRelaxation([&](bool whole) { solveData().WholePressureStepsWhereTheyHelp = whole; });
}

// A pressure loop after the first outer iteration of a mesh stops once its step has fallen to half its first,
// where it went on to the pressure tolerance. The mesh with interior supplies, and the same mesh fed through a leg
// that chokes, end where converged loops take them, within the tolerances (1e-6), in fewer pressure steps and no
// more than two more outer iterations; under a fixed relaxation every loop converges as before.
TEST_F(DrawnMesh, PressureLoopsLeftShortOfTheToleranceEndWhereConvergedLoopsEnd) {
    for (const bool choking : {false, true}) {
        SCOPED_TRACE(choking);
        Answer converged;
        int32_t convergedSteps = 0, convergedOuter = 0;
        for (const bool inexact : {false, true}) {
            SCOPED_TRACE(inexact ? "loops left short" : "loops converged");
            nextModel();
            SetUp();
            junctions_.clear(), pipes_.clear();
            beforeInitialize = [&] { solveData().InexactPressureLoopsWithLoops = inexact; };
            draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0);
            if (choking) feedThroughAChokingLeg();
            ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
            expectBalanceAtEveryJunction();
            if (!inexact) {
                converged = answer();
                convergedSteps = solveData().TotalPressureIterations;
                convergedOuter = solveData().TotalIterations;
                continue;
            }
            EXPECT_LT(solveData().TotalPressureIterations, convergedSteps);
            EXPECT_LE(solveData().TotalIterations, convergedOuter + 2);
            expectSameAnswer(answer(), converged);
        }
    }
    expectSameStepsUnderFixedRelaxation([&](bool inexact) { solveData().InexactPressureLoopsWithLoops = inexact; });
}

// Part of a march's state is single precision, so the marches fix the flow of a leg of next to no loss between
// legs of large ones only to a part of itself above the flow tolerance (1e-6): from pass to pass it moves by about
// that much, and a run that waited for it to stop would end wherever the last digits of the marches allowed (two
// twin lattices whose friction factors differ in the seventh digit took 12 and 24 outer iterations). On the leg of
// a settled mesh the marches resolve least, a change within that resolution (held to the flow tolerance of the
// flows at its ends) passes the flow test; twenty times it, which the iterations can still remove, does not.
TEST_F(DrawnMesh, AFlowChangeWithinWhatTheMarchesResolveIsNoChangeButALargerOneIs) {
    draw(11, {{12, kSupply}, {60, kSupply - 0.3}, {106, kSupply - 0.6}}, 7, 3.0);
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    const double tolerance = solveData().FlowRelTolSolver;
    const auto throughEnds = [&](const CLegObject& leg) {
        double largest = 0.0;
        for (int32_t J : {static_cast<int32_t>(leg.FirstJctIndex()), static_cast<int32_t>(leg.LastJctIndex())})
            for (int32_t signedLeg : net().Jct(J).LegsAtJctSigned)
                largest = std::max(largest, std::fabs(net().Leg(std::abs(signedLeg)).FlowLeg));
        return largest;
    };
    const auto resolved = [&](int32_t L) {
        return std::min(LegFlowMarchResolution(run(), L), tolerance * throughEnds(net().Leg(L)));
    };
    int32_t quiet = 0;
    double share = 0.0;
    for (int32_t L = 1; L <= net().NumLegs(); ++L) {
        const double w = std::fabs(net().Leg(L).FlowLeg);
        if (net().Leg(L).LegType == 0 && w >= kSmallLegFlow && resolved(L) / w > share) share = resolved(L) / w, quiet = L;
    }
    ASSERT_GT(quiet, 0);
    CLegObject& leg = net().Leg(quiet);
    const double resolution = resolved(quiet);
    // Half of it is beyond the flow tolerance of the leg's own flow and a tenth of that of the flows at its ends:
    // no other test excuses such a change.
    ASSERT_GT(0.5 * resolution, tolerance * std::fabs(leg.FlowLeg));
    ASSERT_GT(0.5 * resolution, 0.1 * tolerance * throughEnds(leg));

    const int32_t moved = leg.LastJctIndex();
    const double settledPressure = net().Jct(moved).OutputPressureStag;
    std::vector<double> settledFlows;
    for (int32_t L = 1; L <= net().NumLegs(); ++L) settledFlows.push_back(net().Leg(L).FlowLeg);
    const double e = net().Jct(leg.FirstJctIndex()).OutputPressureStag - settledPressure + leg.dPAddLegWithCurve();
    const double slope = UnchokedLegFlowSlope(leg.RLeg, leg.LinearResistanceWithCurve(), e);
    for (const auto& [change, passes] : {std::pair{0.0, true}, std::pair{0.6, true}, std::pair{20.0, false}}) {
        for (int32_t L = 1; L <= net().NumLegs(); ++L) net().Leg(L).FlowLeg = settledFlows[static_cast<size_t>(L - 1)];
        // The pressure fall that moves the leg's flow by the change once the relaxation has taken its share.
        net().Jct(moved).OutputPressureStag = settledPressure - change * resolution / (slope * solveData().FlowRelaxSolver);
        bool converged = false, chokedSeen = false;
        UpdateLegFlows(run(), converged, 1, 1, chokedSeen, false, false);
        EXPECT_NEAR(std::fabs(net().Leg(quiet).FlowLeg - settledFlows[static_cast<size_t>(quiet - 1)]), change * resolution,
                    0.1 * resolution);
        EXPECT_EQ(converged, passes) << "a change of " << change << " times the resolution";
    }
}

}  // namespace drawn

namespace drawn {

// A leg whose flow and upstream state moved by less than a tenth of the flow tolerance since its last march keeps
// that march's law instead of being marched again. Every network ends where a march of every leg in every outer
// iteration takes it, within the tolerances (1e-6), and the meshes take fewer marches: a tree, a mesh with interior
// supplies, the mesh fed through a leg that chokes, the mesh with a machine on its curve driving flow round its
// loops, and the mesh with a ring no set pressure holds, which is singular either way and says so.
TEST_F(DrawnMesh, LawsKeptWithinTheFlowToleranceEndWhereAMarchOfEveryLegEnds) {
    struct Case {
        const char* what;
        std::function<void()> build;
        bool fewerMarches;
        bool singular;
    };
    const auto mesh = [&] { drawMeshWithInteriorSupplies(); };
    int16_t fan = 0;
    const Case cases[] = {
        // 32 tanks at the tree's ends
        {"tree", [&] { drawTree(6, 5, 0.05); }, false, false},
        {"mesh with interior supplies", mesh, true, false},
        {"mesh fed through a leg that chokes",
         [&] {
             mesh();
             feedThroughAChokingLeg();
         },
         true, false},
        {"mesh with a machine on its curve",
         [&] {
             mesh();
             fan = net().AddJct(130, SetupJctType::CompressorFan);
             net().Jct(fan).ControlState = 1;
             pipes_.push_back(pipe(230, junctions_[30], fan, 0.2 * kMeter, 200.0 * kMeter, 0.0));
             pipes_.push_back(pipe(231, fan, junctions_[90], 0.2 * kMeter, 200.0 * kMeter, 0.0));
             beforeInitialize = [&, keep = beforeInitialize] {
                 keep();
                 CompressorMachine& c = sj(fan).Compressor;
                 c.FlowType = 1;
                 c.Curve = {2.0, 0.0, -0.02, 0.0, 0.0};  // 2 psid at no flow, none at 10 lbm/s
             };
         },
         true, false},
        {"mesh with a ring no set pressure holds",
         [&] {
             mesh();
             addRingNoSetPressureHolds();
         },
         false, true},
    };
    const auto marches = [&] {
        int64_t n = 0;
        for (int32_t L = 1; L <= net().NumLegs(); ++L) n += net().Leg(L).Marches;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer everyLegMarched;
        int64_t everyLegMarches = 0;
        for (const bool keep : {false, true}) {
            SCOPED_TRACE(keep ? "laws kept within the flow tolerance" : "every leg marched");
            nextModel();
            SetUp();
            junctions_.clear(), pipes_.clear();
            beforeInitialize = [&, keep] { solveData().KeepLawsWithinTheFlowTolerance = keep; };
            c.build();
            const int32_t status = solve(5, 1);
            if (c.singular) {
                expectToldSingular(status);
                continue;
            }
            ASSERT_EQ(status, 0) << solveData().FailureMessage;
            expectBalanceAtEveryJunction();
            if (!keep) {
                everyLegMarched = answer();
                everyLegMarches = marches();
                continue;
            }
            if (c.fewerMarches)
                EXPECT_LT(marches(), everyLegMarches);
            else
                EXPECT_LE(marches(), everyLegMarches);
            expectSameAnswer(answer(), everyLegMarched);
        }
    }
}

}  // namespace drawn
