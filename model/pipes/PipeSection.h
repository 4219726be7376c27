// A pipe's flow section as one run solves it, apart from the model pipe's own.
#pragma once

#include "foundation/InternedText.h"

// The diameter, area and duct sides a run solves a pipe with (feet, square feet; one pipe of a parallel set), and
// the same inside the pipe's internal layers. A run makes one per pipe from the model pipe (CPipe::OwnSection) and
// resizes it for the optimizer's trial sizes (CPipe::ResizedSection): the model pipe is not written.
struct PipeSection {
    float IDFeet = 0, AreaFeet2 = 0, WidthFeet = 0, HeightFeet = 0;
    float LinedIDFeet = 0, LinedAreaFeet2 = 0, LinedWidthFeet = 0, LinedHeightFeet = 0;
    bool operator==(const PipeSection&) const = default;
};

// One size of a trial design: a diameter, or a duct's width or height (feet). 0 leaves that value as it is.
struct PipeTrialSize {
    double IDFeet = 0, WidthFeet = 0, HeightFeet = 0;
};

// A pipe's design as a run leaves it: the section it was solved with and the catalogue size and type that section
// is. A plain run leaves each pipe its own; an optimization's final design gives its sized pipes the listed size
// their section matches ("N/A" or "Unavailable" where none does). The run that found it holds it, and a pipe holds
// one restored from a scenario's archive; the model pipe's own section is never changed by it.
struct PipeOptimizedSize {
    bool Recorded = false;  // false: nothing was recorded (a pipe outside the run, an archive without the pipe)
    PipeSection Section;
    InternedText Size = "None", MaterialType = "None";
    // A duct whose range set lists its sides the other way round: the final design's width and height were
    // swapped to match the set, and the continuous optimum's sides swap with them.
    bool DuctSidesSwapped = false;
};
