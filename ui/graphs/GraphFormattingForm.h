// The Auxiliary Graph Formatting window: each curve's thickness and colour and the background of the Graph Results
// graph, and the graph preferences kept as the user's defaults.
#pragma once

#include <array>
#include <cstdint>

#include "files/Model.h"
#include "platform/canvas/Color.h"
#include "platform/graph/GraphControl.h"
#include "platform/graph/GraphPalette.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

struct WorkspacePreferences;

class GraphFormattingForm : public platform::ui::Form {
public:
    // Works on the graph given (the Graph Results graph when the program shows it). The user's defaults, read again
    // from the settings file, bring the flow symbols a graph section carries to `workspace`, the preferences of the
    // model the graph shows.
    GraphFormattingForm(platform::graph::GraphControl& graph, WorkspacePreferences& workspace);

    // Curve table columns.
    enum Columns : int { kCurveColumn = 0, kTitleColumn = 1, kThicknessColumn = 2, kColorColumn = 3 };
    static constexpr int kDefaultCurveRows = 10;
    static constexpr int kMaxThickness = 5;

    platform::ui::Frame FRM_LineThickness{this, "FRM_LineThickness"};
    platform::ui::Grid GRD_LineData{this, "GRD_LineData"};
    platform::ui::Grid GRD_Colors{this, "GRD_Colors"};
    platform::ui::ControlArray<platform::ui::Image> IMG_LineThickness{this, "IMG_LineThickness", {0, 1, 2, 3, 4}};
    platform::ui::Shape SHP_LineThickness{this, "SHP_LineThickness"};
    platform::ui::Grid GRD_BackgroundColor{this, "GRD_BackgroundColor"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    platform::ui::CommandButton BTN_UserDefaults{this, "BTN_UserDefaults"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // OK was pressed (the graph took the table's styles).
    bool Accepted = false;

    // The swatch colours of the graph's current palette, indexes 0 to 127.
    const std::array<platform::canvas::Color, platform::graph::kPaletteSize>& ColorTable() const { return colors_; }
    // The thickness and colour index a curve row holds.
    int RowThickness(int row) const;
    int RowColor(int row) const;

    void Form_Load();
    void Form_KeyDown(platform::ui::EventArgs& e);
    void GRD_LineData_Click();
    void GRD_LineData_MouseUp();
    void BTN_Help_Click();
    void GRD_Colors_Click();
    void IMG_LineThickness_Click(int index);
    void BTN_OK_Click();
    void BTN_AppDefaults_Click();
    void BTN_SetAsDefault_Click();
    void BTN_UserDefaults_Click();

private:
    void fillCurveTable();
    void LayOutWindow();
    void setRowThickness(int row, int thickness);
    void setRowColor(int row, int color);
    void showRowChoice(int row);
    platform::graph::GraphControl& graph_;
    WorkspacePreferences& workspace_;
    std::array<platform::canvas::Color, platform::graph::kPaletteSize> colors_{};
};

// A graph's own customising dialog, answered by this window for that graph, a graph of `model`.
class GraphFormattingCustomizer : public platform::graph::GraphCustomizer {
public:
    explicit GraphFormattingCustomizer(const Model& model) : model_(model) {}
    bool Customize(platform::graph::GraphControl& graph) override;

private:
    Model model_;
};
