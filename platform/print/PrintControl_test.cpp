// Tests of the print control: set-up, documents and page breaks, overlays, headers, preview, PDF and printing.
#include "platform/print/PrintControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/canvas/Image.h"
#include "platform/Prompt.h"
#include "platform/print/PrintSystem.h"
#include "testsupport/TempFolder.h"

using namespace platform::print;
using platform::canvas::PrimitiveKind;
namespace fs = std::filesystem;

namespace {

// Pages of a PDF counted from its page objects ("/Type /Page", not "/Type /Pages").
int countPdfPages(const std::string& path) {
    // The search works on the raw bytes, so it counts only page objects that stand in the file as
    // plain text; objects packed into a compressed stream would be missed.
    std::string pdf = testsupport::readWholeFile(path);
    int pages = 0;
    // The searched text is 11 characters long, so the character at + 11 is the one just after it:
    // an "s" there marks a page tree node, which is not counted. A match at the very end of the
    // file has no next character and counts as a page.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
    return pages;
}

// The shell gives a status other than 0 when it can't find the program, so a missing pdftotext
// comes out as false. Its version text is thrown away to keep the test output readable.
bool havePdfToText() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

std::string pdfText(const std::string& path) {
    // The text file is put beside the PDF, so the PDF's folder must be writable and is best a
    // temporary one that takes both files away.
    std::string out = path + ".txt";
    // The single quotes keep a path with blanks in one piece; the path itself must hold no single
    // quote.
    std::string command = "pdftotext -layout '" + path + "' '" + out + "'";
    // A failed run gives an empty string, which the caller notices because none of the texts it
    // looks for is found.
    if (std::system(command.c_str()) != 0) return {};
    return testsupport::readWholeFile(out);
}

// The texts come in the order they were drawn, which is what lets the tests compare whole vectors,
// and shapes are left out.
std::vector<std::string> textsOf(const platform::canvas::DisplayList& list) {
    std::vector<std::string> texts;
    for (const auto& p : list.items)
        if (p.kind == PrimitiveKind::Text) texts.push_back(p.text);
    return texts;
}

TEST(PrintControl, PaperSizeFollowsCodeAndOrientation) {
    PrintControl pc;
    EXPECT_EQ(pc.PaperSize(), kPaperLetter);
    // Sizes are in twips, 1440 to the inch: Letter is 8.5 x 1440 = 12240 wide and 11 x 1440 =
    // 15840 high.
    EXPECT_DOUBLE_EQ(pc.PaperWidth(), 12240);
    EXPECT_DOUBLE_EQ(pc.PaperHeight(), 15840);
    EXPECT_TRUE(pc.PaperSize(kPaperA4));
    EXPECT_TRUE(pc.Orientation(kLandscape));
    // Landscape swaps the sides of the chosen paper: A4 is 11906 by 16838 upright, so its long
    // side is now the width.
    EXPECT_DOUBLE_EQ(pc.PaperWidth(), 16838);
    EXPECT_DOUBLE_EQ(pc.PaperHeight(), 11906);
    // The 2880 is the left and right margins together, 1440 each by default.
    EXPECT_DOUBLE_EQ(pc.printableWidth(), 16838 - 2880);
    // Refused values keep the old ones.
    EXPECT_FALSE(pc.PaperSize(0));
    EXPECT_FALSE(pc.PaperSize(999));
    EXPECT_FALSE(pc.Orientation(2));
    EXPECT_FALSE(pc.PaperBin(-1));
    EXPECT_EQ(pc.PaperSize(), kPaperA4);
    EXPECT_EQ(pc.Orientation(), kLandscape);
}

TEST(PrintControl, UnknownPrinterIsRefusedWithError3) {
    ScopedPrintSystem system({{"Office", {}}, {"Plotter", {}}}, ".");
    PrintControl pc;
    // With no printer chosen yet the first of the list is the current one.
    EXPECT_EQ(pc.Device(), "Office");
    EXPECT_EQ(pc.Devices(), (std::vector<std::string>{"Office", "Plotter"}));
    // Names are matched without regard to case, and Device() then gives the spelling of the list,
    // not that of the caller.
    EXPECT_TRUE(pc.Device("plotter"));
    EXPECT_EQ(pc.Device(), "Plotter");
    EXPECT_FALSE(pc.Device("Nowhere"));
    // A refused name leaves the earlier choice standing; only the error tells of the failure.
    EXPECT_EQ(pc.Device(), "Plotter");
    EXPECT_EQ(pc.Error(), kErrorCantAccessPrinter);
}

TEST(PrintControl, SetupDialogsApplyAnswersAndPrinterDialogKeepsMargins) {
    std::vector<SetupDialog> asked;
    bool cancel = false;
    ScopedPrintSystem system({{"Office", {}}, {"Plotter", {}}}, ".");
    struct User : SetupDialogs {
        // Both are held by reference, so the test can set cancel later and read asked without
        // touching the installed object.
        User(std::vector<SetupDialog>& a, const bool& c) : asked(a), cancel(c) {}
        // The answer is written into the setup even when the dialog is cancelled, so the control
        // has to drop the changes by the return value alone.
        bool Answer(SetupDialog d, PageSetup& s) override {
            asked.push_back(d);
            s.deviceName = "Plotter";
            s.orientation = kLandscape;
            s.marginLeft = 720;
            return !cancel;
        }
        std::vector<SetupDialog>& asked;
        const bool& cancel;
    } user(asked, cancel);
    // Declared after user so that it is destroyed first and the link never outlives the object it
    // points to.
    Link<SetupDialogs>::Scoped dialogs(&user);
    PrintControl pc;
    EXPECT_TRUE(pc.ShowSetupDialog(SetupDialog::Printer));
    EXPECT_EQ(pc.Device(), "Plotter");
    EXPECT_EQ(pc.Orientation(), kLandscape);
    // The answer asked for 720, but the printer dialog's margins are ignored; the page setup
    // dialog below applies the same 720.
    EXPECT_DOUBLE_EQ(pc.MarginLeft(), 1440);
    EXPECT_TRUE(pc.ShowSetupDialog(SetupDialog::PageSetup));
    EXPECT_DOUBLE_EQ(pc.MarginLeft(), 720);
    // Set back to portrait so that the landscape of the cancelled answer would show if it were
    // applied.
    pc.Orientation(kPortrait);
    cancel = true;
    EXPECT_FALSE(pc.ShowSetupDialog(SetupDialog::PageSetup));
    EXPECT_EQ(pc.Orientation(), kPortrait);
    // The cancelled dialog counts too: it was asked, and only its answer was dropped.
    EXPECT_EQ(asked.size(), 3u);
}

TEST(PrintControl, NewPageEventRunsForEveryPageFirstIncluded) {
    PrintControl pc;
    int fired = 0;
    // The handler draws while the page is being opened, so its text must land on the new page and
    // not on the one just left.
    pc.onNewPage = [&] {
        ++fired;
        pc.TextOut(pc.MarginLeft(), pc.MarginTop(), "header");
    };
    ASSERT_TRUE(pc.StartDoc());
    pc.NewPage();
    pc.NewPage();
    pc.EndDoc();
    // StartDoc opens page 1 and runs the event for it, and the two NewPage calls add one each: 1 +
    // 2 = 3.
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(pc.PageCount(), 3);
    // One text a page shows more than the count does: no handler call drew on a neighbour's page.
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(textsOf(*pc.PagePicture(page)), (std::vector<std::string>{"header"}));
}

TEST(PrintControl, StartDocWhileBuildingIsError6) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    EXPECT_FALSE(pc.StartDoc());
    EXPECT_EQ(pc.Error(), kErrorAlreadyPrinting);
    // KillDoc throws away the pages built so far and ends the building state, so the next StartDoc
    // is accepted.
    pc.KillDoc();
    EXPECT_EQ(pc.PageCount(), 0);
    EXPECT_TRUE(pc.StartDoc());
}

