// The Options, Help and developer menus' commands: snapping to the grid, the highlight switch, the output
// language, the help viewer, the keyboard shortcuts, the maker's web pages, the help documents and the
// developer switches.
#include <cctype>
#include <filesystem>

#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsState.h"
#include "files/settings/StartupSettings.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/FoundationState.h"
#include "platform/Link.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceSnapping.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "ui/common/InfoForm.h"
#include "ui/shell/CLanguage.h"
#include "ui/shell/ExportCommands.h"
#include "ui/shell/GeneralPreferenceForm.h"
#include "ui/shell/ToolboxPreferenceForm.h"
#include "ui/workspace/WorkspacePreferencesApply.h"
#include "ui/shell/LaterSubsystemWindows.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ProgramHelp.h"
#include "ui/workspace/DupSpecialForm.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace {

using namespace SHELL::MenuSteps;

// Menu handlers here turn a choice into a change of settings or model state, then bring the
// matching check mark into line through PRIMARY. Commands that need the open model fetch it with
// OpenModel; highlight, language and support file go through IOFILES. The preference and shortcut
// windows are local forms shown modally: a ModalError is swallowed and a form still loaded is
// unloaded. Web and guide commands only compose an address or file name and pass it to
// ProgramHelp. The toolbox and workspace commands end with ResetUndo, whatever the person did in
// the window.
constexpr int32_t kSnapToGridTool = 1706;
constexpr int32_t kHighlightTool = 1711;
// Stands for any menu offset above kLastBuiltInLanguage, so the stored language is either an
// offset up to 6 or this one value.
constexpr int16_t kUserLanguage = 99;
constexpr int16_t kLastBuiltInLanguage = 6;

// The maker's addresses, the same as the contact window's.
constexpr const char* kHomePage = "http://www.corvane.example";
constexpr const char* kSupportMail = "support@corvane.example";

// The quick reference the Keyboard Shortcuts window lists.
const std::vector<std::string>& keyboardShortcutLines() {
    // Built on the first call and kept, so the returned reference stays valid. These strings are
    // display text only and bind no keys: a shortcut changed elsewhere has to be changed here by
    // hand.
    static const std::vector<std::string> lines = {
        "",
        "Workspace:",
        "   Enter - open the Specifications window of the selected pipe or junction",
        "   Delete - delete the selected objects",
        "   Arrow keys - move the selected objects one step",
        "   Ctrl+A - select all objects",
        "   Ctrl+C, Ctrl+X, Ctrl+V - copy, cut and paste the selected objects",
        "   Ctrl+Z - undo the last operation",
        "Specifications windows:",
        "   F1 - help",
        "   F2 - highlight the required data",
        "   Ctrl+K - calculator",
    };
    return lines;
}

std::string firstWord(const std::string& text) {
    const std::string trimmed = TextBasics::trimmed(text);
    const size_t end = trimmed.find_first_of(" \t\r\n");
    return end == std::string::npos ? trimmed : trimmed.substr(0, end);
}

std::string lowerCased(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void openWebAddress(const std::string& address) { SHELL::ProgramHelp::OpenWebPage(address); }

}  // namespace

void MDI_Form::MNU_OptionsSnapTo() {
    const Model model = OpenModel();
    // The check mark is taken from GridOn after the call, not from the requested value, so the
    // tool shows what the model's preferences actually hold.
    auto switchSnapping = [&model](bool on) {
        WORKMOD::SetSnapToGridState(model, on);
        PRIMARY::SetToolCheck(kSnapToGridTool, model.WorkspacePrefs().GridOn ? -1 : 0);
    };
    // The tool works as a toggle: when it is already checked, snapping goes off and none of the
    // questions below are asked.
    if (PRIMARY::IsToolChecked(kSnapToGridTool) != 0) {
        switchSnapping(false);
        return;
    }
    bool gridSwitchedOn = false;
    WorkspacePreferences& prefs = model.WorkspacePrefs();
    // A grid size of 0 means no grid exists, and snapping needs one. Cancel returns before
    // anything is written; OK fills in a starting grid through the reference. With size 0 and an
    // empty model, OK leads to size 2, visible lines, snapping on and a redraw, with no second
    // question.
    if (prefs.GridSize == 0) {
        if (platform::MsgBox("Grid not enabled. Do you want to enabled the grid?", platform::vbOKCancel, Version::Texts().AppTitle) ==
            platform::vbCancel)
            return;
        prefs.GridSize = 2;
        prefs.ShowGridLines = true;
        prefs.GridLineStyle = 0;
        // Remembered because GridSize is no longer 0 from here on, and the later steps must still
        // know that the grid is new.
        gridSwitchedOn = true;
        Inform("In the future, the grid properties can be changed in the Workspace Preferences window.");
    }
    bool snapped = false;
    bool switchedOn = false;
    if (model.PipeList().NumPipes > 0 || model.JunctionList().NumJcts > 0) {
        // Yes switches snapping on and moves the existing objects; No switches it on and leaves
        // them where they are. Cancel sets neither flag, so with a grid that was already there
        // snapping stays off, while a grid created just above still switches it on below.
        const platform::MsgBoxResult answer = platform::MsgBox("Snap all current pipes and junctions to the grid?",
                                                               platform::vbYesNoCancel, Version::Texts().AppTitle);
        if (answer == platform::vbYes) {
            switchSnapping(true);
            WORKMOD::SnapSelectionToGrid(model, true, false);
            snapped = switchedOn = true;
        } else if (answer == platform::vbNo) {
            switchSnapping(true);
            switchedOn = true;
        }
    }
    // An empty model with a grid already there switches snapping on too: there is nothing to ask about.
    if (!switchedOn && (gridSwitchedOn || (model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0))) switchSnapping(true);
    // Makes a newly created grid appear when no objects were snapped; the Yes path does not ask
    // for this extra redraw.
    if (gridSwitchedOn && !snapped) RedrawWorkspace();
}

