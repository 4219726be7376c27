// The bill of materials: the pipe block, the sections of junctions and fittings, and the window list, the text
// file and the printout made of them.
#include "ui/report/BillForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/OutputControl.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace billtest {

// Catalog items: database, ID, source, category, type, sub-type, geometry, value, name, reference, model, K.
const std::vector<std::string> kCatalog = {
    "1,100001,1,1,Mitre,None,0,0,Mitre 90,None,1,1.1",
    "1,100002,1,1,Standard Threaded,None,0,0,Elbow,None,1,0.9",
    "1,200001,1,2,Gate,None,0,0,Gate Valve,None,1,0.2",
    "1,400001,1,4,Sharp,None,0,0,Sharp Orifice,None,1,2.5",
    "1,600001,1,6,Screen,None,0,0,Wire Screen,None,1,0.5",
    "1,600002,1,6,Strainer,None,0,0,Y Strainer,None,1,1.5",
};

// Fixture around one open model. Each test builds its pipes and junctions, then compares the
// bill's lines as exact text, so a change in wording, order or number format shows up here. Pipes
// come before junctions, because a junction is hung on a pipe by number and takes its size line
// from it.
class BillTest : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        // The preferred length unit is shared state outside the model, so it is saved here and put
        // back in TearDown. The expected texts hold "feet" and depend on this setting.
        preferred_ = Units::ActiveParameterPreferences().PreferredUnits[Units::LengthUnits];
        Units::ActiveParameterPreferences().PreferredUnits[Units::LengthUnits] = "feet";
    }
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        Units::ActiveParameterPreferences().PreferredUnits[Units::LengthUnits] = preferred_;
        // A print job form loaded during a test would otherwise still be there when the next one
        // starts.
        PrinterMod::UnloadPrinterForm();
    }

    // A straight pipe of one segment.
    int16_t pipeOf(int16_t number, float lengthFeet, float idInches, const std::string& material = "None") {
        // The drawn line from (0,0) to (1000,0) has no part in the expected lengths; those come
        // from the length segment added below.
        const int16_t p = addPipe(number, {{0, 0}, {1000, 0}});
        CPipe& pp = pipe(p);
        pp.LengthUnits("feet");
        pp.AddLengthSegment(lengthFeet, 0);
        pp.ID(idInches);
        pp.IDUnits("inches");
        // The diameter is given twice, as written in inches and as a value in feet: 2.067 inches
        // is 0.17225 feet.
        pp.IDFeetSet(idInches / 12.0, 0);
        // With "None" the size and schedule stay unset too, and the bill then heads the pipe with
        // its diameter instead of a key such as "Steel 2 inch STD".
        if (material != "None") {
            pp.Material = material;
            pp.Size = "2 inch";
            pp.MaterialType = "STD";
        }
        return p;
    }
    // A junction of the type on the pipe of that number.
    static CJctCommon& junctionOf(int16_t type, int16_t pipeNumber, const std::string& customName = "None") {
        // A static helper can't use the fixture's member, so it opens the model in use again.
        const Model model = OpenModel();
        // Junctions are appended from position 1: with an empty list the first goes to position 1
        // and gets number 101, the next to position 2 with number 102.
        int16_t position = static_cast<int16_t>(model.JunctionList().NumJcts + 1), jctType = type, status = 0;
        COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status);
        // The count must go up here, or the next call would work out the same position again.
        model.JunctionList().NumJcts = position;
        CJctCommon& j = *model.JunctionList().Junctions[static_cast<size_t>(position)];
        j.Number(model.JunctionList(), model.RawData(), static_cast<int16_t>(100 + position));
        j.AddPipe(pipeNumber, false, true);
        j.CustomName = customName;
        return j;
    }
    static std::vector<std::string> windowLines() {
        std::vector<std::string> lines;
        // The bill is built anew on each call, so call this after the pipes, junctions and
        // fittings of the test are in place.
        for (const BillLine& line : BILL::BuildBill(OpenModel())) lines.push_back(BILL::WindowText(line));
        return lines;
    }
    // The lines from `first` on, `n` of them; empty when `first` is missing.
    static std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& first, size_t n) {
        // The whole line must match, and the first match counts. Near the end of the bill fewer
        // than `n` lines come back, which then fails the comparison instead of reading past the
        // end.
        auto at = std::find(lines.begin(), lines.end(), first);
        if (at == lines.end()) return {};
        return std::vector<std::string>(at, at + static_cast<long>(std::min<size_t>(n, static_cast<size_t>(lines.end() - at))));
    }

    ScopedFittingsCatalog catalog{kCatalog};
    // The tests cast the typed objects of junction types 6 and 9 to the elbow and control valve
    // classes; these makers supply them for as long as the fixture lives.
    JctTypeFactory::Scoped bendMaker{6, &MakeJctElbow};
    JctTypeFactory::Scoped controlValveMaker{9, &MakeJctControlValve};
    std::string preferred_;
};

