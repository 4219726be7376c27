/*
 * Runs the group readers and writers on settings text that each test writes itself, then checks
 * the values they filled in and the messages shown. The graph group lives in the shared settings
 * state, so the fixture resets it around every test, while the workspace, scenario and visual
 * report groups go through records that the test hands over. A linked fake database lets a test
 * choose which file supplies a group. The round trips write changed values, read them into fresh
 * records and compare whole records with ==.
 */
#include "files/settings/PreferenceGroups.h"

#include <filesystem>
#include <fstream>

#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "model/pipes/Preferences.h"
#include "platform/Locale.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "document/ModelPieces.h"
#include "files/settings/StartupSettings.h"
#include "testsupport/ModelOfItsOwn.h"

namespace settings_test {
namespace {

// Answers every section number with the same file and logs the numbers it was asked for, so a test
// can see whether the database was consulted at all and for which section.
class FakePreferenceDatabases : public PreferenceGroupDatabases {
public:
    std::string PreferenceDatabaseFile(int16_t sectionNumber) const override {
        asked.push_back(sectionNumber);
        return file;
    }
    std::string file;
    // Mutable because the query that fills the log is const in the interface.
    mutable std::vector<int16_t> asked;
};

class PreferenceGroups : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The graph record outlives a test because it sits in the shared settings state. Without
        // this reset and the one in TearDown, a palette read by one test would be the starting
        // value of the next.
        IOFILES::SettingsState().GraphPreferences = GraphPreferencesRecord{};
    }
    void TearDown() override {
        IOFILES::SettingsState().GraphPreferences = GraphPreferencesRecord{};
        SettingsFixture::TearDown();
    }
    // Each call overwrites the same file, so only the last text written counts. Binary mode keeps
    // the \r\n line ends exactly as the test spells them on every platform.
    std::string writeDatabase(const std::string& text) const {
        const std::string path = (temp.path() / "program" / "prefs.dat").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    FakePreferenceDatabases databases;
    // Declared after the fake, so it is destroyed first and the link never points at a dead
    // object. Keep this order.
    Link<PreferenceGroupDatabases>::Scoped databaseGuard{&databases};
};

// Each source gives its own palette, so the number read tells which file was used: 3 is the
// settings file, 9 the database, and 5, the default, would mean that neither was read.
TEST_F(PreferenceGroups, TheSourceOfAGroup) {
    writeSettings("TITLE\r\n[GRAPH PREFERENCES]\r\nPalette=3\r\n \r\n");
    struct Case {
        const char* name;
        std::string databaseText;  // "" when no connected database supplies the group
        int16_t mode;
        int16_t palette;
    };
    // In the third case the database names a file that lacks the section, and the reading must go
    // on to the settings file and find 3. In the fourth the database has a usable 9 that the mode
    // must pass over.
    const Case cases[] = {
        {"no database carries the group", "", IOFILES::kDatabaseFirst, 3},
        {"the supplying database", "DB\r\n[GRAPH PREFERENCES]\r\nPalette=9\r\n", IOFILES::kDatabaseFirst, 9},
        {"a database without the section its flag promises", "DB\r\n[OTHER]\r\nX=1\r\n", IOFILES::kDatabaseFirst, 3},
        {"the user-default command", "DB\r\n[GRAPH PREFERENCES]\r\nPalette=9\r\n", IOFILES::kSettingsFileOnly, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        databases.file = c.databaseText.empty() ? std::string() : writeDatabase(c.databaseText);
        // The log grows over the whole test, so it is emptied for each case; otherwise the last
        // case would still see the earlier questions.
        databases.asked.clear();
        EXPECT_TRUE(IOFILES::ReadGraphPreferences(nullptr, c.mode));
        EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.Palette, c.palette);
        // The database must be asked exactly when the mode is kDatabaseFirst, even if it then
        // supplies nothing.
        EXPECT_EQ(databases.asked.empty(), c.mode != IOFILES::kDatabaseFirst);
        if (!databases.asked.empty()) {
            EXPECT_EQ(databases.asked[0], 21);
        }
    }
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(PreferenceGroups, AHeadingWithoutKeysBeforeAnotherHeadingIsReportedButAtTheEndIsNot) {
    // 2 is neither the default nor a value in the text, so the 5 expected below shows that the
    // defaults were loaded over it.
    IOFILES::SettingsState().GraphPreferences.Palette = 2;
    writeSettings("TITLE\r\n[GRAPH PREFERENCES]\r\n[Last Files]\r\n1=/a.svx\r\n");
    IOFILES::ReadGraphPreferences(nullptr, IOFILES::kSettingsFileOnly);
    // The heading is there but has no key lines before the next one, which is reported as a
    // heading that can't be found. This message uses the product name, unlike the solution control
    // one further down, which uses the program title.
    EXPECT_EQ(answers->lastMessage(), "Error reading " + IOFILES::SettingsState().SettingsFilePath +
                                          " custom graph preferences. " + Version::Texts().ProductName +
                                          " default graph preferences were used.\r\nCan't find heading [GRAPH PREFERENCES]");
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.Palette, 5);

    answers->messages.clear();
    writeSettings("TITLE\r\n[GRAPH PREFERENCES]\r\n");
    IOFILES::ReadGraphPreferences(nullptr, IOFILES::kSettingsFileOnly);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.Palette, 5);
}

