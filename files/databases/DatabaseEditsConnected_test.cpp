// The fluid edits over the program's own connection list and library loader.
#include "files/databases/DatabaseEdits.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/databases/DatabaseLibraries.h"
#include "files/databases/DatabaseTestFixture.h"
#include "platform/Prompt.h"
#include "files/databases/DatabasesState.h"

namespace {

// Databases are numbered as connected here, 1 for the internal file and 2 for the local user one,
// which is what the "@1" and "@2" in the expectations refer to.
class ConnectedEdits : public database_test::DatabaseFixture {
protected:
    // The base SetUp and both installs come first because ReadUserDataFile fills the libraries
    // from the files in place at that moment.
    void SetUp() override {
        DatabaseFixture::SetUp();
        install("load_internal.dat", CUSTOM::InternalDatabasePath());
        install("load_user.dat", CUSTOM::LocalUserDatabasePath());
        CUSTOM::ResetToDefaultDatabases();
        ReadUserDataFile();
    }
    static std::string localFile() { return testsupport::readWholeFile(CUSTOM::LocalUserDatabasePath()); }
    static std::string names() {
        std::string out;
        for (int16_t i = 1; i <= NumUserFluids(); ++i)
            out += DatabasesState().UserFluids[static_cast<size_t>(i)]->Fluidname + "@" +
                   std::to_string(DatabasesState().UserFluids[static_cast<size_t>(i)]->DBSourceNum) + ";";
        return out;
    }
    // Declared before quietScope, which is built from it; members are initialised in the order of
    // their declaration.
    std::shared_ptr<platform::ScriptedAnswerer> quiet = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer quietScope{quiet};
};

TEST_F(ConnectedEdits, AFluidAddedToTheLocalUserDatabaseNamesItsConnection) {
    // The local file has an "Air" line of its own, yet the library lists the name once, under
    // database 1.
    ASSERT_EQ(names(), "Air@1;Methane@1;");
    CFluid gas;
    gas.Fluidname = "Flue Gas";
    ASSERT_TRUE(CUSTOM::AddFluidToDatabase(gas));
    EXPECT_EQ(names(), "Air@1;Methane@1;Flue Gas@2;");
    EXPECT_TRUE(localFile().starts_with("Load User Database\n\n[Fluid List]\nNumber= 2\nAir,user air record\n" +
                                        gas.BuildData() + "\n \n\n"))
        << localFile();
}

// The local file's description no longer matches its connection: every line stays, the fluid is added, and the
// library entry names no database.
TEST_F(ConnectedEdits, ALocalFileNoConnectionDescribesKeepsEveryLine) {
    std::string text = localFile();
    // Only the text before the first newline is exchanged, so the sections below stay as
    // installed.
    text.replace(0, text.find('\n'), "Renamed Outside The Program");
    {
        // The inner block closes the stream, so the text is on disk before the edit reads the
        // file; binary mode keeps the line ends as they are.
        std::ofstream file(CUSTOM::LocalUserDatabasePath(), std::ios::binary | std::ios::trunc);
        file << text;
    }
    CFluid gas;
    gas.Fluidname = "Flue Gas";
    ASSERT_TRUE(CUSTOM::AddFluidToDatabase(gas));
    EXPECT_EQ(names(), "Air@1;Methane@1;Flue Gas@0;");
    const std::string after = localFile();
    EXPECT_TRUE(after.starts_with("Renamed Outside The Program\n\n[Fluid List]\nNumber= 2\nAir,user air record\n" +
                                  gas.BuildData() + "\n"))
        << after;
    // A section after the fluids is still there, so the rewrite did not stop at the edited one.
    EXPECT_NE(after.find("[Pipe Material List]"), std::string::npos);
}

// A failed change shows its message and reads every library again from the files.
TEST_F(ConnectedEdits, AFailedChangeReadsTheLibrariesAgain) {
    // This fluid exists in memory alone. Its absence from the names at the end shows that the
    // library was read anew and not just left as it was.
    auto phantom = std::make_shared<CFluid>();
    phantom->Fluidname = "Not In Any File";
    DatabasesState().UserFluids.push_back(phantom);
    const std::string before = localFile();
    CFluid changed;
    changed.Fluidname = "Other";
    EXPECT_FALSE(CUSTOM::ChangeCustomFluidInDatabase(2, changed, "No Such Fluid"));
    EXPECT_TRUE(quiet->lastMessage().starts_with("Error changing custom fluid in database:"));
    EXPECT_EQ(localFile(), before);
    EXPECT_EQ(names(), "Air@1;Methane@1;");
}

}  // namespace
