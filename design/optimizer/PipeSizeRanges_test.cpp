/*
 * Checks the range sets and component lists by writing their model-file sections to a string,
 * clearing the model and reading the text back. Hand-made section texts cover older set lines,
 * damaged counts and entries, and names that are already present. Other tests call the lookups,
 * the database list functions and the duct dimension builder directly. They share the open model's
 * optimization state and the program's custom junction library, so the fixture clears both before
 * and after each test. Warnings go to a scripted answerer, which the tests read to see whether one
 * was raised.
 */
#include "design/optimizer/PipeSizeRanges.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "design/optimizer/CConstraintManager.h"
#include "files/Model.h"
#include "foundation/SectionReader.h"
#include "model/junctions/CCustomJct.h"
#include "platform/Prompt.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"

namespace {

using namespace Optimization;

// Gives each test empty sets and lists and a component library of two: "Blower A" at position 1
// with database source 2, and "Valve, trim 2" at position 2 with source 3. The expected component
// indexes and sources in the tests are these numbers.
class RangeSetsAndLists : public ::testing::Test {
protected:
    RangeSetsAndLists() {
        InitializeConstraintManagers(OpenModel());
        ClearOptimizationSets(OpenModel());
        // Element 0 stays as an unused place, so the components pushed next land at positions 1
        // and 2. Index 0 remains free to mean that no component was found.
        JunctionsProgramState().CustomJcts.resize(1);
        for (auto [name, source] : {std::pair{"Blower A", 2}, std::pair{"Valve, trim 2", 3}}) {
            auto component = std::make_shared<CCustomJct>();
            component->CustomName = name;
            component->DBSourceNum = static_cast<int16_t>(source);
            JunctionsProgramState().CustomJcts.push_back(component);
        }
    }
    ~RangeSetsAndLists() override {
        ClearOptimizationSets(OpenModel());
        JunctionsProgramState().CustomJcts.resize(1);
    }

    // Fill the returned set before adding the next one: growing the container can move its
    // elements and leave an earlier reference dangling.
    static PipeSizeRangeSet& addSet(const std::string& name) {
        OptimizationOf(OpenModel()).PipeSizeRanges.emplace_back().RangeName = name;
        return OptimizationOf(OpenModel()).PipeSizeRanges.back();
    }
    static void readRanges(const std::string& text) {
        std::istringstream in(text);
        ReadPipeSizeRangesSection(OpenModel(), in);
    }

