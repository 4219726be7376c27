// Superfiles written from a model with its databases and extracted again into folders.
#include "ui/filedialogs/Superfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/LayoutCheck.h"
#include "document/ModelPieces.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/ScenarioTestFixture.h"
#include "files/SettingsRecords.h"
#include "files/SuperfileLayout.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Timer.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

namespace fs = std::filesystem;
using namespace platform::ui;

namespace {

// Counts matches of part in text. The search resumes one character after the start of the last
// match, not after its end, so overlapping matches count too: "aa" in "aaa" gives 2.
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// An in-memory database layer that stores what is written to it and returns it on the next read.
// An extraction therefore sees the lists as an earlier extraction in the same test left them.
class FakeDatabases : public SuperfileDatabases {
public:
    AvailableDatabase local;
    std::vector<int16_t> localSwitches;
    // The three lists are independent. connected answers lookups by description when a superfile
    // is written, while available and directory are what an extraction compares against and
    // updates. A test fills just the ones it needs.
    std::vector<AvailableDatabase> connected, available, directory;
    // One entry per call of WriteUserDatabaseList, so its size tells how often the lists were
    // written back.
    std::vector<std::vector<AvailableDatabase>> writtenAvailable;
    AvailableDatabase LocalUserDatabase(std::vector<int16_t>& switches) override {
        switches = localSwitches;
        return local;
    }
    bool FindDatabaseByDescription(const std::string& description, int16_t& category, std::string& path) override {
        // The first entry with a matching description wins, and its Kind doubles as the category.
        // Without a match, category and path keep the caller's values.
        for (const AvailableDatabase& d : connected)
            if (TextBasics::equalsIgnoringCase(d.Description, description)) {
                category = d.Kind;
                path = d.Path;
                return true;
            }
        return false;
    }
    std::vector<AvailableDatabase> ListAvailableDatabases(int16_t) override { return available; }
    std::vector<AvailableDatabase> ReadUserDatabaseList() override { return directory; }
    void WriteUserDatabaseList(const std::vector<AvailableDatabase>& a, const std::vector<AvailableDatabase>& d) override {
        // The written lists become the current ones. This feedback is what lets a second
        // extraction find the description the first one added.
        writtenAvailable.push_back(a);
        directory = d;
        available = a;
    }
    std::vector<std::string> SectionHeadings(int16_t section) override {
        // Section 2 gives two headings, so that one section number has to carry two separate parts
        // of a database file. The default heading stands in none of the test databases.
        switch (section) {
        case 1: return {"[PIPES]"};
        case 2: return {"[VALVES]", "[ORIFICES]"};
        case 3: return {"[FITTINGS]"};
        default: return {"[MISSING]"};
        }
    }
};

class FakeReport : public SuperfileReportWindow {
public:
    std::string caption, heading;
    std::vector<std::string> lines;
    // Keeps the latest report alone: after two extractions the fields describe the second.
    void ShowInformation(const std::string& c, const std::string& h, const std::vector<std::string>& l) override {
        caption = c;
        heading = h;
        lines = l;
    }
};

// A fixture with one open model, a work folder that is also the current directory, and fakes
// linked in place of the database layer and the report window. Tests change the fakes' fields
// directly before they write or extract a superfile.
class SuperfileTest : public ScenarioTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        // The base set-up comes first because the lines below already use the open model and its
        // scenario 1.
        ScenarioTest::SetUp();
        // The version information has to be set before a title line is built, since superfiles are
        // recognised by that line.
        Version::SetVersionInfo();
        FoundationState().BatchMode = false;
        OpenModel().Document().ModelName = "Plant.svx";
        // The same units go into the model's own record and the one held by scenario 1, so the two
        // agree whichever is used.
        for (TransientControlRecord* r : {&model.Files().TransientControl, &manager().Scenario(1)->ScenarioTransientControl}) {
            r->TimeUnits = "seconds";
            r->TimeStepUnits = "seconds";
        }
        savedDirectory = fs::current_path();
        // Makes the work folder the current directory, so a file written under a bare relative
        // name lands where a test can see it. The refusal test counts the files here for that
        // reason.
        fs::current_path(work.path());
    }
    void TearDown() override {
        // The directory is restored here, before the fixture's members are destroyed, so the
        // process has left the work folder by the time work goes away.
        fs::current_path(savedDirectory);
        // An extraction sets this path on the open model, which outlives the test body. Clearing
        // it keeps a path in a temporary folder from reaching what runs next.
        OpenModel().Document().ModelFilePath.clear();
        ScenarioTest::TearDown();
    }

    // The open model written as text. It serves both as the model part of handmade superfiles and
    // as the expected bytes after extraction.
    std::string modelText() {
        std::ostringstream text;
        DIALOG::WriteModelFile(OpenModel(), &text, 0, true);
        return text.str();
    }
    // A superfile of the current model followed by the database blocks given as text.
    fs::path superfile(const std::string& modelName, const std::string& blocks) {
        // The layout is title line, model marker with the name, model text, end marker with the
        // same name, then the database blocks. No line break is added after the model text, so the
        // text must bring its own for the end marker to start a line.
        const std::string text = Superfile::TitleLine() + "\r\n" + Superfile::ModelFileMarker + modelName + "]\r\n" +
                                 modelText() + Superfile::EndOfFileMarker + modelName + "]\r\n" + blocks;
        return work.write("transfer.zpk", text);
    }
    // Builds one database block: a line with a single space, the marker with the file name, the
    // description as first line, the body and the end marker. The body must end in its own line
    // break. The engineering marker is used whatever the data, even for the cost database in the
    // conflict test.
    static std::string block(const std::string& fileName, const std::string& description, const std::string& body) {
        return " \r\n" + Superfile::EngineeringDatabaseMarker + fileName + "]\r\n" + description + "\r\n" + body +
               Superfile::EndOfFileMarker + fileName + "]\r\n";
    }
    // Extracts without a scenario solver. The result is -1 when a model was loaded and 0 when the
    // user or a refused file ended the extraction.
    int16_t open(const fs::path& path) {
        return DIALOG::OpenSuperfile(model, nullptr, path.string());
    }

    // Members are destroyed in reverse order, so the two link guards declared last go first and
    // the fakes are unlinked while they still exist. Keep the guards below the fakes.
    testsupport::TempFolder work;
    fs::path savedDirectory;
    FakeDatabases databases;
    FakeReport report;
    Link<SuperfileDatabases>::Scoped databasesGuard{&databases};
    Link<SuperfileReportWindow>::Scoped reportGuard{&report};
};

