// The documents of the table windows (Model Data and Output): section titles, lists as lines of text and grids
// as ruled tables in column groups and row blocks under repeated headers; and graph pictures on one page.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "ui/output/TextExport.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"

namespace PrinterMod {

using platform::print::PrintControl;
using platform::ui::Grid;
using platform::ui::ListBox;

namespace {

// Strips white space from both ends; a blank text gives an empty one. The casts are needed because
// std::isspace is undefined for negative char values, which bytes above 127 can be.
std::string trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

// A header cell in up to three trimmed lines, the third taking the rest.
std::vector<std::string> headerLines(const std::string& cell) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits off at most two lines and leaves everything else to the third: "A\r\nB\r\nC\r\nD"
    // becomes "A", "B" and "C D". An empty cell still gives one empty line, so the result is never
    // empty.
    while (lines.size() < 2) {
        const size_t brk = cell.find("\r\n", start);
        if (brk == std::string::npos) break;
        lines.push_back(trimmed(cell.substr(start, brk - start)));
        start = brk + 2;
    }
    std::string rest = cell.substr(start);
    for (size_t at; (at = rest.find("\r\n")) != std::string::npos;) rest.replace(at, 2, " ");
    lines.push_back(trimmed(rest));
    return lines;
}

// Splits at each line break without trimming. There is always at least one line, and a break at
// the end adds an empty one: "A\r\n" gives "A" and "".
std::vector<std::string> allLines(const std::string& cell) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t brk = cell.find("\r\n", start);
        lines.push_back(cell.substr(start, brk == std::string::npos ? std::string::npos : brk - start));
        if (brk == std::string::npos) return lines;
        start = brk + 2;
    }
}

// The widest text of a column: every line of the header cell and every cell.
double columnPrintWidth(const PrintControl& c, const Grid& grid, int column) {
    // Lines are measured one at a time, so a header broken over several lines needs only the width
    // of its longest line. The result depends on the font set at the time of the call.
    double widest = 0.0;
    for (int r = 0; r < grid.rows(); ++r)
        for (const std::string& line : allLines(grid.textMatrix(r, column))) widest = std::max(widest, c.TextWidth(trimmed(line)));
    return widest;
}

