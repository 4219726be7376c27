// The display probe: Xlib for an X display, a socket connection for a Wayland compositor.
#include "platform/desktop/DisplayProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/Xlib.h>

namespace platform::desktop {

namespace {

bool waylandSocketAccepts(const std::string& name) {
    std::string path = name;
    if (path.empty()) return false;
    if (path[0] != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0') return false;
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted;
}

}  // namespace

bool displayOpens() {
    const char* x11 = std::getenv("DISPLAY");
    if (x11 != nullptr && *x11 != '\0') {
        Display* display = XOpenDisplay(x11);
        if (display == nullptr) return false;
        XCloseDisplay(display);
        return true;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland != nullptr && waylandSocketAccepts(wayland);
}

}  // namespace platform::desktop
