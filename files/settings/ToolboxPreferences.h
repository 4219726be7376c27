// The toolbox preference group: which junction types the Workspace window's toolbox shows and in which
// places, their icons, the shortcut button and tip label, and the layout of the toolbox images.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Link.h"

struct ToolboxTool {
    // n >= 1 shown at place n; -n the n-th entry of the not-used list; 0 the type is not offered.
    int16_t Position = 0;
    int16_t IconIndex = 0;
    int16_t IconRotation = 0;
    int16_t DefaultPosition = 0;
    int16_t DefaultIcon = 0;
    bool operator==(const ToolboxTool&) const = default;
};

// Tools 1..27 by junction type code (element 0 unused); the two switches belong to the whole toolbox.
struct ToolboxToolsRecord {
    std::array<ToolboxTool, 28> Tools{};
    bool ShowShortcutButton = true;
    bool ShowShortcutLabel = true;
    bool operator==(const ToolboxToolsRecord&) const = default;
};

inline constexpr const char* kToolboxReadError = "There was an error reading the Toolbox Preferences";

namespace COMPDATA {

void LoadToolboxPrefDefaults();
// The icon index a type's tool has in the built-in toolbox (1 for a type the toolbox does not offer).
int16_t BuiltInToolIcon(int16_t jctType);

}  // namespace COMPDATA

namespace DIALOG {

// "NumberOfToolsUsed=", "ToolsUsed=", "ToolIcons=", "ToolIconRotation=", "NumberOfToolsNotUsed=" and, with
// tools not used, their three lists, then "ShowShortcutButton=", "ShowShortcutLabel=".
std::vector<std::string> WriteToolboxSettings();

}  // namespace DIALOG

namespace IOFILES {

// Reads the loaded section into ToolboxTools. A section without a tool count, with a count of 0, without its
// lists, or with an icon for a code outside 1..27 shows the toolbox warning and gives the built-in toolbox
// (error text "Reading Toolbox Preferences").
void ReadToolboxPreferenceValues(std::string& errorText);
bool ReadToolboxPreferences(int16_t mode);
bool WriteToolboxPreferences();

// What the toolbox layout needs of the Workspace window, in twips.
struct ToolboxLayoutInput {
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    int32_t iconSize = 480;          // the base junction icon size of the workspace
    float shortcutTop = 0;
    float shortcutHeight = 0;
    float selectionToolHeight = 0;
};
struct ToolboxImagePlace {
    bool visible = false;
    float left = 0;
    float top = 0;
    float size = 0;
};
struct ToolboxLayout {
    bool shortcutVisible = false;
    float selectionToolTop = 0;      // the selection and pipe tools
    float zoomToolTop = 0;           // the zoom-box and annotation tools
    std::array<ToolboxImagePlace, 28> junctionTools{};  // by junction type code
};
// Places the junction tools in two columns, places 1 and 2 in the first row; a type the program does not offer
// loses its place.
ToolboxLayout ArrangeWorkspaceToolbox(const ToolboxLayoutInput& window);

// The Workspace window's toolbox as the layout reaches it, installed as Link<IOFILES::WorkspaceToolboxWindow>
// while the program runs; without one (no window yet, batch runs) only the positions are checked.
class WorkspaceToolboxWindow {
public:
    virtual ~WorkspaceToolboxWindow() = default;
    // False while there is no Workspace window to lay out.
    virtual bool LayoutInput(ToolboxLayoutInput& input) = 0;
    virtual void PlaceToolbox(const ToolboxLayout& layout) = 0;
};

// Lays the Workspace window's toolbox out again from ToolboxTools, then places the toolbox label below the
// lowest tool.
void ArrangeWorkspaceToolbox();

}  // namespace IOFILES
