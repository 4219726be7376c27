// The walk over an output's print sections that writes the output text file.
#include "solver/results/OutputTextFile.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/FileRewrite.h"
#include "platform/Locale.h"
#include "platform/TextFile.h"
#include "solver/results/OutputPrintFormat.h"
#include "foundation/FoundationState.h"

#include <memory>
#include <ostream>

namespace SOLVMOD {

namespace {

using Kind = OutputSectionKind;

// The line ending is written out as a carriage return and a line feed, also after the last line.
void writeLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << line << "\r\n";
}

// Where the walk puts its lines: kept in the list, or with a stream each section's lines written to it once the
// section is done and then dropped, so that a large output is never held a second time as lines.
struct LineSink {
    // The list belongs to the caller and must outlive the sink. Without a stream it is the result
    // itself; with one it is just a buffer for the current section.
    std::vector<std::string>& lines;
    std::ostream* out = nullptr;
    // Without a stream this does nothing, so the list goes on growing. With one, the buffered
    // lines go out in order and the buffer starts empty for the next section.
    void sectionDone() {
        if (out == nullptr) return;
        writeLines(*out, lines);
        lines.clear();
    }
};

// The section's table as the texts lend it, or else a copy of it kept in `copy`; nullptr when there is none.
const OutputTableRows* sectionRows(OutputSectionTexts& sections, Kind kind, int index,
                                   std::unique_ptr<OutputTableRows>& copy) {
    // Lent rows stay the property of the sections object. In the other case the pointer returned
    // refers to what `copy` owns, so the caller has to keep `copy` alive while it reads the table.
    if (const OutputTableRows* rows = sections.SectionRows(kind, index)) return rows;
    OutputTextTable table;
    if (!sections.SectionTable(kind, index, table)) return nullptr;
    copy = std::make_unique<TextTableRows>(std::move(table));
    return copy.get();
}

// A type that is neither a list nor a grid gives the name line and the blank lines without
// content. The special sections use this for anything that is not a list.
void writeSection(LineSink& sink, OutputSectionTexts& sections, Kind kind, int index, int32_t type,
                  bool printIgnoreEmpty) {
    std::vector<std::string>& lines = sink.lines;
    lines.push_back("*** " + sections.SectionName(kind, index) + " *********************");
    lines.emplace_back();
    if (type == kSectionListBox) {
        std::vector<std::string> items;
        // A list that cannot be had leaves the section with its name alone.
        if (sections.SectionList(kind, index, items)) WriteListAsText(lines, items);
    } else if (type == kSectionGrid) {
        std::unique_ptr<OutputTableRows> copy;
        const OutputTableRows* table = sectionRows(sections, kind, index, copy);
        if (table != nullptr && sink.out != nullptr) {
            // Written row by row as the lines are made: the largest tables would otherwise be held again as lines.
            sink.sectionDone();
            std::ostream& out = *sink.out;
            // These lines bypass the buffer, so the line ending that writeLines would add is
            // written here.
            WriteTableRowsAsText([&out](std::string&& line) { out << line << "\r\n"; }, *table, printIgnoreEmpty);
        } else if (table != nullptr) {
            WriteTableRowsAsText([&lines](std::string&& line) { lines.push_back(std::move(line)); }, *table,
                                 printIgnoreEmpty);
        }
    }
    lines.emplace_back();
    lines.emplace_back();
    sink.sectionDone();
}

// A Warnings list that says only that there are none is left out.
bool noWarnings(OutputSectionTexts& sections, int index) {
    // The comparison is with the exact English name and text, and a list that is empty or cannot
    // be read does not count as "no warnings".
    if (sections.SectionName(Kind::General, index) != "Warnings") return false;
    std::vector<std::string> items;
    return sections.SectionList(Kind::General, index, items) && !items.empty() && items.front() == "No Warnings";
}

void writeBanner(std::vector<std::string>& lines, const std::string& english) {
    // The rules above and below take their length from the title after the language lookup. If
    // "BEGINNING OF INPUT DATA" comes back unchanged, its 23 characters and the 6 around them give
    // 29 equal signs.
    const std::string title = "== " + OutputLanguage::text(2, english) + " ==";
    lines.push_back(std::string(title.size(), '='));
    lines.push_back(title);
    lines.push_back(std::string(title.size(), '='));
    lines.emplace_back();
    lines.emplace_back();
}

// The order is general sections, pipes, junctions and then the special ones. Each section passes
// through sectionDone, so with a stream the buffer holds little more than one section at a time.
void writeSectionsText(LineSink& sink, OutputSectionTexts& sections, bool withSpecial, bool printIgnoreEmpty) {
    std::vector<std::string>& lines = sink.lines;
    // Several general sections may be reference sections, but they share one text. The first one
    // in use writes it and the others are passed over.
    bool referenceWritten = false;
    for (int j = 0; j < sections.SectionCount(Kind::General); ++j) {
        if (!sections.SectionUse(Kind::General, j)) continue;
        // This test comes before the SectionShown test, so the reference text is written whether
        // or not its section is shown.
        if (sections.IsReferenceSection(Kind::General, j)) {
            if (referenceWritten) continue;
            referenceWritten = true;
            lines.push_back("*** " + sections.SectionName(Kind::General, j) + " *********************");
            lines.emplace_back();
            // The text is split so that its own line breaks become separate entries and all get
            // the same line ending.
            for (const std::string& line : SplitTextLines(sections.ReferenceText())) lines.push_back(line);
            lines.emplace_back();
            lines.emplace_back();
            sink.sectionDone();
            continue;
        }
        if (!sections.SectionShown(Kind::General, j) || noWarnings(sections, j)) continue;
        writeSection(sink, sections, Kind::General, j, sections.SectionControlType(Kind::General, j),
                     printIgnoreEmpty);
    }
    for (int j = 0; j < sections.SectionCount(Kind::Pipe); ++j)
        if (sections.SectionUse(Kind::Pipe, j) && sections.SectionShown(Kind::Pipe, j))
            writeSection(sink, sections, Kind::Pipe, j, sections.SectionControlType(Kind::Pipe, j), printIgnoreEmpty);
    std::vector<std::string> keys;
    // The keys set the order of the junction sections, which may differ from their index order.
    // When there are no keys to be had, no junction section is written.
    if (sections.JunctionTabKeys(keys)) {
        for (const std::string& key : keys) {
            for (int j = 0; j < sections.SectionCount(Kind::Junction); ++j) {
                if (!TextBasics::equalsIgnoringCase(sections.SectionName(Kind::Junction, j), key)) continue;
                if (sections.SectionUse(Kind::Junction, j))
                    writeSection(sink, sections, Kind::Junction, j, sections.SectionControlType(Kind::Junction, j),
                                 printIgnoreEmpty);
                // The search ends at the first section with the key's name, even if that one is
                // not in use, so a second section of the same name is not written in its place.
                break;
            }
        }
    }
    if (!withSpecial) return;
    // Use is checked before loading, so that the special sections are not loaded when none of them
    // would be written.
    bool anySpecial = false;
    for (int j = 0; j < sections.SectionCount(Kind::Special); ++j)
        anySpecial = anySpecial || sections.SectionUse(Kind::Special, j);
    if (!anySpecial) return;
    // From here to UnloadSpecialSections there must be no early return, or the sections would stay
    // loaded.
    sections.LoadSpecialSections();
    for (int j = 0; j < sections.SectionCount(Kind::Special); ++j) {
        if (!sections.SectionUse(Kind::Special, j)) continue;
        // Only list content is written for these sections.
        const int32_t type = sections.SectionControlType(Kind::Special, j);
        // A special section that holds a grid is passed on as having no control, which leaves its
        // name line and blank lines but no table.
        writeSection(sink, sections, Kind::Special, j, type == kSectionListBox ? type : kSectionNoControl,
                     printIgnoreEmpty);
    }
    sections.UnloadSpecialSections();
}

void writeTextFileParts(LineSink& sink, const OutputTextFileParts& parts) {
    // Without an output nothing is written, even if model data is given. ExportSectionsToFile
    // differs here and exports the model data alone.
    if (parts.Output == nullptr) return;
    // ModelDataFirst has an effect only when there is model data to put first.
    const bool combined = parts.ModelDataFirst && parts.ModelData != nullptr;
    if (combined) {
        // The refresh comes before the first section is read, so that the walk sees current data.
        parts.ModelData->RefreshIfNeeded();
        writeBanner(sink.lines, "BEGINNING OF INPUT DATA");
        writeSectionsText(sink, *parts.ModelData, true, parts.PrintIgnoreEmpty);
        sink.lines.emplace_back();
        sink.lines.emplace_back();
        writeBanner(sink.lines, "BEGINNING OF OUTPUT DATA");
    }
    // In a combined file the special sections were already written with the model data, so they
    // are left out here and appear once.
    writeSectionsText(sink, *parts.Output, !combined, parts.PrintIgnoreEmpty);
    // Banner lines wait in the buffer until a section is done. If no section followed them, this
    // last call still writes them.
    sink.sectionDone();
}

}  // namespace

