// Printer list, spool folder, print command runner, the print service's printers and set-up dialog answerer.
#include "platform/print/PrintSystem.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <utility>

extern char** environ;

namespace platform::print {

namespace {

struct State {
    std::vector<PrinterDevice> devices{PrinterDevice{kPdfPrinterName, {}}};
    std::string folder = ".";
    PrinterQuery query;
};

State& state() {
    static State s;
    return s;
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const std::vector<PrinterDevice>& printers() { return state().devices; }

const std::vector<PrinterDevice>& printersToShow() {
    if (state().query) setPrinters(state().query());
    return state().devices;
}

namespace {
const PrinterDevice* listedPrinter(const std::string& name) {
    for (const PrinterDevice& d : state().devices)
        if (sameName(d.name, name)) return &d;
    return nullptr;
}
}  // namespace

const PrinterDevice* findPrinter(const std::string& name) {
    if (const PrinterDevice* listed = listedPrinter(name)) return listed;
    if (!state().query || name.empty()) return nullptr;
    printersToShow();
    return listedPrinter(name);
}

void setPrinterQuery(PrinterQuery query) { state().query = std::move(query); }

const std::string& defaultPrinterName() { return state().devices.front().name; }

void setPrinters(std::vector<PrinterDevice> devices) {
    std::erase_if(devices, [](const PrinterDevice& d) { return d.name.empty(); });
    if (devices.empty()) devices.push_back(PrinterDevice{kPdfPrinterName, {}});
    state().devices = std::move(devices);
}

const std::string& spoolFolder() { return state().folder; }
void setSpoolFolder(std::string folder) { state().folder = folder.empty() ? "." : std::move(folder); }

namespace {

// How a program run with an argument list ended.
struct Ended {
    std::string startError;  // why it could not be started; empty when it started
    bool timedOut = false;
    bool exited = false;  // ended by exit (not by a signal)
    int status = 0;       // its exit status
    std::string out, err;
};

// What a program writes is kept up to this many bytes per stream; the rest is read and dropped.
constexpr std::size_t kKeptOutput = 64 * 1024;

// Runs the program of args[0], found on PATH, with the arguments as they are (no shell), standard input from
// /dev/null and its output and error output read; `environment` entries ("NAME=value") replace the caller's.
Ended runProgram(std::vector<std::string> args, const std::vector<std::string>& environment, double timeoutSeconds) {
    Ended ended;
    std::vector<std::string> variables;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (std::none_of(environment.begin(), environment.end(),
                         [&](const std::string& given) { return given.substr(0, given.find('=')) == name; }))
            variables.push_back(entry);
    }
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> envp, argv;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2] = {-1, -1}, err[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        ended.startError = std::strerror(errno);
        for (int fd : {out[0], out[1], err[0], err[1]})
            if (fd >= 0) close(fd);
        return ended;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        ended.startError = std::strerror(rc);
        close(out[0]);
        close(err[0]);
        return ended;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* kept[2] = {&ended.out, &ended.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            ended.timedOut = true;
            break;
        }
        const int ready = poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) break;
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                const std::size_t room = kKeptOutput - std::min(kKeptOutput, kept[i]->size());
                kept[i]->append(buffer, std::min(static_cast<std::size_t>(n), room));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    if (ended.timedOut) kill(pid, SIGKILL);
    for (const pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    ended.exited = WIFEXITED(status);
    ended.status = ended.exited ? WEXITSTATUS(status) : 0;
    return ended;
}

std::string firstLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!line.empty()) return line;
    }
    return {};
}

}  // namespace

bool runPrintCommand(const PrinterDevice& printer, const std::string& file, std::string* error, double timeoutSeconds) {
    if (printer.command.empty()) {
        if (error) *error = "The printer has no print program.";
        return false;
    }
    std::vector<std::string> args = printer.command;
    // Never before the program itself: the file is not what runs.
    const std::size_t at = std::clamp<std::size_t>(printer.fileArgument, 1, args.size());
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(at), file);
    const Ended ended = runProgram(args, {}, timeoutSeconds);
    std::string why;
    if (!ended.startError.empty()) {
        why = "The print program \"" + args[0] + "\" could not be started (" + ended.startError + ").";
    } else if (ended.timedOut) {
        std::ostringstream seconds;
        seconds << timeoutSeconds;
        why = "The print program \"" + args[0] + "\" did not finish within " + seconds.str() + " seconds and was stopped.";
    } else if (!ended.exited) {
        why = "The print program \"" + args[0] + "\" was ended by a signal.";
    } else if (ended.status != 0) {
        const std::string said = firstLine(ended.err);
        why = "The print program \"" + args[0] + "\" failed (exit status " + std::to_string(ended.status) + ")" +
              (said.empty() ? std::string(".") : ": " + said);
    }
    if (error) *error = why;
    return why.empty();
}

std::vector<PrinterDevice> printersListed(const std::string& listing) {
    std::vector<PrinterDevice> devices{PrinterDevice{kPdfPrinterName, {}}};
    std::istringstream lines(listing);
    std::string name;
    while (std::getline(lines, name)) {
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        // A destination's name is one word; a line of any other shape is none.
        const bool oneWord = !name.empty() && std::none_of(name.begin(), name.end(), [](unsigned char c) {
            return std::isspace(c) || std::iscntrl(c);
        });
        if (!oneWord) continue;
        if (std::any_of(devices.begin(), devices.end(), [&](const PrinterDevice& d) { return sameName(d.name, name); })) continue;
        devices.push_back(PrinterDevice{name, {"lp", "-d", name}});
    }
    return devices;
}

std::vector<PrinterDevice> machinePrinters(double timeoutSeconds) {
    const Ended listed = runProgram({"lpstat", "-e"}, {"LC_ALL=C"}, timeoutSeconds);
    if (!listed.startError.empty() || listed.timedOut || !listed.exited || listed.status != 0) return printersListed({});
    return printersListed(listed.out);
}

bool answerSetupDialog(SetupDialog dialog, PageSetup& setup) {
    SetupDialogs* dialogs = Link<SetupDialogs>::get();
    return dialogs == nullptr || dialogs->Answer(dialog, setup);
}

ScopedPrintSystem::ScopedPrintSystem(std::vector<PrinterDevice> devices, std::string folder)
    : devices_(state().devices), folder_(state().folder), query_(std::move(state().query)) {
    state().query = nullptr;
    setPrinters(std::move(devices));
    setSpoolFolder(std::move(folder));
}

ScopedPrintSystem::~ScopedPrintSystem() {
    state().devices = std::move(devices_);
    state().folder = std::move(folder_);
    state().query = std::move(query_);
}

}  // namespace platform::print
