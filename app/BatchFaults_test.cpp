// Damaged files and hostile surroundings through the program itself: each case runs `stravo --batch` in a process
// of its own, with a data folder, a home and a temporary folder of the test's own, and checks the exit status, the
// reason on standard error and in the batch log, and that no file of the user's changed.
#include "app/BatchTestText.h"
#include "testsupport/TempFolder.h"
#include "tools/examples/ExampleModels.h"
#include "tools/examples/LargeModels.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <random>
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
        // A solution control no dialog would take is refused before the solve, never run to an iteration limit.
        {"an enthalpy tolerance below zero",
         [&] {
             folder_.write("work/steam.svx", replaced(steamLine(), "EnthRelTol= 0.0001", "EnthRelTol= -1"));
             return std::string("steam.svx");
         },
         "", 1, {"Solution control: EnthRelTol -1 is out of range: it must be a number greater than 0"}, true,
         [](const Outcome& o) { EXPECT_THAT(o.out, Not(HasSubstr("Calculations converged."))); }},
        {"an iteration limit beyond a long",
         [&] {
             folder_.write("work/steam.svx",
                           replaced(steamLine(), "Maximum Iterations= 1000000", "Maximum Iterations= 1e308"));
             return std::string("steam.svx");
         },
         "", 1, {"Solution control: Maximum Iterations \"1e308\" is not a number this field can hold"}, true,
         [](const Outcome& o) { EXPECT_THAT(o.out, Not(HasSubstr("in 0 iterations"))); }},
        // The other settings blocks are held to the ranges of their dialogs the same way.
        {"an optimization of 1e308 iterations",
         [&] {
             folder_.write("work/steam.svx",
                           replaced(steamLine(), "[OPTIMIZATION CONTROL]\r\nOptimizationLevel= 0",
                                    "[OPTIMIZATION CONTROL]\r\nOptimizationLevel= 4\r\nMethod= 1\r\nNumGradientInfo= 1\r\n"
                                    "GradientInfo= 1e308"));
             return std::string("steam.svx");
         },
         "", 1,
         {"Optimization control: Maximum Iterations 1E+308 is out of range: it must be a whole number from 0 to 10000."},
         true, [](const Outcome& o) { EXPECT_THAT(o.out, Not(HasSubstr("Calculations converged."))); }},
        {"a goal seek of more iterations than a run affords",
         [&] {
             folder_.write("work/steam.svx",
                           replaced(replaced(steamLine(), "VQK Access= 2", "VQK Access= 1"), "GradientInfo= 100, 3,",
                                    "GradientInfo= 20000, 3,"));
             return std::string("steam.svx");
         },
         "", 1, {"Goal seek control: Maximum Iterations 20000 is out of range: it must be a whole number from 0 to 10000."},
         true, [](const Outcome& o) { EXPECT_THAT(o.out, Not(HasSubstr("Calculations converged."))); }},
        {"output of 40 digits",
         [&] {
             folder_.write("work/steam.svx", replaced(steamLine(), "Digits= 4\r\n", "Digits= 40\r\n"));
             return std::string("steam.svx");
         },
         "", 1, {"Output control: Digits 40 is out of range: it must be a whole number from 1 to 8."}, true,
         [](const Outcome& o) { EXPECT_THAT(o.out, Not(HasSubstr("Calculations converged."))); }},
        {"an isothermal temperature below absolute zero",
         [&] {
             folder_.write("work/steam.svx",
                           replaced(replaced(steamLine(), "Method= 5", "Method= 7"),
                                    "IsothermalTemp= 0\r\nIsothermalTempUnits= None",
                                    "IsothermalTemp= -500\r\nIsothermalTempUnits= deg. F"));
             return std::string("steam.svx");
         },
         "", 1, {"Solution control: IsothermalTemp -500 deg. F is at or below absolute zero."}, true,
         [](const Outcome& o) { EXPECT_THAT(o.out, Not(HasSubstr("Calculations converged."))); }},
        {"an extended-time control whose pass limit no long holds",
         [&] {
             folder_.write("appdata/Corvane/Corvane Stravo/4.0/Stravo4.ini",
                           settingsHead + "[TRANSIENT CONTROL]\r\nStop Time= 2\r\nTime Step= 1\r\nDifferenceMethod= 1\r\n"
                                          "MaxIterations= 1e308\r\n");
             folder_.write("work/steam.svx", replaced(steamLine(), "AnalysisType= 1", "AnalysisType= 0"));
             return std::string("steam.svx");
         },
         "", 1, {"Extended-time control: MaxIterations \"1e308\" is not a number this field can hold"}, true, nullptr},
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
        {"an extended-time model without a transient control",
         [&] {
             folder_.write("work/steam.svx", replaced(steamLine(), "AnalysisType= 1", "AnalysisType= 0"));
             return std::string("steam.svx");
         },
         "", 1,
         {"The Transient Control is not specified: an extended-time run needs a time step and a stop time after its "
          "start time."},
         true,
         [](const Outcome& o) {
             EXPECT_THAT(o.out, HasSubstr("steam.svx\n  - Model could not be run because it is not defined.\n"));
             EXPECT_THAT(o.out, HasSubstr("Errors encountered during batch runs..."));
             EXPECT_THAT(o.out, Not(HasSubstr("Calculations converged.")));
         }},
        {"an extended-time model with the transient control of the settings file",
         [&] {
             folder_.write("appdata/Corvane/Corvane Stravo/4.0/Stravo4.ini",
                           settingsHead + "[TRANSIENT CONTROL]\r\nStop Time= 2\r\nTime Step= 1\r\n");
             folder_.write("work/steam.svx", replaced(steamLine(), "AnalysisType= 1", "AnalysisType= 0"));
             return std::string("steam.svx");
         },
         "", 0, {}, false,
         [](const Outcome& o) { EXPECT_THAT(o.out, HasSubstr("All batch runs completed without errors!")); }},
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

