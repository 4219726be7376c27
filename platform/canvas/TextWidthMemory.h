// The widths of texts already measured in one font, looked up by text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::canvas {

// A redraw of a large window asks for the widths of thousands of label texts in the order it asked last time.
// A node-based hash map sent each of those to two or three places scattered over memory; here the texts sit in
// one array in the order they were first measured (so a repeated redraw reads them nearly in sequence) and the
// table that finds them holds only 16-bit entry numbers, small enough to stay in the processor's cache. A text
// asked for right after the one before it in that array is found there first, without the table: a redraw then
// reads the texts in sequence, which the processor fetches ahead, where the table's places are scattered and, on
// a large model whose objects pass through the cache between redraws, each one a read from main memory.
class TextWidthMemory {
public:
    // Room for the texts of the largest model's labels (9999 pipes and 9999 junctions, a line or more each): a
    // memory smaller than what one redraw measures forgets each text before the next redraw asks for it again.
    static constexpr std::size_t kCapacity = (std::size_t{1} << 16) - 2;

    TextWidthMemory();

    // The remembered width of the text, or null.
    const double* find(const std::string& text) const;
    // Remembers a text not remembered yet; a full memory forgets everything first.
    void remember(const std::string& text, double width);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::size_t hash;
        double width;
        uint32_t slot;
        std::string text;
    };
    static constexpr std::size_t kSlots = std::size_t{1} << 17;  // at most half full, so probe runs stay short
    static constexpr uint16_t kEmpty = 0;                  // otherwise the entry's position + 1

    std::vector<Entry> entries_;
    std::vector<uint16_t> slots_;
    // The entry after the one last found or remembered: where the next text asked for is looked for first.
    mutable std::size_t next_ = 0;
};

}  // namespace platform::canvas
