// Tools, bands, pop-ups and the saved layout of the command bar.
#include "platform/ui/CommandBar.h"
#include "platform/ui/Shortcuts.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"

#include "platform/ui/CommonDialog.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::ui {

namespace {

// Keeps the tools by id and the bands as ordered lists of those ids, so one tool can stand in
// several bands and a change to it shows in all of them. Setters look their target up, throw when
// it is missing, change it and then usually notify. Keys, pop-ups and simulated user actions reach
// the program as raised events that carry a tool id or a band name. Layouts are saved as key=value
// lines under this heading, and loading fills local copies first and replaces the bar's own state
// only once the whole file has passed.
constexpr const char* kLayoutHeading = "StravoCommandBarLayout 1";

// Layout texts stand one per line: line breaks and backslashes are escaped.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is doubled so that a text already holding a backslash and an n, as in
        // C:\new, is not read back as a line break.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it stands.
        if (text[i] != '\\' || i + 1 == text.size()) { out += text[i]; continue; }
        const char next = text[++i];
        // Any other escaped character stands for itself, which also turns a doubled backslash into
        // one.
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Succeeds only if the whole text is a number: "12x" stops after two of three characters and gives
// false. By then value already holds 12, so callers must not use it after a failure. Empty and
// overflowing texts make stoi throw, which also ends as false.
bool parseInt(const std::string& text, int& value) {
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// An empty text gives no parts, so a band without tools reads back from "Tools=" as an empty list.
// An empty part in the middle, as in "1,,2", is kept and later refused by parseInt.
std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
}

}  // namespace

// Gives the text form used in layout files, modifiers always in the order Ctrl, Alt, Shift. A key
// without a name here, 0 included, gives an empty string, which the layout writer takes as no
// shortcut to save.
std::string shortcutName(int keyCode, int shift) {
    std::string key;
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) key = std::string(1, static_cast<char>(keyCode));
    else if (keyCode >= vbKeyF1 && keyCode < vbKeyF1 + 24) key = "F" + std::to_string(keyCode - vbKeyF1 + 1);
    else if (keyCode == vbKeyDelete) key = "Del";
    else if (keyCode == vbKeyReturn) key = "Enter";
    else return {};
    std::string text;
    if (shift & vbCtrlMask) text += "Ctrl+";
    if (shift & vbAltMask) text += "Alt+";
    if (shift & vbShiftMask) text += "Shift+";
    return text + key;
}

// The inverse of shortcutName. keyCode and shift are written only on success, so a caller's values
// survive a bad name.
bool parseShortcut(const std::string& name, int& keyCode, int& shift) {
    int mask = 0;
    std::string rest = name;
    // Each prefix is tried once in the order shortcutName writes them: "Ctrl+Shift+F5" loses
    // "Ctrl+", then "Shift+", and leaves "F5", which becomes vbKeyF1 + 4.
    for (const auto& [prefix, bit] : {std::pair<const char*, int>{"Ctrl+", vbCtrlMask}, {"Alt+", vbAltMask}, {"Shift+", vbShiftMask}}) {
        const std::string p = prefix;
        if (rest.compare(0, p.size(), p) == 0) {
            mask |= bit;
            rest.erase(0, p.size());
        }
    }
    int code = 0;
    if (rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) code = rest[0];
    else if (rest == "Del") code = vbKeyDelete;
    else if (rest == "Enter") code = vbKeyReturn;
    else if (rest.size() >= 2 && rest.size() <= 3 && rest[0] == 'F' && parseInt(rest.substr(1), code) && code >= 1 && code <= 24 &&
             rest[1] != '0')
        code = vbKeyF1 + code - 1;
    else return false;
    // Building the name again refuses spellings that slipped through: "F+5" parses as 5 because
    // stoi accepts a sign, but its name is "F5", which differs.
    if (shortcutName(code, mask) != name) return false;
    keyCode = code;
    shift = mask;
    return true;
}

CommandBar::CommandBar(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}

