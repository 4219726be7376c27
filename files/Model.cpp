#include "files/Model.h"

#include "files/FilesState.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelPieceInUse.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "units/UnitsState.h"

Model OpenModel() {
    return Model(ModelPieceInUse<PipeListModuleState>::get(), ModelPieceInUse<JunctionsModuleState>::get(),
                 ModelPieceInUse<FilesModuleState>::get(), FluidsModelState().SystemProperties, Document(),
                 PipesModelState(), FoundationModelState(), Units::UnitsModelState());
}
