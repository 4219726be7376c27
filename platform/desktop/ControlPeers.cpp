// The peers of the standard controls.
#include "platform/desktop/ControlPeers.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <wx/checklst.h>
#include <wx/scrolwin.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>

#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MorePeers.h"
#include "platform/desktop/PaintedPeers.h"
#include "platform/desktop/StatusBarPeer.h"
#include "platform/desktop/SurfacePeer.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColors.h"
#include "platform/ui/TextBox.h"

namespace platform::desktop {

int shiftOf(const wxKeyboardState& state) {
    return (state.ShiftDown() ? ui::vbShiftMask : 0) | (state.ControlDown() ? ui::vbCtrlMask : 0) |
           (state.AltDown() ? ui::vbAltMask : 0);
}

int formKeyCode(int wxKey) {
    switch (wxKey) {
    case WXK_BACK: return ui::vbKeyBack;
    case WXK_TAB: return ui::vbKeyTab;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return ui::vbKeyReturn;
    case WXK_ESCAPE: return ui::vbKeyEscape;
    case WXK_PAGEUP: return ui::vbKeyPageUp;
    case WXK_PAGEDOWN: return ui::vbKeyPageDown;
    case WXK_END: return ui::vbKeyEnd;
    case WXK_HOME: return ui::vbKeyHome;
    case WXK_LEFT: return ui::vbKeyLeft;
    case WXK_UP: return ui::vbKeyUp;
    case WXK_RIGHT: return ui::vbKeyRight;
    case WXK_DOWN: return ui::vbKeyDown;
    case WXK_DELETE: return ui::vbKeyDelete;
    default: break;
    }
    if (wxKey >= WXK_F1 && wxKey <= WXK_F24) return ui::vbKeyF1 + (wxKey - WXK_F1);
    return 0;
}

// Keys go to the headless control: it decides what they do (validation, default and cancel buttons, the focus),
// and the widget then shows what the control has. `before` runs first on every key (a text box tells its control
// where the caret stands).
void bindKeys(ControlPeer& peer, wxWindow* widget, TypedCharacters characters, std::function<void()> before) {
    bindKeys(peer, widget, std::function<TypedCharacters()>([characters] { return characters; }), std::move(before));
}

namespace {

// Alt with a letter in a dialog is the access key of one of its captions, and the form alone decides what it does
// (moves to a field, presses a button); the toolkit would also type the letter or fire its own mnemonics. In the
// main window and its pages the letter opens a menu of the menu bar first.
bool takesAccessKeys(const ui::Control& control) {
    const ui::Form* form = control.form();
    return form && form != ui::mainForm() && !form->mdiChild();
}

}  // namespace

void bindKeys(ControlPeer& peer, wxWindow* widget, std::function<TypedCharacters()> charactersNow, std::function<void()> before) {
    widget->Bind(wxEVT_KEY_DOWN, [&peer, charactersNow, before](wxKeyEvent& e) {
        ui::Control* control = peer.control();
        if (!control) return;
        // Text the peer writes into an entry while the toolkit handles a key is reported as typed (the toolkit takes
        // any insertion then for the input method's): the widget keeps it, the control never hears it back.
        if (peer.settingWidgets()) {
            e.Skip();
            return;
        }
        if (before) before();
        const TypedCharacters characters = charactersNow();
        const int code = formKeyCode(e.GetKeyCode());
        const int shift = shiftOf(e);
        if (code == 0 || code == ui::vbKeyBack) {
            const bool plainCharacter = !e.ControlDown() && !e.AltDown();
            const wxChar typed = e.GetUnicodeKey();
            if (characters == TypedCharacters::EditWidget && (plainCharacter || code == ui::vbKeyBack)) {
                // Characters (and Backspace, which is one) arrive as the character event.
                e.Skip();
                return;
            }
            const bool accessKey = e.AltDown() && !e.ControlDown() && code == 0;
            if (characters == TypedCharacters::PickEntry && plainCharacter && typed > ' ' && typed < 127) {
                // The entry is read-only: the character never reaches it, the control picks an entry by it.
                const char c = static_cast<char>(e.ShiftDown() ? typed : std::tolower(static_cast<int>(typed)));
                guarded([&] { ui::NativeInput::typed(*control, c); });
            } else if (code == ui::vbKeyBack) {
                e.Skip();
            } else if (accessKey && typed > ' ' && typed < 127) {
                // The letter as the caption marks it, whatever the key's own code on this keyboard.
                guarded([&] { ui::NativeInput::keyPressed(*control, std::toupper(static_cast<int>(typed)), shift); });
            } else if (e.GetKeyCode() > 0 && e.GetKeyCode() < 128) {
                guarded([&] { ui::NativeInput::keyPressed(*control, std::toupper(e.GetKeyCode()), shift); });
            }
            // Alt with a letter is also the access key of a menu of the window's menu bar, which the toolkit opens.
            if (accessKey && !(peer.control() && takesAccessKeys(*peer.control()))) e.Skip();
            if (peer.control()) peer.sync();
            return;
        }
        guarded([&] { ui::NativeInput::keyPressed(*control, code, shift); });
        if (peer.control()) peer.sync();
    });
    widget->Bind(wxEVT_CHAR, [&peer, charactersNow](wxKeyEvent& e) {
        ui::Control* control = peer.control();
        if (!control || charactersNow() != TypedCharacters::EditWidget) {
            e.Skip();
            return;
        }
        const wxChar c = e.GetUnicodeKey();
        if (peer.settingWidgets()) {
            e.Skip();
            return;
        }
        // A letter with Alt or Ctrl is a command's key (an access key, a menu's), never typing.
        if (e.AltDown() || e.ControlDown()) return;
        // The forms' texts are single-byte; a character beyond them is left out.
        if (c == WXK_NONE || c >= 128) return;
        guarded([&] { ui::NativeInput::typed(*control, static_cast<char>(c)); });
        if (peer.control()) peer.sync();
    });
}

namespace {

// --- labels, frames, buttons ---

class LabelPeer : public ControlPeer {
public:
    LabelPeer(FormWindow& window, ui::Label& label) : ControlPeer(window, label) {
        text_ = new wxStaticText(parentWidgetOf(window, label), wxID_ANY, "", placeOf(label), wxDefaultSize,
                                 wxST_NO_AUTORESIZE);
    }
    wxWindow* widget() const override { return text_; }
    void sync() override {
        auto* label = static_cast<ui::Label*>(control_);
        if (!label) return;
        syncCommon(text_);
        if (text_->GetLabel() != labelText(label->caption())) text_->SetLabel(labelText(label->caption()));
        if (ui::wrapsCaption(*label)) text_->Wrap(toPixels(label->width()));
    }

private:
    wxStaticText* text_;
};

class FramePeer : public ControlPeer {
public:
    FramePeer(FormWindow& window, ui::Frame& frame) : ControlPeer(window, frame) {
        box_ = new wxStaticBox(parentWidgetOf(window, frame), wxID_ANY, "", placeOf(frame));
        box_->Lower();
    }
    wxWindow* widget() const override { return box_; }
    void sync() override {
        auto* frame = static_cast<ui::Frame*>(control_);
        if (!frame) return;
        syncCommon(box_);
        if (box_->GetLabel() != labelText(frame->caption())) box_->SetLabel(labelText(frame->caption()));
    }

private:
    wxStaticBox* box_;
};

class ButtonPeer : public ControlPeer {
public:
    ButtonPeer(FormWindow& window, ui::CommandButton& button) : ControlPeer(window, button) {
        button_ = new wxButton(parentWidgetOf(window, button), wxID_ANY, "", placeOf(button));
        button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { act<ui::Control>([](ui::Control& c) { ui::NativeInput::clicked(c); }); });
        bindKeys(*this, button_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return button_; }
    void sync() override {
        auto* button = static_cast<ui::CommandButton*>(control_);
        if (!button) return;
        // The caption before the size: the widget is measured with what it shows.
        if (button_->GetLabel() != labelText(button->caption())) button_->SetLabel(labelText(button->caption()));
        syncCommon(button_);
    }

private:
    wxButton* button_;
};

class CheckBoxPeer : public ControlPeer {
public:
    CheckBoxPeer(FormWindow& window, ui::CheckBox& box) : ControlPeer(window, box) {
        check_ = new wxCheckBox(parentWidgetOf(window, box), wxID_ANY, "", placeOf(box), wxDefaultSize,
                                wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
        check_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            act<ui::Control>([](ui::Control& c) { ui::NativeInput::clicked(c); });
            sync();  // the control decides the value a click gives
        });
        bindKeys(*this, check_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return check_; }
    // The toolkit lays its box and caption side by side and does not shorten the caption: narrower than both, the
    // parts get a negative width. The whole caption is shown.
    wxSize leastSize(wxWindow* widget) const override { return widget->GetBestSize(); }
    void sync() override {
        auto* box = static_cast<ui::CheckBox*>(control_);
        if (!box) return;
        // The caption first: the size given is measured on it.
        if (check_->GetLabel() != labelText(box->caption())) check_->SetLabel(labelText(box->caption()));
        syncCommon(check_);
        const int v = box->value();
        check_->Set3StateValue(v == ui::vbChecked ? wxCHK_CHECKED : (v == ui::vbGrayed ? wxCHK_UNDETERMINED : wxCHK_UNCHECKED));
    }

private:
    wxCheckBox* check_;
};

class OptionPeer : public ControlPeer {
public:
    OptionPeer(FormWindow& window, ui::OptionButton& option) : ControlPeer(window, option) {
        // Each button stands alone on screen: the headless group decides which one is on. The toolkit never clears
        // a radio button that is alone in its group (and sets it when it is made), so each has a hidden partner
        // that is set to clear it.
        off_ = new wxRadioButton(parentWidgetOf(window, option), wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
        off_->Hide();
        radio_ = new wxRadioButton(parentWidgetOf(window, option), wxID_ANY, "", placeOf(option), wxDefaultSize);
        radio_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            act<ui::Control>([](ui::Control& c) { ui::NativeInput::clicked(c); });
            sync();
        });
        bindKeys(*this, radio_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return radio_; }
    // The toolkit lays its box and caption side by side and does not shorten the caption: narrower than both, the
    // parts get a negative width. The whole caption is shown.
    wxSize leastSize(wxWindow* widget) const override { return widget->GetBestSize(); }
    void sync() override {
        auto* option = static_cast<ui::OptionButton*>(control_);
        if (!option) return;
        if (radio_->GetLabel() != labelText(option->caption())) radio_->SetLabel(labelText(option->caption()));
        syncCommon(radio_);
        if (radio_->GetValue() != option->value()) (option->value() ? radio_ : off_)->SetValue(true);
    }

private:
    wxRadioButton* off_;
    wxRadioButton* radio_;
};

// --- text and lists ---

class TextBoxPeer : public ControlPeer {
public:
    TextBoxPeer(FormWindow& window, ui::TextBox& box) : ControlPeer(window, box) {
        const long style = box.multiLine() ? wxTE_MULTILINE : 0;
        text_ = new wxTextCtrl(parentWidgetOf(window, box), wxID_ANY, "", placeOf(box), wxDefaultSize, style | wxTE_PROCESS_TAB);
        // The widget selects on its own (a click puts the caret, a drag, a double or a triple click selects), and
        // tells no one: before each step of the person's input the control learns where the caret and the
        // selection stand, so that the step acts on them and the widget, set from the control after the step,
        // keeps them.
        bindKeys(*this, text_, TypedCharacters::EditWidget, [this] { takeSelection(); });
        // A paste, a drop or an input method changes the widget's text directly; the caret stays where it put it.
        text_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            if (window_.applying()) return;
            const std::string edited = toUtf8(text_->GetValue());
            const int caret = static_cast<int>(text_->GetInsertionPoint());
            act<ui::TextBox>([&](ui::TextBox& box) {
                if (ui::NativeInput::edited(box, edited)) ui::NativeInput::selected(box, caret, 0);
            });
            sync();
        });
        // A click in the box: the focus first, then the press and the release, as the forms expect.
        text_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            e.Skip();
            takeSelection();
            const float x = static_cast<float>(toTwips(e.GetX())), y = static_cast<float>(toTwips(e.GetY()));
            act<ui::Control>([x, y](ui::Control& c) {
                if (!c.hasFocus()) ui::NativeInput::focused(c);
                ui::NativeInput::pressed(c, ui::vbLeftButton, 0, x, y);
            });
        });
        // The release comes once the toolkit has put the caret or made the selection of the press and the drag; a
        // click inside the selection puts the caret only as the toolkit itself handles the release, after this.
        text_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
            e.Skip();
            takeSelection();
            const float x = static_cast<float>(toTwips(e.GetX())), y = static_cast<float>(toTwips(e.GetY()));
            act<ui::Control>([x, y](ui::Control& c) {
                ui::NativeInput::released(c, ui::vbLeftButton, 0, x, y);
                ui::NativeInput::clickCompleted(c);
            });
            text_->CallAfter([this, life = std::weak_ptr<int>(life_)] {
                if (!life.expired()) takeSelection();
            });
        });
        text_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            if (window_.applying() || !control_ || control_->hasFocus()) return;
            takeSelection();
            act<ui::Control>([](ui::Control& c) { ui::NativeInput::focused(c); });
        });
    }
    wxWindow* widget() const override { return text_; }
    void sync() override {
        auto* box = static_cast<ui::TextBox*>(control_);
        if (!box) return;
        FormWindow::Applying applying(window_);
        syncCommon(text_);
        const wxString value = fromUtf8(box->text());
        const bool replaced = text_->GetValue() != value;
        if (replaced) text_->ChangeValue(value);
        text_->SetEditable(!box->locked());
        // The caret stands at the end the person moved (Shift+Home leaves it at the start).
        const long from = box->selStart(), to = box->selStart() + box->selLength();
        if (box->caretAtStart()) text_->SetSelection(to, from);
        else text_->SetSelection(from, to);
        // Text the program puts in a box of several lines is read from its first line, wherever the caret is left;
        // the toolkit would otherwise show the lines around the caret, the last ones.
        if (replaced && box->multiLine()) text_->ShowPosition(0);
    }