// The base scenario connects "Pipe Data" for sections 1 and 3 and the child connects "PIPE DATA"
// for section 2. Both names mean one file, so the superfile must hold one block with sections 1, 2
// and 3 together.
TEST_F(SuperfileTest, OneDatabaseNamedInTwoLetterCasesIsWrittenOnceWithEverySectionOfBoth) {
    // [FITTINGS] stands before [PIPES] here although section 1 is written before section 3. The
    // search for [FITTINGS] therefore has to wrap round to the start of the file.
    const fs::path eng = work.write("eng.dat", "Pipe Data\r\n\r\n[FITTINGS]\r\nelbow,0.3\r\n\r\n[PIPES]\r\nsteel,1\r\n"
                                               "copper,2\r\n\r\n[VALVES]\r\ngate,0.2\r\n\r\n[ORIFICES]\r\nsharp,2.7\r\n");
    databases.local = {work.write("local.dat", "Local DB\r\n\r\n[PIPES]\r\nmine,3\r\n").string(), "Local DB", 1};
    databases.connected = {{eng.string(), "Pipe Data", 1}};
    CDatabaseObject base;
    base.Description = "Pipe Data";
    base.DBField(1, 1);
    base.DBField(3, 2);
    manager().Scenario(1)->ScenarioDBConnects = {base};
    manager().Scenario(1)->UpdateCurrentScenarioDBConnections(true);
    const int16_t child = addChild("Base Scenario", "Hot");
    // The copy starts with the base's switches, so fields 1 and 3 are set back to 0. Otherwise the
    // child would ask for those sections as well and section 2 would not be its own contribution.
    CDatabaseObject upper = base;
    upper.Description = "PIPE DATA";
    upper.DBField(1, 0);
    upper.DBField(2, 1);
    upper.DBField(3, 0);
    // The child gets its connection as stored text lines, while the base scenario has database
    // objects. The writer has to gather connections from both forms.
    manager().Scenario(child)->DBConnectLines.add("Number of Databases", "1");
    manager().Scenario(child)->DBConnectLines.add("Database1", upper.BuildDBString());

    std::ostringstream out;
    DIALOG::WriteSuperfile(OpenModel(), out, "Plant.svx");
    const std::string text = out.str();
    // A reverse search limited to position 0 can match at the very start alone, so a result of 0
    // means that the text begins with these two lines.
    EXPECT_EQ(text.rfind(Superfile::TitleLine() + "\r\n[Model File Name:: Plant.svx]\r\n", 0), 0u);
    EXPECT_EQ(count(text, "[Engineering Database File Name:: "), 1u);
    EXPECT_EQ(count(text, "local.dat"), 0u);  // no flagged section of the local user database
    // The order is that of the requests, not of the file: sections 1 and 3 of the base scenario,
    // then the two headings of section 2 from the child. A line with one space precedes each
    // heading, in place of the empty lines of the source file.
    const std::string expectedBlock = " \r\n[Engineering Database File Name:: eng.dat]\r\nPipe Data\r\n \r\n"
                                      " \r\n[PIPES]\r\nsteel,1\r\ncopper,2\r\n"
                                      " \r\n[FITTINGS]\r\nelbow,0.3\r\n"
                                      " \r\n[VALVES]\r\ngate,0.2\r\n"
                                      " \r\n[ORIFICES]\r\nsharp,2.7\r\n"
                                      "[End Of File Name:: eng.dat]\r\n";
    // Finding the block joined to the model's end marker shows that nothing stands between them,
    // and the check below shows that nothing follows.
    EXPECT_NE(text.find("[End Of File Name:: Plant.svx]\r\n" + expectedBlock), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(expectedBlock));
}

