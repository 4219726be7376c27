// Headless forms: life cycle, modal show, focus and keyboard routing, and the list of forms.
#pragma once

#include "platform/ui/Control.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::ui {

class CommandButton;

enum Modality : int { vbModeless = 0, vbModal = 1 };
// Why a form is being unloaded (QueryUnload's mode).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormMDIForm = 4 };
enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Thrown when a modal form is shown that nothing can close (no script step, no timer).
class ModalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormUser;

class Form : public Control {
public:
    explicit Form(std::string name, std::string caption = {});
    ~Form() override;

    const char* kind() const override { return "Form"; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    bool isLoaded() const { return loaded_; }
    // Initialize (the first time) and Load; nothing when already loaded.
    void Load();
    // Loads when needed, shows, raises Resize the first time and Activate; a modal show returns
    // when the form is hidden or unloaded again (the modal runner drives it until then).
    void Show(Modality modality = vbModeless, Form* owner = nullptr);
    void Hide();
    // QueryUnload(cancel, mode) then Unload(cancel); gives false when a handler kept the form.
    bool Unload(int mode = vbFormCode);
    // Raises Terminate once: the owner of the object calls it when releasing the form.
    void Terminate();

    // Brings a shown form to the front and activates it (the system's SetForegroundWindow).
    void SetForeground();
    bool topMost() const { return topMost_; }
    void setTopMost(bool on);

    bool isModal() const { return modal_; }
    Form* owner() const { return owner_; }
    bool isActive() const;

    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    // A child window of the main multiple-document window, rather than a window of its own.
    bool mdiChild() const { return mdiChild_; }
    void setMDIChild(bool on) { mdiChild_ = on; }
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // The client area: the form less its borders and caption bar.
    int scaleWidth() const;
    int scaleHeight() const;
    void setWidth(int twips) override;
    void setHeight(int twips) override;

    // Every control of the form, in creation order (control arrays' loaded elements included).
    const std::vector<Control*>& controls() const;
    // Changes whenever a control comes, goes or moves to another container: a window that has made the widgets of
    // every control it can need not look again while it stands the same.
    std::uint64_t controlsVersion() const { return controlsVersion_; }
    Control* findControl(const std::string& name, int index = -1) const;
    Control* activeControl() const { return activeControl_; }
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // Dialog conventions the callers read: the user's Cancel, and the per-form re-entrancy guard.
    bool Cancelled = false;
    bool IsLoading = false;

    FormUser user();

    // Focus and keys, used by the controls.
    bool moveFocus(Control* to);
    void focusNext(bool backwards);
    void userKey(int keyCode, int shift) override;
    void setDefaultButton(CommandButton* button, bool on);
    void setCancelButton(CommandButton* button, bool on);

private:
    friend class Control;
    void adopt(Control* control);
    void forget(Control* control);
    void activate();
    void leave();
    bool pressAccessKey(char key);
    // A dialog that names no default button takes its OK, and one that names no cancel button its Cancel (without
    // one, its Close): Enter and Escape do in every dialog what a person expects of them.
    void takeConventionalButtons();
    // The first control after the caption in the tab order that can take the focus now.
    Control* fieldCaptionedBy(const Control& caption) const;

    std::string caption_;
    bool initialized_ = false;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool terminated_ = false;
    bool modal_ = false;
    Form* owner_ = nullptr;
    WindowState windowState_ = vbNormal;
    bool keyPreview_ = false;
    bool mdiChild_ = false;
    bool topMost_ = false;
    // In creation order; a control that went away leaves a hole (null) until the list is closed up, so that closing
    // a form of thousands of controls costs one pass, not one pass per control.
    mutable std::vector<Control*> controls_;
    mutable std::size_t holes_ = 0;
    std::uint64_t controlsVersion_ = 0;
    void closeUp() const;
    // The front-most and back-most stacking places given so far: bringing a control to the front or sending it to
    // the back takes the next place without visiting every control of the form.
    int frontZ_ = 0, backZ_ = 0;
    Control* activeControl_ = nullptr;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    // The default button is the OK taken by convention, not one the form named: a box of several lines keeps Enter.
    bool conventionalDefault_ = false;
};

// A person acting on a form as a whole.
class FormUser : public ControlUser {
public:
    explicit FormUser(Form& form) : ControlUser(form), form_(form) {}
    // The close box: QueryUnload with mode 0, then Unload.
    bool close() { return form_.Unload(vbFormControlMenu); }
    // A key pressed while the form is active goes to the control holding the focus.
    void key(int keyCode, int shift = 0) { form_.userKey(keyCode, shift); }
    void pressEnter() { key(vbKeyReturn); }
    void pressEscape() { key(vbKeyEscape); }
    void resize(int width, int height);

private:
    Form& form_;
};

// Runs a modal form until it is hidden or unloaded: the test script, a front end's nested loop,
// or (the default) the timers of the virtual clock.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void run(Form& form) = 0;
};

// The headless default: advances the virtual clock from timer to timer while the form is open,
// so that self-closing windows (auto-close, auto-answer) work in batch runs; a modal form that no
// timer can close is a ModalError.
class TimerModalRunner : public ModalRunner {
public:
    void run(Form& form) override;
};

ModalRunner& modalRunner();
std::shared_ptr<ModalRunner> setModalRunner(std::shared_ptr<ModalRunner> next);

// Every loaded form, in load order (the Forms collection).
std::vector<Form*> loadedForms();
// The form that was activated last and is still shown; null when none.
Form* activeForm();
// The program's main window, over which dialogs are placed.
Form* mainForm();
void setMainForm(Form* form);

}  // namespace platform::ui
