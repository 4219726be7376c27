// The printed text's font, kept as the user's default in "[Printer Font]" and per model in the model file's
// "[Font Preferences]"; and the user's default annotation, kept in "[Annotation Defaults]".
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace IOFILES {


// The system printer's font, provided by the print layer and installed as Link<IOFILES::PrinterFontSetting>.
// Without one the printer takes every value as given.
class PrinterFontSetting {
public:
    virtual ~PrinterFontSetting() = default;
    // False when the printer refuses the name (it keeps its font).
    virtual bool SetFontName(const std::string& name) = 0;
    virtual std::string FontName() const = 0;
    virtual void SetFontSize(float points) = 0;
    virtual float FontSize() const = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual bool FontItalic() const = 0;
};

// "[Printer Font]": four lines in a fixed order; any line out of place gives size 10, without a message.
void ReadPrinterFont();
bool WritePrinterFont();
// The model file's font keys from the loaded section table; a size above 14.5 becomes 14, below 7.5 becomes 8.
// With `strict` non-zero the first missing key ends the reading; unless it is -1 the status text is cleared.
void ReadFontPreferenceValues(int16_t strict, std::string& statusText);
// "Font Name= ", "Font Size= ", "Font Bold= ", "Font Italic= " of the current printer font.
void WriteFontPreferenceValues(std::ostream& file);

// The stored default annotation record, or "" when there is none.
std::string ReadAnnotationDefaults();
bool WriteAnnotationDefaults(const std::string& record);

}  // namespace IOFILES
