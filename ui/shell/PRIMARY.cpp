// The tool operations by id over the main window's command bar and the primary window registry.
#include "ui/shell/PRIMARY.h"

#include "foundation/TextBasics.h"
#include "platform/ShownText.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Form.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ShellGlobals.h"

namespace PRIMARY {

namespace {

// Translates tool ids and window codes into operations on the main window's command bar. Most
// calls go through barWith, whose null answer covers both a missing main window and an unknown
// tool, so they fall through quietly. The visible, enabled, checked and caption setters for the
// main bar compare first and touch it only for a real change. Switching windows runs in a fixed
// order: SetPrimaryWindow records the new code, has the menus updated, then
// UpdatePrimaryWindowTools reads that code to choose the band to show.
platform::ui::CommandBar* mainBar() {
    MDI_Form* main = SHELL::MainWindow();
    return main != nullptr ? &main->ABR_Main : nullptr;
}

// Callers read bar->tool(toolId) straight after this, so the hasTool test here is what lets them
// do so. The bar is looked up afresh on every call and no pointer is kept.
platform::ui::CommandBar* barWith(int32_t toolId) {
    platform::ui::CommandBar* bar = mainBar();
    return bar != nullptr && bar->hasTool(toolId) ? bar : nullptr;
}

// The bar keeps bool while this interface answers -1 or 0, so callers should test against 0 and
// not against 1.
int16_t asFlag(bool on) { return on ? int16_t{-1} : int16_t{0}; }

// The toolbar band of each window code 1 to 5.
constexpr const char* kWindowBands[] = {"", "Workspace", "ModelData", "Output", "GraphResults", "VisualReport"};

}  // namespace

std::array<platform::ui::Form*, 6>& PrimaryWindowForms() {
    // The braces start every entry as null. The array is handed out by reference, so registering a
    // window means assigning to its slot, and the window code is the index without any shift.
    static std::array<platform::ui::Form*, 6> forms{};
    return forms;
}

platform::ui::Form* GetPrimaryWindowForm(int16_t windowCode) {
    // The range test must come before the cast: a negative code turned into size_t would index far
    // outside the array.
    if (windowCode < 1 || windowCode > 5) return nullptr;
    return PrimaryWindowForms()[static_cast<size_t>(windowCode)];
}

platform::ui::Form* GetPrimaryWindowForm(PrimaryWindow window) { return GetPrimaryWindowForm(static_cast<int16_t>(window)); }

// Titles for people to read. They differ from the band names used for lookup: code 2 is "Model
// Data" here but "ModelData" in kWindowBands, so one cannot stand in for the other.
std::string GetPrimaryWindowTitle(int16_t windowCode) {
    switch (windowCode) {
    case 1: return "Workspace";
    case 2: return "Model Data";
    case 3: return "Output";
    case 4: return "Graph Results";
    case 5: return "Visual Report";
    default: return {};
    }
}

std::string GetToolCategoryName(int16_t bandCode) {
    switch (bandCode) {
    case 0: return "Common";
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return kWindowBands[bandCode];
    case 6: return "Optimization";
    case 980: return "MainMenu";
    case 982: return "PopupBand";
    case 983: return "Primary";
    case 984: return "Align";
    case 985: return "Nudge";
    case 1000: return "MenuFile";
    case 1100: return "MenuEdit";
    case 1200: return "MenuView";
    case 1300: return "MenuAnalysis";
    case 1400: return "MenuOptimization";
    case 1500: return "MenuDatabase";
    case 1600: return "MenuArrange";
    case 1700: return "MenuOptions";
    case 1800: return "MenuWindow";
    case 1900: return "MenuHelp";
    case 2000: return "MenuDeveloper";
    default: return {};
    }
}

int16_t IsMenuBandName(const std::string& name) {
    if (name == GetToolCategoryName(980)) return -1;
    // Steps through 1000, 1100 and so on to 2000, each of which has a name, so an empty string
    // never matches. "MenuHelp" is found at 1900; "PopupBand" is not found and gives 0. The
    // comparison is case-sensitive.
    for (int16_t code = 1000; code <= 2000; code = static_cast<int16_t>(code + 100))
        if (name == GetToolCategoryName(code)) return -1;
    return 0;
}

void SetToolVisible(int32_t toolId, int16_t visible, const std::string&) {
    // Any nonzero value counts as visible; it is reduced to bool before the comparison, so -1 and
    // 1 act alike.
    if (platform::ui::CommandBar* bar = barWith(toolId); bar && bar->tool(toolId).visible != (visible != 0))
        bar->setToolVisible(toolId, visible != 0);
}

void SetToolEnabled(int32_t toolId, int16_t enabled, const std::string&) {
    if (platform::ui::CommandBar* bar = barWith(toolId); bar && bar->tool(toolId).enabled != (enabled != 0))
        bar->setToolEnabled(toolId, enabled != 0);
}

void SetToolCheck(int32_t toolId, int16_t checked, const std::string&) {
    if (platform::ui::CommandBar* bar = barWith(toolId); bar && bar->tool(toolId).checked != (checked != 0))
        bar->setChecked(toolId, checked != 0);
}

void ToggleToolCheck(int32_t toolId) {
    if (platform::ui::CommandBar* bar = barWith(toolId)) bar->setChecked(toolId, !bar->tool(toolId).checked);
}

int16_t IsToolEnabled(int32_t toolId) {
    platform::ui::CommandBar* bar = barWith(toolId);
    // A tool that is not on the bar reads the same as a disabled one.
    return bar != nullptr ? asFlag(bar->tool(toolId).enabled) : int16_t{0};
}

int16_t IsToolChecked(int32_t toolId) {
    platform::ui::CommandBar* bar = barWith(toolId);
    return bar != nullptr ? asFlag(bar->tool(toolId).checked) : int16_t{0};
}

int16_t IsToolVisible(int32_t toolId) {
    platform::ui::CommandBar* bar = barWith(toolId);
    return bar != nullptr ? asFlag(bar->tool(toolId).visible) : int16_t{0};
}

void SetToolCaption(int32_t toolId, const std::string& given, const std::string&) {
    // A file name in a caption (the recent files) keeps its bytes for opening; shown, it is UTF-8.
    const std::string caption = ShownText::withReplacementCharacters(given);
    // Compares the converted text, since that is what the bar was given last time. Comparing the
    // raw bytes would make a name that needed replacement characters look changed on every call.
    if (platform::ui::CommandBar* bar = barWith(toolId); bar && bar->tool(toolId).caption != caption)
        bar->setCaption(toolId, caption);
}

void SetBandToolGroupStart(const std::string& bandName, int32_t toolId, int16_t groupStart) {
    if (bandName.empty()) return;
    platform::ui::CommandBar* bar = barWith(toolId);
    // The band name only has to exist on the bar; whether the tool stands on that band is not
    // checked.
    if (bar == nullptr || bar->findBand(bandName) == nullptr) return;
    // This bar keeps one separator flag per tool, so the tool begins its group wherever it stands. The bar is laid
    // out again only for a change.
    if (bar->tool(toolId).separator == (groupStart != 0)) return;
    bar->setSeparator(toolId, groupStart != 0);
    bar->RecalcLayout();
}

std::string GetToolTag(int32_t toolId, const std::string& bandName) {
    platform::ui::CommandBar* bar = barWith(toolId);
    if (bar == nullptr) return {};
    // An empty band name skips the band test; a name the bar does not know gives an empty tag.
    if (!bandName.empty() && bar->findBand(bandName) == nullptr) return {};
    return bar->tool(toolId).tag;
}

// A choice as the person's: the combo's change event lays out what it shows (the bar sets a combo silently unless
// told otherwise).
void SetToolListIndex(int32_t toolId, int16_t index) {
    if (MDI_Form* main = SHELL::MainWindow(); main && main->ABR_Main.hasTool(toolId))
        main->ABR_Main.setComboIndex(toolId, index, false);
}

int16_t GetBandToolListIndex(int32_t toolId, int16_t bandCode) {
    platform::ui::CommandBar* bar = barWith(toolId);
    if (bar == nullptr || bar->findBand(GetToolCategoryName(bandCode)) == nullptr) return 0;
    const int index = bar->tool(toolId).listIndex;
    // No selection (-1) is reported as 0, the same answer as the first entry.
    return index < 0 ? int16_t{0} : static_cast<int16_t>(index);
}

void ReplaceLastComboEntry(int32_t toolId, const std::string& text) {
    platform::ui::CommandBar* bar = barWith(toolId);
    if (bar == nullptr) return;
    // Works on a copy and hands the whole list back. The index is read before the list is replaced
    // and then set again without a change event. With A, B, C and index 2, the text D gives A, B,
    // D with D selected; an empty list simply gains the entry.
    std::vector<std::string> list = bar->tool(toolId).list;
    const int index = bar->tool(toolId).listIndex;
    if (!list.empty()) list.pop_back();
    list.push_back(text);
    bar->setComboList(toolId, list);
    if (index >= 0 && index < static_cast<int>(list.size())) bar->setComboIndex(toolId, index);
}

// Acts on the bar the caller passes in, not on the main window's.
void SetBarToolVisible(platform::ui::CommandBar& bar, int32_t toolId, int16_t visible) {
    if (bar.hasTool(toolId)) bar.setToolVisible(toolId, visible != 0);
}

void SetBarToolEnabled(platform::ui::CommandBar& bar, int32_t toolId, int16_t enabled) {
    if (bar.hasTool(toolId) && bar.tool(toolId).enabled != (enabled != 0)) bar.setToolEnabled(toolId, enabled != 0);
}

int16_t FindBandIndexByName(const std::string& name) {
    platform::ui::CommandBar* bar = mainBar();
    if (bar == nullptr) return -1;
    const std::vector<std::string> names = bar->bandNames();
    // The position follows the order of bandNames, so it is good only until the bands change.
    for (size_t i = 0; i < names.size(); ++i)
        if (TextBasics::equalsIgnoringCase(names[i], name)) return static_cast<int16_t>(i);
    return -1;
}

void UpdatePrimaryWindowTools() {
    MDI_Form* main = SHELL::MainWindow();
    // While a run is in progress the bands stay as they are.
    if (main == nullptr || SHELL::ShellState().RunInProgress != 0) return;
    platform::ui::CommandBar& bar = main->ABR_Main;
    auto show = [&bar](const std::string& band, bool on) {
        if (const platform::ui::Band* found = bar.findBand(band); found && found->visible != on) bar.setBandVisible(band, on);
    };
    // With code 3 active, "Output" is shown and the other four are hidden. An active code outside
    // 1 to 5 hides all five.
    for (int16_t code = 1; code <= 5; ++code) show(kWindowBands[code], code == main->PrimaryWindowActive);
    show(GetToolCategoryName(0), true);
    show(GetToolCategoryName(6), true);
}

void SetPrimaryWindow(int16_t windowCode) {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr || main->PrimaryWindowActive == windowCode) return;
    // Must be set before the two updates, because the band update reads it from the main window.
    main->PrimaryWindowActive = windowCode;
    UpdateMenusForWindow(windowCode);
    UpdatePrimaryWindowTools();
}

int16_t GetLockToolState() {
    constexpr int32_t kLockTool = 1608;
    // The tool's check mark serves as the state, so a bar without the tool answers 0, as for
    // unlocked.
    return IsToolChecked(kLockTool);
}

}  // namespace PRIMARY