    // Must be declared before the scoped answerer, which is initialized from it. Both exist before
    // the constructor body runs, so prompts raised there are caught as well.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
};

// Every optimization section as the model file holds them, in its order.
std::string writeAllSections() {
    std::ostringstream out;
    // An empty collection passes 0 as its first position, because the writer takes only positions
    // above 0 as a range to write.
    WritePipeSizeRangesSection(OpenModel(), out, NumPipeSizeRanges(OpenModel()) > 0 ? 1 : 0, NumPipeSizeRanges(OpenModel()),
                               OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets() > 0 ? 1 : 0, OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets());
    WriteControlValveListsSection(OpenModel(), out);
    WriteCompressorListsSection(OpenModel(), out);
    WriteJunctionListsSection(OpenModel(), out);
    return out.str();
}

// Passes one stream through every search and reader. A section that is not found leaves the
// model's sets or lists of that kind as they were.
void readAllSections(const std::string& text) {
    std::istringstream in(text);
    int16_t status = 0;
    int16_t error = 0;
    if (READMOD::FindFileSection(in, "[PIPE SIZE RANGES]", status) == READMOD::kSectionFound) ReadPipeSizeRangesSection(OpenModel(), in);
    const std::pair<const char*, CConstraintManager*> sets[] = {
        {"[PIPE CONSTRAINT SETS]", &OptimizationOf(OpenModel()).PipeConstraintMgr},
        {"[CONTROL VALVE CONSTRAINT SETS]", &OptimizationOf(OpenModel()).ControlValveConstraintMgr},
        {"[COMPRESSOR CONSTRAINT SETS]", &OptimizationOf(OpenModel()).CompressorConstraintMgr},
        {"[JUNCTION CONSTRAINT SETS]", &OptimizationOf(OpenModel()).JctConstraintMgr},
    };
    for (const auto& entry : sets)
        if (READMOD::FindFileSection(in, entry.first, status) == READMOD::kSectionFound) {
            // The managers are emptied only once their section is found. The range set and list
            // readers append instead, so a caller who wants a plain replacement must clear those
            // first.
            entry.second->ClearAllSets();
            entry.second->ReadConstraintSetsFromFile(in, error);
        }
    if (READMOD::FindFileSection(in, "[CONTROL VALVE LISTS]", status) == READMOD::kSectionFound)
        ReadControlValveListsSection(OpenModel(), in);
    if (READMOD::FindFileSection(in, "[COMPRESSOR LISTS]", status) == READMOD::kSectionFound)
        ReadCompressorListsSection(OpenModel(), in);
    if (READMOD::FindFileSection(in, "[JUNCTION LISTS]", status) == READMOD::kSectionFound)
        ReadJunctionListsSection(OpenModel(), in);
}

// Nearly every name here holds a comma, which is also the field separator, so the round trip works
// only if commas in names are written as another character and turned back on reading.
TEST_F(RangeSetsAndLists, AllSectionsReadBackEqualAndWriteAgainByteForByte) {
    PipeSizeRangeSet& steel = addSet("Steel, main");
    steel.MaterialName = "Steel, ANSI";
    steel.IsContinuous = 1;
    steel.Sizes = {{"1, inch", "STD", 0.0874f, 0, 0, 0}, {"2 inch", "XS, heavy", 0.1608f, 0, 0, 0}};
    steel.CostDatabases = {"Plant, 2020", "Vendor"};
    steel.Geometry = 1;
    // Its geometry stays 0 because a Range line has no geometry field: the geometry is the last
    // field of the entry lines, and a set without sizes has none to carry it.
    PipeSizeRangeSet& empty = addSet("Empty");
    empty.CostDatabases = {kAllCostDatabases};
    OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Fast, lines"))
        ->AddConstraintParam(1, "", 30.0f, "feet/sec");
    OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("None set");
    OptimizationOf(OpenModel()).CompressorConstraintMgr.ConstraintSet(OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("Power"))
        ->AddConstraintParam(212, "", 250.5f, "hp");
    // "Unknown" is not in the library, so index 0 and source 0 are what the reader must arrive at
    // for it.
    OptimizationOf(OpenModel()).CompressorLists.push_back({"Blowers", {"Blower A", "Unknown"}, {1, 0}, {2, 0}});
    OptimizationOf(OpenModel()).CompressorLists.push_back({"Spare, old", {}, {}, {}});
    OptimizationOf(OpenModel()).ControlValveLists.push_back({"Valves", {"Valve, trim 2"}, {2}, {3}});

    const std::string first = writeAllSections();
    // The 1 after the name is IsContinuous, the 2 after the material counts the sizes, and the 2
    // after the three NA fields counts the databases. An entry line starts with the number of its
    // set and ends with the geometry. The blank behind each \x15 also ends the escape; without it
    // the A of ANSI would be read as a further hex digit.
    EXPECT_NE(first.find(" \r\n[PIPE SIZE RANGES]\r\nNumber Size Ranges =2\r\n"
                         "Range 1= Steel\x15 main, 1, Steel\x15 ANSI, 2,NA,NA,NA,2,Plant\x15 2020,Vendor\r\n"
                         "    1, 1\x15 inch, STD,0.0874,0,0,1\r\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("Range 2= Empty, 0, , 0,NA,NA,NA,1,%ALL%\r\n"), std::string::npos);
    EXPECT_NE(first.find("[COMPRESSOR CONSTRAINT SETS]\r\nNumber Constraint Sets = 1\r\n"), std::string::npos);
    // A manager without sets still writes its heading and a count of 0.
    EXPECT_NE(first.find("[CONTROL VALVE CONSTRAINT SETS]\r\nNumber Constraint Sets =0\r\n"), std::string::npos);
    // The entry lines hold the list number, the name and the database source but no component
    // index, so the reader has to find the index again by name.
    EXPECT_NE(first.find("Compressor List 1= Blowers,2\r\n   1,Blower A, 2\r\n   1,Unknown, 0\r\n"), std::string::npos);

    // These are copies, taken before the clearing, so they can serve as the expected values
    // afterwards.
    const auto ranges = OptimizationOf(OpenModel()).PipeSizeRanges;
    const auto compressors = OptimizationOf(OpenModel()).CompressorLists;
    const auto valves = OptimizationOf(OpenModel()).ControlValveLists;
    ClearOptimizationSets(OpenModel());
    readAllSections(first);
    // The defaulted equality compares all fields, the run-time ones included. It can hold because
    // the test left those at their defaults.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges, ranges);
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorLists, compressors);
    EXPECT_EQ(OptimizationOf(OpenModel()).ControlValveLists, valves);
    ASSERT_EQ(OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets(), 2);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(1)->SetName, "Fast, lines");
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.ConstraintSet(1)->ConstraintValue(1), 250.5f);
    EXPECT_EQ(writeAllSections(), first);
    // The model was empty before reading, so no name may be reported as already present.
    EXPECT_TRUE(answers->messages.empty());
}

