// The network drawn with a real mouse on the program's workspace: a junction dragged by its icon, a pipe drawn from a
// junction and a junction dropped from the toolbox at its end, a rubber band, Delete and Undo, and a page scrolled,
// each checked in the model, in the saved file and on the screen against the headless rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindow.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/NativeInput.h"
#include "testsupport/TempFolder.h"
#include "workspace/WorkspaceState.h"
#include "ui/dialogs/junction/JunctionForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ToolbarStyle.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceForm.h"
#include "model/junctions/JunctionsState.h"
#include "files/Model.h"

namespace workspacemouse {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;

// The View menu's zoom entries.
constexpr int16_t kZoom100 = 0, kZoom50 = 2;
constexpr int16_t kBranchTool = 1;
// The View menu's Show Object Status.
constexpr int kViewShowObjectStatusTool = 1211;
// The View menu's Zoom > 50%.
constexpr int kViewZoom50Tool = 1232;
// The Options menu's Toolbar Styles and Tooltips.
constexpr int kOptionsToolbarStylesTool = 1710;

// The program with the bundled gas network in its window (the desktop is opened once for the test program by the
// program window's tests).
class WorkspaceMouse : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        previousNames_ = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
        fs::create_directories(folder_.path() / "models");
        model_ = folder_.path() / "models" / "gas_network.svx";
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model_, fs::copy_options::overwrite_existing);
        // The shipped menu and tool layout: the View menu's zoom entries work through their checked states.
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / "Stravo4.tb", folder_.path() / "program" / "Stravo4.tb",
                      fs::copy_options::overwrite_existing);
        platform::desktop::whenIdle([] {
            if (platform::ui::Form* waiting = platform::ui::activeForm(); waiting && waiting->isModal())
                platform::ui::NativeInput::closeBox(*waiting);
        });
        complaintsBefore_ = screen::toolkitComplaintCount();
        ASSERT_TRUE(StartUp::OpenProgramWindow(OpenModel(), {model_.string()}));
        main_ = SHELL::MainWindow();
        workspace_ = SHELL::WorkspaceWindow();
        ASSERT_NE(main_, nullptr);
        ASSERT_NE(workspace_, nullptr);
        screen::settleScreen();
    }
    void TearDown() override {
        if (SHELL::MainWindow()) StartUp::EndProgramWindow(OpenModel(), err_);
        platform::canvas::setPictureNames(previousNames_);
    }

    void zoom(int16_t entry) {
        main_->MNU_ViewZoom(entry);
        screen::settleScreen();
    }
    // Where a point of the workspace (workspace units) is on the screen.
    std::pair<int, int> onScreen(float x, float y) const {
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        return {box.x + static_cast<int>(std::lround(workspace_->Surface.toTwipsX(x) / 15.0)),
                box.y + static_cast<int>(std::lround(workspace_->Surface.toTwipsY(y) / 15.0))};
    }
    // The middle of a junction's icon on the screen.
    std::pair<int, int> iconOf(int16_t jctNumber) const {
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        for (auto& [index, icon] : workspace_->IMG_Junction) {
            if (icon->tag() != std::to_string(jctNumber) || !icon->visible()) continue;
            return {box.x + (icon->left() + icon->width() / 2) / 15, box.y + (icon->top() + icon->height() / 2) / 15};
        }
        ADD_FAILURE() << "no icon of junction " << jctNumber;
        return {0, 0};
    }
    // Half the side of a junction's icon on the screen, in pixels.
    int iconHalf(int16_t jctNumber) const {
        for (auto& [index, icon] : workspace_->IMG_Junction)
            if (icon->tag() == std::to_string(jctNumber)) return icon->width() / 15 / 2;
        return 0;
    }
    // The middle of a toolbox image on the screen.
    std::pair<int, int> toolOf(platform::ui::Image& tool) const {
        const auto box = screen::screenRectOf(workspace_->PIC_ToolboxBckgrnd);
        return {box.x + (tool.left() + tool.width() / 2) / 15, box.y + (tool.top() + tool.height() / 2) / 15};
    }
    void keep(const std::string& name) {
        screen::keepForReview(screen::screenPictureOf(workspace_->PIC_Workspace), name);
    }

    StartUp::ProgramTestFolders folder_{"stravo-workspace-mouse"};
    fs::path model_;
    std::ostringstream err_;
    std::size_t complaintsBefore_ = 0;
    MDI_Form* main_ = nullptr;
    WorkspaceForm* workspace_ = nullptr;

private:
    std::shared_ptr<platform::canvas::PictureNames> previousNames_;
};

// The place the saved model gives a junction: its x and y fields follow the list of its pipes.
std::pair<float, float> savedPlaceOf(const fs::path& model, int jctNumber) {
    std::ifstream in(model);
    std::string line;
    bool inJunctions = false;
    while (std::getline(in, line)) {
        if (line.rfind("[JUNCTIONS -- SCENARIO #1", 0) == 0) inJunctions = true;
        else if (!line.empty() && line[0] == '[') inJunctions = false;
        if (!inJunctions) continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
        if (fields.size() < 10 || fields[1] != std::to_string(jctNumber)) continue;
        const std::size_t pipes = static_cast<std::size_t>(std::stoi(fields[5]));
        return {std::stof(fields[6 + pipes]), std::stof(fields[7 + pipes])};
    }
    return {-1, -1};
}

