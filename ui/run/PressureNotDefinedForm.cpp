// The Reference Pressure Needed window: its three explanations, the list and its printout.
#include "ui/run/PressureNotDefinedForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Prompt.h"
#include "platform/print/SystemPrinter.h"
#include "platform/system/HtmlHelp.h"
#include "solver/run/IterationWindow.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>

using namespace platform::ui;

namespace {

// Both the Help button and F1 open this topic, since F1 runs the button's own handler.
constexpr int32_t kPressureNotDefinedFormHelpTopic = 536;
constexpr int kMargin = 1440;  // one inch, the printout's left, top and bottom margin
constexpr int kPrintFontSize = 10;

// Form_Load puts this text in as the default, so it is what the window shows when neither of the
// two flags is set.
std::string loadText() {
    return Version::Texts().AppTitle +
           " requires a pressure to be defined somewhere in the network to be used as a reference point.  Additional "
           "reference pressures must also be supplied in certain cases, such as upstream of a PRV.  Below is a list "
           "of the junctions that do not have a reference pressure defined on the upstream side, downstream side or "
           "both.  Please click on OK and correct the problems.  Click the Help button for additional information.";
}

std::string systemCurveText() {
    return "The process of making a pump/system curve requires " + Version::Texts().AppTitle +
           " to change pumps with curves to pumps with assigned flows. Click the Graph Data window Information "
           "button. The system curve cannot be created because this mode configuration lacks a reference pressure. "
           "Click the Help button for additional information.";
}

std::string specialChangeText() {
    return Version::Texts().AppTitle +
           " has changed a junction state that has isolated part of the system. This can happen, for example, when "
           "a valve closes or a pump starts operating in a controlled manner. This new model configuration now is "
           "NOT defined beacuse there is one or more areas that do not have a reference pressure defined. Below is "
           "a list of the junctions that do not have a reference pressure, defined on the upstream side, downstream "
           "side or both. Please click OK and change the model to include the required reference pressures. Click "
           "the Help button for more information on this issue.";
}

}  // namespace

// The grid starts with its heading row alone, held fixed, and no fixed column. FillRows relies on
// these three columns being there when it writes the headings and sizes the columns.
PressureNotDefinedForm::PressureNotDefinedForm() : Form("PressureNotDefinedForm", "Reference Pressure Needed") {
    BTN_OK.setCaption("&OK");
    BTN_Print.setCaption("&Print");
    BTN_Help.setCaption("&Help");
    LBL_Message.setWordWrap(true);
    GRD_PressuresNotDefined.setCols(3);
    GRD_PressuresNotDefined.setRows(1);
    GRD_PressuresNotDefined.setFixedRows(1);
    GRD_PressuresNotDefined.setFixedCols(0);
    DialogShell::AttachDialogBehaviour(*this);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { BTN_OK.setDefault(true); });
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1) {
            // F1 is cleared from the event before help opens, so code that reads the same
            // arguments afterwards finds no key in them.
            e.keyCode = 0;
            BTN_Help_Click();
        }
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Print.on(Event::Click, [this](EventArgs&) { BTN_Print_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
}

// Loading overwrites the message with the default text. That is why each method that sets a
// caption calls Load() before it does so.
void PressureNotDefinedForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    LBL_Message.setCaption(loadText());
}

// Without the Load() first, a later load would run Form_Load and replace the special text with the
// default. A false flag is stored but leaves the caption alone, so it does not bring the default
// text back.
void PressureNotDefinedForm::IsSystemCurve(bool on) {
    Load();
    isSystemCurve_ = on;
    if (on) LBL_Message.setCaption(systemCurveText());
}

// This flag is not stored; it only replaces the caption. Called after IsSystemCurve, its text wins
// when both flags are true.
void PressureNotDefinedForm::IsAfterSpecialJctChange(bool on) {
    Load();
    if (on) LBL_Message.setCaption(specialChangeText());
}

void PressureNotDefinedForm::FillRows(const std::vector<SOLVMOD::ReferencePressureRow>& rows) {
    Load();
    Grid& grid = GRD_PressuresNotDefined;
    // Cutting back to the heading row drops the rows of an earlier call, so filling again replaces
    // the list and does not add to it.
    grid.setRows(1);
    grid.setTextMatrix(0, 0, "Jct");
    grid.setTextMatrix(0, 1, "Name");
    // The carriage return belongs to the screen heading only; the printout has its own heading on
    // one line.
    grid.setTextMatrix(0, 2, "Pressure\rNot Defined");
    for (const auto& row : rows) grid.AddItem(row.Number + "\t" + row.Name + "\t" + row.Missing);
    // Each column as wide as its widest text: a junction's whole name shows.
    grid.autoSize(0, grid.cols() - 1);
}

