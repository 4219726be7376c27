/*
 * Checks the search functions directly, without a form. Real compressors with simple curves test
 * how candidates are built, while hand-made candidates with chosen rises and best flows test the
 * filtering, the percentages and the sorting. Expected results are positions in the candidate
 * list, not names.
 */
#include "ui/compressor/CompressorSuggestions.h"

#include "model/compressors/CJctCompressor.h"
#include "units/Units.h"
#include "testsupport/UnitFamiliesBuilt.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace CompressorSuggestions;

namespace {

// dP = a - c Q^2 in psid against ft3/sec, one configuration per shut-off pressure.
void addCurve(CJctCompressor& comp, float rpm, float shutoff) {
    comp.AddPumpConfig();
    // The new configuration is the last one, and indices start at 1, so the count addresses it.
    CCompressorConfiguration& c = *comp.CompConfig(comp.NumConfigs());
    c.RPM = rpm;
    c.CurveFitType = 1;
    c.NumCurveFitConsts = 3;
    c.CurveFitConstant(0, shutoff);
    c.CurveFitConstant(1, 0.0f);
    c.CurveFitConstant(2, -0.1f);
    c.NumEffCurveFitConsts = 0;
}

Candidate candidate(const char* name, float rise, float bep) {
    // The speed, diameter and configuration number keep their defaults, because filtering and
    // sorting never read them.
    Candidate c;
    c.Name = name;
    c.PressureRise = rise;
    c.BEPFlow = bep;
    return c;
}

}  // namespace

TEST(CompressorSuggestions, EveryConfigurationOfACurveCompressorIsACandidate) {
    CJctCompressor comp;
    comp.FlowUnits = "ft3/sec";
    comp.PressureUnits = "psid";
    addCurve(comp, 1800, 20);
    addCurve(comp, 3600, 30);
    addCurve(comp, 4800, 40);
    // At 10 ft3/sec each curve loses 0.1 x 100 = 10 psid, so the rises are 10, 20 and 30 psid.
    const OperatingPoint point{15.0f, 10.0f, 0.075f};
    const auto candidates = CandidatesOf(comp, "Blower A", {}, point);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[1].Name, "Blower A");
    EXPECT_EQ(candidates[2].RPM, 4800.0f);
    EXPECT_NEAR(candidates[0].PressureRise, 10.0f, 1e-3);  // 20 - 0.1 x 100
    EXPECT_NEAR(candidates[2].PressureRise, 30.0f, 1e-3);
    EXPECT_LE(candidates[0].BEPFlow, 0.0f);

    // The pressure window 100 % to 125 % of 15 psid takes the 3600 RPM curve only (20 psid is 133 %).
    Criteria pressureOnly;
    pressureOnly.UseBEP = false;
    // 140 % of 15 psid is 21 psid, so the window runs from 15 to 21 and holds the 20 psid curve
    // alone.
    pressureOnly.PressureAtMost = "140";
    EXPECT_EQ(FindMatches(candidates, point, pressureOnly), (std::vector<int>{1}));
    // With BEP proximity, candidates without efficiency data never match.
    Criteria withBEP;
    // The pressure window is the same as before, so the empty result comes from the BEP check,
    // which is on by default.
    withBEP.PressureAtMost = "140";
    EXPECT_TRUE(FindMatches(candidates, point, withBEP).empty());

    // The configurations stay in place; the type alone now makes CandidatesOf return nothing.
    comp.CompressorType(1);  // fixed volumetric flow
    EXPECT_TRUE(CandidatesOf(comp, "Blower A", {}, point).empty());
}

