// Writing the user's changes to the pipe material and insulation libraries into the database files. Every write
// builds the whole new file first and replaces the old one only after it is complete, so a failure leaves the
// previous file as it was; the other lines of the file are written back trimmed.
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

// The material, size and type records the library holds for that database.
int32_t CountPipeMaterialRecords(int16_t database);

// Appends the insulation's line and a closing blank line to "[INSULATION DATA]" of the local user database (the
// section is created when missing) and a copy of it to the library, naming the connection whose description the
// file carries (0 when none has it). On failure shows "Error adding custom Insulation to database:" and reads
// the libraries again.
bool AddInsulationToDatabase(const CInsulation& insulation);

// Replaces every line of `oldName` in that database by the insulation's line; the library entry takes its data.
// On failure (no section, no count, no such line, no write) shows "Error changing custom Insulation in
// database:", reads the libraries again and leaves the file as it was.
bool ChangeInsulationInDatabase(int16_t database, const CInsulation& insulation, const std::string& oldName);

// Renames the insulation in that database's file (the rest of each line kept) and in the library; ErrFlag is 0
// when done, -1 when the file lacks the section or the name or could not be written (then unchanged).
void RenameCustomInsulation(int16_t database, const std::string& oldName, const std::string& newName,
                            int16_t& ErrFlag);

// Removes every line of that name from that database's file and the entry from the library (the last entry
// takes its place). False, with the file unchanged, when there is nothing to remove or it cannot be written.
bool DeleteCustomInsulation(int16_t database, const std::string& name);

// Position in the insulation library of that name, case ignored; 0 when none.
int16_t FindInsulationByName(const std::string& name);

// Fills `insulation` from the library entry at `index` (by name when 0) and its database line. ErrFlag 2 for a
// name not in the library, 1 for an index outside it (the insulation then unchanged), else the loader's flag.
void LoadInsulation(const std::string& name, CInsulation& insulation, int16_t index, int16_t& ErrFlag);

}  // namespace CUSTOM
