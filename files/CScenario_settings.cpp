// The settings blocks of a scenario: the common mechanism (build, write, read, apply, rebuild from the
// ancestors), the general settings with the solution control, and the fluids and database connections.
#include "files/CScenario.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/InternalResultColumns.h"
#include "files/PreferenceValues.h"
#include "files/ScenarioKeyRules.h"
#include "files/ScenarioLinks.h"
#include "fluids/FluidCatalogue.h"
#include "foundation/AppGlobals.h"
#include "foundation/Fields.h"
#include "foundation/FoundationState.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "units/UnitsPressureTemperature.h"
#include "fluids/FluidsState.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The result keeps the order of the texts, one connection for each text. An empty input gives an
// empty list.
std::vector<CDatabaseObject> connectionsOf(const std::vector<std::string>& texts) {
    std::vector<CDatabaseObject> list;
    for (const std::string& text : texts) {
        CDatabaseObject connection;
        connection.ParseDBInfo(text);
        list.push_back(connection);
    }
    return list;
}

// Connections are identified by their Description throughout this code, and the comparison is
// exact, so a difference in case or spacing makes another connection.
bool holdsDescription(const std::vector<CDatabaseObject>& list, const std::string& description) {
    return std::any_of(list.begin(), list.end(), [&](const CDatabaseObject& c) { return c.Description == description; });
}

}  // namespace

namespace {

using SC = SolutionControlRecord;

// Strips blanks and tabs only, so line ends stay in the text. A text of nothing but blanks and
// tabs gives an empty string, which also keeps npos out of the length sum. For a tab, a blank, "a
// b" and a blank, first is 2 and the last kept position is 4, so 4 - 2 + 1 = 3 characters, "a b",
// come back.
std::string scenarioSettingsTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Methods 6 and 7 are the lumped ones. SetSettingsSameAsParent uses this to switch off the lumped
// initialization when the chosen method is itself lumped.
bool isMethodLumped(int16_t method) { return method == 6 || method == 7; }

}  // namespace

// --- the common mechanism ---

const CScenario& CScenario::linesOwner(int16_t scenarioIndex) const {
    // Index 0 stands for this scenario itself, which is how the Apply methods are told to read its
    // own lines. An index the manager does not know falls back to this scenario too, so the caller
    // gets a valid reference in each case.
    if (scenarioIndex == 0 || !manager()) return *this;
    const CScenario* other = manager()->Scenario(scenarioIndex);
    return other ? *other : *this;
}

// Decides whether an Update method writes the block complete or only where it differs from the
// Parent records. A scenario with index 0 or 1 is built in full; from index 2 on it is built as
// differences, unless the caller forces a full build or asks for disconnected scenarios to count
// as full.
bool CScenario::isFullBuild(bool forceFullBuild, bool testDisconnected) const {
    if (forceFullBuild) return true;
    if (testDisconnected && disconnected_) return true;
    const int16_t index = ownIndex();
    return index <= 1;
}

// These values hold until a settings block is applied. ApplyScenarioSettings then sets
// AnalysisType to 1, not to the 0 given here, when the block has no such key, while the page,
// scroll and zoom values stay as they are when their keys are absent.
void CScenario::SetGeneralSettingsDefaults() {
    CheckListStatus = {-1, -1, 0, 0, -1, 0, -1};
    AnalysisType = 0;
    VqkAccess = 2;
    HPages = 1, VPages = 1, HSCValue = 0, VSCValue = 0, Zoom = 1;
    outputFileName_.clear();
    BackgroundPicturePath.clear();
    ParentBackgroundPicturePath.clear();
}

// Empties the scenario's own list as well as the inherited one. After resetInheritedRecords the
// own list therefore stays empty until finishScenarioUDTs copies the inherited list into it and
// applies the scenario's lines.
void CScenario::ClearJctDeltaLists() {
    ParentJctDeltas.clear();
    ScenarioJctDeltas.clear();
}

void CScenario::SendDataToReadMod(int16_t dataKind) const {
    const ScenarioKeyLines* lines = nullptr;
    switch (static_cast<ScenarioDataKind>(dataKind)) {
    case ScenarioDataKind::Settings: lines = &SettingsLines; break;
    case ScenarioDataKind::Output: lines = &OutputLines; break;
    case ScenarioDataKind::Fluids: lines = &SysPropsLines; break;
    case ScenarioDataKind::OptControl: lines = &OptControlLines; break;
    case ScenarioDataKind::Transient: lines = &TransientLines; break;
    case ScenarioDataKind::DBConnects: lines = &DBConnectLines; break;
    case ScenarioDataKind::VisualReport: lines = &VRControlLines; break;
    case ScenarioDataKind::Vqk: lines = &VqkLines; break;
    case ScenarioDataKind::Cost: lines = &CostLines; break;
    default: return;
    }
    KeyLineReader reader(*lines);
}

// Brings the Parent records to their starting point before the ancestors' lines are laid over
// them. Without this, a key set by an ancestor in an earlier build would live on after that
// ancestor stopped setting it. ParentDBConnects is not touched here; InitializeParentDBConnects
// fills it from the program's default connections.
void CScenario::resetInheritedRecords() {
    // Without a linked preferences object the plain defaults stand as the starting values.
    ScenarioSettingsPreferences* preferences = Link<ScenarioSettingsPreferences>::get();
    COMPDATA::SetSystemPropertiesDefaults(ParentSysProps);
    COMPDATA::SetSolutionControlDefaults(ParentSolutionControl);
    COMPDATA::SetTimeControlDefaults(ParentTransientControl);
    ParentOutputControl = OutputControlRecord{};
    ScenarioRecordDefaults::SetVisualReportDefaults(ParentVRControl, workspacePrefs());
    // The preferences go on top of the defaults set just before. In the reverse order the defaults
    // would wipe out what the user prefers.
    if (preferences) {
        preferences->LoadOutputPreferences(files(), ParentOutputControl);
        preferences->LoadVisualReportPreferences(files(), workspacePrefs(), ParentVRControl);
    }
    ClearJctDeltaLists();
    // The optimization and the VQK control share one defaults routine, and the flag tells it which
    // of the two it is filling: false here, true for the VQK record.
    ScenarioRecordDefaults::SetOptimizationDefaults(ParentOptControl, false);
    ScenarioRecordDefaults::SetOptimizationDefaults(ParentVqkControl, true);
    ScenarioRecordDefaults::SetCostSettingsDefaults(ParentCostSettings);
    if (preferences) {
        preferences->ReadSolutionPreferences(ParentSolutionControl);
        preferences->ReadTransientPreferences(ParentTransientControl);
        preferences->ReadVqkPreferences(ParentVqkControl);
    }
    ParentVqkVariablesApplied.ClearAllElements();
    ParentVqkGoalsApplied.ClearAllElements();
}

// Lays one ancestor's lines over the Parent records. A later call overrides an earlier one key by
// key, so ancestors must be applied from the outermost down to the direct parent. An error text
// from one block does not stop the blocks after it.
void CScenario::applyAncestorLines(int16_t ancestor) {
    std::string errorText;
    ApplyScenarioSysProps(ancestor, ParentSysProps, errorText);
    ApplyScenarioSettings(ancestor, ParentSolutionControl, errorText);
    ApplyScenarioTransientControl(ancestor, ParentTransientControl, errorText);
    ApplyScenarioVQKControl(ancestor, ParentVqkControl, ParentVqkVariablesApplied, ParentVqkGoalsApplied, errorText);
    ApplyScenarioOptControl(ancestor, ParentOptControl, errorText);
    ApplyScenarioCostSettings(ancestor, ParentCostSettings, errorText);
    ApplyScenarioOutputData(ancestor, ParentOutputControl, ParentJctDeltas, errorText);
    ApplyScenarioVRControl(ancestor, ParentVRControl, errorText);
    ApplyScenarioDBConnects(ancestor, ParentDBConnects, errorText);
}

