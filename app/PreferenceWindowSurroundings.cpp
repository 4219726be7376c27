// The preference windows' surroundings: the settings file, the connected databases and the program's results.
#include "app/PreferenceWindowSurroundings.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "app/ModelRunShell.h"
#include "design/cost/CostReport.h"
#include "files/Model.h"
#include "foundation/DocumentChanges.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/databases/Databases.h"
#include "files/settings/OptionSections.h"
#include "files/settings/OutputPreferenceFiles.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PreferenceGroups.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "platform/Link.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "ui/common/ModelChange.h"
#include "ui/filedialogs/SelectScenarioForm.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/DatabaseWindowShell.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

namespace StartUp {

namespace {

// Answers the calls of three preference windows by passing them on to the settings file routines,
// the connected databases, the Output window or the model handed in. The classes keep no data of
// their own, so a change made through them lands in the model or in program-wide state. The
// helpers at the top hold the work the windows share, which keeps a database flag, a change mark
// or a settings file check the same whichever window asks. For preferences from a database, the
// search gives a flag and a list position, and that position then names the database in the later
// calls that load its section or set its flag.
constexpr int16_t kPipeKind = 2;
// The item number handed to the shell's SetCheckListStatus by SetOutputControlChecklistItem.
constexpr int16_t kOutputChecklistItem = 1;

// The check reports through its argument, and zero there means usable. Starting from 0 matters,
// because a check that leaves the argument alone then counts as passed.
bool settingsFileUsable() {
    int16_t failed = 0;
    WORKMOD::CheckUserDefaultsFile(failed);
    return failed == 0;
}

// The windows settle the results themselves (rebuilt in the new units, or cleared): the change counts for the save
// question and the Model Data window's refresh only.
void markModelChanged(const Model& model) {
    // Receives the call's report of a cancel, which is not handed on to the window.
    bool cancelled = false;
    COMPDATA::MarkModelChanged(model, false, false, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
}

// The window opened over the active one; with no results handed (an opener with no run) no object has an output value.
bool selectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType, std::vector<int32_t>& indexes) {
    // Declared here rather than inside the call so that the reference handed over stays valid
    // until the selection returns.
    NoSelectSpecialResults none;
    return WORKMOD::SelectSpecialIndexes(model, results ? *results : none, objType, indexes, platform::ui::activeForm());
}

// Help goes through the link to the application shell. With no shell linked the request is dropped
// without a message.
void showHelpTopic(int32_t contextId) {
    if (auto* shell = Link<SystemPropertiesFormLinks::ApplicationShell>::get()) shell->ShowHelpTopic(contextId);
}

// The first connected database that supplies the section: its flag (0 none, 1 in use, 2 held unused).
int16_t preferenceDatabase(int16_t section, int16_t& index, std::string& description) {
    // The kind stays 0 unless the search sets it. The description is written only when a database
    // was found at a position in the list; otherwise the caller's string keeps what it held, so
    // look at the returned flag before using it.
    int16_t kind = 0;
    OUTPUT::FindPreferenceDatabase(section, kind, index);
    if (kind != 0 && DatabasesState().Databases.IsPosition(index)) description = DatabasesState().Databases(index).Description;
    return kind;
}

// A position that is not in the list is ignored, so an index that names no database changes no
// flag.
void setDatabaseFlag(int16_t index, int16_t section, int16_t flag) {
    if (DatabasesState().Databases.IsPosition(index)) DatabasesState().Databases(index).DBField(section, flag);
}

// Loads the database's section of that heading into the section table; false when it has none.
bool loadDatabaseSection(int16_t index, int16_t section) {
    if (!DatabasesState().Databases.IsPosition(index)) return false;
    // A preference section comes from an engineering database, never the knowledge-base cost output.
    std::ifstream file = platform::openRegularFile(DatabasesState().Databases(index).CheckDBFileName(nullptr));
    // A file that cannot be opened ends here, before LoadFileSection is called, so this call puts
    // nothing in the section table.
    if (!file) return false;
    int32_t count = 0;
    // Only a count above zero is a success. LoadDatabasePreferences relies on this to read values
    // only after a section was loaded.
    READMOD::LoadFileSection(file, CDatabaseObject::GetDBSectionHeader(section), count);
    return count > 0;
}

}  // namespace

// --- Output Control ---

int16_t OutputControlWindowSurroundings::CurrentScenarioNumber(const Model& model) {
    // A model without a scenario manager and a current number of 0 or less both give 1, so the
    // result is at least 1. A current number of 0 gives 1, and 3 gives 3. The manager must be
    // tested before its number is asked for.
    const FilesModelModuleState& files = model.Files();
    return files.ScenarioManager && files.ScenarioManager->CurrentNumber() > 0 ? files.ScenarioManager->CurrentNumber() : int16_t{1};
}

namespace {

// The Output window keeps the filters of the unshown parameter lists: inlet, outlet, average, other.
std::array<int16_t*, 4> unusedFilterFields(int16_t kind) {
    // Returns pointers into the live Output window, so reading and writing share one mapping and
    // one order; position 2 is the average list for both kinds. Here kind 0 means pipes and any
    // other value junctions, while the object lists below use kPipeKind, which is 2. The two
    // numberings must not be mixed.
    OutputForm& output = ModelRunShell::Instance().Window();
    if (kind == 0) return {&output.PipeInletParams, &output.PipeOutletParams, &output.PipeAvgParams, &output.PipeOtherParams};
    return {&output.JctInletParams, &output.JctOutletParams, &output.JctAvgParams, &output.JctOtherParams};
}

}  // namespace

// Turns the Output window's numbers into booleans, with any nonzero value read as shown. Fields
// holding 0, 1, 2, 0 give false, true, true, false.
std::array<bool, 4> OutputControlWindowSurroundings::UnusedParameterFilters(int16_t kind) {
    std::array<bool, 4> shown{};
    const std::array<int16_t*, 4> fields = unusedFilterFields(kind);
    for (size_t i = 0; i < fields.size(); ++i) shown[i] = *fields[i] != 0;
    return shown;
}

// Writes the flags straight into the Output window's fields as 1 or 0. A field that held 2 was
// read as shown and comes back as 1, so the exact number is not kept over a read and a write.
void OutputControlWindowSurroundings::SetUnusedParameterFilters(int16_t kind, const std::array<bool, 4>& shown) {
    const std::array<int16_t*, 4> fields = unusedFilterFields(kind);
    for (size_t i = 0; i < fields.size(); ++i) *fields[i] = shown[i] ? int16_t{1} : int16_t{0};
}

// Without a linked shell there is no checklist to update and the call does nothing.
void OutputControlWindowSurroundings::SetOutputControlChecklistItem(bool complete) {
    if (auto* shell = Link<SystemPropertiesFormLinks::ApplicationShell>::get())
        shell->SetCheckListStatus(kOutputChecklistItem, complete);
}

// Goes directly to the run shell with the model handed in. The parameter window's RebuildOutput
// takes no model and announces a document change instead.
void OutputControlWindowSurroundings::RebuildOutput(const Model& model) { ModelRunShell::Instance().ShowResultsAgain(model); }

void OutputControlWindowSurroundings::ClearResultsAfterChange(const Model& model) {
    // Other output settings: the results go, the archives stay, the object states are brought up to date.
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(model, 0, 0, 0, cancelled, -1);
}

// Marking leaves the results alone, so a window whose change affects them also has to call
// RebuildOutput or ClearResultsAfterChange.
void OutputControlWindowSurroundings::MarkModelChanged(const Model& model) { markModelChanged(model); }

// Lists pipes for kind 2 and junctions for any other kind. Each entry carries its position in the
// model's list, because sorting by number loses the original order and SetShowInOutput needs the
// position. Pipes numbered 41, 40, 42 at positions 1 to 3 come back as 40 (position 2), 41
// (position 1), 42 (position 3).
std::vector<OutputControlSurroundings::OutputObject> OutputControlWindowSurroundings::OutputObjects(const Model& model, int16_t kind) {
    std::vector<OutputObject> objects;
    if (kind == kPipeKind) {
        const PipeListModuleState& pipes = model.PipeList();
        // Slot 0 holds no real pipe, so counting starts at 1. The loop stops at the count or at
        // the end of the array, whichever comes first, so a count larger than the array does not
        // read past it.
        for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i) {
            const CPipe& pipe = pipes.Pipes[static_cast<size_t>(i)];
            objects.push_back({i, pipe.NumberAndName(true, 1, false), pipe.ShowInOutput, pipe.Number()});
        }
    } else {
        const JunctionsModelModuleState& junctions = model.JunctionList();
        // Junction slots are pointers that can be null. An empty slot is passed over, so the
        // result can be shorter than NumJcts.
        for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i)
            if (const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get())
                objects.push_back({i, jct->NumberAndName(true, 1, false), jct->ShowInOutput, jct->Number()});
    }
    // The stable sort keeps objects that share a number in their list order, so duplicates do not
    // change places from one call to the next.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const OutputObject& a, const OutputObject& b) { return a.Number < b.Number; });
    return objects;
}

