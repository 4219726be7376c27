#include "platform/ui/NativeInput.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

// A form with one control of each kind that takes a person's input, every event of each written down in order.
class InputPanel : public Form {
public:
    InputPanel() : Form("Panel", "Panel") {
        CMB_Units.AddItem("feet");
        CMB_Units.AddItem("meters");
        LST_Items.AddItem("one");
        LST_Items.AddItem("two");
        VSC_Scroll.setMax(100);
        BAR_Tools.addTool(7, "&Run");
        for (Control* c : controls())
            for (Event e : {Event::Click, Event::DblClick, Event::Change, Event::GotFocus, Event::LostFocus, Event::KeyDown,
                            Event::KeyPress, Event::KeyUp, Event::MouseDown, Event::MouseUp, Event::MouseMove, Event::Scroll,
                            Event::DropDown})
                c->on(e, [this, c, e](EventArgs& args) {
                    log.push_back(c->name() + ":" + std::to_string(static_cast<int>(e)) + ":" + std::to_string(args.item) +
                                  (NativeInput::isEcho(*c) ? ":echo" : ""));
                });
    }
    TextBox TXT_Length{this, "TXT_Length"};
    ComboBox CMB_Units{this, "CMB_Units"};
    ListBox LST_Items{this, "LST_Items"};
    CheckBox CHK_Insulated{this, "CHK_Insulated"};
    OptionButton OPT_A{this, "OPT_A"};
    CommandButton BTN_OK{this, "BTN_OK"};
    ScrollBar VSC_Scroll{this, "VSC_Scroll"};
    PictureBox PIC_Surface{this, "PIC_Surface"};
    CommandBar BAR_Tools{this, "BAR_Tools"};
    std::vector<std::string> log;

    // What a person can see of the panel after the input.
    std::string state() const {
        return TXT_Length.text() + "|" + std::to_string(CMB_Units.listIndex()) + "|" + std::to_string(LST_Items.listIndex()) +
               "|" + std::to_string(CHK_Insulated.value()) + "|" + std::to_string(OPT_A.value()) + "|" +
               std::to_string(VSC_Scroll.value()) + "|" + (activeControl() ? activeControl()->name() : "");
    }
};

struct InputCase {
    const char* name;
    std::function<void(InputPanel&)> throughUser;
    std::function<void(InputPanel&)> throughWidget;
};

TEST(NativeInput, AControlHiddenByItsOwnPressStillGetsItsMovesAndRelease) {
    // A handle hides itself when it is pressed and is dragged hidden: the drag's moves and its release still belong
    // to it, as the mouse stays with the control it was pressed on; a press on a hidden control is refused.
    InputPanel p;
    p.Show();
    p.PIC_Surface.on(Event::MouseDown, [&](EventArgs&) { p.PIC_Surface.setVisible(false); });
    p.log.clear();
    EXPECT_TRUE(NativeInput::pressed(p.PIC_Surface, vbLeftButton, 0, 30, 40));
    EXPECT_TRUE(NativeInput::moved(p.PIC_Surface, vbLeftButton, 0, 60, 40));
    EXPECT_TRUE(NativeInput::released(p.PIC_Surface, vbLeftButton, 0, 90, 40));
    const std::string down = std::to_string(static_cast<int>(Event::MouseDown)),
                      move = std::to_string(static_cast<int>(Event::MouseMove)),
                      up = std::to_string(static_cast<int>(Event::MouseUp));
    EXPECT_EQ(p.log, (std::vector<std::string>{"PIC_Surface:" + down + ":-1:echo", "PIC_Surface:" + move + ":-1:echo",
                                               "PIC_Surface:" + up + ":-1:echo"}));
    EXPECT_FALSE(NativeInput::pressed(p.PIC_Surface, vbLeftButton, 0, 30, 40));
}

TEST(NativeInput, AWidgetsChangeRaisesTheEventsOfTheSameChangeThroughUserAndNoMore) {
    const InputCase cases[] = {
        {"typed text",
         [](InputPanel& p) {
             p.TXT_Length.user().click();
             p.TXT_Length.user().typeMore("12");
         },
         [](InputPanel& p) {
             NativeInput::pressed(p.TXT_Length, vbLeftButton, 0, 0, 0);
             NativeInput::released(p.TXT_Length, vbLeftButton, 0, 0, 0);
             NativeInput::clickCompleted(p.TXT_Length);
             p.TXT_Length.setSelStart(static_cast<int>(p.TXT_Length.text().size()));
             NativeInput::typed(p.TXT_Length, '1');
             NativeInput::typed(p.TXT_Length, '2');
         }},
        {"combo entry", [](InputPanel& p) { p.CMB_Units.user().choose(1); }, [](InputPanel& p) { NativeInput::chosen(p.CMB_Units, 1); }},
        {"list entry", [](InputPanel& p) { p.LST_Items.user().choose(1); }, [](InputPanel& p) { NativeInput::chosen(p.LST_Items, 1); }},
        {"check box", [](InputPanel& p) { p.CHK_Insulated.user().click(); }, [](InputPanel& p) { NativeInput::clicked(p.CHK_Insulated); }},
        {"option", [](InputPanel& p) { p.OPT_A.user().click(); }, [](InputPanel& p) { NativeInput::clicked(p.OPT_A); }},
        {"button", [](InputPanel& p) { p.BTN_OK.user().click(); }, [](InputPanel& p) { NativeInput::clicked(p.BTN_OK); }},
        {"scroll", [](InputPanel& p) { p.VSC_Scroll.user().dragTo(40); }, [](InputPanel& p) { NativeInput::scrolled(p.VSC_Scroll, 40); }},
        {"key", [](InputPanel& p) { p.LST_Items.user().key(vbKeyDown); }, [](InputPanel& p) { NativeInput::keyPressed(p.LST_Items, vbKeyDown, 0); }},
        {"tool", [](InputPanel& p) { p.BAR_Tools.user().click(7); }, [](InputPanel& p) { NativeInput::toolChosen(p.BAR_Tools, 7); }},
        {"mouse", [](InputPanel& p) {
             p.PIC_Surface.user().mouseDown(vbLeftButton, 30, 40);
             p.PIC_Surface.user().mouseUp(vbLeftButton, 30, 40);
         },
         [](InputPanel& p) {
             NativeInput::pressed(p.PIC_Surface, vbLeftButton, 0, 30, 40);
             NativeInput::released(p.PIC_Surface, vbLeftButton, 0, 30, 40);
         }},
    };
    for (const InputCase& c : cases) {
        InputPanel byUser, byWidget;
        byUser.Show();
        byWidget.Show();
        byUser.log.clear();
        byWidget.log.clear();
        c.throughUser(byUser);
        c.throughWidget(byWidget);
        std::vector<std::string> withoutEcho;
        for (std::string line : byWidget.log) {
            // Every event of the widget's step is marked as the widget's echo on the control that raised it.
            if (line.ends_with(":echo")) line.erase(line.size() - 5);
            withoutEcho.push_back(line);
        }
        EXPECT_EQ(withoutEcho, byUser.log) << c.name;
        EXPECT_EQ(byWidget.state(), byUser.state()) << c.name;
        EXPECT_FALSE(byWidget.log.empty()) << c.name;
        for (const std::string& line : byUser.log) EXPECT_FALSE(line.ends_with(":echo")) << c.name;
    }
}

