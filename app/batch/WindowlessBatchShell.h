// The batch shell of a program without windows: the open model's scenarios, output control and printer font as
// every shell treats them, with no workspace to show a scenario in.
#pragma once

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
};

}  // namespace StartUp
