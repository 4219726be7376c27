/*
 * Carries the command bar's bands, the window style, the print settings and the save-positions
 * tool between the linked PrimaryWindowsTarget and the "[Primary]" section. Reading changes the
 * target step by step and recalculates the bar layout last. Writing first marks the bands to keep,
 * gathers all lines and then replaces the whole section at once. Both directions rely on the same
 * field order, so a change to one needs the same change in the other. Without a linked target
 * neither does anything.
 */
#include "files/settings/PrimarySettings.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/Fields.h"
#include "platform/Link.h"

namespace IOFILES {

namespace {

// Indexed by window number minus 1: window 3 uses "OP PRINT".
constexpr const char* kPrintKeys[5] = {"WS PRINT", "MD PRINT", "OP PRINT", "GR PRINT", "VR PRINT"};
constexpr const char* kPrimaryBands[5] = {"Workspace", "ModelData", "Output", "GraphResults", "VisualReport"};
constexpr const char* kUnsavedBands[3] = {"Align", "Primary", "Nudge"};
constexpr int16_t kToolbarLayoutPathKind = 6;

// Returns at least one field, since an empty text gives one empty field; readBand relies on this
// when it takes fields[0]. Empty fields keep their place, so "a,,b" gives three.
std::vector<std::string> splitFields(const std::string& value) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        fields.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// The overloads share one name so that readPrintFields can pass any property and let its type
// choose the parser.
bool parses(const std::string& field, int16_t& value) {
    int32_t start = 1;
    int16_t status = 0;
    READMOD::ParseNextIntegerField(field, start, 0, value, status);
    return status == 0;
}

bool parses(const std::string& field, int32_t& value) {
    int32_t start = 1;
    int16_t status = 0;
    READMOD::ParseNextLongField(field, start, 0, value, status);
    return status == 0;
}

// Only the two words count; any other text leaves the property as it was.
bool parses(const std::string& field, bool& value) {
    const std::string word = UpperCased(TrimmedBlanks(field));
    if (word == "TRUE") value = true;
    else if (word == "FALSE") value = false;
    else return false;
    return true;
}

const char* boolText(bool value) { return value ? "True" : "False"; }

// Windows 2 to 4 keep only these six.
bool hasAllPrintFields(int16_t window) { return window == 1 || window == 5; }

// Empty when the path list has no entry 6, that is, fewer than seven entries. Callers take an
// empty name as no layout file.
std::string toolbarLayoutFile() {
    if (IOFILES::SettingsState().PathObjs.size() <= static_cast<size_t>(kToolbarLayoutPathKind)) return {};
    return IOFILES::SettingsState().PathObjs[kToolbarLayoutPathKind].FileNameAndPath();
}

bool toolbarLayoutFileExists(const std::string& file) {
    // With an error code the check does not throw on a file system error; such a file counts as
    // missing.
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// Fields are recognised by position alone, in the order printLine writes them.
void readPrintFields(const std::vector<std::string>& fields, int16_t window, PrimaryPrintSettings& p) {
    size_t next = 0;
    auto take = [&](auto& property) {
        if (next < fields.size()) parses(fields[next], property);
        // Moves on even if the field is missing or doesn't parse, so one bad field doesn't shift
        // the others: in "10,x,30" for window 2, the 30 still goes to MarginTop.
        ++next;
    };
    if (hasAllPrintFields(window)) {
        take(p.AllBW);
        take(p.PrintBWIcons);
        take(p.FitToPage);
        take(p.HCenter);
        take(p.VCenter);
    }
    take(p.MarginLeft);
    take(p.MarginRight);
    take(p.MarginTop);
    take(p.MarginBottom);
    take(p.Orientation);
    take(p.PaperSize);
    if (hasAllPrintFields(window)) {
        take(p.PrintBackgroundPicture);
        take(p.PrintGrid);
    }
}

// Windows 1 and 5 give 13 fields, windows 2 to 4 only the six in the middle.
std::string printLine(int16_t window, const PrimaryPrintSettings& p) {
    std::vector<std::string> fields;
    if (hasAllPrintFields(window)) {
        fields = {boolText(p.AllBW), boolText(p.PrintBWIcons), std::to_string(p.FitToPage), boolText(p.HCenter),
                  boolText(p.VCenter)};
    }
    for (const int32_t number : {p.MarginLeft, p.MarginRight, p.MarginTop, p.MarginBottom,
                                 static_cast<int32_t>(p.Orientation), static_cast<int32_t>(p.PaperSize)})
        fields.push_back(std::to_string(number));
    if (hasAllPrintFields(window)) {
        fields.push_back(boolText(p.PrintBackgroundPicture));
        fields.push_back(boolText(p.PrintGrid));
    }
    std::string line = std::string(kPrintKeys[window - 1]) + "=";
    for (size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ",") + fields[i];
    return line;
}

// The value is the band's name followed by its docking properties, 0 to 5.
void readBand(PrimaryWindowsTarget& bar, const std::string& value, const std::string& layoutFile) {
    const std::vector<std::string> fields = splitFields(value);
    const std::string name = TrimmedBlanks(fields[0]);
    int16_t band = bar.FindBand(name);
    // A band the bar doesn't have yet is created; if that fails too, the line is ignored.
    if (band < 0) band = bar.AddBand(name);
    if (band < 0) return;
    int32_t number = 0;
    if (fields.size() > 1 && parses(fields[1], number)) bar.SetBandDocking(band, 0, number);
    // Property 0 is set first because it decides whether the layout is loaded. The other
    // properties follow the load, so the section's values are applied on top of the layout file's.
    if (bar.BandDocking(band, 0) == 1 && toolbarLayoutFileExists(layoutFile)) bar.LoadBandLayout(name, layoutFile);
    for (int16_t property = 1; property < kBandDockingProperties; ++property) {
        // fields[0] is the name, so property 1 is in fields[2] and property 5 in fields[6]. A
        // short line leaves the remaining properties alone.
        const size_t field = static_cast<size_t>(property) + 1;
        if (field < fields.size() && parses(fields[field], number)) bar.SetBandDocking(band, property, number);
    }
}

}  // namespace

void ReadToolbarAndPrintSettings() {
    PrimaryWindowsTarget* bar = Link<PrimaryWindowsTarget>::get();
    if (bar == nullptr) return;
    const LoadedSettingsSection section = LoadSettingsSection("[Primary]");
    if (!section.opened || section.count <= 0) return;
    std::string status;
    int16_t bands = 0;
    SettingsInteger("0.NumToolbars", bands, status);
    const std::string layoutFile = toolbarLayoutFile();
    // The count cannot ask for more lines than the section has.
    const int16_t lastBand = static_cast<int16_t>(std::min<int32_t>(bands, section.count));
    // A count of zero or less reads no bands, and a missing number is skipped without ending the
    // loop.
    for (int16_t k = 1; k <= lastBand; ++k) {
        std::string value;
        if (SettingsText("0.Band" + std::to_string(k), value, status)) readBand(*bar, value, layoutFile);
    }

    // Starts from the current style, so switches without a key keep their state, and sets it back
    // once after all keys are read.
    MainWindowStyle style = bar->Style();
    SettingsBoolean("ShowJctTooltips", style.ShowTooltipsOnJunctions, status);
    SettingsBoolean("ShowToolbarTooltips", style.ShowTooltipsOnToolbars, status);
    SettingsBoolean("ShowToolboxTooltips", style.ShowTooltipsOnToolbox, status);
    SettingsInteger("ToolbarsTextStyle", style.ToolbarsTextStyle, status);
    SettingsBoolean("DockableMainMenu", style.DockableMainMenu, status);
    bar->SetStyle(style);

    for (int16_t window = 1; window <= 5; ++window) {
        std::string value;
        if (!SettingsText(kPrintKeys[window - 1], value, status)) continue;
        PrimaryPrintSettings settings = bar->PrintSettings(window);
        readPrintFields(splitFields(value), window, settings);
        bar->SetPrintSettings(window, settings);
    }

    std::string save;
    // Any text other than "true" in any case unchecks the tool; only a missing key leaves it as it
    // is.
    if (SettingsText("PrimarySave", save, status))
        bar->SetToolChecked(kSaveWindowPositionsTool, UpperCased(TrimmedBlanks(save)) == "TRUE");
    bar->RecalcBarLayout();
}

bool WriteToolbarAndPrintSettings() {
    PrimaryWindowsTarget* bar = Link<PrimaryWindowsTarget>::get();
    if (bar == nullptr) return false;
    // The primary windows' bands are written whichever window is active.
    for (const char* name : kPrimaryBands) {
        const int16_t band = bar->FindBand(name);
        // The loop below writes only bands marked 0, so the marks must be set before it runs.
        if (band >= 0) bar->SetBandWriteMark(band, 0);
    }
    // The layout file is saved only after the user has customized the toolbar; readBand loads
    // bands from this same file.
    if (IOFILES::SettingsState().ToolbarCustomized) {
        const std::string layoutFile = toolbarLayoutFile();
        if (!layoutFile.empty()) bar->SaveBarLayout("", layoutFile);
        IOFILES::SettingsState().ToolbarCustomized = false;
    }

    std::vector<std::string> bandLines;
    for (int16_t band = 0; band < bar->BandCount(); ++band) {
        if (bar->BandWriteMark(band) != 0) continue;
        const std::string name = bar->BandName(band);
        if (std::find(std::begin(kUnsavedBands), std::end(kUnsavedBands), name) != std::end(kUnsavedBands))
            continue;
        // Numbered by lines gathered, not by band index, so skipped bands leave no gap: if band 1
        // is skipped, bands 0 and 2 become Band1 and Band2. The reader counts from 1 up to
        // NumToolbars.
        std::string line = "0.Band" + std::to_string(bandLines.size() + 1) + "= " + name;
        for (int16_t property = 0; property < kBandDockingProperties; ++property)
            line += "," + std::to_string(bar->BandDocking(band, property));
        bandLines.push_back(line);
    }
    std::vector<std::string> lines{"0.NumToolbars= " + std::to_string(bandLines.size())};
    lines.insert(lines.end(), bandLines.begin(), bandLines.end());

    const MainWindowStyle style = bar->Style();
    lines.push_back(std::string("ShowJctTooltips= ") + boolText(style.ShowTooltipsOnJunctions));
    lines.push_back(std::string("ShowToolbarTooltips= ") + boolText(style.ShowTooltipsOnToolbars));
    lines.push_back(std::string("ShowToolboxTooltips= ") + boolText(style.ShowTooltipsOnToolbox));
    lines.push_back("ToolbarsTextStyle= " + std::to_string(style.ToolbarsTextStyle));
    lines.push_back(std::string("DockableMainMenu= ") + boolText(style.DockableMainMenu));
    for (int16_t window = 1; window <= 5; ++window) lines.push_back(printLine(window, bar->PrintSettings(window)));
    lines.push_back(std::string("PrimarySave=") + boolText(bar->IsToolChecked(kSaveWindowPositionsTool)));

    const bool written = ReplaceSettingsSection("[Primary]", lines, false, SettingsWriteFailure::Silent);
    // Needed even if the write failed, since it undoes the marks changed at the start.
    bar->UpdatePrimaryWindowTools();
    return written;
}

// Puts the label just under the lowest visible image. With visible tops 0 and 300, a hidden one at
// 600 and a height of 240, Top is 540. The height is the first image's, shown or not; without
// images Top stays 0.
ToolboxLabelPlacement ToolboxLabelPosition(const ToolboxLabelGeometry& geometry) {
    ToolboxLabelPlacement placement;
    if (!geometry.Images.empty()) {
        int32_t lowest = 0;
        for (const ToolboxLabelGeometry::Image& image : geometry.Images)
            if (image.Visible) lowest = std::max(lowest, image.Top);
        placement.Top = lowest + geometry.Images.front().Height;
    }
    placement.Left = geometry.PixelTwips;
    // Leaves one pixel free on each side: a width of 1500 with 15 twips per pixel gives Left 15
    // and Width 1470.
    placement.Width = geometry.BackgroundWidth - 2 * geometry.PixelTwips;
    return placement;
}

void PositionToolboxLabel() {
    if (PrimaryWindowsTarget* bar = Link<PrimaryWindowsTarget>::get())
        bar->PlaceToolboxLabel(ToolboxLabelPosition(bar->ToolboxGeometry()));
}

}  // namespace IOFILES