TEST(PrintControl, ParagraphsFlowDownAndBreakAtTheBottomMargin) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    double h = pc.TextHeight("A");
    // Only whole lines fit, hence the cut to an integer. Letter leaves 15840 - 2880 = 12960 twips
    // between the margins; with a line height of 276, for example, 12960 / 276 = 46.96 gives 46
    // lines.
    int linesPerPage = static_cast<int>((pc.PaperHeight() - 2 * 1440) / h);
    // Three lines more than fit, so that the break is made by Paragraph itself; the test never
    // calls NewPage.
    for (int i = 1; i <= linesPerPage + 3; ++i) pc.Paragraph("Line " + std::to_string(i));
    pc.EndDoc();
    ASSERT_EQ(pc.PageCount(), 2);
    auto page1 = pc.PagePicture(1), page2 = pc.PagePicture(2);
    EXPECT_EQ(textsOf(*page1).size(), static_cast<std::size_t>(linesPerPage));
    // The line that did not fit moves whole to the next page: nothing is lost or drawn twice at
    // the break.
    EXPECT_EQ(textsOf(*page2).front(), "Line " + std::to_string(linesPerPage + 1));
    EXPECT_DOUBLE_EQ(page2->items.front().points[0].y, 1440);
    EXPECT_DOUBLE_EQ(page1->items[1].points[0].y, 1440 + h);
    EXPECT_DOUBLE_EQ(page1->items[1].points[0].x, 1440);
}

