// The Workspace window's layout: its place in the main window and its toolbox tools when loaded, the pages of the
// workspace, the drawing area's size, scale and scroll ranges after every size, zoom or extent change, and the
// place of the popup data window beside the object under the mouse.
#include "ui/workspace/WorkspaceAtWork.h"

#include "ui/workspace/WorkspaceAtWorkSupport.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowSystem.h"
#include "workspace/WorkspaceState.h"

#include <algorithm>
#include <cmath>

using platform::ui::screen;

namespace {

// Whole numbers with halves to the even neighbour, as the layout rounds.
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Layout works in twips, so every "one pixel" nudge in this file goes through pixelX or pixelY. On
// a screen with 15 twips to the pixel, a nudge is 15.
int pixelX() { return screen().twipsPerPixelX(); }
int pixelY() { return screen().twipsPerPixelY(); }
// The screen gives the bar's thickness in pixels. A 17 pixel bar at 15 twips per pixel takes 255
// twips.
int barThicknessX() { return screen().metrics().scrollBarWidthPixels * pixelX(); }
int barThicknessY() { return screen().metrics().scrollBarWidthPixels * pixelY(); }
float captionHeight() { return static_cast<float>(screen().metrics().captionHeightPixels * pixelY()); }

// A value above the maximum, or within one small change of it, becomes the maximum; one within a small change of
// the minimum becomes the minimum.
void bringIntoRange(platform::ui::ScrollBar& bar, int maximum) {
    // The maximum is held at or above the minimum. A view wider than the extent gives a negative
    // maximum, and the bar then has an empty range instead of a reversed one.
    bar.setMax(std::max(maximum, bar.min()));
    const int small = bar.smallChange();
    // With a range of 0 to 1000 and a small change of 50, a value of 960 goes to 1000 and one of
    // 30 goes to 0, while 500 stays. The upper end is tested first, so it wins when the range is
    // no longer than one small change.
    if (bar.value() > bar.max() || bar.value() >= bar.max() - small) bar.setValue(bar.max());
    else if (bar.value() <= bar.min() + small) bar.setValue(bar.min());
}

}  // namespace

