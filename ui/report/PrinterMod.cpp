// Print set-up of the primary windows, the set-up dialogs, the framed header and page numbers of table pages,
// the error texts of the print control and the near-page-end test.
#include "ui/report/PrinterMod.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "ui/report/PrinterForm.h"
#include "files/FilesState.h"

namespace PrinterMod {

using platform::print::PrintControl;

namespace {

// Six entries let the window numbers 1 to 5 serve as the index; entry 0 stays unused.
std::array<WindowPrintSetup, 6>& setups() {
    static std::array<WindowPrintSetup, 6> all{};
    return all;
}

std::string lowered(std::string text) {
    // tolower is undefined for negative values, which a plain char above 127 can have; hence the
    // cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Rounds to the nearest twip, 1439.6 to 1440. Storing and comparing both go through here, so
// fractions in the control do not look like a change.
int32_t wholeTwips(double value) { return static_cast<int32_t>(std::lround(value)); }

// Texts of the header composed when page 1 of a document starts, kept for its later pages.
struct HeaderTexts {
    std::string date;
    std::string user;
};
// One set of texts for the whole program: the next document's page 1 overwrites it.
HeaderTexts& headerTexts() {
    static HeaderTexts texts;
    return texts;
}

// The title cut in two at the last blank or "/" whose left part still fits the width; the middle when none does.
std::pair<std::string, std::string> splitTitle(const PrintControl& control, const std::string& title, double width) {
    // Runs from the last character down to index 1, so the left part is never empty. An empty
    // title skips the loop and gives two empty halves.
    for (size_t i = title.size(); i-- > 1;) {
        if (title[i] != ' ' && title[i] != '/') continue;
        // A "/" stays at the end of the left part, a blank is dropped: "Gas/Oil" gives "Gas/" and
        // "Oil", "Gas Oil" gives "Gas" and "Oil". The right part is not measured.
        std::string left = title.substr(0, title[i] == '/' ? i + 1 : i);
        if (control.TextWidth(left) < width) return {left, title.substr(i + 1)};
    }
    const size_t middle = title.size() / 2;
    return {title.substr(0, middle), title.substr(middle)};
}

}  // namespace

// Returns the live set-up, so writing to the reference changes it. A number outside 1 to 5 gets a
// scratch set-up that is cleared on every such call: what is written there reaches no window.
WindowPrintSetup& WindowSetup(int16_t window) {
    static WindowPrintSetup scratch;
    if (window < 1 || window > 5) {
        scratch = WindowPrintSetup{};
        return scratch;
    }
    return setups()[static_cast<size_t>(window)];
}

void ResetWindowSetups() { setups().fill(WindowPrintSetup{}); }

// DeviceName and PaperBin are not carried over. A field added here has to be added to
// TakeStoredPrintSettings too, or it is written and not read back.
IOFILES::PrimaryPrintSettings StoredPrintSettings(const WindowPrintSetup& s) {
    IOFILES::PrimaryPrintSettings p;
    p.AllBW = s.AllBW;
    p.PrintBWIcons = s.PrintBWIcons;
    p.FitToPage = s.FitToPage;
    p.HCenter = s.HCenter;
    p.VCenter = s.VCenter;
    p.MarginLeft = s.MarginLeft;
    p.MarginRight = s.MarginRight;
    p.MarginTop = s.MarginTop;
    p.MarginBottom = s.MarginBottom;
    p.Orientation = s.Orientation;
    p.PaperSize = s.PaperSize;
    p.PrintBackgroundPicture = s.PrintBackgroundPicture;
    p.PrintGrid = s.PrintGrid;
    return p;
}

// The set-up keeps its own DeviceName and PaperBin, since the stored settings do not bring them.
void TakeStoredPrintSettings(WindowPrintSetup& s, const IOFILES::PrimaryPrintSettings& p) {
    s.AllBW = p.AllBW;
    s.PrintBWIcons = p.PrintBWIcons;
    s.FitToPage = p.FitToPage;
    s.HCenter = p.HCenter;
    s.VCenter = p.VCenter;
    s.MarginLeft = p.MarginLeft;
    s.MarginRight = p.MarginRight;
    s.MarginTop = p.MarginTop;
    s.MarginBottom = p.MarginBottom;
    s.Orientation = p.Orientation;
    s.PaperSize = p.PaperSize;
    s.PrintBackgroundPicture = p.PrintBackgroundPicture;
    s.PrintGrid = p.PrintGrid;
}

void StorePrintSettings(PrintControl& control, int16_t window, bool includeMargins) {
    WindowPrintSetup& s = WindowSetup(window);
    s.DeviceName = control.Device();
    s.Orientation = static_cast<int16_t>(control.Orientation());
    s.PaperSize = static_cast<int16_t>(control.PaperSize());
    s.PaperBin = static_cast<int16_t>(control.PaperBin());
    // Without margins the set-up keeps those it had.
    if (!includeMargins) return;
    s.MarginLeft = wholeTwips(control.MarginLeft());
    s.MarginRight = wholeTwips(control.MarginRight());
    s.MarginTop = wholeTwips(control.MarginTop());
    s.MarginBottom = wholeTwips(control.MarginBottom());
}

void ApplyPrintSettings(PrintControl& control, int16_t window, bool includeMargins) {
    const WindowPrintSetup& s = WindowSetup(window);
    const std::string before = control.Device();
    // When the control does not take the stored printer, the former one is selected again and the
    // error cleared, so that it is not taken for a failure of a later step. The settings below
    // then apply to that former printer.
    if (!control.Device(s.DeviceName)) {
        control.Device(before);
        control.clearError();
    }
    control.Orientation(s.Orientation);
    control.PaperSize(s.PaperSize);
    control.PaperBin(s.PaperBin);
    if (!includeMargins) return;
    control.MarginBottom(s.MarginBottom);
    control.MarginLeft(s.MarginLeft);
    control.MarginTop(s.MarginTop);
    control.MarginRight(s.MarginRight);
}

bool PrintSettingsChanged(const PrintControl& control, int16_t window, bool includeMargins) {
    const WindowPrintSetup& s = WindowSetup(window);
    // Ignores case, so "Office" and "office" count as the same printer. For the numbers it makes
    // no difference.
    auto differs = [](const std::string& a, const std::string& b) { return lowered(a) != lowered(b); };
    if (differs(std::to_string(s.Orientation), std::to_string(control.Orientation())) ||
        differs(std::to_string(s.PaperSize), std::to_string(control.PaperSize())) ||
        differs(std::to_string(s.PaperBin), std::to_string(control.PaperBin())) || differs(s.DeviceName, control.Device()))
        return true;
    if (!includeMargins) return false;
    // The control's margins are rounded as they were when stored: 1440.3 in the control equals a
    // stored 1440.
    return s.MarginLeft != wholeTwips(control.MarginLeft()) || s.MarginRight != wholeTwips(control.MarginRight()) ||
           s.MarginTop != wholeTwips(control.MarginTop()) || s.MarginBottom != wholeTwips(control.MarginBottom());
}

void ApplyOrStorePrintSettings(PrintControl& control, int16_t window) {
    // A negative top margin marks a set-up not filled yet: it then takes its values from the
    // control. Otherwise the control takes them from the set-up, as with a top margin of 1440.
    if (WindowSetup(window).MarginTop < 0)
        StorePrintSettings(control, window, true);
    else
        ApplyPrintSettings(control, window, true);
}

// True means the dialog was confirmed and something really changed. The printer dialog leaves the
// margins out of both the comparison and the storing.
bool RunSetupDialog(PrintControl& control, int16_t window, bool pageSetup) {
    using platform::print::SetupDialog;
    if (!control.ShowSetupDialog(pageSetup ? SetupDialog::PageSetup : SetupDialog::Printer)) return false;
    // Has to come before the storing, which would wipe out the difference.
    if (!PrintSettingsChanged(control, window, pageSetup)) return false;
    StorePrintSettings(control, window, pageSetup);
    return true;
}

std::string GetPrintDocumentName(const Model& model, int16_t window) {
    static const char* const kNames[] = {" Workspace", " Model Data", " Output", " Graph Results", " Visual Results"};
    // Window 3 of a model named "North" gives "North Output"; a number outside 1 to 5 gives an
    // empty name.
    if (window < 1 || window > 5) return {};
    return model.Document().ModelName + kNames[window - 1];
}

std::string GetPrintErrorText(int32_t code) {
    switch (code) {
    case 1: return "Can't Open File";
    case 2: return "Line Too Long";
    case 3: return "Can't Access Printer";
    case 4: return "Can't Start Job";
    case 5: return "User Aborted";
    case 6: return "Already Printing";
    case 7: return "Device Incapable";
    // An unknown code gives an empty text, and SetupErrorMessage then ends after its indent.
    default: return {};
    }
}

std::string SetupErrorMessage(bool pageSetup, int32_t code) {
    return std::string("The following error occurred while accessing ") + (pageSetup ? "page setup:" : "printer setup:") +
           "\r\n\r\n      " + GetPrintErrorText(code);
}

// Measured to the bottom margin: the control cuts drawing there, so a line between margin and paper edge is lost.
bool IsNearPageEnd(const PrintControl& control, int lines) {
    // With 500 twips left and lines of 240, two lines (480) still fit and three (720) do not.
    // Lines that fill the room exactly count as fitting.
    const double room = std::floor(control.PaperHeight() - control.MarginBottom() - control.CurrentY());
    return static_cast<double>(lines) * control.TextHeight("A") > room;
}

// The line from the settings comes first, then the first of the three environment variables that
// is set and not empty. With none of them the header line stays blank.
std::string PageHeaderUserLine() {
    const IOFILES::LoadedSettingsSection section = IOFILES::LoadSettingsSection("[Primary]");
    if (section.opened) {
        std::string line, status;
        if (IOFILES::SettingsText("PrintUserLine", line, status) && !line.empty()) return line;
    }
    for (const char* name : {"LOGNAME", "USER", "USERNAME"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    return {};
}

// Draws the frame, the rule and the texts, and leaves the position where the page's body begins.
// Pen, brush, underline and margins are put back, so the caller's drawing goes on as before.
void PrintPageHeader(PrinterForm& form, int16_t window) {
    PrintControl& c = form.vsPrinter;
    const bool underline = c.FontUnderline();
    const double penWidth = c.PenWidth;
    const int brushStyle = c.BrushStyle;
    c.FontUnderline(false);
    const double left = c.MarginLeft(), top = c.MarginTop();
    const double right = c.PaperWidth() - c.MarginRight();
    // With paper 12240 wide and a right margin of 1440, right is 10800 and the frame's edge 10944.
    const double boxRight = right + 144.0, boxBottom = c.PaperHeight() - c.MarginBottom() + 144.0;
    const double boxLeft = left - 144.0, boxTop = top - 144.0;
    c.PenWidth = form.Options.PageBorderPenWidth;
    // Later pages reuse these texts, so a document printed across midnight carries one date
    // throughout.
    if (c.CurrentPage() == 1) {
        const platform::LocalTime now = platform::Now();
        HeaderTexts& texts = headerTexts();
        texts.date = window == kModelData ? platform::ShortDateText(now) + " " + platform::MediumTimeText(now)
                                          : platform::ShortDateText(now);
        texts.user = PageHeaderUserLine();
    }
    // The frame lies a tenth of an inch outside the margins, where the control would cut it: draw it uncut.
    const double saveRight = c.MarginRight(), saveBottom = c.MarginBottom(), saveLeft = c.MarginLeft(),
                 saveTop = c.MarginTop();
    c.MarginLeft(-1000000.0);
    c.MarginTop(-1000000.0);
    c.MarginRight(-1000000.0);
    c.MarginBottom(-1000000.0);
    c.BrushStyle = platform::canvas::kFillTransparent;
    c.DrawRectangle(boxLeft, boxTop, boxRight, boxBottom);
    const double h = c.TextHeight("A");
    const std::string title = form.PrintedModel().Files().OutputControl.AnalysisTitle;
    // Uses the saved margins, because the control's own are far below zero at this point.
    const double printable = c.PaperWidth() - saveLeft - saveRight;
    // A title exactly as wide as the room counts as too wide, in line with splitTitle, which takes
    // only a left part that is narrower.
    const bool twoLines = c.TextWidth(title) >= printable;
    // With a top of 1440 and lines of 240 the rule lies at 2400. Product, user and title take
    // three lines and one stays free above it; a second title line moves it to 2640.
    const double ruleY = top + 4.0 * h + (twoLines ? h : 0.0);
    c.DrawLine(boxLeft, ruleY, boxRight, ruleY);
    c.MarginLeft(saveLeft);
    c.MarginTop(saveTop);
    c.MarginRight(saveRight);
    c.MarginBottom(saveBottom);

    const HeaderTexts& texts = headerTexts();
    c.TextOut(left, top, Version::Texts().AppTitleWithVersion + (window == kModelData ? " Input" : " Output"));
    // Starts the date its own width left of the margin, so that it ends there.
    c.TextOut(right - c.TextWidth(texts.date), top, texts.date);
    double y = top + h;
    c.TextOut(left, y, texts.user);
    y += h;
    std::vector<std::string> lines;
    if (twoLines) {
        auto [first, second] = splitTitle(c, title, printable);
        lines = {first, second};
    } else {
        lines = {title};
    }
    for (const std::string& line : lines) {
        // Centred on the paper, not between the margins, which shows when these differ.
        c.TextOut((c.PaperWidth() - c.TextWidth(line)) / 2.0, y, line);
        y += h;
    }
    y += 2.0 * h;  // two lines holding a blank
    // In the example above the body begins at 2640, one line below the rule at 2400.
    c.CurrentX(left);
    c.CurrentY(y);
    c.PenWidth = penWidth;
    c.BrushStyle = brushStyle;
    c.FontUnderline(underline);
}

// Needs the finished document, since each number also names the total. It writes over pages
// already built.
void AddPageNumbers(PrintControl& c) {
    const bool underline = c.FontUnderline();
    c.FontUnderline(false);
    const int n = c.PageCount();
    for (int i = 1; i <= n; ++i) {
        // A page that cannot be reopened stays without a number but still counts: the others keep
        // their place and the total.
        if (!c.StartOverlay(i)) continue;
        const std::string text = "(" + std::to_string(i) + " of " + std::to_string(n) + ")";
        // Lies on the header's first line, between the product name on the left and the date on
        // the right.
        c.TextOut((c.PaperWidth() - c.TextWidth(text)) / 2.0, c.MarginTop(), text);
        c.EndOverlay();
    }
    c.FontUnderline(underline);
}

bool SystemPrinterFont::SetFontName(const std::string& name) {
    // The name reaches the settings only after judge_ has accepted it; a refused one leaves the
    // former font in place.
    if (!judge_.FontName(name)) return false;
    IOFILES::SettingsState().PrinterFontName = name;
    return true;
}

void SystemPrinterFont::SetFontSize(float points) {
    // A refused size leaves the setting as it was, and unlike with the name the caller is not
    // told.
    if (judge_.FontSize(points)) IOFILES::SettingsState().PrinterFontSize = points;
}

}  // namespace PrinterMod
