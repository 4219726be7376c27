// The Output window's print sections as lists of names: four fixed lists (general, pipe, junction, special) that
// printing, the text file and the export walk, each section with its print choice and the kind of its content.
// Plain data: the batch, which has no window, walks the same lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a section is shown: 0 by the printing code itself, 1 a list box, 2 a grid.
inline constexpr int32_t kSectionNoControl = 0;
inline constexpr int32_t kSectionListBox = 1;
inline constexpr int32_t kSectionGrid = 2;

struct PrintSection {
    std::string Name;
    int16_t Use = -1;  // -1 print, 0 skip
    int32_t ControlType = kSectionNoControl;
};

class OutputPrintFormat {
public:
    OutputPrintFormat();

    int16_t NumPrintFormatGeneral = 0;
    int16_t NumPrintFormatPipe = 0;
    int16_t NumPrintFormatJunction = 0;
    int16_t NumPrintFormatSpecial = 0;
    // The first junction section that holds a per-type table (type code = index - 7).
    static constexpr int16_t kFirstJunctionTypeSection = 8;

    // Indexes outside a list give the empty name, control type 0 and use 0; writing there does nothing.
    const std::string& PrintFormatGeneralName(int index) const { return at(general_, index).Name; }
    int32_t PrintFormatGeneralControlType(int index) const { return at(general_, index).ControlType; }
    int16_t PrintFormatGeneralUse(int index) const { return at(general_, index).Use; }
    void PrintFormatGeneralUse(int index, int16_t use) { setUse(general_, index, use); }
    const std::string& PrintFormatPipeName(int index) const { return at(pipe_, index).Name; }
    int32_t PrintFormatPipeControlType(int index) const { return at(pipe_, index).ControlType; }
    int16_t PrintFormatPipeUse(int index) const { return at(pipe_, index).Use; }
    void PrintFormatPipeUse(int index, int16_t use) { setUse(pipe_, index, use); }
    const std::string& PrintFormatJunctionName(int index) const { return at(junction_, index).Name; }
    int32_t PrintFormatJunctionControlType(int index) const { return at(junction_, index).ControlType; }
    int16_t PrintFormatJunctionUse(int index) const { return at(junction_, index).Use; }
    void PrintFormatJunctionUse(int index, int16_t use) { setUse(junction_, index, use); }
    const std::string& PrintFormatSpecialName(int index) const { return at(special_, index).Name; }
    int32_t PrintFormatSpecialControlType(int index) const { return at(special_, index).ControlType; }
    int16_t PrintFormatSpecialUse(int index) const { return at(special_, index).Use; }
    void PrintFormatSpecialUse(int index, int16_t use) { setUse(special_, index, use); }

    int16_t PrintReference = -1;
    int16_t PrintSectionNewPage = 0;
    int16_t PrintIgnoreEmpty = 0;
    int16_t PrintModelDataExtra = 0;

    // Clears the reference, new-page and model-data options; the ignore-empty option is the user's
    // lasting choice and stays.
    void ClearAllOutputPrintOptions();

private:
    static const PrintSection& at(const std::vector<PrintSection>& list, int index);
    static void setUse(std::vector<PrintSection>& list, int index, int16_t use);

    std::vector<PrintSection> general_, pipe_, junction_, special_;
};

// The program's print choices: one set, which the Output window's printing and text file and the batch's output
// text read alike.
OutputPrintFormat& ProgramPrintFormat();