// A name is the whole name of the file it names, from the command line or a list: a blank at either end is part of
// it, never dropped to open another file. A list's line ends are no part of a name.
TEST_F(BatchFaults, ANameWithBlanksNamesThatFileAndNoOther) {
    const fs::path work = folder_ / "work";
    folder_.write("work/steam.svx", steamLine());
    folder_.write("work/odd.svx ", steamLine());
    const struct {
        std::string name;
        std::string model;  // what the program says it opened
    } started[] = {
        {"steam.svx ", "Untitled"},
        {" steam.svx", "Untitled"},
        {"steam.svx\t", "Untitled"},
        {"odd.svx ", "odd.svx "},
    };
    for (const auto& c : started) {
        SCOPED_TRACE("started on '" + c.name + "'");
        const Outcome outcome = runHeadless(c.name);
        // A name that finds no file is a model that could not be read.
        EXPECT_EQ(outcome.status, c.model == "Untitled" ? 2 : 0) << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr("Model: " + c.model + "\n"));
        if (c.model == "Untitled") {
            EXPECT_THAT(outcome.err, HasSubstr("File not found: " + (work / c.name).string()));
        }
    }
    const struct {
        std::string list;
        int status;
    } listed[] = {
        {"steam.svx \r\n", 1},
        {"\tsteam.svx\n", 1},
        {"steam.svx\r", 0},
    };
    for (const auto& c : listed) {
        SCOPED_TRACE("listed as '" + c.list + "'");
        fs::remove(work / "steam_1.dat");
        fs::remove(work / "steam_1.out");
        folder_.write("work/models.lst", c.list);
        const Outcome outcome = runBatch("models.lst");
        EXPECT_EQ(outcome.status, c.status) << outcome.out << outcome.err;
        EXPECT_EQ(fs::exists(work / "steam_1.dat"), c.list.find("steam.svx\r") == 0) << outcome.err;
        EXPECT_EQ(testsupport::readWholeFile(work / "steam.svx"), steamLine());
    }
}

