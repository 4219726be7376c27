/*
 * Moves numbers between a text box with its unit list and the values a dialog keeps, converting,
 * masking and refusing them on the way. The free functions do the plain showing and reading; the
 * class builds on them and adds a quantity, a range and a memory of the unit the displayed number
 * is in. Each method that shows a number also records the list's unit in shownUnit_, because
 * unitChosen runs when the list already holds the new choice and can learn the old one only from
 * there. Conversions to and from the solver's unit use the list's current unit instead.
 */
#include "units/controls/NumberWithUnits.h"

#include "foundation/CommonStrings.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <cmath>

platform::ui::LayoutNode NumberWithUnits::laidOut() const {
    using namespace platform::ui;
    if (!caption_) return row({item(box_), item(units_)});
    return field(*caption_, box_, &units_);
}

// The entry of the list that names the unit, whatever the case of either; -1 for none or an unset unit.
static int unitIndex(const platform::ui::ComboBox& units, const std::string& unit) {
    if (!CommonStrings::IsStringDefined(unit)) return -1;
    for (int i = 0; i < units.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(units.list(i), unit)) return i;
    return -1;
}

void showNumberInUnit(platform::ui::TextBox& box, platform::ui::ComboBox& units, float value, const std::string& unit) {
    // Emptied before the lookup, so that an unlisted unit leaves no earlier number standing beside
    // the list's unchanged choice. The box is also still empty while the selection changes, so a
    // handler that converts at that moment finds nothing to convert.
    box.setText("");
    const int index = unitIndex(units, unit);
    if (index < 0) return;
    units.setListIndex(index);
    box.setText(CommonNumbers::textOfSingle(value));
}

// The trimmed text of a box, and the unit of its list: "None" for a box empty or of blanks only.
static std::string numberTextAndUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units,
                                     std::string& unit) {
    std::string text = TextBasics::trimmed(box.text());
    unit = text.empty() ? std::string("None") : TextBasics::trimmed(units.text());
    return text;
}

void readNumberInUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, float& value,
                      std::string& unit) {
    const std::string text = numberTextAndUnit(box, units, unit);
    value = text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

void readNumberInUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, double& value,
                      std::string& unit) {
    const std::string text = numberTextAndUnit(box, units, unit);
    // Parsed as a double throughout: 14.7 taken through a single would come back as about
    // 14.6999998.
    value = text.empty() ? 0.0 : CommonNumbers::ParseDouble(text);
}

void NumberWithUnits::read(double& value, std::string& unit) const { readNumberInUnit(box_, units_, value, unit); }

void offerNumberAgain(platform::ui::TextBox& box, float refused) {
    box.setText(refused < 0 ? CommonNumbers::textOfSingle(-refused) : std::string());
    if (!box.enabled() || !box.visible()) return;
    box.SetFocus();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

// Replaces the name together with the range: a call with a range alone drops a name set earlier,
// and the messages go back to the caption.
void NumberWithUnits::setRange(NumberRange range, std::string name) {
    range_ = range;
    name_ = std::move(name);
}

std::string NumberWithUnits::name() const {
    // Without a caption the set name is returned even when empty, since there is no label to read
    // below.
    if (!name_.empty() || !caption_) return name_;
    std::string text;
    const std::string caption = caption_->caption();
    // "&&" is a shown ampersand; a single one only marks the access key.
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') text += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&') text += caption[++i];
    }
    // Trimmed on both sides of the colon's removal: "  Duct Width :  " becomes "Duct Width :",
    // then "Duct Width " and at last "Duct Width".
    text = TextBasics::trimmed(text);
    if (!text.empty() && text.back() == ':') text.pop_back();
    return TextBasics::trimmed(text);
}

std::string NumberWithUnits::text(double value) const {
    return mask_ ? mask_(value) : CommonNumbers::textOfSingle(static_cast<float>(value));
}

void NumberWithUnits::show(float value, const std::string& unit) {
    showNumberInUnit(box_, units_, value, unit);
    // A box still empty means the list lacks the unit; writing the masked text anyway would bring
    // back the number just held back.
    if (!box_.text().empty()) box_.setText(text(value));
    takeListUnit();
}

void NumberWithUnits::showWhateverUnit(float value, const std::string& unit) {
    // The unit is trimmed here, so " PSIA " selects "psia". If it is not listed, the number counts
    // from now on as being in whatever unit the list shows.
    const int index = unitIndex(units_, TextBasics::trimmed(unit));
    if (index >= 0) units_.setListIndex(index);
    box_.setText(text(value));
    takeListUnit();
}

void NumberWithUnits::showConverted(float value, const std::string& valueUnit) {
    // Comes first because shownUnit_ is the target of the conversion: with "mm" selected, 0.5 feet
    // is shown as 152.4.
    takeListUnit();
    box_.setText(text(Units::ConvertValue(family_, value, valueUnit, shownUnit_)));
}

std::optional<double> NumberWithUnits::inSolverUnit() const {
    if (empty()) return std::nullopt;
    return toSolverUnit(CommonNumbers::ParseSingle(TextBasics::trimmed(box_.text())));
}

std::optional<double> NumberWithUnits::inUnit(const std::string& unit) const {
    if (empty()) return std::nullopt;
    const float value = CommonNumbers::ParseSingle(TextBasics::trimmed(box_.text()));
    if (family_ < 0) return value;
    return Units::ConvertValue(family_, value, TextBasics::trimmed(units_.text()), TextBasics::trimmed(unit));
}

