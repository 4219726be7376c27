// What the unit and fluid dialogs ask of the application shell: the calculator on Ctrl+K and the main
// window brought forward when a dialog unloads. The shell installs its calculator as Link<DialogShell::Calculator>.
#pragma once

#include "platform/Link.h"

namespace platform::ui {
class Form;
}

namespace DialogShell {

// The shell's calculator; with none installed Ctrl+K does nothing.
class Calculator {
public:
    virtual ~Calculator() = default;
    // Starts the calculator or brings it to the top.
    virtual void Start() = 0;
};

// Ctrl+K, whichever the letter case, starts the calculator; true when the key was that one.
bool HandleCalculatorKey(int keyCode, int shift);

// The main window comes to the foreground, as it does whenever a dialog unloads.
void BringMainWindowToFront();

// Gives a dialog the shared keys and closing behaviour: the form previews keys so that Ctrl+K works from
// any control, and its unloading brings the main window forward.
void AttachDialogBehaviour(platform::ui::Form& form);

}  // namespace DialogShell