// Each case is a small section read into a fresh record, with a check of only the fields that its
// keys affect.
TEST_F(PreferenceGroups, WorkspaceEdgeValues) {
    struct Case {
        const char* section;
        std::function<void(const WorkspacePreferences&)> check;
    };
    const Case cases[] = {
        {"WorkspaceColor=255",
         [](const WorkspacePreferences& w) {
             // The single WorkspaceColor key also sets the child, grandchild and optimized colours
             // when the section has no keys of their own.
             EXPECT_EQ(w.WorkspaceChildColor, 255);
             EXPECT_EQ(w.WorkspaceGrandChildColor, 255);
             EXPECT_EQ(w.WorkspaceOptimizedColor, 255);
         }},
        {"GridSize=0\r\nGridOn=-1", [](const WorkspacePreferences& w) { EXPECT_FALSE(w.GridOn); }},
        {"GridSize=2\r\nGridOn=-1\r\nGridLineStyle=1",
         [](const WorkspacePreferences& w) {
             // Together with the case before, this shows that the grid size decides: GridOn=-1
             // turns the grid on with size 2 but leaves it off with size 0.
             EXPECT_TRUE(w.GridOn);
             EXPECT_TRUE(w.ShowGridLines);
         }},
        {"Vary Thickness=2\r\nThickness Parameters=0.1,2,3,3", [](const WorkspacePreferences& w) { EXPECT_EQ(w.VaryThickness, 0); }},
        {"Pipe Thickness=4", [](const WorkspacePreferences& w) { EXPECT_EQ(w.FlowDirectionSymbol, 5); }},
        {"BackgroundPictureScaling=0", [](const WorkspacePreferences& w) { EXPECT_EQ(w.BackgroundPictureScaling, 1.0f); }},
        {"BackgroundPictureScaling=-2", [](const WorkspacePreferences& w) { EXPECT_EQ(w.BackgroundPictureScaling, 1.0f); }},
        {"Inflow=\r\nOutflow=  up", [](const WorkspacePreferences& w) {
             // A mark is one character. An empty value becomes a blank, and "  up" loses its
             // leading blanks and keeps only the "u".
             EXPECT_EQ(w.FlowMarkDown, " ");
             EXPECT_EQ(w.FlowMarkUp, "u");
         }},
        {"Thickness Parameters=1,2,3\r\nThick Units=inches\r\nClosed Pipe Style=1",
         [](const WorkspacePreferences& w) {
             // Three numbers where four are needed end the reading quietly. The maximum diameter
             // stays 0, and the well-formed units and pipe style below are not taken either, so
             // the style is 2 and not 1.
             EXPECT_EQ(w.ThicknessMaxDiameter, 0.0f);
             EXPECT_EQ(w.ThickUnits, "");
             EXPECT_EQ(w.ClosedPipeStyle, 2);
         }},
        {"Popup=False\r\nAutoAdjust=0\r\nReverseSelectBehavior=0",
         [](const WorkspacePreferences& w) {
             EXPECT_FALSE(w.Popup);
             EXPECT_FALSE(w.AutoAdjust);
             EXPECT_FALSE(w.ReverseSelectBehavior);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        WorkspacePreferences read;
        // Starts at 2 so that the 5 expected after "Pipe Thickness=4" cannot be a value left in
        // the record.
        read.FlowDirectionSymbol = 2;
        writeSettings(std::string("TITLE\r\n[WORKSPACE PREFERENCES]\r\n") + c.section + "\r\n \r\n");
        IOFILES::ReadWorkspacePreferences(read, IOFILES::kSettingsFileOnly);
        c.check(read);
    }
    EXPECT_TRUE(answers->messages.empty());
}

// The round trip can only notice a field that the writer or reader forgets if its value here
// differs from its default, so give any new field such a value. The fractions, such as 0.25 and
// 1.75, are exact in binary, which lets the records be compared with == after passing through
// text.
WorkspacePreferences everyWorkspaceFieldChanged() {
    WorkspacePreferences w;
    w.LabelFontName = "Tahoma", w.LabelFontSize = 9.5f, w.LabelFontBold = true, w.LabelFontItalic = true;
    w.LabelColor = 1, w.PipeLabelColor = 2, w.WorkspaceColor = 3, w.WorkspaceChildColor = 4;
    w.WorkspaceGrandChildColor = 5, w.WorkspaceOptimizedColor = 6, w.UndefinedColor = 7, w.PipeColor = 8;
    w.SelectColor = 9, w.ClosedJctColor = 10, w.WorkspaceGridColor = 11, w.GridLineStyle = 2, w.ShowGridLines = true;
    w.GridSize = 3, w.GridOn = true, w.ShowNameNumber = 3, w.PipeThickness = 5, w.ClosedPipeStyle = 1;
    w.VaryThickness = 2, w.ThicknessMinDiameter = 0.25f, w.ThicknessMaxDiameter = 2.5f, w.ThicknessMinWidth = 1.5f;
    w.ThicknessMaxWidth = 6.5f, w.ThickUnits = "inches", w.FlowDirectionSymbol = 0, w.UseClosedSymbols = false;
    w.ShowClosedJctBorder = false, w.ClosedSymbolPipes = "P", w.ClosedSymbolJunctions = "J";
    w.TransientSpecialConSymbol = "S", w.TransientDataSymbol = "D", w.GoalSeekVariableSymbol = "A";
    w.GoalSeekGoalSymbol = "B", w.IconSizePercent = 50, w.ShowFlowMarks = false, w.FlowMarkDown = "<";
    w.FlowMarkUp = ">", w.ReverseCtrl = false, w.UseShiftForLabels = true, w.JunctionLabelLocation = 6;
    w.IconSource = 1, w.AutoIncPipe = 10, w.AutoIncJct = 5, w.ReverseSelectBehavior = false, w.Popup = false;
    w.AutoAdjust = false, w.BackgroundPictureScaling = 1.75f;
    return w;
}

TEST_F(PreferenceGroups, EveryGroupWrittenToTheSettingsFileUnderACommaLocaleReadsBackEqual) {
    // With a decimal comma, 0.25 written in the user's locale would become "0,25" and split into
    // two fields of a comma-separated list. The file must keep the point whatever the locale.
    platform::ScopedLocale comma({',', '.'});
    writeSettings("TITLE\r\n");
    const WorkspacePreferences workspace = everyWorkspaceFieldChanged();
    ASSERT_TRUE(IOFILES::WriteWorkspacePreferences(workspace));
    // The limits go out as the reader takes them: diameters first.
    EXPECT_NE(settingsText().find("Thickness Parameters=0.25,2.5,1.5,6.5"), std::string::npos);

    GraphPreferencesRecord graph;
    graph.BackgroundColor = 3, graph.Palette = 1;
    // Only entries 1 to 10 are stored, so only these are set: thickness 1 to 10 and colours 14
    // down to 5. A value in entry 0 or above 10 would be lost and break the comparison of the
    // whole record.
    for (size_t i = 1; i <= 10; ++i) graph.GraphLineThickness[i] = static_cast<int16_t>(i), graph.GraphLineColor[i] = static_cast<int16_t>(15 - i);
    IOFILES::SettingsState().GraphPreferences = graph;
    ASSERT_TRUE(IOFILES::WriteGraphPreferences());

    SolutionControlRecord solution;
    COMPDATA::SetSolutionControlDefaults(solution);
    solution.PresAbsTol = 0.5f, solution.PresAbsTolUnits = "psia", solution.Method = 3, solution.Segments = 4.5f;
    solution.FlowBalance = false, solution.MachSize = 0.125f;
    ASSERT_TRUE(IOFILES::WriteSolutionPreferences(solution));

    OptimizationControlRecord goalSeek;
    ScenarioRecordDefaults::SetOptimizationDefaults(goalSeek, true);
    for (size_t i = 1; i < goalSeek.GradientInfo.size(); ++i) goalSeek.GradientInfo[i].Value = 0.5 * static_cast<double>(i);
    ASSERT_TRUE(IOFILES::WriteGoalSeekPreferences(goalSeek));

    WorkspacePreferences workspaceRead;
    // Clears what was set for writing; otherwise the graph comparison would succeed without
    // anything being read.
    IOFILES::SettingsState().GraphPreferences = GraphPreferencesRecord{};
    IOFILES::ReadWorkspacePreferences(workspaceRead, IOFILES::kSettingsFileOnly);
    // The graph reading gets the same workspace record because its section may carry flow symbols.
    // It must leave the workspace values just read as they are.
    IOFILES::ReadGraphPreferences(&workspaceRead, IOFILES::kSettingsFileOnly);
    SolutionControlRecord solutionRead;
    COMPDATA::SetSolutionControlDefaults(solutionRead);
    IOFILES::ReadSolutionPreferences(solutionRead);
    OptimizationControlRecord goalSeekRead;
    ScenarioRecordDefaults::SetOptimizationDefaults(goalSeekRead, true);
    IOFILES::ReadGoalSeekPreferences(goalSeekRead);

    EXPECT_EQ(workspaceRead, workspace);
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences, graph);
    EXPECT_EQ(solutionRead, solution);
    EXPECT_EQ(goalSeekRead, goalSeek);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(PreferenceGroups, AGraphSectionChangesTheListedSeriesOnly) {
    writeSettings("TITLE\r\n[GRAPH PREFERENCES]\r\nGraphLineColor=3,3,3,3\r\nPipes=Z\r\n \r\n");
    WorkspacePreferences workspace;
    IOFILES::ReadGraphPreferences(&workspace, IOFILES::kSettingsFileOnly);
    // Four numbers are listed, so entries 1 to 4 become 3 and the rest keep their defaults. The
    // array of defaults below counts from 0, so entry 5 is compared with defaults[4], which is 6.
    for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineColor[i], 3);
    const int16_t defaults[] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
    for (size_t i = 5; i <= 10; ++i) EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineColor[i], defaults[i - 1]);
    EXPECT_EQ(workspace.ClosedSymbolPipes, "Z");
    // A reading for no model takes the graph values alone.
    IOFILES::SettingsState().GraphPreferences = GraphPreferencesRecord{};
    IOFILES::ReadGraphPreferences(nullptr, IOFILES::kSettingsFileOnly);
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineColor[1], 3);
}

