// What a pipe label needs of the workspace picture: text measured in workspace units in the label's font, the
// zoom and the twips of one pixel; and whether goal seek and control is in use. Without a registered surface
// the label is measured with fixed metrics (half an em a character, a tenth more when bold, lines 1.2 em
// high, 20 twips a point) at zoom 1 and 15 twips a pixel.
#pragma once

#include <string>

#include "platform/Link.h"

struct PipeLabelFont {
    std::string Name;
    float Size = 8;
    bool Bold = false;
    bool Italic = false;
};

class PipeLabelSurface {
public:
    virtual ~PipeLabelSurface() = default;
    virtual float TextWidth(const std::string& text, const PipeLabelFont& font) const = 0;
    virtual float TextHeight(const std::string& text, const PipeLabelFont& font) const = 0;
    virtual float Zoom() const = 0;
    virtual float TwipsPerPixel() const = 0;
    // The workspace tells its zoom as the user zooms; a surface without a zoom ignores it.
    virtual void SetZoom(float) {}
};

// The main window's goal seek and control state.
class GoalSeekAccess {
public:
    virtual ~GoalSeekAccess() = default;
    virtual bool IsGoalSeekInUse() const = 0;
};

using PipeLabelSurfaceLink = Link<PipeLabelSurface>;
using GoalSeekAccessLink = Link<GoalSeekAccess>;
