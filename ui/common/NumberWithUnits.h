// A number with its unit, as the dialogs pair them: a caption, a text box and the list of units, laid out as one line
// of a form and shown and read back as one value. The controls stay the form's own, with their names and events.
#pragma once

#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

// The two halves of the component for a box and unit list that no caption goes with (a grid's, a table's).
void showNumberInUnit(platform::ui::TextBox& box, platform::ui::ComboBox& units, float value, const std::string& unit);
void readNumberInUnit(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, float& value,
                      std::string& unit);
// The box offered for a new entry after its number was refused: a negative number back as a positive one, any
// other emptied, and the text selected in the box given the focus (where it can take it).
void offerNumberAgain(platform::ui::TextBox& box, float refused);

class NumberWithUnits {
public:
    NumberWithUnits(platform::ui::Label& caption, platform::ui::TextBox& box, platform::ui::ComboBox& units)
        : caption_(caption), box_(box), units_(units) {}

    platform::ui::Label& caption() const { return caption_; }
    platform::ui::TextBox& box() const { return box_; }
    platform::ui::ComboBox& units() const { return units_; }

    // The caption, the box and the unit list on one line; the captions of one column line their boxes up.
    platform::ui::LayoutNode laidOut() const;
    // The stored unit selected and, only when the list holds it, the number shown; an empty box otherwise (a value
    // without a unit the list knows is no value the user could read).
    void show(float value, const std::string& unit) const { showNumberInUnit(box_, units_, value, unit); }
    // The number in the box and the unit it is in; 0 and "None" for a box empty or of blanks only.
    void read(float& value, std::string& unit) const { readNumberInUnit(box_, units_, value, unit); }
    bool empty() const;
    void offerAgain(float refused) const { offerNumberAgain(box_, refused); }
    // Whether the value is asked for: its unit list filled anew by fill, or emptied with the box.
    void offer(bool asked, void (*fill)(platform::ui::ListControl&)) const;
    // The three go together: a value that cannot be entered shows no unit to choose either.
    void setEnabled(bool on) const;
    void setVisible(bool on) const;

private:
    platform::ui::Label& caption_;
    platform::ui::TextBox& box_;
    platform::ui::ComboBox& units_;
};
