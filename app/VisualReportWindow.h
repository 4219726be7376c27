// The Visual Report window of the program and what it reaches of the main window.
#pragma once

#include "files/Model.h"
#include "ui/report/VisualForm.h"
#include "ui/report/VisualReportLinks.h"

namespace StartUp {

// The report's tools, active window, menus and changed mark are the main window's.
class MainWindowVisualReport final : public VisualReportSurroundings {
public:
    void SetToolEnabled(int32_t toolId, bool enabled) override;
    void SetToolCheck(int32_t toolId, bool checked) override;
    int16_t PrimaryWindowActive() const override;
    void SetPrimaryWindowActive(int16_t window) override;
    void UpdateMenusForWindow(int16_t window) override;
    void MarkModelChanged() override;
    void Warn(const std::string& text) override;
};

// The one Visual Report window, made for the document's model on first use (app/ProgramWindowLinks.cpp).
VisualForm& VisualReportWindow();

// After the output is generated: the report is cleared; when the settings choose output-mode parameters the
// display mode becomes output and, with automatic refresh, the report is built again unless its window is
// minimised. The report is built from the values given: those of the output just generated.
void RefreshVisualReportAfterOutput(const Model& model, const GRAPHICS::VisualReportValues& values);

}  // namespace StartUp
