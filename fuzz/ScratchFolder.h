// The one folder a harness may write in: its own under the system's temporary folder ($TMPDIR), made at the first
// call and removed with everything in it when the fuzzer ends (libFuzzer leaves through exit, which runs static
// destructors), so a harness leaves nothing behind, in its working folder or anywhere else.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzing {

inline const std::filesystem::path& scratchFolder(const std::string& name) {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder{[&name] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }()};
    return folder.path;
}

}  // namespace fuzzing
