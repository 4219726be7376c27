// The main window: its start, the layout files of its command bar, the command dispatch, the menu hooks, the combo
// tools and the shutdown question when it is closed.
#include "ui/shell/MDIForm.h"
#include "files/settings/SettingsState.h"
#include "ui/shell/WorkspaceWindowMain.h"

#include <algorithm>
#include <filesystem>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/PrimarySettings.h"
#include "fluids/FluidEquations.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/FoundationState.h"
#include "foundation/TextBasics.h"
#include "platform/system/Folders.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Screen.h"
#include "files/Model.h"
#include "ui/modeldata/InputForm.h"
#include "ui/output/OutputArrangement.h"
#include "ui/output/OutputForm.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"
#include "workspace/WorkspaceEdit.h"

namespace {

using namespace MainTools;

// Milliseconds between two ticks. The number of ticks that leads to a save is kept by the
// auto-save object, not here.
constexpr int kAutoSaveInterval = 60000;
// Opening one of these bands refreshes the menus. The names are compared exactly, so a band
// spelled in another case does not count.
constexpr const char* kMenuBands[] = {"MenuFile",         "MenuEdit",     "MenuView",    "MenuAnalysis",
                                      "MenuOptimization", "MenuDatabase", "MenuArrange", "MenuOptions",
                                      "MenuWindow",       "MenuHelp"};
// "Custom..." has to stay last, because SetToolbarText overwrites the last entry with the percent
// in use. The percent entries must keep the form "75%", since that text is what it searches for.
constexpr const char* kZoomEntries[] = {"100%", "75%", "50%", "25%", "Fit", "Custom..."};
// The order is tied to the tool ids: entry i of the list belongs to the View > Show Data tool
// kShowDataFirst + i, so "Pipes Only" (entry 2) goes with tool 1242.
constexpr const char* kShowEntries[] = {"General, Pipes and Junctions", "Pipes and Junctions Only", "Pipes Only",
                                        "Junctions Only", "General Only"};

// Returns 0 for a window without a combo, such as code 4. Callers test for 0 before they ask the
// bar for the tool.
int32_t comboToolOf(int16_t windowCode) {
    switch (windowCode) {
    case 1: return kWorkspaceZoomCombo;
    case 5: return kVisualReportZoomCombo;
    case 2: return kModelDataShowCombo;
    case 3: return kOutputShowCombo;
    default: return 0;
    }
}

// Reads the version from the tag of the About tool. A layout without that tool, without the
// "MenuHelp" band or without a readable number counts as version 0, and so as older than any
// design version other than 0.
int32_t layoutVersion(const platform::ui::CommandBar& bar) {
    if (!bar.hasTool(kHelpAbout) || bar.findBand("MenuHelp") == nullptr) return 0;
    // std::stoi throws when the tag does not begin with a number or the number is too large.
    // Either case becomes version 0 instead of stopping the start of the window.
    try {
        return std::stoi(bar.tool(kHelpAbout).tag);
    } catch (...) {
        return 0;
    }
}

// An index past the end of the list gives an empty string, which load() takes as "no such file".
std::string pathObjectFile(size_t index) {
    return index < IOFILES::SettingsState().PathObjs.size() ? IOFILES::SettingsState().PathObjs[index].FileNameAndPath() : std::string();
}
std::string pathObjectName(size_t index) {
    return index < IOFILES::SettingsState().PathObjs.size() ? IOFILES::SettingsState().PathObjs[index].FileName : std::string();
}

// The one owner of the main window. As a local static it is made at the first call, so it does not
// depend on the initialization order of other globals.
std::unique_ptr<MDI_Form>& mainWindowSlot() {
    static std::unique_ptr<MDI_Form> form;
    return form;
}

}  // namespace

