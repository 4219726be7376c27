/*
 * Runs each edit of fluids, fittings and junction components against a temporary copy of a small
 * user database, then compares the whole file text and the in-memory libraries with what is
 * expected. EditDatabases stands in for the connection list: it maps database numbers to paths and
 * counts backups and library rebuilds. The fixture links it in, fills the shared libraries to
 * match the file and empties them again afterwards. Expected files are derived from
 * trimmedFixture() through replaced(), so a test names just the lines that should differ. Messages
 * go to a scripted answerer, where the failure tests look for them.
 */
#include "files/databases/DatabaseEdits.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "files/databases/DatabaseLibraries.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "foundation/FoundationState.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace {

namespace fs = std::filesystem;

// Copied into a temporary folder for each test, so edits do not reach the file in the test data.
const std::string kEditsFixture = std::string(STRAVO_TESTDATA_DIR) + "/databases/edits_user.dat";
const std::string kInternalFixture = std::string(STRAVO_TESTDATA_DIR) + "/databases/internal.dat";

// Database numbers start at 1 while the vectors start at 0, hence the d - 1 in the lookups.
class EditDatabases : public EngineeringDatabases {
public:
    std::vector<std::string> files;
    // Left empty, the base class supplies the description; otherwise it needs one entry per file,
    // as the index is not checked.
    std::vector<std::string> descriptions;  // when given, the connections' descriptions
    // Mutable because the override that counts is const.
    mutable int backups = 0;
    int16_t NumDatabases() const override { return static_cast<int16_t>(files.size()); }
    // A number outside 1..NumDatabases() gives an empty name instead of an access past the vector.
    std::string FileName(int16_t d) const override { return d >= 1 && d <= NumDatabases() ? files[d - 1] : ""; }
    // Goes by position alone: the first file is the internal database, the second the local user
    // one, anything else another user file.
    DBSourceType SourceType(int16_t d) const override {
        return d == 1 ? DBSourceType::InternalDefault : d == 2 ? DBSourceType::LocalUser : DBSourceType::OtherUserFile;
    }
    bool IsDBFieldConnected(int16_t, int16_t) const override { return true; }
    void CopyToBackupLocations(int16_t) const override { ++backups; }
    // Counts the library rebuilds a failed edit asks for.
    void RebuildIndexes() const override { ++rebuilds; }
    mutable int rebuilds = 0;
    std::string Description(int16_t d) const override {
        return descriptions.empty() ? EngineeringDatabases::Description(d) : descriptions[static_cast<size_t>(d - 1)];
    }
};

// A fluid as the library holds it after loading: a name and the number of the database it came
// from, the other fields at their defaults.
std::shared_ptr<CFluid> libraryFluid(const std::string& name, int16_t database) {
    auto fluid = std::make_shared<CFluid>();
    fluid->Fluidname = name;
    fluid->DBSourceNum = database;
    return fluid;
}

// The libraries start out in step with the file: two fluids, two valves and one tank, with
// database 2 as their source.
class DatabaseEdits : public testsupport::OnAModelOfItsOwn<JunctionTest> {
protected:
    DatabaseEdits() {
        // Component lines carry the program version, so it is set before any test builds one.
        Version::SetVersionInfo();
        fs::copy_file(kEditsFixture, folder / "user.dat");
        databases.files = {kInternalFixture, userPath()};
        // Slot 0 of the libraries is an unused null; positions count from 1, which leaves 0 free
        // to mean "not found".
        DatabasesState().UserFluids = {nullptr, libraryFluid("Test Gas", 2), libraryFluid("Other Gas", 2)};
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        // "Gate A" stands under both type 8 and type 2, so an edit that matched by name alone
        // would reach the wrong component.
        for (auto [type, name] : {std::pair{8, "Gate A"}, {8, "Gate B"}, {2, "Gate A"}}) {
            auto component = std::make_shared<CCustomJct>();
            component->JctType = static_cast<int16_t>(type);
            component->CustomName = name;
            component->DBSourceNum = 2;
            JunctionsProgramState().CustomJcts.push_back(component);
        }
    }
    // The libraries are reached through global accessors and outlive the fixture, so they are cut
    // back to the null slot 0 for the next test.
    ~DatabaseEdits() override {
        DatabasesState().UserFluids.assign(1, nullptr);
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        model.FoundationPiece().RawDataManager.reset();
    }
    std::string userPath() const { return (folder / "user.dat").string(); }
    std::string userFile() const { return testsupport::readWholeFile(folder / "user.dat"); }
    // Lists the library as "name@database;" in its order, so one comparison covers names, sources,
    // order and count.
    static std::string fluidNames() {
        std::string out;
        for (int16_t i = 1; i <= NumUserFluids(); ++i)
            out += DatabasesState().UserFluids[static_cast<size_t>(i)]->Fluidname + "@" +
                   std::to_string(DatabasesState().UserFluids[static_cast<size_t>(i)]->DBSourceNum) + ";";
        return out;
    }
    static std::string componentNames() {
        std::string out;
        for (size_t i = 1; i < JunctionsProgramState().CustomJcts.size(); ++i)
            out += JunctionsProgramState().CustomJcts[i]->CustomName + "/" + std::to_string(JunctionsProgramState().CustomJcts[i]->JctType) + ";";
        return out;
    }

