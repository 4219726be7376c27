// The stravo executable.
#include "app/batch/BatchCommandLine.h"
#include "app/CommandLine.h"
#include "app/batch/ProgramOptions.h"
#include "app/Startup.h"
#include "document/ModelPieces.h"
#include "foundation/Version.h"
#include "platform/HugePages.h"
#include "platform/ProgramPicture.h"
#include "app/ProgramRun.h"
#include "app/window/ProgramWindow.h"
#include "platform/desktop/Desktop.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// What the program was asked to print reached standard output: a text lost on a full disk or a closed pipe is
// a failure, not a success that printed nothing.
int printed(const std::string& program) {
    if (std::cout.flush()) return 0;
    std::cerr << program << ": " << StartUp::kWriteFailedMessage << '\n';
    return StartUp::kOutputNotWrittenExitStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // A large model's objects are hundreds of megabytes first touched while it is read.
    platform::ReserveHugePageHeap(std::size_t{1} << 30);
    Version::SetVersionInfo();
    // The open model is the document's from the start: the settings file's preferences land in its pieces.
    const Model document(DocumentPieces());
    StartUp::ConnectLayers();

    const std::string program = "stravo";
    const StartUp::ProgramOptions options = StartUp::ReadProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.request) {
    case StartUp::ProgramRequest::Help:
        std::cout << StartUp::UsageText(program);
        return printed(program);
    case StartUp::ProgramRequest::Version:
        std::cout << Version::GetVersionText(0) << '\n'
                  << Version::Texts().ProductNameWithVersion << " (" << Version::Texts().VersionCode << ")\n";
        return printed(program);
    case StartUp::ProgramRequest::Unknown:
        std::cerr << program << ": " << options.problem << '\n' << StartUp::UsageText(program);
        return StartUp::kUsageExitStatus;
    case StartUp::ProgramRequest::Batch:
        return StartUp::RunBatchProgram(document, options.rest, std::cout, std::cerr);
    case StartUp::ProgramRequest::Run: break;
    }
    const std::vector<std::string> arguments = StartUp::CommandLineArguments(options.rest);
    if (options.headless) {
        if (const std::string problem = StartUp::ProgramFilesProblem(); !problem.empty()) {
            std::cerr << program << ": " << problem << '\n';
            return 1;
        }
        return StartUp::RunProgram(document, arguments, std::cout, std::cerr);
    }
    if (!options.screenshotPath.empty()) {
        // The picture replaces only a picture of the program's own: never a model or anything else named by mistake.
        if (const std::string problem = platform::pictureTargetProblem(options.screenshotPath); !problem.empty()) {
            std::cerr << program << ": --screenshot: " << problem << '\n';
            return StartUp::kUsageExitStatus;
        }
    }
    if (!platform::desktop::displayAvailable()) {
        std::cerr << StartUp::kNoDisplayMessage << '\n';
        return StartUp::kUsageExitStatus;
    }
    StartUp::WindowRunOptions window;
    window.screenshotPath = options.screenshotPath;
    window.benchRedraws = options.benchRedraws;
    return StartUp::RunProgramWindow(document, arguments, window, std::cerr);
}
