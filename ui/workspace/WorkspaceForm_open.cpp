// Opening objects on the Workspace window: the hit tests, the routes from a double-click, the Enter key or a
// right press to a dialog or a pop-up, and the pop-up fillers.
#include "ui/workspace/WorkspaceForm.h"

#include "ui/common/GeneralOptionsForm.h"
#include "ui/workspace/ObjectSpecOpener.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"

#include "foundation/Geometry.h"
#include "foundation/TextBasics.h"

#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace platform::ui;

namespace {

// The link can be null, so the callers test the pointer before use and skip that step when nothing
// is there.
WorkspaceActions* workspaceFormOpenActions() { return Link<WorkspaceActions>::get(); }
void workspaceFormOpenRedrawAll() {
    if (auto* a = workspaceFormOpenActions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

}  // namespace

// Works on 1-based pipe indexes and returns 0 for no hit. The scan runs from the highest index
// down, so where pipes cross, the later one in the list wins. Pipes with ShowOnWorkspace at 0
// can't be hit.
int16_t WorkspaceForm::FindPipeAtPoint(float x, float y) const {
    // The tolerance is eight screen pixels expressed in twips: at 15 twips per pixel it is 120.
    const float band = 8.0f * static_cast<float>(screen().twipsPerPixelX());
    for (int16_t p = model_.PipeList().NumPipes; p >= 1; --p) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        if (pipe.ShowOnWorkspace == 0) continue;
        // Each pass tests the segment from vertex i - 1 to vertex i, so three vertices give
        // segments 1-2 and 2-3, and a pipe with fewer than two vertices never matches.
        for (int16_t i = 2; i <= pipe.NumVerticies(); ++i)
            if (COMMON::IsPointNearLine(x, y, pipe.Xwksp(static_cast<int16_t>(i - 1)), pipe.Ywksp(static_cast<int16_t>(i - 1)),
                                        pipe.Xwksp(i), pipe.Ywksp(i), band))
                return p;
    }
    return 0;
}

// Returns the 1-based junction index, or 0. Unlike the pipe search this one runs upward, so the
// lowest index wins where icons overlap. The target is a square with its corner at ImageLeft and
// ImageTop, edges included.
int16_t WorkspaceForm::FindJctAtPoint(float x, float y) const {
    const float side = std::round(WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false));
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model_.JunctionAt(j);
        if (!jct || (jct->ShowOnWorkspace != 8 && jct->ShowOnWorkspace != 9)) continue;
        if (x >= jct->ImageLeft() && x <= jct->ImageLeft() + side && y >= jct->ImageTop() && y <= jct->ImageTop() + side) return j;
    }
    return 0;
}

// An index of 0 means the caller has already put the junction in WorkspaceJctIndexValue, as
// surfaceDblClick and formKeyPress do; a positive index is an icon to look up. One selected
// junction is accepted, but a second one, or a selected pipe or annotation, stops the open.
void WorkspaceForm::iconDblClick(int index) {
    if (mode_ == 9) return;
    if (WORKMOD::WorkspaceState().NumSelectedPipes > 0 || WORKMOD::WorkspaceState().NumSelectedAnnotations > 0 || WORKMOD::WorkspaceState().NumSelectedJcts > 1 || PopupFlag)
        return;
    switchAllToolsOff();
    if (index > 0) WorkspaceJctIndexValue = jctOfIcon(index);
    WorkspacePipeIndexValue = 0;
    // Cleared before the dialog so that a value left by an earlier one can't cause the redraw
    // below.
    WORKMOD::WindowState().SpecDialogChanged = false;
    WORKMOD::ShowObjectSpecificationsFrom(model_, WorkspaceJctIndexValue, WorkspacePipeIndexValue, 0, 0, 0);
    if (WORKMOD::WindowState().SpecDialogChanged) workspaceFormOpenRedrawAll();
    // Both flags are reset even when the dialog changed nothing, and before the menus are updated.
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    if (auto* a = workspaceFormOpenActions()) a->UpdateEditMenus();
}

