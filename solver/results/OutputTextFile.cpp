// The walk over an output's print sections that writes the output text file.
#include "solver/results/OutputTextFile.h"

#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/TextFile.h"
#include "solver/results/OutputPrintFormat.h"

namespace SOLVMOD {

namespace {

using Kind = OutputSectionKind;

void writeSection(std::vector<std::string>& lines, OutputSectionTexts& sections, Kind kind, int index,
                  int32_t type, bool printIgnoreEmpty) {
    lines.push_back("*** " + sections.SectionName(kind, index) + " *********************");
    lines.emplace_back();
    if (type == kSectionListBox) {
        std::vector<std::string> items;
        if (sections.SectionList(kind, index, items)) WriteListAsText(lines, items);
    } else if (type == kSectionGrid) {
        OutputTextTable table;
        if (sections.SectionTable(kind, index, table)) WriteTableAsText(lines, table, printIgnoreEmpty);
    }
    lines.emplace_back();
    lines.emplace_back();
}

// A Warnings list that says only that there are none is left out.
bool noWarnings(OutputSectionTexts& sections, int index) {
    if (sections.SectionName(Kind::General, index) != "Warnings") return false;
    std::vector<std::string> items;
    return sections.SectionList(Kind::General, index, items) && !items.empty() && items.front() == "No Warnings";
}

void writeBanner(std::vector<std::string>& lines, const std::string& english) {
    const std::string title = "== " + OutputLanguage::text(2, english) + " ==";
    lines.push_back(std::string(title.size(), '='));
    lines.push_back(title);
    lines.push_back(std::string(title.size(), '='));
    lines.emplace_back();
    lines.emplace_back();
}

}  // namespace

void WriteOutputSectionsText(std::vector<std::string>& lines, OutputSectionTexts& sections, bool withSpecial,
                             bool printIgnoreEmpty) {
    bool referenceWritten = false;
    for (int j = 0; j < sections.SectionCount(Kind::General); ++j) {
        if (!sections.SectionUse(Kind::General, j)) continue;
        if (sections.IsReferenceSection(Kind::General, j)) {
            if (referenceWritten) continue;
            referenceWritten = true;
            lines.push_back("*** " + sections.SectionName(Kind::General, j) + " *********************");
            lines.emplace_back();
            for (const std::string& line : SplitTextLines(sections.ReferenceText())) lines.push_back(line);
            lines.emplace_back();
            lines.emplace_back();
            continue;
        }
        if (!sections.SectionShown(Kind::General, j) || noWarnings(sections, j)) continue;
        writeSection(lines, sections, Kind::General, j, sections.SectionControlType(Kind::General, j),
                     printIgnoreEmpty);
    }
    for (int j = 0; j < sections.SectionCount(Kind::Pipe); ++j)
        if (sections.SectionUse(Kind::Pipe, j) && sections.SectionShown(Kind::Pipe, j))
            writeSection(lines, sections, Kind::Pipe, j, sections.SectionControlType(Kind::Pipe, j), printIgnoreEmpty);
    std::vector<std::string> keys;
    if (sections.JunctionTabKeys(keys)) {
        for (const std::string& key : keys) {
            for (int j = 0; j < sections.SectionCount(Kind::Junction); ++j) {
                if (!TextBasics::equalsIgnoringCase(sections.SectionName(Kind::Junction, j), key)) continue;
                if (sections.SectionUse(Kind::Junction, j))
                    writeSection(lines, sections, Kind::Junction, j, sections.SectionControlType(Kind::Junction, j),
                                 printIgnoreEmpty);
                break;
            }
        }
    }
    if (!withSpecial) return;
    bool anySpecial = false;
    for (int j = 0; j < sections.SectionCount(Kind::Special); ++j)
        anySpecial = anySpecial || sections.SectionUse(Kind::Special, j);
    if (!anySpecial) return;
    sections.LoadSpecialSections();
    for (int j = 0; j < sections.SectionCount(Kind::Special); ++j) {
        if (!sections.SectionUse(Kind::Special, j)) continue;
        // Only list content is written for these sections.
        const int32_t type = sections.SectionControlType(Kind::Special, j);
        writeSection(lines, sections, Kind::Special, j, type == kSectionListBox ? type : kSectionNoControl,
                     printIgnoreEmpty);
    }
    sections.UnloadSpecialSections();
}

std::vector<std::string> OutputTextFileLines(const OutputTextFileParts& parts) {
    std::vector<std::string> lines;
    if (parts.Output == nullptr) return lines;
    const bool combined = parts.ModelDataFirst && parts.ModelData != nullptr;
    if (combined) {
        parts.ModelData->RefreshIfNeeded();
        writeBanner(lines, "BEGINNING OF INPUT DATA");
        WriteOutputSectionsText(lines, *parts.ModelData, true, parts.PrintIgnoreEmpty);
        lines.emplace_back();
        lines.emplace_back();
        writeBanner(lines, "BEGINNING OF OUTPUT DATA");
    }
    WriteOutputSectionsText(lines, *parts.Output, !combined, parts.PrintIgnoreEmpty);
    return lines;
}

std::vector<std::string> ModelDataTextFileLines(OutputSectionTexts& modelData, bool printIgnoreEmpty) {
    std::vector<std::string> lines;
    modelData.RefreshIfNeeded();
    WriteOutputSectionsText(lines, modelData, true, printIgnoreEmpty);
    return lines;
}

bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines) {
    platform::TextFile file;
    if (file.open(path, platform::TextFile::Mode::Output) != 0) return false;
    bool ok = true;
    for (const std::string& line : lines) {
        if (!file.writeLine(line)) {
            ok = false;
            break;
        }
    }
    ok = file.flush() && ok;
    return file.close() && ok;
}

}  // namespace SOLVMOD
