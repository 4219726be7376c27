// One set's lines of a scenario's archive table, kept back to back in blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// After a run the archive holds a line for every pipe, junction and leg until the next run; a text apiece gave
// each line a heap block of its own and a 32-byte record beside its characters. Lines are only appended, read by
// position and dropped together, so they share blocks of up to kBlockBytes.
class ScenarioArchiveLines {
public:
    static constexpr size_t kBlockBytes = 64 * 1024;

    ScenarioArchiveLines() = default;
    ScenarioArchiveLines(std::initializer_list<std::string> lines);

    size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    // Line i (from 0), valid while the lines are neither appended to nor cleared.
    std::string_view operator[](size_t i) const;
    void reserve(size_t lines) { places_.reserve(lines); }
    void push_back(std::string_view line);
    void clear();
    // Gives back the room past the last line's characters once the set is complete.
    void shrink_to_fit();

    bool operator==(const ScenarioArchiveLines& other) const;

private:
    struct Place {
        uint32_t block = 0, offset = 0, length = 0;
    };
    std::vector<std::string> blocks_;
    std::vector<Place> places_;
};
