/*
 * Drives the Model Data window through simulated user actions against a small model of three pipes
 * and three junctions. The window's requests to the main window go to a recording shell, so a test
 * checks both what the controls show and the log of calls that led there. Refreshing, redrawing,
 * preferences and sort order live in program-wide state; the fixture sets that state before each
 * test and puts it back afterwards. Most tests set the refresh flag, get a built window from the
 * fixture, clear the log, act once and then compare.
 */
#include "ui/modeldata/InputForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/CScenarioManager.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelDataTable.h"
#include "model/pipes/PipeModelLinks.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "ui/modeldata/GoalSeekManager.h"
#include "ui/modeldata/ModelDataCopy.h"
#include "ui/modeldata/ModelDataLists.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

// Registered through a Link for the length of a test, so that code asking for the number of output
// digits gets a fixed answer instead of one that depends on program settings.
class InputDigits : public PipeModelDataDigits {
public:
    int16_t OutputDigits() const override { return 3; }
};

// Records what the window asks of the main window; a dialog opened from the window runs `dialog`.
class RecordingShell : public ModelDataWindowShell {
public:
    // The raw number is passed on unchecked, which lets a test hand the window a choice outside
    // ModelDataView, such as 9.
    int16_t ModelDataViewChoice() const override { return view; }
    bool MainWindowMinimized() const override { return minimized; }
    bool IsToolEnabled(int32_t) const override { return true; }
    int16_t PrimaryWindowActive() const override { return active; }
    // Stored and not logged: PrimaryWindowActive then answers with what activation wrote, and the
    // call log stays free of it.
    void SetPrimaryWindowActive(int16_t code) override { active = code; }
    void SetPrimaryWindow(int16_t code) override { calls.push_back("primary " + std::to_string(code)); }
    void UpdateMenusForWindow(int16_t code) override { calls.push_back("menus " + std::to_string(code)); }
    void UpdatePrimaryWindowTools() override { calls.push_back("tools"); }
    void SetUndoState(int16_t undo, int16_t redo) override {
        calls.push_back("undo " + std::to_string(undo) + " " + std::to_string(redo));
    }
    void UpdateEditMenus() override { calls.push_back("edit menu"); }
    // The log entry is made before the dialog runs, so the opened object is the first entry
    // whatever the dialog does. The dialog runs inside this call, so its changes to the model are
    // in place when the window continues.
    void ShowObjectSpecifications(const Model&, bool isPipe, int16_t index) override {
        calls.push_back(std::string(isPipe ? "pipe " : "junction ") + std::to_string(index));
        if (dialog) dialog();
    }
    void UpdateWorkspaceGraphics() override { calls.push_back("redraw"); }
    void HidePipeHandles() override { calls.push_back("hide handles"); }
    // The same list is returned for every section; only the log entry tells which index was asked
    // for.
    platform::ui::ListBox* OptimizationSummaryList(const Model&, int16_t index) override {
        calls.push_back("summary " + std::to_string(index));
        return &summaryList;
    }
    platform::ui::CommandBar* MainCommandBar() override { return bar; }
    std::string ProgramFolder() const override { return folder; }
    void SetToolVisible(int32_t toolId, bool visible) override {
        calls.push_back("tool " + std::to_string(toolId) + (visible ? " shown" : " hidden"));
    }
    void SetupAllToolbarCombos() override { calls.push_back("combos"); }
    void ReadRecentFiles() override { calls.push_back("recent"); }
    // Null until a test sets it, and not owned here: the test that sets it keeps the bar alive.
    platform::ui::CommandBar* bar = nullptr;
    std::string folder;
    int16_t view = 0;
    bool minimized = false;
    int16_t active = 0;
    std::function<void()> dialog;
    std::vector<std::string> calls;
    // Must stay declared before summaryList, whose constructor takes this form's address. Members
    // are built in declaration order and destroyed in reverse, so the form also outlives its list.
    platform::ui::Form summaryForm{"OptSummaryForm"};
    platform::ui::ListBox summaryList{&summaryForm, "LST_Summary"};
};

