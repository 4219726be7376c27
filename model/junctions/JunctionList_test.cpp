/*
 * Exercises the junction list through its public operations, with fakes linked in for the
 * workspace, tag register, scenarios and question window. Most tests append junctions through the
 * fixture, change the list, and then compare the positions and type positions the junctions hold
 * with the places where they stand. Two tests add a second list beside the fixture's, because the
 * look-up by number shares one index among all lists and a change to one must not spoil the
 * answers for another. The ordering and raw-data tests instead run tables of cases against one
 * fixed set-up.
 */
#include "model/junctions/JunctionList.h"

#include <gtest/gtest.h>

#include "foundation/CRawDataManager.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

class JunctionListTest : public JunctionTest {
protected:
    // The raw data sets of the junctions' model, handed to the code under test.
    std::unique_ptr<CRawDataManager> rawData;
    // Appends a junction of the type with its number, as the model reader does.
    std::shared_ptr<CJctCommon> append(int16_t jctType, int16_t number) {
        // The count goes up first, so that AddJunctionFromDataLine sizes the list to include the
        // new position. The empty data line makes it use the type code passed in.
        ++junctionList.NumJcts;
        int16_t status = 0;
        int16_t typeCode = jctType;
        EXPECT_EQ(COMPDATA::AddJunctionFromDataLine(junctionList, settings, "", junctionList.NumJcts, typeCode, false, status), 0);
        auto jct = junctionList.Junctions[static_cast<size_t>(junctionList.NumJcts)];
        jct->SetLoadFlagForObj(true);
        jct->Number(number);
        jct->SetLoadFlagForObj(false);
        return jct;
    }
    // Checks both directions of the bookkeeping: the junction at position i must say i, and entry
    // k of a type list must say k. A removal that moves an entry without telling it fails here.
    // Types that are only counted have no list to read and are passed over.
    void expectIndexesConsistent() {
        for (int16_t i = 1; i <= junctionList.NumJcts; ++i) EXPECT_EQ(junctionList.Junctions[static_cast<size_t>(i)]->JctIndex(), i);
        for (int16_t jctType = 1; jctType <= 27; ++jctType) {
            if (!COMPDATA::HasJctTypeList(jctType)) continue;
            const auto& list = junctionList.JctsOfType[static_cast<size_t>(jctType)];
            for (int16_t k = 1; k <= junctionList.NumJctsOfType[static_cast<size_t>(jctType)]; ++k)
                EXPECT_EQ(list[static_cast<size_t>(k)]->JctTypeIndex, k) << jctType;
        }
    }
};

TEST_F(JunctionListTest, AddFromDataLineAndAtTheScratchPosition) {
    JunctionsProgramState().JctPreferences.ToolboxPreferences[2].IconIndex = 6;
    JunctionsProgramState().JctPreferences.ToolboxPreferences[2].IconRotation = 90;
    // The icon settings above must be in place before this, since a junction copies them when it
    // is made.
    auto tank = append(2, 10);
    EXPECT_EQ(junctionList.NumJctsOfType[2], 1);
    EXPECT_EQ(junctionList.JctsOfType[2][1], tank);
    EXPECT_EQ(tank->JctTypeIndex, 1);
    EXPECT_EQ(tank->IconIndex, 6);
    EXPECT_EQ(tank->IconRotation, 90);

    int16_t jctType = 0;
    int16_t status = 0;
    // The type comes from the line's first field, so the 0 in jctType becomes 2. Position 0 is the
    // scratch place: the count of type 2 stays at 1 and the type position is 0.
    EXPECT_EQ(COMPDATA::AddJunctionFromDataLine(junctionList, settings, "2,5,16,2,Scratch", 0, jctType, false, status), 0);
    EXPECT_EQ(jctType, 2);
    EXPECT_EQ(junctionList.NumJctsOfType[2], 1);
    EXPECT_EQ(junctionList.Junctions[0]->JctTypeIndex, 0);
    EXPECT_EQ(junctionList.Junctions[0]->JctType, 2);

    jctType = 4;
    junctionList.Junctions[0].reset();
    // An empty first field is an error. The slot emptied just before must still be empty and
    // jctType still 4, which shows that the call gave up before making anything.
    EXPECT_NE(COMPDATA::AddJunctionFromDataLine(junctionList, settings, ",5", 0, jctType, false, status), 0);
    EXPECT_EQ(jctType, 4);
    EXPECT_EQ(junctionList.Junctions[0], nullptr);
}

