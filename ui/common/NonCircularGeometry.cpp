/*
 * Sets up the geometry frame for a cross-section code and works out the section's hydraulic
 * diameter. ShowGeometry empties both dimension boxes and relabels them, so it belongs before any
 * entry for the new code. HydraulicDiameter then reads those boxes in solver units and returns the
 * result in the diameter list's unit, and ShowHydraulicDiameter writes it as text. Nothing is kept
 * between calls: the code and the controls are handed in each time and must agree.
 */
#include "ui/common/NonCircularGeometry.h"

#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Format.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

namespace NonCircularGeometry {

void ShowGeometry(const Units::UnitsModelModuleState& units, const Controls& c, int16_t code) {
    const bool first = code != 0;
    // A coil (code 3) takes one dimension, so the first field stays and the second disappears;
    // code 0 hides both.
    const bool second = code == 1 || code == 2 || code == 4;
    for (const auto& [field, shown] : {std::pair{&c.first, first}, std::pair{&c.second, second}}) {
        field->box().setText("");
        CommonControls::SetTextBoxEnabled(field->box(), shown, true, false);
        field->caption().setEnabled(shown);
        field->units().setEnabled(shown);
        // A dimension the section does not have is not shown: an empty box without a caption tells a person nothing.
        field->setVisible(shown);
    }
    c.diameter.caption().setCaption(code == 0 ? "Inner &Diameter:" : "Hydraulic &Diameter:");
    switch (code) {
    case 1:
        c.first.caption().setCaption("&Outer Pipe ID:");
        c.second.caption().setCaption("Inn&er Pipe OD:");
        break;
    case 2:
        c.first.caption().setCaption("Flo&w Area:");
        c.second.caption().setCaption("W&etted Perimeter:");
        break;
    case 3: c.first.caption().setCaption("Coil Diameter:"); break;
    case 4:
        c.first.caption().setCaption("Duct Width:");
        c.second.caption().setCaption("Duct Height:");
        break;
    default: break;
    }
    // The kind of unit changes with the code, so units left from an earlier choice must not stay
    // beside the new ones.
    c.first.units().Clear();
    if (code == 2)
        Units::FillAreaUnitsList(units, c.first.units());
    else
        Units::FillDiameterUnitsList(units, c.first.units());
    // The same test as for the list above, so that the field's family and the units offered agree.
    c.first.setFamily(code == 2 ? Units::AreaUnits : Units::DiameterUnits);
    c.first.takeListUnit();
}

std::optional<double> HydraulicDiameter(const Controls& c, int16_t code) {
    // Tested before refused(), so that a half-filled form ends quietly instead of bringing up a
    // message.
    if (c.first.box().text().empty() || c.second.box().text().empty()) return std::nullopt;
    // The messages name each dimension by its caption.
    if (code == 4 || code == 1) {
        // The || stops at the first refusal, so two bad boxes bring one message, not two.
        if (c.first.refused() || c.second.refused()) return std::nullopt;
    } else if (code == 2) {
        if (c.first.refused()) return std::nullopt;
    }
    const double l2 = c.second.inSolverUnit().value_or(0);
    const double v1 = c.first.inSolverUnit().value_or(0);  // a flow area for code 2, a length otherwise
    double feet = 0;
    if (code == 2) {
        // Four times area over perimeter: 2 over a perimeter of 4 gives 2. A zero perimeter gives
        // 0 instead of a division by zero.
        feet = l2 != 0 ? 4 * v1 / l2 : 0;
    } else if (code == 4) {
        // Keeps the divisor below positive; a duct of 2 by 3 gives 2 * 2 * 3 / 5 = 2.4.
        if (v1 + l2 <= 0) return std::nullopt;
        feet = 2 * v1 * l2 / (v1 + l2);
    } else {
        // Equal diameters leave no gap for flow and are turned down as well.
        if (l2 >= v1) {
            platform::MsgBox("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.",
                             platform::vbExclamation);
            return std::nullopt;
        }
        feet = v1 - l2;
    }
    return c.diameter.inListUnit(feet);
}

void ShowHydraulicDiameter(const Controls& c, int16_t code) {
    if (code == 0 || code == 3) return;
    // Emptied before the calculation, so that a result of earlier dimensions does not stay when
    // there is no new one.
    c.diameter.box().setText("");
    const std::optional<double> diameter = HydraulicDiameter(c, code);
    if (!diameter) return;
    std::string text = platform::formatWithMask(*diameter, *diameter < 0.001 ? "0.000E+00" : "0.#####");
    // A whole number keeps no decimal point of its own.
    if (!text.empty() && (text.back() == '.' || text.back() == CommonNumbers::GetDecimalSeparator())) text.pop_back();
    c.diameter.box().setText(text);
}

}  // namespace NonCircularGeometry