void MDI_Form::MNU_OptionsHighlight() {
    // The flag in the shared settings is the source and the check mark follows it, so the two
    // agree even if the mark was out of step before.
    IOFILES::SettingsState().HighlightPrefs.Highlight = !IOFILES::SettingsState().HighlightPrefs.Highlight;
    PRIMARY::SetToolCheck(kHighlightTool, IOFILES::SettingsState().HighlightPrefs.Highlight ? -1 : 0);
}

void MDI_Form::MNU_OptionsOutputLanguage(int16_t offset) {
    // Offsets up to 6 are stored as they are and higher ones collapse to 99: 6 stays 6, while 7
    // and 8 both become 99. The new value has to be in the settings before the preferences are
    // written and the language is updated.
    IOFILES::SettingsState().Language.OutputLanguage = offset > kLastBuiltInLanguage ? kUserLanguage : offset;
    IOFILES::WriteLanguagePreferences();
    SHELL::Language().UpdateLanguage(OpenModel());
}

void MDI_Form::MNU_OptionsGeneral() {
    GeneralPreferenceForm preferences;
    try {
        preferences.Show(platform::ui::vbModal, this);
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer it: the record stays as it was.
    }
    if (preferences.isLoaded()) preferences.Unload();
}

void MDI_Form::MNU_OptionsToolbox() {
    {
        // The inner block ends the form's lifetime before the undo reset runs.
        ToolboxPreferenceForm preferences(OpenModel());
        try {
            preferences.Show(platform::ui::vbModal, this);
        } catch (const platform::ui::ModalError&) {
            // No one is there to answer it: the toolbox stays as it was.
        }
        if (preferences.isLoaded()) preferences.Unload();
    }
    SHELL::MenuSteps::ResetUndo();
}

void MDI_Form::MNU_OptionsWorkspace() {
    const Model model = OpenModel();
    // A copy, not a reference: it must keep the old values while the window edits the model's
    // record, since the comparison below depends on it.
    const WorkspacePreferences before = model.WorkspacePrefs();
    // Read before the preferences are applied. With no surroundings registered, the snapping step
    // below is skipped.
    const bool hadWindow = Link<WorkspacePreferenceSurroundings>::get() != nullptr;
    WORKMOD::ApplyWorkspacePreferences(model, true, before);
    // A cancelled window leaves nothing to snap or redraw.
    if (hadWindow && !(model.WorkspacePrefs() == before)) WORKMOD::SnapAllToGrid(model, false, before);
    SHELL::MenuSteps::ResetUndo();
}

// The program's help is its own text, shown in a help window: there is no help file viewer on this desktop.
void MDI_Form::MNU_HelpContent() { SHELL::ProgramHelp::ShowContents(); }

void MDI_Form::MNU_HelpOverview() { SHELL::ProgramHelp::ShowOverview(); }

void MDI_Form::MNU_HelpKeyboard(float left, float top) {
    InfoForm info;
    info.Load();
    // A negative coordinate means the caller has no position to give, so the form keeps its own;
    // left and top are judged separately.
    if (left >= 0) info.setLeft(static_cast<int>(left));
    if (top >= 0) info.setTop(static_cast<int>(top));
    info.SizeInfo = 2;
    info.setCaption("Keyboard Shortcuts");
    info.LBL_Header.setCaption("Quick Reference of Workspace and Specifications Window Keyboard Shortcuts:");
    info.HelpTopic = 589;
    const std::vector<std::string>& lines = keyboardShortcutLines();
    try {
        // The second argument is the last index, not the count: the 12 lines above give 11. A line
        // added to the list is picked up without a change here.
        info.ShowDataWithArray(lines, static_cast<int>(lines.size()) - 1, true, true);
    } catch (const platform::ui::ModalError&) {
        // No one is there to read it.
    }
    if (info.isLoaded()) info.Unload();
}

void MDI_Form::MNU_HelpHomePage() {
    const std::string support = IOFILES::ReadSupportFile();
    if (!support.empty() && TextBasics::upperCased(support.substr(0, 7)) == "HTTP://") openWebAddress(firstWord(support));
    else openWebAddress(kHomePage);
}

