// The print preview window and the print job driver: paging and zoom, the print menu to the printer and to PDF
// files, the page range dialog, PDF output without preview and a retried build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/OutputControl.h"
#include "files/Model.h"
#include "foundation/Version.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintRangeForm.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "files/FilesState.h"

namespace printerformtest {

using namespace printtest;

// A picture window whose document has a given number of pages, each with its number on it.
class PagesPicture : public PrinterMod::PicturePrinter {
public:
    // The call is recorded before the retry check, so an attempt answered with kBuildRetry counts
    // too. With retries = 1 the first call returns without touching the print control and the
    // second builds the document, which leaves two entries in calls.
    int16_t PrintPictureWindow(const Model&, PrinterForm& form, int16_t window, int16_t purpose) override {
        calls.push_back({form.Options, window, purpose});
        if (retries > 0) {
            --retries;
            return PrinterMod::kBuildRetry;
        }
        platform::print::PrintControl& c = form.vsPrinter;
        c.StartDoc();
        for (int p = 1; p <= pages; ++p) {
            // The first page comes with StartDoc, so NewPage runs only between pages: three pages
            // take two calls.
            if (p > 1) c.NewPage();
            c.Paragraph("Picture page " + std::to_string(p));
        }
        c.EndDoc();
        return PrinterMod::kBuildDone;
    }
    // The options are held by value: what the form does with its own Options after the call does
    // not alter the record.
    struct Call {
        PrinterMod::PrintJobOptions options;
        int16_t window;
        int16_t purpose;
    };
    std::vector<Call> calls;
    // The retry test does not set this and relies on the 3 when it counts the pages of its PDF.
    int pages = 3;
    int retries = 0;
};

// The order of the members matters. The printers take their paths from temp, so temp comes first;
// link comes last, so it is destroyed first and the surroundings are unlinked while they still
// exist.
class PrinterFormTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        around.pictures = &picture;
        around.active = 1;
        // Must name the same file as the last word of the test printer's command below, or
        // printedPages() finds nothing.
        log = (temp / "printed.log").string();
    }
    // The form is unloaded here rather than left over, because the fixture's printers, picture and
    // surroundings are destroyed only after TearDown.
    void TearDown() override { PrinterMod::UnloadPrinterForm(); }

    // A preview of the workspace picture with `pages` pages.
    PrinterForm& preview(int pages) {
        // The page count has to be set before PrintPrimaryWindow, which builds the document from
        // it.
        picture.pages = pages;
        PrinterForm& form = PrinterMod::LoadPrinterForm(OpenModel());
        form.Options.PrimaryWindow = PrinterMod::kWorkspace;
        form.Options.Preview = true;
        PrinterMod::PrintPrimaryWindow(OpenModel(), false);
        // The job must have gone to the form loaded above and left it open; the tests work on this
        // reference.
        EXPECT_EQ(PrinterMod::LoadedPrinterForm(), &form);
        return form;
    }
    // Lines "Pages: n" of every document the test printer printed.
    std::vector<int> printedPages() const {
        // Gives one entry per printed document, in the order of printing. If nothing was printed
        // the log does not exist, the first read fails and the list is empty.
        std::vector<int> pages;
        std::ifstream in(log);
        std::string word;
        int n;
        while (in >> word >> n) pages.push_back(n);
        return pages;
    }

    testsupport::TempFolder temp{"stravo-preview"};
    std::string log;
    // After "sh -c" and the script, the shell takes the next word as $0 and the one after it as
    // $1. The document's file has to come in as $0, ahead of the log, for pdfinfo to read the one
    // and grep to append to the other.
    platform::print::ScopedPrintSystem printers{
        {platform::print::PrinterDevice{"Test Printer", {"/bin/sh", "-c", "pdfinfo \"$0\" | grep Pages >> \"$1\"",
                                                         (temp / "printed.log").string()}, 3}},
        temp.path().string()};
    PagesPicture picture;
    FakeSurroundings around;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
};

