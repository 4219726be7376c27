// The display, zoom, size and scale dialogs of the workspace.
#include "ui/workspace/dialogs/WorkspaceViewForms.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "platform/canvas/BoxPicture.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/common/Junction.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// Show codes of the workspace: as a line or an icon, a solid box, an outline, not shown.
constexpr int16_t kShownAsIcon = 5;
constexpr int16_t kSolidBox = 9;
constexpr int16_t kOutline = 8;
constexpr int16_t kNotShown = 0;

// The five-character mark prefix with the x in the column (none for −1).
std::string markPrefix(int column) {
    // The x replaces a tab, so the prefix stays five characters long whatever the column: column 1
    // gives tab, x, tab, tab, tab. shift() and MarkColumn() rely on this fixed length to tell the
    // marks from the object's own text.
    std::string prefix(5, '\t');
    if (column >= 0) prefix[static_cast<size_t>(column)] = 'x';
    return prefix;
}

// The close box acts as Cancel.
void cancelOnCloseBox(Form& form) {
    // Only the close box sets the flag; an Unload() called by the OK button passes through here
    // without turning into a cancel.
    form.on(Event::QueryUnload, [&form](EventArgs& e) {
        if (e.mode == vbFormControlMenu) form.Cancelled = true;
    });
}

// May be null, so each caller tests the pointer before using it and then goes without the
// workspace's part of the work.
WorkspaceActions* workspaceViewFormsActions() { return WorkspaceActionsLink::get(); }

// The width of the control's average character, in twips: the unit of a list's tab stops is a quarter of it.
int averageCharacter(const Control& control) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Never less than 1, because markStops() divides by the result.
    return std::max(1, screen().textWidth(letters, control.font()) / static_cast<int>(letters.size()));
}

// The width of a row of headings with the gap after each.
int headingsWidth(ControlArray<Label>& headings, int count) {
    // Called with a rising count it gives the right edge of each heading in turn, which is what
    // the tab stops are made from.
    int width = 0;
    for (int i = 0; i < count; ++i) width += preferredSize(headings[i]).width + spacing::kGap;
    return width;
}

}  // namespace

// --- Display Pipes and Junctions ---

