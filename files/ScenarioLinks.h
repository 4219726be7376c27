// What the scenarios ask of the layers above them, reached through Link<...> (without a registered implementation
// every call takes the fallback written beside it), but for the run a scenario is loaded or archived for, which its
// caller hands.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "files/ScenarioDifferences.h"
#include "model/pipes/PipeSection.h"

namespace SOLVMOD {
struct ConnectionRun;
}

class CPipe;
struct PipesModelModuleState;
class CScenarioManager;
class Model;
struct ModelDocument;
struct SolutionControlRecord;
struct TransientControlRecord;
struct OptimizationControlRecord;
struct FilesModelModuleState;
struct OutputControlRecord;
struct VisualReportControlRecord;
struct WorkspacePreferences;

// The workspace: tag registers, annotations, the working objects' scenario names and the visible scenario
// name. Fallback: nothing happens.
class ScenarioWorkspaceLink {
public:
    virtual ~ScenarioWorkspaceLink() = default;
    // Both tag registers and the annotations forget the scenario.
    virtual void RemoveAllTagsForScenario(const std::string& path) = 0;
    // Both tag registers and the annotations rename the path.
    virtual void ChangeScenarioName(const std::string& oldPath, const std::string& newPath) = 0;
    virtual void DuplicateScenarioTags(const std::string& fromPath, const std::string& toPath) = 0;
    // Every working pipe and junction whose scenario name is the old path gets the new one.
    virtual void RenameScenarioInWorkingModel(const std::string& oldPath, const std::string& newPath) = 0;
    // Panel 9 of the status bar ("Scenario: " and the path) and, when asked, the manager window's label.
    virtual void ShowCurrentScenario(const std::string& path, bool inScenarioManagerWindow) = 0;
    // Selection, tool and edit states go back to rest after the working model was replaced.
    virtual void ResetWorkspaceState() {}
};

// The workspace's background picture, which every scenario names. Fallback: no workspace shows one, and each
// scenario keeps the picture its file named.
class ScenarioBackgroundPicture {
public:
    virtual ~ScenarioBackgroundPicture() = default;
    // Shows the picture of that file as the background of the workspace that shows the model, or none for the
    // empty text; a file that cannot be read as a picture is said so, once, and no picture is shown. A model no
    // workspace shows (one read beside the open model) changes no workspace.
    virtual void ShowBackgroundPicture(const Model& model, const std::string& path) = 0;
    // The file of the picture the workspace that shows the model shows, empty when it shows none; nothing when no
    // workspace shows the model, whose scenarios keep the pictures their file named.
    virtual std::optional<std::string> ShownBackgroundPicture(const Model& model) const = 0;
};

// The design tools' results on the model handed: the optimizer's pipe sizes and goal seek's final values.
// Fallback: there are none, and nothing is applied.
class ScenarioDesignResults {
public:
    virtual ~ScenarioDesignResults() = default;
    // Every pipe of the model takes its optimum size from the designs handed (per pipe index: those the run being
    // taken left its pipes), remembering the previous one (undo: takes it back).
    virtual void ApplyOptimumPipeSizes(const Model& model, const std::vector<PipeOptimizedSize>& designs, bool undo) = 0;
    // True when the model's goal seek and control are in use (the main window's mode 1).
    virtual bool GoalSeekInUse(const Model& model) const = 0;
    // The model's goal seek variables' final values become (undo: stop being) its input values.
    virtual void ApplyGoalSeekValues(const Model& model, bool undo) = 0;
};

// The records of pipes and junctions as the model layer builds them. Fallback: a pipe record is its number
// and plain fields; a junction record its four header fields and plain fields; origins are not shown.
class ScenarioRecordModel {
public:
    virtual ~ScenarioRecordModel() = default;
    // The pipe record's layout, from its number on.
    virtual const ScenarioDifferences::RecordLayout& PipeLayout() const = 0;
    // A junction record's layout after its four header fields (common part, then the type part).
    virtual const ScenarioDifferences::RecordLayout& JctLayout(int16_t jctType, int16_t appNumber,
                                                               int16_t recordVersion) const = 0;
    virtual int16_t TemplateJctAppNum() const = 0;
    virtual bool IsJctTypeAvailable(int16_t jctType) const = 0;
    // The complete pipe record and each slot's origin, shown on the scratch pipe of the model's pipe list;
    // `pipeGroups` is that model's.
    virtual void ShowPipeDataOrigins(PipesModelModuleState& pipeGroups, CPipe& scratch, const std::string& completeRecord,
                                     const std::map<int16_t, std::string>& originBySlot) = 0;
    // The complete junction record and each slot's origin, shown on the template junction.
    virtual void ShowJctDataOrigins(const std::string& completeRecord,
                                    const std::map<int16_t, std::string>& originBySlot) = 0;
    // The raw-data set keys that a junction record uses (its own and its compressor configurations').
    virtual std::vector<std::string> RawDataKeysOfRecord(int16_t jctType, const std::string& completeRecord) const = 0;
};

