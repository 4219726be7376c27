/*
 * Drives headless forms through their events, modal shows, focus, keys, timers and control list,
 * and checks what each step leaves behind. Most tests build a small dialog, show it, act on it
 * through user() as a person would, then read its state or the recorded events. The form registry
 * and the virtual clock are shared by the whole process, so counts and times are compared with a
 * value taken at the start of the test. Modal shows need something to close the form: a script or
 * a timer.
 */
#include "platform/ui/Form.h"
#include "platform/ui/FormCounts.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform::ui {
namespace {

// Records every event of a form and its controls, as "control.Event" lines.
struct Recorder {
    // Lines of all watched controls in one list, so that the order between a form's events and its
    // controls' events can be checked.
    std::vector<std::string> lines;
    // Each handler holds a pointer to this recorder and its own copy of the finished line, so the
    // recorder has to stay where it is while watched controls can still raise events.
    void watch(Control& c, std::initializer_list<std::pair<Event, const char*>> events) {
        for (const auto& [event, label] : events) {
            std::string line = c.name() + "." + label;
            c.on(event, [this, line](EventArgs&) { lines.push_back(line); });
        }
    }
};

// The form most tests share: a box, a default button and a cancel button in tab order 0, 1, 2, so
// a first show puts the focus in the box. The controls are members, so they are gone before Form's
// destructor runs.
class Dialog : public Form {
public:
    Dialog() : Form("Dialog", "A dialog") {
        TXT_Name.setTabIndex(0);
        BTN_OK.setTabIndex(1);
        BTN_OK.setDefault(true);
        BTN_Cancel.setTabIndex(2);
        BTN_Cancel.setCancel(true);
        // Both buttons hide the form rather than unload it: that ends a modal show, yet the caller
        // can still read Cancelled and the box's text afterwards.
        BTN_OK.on(Event::Click, [this](EventArgs&) { Cancelled = false; Hide(); });
        BTN_Cancel.on(Event::Click, [this](EventArgs&) { Cancelled = true; Hide(); });
    }
    TextBox TXT_Name{this, "TXT_Name"};
    CommandButton BTN_OK{this, "BTN_OK"};
    CommandButton BTN_Cancel{this, "BTN_Cancel"};
};

TEST(Form, LifeCycleEventsComeInWindowsOrder) {
    TestScript script;
    Dialog form;
    Recorder r;
    // Watched before Show, because Initialize is raised by the first Load and not by the
    // constructor. Watching Resize also makes Load skip the layout on first show, which is left
    // out for a form with a Resize handler.
    r.watch(form, {{Event::Initialize, "Initialize"}, {Event::Load, "Load"}, {Event::Resize, "Resize"},
                   {Event::Activate, "Activate"}, {Event::QueryUnload, "QueryUnload"}, {Event::Unload, "Unload"},
                   {Event::Terminate, "Terminate"}});
    r.watch(form.TXT_Name, {{Event::GotFocus, "GotFocus"}});
    form.Show();
    EXPECT_TRUE(form.TXT_Name.hasFocus());
    EXPECT_TRUE(form.Unload());
    // The form is already unloaded here, so Terminate raises its own event without a second
    // QueryUnload and Unload.
    form.Terminate();
    // GotFocus follows Activate because activate() looks for a first control to focus after
    // raising the event. The box has tab index 0 and is taken.
    EXPECT_EQ(r.lines, (std::vector<std::string>{"Dialog.Initialize", "Dialog.Load", "Dialog.Resize", "Dialog.Activate",
                                                 "TXT_Name.GotFocus", "Dialog.QueryUnload", "Dialog.Unload",
                                                 "Dialog.Terminate"}));
}

TEST(Form, CountsEveryFormMadeAndEveryLoadOnceEach) {
    // The counts run since the program started and include forms of earlier tests, so the checks
    // compare differences.
    const FormCounts before = formCounts();
    {
        Dialog form;
        EXPECT_EQ(formCounts().constructed, before.constructed + 1);
        EXPECT_EQ(formCounts().loaded, before.loaded) << "a form made is not loaded yet";
        form.Load();
        form.Show();  // already loaded: no second load
        EXPECT_EQ(formCounts().loaded, before.loaded + 1);
        EXPECT_TRUE(form.Unload());
        form.Show();  // loaded again after its unload
        EXPECT_EQ(formCounts().loaded, before.loaded + 2);
    }
    EXPECT_EQ(formCounts().constructed, before.constructed + 1) << "a form that goes away stays counted";
}

TEST(Form, QueryUnloadCanKeepTheFormAndTellsTheCloseBox) {
    Dialog form;
    // Starts at -1 because the expected mode, vbFormControlMenu, is 0: a handler that did not run
    // would otherwise go unnoticed.
    int mode = -1;
    form.on(Event::QueryUnload, [&](EventArgs& e) { mode = e.mode; e.cancel = true; });
    form.Show();
    EXPECT_FALSE(form.user().close());
    EXPECT_EQ(mode, vbFormControlMenu);
    EXPECT_TRUE(form.isLoaded());
}

TEST(Form, ModalShowRunsTheScriptAndReactivatesTheOwner) {
    TestScript script;
    Dialog owner;
    owner.Show();
    int ownerActivations = 0;
    // Attached after the owner's own Show, so the one activation counted is the one that comes
    // when the dialog hides and leave() activates the form behind it again.
    owner.on(Event::Activate, [&](EventArgs&) { ++ownerActivations; });
    Dialog dialog;
    script.onModal<Dialog>([](Dialog& d) {
        d.TXT_Name.user().type("abc");
        // Escape reaches the cancel button through userKey while the focus stays in the box. The
        // button's handler hides the dialog, and the modal show returns.
        d.user().pressEscape();
    });
    dialog.Show(vbModal, &owner);
    EXPECT_TRUE(dialog.Cancelled);
    EXPECT_EQ(dialog.TXT_Name.text(), "abc");
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(ownerActivations, 1);
    EXPECT_EQ(activeForm(), &owner);
}

TEST(Form, UnexpectedModalFailsTheScript) {
    Script script;  // records instead of failing the test
    Dialog dialog;
    dialog.Show(vbModal);
    ASSERT_EQ(script.failures().size(), 1u);
    EXPECT_NE(script.failures()[0].find("modal form Dialog"), std::string::npos);
    EXPECT_FALSE(dialog.visible());
}

TEST(Form, ModalWithoutScriptRunsTimersUntilTheFormClosesItself) {
    Dialog dialog;
    Timer TMR_Close{&dialog, "TMR_Close"};
    TMR_Close.setInterval(5000);
    const auto start = virtualClock().now();
    // Pressing OK hides the dialog, which the timer runner checks after each timer step, so the
    // show ends at the first tick, exactly 5000 ms on.
    TMR_Close.on(Event::Timer, [&](EventArgs&) { dialog.BTN_OK.press(); });
    dialog.Show(vbModal);
    EXPECT_EQ(virtualClock().now() - start, 5000);
    EXPECT_FALSE(dialog.Cancelled);

    Dialog stuck;
    // Nothing hides this form. The runner gives up with ModalError when no timer is left to
    // advance to, or once the clock is more than a day past the start of the show.
    EXPECT_THROW(stuck.Show(vbModal), ModalError);
}

TEST(Form, ClickingAButtonRaisesLostFocusOnTheBoxFirst) {
    Dialog form;
    Recorder r;
    r.watch(form.TXT_Name, {{Event::LostFocus, "LostFocus"}});
    r.watch(form.BTN_OK, {{Event::GotFocus, "GotFocus"}, {Event::Click, "Click"}});
    form.Show();
    form.BTN_OK.user().click();
    EXPECT_EQ(r.lines, (std::vector<std::string>{"TXT_Name.LostFocus", "BTN_OK.GotFocus", "BTN_OK.Click"}));
}

TEST(Form, EnterPressesTheDefaultButtonWithoutMovingTheFocus) {
    Dialog form;
    int lost = 0;
    form.TXT_Name.on(Event::LostFocus, [&](EventArgs&) { ++lost; });
    form.Show();
    form.TXT_Name.user().type("x");
    form.user().pressEnter();
    EXPECT_FALSE(form.Cancelled);
    EXPECT_FALSE(form.visible());
    // The default button is pressed directly, without moveFocus, so the box hears no LostFocus.
    EXPECT_EQ(lost, 0);
}

TEST(Form, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
    Dialog form;
    form.setKeyPreview(true);
    std::vector<std::string> seen;
    form.on(Event::KeyDown, [&](EventArgs& e) {
        seen.push_back("form");
        // Clearing the key code in the preview keeps the key from the box. F1 therefore records
        // "form" alone, while Ctrl+K records "form" and then "box".
        if (e.keyCode == vbKeyF1) e.keyCode = 0;
    });
    form.TXT_Name.on(Event::KeyDown, [&](EventArgs&) { seen.push_back("box"); });
    form.Show();
    form.user().key(vbKeyF1);
    form.user().key(vbKeyK, vbCtrlMask);
    EXPECT_EQ(seen, (std::vector<std::string>{"form", "form", "box"}));
}

TEST(Form, FocusGoesOnlyToEnabledVisibleControlsAndTabSkipsTheOthers) {
    Dialog form;
    form.Show();
    form.BTN_OK.setEnabled(false);
    EXPECT_FALSE(form.BTN_OK.SetFocus());
    form.user().key(vbKeyTab);
    // Tab walks only the controls that can take the focus now: box and Cancel. From the box at
    // position 0 of 2 it goes to 1, which is Cancel.
    EXPECT_TRUE(form.BTN_Cancel.hasFocus());
    EXPECT_THROW(form.BTN_OK.user().click(), UserActionError);
}

TEST(Form, TimersFireOnTheVirtualClockOnlyWhileEnabledAndLoaded) {
    Dialog form;
    Timer flash{&form, "TMR_Flash"};
    int ticks = 0;
    flash.on(Event::Timer, [&](EventArgs&) { ++ticks; });
    flash.setInterval(250);
    virtualClock().advance(1000);
    EXPECT_EQ(ticks, 0);  // the form is not loaded
    form.Load();
    // Set again once the form is loaded; 1000 ms at 250 ms then give 4 ticks.
    flash.setInterval(250);
    virtualClock().advance(1000);
    EXPECT_EQ(ticks, 4);
    flash.setEnabled(false);
    virtualClock().advance(1000);
    EXPECT_EQ(ticks, 4);
}

TEST(Form, AWallClockMovesAlongWithTheTimers) {
    auto wall = std::make_shared<ManualClock>(LocalTime{2026, 12, 31, 23, 59, 58.0});
    ScopedClock clockGuard(wall);
    virtualClock().setWallClock(wall);
    Dialog form;
    form.Load();
    Timer autoSave{&form, "TMR_AutoSave"};
    autoSave.setInterval(60000);
    double secondsAtTick = -1;
    // Qualified because plain Timer means the timer control in this namespace.
    autoSave.on(Event::Timer, [&](EventArgs&) { secondsAtTick = platform::Timer(); });
    virtualClock().advance(60000);
    // The virtual clock outlives the test, so the wall clock is detached before later tests
    // advance it.
    virtualClock().setWallClock(nullptr);
    EXPECT_EQ(wall->now().year, 2027);
    // 23:59:58 plus 60 seconds is 00:00:58 on 1 January 2027.
    EXPECT_DOUBLE_EQ(secondsAtTick, 58.0);  // past midnight: the seconds wrap
}

TEST(Form, ObserversHearEveryVisibleChange) {
    Dialog form;
    std::vector<std::string> changes;
    form.TXT_Name.subscribe([&](const Change& c) { changes.push_back(c.property); });
    form.TXT_Name.setText("a");
    form.TXT_Name.setEnabled(false);
    form.TXT_Name.setBackColor(vbButtonFace);
    EXPECT_EQ(changes, (std::vector<std::string>{"Text", "Enabled", "BackColor"}));
}

// "name(index)" of every control of the form, in the form's order.
std::vector<std::string> listed(const Form& form) {
    std::vector<std::string> names;
    // No null check is needed: controls() closes up the holes before it returns the list. A
    // control outside an array shows index -1.
    for (const Control* c : form.controls()) names.push_back(c->name() + "(" + std::to_string(c->index()) + ")");
    return names;
}

TEST(Form, AControlThatGoesAwayLeavesTheListAndTheOthersKeepTheirOrder) {
    Form form("Board");
    ControlArray<Label> labels(&form, "LBL", {0, 1, 2, 3, 4, 5, 6, 7});
    TextBox after(&form, "TXT");
    struct Step {
        std::vector<int> unload;
        std::vector<int> load;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {{3}, {}, {"LBL(0)", "LBL(1)", "LBL(2)", "LBL(4)", "LBL(5)", "LBL(6)", "LBL(7)", "TXT(-1)"}},
        // a reloaded element comes last, as a newly created control does
        {{}, {3}, {"LBL(0)", "LBL(1)", "LBL(2)", "LBL(4)", "LBL(5)", "LBL(6)", "LBL(7)", "TXT(-1)", "LBL(3)"}},
        // most of the list going away at once
        {{0, 2, 4, 5, 6, 7}, {}, {"LBL(1)", "TXT(-1)", "LBL(3)"}},
        {{1, 3}, {9}, {"TXT(-1)", "LBL(9)"}},
    };
    // The third step passes the point where forget() closes the list up by itself: of 9 places,
    // the fifth hole exceeds 9 / 2 = 4, and the last unload then relies on the renumbered slots.
    for (const Step& step : steps) {
        for (int i : step.unload) labels.unload(i);
        for (int i : step.load) labels.load(i);
        EXPECT_EQ(listed(form), step.expected);
    }
    EXPECT_EQ(form.findControl("LBL", 4), nullptr);
    EXPECT_EQ(form.findControl("LBL", 9), &labels[9]);
    EXPECT_EQ(form.findControl("TXT"), &after);
}

TEST(Form, ManyControlsGoingAwayInAnyOrderLeaveExactlyTheOthers) {
    Form form("Board");
    ControlArray<Label> labels(&form, "LBL", {});
    for (int i = 0; i < 300; ++i) labels.load(i);
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 1) expected.push_back("LBL(" + std::to_string(i) + ")");
    }
    // Backwards first, then forwards, so holes open from both ends. 100 holes stay below the limit
    // of 150; the 51st unload of the second pass makes 151 and closes the list up, and the
    // remaining 49 must still find their new slots.
    for (int i = 299; i >= 0; --i)
        if (i % 3 == 0) labels.unload(i);
    for (int i = 0; i < 300; ++i)
        if (i % 3 == 2) labels.unload(i);
    EXPECT_EQ(listed(form), expected);
}