// Takes its point from AnchorX and AnchorY, which must be set before the call; labelDblClick does
// so itself. In modes 0 and 5 it tries a pipe, then a junction, then an annotation.
void WorkspaceForm::surfaceDblClick() {
    if (mode_ == 9 || pipeTool_ != 0) return;
    if (mode_ == 0 || mode_ == 5) {
        const int16_t p = FindPipeAtPoint(AnchorX, AnchorY);
        // The junction search runs only when no pipe was hit, so a pipe passing over an icon takes
        // the double-click.
        const int16_t j = p == 0 ? FindJctAtPoint(AnchorX, AnchorY) : int16_t{0};
        if (p > 0) LIN_Pipe_DblClick(AnchorX, AnchorY, p);
        else if (j > 0) {
            WorkspaceJctIndexValue = j;
            iconDblClick(0);
        } else if (auto* a = workspaceFormOpenActions()) {
            a->AnnotationDoubleClick(AnchorX, AnchorY);
        }
        ResetDoubleClickGuard();
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        if (auto* a = workspaceFormOpenActions()) a->UpdateEditMenus();
    }
    // Reached from every mode except 9, provided no pipe tool is active; for modes other than 0
    // and 5 this reset is the only effect.
    mode_ = 0;
}

// A non-zero currentPipe is used as given and x and y are then ignored; with 0 the pipe is looked
// up at that point. The undo flags aren't touched here, so callers reset them.
void WorkspaceForm::LIN_Pipe_DblClick(float x, float y, int16_t currentPipe) {
    if (PopupFlag) return;
    if (currentPipe == 0 && model_.PipeList().NumPipes > 0) currentPipe = FindPipeAtPoint(x, y);
    if (currentPipe == 0) return;
    if (WORKMOD::WorkspaceState().NumSelectedPipes > 1 || WORKMOD::WorkspaceState().NumSelectedJcts > 0 || WORKMOD::WorkspaceState().NumSelectedAnnotations > 0) return;
    WorkspaceJctIndexValue = 0;
    WorkspacePipeIndexValue = currentPipe;
    const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(currentPipe)];
    const float zoom = Zoom();
    // This is halfway between the first and last vertices, not along the path: a pipe through
    // (0,0), (100,0) and (100,100) gives (50,50), which is off the line.
    const float midX = (pipe.Xwksp(1) + pipe.Xwksp(pipe.NumVerticies())) / 2;
    const float midY = (pipe.Ywksp(1) + pipe.Ywksp(pipe.NumVerticies())) / 2;
    const Screen& s = screen();
    const float tx = static_cast<float>(s.twipsPerPixelX()), ty = static_cast<float>(s.twipsPerPixelY());
    // Window twips, then whole screen pixels, then screen twips.
    const float windowX = midX * zoom + static_cast<float>(PIC_Workspace.left()) - WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft * zoom;
    const float windowY = midY * zoom + static_cast<float>(PIC_Workspace.top()) - WORKMOD::WorkspaceState().WorkspaceView.ScaleTop * zoom;
    // The two terms are rounded to pixels separately. At 15 twips per pixel, windowX 1900 becomes
    // 127 and a form left of 1510 becomes 101, so screenX is 228 * 15 = 3420.
    const float screenX = (std::round(windowX / tx) + std::round(static_cast<float>(left()) / tx)) * tx;
    const float screenY = (std::round(windowY / ty) + std::round(static_cast<float>(top()) / ty)) * ty;
    const float iconHeight = static_cast<float>(IMG_Junction[0].height());
    // The dialog stands centred over the pipe, above it in the lower half of the screen and below it in the upper,
    // kept on the screen at the size it was laid out to.
    const float screenWidth = static_cast<float>(s.width()), screenHeight = static_cast<float>(s.height());
    // Passed on as a callable because the position depends on the dialog's width and height, which
    // aren't known here. It takes that size and returns left and top in screen twips.
    const auto nearThePipe = [=](float width, float height) {
        float formLeft = std::max(0.0f, screenX - width / 2);
        // On a screen 12000 wide, a dialog 4000 wide centred on 11000 starts at 9000, would end at
        // 13000, and is pulled back to 8000.
        if (formLeft + width > screenWidth) formLeft = screenWidth - width;
        float formTop = screenY > screenHeight / 2 ? screenY - height - iconHeight : screenY + iconHeight;
        formTop = std::max(0.0f, formTop);
        // The bottom five percent of the screen is kept free. On a height of 9000 the limit is
        // 8550, so a dialog 6000 high starting at 3480 moves up to 2550.
        if (formTop + height > 0.95f * screenHeight) formTop = 0.95f * screenHeight - height;
        return std::pair{formLeft, formTop};
    };
    WORKMOD::ShowObjectSpecificationsFrom(model_, WorkspaceJctIndexValue, WorkspacePipeIndexValue, nearThePipe, 0);
}

