// The shell's side of the workspace's edits, answered through the dialogs' shell services: the clearing
// question and the clearing itself, the one model-change routine, the main window's tools and its active window.
// app/Startup.cpp installs it.
#pragma once

#include "workspace/WorkspaceEdit.h"

class WorkspaceEditLinks : public WorkspaceEditShell {
public:
    bool ConfirmClearResults(const Model& model) override;
    void ClearResultsAfterChange(const Model& model) override;
    void MarkModelChanged(const Model& model, bool resetCheckList, bool ask, bool& cancelled) override;
    bool IsToolChecked(int32_t toolId) override;
    void SetToolEnabled(int32_t toolId, bool enabled) override;
    bool IsWorkspaceActive() override;
    // The window's own state comes with the Workspace window; until then it never counts as minimised.
    bool IsWorkspaceMinimised() override { return false; }
    bool SaveModel(const Model& model) override;
};
