// The common-dialog error table.
#include "ui/common/CommonDialogErrors.h"

namespace WORKMOD {

namespace {
struct ErrorText {
    int32_t number;
    const char* text;
};
constexpr ErrorText kErrorTexts[] = {
    {20476, "Buffer too small for file name string."},
    {20477, "Invalid file name."},
    {20478, "Insufficient memory to process window."},
    {24574, "No fonts are available."},
    {28660, "Devices section in WIN.INI does not contain entry for requested printer."},
    {28661, "Failure to create proper information."},
    {28662, "Multiple connected printer information are conflicting."},
    {28663, "Default printer does not exist."},
    {28664, "Could not find any printer device drivers."},
    {28665, "Failure initializing printer."},
    {28666, "Failure to initialize printer information."},
    {28667, "Could load required device driver."},
    {28669, "Failure reading WIN.INI file."},
    {28670, "Could not load required resources."},
    {28671, "Error accessing printer."},
    {32751, "Could not open WinHelp."},
    {32752, "Could not allocate file name memory."},
    {32757, "Could not lock required memory."},
    {32758, "Could not allocate required memory."},
    {32759, "Could not lock resource."},
    {32760, "Could not load resource."},
    {32761, "Could not load information."},
    {32765, "Insufficient memory to perform operation."},
};
}  // namespace

std::string GetCommonDialogErrorText(int32_t number) {
    for (const ErrorText& entry : kErrorTexts)
        if (entry.number == number) return entry.text;
    return "Unknown error (" + std::to_string(number) + ").";
}

}  // namespace WORKMOD
