/*
 * Checks a junction's life outside a run: construction from a model's preferences, naming and
 * labels, icon size and elevation, the defined checks, setting the type, and renumbering. Fakes
 * stand in for the objects a junction reports to; several write to one LinkJournal, so a test can
 * compare both which calls were made and their order. Links are set for the length of a test by
 * scoped objects. The load flag recurs throughout: while it is set, a junction takes new values
 * without telling most of those objects.
 */
#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "foundation/ScopedValue.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

using CJctCommonTest = JunctionTest;

// Shows the state before any type is set: JctType is 0, there is no type object, and the special
// condition is -1, which InitializeJctType later turns into 0.
TEST_F(CJctCommonTest, ConstructorDefaults) {
    // ShowNameNumber has to be set before the junction is made, because the constructor reads it.
    // The value 3 turns on bits 1 and 2 of ShowOnVR, giving 27 in all.
    settings.WorkspacePrefs.ShowNameNumber = 3;
    CJctCommon jct(settings);
    EXPECT_EQ(jct.JctType, 0);
    EXPECT_EQ(jct.JctDataVersion, -1);
    EXPECT_EQ(jct.SpecialCondition(), -1);
    EXPECT_EQ(jct.ImageSize(), -1.0f);
    EXPECT_EQ(jct.ElevationUnits(), "None");
    EXPECT_EQ(jct.ElevationOut(), 1e31f);
    EXPECT_EQ(jct.NumCostMults(), 3);
    EXPECT_EQ(jct.GetCostMult(2), 100.0f);
    EXPECT_TRUE(jct.IsAllCostDBsSelected(false));
    // Bits 1, 2, 4 and 5 (counted from 1).
    EXPECT_EQ(jct.ShowOnVR, 1 + 2 + 8 + 16);
    EXPECT_EQ(jct.SpecificJunctionType(), nullptr);
}

