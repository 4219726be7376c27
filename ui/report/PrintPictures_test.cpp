// The workspace picture as a print document: the layout over pages, fitting and centring, the orientation of a
// copied picture, monochrome, markers, labels on their own page and the flow-direction marks.
#include "ui/report/PrintPictures.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/AppGlobals.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/JunctionList.h"
#include "workspace/CAnnotateMgr.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/canvas/Renderer.h"
#include "platform/print/PrintSystem.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace printpicturestest {

using platform::canvas::PrimitiveKind;
using platform::canvas::Rect;
using PrinterMod::ComputePictureLayout;
using PrinterMod::PicturePage;
using PrinterMod::PrintJobOptions;

// A page whose printable width is 10000 twips.
PicturePage tenThousandWide() { return PicturePage{12240, 15840, 1120, 1440, 1120, 1440}; }

// The page count is the whole printable widths up to the measured edge plus one, so an edge
// exactly on a boundary asks for one page more. Measured from the origin, the right edge 30000
// gives 30000 / 10000 + 1 = 4; measured from the extent's own left, the width 10000 gives 1 + 1 =
// 2. The shift hx moves with that choice: 0 for all objects, 20000 for the selected ones.
TEST(PictureLayout, PrintNormalCountsPagesFromTheOriginAndSelectedOnlyFromTheExtent) {
    const Rect objects{20000, 1000, 30000, 2000};
    const PrintJobOptions options;
    const auto normal = ComputePictureLayout(objects, tenThousandWide(), 1.0, 0, options);
    EXPECT_EQ(normal.across, 4);
    EXPECT_EQ(normal.down, 1);
    EXPECT_DOUBLE_EQ(normal.hx, 0.0);
    const auto selected = ComputePictureLayout(objects, tenThousandWide(), 1.0, 1, options);
    EXPECT_EQ(selected.across, 2);
    EXPECT_DOUBLE_EQ(selected.hx, 20000.0);
}

// Fitting does not enlarge here: the 2000 by 1000 extent would fit five times across a width of
// 10000, yet the scale stays 1. Centring then shows as negative offsets. The picture's middle x is
// 1500 and the paper's is 6120, so 1500 - hx + 1120 = 6120 gives hx = -3500; in the same way 1200
// - vy + 1440 = 7920 gives vy = -5280.
TEST(PictureLayout, FitOnOnePageCentresASmallPictureOnThePaper) {
    const PicturePage page = tenThousandWide();
    PrintJobOptions options;
    options.FitToPage = true;
    options.FitPages = 1;
    options.CenterHorizontal = options.CenterVertical = true;
    const Rect extent{500, 700, 2500, 1700};
    const auto l = ComputePictureLayout(extent, page, 2.0, 0, options);
    EXPECT_DOUBLE_EQ(l.scale, 1.0);
    // The picture's middle printed on page 1 (px = -marginLeft, py = -marginTop) lands on the paper's middle.
    const double middleX = ((extent.left + extent.right) / 2 - l.hx) * l.scale + page.marginLeft;
    const double middleY = ((extent.top + extent.bottom) / 2 - l.vy) * l.scale + page.marginTop;
    EXPECT_DOUBLE_EQ(middleX, page.paperWidth / 2);
    EXPECT_DOUBLE_EQ(middleY, page.paperHeight / 2);
}

// FitPages 2 means two pages across and two down, and the tighter direction sets the scale: 20000
// / 80000 = 0.25 by the width against 25920 / 4000 = 6.48 by the height. The picture is then 1000
// twips high, which leaves 12460 above and 12460 below within the 25920 of two pages.
TEST(PictureLayout, FitTwoByTwoScalesAWidePictureByTheWidthAndCentresItDown) {
    const PicturePage page = tenThousandWide();
    PrintJobOptions options;
    options.FitToPage = true;
    options.FitPages = 2;
    options.CenterVertical = true;
    const Rect extent{0, 0, 80000, 4000};
    const auto l = ComputePictureLayout(extent, page, 1.0, 0, options);
    EXPECT_EQ(l.across, 2);
    EXPECT_EQ(l.down, 2);
    EXPECT_DOUBLE_EQ(l.scale, 2 * page.W() / 80000);
    // Centred within the two pages' height: equal room above and below.
    const double top = (extent.top - l.vy) * l.scale, bottom = (extent.bottom - l.vy) * l.scale;
    EXPECT_NEAR(top, 2 * page.H() - bottom, 1e-6);
}

