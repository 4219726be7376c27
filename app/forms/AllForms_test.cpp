// The layout check over every form of the program, each opened on the scratch model as the program opens it.
#include "app/forms/AllForms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

TEST(AllForms, EveryFormIsLaidOutSoThatAPersonCanReadAndUseIt) {
    StartUp::ProgramTestFolders folder("stravo-all-forms");
    InScreenFont font;
    platform::ScopedAnswerer nobody(std::make_shared<platform::DefaultAnswerer>());
    ASSERT_TRUE(StartScratchProgram(folder.path().string()));
    std::vector<std::string> problems;
    std::vector<std::string> names;
    for (const Entry& entry : List()) {
        names.push_back(entry.name);
        try {
            const int visited = Open(entry, [&](platform::ui::Form& form) {
                for (const auto& problem : platform::ui::layoutProblems(form)) problems.push_back(entry.name + " " + problem);
            });
            if (visited == 0) problems.push_back(entry.name + ": never shown");
        } catch (const std::exception& e) {
            problems.push_back(entry.name + ": could not be opened: " + e.what());
        }
    }
    EndScratchProgram();
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << joined(problems);
    // Each form is in the list once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
}  // namespace AllForms
