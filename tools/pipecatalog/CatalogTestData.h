// The committed engineering database that the catalog tests read and compare against.
#pragma once

#include <string>

namespace catalogtest {

inline const std::string kDatabase = std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat";

}  // namespace catalogtest