// The lines of the junction section of a model file's text.
std::vector<std::string> junctionLinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inJunctions = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[JUNCTIONS -- SCENARIO #1", 0) == 0) inJunctions = true;
        else if (!line.empty() && line[0] == '[') inJunctions = false;
        if (inJunctions) lines.push_back(line);
    }
    return lines;
}
std::vector<std::string> junctionLines(const fs::path& model) {
    std::ifstream in(model, std::ios::binary);
    return junctionLinesOf(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

TEST_F(WorkspaceMouse, AJunctionDraggedByItsIconMovesByThePixelsOverTheZoomAndItsPipesFollow) {
    struct Case {
        const char* what;
        int16_t zoomEntry;
        int dx, dy;  // pixels
    };
    const Case cases[] = {{"at 100 %", kZoom100, 100, 0}, {"at 50 %", kZoom50, 0, 100}};
    for (const Case& c : cases) {
        zoom(c.zoomEntry);
        const float zoomFactor = workspace_->Zoom();
        CJctCommon& j1 = *model.JunctionAt(1);
        const float left = j1.ImageLeft(), top = j1.ImageTop();
        const CPipe& supply = model.PipeList().Pipes[1];
        const float pipeX = supply.Xwksp(1), pipeY = supply.Ywksp(1);
        const auto [x, y] = iconOf(1);
        screen::dragWithMouse(x, y, x + c.dx, y + c.dy);
        screen::settleScreen();
        keep(std::string("workspace-j1-dragged-") + (c.zoomEntry == kZoom100 ? "100" : "50"));
        // One pixel is 15 twips; a twip of the window is 1 / zoom of the workspace's units. Snapping to the grid is
        // off in the bundled model; a pixel of rounding is allowed.
        const float unit = 15.0f / zoomFactor;
        EXPECT_NEAR(j1.ImageLeft() - left, c.dx * unit, unit) << c.what;
        EXPECT_NEAR(j1.ImageTop() - top, c.dy * unit, unit) << c.what;
        EXPECT_NEAR(supply.Xwksp(1) - pipeX, j1.ImageLeft() - left, 0.5f) << c.what << ": the pipe's end follows";
        EXPECT_NEAR(supply.Ywksp(1) - pipeY, j1.ImageTop() - top, 0.5f) << c.what;
    }
    main_->MNU_FileSave();
    screen::settleScreen();
    const auto [savedX, savedY] = savedPlaceOf(model_, 1);
    EXPECT_NEAR(savedX, model.JunctionAt(1)->ImageLeft(), 0.5f);
    EXPECT_NEAR(savedY, model.JunctionAt(1)->ImageTop(), 0.5f);
}

// Junction labels show what the model's label settings say, beside the icon at the place the preferences name, at
// 100 % and at 50 %; their place is worked out for the view and never written into the model, so the junctions of a
// model opened and saved keep their bytes.
TEST_F(WorkspaceMouse, JunctionLabelsStandBesideTheirIconsAtEachZoomAndTheSavedJunctionsKeepTheirBytes) {
    std::ifstream original(model_, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    struct Box {
        int left, top, right, bottom;
    };
    auto boxOf = [](const platform::ui::Control& c) { return Box{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; };
    const int16_t preferred = model.PipeGroups().WorkspacePrefs.JunctionLabelLocation;
    struct Case {
        int16_t zoomEntry, showNameNum, location;
        const char* shown;  // the label's first line, or the name's first line
    };
    // Junction 3, "Ring Main West", its name in two lines.
    const Case cases[] = {{kZoom100, 1, 0, "J3"}, {kZoom50, 1, 0, "J3"}, {kZoom100, 3, 2, "J3"}, {kZoom50, 2, 6, "Ring"}};
    for (const Case& c : cases) {
        model.PipeGroups().WorkspacePrefs.JunctionLabelLocation = c.location;
        CJctCommon& jct = *model.JunctionAt(3);
        jct.ShowNameNum = c.showNameNum;
        jct.UpdateJctLabel(model.WorkspacePrefs(), true);
        zoom(c.zoomEntry);
        if (WorkspaceActions* actions = Link<WorkspaceActions>::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
        screen::settleScreen();
        const std::string what = std::string(c.shown) + " at zoom entry " + std::to_string(c.zoomEntry) + ", place " +
                                 std::to_string(c.location);
        ASSERT_GT(jct.WSLabelIndex, 0) << what;
        const platform::ui::Label& label = workspace_->LBL_Objects[jct.WSLabelIndex];
        EXPECT_TRUE(label.visible()) << what;
        EXPECT_EQ(label.caption().rfind(c.shown, 0), 0u) << what << ": " << label.caption();
        const Box l = boxOf(label), i = boxOf(workspace_->IMG_Junction[jct.ImageIndex]);
        const bool apart = l.right <= i.left || l.left >= i.right || l.bottom <= i.top || l.top >= i.bottom;
        EXPECT_TRUE(apart) << what << ": the label stands over the icon";
        const int iconMiddleX = (i.left + i.right) / 2, iconMiddleY = (i.top + i.bottom) / 2;
        switch (c.location) {
        case 0:
            EXPECT_LE(l.bottom, i.top) << what;
            EXPECT_NEAR((l.left + l.right) / 2, iconMiddleX, 30) << what;
            break;
        case 2:
            EXPECT_GE(l.left, i.right) << what;
            EXPECT_NEAR((l.top + l.bottom) / 2, iconMiddleY, 30) << what;
            break;
        default:
            EXPECT_LE(l.right, i.left) << what;
            EXPECT_NEAR((l.top + l.bottom) / 2, iconMiddleY, 30) << what;
            break;
        }
        // Its text is drawn there.
        const auto shown = screen::screenPictureOf(workspace_->PIC_Workspace);
        int dark = 0;
        for (int y = l.top / 15; y < l.bottom / 15; ++y)
            for (int x = l.left / 15; x < l.right / 15; ++x)
                if (x >= 0 && y >= 0 && x < shown.width && y < shown.height) {
                    const std::uint32_t p = shown.at(x, y);
                    dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128;
                }
        EXPECT_GT(dark, 5) << what << ": no text drawn in the label";
    }
    keep("workspace-junction-labels");
    model.PipeGroups().WorkspacePrefs.JunctionLabelLocation = preferred;
    model.JunctionAt(3)->ShowNameNum = 1;
    model.JunctionAt(3)->UpdateJctLabel(model.WorkspacePrefs(), true);
    zoom(kZoom100);
    main_->MNU_FileSave();
    screen::settleScreen();
    // The first save writes the preferences the bundled file leaves empty; the junctions' lines, where a label's
    // place would be kept, come back as they were.
    EXPECT_EQ(junctionLines(model_), junctionLinesOf(before));

}

TEST_F(WorkspaceMouse, APipeDrawnFromAJunctionAndABranchDroppedAtItsEndAreConnectedAndUndoLeavesThem) {
    zoom(kZoom100);
    // With the objects' status shown, every change joins the pipe ends that lie in an icon to its junction at once
    // (otherwise that waits for the run's set-up).
    screen::chooseMenuEntry(*main_, kViewShowObjectStatusTool);
    ASSERT_TRUE(PRIMARY::IsToolChecked(kViewShowObjectStatusTool));
    const int16_t pipesBefore = model.PipeList().NumPipes, jctsBefore = model.JunctionList().NumJcts;
    // The pipe tool (chosen through the control: the drawing is what is tested), then a drag from J1 to an empty
    // spot below it.
    platform::ui::NativeInput::clicked(workspace_->IMG_Toolbox_PipeTool[0]);
    ASSERT_GT(workspace_->ToolboxPipeButtonState(), 0);
    const auto [x, y] = iconOf(1);
    screen::dragWithMouse(x, y, x, y + 120);
    screen::settleScreen();
    ASSERT_EQ(model.PipeList().NumPipes, pipesBefore + 1);
    const CPipe& drawn = model.PipeList().Pipes[static_cast<std::size_t>(model.PipeList().NumPipes)];
    EXPECT_EQ(drawn.UpstreamJctIndex, 1);
    EXPECT_EQ(drawn.DownstreamJctIndex, 0) << "the pipe ends at an empty spot";
    // The branch tool dragged from the toolbox and let go at the pipe's open end.
    const auto branch = toolOf(workspace_->IMG_Toolbox[kBranchTool]);
    const auto end = onScreen(drawn.Xwksp(drawn.NumVerticies()), drawn.Ywksp(drawn.NumVerticies()));
    screen::dragWithMouse(branch.first, branch.second, end.first, end.second);
    screen::settleScreen();
    keep("workspace-pipe-and-branch-drawn");
    ASSERT_EQ(model.JunctionList().NumJcts, jctsBefore + 1);
    EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(model.PipeList().NumPipes)].DownstreamJctIndex, model.JunctionList().NumJcts) << "the new junction takes the pipe's end";
    EXPECT_EQ(model.JunctionAt(model.JunctionList().NumJcts)->JctType, kBranchTool);
    // Adding objects is not among the steps the Edit menu undoes (cut, paste, delete, duplicate, move, rotation):
    // Undo leaves both.
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    main_->MNU_EditUndo();
    screen::settleScreen();
    EXPECT_EQ(model.JunctionList().NumJcts, jctsBefore + 1);
    EXPECT_EQ(model.PipeList().NumPipes, pipesBefore + 1);
    EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(model.PipeList().NumPipes)].DownstreamJctIndex, model.JunctionList().NumJcts);
}

TEST_F(WorkspaceMouse, ARubberBandOverThreeIconsSelectsExactlyThoseAndDeleteAndUndoWorkOnThem) {
    // Junctions 1, 2 and 3 stand in a row at the left of the window, apart from the rest; the band around them
    // reaches no other icon.
    zoom(kZoom100);
    int left = 1 << 30, top = 1 << 30, right = 0, bottom = 0;
    for (int16_t j : {1, 2, 3}) {
        const auto [x, y] = iconOf(j);
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
    const int16_t jctsBefore = model.JunctionList().NumJcts;
    // The selection tool draws the band.
    platform::ui::NativeInput::clicked(workspace_->IMG_Toolbox_SelectionTool[0]);
    ASSERT_GT(workspace_->ToolboxSelectionButtonState(), 0);
    screen::dragWithMouse(right + 30, bottom + 30, left - 30, top - 30);
    screen::settleScreen();
    std::vector<int16_t> selected;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (model.JunctionAt(j)->Selected) selected.push_back(model.JunctionAt(j)->Number());
    EXPECT_EQ(selected, (std::vector<int16_t>{1, 2, 3}));
    keep("workspace-rubber-band-selection");
    // Edit > Delete and Edit > Undo by their keys, pressed on the keyboard while the workspace has the focus.
    screen::pressKeys("Delete");
    screen::settleScreen();
    EXPECT_EQ(model.JunctionList().NumJcts, jctsBefore - 3) << "the Delete key";
    screen::pressKeys("ctrl+z");
    screen::settleScreen();
    EXPECT_EQ(model.JunctionList().NumJcts, jctsBefore) << "Ctrl+Z";
}

TEST_F(WorkspaceMouse, TheShortcutKeysOfTheShippedMenusRunTheirCommandsAndStandInTheMenus) {
    zoom(kZoom100);
    // Ctrl+S saves the changed model under its name; Ctrl+A selects every object.
    const auto [x, y] = iconOf(1);
    screen::dragWithMouse(x, y, x + 30, y);
    screen::settleScreen();
    const float movedTo = model.JunctionAt(1)->ImageLeft();
    ASSERT_GT(std::fabs(savedPlaceOf(model_, 1).first - movedTo), 1.0f) << "not saved yet";
    screen::pressKeys("ctrl+s");
    screen::settleScreen();
    EXPECT_NEAR(savedPlaceOf(model_, 1).first, movedTo, 0.5f) << "Ctrl+S";
    screen::pressKeys("ctrl+a");
    screen::settleScreen();
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) EXPECT_TRUE(model.JunctionAt(j)->Selected) << "Ctrl+A, junction " << j;
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) EXPECT_TRUE(model.PipeList().Pipes[static_cast<std::size_t>(p)].Selected) << "Ctrl+A, pipe " << p;
    // The menus name the keys beside the commands.
    for (const auto& [tool, keys] : {std::pair<int, const char*>{1004, "Ctrl+S"}, {1105, "Del"}, {1101, "Ctrl+Z"}})
        EXPECT_EQ(screen::menuEntryShortcut(*main_, tool), keys) << tool;
}