WorkspaceDisplayForm::WorkspaceDisplayForm(Model model) : Form("WorkspaceDisplayForm", "Display Pipes and Junctions"), model_(model) {
    FRA_Pipes.setCaption("Pipe &Display Options");
    FRA_Jcts.setCaption("Junction Displa&y Options");
    BTN_PShiftLeft.setCaption("<< &Shift");
    BTN_PShiftRight.setCaption("Shi&ft >>");
    BTN_JShiftLeft.setCaption("&<< Shift");
    BTN_JShiftRight.setCaption("Shift >&>");
    const char* const pipeButtons[] = {"&All", "&None", "&Invert", "&Workspace", "S&pecial..."};
    const char* const jctButtons[] = {"A&ll", "N&one", "I&nvert", "Wor&kspace", "Spe&cial..."};
    // The position of a button is its meaning: selectRows() gets this index and takes 0 to 2 as
    // all, none and invert, 3 as the workspace's selection and 4 as the special dialog. Reordering
    // the captions means changing selectRows() too.
    for (int i = 0; i < 5; ++i) {
        BTN_SelectPipes[i].setCaption(pipeButtons[i]);
        BTN_SelectJcts[i].setCaption(jctButtons[i]);
        BTN_SelectPipes[i].setContainer(&FRA_Pipes);
        BTN_SelectJcts[i].setContainer(&FRA_Jcts);
    }
    LBL_PipeHeading[0].setCaption(" As a &Line");
    LBL_PipeHeading[1].setCaption(" Don't Show Pipe ");
    LBL_JctHeading[0].setCaption(" As an Icon");
    LBL_JctHeading[1].setCaption(" As a Solid Bo&x");
    LBL_JctHeading[2].setCaption(" As an Outline");
    LBL_JctHeading[3].setCaption(" Don't Show Junction");
    for (int i : {0, 1}) {
        LBL_Total[i].setCaption("Total:");
        LBL_PipeHeading[i].setContainer(&FRA_Pipes);
    }
    for (int i : {0, 1, 2, 3}) LBL_JctHeading[i].setContainer(&FRA_Jcts);
    // In the total and shown labels index 0 belongs to the junctions and 1 to the pipes, although
    // pipes come first on the form. The layout below and updateShownLabels() follow the same
    // order.
    LBL_Shown[0].setCaption("Shown as icons:");
    LBL_Shown[1].setCaption("Shown as line:");
    // Several rows can be selected at once, and the shift buttons then move the mark of each of
    // them.
    for (ListBox* list : {&LST_ShowPipes, &LST_ShowJcts}) list->setMultiSelect(vbMultiSelectSimple);
    LST_ShowPipes.setContainer(&FRA_Pipes);
    LST_ShowJcts.setContainer(&FRA_Jcts);
    for (CommandButton* b : {&BTN_PShiftLeft, &BTN_PShiftRight}) b->setContainer(&FRA_Pipes);
    for (CommandButton* b : {&BTN_JShiftLeft, &BTN_JShiftRight}) b->setContainer(&FRA_Jcts);
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // Each list under the headings of its mark columns, its buttons below it, and its counts each beside its caption
    // (laid out from their order, the counts stood under their captions and the headings under the buttons).
    const auto listBlock = [](Frame& box, ControlArray<Label>& headings, int count, int nameRoom, ListBox& list, CommandButton& left,
                              CommandButton& right, ControlArray<CommandButton>& select, Label& total, Label& totalNumber,
                              Label& shown, Label& shownNumber) {
        std::vector<LayoutNode> heads;
        for (int i = 0; i < count; ++i) heads.push_back(item(headings[i]));
        // Wide enough for the marks, the number and a name (a junction's with its type) of `nameRoom` characters.
        const int width = headingsWidth(headings, count) + nameRoom * averageCharacter(list);
        // The list takes the spare height when the form grows, while the headings, buttons and
        // counts keep theirs.
        return frame(box, {row(std::move(heads)), grow(item(list, width, -1)), row({item(left), item(right), item(select[0]), item(select[1])}),
                           row({item(select[2]), item(select[3]), item(select[4])}), field(total, totalNumber),
                           field(shown, shownNumber)});
    };
    declareLayout(*this, column({row({listBlock(FRA_Pipes, LBL_PipeHeading, 2, 35, LST_ShowPipes, BTN_PShiftLeft, BTN_PShiftRight,
                                                BTN_SelectPipes, LBL_Total[1], LBL_TotalNum[1], LBL_Shown[1], LBL_ShownNum[1]),
                                      listBlock(FRA_Jcts, LBL_JctHeading, 4, 48, LST_ShowJcts, BTN_JShiftLeft, BTN_JShiftRight,
                                                BTN_SelectJcts, LBL_Total[0], LBL_TotalNum[0], LBL_Shown[0], LBL_ShownNum[0])}),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 559);
    cancelOnCloseBox(*this);
    // The rows are listed before updateShownLabels(), because listing is what counts the shown
    // objects. The totals come from the model and do not change while the form is open; the shown
    // counts follow each shift.
    on(Event::Load, [this](EventArgs&) {
        HourglassPointer hourglass;
        LST_ShowPipes.setTabStops(markStops(LST_ShowPipes, LBL_PipeHeading, 2));
        LST_ShowJcts.setTabStops(markStops(LST_ShowJcts, LBL_JctHeading, 4));
        ListPipeDisplayStates();
        ListJctDisplayStates();
        LBL_TotalNum[0].setCaption(std::to_string(model_.JunctionList().NumJcts));
        LBL_TotalNum[1].setCaption(std::to_string(model_.PipeList().NumPipes));
        updateShownLabels();
        CommonControls::CenterFormUpperThird(*this);
    });
    BTN_PShiftLeft.on(Event::Click, [this](EventArgs&) { shift(true, true); });
    BTN_PShiftRight.on(Event::Click, [this](EventArgs&) { shift(true, false); });
    BTN_JShiftLeft.on(Event::Click, [this](EventArgs&) { shift(false, true); });
    BTN_JShiftRight.on(Event::Click, [this](EventArgs&) { shift(false, false); });
    // One handler serves the whole row of buttons; e.index tells which was clicked.
    BTN_SelectPipes.on(Event::Click, [this](EventArgs& e) { selectRows(true, e.index); });
    BTN_SelectJcts.on(Event::Click, [this](EventArgs& e) { selectRows(false, e.index); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { ok(); });
    // Nothing has to be undone here: shifting and selecting touch only the list rows, and the
    // model is not written before ok().
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Unload();
    });
}

std::vector<int> WorkspaceDisplayForm::markStops(const ListBox& list, ControlArray<Label>& headings, int count) {
    // Tab stops are in quarters of the list's average character: each mark column as wide as its heading and the gap
    // after it, so that a row's mark stands under the heading of its column; the number follows the last heading, the
    // name after room for a number.
    const int character = averageCharacter(list);
    // The count must be at least 1, since the padding below repeats the last stop. With an average
    // character of 100 twips and headings of 900 and 1500 twips, gaps included, the stops are 36
    // and 96, then 96 and 96 to fill up to four, and 116 for the name.
    std::vector<int> stops;
    // Multiplying by 4 before dividing keeps the rounding down to a quarter of a character rather
    // than a whole one.
    for (int i = 1; i <= count; ++i) stops.push_back(headingsWidth(headings, i) * 4 / character);
    while (stops.size() < 4) stops.push_back(stops.back());
    // Twenty quarters leave room for about five average characters of number before the name
    // starts.
    stops.push_back(stops.back() + 20);
    return stops;
}

// Reads the mark back from the row text, which is the only place where a choice is kept until OK.
// Only the first four characters are searched, so an x in an object's name is not taken for a
// mark; -1 means the row has none.
int WorkspaceDisplayForm::MarkColumn(const std::string& row) {
    const size_t at = row.substr(0, 4).find('x');
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void WorkspaceDisplayForm::ListPipeDisplayStates() {
    PIPEMod::FillPipeListBox(model_.PipeList(), LST_ShowPipes, false, false);
    LST_ShowPipes.setListIndex(-1);
    // Listing starts the count anew, so it matches the rows even if the list is filled a second
    // time.
    shownPipes_ = 0;
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
        // The item data is the pipe's index in the model's list, not its number.
        const int16_t code = model_.PipeList().Pipes[static_cast<size_t>(LST_ShowPipes.itemData(i))].ShowOnWorkspace;
        // A code other than these two gets no mark. Such a row is then passed over by shift() and
        // by ok(), so the pipe keeps its code.
        const int column = code == kShownAsIcon ? 0 : code == kNotShown ? 1 : -1;
        if (code == kShownAsIcon) ++shownPipes_;
        // The prefix is put before the text the fill has written; later steps still find the
        // object through the row's item data.
        LST_ShowPipes.setList(i, markPrefix(column) + LST_ShowPipes.list(i));
    }
}

void WorkspaceDisplayForm::ListJctDisplayStates() {
    Junction::FillJunctionList(model_, LST_ShowJcts, 0, false, 0, false, false, true, true);
    LST_ShowJcts.setListIndex(-1);
    shownJcts_ = 0;
    for (int i = 0; i < LST_ShowJcts.listCount(); ++i) {
        const int16_t code = model_.JunctionList().Junctions[static_cast<size_t>(LST_ShowJcts.itemData(i))]->ShowOnWorkspace;
        // The columns follow the headings, not the size of the codes: 5, 9, 8 and 0 become columns
        // 0, 1, 2 and 3, and any other code leaves the row unmarked.
        const int column = code == kShownAsIcon ? 0 : code == kSolidBox ? 1 : code == kOutline ? 2 : code == kNotShown ? 3 : -1;
        if (code == kShownAsIcon) ++shownJcts_;
        LST_ShowJcts.setList(i, markPrefix(column) + LST_ShowJcts.list(i));
    }
}

void WorkspaceDisplayForm::updateShownLabels() {
    LBL_ShownNum[0].setCaption(std::to_string(shownJcts_));
    LBL_ShownNum[1].setCaption(std::to_string(shownPipes_));
}

// Moves the mark of each selected row one column by rewriting its prefix. The count is kept in
// step on the way, by adding one when a mark enters column 0 and taking one off when it leaves, so
// the list need not be counted again.
void WorkspaceDisplayForm::shift(bool pipes, bool left) {
    ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
    int& shown = pipes ? shownPipes_ : shownJcts_;
    // A mark already in the first or last column stays there; pipes have two columns and junctions
    // four.
    const int lastColumn = pipes ? 1 : 3;
    HourglassPointer hourglass;
    const bool wasVisible = list.visible();
    // Hidden while its rows are rewritten, so it is not redrawn for each one, and afterwards given
    // back the visibility it had.
    list.setVisible(false);
    for (int i = 0; i < list.listCount(); ++i) {
        if (!list.selected(i)) continue;
        const std::string row = list.list(i);
        const int column = MarkColumn(row);
        // The cuts below assume the five-character prefix; a shorter row could make substr throw,
        // and a row without a mark has nothing to move.
        if (row.size() < 5 || column < 0) continue;
        if (left && column > 0) {
            // Drops the tab in front of the mark and adds one at the end of the prefix: tab, x,
            // tab, tab, tab before "7" becomes x and four tabs before "7". The text from the sixth
            // character on is untouched.
            list.setList(i, row.substr(1, 4) + "\t" + row.substr(5));
            if (column == 1) ++shown;
        } else if (!left && column < lastColumn) {
            // The reverse: a tab goes in front and the prefix's fifth character drops out. That
            // one is a tab, since a mark stands among the first four.
            list.setList(i, "\t" + row.substr(0, 4) + row.substr(5));
            if (column == 0) --shown;
        }
    }
    list.setVisible(wasVisible);
    updateShownLabels();
}

void WorkspaceDisplayForm::selectRows(bool pipes, int index) {
    ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
    if (index < 3) {
        // Turns the button's position into the mode of the shared list helper: All is -1, None is
        // 0 and Invert is 1.
        static const int kModes[] = {-1, 0, 1};
        CommonControls::SetListBoxSelection(kModes[index], list, true);
        return;
    }
    if (index == 3) {
        for (int i = 0; i < list.listCount(); ++i) {
            const auto at = static_cast<size_t>(list.itemData(i));
            // Rows are switched off as well as on, so the list ends up matching the workspace's
            // selection instead of adding to it.
            list.setSelected(i, pipes ? model_.PipeList().Pipes[at].Selected : model_.JunctionList().Junctions[at]->Selected);
        }
        return;
    }
    // Used when no special results were handed over. It is declared before the dialog and
    // therefore outlives it, which matters if the dialog keeps a reference.
    NoSelectSpecialResults none;
    SelectSpecialForm special(model_, SpecialResults ? *SpecialResults : none);
    // Loaded before it is shown, so that its list can be limited to one kind of object and start
    // with the rows already selected here.
    special.Load();
    special.AllowOnlyObjType(pipes ? 2 : 1);
    ListBox& there = pipes ? special.LST_ShowPipes : special.LST_ShowJcts;
    // The selection is carried over as object indexes, so the two lists need not have their rows
    // in the same order.
    std::vector<int32_t> chosen;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) chosen.push_back(list.itemData(i));
    SelectSpecialForm::SelectItemsInListFromArray(there, chosen, static_cast<int32_t>(chosen.size()), false);
    special.UpdateCountLabels();
    special.Show(vbModal, this);
    if (!special.Cancelled) {
        for (int i = 0; i < there.listCount(); ++i) {
            // Rows are matched by object index; an object missing from this list is skipped, and
            // one missing from the special dialog keeps its selection here. After a cancel nothing
            // is copied back.
            const int at = CommonControls::FindListIndexByData(list, there.itemData(i));
            if (at >= 0) list.setSelected(at, there.selected(i));
        }
        list.setListIndex(-1);
    }
    // The dialog may already be unloaded when Show() returns; if it was only hidden, it is
    // unloaded here.
    if (special.isLoaded()) special.Unload();
}

