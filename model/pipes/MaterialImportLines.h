// Reading one line of a delimited pipe size and type file into a record line of the material library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the user states once for the whole file.
struct MaterialImportSettings {
    int16_t geometry = 0;            // cross-section code 0..4
    std::string delimiter = ",";
    std::string diameterUnits;       // lengths
    std::string areaUnits;           // a flow area
    std::string wallThicknessUnits;
    std::string description;         // the friction data set of the material
    int16_t frictionModel = 0;
    std::string frictionValueText;   // as files hold numbers
    std::string frictionUnits;
};

struct MaterialImportLine {
    // The name of the first value found missing, zero or negative ("diameter", "wall thickness", ...); empty
    // when the line is accepted.
    std::string refusedField;
    std::string material, size, type;
    // The type record of an accepted line.
    std::string typeRecord;
};

// Splits the trimmed line into at most six fields (a missing one, or the text "999999", is absent), checks the
// dimensions the geometry needs and builds the type record with the hydraulic diameter in the length units.
MaterialImportLine ReadMaterialImportLine(std::string_view line, const MaterialImportSettings& settings);

// The material record that gives the material of an accepted line the file's friction data set.
std::string MaterialImportRecord(const MaterialImportLine& line, const MaterialImportSettings& settings);
