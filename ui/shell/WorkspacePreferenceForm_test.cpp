// The Workspace Preferences window driven through its controls: the Database box, the smaller-icon question, the
// grid, the thickness range, the scaling, the preferences files and Cancel through the menu command.
#include "ui/shell/WorkspacePreferenceForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "platform/canvas/BoxPicture.h"

#include <cmath>
#include <fstream>

#include "files/databases/Databases.h"
#include "files/settings/SettingsState.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/canvas/Renderer.h"
#include "platform/ui/TestScript.h"
#include "testsupport/ModelOfItsOwn.h"
#include "ui/output/OutputColumns.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/workspace/CIconManager.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"

namespace shell_test {
namespace {

// Runs the real window against the open model, with a main window up and a scripted user at the
// controls. A test sets the record, opens a WorkspacePreferenceForm, acts through user() and then
// compares controls and record. What the window asks on the way, such as messages and file, font
// or colour dialogs, must be announced to the script before the click that raises it. The record,
// the databases and the pipe and junction counts outlive a single test, so SetUp or TearDown puts
// them back.
class WorkspacePreferencesWindowTest : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        // The base fixture is set up first and torn down last, so everything done here happens
        // while its parts are there.
        ShellFixture::SetUp();
        // A default record lets tests compare the whole of it with WorkspacePreferences{}.
        model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
        // The settings file lies under the test's temporary directory, so a run does not touch the
        // user's own.
        IOFILES::SettingsState().SettingsFilePath = (temp.path() / "appdata" / "settings.ini").string();
        main = &SHELL::CreateMainWindow();
        main->Show();
    }
    void TearDown() override {
        DatabasesState().Databases.Clear();
        model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
        // Tests that need a model with content only raise these counts; zero makes it empty again
        // for the next test.
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
        ShellFixture::TearDown();
    }
    std::string writeFile(const std::string& name, const std::string& text) const {
        const std::string path = (temp.path() / name).string();
        // Binary mode keeps the "\r\n" of the text as written; text mode on Windows would turn it
        // into "\r\r\n". The unnamed stream closes at the end of the statement, so the file is
        // complete when the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static bool checked(const platform::ui::CheckBox& box) { return box.value() == platform::ui::vbChecked; }

    MDI_Form* main = nullptr;
    SHELL::WorkspacePreferencesWindow preferencesWindow{nullptr};
    // Declared after preferencesWindow and so destroyed before it: the link never points at a
    // window that is gone.
    Link<WorkspacePreferenceSurroundings>::Scoped preferencesLink{&preferencesWindow};
    platform::ui::TestScript script;
};

TEST_F(WorkspacePreferencesWindowTest, ADatabaseThatSuppliesButDoesNotUseTheGroupIsOfferedAndLoadedAtOK) {
    // Field 5 of the database is followed through its states. At 2 the box is offered but
    // unticked, OK with the box ticked makes it 1, and OK after a later edit returns it to 2.
    CDatabaseObject database;
    database.Description = "Plant DB";
    // The file starts with the database's own description, then the group's heading and its
    // values. 7 and 20 are looked for in the record after OK.
    database.FileName = writeFile("plant.dat", "Plant DB\r\n[WORKSPACE PREFERENCES]\r\nPipe Thickness= 7\r\nAutoIncPipe= 20\r\n");
    database.DBField(5, 2);
    // The entry is read back through this index, since the window works on the list and not on the
    // local object.
    const int16_t index = DatabasesState().Databases.Add(database);

    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    EXPECT_TRUE(form.CHK_DB.enabled());
    EXPECT_FALSE(checked(form.CHK_DB));
    EXPECT_EQ(form.CHK_DB.caption(), "Database: Plant DB");
    form.CHK_DB.user().click();
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.Cancelled, 0);
    EXPECT_EQ(DatabasesState().Databases(index).DBField(5), 1);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.PipeThickness, 7);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.AutoIncPipe, 20);

    // A second window on the same state: field 5 is now 1, so the box opens ticked, and filling
    // the controls must not untick it.
    WorkspacePreferenceForm again(OpenModel());
    again.Show();
    EXPECT_TRUE(checked(again.CHK_DB));
    // Any edit: the window no longer shows the database's values.
    again.TAB_ParamPreferences.user().choose(1);
    // DrawSample clears the tick when the sample is redrawn for the edit.
    again.OPT_Grid[2].user().click();
    EXPECT_FALSE(checked(again.CHK_DB));
    again.BTN_OK.user().click();
    // The database still supplies the group, so the field goes back to 2 and the box can be
    // offered again.
    EXPECT_EQ(DatabasesState().Databases(index).DBField(5), 2);
}

