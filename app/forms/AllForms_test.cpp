// The layout check over every form of the program, each opened on the scratch model as the program opens it.
#include "app/forms/AllForms.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramRun.h"
#include "app/ProgramTestFolders.h"
#include "platform/Prompt.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"
#include "ui/shell/MDIForm.h"

namespace AllForms {
namespace {

// The captions are measured in the face the screen shows them in.
class InScreenFont {
public:
    InScreenFont() { platform::ui::screen().setTextMetrics(std::make_shared<platform::canvas::ScreenTextMetrics>()); }
    ~InScreenFont() { platform::ui::screen().setTextMetrics(std::make_shared<platform::ui::FixedTextMetrics>()); }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The main window as the program arranges it on a screen of 1600 x 1000 pixels: it takes the screen, and each of
// its child windows fills the client area the command bar, the status bar and the row of window tabs leave, as the
// toolkit's tabbed main window sizes its pages. The forms arrange their controls when they are sized.
constexpr int kScreenWidthPixels = 1600, kScreenHeightPixels = 1000;

platform::ui::ScreenMetrics screenOfTheCheck() {
    platform::ui::ScreenMetrics metrics = platform::ui::screen().metrics();
    metrics.widthPixels = kScreenWidthPixels;
    metrics.heightPixels = kScreenHeightPixels;
    return metrics;
}

void arrangeAsOnScreen(platform::ui::Form& form) {
    MDI_Form* main = SHELL::MainWindow();
    if (!main) return;
    const auto& screen = platform::ui::screen();
    if (&form == main) {
        if (main->width() != screen.width() || main->height() != screen.height())
            platform::ui::NativeInput::resized(*main, screen.width(), screen.height());
        return;
    }
    if (!form.mdiChild()) return;
    int height = main->scaleHeight() - screen.metrics().tabRowHeightPixels * screen.twipsPerPixelY();
    if (main->ABR_Main.visible()) height -= main->ABR_Main.height();
    if (main->SBR_StatusBar.visible()) height -= main->SBR_StatusBar.height();
    // The page gives the form its client area; the form keeps its border and caption bar.
    const int width = main->scaleWidth() + form.width() - form.scaleWidth();
    height += form.height() - form.scaleHeight();
    if (form.width() != width || form.height() != height) platform::ui::NativeInput::resized(form, width, height);
}

// Forms a person cannot yet read at a glance, each with what is wrong: the list only shrinks. A form that reads well
// must leave it, so that it stays checked.
const std::map<std::string, std::string>& stillUnreadable() {
    static const std::map<std::string, std::string> forms = {
    };
    return forms;
}

// Values that stand without a caption of their own in a captioned frame, each with why a person still knows what
// it holds. Each must still be found: one the check no longer finds leaves the list.
const std::map<std::pair<std::string, std::string>, std::string>& namedByWhatStandsAroundThem() {
    static const std::map<std::pair<std::string, std::string>, std::string> values = {
        {{"OptimizationControlForm", "LST_Objectives"},
         "the cost types of the category chosen in the list above it, under the frame \"Objective\"; the category list "
         "has no choice until the dialog is filled"},
        {{"FindForm", "CMB_JunctionTypes"}, "narrows the junction list above it; its entries (\"All Junctions\") say so"},
        {{"VisualOptionsForm", "TXT_Value"}, "the value the operator chosen just above it compares with, its unit and the operator after it"},
    };
    return values;
}

// The exception a problem falls under, or null.
const std::pair<std::string, std::string>* exceptionFor(const std::string& form, const std::string& problem) {
    for (const auto& [key, why] : namedByWhatStandsAroundThem())
        if (key.first == form && problem == form + ": " + key.second + " has no caption beside it or above it") return &key;
    return nullptr;
}

TEST(AllForms, EveryFormIsLaidOutSoThatAPersonCanReadAndUseIt) {
    StartUp::ProgramTestFolders folder("stravo-all-forms");
    InScreenFont font;
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    platform::ui::ScopedScreen onScreen(screenOfTheCheck());
    ASSERT_TRUE(StartScratchProgram(OpenModel(), folder.path().string()));
    ASSERT_NE(SHELL::MainWindow(), nullptr);
    arrangeAsOnScreen(*SHELL::MainWindow());
    std::vector<std::string> problems;
    std::vector<std::string> names;
    std::map<std::string, bool> readable;
    std::set<std::pair<std::string, std::string>> excepted;
    for (const Entry& entry : List()) {
        if (stillUnreadable().count(entry.name)) readable[entry.name] = true;
        names.push_back(entry.name);
        try {
            const int visited = Open(entry, [&](platform::ui::Form& form) {
                arrangeAsOnScreen(form);
                for (const auto& problem : platform::ui::layoutProblems(form)) problems.push_back(entry.name + " " + problem);
                // Every page as a person turns to it: a tab strip's pages are put in place when its tab is chosen.
                std::set<std::string> unread;
                VisitEveryTab(form, [&](const std::string&) {
                    for (const auto& problem : platform::ui::readingProblems(form)) {
                        if (const auto* exception = exceptionFor(entry.name, problem)) {
                            excepted.insert(*exception);
                            continue;
                        }
                        unread.insert(problem);
                    }
                });
                if (stillUnreadable().count(entry.name)) readable[entry.name] = readable[entry.name] && unread.empty();
                else
                    for (const auto& problem : unread) problems.push_back(entry.name + " " + problem);
            });
            if (visited == 0) problems.push_back(entry.name + ": never shown");
        } catch (const std::exception& e) {
            problems.push_back(entry.name + ": could not be opened: " + e.what());
        }
    }
    EndScratchProgram(OpenModel());
    for (const auto& [name, reads] : readable)
        if (reads) problems.push_back(name + ": reads well now; take it off the list of forms still unreadable");
    for (const auto& [name, why] : stillUnreadable())
        if (!readable.count(name)) problems.push_back(name + ": on the list of forms still unreadable but not a form");
    for (const auto& [key, why] : namedByWhatStandsAroundThem())
        if (!excepted.count(key))
            problems.push_back(key.first + ": " + key.second + " is captioned now; take it off the list of values named by what stands around them");
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << joined(problems);
    // Each form is in the list once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace AllForms
