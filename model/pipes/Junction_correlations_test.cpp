// Tests of the fitting loss correlations against hand-worked values, the valve code table and Colebrook.
#include "model/pipes/Junction_correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    std::function<double()> evaluate;
    double expected;
};

// Hand-worked values of each correlation; fT of 6 in is 0.015, of 12 in 0.013.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"sudden expansion r=0", [] { return Junction::SuddenExpansionK(0.0f); }, 1.0},
        {"sudden expansion r=1", [] { return Junction::SuddenExpansionK(1.0f); }, 0.0},
        {"sudden expansion r=0.5", [] { return Junction::SuddenExpansionK(0.5f); }, 0.25},
        {"sudden contraction r=0", [] { return Junction::SuddenContractionK(0.0f); }, 0.0},
        {"sudden contraction r=1", [] { return Junction::SuddenContractionK(1.0f); }, 0.0},
        {"sudden contraction r=0.5", [] { return Junction::SuddenContractionK(0.5f); }, 1.189207},
        {"gradual expansion 45 deg", [] { return Junction::GradualExpansionK(0.5f, 45.0f); }, 0.248744},
        {"gradual expansion 45.1 deg is sudden", [] { return Junction::GradualExpansionK(0.5f, 45.1f); }, 0.25},
        {"gradual contraction r=0", [] { return Junction::GradualContractionK(0.0f, 30.0f); }, 0.0},
        {"gradual contraction 30 deg", [] { return Junction::GradualContractionK(0.5f, 30.0f); }, 0.414110},
        {"gradual contraction 60 deg", [] { return Junction::GradualContractionK(0.5f, 60.0f); }, 0.707107},
        {"gradual contraction beyond a full turn", [] { return Junction::GradualContractionK(0.5f, 400.0f); }, 0.0},
        {"bend 90 deg r/D 1.5", [] { return Junction::BendLossKForAngle(1.0f, 1.5f, 90.0f); }, 14 * 0.013},
        {"bend 180 deg r/D 1.5", [] { return Junction::BendLossKForAngle(1.0f, 1.5f, 180.0f); },
         0.785398175 * 0.013 * 1.5 + 1.5 * 14 * 0.013},
        {"bend r/D 1 exactly", [] { return Junction::GetBendKForRadiusRatio(1.0f, 1.0f); }, 20 * 0.013},
        {"bend r/D 2.5 lies on the flat of the curve", [] { return Junction::GetBendKForRadiusRatio(1.0f, 2.5f); },
         12 * 0.013},
        {"bend r/D 5 halfway from 14 to 17", [] { return Junction::GetBendKForRadiusRatio(1.0f, 5.0f); }, 15.5 * 0.013},
        {"mitre 30 deg", [] { return Junction::MitreBendK(1.0f, 30.0f); }, 8 * 0.013},
        {"bend r/D below 1 extends the first segment", [] { return Junction::GetBendKForRadiusRatio(1.0f, 0.5f); },
         26 * 0.013},
        {"bend r/D above 20 extends the last segment", [] { return Junction::GetBendKForRadiusRatio(1.0f, 24.0f); },
         58 * 0.013},
        {"smooth elbow at 90", [] { return *Junction::ElbowLossK(0, 1.0f, 90.0f, 1.5f, 1.0f); }, 14 * 0.013},
        {"standard elbow 30 deg", [] { return *Junction::ElbowLossK(1, 0.5f, 30.0f, 0.0f, 1.0f); }, 16 * 0.015},
        {"standard elbow 45 deg", [] { return *Junction::ElbowLossK(1, 0.5f, 45.0f, 0.0f, 1.0f); }, 16 * 0.015},
        {"standard elbow 135 deg", [] { return *Junction::ElbowLossK(1, 0.5f, 135.0f, 0.0f, 1.0f); }, 16 * 0.015},
        {"standard elbow 90 deg", [] { return *Junction::ElbowLossK(1, 0.5f, 90.0f, 0.0f, 1.0f); }, 30 * 0.015},
        {"standard elbow 90 deg, base area ratio 2", [] { return *Junction::ElbowLossK(1, 0.5f, 90.0f, 0.0f, 2.0f); },
         4 * 30 * 0.015},
        {"user bend type", [] { return *Junction::ElbowLossK(3, 0.5f, 90.0f, 0.0f, 1.0f); }, 0.0},
        {"mitre 90 deg", [] { return *Junction::ElbowLossK(2, 1.0f, 90.0f, 0.0f, 1.0f); }, 60 * 0.013},
        {"mitre 0 deg", [] { return Junction::MitreBendK(1.0f, 0.0f); }, 2 * 0.013},
        {"mitre below 0 deg keeps the first value", [] { return Junction::MitreBendK(1.0f, -20.0f); },
         2 * 0.013},
        {"mitre 45 deg", [] { return Junction::MitreBendK(1.0f, 45.0f); }, 15 * 0.013},
        {"mitre 37.5 deg", [] { return Junction::MitreBendK(1.0f, 37.5f); }, 11.5 * 0.013},
        {"mitre 100 deg extends the last segment", [] { return Junction::MitreBendK(1.0f, 100.0f); },
         (60 + 40.0 / 3.0) * 0.013},
        {"sharp orifice p = q", [] { return Junction::SharpEdgedOrificeLossK(0.5f, 0.5f, 1.0f); }, 4.369564},
        {"sharp orifice q = 1.02 p", [] { return Junction::SharpEdgedOrificeLossK(0.5f, 0.51f, 1.0f); }, 4.286349},
        {"sharp orifice s = 2", [] { return Junction::SharpEdgedOrificeLossK(0.5f, 0.5f, 2.0f); }, 4 * 4.369564},
        {"sharp orifice p = 0", [] { return Junction::SharpEdgedOrificeLossK(0.0f, 0.5f, 1.0f); }, 0.0},
        {"sharp orifice p above 1", [] { return Junction::SharpEdgedOrificeLossK(1.5f, 1.5f, 1.0f); }, 0.0},
        {"round orifice p = q, sharp edge", [] { return Junction::OrificeLossK(0.5f, 0.5f, 0.0f, 1.0f); }, 3.388900},
        {"round orifice p != q", [] { return Junction::OrificeLossK(0.5f, 0.6f, 0.0f, 1.0f); }, 3.816181},
        {"round orifice zero open area", [] { return Junction::OrificeLossK(0.0f, 0.0f, 0.1f, 1.0f); }, 0.0},
        {"wire screen", [] { return Junction::WireScreenK(0.5f); }, 1.65},
        {"silk screen", [] { return Junction::SilkScreenK(0.5f); }, 2.05},
        {"silk screen no open area", [] { return Junction::SilkScreenK(0.0f); }, 0.0},
        {"screen type 2, s = 2", [] { return *Junction::ScreenLossK(2, 0.5f, 0.5f, 0.0f, 2.0f); }, 6.6},
        {"screen type 3", [] { return *Junction::ScreenLossK(3, 0.5f, 0.5f, 0.0f, 1.0f); }, 2.05},
        {"screen type 0", [] { return *Junction::ScreenLossK(0, 0.5f, 0.5f, 0.0f, 1.0f); }, 4.369564},
        {"screen type 1", [] { return *Junction::ScreenLossK(1, 0.5f, 0.6f, 0.0f, 1.0f); }, 3.816181},
        {"screen p = 0", [] { return *Junction::ScreenLossK(2, 0.0f, 0.5f, 0.0f, 1.0f); }, 0.0},
        {"screen q = 0", [] { return *Junction::ScreenLossK(0, 0.5f, 0.0f, 0.0f, 1.0f); }, 0.0},
        {"screen type 5", [] { return *Junction::ScreenLossK(5, 0.5f, 0.5f, 0.0f, 1.0f); }, 0.0},
        {"fT 0.4 in", [] { return Junction::CraneFrictionFactorFT(0.4f); }, 0.027},
        {"fT 0.5 in", [] { return Junction::CraneFrictionFactorFT(0.5f); }, 0.027},
        {"fT 0.6 in", [] { return Junction::CraneFrictionFactorFT(0.6f); }, 0.0262},
        {"fT 2.5 in", [] { return Junction::CraneFrictionFactorFT(2.5f); }, 0.018},
        {"fT 2.75 in", [] { return Junction::CraneFrictionFactorFT(2.75f); }, 0.018},
        {"fT 3 in", [] { return Junction::CraneFrictionFactorFT(3.0f); }, 0.018},
        {"fT 17 in", [] { return Junction::CraneFrictionFactorFT(17.0f); }, 0.0125},
        {"fT 18 in", [] { return Junction::CraneFrictionFactorFT(18.0f); }, 0.012},
        {"fT 36 in", [] { return Junction::CraneFrictionFactorFT(36.0f); }, 0.012},
        {"fT NaN", [] { return Junction::CraneFrictionFactorFT(std::nanf("")); }, 0.027},
    };
    return table;
}

