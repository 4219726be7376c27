// The toolkit's application, its event loop, and the services the headless forms reach through it.
#include "platform/desktop/Desktop.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/timer.h>

#include "platform/Events.h"
#include "platform/FileRewrite.h"
#include "platform/ProgramPicture.h"
#include "platform/Prompt.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/SurfacePeer.h"
#include "platform/desktop/CommonDialogs.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/DisplayProbe.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/desktop/ScreenMeasure.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowSystem.h"

namespace platform::desktop {

namespace {

// The program's own application object: the loop's idle time brings the screen up to date.
class DesktopApplication : public wxApp {
public:
    bool OnInit() override { return true; }
    // An exception that reached the loop is reported, not passed through the toolkit's C code.
    bool OnExceptionInMainLoop() override { return true; }
    void OnUnhandledException() override {}
};

// A failed check of the toolkit's own is a fault of ours to fix, not a question for the person: it is written to
// stderr with its place and the program goes on (the toolkit's own box would offer to end it).
void logToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                         const wxString& message) {
    std::cerr << "stravo: toolkit assertion failed at " << file.utf8_str() << ':' << line << " in " << function.utf8_str()
              << "(): " << condition.utf8_str();
    if (!message.empty()) std::cerr << ": " << message.utf8_str();
    std::cerr << std::endl;
}

// A modal form runs a nested loop with every other window disabled.
class NestedLoopRunner : public ui::ModalRunner {
public:
    void run(ui::Form& form) override {
        if (DesktopWindowSystem* windows = desktopWindows()) windows->runModal(form);
    }
};

struct DesktopState {
    bool open = false;
    std::shared_ptr<DesktopWindowSystem> windows;
    std::shared_ptr<ui::WindowSystem> previousWindows;
    std::shared_ptr<ui::ModalRunner> previousRunner;
    std::shared_ptr<platform::Answerer> previousAnswerer;
    std::shared_ptr<ui::DialogAnswerer> previousDialogs;
    platform::system::HelpPageViewer previousHelpPages;
    ui::ScreenMetrics previousMetrics;
    std::function<void()> previousPump;
    std::vector<std::function<void()>> idleSteps;
    // The virtual clock follows real time from the moment the desktop opened.
    std::chrono::steady_clock::time_point started;
    std::int64_t clockAtStart = 0;
    std::unique_ptr<wxTimer> timer;
    bool inPump = false;
    // When the loop last had its turn from DoEvents.
    std::chrono::steady_clock::time_point lastPumped;
};

DesktopState& desktopState() {
    static DesktopState instance;
    return instance;
}

// Moves the forms' clock to real time, firing due timers, and wakes the loop when the next one is due.
void followRealTime() {
    DesktopState& s = desktopState();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.started);
    ui::VirtualClock& clock = ui::virtualClock();
    const std::int64_t target = s.clockAtStart + elapsed.count();
    // Code that waited on the clock itself may have moved it ahead of real time; it never goes back.
    if (target > clock.now()) guarded([&] { clock.advance(target - clock.now()); });
    if (const std::optional<std::int64_t> due = clock.nextDueTime(); due && s.timer) {
        const std::int64_t wait = std::max<std::int64_t>(1, *due - clock.now());
        s.timer->StartOnce(static_cast<int>(std::min<std::int64_t>(wait, 60'000)));
    }
}

void onIdle(wxIdleEvent& e) {
    DesktopState& s = desktopState();
    e.Skip();
    followRealTime();
    if (s.windows) s.windows->syncIdle();
    followClipboardPicture();
    if (!s.idleSteps.empty()) {
        std::vector<std::function<void()>> steps;
        steps.swap(s.idleSteps);
        for (auto& step : steps) guarded(step);
    }
}

// A computation calls DoEvents far more often than a person can see (once per leg of a large network): the loop has
// its turn at most this often, which keeps the window lively and the run's own time to itself.
constexpr auto kPumpInterval = std::chrono::milliseconds(15);

// DoEvents: the long computations yield to the loop, so the window repaints and Pause and Cancel are seen.
void pumpEvents() {
    DesktopState& s = desktopState();
    if (s.inPump || !wxTheApp) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - s.lastPumped < kPumpInterval) return;
    s.lastPumped = now;
    s.inPump = true;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_ALL);
    } else {
        wxEventLoopGuarantor ensure;
        if (wxEventLoopBase* made = wxEventLoopBase::GetActive()) made->YieldFor(wxEVT_CATEGORY_ALL);
    }
    s.lastPumped = std::chrono::steady_clock::now();
    s.inPump = false;
}

}  // namespace

bool displayAvailable() { return displayOpens(); }

bool isOpen() { return desktopState().open; }

void setProgramTitle(const std::string& title) {
    if (wxTheApp) wxTheApp->SetAppDisplayName(wxString::FromUTF8(title));
}