// A superfile of a model other than the one in use carries the databases that model's scenarios connect.
TEST_F(SuperfileTest, AHandedModelsSuperfileCarriesTheDatabasesItsScenariosConnect) {
    const fs::path eng = work.write("eng.dat", "Pipe Data\r\n\r\n[FITTINGS]\r\nelbow,0.3\r\n\r\n[PIPES]\r\nsteel,1\r\n");
    databases.local = {work.write("local.dat", "Local DB\r\n\r\n[PIPES]\r\nmine,3\r\n").string(), "Local DB", 1};
    databases.connected = {{eng.string(), "Pipe Data", 1}};
    ModelPieces other;
    StartAsModelInUse(other);
    ASSERT_TRUE(other.Files.ScenarioManager && other.Files.ScenarioManager->Scenario(1));
    CDatabaseObject base;
    base.Description = "Pipe Data";
    base.DBField(1, 1);
    base.DBField(3, 2);
    other.Files.ScenarioManager->Scenario(1)->ScenarioDBConnects = {base};
    other.Files.ScenarioManager->Scenario(1)->UpdateCurrentScenarioDBConnections(true);

    // The model in use is written first as a control. It gives no database block, so the one found
    // in the second superfile can come from the handed model alone.
    std::ostringstream inUse;
    DIALOG::WriteSuperfile(OpenModel(), inUse, "Plant.svx");
    EXPECT_EQ(count(inUse.str(), "[Engineering Database File Name:: "), 0u) << "the model in use connects none";
    std::ostringstream out;
    DIALOG::WriteSuperfile(Model(other), out, "Other.svx");
    EXPECT_EQ(count(out.str(), "[Engineering Database File Name:: eng.dat]"), 1u) << out.str();
    EXPECT_TRUE(out.str().ends_with("[End Of File Name:: eng.dat]\r\n"));
}

