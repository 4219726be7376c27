// The output control group written out: its key lines, the settings file's output preferences section (the
// user's default), and the output control format files that the Output Control window saves and recalls.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "files/OutputControl.h"

struct FilesModelModuleState;

namespace DIALOG {

// The key lines of the record and the model's parameter tables, in the group's key order: each table's order and
// units, the cost report switches, the heat transfer table, the general sections, the format switches and
// the title. The junction differences, the reference, the time format and the multi-scenario switch are not
// part of a format.
std::vector<std::string> WriteOutputPreferenceLines(const FilesModelModuleState& files, const OutputControlRecord& record);
void WriteOutputPreferences(const FilesModelModuleState& files, std::ostream& file);

}  // namespace DIALOG

namespace IOFILES {

// Replaces the settings file's output preferences section with those of the model's OutputControl.
bool WriteOutputPreferences(const FilesModelModuleState& files);
// A format file: the program's name and version with " Output Preferences", the section heading, the key
// lines of the model's OutputControl. False when the file cannot be written.
bool WriteOutputPreferencesFile(const FilesModelModuleState& files, const std::string& path);
// Reads the output preferences section of any file of the section layout into the record (missing keys of
// an order list take the built-in order); false when the file cannot be read or has no such section.
bool ReadOutputPreferencesFile(FilesModelModuleState& files, const std::string& path, OutputControlRecord& record);

}  // namespace IOFILES
