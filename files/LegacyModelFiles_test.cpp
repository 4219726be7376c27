/*
 * Checks that model files of other products and of earlier versions are read into today's records,
 * and that a saved model reads back the same. The file tests share a fixture that copies a stored
 * file into a temporary folder, opens it through the document's path and compares the scenarios'
 * stored lines; some feed an edited text to the stream reader instead. The line tests work on a
 * bare scenario, to which they hand a single record with a version, and for junctions a product
 * code. Answers to the reader's questions are queued before the read, in the order the questions
 * come.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/ModelFile.h"
#include "files/Model.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/ScenarioLinks.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctTank.h"
#include "files/ScenarioTestFixture.h"
#include "foundation/Version.h"
#include "testsupport/TempFolder.h"
#include "files/CScenario.h"

namespace {

const std::string kFixtures = std::string(STRAVO_TESTDATA_DIR) + "/modelfiles/";

// Splits at each comma and keeps empty fields, because a child's record marks an unchanged value
// by an empty field. "1,,5" gives three fields, "1," gives two and an empty record gives one.
// Quotes have no special meaning here.
std::vector<std::string> fields(const std::string& record) {
    std::vector<std::string> out(1);
    for (char c : record) {
        if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

class LegacyFileTest : public ScenarioTest {
protected:
    // The base set-up comes first, since the lines after it work on the open model and the program
    // state. SaveLastScenario is on so that a file can open on the scenario it was saved with; a
    // test that wants the base scenario switches it off again.
    void SetUp() override {
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        FilesProgramState().SaveLastScenario = true;
        FilesProgramState().PromptForScenario = false;
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // The path and the switch are put back before the base tear-down, so that the next test does
    // not start with this one's file name.
    void TearDown() override {
        OpenModel().Document().ModelFilePath.clear();
        FilesProgramState().SaveLastScenario = false;
        ScenarioTest::TearDown();
    }
    // A copy of the fixture in a folder of its own, opened.
    int16_t open(const std::string& name) {
        // The copy protects the fixture from the saves that follow. copy_file throws when the
        // target exists, so a test can open a given fixture only once through this method.
        std::filesystem::copy_file(kFixtures + name, folder / name);
        OpenModel().Document().ModelFilePath = (folder / name).string();
        OpenModel().Document().ModelName = name;
        // Returns the reader's own result: 0 for a file that was opened, -1 where the user
        // declined the conversion.
        return DIALOG::ReadModelFile(OpenModel(), nullptr, OpenModel().Document().ModelFilePath);
    }
    // Every scenario's stored pipe and junction lines, in order.
    std::vector<std::string> storedLines() {
        std::vector<std::string> lines;
        // Scenarios, junction lines and pipe lines are counted from 1. The argument false asks for
        // the line as the scenario stores it, with a child's empty fields left empty, so a
        // difference that moved from child to parent would show up in the comparison.
        for (int16_t i = 1; i <= manager().NumScenarios(); ++i) {
            const CScenario& s = *manager().Scenario(i);
            lines.push_back(s.FullPath);
            for (int16_t k = 1; k <= s.NumScenarioJcts; ++k) lines.push_back(s.ScenarioJctData(k, false));
            for (int16_t k = 1; k <= s.NumScenarioPipes; ++k) lines.push_back(s.ScenarioPipeData(k, false));
        }
        return lines;
    }
    // Save, open again: the model reads back as it was. A model without a fluid is read back with one fluid
    // named "None"; from then on every save writes the same bytes.
    void expectSaveReopenReproduces() {
        const std::vector<std::string> before = storedLines();
        // Two rounds are needed before bytes can be compared: the first save may come from a model
        // without a fluid, the second is written from a model that was read back. The stored lines
        // have to agree after both.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(DIALOG::WriteModelFile(OpenModel(), nullptr, 0, true));
            // A new manager drops the scenarios in memory, so the lines compared below can only
            // come from the file. The same replacement precedes other second reads in these tests.
            model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
            ASSERT_EQ(DIALOG::ReadModelFile(OpenModel(), nullptr, OpenModel().Document().ModelFilePath), 0) << answers->lastMessage();
            EXPECT_EQ(storedLines(), before);
        }
        // This is the text of the second save. The model now in memory was read from it, so a
        // third save must give the same bytes.
        const std::string saved = testsupport::readWholeFile(OpenModel().Document().ModelFilePath);
        ASSERT_TRUE(DIALOG::WriteModelFile(OpenModel(), nullptr, 0, true));
        EXPECT_EQ(testsupport::readWholeFile(OpenModel().Document().ModelFilePath), saved);
    }
    testsupport::TempFolder folder;
    // The junction types the fixtures hold, registered as the program registers them at start-up.
    JctTypeFactory::Scoped branch_{code(JctTypeCode::Branch), &MakeJctBranch};
    // The registrations are members, so they are in place while the test body runs. A record of
    // another type, such as 12, finds no maker here, which a later test relies on.
    JctTypeFactory::Scoped tank_{code(JctTypeCode::Tank), &MakeJctTank};
};

// Two answers are queued because this file raises two questions, first the conversion and then the
// new name. Swapping or dropping one would answer the wrong question.
TEST_F(LegacyFileTest, NorielFileAsksConvertsAndOpensOnTheBaseScenario) {
    answers->answerMessage(platform::vbYes);  // convert
    answers->answerMessage(platform::vbYes);  // rename to .svx
    ASSERT_EQ(open("noriel-5.0.mdl"), 0) << answers->lastMessage();
    ASSERT_GE(answers->messages.size(), 2u);
    EXPECT_EQ(answers->messages[0].text,
              "You are trying to open a Noriel 5.0 file in Stravo. Some data may not be able to be converted. Do you "
              "want to continue?");
    // The root named itself as its parent in such files.
    EXPECT_EQ(manager().Scenario(1)->Parent, "");
    EXPECT_EQ(manager().Scenario(2)->FullPath, "Base Scenario/Summer");
    EXPECT_EQ(manager().Scenario(2)->Notes, "warm, ");
    EXPECT_EQ(manager().CurrentNumber(), 1);
    // Version 5.0 junction lines get the product code and record version 0 behind the number; every record
    // is then rewritten in today's layout (this program's code and record version), and the child keeps
    // only what differs from its parent.
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(1, false).rfind("1,1,16,2,Tank,", 0), 0u);
    EXPECT_EQ(manager().Scenario(1)->ScenarioPipeData(1, false).rfind("1,Line 1,feet,feet,0,1,250,0,", 0), 0u);
    const std::vector<std::string> child = fields(manager().Scenario(2)->ScenarioPipeData(1, false));
    ASSERT_GT(child.size(), 5u);
    // Field 1 is the pipe's number and always stays. Field 5 is 5 where the parent has 0, so it is
    // kept; the remaining fields equal the parent's and are stored empty.
    for (size_t i = 0; i < child.size(); ++i)
        EXPECT_EQ(child[i], i == 0 ? "1" : i == 4 ? "5" : "") << "field " << i + 1;
    EXPECT_EQ(manager().Scenario(1)->ScenarioOutputControl.AnalysisReference, "Pump station study");
    // The reader leaves the document's name to its opener, which gives it the name the user chose.
    EXPECT_EQ(OpenModel().Document().ModelName, "noriel-5.0.mdl");
    // The rename takes two steps: the read only remembers the choice, and the opener then applies
    // it to the document. Name and path must change together, or the next save would go to the old
    // file.
    ASSERT_TRUE(DIALOG::LastReadChoseSvxName());
    DIALOG::GiveDocumentSvxName(OpenModel().Document());
    EXPECT_EQ(OpenModel().Document().ModelName, "noriel-5.0.svx");
    EXPECT_EQ(OpenModel().Document().ModelFilePath, (folder / "noriel-5.0.svx").string());
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST(LegacyJunctionLines, NorielFiveLinesGetTheirHeaderFields) {
    struct Case {
        int16_t app;
        float version;
        const char* line;
        const char* stored;
    };
    // Product 1 at version 5.0 turns "12,7,Pump A" into "12,7,1,0,Pump A". In a deletion line the
    // two fields go behind the number as well, so one place further on. Version 4.0 and product 16
    // show that neither the version nor the product alone brings the change about.
    for (const Case& c : {Case{1, 5.0f, "12,7,Pump A,3.5", "12,7,1,0,Pump A,3.5"},
                          Case{11, 5.0f, "DELETED,12,7,Pump A", "DELETED,12,7,11,0,Pump A"},
                          Case{1, 4.0f, "12,7,Pump A", "12,7,Pump A"},
                          Case{16, 5.0f, "12,7,Pump A", "12,7,Pump A"}}) {
        CScenario s;
        // The reader takes the number of lines from the heading line, so the count has to match
        // the one record that follows.
        std::istringstream in(std::string("NumberOfJunctions= 1\r\n") + c.line + "\r\n");
        ASSERT_EQ(s.ReadScenarioJctData(in, c.app, c.version), 0);
        EXPECT_EQ(s.ScenarioJctData(1, false), c.stored) << c.line;
    }
}

TEST(LegacyJunctionLines, BriselTwoLinesAreConvertedToTodaysHeader) {
    struct Case {
        const char* line;
        const char* stored;
    };
    // In the first case type 1 becomes 2, product code 6 and record version 0 are put behind
    // number 12, and True and False become -1 and 0. The deletion lines change type 3 to 1 and
    // type 17 to 20, and gain no header fields.
    for (const Case& c : {Case{"1,12,Tank,True,False,5", "2,12,6,0,Tank,-1,0,5"},
                          // A deletion line has no record to convert: only its type code follows the new codes.
                          Case{"DELETED,3,9,Old", "DELETED,1,9,Old"}, Case{"DELETED,17,9", "DELETED,20,9"}}) {
        CScenario s;
        std::istringstream in(std::string("NumberOfJunctions= 1\r\n") + c.line + "\r\n");
        ASSERT_EQ(s.ReadScenarioJctData(in, 6, 2.0f), 0);
        EXPECT_EQ(s.ScenarioJctData(1, false), c.stored) << c.line;
        // Each case holds junction 12 or junction 9 but not both. The sum is 1 when the one
        // present is found at index 1 and the other gives 0, which shows that the index was filled
        // under the new type code.
        EXPECT_EQ(s.FindScenarioArrayIndex(1, 12, 0) + s.FindScenarioArrayIndex(1, 9, 0), 1) << c.line;
    }
}

TEST_F(LegacyFileTest, TypeCodeTheProgramDoesNotOfferBecomesABranchWhenRebuilt) {
    std::string text = testsupport::readWholeFile(kFixtures + "stravo-3.2.svx");
    const std::string valve = "1,5,16,1,Valve,";
    // Only the type code changes, from 1 to 18. If the fixture no longer held this text, find
    // would return npos and replace would throw, so the test cannot pass without its edit.
    text.replace(text.find(valve), valve.size(), "18,5,16,1,Valve,");
    std::istringstream in(text);
    std::string step;
    ASSERT_EQ(DIALOG::ReadModelStream(model, nullptr, in, step), 0) << step;
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(1, false).rfind("1,5,16,2,Valve,", 0), 0u);
    // With true the line is the scenario's complete one. It must carry the replaced type too, not
    // only the stored line.
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(1, true).rfind("1,5,", 0), 0u);
}

// Only the question about the name is answered here, as this file is opened without a conversion
// question. It opens on scenario 2, the child, because SetUp switched SaveLastScenario on.
TEST_F(LegacyFileTest, BriselThreeFileRebuildsItsRecordsAndKeepsTheChildsDifferences) {
    answers->answerMessage(platform::vbNo);  // keep the name
    ASSERT_EQ(open("brisel-3.1.bln"), 0) << answers->lastMessage();
    ASSERT_EQ(manager().NumScenarios(), 2);
    EXPECT_EQ(manager().Scenario(2)->Notes, "inlet raised");
    EXPECT_EQ(manager().CurrentNumber(), 2);
    const std::vector<std::string> supply = fields(manager().Scenario(1)->ScenarioJctData(1, false));
    ASSERT_GT(supply.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(supply.begin(), supply.begin() + 5),
              (std::vector<std::string>{"2", "1", "16", "2", "Supply"}));
    // Fields 15 to 17 hold the inlet elevation, the outlet elevation and their units. The size
    // check above guards these iterators.
    EXPECT_EQ(std::vector<std::string>(supply.begin() + 14, supply.begin() + 17),
              (std::vector<std::string>{"20", "20", "feet"}));
    const CScenario& raised = *manager().Scenario(2);
    // A junction the child lacks is stored as a deletion line with type, number and name, without
    // the product code and record version of a full record.
    EXPECT_EQ(raised.ScenarioJctData(1, false), "DELETED,1,2,Split");
    const std::vector<std::string> pipe = fields(raised.ScenarioPipeData(1, false));
    ASSERT_GT(pipe.size(), 5u);
    for (size_t i = 0; i < pipe.size(); ++i) EXPECT_EQ(pipe[i], i == 0 ? "1" : i == 4 ? "25" : "") << "field " << i + 1;
    // The same pipe with its empty fields filled from the parent: the child's own 25 stays in
    // field 5, while name, units and the other values are the parent's.
    EXPECT_EQ(raised.ScenarioPipeData(1, true).rfind("1,Main,feet,feet,25,1,150,0,", 0), 0u);
    expectSaveReopenReproduces();
}

TEST_F(LegacyFileTest, PalvineFiveFileGetsItsHeaderFieldsAndOpensOnTheBaseScenario) {
    answers->answerMessage(platform::vbYes);  // convert
    answers->answerMessage(platform::vbNo);   // keep the name
    ASSERT_EQ(open("palvine-5.0.pvx"), 0) << answers->lastMessage();
    EXPECT_EQ(answers->messages[0].text,
              "You are trying to open a Palvine 5.0 file in Stravo. Some data may not be able to be converted. Do "
              "you want to continue?");
    EXPECT_EQ(manager().CurrentNumber(), 1);
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(1, false).rfind("1,12,16,2,Header,1,1,", 0), 0u);
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(2, false).rfind("1,14,16,2,Drain,", 0), 0u);
    EXPECT_EQ(manager().Scenario(2)->ScenarioJctData(1, false), "DELETED,1,14,Drain");
    EXPECT_EQ(OpenModel().Document().ModelName, "palvine-5.0.pvx");
    expectSaveReopenReproduces();
}

TEST_F(LegacyFileTest, OwnVersionTwoFileReadsItsOneElevationLayout) {
    ASSERT_EQ(open("stravo-2.0.svx"), 0) << answers->lastMessage();
    // A file of this program raises no question even when its version is old, so no answer is
    // queued.
    EXPECT_TRUE(answers->messages.empty());
    const std::vector<std::string> node = fields(manager().Scenario(1)->ScenarioJctData(1, false));
    ASSERT_GT(node.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(node.begin(), node.begin() + 5),
              (std::vector<std::string>{"1", "3", "16", "2", "Node"}));
    // The one elevation of the old layout is the junction's inlet and outlet elevation.
    EXPECT_EQ(std::vector<std::string>(node.begin() + 14, node.begin() + 17),
              (std::vector<std::string>{"7.5", "7.5", "feet"}));
    EXPECT_EQ(manager().Scenario(1)->ScenarioPipeData(1, false).rfind("1,Main,feet,feet,7.5,1,250,0,", 0), 0u);
    expectSaveReopenReproduces();
}

// The pipe model's conversion of version-2 pipe lines, as a test sees it called.
class MarkingPipeConversion : public OldPipeRecordConversion {
public:
    // Marks the line instead of converting it, so the stored text shows whether it came through
    // here.
    std::string ConvertOldPipeRecord(PipesModelModuleState&, const std::string& line) const override {
        return "converted " + line;
    }
};

TEST(LegacyPipeLines, OnlyVersionTwoLinesGoThroughThePipeConversion) {
    MarkingPipeConversion conversion;
    // Declared after the conversion it points to, so it is destroyed first and the link never
    // outlives its target.
    Link<OldPipeRecordConversion>::Scoped link(&conversion);
    struct Case {
        float version;
        const char* line;
        const char* stored;
    };
    // Only a full record of version 2.0 is marked. A deletion line of that version, a version just
    // above it and version 0 are stored as read.
    for (const Case& c : {Case{2.0f, "1,P1,True", "converted 1,P1,True"}, Case{2.0f, "DELETED,1,P1", "DELETED,1,P1"},
                          Case{2.5f, "1,P1,True", "1,P1,True"}, Case{0.0f, "1,P1,True", "1,P1,True"}}) {
        CScenario s;
        PipesModelModuleState pipeGroups;
        std::istringstream in(std::string("NumberOfPipes= 1\r\n") + c.line + "\r\n");
        ASSERT_EQ(s.ReadScenarioPipeData(pipeGroups, in, c.version), 0);
        EXPECT_EQ(s.ScenarioPipeData(1, false), c.stored) << c.version << " " << c.line;
    }
}

TEST_F(LegacyFileTest, ARecordWhoseTypeHasNoObjectIsKeptAsRead) {
    // No orifice type is registered here: rebuilding would drop its type data, so the record is kept whole.
    std::string text = testsupport::readWholeFile(kFixtures + "stravo-3.2.svx");
    const std::string line = "12,5,16,1,Valve,0,100,100,1,0,1,-1,0,0,0,feet,0,77,8.25";
    // The replaced stretch runs up to the final 0 of the fixture's record, so the new line takes
    // its place whole, with 77 and 8.25 added as type data.
    text.replace(text.find("1,5,16,1,Valve,"), std::string("1,5,16,1,Valve,0,100,100,1,0,1,-1,0,0,0,feet,0").size(), line);
    std::istringstream in(text);
    std::string step;
    ASSERT_EQ(DIALOG::ReadModelStream(model, nullptr, in, step), 0) << step;
    // The whole line is compared, not just its start. Record version 1 stays as well, where a
    // rebuilt record would carry 2.
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(1, false), line);
}

// The one message is the question itself: after a No the reader returns -1 and reports no error on
// top.
TEST_F(LegacyFileTest, DecliningTheConversionRefusesQuietly) {
    answers->answerMessage(platform::vbNo);
    EXPECT_EQ(open("noriel-5.0.mdl"), -1);
    EXPECT_EQ(answers->messages.size(), 1u);
}

TEST_F(LegacyFileTest, ConversionQuestionWritesVersionsBelowOneWithoutTheZero) {
    answers->answerMessage(platform::vbNo);
    // The heading alone is enough, because the question is asked before anything else is read and
    // the No ends the read there.
    std::istringstream in("Corvane PALVINE VERSION 0.5 INPUT FILE\r\n");
    std::string step;
    EXPECT_EQ(DIALOG::ReadModelStream(model, nullptr, in, step), -1);
    EXPECT_EQ(answers->lastMessage().rfind("You are trying to open a Palvine .5 file in Stravo.", 0), 0u);
}

// The rename question comes last, so it is the last message once the file is open. Its answer is
// No and the .bln name stays.
TEST_F(LegacyFileTest, BriselFileOpensAndOffersTheRename) {
    answers->answerMessage(platform::vbNo);
    ASSERT_EQ(open("brisel-2.0.bln"), 0) << answers->lastMessage();
    EXPECT_EQ(manager().NumScenarios(), 1);
    EXPECT_EQ(manager().Scenario(1)->Parent, "");
    EXPECT_EQ(manager().Scenario(1)->NumScenarioJcts, 2);
    // Old type codes 1 (tank) and 3 (branch) are today's 2 and 1; the elevation keeps its value and units.
    const std::vector<std::string> inlet = fields(manager().Scenario(1)->ScenarioJctData(1, false));
    ASSERT_GT(inlet.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(inlet.begin(), inlet.begin() + 5),
              (std::vector<std::string>{"2", "1", "16", "2", "Inlet"}));
    EXPECT_EQ(std::vector<std::string>(inlet.begin() + 14, inlet.begin() + 17),
              (std::vector<std::string>{"12.5", "12.5", "feet"}));
    EXPECT_EQ(manager().Scenario(1)->ScenarioJctData(2, false).rfind("1,2,16,2,Outlet,", 0), 0u);
    EXPECT_EQ(manager().Scenario(1)->ScenarioPipeData(1, false).rfind("1,P1,feet,feet,0,1,100,0,", 0), 0u);
    EXPECT_EQ(answers->lastMessage().rfind("When the file is saved it will be in Corvane Stravo", 0), 0u);
    EXPECT_EQ(OpenModel().Document().ModelName, "brisel-2.0.bln");
}

TEST_F(LegacyFileTest, OpenThenSaveKeepsTheStartingScenariosSettings) {
    std::string text = testsupport::readWholeFile(kFixtures + "stravo-3.2.svx");
    // A length of 0 makes this an insertion in front of the junction section; nothing of the
    // fixture is overwritten.
    text.replace(text.find("[JUNCTIONS -- SCENARIO #1"), 0, "[SETTINGS]\r\nMethod= 3\r\n\r\n");
    OpenModel().Document().ModelFilePath = (folder / "settings.svx").string();
    OpenModel().Document().ModelName = "settings.svx";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Binary mode keeps the line ends as they are in the text.
    std::ofstream(OpenModel().Document().ModelFilePath, std::ios::binary) << text;
    FilesProgramState().SaveLastScenario = false;  // the base scenario, whose settings the file holds
    ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0) << answers->lastMessage();
    EXPECT_EQ(model.Files().SolutionControl.Method, 3);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    // The line ends on both sides make this match the whole line, so a value such as 30 would not
    // pass.
    EXPECT_NE(testsupport::readWholeFile(OpenModel().Document().ModelFilePath).find("\r\nMethod= 3\r\n"), std::string::npos);
}

TEST_F(LegacyFileTest, OlderOwnVersionOpensAndSavesInTodaysFormat) {
    ASSERT_EQ(open("stravo-3.2.svx"), 0) << answers->lastMessage();
    EXPECT_TRUE(answers->messages.empty());
    ASSERT_EQ(manager().NumScenarios(), 2);
    EXPECT_TRUE(manager().Scenario(2)->IncludeInBatchFile);
    EXPECT_EQ(manager().CurrentNumber(), 2);
    // A results file of another model is not taken over.
    EXPECT_EQ(manager().Scenario(1)->TransientOutputFileName(), "");
    EXPECT_EQ(manager().Scenario(2)->NumScenarioJctsTotal, 0);

    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    const std::string saved = testsupport::readWholeFile(OpenModel().Document().ModelFilePath);
    // The save writes today's version into the heading, whatever version was read.
    EXPECT_EQ(saved.rfind("CORVANE STRAVO VERSION 4.0 INPUT FILE\r\n", 0), 0u);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0);
    ASSERT_EQ(manager().NumScenarios(), 2);
    // The child's deletion of junction 5 must survive the save, or the valve would reappear in the
    // child.
    EXPECT_EQ(manager().Scenario(2)->ScenarioJctData(1, false), "DELETED,1,5,Valve");
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0);
    // Taken after the second save was read back, so the third save is compared with the text its
    // own model came from.
    const std::string again = testsupport::readWholeFile(OpenModel().Document().ModelFilePath);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(testsupport::readWholeFile(OpenModel().Document().ModelFilePath), again);
}

// A converted model's object states are not this version's and a loaded scenario's results are its archive's:
// both flags tell the first change after opening what it must clear. Opened again in today's format, the model is
// no longer a converted one.
TEST_F(LegacyFileTest, OpeningMarksConvertedModelsAndTheLoadedScenarioArchive) {
    // Both flags are cleared first, so that the -1 found below can only have been set by the read.
    model.Files().OutputConverted = 0;
    model.Files().OutputFromArchive = 0;
    answers->answerMessage(platform::vbYes);  // convert
    answers->answerMessage(platform::vbYes);  // rename
    ASSERT_EQ(open("noriel-5.0.mdl"), 0) << answers->lastMessage();
    EXPECT_EQ(model.Files().OutputConverted, -1) << "another product";
    EXPECT_EQ(model.Files().OutputFromArchive, -1);

    // The same model is used for the second file, so the first file's scenarios and flags are
    // cleared away before it is opened.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().OutputConverted = 0;
    model.Files().OutputFromArchive = 0;
    ASSERT_EQ(open("stravo-3.2.svx"), 0) << answers->lastMessage();
    EXPECT_EQ(model.Files().OutputConverted, -1) << "an older version of this program";
    EXPECT_EQ(model.Files().OutputFromArchive, -1);

    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    // The file now has today's version, so this read must leave OutputConverted at 0. It also
    // shows that the read resets the -1 left from the opening before.
    ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0) << answers->lastMessage();
    EXPECT_EQ(model.Files().OutputConverted, 0);
    model.Files().OutputFromArchive = 0;
}

}  // namespace