// Carries the marks over to the model. Labels and icon images are made or released only where the
// change of state calls for it, and the workspace is redrawn once, after all objects are done.
void WorkspaceDisplayForm::ok() {
    WorkspaceActions* a = workspaceViewFormsActions();
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
        const auto p = static_cast<int16_t>(LST_ShowPipes.itemData(i));
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        const int column = MarkColumn(LST_ShowPipes.list(i));
        // Pipes whose mark agrees with the model are left alone, so their labels are not touched.
        // A row without a mark matches neither branch.
        if (column == 1 && pipe.ShowOnWorkspace != kNotShown) {
            pipe.ShowOnWorkspace = kNotShown;
            if (a) a->ReleaseObjectLabel(p);
        } else if (column == 0 && pipe.ShowOnWorkspace != kShownAsIcon) {
            pipe.ShowOnWorkspace = kShownAsIcon;
            // UpdateObjectLabelControl gets a pipe's index negated and a junction's as it is, so
            // the sign tells the two kinds apart. A label is made only for a pipe that shows its
            // name or number.
            if (a && pipe.ShowNameNum != 0) a->UpdateObjectLabelControl(static_cast<int16_t>(-p));
        }
    }
    for (int i = 0; i < LST_ShowJcts.listCount(); ++i) {
        const auto j = static_cast<int16_t>(LST_ShowJcts.itemData(i));
        CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(j)];
        // Read before the switch overwrites it: which images and labels have to go or come depends
        // on the state being left.
        const int16_t old = jct.ShowOnWorkspace;
        switch (MarkColumn(LST_ShowJcts.list(i))) {
        case 1:
        case 2:
            // Both boxes do without the icon image, so it is released if there was one. Going from
            // icon to solid box, 5 to 9, releases the image and keeps the label; going from not
            // shown to outline, 0 to 8, only makes the label.
            jct.ShowOnWorkspace = MarkColumn(LST_ShowJcts.list(i)) == 1 ? kSolidBox : kOutline;
            if (a && old == kShownAsIcon) a->ReleaseJctIconImage(j);
            if (a && old == kNotShown) a->UpdateObjectLabelControl(j);
            break;
        case 3:
            // A hidden junction loses both its image and its label, each only if its former state
            // had one.
            jct.ShowOnWorkspace = kNotShown;
            if (a && old == kShownAsIcon) a->ReleaseJctIconImage(j);
            if (a && old != kNotShown) a->ReleaseJctLabel(j);
            break;
        case 0:
            // The image is assigned only when the junction was not already an icon, and the label
            // made only when it was hidden before.
            jct.ShowOnWorkspace = kShownAsIcon;
            if (a && old != kShownAsIcon) a->AssignJctIconImage(j, true);
            if (a && old == kNotShown) a->UpdateObjectLabelControl(j);
            break;
        // A junction with no mark has a show code outside the four columns and keeps it.
        default: break;
        }
    }
    if (a) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    Unload();
}

