#include "files/settings/PrinterFont.h"

#include <fstream>
#include <ostream>

#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"

namespace IOFILES {

namespace {

// Stands in for the printer when no print layer is connected: it takes every value.
class AcceptingPrinter final : public PrinterFontSetting {
public:
    bool SetFontName(const std::string& name) override {
        IOFILES::SettingsState().PrinterFontName = name;
        return true;
    }
    std::string FontName() const override { return IOFILES::SettingsState().PrinterFontName; }
    void SetFontSize(float points) override { IOFILES::SettingsState().PrinterFontSize = points; }
    float FontSize() const override { return IOFILES::SettingsState().PrinterFontSize; }
    // The state holds flags as -1 and 0, while any non-zero value reads back as true.
    void SetFontBold(bool on) override { IOFILES::SettingsState().PrinterFontBold = on ? -1 : 0; }
    bool FontBold() const override { return IOFILES::SettingsState().PrinterFontBold != 0; }
    void SetFontItalic(bool on) override { IOFILES::SettingsState().PrinterFontItalic = on ? -1 : 0; }
    bool FontItalic() const override { return IOFILES::SettingsState().PrinterFontItalic != 0; }
};

PrinterFontSetting& printer() {
    static AcceptingPrinter accepting;
    PrinterFontSetting* linked = Link<PrinterFontSetting>::get();
    return linked != nullptr ? *linked : accepting;
}

// The length is tested first, so a line shorter than the key never matches. Only the prefix is
// compared; what follows the key is not checked.
bool startsWithNoCase(const std::string& line, const std::string& key) {
    return line.size() >= key.size() && UpperCased(line.substr(0, key.size())) == UpperCased(key);
}

// A line that ends at or before the count gives an empty text; substr alone would throw for a
// start beyond the end.
std::string after(const std::string& line, size_t count) { return line.size() > count ? line.substr(count) : std::string(); }

// True and False as written, or a number (non-zero is true).
bool flagValue(const std::string& text) { return CommonNumbers::ParseBoolean(TrimmedBlanks(text)); }

std::string printerFontTrueFalse(bool value) { return value ? "True" : "False"; }

std::string numberText(float value) {
    return CommonNumbers::fileTextOfSingle(value);
}

}  // namespace

// Each line is read only after the one before it matched, which is what enforces the fixed order.
// Values accepted before a mismatch stay with the printer.
void ReadPrinterFont() {
    std::ifstream file = OpenSettingsInput(IOFILES::SettingsState().SettingsFilePath);
    // Without the file or the heading the font is left as it is; the size 10 fallback applies only
    // to a section that exists but is incomplete.
    if (!file || !SkipToHeadingLine(file, "[Printer Font]")) return;
    PrinterFontSetting& p = printer();
    std::string line;
    bool complete = false;
    if (ReadSettingsLine(file, line) && startsWithNoCase(TrimmedBlanks(line), "Name")) {
        // Five characters cover "Name" and the equals sign: "Name= Arial" leaves " Arial", and
        // trimming drops the blank.
        p.SetFontName(TrimmedBlanks(after(TrimmedBlanks(line), 5)));
        // Stores what the printer now has, not what was asked for, because it may have refused the
        // name.
        IOFILES::SettingsState().PrinterFontName = p.FontName();
        if (ReadSettingsLine(file, line) && startsWithNoCase(TrimmedBlanks(line), "Size")) {
            p.SetFontSize(CommonNumbers::ParseSingle(TrimmedBlanks(after(TrimmedBlanks(line), 5))));
            IOFILES::SettingsState().PrinterFontSize = p.FontSize();
            if (ReadSettingsLine(file, line) && startsWithNoCase(TrimmedBlanks(line), "Italic")) {
                p.SetFontItalic(flagValue(after(TrimmedBlanks(line), 7)));
                IOFILES::SettingsState().PrinterFontItalic = p.FontItalic() ? -1 : 0;
                if (ReadSettingsLine(file, line) && startsWithNoCase(TrimmedBlanks(line), "Bold")) {
                    p.SetFontBold(flagValue(after(TrimmedBlanks(line), 5)));
                    IOFILES::SettingsState().PrinterFontBold = p.FontBold() ? -1 : 0;
                    complete = true;
                }
            }
        }
    }
    // One missing line is enough: with Name, Size and Italic read but no Bold, the size still goes
    // back to 10, while the name and italic just read remain.
    if (!complete) {
        p.SetFontSize(10.0f);
        IOFILES::SettingsState().PrinterFontSize = p.FontSize();
        IOFILES::SettingsState().PrinterFontName = p.FontName();
    }
}

bool WritePrinterFont() {
    const PrinterFontSetting& p = printer();
    // The values come from the printer, not from the settings state, and the lines must keep the
    // order ReadPrinterFont expects.
    return ReplaceSettingsSection("[Printer Font]",
                                  {"Name= " + p.FontName(), "Size= " + numberText(p.FontSize()),
                                   "Italic= " + printerFontTrueFalse(p.FontItalic()), "Bold= " + printerFontTrueFalse(p.FontBold())},
                                  true, SettingsWriteFailure::Silent);
}

void ReadFontPreferenceValues(int16_t strict, std::string& statusText) {
    statusText.clear();
    PrinterFontSetting& p = printer();
    std::string name;
    bool ok = SettingsText("Font Name", name, statusText);
    // From here on `ok` tells whether the last attempted key was found. With `strict` zero each
    // later key is tried regardless; otherwise the first failure skips all the rest.
    if (ok) {
        IOFILES::SettingsState().PrinterFontName = name;
        if (!p.SetFontName(name)) IOFILES::SettingsState().PrinterFontName = p.FontName();
    }
    if (ok || strict == 0) {
        float size = 0.0f;
        ok = SettingsSingle("Font Size", size, statusText);
        if (ok) {
            p.SetFontSize(size);
            // Limits are tested on the size the printer reports, which may differ from the one in
            // the file. 24 becomes 14 and 6 becomes 8, while 14.5 and 7.5 themselves pass
            // unchanged.
            if (p.FontSize() > 14.5f) p.SetFontSize(14.0f);
            if (p.FontSize() < 7.5f) p.SetFontSize(8.0f);
            IOFILES::SettingsState().PrinterFontSize = p.FontSize();
        }
    }
    if (ok || strict == 0) {
        int16_t bold = 0;
        ok = SettingsInteger("Font Bold", bold, statusText);
        if (ok) {
            IOFILES::SettingsState().PrinterFontBold = bold;
            p.SetFontBold(bold != 0);
        }
    }
    if (ok || strict == 0) {
        int16_t italic = 0;
        ok = SettingsInteger("Font Italic", italic, statusText);
        if (ok) {
            IOFILES::SettingsState().PrinterFontItalic = italic;
            p.SetFontItalic(italic != 0);
        }
    }
    // Only -1 lets the caller see which key was missing.
    if (strict != -1) statusText.clear();
}

// Takes the values from the settings state, unlike WritePrinterFont, and writes the flags as
// numbers because ReadFontPreferenceValues reads them as integers.
void WriteFontPreferenceValues(std::ostream& file) {
    file << "Font Name= " << IOFILES::SettingsState().PrinterFontName << "\r\n";
    file << "Font Size= " << numberText(IOFILES::SettingsState().PrinterFontSize) << "\r\n";
    file << "Font Bold= " << DisplayNumber(IOFILES::SettingsState().PrinterFontBold) << "\r\n";
    file << "Font Italic= " << DisplayNumber(IOFILES::SettingsState().PrinterFontItalic) << "\r\n";
}

std::string ReadAnnotationDefaults() {
    std::ifstream file = OpenSettingsInput(IOFILES::SettingsState().SettingsFilePath);
    if (!file || !SkipToHeadingLine(file, "[Annotation Defaults]")) return {};
    std::string line;
    if (!ReadSettingsLine(file, line)) return {};
    line = TrimmedBlanks(line);
    // Only the first line below the heading is considered; an "AnnotDef" further down is not
    // searched for.
    if (!startsWithNoCase(line, "AnnotDef")) return {};
    // Nine characters cover "AnnotDef" and the equals sign. Trimming removes the blank the writer
    // puts there, so blanks around the record itself do not survive either.
    return TrimmedBlanks(after(line, 9));
}

bool WriteAnnotationDefaults(const std::string& record) {
    return ReplaceSettingsSection("[Annotation Defaults]", {"AnnotDef= " + record}, true, SettingsWriteFailure::Message);
}

}  // namespace IOFILES
