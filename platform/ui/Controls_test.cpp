#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

class Panel : public Form {
public:
    Panel() : Form("Panel") {
        for (int i = 0; i < 3; ++i) OPT_Kind[i].setContainer(&FRA_Kind);
    }
    Frame FRA_Kind{this, "FRA_Kind"};
    ControlArray<OptionButton> OPT_Kind{this, "OPT_Kind", {0, 1, 2}};
    OptionButton OPT_Other{this, "OPT_Other"};
    CheckBox CHK_On{this, "CHK_On"};
    ListBox LST_Items{this, "LST_Items"};
    ComboBox CMB_Units{this, "CMB_Units"};
    TextBox TXT_Value{this, "TXT_Value"};
};

TEST(Controls, OptionButtonsRaiseClickOnlyWhenTurnedOnAndStayExclusiveInTheirContainer) {
    Panel p;
    std::vector<int> clicks;
    p.OPT_Kind.on(Event::Click, [&](EventArgs& e) { clicks.push_back(e.index); });
    p.OPT_Other.setValue(true);
    p.OPT_Kind[1].setValue(true);
    p.OPT_Kind[1].setValue(true);  // no change, no Click
    p.OPT_Kind[2].setValue(true);
    p.OPT_Kind[2].setValue(false);  // turning off raises nothing
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(p.OPT_Kind[1].value());
    EXPECT_TRUE(p.OPT_Other.value());  // another container: another group
}

TEST(Controls, CheckBoxValueFromCodeRaisesClickOnChangeAndUserClickToggles) {
    Panel p;
    p.Show();
    int clicks = 0;
    p.CHK_On.on(Event::Click, [&](EventArgs&) { ++clicks; });
    p.CHK_On.setValue(vbChecked);
    p.CHK_On.setValue(vbChecked);
    p.CHK_On.setValue(vbGrayed);
    p.CHK_On.user().click();  // grey goes to checked
    EXPECT_EQ(p.CHK_On.value(), vbChecked);
    EXPECT_EQ(clicks, 3);
}

TEST(Controls, ListIndexFromCodeRaisesClickOnlyWhenItChanges) {
    Panel p;
    int clicks = 0;
    p.LST_Items.on(Event::Click, [&](EventArgs&) { ++clicks; });
    p.LST_Items.AddItem("b");
    p.LST_Items.AddItem("a", 0);
    EXPECT_EQ(p.LST_Items.newIndex(), 0);
    p.LST_Items.setItemData(1, 42);
    p.LST_Items.setListIndex(1);
    p.LST_Items.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(p.LST_Items.itemData(p.LST_Items.listIndex()), 42);
    p.LST_Items.RemoveItem(1);
    EXPECT_EQ(p.LST_Items.listIndex(), -1);
    EXPECT_THROW(p.LST_Items.list(5), std::out_of_range);
}

TEST(Controls, MultiSelectAndCheckListsKeepTheirOwnSelection) {
    Panel p;
    p.Show();
    p.LST_Items.setStyle(vbListBoxCheckbox);
    for (const char* t : {"x", "y", "z"}) p.LST_Items.AddItem(t);
    std::vector<int> checks;
    p.LST_Items.on(Event::ItemCheck, [&](EventArgs& e) { checks.push_back(e.item); });
    p.LST_Items.user().toggleCheck(2);
    p.LST_Items.setSelected(0, true);
    EXPECT_EQ(p.LST_Items.selCount(), 2);
    EXPECT_EQ(checks, (std::vector<int>{2, 0}));
    EXPECT_EQ(p.LST_Items.listIndex(), 2);
}

TEST(Controls, ComboStylesTreatTextAsTheyDo) {
    Panel p;
    p.Show();
    for (const char* t : {"feet", "meters"}) p.CMB_Units.AddItem(t);
    p.CMB_Units.setStyle(vbComboDropdownList);
    p.CMB_Units.setText("inches");  // not an entry: ignored
    EXPECT_EQ(p.CMB_Units.listIndex(), -1);
    std::vector<std::string> events;
    p.CMB_Units.on(Event::Click, [&](EventArgs&) { events.push_back("Click " + p.CMB_Units.text()); });
    p.CMB_Units.on(Event::Change, [&](EventArgs&) { events.push_back("Change"); });
    p.CMB_Units.user().choose("meters");
    EXPECT_EQ(events, (std::vector<std::string>{"Click meters"}));

    p.CMB_Units.setStyle(vbComboDropdown);
    events.clear();
    p.CMB_Units.user().type("ft");
    EXPECT_EQ(p.CMB_Units.text(), "ft");
    EXPECT_EQ(p.CMB_Units.listIndex(), -1);
    EXPECT_EQ(events.back(), "Change");
}

