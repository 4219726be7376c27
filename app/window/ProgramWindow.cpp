// The program's main window on the desktop.
#include "app/window/ProgramWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

#include "app/ProgramRun.h"
#include "app/batch/ProgramOptions.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/NativeInput.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceForm.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace StartUp {


bool OpenProgramWindow(const Model& model, const std::vector<std::string>& arguments, bool* modelNotRead) {
    WORKMOD::ResetProgramEnded();
    StartForm start;
    start.Arguments = arguments;
    const bool running = start.RunStartup(model) != StartupOutcome::Ended;
    if (modelNotRead != nullptr) *modelNotRead = start.ModelNotRead;
    return running;
}

void EndProgramWindow(const Model& model, std::ostream& err) {
    // A shutdown the main window's closing did not finish is finished as nobody would: nothing saved.
    platform::ScopedAnswerer nobody(std::make_shared<PrintingAnswerer>(err));
    if (!WORKMOD::ProgramEnded()) {
        int16_t cancel = 0;
        WORKMOD::PromptSaveChanges(model, 0, cancel);
    }
    platform::ui::setMainForm(nullptr);
    SHELL::ReleaseMainWindow();
}

namespace {

template <class Step>
double millisecondsEach(int n, Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / n;
}

// The View menu's zoom entries.
constexpr int16_t kZoom100 = 0, kZoomFit = 4;

}  // namespace

bool BenchRedraws(int n, std::ostream& out, std::ostream& err) {
    MDI_Form* main = SHELL::MainWindow();
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    if (!main || !workspace) {
        err << "stravo: the workspace is not open\n";
        return false;
    }
    // The main window takes the display's working area (1600 x 1000 pixels under the test command's Xvfb).
    main->MNU_ViewZoom(kZoomFit);
    platform::desktop::settle();
    platform::desktop::RedrawTimes times;
    std::string why;
    if (!platform::desktop::timeRedraws(workspace->PIC_Workspace, n, times, why)) {
        err << "stravo: " << why << '\n';
        return false;
    }
    WorkspaceActions* actions = Link<WorkspaceActions>::get();
    const double modelRedraw = actions ? millisecondsEach(n, [&] { actions->UpdateWorkspaceGraphics(0, 0, 0, true, false); }) : 0.0;
    platform::desktop::paintNow(workspace->PIC_Workspace);
    const auto fitZoom = workspace->Zoom();
    out << std::fixed << std::setprecision(1);
    out << "Redraw of the workspace, " << n << " times each: " << workspace->model().PipeList().NumPipes << " pipes, " << workspace->model().JunctionList().NumJcts << " junctions, zoom "
        << std::setprecision(3) << fitZoom << std::setprecision(1) << ", " << times.width << " x " << times.height << " pixels, "
        << times.items << " items\n";
    out << "  window, full redraw:              " << times.window << " ms\n";
    out << "  headless, the same picture:       " << times.headless << " ms\n";
    out << "  window / headless:                " << std::setprecision(2) << times.window / times.headless
        << std::setprecision(1) << "\n";
    out << "  window, expose (kept picture):    " << times.expose << " ms\n";
    out << "  window, every item as vectors:    " << times.windowAllVectors << " ms\n";
    out << "  headless, every item as vectors:  " << times.headlessAllVectors << " ms\n";
    out << "  the box's picture made:           " << times.pictureMade << " ms\n";
    out << "  model redraw (the display list):  " << modelRedraw << " ms\n";
    // A page down and back at 100 %, where the network is larger than the window.
    main->MNU_ViewZoom(kZoom100);
    platform::desktop::settle();
    platform::ui::ScrollBar& bar = workspace->VSC_Workspace;
    if (bar.visible() && bar.max() > bar.min()) {
        const int start = bar.value();
        const double pixelsPerStep = workspace->Zoom() / (WORKMOD::WorkspaceState().ScrollScale * 15.0);
        // Down and back by a part of the bar's page (a window's height), the view stopping at whole pixels.
        auto scrollBy = [&](double pageShare, const char* what) {
            const int step = std::max(1, static_cast<int>(std::lround(pageShare * bar.largeChange())));
            const auto countsBefore = platform::desktop::keptPictureCounts(workspace->PIC_Workspace);
            int page = 0;
            const double scroll = millisecondsEach(n, [&] {
                const int next = page % 2 == 0 ? std::min(bar.max(), start + step) : start;
                platform::ui::NativeInput::scrolled(bar, next);
                platform::desktop::paintNow(workspace->PIC_Workspace);
                ++page;
            });
            const auto countsAfter = platform::desktop::keptPictureCounts(workspace->PIC_Workspace);
            out << what << scroll << " ms (" << std::setprecision(0) << step * pixelsPerStep << std::setprecision(1)
                << " of " << countsAfter.height << " pixels; " << countsAfter.moved - countsBefore.moved << " of " << n
                << " moved the kept pixels, " << countsAfter.drawn - countsBefore.drawn << " drew the whole picture)\n";
        };
        scrollBy(0.9, "  scroll by 0.9 page at 100 %:      ");
        scrollBy(0.1, "  scroll by 0.1 page at 100 %:      ");
        scrollBy(1.0, "  scroll by a page at 100 %:        ");
    } else {
        out << "  scroll by a page at 100 %:        the network fits the window\n";
    }
    return true;
}

