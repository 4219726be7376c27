#include "solver/output/SolvedOutputText.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"

#include "platform/Link.h"
#include "solver/results/OutputPrintFormat.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace SOLVMOD {
namespace solvedoutputtext_test {

std::vector<std::string> headings(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines)
        if (line.rfind("*** ", 0) == 0) names.push_back(line.substr(4, line.find(" ***") - 4));
    return names;
}

OutputTextTable twoByTwo(const std::string& corner) { return OutputTextTable{{{corner, "A"}, {"1", "2"}}}; }

// The sections of an output built without a window, as the output text file walks them: the print format's order
// for the general and pipe sections (a general table or list only with its tab), the junction tabs' order for the
// junction sections, and no "No Warnings" list.
TEST(SolvedOutputText, SectionsInPrintOrderJunctionsInTabOrderAndOnlyTheTabsShown) {
    const OutputPrintFormat format;
    SolvedOutputText text(format, "Reference line");
    text.Lists.GeneralOutput = {"Title: plant"};
    text.Lists.GeneralWarnings = {"No Warnings"};
    text.Lists.SonicChoking = {"choked but without its tab"};
    text.GeneralTables["Junction Deltas"] = TextRows(twoByTwo("Parameter"));
    text.GeneralTables["Compressor/Fan Summary"] = TextRows(twoByTwo("Jct"));
    text.PipeTables["Pipe Output Table"] = TextRows(twoByTwo("Pipe"));
    text.JunctionTables["All Junction Table"] = TextRows(twoByTwo("Jct"));
    text.JunctionTables["Junction Loss Table"] = TextRows(twoByTwo("Jct"));
    text.JunctionTables["Composition"] = TextRows(twoByTwo("Jct"));  // printed only when chosen
    text.JunctionTabs = {"Junction Loss Table", "Composition", "All Junction Table"};
    OutputTextFileParts parts;
    parts.Output = &text;
    const std::vector<std::string> lines = OutputTextFileLines(parts);
    EXPECT_EQ(headings(lines),
              (std::vector<std::string>{"Model Reference Information", "General", "Compressor/Fan Summary",
                                        "Junction Deltas", "Pipe Output Table", "Junction Loss Table",
                                        "All Junction Table"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Reference line"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Title: plant"), lines.end());

    // The writers' tabs bring their lists in; a cleared output shows the General and Warnings lists alone.
    text.Lists.addGeneralTab("Sonic Choking", "Sonic Choking");
    text.Lists.GeneralWarnings = {"WARNING: one"};
    EXPECT_EQ(headings(OutputTextFileLines(parts))[2], "Warnings");
    EXPECT_EQ(headings(OutputTextFileLines(parts))[3], "Sonic Choking");
    text.Clear();
    EXPECT_EQ(headings(OutputTextFileLines(parts)),
              (std::vector<std::string>{"Model Reference Information", "General", "Warnings"}));
}


// A cost subsystem with a report of the given table and two summary lines.
class FakeCostTexts : public OutputCostTexts {
public:
    OutputTextTable table;
    OutputCostReport CostReport(const NetworkRun&, const std::vector<int32_t>&, const std::vector<int32_t>&) override {
        return {table, {"", "Total of All Model Costs = 1,500  dollars"}};
    }
    bool HasPipeConstraintSets() const override { return false; }
    OutputTextTable PipeConstraintTable(const NetworkRun&, const std::vector<int32_t>&) override { return {}; }
    OutputTextTable PipeCostTable(const std::vector<int32_t>&) override { return {}; }
    bool HasJunctionConstraintSets(int16_t) const override { return false; }
    OutputTextTable JunctionConstraintTable(const NetworkRun&, int16_t, const std::vector<int32_t>&) override { return {}; }
    OutputTextTable JunctionCostTable(const std::vector<int32_t>&) override { return {}; }
};

class CostReportBuild : public SolvedOutputTextBuild {
public:
    using SolvedOutputTextBuild::SolvedOutputTextBuild;
    using SolvedOutputTextBuild::ShowCostReport;
};

// The report's summary lines end the General list whenever the report was asked for, even when its table has
// nothing to show; its table and tab come only with content.
TEST(SolvedOutputText, CostReportSummaryLinesReachTheGeneralList) {
    const OutputPrintFormat format;
    FakeCostTexts costs;
    Link<OutputCostTexts>::Scoped link(&costs);
    struct Case {
        int16_t level;
        OutputTextTable table;
        bool lines, tab;
    } cases[] = {
        {2, twoByTwo("Table Units:"), true, true},
        {2, OutputTextTable{{{"Table Units:"}}}, true, false},
        {1, twoByTwo("Table Units:"), false, false},
    };
    // A run of its own: the cost report reads nothing of it.
    SetupNetwork net = NetworkOfOpenModel();
    FlowSolverData flow;
    NetworkSolveData solve;
    JunctionLossData losses;
    JunctionSolverTables tables;
    IterationDisplayState display;
    PipeEndLossValues ends;
    SolverHandOverState handOver;
    RunDriverRecord driver;
    const SolvedRun run{{{net, flow, losses}, solve, tables, display, ends}, handOver, driver};
    for (const Case& c : cases) {
        SolvedOutputText text(format, "");
        CostReportBuild build(run, &text, SolvedOutputSettings{}, nullptr, -1);
        costs.table = c.table;
        GeneralOutputLists lists;
        lists.GeneralOutput = {"Title: plant"};
        build.ShowCostReport(lists, c.level, {}, {});
        const std::vector<std::string> expected =
            c.lines ? std::vector<std::string>{"Title: plant", "", "Total of All Model Costs = 1,500  dollars"}
                    : std::vector<std::string>{"Title: plant"};
        EXPECT_EQ(lists.GeneralOutput, expected) << c.level;
        EXPECT_EQ(text.GeneralTables.count("Cost Report"), c.tab ? 1u : 0u);
        EXPECT_EQ(lists.GeneralTabs.size(), c.tab ? 1u : 0u);
    }
}

// A step's time in the clock formats shows its seconds with only the decimals they need, as the time labels of
// the extended-time tables read ("2 (10)", not "2 (10.0000000000)"); in a time unit it is the unit's number.
TEST(SolvedOutputText, StepTimesShowOnlyTheDecimalsTheyNeed) {
    const Model model = OpenModel();
    const TransientControlRecord keptTransient = model.Files().TransientControl;
    const OutputControlRecord keptOutput = model.Files().OutputControl;
    struct Case {
        const char* format;
        float step, stop;
        int32_t stepNumber;
        bool units;
        const char* expected;
    } cases[] = {
        {"1", 1.0f, 10.0f, 10, false, "10"},
        {"1", 1.0f, 10.0f, 0, false, "0"},
        {"1", 0.5f, 10.0f, 3, false, "1.5"},
        {"1", 2.5f, 100.0f, 2, false, "0:05"},
        {"1", 2.5f, 100.0f, 25, false, "1:02.5"},
        {"2", 1.0f, 10.0f, 7, false, "00:00:07"},
        {"minutes", 30.0f, 600.0f, 3, true, "1.5 minutes"},
    };
    for (const Case& c : cases) {
        TransientControlRecord& t = model.Files().TransientControl;
        t.StartTimeSeconds = 0.0f;
        t.TimeStepSeconds = c.step;
        t.StopTimeSeconds = c.stop;
        t.TimeDisplayMask = "###########0.#";
        model.Files().OutputControl.TimeFormat = c.format;
        EXPECT_EQ(OutputStepTimeText(model, c.stepNumber, c.units), c.expected) << c.format << " step " << c.stepNumber;
    }
    model.Files().TransientControl = keptTransient;
    model.Files().OutputControl = keptOutput;
}

}  // namespace solvedoutputtext_test
}  // namespace SOLVMOD