// A new junction of a model takes that model's preferences (unlike the built-in ones); one outside any model takes
// the built-in ones.
TEST_F(CJctCommonTest, ANewJunctionTakesThePreferencesOfItsModel) {
    // Label contents, font (name, size, bold, italic) and colour, and a preset elevation.
    const auto prefer = [](PipesModelSettings& model, int16_t show, const char* font, float size, bool bold,
                           bool italic, int32_t colour, float elevation, const char* units) {
        model.WorkspacePrefs.ShowNameNumber = show;
        model.WorkspacePrefs.LabelFontName = font;
        model.WorkspacePrefs.LabelFontSize = size;
        model.WorkspacePrefs.LabelFontBold = bold;
        model.WorkspacePrefs.LabelFontItalic = italic;
        model.WorkspacePrefs.LabelColor = colour;
        model.ParameterPrefs.ElevationSpecified = 1;
        model.ParameterPrefs.DefaultElevation = elevation;
        model.ParameterPrefs.DefaultElevationUnits = units;
    };
    // These values are chosen to differ from the built-in ones, so a junction that ignored its
    // model's preferences would fail in nearly every column.
    prefer(settings, 0, "Courier New", 9.0f, true, false, 222, 3.5f, "meters");

    struct Case {
        const char* model;
        const PipesModelSettings* settings;
        int16_t showNameNum, showOnVR;
        const char* font;
        float size;
        // The junction holds these flags as -1 for true and 0 for false, so bold = true in the
        // preferences is expected as -1, not 1.
        int16_t bold, italic;
        int32_t colour;
        float elevation;
        const char* elevationUnits;
    };
    const Case cases[] = {
        // ShowOnVR: bit 4 always, bit 5 with the full workspace display, bits 1 and 2 as the label shows.
        {"its own", &settings, 0, 8 + 16, "Courier New", 9.0f, -1, 0, 222, 3.5f, "meters"},
        {"none", nullptr, 1, 1 + 8 + 16, "Arial", 8.0f, 0, 0, 0, 0.0f, "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // A case without settings uses the default constructor, which must give the built-in
        // values even though the fixture's settings were changed above.
        const auto jct = c.settings ? std::make_unique<CJctCommon>(*c.settings) : std::make_unique<CJctCommon>();
        EXPECT_EQ(jct->ShowNameNum, c.showNameNum);
        EXPECT_EQ(jct->ShowOnVR, c.showOnVR);
        EXPECT_EQ(jct->WSLabelFontName.str(), c.font);
        EXPECT_EQ(jct->WSLabelFontSize, c.size);
        EXPECT_EQ(jct->WSLabelFontBold, c.bold);
        EXPECT_EQ(jct->WSLabelFontItalic, c.italic);
        EXPECT_EQ(jct->WSLabelColor, c.colour);
        EXPECT_EQ(jct->Elevation(), c.elevation);
        EXPECT_EQ(jct->ElevationUnits(), c.elevationUnits);
    }
}

TEST_F(CJctCommonTest, NameSplitsIntoTwoLabelLines) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    // A name of more than 10 characters is cut at a blank, and that blank is dropped: "Main Header
    // Line" has 16 characters and gives "Main" and "Header Line". Without a blank the name stays
    // whole, however long it is.
    const Case cases[] = {
        {"Main Header Line", "Main", "Header Line"},
        {"Ab Cd E Fg", "Ab Cd E Fg", ""},       // exactly 10 characters stay on one line
        {"Longnamewithoutblank", "Longnamewithoutblank", ""},
        {"Compressor Station", "Compressor", "Station"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        CJctCommon jct;
        jct.Name(c.name);
        jct.SplitNameLines();
        EXPECT_EQ(jct.FirstNameLine, c.first) << c.name;
        EXPECT_EQ(jct.SecondNameLine, c.second) << c.name;
    }
}

TEST_F(CJctCommonTest, NameSetterBlanksLineBreaksAndCommas) {
    LinkJournal journal;
    FakeWorkspace workspace(journal);
    Link<JctWorkspace>::Scoped scope(&workspace);
    CJctCommon jct;
    // The comma, the carriage return and the line feed become one blank apiece, which makes the
    // three blanks in the result. The blanks at both ends are trimmed.
    jct.Name("  Inlet,\r\nHeader ");
    EXPECT_EQ(jct.Name(), "Inlet   Header");
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);
    // The junction has not been numbered yet, hence J0.
    EXPECT_EQ(journal.calls, std::vector<std::string>{"label J0 moved"});
    PipesState().WorkspaceRedrawNeeded = false;
    // Setting the name it already has must not ask for a redraw, so the flag is lowered first to
    // make a new request visible.
    jct.Name("Inlet   Header");
    EXPECT_FALSE(PipesState().WorkspaceRedrawNeeded);
    // While the load flag is set the name changes without a call to the workspace, so the journal
    // keeps its single entry.
    jct.SetLoadFlagForObj(true);
    jct.Name("Other");
    EXPECT_EQ(journal.calls.size(), 1u);
}

TEST_F(CJctCommonTest, IconSizeCodes) {
    struct Case {
        float code;
        float size;
        float codeAfter;
    };
    // Code -1 is the default size of the junction's model.
    PipesModelSettings model;
    model.WorkspacePrefs.IconSizePercent = 50;
    // Sizes are fractions of 480: code 1 is three quarters, 2 a half, 3 a quarter, 4 double and 5
    // one and a half. Code -1 takes the model's 50 percent, so 240. Anything else, including 2.5
    // and NaN, is stored as -1.
    const Case cases[] = {{0, 480, 0}, {1, 360, 1}, {2, 240, 2}, {3, 120, 3}, {4, 960, 4}, {5, 720, 5}, {-1, 240, -1}, {9, 240, -1},
                          {1e31f, 240, -1}, {-1e31f, 240, -1}, {2.5f, 240, -1},
                          {std::numeric_limits<float>::quiet_NaN(), 240, -1}};
    for (const Case& c : cases) {
        CJctCommon jct(model);
        // A temporary object skips the re-centring, which the next test covers, so only the size
        // matters here.
        jct.ThisIsATempObj = true;
        jct.ImageSize(c.code);
        EXPECT_FLOAT_EQ(jct.JctIconSize(), c.size) << c.code;
        EXPECT_EQ(jct.ImageSize(), c.codeAfter) << c.code;
    }
}

