// The Toolbox Preferences window driven by drags between its two areas and by its buttons.
#include "ui/shell/ToolboxPreferenceForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/settings/SettingsState.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceToolboxLayout.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

namespace shell_test {
namespace {

// The toolbox of the built-in defaults in place order, by junction type code.
const std::vector<int16_t> kDefaultOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 11, 12, 13, 14, 15, 16, 17, 26, 20};

class RecordedIconPictures : public JctIconPictures {
public:
    bool IconsInManager() const override { return false; }
    void RemoveJctIcon(int16_t, int16_t, int16_t, int16_t, bool) override {}
    void LoadJctIconPicture(CJctCommon& jct) override { reloaded.push_back({jct.Number(), jct.IconIndex}); }
    void RefreshJctIcon(CJctCommon&) override {}
    std::vector<std::pair<int16_t, int16_t>> reloaded;
};

class ToolboxWindow : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        COMPDATA::LoadToolboxPrefDefaults();
        IOFILES::SettingsState().SettingsFilePath = (temp.path() / "appdata" / "settings.ini").string();
        form.Show();
    }
    void TearDown() override {
        if (form.isLoaded()) form.Unload();
        ShellFixture::TearDown();
    }
    // The type at a place of the current toolbox.
    int16_t atPlace(int16_t place) { return form.CurrentOrder().at(static_cast<size_t>(place - 1)); }
    // The current toolbox's order with the defaults' places, 1-based ("1, 3, 4, 5, 2, 6" style).
    std::vector<int16_t> placesInDefaultTerms() {
        std::vector<int16_t> places;
        for (int16_t type : form.CurrentOrder()) {
            const auto at = std::find(kDefaultOrder.begin(), kDefaultOrder.end(), type);
            places.push_back(static_cast<int16_t>(at - kDefaultOrder.begin() + 1));
        }
        return places;
    }
    void dragCurrentTo(int16_t type, platform::ui::Control& target) { form.IMG_Current[type].user().dragTo(target, 10, 10); }

    platform::ui::TestScript script;
    ToolboxPreferenceForm form{OpenModel()};
};

TEST_F(ToolboxWindow, OpensWithTheOfferedToolsInTheirPlaces) {
    EXPECT_EQ(form.CurrentOrder(), kDefaultOrder);
    EXPECT_TRUE(form.UnusedOrder().empty());
    for (int16_t type : {18, 19, 22, 23, 24, 25, 27}) {
        EXPECT_FALSE(form.IMG_Current[type].visible()) << type;
        EXPECT_FALSE(form.IMG_Unused[type].visible()) << type;
    }
    EXPECT_EQ(form.IMG_Current[1].toolTipText(), "Branch");
    EXPECT_EQ(form.BTN_AppDefaults.caption(), Version::Texts().ProductName + " Default");
    // Odd places in the left column, even ones in the right, two to a row.
    EXPECT_EQ(form.IMG_Current[1].left(), form.IMG_Current[3].left());
    EXPECT_LT(form.IMG_Current[1].left(), form.IMG_Current[2].left());
    EXPECT_EQ(form.IMG_Current[1].top(), form.IMG_Current[2].top());
    EXPECT_LT(form.IMG_Current[1].top(), form.IMG_Current[3].top());
}

TEST_F(ToolboxWindow, MovingAToolUpOrDownPutsItBeforeOrAfterItsTarget) {
    const struct {
        int16_t from;
        int16_t onto;
        std::vector<int16_t> expected;
    } cases[] = {{2, 5, {1, 3, 4, 5, 2, 6}}, {5, 2, {1, 5, 2, 3, 4, 6}}, {4, 4, {1, 2, 3, 4, 5, 6}}};
    for (const auto& c : cases) {
        COMPDATA::LoadToolboxPrefDefaults();
        form.ShowToolboxLayout(false);
        dragCurrentTo(atPlace(c.from), form.IMG_Current[atPlace(c.onto)]);
        std::vector<int16_t> firstSix = placesInDefaultTerms();
        firstSix.resize(6);
        EXPECT_EQ(firstSix, c.expected) << c.from << " onto " << c.onto;
        EXPECT_EQ(form.CurrentOrder().size(), kDefaultOrder.size());
    }
}

