// What a window system is told of the forms: each form's load, show, hide, unload and end. The headless default
// is told and does nothing; a desktop front end makes, shows and removes a real window for each form.
#pragma once

#include <memory>

namespace platform::ui {

class Control;
class Form;

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual void formLoaded(Form& /*form*/) {}
    // After the form was made visible and activated; a modal show is told before its nested loop runs.
    virtual void formShown(Form& /*form*/, bool /*modal*/) {}
    virtual void formHidden(Form& /*form*/) {}
    virtual void formUnloaded(Form& /*form*/) {}
    // The form object is going away; whatever stands for it on screen must go first.
    virtual void formDestroyed(Form& /*form*/) {}
    // Where a point of a control (twips from its top-left corner) stands on the screen, in twips; false where no
    // window shows the control (the headless default), and the caller reckons from the forms' own places.
    virtual bool screenPlaceOf(const Control& /*control*/, int& /*xTwips*/, int& /*yTwips*/) { return false; }
};

// Forms shown as pop-ups: no border or caption bar, the client area the whole form, placed on the screen where the
// form stands. Kept beside the forms, as few are.
void setBorderless(const Form& form, bool on);
bool isBorderless(const Form& form);

WindowSystem& windowSystem();
// Null puts back the headless default; gives the one installed before.
std::shared_ptr<WindowSystem> setWindowSystem(std::shared_ptr<WindowSystem> next);

}  // namespace platform::ui
