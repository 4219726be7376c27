/*
 * Checks the junction type codes against their names and library headings, the factory that makes
 * type objects by code, the walk over defined items, the model data list, the versions a scenario
 * merge reads by, and the link from a type object to its junction. The name, item and merge tests
 * run tables of cases and print the case's inputs when a check fails. The factory test registers
 * its maker for one block only. The last test lays out a junction list as the open model and
 * empties it again at its end.
 */
#include "model/junctions/JctType.h"

#include <gtest/gtest.h>

#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionsState.h"

#include <memory>
#include <utility>

TEST(JctTypeNames, NamesOfEveryCode) {
    const std::map<int16_t, std::string> expected = {
        {1, "Branch"}, {2, "Tank"}, {3, "Assigned Flow"}, {4, "Assigned Pressure"}, {5, "Area Change"},
        {6, "Bend"}, {7, "Tee or Wye"}, {8, "Valve"}, {9, "Control Valve"}, {10, "Check Valve"},
        {11, "Dead End"}, {12, "Orifice"}, {13, "Venturi"}, {14, "Screen"}, {15, "Heat Exchanger"},
        {16, "Spray Discharge"}, {17, "Compressor/Fan"}, {20, "General Component"}, {21, "Relief Valve"},
        {26, "Separator"}, {27, "Three Way Valve"}};
    // Runs one code past each end of the named range, so -1, 0 and 28 are checked along with gaps
    // such as 18 and 22. A code missing from the table must give an empty name and be refused by
    // NamesJctType.
    for (int16_t jctType = -1; jctType <= 28; ++jctType) {
        const auto found = expected.find(jctType);
        EXPECT_EQ(COMPDATA::GetJunctionTypeName(jctType), found == expected.end() ? "" : found->second) << jctType;
        EXPECT_EQ(COMPDATA::NamesJctType(jctType), found != expected.end()) << jctType;
    }
    // A library heading need not repeat the type name: code 6 is named Bend but its list is headed
    // Elbow, and code 7 shortens Tee or Wye. A code without a name has no heading either.
    EXPECT_EQ(COMPDATA::GetJctLibraryHeading(6), "[Elbow List]");
    EXPECT_EQ(COMPDATA::GetJctLibraryHeading(7), "[Tee/Wye List]");
    EXPECT_EQ(COMPDATA::GetJctLibraryHeading(19), "");
}

TEST(JctTypeNames, TypeByName) {
    struct Case {
        const char* name;
        int16_t expected;
    };
    // Letter case does not matter, so "TEE OR WYE" finds 7. "Elbow" gives 0 because the search
    // goes by type names and not by the library headings, where code 6 does appear as Elbow.
    const Case cases[] = {{"tank", 2}, {"TEE OR WYE", 7}, {"Bend", 6}, {"Elbow", 0}, {"", 18}, {"Three Way Valve", 27}};
    for (const Case& c : cases) EXPECT_EQ(COMPDATA::GetJunctionTypeByName(c.name), c.expected) << c.name;
}

TEST(JctTypeNames, OfferedTypesAgreeWithTheProduct) {
    // A type that is not available is replaced by 1, the Branch, so a caller gets a usable code
    // instead of an error value.
    for (int16_t jctType = 1; jctType <= 27; ++jctType) {
        const bool offered = Version::IsJctTypeAvailable(jctType) != 0;
        EXPECT_EQ(COMPDATA::GetOfferedJunctionType(jctType), offered ? jctType : 1) << jctType;
    }
    // The loop agrees with whatever Version answers, so these lines fix the answers themselves: 27
    // has a name but is not offered, 19 names no type, and 26 is offered.
    EXPECT_EQ(COMPDATA::GetOfferedJunctionType(27), 1);
    EXPECT_EQ(COMPDATA::GetOfferedJunctionType(19), 1);
    EXPECT_EQ(COMPDATA::GetOfferedJunctionType(26), 26);
}

