// Line counts of wrapped labels.
#include "ui/common/LabelLines.h"

#include "foundation/controls/CommonControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"

#include <sstream>

namespace LabelLines {

int CountLines(const platform::ui::Form& form, const platform::ui::Label& label) {
    const std::string& caption = label.caption();
    // A scratch label takes over the width and wrapping, so each paragraph is measured alone and
    // the real label stays untouched.
    platform::ui::Label paragraph(nullptr, "paragraph");
    paragraph.setWordWrap(true);
    paragraph.setWidth(label.width());
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = caption.find_first_of("\r\n", start);
        paragraph.setCaption(caption.substr(start, end == std::string::npos ? std::string::npos : end - start));
        lines += CommonControls::CountWrappedLabelLines(form, paragraph);
        if (end == std::string::npos) break;
        // CR LF is stepped over as one break; taking it as two would count an extra empty
        // paragraph. "a\r\n\r\nb" gives "a", "" and "b".
        start = end + (caption.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> BreakAtWidth(const std::string& text, const std::string& indent, int width,
                                      const platform::ui::Font& font) {
    std::vector<std::string> out;
    std::istringstream words(text);
    std::string word, line;
    // Reading with >> drops all white space, so the leading spaces are saved here for the first
    // line. Runs of spaces between words shrink to one, and a text of spaces alone gives no lines.
    const size_t lead = text.find_first_not_of(' ');
    const std::string opening = lead == std::string::npos ? std::string() : text.substr(0, lead);
    while (words >> word) {
        const std::string longer = line.empty() ? opening + word : line + " " + word;
        // The check for an empty line keeps a too wide first word from pushing an empty line ahead
        // of it.
        if (!line.empty() && platform::ui::screen().textWidth(longer, font) > width) {
            out.push_back(line);
            line = indent + word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace LabelLines
