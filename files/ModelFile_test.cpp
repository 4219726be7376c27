/*
 * Exercises writing a model to its text file, reading such a file back, and the effects on the
 * scenario tree, the document, the backups and the message boxes. Many tests render the model to a
 * string with written(), alter the text where needed and pass it to readBack(), which replaces the
 * scenario and raw data managers before it reads. Others go through real files in a temporary
 * folder. Section owners, the shell and the disk are replaced by test doubles registered through
 * scoped links, so a double is declared before its link and outlives it. Program-wide preferences
 * persist from one read to the next within a test, which makes the order of settings and reads
 * matter.
 */
#include "files/ModelFile.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/FilesState.h"
#include "files/ModelRecordLayouts.h"
#include "files/ScenarioTestFixture.h"
#include "files/WorkingModelObjects.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/FileRewrite.h"
#include "platform/Link.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "files/ModelReadAside.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "units/UnitsState.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/CUnitFamily.h"
#include "files/CScenario.h"

namespace {

// Gives a scenario one archive set with one line in each of the first three tables. The counts
// agree with the stored lines, so the written file holds archive sections whose numbers the damage
// test below can spoil one at a time.
void giveResultsForMalformed(CScenario& s) {
    s.Archive.NumArchiveSets = 1;
    s.Archive.Counts = {1, 1, 1, 0, 0, 0};
    s.Archive.Lines[0] = {{"10,1"}};
    s.Archive.Lines[1] = {{"1,2"}};
    s.Archive.Lines[2] = {{"0.5,1,0,0"}};
    s.Archive.GeneralData = {"x"};
    s.Archive.SpecialValve = {""};
    s.Archive.GenOptData = {""};
}

// Splits at line feeds and drops one carriage return from the end of a line, so expectations can
// be written without line endings. A final line break adds no empty entry: "A\r\n\r\nB\r\n" gives
// "A", "" and "B", which is why lines.back() is the last line written.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Starts a test from a tree holding just the base scenario, and carries the write and read helpers
// that the tests share. The two parameterized fixtures further down derive from it and so begin in
// the same state.
class ModelFileTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        manager().ClearAllScenarios();
        manager().AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        manager().CurrentPathName("Base Scenario");
        // The path is empty, so a test that saves to disk must set one itself. The flag starts at
        // 0 because a save to the model's path turns it to -1, and tests use that difference to
        // tell whether the document was marked as saved.
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelName = "Plant";
        OpenModel().Document().ModelSavedFlag(0);
        // Tests change these program-wide settings without putting them back, so they are set here
        // for every test. With the scenario preferences off, a read loads the base scenario and
        // asks nothing.
        FilesProgramState().NumberOfBackups = 0;
        FilesProgramState().SaveLastScenario = false;
        FilesProgramState().PromptForScenario = false;
        FoundationState().BatchMode = false;
    }

    // Writes into memory, so no file, backup or saved flag is involved. With 0 the whole tree is
    // written; another scenario index writes that scenario and its descendants as a separate
    // model. A failed write is recorded as a test failure, but the text produced so far is still
    // returned.
    std::string written(int16_t starting = 0) {
        std::ostringstream out;
        EXPECT_TRUE(DIALOG::WriteModelFile(OpenModel(), &out, starting, true));
        return out.str();
    }

    // Reads the text into a fresh manager the way File Open leaves it: a lone base scenario.
    int16_t readBack(const std::string& text, std::string& step) {
        // Replacing the managers makes sure that what the later checks find came from the text.
        // References and pointers to scenarios taken before this call are no longer valid, so
        // tests fetch them again through manager() or scenario().
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        manager().ClearAllScenarios();
        manager().AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
        manager().CurrentPathName("Base Scenario");
        std::istringstream in(text);
        // Gives 0 for a file that was read, even if warnings were shown, and -1 for a failed read.
        // The step text names the stage reached, for example "Reading Scenario Parameters", and is
        // printed by many assertions to help find the cause.
        return DIALOG::ReadModelStream(OpenModel(), nullptr, in, step);
    }

    // Base Scenario / Design / Design/Winter, with stored lines, a deletion and key lines in each.
    void buildThreeGenerations() {
        // The comma in the name is deliberate: scenario lines in the file separate their fields
        // with commas, so the name has to be stored in another form and restored on reading. The
        // slash separates the generations in a path.
        addChild("Base Scenario", "Design, v2");
        const int16_t grandchild = addChild("Base Scenario/Design, v2", "Winter");
        CScenario& base = *manager().Scenario(1);
        // The first argument chooses the table: 1 stores a junction record and 2 a pipe record.
        // The base scenario holds complete records, while its descendants store only their
        // differences from the parent.
        base.AddStoredLine(1, "1,10,J10,0,5.5");
        base.AddStoredLine(1, "2,11,J11,1,6.5");
        base.AddStoredLine(2, "1,P1,10,11,100");
        base.AddStoredLine(2, "2,P2,11,10,200");
        base.SettingsLines.add("Max Iterations", "50");
        base.Notes = "first, plain";
        CScenario& child = scenario("Base Scenario/Design, v2");
        // Removes the first inherited junction, so of the two junctions of the base scenario one
        // remains here.
        child.AddStoredLine(1, "DELETED,1,11");
        // Blank fields are inherited, so only the fifth field changes. Merged with the parent's
        // "1,P1,10,11,100" this gives "1,P1,10,11,150".
        child.AddStoredLine(2, "1,,,,150");
        child.SysPropsLines.add("Fluid Name", "Air");
        CScenario& leaf = *manager().Scenario(grandchild);
        leaf.AddStoredLine(2, "5,P5,10,10,50");
        leaf.CostLines.add("Cost Enabled", "-1");
        // A display order other than 0 puts this scenario among the multi-scenario output
        // scenarios; after reading back, the manager is expected to count exactly one.
        leaf.OutputDisplayOrder = 1;
        leaf.OutputDisplayColor = 255;
    }
};

TEST_F(ModelFileTest, LayoutOfAModelWithoutOptionalSections) {
    const auto lines = linesOf(written());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "CORVANE STRAVO VERSION 4.0 INPUT FILE");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[APPLICATION]");
    EXPECT_EQ(lines[3], "AppName= Corvane Stravo");
    EXPECT_EQ(lines[4], "Version= " + Version::Texts().VersionCode);
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines.back(), "[REFERENCE]");
    // Sections with nothing to store are left out altogether, heading included, whereas the
    // headings in the next list are written even for an empty model.
    for (const char* absent : {"[ANNOTATIONS]", "[BOOKMARKS]", "[GROUPS]", "[PIPE SIZE RANGES]", "[PIPE CONSTRAINT SETS]"})
        EXPECT_EQ(std::find(lines.begin(), lines.end(), absent), lines.end()) << absent;
    for (const char* present : {"[GRAPH SETS]", "[VQK DATA]", "[CONTROL VALVE LISTS]", "[COMPRESSOR LISTS]",
                                "[JUNCTION LISTS]", "[SCENARIO MANAGER]", "[FONT PREFERENCES]"}) {
        auto at = std::find(lines.begin(), lines.end(), present);
        ASSERT_NE(at, lines.end()) << present;
        // The separator before these headings is a line holding one blank, not an empty line. The
        // raw data headings checked next have a truly empty one, and files are compared byte for
        // byte elsewhere, so the two must not be mixed up.
        EXPECT_EQ(*(at - 1), " ") << present;
    }
    for (const char* rawData : {"[RAW DATA SETS]", "[RAW DATA REFERENCES]"}) {
        auto at = std::find(lines.begin(), lines.end(), rawData);
        ASSERT_NE(at, lines.end());
        EXPECT_EQ(*(at - 1), "") << rawData;
    }
    // Every other separator holds a blank: besides the line after the title, empty lines stand only
    // before the scenario sections and the two raw data sections.
    const auto manager = std::find(lines.begin(), lines.end(), "[SCENARIO MANAGER]") - lines.begin();
    // Starts at 2 because the line after the title, at index 1, is empty by design and was checked
    // above.
    for (size_t i = 2; i < lines.size(); ++i) {
        if (!lines[i].empty()) continue;
        // An empty last line would have no successor, so it stops the test here before the next
        // line is looked at.
        ASSERT_LT(i + 1, lines.size());
        EXPECT_TRUE(static_cast<long>(i) > manager && lines[i + 1].front() == '[') << i << ": " << lines[i + 1];
    }
    const auto graphSets = std::find(lines.begin(), lines.end(), "[GRAPH SETS]");
    ASSERT_LT(graphSets + 2, lines.end());
    EXPECT_EQ(*(graphSets + 1), "Number of Graph Sets=0");
    EXPECT_EQ(*(graphSets + 2), "RecentSet = None");
}

TEST_F(ModelFileTest, RootAloneScenarioManagerLines) {
    const auto lines = linesOf(written());
    auto at = std::find(lines.begin(), lines.end(), "[SCENARIO MANAGER]");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "Number of Scenarios= 1");
    // The second field is the parent's path, which is empty for the root. The starting scenario
    // gets a line of its own after the list of scenarios.
    EXPECT_EQ(*(at + 2), "Scenario #1= Base Scenario,,0,,0,0");
    EXPECT_EQ(*(at + 3), "Starting Scenario = 1");
}

