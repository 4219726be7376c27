#include "model/pipes/PIPEMod_reports.h"

#include <gtest/gtest.h>

#include "foundation/NumberText.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeTestSupport.h"

namespace {

class PipeInputReport : public pipetest::PipeModelTest {
protected:
    CPipe& pipe() {
        CPipe& p = addPipe(5);
        p.Name(" Main ");
        p.ID(6);
        p.IDUnits("inches");
        p.LengthUnits("feet");
        p.AddLengthSegment(100, 0);
        p.RoughnessUnits("inches");
        p.Roughness(0.0018f);
        return p;
    }
    std::vector<std::string> report(int16_t& count) {
        std::vector<std::string> lines;
        PIPEMod::BuildPipeInputReport(pipeList, 1, lines, count);
        return lines;
    }
};

TEST_F(PipeInputReport, UnspecifiedPipeIsOneLine) {
    addPipe(5);
    int16_t count = -1;
    const auto lines = report(count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(lines[1], "Pipe 5 - Unspecified");
}

TEST_F(PipeInputReport, ReportsThePipeOfTheListHanded) {
    addPipe(9);
    PipeListModuleState other;
    CPipe& pipe = other.Pipes.emplace_back();
    const bool was = pipe.SuspendUpdates(true);
    pipe.Number(5);
    pipe.SuspendUpdates(was);
    other.NumPipes = 1;
    std::vector<std::string> lines;
    int16_t count = -1;
    PIPEMod::BuildPipeInputReport(other, 1, lines, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(lines[1], "Pipe 5 - Unspecified");
}

TEST_F(PipeInputReport, CylindricalPipeWithoutFittings) {
    pipe();
    int16_t count = 0;
    const auto lines = report(count);
    ASSERT_EQ(count, 9);
    const std::vector<std::string> expected = {
        "Pipe 5 Detailed Input Data",      "     Name: Main",       "     Geometry: Cylindrical Pipe",
        "     Material: Unspecified",      "     Inner Diameter= 6 inches", "     Length= 100 feet",
        "     Absolute Roughness= 0.0018 inches", "     Fittings & Losses= 0", ""};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

TEST_F(PipeInputReport, RelativeAndHazenWilliamsKeepTheirModelName) {
    CPipe& p = pipe();
    for (int16_t model : {1, 3, 4}) {
        p.RoughnessType(model);
        int16_t count = 0;
        const auto lines = report(count);
        EXPECT_EQ(lines[7], "     " + PIPEMod::GetFrictionModelName(model) + "= 0.0018") << model;
    }
}

TEST_F(PipeInputReport, FittingsListedByCategoryWithTheirTotal) {
    ScopedFittingsCatalog scope({"1,100005,1,2,Elbow,None,0,0,Elbow,None,1,0.3"});
    CPipe& p = pipe();
    p.SetPipeLossString("100005:2 800:1:1.5:-1");
    int16_t count = 0;
    const auto lines = report(count);
    ASSERT_EQ(count, 13);
    EXPECT_EQ(lines[8], "     Fittings & Losses= 2.1");
    EXPECT_EQ(lines[10], "     Elbow/Bend:");
    EXPECT_EQ(lines[11].rfind("          ", 0), 0u);
    EXPECT_NE(lines[11].find(", K= 0.30, Quantity= 2"), std::string::npos);
    EXPECT_EQ(lines[12], "     Additional K:");
    EXPECT_EQ(lines[13], "          K= 1.50");
}

TEST_F(PipeInputReport, AreaChangeCountsOnceInTheTotal) {
    ScopedFittingsCatalog scope;
    CPipe& p = pipe();
    p.SetPipeLossString("1:2:180:0.25");
    int16_t count = 0;
    const auto lines = report(count);
    ASSERT_EQ(count, 11);
    EXPECT_EQ(lines[10], "     Area Change:");
    const float k = p.AddLossObj().CalcSpecialAddLoss(1);
    ASSERT_GT(k, 0);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(k));
    EXPECT_EQ(lines[11], std::string("          Contraction to Smaller Area, K= ") + shown + ", Quantity= 2");
    EXPECT_EQ(lines[8], "     Fittings & Losses= " + CommonNumbers::textOfSingle(k));
}

}  // namespace

namespace {

TEST_F(PipeInputReport, DynamicCatalogItemMakesTheTotalVariable) {
    ScopedFittingsCatalog scope({"1,100005,1,2,Elbow,None,0,0,Elbow,None,1,0.3",
                                 "1,200007,1,2,Valve,None,0,0,Flow valve,None,3"});
    CPipe& p = pipe();
    p.SetPipeLossString("100005:1 200007:1");
    int16_t count = 0;
    const auto lines = report(count);
    ASSERT_EQ(count, 13);
    EXPECT_EQ(lines[8], "     Fittings & Losses= Variable");
    EXPECT_NE(lines[13].find(", K= Variable, Quantity= 1"), std::string::npos);
}

}  // namespace
