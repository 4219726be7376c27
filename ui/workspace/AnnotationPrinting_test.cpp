/*
 * Prints one annotation with a box, text and line through PrintAnnotations, then examines the
 * primitives recorded on the page picture. One test checks the monochrome colours and reads the
 * text back from a written PDF; the other shifts the page so that the text starts outside it. The
 * page is read only after EndDoc.
 */
#include "ui/workspace/AnnotationPrinting.h"

#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/print/PrintControl.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::canvas::PrimitiveKind;

class AnnotationPrinting : public workspacetest::WorkspaceTest {
protected:
    // Adds the annotation to the open model's own manager, because PrintAnnotations finds
    // annotations there by number. As the first one it answers to number 1 and is also covered by
    // 0.
    AnnotationPrinting() {
        CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
        note.X1 = 2000, note.Y1 = 2000, note.X2 = 5000, note.Y2 = 3000;
        note.ShowTextBox = true;
        note.ShowText = true;
        note.Text = "Inlet header";
        note.FontName = "DejaVu Sans";
        note.FontSize = 12;
        // The three colours differ from black and white, so a monochrome print that kept one of
        // them would fail.
        note.FillColor = 65280;      // green
        note.BorderColor = 255;      // red
        note.TextColor = 16711680;   // blue
        note.ShowLine = true;
        note.LineColor = 255;
        note.LineX1 = 5000, note.LineY1 = 3000, note.LineX2 = 7000, note.LineY2 = 4000;
    }
};

TEST_F(AnnotationPrinting, MonochromePrintsBlackOnWhiteAtThePageScaleAndReadsBackFromPdf) {
    platform::print::PrintControl printer;
    ASSERT_TRUE(printer.StartDoc());
    // The page offset of -720 is subtracted and so moves everything right and down: the box's left
    // edge goes to (2000 - 1000) x 1 + 720 = 1720.
    WORKMOD::PrintAnnotations(model, 0, printer, true, 1000, 1000, 1.0f, -720, -720);
    printer.EndDoc();
    const auto page = printer.PagePicture(1);
    ASSERT_TRUE(page);
    bool boxSeen = false, textSeen = false;
    for (const auto& item : page->items) {
        if (item.kind == PrimitiveKind::Rectangle) {
            boxSeen = true;
            EXPECT_EQ(item.brush.color, platform::canvas::vbWhite);
            EXPECT_EQ(item.pen.color, platform::canvas::vbBlack);
        }
        if (item.kind == PrimitiveKind::Line) {
            EXPECT_EQ(item.pen.color, platform::canvas::vbBlack);
        }
        if (item.kind == PrimitiveKind::Text) {
            textSeen = true;
            EXPECT_EQ(item.textColor, platform::canvas::vbBlack);
        }
    }
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(textSeen);
    testsupport::TempFolder folder("stravo-annotations");
    const std::string file = (folder / "annotations.pdf").string();
    ASSERT_TRUE(printer.writePdf(file, {}));
    // Reading the text back needs an outside tool. Without it the test is skipped here, after the
    // checks on the picture and the writing of the PDF have run.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed: text not read back";
    const std::string out = (folder / "annotations.txt").string();
    // The paths are quoted for the shell, so that a space in the temporary folder's name does not
    // split them.
    ASSERT_EQ(std::system(("pdftotext '" + file + "' '" + out + "'").c_str()), 0);
    EXPECT_NE(testsupport::readWholeFile(out).find("Inlet header"), std::string::npos) << testsupport::readWholeFile(out);
}

TEST_F(AnnotationPrinting, TextStartingLeftOfThePageIsLeftOutButTheBoxStays) {
    platform::print::PrintControl printer;
    ASSERT_TRUE(printer.StartDoc());
    // A centre of 2100 puts the box's left edge at 2000 - 2100 = -100, and the text's small inset
    // does not bring its start back to 0.
    WORKMOD::PrintAnnotations(model, 1, printer, false, 2100, 1000, 1.0f, 0, 0);
    printer.EndDoc();
    int texts = 0, boxes = 0;
    const auto page = printer.PagePicture(1);
    ASSERT_TRUE(page);
    for (const auto& item : page->items) {
        texts += item.kind == PrimitiveKind::Text;
        // In colour the fill keeps its green, which tells the box apart from the line's
        // primitives.
        if (item.brush.color == 65280) {
            ++boxes;
            EXPECT_EQ(item.kind, PrimitiveKind::Rectangle);
        }
    }
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(boxes, 1);
}

}  // namespace
