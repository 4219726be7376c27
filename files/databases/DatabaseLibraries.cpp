// The fluid library's storage.
#include "files/databases/DatabaseLibraries.h"

std::vector<std::shared_ptr<CFluid>> UserFluids(1);

int16_t NumUserFluids() { return UserFluids.empty() ? int16_t{0} : static_cast<int16_t>(UserFluids.size() - 1); }