void WriteOutputSectionsText(std::vector<std::string>& lines, OutputSectionTexts& sections, bool withSpecial,
                             bool printIgnoreEmpty) {
    // Without a stream the sink leaves all lines in the caller's list, after whatever the list
    // already held.
    LineSink sink{lines};
    writeSectionsText(sink, sections, withSpecial, printIgnoreEmpty);
}

std::vector<std::string> OutputTextFileLines(const OutputTextFileParts& parts) {
    std::vector<std::string> lines;
    LineSink sink{lines};
    writeTextFileParts(sink, parts);
    return lines;
}

bool WriteOutputTextFile(const std::string& path, const OutputTextFileParts& parts, std::string* reason) {
    const platform::RewriteResult written = platform::rewriteFile(path, [&](std::ostream& out) {
        std::vector<std::string> lines;
        // With the stream given, the list is a buffer local to this callback, and the sink's
        // reference to it ends with the call.
        LineSink sink{lines, &out};
        writeTextFileParts(sink, parts);
        // The state of the stream is the callback's result, so a write that failed anywhere in the
        // walk is reported to rewriteFile.
        return static_cast<bool>(out);
    }, platform::LinkAtPath::Refuse);
    // The reason is cleared on success, so a caller's old text does not remain. A null pointer
    // means that the caller does not want it.
    if (reason != nullptr) *reason = written.ok ? std::string() : written.reason;
    return written.ok;
}

