// The archive's lines back to back in blocks.
#include "files/ScenarioArchiveLines.h"

#include <algorithm>

ScenarioArchiveLines::ScenarioArchiveLines(std::initializer_list<std::string> lines) {
    reserve(lines.size());
    for (const std::string& line : lines) push_back(line);
    shrink_to_fit();
}

std::string_view ScenarioArchiveLines::operator[](size_t i) const {
    const Place& place = places_[i];
    return std::string_view(blocks_[place.block]).substr(place.offset, place.length);
}

void ScenarioArchiveLines::push_back(std::string_view line) {
    // A line never straddles two blocks, so that a block never moves once its room is taken; a line longer than
    // a block has one of its own size.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < line.size()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockBytes, line.size()));
    }
    std::string& block = blocks_.back();
    places_.push_back({static_cast<uint32_t>(blocks_.size() - 1), static_cast<uint32_t>(block.size()),
                       static_cast<uint32_t>(line.size())});
    block.append(line);
}

void ScenarioArchiveLines::clear() {
    blocks_.clear();
    places_.clear();
}

void ScenarioArchiveLines::shrink_to_fit() {
    if (!blocks_.empty()) blocks_.back().shrink_to_fit();
    places_.shrink_to_fit();
}

bool ScenarioArchiveLines::operator==(const ScenarioArchiveLines& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}