TEST_F(WorkspaceMouse, ZoomedTo50PercentThroughTheViewMenuTheIconsAndLabelsStandAtHalfTheirPlaces) {
    zoom(kZoom100);
    screen::chooseMenuEntry(*main_, kViewZoom50Tool);
    screen::settleScreen();
    ASSERT_NEAR(workspace_->Zoom(), 0.5f, 1e-6f);
    keep("workspace-zoomed-to-50-through-the-menu");
    const auto shown = screen::screenPictureOf(workspace_->PIC_Workspace);
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    // Pixels from the surface's corner of a workspace place at 50 %: its twips from the view's corner, halved.
    auto pixelsX = [&](float x) { return static_cast<int>(std::lround((x - view.ScaleLeft) * 0.5f / 15.0f)); };
    auto pixelsY = [&](float y) { return static_cast<int>(std::lround((y - view.ScaleTop) * 0.5f / 15.0f)); };
    const std::uint32_t back = shown.at(2, 2);
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < shown.width && y < shown.height; };
    auto isDark = [](std::uint32_t pixel) { return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 128; };
    for (int16_t j : {int16_t{1}, int16_t{8}}) {
        const CJctCommon& jct = *model.JunctionAt(j);
        const platform::ui::Image& icon = workspace_->IMG_Junction[jct.ImageIndex];
        EXPECT_NEAR(icon.left() / 15, pixelsX(jct.ImageLeft()), 1) << "junction " << j;
        EXPECT_NEAR(icon.top() / 15, pixelsY(jct.ImageTop()), 1) << "junction " << j;
        // The icon is drawn there, and nothing at its place at 100 %.
        const int half = icon.width() / 15 / 2;
        const int cx = pixelsX(jct.ImageLeft()) + half, cy = pixelsY(jct.ImageTop()) + half;
        ASSERT_TRUE(inside(cx, cy)) << "junction " << j;
        EXPECT_NE(shown.at(cx, cy), back) << "junction " << j << " at " << cx << ", " << cy;
        const int fullX = static_cast<int>(std::lround((jct.ImageLeft() - view.ScaleLeft) / 15.0f)) + half;
        const int fullY = static_cast<int>(std::lround((jct.ImageTop() - view.ScaleTop) / 15.0f)) + half;
        if (inside(fullX, fullY)) {
            EXPECT_EQ(shown.at(fullX, fullY), back) << "junction " << j << " at its 100 % place";
        }
    }
    // The pipes' labels show their text at their places at 50 %.
    for (std::size_t p : {std::size_t{1}, std::size_t{9}}) {
        const CPipe& pipe = model.PipeList().Pipes[p];
        ASSERT_GT(pipe.WSLabelIndex, 0) << "pipe " << p;
        const platform::ui::Label& label = workspace_->LBL_Objects[pipe.WSLabelIndex];
        const int lx = pixelsX(pipe.AbsoluteLabelX()), ly = pixelsY(pipe.AbsoluteLabelY());
        EXPECT_NEAR(label.left() / 15, lx, 1) << "label of pipe " << p;
        EXPECT_NEAR(label.top() / 15, ly, 1) << "label of pipe " << p;
        int dark = 0;
        for (int y = ly; y < ly + label.height() / 15; ++y)
            for (int x = lx; x < lx + label.width() / 15; ++x) dark += inside(x, y) && isDark(shown.at(x, y));
        EXPECT_GT(dark, 5) << "the text of the label of pipe " << p;
    }
}

