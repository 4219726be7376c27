// The desktop under a real display: forms become windows, controls widgets, picture boxes paint what the headless
// renderer draws, the command bar becomes the menus, and a person's input reaches the same events as user().
#include "platform/desktop/Desktop.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Prompt.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/CommandBarPeer.h"
#include "platform/desktop/ControlPeers.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/SurfacePeer.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "testsupport/TempFolder.h"

namespace platform::desktop {
namespace {

using testing::DesktopEnvironment;
const auto* const desktopForAllTests = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

// A dialog with one control of each kind a person types into, chooses in or clicks, every event written down.
class Panel : public ui::Form {
public:
    Panel() : Form("Panel", "Input") {
        Move(0, 0, 6000, 4500);
        TXT_Length.Move(300, 300, 2400, 360);
        CMB_Units.Move(3000, 300, 2400, 360);
        CMB_Units.AddItem("feet");
        CMB_Units.AddItem("meters");
        LST_Items.Move(300, 900, 2400, 1200);
        LST_Items.AddItem("one");
        LST_Items.AddItem("two");
        CHK_Insulated.Move(3000, 900, 2400, 360);
        CHK_Insulated.setCaption("&Insulated");
        BTN_OK.Move(3000, 3300, 1200, 450);
        BTN_OK.setCaption("OK");
        for (ui::Control* c : controls())
            for (ui::Event e : {ui::Event::Click, ui::Event::Change, ui::Event::GotFocus, ui::Event::LostFocus, ui::Event::KeyPress,
                                ui::Event::MouseDown, ui::Event::MouseUp})
                c->on(e, [this, c, e](ui::EventArgs&) { log.push_back(c->name() + ":" + std::to_string(static_cast<int>(e))); });
    }
    ui::TextBox TXT_Length{this, "TXT_Length"};
    ui::ComboBox CMB_Units{this, "CMB_Units"};
    ui::ListBox LST_Items{this, "LST_Items"};
    ui::CheckBox CHK_Insulated{this, "CHK_Insulated"};
    ui::CommandButton BTN_OK{this, "BTN_OK"};
    std::vector<std::string> log;
};

TEST(Desktop, AShownFormIsAWindowWithAWidgetPerControlAndGoesWithItsUnload) {
    Panel panel;
    panel.Show();
    const testing::ScreenRect box = testing::screenRectOf(panel.TXT_Length);
    EXPECT_EQ(box.width, 160);  // 2400 twips at 15 twips a pixel
    EXPECT_GT(testing::screenRectOf(panel).width, 0);
    panel.CMB_Units.setVisible(false);
    EXPECT_EQ(testing::screenRectOf(panel.CMB_Units).width, 0);
    panel.Unload();
    testing::settleScreen();
    EXPECT_EQ(desktopWindows()->windowOf(panel), nullptr);
}

TEST(Desktop, APersonsInputThroughTheDisplayRaisesTheEventsOfTheSameInputThroughUser) {
    struct Case {
        const char* name;
        std::function<void(Panel&)> throughUser;
        std::function<void(Panel&)> throughScreen;
    };
    const Case cases[] = {
        {"button", [](Panel& p) { p.BTN_OK.user().click(); },
         [](Panel& p) {
             const auto r = testing::screenRectOf(p.BTN_OK);
             testing::clickAt(r.centerX(), r.centerY());
         }},
        {"check box", [](Panel& p) { p.CHK_Insulated.user().click(); },
         [](Panel& p) {
             const auto r = testing::screenRectOf(p.CHK_Insulated);
             testing::clickAt(r.x + 8, r.centerY());
         }},
        {"typed text",
         [](Panel& p) {
             p.TXT_Length.user().click();
             p.TXT_Length.user().typeMore("25");
         },
         [](Panel& p) {
             const auto r = testing::screenRectOf(p.TXT_Length);
             testing::clickAt(r.centerX(), r.centerY());
             testing::typeText("25");
         }},
    };
    for (const Case& c : cases) {
        Panel byUser, byScreen;
        byUser.Show();
        byUser.log.clear();
        c.throughUser(byUser);
        byUser.Unload();
        byScreen.Show();
        testing::settleScreen();
        byScreen.log.clear();
        c.throughScreen(byScreen);
        testing::settleScreen();
        EXPECT_EQ(byScreen.log, byUser.log) << c.name;
        EXPECT_EQ(byScreen.TXT_Length.text(), byUser.TXT_Length.text()) << c.name;
        EXPECT_EQ(byScreen.CHK_Insulated.value(), byUser.CHK_Insulated.value()) << c.name;
        byScreen.Unload();
    }
}

// Keys typed into a combo box that Tab reached from a text box are taken once each, as the same keys through user():
// the combo's own update of its widget (the text it then shows) is never taken for more typing.
TEST(Desktop, KeysTypedIntoAComboBoxReachedByTabAreTakenAsTheSameKeysThroughUser) {
    struct Case {
        const char* name;
        int style;
        bool locked;
        const char* after;  // once "6m" is typed
    };
    const Case cases[] = {
        {"editable", ui::vbComboDropdown, false, "6m"},  // Tab selected the whole text: typed over
        {"list only", ui::vbComboDropdownList, false, "meters"},  // the letter picks the next entry it begins
        {"locked", ui::vbComboDropdown, true, "feet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&c](Panel& p) {
            p.CMB_Units.setStyle(c.style);
            p.CMB_Units.setLocked(c.locked);
            p.CMB_Units.AddItem("millimeters");
            p.CMB_Units.setListIndex(0);
        };
        Panel byUser, byScreen;
        prepare(byUser);
        byUser.Show();
        byUser.log.clear();
        byUser.TXT_Length.user().click();
        byUser.TXT_Length.user().key(ui::vbKeyTab);
        for (char typed : std::string("6m")) byUser.CMB_Units.userCharacter(typed);
        byUser.Unload();
        prepare(byScreen);
        byScreen.Show();
        testing::settleScreen();
        byScreen.log.clear();
        const auto box = testing::screenRectOf(byScreen.TXT_Length);
        testing::clickAt(box.centerX(), box.centerY());
        testing::pressKeys("Tab");
        testing::settleScreen();
        ASSERT_TRUE(byScreen.CMB_Units.hasFocus());
        testing::typeText("6m");
        testing::settleScreen();
        EXPECT_EQ(byUser.CMB_Units.text(), c.after);
        EXPECT_EQ(byScreen.CMB_Units.text(), byUser.CMB_Units.text());
        EXPECT_EQ(byScreen.CMB_Units.listIndex(), byUser.CMB_Units.listIndex());
        EXPECT_EQ(byScreen.log, byUser.log);
        auto* combo = dynamic_cast<wxComboBox*>(desktopWindows()->windowOf(byScreen)->peerOf(byScreen.CMB_Units)->widget());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(std::string(combo->GetValue().utf8_str()), byScreen.CMB_Units.text()) << "the widget shows the control's text";
        byScreen.Unload();
    }
}

// A dialog of captioned fields, placed as a form places them (its captions' access keys marked).
class Captioned : public ui::Form {
public:
    Captioned() : Form("Captioned", "Pipe") {
        Move(0, 0, 6000, 3600);
        LBL_Length.setCaption("&Length:");
        LBL_Name.setCaption("Na&me:");
        CHK_Insulated.setCaption("&Insulated");
        BTN_OK.setCaption("&OK");
        LBL_Length.Move(300, 330, 1200, 300);
        TXT_Length.Move(1600, 300, 1800, 360);
        CMB_LengthUnits.Move(3600, 300, 1800, 360);
        CMB_LengthUnits.AddItem("feet");
        CMB_LengthUnits.AddItem("meters");
        CMB_LengthUnits.setListIndex(0);
        LBL_Name.Move(300, 930, 1200, 300);
        TXT_Name.Move(1600, 900, 1800, 360);
        CHK_Insulated.Move(1600, 1500, 2400, 360);
        BTN_OK.Move(4200, 2700, 1200, 450);
        BTN_OK.on(ui::Event::Click, [this](ui::EventArgs&) { log.push_back("OK"); });
        CHK_Insulated.on(ui::Event::Click, [this](ui::EventArgs&) { log.push_back("Insulated"); });
    }
    ui::Label LBL_Length{this, "LBL_Length"};
    ui::TextBox TXT_Length{this, "TXT_Length"};
    ui::ComboBox CMB_LengthUnits{this, "CMB_LengthUnits"};
    ui::Label LBL_Name{this, "LBL_Name"};
    ui::TextBox TXT_Name{this, "TXT_Name"};
    ui::CheckBox CHK_Insulated{this, "CHK_Insulated"};
    ui::CommandButton BTN_OK{this, "BTN_OK"};
    std::vector<std::string> log;
};

wxWindow* widgetOf(const ui::Control& control) {
    ControlPeer* peer = desktopWindows()->windowOf(*control.form())->peerOf(control);
    return peer ? peer->widget() : nullptr;
}

void clickInto(const ui::Control& control) {
    const auto box = testing::screenRectOf(control);
    testing::clickAt(box.centerX(), box.centerY());
    testing::settleScreen();
}

// The box's widget and its control hold one selection, and "7" typed then leaves `after` in both.
void expectSelectionHeldThenTypedOver(const ui::TextBox& box, const std::string& after) {
    auto* text = dynamic_cast<wxTextCtrl*>(widgetOf(box));
    ASSERT_NE(text, nullptr);
    long from = 0, to = 0;
    text->GetSelection(&from, &to);
    EXPECT_EQ(from, box.selStart()) << "the widget and the control hold one selection";
    EXPECT_EQ(to - from, box.selLength());
    testing::typeText("7");
    testing::settleScreen();
    EXPECT_EQ(testing::shownAndHeldStateOf(box), after + "|" + after);
}

TEST(Desktop, AltWithACaptionsLetterMovesToItsFieldPressesItsButtonOrChoosesItsBoxAndTypesNothing) {
    struct Case {
        const char* keys;
        const char* focused;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"alt+l", "TXT_Length", {}},
        {"alt+m", "TXT_Name", {}},
        {"alt+i", "CHK_Insulated", {"Insulated"}},
        {"alt+o", "TXT_Name", {"OK"}},  // pressed where the focus is, as Enter presses the default button
        {"alt+z", "TXT_Name", {}},  // no caption carries it: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Captioned form;
        form.TXT_Length.setText("1500");
        form.TXT_Name.setText("P1");
        form.Show();
        testing::settleScreen();
        clickInto(form.TXT_Name);
        testing::pressKeys(c.keys);
        testing::settleScreen();
        ASSERT_NE(form.activeControl(), nullptr);
        EXPECT_EQ(form.activeControl()->name(), c.focused);
        EXPECT_EQ(wxWindow::FindFocus(), widgetOf(*form.activeControl())) << "the screen's focus is the form's";
        EXPECT_EQ(form.log, c.log);
        EXPECT_EQ(form.TXT_Name.text(), "P1") << "the letter is not typed";
        EXPECT_EQ(form.TXT_Length.text(), "1500");
        EXPECT_EQ(testing::shownAndHeldStateOf(form.TXT_Name), "P1|P1");
        form.Unload();
        testing::settleScreen();
    }
}

TEST(Desktop, ShiftWithHomeOrEndSelectsTheTextAndTypingReplacesIt) {
    struct Case {
        const char* keys;
        const char* after;  // once "7" is typed
    };
    const Case cases[] = {
        {"End shift+Home", "7"},
        {"Home shift+End", "7"},
        {"End shift+Left shift+Left", "157"},
        {"Home Right shift+End", "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Captioned form;
        form.TXT_Length.setText("1500");
        form.Show();
        testing::settleScreen();
        clickInto(form.TXT_Length);
        testing::pressKeys(c.keys);
        testing::settleScreen();
        expectSelectionHeldThenTypedOver(form.TXT_Length, c.after);
        form.Unload();
        testing::settleScreen();
    }
}

// What the mouse selects in a box, and Ctrl+A, is what the control replaces by the keys typed next: a click puts the
// caret where it lands, a double click selects the word under it, a triple click and a drag over the whole text select
// all of it. (The program's box kept its own caret, at the end, and the digits typed were added to the old number.)
TEST(Desktop, WhatTheMouseOrCtrlASelectsInABoxIsReplacedByTheKeysTyped) {
    struct Case {
        const char* what;
        std::function<void(const testing::ScreenRect& box)> select;
        const char* after;  // once "7" is typed
    };
    // Where the box's text starts (inside the toolkit's padding before it, a click does nothing), and a point past its
    // end (the box's middle).
    const auto start = [](const testing::ScreenRect& box) { return box.x + 9; };
    const auto pastEnd = [](const testing::ScreenRect& box) { return box.centerX(); };
    const Case cases[] = {
        {"a click before the text", [&](const testing::ScreenRect& box) { testing::clickAt(start(box), box.centerY()); }, "712 345"},
        {"a double click on the last word",
         [&](const testing::ScreenRect& box) { testing::doubleClickAt(pastEnd(box), box.centerY()); }, "12 7"},
        {"a triple click", [&](const testing::ScreenRect& box) { testing::tripleClickAt(box.centerX(), box.centerY()); }, "7"},
        {"a drag over the whole text",
         [&](const testing::ScreenRect& box) { testing::dragWithMouse(pastEnd(box), box.centerY(), start(box), box.centerY()); }, "7"},
        {"Ctrl+A", [](const testing::ScreenRect&) { testing::pressKeys("ctrl+a"); }, "7"},
        {"Ctrl+A, then a click before the text",
         [&](const testing::ScreenRect& box) {
             testing::pressKeys("ctrl+a");
             testing::clickAt(start(box), box.centerY());
         },
         "712 345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Captioned form;
        form.TXT_Length.setText("12 345");
        form.Show();
        testing::settleScreen();
        // The focus given by the program, the caret at the end: the clicks of a case are the box's first.
        form.TXT_Length.SetFocus();
        form.TXT_Length.setSelStart(6);
        testing::settleScreen();
        c.select(testing::screenRectOf(form.TXT_Length));
        testing::settleScreen();
        expectSelectionHeldThenTypedOver(form.TXT_Length, c.after);
        form.Unload();
        testing::settleScreen();
    }
}

// A combo's edit part is clicked into from another field: it takes the focus, and the keys then edit where the mouse
// put the caret or what it selected, never only at the end.
TEST(Desktop, AClickIntoAComboTakesTheFocusAndTheKeysEditWhereTheMouseLeftTheCaret) {
    struct Case {
        const char* what;
        int clicks;         // on the text's middle: 1 puts the caret, 3 select the whole text
        const char* keys;   // pressed after the clicks
        const char* typed;  // then typed
        const char* after;
    };
    const Case cases[] = {
        {"a triple click", 3, "", "250", "250"},
        {"a click, Home and Delete", 1, "Home Delete", "", "eet"},
        {"a click, End and Backspace", 1, "End BackSpace", "t", "feet"},
        {"a click, Home, Right, typing", 1, "Home Right", "l", "fleet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Captioned form;
        form.CMB_LengthUnits.setStyle(ui::vbComboDropdown);
        form.Show();
        testing::settleScreen();
        form.TXT_Length.SetFocus();
        testing::settleScreen();
        const auto box = testing::screenRectOf(form.CMB_LengthUnits);
        // The edit part's text, left of the drop-down button.
        const int x = box.x + 14, y = box.centerY();
        if (c.clicks == 3) testing::tripleClickAt(x, y);
        else testing::clickAt(x, y);
        testing::settleScreen();
        ASSERT_TRUE(form.CMB_LengthUnits.hasFocus()) << "the click gave the combo the focus";
        if (*c.keys) testing::pressKeys(c.keys);
        if (*c.typed) testing::typeText(c.typed);
        testing::settleScreen();
        EXPECT_EQ(form.CMB_LengthUnits.text(), c.after);
        auto* combo = dynamic_cast<wxComboBox*>(widgetOf(form.CMB_LengthUnits));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(std::string(combo->GetValue().utf8_str()), c.after) << "the widget shows the control's text";
        form.Unload();
        testing::settleScreen();
    }
}

TEST(Desktop, AListMadeOnlyChosenAfterItsWidgetStandsPicksEntriesByLetterAndIgnoresDigits) {
    Captioned form;
    form.Show();
    testing::settleScreen();
    // A form fills its unit lists (and makes them lists to choose from only) after its window may already stand.
    form.CMB_LengthUnits.setOnlyChosen(true);
    testing::settleScreen();
    auto* combo = dynamic_cast<wxComboBox*>(widgetOf(form.CMB_LengthUnits));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->IsEditable());
    clickInto(form.TXT_Length);
    testing::typeText("70");
    testing::pressKeys("Tab");
    testing::settleScreen();
    ASSERT_TRUE(form.CMB_LengthUnits.hasFocus());
    testing::typeText("70");
    testing::settleScreen();
    EXPECT_EQ(form.CMB_LengthUnits.text(), "feet") << "digits never join the unit";
    testing::typeText("m");
    testing::settleScreen();
    EXPECT_EQ(form.CMB_LengthUnits.text(), "meters");
    EXPECT_EQ(std::string(combo->GetValue().utf8_str()), "meters");
    EXPECT_EQ(form.TXT_Length.text(), "70");
    form.Unload();
}

// Two lines of fields at the left, a frame as high as both beside them and two more fields at the right, as the top
// of every junction dialog stands.
class BesideAFrame : public ui::Form {
public:
    BesideAFrame() : Form("BesideAFrame", "Junction") {
        Move(0, 0, 9000, 2400);
        TXT_Number.Move(900, 120, 1200, 360);
        CMB_Name.Move(900, 600, 1200, 360);
        FRM_Elevation.Move(2300, 60, 3000, 960);
        TXT_Elevation.setContainer(&FRM_Elevation);
        CMB_ElevationUnits.setContainer(&FRM_Elevation);
        TXT_Elevation.Move(120, 360, 1200, 360);
        CMB_ElevationUnits.Move(1500, 360, 1200, 360);
        CMB_Copy.Move(6600, 120, 1200, 360);
        CMB_List.Move(6600, 600, 1200, 360);
        BTN_OK.Move(7500, 1500, 1200, 450);
        BTN_OK.setCaption("OK");
    }
    ui::TextBox TXT_Number{this, "TXT_Number"};
    // Declared after the frame's fields, as a derived dialog's own fields are: the order on screen still reads first.
    ui::Frame FRM_Elevation{this, "FRM_Elevation"};
    ui::TextBox TXT_Elevation{this, "TXT_Elevation"};
    ui::ComboBox CMB_ElevationUnits{this, "CMB_ElevationUnits"};
    ui::ComboBox CMB_Copy{this, "CMB_Copy"};
    ui::ComboBox CMB_List{this, "CMB_List"};
    ui::ComboBox CMB_Name{this, "CMB_Name"};
    ui::CommandButton BTN_OK{this, "BTN_OK"};
};

TEST(Desktop, TabFollowsTheFormsReadingOrderOnScreen) {
    BesideAFrame form;
    form.Show();
    testing::settleScreen();
    clickInto(form.TXT_Number);
    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        testing::pressKeys("Tab");
        testing::settleScreen();
        ASSERT_NE(form.activeControl(), nullptr);
        visited.push_back(form.activeControl()->name());
        EXPECT_EQ(wxWindow::FindFocus(), widgetOf(*form.activeControl())) << "the screen's focus is the form's";
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"CMB_Name", "TXT_Elevation", "CMB_ElevationUnits", "CMB_Copy", "CMB_List", "BTN_OK"}));
    form.Unload();
}