private:
    void takeSelection() {
        auto* box = static_cast<ui::TextBox*>(control_);
        if (!box || window_.applying()) return;
        long from = 0, to = 0;
        text_->GetSelection(&from, &to);
        if (from != box->selStart() || to - from != box->selLength())
            ui::NativeInput::selected(*box, static_cast<int>(from), static_cast<int>(to - from));
    }
    wxTextCtrl* text_;
    // Gone with the peer: a step left for after the toolkit's own handling does not outlive it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// An entry added is put in the widget once the handler that adds it is done: filled one by one, a list of ten
// thousand entries (the Output window's pipe numbers) was set and measured whole for each of them.
template <class Sync>
void syncUnlessEntryAdded(const ui::Change& change, bool& added, Sync sync) {
    if (change.property == "List") added = true;
    else sync();
}

// Entries whose parts are parted by tabs, shown in columns that line up: each part starts where the widest part
// before it in any entry ends, and no earlier than the list's tab stop (dialog units, four to a character). The
// toolkit's list would put each tab at the next multiple of eight spaces, which differs from entry to entry. The
// parts are moved on with hair spaces, the narrowest room the face has.
wxArrayString inColumns(const wxWindow& widget, const ui::ListBox& list, const wxArrayString& entries) {
    std::vector<std::vector<wxString>> parts;
    std::size_t columns = 0;
    for (const wxString& entry : entries) {
        const wxArrayString split = wxSplit(entry, '\t', '\0');
        parts.emplace_back(split.begin(), split.end());
        columns = std::max(columns, parts.back().size());
    }
    if (columns <= 1) return entries;
    const wxString hair(wchar_t(0x200A));
    const int hairWidth = std::max(1, widget.GetTextExtent(hair + hair).x / 2);
    const int gap = widget.GetTextExtent("  ").x;
    std::vector<int> starts(columns, 0);
    for (std::size_t column = 1; column < columns; ++column) {
        int start = column - 1 < list.tabStops().size() ? list.tabStops()[column - 1] * widget.GetCharWidth() / 4 : 0;
        for (const auto& entry : parts)
            if (entry.size() > column) start = std::max(start, starts[column - 1] + widget.GetTextExtent(entry[column - 1]).x + gap);
        starts[column] = start;
    }
    wxArrayString shown;
    for (const auto& entry : parts) {
        wxString line;
        for (std::size_t column = 0; column < entry.size(); ++column) {
            if (column > 0) {
                const int room = starts[column] - widget.GetTextExtent(line).x;
                line += room > 0 ? wxString(hair[0], static_cast<std::size_t>((room + hairWidth - 1) / hairWidth)) : wxString(' ');
            }
            line += entry[column];
        }
        shown.Add(line);
    }
    return shown;
}