// Holds the model, the two registered links and the window under test. The model is a const
// handle, yet the pieces it gives out can be changed, which is how tests edit pipes and junctions
// behind the window's back.
class InputFormTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    InputFormTest() {
        // The scenario manager must exist before its current path is set two lines below.
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        // Preferences are program-wide, so they start from default values here and not from what
        // an earlier test left.
        ModelDataState().ModelDataPrefs = ModelDataPreferences{};
        // Creates the template junction that the next line dereferences.
        CreateTemplateJct();
        JunctionsProgramState().TemplateJct->SetMDDefaults();
        // With the parameters cleared and only parameter 1 switched on, the pipe grid has a known
        // layout: the tests read the number in column 0 and the name in column 1.
        PipeTemplateState().TemplatePipe.ClearAllMDParams();
        PipeTemplateState().TemplatePipe.SetMDParam(1, true);
        const int16_t branch = code(JctTypeCode::Branch), bend = code(JctTypeCode::Bend);
        // Type, number and model index. The numbers are deliberately out of step with the indexes:
        // the branch grid sorts by number, so 7 (index 3) comes in row 1 and 21 (index 1) in row
        // 2.
        const std::tuple<int16_t, int16_t, int16_t> placements[] = {{branch, 21, 1}, {bend, 3, 2}, {branch, 7, 3}};
        // The per-type count is raised first and its new value becomes the junction's index within
        // its type: branch 21 gets 1, the bend gets 1, branch 7 gets 2. This relies on the counts
        // starting at zero, to which the destructor returns them.
        for (const auto& [type, number, index] : placements)
            placed(type, number, index)->JctTypeIndex = ++model.JunctionList().NumJctsOfType[static_cast<size_t>(type)];
        model.JunctionList().NumJcts = 3;
        // Slot 0 is a placeholder and real pipes start at index 1, so 30 "Main" is index 1, 4
        // "Feed" is 2 and 12 "Spur" is 3. Sorted by number, the rows are Feed, Spur, Main.
        model.PipeList().Pipes.assign(1, CPipe{});
        const std::pair<int16_t, const char*> pipes[] = {{30, "Main"}, {4, "Feed"}, {12, "Spur"}};
        for (const auto& [number, name] : pipes) {
            model.PipeList().Pipes.emplace_back();
            model.PipeList().Pipes.back().PipeIndex = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
            model.PipeList().Pipes.back().Number(number);
            model.PipeList().Pipes.back().Name(name);
        }
        model.PipeList().NumPipes = 3;
        // Cleared last, so a test that finds the flag set knows that it or the window set it.
        ModelDataState().ModelDataRefreshNeeded = false;
    }
    ~InputFormTest() override {
        // The window goes first, while the managers and the model data it was built on still
        // exist.
        form.reset();
        model.Files().ScenarioManager.reset();
        model.FoundationPiece().RawDataManager.reset();
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
        model.JunctionList().NumJctsOfType.fill(0);
        PipeTemplateState().TemplatePipe.SetMDDefaults();
        ModelDataState().ModelDataRefreshNeeded = false;
        PipesState().WorkspaceRedrawNeeded = false;
        // The sort tables are program-wide too; they shrink back to their unused entry 0 so that
        // no index from this test's model remains.
        ModelDataState().SortedPipeNumber.assign(1, 0);
        ModelDataState().SortedPipeIndex.assign(1, 0);
        ModelDataState().SortedJctNumber.assign(1, 0);
        ModelDataState().SortedJctIndex.assign(1, 0);
    }
    // The window as the program has it after start-up and a first activation.
    InputForm& shownForm() {
        // Replaces any window from an earlier call, so references to that one end here.
        form = std::make_unique<InputForm>(OpenModel());
        form->Show();
        // When showing the window has already rebuilt it, the flag is clear and nothing is left to
        // do. Otherwise the rebuild is done here, tables first and arrangement second, and the
        // flag is cleared, so the caller gets a clear flag either way.
        if (!ModelDataState().ModelDataRefreshNeeded) return *form;
        INPUTMOD::RefreshModelDataWindow(OpenModel(), *form);
        INPUTMOD::ArrangeModelDataWindow(OpenModel(), *form);
        ModelDataState().ModelDataRefreshNeeded = false;
        return *form;
    }
    // Looks a pipe up by its displayed number, since its row moves when pipes are renumbered. Row
    // 0 is the header and is skipped; -1 means no row shows the number. A window must exist.
    int pipeRow(int16_t number) const {
        for (int r = 1; r < form->GRD_PipeInput.rows(); ++r)
            if (form->GRD_PipeInput.textMatrix(r, 0) == std::to_string(number)) return r;
        return -1;
    }

    InputDigits digits;
    // Declared after the object it registers, so the registration ends before that object is
    // destroyed. The shell and its scope follow the same order.
    Link<PipeModelDataDigits>::Scoped digitsScope{&digits};
    RecordingShell shell;
    Link<ModelDataWindowShell>::Scoped shellScope{&shell};
    std::unique_ptr<InputForm> form;
};

