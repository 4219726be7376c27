// One scenario of the scenario tree: its identity, its stored pipe and junction lines (complete records,
// differences from its parent, or deletion lines), the full lists of its objects, its nine settings blocks
// (inherited record, own record, own key lines) and its file names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "files/OutputControl.h"
#include "files/ScenarioArchiveLines.h"
#include "files/ScenarioKeyLines.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/CDynArray.h"
#include "model/pipes/PipeSection.h"

struct JunctionsModelModuleState;
struct PipesModelModuleState;

// One entry a scenario list shows: the text and the scenario's index in the manager.
class CScenarioManager;
struct FilesModelModuleState;
class Model;
class ScenarioArchiveRun;

struct ScenarioListItem {
    std::string Text;
    int16_t ScenarioIndex = 0;
};

// Data kinds of the settings blocks.
enum class ScenarioDataKind : int16_t {
    Settings = 0,
    Output = 1,
    Fluids = 2,
    OptControl = 4,
    Transient = 5,
    DBConnects = -1,
    VisualReport = -2,
    Vqk = -3,
    Cost = -4,
};

// The load checks' text for a load the user stopped.
inline const std::string kUserCanceledScenarioLoading = "User canceled scenario loading.";
// True for either spelling of that text.
bool IsScenarioLoadCancelText(const std::string& text);

// The archived results of a scenario's last run: tables of text lines per set, and three texts per set.
enum class ArchiveTable : int16_t { Jct = 0, Pipe, Leg, VqkVariable, VqkGoal, OptPipe };
inline constexpr int kArchiveTables = 6;

struct ScenarioArchive {
    int16_t NumArchiveSets = 0;
    std::array<int16_t, kArchiveTables> Counts{};
    // Lines[table][set - 1][position - 1].
    std::array<std::vector<ScenarioArchiveLines>, kArchiveTables> Lines;
    std::vector<std::string> GeneralData, SpecialValve, GenOptData;  // per set
};

class CScenario {
public:
    // A scenario of no model: its visual report takes the built-in workspace preferences.
    CScenario();
    // A scenario of the model with these workspace preferences, which its visual report's fonts follow.
    explicit CScenario(const WorkspacePreferences& workspace);

    std::string Name;
    std::string Parent;
    std::string FullPath;
    std::string Notes;
    int16_t OutputDisplayOrder = 0;
    int32_t OutputDisplayColor = 0xFFFFFF;
    int16_t NumScenarioJcts = 0;
    int16_t NumScenarioPipes = 0;
    int16_t NumScenarioJctsTotal = 0;
    int16_t NumScenarioPipesTotal = 0;
    bool DoneFlag = false;
    int32_t TreeNodeIndex = 0;
    int16_t PrunedScenarioIndex = 0;
    bool ScenarioDataSavedFlag = true;
    bool IncludeInBatchFile = false;

    // The scenario's own general items (never inherited).
    std::array<int16_t, 7> CheckListStatus{};
    int16_t AnalysisType = 0;
    int16_t VqkAccess = 2;
    float HPages = 1, VPages = 1, HSCValue = 0, VSCValue = 0, Zoom = 1;
    std::string BackgroundPicturePath;
    std::string ParentBackgroundPicturePath;

    // Settings blocks: inherited record, own record, own key lines.
    SolutionControlRecord ParentSolutionControl, ScenarioSolutionControl;
    ScenarioKeyLines SettingsLines;
    OutputControlRecord ParentOutputControl, ScenarioOutputControl;
    JctDeltaList ParentJctDeltas, ScenarioJctDeltas;
    ScenarioKeyLines OutputLines;
    SystemPropertiesRecord ParentSysProps, ScenarioSysProps;
    ScenarioKeyLines SysPropsLines;
    OptimizationControlRecord ParentOptControl, ScenarioOptControl;
    ScenarioKeyLines OptControlLines;
    TransientControlRecord ParentTransientControl, ScenarioTransientControl;
    ScenarioKeyLines TransientLines;
    CostSettingsRecord ParentCostSettings, ScenarioCostSettings;
    ScenarioKeyLines CostLines;
    OptimizationControlRecord ParentVqkControl, ScenarioVqkControl;
    CDynArray<int32_t> ParentVqkVariablesApplied, ParentVqkGoalsApplied;
    ScenarioKeyLines VqkLines;
    VisualReportControlRecord ParentVRControl, ScenarioVRControl;
    ScenarioKeyLines VRControlLines;
    std::vector<CDatabaseObject> ParentDBConnects, ScenarioDBConnects;
    ScenarioKeyLines DBConnectLines;
    // The scenario's connections that the program could not connect when the scenario was last connected
    // (their files were not found, or a cost database's engineering database was missing): they stay in the
    // scenario's list, so that saving the model keeps them for a computer that has them.
    std::vector<CDatabaseObject> UnconnectedDBConnects;