bool open(const std::string& programName, std::string& error) {
    DesktopState& s = desktopState();
    if (s.open) return true;
    if (!displayAvailable()) {
        error = "no display to open a window on";
        return false;
    }
    wxSetAssertHandler(logToolkitAssertion);
    wxApp::SetInstance(new DesktopApplication);
    static std::string name;
    name = programName;
    static char* argv[] = {name.data(), nullptr};
    int argc = 1;
    const bool started = wxEntryStart(argc, argv) && wxTheApp && wxTheApp->CallOnInit();
    // The toolkit's own connection, when it has one, keeps the display server from resetting now.
    releaseDisplayProbe();
    if (!started) {
        error = "the display could not be opened";
        wxEntryCleanup();
        return false;
    }
    wxInitAllImageHandlers();
    wxTheApp->SetExitOnFrameDelete(false);
    wxTheApp->Bind(wxEVT_IDLE, onIdle);
    s.windows = std::make_shared<DesktopWindowSystem>();
    s.previousWindows = ui::setWindowSystem(s.windows);
    s.previousRunner = ui::setModalRunner(std::make_shared<NestedLoopRunner>());
    s.previousAnswerer = platform::setAnswerer(std::make_shared<MessageBoxes>());
    s.previousPump = platform::setEventPump(pumpEvents);
    s.previousDialogs = ui::setDialogs(std::make_shared<CommonDialogs>());
    s.previousHelpPages = platform::system::setHelpPageViewer(showHelpPage);
    // The forms measure in the display's pixels and fonts while they are on it.
    s.previousMetrics = ui::screen().metrics();
    ui::screen().setMetrics(displayMetrics());
    ui::screen().setTextMetrics(std::make_shared<ScreenTextMetrics>());
    mirrorClipboard(true);
    // Text another program copied is there when the person comes back.
    wxTheApp->Bind(wxEVT_ACTIVATE_APP, [](wxActivateEvent& e) {
        e.Skip();
        if (e.GetActive()) pullClipboardText();
    });
    s.started = std::chrono::steady_clock::now();
    s.clockAtStart = ui::virtualClock().now();
    s.timer = std::make_unique<wxTimer>();
    s.timer->Bind(wxEVT_TIMER, [](wxTimerEvent&) { followRealTime(); });
    s.open = true;
    return true;
}

void close() {
    DesktopState& s = desktopState();
    if (!s.open) return;
    s.timer.reset();
    closeHelpWindow();
    platform::system::setHelpPageViewer(std::move(s.previousHelpPages));
    s.windows->removeAll();
    mirrorClipboard(false);
    ui::screen().setTextMetrics(std::make_shared<ui::FixedTextMetrics>());
    ui::screen().setMetrics(s.previousMetrics);
    ui::setDialogs(std::move(s.previousDialogs));
    platform::setEventPump(std::move(s.previousPump));
    platform::setAnswerer(std::move(s.previousAnswerer));
    ui::setModalRunner(std::move(s.previousRunner));
    ui::setWindowSystem(std::move(s.previousWindows));
    s.windows.reset();
    s.idleSteps.clear();
    s.open = false;
    wxEntryCleanup();
}

void run() {
    if (!desktopState().open) return;
    ui::Form* main = ui::mainForm();
    if (!main || !main->isLoaded()) return;
    // The loop ends when the main form is unloaded: its window is removed and nothing is left to show.
    auto alive = std::make_shared<bool>(true);
    const int ticket = main->subscribe([alive](const ui::Change& change) {
        if (change.property == "Destroyed") *alive = false;
        if (change.property == "Loaded" || change.property == "Destroyed")
            if (wxTheApp) wxTheApp->ExitMainLoop();
    }, true);
    wxTheApp->OnRun();
    if (*alive) main->unsubscribe(ticket);
}

void settle() {
    if (!desktopState().open) return;
    // Outside the main loop (a test, the start-up) a loop of our own dispatches the toolkit's events.
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    std::unique_ptr<wxGUIEventLoop> own;
    std::unique_ptr<wxEventLoopActivator> activation;
    if (!active) {
        own = std::make_unique<wxGUIEventLoop>();
        activation = std::make_unique<wxEventLoopActivator>(own.get());
        active = own.get();
    }
    // Paints and layout arrive as events of their own: rounds until a round finds nothing to do.
    for (int round = 0; round < 50; ++round) {
        bool dispatched = false;
        for (int events = 0; events < 1000 && active->Pending(); ++events) {
            active->Dispatch();
            dispatched = true;
        }
        wxTheApp->ProcessPendingEvents();
        const bool more = wxTheApp->ProcessIdle();
        if (!dispatched && !more && !wxTheApp->HasPendingEvents()) break;
    }
    SurfacePeer::paintAsked();
}

void settleFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        settle();
        wxMilliSleep(5);
    }
    settle();
}

void whenIdle(std::function<void()> step) {
    desktopState().idleSteps.push_back(std::move(step));
    if (wxTheApp) wxTheApp->WakeUpIdle();
}

