/*
 * Exercises the model data preferences through the program-wide record, the template pipe and the
 * template junction: it sets them, writes their key lines, reads lines back and compares. Reading
 * takes two steps, since loadSection must first fill the shared section table from a string before
 * ReadModelDataPreferenceValues can look its keys up; only the control-format tests go through
 * real files. As all this state outlives a test, the fixture puts the defaults in place before
 * each test and again after it.
 */
#include "ui/modeldata/ModelDataPreferences.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/SectionReader.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "testsupport/TempFolder.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

namespace {

// Compared as a sequence, so the order of the columns counts as well as their presence.
const std::vector<int16_t> kDefaultPipeCodes = {1, 10, 7, 9, 11, 13, 28, 40, 8, 4, 5, 6, 25, 26, 3};

// MDParam counts from 1, and the codes come out in column order.
std::vector<int16_t> pipeCodes() {
    std::vector<int16_t> codes;
    for (int16_t i = 1; i <= PipeTemplateState().TemplatePipe.NumMDParams(); ++i) codes.push_back(PipeTemplateState().TemplatePipe.MDParam(i));
    return codes;
}

// Skips the unused slot at index 0, so the list must hold at least that one entry. The length
// comes from the vector and not from MDNumScenarioColors, which tests have to check separately.
std::vector<int32_t> colours() {
    return {ModelDataState().ModelDataPrefs.MDScenarioColors.begin() + 1, ModelDataState().ModelDataPrefs.MDScenarioColors.end()};
}

// Loads the key lines as the readers find a section loaded from a file.
void loadSection(const std::string& keyLines) {
    // The heading in front and another heading behind give the section a definite start and end,
    // as it would have between other sections of a file.
    std::istringstream file(std::string(kModelDataPreferencesHeading) + "\r\n" + keyLines + "[END]\r\n");
    int32_t count = 0;
    READMOD::LoadFileSection(file, kModelDataPreferencesHeading, count);
}

// Holds the key lines alone, without the section heading, so the result can be passed straight to
// loadSection.
std::string written() {
    std::ostringstream out;
    DIALOG::WriteModelDataPreferences(out);
    return out.str();
}

// The template junction has to exist before the defaults are loaded, because the junction types'
// column lists live on it.
class ModelDataPreferencesTest : public JunctionTest {
protected:
    ModelDataPreferencesTest() {
        CreateTemplateJct();
        COMPDATA::LoadMDDefaults();
    }
    // Clearing the section table keeps one test's key lines from being found by the next. A test
    // may have dropped the template junction by now, so LoadMDDefaults has to cope without one.
    ~ModelDataPreferencesTest() override {
        READMOD::ClearSectionArrays();
        COMPDATA::LoadMDDefaults();
    }
    // Returns a reference into the template junction, so it can't be used once that has been
    // reset.
    const std::vector<int16_t>& branchCodes() const {
        return JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Branch))->MDParams();
    }
};

TEST_F(ModelDataPreferencesTest, DefaultsResetTheRecordAndTheColumnLists) {
    // The fixture has already loaded the defaults, so they are wiped first; otherwise the checks
    // would pass even if LoadMDDefaults did nothing.
    ModelDataState().ModelDataPrefs = ModelDataPreferences{};
    PipeTemplateState().TemplatePipe.ClearAllMDParams();
    JunctionsProgramState().TemplateJct->ClearAllMDParams(code(JctTypeCode::Branch));
    COMPDATA::LoadMDDefaults();
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDDisplayType, 0);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDNumScenarioColors, 3);
    // The last value, 16777215, is white and belongs to the current scenario's rows; the two
    // before it colour the parent's and the grandparent's.
    EXPECT_EQ(colours(), (std::vector<int32_t>{16710616, 12123134, 16777215}));
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 1);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, 8453888);
    EXPECT_EQ(pipeCodes(), kDefaultPipeCodes);
    EXPECT_EQ(branchCodes(), (std::vector<int16_t>{2, 9, 5, 6, 3}));
}

TEST_F(ModelDataPreferencesTest, WritesKeyLinesInOrderForOfferedJunctionTypesOnly) {
    PipeTemplateState().TemplatePipe.ClearAllMDParams();
    // Codes are listed in the order they were set, not sorted, hence 3,1,10,7 below: the count and
    // then the codes.
    for (int16_t c : {1, 10, 7}) PipeTemplateState().TemplatePipe.SetMDParam(c, true);
    JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Tank))->MDParams({1, 5});
    std::string expected = "Pipe Parameters= 3,1,10,7\r\n";
    // The type numbers have gaps: 18, 19 and 22 to 25 get no line. Type 2 is the tank changed
    // above, with a count of 2 and the codes 1 and 5; the others still have the five default
    // codes.
    for (int16_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26})
        expected += "Junction Parameters(" + std::to_string(type) + ")= " + (type == 2 ? "2,1,5" : "5,2,9,5,6,3") + "\r\n";
    expected += "MDDisplayType= 0\r\nMDScenario Colors= 3,16710616,12123134,16777215\r\nMDChangeType= 1\r\n"
                "MDChangeColor= 8453888\r\n";
    EXPECT_EQ(written(), expected);
}