// --- Custom Zoom ---

ZoomForm::ZoomForm() : Form("ZoomForm", "Custom Zoom") {
    LBL_Zoom.setCaption("New &zoom (%):");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    LBL_ActiveForm.setVisible(false);
    on(Event::Unload, [](EventArgs& e) {
        // An unload that was refused leaves the dialog open, so the main window is not brought
        // over it.
        if (!e.cancel) DialogShell::BringMainWindowToFront();
    });
    on(Event::Load, [this](EventArgs&) {
        // Clears the flag left from an earlier use, so a form loaded again does not begin as
        // cancelled.
        Cancelled = false;
        CommonControls::CenterFormUpperThird(*this);
    });
    // Filled on activation rather than on load, so the list shows the zoom of whichever window
    // SourceFormFlag names at that moment.
    on(Event::Activate, [this](EventArgs&) { FillZoomList(); });
    cancelOnCloseBox(*this);
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        float v = CommonNumbers::ParseSingle(CMB_Zoom.text()) / 100.0f;
        // The same limits as the list, 5 to 200 percent, applied to typed values: 500 becomes 5.0
        // and is held at 2.0, and 1 becomes 0.01 and is raised to 0.05.
        v = std::clamp(v, 0.05f, 2.0f);
        (SourceFormFlag == WORKMOD::kVisualReportWindow ? WORKMOD::WorkspaceState().VisualReportView : WORKMOD::WorkspaceState().WorkspaceView).Zoom = v;
        Unload();
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Unload();
    });
}