// Runs the placing in dependent order: the toolbox gets its width first, and the picture, trim
// line, horizontal bar and tools are then placed from that width. Bar lengths and scroll ranges
// are left to SizeWorkspace.
void WorkspaceAtWork::LoadWorkspaceForm() {
    WorkspaceForm& f = form_;
    f.setTag("1");
    WorkspaceWindowShell* sh = shell();
    // Without a shell both sizes are 0, the test below fails and the window keeps the place it
    // has.
    const float innerWidth = sh ? sh->MainInnerWidth() : 0, innerHeight = sh ? sh->MainInnerHeight() : 0;
    // The limits are the amounts taken off below, so width and height stay above zero. An inner
    // area of 12000 by 9000 gives a window of 11760 by 7800 at (120, 120).
    if (innerWidth > 240 && innerHeight > 1200)
        f.Move(120, 120, roundEven(innerWidth - 240), roundEven(innerHeight - 1200));
    f.PIC_ToolboxBckgrnd.Move(0, 0);
    f.PIC_ToolboxBckgrnd.setWidth(f.ToolboxDefaultWidthSmall());
    f.PIC_ToolboxBckgrnd.setHeight(roundEven(screen().height() - captionHeight()));
    const int toolbox = f.PIC_ToolboxBckgrnd.width();
    f.PIC_Workspace.Move(toolbox, 0);
    f.Surface.ScaleLeft(0);
    f.Surface.ScaleTop(0);
    // A line of no width, one pixel inside the toolbox's right edge and as tall as its background,
    // so the background's height must be set before this.
    f.LIN_ToolboxTrim.Move(toolbox - pixelX(), 0, 0, f.PIC_ToolboxBckgrnd.height());
    f.VSC_Workspace.setTop(0);
    f.VSC_Workspace.setWidth(barThicknessX());
    f.HSC_Workspace.setHeight(barThicknessY());
    f.HSC_Workspace.setLeft(toolbox + pixelX());
    f.PIC_FillCorner.setWidth(barThicknessX());
    f.PIC_FillCorner.setHeight(barThicknessY());

    // The four fixed tools in two overlapping columns and rows.
    auto place = [](platform::ui::ControlArray<platform::ui::Image>& tool, int left, int top) {
        // Both elements of a tool get the same place, so the tool does not shift whichever of them
        // is shown.
        tool[0].Move(left, top);
        tool[1].Move(left, top);
    };
    // The left column ends at the toolbox's middle. With a toolbox of 900 and a tool of 400 it
    // starts at 50, and the right column starts at 50 + 400 - 15 = 435, overlapping by one pixel.
    const int selectionLeft = toolbox / 2 - f.IMG_Toolbox_SelectionTool[0].width();
    f.IMG_Shortcuts.Move(selectionLeft, pixelY());
    int selectionTop = 2 * pixelY();
    // The shortcuts image pushes the tools down only while it is visible, so its visibility must
    // be settled before this runs.
    if (f.IMG_Shortcuts.visible()) selectionTop += f.IMG_Shortcuts.height();
    place(f.IMG_Toolbox_SelectionTool, selectionLeft, selectionTop);
    const int pipeLeft = selectionLeft + f.IMG_Toolbox_SelectionTool[0].width() - pixelX();
    place(f.IMG_Toolbox_PipeTool, pipeLeft, selectionTop);
    place(f.IMG_Toolbox_ZoomSelect, selectionLeft, selectionTop + f.IMG_Toolbox_SelectionTool[0].height() - pixelY());
    place(f.IMG_Toolbox_Annotation, pipeLeft, selectionTop + f.IMG_Toolbox_PipeTool[0].height() - pixelY());

    // Clipboard text that begins with this word is taken over as the undo text. With other text,
    // or none, UndoString keeps what it held.
    const std::string& text = platform::system::clipboard().GetText();
    if (platform::system::clipboard().hasText() && workspacework::startsWithNoCase(text, "NumberOfJunctions"))
        WORKMOD::WorkspaceState().UndoString = text;
    f.ResetDoubleClickGuard();
    // The page limits come from the screen and not from the window, so resizing the window does
    // not change them. SizeWorkspace stops adding pages when it reaches them.
    f.HPageMax = WORKMOD::WorkspaceState().MaxWorkspaceWidth /
                 static_cast<float>(screen().width() - toolbox - barThicknessX() - f.PIC_ToolboxBckgrnd.left() + pixelX());
    f.VPageMax = WORKMOD::WorkspaceState().MaxWorkspaceHeight / (static_cast<float>(screen().height()) - captionHeight() -
                                                static_cast<float>(barThicknessY()) + static_cast<float>(pixelY()));
}