class CFluid;

// The fluid library of the connected databases and the question about out-of-date fluids. Fallback: no
// library, so no model fluid is ever out of date.
class ScenarioFluidLibrary {
public:
    virtual ~ScenarioFluidLibrary() = default;
    // The library fluid of that name (case ignored) with its current data read from its database; null when
    // the library has none.
    virtual std::shared_ptr<CFluid> FindLibraryFluid(const std::string& name) = 0;
    // Asks whether to update the named fluids: 1 update from the databases, 2 keep the model's fluids,
    // 3 cancel loading; 0 when the question is closed with Cancel.
    virtual int16_t AskUpdateFluids(const std::vector<std::string>& names) = 0;
};

// The user's saved preferences read over a scenario's inherited records. Fallback: built-in defaults only.
class ScenarioSettingsPreferences {
public:
    virtual ~ScenarioSettingsPreferences() = default;
    virtual void ReadSolutionPreferences(SolutionControlRecord& record) = 0;
    virtual void ReadTransientPreferences(TransientControlRecord& record) = 0;
    virtual void ReadVqkPreferences(OptimizationControlRecord& record) = 0;
    // The model's files piece holds the output catalogues the lists are read against.
    virtual void LoadOutputPreferences(FilesModelModuleState& files, OutputControlRecord& record) = 0;
    // The visual report's fonts follow the model's workspace preferences.
    virtual void LoadVisualReportPreferences(const FilesModelModuleState& files, const WorkspacePreferences& workspace,
                                             VisualReportControlRecord& record) = 0;
    virtual void SetDefaultLocalIterationPreferences() = 0;
    // False for the name of the extended-time results file of the document's model (model name, "_", n, ".out").
    virtual bool IsOutputFileOfOtherModel(const ModelDocument& document, const std::string& fileName) const = 0;
};

class CDatabaseObject;
struct ScenarioKeyLines;

// The program's connected databases (the settings layer's list): the model's own connections after those
// the program connects itself. Fallback: the scenario's list stands alone and nothing is connected.
class ModelDatabaseConnections {
public:
    virtual ~ModelDatabaseConnections() = default;
    // The connection texts of the model's connections, in list order.
    virtual std::vector<std::string> ModelConnectionTexts() const = 0;
    // Replaces the model's connections by those the section lists ("Number of Databases", "Database1"...),
    // finding each database file; returns the text of what it had to add or could not connect ("" when none).
    // The knowledge-base cost connection is the results file of the current scenario of `scenarios`.
    virtual std::string ConnectDatabases(const CScenarioManager* scenarios, const ScenarioKeyLines& section) = 0;
    // Reads the contents of every connected database again.
    virtual void RebuildIndexes() = 0;
    // Connects the user's default connections of the settings file as the model's connections.
    virtual void ReadDefaultConnections(const CScenarioManager* scenarios) = 0;
};

// The working model's pipes and junctions (the model layer). Fallback: the working model has no objects;
// recording keeps a scenario's stored lines as they are and loading makes no objects.
class ScenarioWorkingObjects {
public:
    virtual ~ScenarioWorkingObjects() = default;
    // The complete record of every junction and pipe of the model handed.
    virtual std::vector<std::string> JunctionRecords(const Model& model) const = 0;
    virtual std::vector<std::string> PipeRecords(const Model& model) const = 0;
    // Replaces the model's pipes and junctions by objects parsed from the complete records and runs the load
    // checks; "" when loaded, else the failed step's text or a cancellation text.
    virtual std::string LoadObjects(const Model& model, std::span<const std::string> jctRecords,
                                    std::span<const std::string> pipeRecords) = 0;
};

// The run a scenario's archive keeps the results of and gives them back to: its solved network's legs, the last
// run's summaries and its status. It lies above the files, so the caller hands the run it works on; a caller with
// no run hands none, and the archive keeps no legs or summaries and puts none back.
class ScenarioArchiveRun {
public:
    virtual ~ScenarioArchiveRun() = default;
    virtual int16_t GetNumLegs() const = 0;
    virtual std::string ArchiveLegData(int16_t leg) const = 0;
    virtual void UnarchiveLegData(int16_t leg, const std::string& text) = 0;
    // The run-summary texts of the last run, kept with the archive: the general data, the special valve
    // messages and the optimization results.
    virtual std::vector<std::string> RunSummaryTexts() const = 0;
    // Puts one archived part (1 general data, 2 special valve messages, 3 optimization results) back.
    virtual void UnarchiveRunSummary(int16_t part, const std::string& text) = 0;
    // The run's status code becomes the value (-34 when archived results could not be restored).
    virtual void SetSolverStatus(int16_t status) = 0;
};