TEST(PrintControl, NoBottomMarginMeansNoPageBreak) {
    PrintControl pc;
    // A margin this far below zero moves the bottom limit to 15840 + 1000000 twips, which 200
    // lines never reach, so the automatic break does not come.
    pc.MarginBottom(-1000000);
    pc.MarginRight(-1000000);
    ASSERT_TRUE(pc.StartDoc());
    for (int i = 0; i < 200; ++i) pc.Paragraph("x");
    pc.EndDoc();
    EXPECT_EQ(pc.PageCount(), 1);
    // Nothing is cut at the margins that were pushed away.
    auto page = pc.PagePicture(1);
    // 1e5 is well below the moved limit but far beyond the paper's 15840, so this shows that the
    // clip follows the margins and not the paper's edge.
    for (const auto& p : page->items) EXPECT_GT(p.clip->bottom, 1e5);
}

TEST(PrintControl, LongParagraphWrapsAtTheRightMargin) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    std::string words;
    // The words are all different and joined by single blanks ("word0 word1 word2"), so a lost,
    // doubled or swapped word would show in the comparison at the end.
    for (int i = 0; i < 60; ++i) words += (i ? " word" : "word") + std::to_string(i);
    pc.Paragraph(words);
    pc.EndDoc();
    auto texts = textsOf(*pc.PagePicture(1));
    ASSERT_GT(texts.size(), 1u);
    // The limit holds for each piece by itself, measured with the font it was drawn in, since the
    // font is not changed in between.
    for (const std::string& t : texts) EXPECT_LE(pc.TextWidth(t), pc.printableWidth());
    std::string joined;
    for (const std::string& t : texts) joined += (joined.empty() ? "" : " ") + t;
    // Joining the lines with one blank gives back the paragraph, so a wrap takes the place of
    // exactly one blank and cuts no word in two.
    EXPECT_EQ(joined, words);
}

TEST(PrintControl, TextWithoutBreakMovesAlongTheLine) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    pc.Text("(1 of 3)");
    double x = pc.CurrentX();
    // Text leaves the current position at its right end and on the same line, so a following Text
    // goes on from there.
    EXPECT_DOUBLE_EQ(x, 1440 + pc.TextWidth("(1 of 3)"));
    EXPECT_DOUBLE_EQ(pc.CurrentY(), 1440);
    // An empty paragraph draws no words but still ends the line: back to the left margin and one
    // line height down.
    pc.Paragraph("");
    EXPECT_DOUBLE_EQ(pc.CurrentX(), 1440);
    EXPECT_DOUBLE_EQ(pc.CurrentY(), 1440 + pc.TextHeight("A"));
}

TEST(PrintControl, ShapesUsePenAndBrushAndAreCutAtTheMargins) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    // Pen and brush are taken at each drawing call, so they have to be set before the shapes that
    // use them.
    pc.PenColor = platform::canvas::vbRed;
    pc.PenWidth = 20;
    pc.BrushStyle = platform::canvas::kFillTransparent;
    pc.DrawRectangle(1000, 1000, 5000, 3000);
    // The two further arguments round the corners and make this a primitive of another kind than
    // the plain rectangle above.
    pc.DrawRectangle(1000, 1000, 5000, 3000, 200, 200);
    pc.DrawEllipse(0, 0, 10, 10);
    pc.DrawLine(0, 0, 100, 100);
    // Commas part the points and blanks part the two coordinates; a blank after the comma may be
    // there or not, and both forms are mixed here.
    EXPECT_TRUE(pc.DrawPolygon("1440 1440, 3000 1440,2000 3000"));
    // Each point needs exactly two numbers: a lone coordinate, letters and a third number are all
    // refused.
    EXPECT_FALSE(pc.DrawPolygon("1440 1440, 3000"));
    EXPECT_FALSE(pc.DrawPolygon("a b, c d"));
    EXPECT_FALSE(pc.DrawPolygon("1 2 3, 4 5"));
    pc.EndDoc();
    auto page = pc.PagePicture(1);
    // Two rectangles, an ellipse, a line and one polygon: the refused polygons left nothing
    // behind, and the ellipse and line were kept although they lie wholly in the margin.
    ASSERT_EQ(page->items.size(), 5u);
    EXPECT_EQ(page->items[0].kind, PrimitiveKind::Rectangle);
    EXPECT_EQ(page->items[0].pen, (platform::canvas::Pen{platform::canvas::vbRed, 20, 0}));
    EXPECT_EQ(page->items[1].kind, PrimitiveKind::RoundRectangle);
    EXPECT_EQ(page->items[2].kind, PrimitiveKind::Ellipse);
    EXPECT_EQ(page->items[4].points, (std::vector<Point>{{1440, 1440}, {3000, 1440}, {2000, 3000}}));
    // The cut is a clip rectangle stored with the item: 1440 to 10800 across and 1440 to 14400
    // down on Letter.
    EXPECT_EQ(*page->items[0].clip, (platform::canvas::Rect{1440, 1440, 12240 - 1440, 15840 - 1440}));
}