TEST_F(ModelDataPreferencesTest, NoTemplateJunctionAndNoColoursWriteZeroCounts) {
    // Without a template junction the lines are still written, each with a count of 0, so a reader
    // that stops at a missing key still finds them. The first and the last type stand for the
    // rest.
    JunctionsProgramState().TemplateJct.reset();
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 0;
    ModelDataState().ModelDataPrefs.MDScenarioColors.assign(1, 0);
    const std::string text = written();
    EXPECT_NE(text.find("Junction Parameters(1)= 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("Junction Parameters(26)= 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("MDScenario Colors= 0\r\n"), std::string::npos);
    // A count the colour list can't back is never written as if it could.
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 4;
    // One colour follows the unused slot while the count claims 4, so the line gives 1 and that
    // colour.
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0, 255};
    EXPECT_NE(written().find("MDScenario Colors= 1,255\r\n"), std::string::npos);
}

TEST_F(ModelDataPreferencesTest, WrittenLinesReadBackToTheSameSettings) {
    PipeTemplateState().TemplatePipe.ClearAllMDParams();
    for (int16_t c : {3, 1, 40}) PipeTemplateState().TemplatePipe.SetMDParam(c, true);
    JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Branch))->MDParams({6, 2});
    // An empty list is written as a count of 0 and must come back empty, not as the type's
    // defaults.
    JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Separator))->MDParams({});
    ModelDataState().ModelDataPrefs.MDDisplayType = 1;
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 2;
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0, 1, 65280};
    ModelDataState().ModelDataPrefs.MDChangeType = 3;
    ModelDataState().ModelDataPrefs.MDChangeColor = 255;
    const std::string text = written();

    // Puts different values in place, so that whatever matches afterwards must have come from the
    // text.
    COMPDATA::LoadMDDefaults();
    loadSection(text);
    // With stopAtMissing set, an empty message proves that the writer produced every key the
    // reader looks for.
    EXPECT_EQ(IOFILES::ReadModelDataPreferenceValues(1), "");
    EXPECT_EQ(pipeCodes(), (std::vector<int16_t>{3, 1, 40}));
    EXPECT_EQ(branchCodes(), (std::vector<int16_t>{6, 2}));
    EXPECT_TRUE(JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Separator))->MDParams().empty());
    EXPECT_EQ(JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Tank))->MDParams(), (std::vector<int16_t>{2, 9, 5, 6, 3}));
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDDisplayType, 1);
    EXPECT_EQ(colours(), (std::vector<int32_t>{1, 65280}));
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 3);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, 255);
    // The other windows' grid helpers mark changed cells as the group says.
    EXPECT_EQ(CommonControls::State().mdChangeType, 3);
    EXPECT_EQ(CommonControls::State().mdChangeColor, 255);
    EXPECT_EQ(written(), text);
    COMPDATA::LoadMDDefaults();
    EXPECT_EQ(CommonControls::State().mdChangeType, 1);
}

TEST_F(ModelDataPreferencesTest, ColourLineKeepsOnlyTheValuesItReallyHolds) {
    struct Case {
        const char* line;
        std::vector<int32_t> expected;
    };
    // The count limits how many places are looked at, and a place without a whole number is
    // dropped. In the first case three places hold 255, a word and 65280, leaving two colours;
    // 2,1,2,3 stops after two; 99999 is more than the line holds, so only 7 remains. Blanks around
    // 12 do no harm, and a count that is no number gives no colours.
    const Case cases[] = {
        {"3,255,word,65280", {255, 65280}},
        {"0", {}},
        {"2,1,2,3", {1, 2}},
        {"99999,7", {7}},
        {"3,,  12 ,1.5", {12}},
        {"many,1,2", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Each case starts from the three default colours, so the empty results show that a line
        // that is present but unusable clears the list, unlike an absent one.
        COMPDATA::LoadMDDefaults();
        loadSection(std::string("MDScenario Colors= ") + c.line + "\r\n");
        IOFILES::ReadModelDataPreferenceValues(0);
        EXPECT_EQ(colours(), c.expected) << c.line;
        EXPECT_EQ(ModelDataState().ModelDataPrefs.MDNumScenarioColors, static_cast<int16_t>(c.expected.size())) << c.line;
    }
}

TEST_F(ModelDataPreferencesTest, CountedColumnListsReadOnlyTheCodesPresent) {
    // A count of 40 runs past the end of the line: x and 0 are no codes and the second 10 adds no
    // second column, leaving 1 and 10. For the junction the count of 1 stops before the 8.
    loadSection("Pipe Parameters= 40,1,10,x,0,10\r\nJunction Parameters(1)= 1,4,8\r\n");
    IOFILES::ReadModelDataPreferenceValues(0);
    EXPECT_EQ(pipeCodes(), (std::vector<int16_t>{1, 10}));
    EXPECT_EQ(branchCodes(), (std::vector<int16_t>{4}));
}

TEST_F(ModelDataPreferencesTest, LinesOfTypesNotOfferedAreIgnored) {
    // A list unlike the codes on the line below shows whether the reader touched it.
    JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::ThreeWayValve))->MDParams({2});
    loadSection("Junction Parameters(27)= 2,7,8\r\n");
    IOFILES::ReadModelDataPreferenceValues(0);
    EXPECT_EQ(JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::ThreeWayValve))->MDParams(), (std::vector<int16_t>{2}));
    EXPECT_EQ(written().find("Junction Parameters(27)"), std::string::npos);
}

