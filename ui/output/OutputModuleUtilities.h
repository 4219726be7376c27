// Small services of the output module that other parts of the program ask for: whether temperature and heat
// transfer results are handled and the default analysis title. Which connected database supplies a preference
// section is answered beside the connection list (files/databases/Databases.h).
#pragma once

#include <cstdint>
#include <string>

namespace OUTPUT {

// Temperatures and heat transfer are always part of the results.
bool IsThermalModelActive();

// The program's title followed by " Model".
std::string GetModelWindowTitle();

}  // namespace OUTPUT
