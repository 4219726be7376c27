// Applying changed workspace preferences to the drawn model.
#include "ui/workspace/WorkspacePreferencesApply.h"

#include <algorithm>
#include <cctype>

#include "files/Model.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionPreferences.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceSnapping.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

namespace WORKMOD {

namespace {

// Compares without regard to case, so "ARIAL" equals "Arial". The parameters are copies, which
// lets them be lowered in place.
bool sameText(std::string a, std::string b) {
    const auto lower = [](std::string& text) {
        // std::tolower is undefined for negative values other than EOF, hence the step through
        // unsigned char for letters beyond ASCII.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    lower(a);
    lower(b);
    return a == b;
}

}  // namespace

// Each step runs only when its own preference differs from oldPreferences. That must be a separate
// copy: a reference to the model's live preferences would show no difference and leave nothing to
// restore.
void ApplyWorkspacePreferences(const Model& model, bool showWindow, const WorkspacePreferences& oldPreferences) {
    WorkspacePreferenceSurroundings* window = Link<WorkspacePreferenceSurroundings>::get();
    // With no window linked, a request to show it counts as cancelled. Without showWindow the work
    // goes on and only the window's own steps are skipped.
    if (showWindow && (!window || !window->ShowPreferencesWindow(model))) {
        // Whatever the window changed before it was cancelled goes back.
        model.WorkspacePrefs() = oldPreferences;
        return;
    }
    const WorkspacePreferences& now = model.WorkspacePrefs();
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    const bool fontChanged = !sameText(now.LabelFontName, oldPreferences.LabelFontName) ||
                             now.LabelFontSize != oldPreferences.LabelFontSize ||
                             now.LabelFontBold != oldPreferences.LabelFontBold ||
                             now.LabelFontItalic != oldPreferences.LabelFontItalic;
    const bool sizeChanged = now.IconSizePercent != oldPreferences.IconSizePercent;
    if (fontChanged && window) window->ApplyWorkspaceFont();
    if (now.PipeThickness != oldPreferences.PipeThickness) {
        UpdateAllPipeLabels(model);
        if (actions) actions->UpdateObjectLabels(-1, 0);
    }
    if (sizeChanged) {
        // A junction that follows the preference keeps its centre.
        const float imageWidth = JunctionsProgramState().JctPreferences.ToolboxImageWidth;
        // Half the growth, taken off the left and top. From 100 to 150 percent with a width of 480
        // the shift is -120, and the icon grows by 240.
        const float shift =
            static_cast<float>(oldPreferences.IconSizePercent - now.IconSizePercent) * 0.01f * imageWidth / 2;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
            CJctCommon* jct = model.JunctionAt(j);
            // An ImageSize of -1 follows the preference; any other size is fixed, so that junction
            // must not be shifted.
            if (!jct || jct->ImageSize() != -1) continue;
            jct->ImageLeft(jct->ImageLeft() + shift);
            jct->ImageTop(jct->ImageTop() + shift);
        }
        if (window) window->ResizeJunctionPictures();
    }
    if ((now.PipeLabelColor != oldPreferences.PipeLabelColor || now.LabelColor != oldPreferences.LabelColor) && window)
        window->RecolourLabels();
    // Comes after the shift above, so that labels are placed against the new positions.
    if (sizeChanged || fontChanged || now.JunctionLabelLocation != oldPreferences.JunctionLabelLocation) {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            if (CJctCommon* jct = model.JunctionAt(j)) jct->UpdateJctLabel(model.WorkspacePrefs(), true);
        if (actions) actions->UpdateObjectLabels(1, 0);
    }
    if (now.FlowDirectionSymbol != oldPreferences.FlowDirectionSymbol) {
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) model.PipeList().Pipes[static_cast<size_t>(p)].UpdateLabel(model.WorkspacePrefs(), true);
        if (actions) actions->UpdateObjectLabels(-1, 0);
    }
    // Runs last, on the resized positions, and even when nothing above changed, since it compares
    // the grid preferences itself.
    SnapAllToGrid(model, false, oldPreferences);
}

}  // namespace WORKMOD