// Rebuilds the inherited records by walking the Parent path from its outermost scenario to the
// direct parent. Returns false when a scenario on the path is not found. The walk ends there, but
// the records are still finished with what was applied up to that point. An empty Parent leaves
// the defaults and preferences as the inherited state and returns true.
bool CScenario::BuildScenarioUDTs(bool includeCurrentScenario) {
    resetInheritedRecords();
    bool everyAncestorFound = true;
    if (manager() && !Parent.empty()) {
        size_t from = 0;
        for (;;) {
            // The prefix is cut from the start of the path each time, because the manager looks
            // scenarios up by their full path. With "/" as the separator, "Base/Cold" is found at
            // 4 and gives "Base"; the search goes on from 5, finds no separator, and substr with
            // npos gives the whole "Base/Cold" as the last ancestor.
            const size_t separator = Parent.find(manager()->ScenarioPathSeparator, from);
            const int16_t ancestor = manager()->GetScenarioIndex(Parent.substr(0, separator));
            // Index 0 means not found here. It must not reach applyAncestorLines, where 0 selects
            // this scenario's own lines and would mix them into the inherited records.
            if (ancestor == 0) {
                everyAncestorFound = false;
                break;
            }
            applyAncestorLines(ancestor);
            if (separator == std::string::npos) break;
            from = separator + manager()->ScenarioPathSeparator.size();
        }
    }
    finishScenarioUDTs(includeCurrentScenario);
    return everyAncestorFound;
}

// Gives the inherited state without walking the path: the parent's own Parent records already hold
// everything above it, so only the parent's lines need to be added. The parent's records must be
// built before its children's, and parentIndex must not be 0, since that would apply this
// scenario's own lines instead.
void CScenario::BuildScenarioUDTsBelow(const CScenario& parent, int16_t parentIndex, bool includeCurrentScenario) {
    resetInheritedRecords();
    // The fluids are held through shared pointers, so a plain assignment would leave both
    // scenarios pointing at the same fluid objects and a change in one would show in the other.
    ParentSysProps = SystemPropertiesData::DeepCopy(parent.ParentSysProps);
    ParentSolutionControl = parent.ParentSolutionControl;
    ParentTransientControl = parent.ParentTransientControl;
    ParentVqkControl = parent.ParentVqkControl;
    ParentVqkVariablesApplied.CopyArrayFrom(parent.ParentVqkVariablesApplied);
    ParentVqkGoalsApplied.CopyArrayFrom(parent.ParentVqkGoalsApplied);
    ParentOptControl = parent.ParentOptControl;
    ParentCostSettings = parent.ParentCostSettings;
    ParentOutputControl = parent.ParentOutputControl;
    ParentJctDeltas = parent.ParentJctDeltas;
    ParentVRControl = parent.ParentVRControl;
    ParentDBConnects = parent.ParentDBConnects;
    applyAncestorLines(parentIndex);
    finishScenarioUDTs(includeCurrentScenario);
}

// Turns the inherited records into the scenario's own: each one starts as a copy of its Parent
// record and then takes the scenario's lines on top. The Parent records must be complete when this
// runs.
void CScenario::finishScenarioUDTs(bool includeCurrentScenario) {
    std::string errorText;
    // Without the current scenario only the two lists of applied ids are taken from the parent,
    // and the Scenario records are not rebuilt from the Parent ones.
    if (!includeCurrentScenario) {
        variablesApplied_.CopyArrayFrom(ParentVqkVariablesApplied);
        goalsApplied_.CopyArrayFrom(ParentVqkGoalsApplied);
        return;
    }
    ScenarioSysProps = SystemPropertiesData::DeepCopy(ParentSysProps);
    // Index 0 makes linesOwner pick this scenario's own lines.
    ApplyScenarioSysProps(0, ScenarioSysProps, errorText);
    ScenarioSolutionControl = ParentSolutionControl;
    // The path is set only when the block has its key, so an old path would survive a block that
    // names no picture.
    BackgroundPicturePath.clear();
    ApplyScenarioSettings(0, ScenarioSolutionControl, errorText);
    ScenarioTransientControl = ParentTransientControl;
    ApplyScenarioTransientControl(0, ScenarioTransientControl, errorText);
    ScenarioVqkControl = ParentVqkControl;
    ApplyScenarioVQKControl(0, ScenarioVqkControl, variablesApplied_, goalsApplied_, errorText);
    ScenarioOptControl = ParentOptControl;
    ApplyScenarioOptControl(0, ScenarioOptControl, errorText);
    ScenarioCostSettings = ParentCostSettings;
    ApplyScenarioCostSettings(0, ScenarioCostSettings, errorText);
    ScenarioOutputControl = ParentOutputControl;
    ScenarioJctDeltas = ParentJctDeltas;
    ApplyScenarioOutputData(0, ScenarioOutputControl, ScenarioJctDeltas, errorText);
    ScenarioVRControl = ParentVRControl;
    ApplyScenarioVRControl(0, ScenarioVRControl, errorText);
    ScenarioDBConnects = ParentDBConnects;
    ApplyScenarioDBConnects(0, ScenarioDBConnects, errorText);
}

// Takes the working model's settings into the scenario and rebuilds its key lines. All copies come
// before the first Update call, since the Update methods compare the Scenario records with the
// Parent records. The Parent records must match the current ancestors, or the stored differences
// are taken against the wrong base.
void CScenario::RecordSettingsFromWorkingModel(const Model& model) {
    const FilesModelModuleState& files = model.Files();
    AnalysisType = files.AnalysisType;
    VqkAccess = files.VqkAccess;
    ScenarioSolutionControl = files.SolutionControl;
    // A deep copy keeps later edits of the model's fluids out of the stored scenario.
    ScenarioSysProps = SystemPropertiesData::DeepCopy(model.SystemProperties());
    ScenarioOutputControl = files.OutputControl;
    ScenarioJctDeltas = files.JctDeltas;
    ScenarioTransientControl = files.TransientControl;
    ScenarioVRControl = files.VisualReportControl;
    ScenarioOptControl = files.OptimizationControl;
    ScenarioCostSettings = files.CostSettings;
    ScenarioVqkControl = files.VqkControl;
    // The picture the workspace shows, none when it could not be loaded; a batch run, and a model no workspace
    // shows, keep what the file named.
    if (const auto* picture = FoundationState().BatchMode ? nullptr : Link<ScenarioBackgroundPicture>::get())
        if (const std::optional<std::string> shown = picture->ShownBackgroundPicture(model)) BackgroundPicturePath = *shown;
    // Refreshes the lists of applied variables and goals before the VQK lines are built further
    // down.
    recordAppliedGoalSeekRecords(model);
    UpdateCurrentScenarioSettings(false);
    UpdateCurrentScenarioSysProps(false);
    UpdateCurrentScenarioOutputData(false);
    UpdateCurrentScenarioTransientControl(false);
    UpdateCurrentScenarioVRControl(false);
    UpdateCurrentScenarioOptCtrl(false);
    UpdateCurrentScenarioCostSettings(false);
    UpdateCurrentScenarioVQKCtrl(false);
    // The connections are not among the copies above, because this call fetches them itself from
    // the program's current list.
    UpdateCurrentScenarioDBConnections(false);
}

