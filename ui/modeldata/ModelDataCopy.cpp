#include "ui/modeldata/ModelDataCopy.h"

#include "foundation/controls/CommonControls.h"

namespace INPUTMOD {

std::string SelectionText(const platform::ui::Control* control) { return CommonControls::SelectionText(control); }

void CopyGridSelectionAsText(const platform::ui::Form& inputWindow) { CommonControls::CopySelectionToClipboard(inputWindow); }

}  // namespace INPUTMOD
