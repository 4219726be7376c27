#include "ui/dialogs/edit/GlobalEditSteps.h"

#include <algorithm>

#include "model/junctions/JunctionServices.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/ui/Screen.h"
#include "ui/common/InfoForm.h"
#include "ui/workspace/ObjectStatusChecklist.h"

namespace GlobalEdit {

void ListChangeProblems(const std::vector<std::string>& problems, const std::string& caption, const std::string& header,
                        int32_t helpTopic) {
    if (problems.empty()) return;
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    // line 0 stays empty: the window lists from line 1
    std::vector<std::string> lines{std::string()};
    for (const std::string& line : problems)
        if (std::find(lines.begin() + 1, lines.end(), line) == lines.end()) lines.push_back(line);
    InfoForm info;
    info.Load();
    if (info.HelpTopic == 0) info.HelpTopic = helpTopic;
    info.setCaption(caption);
    info.LBL_Header.setCaption(header);
    info.ShowDataWithArray(lines, static_cast<int>(lines.size()) - 1, true, true);
    if (info.isLoaded()) info.Unload();
}

bool AcceptChanges() {
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get()) {
        bool cancelled = false;
        shell->MarkModelChanged(false, true, cancelled);
        if (cancelled) return false;
        if (shell->IsToolChecked(WORKMOD::kToolShowObjectStatus)) COMPDATA::UpdateAllConnections(true);
    }
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) {
        actions->UpdateModelStatus();
        actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    return true;
}

}  // namespace GlobalEdit
