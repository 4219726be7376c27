// The database module's state in one place: the connected databases and the fluids read from them. Assigning a
// fresh DatabasesModuleState disconnects everything.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "files/databases/Databases.h"
#include "fluids/CFluid.h"

// program-wide: the databases the program connected and their fluids, read once and shared by every model it holds.
struct DatabasesModuleState {
    // The model's connected databases, position 1 the internal default database.
    DatabaseList Databases;
    // The connections that every model has (the internal default and local user databases) come first.
    int16_t NumDefaultDatabases = 0;
    // The fluids of the connected databases, positions 1..NumUserFluids(); position 0 holds none.
    std::vector<std::shared_ptr<CFluid>> UserFluids = std::vector<std::shared_ptr<CFluid>>(1);
};
DatabasesModuleState& DatabasesState();
