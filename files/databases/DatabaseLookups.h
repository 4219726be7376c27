// Small look-ups over the database libraries and files: a library fluid loaded into a working one, property
// curves and data levels, and the item lists and readable listings of a database section for the database
// windows. The finders by name are beside their libraries (CUSTOM::FindCustomFluidByName in DatabaseEdits.h).
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class CFluid;

namespace CUSTOM {

// Copies the library fluid at `index` (by name when 0) into `fluid` and reads its data from its database.
// ErrFlag 2 for a name not in UserFluids, 1 for an index outside it (the fluid is then unchanged), else the
// loader's flag.
void LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t index, int16_t& ErrFlag);

// Curve types 1 and -3: the sum of constant i times x to the power i, i = 0..4; any other type 0.
float EvaluateCurvePolynomial(int16_t curveType, float x, const std::array<float, 5>& constants);

// 0 no fluid or no specific heat or reference enthalpy data, 1 without thermal conductivity, 2 full data (and
// every fluid of type 2 or above).
int16_t GetFluidPropertyDataLevel(const CFluid* fluid);

// The items of one list section: lines and display names at 1..Count (position 0 unused).
struct DatabaseSectionItems {
    int16_t Count = 0;
    std::vector<std::string> ItemLines{std::string{}};
    std::vector<std::string> ItemNames{std::string{}};
    int16_t ErrFlag = 0;  // 1 when the heading or its count line is missing
};
// The section's items of `fileName`, or of `openFile` when given (already just after the heading). Section 2 is
// the component section of jctType. The list stops early at a line that is empty or opens a section. Names:
// sections 1 and 2 the first field; 3 material, size and type ("All Sizes", "All Types" for empty ones); 20 the
// fitting's display name; others empty.
DatabaseSectionItems ListDatabaseSectionItems(const std::string& fileName, std::istream* openFile, int16_t section,
                                              int16_t jctType);

// Writes a readable listing of the section into `listingPath` (the browse window's temporary file): for the
// counted sections 1, 2 (every offered component type) and 3 each heading found with "Number=" and its item names;
// for the others the section's lines up to its first empty line. False when the listing cannot be written.
bool WriteDatabaseSectionListing(const std::string& fileName, int16_t section, const std::string& listingPath);
// The same into the temporary file in the folder of the user database directory.
bool WriteDatabaseSectionListing(const std::string& fileName, int16_t section);

}  // namespace CUSTOM