// The solver's side of loading a scenario into a model, serving the one run the model is loaded for. The caller
// hands it with the load: the person's command the run the program shows, a held model its own run. A caller
// with no run hands none: the scenario loads without results and no run is set up or told.
class ScenarioSolverServices : public ScenarioArchiveRun {
public:
    virtual void SetConnectionData() = 0;
    // Sets the model up as for a run without solving; "" or the text of the step that failed.
    virtual std::string SetupModelForScenario() = 0;
    // Model status of every object; `noResults` when the working model holds no results.
    virtual void UpdateModelStatus(bool noResults) = 0;
    // Puts the current scenario's stored results back into the working model and the output.
    virtual void RestoreScenarioOutput() = 0;
    // Whether the output control's results flag is on.
    virtual bool HasResults() const = 0;
};

// The one clearing of results after a change (the shell). Fallback: nothing is cleared, which leaves a
// scenario whose stored results could not be put back showing whatever the last scenario showed.
class ScenarioResultsClearing {
public:
    virtual ~ScenarioResultsClearing() = default;
    // Clears the model's results and its current scenario's archive without asking, as before a run replaces them.
    virtual void ClearResultsAfterFailedRestore(const Model& model) = 0;
};

// Pipe lines of version-2.0 files written in today's form by the pipe model. Fallback: the lines are stored
// as read (their complete records are still rebuilt through a pipe parsing them with the file's version).
class OldPipeRecordConversion {
public:
    virtual ~OldPipeRecordConversion() = default;
    // `pipeGroups` is the model the line is read for.
    virtual std::string ConvertOldPipeRecord(PipesModelModuleState& pipeGroups, const std::string& line) const = 0;
};

// The windows the load checks show over the main window (the shell). Fallback: nothing is shown, the
// undefined items are kept and the load goes on.
class ScenarioLoadCheckWindows {
public:
    virtual ~ScenarioLoadCheckWindows() = default;
    // The information window with Yes, No and Cancel over the lines; 6 Yes, 7 No, 0 Cancel.
    virtual int16_t ShowYesNoCancelWithArray(const std::string& caption, const std::string& upperLabel,
                                             const std::string& lowerLabel, const std::vector<std::string>& lines) = 0;
    // The database verification window over the model's junctions (positions in it) whose user component
    // differs from or is missing in the databases; true when the user chose to stop the load.
    virtual bool VerifyCustomJunctions(const Model& model, const std::vector<int16_t>& jctIndexes) = 0;
};

// The goal seek variables and goals of the model handed as its scenarios switch them on, by ID (the records
// themselves are the model's goal-seek data, a piece the goal seek layer above makes). Fallback: no records; nothing
// is recorded as applied and nothing is applied.
class ScenarioGoalSeekRecords {
public:
    virtual ~ScenarioGoalSeekRecords() = default;
    // The IDs of the applied variables and goals, in list order.
    virtual std::vector<int32_t> AppliedVariableIDs(const Model& model) const = 0;
    virtual std::vector<int32_t> AppliedGoalIDs(const Model& model) const = 0;
    // Every record switched off, then those of the listed IDs switched on; IDs no record has are passed over.
    virtual void ApplyRecords(const Model& model, const std::vector<int32_t>& variableIDs, const std::vector<int32_t>& goalIDs) = 0;
    // After a scenario's objects are loaded: the records' object positions and the workspace marks.
    virtual void SetObjectIndices(const Model& model) = 0;
};

// The goal seek variables' and goals' entries in a scenario's stored results (the records belong to the goal seek
// model above this layer). Fallback: no entries are stored and none is restored.
class ScenarioGoalSeekResults {
public:
    virtual ~ScenarioGoalSeekResults() = default;
    // One entry per variable and per goal of the model handed, in list order; each begins with the record's ID.
    virtual std::vector<std::string> VariableEntries(const Model& model) const = 0;
    virtual std::vector<std::string> GoalEntries(const Model& model) const = 0;
    // The applied record of the entry's ID, the run's model's, takes its results back from the entry, and the run
    // handed (the one whose results are restored) follows them; other entries are passed over.
    virtual void UnarchiveVariable(const SOLVMOD::ConnectionRun& run, const std::string& entry) = 0;
    virtual void UnarchiveGoal(const SOLVMOD::ConnectionRun& run, const std::string& entry) = 0;
};
