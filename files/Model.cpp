#include "files/Model.h"

Model OpenModel() { return Model(PipeListState(), JunctionsState(), FilesState()); }