// Connects the handlers first and then sets the starting values. Layouts are read later, at the
// Load event, and until that has finished initializing_ keeps combo changes from running anything.
MDI_Form::MDI_Form() : Form("MDI_Form") {
    on(platform::ui::Event::Load, [this](platform::ui::EventArgs&) { load(); });
    // Exactly -1 cancels the closing; any other result lets it go on.
    on(platform::ui::Event::QueryUnload, [this](platform::ui::EventArgs& args) {
        if (queryUnload(args.mode) == -1) args.cancel = true;
    });
    ABR_Main.on(platform::ui::Event::Click, [this](platform::ui::EventArgs& args) { ABR_Main_Click(args.item); });
    SBR_StatusBar.on(platform::ui::Event::DblClick, [this](platform::ui::EventArgs& args) { SBR_StatusBar_PanelDblClick(args.item); });
    ABR_Main.on(platform::ui::Event::BandOpen, [this](platform::ui::EventArgs& args) { ABR_Main_BandOpen(args.text); });
    ABR_Main.on(platform::ui::Event::MenuItemEnter, [this](platform::ui::EventArgs& args) { ABR_Main_MenuItemEnter(args.item); });
    // On screen the pointer enters a drop-down of a menu before its band opens: the drop-downs that share one band
    // (the units of the help documents, the align targets) learn there which entry they were opened from.
    ABR_Main.on(platform::ui::Event::MouseEnter, [this](platform::ui::EventArgs& args) { ABR_Main_MenuItemEnter(args.item); });
    ABR_Main.on(platform::ui::Event::ComboSelChange, [this](platform::ui::EventArgs& args) { ABR_Main_ComboSelChange(args.item); });
    ABR_Main.on(platform::ui::Event::Reset, [this](platform::ui::EventArgs& args) { ABR_Main_Reset(args.text); });
    ABR_Main.on(platform::ui::Event::PreCustomizeMenu, [this](platform::ui::EventArgs&) { ABR_Main_PreCustomizeMenu(); });
    // The bar takes its new width first, because the scenario name is then shortened to fit its
    // panel.
    on(platform::ui::Event::Resize, [this](platform::ui::EventArgs&) {
        alignStatusBar();
        ShowCurrentScenario();
    });
    on(platform::ui::Event::Terminate, [](platform::ui::EventArgs&) { SHELL::ReleaseAutoSave(); });
    // Every minute counts towards the automatic save while the general preference has it on.
    TIM_AutoSave.on(platform::ui::Event::Timer, [](platform::ui::EventArgs&) {
        if (IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled == 0) return;
        if (SHELL::CAutoSave* autoSave = SHELL::AutoSave()) autoSave->Increment();
    });
    TIM_AutoSave.setInterval(kAutoSaveInterval);
    // Set before any layout is read, so load() compares against this number. With 0 it would read
    // the version from the bar instead.
    DesignLayoutVersion = SHELL::kBuiltInLayoutVersion;
    // ownCommands_ keeps the object alive, while Commands merely points to the table in use.
    // Commands can therefore be aimed at another table or at null without destroying the window's
    // own.
    ownCommands_ = std::make_unique<SHELL::MainCommands>(*this);
    Commands = ownCommands_.get();
    initialize();
}

MDI_Form::~MDI_Form() = default;

platform::ExpressionEvaluator& MDI_Form::VSAwk() { return FluidEquations::VSAwk(); }

// The switches use -1 for on and 0 for off. The auto-save object made at the end is the one
// released again at the Terminate event.
void MDI_Form::initialize() {
    initializing_ = true;
    comboUpdating_ = false;
    ToolbarsTextStyle = 0;
    ShowTooltipsOnToolbars = -1;
    ShowTooltipsOnToolbox = -1;
    ShowTooltipsOnJunctions = -1;
    DockableMainMenu = -1;
    setupStatusBar();
    SHELL::RenewAutoSave();
}

