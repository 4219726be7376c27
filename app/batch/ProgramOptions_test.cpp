#include "app/batch/ProgramOptions.h"

#include <gtest/gtest.h>

namespace StartUp {
namespace {

TEST(ProgramOptions, FirstOptionDecidesAndModelArgumentsAreKept) {
    struct Case {
        std::vector<std::string> arguments;
        ProgramRequest request;
        std::string unknown;
        std::vector<std::string> rest;
        bool headless = false;
        std::string screenshot;
    };
    const Case cases[] = {
        {{}, ProgramRequest::Run, "", {}, false, ""},
        {{"model.svx"}, ProgramRequest::Run, "", {"model.svx"}, false, ""},
        {{"-x.svx"}, ProgramRequest::Run, "", {"-x.svx"}, false, ""},  // one dash is a file name
        {{"--help"}, ProgramRequest::Help, "", {}, false, ""},
        {{"a.svx", "--version", "--nonsense"}, ProgramRequest::Version, "", {"a.svx"}, false, ""},
        {{"--batch", "list.lst"}, ProgramRequest::Batch, "", {"list.lst"}, false, ""},
        {{"--batch"}, ProgramRequest::Batch, "", {}, false, ""},
        {{"--batch", "--help"}, ProgramRequest::Batch, "", {"--help"}, false, ""},  // what follows is the batch's
        {{"--HELP"}, ProgramRequest::Unknown, "--HELP", {}, false, ""},
        {{"--"}, ProgramRequest::Unknown, "--", {}, false, ""},
        {{"--headless", "m.svx"}, ProgramRequest::Run, "", {"m.svx"}, true, ""},
        {{"m.svx", "--screenshot", "out.png"}, ProgramRequest::Run, "", {"m.svx"}, false, "out.png"},
        {{"--screenshot"}, ProgramRequest::Unknown, "--screenshot", {}, false, ""},  // the file name is missing
    };
    for (const Case& c : cases) {
        const ProgramOptions options = ReadProgramOptions(c.arguments);
        EXPECT_EQ(options.request, c.request) << testing::PrintToString(c.arguments);
        EXPECT_EQ(options.unknownOption, c.unknown);
        EXPECT_EQ(options.rest, c.rest);
        EXPECT_EQ(options.headless, c.headless);
        EXPECT_EQ(options.screenshotPath, c.screenshot);
    }
}

TEST(ProgramOptions, UsageNamesTheProgramAndEveryOption) {
    const std::string usage = UsageText("stravo");
    EXPECT_EQ(usage.rfind("Usage: stravo [MODEL]\n", 0), 0u);
    EXPECT_NE(usage.find("--help"), std::string::npos);
    EXPECT_NE(usage.find("--version"), std::string::npos);
    EXPECT_NE(usage.find("--batch MODEL.svx | LIST"), std::string::npos);
    EXPECT_NE(usage.find("--headless"), std::string::npos);
    EXPECT_NE(usage.find("--screenshot FILE.png"), std::string::npos);
    EXPECT_NE(usage.find("--batch MODEL.svx SCENARIOS"), std::string::npos);
    // Every line fits a terminal of 100 columns.
    size_t lineStart = 0;
    for (size_t end = usage.find('\n'); end != std::string::npos; lineStart = end + 1, end = usage.find('\n', lineStart))
        EXPECT_LE(end - lineStart, 100u) << usage.substr(lineStart, end - lineStart);
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace StartUp
