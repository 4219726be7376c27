// The pipe table of the Model Data window: the headings of each column code and the cells of one pipe's row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Link.h"

// One column heading: its text (two lines joined by CR LF) and the alignment of the column's data ('L', 'C',
// 'R').
struct PipeMDHeading {
    std::string Text;
    char Align = 'R';
};

// The output settings' significant-digit count used for the initial flow cell; registered at start-up.
class PipeModelDataDigits {
public:
    virtual ~PipeModelDataDigits() = default;
    virtual int16_t OutputDigits() const = 0;
};

namespace PIPEMod {

// The columns a Model Data code takes; none for a code without columns.
const std::vector<PipeMDHeading>& GetMDHeadings(int16_t code);

}  // namespace PIPEMod