void MDI_Form::MNU_HelpInternetSupport() {
    // The third line of the support file may name the support address.
    const std::string support = IOFILES::ReadSupportFile();
    // npos stands for "no third line". Each search moves past the two characters of a line break:
    // in "a\r\nb\r\nmailto:x" the breaks are at 1 and 4, so the third line starts at 6.
    size_t third = std::string::npos;
    if (const size_t first = support.find("\r\n"); first != std::string::npos) {
        if (const size_t second = support.find("\r\n", first + 2); second != std::string::npos) third = second + 2;
    }
    // The npos test must come first, because compare throws for a position beyond the end. A third
    // line that is empty at the very end of the text is fine: it simply does not match. Unlike the
    // home page test, this prefix is case-sensitive.
    if (third != std::string::npos && support.compare(third, 7, "mailto:") == 0) openWebAddress(firstWord(support.substr(third)));
    else openWebAddress(std::string("mailto:") + kSupportMail);
}

void MDI_Form::MNU_HelpLatestRelease() {
    // The product name becomes a lower-case path segment: a name "Abc" gives
    // "/products/abc/release.php".
    openWebAddress(std::string(kHomePage) + "/products/" + lowerCased(Version::Texts().ProductName) + "/release.php");
}

void MDI_Form::MNU_HelpDocument(int32_t documentTool, int32_t variantTool) {
    // Two variant values select SI units; any other value means English units.
    const bool si = variantTool == 1961 || variantTool == 1;
    // The examples are the same models in either units: the models carry their units.
    if (documentTool == 1906) {
        SHELL::ProgramHelp::ShowExamples();
        return;
    }
    std::string suffix, title;
    if (documentTool == 1910 || documentTool == 1952) {
        suffix = " Quick Start";
        title = "Quick Start Guide";
    } else if (documentTool == 1951) {
        suffix = " Users Guide";
        title = "User's Guide";
    } else if (documentTool == 1953) {
        suffix = " Modules Guide";
        title = "Modules Guide";
    } else {
        return;
    }
    // Document 1951 with variant 1 gives the product name and version followed by " Users Guide
    // SI.pdf", shown under the title "User's Guide (SI units)". The suffixes are part of file
    // names, so they must match the documents exactly.
    const std::string file = Version::Texts().ProductNameWithVersion + suffix + (si ? " SI.pdf" : ".pdf");
    SHELL::ProgramHelp::OpenGuide(title + (si ? " (SI units)" : " (English units)"), file);
}

void MDI_Form::MNU_Developer(int32_t toolId) {
    const Model model = OpenModel();
    switch (toolId) {
    case 2006:
        FoundationState().ExeMode = !FoundationState().ExeMode;
        PRIMARY::SetToolCheck(toolId, FoundationState().ExeMode ? -1 : 0);
        break;
    case 2009:
    // Both ids share one conversion; the flag tells it which of the two was chosen.
    case 2010: SHELL::ConvertTeesToBranches(model, toolId == 2009); break;
    case 2011: PRIMARY::SetToolVisible(MainTools::kDeveloperMenu, 0); break;
    case 2012: {
        // The size test guards index 12: a shorter path list gives an empty name, and no layout is
        // loaded.
        const std::string builtIn = IOFILES::SettingsState().PathObjs.size() > 12 ? IOFILES::SettingsState().PathObjs[12].FileName : std::string();
        // The window combos are set up again only after a layout has loaded. The band update below
        // runs either way, so the active window's band is shown again.
        if (!builtIn.empty() && ABR_Main.loadLayout(CommonFiles::ResolveStandardPath(builtIn, CommonFiles::kProgramFolder)))
            for (int16_t code = 1; code <= 5; ++code) SetupToolbarCombo(code);
        PRIMARY::UpdatePrimaryWindowTools();
        break;
    }
    case 2022:
        if (model.Files().ScenarioManager) model.Files().ScenarioManager->ClearCurrentArchive(false, false);
        break;
    case 2023: {
        DupSpecialForm increments(model);
        increments.Load();
        increments.ShowIncrPipeJct();
        if (increments.isLoaded()) increments.Unload();
        break;
    }
    case 2016:
        PRIMARY::ToggleToolCheck(toolId);
        FoundationState().DebugLevel = PRIMARY::IsToolChecked(2017) != 0 ? 2 : 1;
        break;
    case 2017:
        PRIMARY::ToggleToolCheck(toolId);
        FoundationState().DebugLevel = 2;
        break;
    case 2020:
        // Does nothing unless optimizer windows have been registered through Link.
        if (OptimizerWindows* optimizer = Link<OptimizerWindows>::get()) optimizer->ViewOptimizerOutputFile(model);
        break;
    // An id without a case of its own only flips its check mark, so its state lives in the command
    // bar alone.
    default: PRIMARY::ToggleToolCheck(toolId); break;
    }
}
