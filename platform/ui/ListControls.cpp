// Entries, current entry and selection of list and combo boxes, and a person's choices in them.
#include "platform/ui/ListControls.h"

#include "platform/Clock.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

// An empty list refuses every index, and -1 is refused too, so callers that accept "no entry" must
// test for -1 before they call this.
void ListControl::checkIndex(int index) const {
    if (index < 0 || index >= listCount())
        throw std::out_of_range(name() + ": entry " + std::to_string(index) + " of " + std::to_string(listCount()));
}

// With at left at -1 the entry goes to the end, or to its sorted place if sorted_ is set; an
// explicit position wins over sorting. An at equal to listCount() is valid and appends.
void ListControl::AddItem(std::string text, int at) {
    if (at < -1 || at > listCount())
        throw std::out_of_range(name() + ": AddItem at " + std::to_string(at) + " of " + std::to_string(listCount()));
    int position = at;
    if (position == -1) {
        position = listCount();
        if (sorted_) {
            // The list control sorts without regard to case.
            auto lower = [](std::string s) {
                for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return s;
            };
            // In a sorted list of "Apple" and "cherry", adding "Banana" passes "apple", stops at
            // "cherry" and gives position 1. Because the scan uses <=, a new entry lands after
            // those equal to it, so duplicates keep the order in which they were added.
            const std::string key = lower(text);
            position = 0;
            while (position < listCount() && lower(entries_[static_cast<std::size_t>(position)].text) <= key) ++position;
        }
    }
    entries_.insert(entries_.begin() + position, ListEntry{std::move(text), 0, false});
    // The current entry stays the same entry, only its number shifts, so neither currentChanged()
    // nor Click follows. With no current entry, -1 is below every position and stays put.
    if (listIndex_ >= position) ++listIndex_;
    newIndex_ = position;
    notify("List", position);
}

void ListControl::RemoveItem(int index) {
    checkIndex(index);
    entries_.erase(entries_.begin() + index);
    // Removing the current entry leaves none current; removing one above it only renumbers, so
    // with entry 3 current, removing entry 1 makes it 2. No Click is raised in either case.
    if (listIndex_ == index) {
        listIndex_ = -1;
        currentChanged();
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    notify("List", index);
}

void ListControl::Clear() {
    entries_.clear();
    // The index must be reset before currentChanged(), because the combo box's version reads
    // entries_ at listIndex_ and the entries are already gone.
    listIndex_ = -1;
    newIndex_ = -1;
    currentChanged();
    notify("List");
}

// The reference points into entries_, so copy the text before adding or removing entries.
const std::string& ListControl::list(int index) const {
    checkIndex(index);
    return entries_[static_cast<std::size_t>(index)].text;
}

void ListControl::setList(int index, std::string text) {
    checkIndex(index);
    entries_[static_cast<std::size_t>(index)].text = std::move(text);
    // A combo box shows the text of its current entry, so renaming that entry has to reach the
    // shown text as well. The entry keeps its position even in a sorted list.
    if (index == listIndex_) currentChanged();
    notify("List", index);
}

int32_t ListControl::itemData(int index) const {
    checkIndex(index);
    return entries_[static_cast<std::size_t>(index)].itemData;
}

void ListControl::setItemData(int index, int32_t value) {
    checkIndex(index);
    entries_[static_cast<std::size_t>(index)].itemData = value;
}

// Takes -1 for "no current entry". Setting the index it already has does nothing, so handlers that
// set it again do not loop. Click comes last, when the index and all that depends on it are
// already up to date.
void ListControl::setListIndex(int index) {
    if (index != -1) checkIndex(index);
    if (index == listIndex_) return;
    listIndex_ = index;
    currentChanged();
    notify("ListIndex");
    raise(Event::Click);
}

// The comparison is exact, including case, unlike the sorting in AddItem. Among duplicates the
// first one is found, and -1 means none.
int ListControl::indexOf(const std::string& text) const {
    for (int i = 0; i < listCount(); ++i)
        if (entries_[static_cast<std::size_t>(i)].text == text) return i;
    return -1;
}

ListBox::ListBox(Form* form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
}

// In a standard single-select list the current entry is the selection, and the entries' own
// selected flags are not consulted. Check box and multi-select lists use the flags, independent of
// listIndex_.
bool ListBox::selected(int index) const {
    checkIndex(index);
    if (style_ == vbListBoxStandard && multiSelect_ == vbMultiSelectNone) return index == listIndex_;
    return entries_[static_cast<std::size_t>(index)].selected;
}

void ListBox::setSelected(int index, bool on) {
    checkIndex(index);
    if (style_ == vbListBoxStandard && multiSelect_ == vbMultiSelectNone) {
        // Switching off an entry that is not current changes nothing; switching off the current
        // one leaves the list without a current entry.
        if (on) setListIndex(index);
        else if (listIndex_ == index) setListIndex(-1);
        return;
    }
    auto& entry = entries_[static_cast<std::size_t>(index)];
    // Only a real change raises an event, so a handler may set the same state again without
    // recursion.
    if (entry.selected == on) return;
    entry.selected = on;
    notify("Selected", index);
    EventArgs args = argsWithIndex();
    // The changed entry need not be the current one, so the event carries its index.
    args.item = index;
    raise(style_ == vbListBoxCheckbox ? Event::ItemCheck : Event::Click, args);
}

int ListBox::selCount() const {
    if (style_ == vbListBoxStandard && multiSelect_ == vbMultiSelectNone) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const ListEntry& e) { return e.selected; }));
}

