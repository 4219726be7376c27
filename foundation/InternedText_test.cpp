#include "foundation/InternedText.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The table is the program's and keeps every text it was given: a test that counts its growth takes texts that no
// other test, nor an earlier run of the same one (a repeated run of the program), has interned.
std::string unusedText(const std::string& text) {
    static int taken = 0;
    return text + " #" + std::to_string(++taken);
}

}  // namespace

TEST(InternedText, EqualTextsShareOneCodeAndOneStoredText) {
    const std::string made = std::string("Steel, ") + "Schedule 40";
    const InternedText first("Steel, Schedule 40");
    const InternedText second(made);
    const InternedText third(std::string_view("Steel, Schedule 40 and more").substr(0, 18));
    EXPECT_EQ(first.code(), second.code());
    EXPECT_EQ(first.code(), third.code());
    EXPECT_EQ(&first.str(), &second.str());
    EXPECT_EQ(&first.str(), &third.str());
}

TEST(InternedText, DistinctTextsAreKeptApartAndExactly) {
    // Case, spaces and bytes a file may carry are the text's own: nothing is folded or trimmed.
    const std::vector<std::string> texts{"FEET",  "feet",   "feet ",        " psia",  "lbm/hr\t", "unit \xC2\xB0R",
                                         "a,b",   "None ",  "none",         "NA",     "%ALL%",    "x",
                                         "a text longer than the sixteen bytes a short string keeps inline"};
    std::map<std::uint32_t, std::string> byCode;
    for (const std::string& text : texts) {
        const InternedText kept(text);
        EXPECT_EQ(kept.str(), text);
        EXPECT_EQ(kept.size(), text.size());
        EXPECT_TRUE(byCode.emplace(kept.code(), text).second) << "'" << text << "' took the code of '"
                                                              << byCode[kept.code()] << "'";
    }
    EXPECT_NE(InternedText("FEET"), InternedText("feet"));
}

TEST(InternedText, TheEmptyTextAndNoneAreTheDefaults) {
    const InternedText empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(InternedText(""), empty);
    EXPECT_EQ(InternedText(std::string()), empty);
    EXPECT_EQ(InternedText("None").str(), "None");
    EXPECT_FALSE(InternedText("None").empty());
}

TEST(InternedText, ReadsComparesAndAssignsAsItsText) {
    InternedText text = "psia";
    const std::string& read = text;
    EXPECT_EQ(read, "psia");
    EXPECT_TRUE(text == "psia");
    EXPECT_TRUE("psia" == text);
    EXPECT_TRUE(text == std::string("psia"));
    EXPECT_TRUE(std::string("psia") == text);
    EXPECT_TRUE(text == std::string_view("psia"));
    EXPECT_TRUE(text != "psig");
    EXPECT_EQ("(" + text + ")", "(psia)");
    EXPECT_EQ(text + " abs", "psia abs");
    EXPECT_EQ('[' + text + ']', "[psia]");
    std::string line = "P ";
    line += text;
    EXPECT_EQ(line, "P psia");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "psia");
    text = std::string("bar");
    EXPECT_EQ(text.str(), "bar");
    EXPECT_STREQ(text.c_str(), "bar");
    text = std::string_view("kPa");
    EXPECT_EQ(std::string_view(text), "kPa");
    // A copy is the same text, and assigning one text does not touch another that held the same.
    InternedText copy = text;
    text = "MPa";
    EXPECT_EQ(copy, "kPa");
    EXPECT_EQ(text, "MPa");
}

TEST(InternedText, TheTableGrowsOnlyWithNewTexts) {
    const std::string unused = unusedText("a text no file has used");
    const InternedText first(unused);
    const std::uint32_t size = InternedText::TableSize();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(InternedText(unused), first);
    EXPECT_EQ(InternedText::TableSize(), size);
    const InternedText second(unusedText("another text no file has used"));
    EXPECT_EQ(InternedText::TableSize(), size + 1);
}

TEST(InternedText, TwoThreadsInterningTheSameTextsAgreeOnEveryCode) {
    // Two models read at once meet the same texts in their own order: each text must get one code, whichever
    // thread adds it first, and the table must hold it once.
    constexpr int kTexts = 5000;
    const std::string shared = unusedText("shared by two readers");
    auto textOf = [&shared](int i) { return shared + " " + std::to_string(i); };
    const std::uint32_t sizeBefore = InternedText::TableSize();
    std::vector<std::uint32_t> forward(kTexts), backward(kTexts);
    std::thread first([&] {
        for (int i = 0; i < kTexts; ++i) forward[static_cast<size_t>(i)] = InternedText(textOf(i)).code();
    });
    std::thread second([&] {
        for (int i = kTexts - 1; i >= 0; --i) backward[static_cast<size_t>(i)] = InternedText(textOf(i)).code();
    });
    first.join();
    second.join();
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(InternedText::TableSize(), sizeBefore + kTexts);
    for (int i = 0; i < kTexts; i += 499) EXPECT_EQ(InternedText(textOf(i)).str(), textOf(i));
}

TEST(InternedText, AReferenceToATextStaysGoodWhileOtherThreadsAddTexts) {
    const InternedText kept("kept while others are added");
    const std::string& text = kept.str();
    std::vector<std::thread> adders;
    for (int t = 0; t < 4; ++t)
        adders.emplace_back([t] {
            for (int i = 0; i < 3000; ++i) {
                const std::string added = "added " + std::to_string(t) + " " + std::to_string(i);
                ASSERT_EQ(InternedText(added).str(), added);
            }
        });
    for (std::thread& adder : adders) adder.join();
    EXPECT_EQ(text, "kept while others are added");
    EXPECT_EQ(InternedText("added 3 2999").str(), "added 3 2999");
}