TEST(FlowDirectionMark, TheTipPointsToTheSecondVertex) {
    // The segments are 1000 long, so the middle is at 500 and the tip lies 45 beyond it in the
    // direction of travel: 545 when the coordinate grows, 455 when it falls. Swapping the two ends
    // must therefore turn the mark round, not just move it.
    struct Case {
        double x1, y1, x2, y2;
        double tipX, tipY;
    } cases[] = {
        {0, 0, 1000, 0, 545, 0},      // right
        {1000, 0, 0, 0, 455, 0},      // left
        {0, 0, 0, 1000, 0, 545},      // down the page
        {0, 1000, 0, 0, 0, 455},      // up the page
    };
    for (const Case& c : cases) {
        // The tip is the first point of the polygon text, so reading one "x y," group is enough.
        // The two base corners follow it, as the full text for style 4 below shows: length 560 -
        // 440 = 120, base width 80.
        std::istringstream points(PrinterMod::FlowDirectionMarkPolygon(c.x1, c.y1, c.x2, c.y2, 1, 1.0));
        double x, y;
        char comma;
        points >> x >> y >> comma;
        EXPECT_DOUBLE_EQ(x, c.tipX) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_DOUBLE_EQ(y, c.tipY) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
    // Style 4 has a narrower base: two thirds of its length.
    EXPECT_EQ(PrinterMod::FlowDirectionMarkPolygon(0, 0, 1000, 0, 4, 1.0), "560 0, 440 -40, 440 40");
}

class PicturePrintTest : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The stored window setups are reset before the form is loaded, so that settings from an
    // earlier test cannot reach it. Side margins of 1120 leave the printable width of 10000 that
    // the page numbers in these tests rest on. Mark style 0 lies outside the drawn styles 1 to 6;
    // the direction test sets its own.
    void SetUp() override {
        PrinterMod::ResetWindowSetups();
        form = &PrinterMod::LoadPrinterForm(OpenModel());
        form->vsPrinter.MarginLeft(1120);
        form->vsPrinter.MarginRight(1120);
        form->Options.PrimaryWindow = PrinterMod::kWorkspace;
        model.PipeGroups().WorkspacePrefs.FlowDirectionSymbol = 0;
    }
    // Runs before the members are destroyed, so the form is unloaded while the print system and
    // its folder still exist.
    void TearDown() override { PrinterMod::UnloadPrinterForm(); }

    // Calls the picture printer directly on the loaded form, with the purpose numbers of
    // ComputePictureLayout. A test may build several times; the pages it reads afterwards are
    // those of the latest build.
    int16_t build(int16_t purpose) { return printer.PrintPictureWindow(OpenModel(), *form, PrinterMod::kWorkspace, purpose); }

    // The lines of a page that cross its printable width (drawing is not cut at the margins, so a line may
    // also show in a margin of the page beside it).
    std::vector<platform::canvas::Primitive> lines(int page) const {
        std::vector<platform::canvas::Primitive> found;
        const auto picture = form->vsPrinter.PagePicture(page);
        // Both comparisons below are strict, so a line that merely touches an edge does not count.
        // With the range 1120 to 11120, a line filling page 3 ends at exactly 1120 on page 4 and
        // starts at exactly 11120 on page 2, and is reported for neither.
        const double left = 1120, right = form->vsPrinter.PaperWidth() - 1120;
        for (const auto& item : picture->items)
            if (item.kind == PrimitiveKind::Line && std::max(item.points[0].x, item.points[1].x) > left &&
                std::min(item.points[0].x, item.points[1].x) < right)
                found.push_back(item);
        return found;
    }
    std::vector<std::string> texts(int page) const {
        std::vector<std::string> found;
        for (const auto* t : printtest::pageTexts(form->vsPrinter, page)) found.push_back(t->text);
        return found;
    }

    // Declared before the print system because that one takes the folder's path when it is
    // constructed; the reverse order of destruction also keeps the folder until the print system
    // is gone.
    testsupport::TempFolder temp{"stravo-picture"};
    platform::print::ScopedPrintSystem printers{{}, temp.path().string()};
    PrinterMod::NetworkPicturePrinter printer;
    // Not owned: it points at the form that LoadPrinterForm keeps, and dangles once
    // UnloadPrinterForm has run. A test that unloads the form itself has to load it again and
    // reassign this.
    PrinterForm* form = nullptr;
};