// A label at its default location acts like a double-click on the object under it. A label that
// has been moved brings up a choice between opening the object and sending the label back.
void WorkspaceForm::labelDblClick(int index) {
    if (PopupFlag || mode_ == 9) return;
    // The sign of the tag carries the kind: "-12" is pipe number 12 and "7" is junction number 7.
    // These are object numbers, so they are turned into list indexes before any array access.
    const int16_t tag = static_cast<int16_t>(std::atoi(LBL_Objects[index].tag().c_str()));
    const bool isPipe = tag < 0;
    const int16_t object = isPipe ? WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(-tag)) : WORKMOD::JctIndexByNumberIn(model_.JunctionList(), tag);
    if (object < 1) return;
    const bool atDefault = isPipe ? model_.PipeList().Pipes[static_cast<size_t>(object)].WSLabelDefaultLocation : model_.JunctionAt(object)->WSLabelDefaultLocation;
    // Sets one index and zeroes the other, so the specifications call gets exactly one object.
    auto open = [&]() {
        if (isPipe) {
            WorkspaceJctIndexValue = 0;
            WorkspacePipeIndexValue = object;
        } else {
            WorkspacePipeIndexValue = 0;
            WorkspaceJctIndexValue = object;
        }
        WORKMOD::ShowObjectSpecificationsFrom(model_, WorkspaceJctIndexValue, WorkspacePipeIndexValue, -1, -1, 0);
    };
    if (atDefault) {
        // The grab offset is added after the label corner has been converted, so it has to be in
        // workspace units already. The sum is the point surfaceDblClick will hit-test.
        AnchorX = WORKMOD::WorkspaceUnitsX(static_cast<float>(LBL_Objects[index].left())) + labelGrabX_;
        AnchorY = WORKMOD::WorkspaceUnitsY(static_cast<float>(LBL_Objects[index].top())) + labelGrabY_;
        surfaceDblClick();
        // The selection count left by surfaceDblClick decides whether the object is opened
        // directly, so the deselect must come after this test.
        if (WORKMOD::GetNumSelectedObjects() == 0) open();
        WORKMOD::DeselectAllObjects(model_, 0);
        return;
    }
    // Here the sign marks an index, not a number: pipe index 4 is passed as -4, a junction index
    // stays positive. UpdateObjectLabels below gets the same form.
    WORKMOD::SelectSingleObject(model_, isPipe ? static_cast<int16_t>(-object) : object, 0);
    const std::string kind = isPipe ? "Pipe" : "Junction";
    platform::Beep();
    GeneralOptionsForm options;
    options.Load();
    options.setCaption("Action");
    options.SetShowExplanationLabel(false);
    options.SetShowSeparator(false);
    options.SetShowRemember(false);
    options.SetHelpID(564);
    options.NumOptions = 2;
    options.OPT_GeneralOptions[0].setCaption("Open " + kind + " Specifications Window");
    options.OPT_GeneralOptions[1].setCaption("Move " + kind + " Label to Default Location");
    options.OPT_GeneralOptions[0].setValue(true);
    options.ArrangeForm(false);
    // Shown modally, so the code below runs only once the user has closed the form.
    options.Show(platform::ui::vbModal, platform::ui::mainForm());
    // The answer is read before the form is unloaded. Cancel becomes -1, which matches neither
    // branch, so only the final deselect happens.
    const int choice = options.CancelProp ? -1 : options.OptChosen;
    if (options.isLoaded()) options.Unload();
    if (choice == 0) open();
    else if (choice == 1) {
        if (isPipe) {
            // The flag is set before the label update so that the update already sees the default
            // location.
            model_.PipeList().Pipes[static_cast<size_t>(object)].WSLabelDefaultLocation = true;
            model_.PipeList().Pipes[static_cast<size_t>(object)].UpdateLabel(model_.WorkspacePrefs(), true);
        } else {
            model_.JunctionAt(object)->WSLabelDefaultLocation = true;
            model_.JunctionAt(object)->UpdateJctLabel(model_.WorkspacePrefs(), true);
        }
        if (auto* a = workspaceFormOpenActions()) a->UpdateObjectLabels(isPipe ? static_cast<int16_t>(-object) : object, 1);
    }
    WORKMOD::DeselectAllObjects(model_, 0);
}

