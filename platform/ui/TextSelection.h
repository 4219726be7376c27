// The caret and the selection of a line of text a person edits, as the movement keys move them.
#pragma once

#include <string>

namespace platform::ui {

struct TextSelection {
    int start = 0;
    int length = 0;
    // True when the caret stands at the selection's start (Shift with Home or Left selected backwards).
    bool caretAtStart = false;

    // Home, End, Left or Right over a text of `size` characters; with `extend` (Shift held) the selection's other
    // end stays where it was. Returns false for any other key.
    bool move(int keyCode, bool extend, int size);
    // The text with the selection replaced by `typed`, the caret left after what was typed.
    std::string replace(const std::string& text, const std::string& typed);
};

}  // namespace platform::ui