// The reference stays good while other tools are added, because map entries do not move, but Reset
// and a successful loadLayout end it. The notification goes out before the caller can fill in
// further fields.
Tool& CommandBar::addTool(int id, std::string caption, ToolKind kind) {
    if (hasTool(id)) throw std::invalid_argument(name() + ": tool " + std::to_string(id) + " exists already");
    Tool& t = tools_[id];
    t.id = id;
    t.caption = std::move(caption);
    t.kind = kind;
    notify("Tools", id);
    return t;
}

const Tool& CommandBar::tool(int id) const {
    auto at = tools_.find(id);
    if (at == tools_.end()) throw std::out_of_range(name() + ": no tool " + std::to_string(id));
    return at->second;
}

// The cast is sound because this method is not const, so the tool found belongs to a bar that may
// be changed. An unknown id throws in tool().
Tool& CommandBar::toolAt(int id) { return const_cast<Tool&>(tool(id)); }

Band& CommandBar::addBand(std::string bandName, int type) {
    if (findBand(bandName)) throw std::invalid_argument(name() + ": band \"" + bandName + "\" exists already");
    Band b;
    b.name = std::move(bandName);
    // Taken from b.name, as bandName has been moved from by now.
    b.caption = b.name;
    b.type = type;
    // Pop-up bands start hidden; other types show at once.
    b.visible = type != ddBTPopup;
    bands_.push_back(std::move(b));
    notify("Bands");
    return bands_.back();
}

const Band* CommandBar::findBand(const std::string& bandName) const {
    for (const auto& b : bands_)
        if (b.name == bandName) return &b;
    return nullptr;
}

const Band& CommandBar::band(const std::string& bandName) const {
    const Band* b = findBand(bandName);
    if (!b) throw std::out_of_range(name() + ": no band \"" + bandName + "\"");
    return *b;
}

Band& CommandBar::bandAt(const std::string& bandName) { return const_cast<Band&>(band(bandName)); }

std::vector<std::string> CommandBar::bandNames() const {
    std::vector<std::string> names;
    for (const auto& b : bands_) names.push_back(b.name);
    return names;
}

void CommandBar::addToolToBand(const std::string& bandName, int id) {
    // Called only for its exception: a band must never list an id the bar does not have, since
    // writing a layout looks every listed tool up.
    tool(id);
    bandAt(bandName).tools.push_back(id);
    notify("Bands");
}

// Takes out every occurrence of the id in this band. The tool itself stays in the bar and in other
// bands, and an id the band does not list is no error.
void CommandBar::removeToolFromBand(const std::string& bandName, int id) {
    std::erase(bandAt(bandName).tools, id);
    notify("Bands");
}

// In these setters the lookup throws before anything is changed or notified. The tool is shared,
// so the change holds in every band that lists it.
void CommandBar::setCaption(int id, std::string caption) { toolAt(id).caption = std::move(caption); notify("Tool", id); }
void CommandBar::setToolTip(int id, std::string text) { toolAt(id).toolTip = std::move(text); notify("Tool", id); }
void CommandBar::setChecked(int id, bool on) { toolAt(id).checked = on; notify("Tool", id); }
void CommandBar::setToolEnabled(int id, bool on) { toolAt(id).enabled = on; notify("Tool", id); }
void CommandBar::setToolVisible(int id, bool on) { toolAt(id).visible = on; notify("Tool", id); }
void CommandBar::setSeparator(int id, bool on) {
    toolAt(id).separator = on;
    notify("Tool", id);
}

void CommandBar::setTag(int id, std::string tag) { toolAt(id).tag = std::move(tag); }
void CommandBar::setPicture(int id, std::string picture) { toolAt(id).picture = std::move(picture); notify("Tool", id); }

// Nothing is registered elsewhere: preHandleKey compares the stored pair on each key press, so a
// new shortcut works at once. A key code of 0 never matches.
void CommandBar::setShortcut(int id, int keyCode, int shift) {
    toolAt(id).shortcutKey = keyCode;
    toolAt(id).shortcutShift = shift;
}

