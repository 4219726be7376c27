// Tests of the remembered text widths: finding among many texts, forgetting when full or cleared.
#include "platform/canvas/TextWidthMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::canvas::TextWidthMemory;

namespace {

std::string labelText(std::size_t i) { return "P" + std::to_string(i); }

TEST(TextWidthMemory, FindsEachOfManyTextsWithItsOwnWidth) {
    TextWidthMemory memory;
    EXPECT_EQ(memory.find("P1"), nullptr);
    // More texts than a short probe run can hold apart: every one still finds its own width.
    const std::size_t count = TextWidthMemory::kCapacity - 1;
    for (std::size_t i = 0; i < count; ++i) memory.remember(labelText(i), static_cast<double>(i) + 0.5);
    EXPECT_EQ(memory.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const double* width = memory.find(labelText(i));
        ASSERT_NE(width, nullptr) << labelText(i);
        EXPECT_EQ(*width, static_cast<double>(i) + 0.5) << labelText(i);
    }
    EXPECT_EQ(memory.find(labelText(count)), nullptr);
    EXPECT_EQ(memory.find(""), nullptr);
    // A text remembered again keeps its first width and takes no second place.
    memory.remember(labelText(3), 99.0);
    EXPECT_EQ(memory.size(), count);
    EXPECT_EQ(*memory.find(labelText(3)), 3.5);
}

TEST(TextWidthMemory, AnyOrderOfQuestionsFindsEachTextsOwnWidth) {
    // A redraw mostly asks in the order the texts were first measured; each text must be answered by its own
    // width whatever came before it: in order, backwards, repeated, after an unknown text, after a new one.
    TextWidthMemory memory;
    const std::vector<std::pair<std::string, double>> known = {{"J1", 1}, {"J2", 2}, {"P1", 3}, {"P2", 4}};
    for (const auto& [text, width] : known) memory.remember(text, width);
    const std::vector<std::vector<std::string>> orders = {
        {"J1", "J2", "P1", "P2"}, {"P2", "P1", "J2", "J1"}, {"J2", "J2", "P1", "P1"},
        {"P1", "Inlet", "P2", "J1"}, {"J1", "", "J2"},  {"P2", "J1", "P2", "J2"},
    };
    auto widthOf = [&](const std::string& text) -> const double* {
        for (const auto& [t, width] : known)
            if (t == text) return &width;
        return nullptr;
    };
    for (const auto& order : orders)
        for (const std::string& text : order) {
            const double* expected = widthOf(text);
            const double* found = memory.find(text);
            ASSERT_EQ(found == nullptr, expected == nullptr) << text;
            if (found) {
                EXPECT_EQ(*found, *expected) << text;
            }
        }
    memory.remember("Outlet", 9);
    EXPECT_EQ(*memory.find("J1"), 1);
    EXPECT_EQ(*memory.find("Outlet"), 9);
    EXPECT_EQ(*memory.find("P2"), 4);
    memory.clear();
    EXPECT_EQ(memory.find("J1"), nullptr);
}

TEST(TextWidthMemory, HoldsTheLabelTextsOfTheLargestModelFromOneRedrawToTheNext) {
    // 9999 pipes and 9999 junctions, each label its own text: a memory that forgot some of them while one redraw
    // measured the rest would measure every label again on each redraw.
    TextWidthMemory memory;
    for (int round = 0; round < 2; ++round)
        for (const char* prefix : {"P", "J"})
            for (int number = 1; number <= 9999; ++number) {
                const std::string text = prefix + std::to_string(number);
                if (round == 1) {
                    ASSERT_NE(memory.find(text), nullptr) << text;
                }
                memory.remember(text, number);
            }
    EXPECT_EQ(memory.size(), 2u * 9999u);
}

TEST(TextWidthMemory, AFullMemoryForgetsEverythingAndStartsAgain) {
    TextWidthMemory memory;
    for (std::size_t i = 0; i < TextWidthMemory::kCapacity; ++i) memory.remember(labelText(i), 1.0);
    EXPECT_EQ(memory.size(), TextWidthMemory::kCapacity);
    memory.remember("Inlet", 7.0);
    EXPECT_EQ(memory.size(), 1u);
    EXPECT_EQ(*memory.find("Inlet"), 7.0);
    EXPECT_EQ(memory.find(labelText(0)), nullptr);
    EXPECT_EQ(memory.find(labelText(TextWidthMemory::kCapacity - 1)), nullptr);
}

TEST(TextWidthMemory, ClearingForgetsTheTextsAndLeavesNoStalePlaces) {
    TextWidthMemory memory;
    // Clearing and refilling many times over: a place left marked after a clear would send a lookup to an
    // entry that no longer exists, or to another text's width.
    for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < 3000; ++i) memory.remember(labelText(i * 7 + static_cast<std::size_t>(round)), round * 10.0 + 1);
        EXPECT_EQ(*memory.find(labelText(static_cast<std::size_t>(round))), round * 10.0 + 1);
        memory.clear();
        EXPECT_EQ(memory.size(), 0u);
        EXPECT_EQ(memory.find(labelText(static_cast<std::size_t>(round))), nullptr);
    }
    memory.remember("J1", 2.0);
    EXPECT_EQ(*memory.find("J1"), 2.0);
    EXPECT_EQ(memory.find("P0"), nullptr);
}

}  // namespace
