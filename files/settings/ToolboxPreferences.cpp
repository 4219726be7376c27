/*
 * Keeps the toolbox's tool order, icons and two switches in SettingsState().ToolboxTools, turns
 * them into key lines and back, and works out where the tool images go. Opening the section is
 * left to ReadPreferenceGroup, which is given callbacks for the defaults, the values and the
 * fallback. Reading and writing both depend on the built-in defaults being loaded, and take a
 * DefaultPosition of 0 for tool 1 as the sign that they are not. The layout step reads the same
 * positions and also clears those of types the program does not offer.
 */
#include "files/settings/ToolboxPreferences.h"

#include "files/settings/PrimarySettings.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>

#include "files/DatabaseObject.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/Fields.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"

namespace {

// The highest type code. Arrays are sized kTypes + 1 so that a code, or a place, is its own index
// and element 0 stays unused.
constexpr int16_t kTypes = 27;

// Code and place are separate numbers: {21, 11, 3} puts type 21 at place 11, which moves type 11
// to place 12.
struct DefaultTool {
    int16_t code, position, icon;
};

// Types not listed here are not offered in the toolbox: place 0, icon 1.
constexpr DefaultTool kDefaultTools[] = {
    {1, 1, 8},   {2, 2, 7},   {3, 3, 24},  {4, 4, 13},  {5, 5, 3},   {6, 6, 3},   {7, 7, 3},
    {8, 8, 3},   {9, 9, 6},   {10, 10, 3}, {21, 11, 3}, {11, 12, 3}, {12, 13, 3}, {13, 14, 3},
    {14, 15, 3}, {15, 16, 4}, {16, 17, 5}, {17, 18, 14}, {26, 19, 1}, {20, 20, 3},
};

// The 16-bit numbers of a list; an empty field reads as 0.
std::vector<int16_t> numbersOf(const std::string& value) {
    std::vector<int16_t> numbers;
    int32_t position = 1;
    for (;;) {
        std::string field;
        int16_t status = 0;
        READMOD::ParseNextStringField(value, position, 0, field, status, true);
        if (status > 0) break;
        // An empty field must still add an entry, or later numbers would slip to the wrong code:
        // "4,,3" becomes 4, 0, 3, and the 3 stays with the third code.
        numbers.push_back(status == READMOD::kFieldRead ? CommonNumbers::ParseInteger(field) : int16_t{0});
    }
    return numbers;
}

std::string listText(const std::vector<int16_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

// Leaves the nested readers at the first damaged entry; ReadToolboxPreferenceValues catches it and
// puts the defaults back, so no half-read section remains.
struct ToolboxReadError : std::runtime_error {
    ToolboxReadError() : std::runtime_error("Reading Toolbox Preferences") {}
};

// Sets the icon or rotation of the listed codes; a number for a code outside 1..27 is a damaged section.
void readIcons(KeyLineReader& reader, const char* key, const std::vector<int16_t>& codes, int16_t ToolboxTool::*field) {
    std::string value;
    // The icon and rotation lists are optional: without the key the tools keep what they have.
    if (!reader.find(key, value)) return;
    const std::vector<int16_t> numbers = numbersOf(value);
    // Numbers pair with codes by index, and pairing stops at the shorter list.
    for (size_t k = 0; k < codes.size() && k < numbers.size(); ++k) {
        // 0 or less keeps the present value, so a rotation of 0 counts on the defaults having been
        // loaded. This test comes before the range check: for codes 1,30 the icons 4,0 pass, while
        // 4,5 are damage.
        if (numbers[k] <= 0) continue;
        if (codes[k] < 1 || codes[k] > kTypes) throw ToolboxReadError();
        IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(codes[k])].*field = numbers[k];
    }
}

// Places the listed codes (place k, or -k for the not-used list); returns the codes as listed.
std::vector<int16_t> placeTools(KeyLineReader& reader, const char* key, int16_t count, bool used,
                                std::array<bool, kTypes + 1>& unplaced) {
    std::string value;
    if (!reader.find(key, value)) throw ToolboxReadError();
    std::vector<int16_t> codes = numbersOf(value);
    // The count rules over the list: with a count of 2, "18,30,1" is cut to 18 and 30. Callers
    // pass a count above 0, which the cast to size_t needs.
    if (codes.size() > static_cast<size_t>(count)) codes.resize(static_cast<size_t>(count));
    for (size_t k = 0; k < codes.size(); ++k) {
        const int16_t c = codes[k];
        // A code that is out of range or not offered is passed over but still uses up its place:
        // in "18,8" type 18 is skipped and type 8 gets place 2.
        if (c < 1 || c > kTypes || IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)].DefaultPosition == 0) continue;
        const int16_t place = static_cast<int16_t>(k + 1);
        IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)].Position = used ? place : static_cast<int16_t>(-place);
        unplaced[static_cast<size_t>(c)] = false;
    }
    // Skipped codes stay in the result, because the icon lists are matched to it entry by entry.
    return codes;
}

