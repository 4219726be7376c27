/*
 * Moves a number and its unit between stored values and a text box with its unit list. The free
 * functions do the work on a bare box and list, and the class adds the caption and switches all
 * three controls together. The controls are held by reference, so every change shows on the form
 * at once.
 */
#include "ui/common/NumberWithUnits.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

platform::ui::LayoutNode NumberWithUnits::laidOut() const { return platform::ui::field(caption_, box_, &units_); }

void showNumberInUnit(platform::ui::TextBox& box, platform::ui::ComboBox& units, float value, const std::string& unit) {
    box.setText("");
    if (!CommonStrings::IsStringDefined(unit)) return;
    // The first match ignoring case wins; without one the box stays empty and the list keeps its
    // selection.
    for (int i = 0; i < units.listCount(); ++i) {
        if (!TextBasics::equalsIgnoringCase(units.list(i), unit)) continue;
        units.setListIndex(i);
        box.setText(CommonNumbers::textOfSingle(value));
        return;
    }
}

void readNumberInUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, float& value,
                      std::string& unit) {
    const std::string text = TextBasics::trimmed(box.text());
    if (text.empty()) {
        value = 0;
        unit = "None";
    } else {
        value = CommonNumbers::ParseSingle(text);
        unit = TextBasics::trimmed(units.text());
    }
}

void offerNumberAgain(platform::ui::TextBox& box, float refused) {
    box.setText(refused < 0 ? CommonNumbers::textOfSingle(-refused) : std::string());
    // The new text is already in place here; only focus and selection are skipped.
    if (!box.enabled() || !box.visible()) return;
    box.SetFocus();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

bool NumberWithUnits::empty() const { return TextBasics::trimmed(box_.text()).empty(); }

void NumberWithUnits::offer(bool asked, void (*fill)(platform::ui::ListControl&)) const {
    units_.Clear();
    // Only the list is renewed when the value is asked for; a number already typed stays.
    if (asked) fill(units_);
    else box_.setText("");
}

void NumberWithUnits::setEnabled(bool on) const {
    caption_.setEnabled(on);
    box_.setEnabled(on);
    units_.setEnabled(on);
}

void NumberWithUnits::setVisible(bool on) const {
    caption_.setVisible(on);
    box_.setVisible(on);
    units_.setVisible(on);
}
