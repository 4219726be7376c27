/*
 * Checks the type tables and the set handling of CConstraintManager through its public methods.
 * The table tests build a manager for a set type and compare rows, out-of-range answers and
 * validity by object kind. The set tests share a fixture with a pipe and a junction manager, fill
 * sets by code or name, then list, copy, write and read them back, from damaged text as well. A
 * scripted answerer in the fixture collects the message boxes and beeps that a read causes.
 * Expected positions follow the row order of the tables, so moving a row means changing numbers
 * here.
 */
#include "design/optimizer/CConstraintManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "model/junctions/JctType.h"
#include "platform/Locale.h"
#include "platform/Prompt.h"

namespace {

using namespace Optimization;

// One expected table row. The position is 1-based in table order, so a row inserted above it shows
// up as a mismatch even when the row itself is unchanged.
struct TypeCase {
    int16_t setType;
    int16_t position;
    int16_t code;
    const char* name;
    int16_t minMax;
    int16_t unitType;
};

TEST(ConstraintTypeTables, SizesAndRowsOfTheFourTables) {
    struct Size {
        int16_t setType;
        int16_t rows;
    };
    for (const Size s : {Size{-1, 52}, Size{9, 8}, Size{17, 12}, Size{0, 7}}) {
        CConstraintManager manager;
        manager.InitializeConstraintTypes(s.setType);
        EXPECT_EQ(manager.NumConstraintTypes(), s.rows) << s.setType;
        for (int16_t p = 1; p <= s.rows; ++p) {
            EXPECT_EQ(manager.ConstraintValidClosed(p), 0);
            // Names end in their direction.
            const std::string name = manager.ConstraintTypeName(p);
            // Searches the whole name, not just its end, because "Maximum Shutoff Delta Pressure"
            // starts with its direction.
            const bool maximum = name.find("Maximum") != std::string::npos;
            EXPECT_EQ(manager.ConstraintMinMax(p), maximum ? 1 : -1) << name;
            // Goes from position to code and back. The search returns the first match, so the
            // later of two rows sharing a code would come back with the wrong position.
            EXPECT_EQ(manager.GetConstrintIndexFromID(manager.ConstraintType(p)), p) << "codes are unique";
        }
    }
    // Samples from each table, including the last row of all four, which moves if a row before it
    // is added or lost.
    const TypeCase rows[] = {
        {-1, 1, 62, "Enthalpy Stagnation Inlet Maximum", 1, 21},
        {-1, 9, 46, "Mach Number Inlet Maximum", 1, -1},
        {-1, 16, 10, "Mass Flowrate Minimum", -1, 5},
        {-1, 21, 5, "Pressure Gradient Maximum", 1, 13},
        {-1, 34, 4, "Pressure Static Overall Minimum", -1, 6},
        {-1, 44, 60, "Temperature Stagnation Outlet Minimum", -1, 7},
        {-1, 49, 1, "Velocity Maximum", 1, 3},
        {-1, 52, 8, "Volumetric Flowrate Minimum", -1, 4},
        {9, 1, 103, "Open Percentage Maximum", 1, 22},
        {9, 6, 111, "Pressure Drop Static Minimum", -1, 11},
        {9, 8, 109, "Cv Valve Minimum", -1, -1},
        {17, 7, 212, "Power Maximum", 1, 9},
        {17, 9, 218, "% Flow of BEP Maximum", 1, 22},
        {17, 12, 223, "Speed Minimum", -1, 22},
        {0, 1, 306, "Mass Outflow Maximum", 1, 5},
        {0, 3, 302, "Maximum Shutoff Delta Pressure", 1, 11},
        {0, 7, 313, "Pressure Drop Static Minimum", -1, 11},
    };
    for (const TypeCase& r : rows) {
        SCOPED_TRACE(r.name);
        CConstraintManager manager;
        manager.InitializeConstraintTypes(r.setType);
        EXPECT_EQ(manager.ConstraintType(r.position), r.code);
        EXPECT_EQ(manager.ConstraintTypeName(r.position), r.name);
        EXPECT_EQ(manager.ConstraintMinMax(r.position), r.minMax);
        EXPECT_EQ(manager.ConstraintUnitType(r.position), r.unitType);
    }
}

TEST(ConstraintTypeTables, OutOfRangeReadsAndUnknownSetType) {
    CConstraintManager manager;
    manager.InitializeConstraintTypes(9);
    // Set type 5 has no table, so the 8 rows built for type 9 must still be there.
    manager.InitializeConstraintTypes(5);
    EXPECT_EQ(manager.NumConstraintTypes(), 8);
    // Just below the first position, just behind the last of 8, and a negative one.
    for (int16_t p : {int16_t{0}, int16_t{9}, int16_t{-3}}) {
        EXPECT_EQ(manager.ConstraintType(p), 0);
        EXPECT_EQ(manager.ConstraintTypeName(p), "");
        EXPECT_EQ(manager.ConstraintMinMax(p), 0);
        EXPECT_EQ(manager.ConstraintUnitType(p), 0);
    }
    EXPECT_EQ(manager.ConstraintSet(1), nullptr);
    // Code 1 exists in the pipe table, but a search covers only the table that was built.
    EXPECT_EQ(manager.GetConstrintIndexFromID(1), 0);
}

// Most pairs sit on the edges of a range, such as 69 and 70 for pipes or 225 and 226 for kind 17.
// Code 11 is valid for pipes although no row carries it, which shows that validity goes by range
// and not by table. Kinds 0 and 3 have no range at all.
TEST(ConstraintTypeTables, ValidityByObjectKind) {
    struct Case {
        int16_t kind;
        int16_t code;
        bool valid;
    };
    const Case cases[] = {
        {-1, 11, true}, {-1, 69, true},  {-1, 70, false},  {-1, 0, false},   {8, 303, true},  {8, 304, false},
        {6, 301, true}, {6, 302, false}, {21, 313, true},  {9, 101, true},   {9, 112, false}, {16, 304, true},
        {16, 308, false}, {17, 225, true}, {17, 226, false}, {3, 301, false}, {0, 308, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CConstraintManager::IsValidConstraint(c.kind, c.code), c.valid) << c.kind << " " << c.code;
    // The expected texts come from the same name function, so the test holds whatever the wording
    // of the junction types is.
    EXPECT_EQ(CConstraintManager::ValidJunctionType(302), COMPDATA::GetJunctionTypeName(8));
    EXPECT_EQ(CConstraintManager::ValidJunctionType(303), COMPDATA::GetJunctionTypeName(8));
    EXPECT_EQ(CConstraintManager::ValidJunctionType(305), COMPDATA::GetJunctionTypeName(16));
    EXPECT_EQ(CConstraintManager::ValidJunctionType(309), "Multiple");
    EXPECT_EQ(CConstraintManager::ValidJunctionType(101), "");
}

class ConstraintSets : public ::testing::Test {
protected:
    // The tables are built before any test adds parameters, as codes and names are resolved
    // against them.
    ConstraintSets() { pipes.InitializeConstraintTypes(-1), junctions.InitializeConstraintTypes(0); }
    CConstraintManager pipes, junctions;
    // Must be declared before scoped: members are initialised in order of declaration, and scoped
    // is constructed from this pointer.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped{answers};
};

TEST_F(ConstraintSets, RelevanceListsAndSetBookkeeping) {
    CConstraintSet& outflow = *junctions.ConstraintSet(junctions.CreateConstraintSet("Outflow"));
    // The result is the position of the new parameter in its set, not the type position.
    EXPECT_EQ(outflow.AddConstraintParam(306, "", 5.0f, "lbm/sec"), 1);
    junctions.CreateConstraintSet("Empty");
    // Code 306 lies in 304 to 307, the range of kind 16, and outside both ranges of kind 8. The
    // set without parameters is relevant to neither, so it appears only in the list of all sets.
    EXPECT_TRUE(junctions.IsRelevantConstraintSet(16, outflow));
    EXPECT_FALSE(junctions.IsRelevantConstraintSet(8, outflow));
    EXPECT_FALSE(junctions.IsRelevantConstraintSet(16, *junctions.ConstraintSet(2)));
    EXPECT_EQ(junctions.LoadConstraintList(16), (std::vector<std::pair<std::string, int16_t>>{{"Outflow", 1}}));
    EXPECT_EQ(junctions.LoadConstraintList(kAllConstraintSets),
              (std::vector<std::pair<std::string, int16_t>>{{"Outflow", 1}, {"Empty", 2}}));

    CConstraintManager m;
    m.InitializeConstraintTypes(-1);
    for (const char* name : {"A", "B", "C"}) m.CreateConstraintSet(name);
    EXPECT_EQ(m.GetConstraintSetIndex("b"), 0);
    EXPECT_EQ(m.GetConstraintSetIndex("B"), 2);
    EXPECT_TRUE(m.CheckDupConstraintSetName("C"));
    // Deleting 0 does nothing, 2 removes B, and 7 is beyond the two sets left. C therefore moves
    // from position 3 to 2.
    m.DeleteConstraintSet(0);
    m.DeleteConstraintSet(2);
    m.DeleteConstraintSet(7);
    ASSERT_EQ(m.NumConstraintSets(), 2);
    EXPECT_EQ(m.ConstraintSet(1)->SetName, "A");
    EXPECT_EQ(m.ConstraintSet(2)->SetName, "C");
    EXPECT_EQ(m.GetMaxParamPerSet(), 0);
    for (int i = 0; i < 3; ++i) m.ConstraintSet(1)->AddConstraintParam(1, "", 1.0f, "feet/sec");
    m.CreateConstraintSet("D");
    // D took position 3 after the deletion. It is the last set and has the most parameters, 5
    // against 3 and 0, so the maximum cannot come from the first set alone.
    for (int i = 0; i < 5; ++i) m.ConstraintSet(3)->AddConstraintParam(2, "", 1.0f, "feet/sec");
    EXPECT_EQ(m.GetMaxParamPerSet(), 5);
}

// The code is tried first, then the exact name. Neither 0 nor 11 is a code in the pipe table, so
// the name decides and gives positions 49 and 50. The lower-case name matches nothing and adds
// nothing, which is why the next success returns 3.
TEST_F(ConstraintSets, AddingByCodeThenByExactName) {
    CConstraintSet& set = *pipes.ConstraintSet(pipes.CreateConstraintSet("S"));
    EXPECT_EQ(set.AddConstraintParam(0, "Velocity Maximum", 10.0f, "feet/sec"), 1);
    EXPECT_EQ(set.AddConstraintParam(11, "Velocity Minimum", 1.0f, "feet/sec"), 2);
    EXPECT_EQ(set.AddConstraintParam(11, "velocity maximum", 1.0f, "feet/sec"), 0);
    EXPECT_EQ(set.AddConstraintParam(4, "Velocity Maximum", 20.0f, " psia "), 3);
    EXPECT_EQ(set.ConstraintIndex(1), 49);
    EXPECT_EQ(set.ConstraintIndex(2), 50);
    EXPECT_EQ(set.ConstraintIndex(3), 34);  // the code wins over the name
    EXPECT_EQ(set.ConstraintUnitType(1), 3);
    EXPECT_EQ(set.ConstraintUnits(3), " psia ");
    // The line carries the code padded to six characters and the table's name for it, not the name
    // passed in. The units are trimmed here, although ConstraintUnits still returns them with
    // their blanks.
    EXPECT_EQ(set.BuildData(3), "     4,Pressure Static Overall Minimum,20,psia");
    EXPECT_EQ(set.BuildData(4), "");
    // Setting a value at a position without a parameter is ignored, and reading it gives 0.
    set.ConstraintValue(9, 3.0f);
    EXPECT_EQ(set.ConstraintValue(9), 0.0f);
}

TEST_F(ConstraintSets, StoreAndRestoreACopy) {
    CConstraintSet& a = *pipes.ConstraintSet(pipes.CreateConstraintSet("A"));
    a.AddConstraintParam(1, "", 12.5f, "feet/sec");
    a.AddConstraintParam(3, "", 100.0f, "psia");
    pipes.CreateConstraintSet("B");
    CConstraintManager backup;
    pipes.StoreConstraintManager(backup, -1);
    EXPECT_EQ(backup.NumConstraintTypes(), 52);
    ASSERT_EQ(backup.NumConstraintSets(), 2);
    // After the deletion B is at position 1 and receives a parameter. The restore has to undo both
    // changes, so B must end up empty again at position 2.
    pipes.DeleteConstraintSet(1);
    pipes.ConstraintSet(1)->AddConstraintParam(2, "", 1.0f, "feet/sec");
    pipes.RestoreConstraintManager(backup);
    ASSERT_EQ(pipes.NumConstraintSets(), 2);
    const CConstraintSet& restored = *pipes.ConstraintSet(1);
    EXPECT_EQ(restored.SetName, "A");
    ASSERT_EQ(restored.NumConstraintParams(), 2);
    // Code 3 stands at pipe position 33, so the type survived two conversions from position to
    // code and back.
    EXPECT_EQ(restored.ConstraintIndex(2), 33);
    EXPECT_EQ(restored.ConstraintValue(1), 12.5f);
    EXPECT_EQ(restored.ConstraintUnits(2), "psia");
    EXPECT_EQ(pipes.ConstraintSet(2)->NumConstraintParams(), 0);
}

TEST_F(ConstraintSets, WrittenSectionReadsBackInEitherLocale) {
    // The file text must be the same whichever separators are set: 1.5 keeps its point in both
    // passes.
    for (const platform::Separators separators : {platform::Separators{'.', ','}, platform::Separators{',', '.'}}) {
        platform::ScopedLocale locale(separators);
        // Both passes use the fixture's manager, so the sets of the first must go before the
        // second.
        pipes.ClearAllSets();
        CConstraintSet& a = *pipes.ConstraintSet(pipes.CreateConstraintSet("Main, east"));
        a.AddConstraintParam(1, "", 1.5f, "feet/sec");
        a.AddConstraintParam(15, "", 1.25e-7f, "psia");
        pipes.CreateConstraintSet("Empty");
        std::ostringstream out;
        // WriteConstraintSet writes no count line. The caller has to put it in front, or the
        // reader answers -1.
        out << "Number Constraint Sets =" << pipes.NumConstraintSets() << "\r\n";
        for (int16_t i = 1; i <= pipes.NumConstraintSets(); ++i) pipes.WriteConstraintSet(i, out, i);
        const std::string text = out.str();
        EXPECT_NE(text.find("Constraint Set 1= Main\x15 east,2\r\n     1,Velocity Maximum,1.5,feet/sec\r\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Constraint Set 2= Empty,0\r\n"), std::string::npos);

        CConstraintManager read;
        read.InitializeConstraintTypes(-1);
        std::istringstream in(text);
        // Starts from a value that the reader never sets, so that a 0 afterwards proves it was
        // assigned.
        int16_t error = 9;
        read.ReadConstraintSetsFromFile(in, error);
        EXPECT_EQ(error, 0);
        ASSERT_EQ(read.NumConstraintSets(), 2);
        EXPECT_EQ(read.ConstraintSet(1)->SetName, "Main, east");
        EXPECT_EQ(read.ConstraintSet(1)->ConstraintValue(1), 1.5f);
        EXPECT_EQ(read.ConstraintSet(1)->ConstraintValue(2), 1.25e-7f);
        EXPECT_EQ(read.ConstraintSet(1)->ConstraintIndex(2), 23);
        EXPECT_EQ(read.ConstraintSet(2)->NumConstraintParams(), 0);
        std::ostringstream again;
        again << "Number Constraint Sets =" << read.NumConstraintSets() << "\r\n";
        // With 0 as the new number each set is written under its own position, the same numbers
        // the first pass gave explicitly, so the texts must be equal.
        for (int16_t i = 1; i <= read.NumConstraintSets(); ++i) read.WriteConstraintSet(i, again, 0);
        EXPECT_EQ(again.str(), text);
    }
}

// Each case gives a text, the expected error flag, the names of the sets that remain and the
// parameter count of the first. An unusable count line gives -1 and no sets. Damage further on
// keeps what could be read: for 30000 announced parameters and one line, set A holds one.
TEST_F(ConstraintSets, DamagedSections) {
    struct Case {
        const char* name;
        const char* text;
        int16_t error;
        std::vector<std::string> sets;
        int16_t firstSetParams;
    };
    const Case cases[] = {
        {"blank after the equals sign", "Number Constraint Sets = 1\r\nConstraint Set 1= A,1\r\n     1,x,2,ft/s\r\n", 0,
         {"A"}, 1},
        {"other key", "Number Constraint Set = 1\r\nConstraint Set 1= A,0\r\n", -1, {}, 0},
        {"text count", "Number Constraint Sets = two\r\n", -1, {}, 0},
        {"empty file", "", -1, {}, 0},
        {"count beyond the sets", "Number Constraint Sets =3\r\nConstraint Set 1= A,0\r\nConstraint Set 2= B,0\r\n"
                                  "[COMPRESSOR CONSTRAINT SETS]\r\n",
         0, {"A", "B"}, 0},
        {"unknown type dropped", "Number Constraint Sets =1\r\nConstraint Set 1= A,2\r\n     99,Nothing,2,x\r\n"
                                 "     0,Velocity Maximum,3,ft/s\r\n",
         0, {"A"}, 1},
        {"parameters cut short", "Number Constraint Sets =1\r\nConstraint Set 1= A,30000\r\n     1,x,2,ft/s\r\n", 0,
         {"A"}, 1},
        {"head line without fields", "Number Constraint Sets =2\r\nConstraint\r\nConstraint Set 2= B,0\r\n", 0,
         {"", "B"}, 0},
        {"negative count", "Number Constraint Sets = -4\r\nConstraint Set 1= A,0\r\n", 0, {}, 0},
        {"text in the value", "Number Constraint Sets =1\r\nConstraint Set 1= A,1\r\n     1,x,abc,ft/s\r\n", 0, {"A"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConstraintManager m;
        m.InitializeConstraintTypes(-1);
        std::istringstream in(c.text);
        int16_t error = 9;
        m.ReadConstraintSetsFromFile(in, error);
        EXPECT_EQ(error, c.error);
        // Has to be an ASSERT, because the loop below dereferences each set and would meet a null
        // pointer if one were absent.
        ASSERT_EQ(m.NumConstraintSets(), static_cast<int16_t>(c.sets.size()));
        for (size_t i = 0; i < c.sets.size(); ++i)
            EXPECT_EQ(m.ConstraintSet(static_cast<int16_t>(i + 1))->SetName, c.sets[i]);
        if (!c.sets.empty()) {
            EXPECT_EQ(m.ConstraintSet(1)->NumConstraintParams(), c.firstSetParams);
        }
    }
}

// The section repeats the name of an existing set. That set must keep its single parameter and its
// value 7, and B must still be read, which works only if exactly the two parameter lines of the
// rejected set are skipped.
TEST_F(ConstraintSets, DuplicateNameIsWarnedOnceAndSkipped) {
    CConstraintSet& existing = *pipes.ConstraintSet(pipes.CreateConstraintSet("A"));
    existing.AddConstraintParam(1, "", 7.0f, "ft/s");
    std::istringstream in("Number Constraint Sets =2\r\nConstraint Set 1= A,2\r\n     2,x,1,ft/s\r\n     3,x,1,psia\r\n"
                          "Constraint Set 2= B,1\r\n     4,x,5,psia\r\n");
    int16_t error = 9;
    pipes.ReadConstraintSetsFromFile(in, error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(), "Constraint Set: A already exists.");
    EXPECT_EQ(answers->beeps, 1);
    ASSERT_EQ(pipes.NumConstraintSets(), 2);
    EXPECT_EQ(pipes.ConstraintSet(1)->NumConstraintParams(), 1);
    EXPECT_EQ(pipes.ConstraintSet(1)->ConstraintValue(1), 7.0f);
    EXPECT_EQ(pipes.ConstraintSet(2)->SetName, "B");
    // Code 4 from the file resolves to pipe position 34, so B received its own line and not one of
    // A's.
    EXPECT_EQ(pipes.ConstraintSet(2)->ConstraintIndex(1), 34);
}

}  // namespace