void fillItems(wxItemContainer& items, const ui::ListControl& list) {
    wxArrayString wanted;
    for (int i = 0; i < list.listCount(); ++i) wanted.Add(fromUtf8(list.list(i)));
    if (const auto* box = dynamic_cast<const ui::ListBox*>(&list); box && dynamic_cast<wxWindow*>(&items))
        wanted = inColumns(*dynamic_cast<wxWindow*>(&items), *box, wanted);
    bool same = static_cast<int>(items.GetCount()) == list.listCount();
    for (int i = 0; same && i < list.listCount(); ++i) same = items.GetString(i) == wanted[i];
    if (!same) items.Set(wanted);
}

class ListBoxPeer : public ControlPeer {
public:
    ListBoxPeer(FormWindow& window, ui::ListBox& list) : ControlPeer(window, list) {
        const long select = list.multiSelect() == ui::vbMultiSelectSimple     ? wxLB_MULTIPLE
                            : list.multiSelect() == ui::vbMultiSelectExtended ? wxLB_EXTENDED
                                                                              : wxLB_SINGLE;
        // A check-box list shows each entry's check; the current entry is the highlighted one.
        if (list.style() == ui::vbListBoxCheckbox) {
            auto* checks = new wxCheckListBox(parentWidgetOf(window, list), wxID_ANY, placeOf(list), wxDefaultSize, 0, nullptr,
                                              wxLB_SINGLE);
            checks->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& e) {
                if (window_.applying()) return;
                const int index = e.GetInt();
                act<ui::ListBox>([index](ui::ListBox& l) { ui::NativeInput::performed(l, [&] { l.user().toggleCheck(index); }); });
            });
            list_ = checks;
        } else {
            list_ = new wxListBox(parentWidgetOf(window, list), wxID_ANY, placeOf(list), wxDefaultSize, 0, nullptr, select);
        }
        list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) {
            if (window_.applying()) return;
            const int index = clickedEntry(e.GetSelection());
            act<ui::ListControl>([index](ui::ListControl& l) { ui::NativeInput::chosen(l, index); });
            sync();
        });
        list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
            act<ui::Control>([](ui::Control& c) { ui::NativeInput::doubleClicked(c); });
        });
        bindKeys(*this, list_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return list_; }
    void changed(const ui::Change& change) override { syncUnlessEntryAdded(change, entriesAdded_, [this] { sync(); }); }
    void idle() override {
        if (entriesAdded_) sync();
    }
    void sync() override {
        entriesAdded_ = false;
        auto* list = static_cast<ui::ListBox*>(control_);
        if (!list) return;
        FormWindow::Applying applying(window_);
        syncCommon(list_);
        fillItems(*list_, *list);
        const int count = static_cast<int>(list_->GetCount());
        // Selecting an entry scrolls the toolkit's list to it (later, when it is drawn): a selection the program made
        // leaves the list at the top entry it asks for.
        bool selectionScrolled = false;
        if (auto* checks = dynamic_cast<wxCheckListBox*>(list_)) {
            for (int i = 0; i < count; ++i)
                if (checks->IsChecked(i) != list->selected(i)) checks->Check(i, list->selected(i));
        } else if (list->multiSelect() != ui::vbMultiSelectNone) {
            for (int i = 0; i < count; ++i)
                if (list_->IsSelected(i) != list->selected(i)) {
                    list_->SetSelection(i, list->selected(i));
                    selectionScrolled = true;
                }
        }
        if (list->multiSelect() == ui::vbMultiSelectNone || dynamic_cast<wxCheckListBox*>(list_)) {
            if (list->listIndex() >= 0 && list->listIndex() < count) list_->SetSelection(list->listIndex());
            else list_->SetSelection(wxNOT_FOUND);
        }
        // Scrolled only when the list asks for another top entry or the program selected entries: a person's own
        // scrolling stays until then.
        if ((list->topIndex() != shownTopIndex_ || selectionScrolled) && list->topIndex() >= 0 && list->topIndex() < count) {
            list_->SetFirstItem(list->topIndex());
            shownTopIndex_ = list->topIndex();
        }
    }

