// The window tests' shared steps, on the toolkit.
#include "platform/desktop/testing/DesktopTesting.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glib.h>

#include <sys/wait.h>

#include <wx/clntdata.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/textdlg.h>
#include <wx/mdi.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/wx.h>

#include "platform/canvas/Renderer.h"
#include "platform/desktop/CommandBarPeer.h"
#include "platform/desktop/ControlPeers.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/WrappingToolBar.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

// Last: its macros would clash with names in the toolkit's headers.
#include <X11/Xlib.h>

namespace platform::desktop::testing {

namespace {

wxWindow* widgetOf(const ui::Control& control) {
    DesktopWindowSystem* windows = desktopWindows();
    if (!windows) return nullptr;
    if (const auto* form = dynamic_cast<const ui::Form*>(&control)) {
        FormWindow* window = windows->windowOf(*form);
        return window ? window->top() : nullptr;
    }
    if (!control.form()) return nullptr;
    FormWindow* window = windows->windowOf(*control.form());
    ControlPeer* peer = window ? window->peerOf(control) : nullptr;
    return peer ? peer->widget() : nullptr;
}

Picture fromImage(const wxImage& image) {
    Picture picture;
    if (!image.IsOk()) return picture;
    picture.width = image.GetWidth();
    picture.height = image.GetHeight();
    picture.rgb.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.rgb.push_back((static_cast<std::uint32_t>(image.GetRed(x, y)) << 16) |
                                  (static_cast<std::uint32_t>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y));
    return picture;
}

// The modal message box standing now, if any.
wxDialog* messageBox() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown()) return dialog;
    return nullptr;
}

void pause(int milliseconds) { settleFor(milliseconds); }

static_assert(kDeleteKey == WXK_DELETE);
static_assert(kLeftButton == wxMOUSE_BTN_LEFT && kRightButton == wxMOUSE_BTN_RIGHT);

std::vector<std::string>& toolkitComplaints() {
    static std::vector<std::string> complaints;
    return complaints;
}

GLogWriterOutput noteComplaint(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        std::string domain, message;
        for (gsize i = 0; i < count; ++i) {
            const std::string key = fields[i].key;
            if (key != "GLIB_DOMAIN" && key != "MESSAGE") continue;
            const auto* text = static_cast<const char*>(fields[i].value);
            std::string value = fields[i].length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(fields[i].length));
            (key == "GLIB_DOMAIN" ? domain : message) = std::move(value);
        }
        toolkitComplaints().push_back(domain + ": " + message);
    }
    return g_log_writer_default(level, fields, count, nullptr);
}

// Handles the events pending now and, under a window manager, waits until it has framed, placed and mapped every
// window the program shows: it does so a while after the toolkit asked (the toolkit may take the window for shown
// before), and until then a window stands at no place on the screen, so that where its controls stand (and what the
// screen shows there) is read only afterwards.
void settleAndAwaitPlacing() {
    settle();
    // The display server's own word on what stands, through a connection of the tests' own.
    static Display* const server = XOpenDisplay(nullptr);
    if (!server) return;
    const auto waiting = [] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* top = dynamic_cast<wxTopLevelWindow*>(window);
            // A minimized window is never mapped: nothing of it stands on the screen to wait for.
            if (!top || !top->IsShown() || top->IsIconized()) continue;
            const unsigned long id = serverWindowOf(*top);
            if (id == 0) return true;
            // Viewable once it and the frame the manager put it in are mapped, at their place.
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(server, id, &attributes) || attributes.map_state != IsViewable) return true;
        }
        return false;
    };
    // A window the manager leaves unmapped is found by the test that reads it: the wait ends after a while.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    bool waited = false;
    while (waiting() && std::chrono::steady_clock::now() < giveUp) {
        settleFor(10);
        waited = true;
    }
    // Once mapped, the manager tells the window the size of its frame and the toolkit answers with a resize that
    // keeps the inside as the program asked: the round trip follows before anything is read.
    if (waited) settleFor(150);
}