TEST_F(PicturePrintTest, ObjectsFarRightPrintOnTheirPageOfATiledPrint) {
    addPipe(1, {{20000, 1000}, {30000, 1000}});
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    ASSERT_EQ(form->vsPrinter.PageCount(), 4);
    // The fourth page is counted because the pipe ends exactly on the boundary at 30000, but
    // nothing crosses its printable width, so it stays blank like the first two.
    for (int page : {1, 2, 4}) EXPECT_TRUE(lines(page).empty()) << page;
    const auto third = lines(3);
    ASSERT_EQ(third.size(), 1u);
    // Workspace x 20000 is 20000 - 2 * 10000 = 0 twips into the third page's printable width.
    EXPECT_DOUBLE_EQ(third[0].points[0].x, 1120.0);
    EXPECT_DOUBLE_EQ(third[0].points[1].x, 1120.0 + 10000.0);

    // Printing the selection measures from its own left edge: x 20000 becomes 0 and the pipe fills
    // page 1. Its end at 10000 is again on a boundary, which gives the blank second page.
    pipe(1).Selected = true;
    ASSERT_EQ(build(1), PrinterMod::kBuildDone);
    EXPECT_EQ(form->vsPrinter.PageCount(), 2);
    EXPECT_EQ(lines(1).size(), 1u);
    EXPECT_TRUE(lines(2).empty());
}

// The shape of the whole extent decides, not that of the last pipe. The first pipe alone is 8000
// high with no width, hence portrait; with the second the extent is 19000 wide and 8000 high,
// hence landscape. A copied picture is also held to one page, where purpose 0 would tile a width
// beyond 10000.
TEST_F(PicturePrintTest, ACopiedPictureTakesTheOrientationOfItsShape) {
    addPipe(1, {{1000, 1000}, {1000, 9000}});
    ASSERT_EQ(build(2), PrinterMod::kBuildDone);
    EXPECT_EQ(form->vsPrinter.Orientation(), platform::print::kPortrait);
    addPipe(2, {{1000, 1000}, {20000, 1000}});
    ASSERT_EQ(build(2), PrinterMod::kBuildDone);
    EXPECT_EQ(form->vsPrinter.Orientation(), platform::print::kLandscape);
    EXPECT_EQ(form->vsPrinter.PageCount(), 1);
}

TEST_F(PicturePrintTest, MonochromeDrawsLinesAndLabelsBlack) {
    model.PipeGroups().WorkspacePrefs.PipeColor = 255;
    model.PipeGroups().WorkspacePrefs.PipeLabelColor = 65280;
    const int16_t p = addPipe(1, {{1000, 1000}, {5000, 1000}});
    pipe(p).LabelText = "P1";
    pipe(p).LabelX = 0;
    pipe(p).LabelY = -400;
    // The form and the model stay the same between the two builds, so the option alone must change
    // the colours. The preferences themselves are left untouched, and the colour build runs first
    // to show that they do reach the page.
    for (const bool mono : {false, true}) {
        form->Options.Monochrome = mono;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        const auto drawn = lines(1);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].pen.color, mono ? platform::canvas::vbBlack : platform::canvas::Color{255});
        for (const auto* t : printtest::pageTexts(form->vsPrinter, 1))
            EXPECT_EQ(t->textColor, mono ? platform::canvas::vbBlack : platform::canvas::Color{65280});
    }
}

