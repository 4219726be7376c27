#include "foundation/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, IdentityTexts) {
    Version::SetVersionInfo();
    EXPECT_EQ(Version::Texts().ProductName, "Stravo");
    EXPECT_EQ(Version::Texts().VersionCode, "16040007");
    EXPECT_EQ(Version::Texts().AppTitle, "Corvane Stravo");
    EXPECT_EQ(Version::Texts().AppTitleWithVersion, "Corvane Stravo 4.0");
}

TEST(Version, TextKinds) {
    Version::SetVersionInfo();
    const std::pair<int16_t, const char*> cases[] = {
        {0, "Corvane Stravo Version 4.0"}, {1, "Version 4.0"}, {2, ""},   {3, "Version 4.0"},
        {4, ""}, {5, "Corvane Stravo"}, {6, "Corvane Stravo 4.0"}, {7, "4.0"}, {8, ""}, {-1, ""},
    };
    for (const auto& [kind, text] : cases) EXPECT_EQ(Version::GetVersionText(kind), text) << "kind " << kind;
}

TEST(Version, JunctionTypesOffered) {
    for (int16_t code = -1; code <= 30; ++code) {
        const bool offered = (code >= 1 && code <= 17) || code == 20 || code == 21 || code == 26;
        EXPECT_EQ(Version::IsJctTypeAvailable(code), offered ? -1 : 0) << "code " << code;
    }
}

TEST(Version, KeyboardHelpLines) {
    std::vector<std::string> lines;
    ASSERT_EQ(Version::GetKeyboardHelpLines(lines), 31);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[1], "Selection Drawing Tool");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[31], "\tCTRL-F5 function key - Jump to next lower pipe or junction");
}

TEST(Version, ImageResourceNumbers) {
    const std::pair<int32_t, int16_t> cases[] = {{0, 111}, {1, 112}, {2, 113}, {3, 114}, {4, 0}, {5, 0}, {-1, 0}};
    for (const auto& [index, number] : cases) EXPECT_EQ(Version::GetImageResourceId(index), number) << index;
}

TEST(Version, DescriptionAndLegalWarningAreSeveralNonEmptyLines) {
    Version::SetVersionInfo();
    for (const std::string& text : {Version::GetDescriptionText(), Version::GetLegalWarningText()}) {
        int lines = 1;
        std::size_t at = 0;
        while ((at = text.find("\r\n", at)) != std::string::npos) {
            EXPECT_NE(text.compare(at + 2, 2, "\r\n"), 0) << "no empty line";
            ++lines;
            at += 2;
        }
        EXPECT_GE(lines, 2) << text;
        EXPECT_EQ(text.find('\n', 0), text.find("\r\n") + 1) << "lines end with CR LF";
    }
    EXPECT_EQ(Version::GetDescriptionText().rfind(Version::Texts().AppTitle, 0), 0u);
}

}  // namespace
