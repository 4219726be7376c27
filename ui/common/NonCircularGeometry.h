#pragma once
// The geometry choice that the pipe dialog and the Nominal Diameter window share: which of the two dimension boxes
// a cross-section takes, their captions and units, and the hydraulic diameter worked out from them.
#include "platform/ui/ListControls.h"
#include "units/controls/NumberWithUnits.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <optional>

namespace Units {
struct UnitsModelModuleState;
}

namespace NonCircularGeometry {

// The fields of one window's geometry frame; code 0 is a circular pipe, 1 an annulus, 2 a section given by its
// flow area and wetted perimeter, 3 a coil, 4 a rectangular duct.
struct Controls {
    NumberWithUnits& diameter;
    NumberWithUnits& first;
    NumberWithUnits& second;
};

// Empties both boxes, enables those the section takes and captions them; the first box's unit list is filled
// afresh from `units`, as an area for code 2 and a length otherwise, and its field told which it holds.
void ShowGeometry(const Units::UnitsModelModuleState& units, const Controls& c, int16_t code);

// The hydraulic diameter in the inner diameter's units, or nothing when a box is empty or refused (its message
// shown) or the annulus' inner pipe does not fit inside the outer one.
std::optional<double> HydraulicDiameter(const Controls& c, int16_t code);
// The diameter box emptied and, where the section gives one, the hydraulic diameter shown in it: in exponent form
// below 0.001, else with up to five decimals.
void ShowHydraulicDiameter(const Controls& c, int16_t code);

}  // namespace NonCircularGeometry