TEST(PrintControl, OverlayDrawsOnAFinishedPage) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("first");
    pc.NewPage();
    pc.Paragraph("second");
    pc.EndDoc();
    // Only pages that exist can be drawn over; this document has two.
    EXPECT_FALSE(pc.StartOverlay(3));
    for (int i = 1; i <= pc.PageCount(); ++i) {
        ASSERT_TRUE(pc.StartOverlay(i));
        // Text draws at the current position, so the place is set anew for each overlay and does
        // not depend on where earlier drawing stopped.
        pc.CurrentX(1440);
        pc.CurrentY(1440);
        pc.Text("(" + std::to_string(i) + " of 2)");
        pc.EndOverlay();
    }
    EXPECT_EQ(pc.PageCount(), 2);
    // The overlay's text comes after the page's own, so it is painted on top of it.
    EXPECT_EQ(textsOf(*pc.PagePicture(1)), (std::vector<std::string>{"first", "(1 of 2)"}));
    EXPECT_EQ(textsOf(*pc.PagePicture(2)), (std::vector<std::string>{"second", "(2 of 2)"}));
}

TEST(PrintControl, NothingIsDrawnOutsideADocument) {
    PrintControl pc;
    pc.Paragraph("lost");
    pc.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(pc.PageCount(), 0);
    // A page number without a page gives null, so a caller must check before using the picture.
    EXPECT_EQ(pc.PagePicture(1), nullptr);
}

TEST(PrintControl, HeaderAndFooterCarryThePageNumber) {
    PrintControl pc;
    // The bars part the left, middle and right pieces, and %d becomes the page number; this footer
    // has a middle piece only.
    pc.Footer = "|(%d)|";
    pc.Header = "Model||Page %d";
    ASSERT_TRUE(pc.StartDoc());
    pc.NewPage();
    pc.EndDoc();
    auto page2 = pc.PagePicture(2);
    auto texts = textsOf(*page2);
    // Empty pieces draw nothing, so the header with an empty middle gives two texts. The header is
    // drawn before the footer, which is why the footer is the last item below.
    EXPECT_EQ(texts, (std::vector<std::string>{"Model", "Page 2", "(2)"}));
    const auto& footer = page2->items.back();
    // The point is the text's left edge, so adding half the width gives its middle, which must be
    // the middle of the paper, 12240 / 2 = 6120.
    EXPECT_NEAR(footer.points[0].x + pc.TextWidth("(2)") / 2, pc.PaperWidth() / 2, 1e-6);
    // Header and footer stand inside the margins, the footer below 14400 and the header above
    // 1440, so they take no room from the body text.
    EXPECT_GT(footer.points[0].y, pc.PaperHeight() - 1440);
    EXPECT_LT(page2->items.front().points[0].y, 1440);
}

TEST(PrintControl, PreviewPageAndZoomAreKeptInRange) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("Preview me");
    pc.NewPage();
    pc.EndDoc();
    // A page number out of range is moved to the nearest page and not refused: 5 becomes 2, the
    // last page, and 0 becomes 1.
    pc.PreviewPage(5);
    EXPECT_EQ(pc.PreviewPage(), 2);
    pc.PreviewPage(0);
    EXPECT_EQ(pc.PreviewPage(), 1);
    pc.Zoom(1000);
    EXPECT_DOUBLE_EQ(pc.Zoom(), pc.MaxZoom());
    pc.Zoom(1);
    EXPECT_DOUBLE_EQ(pc.Zoom(), pc.MinZoom());
    pc.Zoom(50);
    testsupport::TempFolder folder("stravo-print");
    const std::string png = (folder / "print_preview_page1.png").string();
    SaveResult r = pc.savePreview(png);
    ASSERT_TRUE(r.ok) << r.message;
    auto image = platform::canvas::LoadPicture(png).image;
    ASSERT_TRUE(image);
    // At zoom 50 one pixel covers 1440 / 48 = 30 twips, so the picture is 408 pixels wide and 528
    // high.
    EXPECT_EQ(image->width(), 12240 / 30);  // Letter at 48 pixels per inch
    EXPECT_EQ(image->height(), 15840 / 30);
}

TEST(PrintControl, APdfIsNotWrittenThroughALinkAtItsName) {
    testsupport::TempFolder folder;
    const auto target = folder.write("kept.pdf", "kept");
    // The output name already exists as a link to another file, so writing through it would
    // overwrite that file's content.
    std::filesystem::create_symlink(target, folder / "out.pdf");
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("Stravo");
    pc.EndDoc();
    EXPECT_FALSE(pc.writePdf((folder / "out.pdf").string(), PdfInfo{}));
    // The failure alone would not be enough: this shows that the refusal came before anything was
    // written to the target.
    EXPECT_EQ(testsupport::readWholeFile(target), "kept");
}

