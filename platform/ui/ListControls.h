// List boxes and combo boxes: entries with 32-bit item data, the current entry and the selection.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/TextSelection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

struct ListEntry {
    std::string text;
    int32_t itemData = 0;
    bool selected = false;
};

// What list and combo boxes share. Entries count from 0; an index outside the entries is a
// std::out_of_range, as the platform's "invalid property array index" error.
class ListControl : public Control {
public:
    using Control::Control;

    // Adds at the position (−1: at the end, or in order when sorted); NewIndex tells where.
    void AddItem(std::string text, int at = -1);
    void RemoveItem(int index);
    void Clear();
    int listCount() const { return static_cast<int>(entries_.size()); }
    const std::string& list(int index) const;
    void setList(int index, std::string text);
    int32_t itemData(int index) const;
    void setItemData(int index, int32_t value);
    int newIndex() const { return newIndex_; }
    int listIndex() const { return listIndex_; }
    // Raises Click when the current entry changes, as a user's choice does.
    virtual void setListIndex(int index);
    bool sorted() const { return sorted_; }
    void setSorted(bool on) { sorted_ = on; }
    const std::vector<ListEntry>& entries() const { return entries_; }
    // The first entry whose text equals the text exactly; −1 when none.
    int indexOf(const std::string& text) const;

protected:
    void checkIndex(int index) const;
    virtual void currentChanged() {}
    std::vector<ListEntry> entries_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
};

enum ListStyle : int { vbListBoxStandard = 0, vbListBoxCheckbox = 1 };
enum MultiSelect : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

class ListBoxUser;

class ListBox : public ListControl {
public:
    ListBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "ListBox"; }

    int style() const { return style_; }
    void setStyle(int style) { style_ = style; }
    int multiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode) { multiSelect_ = mode; }
    // Whether the entry is selected (in a check-box list: checked). In a single-select list only the
    // current entry is selected.
    bool selected(int index) const;
    // Raises ItemCheck for a check-box list and Click otherwise, when the state changes.
    void setSelected(int index, bool on);
    int selCount() const;
    int topIndex() const { return topIndex_; }
    void setTopIndex(int index);
    // Tab stops inside entry texts, in dialog units.
    const std::vector<int>& tabStops() const { return tabStops_; }
    void setTabStops(std::vector<int> stops) { tabStops_ = std::move(stops); notify("TabStops"); }
    int horizontalExtent() const { return horizontalExtent_; }
    void setHorizontalExtent(int pixels) { horizontalExtent_ = pixels; notify("HorizontalExtent"); }

    void setListIndex(int index) override;
    ListBoxUser user();
    void keyAction(int keyCode, int shift) override;

private:
    int style_ = vbListBoxStandard;
    int multiSelect_ = vbMultiSelectNone;
    int topIndex_ = 0;
    std::vector<int> tabStops_;
    int horizontalExtent_ = 0;
};

class ListBoxUser : public ControlUser {
public:
    explicit ListBoxUser(ListBox& list) : ControlUser(list), list_(list) {}
    // Clicks the entry: it becomes current (and, in a multi-select list, its selection flips).
    void choose(int index);
    void choose(const std::string& text);
    // Clicks the entry's check box in a check-box list.
    void toggleCheck(int index);
    void doubleClick(int index);

private:
    ListBox& list_;
};

enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ComboBoxUser;

class ComboBox : public ListControl {
public:
    ComboBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "ComboBox"; }

    int style() const { return style_; }
    // Raises no event: the edit part's text stays as it was, a drop-down list showing its current entry.
    void setStyle(int style);
    // Whether the person can only choose an entry (a drop-down list, or a list whose entries are the only sound
    // values, such as a unit list): a typed letter picks the next entry that begins with it, keys typed in quick
    // succession the first entry that begins with them all, any other character is ignored, and the edit part
    // cannot be typed into. The program's own text and Clear work as the style says.
    bool onlyChosen() const { return style_ == vbComboDropdownList || onlyChosen_; }
    void setOnlyChosen(bool on);
    // A drop-down list shows its current entry; the others their edit text.
    std::string text() const;
    // Raises Change. A drop-down list takes only the text of one of its entries (it becomes
    // current, raising Click) and ignores any other text.
    void setText(std::string text);
    // The read-only state of the edit part.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    bool droppedDown() const { return droppedDown_; }
    // The caret and the selection of the edit part, which typing replaces; the program's text puts the caret at
    // its end.
    int selStart() const { return edit_.start; }
    int selLength() const { return edit_.length; }
    void setSelStart(int start);
    void setSelLength(int length);

    ComboBoxUser user();
    void keyAction(int keyCode, int shift) override;
    void characterAction(char character) override;

protected:
    void currentChanged() override;

private:
    friend class ComboBoxUser;
    void pickByTyping(char character);
    // Replaces the selection of the edit part by what was typed, the caret after it.
    void typeOver(const std::string& typed);
    int style_ = vbComboDropdown;
    // What was typed into a list-only combo in quick succession, lower case, and when its last key came.
    std::string typed_;
    double typedAt_ = -1.0e9;
    std::string text_;
    TextSelection edit_;
    bool locked_ = false;
    bool onlyChosen_ = false;
    bool droppedDown_ = false;
};

class ComboBoxUser : public ControlUser {
public:
    explicit ComboBoxUser(ComboBox& combo) : ControlUser(combo), combo_(combo) {}
    // Opens the list and picks the entry (by index or exact text).
    void choose(int index);
    void choose(const std::string& text);
    // Types over the edit part of an editable combo.
    void type(const std::string& text);

private:
    ComboBox& combo_;
};

}  // namespace platform::ui