TEST_F(PrinterFormTest, AThreePagePreviewOpensAtFitToScreenOnPageOne) {
    PrinterForm& form = preview(3);
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(around.mainShown) << "the main window stays behind the preview";
    EXPECT_EQ(form.CMB_Zoom.text(), "Fit to Screen");
    EXPECT_EQ(form.lblPage.caption(), "1  of  3");
    // On page 1 the two buttons that lead back are off; on page 3 below it is the two that lead
    // forward. Button 3 jumps to the end, button 1 goes back by one page.
    EXPECT_FALSE(form.cmdPage[0].enabled());
    EXPECT_FALSE(form.cmdPage[1].enabled());
    EXPECT_TRUE(form.cmdPage[2].enabled());
    form.cmdPage[3].user().click();
    EXPECT_EQ(form.lblPage.caption(), "3  of  3");
    EXPECT_FALSE(form.cmdPage[2].enabled());
    EXPECT_FALSE(form.cmdPage[3].enabled());
    EXPECT_TRUE(form.cmdPage[1].enabled());
    form.cmdPage[1].user().click();
    EXPECT_EQ(form.lblPage.caption(), "2  of  3");
}

TEST_F(PrinterFormTest, ZoomButtonsStepFromTheFittedZoomToTheEntriesAroundIt) {
    PrinterForm& form = preview(1);
    // A window in which the whole page fits at a little over 60 %.
    form.setWidth(static_cast<int>(0.63 * (form.vsPrinter.PaperWidth() + form.vsPrinter.MarginLeft()) + 360 +
                                   (form.width() - form.scaleWidth())));
    // High enough that the width, not the height, decides the fit.
    form.setHeight(30000);
    form.BTN_Fit.user().click();
    form.ApplyZoom();
    ASSERT_GT(form.vsPrinter.Zoom(), 60.0);
    ASSERT_LT(form.vsPrinter.Zoom(), 70.0);
    // From about 63 % the button goes to the next entry of the list, 70 %, and not to 73 %, which
    // adding a step of 10 would give. Going down from the same fit gives 60 %.
    form.cmdZoom[2].user().click();
    EXPECT_EQ(form.CMB_Zoom.text(), "70%");
    EXPECT_DOUBLE_EQ(form.vsPrinter.Zoom(), 70.0);
    form.BTN_Fit.user().click();
    form.cmdZoom[1].user().click();
    EXPECT_EQ(form.CMB_Zoom.text(), "60%");
    // Above 150 % the control steps by 25; at the largest zoom the buttons that enlarge are off.
    form.CMB_Zoom.user().choose("150%");
    // The limit itself belongs to the coarse side: 150 % already has the step 25, while 140 % has
    // 10.
    EXPECT_DOUBLE_EQ(form.vsPrinter.ZoomStep, 25.0);
    form.CMB_Zoom.user().choose("140%");
    EXPECT_DOUBLE_EQ(form.vsPrinter.ZoomStep, 10.0);
    // Buttons 3 and 0 go straight to the ends of the list, 400 % and 10 %, whatever the zoom was
    // before.
    form.cmdZoom[3].user().click();
    EXPECT_EQ(form.CMB_Zoom.text(), "400%");
    EXPECT_FALSE(form.cmdZoom[2].enabled());
    EXPECT_FALSE(form.cmdZoom[3].enabled());
    EXPECT_TRUE(form.cmdZoom[1].enabled());
    form.cmdZoom[0].user().click();
    EXPECT_EQ(form.CMB_Zoom.text(), "10%");
    EXPECT_FALSE(form.cmdZoom[0].enabled());
}

// In the face the screen shows it in, the row of buttons fits the narrowest room the preview gets: that of a
// window on a screen 1280 pixels wide (40 pixels left for its border and the desktop's edge).
TEST(PrinterFormRow, FitsTheRoomOfAScreen1280PixelsWide) {
    // The metrics belong to the screen, not to a form, so they are set before the form is built
    // and replaced after the inner block has destroyed it. The checks are EXPECTs: a failing
    // ASSERT would leave the test early and pass these metrics on to later tests.
    platform::ui::screen().setTextMetrics(std::make_shared<platform::canvas::ScreenTextMetrics>());
    {
        PrinterForm form(OpenModel());
        int right = 0;
        // Looks for the right edge of the button row: visible controls that sit directly on the
        // form and start above the print control. Controls inside a frame are skipped, as their
        // positions count from the frame.
        for (const platform::ui::Control* c : form.controls())
            if (c != &form && c->container() == nullptr && c->top() < form.vsPrinter.Top() && c->visible())
                right = std::max(right, c->left() + c->width());
        // Without this check a loop that found no control would leave right at 0 and pass the test
        // below.
        EXPECT_GT(right, form.FRM_SendTo.left());
        // Positions are in twips, 15 to a pixel: 1240 pixels are 18600 twips.
        EXPECT_LE(right, (1280 - 40) * 15) << right / 15 << " pixels";
    }
    platform::ui::screen().setTextMetrics(std::make_shared<platform::ui::FixedTextMetrics>());
}