// Compares byte by byte in lower case; an empty part is found in any text.
bool containsNoCase(const std::string& text, const std::string& part) {
    auto lower = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

void newLineAtLeft(PrintControl& c) { c.CurrentX(c.MarginLeft()); }

void paragraph(PrintControl& c, const std::string& text) {
    newLineAtLeft(c);
    c.Paragraph(text);
}

// The room a section title (a blank line and the title) and the first rows under it need, as lines of the
// table's pitch: a grid's gap, header and two rows; a list's first two lines. A title printed without it would
// stand alone at the page foot, its table on the next page.
double titleWithStart(const PrintControl& c, int headerLines, bool grid) {
    // With one header line a grid asks for 2h + 5 pitches = 8.25h, a list for 5h. The last pitch
    // for a grid is spare, so that GetRowsThatFit, which runs after the title, still finds its
    // header and two rows and does not break the page there.
    const double h = c.TextHeight("A"), pitch = 1.25 * h;
    return 2.0 * h + (grid ? (1.0 + headerLines + 2.0 + 1.0) * pitch : 3.0 * h);
}

// Must be called before the title is printed, with the table's font set, because it measures from
// the current position. It does nothing when the room is enough.
void keepTitleWithStart(PrintControl& c, int headerLines, bool grid) {
    const double room = c.PaperHeight() - c.MarginBottom() - c.CurrentY();
    if (titleWithStart(c, headerLines, grid) > room) c.NewPage();
}

// The blank line goes out before underlining is switched on, and the underline is switched off
// again so that the table or list below is printed without it.
void sectionTitle(PrintControl& c, const std::string& name) {
    paragraph(c, "");
    c.FontUnderline(true);
    paragraph(c, name);
    c.FontUnderline(false);
}

void internalPipeTitle(PrintControl& c, int32_t number, const std::string& name) {
    newLineAtLeft(c);
    c.FontUnderline(true);
    // Text leaves the position at the end of the words, so the paragraph that follows continues on
    // the same line and then ends it. Only the first part is underlined.
    c.Text("Internal Pipe Results");
    c.FontUnderline(false);
    c.Paragraph(", Pipe " + std::to_string(number) + ", Name: " + name);
}

void banner(PrintControl& c, const std::string& text) {
    const std::string line = "== " + text + " ==";
    const double eq = c.TextWidth("=");
    const int count = eq > 0.0 ? static_cast<int>(c.TextWidth(line) / eq) : 0;
    const std::string rule(static_cast<size_t>(std::max(count, 0)), '=');
    paragraph(c, rule);
    paragraph(c, line);
    paragraph(c, rule);
    paragraph(c, "");
    paragraph(c, "");
}

// A section counts as shown only if its name is found among the tabs. Positions start at 1, so a
// result of 0 or less means it was not found; a section without a tab strip is not shown either.
bool tabExists(PrintSectionWindow& w, int16_t kind, int index) {
    const SectionControls controls = w.sectionControls(kind, index);
    return controls.TabStrip1 != nullptr && OUTPUT::FindTabIndex(*controls.TabStrip1, -9999, w.sectionName(kind, index)) > 0;
}

// One window part's sections, in the print order.
class SectionPrinter {
public:
    // Keeps references to the window description and the flag, so both must outlive the printer.
    // Sections is dereferenced here, so the caller must have checked it for null.
    SectionPrinter(PrintControl& c, const TableWindowPrint& window, bool isOutput, bool& referencePrinted)
        : c_(c), t_(window), w_(*window.Sections), isOutput_(isOutput), referencePrinted_(referencePrinted) {}

    // The order of these calls is the order on paper. The indexes 0 to 3 passed to the window
    // select the kind of section.
    void run() {
        for (int i = 0; i < w_.sectionCount(0); ++i) general(i);
        for (int i = 0; i < w_.sectionCount(1); ++i) pipe(i);
        junctions();
        special();
    }

private:
    // A new page before each printed section after the first when the window asks for it.
    void beginSection() {
        // Call this only once it is certain that the section will print, since it may already turn
        // the page. The flag belongs to one printer, so the first section of the output data does
        // not force a new page after its banner.
        if (printed_ && t_.PrintSectionNewPage) c_.NewPage();
        printed_ = true;
    }

    // The window's option says to ignore empty columns while PrintGridTable asks whether to print
    // them, hence the negation.
    void table(const Grid& grid) { PrintGridTable(c_, grid, CountHeaderLines(grid), !t_.PrintIgnoreEmpty); }
    void titledTable(const std::string& name, const Grid& grid) {
        // The room check comes before the title; after it, the title could already be stranded at
        // the page foot.
        keepTitleWithStart(c_, CountHeaderLines(grid), true);
        sectionTitle(c_, name);
        table(grid);
    }
    void titledList(const std::string& name, const ListBox& list) {
        keepTitleWithStart(c_, 0, false);
        sectionTitle(c_, name);
        PrintListSection(c_, list);
    }

    void general(int i) {
        if (!w_.sectionUse(0, i)) return;
        const SectionControls s = w_.sectionControls(0, i);
        const std::string name = w_.sectionName(0, i);
        // A warnings list that only says there are none is skipped before beginSection, so it
        // costs neither a heading nor a page.
        if (name == "Warnings" && s.List1 != nullptr && s.List1->listCount() > 0 && s.List1->list(0) == "No Warnings") return;
        if (s.Special == -1) {
            // The reference text is printed once for the whole document. The flag is shared with
            // the printer of the other window part, so input and output data together show it a
            // single time. This branch comes before the tab check and so does not depend on a tab.
            if (referencePrinted_) return;
            referencePrinted_ = true;
            beginSection();
            PrintReferenceInfo(c_, w_.referenceText());
            return;
        }
        if (!tabExists(w_, 0, i)) return;
        // Lists of this kind are printed without a title, while grids get one. If a section had
        // both, the list would win.
        if (s.List1 != nullptr) {
            beginSection();
            PrintListSection(c_, *s.List1);
        } else if (s.Grid1 != nullptr) {
            beginSection();
            titledTable(name, *s.Grid1);
        }
    }

    void pipe(int i) {
        if (!w_.sectionUse(1, i)) return;
        const SectionControls s = w_.sectionControls(1, i);
        if (s.List1 != nullptr) {
            if (!tabExists(w_, 1, i)) return;
            beginSection();
            titledList(w_.sectionName(1, i), *s.List1);
            return;
        }
        if (s.Grid1 == nullptr) return;
        // This section stands for the results of all internal pipes. It prints only for the Output
        // window, when section 1, the single pipe's table, has a tab and a source of pipes was
        // handed over.
        if (s.Special == -1) {
            if (isOutput_ && tabExists(w_, 1, 1) && t_.InternalPipes != nullptr) {
                beginSection();
                allInternalPipeResults(*s.Grid1);
            }
            return;
        }
        if (!tabExists(w_, 1, i)) return;
        beginSection();
        // Section 1 of the Output window shows one pipe at a time, so its heading names that pipe
        // by number and name instead of using the section name.
        if (isOutput_ && i == 1) {
            keepTitleWithStart(c_, CountHeaderLines(*s.Grid1), true);
            internalPipeTitle(c_, t_.ShownInternalPipeNumber, t_.ShownInternalPipeName);
            table(*s.Grid1);
        } else {
            titledTable(w_.sectionName(1, i), *s.Grid1);
        }
    }

    void allInternalPipeResults(const Grid& grid) {
        InternalPipeResultsSource& pipes = *t_.InternalPipes;
        const int chosen = pipes.ChosenPipe();
        for (int entry = 0; entry < pipes.PipeCount(); ++entry) {
            // The same grid is printed for each pipe, so the pipe must be chosen before anything
            // reads the grid, including the count of its header lines.
            pipes.ChoosePipe(entry);
            keepTitleWithStart(c_, CountHeaderLines(grid), true);
            internalPipeTitle(c_, pipes.PipeNumber(entry), pipes.PipeName(entry));
            table(grid);
        }
        // Puts back the pipe that was chosen at the start, so that printing does not change what
        // the window shows.
        pipes.ChoosePipe(chosen);
    }

    // Follows the order of the tabs, not of the sections: each tab's key is looked up among the
    // section names. A section without a tab is therefore not printed.
    void junctions() {
        const SectionControls tabs = w_.sectionControls(2, -999);
        if (tabs.TabStrip1 == nullptr) return;
        for (int t = 1; t <= tabs.TabStrip1->count(); ++t) {
            const std::string key = tabs.TabStrip1->tab(t).key;
            for (int i = 0; i < w_.sectionCount(2); ++i) {
                if (w_.sectionName(2, i) != key) continue;
                // The first section with the tab's name settles the matter: if it is not in use,
                // the search ends and nothing is printed for this tab.
                if (!w_.sectionUse(2, i)) break;
                const SectionControls s = w_.sectionControls(2, i);
                if (s.List1 != nullptr) {
                    beginSection();
                    titledList(key, *s.List1);
                } else if (s.Grid1 != nullptr) {
                    beginSection();
                    titledTable(key, *s.Grid1);
                }
                break;
            }
        }
    }

    void special() {
        bool any = false;
        // Loading is done only when at least one of these sections is wanted. The controls are
        // asked for between load and unload, so keep the reads inside that pair.
        for (int i = 0; i < w_.sectionCount(3); ++i) any = any || w_.sectionUse(3, i);
        if (!any) return;
        w_.loadSpecialSections();
        for (int i = 0; i < w_.sectionCount(3); ++i) {
            if (!w_.sectionUse(3, i)) continue;
            const SectionControls s = w_.sectionControls(3, i);
            if (s.List1 == nullptr) continue;
            beginSection();
            titledList(w_.sectionName(3, i), *s.List1);
        }
        w_.unloadSpecialSections();
    }

    PrintControl& c_;
    const TableWindowPrint& t_;
    PrintSectionWindow& w_;
    bool isOutput_;
    // A reference to the caller's flag, which carries over from the input data part to the output
    // data part.
    bool& referencePrinted_;
    bool printed_ = false;
};

void setTableFont(PrintControl& c) {
    const std::string name = c.FontName();
    const double size = c.FontSize();
    bool ok = true;
    // Each call stands before "&& ok" so that it is made even after an earlier one failed. A size
    // of 0 or an empty name in the settings leaves the control's own value.
    if (IOFILES::SettingsState().PrinterFontSize > 0.0f) ok = c.FontSize(IOFILES::SettingsState().PrinterFontSize) && ok;
    if (!IOFILES::SettingsState().PrinterFontName.empty()) ok = c.FontName(IOFILES::SettingsState().PrinterFontName) && ok;
    // Choosing a font by name can change the size, so the size is compared again by its whole
    // part: asked for 10 but reporting 9.75, it is set once more.
    if (std::trunc(c.FontSize()) != std::trunc(IOFILES::SettingsState().PrinterFontSize) && IOFILES::SettingsState().PrinterFontSize > 0.0f)
        ok = c.FontSize(IOFILES::SettingsState().PrinterFontSize) && ok;
    c.FontBold(IOFILES::SettingsState().PrinterFontBold != 0);
    c.FontItalic(IOFILES::SettingsState().PrinterFontItalic != 0);
    // If one step failed, name and size both go back, so the document is not built in a
    // half-applied font. Bold and italic stay as the settings have them.
    if (!ok) {
        c.FontName(name);
        c.FontSize(size);
    }
}

// The report of a failed build; the status it leaves.
int16_t reportBuildError(PrintControl& c, const std::string& what, const std::string& lead) {
    // The half-built document is dropped before any message appears.
    c.KillDoc();
    // With a usable paper size the error is reported and the job ends. Without one the user is
    // offered a retry, and the answer decides between kBuildRetry and kBuildCancelled.
    if (c.PaperWidth() != 0.0 && c.PaperHeight() != 0.0) {
        platform::MsgBox(lead + "\r\n\r\n          " + what + "\r\n\r\nPrint job aborted.", platform::vbInformation,
                         Version::Texts().AppTitle);
        return kBuildErrorReported;
    }
    return platform::MsgBox("An error occurred when generating the image.", platform::vbRetryCancel + platform::vbExclamation,
                            Version::Texts().AppTitle) == platform::vbRetry
               ? kBuildRetry
               : kBuildCancelled;
}

void drawGraph(PrintControl& c, const std::shared_ptr<const platform::canvas::DisplayList>& picture) {
    // Without a picture nothing is drawn, and this is not treated as an error.
    if (!picture) return;
    const double w = picture->width, h = picture->height;
    // Centred across the page and placed at the top margin: a picture 8000 wide on paper 12240
    // wide runs from 2120 to 10120.
    double x1 = (c.PaperWidth() - w) / 2.0, x2 = x1 + w;
    double y1 = c.MarginTop(), y2 = y1 + h;
    // Each direction is limited on its own, with the left margin standing for both sides. On paper
    // 12240 wide with a margin of 1440, a picture 10000 wide exceeds 9360 and is drawn from 1440
    // to 10800; its height is not touched by this.
    if (w > c.PaperWidth() - 2.0 * c.MarginLeft()) {
        x1 = c.MarginLeft();
        x2 = c.PaperWidth() - c.MarginLeft();
    }
    if (h > c.PaperHeight() - 2.0 * c.MarginTop()) {
        y1 = c.MarginTop();
        y2 = c.PaperHeight() - c.MarginTop();
    }
    // The picture may reach past the right and bottom margins, which only the left and top margins bound.
    const double right = c.MarginRight(), bottom = c.MarginBottom();
    c.MarginRight(-1000000.0);
    c.MarginBottom(-1000000.0);
    c.DrawPicture(picture, x1, y1, x2, y2);
    c.MarginRight(right);
    c.MarginBottom(bottom);
}

}  // namespace

