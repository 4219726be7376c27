// The command line: any bytes split into arguments at each zero byte, read as the program reads its options. Every
// argument kept is one that was given, in its order; a refusal names the option, as it stands in its argument, and
// says why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/batch/ProgramOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size && arguments.size() <= 64; ++i) {
        if (data[i] == 0) arguments.emplace_back();
        else arguments.back() += static_cast<char>(data[i]);
    }
    const StartUp::ProgramOptions options = StartUp::ReadProgramOptions(arguments);
    if (options.request == StartUp::ProgramRequest::Unknown && (options.problem.empty() || options.unknownOption.empty()))
        std::abort();
    // A refused option is named as it stands at the start of an argument given, never by another's name.
    if (options.request == StartUp::ProgramRequest::Unknown &&
        std::none_of(arguments.begin(), arguments.end(),
                     [&](const std::string& given) { return given.starts_with(options.unknownOption); }))
        std::abort();
    // The arguments kept appear among those given, in the same order.
    size_t at = 0;
    for (const std::string& kept : options.rest) {
        while (at < arguments.size() && arguments[at] != kept) ++at;
        if (at == arguments.size()) std::abort();
        ++at;
    }
    // A second reading of the same command line gives the same answer: nothing is left over from the first.
    const StartUp::ProgramOptions again = StartUp::ReadProgramOptions(arguments);
    if (again.request != options.request || again.rest != options.rest || again.unknownOption != options.unknownOption)
        std::abort();
    return 0;
}
