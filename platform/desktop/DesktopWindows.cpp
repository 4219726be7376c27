// One top-level window per shown form.
#include "platform/desktop/DesktopWindows.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <unordered_set>
#include <vector>

#include <wx/evtloop.h>
#include <wx/mdi.h>
#include <wx/popupwin.h>

#include "platform/Prompt.h"
#include "platform/desktop/CommandBarPeer.h"
#include "platform/desktop/ControlPeers.h"
#include "platform/desktop/MorePeers.h"
#include "platform/desktop/SurfacePeer.h"
#include "platform/desktop/WrappingToolBar.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Screen.h"

namespace platform::desktop {

namespace {

// The window system the desktop installed, while it is installed.
DesktopWindowSystem*& current() {
    static DesktopWindowSystem* installed = nullptr;
    return installed;
}

wxString captionOf(const ui::Form& form) { return fromUtf8(form.caption()); }

// The form's client area in pixels, kept within the screen.
wxSize clientSizeOf(const ui::Form& form) {
    const wxSize screen = wxGetDisplaySize();
    // A window at the main window's place and size (the print preview) takes the main window's room, which the
    // main window has fitted to the screen already.
    const ui::Form* main = ui::mainForm();
    if (main && main != &form && form.left() == main->left() && form.top() == main->top() &&
        form.width() == main->width() && form.height() == main->height())
        return {std::max(80, toPixels(form.scaleWidth())), std::max(40, toPixels(form.scaleHeight()))};
    return {std::clamp(toPixels(form.scaleWidth()), 80, std::max(80, screen.x - 40)),
            std::clamp(toPixels(form.scaleHeight()), 40, std::max(40, screen.y - 80))};
}

// A form's top window reports the person's close box to the form.
template <class Window>
void bindClose(Window* top, ui::Form& form) {
    top->Bind(wxEVT_CLOSE_WINDOW, [&form](wxCloseEvent& e) {
        bool closed = true;
        guarded([&] { closed = ui::NativeInput::closeBox(form); });
        // The form is unloaded and its window removed by the window system; a kept form keeps its window.
        if (!closed && e.CanVeto()) e.Veto();
    });
}

}  // namespace

void guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // The command's own boundary did not catch it: the person is told, and the program goes on.
        try {
            platform::MsgBox(std::string("The program could not finish what was asked: ") + error.what(), platform::vbCritical);
        } catch (...) {
            std::cerr << "stravo: " << error.what() << '\n';
        }
    } catch (...) {
        std::cerr << "stravo: an unknown error ended a command\n";
    }
    if (DesktopWindowSystem* windows = desktopWindows()) windows->syncIdle();
}

namespace {

// A child of the main window is a page of it, not a window of its own: it is hidden as a widget, since the toolkit's
// hiding of a window would ask the system to move it.
void hideTop(wxWindow& top) {
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(&top)) child->wxWindow::Show(false);
    else top.Hide();
}

}  // namespace

// --- FormWindow ---

FormWindow::FormWindow(ui::Form& form, wxWindow* top, wxWindow* client) : form_(&form), top_(top), client_(client) {
    ticket_ = form.subscribe([this](const ui::Change& change) {
        if (change.property == "Destroyed") {
            form_ = nullptr;
            return;
        }
        if (!form_ || applying()) return;
        wxWindow* window = top_.get();
        if (!window) return;
        // The toolkit gives a window that appears the focus on its first box of its own accord; the control the form
        // chose (as it activated) is given the focus at once, before the window manager makes the window active and
        // the toolkit's choice would come back as the person's.
        if (change.property == "ActiveControl") syncFocus();
        if (change.property == "Caption") window->SetLabel(captionOf(*form_));
        if (auto* frame = dynamic_cast<wxMDIParentFrame*>(window)) {
            // The main window stands where its form is placed (the kept layout at the start); what the person did to
            // the frame comes back as the form's own echo and is not applied again.
            const bool placement = change.property == "Left" || change.property == "Top" || change.property == "Width" ||
                                   change.property == "Height" || change.property == "WindowState";
            if (placement && !ui::NativeInput::isEcho(*form_)) placeMainFrame(*frame);
            return;
        }
        if (dynamic_cast<wxPopupWindow*>(window) && (change.property == "Left" || change.property == "Top")) {
            Applying a(*this);
            const wxPoint at(toPixels(form_->left()), toPixels(form_->top()));
            if (window->GetPosition() != at) window->SetPosition(at);
        }
        if (change.property == "Width" || change.property == "Height") {
            Applying a(*this);
            // Only a real change is asked of the toolkit: on X11 a resize to the size the window has brings no
            // answer from the display server, and GTK stops painting the window until one comes.
            const wxSize wanted = clientSizeOf(*form_);
            if (!dynamic_cast<wxMDIChildFrame*>(window) && window->GetClientSize() != wanted) window->SetClientSize(wanted);
        }
    }, true);
    // A window the toolkit deletes with its parent leaves the form's controls unwatched.
    top->Bind(wxEVT_DESTROY, [this, top](wxWindowDestroyEvent& e) {
        e.Skip();
        if (e.GetEventObject() == top) detachAll();
    });
    addMissingPeers();
}

