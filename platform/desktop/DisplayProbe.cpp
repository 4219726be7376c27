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

// The probe's connection to the X server, kept until the toolkit has one of its own. A server started without a
// window manager or other client (Xvfb as it starts by default) resets when its last client leaves: a probe that
// closed at once would send it into a reset that the toolkit's own connection then races, and loses at random.
Display*& heldConnection() {
    static Display* held = nullptr;
    return held;
}

}  // namespace

bool displayOpens() {
    const char* x11 = std::getenv("DISPLAY");
    if (x11 != nullptr && *x11 != '\0') {
        Display*& held = heldConnection();
        if (held == nullptr) held = XOpenDisplay(x11);
        return held != nullptr;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland != nullptr && waylandSocketAccepts(wayland);
}

void releaseDisplayProbe() {
    Display*& held = heldConnection();
    if (held == nullptr) return;
    XCloseDisplay(held);
    held = nullptr;
}

}  // namespace platform::desktop