TEST(Form, AContainerThatGoesAwayCutsItsOwnChildrenLooseAndNoOthers) {
    Form form("Board");
    auto left = std::make_unique<Frame>(&form, "FRA_Left");
    Frame right(&form, "FRA_Right");
    ControlArray<Label> labels(&form, "LBL", {0, 1, 2, 3, 4});
    for (int i : {0, 1, 2}) labels[i].setContainer(left.get());
    for (int i : {3, 4}) labels[i].setContainer(&right);
    labels[2].setContainer(&right);  // moved across
    labels[2].setContainer(&right);  // set again: still one child
    labels.unload(1);
    EXPECT_EQ(left->children(), (std::vector<Control*>{&labels[0]}));
    // Label 2 came to this frame after 3 and 4 but is expected before them, so children() does not
    // follow the order of arrival.
    EXPECT_EQ(right.children(), (std::vector<Control*>{&labels[2], &labels[3], &labels[4]}));

    left.reset();
    EXPECT_EQ(labels[0].container(), nullptr);
    EXPECT_EQ(labels[2].container(), &right);
    labels.unload(3);
    EXPECT_EQ(right.children(), (std::vector<Control*>{&labels[2], &labels[4]}));
    labels[4].setContainer(nullptr);
    EXPECT_EQ(right.children(), (std::vector<Control*>{&labels[2]}));
}

