/*
 * Answers the shell's questions about the primary windows by reading live state on each call, so
 * nothing is cached between calls. Selection counts and the workspace zoom come from the shared
 * workspace state, while annotations, groups and bookmarks come from the content kept for the
 * model given at construction. Graph, report and workspace-window answers look the window up first
 * and fall back to a neutral value when it is absent. The changing calls use the same lookups and
 * do nothing without their window, so callers need no check of their own.
 */
#include "app/PrimaryWindowStateAnswers.h"

#include <filesystem>

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "ui/graphs/GraphForm.h"
#include "ui/report/PrinterMod.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

namespace StartUp {

namespace {

// Gives null both when the slot holds no form and when it holds a form of another type, because
// dynamic_cast yields null in either case. The callers therefore test a single pointer.
GraphForm* graphWindow() { return dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Graph)); }

VisualForm* reportWindow() {
    return dynamic_cast<VisualForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::VisualReport));
}

}  // namespace

int PrimaryWindowStateAnswers::SelectedPipes() const { return WORKMOD::WorkspaceState().NumSelectedPipes; }

int PrimaryWindowStateAnswers::SelectedJunctions() const { return WORKMOD::WorkspaceState().NumSelectedJcts; }

int PrimaryWindowStateAnswers::SelectedAnnotations() const { return WORKMOD::WorkspaceState().NumSelectedAnnotations; }

int PrimaryWindowStateAnswers::Annotations() const { return WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations(); }

int PrimaryWindowStateAnswers::Groups() const { return WORKMOD::WorkspaceContentOf(model_).GroupManager.NumGroups(); }

int PrimaryWindowStateAnswers::Bookmarks() const { return WORKMOD::WorkspaceContentOf(model_).Bookmarks.NumBookmarks(); }

bool PrimaryWindowStateAnswers::GraphDrawn() const {
    const GraphForm* graph = graphWindow();
    // A graph that was never drawn, or cleared since, reads the clearing draw mode.
    return graph != nullptr && graph->GRA_Data.DrawMode() != platform::graph::kDrawClear;
}

float PrimaryWindowStateAnswers::WorkspaceZoom() const { return WORKMOD::WorkspaceState().WorkspaceView.Zoom; }

bool PrimaryWindowStateAnswers::WorkspaceHasLastView() const {
    const WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    return workspace != nullptr && workspace->HasLastView();
}

// Without a report window the zoom reads as 1.0, a neutral factor for a caller that scales by it.
float PrimaryWindowStateAnswers::ReportZoom() const {
    const VisualForm* report = reportWindow();
    return report != nullptr ? report->Zoom : 1.0f;
}

bool PrimaryWindowStateAnswers::ReportDrawn() const {
    const VisualForm* report = reportWindow();
    return report != nullptr && report->ContentExists();
}

// Four elements give three labels. The test for an empty list comes first because size 0 would
// otherwise answer -1.
int PrimaryWindowStateAnswers::VisualReportLabels() const {
    const VisualForm* report = reportWindow();
    // element 0 is the template every data label is copied from, never shown itself
    return report != nullptr && !report->TextLabels.empty() ? static_cast<int>(report->TextLabels.size()) - 1 : 0;
}

void PrimaryWindowStateAnswers::ClearVisualReport() {
    if (VisualForm* report = reportWindow()) GRAPHICS::ClearVisualReport(report->model(), *report);
}

void PrimaryWindowStateAnswers::RedrawWorkspace() {
    if (WorkspaceActions* workspace = WorkspaceActionsLink::get()) workspace->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

void PrimaryWindowStateAnswers::ResetOutputDisplays() {
    // The sorted output window is opened by no command yet, so there is none to close.
    if (GraphForm* graph = graphWindow()) {
        // This is the mode GraphDrawn tests for, so from here on the graph counts as not drawn.
        graph->GRA_Data.DrawMode(platform::graph::kDrawClear);
        graph->LBL_Directions.setVisible(true);
    }
    // Stands outside the graph test so that the report is emptied even when no graph window
    // exists. It makes its own check for the report window.
    ClearVisualReport();
}

// Switching off writes an empty text instead of disabling a feature, so switching on has to write
// every caption again.
void PrimaryWindowStateAnswers::SetToolboxTooltips(bool on) {
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    if (workspace == nullptr) return;
    // types not offered keep their icon's text: they are never shown
    for (int type : workspace->IMG_Toolbox.indexes())
        if (Version::IsJctTypeAvailable(static_cast<int16_t>(type)))
            workspace->IMG_Toolbox[type].setToolTipText(on ? COMPDATA::GetJunctionTypeName(static_cast<int16_t>(type)) : "");
    workspace->IMG_Shortcuts.setToolTipText(on ? "Shows Workspace Keyboard Shortcuts" : "");
    // Each of these tools has two images, 0 and 1, and both get the same text.
    for (int i : {0, 1}) {
        workspace->IMG_Toolbox_SelectionTool[i].setToolTipText(on ? "Selection Drawing Tool" : "");
        workspace->IMG_Toolbox_PipeTool[i].setToolTipText(on ? "Pipe Drawing Tool" : "");
        workspace->IMG_Toolbox_ZoomSelect[i].setToolTipText(on ? "Zoom Select Tool" : "");
        workspace->IMG_Toolbox_Annotation[i].setToolTipText(on ? "Annotation Tool" : "");
    }
}

void PrimaryWindowStateAnswers::SetJunctionTooltips(bool on) {
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    if (workspace == nullptr) return;
    const JunctionsModelModuleState& junctions = workspace->model().JunctionList();
    // Junctions are numbered from 1, so three of them need a list of four elements. The second
    // test ends the loop early when the list is shorter than the count says.
    for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j) {
        const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(j)].get();
        // Passes over empty slots and junctions with no picture on the drawing, so the control
        // array is indexed just where an element exists.
        if (jct == nullptr || jct->ImageIndex <= 0 || !workspace->IMG_Junction.exists(jct->ImageIndex)) continue;
        workspace->IMG_Junction[jct->ImageIndex].setToolTipText(on ? COMPDATA::GetJunctionTypeName(jct->JctType) : "");
    }
}

std::string PrimaryWindowStateAnswers::BackgroundPicturePath() const {
    const WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    return workspace != nullptr ? workspace->BackgroundPicturePath() : std::string();
}

void PrimaryWindowStateAnswers::SetBackgroundPicturePath(const std::string& path) {
    if (WorkspaceForm* workspace = SHELL::WorkspaceWindow()) workspace->BackgroundPicturePath(path);
}

// Success is judged from the files on disk, as the export call's outcome is not used here. Other
// window codes and an empty name are turned down before any file is touched.
bool PrimaryWindowStateAnswers::SavePicture(const Model& model, int16_t windowCode, const std::string& fileName) {
    if (windowCode != PrinterMod::kWorkspace && windowCode != PrinterMod::kVisualReport) return false;
    if (fileName.empty()) return false;
    // Written means a file that is new or newer than before: a picture left from an earlier export does not count.
    const auto stamp = [](const std::string& path) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(path, error);
        // A missing file counts as the earliest possible time, so a file created by this export
        // compares as newer.
        return error ? std::filesystem::file_time_type::min() : time;
    };
    const std::string vectorCopy = fileName + ".svg";
    const auto before = stamp(fileName), vectorBefore = stamp(vectorCopy);
    PrinterMod::CopyOrSaveVisualReportPicture(model, windowCode, 3, fileName);
    // Either file is enough: for plan.emf, a new plan.emf.svg alone makes the answer true.
    return stamp(fileName) > before || stamp(vectorCopy) > vectorBefore;
}

}  // namespace StartUp
