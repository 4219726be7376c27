// Which tools of the command bar are shown and enabled in which primary window for the state of the model: the two
// decision tables, the window's own additions, the lock tool, and the switches of every tool at once.
#include <array>
#include <initializer_list>
#include <iterator>

#include "files/CScenarioManager.h"
#include "files/OutputControl.h"
#include "foundation/FoundationState.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/CommandBar.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace SHELL {

PrimaryWindowStates& WindowStates() {
    static PrimaryWindowStates empty;
    PrimaryWindowStates* installed = PrimaryWindowStatesLink::get();
    return installed != nullptr ? *installed : empty;
}

WorkspaceSelectionCounts SelectedObjectCounts() {
    const PrimaryWindowStates& states = WindowStates();
    return {states.SelectedPipes(), states.SelectedJunctions(), states.SelectedAnnotations()};
}

}  // namespace SHELL

namespace PRIMARY {

namespace {

// Window sets as bits of the window codes 1 to 5.
constexpr unsigned kW1 = 1u << 1, kW2 = 1u << 2, kW3 = 1u << 3, kW4 = 1u << 4, kW5 = 1u << 5;
constexpr unsigned kEvery = kW1 | kW2 | kW3 | kW4 | kW5;
// Marks of the rows with a condition beside the window.
enum class Shown { Windows, JunctionType, KbaseMode };

struct VisibleRow {
    int32_t first;
    int32_t last;
    unsigned windows;
    Shown rule = Shown::Windows;
};

constexpr VisibleRow kVisibleRows[] = {
    // The Workspace only.
    {200, 200, kW1}, {301, 301, kW1}, {410, 410, kW1}, {412, 412, kW1}, {1011, 1011, kW1}, {1018, 1018, kW1},
    {1101, 1102, kW1}, {1104, 1104, kW1}, {1106, 1112, kW1}, {1118, 1118, kW1}, {1120, 1120, kW1},
    {1130, 1133, kW1}, {1140, 1142, kW1}, {1190, 1192, kW1}, {1205, 1206, kW1}, {1214, 1215, kW1},
    {1217, 1218, kW1}, {1250, 1254, kW1}, {1501, 1501, kW1}, {1603, 1614, kW1}, {1640, 1645, kW1},
    {1650, 1652, kW1}, {1660, 1663, kW1}, {1670, 1673, kW1}, {1702, 1703, kW1}, {1706, 1706, kW1},
    // The Workspace and Model Data.
    {400, 400, kW1 | kW2}, {1026, 1026, kW1 | kW2}, {1113, 1114, kW1 | kW2}, {1150, 1150, kW1 | kW2},
    {1211, 1211, kW1 | kW2}, {1225, 1225, kW1 | kW2}, {1711, 1711, kW1 | kW2},
    {1151, 1177, kW1 | kW2, Shown::JunctionType},
    // The Workspace and the Visual Report.
    {700, 700, kW1 | kW5}, {1017, 1017, kW1 | kW5}, {1105, 1105, kW1 | kW5}, {1117, 1117, kW1 | kW5},
    {1207, 1207, kW1 | kW5}, {1219, 1220, kW1 | kW5}, {1224, 1224, kW1 | kW5}, {1230, 1235, kW1 | kW5},
    {1103, 1103, kW1 | kW2 | kW3 | kW4},
    // Model Data.
    {414, 414, kW2}, {416, 416, kW2}, {1028, 1029, kW2}, {1209, 1209, kW2},
    {1208, 1208, kW2 | kW3}, {1240, 1244, kW2 | kW3},
    // Output.
    {415, 415, kW3}, {417, 417, kW3}, {1006, 1007, kW3}, {1010, 1010, kW3}, {1115, 1115, kW3}, {1210, 1210, kW3},
    {1222, 1222, kW3}, {1512, 1512, kW3}, {1602, 1602, kW3},
    // Graph Results.
    {1003, 1003, kW4}, {1008, 1009, kW4}, {1122, 1122, kW4}, {1705, 1705, kW4},
    {1714, 1715, kW4},
    // The Visual Report.
    {411, 411, kW5}, {413, 413, kW5}, {471, 474, kW5}, {1119, 1119, kW5},
    // Every window. The windows' control dialogs and the choice of graph data stay in their places whichever window
    // is in front: the person finds each command where the menus always had it, greyed where it cannot act.
    {1202, 1204, kEvery},
    {1226, 1226, kEvery}, {1509, 1509, kEvery}, {1950, 1952, kEvery},
    {1513, 1513, kEvery, Shown::KbaseMode}, {1550, 1554, kEvery, Shown::KbaseMode},
    // Goal seek's use or neglect is the model's, whichever window is in front: the Goal Seek & Control Manager's
    // question sends the person to this menu, and it is the only place where goal seeking is turned off again.
    {1309, 1309, kEvery}, {1350, 1351, kEvery},
    // No window. The time simulation and its transient control among them: no window of the program sets an
    // extended-time run up.
    {1228, 1228, 0}, {1307, 1308, 0}, {1310, 1310, 0}, {1340, 1341, 0}, {1910, 1910, 0}, {1953, 1953, 0},
};

bool inWindows(unsigned windows, int16_t w) { return w >= 1 && w <= 5 && (windows & (1u << w)) != 0; }

int16_t asTri(bool on) { return on ? int16_t{-1} : int16_t{0}; }

// The model and window state the enabled table reads, gathered once per update.
struct ToolInputs {
    int16_t w = 0;
    int P = 0, J = 0, SP = 0, SJ = 0, SA = 0, A = 0, groups = 0, bookmarks = 0;
    bool output = false, report = false, graph = false, lastScenario = false, ready = false, lastView = false;
    float workspaceZoom = 1.0f, reportZoom = 1.0f;
    decltype(JunctionsModelModuleState::NumJctsOfType) jctsOfType{};
};

// The junction type of a global edit tool, offered and present in the model.
bool junctionTypeOffered(const decltype(JunctionsModelModuleState::NumJctsOfType)& jctsOfType, int32_t toolId) {
    const int16_t type = static_cast<int16_t>(toolId - 1150);
    if (type < 1 || type > kMaxJctTypeCode) return false;
    return Version::IsJctTypeAvailable(type) != 0 && jctsOfType[static_cast<size_t>(type)] > 0;
}

ToolInputs gatherInputs(const Model& model, int16_t w) {
    const SHELL::PrimaryWindowStates& states = SHELL::WindowStates();
    ToolInputs in;
    in.w = w;
    in.P = model.PipeList().NumPipes;
    in.J = model.JunctionList().NumJcts;
    in.jctsOfType = model.JunctionList().NumJctsOfType;
    in.SP = states.SelectedPipes();
    in.SJ = states.SelectedJunctions();
    in.SA = states.SelectedAnnotations();
    in.A = states.Annotations();
    in.groups = states.Groups();
    in.bookmarks = states.Bookmarks();
    in.output = model.Files().OutputControl.OutputExists != 0;
    in.report = states.ReportDrawn();
    in.graph = states.GraphDrawn();
    in.workspaceZoom = states.WorkspaceZoom();
    in.lastView = states.WorkspaceHasLastView();
    in.reportZoom = states.ReportZoom();
    in.lastScenario = model.Files().ScenarioManager && model.Files().ScenarioManager->LastScenarioExists();
    if (const MDI_Form* main = SHELL::MainWindow()) in.ready = main->ModelReady() == -1;
    return in;
}

bool between(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

int16_t enabledState(const ToolInputs& in, int32_t id) {
    const int16_t w = in.w;
    const int selected = in.SP + in.SJ;
    const int objects = in.P + in.J;
    if (id == 200 || between(id, 1130, 1133) || id == 1605 || between(id, 1612, 1614) || between(id, 1640, 1645) ||
        between(id, 1650, 1652) || between(id, 1660, 1663))
        return asTri(w == 1 && selected > 0);
    if (id == 301 || id == 1250) return asTri(selected == 1);
    if (id == 400) return asTri((w == 1 || w == 2) && objects > 0);
    if (id == 700) {
        if (w == 1) return asTri(in.workspaceZoom != 1.0f);
        if (w == 5) return asTri(in.reportZoom != 1.0f);
        return 0;
    }
    if (id == 1003 || id == 1008 || id == 1009 || id == 1122 || id == 1705 || id == 1715) return asTri(w == 4 && in.graph);
    if (id == 1006 || id == 1007 || id == 1010 || id == 1602) return asTri(w == 3 && in.output);
    if (id == 1012 || id == 1013 || id == 1027) {
        if (w == 1 || w == 2) return -1;
        if (w == 3 || w == 4) return asTri(in.output);
        return asTri(w == 5 && in.report);
    }
    if (id == 1016) return asTri(in.ready);
    if (id == 1017 || id == 1119 || id == 1207 || between(id, 1230, 1235)) {
        if (w == 1) return -1;
        return asTri(w == 5 && in.report);
    }
    // Cut, Copy and Delete act on the workspace's selection: greyed without one.
    if (id == 1102) return asTri(w == 1 && selected + in.SA > 0);
    if (id == 1103) {
        if (w == 1) return asTri(selected + in.SA > 0);
        if (w == 2) return 1;
        if (w == 3) return asTri(in.output);
        if (w == 4) return asTri(in.graph);
        return asTri(w == 5 && in.report);
    }
    if (id == 1105) {
        if (w == 1) return asTri(selected + in.SA > 0);
        return asTri(w == 5 && in.report);
    }
    for (int32_t tool : {1107, 1108, 1116, 1141, 1206, 1212, 1214, 1215, 1217, 1225, 1227, 1606, 1607, 1611})
        if (id == tool) return asTri(objects > 0);
    if (id == 1109) return asTri(selected > 0);
    if (id == 1111 || id == 1112 || between(id, 1190, 1192)) return asTri(w == 1 && objects > 0);
    if (id == 1113) return asTri((w == 1 || w == 2) && in.P > 0);
    if (id == 1114 || id == 1150) return asTri((w == 1 || w == 2) && in.J > 0);
    if (id == 1115 || id == 1204 || id == 1210 || id == 1222) return asTri(in.output);
    if (id == 1117) {
        if (w == 1) return asTri(objects + in.A > 0);
        return asTri(w == 5 && in.report);
    }
    if (id == 1120) return asTri(w == 1 && in.SP > 0);
    if (id == 1140) return asTri(in.groups > 0);
    if (between(id, 1151, 1177)) return asTri(in.J > 0 && (w == 1 || w == 2) && junctionTypeOffered(in.jctsOfType, id));
    if (id == 1208) {
        if (w == 2) return -1;
        return asTri(w == 3 && in.output);
    }
    if (id == 1209 || id == 1226) return -1;
    if (id == 1219) {
        if (w == 1) return asTri(in.workspaceZoom < 2.0f);
        return asTri(w == 5 && in.reportZoom < 2.0f && in.report);
    }
    if (id == 1220) {
        if (w == 1) return asTri(in.workspaceZoom > 0.02f);
        return asTri(w == 5 && in.reportZoom > 0.02f && in.report);
    }
    if (id == 1221) return asTri(in.lastScenario);
    // Last View goes back to a view the workspace kept; greyed until the view was changed once.
    if (id == 1218) return asTri(w == 1 && in.lastView);
    if (id == 1224) return asTri(in.A > 0);
    if (between(id, 1240, 1244)) return asTri(w == 2 || w == 3);
    if (between(id, 1251, 1254)) return asTri(in.bookmarks > 0);
    if (id == 1406) return asTri(in.SP > 1);
    if (id == 1501) return asTri(in.SJ == 1 && in.SP == 0);
    if (id == 1512) return asTri(in.jctsOfType[17] > 0 && in.output);
    if (id == 1603 || id == 1604) return asTri(w == 1 && in.SJ > 0 && in.SP == 0);
    if (id == 1202) return asTri(objects > 0);
    // Commands on the selection are greyed without one, rather than doing nothing.
    if (id == 1110) return asTri(w == 1 && selected > 0);
    if (id == 1608) return asTri(w == 1 && selected + in.SA > 0);
    if (id == 1610 || between(id, 1670, 1673)) return asTri(w == 1 && in.SP > 0);
    // The primary windows are pages of the main window here: pages are not cascaded, tiled or minimized, and the
    // tool bar is not customized in a dialog.
    if (between(id, 1630, 1633) || id == 1709) return 0;
    if (id == 1309 || id == 1350 || id == 1351) return -1;
    if (id == 1228 || between(id, 1307, 1310) || id == 1340 || id == 1341 || id == 1908 || id == 1953) return 0;
    return 1;
}

// The row of each id (below 2001), found once: the update asks about more than a thousand ids.
const VisibleRow* visibleRowOf(int32_t id) {
    static const std::array<int16_t, 2001> rows = [] {
        std::array<int16_t, 2001> table{};
        table.fill(-1);
        for (size_t r = 0; r < std::size(kVisibleRows); ++r)
            for (int32_t tool = kVisibleRows[r].first; tool <= kVisibleRows[r].last && tool <= 2000; ++tool)
                if (table[static_cast<size_t>(tool)] < 0) table[static_cast<size_t>(tool)] = static_cast<int16_t>(r);
        return table;
    }();
    if (id < 0 || id > 2000 || rows[static_cast<size_t>(id)] < 0) return nullptr;
    return &kVisibleRows[static_cast<size_t>(rows[static_cast<size_t>(id)])];
}

int16_t visibleState(const Model& model, int16_t w, int32_t id) {
    if (const VisibleRow* found = visibleRowOf(id)) {
        const VisibleRow& row = *found;
        bool shown = inWindows(row.windows, w);
        if (row.rule == Shown::JunctionType) shown = shown && junctionTypeOffered(model.JunctionList().NumJctsOfType, id);
        if (row.rule == Shown::KbaseMode) shown = shown && SHELL::ShellState().KbaseValidationMode != 0;
        return asTri(shown);
    }
    return 1;
}

// The ids the update asks about, in order: the menu ids, then the toolbar-only tools.
template <class Visit>
void forEachUpdatedId(Visit visit) {
    for (int32_t id = 1000; id <= 2000; ++id) visit(id);
    for (int32_t id : {200, 301, 400}) visit(id);
    for (int32_t id = 410; id <= 417; ++id) visit(id);
    for (int32_t id = 471; id <= 474; ++id) visit(id);
    for (int32_t id : {600, 700}) visit(id);
}

struct GroupStart {
    const char* band;
    int32_t tool;
    int16_t start;
};

void applyGroupStarts(std::initializer_list<GroupStart> starts) {
    for (const GroupStart& start : starts) SetBandToolGroupStart(start.band, start.tool, start.start);
}

void checkShowDataEntry(int32_t comboTool, int16_t bandCode) {
    const int16_t index = GetBandToolListIndex(comboTool, bandCode);
    SetToolCheck(MainTools::kShowDataFirst + index, -1);
}

// The zoom tool of a preset zoom checked, else Zoom Custom with the zoom in its caption.
void showZoomOnZoomTools(float zoom) {
    const int16_t index = WORKMOD::ZoomComboIndex(zoom);
    for (int32_t id = 1230; id <= 1235; ++id) SetToolCheck(id, id == 1230 + index ? int16_t{-1} : int16_t{0});
    SetToolCaption(1235, WORKMOD::ZoomCustomCaption(zoom));
}

void windowAdditions(int16_t w) {
    switch (w) {
    case 1:
        SetToolCheck(1801, -1);
        showZoomOnZoomTools(SHELL::WindowStates().WorkspaceZoom());
        applyGroupStarts({{"MenuFile", 1026, -1}, {"MenuView", 1216, 0}, {"MenuView", 1212, 0}, {"MenuEdit", 1116, -1},
                          {"MenuEdit", 1113, -1}, {"MenuView", 1207, -1}});
        SetToolCaption(1105, "&Delete");
        // Paste follows what the clipboard holds, Cut, Copy and the selection's commands what is selected.
        WORKMOD::UpdateEditToolStates();
        break;
    case 2:
        SetToolCheck(1802, -1);
        checkShowDataEntry(MainTools::kModelDataShowCombo, 2);
        applyGroupStarts({{"MenuFile", 1026, -1}, {"MenuView", 1208, -1}, {"MenuView", 1216, -1}, {"MenuView", 1212, 0},
                          {"MenuEdit", 1116, -1}, {"MenuEdit", 1113, -1}});
        break;
    case 3:
        SetToolCheck(1803, -1);
        checkShowDataEntry(MainTools::kOutputShowCombo, 3);
        applyGroupStarts({{"MenuView", 1208, -1}, {"MenuView", 1210, -1}, {"MenuView", 1216, -1}, {"MenuView", 1212, -1},
                          {"MenuEdit", 1116, -1}});
        break;
    case 4:
        SetToolCheck(1804, -1);
        applyGroupStarts({{"MenuView", 1216, -1}, {"MenuView", 1212, -1}, {"MenuEdit", 1116, -1}, {"MenuView", 1204, -1},
                          {"MenuOptions", 1705, -1}});
        break;
    case 5:
        SetToolCheck(1805, -1);
        showZoomOnZoomTools(SHELL::WindowStates().ReportZoom());
        applyGroupStarts({{"MenuView", 1216, -1}, {"MenuView", 1212, -1}, {"MenuEdit", 1116, -1}});
        SetToolCaption(1105, "&Delete Annotation");
        break;
    default: break;
    }
}

platform::ui::CommandBar* mainBar() {
    MDI_Form* main = SHELL::MainWindow();
    return main != nullptr ? &main->ABR_Main : nullptr;
}

}  // namespace

int16_t GetToolVisibleState(const Model& model, int16_t windowCode, int32_t toolId) {
    return visibleState(model, windowCode, toolId);
}

int16_t GetToolEnabledState(const Model& model, int16_t windowCode, int32_t toolId) {
    return enabledState(gatherInputs(model, windowCode), toolId);
}

void UpdateMenusForWindow(int16_t windowCode) {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr || SHELL::ShellState().RunInProgress != 0) return;
    // The menus are the main window's, which always shows the open model: the model is taken at each update.
    const Model model = main->ShownModel();
    // The window's own entry is checked again by its additions: left as it is, so an update that changes nothing
    // writes nothing.
    for (int32_t id = 1801; id <= 1805; ++id)
        if (id != 1800 + windowCode) SetToolCheck(id, 0);
    for (int32_t id = 1230; id <= 1235; ++id) SetToolCheck(id, 0);
    platform::ui::CommandBar& bar = main->ABR_Main;
    forEachUpdatedId([&](int32_t id) {
        if (!bar.hasTool(id)) return;
        const int16_t state = visibleState(model, windowCode, id);
        if (state < 1) SetToolVisible(id, state);
    });
    const ToolInputs inputs = gatherInputs(model, windowCode);
    forEachUpdatedId([&](int32_t id) {
        if (!bar.hasTool(id)) return;
        const int16_t state = enabledState(inputs, id);
        if (state < 1) SetToolEnabled(id, state);
    });
    windowAdditions(windowCode);
    main->MenuIndex = windowCode;
}

void SetLockState(int16_t state) {
    const SHELL::WorkspaceSelectionCounts selected = SHELL::SelectedObjectCounts();
    const int count = selected.Pipes + selected.Junctions + selected.Annotations;
    SHELL::ShellState().LockState = count != 0 && state == 1 ? int16_t{1} : int16_t{0};
    // The workspace locks or frees its selection by the state it keeps: the two never differ.
    WORKMOD::WorkspaceState().LockToolState = SHELL::ShellState().LockState;
    constexpr int32_t kLockTool = 1608;
    SetToolCheck(kLockTool, SHELL::ShellState().LockState == 1 ? int16_t{-1} : int16_t{0});
}

int16_t LockState() { return SHELL::ShellState().LockState; }

void SetAllToolsEnabled(int16_t enabled) {
    platform::ui::CommandBar* bar = mainBar();
    if (bar == nullptr) return;
    for (const std::string& name : bar->bandNames()) {
        if (name == "MenuHelp" || name == "MainMenu" || name == "MenuDeveloper") continue;
        for (int id : bar->band(name).tools) SetToolEnabled(id, enabled);
    }
    if (enabled != 0) return;
    for (int32_t id : {1000, 1004, 1005, 1025, 1207, 1233, 1232, 1231, 1235, 1219, 1220, 1230, 1215, 1218, 1217, 1251, 1252,
                       1253, 1254, 1250})
        SetToolEnabled(id, -1);
}

void ShowAllTools() {
    platform::ui::CommandBar* bar = mainBar();
    if (bar == nullptr || FoundationState().ExeMode) return;
    for (int16_t code = 0; code <= 6; ++code) {
        const platform::ui::Band* band = bar->findBand(GetToolCategoryName(code));
        if (band == nullptr) continue;
        for (int id : band->tools) {
            SetToolVisible(id, -1);
            SetToolEnabled(id, -1);
        }
    }
}

int16_t HideActiveWindowBand() {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return 0;
    const std::string name = GetToolCategoryName(main->PrimaryWindowActive);
    if (name.empty() || main->PrimaryWindowActive < 1 || main->PrimaryWindowActive > 5) return 0;
    const platform::ui::Band* band = main->ABR_Main.findBand(name);
    if (band == nullptr || !band->visible) return 0;
    main->ABR_Main.setBandVisible(name, false);
    main->ABR_Main.RecalcLayout();
    return main->PrimaryWindowActive;
}

void ShowActiveWindowBand(int16_t windowCode) {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr || windowCode <= 0 || windowCode != main->PrimaryWindowActive || windowCode > 5) return;
    const std::string name = GetToolCategoryName(windowCode);
    if (main->ABR_Main.findBand(name) == nullptr) return;
    main->ABR_Main.setBandVisible(name, true);
    main->ABR_Main.RecalcLayout();
}

}  // namespace PRIMARY
