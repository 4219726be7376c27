#include "ui/common/DialogKeys.h"

#include "ui/common/DialogLinks.h"

namespace DialogKeys {

using namespace platform::ui;

void HandleHelpAndCalculatorKeys(EventArgs& e, CommandButton& help) {
    if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        help.user().click();
    } else if (e.keyCode == 'K' && (e.shift & vbCtrlMask)) {
        e.keyCode = 0;
        DialogLinks::shell().ShowWindowsCalculator();
    }
}

}  // namespace DialogKeys