// Chooses the command bar layout, fills the combos and places the status bar. The order matters:
// the combos need the tools of the final layout, and initializing_ is cleared last so that none of
// this setup counts as a user's choice.
void MDI_Form::load() {
    SHELL::Trace("Starting MDIForm_Load");
    // The version of the layout the window was designed with; the built-in layout file carries the program's.
    SHELL::Trace("GetToolTag TB_HELP_ABOUT 1");
    // Taken before a file is loaded, because afterwards the About tool may carry the tag of that
    // file.
    const int32_t designVersion = DesignLayoutVersion != 0 ? DesignLayoutVersion : layoutVersion(ABR_Main);
    // Path entry 6 is the user's own layout, entry 12 the built-in one. The built-in layout is
    // looked up by file name in the program folder.
    const std::string userLayout = pathObjectFile(6);
    const std::string builtInName = pathObjectName(12);
    SHELL::Trace("Checking FileExists -> " + userLayout);
    auto loadBuiltIn = [&]() {
        SHELL::Trace("BuildFilePath DefaultTBName -> " + builtInName);
        const std::string builtIn = CommonFiles::ResolveStandardPath(builtInName, CommonFiles::kProgramFolder);
        SHELL::Trace("Loading ABR_Main 2 -> " + builtIn);
        if (!builtInName.empty() && CommonFiles::FileExists(builtIn)) ABR_Main.loadLayout(builtIn);
    };
    if (!userLayout.empty() && CommonFiles::FileExists(userLayout)) {
        SHELL::Trace("Loading ABR_Main 1");
        ABR_Main.loadLayout(userLayout);
        SHELL::Trace("GetToolTag TB_HELP_ABOUT 2");
        // The signs of the versions are ignored. With design version 7, a user layout tagged 6 or
        // -6 is replaced and deleted, while one tagged 7 or higher is kept.
        if (std::abs(layoutVersion(ABR_Main)) < std::abs(designVersion)) {
            SHELL::Trace("The Builtin toolbar is newer");
            loadBuiltIn();
            // The overload with an error code does not throw, so a file that cannot be deleted
            // does not stop the start. It would be found too old again at the next one.
            std::error_code error;
            std::filesystem::remove(userLayout, error);
        }
    } else {
        loadBuiltIn();
    }
    SHELL::Trace("Checking EXE_Mode");
    // The developer layout is loaded on top of the one chosen above, and its menu is shown only if
    // the file exists and loads.
    if (!FoundationState().ExeMode) {
        const std::string developer = CommonFiles::ResolveStandardPath("DEVELOPER.TB", CommonFiles::kProgramFolder);
        if (CommonFiles::FileExists(developer) && ABR_Main.loadLayout(developer)) PRIMARY::SetToolVisible(kDeveloperMenu, -1);
    }
    SHELL::Trace("Setup WORKSPACE_WINDOW");
    SetupToolbarCombo(1);
    SHELL::Trace("Setup MODEL_DATA_WINDOW");
    SetupToolbarCombo(2);
    SHELL::Trace("Setup OUTPUT_WINDOW");
    SetupToolbarCombo(3);
    SHELL::Trace("Setup VISUAL_REPORT_WINDOW");
    SetupToolbarCombo(5);
    // Scales the height with the screen resolution. At 15 twips per pixel it stays as it is; at 12
    // a height of 30 becomes 30 * 12 / 15 = 24.
    SBR_StatusBar.setHeight(SBR_StatusBar.height() * platform::ui::screen().twipsPerPixelY() / 15);
    alignStatusBar();
    initializing_ = false;
    SHELL::Trace("Done with MDIForm_Load");
}

void MDI_Form::alignStatusBar() {
    // If the window is lower than the bar, the top stays at 0: an inner height of 20 with a bar of
    // 24 would otherwise give -4.
    const int height = SBR_StatusBar.height();
    SBR_StatusBar.Move(0, std::max(0, scaleHeight() - height), scaleWidth(), height);
}

// Returns the answer PromptSaveChanges leaves in cancel, where -1 keeps the window open.
// unloading_ is true just around that question, so code called from inside it can tell that the
// window is closing.
int16_t MDI_Form::queryUnload(int unloadMode) {
    QuitFlag = 0;
    int16_t cancel = 0;
    unloading_ = true;
    // When the program's own code closes the window, nothing is asked and cancel stays 0.
    if (unloadMode != platform::ui::vbFormCode) WORKMOD::PromptSaveChanges(ShownModel(), 0, cancel);
    unloading_ = false;
    // Every return closes the help windows of the program's help file.
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_CLOSE_ALL, 0);
    return cancel;
}

void MDI_Form::MenuHook() {
    // Not only when another window came in front: what changed outside any command (the view scrolled, another
    // program's text on the clipboard) shows in the menu being opened.
    PRIMARY::UpdateMenusForWindow(PrimaryWindowActive);
}