    // Order matters: databases comes before the link that points to it and answers before its
    // scope. Destruction runs in reverse, so the link and the scope end while their targets still
    // exist.
    testsupport::TempFolder folder{"stravo-db-edits"};
    EditDatabases databases;
    EngineeringDatabasesLink::Scoped databasesLink{&databases};
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerScope{answers};

    // The model in use, which the code under test reads.
};

// The fixture with every line trimmed, as any rewrite leaves it.
std::string trimmedFixture() {
    // Trimming affects the ends of lines only: the spaces inside "Other Gas  ," and ", 3 ," stay.
    return "Edit Test User Database\n\n[Fluid List]\nNumber= 2\nTest Gas,1,deg. F,0,1000\nOther Gas  ,1,deg. C,0,500\n"
           "\n[Valve List]\nNumber= 2\nGate A,16040007, 3 ,0,Plant\nGate B,16040007, 3 ,0,Plant\n\n[Tank List]\n"
           "Number= 1\nGate A,16040007, 3 ,0,Tank Farm\n\n[ADDITIONAL LOSSES]\nNumber= 3\n"
           "1,100001,1,1,Standard Elbow,Threaded,1,90,Standard Elbow 90 deg,Crane TP-410: K = n fT,-3,30\n"
           "1,100002,1,1,Street Elbow,Threaded,1,90,Street Elbow 90 deg,Crane TP-410: K = n fT,-3,50\n"
           "1,100003,1,1,Street Elbow,Threaded,1,45,Street Elbow 45 deg,Crane TP-410: K = n fT,-3,26\n";
}

// Changes the first occurrence only, so `from` must be long enough to pick the right one: "Number=
// 2" alone would hit the fluid section. Text that is not found fails the test, and the input comes
// back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(DatabaseEdits, FluidAddedAfterTheItemsWithItsOwnBlankLine) {
    CFluid gas;
    gas.Fluidname = "New Gas";
    ASSERT_TRUE(CUSTOM::AddFluidToDatabase(gas));
    // The count goes from 2 to 3. The closing blank line is written as a single space, which tells
    // it apart from the empty line that already ended the section.
    EXPECT_EQ(userFile(), replaced(trimmedFixture(), "Number= 2\nTest Gas,1,deg. F,0,1000\nOther Gas  ,1,deg. C,0,500\n",
                                   "Number= 3\nTest Gas,1,deg. F,0,1000\nOther Gas  ,1,deg. C,0,500\n" +
                                       gas.BuildData() + "\n \n"));
    EXPECT_EQ(fluidNames(), "Test Gas@2;Other Gas@2;New Gas@2;");
    EXPECT_EQ(databases.backups, 1);
}

TEST_F(DatabaseEdits, FluidAddedToAFileWithoutTheSection) {
    // With no section to extend, a new one goes at the end of the file after a blank line, its
    // count starting at 1.
    folder.write("user.dat", "Edit Test User Database\n[Tank List]\nNumber= 0\n");
    CFluid gas;
    gas.Fluidname = "New Gas";
    ASSERT_TRUE(CUSTOM::AddFluidToDatabase(gas));
    EXPECT_EQ(userFile(), "Edit Test User Database\n[Tank List]\nNumber= 0\n \n[Fluid List]\nNumber= 1\n" +
                              gas.BuildData() + "\n \n");
}