TEST_F(JunctionListTest, RemovingTheLastOfATypeAndTheOnlyJunction) {
    append(2, 1);
    // Type position 1 is also the last one, so nothing moves and the type's list is emptied
    // altogether.
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 1, false);
    EXPECT_EQ(junctionList.NumJctsOfType[2], 0);
    EXPECT_TRUE(junctionList.JctsOfType[2].empty());
    EXPECT_EQ(junctionList.NumJcts, 0);
    EXPECT_EQ(junctionList.Junctions.size(), 2u);
    // Position 7 lies beyond the two slots left, and position 1 is inside them but empty. Both
    // calls must return without taking the count below 0.
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 7, false);
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 1, false);
    EXPECT_EQ(junctionList.NumJcts, 0);
}

TEST_F(JunctionListTest, RemovingJunctionTwoOfFive) {
    std::vector<std::shared_ptr<CJctCommon>> added;
    // Junction 30 is of type 2, the others of type 1, so 10, 20, 40 and 50 hold type positions 1
    // to 4 while 50 stands at position 5 of the main list.
    for (int16_t number = 1; number <= 5; ++number) added.push_back(append(number == 3 ? 2 : 1, static_cast<int16_t>(number * 10)));
    // Pipe 7 leaves junction 50 and arrives at junction 10.
    const int16_t pipe = pipes.add(7);
    added[4]->AddPipe(-7, true, false);
    added[0]->AddPipe(7, true, false);
    // Confirms the starting value, so that the 2 expected after the removal can only come from the
    // pipe being updated.
    ASSERT_EQ(pipes.at(pipe).upIndex, 5);
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 2, false);
    EXPECT_EQ(junctionList.NumJcts, 4);
    // Junction 50 fills the gap in the main list, and pipe 7 must follow it at its upstream end.
    // Its downstream end at junction 10 did not move and stays 1.
    EXPECT_EQ(junctionList.Junctions[2], added[4]);
    EXPECT_EQ(added[4]->JctIndex(), 2);
    EXPECT_EQ(pipes.at(pipe).upIndex, 2);
    EXPECT_EQ(pipes.at(pipe).downIndex, 1);
    EXPECT_EQ(junctionList.NumJctsOfType[1], 3);
    EXPECT_EQ(junctionList.JctsOfType[1][2], added[4]);  // the last branch took the removed one's type position
    expectIndexesConsistent();
}

TEST_F(JunctionListTest, TeeBecomesABranchInPlace) {
    append(1, 1);
    auto tee = append(7, 2);
    append(1, 3);
    JunctionsProgramState().JctPreferences.ToolboxPreferences[1].IconIndex = 2;
    // Only the type list lets go of the tee; it keeps its place at position 2 for the next call to
    // reuse.
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 2, true);
    EXPECT_EQ(junctionList.NumJctsOfType[7], 0);
    int16_t jctType = 1;
    int16_t status = 0;
    COMPDATA::AddJunctionFromDataLine(junctionList, settings, "", 2, jctType, true, status);
    // The same object must be in the slot, now under its new type.
    EXPECT_EQ(junctionList.Junctions[2], tee);
    EXPECT_EQ(tee->JctType, 1);
    EXPECT_EQ(tee->JctIndex(), 2);
    // Two branches already hold type positions 1 and 2, so the converted tee becomes the third
    // although it stands second in the main list. Type order need not follow list order.
    EXPECT_EQ(tee->JctTypeIndex, 3);
    EXPECT_EQ(tee->IconIndex, 2);
    EXPECT_EQ(junctionList.NumJctsOfType[1], 3);
    expectIndexesConsistent();
}

// Type 26 has a count but no list, so adding, removing and clearing must keep the count right
// while the list stays empty.
TEST_F(JunctionListTest, SeparatorsAreCountedWithoutAList) {
    append(26, 1);
    append(26, 2);
    EXPECT_EQ(junctionList.NumJctsOfType[26], 2);
    EXPECT_TRUE(junctionList.JctsOfType[26].empty());
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 1, false);
    EXPECT_EQ(junctionList.NumJctsOfType[26], 1);
    COMPDATA::ClearJunctionTypeArrays(junctionList);
    EXPECT_EQ(junctionList.NumJctsOfType[26], 0);
    EXPECT_EQ(junctionList.NumJcts, 0);
}

