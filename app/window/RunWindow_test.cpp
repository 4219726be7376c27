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
    // Turns of the window's loop (a timer's, twenty a second) the paused run is watched for.
    static constexpr int kTurnsPaused = 20;
    ProgramTestFolders folder_{"stravo-run-window"};
    std::ostringstream err;
};

enum class Step { Cancel, PauseThenResume };

// The run's count of iterations as its window shows it; -1 before the first is shown.
int iterationsShown(IterateForm& form) {
    const std::string shown = form.TXT_Flow_Iter.text();
    return shown.empty() ? -1 : std::stoi(shown);
}

// A run over: its window offers the output.
bool runOver(IterateForm& form) { return form.BTN_ViewOutput.enabled(); }

TEST_F(RunWindow, TheIterationWindowAnswersWhileTheSolveGoesOn) {
    struct Case {
        const char* name;
        Step step;
    };
    const Case cases[] = {{"cancel", Step::Cancel}, {"pause, resume and finish", Step::PauseThenResume}};
    // How many iterations the cancelled run showed at its end, and how many the same run takes to its end: counts,
    // not seconds, so that neither the machine's speed nor its load decides.
    int iterationsOfTheCancelledRun = -1, iterationsOfAWholeRun = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openSlowModel());
        MDI_Form* main = SHELL::MainWindow();
        ASSERT_NE(main, nullptr);
        screen::settleScreen();

        // Every turn the loop has during the run is noted: the longest time without one is how long the window was
        // frozen.
        Clock::time_point lastTurn = Clock::now();
        double longestFreeze = 0.0;
        bool running = false;
        auto noteTurn = [&] {
            const Clock::time_point now = Clock::now();
            if (running) longestFreeze = std::max(longestFreeze, std::chrono::duration<double>(now - lastTurn).count());
            lastTurn = now;
        };

        std::string asked;
        bool yesPressed = false, overBeforeTheStep = false, overBeforeYes = false;
        int iterationsAtTheStep = -1, iterationsAtYes = -1;
        std::string iterationsWhenPaused, iterationsAfterPause;
        bool pausedSeen = false, finished = false;
        int turnsPaused = 0;
        // The step is taken once the window shows the first iteration done, with the run far from its end by
        // construction (a run of many iterations, each of many steps along each pipe); a run that ended first is
        // told, not waited on, and its window closed by View Output.
        screen::whenReady([&] {
            noteTurn();
            IterateForm* form = iterationWindow();
            if (!running && iterationWindowOnScreen()) running = true;
            return running && form && (iterationsShown(*form) >= 1 || runOver(*form));
        }, [&] {
            IterateForm* form = iterationWindow();
            iterationsAtTheStep = iterationsShown(*form);
            if (runOver(*form)) {
                overBeforeTheStep = true;
                running = false;
                clickButton(form->BTN_ViewOutput);
                return;
            }
            screen::keepForReview(screen::screenPictureOf(*form), std::string("iteration-window-running-") +
                                                                       (c.step == Step::Cancel ? "cancel" : "pause"));
            if (c.step == Step::Cancel) {
                screen::whenMessageBoxShows([&, form](const std::string& text) {
                    asked = text;
                    overBeforeYes = runOver(*form);
                    iterationsAtYes = iterationsShown(*form);
                    yesPressed = true;
                    screen::pressMessageBoxButton("Yes");
                });
                clickButton(form->BTN_Cancel);
                return;
            }
            clickButton(form->BTN_Pause);
            lastTurn = Clock::now();
            // Paused: the counts stand still over many turns of the window's loop, then Continue goes on to the end.
            screen::whenReady([&, form] {
                noteTurn();
                if (!form->Paused()) return runOver(*form);
                if (!pausedSeen) {
                    pausedSeen = true;
                    iterationsWhenPaused = form->TXT_Pressure_Iter.text() + "/" + form->TXT_Flow_Iter.text();
                    screen::keepForReview(screen::screenPictureOf(*form), "iteration-window-paused");
                    lastTurn = Clock::now();
                }
                return ++turnsPaused > kTurnsPaused;
            }, [&, form] {
                if (!pausedSeen) {
                    // The run ended before the pause took: nothing to resume.
                    running = false;
                    clickButton(form->BTN_ViewOutput);
                    return;
                }
                iterationsAfterPause = form->TXT_Pressure_Iter.text() + "/" + form->TXT_Flow_Iter.text();
                EXPECT_EQ(form->caption(), "Paused");
                clickButton(form->BTN_Pause);
                lastTurn = Clock::now();
                screen::whenReady([&, form] {
                    noteTurn();
                    return runOver(*form);
                }, [&, form] {
                    finished = true;
                    running = false;
                    iterationsOfAWholeRun = iterationsShown(*form);
                    screen::keepForReview(screen::screenPictureOf(*form), "iteration-window-finished");
                    clickButton(form->BTN_ViewOutput);
                });
            });
        });

        main->MNU_AnalysisRun();
        running = false;

        IterateForm* form = iterationWindow();
        ASSERT_NE(form, nullptr);
        ASSERT_FALSE(overBeforeTheStep) << "the run was over (" << iterationsAtTheStep
                                        << " iterations) before its first iteration was shown";
        if (c.step == Step::Cancel) {
            EXPECT_EQ(asked, "Are you sure you want to cancel?");
            ASSERT_TRUE(yesPressed) << "the cancel question never came";
            EXPECT_FALSE(overBeforeYes) << "the run ended while the question was asked";
            EXPECT_TRUE(form->Cancelled());
            iterationsOfTheCancelledRun = iterationsShown(*form);
            EXPECT_GE(iterationsOfTheCancelledRun, iterationsAtYes);
        } else {
            EXPECT_TRUE(pausedSeen) << "the run was over before the pause took";
            EXPECT_TRUE(finished);
            EXPECT_FALSE(iterationsWhenPaused.empty());
            EXPECT_EQ(iterationsAfterPause, iterationsWhenPaused) << "the paused run went on iterating";
            EXPECT_TRUE(form->ViewOutputChosen());
            // The run went on after the pause: the step was taken well before its end.
            EXPECT_GT(iterationsOfAWholeRun, iterationsAtTheStep);
        }
        // A second at most in this build (no optimization, address checks), which runs the solve several times
        // slower than the program as shipped.
        EXPECT_LT(longestFreeze, 1.0) << "the window did not answer for that long";
        // The window stays usable: the iteration window is gone, the main window is in front and takes input.
        screen::settleScreen();
        EXPECT_FALSE(form->isLoaded() && form->visible());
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
    // A run that went on after Cancel would show about a whole run's iterations at its end; one that stopped, no
    // more than the few it had done when Yes was pressed early in the run.
    ASSERT_GT(iterationsOfTheCancelledRun, 0);
    ASSERT_GT(iterationsOfAWholeRun, 0);
    EXPECT_LT(iterationsOfTheCancelledRun, iterationsOfAWholeRun)
        << "the run went on after Cancel: " << iterationsOfTheCancelledRun << " iterations of a whole run's "
        << iterationsOfAWholeRun;
}

}  // namespace
}  // namespace StartUp
