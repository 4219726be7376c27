// The user's fluids, fittings and junction components added to, changed in, renamed in and removed from the
// database files, the libraries kept in step. Each edit rewrites one section of one file through a temporary copy
// (CUSTOM::RewriteDatabaseSection): a failed edit leaves the file byte for byte as it was. The material and
// insulation edits are in model/pipes/PipeDatabaseWriters.h.
#pragma once

#include <cstdint>
#include <string>

class CFluid;
class Model;

namespace CUSTOM {

inline const char* const kFluidSectionHeading = "[Fluid List]";
inline const char* const kFittingSectionHeading = "[ADDITIONAL LOSSES]";

// Appends the fluid's line and a closing blank line to "[Fluid List]" of the local user database (creating the
// file or section when missing) and a copy to UserFluids that names the connection whose description the file
// carries (0 when none has it: the file keeps every line all the same). On failure shows "Error adding custom
// fluid to database:" and reads the libraries again.
bool AddFluidToDatabase(const CFluid& fluid);
// Replaces every line of `oldName` in that database by the fluid's line; the library fluid of that name takes the
// fluid's name. On failure shows "Error changing custom fluid in database:" and reads the libraries again.
bool ChangeCustomFluidInDatabase(int16_t database, const CFluid& fluid, const std::string& oldName);
// Removes every line of that name and the fluid from UserFluids; nothing at all when the library has no such fluid.
void DeleteCustomFluid(int16_t database, const std::string& name);
// ErrFlag 0 when renamed in the file (the rest of each line kept) and the library, else -1 with nothing changed.
void RenameCustomFluid(int16_t database, const std::string& oldName, const std::string& newName, int16_t& ErrFlag);

// Appends the line of the fitting at that position of AddLossMgr (no blank line after it); the fitting then
// names that database. ErrFlag 0, or -1 after "Error adding fitting loss to database:".
void AddFittingLossToDatabase(int16_t database, int32_t itemPosition, int16_t& ErrFlag);
// Removes the fittings whose second field is the id; true when the file was rewritten.
bool DeleteFittingLossFromDatabase(int16_t database, int32_t id);

// The component line of the junction at that index of the model's junctions: name, program version, data version,
// raw data sets ("None" for a compressor configuration without one), type data.
std::string BuildCustomComponentLine(const Model& model, int16_t jctIndex, const std::string& name);
// Appends the junction as a component of its type to that database, and unless noList to CustomJcts. ErrFlag 0,
// or -1 after "Error adding custom component to database:".
void SaveJunctionAsCustomComponent(const Model& model, int16_t database, int16_t jctIndex, const std::string& name,
                                   bool noList, int16_t& ErrFlag);
// Removes the component's lines from its type's section (and, with removeFromLibrary, from CustomJcts); ErrFlag -1
// when the file lacks the section or the name or cannot be written.
void DeleteCustomJunctionComponent(int16_t database, const std::string& name, int16_t jctType, int16_t& ErrFlag,
                                   bool removeFromLibrary);
// Renames a component of that type in the file and in CustomJcts; ErrFlag 0, or -1 with nothing changed.
void RenameDatabaseItem(int16_t database, const std::string& oldName, const std::string& newName, int16_t jctType,
                        int16_t& ErrFlag);

// The component of that name in its type's section replaced by the junction's line in one rewrite of the file:
// a failed write leaves the old entry. ErrFlag 0, or -1 after "Error changing custom component in database:".
void ChangeCustomJunctionComponent(const Model& model, int16_t database, int16_t jctIndex, const std::string& name,
                                   int16_t& ErrFlag);
// The fitting with the id of the fitting at that position of AddLossMgr replaced by its line in one rewrite of the
// file. ErrFlag 0, or -1 after "Error changing fitting loss in database:".
void ChangeFittingLossInDatabase(int16_t database, int32_t itemPosition, int16_t& ErrFlag);

// Position in UserFluids of the first fluid of that name, case ignored; 0 when none.
int16_t FindCustomFluidByName(const std::string& name);

}  // namespace CUSTOM