TEST(Controls, ShiftWithAMovementKeySelectsFromWhereTheCaretWasAndTypingReplacesTheSelection) {
    struct Case {
        std::vector<std::pair<int, int>> keys;
        const char* after;  // the text once "7" is typed
    };
    const Case cases[] = {
        {{{vbKeyEnd, 0}, {vbKeyHome, vbShiftMask}}, "7"},
        {{{vbKeyHome, 0}, {vbKeyEnd, vbShiftMask}}, "7"},
        {{{vbKeyEnd, 0}, {vbKeyLeft, vbShiftMask}, {vbKeyLeft, vbShiftMask}}, "157"},
        {{{vbKeyHome, 0}, {vbKeyRight, vbShiftMask}}, "7500"},
        // Back over the anchor: the selection turns to the other side of it.
        {{{vbKeyLeft, 0}, {vbKeyLeft, 0}, {vbKeyRight, vbShiftMask}, {vbKeyLeft, vbShiftMask}, {vbKeyLeft, vbShiftMask}}, "1700"},
        // Shift+Home, then Shift+End from the start: from the anchor to the end.
        {{{vbKeyLeft, 0}, {vbKeyHome, vbShiftMask}, {vbKeyEnd, vbShiftMask}}, "1507"},
        {{{vbKeyEnd, 0}, {vbKeyHome, vbShiftMask}, {vbKeyRight, 0}}, "15007"},
    };
    // A text box and the edit part of a combo box edit alike.
    for (const Case& c : cases) {
        Panel p;
        p.Show();
        p.TXT_Value.setText("1500");
        p.CMB_Units.setText("1500");
        for (Control* edited : {static_cast<Control*>(&p.TXT_Value), static_cast<Control*>(&p.CMB_Units)}) {
            edited->SetFocus();
            std::string keys = std::string(edited->name()) + ": ";
            for (auto [key, shift] : c.keys) {
                edited->userKey(key, shift);
                keys += std::to_string(key) + (shift ? "+shift " : " ");
            }
            edited->userCharacter('7');
            EXPECT_EQ(edited == &p.TXT_Value ? p.TXT_Value.text() : p.CMB_Units.text(), c.after) << keys;
        }
    }
}

// The edit part of a combo selects on screen (its whole text as the focus comes, a click's caret, a drag): what is
// typed replaces the selection there, as in a text box, and never goes on at the end.
TEST(Controls, TheEditPartOfAComboIsTypedOverWhereTheScreenSelected) {
    struct Case {
        int start, length;  // the selection the screen reports
        const char* typed;  // '\b' for Backspace
        int key;            // a key after the typing (0: none)
        const char* after;
    };
    const Case cases[] = {
        {0, 3, "abc", 0, "abc"},  // the whole text selected: replaced
        {1, 0, "5", 0, "1500"},   // at the caret
        {1, 2, "9", 0, "19"},
        {0, 3, "\b", 0, ""},
        {2, 0, "\b", 0, "10"},
        {3, 0, "\b\b", 0, "1"},
        {0, 0, "", vbKeyDelete, "00"},
        {1, 1, "", vbKeyDelete, "10"},
        {3, 0, "", vbKeyDelete, "100"},
    };
    for (const Case& c : cases) {
        Panel p;
        p.Show();
        p.CMB_Units.setText("100");
        p.CMB_Units.SetFocus();
        ASSERT_TRUE(NativeInput::selected(p.CMB_Units, c.start, c.length));
        for (const char* t = c.typed; *t; ++t) ASSERT_TRUE(NativeInput::typed(p.CMB_Units, *t));
        if (c.key) ASSERT_TRUE(NativeInput::keyPressed(p.CMB_Units, c.key, 0));
        EXPECT_EQ(p.CMB_Units.text(), c.after) << c.start << "+" << c.length << " " << c.typed;
    }
    // A list whose entries are the only values picks by the letter, whatever the screen selected.
    Panel p;
    p.Show();
    for (const char* t : {"feet", "meters"}) p.CMB_Units.AddItem(t);
    p.CMB_Units.setOnlyChosen(true);
    p.CMB_Units.setText("feet");
    p.CMB_Units.SetFocus();
    NativeInput::selected(p.CMB_Units, 0, 2);
    NativeInput::typed(p.CMB_Units, 'm');
    EXPECT_EQ(p.CMB_Units.text(), "meters");
}

