// Status bars with panels, and image lists that hold pictures by index and key.
#pragma once

#include "platform/ui/Control.h"

#include <string>
#include <vector>

namespace platform::ui {

enum PanelBevel : int { sbrNoBevel = 0, sbrInset = 1, sbrRaised = 2 };

struct StatusPanel {
    std::string key;
    std::string text;
    int width = 1440;  // twips
    int bevel = sbrInset;
    bool visible = true;
    std::string picture;
    std::string toolTip;
};

class StatusBarUser;

// Panels count from 1; a panel number outside the bar is std::out_of_range. A double-click on a panel raises
// DblClick with the panel's number as the item.
class StatusBar : public Control {
public:
    StatusBar(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "StatusBar"; }
    bool canHoldFocus() const override { return false; }

    int Add(std::string key = {}, std::string text = {});
    int count() const { return static_cast<int>(panels_.size()); }
    const StatusPanel& panel(int panel) const;
    int find(const std::string& key) const;
    void setText(int panel, std::string text);
    using Control::setWidth;  // the bar's own width stays settable beside a panel's
    void setWidth(int panel, int twips);
    void setBevel(int panel, int bevel);
    void setPanelVisible(int panel, bool on);
    void setPicture(int panel, std::string picture);
    void setPanelToolTip(int panel, std::string text);
    StatusBarUser user();

private:
    StatusPanel& at(int panel);
    std::vector<StatusPanel> panels_;
};

// A person at the mouse, acting on the bar's panels.
class StatusBarUser : public ControlUser {
public:
    explicit StatusBarUser(StatusBar& bar) : ControlUser(bar), bar_(bar) {}
    // Double-clicks a shown panel (counted from 1).
    void doubleClickPanel(int panel);

private:
    StatusBar& bar_;
};

// Pictures by index (from 1) and key; the pictures themselves are image keys of the canvas.
class ImageList : public Control {
public:
    ImageList(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "ImageList"; }
    bool canHoldFocus() const override { return false; }
    int Add(std::string key, std::string picture);
    int count() const { return static_cast<int>(images_.size()); }
    // The index of the key, or −1.
    int find(const std::string& key) const;
    const std::string& key(int index) const;
    const std::string& picture(int index) const;
    const std::string& picture(const std::string& key) const;
    void Clear() { images_.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> images_;
};

}  // namespace platform::ui