TEST_F(ModelDataPreferencesTest, AbsentOrMalformedKeysKeepTheirValues) {
    // None of these are the default values, so falling back to the defaults would be noticed too.
    ModelDataState().ModelDataPrefs.MDDisplayType = 1;
    ModelDataState().ModelDataPrefs.MDChangeType = 2;
    ModelDataState().ModelDataPrefs.MDChangeColor = 77;
    // The change type 9 lies outside 0 to 3 and the other two are words; the pipe and colour lines
    // are absent altogether. Both kinds leave the settings alone.
    loadSection("MDDisplayType= yes\r\nMDChangeType= 9\r\nMDChangeColor= red\r\n");
    EXPECT_EQ(IOFILES::ReadModelDataPreferenceValues(0), "");
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDDisplayType, 1);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 2);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, 77);
    EXPECT_EQ(pipeCodes(), kDefaultPipeCodes);
    EXPECT_EQ(colours(), (std::vector<int32_t>{16710616, 12123134, 16777215}));
}

TEST_F(ModelDataPreferencesTest, StopAtMissingNamesTheFirstAbsentKey) {
    // The pipe line is looked up before the junction lines, so its value has already been taken
    // when the reading stops; nothing is rolled back.
    loadSection("Pipe Parameters= 1,7\r\n");
    const std::string message = IOFILES::ReadModelDataPreferenceValues(1);
    EXPECT_NE(message.find("Junction Parameters(1)"), std::string::npos) << message;
    EXPECT_EQ(pipeCodes(), (std::vector<int16_t>{7}));
}

TEST_F(ModelDataPreferencesTest, ControlFormatFileRoundTrip) {
    testsupport::TempFolder folder("stravo-mdformat");
    const std::string path = (folder / "format.dat").string();
    ModelDataState().ModelDataPrefs.MDChangeType = 2;
    PipeTemplateState().TemplatePipe.ClearAllMDParams();
    PipeTemplateState().TemplatePipe.SetMDParam(7, true);
    std::string error;
    ASSERT_TRUE(MODELDATA::WriteControlFormatFile(path, "Stravo 1.0", error)) << error;
    const std::string text = testsupport::readWholeFile(path);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the file and leaves the later key lines open.
    EXPECT_EQ(text.rfind("Stravo 1.0 Model Data Preferences\r\n[MODEL DATA PREFERENCES]\r\nPipe Parameters= 1,7\r\n", 0), 0u);

    COMPDATA::LoadMDDefaults();
    ASSERT_TRUE(MODELDATA::ReadControlFormatFile(path));
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 2);
    EXPECT_EQ(pipeCodes(), (std::vector<int16_t>{7}));
}

TEST_F(ModelDataPreferencesTest, ControlFormatFileWithoutTheSectionChangesNothing) {
    testsupport::TempFolder folder("stravo-mdformat");
    ModelDataState().ModelDataPrefs.MDChangeType = 2;
    // The keys are valid but stand under another heading, so a reader that searched the whole file
    // for them would change the settings.
    const auto path = folder.write("other.dat", "Stravo 1.0 Model Data Preferences\r\n[OUTPUT PREFERENCES]\r\n"
                                                "MDChangeType= 0\r\nPipe Parameters= 1,7\r\n");
    EXPECT_FALSE(MODELDATA::ReadControlFormatFile(path.string()));
    EXPECT_FALSE(MODELDATA::ReadControlFormatFile((folder / "missing.dat").string()));
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 2);
    EXPECT_EQ(pipeCodes(), kDefaultPipeCodes);
    std::string error;
    // The folders in the path don't exist, so the file can't be created and the error text must be
    // filled.
    EXPECT_FALSE(MODELDATA::WriteControlFormatFile((folder / "no/such/dir/x.dat").string(), "Stravo", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
