/*
 * Checks the font and annotation readers and writers against a fake printer installed through a
 * scoped link. The "[Printer Font]" and annotation tests go through a settings file, while the
 * model font tests fill the section table from a string. Assertions cover both the printer and the
 * global settings state, as the two must agree after reading.
 */
#include <sstream>
#include <string>

#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/SectionReader.h"

namespace settings_test {
namespace {

// A printer that refuses one font name and keeps its own font then.
class FussyPrinter final : public IOFILES::PrinterFontSetting {
public:
    bool SetFontName(const std::string& name) override {
        // Refuses before anything is changed, so FontName still reports the earlier font.
        if (name == "Wingdings Unknown") return false;
        fontName = name;
        return true;
    }
    std::string FontName() const override { return fontName; }
    void SetFontSize(float points) override { size = points; }
    float FontSize() const override { return size; }
    void SetFontBold(bool on) override { bold = on; }
    bool FontBold() const override { return bold; }
    void SetFontItalic(bool on) override { italic = on; }
    bool FontItalic() const override { return italic; }
    std::string fontName = "Arial";
    float size = 12.0f;
    // Bold starts on and italic off, the opposite of what the first test reads, so both flags have
    // to change.
    bool bold = true;
    bool italic = false;
};

class PrinterFontFile : public SettingsFixture {
protected:
    // Puts the font fields of the global state back, as the readers change them and the next test
    // would inherit them.
    void TearDown() override {
        IOFILES::SettingsState().PrinterFontName.clear();
        IOFILES::SettingsState().PrinterFontSize = 10.0f;
        IOFILES::SettingsState().PrinterFontBold = 0;
        IOFILES::SettingsState().PrinterFontItalic = 0;
        SettingsFixture::TearDown();
    }
    // Fills the loaded section table that ReadFontPreferenceValues takes its keys from; no
    // settings file is involved.
    void loadFontSection(const std::string& lines) {
        std::istringstream file("[FONT PREFERENCES]\r\n" + lines);
        int32_t count = 0;
        READMOD::LoadFileSection(file, "[FONT PREFERENCES]", count);
    }
    FussyPrinter printer;
    Link<IOFILES::PrinterFontSetting>::Scoped printerLink{&printer};
};

TEST_F(PrinterFontFile, ItalicTrueAndBoldFalseReachThePrinter) {
    // The heading is in lower case and comes after another section, so it must be found without
    // regard to case.
    writeSettings("[A]\r\nx=1\r\n[printer font]\r\nName= Courier New\r\nSize= 9.5\r\nItalic= True\r\nBold= False\r\n");
    IOFILES::ReadPrinterFont();
    EXPECT_EQ(printer.fontName, "Courier New");
    EXPECT_FLOAT_EQ(printer.size, 9.5f);
    EXPECT_TRUE(printer.italic);
    EXPECT_FALSE(printer.bold);
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, "Courier New");
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontItalic, -1);
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontBold, 0);
    ASSERT_TRUE(IOFILES::WritePrinterFont());
    // The section is replaced in place and keeps the heading's spelling from the file.
    EXPECT_NE(settingsText().find("[printer font]\r\nName= Courier New\r\nSize= 9.5\r\nItalic= True\r\nBold= False\r\n \r\n"),
              std::string::npos);
}

TEST_F(PrinterFontFile, LinesOutOfOrderGiveSizeTen) {
    // The first line is not Name, so reading ends there: the 20 is never applied and the Courier
    // New below it is never reached.
    writeSettings("[Printer Font]\r\nSize= 20\r\nName= Courier New\r\n");
    IOFILES::ReadPrinterFont();
    EXPECT_EQ(printer.fontName, "Arial");
    EXPECT_FLOAT_EQ(printer.size, 10.0f);
    EXPECT_FLOAT_EQ(IOFILES::SettingsState().PrinterFontSize, 10.0f);
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, "Arial");
    EXPECT_TRUE(answers->messages.empty());

    // With no such section the reader returns early, so the 12 set here stays and does not become
    // 10.
    writeSettings("[Other]\r\nx=1\r\n");
    printer.size = 12.0f;
    IOFILES::ReadPrinterFont();
    EXPECT_FLOAT_EQ(printer.size, 12.0f);
}

TEST_F(PrinterFontFile, ModelFontSizesAreKeptBetweenEightAndFourteen) {
    const struct {
        const char* size;
        float expected;
    } cases[] = {{"24", 14.0f}, {"6", 8.0f}, {"14.5", 14.5f}, {"7.5", 7.5f}, {"11", 11.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        loadFontSection(std::string("Font Name= Times\r\nFont Size= ") + c.size + "\r\nFont Bold= 0\r\nFont Italic= -1\r\n");
        // Starts with old text to prove that it is cleared.
        std::string status = "old";
        IOFILES::ReadFontPreferenceValues(0, status);
        EXPECT_FLOAT_EQ(printer.size, c.expected);
        EXPECT_FLOAT_EQ(IOFILES::SettingsState().PrinterFontSize, c.expected);
        EXPECT_TRUE(status.empty());
    }
    EXPECT_FALSE(printer.bold);
    EXPECT_TRUE(printer.italic);
}

TEST_F(PrinterFontFile, ARefusedNameKeepsThePrintersAndStrictReadingStopsAtAMissingKey) {
    // Font Size is missing between the two keys. A strict reading stops there and never reaches
    // the bold flag, although its key is present.
    loadFontSection("Font Name= Wingdings Unknown\r\nFont Bold= 1\r\n");
    printer.bold = false;
    std::string status;
    IOFILES::ReadFontPreferenceValues(-1, status);
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, "Arial");
    EXPECT_EQ(status, "Can't find variable name Font Size");
    EXPECT_FALSE(printer.bold);
    // With 0 the missing size is passed over, so the 1 for bold now reaches the printer.
    IOFILES::ReadFontPreferenceValues(0, status);
    EXPECT_TRUE(printer.bold);
}

TEST_F(PrinterFontFile, AnnotationDefaultsRoundTripAndOtherwiseAreEmpty) {
    // Starts from an empty file, so the write below has to create the section.
    writeSettings("");
    EXPECT_EQ(IOFILES::ReadAnnotationDefaults(), "");
    ASSERT_TRUE(IOFILES::WriteAnnotationDefaults("1,2,Text,3"));
    EXPECT_EQ(IOFILES::ReadAnnotationDefaults(), "1,2,Text,3");
    // AnnotDef is present but not on the first line of its section, so the result is empty.
    writeSettings("[Annotation Defaults]\r\nOther= 1\r\nAnnotDef= 1\r\n");
    EXPECT_EQ(IOFILES::ReadAnnotationDefaults(), "");
}

}  // namespace
}  // namespace settings_test
