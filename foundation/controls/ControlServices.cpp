// The window services of COMMON: data grids sized by the preference and the mouse pointer moved onto a control.
#include "foundation/controls/ControlServices.h"

#include "foundation/AppGlobals.h"
#include "foundation/SystemServices.h"
#include "platform/Events.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowServices.h"
#include "foundation/FoundationState.h"

#include <cmath>
#include <optional>
#include <utility>

namespace COMMON {

namespace {

// The screen pixel that MoveCursorToControl aims at, or nothing for a control on no form.
std::optional<std::pair<int, int>> cursorTargetOf(const platform::ui::Control& control, bool centreX, bool centreY,
                                                  float x, float y) {
    const platform::ui::Form* form = control.form();
    if (form == nullptr) return std::nullopt;
    double left = control.left(), top = control.top();  // twips within the form's client area
    for (const platform::ui::Control* c = control.container(); c != nullptr && c != form; c = c->container()) {
        left += c->left();
        top += c->top();
    }
    left += centreX ? control.width() / 2.0 : x;
    top += centreY ? control.height() / 2.0 : y;
    const auto& metrics = platform::ui::screen().metrics();
    return platform::ui::ClientToScreen(*form, static_cast<int>(std::lround(left / metrics.twipsPerPixelX)),
                                        static_cast<int>(std::lround(top / metrics.twipsPerPixelY)));
}

}  // namespace

void SetGridRowCount(platform::ui::Grid& grid) { grid.setRows(GridRowCountFor(FoundationState().MaxDataPointsInTables)); }

bool MoveCursorToControl(const platform::ui::Control& control, bool centreX, bool centreY, float x, float y) {
    const auto target = cursorTargetOf(control, centreX, centreY, x, y);
    if (!target) return false;
    platform::ui::screen().setCursor(target->first, target->second);
    return true;
}

void GlideCursorToControl(const platform::ui::Control& control, bool centreX, bool centreY, float x, float y,
                          float seconds, int16_t& steps) {
    if (seconds > 0 && steps == 0) steps = 10;
    auto& screen = platform::ui::screen();
    const int startX = screen.cursorX(), startY = screen.cursorY();
    const auto target = cursorTargetOf(control, centreX, centreY, x, y);
    if (!target) return;
    platform::DoEvents();
    for (int i = 1; i <= steps; ++i) {
        const double fraction = static_cast<double>(i) / steps;
        screen.setCursor(static_cast<int>(std::lround(startX + (target->first - startX) * fraction)),
                         static_cast<int>(std::lround(startY + (target->second - startY) * fraction)));
        if (seconds / steps > 0) {
            WaitSeconds(seconds / steps);
            platform::DoEvents();
        }
    }
    screen.setCursor(target->first, target->second);
}

void ScreenMousePointer::ShowDefault() { platform::ui::screen().setMousePointer(platform::ui::vbDefault); }

}  // namespace COMMON
