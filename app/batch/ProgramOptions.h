// The program's own options (those that begin with "--"), read before the model arguments.
#pragma once

#include <string>
#include <vector>

namespace StartUp {

enum class ProgramRequest {
    Run,      // open the program with the remaining arguments
    Help,     // "--help": print the usage and end
    Version,  // "--version": print the version texts and end
    Unknown,  // an option the program does not know: an error, the usage and exit status 2
    Batch,    // "--batch": run the model file or list file that follows as a batch, then end
};

struct ProgramOptions {
    ProgramRequest request = ProgramRequest::Run;
    // The option that was not understood (ProgramRequest::Unknown), and what is wrong with it.
    std::string unknownOption;
    std::string problem;
    // The arguments that are not options, in order: the model to open (after "--batch": its arguments).
    std::vector<std::string> rest;
    // "--headless": the start-up and shutdown without a window, for scripts and tests.
    bool headless = false;
    // "--screenshot FILE": a picture of the main window once it stands, then the program closes.
    std::string screenshotPath;
    // "--bench-redraw N": once the window stands, N timed repaints of the workspace zoomed to fit, the figures
    // printed, then the program closes.
    int benchRedraws = 0;
};

// Read as getopt_long reads long options (a unique abbreviation, "--screenshot=FILE", "--" ending the options): the
// first --help, --version or refused option decides; every argument after "--batch" is the batch's; an argument
// that does not begin with "-" (or "-" alone) is kept in order wherever it stands.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments);

// The short usage text, ending in a line break.
std::string UsageText(const std::string& programName);

// Exit status of a command line the program cannot use.
inline constexpr int kUsageExitStatus = 2;
// Exit status when the help or the version could not be written to standard output, and what is said then.
inline constexpr int kOutputNotWrittenExitStatus = 1;
inline constexpr const char* kWriteFailedMessage = "the text could not be written to standard output";

}  // namespace StartUp
