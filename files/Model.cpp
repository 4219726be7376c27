#include "files/Model.h"

#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/PipesState.h"
#include "units/UnitsState.h"

Model OpenModel() {
    return Model(PipeListState(), JunctionsState(), FilesState(), FluidsModelState().SystemProperties, Document(),
                 PipesModelState(), FoundationModelState(), Units::UnitsModelState());
}