TEST_F(WorkspacePreferencesWindowTest, ASmallerIconIsQuestionedOnlyWithoutAutoAdjustAndWithAModel) {
    // All the conditions for the question are set up: no automatic adjustment, and at least one
    // pipe and one junction.
    model.PipeGroups().WorkspacePrefs.AutoAdjust = false;
    model.PipeList().NumPipes = 1;
    model.JunctionList().NumJcts = 1;
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    // Button 2 is half size, smaller than the 100 percent of the default record.
    form.OPT_IconSize[2].user().click();
    // Only part of the message needs to be given. It is queued before the click because the
    // message comes up, and is answered, inside it.
    script.expectMessage("Changing the junction icon to a smaller size").answer(platform::vbCancel);
    form.BTN_OK.user().click();
    // Cancel on the question calls off the OK: the window stays and the record is untouched, so
    // the next OK has to ask again.
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.IconSizePercent, 100);
    script.expectMessage("first adjust the pipes?").answer(platform::vbYes);
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.IconSizePercent, 50);

    // A size that is not smaller, or an empty model, asks nothing.
    for (int count : {1, 0}) {
        model.PipeList().NumPipes = model.JunctionList().NumJcts = static_cast<int16_t>(count);
        WorkspacePreferenceForm next(OpenModel());
        next.Show();
        // The record stands at 50 here. With count 1, button 1 (75 percent) is larger, so nothing
        // is asked. With count 0, button 3 (25 percent) is smaller than the 75 just stored, but
        // the model is empty. No message is queued, so the window must close without one.
        next.OPT_IconSize[count == 1 ? 1 : 3].user().click();
        next.BTN_OK.user().click();
        EXPECT_FALSE(next.visible());
    }
    // The last pass stored its size, which shows that the silent OK still took the choice.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.IconSizePercent, 25);
}

TEST_F(WorkspacePreferencesWindowTest, StoredValuesFollowTheirControlsRules) {
    // The starting values each meet a rule of the window: a grid with snapping on, a scaling of 0
    // and an icon source with its own caption.
    model.PipeGroups().WorkspacePrefs.GridSize = 2;
    model.PipeGroups().WorkspacePrefs.GridOn = true;
    model.PipeGroups().WorkspacePrefs.BackgroundPictureScaling = 0;
    model.PipeGroups().WorkspacePrefs.IconSource = 2;
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    // A stored scaling of 0 is shown as 1, and OK then writes the 1 back to the record.
    EXPECT_EQ(form.TXT_BackgroundScaling.text(), "1");
    EXPECT_TRUE(checked(form.CHK_SnapToGrid));
    EXPECT_EQ(form.LBL_IconSource.caption(),
              "For large models in Win 9x. Allows icon variants, multiple colors and icon rotation.");
    form.TAB_ParamPreferences.user().choose(1);
    // Button 0 means no grid. There is nothing to snap to, so the snap box loses its tick and is
    // disabled, and GridOn is stored as false.
    form.OPT_Grid[0].user().click();
    EXPECT_FALSE(checked(form.CHK_SnapToGrid));
    EXPECT_FALSE(form.CHK_SnapToGrid.enabled());
    form.TAB_ParamPreferences.user().choose(0);
    form.OPT_PipeThickness[2].user().click();
    // The range boxes can be typed in only once the varying width is chosen.
    EXPECT_TRUE(form.TXT_MinThick.enabled());
    form.TXT_MinDia.user().type("2");
    form.TXT_MaxDia.user().type("20");
    // Both ends of the range get thickness 2, so the width can't vary though the diameters run
    // from 2 to 20. OK therefore stores VaryThickness 0 and the unit "None"; the test after this
    // one, with 1 to 4, keeps 2 and its unit.
    form.TXT_MinThick.user().type("2");
    form.TXT_MaxThick.user().type("2");
    form.OPT_JunctionDrag[1].user().click();
    form.BTN_OK.user().click();
    const WorkspacePreferences& r = model.PipeGroups().WorkspacePrefs;
    EXPECT_EQ(r.GridSize, 0);
    EXPECT_FALSE(r.GridOn);
    EXPECT_EQ(r.VaryThickness, 0);
    EXPECT_EQ(r.ThickUnits, "None");
    EXPECT_FALSE(r.ReverseCtrl);
    EXPECT_FLOAT_EQ(r.BackgroundPictureScaling, 1.0f);
    EXPECT_EQ(r.IconSource, 2);
}

