// The desktop's windows: one top-level window per shown form, one peer per control, and the window system that
// makes and removes them as the forms come and go.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <wx/mdi.h>
#include <wx/wx.h>
#include <wx/weakref.h>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"

namespace platform::desktop {

class ControlPeer;
class FormWindow;

// Twips of the forms to the screen's pixels and back.
int toPixels(int twips);
int toTwips(int pixels);

// What the screen shows in the window's area, taken from the display server (which keeps no copy of a covered
// window).
wxImage screenImageOf(wxWindow& window);
// The display server's id of a top-level window; 0 while it has none.
unsigned long serverWindowOf(wxWindow& top);
// Where a top-level window stands on the screen, with the frame the window manager put it in: where the program
// asks it to stand. The toolkit's own word is at times the place of the window's inside, below the title bar.
wxPoint windowPlaceOf(wxWindow& top);

// Runs one step that came from the screen: an exception from a handler is shown to the person (as the program's
// own boundary reports it), never passed through the toolkit, and the screen follows the headless state after.
void guarded(const std::function<void()>& step);

// The top-level window of one form and the peers of its controls.
class FormWindow {
public:
    FormWindow(ui::Form& form, wxWindow* top, wxWindow* client);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    ui::Form* form() const { return form_; }
    // Null once the toolkit deleted the window (a child window goes with the main window).
    wxWindow* top() const { return top_.get(); }
    // Where the form's controls stand: the client area of the top window.
    wxWindow* client() const { return client_; }
    // Makes the peers of controls that have none yet (control arrays load elements while the form is shown).
    void addMissingPeers();
    // Everything on screen as the headless form has it: geometry, captions, values, focus.
    void syncAll();
    void syncFocus();
    // The peers of the controls a container holds, at any depth, follow it.
    void syncInside(const ui::Control& container);
    // A table shown, hidden or moved may now cover its neighbours whole, or uncover them: their widgets show what
    // the headless order leaves visible.
    void syncCovered();
    // The form's size follows the window's when the person (or the frame) resized it.
    void windowResized();
    // The form's place follows the main window's when the person moved it.
    void windowMoved();
    // The main window put where its form stands, in the state the form has.
    void placeMainFrame(wxMDIParentFrame& frame);
    // The form object is going away: the window must not reach it again.
    void forgetForm();
    // The form stays (unloaded) but its window goes: the window stops following it and is removed by the toolkit
    // once the event under way is over.
    void close();
    ControlPeer* peerOf(const ui::Control& control) const;
    const std::vector<std::unique_ptr<ControlPeer>>& peers() const { return peers_; }
    // True while the screen is being set from the headless state, so that the toolkit's own echo is dropped.
    bool applying() const { return applying_ > 0; }
    struct Applying {
        explicit Applying(FormWindow& w) : window(w) { ++window.applying_; }
        ~Applying() { --window.applying_; }
        FormWindow& window;
    };

private:
    void detachAll();
    // Controls brought to the front (or sent to the back) stand so among their overlapping neighbours on screen.
    void syncZOrder();
    ui::Form* form_;
    wxWeakRef<wxWindow> top_;
    wxWindow* client_;
    int ticket_ = 0;
    int applying_ = 0;
    std::vector<std::unique_ptr<ControlPeer>> peers_;
    // The form's controls version when every control that can have a widget was last given one.
    std::optional<std::uint64_t> peersMadeAt_;
    // The z-order of each control as its widget last took it.
    std::vector<std::pair<const ui::Control*, int>> zApplied_;
};

class DesktopWindowSystem : public ui::WindowSystem {
public:
    DesktopWindowSystem();
    ~DesktopWindowSystem() override;
    void formLoaded(ui::Form& form) override;
    void formShown(ui::Form& form, bool modal) override;
    void formHidden(ui::Form& form) override;
    void formUnloaded(ui::Form& form) override;
    void formDestroyed(ui::Form& form) override;
    bool screenPlaceOf(const ui::Control& control, int& xTwips, int& yTwips) override;

    FormWindow* windowOf(const ui::Form& form) const;
    // Whether the top-level window is one a form shows (the main window, a form's dialog).
    bool showsForm(const wxWindow* top) const;
    // Brings every shown window up to date; called when the loop has nothing else to do.
    void syncIdle();
    // The modal loops running, innermost last: a modal form's loop ends when the form is hidden or unloaded.
    void runModal(ui::Form& form);
    bool anyModal() const { return !modal_.empty(); }
    void removeAll();
    // The window in front, which a message box, a question or a toolkit dialog opened now belongs to, so that the
    // window manager keeps it above that window and gives it the focus: the innermost modal form's window, else the
    // active form's (a child window's main window); null when no form has a window on screen.
    wxWindow* frontWindow() const;

private:
    FormWindow& make(ui::Form& form, bool modal);
    // The window of the form's owner, or of the main form when it has none.
    FormWindow* ownerWindowOf(const ui::Form& form) const;
    void remove(ui::Form& form);
    void endModalLoopOf(const ui::Form& form);
    // The page of the main window in front is that of the active form, when the active form is one of its children.
    void showActivePage();

    std::vector<std::unique_ptr<FormWindow>> windows_;
    // Windows being removed, kept until the toolkit has deleted their widgets, which may still raise events.
    struct Closing {
        std::unique_ptr<FormWindow> window;
        wxWeakRef<wxWindow> top;
    };
    std::vector<Closing> closing_;
    struct ModalLoop {
        ui::Form* form;
        wxEventLoopBase* loop;
    };
    std::vector<ModalLoop> modal_;
    // A modal form's window keeps the others disabled from the moment it is shown (its Activate may do long work
    // that yields to the loop) until it is hidden, unloaded or its loop ends.
    struct Disabled {
        const ui::Form* form;
        std::unique_ptr<wxWindowDisabler> others;
    };
    std::vector<Disabled> disabled_;
    void enableOthers(const ui::Form& form);
};

DesktopWindowSystem* desktopWindows();
// The desktop's window in front, else the toolkit's top window: the owner of a box or dialog opened now.
wxWindow* ownerOfNewDialog();

}  // namespace platform::desktop