    CDynArray<int32_t>& VQKVaraiblesApplied() { return variablesApplied_; }
    CDynArray<int32_t>& VQKGoalsApplied() { return goalsApplied_; }

    // --- identity and file names ---
    bool DisconnectedFlag() const { return disconnected_; }
    void DisconnectedFlag(bool value);
    const std::string& ScenarioOutputFileName() const { return outputFileName_; }
    void ScenarioOutputFileName(const std::string& name) { outputFileName_ = name; }
    const std::string& TransientOutputFileName() const { return transientFileName_; }
    // The results file of that name beside the model file in use.
    void TransientOutputFileName(const std::string& name);
    // The results file of that name beside the model file named (a model other than the one in use).
    void TransientOutputFileName(const std::string& name, const std::string& modelFilePath);
    const std::string& TransientOutputFileNameFullPath() const { return transientFileFullPath_; }
    const std::string& KBaseOutputFileName() const { return kbaseFileName_; }
    void KBaseOutputFileName(const std::string& name);
    const std::string& KBaseOutputFileNameFullPath() const { return kbaseFileFullPath_; }
    void ResetOutputReference(const std::string& newReference) { ScenarioOutputControl.AnalysisReference = newReference; }

    // --- stored lines and full lists ---
    int16_t FindScenarioArrayIndex(int16_t objType, int16_t objTag, int16_t arrayType) const;
    std::string ScenarioJctData(int16_t index, bool getFullDataString) const;
    std::string ScenarioPipeData(int16_t index, bool getFullDataString) const;
    std::string GetJctTagAndName(int16_t jctIndex, int16_t part) const;
    std::string GetPipeTagAndName(int16_t pipePointer, int16_t part) const;
    void AddTagNameToList(int16_t objType, int16_t objTag, const std::string& objName, int16_t objJctType);
    // Room for count more entries in the full list of the object type, for a list built entry by entry.
    void reserveFullList(int16_t objType, size_t count);
    // Appends one stored line with the tag read from it.
    void AddStoredLine(int16_t objType, std::string line);
    void ClearStoredLines(int16_t objType);
    void WriteScenarioJctData(std::ostream& file) const;
    void WriteScenarioPipeData(std::ostream& file) const;
    int16_t ReadScenarioJctData(std::istream& file, int16_t OrigFileAppNum, float OrigFileVer);
    // `pipeGroups` is the model the scenario is read for: version-2 lines are converted as its pipes.
    int16_t ReadScenarioPipeData(PipesModelModuleState& pipeGroups, std::istream& file, float convertFromVer);
    void SetFullDataStrings(int16_t& tempNumJcts, int16_t& tempNumPipes, bool convertingData, int16_t OrigFileAppNum,
                            float OrigFileVer);
    const std::vector<std::string>& FullJctLines() const { return fullJctLines_; }
    const std::vector<std::string>& FullPipeLines() const { return fullPipeLines_; }
    void GetDataToWriteToFile(bool reset, bool setAllData);
    void ResetDataAsChildOf(int16_t newParentIndex, bool calledFromScenarioManagerForm, bool convertingData);
    void CopyMeFrom(CScenario& otherScenario, bool doPipeJcts);
    void LoadScenarioIntoList(std::vector<ScenarioListItem>& list, int16_t fillStyle, int16_t ownIndex) const;
    void ChangeJctDeltaTags(int16_t oldTagValue, int16_t newTagValue);
    void RemoveScenarioJctPipe(int16_t objType, int16_t objTag);
    void ChangeScenarioJctPipe(int16_t objType, int16_t oldTag, int16_t newTag, const std::string& objName,
                               int16_t jctType);

    // --- records of older files ---
    // Rewrites the complete records in today's layout by parsing each into a scratch object with the file's
    // version; a junction type this program does not offer becomes a branch. A record that cannot be read
    // stays as it was. The scratch junction stands at position 0 of the model's junctions while it works.
    void RebuildFullDataStrings(JunctionsModelModuleState& junctions, PipesModelModuleState& pipeGroups, int16_t OrigFileAppNum,
                                float OrigFileVer);
    // Old check-valve lines become today's records, against the parent lists the manager has just built.
    void ConvertJctsInScenario(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups);