using Lines = std::vector<std::string>;

TEST_F(BillTest, PipesOfOneMaterialAreCountedAndTheirLengthsGrouped) {
    pipeOf(1, 25, 2.067f, "Steel");
    pipeOf(2, 10, 2.067f, "Steel");
    pipeOf(3, 10, 2.067f, "Steel");
    // 25 + 10 + 10 gives 45 feet. The groups run from the shortest length up although the 25 foot
    // pipe was added first, and the block ends with a line of one space.
    EXPECT_EQ(windowLines(), (Lines{"Steel 2 inch STD", "Number of Pipe Segments= 3", "Total Length of Pipe= 45 feet",
                                    "\t10 feet\t2", "\t25 feet\t1", " "}));
}

TEST_F(BillTest, TheTotalLengthShowsTheDigitsOfItsLengthsNotOfTheirSum) {
    // As floats, 0.1 and 0.2 add up to about 0.3000000045. The bill has to show 0.3, with no more
    // decimals than the single lengths have.
    pipeOf(1, 0.1f, 2.067f, "Steel");
    pipeOf(2, 0.2f, 2.067f, "Steel");
    EXPECT_EQ(after(windowLines(), "Steel 2 inch STD", 3),
              (Lines{"Steel 2 inch STD", "Number of Pipe Segments= 2", "Total Length of Pipe= 0.3 feet"}));
}

TEST_F(BillTest, APipeWithoutMaterialIsListedByItsDiameter) {
    // The larger diameter is added first, so the order checked below comes from sorting and not
    // from the pipe numbers.
    pipeOf(1, 5, 3.068f);
    pipeOf(2, 5, 2.067f);
    const Lines lines = windowLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Diameter: 2.067 inches (unspecified material)");  // the smaller diameter first
    EXPECT_EQ(after(lines, "Diameter: 3.068 inches (unspecified material)", 3),
              (Lines{"Diameter: 3.068 inches (unspecified material)", "Number of Pipe Segments= 1", "Total Length of Pipe= 5 feet"}));
}

