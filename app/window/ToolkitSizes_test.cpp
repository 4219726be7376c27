// The toolkit's complaints of sizes it cannot draw a widget at (a negative part, less than its least size), read
// from GLib's log while the main window starts on the bundled gas network and runs it, while the Output window's
// print is previewed and while the Graph Results window plots a profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/window/SolvedNetworkWindowsTesting.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "ui/shell/MDIForm.h"

namespace StartUp {
namespace {

namespace testing = platform::desktop::testing;

using testing::isSizeComplaint;

TEST(ToolkitSizeComplaints, AreTheToolkitsSizeComplaintsAndNoOthers) {
    EXPECT_TRUE(isSizeComplaint("Gtk: gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkScrollbar"));
    EXPECT_TRUE(isSizeComplaint("Gtk: Negative content height -1 (allocation 1, extents 1x1) while allocating gadget"));
    EXPECT_TRUE(isSizeComplaint("Gtk: gtk_widget_size_allocate(): attempt to allocate widget with width 6 and height -2"));
    EXPECT_FALSE(isSizeComplaint("dconf: unable to create file"));
}

class ToolkitSizes : public SolvedNetworkWindows {
protected:
    std::string sizeComplaints() const {
        std::vector<std::string> complaints = testing::toolkitComplaintsSince(complaintsBefore_);
        std::erase_if(complaints, [](const std::string& c) { return !isSizeComplaint(c); });
        std::string all;
        for (const std::string& complaint : complaints) all += complaint + "\n";
        return all;
    }
};

TEST_F(ToolkitSizes, TheMainWindowAtStartAndTheRunsWindowsGiveNoWidgetLessThanItsLeastSize) {
    // The main window started, the run's window and the Output window stand (the fixture's set-up).
    EXPECT_EQ(sizeComplaints(), "");
}

TEST_F(ToolkitSizes, ThePrintPreviewAndTheGraphWindowGiveNoWidgetLessThanItsLeastSize) {
    testing::whenReady([] {
        auto* form = dynamic_cast<PrintSpecialForm*>(platform::ui::activeForm());
        return form && form->isModal() && testing::screenRectOf(form->BTN_Preview).width > 0;
    }, [] { clickOnScreen(dynamic_cast<PrintSpecialForm*>(platform::ui::activeForm())->BTN_Preview); });
    main_->MNU_FilePrintSpecial();
    testing::settleScreen();
    PrinterForm* preview = PrinterMod::LoadedPrinterForm();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->visible());
    EXPECT_EQ(sizeComplaints(), "") << "the print preview";
    PrinterMod::UnloadPrinterForm();

    GraphForm& graph = primary<GraphForm>(PrimaryWindow::Graph);
    bringForward(PrimaryWindow::Graph, graph);
    plotPressureAlongAPath(graph);
    testing::settleScreen();
    EXPECT_EQ(sizeComplaints(), "") << "the Graph Results window";
}

}  // namespace
}  // namespace StartUp