TEST_F(CJctCommonTest, ImageSizeKeepsTheIconCentreUnlessTemporary) {
    for (bool temporary : {false, true}) {
        CJctCommon jct;
        // The starting size is set before the position, since a later change of size would move
        // the icon.
        jct.ImageSize(0);
        jct.ImageLeft(1000);
        jct.ImageTop(2000);
        jct.ThisIsATempObj = temporary;
        jct.ImageSize(2);
        // Going from 480 to 240 frees 240 in each direction, and half of that, 120, is added to
        // left and top so that the centre stays put. A temporary object keeps its corner instead.
        EXPECT_EQ(jct.ImageLeft(), temporary ? 1000 : 1120);
        EXPECT_EQ(jct.ImageTop(), temporary ? 2000 : 2120);
    }
}

TEST_F(CJctCommonTest, ElevationUnitsAndFeet) {
    CJctCommon jct;
    jct.Elevation(10);
    // A value without units counts as 0 feet. Once the units are meters the same 10 gives 10 *
    // 3.28084 = 32.8084.
    EXPECT_EQ(jct.JctElevation(1), 0.0f);
    jct.ElevationUnits("meters");
    EXPECT_NEAR(jct.JctElevation(1), 32.8084f, 1e-3);
    // "NA" is stored as "None", so the elevation reads as 0 again and stays so even when a new
    // value is set.
    jct.ElevationUnits("NA");
    EXPECT_EQ(jct.ElevationUnits(), "None");
    EXPECT_EQ(jct.JctElevation(1), 0.0f);
    jct.Elevation(20);
    EXPECT_EQ(jct.JctElevation(1), 0.0f);
    // The second end has its own elevation only while this flag is on. When it is switched off,
    // end 2 answers with the first elevation, 20, and not with the 5 still stored.
    jct.SecondElevationUsed = true;
    jct.ElevationUnits("feet");
    jct.ElevationOut(5);
    EXPECT_EQ(jct.JctElevation(1), 20.0f);
    EXPECT_EQ(jct.JctElevation(2), 5.0f);
    jct.SecondElevationUsed = false;
    EXPECT_EQ(jct.JctElevation(2), 20.0f);
}

TEST_F(CJctCommonTest, NumberAndNameAndLabelText) {
    auto tank = junction(2, 12);
    tank->SetLoadFlagForObj(true);
    EXPECT_EQ(tank->Name(), "Tank");
    // Mode 2 leaves out a name that is just the type's default, "Tank", while mode 1 shows it. Any
    // other name appears in mode 2 as well, and an empty one leaves only the number.
    EXPECT_EQ(tank->NumberAndName(true, 2, true), "J12");
    EXPECT_EQ(tank->NumberAndName(false, 1, false), "12 (Tank)");
    tank->Name("Inlet");
    EXPECT_EQ(tank->NumberAndName(true, 2, true), "J12  (Inlet)");
    tank->Name("");
    EXPECT_EQ(tank->NumberAndName(false, 2, false), "12");
    EXPECT_EQ(tank->JctLabelText(WorkspacePreferences{}), "J12");
}