TEST(PrintControl, TwoPagePdfIsReadBack) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    pc.FontName("DejaVu Sans");
    pc.FontSize(12);
    pc.Paragraph("Stravo first page");
    pc.DrawRectangle(1440, 3000, 6000, 5000);
    pc.NewPage();
    pc.Paragraph("Second page text");
    pc.EndDoc();
    testsupport::TempFolder folder("stravo-print");
    const std::string file = (folder / "print_two_pages.pdf").string();
    // The information is given by position, so the order matters: the title is first, the subject
    // second and the creator fourth, as the searches below show.
    ASSERT_TRUE(pc.writePdf(file, PdfInfo{"Pipe network", "Stravo Output", "", "Stravo", ""}));
    EXPECT_EQ(countPdfPages(file), 2);
    std::string pdf = testsupport::readWholeFile(file);
    EXPECT_NE(pdf.find("/Title (Pipe network)"), std::string::npos);
    EXPECT_NE(pdf.find("/Subject (Stravo Output)"), std::string::npos);
    EXPECT_NE(pdf.find("/Creator (Stravo)"), std::string::npos);
    // PDF measures in points of 20 twips: 12240 / 20 = 612 and 15840 / 20 = 792.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
    // The skip comes after the checks on the raw file, so those still run on a machine without the
    // tool.
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: text not read back";
    std::string text = pdfText(file);
    // pdftotext ends each page with a form feed, so the first one divides page 1 from page 2. If
    // none were found, feed would be npos and the last check would fail.
    auto first = text.find("Stravo first page"), second = text.find("Second page text"), feed = text.find('\f');
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, feed);
    EXPECT_GT(second, feed);
}

TEST(PrintControl, PdfOfAPageRangeAndItsErrors) {
    testsupport::TempFolder folder("stravo-print");
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    EXPECT_FALSE(pc.writePdf((folder / "print_never.pdf").string(), {}));  // still building
    EXPECT_EQ(pc.Error(), kErrorAlreadyPrinting);
    pc.NewPage();
    pc.NewPage();
    pc.EndDoc();
    // Both ends of the range are included, so 2 to 3 of the three pages gives two.
    ASSERT_TRUE(pc.writePdf((folder / "print_range.pdf").string(), {}, 2, 3));
    EXPECT_EQ(countPdfPages((folder / "print_range.pdf").string()), 2);
    // A range that runs backwards is an error of its own and is not turned round.
    EXPECT_FALSE(pc.writePdf((folder / "print_bad_range.pdf").string(), {}, 3, 2));
    EXPECT_EQ(pc.Error(), kErrorDeviceIncapable);
    EXPECT_FALSE(pc.writePdf("/nonexistent-dir/x.pdf", {}));
    EXPECT_EQ(pc.Error(), kErrorCantOpenFile);
}

TEST(PrintControl, WithoutPreviewEndDocPrints) {
    testsupport::TempFolder spool("stravo-print-direct");
    ScopedPrintSystem system({{"Desk", {}}}, spool.path().string());
    PrintControl pc;
    pc.DocName = "Direct";
    // Without the preview, EndDoc also prints, so its result now tells whether the printing
    // worked.
    pc.Preview = false;
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("sent at once");
    EXPECT_TRUE(pc.EndDoc());
    // A printer without a command leaves its PDF in the print system's folder, named after the
    // document.
    EXPECT_EQ(countPdfPages((spool / "Direct.pdf").string()), 1);
    EXPECT_EQ(pc.PageCount(), 1);
}

TEST(PrintControl, PrintingWritesThePdfAndRunsThePrintersCommandWithoutAShell) {
    testsupport::TempFolder spool("stravo-print-spool");
    testsupport::TempFolder received("stravo-print-received");
    // The document name holds shell characters: they must reach no shell and no other folder.
    ScopedPrintSystem system({{"Copier", {"cp", received.path().string()}, 1}, {"Broken", {"false"}},
                              {"Missing", {"no-such-command-xyz"}}},
                             spool.path().string());
    auto user = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answering(user);
    PrintControl pc;
    pc.DocName = "Model; rm -rf ../x Output";
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("printed");
    pc.EndDoc();
    ASSERT_TRUE(pc.PrintDoc());
    // The semicolon and the slash become underscores, while blanks, dashes and dots stay; without
    // a slash the ".." is only part of a name and leads to no other folder.
    EXPECT_EQ(countPdfPages((received / "Model_ rm -rf .._x Output.pdf").string()), 1);
    EXPECT_TRUE(fs::is_empty(spool.path())) << "a printer with a command keeps no PDF";
    // No PDF stays behind for the user to open, so there is no file to name.
    EXPECT_TRUE(pc.lastPrintedFile().empty());
    EXPECT_TRUE(user->messages.empty());
    // A program that fails and one that can't be started end alike for the caller: false, the same
    // error and a message to the person.
    for (const char* printer : {"Broken", "Missing"}) {
        ASSERT_TRUE(pc.Device(printer));
        EXPECT_FALSE(pc.PrintDoc()) << printer;
        EXPECT_EQ(pc.Error(), kErrorCantAccessPrinter);
        EXPECT_NE(user->lastMessage().find("was not printed on the printer \"" + std::string(printer) + "\""),
                  std::string::npos)
            << user->lastMessage();
    }
}

