// The built-in command bar layout.
#include "tools/commandbar/BuiltInLayout.h"

#include "platform/ui/CommandBar.h"
#include "platform/ui/Form.h"
#include "ui/shell/CommandTable.h"

namespace CommandLayout {

bool WriteBuiltInLayout(const std::string& path) {
    platform::ui::Form holder("LayoutHolder");
    platform::ui::CommandBar bar(&holder, "ABR_Main");
    SHELL::BuildBuiltInLayout(bar);
    return bar.saveLayout(path);
}

}  // namespace CommandLayout