TEST(Form, TheFocusAndTheDefaultAndCancelButtonsForgetAControlThatGoesAway) {
    Dialog form;
    auto ok = std::make_unique<CommandButton>(&form, "BTN_Go");
    auto box = std::make_unique<TextBox>(&form, "TXT_Other");
    ok->setDefault(true);
    form.BTN_Cancel.setCancel(true);
    form.Show();
    ASSERT_TRUE(box->SetFocus());
    box.reset();
    ok.reset();
    EXPECT_EQ(form.activeControl(), nullptr);
    // The default button taken over from BTN_OK is not handed back: forget() leaves none.
    EXPECT_EQ(form.defaultButton(), nullptr);
    EXPECT_EQ(form.cancelButton(), &form.BTN_Cancel);
    // With no active control the form itself is the key's target, and Escape still finds the
    // cancel button.
    form.user().pressEscape();  // the keys still reach the buttons left
    EXPECT_TRUE(form.Cancelled);
}

TEST(Form, ControlsThatOutliveTheirFormAreCutLoose) {
    auto form = std::make_unique<Form>("Board");
    auto frame = std::make_unique<Frame>(form.get(), "FRA");
    Label label(form.get(), "LBL");
    label.setContainer(frame.get());
    form.reset();
    EXPECT_EQ(label.form(), nullptr);
    EXPECT_EQ(frame->form(), nullptr);
    // The frame goes after its form, so it has to release the label without a form to turn to.
    frame.reset();
    EXPECT_EQ(label.container(), nullptr);
}

}  // namespace
}  // namespace platform::ui
