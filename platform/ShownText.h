// Texts as a window shows them: a file name keeps its bytes for opening, but what is shown must be valid UTF-8.
#pragma once

#include <string>

namespace ShownText {

// The text as valid UTF-8: each byte that is no part of a well-formed UTF-8 sequence becomes U+FFFD (the
// replacement character), as a desktop shows a file name that is not UTF-8. Valid text comes back as it is.
std::string withReplacementCharacters(const std::string& text);

}  // namespace ShownText