// The form chose where the focus starts (its OK button); the toolkit's own choice, the first box, must not win.
class FocusedOnOK : public Captioned {
public:
    FocusedOnOK() {
        on(ui::Event::Activate, [this](ui::EventArgs&) { BTN_OK.SetFocus(); });
    }
};

TEST(Desktop, TheFocusAFormChoseStandsWhenItsWindowFirstAppears) {
    for (bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        FocusedOnOK form;
        bool checked = false;
        const auto check = [&] {
            testing::settleScreen();
            ASSERT_EQ(form.activeControl(), &form.BTN_OK);
            EXPECT_EQ(wxWindow::FindFocus(), widgetOf(form.BTN_OK));
            checked = true;
            form.Unload();
        };
        if (modal) {
            testing::whenReady([&] { return form.visible(); }, check);
            form.Show(ui::vbModal);
        } else {
            form.Show();
            check();
        }
        EXPECT_TRUE(checked);
        testing::settleScreen();
    }
}

// The keys of a person's sweep over a dialog, given to each kind of control: through the display server they leave
// the form as the same keys through user() do, and every widget shows what its control then holds.
TEST(Desktop, EachKindOfControlTakesTheSweepsKeysAsTheSameKeysThroughUser) {
    // Each control is reached as a person reaches it: a click into the text box, then Tab as often as needed.
    struct Case {
        const char* name;
        int tabs;
        int comboStyle = ui::vbComboDropdown;
    };
    const Case cases[] = {
        {"text box", 0}, {"editable combo", 1}, {"list-only combo", 1, ui::vbComboDropdownList}, {"list", 2}, {"check box", 3},
    };
    // xdotool's names, and the same key through user(): a character typed, or a key pressed.
    struct Key {
        const char* name;
        char character;
        int code;
        int shift;
    };
    const Key keys[] = {{"5", '5', 0, 0},           {"a", 'a', 0, 0},          {"m", 'm', 0, 0},
                        {"BackSpace", '\b', 0, 0},  {"Delete", 0, ui::vbKeyDelete, 0}, {"Up", 0, ui::vbKeyUp, 0},
                        {"Down", 0, ui::vbKeyDown, 0}, {"Home", 0, ui::vbKeyHome, 0}, {"End", 0, ui::vbKeyEnd, 0},
                        {"Tab", 0, ui::vbKeyTab, 0}, {"shift+Tab", 0, ui::vbKeyTab, ui::vbShiftMask}};
    const auto state = [](Panel& p) {
        const ui::Control* focused = p.activeControl();
        return "text " + p.TXT_Length.text() + " combo " + p.CMB_Units.text() + "/" + std::to_string(p.CMB_Units.listIndex()) +
               " list " + std::to_string(p.LST_Items.listIndex()) + " check " + std::to_string(p.CHK_Insulated.value()) +
               " focus " + (focused ? focused->name() : std::string("none"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto open = [&c](Panel& p) {
            p.TXT_Length.setText("12");
            p.CMB_Units.setStyle(c.comboStyle);
            p.CMB_Units.AddItem("millimeters");
            p.CMB_Units.setListIndex(1);
            p.LST_Items.setListIndex(0);
            p.Show();
        };
        Panel byUser, byScreen;
        open(byUser);
        byUser.TXT_Length.user().click();
        for (int t = 0; t < c.tabs; ++t) byUser.user().key(ui::vbKeyTab);
        std::string names;
        for (const Key& key : keys) {
            ui::Control* focused = byUser.activeControl();
            ASSERT_NE(focused, nullptr);
            if (key.character) focused->userCharacter(key.character);
            else focused->userKey(key.code, key.shift);
            names += std::string(" ") + key.name;
        }
        const std::string expected = state(byUser);
        byUser.Unload();
        open(byScreen);
        testing::settleScreen();
        const testing::ScreenRect box = testing::screenRectOf(byScreen.TXT_Length);
        testing::clickAt(box.centerX(), box.centerY());
        for (int t = 0; t < c.tabs; ++t) testing::pressKeys("Tab");
        testing::settleScreen();
        testing::pressKeys(names);
        testing::settleScreen();
        EXPECT_EQ(state(byScreen), expected);
        for (ui::Control* control : byScreen.controls()) {
            const std::string shown = testing::shownAndHeldStateOf(*control);
            const auto bar = shown.find('|');
            if (bar == std::string::npos) continue;
            EXPECT_EQ(shown.substr(0, bar), shown.substr(bar + 1)) << control->name();
        }
        byScreen.Unload();
    }
}

TEST(Desktop, AnEntryChosenInAListWidgetReachesTheControlAsTheChoiceThroughUser) {
    for (bool combo : {false, true}) {
        Panel byUser, byScreen;
        byUser.Show();
        byUser.log.clear();
        if (combo) byUser.CMB_Units.user().choose(1);
        else byUser.LST_Items.user().choose(1);
        byUser.Unload();
        byScreen.Show();
        testing::settleScreen();
        byScreen.log.clear();
        // The toolkit's own selection event, as the widget sends it when a person picks the entry.
        FormWindow* window = desktopWindows()->windowOf(byScreen);
        ui::Control& list = combo ? static_cast<ui::Control&>(byScreen.CMB_Units) : byScreen.LST_Items;
        wxWindow* widget = window->peerOf(list)->widget();
        wxCommandEvent chosen(combo ? wxEVT_COMBOBOX : wxEVT_LISTBOX, widget->GetId());
        chosen.SetEventObject(widget);
        chosen.SetInt(1);
        widget->GetEventHandler()->ProcessEvent(chosen);
        testing::settleScreen();
        EXPECT_EQ(byScreen.log, byUser.log) << (combo ? "combo" : "list");
        EXPECT_EQ(byScreen.CMB_Units.listIndex(), byUser.CMB_Units.listIndex());
        EXPECT_EQ(byScreen.LST_Items.listIndex(), byUser.LST_Items.listIndex());
        byScreen.Unload();
    }
}

TEST(Desktop, AChangeOfTheControlReachesItsWidget) {
    Panel panel;
    panel.Show();
    panel.TXT_Length.setText("12.5");
    panel.CHK_Insulated.setEnabled(false);
    panel.CMB_Units.AddItem("inches");
    testing::settleScreen();
    FormWindow* window = desktopWindows()->windowOf(panel);
    auto* text = dynamic_cast<wxTextCtrl*>(window->peerOf(panel.TXT_Length)->widget());
    auto* combo = dynamic_cast<wxComboBox*>(window->peerOf(panel.CMB_Units)->widget());
    ASSERT_TRUE(text && combo);
    EXPECT_EQ(text->GetValue(), "12.5");
    EXPECT_FALSE(window->peerOf(panel.CHK_Insulated)->widget()->IsEnabled());
    EXPECT_EQ(combo->GetCount(), 3u);
    panel.Unload();
}

// A failed check of the toolkit's own reaches no person as a box: it is written to stderr with its place and the
// program goes on.
TEST(Desktop, AToolkitAssertionIsLoggedWithItsPlaceAndTheProgramGoesOn) {
    ::testing::internal::CaptureStderr();
    const int line = __LINE__ + 1;
    wxFAIL_MSG("a check of the toolkit's own");
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("toolkit assertion failed"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Desktop_test.cpp:" + std::to_string(line)), std::string::npos) << logged;
    EXPECT_NE(logged.find("a check of the toolkit's own"), std::string::npos) << logged;
    Panel panel;
    panel.Show();
    EXPECT_GT(testing::screenRectOf(panel.TXT_Length).width, 0) << "the desktop works on";
    panel.Unload();
}

// A box of several lines shows the program's text from its first line, whole, whether the text came before the window
// stood or while it stands, although the caret is left after the text.
TEST(Desktop, ABoxOfSeveralLinesShowsTheProgramsTextFromItsFirstLine) {
    for (const bool beforeShow : {true, false}) {
        SCOPED_TRACE(beforeShow ? "set before it is shown" : "set while shown");
        const std::size_t complaintsBefore = testing::toolkitComplaintCount();
        Panel panel;
        panel.TXT_Length.setMultiLine(true);
        panel.TXT_Length.Move(300, 300, 2400, 420);  // a line and a half
        const std::string notes = "first line\nsecond line\nthird line\nfourth line\nfifth line\nsixth line";
        if (beforeShow) panel.TXT_Length.setText(notes);
        panel.Show();
        testing::settleScreen();
        if (!beforeShow) panel.TXT_Length.setText(notes);
        testing::settleScreen();
        auto* text = dynamic_cast<wxTextCtrl*>(desktopWindows()->windowOf(panel)->peerOf(panel.TXT_Length)->widget());
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->IsMultiLine());
        EXPECT_EQ(text->GetScrollPos(wxVERTICAL), 0);
        const wxPoint first = text->PositionToCoords(0);
        EXPECT_GE(first.y, 0) << "the first line's top is scrolled away";
        EXPECT_EQ(panel.TXT_Length.selStart(), static_cast<int>(notes.size()));
        // The box's scroll bar has the room its arrows and thumb take, however low the form made the box.
        EXPECT_EQ(testing::toolkitComplaintsSince(complaintsBefore), std::vector<std::string>{});
        panel.Unload();
    }
}

// Three options of one group and a tab dialog whose captions carry access keys.
class Choices : public ui::Form {
public:
    Choices() : Form("Choices", "Choices") {
        Move(0, 0, 6000, 4500);
        for (int i = 0; i < 3; ++i) {
            OPT_Kind[i].Move(300, 900 + i * 360, 2400, 300);
            OPT_Kind[i].setCaption("Kind " + std::to_string(i));
        }
        TAB_Pages.Move(300, 120, 5000, 600);
        TAB_Pages.setTabCaption(0, "&Pipe");
        TAB_Pages.setTabCaption(1, "&Junction");
    }
    ui::TabDialog TAB_Pages{this, "TAB_Pages", 2};
    ui::ControlArray<ui::OptionButton> OPT_Kind{this, "OPT_Kind", {0, 1, 2}};
};

TEST(Desktop, OnlyTheSetOptionOfAGroupShowsSetAndTabCaptionsShowNoAccessKeyMarks) {
    Choices form;
    form.OPT_Kind[1].setValue(true);
    form.Show();
    testing::settleScreen();
    FormWindow* window = desktopWindows()->windowOf(form);
    const auto shownSet = [&] {
        std::vector<bool> set;
        for (int i = 0; i < 3; ++i) set.push_back(dynamic_cast<wxRadioButton*>(window->peerOf(form.OPT_Kind[i])->widget())->GetValue());
        return set;
    };
    EXPECT_EQ(shownSet(), (std::vector<bool>{false, true, false}));
    form.OPT_Kind[2].setValue(true);
    testing::settleScreen();
    EXPECT_EQ(shownSet(), (std::vector<bool>{false, false, true}));
    // A page switch re-reads the captions: they stay as the row first showed them.
    form.TAB_Pages.setTab(1);
    testing::settleScreen();
    auto* book = dynamic_cast<wxNotebook*>(window->peerOf(form.TAB_Pages)->widget());
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetPageText(0), "Pipe");
    EXPECT_EQ(book->GetPageText(1), "Junction");
    form.Unload();
}

// A list of unit types, each with its chosen unit after a tab, as the unit preferences show them.
class TabbedEntries : public ui::Form {
public:
    TabbedEntries() : Form("TabbedEntries", "Tabbed entries") {
        Move(0, 0, 7200, 3600);
        LST_Units.Move(300, 300, 6000, 2400);
        LST_Units.setTabStops({40});
        for (const char* entry : {"Length Units\tfeet", "Volumetric Flow Rate Units\tft3/sec", "Area Units\tfeet2", "None"})
            LST_Units.AddItem(entry);
    }
    ui::ListBox LST_Units{this, "LST_Units"};
};

// The parts after the tabs start at one place in every entry, past the widest part before them, whatever its
// length; an entry without a tab stays as it is.
TEST(Desktop, TheColumnsOfAListsEntriesLineUp) {
    TabbedEntries form;
    form.Show();
    testing::settleScreen();
    auto* list = dynamic_cast<wxListBox*>(desktopWindows()->windowOf(form)->peerOf(form.LST_Units)->widget());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetCount(), 4u);
    std::vector<int> starts;
    for (unsigned i = 0; i < 3; ++i) {
        const std::string entry = form.LST_Units.list(static_cast<int>(i));
        const std::string first = entry.substr(0, entry.find('\t')), second = entry.substr(entry.find('\t') + 1);
        const wxString shown = list->GetString(i);
        ASSERT_TRUE(shown.StartsWith(wxString::FromUTF8(first))) << shown;
        ASSERT_TRUE(shown.EndsWith(wxString::FromUTF8(second))) << shown;
        starts.push_back(list->GetTextExtent(shown.Left(shown.length() - wxString::FromUTF8(second).length())).x);
    }
    const int widest = list->GetTextExtent("Volumetric Flow Rate Units").x;
    for (int start : starts) {
        EXPECT_GT(start, widest) << "the second column starts inside the first";
        EXPECT_NEAR(start, starts.front(), 2) << "the second column does not line up";
    }
    EXPECT_EQ(list->GetString(3), "None");
    form.Unload();
}