TEST_F(ToolboxWindow, ToolsMoveBetweenTheAreasAndTheLastOneStays) {
    // Out of the toolbox: to the end of the unused list, the gap closing behind it.
    dragCurrentTo(2, form.PIC_UnusedTools);
    dragCurrentTo(5, form.IMG_Unused[2]);
    EXPECT_EQ(form.UnusedOrder(), (std::vector<int16_t>{2, 5}));
    EXPECT_EQ(form.CurrentPlace(3), 2);
    EXPECT_EQ(form.LBL_CurrentToolbox.caption(), "Modified Toolbox");
    // An unused tool dropped on the tool at place 3 takes place 3 and pushes the rest down.
    const int16_t oldThird = atPlace(3);
    form.IMG_Unused[5].user().dragTo(form.IMG_Current[oldThird], 5, 5);
    EXPECT_EQ(form.CurrentPlace(5), 3);
    EXPECT_EQ(form.CurrentPlace(oldThird), 4);
    EXPECT_EQ(form.UnusedOrder(), (std::vector<int16_t>{2}));
    // An unused tool dropped on the toolbox's background goes to its end.
    form.IMG_Unused[2].user().dragTo(form.PIC_CurrentToolbox, 5, 5);
    EXPECT_EQ(form.CurrentOrder().back(), 2);
    EXPECT_TRUE(form.UnusedOrder().empty());

    // Empty the toolbox down to one tool; the last one is refused.
    for (int16_t type : form.CurrentOrder())
        if (type != 1) dragCurrentTo(type, form.PIC_UnusedTools);
    ASSERT_EQ(form.CurrentOrder(), std::vector<int16_t>{1});
    script.expectMessage("You must have at least one item on the Toolbox.");
    dragCurrentTo(1, form.PIC_UnusedTools);
    EXPECT_EQ(form.CurrentOrder(), std::vector<int16_t>{1});
    EXPECT_EQ(script.messages().back().style, platform::vbInformation);

    form.BTN_OK.user().click();
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[1].Position, 1);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[3].Position, -1);   // the first one taken out
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[2].Position, -19);  // the last of the nineteen
    for (int16_t type = 1; type <= 27; ++type) {
        const int16_t position = IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(type)].Position;
        if (Version::IsJctTypeAvailable(type) == 0) {
            EXPECT_EQ(position, 0) << type;
        } else if (type != 1) {
            EXPECT_LT(position, 0) << type;
        }
    }
}

TEST_F(ToolboxWindow, TheDefaultButtonPutsEveryOfferedToolBack) {
    dragCurrentTo(4, form.PIC_UnusedTools);
    IOFILES::SettingsState().ToolboxTools.Tools[19].Position = 5;  // a type the program does not offer
    form.IMG_Current[7].user().mouseDown(platform::ui::vbLeftButton, 1, 1);
    form.BTN_Rotate.user().click();
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[7].IconRotation, 1);
    form.BTN_AppDefaults.user().click();
    EXPECT_EQ(form.CurrentOrder(), kDefaultOrder);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[7].IconRotation, 0);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[19].Position, 0);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[17].IconIndex, 14);
}

TEST_F(ToolboxWindow, ApplyingToTheWorkspaceIconsIsTheBoxsChoice) {
    RecordedIconPictures pictures;
    Link<JctIconPictures>::Scoped picturesLink{&pictures};
    model.JunctionList().Junctions.assign(3, nullptr);
    for (int16_t j = 1; j <= 2; ++j) {
        model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
        model.JunctionList().Junctions[static_cast<size_t>(j)]->Number(model.JunctionList(), model.RawData(), static_cast<int16_t>(10 + j));
        model.JunctionList().Junctions[static_cast<size_t>(j)]->JctType = static_cast<int16_t>(j);
        model.JunctionList().Junctions[static_cast<size_t>(j)]->IconIndex = 1;
        model.JunctionList().Junctions[static_cast<size_t>(j)]->IconRotation = 2;
    }
    model.JunctionList().NumJcts = 2;
    form.BTN_OK.user().click();
    EXPECT_TRUE(pictures.reloaded.empty());
    EXPECT_EQ(model.JunctionList().Junctions[1]->IconIndex, 1);

    ToolboxPreferenceForm again(OpenModel());
    again.Show();
    again.CHK_JunctionsSame.user().click();
    again.BTN_OK.user().click();
    // Branch shows variant 8 and the tank variant 7 by default; each junction keeps its own rotation.
    EXPECT_EQ(pictures.reloaded, (std::vector<std::pair<int16_t, int16_t>>{{11, 8}, {12, 7}}));
    EXPECT_EQ(model.JunctionList().Junctions[2]->IconRotation, 2);
    model.JunctionList().NumJcts = 0;
    model.JunctionList().Junctions.assign(2, nullptr);
}