// Rounds halves to the even neighbour (2.5 to 2, 3.5 to 4) whatever rounding mode is in force.
// nearbyint follows the current mode, so the mode is set for the call and then put back for the
// caller.
float roundedToEven(double value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double result = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<float>(result);
}

}  // namespace

namespace COMPDATA {

int16_t BuiltInToolIcon(int16_t jctType) {
    for (const DefaultTool& d : kDefaultTools)
        if (d.code == jctType) return d.icon;
    return 1;
}

void LoadToolboxPrefDefaults() {
    // Replacing the whole record also turns both shortcut switches back on, their initial value.
    IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
    // Icon 1 goes to all types first, so that those missing from the table keep it after the next
    // loop.
    for (int16_t c = 1; c <= kTypes; ++c) IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)].DefaultIcon = 1;
    for (const DefaultTool& d : kDefaultTools) {
        ToolboxTool& tool = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(d.code)];
        tool.DefaultPosition = d.position;
        tool.DefaultIcon = d.icon;
    }
    // The working values are copied in a pass of their own, once the table has filled in the
    // defaults.
    for (int16_t c = 1; c <= kTypes; ++c) {
        ToolboxTool& tool = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)];
        tool.Position = tool.DefaultPosition;
        tool.IconIndex = tool.DefaultIcon;
        tool.IconRotation = 0;
    }
}

}  // namespace COMPDATA

namespace DIALOG {

std::vector<std::string> WriteToolboxSettings() {
    // A toolbox never loaded is written as the built-in one, which is what reading it back would give.
    if (IOFILES::SettingsState().ToolboxTools.Tools[1].DefaultPosition == 0) COMPDATA::LoadToolboxPrefDefaults();
    // Both arrays turn the positions inside out, from code to place: with type 8 at place 1,
    // used[1] is 8. A 0 marks a place nobody holds.
    std::vector<int16_t> used(kTypes + 1, 0), notUsed(kTypes + 1, 0);
    int16_t usedCount = 0, notUsedCount = 0;
    for (int16_t c = 1; c <= kTypes; ++c) {
        const int16_t p = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)].Position;
        if (p >= 1 && p <= kTypes) used[static_cast<size_t>(p)] = c, ++usedCount;
        if (p <= -1 && p >= -kTypes) notUsed[static_cast<size_t>(-p)] = c, ++notUsedCount;
    }
    // Lists the codes in place order, or the given field of those tools when field is not null.
    // Empty places are skipped alike in each list, so codes, icons and rotations stay matched, and
    // gaps in the numbering close up when the lists are read back.
    auto inPlaceOrder = [](const std::vector<int16_t>& byPlace, int16_t ToolboxTool::*field) {
        std::vector<int16_t> values;
        for (size_t p = 1; p < byPlace.size(); ++p)
            if (byPlace[p] != 0)
                values.push_back(field ? IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(byPlace[p])].*field : byPlace[p]);
        return values;
    };
    std::vector<std::string> lines{
        "NumberOfToolsUsed=" + std::to_string(usedCount),
        "ToolsUsed=" + listText(inPlaceOrder(used, nullptr)),
        "ToolIcons=" + listText(inPlaceOrder(used, &ToolboxTool::IconIndex)),
        "ToolIconRotation=" + listText(inPlaceOrder(used, &ToolboxTool::IconRotation)),
        "NumberOfToolsNotUsed=" + std::to_string(notUsedCount),
    };
    // The reader looks for these lists when the count is above 0, so with no tools set aside they
    // can be left out.
    if (notUsedCount != 0) {
        lines.push_back("ToolsNotUsed=" + listText(inPlaceOrder(notUsed, nullptr)));
        lines.push_back("ToolsNotUsedIcons=" + listText(inPlaceOrder(notUsed, &ToolboxTool::IconIndex)));
        lines.push_back("ToolsNotUsedIconRotation=" + listText(inPlaceOrder(notUsed, &ToolboxTool::IconRotation)));
    }
    // On is written as -1; the reader takes any number but 0 as on.
    lines.push_back("ShowShortcutButton=" + std::string(IOFILES::SettingsState().ToolboxTools.ShowShortcutButton ? "-1" : "0"));
    lines.push_back("ShowShortcutLabel=" + std::string(IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel ? "-1" : "0"));
    return lines;
}

}  // namespace DIALOG

