// The message texts of the common dialog's failures, shared by every file, font and printer dialog.
#pragma once

#include <cstdint>
#include <string>

namespace WORKMOD {

// The text for a common-dialog error number; "Unknown error (n)." for a number outside the table.
std::string GetCommonDialogErrorText(int32_t number);

}  // namespace WORKMOD