void FormWindow::detachAll() {
    if (form_) form_->unsubscribe(ticket_);
    form_ = nullptr;
    for (auto& peer : peers_) peer->detach();
}

FormWindow::~FormWindow() {
    if (form_) form_->unsubscribe(ticket_);
}

void FormWindow::forgetForm() {
    form_ = nullptr;
    for (auto& peer : peers_) peer->forget();
}

void FormWindow::close() {
    detachAll();
    if (wxWindow* window = top_.get()) {
        hideTop(*window);
        // The main window's pages are the pages of a notebook: taken away with its tabs shown, each would trip an
        // accessibility client listening (see TabRow).
        if (auto* frame = dynamic_cast<wxMDIParentFrame*>(window); frame && frame->GetClientWindow())
            showNotebookTabs(*frame->GetClientWindow(), false);
        // A primary window unloaded alone (at File > Exit each goes before the main window) is one page of that
        // notebook: its tabs are hidden while the page goes and shown again once it has gone.
        wxMDIClientWindowBase* client = nullptr;
        if (auto* child = dynamic_cast<wxMDIChildFrame*>(window); child && child->GetMDIParent())
            client = child->GetMDIParent()->GetClientWindow();
        if (client) showNotebookTabs(*client, false);
        // Deleted by the toolkit after the event under way, with every widget in it.
        window->Destroy();
        if (client)
            client->CallAfter([client] {
                // Not for a main window going too: its pages go with its tabs hidden.
                wxWindow* top = wxGetTopLevelParent(client);
                if (client->IsBeingDeleted() || (top && wxTheApp && wxTheApp->IsScheduledForDestruction(top))) return;
                showNotebookTabs(*client, true);
            });
    }
}

ControlPeer* FormWindow::peerOf(const ui::Control& control) const {
    for (const auto& peer : peers_)
        if (peer->control() == &control) return peer.get();
    return nullptr;
}

void FormWindow::addMissingPeers() {
    if (!form_) return;
    // Every pass of the event loop comes here, a long run's pump among them (tens of times a second): while the
    // form's controls stand as they did, nothing is missing but what has no widget of its own (a label painted on
    // its picture box), and nothing is looked up. Otherwise the controls that have their widgets are found in a
    // set, not each against every peer.
    const std::uint64_t version = form_->controlsVersion();
    if (peersMadeAt_ == version) return;
    peersMadeAt_ = version;
    std::unordered_set<const ui::Control*> withPeers;
    withPeers.reserve(peers_.size());
    for (const auto& peer : peers_) withPeers.insert(peer->control());
    std::vector<ui::Control*> controls;
    for (ui::Control* c : form_->controls())
        if (c && !withPeers.contains(c)) controls.push_back(c);
    if (controls.empty()) return;
    // Containers come before what they hold, so that a picture box's panel is there for its widgets.
    std::stable_partition(controls.begin(), controls.end(), [](const ui::Control* c) { return dynamic_cast<const ui::PictureBox*>(c); });
    for (ui::Control* c : controls) {
        if (!c || peerOf(*c)) continue;
        std::unique_ptr<ControlPeer> peer;
        if (auto* bar = dynamic_cast<ui::CommandBar*>(c)) peer = std::make_unique<CommandBarPeer>(*this, *bar);
        else peer = makePeer(*this, *c);
        if (!peer) continue;
        peers_.push_back(std::move(peer));
        peers_.back()->sync();
    }
}

