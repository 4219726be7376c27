// The Workspace window's part of applying changed workspace preferences.
#include "ui/workspace/WorkspaceWindowPreferences.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceEdit.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

void WorkspaceWindowPreferences::ApplyWorkspaceFont() {
    WorkspaceForm* form = window_ ? window_() : nullptr;
    if (!form) return;
    // Starts from a copy of the surface's present font, so attributes that the preferences do not
    // set are kept.
    platform::ui::Font font = form->PIC_Workspace.font();
    const WorkspacePreferences& prefs = form->model().WorkspacePrefs();
    font.name = prefs.LabelFontName;
    // The stored size is for zoom 1: a size of 10 at zoom 0.5 gives 5.
    font.size = prefs.LabelFontSize * form->Zoom();
    font.bold = prefs.LabelFontBold;
    font.italic = prefs.LabelFontItalic;
    form->PIC_Workspace.setFont(font);
    WORKMOD::ApplyWorkspaceFontToLabels(form->LBL_Objects, font);
}

void WorkspaceWindowPreferences::ResizeJunctionPictures() {
    WorkspaceForm* form = window_ ? window_() : nullptr;
    if (!form) return;
    // The pictures stay hidden for the whole loop, so old and new sizes are not seen side by side.
    form->SetJunctionImagesVisible(false);
    // Junctions are numbered from 1, so the loop runs up to and including NumJcts.
    for (int16_t j = 1; j <= form->model().JunctionList().NumJcts; ++j) form->RefreshJctIcon(j);
    form->SetJunctionImagesVisible(true);
}

void WorkspaceWindowPreferences::RecolourLabels() {
    WorkspaceForm* form = window_ ? window_() : nullptr;
    if (!form) return;
    WorkspaceWindowShell* shell = Link<WorkspaceWindowShell>::get();
    // Without a shell the status counts as unchecked, and the labels are still coloured.
    const bool showObjectStatus = shell && shell->IsToolChecked(WORKMOD::kToolShowObjectStatus);
    WORKMOD::SetObjectStatusColors(form->model(), form->LBL_Objects, 0, showObjectStatus);
}