void OutputControlWindowSurroundings::SetShowInOutput(const Model& model, int16_t kind, int32_t index, bool on) {
    // Positions count from 1. Without this check, position 0 would pass both bounds of the pipe
    // branch and alter the unused first slot.
    if (index < 1) return;
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    if (kind == kPipeKind) {
        // A position beyond the count is ignored, even where the array still has a slot for it.
        if (index <= pipes.NumPipes && static_cast<size_t>(index) < pipes.Pipes.size()) pipes.Pipes[static_cast<size_t>(index)].ShowInOutput = on;
    } else if (index <= junctions.NumJcts && static_cast<size_t>(index) < junctions.Junctions.size() && junctions.Junctions[static_cast<size_t>(index)]) {
        junctions.Junctions[static_cast<size_t>(index)]->ShowInOutput = on;
    }
}

void OutputControlWindowSurroundings::SetModelDataTitleLine(const std::string& line) {
    // The cast gives null both when there is no such window and when the form is of another type.
    // In either case, or when the list is empty, the title line is left alone; otherwise only its
    // first line is replaced.
    auto* window = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::ModelData));
    if (window != nullptr && window->LST_GeneralInput.listCount() > 0) window->LST_GeneralInput.setList(0, line);
}

void OutputControlWindowSurroundings::SetCostTableUnits(const Model& model) { Optimization::SetCostTableUnits(model); }