TEST_F(WorkspaceMouse, APageScrolledShowsWhatTheHeadlessRenderingOfTheScrolledViewShows) {
    zoom(kZoom100);
    // Room for a page and a half from the start of the bar.
    auto scrollable = [](const platform::ui::ScrollBar& bar) { return bar.visible() && bar.max() - bar.min() >= 2 * bar.largeChange(); };
    // Zoomed in until the network is larger than the window.
    for (int step = 0; step < 8 && !(scrollable(workspace_->VSC_Workspace) && scrollable(workspace_->HSC_Workspace)); ++step) {
        main_->MNU_ViewZoomIn();
        screen::settleScreen();
    }
    int scrolled = 0;
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    for (platform::ui::ScrollBar* bar : {&workspace_->VSC_Workspace, &workspace_->HSC_Workspace}) {
        if (!scrollable(*bar)) continue;
        ++scrolled;
        const bool down = bar == &workspace_->VSC_Workspace;
        platform::ui::NativeInput::scrolled(*bar, bar->min());
        screen::settleScreen();
        // A page, then half of one and half of one back: the first shows a whole window of what was not seen, the
        // others move the pixels kept on screen by half a window and draw the other half.
        struct Step {
            const char* what;
            double pages;
            bool keptPixelsMoved;
        };
        for (const Step& step : {Step{"a page", 1.0, false}, Step{"half a page", 0.5, true}, Step{"half a page back", -0.5, true}}) {
            const std::string what = bar->name() + ", " + step.what;
            const float before = down ? view.ScaleTop : view.ScaleLeft;
            const int wanted = bar->value() + static_cast<int>(std::lround(step.pages * bar->largeChange()));
            ASSERT_LE(wanted, bar->max()) << what << ": room on the bar";
            ASSERT_GE(wanted, bar->min()) << what << ": room on the bar";
            const auto countsBefore = platform::desktop::keptPictureCounts(workspace_->PIC_Workspace);
            platform::ui::NativeInput::scrolled(*bar, wanted);
            screen::settleScreen();
            const auto countsAfter = platform::desktop::keptPictureCounts(workspace_->PIC_Workspace);
            // The view moved by that share of the window, within a pixel (its stop at a whole pixel, the bar's step).
            const double window = down ? workspace_->PIC_Workspace.height() : workspace_->PIC_Workspace.width();
            const float after = down ? view.ScaleTop : view.ScaleLeft;
            EXPECT_NEAR((after - before) * workspace_->Zoom(), step.pages * window, 15.0) << what;
            EXPECT_EQ(countsAfter.moved - countsBefore.moved, step.keptPixelsMoved ? 1 : 0) << what;
            if (step.keptPixelsMoved) {
                EXPECT_EQ(countsAfter.drawn - countsBefore.drawn, 0) << what << ": no whole drawing";
            }
            const auto shown = screen::screenPictureOf(workspace_->PIC_Workspace);
            const auto headless = screen::headlessPicture(workspace_->WorkspacePicture(), folder_.path().string());
            const std::string name = std::string("workspace-scrolled-") + bar->name() +
                                     (step.pages < 0 ? "-half-back" : step.keptPixelsMoved ? "-half" : "");
            screen::keepForReview(shown, name);
            screen::keepForReview(headless, name + "-headless");
            EXPECT_LE(screen::differingShare(shown, headless), 0.005) << what;
        }
    }
    EXPECT_EQ(scrolled, 2) << "zoomed in, the network is larger than the window both ways";
}