void ZoomForm::FillZoomList() {
    // Each activation fills the list again, so without this the entries would pile up.
    CMB_Zoom.Clear();
    // Steps of 20 above 100 percent and of 5 from there down.
    for (int percent : {200, 180, 160, 140, 120}) CMB_Zoom.AddItem(std::to_string(percent));
    for (int percent = 100; percent >= 5; percent -= 5) CMB_Zoom.AddItem(std::to_string(percent));
    const WORKMOD::WindowView& view =
        SourceFormFlag == WORKMOD::kVisualReportWindow ? WORKMOD::WorkspaceState().VisualReportView : WORKMOD::WorkspaceState().WorkspaceView;
    // Set after the entries, and not bound to them: a zoom of 0.625 shows as 62.5 although the
    // list has no such row.
    CMB_Zoom.setText(CommonNumbers::textOfSingle(100.0f * view.Zoom));
}

// --- Workspace Size ---

SizeForm::SizeForm() : Form("SizeForm", "Workspace Size") {
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // The grid alone does not tell a newcomer that a click sizes the workspace, nor what the dark pages mean.
    LBL_Hint.setCaption("Click a page to make the workspace that many pages across and down:");
    LBL_Hint.setWordWrap(true);
    LBL_Hint.Move(120, 120, 4800, 480);
    // The height is only a starting value; InitPageGrid() fits it to the shape of the screen and
    // moves the controls below along with it.
    PIC_Size.Move(120, 720, 4800, 3000);
    // The page grid is what the box shows.
    platform::canvas::paintBoxWith(PIC_Size, &PageGrid);
    LBL_Pages.Move(120, 3810, 4800, 255);
    BTN_OK.Move(120, 4185, 1215, 375);
    BTN_Cancel.Move(1455, 4185, 1215, 375);
    BTN_Help.Move(2790, 4185, 1215, 375);
    // A margin of 120 on both sides of the box, plus whatever the window's frame takes, which is
    // the difference between outer and inner width.
    setWidth(PIC_Size.width() + 240 + (width() - scaleWidth()));
    setHeight(5145);
    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 547);
    cancelOnCloseBox(*this);
    on(Event::Load, [this](EventArgs&) {
        // Has to come before the first drawing, which needs the cell sizes and page counts worked
        // out here.
        InitPageGrid();
        CommonControls::CenterFormUpperThird(*this);
    });
    on(Event::Activate, [this](EventArgs&) { DrawPageGrid(); });
    PIC_Size.on(Event::MouseUp, [this](EventArgs& e) {
        const float w = std::round(cellWidth_), h = std::round(cellHeight_);
        // Guards the divisions below while the cells have no usable size.
        if (w < 1 || h < 1) return;
        // Clicking inside a page counts that page in: with cells 480 wide, a click at 1000 gives
        // floor(2.08) + 1, so 3 pages across. Only the form's own values change until OK.
        pagesAcross_ = std::floor(std::round(e.x) / w) + 1;
        pagesDown_ = std::floor(std::round(e.y) / h) + 1;
        DrawPageGrid();
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        // The one place where the chosen pages reach the workspace, so Cancel just closes the
        // form.
        if (WorkspaceActions* a = workspaceViewFormsActions()) a->SetWorkspacePages(pagesAcross_, pagesDown_);
        Unload();
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Unload();
    });
}

