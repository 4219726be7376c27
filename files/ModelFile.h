// The model file: its writer, its reader with the header check, and the globals that name the open model.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"

class Model;
class ScenarioSolverServices;

namespace IOFILES {
inline constexpr const char* kModelBackupError = "An error occurred creating a backup of the model file.";
// Copies the model file at `model` to the next numbered backup beside it ("Plant.001" up to NumberOfBackups; when all
// exist, 001 goes and the others move down one, so the newest has the highest number). The system's reason when
// the copy could not be made (the save goes on and says it), empty when it was made or there was nothing to copy.
std::string BackupModelFile(const std::string& model);
// Removes what a save cut short (a kill, a power cut) left beside the model: the hidden partial copies of the
// model's own rewrite (".Plant.svx.XXXXXX") and of its backups (".Plant.001.XXXXXX"). Only regular files of exactly
// those names go; a link or a folder of such a name, and every other file, stay.
void RemoveStaleSaveCopies(const std::string& model);
}  // namespace IOFILES

namespace DIALOG {

// The sections whose contents the settings, workspace, graph, goal seek and optimization layers own. Each
// writer puts key lines only (the file code writes headings and separators); each reader takes the section
// table loaded by the file code and returns a warning text ("" when none). Without a registered
// implementation the sections are written in their empty forms and passed over when read. Each is handed the
// model being written or read, whose workspace, parameter and unit-system preferences it writes or fills; the
// toolbox, the model data window's choices and the print font are the program's, the same for every model.
class ModelFileSections {
public:
    virtual ~ModelFileSections() = default;
    virtual void WriteToolboxSettings(const Model& model, std::ostream& file) = 0;
    virtual void WriteWorkspacePreferences(const Model& model, std::ostream& file) = 0;
    virtual void WriteParameterPreferences(const Model& model, std::ostream& file) = 0;
    // "Unit System= " and "Preferred Units= " of the unit section.
    virtual void WriteUnitSystemLines(const Model& model, std::ostream& file) = 0;
    virtual void WriteModelDataPreferences(const Model& model, std::ostream& file) = 0;
    virtual void WriteFontPreferences(const Model& model, std::ostream& file) = 0;
    virtual std::string ReadToolboxPreferences(const Model& model) = 0;
    virtual std::string ReadWorkspacePreferences(const Model& model) = 0;
    virtual std::string ReadParameterPreferences(const Model& model) = 0;
    virtual std::string ReadUnitSystemLines(const Model& model) = 0;
    virtual std::string ReadModelDataPreferences(const Model& model) = 0;
    virtual std::string ReadFontPreferences(const Model& model) = 0;
    virtual void LoadToolboxDefaults(const Model& model) = 0;
    virtual void LoadWorkspaceDefaults(const Model& model) = 0;
    virtual void LoadParameterDefaults(const Model& model) = 0;
    virtual void LoadUnitDefaults(const Model& model) = 0;
    virtual void LoadModelDataDefaults(const Model& model) = 0;
    // Files of version 3.x: the relief valve tool goes right after the check valve tool.
    virtual void InsertReliefValveTool() = 0;
    // Whether this owner writes and reads the section of that heading (as the file code spells it); the others
    // are written back as the file held them.
    virtual bool OwnsSection(const std::string& heading) const {
        (void)heading;
        return true;
    }
};

// The model's annotations, bookmarks and groups, a piece of the model that the workspace makes. Each writer writes
// the handed model's whole section (the blank separator line, the heading and the key lines) and nothing when the
// model has none; each reader fills the handed model's from the section table loaded by the file code and returns
// the look-ups' error text ("" when none). Without a registered implementation the sections are kept as read and
// written back.
class ModelWorkspaceSections {
public:
    virtual ~ModelWorkspaceSections() = default;
    virtual void WriteAnnotations(const Model& model, std::ostream& file) = 0;
    virtual void WriteBookmarks(const Model& model, std::ostream& file) = 0;
    virtual void WriteGroups(const Model& model, std::ostream& file) = 0;
    virtual std::string ReadAnnotations(const Model& model) = 0;
    virtual std::string ReadBookmarks(const Model& model) = 0;
    virtual std::string ReadGroups(const Model& model) = 0;
    // A model file is about to be read into the model, or it begins anew: no annotations, bookmarks or groups.
    virtual void ClearWorkspaceSections(const Model& model) = 0;
    // The scenarios of the file read into the model were read: the object numbers they use are known.
    virtual void ScenariosRead(const Model& model) = 0;
};

// The goal seek data ("[VQK DATA]") and the optimization sets (range sets, component lists and constraint sets in
// eight sections), pieces of the model that the design layer makes: each writer writes the handed model's, each
// reader fills the handed model's. Without a registered implementation the sections are kept as read and written
// back, in their empty forms for a new model.
class ModelOptimizationSections {
public:
    virtual ~ModelOptimizationSections() = default;
    // Each writer writes its sections whole: separators, headings and lines.
    virtual void WriteGoalSeekData(const Model& model, std::ostream& file) = 0;
    // The range sets and the pipe constraint sets (each only when there are some), then the control valve,
    // compressor and junction lists, each followed by its constraint sets.
    virtual void WriteOptimizationSections(const Model& model, std::ostream& file) = 0;
    // From the section table the file code loaded from "[VQK DATA]"; the error text, "" when none.
    virtual std::string ReadGoalSeekData(const Model& model) = 0;
    // One of the eight sections, from just behind its heading (spelt as the file code spells it); the data the
    // section holds is replaced. False when the section could not be read.
    virtual bool ReadOptimizationSection(const Model& model, std::istream& file, const std::string& heading) = 0;
    // A model file is about to be read into the model, or it begins anew: no goal-seek data and no optimization sets.
    virtual void ClearOptimizationData(const Model& model) = 0;
};

// The model's graph sets, which the graph layer owns. The writer writes the whole section (the blank separator
// line, the heading and the key lines); the reader takes the section table loaded by the file code and returns
// the look-ups' error text ("" when none). Without a registered implementation the section is kept as read and
// written back, or written in its empty form.
class ModelGraphSections {
public:
    virtual ~ModelGraphSections() = default;
    virtual void SaveAllSets(std::ostream& file) = 0;
    virtual std::string ReadAllSets() = 0;
    // A model file is about to be read, or a new model begins: no graph sets.
    virtual void ClearGraphSets() = 0;
};

// The shell around the file code: the status bar, releasing the model's objects and the start-up scenario
// question. Without one the status bar is not shown, nothing is released and the stored scenario loads.
class ModelFileShell {
public:
    virtual ~ModelFileShell() = default;
    virtual void SetStatusText(const std::string& text) = 0;
    // Releases the half-read objects of the model a failed read was filling.
    virtual void ClearAllModelObjects(const Model& model) = 0;
    // Asks which scenario to load: 1 most recent, 2 base scenario, 3 scenario manager (which loads the one
    // the user picks). `remember` says whether the answer is to be kept.
    virtual int16_t AskStartupScenario(const std::string& fullPath, bool& remember) = 0;
    // After the answer "Open Scenario Manager": shows that window in its start-up use, which ends with the scenario
    // the user picks loaded; true when one was. Without the window the reader loads the stored scenario itself, so
    // a model is never left without one.
    virtual bool ShowStartupScenarioManager(const Model& model, ScenarioSolverServices* solver) {
        (void)model;
        (void)solver;
        return false;
    }
    virtual void WriteGeneralPreferences() = 0;
    // The common file dialog: the chosen full path, or "" when the user cancelled (errorText empty) or the
    // dialog failed (errorText its description).
    virtual std::string ChooseFile(bool forSaving, const std::string& fileName, std::string& errorText) = 0;
    // Releases the model's objects, clears results and resets every project object and preference.
    virtual void ResetModel(const Model& model) = 0;
    // A new empty model named "Untitled", its Base Scenario loaded for the run `solver` serves (none: without one).
    virtual void SetupNewProject(const Model& model, ScenarioSolverServices* solver) = 0;
    // Moves the model to the top of the recent-file list and writes the list.
    virtual void AddToRecentFiles(const std::string& path) = 0;
    virtual void SetWindowCaption(const std::string& caption) = 0;
    // The status bar names the current scenario ("Scenario: " and its path, fitted to its panel). Without a status
    // bar nothing is shown.
    virtual void ShowCurrentScenario() {}
    // After a read: true, having told the user, when the model read has more objects than the workspace window
    // holds (the read model is then dropped). Without a workspace window (a batch run) every model fits.
    virtual bool RefusedByWorkspace(const Model& model) {
        (void)model;
        return false;
    }
};

// Extracts the superfile at `path` and loads its model into `model` (the window layer), its scenario for the run
// `solver` serves; 0 when no model was handed to RefreshAfterLoad. Without one a superfile is not opened.
class SuperfileOpener {
public:
    virtual ~SuperfileOpener() = default;
    virtual int16_t OpenSuperfile(const Model& model, ScenarioSolverServices* solver, const std::string& path) = 0;
};

// The result of the header check.
struct ModelFileHeader {
    bool goAhead = false;
    bool otherProduct = false;
    int32_t productCode = 0;
    float version = 0;
};

// The first line of every model file this program writes.
std::string ModelFileTitleLine();
// True when the first line (its line end left off or not) is the title of a model file of this product or a
// sibling's, or of a superfile: the file is one for the title check to judge, whatever its name.
bool BeginsAsModelFile(std::string_view firstLine);
// Reads and judges the first line; a stop has shown its message.
ModelFileHeader CheckModelFileHeader(std::istream& file);

// Writes the whole model. With `openFile` null the file at ModelFilePath is replaced whole (a failed write
// leaves the previous file as it was) and ModelSavedFlag() becomes -1 on success; with an open stream the
// model is written at its position, and the stream and the flag are left alone. True when written.
// `startingScenario` 0 writes the whole tree. The scenarios written are the model's handed, its current one
// recorded first.
bool WriteModelFile(const Model& model, std::ostream* openFile, int16_t startingScenario, bool includeChildren);

// Sections that no owner in this program reads (graph sets; annotations, bookmarks and groups while no
// ModelWorkspaceSections, goal seek data and optimization sets while no ModelOptimizationSections, and the
// preference sections while no ModelFileSections is registered) are kept as the reader found them and written
// back in their place by WriteModelFile. A new model forgets them, and its goal-seek data and optimization sets.
void ForgetKeptSections(const Model& model);

// Reads the model file at `path` into `model`, emptied by the caller; 0 loaded, -1 failed or refused. The reader
// leaves the document alone: whoever opens the document names it, before the read, since the read keeps only the
// scenarios' results files named after the model (a file copied from another model keeps none). The scenario it
// loads becomes the handed model's working records and objects, loaded for the run `solver` serves (the run the
// model is read for: its set-up for the scenario, its restored results and model status; none: the scenario loads
// without results); after a failed read the release of the objects still reaches the open model.
int16_t ReadModelFile(const Model& model, ScenarioSolverServices* solver, const std::string& path);
// Reads an open model file positioned at its start; the same results. `failureStep` names the step of a failure.
int16_t ReadModelStream(const Model& model, ScenarioSolverServices* solver, std::istream& file, std::string& failureStep);
// The last read made the scenario that is now current the working model (pipes, junctions, connections and
// settings), so loading that scenario again would only repeat the work.
bool LastReadLoadedCurrentScenario();
// The last read was of a sibling product's file that the user chose to save under the ".svx" extension: its
// opener gives the document that name, which counts as a change.
bool LastReadChoseSvxName();
void GiveDocumentSvxName(ModelDocument& document);

void WarnFileReadUsingDefaults(const std::string& text);

// Open, Save and Save As. The flags are -1 when the user cancelled, the dialog failed or the file could not be written.
// Open replaces the document and reads the file chosen into `model`, the document's, its scenario loaded for the
// run `solver` serves (the document's).
void ShowOpenDialog(const Model& model, ScenarioSolverServices* solver);
// Loads the file at `path` into the emptied `model`, whose document its opener has named, and refreshes; on failure
// an empty "Untitled" model. 0 or -1. The scenario read is loaded for the run `solver` serves, as above.
int16_t RefreshAfterLoad(const Model& model, ScenarioSolverServices* solver, const std::string& path);
void SaveModel(const Model& model, int16_t& flag);
void ShowSaveAsDialog(const Model& model, int16_t& flag);
// The question before the program ends; cancel -1 keeps the program open.
void PromptSaveChanges(const Model& model, int16_t& cancel);
// The main window's title names the model's document.
void SetWindowCaptions(const ModelDocument& document);

}  // namespace DIALOG