TEST_F(PicturePrintTest, ABlankMarkerPrintsNothingAndALabelPrintsOnlyOnItsOwnPage) {
    const int16_t p = addPipe(1, {{1000, 1000}, {25000, 1000}});
    pipe(p).LabelText = "P1";
    // The special condition makes the pipe a candidate for a marker; the text of that marker comes
    // from ClosedSymbolPipes, which the loop changes before each build.
    pipe(p).SpecialCondition(1);
    pipe(p).LabelX = 0;
    pipe(p).LabelY = -400;  // above the pipe's centre at x 13000: on the second page across
    for (const std::string& marker : {std::string("X"), std::string(" ")}) {
        model.PipeGroups().WorkspacePrefs.ClosedSymbolPipes = marker;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        ASSERT_EQ(form->vsPrinter.PageCount(), 3);
        EXPECT_TRUE(texts(1).empty());
        EXPECT_TRUE(texts(3).empty());
        const std::vector<std::string> second = texts(2);
        EXPECT_EQ(std::count(second.begin(), second.end(), "P1"), 1);
        EXPECT_EQ(std::count(second.begin(), second.end(), "X"), marker == "X" ? 1 : 0);
        // The total is checked as well as the single texts, because a blank marker must add no
        // text item at all: two items with "X", one with a space. Counting "X" alone would not
        // notice a printed blank.
        EXPECT_EQ(second.size(), marker == "X" ? 2u : 1u);
    }
}

TEST_F(PicturePrintTest, DirectionTrianglesAreDrawnOnEverySegment) {
    model.PipeGroups().WorkspacePrefs.FlowDirectionSymbol = 1;
    addPipe(1, {{1000, 1000}, {1000, 5000}, {5000, 5000}});
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    std::vector<platform::canvas::Primitive> triangles;
    const auto picture = form->vsPrinter.PagePicture(1);
    for (const auto& item : picture->items)
        if (item.kind == PrimitiveKind::Polygon) triangles.push_back(item);
    // Three vertices make two segments, and each segment carries its own triangle; a mark per pipe
    // would give one.
    ASSERT_EQ(triangles.size(), 2u);
    // The first segment runs down the page: its tip is the lowest point.
    const auto& down = triangles[0].points;
    // Page y grows downwards, so the lowest point has the largest y. Point 0 is the tip, in the
    // same order as the text of FlowDirectionMarkPolygon.
    EXPECT_GT(down[0].y, down[1].y);
    EXPECT_GT(down[0].y, down[2].y);
    EXPECT_EQ(triangles[0].brush.style, platform::canvas::kFillSolid);
}

TEST_F(PicturePrintTest, TheWindowsShownAnnotationsPrintWithTheNetwork) {
    addPipe(1, {{1000, 1000}, {5000, 1000}});
    for (const bool hidden : {false, true}) {
        // Both notes have the same place and the same show flags and differ in Hidden and in their
        // text, so a missing text can be put down to Hidden alone. The reference is used up within
        // the pass, before the next CreateNew.
        CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
        note.X1 = 2000, note.Y1 = 2000, note.X2 = 5000, note.Y2 = 3000;
        note.ShowTextBox = true;
        note.ShowText = true;
        note.Text = hidden ? "Hidden note" : "Inlet header";
        note.Hidden = hidden;
    }
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    const std::vector<std::string> printed = texts(1);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "Inlet header"), 1);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "Hidden note"), 0);
}

TEST_F(PicturePrintTest, LinkedHeatExchangersGetARedAndABlueLineOrTwoBlackOnes) {
    // The scoped maker must be in place before junctions are added, so that type 15 yields an
    // object whose JHeatExch can be cast to CJctHeatExch. It lasts until the end of the test, past
    // the final clearing of the list.
    JctTypeFactory::Scoped hexMaker{15, &MakeJctHeatExch};
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    for (int16_t k = 1; k <= 2; ++k) {
        int16_t position = k, type = 15, status = 0;
        COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, type, false, status);
        // Junctions are numbered from 1, so the new one sits at index k and the count is raised to
        // k along with it. The icons end up at x 1000 and 5000, apart from each other, which
        // leaves room for lines between them.
        model.JunctionList().NumJcts = k;
        CJctCommon& hex = *model.JunctionList().Junctions[static_cast<size_t>(k)];
        hex.Number(model.JunctionList(), model.RawData(), k);
        hex.ImageLeft(1000.0f + 4000.0f * (k - 1));
        hex.ImageTop(1000.0f);
    }
    auto* first = dynamic_cast<CJctHeatExch*>(model.JunctionList().Junctions[1]->JHeatExch());
    ASSERT_NE(first, nullptr);
    // The link is set on the first exchanger alone; that one side is enough for both lines.
    first->LinkThermalToHexNumber = 2;
    for (const bool mono : {false, true}) {
        form->Options.Monochrome = mono;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        // The dashed pen picks the link lines out from whatever else is drawn. The colours are
        // compared in drawing order, red before blue, and in monochrome there must still be two
        // lines, not one.
        std::vector<platform::canvas::Color> dashed;
        for (const auto& line : lines(1))
            if (line.pen.style == platform::canvas::kPenDash) dashed.push_back(line.pen.color);
        const std::vector<platform::canvas::Color> expected =
            mono ? std::vector<platform::canvas::Color>{platform::canvas::vbBlack, platform::canvas::vbBlack}
                 : std::vector<platform::canvas::Color>{platform::canvas::vbRed, platform::canvas::vbBlue};
        EXPECT_EQ(dashed, expected);
    }
    // The junctions belong to the open model, which the fixture shares with other code, so they
    // are taken out again here.
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
}