TEST_F(ModelFileTest, WritingIntoAnOpenStreamLeavesItOpenAndTheFlagAlone) {
    std::ostringstream out;
    // Text before and after the model shows that the writer neither rewinds nor closes a stream it
    // was handed. Without that, "BEFORE" would be lost or "AFTER" would not arrive.
    out << "BEFORE\r\n";
    ASSERT_TRUE(DIALOG::WriteModelFile(model, &out, 0, true));
    out << "AFTER\r\n";
    const auto lines = linesOf(out.str());
    EXPECT_EQ(lines.front(), "BEFORE");
    // The model's own last line is the one before the final entry, since "AFTER" was added behind
    // it.
    EXPECT_EQ(lines[lines.size() - 2], "[REFERENCE]");
    EXPECT_EQ(lines.back(), "AFTER");
    // Writing into a caller's stream is not a save of the document, so the flag keeps its 0. Only
    // a write to the model's path is expected to set it to -1.
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

// One title line and what the header check should make of it. A product of 0 means the product
// code is not compared, and the version is compared only for rows that go ahead, so the version
// given in a refused row serves as information.
struct HeaderCase {
    const char* title;
    bool goAhead;
    int32_t product;
    float version;
    int boxes;  // message boxes shown
};

class HeaderTest : public ModelFileTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTest, VersionTable) {
    const HeaderCase& c = GetParam();
    // The answer is prepared for every row, but it matters only where a question is asked. For
    // version 4.1 it turns the single box into a refusal; the test after the table gives the other
    // answer to the same title.
    answers->answerMessage(platform::vbNo);  // a later version is declined
    std::istringstream in(std::string(c.title) + "\r\n");
    const auto header = DIALOG::CheckModelFileHeader(in);
    EXPECT_EQ(header.goAhead, c.goAhead) << c.title;
    if (c.product) {
        EXPECT_EQ(header.productCode, c.product);
    }
    if (c.goAhead) {
        EXPECT_FLOAT_EQ(header.version, c.version);
    }
    // Counting the boxes separates a silent acceptance from an accepted question, and proves that
    // a refusal is told to the user once and not twice.
    EXPECT_EQ(static_cast<int>(answers->messages.size()), c.boxes) << c.title;
}

// Versions 1.5 and 4.0 open silently, 4.1 needs the user's consent, and 0.9 and 1.0 are refused,
// so 1.0 itself lies below the accepted range. The mixed-case title shows that case is ignored,
// and "VERSION 9" that a number without decimals is read as 9.0. Titles of two other products are
// accepted under their own codes.
INSTANTIATE_TEST_SUITE_P(
    Titles, HeaderTest,
    ::testing::Values(HeaderCase{"CORVANE STRAVO VERSION 4.0 INPUT FILE", true, 16, 4.0f, 0},
                      HeaderCase{"Corvane Stravo Version 1.5 INPUT FILE", true, 16, 1.5f, 0},
                      HeaderCase{"CORVANE STRAVO VERSION 4.1 INPUT FILE", false, 16, 4.1f, 1},
                      HeaderCase{"CORVANE STRAVO VERSION 0.9 INPUT FILE", false, 16, 0.9f, 1},
                      HeaderCase{"CORVANE STRAVO VERSION 1.0 INPUT FILE", false, 16, 1.0f, 1},
                      HeaderCase{"CORVANE BRISEL VERSION 3.2 INPUT FILE", true, 6, 3.2f, 0},
                      HeaderCase{"CORVANE NORIEL VERSION 9 INPUT FILE", true, 1, 9.0f, 0},
                      HeaderCase{"CORVANE STRAVO VERSION 4.0 SUPERFILE", false, 0, 0, 1},
                      HeaderCase{"SOMETHING ELSE", false, 0, 0, 1}, HeaderCase{"", false, 0, 0, 1}));

TEST_F(ModelFileTest, LaterVersionOpensWhenTheUserSaysYes) {
    answers->answerMessage(platform::vbYes);
    std::istringstream in("CORVANE STRAVO VERSION 4.1 INPUT FILE\r\n");
    EXPECT_TRUE(DIALOG::CheckModelFileHeader(in).goAhead);
    EXPECT_NE(answers->lastMessage().find("later version of Corvane Stravo than 4.0"), std::string::npos);
}

TEST_F(ModelFileTest, SuperfileIsRefusedBeforeAnyPrefixTest) {
    // The title begins like one the table above accepts, and the word is in lower case. The
    // refusal therefore has to depend on the word itself, whatever its case, and come before the
    // product name can let the file through.
    std::istringstream in("CORVANE NORIEL VERSION 2 superfile\r\n");
    EXPECT_FALSE(DIALOG::CheckModelFileHeader(in).goAhead);
    EXPECT_EQ(answers->lastMessage(), "Input file is a Superfile.");
}

TEST_F(ModelFileTest, ThreeGenerationsReadBackEqualAndSaveByteIdentical) {
    buildThreeGenerations();
    const std::string first = written();
    std::string step;
    // On a failure the step and the last message box are printed, which together tell where the
    // read stopped and why.
    ASSERT_EQ(readBack(first, step), 0) << step << answers->lastMessage();
    ASSERT_EQ(manager().NumScenarios(), 3);
    const CScenario& child = scenario("Base Scenario/Design, v2");
    EXPECT_EQ(child.Name, "Design, v2");
    EXPECT_EQ(child.Parent, "Base Scenario");
    EXPECT_EQ(manager().Scenario(1)->Notes, "first, plain");
    EXPECT_EQ(manager().Scenario(1)->NumScenarioJcts, 2);
    // The child comes back with its difference lines as stored, not with merged records. Merging
    // them on reading would cut the inheritance from the base scenario at the next save.
    EXPECT_EQ(child.ScenarioJctData(1, false), "DELETED,1,11");
    EXPECT_EQ(child.ScenarioPipeData(1, false), "1,,,,150");
    ASSERT_NE(child.SysPropsLines.find("Fluid Name"), nullptr);
    const CScenario& leaf = scenario("Base Scenario/Design, v2/Winter");
    EXPECT_EQ(leaf.OutputDisplayColor, 255);
    EXPECT_EQ(manager().NumMSOutputScenarios(), 1);
    // The leaf lists the inherited pipes and its own.
    EXPECT_EQ(leaf.NumScenarioPipesTotal, 3);
    // Two inherited junctions less the deleted one leave 1. The total counts the junctions in
    // effect, not the stored lines.
    EXPECT_EQ(child.NumScenarioJctsTotal, 1);
    // A block kept as read writes its keys in capitals and every scenario its knowledge-base name, so the
    // first save after a read may differ from the original; from then on saves are byte-identical.
    const std::string second = written();
    ASSERT_EQ(readBack(second, step), 0);
    const std::string third = written();
    // The second and third texts must agree to the last byte: a file that has been through one
    // read and save no longer changes. The further read and write below repeat the check on the
    // settled text.
    EXPECT_EQ(third, second);
    ASSERT_EQ(readBack(third, step), 0);
    EXPECT_EQ(written(), third);
}

using testsupport::ModelOfItsOwn;

// A file read into a model of its own fills that model's scenarios, with the one saved last made current; the open
// model keeps its own tree, and the document its name.
TEST_F(ModelFileTest, AFileReadIntoAModelOfItsOwnFillsThatModelsScenarios) {
    buildThreeGenerations();
    // The leaf is made current and the preference switched on, because a read picks the stored
    // scenario only with that preference on; otherwise it would load the base scenario.
    manager().CurrentPathName("Base Scenario/Design, v2/Winter");
    FilesProgramState().SaveLastScenario = true;
    const std::string text = written();
    // The open model is given a different tree after the text is taken. Had it kept the same three
    // generations, a read that wrongly filled the open model could not be told from a right one.
    manager().ClearAllScenarios();
    manager().AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    addChild("Base Scenario", "Open only");
    manager().CurrentPathName("Base Scenario/Open only");
    // The address is kept to show that the open model's manager is still the same object after the
    // read, not an equal one put in its place.
    const CScenarioManager* const openScenarios = model.Files().ScenarioManager.get();
    // The path and the name belong to the open document. A read into another model must leave both
    // as they are, which the last two checks confirm.
    OpenModel().Document().ModelFilePath = "/models/Plant.svx";

    ModelOfItsOwn own;
    std::istringstream in(text);
    std::string step;
    ASSERT_EQ(DIALOG::ReadModelStream(own.model, nullptr, in, step), 0) << step << answers->lastMessage();

    const CScenarioManager& read = *own.pieces.Files.ScenarioManager;
    ASSERT_EQ(read.NumScenarios(), 3);
    EXPECT_EQ(read.Scenario(1)->Notes, "first, plain");
    EXPECT_EQ(read.Scenario(2)->ScenarioPipeData(1, false), "1,,,,150");
    EXPECT_EQ(read.CurrentPathName(), "Base Scenario/Design, v2/Winter");
    EXPECT_EQ(read.Scenario(3)->NumScenarioPipesTotal, 3);

    EXPECT_EQ(model.Files().ScenarioManager.get(), openScenarios);
    ASSERT_EQ(openScenarios->NumScenarios(), 2);
    EXPECT_EQ(openScenarios->Scenario(2)->FullPath, "Base Scenario/Open only");
    EXPECT_EQ(openScenarios->CurrentPathName(), "Base Scenario/Open only");
    EXPECT_EQ(OpenModel().Document().ModelFilePath, "/models/Plant.svx");
    EXPECT_EQ(OpenModel().Document().ModelName, "Plant");
}

