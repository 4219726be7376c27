#include "app/PrimaryWindowStateAnswers.h"

#include "model/workspace/CAnnotateMgr.h"
#include "model/workspace/CBookmark.h"
#include "model/workspace/CGroup.h"
#include "model/workspace/WorkspaceModule.h"
#include "ui/graphs/GraphForm.h"
#include "ui/shell/PRIMARY.h"

namespace StartUp {

int PrimaryWindowStateAnswers::SelectedPipes() const { return WORKMOD::NumSelectedPipes; }

int PrimaryWindowStateAnswers::SelectedJunctions() const { return WORKMOD::NumSelectedJcts; }

int PrimaryWindowStateAnswers::SelectedAnnotations() const { return WORKMOD::NumSelectedAnnotations; }

int PrimaryWindowStateAnswers::Annotations() const { return AnnotateMgr.NumAnnotations(); }

int PrimaryWindowStateAnswers::Groups() const { return GroupManager.NumGroups(); }

int PrimaryWindowStateAnswers::Bookmarks() const { return ::Bookmarks.NumBookmarks(); }

bool PrimaryWindowStateAnswers::GraphDrawn() const {
    const auto* graphWindow = dynamic_cast<const GraphForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Graph));
    // A graph that was never drawn, or cleared since, reads the clearing draw mode.
    return graphWindow != nullptr && graphWindow->GRA_Data.DrawMode() != platform::graph::kDrawClear;
}

float PrimaryWindowStateAnswers::WorkspaceZoom() const { return WORKMOD::WorkspaceView.Zoom; }

float PrimaryWindowStateAnswers::ReportZoom() const { return WORKMOD::VisualReportView.Zoom; }

}  // namespace StartUp
