// The layout of a superfile (a model file with the database files it uses, carried as one text file): its
// title line, its marker lines and a reader that splits one into the model file and the database files.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Superfile {

inline const std::string ModelFileMarker = "[Model File Name:: ";
inline const std::string EngineeringDatabaseMarker = "[Engineering Database File Name:: ";
inline const std::string CostDatabaseMarker = "[Cost Database File Name:: ";
inline const std::string EndOfFileMarker = "[End Of File Name:: ";

// "CORVANE STRAVO <version> SUPERFILE": bound to this product and version.
std::string TitleLine();

// The name behind a marker: the text after `marker` without the line's last character (the closing
// bracket), trimmed. `marker` is matched without regard to case.
std::string MarkerName(const std::string& line, const std::string& marker);

// A file name read from a superfile reduced to a name inside the extraction folder: only its last path
// component is kept. Empty when nothing usable is left ("", "." or "..").
std::string SafeFileName(const std::string& name);

struct DatabaseBlock {
    std::string FileName;     // as written, before SafeFileName
    std::string Description;  // the database's first line
    std::vector<std::string> Lines;  // the lines after the description up to the end marker
};

struct Contents {
    bool IsSuperfile = false;  // the title line names this product and version
    bool HasModelName = false;
    std::string ModelName;  // as written, before SafeFileName
    std::vector<std::string> ModelLines;
    std::vector<DatabaseBlock> Databases;
};

// Reads the whole superfile. Lines keep a trailing CR, so that copying them with LF endings gives back the
// original bytes. A missing end marker ends a block at the end of the file.
Contents ReadSuperfile(std::istream& file);

}  // namespace Superfile