// The counterpart of RecordSettingsFromWorkingModel: copies the Scenario records into the model,
// so they must have been built first. The page, zoom, picture and output file values are not
// passed on here, nor are the database connections, which ConnectScenarioDatabases handles.
void CScenario::LoadSettingsIntoWorkingModel(const Model& model) const {
    FilesModelModuleState& files = model.Files();
    // The run is steady or extended-time as the model says, whatever the model before it was.
    files.AnalysisType = AnalysisType;
    files.VqkAccess = VqkAccess;
    files.SolutionControl = ScenarioSolutionControl;
    // Again a deep copy, so that editing the fluids of the working model does not change the
    // stored scenario.
    model.SystemProperties() = SystemPropertiesData::DeepCopy(ScenarioSysProps);
    files.OutputControl = ScenarioOutputControl;
    // The internal results' columns follow the pipe table of the output control now in force.
    OUTPUT::SetupInternalResultColumns(model);
    files.JctDeltas = ScenarioJctDeltas;
    files.TransientControl = ScenarioTransientControl;
    files.VisualReportControl = ScenarioVRControl;
    files.OptimizationControl = ScenarioOptControl;
    files.CostSettings = ScenarioCostSettings;
    files.VqkControl = ScenarioVqkControl;
    applyGoalSeekRecords(model);
}

void CScenario::recordAppliedGoalSeekRecords(const Model& model) {
    const ScenarioGoalSeekRecords* records = Link<ScenarioGoalSeekRecords>::get();
    // With no records linked, the lists keep what was read or inherited. Clearing them first would
    // lose those ids.
    if (records == nullptr) return;
    // The elements are appended below, so the old ones have to go first or the ids would pile up
    // with each recording.
    variablesApplied_.ClearAllElements();
    goalsApplied_.ClearAllElements();
    for (int32_t id : records->AppliedVariableIDs(model)) variablesApplied_.AddElement(id, -1);
    for (int32_t id : records->AppliedGoalIDs(model)) goalsApplied_.AddElement(id, -1);
}

void CScenario::applyGoalSeekRecords(const Model& model) const {
    ScenarioGoalSeekRecords* records = Link<ScenarioGoalSeekRecords>::get();
    // When the records are linked, the call at the end is made even with two empty lists, so a
    // scenario without applied variables or goals is passed on as such.
    if (records == nullptr) return;
    std::vector<int32_t> variables, goals;
    // The elements are numbered from 1 up to and including NumElements, unlike the vectors they
    // are copied into.
    for (int16_t i = 1; i <= variablesApplied_.NumElements(); ++i) variables.push_back(variablesApplied_.Element(i));
    for (int16_t i = 1; i <= goalsApplied_.NumElements(); ++i) goals.push_back(goalsApplied_.Element(i));
    records->ApplyRecords(model, variables, goals);
}

// --- general settings ---

void CScenario::UpdateCurrentScenarioSettings(bool forceFullBuild) {
    // The page, zoom, checklist, analysis and output file values belong to this scenario alone, so
    // they go through always and are written even when only differences are stored. The solution
    // control at the end is the part that is compared with the parent.
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    std::string flags;
    // Joins the flags with a comma and a blank before each one but the first. The defaults give
    // "-1, -1, 0, 0, -1, 0, -1", which ApplyScenarioSettings takes apart again field by field in
    // the same order.
    for (size_t i = 0; i < CheckListStatus.size(); ++i) flags += (i ? ", " : "") + std::to_string(CheckListStatus[i]);
    b.always("ChecklistFlags", flags);
    b.always("AnalysisType", ScenarioValueText::integer(AnalysisType));
    b.always("VQK Access", ScenarioValueText::integer(VqkAccess));
    b.always("HPages", ScenarioValueText::real(HPages));
    b.always("VPages", ScenarioValueText::real(VPages));
    b.always("HSCValue", ScenarioValueText::real(HSCValue));
    b.always("VSCValue", ScenarioValueText::real(VSCValue));
    b.always("Zoom", ScenarioValueText::real(Zoom));
    b.add("BackgroundPicturePath", BackgroundPicturePath, !BackgroundPicturePath.empty());
    // An empty name is written as the word None, so the key is there in each case. On reading, the
    // value is tested with IsStringDefined before it is taken as a file name.
    const std::string outputFile = scenarioSettingsTrimmed(outputFileName_);
    b.always("OutputFile", outputFile.empty() ? std::string("None") : outputFile);
    BuildKeyRuleLines(b, IOFILES::SolutionPreferenceKeys(), ScenarioSolutionControl, ParentSolutionControl);
    SettingsLines = b.take();
}

// Writes the lines as they were last built or read. A change to the records shows in the file only
// after UpdateCurrentScenarioSettings has run. The two headings must stay the same as the ones in
// ReadScenarioSettings, or the block is not found again.
void CScenario::WriteScenarioSettings(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, SettingsLines,
                        ScenarioSectionHeading("[SETTINGS]", "[SETTINGS -- SCENARIO #", scenarioNumber, Name));
}

// Replaces the stored lines only; the records change when ApplyScenarioSettings runs. The location
// text is set before reading and cleared after it, so if reading throws, the caller still has the
// name of the block that was being read.
void CScenario::ReadScenarioSettings(std::istream& file, int16_t scenarioNumber, std::string& errorLocation) {
    errorLocation = "Scenario Settings";
    SettingsLines = ReadScenarioBlock(file, "[SETTINGS]", "[SETTINGS -- SCENARIO #", scenarioNumber, Name);
    errorLocation.clear();
}

