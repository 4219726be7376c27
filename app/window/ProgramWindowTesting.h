// What the tests that start the program with its window share.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"

namespace StartUp {

// The tip of the day a new user gets at the start is closed by its close box once it stands, however late it comes:
// looked for from a timer of whichever loop runs, not at the first idle moment, which a loaded machine may give the
// start-up before the tip stands. A start-up without a tip leaves the look for the next one.
inline void closeTheTipOfTheDayWhenItShows() {
    platform::desktop::testing::whenReady([] {
        platform::ui::Form* waiting = platform::ui::activeForm();
        return waiting && waiting->isModal() && waiting->name() == "TipForm";
    }, [] {
        if (platform::ui::Form* tip = platform::ui::activeForm()) platform::ui::NativeInput::closeBox(*tip);
    });
}

// A control clicked where it stands on the screen.
inline void clickOnScreen(const platform::ui::Control& control) {
    namespace screen = platform::desktop::testing;
    const screen::ScreenRect r = screen::screenRectOf(control);
    ASSERT_GT(r.width, 0) << control.name() << " is not on screen";
    screen::clickAt(r.centerX(), r.centerY());
    screen::settleScreen();
}

// What pdftotext reads in the file.
inline std::string pdfText(const std::filesystem::path& pdf) {
    const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe) return text;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) text.append(buffer.data(), n);
    return text;
}

}  // namespace StartUp