void ListBox::setTopIndex(int index) {
    checkIndex(index);
    topIndex_ = index;
    notify("TopIndex");
}

void ListBox::setListIndex(int index) {
    // In an extended multi-select list, moving the current entry selects it alone.
    if (multiSelect_ == vbMultiSelectExtended && style_ == vbListBoxStandard && index >= 0) {
        // Checked before the loop, so that a bad index throws while the old selection is still
        // intact.
        checkIndex(index);
        for (int i = 0; i < listCount(); ++i) {
            auto& entry = entries_[static_cast<std::size_t>(i)];
            // Only entries whose flag flips are reported: moving from entry 1 to entry 4 notifies
            // for those two alone.
            if (entry.selected != (i == index)) {
                entry.selected = i == index;
                notify("Selected", i);
            }
        }
    }
    ListControl::setListIndex(index);
}

void ListBox::keyAction(int keyCode, int) {
    // The steps below count on at least one entry; in an empty list, Home would ask for entry 0
    // and throw.
    if (listCount() == 0) return;
    // Keys that are not handled leave next unchanged and so do nothing. With no current entry,
    // both Down (-1 + 1) and Up (-2 raised to 0) go to the first entry.
    int next = listIndex_;
    if (keyCode == vbKeyDown) next = std::min(listIndex_ + 1, listCount() - 1);
    else if (keyCode == vbKeyUp) next = std::max(listIndex_ - 1, 0);
    else if (keyCode == vbKeyHome) next = 0;
    else if (keyCode == vbKeyEnd) next = listCount() - 1;
    else if (keyCode == vbKeySpace && listIndex_ >= 0 && (style_ == vbListBoxCheckbox || multiSelect_ == vbMultiSelectSimple)) {
        setSelected(listIndex_, !selected(listIndex_));
        return;
    }
    if (next != listIndex_) setListIndex(next);
}

ListBoxUser ListBox::user() { return ListBoxUser(*this); }

// Plays a mouse click on an entry: focus, MouseDown, the change, MouseUp. MouseDown handlers
// therefore still see the old selection, MouseUp handlers the new one. A bad index gives
// UserActionError before any event is raised.
void ListBoxUser::choose(int index) {
    list_.requireUsable("choose in");
    if (index < 0 || index >= list_.listCount())
        throw UserActionError(list_.name() + " has no entry " + std::to_string(index));
    if (!list_.hasFocus()) list_.SetFocus();
    EventArgs down;
    down.button = vbLeftButton;
    list_.raise(Event::MouseDown, down);
    if (list_.style() == vbListBoxStandard && list_.multiSelect() == vbMultiSelectSimple) {
        // In a simple multi-select list a click toggles the entry and leaves the others alone, and
        // the current entry then follows the click.
        list_.setSelected(index, !list_.selected(index));
        if (list_.listIndex() != index) list_.setListIndex(index);
    } else {
        list_.setListIndex(index);
    }
    EventArgs up = down;
    list_.raise(Event::MouseUp, up);
}

void ListBoxUser::choose(const std::string& text) {
    const int index = list_.indexOf(text);
    if (index < 0) throw UserActionError(list_.name() + " has no entry \"" + text + "\"");
    choose(index);
}

