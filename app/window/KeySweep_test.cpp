// Every form of the program on screen, each kind of control on it given a person's keys through the display server
// (a digit, a letter, Backspace, Delete, Up, Down, Home, End, Tab, Shift+Tab, then Enter and Escape on the form): the
// program lives, every widget keyed shows what its control holds, and the toolkit does not complain.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ProgramRun.h"
#include "files/Model.h"
#include "app/ProgramTestFolders.h"
#include "app/forms/AllForms.h"
#include "platform/Prompt.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

namespace StartUp {
namespace {

namespace testing = platform::desktop::testing;
using platform::ui::Control;
using platform::ui::Form;

// A kind of control as a person meets it: a read-only list and an editable one take keys differently.
std::string kindOf(const Control& control) {
    std::string kind = control.kind();
    if (auto* combo = dynamic_cast<const platform::ui::ComboBox*>(&control)) kind += "/" + std::to_string(combo->style());
    return kind;
}

bool standsOnScreen(const Form& form) { return form.isLoaded() && form.visible(); }

// Keys through the display server to the window with the focus, as fast as a quick typist's; the program takes
// each in turn when the loop next runs.
void personPresses(const std::string& keys) {
    EXPECT_EQ(std::system(("xdotool key --delay 12 " + keys).c_str()), 0) << keys;
    testing::settleScreen();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (line.find("dconf") == std::string::npos) text += line + "\n";
    return text;
}

// Each form is swept for at most this long: one control of each kind it holds, in the order of its controls.
constexpr auto kTimePerForm = std::chrono::milliseconds(2500);

void sweepEveryForm() {
    ProgramTestFolders folder("stravo-key-sweep");
    // Messages are answered as a script's are, and common dialogs cancelled: nothing waits for a person but the keys.
    std::ostringstream messages;
    platform::ScopedAnswerer answerer(std::make_shared<PrintingAnswerer>(messages));
    auto previousDialogs = platform::ui::setDialogs(std::make_shared<platform::ui::CancellingDialogs>());
    ASSERT_TRUE(AllForms::StartScratchProgram(OpenModel(), folder.path().string()));
    int formsSwept = 0, controlsKeyed = 0;
    std::vector<std::string> disagreements, complaintsOfKeys;
    for (const AllForms::Entry& entry : AllForms::List()) {
        SCOPED_TRACE(entry.name);
        AllForms::Open(entry, [&](Form& form) {
            testing::settleScreen();
            if (!standsOnScreen(form)) return;
            ++formsSwept;
            // What the toolkit says of the form's opening is the layout's; from here on it would be the keys'.
            const std::size_t complaintsBefore = testing::toolkitComplaintCount();
            const auto deadline = std::chrono::steady_clock::now() + kTimePerForm;
            std::set<std::string> kindsKeyed;
            const std::vector<Control*> controls(form.controls().begin(), form.controls().end());
            for (Control* control : controls) {
                if (!standsOnScreen(form) || std::chrono::steady_clock::now() > deadline) break;
                if (!control || kindsKeyed.count(kindOf(*control)) || !testing::isEnabledOnScreen(*control)) continue;
                if (testing::shownAndHeldStateOf(*control).empty() && testing::screenRectOf(*control).width == 0) continue;
                try {
                    control->user().focus();
                } catch (const platform::ui::UserActionError&) {
                    continue;
                }
                kindsKeyed.insert(kindOf(*control));
                ++controlsKeyed;
                testing::settleScreen();
                personPresses("5 a BackSpace Delete Up Down Home End Tab shift+Tab");
                if (!standsOnScreen(form)) break;
                const std::string state = testing::shownAndHeldStateOf(*control);
                const auto bar = state.find('|');
                if (bar != std::string::npos && state.substr(0, bar) != state.substr(bar + 1))
                    disagreements.push_back(entry.name + "." + control->name() + " shows|holds " + state);
            }
            // Enter and Escape last: either may close the form.
            for (const char* key : {"Return", "Escape"}) {
                if (!standsOnScreen(form)) break;
                personPresses(key);
            }
            if (const std::string said = joined(testing::toolkitComplaintsSince(complaintsBefore)); !said.empty())
                complaintsOfKeys.push_back(entry.name + ":\n" + said);
        });
        testing::settleScreen();
    }
    AllForms::EndScratchProgram(OpenModel());
    platform::ui::setDialogs(previousDialogs);
    std::cerr << "key sweep: " << formsSwept << " forms, " << controlsKeyed << " controls keyed\n";
    EXPECT_GT(formsSwept, 50);
    EXPECT_EQ(joined(disagreements), "") << "each widget shows what its control holds";
    EXPECT_EQ(joined(complaintsOfKeys), "") << "the toolkit's complaints while the keys were taken";
}

// The sweep starts the whole program on its scratch model, whose state would outlive the test and reach the tests
// after it: it runs in a program of its own, this test program started again for it alone.
TEST(KeySweep, EveryFormTakesAPersonsKeysOnEachKindOfControlItHolds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            sweepEveryForm();
            const int code = ::testing::Test::HasFailure() ? 1 : 0;
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace StartUp