// Works in a fixed order: page counts grow until the objects fit, the needed bars are chosen, the
// picture and view are sized, the bar ranges follow from the view, and the result is copied to the
// view state and the surface. Later steps read what earlier ones stored, so they cannot be swapped
// freely.
void WorkspaceAtWork::SizeWorkspace() {
    WorkspaceForm& f = form_;
    WorkspaceWindowShell* sh = shell();
    // Leaves before anything is changed, so a minimised window keeps the layout and the
    // ReadyToUpdate flag it had.
    if (f.windowState() == platform::ui::vbMinimized || (sh && sh->MainWindowMinimised())) return;
    // Stays false while bars, picture and view disagree with one another. No path below returns
    // early, so the line near the end that sets it true is reached.
    f.ReadyToUpdate = false;
    // The zoom is a divisor below, so zero or a negative value counts as 1.
    const float zoom = f.Zoom() > 0 ? f.Zoom() : 1.0f;
    const float caption = captionHeight();
    float right = 0, bottom = 0;
    // The results are in workspace units, which is why they are compared with twip sizes divided
    // by the zoom further down.
    WORKMOD::GetObjectsMaxRightAndBottom(model_, right, bottom);
    const float toolbox = static_cast<float>(f.PIC_ToolboxBckgrnd.width());
    const float vscWidth = static_cast<float>(barThicknessX()), hscHeight = static_cast<float>(barThicknessY());
    f.VSC_Workspace.setWidth(barThicknessX());
    f.HSC_Workspace.setHeight(barThicknessY());
    const float screenWidth = static_cast<float>(screen().width()), screenHeight = static_cast<float>(screen().height());
    const float statusBar = sh ? sh->StatusBarHeight() : 0;

    float pageWidth, pageHeight;
    // A page is one screenful at a zoom of 1. A single page needs no room for bars; with more
    // pages each bar's thickness comes off, less the one pixel by which the bar overlaps the edge.
    if (f.HPages <= 1 && f.VPages <= 1) {
        pageWidth = screenWidth - toolbox;
        pageHeight = screenHeight - caption - statusBar;
    } else {
        pageWidth = screenWidth - toolbox - vscWidth + static_cast<float>(pixelX());
        pageHeight = screenHeight - caption - hscHeight + static_cast<float>(pixelY());
    }
    while (right > f.HPages * pageWidth && f.HPages < f.HPageMax) f.HPages += 1;
    while (bottom > f.VPages * pageHeight && f.VPages < f.VPageMax) {
        // Going from one page to two brings in a horizontal bar's allowance, so the page height is
        // reduced before the next test of whether the objects fit.
        if (f.VPages == 1) pageHeight = screenHeight - caption - hscHeight + static_cast<float>(pixelY());
        f.VPages += 1;
    }
    // Also lowers a count that was already above the limit when the method was called.
    f.HPages = std::min(f.HPages, f.HPageMax);
    f.VPages = std::min(f.VPages, f.VPageMax);

    const float visibleWidth = static_cast<float>(f.scaleWidth()) - toolbox;
    const float visibleHeight = static_cast<float>(f.scaleHeight());
    // Counts the screenfuls the pages take at this zoom. The added 0.01 tips halves upward: 5
    // pages at 0.5 make 2.51 and round to 3, where 2.5 would round to the even 2. The count is at
    // least 1.
    const int zoomedAcross = std::max(1, roundEven(f.HPages * zoom + 0.01f));
    const int zoomedDown = std::max(1, roundEven(f.VPages * zoom + 0.01f));
    bool both = zoomedAcross > 1 && zoomedDown > 1;
    bool horizontal = false, vertical = false;
    if (!both) {
        // A bar is needed when the pages fill more than one screenful, or when an object reaches
        // past the page or past the window's visible part at this zoom.
        horizontal = zoomedAcross > 1 || right > pageWidth / zoom || right > visibleWidth / zoom;
        vertical = zoomedDown > 1 || bottom > pageHeight / zoom || bottom > visibleHeight / zoom;
        // One bar takes room from the other direction. With 9800 units of objects in a visible
        // width of 10000 at zoom 1 no horizontal bar is needed, but a vertical bar of 255 leaves
        // 9745, and then both are.
        if (vertical && !horizontal)
            horizontal = right > (pageWidth - vscWidth) / zoom || right > (visibleWidth - vscWidth) / zoom;
        else if (horizontal && !vertical)
            vertical = bottom > (pageHeight - hscHeight) / zoom || bottom > (visibleHeight - hscHeight) / zoom;
        both = horizontal && vertical;
    }

    // The toolbox scrolls when its lowest tool lies below the window's inner height.
    const int toolsBottom = f.GetToolboxIconsBottom();
    // The toolbox's background reaches the window's bottom, and lower only where its tools scroll.
    f.PIC_ToolboxBckgrnd.setHeight(std::max(f.scaleHeight(), toolsBottom) + pixelY());
    if (toolsBottom > f.scaleHeight()) {
        f.VSC_ToolboxScroll.setMin(pixelY());
        // The range ends at the part of the tools that lies below the window: tools down to 9000
        // in an inner height of 7500 give 1500.
        f.VSC_ToolboxScroll.setMax(toolsBottom - f.scaleHeight());
        f.VSC_ToolboxScroll.setSmallChange(roundEven(f.IMG_Toolbox[1].height() / 2.0));
        f.VSC_ToolboxScroll.setVisible(true);
    } else {
        f.VSC_ToolboxScroll.setVisible(false);
        // With nothing to scroll, the background returns to one pixel above the window's top. The
        // extra pixel in its height makes up for that at the bottom.
        f.PIC_ToolboxBckgrnd.setTop(-pixelY());
    }

    auto& hsc = f.HSC_Workspace;
    auto& vsc = f.VSC_Workspace;
    hsc.setMin(0);
    vsc.setMin(0);
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    // Sets the picture in twips and the view in workspace units together: 12000 twips at a zoom of
    // 0.5 show 24000 units. It must run before the two maximum functions below, which read the
    // view's size.
    auto setPicture = [&](float width, float height) {
        f.PIC_Workspace.setWidth(roundEven(width));
        f.PIC_Workspace.setHeight(roundEven(height));
        f.Surface.setSize(width, height);
        view.ScaleWidth = width / zoom;
        view.ScaleHeight = height / zoom;
        f.Surface.ScaleWidth(view.ScaleWidth);
        f.Surface.ScaleHeight(view.ScaleHeight);
    };
    const int inner = f.scaleWidth(), innerHeight = f.scaleHeight();
    const int px = pixelX(), py = pixelY();
    // The maximum is the part of the extent the view does not show, in bar steps. Three pages of
    // 14000 with a view of 12000 and a ScrollScale of 0.5 give 0.5 * (42000 - 12000) = 15000.
    auto horizontalMaximum = [&] { return roundEven(WORKMOD::WorkspaceState().ScrollScale * (pageWidth * f.HPages - view.ScaleWidth)); };
    auto verticalMaximum = [&] { return roundEven(WORKMOD::WorkspaceState().ScrollScale * (pageHeight * f.VPages - view.ScaleHeight)); };
    if (both) {
        setPicture(visibleWidth - vscWidth + static_cast<float>(px), visibleHeight - hscHeight + static_cast<float>(py));
        // The bars meet at the corner box and the horizontal one starts beside the toolbox, none over another.
        hsc.Move(roundEven(toolbox), innerHeight - hsc.height() + py, inner - roundEven(toolbox) - vsc.width() + px);
        // Starting one pixel above the window and two pixels longer, the vertical bar ends exactly
        // at the horizontal bar's top.
        vsc.Move(inner - vsc.width() + px, -py, vsc.width(), innerHeight - hsc.height() + 2 * py);
        f.PIC_FillCorner.Move(vsc.left(), hsc.top());
        bringIntoRange(hsc, horizontalMaximum());
        bringIntoRange(vsc, verticalMaximum());
        f.PIC_FillCorner.setVisible(true);
        hsc.setVisible(true);
        vsc.setVisible(true);
    } else if (vertical || (zoomedAcross == 1 && zoomedDown > 1)) {
        f.PIC_FillCorner.setVisible(false);
        hsc.setVisible(false);
        setPicture(pageWidth * f.HPages * zoom, visibleHeight);
        // No bar is left to scroll across, so an offset from an earlier layout must go. The hidden
        // bar keeps its old value, which the visibility tests at the end keep out of the view.
        view.ScaleLeft = 0;
        vsc.Move(inner - vsc.width() + px, -py, vsc.width(), innerHeight + 2 * py);
        bringIntoRange(vsc, verticalMaximum());
        vsc.setVisible(true);
    } else if (horizontal || (zoomedDown == 1 && zoomedAcross > 1)) {
        f.PIC_FillCorner.setVisible(false);
        vsc.setVisible(false);
        setPicture(visibleWidth, pageHeight * f.VPages * zoom);
        view.ScaleTop = 0;
        hsc.Move(roundEven(toolbox), innerHeight - hsc.height() + py, inner - roundEven(toolbox) + px);
        bringIntoRange(hsc, horizontalMaximum());
        hsc.setVisible(true);
    } else {
        hsc.setVisible(false);
        vsc.setVisible(false);
        f.PIC_FillCorner.setVisible(false);
        setPicture(zoom * pageWidth * f.HPages, zoom * pageHeight * f.VPages);
        view.ScaleLeft = 0;
        view.ScaleTop = 0;
        hsc.setValue(hsc.min());
        vsc.setValue(vsc.min());
    }
    // A page is what the window shows across or down.
    hsc.setLargeChange(std::max(1, roundEven(WORKMOD::WorkspaceState().ScrollScale * view.ScaleWidth)));
    // At least 1, since a small scaled view could round to 0.
    vsc.setLargeChange(std::max(1, roundEven(WORKMOD::WorkspaceState().ScrollScale * view.ScaleHeight)));
    // Copied after the branches have settled visibility, ranges and values. A hidden bar is
    // recorded too, marked as not visible.
    view.HScroll = {hsc.visible(), hsc.min(), hsc.max(), hsc.value()};
    view.VScroll = {vsc.visible(), vsc.min(), vsc.max(), vsc.value()};
    view.Width = static_cast<float>(f.width());
    view.Height = static_cast<float>(f.height());
    view.ToolboxWidth = toolbox;

    // A picture smaller than the window shows a grey surround.
    if (f.HPages * zoom < 1 || f.VPages * zoom < 1) f.setBackColor(8421504);
    else f.setBackColor(f.PIC_Workspace.backColor());
    hsc.ZOrder(0);
    vsc.ZOrder(0);
    f.ReadyToUpdate = true;
    // A bar at its end puts the view at the extent's end, by undoing the ScrollScale: 15000 / 0.5
    // = 30000, and 30000 plus a view of 12000 is the 42000 extent. At other values the view keeps
    // its corner.
    if (hsc.visible() && hsc.value() == hsc.max()) view.ScaleLeft = static_cast<float>(hsc.max()) / WORKMOD::WorkspaceState().ScrollScale;
    if (vsc.visible() && vsc.value() == vsc.max()) view.ScaleTop = static_cast<float>(vsc.max()) / WORKMOD::WorkspaceState().ScrollScale;
    // The surface receives the corner last, once the branches and the two lines above have settled
    // it.
    f.Surface.ScaleLeft(view.ScaleLeft);
    f.Surface.ScaleTop(view.ScaleTop);
}