// The scenario the read loads fills the model handed with its settings and objects; the model in use keeps its own.
TEST_F(ModelFileTest, AFileReadIntoAModelOfItsOwnFillsThatModelsPipesJunctionsAndSettings) {
    // Registers the makers of the two junction types used here for the length of this test. The
    // working objects and the record layouts below are linked in the same way, so that the
    // scenario's records can be turned into pipes and junctions and back.
    JctTypeFactory::Scoped tank{code(JctTypeCode::Tank), &MakeJctTank};
    JctTypeFactory::Scoped branch{code(JctTypeCode::Branch), &MakeJctBranch};
    WorkingModelObjects objects;
    Link<ScenarioWorkingObjects>::Scoped objectsLink{&objects};
    ModelRecordLayouts layouts{model.PipeGroups()};
    Link<ScenarioRecordModel>::Scoped layoutsLink{&layouts};
    // The tolerance is changed twice below, so the open model's settings are copied first and put
    // back once the results have been taken.
    const SolutionControlRecord savedSolution = model.Files().SolutionControl;
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    // The list counts from 1: entry 0 is a placeholder, and NumPipes is always one less than the
    // size of the container. Clearing the list therefore means shrinking it to one entry, not to
    // none.
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
    // Adds a junction at the next position and then gives it its number. NumJcts rises only after
    // the junction has been created, and before the new entry is looked up in the list.
    auto addJunction = [this](JctTypeCode type, int16_t number) {
        int16_t jctType = code(type), status = 0;
        const auto position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        // A failed assertion leaves this function only, not the test. The count then stays as it
        // was and the later checks report the missing junction.
        ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status), 0);
        model.JunctionList().NumJcts = position;
        model.JunctionList().Junctions[static_cast<size_t>(position)]->Number(model.JunctionList(), model.RawData(), number);
    };
    auto addPipe = [this](int16_t number, float length) {
        CPipe& pipe = model.PipeList().Pipes.emplace_back();
        // The new entry is already in the container, so its index is the size less one: the first
        // pipe after a clear makes the size 2 and gets index 1.
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        pipe.PipeIndex = model.PipeList().NumPipes;
        pipe.Number(number);
        pipe.AddLengthSegment(length, 0.0f);
    };
    addJunction(JctTypeCode::Tank, 1);
    // Number 7 at position 2 differs from its position, so the checks can tell a restored number
    // from a mere running index. The pipe numbers 30 and 40 serve the same purpose.
    addJunction(JctTypeCode::Branch, 7);
    addPipe(30, 100.0f);
    addPipe(40, 50.0f);
    model.Files().SolutionControl.FlowRelTol = 2e-5f;
    const std::string text = written();

    // The model in use becomes another one: one pipe, a looser tolerance, a tree of two scenarios.
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
    addPipe(99, 10.0f);
    model.Files().SolutionControl.FlowRelTol = 3e-3f;
    addChild("Base Scenario", "Open only");

    ModelOfItsOwn own;
    std::istringstream in(text);
    std::string step;
    // The result is kept and checked further down, because a failing assertion here would end the
    // test before the open model's settings are put back.
    const int16_t read = DIALOG::ReadModelStream(own.model, nullptr, in, step);

    // Both sets of settings are copied while they still show the effect of the read. The restoring
    // line that follows would otherwise hide a change the read made to the open model.
    const SolutionControlRecord ownSolution = own.pieces.Files.SolutionControl, openSolution = model.Files().SolutionControl;
    model.Files().SolutionControl = savedSolution;
    ASSERT_EQ(read, 0) << step << answers->lastMessage();
    // This tells about the latest read, so it has to be asked before another read takes place.
    EXPECT_TRUE(DIALOG::LastReadLoadedCurrentScenario());
    ASSERT_EQ(own.pieces.Files.ScenarioManager->NumScenarios(), 1);
    ASSERT_EQ(own.pieces.Junctions.NumJcts, 2);
    EXPECT_EQ(own.pieces.Junctions.Junctions[1]->Number(), 1);
    EXPECT_EQ(own.pieces.Junctions.Junctions[2]->Number(), 7);
    EXPECT_EQ(own.pieces.Junctions.NumJctsOfType[code(JctTypeCode::Tank)], 1);
    EXPECT_EQ(own.pieces.Junctions.NumJctsOfType[code(JctTypeCode::Branch)], 1);
    ASSERT_EQ(own.pieces.PipeList.NumPipes, 2);
    EXPECT_EQ(own.pieces.PipeList.Pipes[1].Number(), 30);
    EXPECT_EQ(own.pieces.PipeList.Pipes[2].Number(), 40);
    EXPECT_FLOAT_EQ(own.pieces.PipeList.Pipes[2].LengthSegmentLength(1), 50.0f);
    EXPECT_FLOAT_EQ(ownSolution.FlowRelTol, 2e-5f);

    // The open model's junctions were cleared before the read; a count other than 0 would mean
    // that the two junctions of the file had landed here.
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
    ASSERT_EQ(model.PipeList().NumPipes, 1);
    EXPECT_EQ(model.PipeList().Pipes[1].Number(), 99);
    EXPECT_FLOAT_EQ(openSolution.FlowRelTol, 3e-3f);
    ASSERT_EQ(manager().NumScenarios(), 2);
    EXPECT_EQ(manager().Scenario(2)->FullPath, "Base Scenario/Open only");
    // Takes out the pipe this test added to the open model, leaving the placeholder entry and a
    // count of 0 that agrees with it.
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
}

// The raw data sets a file holds are read into the model handed and a model writes its own: the model in use
// neither gets nor gives any.
TEST_F(ModelFileTest, TheRawDataSetsAreTheHandedModelsWhenReadAndWritten) {
    // The name hides the fixture's written() helper, so the write below calls the writer directly
    // with this model.
    ModelOfItsOwn written;
    written.model.Scenarios()->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    written.model.Scenarios()->CurrentPathName("Base Scenario");
    // A manager read by no scenario tree keeps every set it holds when it writes.
    written.pieces.Foundation.RawDataManager = std::make_unique<CRawDataManager>();
    written.model.RawData()->CreateRawDataSet("RDS1");
    written.model.RawData()->CreateRawDataSet("RDS2");
    // The open model starts with an empty manager, so the count of 0 at the end shows that neither
    // the write nor the read put a set into it.
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    std::ostringstream out;
    ASSERT_TRUE(DIALOG::WriteModelFile(written.model, &out, 0, true));
    EXPECT_NE(out.str().find("Number Raw Data Sets= 2\r\n"), std::string::npos);

    ModelOfItsOwn read;
    std::istringstream in(out.str());
    std::string step;
    ASSERT_EQ(DIALOG::ReadModelStream(read.model, nullptr, in, step), 0) << step << answers->lastMessage();
    ASSERT_EQ(read.model.RawData()->NumRawDataSets(), 2);
    // Checking the second set by its key shows that the sets came back in the order in which they
    // were created, and not just in the right number.
    EXPECT_EQ(read.model.RawData()->RawDataSet(2)->RefKey, "RDS2");
    EXPECT_EQ(model.RawData()->NumRawDataSets(), 0);
}

