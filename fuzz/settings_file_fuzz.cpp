// The settings file's section readers, the preference group readers, the output control format file reader
// and the control file reader, each given the input as its whole file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/OutputPreferenceFiles.h"
#include "files/settings/PrimarySettings.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "files/settings/WindowLayout.h"
#include "files/settings/PathObjs.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsFile.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "model/pipes/Preferences.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace {

// One folder for the whole run: the program folder, the application-data folder and the settings file.
const std::string& scratchFolder() {
    static const std::string folder = [] {
        const std::string path = fuzzing::scratchFolder("stravo-settings-fuzz").string();
        platform::system::setProgramFolder(path);
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", path.c_str(), 1);
        Version::SetVersionInfo();
        Units::BuildUnitFamilies(OpenModel().ModelUnits());
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        return path;
    }();
    return folder;
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A command bar that takes whatever the [Primary] section asks for, so its reader runs in full.
class FuzzCommandBar final : public IOFILES::PrimaryWindowsTarget {
public:
    int16_t BandCount() const override { return static_cast<int16_t>(names.size()); }
    std::string BandName(int16_t band) const override { return names[band]; }
    int16_t FindBand(const std::string& name) const override {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int16_t>(i);
        return -1;
    }
    int16_t AddBand(const std::string& name) override {
        names.push_back(name);
        docking.emplace_back();
        return static_cast<int16_t>(names.size() - 1);
    }
    int32_t BandDocking(int16_t band, int16_t property) const override { return docking[band][property]; }
    void SetBandDocking(int16_t band, int16_t property, int32_t value) override { docking[band][property] = value; }
    int32_t BandWriteMark(int16_t) const override { return 0; }
    void SetBandWriteMark(int16_t, int32_t) override {}
    void SaveBarLayout(const std::string&, const std::string&) override {}
    void LoadBandLayout(const std::string&, const std::string&) override {}
    void RecalcBarLayout() override {}
    void UpdatePrimaryWindowTools() override {}
    IOFILES::MainWindowStyle Style() const override { return {}; }
    void SetStyle(const IOFILES::MainWindowStyle&) override {}
    IOFILES::PrimaryPrintSettings PrintSettings(int16_t) const override { return {}; }
    void SetPrintSettings(int16_t, const IOFILES::PrimaryPrintSettings&) override {}
    bool IsToolChecked(int32_t) const override { return false; }
    void SetToolChecked(int32_t, bool) override {}
    IOFILES::ToolboxLabelGeometry ToolboxGeometry() const override { return {}; }
    void PlaceToolboxLabel(const IOFILES::ToolboxLabelPlacement&) override {}

    std::vector<std::string> names;
    std::vector<std::array<int32_t, IOFILES::kBandDockingProperties>> docking;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string& folder = scratchFolder();

    writeWhole(folder + "/Control.corvane", body);
    IOFILES::SetupGlobalPaths();
    // The control file may switch the trace on; keep it from growing over the run.
    std::remove((folder + "/GeneralDebugFile.txt").c_str());

    IOFILES::SettingsState().SettingsFilePath = folder + "/Stravo4.ini";
    writeWhole(IOFILES::SettingsState().SettingsFilePath, body);
    IOFILES::ReadGeneralPreferences(1);
    writeWhole(IOFILES::SettingsState().SettingsFilePath, body);
    IOFILES::ReadRecentFiles();
    IOFILES::Read_INI_INIControls();
    IOFILES::ReadAdvancedFeatures();
    IOFILES::ReadHighlightPreferences();
    IOFILES::ReadLanguagePreferences();
    writeWhole(IOFILES::SettingsState().SettingsFilePath, body);
    IOFILES::ReadGraphicsServerSettings();
    IOFILES::ReadPrinterFont();
    IOFILES::ReadAnnotationDefaults();
    IOFILES::Read_INI_Layout();
    {
        FuzzCommandBar bar;
        Link<IOFILES::PrimaryWindowsTarget>::Scoped link{&bar};
        IOFILES::ReadToolbarAndPrintSettings();
        IOFILES::WriteToolbarAndPrintSettings();
    }
    writeWhole(IOFILES::SettingsState().SettingsFilePath, body);
    const Model model = OpenModel();
    IOFILES::ReadWorkspacePreferences(model.WorkspacePrefs(), IOFILES::kDatabaseFirst);
    IOFILES::ReadGraphPreferences(&model.WorkspacePrefs(), IOFILES::kDatabaseFirst);
    IOFILES::ReadToolboxPreferences(IOFILES::kDatabaseFirst);
    IOFILES::ReadUnitPreferences(model, IOFILES::kDatabaseFirst);
    IOFILES::ReadParameterPreferences(model, IOFILES::kDatabaseFirst);
    {
        SolutionControlRecord solution;
        COMPDATA::SetSolutionControlDefaults(solution);
        IOFILES::ReadSolutionPreferences(solution);
        TransientControlRecord transient;
        COMPDATA::SetTimeControlDefaults(transient);
        IOFILES::ReadTransientControlPreferences(transient);
        OptimizationControlRecord goalSeek;
        ScenarioRecordDefaults::SetOptimizationDefaults(goalSeek, true);
        IOFILES::ReadGoalSeekPreferences(goalSeek);
        const Model model = OpenModel();
        FilesModelModuleState& files = model.Files();
        OutputControlRecord output;
        IOFILES::ReadOutputPreferences(files, IOFILES::kDatabaseFirst, output);
        // An output control format file the user recalls is any file with the section.
        OutputControlRecord recalled;
        IOFILES::ReadOutputPreferencesFile(files, IOFILES::SettingsState().SettingsFilePath, recalled);
        VisualReportControlRecord visualReport;
        IOFILES::ReadVisualReportPreferences(files, model.WorkspacePrefs(), IOFILES::kDatabaseFirst, visualReport);
    }
    IOFILES::ReplaceSettingsSection("[Last Files]", {"1=x"}, true, IOFILES::SettingsWriteFailure::Silent);
    return 0;
}
