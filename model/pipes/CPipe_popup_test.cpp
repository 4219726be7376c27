/*
 * Checks the text lines a pipe yields for its pop-up. FillPopUp takes the pipe list, the groups
 * and a form number (0 brief, 1 full), returns a list of 41 texts whose first entry is not a line,
 * and leaves the number of lines filled in NumPopUpLines. That count is valid for the latest call,
 * so the tests read it before filling again. Four tests vary one catalog pipe; the last one takes
 * its pipe from a separate list to show where link names come from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"

namespace {

class PipePopUp : public pipetest::PipeModelTest {
protected:
    // The pipe groups and preferences of the pipes' model, handed to the pop-up: the built-in ones.
    PipesModelModuleState pipeGroups;
    CPipe& catalogPipe() {
        CPipe& p = addPipe(4);
        p.Name("Header");
        p.Material = "Steel";
        p.Size = "6 inch";
        p.MaterialType = "STD";
        p.LengthUnits("feet");
        p.AddLengthSegment(120, 0);
        p.RoughnessDB("Standard");
        p.RoughnessUnits("inches");
        p.Roughness(0.0018f);
        p.Losses = 1.5f;
        p.HeatTransferModel = 1;
        p.AmbientTemperature = 70;
        p.AmbientTemperatureUnits = "deg. F";
        return p;
    }
    // Skips entry 0 and returns the next count entries, so a count of 14 gives lines[1] to
    // lines[14]. The list must hold at least count + 1 entries.
    static std::vector<std::string> shown(const std::vector<std::string>& lines, int16_t count) {
        return {lines.begin() + 1, lines.begin() + 1 + count};
    }
};

TEST_F(PipePopUp, BriefSummaryOfAnOpenCatalogPipe) {
    CPipe& p = catalogPipe();
    const auto lines = p.FillPopUp(pipeList, pipeGroups, 0);
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(shown(lines, p.NumPopUpLines),
              (std::vector<std::string>{"Name: Header", "Material: Steel", "Nominal Size: 6 inch", "Type: STD",
                                        "Length= 120 feet", "Geometry: Cylindrical Pipe", "Friction Data Set= Standard",
                                        "Roughness= 0.0018 inches", "Additional Losses= 1.5",
                                        "Heat Transfer Model: Isothermal", "Ambient Temperature= 70 deg. F",
                                        "Optimization Level= None", "# Constraints= 0", "Zero Cost If Intitial= No"}));
    // The fourteen lines above fill entries 1 to 14, and entry 15 must still be empty text.
    EXPECT_EQ(lines[p.NumPopUpLines + 1], "");
}

TEST_F(PipePopUp, ClosedParallelAndFrictionModelLines) {
    CPipe& p = catalogPipe();
    p.SpecialCondition(1);
    p.NumParallelPipes(3);
    p.RoughnessType(10);
    // The material name None is shown as Unspecified, and the inner diameter set below is then
    // expected as a line of its own.
    p.Material = "None";
    p.ID(6);
    p.IDUnits("inches");
    const auto lines = p.FillPopUp(pipeList, pipeGroups, 0);
    const auto text = shown(lines, p.NumPopUpLines);
    // Asks for exactly one match, so a line printed twice fails just as a missing one does.
    const auto has = [&](const std::string& line) { return std::count(text.begin(), text.end(), line) == 1; };
    EXPECT_TRUE(has("Special Condition:  Closed"));
    EXPECT_TRUE(has("Number of Parallel Pipes= 3"));
    EXPECT_TRUE(has("Material: Unspecified"));
    EXPECT_TRUE(has("Inner Diameter= 6 inches"));
    EXPECT_TRUE(has("Friction Data Set= Standard"));
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    // With roughness type 10 no such line may appear, though the friction data set is still named.
    const auto roughness = [](const std::string& l) { return l.rfind("Roughness", 0) == 0; };
    EXPECT_EQ(std::count_if(text.begin(), text.end(), roughness), 0);
    p.RoughnessType(1);
    const auto relative = p.FillPopUp(pipeList, pipeGroups, 0);
    EXPECT_NE(std::find(relative.begin(), relative.end(), "Roughness (e/D)= 0.0018 (Relative)"), relative.end());
}

TEST_F(PipePopUp, NeutralPercentMultipliersOnlyInTheFullForm) {
    CPipe& p = catalogPipe();
    p.OptimizeFlag = 3;
    p.CostMultUnits = "Percent";
    p.CostMultTypes = {0, 1, 2, 3};
    p.CostMultValues = {100, 100, 100, 100};
    const auto brief = p.FillPopUp(pipeList, pipeGroups, 0);
    EXPECT_EQ(std::count_if(brief.begin(), brief.end(),
                            [](const std::string& l) { return l.find("Cost Multiplier") != std::string::npos; }),
              0);
    // The brief form drops the neutral multipliers and the empty service durations, yet it keeps
    // the cost database line.
    EXPECT_NE(std::find(brief.begin(), brief.end(), "Cost Database= All Connected"), brief.end());
    EXPECT_EQ(std::find(brief.begin(), brief.end(), "Service Duration Start= None"), brief.end());

    const auto full = p.FillPopUp(pipeList, pipeGroups, 1);
    const auto text = shown(full, p.NumPopUpLines);
    const std::vector<std::string> expected = {"Fittings/Losses Cost Multiplier= 100%",
                                               "Material Cost Multiplier= 100%", "Installation Cost Multiplier= 100%",
                                               "Maintenance Cost Multiplier= 100%", "Service Duration Start= None",
                                               "Service Duration End= None", "Design Alerts (none)"};
    // The iterator is asserted before use because the next check builds a range from it. Comparing
    // seven neighbouring lines proves their order and that nothing stands between them.
    auto at = std::find(text.begin(), text.end(), expected.front());
    ASSERT_NE(at, text.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(expected.size())), expected);
    EXPECT_NE(std::find(text.begin(), text.end(), "Special Condition:  None"), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), "Pipe Color = Workspace default"), text.end());
}

TEST_F(PipePopUp, LinkLinesAndTheFortyLineCap) {
    addPipe(9).Name("Branch");
    CPipe& p = catalogPipe();
    p.OptimizeFlag = 1;
    p.PipeSizeRangeName = "Steel Range";
    struct Case {
        int16_t flag, link;
        const char* line;
    } cases[] = {{5, -1, "Pipe Link= Link Basis Pipe"}, {1, 0, "Pipe Link= No Link"},
                 {1, 9, "Dependent Link= Pipe P9 (Branch)"}, {5, 9, "Pipe Link= Pipe P9 (Branch)"},
                 {5, 77, "Pipe Link= Pipe P77"}};
    // The same link 9 reads Dependent Link under flag 1 and Pipe Link under flag 5. Number 77 is
    // not in the list, so the line ends after P77 with no name in brackets.
    for (const auto& c : cases) {
        p.OptimizeFlag = c.flag;
        p.LinkData = c.link;
        const auto lines = p.FillPopUp(pipeList, pipeGroups, 0);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Pipe Range= Steel Range"), lines.end());
    }
    p.OptimizeFlag = 2;
    // Thirty multipliers on top of the ordinary lines exceed forty. The surplus is dropped without
    // growing the list, and entry 40, the last line, still holds a multiplier.
    p.CostMultTypes.assign(30, 1);
    p.CostMultValues.assign(30, 2);
    const auto lines = p.FillPopUp(pipeList, pipeGroups, 1);
    EXPECT_EQ(p.NumPopUpLines, 40);
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[40], "Material Cost Multiplier= 2");
}

// A pipe of another model names its linked pipe from that model's list, not from the model in use's.
TEST_F(PipePopUp, ALinkNamesThePipeOfTheListHanded) {
    addPipe(1);
    // Both lists have a pipe 2, so only its name, Open Feed or Held Feed, tells which list the
    // link was looked up in.
    addPipe(2).Name("Open Feed");
    PipeListModuleState held = heldPipesWithALink();
    const auto lines = held.Pipes[1].FillPopUp(held, pipeGroups, 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Pipe Link= Pipe P2 (Held Feed)"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Pipe Link= Pipe P2 (Open Feed)"), lines.end());
}

}  // namespace
