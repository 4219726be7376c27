// One section of a database file's lines rewritten: items added by name, removed by name or by position, a
// keyed section replaced by another file's, or the section dropped. Pure work on the lines; the window reads and
// writes the files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DatabaseEditing {

struct SectionRewrite {
    // 0 add, 1 remove the named items (or the section), 2 delete items by position, 3 delete the section.
    int16_t Mode = 0;
    bool ItemSection = true;
    std::string Heading;
    // Mode 0, item sections: candidate lines and their names in capitals, in source order.
    std::vector<std::pair<std::string, std::string>> Added;
    // Mode 1, item sections: names in capitals of the items to take out.
    std::vector<std::string> RemovedNames;
    // Mode 2: 1-based positions of the section's items to delete.
    std::vector<int> DeletedPositions;
    // Mode 0, keyed sections: the source's lines of the section; none when the source lacks it.
    std::optional<std::vector<std::string>> SourceBlock;
};

struct SectionRewriteResult {
    std::vector<std::string> Lines;
    // Mode 0: the names of the items added (or the heading, for a keyed section); nothing when nothing changed.
    std::vector<std::string> Received;
    bool Changed = false;
};

// The names in capitals of the section's item lines, in their order.
using ItemNamer = std::function<std::vector<std::string>(const std::vector<std::string>& items)>;

SectionRewriteResult RewriteSectionLines(const std::vector<std::string>& lines, const SectionRewrite& request,
                                         const ItemNamer& namesOf);

// The lines of a keyed section after its heading, up to a blank line or the next heading; none without the heading.
std::optional<std::vector<std::string>> KeyedSectionBlock(const std::vector<std::string>& lines,
                                                          const std::string& heading);

}  // namespace DatabaseEditing
