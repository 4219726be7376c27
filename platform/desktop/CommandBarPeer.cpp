// Menus and tool bars from the command bar's bands.
#include "platform/desktop/CommandBarPeer.h"

#include <algorithm>
#include <set>

#include <wx/mdi.h>

#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/ToolBarPictures.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Shortcuts.h"

namespace platform::desktop {

namespace {

wxString entryLabel(const ui::Tool& tool) {
    wxString label = wxString::FromUTF8(tool.caption.c_str());
    const std::string keys = ui::shortcutName(tool.shortcutKey, tool.shortcutShift);
    if (!keys.empty()) label += "\t" + wxString::FromUTF8(keys.c_str());
    return label;
}

// Bands that some tool opens as a menu, and the menu bar's own band: the rest are tool bars.
std::set<std::string> menuBands(const ui::CommandBar& bar) {
    std::set<std::string> menus{CommandBarPeer::kMenuBand};
    for (const std::string& name : bar.bandNames())
        for (int id : bar.band(name).tools)
            if (bar.hasTool(id) && bar.tool(id).kind == ui::ToolKind::SubBand) menus.insert(bar.tool(id).subBand);
    return menus;
}

}  // namespace

CommandBarPeer::CommandBarPeer(FormWindow& window, ui::CommandBar& bar) : ControlPeer(window, bar) {
    // A page of the main window has no bars of its own: the toolkit would put its menu bar in place of the main
    // window's while the page is in front, and the page would take the main window's commands (the frame hands a
    // menu or tool command to the page in front first). Its pop-up bands open as pop-up menus.
    if (dynamic_cast<wxMDIChildFrame*>(window.top())) return;
    frame_ = dynamic_cast<wxFrame*>(window.top());
    if (!frame_) return;
    // wxEVT_TOOL is the menu event: one binding hears both.
    frame_->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
        if (!chosen(e.GetId())) e.Skip();
    });
    frame_->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) {
        openMenus_.insert(e.GetMenu());
        e.Skip();
        opened(e.GetMenu());
    });
    frame_->Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& e) {
        openMenus_.erase(e.GetMenu());
        e.Skip();
    });
    frame_->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        layOutFrame();
    });
    // What a command chosen on the bar changes on the bar itself (a toolbar style) comes while the choice is under
    // way, which the peer takes for the choice's own echo; it is the command's doing and is shown all the same.
    commandBar_ = &bar;
    commandTicket_ = bar.subscribe([this](const ui::Change& change) {
        if (change.property == "Destroyed") commandBar_ = nullptr;
        else if (control_ && ui::NativeInput::isEcho(*control_)) changed(change);
    }, true);
    build();
}

// The menu bar and the tool bar go with the frame.
CommandBarPeer::~CommandBarPeer() {
    if (commandBar_) commandBar_->unsubscribe(commandTicket_);
}

void CommandBarPeer::sync() { dirty_ = true; }

void CommandBarPeer::changed(const ui::Change& change) {
    auto* bar = static_cast<ui::CommandBar*>(control_);
    if (change.property != "Tool" || !bar || !bar->hasTool(change.index)) {
        dirty_ = true;
        return;
    }
    // A tool that appears, goes or becomes checkable changes the menus' shape; the rest changes entries in place.
    const ui::Tool& tool = bar->tool(change.index);
    const auto it = entries_.find(change.index);
    const bool inMenus = it != entries_.end() && !it->second.empty();
    const bool shapeChanged = (tool.visible && hidden_.count(change.index)) || (!tool.visible && placed_.count(change.index)) ||
                              (inMenus && tool.checked && !it->second.front()->IsCheckable());
    if (shapeChanged) dirty_ = true;
    else updateTool(change.index);
}

void CommandBarPeer::rebuildIfChanged() {
    // Never while a menu stands open or its entry's event is under way: the menus and tools are deleted and made anew.
    if (dirty_ && openMenus_.empty() && !inCommand_) build();
}

