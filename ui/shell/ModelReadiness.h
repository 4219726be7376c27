// The rule that makes a model ready to run, shared by the main window's check list and a batch without windows,
// and the state of the primary windows that the tool states and the status bar read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/Link.h"

namespace SHELL {

inline constexpr int16_t kCheckListItems = 7;

// The status bar panel of a check list item (0 to 6); 0 for any other item.
int ChecklistPanelIndex(int16_t item);
// -1 when no open item stops the model: item 5 counts only in time simulation (analysis type 0).
int16_t ModelReadyFor(const std::array<int16_t, kCheckListItems>& statuses, int32_t analysisType);
// -1 when the model is not ready and only item 3 (undefined objects) is open among the items that count: items 0
// to 2 in steady-only mode, items 0 to 6 in time simulation.
int16_t OnlyObjectsIncompleteFor(const std::array<int16_t, kCheckListItems>& statuses, int32_t analysisType);
// The model's time control has a positive time step and a start before the stop.
bool IsTransientControlComplete(const Model& model);
// The check list of the model in memory: the items the current scenario stored, with the system properties
// (item 2) and the objects (item 3, a model without pipes counts as incomplete) checked afresh.
std::array<int16_t, kCheckListItems> ModelChecklistStatuses(const Model& model);
// After a model was opened: the main window takes that check list and the model's analysis type.
void ShowModelChecklist(const Model& model);

// What the Workspace, Graph Results and Visual Report windows tell the shell of themselves; the start-up installs
// the answers of the windows that exist. Without one every answer is the empty window's.
class PrimaryWindowStates {
public:
    virtual ~PrimaryWindowStates() = default;
    // Pipes, junctions and annotations selected on the workspace.
    virtual int SelectedPipes() const { return 0; }
    virtual int SelectedJunctions() const { return 0; }
    virtual int SelectedAnnotations() const { return 0; }
    virtual int Annotations() const { return 0; }
    virtual int Groups() const { return 0; }
    virtual int Bookmarks() const { return 0; }
    virtual float WorkspaceZoom() const { return 1.0f; }
    // Whether the workspace keeps an earlier view than the one it shows, for Last View to go back to.
    virtual bool WorkspaceHasLastView() const { return false; }
    virtual float ReportZoom() const { return 1.0f; }
    virtual bool ReportDrawn() const { return false; }
    virtual bool GraphDrawn() const { return false; }
    // The visual report and the workspace drawn again after results were cleared.
    virtual void ClearVisualReport() {}
    virtual int VisualReportLabels() const { return 0; }
    virtual void RedrawWorkspace() {}
    virtual void ResetOutputDisplays() {}
    // The tooltips of the toolbox icons (the junction types offered and the drawing tools) and of the junction
    // icons on the workspace, set or cleared.
    virtual void SetToolboxTooltips(bool on) { (void)on; }
    virtual void SetJunctionTooltips(bool on) { (void)on; }
    // The workspace's background picture (empty for none); setting it loads or removes the picture.
    virtual std::string BackgroundPicturePath() const { return {}; }
    virtual void SetBackgroundPicturePath(const std::string& path) { (void)path; }
    // The active window's drawing of `model` saved as a picture under the name asked for (a vector picture beside
    // it); false when the window draws nothing.
    virtual bool SavePicture(const Model& model, int16_t windowCode, const std::string& fileName) {
        (void)model;
        (void)windowCode;
        (void)fileName;
        return false;
    }
};
using PrimaryWindowStatesLink = Link<PrimaryWindowStates>;
// The installed states, or the empty window's.
PrimaryWindowStates& WindowStates();

struct WorkspaceSelectionCounts {
    int Pipes = 0;
    int Junctions = 0;
    int Annotations = 0;
};
WorkspaceSelectionCounts SelectedObjectCounts();

}  // namespace SHELL
