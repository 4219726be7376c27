// The program's main window on the desktop.
#include "app/window/ProgramWindow.h"

#include <functional>
#include <memory>
#include <ostream>

#include "app/ProgramRun.h"
#include "files/ModelFile.h"
#include "platform/Prompt.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/ui/NativeInput.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/IconPictures.h"

namespace StartUp {


bool OpenProgramWindow(const std::vector<std::string>& arguments) {
    WORKMOD::ResetProgramEnded();
    StartForm start;
    start.Arguments = arguments;
    return start.RunStartup() != StartupOutcome::Ended;
}

void EndProgramWindow(std::ostream& err) {
    // A shutdown the main window's closing did not finish is finished as nobody would: nothing saved.
    platform::ScopedAnswerer nobody(std::make_shared<PrintingAnswerer>(err));
    if (!WORKMOD::ProgramEnded()) {
        int16_t cancel = 0;
        WORKMOD::PromptSaveChanges(0, cancel);
    }
    platform::ui::setMainForm(nullptr);
    SHELL::ReleaseMainWindow();
}

int RunProgramWindow(const std::vector<std::string>& arguments, const WindowRunOptions& options, std::ostream& err) {
    std::string why;
    if (!platform::desktop::open("stravo", why)) {
        err << (platform::desktop::displayAvailable() ? "stravo: " + why : std::string(kNoDisplayMessage)) << '\n';
        return 2;
    }
    auto previousNames = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
    int status = 0;
    bool started = false;
    bool shot = false;
    std::function<void()> screenshot = [&] {
        platform::ui::Form* waiting = platform::ui::activeForm();
        const bool personAsked = waiting && waiting->isModal();
        // The loop also idles while the start-up waits (its splash): the picture waits for the main window, or for
        // a window of the start-up that waits for the person (the tip of the day), which the picture then shows.
        if (!started && !personAsked) {
            platform::desktop::whenIdle(screenshot);
            return;
        }
        platform::desktop::settle();
        MDI_Form* main = SHELL::MainWindow();
        std::string error;
        if (!main || !platform::desktop::writeScreenshot(*main, options.screenshotPath, error)) {
            err << "stravo: " << (main ? error : std::string("the main window is not open")) << '\n';
            status = 1;
        }
        // Closed as a person would, with every question that would save anything answered No; the waiting window
        // first, then the main window once the start-up is over.
        platform::ScopedAnswerer nobody(std::make_shared<PrintingAnswerer>(err));
        if (personAsked) platform::ui::NativeInput::closeBox(*waiting);
        else if (main) platform::ui::NativeInput::closeBox(*main);
        shot = true;
    };
    if (!options.screenshotPath.empty()) platform::desktop::whenIdle(screenshot);
    if (!OpenProgramWindow(arguments)) {
        status = 1;
    } else {
        started = true;
        // A picture taken during the start-up leaves the main window to be closed now.
        if (shot) {
            platform::ScopedAnswerer nobody(std::make_shared<PrintingAnswerer>(err));
            if (MDI_Form* main = SHELL::MainWindow()) platform::ui::NativeInput::closeBox(*main);
        }
        platform::desktop::run();
        EndProgramWindow(err);
    }
    platform::canvas::setPictureNames(std::move(previousNames));
    platform::desktop::close();
    return status;
}

}  // namespace StartUp
