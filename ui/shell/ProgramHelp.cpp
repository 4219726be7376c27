// The program's own help window, example list, guides, web pages and calculator.
#include "ui/shell/ProgramHelp.h"

#include <md4c-html.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "foundation/Version.h"
#include "platform/LineReading.h"
#include "platform/canvas/Image.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/HtmlHelp.h"
#include "platform/system/Shell.h"
#include "platform/ui/Screen.h"
#include "ui/common/InfoForm.h"
#include "ui/common/LabelLines.h"

namespace SHELL::ProgramHelp {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDevelopersHeading = "For developers";
constexpr const char* kOverviewSection = "Starting the program";

void inform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }

std::string readWholeFile(const fs::path& path) {
    // A FIFO or a folder at the help's name must not hang or mislead the help window.
    std::ifstream in = platform::openRegularFile(path);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The level of a Markdown heading line (1 for "# "), 0 for any other line.
int headingLevel(const std::string& line) {
    const size_t marks = line.find_first_not_of('#');
    if (marks == 0 || marks == std::string::npos || marks > 6 || line[marks] != ' ') return 0;
    return static_cast<int>(marks);
}

// A line of running text without the marks of the format: `code`, **strong**, *emphasis*, [text](address).
std::string plainText(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '`') continue;
        if (c == '*' && (i + 1 < line.size() && line[i + 1] == '*')) {
            ++i;
            continue;
        }
        if (c == '[') {
            const size_t close = line.find("](", i);
            const size_t end = close == std::string::npos ? std::string::npos : line.find(')', close);
            if (end != std::string::npos) {
                out += plainText(line.substr(i + 1, close - i - 1)) + " (" + line.substr(close + 2, end - close - 2) + ")";
                i = end;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool isUnderline(const std::string& line) { return !line.empty() && line.find_first_not_of(line.front() == '=' ? '=' : '-') == std::string::npos; }

void appendLine(std::vector<std::string>& lines, const std::string& line) {
    // Never two empty lines in a row, none at the start and none under a heading.
    if (line.empty() && (lines.empty() || lines.back().empty() || isUnderline(lines.back()))) return;
    lines.push_back(line);
}

void appendHeading(std::vector<std::string>& lines, const std::string& title, int level) {
    appendLine(lines, "");
    lines.push_back(title);
    lines.push_back(std::string(title.size(), level <= 2 ? '=' : '-'));
}

std::string readHelpText() { return readWholeFile(fs::path(HelpFolder()) / "README.md"); }

void showHelpLines(const std::string& caption, const std::string& header, const std::string& section) {
    const std::string text = readHelpText();
    if (text.empty()) {
        inform("The help is not installed with this copy of " + Version::Texts().AppTitle + ": " +
               (fs::path(HelpFolder()) / "README.md").string() + " was not found.");
        return;
    }
    // The desktop shows the help formatted; without it, as lines of text.
    const std::string anchor = section.empty() ? std::string() : HelpAnchor(section);
    if (platform::system::ShowHelpPage({caption, HelpPageHtml(text, HelpFolder()), anchor})) return;
    InfoForm info;
    info.Load();
    info.setCaption(caption);
    info.LBL_Header.setCaption(header);
    info.SizeInfo = 2;
    for (const std::string& line : FittedHelpLines(HelpTextLines(text, section), InfoForm::ListTextWidth(), info.LST_Info.font()))
        info.LST_Info.AddItem(line);
    try {
        info.ShowData();
    } catch (const platform::ui::ModalError&) {
        // No one is there to read it.
    }
    if (info.isLoaded()) info.Unload();
}

}  // namespace

std::string HelpFolder() { return (fs::path(platform::system::programFolder()) / "help").string(); }

std::string ExamplesFolder() { return (fs::path(platform::system::programFolder()) / "examples").string(); }

namespace {

// The text of the Markdown between the "Starting the program" heading and the "For developers" heading (code
// blocks are not searched for headings); the whole text when it has no such start.
std::string usersPart(const std::string& markdown) {
    std::istringstream in(markdown);
    std::string line, part;
    bool inCode = false, taking = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("```", 0) == 0) inCode = !inCode;
        const int level = inCode ? 0 : headingLevel(line);
        if (level > 0) {
            const std::string title = plainText(line.substr(static_cast<size_t>(level) + 1));
            if (title == kDevelopersHeading) break;
            if (title == kOverviewSection) taking = true;
        }
        if (taking) part += line + '\n';
    }
    return taking ? part : markdown;
}

void appendHtml(const MD_CHAR* text, MD_SIZE size, void* out) { static_cast<std::string*>(out)->append(text, size); }

std::string escapedHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The text of an HTML fragment without its tags, its character references as the renderer writes them left as they are.
std::string withoutTags(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

std::string decodedReferences(std::string text) {
    for (const auto& [reference, character] : {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"},
                                               {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1))
            text.replace(at, std::string(reference).size(), character);
    }
    return text;
}

// A file: address of a path, its bytes outside the unreserved ones and '/' written as %XX.
std::string fileAddress(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A picture's address relative to the README becomes its file's address in the help folder; an address with a
// scheme or an absolute one is left as it is. A file there that is no picture the window can show stands as the
// reason, naming the file, where the toolkit would say only that some picture's format is unknown.
std::string withPictureFiles(const std::string& html, const std::string& folder) {
    std::string out;
    size_t at = 0;
    for (size_t img = html.find("<img src=\"", at); img != std::string::npos; img = html.find("<img src=\"", at)) {
        const size_t start = img + 10;
        const size_t end = html.find('"', start);
        if (end == std::string::npos) break;
        const std::string source = decodedReferences(html.substr(start, end - start));
        const bool relative = !source.empty() && source[0] != '/' && source.find(':') == std::string::npos;
        const std::string file = relative ? (fs::path(folder) / source).lexically_normal().string() : std::string();
        if (!file.empty() && platform::system::isRegularFile(file)) {
            const size_t tagEnd = html.find('>', end);
            const platform::canvas::PictureLoad picture = platform::canvas::LoadPicture(file);
            if (!picture.image && tagEnd != std::string::npos) {
                out += html.substr(at, img - at) + "<i>[" + escapedHtml(picture.error) + "]</i>";
                at = tagEnd + 1;
                continue;
            }
        }
        out += html.substr(at, start - at);
        out += relative ? escapedHtml(fileAddress(file)) : html.substr(start, end - start);
        at = end;
    }
    return out + html.substr(at);
}

// Lists and quotations deeper than this are laid out as lines of the deepest one kept: past ten levels the help
// window's layout of a list takes twice as long for every level more (900 lines took 0.07 s in ten levels, 2 s in
// sixteen, minutes in twenty-four), and no text is read better at that depth.
constexpr int kDeepestNesting = 8;

// The name of the tag at `at` (a '<'), in lower case, and whether it closes; empty for anything else.
std::string tagNameAt(const std::string& html, size_t at, bool& closing) {
    size_t i = at + 1;
    closing = i < html.size() && html[i] == '/';
    if (closing) ++i;
    std::string name;
    while (i < html.size() && std::isalpha(static_cast<unsigned char>(html[i])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
    return name;
}

// The page with every list and quotation past kDeepestNesting taken out, its items kept as lines of their own.
std::string withNestingFlattened(const std::string& html) {
    std::string out;
    out.reserve(html.size());
    // For each open list or quotation, whether its tags were kept.
    std::vector<bool> open;
    int kept = 0;
    size_t at = 0;
    for (size_t tag = html.find('<'); tag != std::string::npos; tag = html.find('<', at)) {
        const size_t end = html.find('>', tag);
        if (end == std::string::npos) break;
        out.append(html, at, tag - at);
        at = end + 1;
        bool closing = false;
        const std::string name = tagNameAt(html, tag, closing);
        const bool container = name == "ul" || name == "ol" || name == "blockquote";
        bool keep = true;
        if (container && !closing) {
            keep = kept < kDeepestNesting;
            open.push_back(keep);
            kept += keep;
        } else if (container) {
            if (!open.empty()) {
                keep = open.back();
                kept -= keep;
                open.pop_back();
            }
        } else if (name == "li" && !open.empty() && !open.back()) {
            if (!closing) out += "<br>";
            keep = false;
        }
        if (keep) out.append(html, tag, at - tag);
    }
    out.append(html, at, std::string::npos);
    return out;
}

// A text longer than this is shown as its plain lines: the help window lays out a formatted list of 256 kB in some
// 2 s, of 1 MB in 17 s; the plain lines of 9 MB in 4 s. The program's own help is 21 kB.
constexpr size_t kLongestFormattedText = 256u << 10;

}  // namespace

std::string HelpAnchor(const std::string& heading) {
    std::string anchor;
    for (const unsigned char c : heading) {
        if (std::isalnum(c)) anchor += static_cast<char>(std::tolower(c));
        else if (!anchor.empty() && anchor.back() != '-') anchor += '-';
    }
    while (!anchor.empty() && anchor.back() == '-') anchor.pop_back();
    return anchor;
}

std::string HelpPageHtml(const std::string& markdown, const std::string& folder) {
    const std::string part = usersPart(markdown);
    const std::string title = escapedHtml(Version::Texts().AppTitle + " Help");
    const std::string head = "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>\n<h1>" + title + "</h1>\n";
    if (part.size() > kLongestFormattedText) {
        std::string lines;
        for (const std::string& line : HelpTextLines(part)) lines += escapedHtml(line) + '\n';
        return head + "<pre>" + lines + "</pre></body></html>\n";
    }
    std::string body;
    md_html(part.data(), static_cast<MD_SIZE>(part.size()), appendHtml, &body,
            MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_NOHTML, MD_HTML_FLAG_SKIP_UTF8_BOM);
    body = withNestingFlattened(withPictureFiles(body, folder));

    // Each section heading gets its anchor, and a line of the contents list above the page.
    std::string page, contents;
    size_t at = 0;
    for (size_t open = body.find("<h", at); open != std::string::npos; open = body.find("<h", at)) {
        const char level = open + 3 < body.size() ? body[open + 2] : '\0';
        if (level < '1' || level > '6' || body[open + 3] != '>') {
            page += body.substr(at, open + 2 - at);
            at = open + 2;
            continue;
        }
        const std::string close = std::string("</h") + level + ">";
        const size_t end = body.find(close, open);
        if (end == std::string::npos) break;
        const std::string inner = body.substr(open + 4, end - open - 4);
        const std::string anchor = HelpAnchor(decodedReferences(withoutTags(inner)));
        page += body.substr(at, open - at) + "<a name=\"" + anchor + "\"></a>" + body.substr(open, end + close.size() - open);
        at = end + close.size();
        if (level <= '3')
            contents += std::string(level == '3' ? "<li>&nbsp;&nbsp;&nbsp;&nbsp;" : "<li>") + "<a href=\"#" + anchor +
                        "\">" + withoutTags(inner) + "</a></li>\n";
    }
    page += body.substr(at);
    return head + "<p><b>Contents</b></p>\n<ul>\n" + contents + "</ul>\n<hr>\n" + page + "</body></html>\n";
}

std::vector<std::string> HelpTextLines(const std::string& markdown, const std::string& section) {
    std::vector<std::string> lines;
    std::istringstream in(markdown);
    std::string line;
    bool inCode = false;
    // 0 before the first heading (the opening text, always taken); then whether the section in force is taken.
    bool taking = true;
    int takenLevel = 0;
    // The sections before "Starting the program" build and install the program: the help of the program that
    // runs shows none of them, as its formatted page does not.
    bool beforeTheUsersPart = markdown.find("## " + std::string(kOverviewSection)) != std::string::npos;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("```", 0) == 0) {
            inCode = !inCode;
            continue;
        }
        const int level = inCode ? 0 : headingLevel(line);
        if (level > 0) {
            const std::string title = plainText(line.substr(static_cast<size_t>(level) + 1));
            if (title == kDevelopersHeading) break;
            if (level == 1) continue;  // the program's name, which the window's caption carries
            if (title == kOverviewSection) beforeTheUsersPart = false;
            if (beforeTheUsersPart) {
                taking = false;
                continue;
            }
            if (section.empty()) taking = true;
            if (!section.empty()) {
                if (title == section) {
                    taking = true;
                    takenLevel = level;
                } else if (takenLevel == 0 || level <= takenLevel) {
                    taking = false;
                    takenLevel = 0;
                }
            }
            if (taking) appendHeading(lines, title, level);
            continue;
        }
        if (!taking) continue;
        if (inCode || line.rfind("    ", 0) == 0) {
            lines.push_back(line);
            continue;
        }
        // A picture of the window cannot be shown in a list of lines.
        if (line.rfind("![", 0) == 0) continue;
        appendLine(lines, plainText(line));
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

namespace {

bool isListItem(const std::string& line) {
    if (line.rfind("- ", 0) == 0 || line.rfind("* ", 0) == 0) return true;
    const size_t digits = line.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string::npos && line.compare(digits, 2, ". ") == 0;
}

}  // namespace

std::vector<std::string> FittedHelpLines(const std::vector<std::string>& lines, int width, const platform::ui::Font& font) {
    std::vector<std::string> out;
    std::string paragraph, indent;
    const auto flush = [&] {
        if (!paragraph.empty()) {
            const std::vector<std::string> broken = LabelLines::BreakAtWidth(paragraph, indent, width, font);
            out.insert(out.end(), broken.begin(), broken.end());
        }
        paragraph.clear();
        indent.clear();
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool heading = i + 1 < lines.size() && isUnderline(lines[i + 1]) && !line.empty();
        if (line.empty() || heading || isUnderline(line) || line.rfind("    ", 0) == 0) {
            flush();
            out.push_back(line);
            continue;
        }
        if (isListItem(line)) {
            flush();
            indent = std::string(line.find(' ', line.find_first_not_of(' ')) + 1, ' ');
        }
        paragraph += paragraph.empty() ? line : " " + line;
    }
    flush();
    return out;
}

void ShowContents() {
    showHelpLines(Version::Texts().AppTitle + " Help", "Contents: what the program does and how to use it", {});
}

void ShowOverview() { showHelpLines(Version::Texts().AppTitle + " Help - Overview", "Starting the program and its main window", kOverviewSection); }

void ShowExamples() {
    std::vector<fs::path> models;
    std::error_code error;
    for (fs::directory_iterator it(ExamplesFolder(), error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".svx") models.push_back(it->path());
    if (models.empty()) {
        inform("The example models are not installed with this copy of " + Version::Texts().AppTitle + " (" +
               ExamplesFolder() + " holds none).");
        return;
    }
    std::sort(models.begin(), models.end());
    std::vector<std::string> lines = {"The example models are in " + ExamplesFolder() + ":", ""};
    for (const fs::path& model : models) lines.push_back("   " + model.filename().string());
    lines.push_back("");
    lines.push_back("Open one with File > Open... and run it with Analysis > Run Model.");
    InfoForm::ShowLines("Examples", "Example models", 0, lines);
}

void OpenGuide(const std::string& title, const std::string& fileName) {
    const fs::path guide = fs::path(platform::system::programFolder()) / fileName;
    std::error_code error;
    if (!fs::is_regular_file(guide, error)) {
        inform("The " + title + " is not installed with this copy of " + Version::Texts().AppTitle +
               ". Help > Contents and Index shows the program's own help.");
        return;
    }
    if (!platform::system::openWithDefaultHandler(guide.string(), false))
        inform("No program to show PDF files could be started (xdg-open was not found). The " + title + " is " +
               guide.string() + ".");
}

void OpenWebPage(const std::string& address) {
    if (!platform::system::openWithDefaultHandler(address, true))
        inform(platform::system::webAddressNotOpenedText(address));
}

void StartCalculator() {
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        if (!platform::system::findProgramOnPath(program)) continue;
        if (platform::system::launchProgram({program})) return;
        platform::Beep();
        platform::MsgBox(std::string("The calculator ") + program + " could not be started.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    inform("No calculator program was found. Install one of gnome-calculator, kcalc, galculator or xcalc (for example "
           "with: sudo apt install gnome-calculator), then choose Calculator again.");
}

}  // namespace SHELL::ProgramHelp