TEST_F(SuperfileTest, ExtractionGivesTheModelFileBackByteForByte) {
    addChild("Base Scenario", "Hot");
    // Taken before the superfile is written and extracted, so the comparison is with the state
    // that went in, carriage returns included.
    const std::string written = modelText();
    std::ostringstream out;
    DIALOG::WriteSuperfile(OpenModel(), out, "Plant.svx");
    const fs::path path = work.write("transfer.zpk", out.str());
    testsupport::TempFolder target;

    TestScript script;
    script.expectMessage("Do you want to create the Stravo model file (Plant.svx)?").answer(platform::vbYes);
    script.expectFolderPicker("Choose a folder to place extracted files").choose(target.path().string());
    script.expectMessage("Do you want to extract the database files?").answer(platform::vbNo);
    EXPECT_EQ(open(path), -1);
    EXPECT_EQ(testsupport::readWholeFile(target / "Plant.svx"), written);
    EXPECT_EQ(OpenModel().Document().ModelFilePath, (target / "Plant.svx").string());
    EXPECT_EQ(manager().NumScenarios(), 2);  // the extracted model was loaded
}

// The first three cases fail at the title line, the others at the model name. A name is refused
// when its last part, after either kind of slash, is empty, "." or "..": "sub/.." comes down to
// ".." and ".\." to ".".
TEST_F(SuperfileTest, RefusedFilesAndNamesGiveTheirMessagesAndWriteNothing) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string notOurs = "Input file is not a Stravo Superfile.";
    const std::string noName = "Error Reading Stravo Superfile.\r\nCan't find Stravo model file name.";
    const std::string title = Superfile::TitleLine() + "\r\n";
    const std::vector<Case> cases = {
        {"empty file", "", notOurs},
        {"a model file", DIALOG::ModelFileTitleLine() + "\r\n", notOurs},
        {"another version", "CORVANE STRAVO 3.1 SUPERFILE\r\n[Model File Name:: a.svx]\r\n", notOurs},
        {"no model marker", title + "[End Of File Name:: a.svx]\r\n", noName},
        {"empty name", title + "[Model File Name:: ]\r\nx\r\n", noName},
        {"parent folder", title + "[Model File Name:: ..]\r\nx\r\n", noName},
        {"trailing separator", title + "[Model File Name:: sub/..]\r\nx\r\n", noName},
        {"current folder", title + "[Model File Name:: .\\.]\r\nx\r\n", noName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        script.expectMessage(c.message).answer(platform::vbOK);
        EXPECT_EQ(open(work.write("bad.zpk", c.text)), 0);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].text, c.message);
        EXPECT_EQ(script.messages()[0].style, platform::vbInformation);
    }
    // Each case writes its input under the same name, so bad.zpk must be the one entry in the
    // folder. A second entry would mean that a refused file had still produced output.
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()), 1);
}

