// What the junction, compressor and curve-fit dialogs reach of the main window and the workspace, set at
// start-up through Link<...>; without one every call is inert (a headless run has no main window).
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>

class CJctCommon;
class Model;

namespace platform::ui {
class CommandBar;
class CommonDialog;
class Control;
class Form;
}  // namespace platform::ui

namespace DialogLinks {

// The application shell's services to dialogs.
class Shell {
public:
    virtual ~Shell() = default;
    // Asks whether to clear all the model's output and optimization results; -1 when the user cancels.
    virtual int16_t ConfirmClearResults(const Model& model) {
        (void)model;
        return 0;
    }
    // Brings the calculator forward or starts it.
    virtual void ShowWindowsCalculator() {}
    // The main window's common dialog; null when there is none.
    virtual platform::ui::CommonDialog* CMDialog() { return nullptr; }
    // The data-format window over a file to import: false when cancelled, else its separator code and
    // ignore-first-line choice.
    virtual bool ShowCompressorFormat(const std::string& fileName, const std::string& formatText, int32_t& separator,
                                      bool& ignoreFirstLine) {
        (void)fileName;
        (void)formatText;
        (void)separator;
        (void)ignoreFirstLine;
        return false;
    }
    // Clears every result of the model, the current scenario's archived ones included, without asking.
    virtual void ClearResultsAfterChange(const Model& model) { (void)model; }
    // An object of the model changed: its results are cleared, the model counts as unsaved, and an undefined
    // object unticks "Define All Pipes and Junctions" in the check list.
    virtual void MarkModelChanged(const Model& model, bool defined) {
        (void)model;
        (void)defined;
    }
    // The current scenario records the junction at that index again, after its raw data reference changed.
    virtual void UpdateScenarioJct(int16_t jctIndex) { (void)jctIndex; }
    // The cost application manager over a dialog for an object (type 1 a junction) held in the scratch object;
    // what the user sets there stays in it.
    virtual void ShowCostApplication(const Model& model, platform::ui::Form& over, int16_t objectType,
                                     CJctCommon& scratch) {
        (void)model;
        (void)over;
        (void)objectType;
        (void)scratch;
    }
    // The Output window's current summary row for a junction type (empty when none is shown).
    virtual int32_t CurrentSummaryRow(int16_t jctType) {
        (void)jctType;
        return 0;
    }
    // What a change of the model touches beside the results: an item of the main window's check list (done or
    // open) and the Model Data window, which rebuilds its contents when next shown.
    virtual void SetCheckListStatus(int item, bool done) {
        (void)item;
        (void)done;
    }
    virtual bool CheckListStatus(int item) {
        (void)item;
        return false;
    }
    virtual void SetModelDataRefreshPending() {}
    // Whether the check list and the Model Data window show the model (the open document's); a shell that cannot
    // tell treats every model as shown.
    virtual bool ShowsModel(const Model& model) {
        (void)model;
        return true;
    }
    // The main window's command bar and its active primary window (1 the Workspace); none without a main window.
    virtual platform::ui::CommandBar* MainCommandBar() { return nullptr; }
    virtual int16_t PrimaryWindowActive() { return 0; }
};

// The workspace's services to dialogs.
class Workspace {
public:
    virtual ~Workspace() = default;
    // The junction and the pipe whose dialog is to be opened next (0 none), and the flag the workspace's own
    // mouse handlers read while a dialog is being loaded and placed.
    virtual int16_t WorkspaceJctIndex() { return 0; }
    virtual void SetWorkspaceJctIndex(int16_t jctIndex) { (void)jctIndex; }
    virtual int16_t WorkspacePipeIndex() { return 0; }
    virtual void SetWorkspacePipeIndex(int16_t pipeIndex) { (void)pipeIndex; }
    virtual void SetOpeningSpecWindow(bool opening) { (void)opening; }
    virtual bool IsOpeningSpecWindow() { return false; }
    // Where the drawing stands: the zoom, the picture box's left and top and its scale left and top (twips), the
    // screen pixel of the workspace window's client origin, and the width of the base junction image (twips, no
    // zoom). False when there is no workspace window.
    struct View {
        float zoom = 1;
        float pictureLeft = 0, pictureTop = 0, scaleLeft = 0, scaleTop = 0;
        int clientLeftPixels = 0, clientTopPixels = 0;
        float baseIconWidth = 0;
    };
    virtual bool GetView(View& view) {
        (void)view;
        return false;
    }
    // The type name of the junction the workspace has current.
    virtual std::string CurrentJunctionTypeName() { return {}; }
    // Opens the dialog of a pipe (isPipe) or junction by array index.
    virtual void OpenObjectDialog(bool isPipe, int16_t index) {
        (void)isPipe;
        (void)index;
    }
    // Finds and shows an object on the workspace.
    virtual void FindObject(bool isPipe, int16_t number) {
        (void)isPipe;
        (void)number;
    }
    // Selects or clears the selection of an object.
    virtual void SelectObject(bool isPipe, int16_t index, bool selected) {
        (void)isPipe;
        (void)index;
        (void)selected;
    }
    // The Find window in jump mode over a dialog, started at the junction or pipe given (array indices, 0 none).
    // False when the user cancels; otherwise the chosen junction or pipe (the other one 0).
    virtual bool ShowJump(platform::ui::Form& dialog, int16_t& jctIndex, int16_t& pipeIndex) {
        (void)dialog;
        (void)jctIndex;
        (void)pipeIndex;
        return false;
    }
    // Makes the junction the only selection on the workspace and redraws it.
    virtual void SelectSingleObject(int16_t jctIndex) { (void)jctIndex; }
    // Tells the model-data window which junction or pipe a dialog moved to.
    virtual void SetModelDataJumpTarget(int16_t jctIndex, int16_t pipeIndex) {
        (void)jctIndex;
        (void)pipeIndex;
    }
    // Shows the pipe's pop-up data window next to a control, and hides it again.
    virtual void ShowPipePopupData(int16_t pipeIndex, platform::ui::Control& near) {
        (void)pipeIndex;
        (void)near;
    }
    virtual void HidePipePopupData() {}
    // Shows a junction's pop-up data window next to a control; HidePipePopupData hides it again.
    virtual void ShowJctPopupData(int16_t jctIndex, platform::ui::Control& near) {
        (void)jctIndex;
        (void)near;
    }
    // Fills the data pop-up with a pipe's (isPipe) or junction's data, places it at a point of the Output window
    // (twips) and shows it modally over the main window.
    virtual void ShowDataPopup(bool isPipe, int16_t index, float xTwips, float yTwips) {
        (void)isPipe;
        (void)index;
        (void)xTwips;
        (void)yTwips;
    }
    // The model status of a junction recomputed.
    virtual void UpdateJctModelStatus(int16_t jctIndex) { (void)jctIndex; }
    // Something a junction's label shows changed: its label, the model status of all objects and the check list
    // follow, and the workspace is redrawn.
    virtual void JctLabelsChanged(int16_t jctIndex) { (void)jctIndex; }
    // The object status display refreshed when it is shown.
    virtual void UpdateStatusIfShown() {}
    // The "Change Icon" window over a dialog for a junction type, started at a key text; false when cancelled,
    // else the chosen key text and its picture.
    virtual bool ChooseJctIcon(platform::ui::Form& over, int16_t jctType, const std::string& currentPicture,
                               std::string& iconChoice, std::string& picture) {
        (void)over;
        (void)jctType;
        (void)currentPicture;
        (void)iconChoice;
        (void)picture;
        return false;
    }
};

// The inert defaults a link without an implementation falls back to.
Shell& shell();
Workspace& workspace();

}  // namespace DialogLinks