TEST_F(PrinterFormTest, ThePrintControlFillsTheResizedWindowBelowItsTopAndFitsThePageIntoIt) {
    PrinterForm& form = preview(1);
    const double top = form.vsPrinter.Top();
    EXPECT_GT(top, 0.0);
    form.user().resize(20000, 14000);
    EXPECT_DOUBLE_EQ(form.vsPrinter.Left(), 0.0);
    EXPECT_DOUBLE_EQ(form.vsPrinter.Width(), form.scaleWidth());
    EXPECT_DOUBLE_EQ(form.vsPrinter.Height(), form.scaleHeight() - top);

    // A wide, low window: the control's height decides the fitted zoom.
    form.user().resize(40000, 6000);
    form.ApplyZoom();
    EXPECT_EQ(form.CMB_Zoom.text(), "Fit to Screen");
    // The same sum as for the width: the height less 360 twips, divided by the paper height plus
    // the top margin, in per cent.
    const double fitted = 100.0 * (form.vsPrinter.Height() - 360) / (form.vsPrinter.PaperHeight() + form.vsPrinter.MarginTop());
    // A fit below 10 %, the smallest zoom of the list, would make the comparison with the plain
    // formula meaningless.
    ASSERT_GT(fitted, 10.0);
    EXPECT_NEAR(form.vsPrinter.Zoom(), fitted, 1e-9);

    // Minimised, or too low to leave room below the buttons, the control keeps its size.
    const double width = form.vsPrinter.Width(), height = form.vsPrinter.Height();
    // Half of the control's top leaves no room below the buttons, so a height worked out from this
    // size would be negative.
    form.user().resize(40000, static_cast<int>(top) / 2);
    EXPECT_DOUBLE_EQ(form.vsPrinter.Height(), height);
    form.setWindowState(platform::ui::vbMinimized);
    // The new width arrives while the window is minimised and must be ignored; going back to
    // normal then has to bring the control up to date.
    form.setWidth(9000);
    EXPECT_DOUBLE_EQ(form.vsPrinter.Width(), width);
    form.setWindowState(platform::ui::vbNormal);
    EXPECT_DOUBLE_EQ(form.vsPrinter.Width(), form.scaleWidth());
}