// The result lies between 1 and 3, the same limit headerLines packs a cell into. PrintGridTable
// reserves this many lines, so the two limits must change together.
int CountHeaderLines(const Grid& grid) {
    if (grid.rows() < 1) return 1;
    int most = 1;
    for (int col = 0; col < grid.cols(); ++col)
        most = std::max(most, static_cast<int>(allLines(grid.textMatrix(0, col)).size()));
    return std::min(most, 3);
}

bool IsGridColumnEmpty(const Grid& grid, int column) {
    // Starts at row 1, so a column with only a header counts as empty. A cell holding just blanks
    // counts as filled.
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.textMatrix(r, column).empty()) return false;
    return true;
}

// Gives the number of lines left on the page, header lines included, and moves the position: to a
// new page if the header and two rows do not fit, otherwise down by one line as a gap.
int GetRowsThatFit(PrintControl& c, int headerLines) {
    const double pitch = 1.25 * c.TextHeight("A");
    auto fit = [&] {
        // Subtracting a half before rounding rounds down: room for 7.8 lines gives 7.3 and so 7.
        // In the default rounding mode an exact whole number falls on a tie and goes to the even
        // side: 7 gives 6, 8 gives 8.
        return static_cast<int>(std::nearbyint((c.PaperHeight() - c.MarginBottom() - c.CurrentY()) / pitch - 0.5));
    };
    if (fit() < headerLines + 2)
        c.NewPage();
    else
        c.CurrentY(c.CurrentY() + pitch);
    // Measured again, because either branch has changed the position.
    return fit();
}

