// The printer and page set-up dialogs shown as the common printer dialog: what they open with, what they bring
// back, the margins they refuse, and a page set-up from the preview that lays the pages out anew.
#include <gtest/gtest.h>

#include "files/OutputControl.h"
#include "files/Model.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "foundation/Version.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintSetupDialogs.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "files/FilesState.h"

namespace printsetupdialogstest {

using namespace printtest;
using platform::print::PageSetup;
using platform::print::SetupDialog;
using platform::ui::PrinterRequest;

// The starting set-up that the tests compare against: Letter, upright, with 1440 twips (one inch)
// on every side. Several tests check for 1440 or compare with a fresh copy to prove that nothing
// was changed, so a new value here must be carried through them.
PageSetup letterPortrait() {
    PageSetup s;
    s.deviceName = "Stravo PDF Printer";
    s.orientation = platform::print::kPortrait;
    s.paperSize = platform::print::kPaperLetter;
    s.marginLeft = s.marginTop = s.marginRight = s.marginBottom = 1440;
    return s;
}

// Runs the same answer through both kinds of dialog. Orientation, paper and bin must come back
// either way, while the margins typed into the plain printer dialog are dropped, because Answer
// reads them only for a page set-up.
TEST(PrintSetupDialogs, TheDialogOpensWithTheSetUpAndBringsBackWhatTheUserChose) {
    PrintSetupDialogs dialogs;
    for (SetupDialog kind : {SetupDialog::PageSetup, SetupDialog::Printer}) {
        const bool page = kind == SetupDialog::PageSetup;
        platform::ui::TestScript script;
        PrinterRequest opened;
        script.expectPrinterDialog().accept([&](PrinterRequest& r) {
            // Copied before the edits below, so it still holds the values Answer put into the
            // request and can be checked after the dialog has closed.
            opened = r;
            r.orientation = 2;
            r.paperSize = platform::print::kPaperA4;
            r.paperBin = 2;
            // These margins pass the room check on A4 turned sideways: 720 + 1440 across and 1440
            // + 2000 down are far below the paper's size of roughly 16838 by 11906 twips.
            r.marginLeft = 720;
            r.marginBottom = 2000;
        });
        PageSetup setup = letterPortrait();
        ASSERT_TRUE(dialogs.Answer(kind, setup));
        EXPECT_EQ(opened.pageSetup, page);
        // The dialog counts orientations from 1, so the control's portrait must have been
        // translated on the way in. The answer of 2 is translated back to the control's landscape
        // below.
        EXPECT_EQ(opened.orientation, 1);
        EXPECT_EQ(opened.paperSize, platform::print::kPaperLetter);
        EXPECT_EQ(opened.deviceName, "Stravo PDF Printer");
        EXPECT_DOUBLE_EQ(opened.marginTop, 1440);
        EXPECT_EQ(setup.orientation, platform::print::kLandscape);
        EXPECT_EQ(setup.paperSize, platform::print::kPaperA4);
        EXPECT_EQ(setup.paperBin, 2);
        // Only the page set-up changes margins.
        EXPECT_DOUBLE_EQ(setup.marginLeft, page ? 720 : 1440);
        EXPECT_DOUBLE_EQ(setup.marginBottom, page ? 2000 : 1440);
        EXPECT_DOUBLE_EQ(setup.marginTop, 1440);
    }
}

// The output file is copied from the answer without a condition, unlike the printer name, which is
// taken only when it is not empty.
TEST(PrintSetupDialogs, AFileChosenToPrintToInsteadOfAPrinterIsKept) {
    PrintSetupDialogs dialogs;
    platform::ui::TestScript script;
    script.expectPrinterDialog().accept([](PrinterRequest& r) {
        r.deviceName = "Print to File";
        r.outputFile = "/home/user/plant.pdf";
    });
    PageSetup setup = letterPortrait();
    ASSERT_TRUE(dialogs.Answer(SetupDialog::Printer, setup));
    EXPECT_EQ(setup.deviceName, "Print to File");
    EXPECT_EQ(setup.outputFile, "/home/user/plant.pdf");
}

TEST(PrintSetupDialogs, CancelChangesNothingAndMarginsThatLeaveNoPageAreRefused) {
    PrintSetupDialogs dialogs;
    {
        platform::ui::TestScript script;
        script.expectPrinterDialog().cancel();
        PageSetup setup = letterPortrait();
        EXPECT_FALSE(dialogs.Answer(SetupDialog::PageSetup, setup));
        // Answer returns before its first write when the dialog is cancelled, so the set-up is
        // compared as a whole and not field by field.
        EXPECT_EQ(setup, letterPortrait());
    }
    struct Case {
        const char* what;
        int orientation;  // dialog code
        double left, right, top, bottom;
        // Whether the four margins are expected to replace the old ones. They are taken or refused
        // together when the room check decides.
        bool taken;
    };
    // Letter is 12240 twips wide and 15840 high.
    const Case cases[] = {
        {"narrow margins", 1, 100, 100, 100, 100, true},
        {"left and right meet", 1, 6120, 6120, 1440, 1440, false},
        {"top and bottom cross", 1, 1440, 1440, 9000, 9000, false},
        {"fits upright but not across a landscape page", 2, 1440, 1440, 6500, 6500, false},
        {"too wide upright but fits across a landscape page", 2, 7000, 6000, 1440, 1440, true},
    };
    // The sums must stay strictly below the paper size. 6120 + 6120 is exactly 12240, so it is
    // refused, and 9000 + 9000 = 18000 exceeds 15840. Landscape swaps the sides: 6500 + 6500 =
    // 13000 no longer fits a height of 12240, while 7000 + 6000 = 13000 now fits a width of 15840.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ui::TestScript script;
        script.expectPrinterDialog().accept([&](PrinterRequest& r) {
            r.orientation = c.orientation;
            r.marginLeft = c.left, r.marginRight = c.right, r.marginTop = c.top, r.marginBottom = c.bottom;
        });
        // A fresh set-up for each case, so a refused answer can be recognised by the 1440 it
        // leaves behind.
        PageSetup setup = letterPortrait();
        ASSERT_TRUE(dialogs.Answer(SetupDialog::PageSetup, setup));
        EXPECT_DOUBLE_EQ(setup.marginLeft, c.taken ? c.left : 1440);
        EXPECT_DOUBLE_EQ(setup.marginTop, c.taken ? c.top : 1440);
        // The orientation is taken even when the margins are refused: Answer writes it before the
        // room check, and that check holds back the margins alone.
        EXPECT_EQ(setup.orientation, c.orientation == 2 ? platform::print::kLandscape : platform::print::kPortrait);
    }
    // An answer naming no printer or paper keeps the ones the dialog opened with.
    {
        platform::ui::TestScript script;
        // An empty name and a paper size of 0 are the two values Answer treats as no choice.
        script.expectPrinterDialog().accept([](PrinterRequest& r) { r.deviceName.clear(), r.paperSize = 0; });
        PageSetup setup = letterPortrait();
        ASSERT_TRUE(dialogs.Answer(SetupDialog::Printer, setup));
        EXPECT_EQ(setup, letterPortrait());
    }
    // A negative margin keeps the old one; the others are taken.
    platform::ui::TestScript script;
    // Here margins are judged one by one: -5 fails the test for zero or more and leaves 1440 in
    // place, while 500 passes. The resulting set leaves room on the page, so it is then accepted.
    script.expectPrinterDialog().accept([](PrinterRequest& r) { r.marginLeft = -5, r.marginTop = 500; });
    PageSetup setup = letterPortrait();
    ASSERT_TRUE(dialogs.Answer(SetupDialog::PageSetup, setup));
    EXPECT_DOUBLE_EQ(setup.marginLeft, 1440);
    EXPECT_DOUBLE_EQ(setup.marginTop, 500);
}

