// The Output window's print sections in its controls: the lookup of the list, grid and tab strip behind one
// section of the print format lists (solver/results/OutputPrintFormat.h).
#pragma once

#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "solver/results/OutputPrintFormat.h"

#include <cstdint>
#include <string>
#include <vector>

class OutputForm;

// The controls behind one section; what the section does not have stays null. Special -1 marks a
// section that the caller handles itself.
struct SectionControls {
    platform::ui::ListBox* List1 = nullptr;
    platform::ui::Grid* Grid1 = nullptr;
    platform::ui::TabStrip* TabStrip1 = nullptr;
    int16_t Special = 0;
};

// The control behind section Index of SectionType (0 general, 1 pipes, 2 junctions, 3 special).
// Special sections are the optimization summary's trees as indented text (Link<OptimizationSummary>); without the
// link they give no control.
SectionControls GetOutputControl(OutputForm& form, int16_t SectionType, int16_t Index);