// The box was given a pointer to PageGrid, a member of this form. It is taken back in the
// destructor body, which runs before the members are destroyed.
SizeForm::~SizeForm() { platform::canvas::paintBoxWith(PIC_Size, nullptr); }

void SizeForm::InitPageGrid() {
    // Fills in the current and the largest page counts; with no workspace actions linked, the
    // members keep the values they had.
    if (WorkspaceActions* a = workspaceViewFormsActions()) a->WorkspacePages(pagesAcross_, pagesDown_, pageMaxAcross_, pageMaxDown_);
    const Screen& display = screen();
    if (display.width() > 0) {
        // Gives the box the proportions of the screen. On a 1920 by 1080 screen a width of 4800
        // calls for 2700, so d is -300 from the starting 3000. As d is measured from the present
        // height, a second run finds 0 and moves nothing.
        const int d = static_cast<int>(std::lround(static_cast<double>(PIC_Size.width()) * display.height() /
                                                   display.width())) - PIC_Size.height();
        PIC_Size.setHeight(PIC_Size.height() + d);
        // The form and each control below the box shift by the same d, which keeps the gaps
        // between them.
        setHeight(height() + d);
        LBL_Pages.setTop(LBL_Pages.top() + d);
        BTN_OK.setTop(BTN_OK.top() + d);
        BTN_Cancel.setTop(BTN_OK.top());
        BTN_Help.setTop(BTN_OK.top());
    }
    // The grid's last lines stand on the box's last pixels: a grid as wide as the box would draw them past its
    // edge, leaving the last pages open.
    const float pixelX = static_cast<float>(display.twipsPerPixelX()), pixelY = static_cast<float>(display.twipsPerPixelY());
    // With 15 twips to a pixel and at most 10 pages, 4800 - 15 over 10 gives cells 478.5 wide. The
    // lower bound of 1 page prevents a division by zero.
    cellWidth_ = (static_cast<float>(PIC_Size.width()) - pixelX) / std::max(pageMaxAcross_, 1.0f);
    cellHeight_ = (static_cast<float>(PIC_Size.height()) - pixelY) / std::max(pageMaxDown_, 1.0f);
    // Follows the box's new height, so it has to come after the resizing above.
    PageGrid.setSize(PIC_Size.width(), PIC_Size.height());
}

