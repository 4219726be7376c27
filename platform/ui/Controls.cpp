// Frames, pictures, lines, shapes, scroll bars, sliders and progress bars.
#include "platform/ui/Controls.h"

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

namespace {

std::vector<Control*> controlsChildrenOf(const Control* container) {
    std::vector<Control*> result;
    if (!container->form()) return result;
    for (Control* c : container->form()->controls())
        if (c->container() == container) result.push_back(c);
    return result;
}

}  // namespace

Frame::Frame(Form* form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}
std::vector<Control*> Frame::children() const { return controlsChildrenOf(this); }

PictureBox::PictureBox(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}
std::vector<Control*> PictureBox::children() const { return controlsChildrenOf(this); }

void PictureBox::Cls() {
    printed_.clear();
    currentX_ = 0;
    currentY_ = 0;
    notify("Cls");
}

void PictureBox::Print(const std::string& text, bool newLine) {
    if (!text.empty()) printed_.push_back({currentX_, currentY_, text, foreColor()});
    if (newLine) {
        currentX_ = 0;
        currentY_ += TextHeight(text.empty() ? std::string("X") : text);
    } else {
        currentX_ += TextWidth(text);
    }
    notify("Print");
}

int PictureBox::TextWidth(const std::string& text) const { return screen().textWidth(text, font()); }
int PictureBox::TextHeight(const std::string& text) const { return screen().textHeight(text, font()); }

std::string PictureBox::printedLines() const {
    std::string result;
    int lineY = printed_.empty() ? 0 : printed_.front().y;
    for (const PrintedText& piece : printed_) {
        if (piece.y != lineY) {
            result += '\n';
            lineY = piece.y;
        }
        result += piece.text;
    }
    return result;
}

Image::Image(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}
Line::Line(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}
Shape::Shape(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}

void RangeControl::setMin(int value) {
    min_ = value;
    notify("Min");
    if (value_ < min_) setValue(min_);
}

void RangeControl::setMax(int value) {
    max_ = value;
    notify("Max");
    if (value_ > max_) setValue(max_);
}

void RangeControl::setValue(int value) {
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_) return;
    value_ = value;
    notify("Value");
    raise(Event::Change);
}

void RangeControl::keyAction(int keyCode, int) {
    if (keyCode == vbKeyRight || keyCode == vbKeyDown) setValue(value_ + smallChange_);
    else if (keyCode == vbKeyLeft || keyCode == vbKeyUp) setValue(value_ - smallChange_);
    else if (keyCode == vbKeyPageDown) setValue(value_ + largeChange_);
    else if (keyCode == vbKeyPageUp) setValue(value_ - largeChange_);
    else if (keyCode == vbKeyHome) setValue(min_);
    else if (keyCode == vbKeyEnd) setValue(max_);
}

RangeControlUser RangeControl::user() { return RangeControlUser(*this); }

void RangeControlUser::dragTo(int value) {
    range_.requireUsable("drag");
    if (!range_.hasFocus()) range_.SetFocus();
    const int target = std::clamp(value, std::min(range_.min(), range_.max()), std::max(range_.min(), range_.max()));
    if (target == range_.value()) return;
    EventArgs scroll;
    scroll.item = target;
    range_.raise(Event::Scroll, scroll);
    range_.setValue(target);
}

ScrollBar::ScrollBar(Form* form, std::string name, int index) : RangeControl(form, std::move(name), index) {}

Slider::Slider(Form* form, std::string name, int index) : RangeControl(form, std::move(name), index) {
    setMax(10);
}

ProgressBar::ProgressBar(Form* form, std::string name, int index) : Control(form, std::move(name), index) {}

void ProgressBar::setValue(double value) {
    if (value < min_ || value > max_)
        throw std::out_of_range(name() + ": progress value " + std::to_string(value) + " outside Min and Max");
    value_ = value;
    notify("Value");
}

}  // namespace platform::ui
