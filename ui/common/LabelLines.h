// How many lines a word-wrapped label needs for its caption, its own line breaks included.
#pragma once

namespace platform::ui {
class Form;
class Label;
}  // namespace platform::ui

namespace LabelLines {

// Each paragraph of the caption (split at CR LF, LF or CR) wraps at the label's width in the form's font; an
// empty caption is one line.
int CountLines(const platform::ui::Form& form, const platform::ui::Label& label);

}  // namespace LabelLines
