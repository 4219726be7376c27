#include "app/batch/WindowlessBatchShell.h"

#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/FoundationState.h"

namespace StartUp {

std::string ModelFileBatchShell::ModelName() { return Document().ModelName; }

void ModelFileBatchShell::NewUntitledModel() {
    releaseModel();
    Document().ModelName = FoundationState().UntitledName;
    Document().ModelFilePath = FoundationState().UntitledName;
}

void ModelFileBatchShell::releaseModel() {
    COMPDATA::ClearJunctionTypeArrays(model().JunctionList());
    PipeListModuleState& pipes = model().PipeList();
    pipes.Pipes.resize(1);
    pipes.NumPipes = 0;
}

}  // namespace StartUp
