// The built-in gas data of the fluid database: property-data fluid records for the common gases.
#pragma once

#include <filesystem>
#include <string>

#include "files/DatabaseObject.h"

namespace ChemLibData {

// Description line of the program's internal engineering database when the generator creates it: the one the
// program gives the database it creates when none is there.
inline constexpr const char* kInternalDatabaseDescription = CUSTOM::kInternalDatabaseTitle;

// The "[Fluid List]" section: heading, count line and one property-data record per gas.
std::string fluidListSection();

// Writes the fluid section into the database file: replaces the section where the file has one, appends it
// otherwise, and creates the file with its description line when it does not exist. Other sections stay.
bool writeFluidDatabase(const std::filesystem::path& file, std::string& error);

}  // namespace ChemLibData