void OutputControlWindowSurroundings::ShowHelpTopic(int32_t contextId) { showHelpTopic(contextId); }

void OutputControlWindowSurroundings::ShowCalculator() { WORKMOD::ShowWindowsCalculator(); }

int16_t OutputControlWindowSurroundings::PreferenceDatabase(int16_t& index) {
    // The shared search wants a place for the description. This window asks for it separately
    // through DatabaseDescription, so it is dropped here.
    std::string description;
    return preferenceDatabase(DatabaseSection::OutputPreferences, index, description);
}

// An unknown position gives an empty string rather than an error.
std::string OutputControlWindowSurroundings::DatabaseDescription(int16_t index) {
    return DatabasesState().Databases.IsPosition(index) ? DatabasesState().Databases(index).Description : std::string();
}

void OutputControlWindowSurroundings::SetPreferenceDatabaseFlag(int16_t index, int16_t flag) {
    setDatabaseFlag(index, DatabaseSection::OutputPreferences, flag);
}

bool OutputControlWindowSurroundings::LoadDatabaseOutputPreferences(const Model& model, int16_t index) {
    // An unknown position returns false before any file is touched. Otherwise the file is read
    // straight into the model's OutputControl record, without the section table that the parameter
    // preferences go through, and the reader's verdict is returned.
    if (!DatabasesState().Databases.IsPosition(index)) return false;
    return IOFILES::ReadOutputPreferencesFile(model.Files(), DatabasesState().Databases(index).CheckDBFileName(model.Scenarios()),
                                              model.Files().OutputControl);
}

