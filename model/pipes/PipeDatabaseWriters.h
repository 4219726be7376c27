// Writing the user's changes to the pipe material and insulation libraries into the database files. Every write
// builds the whole new file first and replaces the old one only after it is complete, so a failure leaves the
// previous file as it was.
#pragma once

#include <cstdint>
#include <string>

class CInsulation;

namespace CUSTOM {

// The database the user's own materials and insulations are written to.
inline constexpr int16_t kLocalUserDatabase = 2;

// Rewrites "[Pipe Material List]" of the local user database from the library's records of that database; the
// rest of the file is kept. On failure shows "Error adding custom pipe material to database:" and reads the
// libraries again from the files. True when the file was written.
bool AddPipeMaterialToDatabase();

// Appends the insulation's line to "[INSULATION DATA]" of the local user database and a copy of it to the
// library. On failure shows "Error adding custom Insulation to database:".
bool AddInsulationToDatabase(const CInsulation& insulation);

// Replaces the line of `oldName` in that database by the insulation's line; the library entry takes the new name.
// On failure shows "Error changing custom Insulation in database:".
bool ChangeInsulationInDatabase(int16_t database, const CInsulation& insulation, const std::string& oldName);

// Renames the insulation in that database's file and in the library; ErrFlag is 0 when done, 1 when the
// insulation is not in the file, 2 when the file could not be written.
void RenameCustomInsulation(int16_t database, const std::string& oldName, const std::string& newName,
                            int16_t& ErrFlag);

// Removes the insulation from that database's file and from the library (the last entry takes its place).
bool DeleteCustomInsulation(int16_t database, const std::string& name);

// Position in the insulation library of that name, case ignored; 0 when none.
int16_t FindInsulationByName(const std::string& name);

// Fills `insulation` from the library entry of that name and its database line; ErrFlag non-zero when the
// name is not in the library or its line is not found.
void LoadInsulation(const std::string& name, CInsulation& insulation, int16_t unused, int16_t& ErrFlag);

}  // namespace CUSTOM
