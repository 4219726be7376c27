// The batch shell of a program without windows: the open model's scenarios, output control and printer font as
// every shell treats them, with no workspace to show a scenario in.
#pragma once

#include "files/Model.h"
#include "solver/run/OpenModelBatchShell.h"

#include <string>

namespace StartUp {

using WindowlessBatchShell = SOLVMOD::OpenModelBatchShell;

// A windowless shell whose models are the working model the model-file reader fills: it names the model by
// the path it was read from and empties it for the next one.
class ModelFileBatchShell : public WindowlessBatchShell {
public:
    std::string ModelName() override;
    void NewUntitledModel() override;

protected:
    // The working model's junctions and pipes released.
    void releaseModel();
    // The model the steps that are handed none (opening, readiness, the empty model) work on: the one in use at the
    // step, the document's or a held model's while one of its steps runs. The shell lives as long as the program,
    // so it cannot keep the model it was made beside.
    static Model model() { return OpenModel(); }
};

}  // namespace StartUp