void CommandBar::setBandVisible(const std::string& b, bool on) { bandAt(b).visible = on; notify("Bands"); }
void CommandBar::setBandDocking(const std::string& b, const std::array<int, 6>& d) { bandAt(b).docking = d; notify("Bands"); }
void CommandBar::setBandFlags(const std::string& b, int flags) { bandAt(b).flags = flags; notify("Bands"); }
void CommandBar::setBandType(const std::string& b, int type) { bandAt(b).type = type; notify("Bands"); }

// Overrides how one tool looks in one band, leaving the shared tool alone. The pair 0, 0 means no
// override, so it is erased rather than stored, and bandToolDisplay returns the same pair for a
// missing entry.
void CommandBar::setBandToolDisplay(const std::string& b, int id, int style, int captionPosition) {
    Band& band = bandAt(b);
    if (style == 0 && captionPosition == 0) band.toolDisplay.erase(id);
    else band.toolDisplay[id] = {style, captionPosition};
    notify("Tool", id);
}

std::array<int, 2> CommandBar::bandToolDisplay(const std::string& b, int id) const {
    const Band& found = band(b);
    const auto display = found.toolDisplay.find(id);
    return display != found.toolDisplay.end() ? display->second : std::array<int, 2>{0, 0};
}

// The old index could point past the end of the new list, so the selection is dropped. The text
// shown is left as it was.
void CommandBar::setComboList(int id, std::vector<std::string> list) {
    Tool& t = toolAt(id);
    t.list = std::move(list);
    t.listIndex = -1;
    notify("Tool", id);
}

// Valid indexes run from -1 to the list's size less one; -1 selects nothing and empties the text.
// With three entries, 2 is accepted and 3 throws before anything changes. Unless silent is set,
// ComboSelChange follows once index and text are both in place.
void CommandBar::setComboIndex(int id, int index, bool silent) {
    Tool& t = toolAt(id);
    if (index < -1 || index >= static_cast<int>(t.list.size()))
        throw std::out_of_range(name() + ": tool " + std::to_string(id) + " has no entry " + std::to_string(index));
    t.listIndex = index;
    t.text = index >= 0 ? t.list[static_cast<std::size_t>(index)] : std::string();
    notify("Tool", id);
    if (!silent) raiseTool(Event::ComboSelChange, id);
}

// Leaves listIndex alone, so the text may differ from the selected entry.
void CommandBar::setComboText(int id, std::string text) {
    toolAt(id).text = std::move(text);
    notify("Tool", id);
}

void CommandBar::raiseTool(Event event, int id) {
    EventArgs args;
    args.item = id;
    raise(event, args);
}

// Returns the chosen tool's id after its Click has been raised, or 0 if nothing was chosen or the
// tool is disabled or hidden.
int CommandBar::PopupMenu(const std::string& bandName, int xTwips, int yTwips) {
    // Makes an unknown band throw before any menu is shown.
    band(bandName);
    // The position arrives in twips and the dialog takes pixels: at 15 twips per pixel, 1500
    // becomes 100.
    const int id = dialogs().popup({bandName, xTwips / screen().twipsPerPixelX(), yTwips / screen().twipsPerPixelY()});
    if (id == 0) return 0;
    const Tool& t = tool(id);
    if (!t.enabled || !t.visible) return 0;
    raiseTool(Event::Click, id);
    return id;
}

// Returns true when the key was used up. Tools are tried one after another and the first usable
// match wins; a disabled or hidden tool does not block a later one with the same shortcut.
bool CommandBar::preHandleKey(int keyCode, int shift) {
    for (const auto& [id, t] : tools_)
        if (t.shortcutKey == keyCode && t.shortcutShift == shift && t.enabled && t.visible && keyCode != 0) {
            raiseTool(Event::Click, id);
            // Leaving at once also means the loop does not go on over tools_ after a handler may
            // have changed it.
            return true;
        }
    return false;
}

// Handlers of the Reset event find a bar without tools or bands and can fill it from there.
void CommandBar::Reset() {
    tools_.clear();
    bands_.clear();
    notify("Bands");
    EventArgs args;
    raise(Event::Reset, args);
}

