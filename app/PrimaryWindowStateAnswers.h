// What the primary windows that exist tell the shell's tool states, status bar and clearing of themselves.
#pragma once

#include "files/Model.h"
#include "ui/shell/ModelReadiness.h"

namespace StartUp {

// The workspace's selection, zoom and its annotations, groups and bookmarks come from the workspace model, whether
// or not its window exists; the Graph Results window (primary window 4, once made) answers whether it holds a drawn
// graph and the Visual Report window (5) whether it holds a report, its zoom and its labels. Clearing the result
// displays empties the graph and the report. The tooltips and the background picture are the Workspace window's;
// before it exists there are none to set.
class PrimaryWindowStateAnswers final : public SHELL::PrimaryWindowStates {
public:
    // The annotations, groups and bookmarks counted are the shown model's.
    explicit PrimaryWindowStateAnswers(Model model) : model_(model) {}
    int SelectedPipes() const override;
    int SelectedJunctions() const override;
    int SelectedAnnotations() const override;
    int Annotations() const override;
    int Groups() const override;
    int Bookmarks() const override;
    bool GraphDrawn() const override;
    float WorkspaceZoom() const override;
    bool WorkspaceHasLastView() const override;
    float ReportZoom() const override;
    bool ReportDrawn() const override;
    int VisualReportLabels() const override;
    void ClearVisualReport() override;
    void RedrawWorkspace() override;
    void ResetOutputDisplays() override;
    void SetToolboxTooltips(bool on) override;
    void SetJunctionTooltips(bool on) override;
    std::string BackgroundPicturePath() const override;
    void SetBackgroundPicturePath(const std::string& path) override;
    // The Workspace's or the Visual Report's picture as printing draws it, written to the file (a metafile name
    // gets an SVG picture beside it).
    bool SavePicture(const Model& model, int16_t windowCode, const std::string& fileName) override;

private:
    Model model_;
};

}  // namespace StartUp