TEST_F(InputFormTest, PrintSectionsAndTheControlOfEach) {
    InputForm& window = shownForm();
    EXPECT_EQ(window.caption(), "Model Data");
    EXPECT_EQ(window.PrintFormatGeneralName(0), "Model Reference Information");
    EXPECT_EQ(window.PrintFormatGeneralControlType(0), 0);
    EXPECT_FALSE(window.PrintFormatGeneralUse(2));
    EXPECT_EQ(window.PrintFormatPipeName(1), "Pipe Fittings & Losses");
    EXPECT_FALSE(window.PrintFormatPipeUse(2));
    // Junction sections are numbered from 0 and type codes from 1, hence the subtraction.
    EXPECT_EQ(window.PrintFormatJunctionName(code(JctTypeCode::Branch) - 1),
              COMPDATA::GetJunctionTypeName(code(JctTypeCode::Branch)) + " Table");
    EXPECT_EQ(window.PrintFormatJunctionName(17), "");  // code 18 is not offered
    EXPECT_FALSE(window.PrintFormatJunctionUse(17));
    EXPECT_EQ(window.PrintFormatSpecialName(3), "Cost Database Summary");
    EXPECT_TRUE(window.PrintReference);
    EXPECT_FALSE(window.PrintSectionNewPage);
    EXPECT_EQ(window.MarginLeft, -1);

    // What one section should yield. A null control with a strip set is an index without a
    // control, such as junction 27 or -999; special tells the model reference block apart from
    // those.
    struct Case { int type; int index; const platform::ui::Control* control; const platform::ui::TabStrip* strip; bool special; };
    const Case cases[] = {
        {0, 0, nullptr, &window.TBS_MDGeneral, true},
        {0, 1, &window.LST_GeneralInput, &window.TBS_MDGeneral, false},
        {0, 3, &window.LST_GeneralVQK, &window.TBS_MDGeneral, false},
        {0, 4, nullptr, &window.TBS_MDGeneral, false},
        {1, 0, &window.GRD_PipeInput, &window.TBS_MDPipes, false},
        {1, 1, &window.GRD_PipeLossInput, &window.TBS_MDPipes, false},
        {1, 2, &window.LST_PipeDetail, &window.TBS_MDPipes, false},
        {2, code(JctTypeCode::Branch) - 1, window.GRD_JctInputGrid(code(JctTypeCode::Branch)), &window.TBS_MDJunctions, false},
        {2, -999, nullptr, &window.TBS_MDJunctions, false},
        {2, 27, nullptr, &window.TBS_MDJunctions, false},
        {2, 17, nullptr, &window.TBS_MDJunctions, false},
        {3, 2, &shell.summaryList, nullptr, false},
    };
    for (const Case& c : cases) {
        platform::ui::ListBox* list = nullptr;
        platform::ui::Grid* grid = nullptr;
        platform::ui::TabStrip* strip = nullptr;
        bool special = false;
        window.GetInputControl(c.type, c.index, list, grid, strip, special);
        // At most one of the two pointers is expected to be set. If neither is, the null grid
        // pointer becomes the result and matches a null entry in the table.
        const platform::ui::Control* got = list ? static_cast<platform::ui::Control*>(list) : grid;
        EXPECT_EQ(got, c.control) << c.type << "/" << c.index;
        EXPECT_EQ(strip, c.strip) << c.type << "/" << c.index;
        EXPECT_EQ(special, c.special) << c.type << "/" << c.index;
    }
    // Holds because the special section is the table's last case; a case added after it that also
    // asks the shell would change the final entry.
    EXPECT_EQ(shell.calls.back(), "summary 2");
}

TEST_F(InputFormTest, JunctionGridsAreCreatedForOfferedTypesTaggedAndHidden) {
    form = std::make_unique<InputForm>(OpenModel());
    InputForm& window = *form;
    // Loaded without being shown, so the state checked below comes from loading alone and not from
    // an activation.
    window.Load();
    ASSERT_NE(window.GRD_JctInputGrid(1), nullptr);
    // The tag is 300 plus the type code: 301 for type 1, 326 for type 26.
    EXPECT_EQ(window.GRD_JctInputGrid(1)->tag(), "301");
    EXPECT_EQ(window.GRD_JctInputGrid(26)->tag(), "326");
    EXPECT_EQ(window.GRD_JctInputGrid(18), nullptr);
    EXPECT_EQ(window.GRD_JctInputGrid(28), nullptr);
    EXPECT_FALSE(window.GRD_JctInputGrid(26)->visible());
    // The fixture left this flag clear, so loading must have set it. That makes the next
    // activation build the tables.
    EXPECT_TRUE(ModelDataState().ModelDataRefreshNeeded);
}