// The flow marks are those of the preferences handed, the junction's model's; a new number or name, which comes
// with no preferences at hand, keeps the marks the label was last given.
TEST_F(CJctCommonTest, LabelFlowMarksAreTheModelsAndARenumberKeepsThem) {
    // The real flow type must be registered before the junction is made, because the label gets
    // its marks from that type.
    JctTypeFactory::Scoped flowKnown{code(JctTypeCode::AssignedFlow), &MakeJctFlowKnown};
    auto jct = junction(code(JctTypeCode::AssignedFlow), 7);
    auto& type = dynamic_cast<CJctFlowKnown&>(*jct->SpecificJunctionType());
    type.FlowValue = 2.0f;
    WorkspacePreferences marked;
    marked.ShowFlowMarks = true;
    marked.FlowMarkDown = "(in)";
    marked.FlowMarkUp = "(out)";
    WorkspacePreferences plain = marked;
    plain.ShowFlowMarks = false;
    struct Case {
        const WorkspacePreferences* prefs;
        int16_t position;
        // Inflow takes FlowMarkDown and position 1 takes FlowMarkUp. With ShowFlowMarks off there
        // is no mark, although both texts are still filled in.
        const char* text;
    } cases[] = {{&marked, FlowKnownPosition::Inflow, "J7 (in)"}, {&marked, 1, "J7 (out)"}, {&plain, 0, "J7"}};
    for (const Case& c : cases) {
        type.PositionCode = c.position;
        jct->UpdateJctLabel(*c.prefs, false);
        EXPECT_EQ(jct->LabelText, c.text) << c.position;
        EXPECT_EQ(jct->JctLabelText(*c.prefs), c.text);
    }
    type.PositionCode = FlowKnownPosition::Inflow;
    jct->UpdateJctLabel(marked, false);
    JunctionsModelModuleState junctions;
    // Neither the empty junction list nor the call carries preferences, so the mark can only come
    // from what the label was last given.
    jct->Number(junctions, nullptr, 12);
    EXPECT_EQ(jct->LabelText, "J12 (in)");
    jct->Name("Feed");
    EXPECT_EQ(jct->LabelText, "J12 (in)");
    EXPECT_EQ(jct->FirstNameLine, "Feed");
    // A copy takes its source's marks with its own number.
    auto copy = junction(code(JctTypeCode::AssignedFlow), 3);
    copy->CopyMeFrom(*jct, 0, nullptr);
    // Only the part from the first blank on is compared, so the check is about the mark and not
    // about the number in front of it.
    EXPECT_EQ(copy->LabelText.substr(copy->LabelText.find(' ')), " (in)");
    jct->UpdateJctLabel(plain, false);
    // The last label update had marks switched off, and the renumbering keeps that too.
    jct->Number(junctions, nullptr, 13);
    EXPECT_EQ(jct->LabelText, "J13");
}

TEST_F(CJctCommonTest, IsJctDefinedResults) {
    struct Case {
        bool unitsDefined;
        bool propertiesComplete;
        int pipes;
        bool extended;
        int16_t result;
        bool defined;
    };
    // -1 is complete and 0 undefined. With extended checking, a junction lacking only pipes gives
    // 1 and one lacking only elevation units gives 2, and both still set Defined. Without it,
    // those same gaps give 0. Incomplete properties give 0 even with extended checking.
    const Case cases[] = {
        {true, true, 1, false, -1, true},  {true, true, 0, true, 1, true},   {true, true, 0, false, 0, false},
        {false, true, 1, true, 2, true},   {false, true, 1, false, 0, false}, {true, false, 1, true, 0, false},
    };
    for (const Case& c : cases) {
        auto jct = junction(1);
        if (c.unitsDefined) jct->ElevationUnits("feet");
        typeOf(*jct).PropertiesComplete = c.propertiesComplete;
        if (c.pipes > 0) {
            // The fake link has to know the pipe before the junction can connect to it.
            pipes.add(5);
            jct->AddPipe(5, false, false);
        }
        EXPECT_EQ(jct->IsJctDefined(nullptr, c.extended, false), c.result) << c.unitsDefined << c.propertiesComplete << c.pipes;
        EXPECT_EQ(jct->Defined, c.defined);
    }
}

TEST_F(CJctCommonTest, AnErrorInsideTheTypeChecksLeavesTheJunctionUndefined) {
    auto jct = junction(1);
    jct->ElevationUnits("feet");
    pipes.add(5);
    jct->AddPipe(5, false, false);
    // Establishes that the junction is complete first, so the 0 below can only be due to the
    // exception.
    ASSERT_EQ(jct->IsJctDefined(nullptr, false, false), -1);
    typeOf(*jct).ThrowInChecks = true;
    // The exception must not leave IsJctDefined, and the earlier Defined = true must not survive
    // it.
    EXPECT_EQ(jct->IsJctDefined(nullptr, true, false), 0);
    EXPECT_FALSE(jct->Defined);
}