    // --- checks at the end of a load with objects; 0, or -1 when the user stopped the load ---
    // Junctions made from user components are compared with the connected component databases.
    int16_t CheckCustomJunctions(const Model& model);
    // Fittings and losses and handbook valves whose catalogue items are not defined.
    int16_t CheckUndefinedFittingsAndLosses(const Model& model);

    // --- result archive ---
    ScenarioArchive Archive;
    // The working model's results into this scenario: a new set when asked and one exists, else the last
    // set (set 1 for a scenario without an archive). designs: per pipe index, the design the archived run left
    // each pipe (a pipe without one is archived at its own). The legs and summaries are those of `run`, the run
    // the results are of (none: no legs and empty summaries).
    void ArchiveData(const Model& model, const ScenarioArchiveRun* run, bool createNewSet,
                     const std::vector<PipeOptimizedSize>& designs = {});
    // The set's results back into the working objects, each line to the object of its number, and the legs and
    // summaries into `run` (none: the objects only); with legsOnly only the legs. A failure drops the archive and
    // sets the run's status to -34.
    void UnarchiveData(const Model& model, ScenarioArchiveRun* run, int16_t setNumber, bool legsOnly);
    // The goal seek records' results of that set, each entry handed to restore (which gives it to the applied
    // record of its ID, for the run the caller restores).
    void UnarchiveVQKVariableData(int16_t setNumber, const std::function<void(const std::string&)>& restore) const;
    void UnarchiveVQKGoalData(int16_t setNumber, const std::function<void(const std::string&)>& restore) const;
    bool IsThereOutputDataAvailable() const { return Archive.NumArchiveSets > 0; }
    // The line, or "" outside the table's counts or sets.
    std::string ArchiveLine(ArchiveTable table, int16_t position, int16_t setNumber) const;
    // Empties every table and deletes the scenario's extended-time results file.
    void ClearAllArchives(bool resetOptFlag);
    // A copy of the other scenario's archive with a results file of its own under a new name.
    void CopyArchiveDataFrom(int16_t scenarioIndex);
    // Archive type 12 only: the optimized-pipe line of the pipe number, "None" and error 1 when none.
    void GetArchiveLineForTag(int16_t archiveType, int16_t setNumber, int16_t tagToGet, std::string& archiveLine,
                              int16_t& returnErrFlag) const;
    void WriteScenarioArchiveInfo(std::ostream& file) const;
    void WriteScenarioArchiveTable(std::ostream& file, ArchiveTable table) const;
    // From the loaded info section; a missing key's text in errLocation.
    void ReadScenarioArchiveInfo(std::string& errLocation);
    // The count line and the lines of one data section; 0, or -1 for a wrong or missing count line.
    int16_t ReadScenarioArchiveTable(std::istream& file, ArchiveTable table);

    // --- descriptions of the scenario's fluid settings ---
    std::string ScenarioFluidName() const;
    std::string ScenarioFluidDensityAndUnits() const;
    std::string ScenarioFluidChemLibPhase() const;
    std::string ScenarioEqnOfState() const;
    std::string ScenarioEnthalpyModel() const;

    // --- settings blocks ---
    void SetGeneralSettingsDefaults();
    void ClearJctDeltaLists();
    void SendDataToReadMod(int16_t dataKind) const;
    // Rebuilds the inherited records from the defaults, the preferences and every ancestor's lines; with
    // includeCurrentScenario also the scenario's own records. False when a step of the parent path names no
    // scenario (the ancestors above it are not applied).
    bool BuildScenarioUDTs(bool includeCurrentScenario);
    // The same for a child of `parent` (at `parentIndex`) whose inherited records were built, and whose own parent
    // path is its parent's with one step more: the parent's inherited records with the parent's lines applied, so
    // that a tree is built level by level instead of re-applying every ancestor's lines at every level.
    void BuildScenarioUDTsBelow(const CScenario& parent, int16_t parentIndex, bool includeCurrentScenario);
    // Records the model's working records and analysis type as this scenario's own and builds every block as
    // differences.
    void RecordSettingsFromWorkingModel(const Model& model);
    // Makes the scenario records the model's working records and its analysis type the model's.
    void LoadSettingsIntoWorkingModel(const Model& model) const;
    // Records the model into this scenario as differences from its parent; with DoObjcts the pipes and junctions
    // too.
    void UpdateScenario(const Model& model, bool DoObjcts);
    // Makes this scenario the model's working records and objects; "" when loaded, else the failed step's or the
    // cancel text. With recordsJustBuilt its inherited and complete settings records are taken as they stand: the
    // model reader has just built every scenario's, and building them again cost a tenth of a model's load.
    std::string LoadScenario(const Model& model, bool DoObjcts, bool recordsJustBuilt = false);