// The width range's diameters are typed in the unit chosen and kept in feet (1 in = 2.54 cm, 1 ft = 0.3048 m), and
// shown again in that unit.
TEST_F(WorkspacePreferencesWindowTest, TheWidthRangeDiametersKeepTheirUnitAndAreStoredInFeet) {
    {
        // The first window ends with this block, so the second can get its texts only from the
        // record.
        WorkspacePreferenceForm form(OpenModel());
        form.Show();
        form.OPT_PipeThickness[2].user().click();
        form.CMB_Units.user().choose("cm");
        form.TXT_MinDia.user().type("5.08");
        form.TXT_MaxDia.user().type("30.48");
        form.TXT_MinThick.user().type("1");
        form.TXT_MaxThick.user().type("4");
        form.BTN_OK.user().click();
    }
    const WorkspacePreferences& r = model.PipeGroups().WorkspacePrefs;
    EXPECT_EQ(r.VaryThickness, 2);
    EXPECT_EQ(r.ThickUnits, "cm");
    // 5.08 cm is 0.0508 m, or 0.0508 / 0.3048 = 0.166667 ft; 30.48 cm is exactly 1 ft.
    EXPECT_NEAR(r.ThicknessMinDiameter, 0.0508 / 0.3048, 1e-6);
    EXPECT_NEAR(r.ThicknessMaxDiameter, 1.0, 1e-6);
    WorkspacePreferenceForm again(OpenModel());
    again.Show();
    EXPECT_EQ(again.CMB_Units.text(), "cm");
    // One sixth of a foot has no exact binary value, yet the text must come back as typed, without
    // a tail of rounding digits.
    EXPECT_EQ(again.TXT_MinDia.text(), "5.08");
    EXPECT_EQ(again.TXT_MaxDia.text(), "30.48");
}

TEST_F(WorkspacePreferencesWindowTest, SavedPreferencesLoadBackIntoEveryControl) {
    const std::string path = (temp.path() / "mine.dat").string();
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    // The choices are spread over two tabs, so the file has to carry more than the page that is
    // showing when it is saved.
    form.CMB_PipeThickness.user().choose("6");
    form.CMB_ClosedStyle.user().choose("Dash");
    form.CMB_PipeAutoInc.user().choose("30");
    form.TAB_ParamPreferences.user().choose(1);
    form.OPT_ShowNameNum[2].user().click();
    form.OPT_JctLabLoc[5].user().click();
    form.OPT_Grid[1].user().click();
    form.CHK_ShowGrid.user().click();
    form.CMB_GridStyle.user().choose("Dot");
    form.OPT_PipeArrow[1].user().click();
    form.CMB_PipeArrow.user().choose("Small Thin Arrow");
    script.expectFileDialog("Save Workspace Preferences As").choose(path);
    form.BTN_SavePreferences.user().click();
    // Saving leaves the record alone and shows its values again.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, WorkspacePreferences{});
    // The controls are back at the record's default of 3. What the checks after the recall find
    // must therefore come from the file and not from the earlier clicks.
    EXPECT_EQ(form.CMB_PipeThickness.text(), "3");

    script.expectFileDialog("Recall Workspace Preferences").choose(path);
    // Button 1 asks for a file and fills the controls from it.
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(form.CMB_PipeThickness.text(), "6");
    EXPECT_EQ(form.CMB_ClosedStyle.text(), "Dash");
    EXPECT_EQ(form.CMB_PipeAutoInc.text(), "30");
    EXPECT_TRUE(form.OPT_ShowNameNum[2].value());
    EXPECT_TRUE(form.OPT_JctLabLoc[5].value());
    EXPECT_TRUE(form.OPT_Grid[1].value());
    EXPECT_TRUE(checked(form.CHK_ShowGrid));
    EXPECT_EQ(form.CMB_GridStyle.text(), "Dot");
    EXPECT_TRUE(form.OPT_PipeArrow[1].value());
    EXPECT_EQ(form.CMB_PipeArrow.text(), "Small Thin Arrow");
    // Loading fills the controls only; the record waits for OK.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs, WorkspacePreferences{});

    // A readable file with some other group in it: the window has to look for its own heading, not
    // just open the file.
    const std::string other = writeFile("other.dat", "[PARAMETER PREFERENCES]\r\nPipeDesign= 2\r\n");
    script.expectFileDialog("Recall Workspace Preferences").choose(other);
    script.expectMessage("The specified file does not contain Workspace Preferences");
    form.BTN_UserDefault[1].user().click();
    // The refused file changes nothing; 6 is still the value of the earlier recall.
    EXPECT_EQ(form.CMB_PipeThickness.text(), "6");
}

