// Command-line scanning.
#include "app/CommandLine.h"

#include <algorithm>
#include <cstddef>

namespace StartUp {

namespace {
constexpr std::size_t kMaxArguments = 10;
}  // namespace

std::vector<std::string> ParseCommandLine(const std::string& commandLine) {
    std::vector<std::string> arguments;
    bool open = false;
    for (const char c : commandLine) {
        if (c == '"') {
            open = false;
        } else if (c == ' ' || c == '\t') {
            if (open) arguments.back() += c;
        } else {
            if (!open) {
                if (arguments.size() == kMaxArguments) break;
                arguments.emplace_back();
                open = true;
            }
            arguments.back() += c;
        }
    }
    return arguments;
}

std::vector<std::string> CommandLineArguments(const std::vector<std::string>& given) {
    return {given.begin(), given.begin() + static_cast<std::ptrdiff_t>(std::min(given.size(), kMaxArguments))};
}

}  // namespace StartUp
