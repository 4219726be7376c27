// The program's options and its usage text.
#include "app/batch/ProgramOptions.h"

#include <cstddef>

namespace StartUp {

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--batch") {
            options.request = ProgramRequest::Batch;
            options.rest.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            return options;
        }
        if (argument.rfind("--", 0) != 0) {
            options.rest.push_back(argument);
            continue;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--screenshot" && i + 1 < arguments.size()) {
            options.screenshotPath = arguments[++i];
            continue;
        }
        if (argument == "--help") options.request = ProgramRequest::Help;
        else if (argument == "--version") options.request = ProgramRequest::Version;
        else {
            options.request = ProgramRequest::Unknown;
            options.unknownOption = argument;
        }
        return options;
    }
    return options;
}

std::string UsageText(const std::string& programName) {
    return "Usage: " + programName + " [MODEL]\n"
           "       " + programName + " [MODEL] --screenshot FILE.png\n"
           "       " + programName + " --headless [MODEL]\n"
           "       " + programName + " --batch MODEL.svx | LIST\n"
           "       " + programName + " --help | --version\n"
           "\n"
           "Opens the main window with the model file MODEL, or an untitled model. Without a display it says so\n"
           "and ends with exit status 2; models are solved without windows with --batch.\n"
           "\n"
           "  --headless    start and close without a window: print the title and the model's name; every\n"
           "                question that would change a file is answered No, and nothing is saved\n"
           "  --screenshot  once the window stands, write a picture of it as PNG to FILE, close without\n"
           "                saving anything and exit\n"
           "  --batch    run the model file, or every model file listed one per line in LIST, without\n"
           "             questions, saving all results to files; messages go to BATCH.LOG in the current\n"
           "             folder and to standard error; exit status 0 when every run completed, 1 when one\n"
           "             failed, 2 when there was nothing to run\n"
           "  --help     print this text and exit\n"
           "  --version  print the version and exit\n";
}

}  // namespace StartUp
