// A pipe's flow section as one run solves it, apart from the model pipe's own.
#pragma once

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