// The window shows and edits the preferences of the model it was handed: a model beside the open one takes the
// defaults, the open model keeps its own.
TEST_F(WorkspacePreferencesWindowTest, TheWindowEditsTheHandedModelsPreferences) {
    testsupport::ModelOfItsOwn own;
    // Different thicknesses in the two models, 9 and 5, tell which record the window reads and
    // which one it writes.
    own.model.WorkspacePrefs().PipeThickness = 9;
    model.PipeGroups().WorkspacePrefs.PipeThickness = 5;
    WorkspacePreferenceForm form(own.model);
    form.Show();
    EXPECT_EQ(form.CMB_PipeThickness.text(), "9");
    form.BTN_AppDefaults.user().click();
    // The defaults button writes to the record at once, with no OK, and only to the model the
    // window was given.
    EXPECT_EQ(own.model.WorkspacePrefs().PipeThickness, 3);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.PipeThickness, 5);
}

TEST_F(WorkspacePreferencesWindowTest, TheDefaultButtonThenCancelLeavesTheCallersPreferences) {
    model.PipeGroups().WorkspacePrefs.PipeThickness = 9;
    model.PipeGroups().WorkspacePrefs.Popup = false;
    // The handler runs while the menu command has the window open, so it must be registered before
    // RunProcedure is called. Its first check shows that the defaults have really reached the
    // record, which gives Cancel something to undo.
    script.onModal<WorkspacePreferenceForm>([&](WorkspacePreferenceForm& form) {
        form.BTN_AppDefaults.user().click();
        EXPECT_EQ(model.PipeGroups().WorkspacePrefs.PipeThickness, 3);
        EXPECT_EQ(form.CMB_PipeThickness.text(), "3");
        form.BTN_Cancel.user().click();
    });
    // The window is opened by the menu command, so the record is looked at when the whole command
    // has returned, not just the form.
    main->RunProcedure("MNU_OptionsWorkspace", 0, 0);
    // 9 is back although the record held 3 while the window was open.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.PipeThickness, 9);
    EXPECT_FALSE(model.PipeGroups().WorkspacePrefs.Popup);

    // The counterpart: the same command ended with OK. Popup was restored to false above, so one
    // click makes it true, and this time the value must stay.
    script.onModal<WorkspacePreferenceForm>([](WorkspacePreferenceForm& form) {
        form.TAB_ParamPreferences.user().choose(1);
        form.CHK_Popup.user().click();
        form.BTN_OK.user().click();
    });
    main->RunProcedure("MNU_OptionsWorkspace", 0, 0);
    EXPECT_TRUE(model.PipeGroups().WorkspacePrefs.Popup);
}