// Folder parts in a stored name are dropped and the last part is used: "../../escaped.svx" becomes
// escaped.svx, and the same holds for backslashes. The inner folder gives the two steps upwards
// real places that can be checked.
TEST_F(SuperfileTest, ATraversingNameWritesOnlyInsideTheChosenFolder) {
    testsupport::TempFolder target;
    fs::create_directories(target / "inner");
    const fs::path path = superfile("../../escaped.svx", block("..\\..\\evil.dat", "Evil", "[PIPES]\r\nx,1\r\n") +
                                                             block("..", "Dots", "[PIPES]\r\n"));
    TestScript script;
    script.expectMessage("(escaped.svx)?").answer(platform::vbYes);
    script.expectFolderPicker().choose((target / "inner").string());
    script.expectMessage("extract the database files").answer(platform::vbYes);
    // The block named ".." leaves no file name and gives this message. The extraction still ends
    // with -1, because the model itself was extracted and loaded.
    script.expectMessage("Error Reading Stravo Superfile.").answer(platform::vbOK);
    EXPECT_EQ(open(path), -1);
    EXPECT_TRUE(fs::exists(target / "inner" / "escaped.svx"));
    EXPECT_TRUE(fs::exists(target / "inner" / "evil.dat"));
    EXPECT_FALSE(fs::exists(target / "escaped.svx"));
    EXPECT_FALSE(fs::exists(target.path().parent_path() / "escaped.svx"));
    EXPECT_FALSE(fs::exists(target / "evil.dat"));
    // The two entries are the model and evil.dat, so the block without a usable name left nothing
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(target / "inner"), fs::directory_iterator()), 2);
}

TEST_F(SuperfileTest, TheLocalUserDatabaseIsExtractedUnderANewNameAndDescription) {
    // databases.local keeps its empty defaults in this test, so the local user database is
    // recognised through the first entry of the available list.
    databases.available = {{"/elsewhere/local.dat", "Local DB", 1}};
    const fs::path path = superfile("Plant.svx", block("local.dat", "Local DB", " \r\n[PIPES]\r\nmine,3\r\n"));
    testsupport::TempFolder first, second;
    // The same superfile is extracted twice into different folders. The file name can repeat, but
    // the first run has put "Local DB EXTRACTED" into the available list, so the second must find
    // another description and takes "Local DB #2".
    for (const auto* folder : {&first, &second}) {
        TestScript script;
        script.expectMessage("(Plant.svx)?").answer(platform::vbYes);
        script.expectFolderPicker().choose(folder->path().string());
        script.expectMessage("extract the database files").answer(platform::vbYes);
        script.expectMessage("A copy of the Local User Database is part of the Superfile.").answer(platform::vbYes);
        EXPECT_EQ(open(path), -1);
    }
    // The new description replaces the first line of the file, and the rest of the block is copied
    // unchanged.
    EXPECT_EQ(testsupport::readWholeFile(first / "local_Ext.dat"), "Local DB EXTRACTED\r\n \r\n[PIPES]\r\nmine,3\r\n");
    EXPECT_EQ(testsupport::readWholeFile(second / "local_Ext.dat"), "Local DB #2\r\n \r\n[PIPES]\r\nmine,3\r\n");
    ASSERT_EQ(databases.writtenAvailable.size(), 2u);
    // One entry at the start plus one added by each extraction. The original stays at index 0.
    ASSERT_EQ(databases.available.size(), 3u);
    EXPECT_EQ(databases.available[1].Path, (first / "local_Ext.dat").string());
    EXPECT_EQ(databases.available[1].Description, "Local DB EXTRACTED");
    EXPECT_EQ(databases.available[1].Kind, 4);
    EXPECT_EQ(databases.available[2].Description, "Local DB #2");
    EXPECT_EQ(report.caption, "Superfile Extraction Report");
    EXPECT_EQ(report.heading, "Database File Extraction Status:");
    EXPECT_EQ(report.lines.front(), "This file was the Local User Database saved in the Superfile.");
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), "local_Ext.dat  [Local DB #2]"), report.lines.end());
}