// The custom units and the hidden units are the handed model's: a model beside the open one writes its own and a
// file read into it fills its own families, the open model's families neither giving nor getting any.
TEST_F(ModelFileTest, TheUnitPreferencesAreTheHandedModelsWhenReadAndWritten) {
    // Returns a reference into the given model's own families, so changes made through it reach
    // that model. The state is passed in each time because three models take part in this test.
    auto family = [](Units::UnitsModelModuleState& units, int index) -> CUnitFamily& {
        return units.UnitFamilies[static_cast<size_t>(index)];
    };
    ModelOfItsOwn written;
    written.model.Scenarios()->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    written.model.Scenarios()->CurrentPathName("Base Scenario");
    Units::BuildUnitFamilies(written.pieces.Units);
    family(written.pieces.Units, Units::MonetaryUnits).AddUnitType("Credits", UnitSystemBoth, UnitShown, "Plant credits", UnitCustom);
    CUnitFamily& lengths = family(written.pieces.Units, Units::LengthUnits);
    // The lookup finds built-in units too, and gives 0 for a name it does not know. The assertion
    // keeps the next line from using that 0 as an index.
    const int16_t feet = lengths.GetCustomIndex("feet");
    ASSERT_GT(feet, 0);
    // Hiding a built-in unit is a preference of the model. In the file it shows as a star before
    // the name, which the search for ",*feet," relies on.
    lengths.UnitType(feet)->Status = UnitHidden;
    // The open model has a custom unit of its own, which no other model's file may carry.
    Units::BuildUnitFamilies(model.ModelUnits());
    family(model.ModelUnits(), Units::MonetaryUnits).AddUnitType("Tokens", UnitSystemBoth, UnitShown, "", UnitCustom);
    std::ostringstream out;
    ASSERT_TRUE(DIALOG::WriteModelFile(written.model, &out, 0, true));
    EXPECT_NE(out.str().find("NumberCustomUnits=1\r\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(",Credits,"), std::string::npos);
    // The write must take its custom units from the model it was handed; the open model's "Tokens"
    // in the text would mean that it had looked at the model in use.
    EXPECT_EQ(out.str().find("Tokens"), std::string::npos);
    EXPECT_NE(out.str().find(",*feet,"), std::string::npos);

    ModelOfItsOwn read;
    // The built-in families are set up before the read, which then adds the custom unit and the
    // hidden mark to them.
    Units::BuildUnitFamilies(read.pieces.Units);
    std::istringstream in(out.str());
    std::string step;
    ASSERT_EQ(DIALOG::ReadModelStream(read.model, nullptr, in, step), 0) << step << answers->lastMessage();
    EXPECT_GT(family(read.pieces.Units, Units::MonetaryUnits).GetCustomIndex("Credits"), 0);
    // The index found in the first model is used for the others as well. This works because "feet"
    // is a built-in unit and the models' families are built by the same function.
    EXPECT_EQ(family(read.pieces.Units, Units::LengthUnits).UnitType(feet)->Status, UnitHidden);
    EXPECT_EQ(family(model.ModelUnits(), Units::MonetaryUnits).GetCustomIndex("Credits"), 0);
    EXPECT_EQ(family(model.ModelUnits(), Units::LengthUnits).UnitType(feet)->Status, UnitShown);
    // Takes "Tokens" out of the open model's families again, so that the custom unit does not stay
    // behind.
    family(model.ModelUnits(), Units::MonetaryUnits).RemoveCustomUnits();
}

TEST_F(ModelFileTest, AScenarioWithItsChildrenBecomesAModelOfItsOwn) {
    buildThreeGenerations();
    const int16_t design = manager().GetScenarioIndex("Base Scenario/Design, v2");
    // A scenario index in place of 0 makes that scenario the root of the written model. Its path
    // loses the part above it: "Base Scenario/Design, v2/Winter" becomes "Design, v2/Winter".
    const std::string text = written(design);
    const auto lines = linesOf(text);
    auto at = std::find(lines.begin(), lines.end(), "[SCENARIO MANAGER]");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "Number of Scenarios= 2");
    // The comma in the name is stored as character 0x15, since a plain comma would end the field.
    // The parent field is empty because this scenario is now a root, although it had a parent in
    // the tree it came from.
    EXPECT_EQ(*(at + 2), "Scenario #1= Design\x15 v2,,0,");
    EXPECT_EQ(*(at + 3), "Scenario #2= Winter,Design\x15 v2,0,");
    EXPECT_EQ(*(at + 4), "");
    // The model it came from keeps its difference lines.
    EXPECT_EQ(manager().Scenario(design)->ScenarioPipeData(1, false), "1,,,,150");

    std::string step;
    ASSERT_EQ(readBack(text, step), 0) << step;
    ASSERT_EQ(manager().NumScenarios(), 2);
    EXPECT_EQ(manager().Scenario(1)->FullPath, "Design, v2");
    EXPECT_EQ(manager().Scenario(2)->FullPath, "Design, v2/Winter");
    // Complete records: junction 10 deleted, pipe 1 merged with its change, pipe 2 inherited.
    EXPECT_EQ(manager().Scenario(1)->NumScenarioJcts, 1);
    EXPECT_EQ(manager().Scenario(1)->NumScenarioPipes, 2);
    EXPECT_EQ(manager().Scenario(1)->ScenarioPipeData(1, false), "1,P1,10,11,150");
    // The leaf still stores one pipe of its own and inherits the two of the new root, so its total
    // of 3 is the same as in the old tree.
    EXPECT_EQ(manager().Scenario(2)->NumScenarioPipesTotal, 3);
}

TEST_F(ModelFileTest, AScenarioOfAPathReadBeforeIsRefusedWithTheMessage) {
    addChild("Base Scenario", "A");
    addChild("Base Scenario/A", "B");
    std::string text = written();
    const std::string line = "Scenario #3= B,Base Scenario/A,0,";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    // Both texts are 22 characters long, so the replacement moves nothing and the position found
    // before it still points at the third scenario's line.
    text.replace(text.find("Number of Scenarios= 3"), 22, "Number of Scenarios= 4");
    // The position after the line break is where the next line starts, so the repeated scenario
    // follows directly after the one it repeats. The count was raised to 4 above, otherwise the
    // added line would lie outside the stated number.
    text.insert(text.find("\r\n", at) + 2, "Scenario #4= B,Base Scenario/A,0,\r\n");
    std::string step;
    ASSERT_EQ(readBack(text, step), 0) << step;
    // The repeated path is left out and the user is told, but the read goes on and succeeds with
    // the three distinct scenarios.
    ASSERT_EQ(manager().NumScenarios(), 3);
    EXPECT_EQ(manager().Scenario(3)->FullPath, "Base Scenario/A/B");
    EXPECT_EQ(answers->lastMessage(), "The scenario name: B is already in use.\r\nPlease choose another name");
}

TEST_F(ModelFileTest, OutputScenarioOrderDropsIndexesOutsideTheTree) {
    for (const char* name : {"A", "B", "C"}) addChild("Base Scenario", name);
    std::string text = written();
    const std::string from = "Output Scenario Order= 0";
    // The first number is a count: three entries follow, namely 2, 9 and 1. The tree has only four
    // scenarios, so 9 is dropped and the rest close up, giving 2 the display order 1 and 1 the
    // order 2. The list counts from 1.
    text.replace(text.find(from), from.size(), "Output Scenario Order= 3,2,9,1");
    std::string step;
    ASSERT_EQ(readBack(text, step), 0);
    ASSERT_EQ(manager().NumMSOutputScenarios(), 2);
    EXPECT_EQ(manager().MSOutputScenarios[1], 2);
    EXPECT_EQ(manager().MSOutputScenarios[2], 1);
    EXPECT_EQ(manager().Scenario(2)->OutputDisplayOrder, 1);
    EXPECT_EQ(manager().Scenario(1)->OutputDisplayOrder, 2);
}

TEST_F(ModelFileTest, StartupScenarioRules) {
    for (const char* name : {"A", "B", "C"}) addChild("Base Scenario", name);
    // The base scenario is number 1 and the children follow in order of creation, so B is number
    // 3, the number expected in the starting line further down.
    manager().CurrentPathName("Base Scenario/B");
    FilesProgramState().SaveLastScenario = true;
    const std::string text = written();
    std::string step;

    // Batch mode loads the stored scenario without asking.
    FilesProgramState().PromptForScenario = true;
    FoundationState().BatchMode = true;
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_EQ(manager().CurrentNumber(), 3);
    // The read made the stored scenario the working model, so the batch need not load it again.
    EXPECT_TRUE(DIALOG::LastReadLoadedCurrentScenario());
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario/B");
    FoundationState().BatchMode = false;

    // With the preference off the base scenario loads.
    FilesProgramState().SaveLastScenario = false;
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_EQ(manager().CurrentNumber(), 1);

    // A stored number beyond the tree loads the base scenario.
    FilesProgramState().SaveLastScenario = true;
    FilesProgramState().PromptForScenario = false;
    std::string beyond = text;
    const std::string from = "Starting Scenario = 3";
    ASSERT_NE(beyond.find(from), std::string::npos);
    // The tree has four scenarios, so 7 names none of them. The read falls back to the base
    // scenario without a message, as the last check of this test confirms for all three reads.
    beyond.replace(beyond.find(from), from.size(), "Starting Scenario = 7");
    ASSERT_EQ(readBack(beyond, step), 0);
    EXPECT_EQ(manager().CurrentNumber(), 1);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ModelFileTest, UnreadableScenarioCountFailsTheReadWithItsStep) {
    std::string text = written();
    const std::string from = "Number of Scenarios= 1";
    text.replace(text.find(from), from.size(), "Number of Scenarios= many");
    std::string step;
    // A good read comes first so that the loaded mark is true. Only then does the false after the
    // failed read show that it was reset, and not simply never set.
    ASSERT_EQ(readBack(written(), step), 0);
    EXPECT_TRUE(DIALOG::LastReadLoadedCurrentScenario());
    EXPECT_EQ(readBack(text, step), -1);
    EXPECT_FALSE(DIALOG::LastReadLoadedCurrentScenario()) << "a failed read loaded nothing";
    bool stepF = false;
    // All boxes are searched because the wanted one need not be the last. It must begin with the
    // general sentence and also name the line that could not be read.
    for (const auto& m : answers->messages)
        stepF = stepF || (m.text.rfind("An error occurred reading file into Corvane Stravo.\n\n", 0) == 0 &&
                          m.text.find("Number of Scenarios") != std::string::npos);
    EXPECT_TRUE(stepF);
}

TEST_F(ModelFileTest, MissingPipeSectionFailsAsScenarioParameters) {
    std::string text = written();
    // The heading carries both the number and the name of the scenario, so the reader looks for
    // exactly this text. Renaming it has the same effect as a file without the section.
    const std::string from = "[PIPES -- SCENARIO #1 -- Base Scenario]";
    text.replace(text.find(from), from.size(), "[SOMETHING]");
    std::string step;
    EXPECT_EQ(readBack(text, step), -1);
    EXPECT_EQ(step, "Reading Scenario Parameters");
}

TEST_F(ModelFileTest, MissingFontSectionWarnsOnceAndReads) {
    std::string text = written();
    const std::string from = "[FONT PREFERENCES]";
    text.replace(text.find(from), from.size(), "[FONTS]");
    std::string step;
    // A missing font section is a warning, not a failure: the read gives 0. The count below makes
    // sure the user sees that warning once.
    EXPECT_EQ(readBack(text, step), 0);
    int warnings = 0;
    for (const auto& m : answers->messages)
        warnings += m.text.find("Can't find [Font Preferences] heading") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(ModelFileTest, TruncatedModelNeverCrashes) {
    buildThreeGenerations();
    const auto lines = linesOf(written());
    // Runs from an empty file up to and including the complete one, cutting at every line in
    // between. A cut may fall within a section or between two, so the outcome of a single cut is
    // left open.
    for (size_t keep = 0; keep <= lines.size(); ++keep) {
        std::string text;
        for (size_t i = 0; i < keep; ++i) text += lines[i] + "\r\n";
        std::string step;
        const int16_t result = readBack(text, step);
        EXPECT_TRUE(result == 0 || result == -1);
        // Only a successful read promises at least one scenario. After a failure the tree may be
        // empty, so the limit falls to 0 there.
        ASSERT_GE(manager().NumScenarios(), result == 0 ? 1 : 0) << keep;
    }
}

TEST_F(ModelFileTest, ABadNumberInAnySectionNeverCrashes) {
    buildThreeGenerations();
    // The results add archive sections, and with them more counted lines, to the material that
    // gets damaged.
    giveResultsForMalformed(*manager().Scenario(1));
    const auto lines = linesOf(written());
    int tried = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only lines with an equals sign are tried; headings and plain records are passed over.
        // One line is spoiled per read, for example "Number of Scenarios= 3" becomes "Number of
        // Scenarios= -x9.9e99", which starts like a negative number and ends in an exponent.
        const size_t equals = lines[i].find('=');
        if (equals == std::string::npos) continue;
        ++tried;
        std::string text;
        for (size_t j = 0; j < lines.size(); ++j)
            text += (j == i ? lines[j].substr(0, equals + 1) + " -x9.9e99" : lines[j]) + "\r\n";
        std::string step;
        const int16_t result = readBack(text, step);
        EXPECT_TRUE(result == 0 || result == -1) << lines[i];
        if (result == 0) {
            EXPECT_GE(manager().NumScenarios(), 1) << lines[i];
        }
    }
    // Guards against a sweep that tried next to nothing, which would pass without having proved
    // anything.
    EXPECT_GT(tried, 20);
}

// The toolbox owner fails the stream the way a full disk does.
class FailingSections : public DIALOG::ModelFileSections {
public:
    // The bad state stays on the stream until it is cleared, so later output is dropped and the
    // writer can notice the loss by looking at the stream. The other writers do nothing, and the
    // readers return an empty text, which means no error.
    void WriteToolboxSettings(const Model&, std::ostream& file) override { file.setstate(std::ios::badbit); }
    void WriteWorkspacePreferences(const Model&, std::ostream&) override {}
    void WriteParameterPreferences(const Model&, std::ostream&) override {}
    void WriteUnitSystemLines(const Model&, std::ostream&) override {}
    void WriteModelDataPreferences(const Model&, std::ostream&) override {}
    void WriteFontPreferences(const Model&, std::ostream&) override {}
    std::string ReadToolboxPreferences(const Model&) override { return {}; }
    std::string ReadWorkspacePreferences(const Model&) override { return {}; }
    std::string ReadParameterPreferences(const Model&) override { return {}; }
    std::string ReadUnitSystemLines(const Model&) override { return {}; }
    std::string ReadModelDataPreferences(const Model&) override { return {}; }
    std::string ReadFontPreferences(const Model&) override { return {}; }
    void LoadToolboxDefaults(const Model&) override {}
    void LoadWorkspaceDefaults(const Model&) override {}
    void LoadParameterDefaults(const Model&) override {}
    void LoadUnitDefaults(const Model&) override {}
    void LoadModelDataDefaults(const Model&) override {}
    void InsertReliefValveTool() override {}
};

TEST_F(ModelFileTest, FailedWriteLeavesThePreviousFileAndTheUnsavedState) {
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", "PREVIOUS CONTENTS\r\n").string();
    // The owner is declared before its link, so at the end of the test the link is released first
    // and never points at an object that is gone.
    FailingSections failing;
    Link<DIALOG::ModelFileSections>::Scoped guard(&failing);
    // Without a stream the writer saves to the document's path. The previous file must survive, so
    // new contents may take its place only after they have been written completely.
    EXPECT_FALSE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(testsupport::readWholeFile(OpenModel().Document().ModelFilePath), "PREVIOUS CONTENTS\r\n");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    ASSERT_EQ(answers->messages.size(), 1u);
    // Searching backwards from position 0 finds the text only at the very beginning, so this means
    // "starts with".
    EXPECT_EQ(answers->lastMessage().rfind("The following error has occurred during file save to disk:", 0), 0u);
}

TEST_F(ModelFileTest, SaveWritesTheFileAndRotatesBackups) {
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", "OLDEST\r\n").string();
    const std::string base = (folder / "Plant").string();
    FilesProgramState().NumberOfBackups = 3;
    // No backup exists yet, so the old contents take the first number, 001. The flag becomes -1
    // because this write went to the model's own path.
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_EQ(testsupport::readWholeFile(base + ".001"), "OLDEST\r\n");
    // Keeps the text of the first save, because the second save will move exactly this version
    // into a backup.
    const std::string saved = testsupport::readWholeFile(OpenModel().Document().ModelFilePath);
    // Together with the 001 from the first save these occupy all three permitted numbers, so the
    // next save can no longer pick a free one and has to rotate.
    folder.write("Plant.002", "SECOND\r\n");
    folder.write("Plant.003", "THIRD\r\n");
    // Every number taken: 001 goes, the others move down, the newest copy takes the highest number.
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(testsupport::readWholeFile(base + ".001"), "SECOND\r\n");
    EXPECT_EQ(testsupport::readWholeFile(base + ".002"), "THIRD\r\n");
    EXPECT_EQ(testsupport::readWholeFile(base + ".003"), saved);
    EXPECT_FALSE(std::filesystem::exists(base + ".004"));
    // Neither a fourth number nor an intermediate file may remain once the rotation is done.
    EXPECT_FALSE(std::filesystem::exists(OpenModel().Document().ModelFilePath + ".bk1"));
    EXPECT_TRUE(answers->messages.empty());
    OpenModel().Document().ModelSavedFlag(0);
    std::string step;
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    EXPECT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0);
}

