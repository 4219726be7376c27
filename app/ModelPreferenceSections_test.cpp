#include "app/ModelPreferenceSections.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/settings/PrinterFont.h"
#include "foundation/SectionReader.h"

namespace {

class ModelPreferenceSectionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        IOFILES::PrinterFontName.clear();
        IOFILES::PrinterFontSize = 10.0f;
        IOFILES::PrinterFontBold = 0;
        IOFILES::PrinterFontItalic = 0;
    }
    StartUp::ModelPreferenceSections sections;
};

TEST_F(ModelPreferenceSectionsTest, OwnsTheFontSectionOnly) {
    EXPECT_TRUE(sections.OwnsSection("[FONT PREFERENCES]"));
    EXPECT_TRUE(sections.OwnsSection("[Font Preferences]"));
    EXPECT_FALSE(sections.OwnsSection("[UNIT PREFERENCES]"));
    EXPECT_FALSE(sections.OwnsSection("[WORKSPACE PREFERENCES]"));
}

TEST_F(ModelPreferenceSectionsTest, ThePrintFontGoesRoundThroughTheModelFileSection) {
    IOFILES::PrinterFontName = "Courier New";
    IOFILES::PrinterFontSize = 24.0f;
    IOFILES::PrinterFontBold = -1;
    std::ostringstream out;
    sections.WriteFontPreferences(out);
    EXPECT_EQ(out.str(), "Font Name= Courier New\r\nFont Size= 24\r\nFont Bold= -1\r\nFont Italic=  0\r\n");

    std::istringstream file("[FONT PREFERENCES]\r\n" + out.str());
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[FONT PREFERENCES]", count);
    IOFILES::PrinterFontSize = 10.0f;
    IOFILES::PrinterFontBold = 0;
    EXPECT_EQ(sections.ReadFontPreferences(), "");
    EXPECT_EQ(IOFILES::PrinterFontName, "Courier New");
    EXPECT_FLOAT_EQ(IOFILES::PrinterFontSize, 14.0f);
    EXPECT_EQ(IOFILES::PrinterFontBold, -1);
}

}  // namespace