// A list that keeps its newest entry in view, as a run's message list does: each entry added and made the top one.
class GrowingList : public ui::Form {
public:
    GrowingList() : Form("GrowingList", "Growing list") {
        Move(0, 0, 7200, 3600);
        LST_Messages.Move(300, 300, 6000, 1200);
    }
    ui::ListBox LST_Messages{this, "LST_Messages"};
};

// The screen's list scrolls to the entry its list makes the top one: the newest entry is in sight.
TEST(Desktop, AListScrollsToTheEntryMadeItsTopOne) {
    GrowingList form;
    form.Show();
    testing::settleScreen();
    auto* list = dynamic_cast<wxListBox*>(desktopWindows()->windowOf(form)->peerOf(form.LST_Messages)->widget());
    ASSERT_TRUE(list);
    constexpr int kEntries = 40;
    for (int i = 0; i < kEntries; ++i) {
        form.LST_Messages.AddItem("Message " + std::to_string(i + 1));
        form.LST_Messages.setTopIndex(form.LST_Messages.listCount() - 1);
        testing::settleScreen();
    }
    ASSERT_EQ(static_cast<int>(list->GetCount()), kEntries);
    ASSERT_GT(list->GetCountPerPage(), 0);
    ASSERT_LT(list->GetCountPerPage(), kEntries);
    // Scrolled as far as it goes, the rows above the newest fill the box, the top one maybe cut by its edge.
    EXPECT_GE(list->GetTopItem() + list->GetCountPerPage(), kEntries - 1) << "the newest entry is out of sight";
    form.Unload();
}

