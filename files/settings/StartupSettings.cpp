/*
 * Runs the section readers and writers of the settings file in fixed orders: the application's
 * sections, the preference groups for a given mode, and the sections saved at shutdown. The run
 * functions only name steps and hand them to a SettingsSteps object, so another implementation can
 * stand in; ProgramSettingsSteps turns a step into the call of the real reader or writer. The two
 * reading runs do nothing when the settings file does not open, while the shutdown run goes on
 * past a failed writer and reports it in its result. ReadSupportFile stands apart and returns the
 * first lines of a text file in the program folder.
 */
#include "files/settings/StartupSettings.h"

#include <fstream>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/PrimarySettings.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "files/settings/WindowLayout.h"
#include "platform/Link.h"
#include "platform/LineReading.h"
#include "platform/system/Folders.h"

namespace {

// The tool whose check mark decides whether the shutdown run writes the window layout.
constexpr int32_t kSaveWindowPositionsOnExitTool = 1635;

// The stream is a temporary and closes before the function returns. An empty path counts as a file
// that does not open, so a run made before the path is fixed reads nothing.
bool settingsFileOpens() { return static_cast<bool>(IOFILES::OpenSettingsInput(IOFILES::SettingsState().SettingsFilePath)); }

// Built on the first call and shared by the overloads that take no steps object; it is given no
// model, unlike the one Read_INI_File builds.
IOFILES::ProgramSettingsSteps& programSteps() {
    static IOFILES::ProgramSettingsSteps steps;
    return steps;
}

}  // namespace

namespace IOFILES {

// Only the general preferences and the groups use the mode. A step whose model or linked window is
// absent is skipped without a report.
void ProgramSettingsSteps::Read(SettingsStep step, int16_t mode) {
    WindowPreferenceGroups* windows = Link<WindowPreferenceGroups>::get();
    switch (step) {
    case SettingsStep::Highlight: ReadHighlightPreferences(); break;
    case SettingsStep::LastFiles: ReadRecentFiles(); break;
    case SettingsStep::Primary: ReadToolbarAndPrintSettings(); break;
    case SettingsStep::Language: ReadLanguagePreferences(); break;
    case SettingsStep::GeneralPreferences: ReadGeneralPreferences(mode); break;
    case SettingsStep::AdvancedFeatures: ReadAdvancedFeatures(); break;
    case SettingsStep::PrinterFont: ReadPrinterFont(); break;
    case SettingsStep::UnitGroup:
        if (model_) ReadUnitPreferences(*model_, mode);
        break;
    case SettingsStep::ModelDataGroup:
        if (windows) windows->ReadModelDataPreferences(mode);
        break;
    case SettingsStep::ToolboxGroup: ReadToolboxPreferences(mode); break;
    case SettingsStep::ParameterGroup:
        if (model_) ReadParameterPreferences(*model_, mode);
        break;
    case SettingsStep::WorkspaceGroup:
        if (model_) ReadWorkspacePreferences(model_->WorkspacePrefs(), mode);
        break;
    // Read even without a model, unlike the other steps that use one; the null pointer then stands
    // for the absent workspace preferences.
    case SettingsStep::GraphGroup: ReadGraphPreferences(model_ ? &model_->WorkspacePrefs() : nullptr, mode); break;
    case SettingsStep::Layout: Read_INI_Layout(); break;
    }
}

bool ProgramSettingsSteps::Write(SettingsStep step) {
    switch (step) {
    case SettingsStep::LastFiles: return WriteRecentFiles();
    case SettingsStep::Highlight: return WriteHighlightPreferences();
    case SettingsStep::GeneralPreferences: return WriteGeneralPreferences();
    case SettingsStep::Primary: return WriteToolbarAndPrintSettings();
    case SettingsStep::Layout: return WriteWindowLayout();
    // A step without a writer counts as failed, so it cannot pass for a section that was saved.
    default: return false;
    }
}

// With no window linked the answer is no, and the stored layout stays as it is.
bool ProgramSettingsSteps::SaveWindowPositionsOnExit() const {
    const PrimaryWindowsTarget* windows = Link<PrimaryWindowsTarget>::get();
    return windows != nullptr && windows->IsToolChecked(kSaveWindowPositionsOnExitTool);
}

void ReadApplicationInitializationFile(SettingsSteps& steps) {
    if (!settingsFileOpens()) return;
    steps.Read(SettingsStep::Highlight, 0);
    steps.Read(SettingsStep::LastFiles, 0);
    steps.Read(SettingsStep::Primary, 0);
    steps.Read(SettingsStep::Language, 0);
    steps.Read(SettingsStep::GeneralPreferences, 0);
    steps.Read(SettingsStep::AdvancedFeatures, 0);
    steps.Read(SettingsStep::PrinterFont, 0);
}

void ReadApplicationInitializationFile() { ReadApplicationInitializationFile(programSteps()); }

// When the file does not open no step runs, so the groups keep the values they had.
void Read_INI_File(int16_t mode, SettingsSteps& steps) {
    if (!settingsFileOpens()) return;
    for (SettingsStep step : {SettingsStep::UnitGroup, SettingsStep::ModelDataGroup, SettingsStep::ToolboxGroup,
                              SettingsStep::ParameterGroup, SettingsStep::WorkspaceGroup, SettingsStep::GraphGroup})
        steps.Read(step, mode);
}

// The steps object lives for this call only, as the model can differ from one call to the next.
void Read_INI_File(const Model& model, int16_t mode) {
    ProgramSettingsSteps steps(model);
    Read_INI_File(mode, steps);
}

// If Highlight and Primary fail, the remaining writers still run, failedFirst receives Highlight
// and the result is false. On success failedFirst is left untouched, so its value means something
// only after a false.
bool WriteShutdownPreferences(SettingsStep* failedFirst, SettingsSteps& steps) {
    bool all = true;
    auto write = [&](SettingsStep step) {
        if (steps.Write(step)) return;
        // Has to come before the flag is cleared: the flag is still true only at the first
        // failure.
        if (all && failedFirst) *failedFirst = step;
        all = false;
    };
    write(SettingsStep::LastFiles);
    write(SettingsStep::Highlight);
    write(SettingsStep::GeneralPreferences);
    write(SettingsStep::Primary);
    // A layout that was not asked for is not a failure and leaves the result alone.
    if (steps.SaveWindowPositionsOnExit()) write(SettingsStep::Layout);
    return all;
}

bool WriteShutdownPreferences() { return WriteShutdownPreferences(nullptr, programSteps()); }

// Gives at most nine lines, each ended by CR LF. A file that does not open gives the same empty
// text as an empty one.
std::string ReadSupportFile() {
    std::ifstream file = platform::openRegularFile(platform::system::programFolder() + "/support.fil");
    if (!file) return {};
    std::string text, line;
    for (int i = 0; i < 9 && platform::readBoundedLine(file, line); ++i) {
        // Without this a line "a" from a file with CR LF ends would come out with two carriage
        // returns.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line + "\r\n";
    }
    return text;
}

}  // namespace IOFILES