// The three text fields behind the size count can name the databases. With no count field behind
// them, NA means all databases; with a count of 0, three NA fields mean none. In the last case the
// count says 2 but the second name is empty, and only "Plant" is kept.
TEST_F(RangeSetsAndLists, OlderSetLinesNameTheirDatabasesInTheTextFields) {
    struct Case {
        const char* setLine;
        std::vector<std::string> databases;
    };
    const Case cases[] = {
        {"Range 1= A, 0, Steel, 0,NA,NA,NA", {kAllCostDatabases}},
        {"Range 1= A, 0, Steel, 0,All Cost Databases,NA,NA,0", {kAllCostDatabases}},
        {"Range 1= A, 0, Steel, 0,Plant,Vendor,NA,0", {"Plant", "Vendor"}},
        {"Range 1= A, 0, Steel, 0,NA,NA,NA,0", {}},
        {"Range 1= A, 0, Steel, 0,NA,NA,NA,2,Plant,", {"Plant"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setLine);
        // Without this the second "A" would count as a duplicate, be skipped, and leave the
        // databases of the case before in place.
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        readRanges(std::string("Number Size Ranges = 1\r\n") + c.setLine + "\r\n");
        ASSERT_EQ(NumPipeSizeRanges(OpenModel()), 1);
        EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].CostDatabases, c.databases);
    }
}

// Set A promises two sizes, but its second entry line carries set number 2, so A ends up empty.
// B's diameter "abc" reads as 0 and its absent geometry as 0. The count says 3, yet the next
// section heading ends the reading after two sets.
TEST_F(RangeSetsAndLists, DamagedRangeSections) {
    readRanges("Number Size Ranges =3\r\nRange 1= A, 0, Steel, 2,NA,NA,NA,0\r\n    1, 1 inch, STD,0.08,0,0,1\r\n"
               "    2, 2 inch, STD,0.16,0,0,1\r\nRange 2= B, 0, Steel, 1,NA,NA,NA,0\r\n    2, 1 inch, STD,abc\r\n"
               "[PIPE CONSTRAINT SETS]\r\n");
    ASSERT_EQ(NumPipeSizeRanges(OpenModel()), 2);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].NumSizes(), 0) << "an entry line of another set empties the set";
    ASSERT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].NumSizes(), 1);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].Sizes[0].InnerDiameter, 0.0f);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].Geometry, 0);

    // An empty text, a misspelt count line, a count that is no number, and the largest int16_t as
    // count with a single set line behind it. Reading has to end with the text and not run on to
    // the count.
    for (const char* text : {"", "Number Size Range = 1\r\nRange 1= C,0\r\n", "Number Size Ranges = x\r\n",
                             "Number Size Ranges = 32767\r\nRange 1= C, 0, Steel, 32767\r\n"}) {
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        readRanges(text);
        EXPECT_LE(NumPipeSizeRanges(OpenModel()), 1) << text;
    }
}

