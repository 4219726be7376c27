/*
 * Checks the label builders and appliers against a graph control with no window involved. Most
 * tests fill a choices record, build titles or legends into a label state, apply that state to the
 * graph and read the graph back. The order matters: building raises the pending flags that
 * applying acts on and clears. Expected texts are the English ones, so they rely on the output
 * language giving those words back unchanged. Legends and preferences live in process-wide state,
 * and the test that changes the preferences restores them.
 */
#include "ui/graphs/GraphLabels.h"

#include <gtest/gtest.h>

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "platform/graph/GraphControl.h"
#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/GraphsState.h"

namespace labelstest {

// Reads the legends in set order by moving the graph's current set, which is left at the last one.
std::vector<std::string> legendsOf(platform::graph::GraphControl& graph) {
    std::vector<std::string> texts;
    for (int set = 1; set <= graph.NumSets(); ++set) {
        graph.ThisSet(set);
        texts.push_back(graph.LegendText());
    }
    return texts;
}

// A single path with option 0, maximum and minimum, and no profile plots. Legend tests must set
// ProfilePlotCount themselves, or BuildGraphLegends returns at once.
GraphLabelChoices profileChoices() {
    GraphLabelChoices c;
    c.CurrentGraphType = CGraphSet::kProfile;
    c.ProfileParameterName = "Pressure Static";
    c.XUnits = "feet";
    c.YUnits = "psia";
    return c;
}

TEST(GraphLabels, ProfileTitlesCarryTheirUnits) {
    GraphLabelState s;
    GraphLabels::BuildGraphTitles(s, profileChoices());
    EXPECT_EQ(s.GraphTitleText, "Pressure Static vs. Flow Length");
    EXPECT_EQ(s.XAxisTitleText, "Flow Length (feet)");
    EXPECT_EQ(s.YAxisTitleText, "Pressure Static (psia)");
    GraphLabelChoices noUnit = profileChoices();
    // An empty unit on the Y axis drops the parentheses as well.
    noUnit.YUnits.clear();
    GraphLabels::BuildGraphTitles(s, noUnit);
    EXPECT_EQ(s.YAxisTitleText, "Pressure Static");
}

TEST(GraphLabels, LongTitlesAreCutToEighty) {
    GraphLabelState s;
    // The text and its flag are set by hand, so the cut is tested without building a title. The
    // state keeps all 95 characters; the shortening happens on the way to the graph.
    s.GraphTitleText = std::string(95, 'T');
    s.TitlePending = true;
    platform::graph::GraphControl graph;
    GraphLabels::ApplyGraphLabels(s, profileChoices(), graph);
    EXPECT_EQ(graph.GraphTitle, std::string(80, 'T'));
    EXPECT_FALSE(s.TitlePending);
}

TEST(GraphLabels, SinglePathMaximumAndMinimumWithBothLimitsIsFourSeries) {
    GraphLabelState s;
    s.PlotMaxDesignAlert = s.PlotMinDesignAlert = true;
    s.MaxDesignAlertLegend = "Maximum Design Limit";
    s.MinDesignAlertLegend = "Minimum Design Limit";
    GraphLabelChoices c = profileChoices();
    // Two curves and two limit lines: the plot count has to cover both kinds, or the curves'
    // legends would be pushed off the end.
    c.ProfilePlotCount = 4;
    platform::graph::GraphControl graph;
    // Starts as true to show that the builder itself clears it.
    bool error = true;
    GraphLabels::BuildGraphLegends(s, c, graph, error);
    EXPECT_FALSE(error);
    GraphLabels::ApplyGraphLabels(s, c, graph);
    EXPECT_EQ(legendsOf(graph), (std::vector<std::string>{"Maximum Design Limit", "Minimum Design Limit",
                                                           "Maximum Pressure Static", "Minimum Pressure Static"}));
}

TEST(GraphLabels, GroupLegendsNameTheGroupsAndLegendOffEmptiesThem) {
    GraphLabelState s;
    GraphLabelChoices c = profileChoices();
    c.GroupPaths = true;
    c.CheckedGroupNames = {"North", "South"};
    c.ParameterValuesOption = 1;
    c.ProfilePlotCount = 2;
    platform::graph::GraphControl graph;
    bool error = false;
    GraphLabels::BuildGraphLegends(s, c, graph, error);
    // The leading empty text is the filler at index 0, which lets set 1 use index 1.
    EXPECT_EQ(GraphsState().LegendStrings, (std::vector<std::string>{"", "Maximum - North", "Maximum - South"}));
    c.ShowLegend = false;
    GraphLabels::BuildGraphLegends(s, c, graph, error);
    GraphLabels::ApplyGraphLabels(s, c, graph);
    // Turning the legend off empties the texts but keeps both series.
    EXPECT_EQ(graph.NumSets(), 2);
    EXPECT_EQ(legendsOf(graph), (std::vector<std::string>{"", ""}));
    // No profile plots: nothing changes.
    c.ProfilePlotCount = 0;
    // Three differs from the two series built before, so any write by the builder would show.
    graph.NumSets(3);
    GraphLabels::BuildGraphLegends(s, c, graph, error);
    EXPECT_EQ(graph.NumSets(), 3);
}

TEST(GraphLabels, AnEditedAxisTitleKeepsItsTextWithTheNewUnit) {
    GraphLabelState s;
    GraphLabelChoices c = profileChoices();
    platform::graph::GraphControl graph;
    GraphLabels::BuildGraphTitles(s, c);
    GraphLabels::ApplyGraphLabels(s, c, graph);
    // Stands for the user's edit. The flags were cleared by the call above, so the next one does
    // not write the built title and only exchanges the unit.
    graph.BottomTitle = "Distance along the main (feet)";
    c.XUnits = "meters";
    GraphLabels::ApplyGraphLabels(s, c, graph);
    EXPECT_EQ(graph.BottomTitle, "Distance along the main (meters)");
    // A reset writes the built title again.
    c.ResetAllLabels = true;
    GraphLabels::BuildGraphTitles(s, c);
    GraphLabels::ApplyGraphLabels(s, c, graph);
    EXPECT_EQ(graph.BottomTitle, "Flow Length (meters)");
}

TEST(GraphLabels, CompositeCompressorTitlesListFiveAndCountSix) {
    GraphLabelState s;
    GraphLabelChoices c;
    c.CurrentGraphType = CGraphSet::kCompressorVsSystem;
    // A type other than 0 is needed for the list; type 0 would name compressor 3 alone.
    c.PumpCurveType = 1;
    c.SelectedCompressorNumbers = {3, 5, 8, 9, 12};
    GraphLabels::BuildGraphTitles(s, c);
    EXPECT_EQ(s.GraphTitleText, "Compressor/Fan Curve vs. System Curve for Compressor/Fans 3, 5, 8, 9, 12");
    // The sixth number passes the limit of five, so the title changes from listing to counting.
    c.SelectedCompressorNumbers.push_back(14);
    GraphLabels::BuildGraphTitles(s, c);
    EXPECT_EQ(s.GraphTitleText, "Compressor/Fan Curve vs. System Curve for 6 Compressor/Fans");
    // One number gives the single form even though the curve type is still 1.
    c.SelectedCompressorNumbers = {7};
    c.CompressorCurvePlotted = false;
    GraphLabels::BuildGraphTitles(s, c);
    EXPECT_EQ(s.GraphTitleText, "System Curve for Compressor/Fan 7");
    // No units were chosen: the flow axis keeps its empty parentheses and the pressure axis drops
    // them.
    EXPECT_EQ(s.XAxisTitleText, "Mass Flow Rate ()");
    EXPECT_EQ(s.YAxisTitleText, "Pressure");
}

TEST(GraphLabels, NewSeriesOnlyAreStyledUnlessAllAre) {
    const GraphPreferencesRecord saved = IOFILES::SettingsState().GraphPreferences;
    IOFILES::SettingsState().GraphPreferences.GraphLineColor[1] = 4;
    IOFILES::SettingsState().GraphPreferences.GraphLineThickness[1] = 2;
    IOFILES::SettingsState().GraphPreferences.GraphLineColor[2] = 6;
    IOFILES::SettingsState().GraphPreferences.GraphLineThickness[2] = 3;
    IOFILES::SettingsState().GraphPreferences.Palette = 7;
    IOFILES::SettingsState().GraphPreferences.BackgroundColor = 8;
    platform::graph::GraphControl graph;
    graph.NumSets(2);
    graph.ThisSet(1);
    // Colour 11 is not the preference for curve 1, which is 4, so it reveals whether set 1 was
    // styled again.
    graph.ColorData(11);
    GraphLabelState s;
    // Set 1 counts as styled already, which leaves set 2 as the new one.
    s.StyledSeriesCount = 1;
    GraphLabels::ApplyGraphStyles(s, graph, -1);
    EXPECT_EQ(s.StyledSeriesCount, 2);
    graph.ThisSet(1);
    EXPECT_EQ(graph.ColorData(), 11);
    graph.ThisSet(2);
    EXPECT_EQ(graph.ColorData(), 6);
    EXPECT_EQ(graph.ThickData(), 3);
    EXPECT_EQ(graph.Palette, 7);
    // Mode 0 ignores the styled count: set 1 loses its 11 for the preferred 4, and the background
    // is written too.
    GraphLabels::ApplyGraphStyles(s, graph, 0);
    graph.ThisSet(1);
    EXPECT_EQ(graph.ColorData(), 4);
    EXPECT_EQ(graph.Background, 8);
    IOFILES::SettingsState().GraphPreferences = saved;
}

}  // namespace labelstest