wxMenu* bandMenu(const ui::CommandBar& bar, const std::string& band, int depth,
                 const std::function<void(int toolId, wxMenuItem* entry)>& placed) {
    auto* menu = new wxMenu;
    const ui::Band* b = bar.findBand(band);
    // A band that opens itself again would never end.
    if (!b || depth > 8) return menu;
    for (int id : b->tools) {
        if (!bar.hasTool(id)) continue;
        const ui::Tool& tool = bar.tool(id);
        if (!tool.visible) {
            placed(id, nullptr);
            continue;
        }
        if (tool.separator && menu->GetMenuItemCount() > 0) menu->AppendSeparator();
        wxMenuItem* item = nullptr;
        if (tool.kind == ui::ToolKind::SubBand) {
            item = menu->AppendSubMenu(bandMenu(bar, tool.subBand, depth + 1, placed), entryLabel(tool));
        } else if (tool.kind == ui::ToolKind::Button || tool.kind == ui::ToolKind::Label) {
            item = menu->Append(CommandBarPeer::entryId(id), entryLabel(tool), wxString::FromUTF8(tool.description.c_str()),
                                tool.checked ? wxITEM_CHECK : wxITEM_NORMAL);
            if (tool.checked) item->Check(true);
        }
        if (!item) continue;
        item->Enable(tool.enabled && tool.kind != ui::ToolKind::Label);
        placed(id, item);
    }
    return menu;
}

wxMenu* CommandBarPeer::menuOfBand(const ui::CommandBar& bar, const std::string& band, int depth) {
    return bandMenu(bar, band, depth, [this, &bar](int id, wxMenuItem* entry) {
        if (!entry) {
            hidden_.insert(id);
            return;
        }
        placed_.insert(id);
        entries_[id].push_back(entry);
        if (wxMenu* sub = entry->GetSubMenu()) opensFrom_[sub] = {id, bar.tool(id).subBand};
    });
}

void CommandBarPeer::build() {
    dirty_ = false;
    auto* bar = static_cast<ui::CommandBar*>(control_);
    if (!frame_ || !bar) return;
    entries_.clear();
    placed_.clear();
    hidden_.clear();
    opensFrom_.clear();
    // The frame keeps its one menu bar and only its menus are made anew: a child window of the main window takes a
    // menu bar once (the toolkit refuses a second).
    wxMenuBar* menus = frame_->GetMenuBar();
    const bool kept = menus != nullptr;
    if (kept)
        while (menus->GetMenuCount() > 0) delete menus->Remove(0);
    else
        menus = new wxMenuBar;
    if (const ui::Band* main = bar->findBand(kMenuBand)) {
        for (int id : main->tools) {
            if (!bar->hasTool(id)) continue;
            const ui::Tool& tool = bar->tool(id);
            if (!tool.visible) hidden_.insert(id);
            if (!tool.visible || tool.kind != ui::ToolKind::SubBand) continue;
            placed_.insert(id);
            wxMenu* menu = menuOfBand(*bar, tool.subBand, 1);
            opensFrom_[menu] = {id, tool.subBand};
            menus->Append(menu, wxString::FromUTF8(tool.caption.c_str()));
        }
    }
    if (!kept) frame_->SetMenuBar(menus);

    if (tools_) {
        tools_->Destroy();
        tools_ = nullptr;
    }
    const std::set<std::string> menuNames = menuBands(*bar);
    // The buttons: the shown tools of the shown tool bands, each with whether a separator stands before it. A tool
    // shared by two bands (Copy, Zoom In) stands once, where it comes first.
    std::vector<std::pair<int, bool>> shown;
    std::set<int> onBar;
    for (const std::string& name : bar->bandNames()) {
        const ui::Band& band = bar->band(name);
        if (!band.visible || band.type == ui::ddBTPopup || menuNames.count(name)) continue;
        bool first = true;
        for (int id : band.tools) {
            if (!bar->hasTool(id)) continue;
            const ui::Tool& tool = bar->tool(id);
            if (!tool.visible) hidden_.insert(id);
            if (!tool.visible || tool.kind != ui::ToolKind::Button || tool.caption.empty() || !onBar.insert(id).second) continue;
            placed_.insert(id);
            shown.emplace_back(id, !shown.empty() && (first || tool.separator));
            first = false;
        }
    }
    std::vector<int> ids;
    for (const auto& [id, separated] : shown) ids.push_back(id);
    tools_ = new WrappingToolBar(frame_, toolBarCaptions(*bar, ids), [this](int id) { chosen(entryId(id)); });
    for (const auto& [id, separated] : shown) {
        const ui::Tool& tool = bar->tool(id);
        wxString label = wxString::FromUTF8(tool.caption.c_str());
        label.Replace("&&", "\x01");
        label.Replace("&", "");
        label.Replace("\x01", "&");
        tools_->addTool(id, label, toolBarPicture(tool.picture), wxString::FromUTF8(tool.toolTip.c_str()), separated);
        tools_->setToolEnabled(id, tool.enabled);
        tools_->setToolChecked(id, tool.checked);
    }
    layOutFrame();
}