// Lays a settings block over the given record. For index 0 it also fills the scenario's own
// members, such as the checklist, page layout and output file. For an ancestor those are skipped,
// since they are not inherited, and only the solution control is read.
void CScenario::ApplyScenarioSettings(int16_t scenarioIndex, SolutionControlRecord& record, std::string& errorText) {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).SettingsLines);
    std::string value;
    if (scenarioIndex == 0) {
        if (reader.find("ChecklistFlags", value)) {
            int32_t position = 1;
            // Reads the flags in order while position moves along the text. A shorter list ends
            // the loop and leaves the remaining flags as they were.
            for (size_t i = 0; i < CheckListStatus.size(); ++i) {
                std::string field;
                int16_t status = 0;
                READMOD::ParseNextStringField(value, position, 0, field, status, true);
                if (status != READMOD::kFieldRead) break;
                // A flag that is not a number ends the whole method, so the analysis type, the
                // page values and the solution control of this block are not read. Flags before it
                // are already stored.
                if (!CommonNumbers::isNumericText(field)) {
                    errorText = "Parsing ChecklistFlags";
                    return;
                }
                CheckListStatus[i] = CommonNumbers::ParseInteger(field);
            }
        }
        // A block without these keys gives 1 and 2, whatever the members held before. The page
        // values below differ: without a key they keep their current value.
        AnalysisType = reader.find("AnalysisType", value) ? CommonNumbers::ParseInteger(value) : int16_t{1};
        VqkAccess = reader.find("VQK Access", value) ? CommonNumbers::ParseInteger(value) : int16_t{2};
        if (reader.find("HPages", value)) HPages = CommonNumbers::ParseSingle(value, true);
        if (reader.find("VPages", value)) VPages = CommonNumbers::ParseSingle(value, true);
        if (reader.find("HSCValue", value)) HSCValue = CommonNumbers::ParseSingle(value, true);
        if (reader.find("VSCValue", value)) VSCValue = CommonNumbers::ParseSingle(value, true);
        if (reader.find("Zoom", value)) Zoom = CommonNumbers::ParseSingle(value, true);
        if (reader.find("BackgroundPicturePath", value)) BackgroundPicturePath = scenarioSettingsTrimmed(value);
    }
    IOFILES::ReadSolutionPreferenceValues(record, errorText);
    // The outcome is noted here because the local iteration defaults are set in either case, also
    // when the solution values could not be read.
    const bool completed = errorText.empty();
    ScenarioSettingsPreferences* preferences = Link<ScenarioSettingsPreferences>::get();
    if (preferences) preferences->SetDefaultLocalIterationPreferences();
    // On failure errorText stays filled for the caller, and the output file name is left alone.
    if (!completed) return;
    if (scenarioIndex == 0) {
        // A name the scenario already has wins over the one in the block. The block is consulted
        // only when the current name is undefined.
        if (CommonStrings::IsStringUndefined(scenarioSettingsTrimmed(outputFileName_))) {
            outputFileName_.clear();
            if (reader.find("OutputFile", value) && CommonStrings::IsStringDefined(value)) outputFileName_ = value;
        }
        // Runs on the name from either source. A file that belongs to another model is dropped, so
        // that this model does not use the other one's output file.
        if (preferences && manager() && preferences->IsOutputFileOfOtherModel(manager()->OwnModel().Document(), outputFileName_))
            outputFileName_.clear();
    }
    errorText.clear();
}

// Copies inherited solution settings into the working model, not into ScenarioSolutionControl; the
// scenario itself follows when RecordSettingsFromWorkingModel runs. Part 0 takes all groups.
// Otherwise 1 is the tolerances, 2 the relaxation, 3 the iteration limits, 4 the temperature and
// pressure limits, 5 the solution method and 6 the balances and matrix options. A part outside 0
// to 6 changes nothing.
void CScenario::SetSettingsSameAsParent(const Model& model, int16_t part) const {
    const SC& p = ParentSolutionControl;
    SC& w = model.Files().SolutionControl;
    auto doPart = [part](int16_t n) { return part == 0 || part == n; };
    if (doPart(1)) {
        w.PresTolType = p.PresTolType, w.PresAbsTolType = p.PresAbsTolType, w.PresAbsTol = p.PresAbsTol;
        w.PresAbsTolUnits = p.PresAbsTolUnits, w.PresRelTol = p.PresRelTol, w.Exhaustive = p.Exhaustive;
        w.EnthTolType = p.EnthTolType, w.EnthAbsTol = p.EnthAbsTol, w.EnthAbsTolUnits = p.EnthAbsTolUnits;
        w.EnthRelTol = p.EnthRelTol, w.FlowTolType = p.FlowTolType, w.FlowAbsTolType = p.FlowAbsTolType;
        w.FlowAbsTol = p.FlowAbsTol, w.FlowAbsTolUnits = p.FlowAbsTolUnits, w.FlowRelTol = p.FlowRelTol;
        w.ConsTolType = p.ConsTolType, w.ConsAbsTol = p.ConsAbsTol, w.ConsAbsTolUnits = p.ConsAbsTolUnits;
        w.ConsRelTol = p.ConsRelTol;
    }
    if (doPart(2)) {
        w.RelaxationType = p.RelaxationType, w.FlowRelaxation = p.FlowRelaxation;
        w.PresRelaxation = p.PresRelaxation, w.ResistRelaxation = p.ResistRelaxation, w.AutoRelax = p.AutoRelax;
    }
    if (doPart(3)) {
        w.MaximumIterations = p.MaximumIterations, w.MaximumLocalIterations = p.MaximumLocalIterations;
        w.AutoDetect = p.AutoDetect, w.SolverNonProgress = p.SolverNonProgress;
    }
    if (doPart(4)) {
        w.TempLimitUpper = p.TempLimitUpper, w.TempLimitLower = p.TempLimitLower, w.TempLimitUnits = p.TempLimitUnits;
        w.PresLimitUpper = p.PresLimitUpper, w.PresLimitLower = p.PresLimitLower, w.PresLimitUnits = p.PresLimitUnits;
    }
    if (doPart(5)) {
        w.Method = p.Method, w.SegmentUnits = p.SegmentUnits, w.Segments = p.Segments, w.MachSize = p.MachSize;
        w.IsothermalTemp = p.IsothermalTemp, w.IsothermalTempUnits = p.IsothermalTempUnits;
        w.IsothermalTempSolver = p.IsothermalTempSolver, w.UsePipeIsothermal = p.UsePipeIsothermal;
        w.UseLumpedMethodToInitialize = p.UseLumpedMethodToInitialize;
        w.NumInternalSectionsSimplied = p.NumInternalSectionsSimplied;
        // A lumped method needs no lumped start. With Method 6 and the flag set in the parent, the
        // model ends up with the flag off, so here it can differ from the parent's value.
        if (isMethodLumped(w.Method)) w.UseLumpedMethodToInitialize = false;
    }
    if (doPart(6)) {
        w.FlowBalance = p.FlowBalance, w.EnergyBalance = p.EnergyBalance;
        w.MaxLocalIterationRetries = p.MaxLocalIterationRetries, w.LocalIterationTolerance = p.LocalIterationTolerance;
        w.KeepIterationHistory = p.KeepIterationHistory, w.MatrixMethod = p.MatrixMethod, w.GSRelax = p.GSRelax;
        // AutoDetect belongs to part 3 as well, so resetting either group brings back the parent's
        // value.
        w.AutoDetect = p.AutoDetect;
    }
}

// --- fluids and system properties ---

namespace {

using SP = SystemPropertiesRecord;

// Compares the count first and then, position by position, the name and type of each fluid. The
// same fluids in another order therefore count as a difference. Fluids are numbered from 1.
bool fluidListDiffers(const SP& own, const SP& parent) {
    if (own.NumberOfFluids != parent.NumberOfFluids) return true;
    for (int32_t i = 1; i <= own.NumberOfFluids; ++i) {
        const auto a = own.Fluid(i);
        const auto b = parent.Fluid(i);
        if (!a || !b) return a != b;
        if (a->Fluidname != b->Fluidname || a->FluidType != b->FluidType) return true;
    }
    return false;
}

std::string atmosphericText(const SP& r) { return ScenarioValueText::valueWithUnits(r.AtmosphericPressure, r.AtmosphericPressureUnits); }

// Stands in for a setting stored as 0. It is applied to the interpolation type, the gamma and
// sonic accuracy, and the database source of version 2.0 files.
int16_t zeroBecomesTwo(int16_t value) { return value == 0 ? int16_t{2} : value; }

}  // namespace

