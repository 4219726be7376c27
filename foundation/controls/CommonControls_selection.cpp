// The Copy command's selection text, shared by the windows that show grids and lists.
#include "foundation/controls/CommonControls.h"

#include "foundation/CommonStrings.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace CommonControls {

std::string SelectionText(const Control* control) {
    std::string text;
    if (const auto* list = dynamic_cast<const platform::ui::ListBox*>(control)) {
        for (int i = 0; i < list->listCount(); ++i)
            if (list->selected(i)) text += list->list(i) + '\r';
    } else if (const auto* grid = dynamic_cast<const platform::ui::Grid*>(control)) {
        // A selection dragged upwards or leftwards reports its anchor below or right of its end.
        int r1 = std::min(grid->currentRow(), grid->rowSel());
        const int r2 = std::max(grid->currentRow(), grid->rowSel());
        int c1 = std::min(grid->currentCol(), grid->colSel());
        const int c2 = std::max(grid->currentCol(), grid->colSel());
        if (r1 < 0 || c1 < 0) return text;
        if (r1 == 1 && r2 == grid->rows() - 1) r1 = 0;
        if (c1 == 1 && c2 == grid->cols() - 1) c1 = 0;
        for (int r = r1; r <= r2 && r < grid->rows(); ++r) {
            for (int c = c1; c <= c2 && c < grid->cols(); ++c) {
                std::string cell = grid->textMatrix(r, c);
                if (r == 0) {
                    std::string blank = " ";
                    cell = CommonStrings::EncodeLineBreaks(cell, blank);
                }
                text += cell;
                text += c < c2 ? '\t' : '\r';
            }
        }
    }
    return text;
}

void CopySelectionToClipboard(const platform::ui::Form& window) {
    const bool grid = dynamic_cast<const platform::ui::Grid*>(window.activeControl()) != nullptr;
    if (grid) platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    const std::string text = SelectionText(window.activeControl());
    if (grid) platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    platform::system::clipboard().Clear();
    platform::system::clipboard().SetText(text);
}

}  // namespace CommonControls