void FormWindow::syncAll() {
    if (!form_ || !top_) return;
    Applying a(*this);
    addMissingPeers();
    for (auto& peer : peers_) {
        if (auto* surface = dynamic_cast<SurfacePeer*>(peer.get())) surface->repaintIfChanged();
        else if (auto* bar = dynamic_cast<CommandBarPeer*>(peer.get())) bar->rebuildIfChanged();
        else peer->idle();
    }
    if (top_->GetLabel() != captionOf(*form_)) top_->SetLabel(captionOf(*form_));
    syncZOrder();
    syncFocus();
}

void FormWindow::syncZOrder() {
    // A control brought to the front may now cover others whole, or uncover them.
    bool moved = false;
    for (auto& peer : peers_) {
        const ui::Control* c = peer->control();
        if (!c || c->zOrder() == 0) continue;
        auto applied = std::find_if(zApplied_.begin(), zApplied_.end(), [c](const auto& a) { return a.first == c; });
        if (applied != zApplied_.end() && applied->second == c->zOrder()) continue;
        if (applied == zApplied_.end()) zApplied_.emplace_back(c, c->zOrder());
        else applied->second = c->zOrder();
        moved = true;
    }
    if (moved) syncCovered();
}

void FormWindow::syncCovered() {
    for (auto& peer : peers_) {
        const ui::Control* c = peer->control();
        wxWindow* widget = peer->widget();
        if (!c || !widget) continue;
        const bool shown = isShown(*c) && !isCoveredByTableInFront(*c);
        if (widget->IsShown() == shown) continue;
        widget->Show(shown);
        // What was under another widget is painted afresh, with its inner windows.
        if (shown) peer->sync();
    }
}

void FormWindow::syncInside(const ui::Control& container) {
    for (auto& peer : peers_) {
        const ui::Control* c = peer->control();
        if (!c || c == &container) continue;
        for (const ui::Control* up = c->container(); up; up = up->container())
            if (up == &container) {
                peer->sync();
                break;
            }
    }
}

void FormWindow::syncFocus() {
    if (!form_ || !form_->isActive()) return;
    ui::Control* active = form_->activeControl();
    if (!active) return;
    ControlPeer* peer = peerOf(*active);
    wxWindow* widget = peer ? peer->widget() : nullptr;
    // A widget's own part (a grid's cell editor) keeps the focus it has.
    wxWindow* focused = wxWindow::FindFocus();
    for (wxWindow* w = focused; w && widget; w = w->GetParent())
        if (w == widget) return;
    // A window of the program that shows no form (the help) keeps the focus the person is using: the form knows
    // nothing of it and would take the focus back, and the main window with it, the moment it opens. The form's
    // control gets the focus again once the person is back in a form's window.
    const DesktopWindowSystem* windows = desktopWindows();
    if (focused && windows && !windows->showsForm(wxGetTopLevelParent(focused))) return;
    if (widget && widget->IsShownOnScreen() && focused != widget) {
        Applying a(*this);
        widget->SetFocus();
    }
}

void FormWindow::placeMainFrame(wxMDIParentFrame& frame) {
    if (!form_) return;
    Applying a(*this);
    switch (form_->windowState()) {
    case ui::vbMaximized: frame.Maximize(true); return;
    case ui::vbMinimized: frame.Iconize(true); return;
    default: break;
    }
    if (frame.IsIconized()) frame.Iconize(false);
    if (frame.IsMaximized()) frame.Maximize(false);
    const wxPoint at(toPixels(form_->left()), toPixels(form_->top()));
    if (frame.GetPosition() != at) frame.SetPosition(at);
    // The client area is what the form measures; the frame's menus and tool bar come on top of it. As for every
    // window, the toolkit is asked only for a real change.
    const wxSize wanted = clientSizeOf(*form_) + wxSize(0, wrappedToolBarHeight(frame));
    if (frame.GetClientSize() != wanted) frame.SetClientSize(wanted);
}

void FormWindow::windowMoved() {
    if (!form_ || !top_ || applying()) return;
    const wxPoint at = windowPlaceOf(*top_);
    const int left = toTwips(at.x), top = toTwips(at.y);
    if (left == form_->left() && top == form_->top()) return;
    guarded([&] {
        ui::NativeInput::performed(*form_, [&] {
            form_->setLeft(left);
            form_->setTop(top);
        });
    });
}

