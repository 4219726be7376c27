/*
 * Runs the Model Data window: it creates the tab strips, lists and grids, has them filled from the
 * model and stacks the general, pipe and junction sections. Loading only flags that a refresh is
 * needed; the next activation fills the tables, arranges them and clears the flag. A double click
 * on a table row opens that object's specifications and then refills as much as the edit calls
 * for. Menus, toolbars and the choice of view come through Link<ModelDataWindowShell>, which may
 * be null. The INPUTMOD functions work on the form passed to them, so they can also be called from
 * outside its events.
 */
#include "ui/modeldata/InputForm.h"
#include "platform/ui/HourglassPointer.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/Link.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelLinks.h"
#include "platform/ui/Screen.h"
#include "ui/modeldata/JunctionInputTables.h"
#include "ui/modeldata/ModelDataLists.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// In twips: on load the window stands 120 from the main window's left and top edges and is 240
// narrower and 1200 lower than its inner area.
constexpr int kPlacementTwips = 120;
constexpr int kWidthMarginTwips = 240;
constexpr int kHeightMarginTwips = 1200;

// The range is tested first, so the cast and the lookup see only valid type codes. The
// constructor, the load and GetInputControl all use this one test, which keeps grids and print
// sections in step.
bool offersJunctionType(int k) { return k >= 1 && k <= kMaxJctTypeCode && Version::IsJctTypeAvailable(static_cast<int16_t>(k)) != 0; }

// The leading integer of a cell ("12 - Winter" gives 12); 0 when there is none.
int16_t leadingNumber(const std::string& text) {
    // from_chars does not skip leading blanks, hence the trimming. It stops at the first character
    // that is no digit, and a text such as "Base" leaves an error and gives 0.
    const std::string_view view = TextBasics::trimmedView(text);
    int value = 0;
    const auto result = std::from_chars(view.data(), view.data() + view.size(), value);
    return result.ec == std::errc() ? static_cast<int16_t>(value) : int16_t{0};
}

// The number the model now holds at a list index, counted from 1. An index outside the list or an
// empty junction entry gives 0 instead of an access past the end.
int16_t objectNumber(const Model& model, bool isPipe, int16_t index) {
    if (isPipe) return index >= 1 && static_cast<size_t>(index) < model.PipeList().Pipes.size() ? model.PipeList().Pipes[static_cast<size_t>(index)].Number() : 0;
    if (index >= 1 && static_cast<size_t>(index) < model.JunctionList().Junctions.size() && model.JunctionList().Junctions[static_cast<size_t>(index)])
        return model.JunctionList().Junctions[static_cast<size_t>(index)]->Number();
    return 0;
}

void bringForward(Control* control) {
    // GRD_JctInputGrid returns null for a type without a grid, and ShowSelectedJctTab passes that
    // on unchecked.
    if (!control) return;
    control->setVisible(true);
    // The controls of a section all lie on the same rectangle, so being visible is not enough: the
    // chosen one must also be on top.
    control->ZOrder(0);
}

// With no tab selected the first one counts. The strip must hold at least one tab before tabTag
// reads it, which is why the callers test count() first.
int selectedTab(const TabStrip& strip) { return strip.selectedItem() < 1 ? 1 : strip.selectedItem(); }

int tabTag(const TabStrip& strip) {
    const std::string& tag = strip.tab(selectedTab(strip)).tag;
    int value = 0;
    const std::string_view view = TextBasics::trimmedView(tag);
    // A tag without a number leaves 0, which ShowSelectedJctTab takes as the transient list; a tag
    // "5" means the grid of junction type 5.
    std::from_chars(view.data(), view.data() + view.size(), value);
    return value;
}

}  // namespace