TEST_F(WorkspacePreferencesWindowTest, ColoursChangeOnlyForAPressedDataRow) {
    model.PipeGroups().WorkspacePrefs.WorkspaceColor = 0x00FF00;
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    form.TAB_ParamPreferences.user().choose(2);
    platform::ui::Grid& grid = form.GRD_ColorsDefined;
    // Row 7 is the base background. Column 1 has the colour as the cell's own background, which is
    // what the test reads.
    EXPECT_EQ(grid.textMatrix(7, 0), "Workspace Background Base Scenario");
    EXPECT_EQ(grid.cellBackColor(7, 1), 0x00FF00);
    // Nothing pressed yet, and a double-click on the header: no colour dialog (the script would fail on one).
    form.BTN_SetColors.user().click();
    // Row 0 is the heading and has no colour slot behind it.
    grid.user().doubleClick(0, 0);
    // The base background's row: its slot takes the colour, shown at once and stored at OK.
    script.expectColorDialog().choose(int32_t{0x123456});
    grid.user().doubleClick(7, 1);
    // The press was in column 1, yet the current cell ends up in column 0.
    EXPECT_EQ(grid.currentCol(), 0);
    EXPECT_EQ(grid.cellBackColor(7, 1), 0x123456);
    // The grid already shows the new colour while the record still holds the old one.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.WorkspaceColor, 0x00FF00);
    form.BTN_SetBackgroundSame.user().click();
    // Rows 8 to 10 are the backgrounds that follow the base one. Row 11, the grid's colour, is
    // next to them and must be left out of the copy.
    for (int row : {8, 9, 10}) EXPECT_EQ(grid.cellBackColor(row, 1), 0x123456) << row;
    EXPECT_EQ(grid.cellBackColor(11, 1), WorkspacePreferences{}.WorkspaceGridColor);
    form.BTN_OK.user().click();
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.WorkspaceColor, 0x123456);
    // Never picked in a dialog: it got the colour through the copy and shows that the copied rows
    // are stored as well.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.WorkspaceOptimizedColor, 0x123456);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.WorkspaceGridColor, WorkspacePreferences{}.WorkspaceGridColor);
}

TEST_F(WorkspacePreferencesWindowTest, SymbolsKeepOneCharacterAndAnUnusedOneIsStoredBlank) {
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    form.TAB_ParamPreferences.user().choose(1);
    platform::ui::Grid& grid = form.GRD_Symbols;
    // Ties row 8 to its meaning before the test unticks it, so a changed row order fails here
    // first.
    EXPECT_EQ(grid.textMatrix(8, 1), "Outflow Symbol");
    grid.user().edit(1, 2, "ab");
    // The text is cut to its first character when the edit ends, not at OK.
    EXPECT_EQ(grid.textMatrix(1, 2), "a");
    grid.user().toggleCheck(8, 0);
    form.BTN_OK.user().click();
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.ClosedSymbolJunctions, "a");
    // An unticked symbol is stored as one blank, the value that the sample's drawing also takes as
    // no symbol.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.FlowMarkUp, " ");

    WorkspacePreferenceForm again(OpenModel());
    again.Show();
    EXPECT_EQ(again.GRD_Symbols.cellCheck(8, 0), platform::ui::flexUnchecked);
    // The row is unticked but still offers "^" and not the stored blank, so ticking it again gives
    // a usable symbol.
    EXPECT_EQ(again.GRD_Symbols.textMatrix(8, 2), "^");
    EXPECT_EQ(again.GRD_Symbols.textMatrix(1, 2), "a");
}

TEST_F(WorkspacePreferencesWindowTest, TheChosenFontGoesIntoTheRecordAtOnce) {
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.LBL_Font.caption(), "Arial 8 pt.");
    form.TAB_ParamPreferences.user().choose(2);
    platform::ui::Font font;
    font.name = "Courier New";
    // A size with a fraction would show any rounding to whole points on its way to the record or
    // the caption.
    font.size = 10.5;
    font.bold = true;
    script.expectFontDialog().choose(font);
    form.BTN_Fonts.user().click();
    // No OK has been pressed. The font has to be in the record by now because DrawSample reads it
    // from there.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.LabelFontName, "Courier New");
    EXPECT_FLOAT_EQ(model.PipeGroups().WorkspacePrefs.LabelFontSize, 10.5f);
    EXPECT_TRUE(model.PipeGroups().WorkspacePrefs.LabelFontBold);
    EXPECT_EQ(form.LBL_Font.caption(), "Courier New 10.5 pt. Bold");
}