TEST_F(RangeSetsAndLists, DuplicateRangeSetWarnedOnceAndSkipped) {
    addSet("A").MaterialName = "Copper";
    // The two entry lines of the skipped set have to be read past as well, otherwise they would
    // stand where the line of Range 2 is expected. "Copper" and the size count of 0 show that the
    // existing set took nothing from the file.
    readRanges("Number Size Ranges =2\r\nRange 1= A, 0, Steel, 2,NA,NA,NA,0\r\n    1, a, b,1,0,0,1\r\n    1, c, d,1,0,0,1\r\n"
               "Range 2= B, 0, Steel, 1,NA,NA,NA,0\r\n    2, e, f,2,0,0,1\r\n");
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(), "Pipe Size Range: A already exists.");
    ASSERT_EQ(NumPipeSizeRanges(OpenModel()), 2);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].MaterialName, "Copper");
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].NumSizes(), 0);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].Sizes[0].SizeName, "e");
}

TEST_F(RangeSetsAndLists, LookupsAndDatabaseLists) {
    addSet("A");
    addSet("B");
    addSet("A");
    // Sets 1 and 3 are both named "A" and the later one wins. Case matters, so "a" finds nothing.
    EXPECT_EQ(FindPipeSizeRangeIndex(OpenModel(), "A"), 3);
    EXPECT_EQ(FindPipeSizeRangeIndex(OpenModel(), "a"), 0);
    struct Case {
        const char* removed;
        std::vector<std::string> left;
    };
    for (const Case& c : {Case{"B", {"A", "C"}}, Case{"C", {"A", "B"}}, Case{"D", {"A", "B", "C"}}}) {
        OptimizationOf(OpenModel()).PipeSizeRanges[1].CostDatabases.clear();
        // The second "B" is not added again, so each case starts from A, B, C. Removing "B" moves
        // "C" into its place, and removing the absent "D" changes nothing.
        for (const char* d : {"A", "B", "C", "B"}) AddDatabaseToPipeSizeRange(OpenModel(), 2, d);
        RemoveDatabaseFromPipeSizeRange(OpenModel(), 2, c.removed);
        EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].CostDatabases, c.left) << c.removed;
    }
    // Set 2 still holds A, B and C, since the last case removed nothing.
    EXPECT_TRUE(IsDatabaseInPipeSizeRange(OpenModel(), 2, "A"));
    EXPECT_FALSE(IsDatabaseInPipeSizeRange(OpenModel(), 2, "Z"));
    AddDatabaseToPipeSizeRange(OpenModel(), 1, kAllCostDatabases);
    EXPECT_TRUE(PipeSizeRangeUsesAllDatabases(OpenModel(), 1));
    // A set that holds the all-databases entry answers yes for any name. Position 4 lies behind
    // the last of the three sets and gives false.
    EXPECT_TRUE(IsDatabaseInPipeSizeRange(OpenModel(), 1, "Z"));
    EXPECT_FALSE(PipeSizeRangeUsesAllDatabases(OpenModel(), 4));

    // Even a list really named "None" is not found, because that name is answered with 0 before
    // the lists count.
    OptimizationOf(OpenModel()).CompressorLists.push_back({"None", {}, {}, {}});
    OptimizationOf(OpenModel()).CompressorLists.push_back({"X", {}, {}, {}});
    OptimizationOf(OpenModel()).CompressorLists.push_back({"X", {}, {}, {}});
    EXPECT_EQ(FindCompressorList(OpenModel(), "None"), 0);
    EXPECT_EQ(FindCompressorList(OpenModel(), "X"), 3);
    EXPECT_EQ(FindControlValveList(OpenModel(), "X"), 0);
}

