// Tab strips and tab dialogs.
#include "platform/ui/Tabs.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/Screen.h"

namespace platform::ui {

TabStrip::TabStrip(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}

int TabStrip::clientTop() const {
    constexpr int kTabRowTwips = 360;
    return std::max(kTabRowTwips, screen().metrics().tabRowHeightPixels * screen().twipsPerPixelY());
}

int TabStrip::clientHeight() const {
    const int below = clientTop() + clientLeft();
    return height() > below ? height() - below : 0;
}

const Tab& TabStrip::tab(int tab) const {
    if (tab < 1 || tab > count()) throw std::out_of_range(name() + ": tab " + std::to_string(tab));
    return tabs_[static_cast<std::size_t>(tab - 1)];
}

int TabStrip::Add(int at, std::string key, std::string caption) {
    if (!key.empty() && findKey(key) > 0) throw std::invalid_argument(name() + ": key \"" + key + "\" is not unique");
    const int position = (at < 1 || at > count() + 1) ? count() + 1 : at;
    tabs_.insert(tabs_.begin() + (position - 1), Tab{std::move(caption), std::move(key), {}, {}, true, true});
    if (selected_ >= position) ++selected_;
    if (selected_ == 0) selected_ = 1;
    notify("Tabs", position);
    return position;
}

void TabStrip::Remove(int tab) {
    this->tab(tab);
    tabs_.erase(tabs_.begin() + (tab - 1));
    if (selected_ > tab || selected_ > count()) --selected_;
    notify("Tabs", tab);
}

void TabStrip::Clear() {
    tabs_.clear();
    selected_ = 0;
    notify("Tabs");
}

void TabStrip::setCaption(int tab, std::string caption) {
    this->tab(tab);
    tabs_[static_cast<std::size_t>(tab - 1)].caption = std::move(caption);
    notify("Caption", tab);
}

void TabStrip::setTag(int tab, std::string tag) {
    this->tab(tab);
    tabs_[static_cast<std::size_t>(tab - 1)].tag = std::move(tag);
}

int TabStrip::findKey(const std::string& key) const {
    for (int i = 1; i <= count(); ++i)
        if (tabs_[static_cast<std::size_t>(i - 1)].key == key) return i;
    return -1;
}

int TabStrip::findCaption(const std::string& caption) const {
    for (int i = 1; i <= count(); ++i)
        if (tabs_[static_cast<std::size_t>(i - 1)].caption == caption) return i;
    return -1;
}

void TabStrip::setSelectedItem(int tab) {
    this->tab(tab);
    if (tab == selected_) return;
    EventArgs args;
    args.previous = selected_;
    args.item = tab;
    selected_ = tab;
    notify("SelectedItem", tab);
    raise(Event::Click, args);
}

TabUser TabStrip::user() {
    return TabUser(*this, [this](int t) { setSelectedItem(t); }, [this](int t) -> const Tab& { return tab(t); });
}

TabDialog::TabDialog(Form* form, std::string name, int tabs, int index) : Control(form, std::move(name), index) {
    setTabs(tabs);
}

void TabDialog::setTabs(int count) {
    if (count < 1) throw std::out_of_range(name() + ": a tab dialog has at least one tab");
    const int before = tabs();
    tabs_.resize(static_cast<std::size_t>(count));
    for (int i = before; i < count; ++i) tabs_[static_cast<std::size_t>(i)].caption = "Tab " + std::to_string(i);
    if (current_ >= count) setTab(count - 1);
    notify("Tabs");
}

const Tab& TabDialog::tab(int tab) const {
    if (tab < 0 || tab >= tabs()) throw std::out_of_range(name() + ": tab " + std::to_string(tab));
    return tabs_[static_cast<std::size_t>(tab)];
}

void TabDialog::setTab(int tab) {
    this->tab(tab);
    if (tab == current_) return;
    EventArgs args;
    args.previous = current_;
    args.item = tab;
    current_ = tab;
    notify("Tab", tab);
    raise(Event::Click, args);
}

void TabDialog::setTabCaption(int tab, std::string caption) {
    this->tab(tab);
    tabs_[static_cast<std::size_t>(tab)].caption = std::move(caption);
    notify("TabCaption", tab);
}

void TabDialog::setTabVisible(int tab, bool on) {
    this->tab(tab);
    tabs_[static_cast<std::size_t>(tab)].visible = on;
    notify("TabVisible", tab);
}

void TabDialog::setTabEnabled(int tab, bool on) {
    this->tab(tab);
    tabs_[static_cast<std::size_t>(tab)].enabled = on;
    notify("TabEnabled", tab);
}

void TabDialog::setTabPicture(int tab, std::string picture) {
    this->tab(tab);
    tabs_[static_cast<std::size_t>(tab)].picture = std::move(picture);
    notify("TabPicture", tab);
}

void TabDialog::placeOnTab(Control& control, int tab) {
    this->tab(tab);
    control.setContainer(this);
    for (auto& [c, t] : placed_)
        if (c == &control) {
            t = tab;
            return;
        }
    placed_.emplace_back(&control, tab);
}

int TabDialog::tabOf(const Control& control) const {
    for (const auto& [c, t] : placed_)
        if (c == &control) return t;
    return -1;
}

bool TabDialog::showsChild(const Control& child) const {
    const int t = tabOf(child);
    return t < 0 || t == current_;
}

int TabDialog::tabOfAccessKey(char key) const {
    for (int t = 0; t < tabs(); ++t) {
        const Tab& shown = tabs_[static_cast<std::size_t>(t)];
        if (shown.visible && shown.enabled && accessKeyOf(shown.caption) == key) return t;
    }
    return -1;
}

TabUser TabDialog::user() {
    return TabUser(*this, [this](int t) { setTab(t); }, [this](int t) -> const Tab& { return tab(t); });
}

void TabUser::choose(int tab) {
    control_.requireUsable("choose a tab of");
    const Tab& t = tab_(tab);
    if (!t.visible || !t.enabled) throw UserActionError(control_.name() + ": tab " + std::to_string(tab) + " cannot be chosen");
    if (!control_.hasFocus()) control_.SetFocus();
    choose_(tab);
}

}  // namespace platform::ui
