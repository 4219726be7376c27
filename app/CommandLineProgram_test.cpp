// The command line through the program itself, each case a process of its own with a home, a data folder and a
// temporary folder of the test's: every row of the README's table of exit statuses, the options the program does
// not know, the model files the batch must not take for lists, and model names as long as the file system takes.
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace StartUp {
namespace commandlineprogram_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string steamLine() { return testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx"); }

class ProgramCommandLine : public ::testing::Test {
protected:
    ProgramCommandLine() {
        for (const char* name : {"appdata", "home", "tmp", "work"}) fs::create_directories(folder_ / name);
    }

    struct Outcome {
        int status = -1;
        std::string out, err;
    };

    // Runs the program in the work folder with the arguments (shell words, quoted by the caller), without a display;
    // standard output goes to `output` (a file of the test's unless given).
    Outcome run(const std::string& arguments, const std::string& output = {}) {
        const fs::path& root = folder_.path();
        const std::string out = output.empty() ? (root / "out.txt").string() : output;
        const std::string command = "cd '" + (root / "work").string() + "' && unset DISPLAY WAYLAND_DISPLAY && HOME='" +
                                    (root / "home").string() + "' XDG_DATA_HOME='" + (root / "appdata").string() +
                                    "' XDG_CONFIG_HOME='" + (root / "home" / ".config").string() + "' TMPDIR='" +
                                    (root / "tmp").string() + "' timeout 120 '" + STRAVO_PROGRAM + "' " + arguments +
                                    " > '" + out + "' 2> '" + (root / "err.txt").string() + "'";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = output.empty() ? testsupport::readWholeFile(root / "out.txt") : std::string();
        outcome.err = testsupport::readWholeFile(root / "err.txt");
        return outcome;
    }

    fs::path work() const { return folder_ / "work"; }

    testsupport::TempFolder folder_{"stravo-command-line"};
};

// One case per row of the README's table, with the words that say why.
TEST_F(ProgramCommandLine, EachExitStatusOfTheTable) {
    folder_.write("work/steam.svx", steamLine());
    folder_.write("work/failing.lst", "steam.svx\ngone.svx\n");
    ASSERT_EQ(::mkfifo((work() / "fifo.svx").c_str(), 0600), 0);
    fs::create_directory(work() / "folder.svx");
    const struct {
        const char* arguments;
        int status;
        const char* said;  // on standard error, or standard output for status 0
    } cases[] = {
        {"--help", 0, "Usage: stravo"},
        {"--version", 0, "Stravo"},
        {"--batch steam.svx", 0, "All batch runs completed without errors!"},
        {"--batch failing.lst", 1, "gone.svx"},
        {"--headless -h", 2, "unknown option '-h'"},
        {"--headless -\xC3\xA9.svx", 2, "unknown option '-\xC3\xA9.svx'"},
        {"--HELP", 2, "unknown option '--HELP'"},
        {"--screenshot", 2, "option '--screenshot' needs a value"},
        {"steam.svx", 2, "no display"},
        {"--batch", 2, "--batch needs one model file"},
        {"--batch gone.svx", 2, "cannot read the model file 'gone.svx': File not found"},
        {"--batch fifo.svx", 2, "fifo.svx is not a regular file."},
        {"--batch folder.svx", 2, "is a folder"},
    };
    for (const auto& c : cases) {
        fs::remove(work() / "BATCH.LOG");
        const Outcome o = run(c.arguments);
        EXPECT_EQ(o.status, c.status) << c.arguments << "\n" << o.err;
        EXPECT_THAT(c.status == 0 ? o.out : o.err, HasSubstr(c.said)) << c.arguments;
        // A command line the program cannot use is answered with the usage, and nothing is run.
        if (c.status == 2 && std::string(c.arguments) != "steam.svx") {
            EXPECT_THAT(o.err, HasSubstr("Usage: stravo")) << c.arguments;
            EXPECT_THAT(o.err, Not(HasSubstr("File not found: " + (work() / "-h").string()))) << c.arguments;
            EXPECT_FALSE(fs::exists(work() / "BATCH.LOG")) << c.arguments;
        }
    }
}

// Without a window as with --batch, a model named that cannot be read is never a success: the program says which
// and ends with status 2, whether the file is missing, not a model file or not a file at all.
TEST_F(ProgramCommandLine, HeadlessWithAModelThatCannotBeReadIsNoSuccess) {
    folder_.write("work/steam.svx", steamLine());
    folder_.write("work/notes.svx", "a shopping list\n");
    fs::create_directory(work() / "folder.svx");
    const struct {
        const char* model;
        int status;
    } cases[] = {{"steam.svx", 0}, {"gone.svx", 2}, {"notes.svx", 2}, {"folder.svx", 2}};
    for (const auto& c : cases) {
        const Outcome o = run(std::string("--headless ") + c.model);
        EXPECT_EQ(o.status, c.status) << c.model << "\n" << o.err;
        if (c.status == 0) {
            EXPECT_THAT(o.out, HasSubstr("Model: steam.svx")) << o.err;
            EXPECT_THAT(o.err, Not(HasSubstr("could not be read")));
        } else {
            EXPECT_THAT(o.err, HasSubstr(std::string("the model file '") + c.model + "' could not be read")) << o.err;
        }
    }
}

// An output text the system will not let be written fails its item with the system's reason, as the results file's
// does: here a folder stands at its name.
TEST_F(ProgramCommandLine, AnOutputTextThatCannotBeWrittenSaysWhy) {
    folder_.write("work/steam.svx", steamLine());
    fs::create_directory(work() / "steam_1.dat");
    const Outcome o = run("--batch steam.svx");
    EXPECT_EQ(o.status, 1) << o.err;
    const std::string said = "Output could not be written to file steam_1.dat: steam_1.dat is not a regular file.";
    EXPECT_THAT(o.err, HasSubstr(said));
    EXPECT_THAT(testsupport::readWholeFile(work() / "BATCH.LOG"), HasSubstr(said));
    EXPECT_TRUE(fs::is_directory(work() / "steam_1.dat"));
}

// A text the program was asked to print and could not is a failure.
TEST_F(ProgramCommandLine, HelpOrVersionThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        const Outcome o = run(option, "/dev/full");
        EXPECT_EQ(o.status, 1) << option;
        EXPECT_THAT(o.err, HasSubstr("could not be written to standard output")) << option;
    }
}

// A model file is run as one whatever its name ends in; a file that begins as a model of a version the title check
// refuses is refused with that check's words, never read as a list of 275 missing models.
TEST_F(ProgramCommandLine, AFileThatBeginsAsAModelIsRunAsOneWhateverItsName) {
    for (const char* name : {"m.svx.bak", "m.svx ", "m.lst"}) {
        folder_.write(std::string("work/") + name, steamLine());
        const Outcome o = run(std::string("--batch '") + name + "'");
        EXPECT_EQ(o.status, 0) << name << "\n" << o.err;
        EXPECT_THAT(o.out, HasSubstr("All batch runs completed without errors!")) << name;
        EXPECT_THAT(o.err, Not(HasSubstr("File not found"))) << name;
        EXPECT_TRUE(fs::exists(work() / (fs::path(name).stem().string() + "_1.dat"))) << name;
        for (const auto& entry : fs::directory_iterator(work()))
            if (entry.path().filename() != name) fs::remove_all(entry.path());
    }
    std::string old = steamLine();
    old.replace(0, old.find('\r'), "CORVANE STRAVO VERSION 0.5 INPUT FILE");
    folder_.write("work/old.lst", old);
    const Outcome o = run("--batch old.lst");
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_THAT(o.err, HasSubstr("version 0.5 cannot be opened."));
    EXPECT_THAT(o.err, Not(HasSubstr("File not found")));
}

// A name of 255 bytes, the most the file system takes: its output, results and temporary files still fit.
TEST_F(ProgramCommandLine, AModelNamedAsLongAsTheFileSystemTakesRuns) {
    for (const std::size_t length : {std::size_t{232}, std::size_t{255}}) {
        const std::string name = std::string(length - 4, 'm') + ".svx";
        folder_.write("work/" + name, steamLine());
        const Outcome o = run("--batch '" + name + "'");
        EXPECT_EQ(o.status, 0) << length << "\n" << o.err;
        EXPECT_THAT(o.out, HasSubstr("All batch runs completed without errors!")) << length;
        std::vector<std::string> outputs;
        for (const auto& entry : fs::directory_iterator(work()))
            if (entry.path().extension() == ".dat" || entry.path().extension() == ".out")
                outputs.push_back(entry.path().extension().string());
        std::sort(outputs.begin(), outputs.end());
        EXPECT_EQ(outputs, (std::vector<std::string>{".dat", ".out"})) << length;
        for (const auto& entry : fs::directory_iterator(work())) fs::remove_all(entry.path());
    }
}

}  // namespace
}  // namespace commandlineprogram_test
}  // namespace StartUp
