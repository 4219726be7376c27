#include "files/Model.h"

#include "fluids/FluidsState.h"

Model OpenModel() { return Model(PipeListState(), JunctionsState(), FilesState(), FluidsModelState().SystemProperties); }
