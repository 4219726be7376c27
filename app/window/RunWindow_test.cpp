// The run on the desktop: the iteration window stands while the solve goes on, takes the person's clicks between
// the solve's steps, pauses and goes on, and a Cancel ends a long run at once with the program still at hand.
#include "app/window/ProgramWindow.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindowTesting.h"
#include "platform/Link.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "solver/run/IterationWindow.h"
#include "testsupport/TempFolder.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

IterateForm* iterationWindow() { return dynamic_cast<IterateForm*>(Link<SOLVMOD::IterationWindow>::get()); }

bool iterationWindowOnScreen() {
    IterateForm* form = iterationWindow();
    return form && form->isLoaded() && form->visible() && screen::screenRectOf(*form).width > 0;
}

// A person's click on a button of the iteration window, where the screen shows it.
void clickButton(const platform::ui::Control& button) {
    const screen::ScreenRect r = screen::screenRectOf(button);
    ASSERT_GT(r.width, 0) << button.name() << " is not on screen";
    screen::clickAt(r.centerX(), r.centerY());
}

// The bundled gas network marched in many short steps per pipe: the same answer as the bundled model, found in a few
// seconds instead of a blink, so that a person has time to act while it runs.
class RunWindow : public ::testing::Test {
protected:
    void TearDown() override {
        if (SHELL::MainWindow()) EndProgramWindow(OpenModel(), err);
    }
    bool openSlowModel() {
        fs::create_directories(folder_.path() / "models");
        std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
        const std::string from = "\nSegments= 2\r\n";
        const auto at = text.find(from);
        if (at == std::string::npos) return false;
        text.replace(at, from.size(), "\nSegments= " + std::string(kSegments) + "\r\n");
        const fs::path model = folder_.path() / "models" / "slow_network.svx";
        {
            std::ofstream out(model, std::ios::binary);
            out << text;
        }
        closeTheTipOfTheDayWhenItShows();
        return OpenProgramWindow(OpenModel(), {model.string()});
    }
    static constexpr const char* kSegments = "1500";
    ProgramTestFolders folder_{"stravo-run-window"};
    std::ostringstream err;
};

enum class Step { Cancel, PauseThenResume };

