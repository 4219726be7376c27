// The printer and page set-up dialogs of the print control, shown as the program's common printer dialog: it
// opens with the control's printer, orientation, paper and paper source, and the page set-up also with its
// margins; what the user confirms comes back into the set-up.
#pragma once

#include "platform/print/PrintSystem.h"

class PrintSetupDialogs : public platform::print::SetupDialogs {
public:
    bool Answer(platform::print::SetupDialog dialog, platform::print::PageSetup& setup) override;
};
