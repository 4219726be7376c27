// The base of every headless control: common properties, event handlers and the user's side.
#pragma once

#include "platform/ui/Observable.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::ui {

// The upper-case letter a caption marks with "&" as its access key ("&&" is a plain ampersand), or 0.
char accessKeyOf(const std::string& caption);

class Form;
class Control;

// Colours are 32-bit BGR numbers; the system colours are the high-bit indexes the forms store.
constexpr int32_t systemColor(int index) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)); }
constexpr int32_t vbScrollBars = systemColor(0);
constexpr int32_t vbWindowBackground = systemColor(5);
constexpr int32_t vbWindowText = systemColor(8);
constexpr int32_t vbHighlight = systemColor(13);
constexpr int32_t vbHighlightText = systemColor(14);
constexpr int32_t vbButtonFace = systemColor(15);
constexpr int32_t vbGrayText = systemColor(17);
constexpr int32_t vbButtonText = systemColor(18);
constexpr int32_t vbBlack = 0x000000;
constexpr int32_t vbWhite = 0xFFFFFF;
constexpr int32_t vbRed = 0x0000FF;
constexpr int32_t vbBlue = 0xFF0000;
constexpr int32_t vbYellow = 0x00FFFF;

// Key codes and shift masks of key events.
enum KeyCode : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyEscape = 27, vbKeySpace = 32,
    vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyDelete = 46,
    vbKeyC = 67, vbKeyK = 75, vbKeyV = 86, vbKeyX = 88,
    vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF4 = 115,
};
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

enum MousePointer : int {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizeAll = 15, vbHourglass = 11, vbCustom = 99,
};

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Every event a control or form raises. Handlers of one event run in the order they were added.
enum class Event {
    // forms
    Initialize, Load, Resize, Activate, Deactivate, QueryUnload, Unload, Terminate,
    // all controls
    Click, DblClick, Change, GotFocus, LostFocus, KeyDown, KeyPress, KeyUp,
    MouseDown, MouseUp, MouseMove, DragDrop, DragOver, Scroll, DropDown, ItemCheck,
    Timer,
    // grid
    BeforeEdit, StartEdit, KeyDownEdit, KeyPressEdit, ChangeEdit, ComboCloseUp, ValidateEdit, AfterEdit,
    CellButtonClick, SelChange, BeforeCollapse, AfterCollapse, AfterMoveColumn,
    // tree, list view, tabs
    NodeClick, Expand, Collapse, BeforeLabelEdit, AfterLabelEdit, ItemClick, ColumnClick,
    // command bar (args.item: the tool id; args.text: the band)
    ComboSelChange, BandOpen, BandMove, MouseEnter, MenuItemEnter, Reset, PreCustomizeMenu,
};

// The arguments of one event. Handlers may change the fields that the event documents as
// writable: cancel (QueryUnload, Unload, BeforeEdit, StartEdit, ValidateEdit, BeforeCollapse,
// BeforeLabelEdit, AfterLabelEdit), keyCode (0 swallows the key), keyAscii (0 swallows, or another
// character), text (AfterLabelEdit's new label).
struct EventArgs {
    bool cancel = false;
    int keyCode = 0;
    int shift = 0;
    int keyAscii = 0;
    int button = 0;
    float x = 0;
    float y = 0;
    int row = -1;
    int col = -1;
    int index = -1;     // the control-array index of the control raising the event
    int item = -1;      // list entry, node, tab, tool, panel ...
    int previous = -1;  // the tab left (tab dialog Click), the former value
    int mode = 0;       // QueryUnload's unload mode, drag state, collapse state
    std::string text;
    Control* source = nullptr;  // the dragged control
};

using Handler = std::function<void(EventArgs&)>;

// One added handler with its place in the order of additions. A control array keeps its handlers once for all its
// elements; an element runs them merged with its own by that place, as if each had been added to it.
struct HandlerEntry {
    Event event;
    std::uint64_t order;
    Handler handler;
};
using HandlerList = std::vector<HandlerEntry>;
// The place of the next handler added anywhere.
std::uint64_t nextHandlerOrder();

// Thrown when a test asks the user to do what a person could not: click a disabled or hidden
// control, type into a read-only box, choose an entry that is not there.
class UserActionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ControlUser;

class Control : public Observable {
public:
    // A control belongs to one form (or to none when it is tested on its own) and registers with it.
    Control(Form* form, std::string name, int index = -1);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual const char* kind() const { return "Control"; }
    const std::string& name() const { return name_; }
    // The control-array index, −1 for a control that is not in an array.
    int index() const { return index_; }
    Form* form() const { return form_; }

