// The listings of the tank's and the assigned pressure's extended-time data in the Model Data window.
#include "foundation/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctTypeHelpers.h"

namespace {

std::string listingName(int16_t parentIndex) {
    const CJctCommon* parent = JctTypeRules::OwningJunction(parentIndex);
    return parent ? parent->NumberAndName(true, 1, false) : std::string("J0");
}

}  // namespace

std::string CJctTank::GetTransientTextData() const {
    static const char* const kQuantities[] = {"None ", "Surface Elev. ", "Surface Pressure ", "Relief Pressure "};
    const bool known = TransientModel >= 0 && TransientModel <= 3;
    std::string units = "None";
    // The liquid elevation data are in the tank's own liquid elevation units, not the junction's elevation units.
    if (TransientModel == 1) units = LiquidElevationUnits;
    else if (TransientModel == 2) units = SurfacePressureUnits;
    else if (TransientModel == 3) units = PressureMaxUnits;
    if (PctDependentValues != 0) units = "Percent of Steady Value";
    const std::string column =
        std::string("Time\t") + (known ? kQuantities[TransientModel] : "") + CommonStrings::Parenthesize(units);
    return TransientListing(listingName(ParentJctIndex), TransientSpecialCondition, column);
}

std::string CJctPressureKnown::GetTransientTextData() const {
    const std::string units = PctDependentValues != 0 ? std::string("Percent of Steady Value") : PressureUnits;
    return TransientListing(listingName(ParentJctIndex), TransientSpecialCondition,
                            "Time\tPressure " + CommonStrings::Parenthesize(units));
}