// The toolkit checks what it is asked (a window's place, a widget's size) and complains on the log when it cannot do
// it; the program's own layout must never ask that of it.
TEST_F(WorkspaceMouse, OpeningAModelZoomingAndScrollingLeaveTheToolkitNothingToComplainOf) {
    zoom(kZoom100);
    for (int step = 0; step < 3; ++step) {
        main_->MNU_ViewZoomIn();
        screen::settleScreen();
    }
    for (platform::ui::ScrollBar* bar : {&workspace_->VSC_Workspace, &workspace_->HSC_Workspace}) {
        if (!bar->visible()) continue;
        platform::ui::NativeInput::scrolled(*bar, std::min(bar->max(), bar->value() + bar->largeChange()));
        screen::settleScreen();
    }
    zoom(kZoom50);
    // The desktop's settings store complaining that it has no session bus is the test machine's, not the program's.
    std::vector<std::string> complaints = screen::toolkitComplaintsSince(complaintsBefore_);
    std::erase_if(complaints, [](const std::string& c) { return c.rfind("dconf:", 0) == 0; });
    std::string all;
    for (const std::string& complaint : complaints) all += complaint + "\n";
    EXPECT_TRUE(complaints.empty()) << all;
}

// The share of the pixels along a line of the screen (a row or a column, each pixel with its two neighbours across
// the line) that differ from an earlier picture of the same place: what a drawing over it changed.
double changedAlong(const screen::Picture& before, const screen::Picture& now, int x0, int y0, int x1, int y1) {
    const bool row = y0 == y1;
    const int from = row ? std::min(x0, x1) : std::min(y0, y1), to = row ? std::max(x0, x1) : std::max(y0, y1);
    int changed = 0, seen = 0;
    for (int i = from; i <= to; ++i) {
        bool differs = false;
        for (int across = -1; across <= 1; ++across) {
            const int x = row ? i : x0 + across, y = row ? y0 + across : i;
            if (x < 0 || y < 0 || x >= std::min(before.width, now.width) || y >= std::min(before.height, now.height)) continue;
            differs = differs || before.at(x, y) != now.at(x, y);
        }
        ++seen;
        changed += differs;
    }
    return seen == 0 ? 0.0 : static_cast<double>(changed) / seen;
}