std::vector<std::string> ModelDataTextFileLines(OutputSectionTexts& modelData, bool printIgnoreEmpty) {
    std::vector<std::string> lines;
    // The lines are built from refreshed data, and special sections are included because no output
    // follows that could carry them.
    modelData.RefreshIfNeeded();
    WriteOutputSectionsText(lines, modelData, true, printIgnoreEmpty);
    return lines;
}

bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, std::string* reason) {
    // Whole or not at all: a failed write (a full disk) leaves the file that was there, or none, never an empty
    // or cut one; a link at an output's name is refused.
    const platform::RewriteResult written = platform::rewriteFile(path, [&](std::ostream& out) {
        writeLines(out, lines);
        return static_cast<bool>(out);
    }, platform::LinkAtPath::Refuse);
    // As in WriteOutputTextFile, a successful write empties the reason.
    if (reason != nullptr) *reason = written.ok ? std::string() : written.reason;
    return written.ok;
}

namespace {

// The caller writes the section's name and the blank lines after it. This adds the content alone,
// and nothing for a type that is neither a list nor a grid.
void exportContent(platform::TextFile& file, OutputSectionTexts& sections, Kind kind, int index, int32_t type,
                   const std::string& delimiter, const std::string& quote) {
    if (type == kSectionListBox) {
        std::vector<std::string> items;
        if (!sections.SectionList(kind, index, items)) return;
        // Empty items are dropped, and the others are put in quotes whatever they hold, without
        // the number test that grid cells go through.
        for (const std::string& item : items)
            if (!item.empty()) file.writeLine(quote + item + quote);
    } else if (type == kSectionGrid) {
        std::unique_ptr<OutputTableRows> copy;
        const OutputTableRows* table = sectionRows(sections, kind, index, copy);
        if (table == nullptr) return;
        std::vector<std::string> cells;
        // Counting starts at row 0, so the headings become the first exported line. Unlike the
        // text layout, this writes all columns of a row on one line and needs no widths.
        for (int r = 0; r < table->Rows(); ++r) {
            table->Row(r, cells);
            std::string line;
            for (size_t c = 0; c < cells.size(); ++c) {
                line += ExportCellText(cells[c], delimiter, quote);
                // The delimiter stands between cells and not after the last. Empty cells still get
                // theirs, which keeps the columns aligned from row to row.
                if (c + 1 < cells.size()) line += delimiter;
            }
            file.writeLine(line);
        }
    }
}

// A pipe or junction section: name line, content and two empty lines; in batch mode the content alone.
void exportTableSection(platform::TextFile& file, OutputSectionTexts& sections, Kind kind, int j,
                        bool nothingWithoutTab, const std::string& delimiter, const std::string& quote) {
    // A hidden section has two outcomes. With nothingWithoutTab, as for junctions, it leaves no
    // trace; without it, as for pipes, the two empty lines still appear unless batch mode is on.
    const bool shown = sections.SectionShown(kind, j);
    if (!shown && nothingWithoutTab) return;
    if (shown) {
        if (!FoundationState().BatchMode) file.writeLine(sections.SectionName(kind, j));
        exportContent(file, sections, kind, j, sections.SectionControlType(kind, j), delimiter, quote);
    }
    if (!FoundationState().BatchMode) {
        file.writeLine();
        file.writeLine();
    }
}

// The sections come in the same order as in writeSectionsText, but the blank lines differ, because
// here some sections without content still write theirs.
void exportSections(platform::TextFile& file, OutputSectionTexts& sections, bool withSpecial, bool skipJunctionLoss,
                    const std::string& delimiter, const std::string& quote) {
    bool referenceWritten = false;
    for (int j = 0; j < sections.SectionCount(Kind::General); ++j) {
        if (!sections.SectionUse(Kind::General, j)) continue;
        // Leaving here also skips the two empty lines at the end of the loop, so an empty Warnings
        // list leaves no gap.
        if (noWarnings(sections, j)) continue;
        if (sections.IsReferenceSection(Kind::General, j)) {
            // A second reference section does not repeat the text, yet it still reaches the two
            // empty lines below. The text file skips such a section altogether.
            if (!referenceWritten) {
                referenceWritten = true;
                file.writeLine(sections.SectionName(Kind::General, j));
                file.writeLine(sections.ReferenceText());
            }
        } else if (sections.SectionShown(Kind::General, j)) {
            file.writeLine(sections.SectionName(Kind::General, j));
            exportContent(file, sections, Kind::General, j, sections.SectionControlType(Kind::General, j), delimiter,
                          quote);
        }
        // Reached for hidden sections as well, and in batch mode too, since the general sections
        // do not look at BatchMode.
        file.writeLine();
        file.writeLine();
    }
    for (int j = 0; j < sections.SectionCount(Kind::Pipe); ++j)
        if (sections.SectionUse(Kind::Pipe, j)) exportTableSection(file, sections, Kind::Pipe, j, false, delimiter, quote);
    std::vector<std::string> keys;
    if (sections.JunctionTabKeys(keys)) {
        for (const std::string& key : keys) {
            // The key is compared without regard to case, and skipping it drops the whole section,
            // name line included.
            if (skipJunctionLoss && TextBasics::equalsIgnoringCase(key, "Junction Loss Table")) continue;
            for (int j = 0; j < sections.SectionCount(Kind::Junction); ++j) {
                if (!TextBasics::equalsIgnoringCase(sections.SectionName(Kind::Junction, j), key)) continue;
                if (sections.SectionUse(Kind::Junction, j))
                    exportTableSection(file, sections, Kind::Junction, j, true, delimiter, quote);
                // As in the text file, the first section with the key's name settles the matter,
                // in use or not.
                break;
            }
        }
    }
    if (!withSpecial) return;
    bool anySpecial = false;
    for (int j = 0; j < sections.SectionCount(Kind::Special); ++j)
        anySpecial = anySpecial || sections.SectionUse(Kind::Special, j);
    if (!anySpecial) return;
    // Loading is paired with UnloadSpecialSections after the loop, and it happens only once a
    // special section is known to be in use.
    sections.LoadSpecialSections();
    for (int j = 0; j < sections.SectionCount(Kind::Special); ++j) {
        if (!sections.SectionUse(Kind::Special, j)) continue;
        if (!FoundationState().BatchMode) file.writeLine(sections.SectionName(Kind::Special, j));
        // Other control types export their name but no content. In batch mode, where names and
        // blank lines are left out too, they write nothing.
        if (sections.SectionControlType(Kind::Special, j) == kSectionListBox)
            exportContent(file, sections, Kind::Special, j, kSectionListBox, delimiter, quote);
        if (!FoundationState().BatchMode) {
            file.writeLine();
            file.writeLine();
        }
    }
    sections.UnloadSpecialSections();
}

// The same banner as writeBanner makes, written straight to the file because the export keeps no
// list of lines.
void exportBanner(platform::TextFile& file, const std::string& english) {
    const std::string line = "== " + OutputLanguage::text(2, english) + " ==";
    const std::string rule(line.size(), '=');
    file.writeLine(rule);
    file.writeLine(line);
    file.writeLine(rule);
    file.writeLine();
    file.writeLine();
}

}  // namespace

