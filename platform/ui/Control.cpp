// Common control properties, handlers and a person's basic actions.
#include "platform/ui/Control.h"

#include "platform/ui/Layout.h"

#include "platform/ui/Form.h"

#include <algorithm>
#include <cctype>

namespace platform::ui {

// The bound i + 1 < size() leaves out a trailing "&" and also copes with an empty caption, where
// size() - 1 would wrap round. In "A && &b" the pair is skipped whole, so its second "&" cannot
// mark the space after it, and the result is 'B'.
char accessKeyOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // toupper is undefined for negative values, which a plain char above 127 can be; hence the
        // cast first.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

Control::Control(Form* form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index) {
    // Runs while the object is still only a Control, so a virtual call made on it from here
    // reaches Control's version and not the derived class's.
    if (form_) form_->adopt(this);
}

Control::~Control() {
    // Whatever mirrors the control lets go of it now.
    tellEnd();
    // The entry is keyed by this object's address, which a later control may be given.
    placedRectangles().erase(this);
    leaveContainer();
    // Children are not owned here. They are cut loose so that their container_ does not point at a
    // destroyed object.
    releaseChildren();
    // For a control that is its own form, the Form part is already destroyed at this point and
    // must not be called.
    if (form_ && form_ != this) form_->forget(this);
}

// Setting the present container again keeps the sibling order and the form's version count, but
// still notifies. The container must not lie inside this control, or the walks up container_ would
// not end.
void Control::setContainer(Control* container) {
    if (container != container_) {
        leaveContainer();
        joinContainer(container);
        if (form_) ++form_->controlsVersion_;
    }
    notify("Container");
}

// Puts the control at the head of the child list, so the list runs from the latest joined to the
// earliest. It relies on leaveContainer() having cleared previousSibling_, which is not touched
// here.
void Control::joinContainer(Control* container) {
    container_ = container;
    if (!container) return;
    nextSibling_ = container->firstChild_;
    if (nextSibling_) nextSibling_->previousSibling_ = this;
    container->firstChild_ = this;
}

void Control::leaveContainer() {
    if (!container_) return;
    // No previous sibling means this is the head, so the container's own pointer moves on. With
    // children C, B, A, removing B links C and A; removing C makes B the first.
    if (previousSibling_) previousSibling_->nextSibling_ = nextSibling_;
    else container_->firstChild_ = nextSibling_;
    if (nextSibling_) nextSibling_->previousSibling_ = previousSibling_;
    previousSibling_ = nextSibling_ = nullptr;
    container_ = nullptr;
}

void Control::releaseChildren() {
    for (Control* child = firstChild_; child;) {
        // Read before the links are cleared, or the walk would stop after one child.
        Control* next = child->nextSibling_;
        child->container_ = nullptr;
        child->previousSibling_ = child->nextSibling_ = nullptr;
        child = next;
    }
    firstChild_ = nullptr;
}

// The value is stored before observers are told, so they read the new one. An equal value tells
// nobody, which also ends the round when an observer writes the same value back.
void Control::setLeft(int twips) { if (left_ != twips) { left_ = twips; notify("Left"); } }
void Control::setTop(int twips) { if (top_ != twips) { top_ = twips; notify("Top"); } }
void Control::setWidth(int twips) { if (width_ != twips) { width_ = twips; notify("Width"); } }
void Control::setHeight(int twips) { if (height_ != twips) { height_ = twips; notify("Height"); } }

// A negative width or height keeps the present one. Each side that changes is told separately, so
// an observer of "Left" still sees the old top. Going through the virtual setters lets derived
// classes react to the new size.
void Control::Move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    if (width >= 0) setWidth(width);
    if (height >= 0) setHeight(height);
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    notify("Enabled");
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    notify("Visible");
}

bool Control::isEffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    // The form is not part of the container chain, so it is asked separately. A control without a
    // form depends on its containers alone.
    return !form_ || form_ == this || form_->enabled();
}

bool Control::isEffectivelyVisible() const {
    // Each container is asked about its direct child on the path, so a button in a frame is hidden
    // when the frame's tab is not shown.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || (c->container_ && !c->container_->showsChild(*c))) return false;
    return !form_ || form_ == this || form_->visible();
}