wxImage screenImageOf(wxWindow& window) {
    const wxRect area = window.GetScreenRect();
    wxBitmap picture(area.width, area.height, 24);
    {
        // Also the round trip after which the display server has carried out every paint sent so far.
        wxScreenDC screen;
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    // The picture is what the display shows: its own pixels, the scale factor's number of them to each of the
    // toolkit's (GDK_SCALE).
    const double scale = window.GetContentScaleFactor();
    const wxRect device(static_cast<int>(std::lround(area.x * scale)), static_cast<int>(std::lround(area.y * scale)),
                        static_cast<int>(std::lround(area.width * scale)), static_cast<int>(std::lround(area.height * scale)));
    wxImage image = device.GetSize() == area.GetSize() ? picture.ConvertToImage() : wxImage(device.width, device.height);
    std::vector<std::uint32_t> pixels;
    if (image.IsOk() && readScreenPixels(device.x, device.y, device.width, device.height, pixels)) {
        unsigned char* data = image.GetData();
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            data[3 * i] = static_cast<unsigned char>(pixels[i] >> 16);
            data[3 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
            data[3 * i + 2] = static_cast<unsigned char>(pixels[i]);
        }
    }
    return image;
}

unsigned long serverWindowOf(wxWindow& top) {
    // The toolkit library is loaded already; its two calls are looked up there rather than compiled against its
    // headers, which the program does not otherwise need.
    using WindowOf = void* (*)(void*);
    using IdOf = unsigned long (*)(void*);
    static const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto idOf = reinterpret_cast<IdOf>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    void* drawn = windowOf && idOf && top.GetHandle() ? windowOf(top.GetHandle()) : nullptr;
    return drawn ? idOf(drawn) : 0;
}

wxPoint windowPlaceOf(wxWindow& top) {
    // The toolkit knows a place asked for at once, before the display server or a manager carried it out; but after
    // the manager's notice of a move it may give the place of the inside instead of the frame's: that one is mended.
    const wxPoint toolkit = top.GetPosition();
    int frameX = 0, frameY = 0, insideX = 0, insideY = 0;
    if (readFramePlace(serverWindowOf(top), frameX, frameY, insideX, insideY) && toolkit == wxPoint(insideX, insideY) &&
        (frameX != insideX || frameY != insideY))
        return {frameX, frameY};
    return toolkit;
}

bool shownSize(const ui::Form& form, int& width, int& height) {
    DesktopWindowSystem* windows = desktopWindows();
    FormWindow* window = windows ? windows->windowOf(form) : nullptr;
    wxWindow* top = window ? window->top() : nullptr;
    if (!top || !top->IsShown()) return false;
    settle();
    if (top->IsTopLevel()) return readWindowSize(serverWindowOf(*top), width, height);
    // A child window of the main one is a part of the main window's own on the server: the toolkit's size of it
    // scaled as the toolkit scales it.
    const double scale = top->GetContentScaleFactor();
    width = static_cast<int>(std::lround(top->GetSize().x * scale));
    height = static_cast<int>(std::lround(top->GetSize().y * scale));
    return true;
}

bool shownFrame(const ui::Form& form, int& left, int& top, int& width, int& height) {
    DesktopWindowSystem* windows = desktopWindows();
    FormWindow* window = windows ? windows->windowOf(form) : nullptr;
    wxWindow* shown = window ? window->top() : nullptr;
    if (!shown || !shown->IsShown() || !shown->IsTopLevel()) return false;
    settle();
    return readFrameRectangle(serverWindowOf(*shown), left, top, width, height);
}

bool writeScreenshot(const ui::Form& form, const std::string& path, std::string& error) {
    DesktopWindowSystem* windows = desktopWindows();
    FormWindow* window = windows ? windows->windowOf(form) : nullptr;
    wxWindow* top = window ? window->top() : nullptr;
    if (!top || !top->IsShown()) {
        error = "the window of " + form.name() + " is not on screen";
        return false;
    }
    top->Raise();
    top->Update();
    settle();
    // Encoded in memory, then written whole through the one rewrite of a user's file.
    wxMemoryOutputStream encoded;
    if (!screenImageOf(*top).SaveFile(encoded, wxBITMAP_TYPE_PNG)) {
        error = "could not encode the picture of " + form.name();
        return false;
    }
    std::string bytes(encoded.GetSize(), '\0');
    encoded.CopyTo(bytes.data(), bytes.size());
    // Marked as the program's, so that only such a picture is ever replaced by the next one.
    bytes = platform::markedAsProgramPicture(bytes);
    const platform::RewriteResult written = platform::rewriteFile(path, [&](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    }, platform::LinkAtPath::Refuse);
    if (!written) {
        error = "could not write " + path + ": " + written.reason;
        return false;
    }
    return true;
}

}  // namespace platform::desktop