private:
    // A list where each click toggles one entry: the toolkit, clicked on an entry that is already selected, selects
    // that entry alone, and then names the first entry whose state changed. The entry the person toggled is the one
    // whose state alone differs from the list's, or else the one under the pointer.
    int clickedEntry(int reported) const {
        auto* list = static_cast<ui::ListBox*>(control_);
        if (!list || list->multiSelect() != ui::vbMultiSelectSimple || dynamic_cast<wxCheckListBox*>(list_)) return reported;
        const int count = std::min(static_cast<int>(list_->GetCount()), list->listCount());
        int changed = -1;
        int changes = 0;
        for (int i = 0; i < count; ++i)
            if (list_->IsSelected(i) != list->selected(i)) {
                changed = i;
                ++changes;
            }
        if (changes == 1) return changed;
        const int pointed = list_->HitTest(list_->ScreenToClient(wxGetMousePosition()));
        return pointed >= 0 && pointed < count ? pointed : reported;
    }

    wxListBox* list_;
    bool entriesAdded_ = false;
    int shownTopIndex_ = 0;
};

class ComboBoxPeer : public ControlPeer {
public:
    ComboBoxPeer(FormWindow& window, ui::ComboBox& combo) : ControlPeer(window, combo) {
        combo_ = new wxComboBox(parentWidgetOf(window, combo), wxID_ANY, "", placeOf(combo), wxDefaultSize, 0, nullptr,
                                combo.onlyChosen() ? wxCB_READONLY : 0);
        combo_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) {
            if (window_.applying()) return;
            const int index = e.GetSelection();
            act<ui::ListControl>([index](ui::ListControl& l) { ui::NativeInput::chosen(l, index); });
            sync();
        });
        // A form may make a list list-only after its widget stands (a unit list when it is filled).
        // The edit part selects on its own (the focus selects its whole text, a click puts the caret): before each
        // key the control learns where the caret and the selection stand, so that typing replaces what is selected.
        bindKeys(*this, combo_, std::function<TypedCharacters()>([this] {
                     return listOnly() ? TypedCharacters::PickEntry : TypedCharacters::EditWidget;
                 }),
                 [this] { takeSelection(); });
        // A click into the edit part (or Tab) puts the focus there: the control takes it, as typing goes to the
        // control that holds the focus.
        combo_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            if (window_.applying() || !control_ || control_->hasFocus()) return;
            act<ui::Control>([](ui::Control& c) { ui::NativeInput::focused(c); });
            takeSelection();
        });
    }
    wxWindow* widget() const override { return combo_; }
    void changed(const ui::Change& change) override { syncUnlessEntryAdded(change, entriesAdded_, [this] { sync(); }); }
    void idle() override {
        if (entriesAdded_) sync();
    }
    void sync() override {
        auto* combo = static_cast<ui::ComboBox*>(control_);
        entriesAdded_ = false;
        if (!combo) return;
        FormWindow::Applying applying(window_);
        syncCommon(combo_);
        if (combo_->IsEditable() == listOnly()) combo_->SetEditable(!listOnly());
        fillItems(*combo_, *combo);
        if (combo->listIndex() >= 0 && combo->listIndex() < static_cast<int>(combo_->GetCount()) && combo_->GetSelection() != combo->listIndex())
            combo_->SetSelection(combo->listIndex());
        const wxString text = fromUtf8(combo->text());
        if (combo_->GetValue() != text) combo_->ChangeValue(text);
        // Only a selection the control moved is shown: the widget's own (the whole text selected as the focus
        // comes) stays until the control hears of it before the next key.
        const std::pair<int, int> selection{combo->selStart(), combo->selLength()};
        if (!listOnly() && selection != shownSelection_) {
            combo_->SetSelection(selection.first, selection.first + selection.second);
            shownSelection_ = selection;
        }
    }

