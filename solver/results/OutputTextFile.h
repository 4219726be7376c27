// The output text file (".dat") without any window: the walk over an output's print sections, in the order the
// print format lists them and the tabs the output shows, each section under its heading, lists line by line and
// tables as aligned columns. The Output window and the Model Data window give their sections through the same
// interface as the batch's output built in the core, so the text is made in one place.
#pragma once

#include "solver/results/OutputTableRows.h"
#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// The four print section lists.
enum class OutputSectionKind : int16_t { General = 0, Pipe = 1, Junction = 2, Special = 3 };

// An output organised in print sections, as the text file reads it.
class OutputSectionTexts {
public:
    virtual ~OutputSectionTexts() = default;
    virtual int SectionCount(OutputSectionKind kind) const = 0;
    virtual std::string SectionName(OutputSectionKind kind, int index) const = 0;
    virtual bool SectionUse(OutputSectionKind kind, int index) const = 0;
    // kSectionNoControl, kSectionListBox or kSectionGrid.
    virtual int32_t SectionControlType(OutputSectionKind kind, int index) const = 0;
    // The model reference: a general section whose text is ReferenceText(), written once.
    virtual bool IsReferenceSection(OutputSectionKind kind, int index) const = 0;
    // Whether the output shows the section: its tab is there (for the general and pipe sections).
    virtual bool SectionShown(OutputSectionKind kind, int index) const = 0;
    // The section's list, or its table; false when the section has no list (table) to give.
    virtual bool SectionList(OutputSectionKind kind, int index, std::vector<std::string>& items) = 0;
    virtual bool SectionTable(OutputSectionKind kind, int index, OutputTextTable& table) = 0;
    // The section's table as rows read one at a time, where the texts keep it so, that it is written without
    // a copy; nullptr when there is none to lend (SectionTable then gives it).
    virtual const OutputTableRows* SectionRows(OutputSectionKind kind, int index) {
        (void)kind;
        (void)index;
        return nullptr;
    }
    // The keys of the junction tabs in the order shown; false when the output has no junction tabs at all.
    virtual bool JunctionTabKeys(std::vector<std::string>& keys) const = 0;
    virtual std::string ReferenceText() const = 0;
    // The tables brought up to date before the text is read.
    virtual void RefreshIfNeeded() {}
    // The special sections' lists made available, and released after.
    virtual void LoadSpecialSections() {}
    virtual void UnloadSpecialSections() {}
};

// What the text file holds: the output's sections, or with modelData (when given) the Model Data sections first
// under a banner each.
struct OutputTextFileParts {
    OutputSectionTexts* Output = nullptr;
    OutputSectionTexts* ModelData = nullptr;
    bool ModelDataFirst = false;
    // Measure empty columns too (the text file otherwise blanks them).
    bool PrintIgnoreEmpty = false;
};

// The sections of one window: the general sections shown (the reference once, no "No Warnings" list), the pipe
// sections shown, the junction sections in the order of the junction tabs, then unless withSpecial is off the
// special sections' lists.
void WriteOutputSectionsText(std::vector<std::string>& lines, OutputSectionTexts& sections, bool withSpecial,
                             bool printIgnoreEmpty);

// The lines of the output text file.
std::vector<std::string> OutputTextFileLines(const OutputTextFileParts& parts);
// Only the Model Data window's sections (with their special sections).
std::vector<std::string> ModelDataTextFileLines(OutputSectionTexts& modelData, bool printIgnoreEmpty);

// Writes the lines to path (replaced); false when the file cannot be created or a write fails, in which case the
// file keeps what was written.
// When it fails, `reason` (when given) receives the system's words for why, as WriteOutputTextFile gives them.
bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, std::string* reason = nullptr);
// The same file as WriteTextFileLines(path, OutputTextFileLines(parts)), each section written as it is made:
// the lines of a large output are never all held at once. When it fails, `reason` (when given) receives the
// system's words for why ("Read-only file system"), or is emptied when the system gave none.
bool WriteOutputTextFile(const std::string& path, const OutputTextFileParts& parts, std::string* reason = nullptr);

// The delimited export of the same sections: lists one quoted line per item, tables one delimited line per row;
// in batch mode the pipe, junction and special sections without their names and gaps. Without an output, the
// Model Data sections alone (with their special sections); with ModelDataFirst, both under banners. False when the
// file could not be created; a failing write leaves what was written and closes the file.
bool ExportSectionsToFile(const std::string& path, const std::string& delimiter, const std::string& quote,
                          bool skipJunctionLoss, const OutputTextFileParts& parts);
// One table cell as the export writes it (quoted text, or the number without grouping separators).
std::string ExportCellText(const std::string& cell, const std::string& delimiter, const std::string& quote);
bool IsNonNumericText(const std::string& text);

}  // namespace SOLVMOD