// Annotation indexes start at 1, so 0 or less is ignored. The redraw depends on EditAnnotation
// returning true.
void WorkspaceForm::ShowAnnotationDialog(int16_t index) {
    if (index <= 0) return;
    if (auto* a = workspaceFormOpenActions())
        if (a->EditAnnotation(index)) workspaceFormOpenRedrawAll();
}

// Opens an object only when it is the sole selection across junctions, pipes and annotations; any
// other selection opens nothing.
void WorkspaceForm::formKeyPress(EventArgs& e) {
    if (e.keyCode != vbKeyReturn && e.keyAscii != 13) return;
    if (mode_ == 9) return;
    using namespace WORKMOD;
    if (WORKMOD::WorkspaceState().NumSelectedJcts == 1 && WORKMOD::WorkspaceState().NumSelectedPipes == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0) {
        // The selection arrays are 1-based, so element 1 is the single selected object.
        WorkspaceJctIndexValue = WORKMOD::WorkspaceState().SelectedJcts[1];
        iconDblClick(0);
    } else if (WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0) {
        // The zero coordinates are unused because the pipe index is given. The undo reset follows
        // here since LIN_Pipe_DblClick leaves it out, whereas iconDblClick does its own.
        LIN_Pipe_DblClick(0, 0, WORKMOD::WorkspaceState().SelectedPipes[1]);
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        if (auto* a = workspaceFormOpenActions()) a->UpdateEditMenus();
    } else if (WORKMOD::WorkspaceState().NumSelectedAnnotations == 1 && WORKMOD::WorkspaceState().NumSelectedPipes == 0 && WORKMOD::WorkspaceState().NumSelectedJcts == 0) {
        ShowAnnotationDialog(WORKMOD::WorkspaceState().SelectedAnnotations[1]);
    }
    // Return is consumed even if nothing was opened; the early exits above leave the key alone.
    e.keyCode = 0;
}

// --- pop-ups ---

void WorkspaceForm::popupForObject(bool isPipe, int16_t index, int shift, int16_t jctIndexForPlacement, float x, float y) {
    // The modifier keys choose the content. Shift wins over the others and lists undefined items.
    // For a pipe, Ctrl shows output, Alt optimization data and both together show both; with no
    // modifier the pop-up shows the object's data.
    if (index < 1) return;
    const bool s = (shift & vbShiftMask) != 0, c = (shift & vbCtrlMask) != 0, a = (shift & vbAltMask) != 0;
    if (isPipe) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(index)];
        if (s) ShowPipeUndefinedItems(index);
        else if (c && a) ShowPipeOutputPopup(index, 2);
        else if (c) ShowPipeOutputPopup(index, 0);
        else if (a) ShowPipeOutputPopup(index, 1);
        else ShowPipePopupData(pipe.Number());
    } else {
        const CJctCommon* jct = model_.JunctionAt(index);
        if (!jct) return;
        if (s) ShowJctUndefinedItems(index);
        else if (c && !a) ShowJctOutputPopup(index);
        else ShowJctPopupData(jct->Number());
    }
    // Placement comes after the fill because printPopupLines sets the window's width and height.
    if (auto* w = workspaceFormOpenActions()) w->PositionPopupDisplay(jctIndexForPlacement, x, y);
    // While this flag is set, the icon, pipe and label double-click handlers return at once.
    PopupFlag = true;
    popup_.Show();
}