TEST_F(JunctionListTest, JunctionIndexByNumber) {
    append(1, 40);
    append(1, 41);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, 41), 2);
    // A number that no junction carries gives 0, which is not a position of the model.
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, 42), 0);
}

// Another model's list: its junctions are made and removed there, and the model in use keeps its junctions, its
// type counts and the look-up of its numbers.
TEST_F(JunctionListTest, AnotherModelsListIsTheOneChanged) {
    for (int16_t number : {40, 41, 42}) append(1, number);
    // Makes the index hold the fixture's list before the other one is touched.
    ASSERT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, 40), 1);
    JunctionsModelModuleState other;
    // Here the count is raised after the junction is made, the reverse of append; the list then
    // grows because the position lies beyond it.
    for (int16_t position = 1; position <= 3; ++position) {
        int16_t jctType = position == 2 ? 2 : 1, status = 0;
        ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(other, settings, "", position, jctType, false, status), 0);
        other.NumJcts = position;
    }
    EXPECT_EQ(other.NumJctsOfType[1], 2);
    EXPECT_EQ(other.NumJctsOfType[2], 1);
    const std::shared_ptr<CJctCommon> last = other.Junctions[3];
    // Kept alive, as the undo of a deletion keeps it: its end does not reset the look-up by number.
    const std::shared_ptr<CJctCommon> removed = other.Junctions[1];
    // The third junction moves to position 1, and type 1 goes from 2 junctions to 1.
    COMPDATA::RemoveJunctionFromTypeArray(other, 1, false);
    EXPECT_EQ(other.NumJcts, 2);
    EXPECT_EQ(other.Junctions[1], last);
    EXPECT_EQ(other.NumJctsOfType[1], 1);

    EXPECT_EQ(junctionList.NumJcts, 3);
    EXPECT_EQ(junctionList.NumJctsOfType[1], 3);
    EXPECT_EQ(junctionList.NumJctsOfType[2], 0);
    expectIndexesConsistent();
    // Numbers 40 and 42 must still be found at 1 and 3, so nothing done to the other list has
    // reached this one or its look-up.
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, 40), 1);
    EXPECT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, 42), 3);
    COMPDATA::ClearJunctionTypeArrays(other);
    EXPECT_EQ(other.NumJcts, 0);
    EXPECT_EQ(junctionList.NumJcts, 3);
}

TEST_F(JunctionListTest, SortObjectsByNumber) {
    LinkJournal journal;
    FakeWorkspace workspace(journal);
    FakeTagRegister tags(journal);
    Link<JctWorkspace>::Scoped s1(&workspace);
    Link<JctTagRegister>::Scoped s2(&tags);
    // Numbers 30, 10 and 20 at positions 1, 2 and 3 make list order differ from number order;
    // pipes 9, 3 and 6 do the same.
    append(1, 30);
    append(8, 10);
    append(1, 20);
    for (int16_t number : {9, 3, 6}) pipes.add(number);
    workspace.selectedJcts = {3, 1};
    // Tag 99 belongs to no junction and is left out of the current scenario, so it must come back
    // as a negative place.
    tags.jctTags = {30, 99, 10};
    tags.currentTags = {30, 10};
    struct Case {
        int16_t kind;
        int16_t list;
        int16_t jctType;
        std::vector<int16_t> indexes;
    };
    // Each row is object kind, list kind, type and the positions expected. Sorting the tags gives
    // 10, 30, 99, hence 2, 1 and -2, the last because 99 is second in the register. Type 9 has no
    // junctions and gives an empty result.
    const Case cases[] = {
        {1, 0, 0, {2, 3, 1}},    {2, 0, 0, {2, 3, 1}},  {1, 1, 0, {3, 1}},
        {1, 2, 0, {2, 3}},       {1, 3, 1, {3, 1}},     {1, 3, 8, {2}},
        {1, 3, 9, {}},           {1, 4, 0, {2, 1, -2}},
    };
    for (const Case& c : cases) {
        // Both are read as well as written, so every case starts from the same values; only list
        // kind 2 reads them, as positions 2 and 3.
        int16_t count = 2;
        std::vector<int16_t> indexes = {0, 2, 3};
        CommonSort::SortObjectsByNumber(junctionList, c.kind, c.list, count, indexes, c.jctType);
        EXPECT_EQ(count, static_cast<int16_t>(c.indexes.size())) << c.kind << "/" << c.list;
        // Entry 0 is unused and left out of the comparison.
        EXPECT_EQ(std::vector<int16_t>(indexes.begin() + 1, indexes.end()), c.indexes) << c.kind << "/" << c.list;
    }
}