TEST_F(CJctCommonTest, CheckListUpdatedOnlyForAChangeToCompleteOrUndefined) {
    FakeChecklist checklist;
    ModelChecklistLink::Scoped scope(&checklist);
    auto jct = junction(1);
    jct->ElevationUnits("feet");
    pipes.add(5);
    jct->AddPipe(5, false, false);
    // Three checks make two updates: the first turns the junction complete, the second finds no
    // change and reports nothing, and the third follows the loss of the elevation units.
    jct->IsJctDefined(nullptr, false, true);
    jct->IsJctDefined(nullptr, false, true);
    jct->ElevationUnits("None");
    jct->IsJctDefined(nullptr, false, true);
    ASSERT_EQ(checklist.updates.size(), 2u);
    EXPECT_EQ(checklist.updates[0], std::make_pair(int16_t{1}, true));
    EXPECT_EQ(checklist.updates[1], std::make_pair(int16_t{1}, false));
}

TEST_F(CJctCommonTest, DefinedItemLinesOfJunctionAndType) {
    auto jct = junction(1);
    // The lines report the findings of the last check, so it has to run before they are read.
    jct->IsJctDefined(nullptr, false, false);
    std::vector<std::string> lines;
    int16_t line = 0;
    do {
        std::string text;
        // The line number goes in and out. Starting from 0, each call moves it to the next line
        // and fills the text, and it returns to 0 after the last line, which ends the loop.
        jct->GetPropertyDefinedString(line, 2, false, text);
        if (line > 0) lines.push_back(std::to_string(line) + " " + text);
    } while (line > 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"1 Elevation = Undefined", "2 Pipe Connections = Undefined",
                                               "3 Properties = Defined"}));
    // Starting at -1 asks for a count rather than a line; the answer comes back in the same
    // variable.
    int16_t counted = -1;
    std::string text;
    jct->GetPropertyDefinedString(counted, 0, true, text);
    EXPECT_EQ(counted, 2);  // the two undefined lines
    EXPECT_EQ(jct->ShowSpecWindowStatus(nullptr), (std::vector<std::string>{" 1)   Elevation", " 2)   Pipe Connections"}));
}

TEST_F(CJctCommonTest, InitializeJctTypeCompressorAndUnnamedCode) {
    // Read when the compressor's type is set, so the preference has to be there before the
    // junction is made.
    JunctionsProgramState().JctPreferences.CompressorDesignFactor = 1.25f;
    auto compressor = junction(17);
    // A compressor has one cost multiplier more than the three of an untyped junction. It sits in
    // position 4, has type 9 and starts at 100 like the others.
    EXPECT_EQ(compressor->NumCostMults(), 4);
    EXPECT_EQ(compressor->CostMultTypeAt(4), 9);
    EXPECT_EQ(compressor->GetCostMult(9), 100.0f);
    EXPECT_TRUE(compressor->IsAllCostDBsSelected(true));
    EXPECT_EQ(compressor->DesignFactor, 1.25f);
    EXPECT_EQ(compressor->Name(), "Compressor/Fan");
    EXPECT_NE(compressor->JCompressor(), nullptr);
    EXPECT_EQ(compressor->JValve(), nullptr);

    auto valve = junction(8);
    pipes.add(3);
    valve->AddPipe(3, false, false);
    // No type object exists for code 18. The code is stored all the same, the old type object
    // goes, and the name and the connected pipe are kept.
    valve->InitializeJctType(18);
    EXPECT_EQ(valve->JctType, 18);
    EXPECT_EQ(valve->SpecificJunctionType(), nullptr);
    EXPECT_EQ(valve->Name(), "Valve");
    EXPECT_EQ(valve->SpecialCondition(), 0);
    EXPECT_EQ(valve->JctDataVersion, 2);
    EXPECT_EQ(valve->NumberOfPipes(), 1);
    EXPECT_EQ(valve->GetJctTypeVerNum(0), 0);
}

