#include "ui/output/TextExport.h"

#include "foundation/controls/CommonControls.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/Locale.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Screen.h"
#include "ui/output/OutputForm.h"
#include "ui/output/WindowSectionTexts.h"

#include <optional>

namespace {

constexpr int16_t kGeneral = 0, kPipe = 1, kJunction = 2, kSpecial = 3;

}  // namespace

int OutputWindowSections::sectionCount(int16_t kind) const {
    switch (kind) {
    case kGeneral: return format_.NumPrintFormatGeneral;
    case kPipe: return format_.NumPrintFormatPipe;
    case kJunction: return format_.NumPrintFormatJunction;
    case kSpecial: return format_.NumPrintFormatSpecial;
    default: return 0;
    }
}

std::string OutputWindowSections::sectionName(int16_t kind, int index) const {
    switch (kind) {
    case kGeneral: return format_.PrintFormatGeneralName(index);
    case kPipe: return format_.PrintFormatPipeName(index);
    case kJunction: return format_.PrintFormatJunctionName(index);
    case kSpecial: return format_.PrintFormatSpecialName(index);
    default: return {};
    }
}

bool OutputWindowSections::sectionUse(int16_t kind, int index) const {
    switch (kind) {
    case kGeneral: return format_.PrintFormatGeneralUse(index) != 0;
    case kPipe: return format_.PrintFormatPipeUse(index) != 0;
    case kJunction: return format_.PrintFormatJunctionUse(index) != 0;
    case kSpecial: return format_.PrintFormatSpecialUse(index) != 0;
    default: return false;
    }
}

int32_t OutputWindowSections::sectionControlType(int16_t kind, int index) const {
    switch (kind) {
    case kGeneral: return format_.PrintFormatGeneralControlType(index);
    case kPipe: return format_.PrintFormatPipeControlType(index);
    case kJunction: return format_.PrintFormatJunctionControlType(index);
    case kSpecial: return format_.PrintFormatSpecialControlType(index);
    default: return kSectionNoControl;
    }
}

SectionControls OutputWindowSections::sectionControls(int16_t kind, int index) {
    if (kind == kJunction && index == -999) {
        SectionControls c;
        c.TabStrip1 = &form_.TBS_OutputJunctions;
        return c;
    }
    return GetOutputControl(form_, kind, static_cast<int16_t>(index));
}

namespace OUTPUT {

bool ExportOutputToFile(const std::string& path, const std::string& delimiter, const std::string& quote,
                        bool skipJunctionLoss, const ExportWindows& windows) {
    std::optional<DIALOG::WindowSectionTexts> output, modelData;
    if (windows.modelData != nullptr) modelData.emplace(*windows.modelData, false);
    SOLVMOD::OutputTextFileParts parts;
    parts.ModelData = modelData ? &*modelData : nullptr;
    if (windows.activeWindow == 3 && windows.output != nullptr) {
        output.emplace(*windows.output, false);
        parts.Output = &*output;
        parts.ModelDataFirst = windows.modelDataFirst;
    } else if (windows.activeWindow != 2) {
        parts.ModelData = nullptr;
    }
    return SOLVMOD::ExportSectionsToFile(path, delimiter, quote, skipJunctionLoss, parts);
}

void WriteListToFile(platform::TextFile& file, const platform::ui::ListBox& list, const std::string& /*delimiter*/,
                     const std::string& quote) {
    for (int i = 0; i < list.listCount(); ++i)
        if (!list.list(i).empty()) file.writeLine(quote + list.list(i) + quote);
}

std::string ExportCellText(const std::string& cell, const std::string& delimiter, const std::string& quote) {
    return SOLVMOD::ExportCellText(cell, delimiter, quote);
}

void WriteGridToFile(platform::TextFile& file, const platform::ui::Grid& grid, const std::string& delimiter,
                     const std::string& quote) {
    for (int r = 0; r < grid.rows(); ++r) {
        std::string line;
        for (int c = 0; c < grid.cols(); ++c) {
            line += ExportCellText(grid.textMatrix(r, c), delimiter, quote);
            if (c < grid.cols() - 1) line += delimiter;
        }
        file.writeLine(line);
    }
}

bool IsNonNumericText(const std::string& text) { return SOLVMOD::IsNonNumericText(text); }

void ExportInternalPipeResults(platform::TextFile& file, OutputForm& form, const std::vector<OutputPipeEntry>& pipes,
                               const std::string& delimiter, const std::string& quote) {
    platform::ui::ComboBox& combo = form.CMB_PipeInternal;
    const int remembered = combo.listIndex();
    for (int i = 0; i < combo.listCount(); ++i) {
        combo.setListIndex(i);
        std::string number = combo.list(i), name;
        for (const OutputPipeEntry& pipe : pipes) {
            if (pipe.Index == combo.itemData(i)) {
                number = std::to_string(pipe.Number);
                name = pipe.Name;
            }
        }
        file.writeLine();
        file.writeLine("Internal Pipe Results -- Pipe " + number + " -- Name: " + name);
        file.writeLine();
        WriteGridToFile(file, form.GRD_PipeInternal, delimiter, quote);
    }
    if (remembered >= 0 && remembered < combo.listCount()) combo.setListIndex(remembered);
}

int FindTabIndex(const platform::ui::TabStrip& tabStrip, int32_t tag, const std::string& key) {
    for (int t = 1; t <= tabStrip.count(); ++t) {
        const platform::ui::Tab& tab = tabStrip.tab(t);
        if (!key.empty()) {
            if (TextBasics::equalsIgnoringCase(tab.key, key)) return t;
        } else if (tag >= -9998 && tab.tag == std::to_string(tag)) {
            return t;
        }
    }
    return 0;
}

std::string SelectionText(const platform::ui::Control* control) { return CommonControls::SelectionText(control); }

void CopySelectionToClipboard(const platform::ui::Form& outputWindow) { CommonControls::CopySelectionToClipboard(outputWindow); }

}  // namespace OUTPUT