bool CommandBar::Customize() {
    EventArgs args;
    raise(Event::PreCustomizeMenu, args);
    // A handler of PreCustomizeMenu can set cancel; then no notification is sent and the caller
    // gets false.
    if (args.cancel) return false;
    notify("Customize");
    return true;
}

bool CommandBar::writeLayout(const std::string& path, const std::vector<const Band*>& bands) const {
    return platform::rewriteFile(path, [&](std::ostream& out) { return writeLayoutText(out, bands); }).ok;
}

bool CommandBar::writeLayoutText(std::ostream& out, const std::vector<const Band*>& bands) const {
    out << kLayoutHeading << "\n";
    // Collects each tool once, in order of first use: bands listing 5,7 and 7,9 give 5, 7, 9.
    std::vector<int> toolIds;
    for (const Band* b : bands) {
        out << "[Band]\nName=" << escape(b->name) << "\nCaption=" << escape(b->caption) << "\nType=" << b->type
            << "\nVisible=" << (b->visible ? -1 : 0) << "\nDocking=";
        for (std::size_t i = 0; i < b->docking.size(); ++i) out << (i ? "," : "") << b->docking[i];
        out << "\nFlags=" << b->flags << "\nTools=";
        for (std::size_t i = 0; i < b->tools.size(); ++i) {
            out << (i ? "," : "") << b->tools[i];
            if (std::find(toolIds.begin(), toolIds.end(), b->tools[i]) == toolIds.end()) toolIds.push_back(b->tools[i]);
        }
        out << "\n";
    }
    // When as many bands are written as the bar has, tools that stand in no band are added too, so
    // a full layout loses none of them. Saving one band out of several writes only that band's
    // tools.
    if (bands.size() == bands_.size())
        for (const auto& [id, t] : tools_)
            if (std::find(toolIds.begin(), toolIds.end(), id) == toolIds.end()) toolIds.push_back(id);
    for (int id : toolIds) {
        const Tool& t = tool(id);
        out << "[Tool]\nId=" << id << "\nKind=" << static_cast<int>(t.kind) << "\nCaption=" << escape(t.caption)
            << "\nToolTip=" << escape(t.toolTip) << "\nDescription=" << escape(t.description)
            << "\nCategory=" << escape(t.category) << "\nPicture=" << escape(t.picture) << "\nTag=" << escape(t.tag)
            << "\nSubBand=" << escape(t.subBand) << "\nSeparator=" << (t.separator ? -1 : 0)
            << "\nChecked=" << (t.checked ? -1 : 0) << "\nEnabled=" << (t.enabled ? -1 : 0)
            << "\nVisible=" << (t.visible ? -1 : 0) << "\n";
        // The line is left out for a tool without a nameable shortcut, and loadLayout then keeps
        // the shortcut the tool has at that time.
        if (const std::string keys = shortcutName(t.shortcutKey, t.shortcutShift); !keys.empty()) out << "Shortcut=" << keys << "\n";
    }
    return static_cast<bool>(out);
}

bool CommandBar::saveLayout(const std::string& path) const {
    std::vector<const Band*> all;
    for (const auto& b : bands_) all.push_back(&b);
    return writeLayout(path, all);
}

bool CommandBar::saveBand(const std::string& path, const std::string& bandName) const {
    // An unknown band gives false here rather than an exception, and no file is written.
    const Band* b = findBand(bandName);
    return b && writeLayout(path, {b});
}