// Stores the fluid settings as differences from ParentSysProps, or all of them in a full build.
// Numbers are compared exactly, and a value with units also counts as changed when only its unit
// differs, so the same pressure stated in another unit is written.
void CScenario::UpdateCurrentScenarioSysProps(bool forceFullBuild) {
    using namespace ScenarioValueText;
    const SP& o = ScenarioSysProps;
    const SP& p = ParentSysProps;
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    b.add("Fluid Database Source", integer(o.FluidDatabaseSource), o.FluidDatabaseSource != p.FluidDatabaseSource);
    // The fluid list is written whole or not at all. ApplyScenarioSysProps replaces the entire
    // list as soon as it finds the count, so writing only the changed fluids would turn the others
    // into default ones.
    if (b.full() || fluidListDiffers(o, p)) {
        b.always("Number of Fluids", integer(o.NumberOfFluids));
        for (int32_t i = 1; i <= o.NumberOfFluids; ++i) {
            const auto fluid = o.Fluid(i);
            // A missing fluid gets an empty line, which keeps the numbers of the fluids after it
            // in step with the count.
            b.always("Fluid " + std::to_string(i), fluid ? fluid->BuildData() : std::string());
        }
    }
    b.add("Interpolation Type", integer(o.InterpolationType), o.InterpolationType != p.InterpolationType);
    b.add("Atmospheric Pressure", atmosphericText(o),
          o.AtmosphericPressure != p.AtmosphericPressure || o.AtmosphericPressureUnits != p.AtmosphericPressureUnits);
    b.add("StateModel", integer(o.StateModel), o.StateModel != p.StateModel);
    b.add("EnthalpyModel", integer(o.EnthalpyModel), o.EnthalpyModel != p.EnthalpyModel);
    b.add("Gamma Accuracy", integer(o.GammaAccuracy), o.GammaAccuracy != p.GammaAccuracy);
    b.add("Gamma Source", integer(o.GammaSource), o.GammaSource != p.GammaSource);
    b.add("Gamma User", real(o.GammaUser), o.GammaUser != p.GammaUser);
    b.add("Z User", real(o.ZUser), o.ZUser != p.ZUser);
    b.add("Sonic Accuracy", integer(o.SonicAccuracy), o.SonicAccuracy != p.SonicAccuracy);
    b.add("Fraction Units Type", integer(o.FractionUnitsType), o.FractionUnitsType != p.FractionUnitsType);
    b.add("Acceleration Source", integer(o.AccelerationSource), o.AccelerationSource != p.AccelerationSource);
    b.add("Gravity", real(o.Gravity), o.Gravity != p.Gravity);
    b.add("ReTransLam", real(o.ReTransLam), o.ReTransLam != p.ReTransLam);
    b.add("ReTransTurb", real(o.ReTransTurb), o.ReTransTurb != p.ReTransTurb);
    b.add("STP Pressure", valueWithUnits(o.STPPressure, o.STPPressureUnits),
          o.STPPressure != p.STPPressure || o.STPPressureUnits != p.STPPressureUnits);
    b.add("STP Temperature", valueWithUnits(o.STPTemperature, o.STPTemperatureUnits),
          o.STPTemperature != p.STPTemperature || o.STPTemperatureUnits != p.STPTemperatureUnits);
    SysPropsLines = b.take();
}

// Writes the lines from the last UpdateCurrentScenarioSysProps or ReadScenarioFluids, not the
// current record.
void CScenario::WriteScenarioFluids(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, SysPropsLines,
                        ScenarioSectionHeading("[FLUID DATA]", "[FLUID DATA -- SCENARIO #", scenarioNumber, Name));
}

// Reads the fluid block and, for files of version 2.0, rewrites its lines into the present form.
// The conversion changes only the key lines, so ApplyScenarioSysProps needs to know one format.
void CScenario::ReadScenarioFluids(std::istream& file, int16_t scenarioNumber, std::string& errorLocation,
                                   float OrigFileVer) {
    errorLocation = "Scenario Fluids";
    SysPropsLines = ReadScenarioBlock(file, "[FLUID DATA]", "[FLUID DATA -- SCENARIO #", scenarioNumber, Name);
    // The comparison is exact, which works because 2.0 has an exact float value. Lines of other
    // versions stay as read.
    if (OrigFileVer == 2.0f) {
        int16_t sourceCode = 0;
        int32_t lastState = 0, lastEnthalpy = 0;
        // Keys and values are numbered from 1. The database source line has to come before the
        // fluid lines: until it is seen sourceCode is 0, and neither of the two fluid conversions
        // below applies.
        for (int32_t i = 1; i <= SysPropsLines.Count; ++i) {
            std::string& key = SysPropsLines.Keys[i];
            std::string& value = SysPropsLines.Values[i];
            std::string upperKey = key;
            // The character goes through unsigned char because toupper is undefined for negative
            // values, which letters outside ASCII can have where char is signed.
            std::transform(upperKey.begin(), upperKey.end(), upperKey.begin(), [](unsigned char c) { return std::toupper(c); });
            // This test has to stay ahead of the one for keys starting with FLUID, which this key
            // would match too. It would then be converted as if it were a fluid.
            if (upperKey == "FLUID DATABASE SOURCE") {
                sourceCode = zeroBecomesTwo(CommonNumbers::ParseInteger(value));
                value = std::to_string(sourceCode);
            } else if (upperKey == "FRACTION UNITS") {
                // Renames the key to the one ApplyScenarioSysProps looks for; under the old name
                // the value would be ignored.
                key = "Fraction Units Type";
            } else if (upperKey.rfind("FLUID", 0) == 0) {
                value = scenarioSettingsTrimmed(value);
                // Removes each " (Simplified)", 13 characters with its leading blank, so that
                // "Steam (Simplified)" becomes "Steam".
                if (value.find("Steam (Simplified)") != std::string::npos)
                    for (size_t at; (at = value.find(" (Simplified)")) != std::string::npos;) value.erase(at, 13);
                // For source 1 the state and enthalpy models sit in fields 12 and 13 of the fluid
                // line. They are picked out before the line is rebuilt below, and the last fluid
                // in the block decides.
                if (sourceCode == 1) {
                    int32_t position = 1;
                    std::string field;
                    int16_t status = 0;
                    for (int f = 1; f <= 13; ++f) {
                        READMOD::ParseNextStringField(value, position, 0, field, status, true);
                        if (f == 12) lastState = CommonNumbers::ParseInteger(field);
                        if (f == 13) lastEnthalpy = CommonNumbers::ParseInteger(field);
                    }
                    auto fluid = std::make_shared<CFluid>();
                    fluid->ReadInBrisel2FluidString(value);
                    // The two models are now kept for the whole scenario under keys of their own,
                    // so the fluid's copies are set to 0 before its line is rebuilt.
                    fluid->StateModel_NOTUSED = 0;
                    fluid->EnthalpyModel_NOTUSED = 0;
                    value = fluid->BuildData();
                } else if (sourceCode == 2) {
                    std::string text = value;
                    // Commas inside the old text are protected first, and only then do the tabs
                    // become the new field separators. The other way round, the new separators
                    // would be replaced as well.
                    std::replace(text.begin(), text.end(), ',', CommonStrings::kListDelimiter);
                    std::replace(text.begin(), text.end(), '\t', ',');
                    text = scenarioSettingsTrimmed(text);
                    const auto comma = text.find(',');
                    const std::string name = text.substr(0, comma);
                    const std::string rest = comma == std::string::npos ? std::string() : text.substr(comma + 1);
                    // Puts four fixed fields after the name and the old remaining fields behind
                    // them. With tabs between its fields, Water 1 2 first becomes "Water,1,2" and
                    // then "Water,2,0,0,deg. F,1,2". A name alone gives "Water,2,0,0,deg. F".
                    value = name + ",2,0,0,deg. F" + (rest.empty() ? std::string() : "," + rest);
                }
            }
        }
        // Added after the loop because the last fluid decides. Without a fluid of source 1 both
        // are 0.
        SysPropsLines.add("StateModel", std::to_string(lastState));
        SysPropsLines.add("EnthalpyModel", std::to_string(lastEnthalpy));
    }
    errorLocation.clear();
}

