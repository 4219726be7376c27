// The command bar on screen: its main menu band becomes the window's menu bar (each sub-band a menu), and its
// visible tool bands one tool bar whose buttons wrap onto as many rows as the window's width needs. A chosen entry
// clicks the tool as a person's click on the bar does.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/menu.h>

#include "platform/desktop/ControlPeers.h"
#include "platform/desktop/WrappingToolBar.h"
#include "platform/ui/CommandBar.h"

namespace platform::desktop {

// The menu of a band with its sub-bands; `placed` hears of each tool's entry, or of a hidden tool with null.
wxMenu* bandMenu(const ui::CommandBar& bar, const std::string& band, int depth,
                 const std::function<void(int toolId, wxMenuItem* entry)>& placed);

class CommandBarPeer : public ControlPeer {
public:
    CommandBarPeer(FormWindow& window, ui::CommandBar& bar);
    ~CommandBarPeer() override;
    void sync() override;
    void changed(const ui::Change& change) override;
    // Builds the menus and tools again when the bands changed since they were built.
    void rebuildIfChanged();

    // The band that stands as the menu bar.
    static constexpr const char* kMenuBand = "MainMenu";
    // The toolkit's id of a tool's entries and buttons.
    static int entryId(int toolId) { return kFirstEntryId + toolId; }

private:
    static constexpr int kFirstEntryId = 20000;
    void build();
    wxMenu* menuOfBand(const ui::CommandBar& bar, const std::string& band, int depth);
    void updateTool(int toolId);
    // The tool bar's rows across the frame's width, the area of the pages below them.
    void layOutFrame();
    // Clicks the tool of a menu entry or tool button; false for an entry that is not one of this bar's.
    bool chosen(int entry);
    // A menu or drop-down of the bar was opened by the person.
    void opened(wxMenu* menu);

    // The bar as long as it lives, for the watch on what its own commands change on it.
    ui::CommandBar* commandBar_ = nullptr;
    int commandTicket_ = 0;
    wxFrame* frame_ = nullptr;
    WrappingToolBar* tools_ = nullptr;
    bool dirty_ = true;
    // The menus standing open, and whether the command of a chosen entry is running.
    std::set<wxMenu*> openMenus_;
    bool inCommand_ = false;
    // The menu entries of each tool, for its caption, enabled and checked states.
    std::map<int, std::vector<wxMenuItem*>> entries_;
    // The tools put on screen at the last build, and those left out because they were hidden.
    std::set<int> placed_, hidden_;
    // The tool whose entry opens each menu, and the band the menu shows.
    std::map<wxMenu*, std::pair<int, std::string>> opensFrom_;
};

}  // namespace platform::desktop
