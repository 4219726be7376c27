// Damaged files and hostile surroundings through the program itself: each case runs `stravo --batch` in a process
// of its own, with a data folder, a home and a temporary folder of the test's own, and checks the exit status, the
// reason on standard error and in the batch log, and that no file of the user's changed.
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace StartUp {
namespace batchfaults_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Every regular file and link below the folder, with what it holds (a link: where it points).
std::map<std::string, std::string> contentsBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) files[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) files[name] = testsupport::readWholeFile(entry.path());
    }
    return files;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string steamLine() {
    return testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
}

// The steam line with its boiler's supply pressure (11 bar) written as given.
std::string withSupplyPressure(const std::string& pressure) {
    return replaced(steamLine(), ",0,11,bar,250,deg. C,", ",0," + pressure + ",bar,250,deg. C,");
}

std::string withSectionBeforeSettings(const std::string& section) {
    return replaced(steamLine(), "[SETTINGS]\r\n", section + "\r\n[SETTINGS]\r\n");
}

class BatchFaults : public ::testing::Test {
protected:
    BatchFaults() {
        for (const char* name : {"appdata", "home", "tmp", "work"}) fs::create_directories(folder_ / name);
        fs::create_directories(settingsFile().parent_path());
    }

    fs::path settingsFile() const { return folder_ / "appdata" / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini"; }

    struct Outcome {
        int status = -1;
        std::string out, err, log;
    };

    // Runs the batch on the argument in the work folder; `before` is shell text run first in the same process,
    // which then becomes the program (so `$$` is the program's process id).
    Outcome runBatch(const std::string& argument, const std::string& before = {}) { return run("--batch", argument, before); }

    // The program as `stravo MODEL` starts it, its windows answered on the terminal: no display is there, so a start-up
    // that stopped for want of one (status 2) never passes for one that reached the model.
    Outcome runHeadless(const std::string& argument, const std::string& before = {}) {
        return run("--headless", argument, "unset DISPLAY WAYLAND_DISPLAY; " + before);
    }

    Outcome run(const std::string& mode, const std::string& argument, const std::string& before) {
        const fs::path& root = folder_.path();
        const std::string command = "cd '" + (root / "work").string() + "' && HOME='" + (root / "home").string() +
                                    "' XDG_DATA_HOME='" + (root / "appdata").string() + "' XDG_CONFIG_HOME='" +
                                    (root / "home" / ".config").string() + "' TMPDIR='" + (root / "tmp").string() +
                                    "' timeout 120 bash -c '" + before + " exec \"$0\" " + mode + " \"$1\"' '" +
                                    STRAVO_PROGRAM + "' '" + argument + "' > ../out.txt 2> ../err.txt";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = testsupport::readWholeFile(root / "out.txt");
        outcome.err = testsupport::readWholeFile(root / "err.txt");
        // Only the log the batch made: a FIFO or a link planted at its name is not read through.
        const fs::path log = root / "work" / "BATCH.LOG";
        if (fs::is_regular_file(fs::symlink_status(log))) outcome.log = testsupport::readWholeFile(log);
        return outcome;
    }

    testsupport::TempFolder folder_{"stravo-batch-faults"};
};

// One table: what is set up, the exit status (0 all ran, 1 an item failed, 2 the batch could not start), the
// reasons standard error and (for a batch that ran) the batch log must give, and what else must hold.
TEST_F(BatchFaults, EachFaultEndsWithItsReasonAndChangesNoUserFile) {
    const fs::path work = folder_ / "work";
    const std::string settingsHead = "CORVANE STRAVO 4.0 INI FILE\r\n";
    struct Case {
        std::string what;
        std::function<std::string()> setUp;  // the argument of --batch
        std::string before;                  // shell text run first in the program's process
        int status;
        std::vector<std::string> reasons;
        bool reasonsInLog;
        std::function<void(const Outcome&)> check;
    };
    const std::vector<Case> cases = {
        {"a settings file with a line beyond any the program writes",
         [&] {
             folder_.write("appdata/Corvane/Corvane Stravo/4.0/Stravo4.ini",
                           settingsHead + "[INI Controls]\r\nTeeLossType= " + std::string(3u << 20, '7') + "\r\n");
             folder_.write("work/steam.svx", steamLine());
             return std::string("steam.svx");
         },
         "", 0, {"Error reading"}, false,
         [&](const Outcome& o) { EXPECT_THAT(o.out, HasSubstr("All batch runs completed without errors!")); }},
        {"a link planted where the settings were copied",
         [&] {
             folder_.write("appdata/Corvane/Corvane Stravo/4.0/Stravo4.ini",
                           settingsHead + "[General Preferences]\r\nNumberOfBackups= 0\r\n");
             folder_.write("victim.txt", "not the settings");
             folder_.write("work/steam.svx", steamLine());
             return std::string("steam.svx");
         },
         "ln -s \"$PWD/../victim.txt\" \"$TMPDIR/stravo-settings-$$.ini\";", 0, {}, false,
         [&](const Outcome&) { EXPECT_EQ(testsupport::readWholeFile(folder_ / "victim.txt"), "not the settings"); }},
        {"a database count of 32767 in the model",
         [&] {
             folder_.write("work/steam.svx", withSectionBeforeSettings("[DATABASE CONNECTIONS]\r\nNumber of Databases= 32767\r\n"));
             return std::string("steam.svx");
         },
         "", 0, {}, false, [](const Outcome& o) { EXPECT_THAT(o.out, HasSubstr("Calculations converged.")); }},
        {"a database count of 32767 in the settings file",
         [&] {
             folder_.write("appdata/Corvane/Corvane Stravo/4.0/Stravo4.ini",
                           settingsHead + "[Database Connections]\r\nNumber of Databases= 32767\r\n");
             folder_.write("work/steam.svx", steamLine());
             return std::string("steam.svx");
         },
         "", 0, {}, false, [](const Outcome& o) { EXPECT_THAT(o.out, HasSubstr("Calculations converged.")); }},
        {"/dev/zero as the list", [] { return std::string("/dev/zero"); }, "", 2,
         {"cannot read the batch list file '/dev/zero': /dev/zero is not a regular file."}, false, nullptr},
        {"a FIFO as the list",
         [&] {
             EXPECT_EQ(::mkfifo((work / "models.lst").c_str(), 0600), 0);
             return std::string("models.lst");
         },
         "", 2, {"models.lst is not a regular file."}, false, nullptr},
        {"a list without line breaks",
         [&] {
             folder_.write("work/models.lst", std::string(3u << 20, 'a'));
             return std::string("models.lst");
         },
         "", 2, {"A line of the file is longer than"}, false, nullptr},
        {"a supply pressure that is not a number",
         [&] {
             folder_.write("work/steam.svx", withSupplyPressure("twenty"));
             return std::string("steam.svx");
         },
         "", 1, {"\"twenty\" is not a number that can be used."}, true, nullptr},
        {"a supply pressure beyond a single",
         [&] {
             folder_.write("work/steam.svx", withSupplyPressure("1e308"));
             return std::string("steam.svx");
         },
         "", 1, {"\"1e308\" is not a number that can be used."}, true, nullptr},
        {"a supply pressure below absolute zero",
         [&] {
             folder_.write("work/steam.svx", withSupplyPressure("-20"));
             return std::string("steam.svx");
         },
         "", 1, {"Junction 1: pressure -20 bar must be above absolute zero."}, true, nullptr},
        {"a disk that takes no more than 2 KB a file",
         [&] {
             folder_.write("work/steam.svx", steamLine());
             return std::string("steam.svx");
         },
         "trap \"\" XFSZ; ulimit -f 2;", 1, {"Could not write to the .out file: File too large."}, true, nullptr},
        {"an exported model whose name is its export's",
         [&] {
             folder_.write("work/m.TXT", steamLine());
             folder_.write("work/models.lst", "EXPORT\r\nm.TXT\r\n");
             return std::string("models.lst");
         },
         "", 1, {"Output could not be exported to file m.TXT: m.TXT is a model this batch runs."}, true,
         [&](const Outcome& o) {
             EXPECT_EQ(testsupport::readWholeFile(work / "m.TXT"), steamLine());
             EXPECT_THAT(o.out, Not(HasSubstr("All batch runs completed without errors!")));
         }},
        {"a FIFO where the batch log goes",
         [&] {
             EXPECT_EQ(::mkfifo((work / "BATCH.LOG").c_str(), 0600), 0);
             folder_.write("work/steam.svx", withSupplyPressure("twenty"));
             return std::string("steam.svx");
         },
         "", 1, {"\"twenty\" is not a number that can be used.", "BATCH.LOG could not be written:", "is not a regular file."}, false,
         [&](const Outcome&) { EXPECT_TRUE(fs::is_fifo(work / "BATCH.LOG")); }},
        {"a link where the batch log goes",
         [&] {
             folder_.write("victim.txt", "not the log");
             fs::create_symlink(folder_ / "victim.txt", work / "BATCH.LOG");
             folder_.write("work/steam.svx", withSupplyPressure("twenty"));
             return std::string("steam.svx");
         },
         "", 1, {"\"twenty\" is not a number that can be used.", "BATCH.LOG could not be written:", "is a symbolic link"}, false,
         [&](const Outcome&) { EXPECT_EQ(testsupport::readWholeFile(folder_ / "victim.txt"), "not the log"); }},
        {"a database the user's list does not know",
         [&] {
             folder_.write("work/steam.svx", withSectionBeforeSettings(
                                                 "[DATABASE CONNECTIONS]\r\nNumber of Databases= 1\r\n"
                                                 "Database1= 1,1,1,Plant Data,1,4,None,plant_data.dat,None\r\n"));
             folder_.write("work/plant_data.dat", "Plant Data\r\n\r\n[Fluid List]\r\nNumber= 0\r\n");
             return std::string("steam.svx");
         },
         "", 0, {}, false, [](const Outcome& o) { EXPECT_THAT(o.out, HasSubstr("Calculations converged.")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"appdata", "home", "tmp", "work"}) fs::remove_all(folder_ / name);
        for (const char* name : {"appdata", "home", "tmp", "work"}) fs::create_directories(folder_ / name);
        fs::create_directories(settingsFile().parent_path());
        const std::string argument = c.setUp();
        const auto userFiles = contentsBelow(folder_ / "appdata");
        const auto homeFiles = contentsBelow(folder_ / "home");
        const auto tmpFiles = contentsBelow(folder_ / "tmp");
        const Outcome outcome = runBatch(argument, c.before);
        EXPECT_EQ(outcome.status, c.status) << outcome.out << outcome.err;
        for (const std::string& reason : c.reasons) {
            EXPECT_THAT(outcome.err, HasSubstr(reason));
            if (c.reasonsInLog) {
                EXPECT_THAT(outcome.log, HasSubstr(reason));
            }
        }
        EXPECT_THAT(outcome.err, Not(HasSubstr("terminate called")));
        // Nothing of the user's changed or was added, and nothing is left in the temporary folder but what was
        // planted there.
        EXPECT_EQ(contentsBelow(folder_ / "appdata"), userFiles);
        EXPECT_EQ(contentsBelow(folder_ / "home"), homeFiles);
        auto tmpAfter = contentsBelow(folder_ / "tmp");
        for (auto it = tmpAfter.begin(); it != tmpAfter.end();)
            it = it->second.rfind("-> ", 0) == 0 ? tmpAfter.erase(it) : std::next(it);
        EXPECT_EQ(tmpAfter, tmpFiles);
        // A failed item leaves no output of its own behind.
        if (c.status == 1) {
            for (const char* name : {"steam_1.dat", "steam_1.out"}) EXPECT_FALSE(fs::exists(work / name)) << name;
        }
        if (c.check) c.check(outcome);
    }
}

// The settings-file faults that stopped `stravo MODEL` at start-up, through the program's own start-up: it opens the
// model and ends normally, blocking on nothing and changing none of the user's files.
TEST_F(BatchFaults, TheProgramStartsAndOpensTheModelWhateverTheSettingsFileIs) {
    const struct {
        const char* what;
        std::function<void()> damage;
        std::string reason;
    } cases[] = {
        {"a line beyond any the program writes",
         [&] {
             folder_.write("appdata/Corvane/Corvane Stravo/4.0/Stravo4.ini",
                           "CORVANE STRAVO 4.0 INI FILE\r\n[INI Controls]\r\nTeeLossType= " + std::string(3u << 20, '7') + "\r\n");
         },
         "Error reading"},
        {"a FIFO", [&] { EXPECT_EQ(::mkfifo(settingsFile().c_str(), 0600), 0); }, ""},
        {"a folder", [&] { fs::create_directories(settingsFile()); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"appdata", "home", "tmp", "work"}) fs::remove_all(folder_ / name);
        for (const char* name : {"appdata", "home", "tmp", "work"}) fs::create_directories(folder_ / name);
        fs::create_directories(settingsFile().parent_path());
        c.damage();
        const fs::file_type planted = fs::symlink_status(settingsFile()).type();
        folder_.write("work/steam.svx", steamLine());
        const Outcome outcome = runHeadless("steam.svx");
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr("Model: steam.svx")) << outcome.err;
        if (!c.reason.empty()) {
            EXPECT_THAT(outcome.err, HasSubstr(c.reason));
        }
        EXPECT_THAT(outcome.err, Not(HasSubstr("terminate called")));
        EXPECT_EQ(testsupport::readWholeFile(folder_ / "work" / "steam.svx"), steamLine());
        // A FIFO or a folder at the settings' name is left as it is, never written into or replaced.
        if (planted != fs::file_type::regular) {
            EXPECT_EQ(fs::symlink_status(settingsFile()).type(), planted);
        }
    }
}

}  // namespace
}  // namespace batchfaults_test
}  // namespace StartUp
