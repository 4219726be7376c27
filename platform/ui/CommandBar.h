// The command bar: menus and toolbars as bands of tools addressed by numeric id, pop-up bands,
// combo tools, and a saved layout.
#pragma once

#include "platform/ui/Control.h"

#include <array>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace platform::ui {

enum class ToolKind { Button, SubBand, Combo, Label };
enum BandType : int { ddBTNormal = 0, ddBTPopup = 1 };

// One tool; the same tool may stand on several bands and has one state everywhere.
struct Tool {
    int id = 0;
    ToolKind kind = ToolKind::Button;
    std::string caption;
    std::string toolTip;
    std::string description;
    std::string category;
    std::string picture;
    std::string tag;
    std::string subBand;  // the band a sub-band tool opens
    bool separator = false;  // a separator line stands before the tool
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    int shortcutKey = 0;  // key code and shift mask that press the tool, 0 for none
    int shortcutShift = 0;
    std::vector<std::string> list;  // combo tools
    int listIndex = -1;
    std::string text;
};

struct Band {
    std::string name;
    std::string caption;
    int type = ddBTNormal;
    bool visible = true;
    // Docking area, line, offset, floating left, top and width.
    std::array<int, 6> docking{};
    int flags = 0;
    std::vector<int> tools;
    // The display style and caption position of a tool on this band (absent: 0 and 0, the default look).
    std::map<int, std::array<int, 2>> toolDisplay;
};

class CommandBarUser;

// Unknown tool ids and band names are std::out_of_range.
class CommandBar : public Control {
public:
    CommandBar(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "CommandBar"; }
    bool canHoldFocus() const override { return false; }

    Tool& addTool(int id, std::string caption, ToolKind kind = ToolKind::Button);
    bool hasTool(int id) const { return tools_.count(id) != 0; }
    const Tool& tool(int id) const;
    Band& addBand(std::string name, int type = ddBTNormal);
    // The band of that name, or null.
    const Band* findBand(const std::string& name) const;
    const Band& band(const std::string& name) const;
    std::vector<std::string> bandNames() const;
    void addToolToBand(const std::string& band, int id);
    void removeToolFromBand(const std::string& band, int id);

    // Tool state; every change notifies the tool's id.
    void setCaption(int id, std::string caption);
    void setToolTip(int id, std::string text);
    void setChecked(int id, bool on);
    void setToolEnabled(int id, bool on);
    void setToolVisible(int id, bool on);
    void setTag(int id, std::string tag);
    // A separator line before the tool (it begins a group).
    void setSeparator(int id, bool on);
    void setPicture(int id, std::string picture);
    void setShortcut(int id, int keyCode, int shift);
    void setBandVisible(const std::string& band, bool on);
    void setBandDocking(const std::string& band, const std::array<int, 6>& docking);
    void setBandFlags(const std::string& band, int flags);
    void setBandType(const std::string& band, int type);
    // How a tool looks on one band: a display style and a caption position (0 and 0: the default look).
    void setBandToolDisplay(const std::string& band, int id, int style, int captionPosition);
    std::array<int, 2> bandToolDisplay(const std::string& band, int id) const;
    // Whether the bar shows its tools' tooltips.
    bool showToolTips() const { return showToolTips_; }
    void setShowToolTips(bool on) { showToolTips_ = on; notify("ShowToolTips"); }

    // Combo tools: the list, the chosen entry (silently: without ComboSelChange) and the text.
    void setComboList(int id, std::vector<std::string> list);
    void setComboIndex(int id, int index, bool silent = true);
    const std::string& comboText(int id) const { return tool(id).text; }
    void setComboText(int id, std::string text);

    // Pops the band up at a point of the screen in twips; the tool chosen raises Click and is
    // returned, 0 when the menu was closed without a choice.
    int PopupMenu(const std::string& band, int xTwips, int yTwips);
    // Keys that a tool's shortcut takes: the tool's Click; true when the key was used.
    bool preHandleKey(int keyCode, int shift);
    // Empties the bar and raises Reset, whose handler builds the program's bands again.
    void Reset();
    void RecalcLayout() { notify("Layout"); }
    // The customise dialog; PreCustomizeMenu may refuse it.
    bool Customize();

    // The layout of every band (or of one), with the tool states, in a text file of our own.
    bool saveLayout(const std::string& path) const;
    bool saveBand(const std::string& path, const std::string& band) const;
    // A file that cannot be read changes nothing and gives false.
    bool loadLayout(const std::string& path);

    CommandBarUser user();

private:
    friend class CommandBarUser;
    Tool& toolAt(int id);
    Band& bandAt(const std::string& name);
    bool writeLayout(const std::string& path, const std::vector<const Band*>& bands) const;
    bool writeLayoutText(std::ostream& out, const std::vector<const Band*>& bands) const;
    void raiseTool(Event event, int id);

    std::map<int, Tool> tools_;
    std::vector<Band> bands_;
    bool showToolTips_ = true;
};

class CommandBarUser : public ControlUser {
public:
    explicit CommandBarUser(CommandBar& bar) : ControlUser(bar), bar_(bar) {}
    // Clicks a tool: refused when it is disabled or hidden; Click. A sub-band tool opens its band.
    void click(int id);
    // Picks an entry of a combo tool: ComboSelChange.
    void chooseCombo(int id, int index);
    // Opens a menu band: BandOpen.
    void openBand(const std::string& band);
    // Moves the mouse over a tool: MouseEnter, and MenuItemEnter for a tool of a pop-up band.
    void hover(int id);
    // Drags a band to another docking place: BandMove.
    void moveBand(const std::string& band, const std::array<int, 6>& docking);

private:
    CommandBar& bar_;
};

}  // namespace platform::ui