bool OutputControlWindowSurroundings::CheckUserDefaultsFile() { return settingsFileUsable(); }

// The values come from the model's Files state and not from the window, so what is to be stored
// must be in that state when this is called.
void OutputControlWindowSurroundings::WriteUserDefaultOutputPreferences(const Model& model) {
    IOFILES::WriteOutputPreferences(model.Files());
}

// Reads into the model's current OutputControl record. CheckUserDefaultsFile belongs before it,
// since this call returns nothing that would tell of an unusable file.
void OutputControlWindowSurroundings::ReadUserDefaultOutputPreferences(const Model& model) {
    IOFILES::ReadOutputPreferences(model.Files(), IOFILES::kSettingsFileOnly, model.Files().OutputControl);
}

void OutputControlWindowSurroundings::WriteOutputPreferencesFile(const Model& model, const std::string& path) {
    // The method returns nothing, so a failed write is told to the user here, with the path.
    if (!IOFILES::WriteOutputPreferencesFile(model.Files(), path))
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + path +
                             " could not be written.",
                         platform::vbExclamation, Version::Texts().AppTitle);
}

// The record filled is that of the model handed in, which need not be the model in use.
bool OutputControlWindowSurroundings::ReadOutputPreferencesFile(const Model& model, const std::string& path) {
    return IOFILES::ReadOutputPreferencesFile(model.Files(), path, model.Files().OutputControl);
}

bool OutputControlWindowSurroundings::SelectScenarios(const Model& model) {
    SelectScenarioForm form(model);
    form.Show(platform::ui::vbModal, platform::ui::activeForm());
    // Copied out before Unload, so the answer is read while the form still holds its state.
    const bool cancelled = form.Cancelled;
    form.Unload();
    return !cancelled;
}

// The indexes are positions in the model's list, not object numbers. With pipes 7, 8 and 9 and
// position 3 already chosen, adding the first pipe gives 1 and 3. A cancel returns false and
// leaves the list as it was.
bool OutputControlWindowSurroundings::SelectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType,
                                   std::vector<int32_t>& indexes) {
    return selectSpecial(model, results, objType, indexes);
}

// --- Parameter and Unit Preferences ---

void ParameterPreferenceWindowSurroundings::ScanModelUnits(const Model& model, ModelUnitScan& scan) {
    ParameterUnitChecks::ScanModelUnits(model, scan);
}

// The flag is a number and any nonzero value counts, so -1 gives true just as 1 does.
bool ParameterPreferenceWindowSurroundings::OutputExists(const Model& model) { return model.Files().OutputControl.OutputExists != 0; }

// The output's units changed: the document tells its views, the Output window among them.
void ParameterPreferenceWindowSurroundings::RebuildOutput() { AnnounceDocumentChange(DocumentChange::UnitsChanged); }

void ParameterPreferenceWindowSurroundings::MarkModelChanged(const Model& model) { markModelChanged(model); }

void ParameterPreferenceWindowSurroundings::ShowHelpTopic(int32_t contextId) { showHelpTopic(contextId); }

void ParameterPreferenceWindowSurroundings::ShowCalculator() { WORKMOD::ShowWindowsCalculator(); }

// One window serves two sections, parameters and units, so the caller names the section, unlike in
// the other two windows.
int16_t ParameterPreferenceWindowSurroundings::PreferenceDatabase(int16_t section, int16_t& index,
                                                                  std::string& description) {
    return preferenceDatabase(section, index, description);
}

