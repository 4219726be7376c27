#include "ui/modeldata/ModelDataCopy.h"

#include "platform/Link.h"
#include "foundation/controls/CommonControls.h"
#include "ui/modeldata/InputForm.h"

namespace INPUTMOD {

std::string SelectionText(const platform::ui::Control* control) { return CommonControls::SelectionText(control); }

void CopyGridSelectionAsText(const platform::ui::Form& inputWindow) {
    CommonControls::CopySelectionToClipboard(inputWindow);
    // A copy can be undone by nothing and redoes nothing.
    if (ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get()) {
        shell->SetUndoState(2, 0);
        shell->UpdateEditMenus();
    }
}

}  // namespace INPUTMOD
