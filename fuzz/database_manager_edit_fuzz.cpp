// Database file lines of any content, one section of them added to, thinned, cut or replaced as the Database
// Manager's edit tab does: the result keeps every line outside the section and never reads past the lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/databases/DatabaseSections.h"
#include "ui/databases/DatabaseSectionEdit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int16_t mode = static_cast<int16_t>(data[0] % 4);
    const bool itemSection = (data[1] & 1) != 0;
    std::vector<std::string> lines(1);
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back() += static_cast<char>(data[i]);
    }
    DatabaseEditing::SectionRewrite request;
    request.Mode = mode;
    request.ItemSection = itemSection;
    request.Heading = itemSection ? "[Fluid List]" : "[OUTPUT PREFERENCES]";
    request.Added = {{"Air,1", "AIR"}, {"Steam,2", "STEAM"}};
    request.RemovedNames = {"AIR"};
    request.DeletedPositions = {1, 3};
    request.SourceBlock = DatabaseEditing::KeyedSectionBlock(lines, "[WORKSPACE PREFERENCES]");
    const auto namesOf = [](const std::vector<std::string>& items) {
        std::vector<std::string> names;
        for (const std::string& item : items) names.push_back(item.substr(0, item.find(',')));
        return names;
    };
    const DatabaseEditing::SectionRewriteResult result = DatabaseEditing::RewriteSectionLines(lines, request, namesOf);
    // Every line before the section is kept as it was.
    const int32_t at = CUSTOM::FindHeadingLine(lines, request.Heading);
    const size_t before = at < 0 ? lines.size() : static_cast<size_t>(at);
    if (result.Changed || at >= 0)
        for (size_t i = 0; i < before; ++i)
            if (i >= result.Lines.size() || result.Lines[i] != lines[i]) __builtin_trap();
    return 0;
}
