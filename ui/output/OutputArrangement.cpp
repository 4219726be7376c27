// Output window arrangement.
#include "ui/output/OutputArrangement.h"

#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JctType.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/output/OutputForm.h"

using namespace platform::ui;

namespace OUTPUT {

namespace {

// The bar is drawn two pixels taller than this: at 15 twips a pixel it comes to 300 + 30 = 330
// twips.
constexpr int kTimeBarTwips = 300;
// GRD_Summary is numbered from 1, so the valid indexes run from 1 to 11 inclusive.
constexpr int kSummaryCount = 11;

// The view table below fills this by position, so the order general, pipes, junctions must not
// change without changing each row there.
struct SectionsShown {
    bool general, pipes, junctions;
};

// Zero and any unlisted number fall to the default and show the three sections, so an unknown view
// choice never leaves the window blank.
SectionsShown sectionsOfView(int16_t view) {
    switch (view) {
    case 1: return {false, true, true};     // "Pipes and Junctions Only"
    case 2: return {false, true, false};    // "Pipes Only"
    case 3: return {false, false, true};    // "Junctions Only"
    case 4: return {true, false, false};    // "General Only"
    default: return {true, true, true};     // "General, Pipes and Junctions"
    }
}

// A tab's identity is the number held as text in its tag, not its position, so tabs can be missing
// or reordered without upsetting the switches below. Positions count from 1.
int tagNumber(const TabStrip& strip, int tab) { return CommonNumbers::ParseInteger(strip.tab(tab).tag); }

// Collects the controls that are shown, hidden and placed as one with the General strip. A control
// left out of this list is not touched by the layout at all: it keeps both its visibility and its
// position.
std::vector<Control*> generalControls(OutputForm& form) {
    std::vector<Control*> controls = {&form.LST_GeneralOutput, &form.LST_GeneralWarnings, &form.LST_SonicChoking,
                                      &form.GRD_CostReport,   &form.GRD_VQKVariables,    &form.GRD_VQKGoals};
    for (int i = 1; i <= kSummaryCount; ++i) controls.push_back(form.GRD_Summary(i));
    // The event message lists belong to the section only while they hold messages (tag "1").
    for (ListBox* list : {&form.LST_EventMessagesByJct, &form.LST_EventMessagesByTime})
        if (list->tag() == "1") controls.push_back(list);
    return controls;
}

// The controls behind the tabs of the Pipes section, by tab tag.
std::vector<Control*> pipeTabControls(OutputForm& form) {
    // Only tabs that exist contribute, so a grid without a tab gets no visibility change from this
    // list. Several tabs may fall to the default and add GRD_PipeOutput more than once, which
    // merely repeats the same calls on it.
    std::vector<Control*> controls;
    const TabStrip& strip = form.TBS_OutputPipes;
    for (int tab = 1; tab <= strip.count(); ++tab) {
        switch (tagNumber(strip, tab)) {
        case -1:
            // This tab owns two controls, because the combo box lies over the grid's top-left cell
            // and has to appear and vanish with it.
            controls.push_back(&form.GRD_PipeInternal);
            controls.push_back(&form.CMB_PipeInternal);
            break;
        case -2: controls.push_back(&form.GRD_PipeComposition); break;
        case -3: controls.push_back(&form.GRD_PipeConstraints); break;
        case -4: controls.push_back(&form.GRD_PipeOptOutput); break;
        case -5: controls.push_back(&form.GRD_PipeDBSource); break;
        case -6: controls.push_back(&form.GRD_PipeHeatTransfer); break;
        case -7: controls.push_back(&form.GRD_TransientPipeOutput); break;
        default: controls.push_back(&form.GRD_PipeOutput); break;
        }
    }
    return controls;
}

std::vector<Control*> junctionTabControls(OutputForm& form) {
    std::vector<Control*> controls;
    const TabStrip& strip = form.TBS_OutputJunctions;
    for (int tab = 1; tab <= strip.count(); ++tab) {
        // Tags of -300 and below stand for constraint grids, numbered downwards: -300 gives index
        // 0 and -302 gives index 2. The remaining tags outside the listed cases are passed on
        // unchanged as the index of a junction output grid, with 0 for all junctions.
        const int t = tagNumber(strip, tab);
        Control* control = nullptr;
        switch (t) {
        case -1: control = &form.GRD_JunctionLoss; break;
        case -2: control = &form.GRD_JctComposition; break;
        case -5: control = &form.GRD_JunctionDBSource; break;
        case -7: control = &form.GRD_JunctionTransient; break;
        default: control = t <= -300 ? form.GRD_JctConstraints(-(t + 300)) : form.GRD_JunctionOutput(t); break;
        }
        // Both indexed lookups can yield a null pointer, and such a tab simply adds nothing.
        if (control) controls.push_back(control);
    }
    return controls;
}

// The client offsets are relative to the strip, so the strip's own position is added. The strip
// must therefore be moved before its controls; otherwise they would land where the strip used to
// be.
void moveToClientArea(Control& control, const TabStrip& strip) {
    control.Move(strip.left() + strip.clientLeft(), strip.top() + strip.clientTop(), strip.clientWidth(),
                 strip.clientHeight());
}

// Row 0 is the heading and column 0 the row labels, so a table with one row or one column has
// nothing to show beyond them.
bool isEmptyTable(const Grid& grid) { return grid.cols() <= 1 || grid.rows() <= 1; }

}  // namespace

void ArrangeOutputWindow(OutputForm& form) {
    // This tests the output window itself, while LayoutOutputSections tests the main window. A
    // direct call to the latter does not get this check.
    if (form.windowState() == vbMinimized) return;
    const OutputWindowShell* shell = Link<OutputWindowShell>::get();
    // Without a linked shell the view counts as 0, which shows the three sections.
    const SectionsShown shown = sectionsOfView(shell ? shell->OutputViewChoice() : int16_t{0});
    LayoutOutputSections(form, shown.general, shown.pipes, shown.junctions);
    // Hiding has to follow the layout, which makes the controls of a shown section visible again
    // on each call.
    if (isEmptyTable(form.GRD_PipeOutput)) form.GRD_PipeOutput.setVisible(false);
    if (Grid* all = form.GRD_JunctionOutput(0); all && isEmptyTable(*all)) all->setVisible(false);
}

// Works in three passes: collect the controls of each section, set their visibility, then place
// the shown sections from top to bottom. The order matters because each strip's top is read back
// from the strip already placed above it.
void LayoutOutputSections(OutputForm& form, bool general, bool pipes, bool junctions) {
    const OutputWindowShell* shell = Link<OutputWindowShell>::get();
    if (shell && shell->MainWindowMinimised()) return;
    const int px = screen().twipsPerPixelX();
    const int py = screen().twipsPerPixelY();
    const bool timeBar = ModelAnalysisType() == kExtendedTimeAnalysis;
    const int barHeight = timeBar ? kTimeBarTwips + 2 * py : 0;
    const int gap = 2 * py;
    // Three pixels stay free on the left, and the width gives up six, so the right margin matches.
    const int left = 3 * px;
    const int width = form.scaleWidth() - 6 * px;
    // The bar height is not taken off here: the sections use the full height and the time bar
    // covers the bottom of the lowest one.
    const int innerHeight = form.scaleHeight();
    const int shownCount = int{general} + int{pipes} + int{junctions};

    TabStrip& generalStrip = form.TBS_OutputGeneral;
    TabStrip& pipeStrip = form.TBS_OutputPipes;
    TabStrip& jctStrip = form.TBS_OutputJunctions;
    const std::vector<Control*> generalSet = generalControls(form);
    const std::vector<Control*> pipeSet = pipeTabControls(form);
    const std::vector<Control*> jctSet = junctionTabControls(form);
    generalStrip.setVisible(general);
    // The whole section is switched, whichever tab is selected; the choice of tab is applied by
    // the ShowSelected calls further down.
    for (Control* control : generalSet) control->setVisible(general);
    pipeStrip.setVisible(pipes);
    for (Control* control : pipeSet) control->setVisible(pipes);
    jctStrip.setVisible(junctions);
    for (Control* control : jctSet) control->setVisible(junctions);
    form.PIC_TimeStep.setVisible(timeBar);
    if (timeBar) {
        form.LBL_TimeStep.setVisible(true);
        form.SLD_TimeStep.setVisible(true);
        for (int i = 0; i <= 3; ++i) form.BTN_TimeStep[i].setVisible(true);
    }

    // With no section shown there is no height to share out.
    if (shownCount > 0) {
        // One gap is taken off and the rest divided in whole twips. With an inner height of 9030,
        // a gap of 30 and three sections, each gets 3000, and the tops come to 30, 3060 and 6090.
        const int sectionHeight = (innerHeight - gap) / shownCount;
        if (general) {
            generalStrip.Move(left, gap, width, sectionHeight);
            for (Control* control : generalSet) moveToClientArea(*control, generalStrip);
            INPUTMOD::ShowSelectedGeneralTab(form);
        }
        if (pipes) {
            const int top = general ? generalStrip.top() + generalStrip.height() + gap : gap;
            pipeStrip.Move(left, top, width, sectionHeight);
            for (Control* control : pipeSet) moveToClientArea(*control, pipeStrip);
            // The set above covers just the tabs present. This list also places pipe grids that
            // have no tab at the moment, so their box does not depend on which tabs exist.
            for (Control* control : std::initializer_list<Control*>{
                     &form.GRD_PipeOutput, &form.GRD_PipeInternal, &form.GRD_PipeComposition,
                     &form.GRD_PipeConstraints, &form.GRD_PipeOptOutput, &form.GRD_PipeDBSource,
                     &form.GRD_PipeHeatTransfer, &form.GRD_TransientPipeOutput})
                moveToClientArea(*control, pipeStrip);
            // The pipe choice sits in the internal table's top-left cell.
            Grid& internal = form.GRD_PipeInternal;
            if (internal.rows() > 0 && internal.cols() > 0) internal.select(0, 0);
            // It came along with the tab's other controls at the whole client height; a combo box is one line tall,
            // and the table's heading row is made as tall as the combo box.
            form.CMB_PipeInternal.Move(internal.left() + 2 * px, internal.top() + 2 * py,
                                       internal.cols() > 0 ? internal.colWidth(0) : form.CMB_PipeInternal.width(),
                                       platform::ui::preferredSize(form.CMB_PipeInternal).height);
            INPUTMOD::ShowSelectedPipeTab(form);
        }
        if (junctions) {
            int top = gap, height = sectionHeight;
            const int pixels4 = 4 * py;
            if (pipes && general) {
                top = pipeStrip.top() + pipeStrip.height() + gap;
                // The junctions take what is left rather than an equal share, which absorbs the
                // gaps between sections and the division's remainder. In the example above that is
                // 9030 - 30 - 3000 - 3000 - 60 = 2940, ending exactly at 9030.
                height = innerHeight - generalStrip.top() - generalStrip.height() - pipeStrip.height() - pixels4;
            } else if (pipes) {
                top = pipeStrip.top() + pipeStrip.height() + gap;
                height = innerHeight - pipeStrip.top() - pipeStrip.height() - pixels4;
            } else if (general) {
                top = generalStrip.top() + generalStrip.height() + gap;
            }
            // In a very low window the remainder can fall below zero, so it is held at 0.
            jctStrip.Move(left, top, width, std::max(height, 0));
            std::vector<Control*> grids = {&form.GRD_JunctionLoss, &form.GRD_JunctionTransient,
                                           &form.GRD_JctComposition, &form.GRD_JunctionDBSource};
            for (int tab = 1; tab <= jctStrip.count(); ++tab) {
                const int t = tagNumber(jctStrip, tab);
                if (t <= -300)
                    if (Grid* grid = form.GRD_JctConstraints(-(t + 300))) grids.push_back(grid);
            }
            // Not each type code has a grid, so null results are skipped.
            for (int t = 0; t <= kMaxJctTypeCode; ++t)
                if (Grid* grid = form.GRD_JunctionOutput(t)) grids.push_back(grid);
            for (Control* control : grids) moveToClientArea(*control, jctStrip);
            INPUTMOD::ShowSelectedJctTab(form);
        }
    }
    // Placed outside the block above, so the bar keeps its position at the bottom even when no
    // section is shown.
    if (timeBar) form.PIC_TimeStep.Move(left, innerHeight - barHeight, width, barHeight);
}

}  // namespace OUTPUT