namespace IOFILES {

void ReadToolboxPreferenceValues(std::string& errorText) {
    // With DefaultPosition at 0 placeTools would pass over all codes, so the defaults must be
    // there before any list is read.
    if (IOFILES::SettingsState().ToolboxTools.Tools[1].DefaultPosition == 0) COMPDATA::LoadToolboxPrefDefaults();
    try {
        KeyLineReader reader;
        // Marks the offered types that no list has named yet; placeTools clears the marks, and
        // what is left is appended at the end.
        std::array<bool, kTypes + 1> unplaced{};
        for (int16_t c = 1; c <= kTypes; ++c) {
            ToolboxTool& tool = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)];
            unplaced[static_cast<size_t>(c)] = tool.DefaultPosition != 0;
            if (tool.DefaultPosition == 0) tool.Position = 0;
        }
        std::string value;
        if (!reader.find("NumberOfToolsUsed", value)) throw ToolboxReadError();
        const int16_t used = CommonNumbers::ParseInteger(value);
        if (used <= 0) throw ToolboxReadError();
        // The codes must be read before their icons, since the icon lists carry no codes of their
        // own.
        const std::vector<int16_t> usedCodes = placeTools(reader, "ToolsUsed", used, true, unplaced);
        readIcons(reader, "ToolIcons", usedCodes, &ToolboxTool::IconIndex);
        readIcons(reader, "ToolIconRotation", usedCodes, &ToolboxTool::IconRotation);
        PositionToolboxLabel();
        // A missing count means no tools set aside. A count above 0 without its "ToolsNotUsed"
        // list is damage, as placeTools then throws.
        int16_t notUsed = 0;
        if (reader.find("NumberOfToolsNotUsed", value)) notUsed = CommonNumbers::ParseInteger(value);
        if (notUsed > 0) {
            const std::vector<int16_t> codes = placeTools(reader, "ToolsNotUsed", notUsed, false, unplaced);
            readIcons(reader, "ToolsNotUsedIcons", codes, &ToolboxTool::IconIndex);
            readIcons(reader, "ToolsNotUsedIconRotation", codes, &ToolboxTool::IconRotation);
        }
        // Just the first number of the value counts, and a value without numbers means off. A
        // missing key leaves the switch as it was.
        auto firstNumber = [](const std::string& text) {
            const std::vector<int16_t> numbers = numbersOf(text);
            return numbers.empty() ? int16_t{0} : numbers.front();
        };
        if (reader.find("ShowShortcutButton", value)) IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = firstNumber(value) != 0;
        if (reader.find("ShowShortcutLabel", value)) IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = firstNumber(value) != 0;
        // Types the section does not name join the end of their list, in type-code order.
        int16_t lastUsed = 0, lastNotUsed = 0;
        // Finds the last place taken on either side by the types that were named. The marked ones
        // are left out because their Position is still the one from before this reading.
        for (int16_t c = 1; c <= kTypes; ++c) {
            const int16_t p = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)].Position;
            if (unplaced[static_cast<size_t>(c)]) continue;
            lastUsed = std::max(lastUsed, p);
            lastNotUsed = std::max<int16_t>(lastNotUsed, static_cast<int16_t>(-p));
        }
        for (int16_t c = 1; c <= kTypes; ++c) {
            if (!unplaced[static_cast<size_t>(c)]) continue;
            ToolboxTool& tool = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)];
            // After "ToolsUsed=8,1" lastUsed is 2, so type 2 gets place 3 and type 3 gets place 4.
            tool.Position = tool.DefaultPosition > 0 ? ++lastUsed : static_cast<int16_t>(-(++lastNotUsed));
        }
        errorText.clear();
    } catch (const std::exception&) {
        platform::Beep();
        COMMON::ShowMessage(kToolboxReadError, platform::vbExclamation);
        // Also undoes places and icons set before the damage was met.
        COMPDATA::LoadToolboxPrefDefaults();
        errorText = "Reading Toolbox Preferences";
    }
}