void SizeForm::DrawPageGrid() {
    namespace canvas = platform::canvas;
    const auto pages = [](float count) {
        // Cuts off any fraction, so the caption counts whole pages, with the singular for exactly
        // 1.
        const int n = static_cast<int>(count);
        return std::to_string(n) + (n == 1 ? " page" : " pages");
    };
    LBL_Pages.setCaption("Workspace: " + pages(pagesAcross_) + " across, " + pages(pagesDown_) + " down");
    // Each click draws the grid anew; without clearing, the pages marked earlier would remain.
    PageGrid.Cls();
    PageGrid.DrawWidth(1);
    PageGrid.ForeColor(canvas::vbBlack);
    PageGrid.DrawMode(10);
    PageGrid.DrawStyle(0);
    const double pixel = static_cast<double>(screen().twipsPerPixelX());
    // The chosen pages are marked as one box from the top left corner. It starts a pixel outside
    // the picture, so its own top and left edges do not show.
    PageGrid.Box(-pixel, -pixel, pagesAcross_ * cellWidth_, pagesDown_ * cellHeight_, canvas::vbBlack, true);
    // Every page closed on all four sides, the grid no wider or taller than its pages.
    const double width = static_cast<int>(pageMaxAcross_) * cellWidth_, height = static_cast<int>(pageMaxDown_) * cellHeight_;
    // One line more than there are pages, since the last page needs its closing edge: 3 pages take
    // 4 lines.
    for (int row = 0; row <= static_cast<int>(pageMaxDown_); ++row)
        PageGrid.Line(0, row * cellHeight_, width, row * cellHeight_);
    for (int column = 0; column <= static_cast<int>(pageMaxAcross_); ++column)
        PageGrid.Line(column * cellWidth_, 0, column * cellWidth_, height);
}

// --- Scale/Flip Workspace ---