TEST_F(CJctCommonTest, InitializeJctTypeDropsThePipeLists) {
    auto jct = junction(1, 4);
    pipes.add(3);
    jct->AddPipe(3, true, false);
    jct->InitializeJctType(2);
    // Both lists are emptied, the junction's own and the one in its type object. The pipe isn't
    // told, so detaching it is left to the caller.
    EXPECT_EQ(jct->NumberOfPipes(), 0);
    EXPECT_EQ(typeOf(*jct).NumJctTypePipes, 0);
    EXPECT_EQ(pipes.at(1).downLabel, 4);  // the pipe still refers to the junction
}

TEST_F(CJctCommonTest, SetInteralToJctTypeOnTheTemplate) {
    CreateTemplateJct();
    CJctCommon& jct = *JunctionsProgramState().TemplateJct;
    // A code without a type object is refused, and the template keeps having none selected.
    EXPECT_FALSE(jct.SetInteralToJctType(22, false));
    EXPECT_EQ(jct.SpecificJunctionType(), nullptr);
    // With false only the selected type object changes; JctType and the pipe limit stay at 0. With
    // true, as below, the junction also takes on the code, the limit of 25 pipes and the data
    // version.
    EXPECT_TRUE(jct.SetInteralToJctType(8, false));
    EXPECT_EQ(jct.SpecificJunctionType(), jct.JValve());
    EXPECT_EQ(jct.JctType, 0);
    EXPECT_EQ(jct.MaxNumPipes(), 0);
    EXPECT_TRUE(jct.SetInteralToJctType(2, true));
    EXPECT_EQ(jct.JctType, 2);
    EXPECT_EQ(jct.MaxNumPipes(), 25);
    EXPECT_EQ(jct.JctDataVersion, 2);
    // The template holds an object for exactly those codes from 1 to 27 that COMPDATA names.
    for (int16_t jctType = 1; jctType <= 27; ++jctType)
        EXPECT_EQ(jct.TypedObject(jctType) != nullptr, COMPDATA::NamesJctType(jctType)) << jctType;
}

TEST_F(CJctCommonTest, RenumberingTellsEveryRegisterInOrder) {
    LinkJournal journal;
    FakeTagRegister tags(journal);
    FakeScenarios scenarios(journal);
    FakeBookmarks bookmarks(journal);
    FakeGroups groups(journal);
    FakeGoalSeek goalSeek(journal);
    FakeIconManager icons(journal);
    FakeWorkspace workspace(journal);
    Link<JctTagRegister>::Scoped s1(&tags);
    Link<JctScenarios>::Scoped s2(&scenarios);
    ModelBookmarksLink::Scoped s3(&bookmarks);
    ModelGroupsLink::Scoped s4(&groups);
    // The goal-seek reference is a plain pointer in the shared junction list, so it is set through
    // ScopedValue, which puts the old one back before goalSeek is destroyed.
    const ScopedValue<GoalSeekTags*> s5(junctionList.GoalSeekReferences, &goalSeek);
    Link<JctIconManager>::Scoped s6(&icons);
    Link<JctWorkspace>::Scoped s7(&workspace);
    JunctionsProgramState().JctPreferences.IconMode = 2;
    auto jct = junction(1, 7, 3);
    // The name is set under the load flag so that the naming stays quiet. The flag must be off
    // again for the renumbering, or most of the registers would not be told.
    jct->SetLoadFlagForObj(true);
    jct->Name("Inlet");
    jct->SetLoadFlagForObj(false);
    jct->WSLabelIndex = 4;
    pipes.add(11);
    pipes.add(12);
    jct->AddPipe(11, false, false);
    // The sign is the pipe's direction at the junction. It reaches the pipes as a separate 1 or -1
    // beside the number, as the expected calls show.
    jct->AddPipe(-12, false, false);
    journal.calls.clear();

    // Number 7 is the one it already has, so nobody is told.
    jct->Number(junctionList, nullptr, 7);
    EXPECT_TRUE(journal.calls.empty());

    jct->Number(junctionList, nullptr, 9);
    // The whole list is compared, so the order counts as well as the calls. A register added to
    // the renumbering has to be given its place here too.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"tags 7->9 Base 1", "scenario 1 7->9 Inlet 1",
                                                       "children Base 1 7->9", "bookmarks 1 7->9", "groups 1 7->9",
                                                       "goalseek 1 7->9", "label tag 4 9", "icons 7->9",
                                                       "label J9 moved"}));
    EXPECT_EQ(pipes.calls, (std::vector<std::string>{"UpdateJctTag 11 1 9 3 only", "UpdateJctTag 12 -1 9 3 only"}));
    EXPECT_EQ(jct->Number(), 9);

    journal.calls.clear();
    pipes.calls.clear();
    scenarios.usedInParents = true;
    // Under the load flag only the label tag, the icons and the two pipes follow the new number.
    // The flag is also what allows Number to be called without a junction list.
    jct->SetLoadFlagForObj(true);
    jct->Number(10);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"label tag 4 10", "icons 9->10"}));
    EXPECT_EQ(pipes.calls.size(), 2u);
    EXPECT_EQ(jct->Number(), 10);
}