bool ReadToolboxPreferences(int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 6;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "Toolbox";
    // Loaded ahead of the file, so a section that is not there leaves the built-in toolbox.
    group.defaultsBeforeOpening = [] { COMPDATA::LoadToolboxPrefDefaults(); };
    // The error text can be dropped, because ReadToolboxPreferenceValues has already shown the
    // message and restored the defaults.
    group.readValues = [] {
        std::string error;
        ReadToolboxPreferenceValues(error);
    };
    // Lays the window out again when the failure was reported to the user; a quiet fallback leaves
    // the window alone.
    group.fallback = [](bool messageShown) {
        if (messageShown) ArrangeWorkspaceToolbox();
    };
    return ReadPreferenceGroup(mode, group);
}

bool WriteToolboxPreferences() {
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(6), DIALOG::WriteToolboxSettings(), true,
                                  SettingsWriteFailure::Message);
}

ToolboxLayout ArrangeWorkspaceToolbox(const ToolboxLayoutInput& window) {
    const float px = window.twipsPerPixelX, py = window.twipsPerPixelY;
    const float s = static_cast<float>(window.iconSize);
    // a and b are the offsets of the left and right column and t the top of the first row. With 15
    // twips a pixel and icons of 480: a = 30, b = 480 + 30 - 15 = 495, t = 960 + 60 = 1020. The
    // columns lie 465 apart, so neighbouring images share one pixel.
    const float a = roundedToEven(2.0 * py);
    const float b = roundedToEven(static_cast<double>(s) + a - px);
    float t = roundedToEven(2.0 * s + 4.0 * py);
    ToolboxLayout layout;
    layout.shortcutVisible = IOFILES::SettingsState().ToolboxTools.ShowShortcutButton;
    // The shortcut button pushes the junction tools down by its top and height in full; the
    // selection tool below moves one pixel less.
    if (layout.shortcutVisible) t = roundedToEven(t + window.shortcutTop + window.shortcutHeight);
    layout.selectionToolTop = 2 * py;
    if (layout.shortcutVisible)
        layout.selectionToolTop = layout.selectionToolTop + window.shortcutTop + window.shortcutHeight - py;
    layout.zoomToolTop = layout.selectionToolTop + window.selectionToolHeight - py;
    for (int16_t c = 1; c <= kTypes; ++c) {
        ToolboxTool& tool = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(c)];
        if (Version::IsJctTypeAvailable(c) == 0) {
            // This changes the settings and not just the layout: a type at 0 is left out of both
            // lists when the section is next written.
            tool.Position = 0;
            continue;
        }
        const int16_t p = tool.Position;
        // Tools set aside have a negative position and stay invisible, as their entry in the
        // layout starts.
        if (p < 1) continue;
        ToolboxImagePlace& place = layout.junctionTools[static_cast<size_t>(c)];
        place.visible = true;
        place.size = s;
        // Integer division gives the row: places 5 and 6 both give 2, so with the numbers above
        // their top is 1020 + 2 * 465 = 1950.
        place.top = t + static_cast<float>((p - 1) / 2) * (s - py);
        // Odd places go left and even ones right: place 5 at 30 - 15 = 15, place 6 at 495 - 15 =
        // 480.
        place.left = (p % 2 == 1 ? a : b) - px;
    }
    return layout;
}

void ArrangeWorkspaceToolbox() {
    WorkspaceToolboxWindow* window = Link<WorkspaceToolboxWindow>::get();
    ToolboxLayoutInput input;
    // The null test must come first, since LayoutInput is called through the pointer.
    if (window == nullptr || !window->LayoutInput(input)) {
        // A type the program does not offer still loses its place.
        ArrangeWorkspaceToolbox(input);
        return;
    }
    // The tools are placed before the label, whose own place depends on the lowest tool.
    window->PlaceToolbox(ArrangeWorkspaceToolbox(input));
    PositionToolboxLabel();
}

}  // namespace IOFILES