TEST_F(RangeSetsAndLists, DuctDimensionsAreDistinctAndAscending) {
    PipeSizeRangeSet& duct = addSet("Duct");
    duct.Geometry = kRectangularDuctGeometry;
    // The widths 10, 20, 10 leave two values. So do the heights 20, 10, 20.0001, as the last
    // differs from 20 by only 5 parts in a million and counts as the same.
    duct.Sizes = {{"", "", 0, 0, 10, 20}, {"", "", 0, 0, 20, 10}, {"", "", 0, 0, 10, 20.0001f}};
    BuildDuctDimensionLists(OpenModel(), duct);
    ASSERT_EQ(duct.UniqueWidths.size(), 2u);
    ASSERT_EQ(duct.UniqueHeights.size(), 2u);
    EXPECT_EQ(duct.UniqueWidths[0].Width, 10.0f);
    // A width entry carries its value in InnerDiameter too.
    EXPECT_EQ(duct.UniqueWidths[1].InnerDiameter, 20.0f);
    EXPECT_EQ(duct.UniqueHeights[0].Height, 10.0f);
    EXPECT_EQ(duct.UniqueHeights[1].Height, 20.0f);
    // For any other geometry the builder leaves the lists alone, so the emptied widths stay empty.
    duct.Geometry = 1;
    duct.UniqueWidths.clear();
    BuildDuctDimensionLists(OpenModel(), duct);
    EXPECT_TRUE(duct.UniqueWidths.empty());
}

// List 1 of the file becomes position 2 in the model, behind "Old", and still keeps its entries:
// their leading number is compared with the list number in the file, not with the model position.
TEST_F(RangeSetsAndLists, ListSectionsFindTheirComponentsAndSkipDuplicates) {
    OptimizationOf(OpenModel()).CompressorLists.push_back({"Old", {}, {}, {}});
    std::istringstream in("Number Compressor Lists = 3\r\nCompressor List 1= Blowers,2\r\n   1,blower a, 7\r\n"
                          "   1,Gone, 5\r\nCompressor List 2= Old,1\r\n   2,Blower A, 2\r\n"
                          "Compressor List 3= Mixed\x15 set,2\r\n   1,Blower A, 2\r\n   3,Valve\x15 trim 2, 0\r\n");
    ReadCompressorListsSection(OpenModel(), in);
    ASSERT_EQ(OptimizationOf(OpenModel()).CompressorLists.size(), 3u);
    // "blower a" matches "Blower A" regardless of case and takes source 2 from the library in
    // place of the file's 7. "Gone" is not in the library and loses its 5 for 0.
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorLists[1], (ComponentList{"Blowers", {"blower a", "Gone"}, {1, 0}, {2, 0}}));
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorLists[2].ListName, "Mixed, set");
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorLists[2].NumEntries(), 0) << "an entry of another list empties the list";
    EXPECT_EQ(answers->lastMessage(), "Compressor List: Old already exists.");
    EXPECT_EQ(answers->beeps, 1);

    // A list line with another kind's prefix is not accepted, so no junction list is created.
    std::istringstream junctions("Number Junction Lists = 1\r\nCV List 1= Wrong prefix,0\r\n");
    ReadJunctionListsSection(OpenModel(), junctions);
    EXPECT_TRUE(OptimizationOf(OpenModel()).JunctionLists.empty());
}

}  // namespace
