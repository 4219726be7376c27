// Small helpers shared by the workspace's editing routines.
#pragma once

#include <string>
#include <vector>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"

namespace WORKMOD::edit {

inline WorkspaceActions* actions() { return WorkspaceActionsLink::get(); }
inline WorkspaceEditShell* shell() { return WorkspaceEditShellLink::get(); }

inline bool showObjectStatus() {
    WorkspaceEditShell* s = shell();
    return s && s->IsToolChecked(kToolShowObjectStatus);
}

// A linked shell takes over the marking and is told not to ask, so its cancelled answer is
// dropped. Without a shell, only the document's saved flag is set to 0.
inline void markModelChanged(const Model& model, bool resetCheckList) {
    bool cancelled = false;
    if (WorkspaceEditShell* s = shell()) s->MarkModelChanged(model, resetCheckList, false, cancelled);
    else model.Document().ModelSavedFlag(0);
}

// Without linked actions this does nothing, so editing code can call it with no window present.
inline void redraw() {
    if (WorkspaceActions* a = actions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

inline void updateModelStatus() {
    if (WorkspaceActions* a = actions()) a->UpdateModelStatus();
}

// The comma-separated fields of a record.
inline std::vector<std::string> splitFields(const std::string& record) {
    // There is one field more than there are commas, and empty fields are kept: "a,,b" gives "a",
    // "" and "b", "a," gives "a" and "", and an empty record gives one empty field.
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = record.find(',', start);
        fields.push_back(record.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

}  // namespace WORKMOD::edit