InputForm::InputForm(Model model) : Form("InputForm", "Model Data"), model_(model) {
    setMDIChild(true);
    // Each entry holds a name, whether it is in use at the start, and the kind of control behind
    // it: 0 none, 1 a list, 2 a grid. GetInputControl finds the control by position in these
    // tables, so a reordering here must be repeated there.
    general_ = {{{"Model Reference Information", true, 0},
                 {"General", true, 1},
                 {"Notes", false, 1},
                 {"Goal Seek and Control", true, 1}}};
    pipe_ = {{{"Pipe Input Table", true, 2}, {"Pipe Fittings & Losses", true, 2}, {"Detailed Pipe Summary", false, 1}}};
    // Type k sits in element k - 1; GetInputControl adds the 1 back. A type that is not offered
    // keeps its place, unused, so that the later ones do not shift.
    for (int k = 1; k <= NumPrintFormatJunction; ++k) {
        PrintFormatSection& section = junction_[static_cast<size_t>(k - 1)];
        section.ControlType = 2;
        section.Use = offersJunctionType(k);
        if (section.Use) section.Name = COMPDATA::GetJunctionTypeName(static_cast<int16_t>(k)) + " Table";
    }
    special_ = {{{"Constraint Set Summary", true, 1},
                 {"Range Set Summary", true, 1},
                 {"Linking Summary", true, 1},
                 {"Cost Database Summary", true, 1}}};
    // ShowSelectedGeneralTab and ShowSelectedPipeTab choose by tab position, so the order of these
    // calls must match their switches.
    TBS_MDGeneral.Add(-1, "General", "General");
    TBS_MDGeneral.Add(-1, "Notes", "Notes");
    TBS_MDGeneral.Add(-1, "Goal Seek and Control", "Goal Seek and Control");
    TBS_MDPipes.Add(-1, "Pipe Input Table", "Pipes");
    // The caption doubles the ampersand because a single one would mark an access key; the key
    // text keeps it single.
    TBS_MDPipes.Add(-1, "Pipe Fittings & Losses", "Pipe Fittings && Losses");
    TBS_MDPipes.Add(-1, "Detailed Pipe Summary", "Pipe Detail Summary");
    // Element 1 of the junction grids belongs to the window's design; the others come with the load.
    if (offersJunctionType(1)) jctGrids_[1] = std::make_unique<Grid>(this, "GRD_JctInputGrid", 1);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::Resize, [this](EventArgs&) { Form_Resize(); });
    on(Event::QueryUnload, [this](EventArgs& args) { Form_QueryUnload(args); });
    // Lets the form see a key before the focused control does, which Form_KeyDown depends on.
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& args) { Form_KeyDown(args); });
    on(Event::GotFocus, [](EventArgs&) {
        if (ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get()) shell->UpdatePrimaryWindowTools();
    });
    TBS_MDGeneral.on(Event::Click, [this](EventArgs&) { INPUTMOD::ShowSelectedGeneralTab(*this); });
    TBS_MDPipes.on(Event::Click, [this](EventArgs&) { INPUTMOD::ShowSelectedPipeTab(*this); });
    TBS_MDJunctions.on(Event::Click, [this](EventArgs&) { INPUTMOD::ShowSelectedJctTab(*this); });
    LST_GeneralNotes.on(Event::Click, [this](EventArgs&) { GeneralListClick(); });
    LST_GeneralVQK.on(Event::Click, [this](EventArgs&) { GeneralListClick(); });
    LST_GeneralInput.on(Event::LostFocus, [this](EventArgs&) { LST_GeneralInput_LostFocus(); });
    GRD_PipeInput.on(Event::DblClick, [this](EventArgs&) { GridDoubleClick(GRD_PipeInput, 0); });
    GRD_PipeLossInput.on(Event::DblClick, [this](EventArgs&) { GridDoubleClick(GRD_PipeLossInput, 0); });
}

// Null for a code out of range, for a type that is not offered and, except for type 1, for any
// type before the load has run.
Grid* InputForm::GRD_JctInputGrid(int jctType) const {
    return jctType >= 1 && jctType <= kMaxJctTypeCode ? jctGrids_[static_cast<size_t>(jctType)].get() : nullptr;
}

// Indexed by type code: element 0 and the types without a grid stay null instead of being left
// out, so callers must test each entry.
std::vector<Grid*> InputForm::JctInputGrids() const {
    std::vector<Grid*> grids(jctGrids_.size(), nullptr);
    for (size_t k = 1; k < jctGrids_.size(); ++k) grids[k] = jctGrids_[k].get();
    return grids;
}

