// The window openers of the Database and Help menus.
#include "ui/shell/VersionWindows.h"

#include "files/Model.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/SupportForm.h"
#include "ui/databases/DatabaseManagerForm.h"
#include "ui/databases/ShowDBForm.h"
#include "ui/dialogs/cost/CostDatabaseForm.h"

#include <memory>
#include <utility>

namespace Version {

// The hourglass while the window loads its lists, then the window modal over the main window.
template <class DatabaseWindow, class... Made>
bool showDatabaseWindow(Made&&... made) {
    auto form = std::make_unique<DatabaseWindow>(std::forward<Made>(made)...);
    {
        platform::ui::HourglassPointer hourglass;
        form->Load();
    }
    try {
        form->Show(platform::ui::vbModal, platform::ui::mainForm());
    } catch (const platform::ui::ModalError&) {
        // No one is there to close it.
    }
    if (form->isLoaded()) form->Unload();
    return true;
}

bool ShowDatabaseManager(const Model& model) { return showDatabaseWindow<DatabaseManagerForm>(model); }
bool ShowCostDatabaseWindow(const Model& model) { return showDatabaseWindow<CostDatabaseForm>(model); }
bool ShowDatabaseReview() { return showDatabaseWindow<ShowDBForm>(); }
bool ShowSupportWindow() {
    SupportForm form;
    try {
        form.Show(platform::ui::vbModal, platform::ui::mainForm());
    } catch (const platform::ui::ModalError&) {
        // No one is there to close it.
    }
    if (form.isLoaded()) form.Unload();
    return true;
}

}  // namespace Version