// The text the program asked a message box to show (its label is wrapped into lines), or what its labels say.
std::string textOf(wxDialog& box) {
    if (auto* asked = dynamic_cast<wxStringClientData*>(box.GetClientObject())) return std::string(asked->GetData().utf8_str());
    std::string text;
    for (wxWindow* child : box.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child)) text += std::string(label->GetLabel().utf8_str());
    return text;
}

// A message box or input box of the program (not one of its modal forms, which a run may keep up for long).
bool isMessageBox(wxDialog& box) {
    return dynamic_cast<wxStringClientData*>(box.GetClientObject()) != nullptr || dynamic_cast<wxTextEntryDialog*>(&box) != nullptr;
}

// Looks at the standing message box from a timer, which runs in the box's own loop as in any other: the box that
// has stood longer than the limit fails the running test, naming its text, and is closed as Escape closes it.
class UnansweredBoxWatch {
public:
    UnansweredBoxWatch() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { look(); });
        timer_.Start(250);
    }
    std::chrono::milliseconds limit = std::chrono::seconds(60);

private:
    void look() {
        wxDialog* box = messageBox();
        if (box && !isMessageBox(*box)) box = nullptr;
        const auto now = std::chrono::steady_clock::now();
        if (box != seen_) {
            seen_ = box;
            since_ = now;
            return;
        }
        if (!box || now - since_ < limit) return;
        seen_ = nullptr;
        ADD_FAILURE() << "a message box stood unanswered for "
                      << std::chrono::duration_cast<std::chrono::seconds>(now - since_).count() << " s, titled \""
                      << box->GetTitle().utf8_str() << "\": \"" << textOf(*box) << "\" (closed as Escape closes it)";
        box->EndModal(wxID_CANCEL);
    }
    wxTimer timer_;
    wxDialog* seen_ = nullptr;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

std::unique_ptr<UnansweredBoxWatch>& unansweredBoxWatch() {
    static std::unique_ptr<UnansweredBoxWatch> watch;
    return watch;
}

}  // namespace

void DesktopEnvironment::SetUp() {
    // The writer can be set once in a process, before anything is logged.
    static const bool listening = [] {
        g_log_set_writer_func(noteComplaint, nullptr, nullptr);
        return true;
    }();
    (void)listening;
    std::string why;
    ASSERT_TRUE(open("stravo-test", why)) << "the window tests need a display (they run under Xvfb): " << why;
    unansweredBoxWatch() = std::make_unique<UnansweredBoxWatch>();
}

void DesktopEnvironment::TearDown() {
    unansweredBoxWatch().reset();
    close();
}

void setUnansweredBoxLimit(std::chrono::milliseconds limit) {
    if (unansweredBoxWatch()) unansweredBoxWatch()->limit = limit;
}

std::chrono::milliseconds unansweredBoxLimit() {
    return unansweredBoxWatch() ? unansweredBoxWatch()->limit : std::chrono::milliseconds::zero();
}

ScreenRect screenRectOf(const ui::Control& control) {
    settleAndAwaitPlacing();
    wxWindow* widget = widgetOf(control);
    if (!widget || !widget->IsShownOnScreen()) return {};
    // A window's place is that of its frame, as the manager puts it where the program asks and a person sees it: the
    // toolkit's screen place of a top window is that of its inside, below the title bar.
    if (widget->IsTopLevel()) {
        const wxPoint at = windowPlaceOf(*widget);
        const wxSize size = widget->GetSize();
        return {at.x, at.y, size.x, size.y};
    }
    const wxRect r = widget->GetScreenRect();
    return {r.x, r.y, r.width, r.height};
}

ScreenRect clientRectOf(const ui::Form& form) {
    settleAndAwaitPlacing();
    DesktopWindowSystem* windows = desktopWindows();
    FormWindow* window = windows ? windows->windowOf(form) : nullptr;
    wxWindow* client = window ? window->client() : nullptr;
    if (!client || !client->IsShownOnScreen()) return {};
    const wxRect r = client->GetScreenRect();
    return {r.x, r.y, r.width, r.height};
}

