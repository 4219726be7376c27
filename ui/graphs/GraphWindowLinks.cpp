// What the lower layers reach of the graph windows.
#include "ui/graphs/GraphWindowLinks.h"

#include "ui/graphs/GraphForm.h"
#include "ui/graphs/QuickGraphForm.h"

// The pointer leads into the form held by reference, so it is valid no longer than that form.
platform::graph::GraphControl* GraphResultsConnection::Graph() { return &form_.GRA_Data; }

void GraphResultsConnection::AddCurveName(const std::string& name) { form_.CurveNames.push_back(name); }

void QuickGraphConnection::ShowGridData(const Model& model, platform::ui::Grid& grid, int firstRow, int lastRow,
                                        int xCol, int yCol, const std::string& title) {
    QuickGraphForm form(model);
    form.Load();
    form.ShowGridData(grid, firstRow, lastRow, xCol, yCol, title);
    // The Close button unloads the form itself, so the check avoids a second Unload. An empty row
    // range returns before the window is shown, which leaves the form still loaded and released
    // here.
    if (form.isLoaded()) form.Unload();
}

void QuickGraphConnection::ShowInternalResults(const Model& model, platform::ui::Grid& grid, int firstRow,
                                               int lastRow, int xCol, int yCol, const std::string& title) {
    QuickGraphForm form(model);
    form.Load();
    form.ShowInternalResults(grid, firstRow, lastRow, xCol, yCol, title);
    // As in ShowGridData, the form can still be loaded here when RowEnd was before RowStart.
    if (form.isLoaded()) form.Unload();
}

void TransientDataGraphConnection::ShowTransientData(const Model& model, platform::ui::Form& over,
                                                     const CRawDataSet& data, const std::string& xTitle,
                                                     const std::string& yTitle) {
    QuickGraphForm form(model);
    form.Load();
    form.ShowTransientData(over, data, xTitle, yTitle);
    // Show is modal, so this runs after the window has closed, and data need not outlive the call.
    if (form.isLoaded()) form.Unload();
}