// Takes the first place that fits, in this order: centred above, centred below, right, left, then
// above or below pushed against a side of the screen. For a 3000 by 2000 pop-up, anchor (1000,
// 5000), screen 15000 by 11000 and no clearance, centring would start at -500, so it goes to the
// right at (1000, 4000).
void WorkspaceAtWork::PlacePopup(float w, float h, float ax, float ay, float sw, float sh, float& left, float& top,
                                  float clear) {
    // Above, below, right and left stand `clear` off the anchor, so that an icon's pop-up leaves the icon in view.
    const float up = ay - clear - h, down = ay + clear, right = ax + clear, leftOf = ax - clear - w;
    if (up > 0 && ax - w / 2 > 0 && ax + w / 2 < sw) {
        top = up, left = ax - w / 2;
    } else if (down + h < sh && ax - w / 2 > 0 && ax + w / 2 < sw) {
        top = down, left = ax - w / 2;
    } else if (right + w < sw && ay - h / 2 > 0 && ay + h / 2 < sh) {
        top = ay - h / 2, left = right;
    } else if (leftOf > 0 && ay - h / 2 > 0 && ay + h / 2 < sh) {
        top = ay - h / 2, left = leftOf;
    } else if (up > 0 && ax - w / 2 < 0) {
        // Reached near a corner, where neither centring nor standing beside the anchor fits. With
        // the same sizes and an anchor at (1000, 10500), the pop-up stands at (0, 8500).
        top = up, left = 0;
    } else if (up > 0 && ax + w / 2 > sw) {
        top = up, left = sw - w;
    } else if (down + h < sh && ax - w / 2 < 0) {
        top = down, left = 0;
    } else if (down + h < sh && ax + w / 2 > sw) {
        top = down, left = sw - w;
    } else {
        top = 0, left = 0;
    }
    // Kept on the screen; one larger than the screen goes to its top-left corner.
    if (top + h > sh) top = sh - h;
    if (left + w > sw) left = sw - w;
    // The near edges come after the far ones: a pop-up 12000 high on a screen of 11000 is first
    // moved to -1000, then to 0, so its top stays in view.
    if (top < 0) top = 0;
    if (left < 0) left = 0;
}

