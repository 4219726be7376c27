// Form placement, the enabled and disabled look, and the number entry checks.
#include "foundation/controls/CommonControls.h"

#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowServices.h"

#include <cmath>
#include <cstdio>

namespace CommonControls {

using platform::ui::screen;

namespace {

// The rectangle dialogs are placed over: the main window, or the screen when there is none.
struct Area {
    // These are in the units of Form's own left() and width(), so the sums below can mix the two
    // freely.
    int left, top, width, height;
};

// A main window brings its own offset along, so a form centred on it follows it to wherever it
// stands. The screen stands in with its corner at 0, 0.
Area ownerArea() {
    if (const Form* main = platform::ui::mainForm()) return {main->left(), main->top(), main->width(), main->height()};
    return {0, 0, screen().width(), screen().height()};
}

// The right and bottom checks come after the zero checks and so win: on a screen 28800 wide, a
// form 30000 wide ends with left at -1200, its right edge on the screen's edge.
void keepOnScreen(int& left, int& top, const Form& form) {
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (left + form.width() > screen().width()) left = screen().width() - form.width();
    if (top + form.height() > screen().height()) top = screen().height() - form.height();
}

}  // namespace

// Half the difference in size goes on either side, and only then is the result pulled onto the
// screen. With the main window at left 28000 and 4000 wide, a form 3000 wide would start at 28500;
// on a 28800 wide screen it is moved back to 25800.
void CenterFormOnMain(Form& form) {
    const Area main = ownerArea();
    int left = main.left + (main.width - form.width()) / 2;
    int top = main.top + (main.height - form.height()) / 2;
    keepOnScreen(left, top, form);
    form.Move(left, top);
}

void CenterForm(Form& form) { CenterFormOnMain(form); }

// Puts the form's middle at one third of the main window's height. A main window 9000 high and a
// form 1200 high give 3000 - 600 = 2400 below its top. A form at least as high as the main window,
// or the alwaysCenterOwner setting, gets plain centring instead.
void CenterFormUpperThird(Form& form) {
    const Area main = ownerArea();
    if (main.height <= form.height() || State().alwaysCenterOwner) {
        CenterFormOnMain(form);
        return;
    }
    int left = main.left + (main.width - form.width()) / 2;
    int top = main.top + main.height / 3 - form.height() / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    // A high form would otherwise start above the main window: 8000 in 9000 gives 3000 - 4000 =
    // -1000 from its top.
    if (top < main.top) top = main.top;
    keepOnScreen(left, top, form);
    // The form is lower than the main window on this path, so lining up the bottom edges cannot
    // lift it above the main window's top.
    if (top + form.height() > main.top + main.height) top = main.top + main.height - form.height();
    form.Move(left, top);
}

// A new form larger than the old one overlaps it equally on both sides, and the result is not held
// to the screen: 1000 wide at left 100 puts a form 3000 wide at -900.
void CenterFormOnForm(const Form& oldForm, Form& newForm) {
    newForm.Move(oldForm.left() + (oldForm.width() - newForm.width()) / 2,
                 oldForm.top() + (oldForm.height() - newForm.height()) / 2);
}

bool IsFormCaptionOpen(const std::string& caption) { return platform::ui::FindWindow(caption) != nullptr; }

void HideAllFormControls(Form& form) {
    for (Control* c : form.controls()) c->setVisible(false);
}

// The holder is matched by name and index together, since controls may share a name and differ by
// index. Only direct children are hidden: a control inside a nested frame keeps its own visible
// flag.
void HideControlsInFrame(Form& form, const Control& frame) {
    for (Control* c : form.controls()) {
        const Control* holder = c->container();
        if (holder && holder->name() == frame.name() && holder->index() == frame.index()) c->setVisible(false);
    }
}

// x and y are twips within the form. ClientToScreen works in pixels, so they are divided on the
// way in and the result is multiplied back to twips for the menu.
void ShowPopupMenuAt(Form& form, CommandBar& bar, float x, float y, const std::string& band) {
    const int px = static_cast<int>(x / static_cast<float>(screen().twipsPerPixelX()));
    const int py = static_cast<int>(y / static_cast<float>(screen().twipsPerPixelY()));
    if (!form.isLoaded() || !bar.findBand(band)) return;
    const auto [sx, sy] = platform::ui::ClientToScreen(form, px, py);
    bar.PopupMenu(band, sx * screen().twipsPerPixelX(), sy * screen().twipsPerPixelY());
}

std::string GetFontDescription(const platform::ui::Font& font) {
    // The pattern "##0.#": one decimal at most, and the point stays even when the decimal is 0.
    char size[32];
    // Rounding first sends a half upwards: 8.25 becomes 82.5, then 83, and prints as 8.3.
    // Formatting the exact half directly could print 8.2.
    std::snprintf(size, sizeof size, "%.1f", std::round(static_cast<double>(font.size) * 10.0) / 10.0);
    std::string text = size;
    if (text.size() > 2 && text.ends_with(".0")) text.pop_back();
    std::string description = font.name + " " + text + " pt.";
    if (font.bold) description += " Bold";
    if (font.italic) description += " Italic";
    return description;
}

// Each pass takes one line off the front of the text, and the closing + 1 counts the remainder
// that fits. At 82.5 twips a character and a width of 700, "aaaa bbbb cccc" loses "aaaa " and then
// "bbbb ", so two passes give 3 lines. Widths are measured in the form's font.
int CountWrappedLabelLines(const Form& form, const Label& label) {
    const std::string& caption = label.caption();
    if (!label.wordWrap() || caption.empty()) return 1;
    const int width = label.width();
    auto wide = [&](const std::string& text) { return screen().textWidth(text, form.font()) > width; };
    std::string rest = caption;
    int passes = 0;
    while (!rest.empty() && wide(rest)) {
        std::size_t lastBlank = std::string::npos;
        std::size_t stop = std::string::npos;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] != ' ') continue;
            if (wide(rest.substr(0, i))) {
                stop = i;
                break;
            }
            lastBlank = i;
        }
        // The best break is just after the last blank whose preceding text still fits. Failing
        // that, the cut falls at the first blank, behind an overlong word, and with no blank at
        // all the whole rest goes.
        std::size_t cut = lastBlank != std::string::npos ? lastBlank + 1 : stop != std::string::npos ? stop : rest.size();
        // A word longer than the label cannot be broken: the pass takes it whole, so the count ends.
        if (cut == 0) cut = rest.size();
        rest.erase(0, cut);
        ++passes;
    }
    return passes + 1;
}