    // The frame, tab dialog or picture box holding the control; null directly on the form.
    Control* container() const { return container_; }
    void setContainer(Control* container);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    virtual void setWidth(int twips);
    virtual void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Enabled and visible with every container up to the form.
    bool isEffectivelyEnabled() const;
    bool isEffectivelyVisible() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int32_t backColor() const { return backColor_; }
    void setBackColor(int32_t color);
    int32_t foreColor() const { return foreColor_; }
    void setForeColor(int32_t color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string text);
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    // The picture shown under the pointer while this control is dragged; empty shows the control's outline.
    const std::string& dragIcon() const { return dragIcon_; }
    void setDragIcon(std::string picture) { dragIcon_ = std::move(picture); notify("DragIcon"); }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);
    int zOrder() const { return zOrder_; }
    // Position 0 brings the control in front of its siblings, 1 sends it behind them.
    void ZOrder(int position = 0);

    // Focus from code: only an enabled, visible control that can hold the focus takes it;
    // gives false (and changes nothing) otherwise.
    bool SetFocus();
    bool hasFocus() const;
    virtual bool canHoldFocus() const { return true; }

    // Adds a handler; several handlers of one event run in the order added.
    void on(Event event, Handler handler);
    // Runs the handlers of the event synchronously; a handler may raise further events.
    void raise(Event event, EventArgs& args);
    void raise(Event event);
    bool hasHandler(Event event) const;

    ControlUser user();

    // The steps of a person's actions; the user() facades call them.
    virtual void userClick(int button = vbLeftButton, float x = 0, float y = 0);
    virtual void userDoubleClick();
    virtual void userKey(int keyCode, int shift);
    virtual void userCharacter(char character);
    // What a key does to the control when no handler swallowed it (arrows in a list, Delete in a box).
    virtual void keyAction(int /*keyCode*/, int /*shift*/) {}
    // What a typed character does to the control.
    virtual void characterAction(char /*character*/) {}
    void requireUsable(const char* action) const;
    // Whether a container shows the child now (a tab dialog shows only the controls of its current tab).
    virtual bool showsChild(const Control& /*child*/) const { return true; }

protected:
    // Control-array index as seen by handlers.
    EventArgs argsWithIndex() const;
    void userFocus();
    // What every mouse press of a person does before the control reacts: the usability check, the
    // focus, MouseDown and MouseUp.
    void userPress(int button, float x, float y);

    // The text the captioned controls show. It is kept here, among the fields a window's redraw changes on each of
    // thousands of labels (text, size, place, stacking, visibility): with the change watchers' pointer before them they
    // fill one or two cache lines of the object instead of four.
    std::string captionText_;

private:
    Form* form_;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    int zOrder_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    std::string tag_;
    int32_t backColor_ = vbButtonFace;
    int32_t foreColor_ = vbButtonText;
    Font font_;
    std::string toolTip_;
    int mousePointer_ = vbDefault;
    std::string dragIcon_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    HandlerList handlers_;
    // The handlers of the control's array, owned by the array; null for a control on its own.
    const HandlerList* arrayHandlers_ = nullptr;
    // Where the control stands in its form's list, and the links of its container's children: a control that goes
    // away leaves its form and cuts its children loose without visiting the other controls.
    std::size_t formSlot_ = 0;
    Control* firstChild_ = nullptr;
    Control* previousSibling_ = nullptr;
    Control* nextSibling_ = nullptr;
    void joinContainer(Control* container);
    void leaveContainer();
    void releaseChildren();

    friend class Form;
    template <class>
    friend class ControlArray;
};

// A person at the keyboard and mouse, acting on one control.
class ControlUser {
public:
    explicit ControlUser(Control& control) : control_(control) {}
    void click() { control_.userClick(); }
    void rightClick(float x = 0, float y = 0) { control_.userClick(vbRightButton, x, y); }
    void doubleClick() { control_.userDoubleClick(); }
    void key(int keyCode, int shift = 0) { control_.userKey(keyCode, shift); }
    void focus();
    // Presses Tab: the focus moves on in tab order.
    void tab() { key(vbKeyTab); }
    void mouseDown(int button, float x, float y);
    void mouseUp(int button, float x, float y);
    void mouseMove(int button, float x, float y);
    // Drags this control onto the target and drops it at (x, y) of the target.
    void dragTo(Control& target, float x, float y);

protected:
    Control& control_;
};

}  // namespace platform::ui