// A local user database whose description no connection carries keeps every line; the fluid is added to it and
// its library entry names no database.
TEST_F(DatabaseEdits, FluidAddedToALocalFileNoConnectionDescribesKeepsEveryLine) {
    // The second description differs from the file's first line, "Edit Test User Database", so the
    // search for the connection finds none.
    databases.descriptions = {"Internal test database", "Another Description"};
    CFluid gas;
    gas.Fluidname = "New Gas";
    ASSERT_TRUE(CUSTOM::AddFluidToDatabase(gas));
    // The chained replace overwrites the nine characters of "Number= 2" at an offset taken from
    // the untouched fixture. That offset still holds because the fluid was inserted further down.
    EXPECT_EQ(userFile(), replaced(trimmedFixture(), "Other Gas  ,1,deg. C,0,500\n",
                                   "Other Gas  ,1,deg. C,0,500\n" + gas.BuildData() + "\n \n")
                              .replace(trimmedFixture().find("Number= 2"), 9, "Number= 3"));
    EXPECT_EQ(fluidNames(), "Test Gas@2;Other Gas@2;New Gas@0;");
}

TEST_F(DatabaseEdits, FluidsDeletedRenamedAndChanged) {
    // A name that stands twice is removed twice; the count is that of the lines kept.
    folder.write("user.dat", "T\n[Fluid List]\nNumber= 3\nTest Gas,1\nOther Gas,2\n TEST GAS,3\n \n");
    // Names match without regard to case or surrounding spaces: "test gas" takes out both "Test
    // Gas,1" and " TEST GAS,3", so the count falls from 3 to 1.
    CUSTOM::DeleteCustomFluid(2, "test gas");
    EXPECT_EQ(userFile(), "T\n[Fluid List]\nNumber= 1\nOther Gas,2\n\n");
    EXPECT_EQ(fluidNames(), "Other Gas@2;");
    // A fluid the library does not hold: the file is not touched.
    folder.write("user.dat", "T \n[Fluid List]\nNumber= 1\nGhost,1\n");
    // The space after "T" would be trimmed by any rewrite; finding it still there proves that none
    // took place.
    CUSTOM::DeleteCustomFluid(2, "Ghost");
    EXPECT_EQ(userFile(), "T \n[Fluid List]\nNumber= 1\nGhost,1\n");

    folder.write("user.dat", "T \n[Fluid List]\nNumber= 1\n  Other Gas  ,1,deg. C\n");
    // Starts at a value the edits do not return, so the 0 checked below must have been set by the
    // call.
    int16_t err = 5;
    CUSTOM::RenameCustomFluid(2, "Other Gas", "Flue Gas", err);
    EXPECT_EQ(err, 0);
    // Only the name is exchanged: the two spaces before the comma survive, while the leading ones
    // go with the trimming.
    EXPECT_EQ(userFile(), "T\n[Fluid List]\nNumber= 1\nFlue Gas  ,1,deg. C\n");
    EXPECT_EQ(fluidNames(), "Flue Gas@2;");

    CFluid changed;
    changed.Fluidname = "Stack Gas";
    // Unlike a rename, this puts the fluid's full line in place of the old one; the old name is
    // again matched without regard to case.
    ASSERT_TRUE(CUSTOM::ChangeCustomFluidInDatabase(2, changed, "flue gas"));
    EXPECT_EQ(userFile(), "T\n[Fluid List]\nNumber= 1\n" + changed.BuildData() + "\n");
    EXPECT_EQ(fluidNames(), "Stack Gas@2;");
    // One backup each for the delete, the rename and the change; the delete of "Ghost" wrote
    // nothing and made none.
    EXPECT_EQ(databases.backups, 3);
    EXPECT_EQ(databases.rebuilds, 0);
}