TEST_F(InputFormTest, ActivationRebuildsOnlyWhenTheModelChanged) {
    ModelDataState().ModelDataRefreshNeeded = true;
    form = std::make_unique<InputForm>(OpenModel());
    form->Show();
    form->raise(platform::ui::Event::Activate);
    EXPECT_FALSE(ModelDataState().ModelDataRefreshNeeded);
    EXPECT_EQ(shell.active, kModelDataWindowCode);
    // The header row and three pipes.
    EXPECT_EQ(form->GRD_PipeInput.rows(), 4);
    // Pipes were added as 30, 4, 12; the grid lists them in ascending number order.
    EXPECT_EQ(form->GRD_PipeInput.textMatrix(1, 0), "4");
    EXPECT_EQ(form->LST_GeneralNotes.list(0), "=============== SCENARIO ===============");
    EXPECT_EQ(shell.calls.back(), "tools");

    // Nothing changed since: a second activation keeps the tables as they are.
    model.PipeList().Pipes[2].Name("Renamed");
    // The refresh flag was not set with the rename, so the grid must still show the old name. Code
    // that changes the model has to set the flag for an activation to pick the change up.
    form->raise(platform::ui::Event::Activate);
    EXPECT_EQ(form->GRD_PipeInput.textMatrix(1, 1), "Feed");
}