TEST_F(BillTest, UserSpecifiedBendsAndMitreFittingsGoUnderElbows) {
    pipeOf(1, 5, 2.067f);
    auto* bend = dynamic_cast<CJctElbow*>(junctionOf(6, 1).TypedObject(6));
    ASSERT_NE(bend, nullptr);
    bend->ElbowType(BendModel::UserSpecified);
    // The second argument is the quantity: one entry of catalog item 100001 with quantity 2 counts
    // as two mitre fittings, hence "Total= 2" below.
    pipe(1).AddNewLossToPipe(100001, 2, -1, 0, 0);
    const Lines lines = windowLines();
    EXPECT_EQ(after(lines, "Elbows", 7), (Lines{"Elbows", "User Specified", "Total= 1", "\t2.067 inches\t1", "Mitre", "Total= 2",
                                                "\t2.067 inches\t2"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Standard Threaded"), 0);  // an empty type shows nothing
}

TEST_F(BillTest, AnOnlyFlowControlValveFollowsItsTitleDirectly) {
    pipeOf(1, 5, 2.067f);
    auto* valve = dynamic_cast<CJctControlValve*>(junctionOf(9, 1).TypedObject(9));
    ASSERT_NE(valve, nullptr);
    valve->ValveType = ControlValveKind::FCV;
    // No lines for other kinds of control valve come between the title and "FCV's", since there
    // are none in the model.
    EXPECT_EQ(after(windowLines(), "Control Valves", 4), (Lines{"Control Valves", "FCV's", "Total= 1", "\t2.067 inches\t1"}));
}

TEST_F(BillTest, ScreenFittingsMakeTheScreensSectionAndOtherFittingsGeneralComponents) {
    pipeOf(1, 5, 2.067f);
    // Both items have category 6 in the catalog; it is their type, Screen or Strainer, that sends
    // them to different sections. The Screens section has no subtitle, so its total follows the
    // title at once.
    pipe(1).AddNewLossToPipe(600001, 1, -1, 0, 0);
    pipe(1).AddNewLossToPipe(600002, 1, -1, 0, 0);
    const Lines lines = windowLines();
    EXPECT_EQ(after(lines, "Screens", 3), (Lines{"Screens", "Total= 1", "\t2.067 inches\t1"}));
    EXPECT_EQ(after(lines, "General Components", 4), (Lines{"General Components", "Strainer", "Total= 1", "\t2.067 inches\t1"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tees and Wyes"), 0);  // written only with items
}

TEST_F(BillTest, CompressorsArePumpsInTheWindowAndCompressorFansInTheFile) {
    pipeOf(1, 5, 2.067f);
    junctionOf(17, 1, "Booster");
    const std::vector<BillLine> bill = BILL::BuildBill(OpenModel());
    // The first line of kind Title is already the junction section: the heading of the pipe block
    // above it has another kind.
    auto title = std::find_if(bill.begin(), bill.end(), [](const BillLine& l) { return l.kind == BillLine::Title; });
    ASSERT_NE(title, bill.end());
    EXPECT_EQ(BILL::WindowText(*title), "Pumps");
    EXPECT_EQ(BILL::FileText(*title), "Compressor/Fans");
    // Title, total and group follow each other, so the group is two lines on. It carries the
    // custom name alone, without a pipe size, and commas in the file where the window has tabs.
    EXPECT_EQ(BILL::FileText(*(title + 2)), ",Booster,1");
}

TEST_F(BillTest, TwoValvesOneWithACustomNameGiveTwoGroups) {
    pipeOf(1, 5, 2.067f);
    pipeOf(2, 5, 2.067f);
    junctionOf(8, 1);
    junctionOf(8, 2, "Isolation");
    // Both valves sit on pipes of the same size. The custom name is part of the group's key, so
    // they stay apart while the total covers both.
    EXPECT_EQ(after(windowLines(), "Valves", 5),
              (Lines{"Valves", "User Specified", "Total= 2", "\t2.067 inches\t1", "\t2.067 inches Isolation\t1"}));
}

TEST_F(BillTest, AListOfMoreThanTenThousandEntriesKeepsThemAll) {
    pipeOf(1, 5, 2.067f);
    // A single loss entry with quantity 10001 is enough to go past ten thousand.
    pipe(1).AddNewLossToPipe(400001, 10001, -1, 0, 0);
    EXPECT_EQ(after(windowLines(), "Orifices", 3), (Lines{"Orifices", "Total= 10001", "\t2.067 inches\t10001"}));
}

TEST_F(BillTest, TheWindowListsTheBillAndExportsItToAFile) {
    pipeOf(1, 10, 2.067f, "Steel");
    pipeOf(2, 10, 2.067f, "Steel");
    pipeOf(3, 25, 2.067f, "Steel");
    testsupport::TempFolder temp{"stravo-bill"};
    const std::string file = (temp / "bill.txt").string();
    BillForm form(OpenModel());
    platform::ui::TestScript script;
    // The script answers the two file dialogs in this order: the first export is cancelled, the
    // second gets a file name.
    script.expectFileDialog("Export As").cancel();
    script.expectFileDialog("Export As").choose(file);
    form.Show();
    // Six lines: the key, the segment count, the total length, two length groups and the closing
    // blank.
    ASSERT_EQ(form.LST_Data.listCount(), 6);
    EXPECT_EQ(form.LST_Data.list(3), "\t10 feet\t2");
    form.BTN_Export.user().click();  // cancelled: nothing written, the window stays
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(file));
    form.BTN_Export.user().click();
    EXPECT_FALSE(form.isLoaded());
    // Lines end in CR LF, and the tabs of the window list become commas, so a group line starts
    // with a comma. The closing line keeps its single space.
    EXPECT_EQ(testsupport::readWholeFile(file), "Steel 2 inch STD\r\nNumber of Pipe Segments= 3\r\nTotal Length of Pipe= 45 feet\r\n"
                                                ",10 feet,2\r\n,25 feet,1\r\n \r\n");
}

TEST_F(BillTest, ThePrintoutHoldsTheProjectTitleAndTheGroups) {
    pipeOf(1, 10, 2.067f, "Steel");
    pipeOf(2, 10, 2.067f, "Steel");
    pipeOf(3, 25, 2.067f, "Steel");
    junctionOf(17, 1, "Booster");
    model.Files().OutputControl.AnalysisTitle = "Plant Air";
    testsupport::TempFolder temp{"stravo-bill"};
    platform::print::ScopedPrintSystem printers{{}, temp.path().string()};
    BillForm form(OpenModel());
    form.Show();
    form.BTN_Print.user().click();
    EXPECT_FALSE(form.isLoaded());
    // The print system writes into the temporary folder, and the file takes its name from the
    // document name of the print job.
    const std::string pdf = (temp / "Bill of Materials.pdf").string();
    ASSERT_EQ(printtest::pdfPageCount(pdf), 1);
    const std::string text = printtest::pdfText(pdf);
    EXPECT_NE(text.find("Project: Plant Air"), std::string::npos);
    EXPECT_NE(text.find("Total Length of Pipe= 45 feet"), std::string::npos);
    EXPECT_NE(text.find("10 feet"), std::string::npos);
    // The printout puts a group's count in parentheses, unlike the window and the file.
    EXPECT_NE(text.find("(2)"), std::string::npos);
    EXPECT_NE(text.find("Pumps"), std::string::npos);
    EXPECT_NE(text.find("(1)"), std::string::npos);  // the page number in the footer, and the pump's count
    // Printing has to unload the job form it used, or its options would carry over into the next
    // print.
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
}

}  // namespace billtest