void PrintGridTable(PrintControl& c, const Grid& grid, int headerLineCount, bool printEmpty) {
    const int C = grid.cols(), R = grid.rows();
    // Column 0 holds the row labels, so a grid without a second column has nothing to tabulate.
    if (C < 2 || R < 1) return;
    const double h = c.TextHeight("A"), g = c.TextWidth("A"), pitch = 1.25 * h;
    const double W = c.PaperWidth() - c.MarginLeft() - c.MarginRight();
    const double left = c.MarginLeft();
    std::vector<double> w(static_cast<size_t>(C)), S(static_cast<size_t>(C));
    for (int i = 0; i < C; ++i) {
        // A width of 0 marks a column that is left out, and later steps skip it by that value. The
        // others get the width of one "A" as padding on each side.
        w[static_cast<size_t>(i)] = (!printEmpty && IsGridColumnEmpty(grid, i)) ? 0.0 : columnPrintWidth(c, grid, i) + 2.0 * g;
        // Running sums make the width of a run of columns a single subtraction: widths 500, 800,
        // 700 and 900 give 500, 1300, 2000 and 2900.
        S[static_cast<size_t>(i)] = w[static_cast<size_t>(i)] + (i > 0 ? S[static_cast<size_t>(i - 1)] : 0.0);
    }
    auto wi = [&](int i) { return w[static_cast<size_t>(i)]; };
    auto Si = [&](int i) { return S[static_cast<size_t>(i)]; };
    std::vector<std::vector<std::string>> headers(static_cast<size_t>(C));
    for (int i = 0; i < C; ++i)
        if (wi(i) > 0.0) headers[static_cast<size_t>(i)] = headerLines(grid.textMatrix(0, i));
    auto headerLine = [&](int col, int k) {
        const auto& lines = headers[static_cast<size_t>(col)];
        // A header with fewer lines than the tallest one gives empty text for the rest, so short
        // headers start at the top.
        return k < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(k)] : std::string();
    };

    // Column groups. A column wider than the page gets a group of its own, so the table always moves on.
    std::vector<std::pair<int, int>> groups;
    int o = 1;
    while (o < C) {
        int m = o;
        for (int i = o; i < C; ++i) {
            // The label column is repeated in every group, so its width is always added. With
            // widths 500, 800, 700, 900 and a page of 2000, columns 1 and 2 take 2900 - 900 - 500
            // + 500 = 2000 and fit exactly; column 3 would make 2900 and starts the next group.
            const double span = Si(i) - Si(o - 1) + wi(0);
            if (span <= W) m = i;
            else break;
        }
        groups.emplace_back(o, m);
        o = m + 1;
    }

    int n = 0;
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const int first = groups[gi].first, last = groups[gi].second;
        // The right edge of a column within its group. For the column before the first it gives
        // the right edge of the label column.
        auto x = [&](int i) { return left + wi(0) + Si(i) - Si(first - 1); };
        const double groupRight = x(last);
        n = GetRowsThatFit(c, headerLineCount);
        // Every group prints all data rows again from row 1, under its own part of the header.
        int d = 1;
        if (R == 1) d = 1;
        // The body runs at least once, so a grid that has only a header row still prints its
        // header.
        do {
            // Read after GetRowsThatFit, which may have moved to a new page.
            const double y0 = c.CurrentY();
            for (int k = 0; k < headerLineCount; ++k) {
                const double y = y0 + k * pitch;
                const std::string label = headerLine(0, k);
                c.TextOut(left + wi(0) / 2.0 - c.TextWidth(label) / 2.0, y, label);
                for (int i = first; i <= last; ++i) {
                    if (wi(i) <= 0.0) continue;
                    const std::string text = headerLine(i, k);
                    c.TextOut(x(i) - wi(i) / 2.0 - c.TextWidth(text) / 2.0, y, text);
                }
            }
            double y = y0 + headerLineCount * pitch;
            // Rules lie a quarter of the text height above the text. With h = 200 and two header
            // lines, the top rule is at y0 - 50, the one under the header at y0 + 450 and the
            // first row's text at y0 + 500.
            c.DrawLine(left, y0 - 0.25 * h, groupRight, y0 - 0.25 * h);
            c.DrawLine(left, y0 - 0.25 * h + headerLineCount * pitch, groupRight, y0 - 0.25 * h + headerLineCount * pitch);
            int rowsInBlock = 0;
            while (d < R) {
                const std::string label = trimmed(grid.textMatrix(d, 0));
                c.TextOut(left + wi(0) / 2.0 - c.TextWidth(label) / 2.0, y, label);
                for (int i = first; i <= last; ++i) {
                    if (wi(i) <= 0.0) continue;
                    const std::string text = grid.textMatrix(d, i);
                    // Values are set flush right, half an "A" from the column's right edge, while
                    // row labels and headers are centred.
                    c.TextOut(x(i) - 0.5 * g - c.TextWidth(text), y, text);
                }
                y += h;
                c.DrawLine(left, y, groupRight, y);
                y += 0.25 * h;
                ++d;
                ++rowsInBlock;
                // Tested after a row is drawn, so each block prints at least one row and the table
                // moves on even on a very small page. The count includes the header: 40 lines with
                // 2 for the header leave 38 rows.
                if (rowsInBlock + headerLineCount >= n) break;
            }
            // Takes back the last quarter step, so the vertical lines end exactly on the last
            // horizontal rule; without data rows that is the rule under the header.
            const double bottom = y - 0.25 * h;
            c.DrawLine(left, y0 - 0.25 * h, left, bottom);
            c.DrawLine(left + wi(0), y0 - 0.25 * h, left + wi(0), bottom);
            for (int i = first; i <= last; ++i)
                if (wi(i) > 0.0) c.DrawLine(x(i), y0 - 0.25 * h, x(i), bottom);
            c.CurrentY(bottom + 0.25 * h);
            // Asked only while rows remain, since the call itself may start a new page. The next
            // block then repeats the header.
            if (d < R) n = GetRowsThatFit(c, headerLineCount);
        } while (d < R);
        c.CurrentY(c.CurrentY() + 0.25 * h);
    }
    paragraph(c, " ");
}