// Tag, ToolTipText and TabIndex notify even for an equal value; the colours, Font and MousePointer
// compare first.
void Control::setTag(std::string tag) { tag_ = std::move(tag); notify("Tag"); }
void Control::setBackColor(int32_t color) { if (backColor_ != color) { backColor_ = color; notify("BackColor"); } }
void Control::setForeColor(int32_t color) { if (foreColor_ != color) { foreColor_ = color; notify("ForeColor"); } }
void Control::setFont(const Font& font) { if (!(font_ == font)) { font_ = font; notify("Font"); } }
void Control::setToolTipText(std::string text) { toolTip_ = std::move(text); notify("ToolTipText"); }
void Control::setMousePointer(int pointer) { if (mousePointer_ != pointer) { mousePointer_ = pointer; notify("MousePointer"); } }
void Control::setTabIndex(int index) { tabIndex_ = index; notify("TabIndex"); }
void Control::setTabStop(bool on) { tabStop_ = on; }

void Control::ZOrder(int position) {
    if (form_)
        zOrder_ = position == 0 ? ++form_->frontZ_ : --form_->backZ_;
    else
        zOrder_ = position == 0 ? 1 : -1;
    notify("ZOrder");
}

bool Control::SetFocus() {
    if (!form_ || form_ == this || !canHoldFocus() || !isEffectivelyEnabled() || !isEffectivelyVisible()) return false;
    return form_->moveFocus(this);
}

bool Control::hasFocus() const { return form_ && form_->activeControl() == this; }

// One count serves the whole program, so places in an array's list and in an element's own list
// can be compared. The first place is 1.
std::uint64_t nextHandlerOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

void Control::on(Event event, Handler handler) { handlers_.push_back({event, nextHandlerOrder(), std::move(handler)}); }

void Control::raise(Event event, EventArgs& args) {
    // An index already set is kept, so a form that is passed a control's arguments does not
    // overwrite the control's index.
    if (args.index < 0 && index_ >= 0) args.index = index_;
    // Handlers added while an event runs wait for the next event. The control's own handlers and its array's run
    // merged in the order they were added.
    const std::size_t own = handlers_.size();
    // Both lengths are fixed before the first handler runs, and entries are reached by position
    // because push_back may move them. The control must still exist when a handler returns, since
    // the loop then reads its lists again.
    const std::size_t shared = arrayHandlers_ ? arrayHandlers_->size() : 0;
    std::size_t i = 0, j = 0;
    while (i < own || j < shared) {
        // Own places 2 and 4 with shared places 1 and 3 run as 1, 2, 3, 4. Testing j first keeps a
        // null arrayHandlers_ from being read.
        const bool fromOwn = j >= shared || (i < own && handlers_[i].order < (*arrayHandlers_)[j].order);
        const HandlerEntry& entry = fromOwn ? handlers_[i++] : (*arrayHandlers_)[j++];
        if (entry.event != event) continue;
        auto handler = entry.handler;  // a handler may add handlers and move the list
        handler(args);
    }
}

// What handlers write into these arguments is dropped; a caller that needs the answer passes its
// own.
void Control::raise(Event event) {
    EventArgs args = argsWithIndex();
    raise(event, args);
}

bool Control::hasHandler(Event event) const {
    const auto isEvent = [event](const HandlerEntry& h) { return h.event == event; };
    return std::any_of(handlers_.begin(), handlers_.end(), isEvent) ||
           (arrayHandlers_ && std::any_of(arrayHandlers_->begin(), arrayHandlers_->end(), isEvent));
}

EventArgs Control::argsWithIndex() const {
    EventArgs args;
    args.index = index_;
    return args;
}

ControlUser Control::user() { return ControlUser(*this); }

// The first failing check names the reason: a control both hidden and disabled is reported as
// hidden.
void Control::requireUsable(const char* action) const {
    if (form_ && form_ != this && !form_->isLoaded())
        throw UserActionError(std::string("cannot ") + action + " " + name_ + ": its form is not loaded");
    if (!isEffectivelyVisible()) throw UserActionError(std::string("cannot ") + action + " " + name_ + ": it is hidden");
    if (!isEffectivelyEnabled()) throw UserActionError(std::string("cannot ") + action + " " + name_ + ": it is disabled");
}

// A control that cannot hold the focus leaves it where it is, without an error.
void Control::userFocus() {
    if (canHoldFocus() && form_ && form_ != this) form_->moveFocus(this);
}

void Control::userPress(int button, float x, float y) {
    requireUsable("click");
    userFocus();
    EventArgs down = argsWithIndex();
    down.button = button;
    down.x = x;
    down.y = y;
    raise(Event::MouseDown, down);
    EventArgs up = down;
    raise(Event::MouseUp, up);
}

