#include "ui/report/PrintSetupDialogs.h"

#include <cmath>
#include <utility>

#include "platform/print/PrintControl.h"
#include "platform/ui/CommonDialog.h"

namespace {

// The dialog's orientation codes (1 portrait, 2 landscape) against the print control's (0 and 1).
int dialogOrientation(int control) { return control == platform::print::kLandscape ? 2 : 1; }
int controlOrientation(int dialog) { return dialog == 2 ? platform::print::kLandscape : platform::print::kPortrait; }

// A margin the user left empty or made negative keeps the old one; the control would draw outside the paper.
void takeMargin(double answered, double& margin) {
    if (std::isfinite(answered) && answered >= 0.0) margin = answered;
}

}  // namespace

bool PrintSetupDialogs::Answer(platform::print::SetupDialog dialog, platform::print::PageSetup& setup) {
    const bool pageSetup = dialog == platform::print::SetupDialog::PageSetup;
    platform::ui::PrinterRequest request;
    request.pageSetup = pageSetup;
    request.orientation = dialogOrientation(setup.orientation);
    request.deviceName = setup.deviceName;
    request.paperSize = setup.paperSize;
    request.paperBin = setup.paperBin;
    request.marginLeft = setup.marginLeft;
    request.marginTop = setup.marginTop;
    request.marginRight = setup.marginRight;
    request.marginBottom = setup.marginBottom;
    const auto answer = platform::ui::dialogs().printer(request);
    if (!answer) return false;
    // An answer that names no printer or paper keeps the ones the dialog opened with.
    if (!answer->deviceName.empty()) setup.deviceName = answer->deviceName;
    setup.outputFile = answer->outputFile;
    setup.orientation = controlOrientation(answer->orientation);
    if (answer->paperSize > 0) setup.paperSize = answer->paperSize;
    setup.paperBin = answer->paperBin;
    if (pageSetup) {
        platform::print::PageSetup margins = setup;
        takeMargin(answer->marginLeft, margins.marginLeft);
        takeMargin(answer->marginTop, margins.marginTop);
        takeMargin(answer->marginRight, margins.marginRight);
        takeMargin(answer->marginBottom, margins.marginBottom);
        // Margins that meet or cross leave nothing to print on: the dialog keeps the old ones, as the real one
        // refuses to close on them.
        double width = 0.0, height = 0.0;
        if (!platform::print::paperSizeTwips(setup.paperSize, &width, &height) &&
            !platform::print::paperSizeTwips(request.paperSize, &width, &height))
            width = height = 0.0;
        if (setup.orientation == platform::print::kLandscape) std::swap(width, height);
        const bool room = width <= 0.0 || (margins.marginLeft + margins.marginRight < width &&
                                           margins.marginTop + margins.marginBottom < height);
        if (room) setup = margins;
    }
    return true;
}