bool CommandBar::loadLayout(const std::string& path) {
    std::ifstream in = platform::openRegularFile(path);
    std::string line;
    bool tooLong = false;
    if (!in || !platform::readBoundedLine(in, line, tooLong)) return false;
    // Drops the carriage return of files with Windows line ends, which would otherwise spoil the
    // heading comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != kLayoutHeading) return false;
    // Read everything first: a damaged file must leave the bar as it was.
    std::vector<Band> bands;
    // Starts as a copy of the present tools, so tools the file does not mention survive the load,
    // and a refusal midway leaves tools_ untouched.
    std::map<int, Tool> tools = tools_;
    Band* band = nullptr;
    Tool pending;
    bool inTool = false;
    // A tool the file gives no shortcut keeps the one it has (the program's own, or the last layout's).
    bool pendingShortcut = false;
    // Moves the tool being read into the local map. A tool's record has no end mark, so this runs
    // at each new heading and once more after the last line; without a pending tool it does
    // nothing.
    auto flushTool = [&]() {
        if (!inTool) return true;
        if (pending.id == 0) return false;
        Tool& target = tools[pending.id];
        // The combo's list, index and text are not part of a layout file, so they are carried over
        // from the existing tool before the whole record is overwritten.
        const auto keepList = target.list;
        const int keepIndex = target.listIndex;
        const auto keepText = target.text;
        const int keyCode = target.shortcutKey, shift = target.shortcutShift;
        target = pending;
        target.list = keepList;
        target.listIndex = keepIndex;
        target.text = keepText;
        if (!pendingShortcut) {
            target.shortcutKey = keyCode;
            target.shortcutShift = shift;
        }
        inTool = false;
        return true;
    };
    while (platform::readBoundedLine(in, line, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line == "[Band]") {
            if (!flushTool()) return false;
            bands.emplace_back();
            // Set anew after each emplace_back, because growing the vector can move the bands
            // already in it.
            band = &bands.back();
            continue;
        }
        if (line == "[Tool]") {
            if (!flushTool()) return false;
            // With band cleared, the key lines that follow go to the pending tool.
            band = nullptr;
            pending = Tool{};
            pendingShortcut = false;
            inTool = true;
            continue;
        }
        const auto eq = line.find('=');
        // A line that is neither a heading nor a key with a value refuses the whole file.
        if (eq == std::string::npos) return false;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        int number = 0;
        // A number that does not parse makes its condition false and falls through to the last
        // else, so "Type=abc" is refused just like an unknown key.
        if (band) {
            if (key == "Name") band->name = unescape(value);
            else if (key == "Caption") band->caption = unescape(value);
            else if (key == "Type" && parseInt(value, number)) band->type = number;
            else if (key == "Visible" && parseInt(value, number)) band->visible = number != 0;
            else if (key == "Flags" && parseInt(value, number)) band->flags = number;
            else if (key == "Docking") {
                const auto parts = splitComma(value);
                if (parts.size() != band->docking.size()) return false;
                for (std::size_t i = 0; i < parts.size(); ++i)
                    if (!parseInt(parts[i], band->docking[i])) return false;
            } else if (key == "Tools") {
                for (const auto& part : splitComma(value)) {
                    if (!parseInt(part, number)) return false;
                    band->tools.push_back(number);
                }
            } else {
                return false;
            }
        } else if (inTool) {
            // Kind is checked against 0 to 3 before the cast, so no value outside that range
            // becomes a ToolKind.
            if (key == "Id" && parseInt(value, number)) pending.id = number;
            else if (key == "Kind" && parseInt(value, number) && number >= 0 && number <= 3) pending.kind = static_cast<ToolKind>(number);
            else if (key == "Caption") pending.caption = unescape(value);
            else if (key == "ToolTip") pending.toolTip = unescape(value);
            else if (key == "Description") pending.description = unescape(value);
            else if (key == "Category") pending.category = unescape(value);
            else if (key == "Picture") pending.picture = unescape(value);
            else if (key == "Tag") pending.tag = unescape(value);
            else if (key == "SubBand") pending.subBand = unescape(value);
            else if (key == "Separator" && parseInt(value, number)) pending.separator = number != 0;
            else if (key == "Checked" && parseInt(value, number)) pending.checked = number != 0;
            else if (key == "Enabled" && parseInt(value, number)) pending.enabled = number != 0;
            else if (key == "Visible" && parseInt(value, number)) pending.visible = number != 0;
            else if (key == "Shortcut" && parseShortcut(value, pending.shortcutKey, pending.shortcutShift)) pendingShortcut = true;
            else return false;
        } else {
            return false;
        }
    }
    // An overlong line ends the loop just as the end of the file does, so the flag has to be
    // tested here. The last tool is still pending at this point.
    if (tooLong || !flushTool()) return false;
    // Ids are looked up in the merged map, so a band may list a tool that the bar already has but
    // the file does not describe.
    for (const auto& b : bands) {
        if (b.name.empty()) return false;
        for (int id : b.tools)
            if (!tools.count(id)) return false;
    }
    // A file of one band replaces that band and keeps the others.
    for (auto& b : bands) {
        // A replaced band keeps its place in the order and new ones go to the end. If the file
        // names a band twice, the later one wins, as the earlier is already in bands_ by then.
        auto at = std::find_if(bands_.begin(), bands_.end(), [&](const Band& x) { return x.name == b.name; });
        if (at != bands_.end()) *at = std::move(b);
        else bands_.push_back(std::move(b));
    }
    // No check can refuse the file any more once the bands are being replaced, so bands and tools
    // change together, and one notification covers both.
    tools_ = std::move(tools);
    notify("Bands");
    return true;
}

