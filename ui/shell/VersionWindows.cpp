// The window openers of the Database and Help menus.
#include "ui/shell/VersionWindows.h"

#include "platform/ui/HourglassPointer.h"

namespace Version {

namespace {

// The hourglass while a database window loads its lists; no such window exists yet, so nothing is shown.
bool showUnbuiltDatabaseWindow() {
    platform::ui::HourglassPointer hourglass;
    return false;
}

}  // namespace

bool ShowDatabaseManager() { return showUnbuiltDatabaseWindow(); }
bool ShowCostDatabaseWindow() { return showUnbuiltDatabaseWindow(); }
bool ShowDatabaseReview() { return showUnbuiltDatabaseWindow(); }
bool ShowSupportWindow() { return false; }

}  // namespace Version
