#include "ui/common/DialogKeys.h"

#include "platform/Link.h"
#include "platform/ui/Form.h"
#include "ui/common/DialogLinks.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

struct CalculatorShell : DialogLinks::Shell {
    int calculators = 0;
    void ShowWindowsCalculator() override { ++calculators; }
};

TEST(DialogKeys, F1PressesHelpCtrlKOpensTheCalculatorAndOtherKeysPassThrough) {
    CalculatorShell shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    Form form("frmKeys");
    CommandButton help(&form, "BTN_Help");
    int helpClicks = 0;
    help.on(Event::Click, [&](EventArgs&) { ++helpClicks; });
    form.Show();
    struct Case {
        int keyCode;
        int shift;
        int helpClicks;
        int calculators;
        int keyLeft;
    };
    const Case cases[] = {
        {vbKeyF1, 0, 1, 0, 0},
        {'K', vbCtrlMask, 0, 1, 0},
        {'K', 0, 0, 0, 'K'},
        {vbKeyF2, 0, 0, 0, vbKeyF2},
    };
    for (const Case& c : cases) {
        helpClicks = shell.calculators = 0;
        EventArgs e;
        e.keyCode = c.keyCode;
        e.shift = c.shift;
        DialogKeys::HandleHelpAndCalculatorKeys(e, help);
        EXPECT_EQ(helpClicks, c.helpClicks) << c.keyCode;
        EXPECT_EQ(shell.calculators, c.calculators) << c.keyCode;
        EXPECT_EQ(e.keyCode, c.keyLeft) << c.keyCode;
    }
}

}  // namespace
