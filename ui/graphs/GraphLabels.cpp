// Titles, legends and series styles of the graphs drawn from the Select Graph Data window.
#include "ui/graphs/GraphLabels.h"

#include <algorithm>

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "foundation/CommonStrings.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/graph/GraphControl.h"
#include "ui/common/Junction.h"
#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/GraphsState.h"

namespace {

constexpr int16_t kGraphLanguageGroup = 3;
// More selected compressors than this are counted in the title instead of listed.
constexpr size_t kListedCompressors = 5;

// Looks a text up in the graph group of the output language; the title and legend builders below
// pass their fixed words through it.
std::string T(const std::string& text) { return OutputLanguage::text(kGraphLanguageGroup, text); }

// The parentheses stay even for an empty unit, giving "Mass Flow Rate ()", whereas
// withOptionalUnits leaves them out.
std::string withUnits(const std::string& title, const std::string& units) { return title + " (" + units + ")"; }
std::string withOptionalUnits(const std::string& title, const std::string& units) {
    return units.empty() ? title : withUnits(title, units);
}

std::string massFlowTitle() { return T(Junction::GetFlowParameterText(1, 0)); }
std::string pressureTitle() { return T(Junction::GetNPSHText(1, -1, 0, 0)); }

std::string firstCharacters(const std::string& text) { return text.substr(0, GraphLabels::kMaxLabelLength); }

// Tells a real unit from the words that stand for having none. The comparison is exact, so case
// matters here.
bool isDefinedUnit(const std::string& unit) {
    return !unit.empty() && unit != "None" && unit != "(None)" && unit != "NA";
}

// An axis title kept from the graph follows a change of unit: the unit in its last parentheses is replaced.
std::string followUnit(const std::string& title, const std::string& unit) {
    const std::string old = CommonStrings::GetParenthesizedPart(title);
    // A title whose parentheses hold no real unit is kept whole, and so is one whose unit differs
    // from the new one only in case. Otherwise "Distance along the main (feet)" with the unit
    // "meters" becomes "Distance along the main (meters)", the user's own words untouched.
    if (!isDefinedUnit(old) || TextBasics::equalsIgnoringCase(old, unit)) return title;
    return CommonStrings::ReplaceKeywordValue(title, old, unit, false);
}

std::string compressorTitle(const GraphLabelChoices& c) {
    const std::string curveVs = T("Compressor/Fan Curve") + " " + T("vs.") + " ";
    const auto& numbers = c.SelectedCompressorNumbers;
    // One selected compressor takes the single form whatever the curve type. With type 0 and
    // several numbers the first is named; with none the title shows 0.
    const bool single = c.PumpCurveType == 0 || numbers.size() == 1;
    if (single) {
        const std::string number = numbers.empty() ? std::string("0") : std::to_string(numbers.front());
        return (c.CompressorCurvePlotted ? curveVs : std::string()) + T("System Curve") + " " +
               T("for Compressor/Fan") + " " + number;
    }
    std::string title = (c.CompressorCurvePlotted ? curveVs : std::string()) + T("System Curve");
    if (numbers.size() > kListedCompressors) {
        // The language tables trim their texts: the blank before the word is put back.
        std::string word = T(" Compressor/Fans");
        if (word.empty() || word.front() != ' ') word.insert(0, " ");
        return title + " for " + std::to_string(numbers.size()) + word;
    }
    title += " " + T("for Compressor/Fans");
    // The first number follows a blank and later ones a comma, as in "for Compressor/Fans 3, 5,
    // 8".
    for (size_t i = 0; i < numbers.size(); ++i) title += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
    return title;
}

}  // namespace