void SetTextBoxReadOnly(TextBox& box, bool readOnly) { box.setLocked(readOnly); }

// setEnabled and clear matter only when switching off. Without setEnabled the box stays enabled
// but looks grey and is locked, while switching on always restores Enabled, colour, pointer and
// editing together.
void SetTextBoxEnabled(TextBox& box, bool flag, bool setEnabled, bool clear) {
    if (flag) {
        box.setEnabled(true);
        box.setBackColor(platform::ui::vbWindowBackground);
        box.setMousePointer(platform::ui::vbDefault);
    } else {
        box.setBackColor(platform::ui::vbButtonFace);
        box.setMousePointer(platform::ui::vbArrow);
        if (setEnabled) box.setEnabled(false);
        if (clear) box.setText("");
    }
    SetTextBoxReadOnly(box, !flag);
}

void SetComboBoxEnabled(ComboBox& combo, bool flag, bool setEnabled) {
    if (flag) {
        combo.setEnabled(true);
        combo.setBackColor(platform::ui::vbWindowBackground);
        combo.setMousePointer(platform::ui::vbDefault);
    } else {
        combo.setBackColor(platform::ui::vbButtonFace);
        combo.setMousePointer(platform::ui::vbArrow);
        if (setEnabled) combo.setEnabled(false);
    }
    combo.setLocked(!flag);
}