// The point comes in zoomed twips measured from the workspace's origin, so the view's corner is
// multiplied by the zoom before it is taken off: 1500 with a corner of 2000 at 0.5 gives 500.
void WorkspaceAtWork::PositionPopupDisplay(int16_t jctIndex, float x, float y) {
    WorkspaceForm& f = form_;
    const float zoom = f.Zoom();
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    // The point on the drawing surface, in twips from its corner.
    float ax = x - view.ScaleLeft * zoom;
    float ay = y - view.ScaleTop * zoom;
    // A junction's pop-up stands beside its icon, off the icon's middle by half the icon and a few pixels, wherever on
    // the icon the button was pressed.
    float clear = 0;
    if (jctIndex >= 0) {
        // A negative index, or one with no junction behind it, leaves the anchor at the point
        // passed in.
        if (const CJctCommon* jct = model_.JunctionAt(jctIndex)) {
            const float side = WORKMOD::GetJctIconSize(model_, jctIndex, WORKMOD::kWorkspaceWindow, true);
            // The icon's place is scaled by the zoom but its side is not, as the side is already
            // in twips on the surface.
            ax = (jct->ImageLeft() - view.ScaleLeft) * zoom + side / 2;
            ay = (jct->ImageTop() - view.ScaleTop) * zoom + side / 2;
            // An icon of side 480 at 15 twips per pixel gives 240 + 45 = 285.
            clear = side / 2 + 3 * static_cast<float>(pixelY());
        }
    }
    // Whole pixels, then to the screen: where a window shows the surface, its own place there; otherwise from the
    // surface's place in the window and the window's on the screen.
    ax = std::floor(ax / static_cast<float>(pixelX())) * static_cast<float>(pixelX());
    ay = std::floor(ay / static_cast<float>(pixelY())) * static_cast<float>(pixelY());
    int onScreenX = static_cast<int>(ax), onScreenY = static_cast<int>(ay);
    // The call gets the surface point in the two integers and, on success, leaves the screen point
    // in them.
    if (platform::ui::windowSystem().screenPlaceOf(f.PIC_Workspace, onScreenX, onScreenY)) {
        ax = static_cast<float>(onScreenX);
        ay = static_cast<float>(onScreenY);
    } else {
        // Half the difference between outer and inner width is one side border. The difference in
        // height less one such border is the frame above the inner area: 600 in all with a border
        // of 100 leaves 500.
        const float border = static_cast<float>(f.width() - f.scaleWidth()) / 2;
        ax += static_cast<float>(f.PIC_Workspace.left() + f.left()) + border;
        ay += static_cast<float>(f.PIC_Workspace.top() + f.top() + f.height() - f.scaleHeight()) - border;
    }
    PopupDisplayForm& popup = f.Popup();
    float left = 0, top = 0;
    // The pop-up's size is read here, so it must already have its final size when this method is
    // called.
    PlacePopup(static_cast<float>(popup.width()), static_cast<float>(popup.height()), ax, ay,
               static_cast<float>(screen().width()), static_cast<float>(screen().height()), left, top, clear);
    popup.Move(roundEven(left), roundEven(top));
}

// Does the same for a window described only by its numbers: the point counts from that window's
// inner area, so neither the view's corner nor the zoom enters, and no icon is looked up.
void WorkspaceAtWork::PositionPopupBeside(float windowLeft, float windowTop, float windowWidth, float windowHeight,
                                          float innerWidth, float innerHeight, float x, float y) {
    const float border = (windowWidth - innerWidth) / 2;
    const float ax = x + windowLeft + border, ay = y + windowTop + windowHeight - innerHeight - border;
    PopupDisplayForm& popup = form_.Popup();
    float left = 0, top = 0;
    PlacePopup(static_cast<float>(popup.width()), static_cast<float>(popup.height()), ax, ay,
               static_cast<float>(screen().width()), static_cast<float>(screen().height()), left, top);
    popup.Move(roundEven(left), roundEven(top));
}