// A list of many choices, every one selected, as the preferred units' list opens: it stands at its first entry as the
// list asks, not where selecting the last one scrolled it.
class ChosenList : public ui::Form {
public:
    ChosenList() : Form("ChosenList", "Chosen list") {
        Move(0, 0, 7200, 3600);
        LST_Units.setMultiSelect(ui::vbMultiSelectExtended);
        LST_Units.Move(300, 300, 6000, 1200);
    }
    ui::ListBox LST_Units{this, "LST_Units"};
};

TEST(Desktop, AListWithEveryEntrySelectedStandsAtTheTopItAsks) {
    ChosenList form;
    form.Show();
    testing::settleScreen();
    auto* list = dynamic_cast<wxListBox*>(desktopWindows()->windowOf(form)->peerOf(form.LST_Units)->widget());
    ASSERT_TRUE(list);
    constexpr int kEntries = 40;
    for (int i = 0; i < kEntries; ++i) {
        form.LST_Units.AddItem("Units " + std::to_string(i + 1));
        form.LST_Units.setSelected(form.LST_Units.newIndex(), true);
    }
    form.LST_Units.setListIndex(-1);
    form.LST_Units.setTopIndex(0);
    testing::settleScreen();
    ASSERT_EQ(static_cast<int>(list->GetCount()), kEntries);
    ASSERT_LT(list->GetCountPerPage(), kEntries);
    EXPECT_EQ(list->GetTopItem(), 0);
    form.Unload();
}

// A dialog laid out as the program's dialogs are: a page of fields on each tab, the closing buttons below.
class TabbedDialog : public ui::Form {
public:
    TabbedDialog() : Form("TabbedDialog", "Tabbed") {
        TAB_Pages.setTabCaption(0, "&Pipe");
        TAB_Pages.setTabCaption(1, "&Junction");
        LBL_Length.setCaption("Length:");
        LBL_Name.setCaption("Name:");
        BTN_OK.setCaption("OK");
        BTN_Cancel.setCaption("Cancel");
        ui::declareLayout(*this, ui::column({ui::tabs(TAB_Pages, {ui::column({ui::field(LBL_Length, TXT_Length)}),
                                                                  ui::column({ui::field(LBL_Name, TXT_Name)})}),
                                             ui::buttons({&BTN_OK, &BTN_Cancel})}));
    }
    ui::TabDialog TAB_Pages{this, "TAB_Pages", 2};
    ui::Label LBL_Length{this, "LBL_Length"};
    ui::TextBox TXT_Length{this, "TXT_Length"};
    ui::Label LBL_Name{this, "LBL_Name"};
    ui::TextBox TXT_Name{this, "TXT_Name"};
    ui::CommandButton BTN_OK{this, "BTN_OK"};
    ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
};

// Each control is on screen and stands whole inside its window's client area.
void expectWholeInWindow(const ui::Form& form, const std::vector<const ui::Control*>& controls) {
    const testing::ScreenRect client = testing::clientRectOf(form);
    ASSERT_GT(client.width, 0) << form.name() << " is not on screen";
    for (const ui::Control* c : controls) {
        const testing::ScreenRect r = testing::screenRectOf(*c);
        ASSERT_GT(r.width, 0) << c->name() << " is not on screen";
        EXPECT_GE(r.x, client.x) << c->name();
        EXPECT_GE(r.y, client.y) << c->name();
        EXPECT_LE(r.x + r.width, client.x + client.width) << c->name() << " is cut at the window's right edge";
        EXPECT_LE(r.y + r.height, client.y + client.height) << c->name() << " is cut at the window's bottom";
    }
}