ScaleWSForm::ScaleWSForm(Model model) : Form("ScaleWSForm", "Scale/Flip Workspace"), model_(model) {
    OPT_Action[0].setCaption("&Scale Workspace");
    OPT_Action[1].setCaption("&Flip Workspace");
    CHK_Select.setCaption("Scale/Flip Selected O&bjects Only ");
    LBL_Scale.setCaption("Scale Facto&r (%):");
    IMG_ScaleHorizontal.setPicture("ScaleHorizontal");
    IMG_ScaleVertical.setPicture("ScaleVertical");
    IMG_ScaleAll.setPicture("ScaleAll");
    IMG_FlipHorizontal.setPicture("FlipHorizontal");
    IMG_FlipVertical.setPicture("FlipVertical");
    IMG_Flip.setPicture("Flip");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // Each direction's picture stands beside its check box; only the chosen action's pictures are shown, the other
    // action's take no room.
    constexpr int kPicture = 480;
    // Pictures of both actions are placed here, and actionChosen() decides which set is visible.
    // The check boxes are shared by the two actions.
    declareLayout(*this,
                  column({row({column({item(OPT_Action[0]), item(OPT_Action[1])}), item(IMG_ScaleAll, kPicture, kPicture),
                               item(IMG_Flip, kPicture, kPicture)}),
                          row({item(IMG_ScaleHorizontal, kPicture, kPicture), item(IMG_FlipHorizontal, kPicture, kPicture),
                               item(CHK_Horiz)}),
                          row({item(IMG_ScaleVertical, kPicture, kPicture), item(IMG_FlipVertical, kPicture, kPicture),
                               item(CHK_Vert)}),
                          item(CHK_Select), field(LBL_Scale, CMB_Scale), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 542);
    cancelOnCloseBox(*this);
    on(Event::Load, [this](EventArgs&) {
        FillScaleList();
        OPT_Action[0].setValue(true);
        // Called directly, so captions and pictures are right at the start whether or not setting
        // the option raises a click.
        actionChosen(0);
        CommonControls::CenterFormUpperThird(*this);
    });
    OPT_Action.on(Event::Click, [this](EventArgs& e) { actionChosen(e.index); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { ok(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        // Cancel only hides the form, while an OK that goes through unloads it.
        Hide();
    });
}

void ScaleWSForm::FillScaleList() {
    CMB_Scale.Clear();
    for (int percent = 200; percent >= 5; percent -= 5) CMB_Scale.AddItem(std::to_string(percent));
    // Starts at 100 percent, the factor that leaves sizes as they are.
    CMB_Scale.setText("100");
}

void ScaleWSForm::actionChosen(int index) {
    // Index 0 is scaling and 1 flipping, in the order of the option buttons. The same two
    // direction boxes serve both and only change their captions; the factor is enabled for scaling
    // alone.
    const bool scale = index == 0;
    CHK_Horiz.setCaption(scale ? "Scale &Horizontal" : "Flip &Horizontal");
    CHK_Vert.setCaption(scale ? "Scale &Vertical" : "Flip &Vertical");
    LBL_Scale.setEnabled(scale);
    CMB_Scale.setEnabled(scale);
    for (Image* picture : {&IMG_ScaleHorizontal, &IMG_ScaleVertical, &IMG_ScaleAll}) picture->setVisible(scale);
    for (Image* picture : {&IMG_FlipHorizontal, &IMG_FlipVertical, &IMG_Flip}) picture->setVisible(!scale);
}

// Checks the input first, then asks about results, and only then changes the model. A failed check
// returns with the form still open, so the user can correct the entry.
void ScaleWSForm::ok() {
    const bool flip = !OPT_Action[0].value();
    const char* const refused = flip ? " No flipping performed." : " No scaling performed.";
    const float factor = CommonNumbers::ParseSingle(CMB_Scale.text()) / 100.0f;
    // Written as a negation so that a value that is not a number is refused too, not just zero and
    // negative ones.
    if (!(factor > 0)) {
        WorkspaceDialogs::Warn("Scale factor must be larger than zero.");
        return;
    }
    const bool horizontal = CHK_Horiz.value() == vbChecked, vertical = CHK_Vert.value() == vbChecked;
    if (!horizontal && !vertical) {
        WorkspaceDialogs::Warn(std::string("Neither horizontal or vertical are selected for ") +
                               (flip ? "flipping." : "scaling.") + refused);
        return;
    }
    const bool selectedOnly = CHK_Select.value() == vbChecked;
    // Limiting the action to the selection needs at least one selected pipe, junction or
    // annotation; a selection of annotations alone is enough.
    if (selectedOnly && WORKMOD::WorkspaceState().NumSelectedPipes + WORKMOD::WorkspaceState().NumSelectedJcts + WORKMOD::WorkspaceState().NumSelectedAnnotations == 0) {
        WorkspaceDialogs::Warn(std::string("No pipes, junctions or annotations are selected for scaling.") + refused);
        return;
    }
    // Asked before anything is changed, so a refusal leaves the model as it was and counts as a
    // cancel of the whole dialog. Without a shell there is nobody to ask and the work goes on.
    if (WorkspaceEditShell* shell = WORKMOD::edit::shell(); shell && !shell->ConfirmClearResults(model_)) {
        Cancelled = true;
        Hide();
        return;
    }
    HourglassPointer hourglass;
    // Mode 1 limits the three index lists below to the selected objects and 0 takes in all of
    // them.
    const int16_t mode = selectedOnly ? 1 : 0;
    std::vector<int16_t> pipes, jcts, annotations;
    int16_t numPipes = 0, numJcts = 0, numAnnotations = 0;
    WORKMOD::BuildPipeIndexList(model_, mode, pipes, numPipes, false);
    WORKMOD::BuildJctIndexList(model_, mode, jcts, numJcts, false);
    WORKMOD::BuildAnnotationIndexList(model_, mode, annotations, numAnnotations);
    // A result of 0 ends here: the form stays open, and the model is neither marked as changed nor
    // redrawn.
    if (WORKMOD::ScaleOrFlipObjects(model_, flip ? 1 : 0, horizontal, vertical, pipes, numPipes, jcts, numJcts, annotations,
                                    numAnnotations, false, factor) == 0)
        return;
    // Objects have moved by now, so the connections are brought up to date before the model is
    // marked as changed and the workspace redrawn.
    COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
    WORKMOD::edit::markModelChanged(model_, false);
    if (WorkspaceActions* a = workspaceViewFormsActions()) {
        a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
        a->SetSaveLastViewFlag(false);
    }
    Unload();
}

// --- dialog sizes ---

std::pair<int, int> WORKMOD::GetPipeDialogSize() { return {11145, 8085}; }

std::pair<int, int> WORKMOD::GetJctDialogSize(const Model& model, int16_t jctIndex) {
    // Junction indexes run from 1 to NumJcts. The range is checked before the list is read, so an
    // index such as 0 gives type 0 and ends up with the default size.
    const int16_t type = jctIndex >= 1 && jctIndex <= model.JunctionList().NumJcts ? model.JunctionList().Junctions[static_cast<size_t>(jctIndex)]->JctType
                                                               : int16_t{0};
    switch (type) {
    // Sizes go by junction type, and types with equal sizes share a case, as 8, 12, 21 and 27 do.
    case 1: return {9720, 8025};
    case 2: return {9810, 8055};
    case 3:
    case 4: return {9750, 8055};
    case 5: return {9900, 7575};
    case 6: return {11010, 8340};
    case 7: return {9570, 7365};
    case 8:
    case 12:
    case 21:
    case 27: return {12000, 8595};
    case 9: return {11055, 8220};
    case 10: return {12000, 8145};
    case 11: return {9570, 7185};
    case 13: return {12000, 7620};
    case 14: return {12000, 8430};
    case 15: return {12000, 7680};
    case 16: return {12000, 8010};
    case 17: return {12000, 8580};
    case 20: return {12000, 7575};
    // Taken by types without a case, such as 18 and 19, and by an index outside the list.
    default: return {9600, 7200};
    }
}
