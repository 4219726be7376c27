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
    const Model model = OpenModel();
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
}

}  // namespace StartUp