TEST_F(WorkspaceMouse, WhileTheButtonIsHeldTheScreenShowsTheRubberBandThePipeBeingDrawnAndTheMovedOutlines) {
    zoom(kZoom100);
    const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
    struct Case {
        const char* what;
        std::function<void()> tool;  // the tool chosen first, if any
        std::function<std::pair<int, int>()> from;
        int dx, dy;
    };
    const Case cases[] = {
        {"the rubber band", [this] { platform::ui::NativeInput::clicked(workspace_->IMG_Toolbox_SelectionTool[0]); },
         [box] { return std::pair<int, int>{box.x + 40, box.y + 40}; }, 150, 90},
        {"the outline of the junction moved", nullptr, [this] { return iconOf(1); }, 120, 0},
        {"the pipe being drawn", [this] { platform::ui::NativeInput::clicked(workspace_->IMG_Toolbox_PipeTool[0]); },
         [this] { return iconOf(1); }, 0, 140},
    };
    for (const Case& c : cases) {
        if (c.tool) c.tool();
        screen::settleScreen();
        const auto [x, y] = c.from();
        const auto before = screen::screenPictureOf(workspace_->PIC_Workspace);
        screen::pressMouseAt(x, y);
        for (int step = 1; step <= 5; ++step) screen::moveMouseTo(x + c.dx * step / 5, y + c.dy * step / 5);
        screen::settleScreen();
        const auto during = screen::screenPictureOf(workspace_->PIC_Workspace);
        screen::keepForReview(during, std::string("workspace-during-") + c.what);
        const int px = x - box.x, py = y - box.y;
        if (c.dx != 0 && c.dy != 0) {
            // The band's four sides, dotted.
            EXPECT_GT(changedAlong(before, during, px, py, px + c.dx, py), 0.3) << c.what << ": top";
            EXPECT_GT(changedAlong(before, during, px, py + c.dy, px + c.dx, py + c.dy), 0.3) << c.what << ": bottom";
            EXPECT_GT(changedAlong(before, during, px, py, px, py + c.dy), 0.3) << c.what << ": left";
            EXPECT_GT(changedAlong(before, during, px + c.dx, py, px + c.dx, py + c.dy), 0.3) << c.what << ": right";
        } else if (c.dx == 0) {
            // The line from the icon down to the pointer.
            EXPECT_GT(changedAlong(before, during, px, py + 20, px, py + c.dy - 2), 0.3) << c.what;
        } else {
            // The moved icon's square around the pointer: its top and bottom sides, dotted.
            const int half = iconHalf(1);
            EXPECT_GT(changedAlong(before, during, px + c.dx - half + 2, py - half, px + c.dx + half - 2, py - half), 0.3) << c.what;
            EXPECT_GT(changedAlong(before, during, px + c.dx - half + 2, py + half, px + c.dx + half - 2, py + half), 0.3) << c.what;
        }
        // Escape ends the drag (a pipe being drawn is finished where it is).
        screen::pressKey(screen::kKeyEscape);
        screen::releaseMouse();
        screen::settleScreen();
    }
}

