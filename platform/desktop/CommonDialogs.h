// The toolkit's own dialogs for the forms' common dialogs (files, colour, font, folder, printer) and pop-up menus; a
// dialog the person cancels answers as the headless Cancel does.
#pragma once

#include "platform/ui/CommonDialog.h"

#include <string>

namespace platform::desktop {

// The forms' filter "text|pattern|..." as the toolkit's file chooser is to take it: its patterns match extensions
// without regard to case ("*.svx" lists UPPER.SVX), as the forms' own dialogs do, and "*.*" lists every file, one
// without a dot too. The texts are kept as they are.
std::string toolkitFilter(const std::string& filter);

class CommonDialogs : public ui::DialogAnswerer {
public:
    std::optional<ui::FileAnswer> file(const ui::FileRequest& request) override;
    std::optional<int32_t> color(const ui::ColorRequest& request) override;
    std::optional<ui::FontAnswer> font(const ui::FontRequest& request) override;
    std::optional<ui::PrinterRequest> printer(const ui::PrinterRequest& request) override;
    std::optional<std::string> folder(ui::FolderBrowser& browser) override;
    int popup(const ui::PopupRequest& request) override;
};

}  // namespace platform::desktop
