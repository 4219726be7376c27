// formshots FOLDER: starts the program on its scratch model on the display and writes one PNG of every form into
// FOLDER, one per tab page where a form has tabs, so that a reviewer can look at all forms at once.
#include "app/ProgramRun.h"
#include "app/Startup.h"
#include "app/forms/AllForms.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/desktop/Desktop.h"
#include "platform/system/Folders.h"
#include "platform/ui/Form.h"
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
    int written = 0, failed = 0;
    std::cout << "starting the program on its scratch model" << std::endl;
    if (!AllForms::StartScratchProgram(scratch.string())) {
        std::cerr << "formshots: the program did not start on its scratch model\n";
        failed = 1;
    } else {
        for (const AllForms::Entry& entry : AllForms::List()) {
            if (!only.empty() && entry.name != only) continue;
            std::cout << entry.name << std::endl;
            try {
                AllForms::Open(entry, [&](platform::ui::Form& form) {
                    AllForms::VisitEveryTab(form, [&](const std::string& page) {
                        platform::desktop::settle();
                        platform::desktop::settleFor(60);
                        const fs::path file = out / (entry.name + (page.empty() ? "" : "-" + page) + ".png");
                        std::string error;
                        if (platform::desktop::writeScreenshot(form, file.string(), error)) {
                            ++written;
                        } else {
                            ++failed;
                            std::cerr << entry.name << ": " << error << '\n';
                        }
                    });
                });
            } catch (const std::exception& e) {
                ++failed;
                std::cerr << entry.name << ": " << e.what() << '\n';
            }
        }
        AllForms::EndScratchProgram();
    }
    platform::canvas::setPictureNames(std::move(previousNames));
    platform::desktop::close();
    fs::current_path(before);
    fs::remove_all(scratch);
    std::cout << written << " pictures in " << out.string() << (failed ? ", " + std::to_string(failed) + " failed" : "")
              << '\n';
    return failed ? 1 : 0;
}
