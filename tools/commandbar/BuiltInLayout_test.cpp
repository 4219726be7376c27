// The shipped built-in layout is what the command table makes, byte for byte.
#include "tools/commandbar/BuiltInLayout.h"

#include <gtest/gtest.h>

#include "platform/ui/CommandBar.h"
#include "platform/ui/Form.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/CommandTable.h"

namespace {

TEST(BuiltInLayout, TheShippedLayoutIsRegeneratedFromTheCommandTable) {
    testsupport::TempFolder folder("stravo-layout");
    const std::filesystem::path written = folder.path() / "Stravo4.tb";
    ASSERT_TRUE(CommandLayout::WriteBuiltInLayout(written.string()));
    const std::string shipped = testsupport::readWholeFile(std::filesystem::path(STRAVO_SOURCE_DIR) / "data" / "Stravo4.tb");
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(testsupport::readWholeFile(written), shipped)
        << "regenerate with: make_command_layout data/Stravo4.tb";
}

TEST(BuiltInLayout, TheLayoutLoadsBackWithItsVersionAndEveryTool) {
    testsupport::TempFolder folder("stravo-layout");
    const std::filesystem::path written = folder.path() / "Stravo4.tb";
    ASSERT_TRUE(CommandLayout::WriteBuiltInLayout(written.string()));
    platform::ui::Form holder("holder");
    platform::ui::CommandBar bar(&holder, "bar");
    ASSERT_TRUE(bar.loadLayout(written.string()));
    EXPECT_EQ(bar.tool(1907).tag, std::to_string(SHELL::kBuiltInLayoutVersion));
    for (const SHELL::CommandEntry& entry : SHELL::CommandEntries()) EXPECT_TRUE(bar.hasTool(entry.Id)) << entry.Id;
    EXPECT_EQ(bar.band("MenuHelp").tools.back(), 1907);
}

}  // namespace
