/*
 * Checks ReadProgramOptions and UsageText from the outside, through the values they return. The
 * first test runs a table of command lines through the reader and compares the fields of each
 * result with the row that holds them. The second searches the usage text for its options and
 * measures its lines. Neither opens a model or a window, so a new option needs only new rows here
 * and its name among the searches.
 */
#include "app/batch/ProgramOptions.h"

#include <gtest/gtest.h>

namespace StartUp {
namespace {

TEST(ProgramOptions, FirstOptionDecidesAndModelArgumentsAreKept) {
    // Rows are brace-initialised by position, so the order of these members is part of the table;
    // a new member goes at the end with a default, or every row must be changed.
    struct Case {
        std::vector<std::string> arguments;
        ProgramRequest request;
        std::string unknown;
        std::vector<std::string> rest;
        bool headless = false;
        std::string screenshot;
        int benchRedraws = 0;
    };
    // The rows show who owns an argument that begins with a dash. In "--screenshot", "-x",
    // "-\xC3\xA9" the option takes "-x" as its file name, so the third argument is the one refused
    // and screenshotPath stays "-x".
    const Case cases[] = {
        {{}, ProgramRequest::Run, "", {}, false, "", 0},
        {{"model.svx"}, ProgramRequest::Run, "", {"model.svx"}, false, "", 0},
        {{"-x.svx"}, ProgramRequest::Unknown, "-x", {}, false, "", 0},  // a dash begins an option
        {{"--", "-x.svx"}, ProgramRequest::Run, "", {"-x.svx"}, false, "", 0},  // unless "--" ended them
        {{"-"}, ProgramRequest::Run, "", {"-"}, false, "", 0},
        {{"--headless", "-h"}, ProgramRequest::Unknown, "-h", {}, true, "", 0},  // no short options
        // A letter of more than one byte names the argument that holds it, never the program or an option before.
        {{"-\xC3\xA9.svx"}, ProgramRequest::Unknown, "-\xC3\xA9.svx", {}, false, "", 0},
        {{"--headless", "-\xC3\xA9.svx"}, ProgramRequest::Unknown, "-\xC3\xA9.svx", {}, true, "", 0},
        {{"m.svx", "-\xC3\xA9"}, ProgramRequest::Unknown, "-\xC3\xA9", {}, false, "", 0},
        {{"--screenshot", "-x", "-\xC3\xA9"}, ProgramRequest::Unknown, "-\xC3\xA9", {}, false, "-x", 0},
        {{"-\xFF"}, ProgramRequest::Unknown, "-\xFF", {}, false, "", 0},
        {{"-x", "-xy"}, ProgramRequest::Unknown, "-x", {}, false, "", 0},
        {{"--help"}, ProgramRequest::Help, "", {}, false, "", 0},
        {{"--vers"}, ProgramRequest::Version, "", {}, false, "", 0},  // a unique abbreviation
        {{"--he"}, ProgramRequest::Unknown, "--he", {}, false, "", 0},  // --help or --headless
        {{"--help=now"}, ProgramRequest::Unknown, "--help=now", {}, false, "", 0},
        {{"a.svx", "--version", "--nonsense"}, ProgramRequest::Version, "", {}, false, "", 0},
        {{"--batch", "list.lst"}, ProgramRequest::Batch, "", {"list.lst"}, false, "", 0},
        {{"--batch"}, ProgramRequest::Batch, "", {}, false, "", 0},
        {{"--batch", "--help"}, ProgramRequest::Batch, "", {"--help"}, false, "", 0},  // what follows is the batch's
        {{"--batch", "m.svx", "-h"}, ProgramRequest::Batch, "", {"m.svx", "-h"}, false, "", 0},
        {{"--HELP"}, ProgramRequest::Unknown, "--HELP", {}, false, "", 0},
        {{"--b", "m.svx"}, ProgramRequest::Unknown, "--b", {}, false, "", 0},  // --batch or --bench-redraw
        {{"--"}, ProgramRequest::Run, "", {}, false, "", 0},
        {{"--headless", "m.svx"}, ProgramRequest::Run, "", {"m.svx"}, true, "", 0},
        {{"m.svx", "--headless", "n.svx"}, ProgramRequest::Run, "", {"m.svx", "n.svx"}, true, "", 0},
        {{"m.svx", "--screenshot", "out.png"}, ProgramRequest::Run, "", {"m.svx"}, false, "out.png", 0},
        {{"--screenshot=out.png", "m.svx"}, ProgramRequest::Run, "", {"m.svx"}, false, "out.png", 0},
        {{"--screenshot"}, ProgramRequest::Unknown, "--screenshot", {}, false, "", 0},  // the file name is missing
        {{"big.svx", "--bench-redraw", "20"}, ProgramRequest::Run, "", {"big.svx"}, false, "", 20},
        {{"--bench-redraw", "0"}, ProgramRequest::Unknown, "--bench-redraw", {}, false, "", 0},
        {{"--bench-redraw", "x"}, ProgramRequest::Unknown, "--bench-redraw", {}, false, "", 0},
        {{"--bench-redraw"}, ProgramRequest::Unknown, "--bench-redraw", {}, false, "", 0},
        // An abbreviation refused for its value is named as it was written (a fuzz input: "--be" "").
        {{"--be", ""}, ProgramRequest::Unknown, "--be", {}, false, "", 0},
        {{"m.svx", "--bench", "x", "n.svx"}, ProgramRequest::Unknown, "--bench", {}, false, "", 0},
        {{"--bench-r=0"}, ProgramRequest::Unknown, "--bench-r", {}, false, "", 0},
        {{"--bench-re", "--x=1"}, ProgramRequest::Unknown, "--bench-re", {}, false, "", 0},
    };
    for (const Case& c : cases) {
        const ProgramOptions options = ReadProgramOptions(c.arguments);
        // The arguments are printed with a failure because every row fails at the same source
        // line.
        EXPECT_EQ(options.request, c.request) << testing::PrintToString(c.arguments);
        // The name expected depends on why the option was refused: "--help=now" is named whole,
        // since --help takes no value, while "--bench-r=0" is named "--bench-r", without the value
        // that was refused.
        EXPECT_EQ(options.unknownOption, c.unknown);
        // Only Run and Batch hand arguments on. A model read before the deciding option is
        // dropped: "m.svx", "-\xC3\xA9" expects an empty rest.
        EXPECT_EQ(options.rest, c.rest);
        // Unlike rest, a setting read before the refused option is kept: "--headless", "-h" is
        // Unknown with headless still true.
        EXPECT_EQ(options.headless, c.headless);
        EXPECT_EQ(options.screenshotPath, c.screenshot);
        EXPECT_EQ(options.benchRedraws, c.benchRedraws);
        // A refused option says what is wrong with it, naming it.
        if (c.request == ProgramRequest::Unknown) {
            EXPECT_NE(options.problem.find(c.unknown), std::string::npos) << options.problem;
        }
    }
}

TEST(ProgramOptions, UsageNamesTheProgramAndEveryOption) {
    const std::string usage = UsageText("stravo");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // beginning of the text.
    EXPECT_EQ(usage.rfind("Usage: stravo [MODEL]\n", 0), 0u);
    EXPECT_NE(usage.find("--help"), std::string::npos);
    EXPECT_NE(usage.find("--version"), std::string::npos);
    EXPECT_NE(usage.find("--batch MODEL.svx | LIST"), std::string::npos);
    EXPECT_NE(usage.find("--headless"), std::string::npos);
    EXPECT_NE(usage.find("--screenshot FILE.png"), std::string::npos);
    EXPECT_NE(usage.find("--bench-redraw N"), std::string::npos);
    EXPECT_NE(usage.find("--batch MODEL.svx SCENARIOS"), std::string::npos);
    // Every line fits a terminal of 100 columns.
    size_t lineStart = 0;
    // The length leaves out the line break: the first line ends at 21, is 21 long, and the next
    // starts at 22. The step must move lineStart before it searches for the next end. Text after
    // the last break would not be measured, which the check of the final character rules out.
    for (size_t end = usage.find('\n'); end != std::string::npos; lineStart = end + 1, end = usage.find('\n', lineStart))
        EXPECT_LE(end - lineStart, 100u) << usage.substr(lineStart, end - lineStart);
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace StartUp
