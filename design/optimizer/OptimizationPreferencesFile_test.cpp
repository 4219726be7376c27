/*
 * Checks the control-format file from three sides: the exact text written for a default record, a
 * round trip of a changed record under two locales, and the reading of incomplete or damaged data
 * lines. The tests start from records filled by defaultsOf and use string streams, so no file on
 * disk is involved. The damaged cases compare a few chosen values with the defaults to show how
 * far the reader got before it stopped.
 */
#include "design/optimizer/OptimizationPreferencesFile.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/OptimizationParameters.h"
#include "foundation/Version.h"
#include "platform/Locale.h"

namespace {

using namespace Optimization;

// The one flag is passed for both switches of the initialization, so a test gets either the plain
// or the goal seek defaults, never a mixture.
OptimizationControlRecord defaultsOf(bool goalSeek) {
    OptimizationControlRecord record;
    InitOptimizationParameters(record, goalSeek, goalSeek);
    return record;
}

// getline removes only the \n, so the \r stays on each line and the tests can check the line ends
// too.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

TEST(OptimizationPreferencesFile, WritesTitleHeadingAndFortyFields) {
    std::ostringstream out;
    WriteOptimizationPreferences(out, defaultsOf(false));
    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Version::Texts().AppTitleWithVersion + " Optimization Preferences\r");
    EXPECT_EQ(lines[1], "[Optimization Preferences]\r");
    // The literal is split where the lists meet: the first part holds the four leading fields and
    // the 24 gradient values, the second the 12 genetic values.
    EXPECT_EQ(lines[2],
              "0,1,24,12,100,3,50,3,-0.03,0.003,0.0001,0.001,0.001,0.0001,0.01,5,10,1,1,1,1000,0,0,0,1,0,0,0,"
              "3,100,100,123,10,2,0.95,0.003,0.1,1000000,0.001,0\r");
}

class OptimizationPreferencesInLocale : public ::testing::TestWithParam<platform::Separators> {};

// One of the two locales has the comma as decimal separator, the same character that separates the
// fields in the file.
INSTANTIATE_TEST_SUITE_P(Separators, OptimizationPreferencesInLocale,
                         ::testing::Values(platform::Separators{'.', ','}, platform::Separators{',', '.'}));

TEST_P(OptimizationPreferencesInLocale, ChangedRecordReadsBackIdentically) {
    // Stays in force to the end of the test, so writing and reading both run under the locale
    // being tried.
    platform::ScopedLocale locale(GetParam());
    OptimizationControlRecord written = defaultsOf(true);
    written.GeneralStrategy = 1;
    written.Method = 6;
    written.GradientInfo[5].Value = -0.0125;
    written.GradientInfo[22].Value = 12.5;
    written.GeneticInfo[7].Value = 0.875;
    written.GeneticInfo[10].Value = 2.5e7;
    // A third has no short decimal form, so the exact comparison below holds only if enough digits
    // are written. The two values after it, like 2.5e7 above, try both sides of the switch to
    // exponents.
    written.GradientInfo[17].Value = 1.0 / 3.0;
    written.GradientInfo[21].Value = -4.5e-20;
    written.GradientInfo[23].Value = 3e20;
    std::stringstream file;
    WriteOptimizationPreferences(file, written);
    // Looks at the text itself: a comma written as decimal point would split this value into two
    // fields.
    EXPECT_EQ(file.str().find(",-0.0125,") != std::string::npos, true);
    // Strategy and method start at 0 and 1 here, so the 1 and 6 expected below can only have come
    // from the file.
    OptimizationControlRecord read = defaultsOf(false);
    ReadOptimizationPreferences(read, file);
    EXPECT_EQ(read.GeneralStrategy, 1);
    EXPECT_EQ(read.Method, 6);
    EXPECT_EQ(read.GradientInfo, written.GradientInfo);
    EXPECT_EQ(read.GeneticInfo, written.GeneticInfo);
}

TEST(OptimizationPreferencesFile, PartialAndDamagedDataLines) {
    struct Case {
        const char* name;
        const char* text;
        int strategy;
        int method;
        // Two gradient values and one genetic value are enough to see where reading ended. With
        // counts 2 and 1 and the values "7,abc,9", the 7 is stored, "abc" stops the reader, and
        // the second gradient and first genetic values both stay at 3.
        double gradient1;
        double gradient2;
        double genetic1;
    };
    // Defaults: strategy 0, method 1, gradient 1 and 2 100 and 3, genetic 1 3.
    const Case cases[] = {
        {"four fields only", "x\r\n[Optimization Preferences]\r\n1,5,24,12\r\n", 1, 5, 100, 3, 3},
        {"heading on the last line", "x\r\n[Optimization Preferences]\r\n", 0, 1, 100, 3, 3},
        {"no heading", "x\r\n[Optimization]\r\n1,5,24,12,7\r\n", 0, 1, 100, 3, 3},
        {"heading in other case", "[optimization preferences]\r\n1,5,24,12,7\r\n", 0, 1, 100, 3, 3},
        {"bad second value keeps the first", "[Optimization Preferences]\r\n1,2,2,1,7,abc,9\r\n", 1, 2, 7, 3, 3},
        {"text in the method stops at once", "[Optimization Preferences]\r\n1,x,2,1,7,8,9\r\n", 1, 1, 100, 3, 3},
        {"count beyond the list", "[Optimization Preferences]\r\n1,2,25,1,7,8\r\n", 1, 2, 100, 3, 3},
        {"short counts", "[Optimization Preferences]\n 0,3,1,1,7.5,8.5 \n", 0, 3, 7.5, 3, 8.5},
        {"missing value", "[Optimization Preferences]\r\n1,2,2,1,7\r\n", 1, 2, 7, 3, 3},
        {"blank line", "[Optimization Preferences]\r\n\r\n", 0, 1, 100, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptimizationControlRecord record = defaultsOf(false);
        std::istringstream file(c.text);
        ReadOptimizationPreferences(record, file);
        EXPECT_EQ(record.GeneralStrategy, c.strategy);
        EXPECT_EQ(record.Method, c.method);
        EXPECT_DOUBLE_EQ(record.GradientInfo[1].Value, c.gradient1);
        EXPECT_DOUBLE_EQ(record.GradientInfo[2].Value, c.gradient2);
        EXPECT_DOUBLE_EQ(record.GeneticInfo[1].Value, c.genetic1);
        // The counts in the text, such as 1 or 2, must not shrink the record's lists or touch the
        // names.
        EXPECT_EQ(record.NumGradientInfo(), 24);
        EXPECT_EQ(record.GradientInfo[1].Name, "Maximum Iterations");
    }
}

}  // namespace
