// The quick graph: one column of an Output window grid plotted against time, or a pipe's internal results against
// the distance along it, with copy, print and the graph's own customising dialog.
#pragma once

#include <string>

#include "files/Model.h"
#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"

class CRawDataSet;

class QuickGraphForm : public platform::ui::Form {
public:
    // The model whose output settings tell how the times of a table read.
    explicit QuickGraphForm(Model model);

    // The smallest size the window keeps, in twips.
    static constexpr int kMinimumWidth = 8055;
    static constexpr int kMinimumHeight = 5000;

    platform::graph::Graph GRA_Curve{this, "GRA_Curve"};
    platform::ui::CommandButton BTN_CopyData{this, "BTN_CopyData"};
    platform::ui::CommandButton BTN_Copy{this, "BTN_Copy"};
    platform::ui::CommandButton BTN_CustomGraph{this, "BTN_CustomGraph", 0};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::ControlArray<platform::ui::Label> LBL_Text{this, "LBL_Text", {0, 1, 2, 3, 4, 5, 6, 7}};

    // Rows RowStart to RowEnd of the grid: x from ColumnX (a time, or the number in its last parentheses), y
    // from ColumnY; shown modally. Nothing happens when RowEnd is before RowStart.
    void ShowGridData(platform::ui::Grid& LocalGrid, int RowStart, int RowEnd, int ColumnX, int ColumnY,
                      const std::string& ObjectText);
    // The same for the pipe internal results grid: x is the distance in column 1.
    void ShowInternalResults(platform::ui::Grid& LocalGrid, int RowStart, int RowEnd, int ColumnX, int ColumnY,
                             const std::string& ObjectText);

    // A junction's transient table (the set's points, Y column 1) over its dialog, titled by the table's two
    // headings; shown modally.
    void ShowTransientData(platform::ui::Form& over, const CRawDataSet& data, const std::string& xTitle,
                           const std::string& yTitle);

    // The time unit the x values of the model's extended-time tables are read into.
    static std::string TimeUnitForGraph(const Model& model);

    void Form_Load();
    void Form_Resize();
    void BTN_CopyData_Click();
    void BTN_Copy_Click();
    void BTN_CustomGraph_Click();
    void BTN_Print_Click();

private:
    void plot(platform::ui::Grid& grid, int RowStart, int RowEnd, int ColumnY, const std::string& ObjectText,
              const std::string& xTitle, const std::function<double(int row)>& xOf);
    Model model_;
};