bool isEnabledOnScreen(const ui::Control& control) {
    settle();
    wxWindow* widget = widgetOf(control);
    return widget && widget->IsShownOnScreen() && widget->IsEnabled();
}

void placeWindowOf(const ui::Form& form, int x, int y, int width, int height) {
    wxWindow* top = widgetOf(form);
    if (!top) return;
    const auto placed = [&] { return windowPlaceOf(*top) == wxPoint(x, y) && top->GetSize() == wxSize(width, height); };
    // A window manager carries the move out a while after the toolkit asked it to. On a loaded machine an ask that
    // came while the manager was still placing the new window (at the size it first had) can be lost, the move
    // kept and the size not: the window is then dragged again, as a person would, until it stands as asked.
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds(20);
    auto* frame = dynamic_cast<wxTopLevelWindow*>(top);
    bool first = true;
    do {
        // A window the manager maximized late is put back to its own size first, as a drag of its title does.
        if (frame && frame->IsMaximized()) frame->Maximize(false);
        // Asked again even where the toolkit takes the window to stand so already.
        top->SetSize(x, y, width, height, first ? wxSIZE_AUTO : wxSIZE_AUTO | wxSIZE_FORCE);
        first = false;
        const auto again = std::min(giveUp, Clock::now() + std::chrono::seconds(3));
        do settleAndAwaitPlacing();
        while (!placed() && Clock::now() < again);
        // The manager's last word on the window may come after the toolkit took it to stand as asked: it is looked
        // at again once that word had time to come.
        if (placed()) {
            settleFor(250);
            settleAndAwaitPlacing();
        }
    } while (!placed() && Clock::now() < giveUp);
}

Picture screenPictureOf(const ui::Control& control) {
    settleAndAwaitPlacing();
    wxWindow* widget = widgetOf(control);
    if (!widget) return {};
    // The toolkit paints on its frame clock and the display server draws asynchronously: the picture is taken once
    // the last paint has landed.
    for (int round = 0; round < 3; ++round) {
        widget->Refresh();
        widget->Update();
        pause(60);
    }
    return fromImage(screenImageOf(*widget));
}

std::vector<ToolBarButton> toolBarButtons(const ui::Form& form) {
    settleAndAwaitPlacing();
    wxWindow* frame = widgetOf(form);
    WrappingToolBar* bar = frame ? wrappedToolBarOf(*frame) : nullptr;
    if (!bar || !bar->IsShownOnScreen()) return {};
    for (int round = 0; round < 3; ++round) {
        bar->Refresh();
        bar->Update();
        pause(60);
    }
    const Picture whole = fromImage(screenImageOf(*bar));
    const wxPoint barCorner = bar->GetScreenPosition();
    std::vector<ToolBarButton> buttons;
    for (const auto& [id, widget] : bar->buttons()) {
        if (!widget->IsShownOnScreen()) continue;
        const wxRect r = widget->GetScreenRect();
        const int left = r.x - barCorner.x, top = r.y - barCorner.y;
        ToolBarButton button;
        button.toolId = id;
        button.place = {r.x, r.y, r.width, r.height};
        button.enabled = widget->IsEnabled();
        button.picture.width = std::max(0, std::min(r.width, whole.width - left));
        button.picture.height = std::max(0, std::min(r.height, whole.height - top));
        for (int y = 0; y < button.picture.height; ++y)
            for (int x = 0; x < button.picture.width; ++x) button.picture.rgb.push_back(whole.at(left + x, top + y));
        buttons.push_back(std::move(button));
    }
    return buttons;
}

Picture headlessPicture(const canvas::DisplayList& list, const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / "headless.png").string();
    const canvas::SaveResult saved = canvas::writePng(list, path);
    EXPECT_TRUE(saved.ok) << saved.message;
    wxImage image;
    image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
    return fromImage(image);
}

double differingShare(const Picture& a, const Picture& b) {
    const int width = std::min(a.width, b.width);
    const int height = std::min(a.height, b.height);
    if (width <= 0 || height <= 0) return 1.0;
    long differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            int most = 0;
            for (int shift : {0, 8, 16}) most = std::max(most, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
            if (most > 25) ++differing;
        }
    return static_cast<double>(differing) / (static_cast<double>(width) * height);
}

