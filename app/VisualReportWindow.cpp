// The program's Visual Report window and its surroundings in the main window.
#include "app/VisualReportWindow.h"

#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellLinks.h"
#include "files/FilesState.h"

namespace StartUp {

void MainWindowVisualReport::SetToolEnabled(int32_t toolId, bool enabled) {
    PRIMARY::SetToolEnabled(toolId, enabled ? int16_t{-1} : int16_t{0});
}

void MainWindowVisualReport::SetToolCheck(int32_t toolId, bool checked) {
    PRIMARY::SetToolCheck(toolId, checked ? int16_t{-1} : int16_t{0});
}

int16_t MainWindowVisualReport::PrimaryWindowActive() const { return SHELL::OutputWindowMain().PrimaryWindowActive(); }

void MainWindowVisualReport::SetPrimaryWindowActive(int16_t window) {
    SHELL::OutputWindowMain().SetPrimaryWindowActive(window);
}

void MainWindowVisualReport::UpdateMenusForWindow(int16_t window) { PRIMARY::UpdateMenusForWindow(window); }

void MainWindowVisualReport::MarkModelChanged() { SHELL::ApplicationShell().MarkModelChanged(); }

void MainWindowVisualReport::Warn(const std::string& text) {
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

void RefreshVisualReportAfterOutput(const Model& model, const GRAPHICS::VisualReportValues& values) {
    VisualForm& window = VisualReportWindow();
    VisualReportControlRecord& settings = model.Files().VisualReportControl;
    GRAPHICS::ClearVisualReport(model, window);
    if (settings.PipeOutput.Count + settings.JctOutput.Count <= 0) return;
    settings.DisplayMode = kVisualReportOutputMode;
    if (settings.AutoRefresh != 0 && window.windowState() != platform::ui::vbMinimized)
        GRAPHICS::ShowVisualReportContent(model, window, values);
}

}  // namespace StartUp
