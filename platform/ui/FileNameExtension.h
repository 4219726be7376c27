// The extension a file dialog gives a name typed without one.
#pragma once

#include <string>

namespace platform::ui {

// That of the filter at `filterIndex` (from 1) of "text|pattern|...", when its pattern names one extension, else
// `defaultExt` ("pdf", also given as "*.pdf" or ".pdf"); empty when neither names one ("*.*", "*.bmp;*.emf").
std::string extensionForPlainName(const std::string& filter, int filterIndex, const std::string& defaultExt);

}  // namespace platform::ui