void ParameterPreferenceWindowSurroundings::SetPreferenceDatabaseFlag(int16_t index, int16_t section, int16_t flag) {
    setDatabaseFlag(index, section, flag);
}

void ParameterPreferenceWindowSurroundings::LoadDatabasePreferences(const Model& model, int16_t index, int16_t section) {
    // The readers below take their values from the section table this call fills, so it must come
    // first and no other section may be loaded in between. When nothing was loaded the model is
    // left as it is.
    if (!loadDatabaseSection(index, section)) return;
    std::string error;
    if (section == DatabaseSection::ParameterPreferences) IOFILES::ReadParameterPreferenceValues(model, error);
    else if (section == DatabaseSection::UnitPreferences) IOFILES::ReadUnitSystemPreference(model, error);
}

bool ParameterPreferenceWindowSurroundings::CheckUserDefaultsFile() { return settingsFileUsable(); }

void ParameterPreferenceWindowSurroundings::ReadUserDefaultPreferences(const Model& model) {
    IOFILES::ReadUnitPreferences(model, IOFILES::kSettingsFileOnly);
    IOFILES::ReadParameterPreferences(model, IOFILES::kSettingsFileOnly);
}

void ParameterPreferenceWindowSurroundings::WriteUserDefaultPreferences(const Model& model) {
    // Set as Default stores three groups, which appear in the settings file under [PARAMETER
    // PREFERENCES], [UNIT PREFERENCES] and [Highlight]. The first two come from the model handed
    // in; the highlight writer takes no model.
    IOFILES::WriteParameterPreferences(model);
    IOFILES::WriteUnitPreferences(model);
    IOFILES::WriteHighlightPreferences();
}

// --- Model Data Control ---

bool ModelDataControlWindowSurroundings::CheckUserDefaultsFile() { return settingsFileUsable(); }

// Takes no model because these preferences are held program-wide and do not belong to one model.
void ModelDataControlWindowSurroundings::ReadUserDefaultModelDataPreferences() {
    IOFILES::ReadModelDataPreferences(IOFILES::kSettingsFileOnly);
}

void ModelDataControlWindowSurroundings::WriteUserDefaultModelDataPreferences() { IOFILES::WriteModelDataPreferences(); }

int16_t ModelDataControlWindowSurroundings::PreferenceDatabase(int16_t& index, std::string& description) {
    return preferenceDatabase(DatabaseSection::ModelDataPreferences, index, description);
}

std::string ModelDataControlWindowSurroundings::DatabaseFileName(int16_t index) {
    // An empty result stands for both an unknown position and a file that cannot be opened, so the
    // caller needs only one test.
    if (!DatabasesState().Databases.IsPosition(index)) return {};
    // A preference section comes from an engineering database, never the knowledge-base cost output.
    const std::string path = DatabasesState().Databases(index).CheckDBFileName(nullptr);
    // Opened only to see that it can be; the stream closes on return. The caller opens the path
    // again and must still handle a failure then.
    std::ifstream file = platform::openRegularFile(path);
    return file ? path : std::string();
}

void ModelDataControlWindowSurroundings::SetPreferenceDatabaseFlag(int16_t index, int16_t flag) {
    setDatabaseFlag(index, DatabaseSection::ModelDataPreferences, flag);
}

void ModelDataControlWindowSurroundings::MarkModelChanged(const Model& model) { markModelChanged(model); }

void ModelDataControlWindowSurroundings::ShowHelpTopic(int32_t contextId) { showHelpTopic(contextId); }

void ModelDataControlWindowSurroundings::ShowCalculator() { WORKMOD::ShowWindowsCalculator(); }

std::string ModelDataControlWindowSurroundings::ProgramCaption() { return Version::Texts().AppTitleWithVersion; }

bool ModelDataControlWindowSurroundings::SelectSpecial(const Model& model, SelectSpecialResults* results, int16_t objType,
                                   std::vector<int32_t>& indexes) {
    return selectSpecial(model, results, objType, indexes);
}

}  // namespace StartUp
