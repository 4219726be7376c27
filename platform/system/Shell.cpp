// Program starts through fork and exec with an argv: no shell ever parses a command text.
#include "platform/system/Shell.h"

#include "platform/system/Folders.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::system {

namespace {

// How long a started program is watched for failing at once: xdg-open that finds no browser or no handler ends
// within this with its failure, while a program that runs (a browser, a calculator) is left running.
constexpr int kEarlyFailureMilliseconds = 800;

// Starts the program in a grandchild so that it never becomes a zombie of ours; the middle child reports
// through a close-on-exec pipe whether the exec succeeded, and whether the program ended at once with a failure.
bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return false;
    const auto program = argv.front().find('/') == std::string::npos ? findProgramOnPath(argv.front())
                                                                      : std::optional<std::string>(argv.front());
    if (!program || access(program->c_str(), X_OK) != 0) return false;

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execv(program->c_str(), args.data());
            const char failed = 1;
            [[maybe_unused]] const auto written = write(report[1], &failed, 1);
            _exit(127);
        }
        if (grandchild > 0) {
            for (int waited = 0; waited < kEarlyFailureMilliseconds; waited += 20) {
                int status = 0;
                const pid_t ended = waitpid(grandchild, &status, WNOHANG);
                if (ended == grandchild) {
                    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                        const char failed = 2;
                        [[maybe_unused]] const auto written = write(report[1], &failed, 1);
                    }
                    break;
                }
                if (ended < 0 && errno != EINTR) break;
                usleep(20000);
            }
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    char failed = 0;
    ssize_t got;
    while ((got = read(report[0], &failed, 1)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

Launcher& launcherSlot() {
    static Launcher current = spawnDetached;
    return current;
}

bool hasScheme(const std::string& text, const std::string& scheme) {
    if (text.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

Launcher setLauncher(Launcher next) {
    if (!next) next = spawnDetached;
    Launcher previous = std::move(launcherSlot());
    launcherSlot() = std::move(next);
    return previous;
}

std::optional<std::string> findProgramOnPath(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    const std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        const auto colon = folders.find(':', start);
        const std::string folder = folders.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = folder + "/" + name;
            if (isRegularFile(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return std::nullopt;
}

bool launchProgram(const std::vector<std::string>& argv) { return launcherSlot()(argv); }

bool isSafeWebAddress(const std::string& address) {
    if (!hasScheme(address, "http://") && !hasScheme(address, "https://") && !hasScheme(address, "mailto:"))
        return false;
    for (const unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool openWithDefaultHandler(const std::string& target, bool isWebAddress) {
    if (isWebAddress) {
        if (!isSafeWebAddress(target)) return false;
        return launchProgram({"xdg-open", target});
    }
    if (target.empty() || (!isRegularFile(target) && !isDirectory(target))) return false;
    // An absolute path can never be taken for an option of the handler.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(target, error);
    if (error) return false;
    return launchProgram({"xdg-open", absolute.string()});
}

std::string webAddressNotOpenedText(const std::string& address) {
    const std::string why = !isSafeWebAddress(address) ? "No web browser could be started for this address"
                            : findProgramOnPath("xdg-open") ? "xdg-open could not open this address in a web browser"
                                                            : "xdg-open is not installed to open this address in a web browser";
    return why + ". Open it in your browser yourself:\n\n" + address;
}

}  // namespace platform::system
