// What the lower layers reach of the graph windows: the Graph Results window's graph for the file dialogs' graph
// commands, and the quick graph for the Output window's grids.
#pragma once

#include <string>

#include "ui/common/Junction.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/output/OutputForm.h"

class GraphForm;

class GraphResultsConnection : public GraphResultsWindow {
public:
    explicit GraphResultsConnection(GraphForm& form) : form_(form) {}
    platform::graph::GraphControl* Graph() override;
    void AddCurveName(const std::string& name) override;

private:
    GraphForm& form_;
};

// Each call loads a fresh quick graph window, shows it modally and releases it when it closes.
class QuickGraphConnection : public OutputQuickGraph {
public:
    void ShowGridData(const Model& model, platform::ui::Grid& grid, int firstRow, int lastRow, int xCol, int yCol,
                      const std::string& title) override;
    void ShowInternalResults(const Model& model, platform::ui::Grid& grid, int firstRow, int lastRow, int xCol,
                             int yCol, const std::string& title) override;
};

// The junction dialogs' graph of a transient table, in a fresh quick graph window each time.
class TransientDataGraphConnection : public Junction::QuickGraphWindow {
public:
    void ShowTransientData(const Model& model, platform::ui::Form& over, const CRawDataSet& data,
                           const std::string& xTitle, const std::string& yTitle) override;
};