TEST(JunctionCorrelations, EachCaseGivesItsHandWorkedValue) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const double value = c.evaluate();
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value, c.expected, 1e-5 + 1e-5 * std::fabs(c.expected));
    }
}

TEST(JunctionCorrelations, MapValveDataCodeAtEveryRowBoundary) {
    const std::vector<std::pair<int32_t, int32_t>> codes = {
        {-5, 0},       {140, 0},      {141, 200001}, {143, 200003}, {144, 200003}, {150, 200003}, {152, 200003},
        {153, 200013}, {162, 200022}, {163, 201001}, {182, 201020}, {183, 202001}, {184, 202001}, {185, 202001},
        {186, 202004}, {231, 202049}, {232, 203001}, {245, 203014}, {246, 204001}, {296, 204051}, {297, 205001},
        {300, 205004}, {301, 205004}, {309, 205004}, {310, 205014}, {312, 205014}, {315, 205014}, {316, 205020},
        {335, 205039}, {336, 206001}, {337, 207001}, {354, 207018}, {355, 208001}, {356, 208002}, {357, 0},
        {100000, 0},
    };
    for (const auto& [code, id] : codes) EXPECT_EQ(Junction::MapValveDataCode(code), id) << "code " << code;
}

// The Crane table against the fully rough Colebrook limit 1/sqrt(f) = -2 log10(e / 3.7 D) for commercial
// steel (e = 0.0018 in) at the schedule-40 inner diameters of ASME B36.10M.
TEST(JunctionCorrelations, CraneFrictionFactorAgreesWithFullyRoughColebrook) {
    struct Size {
        float nominal;
        double innerDiameter;
    };
    const Size sizes[] = {{0.5f, 0.622},  {0.75f, 0.824}, {1.0f, 1.049},  {1.25f, 1.380}, {1.5f, 1.610},
                          {2.0f, 2.067},  {2.5f, 2.469},  {3.0f, 3.068},  {4.0f, 4.026},  {5.0f, 5.047},
                          {6.0f, 6.065},  {8.0f, 7.981},  {10.0f, 10.020}, {12.0f, 11.938}, {16.0f, 15.000},
                          {18.0f, 16.876}};
    for (const Size& s : sizes) {
        const double inverseRoot = -2.0 * std::log10(0.0018 / (3.7 * s.innerDiameter));
        const double colebrook = 1.0 / (inverseRoot * inverseRoot);
        EXPECT_NEAR(Junction::CraneFrictionFactorFT(s.nominal) / colebrook, 1.0, 0.06) << s.nominal << " in";
    }
}

TEST(JunctionCorrelations, AnyNonZeroLooksOnlyAtTheFirstCountValues) {
    const float values[] = {0.0f, 0.0f, 3.0f};
    EXPECT_FALSE(Junction::AnyNonZero(2, values));
    EXPECT_TRUE(Junction::AnyNonZero(3, values));
    EXPECT_FALSE(Junction::AnyNonZero(9, std::span<const float>(values, 2)));
}

}  // namespace