TEST_F(PrinterFormTest, PrintingARangePrintsItsPagesAndKeepsThePageShown) {
    PrinterForm& form = preview(5);
    form.cmdPage[2].user().click();  // page 2 shown
    platform::ui::TestScript script;
    // The answers to the menu and the dialog are laid down before the click, because the click
    // runs through both before it returns.
    script.expectPopup("Main").pick(2);
    script.onModal<PrintRangeForm>([](PrintRangeForm& range) {
        EXPECT_EQ(range.CMB_StartPage.text(), "1");
        EXPECT_EQ(range.CMB_StopPage.text(), "5");
        range.CMB_StartPage.user().choose("2");
        range.CMB_StopPage.user().choose("4");
        range.BTN_OK.user().click();
    });
    form.BTN_Print.user().click();
    // Pages 2 to 4 go out as three documents of one page each, not as one document of three pages.
    EXPECT_EQ(printedPages(), (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(PrinterMod::LoadedPrinterForm(), &form);
    EXPECT_EQ(form.vsPrinter.PreviewPage(), 2);
}

TEST_F(PrinterFormTest, PrintingARangeOnAPrinterThatRefusesSaysSoOnceAndTriesNoFurtherPage) {
    const std::string tries = (temp / "tries.log").string();
    // Takes the place of the fixture's printer for this test, and is set up before the preview
    // loads. The command notes the attempt first and then fails, so the file counts the tries.
    platform::print::ScopedPrintSystem refusing{
        {platform::print::PrinterDevice{"Refusing", {"/bin/sh", "-c", "echo tried >> \"$1\"; exit 1", tries}, 3}},
        temp.path().string()};
    PrinterForm& form = preview(5);
    platform::ui::TestScript script;
    script.expectPopup("Main").pick(2);
    script.onModal<PrintRangeForm>([](PrintRangeForm& range) {
        range.CMB_StartPage.user().choose("2");
        range.CMB_StopPage.user().choose("4");
        range.BTN_OK.user().click();
    });
    script.expectMessage("was not printed on the printer \"Refusing\".\n\nThe print program \"/bin/sh\" failed (exit status 1).");
    form.BTN_Print.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages().size(), 1u);
    // A single line shows that after page 2 was refused, pages 3 and 4 were not sent.
    EXPECT_EQ(testsupport::readWholeFile(tries), "tried\n");
}

TEST_F(PrinterFormTest, PrintAllPagesClosesThePreviewAndBringsBackTheMainWindow) {
    preview(4);
    platform::ui::TestScript script;
    script.expectPopup("Main").pick(1);
    PrinterMod::LoadedPrinterForm()->BTN_Print.user().click();
    // All pages go out as one document, unlike a range: one entry of 4.
    EXPECT_EQ(printedPages(), (std::vector<int>{4}));
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
    EXPECT_TRUE(around.mainShown);
}

TEST_F(PrinterFormTest, TheShownPageGoesToAPdfFileNamedInTheDialog) {
    // The constant model still gives write access to the data behind it. The title is looked for
    // in the PDF's information below.
    model.Files().OutputControl.AnalysisTitle = "Gas Network";
    PrinterForm& form = preview(3);
    form.cmdPage[3].user().click();
    form.OPT_SendTo[1].user().click();
    const std::string pdf = (temp / "page.pdf").string();
    platform::ui::TestScript script;
    script.expectPopup("Main").pick(3);
    script.expectFileDialog("Create Adobe PDF").choose(pdf);
    form.BTN_Print.user().click();
    // One page of the three, and its text shows that it is the page on view and not the first.
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_NE(pdfText(pdf).find("Picture page 3"), std::string::npos);
    const std::string info = pdfInfo(pdf);
    EXPECT_NE(info.find("Gas Network"), std::string::npos);
    EXPECT_NE(info.find(Version::Texts().AppTitle + " Workspace"), std::string::npos);
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), &form);  // the preview stays open
    // A cancelled file dialog writes nothing.
    std::filesystem::remove(pdf);
    script.expectPopup("Main").pick(1);
    script.expectFileDialog("Create Adobe PDF").cancel();
    form.BTN_Print.user().click();
    // The file from the first job was removed above, so a file found here could only come from the
    // cancelled one.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrinterFormTest, APdfJobWithoutDialogWritesTheFileAndNeverShowsThePreview) {
    PrinterForm& form = PrinterMod::LoadPrinterForm(OpenModel());
    form.Options.PrimaryWindow = PrinterMod::kWorkspace;
    form.SendTo(1);
    // With a name given beforehand no file dialog comes up, which is why this test needs no
    // script.
    form.Options.ExportFileName = (temp / "job.pdf").string();
    picture.pages = 2;
    PrinterMod::PrintPrimaryWindow(OpenModel(), false);
    EXPECT_EQ(pdfPageCount((temp / "job.pdf").string()), 2);
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
    EXPECT_TRUE(around.mainShown);
    // A job sent to a PDF must not reach the printer as well.
    EXPECT_TRUE(printedPages().empty());
}