void ListBoxUser::toggleCheck(int index) {
    list_.requireUsable("check in");
    if (list_.style() != vbListBoxCheckbox) throw UserActionError(list_.name() + " has no check boxes");
    if (index < 0 || index >= list_.listCount())
        throw UserActionError(list_.name() + " has no entry " + std::to_string(index));
    if (!list_.hasFocus()) list_.SetFocus();
    // The check changes before the current entry moves, so ItemCheck is raised ahead of the Click
    // that comes with a new current entry.
    list_.setSelected(index, !list_.selected(index));
    if (list_.listIndex() != index) list_.setListIndex(index);
}

void ListBoxUser::doubleClick(int index) {
    // A double click contains a full single click first; if that throws, DblClick is not raised.
    choose(index);
    list_.raise(Event::DblClick);
}

ComboBox::ComboBox(Form* form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
}

void ComboBox::setStyle(int style) {
    if (style == style_) return;
    style_ = style;
    notify("Style");
}

void ComboBox::setOnlyChosen(bool on) {
    if (on == onlyChosen_) return;
    onlyChosen_ = on;
    notify("OnlyChosen");
}

std::string ComboBox::text() const {
    // In the drop-down list style the text is derived from the current entry and text_ is not
    // used; without a current entry it is empty.
    if (style_ == vbComboDropdownList) return listIndex_ >= 0 ? entries_[static_cast<std::size_t>(listIndex_)].text : std::string();
    return text_;
}

void ComboBox::setText(std::string text) {
    if (style_ == vbComboDropdownList) {
        const int index = indexOf(text);
        // A drop-down list can only show its entries, so setting its text means choosing the first
        // entry that equals it. Text that matches none is ignored.
        if (index >= 0) setListIndex(index);
        return;
    }
    // Set before the comparison, so the caret goes to the end even if the text stays the same.
    edit_ = TextSelection{static_cast<int>(text.size()), 0, false};
    if (text == text_) return;
    text_ = std::move(text);
    const int index = indexOf(text_);
    if (index != listIndex_) {
        // Written directly rather than through setListIndex(), so text that happens to match an
        // entry makes it current without raising Click. Text that matches none leaves -1.
        listIndex_ = index;
        notify("ListIndex");
    }
    notify("Text");
    raise(Event::Change);
}

void ComboBox::setLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    notify("Locked");
}

void ComboBox::currentChanged() {
    if (style_ == vbComboDropdownList) {
        notify("Text");
        return;
    }
    // With no current entry the edit text stays as it is, so removing the current entry or
    // clearing the list does not wipe what the box shows.
    const std::string next = listIndex_ >= 0 ? entries_[static_cast<std::size_t>(listIndex_)].text : text_;
    if (next != text_) {
        text_ = next;
        edit_ = TextSelection{static_cast<int>(text_.size()), 0, false};
        notify("Text");
    }
}

void ComboBox::setSelStart(int start) {
    // Moving the start also drops the selection. In "kPa" a start of 5 becomes 3, the end of the
    // text.
    edit_ = TextSelection{std::clamp(start, 0, static_cast<int>(text_.size())), 0, false};
    notify("SelStart");
}

void ComboBox::setSelLength(int length) {
    // The limit depends on the start, so set the start first: in "kPa" with start 1, a length of 9
    // becomes 2.
    edit_.length = std::clamp(length, 0, static_cast<int>(text_.size()) - edit_.start);
    edit_.caretAtStart = false;
    notify("SelLength");
}

void ComboBox::keyAction(int keyCode, int shift) {
    if (locked_) return;
    if (keyCode == vbKeyF4) {
        droppedDown_ = !droppedDown_;
        if (droppedDown_) raise(Event::DropDown);
        notify("DroppedDown");
        return;
    }
    if (!onlyChosen()) {
        // The edit part gets the key first; only keys that move() does not take go on to Delete
        // and to stepping through the list.
        if (edit_.move(keyCode, shift & vbShiftMask, static_cast<int>(text_.size()))) {
            notify("SelStart");
            return;
        }
        if (keyCode == vbKeyDelete) {
            // Without a selection, Delete selects the one character after the caret and then
            // replaces it with nothing.
            if (edit_.length == 0) edit_.length = 1;
            typeOver("");
            return;
        }
    }
    if (listCount() == 0) return;
    if (keyCode == vbKeyDown) setListIndex(std::min(listIndex_ + 1, listCount() - 1));
    else if (keyCode == vbKeyUp) setListIndex(std::max(listIndex_ - 1, 0));
}

