// One item added to, changed in, renamed in or removed from a counted list section of a database file, the
// whole file rewritten through a temporary copy that replaces it only once it is complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CUSTOM {

enum class SectionEditKind { Add, Change, Rename, Delete };

struct SectionEdit {
    SectionEditKind Kind = SectionEditKind::Add;
    std::string Heading;
    // Change, Rename, Delete: the item lines whose first comma field, trimmed, equals this name (case ignored).
    std::string Name;
    // Delete only, when set: the lines whose second field read as a 32-bit integer equals it, whatever their name.
    bool MatchById = false;
    int32_t Id = 0;
    // Add: the new line, written after the section's items; Change: the line that replaces each matching line.
    std::string NewLine;
    // Rename: the name written in place of the old one; the rest of the line stays as it was.
    std::string NewName;
    // Add: a line holding one blank closes the new item.
    bool BlankLineAfter = true;
    // A file that does not exist yet is taken as an empty one (and created by an addition).
    bool MissingFileIsEmpty = false;
    // Change, Rename, Delete: when no item line matches, nothing is written and the result is ItemMissing.
    bool RequireMatch = true;
};

enum class SectionEditResult {
    Done,
    SectionMissing,  // no heading: only additions create the section
    CountMissing,    // heading without a readable "Number" line
    ItemMissing,     // no item line matched (with RequireMatch)
    ReadFailed,
    WriteFailed,
};

struct SectionEditOutcome {
    SectionEditResult Result = SectionEditResult::ReadFailed;
    int32_t Matched = 0;  // item lines changed, renamed or removed
    std::string Failure;  // why the file was not rewritten
    bool ok() const { return Result == SectionEditResult::Done; }
};

// Every line of the file is written back trimmed; only the lines written new keep their blanks. An item list
// ends after its count or at the next heading, whichever comes first, and the count written is that of the
// lines the section holds afterwards, so an overstated count never swallows the following section. The file
// is left byte for byte as it was unless the result is Done.
SectionEditOutcome RewriteDatabaseSection(const std::string& path, const SectionEdit& edit);

// The first comma field of an item line as the readers take it (quotes allowed), trimmed.
std::string DatabaseItemName(const std::string& line);

}  // namespace CUSTOM
