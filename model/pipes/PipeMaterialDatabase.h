// Reading the pipe material library from the connected engineering databases, and the library look-ups by name.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

// Releases the library and reads "[Pipe Material List]" of every database that supplies it, in database order.
void ReadMaterialList();

namespace CUSTOM {

// Reads the section from one open database file as database `database`; lines after the count that the file
// lacks end the reading. Used by ReadMaterialList for each database.
void ReadPipeMaterialSection(std::istream& file, int16_t database);
// Applies one record line of database `database` to the library.
void ParsePipeMaterialRecord(std::string_view line, int16_t database);
// Position (from 1) of the first material with that name, case ignored; 0 when none.
int16_t FindPipeMaterialByName(const std::string& name);
// The catalog type's inner diameter in feet and its wall thickness in inches; 0 when the material, size or type
// is not found.
float GetPipeInnerDiameter(const std::string& material, const std::string& size, const std::string& type);
float GetPipeWallThicknessInches(const std::string& material, const std::string& size, const std::string& type);
// The catalog type's non-circular dimensions in feet (duct width and height); 0 when not found.
float GetPipeNonCylinderDim1(const std::string& material, const std::string& size, const std::string& type);
float GetPipeNonCylinderDim2(const std::string& material, const std::string& size, const std::string& type);

}  // namespace CUSTOM