TEST_F(PicturePrintTest, TheBackgroundPicturePrintsFromTheOriginWhenAskedFor) {
    platform::canvas::DisplayList drawing;
    // The file is square while the surroundings report 6000 by 3000. The printed size must follow
    // the reported one, so the picture is stretched and not drawn in its own proportions.
    drawing.width = drawing.height = 300;
    const std::string png = (temp / "background.png").string();
    ASSERT_TRUE(platform::canvas::writePng(drawing, png).ok);
    struct WithBackground : printtest::FakeSurroundings {
        bool BackgroundPicture(std::string& path, double& width, double& height) override {
            path = file;
            width = 6000;
            height = 3000;
            return true;
        }
        std::string file;
    } around;
    around.file = png;
    // From here to the end of the test the picture printer asks this object for its surroundings.
    // The object is declared first and so outlives the link to it.
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    addPipe(1, {{1000, 1000}, {5000, 1000}});
    for (const bool wanted : {false, true}) {
        form->Options.PrintBackgroundPicture = wanted;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        const auto page = form->vsPrinter.PagePicture(1);
        std::vector<platform::canvas::Primitive> images;
        for (const auto& item : page->items)
            if (item.kind == PrimitiveKind::Image) images.push_back(item);
        ASSERT_EQ(images.size(), wanted ? 1u : 0u);
        if (!wanted) continue;
        // The workspace origin prints at the margins, 1120 and 1440, although the network itself
        // starts at 1000, 1000: the background is placed from the origin and not from the extent.
        EXPECT_DOUBLE_EQ(images[0].points[0].x, 1120.0);
        EXPECT_DOUBLE_EQ(images[0].points[0].y, 1440.0);
        EXPECT_DOUBLE_EQ(images[0].points[1].x, 1120.0 + 6000.0);
        EXPECT_DOUBLE_EQ(images[0].points[1].y, 1440.0 + 3000.0);
    }
}

TEST_F(PicturePrintTest, APictureSavedAsAMetafileIsWrittenAsSvgBesideIt) {
    struct Around : printtest::FakeSurroundings {} around;
    around.pictures = &printer;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    addPipe(1, {{1000, 1000}, {5000, 1000}});
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answering{answers};
    // Saving has to work with no form loaded, and the check further down expects none to be left
    // afterwards. The fixture's pointer is invalid from here until the form is loaded again on the
    // last line.
    PrinterMod::UnloadPrinterForm();
    const std::string path = (temp / "network.emf").string();
    PrinterMod::CopyOrSaveVisualReportPicture(OpenModel(), PrinterMod::kWorkspace, 3, path);
    EXPECT_TRUE(std::filesystem::exists(path + ".svg"));
    EXPECT_NE(testsupport::readWholeFile(path + ".svg").find("<svg"), std::string::npos);
    // The file gets another name than the one asked for, so the user's message has to mention the
    // svg; the scripted answerer takes that message in place of a dialog.
    EXPECT_NE(answers->lastMessage().find("svg"), std::string::npos);
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
    form = &PrinterMod::LoadPrinterForm(OpenModel());
}