// The print service's programs as this test writes them, in a folder that is the whole PATH, and TMPDIR a folder of
// the test's: what a program received is read back from files.
class PrintService : public ::testing::Test {
protected:
    void SetUp() override {
        // A variable that is not set gets no entry in saved_, which is how TearDown knows to unset
        // it rather than leave the test's value.
        for (const char* name : {"PATH", "TMPDIR"})
            if (const char* value = std::getenv(name)) saved_[name] = value;
        setenv("PATH", programs.path().c_str(), 1);
        setenv("TMPDIR", temporary.path().c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so later tests would find no programs if
        // these values stayed.
        for (const char* name : {"PATH", "TMPDIR"}) {
            if (saved_.count(name)) setenv(name, saved_[name].c_str(), 1);
            else unsetenv(name);
        }
    }
    // A shell script of that name on the PATH; it reaches other programs only by their full paths.
    void program(const std::string& name, const std::string& body) const {
        const fs::path file = programs.write(name, "#!/bin/sh\n" + body);
        // The script needs the execute permission, or it could not be started by its name.
        fs::permissions(file, fs::perms::owner_all);
    }
    // An lp that writes its arguments, one a line, and keeps a copy of the file it was given (its last argument).
    void recordingLp() const {
        // The empty loop leaves the last argument in the variable "last". The copy is needed
        // because the file lp is given is deleted after printing, and cp has its full path because
        // the PATH holds only the test's programs.
        program("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + (programs / "lp-arguments").string() +
                          "'\nfor last in \"$@\"; do :; done\n/bin/cp \"$last\" '" + (programs / "received.pdf").string() +
                          "'\necho 'request id is office-1 (1 file(s))'\n");
    }
    std::vector<std::string> lpArguments() const {
        std::vector<std::string> lines;
        std::istringstream in(testsupport::readWholeFile(programs / "lp-arguments"));
        // One line is one argument, so this reads back correctly only arguments that hold no line
        // break.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::vector<std::string> namesOf(const std::vector<PrinterDevice>& devices) {
        std::vector<std::string> names;
        for (const PrinterDevice& d : devices) names.push_back(d.name);
        return names;
    }

    // Both folders are made before SetUp puts them in the environment and removed only after
    // TearDown has taken them out again.
    testsupport::TempFolder programs{"stravo-print-service"};
    testsupport::TempFolder temporary{"stravo-print-tmp"};

private:
    std::map<std::string, std::string> saved_;
};

TEST_F(PrintService, ThePrinterListIsThePdfPrinterAndThenWhatLpstatListsWhenItAnswers) {
    // Each name is expected once and in the order listed; blank lines and lines of more than one
    // word are dropped. A failing or silent lpstat leaves the PDF printer alone.
    const struct {
        const char* what;
        const char* lpstat;  // the script's body; null for no lpstat at all
        std::vector<std::string> names;
    } cases[] = {
        {"no lpstat", nullptr, {kPdfPrinterName}},
        {"no destinations", "echo 'lpstat: No destinations added.' >&2\nexit 1\n", {kPdfPrinterName}},
        {"two printers, one listed twice, a blank line and a line of two words",
         "[ \"$1\" = -e ] || exit 2\nprintf 'office\\nlab_laser\\n\\noffice\\nnot one\\n'\n",
         {kPdfPrinterName, "office", "lab_laser"}},
        {"a service that does not answer", "exec /bin/sleep 20\n", {kPdfPrinterName}},
    };
    for (const auto& c : cases) {
        // Takes away the script of the case before, so that a case with a null script really finds
        // no lpstat; removing a file that isn't there is no error.
        fs::remove(programs / "lpstat");
        if (c.lpstat) program("lpstat", c.lpstat);
        const auto started = std::chrono::steady_clock::now();
        // The query may wait half a second. The sleeping script would take 20, so the bound of 5
        // below tells a wait cut short from one sat out, with room for a slow machine.
        const std::vector<PrinterDevice> devices = machinePrinters(0.5);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.what;
        EXPECT_EQ(namesOf(devices), c.names) << c.what;
        // The first entry is the PDF printer, and its empty command means that the PDF is kept as
        // a file and handed to no program.
        EXPECT_TRUE(devices.front().command.empty()) << c.what;
        for (size_t i = 1; i < devices.size(); ++i)
            EXPECT_EQ(devices[i].command, (std::vector<std::string>{"lp", "-d", devices[i].name})) << c.what;
    }
}

// A queue's name is lp's argument as the print service listed it: not run by a shell, not taken for the file's place.
TEST_F(PrintService, APrintersNameAndTheDocumentReachLpAsArgumentsAndTheTemporaryFileGoes) {
    // This file would appear if a shell ran the first name. That name writes ${IFS} for the blank,
    // because a listed name that holds a real blank would be dropped.
    const std::string touched = (programs / "ran-in-a-shell").string();
    // Names no print service would give, but one that a shell would run and some that look like the file's place.
    for (const std::string& name : {"office$(/bin/touch${IFS}" + touched + ")", std::string("%f"), std::string("%f%f")}) {
        // The single quotes make the script print the name as it is, without running what stands
        // in $( ).
        program("lpstat", "printf '%s\\n' '" + name + "'\n");
        recordingLp();
        ScopedPrintSystem system(machinePrinters(), programs.path().string());
        auto user = std::make_shared<platform::ScriptedAnswerer>();
        platform::ScopedAnswerer answering(user);
        PrintControl pc;
        EXPECT_EQ(pc.Device(), kPdfPrinterName) << "nothing goes to paper unless a printer is chosen";
        ASSERT_TRUE(pc.Device(name));
        pc.DocName = "Plant Output";
        ASSERT_TRUE(pc.StartDoc());
        pc.Paragraph("to paper");
        pc.EndDoc();
        ASSERT_TRUE(pc.PrintDoc()) << name;
        const std::vector<std::string> arguments = lpArguments();
        ASSERT_EQ(arguments.size(), 3u) << name;
        EXPECT_EQ(arguments[0], "-d");
        EXPECT_EQ(arguments[1], name);
        EXPECT_EQ(fs::path(arguments[2]).filename(), "Plant Output.pdf") << name;
        // The file lies in a folder of its own inside TMPDIR, so going up two levels from it must
        // give TMPDIR.
        EXPECT_EQ(fs::path(arguments[2]).parent_path().parent_path(), temporary.path());
        EXPECT_EQ(countPdfPages((programs / "received.pdf").string()), 1);
        EXPECT_EQ(testsupport::readWholeFile(programs / "received.pdf").rfind("%PDF-", 0), 0u);
        EXPECT_FALSE(fs::exists(touched));
        EXPECT_TRUE(fs::is_empty(temporary.path())) << "the temporary file and its folder are gone";
        EXPECT_TRUE(user->messages.empty());
        // Removed so that the next name can't pass on the copy left by this one.
        fs::remove(programs / "received.pdf");
    }
}

// A name the print service cannot list (it holds a blank) reaches the program unchanged all the same, wherever the
// printer's command puts the file.
TEST_F(PrintService, EveryArgumentOfAPrintersCommandReachesItsProgramAsItIs) {
    recordingLp();
    const struct {
        std::vector<std::string> command;
        // The place the file takes in the command, counted with the program as 0. With 3, the
        // command lp %f -d %f becomes lp %f -d FILE %f: the file is put in before the last %f and
        // replaces nothing.
        std::size_t fileArgument;
        std::vector<std::string> expected;  // "FILE" for the file
    } cases[] = {
        {{"lp", "-d", "$(touch x)"}, PrinterDevice::kFileLast, {"-d", "$(touch x)", "FILE"}},
        {{"lp", "%f", "-d", "%f"}, 3, {"%f", "-d", "FILE", "%f"}},
        {{"lp", "-d", "office"}, 1, {"FILE", "-d", "office"}},
        {{"lp"}, 0, {"FILE"}},  // never in the program's place
    };
    testsupport::TempFolder folder;
    const std::string file = folder.write("doc.pdf", "%PDF-1.4").string();
    for (const auto& c : cases) {
        std::string why;
        ASSERT_TRUE(runPrintCommand(PrinterDevice{"any", c.command, c.fileArgument}, file, &why)) << why;
        std::vector<std::string> expected = c.expected;
        // The file's path is known only at run time, so the cases hold a mark that is replaced
        // here.
        std::replace(expected.begin(), expected.end(), std::string("FILE"), file);
        EXPECT_EQ(lpArguments(), expected);
    }
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

// A slow print service costs a start nothing: it is asked only when a printer list is shown or a printer chosen from
// the desktop's list is looked for, and never where no query is installed (a run without a window).
TEST_F(PrintService, ThePrintServiceIsAskedOnlyWhenAListIsShownOrAChosenPrinterIsLookedFor) {
    const fs::path asked = programs / "asked";
    // Each run adds one line to the file, so the number of lines is the number of times the
    // service was asked.
    program("lpstat", "echo asked >> '" + asked.string() + "'\necho office\n");
    const auto timesAsked = [&] {
        // The file does not exist before the first question, and that counts as zero.
        const std::string text = fs::exists(asked) ? testsupport::readWholeFile(asked) : std::string();
        return std::count(text.begin(), text.end(), '\n');
    };
    ScopedPrintSystem system({}, programs.path().string());
    PrintControl unasked;
    // With no query installed an unknown name is refused from the list at hand alone, and the list
    // is just the PDF printer.
    EXPECT_FALSE(unasked.Device("office"));
    EXPECT_EQ(unasked.Devices(), (std::vector<std::string>{kPdfPrinterName}));
    EXPECT_EQ(timesAsked(), 0);

    setPrinterQuery([] { return machinePrinters(); });
    PrintControl pc;
    EXPECT_EQ(pc.Device(), kPdfPrinterName);
    EXPECT_EQ(timesAsked(), 0) << "a print control made asks nothing";
    EXPECT_EQ(pc.Devices(), (std::vector<std::string>{kPdfPrinterName, "office"}));
    EXPECT_EQ(timesAsked(), 1);
    EXPECT_EQ(pc.Devices().size(), 2u);
    EXPECT_EQ(timesAsked(), 2) << "each list shown is asked afresh";
    EXPECT_TRUE(pc.Device("Office"));
    EXPECT_TRUE(pc.Device(kPdfPrinterName));
    EXPECT_EQ(timesAsked(), 2) << "a printer in the list is found without asking";
    // A name not in the list is looked for once more in a fresh answer before it is refused, so a
    // printer added meanwhile can still be found.
    EXPECT_FALSE(pc.Device("lab"));
    EXPECT_EQ(timesAsked(), 3);
}

TEST_F(PrintService, AnLpThatFailsOrIsMissingIsToldToThePersonWithItsReason) {
    program("lpstat", "echo office\n");
    ScopedPrintSystem system(machinePrinters(), programs.path().string());
    const struct {
        const char* what;
        const char* lp;  // null for no lp
        const char* reason;
    } cases[] = {
        {"lp refuses", "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n",
         "The print program \"lp\" failed (exit status 1): lp: The printer or class does not exist."},
        {"lp fails without a word", "exit 3\n", "The print program \"lp\" failed (exit status 3)."},
        {"no lp", nullptr, "The print program \"lp\" could not be started (No such file or directory)."},
    };
    for (const auto& c : cases) {
        // The script of the case before must go, or the case without lp would run it.
        fs::remove(programs / "lp");
        if (c.lp) program("lp", c.lp);
        auto user = std::make_shared<platform::ScriptedAnswerer>();
        platform::ScopedAnswerer answering(user);
        PrintControl pc;
        ASSERT_TRUE(pc.Device("office"));
        pc.DocName = "Plant Output";
        ASSERT_TRUE(pc.StartDoc());
        pc.Paragraph("to paper");
        pc.EndDoc();
        EXPECT_FALSE(pc.PrintDoc()) << c.what;
        EXPECT_EQ(pc.Error(), kErrorCantAccessPrinter) << c.what;
        // One message for each failed print: the person is told once.
        ASSERT_EQ(user->messages.size(), 1u) << c.what;
        // What the program wrote to its error output follows the exit status after a colon; when
        // it wrote nothing, the sentence ends at the status.
        EXPECT_EQ(user->messages[0].text,
                  "\"Plant Output\" was not printed on the printer \"office\".\n\n" + std::string(c.reason))
            << c.what;
        // The temporary PDF and its folder go after a failure just as after a success.
        EXPECT_TRUE(fs::is_empty(temporary.path())) << c.what;
    }
}

TEST(PrintControl, PrintingToTheFileTheDialogChoseWritesThePdfThereAndAPrinterChosenLaterPrintsAgain) {
    testsupport::TempFolder spool("stravo-print-to-file");
    ScopedPrintSystem system({{"Desk", {}}}, spool.path().string());
    const std::string chosenFile = (spool / "chosen.pdf").string();
    struct User : SetupDialogs {
        bool Answer(SetupDialog, PageSetup& s) override {
            s.deviceName = device;
            // A file name in the answer sends the printing to that file; an empty one leaves it to
            // the chosen printer.
            s.outputFile = file;
            return true;
        }
        std::string device, file;
    } user;
    Link<SetupDialogs>::Scoped dialogs(&user);
    PrintControl pc;
    pc.DocName = "Plant Workspace";
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("printed");
    pc.EndDoc();
    // The toolkit's dialog names its file printer as it likes; it is no printer of the list.
    user.device = "Print to File";
    user.file = chosenFile;
    // Accepted although no printer of the list has this name, because the answer also names a
    // file.
    ASSERT_TRUE(pc.ShowSetupDialog(SetupDialog::Printer));
    ASSERT_TRUE(pc.PrintDoc());
    EXPECT_EQ(pc.lastPrintedFile(), chosenFile);
    EXPECT_EQ(countPdfPages(chosenFile), 1);
    // The PDF goes only to the chosen file, with no second copy under the document's name.
    EXPECT_FALSE(fs::exists(spool / "Plant Workspace.pdf"));
    user.device = "Desk";
    // With the file name empty again the earlier choice must not linger: the same finished
    // document is now printed by Desk into the print system's folder.
    user.file.clear();
    ASSERT_TRUE(pc.ShowSetupDialog(SetupDialog::Printer));
    ASSERT_TRUE(pc.PrintDoc());
    EXPECT_EQ(countPdfPages((spool / "Plant Workspace.pdf").string()), 1);
}

}  // namespace