TEST_F(JunctionListTest, RawDataChangeChoices) {
    rawData = std::make_unique<CRawDataManager>();
    LinkJournal journal;
    FakeScenarios scenarios(journal);
    Link<JctScenarios>::Scoped scope(&scenarios);
    const int32_t shared = rawData->CreateRawDataSet("RDS1");
    auto stored = rawData->RawDataSet(shared);
    stored->AddXYData(1, 2, 1, 0);

    // Stands in for the window: it returns a preset answer, counts how often it was asked and
    // keeps the message.
    struct Question : RawDataChangeQuestion {
        int16_t answer = 0;
        int asked = 0;
        std::string message;
        int16_t Ask(const std::string&, const std::string& text, const std::vector<std::string>&, int32_t) override {
            ++asked;
            message = text;
            return answer;
        }
    } question;
    Link<RawDataChangeQuestion>::Scoped questionScope(&question);

    // Makes a working copy as an editor would hold it, tied to its stored set by TempObjIndex. The
    // extra point is what makes it count as changed.
    auto working = [&](int16_t fromIndex, bool changed) {
        CRawDataSet copy;
        copy.CopyMeFrom(*stored);
        copy.RefKey = "RDS1";
        copy.TempObjIndex = static_cast<int16_t>(fromIndex);
        if (changed) copy.AddXYData(3, 4, 1, 0);
        return copy;
    };
    // Starts at a value that is none of the choices, so the first check proves that the call wrote
    // one.
    int16_t choice = 9;
    CRawDataSet fresh;
    COMPDATA::AskRawDataChangeOption(rawData.get(), fresh, "pump curve raw data set", choice, 5);
    EXPECT_EQ(choice, 0);
    fresh.AddXYData(1, 1, 1, 0);
    COMPDATA::AskRawDataChangeOption(rawData.get(), fresh, "pump curve raw data set", choice, 5);
    EXPECT_EQ(choice, 1);
    COMPDATA::AskRawDataChangeOption(rawData.get(), working(shared, false), "pump curve raw data set", choice, 5);
    EXPECT_EQ(choice, 0);
    // One reference, from the object being edited: the set may be overwritten without a question.
    rawData->AddRawDataReference("RDS1", 5, 1, 1);
    COMPDATA::AskRawDataChangeOption(rawData.get(), working(shared, true), "pump curve raw data set", choice, 5);
    EXPECT_EQ(choice, 2);
    // Two references now, so overwriting would reach another user as well.
    rawData->AddRawDataReference("RDS1", 6, 2, 1);
    COMPDATA::AskRawDataChangeOption(rawData.get(), working(shared, true), "pump curve raw data set", choice, 5);
    EXPECT_EQ(choice, 1);  // the only user in the current scenario
    // A second user in the current scenario is what finally calls for the question; the count of 0
    // below shows that none of the earlier cases asked it.
    rawData->AddRawDataReference("RDS1", 7, 1, 1);
    EXPECT_EQ(question.asked, 0);
    // More than one scenario adds the second sentence to the message checked below.
    scenarios.scenarios = 2;
    // Pairs of the window's answer and the resulting choice: 1 makes a new set, 2 overwrites for
    // all, and both 3 and 0 decline.
    for (auto [answer, expected] : {std::pair<int16_t, int16_t>{1, 1}, {2, 3}, {3, -1}, {0, -1}}) {
        question.answer = answer;
        COMPDATA::AskRawDataChangeOption(rawData.get(), working(shared, true), "pump curve raw data set", choice, 5);
        EXPECT_EQ(choice, expected) << answer;
    }
    EXPECT_EQ(question.asked, 4);
    EXPECT_EQ(question.message,
              "More than one object is using this pump curve raw data set. Any changes made will affect the current "
              "scenario and any children but not ancestors.");
    // Object number 0 gets a new set even though the data is shared.
    COMPDATA::AskRawDataChangeOption(rawData.get(), working(shared, true), "pump curve raw data set", choice, 0);
    EXPECT_EQ(choice, 1);
    rawData.reset();
}