TEST(JctTypeFactory, CreatesOnlyRegisteredCodesThatNameAType) {
    // Holds only while nothing else has code 8 registered; the same check after the block shows
    // that the end of Scoped takes the maker away again.
    EXPECT_EQ(JctTypeFactory::Create(8), nullptr);
    {
        JctTypeFactory::Scoped valve(8, &MakeGenericTestType<8>);
        auto object = JctTypeFactory::Create(8);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->TypeCode(), 8);
        EXPECT_EQ(object->JctTypeName, "Valve");
        // A maker handed in for a code without a name is not taken: Create still returns nullptr
        // for it, though the same maker works for code 8.
        for (int16_t unnamed : {0, 18, 19, 22, 23, 24, 25, 28}) {
            EXPECT_EQ(JctTypeFactory::set(unnamed, &MakeGenericTestType<8>), nullptr) << unnamed;
            EXPECT_EQ(JctTypeFactory::Create(unnamed), nullptr) << unnamed;
        }
    }
    EXPECT_EQ(JctTypeFactory::Create(8), nullptr);
}

TEST(JctDefinedItems, WalkCountAndReset) {
    std::vector<JctDefinedItem> items = {{"A", -1}, {"B", 0}, {"C", 0}};
    struct Case {
        int16_t previous;
        int16_t status;
        bool definitionOnly;
        int16_t line;
        const char* text;
    };
    // The last two cases count instead of walking: -1 with status 0 gives 2, for B and C, and -10
    // with status 2 gives all 3.
    const Case cases[] = {
        {0, 0, true, 2, "B"}, {2, 0, false, 3, "C = Undefined"}, {3, 0, true, 0, ""},
        {0, 1, false, 1, "A = Defined"}, {1, 2, true, 2, "B"}, {-1, 0, true, 2, ""}, {-10, 2, true, 3, ""},
    };
    for (const Case& c : cases) {
        int16_t line = c.previous;
        // The seed shows that a walk past the last item clears the text and does not merely leave
        // it alone. For the counting calls the text is not checked.
        std::string text = "unchanged";
        WalkDefinedItems(items, line, c.status, c.definitionOnly, text);
        EXPECT_EQ(line, c.line) << c.previous << "/" << c.status;
        if (c.previous >= 0) {
            EXPECT_EQ(text, c.text) << c.previous << "/" << c.status;
        }
    }
    // A flag of 1 counts as defined just like the -1 above, so a search for undefined items finds
    // none.
    std::vector<JctDefinedItem> allDefined = {{"A", 1}};
    int16_t line = 0;
    std::string text = "x";
    WalkDefinedItems(allDefined, line, 0, true, text);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(text, "");
    // A line of -2 empties the item list itself, so this call has to come after the cases that
    // read it.
    line = -2;
    WalkDefinedItems(items, line, 0, true, text);
    EXPECT_TRUE(items.empty());
}

TEST(JctTypeModelData, ListOperations) {
    CJctGenericTestType type(2);
    type.SetMDDefaults({2, 9, 5, 6, 3}, 2, 3);
    EXPECT_EQ(type.NumMDParams(), 5);
    // Positions count from 1: the third of 2, 9, 5, 6, 3 is 5.
    EXPECT_EQ(type.MDParam(3), 5);
    // The copy has to be taken before the change, since the later reset goes back to it. Removing
    // 9 closes the gap, moving 5 from position 3 to 2, and the reset puts 9 back at 2. Position 0
    // holds no parameter and reads as 0.
    type.MakeTempJctTypeMDSettings();
    type.SetJctTypeMDParam(9, false);
    EXPECT_EQ(type.MDParamIndex(5), 2);
    EXPECT_EQ(type.MDParam(0), 0);
    type.ResetJctTypeMDToTempSettings(false);
    EXPECT_EQ(type.MDParamIndex(9), 2);
}