TEST_F(InputFormTest, SectionsAreStackedByTheViewChoiceAndEmptyOnesHidden) {
    // Fixes the screen metrics for this test, because the expected positions are exact twip
    // values.
    platform::ui::ScopedScreen metrics{platform::ui::ScreenMetrics{}};
    ModelDataState().ModelDataRefreshNeeded = true;
    InputForm& window = shownForm();
    // Client area 12000 x 9000 twips at 15 twips per pixel.
    window.setWidth(12000 + 8 * 15);
    // The extra 31 pixels, 465 twips, are what the frame takes from the height; the check below
    // confirms that 9000 remain inside.
    window.setHeight(9000 + (23 + 8) * 15);
    ASSERT_EQ(window.scaleHeight(), 9000);
    struct Geometry { int top; int height; };
    struct Case { int16_t view; Geometry general, pipes, junctions; };  // height 0: hidden
    // Sections share 8970 twips, the height less a top margin of 30, and keep 30 between them.
    // Three sections get 2990 each, so the tops are 30, 30 + 2990 + 30 = 3050 and 6070. The last
    // one ends at the bottom edge: 9000 - 6070 = 2930. With two sections it is 4485, then 9000 -
    // 4545 = 4455. The unknown choice 9 gives the same result as 0.
    const Case cases[] = {
        {0, {30, 2990}, {3050, 2990}, {6070, 2930}},
        {9, {30, 2990}, {3050, 2990}, {6070, 2930}},
        {1, {0, 0}, {30, 4485}, {4545, 4455}},
        {2, {0, 0}, {30, 8970}, {0, 0}},
        {3, {0, 0}, {0, 0}, {30, 8970}},
        {4, {30, 8970}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        shell.view = c.view;
        INPUTMOD::ArrangeModelDataWindow(OpenModel(), window);
        const std::pair<const platform::ui::TabStrip*, Geometry> strips[] = {
            {&window.TBS_MDGeneral, c.general}, {&window.TBS_MDPipes, c.pipes}, {&window.TBS_MDJunctions, c.junctions}};
        for (const auto& [strip, expected] : strips) {
            EXPECT_EQ(strip->visible(), expected.height > 0) << c.view << " " << strip->name();
            // The place of a hidden strip is not part of the contract, so only its visibility is
            // checked.
            if (expected.height == 0) continue;
            EXPECT_EQ(strip->left(), 45) << c.view;
            // A margin of 45 twips on each side.
            EXPECT_EQ(strip->width(), 12000 - 90) << c.view;
            EXPECT_EQ(strip->top(), expected.top) << c.view << " " << strip->name();
            EXPECT_EQ(strip->height(), expected.height) << c.view << " " << strip->name();
        }
    }
    // "General Only" hides every pipe and junction control; the pipe grid lies over its strip's client area.
    EXPECT_FALSE(window.GRD_PipeInput.visible());
    EXPECT_FALSE(window.LST_JunctionTransientInput.visible());
    EXPECT_TRUE(window.LST_GeneralInput.visible());
    shell.view = 2;
    INPUTMOD::ArrangeModelDataWindow(OpenModel(), window);
    // The strip's client area begins below its tabs, so the grid is offset by clientTop and leaves
    // the tabs uncovered.
    EXPECT_EQ(window.GRD_PipeInput.top(), window.TBS_MDPipes.top() + window.TBS_MDPipes.clientTop());
    EXPECT_EQ(window.GRD_PipeInput.height(), window.TBS_MDPipes.clientHeight());
    EXPECT_TRUE(window.GRD_PipeInput.visible());
    EXPECT_EQ(shell.calls.back(), "primary 2");

    // A model without pipes keeps the Pipes section hidden in every arrangement.
    model.PipeList().NumPipes = 0;
    for (const int16_t view : {0, 1, 2}) {
        shell.view = view;
        INPUTMOD::ArrangeModelDataWindow(OpenModel(), window);
        EXPECT_FALSE(window.TBS_MDPipes.visible()) << view;
        EXPECT_FALSE(window.GRD_PipeInput.visible()) << view;
    }
    // Pipes are restored and arranged alone first, so that the strip is visible before the
    // minimised case. Had the next arrangement taken effect, choice 4 would have hidden it.
    model.PipeList().NumPipes = 3;
    shell.view = 2;
    INPUTMOD::ArrangeModelDataWindow(OpenModel(), window);
    // Nothing moves while the main window is minimised.
    shell.view = 4;
    shell.minimized = true;
    INPUTMOD::ArrangeModelDataWindow(OpenModel(), window);
    EXPECT_TRUE(window.TBS_MDPipes.visible());
}

TEST_F(InputFormTest, TabsShowTheirControls) {
    ModelDataState().ModelDataRefreshNeeded = true;
    InputForm& window = shownForm();
    // Tabs count from 1: the third pipe tab is the detail list, the first the input grid.
    window.TBS_MDPipes.user().choose(3);
    EXPECT_TRUE(window.LST_PipeDetail.visible());
    EXPECT_FALSE(window.GRD_PipeInput.visible());
    EXPECT_FALSE(window.GRD_PipeLossInput.visible());
    window.TBS_MDPipes.user().choose(1);
    EXPECT_TRUE(window.GRD_PipeInput.visible());

    const int transient = window.TBS_MDJunctions.findKey("Junction Transient Data");
    // A key that is found gives an index of at least 1. Stopping here keeps the test from choosing
    // a tab that does not exist.
    ASSERT_GT(transient, 0);
    window.TBS_MDJunctions.user().choose(transient);
    EXPECT_TRUE(window.LST_JunctionTransientInput.visible());
    // Branches and bends keep no extended-time data here.
    ASSERT_EQ(window.LST_JunctionTransientInput.listCount(), 1);
    EXPECT_EQ(window.LST_JunctionTransientInput.list(0), "No transient data");
    // A junction tab's key is the type's name followed by " Table", the same text as its print
    // section name.
    const int branch = window.TBS_MDJunctions.findKey(COMPDATA::GetJunctionTypeName(code(JctTypeCode::Branch)) + " Table");
    ASSERT_GT(branch, 0);
    window.TBS_MDJunctions.user().choose(branch);
    EXPECT_TRUE(window.GRD_JctInputGrid(code(JctTypeCode::Branch))->visible());
}

// Model Data refreshed alone (as after OK in Model Data Control, the ancestor display chosen) shows of each section
// only the table behind its chosen tab: the pipes' detail list stood over the Pipes tab's table.
TEST_F(InputFormTest, ARefreshShowsOnlyTheTablesOfTheChosenTabs) {
    ModelDataState().ModelDataRefreshNeeded = true;
    InputForm& window = shownForm();
    // Both display types are tried on one window, so the second pass also shows that nothing from
    // the first stays visible.
    for (const int16_t display : {int16_t{1}, int16_t{0}}) {
        SCOPED_TRACE(display);
        ModelDataState().ModelDataPrefs.MDDisplayType = display;
        INPUTMOD::RefreshModelDataWindow(OpenModel(), window);
        EXPECT_TRUE(window.GRD_PipeInput.visible());
        EXPECT_FALSE(window.GRD_PipeLossInput.visible());
        EXPECT_FALSE(window.LST_PipeDetail.visible());
        EXPECT_TRUE(window.LST_GeneralInput.visible());
        EXPECT_FALSE(window.LST_GeneralNotes.visible());
        // The junctions' tabs are made anew: the first is chosen, and its table alone shows.
        const platform::ui::TabStrip& strip = window.TBS_MDJunctions;
        // A strip without a selection reports less than 1; its first tab then counts as chosen.
        const int chosen = strip.selectedItem() < 1 ? 1 : strip.selectedItem();
        // Each junction table's tab carries its type code as text in its tag, which leads to the
        // grid of that type.
        const platform::ui::Grid* shown = window.GRD_JctInputGrid(std::stoi(strip.tab(chosen).tag));
        ASSERT_NE(shown, nullptr);
        // The list is indexed by type code and holds null where no type is offered, hence the
        // check in the loop.
        for (platform::ui::Grid* grid : window.JctInputGrids())
            if (grid) {
                EXPECT_EQ(grid->visible(), grid == shown) << grid->name();
            }
        EXPECT_FALSE(window.LST_JunctionTransientInput.visible());
    }
    ModelDataState().ModelDataPrefs.MDDisplayType = 0;
}

TEST_F(InputFormTest, DoubleClicksOpenTheRowsObjectAndRefreshWhatItChanged) {
    ModelDataState().ModelDataRefreshNeeded = true;
    InputForm& window = shownForm();
    platform::ui::Grid& grid = window.GRD_PipeInput;

    // The header row belongs to no object.
    shell.calls.clear();
    // The dialog would be logged if the click were taken for a pipe, so an empty log shows that it
    // was ignored.
    grid.user().doubleClick(0, 1);
    EXPECT_TRUE(shell.calls.empty());

    // Same number: only the pipe's own row is rewritten.
    shell.calls.clear();
    // Two pipes change but only index 1 was opened. The other rename reveals how much the window
    // rewrites: "Feed" staying in its row means a single row was updated.
    shell.dialog = [this] {
        model.PipeList().Pipes[1].Name("Main Line");  // the pipe that was opened
        model.PipeList().Pipes[2].Name("Changed elsewhere");
        PipesState().WorkspaceRedrawNeeded = false;
    };
    grid.user().doubleClick(pipeRow(30), 1);
    // The shell is given the model index 1, not the pipe's number 30.
    EXPECT_EQ(shell.calls.front(), "pipe 1");
    EXPECT_EQ(grid.textMatrix(pipeRow(30), 1), "Main Line");
    EXPECT_EQ(grid.textMatrix(pipeRow(4), 1), "Feed");
    // With no redraw pending after the dialog, the window only hides the pipe handles; with one
    // pending it redraws the workspace, as in the next case.
    EXPECT_EQ(shell.calls.back(), "hide handles");

    // Renumbered: the pipe tables are rebuilt in the new order.
    shell.calls.clear();
    // Renumbering 12 to 1 moves the pipe from row 2 to row 1, which rewriting one row could not
    // show. The full rebuild also picks up the earlier rename, now in row 2.
    shell.dialog = [this] {
        model.PipeList().Pipes[3].Number(1);
        PipesState().WorkspaceRedrawNeeded = true;
    };
    grid.user().doubleClick(pipeRow(12), 1);
    EXPECT_EQ(grid.textMatrix(1, 0), "1");
    EXPECT_EQ(grid.textMatrix(1, 1), "Spur");
    EXPECT_EQ(grid.textMatrix(2, 1), "Changed elsewhere");
    EXPECT_EQ(shell.calls.back(), "redraw");
    PipesState().WorkspaceRedrawNeeded = false;

    // A jump to a junction rebuilds the junction tables as well.
    platform::ui::Grid& branches = *window.GRD_JctInputGrid(code(JctTypeCode::Branch));
    ASSERT_EQ(branches.textMatrix(1, 0), "7");
    // Stands for a dialog that was opened on a pipe and then jumped to junction 3. Raising that
    // junction from 7 to 40 puts it behind 21, so the branch rows swap only if the junction tables
    // are rebuilt too.
    shell.dialog = [&window, this] {
        model.JunctionList().Junctions[3]->Number(model.JunctionList(), model.RawData(), 40);
        window.JumpToJctIndex = 3;
    };
    grid.user().doubleClick(1, 1);
    EXPECT_EQ(branches.textMatrix(1, 0), "21");
    EXPECT_EQ(branches.textMatrix(2, 0), "40");
    // The window resets the jump index once it is handled; left set, it would count as a jump for
    // the next object opened.
    EXPECT_EQ(window.JumpToJctIndex, 0);

    // An ancestor row (row data 0) opens nothing.
    shell.calls.clear();
    // A row's data holds the index of its object, and 0 means none. The dialog is still set, so an
    // opened object would show in the log.
    grid.setRowData(1, 0);
    grid.user().doubleClick(1, 1);
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(InputFormTest, JunctionDoubleClickRefreshesItsRow) {
    ModelDataState().ModelDataRefreshNeeded = true;
    InputForm& window = shownForm();
    platform::ui::Grid& branches = *window.GRD_JctInputGrid(code(JctTypeCode::Branch));
    // Both branches are renamed, but only junction 1 is opened. Its row must change while the
    // other keeps its old text.
    shell.dialog = [this] {
        model.JunctionList().Junctions[1]->Name("Split");
        model.JunctionList().Junctions[3]->Name("Other");
        PipesState().WorkspaceRedrawNeeded = false;
    };
    // The name column is looked up by its heading because its position depends on the displayed
    // parameters.
    const int nameColumn = [&] {
        for (int c = 1; c < branches.cols(); ++c)
            if (branches.textMatrix(0, c).find("Name") != std::string::npos) return c;
        return -1;
    }();
    ASSERT_GT(nameColumn, 0);
    const std::string before = branches.textMatrix(1, nameColumn);
    window.TBS_MDJunctions.user().choose(
        window.TBS_MDJunctions.findKey(COMPDATA::GetJunctionTypeName(code(JctTypeCode::Branch)) + " Table"));
    shell.calls.clear();
    // Row 2 holds branch 21, which is model index 1, since branch 7 sorts ahead of it.
    branches.user().doubleClick(2, 1);
    EXPECT_EQ(shell.calls.front(), "junction 1");
    EXPECT_EQ(branches.textMatrix(2, nameColumn), "Split");
    EXPECT_EQ(branches.textMatrix(1, nameColumn), before);
}

TEST_F(InputFormTest, CloseBoxMinimisesAndCopyResetsTheUndoState) {
    ModelDataState().ModelDataRefreshNeeded = true;
    InputForm& window = shownForm();
    // False means the close was refused: the window stays loaded with its contents and is
    // minimised instead.
    EXPECT_FALSE(window.user().close());
    EXPECT_TRUE(window.isLoaded());
    EXPECT_EQ(window.windowState(), platform::ui::vbMinimized);

    shell.calls.clear();
    INPUTMOD::CopyGridSelectionAsText(window);
    // The copy reports undo state 2 and redo 0, and only then is the Edit menu updated from them.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"undo 2 0", "edit menu"}));
    window.TBS_MDGeneral.user().choose(2);
    shell.calls.clear();
    // Choosing a line in a general list clears the undo state but passes -1 for redo, which leaves
    // that one unchanged.
    window.LST_GeneralNotes.user().choose(0);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"undo 0 -1", "edit menu"}));
}

