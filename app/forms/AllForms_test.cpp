// The layout check over every form of the program, each opened on the scratch model as the program opens it.
#include "app/forms/AllForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "app/ProgramTestFolders.h"
#include "platform/Prompt.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/ui/Form.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"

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

// Forms whose own code still places controls by coordinates made for another font and screen, or that arrange
// themselves when the main window sizes them, and do not pass yet. Their findings are printed; a form listed here
// that passes fails the test, so that the list only shrinks.
const std::set<std::string> kNotLaidOutYet = {
    // Arranged by the main window around its own client area, which the check does not know.
    "GraphForm", "InputForm", "MDI_Form", "OutputForm", "PrinterForm", "VisualForm", "WorkspaceForm",
};

TEST(AllForms, EveryFormIsLaidOutSoThatAPersonCanReadAndUseIt) {
    StartUp::ProgramTestFolders folder("stravo-all-forms");
    InScreenFont font;
    platform::ScopedAnswerer nobody(std::make_shared<StartUp::PrintingAnswerer>(std::cerr));
    ASSERT_TRUE(StartScratchProgram(folder.path().string()));
    std::vector<std::string> problems, tolerated;
    std::vector<std::string> names;
    for (const Entry& entry : List()) {
        names.push_back(entry.name);
        try {
            std::vector<std::string> found;
            std::vector<std::string> headings;
            const int visited = Open(entry, [&](platform::ui::Form& form) {
                for (const auto& problem : platform::ui::layoutProblems(form)) found.push_back(entry.name + " " + problem);
                // A grid sizes its headings itself, so even a form not laid out yet shows them whole.
                for (const auto& problem : platform::ui::gridHeadingProblems(form)) headings.push_back(entry.name + " " + problem);
            });
            if (kNotLaidOutYet.count(entry.name)) problems.insert(problems.end(), headings.begin(), headings.end());
            if (visited == 0) found.push_back(entry.name + ": never shown");
            if (!kNotLaidOutYet.count(entry.name)) problems.insert(problems.end(), found.begin(), found.end());
            else if (found.empty()) problems.push_back(entry.name + ": passes now; take it off the list of forms not laid out yet");
            else tolerated.insert(tolerated.end(), found.begin(), found.end());
        } catch (const std::exception& e) {
            problems.push_back(entry.name + ": could not be opened: " + e.what());
        }
    }
    EndScratchProgram();
    std::cout << tolerated.size() << " findings on forms not laid out yet:\n" << joined(tolerated);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << joined(problems);
    // Each form is in the list once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace AllForms