TEST_F(ModelFileTest, BackupTakesTheLowestFreeNumberAndNamesWithoutSvx) {
    testsupport::TempFolder folder;
    FilesProgramState().NumberOfBackups = 3;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", "MODEL\r\n").string();
    folder.write("Plant.001", "ONE");
    folder.write("Plant.002", "TWO");
    // Numbers 001 and 002 are taken and three are permitted, so the copy becomes 003 and nothing
    // is moved. The number takes the place of the .svx ending.
    IOFILES::BackupModelFile(OpenModel().Document().ModelFilePath);
    EXPECT_EQ(testsupport::readWholeFile(folder / "Plant.001"), "ONE");
    EXPECT_EQ(testsupport::readWholeFile(folder / "Plant.003"), "MODEL\r\n");

    // A name with another ending keeps it and gets the number added, so "Other.model" becomes
    // "Other.model.001".
    OpenModel().Document().ModelFilePath = folder.write("Other.model", "OTHER").string();
    IOFILES::BackupModelFile(OpenModel().Document().ModelFilePath);
    EXPECT_EQ(testsupport::readWholeFile(folder / "Other.model.001"), "OTHER");

    // A model that has never been saved has nothing to back up. That is no error: no file appears
    // and no box is shown.
    OpenModel().Document().ModelFilePath = (folder / "Absent.svx").string();
    IOFILES::BackupModelFile(OpenModel().Document().ModelFilePath);
    EXPECT_FALSE(std::filesystem::exists(folder / "Absent.001"));
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ModelFileTest, AFailedBackupGivesOneMessageAndTheModelIsStillWritten) {
    testsupport::TempFolder folder;
    FilesProgramState().NumberOfBackups = 1;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", "OLD\r\n").string();
    // A folder in the backup's place cannot be replaced by the copy.
    std::filesystem::create_directories(folder / "Plant.001" / "inside");
    // A failed backup does not stop the save: the write succeeds, and the only box is the one
    // about the backup.
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(), "An error occurred creating a backup of the model file.\n      Is a directory");
    EXPECT_NE(testsupport::readWholeFile(OpenModel().Document().ModelFilePath), "OLD\r\n");
}

// A disk that refuses the writes of the files whose names hold `marker` (every file when it is empty).
struct FullDisk final : platform::DiskWrites {
    std::string marker;
    // A value of 0 lets the write go ahead, and ENOSPC makes it fail as on a full disk. Only the
    // file name is compared, so the name of the temporary folder cannot cause a match by accident.
    int failure(const std::filesystem::path& file) override {
        return file.filename().string().find(marker) != std::string::npos ? ENOSPC : 0;
    }
};

// A directory is listed in no particular order, so the names are sorted before they are compared.
// Hidden names are included, which lets the tests notice leftover partial copies.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One box for a full disk at save: when the disk refuses everything, the backup and the save fail for one reason and
// the save's box says it, the old model staying; when only the backup's writes fail, the model is saved and the box
// names the backup's reason. No partial copy is left beside the model either way.
TEST_F(ModelFileTest, AFullDiskAtSaveShowsOneBoxWithTheSystemsReason) {
    const struct {
        const char* refused;  // what the names of the refused files hold
        bool saved;
        const char* message;
    } cases[] = {
        {"", false, "The following error has occurred during file save to disk:\n      Disk full"},
        {".001.", true, "An error occurred creating a backup of the model file.\n      No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        testsupport::TempFolder folder;
        FilesProgramState().NumberOfBackups = 1;
        OpenModel().Document().ModelFilePath = folder.write("Plant.svx", "OLD\r\n").string();
        // The boxes of the previous case are removed, because each case is expected to show
        // exactly one.
        answers->messages.clear();
        FullDisk disk;
        disk.marker = c.refused;
        Link<platform::DiskWrites>::Scoped seam(&disk);
        EXPECT_EQ(DIALOG::WriteModelFile(model, nullptr, 0, true), c.saved);
        ASSERT_EQ(answers->messages.size(), 1u);
        EXPECT_EQ(answers->lastMessage(), c.message);
        // The old contents are expected exactly when the save failed, so one comparison covers
        // both cases.
        EXPECT_EQ(testsupport::readWholeFile(OpenModel().Document().ModelFilePath) == "OLD\r\n", !c.saved);
        // The model must be the only file: no backup was completed in either case, and a hidden
        // partial copy would appear in this list as well.
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Plant.svx"});
    }
}

// What a killed save left (the hidden partial copies of the model's rewrite and of its backups) goes at the next save;
// nothing else of a like name: a user's own hidden files beside the model, other lengths, other models, visible names,
// links and folders stay.
TEST_F(ModelFileTest, TheNextSaveRemovesThePartialCopiesAKilledSaveLeft) {
    testsupport::TempFolder folder;
    // No backups are wanted for this save, yet partial copies of backups left by earlier saves
    // still have to go.
    FilesProgramState().NumberOfBackups = 0;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", "OLD\r\n").string();
    const std::filesystem::path victim = folder.write("victim.txt", "the user's");
    // A name that is removed has a leading dot, the model's name or its backup name with a number
    // of three or more digits, the partial mark, and a tail of six letters or digits.
    for (const char* stale : {".Plant.svx.stravo-partial.a1B2c3", ".Plant.001.stravo-partial.Zz9999", ".Plant.0012.stravo-partial.q7W8e9"})
        folder.write(stale, "partial");
    // These names come close to the pattern but miss it at one point or another: no partial mark,
    // another model, a tail of five or seven characters, a hyphen in the tail, a backup number of
    // two digits or of letters, and no leading dot.
    const std::vector<std::string> kept = {".Plant.svx.backup",
                                           ".Plant.svx.a1B2c3",
                                           ".Plant.001.Zz9999",
                                           ".Other.svx.stravo-partial.a1b2c3",
                                           ".Plant.svx.stravo-partial.a1b2c",
                                           ".Plant.svx.stravo-partial.a1b2c3d",
                                           ".Plant.svx.stravo-partial.a1-2c3",
                                           ".Plant.01.stravo-partial.a1b2c3",
                                           ".Plant.abc.stravo-partial.a1b2c3",
                                           "Plant.svx.stravo-partial.a1b2c3"};
    for (const std::string& name : kept) folder.write(name, "the user's");
    // The names of this link and of the folder below fit the pattern completely. They stay because
    // only ordinary files are removed, so the decision cannot rest on the name alone.
    std::filesystem::create_symlink(victim, folder / ".Plant.svx.stravo-partial.l1nk00");
    std::filesystem::create_directory(folder / ".Plant.002.stravo-partial.d1r000");
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    std::vector<std::string> expected = kept;
    for (const char* name : {".Plant.002.stravo-partial.d1r000", ".Plant.svx.stravo-partial.l1nk00", "Plant.svx", "victim.txt"})
        expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
    // The link's target is checked too, since removing or emptying a file through the link would
    // harm a file that has nothing to do with the model.
    EXPECT_EQ(testsupport::readWholeFile(victim), "the user's");
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ModelFileTest, MissingFileFailsThroughStepF) {
    OpenModel().Document().ModelFilePath = "/nonexistent-folder/Plant.svx";
    // The folder does not exist, so the read fails at the file itself. The user still gets the
    // same general sentence as for a damaged file.
    EXPECT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), -1);
    EXPECT_EQ(answers->lastMessage().rfind("An error occurred reading file into Corvane Stravo.", 0), 0u);
}

}  // namespace

