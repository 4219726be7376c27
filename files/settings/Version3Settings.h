// The settings of version 3 carried into a new settings file: every line after the old file's title line, with
// the elevation switch in its present form and without the additional loss defaults of that version.
#pragma once

#include <iosfwd>

namespace IOFILES {

// Copies the lines after the first, each ended by CR LF: a line that contains "Elevation Specified" becomes
// "Elevation Specified=  2"; a line that contains "[Additional Loss Defaults]" is dropped with the lines after it
// up to and including the next line that is blank after trimming (the elevation test comes first, so such a line
// inside the dropped section is still written). A line longer than any settings line ends the copy.
void CopyVersion3Settings(std::istream& old, std::ostream& out);

}  // namespace IOFILES