TEST(JctTypeScenarioMerge, VersionsTheRecordsAreReadBy) {
    // Type version 3 is the type's current one; the headers say program 6 (or 16) and the record versions given.
    struct Case {
        int16_t appNum, ownVersion, parentVersion;
        int16_t readOwn, readParent;
        bool oldLayout;
    };
    const Case cases[] = {
        {16, 2, 1, 2, 1, false},  // a file's record: its own versions
        {6, 0, 2, 0, 2, true},    // the first program's layouts
        {6, 1, 0, 1, 0, false},
        {16, 0, 0, 0, 0, false},  // version 0 of a later program is not the old layout
        {-1, 0, 0, 3, 3, false},  // a record held in memory: the type's current version on both sides
    };
    for (const Case& c : cases) {
        int32_t ownPos = 2, parentPos = 2;
        int16_t source = 0;
        const std::string own, parent, name;
        // Only the program number and the two record versions differ between the cases; positions,
        // strings and action stay the same, so a changed answer comes from the header values
        // alone.
        const JctTypeScenarioMerge merge{.ActionType = 1, .IPos = ownPos, .ScenarioString = own, .ParentPos = parentPos,
                                         .ParentString = parent, .JctTypeDataSource = source, .ScenarioName = name,
                                         .ScenarioAppNum = c.appNum, .ScenarioDataVer = c.ownVersion,
                                         .ParentAppNum = c.appNum, .ParentDataVer = c.parentVersion};
        EXPECT_EQ(merge.ownVersion(3), c.readOwn) << c.appNum << " " << c.ownVersion;
        EXPECT_EQ(merge.parentVersion(3), c.readParent) << c.appNum << " " << c.parentVersion;
        EXPECT_EQ(merge.oldLayout(3), c.oldLayout) << c.appNum << " " << c.ownVersion;
    }
}

using JctTypeParent = JunctionTest;

// A type object names the junction that holds it, whichever list that junction is in. One that no junction at its
// index holds (a dialog's working copy, one that outlived its junction) names none: in particular not the junction
// the model in use has at that index, which belongs to another model.
TEST_F(JctTypeParent, TheHoldingJunctionAloneNeverTheModelInUsesJunctionAtItsIndex) {
    const std::shared_ptr<CJctCommon> open(junction(8, 5, 2));
    // The open junction stands at index 2, the index the held junction also starts with, so a
    // lookup by index alone would return the wrong one.
    junctionList.Junctions = {nullptr, nullptr, open};
    junctionList.NumJcts = 2;
    // Held at index 2 of a model apart from the open one, then moved to index 3.
    std::unique_ptr<CJctCommon> held = junction(8, 7, 2);
    std::shared_ptr<CJctType> type = held->SpecificJunctionTypeShared();
    EXPECT_EQ(type->ParentJunction(), held.get());
    // Index 3 lies past the end of the open list, yet the parent is still found, because the
    // answer follows the holder and not the index.
    held->JctIndex(3);
    EXPECT_EQ(type->ParentJunction(), held.get());

    // A working copy stands at no index; its dialog names the index of the junction it edits.
    std::unique_ptr<CJctCommon> copy = junction(8, 5, 0);
    copy->CopyMeFrom(*open, 1, nullptr);
    copy->SpecificJunctionType()->ParentJctIndex = 2;
    EXPECT_EQ(copy->SpecificJunctionType()->ParentJunction(), nullptr);

    std::shared_ptr<CJctType> loose = JctTypeFactory::Create(8);
    // Tries an occupied index, the empty scratch place and an index past the end; the first would
    // give the open junction if the list were asked.
    for (const int16_t index : {2, 0, 3}) {
        loose->ParentJctIndex = index;
        EXPECT_EQ(loose->ParentJunction(), nullptr) << index;
    }

    // The shared pointer keeps the type object alive after its junction is gone, so its link to
    // the holder must be cleared and not left dangling.
    held.reset();
    EXPECT_EQ(type->HoldingJunction(), nullptr);
    type->ParentJctIndex = 2;
    EXPECT_EQ(type->ParentJunction(), nullptr);
    // Drops the list's share of the open junction and sets the count back to 0, leaving two empty
    // places.
    junctionList.Junctions.assign(2, nullptr);
    junctionList.NumJcts = 0;
}
