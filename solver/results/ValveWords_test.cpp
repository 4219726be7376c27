#include "solver/results/ValveWords.h"

#include "foundation/NumberText.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::ValveRowState;

ValveRowState valve(int16_t type, int16_t status = 0, int16_t special = 0) {
    ValveRowState row;
    row.JctType = type;
    row.ModelStatus = status;
    row.SpecialCondition = special;
    return row;
}

TEST(ValveWords, TypeWordsByJunctionAndControlValveType) {
    struct Case { int16_t type, cvType; const char* word; };
    const Case cases[] = {{8, 0, "REGULAR"}, {9, 0, "PRV"}, {9, 1, "PSV"}, {9, 2, "FCV"}, {9, 3, "PDCV"},
                          {10, 0, "CHECK"}, {21, 0, "RELIEF"}, {27, 0, "THREE-WAY"}};
    for (const Case& c : cases) EXPECT_EQ(SOLVMOD::ValveTypeWord(c.type, c.cvType), c.word) << c.type;
    EXPECT_FALSE(SOLVMOD::ValveTypeWord(12, 0));
    EXPECT_FALSE(SOLVMOD::ValveTypeWord(9, 7));
}

TEST(ValveWords, StateWordsTakeTheFirstRuleThatApplies) {
    ValveRowState closedBy12 = valve(9, 4);
    closedBy12.ClosedBy = "12J";
    ValveRowState archived3 = valve(9, 3);
    archived3.Live = false;
    ValveRowState reverse = valve(9, 11);
    reverse.FirstPipeFlow = -2.0;
    ValveRowState reverseArchived = reverse;
    reverseArchived.Live = false;  // no live flow: taken as 0
    ValveRowState checkClosedByFlow = valve(10);
    checkClosedByFlow.ValveState = 1;
    ValveRowState splitTwoNegative = valve(27, 0, 4);
    splitTwoNegative.RowEntry = -5;
    ValveRowState splitTwoPositive = valve(27, 0, 4);
    splitTwoPositive.RowEntry = 5;

    struct Case { ValveRowState row; const char* word; };
    const Case cases[] = {
        {valve(8), "Open"},
        {valve(8, 0, 1), "Closed By User"},
        {valve(9, 5, 1), "Failed Closed"},
        {valve(9, 6), "Failed Open"},
        {closedBy12, "Closed By 12+"},
        {archived3, "Closed By Another Object"},
        {valve(9, 11), "Failed - Had to add pressure"},
        {reverse, "Failed - Reverse Flow/Had to add pressure"},
        {reverseArchived, "Failed - Had to add pressure"},
        {valve(9, 0, 2), "Opened By User"},
        {valve(10, 5), "Failed Closed"},
        {valve(10, 0, 1), "Closed by User"},
        {checkClosedByFlow, "Failed Closed"},
        {valve(21), "Closed"},
        {valve(21, 7), "Cracked Open"},
        {valve(21, 8), "No Solution"},
        {valve(21, 0, 2), "Opened by User"},
        {splitTwoNegative, "Closed By User"},
        {splitTwoPositive, "Open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SOLVMOD::ValveStateWord(c.row), c.word) << c.row.JctType << "/" << c.row.ModelStatus;
}

TEST(ValveWords, ClosedByTextWithoutMarkerKeepsWholeText) {
    EXPECT_EQ(SOLVMOD::GetClosedByText("12J"), "12+");
    EXPECT_EQ(SOLVMOD::GetClosedByText("7P3"), "7+");
    EXPECT_EQ(SOLVMOD::GetClosedByText("abc"), "abc+");
}

TEST(ValveWords, TextColumnsOfOtherScenarioRowsAndUnknownIds) {
    ValveRowState live = valve(9);
    live.Name = "Regulator";
    ValveRowState other = valve(9);
    other.ControlValveType = 3;
    other.Live = false;
    std::vector<std::string> texts;
    SOLVMOD::GetValveTextColumns({live, other}, texts, 12);
    EXPECT_EQ(texts, (std::vector<std::string>{"Regulator", COMMON::GetNotApplicableText()}));
    SOLVMOD::GetValveTextColumns({live, other}, texts, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"PRV", "PDCV"}));
    texts = {"keep"};
    SOLVMOD::GetValveTextColumns({valve(4)}, texts, 1);
    EXPECT_EQ(texts[0], "keep");
    SOLVMOD::GetValveTextColumns({live}, texts, 2);
    EXPECT_EQ(texts[0], COMMON::GetNotApplicableText());
}

}  // namespace
