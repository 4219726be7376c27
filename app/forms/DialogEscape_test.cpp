// Escape closes the program's dialogs as their Cancel does: the key reaches the form's cancel button.
#include "app/forms/AllForms.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/ProgramRun.h"
#include "app/ProgramTestFolders.h"
#include "platform/Prompt.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "ui/shell/MDIForm.h"

namespace AllForms {
namespace {

const Entry* entryNamed(const std::string& name) {
    for (const Entry& entry : List())
        if (entry.name == name) return &entry;
    return nullptr;
}

TEST(DialogEscape, EscapePressesCancelAndTheDialogCloses) {
    StartUp::ProgramTestFolders folder("stravo-dialog-escape");
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    ASSERT_TRUE(StartScratchProgram(folder.path().string()));
    for (const char* name : {"SolutionControlForm", "OutputPreferenceForm", "ParameterPreferenceForm",
                             "InputPreferenceForm"}) {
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
    EndScratchProgram();
}

}  // namespace
}  // namespace AllForms