// The start-up's graph step reading the settings for a model beside the document's gives the symbols to that model.
TEST_F(PreferenceGroups, TheGraphStepGivesTheFlowSymbolsToTheModelItReadsFor) {
    writeSettings("TITLE\r\n[GRAPH PREFERENCES]\r\nPipes=Z\r\nJunctions=Y\r\n \r\n");
    testsupport::ModelOfItsOwn second;
    WorkspacePreferences& document = DocumentPieces().Pipes.WorkspacePrefs;
    // A copy, not a reference, so that a symbol wrongly written to the document's model shows up
    // as a difference.
    const WorkspacePreferences documentBefore = document;
    IOFILES::ProgramSettingsSteps(second.model).Read(IOFILES::SettingsStep::GraphGroup, IOFILES::kSettingsFileOnly);
    EXPECT_EQ(second.model.WorkspacePrefs().ClosedSymbolPipes, "Z");
    EXPECT_EQ(second.model.WorkspacePrefs().ClosedSymbolJunctions, "Y");
    EXPECT_EQ(document, documentBefore);
}

TEST_F(PreferenceGroups, ScenarioControlGroupsWithoutTheirSectionKeepWhatTheCallerGave) {
    writeSettings("TITLE\r\n[TRANSIENT CONTROL]\r\nTime Step=2\r\nTimeStepUnits=minutes\r\n \r\n");
    SolutionControlRecord solution;
    // No defaults are loaded here: the 4 stands for whatever the caller had, and a missing section
    // must not touch it.
    solution.Method = 4;
    IOFILES::ReadSolutionPreferences(solution);
    EXPECT_EQ(solution.Method, 4);
    TransientControlRecord transient;
    COMPDATA::SetTimeControlDefaults(transient);
    IOFILES::ReadTransientControlPreferences(transient);
    // The step is converted by its units: 2 minutes become 120 seconds.
    EXPECT_EQ(transient.TimeStepSeconds, 120.0f);

    // Now the heading exists but is empty, so the fallback runs and replaces the caller's 4 with
    // the default method, 5.
    writeSettings("TITLE\r\n[Solution Preferences]\r\n[VQK Preferences]\r\nVQK Data1=3\r\n");
    IOFILES::ReadSolutionPreferences(solution);
    EXPECT_EQ(answers->lastMessage(),
              "Error reading " + IOFILES::SettingsState().SettingsFilePath + " custom solution control preferences. " +
                  Version::Texts().AppTitle + " default solution control preferences were used.\r\nCan't find heading [Solution Preferences]");
    EXPECT_EQ(solution.Method, 5);
}

}  // namespace
}  // namespace settings_test