void Control::userClick(int button, float x, float y) {
    userPress(button, x, y);
    // Other buttons give MouseDown and MouseUp but no Click.
    if (button == vbLeftButton) raise(Event::Click);
}

// The full sequence is MouseDown, MouseUp, Click, DblClick, MouseUp.
void Control::userDoubleClick() {
    userClick();
    EventArgs args = argsWithIndex();
    args.button = vbLeftButton;
    raise(Event::DblClick, args);
    EventArgs up = args;
    raise(Event::MouseUp, up);
}

void Control::userKey(int keyCode, int shift) {
    requireUsable("press a key on");
    userFocus();
    // On a form the key is handed over whole, and the form decides what is raised. The steps below
    // serve a control without a form, or one that is its own form.
    if (form_ && form_ != this) {
        form_->userKey(keyCode, shift);
        return;
    }
    EventArgs down = argsWithIndex();
    down.keyCode = keyCode;
    down.shift = shift;
    raise(Event::KeyDown, down);
    // A handler may replace the key as well as swallow it; KeyUp below still carries the original
    // code.
    if (down.keyCode != 0) keyAction(down.keyCode, shift);
    EventArgs up = argsWithIndex();
    up.keyCode = keyCode;
    up.shift = shift;
    raise(Event::KeyUp, up);
}

void Control::userCharacter(char character) {
    requireUsable("type into");
    userFocus();
    // 'a' and 'A' both give code 65, and only 'A' sets the shift mask. Other characters give their
    // own value, such as 53 for '5'.
    const int code = (character >= 'a' && character <= 'z') ? character - 'a' + 'A' : static_cast<unsigned char>(character);
    const int shift = (character >= 'A' && character <= 'Z') ? vbShiftMask : 0;
    Form* keyForm = (form_ && form_ != this && form_->keyPreview()) ? form_ : nullptr;
    EventArgs down = argsWithIndex();
    down.keyCode = code;
    down.shift = shift;
    // Form and control share one argument object, so a form that sets keyCode to 0 keeps the key
    // from the control too.
    if (keyForm) keyForm->raise(Event::KeyDown, down);
    if (down.keyCode != 0) raise(Event::KeyDown, down);
    if (down.keyCode != 0) {
        EventArgs press = argsWithIndex();
        press.keyAscii = static_cast<unsigned char>(character);
        if (keyForm) keyForm->raise(Event::KeyPress, press);
        if (press.keyAscii != 0) raise(Event::KeyPress, press);
        // Uses the code the handlers left: 97 changed to 65 types 'A'.
        if (press.keyAscii != 0) characterAction(static_cast<char>(press.keyAscii));
    }
    EventArgs up = argsWithIndex();
    up.keyCode = code;
    up.shift = shift;
    if (keyForm) keyForm->raise(Event::KeyUp, up);
    raise(Event::KeyUp, up);
}

// Throws where SetFocus() would give false and userFocus() would do nothing.
void ControlUser::focus() {
    control_.requireUsable("focus");
    if (!control_.canHoldFocus()) throw UserActionError("cannot focus " + control_.name());
    if (control_.form()) control_.form()->moveFocus(&control_);
}

// A press alone: no focus change, MouseUp or Click follows. The index stays -1 here and is filled
// in by raise().
void ControlUser::mouseDown(int button, float x, float y) {
    control_.requireUsable("press the mouse on");
    EventArgs args;
    args.button = button;
    args.x = x;
    args.y = y;
    control_.raise(Event::MouseDown, args);
}

void ControlUser::mouseUp(int button, float x, float y) {
    control_.requireUsable("release the mouse on");
    EventArgs args;
    args.button = button;
    args.x = x;
    args.y = y;
    control_.raise(Event::MouseUp, args);
}

void ControlUser::mouseMove(int button, float x, float y) {
    EventArgs args;
    args.button = button;
    args.x = x;
    args.y = y;
    control_.raise(Event::MouseMove, args);
}

// Only the dragged control must be usable. The events are raised on the target, so args.index is
// the target's index and the dragged control is found through args.source.
void ControlUser::dragTo(Control& target, float x, float y) {
    control_.requireUsable("drag");
    EventArgs over;
    over.source = &control_;
    over.x = x;
    over.y = y;
    over.mode = 0;  // entering the target
    target.raise(Event::DragOver, over);
    EventArgs drop;
    drop.source = &control_;
    drop.x = x;
    drop.y = y;
    target.raise(Event::DragDrop, drop);
}

}  // namespace platform::ui