namespace {

// Stores one complete archive set: two junction lines, one pipe line and one leg line, in tables
// 0, 1 and 2. The counts must agree with the lines, since they are what the file states ahead of
// the records. The remaining tables have a count of 0 and no lines.
void giveResults(CScenario& s) {
    ScenarioArchive& a = s.Archive;
    a.NumArchiveSets = 1;
    a.Counts = {2, 1, 1, 0, 0, 0};
    a.Lines[0] = {{"10,1.5,2", "11,1.25,3"}};
    a.Lines[1] = {{"1,0.5,7"}};
    a.Lines[2] = {{"0.5,12.25,0,0"}};
    a.Lines[3] = {{}};
    a.Lines[4] = {{}};
    a.Lines[5] = {{}};
    a.GeneralData = {"Converged,12"};
    a.SpecialValve = {""};
    a.GenOptData = {""};
}

TEST_F(ModelFileTest, ResultsComeBackWhenTheModelIsOpenedAgain) {
    // A model opened from its file: its records as a read leaves them, which the file written below gives back whole.
    std::string step;
    ASSERT_EQ(readBack(written(), step), 0);
    addChild("Base Scenario", "Hot");
    giveResults(*manager().Scenario(2));
    const std::string text = written();
    EXPECT_NE(text.find("[LEG ARCHIVE DATA -- SCENARIO #2 -- Hot]\r\nNumberOfArchiveLegs= 1\r\n0.5,12.25,0,0\r\n"),
              std::string::npos);
    // A table without lines still writes its heading and a count of 0, so an empty table can be
    // told from a missing section.
    EXPECT_NE(text.find("[VQK GOAL ARCHIVE DATA -- SCENARIO #2 -- Hot]\r\nNumberOfArchiveGoals= 0\r\n"), std::string::npos);
    ASSERT_EQ(readBack(text, step), 0);
    const CScenario& hot = *manager().Scenario(2);
    ASSERT_TRUE(hot.IsThereOutputDataAvailable());
    EXPECT_FALSE(manager().Scenario(1)->IsThereOutputDataAvailable());
    EXPECT_EQ(hot.ArchiveLine(ArchiveTable::Jct, 2, 1), "11,1.25,3");
    EXPECT_EQ(hot.ArchiveLine(ArchiveTable::Leg, 1, 1), "0.5,12.25,0,0");
    // Only two junction lines are stored, so asking for a third gives an empty text.
    EXPECT_EQ(hot.ArchiveLine(ArchiveTable::Jct, 3, 1), "");
    EXPECT_EQ(hot.Archive.GeneralData[0], "Converged,12");
    // The results must survive unchanged as text. Even a different number of decimals would show
    // up in this comparison.
    EXPECT_EQ(written(), text);
}

TEST_F(ModelFileTest, AMissingPipeArchiveLeavesTheScenarioWithoutResults) {
    giveResults(*manager().Scenario(1));
    std::string text = written();
    const std::string from = "[PIPE ARCHIVE DATA -- SCENARIO #1 -- Base Scenario]";
    // The results are taken as a whole: without the pipe table the scenario counts as having none,
    // although its junction and leg tables are still in the file. The read itself succeeds.
    text.replace(text.find(from), from.size(), "[SOMETHING ELSE]");
    std::string step;
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_FALSE(manager().Scenario(1)->IsThereOutputDataAvailable());
}

TEST_F(ModelFileTest, AnArchiveWithoutOptimizationTextStillLoads) {
    giveResults(*manager().Scenario(1));
    std::string text = written();
    const std::string from = "GenOptData 1= \r\n";
    // Removes the whole line including its line break. Unlike a missing pipe table, this missing
    // text does not cost the scenario its results.
    text.erase(text.find(from), from.size());
    std::string step;
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_TRUE(manager().Scenario(1)->IsThereOutputDataAvailable());
}

TEST_F(ModelFileTest, ArchiveLineForTagServesOptimizedPipesOnly) {
    CScenario& s = *manager().Scenario(1);
    giveResults(s);
    s.Archive.Counts[5] = 1;
    s.Archive.Lines[5] = {{"7,opt"}};
    // The text and the 5 are marks that no lookup would produce, so finding them unchanged proves
    // that the call for type 1 touched neither output.
    std::string line = "kept";
    int16_t error = 5;
    s.GetArchiveLineForTag(1, 1, 7, line, error);
    EXPECT_EQ(line, "kept");
    EXPECT_EQ(error, 5);
    // Type 12 searches the table at index 5 for a line whose first field is the tag. Tag 7 finds
    // "7,opt" and sets the error to 0, while tag 8 gives "None" and 1.
    s.GetArchiveLineForTag(12, 1, 7, line, error);
    EXPECT_EQ(line, "7,opt");
    EXPECT_EQ(error, 0);
    s.GetArchiveLineForTag(12, 1, 8, line, error);
    EXPECT_EQ(line, "None");
    EXPECT_EQ(error, 1);
}

TEST_F(ModelFileTest, ClearingAnArchiveDeletesItsResultsFile) {
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = (folder / "Plant.svx").string();
    // The results file lies beside the model and is stored in the scenario by name only, so the
    // document's path has to be set for it to be found.
    const auto results = folder.write("Plant_1.out", "x");
    CScenario& s = *manager().Scenario(1);
    giveResults(s);
    s.TransientOutputFileName("Plant_1.out");
    const int16_t copy = addChild("Base Scenario", "Copy");
    // Copying an archive copies its results file as well, under a name made with the number of the
    // receiving scenario: "Plant_1.out" becomes "Plant_2.out". Each scenario thus has its own
    // file, and clearing one does not take away the other's.
    manager().Scenario(copy)->CopyArchiveDataFrom(1);
    EXPECT_EQ(manager().Scenario(copy)->TransientOutputFileName(), "Plant_2.out");
    EXPECT_TRUE(std::filesystem::exists(folder / "Plant_2.out"));
    EXPECT_EQ(manager().Scenario(copy)->ArchiveLine(ArchiveTable::Pipe, 1, 1), "1,0.5,7");
    s.ClearAllArchives(true);
    EXPECT_FALSE(s.IsThereOutputDataAvailable());
    EXPECT_FALSE(std::filesystem::exists(results));
    // The stored name goes together with the file, so the scenario does not go on pointing at
    // something that no longer exists.
    EXPECT_EQ(s.TransientOutputFileName(), "");
    OpenModel().Document().ModelFilePath.clear();
}

}  // namespace

namespace {

// Records which preference readers and default loaders the reader calls.
class RecordingSections : public DIALOG::ModelFileSections {
public:
    // Collects the names of the calls in the order in which they were made. A test empties the
    // list before the read it wants to observe.
    std::vector<std::string> calls;
    void WriteToolboxSettings(const Model&, std::ostream& f) override { f << "NumberOfToolsUsed=0\r\n"; }
    void WriteWorkspacePreferences(const Model&, std::ostream&) override {}
    void WriteParameterPreferences(const Model&, std::ostream&) override {}
    void WriteUnitSystemLines(const Model&, std::ostream& f) override { f << "Unit System= 0\r\n"; }
    void WriteModelDataPreferences(const Model&, std::ostream&) override {}
    void WriteFontPreferences(const Model&, std::ostream& f) override { f << "Font Name= Arial\r\n"; }
    std::string ReadToolboxPreferences(const Model&) override { return note("toolbox"); }
    std::string ReadWorkspacePreferences(const Model&) override { return note("workspace"); }
    std::string ReadParameterPreferences(const Model&) override { return note("parameter"); }
    std::string ReadUnitSystemLines(const Model&) override { return note("units"); }
    std::string ReadModelDataPreferences(const Model&) override { return note("modeldata"); }
    std::string ReadFontPreferences(const Model&) override { return note("font"); }
    void LoadToolboxDefaults(const Model&) override { note("toolbox defaults"); }
    void LoadWorkspaceDefaults(const Model&) override { note("workspace defaults"); }
    void LoadParameterDefaults(const Model&) override { note("parameter defaults"); }
    void LoadUnitDefaults(const Model&) override { note("unit defaults"); }
    void LoadModelDataDefaults(const Model&) override { note("modeldata defaults"); }
    void InsertReliefValveTool() override { note("relief valve tool"); }
    bool called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }

private:
    // Notes the call and returns an empty text, which the reader takes as success; a text with
    // content would be reported to the user.
    std::string note(const std::string& what) {
        calls.push_back(what);
        return {};
    }
};

// The version put into the title and which of the four toolbox and model data calls the reader
// should then make.
struct VersionCase {
    const char* version;
    bool toolboxRead, toolboxDefaults, reliefTool, modelDataDefaults;
};

class PreferenceVersionTest : public ModelFileTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PreferenceVersionTest, ToolboxAndModelDataByFileVersion) {
    const VersionCase& c = GetParam();
    RecordingSections sections;
    Link<DIALOG::ModelFileSections>::Scoped guard(&sections);
    std::string text = written();
    // The first "4.0" in the text is the one in the title, which is the line that decides the
    // file's version. All versions in the table have three characters, like the text they replace.
    text.replace(text.find("4.0"), 3, c.version);
    sections.calls.clear();
    std::string step;
    ASSERT_EQ(readBack(text, step), 0) << step;
    EXPECT_EQ(sections.called("toolbox"), c.toolboxRead) << c.version;
    EXPECT_EQ(sections.called("toolbox defaults"), c.toolboxDefaults) << c.version;
    EXPECT_EQ(sections.called("relief valve tool"), c.reliefTool) << c.version;
    EXPECT_EQ(sections.called("modeldata defaults"), c.modelDataDefaults) << c.version;
    EXPECT_TRUE(sections.called("font"));
    EXPECT_TRUE(sections.called("units"));
    EXPECT_TRUE(answers->messages.empty());
}

// Version 4.0 only reads its toolbox. Version 3.2 reads it and then gets the relief valve tool
// added, 2.5 reads it and also loads the defaults, and 2.0 skips the reading and loads defaults
// for both the toolbox and the model data.
INSTANTIATE_TEST_SUITE_P(Versions, PreferenceVersionTest,
                         ::testing::Values(VersionCase{"4.0", true, false, false, false},
                                           VersionCase{"3.2", true, false, true, false},
                                           VersionCase{"2.5", true, true, false, false},
                                           VersionCase{"2.0", false, true, false, true}));

