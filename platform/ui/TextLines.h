// How many lines a control's text takes.
#pragma once

#include <string_view>

namespace platform::ui {

// A text's lines as the screen shows them: a line feed, a carriage return and the pair of them each end one line,
// so that texts written on either system measure alike.
inline int textLineCount(std::string_view text) {
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++lines;
    return lines;
}

}  // namespace platform::ui