TEST_F(SuperfileTest, TheConflictWindowAnswersItselfAndTheReportListsEveryStatus) {
    databases.available = {{"/elsewhere/local.dat", "Local DB", 1}, {"/elsewhere/eng.dat", "Eng DB", 1}};
    databases.directory = {{"/costs/cost.dat", "Cost DB", 2}};
    testsupport::TempFolder target;
    // A file of this name in the target folder raises the overwrite question, although no list
    // knows the database "Kept DB".
    target.write("kept.dat", "old\r\n");
    const fs::path path = superfile("Plant.svx", block("eng.dat", "Eng DB", "[PIPES]\r\n") +
                                                     block("new.dat", "New DB", "[PIPES]\r\n") +
                                                     block("kept.dat", "Kept DB", "[PIPES]\r\n") +
                                                     block("cost.dat", "cost db", "[COSTS]\r\n"));
    TestScript script;
    script.expectMessage("(Plant.svx)?").answer(platform::vbYes);
    script.expectFolderPicker().choose(target.path().string());
    script.expectMessage("extract the database files").answer(platform::vbYes);
    script.onModal<SuperfileConflictForm>([](SuperfileConflictForm& window) {
        EXPECT_EQ(window.caption(), "Superfile Database Conflict");
        EXPECT_EQ(window.LBL_Text.caption(),
                  "The database 'Eng DB' already exits as an Available Database. You can choose to change the "
                  "Database Manager to use the extracted file (which may effect other models that use the database)."
                  " You can also just extract the file but when this model is opened it will use the database listed "
                  "in the Database Manager.\r\n\r\nWhat action should be taken?");
        // The question stands above the choices that answer it, whole.
        EXPECT_LE(window.LBL_Text.top() + window.LBL_Text.height(), window.OPT_Option[0].top());
        // The streamed front() is evaluated just when the check fails, and then the list has an
        // entry. With an empty list it is not reached.
        EXPECT_TRUE(platform::ui::readingProblems(window).empty()) << platform::ui::readingProblems(window).front();
        // The virtual clock counts milliseconds, so the window must stay open at 29,999 and close
        // at exactly 30,000 without the test waiting. No option is clicked, so the preselected one
        // decides for eng.dat.
        virtualClock().advance(29999);
        EXPECT_TRUE(window.visible());
        virtualClock().advance(1);
        EXPECT_FALSE(window.visible());
    });
    script.expectMessage("The database 'Kept DB' already exits in the folder.").answer(platform::vbNo);
    script.onModal<SuperfileConflictForm>([](SuperfileConflictForm& window) {
        // The second option means extract only: the file is written but the manager keeps its own.
        // The window opens because "cost db" matches "Cost DB" without regard to case.
        window.OPT_Option[1].user().click();
        window.BTN_OK.user().click();
    });
    EXPECT_EQ(open(path), -1);

    // The existing entry is changed in place: its path now points to the extracted file and its
    // kind marks it as changed by the user.
    EXPECT_EQ(databases.available[1].Path, (target / "eng.dat").string());
    EXPECT_EQ(databases.available[1].Kind, 4);
    EXPECT_TRUE(fs::exists(target / "new.dat"));
    EXPECT_EQ(testsupport::readWholeFile(target / "kept.dat"), "old\r\n");
    // The first line keeps the spelling stored in the superfile, not that of the directory entry.
    EXPECT_EQ(testsupport::readWholeFile(target / "cost.dat"), "cost db\r\n[COSTS]\r\n");
    EXPECT_EQ(databases.directory[0].Path, "/costs/cost.dat");  // extracted only: the manager keeps its file
    const std::string rule(140, '-');
    // The report is grouped by outcome, not by block order: extracted only, list changed, newly
    // extracted, not extracted. A group is its explanation, a line with one space, the files, the
    // rule and an empty line. The whole list is compared, so a change of wording or spacing fails
    // here.
    const std::vector<std::string> expected = {
        "These files were extracted, however they also exist as Available Database",
        "files in some other folder, as shown in the Database Manager. The model file",
        "will NOT use the files that were extracted (it will use the ones listed in the",
        "Database Manager. To use the files that were extracted, remove the other",
        "references and add the new file using the Database Manager.",
        " ",
        "cost.dat  [cost db]",
        rule,
        "",
        "These files were extracted and the Available Database List was changed to",
        "use the new ones. Other model files which were using the original files will",
        "also now use the new files. If the data is different between the two versions",
        "of the database, the model results will now be based on the extracted database.",
        "You can use the Database Manager to change which file is used.",
        " ",
        "eng.dat  [Eng DB]",
        rule,
        "",
        "These files were extracted and will be added, if necessary, to the Available",
        "Databases when the model file is opened.",
        " ",
        "new.dat  [New DB]",
        rule,
        "",
        "These files were NOT extracted from the Superfile",
        " ",
        "kept.dat  [Kept DB]",
        rule,
        "",
    };
    EXPECT_EQ(report.lines, expected);
}

