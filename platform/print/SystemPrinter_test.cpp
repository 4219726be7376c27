// Tests of the printer object and the PDF converter.
#include "platform/print/SystemPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/print/PdfConverter.h"
#include "testsupport/TempFolder.h"

using namespace platform::print;
namespace fs = std::filesystem;

namespace {

TEST(SystemPrinter, OutputStartsAJobAndEndDocPrintsIt) {
    testsupport::TempFolder spool("stravo-printer-spool");
    ScopedPrintSystem system({{"Desk", {}}}, spool.path().string());
    SystemPrinter printer;
    EXPECT_EQ(printer.DeviceName(), "Desk");
    EXPECT_FALSE(printer.EndDoc());  // nothing printed yet
    EXPECT_FALSE(printer.FontName(""));
    EXPECT_EQ(printer.FontName(), "Arial");
    printer.CurrentX(720);
    printer.CurrentY(720);
    printer.Print("Fluid property table");
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 720 + printer.TextHeight("A"));
    auto graph = std::make_shared<platform::canvas::DisplayList>();
    graph->width = 1000;
    graph->height = 500;
    // Scaled to the printable width, the way a graph is printed.
    printer.PaintPicture(graph, 0, 1440, printer.ScaleWidth(), printer.ScaleWidth() / 2);
    // The caller breaks at 85 % of the page height.
    if (printer.CurrentY() < 0.85 * printer.ScaleHeight()) printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    auto first = printer.control().PagePicture(1);
    ASSERT_EQ(first->items.size(), 2u);
    EXPECT_EQ(first->items[0].points[0], (platform::canvas::Point{720, 720}));
    EXPECT_EQ(first->items[1].points[1], (platform::canvas::Point{12240, 1440 + 6120}));
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.Page(), 0);
    EXPECT_TRUE(fs::exists(spool / "Document.pdf"));
    // The job printed is kept for a look back; the next job starts empty.
    EXPECT_EQ(printer.LastJob().Texts, (std::vector<std::string>{"Fluid property table"}));
    EXPECT_EQ(printer.LastJob().Pages, 2);
    EXPECT_TRUE(printer.LastJob().Printed);
    printer.Print("Second job");
    printer.KillDoc();
    printer.Print("Third job");
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.LastJob().Texts, (std::vector<std::string>{"Third job"}));
}

TEST(SystemPrinter, APrinterThatWentAwayGivesWayToTheDefault) {
    testsupport::TempFolder gone("stravo-printer-gone"), spool("stravo-printer-spool");
    std::unique_ptr<SystemPrinter> printer;
    {
        ScopedPrintSystem first({{"Gone", {}}}, gone.path().string());
        printer = std::make_unique<SystemPrinter>();
    }
    ScopedPrintSystem second({{"Here", {}}}, spool.path().string());
    EXPECT_EQ(printer->DeviceName(), "Gone");
    printer->Print("text");
    EXPECT_EQ(printer->DeviceName(), "Here");
    EXPECT_TRUE(printer->EndDoc());
    EXPECT_TRUE(fs::exists(spool / "Document.pdf"));
    EXPECT_TRUE(fs::is_empty(gone.path()));
}

TEST(PdfConverter, WritesTheInformationTextsAndTheRange) {
    PrintControl pc;
    ASSERT_TRUE(pc.StartDoc());
    pc.Paragraph("one");
    pc.NewPage();
    pc.Paragraph("two");
    pc.EndDoc();
    PdfConverter pdf;
    pdf.Title = "Title text";
    pdf.Subject = "Stravo Visual Report";
    pdf.Creator = "Stravo";
    testsupport::TempFolder folder("stravo-pdfconverter");
    ASSERT_TRUE(pdf.ConvertDocument(pc, (folder / "pdfconverter_page2.pdf").string(), 2, 2));
    std::string text = testsupport::readWholeFile(folder / "pdfconverter_page2.pdf");
    EXPECT_NE(text.find("/Title (Title text)"), std::string::npos);
    EXPECT_NE(text.find("/Subject (Stravo Visual Report)"), std::string::npos);
    EXPECT_NE(text.find("/Count 1"), std::string::npos);
    EXPECT_FALSE(pdf.ConvertDocument(pc, (folder / "pdfconverter_none.pdf").string(), 3, 3));
}

}  // namespace