void MDI_Form::ABR_Main_BandOpen(const std::string& band) {
    for (const char* menu : kMenuBands)
        if (band == menu) MenuHook();
    // The analysis drop-downs check the entry of the model's state when they open.
    if (band == "SMAnalysisType" && Commands != nullptr) Commands->RunCommand(kTimeSimulationMenu);
    if (band == "SMAnalysisVQK" && Commands != nullptr) Commands->RunCommand(kGoalSeekMenu);
    // The name can arrive in any case, so it is compared in upper case here. The loop then finds
    // the bar's own spelling of the band for setBandType.
    const std::string upper = TextBasics::upperCased(band);
    if (upper == "PRIMARY" || upper == "NUDGE" || upper == "ALIGN") {
        for (const std::string& name : ABR_Main.bandNames())
            if (TextBasics::equalsIgnoringCase(name, band)) ABR_Main.setBandType(name, 0);
        // Each opening starts again from pipes and junctions; entering one of the tools 1650 to
        // 1652 afterwards sets the target anew.
        if (upper == "ALIGN") AlignTarget = kAlignPipesAndJunctions;
    }
}

// A remembered choice lasts until another tool of its group is entered. Entering 1651 and then
// 1101 leaves AlignTarget at 1651.
void MDI_Form::ABR_Main_MenuItemEnter(int32_t toolId) {
    if (toolId >= 1650 && toolId <= 1652) AlignTarget = toolId;
    if (toolId == 1906 || toolId == 1910 || toolId == 1951 || toolId == 1952 || toolId == 1953) HelpDocumentTool = toolId;
}

// The sections of the Model Data (2) or Output (3) window that its Show list names, shown and placed: the Model
// Data window's of the model it shows.
void MDI_Form::arrangeShownData(int16_t window) {
    platform::ui::Form* form = PRIMARY::GetPrimaryWindowForm(window);
    if (form == nullptr || !form->isLoaded()) return;
    // The actual type of the form decides, so a form that is neither of the two is left as it is.
    if (auto* modelData = dynamic_cast<InputForm*>(form)) INPUTMOD::ArrangeModelDataWindow(modelData->model(), *modelData);
    else if (auto* output = dynamic_cast<OutputForm*>(form)) OUTPUT::ArrangeOutputWindow(*output);
}

void MDI_Form::ABR_Main_ComboSelChange(int32_t toolId) {
    // Changes made during the start or by the program itself end here, before LastComboCommandTool
    // is touched.
    if (initializing_ || comboUpdating_) return;
    if (!ABR_Main.hasTool(toolId)) return;
    const int entry = ABR_Main.tool(toolId).listIndex;
    int16_t window = 0;
    switch (toolId) {
    case kWorkspaceZoomCombo: window = 1; break;
    case kVisualReportZoomCombo: window = 5; break;
    case kModelDataShowCombo:
    case kOutputShowCombo:
        window = toolId == kModelDataShowCombo ? 2 : 3;
        // The five Show Data tools act as one choice: all are cleared, then the one of the entry
        // is checked. Entry 2 checks tool 1242.
        for (int32_t tool = kShowDataFirst; tool <= kShowDataFirst + 4; ++tool) PRIMARY::SetToolCheck(tool, 0);
        PRIMARY::SetToolCheck(kShowDataFirst + entry, -1);
        break;
    default: return;
    }
    LastComboCommandTool = toolId;
    // The Show lists lay their window out anew; the command of their tool is a click on the list, not a choice.
    if (window == 2 || window == 3) arrangeShownData(window);
    else if (Commands != nullptr) Commands->RunCommand(toolId);
    // Gives the keyboard focus back from the combo to the window it acts on, provided that window
    // can take it.
    if (platform::ui::Form* form = PRIMARY::GetPrimaryWindowForm(window); form && form->isEffectivelyEnabled() && form->visible())
        form->SetFocus();
}

void MDI_Form::ABR_Main_Reset(const std::string& bandName) {
    const std::string builtIn = CommonFiles::ResolveStandardPath(pathObjectName(12), CommonFiles::kProgramFolder);
    if (pathObjectName(12).empty() || !ABR_Main.loadLayout(builtIn)) return;
    // A match on code 4 changes nothing, because that window has no combo to fill.
    for (int16_t code = 1; code <= 5; ++code)
        if (TextBasics::equalsIgnoringCase(PRIMARY::GetToolCategoryName(code), bandName)) SetupToolbarCombo(code);
}