TEST_F(WorkspacePreferencesWindowTest, TheSampleFollowsTheGridAndArrowChoicesAndLeavesTheRecordsGrid) {
    model.PipeGroups().WorkspacePrefs.GridSize = 0;
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    // Gathers the pipe labels in the order they were drawn. rfind with position 0 matches only at
    // the start of a text, so the junction labels, which start with "J", are left out.
    auto texts = [&form] {
        std::vector<std::string> found;
        for (const auto& item : form.PIC_Sample.items())
            if (item.kind == platform::canvas::PrimitiveKind::Text && item.text.rfind("P1", 0) == 0) found.push_back(item.text);
        return found;
    };
    // The colour is compared for lines only; for polygons the argument is ignored and the callers
    // pass 0.
    auto count = [&form](platform::canvas::PrimitiveKind kind, platform::canvas::Color colour) {
        int n = 0;
        for (const auto& item : form.PIC_Sample.items())
            if (item.kind == kind && (kind != platform::canvas::PrimitiveKind::Line || item.pen.color == colour)) ++n;
        return n;
    };
    const auto gridColour = static_cast<platform::canvas::Color>(WorkspacePreferences{}.WorkspaceGridColor);
    EXPECT_EQ(texts(), (std::vector<std::string>{"P10", "P11", "P12", "P13"}));
    // One arrowhead for each pipe: by default the arrows are on the pipes and the labels have no "
    // >".
    EXPECT_EQ(count(platform::canvas::PrimitiveKind::Polygon, 0), 4);

    form.TAB_ParamPreferences.user().choose(1);
    form.OPT_Grid[3].user().click();
    EXPECT_EQ(count(platform::canvas::PrimitiveKind::Line, gridColour), 0);  // a grid size, but "Show Grid" off
    form.CHK_ShowGrid.user().click();
    // More than four, so the lines of the four pipes alone could not satisfy it even if they had
    // the grid's colour.
    EXPECT_GT(count(platform::canvas::PrimitiveKind::Line, gridColour), 4);
    // The drawing borrowed these fields a moment ago. Size 0 and style -1 show that they were
    // given back.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.GridSize, 0);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.GridLineStyle, -1);

    form.OPT_PipeArrow[0].user().click();
    // With arrows in the labels every number gains " >" and, as the next check shows, the
    // arrowheads on the pipes are gone.
    EXPECT_EQ(texts(), (std::vector<std::string>{"P10 >", "P11 >", "P12 >", "P13 >"}));
    EXPECT_EQ(count(platform::canvas::PrimitiveKind::Polygon, 0), 0);
    const std::string png = (temp.path() / "sample.png").string();
    // Checks only that the drawing can be turned into an image file with something in it, not what
    // the image looks like.
    EXPECT_TRUE(platform::canvas::writePng(form.PIC_Sample.snapshot(), png).ok);
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

// The sample tab shows the sample's drawing, pipes and labels with the five junction pictures over it, not the
// pictures alone on the bare tab.
TEST_F(WorkspacePreferencesWindowTest, TheSampleTabShowsTheDrawingUnderItsJunctionPictures) {
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    form.TAB_ParamPreferences.user().choose(3);
    const platform::ui::Control* box = form.IMG_SampleJct[0].container();
    // Stops the test here if the picture has no container, since the next line dereferences it.
    ASSERT_NE(box, nullptr);
    const platform::canvas::DisplayList shown = platform::canvas::BoxPicture(*box);
    std::vector<std::string> labels;
    for (const auto& item : shown.items)
        if (item.kind == platform::canvas::PrimitiveKind::Text && (item.text == "J21" || item.text == "P13"))
            labels.push_back(item.text);
    // P13 comes before J21 because DrawSample paints the pipes and their labels before the
    // junction labels.
    EXPECT_EQ(labels, (std::vector<std::string>{"P13", "J21"})) << "the tab's box shows the sample's labels";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form.IMG_SampleJct[i].container(), box) << "junction picture " << i;
}

// The sample of a model beside the open one draws the grid chosen in its window, whatever the open model's grid.
TEST_F(WorkspacePreferencesWindowTest, TheSampleOfAModelBesideTheOpenOneDrawsItsChosenGrid) {
    testsupport::ModelOfItsOwn own;
    // With size 0 in the open model, a drawing that took its spacing from there instead of the
    // handed model would have no grid lines.
    model.PipeGroups().WorkspacePrefs.GridSize = 0;
    WorkspacePreferenceForm form(own.model);
    form.Show();
    const auto gridColour = static_cast<platform::canvas::Color>(WorkspacePreferences{}.WorkspaceGridColor);
    auto gridLines = [&form, gridColour] {
        int n = 0;
        for (const auto& item : form.PIC_Sample.items())
            if (item.kind == platform::canvas::PrimitiveKind::Line && item.pen.color == gridColour) ++n;
        return n;
    };
    form.TAB_ParamPreferences.user().choose(1);
    form.OPT_Grid[3].user().click();
    form.CHK_ShowGrid.user().click();
    EXPECT_GT(gridLines(), 4);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.GridSize, 0);
}

