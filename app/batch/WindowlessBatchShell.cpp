#include "app/batch/WindowlessBatchShell.h"

#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"

namespace StartUp {

std::string ModelFileBatchShell::ModelName() { return DIALOG::ModelName; }

void ModelFileBatchShell::NewUntitledModel() {
    releaseModel();
    DIALOG::ModelName = UntitledName;
    DIALOG::ModelFilePath = UntitledName;
}

void ModelFileBatchShell::releaseModel() {
    COMPDATA::ClearJunctionTypeArrays();
    Pipes.resize(1);
    NumPipes = 0;
}

}  // namespace StartUp
