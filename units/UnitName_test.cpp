#include "units/UnitName.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "units/UnitCatalogue.h"

using Units::UnitName;

TEST(UnitName, EveryCatalogueUnitTextComesBackAsGiven) {
    std::set<std::uint32_t> codes;
    int names = 0;
    for (const UnitCatalogue::CatalogueFamily& family : UnitCatalogue::Families())
        for (const UnitCatalogue::CatalogueUnit& unit : family.Units) {
            const UnitName name(unit.Name);
            EXPECT_EQ(name.str(), unit.Name);
            EXPECT_EQ(UnitName(std::string(unit.Name)), name) << unit.Name;
            codes.insert(name.code());
            ++names;
        }
    EXPECT_GT(names, 300);
    // One code per distinct text: the catalogue repeats a few names across families, never a code for two texts.
    std::set<std::string> distinct;
    for (const UnitCatalogue::CatalogueFamily& family : UnitCatalogue::Families())
        for (const UnitCatalogue::CatalogueUnit& unit : family.Units) distinct.insert(unit.Name);
    EXPECT_EQ(codes.size(), distinct.size());
}

TEST(UnitName, ATextOutsideTheCatalogueIsKeptExactly) {
    // Case, spaces and bytes a file may carry are the text's own: nothing is folded or trimmed.
    for (const std::string text : {"FEET", "feet ", " psia", "lbm/hr\t", "unit \xC2\xB0R", "a,b", "None "}) {
        const UnitName name(text);
        EXPECT_EQ(name.str(), text);
        EXPECT_EQ(name.size(), text.size());
    }
    EXPECT_NE(UnitName("FEET"), UnitName("feet"));
}

TEST(UnitName, TheEmptyTextAndNoneAreTheDefaults) {
    const UnitName none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.str(), "");
    EXPECT_EQ(UnitName(""), none);
    EXPECT_EQ(UnitName("None").str(), "None");
    EXPECT_FALSE(UnitName("None").empty());
}

TEST(UnitName, ReadsAndComparesAsItsText) {
    UnitName name = "psia";
    const std::string& text = name;
    EXPECT_EQ(text, "psia");
    EXPECT_TRUE(name == "psia");
    EXPECT_TRUE("psia" == name);
    EXPECT_TRUE(name == std::string("psia"));
    EXPECT_TRUE(std::string("psia") == name);
    EXPECT_TRUE(name != "psig");
    EXPECT_EQ("(" + name + ")", "(psia)");
    EXPECT_EQ(name + " abs", "psia abs");
    std::string line = "P ";
    line += name;
    EXPECT_EQ(line, "P psia");
    std::ostringstream out;
    out << name;
    EXPECT_EQ(out.str(), "psia");
    name = std::string("bar");
    EXPECT_EQ(name.str(), "bar");
    EXPECT_STREQ(name.c_str(), "bar");
}

TEST(UnitName, TheTableGrowsOnlyWithNewTexts) {
    const UnitName first("a unit no file has used");
    const std::uint32_t size = UnitName::TableSize();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(UnitName("a unit no file has used"), first);
    EXPECT_EQ(UnitName::TableSize(), size);
}

TEST(UnitName, AReferenceToATextStaysGoodWhileOtherThreadsAddNames) {
    const UnitName kept("kept while others are added");
    const std::string& text = kept.str();
    std::vector<std::thread> adders;
    for (int t = 0; t < 4; ++t)
        adders.emplace_back([t] {
            for (int i = 0; i < 3000; ++i) {
                const std::string added = "added " + std::to_string(t) + " " + std::to_string(i);
                ASSERT_EQ(UnitName(added).str(), added);
            }
        });
    for (std::thread& adder : adders) adder.join();
    EXPECT_EQ(text, "kept while others are added");
    EXPECT_EQ(UnitName("added 3 2999").str(), "added 3 2999");
}