TEST_F(WorkspacePreferencesWindowTest, LeavingTheLargeFileIconMethodClearsTheSharedIconImages) {
    // Each case gives the stored icon source, the entry chosen and the images left after OK.
    // Leaving source 2 empties the shared store; going from 0 to "Toolbox Icons Only" keeps its
    // one image.
    const struct {
        int16_t from;
        const char* chosen;
        int16_t iconsLeft;
    } cases[] = {{2, "Complete Icon Set", 0}, {0, "Toolbox Icons Only", 1}};
    for (const auto& c : cases) {
        // The store is shared between the cases, so it is emptied and given one image each time.
        // The ASSERT makes sure there is something to clear.
        WorkspaceWindowState().IconManager.ClearAllImages();
        int16_t key = 1001;
        int16_t rotation = 0;
        WorkspaceWindowState().IconManager.AddJctIcon(key, 5, 1, 1, rotation);
        ASSERT_EQ(WorkspaceWindowState().IconManager.NumIcons(), 1);
        model.PipeGroups().WorkspacePrefs.IconSource = c.from;
        WorkspacePreferenceForm form(OpenModel());
        form.Show();
        form.CMB_IconSource.user().choose(c.chosen);
        form.BTN_OK.user().click();
        EXPECT_EQ(WorkspaceWindowState().IconManager.NumIcons(), c.iconsLeft) << c.chosen;
        // The entries chosen are stored as 0 for "Complete Icon Set" and 1 for "Toolbox Icons
        // Only".
        EXPECT_EQ(model.PipeGroups().WorkspacePrefs.IconSource, c.from == 2 ? 0 : 1);
    }
    // The second case leaves its image behind, and later tests would find it.
    WorkspaceWindowState().IconManager.ClearAllImages();
}

// The one line of a sample-line box.
const platform::canvas::Primitive* onlyLine(const platform::canvas::Canvas& box) {
    // Null means either no line or more than one, so a box that was not cleared before its redraw
    // fails as well. The result points into the box's own items and is fetched anew after each
    // change.
    const platform::canvas::Primitive* found = nullptr;
    for (const auto& item : box.items())
        if (item.kind == platform::canvas::PrimitiveKind::Line) {
            if (found != nullptr) return nullptr;
            found = &item;
        }
    return found;
}

TEST_F(WorkspacePreferencesWindowTest, TheSampleLinesAndTheIconPictureFollowTheirChoices) {
    // Every value is set before the window opens, so the first check covers the samples drawn from
    // the record on opening.
    model.PipeGroups().WorkspacePrefs.PipeThickness = 4;
    model.PipeGroups().WorkspacePrefs.ClosedPipeStyle = 2;
    model.PipeGroups().WorkspacePrefs.GridSize = 2;
    model.PipeGroups().WorkspacePrefs.ShowGridLines = true;
    model.PipeGroups().WorkspacePrefs.GridLineStyle = 1;
    model.PipeGroups().WorkspacePrefs.IconSizePercent = 50;
    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    struct Expected {
        double width;
        int thicknessStyle, closedStyle, gridStyle;
    };
    auto check = [&form](const Expected& e, const std::string& step) {
        const auto* thickness = onlyLine(form.PIC_ThicknessSample);
        const auto* closed = onlyLine(form.PIC_ClosedStyleSample);
        const auto* grid = onlyLine(form.PIC_GridStyleSample);
        // A failed ASSERT leaves only this lambda, before the pointers are used; the test itself
        // goes on to its next step.
        ASSERT_TRUE(thickness && closed && grid) << step;
        EXPECT_DOUBLE_EQ(thickness->pen.width, e.width) << step;
        EXPECT_EQ(thickness->pen.style, e.thicknessStyle) << step;
        EXPECT_EQ(closed->pen.style, e.closedStyle) << step;
        EXPECT_EQ(grid->pen.style, e.gridStyle) << step;
    };
    // A recorded pen width is in twips, 15 to the pixel, so thickness 4 is expected as 60. Its
    // style stays 0, solid, whatever the other lists say.
    check({4 * 15.0, 0, 2, 1}, "opened");
    // A junction icon of 480 twips at half size, centred at (1650, 870) of its frame.
    EXPECT_EQ(form.IMG_IconSize.width(), 240);
    EXPECT_EQ(form.IMG_IconSize.left(), 1650 - 120);
    EXPECT_EQ(form.IMG_IconSize.top(), 870 - 120);
    EXPECT_FALSE(form.IMG_IconSize.picture().empty());
    // The label place picture has the same image as the icon size picture.
    EXPECT_EQ(form.IMG_LabelLocation.picture(), form.IMG_IconSize.picture());

    form.CMB_PipeThickness.user().choose("9");
    form.CMB_ClosedStyle.user().choose("Dash-Dot-Dot");
    check({9 * 15.0, 0, 4, 1}, "thickness and closed style chosen");
    form.OPT_IconSize[3].user().click();
    // A quarter of 480 is 120, and the left edge moves to 1650 - 60 = 1590, so the picture shrinks
    // about its centre.
    EXPECT_EQ(form.IMG_IconSize.width(), 120);
    EXPECT_EQ(form.IMG_IconSize.left(), 1650 - 60);
    form.TAB_ParamPreferences.user().choose(1);
    form.CMB_GridStyle.user().choose("Solid");
    // Only the grid's line changes in this step; the thickness and the closed style keep what was
    // chosen before.
    check({9 * 15.0, 0, 4, 0}, "grid style chosen");
    // The samples show the choices only: the record keeps its values until OK.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.PipeThickness, 4);
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.ClosedPipeStyle, 2);
}