bool savePng(const Picture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    wxImage image(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t c = picture.at(x, y);
            image.SetRGB(x, y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
        }
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

void keepForReview(const Picture& picture, const std::string& name) {
    const char* folder = std::getenv("STRAVO_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    savePng(picture, (std::filesystem::path(folder) / (name + ".png")).string());
}

void clickAt(int x, int y) {
    wxUIActionSimulator person;
    person.MouseMove(x, y);
    pause(20);
    person.MouseClick();
    pause(50);
}

void doubleClickAt(int x, int y) {
    wxUIActionSimulator person;
    person.MouseMove(x, y);
    pause(20);
    person.MouseDblClick();
    pause(50);
}

void tripleClickAt(int x, int y) {
    wxUIActionSimulator person;
    person.MouseMove(x, y);
    pause(20);
    // Well within the toolkit's double-click time between each two.
    for (int i = 0; i < 3; ++i) person.MouseClick();
    pause(50);
}

void dragWithMouse(int fromX, int fromY, int toX, int toY, int modifiers) {
    wxUIActionSimulator person;
    person.MouseMove(fromX, fromY);
    pause(30);
    if (modifiers & wxMOD_SHIFT) person.KeyDown(WXK_SHIFT);
    if (modifiers & wxMOD_CONTROL) person.KeyDown(WXK_CONTROL);
    person.MouseDown();
    pause(30);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        person.MouseMove(fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps);
        pause(20);
    }
    person.MouseUp();
    if (modifiers & wxMOD_CONTROL) person.KeyUp(WXK_CONTROL);
    if (modifiers & wxMOD_SHIFT) person.KeyUp(WXK_SHIFT);
    pause(50);
}

void rightClickAt(int x, int y) {
    wxUIActionSimulator person;
    person.MouseMove(x, y);
    pause(20);
    person.MouseClick(wxMOUSE_BTN_RIGHT);
    pause(50);
}

void pressMouseAt(int x, int y, int button) {
    wxUIActionSimulator person;
    person.MouseMove(x, y);
    pause(30);
    person.MouseDown(button);
    pause(50);
}

void moveMouseTo(int x, int y) {
    wxUIActionSimulator person;
    person.MouseMove(x, y);
    pause(30);
}

void releaseMouse(int button) {
    wxUIActionSimulator person;
    person.MouseUp(button);
    pause(50);
}

void typeText(const std::string& text) {
    wxUIActionSimulator person;
    person.Text(text.c_str());
    pause(50);
}

void pressKey(int wxKeyCode, int modifiers) {
    wxUIActionSimulator person;
    person.Char(wxKeyCode, modifiers);
    pause(50);
}

void pressKeys(const std::string& keys) {
    EXPECT_EQ(std::system(("xdotool key --delay 60 " + keys).c_str()), 0) << keys;
    pause(80);
}

void typeIntoToolkitDialogSoon(const std::string& text, const std::string& keysAfter, int afterMilliseconds) {
    // The toolkit's dialogs are no windows of ours to find, and without a window manager (Xvfb) nothing gives them the
    // focus: the first visible window whose title no form of the program has is taken to be the dialog.
    std::string ours;
    if (DesktopWindowSystem* windows = desktopWindows())
        for (ui::Form* form : ui::loadedForms())
            if (FormWindow* window = windows->windowOf(*form); window && window->top())
                ours += std::string(window->top()->GetLabel().utf8_str()) + "\n";
    // On a loaded machine the dialog may stand only later: the timer looks again, from the loop that maps it, for
    // half a minute. The keys are sent while the loop runs on (typed from the timer, they would all reach the dialog
    // at once when it returns), and the keys after the text wait as a person does: the file chooser completes a
    // typed path while it reads the folder, and a Return in that moment is taken by the completion.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMilliseconds) + std::chrono::seconds(30);
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, text, keysAfter, ours, giveUp](wxTimerEvent&) {
        constexpr int kNoDialogYet = 3;
        const std::string command =
            "ours=$(printf '" + ours + "'); for w in $(xdotool search --onlyvisible --name '.+'); do "
            "n=\"$(xdotool getwindowname $w)\"; case \"$n\" in stravo-test) continue;; esac; "
            "if printf '%s\\n' \"$ours\" | grep -qxF -- \"$n\"; then continue; fi; "
            "(xdotool windowfocus --sync $w && xdotool key --delay 80 ctrl+a type --delay 40 '" + text + "' && "
            "sleep 0.8 && xdotool key --delay 80 " + keysAfter + ") >/dev/null 2>&1 & exit 0; done; exit " +
            std::to_string(kNoDialogYet);
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoDialogYet && std::chrono::steady_clock::now() < giveUp) {
            timer->StartOnce(250);
            return;
        }
        wxTheApp->CallAfter([timer] { delete timer; });
        EXPECT_EQ(status, 0) << "no toolkit dialog to type into";
    });
    timer->StartOnce(afterMilliseconds);
}

