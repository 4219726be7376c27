// The File menu's Print Preview/Special, Print Setup and Bill of Materials commands.
#include <gtest/gtest.h>

#include "workspace/WorkspaceEdit.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/TestScript.h"
#include "ui/report/BillForm.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/shell/StartForm.h"
#include "workspace/WorkspaceState.h"
#include "testsupport/ShownRunSolver.h"

namespace shell_test {
namespace printcommands {

// Drives the print commands by number through the main window's ABR_Main_Click and checks what
// they leave behind. The set-up dialog is answered by a stub that either cancels or picks
// landscape with a left margin, modal forms are operated by a script, and printed output is read
// back as a PDF from the temporary folder. The stored window set-ups live in PrinterMod, outside
// the window, so the fixture resets them before and after each test.
class LandscapeSetup : public platform::print::SetupDialogs {
public:
    bool Answer(platform::print::SetupDialog, platform::print::PageSetup& setup) override {
        ++asked;
        if (cancel) return false;
        setup.orientation = platform::print::kLandscape;
        setup.marginLeft = 2000;
        return true;
    }
    bool cancel = false;
    int asked = 0;
};

class PrintCommands : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        IOFILES::SetupGlobalPaths();
        StartForm start;
        start.SetInitialFileNames();
        main = &SHELL::CreateMainWindow();
        SHELL::BuildBuiltInLayout(main->ABR_Main);
        WORKMOD::InitializeProjectObjects(OpenModel());
        WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
        main->Show();
        PrinterMod::ResetWindowSetups();
    }
    // The form and the stored set-ups go first, while the base fixture is still up.
    void TearDown() override {
        PrinterMod::UnloadPrinterForm();
        PrinterMod::ResetWindowSetups();
        ShellFixture::TearDown();
    }
    MDI_Form* main = nullptr;
    LandscapeSetup dialogs;
    // Declared after the stub it points to: members are destroyed in reverse order, so the link
    // ends while dialogs still exists.
    Link<platform::print::SetupDialogs>::Scoped dialogsLink{&dialogs};
    platform::print::ScopedPrintSystem printers{{}, temp.path().string()};
};

// The cancelled round comes first because it must find the set-up untouched. The accepted round
// then stores landscape for window 3 but not the stub's left margin of 2000, and window 2 keeps
// its default.
TEST_F(PrintCommands, PrintSetupStoresThePrinterChoiceOfTheActiveWindowWithoutMargins) {
    main->PrimaryWindowActive = 3;
    dialogs.cancel = true;
    main->ABR_Main_Click(1014);
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(PrinterMod::WindowSetup(3).Orientation, 0);
    EXPECT_TRUE(PrinterMod::WindowSetup(3).DeviceName.empty());
    dialogs.cancel = false;
    main->ABR_Main_Click(1014);
    EXPECT_EQ(PrinterMod::WindowSetup(3).Orientation, platform::print::kLandscape);
    EXPECT_EQ(PrinterMod::WindowSetup(3).MarginLeft, -1);  // the printer set-up keeps no margins
    EXPECT_EQ(PrinterMod::WindowSetup(2).Orientation, 0);
    // The command loads the form only to reach its printer, and unloads it whether the dialog was
    // accepted or not.
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
}

TEST_F(PrintCommands, PrintPreviewSpecialPrintsTheActiveWindowAfterItsDialog) {
    printtest::FakeTableWindow output;
    output.addList(0, "General", {"Special print line"});
    printtest::FakeSurroundings around;
    around.active = 3;
    around.output.Sections = &output;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    main->PrimaryWindowActive = 3;
    platform::ui::TestScript script;
    // The handler must be registered before the command runs, since ShowPrint does not return
    // until the form is closed.
    script.onModal<PrintSpecialForm>([](PrintSpecialForm& form) {
        EXPECT_TRUE(form.BTN_PrintFormat.visible());
        form.OPT_Orient[1].user().click();
        form.BTN_Print.user().click();
    });
    main->ABR_Main_Click(1013);
    const std::string spooled = (temp.path() / (PrinterMod::GetPrintDocumentName(OpenModel(), 3) + ".pdf")).string();
    EXPECT_NE(printtest::pdfText(spooled).find("Special print line"), std::string::npos);
    // PDF sizes are in points, 72 to the inch: 11 by 8.5 inches gives 792 x 612.
    EXPECT_NE(printtest::pdfInfo(spooled).find("792 x 612"), std::string::npos);  // landscape letter
    // Cancelled, nothing is printed.
    std::filesystem::remove(spooled);
    script.onModal<PrintSpecialForm>([](PrintSpecialForm& form) { form.BTN_Cancel.user().click(); });
    main->ABR_Main_Click(1013);
    EXPECT_FALSE(std::filesystem::exists(spooled));
}

TEST_F(PrintCommands, BillOfMaterialsShowsItsWindowAndLeavesNothingToUndo) {
    // Starts from a value other than 0, so that the 0 expected at the end can only come from the
    // command.
    WORKMOD::WorkspaceState().UndoFlag = 5;
    platform::ui::TestScript script;
    bool shown = false;
    script.onModal<BillForm>([&shown](BillForm& bill) {
        shown = bill.caption() == "Bill of Materials";
        bill.BTN_Cancel.user().click();
    });
    main->ABR_Main_Click(1016);
    EXPECT_TRUE(shown);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
}

}  // namespace printcommands
}  // namespace shell_test