void FormWindow::windowResized() {
    if (!form_ || !top_ || applying()) return;
    const wxSize client = top_->GetClientSize() - wxSize(0, wrappedToolBarHeight(*top_));
    if (client.x <= 0 || client.y <= 0) return;
    // The form keeps its border and caption; the client area is what the person sized.
    const int width = toTwips(client.x) + (form_->width() - form_->scaleWidth());
    const int height = toTwips(client.y) + (form_->height() - form_->scaleHeight());
    if (width == form_->width() && height == form_->height()) return;
    guarded([&] { ui::NativeInput::resized(*form_, width, height); });
}

// --- the window system ---

DesktopWindowSystem::DesktopWindowSystem() { current() = this; }

DesktopWindowSystem::~DesktopWindowSystem() {
    removeAll();
    if (current() == this) current() = nullptr;
}

DesktopWindowSystem* desktopWindows() { return current(); }

FormWindow* DesktopWindowSystem::windowOf(const ui::Form& form) const {
    for (const auto& w : windows_)
        if (w->form() == &form) return w.get();
    return nullptr;
}

bool DesktopWindowSystem::showsForm(const wxWindow* top) const {
    return top && std::any_of(windows_.begin(), windows_.end(), [top](const auto& w) {
        return w->top() == top || wxGetTopLevelParent(w->top()) == top;
    });
}

wxWindow* DesktopWindowSystem::frontWindow() const {
    const auto onScreen = [this](const ui::Form* form) -> wxWindow* {
        FormWindow* window = form ? windowOf(*form) : nullptr;
        wxWindow* top = window ? window->top() : nullptr;
        return top && top->IsShown() ? wxGetTopLevelParent(top) : nullptr;
    };
    for (auto it = disabled_.rbegin(); it != disabled_.rend(); ++it)
        if (wxWindow* top = onScreen(it->form)) return top;
    return onScreen(ui::activeForm());
}