// Failed edits leave the file byte for byte; additions and changes say so and read the libraries again.
TEST_F(DatabaseEdits, FailedFluidEditsLeaveTheFile) {
    const std::string noSection = "T \n[Tank List]\nNumber= 0\n";
    folder.write("user.dat", noSection);
    int16_t err = 0;
    CUSTOM::RenameCustomFluid(2, "Test Gas", "X", err);
    EXPECT_EQ(err, -1);
    CFluid changed;
    changed.Fluidname = "X";
    EXPECT_FALSE(CUSTOM::ChangeCustomFluidInDatabase(2, changed, "Test Gas"));
    EXPECT_TRUE(answers->lastMessage().starts_with("Error changing custom fluid in database:\n\n"))
        << answers->lastMessage();
    EXPECT_EQ(databases.rebuilds, 1);
    // The library has this fluid but the file has no section for it, so the deletion fails without
    // a message and, as the count of 2 below shows, without a rebuild.
    CUSTOM::DeleteCustomFluid(2, "Test Gas");
    EXPECT_EQ(userFile(), noSection);

    // A section that lacks its "Number=" line is refused, whereas a missing section is created.
    const std::string noCount = "T \n[Fluid List]\nTest Gas,1\n";
    folder.write("user.dat", noCount);
    EXPECT_FALSE(CUSTOM::AddFluidToDatabase(changed));
    EXPECT_TRUE(answers->lastMessage().starts_with("Error adding custom fluid to database:\n\n"));
    EXPECT_EQ(databases.rebuilds, 2);
    EXPECT_EQ(userFile(), noCount);
    // RebuildIndexes only counts here, so unchanged names mean that the failed edits themselves
    // left the library alone.
    EXPECT_EQ(fluidNames(), "Test Gas@2;Other Gas@2;");
    EXPECT_EQ(databases.backups, 0);
}

TEST_F(DatabaseEdits, FittingAddedDirectlyAfterTheThirdAndRemovedById) {
    // The catalogue holds one fitting, so position 1 is valid and position 7 further down is not.
    ScopedFittingsCatalog catalog{{"1,200003,1,2,Gate,Full Bore,2,50,Gate valve,Crane TP-410,-3,8"}};
    int16_t err = 5;
    // Built before the call, so the expected text does not depend on anything the edit does to the
    // item.
    const std::string line = PipesState().AddLossMgr->AddLossItem(1)->BuildData();
    CUSTOM::AddFittingLossToDatabase(2, 1, err);
    EXPECT_EQ(err, 0);
    // The inner replace raises the count from 3 to 4; the outer one puts the line right after the
    // third fitting, whose line ends in "-3,26".
    EXPECT_EQ(userFile(), replaced(replaced(trimmedFixture(), "[ADDITIONAL LOSSES]\nNumber= 3",
                                            "[ADDITIONAL LOSSES]\nNumber= 4"),
                                   "-3,26\n", "-3,26\n" + line + "\n"));
    EXPECT_EQ(PipesState().AddLossMgr->AddLossItem(1)->DBSourceNum, 2);

    // The id is the second field of the line. Removing 100002 takes the count from 4 back to 3.
    ASSERT_TRUE(CUSTOM::DeleteFittingLossFromDatabase(2, 100002));
    EXPECT_EQ(userFile().find(",100002,"), std::string::npos);
    EXPECT_NE(userFile().find("[ADDITIONAL LOSSES]\nNumber= 3\n1,100001,"), std::string::npos);
    EXPECT_FALSE(CUSTOM::DeleteFittingLossFromDatabase(2, 999));

    // No such fitting in the catalogue: nothing written, the failure shown.
    const std::string before = userFile();
    CUSTOM::AddFittingLossToDatabase(2, 7, err);
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(answers->lastMessage().starts_with("Error adding fitting loss to database:"));
    EXPECT_EQ(userFile(), before);
}