TEST_F(CJctCommonTest, ChangeJctParamsStatuses) {
    struct Case {
        int32_t id;
        int32_t code;
        float value;
        int16_t intValue;
        int32_t status;
    };
    // The cases run in order on one junction, so they build on each other: code 1 sets the
    // elevation to 12 and code 2 adds 3, which gives the 15 checked below. Calls with a status
    // other than 0 leave these values alone.
    const Case cases[] = {
        {1, 1, 12.0f, 0, 0}, {1, 2, 3.0f, 0, 0}, {1, 11, 3.0f, 0, 5}, {2, 1, 1.0f, 0, 3}, {3, 1, 0.0f, 0, 4},
        {3, 3, 50.0f, 0, 0}, {4, 11, 0, 1, 2}, {999, 1, 1.0f, 0, 2},
    };
    auto jct = junction(8);
    for (const Case& c : cases)
        EXPECT_EQ(jct->ChangeJctParams(c.id, c.code, c.value, c.intValue, ""), c.status) << c.id << "/" << c.code;
    EXPECT_EQ(jct->Elevation(), 15.0f);
    EXPECT_EQ(jct->DesignFactor, 1.5f);
    auto tank = junction(2);
    // The same request gives status 2 on the valve and 4 here, so the answer depends on the
    // junction's type.
    EXPECT_EQ(tank->ChangeJctParams(4, 11, 0, 1, ""), 4);
}

TEST_F(CJctCommonTest, ErrorArray) {
    CJctCommon jct;
    // Errors are read back counting from 1, so the second text is at 2, and an index past the end
    // gives an empty text.
    EXPECT_EQ(jct.AddStringToErrorArray("first"), 0);
    jct.AddStringToErrorArray("second");
    EXPECT_EQ(jct.GetNumErrorArray(), 2);
    EXPECT_EQ(jct.GetErrorArray(2), "second");
    EXPECT_EQ(jct.GetErrorArray(3), "");
    jct.ClearErrorArray();
    EXPECT_EQ(jct.GetNumErrorArray(), 0);
}

TEST_F(CJctCommonTest, RenumberingMovesTheRawDataReference) {
    LinkJournal journal;
    FakeScenarios scenarios(journal);
    Link<JctScenarios>::Scoped scope(&scenarios);
    CRawDataManager rawData;
    rawData.CreateRawDataSet("RDS1");
    // The reference is filed under the scenario the fake reports as current and under the old
    // number, so that the renumbering can find it.
    rawData.AddRawDataReference("RDS1", 7, scenarios.CurrentScenarioIndex(), kJunctionObjectKind);
    auto jct = junction(8, 7);
    jct->RawDataFileName = "RDS1";
    jct->Number(junctionList, &rawData, 9);
    EXPECT_TRUE(rawData.IsObjectReferenced("RDS1", 9));
    EXPECT_FALSE(rawData.IsObjectReferenced("RDS1", 7));
    // While loading, and with no raw data sets handed over, the number becomes 11 but the
    // reference stays with 9.
    jct->SetLoadFlagForObj(true);
    jct->Number(11);
    EXPECT_TRUE(rawData.IsObjectReferenced("RDS1", 9));
}