TEST(NativeInput, AStepTheControlCannotTakeChangesNothingAndSaysSo) {
    InputPanel p;
    p.Show();
    p.CHK_Insulated.setEnabled(false);
    p.TXT_Length.setLocked(true);
    p.log.clear();
    EXPECT_FALSE(NativeInput::clicked(p.CHK_Insulated));
    EXPECT_FALSE(NativeInput::edited(p.TXT_Length, "5"));
    EXPECT_FALSE(NativeInput::chosen(p.CMB_Units, 9));
    EXPECT_EQ(p.CHK_Insulated.value(), vbUnchecked);
    EXPECT_EQ(p.TXT_Length.text(), "");
    EXPECT_TRUE(p.log.empty());
    EXPECT_FALSE(NativeInput::isEcho(p.CHK_Insulated));
}

TEST(NativeInput, APastedTextRaisesOneChangeAndTheCloseBoxCanBeRefused) {
    InputPanel p;
    p.Show();
    p.TXT_Length.setText("1");
    p.log.clear();
    EXPECT_TRUE(NativeInput::edited(p.TXT_Length, "250.5"));
    EXPECT_EQ(p.TXT_Length.text(), "250.5");
    EXPECT_EQ(std::count_if(p.log.begin(), p.log.end(), [](const std::string& l) { return l.starts_with("TXT_Length:" + std::to_string(static_cast<int>(Event::Change)) + ":"); }), 1);

    p.on(Event::QueryUnload, [](EventArgs& e) { e.cancel = true; });
    EXPECT_FALSE(NativeInput::closeBox(p));
    EXPECT_TRUE(p.isLoaded());
}

// Writes down what the window system is told.
class RecordingWindows : public WindowSystem {
public:
    std::vector<std::string> told;
    void formLoaded(Form& f) override { told.push_back("load " + f.name()); }
    void formShown(Form& f, bool modal) override { told.push_back(std::string(modal ? "modal " : "show ") + f.name()); }
    void formHidden(Form& f) override { told.push_back("hide " + f.name()); }
    void formUnloaded(Form& f) override { told.push_back("unload " + f.name()); }
    void formDestroyed(Form& f) override { told.push_back("end " + f.name()); }
};

TEST(WindowSystem, IsToldOfEveryFormsLoadShowHideUnloadAndEnd) {
    auto windows = std::make_shared<RecordingWindows>();
    auto previous = setWindowSystem(windows);
    {
        TestScript script;
        InputPanel panel;
        panel.Load();
        panel.Show();
        panel.Hide();
        panel.Unload();
        InputPanel dialog;
        script.onModal<InputPanel>([](InputPanel& d) { d.Hide(); });
        dialog.Show(vbModal);
    }
    setWindowSystem(previous);
    EXPECT_EQ(windows->told, (std::vector<std::string>{"load Panel", "show Panel", "hide Panel", "unload Panel", "load Panel",
                                                        "modal Panel", "hide Panel", "end Panel", "end Panel"}));
}

TEST(ChangeCount, EveryVisibleChangeCountsAndTheClockTellsItsNextDueTimer) {
    InputPanel p;
    const auto before = Observable::changeCount();
    p.TXT_Length.setText("3");
    EXPECT_GT(Observable::changeCount(), before);

    Timer TIM_Tick{&p, "TIM_Tick"};
    p.Show();
    EXPECT_FALSE(virtualClock().nextDueTime().has_value());
    TIM_Tick.setInterval(250);
    ASSERT_TRUE(virtualClock().nextDueTime().has_value());
    EXPECT_EQ(*virtualClock().nextDueTime(), virtualClock().now() + 250);
    TIM_Tick.setEnabled(false);
    EXPECT_FALSE(virtualClock().nextDueTime().has_value());
}

}  // namespace
}  // namespace platform::ui