// Runs the real preview form against fake windows. The order of the members matters: the print
// system needs the temporary folder's path, and each link points at an object declared before it,
// so the links are undone before their targets are destroyed.
class PageSetupPreviewTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        // Set-ups are stored per window outside the form, so paper and margins left by an earlier
        // test would otherwise carry over into this one.
        PrinterMod::ResetWindowSetups();
        model.Files().OutputControl.AnalysisTitle = "Test Title";
        IOFILES::SettingsState().PrinterFontName = "Arial";
        IOFILES::SettingsState().PrinterFontSize = 10.0f;
        std::vector<std::string> lines;
        // Enough lines for more than one page: at 10 points, or 200 twips a line, even the full
        // 15840 twips of a Letter page hold only 79.
        for (int i = 1; i <= 120; ++i) lines.push_back("Line " + std::to_string(i));
        window.addList(0, "General", lines);
        PrinterMod::TableWindowPrint t;
        t.Sections = &window;
        around.output = t;
        around.active = PrinterMod::kOutput;
    }
    void TearDown() override {
        // The form is unloaded here and not left to a destructor, because TearDown runs while the
        // print system, the fake windows and the links still exist.
        PrinterMod::UnloadPrinterForm();
        PrinterMod::ResetWindowSetups();
    }
    // Loads the form, sets its options and builds the document. The options come first because the
    // build reads from them which window to print.
    PrinterForm& preview() {
        PrinterForm& form = PrinterMod::LoadPrinterForm(OpenModel());
        form.Options.PrimaryWindow = PrinterMod::kOutput;
        form.Options.Preview = true;
        PrinterMod::PrintPrimaryWindow(OpenModel(), false);
        return form;
    }
    // Where page 1 prints its first line of the table ("Line 1").
    static const platform::canvas::Primitive* firstLine(const PrinterForm& form) {
        for (const auto* text : pageTexts(form.vsPrinter, 1))
            if (text->text == "Line 1") return text;
        // Null when page 1 lacks the line, so the tests assert on the result before reading its
        // position.
        return nullptr;
    }

    testsupport::TempFolder temp{"stravo-page-setup"};
    platform::print::ScopedPrintSystem printers{{}, temp.path().string()};
    FakeTableWindow window;
    FakeSurroundings around;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    PrintSetupDialogs setupDialogs;
    Link<platform::print::SetupDialogs>::Scoped dialogsLink{&setupDialogs};
};