class AskingShell : public DIALOG::ModelFileShell {
public:
    // The reply to the start-up question: 1 loads the stored scenario, 2 the base scenario, and 3
    // asks for the scenario manager window. The remember mark stands for the user's wish not to be
    // asked again.
    int16_t answer = 1;
    bool remember = false;
    std::string asked;
    int preferenceWrites = 0;
    // Keeps which models were released, so that a test can tell a release of the right model from
    // one of the open model.
    std::vector<Model> released;
    int statusTexts = 0;
    void SetStatusText(const std::string&) override { ++statusTexts; }
    void ClearAllModelObjects(const Model& m) override { released.push_back(m); }
    int16_t AskStartupScenario(const std::string& fullPath, bool& rememberOut) override {
        asked = fullPath;
        rememberOut = remember;
        return answer;
    }
    void WriteGeneralPreferences() override { ++preferenceWrites; }
    std::string ChooseFile(bool, const std::string&, std::string&) override { return {}; }
    void ResetModel(const Model&) override {}
    void SetupNewProject(const Model&, ScenarioSolverServices*) override {}
    void AddToRecentFiles(const std::string&) override {}
    void SetWindowCaption(const std::string&) override {}
};

// The scenario manager window of the start-up question, in which the user picks "Base Scenario/A".
class PickingShell : public AskingShell {
public:
    // Stays 0 unless the window is really shown, and then holds the scenario it was opened on.
    int16_t shownOn = 0;
    bool ShowStartupScenarioManager(const Model& m, ScenarioSolverServices* solver) override {
        shownOn = m.Scenarios()->InitialScenarioNum;
        std::string path = "Base Scenario/A";
        // The chosen path is made current before the scenario is loaded. The true returned at the
        // end tells the reader that the window was shown and has done the loading.
        m.Scenarios()->CurrentPathName(path);
        m.Scenarios()->LoadNewScenario(m, solver, path, false);
        return true;
    }
};

// A read that fails releases the half-read objects of the model it was filling, not of the open model.
TEST_F(ModelFileTest, AFailedReadReleasesTheModelItWasFilling) {
    ModelOfItsOwn own;
    AskingShell shell;
    Link<DIALOG::ModelFileShell>::Scoped guard(&shell);
    testsupport::TempFolder folder;
    // The file does not exist, so the read fails early. Even then it must clear exactly one model,
    // the one it was handed.
    EXPECT_EQ(DIALOG::ReadModelFile(own.model, nullptr, (folder.path() / "missing.svx").string()), -1);
    ASSERT_EQ(shell.released.size(), 1u);
    EXPECT_TRUE(shell.released[0] == own.model);
    EXPECT_FALSE(shell.released[0] == model);
}

// A file read beside the open model reports to no window: it shows no progress and asks no start-up scenario
// question, loading the scenario its file chose; the read into the document that follows asks.
TEST_F(ModelFileTest, AFileReadAsideAsksNothingOfTheShell) {
    for (const char* name : {"A", "B"}) addChild("Base Scenario", name);
    manager().CurrentPathName("Base Scenario/B");
    FilesProgramState().SaveLastScenario = true;
    FilesProgramState().PromptForScenario = true;
    const std::string text = written();
    testsupport::TempFolder folder;
    const std::string path = (folder.path() / "aside.svx").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read. Binary mode keeps the line endings as they were written.
    std::ofstream(path, std::ios::binary) << text;
    AskingShell shell;
    Link<DIALOG::ModelFileShell>::Scoped guard(&shell);

    ModelOfItsOwn aside;
    ASSERT_EQ(DIALOG::ReadModelFileAside(aside.model, path), 0);
    EXPECT_TRUE(shell.asked.empty()) << "the read aside asked the start-up scenario question";
    EXPECT_EQ(shell.statusTexts, 0) << "the read aside showed its progress on the open model's status bar";
    ASSERT_NE(aside.model.Scenarios(), nullptr);
    EXPECT_EQ(aside.model.Scenarios()->CurrentPathName(), "Base Scenario/B");
    std::string step;
    // The same text is now read into the document with the same shell. Its question and status
    // texts show that the silence above came from reading aside and not from the settings.
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_EQ(shell.asked, "Base Scenario/B");
    EXPECT_GT(shell.statusTexts, 0);
}

TEST_F(ModelFileTest, StartupScenarioQuestionAnswers) {
    for (const char* name : {"A", "B"}) addChild("Base Scenario", name);
    manager().CurrentPathName("Base Scenario/B");
    FilesProgramState().SaveLastScenario = true;
    FilesProgramState().PromptForScenario = true;
    const std::string text = written();
    AskingShell shell;
    Link<DIALOG::ModelFileShell>::Scoped guard(&shell);
    std::string step;

    // The shell's first reply is 1, so the stored scenario, number 3, is loaded after the question
    // has named it.
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_EQ(shell.asked, "Base Scenario/B");
    EXPECT_EQ(manager().CurrentNumber(), 3);

    // With reply 2 the base scenario is loaded, although the file and the preference both point to
    // B.
    shell.answer = 2;
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_EQ(manager().CurrentNumber(), 1);

    // Without a scenario manager window to show, the stored scenario is loaded: never a model without one.
    shell.answer = 3;
    ASSERT_EQ(readBack(text, step), 0);
    EXPECT_EQ(manager().InitialScenarioNum, 3);
    EXPECT_EQ(manager().CurrentNumber(), 3);
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario/B");

    // The window, shown in its start-up use on the stored scenario, loads the one the user picks.
    PickingShell picking;
    picking.answer = 3;
    {
        // The inner link holds for this block only. Afterwards the first shell answers again,
        // which the checks on its remembered reply depend on.
        Link<DIALOG::ModelFileShell>::Scoped pickingGuard(&picking);
        ASSERT_EQ(readBack(text, step), 0);
    }
    // The window opens on the stored scenario 3, but the user picks A, which is number 2. The
    // reader must keep that choice and not load the stored scenario over it.
    EXPECT_EQ(picking.shownOn, 3);
    EXPECT_EQ(manager().CurrentNumber(), 2);
    EXPECT_EQ(manager().CurrentPathName(), "Base Scenario/A");

    shell.answer = 2;
    shell.remember = true;
    ASSERT_EQ(readBack(text, step), 0);
    // Choosing the base scenario with the remember mark set switches off both the question and the
    // stored scenario for later reads. The preferences are saved once, which also shows that the
    // earlier replies without the mark saved nothing.
    EXPECT_FALSE(FilesProgramState().PromptForScenario);
    EXPECT_FALSE(FilesProgramState().SaveLastScenario);
    EXPECT_EQ(shell.preferenceWrites, 1);
}

}  // namespace

namespace {

// Writes every preference section with content, as the preference owner will.
class FilledPreferenceSections : public FailingSections {
public:
    // The writers put out fixed lines, so two saves can be compared byte for byte. The readers are
    // inherited and do nothing, so this owner never takes over what a file says.
    void WriteToolboxSettings(const Model&, std::ostream& f) override { f << "NumberOfToolsUsed= 2\r\nTool1= 3,-1\r\nTool2= 7,0\r\n"; }
    void WriteWorkspacePreferences(const Model&, std::ostream& f) override { f << "Grid Spacing= 240\r\nPipe Color= 255\r\n"; }
    void WriteParameterPreferences(const Model&, std::ostream& f) override { f << "Pipe Parameters= 1,4,9\r\n"; }
    void WriteUnitSystemLines(const Model&, std::ostream& f) override { f << "Unit System= 2\r\nPreferred Units= -1\r\n"; }
    void WriteModelDataPreferences(const Model&, std::ostream& f) override { f << "Show Pipe Data= -1\r\n"; }
    void WriteFontPreferences(const Model&, std::ostream& f) override { f << "Font Name= Arial\r\nFont Size= 9\r\n"; }
};

// The text with `insert` put right before the first occurrence of `before`.
std::string withInserted(std::string text, const std::string& before, const std::string& insert) {
    // A text that lacks the place to insert at fails the test and is returned unchanged, so the
    // cause is reported here and not only as a difference much later.
    const size_t at = text.find(before);
    EXPECT_NE(at, std::string::npos) << before;
    if (at != std::string::npos) text.insert(at, insert);
    return text;
}

// A model file carrying every section with content: preference sections and unit system lines from their
// owner, the optional sections, and lines in the graph set, goal seek and optimization sections.
std::string modelWithEverySection(const std::string& written) {
    std::string text = written;
    // The place searched for includes the blank separator line before the heading, and each
    // inserted section brings its own separator. The separators therefore stay one per section, as
    // the writer puts them out.
    text = withInserted(text, " \r\n[GRAPH SETS]",
                        " \r\n[ANNOTATIONS]\r\nNumberOfAnnotations = 1\r\nAnnotation 1 =Inlet,120,340,0\r\n"
                        " \r\n[BOOKMARKS]\r\nNumberOfBookmarks = 1\r\nBookmark 1 =North,0,0,1\r\n"
                        " \r\n[GROUPS]\r\nNumberOfGroups = 1\r\nGroup 1 =Loop,1,2,3\r\n");
    const std::string emptyGraphSets = "[GRAPH SETS]\r\nNumber of Graph Sets=0\r\nRecentSet = None\r\n";
    // The whole empty block is replaced, not added to, because a second count or a second recent
    // set would make the section contradict itself.
    text.replace(text.find(emptyGraphSets), emptyGraphSets.size(),
                 "[GRAPH SETS]\r\nNumber of Graph Sets= 1\r\nGraph Set 1= Pressures,2,1,5\r\nRecentSet = Pressures\r\n");
    // The lines before the first heading land at the end of the section that precedes the control
    // valve lists, and the two optional sections follow it.
    text = withInserted(text, " \r\n[CONTROL VALVE LISTS]",
                        "Number of Variables= 1\r\nVariable1= 4,2,100\r\nNext Variable ID= 2\r\n"
                        " \r\n[PIPE SIZE RANGES]\r\nNumber of Ranges= 1\r\nRange1= Steel,2,12\r\n"
                        " \r\n[PIPE CONSTRAINT SETS]\r\nNumber of Sets= 1\r\nSet1= Velocity,0,60\r\n");
    for (const char* heading : {"[CONTROL VALVE LISTS]", "[CONTROL VALVE CONSTRAINT SETS]", "[COMPRESSOR LISTS]",
                                "[COMPRESSOR CONSTRAINT SETS]", "[JUNCTION LISTS]", "[JUNCTION CONSTRAINT SETS]"}) {
        const std::string line = std::string(heading) + "\r\n";
        // The content goes directly below each heading. The heading is repeated inside its own
        // list line, so text that ended up in the wrong section would be noticed.
        text.replace(text.find(line), line.size(), line + "Number of Lists= 1\r\nList1= " + heading + ",1,2\r\n");
    }
    return text;
}

TEST_F(ModelFileTest, EverySectionWithoutAnOwnerSurvivesOpenAndSaveByteIdentical) {
    giveResults(*manager().Scenario(1));
    std::string original;
    {
        FilledPreferenceSections owner;
        Link<DIALOG::ModelFileSections>::Scoped guard(&owner);
        // A model as the program saves it: a scenario read back writes its settings in full from then on.
        std::string step;
        ASSERT_EQ(readBack(written(), step), 0) << step;
        original = modelWithEverySection(written());
    }
    ASSERT_NE(original.find("Unit System= 2\r\n"), std::string::npos);

    // Open and Save through the file, with no preference owner registered.
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", original).string();
    // New managers make sure that the saved text comes from the file just read and not from what
    // the test built before.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0) << answers->lastMessage();
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    // Sections that no owner claims must come back byte for byte, blank separators and position
    // included. A loss here would mean that opening and saving a file drops the user's data.
    EXPECT_EQ(testsupport::readWholeFile(OpenModel().Document().ModelFilePath), original);

    // A registered owner writes its own sections; the sections without an owner are still kept.
    FilledPreferenceSections owner;
    Link<DIALOG::ModelFileSections>::Scoped guard(&owner);
    // The owner writes the same fixed lines the file already held, so the text stays equal: its
    // sections are neither written twice nor missing beside the kept ones.
    EXPECT_EQ(written(), original);

    // A new model carries nothing of the model before it.
    DIALOG::ForgetKeptSections(model);
    const std::string fresh = written();
    EXPECT_EQ(fresh.find("[ANNOTATIONS]"), std::string::npos);
    EXPECT_NE(fresh.find("[GRAPH SETS]\r\nNumber of Graph Sets=0\r\nRecentSet = None\r\n"), std::string::npos);
    OpenModel().Document().ModelFilePath.clear();
}

// Owns the font section only, as the settings layer's owner does until the other preference groups come.
class FontOnlySections final : public FilledPreferenceSections {
public:
    // Tells the reader and the writer section by section who is responsible. For a heading that
    // gets false here, the text found in the file is kept and written again.
    bool OwnsSection(const std::string& heading) const override { return heading == "[FONT PREFERENCES]"; }
    void WriteFontPreferences(const Model&, std::ostream& f) override { f << "Font Name= Courier\r\n"; }
    std::string ReadFontPreferences(const Model&) override {
        ++fontReads;
        return {};
    }
    int fontReads = 0;
};

TEST_F(ModelFileTest, AnOwnerOfSomeSectionsLeavesTheOthersAsTheFileHeldThem) {
    giveResults(*manager().Scenario(1));
    std::string original;
    {
        FilledPreferenceSections owner;
        Link<DIALOG::ModelFileSections>::Scoped guard(&owner);
        std::string step;
        ASSERT_EQ(readBack(written(), step), 0) << step;
        original = written();
    }
    ASSERT_NE(original.find("Unit System= 2\r\n"), std::string::npos);
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = folder.write("Plant.svx", original).string();
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    FontOnlySections owner;
    Link<DIALOG::ModelFileSections>::Scoped guard(&owner);
    ASSERT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), 0) << answers->lastMessage();
    // The owner is asked once for the section it claims. A second call would apply the same
    // preferences twice.
    EXPECT_EQ(owner.fontReads, 1);
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    // The expected file is the original with only the font lines exchanged, so the comparison also
    // covers every section that this owner does not claim.
    std::string expected = original;
    const std::string font = "Font Name= Arial\r\nFont Size= 9\r\n";
    expected.replace(expected.find(font), font.size(), "Font Name= Courier\r\n");
    EXPECT_EQ(testsupport::readWholeFile(OpenModel().Document().ModelFilePath), expected);
    OpenModel().Document().ModelFilePath.clear();
}

