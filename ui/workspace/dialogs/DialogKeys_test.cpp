// Every workspace dialog opens its own help topic on F1 and on its Help button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/system/HtmlHelp.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "ui/workspace/dialogs/AnnotationManagerForm.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "ui/workspace/dialogs/FindForm.h"
#include "ui/workspace/dialogs/GroupForms.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "ui/workspace/dialogs/UndefinedObjectsForm.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"

namespace dialog_keys_test {

using namespace platform::ui;

class DialogHelp : public dialogstest::DialogTest {};

// Hands back the check without running it, so that checks for different form classes share one
// type and can stand in one array.
template <class F>
std::function<void()> helpOf(int32_t topic) {
    return [topic] {
        // F1 and the button get a new form and an emptied request log in turn, so a count of one
        // belongs to that trigger alone.
        for (bool key : {true, false}) {
            platform::system::clearHelpRequests();
            NoSelectSpecialResults noRun;
            std::unique_ptr<F> made;
            // The branch is chosen at compile time by the constructor the form has, so a form that
            // takes no model still compiles here.
            if constexpr (std::is_constructible_v<F, Model, SelectSpecialResults&>) made = std::make_unique<F>(OpenModel(), noRun);
            else if constexpr (std::is_constructible_v<F, Model>) made = std::make_unique<F>(OpenModel());
            else made = std::make_unique<F>();
            F& form = *made;
            form.Show();
            if (key) form.user().key(vbKeyF1);
            else form.BTN_Help.user().click();
            // A failed assertion leaves just this lambda: it protects the index 0 below, and the
            // remaining dialogs are still checked.
            ASSERT_EQ(platform::system::helpRequests().size(), 1u) << form.caption();
            EXPECT_EQ(platform::system::helpRequests()[0].data, topic) << form.caption();
        }
    };
}

TEST_F(DialogHelp, EachDialogHasItsTopic) {
    const std::function<void()> checks[] = {
        helpOf<WorkspaceDisplayForm>(559), helpOf<SizeForm>(547),         helpOf<ScaleWSForm>(542),
        helpOf<SelectSpecialForm>(545),    helpOf<FindForm>(515),         helpOf<UndefinedObjectsForm>(594),
        helpOf<AnnotationForm>(502),       helpOf<AnnotationManagerForm>(502), helpOf<GroupManagerForm>(523),
        helpOf<GroupSelectForm>(523)};
    for (const auto& check : checks) check();
    // Leaves no request behind for a later test to count.
    platform::system::clearHelpRequests();
}

}  // namespace dialog_keys_test