// The printed texts of a page with their places, in order.
struct PlacedText {
    std::string text;
    double x, y;
};

class WorkspaceTextPrintTest : public PicturePrintTest {
protected:
    std::vector<PlacedText> placed(int page) const {
        std::vector<PlacedText> found;
        for (const auto* t : printtest::pageTexts(form->vsPrinter, page)) found.push_back({t->text, t->points[0].x, t->points[0].y});
        return found;
    }
    // Returns the first match, or null when there is none. The pointer goes into the vector passed
    // in, so that vector must be a named one that outlives its use; texts that occur twice, such
    // as a marker on two objects, need a loop instead.
    static const PlacedText* find(const std::vector<PlacedText>& texts, const std::string& text) {
        for (const PlacedText& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

TEST_F(WorkspaceTextPrintTest, APipePrintsItsLabelNameAndSizeLinesOneTextHeightApart) {
    const int16_t p = addPipe(1, {{1000, 2000}, {5000, 2000}});
    pipe(p).LabelText = "P1";
    pipe(p).Name("Header");
    pipe(p).Size = "6 inch";
    pipe(p).MaterialType = "Steel - schedule 40";
    pipe(p).LabelX = 0;
    pipe(p).LabelY = -600;
    struct Case {
        // A sum of flags: 1 the label, 2 the name, 4 the size, 8 the material. Size and material
        // share a line, so 2 + 4 + 8 = 14 prints two lines, not three, with "inch" shortened to a
        // quote mark and "schedule" to "sch".
        int16_t shown;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {"P1"}},
        {2, {"Header"}},
        {1 + 2 + 4, {"P1", "Header", "6 \""}},
        {2 + 4 + 8, {"Header", "6 \" Steel - sch 40"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        pipe(p).ShowNameNum = c.shown;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        const std::vector<PlacedText> texts = placed(1);
        ASSERT_EQ(texts.size(), c.lines.size()) << c.shown;
        // The first line at the label place (centre 3000, 2000 moved up 600), each next one line lower.
        const double x = 1120 + 3000, y = 1440 + 1400;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.lines[i]) << c.shown;
            EXPECT_DOUBLE_EQ(texts[i].x, x);
            if (i > 0) {
                EXPECT_NEAR(texts[i].y - texts[i - 1].y, texts[1].y - texts[0].y, 1e-9);
            }
        }
        // The first line printed takes the label place whichever flag it comes from: with 2 alone
        // the name stands at y 1440 + 2000 - 600 = 2840, where the label would have been. Flags
        // that are off leave no gap.
        if (!texts.empty()) {
            EXPECT_DOUBLE_EQ(texts[0].y, y);
        }
        if (texts.size() > 1) {
            EXPECT_DOUBLE_EQ(texts[1].y - texts[0].y, form->vsPrinter.TextHeight("P1"));
        }
    }
}

// Stands in for the goal seek manager behind GoalSeekAccessLink, so a test can switch the state
// between two builds without touching the goal and variable flags of the objects.
struct GoalSeekSwitch : GoalSeekAccess {
    bool inUse = false;
    bool IsGoalSeekInUse() const override { return inUse; }
};

TEST_F(WorkspaceTextPrintTest, GoalSeekMarkersLineUpLeftOfTheSpecialConditionMarkerWhileGoalSeekIsInUse) {
    GoalSeekSwitch goalSeek;
    GoalSeekAccessLink::Scoped link{&goalSeek};
    const int16_t p = addPipe(1, {{1000, 2000}, {5000, 2000}});
    pipe(p).LabelText = "P1";
    pipe(p).LabelX = 0;
    pipe(p).LabelY = -600;
    pipe(p).SpecialCondition(1);
    pipe(p).IsVQKGoal = true;
    const int16_t j = addJct(1, 8000, 4000);
    jct(j).ShowOnWorkspace = 5;
    jct(j).ShowNameNum = 1;
    jct(j).LabelText = "J1";
    jct(j).LabelX = 0;
    jct(j).LabelY = -400;
    jct(j).IsVQKVariable = true;
    jct(j).IsVQKGoal = true;
    model.PipeGroups().WorkspacePrefs.ClosedSymbolPipes = "X";
    model.PipeGroups().WorkspacePrefs.GoalSeekVariableSymbol = "V";
    model.PipeGroups().WorkspacePrefs.GoalSeekGoalSymbol = "G";
    for (const bool inUse : {false, true}) {
        goalSeek.inUse = inUse;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        const std::vector<PlacedText> texts = placed(1);
        const PlacedText* label = find(texts, "P1");
        const PlacedText* special = find(texts, "X");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(special, nullptr);
        const double markerWidth = label->x - special->x;
        EXPECT_GT(markerWidth, 0);
        int goals = 0, variables = 0;
        for (const PlacedText& t : texts) {
            if (t.text == "G") ++goals;
            if (t.text == "V") ++variables;
        }
        // The pipe and the junction are both goals and the junction is also a variable, hence two
        // "G" and one "V". While goal seek is not in use the same flags print nothing.
        EXPECT_EQ(goals, inUse ? 2 : 0);
        EXPECT_EQ(variables, inUse ? 1 : 0);
        if (!inUse) continue;
        // Pipe: special condition next to the label, the goal one marker further left.
        const PlacedText* pipeGoal = nullptr;
        // Two texts read "G", so the pipe's is found by its height: markers share the y of their
        // label, and the pipe's label and the junction's are at different heights.
        for (const PlacedText& t : texts)
            if (t.text == "G" && t.y == label->y) pipeGoal = &t;
        ASSERT_NE(pipeGoal, nullptr);
        // The distance is the width of "G" itself, the marker being placed, and not of the "X"
        // beside it, so the goal ends where the special condition marker begins.
        EXPECT_NEAR(special->x - pipeGoal->x, form->vsPrinter.TextWidth("G"), 1e-9);
        // Junction: variable next to its label, goal left of it.
        const PlacedText* jctLabel = find(texts, "J1");
        const PlacedText* variable = find(texts, "V");
        ASSERT_NE(jctLabel, nullptr);
        ASSERT_NE(variable, nullptr);
        EXPECT_LT(variable->x, jctLabel->x);
        for (const PlacedText& t : texts)
            if (t.text == "G" && t.y == jctLabel->y) {
                EXPECT_LT(t.x, variable->x);
            }
    }
}

// The workspace draws neither extended-time marker ("T" for a junction with time data, "#" for one whose time data
// a special condition turns off), so its print names none of them either.
TEST_F(WorkspaceTextPrintTest, AnExtendedTimeModelPrintsTheSpecialConditionMarkerButNoExtendedTimeMarker) {
    // Puts the model into the extended time state for this test and puts the old value back in the
    // destructor, which also runs when an ASSERT leaves the test early. The old value is read in
    // the member initialiser, before the constructor body overwrites it.
    struct ExtendedTime {
        const Model model = OpenModel();
        int16_t was = model.Files().AnalysisType;
        ExtendedTime() { model.Files().AnalysisType = 0; }
        ~ExtendedTime() { model.Files().AnalysisType = was; }
    } extendedTime;
    model.PipeGroups().WorkspacePrefs.ClosedSymbolJunctions = "X";
    model.PipeGroups().WorkspacePrefs.TransientDataSymbol = "T";
    model.PipeGroups().WorkspacePrefs.TransientSpecialConSymbol = "#";
    const int16_t timed = addJct(1, 3000, 3000, 1);
    const int16_t ignored = addJct(2, 8000, 3000, 1);
    for (int16_t j : {timed, ignored}) {
        jct(j).ShowOnWorkspace = 5;
        jct(j).ShowNameNum = 1;
        jct(j).LabelText = "J" + std::to_string(j);
        jct(j).LabelX = 0;
        jct(j).LabelY = -400;
    }
    // Covers both kinds: junction 1 just has time data, while junction 2 has a special condition
    // that turns its data off. Only the second may show a marker, the ordinary "X" on the line of
    // its label.
    jct(timed).TransientExists = true;
    jct(ignored).TransientSpecialCondition = 1;
    jct(ignored).SpecialCondition(1);
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    const std::vector<PlacedText> texts = placed(1);
    ASSERT_NE(find(texts, "J1"), nullptr);
    const PlacedText* special = find(texts, "X");
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->y, find(texts, "J2")->y);
    EXPECT_EQ(find(texts, "T"), nullptr);
    EXPECT_EQ(find(texts, "#"), nullptr);
}

TEST_F(WorkspaceTextPrintTest, AClosedJunctionIsOutlinedInTheClosedLineStyleWhenThePreferenceAsks) {
    model.PipeGroups().WorkspacePrefs.PipeColor = 255;
    model.PipeGroups().WorkspacePrefs.ClosedPipeStyle = platform::canvas::kPenDot;
    const int16_t j = addJct(1, 3000, 3000);
    jct(j).ShowOnWorkspace = 5;
    // With the preference on, statuses 1, 3 and 4 are outlined and 0 and 2 are not; with it off
    // even status 1 is not. Monochrome changes the pen colour but keeps the dotted style.
    struct Case {
        int16_t status;
        bool preference, monochrome;
        bool outlined;
    } cases[] = {
        {0, true, false, false}, {1, true, false, true}, {3, true, true, true},
        {4, true, false, true},  {2, true, false, false}, {1, false, false, false},
    };
    for (const Case& c : cases) {
        jct(j).ModelStatus = c.status;
        model.PipeGroups().WorkspacePrefs.ShowClosedJctBorder = c.preference;
        form->Options.Monochrome = c.monochrome;
        ASSERT_EQ(build(0), PrinterMod::kBuildDone);
        std::vector<platform::canvas::Primitive> outlines;
        const auto page = form->vsPrinter.PagePicture(1);
        for (const auto& item : page->items)
            if (item.kind == PrimitiveKind::Rectangle && item.brush.style == platform::canvas::kFillTransparent) outlines.push_back(item);
        ASSERT_EQ(outlines.size(), c.outlined ? 1u : 0u) << c.status << c.preference;
        if (!c.outlined) continue;
        EXPECT_EQ(outlines[0].pen.style, platform::canvas::kPenDot);
        EXPECT_EQ(outlines[0].pen.color, c.monochrome ? platform::canvas::vbBlack : platform::canvas::Color{255});
        // The outline lies round the icon.
        const double size = jct(j).JctIconSize();
        EXPECT_LT(std::min(outlines[0].points[0].x, outlines[0].points[1].x), 1120 + 3000.0);
        EXPECT_GT(std::max(outlines[0].points[0].x, outlines[0].points[1].x), 1120 + 3000.0 + size);
    }
}

TEST_F(WorkspaceTextPrintTest, AnnotationsAndPipeNamesWidenTheExtentThatSetsThePages) {
    addPipe(1, {{1000, 1000}, {5000, 1000}});
    form->vsPrinter.MarginRight(1120);
    // Printable width 10000: the pipe alone needs one page across.
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    EXPECT_EQ(form->vsPrinter.PageCount(), 1);
    // An annotation's line reaching x 25000 asks for three pages across.
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.X1 = 2000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2500;
    // The box ends at x 3000, so it is the line that widens the extent: 25000 / 10000 gives two
    // whole pages, and one more makes three.
    note.LineX1 = 3000, note.LineY1 = 2500, note.LineX2 = 25000, note.LineY2 = 2600;
    note.ShowLine = true;
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    EXPECT_EQ(form->vsPrinter.PageCount(), 3);
    // Removed before the next build, or its line would still ask for three pages and hide the
    // effect of the name.
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ClearAllAnnotations();
    // A long name at a label place near the right edge runs onto a second page.
    const int16_t p = addPipe(2, {{8000, 3000}, {9000, 3000}});
    pipe(p).ShowNameNum = 2;
    pipe(p).Name(std::string(60, 'N'));
    pipe(p).LabelX = 0;
    pipe(p).LabelY = 0;
    // Guards the premise of the last check: the pipes end at 9000 and need one page, so a second
    // page can come only from the name, which starts at the pipe's centre 8500 and must run past
    // 10000 in the control's current font.
    ASSERT_GT(8500 + form->vsPrinter.TextWidth(pipe(p).Name()), 10000);
    ASSERT_EQ(build(0), PrinterMod::kBuildDone);
    EXPECT_EQ(form->vsPrinter.PageCount(), 2);
}

}  // namespace printpicturestest