bool ExportSectionsToFile(const std::string& path, const std::string& delimiter, const std::string& quote,
                          bool skipJunctionLoss, const OutputTextFileParts& parts) {
    platform::TextFile file;
    // open returns 0 on success. On any other result the export ends here with nothing written.
    if (file.open(path, platform::TextFile::Mode::Output) != 0) return false;
    if (parts.Output == nullptr) {
        if (parts.ModelData != nullptr) {
            parts.ModelData->RefreshIfNeeded();
            exportSections(file, *parts.ModelData, true, skipJunctionLoss, delimiter, quote);
        }
    } else {
        // This matches the combined case of the text file: input banner, model data, two empty
        // lines, output banner, output.
        const bool combined = parts.ModelDataFirst && parts.ModelData != nullptr;
        if (combined) {
            parts.ModelData->RefreshIfNeeded();
            exportBanner(file, "BEGINNING OF INPUT DATA");
            exportSections(file, *parts.ModelData, true, skipJunctionLoss, delimiter, quote);
            file.writeLine();
            file.writeLine();
            exportBanner(file, "BEGINNING OF OUTPUT DATA");
        }
        // The special sections go with the model data when both are written and with the output
        // when it stands alone.
        exportSections(file, *parts.Output, !combined, skipJunctionLoss, delimiter, quote);
    }
    // Flushing first catches write errors that are still pending in the buffer. close stands on
    // the left of && so that it runs even when the flush has failed.
    const bool ok = file.flush();
    return file.close() && ok;
}