CommandBarUser CommandBar::user() { return CommandBarUser(*this); }

// Unlike the setters, this refuses what a user could not do: a disabled or hidden tool throws
// UserActionError, while an unknown id throws from tool().
void CommandBarUser::click(int id) {
    bar_.requireUsable("click");
    const Tool& t = bar_.tool(id);
    if (!t.enabled || !t.visible) throw UserActionError(bar_.name() + ": tool " + std::to_string(id) + " cannot be clicked");
    // A tool that leads to another band opens it and raises no Click; with no band name set, it is
    // clicked like any other.
    if (t.kind == ToolKind::SubBand && !t.subBand.empty()) {
        openBand(t.subBand);
        return;
    }
    bar_.raiseTool(Event::Click, id);
}

// A user cannot choose "nothing", so -1 is refused here although setComboIndex accepts it.
void CommandBarUser::chooseCombo(int id, int index) {
    bar_.requireUsable("choose in");
    const Tool& t = bar_.tool(id);
    if (!t.enabled || !t.visible || t.kind != ToolKind::Combo)
        throw UserActionError(bar_.name() + ": tool " + std::to_string(id) + " is no usable combo");
    if (index < 0 || index >= static_cast<int>(t.list.size()))
        throw UserActionError(bar_.name() + ": tool " + std::to_string(id) + " has no entry " + std::to_string(index));
    // Set silently because the next line raises the event itself; otherwise handlers would run
    // twice for one choice.
    bar_.setComboIndex(id, index, true);
    bar_.raiseTool(Event::ComboSelChange, id);
}

void CommandBarUser::openBand(const std::string& band) {
    bar_.requireUsable("open a band of");
    // Throws for an unknown band, so BandOpen is raised only for one that exists. The band's
    // visible flag is not changed.
    bar_.band(band);
    EventArgs args;
    args.text = band;
    bar_.raise(Event::BandOpen, args);
}

void CommandBarUser::hover(int id) {
    const Tool& t = bar_.tool(id);
    bar_.raiseTool(Event::MouseEnter, t.id);
    // A tool found in a pop-up band also raises MenuItemEnter, after MouseEnter. The break keeps
    // it to one event even if several pop-ups list the tool.
    for (const auto& b : bar_.bands_)
        if (b.type == ddBTPopup && std::find(b.tools.begin(), b.tools.end(), id) != b.tools.end()) {
            bar_.raiseTool(Event::MenuItemEnter, t.id);
            break;
        }
}

}  // namespace platform::ui

namespace platform::ui {

void CommandBarUser::moveBand(const std::string& band, const std::array<int, 6>& docking) {
    bar_.requireUsable("move a band of");
    // Stores the docking first, so BandMove handlers read the new position; an unknown band throws
    // here and raises nothing.
    bar_.setBandDocking(band, docking);
    EventArgs args;
    args.text = band;
    bar_.raise(Event::BandMove, args);
}

}  // namespace platform::ui