namespace settings_test {
namespace {

// Adds nothing to the fixture; it gives the visual report test a suite name of its own with the
// same set-up.
class VisualReportPreferencesSection : public PreferenceGroups {};

TEST_F(VisualReportPreferencesSection, TheSettingsSectionRoundTripsTheUsersDefaults) {
    // The old section has a value that must disappear, and a second section follows it to show
    // that the replacement stops at the section's end.
    writeSettings("TITLE\r\n[VISUAL PREFERENCES]\r\nVRNumDigits= 9\r\n \r\n[Solution Preferences]\r\nMethod=3\r\n \r\n");
    const Model model = OpenModel();
    VisualReportControlRecord written;
    ScenarioRecordDefaults::SetVisualReportDefaults(written, model.WorkspacePrefs());
    written.NumDigits = 4, written.ShowGrid() = -1, written.LegendFont = {"Courier New", 10.5f, -1, 0};
    // The lists are filled from index 1 with a 0 in front, so the single colour level 75.25 is
    // stored as {0, 75.25}.
    written.ColorMap(1).NumColorMaps = 1, written.ColorMap(1).Param = 4, written.ColorMap(1).Units = "psia";
    written.ColorMap(1).Values = {0, 75.25f}, written.ColorMap(1).Operations = {0, 3}, written.ColorMap(1).Colors = {0, 255};
    written.PipeOutput = {2, {0, 4, 2}};
    ASSERT_TRUE(IOFILES::WriteVisualReportPreferences(written));
    EXPECT_EQ(settingsText().find("VRNumDigits= 9"), std::string::npos);  // the old section replaced
    EXPECT_NE(settingsText().find("[Solution Preferences]"), std::string::npos);

    VisualReportControlRecord read;
    // 1 is neither the 4 written nor the 9 of the replaced section, so a reading that did nothing
    // could not compare equal.
    read.NumDigits = 1;
    IOFILES::ReadVisualReportPreferences(model.Files(), model.WorkspacePrefs(), IOFILES::kSettingsFileOnly, read);
    EXPECT_EQ(read, written);
    EXPECT_TRUE(answers->messages.empty());
}

}  // namespace
}  // namespace settings_test
