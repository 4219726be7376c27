// A number with its unit, as the dialogs pair them: a caption, a text box and the list of units, laid out as one line
// of a form and shown and read back as one value. The controls stay the form's own, with their names and events.
// The field knows the quantity it holds, so it alone converts its number (into another unit chosen in its list,
// into the solver's unit for a calculation) and alone holds it to its range, with the message named after its
// caption.
#pragma once

#include <cfloat>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

namespace Units {
struct UnitsModelModuleState;
}

// The two halves of the component for a box and unit list that no caption goes with (a grid's, a table's).
void showNumberInUnit(platform::ui::TextBox& box, platform::ui::ComboBox& units, float value, const std::string& unit);
void readNumberInUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, float& value,
                      std::string& unit);
// The same for a number the model keeps in double precision: read as typed, not rounded to single.
void readNumberInUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, double& value,
                      std::string& unit);
// The box offered for a new entry after its number was refused: a negative number back as a positive one, any
// other emptied, and the text selected in the box given the focus (where it can take it).
void offerNumberAgain(platform::ui::TextBox& box, float refused);
// The number of such a box in the solver's unit of `family` (a box that holds an area or a diameter, as an option
// beside it says); 0 for an empty box.
double numberInSolverUnit(platform::ui::TextBox& box, platform::ui::ComboBox& units, int family);

// The number of a box's entry as the dialogs read it: the text as a number of the locale, else its leading number
// (‹12 psia› gives 12, text without one gives 0); nothing for a number beyond `limit`, which the box cannot hold.
std::optional<double> enteredNumber(const std::string& text, double limit = FLT_MAX);

// The messages that refuse a pressure or temperature below absolute zero, a pressure's naming its field.
std::string belowAbsoluteZeroPressureMessage(const std::string& name);
std::string belowAbsoluteZeroTemperatureMessage();

// The bounds a field's number is held to. A mode of 0 lets the number reach its bound, 1 keeps it strictly inside,
// 2 leaves that side open.
struct NumberRange {
    double low = 0;
    int lowMode = 2;
    double high = 0;
    int highMode = 2;
};

// Positive numbers only, as most lengths, areas and flows are.
inline constexpr NumberRange kAboveZero{0, 1, 0, 2};
// Zero or more, as a table's diameters and multipliers are.
inline constexpr NumberRange kNotBelowZero{0, 0, 0, 2};

class NumberWithUnits {
public:
    // The text the number is shown as.
    using Mask = std::string (*)(double);

    // `family` is the index of the quantity's unit family (Units::UnitFamilyIndex); -1 for a field whose number
    // is never converted. `name` only where the range messages call the field otherwise than its caption does.
    NumberWithUnits(platform::ui::Label& caption, platform::ui::TextBox& box, platform::ui::ComboBox& units,
                    int family = -1, NumberRange range = {}, std::string name = {})
        : caption_(&caption), box_(box), units_(units), family_(family), range_(range), name_(std::move(name)) {}
    // A field whose caption is not a label of its own (a frame's title, a column's heading) is named instead.
    NumberWithUnits(std::string name, platform::ui::TextBox& box, platform::ui::ComboBox& units, int family = -1,
                    NumberRange range = {})
        : caption_(nullptr), box_(box), units_(units), family_(family), range_(range), name_(std::move(name)) {}

    platform::ui::Label& caption() const { return *caption_; }
    platform::ui::TextBox& box() const { return box_; }
    platform::ui::ComboBox& units() const { return units_; }

    int family() const { return family_; }
    // A field whose quantity follows another choice (a section's flow area or its width) is told the new one.
    void setFamily(int family) { family_ = family; }
    // The range and, where the messages call the field otherwise than its caption does, that name.
    void setRange(NumberRange range, std::string name = {});
    void setMask(Mask mask) { mask_ = mask; }
    // The name the range messages give the field: the one set, else the caption without its access key and colon.
    std::string name() const;

    // The caption, the box and the unit list on one line; the captions of one column line their boxes up.
    platform::ui::LayoutNode laidOut() const;
    // The stored unit selected and, only when the list holds it, the number shown; an empty box otherwise (a value
    // without a unit the list knows is no value the user could read).
    void show(float value, const std::string& unit);
    // A setting's number shown whatever its unit, the unit selected where the list holds it and the choice left as
    // it was otherwise (a tolerance or step the program writes in a default unit the user may not have in the list).
    void showWhateverUnit(float value, const std::string& unit);
    // A value kept in some other unit (a catalogue's) shown converted into the unit selected in the list.
    void showConverted(float value, const std::string& valueUnit);
    // The number in the box and the unit it is in; 0 and "None" for a box empty or of blanks only.
    void read(float& value, std::string& unit) const { readNumberInUnit(box_, units_, value, unit); }
    // The same for a value the model keeps in double precision: the number as typed, not rounded to single.
    void read(double& value, std::string& unit) const;
    bool empty() const;
    // The number in the box in the solver's unit of the quantity; nothing for an empty box.
    std::optional<double> inSolverUnit() const;
    // A value in the solver's unit of the quantity given in the unit selected in the list.
    double inListUnit(double solverValue) const;
    // The number in the box given in another unit of its quantity; nothing for an empty box.
    std::optional<double> inUnit(const std::string& unit) const;
    // A number in the unit selected in the list given in the solver's unit (for a number read some other way).
    double toSolverUnit(double value) const;

    // The unit now selected in the list is the one the number shown is in; nothing is converted.
    void takeListUnit() { shownUnit_ = units_.text(); }
    // A unit chosen in the list. With `convert`, a number shown is converted from the unit it was in into the
    // chosen one, and emptied when either unit is unknown; without it the number stays as typed. Either way the
    // chosen unit is the one the number is in from then on.
    void unitChosen(bool convert);

    // Holds the box's number to the range: nothing for an empty box or a number inside it; otherwise the message
    // naming the field is shown, the box offered again and true returned.
    bool refused() const;
    // Holds an absolute pressure or temperature to absolute zero, its number taken into the solver's unit (psia,
    // deg. R) first: a number below it is refused with the message the pressure and temperature boxes give (a
    // pressure's naming the field) and the box emptied. Text that is no number of the locale ("abc", "12 psia") or a
    // number beyond a single's range is refused as an improper entry: taken as its leading number or as 0, it would
    // pass as a pressure or temperature nobody typed. An accepted number is written back as number text. True when
    // refused.
    bool refusedBelowAbsoluteZero() const;

    void offerAgain(float refused) const { offerNumberAgain(box_, refused); }
    // Whether the value is asked for: its unit list filled anew by fill from the families of the form's model, or
    // emptied with the box.
    void offer(bool asked, const Units::UnitsModelModuleState& families,
               void (*fill)(const Units::UnitsModelModuleState&, platform::ui::ListControl&)) const;
    // The three go together: a value that cannot be entered shows no unit to choose either.
    void setEnabled(bool on) const;
    void setVisible(bool on) const;

private:
    std::string text(double value) const;

    platform::ui::Label* caption_;
    platform::ui::TextBox& box_;
    platform::ui::ComboBox& units_;
    int family_;
    NumberRange range_;
    std::string name_;
    Mask mask_ = nullptr;
    // The unit the number in the box is in: the one selected when it was shown or last converted.
    std::string shownUnit_;
};