private:
    void takeSelection() {
        auto* combo = static_cast<ui::ComboBox*>(control_);
        if (!combo || listOnly() || window_.applying()) return;
        long from = 0, to = 0;
        combo_->GetSelection(&from, &to);
        if (from != combo->selStart() || to - from != combo->selLength())
            ui::NativeInput::selected(*combo, static_cast<int>(from), static_cast<int>(to - from));
        shownSelection_ = {combo->selStart(), combo->selLength()};
    }
    bool listOnly() const {
        const auto* combo = static_cast<const ui::ComboBox*>(control_);
        return combo && combo->onlyChosen();
    }
    wxComboBox* combo_;
    bool entriesAdded_ = false;
    std::pair<int, int> shownSelection_{-1, -1};
};

class ScrollBarPeer : public ControlPeer {
public:
    ScrollBarPeer(FormWindow& window, ui::ScrollBar& bar) : ControlPeer(window, bar) {
        const long style = bar.width() >= bar.height() ? wxSB_HORIZONTAL : wxSB_VERTICAL;
        bar_ = new wxScrollBar(parentWidgetOf(window, bar), wxID_ANY, placeOf(bar), wxDefaultSize, style);
        for (auto type : {wxEVT_SCROLL_CHANGED, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN})
            bar_->Bind(type, [this](wxScrollEvent& e) { scrolledTo(e.GetPosition()); });
    }
    wxWindow* widget() const override { return bar_; }
    // A bar shorter than its arrows and least thumb (laid out before its window had a size) has parts of negative
    // length: it is given its natural size, and stays shown.
    wxSize leastSize(wxWindow* widget) const override { return widget->GetBestSize(); }
    void sync() override {
        auto* bar = static_cast<ui::ScrollBar*>(control_);
        if (!bar) return;
        FormWindow::Applying applying(window_);
        syncCommon(bar_);
        const int low = std::min(bar->min(), bar->max());
        const int range = std::max(1, std::abs(bar->max() - bar->min()) + 1);
        // The thumb is the bar's page where it has one, as a window's visible part against all of it.
        const int page = bar->largeChange() > 1 ? std::min(bar->largeChange(), range) : std::max(1, range / 10);
        bar_->SetScrollbar(bar->value() - low, page, range + page - 1, page);
    }

private:
    void scrolledTo(int position) {
        if (window_.applying()) return;
        act<ui::RangeControl>([position](ui::RangeControl& bar) {
            ui::NativeInput::scrolled(bar, std::min(bar.min(), bar.max()) + position);
        });
        sync();
    }
    wxScrollBar* bar_;
};

}  // namespace