// The library holds the tank's "Gate A" before the valve's: an edit of the valve section renames and removes the
// valve's entry, never the tank's of the same name.
TEST_F(DatabaseEdits, ComponentEditsReachTheirTypesEntryWhereAnotherTypesStandsFirst) {
    auto& library = JunctionsProgramState().CustomJcts;
    // Exchanges the valve "Gate A" with the tank "Gate A", so a search by name alone would stop at
    // the tank.
    std::swap(library[1], library[3]);
    ASSERT_EQ(componentNames(), "Gate A/2;Gate B/8;Gate A/8;");
    int16_t err = 5;
    CUSTOM::RenameDatabaseItem(2, "GATE A", "Globe A", 8, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(componentNames(), "Gate A/2;Gate B/8;Globe A/8;");
    // Gives the valve its old name back, so that the deletion below faces the same clash of names.
    CUSTOM::RenameDatabaseItem(2, "Globe A", "Gate A", 8, err);
    EXPECT_EQ(err, 0);
    CUSTOM::DeleteCustomJunctionComponent(2, "gate a", 8, err, true);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(componentNames(), "Gate A/2;Gate B/8;");
    EXPECT_NE(userFile().find("[Valve List]\nNumber= 1\nGate B,"), std::string::npos) << userFile();
    EXPECT_NE(userFile().find("[Tank List]\nNumber= 1\nGate A,"), std::string::npos) << userFile();
}

TEST_F(DatabaseEdits, ComponentsRenamedAndDeletedWithinTheirTypeOnly) {
    int16_t err = 5;
    // The type selects the section: 8 is the valve list, 2 the tank list. The fields after the
    // name stay as they were.
    CUSTOM::RenameDatabaseItem(2, "gate a", "Globe A", 8, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(userFile(), replaced(trimmedFixture(), "Gate A,16040007, 3 ,0,Plant", "Globe A,16040007, 3 ,0,Plant"));
    EXPECT_EQ(componentNames(), "Globe A/8;Gate B/8;Gate A/2;");

    CUSTOM::DeleteCustomJunctionComponent(2, "Gate A", 2, err, true);
    EXPECT_EQ(err, 0);
    // Removing the last component leaves the heading in place with a count of 0.
    EXPECT_NE(userFile().find("[Tank List]\nNumber= 0\n\n[ADDITIONAL"), std::string::npos) << userFile();
    EXPECT_EQ(componentNames(), "Globe A/8;Gate B/8;");

    const std::string before = userFile();
    CUSTOM::RenameDatabaseItem(2, "Gate B", "X", 9, err);  // no control valve section
    EXPECT_EQ(err, -1);
    CUSTOM::DeleteCustomJunctionComponent(2, "Nothing", 8, err, true);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(userFile(), before);
    // Component edits make no backup, even when they succeed as the first two did; the fluid edits
    // do.
    EXPECT_EQ(databases.backups, 0);
}

TEST_F(DatabaseEdits, JunctionsSavedAsComponents) {
    // The model needs a raw data manager before a set can be created; the fixture's destructor
    // removes it again.
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    const int32_t set = model.RawData()->CreateRawDataSet("RDS7");
    // The record is taken from the set itself, so the expected lines follow its format.
    const std::string setRecord = model.RawData()->RawDataSet(set)->BuildDataSetData(true);

    model.JunctionList().Junctions.assign(3, nullptr);
    model.JunctionList().Junctions[1] = junction(8, 5, 1);
    model.JunctionList().Junctions[1]->JctDataVersion = 4;
    model.JunctionList().Junctions[1]->RawDataFileName = "RDS7";
    typeOf(*model.JunctionList().Junctions[1]).JctCostDBDesc = "Plant Cost";
    model.JunctionList().Junctions[2] = junction(17, 6, 2);
    model.JunctionList().Junctions[2]->JctDataVersion = 2;
    // Two configurations, the second without raw data: the saved line must still count two sets
    // and write "None" for the second.
    typeOf(*model.JunctionList().Junctions[2]).ConfigKeys = {"RDS7", "None"};
    model.JunctionList().NumJcts = 2;

    int16_t err = 5;
    // The line break in the name becomes a space and the trailing space is dropped, so the entry
    // stays on one line as "Line Valve".
    CUSTOM::SaveJunctionAsCustomComponent(model, 2, 1, "Line\nValve ", false, err);
    EXPECT_EQ(err, 0);
    // After the name and program version come data version 4, the number of raw data sets (1), the
    // set's record and the type data.
    const std::string valveLine = "Line Valve,16040007, 4 ,1," + setRecord + ",Plant Cost";
    // The 13 skips "[Valve List]" and its newline (12 + 1 characters) to reach that section's own
    // count. The new line is inserted below it, so the offset taken from the fixture still fits.
    EXPECT_EQ(userFile(), replaced(trimmedFixture(), "Gate B,16040007, 3 ,0,Plant\n",
                                   "Gate B,16040007, 3 ,0,Plant\n" + valveLine + "\n \n")
                              .replace(trimmedFixture().find("[Valve List]\nNumber= 2") + 13, 9, "Number= 3"));
    EXPECT_EQ(componentNames(), "Gate A/8;Gate B/8;Gate A/2;Line Valve/8;");

    // A compressor with two configurations, only the first with a raw data set; its section is created.
    CUSTOM::SaveJunctionAsCustomComponent(model, 2, 2, "Fan", true, err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(userFile().ends_with("\n \n[Compressor/Fan List]\nNumber= 1\nFan,16040007, 2 ,2," + setRecord +
                                     ",None" + model.JunctionList().Junctions[2]->BuildData(true) + "\n \n"))
        << userFile();
    EXPECT_EQ(componentNames(), "Gate A/8;Gate B/8;Gate A/2;Line Valve/8;");
    EXPECT_EQ(databases.backups, 0);

    // A component saved to a file that cannot be written: the failure is shown and nothing is listed.
    databases.files[1] = (folder / "no folder" / "user.dat").string();
    CUSTOM::SaveJunctionAsCustomComponent(model, 2, 1, "Other", false, err);
    EXPECT_EQ(err, -1);
    EXPECT_TRUE(answers->lastMessage().starts_with("Error adding custom component to database:"));
    EXPECT_EQ(componentNames(), "Gate A/8;Gate B/8;Gate A/2;Line Valve/8;");
}

TEST_F(DatabaseEdits, ChangedComponentAndFittingReplaceTheirEntriesInOneRewrite) {
    model.JunctionList().Junctions.assign(2, nullptr);
    model.JunctionList().Junctions[1] = junction(8, 5, 1);
    model.JunctionList().Junctions[1]->JctDataVersion = 4;
    model.JunctionList().NumJcts = 1;
    int16_t err = 5;
    // The entry is replaced where it stands, so neither the section's count nor the order of its
    // lines changes.
    CUSTOM::ChangeCustomJunctionComponent(model, 2, 1, "Gate B", err);
    EXPECT_EQ(err, 0);
    const std::string line = CUSTOM::BuildCustomComponentLine(model, 1, "Gate B");
    EXPECT_EQ(userFile(), replaced(trimmedFixture(), "Gate B,16040007, 3 ,0,Plant", line));
    EXPECT_EQ(componentNames(), "Gate A/8;Gate B/8;Gate A/2;");

    // The file cannot be rewritten: the old entry stays, the failure is shown.
    const std::string before = userFile();
    // Both the file and its folder lose write permission, since a rewrite goes through a temporary
    // copy as well as the file itself.
    fs::permissions(folder / "user.dat", fs::perms::owner_read);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A new data version makes the line differ from the stored one; otherwise an unwanted write
    // would leave the same text and go unnoticed.
    model.JunctionList().Junctions[1]->JctDataVersion = 5;
    CUSTOM::ChangeCustomJunctionComponent(model, 2, 1, "Gate B", err);
    // Permissions return before the checks, because the later writes and the removal of the
    // temporary folder depend on them.
    fs::permissions(folder.path(), fs::perms::owner_all);
    fs::permissions(folder / "user.dat", fs::perms::owner_read | fs::perms::owner_write);
    if (::geteuid() != 0) {  // root writes through any permission
        EXPECT_EQ(err, -1);
        EXPECT_TRUE(answers->lastMessage().starts_with("Error changing custom component in database:"));
        EXPECT_EQ(userFile(), before);
    }
    // A name the section does not hold changes nothing; nor does a section the file cannot be read back from.
    CUSTOM::ChangeCustomJunctionComponent(model, 2, 1, "Gate Z", err);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(userFile(), before);
    const std::string noCount = "T \n[Valve List]\nGate B,1\n";
    folder.write("user.dat", noCount);
    CUSTOM::ChangeCustomJunctionComponent(model, 2, 1, "Gate B", err);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(userFile(), noCount);
    // Restores the full file, since the fitting edit below needs its losses section.
    folder.write("user.dat", before);

    // Same id as the file's second fitting but first in the catalogue, so the match has to be by
    // id and not by position. The source text and the last value (51 for 50) show the replacement.
    ScopedFittingsCatalog catalog{{"1,100002,1,1,Street Elbow,Threaded,1,90,Street Elbow 90 deg,Edited source,-3,51"}};
    const std::string fittingBefore = userFile();
    const std::string fittingLine = PipesState().AddLossMgr->AddLossItem(1)->BuildData();
    CUSTOM::ChangeFittingLossInDatabase(2, 1, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(userFile(), replaced(fittingBefore,
                                   "1,100002,1,1,Street Elbow,Threaded,1,90,Street Elbow 90 deg,Crane TP-410: K = n fT,-3,50",
                                   fittingLine));
    EXPECT_EQ(PipesState().AddLossMgr->AddLossItem(1)->DBSourceNum, 2);
}

}  // namespace