TEST(CompressorSuggestions, ExactlyOneHundredPercentStillMatchesTheCurveThroughThePoint) {
    const OperatingPoint point{20.0f, 5.0f, 0.1f};
    Criteria criteria;
    criteria.UseBEP = false;
    criteria.PressureAtMost = "100";
    criteria.PressureAtLeast = "100";
    // A lies about half a part in a million above 20 psid, inside the widened limit of 20.00002. B
    // is 0.5 % too high.
    const std::vector<Candidate> c = {candidate("A", 20.0f * 1.0000005f, 0), candidate("B", 20.1f, 0)};
    EXPECT_EQ(FindMatches(c, point, criteria), (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(CriterionFactor("100", true), 1.000001);
    EXPECT_DOUBLE_EQ(CriterionFactor("125", true), 1.25);
}

TEST(CompressorSuggestions, BEPWindowFiltersOnTheOperatingFlow) {
    const OperatingPoint point{10.0f, 8.0f, 0.1f};
    const std::vector<Candidate> c = {candidate("A", 11, 10), candidate("B", 11, 5), candidate("C", 11, 0)};
    Criteria criteria;  // 100-125 % pressure, 70-110 % BEP
    // All three pass on pressure, 11 psid in a window of 10 to 12.5. The flow of 8 lies within 7
    // to 11 for A, but outside 3.5 to 5.5 for B, and C has no best flow.
    EXPECT_EQ(FindMatches(c, point, criteria), (std::vector<int>{0}));
    EXPECT_DOUBLE_EQ(PercentOfBEP(c[0], point), 80.0);
    EXPECT_LT(PercentOfBEP(c[2], point), 0.0);
}

// A basis that was never solved (or stands at rest) has no pressure rise or flow: it matches nothing and no
// key or percentage is infinite.
TEST(CompressorSuggestions, AnUnsolvedBasisMatchesNothingAndGivesFiniteKeys) {
    // B has no rise on purpose. With a basis of 0 psid the window would shrink to 0 to 0 and
    // accept B, if the point were not rejected first.
    const std::vector<Candidate> c = {candidate("A", 10, 4), candidate("B", 0, 4)};
    Criteria criteria;
    criteria.UseBEP = false;
    criteria.PressureAtLeast = "0";
    for (const OperatingPoint point : {OperatingPoint{0.0f, 5.0f, 0.1f}, OperatingPoint{10.0f, 0.0f, 0.1f},
                                       OperatingPoint{-1.0f, 0.0f, 0.0f}}) {
        EXPECT_TRUE(FindMatches(c, point, criteria).empty());
        EXPECT_LT(PercentOfBEP(c[0], point), 0.0);
        // An unusable point gives each match the key 0, so nothing is swapped and the given order
        // remains.
        const auto order = SortMatches({0, 1}, c, point, SortOption::OperatingPoint);
        EXPECT_EQ(order, (std::vector<int>{0, 1}));
    }
}

TEST(CompressorSuggestions, SortsByProximityKeepingTiesAndByNameInCharacterCodeOrder) {
    const OperatingPoint point{10.0f, 10.0f, 0.1f};
    // Rises of 12.5 and 8 psid against 10 lie on opposite sides but tie, since 1 / 1.25 = 0.8.
    // Best flows of 12.5 and 8 tie in the same way.
    const std::vector<Candidate> c = {candidate("delta", 12.5f, 20), candidate("Alpha", 8.0f, 10),
                                      candidate("beta", 10.5f, 12.5f), candidate("Alpha", 11.25f, 8)};
    // Keys: 0.8, 0.8, 0.952, 0.889 -> beta, second Alpha, delta, first Alpha (ties keep their order).
    EXPECT_EQ(SortMatches({0, 1, 2, 3}, c, point, SortOption::OperatingPoint), (std::vector<int>{2, 3, 0, 1}));
    // BEP keys: 0.5, 1, 0.8, 0.8.
    EXPECT_EQ(SortMatches({0, 1, 2, 3}, c, point, SortOption::BEPProximity), (std::vector<int>{1, 2, 3, 0}));
    // Capitals have lower codes than small letters, so both Alphas come before beta, and they stay
    // in the order 1, 3.
    EXPECT_EQ(SortMatches({0, 1, 2, 3}, c, point, SortOption::Alphabetical), (std::vector<int>{1, 3, 2, 0}));
}
