// The print preview on the desktop: the Output window's print of a solved network shown page by page, turned and
// zoomed by the person, and written as a PDF file whose text holds the output's tables.
#include "app/window/ProgramWindow.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindowTesting.h"
#include "platform/Link.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "solver/run/IterationWindow.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterForm.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/MDIForm.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;

// The share of the picture's pixels that are white: a page shown on the grey desk.
double whiteShare(const screen::Picture& p) {
    if (p.rgb.empty()) return 0.0;
    size_t white = 0;
    for (std::uint32_t pixel : p.rgb) white += pixel == 0xFFFFFF;
    return static_cast<double>(white) / static_cast<double>(p.rgb.size());
}

class PrintPreviewWindow : public ::testing::Test {
protected:
    void TearDown() override {
        PrinterMod::UnloadPrinterForm();
        if (SHELL::MainWindow()) EndProgramWindow(OpenModel(), err);
    }
    ProgramTestFolders folder_{"stravo-preview-window"};
    std::ostringstream err;
};

TEST_F(PrintPreviewWindow, TheOutputsPrintIsPreviewedTurnedZoomedAndWrittenAsAPdfWithItsTables) {
    fs::create_directories(folder_.path() / "models");
    const fs::path model = folder_.path() / "models" / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model);
    closeTheTipOfTheDayWhenItShows();
    ASSERT_TRUE(OpenProgramWindow(OpenModel(), {model.string()}));
    MDI_Form* main = SHELL::MainWindow();
    ASSERT_NE(main, nullptr);

    // Run, and View Output once the run is over.
    screen::whenReady([] {
        auto* form = dynamic_cast<IterateForm*>(Link<SOLVMOD::IterationWindow>::get());
        return form && form->visible() && form->BTN_ViewOutput.enabled() && screen::screenRectOf(form->BTN_ViewOutput).width > 0;
    }, [] {
        auto* form = dynamic_cast<IterateForm*>(Link<SOLVMOD::IterationWindow>::get());
        clickOnScreen(form->BTN_ViewOutput);
    });
    main->MNU_AnalysisRun();
    screen::settleScreen();
    ASSERT_EQ(main->PrimaryWindowActive, PrinterMod::kOutput) << "the Output window is not the one in front";

    // Print Preview/Special, then its preview button.
    screen::whenReady([] {
        auto* form = dynamic_cast<PrintSpecialForm*>(platform::ui::activeForm());
        return form && form->isModal() && screen::screenRectOf(form->BTN_Preview).width > 0;
    }, [] { clickOnScreen(dynamic_cast<PrintSpecialForm*>(platform::ui::activeForm())->BTN_Preview); });
    main->MNU_FilePrintSpecial();
    screen::settleScreen();
    PrinterForm* preview = PrinterMod::LoadedPrinterForm();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->visible());
    const int pages = preview->vsPrinter.PageCount();
    ASSERT_GE(pages, 2) << "the output's print fits one page: nothing to turn";
    EXPECT_EQ(preview->lblPage.caption(), "1  of  " + std::to_string(pages));

    // The page stands on the desk, fitted to the window, as the preview draws it.
    const std::string folder = folder_.path().string();
    const screen::Picture firstPage = screen::screenPictureOf(preview->PIC_Page);
    screen::keepForReview(screen::screenPictureOf(*preview), "print-preview-page-1");
    EXPECT_GT(whiteShare(firstPage), 0.15);
    EXPECT_LT(whiteShare(firstPage), 0.95);
    const screen::Picture firstDrawn = screen::headlessPicture(platform::canvas::BoxPicture(preview->PIC_Page), folder);
    EXPECT_LE(screen::differingShare(firstPage, firstDrawn), 0.005);
    EXPECT_TRUE(screen::isEnabledOnScreen(*preview)) << "the preview does not take input";

    // Turned to the next page, then to the last and back to the first, by the person's clicks.
    clickOnScreen(preview->cmdPage[2]);
    EXPECT_EQ(preview->lblPage.caption(), "2  of  " + std::to_string(pages));
    EXPECT_TRUE(screen::isEnabledOnScreen(preview->cmdPage[0])) << "the way back is not offered on screen";
    const screen::Picture secondDrawn = screen::headlessPicture(platform::canvas::BoxPicture(preview->PIC_Page), folder);
    EXPECT_GT(screen::differingShare(firstDrawn, secondDrawn), 0.002) << "the preview still draws the first page";
    screen::keepForReview(screen::screenPictureOf(*preview), "print-preview-page-2");
    clickOnScreen(preview->cmdPage[3]);
    EXPECT_EQ(preview->lblPage.caption(), std::to_string(pages) + "  of  " + std::to_string(pages));
    EXPECT_FALSE(screen::isEnabledOnScreen(preview->cmdPage[3]));
    clickOnScreen(preview->cmdPage[0]);
    EXPECT_EQ(preview->lblPage.caption(), "1  of  " + std::to_string(pages));

    // 100 %: larger than fitted, so more of the box is page.
    const double fitted = preview->vsPrinter.Zoom();
    clickOnScreen(preview->BTN_100);
    EXPECT_DOUBLE_EQ(preview->vsPrinter.Zoom(), 100.0);
    EXPECT_GT(100.0, fitted);
    const screen::Picture zoomed = screen::headlessPicture(platform::canvas::BoxPicture(preview->PIC_Page), folder);
    screen::keepForReview(zoomed, "print-preview-100-percent-drawn");
    EXPECT_GT(whiteShare(zoomed), whiteShare(firstDrawn));

    // Into a PDF file: Send To PDF File, the print menu's All Pages, the file named in the toolkit's save dialog.
    clickOnScreen(preview->OPT_SendTo[1]);
    ASSERT_TRUE(preview->OPT_SendTo[1].value());
    const fs::path pdf = folder_.path() / "gas_network_output.pdf";
    screen::typeIntoToolkitDialogSoon(pdf.string(), "Return");
    platform::ui::NativeInput::toolChosen(preview->ABR_Local, 1);
    screen::settleScreen();
    ASSERT_TRUE(fs::exists(pdf)) << "no PDF written";
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr) << "the preview stays after printing all pages";
    const std::string text = pdfText(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext read nothing";
    // The pipe table: its heading and a row for each of the network's ten pipes.
    const auto table = text.find("Pipe Output Table");
    ASSERT_NE(table, std::string::npos) << text;
    EXPECT_NE(text.find("(lbm/sec)", table), std::string::npos);
    for (int pipe = 1; pipe <= 10; ++pipe) {
        const std::string row = "\n" + std::string(pipe < 10 ? "   " : "  ") + std::to_string(pipe) + " ";
        EXPECT_NE(text.find(row, table), std::string::npos) << "no row of pipe " << pipe;
    }
    // Each row with the name the model gives its pipe.
    for (const char* name : {"Supply Line", "Ring Cross-Tie", "Plant Lateral"})
        EXPECT_NE(text.find(name, table), std::string::npos) << "no name " << name << " in the pipe table:\n" << text.substr(table, 3000);
}

}  // namespace
}  // namespace StartUp