wxWindow* ownerOfNewDialog() {
    if (DesktopWindowSystem* windows = desktopWindows())
        if (wxWindow* front = windows->frontWindow()) return front;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

FormWindow* DesktopWindowSystem::ownerWindowOf(const ui::Form& form) const {
    const ui::Form* owner = form.owner() ? form.owner() : ui::mainForm();
    return owner && owner != &form ? windowOf(*owner) : nullptr;
}

FormWindow& DesktopWindowSystem::make(ui::Form& form, bool modal) {
    ui::Form* main = ui::mainForm();
    FormWindow* mainWindow = main && main != &form ? windowOf(*main) : nullptr;
    auto* mdiParent = mainWindow ? dynamic_cast<wxMDIParentFrame*>(mainWindow->top()) : nullptr;
    wxWindow* top = nullptr;
    wxWindow* client = nullptr;
    if (&form == main) {
        auto* frame = new wxMDIParentFrame(nullptr, wxID_ANY, captionOf(form), wxDefaultPosition, wxDefaultSize,
                                           wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU);
        // The main window holds the others: it takes the screen's working area, as a maximized window does, and no
        // more, whatever size the form was given (a size kept from a larger screen, or beside a desktop's panel).
        const wxRect area = wxGetClientDisplayRect();
        frame->SetSize(area.x, area.y, area.width, area.height);
        // The form counts its own border round the client area; where the window manager draws a thinner one, the
        // frame gives up the difference, so that the form, as it measures itself, fits the screen too.
        const int border = frame->GetSize().x - frame->GetClientSize().x;
        const int counted = toPixels(form.width() - form.scaleWidth());
        if (counted > border) frame->SetSize(area.x, area.y, area.width - (counted - border), area.height);
        bindClose(frame, form);
        top = client = frame;
    } else if (form.mdiChild() && mdiParent && !modal) {
        // The toolkit gives a child frame its place only when it next lays the main window out; until then the frame
        // is 20 by 20, and a form told that size arranges its controls in it. The frame starts at the place it will
        // take: that of a child already standing (they share one area), else the whole area.
        wxSize area = mdiParent->GetClientWindow() ? mdiParent->GetClientWindow()->GetClientSize() : wxDefaultSize;
        for (const auto& w : windows_)
            if (auto* sibling = dynamic_cast<wxMDIChildFrame*>(w->top()); sibling && sibling->IsShown()) {
                const wxSize placed = sibling->GetSize();
                if (placed.x > 20 && placed.y > 20) area = placed;
                break;
            }
        auto* child = new wxMDIChildFrame(mdiParent, wxID_ANY, captionOf(form), wxDefaultPosition, area);
        bindClose(child, form);
        client = new wxPanel(child);
        top = child;
        // The frame fills a lone child with its client area, but a form with a command bar gives the frame a tool
        // bar, a second child the toolkit's MDI frame does not count as one of its bars: the panel then kept its first
        // size (20 by 20), and every control beyond it was cut off and left unpainted.
        child->Bind(wxEVT_SIZE, [child, client](wxSizeEvent& e) {
            e.Skip();
            const wxSize area = child->GetClientSize();
            if (area.x > 0 && area.y > 0 && client->GetSize() != area) client->SetSize(wxRect(wxPoint(0, 0), area));
        });
    } else if (ui::isBorderless(form) && ownerWindowOf(form) && ownerWindowOf(form)->top()) {
        FormWindow* ownerWindow = ownerWindowOf(form);
        // A pop-up: no border or caption bar, on the screen where the form stands, taking no focus from the window
        // the person works in.
        auto* popup = new wxPopupWindow(ownerWindow->top(), wxBORDER_SIMPLE);
        client = new wxPanel(popup);
        popup->SetPosition(wxPoint(toPixels(form.left()), toPixels(form.top())));
        popup->SetClientSize(clientSizeOf(form));
        client->SetSize(popup->GetClientSize());
        popup->Bind(wxEVT_SIZE, [client](wxSizeEvent& e) {
            e.Skip();
            if (auto* window = dynamic_cast<wxWindow*>(e.GetEventObject())) client->SetSize(window->GetClientSize());
        });
        top = popup;
    } else {
        // A modal form belongs to the window in front that opened it (a modal dialog's question stands over that
        // dialog, not behind it over the main window), unless the form named its owner.
        FormWindow* ownerWindow = ownerWindowOf(form);
        wxWindow* owner = ownerWindow ? ownerWindow->top() : nullptr;
        if (modal && !form.owner())
            if (wxWindow* front = frontWindow()) owner = front;
        auto* dialog = new wxDialog(owner, wxID_ANY, captionOf(form), wxDefaultPosition,
                                    wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        bindClose(dialog, form);
        // Escape goes to the form like any key (its cancel button decides), not to the toolkit's own closing.
        dialog->SetEscapeId(wxID_NONE);
        client = new wxPanel(dialog);
        dialog->SetClientSize(clientSizeOf(form));
        top = dialog;
    }
    windows_.push_back(std::make_unique<FormWindow>(form, top, client));
    FormWindow& window = *windows_.back();
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(top)) {
        // The person brings a child window forward (its tab): the form is activated, as a click on a child window
        // activates it; its Activate handler lays it out afresh where the forms do so.
        child->Bind(wxEVT_ACTIVATE, [this, child](wxActivateEvent& e) {
            e.Skip();
            ui::Form* shown = nullptr;
            for (const auto& w : windows_)
                if (w->top() == child) shown = w->form();
            if (!e.GetActive() || !shown || !shown->isLoaded() || !shown->visible() || shown->isActive()) return;
            if (ui::Form* front = ui::activeForm(); front && front->isModal()) return;
            guarded([shown] { shown->SetForeground(); });
        });
    }
    top->Bind(wxEVT_SIZE, [&window](wxSizeEvent& e) {
        e.Skip();
        window.windowResized();
    });
    // The main window's place is kept with the layout, so its form follows where the person moves it.
    if (&form == main)
        top->Bind(wxEVT_MOVE, [&window](wxMoveEvent& e) {
            e.Skip();
            window.windowMoved();
        });
    return window;
}

void DesktopWindowSystem::formLoaded(ui::Form&) {}

bool DesktopWindowSystem::screenPlaceOf(const ui::Control& control, int& xTwips, int& yTwips) {
    const ui::Form* form = control.form();
    FormWindow* window = form ? windowOf(*form) : nullptr;
    ControlPeer* peer = window ? window->peerOf(control) : nullptr;
    wxWindow* widget = peer ? peer->widget() : nullptr;
    if (!widget || !widget->IsShownOnScreen()) return false;
    const wxPoint at = widget->ClientToScreen(wxPoint(toPixels(xTwips), toPixels(yTwips)));
    xTwips = toTwips(at.x);
    yTwips = toTwips(at.y);
    return true;
}

void DesktopWindowSystem::formShown(ui::Form& form, bool modal) {
    FormWindow* window = windowOf(form);
    if (!window) window = &make(form, modal);
    window->syncAll();
    if (!window->top()) return;
    if (!window->top()->IsShown()) window->top()->Show();
    if (modal && std::none_of(disabled_.begin(), disabled_.end(), [&](const Disabled& d) { return d.form == &form; }))
        disabled_.push_back({&form, std::make_unique<wxWindowDisabler>(window->top())});
    // A child of the main window is a page of it, not a window the system could raise.
    if (!dynamic_cast<wxMDIChildFrame*>(window->top())) window->top()->Raise();
    // The form may have sized itself in its Resize handler; the window's size now tells the form its real size.
    window->windowResized();
}

void DesktopWindowSystem::formHidden(ui::Form& form) {
    enableOthers(form);
    if (FormWindow* window = windowOf(form); window && window->top()) hideTop(*window->top());
    endModalLoopOf(form);
}

void DesktopWindowSystem::formUnloaded(ui::Form& form) {
    enableOthers(form);
    endModalLoopOf(form);
    remove(form);
}

void DesktopWindowSystem::formDestroyed(ui::Form& form) {
    enableOthers(form);
    endModalLoopOf(form);
    // The form's controls are gone already: the window lets go of them before it goes.
    if (FormWindow* window = windowOf(form)) {
        window->forgetForm();
        window->close();
        auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.get() == window; });
        closing_.push_back({std::move(*it), window->top()});
        windows_.erase(it);
    }
}