void closeWindowOf(const ui::Form& form) {
    if (wxWindow* top = widgetOf(form)) top->Close();
    settle();
}

void whenMessageBoxShows(std::function<void(const std::string& text)> step) {
    // A box's own loop runs while it stands: a timer of that loop finds it and hands it to the step.
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, step](wxTimerEvent&) {
        wxDialog* box = messageBox();
        if (!box) return;
        timer->Stop();
        const std::string text = textOf(*box);
        // The timer goes once its event is over; the step runs from a copy, as it may let the loop run first.
        const std::function<void(const std::string&)> run = step;
        wxTheApp->CallAfter([timer] { delete timer; });
        run(text);
    });
    timer->Start(50);
}

bool pressMessageBoxButton(const std::string& caption) {
    settleAndAwaitPlacing();
    wxDialog* box = messageBox();
    if (!box) return false;
    for (wxWindow* child : box->GetChildren()) {
        auto* button = dynamic_cast<wxButton*>(child);
        if (!button || wxStripMenuCodes(button->GetLabel()) != wxStripMenuCodes(wxString::FromUTF8(caption.c_str()))) continue;
        const wxRect r = button->GetScreenRect();
        wxUIActionSimulator person;
        person.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        person.MouseClick();
        return true;
    }
    return false;
}

void whenReady(std::function<bool()> ready, std::function<void()> step) {
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, ready, step](wxTimerEvent&) {
        if (!ready()) return;
        timer->Stop();
        // The step may let the loop run (a settle, a nested loop) and with it the timer's deletion, which takes this
        // handler and what it holds: the step runs from a copy of its own.
        const std::function<void()> run = step;
        wxTheApp->CallAfter([timer] { delete timer; });
        run();
    });
    timer->Start(50);
}

namespace {

// Notes the toolkit's word that a pop-up menu was put on the screen (it holds the keyboard by then). It stays in
// the list of filters until the step that waited for it takes it out: a filter cannot leave the list while the
// list is being gone through.
class PopupMenuShown final : public wxEventFilter {
public:
    PopupMenuShown() { wxEvtHandler::AddFilter(this); }
    ~PopupMenuShown() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_MENU_OPEN && static_cast<wxMenuEvent&>(event).IsPopup()) shown = true;
        return Event_Skip;
    }
    bool shown = false;
};

}  // namespace

void whenPopupMenuShows(std::function<void()> step) {
    auto* watch = new PopupMenuShown;
    whenReady([watch] { return watch->shown; }, [watch, step] {
        delete watch;
        step();
    });
}

void chooseMenuEntry(const ui::Form& form, int toolId) {
    wxWindow* top = widgetOf(form);
    if (!top) return;
    wxCommandEvent pick(wxEVT_MENU, CommandBarPeer::entryId(toolId));
    pick.SetEventObject(top);
    top->GetEventHandler()->ProcessEvent(pick);
    settle();
}