std::string ExportCellText(const std::string& cell, const std::string& delimiter, const std::string& quote) {
    // Words are quoted with their line breaks removed, since a wrapped heading would otherwise
    // split the exported row. Their outer blanks are kept, while numbers are trimmed.
    if (IsNonNumericText(cell)) return quote + CommonStrings::StripLineBreaks(cell) + quote;
    std::string text = TextBasics::trimmed(cell);
    // The empty delimiter is tested first because find reports an empty string at position 0,
    // which would send all numbers on to the cases below.
    if (delimiter.empty() || text.find(delimiter) == std::string::npos) return text;
    // A grouping separator only splits a number into columns: drop it. Any other character that is the
    // delimiter (the decimal separator) carries the value, so the number goes between the quotes.
    const char grouping = platform::localeSeparators().grouping;
    // With a comma as both delimiter and grouping separator, "1,234.5" is written as 1234.5 and
    // stays a number. The comparison holds only for a delimiter of exactly one character.
    if (delimiter == std::string(1, grouping)) {
        std::string bare;
        for (char ch : text)
            if (ch != grouping) bare += ch;
        return bare;
    }
    // With a comma as delimiter and decimal separator, "1,5" has to keep its comma, so it is
    // quoted to stay in one column.
    return quote + text + quote;
}

// This tests characters and does not parse a number. "1.5E-03" passes, while "N/A" is text from
// its first letter. An empty text counts as numeric, so an empty cell is exported without quotes.
bool IsNonNumericText(const std::string& text) {
    // The locale's own separators belong to numbers too, so a "1,5" of a comma-decimal locale stays a number.
    const platform::Separators seps = platform::localeSeparators();
    for (char ch : text) {
        if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E') continue;
        // The decimal point is accepted above in any locale; this adds the locale's separators to
        // it.
        if (ch == seps.decimal || ch == seps.grouping) continue;
        return true;
    }
    return false;
}

}  // namespace SOLVMOD
