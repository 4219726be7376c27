// Status bar panels and image lists.
#include "platform/ui/StatusBar.h"

#include <stdexcept>

namespace platform::ui {

StatusBar::StatusBar(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}

int StatusBar::Add(std::string key, std::string text) {
    if (!key.empty() && find(key) > 0) throw std::invalid_argument(name() + ": panel key \"" + key + "\" is not unique");
    StatusPanel p;
    p.key = std::move(key);
    p.text = std::move(text);
    panels_.push_back(std::move(p));
    notify("Panels", count());
    return count();
}

const StatusPanel& StatusBar::panel(int panel) const {
    if (panel < 1 || panel > count()) throw std::out_of_range(name() + ": panel " + std::to_string(panel));
    return panels_[static_cast<std::size_t>(panel - 1)];
}

StatusPanel& StatusBar::at(int panel) { return const_cast<StatusPanel&>(this->panel(panel)); }

int StatusBar::find(const std::string& key) const {
    for (int i = 1; i <= count(); ++i)
        if (panels_[static_cast<std::size_t>(i - 1)].key == key) return i;
    return -1;
}

void StatusBar::setText(int panel, std::string text) { at(panel).text = std::move(text); notify("Text", panel); }
void StatusBar::setWidth(int panel, int twips) { at(panel).width = twips; notify("Width", panel); }
void StatusBar::setBevel(int panel, int bevel) { at(panel).bevel = bevel; notify("Bevel", panel); }
void StatusBar::setPanelVisible(int panel, bool on) { at(panel).visible = on; notify("Visible", panel); }
void StatusBar::setPicture(int panel, std::string picture) { at(panel).picture = std::move(picture); notify("Picture", panel); }
void StatusBar::setPanelToolTip(int panel, std::string text) { at(panel).toolTip = std::move(text); notify("ToolTip", panel); }

StatusBarUser StatusBar::user() { return StatusBarUser(*this); }

void StatusBarUser::doubleClickPanel(int panel) {
    bar_.requireUsable("double-click a panel of");
    if (!bar_.panel(panel).visible) throw UserActionError(bar_.name() + ": panel " + std::to_string(panel) + " is hidden");
    EventArgs args;
    args.button = vbLeftButton;
    args.item = panel;
    bar_.raise(Event::DblClick, args);
}

ImageList::ImageList(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    setVisible(false);
}

int ImageList::Add(std::string key, std::string picture) {
    if (!key.empty() && find(key) > 0) throw std::invalid_argument(name() + ": image key \"" + key + "\" is not unique");
    images_.emplace_back(std::move(key), std::move(picture));
    return count();
}

int ImageList::find(const std::string& key) const {
    for (int i = 1; i <= count(); ++i)
        if (images_[static_cast<std::size_t>(i - 1)].first == key) return i;
    return -1;
}

const std::string& ImageList::key(int index) const {
    if (index < 1 || index > count()) throw std::out_of_range(name() + ": image " + std::to_string(index));
    return images_[static_cast<std::size_t>(index - 1)].first;
}

const std::string& ImageList::picture(int index) const {
    key(index);
    return images_[static_cast<std::size_t>(index - 1)].second;
}

const std::string& ImageList::picture(const std::string& key) const {
    const int index = find(key);
    if (index < 0) throw std::out_of_range(name() + ": no image \"" + key + "\"");
    return picture(index);
}

}  // namespace platform::ui