// A selection the screen made (a double click's word, a triple click's line, a drag) or Ctrl+A is typed over, never
// added to; Ctrl with another letter, or Ctrl+A refused by a KeyDown handler, leaves the caret where it was.
TEST(Controls, CtrlAOrASelectionTheScreenMadeIsReplacedByWhatIsTyped) {
    struct Case {
        const char* what;
        int start, length;  // the selection the screen reports, before the key
        int key, shift;     // 0: no key
        bool refused;       // a KeyDown handler takes the key away
        const char* after;  // the text once "6" is typed
    };
    const Case cases[] = {
        {"the whole line, as a triple click selects it", 0, 3, 0, 0, false, "6"},
        {"a part, as a drag selects it", 1, 2, 0, 0, false, "56"},
        {"Ctrl+A with the caret at the end", 3, 0, 'A', vbCtrlMask, false, "6"},
        {"Ctrl+A with the caret at the start", 0, 0, 'A', vbCtrlMask, false, "6"},
        {"Ctrl+A over a part selected", 1, 1, 'A', vbCtrlMask, false, "6"},
        {"Ctrl+A refused by the form", 3, 0, 'A', vbCtrlMask, true, "5006"},
        {"Ctrl+Shift+A", 3, 0, 'A', vbCtrlMask | vbShiftMask, false, "5006"},
        {"A with Alt", 3, 0, 'A', vbAltMask, false, "5006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel p;
        p.setKeyPreview(true);
        p.on(Event::KeyDown, [&](EventArgs& e) {
            if (c.refused && e.keyCode == 'A') e.keyCode = 0;
        });
        p.Show();
        p.TXT_Value.setText("500");
        p.TXT_Value.user().focus();
        p.TXT_Value.setSelStart(c.start);
        p.TXT_Value.setSelLength(c.length);
        int changes = 0;
        p.TXT_Value.on(Event::Change, [&](EventArgs&) { ++changes; });
        if (c.key != 0) p.TXT_Value.user().key(c.key, c.shift);
        EXPECT_EQ(p.TXT_Value.text(), "500") << "a key of a command types nothing";
        EXPECT_EQ(changes, 0);
        p.TXT_Value.userCharacter('6');
        EXPECT_EQ(p.TXT_Value.text(), c.after);
        EXPECT_EQ(changes, 1);
    }
}

TEST(Controls, TypingRaisesKeyEventsAndOneChangePerKey) {
    Panel p;
    p.Show();
    std::vector<std::string> events;
    p.TXT_Value.on(Event::KeyPress, [&](EventArgs& e) {
        if (e.keyAscii == 'x') e.keyAscii = 0;  // a handler refusing a character
        events.push_back("KeyPress");
    });
    p.TXT_Value.on(Event::Change, [&](EventArgs&) { events.push_back("Change " + p.TXT_Value.text()); });
    p.TXT_Value.setText("old");
    p.TXT_Value.user().type("1x2");
    EXPECT_EQ(p.TXT_Value.text(), "12");
    EXPECT_EQ(events, (std::vector<std::string>{"Change old", "KeyPress", "Change 1", "KeyPress", "KeyPress", "Change 12"}));
    p.TXT_Value.setLocked(true);
    EXPECT_THROW(p.TXT_Value.user().type("3"), UserActionError);
}

TEST(Controls, DisabledFrameBlocksTheUserButNotTheCode) {
    Panel p;
    p.Show();
    p.FRA_Kind.setEnabled(false);
    EXPECT_THROW(p.OPT_Kind[0].user().click(), UserActionError);
    p.OPT_Kind[0].setValue(true);
    EXPECT_TRUE(p.OPT_Kind[0].value());
    EXPECT_EQ(p.FRA_Kind.children().size(), 3u);
}

TEST(Controls, ControlArraysLoadInvisibleCopiesAndDragDropReachesTheTarget) {
    Panel p;
    p.Show();
    ControlArray<Label> LBL_Tag{&p, "LBL_Tag"};
    LBL_Tag[0].Move(100, 200, 300, 400);
    Label& added = LBL_Tag.load(3);
    EXPECT_FALSE(added.visible());
    EXPECT_EQ(added.width(), 300);
    EXPECT_EQ(added.index(), 3);
    EXPECT_THROW(LBL_Tag.load(3), std::invalid_argument);
    Control* dropped = nullptr;
    float x = 0;
    p.on(Event::DragDrop, [&](EventArgs& e) { dropped = e.source; x = e.x; });
    LBL_Tag[0].user().dragTo(p, 750, 30);
    EXPECT_EQ(dropped, &LBL_Tag[0]);
    EXPECT_EQ(x, 750);
    LBL_Tag.unload(3);
    EXPECT_EQ(LBL_Tag.count(), 1);
}

TEST(Controls, ScrollBarsAndSlidersClampAndRaiseChange) {
    Panel p;
    Slider SLD{&p, "SLD"};
    int changes = 0;
    SLD.on(Event::Change, [&](EventArgs&) { ++changes; });
    SLD.setMax(20);
    SLD.setValue(25);
    EXPECT_EQ(SLD.value(), 20);
    SLD.setValue(20);
    EXPECT_EQ(changes, 1);
    p.Show();
    std::vector<std::string> order;
    SLD.on(Event::Scroll, [&](EventArgs&) { order.push_back("Scroll"); });
    SLD.on(Event::Change, [&](EventArgs&) { order.push_back("Change"); });
    SLD.user().dragTo(4);
    EXPECT_EQ(order, (std::vector<std::string>{"Scroll", "Change"}));
    ProgressBar bar{&p, "PRG"};
    bar.setValue(50);
    EXPECT_THROW(bar.setValue(101), std::out_of_range);
    EXPECT_EQ(bar.value(), 50);
}

TEST(Controls, TreeLabelEditCanBeRefusedOrChanged) {
    Panel p;
    p.Show();
    TreeView tree{&p, "TVW"};
    tree.setLabelEdit(true);
    const int node = tree.Add("", tvwLast, "s1", "Scenario 1");
    tree.on(Event::AfterLabelEdit, [](EventArgs& e) {
        e.cancel = e.text.empty();
        e.text += " (copy)";
    });
    EXPECT_FALSE(tree.user().editLabel(node, ""));
    EXPECT_EQ(tree.node(node).text, "Scenario 1");
    EXPECT_TRUE(tree.user().editLabel(node, "Base"));
    EXPECT_EQ(tree.node(node).text, "Base (copy)");
    int clicks = 0;
    tree.on(Event::NodeClick, [&](EventArgs& e) { clicks += e.item; });
    tree.user().click(node);
    EXPECT_EQ(clicks, node);
    EXPECT_EQ(tree.selectedItem(), node);
}

TEST(Controls, ExtendedListsSelectTheCurrentEntryAloneAndF4DropsACombo) {
    Panel p;
    p.Show();
    p.LST_Items.setMultiSelect(vbMultiSelectExtended);
    for (const char* t : {"a", "b", "c"}) p.LST_Items.AddItem(t);
    p.LST_Items.setSelected(0, true);
    p.LST_Items.setSelected(2, true);
    p.LST_Items.user().choose(1);
    EXPECT_EQ(p.LST_Items.selCount(), 1);
    EXPECT_TRUE(p.LST_Items.selected(1));
    p.LST_Items.user().key(vbKeyDown);
    EXPECT_EQ(p.LST_Items.listIndex(), 2);
    int drops = 0;
    p.CMB_Units.on(Event::DropDown, [&](EventArgs&) { ++drops; });
    p.CMB_Units.user().key(vbKeyF4);
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(p.CMB_Units.droppedDown());
}

TEST(Controls, TreeNodesByRelativeKeyWithPathsAndRenumbering) {
    Panel p;
    TreeView tree{&p, "TVW"};
    tree.setPathSeparator("/");
    tree.Add("", tvwLast, "base", "Base");
    tree.Add("base", tvwChild, "a", "A");
    tree.Add("a", tvwChild, "a1", "A1");
    tree.Add("a", tvwPrevious, "first", "First");
    EXPECT_EQ(tree.fullPath(tree.find("a1")), "Base/A/A1");
    EXPECT_EQ(tree.children(1), (std::vector<int>{4, 2}));
    EXPECT_THROW(tree.Add("", tvwLast, "a", "again"), std::invalid_argument);
    std::vector<int> expanded;
    tree.on(Event::Expand, [&](EventArgs& e) { expanded.push_back(e.item); });
    tree.EnsureVisible(tree.find("a1"));
    EXPECT_EQ(expanded, (std::vector<int>{2, 1}));
    tree.Remove(tree.find("a"));
    EXPECT_EQ(tree.nodeCount(), 2);
    EXPECT_EQ(tree.find("first"), 2);
    EXPECT_EQ(tree.children(1), (std::vector<int>{2}));
}

TEST(Controls, TabDialogClickTellsThePreviousTab) {
    Panel p;
    p.Show();
    TabDialog tabs{&p, "SST", 3};
    int previous = -1;
    tabs.on(Event::Click, [&](EventArgs& e) { previous = e.previous; });
    TextBox onSecond{&p, "TXT_OnSecond"};
    tabs.placeOnTab(onSecond, 1);
    EXPECT_THROW(onSecond.user().type("x"), UserActionError);  // its tab is not showing
    tabs.setTabEnabled(2, false);
    tabs.user().choose(1);
    onSecond.user().type("x");
    EXPECT_EQ(onSecond.text(), "x");
    EXPECT_EQ(previous, 0);
    EXPECT_THROW(tabs.user().choose(2), UserActionError);
    EXPECT_EQ(tabs.currentTab(), 1);
}

TEST(Controls, PictureBoxKeepsPrintedTextWithPositionAndColourUntilCleared) {
    Form form("Box");
    PictureBox box(&form, "PIC_Text");
    Font font;
    font.size = 10;  // 100 twips a character, 240 a line
    box.setFont(font);
    box.setForeColor(0x000000);
    box.Print("Label: ", false);
    box.setForeColor(0xFF0000);
    box.Print("value");
    box.setForeColor(0x000000);
    box.Print("Next", false);
    EXPECT_EQ(box.currentX(), 400);
    EXPECT_EQ(box.currentY(), 240);
    const std::vector<PictureBox::PrintedText> expected = {
        {0, 0, "Label: ", 0x000000}, {700, 0, "value", 0xFF0000}, {0, 240, "Next", 0x000000}};
    EXPECT_EQ(box.printed(), expected);
    EXPECT_EQ(box.printedLines(), "Label: value\nNext");
    EXPECT_EQ(box.TextWidth("abc"), 300);

    box.Cls();
    EXPECT_TRUE(box.printed().empty());
    EXPECT_EQ(box.currentX(), 0);
    EXPECT_EQ(box.currentY(), 0);
    box.Print("");  // an empty print only moves to the next line
    EXPECT_TRUE(box.printed().empty());
    EXPECT_EQ(box.currentY(), 240);
}

// Bringing to the front puts a control above every other of its form, sending to the back below every other,
// however often either has been done and whether or not a control has gone since.
TEST(Controls, ZOrderPutsAControlInFrontOfOrBehindEveryOther) {
    Form form("F", "F");
    ControlArray<Label> labels(&form, "LBL", {0, 1, 2, 3});
    const struct {
        int label;
        int position;
    } steps[] = {{0, 0}, {1, 0}, {2, 1}, {0, 0}, {3, 1}, {1, 1}, {2, 0}};
    for (const auto& step : steps) {
        labels[step.label].ZOrder(step.position);
        for (int other : labels.indexes()) {
            if (other == step.label) continue;
            if (step.position == 0)
                EXPECT_GT(labels[step.label].zOrder(), labels[other].zOrder()) << step.label << " over " << other;
            else
                EXPECT_LT(labels[step.label].zOrder(), labels[other].zOrder()) << step.label << " under " << other;
        }
    }
    labels.unload(2);
    labels[3].ZOrder(0);
    EXPECT_GT(labels[3].zOrder(), labels[0].zOrder());
    EXPECT_GT(labels[3].zOrder(), labels[1].zOrder());
}

}  // namespace
}  // namespace platform::ui