// --- the common part ---

wxSize ControlPeer::leastSize(wxWindow* widget) const {
    // A form's own compact sizes are kept (a text box a little lower than the theme's natural height, a button
    // narrower than its natural width draw well); a size squeezed below half the natural height either way, or four
    // lines of text for a widget whose natural size is its whole content (a table, a list), leaves the widget's
    // parts a negative room (a window laid out before it has its size), which the toolkit complains of.
    const int lines = 4 * widget->GetCharHeight();
    // A widget that scrolls its content holds scroll bars, whose arrows and thumb need about four lines (the
    // toolkit's own bars, those of a list or of a box of several lines, may ask a little more).
    const auto* text = dynamic_cast<wxTextCtrl*>(widget);
    if (dynamic_cast<wxScrollHelperBase*>(widget) || dynamic_cast<wxListBox*>(widget) || dynamic_cast<wxTreeCtrl*>(widget) ||
        (text && text->IsMultiLine())) {
        const wxSize least = toolkitLeastSize(widget);
        return {std::max(lines, least.x), std::max(lines, least.y)};
    }
    const wxSize natural = widget->GetBestSize();
    const int half = std::max(1, std::min((natural.y + 1) / 2, lines));
    return {std::min(half, natural.x), half};
}

wxSize ControlPeer::toolkitLeastSize(wxWindow* widget) {
    // Asked of the toolkit itself: its widgets' least sizes are not all known to the wrapper (a tab row's is taken
    // as its widest tab, not the sum of its tabs). The toolkit is loaded with the program, so its function is found
    // there.
    struct Requisition {
        int width, height;
    };
    using PreferredSize = void (*)(void* widget, Requisition* least, Requisition* natural);
    static const auto preferredSize = reinterpret_cast<PreferredSize>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_size"));
    if (!preferredSize || !widget->GetHandle()) return widget->GetBestSize();
    Requisition least{0, 0}, natural{0, 0};
    preferredSize(widget->GetHandle(), &least, &natural);
    return {least.width, least.height};
}