// Only cells beyond the fixed rows and columns are emptied, so headings survive, and clear has no
// effect when switching on.
void SetGridEnabled(Grid& grid, bool flag, bool clear) {
    grid.setBackColor(flag ? platform::ui::vbWindowBackground : platform::ui::vbButtonFace);
    grid.setInactiveLook(!flag);
    if (!flag && clear)
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            for (int c = grid.fixedCols(); c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
    grid.setEnabled(flag);
}

void SetGraphEnabled(platform::graph::Graph& graph, bool flag) {
    // Colour index 7 of the graph's palette is the disabled background.
    graph.Background = flag ? State().graphBackgroundColor : 7;
    // Picture() is null until the graph has been drawn. Redrawing only a drawn graph shows the new
    // background at once without making a first drawing as a side effect.
    if (graph.Picture()) graph.DrawMode(platform::graph::kDrawDraw);
    graph.setEnabled(flag);
}

void SetFrameControlsEnabled(Form& form, Control& container, bool flag, bool skipIfSame, bool clear) {
    // Nested containers are always called with skipIfSame set, so one that already has the wanted
    // state is passed over with its contents: text in a frame already disabled is not cleared
    // again.
    if (skipIfSame && container.enabled() == flag) return;
    const std::vector<Control*> controls = form.controls();
    for (Control* c : controls) {
        const Control* holder = c->container();
        if (!holder || holder->name() != container.name() || c == &container) continue;
        // A nested container is left to its own pass, which ends by setting its Enabled: setting it
        // first would make that pass find it unchanged and skip the controls inside.
        if (dynamic_cast<platform::ui::Frame*>(c) || dynamic_cast<TabDialog*>(c)) {
            SetFrameControlsEnabled(form, *c, flag, true, clear);
            continue;
        }
        c->setEnabled(flag);
        // The tick is dropped in both directions, on enabling as well as on disabling.
        if (auto* box = dynamic_cast<CheckBox*>(c)) box->setValue(platform::ui::vbUnchecked);
        else if (auto* combo = dynamic_cast<ComboBox*>(c)) SetComboBoxEnabled(*combo, flag, true);
        else if (auto* text = dynamic_cast<TextBox*>(c)) SetTextBoxEnabled(*text, flag, true, clear && !flag);
        else if (auto* grid = dynamic_cast<Grid*>(c)) SetGridEnabled(*grid, flag, clear);
        else if (auto* graph = dynamic_cast<platform::graph::Graph*>(c)) SetGraphEnabled(*graph, flag);
    }
    container.setEnabled(flag);
}

namespace {

std::string numberText(double value) { return CommonNumbers::textOfNumber(value); }

void showWarning(const std::string& message) {
    platform::Beep();
    screen().setMousePointer(platform::ui::vbDefault);
    COMMON::ShowMessage(message, platform::vbExclamation);
}

// The upper side's message, or the empty text when the value passes it.
std::string upperMessage(double value, const std::string& name, double c, int upperMode) {
    // Mode 0 allows the limit itself, mode 1 refuses it too, and another mode switches this side
    // off. With c = 180, the value 180 passes in mode 0 and fails in mode 1.
    if ((upperMode == 0 && value > c) || (upperMode == 1 && value >= c))
        return "A " + name + (upperMode == 0 ? " greater than " : " greater or equal to ") + numberText(c) +
               " is not allowed." + " Please enter a new " + name + ".";
    return {};
}

}  // namespace

// Returns true when the entry is refused and false when it may stand. The lower side is tested
// first, and the upper side only when the lower one passes, so one refusal gives one message.
bool ValidateNumericTextRange(TextBox& box, const std::string& name, double a, int lowerMode, double c, int upperMode) {
    const std::string text = box.text();
    // An empty box counts as no entry: it passes silently and is left empty.
    if (text.empty()) return false;
    std::string message;
    // Read and written back to a double's precision: a single's seven digits would round a long count or a
    // decimal typed with more of them.
    double value = 0;
    if (!CommonNumbers::isNumericText(text)) {
        message = "Improper entry for " + name + ".";
    } else {
        value = CommonNumbers::ParseDouble(text);
        if ((lowerMode == 0 && value < a) || (lowerMode == 1 && value <= a))
            message = "A " + name + (lowerMode == 0 ? " less than " : " less than or equal to ") + numberText(a) +
                      " is not allowed." + " Please enter a new " + name + ".";
        else
            message = upperMessage(value, name, c, upperMode);
    }
    if (message.empty()) {
        // An accepted entry is rewritten in the general number form, so "2.5e3" becomes "2500".
        box.setText(CommonNumbers::textOfNumber(value));
        return false;
    }
    showWarning(message);
    // A refused -5 is offered back as 5. Text that is not a number left value at 0, so it stays as
    // typed for correction.
    if (value < 0) box.setText(CommonNumbers::textOfNumber(std::fabs(value)));
    if (box.isEffectivelyEnabled() && box.isEffectivelyVisible()) box.SetFocus();
    box.selectAll();
    return true;
}

// Checks a number that is already parsed. The lower side's messages speak of negative and zero
// whatever a holds, so they suit a limit of 0.
bool ValidateNumericTextRangeEx(double value, const std::string& name, double a, int lowerMode, double c, int upperMode,
                                bool show, std::string& message) {
    std::string text;
    if (lowerMode == 0 && value < a)
        text = "A negative " + name + " is not allowed." + " Please enter a new " + name + " that is non-negative.";
    else if (lowerMode == 1 && value <= a)
        text = "The " + name + " must be greater than zero." + " Please enter a new " + name + ".";
    else
        text = upperMessage(value, name, c, upperMode);
    if (text.empty()) return false;
    // The text is either shown or handed back, not both. When the value passes, or show is set,
    // message keeps its old content, so callers should go by the return value.
    if (show) showWarning(text);
    else message = text;
    return true;
}

}  // namespace CommonControls
