// The program's options and its usage text.
#include "app/batch/ProgramOptions.h"

#include <getopt.h>

#include <cstddef>
#include <string_view>
#include <utility>

namespace StartUp {

namespace {

enum OptionCode : int { kHelp = 256, kVersion, kHeadless, kBatch, kScreenshot, kBenchRedraw };

constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"headless", no_argument, nullptr, kHeadless},
    {"batch", no_argument, nullptr, kBatch},
    {"screenshot", required_argument, nullptr, kScreenshot},
    {"bench-redraw", required_argument, nullptr, kBenchRedraw},
    {nullptr, 0, nullptr, 0},
};

// A count of repaints: digits only, from 1 to 999999.
int redrawCount(const std::string& text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(text);
}

// The argument whose first letter getopt_long has just refused (the program has no short options, so it refuses
// the first letter of each). It has moved on to the next argument when that letter was the argument's only one;
// otherwise it is still at it. Arguments before `consumed` were taken before this call.
std::string shortOptionArgument(const std::vector<char*>& argv, int argc, int consumed, unsigned char letter) {
    const auto holds = [&](int i, bool only) {
        if (i < consumed || i >= argc || argv[static_cast<std::size_t>(i)] == nullptr) return false;
        const std::string_view text = argv[static_cast<std::size_t>(i)];
        return text.size() >= 2 && text[0] == '-' && static_cast<unsigned char>(text[1]) == letter &&
               (text.size() == 2) == only;
    };
    if (holds(optind - 1, true)) return argv[static_cast<std::size_t>(optind - 1)];
    if (holds(optind, false)) return argv[static_cast<std::size_t>(optind)];
    return std::string("-") + static_cast<char>(letter);
}

}  // namespace

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    // getopt_long takes the C form and reorders it: a copy of its own, the program's name first.
    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.emplace_back("stravo");
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    const auto refuse = [&](std::string option, std::string problem) {
        options.request = ProgramRequest::Unknown;
        options.unknownOption = std::move(option);
        options.problem = std::move(problem);
        options.rest.clear();
        return options;
    };
    // Its state is the process's: started afresh for each command line, and its own messages kept quiet.
    optind = 0;
    opterr = 0;
    // No short options: "-h" is refused like any option the program does not know. A leading ':' tells a missing
    // value from an unknown option.
    // Every argument before this one was taken by an earlier option (or skipped as a model's name).
    int consumed = optind == 0 ? 1 : optind;
    for (int code; (code = ::getopt_long(argc, argv.data(), ":", kLongOptions, nullptr)) != -1; consumed = optind) {
        const char* current = argv[static_cast<std::size_t>(optind - 1)];
        const std::string given = current != nullptr ? current : "";
        switch (code) {
        case kHelp: options.request = ProgramRequest::Help; return options;
        case kVersion: options.request = ProgramRequest::Version; return options;
        case kHeadless: options.headless = true; break;
        case kScreenshot: options.screenshotPath = optarg; break;
        case kBenchRedraw:
            options.benchRedraws = redrawCount(optarg);
            if (options.benchRedraws <= 0) {
                // Named as it was written, perhaps abbreviated: its own argument up to the '=' of "--bench=0", or
                // the argument before its value (which may itself look like an option).
                const bool valueInside = optarg != argv[static_cast<std::size_t>(optind - 1)];
                const std::string written = valueInside ? given.substr(0, given.find('='))
                                                        : std::string(argv[static_cast<std::size_t>(optind - 2)]);
                return refuse(written, written + " needs a whole number of repaints from 1 to 999999, not '" +
                                           std::string(optarg) + "'");
            }
            break;
        case kBatch:
            // What follows is the batch's, options or not.
            options.request = ProgramRequest::Batch;
            for (int i = optind; i < argc; ++i) options.rest.emplace_back(argv[static_cast<std::size_t>(i)]);
            return options;
        case ':': {
            const std::string option = given.substr(0, given.find('='));
            return refuse(option, "option '" + option + "' needs a value");
        }
        default: {
            // An unknown long option (or one given a value it does not take) is the argument itself; its code is 0
            // or the option's own. An unknown short one is a letter of its argument, kept in a char that may be
            // signed; a byte of a letter written in more than one (UTF-8) is no letter of its own, so that argument
            // is named whole.
            if (optopt == 0 || optopt >= 256) return refuse(given, "unknown option '" + given + "'");
            const auto letter = static_cast<unsigned char>(optopt);
            const std::string holder = shortOptionArgument(argv, argc, consumed, letter);
            const std::string option = letter < 0x80 ? std::string("-") + static_cast<char>(letter) : holder;
            return refuse(option, "unknown option '" + option + "'");
        }
        }
    }
    // Arguments that are not options, in their order: getopt_long has moved them to the end.
    for (int i = optind; i < argc; ++i) options.rest.emplace_back(argv[static_cast<std::size_t>(i)]);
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
           "Solves steady flow in networks of pipes carrying compressible fluids. Extended-time runs are not set\n"
           "up in the window: a model saved with an extended-time analysis runs with the Transient Control\n"
           "of the settings file.\n"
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
