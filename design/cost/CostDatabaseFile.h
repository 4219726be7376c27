// The whole cost database file ("*.kzq", database type 2) and energy cost database file ("*.ecd", type 5): the
// description line, the "[GENERAL]" keys and the manager's sections, written in the order the readers expect.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "design/cost/CCostManager.h"

namespace Optimization {

struct CostDatabaseHeader {
    std::string Description;
    int16_t DatabaseType = 2;
    int32_t CostType = kCostTypeMonetary;
    std::string Association;
    std::string EngDataFileName = "None";
    std::string EngDataDescription;
    std::string MonetaryUnits = "U.S. Dollars";
    std::string Notes;

    static constexpr int32_t kCostTypeMonetary = 10;
};

// Writes the description, "[GENERAL]" (the global multipliers of the manager's set for fileName in a cost
// database) and the manager's costs and scale tables.
void WriteCostDatabase(std::ostream& file, const CostDatabaseHeader& header, const CCostManager& manager,
                       const std::string& fileName);

// Reads the description and the "[GENERAL]" keys; false with a message in errorText when the file is not a cost
// or energy cost database (no "[GENERAL]" section or a "DatabaseType" other than 2, 4 and 5). A file without
// "DatabaseType" is taken for the type given (0: none).
bool ReadCostDatabaseHeader(std::istream& file, CostDatabaseHeader& header, std::string& errorText,
                            int16_t typeWhenMissing = 0);

// Reads every section of a cost database (type 2) or energy cost database (type 5) into one manager, as a dialog
// opens it: money in the file's own unit. False with errorText for a file of another type.
bool ReadCostDatabase(std::istream& file, const std::string& fileName, CCostManager& manager,
                      CostDatabaseHeader& header, std::string& errorText);

}  // namespace Optimization
