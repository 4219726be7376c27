/*
 * Rewrites one section of a database file held as lines and returns the result as a new list, so
 * the caller's lines stay untouched. RewriteSectionLines copies what precedes the heading, builds
 * the section anew for the requested mode, then copies the tail from the index where the old
 * section ended. That index comes from itemsAt for counted sections and from keyedEnd for keyed
 * ones. KeyedSectionBlock lifts a section's lines out of one file so they can serve as SourceBlock
 * when another is rewritten.
 */
#include "ui/databases/DatabaseSectionEdit.h"

#include <algorithm>

#include "files/databases/DatabaseSections.h"
#include "foundation/TextBasics.h"

namespace DatabaseEditing {

namespace {

bool startsSection(const std::string& line) { return !line.empty() && line[0] == '['; }
bool blank(const std::string& line) { return TextBasics::trimmed(line).empty(); }

// The item lines of a counted section from the heading at `at`, and the index just past them.
std::vector<std::string> itemsAt(const std::vector<std::string>& lines, size_t at, size_t& end) {
    std::vector<std::string> items;
    size_t i = at + 1;
    int32_t count = 0;
    if (i < lines.size() && CUSTOM::ParseCountLine(lines[i], count)) {
        ++i;
        // The stated count is only an upper bound: with "Number= 3" and two lines before a blank,
        // two items come back. Lines beyond the count stay in the file as part of the tail.
        for (int32_t k = 0; k < count && i < lines.size() && !blank(lines[i]) && !startsSection(lines[i]); ++k, ++i)
            items.push_back(lines[i]);
    }
    end = i;
    return items;
}

// The index past a keyed section's lines from the heading at `at`: up to a line that opens a section (kept) or
// past the first blank line.
size_t keyedEnd(const std::vector<std::string>& lines, size_t at) {
    size_t i = at + 1;
    while (i < lines.size() && !startsSection(lines[i]) && !blank(lines[i])) ++i;
    // One blank line goes with the section, because a replacement block brings its own.
    if (i < lines.size() && blank(lines[i])) ++i;
    return i;
}

}  // namespace

std::optional<std::vector<std::string>> KeyedSectionBlock(const std::vector<std::string>& lines,
                                                          const std::string& heading) {
    const int32_t from = CUSTOM::FindHeadingLine(lines, heading);
    // No heading gives nullopt, which leaves the target section alone; a heading without lines
    // gives an empty block, which replaces it.
    if (from < 0) return std::nullopt;
    std::vector<std::string> block;
    for (size_t i = static_cast<size_t>(from) + 1; i < lines.size() && !blank(lines[i]) && !startsSection(lines[i]); ++i)
        block.push_back(lines[i]);
    return block;
}

SectionRewriteResult RewriteSectionLines(const std::vector<std::string>& lines, const SectionRewrite& request,
                                         const ItemNamer& namesOf) {
    SectionRewriteResult result;
    const int32_t found = CUSTOM::FindHeadingLine(lines, request.Heading);
    // A missing heading puts the section at the end of the file, with an empty tail.
    const size_t at = found >= 0 ? static_cast<size_t>(found) : lines.size();
    std::vector<std::string>& out = result.Lines;
    out.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at));
    size_t rest = lines.size();
    if (request.ItemSection) {
        std::vector<std::string> items;
        if (found >= 0) items = itemsAt(lines, at, rest);
        std::vector<std::string> names = namesOf ? namesOf(items) : std::vector<std::string>{};
        // Names must run parallel to the items, since mode 1 indexes both with the same i.
        names.resize(items.size());
        std::vector<std::string> kept;
        switch (request.Mode) {
            case 0:
                kept = items;
                for (const auto& [line, name] : request.Added) {
                    // Accepted names join the list too, so a name repeated in Added goes in once:
                    // WATER present, then OIL, OIL adds a single OIL.
                    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
                    kept.push_back(line);
                    names.push_back(name);
                    result.Received.push_back(name);
                }
                break;
            case 1:
                // Only the named items leave: one the other file did not take stays.
                for (size_t i = 0; i < items.size(); ++i)
                    if (std::find(request.RemovedNames.begin(), request.RemovedNames.end(), names[i]) ==
                        request.RemovedNames.end())
                        kept.push_back(items[i]);
                break;
            case 2:
                // Positions count from 1: deleting {2} from A, B, C drops i = 1 and keeps A and C.
                for (size_t i = 0; i < items.size(); ++i)
                    if (std::find(request.DeletedPositions.begin(), request.DeletedPositions.end(),
                                  static_cast<int>(i + 1)) == request.DeletedPositions.end())
                        kept.push_back(items[i]);
                break;
            default: break;
        }
        // Dropping an already empty section leaves kept equal to items yet removes its heading,
        // hence the test for mode 3.
        result.Changed = found >= 0 ? kept != items || request.Mode == 3 : !kept.empty();
        if (!kept.empty()) {
            const bool appended = found < 0;
            if (appended && !out.empty() && !blank(out.back())) out.push_back(" ");
            out.push_back(request.Heading);
            out.push_back("Number= " + std::to_string(kept.size()));
            out.insert(out.end(), kept.begin(), kept.end());
            // A section rewritten in place keeps the separator that itemsAt left in the tail.
            if (appended) out.push_back(" ");
        }
    } else {
        if (found >= 0) rest = keyedEnd(lines, at);
        if (request.Mode == 0) {
            if (!request.SourceBlock) {
                result.Lines = lines;
                return result;
            }
            out.push_back(request.Heading);
            out.insert(out.end(), request.SourceBlock->begin(), request.SourceBlock->end());
            out.push_back("");
            result.Received.push_back(request.Heading);
            result.Changed = true;
        } else if (request.Mode == 2) {
            result.Lines = lines;
            return result;
        } else {
            // Nothing is written here, so the heading and its lines disappear.
            result.Changed = found >= 0;
        }
    }
    out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(rest, lines.size())), lines.end());
    return result;
}

}  // namespace DatabaseEditing