namespace GraphLabels {

// Fills the texts in the state and raises their pending flags without touching a graph;
// ApplyGraphLabels does the writing. Choices must therefore be built before they are applied.
void BuildGraphTitles(GraphLabelState& s, const GraphLabelChoices& c) {
    switch (c.CurrentGraphType) {
    case CGraphSet::kCompressorVsSystem:
        s.GraphTitleText = compressorTitle(c);
        s.XAxisTitleText = withUnits(massFlowTitle(), c.XUnits);
        s.YAxisTitleText = withOptionalUnits(pressureTitle(), c.YUnits);
        break;
    case CGraphSet::kSystemCurve:
        s.GraphTitleText =
            T("System Curve") + " " + T("for Junction") + " " + std::to_string(c.SystemCurveJunctionNumber);
        s.XAxisTitleText = withUnits(massFlowTitle(), c.XUnits);
        s.YAxisTitleText = withOptionalUnits(pressureTitle(), c.YUnits);
        break;
    case CGraphSet::kProfile: {
        const std::string p = T(c.ProfileParameterName);
        s.GraphTitleText = p + " " + T("vs.") + " " + T("Flow Length");
        s.XAxisTitleText = withUnits(T("Flow Length"), c.XUnits);
        s.YAxisTitleText = withOptionalUnits(p, c.YUnits);
        break;
    }
    case CGraphSet::kSelectedSolutions: {
        // A junction parameter's name is used as given, while a pipe parameter's name goes through
        // the language table.
        const std::string n = c.SelectedSolutionJunctions ? c.FirstParameterName : T(c.FirstParameterName);
        const std::string axis = T(c.SelectedSolutionJunctions ? "Junction Number" : "Pipe Number");
        s.GraphTitleText = n + " " + T("vs.") + " " + axis;
        s.XAxisTitleText = axis;
        s.YAxisTitleText = withOptionalUnits(n, c.YUnits);
        break;
    }
    // An unknown graph type leaves before the flags are raised, so earlier texts and flags stay as
    // they were.
    default: return;
    }
    s.TitlePending = s.XTitlePending = s.YTitlePending = true;
}

// Makes one legend per series, sizes the graph to match and stores the legends for
// ApplyGraphLabels. The number of texts decides the number of series, so the order here must be
// the order in which the curves are plotted.
void BuildGraphLegends(GraphLabelState& s, const GraphLabelChoices& c, platform::graph::GraphControl& graph,
                       bool& error) {
    error = false;
    std::vector<std::string> texts;
    switch (c.CurrentGraphType) {
    case CGraphSet::kCompressorVsSystem:
        if (c.CompressorCurvePlotted) texts.push_back(T("Compressor/Fan Curve"));
        texts.push_back(T("System Curve"));
        break;
    case CGraphSet::kSystemCurve: texts.push_back(T("System Curve")); break;
    case CGraphSet::kSelectedSolutions: texts = c.SelectedParameterTexts; break;
    case CGraphSet::kProfile: {
        const int k = c.ProfilePlotCount;
        // Leaves with error false and before NumSets, so the graph's series, the stored legends
        // and the pending flag all keep their values.
        if (k <= 0) return;
        const std::string p = T(c.ProfileParameterName);
        const bool oneRow = c.CheckedGroupNames.size() == 1;
        // With a single path or just one checked group the parameter names the curve, "Maximum
        // Pressure Static"; with several groups the group must tell them apart, "Maximum - North".
        auto curve = [&](const char* extreme, const std::string& group) {
            return !c.GroupPaths || oneRow ? T(extreme) + " " + p : T(extreme) + " - " + group;
        };
        switch (c.ParameterValuesOption) {
        case 0:
            if (!c.GroupPaths) {
                texts = {curve("Maximum", {}), curve("Minimum", {})};
            } else {
                // The two extremes of a group stand side by side: maximum, minimum, then the next
                // group.
                for (const std::string& group : c.CheckedGroupNames) {
                    texts.push_back(curve("Maximum", group));
                    texts.push_back(curve("Minimum", group));
                }
            }
            break;
        case 1:
        case 2: {
            const char* extreme = c.ParameterValuesOption == 1 ? "Maximum" : "Minimum";
            if (!c.GroupPaths)
                texts.push_back(curve(extreme, {}));
            else
                for (const std::string& group : c.CheckedGroupNames) texts.push_back(curve(extreme, group));
            break;
        }
        default:
            if (c.GroupPaths)
                texts = c.CheckedGroupNames;
            else
                texts.push_back(std::string());
            break;
        }
        // The plot count includes the limit lines, so this makes room for them at the end. With a
        // count of 4 and both limits, {Max, Min} becomes {Max, Min, "", ""}. Inserting the minimum
        // limit and then the maximum limit pushes the two blanks off and leaves {max limit, min
        // limit, Max, Min}.
        texts.resize(static_cast<size_t>(k));
        // The limit lines come first: each moves the texts one place on, the last falling off.
        for (const auto& [plotted, legend] : {std::pair{s.PlotMinDesignAlert, s.MinDesignAlertLegend},
                                              std::pair{s.PlotMaxDesignAlert, s.MaxDesignAlertLegend}}) {
            if (!plotted) continue;
            texts.insert(texts.begin(), legend);
            texts.pop_back();
        }
        break;
    }
    default: error = true; return;
    }
    // Keeps at least one series, for instance when no solution parameter is selected.
    if (texts.empty()) texts.push_back(std::string());
    // If the graph refuses the number of series, the stored legends and the pending flag are left
    // alone.
    if (!graph.NumSets(static_cast<int>(texts.size()))) {
        error = true;
        return;
    }
    // Blanking the texts after the series were counted hides the legend without losing a series.
    if (!c.ShowLegend) std::fill(texts.begin(), texts.end(), std::string());
    // Place 0 holds an empty filler, so that set n finds its legend at index n.
    GraphsState().LegendStrings.assign(1, std::string());
    GraphsState().LegendStrings.insert(GraphsState().LegendStrings.end(), texts.begin(), texts.end());
    s.LegendPending = true;
}

// Writes what is pending, or everything on a reset, and then clears the flags. A second call
// without a new build therefore leaves titles edited on the graph in place, apart from their
// units.
void ApplyGraphLabels(GraphLabelState& s, const GraphLabelChoices& c, platform::graph::GraphControl& graph) {
    const bool reset = c.ResetAllLabels;
    if (s.TitlePending || reset) graph.GraphTitle = firstCharacters(s.GraphTitleText);
    if (s.XTitlePending || reset) graph.BottomTitle = firstCharacters(s.XAxisTitleText);
    if (s.YTitlePending || reset) graph.LeftTitle = firstCharacters(s.YAxisTitleText);
    // Runs on every call, pending or not, because a kept title must still follow a change of unit.
    graph.BottomTitle = followUnit(graph.BottomTitle, c.XUnits);
    graph.LeftTitle = followUnit(graph.LeftTitle, c.YUnits);
    if (s.LegendPending || reset) {
        graph.DataReset(platform::graph::kResetLegendText);
        // ThisSet is the graph's cursor for LegendText; it is moved through the sets below and put
        // back afterwards.
        const int oldSet = graph.ThisSet();
        for (int set = 1; set <= graph.NumSets(); ++set) {
            graph.ThisSet(set);
            const auto at = static_cast<size_t>(set);
            // A set beyond the stored legends gets an empty text instead of reading past the end
            // of the list.
            graph.LegendText(at < GraphsState().LegendStrings.size() ? firstCharacters(GraphsState().LegendStrings[at]) : std::string());
        }
        graph.ThisSet(oldSet);
    }
    s.TitlePending = s.XTitlePending = s.YTitlePending = s.LegendPending = false;
}

void ApplyGraphStyles(GraphLabelState& s, platform::graph::GraphControl& graph, int mode) {
    // Mode 0 clears the colour data first and styles from series 1; any other value takes the path
    // for new series below.
    if (mode == 0) {
        graph.DataReset(platform::graph::kResetColorData);
        graph.Palette = IOFILES::SettingsState().GraphPreferences.Palette;
        graph.Background = IOFILES::SettingsState().GraphPreferences.BackgroundColor;
        Junction::ApplyCurveGraphSeriesStyles(graph, 1);
        return;
    }
    // With no series added, not even the palette is written. Otherwise, with 1 styled of 2,
    // styling starts at series 2 and the count becomes 2, so colours given to series 1 survive.
    if (s.StyledSeriesCount >= graph.NumSets()) return;
    graph.Palette = IOFILES::SettingsState().GraphPreferences.Palette;
    Junction::ApplyCurveGraphSeriesStyles(graph, static_cast<int16_t>(s.StyledSeriesCount + 1));
    s.StyledSeriesCount = graph.NumSets();
}

}  // namespace GraphLabels
