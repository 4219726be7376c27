#include "ui/common/NonCircularGeometry.h"

#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"

namespace NonCircularGeometry {

void ShowGeometry(const Controls& c, int16_t code) {
    c.box1.setText("");
    c.box2.setText("");
    const bool first = code != 0;
    const bool second = code == 1 || code == 2 || code == 4;
    CommonControls::SetTextBoxEnabled(c.box1, first, true, false);
    CommonControls::SetTextBoxEnabled(c.box2, second, true, false);
    c.label1.setEnabled(first);
    c.units1.setEnabled(first);
    c.label2.setEnabled(second);
    c.units2.setEnabled(second);
    // A dimension the section does not have is not shown: an empty box without a caption tells a person nothing.
    c.label1.setVisible(first);
    c.box1.setVisible(first);
    c.units1.setVisible(first);
    c.label2.setVisible(second);
    c.box2.setVisible(second);
    c.units2.setVisible(second);
    c.innerLabel.setCaption(code == 0 ? "Inner &Diameter:" : "Hydraulic &Diameter:");
    switch (code) {
    case 1:
        c.label1.setCaption("&Outer Pipe ID:");
        c.label2.setCaption("Inn&er Pipe OD:");
        break;
    case 2:
        c.label1.setCaption("Flo&w Area:");
        c.label2.setCaption("W&etted Perimeter:");
        break;
    case 3: c.label1.setCaption("Coil Diameter:"); break;
    case 4:
        c.label1.setCaption("Duct Width:");
        c.label2.setCaption("Duct Height:");
        break;
    default: break;
    }
    c.units1.Clear();
    if (code == 2)
        Units::FillAreaUnitsList(c.units1);
    else
        Units::FillDiameterUnitsList(c.units1);
}

std::optional<double> HydraulicDiameter(const Controls& c, int16_t code) {
    if (c.box1.text().empty() || c.box2.text().empty()) return std::nullopt;
    if (code == 4) {
        if (CommonControls::ValidateNumericTextRange(c.box1, "Duct Width", 0, 1, 0, 2)) return std::nullopt;
        if (CommonControls::ValidateNumericTextRange(c.box2, "Duct Height", 0, 1, 0, 2)) return std::nullopt;
    } else if (code == 1) {
        if (CommonControls::ValidateNumericTextRange(c.box1, "Outer Pipe ID", 0, 1, 0, 2)) return std::nullopt;
        if (CommonControls::ValidateNumericTextRange(c.box2, "Inner Pipe OD", 0, 1, 0, 2)) return std::nullopt;
    } else if (code == 2) {
        if (CommonControls::ValidateNumericTextRange(c.box1, "Flow Area", 0, 1, 0, 2)) return std::nullopt;
    }
    const double v1 = CommonNumbers::ParseSingle(c.box1.text());
    const double v2 = CommonNumbers::ParseSingle(c.box2.text());
    const double l2 = v2 * Units::GetLengthFactorToFeet(c.units2.text());
    double feet = 0;
    if (code == 2) {
        const double area = v1 * Units::GetAreaFactorToSquareFeet(c.units1.text());
        feet = l2 != 0 ? 4 * area / l2 : 0;
    } else {
        const double l1 = v1 * Units::GetLengthFactorToFeet(c.units1.text());
        if (code == 4) {
            if (l1 + l2 <= 0) return std::nullopt;
            feet = 2 * l1 * l2 / (l1 + l2);
        } else {
            if (l2 >= l1) {
                platform::MsgBox("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.",
                                 platform::vbExclamation);
                return std::nullopt;
            }
            feet = l1 - l2;
        }
    }
    const float factor = Units::GetLengthFactorToFeet(c.innerUnits.text());
    return factor != 0 ? feet / factor : feet;
}

}  // namespace NonCircularGeometry
