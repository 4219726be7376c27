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
        if (argument == "--bench-redraw" && i + 1 < arguments.size()) {
            const std::string& count = arguments[i + 1];
            if (!count.empty() && count.size() <= 6 && count.find_first_not_of("0123456789") == std::string::npos &&
                std::stoi(count) > 0) {
                options.benchRedraws = std::stoi(count);
                ++i;
                continue;
            }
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
           "       " + programName + " MODEL --bench-redraw N\n"
           "       " + programName + " --headless [MODEL]\n"
           "       " + programName + " --batch MODEL.svx | LIST\n"
           "       " + programName + " --batch MODEL.svx SCENARIOS\n"
           "       " + programName + " --help | --version\n"
           "\n"
           "Solves networks of pipes carrying compressible fluids, steady or over extended time.\n"
           "\n"
           "Opens the main window with the model file MODEL, or an untitled model. Without a display it says so\n"
           "and ends with exit status 2; models are solved without windows with --batch.\n"
           "\n"
           "  --headless    start and close without a window: print the title and the model's name; every\n"
           "                question that would change a file is answered No, and nothing is saved\n"
           "  --screenshot  once the window stands, write a picture of it as PNG to FILE, close without\n"
           "                saving anything and exit\n"
           "  --bench-redraw  once the window stands, zoom the workspace to fit and time N repaints of it\n"
           "                against the same picture drawn without a window; print the figures and exit\n"
           "  --batch    run without questions and save every result as text beside its model file\n"
           "             (MODEL_1.dat, ..., with each run's results file MODEL_1.out, ...):\n"
           "               MODEL.svx            that model\n"
           "               LIST                 every model file listed, one path per line; after a line\n"
           "                                    EXPORT the output is also exported as comma-separated text\n"
           "               MODEL.svx SCENARIOS  the scenarios of that model listed in the file SCENARIOS,\n"
           "                                    one path name per line, as \"Base Scenario/Winter\"\n"
           "             Prints each item's status, and the status and overall results of each run.\n"
           "             Messages go to standard error and to BATCH.LOG in the current folder (written\n"
           "             only when there is one). Exit status 0 when every run completed, 1 when one\n"
           "             failed, 2 when there was nothing to run\n"
           "  --help     print this text and exit\n"
           "  --version  print the version and exit\n";
}

}  // namespace StartUp