void ComboBox::characterAction(char character) {
    if (locked_) return;
    if (onlyChosen()) {
        pickByTyping(character);
        return;
    }
    if (character == '\b') {
        // Backspace selects the character before the caret, then removes it: "kPa" with the caret
        // at 2 selects the "P" and leaves "ka". At the start of the text there is nothing to
        // select.
        if (edit_.length == 0 && edit_.start > 0) edit_ = TextSelection{edit_.start - 1, 1, false};
        // The cast matters where char is signed: bytes above 127 would otherwise be negative and
        // be dropped as control characters.
        typeOver("");
    } else if (static_cast<unsigned char>(character) >= 32) {
        typeOver(std::string(1, character));
    }
}

void ComboBox::typeOver(const std::string& typed) {
    // Works on a copy because setText() puts the caret at the end of the text; the copy holds the
    // place where typing should go on and is put back afterwards.
    TextSelection after = edit_;
    const std::string next = after.replace(text_, typed);
    setText(next);
    // A Change handler may have put another text in its place, with the caret at its end.
    if (text_ == next) edit_ = after;
    notify("SelStart");
}

void ComboBox::pickByTyping(char character) {
    if (listCount() == 0 || static_cast<unsigned char>(character) < 32) return;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const auto begins = [&](int i, const std::string& prefix) {
        const std::string& t = entries_[static_cast<std::size_t>(i)].text;
        if (t.size() < prefix.size()) return false;
        for (std::size_t k = 0; k < prefix.size(); ++k)
            if (lower(t[k]) != prefix[k]) return false;
        return true;
    };
    // Keys typed in quick succession spell the start of an entry ("kp" reaches kPa); after a pause a key starts again.
    constexpr double kTypingPause = 1.0;
    const double now = platform::Timer();
    // A clock reading below the last one also starts again, since the negative difference would
    // never exceed the pause.
    if (now < typedAt_ || now - typedAt_ > kTypingPause) typed_.clear();
    typedAt_ = now;
    // Stored in lower case, so begins() has to lower only the entry's side.
    typed_.push_back(lower(character));
    // One letter, or the same letter again and again, steps through the entries that begin with it.
    const bool oneLetter = typed_.find_first_not_of(typed_[0]) == std::string::npos;
    if (!oneLetter) {
        for (int step = 0; step < listCount(); ++step) {
            // Starts at the current entry itself, so it stays if it still fits the longer
            // beginning. With "kg" and "kPa", typing "k" reaches "kg"; "p" then makes "kp", which
            // "kg" fails and "kPa" meets.
            const int i = (std::max(listIndex_, 0) + step) % listCount();
            if (begins(i, typed_)) {
                setListIndex(i);
                return;
            }
        }
        // No entry begins with what was typed: the last key starts a new beginning.
        typed_.assign(1, lower(character));
    }
    for (int step = 1; step <= listCount(); ++step) {
        // Starts one past the current entry, so repeating a letter moves on, and wraps round to
        // end at the current entry. From -1 the first step looks at entry 0.
        const int i = (std::max(listIndex_, -1) + step) % listCount();
        if (begins(i, typed_.substr(0, 1))) {
            setListIndex(i);
            return;
        }
    }
}

ComboBoxUser ComboBox::user() { return ComboBoxUser(*this); }

void ComboBoxUser::choose(int index) {
    combo_.requireUsable("choose in");
    if (combo_.locked()) throw UserActionError("cannot choose in " + combo_.name() + ": it is read-only");
    if (index < 0 || index >= combo_.listCount())
        throw UserActionError(combo_.name() + " has no entry " + std::to_string(index));
    if (!combo_.hasFocus()) combo_.SetFocus();
    // Raised before the choice, so a handler can still act on the list; setListIndex() checks the
    // index again afterwards.
    combo_.raise(Event::DropDown);
    if (combo_.listIndex() == index && combo_.style() != vbComboDropdownList && combo_.text() != combo_.list(index)) {
        // The edit text was changed by typing: choosing the entry again restores it.
        combo_.listIndex_ = -1;
    }
    combo_.setListIndex(index);
}

void ComboBoxUser::choose(const std::string& text) {
    const int index = combo_.indexOf(text);
    if (index < 0) throw UserActionError(combo_.name() + " has no entry \"" + text + "\"");
    choose(index);
}

void ComboBoxUser::type(const std::string& text) {
    combo_.requireUsable("type into");
    if (combo_.locked()) throw UserActionError("cannot type into " + combo_.name() + ": it is read-only");
    if (!combo_.hasFocus()) combo_.SetFocus();
    // Typing replaces the old text rather than adding to it. Where only entries can be chosen, the
    // characters search the list instead.
    if (!combo_.onlyChosen()) combo_.setText("");
    for (char c : text) combo_.userCharacter(c);
}

}  // namespace platform::ui