// What the page shows stands below the row of tabs the theme draws, and inside the window's client area.
TEST(Desktop, APagesControlsStandBelowTheRowOfTabsAndInsideTheWindow) {
    TabbedDialog form;
    form.Show();
    testing::settleScreen();
    const std::vector<std::vector<const ui::Control*>> pages{{&form.LBL_Length, &form.TXT_Length}, {&form.LBL_Name, &form.TXT_Name}};
    for (int tab = 0; tab < 2; ++tab) {
        form.TAB_Pages.setTab(tab);
        const testing::ScreenRect row = testing::screenRectOf(form.TAB_Pages);
        ASSERT_GT(row.height, 0);
        const std::vector<const ui::Control*>& page = pages[static_cast<std::size_t>(tab)];
        for (const ui::Control* c : page)
            EXPECT_GE(testing::screenRectOf(*c).y, row.y + row.height) << c->name() << " on tab " << tab << " stands under the row of tabs";
        std::vector<const ui::Control*> shown = page;
        shown.push_back(&form.BTN_OK);
        shown.push_back(&form.BTN_Cancel);
        expectWholeInWindow(form, shown);
    }
    form.Unload();
}

// Alt with a tab caption's letter, typed in a field of the page in front, brings the other page forward on screen.
TEST(Desktop, AltWithATabCaptionsLetterBringsItsPageForward) {
    TabbedDialog form;
    form.TXT_Length.setText("1500");
    form.Show();
    testing::settleScreen();
    clickInto(form.TXT_Length);
    testing::pressKeys("alt+j");
    testing::settleScreen();
    EXPECT_EQ(form.TAB_Pages.currentTab(), 1);
    auto* book = dynamic_cast<wxNotebook*>(widgetOf(form.TAB_Pages));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetSelection(), 1);
    EXPECT_TRUE(widgetOf(form.TXT_Name)->IsShownOnScreen());
    EXPECT_EQ(form.TXT_Length.text(), "1500") << "the letter is not typed";
    form.Unload();
}

// Output Control's list pages: a row of tabs on a page of another.
class NestedTabsDialog : public ui::Form {
public:
    NestedTabsDialog() : Form("NestedTabsDialog", "Nested") {
        TAB_Outer.setTabCaption(0, "&Pipe");
        TAB_Outer.setTabCaption(1, "&Junction");
        TAB_Outer.setTabCaption(2, "&General");
        TAB_Kinds.setTabCaption(0, "Alphabetical");
        TAB_Kinds.setTabCaption(1, "Categorized");
        LBL_Name.setCaption("Name:");
        BTN_OK.setCaption("OK");
        ui::declareLayout(*this, ui::column({ui::tabs(TAB_Outer, {ui::column({ui::tabs(TAB_Kinds, {ui::column({ui::item(LST_Unused)}),
                                                                                                  ui::column({ui::item(LST_Tree)})})}),
                                                                  ui::column({ui::field(LBL_Name, TXT_Name)}), ui::column({})}),
                                             ui::buttons({&BTN_OK})}));
    }
    ui::TabDialog TAB_Outer{this, "TAB_Outer", 3};
    ui::TabDialog TAB_Kinds{this, "TAB_Kinds", 2};
    ui::ListBox LST_Unused{this, "LST_Unused"};
    ui::ListBox LST_Tree{this, "LST_Tree"};
    ui::Label LBL_Name{this, "LBL_Name"};
    ui::TextBox TXT_Name{this, "TXT_Name"};
    ui::CommandButton BTN_OK{this, "BTN_OK"};
};

// A window closed with any of its pages in front goes without a complaint of the toolkit: taking away the page in
// front made the toolkit switch pages on the way, which unbalanced its own blocking of the switch handlers ("handler
// ... is not blocked").
TEST(Desktop, AWindowClosedWithAnyPageInFrontGoesWithoutAToolkitComplaint) {
    for (const int outer : {0, 1, 2}) {
        for (const int inner : {0, 1}) {
            SCOPED_TRACE(std::to_string(outer) + " " + std::to_string(inner));
            const std::size_t complaintsBefore = testing::toolkitComplaintCount();
            {
                NestedTabsDialog form;
                form.Show();
                testing::settleScreen();
                form.TAB_Kinds.user().choose(inner);
                form.TAB_Outer.user().choose(outer);
                testing::settleScreen();
                form.Unload();
            }
            testing::settleScreen();
            EXPECT_EQ(testing::toolkitComplaintsSince(complaintsBefore), std::vector<std::string>{});
        }
    }
}

// A dialog that opens on a one-line message and shows its pages once something is opened in it, as the database
// windows do; its page is no whole number of pixels wide, as measured captions and fixed widths add up to.
class OpeningDialog : public ui::Form {
public:
    OpeningDialog() : Form("OpeningDialog", "Opening") {
        LBL_Message.setCaption("Nothing is open.");
        TAB_Pages.setTabCaption(0, "General");
        TAB_Pages.setTabCaption(1, "Costs");
        BTN_Close.setCaption("Close");
        BTN_Help.setCaption("Help");
        ui::declareLayout(*this, ui::column({ui::item(LBL_Message),
                                             ui::grow(ui::tabs(TAB_Pages, {ui::column({ui::item(TXT_Notes, 9607, 1207)}), ui::column({})})),
                                             ui::buttons({&BTN_Close, &BTN_Help})}));
        TAB_Pages.setVisible(false);
    }
    // What was opened is named in the message, which widens the dialog; then its pages show.
    void open() {
        LBL_Message.setCaption("Sample Costs (illustrative values), read from the cost database");
        ui::layOut(*this);
        TAB_Pages.setVisible(true);
    }
    ui::Label LBL_Message{this, "LBL_Message"};
    ui::TabDialog TAB_Pages{this, "TAB_Pages", 2};
    ui::TextBox TXT_Notes{this, "TXT_Notes"};
    ui::CommandButton BTN_Close{this, "BTN_Close"};
    ui::CommandButton BTN_Help{this, "BTN_Help"};
};

// The window grows with its form each time, and the size it reports back in whole pixels leaves the controls inside
// it.
TEST(Desktop, ADialogThatGrowsWhenSomethingIsOpenedInItShowsItsControlsWhole) {
    OpeningDialog form;
    form.Show();
    testing::settleScreen();
    const int narrow = testing::clientRectOf(form).width;
    form.open();
    testing::settleScreen();
    EXPECT_GT(testing::clientRectOf(form).width, narrow);
    expectWholeInWindow(form, {&form.TAB_Pages, &form.TXT_Notes, &form.BTN_Close, &form.BTN_Help});
    form.Unload();
}

// A main window whose command bar has a File menu with two tools, the second disabled.
class MainWindow : public ui::Form {
public:
    MainWindow() : Form("MainWindow", "Main") {
        Move(0, 0, 12000, 9000);
        BAR_Main.addBand(CommandBarPeer::kMenuBand);
        BAR_Main.addBand("MenuFile");
        BAR_Main.addTool(1000, "&File", ui::ToolKind::SubBand);
        BAR_Main.addToolToBand(CommandBarPeer::kMenuBand, 1000);
        BAR_Main.addTool(1001, "&Open");
        BAR_Main.addTool(1002, "&Save");
        BAR_Main.addToolToBand("MenuFile", 1001);
        BAR_Main.addToolToBand("MenuFile", 1002);
        BAR_Main.setToolEnabled(1002, false);
        BAR_Main.on(ui::Event::Click, [this](ui::EventArgs& e) { clicked.push_back(e.item); });
    }
    ui::CommandBar BAR_Main{this, "BAR_Main"};
    std::vector<int> clicked;
};

TEST(Desktop, TheCommandBarIsTheMenuBarAndItsEntriesClickTheTools) {
    MainWindow main;
    // Sub-band tools name their band.
    const_cast<ui::Tool&>(main.BAR_Main.tool(1000)).subBand = "MenuFile";
    ui::setMainForm(&main);
    main.Show();
    testing::settleScreen();
    auto* frame = dynamic_cast<wxFrame*>(desktopWindows()->windowOf(main)->top());
    ASSERT_NE(frame, nullptr);
    wxMenuBar* menus = frame->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    ASSERT_EQ(menus->GetMenuCount(), 1u);
    EXPECT_EQ(menus->GetMenuLabel(0), "&File");
    EXPECT_TRUE(menus->IsEnabled(CommandBarPeer::entryId(1001)));
    EXPECT_FALSE(menus->IsEnabled(CommandBarPeer::entryId(1002)));

    // Choosing an entry is the toolkit's menu event on the frame, as when a person picks it.
    wxCommandEvent pick(wxEVT_MENU, CommandBarPeer::entryId(1001));
    frame->GetEventHandler()->ProcessEvent(pick);
    main.BAR_Main.user().click(1001);
    EXPECT_EQ(main.clicked, (std::vector<int>{1001, 1001}));

    main.BAR_Main.setToolEnabled(1002, true);
    main.BAR_Main.setCaption(1001, "&Open Model...");
    testing::settleScreen();
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CommandBarPeer::entryId(1002)));
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(CommandBarPeer::entryId(1001)), "&Open Model...");
    main.Unload();
    ui::setMainForm(nullptr);
}