int RunProgramWindow(const Model& model, const std::vector<std::string>& arguments, const WindowRunOptions& options,
                     std::ostream& err) {
    std::string why;
    if (!platform::desktop::open("stravo", why)) {
        err << (platform::desktop::displayAvailable() ? "stravo: " + why : std::string(kNoDisplayMessage)) << '\n';
        return 2;
    }
    platform::desktop::setProgramTitle(Version::Texts().AppTitle);
    // Without its files the program would open a window without menus or tool bar: it says so, on the screen and
    // on `err`, and opens none.
    if (const std::string problem = ProgramFilesProblem(); !problem.empty()) {
        err << "stravo: " << problem << '\n';
        if (options.screenshotPath.empty()) platform::MsgBox(problem, platform::vbCritical, Version::Texts().AppTitle);
        platform::desktop::close();
        return 1;
    }
    // A person at the window may choose a printer of the print service: it is asked when a printer list is shown.
    platform::print::setPrinterQuery([] { return platform::print::machinePrinters(); });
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
    // Nobody is there to answer the messages of a run that only takes a picture: each goes to `err` and is answered
    // as without a window, and the run goes on to its picture.
    std::optional<platform::ScopedAnswerer> unattended;
    if (!options.screenshotPath.empty()) {
        unattended.emplace(std::make_shared<PrintingAnswerer>(err));
        platform::desktop::whenIdle(screenshot);
    }
    std::function<void()> bench = [&] {
        if (!started) {
            // The start-up's window that waits for a person (the tip of the day) is closed by its close box.
            if (platform::ui::Form* waiting = platform::ui::activeForm(); waiting && waiting->isModal())
                platform::ui::NativeInput::closeBox(*waiting);
            platform::desktop::whenIdle(bench);
            return;
        }
        platform::desktop::settle();
        if (!BenchRedraws(options.benchRedraws, options.out ? *options.out : std::cout, err)) status = 1;
        platform::ScopedAnswerer nobody(std::make_shared<PrintingAnswerer>(err));
        if (MDI_Form* main = SHELL::MainWindow()) platform::ui::NativeInput::closeBox(*main);
    };
    if (options.benchRedraws > 0) platform::desktop::whenIdle(bench);
    bool modelNotRead = false;
    if (!OpenProgramWindow(model, arguments, &modelNotRead)) {
        status = 1;
    } else {
        started = true;
        // A picture taken during the start-up leaves the main window to be closed now.
        if (shot) {
            platform::ScopedAnswerer nobody(std::make_shared<PrintingAnswerer>(err));
            if (MDI_Form* main = SHELL::MainWindow()) platform::ui::NativeInput::closeBox(*main);
        }
        platform::desktop::run();
        EndProgramWindow(model, err);
        // The person saw why in the window; the command line that named the model learns it from the status.
        if (modelNotRead) {
            err << "stravo: the model file '" << arguments.front() << "' could not be read\n";
            if (status == 0) status = kUsageExitStatus;
        }
    }
    platform::canvas::setPictureNames(std::move(previousNames));
    platform::print::setPrinterQuery(nullptr);
    platform::desktop::close();
    return status;
}

}  // namespace StartUp
