// The curve tab of the junction dialogs: the equation, the graph and the constants grid of a loss curve, and the
// standard look of curve graphs.
#include "ui/common/Junction.h"

#include "files/settings/SettingsState.h"
#include "ui/common/GRAPHICS.h"

#include "files/settings/PreferenceGroups.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/Preferences.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"

#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

namespace Junction {

namespace {

// Yields null both when the form has no control of that name and when the control is of another
// type, so each use below tests the pointer and skips that piece of the dialog.
template <class T>
T* junctionCurvesNamed(platform::ui::Form& form, const char* name) {
    return dynamic_cast<T*>(form.findControl(name));
}

// The tab splits the text over the two columns. Row data goes to the last row, which is the one
// just added.
void addRow(platform::ui::Grid& grid, const std::string& name, const std::string& value, int32_t rowData) {
    grid.AddItem(name + "\t" + value);
    grid.setRowData(grid.rows() - 1, rowData);
}

}  // namespace

// Part 0 refreshes everything, part 2 only the axis box and the graph, and other values only the
// axis box. The curve is also changed whatever the part: missing units and their types are filled
// in before anything is shown, so the caller's object comes back with them.
void ShowComponentCurve(const Model& model, platform::ui::Form& dialog, ComponentCurve& curve, int16_t part) {
    const int16_t t = curve.CurveFitType;
    bool present = false;
    // Always five slots, padded with zeros, so a curve that stores fewer constants can still be
    // plotted as a full set.
    std::vector<float> constants(5, 0.0f);
    const bool fitted = t == 1 || t == -2 || t == -4;
    if (fitted) {
        for (size_t i = 0; i < constants.size() && i < curve.Constants.size(); ++i) constants[i] = curve.Constants[i];
        present = AnyNonZero(static_cast<int>(curve.Constants.size()), constants);
    } else if (t == 2) {
        // Temporary data counts as present only once it holds a point, while other data counts as
        // soon as the pointer is set.
        present = curve.Data && (curve.DataIsTemporary ? curve.Data->NumDataPoints() > 0 : true);
    }
    float maxX = curve.MaxGraphX;
    if (t != -4) {
        // The text "None" marks a unit that was never chosen. The preferred type and unit replace
        // it together, so that the two keep matching; a unit already chosen is left alone.
        if (curve.FlowUnits == "None") {
            curve.FlowType = model.ParameterPrefs().DefaultFlowType;
            curve.FlowUnits = COMPDATA::GetPreferredFlowUnit(curve.FlowType);
        }
        if (curve.PressureUnits == "None") {
            curve.PressureType = 1;
            curve.PressureUnits = COMPDATA::GetPreferredPressureUnit(curve.PressureType, true);
        }
    } else {
        // This fit plots a pressure ratio, so both types are forced to 99 and the pressure unit is
        // reset to "None" on each call, even if one was stored.
        curve.FlowType = 99;
        curve.PressureType = 99;
        if (curve.FlowUnits == "None") curve.FlowUnits = "lbm-R^0.5/s-psia";
        curve.PressureUnits = "None";
    }
    if (part == 0)
        if (auto* picture = junctionCurvesNamed<platform::ui::Image>(dialog, "IMG_Equation"))
            ShowCurveEquation(curve.FlowType, curve.PressureType, t, 4, *picture);
    // A maximum of zero or less is shown as an empty box rather than as a number.
    if (auto* box = junctionCurvesNamed<platform::ui::TextBox>(dialog, "TXT_MaxAxisValue"))
        box->setText(maxX > 0 ? CommonNumbers::textOfSingle(maxX) : std::string());

    if (part == 0 || part == 2) {
        if (auto* graph = junctionCurvesNamed<platform::graph::Graph>(dialog, "GRA_Curve")) {
            graph->DataReset(1);
            graph->DataReset(8);
            graph->ColorData(1);
            graph->AutoInc = false;
            graph->GraphType = platform::graph::kGraphLine;
            graph->GraphStyle = t == 2 ? platform::graph::kStyleLines : platform::graph::kStyleLinesAndSymbols;
            graph->BottomTitle = GetFlowParameterText(curve.FlowType, 1);
            // Flow type 3 carries no unit, so its axis title has no brackets, and the grid below
            // shows "None" for it.
            if (curve.FlowType != 3) graph->BottomTitle += " (" + curve.FlowUnits + ")";
            if (t == 1 || t == 2) graph->LeftTitle = GetNPSHText(curve.PressureType, 0, 1, 0) + " (" + curve.PressureUnits + ")";
            else if (t == -4) graph->LeftTitle = "Pressure Ratio";
            else if (t == -2) graph->LeftTitle = "K";
            if (present) {
                // One point more than the table limit: a limit of 100 gives 101 points. Without a
                // positive limit the graph gets 50.
                graph->NumPoints(FoundationState().MaxDataPointsInTables > 0 ? FoundationState().MaxDataPointsInTables + 1 : 50);
                if (fitted) {
                    float minX = 0;
                    GRAPHICS::PlotCurveFitLine(*graph, t, static_cast<int16_t>(curve.Constants.size()), constants, maxX,
                                               minX, graph->NumPoints(), false, 0);
                } else {
                    GRAPHICS::PlotRawDataSet(*graph, curve.Data, 1, false, 1, 1);
                }
                graph->LabelXFormat = GRAPHICS::GetAxisNumberFormat(maxX);
            } else {
                // With nothing to plot the graph shrinks to one point, so an earlier, longer curve
                // does not keep its size.
                graph->NumPoints(1);
            }
            graph->DrawMode(2);
        }
        // The graph has just been redrawn from the curve, so there is nothing left to update.
        if (auto* button = junctionCurvesNamed<platform::ui::CommandButton>(dialog, "BTN_UpdateGraph")) button->setEnabled(false);
    }

    if (part == 0)
        if (auto* grid = junctionCurvesNamed<platform::ui::Grid>(dialog, "GRD_Constants")) {
            // Cutting back to one row drops what an earlier call added; addRow then appends below
            // row 0, and repeated calls do not pile up rows.
            grid->setRows(1);
            grid->setCols(2);
            grid->setTextMatrix(0, 0, "Flow Parameter");
            grid->setTextMatrix(0, 1, GetFlowParameterText(curve.FlowType, 0));
            // Row data tells the rows apart later: 1 to 4 are the parameter and unit rows, 100 and
            // up the constants, 0 the "None" placeholder. MarkConstantsGridListCells relies on
            // these numbers.
            grid->setRowData(0, 1);
            addRow(*grid, "Flow Units", curve.FlowType == 3 ? std::string("None") : curve.FlowUnits, 2);
            // Works on a copy, so the fallback unit is shown in the grid without being stored in
            // the curve.
            std::string pressureUnits = curve.PressureUnits;
            if (!CommonStrings::IsStringDefined(pressureUnits))
                pressureUnits = COMPDATA::GetPreferredPressureUnit(curve.PressureType, true);
            if (t == 1 || t == 2) {
                addRow(*grid, "Pressure Parameter", curve.PressureType == 0 ? "Head Loss" : "Pressure Loss", 3);
                addRow(*grid, "Pressure Units", pressureUnits, 4);
            } else if (t == -4) {
                addRow(*grid, "Pressure Parameter", "Pressure Ratio", 3);
            }
            if (fitted) {
                // Letters and row data run together: the first constant is "a" with 100, the third
                // "c" with 102. Constants after the fifth are not listed.
                for (size_t i = 0; i < curve.Constants.size() && i < 5; ++i)
                    addRow(*grid, std::string(1, static_cast<char>('a' + i)), CommonNumbers::textOfSingle(curve.Constants[i]),
                           static_cast<int32_t>(100 + i));
                if (curve.Constants.empty()) addRow(*grid, "", "None", 0);
            }
            grid->autoSize(0, 1);
            // The extra width is added to the fitted width, so this has to follow autoSize.
            grid->setColWidth(1, grid->colWidth(1) + 240);
            grid->setColAlignment(0, platform::ui::flexAlignRightCenter);
            grid->setColAlignment(1, platform::ui::flexAlignLeftCenter);
            MarkConstantsGridListCells(*grid);
            CommonControls::RefreshGridComboIcons(*grid, 1, -1);
        }
}

// Sets the cell data to 1 in column 1 of rows whose row data is 1 to 4, and to 0 everywhere else,
// which also clears old marks. A constant row with 101 gets 0 in both columns. Row data must
// therefore be set before this runs.
void MarkConstantsGridListCells(platform::ui::Grid& grid) {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            const int32_t kind = grid.rowData(r);
            grid.setCellData(r, c, c == 1 && kind >= 1 && kind <= 4 ? 1 : 0);
        }
}