void DesktopWindowSystem::remove(ui::Form& form) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->form() == &form; });
    if (it == windows_.end()) return;
    FormWindow* window = it->get();
    window->close();
    closing_.push_back({std::move(*it), window->top()});
    windows_.erase(it);
}

void DesktopWindowSystem::removeAll() {
    while (!disabled_.empty()) disabled_.pop_back();
    // A window may have lost its form already (the form was destroyed first): each goes by itself, not by its form.
    while (!windows_.empty()) {
        FormWindow* window = windows_.back().get();
        window->close();
        closing_.push_back({std::move(windows_.back()), window->top()});
        windows_.pop_back();
    }
    // The toolkit deletes what is pending now; nothing may still be inside a window's event.
    wxTheApp->ProcessIdle();
    closing_.clear();
}

void DesktopWindowSystem::syncIdle() {
    std::erase_if(closing_, [](const Closing& c) { return !c.top; });
    // A window may be removed while another is brought up to date.
    for (std::size_t i = 0; i < windows_.size(); ++i) windows_[i]->syncAll();
    showActivePage();
}

void DesktopWindowSystem::showActivePage() {
    // A child window the program brought to the front (the Window menu, a run that shows its output) is the page
    // in front; the person's own choice of a page activated its form already, so the two agree then.
    ui::Form* front = ui::activeForm();
    if (!front || !front->mdiChild() || !front->visible()) return;
    FormWindow* window = windowOf(*front);
    auto* child = window ? dynamic_cast<wxMDIChildFrame*>(window->top()) : nullptr;
    wxMDIParentFrame* parent = child ? child->GetMDIParent() : nullptr;
    if (parent && parent->GetActiveChild() != child) child->Activate();
}

void DesktopWindowSystem::runModal(ui::Form& form) {
    FormWindow* window = windowOf(form);
    if (!window) window = &make(form, true);
    wxWindow* top = window->top();
    if (!top) return;
    top->Show();
    // Every other window waits until the modal one is closed (disabled since the form was shown, or from now).
    if (std::none_of(disabled_.begin(), disabled_.end(), [&](const Disabled& d) { return d.form == &form; }))
        disabled_.push_back({&form, std::make_unique<wxWindowDisabler>(top)});
    wxGUIEventLoop loop;
    modal_.push_back({&form, &loop});
    if (form.isLoaded() && form.visible()) loop.Run();
    modal_.erase(std::remove_if(modal_.begin(), modal_.end(), [&](const ModalLoop& m) { return m.loop == &loop; }), modal_.end());
    enableOthers(form);
}

void DesktopWindowSystem::enableOthers(const ui::Form& form) {
    // The innermost first, so that each disabler gives back exactly the windows it took.
    for (auto it = disabled_.rbegin(); it != disabled_.rend(); ++it)
        if (it->form == &form) {
            disabled_.erase(std::next(it).base());
            return;
        }
}

void DesktopWindowSystem::endModalLoopOf(const ui::Form& form) {
    for (const ModalLoop& m : modal_)
        if (m.form == &form && m.loop->IsRunning()) m.loop->ScheduleExit();
}

}  // namespace platform::desktop