TEST_F(WorkspacePreferencesWindowTest, TheColourGridsNamesColumnFitsItsLongestNameAndTheColoursTakeTheRest) {
    WorkspacePreferenceForm form(OpenModel());
    // Set before Show, because the columns are fitted to the grid's width when the window opens.
    form.GRD_ColorsDefined.setWidth(6000);
    form.Show();
    const platform::ui::Grid& grid = form.GRD_ColorsDefined;
    const int names = grid.colWidth(0);
    // With false the measure takes in the row names, with true only the heading; the next check
    // needs the first to be the larger.
    EXPECT_EQ(names, static_cast<int>(std::lround(OUTPUT::GetHeaderColumnWidth(grid, 0, false))));
    EXPECT_GT(names, static_cast<int>(std::lround(OUTPUT::GetHeaderColumnWidth(grid, 0, true))))
        << "wider than the heading \"Parameter\": the row names must show";
    // The colours get what is left, less seven pixels of 15 twips. With 2500 for the names that is
    // 6000 - 2500 - 105 = 3395.
    EXPECT_EQ(grid.colWidth(1), 6000 - names - 7 * 15);
}

// The database directory knows where a database went after its file was moved.
class MovedDatabase : public DatabaseFileLookup {
public:
    std::string GetDatabaseFileName(const std::string& description, const CScenarioManager*) const override {
        // Only the one description is known; any other gets an empty path.
        return description == "Plant DB" ? path : std::string();
    }
    std::string path;
};

TEST_F(WorkspacePreferencesWindowTest, TheDatabaseLoadFindsTheDatabasesFileWhereItIsNow) {
    CDatabaseObject database;
    database.Description = "Plant DB";
    // This file is never written, so a load that went by the stored name could not find the
    // values.
    database.FileName = (temp.path() / "gone.dat").string();
    database.DBField(5, 2);
    const int16_t index = DatabasesState().Databases.Add(database);
    MovedDatabase directory;
    directory.path = writeFile("moved.dat", "Plant DB\r\n[WORKSPACE PREFERENCES]\r\nPipe Thickness= 6\r\n");
    // Declared after directory, so the link is undone before the object it points to is destroyed.
    Link<DatabaseFileLookup>::Scoped directoryLink{&directory};

    WorkspacePreferenceForm form(OpenModel());
    form.Show();
    form.CHK_DB.user().click();
    form.BTN_OK.user().click();
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.PipeThickness, 6);
    // The load also corrects the entry, so that it now names the place where the file was found.
    EXPECT_EQ(DatabasesState().Databases(index).FileName, directory.path);
    // The move is dealt with silently: the user is told nothing about the old path.
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace shell_test
