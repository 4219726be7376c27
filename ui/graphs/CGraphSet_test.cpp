/*
 * Checks graph sets through their text forms: the parameter data of one selection and the whole
 * model-file section. One helper builds a filled profile selection, and two others write a section
 * to a string and read one back through the section table. Most comparisons are made on exact
 * text, so a field that is moved, lost or formatted differently shows up at once. The remaining
 * tests cover list sizes, adding, loading, removing and renaming sets, backups, and incomplete or
 * damaged input.
 */
#include "ui/graphs/CGraphSet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/SectionReader.h"
#include "platform/graph/GraphControl.h"
#include "ui/graphs/GraphsState.h"

namespace graphsettest {

// Loads the section as the model file reader does and reads it into a fresh object.
std::string readSection(const std::string& text, CGraphSet& sets) {
    std::istringstream file(text);
    int32_t count = 0;
    // ReadAllSets receives no stream; it looks its keys up in the table this call fills, so the
    // load must come first.
    READMOD::LoadFileSection(file, "[GRAPH SETS]", count);
    std::string error;
    sets.ReadAllSets(error);
    return error;
}

std::string written(const CGraphSet& sets) {
    std::ostringstream out;
    sets.SaveAllSets(out);
    return out.str();
}

// Gives most profile fields a value other than the default, so that a field skipped in writing,
// reading or copying changes the resulting text.
CGraphSet profileSelection() {
    CGraphSet s;
    s.GraphType = CGraphSet::kProfile;
    // The count goes first because the setter ignores indexes outside the list. The loop then
    // stores 11, 12 and 13.
    s.NumSelectedPipes(3);
    for (int16_t i = 1; i <= 3; ++i) s.SelectedPipes(i, static_cast<int16_t>(10 + i));
    s.NumSelectedParameters(1);
    s.SelectedParameters(1, 12);
    s.ProfileType = CGraphSet::kMaximum;
    // 2.5 is exact in binary, so its text is exactly "2.5".
    s.ProfileTime = 2.5f;
    s.ProfileTimeUnits = "min";
    s.CrossPlot = true;
    // Sizes the names and both tag lists together, which lets the tag setters below take effect.
    s.NumSelectedGroups(2);
    s.SelectedGroups(1, "North");
    s.SelectedGroups(2, "South");
    s.SelectedGroupsStartingPipeTag(1, 4);
    s.SelectedGroupsStartingPipeTag(2, 7);
    s.SelectedGroupsCommonPipeTag(1, 9);
    s.SelectedGroupsCommonPipeTag(2, 9);
    s.PathType = 1;
    s.XUnits = "feet";
    s.YUnits = "psig";
    s.ShowLegend = false;
    return s;
}

TEST(GraphSets, AModelWithoutSetsWritesTheEmptySection) {
    CGraphSet sets;
    // The line before the heading holds one space, and RecentSet is written even when there are no
    // sets.
    EXPECT_EQ(written(sets), " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=0\r\nRecentSet = None\r\n");
}

TEST(GraphSets, ProfileSelectionSurvivesParameterDataAndCopy) {
    const CGraphSet source = profileSelection();
    const std::string data = source.BuildParameterData();
    // In order: type 2, filter 0, three pipes, one parameter 12, profile type 1, time and unit,
    // cross plot -1, two groups, path type 1, title flag 0, starts 4 and 7, commons 9 and 9, both
    // units, then legend, valve changes and flow range, all 0.
    EXPECT_EQ(data, "2,0,3,11,12,13,1,12,1,2.5,min,-1,2,North,South,1,0,4,7,9,9,feet,psig,0,0,0");
    CGraphSet read;
    read.ParseParameterData(data);
    EXPECT_EQ(read.BuildParameterData(), data);
    EXPECT_EQ(read.SelectedGroups(2), "South");
    EXPECT_EQ(read.SelectedGroupsCommonPipeTag(2), 9);
    EXPECT_FALSE(read.ShowLegend);
}

TEST(GraphSets, EveryGraphTypeRoundTripsItsFields) {
    CGraphSet pump;
    pump.GraphType = CGraphSet::kCompressorVsSystem;
    pump.PumpCurveType = 1;
    pump.NumSelectedPumps(2);
    pump.SelectedPumps(1, 5);
    pump.SelectedPumps(2, 6);
    pump.NumSelectedControlValves(1);
    pump.SelectedControlValves(1, 8);
    pump.StartCurve = "0";
    pump.EndCurve = "120.5";
    pump.DataPoints = 25;
    pump.FlowRangePumpSystem = 1;
    CGraphSet system;
    system.GraphType = CGraphSet::kSystemCurve;
    system.JunctionsSystemCurve = 3;
    system.SearchLogicSystem = 1;
    system.ValveStateChangesAllowed = true;
    CGraphSet solutions;
    solutions.GraphType = CGraphSet::kSelectedSolutions;
    solutions.ComponentsSelectedSolutions = 1;
    solutions.NumSelectedPipes(2);
    solutions.SelectedPipes(1, 2);
    solutions.SelectedPipes(2, 4);
    solutions.NumSelectedParameters(1);
    solutions.SelectedParameters(1, 7);
    // Comparing rebuilt texts covers each field written for the type, without naming the fields
    // one by one.
    for (const CGraphSet* s : {&pump, &system, &solutions}) {
        CGraphSet read;
        read.ParseParameterData(s->BuildParameterData());
        EXPECT_EQ(read.BuildParameterData(), s->BuildParameterData());
    }
    // After type 0 come the default flow and pressure types 1 and 1, curve type 1, two pumps, one
    // valve, the curve range and 25 points. The empty fields are the units, -1 is the default
    // legend and the last 1 is the flow range.
    EXPECT_EQ(pump.BuildParameterData(), "0,1,1,1,2,5,6,1,8,0,120.5,25,,,-1,0,1");
}

TEST(GraphSets, OldProfileFieldsReadAsTheCurrentOnes) {
    CGraphSet read;
    // Set to 1 beforehand so the test can tell a reset to 0 from a field merely left alone.
    read.PathType = 1;
    // Profile type 3 is the animation of earlier versions; no path type after the groups.
    read.ParseParameterData("2,0,1,5,1,12,3,0,sec,0,0");
    // The record holds one pipe 5, one parameter 12, then profile type 3, which is turned into 4.
    // It ends with the group count 0.
    EXPECT_EQ(read.ProfileType, CGraphSet::kAnimate);
    EXPECT_EQ(read.PathType, 0);
    EXPECT_EQ(read.SelectedPipes(1), 5);
    // Missing trailing fields leave their values alone.
    EXPECT_TRUE(read.ShowLegend);
    EXPECT_EQ(read.XUnits, "");
}

TEST(GraphSets, CountsResizeTheListsKeepingWhatFits) {
    CGraphSet s;
    s.NumSelectedGroups(3);
    s.SelectedGroups(2, "B");
    s.SelectedGroupsStartingPipeTag(2, 5);
    // Shrinking from 3 to 2 cuts the end of each list, so entry 2 survives in both the names and
    // the starting tags.
    s.NumSelectedGroups(2);
    EXPECT_EQ(s.SelectedGroups(2), "B");
    EXPECT_EQ(s.SelectedGroupsStartingPipeTag(2), 5);
    EXPECT_EQ(s.SelectedGroups(3), "");
    // A negative count empties the lists, and reading any index afterwards gives the empty value.
    s.NumSelectedGroups(-4);
    EXPECT_EQ(s.NumSelectedGroups(), 0);
    EXPECT_EQ(s.SelectedGroupsCommonPipeTag(1), 0);
}

TEST(GraphSets, SetsAreAddedLoadedRemovedAndRenamed) {
    platform::graph::GraphControl graph;
    graph.GraphTitle = "Pressure profile";
    CGraphSet sets;
    const CGraphSet selection = profileSelection();
    EXPECT_EQ(sets.AddSet("A", selection, graph), 1);
    EXPECT_EQ(sets.AddSet("B", selection, graph), 2);
    EXPECT_EQ(sets.AddSet("C", selection, graph), 3);
    // The name exists already, so 0 comes back and no fourth set is stored.
    EXPECT_EQ(sets.AddSet("C", selection, graph), 0);
    EXPECT_EQ(sets.RecentSet, "C");
    EXPECT_EQ(sets.GraphSetType(2), CGraphSet::kProfile);

    // The first of three goes: the third takes its place.
    sets.RemoveSet("A");
    ASSERT_EQ(sets.NumGraphSets(), 2);
    EXPECT_EQ(sets.GraphSetName(1), "C");
    EXPECT_EQ(sets.GraphSetName(2), "B");
    // The recent set is remembered by name, so C moving from index 3 to 1 does not affect it.
    EXPECT_EQ(sets.RecentSet, "C");
    sets.RemoveSet("C");
    EXPECT_EQ(sets.RecentSet, "None");
    sets.RemoveSet("nobody");
    EXPECT_EQ(sets.NumGraphSets(), 1);

    sets.ChangeSetName("B", "b");
    EXPECT_TRUE(sets.IsSetDuplicateName("b"));
    EXPECT_FALSE(sets.IsSetDuplicateName("B"));

    platform::graph::GraphControl other;
    CGraphSet window;
    // Names are matched with their case, so the old "B" fails after the rename.
    EXPECT_FALSE(sets.LoadSet("B", window, other));
    ASSERT_TRUE(sets.LoadSet("b", window, other));
    EXPECT_EQ(other.GraphTitle, "Pressure profile");
    EXPECT_EQ(window.SelectedGroups(1), "North");
    EXPECT_EQ(window.YUnits, "psig");
    // The load is recorded in the object that owns the list, not in the target selection.
    EXPECT_EQ(sets.RecentSet, "b");
}

TEST(GraphSets, SectionRoundTripsByteForByte) {
    platform::graph::GraphControl graph;
    graph.GraphTitle = "Line one";
    CGraphSet sets;
    sets.AddSet("Pressures, north", profileSelection(), graph);
    sets.AddSet("Flows", CGraphSet{}, graph);
    const std::string text = written(sets);
    // The comma of the name travels as character 21; the template's lines stand on one line.
    EXPECT_NE(text.find("Graph Set #1 Data = Pressures\x15 north,2,0,3,"), std::string::npos);
    // Character 21 stands where a CR LF separated two template lines.
    EXPECT_NE(text.find("Graph Set #1 Template = GraphType=6\x15GraphStyle="), std::string::npos);
    EXPECT_NE(text.find("RecentSet = Flows\r\n"), std::string::npos);

    CGraphSet read;
    EXPECT_EQ(readSection(text, read), "");
    ASSERT_EQ(read.NumGraphSets(), 2);
    EXPECT_EQ(read.GraphSetName(1), "Pressures, north");
    EXPECT_EQ(read.GraphSetTemplate(1), graph.templateText());
    EXPECT_NE(read.GraphSetTemplate(1).find("\r\nGraphStyle="), std::string::npos);
    EXPECT_EQ(read.RecentSet, "Flows");
    // Stored data and templates are written back as read, without being parsed and rebuilt, so the
    // whole section must match.
    EXPECT_EQ(written(read), text);
}

TEST(GraphSets, ThreeLineTemplateStandsOnOneLine) {
    // The data reads as name T, type 3, two zero fields, two empty lists, two empty units, legend
    // -1 and two zeros. The literal is split before "BottomTitle" because B is a hex digit and
    // would otherwise become part of the \x15 escape.
    const std::string text = " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=1\r\nGraph Set #1 Data = T,3,0,0,0,0,,,-1,0,0\r\n"
                             "Graph Set #1 Template = GraphTitle=a\x15LeftTitle=b\x15" "BottomTitle=c\r\nRecentSet = T\r\n";
    CGraphSet read;
    EXPECT_EQ(readSection(text, read), "");
    EXPECT_EQ(read.GraphSetTemplate(1), "GraphTitle=a\r\nLeftTitle=b\r\nBottomTitle=c");
    platform::graph::GraphControl graph;
    CGraphSet window;
    ASSERT_TRUE(read.LoadSet("T", window, graph));
    EXPECT_EQ(graph.GraphTitle, "a");
    EXPECT_EQ(graph.LeftTitle, "b");
    EXPECT_EQ(graph.BottomTitle, "c");
    // LoadSet made "T" the recent set, which the text already names, so the output is unchanged.
    EXPECT_EQ(written(read), text);
}

TEST(GraphSets, AMissingKeyLeavesItsSetOutAndSaysWhich) {
    const std::string text = " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=3\r\nGraph Set #1 Data = One,3,0,0,0,0\r\n"
                             "Graph Set #1 Template = GraphTitle=one\r\nGraph Set #2 Data = Two,2,0,0,0\r\n"
                             "Graph Set #3 Data = Three,1,1,1,3\r\nGraph Set #3 Template = GraphTitle=three\r\n";
    CGraphSet read;
    const std::string error = readSection(text, read);
    // Set 2 has its data line but no template, so it is left out and the missing key is reported.
    EXPECT_NE(error.find("Can't find variable name Graph Set #2 Template"), std::string::npos);
    EXPECT_NE(error.find("Can't find variable name RecentSet"), std::string::npos);
    ASSERT_EQ(read.NumGraphSets(), 2);
    // The third set moves up to index 2, since list positions count the sets kept, not the numbers
    // in the keys.
    EXPECT_EQ(read.GraphSetName(2), "Three");
    EXPECT_EQ(read.GraphSetTemplate(2), "GraphTitle=three");
    EXPECT_EQ(read.GraphSetType(2), CGraphSet::kSystemCurve);
    EXPECT_EQ(read.RecentSet, "None");
}

TEST(GraphSets, BackupRestoresTheListAndShowDropsIt) {
    platform::graph::GraphControl graph;
    CGraphSet sets;
    sets.AddSet("Kept", CGraphSet{}, graph);
    sets.BackupGraphSets();
    EXPECT_TRUE(sets.SetsBackedUp);
    sets.AddSet("Dropped", CGraphSet{}, graph);
    sets.RemoveSet("Kept");
    // Brings back "Kept" and discards "Dropped", then uses up the backup.
    sets.RestoreGraphSets();
    EXPECT_FALSE(sets.SetsBackedUp);
    ASSERT_EQ(sets.NumGraphSets(), 1);
    EXPECT_EQ(sets.GraphSetName(1), "Kept");
    // Without a backup, restoring changes nothing.
    sets.AddSet("Later", CGraphSet{}, graph);
    sets.RestoreGraphSets();
    EXPECT_EQ(sets.NumGraphSets(), 2);
    sets.BackupGraphSets();
    sets.DestoryBackupGraphSets();
    sets.RemoveSet("Later");
    sets.RestoreGraphSets();
    // The backup was dropped before "Later" was removed, so the restore does nothing and "Kept"
    // alone remains.
    EXPECT_EQ(sets.NumGraphSets(), 1);
}

TEST(GraphSets, DamagedSectionsReadWithoutHarmAndSettleOnWriting) {
    // The cases include a large count with no sets behind it, a negative count, an empty name with
    // 32767 pipes announced and three given, and a set without data.
    const std::string damaged[] = {
        " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=32767\r\nRecentSet = x\r\n",
        " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=-5\r\n",
        " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=1\r\nGraph Set #1 Data = ,2,0,32767,1,-3,9\r\n"
        "Graph Set #1 Template = \x15\x15=\x15\r\n",
        " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=1\r\nGraph Set #1 Data = \x15\r\nGraph Set #1 Template =\r\n",
        " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=abc\r\nGraph Set #1 Data = a,0,1,1,1,32767\r\n",
    };
    for (const std::string& text : damaged) {
        CGraphSet first;
        readSection(text, first);
        CGraphSet second;
        readSection(written(first), second);
        // Damaged input need not be written back as it was, so two successive writings are
        // compared with each other: the first one has to settle the text.
        EXPECT_EQ(written(second), written(first)) << text;
        platform::graph::GraphControl graph;
        for (int16_t i = 1; i <= second.NumGraphSets(); ++i) {
            CGraphSet selection;
            // Loading parses the stored data, which reading the section alone does not do beyond
            // the graph type.
            EXPECT_TRUE(second.LoadSet(second.GraphSetName(i), selection, graph));
        }
    }
}

}  // namespace graphsettest