// Lays a fluid block over the record: a key that is absent leaves the inherited value in place. If
// a value cannot be split into number and units the method returns at once, with the keys before
// it already applied and those after it not read.
void CScenario::ApplyScenarioSysProps(int16_t scenarioIndex, SystemPropertiesRecord& record,
                                      std::string& errorText) const {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).SysPropsLines);
    std::string value;
    if (reader.find("Fluid Database Source", value)) record.FluidDatabaseSource = CommonNumbers::ParseInteger(value);
    if (reader.find("Number of Fluids", value)) {
        const int16_t count = CommonNumbers::ParseInteger(value);
        // The empty first entry takes up index 0, so that the fluids are numbered from 1 as in the
        // key lines.
        std::vector<std::shared_ptr<CFluid>> fluids{nullptr};
        // A count of zero or less still gives one default fluid, so the list never ends up without
        // a first fluid.
        if (count < 1) {
            fluids.push_back(std::make_shared<CFluid>());
            record.NumberOfFluids = 1;
        } else {
            for (int32_t i = 1; i <= count; ++i) {
                auto fluid = std::make_shared<CFluid>();
                std::string line;
                // A fluid whose line is missing stays a default fluid and keeps its place, so the
                // list has as many fluids as the count says.
                if (reader.find("Fluid " + std::to_string(i), line)) fluid->ParseData(line);
                fluids.push_back(std::move(fluid));
            }
            record.NumberOfFluids = count;
        }
        record.Fluids = std::move(fluids);
        // Runs before the StateModel and EnthalpyModel keys are read, so that values given by the
        // block itself have the last word. It tests the count from the block, so the default fluid
        // put in for a count of zero does not qualify.
        if (record.FluidDatabaseSource == 1 && count == 1) SystemPropertiesData::MoveOlderFluidModels(record);
    }
    if (reader.find("Interpolation Type", value)) record.InterpolationType = CommonNumbers::ParseInteger(value);
    // Done whether or not the key was found, so an inherited 0 is replaced too.
    record.InterpolationType = zeroBecomesTwo(record.InterpolationType);
    if (reader.find("Atmospheric Pressure", value)) {
        if (!ScenarioValueText::splitValueAndUnits(value, record.AtmosphericPressure, record.AtmosphericPressureUnits)) {
            errorText = "Can't determine value and units for Atmospheric Pressure";
            return;
        }
        // The solver's value is kept in psia. Without defined units nothing can be converted, and
        // the earlier solver value stays.
        if (CommonStrings::IsStringDefined(record.AtmosphericPressureUnits))
            record.AtmosphericPressureSolver =
                Units::ConvertPressure(record.AtmosphericPressure, record.AtmosphericPressureUnits, "psia");
    }
    if (reader.find("StateModel", value))
        record.StateModel = CommonNumbers::VariantToIntegerClamped(CommonNumbers::ParseSingle(value, true));
    if (reader.find("EnthalpyModel", value))
        record.EnthalpyModel = CommonNumbers::VariantToIntegerClamped(CommonNumbers::ParseSingle(value, true));
    if (reader.find("Gamma Accuracy", value)) record.GammaAccuracy = CommonNumbers::ParseInteger(value);
    record.GammaAccuracy = zeroBecomesTwo(record.GammaAccuracy);
    if (reader.find("Sonic Accuracy", value)) record.SonicAccuracy = CommonNumbers::ParseInteger(value);
    record.SonicAccuracy = zeroBecomesTwo(record.SonicAccuracy);
    if (reader.find("Gamma Source", value)) record.GammaSource = CommonNumbers::ParseInteger(value);
    if (reader.find("Gamma User", value)) record.GammaUser = CommonNumbers::ParseSingle(value, true);
    if (reader.find("Z User", value)) record.ZUser = CommonNumbers::ParseSingle(value, true);
    // Takes Z from the first fluid when state model 2 is in force and no Z has been set. It has to
    // follow the Z User and StateModel keys: a Z User other than 0 then wins over the fluid's
    // value.
    if (record.FluidCount() >= 1 && record.StateModel == 2 && record.ZUser == 0.0f && record.Fluid(1))
        record.ZUser = record.Fluid(1)->Z;
    if (reader.find("Fraction Units Type", value)) record.FractionUnitsType = CommonNumbers::ParseInteger(value);
    if (reader.find("Acceleration Source", value)) record.AccelerationSource = CommonNumbers::ParseInteger(value);
    if (reader.find("Gravity", value)) record.Gravity = CommonNumbers::ParseSingle(value, true);
    if (reader.find("ReTransLam", value)) record.ReTransLam = CommonNumbers::ParseSingle(value, true);
    if (reader.find("ReTransTurb", value)) record.ReTransTurb = CommonNumbers::ParseSingle(value, true);
    // Both standard conditions go through the same steps, with pointers that write straight into
    // the record. Pressure comes first, so an unreadable pressure leaves the temperature unread.
    for (const auto& [key, number, units] :
         {std::tuple{"STP Pressure", &record.STPPressure, &record.STPPressureUnits},
          std::tuple{"STP Temperature", &record.STPTemperature, &record.STPTemperatureUnits}}) {
        if (!reader.find(key, value)) continue;
        if (!ScenarioValueText::splitValueAndUnits(value, *number, *units)) {
            errorText = std::string("Can't determine value and units for ") + key;
            return;
        }
    }
}

// Resets the record the caller passes in, not ScenarioSysProps by itself. Part 1 covers the fluids
// and their property models, part 3 the atmospheric, gravity, transition and standard conditions,
// and 0 both. Other values change nothing.
void CScenario::SetSysPropsSameAsParent(SystemPropertiesRecord& w, int16_t part) const {
    const SP& p = ParentSysProps;
    if (part == 0 || part == 1) {
        w.FluidDatabaseSource = p.FluidDatabaseSource;
        w.NumberOfFluids = p.NumberOfFluids;
        std::vector<std::shared_ptr<CFluid>> fluids{nullptr};
        // New fluid objects are made and filled, so that editing the record later does not reach
        // into ParentSysProps. The lower limit of 1 gives a parent without fluids one default
        // entry, while the copied NumberOfFluids stays as the parent has it.
        for (int32_t i = 1; i <= std::max<int32_t>(p.NumberOfFluids, 1); ++i) {
            auto fluid = std::make_shared<CFluid>();
            if (p.NumberOfFluids > 0 && p.Fluid(i)) fluid->CopyMeFromFluidData(*p.Fluid(i));
            fluids.push_back(std::move(fluid));
        }
        w.Fluids = std::move(fluids);
        w.FractionUnitsType = p.FractionUnitsType, w.InterpolationType = p.InterpolationType;
        w.StateModel = p.StateModel, w.EnthalpyModel = p.EnthalpyModel;
        w.GammaAccuracy = p.GammaAccuracy, w.SonicAccuracy = p.SonicAccuracy, w.GammaSource = p.GammaSource;
        w.GammaUser = p.GammaUser, w.ZUser = p.ZUser;
    }
    if (part == 0 || part == 3) {
        w.AtmosphericPressure = p.AtmosphericPressure, w.AtmosphericPressureUnits = p.AtmosphericPressureUnits;
        // The solver's pressure is copied along with the value and units it was converted from, so
        // the three stay in agreement.
        w.AtmosphericPressureSolver = p.AtmosphericPressureSolver, w.Gravity = p.Gravity;
        w.ReTransLam = p.ReTransLam, w.ReTransTurb = p.ReTransTurb, w.AccelerationSource = p.AccelerationSource;
        w.STPTemperature = p.STPTemperature, w.STPTemperatureUnits = p.STPTemperatureUnits;
        w.STPPressure = p.STPPressure, w.STPPressureUnits = p.STPPressureUnits;
    }
}

