#include "app/PrimaryWindowStateAnswers.h"

#include "model/workspace/CAnnotateMgr.h"
#include "model/workspace/CBookmark.h"
#include "model/workspace/CGroup.h"
#include "model/workspace/WorkspaceActions.h"
#include "model/workspace/WorkspaceModule.h"
#include "ui/graphs/GraphForm.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/PRIMARY.h"

namespace StartUp {

namespace {

GraphForm* graphWindow() { return dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Graph)); }

VisualForm* reportWindow() {
    return dynamic_cast<VisualForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::VisualReport));
}

}  // namespace

int PrimaryWindowStateAnswers::SelectedPipes() const { return WORKMOD::NumSelectedPipes; }

int PrimaryWindowStateAnswers::SelectedJunctions() const { return WORKMOD::NumSelectedJcts; }

int PrimaryWindowStateAnswers::SelectedAnnotations() const { return WORKMOD::NumSelectedAnnotations; }

int PrimaryWindowStateAnswers::Annotations() const { return AnnotateMgr.NumAnnotations(); }

int PrimaryWindowStateAnswers::Groups() const { return GroupManager.NumGroups(); }

int PrimaryWindowStateAnswers::Bookmarks() const { return ::Bookmarks.NumBookmarks(); }

bool PrimaryWindowStateAnswers::GraphDrawn() const {
    const GraphForm* graph = graphWindow();
    // A graph that was never drawn, or cleared since, reads the clearing draw mode.
    return graph != nullptr && graph->GRA_Data.DrawMode() != platform::graph::kDrawClear;
}

float PrimaryWindowStateAnswers::WorkspaceZoom() const { return WORKMOD::WorkspaceView.Zoom; }

float PrimaryWindowStateAnswers::ReportZoom() const {
    const VisualForm* report = reportWindow();
    return report != nullptr ? report->Zoom : 1.0f;
}

bool PrimaryWindowStateAnswers::ReportDrawn() const {
    const VisualForm* report = reportWindow();
    return report != nullptr && report->ContentExists();
}

int PrimaryWindowStateAnswers::VisualReportLabels() const {
    const VisualForm* report = reportWindow();
    // element 0 is the template every data label is copied from, never shown itself
    return report != nullptr && !report->TextLabels.empty() ? static_cast<int>(report->TextLabels.size()) - 1 : 0;
}

void PrimaryWindowStateAnswers::ClearVisualReport() {
    if (VisualForm* report = reportWindow()) GRAPHICS::ClearVisualReport(*report);
}

void PrimaryWindowStateAnswers::RedrawWorkspace() {
    if (WorkspaceActions* workspace = WorkspaceActionsLink::get()) workspace->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

void PrimaryWindowStateAnswers::ResetOutputDisplays() {
    // The sorted output window is opened by no command yet, so there is none to close.
    if (GraphForm* graph = graphWindow()) {
        graph->GRA_Data.DrawMode(platform::graph::kDrawClear);
        graph->LBL_Directions.setVisible(true);
    }
    ClearVisualReport();
}

}  // namespace StartUp
