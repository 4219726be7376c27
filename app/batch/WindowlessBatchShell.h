// The batch shell of a program without windows: the open model's scenarios, output control and printer font as
// every shell treats them, with no workspace to show a scenario in.
#pragma once

#include "files/Model.h"
#include "solver/run/OpenModelBatchShell.h"

#include <string>

namespace StartUp {

using WindowlessBatchShell = SOLVMOD::OpenModelBatchShell;

// A windowless shell whose models are the ones the model-file reader fills: it names a model by the path it was
// read from and empties it for the next one.
class ModelFileBatchShell : public WindowlessBatchShell {
public:
    std::string ModelName(const Model& model) override;
    void NewUntitledModel(const Model& model) override;

protected:
    // The model's junctions and pipes released.
    static void releaseModel(const Model& model);
};

}  // namespace StartUp