wxSize ControlPeer::sizeGiven(wxWindow* widget, wxSize wanted) const {
    wanted.IncTo(leastSize(widget));
    return wanted;
}

int toPixels(int twips) { return twips / std::max(1, ui::screen().twipsPerPixelX()); }
int toTwips(int pixels) { return pixels * ui::screen().twipsPerPixelX(); }

ControlPeer::ControlPeer(FormWindow& window, ui::Control& control) : window_(window), control_(&control) {
    ticket_ = control.subscribe([this](const ui::Change& change) {
        if (change.property == "Destroyed") {
            forget();
            return;
        }
        if (control_ && !ui::NativeInput::isEcho(*control_)) changed(change);
        // What a container holds is shown, placed and enabled with it (a tab dialog: with its current tab).
        static const std::set<std::string, std::less<>> reachInside{"Visible", "Enabled", "Left", "Top", "Tab"};
        if (control_ && reachInside.count(change.property)) window_.syncInside(*control_);
        // Only tables cover their neighbours (the stacked tables behind one tab strip).
        static const std::set<std::string, std::less<>> covering{"Visible", "Left", "Top", "Width", "Height"};
        if (control_ && covering.count(change.property) &&
            (dynamic_cast<const ui::Grid*>(control_) || dynamic_cast<const ui::ListBox*>(control_)))
            window_.syncCovered();
    }, true);
}

ControlPeer::~ControlPeer() {
    if (control_) control_->unsubscribe(ticket_);
}

void ControlPeer::forget() {
    control_ = nullptr;
    if (wxWindow* w = widget()) w->Hide();
    released();
}

void ControlPeer::detach() {
    if (control_) control_->unsubscribe(ticket_);
    control_ = nullptr;
    released();
}

bool ControlPeer::settingWidgets() const { return window_.applying(); }

void ControlPeer::sync() {
    if (wxWindow* w = widget(); w && control_) syncCommon(w);
}

void ControlPeer::syncCommon(wxWindow* widget) {
    if (!control_) return;
    const ui::Control& c = *control_;
    // The font before the size: a widget's least size is measured in its own font.
    const wxFont font = screenFont(c.font());
    if (widget->GetFont() != font) widget->SetFont(font);
    const wxPoint place = placeOf(c);
    const wxSize size = sizeGiven(widget, wxSize(toPixels(c.width()), toPixels(c.height())));
    if (widget->GetPosition() != place || widget->GetSize() != size) widget->SetSize(wxRect(place, size));
    const bool shown = isShown(c) && !isCoveredByTableInFront(c);
    if (widget->IsShown() != shown) widget->Show(shown);
    const bool enabled = c.isEffectivelyEnabled();
    if (widget->IsThisEnabled() != enabled) widget->Enable(enabled);
    const wxString tip = fromUtf8(c.toolTipText());
    if (widget->GetToolTipText() != tip) widget->SetToolTip(tip);
    // A colour the form chose itself is shown; a system colour is the theme's own, which the widget has already.
    if (c.backColor() >= 0) {
        const wxColour back = screenColour(c.backColor());
        if (widget->GetBackgroundColour() != back) widget->SetBackgroundColour(back);
    } else if (widget->UseBgCol()) {
        widget->SetBackgroundColour(wxNullColour);
    }
    if (c.foreColor() >= 0) {
        const wxColour fore = screenColour(c.foreColor());
        if (widget->GetForegroundColour() != fore) widget->SetForegroundColour(fore);
    }
}

