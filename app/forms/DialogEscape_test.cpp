// Escape closes the program's dialogs as their Cancel does, and Enter presses their OK: the keys reach the form's
// cancel and default buttons.
#include "app/forms/AllForms.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "app/ProgramTestFolders.h"
#include "platform/Prompt.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "ui/shell/MDIForm.h"

namespace AllForms {
namespace {

const Entry* entryNamed(const std::string& name) {
    for (const Entry& entry : List())
        if (entry.name == name) return &entry;
    return nullptr;
}

// A button's caption as a person reads it, without its access key's mark.
std::string readCaption(const platform::ui::CommandButton& button) {
    std::string text;
    for (char c : button.caption())
        if (c != '&') text += c;
    return text;
}

std::string oneALine(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Every dialog with an OK button takes Enter (on OK, or on the button its window names instead), and every one with
// a Cancel or a Close button takes Escape on it.
TEST(DialogEscape, EveryDialogWithOkCancelOrCloseTakesEnterAndEscape) {
    StartUp::ProgramTestFolders folder("stravo-dialog-keys");
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    ASSERT_TRUE(StartScratchProgram(OpenModel(), folder.path().string()));
    std::vector<std::string> problems;
    int dialogs = 0;
    for (const Entry& entry : List()) {
        Open(entry, [&](platform::ui::Form& form) {
            if (&form == SHELL::MainWindow() || form.mdiChild()) return;
            ++dialogs;
            bool ok = false, cancel = false, close = false;
            for (platform::ui::Control* control : form.controls()) {
                const auto* button = dynamic_cast<const platform::ui::CommandButton*>(control);
                if (!button || !button->isEffectivelyVisible()) continue;
                const std::string caption = readCaption(*button);
                ok = ok || caption == "OK";
                cancel = cancel || caption == "Cancel";
                close = close || caption == "Close";
            }
            if (ok && !form.defaultButton()) problems.push_back(entry.name + ": OK, but Enter presses nothing");
            if ((cancel || close) && !form.cancelButton())
                problems.push_back(entry.name + ": " + (cancel ? "Cancel" : "Close") + ", but Escape presses nothing");
            if (cancel && form.cancelButton() && readCaption(*form.cancelButton()) != "Cancel")
                problems.push_back(entry.name + ": Escape presses " + readCaption(*form.cancelButton()) + ", not Cancel");
        });
    }
    EndScratchProgram(OpenModel());
    EXPECT_GT(dialogs, 100);
    EXPECT_TRUE(problems.empty()) << problems.size() << " dialogs:\n" << oneALine(problems);
}

TEST(DialogEscape, EscapePressesCancelAndTheDialogCloses) {
    StartUp::ProgramTestFolders folder("stravo-dialog-escape");
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    ASSERT_TRUE(StartScratchProgram(OpenModel(), folder.path().string()));
    for (const char* name : {"SolutionControlForm", "OutputPreferenceForm", "ParameterPreferenceForm",
                             "InputPreferenceForm", "PipeOptimizationForm"}) {
        SCOPED_TRACE(name);
        const Entry* entry = entryNamed(name);
        ASSERT_NE(entry, nullptr);
        bool cancelIsEscape = false, closed = false;
        Open(*entry, [&](platform::ui::Form& form) {
            const platform::ui::CommandButton* cancel = form.cancelButton();
            cancelIsEscape = cancel != nullptr && cancel->caption() == "Cancel";
            form.user().pressEscape();
            closed = !form.isLoaded() || !form.visible();
        });
        EXPECT_TRUE(cancelIsEscape);
        EXPECT_TRUE(closed);
    }
    EndScratchProgram(OpenModel());
}

// Enter in a field of a dialog whose window names no default button presses its OK, as Escape presses its Cancel.
TEST(DialogEscape, EnterInAFieldPressesOkAndTheDialogCloses) {
    StartUp::ProgramTestFolders folder("stravo-dialog-enter");
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    ASSERT_TRUE(StartScratchProgram(OpenModel(), folder.path().string()));
    for (const char* name : {"PipeForm", "PipeOptimizationForm"}) {
        SCOPED_TRACE(name);
        const Entry* entry = entryNamed(name);
        ASSERT_NE(entry, nullptr);
        std::string pressed;
        bool closed = false;
        Open(*entry, [&](platform::ui::Form& form) {
            platform::ui::CommandButton* ok = form.defaultButton();
            if (!ok) return;
            pressed = readCaption(*ok);
            // The focus in a field, not on a button: Enter there is the dialog's, not the field's.
            for (platform::ui::Control* control : form.controls())
                if (dynamic_cast<platform::ui::TextBox*>(control) && control->isEffectivelyVisible() &&
                    control->isEffectivelyEnabled()) {
                    control->user().focus();
                    break;
                }
            form.user().pressEnter();
            closed = !form.isLoaded() || !form.visible();
        });
        EXPECT_EQ(pressed, "OK");
        EXPECT_TRUE(closed);
    }
    EndScratchProgram(OpenModel());
}

}  // namespace
}  // namespace AllForms
