// The fluid library's storage.
#include "files/databases/DatabaseLibraries.h"
#include "files/databases/DatabasesState.h"

int16_t NumUserFluids() { return DatabasesState().UserFluids.empty() ? int16_t{0} : static_cast<int16_t>(DatabasesState().UserFluids.size() - 1); }