// --- database connections ---

std::vector<CDatabaseObject> CScenario::ProgramDBConnects() const {
    // Merges the scenario's list with the one the program holds, which wins where both have a
    // connection. Say the scenario has A, B and C, the program holds a changed B and D, and C is
    // in UnconnectedDBConnects. A is dropped, B is taken from the program, C is kept, and D goes
    // to the end, giving B, C, D.
    const ModelDatabaseConnections* program = Link<ModelDatabaseConnections>::get();
    if (program == nullptr) return ScenarioDBConnects;
    const std::vector<CDatabaseObject> held = connectionsOf(program->ModelConnectionTexts());
    // Each held connection is used once, so several with the same Description are matched one
    // after the other instead of all to the first.
    std::vector<bool> taken(held.size(), false);
    std::vector<CDatabaseObject> list;
    for (const CDatabaseObject& own : ScenarioDBConnects) {
        size_t at = 0;
        while (at < held.size() && (taken[at] || held[at].Description != own.Description)) ++at;
        if (at < held.size()) {
            // The program's version goes in, so changes made there reach the scenario, while the
            // place in the scenario's list is kept.
            taken[at] = true;
            list.push_back(held[at]);
        } else if (holdsDescription(UnconnectedDBConnects, own.Description)) {
            // A connection that failed to connect is missing from the program's list for that
            // reason alone, so the scenario keeps it. One missing for another reason counts as
            // removed and is left out.
            list.push_back(own);
        }
    }
    for (size_t i = 0; i < held.size(); ++i)
        if (!taken[i]) list.push_back(held[i]);
    return list;
}

void CScenario::UpdateCurrentScenarioDBConnections(bool forceFullBuild) {
    // While ConnectScenarioDatabases is at work the program's list may be only partly filled.
    // Taking it over now would lose connections of the scenario.
    if (connectingDatabases_) return;
    ScenarioDBConnects = ProgramDBConnects();
    ScenarioKeyLines lines;
    // A full build lists each connection and needs no removal entries. With no connections the
    // block stays empty, without even a count.
    if (isFullBuild(forceFullBuild)) {
        if (!ScenarioDBConnects.empty()) {
            lines.add("Number of Databases", std::to_string(ScenarioDBConnects.size()));
            for (size_t i = 0; i < ScenarioDBConnects.size(); ++i)
                lines.add("Database" + std::to_string(i + 1), ScenarioDBConnects[i].BuildDBString());
        }
        DBConnectLines = lines;
        return;
    }
    // Marks the parent's connections that this scenario still has. Those left unmarked become
    // removal entries further down.
    std::vector<bool> matched(ParentDBConnects.size(), false);
    std::vector<std::string> values;
    std::vector<const CDatabaseObject*> ordered;
    // Sorts by category and keeps the list order within each one, so the numbering does not depend
    // on how categories are mixed in the list. Categories outside 0 to 255 follow in the next
    // loop, so no connection is left out.
    for (int16_t category = 0; category <= 255; ++category)
        for (const auto& connection : ScenarioDBConnects)
            if (connection.DBCategory == category) ordered.push_back(&connection);
    for (const auto& connection : ScenarioDBConnects)
        if (connection.DBCategory < 0 || connection.DBCategory > 255) ordered.push_back(&connection);
    for (const CDatabaseObject* connection : ordered) {
        bool same = false;
        for (size_t p = 0; p < ParentDBConnects.size(); ++p) {
            // The parent's connection with the same Description is the one to compare with. If its
            // details differ, the whole connection is written and replaces the parent's on
            // reading.
            if (ParentDBConnects[p].Description != connection->Description) continue;
            matched[p] = true;
            same = CDatabaseObject::IsSameConnection(connection->BuildDBString(), ParentDBConnects[p].BuildDBString());
            break;
        }
        if (!same) values.push_back(connection->BuildDBString());
    }
    for (size_t p = 0; p < ParentDBConnects.size(); ++p) {
        if (matched[p]) continue;
        const std::string text = ParentDBConnects[p].BuildDBString();
        const auto at = text.find(ParentDBConnects[p].Description);
        // Tells the reader that an inherited connection is gone. The text before the Description
        // is replaced by "-1,", so a parent text of "3,Costs,x" with the Description "Costs"
        // becomes "-1,Costs,x". If the Description does not occur in the text, the whole text
        // follows the prefix.
        values.push_back("-1," + (at == std::string::npos ? text : text.substr(at)));
    }
    // When nothing differs the block stays empty, and applying it later leaves the inherited list
    // as it is.
    if (!values.empty()) {
        lines.add("Number of Databases", std::to_string(values.size()));
        for (size_t i = 0; i < values.size(); ++i) lines.add("Database" + std::to_string(i + 1), values[i]);
    }
    DBConnectLines = lines;
}

// Writes the lines as last built or read, so UpdateCurrentScenarioDBConnections has to run first
// for changed connections to reach the file.
void CScenario::WriteScenarioDBConnects(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, DBConnectLines,
                        ScenarioSectionHeading("[DATABASE CONNECTIONS]", "[DATABASE CONNECTIONS -- SCENARIO #",
                                               scenarioNumber, Name));
}

void CScenario::ReadScenarioDBConnections(std::istream& file, int16_t scenarioNumber, std::string& errorLocation) {
    errorLocation = "Scenario Database Connections";
    DBConnectLines = ReadScenarioBlock(file, "[DATABASE CONNECTIONS]", "[DATABASE CONNECTIONS -- SCENARIO #",
                                       scenarioNumber, Name);
    errorLocation.clear();
}

// Lays the scenario's entries over the inherited list, matched by Description. With A and B
// inherited, a deleted A, a changed B and a new C give the changed B followed by C. Without the
// count key the list stays as it came in.
void CScenario::ApplyScenarioDBConnects(int16_t scenarioIndex, std::vector<CDatabaseObject>& list,
                                        std::string& errorText) const {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).DBConnectLines);
    std::string value;
    const int16_t count = reader.find("Number of Databases", value) ? CommonNumbers::ParseInteger(value) : int16_t{0};
    for (int32_t i = 1; i <= count; ++i) {
        // A gap in the numbering is passed over and the entries after it are still read.
        if (!reader.find("Database" + std::to_string(i), value)) continue;
        CDatabaseObject connection;
        connection.ParseDBInfo(value);
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const CDatabaseObject& c) { return c.Description == connection.Description; });
        if (connection.DBDeletedFlag) {
            // Removing a connection the list does not have does nothing, so a scenario may still
            // name one that its ancestors no longer define.
            if (same != list.end()) list.erase(same);
        } else if (same != list.end()) {
            *same = connection;
        } else {
            list.push_back(connection);
        }
    }
}

