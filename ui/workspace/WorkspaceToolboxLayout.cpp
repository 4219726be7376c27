/*
 * Turns the computed toolbox layout into control positions on the Workspace window and collects
 * the sizes that the computation starts from. Sizes are read from the screen and the form, the
 * IOFILES functions work out the places, and the results are written back to the controls. The two
 * overrides do this for the window that window_ yields at that moment, while the static methods
 * work on a form passed in. Tools must be placed before the label, because the label's geometry is
 * read back from the placed images.
 */
#include "ui/workspace/WorkspaceToolboxLayout.h"

#include <cmath>

#include "files/settings/SettingsState.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/Screen.h"
#include "ui/common/Junction.h"
#include "ui/workspace/WorkspaceForm.h"

namespace {

// Rounds to the nearest twip instead of cutting off the fraction: 414.6 becomes 415, where a plain
// cast would give 414.
int whole(float twips) { return static_cast<int>(std::lround(twips)); }

// Both images of a tool get the same top, so the tool does not jump when one image is shown in
// place of the other.
void placePair(platform::ui::ControlArray<platform::ui::Image>& tool, float top) {
    tool[0].setTop(whole(top));
    tool[1].setTop(whole(top));
}

}  // namespace

bool WorkspaceToolboxLayout::LayoutInput(IOFILES::ToolboxLayoutInput& input) {
    WorkspaceForm* form = window_ ? window_() : nullptr;
    // Without a window the caller's input stays untouched, and false tells it that there is
    // nothing to lay out.
    if (form == nullptr) return false;
    input = LayoutInputOf(*form);
    return true;
}

void WorkspaceToolboxLayout::PlaceToolbox(const IOFILES::ToolboxLayout& layout) {
    if (WorkspaceForm* form = window_ ? window_() : nullptr) PlaceToolboxOn(*form, layout);
}

void WorkspaceToolboxLayout::Arrange(WorkspaceForm& form) {
    PlaceToolboxOn(form, IOFILES::ArrangeWorkspaceToolbox(LayoutInputOf(form)));
    // LabelGeometryOf reads the tops and visible flags that the line above has just set; in the
    // other order the label would follow the old layout.
    PlaceLabelOn(form, IOFILES::ToolboxLabelPosition(LabelGeometryOf(form)));
}

IOFILES::ToolboxLayoutInput WorkspaceToolboxLayout::LayoutInputOf(WorkspaceForm& form) {
    IOFILES::ToolboxLayoutInput input;
    input.twipsPerPixelX = static_cast<float>(platform::ui::screen().twipsPerPixelX());
    input.twipsPerPixelY = static_cast<float>(platform::ui::screen().twipsPerPixelY());
    input.iconSize = static_cast<int32_t>(WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false));
    input.shortcutTop = static_cast<float>(form.IMG_Shortcuts.top());
    input.shortcutHeight = static_cast<float>(form.IMG_Shortcuts.height());
    input.selectionToolHeight = static_cast<float>(form.IMG_Toolbox_SelectionTool[0].height());
    return input;
}

void WorkspaceToolboxLayout::PlaceToolboxOn(WorkspaceForm& form, const IOFILES::ToolboxLayout& layout) {
    form.IMG_Shortcuts.setVisible(layout.shortcutVisible);
    placePair(form.IMG_Toolbox_SelectionTool, layout.selectionToolTop);
    placePair(form.IMG_Toolbox_PipeTool, layout.selectionToolTop);
    placePair(form.IMG_Toolbox_ZoomSelect, layout.zoomToolTop);
    placePair(form.IMG_Toolbox_Annotation, layout.zoomToolTop);
    // Tools that the next loop skips stay hidden because of this pass.
    for (int i : form.IMG_Toolbox.indexes()) form.IMG_Toolbox[i].setVisible(false);
    for (int i : form.IMG_Toolbox.indexes()) {
        // The control index is also the junction type and the index into junctionTools, so 0 and
        // indexes past the end have no place.
        if (i < 1 || i >= static_cast<int>(layout.junctionTools.size())) continue;
        const IOFILES::ToolboxImagePlace& place = layout.junctionTools[static_cast<size_t>(i)];
        if (!place.visible) continue;
        const auto jctType = static_cast<int16_t>(i);
        const ToolboxTool& tool = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(i)];
        // The picture loader may fall back to another variant; the preference itself keeps what the user chose.
        int16_t iconIndex = tool.IconIndex;
        int16_t rotation = tool.IconRotation;
        platform::ui::Image& image = form.IMG_Toolbox[i];
        Junction::LoadJctIconPicture(image, 0, 0, jctType, iconIndex, rotation);
        image.setStretch(true);
        image.Move(whole(place.left), whole(place.top), whole(place.size), whole(place.size));
    }
    // Showing is a pass of its own, so no tool appears before all of them have their pictures and
    // places.
    for (int i : form.IMG_Toolbox.indexes())
        if (i >= 1 && i < static_cast<int>(layout.junctionTools.size()) && layout.junctionTools[static_cast<size_t>(i)].visible)
            form.IMG_Toolbox[i].setVisible(true);
}

IOFILES::ToolboxLabelGeometry WorkspaceToolboxLayout::LabelGeometryOf(WorkspaceForm& form) {
    IOFILES::ToolboxLabelGeometry geometry;
    for (int i : form.IMG_Toolbox.indexes()) {
        const platform::ui::Image& image = form.IMG_Toolbox[i];
        // Hidden images are passed on too, with their visible flag, so the label calculation can
        // tell them apart.
        geometry.Images.push_back({image.top(), image.height(), image.visible()});
    }
    geometry.BackgroundWidth = form.PIC_ToolboxBckgrnd.width();
    geometry.PixelTwips = platform::ui::screen().twipsPerPixelX();
    return geometry;
}

void WorkspaceToolboxLayout::PlaceLabelOn(WorkspaceForm& form, const IOFILES::ToolboxLabelPlacement& placement) {
    form.LBL_Toolbox.setTop(placement.Top);
    form.LBL_Toolbox.setLeft(placement.Left);
    form.LBL_Toolbox.setWidth(placement.Width);
}