void PrintListSection(PrintControl& c, const ListBox& list) {
    int first = 0;
    // A list that opens with the pointer to an explanation of the warnings is printed without its
    // first two entries. A shorter list then prints no entries.
    if (list.listCount() > 0 && containsNoCase(list.list(0), "For an explanation of Warnings")) first = 2;
    for (int i = first; i < list.listCount(); ++i) {
        paragraph(c, list.list(i));
        if (IsNearPageEnd(c, 3)) c.NewPage();
    }
    paragraph(c, "");
}

void PrintReferenceInfo(PrintControl& c, const std::string& reference) {
    if (reference.empty()) return;
    std::string rest = reference;
    size_t brk;
    // Prints one paragraph per line and stops at the last line or at a blank one. Whatever is left
    // then goes out below as a single paragraph, with its breaks still in it.
    while ((brk = rest.find("\r\n")) != std::string::npos && brk >= 1) {
        paragraph(c, rest.substr(0, brk));
        if (IsNearPageEnd(c, 3)) c.NewPage();
        rest = rest.substr(brk + 2);
    }
    if (!rest.empty()) paragraph(c, rest);
    paragraph(c, "");
}

// Builds the whole document for the window named in the form's options. Failures are thrown and
// end in the one handler below, so the caller learns the outcome from the returned status.
int16_t PrintTableWindow(PrinterForm& form) {
    PrintControl& c = form.vsPrinter;
    const int16_t window = form.Options.PrimaryWindow;
    PrintSurroundings* around = Link<PrintSurroundings>::get();
    try {
        if (around == nullptr) throw std::runtime_error("There is no window to print.");
        // Kept as a local for the whole build, because SectionPrinter holds a reference to it.
        TableWindowPrint main = around->TableWindow(window);
        if (main.Sections == nullptr) throw std::runtime_error("The window to print does not exist.");
        TableWindowPrint modelData;
        // Input data is put in front only for the Output window. If the Model Data window has no
        // sections, the output is printed alone and without banners.
        const bool withModelData = window == kOutput && main.PrintModelDataExtra;
        if (withModelData) {
            modelData = around->TableWindow(kModelData);
            if (modelData.Sections != nullptr) modelData.Sections->refreshIfNeeded();
        }
        // Comes before anything is measured: column widths, line pitch and page breaks all follow
        // from the current font.
        setTableFont(c);
        if (!c.StartDoc()) throw std::runtime_error(GetPrintErrorText(c.Error()));
        // One flag for both parts, so that the reference text is not repeated in the output data.
        bool referencePrinted = false;
        if (withModelData && modelData.Sections != nullptr) {
            c.FontUnderline(false);
            banner(c, "BEGINNING OF INPUT DATA");
            SectionPrinter(c, modelData, false, referencePrinted).run();
            if (IsNearPageEnd(c, 3)) c.NewPage();
            c.FontUnderline(false);
            paragraph(c, "");
            paragraph(c, "");
            banner(c, "BEGINNING OF OUTPUT DATA");
        }
        main.Sections->refreshIfNeeded();
        SectionPrinter(c, main, window == kOutput, referencePrinted).run();
        c.EndDoc();
        // Page numbers are added once the document has been closed and its number of pages is
        // settled.
        AddPageNumbers(c);
        return kBuildDone;
    } catch (const std::exception& error) {
        return reportBuildError(c, error.what(), "The following error occurred during the procedure:");
    }
}