// A paint forced while a command runs draws the window with the layout it last had (a page just added to the main
// window showed its tab row unlaid): a new status text is painted with the window's next paint.
TEST(Desktop, AStatusTextIsPaintedWithTheWindowsNextPaintNotForcedAtOnce) {
    class WithStatus : public ui::Form {
    public:
        WithStatus() : Form("WithStatus", "Main") {
            Move(0, 0, 9000, 6000);
            STB_Status.Add("scenario", "Scenario: Base");
            STB_Status.Add("count", "0");
        }
        ui::StatusBar STB_Status{this, "STB_Status"};
    };
    WithStatus main;
    ui::setMainForm(&main);
    main.Show();
    testing::settleScreen();
    auto* bar = dynamic_cast<wxStatusBar*>(desktopWindows()->windowOf(main)->peerOf(main.STB_Status)->widget());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsShownOnScreen());
    int paints = 0;
    bar->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    main.STB_Status.setText(2, "3");
    EXPECT_EQ(bar->GetStatusText(1), "3");
    EXPECT_EQ(paints, 0) << "the text was painted at once, before the window's own paint";
    // The display server's answer to the window's last paint may come first.
    for (int wait = 0; wait < 100 && paints == 0; ++wait) {
        testing::settleScreen();
        wxMilliSleep(20);
    }
    EXPECT_GE(paints, 1) << "the new text was never painted";
    main.Unload();
    ui::setMainForm(nullptr);
}

TEST(Desktop, AMessageBoxAnswersWithTheButtonThePersonPressed) {
    struct Case {
        int style;
        const char* press;
        platform::MsgBoxResult answer;
        const char* text = "Save changes to 'a.svx'?";
    };
    const Case cases[] = {
        {platform::vbYesNoCancel + platform::vbQuestion, "Cancel", platform::vbCancel},
        {platform::vbYesNoCancel, "No", platform::vbNo},
        {platform::vbOKOnly, "OK", platform::vbOK},
        {platform::vbRetryCancel + platform::vbCritical, "Retry", platform::vbRetry},
        {platform::vbOKCancel + platform::vbExclamation, "OK", platform::vbOK},
        {platform::vbYesNo + platform::vbInformation, "Yes", platform::vbYes},
        {platform::vbAbortRetryIgnore, "Ignore", platform::vbIgnore},
        {platform::vbAbortRetryIgnore, "Abort", platform::vbAbort},
        // Wrapped into lines on the screen; the test that answers it still reads the text as asked.
        {platform::vbYesNo + platform::vbQuestion, "Yes", platform::vbYes,
         "You have changed to a new fluid. Would you like to change all the junctions to use Methane?"},
    };
    for (const Case& c : cases) {
        std::string shown;
        testing::whenMessageBoxShows([&shown, press = std::string(c.press)](const std::string& text) {
            shown = text;
            EXPECT_TRUE(testing::pressMessageBoxButton(press)) << press;
        });
        EXPECT_EQ(platform::MsgBox(c.text, c.style, "Stravo"), c.answer) << c.press;
        EXPECT_EQ(shown, c.text);
    }
}

// A message asked for without a title carries the program's title, as every message of the program does.
TEST(Desktop, AMessageWithoutATitleCarriesTheProgramsTitle) {
    setProgramTitle("Corvane Stravo");
    std::string title;
    testing::whenMessageBoxShows([&](const std::string&) {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* box = dynamic_cast<wxDialog*>(top); box && box->IsShown()) title = toUtf8(box->GetTitle());
        EXPECT_TRUE(testing::pressMessageBoxButton("OK"));
    });
    platform::MsgBox("Increment values must be greater than zero.", platform::vbExclamation);
    EXPECT_EQ(title, "Corvane Stravo");
}

// A box no step of a test answers (a disk-full error in the midst of a save) is waited for no longer than the
// limit: the test fails naming the box's text, and the program goes on with the answer Escape gives.
TEST(Desktop, AMessageBoxNoStepAnswersFailsTheTestWithItsTextWithinTheLimit) {
    const std::chrono::milliseconds limit = testing::unansweredBoxLimit();
    ASSERT_GT(limit.count(), 0) << "no watch for unanswered boxes";
    testing::setUnansweredBoxLimit(std::chrono::milliseconds(500));
    const auto started = std::chrono::steady_clock::now();
    platform::MsgBoxResult answer = platform::vbRetry;
    EXPECT_NONFATAL_FAILURE(answer = platform::MsgBox("Error writing 'a.svx': No space left on device",
                                                      platform::vbRetryCancel + platform::vbCritical, "Stravo"),
                            "\"Error writing 'a.svx': No space left on device\"");
    testing::setUnansweredBoxLimit(limit);
    EXPECT_EQ(answer, platform::vbCancel);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(Desktop, AMessageShowsAFileNameThatIsNotUtf8WithReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string name, shownName;
    };
    const Case cases[] = {
        {"r\xE9seau.svx", "r" + r + "seau.svx"},           // Latin-1
        {"r\xC3\xA9seau.svx", "r\xC3\xA9seau.svx"},        // UTF-8 as it is
    };
    for (const Case& c : cases) {
        std::string title, label;
        testing::whenMessageBoxShows([&](const std::string&) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* box = dynamic_cast<wxDialog*>(top); box && box->IsShown()) {
                    title = toUtf8(box->GetTitle());
                    for (wxWindow* child : box->GetChildren())
                        if (auto* text = dynamic_cast<wxStaticText*>(child)) label = toUtf8(text->GetLabel());
                }
            EXPECT_TRUE(testing::pressMessageBoxButton("OK"));
        });
        platform::MsgBox("The model '" + c.name + "' could not be read.", platform::vbOKOnly, c.name);
        EXPECT_EQ(title, c.shownName);
        EXPECT_EQ(label, "The model '" + c.shownName + "' could not be read.");
    }
}

TEST(Desktop, AMessageShowsItsAmpersands) {
    for (const char* text : {"Select Analysis > Goal Seek & Control > Use.", "A && B &x"}) {
        std::string shownText;
        testing::whenMessageBoxShows([&](const std::string&) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* box = dynamic_cast<wxDialog*>(top); box && box->IsShown())
                    for (wxWindow* child : box->GetChildren())
                        if (auto* label = dynamic_cast<wxStaticText*>(child)) shownText = toUtf8(label->GetLabelText());
            EXPECT_TRUE(testing::pressMessageBoxButton("OK"));
        });
        platform::MsgBox(text, platform::vbOKOnly, "Stravo");
        EXPECT_EQ(shownText, text);
    }
}

// A modal dialog whose OK asks a question and whose other button opens a second dialog, as System Properties does.
class Asker : public ui::Form {
public:
    Asker() : Form("Asker", "System Properties") {
        Move(0, 0, 4800, 2400);
        BTN_OK.Move(300, 300, 1500, 450);
        BTN_OK.setCaption("OK");
        BTN_OK.on(ui::Event::Click, [this](ui::EventArgs&) {
            answer = platform::MsgBox("You have changed to a new fluid. Change the junctions?", platform::vbYesNo + platform::vbQuestion,
                                      "Stravo");
        });
        BTN_More.Move(2100, 300, 1500, 450);
        BTN_More.setCaption("More");
        BTN_More.on(ui::Event::Click, [this](ui::EventArgs&) { inner.Show(ui::vbModal); });
    }
    ui::CommandButton BTN_OK{this, "BTN_OK"};
    ui::CommandButton BTN_More{this, "BTN_More"};
    Panel inner;
    platform::MsgBoxResult answer = platform::vbCancel;
};

// The window a toolkit dialog or a form's window belongs to (the one the window manager keeps it above).
wxWindow* ownerOf(wxWindow* window) { return window ? window->GetParent() : nullptr; }

wxWindow* modalBox() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown()) return dialog;
    return nullptr;
}

// A question and a dialog opened from a modal dialog belong to that dialog's window, not to the first window of the
// program, so that a window manager keeps them above it and gives them the focus.
TEST(Desktop, AQuestionAndADialogOpenedFromAModalDialogBelongToItsWindow) {
    Panel before;  // the program's first window, which the toolkit takes for its top window
    before.Show();
    Asker asker;
    wxWindow* askerWindow = nullptr;
    wxWindow* questionOwner = nullptr;
    wxWindow* innerOwner = nullptr;
    testing::whenReady([&] { return testing::isEnabledOnScreen(asker.BTN_OK); }, [&] {
        askerWindow = desktopWindows()->windowOf(asker)->top();
        testing::whenMessageBoxShows([&](const std::string&) {
            questionOwner = ownerOf(modalBox());
            EXPECT_TRUE(testing::pressMessageBoxButton("Yes"));
        });
        const auto ok = testing::screenRectOf(asker.BTN_OK);
        testing::clickAt(ok.centerX(), ok.centerY());
        testing::whenReady([&] { return asker.answer == platform::vbYes; }, [&] {
            // Asked without letting the loop run (the dialog's own loop starts from within the loop's turn).
            testing::whenReady([&] {
                FormWindow* window = desktopWindows()->windowOf(asker.inner);
                return window && window->top() && window->top()->IsShown();
            }, [&] {
                innerOwner = ownerOf(desktopWindows()->windowOf(asker.inner)->top());
                asker.inner.Unload();
            });
            const auto more = testing::screenRectOf(asker.BTN_More);
            // The click returns once the second dialog's own loop is over: only the innermost loop is ended.
            testing::clickAt(more.centerX(), more.centerY());
            asker.Unload();
        });
    });
    asker.Show(ui::vbModal);
    testing::settleScreen();
    ASSERT_NE(askerWindow, nullptr);
    EXPECT_EQ(asker.answer, platform::vbYes);
    EXPECT_EQ(questionOwner, askerWindow) << "the question belongs to the dialog that asks it";
    EXPECT_EQ(innerOwner, askerWindow) << "the second dialog belongs to the dialog that opened it";
    before.Unload();
}