TEST_F(ToolboxWindow, SetAsDefaultWritesTheLayoutAndCancelStillRestoresTheRecord) {
    std::ofstream(IOFILES::SettingsState().SettingsFilePath, std::ios::binary) << "[Other]\r\nx= 1\r\n";
    dragCurrentTo(2, form.PIC_UnusedTools);
    script.expectMessage("Are you sure you want to change the user defaults?").answer(platform::vbYes);
    form.BTN_SetAsDefault.user().click();
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[2].Position, -1);
    std::ifstream in(IOFILES::SettingsState().SettingsFilePath, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_NE(written.str().find("NumberOfToolsNotUsed="), std::string::npos);
    form.BTN_Cancel.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[2].Position, 2);
}

TEST_F(ToolboxWindow, TheMenuCommandClearsTheUndoStateWhateverTheOutcome) {
    form.Unload();
    MDI_Form& main = SHELL::CreateMainWindow();
    main.Show();
    WORKMOD::WorkspaceState().UndoFlag = 3;
    WORKMOD::WorkspaceState().RedoFlag = 1;
    script.onModal<ToolboxPreferenceForm>([](ToolboxPreferenceForm& window) {
        window.IMG_Current[3].user().dragTo(window.PIC_UnusedTools, 1, 1);
        window.user().close();
    });
    main.RunProcedure("MNU_OptionsToolbox", 0, 0);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[3].Position, 3);  // the close box cancels
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
}

// The icon chooser answers with a key text and its picture.
class ChosenIcon : public DialogLinks::Workspace {
public:
    bool ChooseJctIcon(platform::ui::Form&, int16_t jctType, const std::string&, std::string& iconChoice,
                       std::string& picture) override {
        askedFor = jctType;
        if (answer.empty()) return false;
        iconChoice = answer;
        picture = "chosen";
        return true;
    }
    std::string answer;
    int16_t askedFor = 0;
};

TEST_F(ToolboxWindow, ThePressedToolTakesTheChosenIconVariant) {
    ChosenIcon chooser;
    Link<DialogLinks::Workspace>::Scoped chooserLink{&chooser};
    EXPECT_FALSE(form.BTN_ChangeIcon.enabled());
    form.IMG_Current[17].user().mouseDown(platform::ui::vbLeftButton, 1, 1);
    EXPECT_TRUE(form.BTN_ChangeIcon.enabled());
    EXPECT_TRUE(form.IMG_Icon.visible());
    form.BTN_ChangeIcon.user().click();  // cancelled: nothing changes
    EXPECT_EQ(chooser.askedFor, 17);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[17].IconIndex, 14);
    chooser.answer = "17052";
    form.BTN_ChangeIcon.user().click();
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[17].IconIndex, 5);
    EXPECT_EQ(form.IMG_Icon.picture(), "chosen");
    form.BTN_Cancel.user().click();
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[17].IconIndex, 14);
}

TEST_F(ToolboxWindow, ADraggedToolShowsItsPictureOverTheAreasAndTheNoDropPictureElsewhere) {
    platform::ui::Image& dragged = form.IMG_Current[5];
    form.IMG_Current[5].user().mouseDown(platform::ui::vbLeftButton, 1, 1);
    EXPECT_EQ(dragged.dragIcon(), dragged.picture());
    ASSERT_FALSE(form.IMG_NoDrop.picture().empty());
    ASSERT_NE(form.IMG_NoDrop.picture(), dragged.picture());
    const struct {
        platform::ui::Control* over;
        bool dropPlace;
    } cases[] = {{&form.BTN_OK, false},          {&form.PIC_UnusedTools, true}, {&form.CHK_JunctionsSame, false},
                 {&form.IMG_Current[7], true},   {&form, false},                {&form.PIC_CurrentToolbox, true}};
    for (const auto& c : cases) {
        platform::ui::EventArgs over;
        over.source = &dragged;
        c.over->raise(platform::ui::Event::DragOver, over);
        EXPECT_EQ(dragged.dragIcon(), c.dropPlace ? dragged.picture() : form.IMG_NoDrop.picture()) << c.over->name();
    }
    // A tool dragged from the unused list shows its own picture too.
    dragCurrentTo(6, form.PIC_UnusedTools);
    form.IMG_Unused[6].user().mouseDown(platform::ui::vbLeftButton, 1, 1);
    EXPECT_EQ(form.IMG_Unused[6].dragIcon(), form.IMG_Unused[6].picture());
}