namespace {

// The first position holding the number, by a walk from the front: the answer the look-up must give.
int16_t jctIndexByScan(const JunctionsModelModuleState& junctions, int16_t number) {
    for (int16_t i = 1; i <= junctions.NumJcts; ++i)
        if (junctions.Junctions[static_cast<size_t>(i)]->Number() == number) return i;
    return 0;
}

}  // namespace

// The look-up by number serves the model in use's list and a held model's in turn, through the renumbering and
// removals each list's junctions report: every answer is that list's own, never the other list's.
TEST_F(JunctionListTest, LookUpsInTurnInTwoListsAnswerEachList) {
    // Number 41 stands at positions 2 and 4, and the look-up must give the first. The held list
    // has 41 and 40 at other positions, so an answer taken from the wrong list shows up as a wrong
    // position.
    for (int16_t number : {40, 41, 42, 41}) append(1, number);
    JunctionsModelModuleState held;
    for (int16_t number : {41, 50, 40, 60}) {
        const auto position = static_cast<int16_t>(held.NumJcts + 1);
        int16_t jctType = 1, status = 0;
        ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(held, settings, "", position, jctType, false, status), 0);
        held.NumJcts = position;
        held.Junctions[static_cast<size_t>(position)]->SetLoadFlagForObj(true);
        // This overload is told which list the junction belongs to, since it is not the fixture's.
        held.Junctions[static_cast<size_t>(position)]->Number(held, nullptr, number);
        held.Junctions[static_cast<size_t>(position)]->SetLoadFlagForObj(false);
    }
    const auto expectAnswers = [&](const char* step) {
        // The lists are asked in the order in use, held, in use, so each number makes the one
        // index change lists and change back. Number 70 is in neither list at first and must give
        // 0.
        for (int16_t number : {40, 41, 42, 50, 60, 70})
            for (const JunctionsModelModuleState* list : {&junctionList, &held, &junctionList}) {
                EXPECT_EQ(WORKMOD::JctIndexByNumberIn(*list, number), jctIndexByScan(*list, number))
                    << step << ": number " << number << (list == &held ? " in the held list" : " in the list in use");
            }
    };
    expectAnswers("as read");
    // Renumbered while the look-up holds the other list.
    ASSERT_EQ(WORKMOD::JctIndexByNumberIn(junctionList, 40), 1);
    held.Junctions[2]->SetLoadFlagForObj(true);
    held.Junctions[2]->Number(held, nullptr, 42);
    held.Junctions[2]->SetLoadFlagForObj(false);
    expectAnswers("held junction 50 renumbered 42");
    // Renumbered while the look-up holds its own list.
    ASSERT_EQ(WORKMOD::JctIndexByNumberIn(held, 41), 1);
    held.Junctions[1]->SetLoadFlagForObj(true);
    held.Junctions[1]->Number(held, nullptr, 70);
    held.Junctions[1]->SetLoadFlagForObj(false);
    expectAnswers("held junction 41 renumbered 70");
    // The last junction moves into the place of the one removed.
    ASSERT_EQ(WORKMOD::JctIndexByNumberIn(held, 60), 4);
    // The held list was 70, 42, 40, 60 and becomes 60, 42, 40, so number 60 is now found at 1
    // instead of 4.
    COMPDATA::RemoveJunctionFromTypeArray(held, 1, false);
    expectAnswers("held junction 70 removed");
    // The last junction also carries 41 and moves into the gap, so 41 is still found at position
    // 2, though in another object.
    COMPDATA::RemoveJunctionFromTypeArray(junctionList, 2, false);
    expectAnswers("junction 41 in use removed");
    COMPDATA::ClearJunctionTypeArrays(held);
}