// Measures everything first, sizes the window, then prints. Text is measured in the font currently
// set, so the body widths must be taken before the switch to the larger bold title font.
void WorkspaceForm::printPopupLines(const std::string& title, const std::string& heading, const std::vector<std::string>& lines,
                                    bool bulleted, bool withHeading) {
    PopupDisplayForm& p = popup_;
    p.Cls();
    Font font = p.font();
    font.size = 8.25f;
    font.bold = font.underline = false;
    p.setFont(font);
    auto shown = [&](const std::string& line) { return bulleted ? std::string(" \xB0 ") + TextBasics::trimmed(line) : " " + line; };
    int widest = 0;
    if (withHeading) widest = p.TextWidth(bulleted ? " \xB0 " + heading : heading + " ");
    for (const std::string& line : lines) widest = std::max(widest, p.TextWidth(bulleted ? shown(line) : line + " "));
    const int lineHeight = p.TextHeight("A");
    // The extra line heights cover the title, the heading if there is one, and a margin of one and
    // a half lines. Four lines with a heading at line height 195 give 7.5 * 195, cut to 1462.
    const double extra = withHeading ? 3.5 : 2.5;
    int width = static_cast<int>(1.1 * widest);
    p.setHeight(static_cast<int>((static_cast<double>(lines.size()) + extra) * lineHeight));
    font.size = 9.75f;
    font.bold = font.underline = true;
    p.setFont(font);
    p.setCurrentY(lineHeight / 2);
    const int titleWidth = p.TextWidth(TextBasics::trimmed(title) + " ");
    // The title replaces the body width only when it is wider; either way ten percent is added, so
    // 2000 becomes 2200.
    if (titleWidth > widest) width = static_cast<int>(1.1 * titleWidth);
    p.setWidth(width);
    p.Print(title);
    font.size = 8.25f;
    font.bold = font.underline = false;
    p.setFont(font);
    if (withHeading) p.Print(bulleted ? "   " + heading : " " + heading);
    for (const std::string& line : lines) p.Print(shown(line));
}

// Takes the pipe's number, not its index. A number that isn't found gives a pop-up with only the
// title.
void WorkspaceForm::ShowPipePopupData(int16_t pipeNumber) {
    const int16_t p = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), pipeNumber);
    std::vector<std::string> lines;
    if (p > 0) lines = model_.PipeList().Pipes[static_cast<size_t>(p)].FillPopUp(model_.PipeList(), model_.PipeGroups(), 0);
    printPopupLines(" Pipe " + std::to_string(pipeNumber), "", lines, false, false);
}

void WorkspaceForm::ShowJctPopupData(int16_t jctNumber) {
    const int16_t j = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), jctNumber);
    std::vector<std::string> lines;
    if (CJctCommon* jct = model_.JunctionAt(j)) lines = jct->FillPopUp(0);
    printPopupLines(" Junction " + std::to_string(jctNumber), "", lines, false, false);
}

// The heading doubles as the status: no output at all, output hidden for this junction, or the
// data itself. Lines are fetched only in the last case.
void WorkspaceForm::ShowJctOutputPopup(int16_t jctIndex) {
    const CJctCommon* jct = model_.JunctionAt(jctIndex);
    if (!jct) return;
    WorkspaceWindowShell* shell = Link<WorkspaceWindowShell>::get();
    std::string heading = "No Output";
    std::vector<std::string> lines;
    if (shell && shell->OutputExists(model_)) {
        if (!jct->ShowInOutput) heading = "Junction Output Hidden";
        else {
            heading = "(Output Data)";
            lines = shell->JctOutputLines(model_, jctIndex);
        }
    }
    printPopupLines(" Junction " + std::to_string(jct->Number()), heading, lines, false, true);
}

