// A tree for scripts/model_shims.py. Counted: the three calls below, qualified or not. Not counted: this
// comment's PipeListState(), the string's, a member of the same name and the test source beside this file.
#include "reach/Reach.h"

int Pipes() { return PipeListState().NumPipes + Model::JunctionsState().NumJcts; }
int Files() { return FilesState ( ).Count; }
const char* Name() { return "PipeListState()"; }
int Member(const Holder& h) { return h.PipeListState().NumPipes + h.view->FilesState().Count; }
