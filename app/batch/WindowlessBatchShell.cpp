/*
 * Names the open model from its document and empties that same model in place for the next one,
 * keeping the Model object itself.
 */
#include "app/batch/WindowlessBatchShell.h"

#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/FoundationState.h"

namespace StartUp {

std::string ModelFileBatchShell::ModelName(const Model& model) { return model.Document().ModelName; }

void ModelFileBatchShell::NewUntitledModel(const Model& model) {
    releaseModel(model);
    model.Document().ModelName = FoundationState().UntitledName;
    model.Document().ModelFilePath = FoundationState().UntitledName;
}

void ModelFileBatchShell::releaseModel(const Model& model) {
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    PipeListModuleState& pipes = model.PipeList();
    // One element stays, or is created if there was none, while the count says zero; code must go
    // by NumPipes, not the size.
    pipes.Pipes.resize(1);
    pipes.NumPipes = 0;
}

}  // namespace StartUp
