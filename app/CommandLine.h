// The program's command line: the arguments it is started with.
#pragma once

#include <string>
#include <vector>

namespace StartUp {

// Scans a command line text (what follows the program's name) into at most ten arguments.
// An argument runs from its first character that is not a blank, tab or double quote to the
// next double quote or the end of the text, so only a double quote separates arguments.
std::vector<std::string> ParseCommandLine(const std::string& commandLine);

// The model opener's arguments from those the operating system already split: each as the shell gave it (quotes,
// blanks and all), at most ten as the scan keeps.
std::vector<std::string> CommandLineArguments(const std::vector<std::string>& given);

}  // namespace StartUp