TEST_F(WorkspaceMouse, ADoubleClickOnAnIconOpensItsJunctionsDialogAndTheRightButtonHeldOnItShowsItsDataPopUp) {
    zoom(kZoom100);
    const auto [x, y] = iconOf(1);
    // The dialog is modal: it is seen, named and closed from its own loop.
    std::string opened, shownNumber;
    screen::whenReady([] {
        platform::ui::Form* dialog = platform::ui::activeForm();
        return dialog && dialog->isModal() && screen::screenRectOf(*dialog).width > 0;
    }, [&] {
        platform::ui::Form* dialog = platform::ui::activeForm();
        opened = dialog->name();
        if (auto* junction = dynamic_cast<JunctionForm*>(dialog)) shownNumber = junction->TXT_JctNumber.text();
        screen::keepForReview(screen::screenPictureOf(*dialog), "junction-dialog-from-double-click");
        platform::ui::NativeInput::closeBox(*dialog);
    });
    screen::doubleClickAt(x, y);
    screen::settleScreen();
    EXPECT_EQ(opened, "TankForm") << "the dialog of junction 1, a tank";
    EXPECT_EQ(shownNumber, "1");

    // The data pop-up stands while the right button is held on the icon and goes when it is let go.
    screen::pressMouseAt(x, y, screen::kRightButton);
    screen::settleScreen();
    EXPECT_TRUE(workspace_->Popup().visible());
    EXPECT_GT(screen::screenRectOf(workspace_->Popup()).width, 0) << "on screen";
    ASSERT_FALSE(workspace_->Popup().printed().empty());
    std::string shown;
    for (const auto& line : workspace_->Popup().printed()) shown += line.text + "\n";
    EXPECT_EQ(workspace_->Popup().printed().front().text, " Junction 1");
    EXPECT_NE(shown.find("Name: Gas Supply"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Pressure= 20 barG"), std::string::npos) << shown;
    screen::keepForReview(screen::screenPictureOf(*main_), "main-window-junction-popup");
    // Beside the icon and clear of it, a few pixels off the icon's edge on the side it stands.
    const auto popup = screen::screenRectOf(workspace_->Popup());
    const int half = iconHalf(1);
    const int iconLeft = x - half, iconRight = x + half, iconTop = y - half, iconBottom = y + half;
    const int gap = std::max({iconLeft - (popup.x + popup.width), popup.x - iconRight, iconTop - (popup.y + popup.height),
                              popup.y - iconBottom});
    EXPECT_GE(gap, 0) << "the pop-up covers the icon";
    EXPECT_LE(gap, 8) << "the pop-up stands away from the icon: pressed at " << x << ", " << y << ", the pop-up at "
                      << popup.x << ", " << popup.y << " sized " << popup.width << " x " << popup.height;
    // Its text is on the screen: each printed line in a label of its own, dark on the window's light ground.
    const auto picture = screen::screenPictureOf(workspace_->Popup());
    screen::keepForReview(picture, "junction-popup");
    int dark = 0;
    for (std::uint32_t pixel : picture.rgb)
        dark += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 100;
    EXPECT_GT(dark, 200) << "the pop-up shows no text";
    const auto title = screen::screenRectOf(workspace_->Popup().LBL_Printed[1]);
    EXPECT_GT(title.width, 0) << "the title on screen";
    EXPECT_GE(title.x, popup.x);
    EXPECT_LE(title.x + title.width, popup.x + popup.width + 1);
    screen::releaseMouse(screen::kRightButton);
    screen::settleScreen();
    EXPECT_FALSE(workspace_->Popup().visible());
}

}  // namespace
}  // namespace workspacemouse

