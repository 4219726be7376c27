// The smaller standard controls: frames, picture boxes, images, lines and shapes, scroll bars,
// progress bars and sliders.
#pragma once

#include "platform/ui/Buttons.h"

#include <string>
#include <vector>

namespace platform::ui {

// Holds other controls (their container); disabling or hiding it disables or hides them for the user.
class Frame : public CaptionedControl {
public:
    Frame(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Frame"; }
    bool canHoldFocus() const override { return false; }
    // The controls whose container is this frame, in creation order.
    std::vector<Control*> children() const;
};

// A picture box is a container too; its drawing surface comes with the canvas. Text printed into it is kept
// with its position (twips from the box's top left) and colour, so that what a window printed can be read back.
class PictureBox : public Control {
public:
    PictureBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "PictureBox"; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string key) { picture_ = std::move(key); notify("Picture"); }
    std::vector<Control*> children() const;

    struct PrintedText {
        int x = 0;
        int y = 0;
        std::string text;
        int32_t color = 0;
        bool operator==(const PrintedText&) const = default;
    };
    // Clears the printed text and returns the print position to the top left.
    void Cls();
    // Prints in the fore colour at the print position; with newLine the position moves to the start of the
    // next line, otherwise it stays on the line behind the text.
    void Print(const std::string& text, bool newLine = true);
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }
    // Measured in the box's font, in twips.
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    const std::vector<PrintedText>& printed() const { return printed_; }
    // The printed pieces joined as they stand on the box, one line of text for each print line that holds text.
    std::string printedLines() const;

private:
    std::string picture_;
    std::vector<PrintedText> printed_;
    int currentX_ = 0;
    int currentY_ = 0;
};

class Image : public Control {
public:
    Image(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Image"; }
    bool canHoldFocus() const override { return false; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string key) { picture_ = std::move(key); notify("Picture"); }
    bool stretch() const { return stretch_; }
    void setStretch(bool on) { stretch_ = on; notify("Stretch"); }

private:
    std::string picture_;
    bool stretch_ = false;
};

class Line : public Control {
public:
    Line(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Line"; }
    bool canHoldFocus() const override { return false; }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int borderWidth = 1;
    int32_t borderColor = vbWindowText;
    void changed() { notify("Line"); }
};

enum ShapeKind : int { vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3, vbShapeRoundedRectangle = 4 };

class Shape : public Control {
public:
    Shape(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Shape"; }
    bool canHoldFocus() const override { return false; }
    int shape = vbShapeRectangle;
    int borderWidth = 1;
    int32_t borderColor = vbWindowText;
    int32_t fillColor = vbBlack;
    bool filled = false;
    void changed() { notify("Shape"); }
};

class RangeControlUser;

// Scroll bars and sliders: a value within Min and Max; Change when it changes.
class RangeControl : public Control {
public:
    using Control::Control;
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void setMin(int value);
    void setMax(int value);
    // Kept within Min and Max; raises Change when the value changes.
    void setValue(int value);
    int smallChange() const { return smallChange_; }
    void setSmallChange(int step) { smallChange_ = step; }
    int largeChange() const { return largeChange_; }
    // A screen shows the page as the thumb's length, so a new one is a visible change.
    void setLargeChange(int step) {
        if (largeChange_ != step) {
            largeChange_ = step;
            notify("LargeChange");
        }
    }
    RangeControlUser user();
    void keyAction(int keyCode, int shift) override;

private:
    int min_ = 0, max_ = 32767, value_ = 0;
    int smallChange_ = 1, largeChange_ = 1;
};

class RangeControlUser : public ControlUser {
public:
    explicit RangeControlUser(RangeControl& control) : ControlUser(control), range_(control) {}
    // Drags the thumb to the value: Scroll on the way, Change at the end.
    void dragTo(int value);

private:
    RangeControl& range_;
};

class ScrollBar : public RangeControl {
public:
    ScrollBar(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "ScrollBar"; }
};

class Slider : public RangeControl {
public:
    Slider(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Slider"; }
    int tickFrequency() const { return tickFrequency_; }
    void setTickFrequency(int ticks) { tickFrequency_ = ticks; notify("TickFrequency"); }

private:
    int tickFrequency_ = 1;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "ProgressBar"; }
    bool canHoldFocus() const override { return false; }
    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double value) { min_ = value; notify("Min"); }
    void setMax(double value) { max_ = value; notify("Max"); }
    // A value outside Min and Max is refused, as the control does (std::out_of_range).
    void setValue(double value);

private:
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace platform::ui