void CommandBarPeer::layOutFrame() {
    if (!frame_ || !tools_) return;
    const wxSize inside = frame_->GetClientSize();
    const int before = tools_->GetSize().y;
    const int height = tools_->arrange(inside.x);
    tools_->Show(height > 0);
    tools_->SetSize(0, 0, inside.x, height);
    // The pages take what the rows leave.
    if (auto* mdi = dynamic_cast<wxMDIParentFrame*>(frame_); mdi && mdi->GetClientWindow())
        mdi->GetClientWindow()->SetSize(0, height, inside.x, std::max(0, inside.y - height));
    // The form's inside is the window's less the rows: a change of their number resizes it.
    if (height != before) window_.windowResized();
}

void CommandBarPeer::updateTool(int toolId) {
    auto* bar = static_cast<ui::CommandBar*>(control_);
    if (!bar || !bar->hasTool(toolId)) return;
    const ui::Tool& tool = bar->tool(toolId);
    for (wxMenuItem* item : entries_[toolId]) {
        item->SetItemLabel(entryLabel(tool));
        item->Enable(tool.enabled);
        if (item->IsCheckable()) item->Check(tool.checked);
    }
    if (tools_) {
        tools_->setToolEnabled(toolId, tool.enabled);
        tools_->setToolChecked(toolId, tool.checked);
    }
}

bool CommandBarPeer::chosen(int entry) {
    auto* bar = static_cast<ui::CommandBar*>(control_);
    const int toolId = entry - kFirstEntryId;
    if (!bar || toolId <= 0 || !bar->hasTool(toolId)) return false;
    inCommand_ = true;
    guarded([&] { ui::NativeInput::toolChosen(*bar, toolId); });
    inCommand_ = false;
    // What the command changed on the bar came while the bar was taking the person's input, so this peer was not
    // told of it: the menus and tools are made anew from the bar once the event is over.
    if (control_) dirty_ = true;
    return true;
}

void CommandBarPeer::opened(wxMenu* menu) {
    auto* bar = static_cast<ui::CommandBar*>(control_);
    const auto from = opensFrom_.find(menu);
    if (!bar || from == opensFrom_.end()) return;
    const auto [toolId, band] = from->second;
    // As on the bar itself: a menu of the menu bar opens its band; a drop-down inside a menu is entered by the
    // pointer first (the program learns which entry the shared drop-down belongs to) and then opens its band.
    guarded([&, toolId = toolId, &band = band] {
        ui::NativeInput::performed(*bar, [&] {
            if (!bar->hasTool(toolId)) return;
            const bool ofMenuBar = std::find(bar->band(kMenuBand).tools.begin(), bar->band(kMenuBand).tools.end(), toolId) !=
                                   bar->band(kMenuBand).tools.end();
            if (!ofMenuBar) bar->user().hover(toolId);
            bar->user().openBand(band);
        });
    });
    if (!control_) return;
    // The menu stands open: what opening it changed shows in the entries at once (captions, greying, checks); entries
    // that appear or go wait until the menus are closed.
    for (const auto& [id, items] : entries_) updateTool(id);
    dirty_ = true;
}

}  // namespace platform::desktop