std::string menuEntryShortcut(const ui::Form& form, int toolId) {
    auto* frame = dynamic_cast<wxFrame*>(widgetOf(form));
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    wxMenuItem* item = bar ? bar->FindItem(CommandBarPeer::entryId(toolId)) : nullptr;
    if (!item) return {};
    const std::string label(item->GetItemLabel().utf8_str());
    const auto tab = label.find('\t');
    return tab == std::string::npos ? std::string() : label.substr(tab + 1);
}

namespace {

std::vector<MenuEntry> entriesOf(wxMenu& menu) {
    std::vector<MenuEntry> entries;
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        MenuEntry entry;
        entry.label = std::string(item->GetItemLabel().BeforeFirst('\t').utf8_str());
        entry.enabled = item->IsEnabled();
        if (wxMenu* sub = item->GetSubMenu()) entry.entries = entriesOf(*sub);
        else entry.toolId = item->GetId() - CommandBarPeer::entryId(0);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::vector<MenuEntry> menuBarOf(const ui::Form& form) {
    auto* frame = dynamic_cast<wxFrame*>(widgetOf(form));
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    std::vector<MenuEntry> menus;
    if (!bar) return menus;
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        MenuEntry menu;
        menu.label = std::string(bar->GetMenuLabel(m).utf8_str());
        menu.enabled = bar->IsEnabledTop(m);
        menu.entries = entriesOf(*bar->GetMenu(m));
        menus.push_back(std::move(menu));
    }
    return menus;
}

ui::Form* pageInFront(const ui::Form& main) {
    auto* frame = dynamic_cast<wxMDIParentFrame*>(widgetOf(main));
    wxMDIChildFrame* active = frame ? frame->GetActiveChild() : nullptr;
    for (ui::Form* form : ui::loadedForms())
        if (active && widgetOf(*form) == active) return form;
    return nullptr;
}

bool pageHasOwnBars(const ui::Form& page) {
    auto* child = dynamic_cast<wxMDIChildFrame*>(widgetOf(page));
    return child && (child->GetMenuBar() != nullptr || child->GetToolBar() != nullptr);
}

void choosePage(const ui::Form& page) {
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(widgetOf(page))) child->Activate();
    settle();
}

bool isSizeComplaint(const std::string& complaint) {
    for (const char* sign : {"size >= 0", "height >= 0", "width >= 0", "Negative content", "attempt to allocate widget"})
        if (complaint.find(sign) != std::string::npos) return true;
    return false;
}

std::string shownAndHeldStateOf(const ui::Control& control) {
    wxWindow* widget = widgetOf(control);
    if (!widget || !widget->IsShownOnScreen()) return {};
    const auto pair = [](const wxString& shown, const std::string& held) { return std::string(shown.utf8_str()) + "|" + held; };
    if (auto* box = dynamic_cast<const ui::TextBox*>(&control))
        if (auto* text = dynamic_cast<wxTextCtrl*>(widget)) return pair(text->GetValue(), box->text());
    if (auto* list = dynamic_cast<const ui::ComboBox*>(&control))
        if (auto* combo = dynamic_cast<wxComboBox*>(widget)) return pair(combo->GetValue(), list->text());
    if (auto* box = dynamic_cast<const ui::CheckBox*>(&control))
        if (auto* check = dynamic_cast<wxCheckBox*>(widget))
            return pair(wxString::Format("%d", static_cast<int>(check->Get3StateValue())), std::to_string(box->value()));
    if (auto* list = dynamic_cast<const ui::ListBox*>(&control))
        if (auto* shown = dynamic_cast<wxListBox*>(widget); shown && list->multiSelect() == ui::vbMultiSelectNone &&
                                                             list->style() == ui::vbListBoxStandard)
            return pair(wxString::Format("%d", shown->GetSelection()), std::to_string(list->listIndex()));
    return {};
}

void settleScreen() { settleAndAwaitPlacing(); }

std::size_t toolkitComplaintCount() { return toolkitComplaints().size(); }

std::vector<std::string> toolkitComplaintsSince(std::size_t count) {
    const auto& all = toolkitComplaints();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
}

}  // namespace platform::desktop::testing
