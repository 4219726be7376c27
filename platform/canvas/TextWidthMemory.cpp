// The widths of texts already measured in one font.
#include "platform/canvas/TextWidthMemory.h"

#include <functional>

namespace platform::canvas {

static_assert(TextWidthMemory::kCapacity < 65535, "entry numbers are 16-bit");

TextWidthMemory::TextWidthMemory() : slots_(kSlots, kEmpty) { entries_.reserve(64); }

const double* TextWidthMemory::find(const std::string& text) const {
    if (next_ < entries_.size() && entries_[next_].text == text) return &entries_[next_++].width;
    const std::size_t hash = std::hash<std::string>{}(text);
    for (std::size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
        const uint16_t slot = slots_[i];
        if (slot == kEmpty) return nullptr;
        const Entry& entry = entries_[slot - 1u];
        if (entry.hash == hash && entry.text == text) {
            next_ = slot;
            return &entry.width;
        }
    }
}

void TextWidthMemory::remember(const std::string& text, double width) {
    if (find(text)) return;
    if (entries_.size() >= kCapacity) clear();
    const std::size_t hash = std::hash<std::string>{}(text);
    std::size_t i = hash & (kSlots - 1);
    while (slots_[i] != kEmpty) i = (i + 1) & (kSlots - 1);
    entries_.push_back({hash, width, static_cast<uint32_t>(i), text});
    slots_[i] = static_cast<uint16_t>(entries_.size());
    next_ = entries_.size();
}

void TextWidthMemory::clear() {
    // Only the slots in use are emptied: a window that switches fonts often keeps few texts in each.
    for (const Entry& entry : entries_) slots_[entry.slot] = kEmpty;
    entries_.clear();
    next_ = 0;
}

}  // namespace platform::canvas