TEST_F(PrinterFormTest, ARetriedBuildKeepsTheJobsWindowDestinationAndPictureOptions) {
    PrinterForm& form = PrinterMod::LoadPrinterForm(OpenModel());
    form.Options.PrimaryWindow = PrinterMod::kVisualReport;
    form.SendTo(1);
    form.Options.ExportFileName = (temp / "retry.pdf").string();
    form.Options.FitToPage = true;
    form.Options.FitPages = 2;
    form.Options.Monochrome = true;
    picture.retries = 1;
    PrinterMod::PrintPrimaryWindow(OpenModel(), false);
    // An ASSERT, because the lines below read the second entry.
    ASSERT_EQ(picture.calls.size(), 2u);
    const PrinterMod::PrintJobOptions& again = picture.calls[1].options;
    EXPECT_EQ(picture.calls[1].window, PrinterMod::kVisualReport);
    EXPECT_EQ(again.SendTo, 1);
    EXPECT_EQ(again.ExportFileName, (temp / "retry.pdf").string());
    EXPECT_TRUE(again.FitToPage);
    EXPECT_EQ(again.FitPages, 2);
    EXPECT_TRUE(again.Monochrome);
    EXPECT_EQ(pdfPageCount((temp / "retry.pdf").string()), 3);
}

TEST_F(PrinterFormTest, ThePageRangeDialogKeepsFromNotAfterTo) {
    PrintRangeForm range;
    range.Show();
    range.Fill(5);
    range.CMB_StartPage.user().choose("4");
    range.CMB_StopPage.user().choose("2");
    // The box being changed gives way, not the other one: with From at 4, choosing 2 for To gives
    // 4 and leaves From alone.
    EXPECT_EQ(range.CMB_StopPage.text(), "4");
    range.CMB_StopPage.user().choose("3");
    EXPECT_EQ(range.CMB_StopPage.text(), "4");
    // To has to go up first; with To at 4, choosing 5 for From would be turned back to 4.
    range.CMB_StopPage.user().choose("5");
    range.CMB_StartPage.user().choose("5");
    range.CMB_StopPage.user().choose("4");
    EXPECT_EQ(range.CMB_StopPage.text(), "5");
    // Filling again puts the range back to 1 to 5. With From still at 5, the 3 chosen next for To
    // would be refused.
    range.Fill(5);
    range.CMB_StopPage.user().choose("3");
    range.CMB_StartPage.user().choose("4");
    EXPECT_EQ(range.CMB_StartPage.text(), "3");
    EXPECT_FALSE(range.Cancelled);
}

TEST_F(PrinterFormTest, ThePreviewStandsOverTheMainWindowWhichStaysShownWhereItWas) {
    platform::ui::Form main{"MainForm"};
    main.Show();
    // Gives the surroundings a real window in place of the main one, so its place and state can be
    // compared before and after.
    around.main = &main;
    struct Case {
        platform::ui::WindowState mainState;
        // True closes the preview by the window's close box, false by its Close button; both ways
        // must leave the main window alike.
        bool closeBox;
    } cases[] = {{platform::ui::vbNormal, false}, {platform::ui::vbNormal, true}, {platform::ui::vbMaximized, true}};
    for (const Case& c : cases) {
        main.setWindowState(c.mainState);
        main.Move(300, 400, 9000, 7000);
        PrinterForm& form = preview(2);
        // The preview takes over the state and the place of the main window when it opens.
        EXPECT_EQ(form.windowState(), c.mainState);
        EXPECT_EQ(form.left(), 300);
        EXPECT_EQ(form.width(), 9000);
        EXPECT_TRUE(main.visible()) << "the main window stays behind the preview";
        // The user moves the preview, or maximizes it when the main window was normal.
        if (c.mainState == platform::ui::vbNormal) form.Move(100, 200, 8000, 6000);
        if (c.closeBox) form.user().close();
        else form.CloseButton();
        EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
        EXPECT_TRUE(main.visible());
        EXPECT_EQ(main.windowState(), c.mainState);
        // The place is compared only for a normal window; for a maximized one the state alone is
        // checked.
        if (c.mainState == platform::ui::vbNormal) {
            EXPECT_EQ(main.left(), 300) << "the main window stays where it was";
            EXPECT_EQ(main.top(), 400);
            EXPECT_EQ(main.width(), 9000);
            EXPECT_EQ(main.height(), 7000);
        }
        EXPECT_EQ(form.vsPrinter.PageCount(), 0);
    }
    // The window is local to this test, but the surroundings live on through TearDown and would
    // keep pointing at it.
    around.main = nullptr;
}

}  // namespace printerformtest