TEST_F(SuperfileTest, CancelAndAKeptModelFileEndWithoutLoading) {
    // No database blocks are needed, since both runs end before the databases are asked about.
    const fs::path path = superfile("Plant.svx", "");
    {
        // The inner scope ends the first script before the second is created, so their expected
        // answers do not mix.
        TestScript script;
        script.expectMessage("(Plant.svx)?").answer(platform::vbCancel);
        EXPECT_EQ(open(path), 0);
    }
    testsupport::TempFolder target;
    target.write("Plant.svx", "mine\r\n");
    TestScript script;
    script.expectMessage("(Plant.svx)?").answer(platform::vbYes);
    script.expectFolderPicker().choose(target.path().string());
    script.expectMessage("The model file exists already. Overwrite it?").answer(platform::vbNo);
    // Declining the overwrite ends the extraction with 0, as cancelling does, and the file already
    // there keeps its content.
    EXPECT_EQ(open(path), 0);
    EXPECT_EQ(testsupport::readWholeFile(target / "Plant.svx"), "mine\r\n");
}

TEST_F(SuperfileTest, CreateAsksForTheFileAndNamesAnUntitledModelAfterIt) {
    // With an untitled model the name stored in the superfile is taken from the chosen file:
    // "Transfer Copy.zpk" gives "Transfer Copy.svx".
    OpenModel().Document().ModelName = "Untitled";
    const std::string path = (work / "Transfer Copy.zpk").string();
    TestScript script;
    script.expectFileDialog("Create Stravo 4.0 Superfile").choose(path);
    DIALOG::CreateSuperfile(OpenModel());
    // Reading inside a lambda closes the stream as soon as the contents are returned. Binary mode
    // keeps the carriage returns, which is why the first model line is expected with one at its
    // end.
    const Superfile::Contents contents = [&] {
        std::ifstream in(path, std::ios::binary);
        return Superfile::ReadSuperfile(in);
    }();
    EXPECT_TRUE(contents.IsSuperfile);
    EXPECT_EQ(contents.ModelName, "Transfer Copy.svx");
    ASSERT_FALSE(contents.ModelLines.empty());
    EXPECT_EQ(contents.ModelLines.front(), DIALOG::ModelFileTitleLine() + "\r");

    // The cancelled dialog must simply return. done() then confirms that both scripted dialogs
    // were really shown.
    script.expectFileDialog("Create Stravo 4.0 Superfile").cancel();
    DIALOG::CreateSuperfile(OpenModel());
    EXPECT_TRUE(script.done());
}

// Without an end marker the block runs to the end of the input. The last line is kept even though
// it has no line break, and so it alone lacks the carriage return.
TEST(SuperfileLayout, ATruncatedFileEndsItsLastBlockAtTheEnd) {
    // This test does not use the fixture, so it has to set the version information itself before
    // building the title line.
    Version::SetVersionInfo();
    std::istringstream in(Superfile::TitleLine() + "\r\n[Model File Name:: a.svx]\r\nline 1\r\nline 2");
    const Superfile::Contents contents = Superfile::ReadSuperfile(in);
    EXPECT_TRUE(contents.IsSuperfile);
    EXPECT_EQ(contents.ModelName, "a.svx");
    EXPECT_EQ(contents.ModelLines, (std::vector<std::string>{"line 1\r", "line 2"}));
    EXPECT_TRUE(contents.Databases.empty());
}

}  // namespace