// The reference moves in the raw data sets handed, those of the junction's model, and nowhere else: not in the
// sets of the pipes in force.
TEST_F(CJctCommonTest, RenumberingMovesTheReferenceInTheSetsHanded) {
    LinkJournal journal;
    FakeScenarios scenarios(journal);
    Link<JctScenarios>::Scoped scope(&scenarios);
    const int16_t scenario = scenarios.CurrentScenarioIndex();
    // The sets the junction's pipe link answers stand for another model, which keeps its reference.
    CRawDataManager linked;
    linked.CreateRawDataSet("RDS1");
    linked.AddRawDataReference("RDS1", 7, scenario, kJunctionObjectKind);
    // The link offers these sets as a decoy: a renumbering that looked there, and not at the sets
    // it was handed, would move the wrong reference.
    pipes.rawData = &linked;
    CRawDataManager held;
    held.CreateRawDataSet("RDS1");
    held.AddRawDataReference("RDS1", 7, scenario, kJunctionObjectKind);
    auto jct = junction(8, 7);
    jct->RawDataFileName = "RDS1";
    jct->Number(junctionList, &held, 9);
    EXPECT_TRUE(held.IsObjectReferenced("RDS1", 9));
    EXPECT_FALSE(held.IsObjectReferenced("RDS1", 7));
    EXPECT_TRUE(linked.IsObjectReferenced("RDS1", 7));
    EXPECT_FALSE(linked.IsObjectReferenced("RDS1", 9));
    // linked is local to this test while pipes belongs to the fixture, so the pointer is cleared
    // before its target goes.
    pipes.rawData = nullptr;
}

// A renumbering needs the junction's list, so that the junctions linked to its old number follow; a junction being
// made takes its number without one.
TEST_F(CJctCommonTest, OnlyAJunctionBeingMadeIsNumberedWithoutItsList) {
    auto jct = junction(8, 7);
    EXPECT_THROW(jct->Number(9), std::logic_error);
    // The exception comes before the number is changed, so a refused renumbering leaves the
    // junction as it was.
    EXPECT_EQ(jct->Number(), 7);
    EXPECT_NO_THROW(jct->Number(7)) << "the number it has is no renumbering";
    // The load flag marks a junction that is still being made, and that lifts the need for a list.
    jct->SetLoadFlagForObj(true);
    jct->Number(9);
    EXPECT_EQ(jct->Number(), 9);
}

TEST_F(CJctCommonTest, JunctionStateOnlyForValvesAndCompressors) {
    for (int16_t jctType : {1, 2, 8, 9, 10, 17, 21, 26}) {
        auto jct = junction(jctType);
        jct->PutJctState(2);
        // Codes 8, 9, 10, 17 and 21 keep a state; for the others the 2 is dropped, and the type
        // object isn't given it either.
        const bool hasState = jctType == 8 || jctType == 9 || jctType == 10 || jctType == 17 || jctType == 21;
        EXPECT_EQ(jct->GetJctState(), hasState ? 2 : 0) << jctType;
        EXPECT_EQ(typeOf(*jct).state, hasState ? 2 : 0) << jctType;
    }
    // Without a type object the state reads as 0, whereas the CdA value is held by the junction
    // itself and can still be stored and read.
    CJctCommon untyped;
    EXPECT_EQ(untyped.GetJctState(), 0);
    untyped.CdASolverSet(0.25);
    EXPECT_EQ(untyped.CdASolverStored(), 0.25);
}
