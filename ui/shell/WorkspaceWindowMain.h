// What the Workspace window asks of the main window: whether it is the active primary window, the command bar's
// tools, pop-up band and shortcuts, the status bar, the main window's size, and the model-change routine.
#pragma once

#include "ui/workspace/WorkspaceWindowShell.h"

namespace SHELL {

class WorkspaceWindowMain : public WorkspaceWindowShell {
public:
    bool WorkspaceIsActive() override;
    void ShowPopupBand(float x, float y) override;
    void SetAllToolsEnabled(bool enabled) override;
    void MarkModelChanged(const Model& model) override;
    bool IsToolChecked(int32_t toolId) override;
    void SetToolChecked(int32_t toolId, bool checked) override;
    void SetToolCaption(int32_t toolId, const std::string& caption) override;
    bool HandleShortcutKey(int16_t keyCode, int16_t shift) override;
    void UpdateStatusBarObjectInfo() override;
    void UpdateMenusForWorkspace() override;
    void WorkspaceActivated() override;
    bool GoalSeekInUse() override;
    float MainInnerWidth() override;
    float MainInnerHeight() override;
    float StatusBarHeight() override;
    bool MainWindowMinimised() override;
    void ZoomStep(bool in) override;
    // The Output window's rows as shown: a sorted table moves its rows, so a row is found by the object it holds.
    bool OutputExists(const Model& model) override;
    std::vector<std::string> PipeOutputLines(const Model& model, int16_t pipeIndex, int16_t part, bool& rowFound) override;
    std::vector<std::string> JctOutputLines(const Model& model, int16_t jctIndex) override;
    int16_t OptimizationModeCode(const Model& model) override;
};

}  // namespace SHELL

class WorkspaceForm;

namespace SHELL {

// Makes the Workspace window when a model is first opened: registered as primary window 1, with the workspace at
// work as the model's window actions and the window's members of the dialogs' workspace link. Lays the window out
// for the model opened. Nothing without a main window (a run without windows).
void OpenWorkspaceWindow(const Model& model);
// Releases the window and puts back the links it replaced.
void ReleaseWorkspaceWindow();
// The window; null before the first model is opened.
WorkspaceForm* WorkspaceWindow();
// File > Merge: another model file's base scenario merged into the model on the window.
void MergeIntoWorkspace();

}  // namespace SHELL
