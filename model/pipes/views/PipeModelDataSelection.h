// The Model Data Control dialog's list of pipe columns.
#pragma once

#include "model/pipes/CPipe.h"
#include "platform/ui/ListControls.h"

namespace PIPEMod {

// The 47 selectable column groups with their codes as item data; the pipe's chosen codes are marked.
void FillMDSelection(const CPipe& pipe, platform::ui::ListBox& LocalList);

}  // namespace PIPEMod
