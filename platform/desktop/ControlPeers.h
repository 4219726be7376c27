// Peers: each shows one headless control as a real widget, follows its changes and feeds the person's input back
// through NativeInput.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <wx/wx.h>

#include "platform/ui/Control.h"

namespace platform::desktop {

class FormWindow;
void guarded(const std::function<void()>& step);

class ControlPeer {
public:
    ControlPeer(FormWindow& window, ui::Control& control);
    virtual ~ControlPeer();
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    // Null once the control went away.
    ui::Control* control() const { return control_; }
    // Null for a control that has no widget of its own (a timer, a common dialog, an image list).
    virtual wxWindow* widget() const { return nullptr; }
    // Sets the widget from the control's state.
    virtual void sync();
    // One change of the control that its own widget did not cause; all of the widget follows by default.
    virtual void changed(const ui::Change& /*change*/) { sync(); }
    // Runs when the loop is idle: a peer that follows many changes at once (a tree, a grid) catches up here.
    virtual void idle() {}
    // The control is going away: let go of it without touching it again.
    void forget();
    // The control stays but its window goes: stop following it.
    void detach();
    // After forget or detach: a widget that reads the control itself (a grid's table) lets go of it.
    virtual void released() {}
    // True while the peers of the window set their widgets from the controls: whatever a widget reports meanwhile
    // (a key, a character, a text, a choice) is its echo of that update, never the person's input.
    bool settingWidgets() const;

protected:
    // Runs a step of the person's input on the control, unless the control went away meanwhile; the widget then
    // shows what the control made of it (the step itself is not echoed to the widget while it runs).
    template <class Control, class Step>
    void act(Step step) {
        if (auto* c = static_cast<Control*>(control_)) guarded([&] { step(*c); });
        if (control_) sync();
    }
    // Places, shows and enables the widget as the control and its containers say.
    void syncCommon(wxWindow* widget);
    // The least width and height the toolkit draws the widget at; a smaller size given is raised to it.
    virtual wxSize leastSize(wxWindow* widget) const;
    // The least size the toolkit's own widget asks for (all its parts side by side); the natural size when the
    // toolkit cannot be asked.
    static wxSize toolkitLeastSize(wxWindow* widget);
    // The size the widget is given for the control's size: at least its least size.
    virtual wxSize sizeGiven(wxWindow* widget, wxSize wanted) const;
    FormWindow& window_;
    ui::Control* control_;

private:
    int ticket_ = 0;
};

// The peer of a control kind, or null when the control is painted on its picture box or has nothing to show.
std::unique_ptr<ControlPeer> makePeer(FormWindow& window, ui::Control& control);

// The window a control's widget stands in, and the control's place within it, in pixels.
wxWindow* parentWidgetOf(FormWindow& window, const ui::Control& control);
wxPoint placeOf(const ui::Control& control);
// Shown with every container up to the form, and on the page of a tab dialog that holds it.
bool isShown(const ui::Control& control);
// A control under a table brought in front of it that covers it (up to a few pixels) (a window's stacked tables, one per tab) is
// not shown: the toolkit does not stack sibling widgets by the controls' order.
bool isCoveredByTableInFront(const ui::Control& control);
// Painted on a picture box instead of having a widget.
bool isPaintedOnBox(const ui::Control& control);

// What the widget does with a typed character: an editable one takes it as its own text and reports it (a text box,
// an editable combo box); a list that only offers its entries has the control pick one by it; any other widget gets
// it as a key, as its access key or Space.
enum class TypedCharacters { EditWidget, PickEntry, AsKey };
// Keys go to the headless control first; `before` runs ahead of every key (a text box tells where the caret is).
void bindKeys(ControlPeer& peer, wxWindow* widget, TypedCharacters characters, std::function<void()> before = {});
// For a widget whose way with characters follows its control's state.
void bindKeys(ControlPeer& peer, wxWindow* widget, std::function<TypedCharacters()> characters, std::function<void()> before = {});
// The key codes of the forms for keys that are no characters; 0 for a key the forms do not name.
int formKeyCode(int wxKey);
int shiftOf(const wxKeyboardState& state);
// The program's texts are UTF-8 or, from older files, single-byte Latin-1 (the degree sign): either is shown.
inline wxString fromUtf8(const std::string& text) {
    wxString s = wxString::FromUTF8(text.c_str(), text.size());
    if (s.empty() && !text.empty()) s = wxString(text.c_str(), wxConvISO8859_1, text.size());
    return s;
}
inline std::string toUtf8(const wxString& text) { return std::string(text.utf8_str()); }

// The program's fonts, as the screen has them.
wxFont screenFont(const ui::Font& font);
wxColour screenColour(std::int32_t color);
// "&Save" keeps its access key; "&&" stands for one ampersand.
wxString labelText(const std::string& caption);

}  // namespace platform::desktop
