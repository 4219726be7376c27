// Starting other programs: opening a document or web address with the desktop's default handler,
// and running a named program. Never through a shell: every program gets its arguments as an argv.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::system {

// Starts argv[0] (found on PATH) with the remaining arguments, without waiting for it to finish.
// Returns true when the program was started and did not end at once with a failure (xdg-open that finds no
// browser ends so). Tests install their own to see what would run.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

// Installs a launcher and returns the one it replaced; an empty one restores the real launcher.
Launcher setLauncher(Launcher next);

class ScopedLauncher {
public:
    explicit ScopedLauncher(Launcher next) : previous_(setLauncher(std::move(next))) {}
    ~ScopedLauncher() { setLauncher(std::move(previous_)); }
    ScopedLauncher(const ScopedLauncher&) = delete;
    ScopedLauncher& operator=(const ScopedLauncher&) = delete;

private:
    Launcher previous_;
};

// The full path of an executable program of that name on PATH, or nothing.
std::optional<std::string> findProgramOnPath(const std::string& name);

// Runs a program through the launcher in force; false when it could not be started.
bool launchProgram(const std::vector<std::string>& argv);

// True for an http, https or mailto address made of printable characters without blanks.
bool isSafeWebAddress(const std::string& address);

// Opens a web address (checked with isSafeWebAddress) or an existing file or folder with the desktop's
// default handler (xdg-open). Anything else is refused: false, and nothing is started.
bool openWithDefaultHandler(const std::string& target, bool isWebAddress);

// What a person is told when a web address was not opened: why, as far as it is known, and the address to open in
// a browser by hand.
std::string webAddressNotOpenedText(const std::string& address);

}  // namespace platform::system