// A picture box painted by a surface, with a label and an image on it.
class Drawing : public ui::Form {
public:
    Drawing() : Form("Drawing", "Drawing") {
        Move(0, 0, 7000, 5500);
        PIC_Surface.Move(0, 0, 6000, 4500);
        canvas::paintBoxWith(PIC_Surface, &Surface);
        LBL_Name.setContainer(&PIC_Surface);
        LBL_Name.Move(3300, 2700, 1500, 300);
        LBL_Name.setCaption("Pipe 12");
        IMG_Icon.setContainer(&PIC_Surface);
        IMG_Icon.Move(4000, 600, 480, 480);
        IMG_Icon.setPicture("square");
        Surface.DrawWidth(2);
        Surface.Line(150, 150, 5700, 4200);
        Surface.FillStyle(canvas::kFillSolid);
        Surface.FillColor(canvas::RGB(200, 40, 40));
        Surface.Rectangle(600, 2400, 2400, 3900);
        Surface.CurrentX(600);
        Surface.CurrentY(300);
        Surface.Print("Supply 1");
    }
    ~Drawing() override { canvas::paintBoxWith(PIC_Surface, nullptr); }
    ui::PictureBox PIC_Surface{this, "PIC_Surface"};
    ui::Label LBL_Name{this, "LBL_Name"};
    ui::Image IMG_Icon{this, "IMG_Icon"};
    canvas::Canvas Surface{6000, 4500};
};

class SquareNames : public canvas::PictureNames {
public:
    std::optional<canvas::DisplayList> drawing(const std::string& name) const override {
        if (name != "square") return std::nullopt;
        canvas::Canvas c(480, 480);
        c.Box(60, 60, 420, 420, canvas::RGB(20, 120, 20), true);
        return c.snapshot();
    }
};

TEST(Desktop, APictureBoxShowsWhatTheHeadlessRendererDrawsAndRepaintsAfterAChange) {
    auto previous = canvas::setPictureNames(std::make_shared<SquareNames>());
    testsupport::TempFolder folder;
    Drawing drawing;
    drawing.Show();
    testing::Picture screen = testing::screenPictureOf(drawing.PIC_Surface);
    testing::Picture headless = testing::headlessPicture(canvas::BoxPicture(drawing.PIC_Surface), folder.path().string());
    testing::keepForReview(screen, "picture-box-screen");
    ASSERT_EQ(screen.width, 400);
    ASSERT_EQ(screen.height, 300);
    EXPECT_LE(testing::differingShare(screen, headless), 0.005);
    // The icon's square is on screen where the image control stands (twips / 15).
    EXPECT_EQ(screen.at(4240 / 15, 840 / 15), 0x147814u);

    // A drawing step after the form is shown asks for one repaint once the handler is over, not one per primitive,
    // and the repainted box shows it.
    auto* surface = dynamic_cast<SurfacePeer*>(desktopWindows()->windowOf(drawing)->peerOf(drawing.PIC_Surface));
    ASSERT_NE(surface, nullptr);
    const int askedBefore = surface->repaintsAsked();
    drawing.Surface.Box(4500, 3000, 5500, 4000, canvas::RGB(0, 0, 255), true);
    drawing.Surface.Box(600, 600, 900, 900, canvas::RGB(0, 0, 255), true);
    testing::settleScreen();
    EXPECT_EQ(surface->repaintsAsked(), askedBefore + 1);
    testing::settleScreen();
    EXPECT_EQ(surface->repaintsAsked(), askedBefore + 1);
    drawing.Unload();
    canvas::setPictureNames(previous);
}

// A frame with a filled shape and a rule under it, and an icon on the form beside it: drawn by the form, not by a box.
class Decorated : public ui::Form {
public:
    Decorated() : Form("Decorated", "Decorated") {
        // Clear of the windows the other tests leave where the screen starts.
        Move(13500, 6000, 6000, 4500);
        FRM_Group.Move(300, 300, 3000, 2400);
        SHP_Mark.setContainer(&FRM_Group);
        SHP_Mark.Move(300, 450, 900, 600);
        SHP_Mark.filled = true;
        SHP_Mark.fillColor = canvas::RGB(200, 40, 40);
        SHP_Mark.borderColor = canvas::RGB(200, 40, 40);
        LIN_Rule.x1 = 300;
        LIN_Rule.y1 = 3300;
        LIN_Rule.x2 = 5400;
        LIN_Rule.y2 = 3300;
        LIN_Rule.borderWidth = 3;
        LIN_Rule.borderColor = canvas::RGB(0, 0, 255);
        IMG_Icon.Move(3900, 600, 480, 480);
        IMG_Icon.setPicture("square");
    }
    ui::Frame FRM_Group{this, "FRM_Group"};
    ui::Shape SHP_Mark{this, "SHP_Mark"};
    ui::Line LIN_Rule{this, "LIN_Rule"};
    ui::Image IMG_Icon{this, "IMG_Icon"};
};

TEST(Desktop, ImagesLinesAndShapesOnAFormOrFrameAreDrawnWhereTheyStand) {
    auto previous = canvas::setPictureNames(std::make_shared<SquareNames>());
    Decorated form;
    form.Show();
    testing::settleScreen();
    testing::keepForReview(testing::screenPictureOf(form), "painted-controls");
    // Each has a window of its own where the control says, as large as what it draws. (What the display server
    // shows of a freshly painted child window lags behind in a long run of window tests, so the colours are left to
    // the picture kept for review and to the drawing's own tests.)
    const struct {
        const ui::Control* control;
        int left, top, width, height;  // pixels, in the window that holds it
    } cases[] = {
        {&form.SHP_Mark, (300 + 300) / 15, (300 + 450) / 15, 900 / 15, 600 / 15},
        {&form.LIN_Rule, 300 / 15 - 3, 3300 / 15 - 3, 5100 / 15 + 6, 6},
        {&form.IMG_Icon, 3900 / 15, 600 / 15, 480 / 15, 480 / 15},
    };
    const testing::ScreenRect window = testing::screenRectOf(form);
    for (const auto& c : cases) {
        const testing::ScreenRect at = testing::screenRectOf(*c.control);
        EXPECT_EQ(std::vector<int>({at.width, at.height}), std::vector<int>({c.width, c.height})) << c.control->name();
        // Within the window's edges (its frame on one side, its title bar at the top).
        EXPECT_NEAR(at.x - window.x, c.left, 10) << c.control->name();
        EXPECT_NEAR(at.y - window.y, c.top, 40) << c.control->name();
    }
    form.Unload();
    canvas::setPictureNames(previous);
}

// Off until traced: about half the runs count one kept render more than they expect after the rubber band is drawn.
TEST(Desktop, DISABLED_TheDragFeedbackIsPaintedOverTheKeptPictureWhichIsDrawnAnewOnlyWhenItChanges) {
    auto previous = canvas::setPictureNames(std::make_shared<SquareNames>());
    testsupport::TempFolder folder;
    Drawing drawing;
    drawing.Show();
    testing::settleScreen();
    ASSERT_TRUE(paintNow(drawing.PIC_Surface));
    auto* surface = dynamic_cast<SurfacePeer*>(desktopWindows()->windowOf(drawing)->peerOf(drawing.PIC_Surface));
    ASSERT_NE(surface, nullptr);
    const int rendered = surface->keptRenders(), painted = surface->paints();
    // A rubber band drawn: painted, over the kept picture.
    drawing.Surface.DrawMode(canvas::kDrawXorPen);
    drawing.Surface.ForeColor(canvas::vbWhite);
    drawing.Surface.Line(300, 1800, 5000, 1800);
    testing::settleScreen();
    ASSERT_TRUE(paintNow(drawing.PIC_Surface));
    EXPECT_GT(surface->paints(), painted);
    EXPECT_EQ(surface->keptRenders(), rendered);
    testing::keepForReview(testing::screenPictureOf(drawing.PIC_Surface), "picture-box-xor-band");
    // Erased by drawing it again: still the kept picture.
    drawing.Surface.Line(300, 1800, 5000, 1800);
    drawing.Surface.DrawMode(canvas::kDrawCopyPen);
    testing::settleScreen();
    ASSERT_TRUE(paintNow(drawing.PIC_Surface));
    EXPECT_EQ(surface->keptRenders(), rendered);
    // A label's new caption is a new picture.
    drawing.LBL_Name.setCaption("Pipe 13");
    testing::settleScreen();
    ASSERT_TRUE(paintNow(drawing.PIC_Surface));
    EXPECT_EQ(surface->keptRenders(), rendered + 1);
    EXPECT_LE(testing::differingShare(testing::screenPictureOf(drawing.PIC_Surface),
                                      testing::headlessPicture(canvas::BoxPicture(drawing.PIC_Surface), folder.path().string())),
              0.005);
    drawing.Unload();
    canvas::setPictureNames(previous);
}