// The Workspace window with two junction pictures, and the reloads seen with what the workspace showed meanwhile.
class WorkspaceWithTwoJunctions : public JctIconPictures {
public:
    bool IconsInManager() const override { return false; }
    void RemoveJctIcon(int16_t, int16_t, int16_t, int16_t, bool) override {}
    void LoadJctIconPicture(CJctCommon& jct) override {
        WorkspaceForm* workspace = SHELL::WorkspaceWindow();
        shownDuringReload.push_back(workspace->IMG_Junction[1].visible() || workspace->IMG_Junction[2].visible());
        reloaded.push_back(jct.Number());
    }
    void RefreshJctIcon(CJctCommon&) override {}
    std::vector<bool> shownDuringReload;
    std::vector<int16_t> reloaded;
};

TEST_F(ToolboxWindow, OKLaysTheWorkspaceToolboxOutAgainAndHidesItsJunctionsWhileTheirIconsChange) {
    form.Unload();
    MDI_Form& main = SHELL::CreateMainWindow();
    main.Show();
    SHELL::OpenWorkspaceWindow(OpenModel());
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    ASSERT_NE(workspace, nullptr);
    WorkspaceToolboxLayout layout(&SHELL::WorkspaceWindow);
    Link<IOFILES::WorkspaceToolboxWindow>::Scoped layoutLink{&layout};
    WorkspaceWithTwoJunctions pictures;
    Link<JctIconPictures>::Scoped picturesLink{&pictures};
    model.JunctionList().Junctions.assign(3, nullptr);
    for (int16_t j = 1; j <= 2; ++j) {
        model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
        model.JunctionList().Junctions[static_cast<size_t>(j)]->Number(model.JunctionList(), model.RawData(), static_cast<int16_t>(30 + j));
        model.JunctionList().Junctions[static_cast<size_t>(j)]->JctType = 1;
        workspace->IMG_Junction.load(j).setVisible(true);
    }
    model.JunctionList().NumJcts = 2;
    WORKMOD::WindowState().NumJctImages = 2;
    ASSERT_TRUE(workspace->IMG_Toolbox[3].visible());
    const int firstRowTop = workspace->IMG_Toolbox[1].top();

    ToolboxPreferenceForm cancelled(OpenModel());
    cancelled.Show();
    cancelled.IMG_Current[3].user().dragTo(cancelled.PIC_UnusedTools, 1, 1);
    cancelled.BTN_Cancel.user().click();
    EXPECT_TRUE(workspace->IMG_Toolbox[3].visible()) << "Cancel leaves the workspace toolbox alone";

    ToolboxPreferenceForm window(OpenModel());
    window.Show();
    window.IMG_Current[3].user().dragTo(window.PIC_UnusedTools, 1, 1);
    window.CHK_JunctionsSame.user().click();
    window.BTN_OK.user().click();
    EXPECT_FALSE(workspace->IMG_Toolbox[3].visible());
    // The next tool moves up into the place the set-aside one left: the first column of the second row.
    EXPECT_EQ(workspace->IMG_Toolbox[4].top(), firstRowTop + workspace->IMG_Toolbox[1].height() - 15);
    EXPECT_EQ(workspace->IMG_Toolbox[4].left(), workspace->IMG_Toolbox[1].left());
    EXPECT_EQ(pictures.reloaded, (std::vector<int16_t>{31, 32}));
    EXPECT_EQ(pictures.shownDuringReload, (std::vector<bool>{false, false}));
    EXPECT_TRUE(workspace->IMG_Junction[1].visible());
    EXPECT_TRUE(workspace->IMG_Junction[2].visible());

    WORKMOD::WindowState().NumJctImages = 0;
    model.JunctionList().NumJcts = 0;
    model.JunctionList().Junctions.assign(2, nullptr);
    SHELL::ReleaseWorkspaceWindow();
}

}  // namespace
}  // namespace shell_test