wxWindow* parentWidgetOf(FormWindow& window, const ui::Control& control) {
    for (const ui::Control* c = control.container(); c; c = c->container())
        if (ControlPeer* peer = window.peerOf(*c); peer && dynamic_cast<SurfacePeer*>(peer)) return peer->widget();
    return window.client();
}

wxPoint placeOf(const ui::Control& control) {
    int left = control.left(), top = control.top();
    // Frames stand beside their controls on screen, so their controls are placed from the frame's corner; a picture
    // box is their parent window.
    for (const ui::Control* c = control.container(); c && !dynamic_cast<const ui::PictureBox*>(c); c = c->container()) {
        left += c->left();
        top += c->top();
    }
    return {toPixels(left), toPixels(top)};
}

bool isShown(const ui::Control& control) {
    if (!control.visible()) return false;
    for (const ui::Control* c = &control; c->container(); c = c->container())
        if (!c->container()->visible() || !c->container()->showsChild(*c)) return false;
    return true;
}

bool isCoveredByTableInFront(const ui::Control& control) {
    const ui::Form* form = control.form();
    if (!form || !control.visible()) return false;
    const int left = control.left(), top = control.top(), right = left + control.width(), bottom = top + control.height();
    for (const ui::Control* other : form->controls()) {
        if (!other || other == &control || other->container() != control.container() || other->zOrder() <= control.zOrder()) continue;
        if (!dynamic_cast<const ui::Grid*>(other) && !dynamic_cast<const ui::ListBox*>(other)) continue;
        if (!isShown(*other)) continue;
        // Covered up to a few pixels: the stacked tables of one section differ a little in their places and sizes.
        constexpr int kSlack = 150;
        if (other->left() <= left + kSlack && other->top() <= top + kSlack && other->left() + other->width() + kSlack >= right &&
            other->top() + other->height() + kSlack >= bottom)
            return true;
    }
    return false;
}

bool isPaintedOnBox(const ui::Control& control) {
    const bool paintable = dynamic_cast<const ui::Label*>(&control) || dynamic_cast<const ui::Image*>(&control) ||
                           dynamic_cast<const ui::Line*>(&control) || dynamic_cast<const ui::Shape*>(&control);
    return paintable && dynamic_cast<const ui::PictureBox*>(control.container());
}

wxFont screenFont(const ui::Font& font) {
    // The forms were designed in an 8-point sans-serif face; the screen shows the pinned sans-serif font.
    wxFontInfo info(std::max(6.0f, font.size));
    info.Family(wxFONTFAMILY_SWISS).Bold(font.bold).Italic(font.italic).Underlined(font.underline);
    return wxFont(info);
}

wxColour screenColour(std::int32_t color) {
    const std::uint32_t c = ui::displayedColor(color);
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                    static_cast<unsigned char>((c >> 16) & 0xFF));
}

wxString labelText(const std::string& caption) { return fromUtf8(caption); }

std::unique_ptr<ControlPeer> makePeer(FormWindow& window, ui::Control& control) {
    if (isPaintedOnBox(control)) return nullptr;
    if (auto* box = dynamic_cast<ui::PictureBox*>(&control)) return std::make_unique<SurfacePeer>(window, *box);
    if (auto* bar = dynamic_cast<ui::StatusBar*>(&control)) return std::make_unique<StatusBarPeer>(window, *bar);
    if (auto* label = dynamic_cast<ui::Label*>(&control)) return std::make_unique<LabelPeer>(window, *label);
    if (auto* frame = dynamic_cast<ui::Frame*>(&control)) return std::make_unique<FramePeer>(window, *frame);
    if (auto* button = dynamic_cast<ui::CommandButton*>(&control)) return std::make_unique<ButtonPeer>(window, *button);
    if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) return std::make_unique<CheckBoxPeer>(window, *check);
    if (auto* option = dynamic_cast<ui::OptionButton*>(&control)) return std::make_unique<OptionPeer>(window, *option);
    if (auto* text = dynamic_cast<ui::TextBox*>(&control)) return std::make_unique<TextBoxPeer>(window, *text);
    if (auto* list = dynamic_cast<ui::ListBox*>(&control)) return std::make_unique<ListBoxPeer>(window, *list);
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) return std::make_unique<ComboBoxPeer>(window, *combo);
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(&control)) return std::make_unique<ScrollBarPeer>(window, *bar);
    if (auto peer = makePaintedPeer(window, control)) return peer;
    return makeMorePeer(window, control);
}

}  // namespace platform::desktop