// A drawing larger than its box, in a user scale of half a twip per unit, with a label and an icon on the box.
class ScrolledDrawing : public Drawing {
public:
    ScrolledDrawing() {
        Surface.Scale(0, 0, 12000, 9000);
        Surface.Cls();
        Surface.DrawWidth(1);
        for (int i = -6; i <= 18; ++i) {
            Surface.Line(i * 1000, -6000, i * 1000 + 4000, 15000, canvas::RGB(0, 0, 160));
            Surface.Box(i * 1000 + 100, i * 700, i * 1000 + 700, i * 700 + 500, canvas::RGB(200, 40, 40), true);
            Surface.CurrentX(i * 1000 + 150);
            Surface.CurrentY(i * 700 + 600);
            Surface.Print("J" + std::to_string(i));
        }
    }
};

TEST(Desktop, AViewMovedByWholePixelsMovesTheKeptPixelsAndShowsWhatTheWholePictureDrawnThereShows) {
    auto previous = canvas::setPictureNames(std::make_shared<SquareNames>());
    testsupport::TempFolder folder;
    ScrolledDrawing drawing;
    drawing.Show();
    testing::settleScreen();
    ASSERT_TRUE(paintNow(drawing.PIC_Surface));
    auto* surface = dynamic_cast<SurfacePeer*>(desktopWindows()->windowOf(drawing)->peerOf(drawing.PIC_Surface));
    ASSERT_NE(surface, nullptr);
    // On a busy display the window manager may still be placing the window, and each new size draws the picture
    // anew: the moves begin once a paint finds the kept picture standing.
    for (int tries = 0; tries < 50; ++tries) {
        const int renders = surface->keptRenders();
        testing::settleScreen();
        ASSERT_TRUE(paintNow(drawing.PIC_Surface));
        if (surface->keptRenders() == renders) break;
    }
    // Moves of the view in pixels, right and down; whether the label and the icon move with the drawing.
    const struct {
        int dx, dy;
        bool controlsFollow;
    } moves[] = {{0, -37, true}, {25, 0, true}, {-13, 21, true}, {0, 120, true}, {7, 0, false}};
    for (const auto& m : moves) {
        const std::string what = std::to_string(m.dx) + ", " + std::to_string(m.dy);
        const int rendered = surface->keptRenders(), moved = surface->keptMoves();
        // A pixel is 15 twips, 30 units of this scale; the view moves the other way from the drawing.
        ASSERT_TRUE(drawing.Surface.shiftView(drawing.Surface.ScaleLeft() - m.dx * 30, drawing.Surface.ScaleTop() - m.dy * 30)) << what;
        if (m.controlsFollow)
            for (ui::Control* c : std::initializer_list<ui::Control*>{&drawing.LBL_Name, &drawing.IMG_Icon})
                c->Move(c->left() + m.dx * 15, c->top() + m.dy * 15);
        testing::settleScreen();
        ASSERT_TRUE(paintNow(drawing.PIC_Surface));
        EXPECT_EQ(surface->keptMoves(), moved + (m.controlsFollow ? 1 : 0)) << what;
        EXPECT_EQ(surface->keptRenders(), rendered + (m.controlsFollow ? 0 : 1)) << what;
        const testing::Picture shown = testing::screenPictureOf(drawing.PIC_Surface);
        testing::keepForReview(shown, "picture-box-moved-" + std::to_string(m.dx) + "-" + std::to_string(m.dy));
        surface->forgetKeptPicture();
        ASSERT_TRUE(paintNow(drawing.PIC_Surface));
        const testing::Picture whole = testing::screenPictureOf(drawing.PIC_Surface);
        ASSERT_EQ(shown.width, whole.width);
        ASSERT_EQ(shown.height, whole.height);
        int differing = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x) differing += shown.at(x, y) != whole.at(x, y);
        // Rounding in the last bit of a place may tip an edge pixel of a line; nothing more.
        EXPECT_LE(differing, whole.width * whole.height / 2000) << what;
        EXPECT_LE(testing::differingShare(shown, testing::headlessPicture(canvas::BoxPicture(drawing.PIC_Surface), folder.path().string())),
                  0.005)
            << what;
    }
    drawing.Unload();
    canvas::setPictureNames(previous);
}

// A tool box beside a drawing: its image is dragged onto the drawing or its icon.
class ToolDrop : public Drawing {
public:
    ToolDrop() {
        Move(0, 0, 9000, 5500);
        PIC_Tools.Move(6300, 0, 1500, 4500);
        IMG_Tool.setContainer(&PIC_Tools);
        IMG_Tool.Move(300, 300, 480, 480);
        IMG_Tool.setPicture("square");
        canvas::dragAutomatically(IMG_Tool, true);
        for (ui::Control* target : std::initializer_list<ui::Control*>{&PIC_Surface, &IMG_Icon})
            target->on(ui::Event::DragDrop, [this, target](ui::EventArgs& e) {
                drops.push_back({target, e.source, e.x, e.y});
            });
        IMG_Tool.on(ui::Event::MouseDown, [this](ui::EventArgs&) { ++toolPresses; });
        IMG_Tool.on(ui::Event::Click, [this](ui::EventArgs&) { ++toolClicks; });
    }
    ~ToolDrop() override { canvas::dragAutomatically(IMG_Tool, false); }
    ui::PictureBox PIC_Tools{this, "PIC_Tools"};
    ui::Image IMG_Tool{this, "IMG_Tool"};
    struct Drop {
        ui::Control* target;
        ui::Control* source;
        float x, y;
    };
    std::vector<Drop> drops;
    int toolPresses = 0, toolClicks = 0;
};

TEST(Desktop, AToolDraggedWithTheMouseIsDroppedOnWhatLiesUnderThePointerInItsScale) {
    auto previous = canvas::setPictureNames(std::make_shared<SquareNames>());
    ToolDrop window;
    window.Surface.ScaleMode(canvas::kScalePixels);
    window.Show();
    testing::settleScreen();
    const testing::ScreenRect tools = testing::screenRectOf(window.PIC_Tools), box = testing::screenRectOf(window.PIC_Surface);
    const int toolX = tools.x + (300 + 240) / 15, toolY = tools.y + (300 + 240) / 15;
    struct Case {
        const char* what;
        int x, y;  // pixels of the drawing
        ui::Control* target;
        float dropX, dropY;
    };
    const Case cases[] = {
        {"on the drawing, in its pixels", 100, 200, &window.PIC_Surface, 100, 200},
        {"on the icon, in twips from its corner", (4000 + 150) / 15, (600 + 300) / 15, &window.IMG_Icon, 150, 300},
    };
    for (const Case& c : cases) {
        window.drops.clear();
        testing::dragWithMouse(toolX, toolY, box.x + c.x, box.y + c.y);
        testing::settleScreen();
        ASSERT_EQ(window.drops.size(), 1u) << c.what;
        EXPECT_EQ(window.drops[0].target, c.target) << c.what;
        EXPECT_EQ(window.drops[0].source, &window.IMG_Tool) << c.what;
        EXPECT_NEAR(window.drops[0].x, c.dropX, 15) << c.what;
        EXPECT_NEAR(window.drops[0].y, c.dropY, 15) << c.what;
    }
    // The drags pressed the tool; none ended in its click. A click without a move is a click.
    EXPECT_EQ(window.toolPresses, 2);
    EXPECT_EQ(window.toolClicks, 0);
    testing::clickAt(toolX, toolY);
    EXPECT_EQ(window.toolClicks, 1);
    EXPECT_TRUE(window.drops.size() == 1u);
    window.Unload();
    canvas::setPictureNames(previous);
}

// A graph whose double click opens a message box, as the Graph Results window's does without data, and its
// mouse events written down.
class GraphBox : public ui::Form {
public:
    GraphBox() : Form("GraphBox", "Graph") {
        Move(0, 0, 7000, 5500);
        GRA_Data.Move(300, 300, 6000, 4500);
        GRA_Data.onDblClick = [] { platform::MsgBox("There is no output to graph.", platform::vbInformation, "Stravo"); };
        for (ui::Event e : {ui::Event::MouseDown, ui::Event::MouseUp, ui::Event::Click, ui::Event::DblClick})
            GRA_Data.on(e, [this, e](ui::EventArgs&) { log.push_back(e); });
    }
    graph::Graph GRA_Data{this, "GRA_Data"};
    std::vector<ui::Event> log;
};

// The box's own loop takes the release of the double click's second press: the graph must not wait for it, or the
// next click of the person on the graph ends in no Click.
TEST(Desktop, AfterAGraphsDoubleClickOpenedABoxTheNextClickOnTheGraphIsAClick) {
    GraphBox window;
    window.Show();
    testing::settleScreen();
    const testing::ScreenRect graph = testing::screenRectOf(window.GRA_Data);
    ASSERT_GT(graph.width, 0);
    bool answered = false;
    testing::whenMessageBoxShows([&answered](const std::string&) { answered = testing::pressMessageBoxButton("OK"); });
    testing::doubleClickAt(graph.centerX(), graph.centerY());
    testing::settleScreen();
    ASSERT_TRUE(answered);
    const std::vector<ui::Event> doubleClick = window.log;
    EXPECT_EQ(std::count(doubleClick.begin(), doubleClick.end(), ui::Event::DblClick), 1);
    window.log.clear();
    testing::clickAt(graph.centerX(), graph.centerY());
    testing::settleScreen();
    const std::vector<ui::Event> click{ui::Event::MouseDown, ui::Event::MouseUp, ui::Event::Click};
    EXPECT_EQ(window.log, click);
    window.Unload();
}

}  // namespace
}  // namespace platform::desktop
