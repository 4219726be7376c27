// Batch runs: a list of model files or of scenarios of the open model, each run without questions, its output
// printed or saved, and a status line for each in the information lines; and the list file of model paths.
#pragma once

#include "platform/Link.h"
#include "platform/Prompt.h"
#include "solver/run/RunDriver.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ScenarioSolverServices;

namespace SOLVMOD {

enum class BatchRunKind : int16_t { Scenarios = 0, ModelFiles = 1 };

// A batch as the batch window or the command line asks for it: the items in their order (model file paths, or
// scenario path names of the open model), what they are, and where each solved item's output goes.
struct BatchRequest {
    std::vector<std::string> Items;
    BatchRunKind RunType = BatchRunKind::ModelFiles;
    BatchOutputs Outputs;
    // The run each item writes into, asked for once per item as it starts (the program hands the start of the
    // document's run, so the windows show the last item's run after the batch). A batch handed none keeps each
    // item's run to itself until the next item starts.
    std::function<RunState&()> ItemRun;
    // The model the shell opens each item into and the item's run solves (the program hands its open model). A
    // batch handed none is the caller's fault: RunBatch throws ModelMissingError.
    std::optional<Model> ItemModel;
};

// The printer's font, kept for the whole batch so that opening a model does not change it.
struct PrinterFont {
    std::string Name;
    float Size = 0.0f;
    bool Bold = false;
    bool Italic = false;
};

// The shell's side of a batch: opening a model as at start-up, loading scenarios, the empty model at the end. Every
// step works on the model handed, the one the batch opens its items into.
class BatchShell {
public:
    virtual ~BatchShell() = default;
    // Opens the model file into the model as at start-up, its scenario loaded for the run `solver` serves (none:
    // without a run); false when it could not be read (its message went to the batch log).
    virtual bool OpenStartupProject(const Model& model, ScenarioSolverServices* solver, const std::string& path) = 0;
    // The model can be run: system properties complete, at least one pipe, every object defined.
    virtual bool ModelReady(const Model& model) = 0;
    virtual std::string ModelName(const Model& model) = 0;
    // Releases all the model's objects, clears results and makes it a new empty "Untitled" model.
    virtual void NewUntitledModel(const Model& model) = 0;
    virtual void ClearBatchFlags(const Model& model) = 0;
    // Makes the scenario current (the workspace's stored view cleared) and marks it as included in the batch;
    // false when the model has no such scenario or it could not be loaded.
    virtual bool LoadScenario(const Model& model, const std::string& pathName) = 0;
    // The active scenario stores the working model's settings as differences from its parent.
    virtual void UpdateCurrentScenarioSettings(const Model& model) = 0;
    // Output To Printer and Output To File of the loaded model switched off.
    virtual void SwitchOffAutomaticOutput(const Model& model) = 0;
    // The printer's font, nothing when there is no printer; and the font given back to the printer and
    // stored as the print settings' font.
    virtual std::optional<PrinterFont> ReadPrinterFont() = 0;
    virtual void RestorePrinterFont(const PrinterFont& font) = 0;
};

// Runs every item of the request, sends each solved item's output where the request asks, fills the
// information lines, shows them in the "Batch Run Status" window and returns true when no item failed. Boxes
// asked during the batch go to the answerer (by default one that answers every box with its default button).
bool RunBatch(const BatchRequest& request,
              std::shared_ptr<platform::Answerer> answerer = std::make_shared<platform::DefaultAnswerer>());

// The entries of a batch list file: one per line as it stands (a line break of CR LF, LF or CR), an empty line
// an empty entry; the line break after the last line makes no entry of its own. UTF-8 byte-order marks at the
// start are skipped, however many an editor put there: a path never starts with one.
std::vector<std::string> ReadBatchListText(const std::string& text);
// The same from a stream; false (and no entries) when a line is longer than any path (a device or a file
// without line breaks would be read without end).
bool ReadBatchList(std::istream& file, std::vector<std::string>& entries);
// The entries of the list file at `path`: only a regular file is opened (a FIFO would block the reader). False
// with `reason` naming the problem when the file is not one, cannot be read or has a line beyond any path.
bool ReadBatchListFile(const std::string& path, std::vector<std::string>& entries, std::string& reason);

}  // namespace SOLVMOD