void MDI_Form::ABR_Main_PreCustomizeMenu() {
    // The active window's own band is brought up to date if it is hidden, before the dialog opens.
    const std::string band = PRIMARY::GetToolCategoryName(PrimaryWindowActive);
    if (const platform::ui::Band* found = ABR_Main.findBand(band); found && !found->visible) PRIMARY::UpdatePrimaryWindowTools();
    // Shown in the customize dialog, these open as drop-downs there.
    for (const char* name : {"Primary", "Nudge", "Align"})
        if (ABR_Main.findBand(name) != nullptr) ABR_Main.setBandType(name, 2);
    // Both marks are set as soon as the dialog is asked for, whether or not anything is changed in
    // it.
    SHELL::ShellState().LayoutCustomized = -1;
    IOFILES::SettingsState().ToolbarCustomized = true;
}

// comboUpdating_ is true during the change, so ABR_Main_ComboSelChange ignores an event that it
// raises.
void MDI_Form::SetToolComboIndex(int32_t toolId, int16_t index) {
    if (!ABR_Main.hasTool(toolId)) return;
    comboUpdating_ = true;
    ABR_Main.setComboIndex(toolId, index, false);
    comboUpdating_ = false;
}

void MDI_Form::SetupToolbarCombo(int16_t windowCode) {
    const int32_t tool = comboToolOf(windowCode);
    if (tool == 0 || !ABR_Main.hasTool(tool)) return;
    const platform::ui::Tool& combo = ABR_Main.tool(tool);
    // Read before the list is replaced, so that the same entry can be chosen again. An empty list
    // or an index below 0 falls back to entry 0.
    const int remembered = combo.list.empty() || combo.listIndex < 0 ? 0 : combo.listIndex;
    std::vector<std::string> entries;
    if (tool == kWorkspaceZoomCombo || tool == kVisualReportZoomCombo) entries.assign(std::begin(kZoomEntries), std::end(kZoomEntries));
    else entries.assign(std::begin(kShowEntries), std::end(kShowEntries));
    ABR_Main.setComboList(tool, entries);
    SetToolComboIndex(tool, static_cast<int16_t>(remembered));
    ABR_Main.RecalcLayout();
}

void MDI_Form::SetupAllToolbarCombos() {
    // Code 4 is left out because comboToolOf has no combo for it.
    for (int16_t code : {1, 2, 3, 5}) SetupToolbarCombo(code);
}

// Shows a zoom without running the zoom command. A percent in the list is selected there: 75 gives
// "75%" at index 1. Any other is written into the last entry: 63 gives "(63%) Custom...".
void MDI_Form::SetToolbarText(int16_t windowCode, int16_t zoomPercent) {
    const int32_t tool = windowCode == 1 ? kWorkspaceZoomCombo : windowCode == 5 ? kVisualReportZoomCombo : 0;
    if (tool == 0 || !ABR_Main.hasTool(tool)) return;
    const std::string text = std::to_string(zoomPercent) + "%";
    // A copy, which is edited below and then handed back as the new list.
    std::vector<std::string> list = ABR_Main.tool(tool).list;
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (TextBasics::equalsIgnoringCase(list[i], text)) found = static_cast<int>(i);
    // list.back() below is undefined on an empty vector.
    if (list.empty()) return;
    comboUpdating_ = true;
    if (found >= 0) {
        // Removes a percent that an earlier custom zoom may have left in the last entry.
        list.back() = "Custom...";
        ABR_Main.setComboList(tool, list);
        ABR_Main.setComboIndex(tool, found, true);
        ABR_Main.setComboText(tool, text);
    } else {
        list.back() = "(" + text + ") Custom...";
        ABR_Main.setComboList(tool, list);
        ABR_Main.setComboIndex(tool, static_cast<int>(list.size()) - 1, true);
        ABR_Main.setComboText(tool, list.back());
    }
    comboUpdating_ = false;
    ABR_Main.RecalcLayout();
}

namespace SHELL {

MDI_Form* MainWindow() { return mainWindowSlot().get(); }

MDI_Form& CreateMainWindow() {
    // The new window is built completely before it is stored, so code that calls MainWindow()
    // during the constructor does not get the new window yet; at the first creation it gets null.
    mainWindowSlot() = std::make_unique<MDI_Form>();
    return *mainWindowSlot();
}

void ReleaseMainWindow() {
    // The workspace window goes first, while the main window still exists.
    ReleaseWorkspaceWindow();
    mainWindowSlot().reset();
}

}  // namespace SHELL