TEST_F(InputFormTest, KeysReachTheMainCommandBarFirstAndF10LoadsTheDeveloperLayout) {
    using platform::ui::Event;
    using platform::ui::EventArgs;
    InputForm& window = shownForm();
    platform::ui::Form main("MainForm", "Main");
    platform::ui::CommandBar bar(&main, "ABR_Main");
    bar.addTool(77, "Run");
    bar.setShortcut(77, 116, 0);  // F5
    int pressed = 0;
    // Adds 1 only for tool 77, so a click of another tool would not be counted.
    bar.on(Event::Click, [&](EventArgs& args) { pressed += args.item == 77; });
    shell.bar = &bar;
    testsupport::TempFolder folder;
    // The layout's file name is appended directly, so the folder must end with a separator.
    shell.folder = folder.path().string() + "/";
    int reached = 0;
    // Counts the keys that get past the command bar: 116 is taken by the shortcut, while 117
    // belongs to no tool and arrives here.
    window.LST_GeneralInput.on(Event::KeyDown, [&](EventArgs&) { ++reached; });

    // The bar's shortcut takes the key; the list never sees it.
    window.LST_GeneralInput.user().key(116);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(reached, 0);
    window.LST_GeneralInput.user().key(117);
    EXPECT_EQ(reached, 1);

    // F10 without a layout file only shows the developer tool.
    shell.calls.clear();
    window.LST_GeneralInput.user().key(121);
    // The tool is shown before the layout is looked for, so this entry appears even without a
    // file. The combos and recent files are refreshed only after a layout was loaded.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"tool 2000 shown"}));

    // A layout in which the Run tool is hidden: its shortcut no longer acts.
    {
        // The layout is written from a separate bar with the same tool id, so the main bar can
        // change only by loading the file.
        platform::ui::Form other("OtherForm");
        platform::ui::CommandBar layout(&other, "ABR_Layout");
        layout.addTool(77, "Run");
        layout.setShortcut(77, 116, 0);
        layout.setToolVisible(77, false);
        ASSERT_TRUE(layout.saveLayout(shell.folder + "DEVELOPER.TB"));
    }
    shell.calls.clear();
    window.LST_GeneralInput.user().key(121);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"tool 2000 shown", "combos", "recent"}));
    EXPECT_FALSE(bar.tool(77).visible);
    window.LST_GeneralInput.user().key(116);
    EXPECT_EQ(pressed, 1);
    // The pointer must be back to its default once loading has ended.
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
}

