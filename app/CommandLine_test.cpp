/*
 * Checks the two ways arguments reach the program: ParseCommandLine cuts one text at its double
 * quotes, while CommandLineArguments takes a list already split. Both are expected to keep ten
 * arguments and drop the rest.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace StartUp {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, OnlyDoubleQuotesSeparateArguments) {
    struct Case { const char* text; Args expected; };
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"model.svx", {"model.svx"}},
        {"\"C:\\My Models\\a.svx\"", {"C:\\My Models\\a.svx"}},
        {"C:\\My Models\\a.svx", {"C:\\My Models\\a.svx"}},
        {"\"one\" \"two\"", {"one", "two"}},
        {"one two", {"one two"}},                  // blanks inside an argument stay
        {"  lead\t", {"lead\t"}},                  // leading blanks skipped, trailing ones kept
        {"\"\"\"a\"", {"a"}},                      // quotes outside an argument are skipped
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.text), c.expected) << "text «" << c.text << "»";
}

TEST(CommandLine, KeepsTheFirstTenArguments) {
    std::string text;
    for (int i = 1; i <= 12; ++i) text += "\"a" + std::to_string(i) + "\" ";
    const Args args = ParseCommandLine(text);
    // An assertion, not an expectation, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(args.size(), 10u);
    EXPECT_EQ(args.front(), "a1");
    EXPECT_EQ(args.back(), "a10");
}

TEST(CommandLine, ArgumentsTheShellSplitArriveAsGiven) {
    // Under the quote rules above " lead" would lose its blank and the empty argument would
    // vanish, so an equal result shows that the list is not parsed again.
    const Args given = {"a\"b.svx", "/home/me/My Models/a.svx", " lead", "", "x\ty"};
    EXPECT_EQ(CommandLineArguments(given), given);
    Args many;
    for (int i = 1; i <= 12; ++i) many.push_back("a" + std::to_string(i));
    EXPECT_EQ(CommandLineArguments(many), Args(many.begin(), many.begin() + 10));
}

}  // namespace
}  // namespace StartUp