// --- descriptions of the fluid settings ---

std::string CScenario::ScenarioFluidName() const {
    // Describes the first fluid only, and prefers its alias over its name when an alias is
    // defined. Without a first fluid the result is empty.
    const auto fluid = ScenarioSysProps.Fluid(1);
    if (!fluid) return {};
    return CommonStrings::IsStringDefined(fluid->FluidNameAlias) ? fluid->FluidNameAlias : fluid->Fluidname;
}

std::string CScenario::ScenarioFluidDensityAndUnits() const {
    return CommonNumbers::textOfSingle(ScenarioSysProps.FluidDensity) + " " + ScenarioSysProps.FluidDensityUnits;
}

std::string CScenario::ScenarioFluidChemLibPhase() const { return std::to_string(ScenarioSysProps.ChemLibPhase); }

// The state model belongs to the whole scenario, not to a fluid. The first fluid is checked only
// so that a scenario without one shows None instead of the name of a model that applies to
// nothing.
std::string CScenario::ScenarioEqnOfState() const {
    return ScenarioSysProps.Fluid(1) ? FLUID::GetEquationOfStateName(ScenarioSysProps.StateModel) : std::string("None");
}

// Follows the same rule as ScenarioEqnOfState: None without a first fluid, whatever model number
// is set.
std::string CScenario::ScenarioEnthalpyModel() const {
    return ScenarioSysProps.Fluid(1) ? FLUID::GetEnthalpyModelName(ScenarioSysProps.EnthalpyModel) : std::string("None");
}

// Connects the scenario's databases through the program and notes which ones failed. Mode 0 skips
// the work when the program already holds the right connections, and rebuilds the indexes after
// connecting. Other modes connect in each case and leave the indexes alone.
void CScenario::ConnectScenarioDatabases(int16_t mode) {
    ModelDatabaseConnections* program = Link<ModelDatabaseConnections>::get();
    if (program == nullptr) return;
    if (mode == 0) {
        // The connections this scenario could not connect at its last connection are not tried (and reported)
        // again while the program's list is the one that connection left.
        std::vector<CDatabaseObject> wanted;
        for (const auto& connection : ScenarioDBConnects) {
            // Both the Description and the connection details must agree with the failed one. A
            // connection whose details have been changed since then is tried again.
            const bool triedBefore = std::any_of(
                UnconnectedDBConnects.begin(), UnconnectedDBConnects.end(), [&](const CDatabaseObject& c) {
                    return c.Description == connection.Description &&
                           CDatabaseObject::IsSameConnection(connection.BuildDBString(), c.BuildDBString());
                });
            if (!triedBefore) wanted.push_back(connection);
        }
        const std::vector<CDatabaseObject> model = connectionsOf(program->ModelConnectionTexts());
        // With equal sizes it is enough to look for each of the program's connections in the
        // wanted list, as long as the Descriptions do not repeat. The first mismatch ends the
        // check.
        bool same = model.size() == wanted.size();
        for (const auto& connection : model) {
            if (!same) break;
            auto match = std::find_if(wanted.begin(), wanted.end(),
                                      [&](const CDatabaseObject& c) { return c.Description == connection.Description; });
            same = match != wanted.end() &&
                   CDatabaseObject::IsSameConnection(match->BuildDBString(), connection.BuildDBString());
        }
        if (same) {
            // Equal sizes mean that none of the scenario's connections was held back as failed, so
            // the remembered failures no longer apply. If one was held back the list must stay, or
            // the next call would try it again.
            if (wanted.size() == ScenarioDBConnects.size()) UnconnectedDBConnects.clear();
            return;
        }
    }
    // Engineering databases first, as the cost databases name them as their parents; then the cost, construction
    // cost and knowledge-base cost databases, the energy cost databases, and any other category last, so that
    // no connection of the scenario is left out.
    ScenarioKeyLines section;
    // The count covers the entire list, including connections that failed before. The four passes
    // below must therefore pick each connection exactly once; a category caught by none of them
    // would leave the section with fewer entries than it announces.
    section.add("Number of Databases", std::to_string(ScenarioDBConnects.size()));
    int32_t n = 0;
    // All passes share the counter n, so the entries are numbered from 1 without gaps across the
    // categories.
    auto addCategory = [&](auto belongs) {
        for (const auto& connection : ScenarioDBConnects)
            if (belongs(connection.DBCategory)) section.add("Database" + std::to_string(++n), connection.BuildDBString());
    };
    addCategory([](int16_t c) { return c == DatabaseCategory::Engineering; });
    addCategory([](int16_t c) { return c >= DatabaseCategory::Cost && c <= DatabaseCategory::KnowledgeBaseCost; });
    addCategory([](int16_t c) { return c == DatabaseCategory::EnergyCost; });
    addCategory([](int16_t c) { return c < DatabaseCategory::Engineering || c > DatabaseCategory::EnergyCost; });
    // Keeps UpdateCurrentScenarioDBConnections from rebuilding the scenario's list during the
    // connecting. The flag is also reset when an exception passes through, as otherwise later
    // updates would return without doing anything.
    connectingDatabases_ = true;
    std::string message;
    try {
        message = program->ConnectDatabases(manager(), section);
    } catch (...) {
        connectingDatabases_ = false;
        throw;
    }
    connectingDatabases_ = false;
    // What the program holds now decides what counts as connected, not the message. Each
    // connection of the scenario missing there is remembered as unconnected, which lets
    // ProgramDBConnects keep it in the scenario.
    const std::vector<CDatabaseObject> connected = connectionsOf(program->ModelConnectionTexts());
    UnconnectedDBConnects.clear();
    for (const auto& connection : ScenarioDBConnects)
        if (!holdsDescription(connected, connection.Description)) UnconnectedDBConnects.push_back(connection);
    // Shown after the lists are up to date. A message informs the user but does not stop the
    // method, and the indexes are still rebuilt for mode 0.
    if (!message.empty()) {
        platform::answerer().beep();
        platform::MessageRequest request;
        request.text = "An error occurred reading file into " + Version::Texts().AppTitle + ".\r\n" + message + ".\r\nUsing " +
                       Version::Texts().ProductName + " defaults.";
        request.style = platform::vbExclamation;
        request.title = Version::Texts().AppTitle;
        platform::answerer().message(request);
    }
    if (mode == 0) program->RebuildIndexes();
}

// Parts other than 0 and 1 do nothing. The mode -1 skips the comparison with the program's list,
// so the parent's connections are connected even if that list already looks the same.
void CScenario::SetDBConnectsSameAsParent(int16_t part) {
    if (part != 0 && part != 1) return;
    ScenarioDBConnects = ParentDBConnects;
    ConnectScenarioDatabases(-1);
}

void CScenario::InitializeParentDBConnects() {
    ModelDatabaseConnections* program = Link<ModelDatabaseConnections>::get();
    if (program == nullptr) return;
    // The defaults are read into the program first and then taken from its list, so the order
    // matters. They form the base over which applyAncestorLines lays the ancestors' entries. With
    // no program linked, ParentDBConnects stays unchanged.
    program->ReadDefaultConnections(manager());
    ParentDBConnects = connectionsOf(program->ModelConnectionTexts());
}