// Goal seek data that cannot be read.
class BrokenGoalSeek : public GoalSeekManager {
public:
    // Throws at the first count asked for, so filling the goal seek list fails before a line is
    // added.
    int16_t NumVariables() const override { throw std::runtime_error("goal seek data unreadable"); }
    int16_t NumGoals() const override { return 0; }
    int16_t NumAppliedUniqueVariables(bool) override { return 0; }
    int16_t NumAppliedGoals(bool) override { return 0; }
    const CvqkVariable& VariableObj(int16_t) const override { throw std::out_of_range("no variable"); }
    const CvqkGoal& GoalObj(int16_t) const override { throw std::out_of_range("no goal"); }
    std::string GetVariableParameterName(int16_t, int16_t) const override { return {}; }
    std::string GetGoalParameterName(int16_t, int16_t) const override { return {}; }
};

TEST_F(InputFormTest, ATableThatFailsLeavesTheOthersBuilt) {
    BrokenGoalSeek broken;
    Link<GoalSeekManager>::Scoped scope(&broken);
    form = std::make_unique<InputForm>(OpenModel());
    form->Load();
    // The error must stay within the refresh. Each table is filled on its own, so the pipe grid
    // and the other general lists are complete and only the goal seek list is empty.
    EXPECT_NO_THROW(INPUTMOD::RefreshModelDataWindow(OpenModel(), *form));
    EXPECT_EQ(form->GRD_PipeInput.rows(), 4);
    EXPECT_GT(form->LST_GeneralInput.listCount(), 0);
    EXPECT_GT(form->LST_GeneralNotes.listCount(), 0);
    EXPECT_EQ(form->LST_GeneralVQK.listCount(), 0);
}

