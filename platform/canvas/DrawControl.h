// A small drawing control placed on a surface (one per annotation box), with its mouse and drop events.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/Canvas.h"

namespace platform::canvas {

// Mouse buttons and shift states as the events pass them.
enum MouseButtons : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftStates : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Its own surface (in its own scale) placed at Left, Top on the parent, both in twips.
class DrawControl : public Canvas {
public:
    explicit DrawControl(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    bool Visible() const { return visible_; }
    void Visible(bool on) {
        if (visible_ != on) markChanged();
        visible_ = on;
    }
    // Places and sizes the control, all in twips of the parent.
    void Move(double leftTwips, double topTwips, double widthTwips, double heightTwips);
    bool containsTwips(double xTwips, double yTwips) const;

    std::string Tag;

    // Handlers, set by the window that owns the control; x and y in the control's own scale.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void()> onDblClick;
    // `source` names what was dropped (a dragged control's name).
    std::function<void(const std::string& source, double x, double y)> onDragDrop;

    // Fired by a front end or a test as the user acts; a missing handler ignores the event.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void dblClick();
    void dragDrop(const std::string& source, double x, double y);

private:
    std::string name_;
    double left_ = 0.0;
    double top_ = 0.0;
    bool visible_ = true;
};

}  // namespace platform::canvas