// Prints from the grid and not from the rows handed to FillRows, so the paper carries the same
// cells as the window. All columns are measured first, then the rows are placed one by one with y
// as the running position.
void PressureNotDefinedForm::BTN_Print_Click() {
    setMousePointer(vbHourglass);
    auto& printer = platform::print::Printer();
    // The size must be set before the first measurement, because the widths and the line height
    // below depend on the font.
    printer.FontSize(kPrintFontSize);
    const Grid& grid = GRD_PressuresNotDefined;
    double widestName = 0;
    for (int r = 1; r < grid.rows(); ++r) widestName = std::max(widestName, printer.TextWidth(grid.textMatrix(r, 1)));
    const double blanks = printer.TextWidth("   ");
    const double x0 = kMargin;
    // The number column has a fixed width, room for five digits and three blanks, while the name
    // column follows the widest name in the list.
    const double x1 = x0 + printer.TextWidth("88888") + blanks;
    const double x2 = x1 + widestName + blanks;
    const std::string lastHeading = " Pressure Not Defined";
    const double lineHeight = printer.TextHeight("A");
    // A page holds lines down to the bottom margin; a longer list goes on under the heading of a new page.
    const double pageFoot = printer.ScaleHeight() - kMargin;

    // Both coordinates are set for every text, so no cell depends on where the one before it left
    // the print position.
    auto printAt = [&](double x, double y, const std::string& text) {
        printer.CurrentX(x);
        printer.CurrentY(y);
        printer.Print(text, false);
    };
    double y = kMargin;
    // Captures y by reference and moves it down two lines, one for the headings and one for the
    // rule, so the caller can go straight on with the rows.
    auto printHeading = [&]() {
        printAt(x0, y, " Jct");
        printAt(x1, y, " Name");
        printAt(x2, y, lastHeading);
        y += lineHeight;
        const double span = x2 + printer.TextWidth(lastHeading) - x0;
        // Enough signs to span all three columns, plus one: a span of 6000 with a sign 120 wide
        // gives 50 + 1 = 51. The lower limit of 0 keeps a negative count from turning into a huge
        // string length.
        const int count = static_cast<int>(std::lround(span / printer.TextWidth("=") + 1));
        printAt(x0, y, std::string(static_cast<size_t>(std::max(count, 0)), '='));
        y += lineHeight;
    };
    printHeading();
    for (int r = 1; r < grid.rows(); ++r) {
        if (y + lineHeight > pageFoot) {
            printer.NewPage();
            // y has to return to the top before printHeading, which draws wherever y stands.
            y = kMargin;
            printHeading();
        }
        printAt(x0, y, " " + grid.textMatrix(r, 0));
        printAt(x1, y, grid.textMatrix(r, 1));
        printAt(x2, y, grid.textMatrix(r, 2));
        y += lineHeight;
    }
    printer.EndDoc();
    setMousePointer(vbDefault);
}

void PressureNotDefinedForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kPressureNotDefinedFormHelpTopic);
}

void ReferencePressureWindowShell::Show(SOLVMOD::RunReportRecord* record,
                                        const std::vector<SOLVMOD::ReferencePressureRow>& rows, bool isSystemCurve,
                                        bool isAfterSpecialJctChange, bool closeIterationWindow) {
    // Done ahead of the batch test, so the iteration window closes in a batch too. The link may be
    // empty, in which case there is nothing to close.
    if (closeIterationWindow) {
        if (auto* iteration = Link<SOLVMOD::IterationWindow>::get()) iteration->Unload();
    }
    if (FoundationState().BatchMode) {
        // A batch waits for nobody: a modal window would hold it up for good. The rows are kept instead, as
        // without a window, and the check writes them with its reason to the batch log.
        if (record == nullptr) return;
        // Rows are appended to those already in the record. The texts go in unchanged, so {"3",
        // "Feed ", "Upstream "} becomes "3 | Feed  | Upstream ", with the name's own trailing
        // blank kept.
        for (const SOLVMOD::ReferencePressureRow& row : rows)
            record->ReferencePressureRows.push_back(row.Number + " | " + row.Name + " | " + row.Missing);
        return;
    }
    PressureNotDefinedForm form;
    form.FillRows(rows);
    form.IsSystemCurve(isSystemCurve);
    // Comes after IsSystemCurve on purpose: the later caption stands, so the junction change is
    // explained when both flags are true.
    form.IsAfterSpecialJctChange(isAfterSpecialJctChange);
    form.setMousePointer(vbDefault);
    form.Show(vbModal, mainForm());
    // Show returns once the modal window is closed. The OK button has already unloaded the form by
    // then, so it is unloaded here only if it is still loaded.
    if (form.isLoaded()) form.Unload();
    form.Terminate();
}
