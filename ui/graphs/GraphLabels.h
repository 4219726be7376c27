// Titles, axis titles, legends and series styles of every graph the Select Graph Data window draws: built from the
// window's choices, kept with their pending flags, and written to the graph only when pending or reset, so that a
// title the user edited on the graph survives a new Show of the same selection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::graph {
class GraphControl;
}

// What the Select Graph Data window has chosen, as the builders read it.
struct GraphLabelChoices {
    int16_t CurrentGraphType = 0;  // CGraphSet::GraphTypes
    // Compressor against system curve: whether the compressor curve is plotted, the kind (0 single, 1 parallel,
    // 2 series) and the numbers of the selected compressors in list order.
    bool CompressorCurvePlotted = true;
    int16_t PumpCurveType = 0;
    std::vector<int16_t> SelectedCompressorNumbers;
    // System curve: the junction's number.
    int16_t SystemCurveJunctionNumber = 0;
    // Profile: the parameter's name, the "Parameter Values" option (0 maximum and minimum, 1 maximum, 2 minimum,
    // 4 and 5 one curve per path), single path or group paths with the checked groups, and the count of profile
    // plots (0 leaves the legends as they are).
    std::string ProfileParameterName;
    int16_t ParameterValuesOption = 0;
    bool GroupPaths = false;
    std::vector<std::string> CheckedGroupNames;
    int16_t ProfilePlotCount = 0;
    // Selected solutions: pipes or junctions, the first parameter's output name and the list texts of the selected
    // parameters.
    bool SelectedSolutionJunctions = false;
    std::string FirstParameterName;
    std::vector<std::string> SelectedParameterTexts;
    // The unit combos of the graph type's tab.
    std::string XUnits, YUnits;
    bool ShowLegend = true;
    bool ResetAllLabels = false;
};

// The window's label state.
struct GraphLabelState {
    std::string GraphTitleText, XAxisTitleText, YAxisTitleText;
    bool TitlePending = false, XTitlePending = false, YTitlePending = false, LegendPending = false;
    int StyledSeriesCount = 0;
    bool PlotMaxDesignAlert = false, PlotMinDesignAlert = false;
    std::string MaxDesignAlertLegend, MinDesignAlertLegend;
};

namespace GraphLabels {

// Titles and legends are cut to this many characters on the graph.
inline constexpr size_t kMaxLabelLength = 80;

void BuildGraphTitles(GraphLabelState& state, const GraphLabelChoices& choices);
// Sets GraphsState().LegendStrings and the graph's number of series; a profile without plots changes nothing.
void BuildGraphLegends(GraphLabelState& state, const GraphLabelChoices& choices, platform::graph::GraphControl& graph,
                       bool& error);
void ApplyGraphLabels(GraphLabelState& state, const GraphLabelChoices& choices, platform::graph::GraphControl& graph);
// Mode 0 all series (colour data cleared, palette and background from the preferences); -1 new series only.
void ApplyGraphStyles(GraphLabelState& state, platform::graph::GraphControl& graph, int mode);

}  // namespace GraphLabels