    void UpdateCurrentScenarioSettings(bool forceFullBuild);
    void WriteScenarioSettings(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioSettings(std::istream& file, int16_t scenarioNumber, std::string& errorLocation);
    void ApplyScenarioSettings(int16_t scenarioIndex, SolutionControlRecord& record, std::string& errorText);
    void SetSettingsSameAsParent(const Model& model, int16_t part) const;

    void UpdateCurrentScenarioSysProps(bool forceFullBuild);
    void WriteScenarioFluids(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioFluids(std::istream& file, int16_t scenarioNumber, std::string& errorLocation,
                            float OrigFileVer);
    void ApplyScenarioSysProps(int16_t scenarioIndex, SystemPropertiesRecord& record, std::string& errorText) const;
    // The parent's fluid settings (part 1), environment (part 3) or both (part 0) into the working record handed.
    void SetSysPropsSameAsParent(SystemPropertiesRecord& working, int16_t part) const;

    void UpdateCurrentScenarioDBConnections(bool forceFullBuild);
    void WriteScenarioDBConnects(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioDBConnections(std::istream& file, int16_t scenarioNumber, std::string& errorLocation);
    void ApplyScenarioDBConnects(int16_t scenarioIndex, std::vector<CDatabaseObject>& list, std::string& errorText) const;
    void SetDBConnectsSameAsParent(int16_t part);
    void InitializeParentDBConnects();
    // Makes the scenario's list the program's model connections; mode 0 skips equal lists and re-reads the
    // databases afterwards, -1 always reconnects without re-reading.
    void ConnectScenarioDatabases(int16_t mode);
    // The scenario's list as the program holds it now: the program's model connections in the scenario's order
    // (new ones after), with the scenario's unconnected ones kept in their places. Without the program's list,
    // the scenario's list as it stands.
    std::vector<CDatabaseObject> ProgramDBConnects() const;

    void UpdateCurrentScenarioTransientControl(bool forceFullBuild);
    void ApplyScenarioTransientControl(int16_t scenarioIndex, TransientControlRecord& record, std::string& errorText) const;

    void UpdateCurrentScenarioCostSettings(bool forceFullBuild);
    void WriteScenarioCostSettings(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioCostSettings(std::istream& file, int16_t scenarioNumber, std::string& errorLocation);
    void ApplyScenarioCostSettings(int16_t scenarioIndex, CostSettingsRecord& record, std::string& errorText) const;
    void SetCostSettingsSameAsParent(const Model& model, int16_t part) const;

    void UpdateCurrentScenarioOptCtrl(bool forceFullBuild);
    void WriteScenarioOptControl(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioOptControl(std::istream& file, int16_t scenarioNumber, int32_t OrigFileAppNum, float OrigFileVer,
                                std::string& errorLocation);
    void ApplyScenarioOptControl(int16_t scenarioIndex, OptimizationControlRecord& record, std::string& errorText) const;
    void SetOptControlSameAsParent(const Model& model, int16_t part) const;

    void UpdateCurrentScenarioVQKCtrl(bool forceFullBuild);
    void WriteScenarioVQKControl(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioVQKControl(std::istream& file, int16_t scenarioNumber, std::string& errorLocation);
    void ApplyScenarioVQKControl(int16_t scenarioIndex, OptimizationControlRecord& record,
                                 CDynArray<int32_t>& variables, CDynArray<int32_t>& goals, std::string& errorText) const;
    // Part 1 the applied variables, 2 the applied goals, 3 the goal seek and control record, 0 all three: the
    // scenario's list becomes the parent's, and the goal seek records the list names (and only those) are
    // marked applied.
    void SetVQKSameAsParent(const Model& model, int16_t part);

    void UpdateCurrentScenarioOutputData(bool forceFullBuild);
    void WriteScenarioOutput(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioOutput(std::istream& file, int16_t scenarioNumber, std::string& errorLocation, float OrigFileVer);
    void ApplyScenarioOutputData(int16_t scenarioIndex, OutputControlRecord& record, JctDeltaList& deltas,
                                 std::string& errorText) const;
    void SetOutputDataSameAsParent(const Model& model, int16_t level) const;

    void UpdateCurrentScenarioVRControl(bool forceFullBuild);
    void WriteScenarioVRControl(std::ostream& file, int16_t scenarioNumber) const;
    void ReadScenarioVRControl(std::istream& file, int16_t scenarioNumber, std::string& errorLocation);
    void ApplyScenarioVRControl(int16_t scenarioIndex, VisualReportControlRecord& record, std::string& errorText) const;
    // Compares the database fluids of the working system properties with the connected databases and asks
    // whether to update those that differ: 0 nothing to do or the model's kept, 1 updated, -1 loading cancelled.
    // Never asks in a batch run.
    int16_t CheckDatabaseFluids(const Model& model);
    // The explanation the fluid-update question shows for the out-of-date fluids.
    static std::string FluidUpdateExplanation(const std::vector<std::string>& names);
    void SetVRDataSameAsParent(const Model& model, int16_t level, int16_t kind) const;
    static std::string BuildVRShowOptionsText(const VisualReportControlRecord& record);

private:
    // The pieces of BuildScenarioUDTs: the inherited records at their defaults, one ancestor's lines applied to
    // them, and the scenario's own records made from them.
    void resetInheritedRecords();
    void applyAncestorLines(int16_t ancestor);
    void finishScenarioUDTs(bool includeCurrentScenario);
    // The working pipes' and junctions' visual-report switches and label places back to the parent's data.
    static void objectsSameAsParent(const Model& model, bool pipeShow, bool jctShow, bool labels);
    // The scenario whose lines an apply reads: this one for 0, else the manager's scenario at that index.
    const CScenario& linesOwner(int16_t scenarioIndex) const;
    // Stores complete records as differences from the manager's parent lists, with a deletion line for
    // every parent object that is not among them.
    void storeAsDifferences(CScenarioManager& manager, const std::vector<std::string>& jctRecords,
                            const std::vector<std::string>& pipeRecords);
    int16_t ownIndex() const;
    // The manager whose tree holds this scenario; null for one made on its own or a copy, which belong to no tree
    // (none of the model's own scenarios is one: its manager makes them).
    CScenarioManager* manager() const;
    // The file of the model whose tree holds this scenario, which its results files lie beside; a scenario in no
    // tree belongs to no model file and names its files alone.
    std::string modelFilePath() const;
    // The files piece of the model whose tree holds this scenario: its output catalogues are the ones the
    // scenario's output lists are read against.
    FilesModelModuleState& files() const;
    // The workspace preferences of the model whose tree holds this scenario.
    const WorkspacePreferences& workspacePrefs() const;
    void releaseFullDataStrings();
    // The applied goal seek records' IDs taken from the working model, and given back to it.
    void recordAppliedGoalSeekRecords(const Model& model);
    void applyGoalSeekRecords(const Model& model) const;
    bool isFullBuild(bool forceFullBuild, bool testDisconnected = true) const;

    friend class CScenarioManager;
    // The manager that added the scenario to its tree. A copy does not take it: it belongs to no tree until a
    // manager adds it, and an assigned scenario keeps its own.
    struct OwningManager {
        CScenarioManager* manager = nullptr;
        OwningManager() = default;
        OwningManager(const OwningManager&) {}
        OwningManager& operator=(const OwningManager&) { return *this; }
    } owner_;
    bool disconnected_ = false;
    // Set while the program connects this scenario's databases: connecting may show a window whose closing brings
    // another to the front, which records the scenario from the working model before the connection knows what
    // it could not connect; the scenario's own list is not recorded from the program's then.
    bool connectingDatabases_ = false;
    std::string outputFileName_;
    std::string transientFileName_, transientFileFullPath_;
    std::string kbaseFileName_, kbaseFileFullPath_;
    CDynArray<int32_t> variablesApplied_, goalsApplied_;

    std::vector<int16_t> jctTags_{0}, pipeTags_{0};
    std::vector<std::string> jctLines_{std::string()}, pipeLines_{std::string()};
    std::vector<bool> jctUsed_{false}, pipeUsed_{false};
    bool hasSavedLines_ = false;
    std::vector<std::string> savedJctLines_, savedPipeLines_;
    std::vector<int16_t> jctTagsSaved_, pipeTagsSaved_;

    std::vector<int16_t> fullJctTags_{0}, fullJctTypes_{0}, fullPipeTags_{0};
    std::vector<std::string> fullJctNames_{std::string()}, fullPipeNames_{std::string()};
    std::vector<std::string> fullJctLines_{std::string()}, fullPipeLines_{std::string()};
};
