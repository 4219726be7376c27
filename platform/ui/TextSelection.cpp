// Caret movement and typing over a selection, shared by the text boxes and the edit part of combo boxes.
#include "platform/ui/TextSelection.h"

#include "platform/ui/Control.h"

#include <algorithm>
#include <cstdlib>

namespace platform::ui {

bool TextSelection::move(int keyCode, bool extend, int size) {
    if (keyCode != vbKeyHome && keyCode != vbKeyEnd && keyCode != vbKeyLeft && keyCode != vbKeyRight) return false;
    if (!extend) {
        const int caret = keyCode == vbKeyHome  ? 0
                          : keyCode == vbKeyEnd ? size
                          : keyCode == vbKeyLeft ? start - 1
                                                 : start + length + 1;
        start = std::clamp(caret, 0, size);
        length = 0;
        caretAtStart = false;
        return true;
    }
    const int caret = caretAtStart ? start : start + length;
    const int anchor = caretAtStart ? start + length : start;
    int moved = caret;
    switch (keyCode) {
    case vbKeyHome: moved = 0; break;
    case vbKeyEnd: moved = size; break;
    case vbKeyLeft: moved = std::max(0, caret - 1); break;
    default: moved = std::min(size, caret + 1); break;
    }
    start = std::min(anchor, moved);
    length = std::abs(moved - anchor);
    caretAtStart = moved < anchor;
    return true;
}

std::string TextSelection::replace(const std::string& text, const std::string& typed) {
    const int size = static_cast<int>(text.size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    std::string next = text;
    next.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), typed);
    start += static_cast<int>(typed.size());
    length = 0;
    caretAtStart = false;
    return next;
}

}  // namespace platform::ui
