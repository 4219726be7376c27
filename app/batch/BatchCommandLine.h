// `stravo --batch <model.svx | list.lst>`: runs one model file, or every line of a list file, as a batch of
// model files without windows, with "Save All Results to File" on. The batch builds and writes its output in the
// core (BatchOutputShell) unless an output shell is linked (SOLVMOD::RunShell, with the summaries below).
#pragma once

#include "files/Model.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace SOLVMOD {
class BatchShell;
}

namespace StartUp {

// Exit statuses of a batch from the command line.
inline constexpr int kBatchSucceeded = 0;
inline constexpr int kBatchItemFailed = 1;

// Where the program's output build tells, for each run whose output it built, the model, the run's status text
// and the overall results. Without one the batch prints no summaries.
class BatchRunSummaries {
public:
    virtual ~BatchRunSummaries() = default;
    // The stream the summaries go to from now on; null tells nothing. Returns the stream it replaces.
    virtual std::ostream* SummaryStream(std::ostream* out) = 0;
};

// The arguments that follow "--batch". Prints the batch's information lines to `out`, and every line of the
// batch log (why a model could not be read or run, what is not defined, output not written) on `err` as well.
// 0 after "All batch runs completed without errors!", 1 when an item failed, 2 (with the usage on `err`) for a
// missing argument, a folder, a list that cannot be read or one that lists nothing.
// The command line's own batch shell, used while no program shell is installed: it opens a model through the
// model-file reader and judges its readiness by the check list of every pipe and junction, naming what each misses
// in the batch log. The program's shell opens the models itself and asks this one about their readiness.
SOLVMOD::BatchShell& CommandLineBatch();

// The batch opens its model files (or the model whose scenarios it runs) into the model handed: the program hands
// its document's.
int RunBatchCommandLine(const Model& model, const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err);

// `stravo --batch` as the program runs it: the core's start-up (settings read, never written), then the batch of
// RunBatchCommandLine with every run solved in the core's windowless iteration window, its messages and progress
// kept in the run's record, and the output built and written by the core. No form is made or loaded, whatever
// windows the program's links name. The links are as they were when it returns.
int RunBatchProgram(const Model& model, const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace StartUp