// A run without a window never asks the print service for its printers, which may take seconds to answer.
TEST_F(BatchFaults, ARunWithoutAWindowNeverAsksThePrintService) {
    const fs::path programs = folder_ / "programs";
    const fs::path asked = folder_ / "lpstat-ran";
    fs::create_directories(programs);
    folder_.write("programs/lpstat", "#!/bin/sh\n/bin/touch '" + asked.string() + "'\n/bin/sleep 5\necho office\n");
    fs::permissions(programs / "lpstat", fs::perms::owner_all);
    folder_.write("work/steam.svx", steamLine());
    const std::string onPath = "PATH=\"" + programs.string() + ":$PATH\";";
    const Outcome batch = runBatch("steam.svx", onPath);
    EXPECT_EQ(batch.status, 0) << batch.err;
    const Outcome headless = runHeadless("steam.svx", onPath);
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_THAT(headless.out, HasSubstr("Model: steam.svx\n"));
    EXPECT_FALSE(fs::exists(asked)) << "lpstat ran";
}

// Whether the process has the output text's new file open: the hidden partial copy's name or an unnamed file in
// the folder.
bool writesOutputTextIn(pid_t pid, const fs::path& folder, const std::string& output) {
    std::error_code error;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end; it.increment(error)) {
        std::error_code unreadable;
        const std::string target = fs::read_symlink(it->path(), unreadable).string();
        if (unreadable || target.rfind(folder.string() + "/", 0) != 0) continue;
        const std::string name = target.substr(folder.string().size() + 1);
        if (name.find(output + ".stravo-partial.") != std::string::npos || (name.starts_with("#") && name.ends_with(" (deleted)")))
            return true;
    }
    return false;
}

// A batch killed while it writes its output text (at a random point once the writing has begun) leaves beside the
// model only the whole outputs the run before it wrote (or, killed as the text was put in place, the new whole text).
TEST_F(BatchFaults, ABatchKilledWhileWritingItsOutputLeavesOnlyWholeOutputs) {
    const fs::path models = folder_ / "work" / "models";
    fs::create_directories(models);
    {
        ExampleModels::BuildSession session(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat");
        LargeModels::BuildTree(session.model(), 1500);
        ASSERT_TRUE(ExampleModels::WriteWorkingModel((models / "tree.svx").string()));
    }
    const Outcome first = runBatch("models/tree.svx");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto maskedText = [&] {
        return batchtest::maskedLines(testsupport::readWholeFile(models / "tree_1.dat"),
                                      {"Analysis run on:", "Application version:", "Input File:", "Output File:", "Execution Time="});
    };
    const auto namesIn = [&] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(models)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> whole = namesIn();
    ASSERT_EQ(whole, (std::vector<std::string>{"tree.svx", "tree_1.dat", "tree_1.out"}));
    const std::string wholeText = maskedText();

    std::mt19937 random(std::random_device{}());
    int killedWhileWriting = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        // Made before the fork: the child only changes its surroundings and starts the program.
        const std::string work = (folder_ / "work").string(), home = (folder_ / "home").string(),
                          data = (folder_ / "appdata").string(), temporary = (folder_ / "tmp").string();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            if (::chdir(work.c_str()) != 0) ::_exit(126);
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
            ::setenv("TMPDIR", temporary.c_str(), 1);
            ::execl(STRAVO_PROGRAM, STRAVO_PROGRAM, "--batch", "models/tree.svx", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        bool writing = false;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if ((writing = writesOutputTextIn(pid, models, "tree_1.dat"))) break;
            ::usleep(100);
        }
        if (writing) {
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ++killedWhileWriting;
        }
        EXPECT_EQ(namesIn(), whole);
        EXPECT_EQ(maskedText(), wholeText);
    }
    EXPECT_GT(killedWhileWriting, 0) << "no batch was seen writing its output text";
}

}  // namespace
}  // namespace batchfaults_test
}  // namespace StartUp
