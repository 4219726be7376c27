#include "solver/results/SonicChokingWarnings.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::SonicChokingInputs;
using SOLVMOD::SonicChokingJunction;

// Junction index j has number 10 * j unless set; pipe index p has number p.
SonicChokingInputs network(std::vector<SonicChokingJunction> jcts, int32_t numPipes) {
    SonicChokingInputs in;
    in.Junctions = std::move(jcts);
    for (int32_t p = 1; p <= numPipes; ++p) {
        SOLVMOD::SonicChokingPipe pipe;
        pipe.Number = static_cast<int16_t>(p);
        pipe.Flow = 1.0;
        in.Pipes.push_back(pipe);
    }
    for (size_t j = 1; j <= in.Junctions.size(); ++j) in.JctIndexByNumber.push_back(static_cast<int32_t>(j));
    return in;
}

SonicChokingJunction junction(int16_t number, int16_t type, std::string name = {}) {
    SonicChokingJunction jct;
    jct.Number = number;
    jct.JctType = type;
    jct.Name = std::move(name);
    return jct;
}

SOLVMOD::GeneralOutputLists listFor(const SonicChokingInputs& in) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::ListSonicChokingWarnings(in, lists);
    return lists;
}

TEST(SonicChokingWarnings, NothingChokedWritesNothing) {
    auto in = network({junction(1, 1), junction(2, 12)}, 1);
    in.Legs.push_back({0, {1}, 2});
    const auto lists = listFor(in);
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    EXPECT_TRUE(lists.SonicChoking.empty());
    EXPECT_TRUE(lists.GeneralTabs.empty());
    EXPECT_EQ(lists.Level, 0);
}

TEST(SonicChokingWarnings, DemandsAboveSonicFlowAreCriticalAfterOneBlankLine) {
    auto in = network({junction(7, 3), junction(8, 1), junction(9, 9), junction(11, 9)}, 4);
    in.Junctions[3].IsControllingFCV = true;
    in.Legs = {{4, {1}, 1}, {4, {2, 3}, 2}, {4, {4}, 3}, {4, {4}, 4}};
    const auto lists = listFor(in);
    const std::string tail = " Please review results and change your model.";
    const std::vector<std::string> expected = {
        " ",
        "***CRITICAL WARNING*** Specified flow out of junction 7 is above sonic flow and cannot be supplied." + tail,
        "***CRITICAL WARNING*** Flow demand through the path starting at pipe 2 and ending at pipe 3 is above sonic "
        "flow and cannot be supplied." + tail,
        "***CRITICAL WARNING*** Required flow to supply the pressure control valve at junction 9 is above sonic flow "
        "and cannot be supplied." + tail,
        "***CRITICAL WARNING*** Specified flow through junction 11 is above sonic flow and cannot be supplied." + tail,
    };
    EXPECT_EQ(lists.GeneralWarnings, expected);
    EXPECT_EQ(lists.Level, 4);
}

TEST(SonicChokingWarnings, ChokedPipesListTheirDownstreamJunctionsByNumber) {
    auto in = network({junction(12, 8, "Valve1"), junction(3, 4), junction(5, 1)}, 3);
    in.JctIndexByNumber = {2, 3, 1};
    in.Pipes[0].ChokeStatus = 2;  // into junction index 1 (forward flow, outlet)
    in.Pipes[0].OutletJct = 1;
    in.Pipes[1].ChokeStatus = 2;  // reverse flow: choked into its inlet junction, index 3
    in.Pipes[1].Flow = -1.0;
    in.Pipes[1].InletJct = 3;
    in.Pipes[1].OutletJct = 2;
    in.Legs = {{2, {1}, 1}, {2, {2}, 3}};
    in.Junctions[2].IsPressureBoundary = true;
    in.Junctions[2].PressureIsStatic = true;
    const auto lists = listFor(in);
    EXPECT_EQ(lists.SonicChoking, (std::vector<std::string>{"Sonic Choking Exists at Junction 5 ()",
                                                            "Sonic Choking Exists at Junction 12 (Valve1)"}));
    EXPECT_EQ(lists.GeneralTabs, (std::vector<SOLVMOD::GeneralOutputTab>{{"Sonic Choking", "Sonic Choking"}}));
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***CAUTION*** Junction 5 is downstream of a shock, static properties cannot "
                                       "be calculated at junction."});
    EXPECT_EQ(lists.Level, 2);
}

TEST(SonicChokingWarnings, ChokedExitReliefValveListsThePipeLineFirst) {
    auto in = network({junction(1, 1), junction(4, 21, "Relief")}, 1);
    in.Junctions[1].DischargeCanChoke = true;
    in.Junctions[1].IsChoked = true;
    in.Pipes[0].ChokeStatus = 2;
    in.Pipes[0].OutletJct = 2;
    in.Legs = {{2, {1}, 2}};
    EXPECT_EQ(listFor(in).SonicChoking,
              (std::vector<std::string>{"Sonic Choking Exists at Pipe 1 where it connects to Junction 4 (Relief)",
                                        "Sonic Choking Exists at Discharge of Junction 4 (Relief)"}));
}

TEST(SonicChokingWarnings, RestrictionsSmallerThanTheSonicAreaAreWarned) {
    auto in = network({junction(2, 12), junction(3, 12), junction(4, 1), junction(6, 13)}, 0);
    in.Junctions[0].PhysicalArea = 0.01;  // orifice given by flow area
    in.Junctions[0].SonicArea = 0.02;
    in.Junctions[1].SonicArea = 0.02;     // restricted area given: physical area left at 1e30
    in.Junctions[2].PhysicalArea = 0.01;  // a branch is no restriction
    in.Junctions[2].SonicArea = 0.02;
    in.Junctions[3].PhysicalArea = 0.05;  // venturi wider than sonic
    in.Junctions[3].SonicArea = 0.02;
    const auto lists = listFor(in);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***WARNING*** Physical flow area is less than the sonic area at junction 2. "
                                       "Sonic choking probably exists but was ignored in this solution because no "
                                       "CdA was specified."});
    EXPECT_EQ(lists.Level, 3);
}

TEST(SonicChokingWarnings, IndexesOutsideTheModelAreSkipped) {
    auto in = network({junction(1, 3)}, 1);
    in.Pipes[0].ChokeStatus = 2;
    in.Pipes[0].OutletJct = 9;
    in.Legs = {{4, {1, 5}, 7}};
    in.JctIndexByNumber = {1, 0, 4};
    const auto lists = listFor(in);
    ASSERT_EQ(lists.GeneralWarnings.size(), 2u);
    EXPECT_NE(lists.GeneralWarnings[1].find("starting at pipe 1 and ending at pipe 0"), std::string::npos);
    EXPECT_TRUE(lists.SonicChoking.empty());
}

}  // namespace