// Goal seek data whose counts a test changes between two looks.
class CountedGoalSeek : public GoalSeekManager {
public:
    int16_t variables = 0, goals = 0;
    // With these counts at zero there is no variable or goal to list, and the throwing accessors
    // below expose a request for one. Only the applied counts vary.
    int16_t NumVariables() const override { return 0; }
    int16_t NumGoals() const override { return 0; }
    int16_t NumAppliedUniqueVariables(bool) override { return variables; }
    int16_t NumAppliedGoals(bool) override { return goals; }
    const CvqkVariable& VariableObj(int16_t) const override { throw std::out_of_range("no variable"); }
    const CvqkGoal& GoalObj(int16_t) const override { throw std::out_of_range("no goal"); }
    std::string GetVariableParameterName(int16_t, int16_t) const override { return {}; }
    std::string GetGoalParameterName(int16_t, int16_t) const override { return {}; }
};

TEST_F(InputFormTest, AGoalSeekChangeReachesTheActiveWindowOnly) {
    CountedGoalSeek goalSeek;
    Link<GoalSeekManager>::Scoped scope(&goalSeek);
    InputForm& window = shownForm();
    const std::string appliedGoals = "Total Number of Applied Goals In This Scenario = ";
    ASSERT_EQ(window.LST_GeneralVQK.list(3), appliedGoals + "0");
    struct Case {
        int16_t active;
        const char* listed;  // the goal count the goal seek tab then shows
        bool redrawn, marked;
    };
    // The active window decides which one thing happens: Model Data refills its tab, the workspace
    // (1) redraws at once, and another window (3) leaves the workspace marked for later. In the
    // last two cases the tab keeps its old count.
    const Case cases[] = {{kModelDataWindowCode, "2", false, false}, {1, "0", true, false}, {3, "0", false, true}};
    for (const Case& c : cases) {
        // The tab shows no goal; then the manager's OK applies two.
        goalSeek.goals = 0;
        // Each case starts from a tab filled with zero goals, so a "2" can come only from the call
        // under test.
        INPUTMOD::FillGoalSeekModelDataTab(OpenModel(), window.TBS_MDGeneral, window.LST_GeneralVQK);
        goalSeek.goals = 2;
        shell.calls.clear();
        shell.active = c.active;
        PipesState().WorkspaceRedrawNeeded = false;
        INPUTMOD::ShowGoalSeekChange(OpenModel(), &window);
        EXPECT_EQ(window.LST_GeneralVQK.list(3), appliedGoals + c.listed) << c.active;
        EXPECT_EQ(shell.calls == std::vector<std::string>{"redraw"}, c.redrawn) << c.active;
        EXPECT_EQ(PipesState().WorkspaceRedrawNeeded, c.marked) << c.active;
    }
    // Without a Model Data window the workspace is only marked.
    shell.active = kModelDataWindowCode;
    PipesState().WorkspaceRedrawNeeded = false;
    // Model Data is recorded as active, but without a form there is no tab to fill, so the call
    // falls back to marking the workspace.
    INPUTMOD::ShowGoalSeekChange(OpenModel(), nullptr);
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);
}

}  // namespace
