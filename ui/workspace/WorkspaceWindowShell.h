// What the Workspace window asks of the application shell: whether it is the active primary window, the
// command bar's pop-up menu, the keyboard help, the main window's tools and the Output window's rows. The shell
// installs it as Link<WorkspaceWindowShell>; without one the Workspace counts as active and the rest is inert.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

class Model;

class WorkspaceWindowShell {
public:
    virtual ~WorkspaceWindowShell() = default;
    virtual bool WorkspaceIsActive() { return true; }
    // The command bar's band named "PopupBand" popped up at a point of the window.
    virtual void ShowPopupBand(float x, float y) {
        (void)x;
        (void)y;
    }
    // The keyboard help; a negative corner puts it at its default place (screen twips).
    virtual void ShowKeyboardHelp(float left, float top) {
        (void)left;
        (void)top;
    }
    // The main window's tools while the renumber wizard runs (off) and afterwards (on).
    virtual void SetAllToolsEnabled(bool enabled) { (void)enabled; }
    // The model changed: its results follow, it counts as unsaved, the check list is reset.
    virtual void MarkModelChanged(const Model& model) { (void)model; }
    // The Output window's values of one object of `model` as "header = value units" lines (the grids as shown);
    // empty when the Output window holds no row for it. part 0 output, 1 optimization rows.
    virtual bool OutputExists(const Model& model) {
        (void)model;
        return false;
    }
    virtual std::vector<std::string> PipeOutputLines(const Model& model, int16_t pipeIndex, int16_t part, bool& rowFound) {
        (void)model;
        (void)pipeIndex;
        (void)part;
        rowFound = false;
        return {};
    }
    virtual std::vector<std::string> JctOutputLines(const Model& model, int16_t jctIndex) {
        (void)model;
        (void)jctIndex;
        return {};
    }
    // The optimization mode code of the model's sizing optimizer (4 and above: pipes are sized).
    virtual int16_t OptimizationModeCode(const Model& model) {
        (void)model;
        return 0;
    }
    // The main window's command-bar tools by id: checked state and caption.
    virtual bool IsToolChecked(int32_t toolId) {
        (void)toolId;
        return false;
    }
    virtual void SetToolChecked(int32_t toolId, bool checked) { (void)toolId, (void)checked; }
    virtual void SetToolCaption(int32_t toolId, const std::string& caption) { (void)toolId, (void)caption; }
    // The command bar's keyboard shortcuts come first: true when a tool took the key.
    virtual bool HandleShortcutKey(int16_t keyCode, int16_t shift) {
        (void)keyCode, (void)shift;
        return false;
    }
    // The status bar shows the selected object's information.
    virtual void UpdateStatusBarObjectInfo() {}
    // The menus and tools of the Workspace as the active primary window.
    virtual void UpdateMenusForWorkspace() {}
    // The Workspace became the active primary window: the main window's menus, tools and bands follow it.
    virtual void WorkspaceActivated() {}
    // Goal seek and control is in use for the model (its symbols are drawn).
    virtual bool GoalSeekInUse() { return false; }
    // The main window's inner size and its status bar's height (twips); the window sizes itself from them.
    virtual float MainInnerWidth() { return 0; }
    virtual float MainInnerHeight() { return 0; }
    virtual float StatusBarHeight() { return 0; }
    virtual bool MainWindowMinimised() { return false; }
    // One step of the View menu's zoom, in or out (the wheel with Ctrl over the workspace).
    virtual void ZoomStep(bool in) { (void)in; }
};
