// Memory and system answers from /proc and uname; the instance lock is an flock on a file.
#include "platform/system/MachineStatus.h"
#include "platform/LineReading.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform::system {

namespace {

// Values of /proc/meminfo in bytes, by their names.
std::map<std::string, std::uint64_t> readMemInfo() {
    std::map<std::string, std::uint64_t> values;
    std::ifstream in = platform::openRegularFile("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream rest(line.substr(colon + 1));
        std::uint64_t kib = 0;
        if (rest >> kib) values[line.substr(0, colon)] = kib * 1024;
    }
    return values;
}

std::uint64_t valueOr(const std::map<std::string, std::uint64_t>& values, const char* name, std::uint64_t other) {
    const auto found = values.find(name);
    return found == values.end() ? other : found->second;
}

// The process's mapped address space (VmSize of /proc/self/status), bytes.
std::uint64_t mappedVirtualBytes() {
    std::ifstream in = platform::openRegularFile("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmSize:", 0) != 0) continue;
        std::istringstream rest(line.substr(7));
        std::uint64_t kib = 0;
        if (rest >> kib) return kib * 1024;
    }
    return 0;
}

// Keeps each lock file open for the life of the program, by name, with the process that took it
// (a forked copy inherits the table but is a process of its own).
struct HeldLock {
    int fd;
    pid_t owner;
};
std::map<std::string, HeldLock>& heldLocks() {
    static std::map<std::string, HeldLock> locks;
    return locks;
}

std::string lockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return runtime;
    const char* temp = std::getenv("TMPDIR");
    if (temp != nullptr && temp[0] == '/') return temp;
    return "/tmp";
}

// A lock name may hold any text: only letters, digits, "-", "_" and "." reach the file name.
std::string lockFileName(const std::string& name) {
    std::string safe;
    for (const unsigned char c : name) safe += (std::isalnum(c) || c == '-' || c == '_' || c == '.') ? char(c) : '_';
    return "stravo-" + safe + ".lock";
}

}  // namespace

bool queryMemoryStatus(MemoryStatus& status) {
    status = {};
    const auto info = readMemInfo();
    if (info.empty()) return false;
    status.totalPhysical = valueOr(info, "MemTotal", 0);
    status.availablePhysical = valueOr(info, "MemAvailable", valueOr(info, "MemFree", 0));
    if (status.totalPhysical > 0 && status.availablePhysical <= status.totalPhysical)
        status.memoryLoadPercent = static_cast<std::uint32_t>(
            (status.totalPhysical - status.availablePhysical) * 100 / status.totalPhysical);
    status.totalPagingFile = valueOr(info, "SwapTotal", 0);
    status.availablePagingFile = valueOr(info, "SwapFree", 0);
    // x86-64 and AArch64 with 48-bit addresses: 128 TiB of user address space.
    status.totalVirtual = std::uint64_t{1} << 47;
    const std::uint64_t mapped = mappedVirtualBytes();
    status.availableVirtual = mapped < status.totalVirtual ? status.totalVirtual - mapped : 0;
    return true;
}

std::string operatingSystemVersion() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return std::string(names.sysname) + " " + names.release;
}

std::string instanceLockFile(const std::string& name) { return lockFolder() + "/" + lockFileName(name); }

bool isInstanceLockHeldElsewhere(const std::string& name) {
    auto& locks = heldLocks();
    const auto held = locks.find(name);
    if (held != locks.end() && held->second.owner == getpid()) return false;
    const std::string path = instanceLockFile(name);
    // Never through a link planted at the name (which would make a file at its target) and never on a FIFO (the
    // open would wait for a writer): the lock is a regular file of its own or none is taken.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy;
    }
    locks[name] = HeldLock{fd, getpid()};
    return false;
}

void releaseInstanceLock(const std::string& name) {
    auto& locks = heldLocks();
    const auto held = locks.find(name);
    if (held == locks.end()) return;
    // A forked copy closes only its inherited descriptor; the lock stays with the process that took it.
    if (held->second.owner == getpid()) flock(held->second.fd, LOCK_UN);
    close(held->second.fd);
    locks.erase(held);
}

}  // namespace platform::system
