// The tip-of-the-day file: one tip a line, in file order.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace IOFILES {

// The tips file of the program folder: "TIPOFDAY_S4_L.TXT", or "TIPOFDAY_S4.TXT" when that one is missing; ""
// when neither exists.
std::string FindTipsFile();

// Every line of the text a tip, with its line break (LF or CR LF) removed; a line far beyond any tip ends the
// reading, keeping the tips before it.
std::vector<std::string> ReadTipLines(std::istream& in);
std::vector<std::string> ReadTipLines(const std::string& path);

}  // namespace IOFILES
