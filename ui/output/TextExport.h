// Carrying a result window's contents out: the delimited text export of its print sections (Export
// command, automatic output of batch runs) and the Copy command's clipboard text.
#pragma once

#include "platform/TextFile.h"
#include "platform/ui/Form.h"
#include "ui/output/OutputPrintSections.h"

#include <cstdint>
#include <string>
#include <vector>

class OutputForm;
struct OutputPipeEntry;

// A window organised in print sections, as the exports walk it: the Output window and the Model Data
// window each provide one.
class PrintSectionWindow {
public:
    virtual ~PrintSectionWindow() = default;
    // kind: 0 general, 1 pipe, 2 junction, 3 special.
    virtual int sectionCount(int16_t kind) const = 0;
    virtual std::string sectionName(int16_t kind, int index) const = 0;
    virtual bool sectionUse(int16_t kind, int index) const = 0;
    virtual int32_t sectionControlType(int16_t kind, int index) const = 0;
    // The controls of one section; index -999 of kind 2 gives the junction tab strip.
    virtual SectionControls sectionControls(int16_t kind, int index) = 0;
    // The text of the special general section (the model reference).
    virtual std::string referenceText() const = 0;
    // The window's tables brought up to date before an export reads them.
    virtual void refreshIfNeeded() {}
    // The optimization summary window that holds the special sections' lists.
    virtual void loadSpecialSections() {}
    virtual void unloadSpecialSections() {}
};

// The Output window's sections through its print format lists.
class OutputWindowSections : public PrintSectionWindow {
public:
    OutputWindowSections(OutputForm& form, OutputPrintFormat& format, std::string reference)
        : form_(form), format_(format), reference_(std::move(reference)) {}
    int sectionCount(int16_t kind) const override;
    std::string sectionName(int16_t kind, int index) const override;
    bool sectionUse(int16_t kind, int index) const override;
    int32_t sectionControlType(int16_t kind, int index) const override;
    SectionControls sectionControls(int16_t kind, int index) override;
    std::string referenceText() const override { return reference_; }

private:
    OutputForm& form_;
    OutputPrintFormat& format_;
    std::string reference_;
};

// What an export writes: the active primary window (2 Model Data, 3 Output) and the two windows' sections.
// With the Output window active and modelDataFirst set, the Model Data sections come first (the
// combined export); a missing Model Data window leaves that part out.
struct ExportWindows {
    int16_t activeWindow = 3;
    PrintSectionWindow* output = nullptr;
    PrintSectionWindow* modelData = nullptr;
    bool modelDataFirst = false;
    // The Output window's option to measure empty columns too (a text file otherwise blanks them).
    bool printIgnoreEmpty = false;
};

namespace OUTPUT {

// False when the file could not be created; a failing write leaves what was written and closes the file.
bool ExportOutputToFile(const std::string& path, const std::string& delimiter, const std::string& quote,
                        bool skipJunctionLoss, const ExportWindows& windows);
void WriteListToFile(platform::TextFile& file, const platform::ui::ListBox& list, const std::string& delimiter,
                     const std::string& quote);
void WriteGridToFile(platform::TextFile& file, const platform::ui::Grid& grid, const std::string& delimiter,
                     const std::string& quote);
// One grid cell as the export writes it (quoted text, or the number without grouping separators).
std::string ExportCellText(const std::string& cell, const std::string& delimiter, const std::string& quote);
bool IsNonNumericText(const std::string& text);
// Every pipe of the internal-results list in turn (selecting it refills the internal grid): a heading with
// the pipe's number and name, then the grid; the pipe that was selected is selected again. `pipes` are
// the pipes the list was filled from.
void ExportInternalPipeResults(platform::TextFile& file, OutputForm& form, const std::vector<OutputPipeEntry>& pipes,
                               const std::string& delimiter, const std::string& quote);
// 1-based position of the tab whose key is `key` (case ignored) or, for an empty key, whose tag is `tag`;
// 0 when none.
int FindTabIndex(const platform::ui::TabStrip& tabStrip, int32_t tag, const std::string& key);
// The Copy command of the Output window: the selected list lines or grid cells as plain text.
void CopySelectionToClipboard(const platform::ui::Form& outputWindow);
// The text CopySelectionToClipboard puts on the clipboard for one control (empty for other controls).
std::string SelectionText(const platform::ui::Control* control);

}  // namespace OUTPUT
