// A result window's print sections as a readable text file: each section under a heading, lists line
// by line and grids as aligned columns in blocks that fit a page; the same text printed into a PDF.
#pragma once

#include "ui/output/TextExport.h"

#include <string>
#include <vector>

namespace DIALOG {

// The lines the window text file holds for the active window of `windows` (2 Model Data, 3 Output).
std::vector<std::string> WindowTextLines(const ExportWindows& windows);
// Writes those lines to `path` (replaced); false when the file cannot be created or a write fails, in
// which case the file keeps what was written and `reason` (when given) receives the system's words for why.
bool SaveWindowTextToFile(const std::string& path, const ExportWindows& windows, std::string* reason = nullptr);
// Every item of the list in order, one per line, then one empty line.
void WriteListAsText(std::vector<std::string>& lines, const platform::ui::ListBox& list);
// The grid as right-aligned columns, the first column repeated in front of blocks of at most five.
void WriteGridAsText(std::vector<std::string>& lines, platform::ui::Grid& grid, bool printIgnoreEmpty);
// The widest trimmed header line or cell of the column; the cells below the header are left trimmed.
int GetGridColumnTextWidth(platform::ui::Grid& grid, int column);
// The Output window's text printed into a PDF file without a dialog; false when it cannot be written.
bool ExportPrintToFile(const std::string& fileName, const ExportWindows& windows);

}  // namespace DIALOG