// Finds the control behind a print section; index counts from 0 within the section. List, grid and
// strip are cleared first, so null means there is none. special is only ever set to true, so the
// caller must pass it in as false.
void InputForm::GetInputControl(int sectionType, int index, ListBox*& list, Grid*& grid, TabStrip*& tabStrip,
                                bool& special) const {
    // The method is const but hands out controls that the caller may change.
    auto* self = const_cast<InputForm*>(this);
    list = nullptr;
    grid = nullptr;
    tabStrip = nullptr;
    switch (sectionType) {
    case 0:
        tabStrip = &self->TBS_MDGeneral;
        if (index == 0) special = true;
        else if (index == 1) list = &self->LST_GeneralInput;
        else if (index == 2) list = &self->LST_GeneralNotes;
        else if (index == 3) list = &self->LST_GeneralVQK;
        break;
    case 1:
        tabStrip = &self->TBS_MDPipes;
        if (index == 0) grid = &self->GRD_PipeInput;
        else if (index == 1) grid = &self->GRD_PipeLossInput;
        else if (index == 2) list = &self->LST_PipeDetail;
        break;
    case 2:
        tabStrip = &self->TBS_MDJunctions;
        // Index 0 is junction type 1 and index 26 is type 27. A type that is not offered leaves
        // grid null.
        if (index >= 0 && index <= 26 && offersJunctionType(index + 1)) grid = GRD_JctInputGrid(index + 1);
        break;
    case 3:
        // These summary lists are the shell's, not this form's: the tab strip stays null, and
        // without a shell the list does too.
        if (ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get())
            list = shell->OptimizationSummaryList(model_, static_cast<int16_t>(index));
        break;
    default: break;
    }
}

void InputForm::Form_Load() {
    // Keeps Form_Resize from arranging the window if the Move below raises a resize before the
    // grids exist.
    IsLoading = true;
    for (Control* control : std::initializer_list<Control*>{&TBS_MDGeneral, &LST_GeneralInput, &LST_GeneralNotes,
                                                            &LST_GeneralVQK, &TBS_MDPipes, &GRD_PipeInput,
                                                            &GRD_PipeLossInput, &LST_PipeDetail, &TBS_MDJunctions,
                                                            &LST_JunctionTransientInput})
        control->setVisible(false);
    // Without an owner the window keeps the size it has.
    if (Form* main = owner()) {
        Move(kPlacementTwips, kPlacementTwips, std::max(0, main->scaleWidth() - kWidthMarginTwips),
             std::max(0, main->scaleHeight() - kHeightMarginTwips));
    }
    for (int k = 1; k <= kMaxJctTypeCode; ++k) {
        if (!offersJunctionType(k)) continue;
        // Element 1 may exist already from the constructor and must not be replaced.
        if (!jctGrids_[static_cast<size_t>(k)]) jctGrids_[static_cast<size_t>(k)] = std::make_unique<Grid>(this, "GRD_JctInputGrid", k);
        Grid& grid = *jctGrids_[static_cast<size_t>(k)];
        // The grid of type 12 gets the tag "312". The junction tabs differ here: their tag is the
        // plain type code.
        grid.setTag(std::to_string(300 + k));
        grid.setVisible(false);
        // The handler keeps a reference to the grid, which holds because the grid lives on the
        // heap and only its pointer is stored in jctGrids_.
        grid.on(Event::DblClick, [this, k, &grid](EventArgs&) { GridDoubleClick(grid, static_cast<int16_t>(k)); });
    }
    LST_JunctionTransientInput.setTabStops({15, 75});
    // Nothing is filled yet; the next Form_Activate sees the flag and does it.
    ModelDataState().ModelDataRefreshNeeded = true;
    IsLoading = false;
}

// The main window's command bar sees every key first, so that its shortcuts work here; it acts on the key press
// (offering the release as well would press a tool twice). F10 loads a developer tool layout when the program's
// folder holds one; a layout that cannot be read leaves the bar as it was.
void InputForm::Form_KeyDown(EventArgs& args) {
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    if (!shell) return;
    CommandBar* bar = shell->MainCommandBar();
    // A key that the bar has used is set to 0 so that the focused control does not act on it as
    // well.
    if (bar && bar->preHandleKey(args.keyCode, args.shift)) {
        args.keyCode = 0;
        args.shift = 0;
        return;
    }
    constexpr int kF10 = 121;
    if (args.keyCode != kF10) return;
    // Any F10 that the bar leaves alone shows the tool, whether or not a layout file is found.
    shell->SetToolVisible(kDeveloperTool, true);
    const std::string folder = shell->ProgramFolder();
    // With an error code is_regular_file reports false instead of throwing. The file name is
    // appended directly, so ProgramFolder has to end with a separator.
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_regular_file(folder + "DEVELOPER.TB", error)) {
        if (bar) bar->loadLayout(folder + "DEVELOPER.TB");
        shell->SetupAllToolbarCombos();
        shell->ReadRecentFiles();
    }
    screen().setMousePointer(vbDefault);
}

