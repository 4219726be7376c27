// The windowless start-up steps shared by the program's start-up and the batch.
#include "files/settings/ProgramStartupSteps.h"

#include "files/OutputParamCatalogue.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "files/Model.h"
#include "files/settings/StartupSettings.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/FileOperations.h"
#include "platform/LineReading.h"
#include "platform/system/Folders.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

#include <filesystem>
#include <string>

namespace IOFILES {

namespace {

void trace(const std::string& text) {
    if (FoundationState().DebugLevel == 4) CommonFiles::WriteDebugLine(text);
}

std::string pathObject(size_t index) { return index < IOFILES::SettingsState().PathObjs.size() ? IOFILES::SettingsState().PathObjs[index].FileNameAndPath() : std::string(); }

}  // namespace

void NameSettingsFiles() {
    FoundationState().HelpFilePath = (std::filesystem::path(platform::system::programFolder()) / "STRAVO.CHM").string();
    IOFILES::SettingsState().SettingsFilePath = pathObject(5);
    // Until the program's window moves it, the settings an earlier version kept in the data folder are read there.
    if (const std::string earlier = EarlierSettingsFile(); !earlier.empty()) IOFILES::SettingsState().SettingsFilePath = earlier;
    SettingsTrace("     *****     ");
    SettingsTrace("Setting Up File Names");
    SettingsTrace("UserData: " + pathObject(1));
    SettingsTrace("NetworkAvailDB: " + pathObject(2));
    SettingsTrace("UserAvailDB: " + pathObject(3));
    SettingsTrace("DefInternalDB: " + pathObject(4));
    SettingsTrace("INI_File: " + pathObject(5));
    SettingsTrace("CustomToolbar: " + pathObject(6));
    SettingsTrace("     *****     ");
}

void ReadSettingsWithoutWriting(const std::function<void()>& readers) {
    namespace fs = std::filesystem;
    const std::string settings = IOFILES::SettingsState().SettingsFilePath;
    if (settings.empty() || !platform::isRegularFile(settings)) return;
    // The readers may write defaults back: they write to a private copy, under a name made unique when it is
    // created (a link planted at a name known in advance would be followed), gone however the reading ends.
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return;
    const fs::path copy = platform::CopyToNewFile(settings, folder, "stravo-settings-");
    if (copy.empty()) return;
    struct Restore {
        std::string settings;
        fs::path copy;
        ~Restore() {
            IOFILES::SettingsState().SettingsFilePath = settings;
            SettingsFileShownPath().clear();
            std::error_code ignored;
            fs::remove(copy, ignored);
        }
    } restore{settings, copy};
    IOFILES::SettingsState().SettingsFilePath = copy.string();
    SettingsFileShownPath() = settings;
    readers();
}

void BuildCommonObjects(const Model& model, bool readSettingsWithoutWriting) {
    trace("Setting up units");
    Units::BuildUnitFamilies(model.ModelUnits());
    trace("Setting up output parameter objects");
    OUTPUT::BuildOutputParameterCatalogue(model);
    // The constraint managers come with the optimizer; the extended-time results object and the text buffer are
    // the program's own globals already.
    trace("Setting up constraints");
    trace("Setting up global objects");
    CreateTemplateJct();
    if (JunctionsProgramState().TemplateJct) JunctionsProgramState().TemplateJct->SetMDDefaults();
    PipeTemplateState().TemplatePipe = CPipe(model.PipeGroups());
    model.PipeList().Pipes.assign(1, CPipe(model.PipeGroups()));
    model.PipeList().NumPipes = 0;
    trace("Calling ReadApplicationInitializationFile");
    if (readSettingsWithoutWriting) ReadSettingsWithoutWriting([] { ReadApplicationInitializationFile(); });
    else ReadApplicationInitializationFile();
    trace("Done Calling ReadApplicationInitializationFile");
}

void RunBatchStartup(const Model& model) {
    FoundationState().DebugLevel = 0;
    Version::SetVersionInfo();
    SetRegionalSettings();
    SetupGlobalPaths();
    // A batch names the files but makes none: a missing settings file or database stays missing.
    NameSettingsFiles();
    ReadSettingsWithoutWriting([] { Read_INI_INIControls(); });
    // No automatic saving in a batch: nothing is edited and no main window's timer runs.
    ReadSettingsWithoutWriting([] { ReadGeneralPreferences(1); });
    BuildCommonObjects(model, true);
}

}  // namespace IOFILES
