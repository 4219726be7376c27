// The built-in command bar layout written from the command table.
#pragma once

#include <string>

namespace CommandLayout {

// Writes the layout of every tool and band of the command table to the file; false when it cannot be written.
bool WriteBuiltInLayout(const std::string& path);

}  // namespace CommandLayout