// Unlike the table windows, a missing source of pictures is not an error here: the document is
// then finished without a drawing.
int16_t PrintGraphWindow(PrinterForm& form) {
    PrintControl& c = form.vsPrinter;
    PrintSurroundings* around = Link<PrintSurroundings>::get();
    try {
        if (!c.StartDoc()) throw std::runtime_error(GetPrintErrorText(c.Error()));
        drawGraph(c, around != nullptr ? around->GraphPicture() : nullptr);
        c.EndDoc();
        return kBuildDone;
    } catch (const std::exception& error) {
        return reportBuildError(c, error.what(), "The following error occurred during the procedure:");
    }
}

bool PrintGraphPicture(const Model& model, const platform::canvas::DisplayList& picture) {
    // A window of its own: a preview the user has open elsewhere stays as it is.
    PrinterForm form(model);
    form.Load();
    PrintControl& c = form.vsPrinter;
    bool ok = false;
    try {
        c.Preview = true;
        c.DocName = "Graph";
        if (c.StartDoc()) {
            // drawGraph takes a shared pointer, while the caller hands over only a reference, so
            // the picture is copied into one.
            drawGraph(c, std::make_shared<const platform::canvas::DisplayList>(picture));
            c.EndDoc();
            // The result is true only if the document was started and PrintDoc then succeeded.
            ok = c.PrintDoc();
        }
    } catch (const std::exception&) {
        ok = false;  // a graph print reports nothing
    }
    // Reached after a caught failure as well, so the form loaded above is unloaded in both cases.
    form.Unload();
    return ok;
}

}  // namespace PrinterMod