TEST_F(ModelFileTest, SavingOntoAReadOnlyFileIsRefusedAndThroughALinkWritesItsTarget) {
    testsupport::TempFolder folder;
    const auto target = folder.write("Plant.svx", "OLD\r\n");
    // Replacing a file by renaming needs write permission on the folder only, which is still given
    // here. The refusal therefore has to come from a look at the file's own permissions.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    OpenModel().Document().ModelFilePath = target.string();
    EXPECT_FALSE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    EXPECT_EQ(testsupport::readWholeFile(target), "OLD\r\n");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(answers->lastMessage(), "The following error has occurred during file save to disk:\n      Permission denied");

    std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    const auto link = folder / "Link.svx";
    std::filesystem::create_symlink(target, link);
    OpenModel().Document().ModelFilePath = link.string();
    ASSERT_TRUE(DIALOG::WriteModelFile(model, nullptr, 0, true));
    // The status is taken without following the link, so this shows that the link itself is still
    // there. Renaming a new file over the path would have put an ordinary file in its place and
    // left the target old.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    EXPECT_EQ(testsupport::readWholeFile(target), written());
    OpenModel().Document().ModelFilePath.clear();
}

TEST_F(ModelFileTest, AFifoOrAFileWithoutLineBreaksIsRefusedWithItsReason) {
    testsupport::TempFolder folder;
    const auto fifo = folder / "Plant.svx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    OpenModel().Document().ModelFilePath = fifo.string();
    // Opening a pipe for reading normally waits until somebody writes to it, and nobody does here.
    // The kind of file has to be checked first, or the test would hang instead of failing.
    EXPECT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), -1);
    EXPECT_NE(answers->lastMessage().find(fifo.string() + " is not a regular file."), std::string::npos)
        << answers->lastMessage();

    // A hundred thousand zero bytes without a line break make the whole file one title line. It is
    // refused as not being an input file, with the same box that any foreign file gets.
    OpenModel().Document().ModelFilePath = folder.write("Zeros.svx", std::string(100000, '\0')).string();
    EXPECT_EQ(DIALOG::ReadModelFile(model, nullptr, OpenModel().Document().ModelFilePath), -1);
    EXPECT_EQ(answers->lastMessage(), "Input file is not an Corvane Stravo input file.");
    OpenModel().Document().ModelFilePath.clear();
}

}  // namespace

namespace {

// Graph sets as a registered owner keeps them: the section's count and recent set, and what the reader saw.
class RecordingGraphSections : public DIALOG::ModelGraphSections {
public:
    // The owner writes the section completely, including the blank separator line and the heading,
    // so the writer must not add its own.
    void SaveAllSets(std::ostream& file) override {
        file << " \r\n[GRAPH SETS]\r\nNumber of Graph Sets=" << count << "\r\nRecentSet = " << recent << "\r\n";
    }
    std::string ReadAllSets() override {
        std::string value, error;
        int32_t index = 0;
        // Fetches one value from the section being read, and keeps it as the recent set. The
        // number of sets is not read back, so it stays as the test left it.
        READMOD::FindSectionValue("RecentSet", index, value, error);
        recent = value;
        ++reads;
        // A returned text is an error for the user and an empty one means success. The special
        // name lets a test call up the error through the file's contents alone.
        return recent == "Broken" ? "Can't find variable name Graph Set #1 Data" : "";
    }
    void ClearGraphSets() override {
        // Counts the calls and goes back to "None", the same value a model without graph sets
        // writes.
        ++clears;
        recent = "None";
    }
    int count = 0;
    std::string recent = "None";
    int reads = 0, clears = 0;
};

}  // namespace

TEST_F(ModelFileTest, GraphSetsOwnerWritesAndReadsItsSection) {
    RecordingGraphSections owner;
    Link<DIALOG::ModelGraphSections>::Scoped guard(&owner);
    owner.recent = "Pressures";
    const std::string text = written();
    EXPECT_NE(text.find(" \r\n[GRAPH SETS]\r\nNumber of Graph Sets=0\r\nRecentSet = Pressures\r\n \r\n[VQK DATA]"),
              std::string::npos);

    std::string step;
    ASSERT_EQ(readBack(text, step), 0) << step;
    EXPECT_GE(owner.clears, 1);
    // Exactly one read together with the restored name below also shows the order: the sets are
    // cleared before they are read, since clearing afterwards would leave "None".
    EXPECT_EQ(owner.reads, 1);
    EXPECT_EQ(owner.recent, "Pressures");

    // The owner's error text is shown as a warning; the model still opens.
    std::string broken = text;
    // The text to be replaced is 21 characters long. Only the name changes, and this owner answers
    // that name with an error.
    broken.replace(broken.find("RecentSet = Pressures"), 21, "RecentSet = Broken");
    ASSERT_EQ(readBack(broken, step), 0) << step;
    EXPECT_NE(answers->lastMessage().find("Can't find variable name Graph Set #1 Data"), std::string::npos);

    // A new model forgets the sets.
    DIALOG::ForgetKeptSections(model);
    EXPECT_EQ(owner.recent, "None");
}

// A file read beside the open model leaves the program's graph sets and the preference sections' owner alone:
// they are the open model's until the read into the document fills them.
TEST_F(ModelFileTest, AFileReadAsideLeavesTheGraphSetsAndPreferencesAlone) {
    RecordingGraphSections graphs;
    RecordingSections preferences;
    Link<DIALOG::ModelGraphSections>::Scoped graphGuard(&graphs);
    Link<DIALOG::ModelFileSections>::Scoped preferenceGuard(&preferences);
    graphs.recent = "Open model's set";
    testsupport::TempFolder folder;
    const std::string path = (folder.path() / "aside.svx").string();
    std::ofstream(path, std::ios::binary) << written();
    // The write just above may have called the owners, so the counters start from here and show
    // the effect of the read aside alone.
    graphs.reads = graphs.clears = 0;
    preferences.calls.clear();

    ModelOfItsOwn aside;
    ASSERT_EQ(DIALOG::ReadModelFileAside(aside.model, path), 0);
    EXPECT_EQ(graphs.clears, 0) << "the read aside emptied the open model's graph sets";
    EXPECT_EQ(graphs.reads, 0);
    // The name set before the read must still be there. The file itself holds the same one, so it
    // is the counters above that prove the section was never taken from it.
    EXPECT_EQ(graphs.recent, "Open model's set");
    EXPECT_TRUE(preferences.calls.empty()) << "the read aside filled the preferences of the model in use";
}
