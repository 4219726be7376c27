// formshots FOLDER: starts the program on its scratch model on the display and writes one PNG of every form into
// FOLDER, one per tab page where a form has tabs, so that a reviewer can look at all forms at once. Each picture's
// line on the output gives the form's size on the display, in the display's own pixels, and a window of its own a
// second line, "frame", with the place and size of the window manager's frame round it; a form the layout check
// finds fault with is named with the finding on stderr, and the exit status says so.
#include "app/ProgramRun.h"
#include "app/Startup.h"
#include "app/forms/AllForms.h"
#include "document/ModelPieces.h"
#include "files/Model.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/desktop/Desktop.h"
#include "platform/system/Folders.h"
#include "platform/ui/Form.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"
#include "ui/workspace/IconPictures.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: formshots FOLDER [FORM]\n"
                     "writes a picture of every form (or of the one named) into FOLDER; needs a display\n";
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    const std::string only = argc == 3 ? argv[2] : "";
    fs::create_directories(out);
    std::string why;
    if (!platform::desktop::open("formshots", why)) {
        std::cerr << "formshots: " << why << '\n';
        return 2;
    }
    // A program folder and user data of its own: the person's settings are neither read nor changed.
    const fs::path scratch = fs::temp_directory_path() / ("formshots-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "program");
    fs::create_directories(scratch / "appdata");
    // The tips an installation ships, so that the tip window is pictured with a tip.
    fs::copy_file(fs::path(STRAVO_DATA_DIR) / "TIPOFDAY_S4.TXT", scratch / "program" / "TIPOFDAY_S4.TXT");
    platform::system::setProgramFolder((scratch / "program").string());
    setenv("XDG_DATA_HOME", (scratch / "appdata").string().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch / "config").string().c_str(), 1);
    const fs::path before = fs::current_path();
    fs::current_path(scratch);
    StartUp::ConnectLayers();
    auto previousNames = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
    platform::ui::screen().setTextMetrics(std::make_shared<platform::canvas::ScreenTextMetrics>());

    // Nobody answers: each message is printed and answered with its default button.
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    int written = 0, failed = 0, faulted = 0;
    std::cout << "starting the program on its scratch model" << std::endl;
    // The program's one model is the document's.
    const Model model(DocumentPieces());
    if (!AllForms::StartScratchProgram(model, scratch.string())) {
        std::cerr << "formshots: the program did not start on its scratch model\n";
        failed = 1;
    } else {
        for (const AllForms::Entry& entry : AllForms::List()) {
            if (!only.empty() && entry.name != only) continue;
            try {
                AllForms::Open(entry, [&](platform::ui::Form& form) {
                    for (const auto& problem : platform::ui::layoutProblems(form)) {
                        ++faulted;
                        std::cerr << entry.name << " layout: " << problem << '\n';
                    }
                    AllForms::VisitEveryTab(form, [&](const std::string& page) {
                        platform::desktop::settle();
                        platform::desktop::settleFor(60);
                        const std::string picture = entry.name + (page.empty() ? "" : "-" + page);
                        const fs::path file = out / (picture + ".png");
                        std::string error;
                        int width = 0, height = 0;
                        if (platform::desktop::shownSize(form, width, height) &&
                            platform::desktop::writeScreenshot(form, file.string(), error)) {
                            std::cout << picture << ' ' << width << ' ' << height << std::endl;
                            // Where the window stands with the window manager's frame: a line of its own.
                            int frameLeft = 0, frameTop = 0, frameWidth = 0, frameHeight = 0;
                            if (platform::desktop::shownFrame(form, frameLeft, frameTop, frameWidth, frameHeight))
                                std::cout << "frame " << picture << ' ' << frameLeft << ' ' << frameTop << ' '
                                          << frameWidth << ' ' << frameHeight << std::endl;
                            ++written;
                        } else {
                            ++failed;
                            std::cerr << picture << ": " << (error.empty() ? "not on screen" : error) << '\n';
                        }
                    });
                });
            } catch (const std::exception& e) {
                ++failed;
                std::cerr << entry.name << ": " << e.what() << '\n';
            }
        }
        AllForms::EndScratchProgram(model);
    }
    platform::canvas::setPictureNames(std::move(previousNames));
    platform::desktop::close();
    fs::current_path(before);
    fs::remove_all(scratch);
    std::cout << written << " pictures in " << out.string() << (failed ? ", " + std::to_string(failed) + " failed" : "")
              << (faulted ? ", " + std::to_string(faulted) + " layout findings" : "") << '\n';
    return failed || faulted ? 1 : 0;
}