TEST_F(PageSetupPreviewTest, MarginsAndPaperFromThePageSetupLayThePrintedPagesOutAnew) {
    PrinterForm& form = preview();
    const int pagesBefore = form.vsPrinter.PageCount();
    const auto* before = firstLine(form);
    ASSERT_NE(before, nullptr);
    EXPECT_DOUBLE_EQ(before->points[0].x, 1440);
    const std::string letterPdf = (temp / "letter.pdf").string();
    // Converted before the page set-up is opened, since the click below replaces the Letter
    // document with the A5 one.
    ASSERT_TRUE(form.VSPDF.ConvertDocument(form.vsPrinter, letterPdf));

    platform::ui::TestScript script;
    script.expectPrinterDialog().accept([](PrinterRequest& r) {
        // Checked inside the script because only there is the request visible: the button must ask
        // for the page set-up form of the dialog, or the margins would be ignored.
        EXPECT_TRUE(r.pageSetup);
        r.paperSize = platform::print::kPaperA5;
        r.marginLeft = 2880;
        r.marginTop = 2880;
        r.marginBottom = 2880;
    });
    form.BTN_PageSetup.user().click();

    EXPECT_EQ(form.vsPrinter.PaperSize(), platform::print::kPaperA5);
    // The choice must also reach the set-up stored for the Output window, not only the control on
    // the form.
    const PrinterMod::WindowPrintSetup& stored = PrinterMod::WindowSetup(PrinterMod::kOutput);
    EXPECT_EQ(stored.PaperSize, platform::print::kPaperA5);
    EXPECT_EQ(stored.MarginLeft, 2880);
    // The rebuilt document starts its lines at the new left margin and, on the smaller page between wider
    // margins, needs more pages.
    const auto* after = firstLine(form);
    ASSERT_NE(after, nullptr);
    EXPECT_DOUBLE_EQ(after->points[0].x, 2880);
    EXPECT_GT(after->points[0].y, before->points[0].y);
    EXPECT_GT(form.vsPrinter.PageCount(), pagesBefore);
    // The caption must follow the rebuild: first page again, with the new page count.
    EXPECT_EQ(form.lblPage.caption(), "1  of  " + std::to_string(form.vsPrinter.PageCount()));

    const std::string a5Pdf = (temp / "a5.pdf").string();
    ASSERT_TRUE(form.VSPDF.ConvertDocument(form.vsPrinter, a5Pdf));
    // PDF sizes are in points, 20 twips each: 12240 / 20 = 612 and 15840 / 20 = 792. A5 is 148 mm
    // wide, about 419.5 points.
    EXPECT_NE(pdfInfo(letterPdf).find("612 x 792 pts"), std::string::npos) << pdfInfo(letterPdf);
    EXPECT_NE(pdfInfo(a5Pdf).find("419.5"), std::string::npos) << pdfInfo(a5Pdf);
}

// After a cancel the page count, the paper and the position of the first line must all be what
// they were before the click.
TEST_F(PageSetupPreviewTest, ACancelledPageSetupKeepsTheDocument) {
    PrinterForm& form = preview();
    const int pages = form.vsPrinter.PageCount();
    platform::ui::TestScript script;
    script.expectPrinterDialog().cancel();
    form.BTN_PageSetup.user().click();
    EXPECT_EQ(form.vsPrinter.PageCount(), pages);
    EXPECT_EQ(form.vsPrinter.PaperSize(), platform::print::kPaperLetter);
    ASSERT_NE(firstLine(form), nullptr);
    EXPECT_DOUBLE_EQ(firstLine(form)->points[0].x, 1440);
}

}  // namespace printsetupdialogstest