TEST_F(RunWindow, TheIterationWindowAnswersWhileTheSolveGoesOn) {
    struct Case {
        const char* name;
        Step step;
    };
    const Case cases[] = {{"cancel", Step::Cancel}, {"pause, resume and finish", Step::PauseThenResume}};
    // How long the cancelled run went on after Yes, and how long the same run takes to its end (its pause taken
    // out): held against each other, not against a clock, since the machine's speed and load set both.
    double secondsAfterCancel = -1.0, secondsOfAWholeRun = -1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openSlowModel());
        MDI_Form* main = SHELL::MainWindow();
        ASSERT_NE(main, nullptr);
        screen::settleScreen();

        // Every turn the loop has during the run is noted: the longest time without one is how long the window was
        // frozen.
        Clock::time_point lastTurn = Clock::now(), runStarted{};
        double longestFreeze = 0.0;
        bool running = false;
        auto noteTurn = [&] {
            const Clock::time_point now = Clock::now();
            if (running) longestFreeze = std::max(longestFreeze, std::chrono::duration<double>(now - lastTurn).count());
            lastTurn = now;
        };

        Clock::time_point yesPressed{};
        std::string asked;
        std::string iterationsWhenPaused, iterationsAfterPause;
        bool pausedSeen = false, finished = false;
        Clock::time_point pausedAt{}, resumedAt{};
        screen::whenReady([&] {
            noteTurn();
            if (!running && iterationWindowOnScreen()) running = true, runStarted = Clock::now();
            return running && secondsSince(runStarted) > 1.0;
        }, [&] {
            IterateForm* form = iterationWindow();
            screen::keepForReview(screen::screenPictureOf(*form), std::string("iteration-window-running-") +
                                                                       (c.step == Step::Cancel ? "cancel" : "pause"));
            if (c.step == Step::Cancel) {
                screen::whenMessageBoxShows([&](const std::string& text) {
                    asked = text;
                    yesPressed = Clock::now();
                    screen::pressMessageBoxButton("Yes");
                });
                clickButton(form->BTN_Cancel);
                return;
            }
            clickButton(form->BTN_Pause);
            lastTurn = Clock::now();
            // Paused: the counts stand still for a while, then Continue goes on to the end.
            screen::whenReady([&, form] {
                noteTurn();
                if (!form->Paused()) return false;
                if (!pausedSeen) {
                    pausedSeen = true;
                    pausedAt = Clock::now();
                    iterationsWhenPaused = form->TXT_Pressure_Iter.text() + "/" + form->TXT_Flow_Iter.text();
                    screen::keepForReview(screen::screenPictureOf(*form), "iteration-window-paused");
                    lastTurn = Clock::now();
                }
                return secondsSince(pausedAt) > 1.0;
            }, [&, form] {
                iterationsAfterPause = form->TXT_Pressure_Iter.text() + "/" + form->TXT_Flow_Iter.text();
                EXPECT_EQ(form->caption(), "Paused");
                clickButton(form->BTN_Pause);
                resumedAt = lastTurn = Clock::now();
                screen::whenReady([&, form] {
                    noteTurn();
                    return form->BTN_ViewOutput.enabled();
                }, [&, form] {
                    finished = true;
                    running = false;
                    screen::keepForReview(screen::screenPictureOf(*form), "iteration-window-finished");
                    clickButton(form->BTN_ViewOutput);
                });
            });
        });

        const Clock::time_point commandStarted = Clock::now();
        main->MNU_AnalysisRun();
        running = false;
        const double runSeconds = secondsSince(commandStarted);

        IterateForm* form = iterationWindow();
        if (c.step == Step::Cancel) {
            EXPECT_EQ(asked, "Are you sure you want to cancel?");
            ASSERT_NE(yesPressed, Clock::time_point{}) << "the cancel question never came";
            secondsAfterCancel = secondsSince(yesPressed);
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->Cancelled());
        } else {
            EXPECT_TRUE(pausedSeen);
            EXPECT_TRUE(finished);
            EXPECT_FALSE(iterationsWhenPaused.empty());
            EXPECT_EQ(iterationsAfterPause, iterationsWhenPaused) << "the paused run went on iterating";
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->ViewOutputChosen());
            secondsOfAWholeRun = runSeconds - std::chrono::duration<double>(resumedAt - pausedAt).count();
        }
        EXPECT_GT(runSeconds, 1.0) << "the run was over before the person could act";
        // A second at most in this build (no optimization, address checks), which runs the solve several times
        // slower than the program as shipped.
        EXPECT_LT(longestFreeze, 1.0) << "the window did not answer for that long";
        // The window stays usable: the iteration window is gone, the main window is in front and takes input.
        screen::settleScreen();
        EXPECT_FALSE(form && form->isLoaded() && form->visible());
        // In front: the main window after a Cancel, the Output window it holds after View Output.
        platform::ui::Form* front = platform::ui::activeForm();
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front == main || front->mdiChild()) << front->name();
        EXPECT_FALSE(front->isModal());
        EXPECT_TRUE(screen::isEnabledOnScreen(*main));
        screen::keepForReview(screen::screenPictureOf(*main), std::string("main-window-after-run-") +
                                                                  (c.step == Step::Cancel ? "cancel" : "pause"));
        EndProgramWindow(OpenModel(), err);
    }
    // A run that went on after Cancel would end about when a whole run does: a fifth of one is far from both.
    ASSERT_GT(secondsAfterCancel, 0.0);
    ASSERT_GT(secondsOfAWholeRun, 0.0);
    EXPECT_LT(secondsAfterCancel, secondsOfAWholeRun / 5)
        << "the run went on after Cancel: " << secondsAfterCancel << " s of a whole run's " << secondsOfAWholeRun;
}

}  // namespace
}  // namespace StartUp
