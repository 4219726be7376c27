// Tab strips (run-time tabs with caption, key and tag) and tab dialogs (fixed tabs holding controls).
#pragma once

#include "platform/ui/Control.h"

#include <string>
#include <vector>

namespace platform::ui {

struct Tab {
    std::string caption;
    std::string key;
    std::string tag;
    std::string picture;
    bool visible = true;
    bool enabled = true;
};

class TabUser;

// Tabs of a tab strip count from 1; of a tab dialog from 0. Choosing another tab raises Click
// (a tab dialog's Click tells the tab left in args.previous).
class TabStrip : public Control {
public:
    TabStrip(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "TabStrip"; }
    // Adds a tab at the position (from 1; −1 at the end); the first tab added becomes selected.
    int Add(int at, std::string key, std::string caption);
    void Remove(int tab);
    void Clear();
    int count() const { return static_cast<int>(tabs_.size()); }
    const Tab& tab(int tab) const;
    void setCaption(int tab, std::string caption);
    void setTag(int tab, std::string tag);
    // The tab with the key or caption, or −1.
    int findKey(const std::string& key) const;
    int findCaption(const std::string& caption) const;
    int selectedItem() const { return selected_; }
    void setSelectedItem(int tab);
    // The area inside the tabs, in the strip's coordinates (twips): below the row of tabs as high as the screen
    // draws it.
    int clientLeft() const { return 45; }
    int clientTop() const;
    int clientWidth() const { return width() > 90 ? width() - 90 : 0; }
    int clientHeight() const;
    TabUser user();

private:
    std::vector<Tab> tabs_;
    int selected_ = 0;
};

class TabDialog : public Control {
public:
    TabDialog(Form* form, std::string name, int tabs = 3, int index = -1);
    const char* kind() const override { return "TabDialog"; }
    int tabs() const { return static_cast<int>(tabs_.size()); }
    void setTabs(int count);
    int currentTab() const { return current_; }
    void setTab(int tab);
    const Tab& tab(int tab) const;
    void setTabCaption(int tab, std::string caption);
    void setTabVisible(int tab, bool on);
    void setTabEnabled(int tab, bool on);
    void setTabPicture(int tab, std::string picture);
    // Places a control on one tab: it is in the tab dialog and can be seen only while that tab is current.
    void placeOnTab(Control& control, int tab);
    // The tab a control was placed on, −1 for none.
    int tabOf(const Control& control) const;
    bool showsChild(const Control& child) const override;
    // The shown and enabled tab whose caption marks `key` (upper case) as its access key, or −1.
    int tabOfAccessKey(char key) const;
    TabUser user();

private:
    std::vector<Tab> tabs_;
    std::vector<std::pair<const Control*, int>> placed_;
    int current_ = 0;
};

class TabUser : public ControlUser {
public:
    TabUser(Control& control, std::function<void(int)> choose, std::function<const Tab&(int)> tab)
        : ControlUser(control), choose_(std::move(choose)), tab_(std::move(tab)) {}
    // Clicks the tab (by its number): refused when it is hidden or disabled.
    void choose(int tab);

private:
    std::function<void(int)> choose_;
    std::function<const Tab&(int)> tab_;
};

}  // namespace platform::ui