// Takes just the palette and background from the settings; line colours and thicknesses come from
// ApplyCurveGraphSeriesStyles.
void ApplyCurveGraphDefaults(platform::graph::GraphControl& graph) {
    graph.Palette = IOFILES::SettingsState().GraphPreferences.Palette;
    graph.Background = IOFILES::SettingsState().GraphPreferences.BackgroundColor;
    graph.DrawMode(2);
    graph.DrawMode(1);
}

void ApplyCurveGraphSeriesStyles(platform::graph::GraphControl& graph, int16_t firstSet) {
    static const int16_t kColours[] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
    const int first = firstSet < 1 ? 1 : firstSet;
    const int points = graph.NumPoints();
    // While the styles are written the graph has at least as many points as sets. With 3 points
    // and 5 sets it is raised to 5, and the last line of the function puts 3 back.
    if (points < graph.NumSets()) graph.NumPoints(graph.NumSets());
    for (int set = first; set <= graph.NumSets(); ++set) {
        graph.ThisSet(set);
        const size_t at = static_cast<size_t>(set);
        // A stored thickness above zero decides for both colour and thickness, so a stored colour
        // without a thickness is ignored. The settings are indexed from 1, and the test against 10
        // comes first so that later sets never read them. Set 12 falls back to colour (12 - 1) %
        // 10 = 1 in the table, which is 12, with thickness 1.
        const bool stored = set <= 10 && IOFILES::SettingsState().GraphPreferences.GraphLineThickness[at] > 0;
        graph.ColorData(stored ? IOFILES::SettingsState().GraphPreferences.GraphLineColor[at] : kColours[(set - 1) % 10]);
        graph.ThickData(stored ? IOFILES::SettingsState().GraphPreferences.GraphLineThickness[at] : 1);
    }
    graph.NumPoints(points);
}

}  // namespace Junction