void InputForm::Form_Activate() {
    const Model& model = model_;
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    if (shell) shell->SetPrimaryWindowActive(kModelDataWindowCode);
    {
        // The busy pointer lasts for this block only and is gone before the menus are updated.
        HourglassPointer busy;
        if (ModelDataState().ModelDataRefreshNeeded) {
            INPUTMOD::RefreshModelDataWindow(model, *this);
            INPUTMOD::ArrangeModelDataWindow(model, *this);
            // Cleared last: if the arranging throws, the flag stays set and the next activation
            // tries again.
            ModelDataState().ModelDataRefreshNeeded = false;
        }
    }
    // The shell is asked again instead of being taken at its word from above, so the menus change
    // only if this window still counts as the active one.
    if (shell && shell->PrimaryWindowActive() == kModelDataWindowCode) {
        shell->UpdateMenusForWindow(kModelDataWindowCode);
        shell->UpdatePrimaryWindowTools();
    }
}

void InputForm::Form_Resize() {
    const Model& model = model_;
    if (IsLoading || windowState() == vbMinimized) return;
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    // While the shell has the layout tool disabled, a resize leaves the sections as they are.
    // Without a shell they are always arranged.
    if (shell && !shell->IsToolEnabled(kModelDataLayoutTool)) return;
    INPUTMOD::ArrangeModelDataWindow(model, *this);
}

// The close box keeps the window, minimised; it goes only with the program.
void InputForm::Form_QueryUnload(EventArgs& args) {
    if (args.mode != vbFormControlMenu) return;
    setWindowState(vbMinimized);
    args.cancel = true;
}

void InputForm::GeneralListClick() {
    // Clicks that arrive while the window is hidden leave the undo state and the edit menus alone.
    if (!visible()) return;
    if (ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get()) {
        shell->SetUndoState(0, -1);
        shell->UpdateEditMenus();
    }
}

void InputForm::LST_GeneralInput_LostFocus() {
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    // The selection is dropped when the focus moves within this window, but kept when another
    // primary window has become the active one.
    if (shell && shell->PrimaryWindowActive() != kModelDataWindowCode) return;
    for (int i = 0; i < LST_GeneralInput.listCount(); ++i) LST_GeneralInput.setSelected(i, false);
}