namespace workspacemouse {
namespace {

// The colours of a part of a picture that covers more than a few of its pixels: one for a blank area.
int coloursCoveringMoreThan(const screen::Picture& picture, int left, int top, int width, int height, int pixels) {
    std::map<std::uint32_t, int> counts;
    for (int y = std::max(0, top); y < std::min(picture.height, top + height); ++y)
        for (int x = std::max(0, left); x < std::min(picture.width, left + width); ++x) ++counts[picture.at(x, y)];
    int colours = 0;
    for (const auto& [colour, count] : counts) colours += count > pixels;
    return colours;
}

TEST_F(WorkspaceMouse, EveryToolboxToolAndToolBarButtonShowsAPictureAndTheToolInUseShowsPressed) {
    const screen::Picture toolbox = screen::screenPictureOf(workspace_->PIC_ToolboxBckgrnd);
    screen::keepForReview(toolbox, "toolbox");
    std::vector<platform::ui::Image*> tools = {&workspace_->IMG_Toolbox_SelectionTool[0], &workspace_->IMG_Toolbox_PipeTool[0],
                                               &workspace_->IMG_Toolbox_ZoomSelect[0], &workspace_->IMG_Toolbox_Annotation[0]};
    for (int i : workspace_->IMG_Toolbox.indexes())
        if (workspace_->IMG_Toolbox[i].visible()) tools.push_back(&workspace_->IMG_Toolbox[i]);
    if (workspace_->IMG_Shortcuts.visible()) tools.push_back(&workspace_->IMG_Shortcuts);
    ASSERT_GE(tools.size(), 24u) << "the four tools and the twenty junction types the toolbox offers";
    auto areaOf = [](const platform::ui::Image& image) {
        return std::array<int, 4>{image.left() / 15, image.top() / 15, image.width() / 15, image.height() / 15};
    };
    for (const platform::ui::Image* tool : tools) {
        const auto [left, top, width, height] = areaOf(*tool);
        EXPECT_GE(width, 16) << tool->name() << "(" << tool->index() << ")";
        EXPECT_GE(coloursCoveringMoreThan(toolbox, left, top, width, height, 2), 3)
            << tool->name() << "(" << tool->index() << ") " << tool->toolTipText() << " shows no picture";
    }

    // The selection tool, clicked, stands pressed until it is clicked again.
    const auto [left, top, width, height] = areaOf(workspace_->IMG_Toolbox_SelectionTool[0]);
    std::vector<std::uint32_t> raised;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) raised.push_back(toolbox.at(x, y));
    const auto [x, y] = toolOf(workspace_->IMG_Toolbox_SelectionTool[0]);
    screen::clickAt(x, y);
    screen::settleScreen();
    ASSERT_GT(workspace_->ToolboxSelectionButtonState(), 0);
    const screen::Picture pressed = screen::screenPictureOf(workspace_->PIC_ToolboxBckgrnd);
    screen::keepForReview(pressed, "toolbox-selection-pressed");
    int changed = 0;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) changed += pressed.at(left + col, top + row) != raised[static_cast<size_t>(row * width + col)];
    EXPECT_GT(changed, width * height / 3) << "the tool in use shows pressed";
    // Past the double-click time: a second click at once would be a double click, which keeps the tool on.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    screen::clickAt(x, y);
    screen::settleScreen();
    EXPECT_EQ(workspace_->ToolboxSelectionButtonState(), 0);

    // The tool bar in its default look shows pictures only, each button about square: a bar with a tool that has no
    // picture shows captions, and a button with a caption is wide.
    const std::vector<screen::ToolBarButton> buttons = screen::toolBarButtons(*main_);
    ASSERT_GE(buttons.size(), 8u);
    for (const screen::ToolBarButton& button : buttons) {
        const std::string& caption = main_->ABR_Main.tool(button.toolId).caption;
        EXPECT_GE(coloursCoveringMoreThan(button.picture, 0, 0, button.picture.width, button.picture.height, 2), 3)
            << "tool " << button.toolId << " (" << caption << ") shows no picture";
        EXPECT_LT(button.picture.width, 2 * button.picture.height) << "tool " << button.toolId << " (" << caption << ") shows its caption";
        screen::keepForReview(button.picture, "toolbar-" + std::to_string(button.toolId));
    }
    // Text only: the same buttons show their captions instead, wider than the pictures.
    main_->SetToolbarsTextStyle(3);
    screen::settleScreen();
    const std::vector<screen::ToolBarButton> texts = screen::toolBarButtons(*main_);
    ASSERT_FALSE(texts.empty());
    EXPECT_GT(texts.front().picture.width, buttons.front().picture.width) << "the caption " << main_->ABR_Main.tool(texts.front().toolId).caption;
    main_->SetToolbarsTextStyle(0);
    screen::settleScreen();

    // Pictures with text below, chosen in the Toolbar Style window that the Options menu opens: the buttons grow taller.
    screen::whenReady([] {
        auto* form = dynamic_cast<ToolbarForm*>(platform::ui::activeForm());
        return form && form->isModal() && screen::screenRectOf(form->BTN_OK).width > 0;
    }, [] {
        auto* form = dynamic_cast<ToolbarForm*>(platform::ui::activeForm());
        platform::ui::NativeInput::clicked(form->OPT_IconDisplayType[1]);
        platform::ui::NativeInput::clicked(form->BTN_OK);
    });
    screen::chooseMenuEntry(*main_, kOptionsToolbarStylesTool);
    screen::settleScreen();
    EXPECT_EQ(main_->ToolbarsTextStyle, 1);
    const std::vector<screen::ToolBarButton> below = screen::toolBarButtons(*main_);
    ASSERT_FALSE(below.empty());
    EXPECT_GT(below.front().picture.height, buttons.front().picture.height) << "the caption stands under the picture";
    screen::keepForReview(below.front().picture, "toolbar-text-below");
    main_->SetToolbarsTextStyle(0);
    screen::settleScreen();
}

}  // namespace
}  // namespace workspacemouse
