// How many lines a word-wrapped label needs for its caption, its own line breaks included; a text broken into
// lines no wider than a list's.
#pragma once

#include <string>
#include <vector>

namespace platform::ui {
class Form;
class Label;
struct Font;
}  // namespace platform::ui

namespace LabelLines {

// Each paragraph of the caption (split at CR LF, LF or CR) wraps at the label's width in the form's font; an
// empty caption is one line.
int CountLines(const platform::ui::Form& form, const platform::ui::Label& label);

// The words of the text in lines no wider than the width (twips) in the font, each after the first starting with
// the indent; a word wider than the width stands alone on its line. Spaces the text starts with are kept.
std::vector<std::string> BreakAtWidth(const std::string& text, const std::string& indent, int width,
                                      const platform::ui::Font& font);

}  // namespace LabelLines