// jctType 0 stands for the two pipe tables. After the specifications have been shown there are
// three outcomes: a jump to another object refills whole tables, an unchanged object number
// refreshes one row, and a changed number refills the tables of that kind.
void InputForm::GridDoubleClick(Grid& grid, int16_t jctType) {
    const Model& model = model_;
    const bool isPipe = jctType == 0;
    const int row = grid.currentRow();
    if (row < 0 || row >= grid.rows()) return;
    const int16_t index = static_cast<int16_t>(grid.rowData(row));
    // Read before the specifications open, since the edit may change the model's lists. If the row
    // shows "12 - Winter" and the model still has 12 at this index afterwards, the row is enough;
    // if it has 15 there, the row's object is no longer the same.
    const int16_t shownNumber = grid.cols() > 0 ? leadingNumber(grid.textMatrix(row, 0)) : int16_t{0};
    // The header and the ancestor rows belong to no object of the current scenario.
    if (index < 1) return;
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    // Cleared first, so that a value above 0 after the call can only have been set during it.
    JumpToPipeIndex = 0;
    JumpToJctIndex = 0;
    if (shell) shell->ShowObjectSpecifications(model, isPipe, index);
    // The sorted lists are rebuilt before any table is filled, as in RefreshModelDataWindow.
    INPUTMOD::BuildSortedObjectLists(model);

    if (JumpToPipeIndex > 0 || JumpToJctIndex > 0) {
        HourglassPointer busy;
        // The side that was clicked is always refilled, the other only if the jump led there: from
        // a pipe row with JumpToJctIndex at 5 both are, with only JumpToPipeIndex set just the
        // pipes.
        if (isPipe || JumpToPipeIndex > 0) INPUTMOD::FillPipeTables(model, GRD_PipeInput, GRD_PipeLossInput, LST_PipeDetail);
        if (!isPipe || JumpToJctIndex > 0) {
            INPUTMOD::FillJctTables(model, TBS_MDJunctions, JctInputGrids());
            INPUTMOD::FillJctTransientList(model, *this);
        }
        INPUTMOD::FillModelDataNotes(model, LST_GeneralNotes);
        INPUTMOD::ArrangeModelDataWindow(model, *this);
    } else {
        if (objectNumber(model, isPipe, index) == shownNumber) {
            if (isPipe) {
                // The click may have come from the losses table, so the row is looked up in the
                // input table by its index. Row 0 is the header.
                for (int r = 1; r < GRD_PipeInput.rows(); ++r)
                    if (GRD_PipeInput.rowData(r) == index) {
                        INPUTMOD::RefreshPipeRow(model, GRD_PipeInput, GRD_PipeLossInput, LST_PipeDetail, r);
                        break;
                    }
            } else {
                INPUTMOD::RefreshJctRow(model, jctType, grid, row);
                INPUTMOD::ShowSelectedJctTab(*this);
            }
        } else {
            HourglassPointer busy;
            if (isPipe) {
                INPUTMOD::FillPipeTables(model, GRD_PipeInput, GRD_PipeLossInput, LST_PipeDetail);
                INPUTMOD::ShowSelectedPipeTab(*this);
            } else {
                INPUTMOD::FillJctTables(model, TBS_MDJunctions, JctInputGrids());
                INPUTMOD::ShowSelectedJctTab(*this);
            }
        }
        INPUTMOD::FillModelDataNotes(model, LST_GeneralNotes);
    }
    JumpToPipeIndex = 0;
    JumpToJctIndex = 0;
    if (shell) {
        // A pending change redraws the workspace; otherwise only the pipe handles are hidden.
        if (PipesState().WorkspaceRedrawNeeded) shell->UpdateWorkspaceGraphics();
        else shell->HidePipeHandles();
    }
    screen().setMousePointer(vbDefault);
}