// Takes the unit from the list at the moment of the call, not from shownUnit_; a field without a
// family gets its number back unchanged.
double NumberWithUnits::toSolverUnit(double value) const {
    if (family_ < 0) return value;
    return Units::ConvertValue(family_, Units::singleInRange(value), TextBasics::trimmed(units_.text()),
                               Units::SolverUnit(family_));
}

double NumberWithUnits::inListUnit(double solverValue) const {
    if (family_ < 0) return solverValue;
    return Units::ConvertValue(family_, Units::singleInRange(solverValue), Units::SolverUnit(family_),
                               TextBasics::trimmed(units_.text()));
}

void NumberWithUnits::unitChosen(bool convert) {
    const std::string chosen = units_.text();
    if (convert && !empty()) {
        // Covers a number typed before a unit was recorded: there is nothing to convert from, so
        // the box is emptied instead of relabelling the number.
        if (!CommonStrings::IsStringDefined(shownUnit_) || !CommonStrings::IsStringDefined(chosen)) {
            box_.setText("");
        } else {
            const float value = CommonNumbers::ParseSingle(TextBasics::trimmed(box_.text()));
            box_.setText(text(Units::ConvertValue(family_, value, shownUnit_, chosen)));
        }
    }
    // Recorded even when nothing was converted, so that the next conversion starts here: 6 kept
    // from inches to feet gives 72 when inches are chosen again.
    shownUnit_ = chosen;
}

bool NumberWithUnits::refused() const {
    // The method is const, yet the box is held by reference and may be rewritten: an accepted
    // "2.50" is left as "2.5".
    return CommonControls::ValidateNumericTextRange(box_, name(), range_.low, range_.lowMode, range_.high,
                                                    range_.highMode);
}

std::string belowAbsoluteZeroPressureMessage(const std::string& name) {
    return "Negative absolute pressures are not physically possible.\n Please enter a new pressure for the " + name + ".";
}

std::string belowAbsoluteZeroTemperatureMessage() {
    return "Negative absolute temperatures are not physically possible. Please enter a new temperature.";
}

std::optional<double> enteredNumber(const std::string& text, double limit) {
    const std::string trimmed = TextBasics::trimmed(text);
    double value = 0;
    if (const auto exact = CommonNumbers::doubleFromLocaleText(trimmed)) value = *exact;
    else value = CommonNumbers::leadingNumber(trimmed);
    // The finiteness test is needed beside the limit, because a NaN compares false with any limit
    // and would pass.
    if (!std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
    return value;
}

bool NumberWithUnits::refusedBelowAbsoluteZero() const {
    if (empty()) return false;
    // Any family other than temperature is treated as a pressure, a field without a family
    // included.
    const bool pressure = family_ != Units::TemperatureUnits;
    std::string message;
    std::optional<double> value = CommonNumbers::doubleFromLocaleText(TextBasics::trimmed(box_.text()));
    // Sends a number too large for a single, such as 1e39, down the same path as text that is no
    // number.
    if (value && (!std::isfinite(*value) || std::fabs(*value) > FLT_MAX)) value.reset();
    // A negative gauge pressure may still be valid, so it is converted first: -10 psig is about
    // 4.7 psia and accepted, -15 psig about -0.3 psia and refused.
    if (value) {
        // A pressure not below zero is above absolute zero in any unit, gauge or absolute: it is not converted.
        if ((pressure && *value >= 0) || toSolverUnit(*value) >= 0) {
            box_.setText(CommonNumbers::textOfSingle(static_cast<float>(*value)));
            return false;
        }
        message = pressure ? belowAbsoluteZeroPressureMessage(name()) : belowAbsoluteZeroTemperatureMessage();
        box_.setText("");
    } else {
        message = pressure ? "Improper entry for pressure." : "Improper entry for temperature.";
    }
    platform::Beep();
    COMMON::ShowMessage(message, platform::vbExclamation);
    if (box_.isEffectivelyEnabled() && box_.isEffectivelyVisible()) box_.SetFocus();
    box_.selectAll();
    return true;
}

// The temporary field only refers to the two controls, so nothing outlives the call. An empty box
// and a typed 0 give the same result.
double numberInSolverUnit(platform::ui::TextBox& box, platform::ui::ComboBox& units, int family) {
    return NumberWithUnits(std::string(), box, units, family).inSolverUnit().value_or(0);
}

bool NumberWithUnits::empty() const { return TextBasics::trimmed(box_.text()).empty(); }

void NumberWithUnits::offer(bool asked, const Units::UnitsModelModuleState& families,
                            void (*fill)(const Units::UnitsModelModuleState&, platform::ui::ListControl&)) const {
    // Cleared in both cases, so that fill adds to an empty list; the number in the box survives
    // when the value is still asked for.
    units_.Clear();
    if (asked) fill(families, units_);
    else box_.setText("");
}

void NumberWithUnits::setEnabled(bool on) const {
    if (caption_) caption_->setEnabled(on);
    box_.setEnabled(on);
    units_.setEnabled(on);
}

void NumberWithUnits::setVisible(bool on) const {
    if (caption_) caption_->setVisible(on);
    box_.setVisible(on);
    units_.setVisible(on);
}