// Part 0 is output data, 1 is optimization data and 2 is both in one pop-up. Optimization data
// also needs a mode code of at least 4.
void WorkspaceForm::ShowPipeOutputPopup(int16_t pipeIndex, int16_t part) {
    if (pipeIndex < 1 || pipeIndex > model_.PipeList().NumPipes) return;
    const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    WorkspaceWindowShell* shell = Link<WorkspaceWindowShell>::get();
    std::string heading;
    std::vector<std::string> lines;
    if (!shell || !shell->OutputExists(model_)) heading = "No Output";
    else if (!pipe.ShowInOutput) heading = "Pipe Output Hidden";
    else {
        if (part == 0 || part == 2) {
            heading = "(Output Data)";
            bool found = false;
            lines = shell->PipeOutputLines(model_, pipeIndex, 0, found);
        }
        if ((part == 1 || part == 2) && shell->OptimizationModeCode(model_) >= 4) {
            // The heading is already taken by the output data when both parts are shown, so the
            // second title goes in as a body line after a blank one.
            if (part == 2) {
                lines.emplace_back(" ");
                lines.emplace_back("(Optimization Data)");
            } else {
                heading = "(Optimization Data)";
            }
            if (!pipe.IsPipeDiscreteOrDependent()) lines.emplace_back("Pipe Not Optimized");
            else {
                bool found = false;
                // Collected separately so that the "Pipe Not Found" note can go ahead of the rows,
                // and after any output lines already gathered.
                std::vector<std::string> rows = shell->PipeOutputLines(model_, pipeIndex, 1, found);
                if (!found) lines.emplace_back("Pipe Not Found");
                lines.insert(lines.end(), rows.begin(), rows.end());
            }
        }
    }
    printPopupLines(" Pipe " + std::to_string(pipe.Number()), heading, lines, false, true);
}

void WorkspaceForm::ShowPipeUndefinedItems(int16_t pipeIndex) {
    if (pipeIndex < 1 || pipeIndex > model_.PipeList().NumPipes) return;
    CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    pipe.IsPipeDefined(false);
    std::vector<std::string> lines;
    int16_t previous = 0;
    // GetPropertyDefinedString moves previous on to the next undefined item. If it goes 0, 3, 7,
    // 0, two lines are added. The walk also ends if the position doesn't move, and the guard caps
    // it at 100 items even if positions repeat in a cycle.
    for (int guard = 0; guard < 100; ++guard) {
        std::string text;
        const int16_t before = previous;
        pipe.GetPropertyDefinedString(previous, 0, true, text);
        if (previous <= 0 || previous == before) break;
        lines.push_back(text);
    }
    printPopupLines(" Pipe " + std::to_string(pipe.Number()), lines.empty() ? "All Items Defined" : "(Undefined Items)", lines, true, true);
}

// The junction counterpart of ShowPipeUndefinedItems, with the same walk and the same stopping
// rules; a null junction leaves the pop-up's content as it was.
void WorkspaceForm::ShowJctUndefinedItems(int16_t jctIndex) {
    CJctCommon* jct = model_.JunctionAt(jctIndex);
    if (!jct) return;
    jct->IsJctDefined(model_.RawData(), false, true);
    std::vector<std::string> lines;
    int16_t previous = 0;
    for (int guard = 0; guard < 100; ++guard) {
        std::string text;
        const int16_t before = previous;
        jct->GetPropertyDefinedString(previous, 0, true, text);
        if (previous <= 0 || previous == before) break;
        lines.push_back(text);
    }
    // An empty list is the good case here: it means the walk found nothing undefined, and the
    // heading says so.
    printPopupLines(" Junction " + std::to_string(jct->Number()), lines.empty() ? "All Items Defined" : "(Undefined Items)", lines, true, true);
}