namespace INPUTMOD {

void ShowSelectedGeneralTab(InputForm& form) {
    TabStrip& strip = form.TBS_MDGeneral;
    // A hidden strip means that its section is not on show, so none of its lists may come forward.
    if (!strip.visible() || strip.count() == 0) return;
    // Only the list behind the chosen tab stands on the page.
    for (Control* list : std::initializer_list<Control*>{&form.LST_GeneralInput, &form.LST_GeneralNotes, &form.LST_GeneralVQK})
        list->setVisible(false);
    switch (selectedTab(strip)) {
    case 1: bringForward(&form.LST_GeneralInput); break;
    case 2: bringForward(&form.LST_GeneralNotes); break;
    case 3: bringForward(&form.LST_GeneralVQK); break;
    default: break;
    }
}

void ShowSelectedPipeTab(InputForm& form) {
    TabStrip& strip = form.TBS_MDPipes;
    if (!strip.visible() || strip.count() == 0) return;
    form.GRD_PipeInput.setVisible(false);
    form.GRD_PipeLossInput.setVisible(false);
    form.LST_PipeDetail.setVisible(false);
    switch (selectedTab(strip)) {
    case 1: bringForward(&form.GRD_PipeInput); break;
    case 2: bringForward(&form.GRD_PipeLossInput); break;
    case 3: bringForward(&form.LST_PipeDetail); break;
    default: break;
    }
}

// Unlike the other two, this one hides nothing. Callers that need the other grids out of sight
// must hide them first, as the refresh and the arranging do; otherwise the chosen grid merely lies
// on top.
void ShowSelectedJctTab(InputForm& form) {
    TabStrip& strip = form.TBS_MDJunctions;
    if (!strip.visible() || strip.count() == 0) return;
    const int tag = tabTag(strip);
    if (tag > 0) bringForward(form.GRD_JctInputGrid(tag));
    else bringForward(&form.LST_JunctionTransientInput);
}

namespace {

// A table that fails part way stays as far as it got; the other tables are still built.
template <class Step>
void runStep(Step step) {
    // Only exceptions derived from std::exception are held back here; anything else still ends the
    // refresh.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Every step is guarded separately, so a failure in the pipe tables does not keep the junctions or
// the notes from being filled.
void RefreshModelDataWindow(const Model& model, InputForm& form) {
    HourglassPointer busy;
    runStep([&] { BuildSortedObjectLists(model); });
    runStep([&] { FillPipeTables(model, form.GRD_PipeInput, form.GRD_PipeLossInput, form.LST_PipeDetail); });
    runStep([&] { FillJctTables(model, form.TBS_MDJunctions, form.JctInputGrids()); });
    runStep([&] { FillJctTransientList(model, form); });
    runStep([&] { FillModelDataGeneral(model, form.LST_GeneralInput); });
    runStep([&] { FillModelDataNotes(model, form.LST_GeneralNotes); });
    runStep([&] { FillGoalSeekModelDataTab(model, form.TBS_MDGeneral, form.LST_GeneralVQK); });
    // Each table is shown again once it is filled; of a section's tables only the one behind its chosen tab stays in
    // sight, as after the window was arranged (a refresh alone, after Model Data Control, left the pipes' detail
    // list over the Pipes tab's table).
    ShowSelectedGeneralTab(form);
    if (model.PipeList().NumPipes > 0) ShowSelectedPipeTab(form);
    if (model.JunctionList().NumJcts > 0 && form.TBS_MDJunctions.visible()) {
        // Needed because ShowSelectedJctTab does not hide the grids of the other tabs.
        for (Grid* grid : form.JctInputGrids())
            if (grid) grid->setVisible(false);
        form.LST_JunctionTransientInput.setVisible(false);
        ShowSelectedJctTab(form);
    }
}

namespace {

// Covers the inside of the tab page. The client offsets are relative to the strip, so its own
// position is added: a strip at 45 with a client left of 30 puts the control at 75.
void placeOver(Control& control, const TabStrip& strip) {
    control.Move(strip.left() + strip.clientLeft(), strip.top() + strip.clientTop(), strip.clientWidth(),
                 strip.clientHeight());
}

}  // namespace

// Lays out the sections that the chosen view shows, from top to bottom, then brings the control
// behind each selected tab forward. It fills nothing, so the tables must be up to date already.
void ArrangeModelDataWindow(const Model& model, InputForm& form) {
    HourglassPointer busy;
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    int16_t choice = shell ? shell->ModelDataViewChoice() : int16_t{0};
    // Without a shell, or with a choice outside 1 to 4, all three sections are shown.
    if (choice < 1 || choice > 4) choice = static_cast<int16_t>(ModelDataView::GeneralPipesJunctions);
    const auto view = static_cast<ModelDataView>(choice);
    const bool showGeneral = view == ModelDataView::GeneralPipesJunctions || view == ModelDataView::GeneralOnly;
    const bool showPipes = view == ModelDataView::GeneralPipesJunctions || view == ModelDataView::PipesAndJunctions ||
                           view == ModelDataView::PipesOnly;
    const bool showJunctions = view == ModelDataView::GeneralPipesJunctions ||
                               view == ModelDataView::PipesAndJunctions || view == ModelDataView::JunctionsOnly;

    // The strip has to be the first element of each list, since the loop below places everything
    // from element 1 on over it.
    std::vector<Control*> generalControls{&form.TBS_MDGeneral, &form.LST_GeneralInput, &form.LST_GeneralNotes,
                                          &form.LST_GeneralVQK};
    std::vector<Control*> pipeControls{&form.TBS_MDPipes, &form.GRD_PipeInput, &form.GRD_PipeLossInput,
                                       &form.LST_PipeDetail};
    std::vector<Control*> jctControls{&form.TBS_MDJunctions, &form.LST_JunctionTransientInput};
    for (Grid* grid : form.JctInputGrids())
        if (grid) jctControls.push_back(grid);

    // While the main window is minimised nothing is moved or shown.
    if (!(shell && shell->MainWindowMinimized())) {
        const int pixelX = screen().twipsPerPixelX(), pixelY = screen().twipsPerPixelY();
        const int clientWidth = form.scaleWidth(), clientHeight = form.scaleHeight();
        struct Section { TabStrip* strip; std::vector<Control*>* controls; bool shown; };
        Section sections[] = {{&form.TBS_MDGeneral, &generalControls, showGeneral},
                              {&form.TBS_MDPipes, &pipeControls, showPipes},
                              {&form.TBS_MDJunctions, &jctControls, showJunctions}};
        const int count = showGeneral + showPipes + showJunctions;
        const int usable = clientHeight - 2 * pixelY;
        // Example with three sections, a client height of 9030 and 15 twips per pixel: 9000 is
        // usable and the share is 3000. The strips start at 30, 3060 and 6090.
        const int share = count == 3 ? usable / 3 : count == 2 ? usable / 2 : usable;
        int top = 2 * pixelY, placed = 0;
        for (Section& section : sections) {
            if (!section.shown) {
                for (Control* control : *section.controls) control->setVisible(false);
                continue;
            }
            ++placed;
            // The last section takes what is left, which absorbs the gaps and the rounding: in
            // that example 9030 - 6090 = 2940 instead of 3000.
            const int height = placed == count ? clientHeight - top : share;
            section.strip->Move(3 * pixelX, top, std::max(0, clientWidth - 6 * pixelX), std::max(0, height));
            for (size_t i = 1; i < section.controls->size(); ++i) placeOver(*(*section.controls)[i], *section.strip);
            // Must come before the ShowSelected calls below, which do nothing while the strip is
            // hidden.
            section.strip->setVisible(true);
            top += height + 2 * pixelY;
        }
        if (showGeneral) ShowSelectedGeneralTab(form);
        if (showPipes) {
            // Without pipes the strip goes as well, but the other sections do not grow, because
            // the shares were worked out before.
            if (model.PipeList().NumPipes > 0) ShowSelectedPipeTab(form);
            else for (Control* control : pipeControls) control->setVisible(false);
        }
        if (showJunctions) {
            if (model.JunctionList().NumJcts > 0) {
                // Only the grid behind the selected tab shows; a type without a tab keeps its grid hidden.
                for (Grid* grid : form.JctInputGrids())
                    if (grid) grid->setVisible(false);
                form.LST_JunctionTransientInput.setVisible(false);
                ShowSelectedJctTab(form);
            } else {
                for (Control* control : jctControls) control->setVisible(false);
            }
        }
        // If the Notes or Goal Seek tab is chosen, the general list has just been hidden, and the
        // focus stays where it is.
        if ((view == ModelDataView::GeneralPipesJunctions || view == ModelDataView::GeneralOnly) &&
            form.LST_GeneralInput.visible() && form.LST_GeneralInput.enabled())
            form.LST_GeneralInput.SetFocus();
    }
    // An arranging done before the window is shown must not make it the primary window.
    if (form.visible() && shell) {
        shell->SetUndoState(0, -1);
        shell->UpdateEditMenus();
        shell->SetPrimaryWindow(kModelDataWindowCode);
    }
}

// Refills the goal seek list if this window is the active one, redraws the workspace if that is
// active, and otherwise only notes that a redraw is due. GridDoubleClick is one place that acts on
// that note.
void ShowGoalSeekChange(const Model& model, InputForm* form) {
    constexpr int16_t kWorkspaceWindowCode = 1;
    ModelDataWindowShell* shell = Link<ModelDataWindowShell>::get();
    // Without a shell this is 0, which keeps the workspace branch, where the shell is used
    // unchecked, from being reached with a null pointer.
    const int16_t active = shell ? shell->PrimaryWindowActive() : int16_t{0};
    if (active == kModelDataWindowCode && form != nullptr)
        FillGoalSeekModelDataTab(model, form->TBS_MDGeneral, form->LST_GeneralVQK);
    else if (active == kWorkspaceWindowCode)
        shell->UpdateWorkspaceGraphics();
    else
        PipesState().WorkspaceRedrawNeeded = true;
}

}  // namespace INPUTMOD
