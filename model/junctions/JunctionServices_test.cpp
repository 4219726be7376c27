/*
 * Exercises the COMPDATA services on small models built in memory, with junctions and pipes stored
 * from index 1 as the services expect. The base fixture supplies the lists, and helpers append to
 * them while keeping the counts in step. Raw data tests add a manager owned by the test and, where
 * scenarios matter, a fake scenario tree put in place through a scoped link. Several tests use a
 * second model or deliberately stale flags to show which object a service really touches. Pipe
 * record conversion starts from a record in a fixture file.
 */
#include "model/junctions/JunctionServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "foundation/CRawDataManager.h"
#include "model/junctions/JctRawDataView.h"
#include "model/junctions/JctRunTestTypes.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

namespace {

class JunctionServicesTest : public JunctionTest {
protected:
    // Empties both lists before the base fixture is torn down. Element 0 of the pipe list is put
    // back as a blank pipe, since addPipe relies on it being there.
    ~JunctionServicesTest() override {
        for (size_t i = 1; i < junctionList.Junctions.size(); ++i) junctionList.Junctions[i].reset();
        junctionList.NumJcts = 0;
        pipeList.Pipes.assign(1, CPipe{});
        pipeList.NumPipes = 0;
    }
    void addJunction(int16_t jctType, int16_t number) {
        ++junctionList.NumJcts;
        // The list only grows, to one more than the count, because element 0 is unused.
        if (junctionList.Junctions.size() <= static_cast<size_t>(junctionList.NumJcts)) junctionList.Junctions.resize(static_cast<size_t>(junctionList.NumJcts) + 1);
        // The junction is created with its own list index as well as its number; the two differ in
        // most tests, so mixing them up shows.
        junctionList.Junctions[static_cast<size_t>(junctionList.NumJcts)] = std::shared_ptr<CJctCommon>(junction(jctType, number, junctionList.NumJcts).release());
    }
    // Sets the Defined flag directly instead of running the pipe's check, so a test can choose any
    // state.
    void addPipe(bool defined) {
        pipeList.Pipes.emplace_back();
        pipeList.Pipes.back().Defined = defined;
        // The count leaves out the unused element 0: after the first call the list has 2 elements
        // and NumPipes is 1.
        pipeList.NumPipes = static_cast<int16_t>(pipeList.Pipes.size() - 1);
    }

    // The raw data sets and the pipe records' model handed to the code under test: pieces of the test's own.
    std::unique_ptr<CRawDataManager> rawData;
    PipesModelModuleState pipeGroups;
};

TEST_F(JunctionServicesTest, StatusMessages) {
    // The codes 9, 0 and -3 have no text of their own and show that the number itself is reported,
    // sign included.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "Object not found"},
        {2, "Invalid parameter ID"},
        {3, "Parameter conflict"},
        {4, "Invalid parameter value"},
        {5, "Invalid change type"},
        {6, "Problem with data formating in Excel"},
        {7, "Parameter is not currently set in the model and/or has no units"},
        {9, "Other error #9"},
        {0, "Other error #0"},
        {-3, "Other error #-3"},
    };
    for (const auto& [status, text] : cases) EXPECT_EQ(COMPDATA::GetChangeStatusMessage(status), text);
}

TEST_F(JunctionServicesTest, ChangeDescriptions) {
    // Empty values are listed beside filled ones to catch a doubled or trailing blank. Code 4 is
    // unknown and must give an empty text.
    const std::tuple<int32_t, const char*, const char*> cases[] = {
        {1, "5", "set equal to 5"},       {11, "", "set equal to"},
        {2, "5", "added 5 to original value"}, {12, "", "added to original value"},
        {3, "10", "changed by 10 percent"}, {3, "", "changed by percent"},
        {21, "Steel", "set equal to 'Steel'"}, {22, "A", "added 'A'"},
        {23, "", "deleted"},              {23, "B", "deleted 'B'"},
        {4, "x", ""},
    };
    for (const auto& [code, text, expected] : cases) EXPECT_EQ(COMPDATA::DescribeParamChange(code, text), expected);
}

TEST_F(JunctionServicesTest, RecordNumbersAndNames) {
    // The four lines cover both object kinds, live and deleted. Numbers differ between fields, so
    // reading the wrong one is noticed, and the blanks around the names must be gone from the
    // answers.
    const std::string junctionLine = "2,14,16,2,  Tank A  ,rest";
    const std::string deletedJunction = "DELETED,2,15, Old Tank ,rest";
    const std::string pipeLine = "7, Pipe Seven ,rest";
    const std::string deletedPipe = "DELETED,8,Gone";
    EXPECT_EQ(COMPDATA::GetRecordNumber(junctionLine), 2);
    EXPECT_EQ(COMPDATA::GetRecordNumber(deletedPipe), 8);
    EXPECT_EQ(COMPDATA::GetDataLineNumber(1, junctionLine), 14);
    // The marker is not counted as a field: behind "DELETED," the type 2 is field 1 and the number
    // 15 is field 2.
    EXPECT_EQ(COMPDATA::GetDataLineNumber(1, deletedJunction), 15);
    EXPECT_EQ(COMPDATA::GetDataLineNumber(2, pipeLine), 7);
    EXPECT_EQ(COMPDATA::GetRecordName(1, junctionLine), "Tank A");
    EXPECT_EQ(COMPDATA::GetRecordName(1, deletedJunction), "Old Tank");
    EXPECT_EQ(COMPDATA::GetRecordName(2, pipeLine), "Pipe Seven");
    EXPECT_EQ(COMPDATA::GetRecordName(2, deletedPipe), "Gone");
    // Lines that are too short give 0 or an empty text instead of failing.
    EXPECT_EQ(COMPDATA::GetRecordNumber(""), 0);
    EXPECT_EQ(COMPDATA::GetRecordName(1, "2,3"), "");
}

TEST_F(JunctionServicesTest, OldJunctionRecordsConvert) {
    // The conversion also sets the type of the template junction, so one has to exist for the
    // check of that side effect.
    CreateTemplateJct();
    // Type 1 becomes 2, the fields 6 and 0 follow the number 12, and the words True and False turn
    // into -1 and 0.
    EXPECT_EQ(COMPDATA::ConvertOldJunctionRecord("1,12,Tank,True,False,5"), "2,12,6,0,Tank,-1,0,5");
    EXPECT_EQ(JunctionsProgramState().TemplateJct->SpecificJunctionType()->TypeCode(), 2);
    // Includes 8 and 4, which are not in the table and must come back as they are.
    const std::pair<int16_t, int16_t> codes[] = {{1, 2}, {2, 3}, {3, 1}, {16, 17}, {17, 20}, {8, 8}, {4, 4}};
    for (const auto& [oldType, newType] : codes) EXPECT_EQ(COMPDATA::ConvertOldJunctionType(oldType), newType);
    // Once the steam entry is found, the second marker goes too, although it stands in another
    // field and in other letter case.
    EXPECT_EQ(COMPDATA::ConvertOldJunctionRecord("16,3,C,STEAM (SIMPLIFIED),x (Simplified)"), "17,3,6,0,C,STEAM,x");
    // Without steam in the record the marker is part of the text and stays.
    EXPECT_EQ(COMPDATA::ConvertOldJunctionRecord("2,4,Air (Simplified)"), "3,4,6,0,Air (Simplified)");
    EXPECT_EQ(COMPDATA::ConvertOldJunctionRecord("3,9"), "1,9,6,0");
}

TEST_F(JunctionServicesTest, AllObjectsDefined) {
    addJunction(2, 1);
    addPipe(true);
    junctionList.Junctions[1]->Defined = true;
    // Everything is marked defined here, but a single junction does not make a complete model.
    EXPECT_FALSE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
    addJunction(2, 2);
    junctionList.Junctions[2]->Defined = true;
    EXPECT_TRUE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
    // From the passing state one flag at a time is cleared, first the pipe's and then a
    // junction's, so each is shown to be enough to fail the model.
    pipeList.Pipes[1].Defined = false;
    EXPECT_FALSE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
    pipeList.Pipes[1].Defined = true;
    junctionList.Junctions[2]->Defined = false;
    EXPECT_FALSE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
}

TEST_F(JunctionServicesTest, ParameterChangesByObjectKind) {
    addJunction(2, 5);
    addPipe(true);
    // Number 9 differs from the pipe's index 1 and from the junction's number 5, so neither an
    // index nor the other kind's number can be accepted by accident.
    pipeList.Pipes[1].Number(9);
    // Kind 1, number 5, parameter 3, change code 1: sets the junction's design factor to 2.
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 1, 5, 3, 1, 2.0f, 0, ""), 0);
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 2.0f);
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 1, 6, 3, 1, 4.0f, 0, ""), 1);
    // A pipe's parameters change through the pipe's own change operation.
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 2, 9, 3, 1, 4.0f, 0, ""), 0);
    EXPECT_EQ(pipeList.Pipes[1].DesignFactor, 4.0f);
    // The pipe exists, so the unknown parameter 99 yields status 2 and not the 1 of a missing
    // object.
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 2, 9, 99, 1, 4.0f, 0, ""), 2);
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 2, 10, 1, 1, 4.0f, 0, ""), 1);
    // A junction number is no pipe number and the reverse.
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 2, 5, 3, 1, 4.0f, 0, ""), 1);
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 1, 9, 3, 1, 4.0f, 0, ""), 1);
    // An unknown object kind names no object: it must not be reported as applied.
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 3, 5, 3, 1, 4.0f, 0, ""), 1);
    EXPECT_EQ(COMPDATA::ApplyObjectChange(pipeList, junctionList, 0, 5, 3, 1, 4.0f, 0, ""), 1);
    // None of the refused calls above may have left a trace in either object.
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 2.0f);
    EXPECT_EQ(pipeList.Pipes[1].DesignFactor, 4.0f);
    // The junction side's name reaches the same change.
    EXPECT_EQ(COMPDATA::ApplyObjectParamChange(pipeList, junctionList, 1, 5, 3, 1, 3.0f, 0, ""), 0);
    EXPECT_EQ(junctionList.Junctions[1]->DesignFactor, 3.0f);
}

// A model other than the one in use, with the same numbers: the change and the definedness are that model's.
TEST_F(JunctionServicesTest, ChangesAndDefinednessOfTheModelHanded) {
    // Both models hold junctions 5 and 6 and pipe 9, so the lists passed in are all that tells
    // them apart.
    addJunction(2, 5);
    addJunction(2, 6);
    addPipe(true);
    pipeList.Pipes[1].Number(9);
    JunctionsModelModuleState otherJcts;
    otherJcts.Junctions.resize(3);
    for (int16_t i = 1; i <= 2; ++i) {
        // 4 + i gives the numbers 5 and 6 at the indexes 1 and 2.
        otherJcts.Junctions[static_cast<size_t>(i)] = std::shared_ptr<CJctCommon>(junction(2, static_cast<int16_t>(4 + i), i).release());
        otherJcts.Junctions[static_cast<size_t>(i)]->Defined = true;
    }
    otherJcts.NumJcts = 2;
    PipeListModuleState otherPipes;
    // A fresh pipe list already has its element 0, so the appended pipe lands at index 1.
    otherPipes.Pipes.emplace_back().Number(9);
    otherPipes.Pipes[1].Defined = true;
    otherPipes.NumPipes = 1;

    EXPECT_EQ(COMPDATA::ApplyObjectChange(otherPipes, otherJcts, 1, 5, 3, 1, 2.0f, 0, ""), 0);
    EXPECT_EQ(COMPDATA::ApplyObjectChange(otherPipes, otherJcts, 2, 9, 3, 1, 4.0f, 0, ""), 0);
    EXPECT_EQ(otherJcts.Junctions[1]->DesignFactor, 2.0f);
    EXPECT_EQ(otherPipes.Pipes[1].DesignFactor, 4.0f);
    // The objects with the same numbers in the fixture's model must not have taken the new values.
    EXPECT_NE(junctionList.Junctions[1]->DesignFactor, 2.0f);
    EXPECT_NE(pipeList.Pipes[1].DesignFactor, 4.0f);

    // The changes above ran the definedness checks and may have altered the flags, so all of them
    // are set again: true in one model and false in the other.
    for (int16_t i = 1; i <= 2; ++i) {
        otherJcts.Junctions[static_cast<size_t>(i)]->Defined = true;
        junctionList.Junctions[static_cast<size_t>(i)]->Defined = false;
    }
    otherPipes.Pipes[1].Defined = true;
    EXPECT_TRUE(COMPDATA::AreAllObjectsDefined(otherPipes, otherJcts));
    EXPECT_FALSE(COMPDATA::AreAllObjectsDefined(pipeList, junctionList));
}

TEST_F(JunctionServicesTest, AChangedObjectChecksItsDefinitionAgain) {
    addJunction(2, 5);
    addPipe(true);
    pipeList.Pipes[1].Number(9);
    // Stale flags opposite to what the objects' own checks give: the change must bring them up to date, refused
    // changes included.
    CJctCommon& jct = *junctionList.Junctions[1];
    // The objects' own checks provide the expected values, so the test does not depend on what a
    // bare junction or pipe needs to be defined.
    const bool jctDefined = jct.IsJctDefined(nullptr, false, false) != 0;
    const bool pipeDefined = pipeList.Pipes[1].IsPipeDefined(false);
    // Parameter 3 is accepted and 99 is refused; the flags must be refreshed in both cases.
    for (const int32_t parameter : {3, 99}) {
        // Inverted again in each round, as the previous round has corrected the flags.
        jct.Defined = !jctDefined;
        pipeList.Pipes[1].Defined = !pipeDefined;
        COMPDATA::ApplyObjectChange(pipeList, junctionList, 1, 5, parameter, 1, 2.0f, 0, "");
        COMPDATA::ApplyObjectChange(pipeList, junctionList, 2, 9, parameter, 1, 2.0f, 0, "");
        EXPECT_EQ(jct.Defined, jctDefined) << parameter;
        EXPECT_EQ(pipeList.Pipes[1].Defined, pipeDefined) << parameter;
    }
}

TEST_F(JunctionServicesTest, ImportTextsUnderBothNames) {
    // Covers statuses with a text of their own and, with 9, the fallback.
    for (const int32_t status : {1, 2, 7, 9})
        EXPECT_EQ(COMPDATA::GetChangeErrorText(status), COMPDATA::GetChangeStatusMessage(status));
    EXPECT_EQ(COMPDATA::GetChangeErrorText(2), "Invalid parameter ID");
    EXPECT_EQ(COMPDATA::GetChangeActionText(2, "5"), "added 5 to original value");
    EXPECT_EQ(COMPDATA::GetChangeActionText(22, "A"), "added 'A'");
}

TEST_F(JunctionServicesTest, RemovingAPipeFromItsJunctions) {
    addJunction(2, 1);
    addJunction(2, 2);
    // The pipe gets number 4, while `index` is its place in the list. The service takes the index
    // and has to find the number itself.
    const int16_t index = pipes.add(4);
    // The sign chooses the end: 4 makes junction 1 the downstream end and -4 makes junction 2 the
    // upstream end, which the assertions below confirm before the removal is tried.
    junctionList.Junctions[1]->AddPipe(4, true, false);
    junctionList.Junctions[2]->AddPipe(-4, true, false);
    ASSERT_EQ(pipes.at(index).downLabel, 1);
    ASSERT_EQ(pipes.at(index).upLabel, 2);
    COMPDATA::RemovePipeFromItsJunctions(junctionList, index);
    EXPECT_EQ(junctionList.Junctions[1]->NumberOfPipes(), 0);
    EXPECT_EQ(junctionList.Junctions[2]->NumberOfPipes(), 0);
    // An index beyond the pipes must simply return.
    COMPDATA::RemovePipeFromItsJunctions(junctionList, 99);
}

TEST_F(JunctionServicesTest, PreferredUnits) {
    // A reference into the active preferences, so the assignments below are what the services
    // read.
    auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    // The blanks around the name are deliberate and must be trimmed from the answer.
    units[Units::VolumetricFlowRateUnits] = " gal/min ";
    units[Units::MassFlowRateUnits] = "lbm/hr";
    units[Units::VelocityUnits] = "feet/sec";
    units[Units::LengthUnits] = "feet";
    units[Units::PressureUnits] = "psia";
    units[Units::PressureDifferentialUnits] = "psid";
    EXPECT_EQ(COMPDATA::GetPreferredFlowUnit(0), "gal/min");
    EXPECT_EQ(COMPDATA::GetPreferredFlowUnit(1), "lbm/hr");
    EXPECT_EQ(COMPDATA::GetPreferredFlowUnit(2), "feet/sec");
    EXPECT_EQ(COMPDATA::GetPreferredFlowUnit(3), "None");
    EXPECT_EQ(COMPDATA::GetPreferredFlowUnit(4), "");
    // Head ignores the differential flag, so the length unit is expected even with true.
    EXPECT_EQ(COMPDATA::GetPreferredPressureUnit(0, true), "feet");
    EXPECT_EQ(COMPDATA::GetPreferredPressureUnit(1, false), "psia");
    EXPECT_EQ(COMPDATA::GetPreferredPressureUnit(1, true), "psid");
    EXPECT_EQ(COMPDATA::GetPreferredPressureUnit(2, true), "");
}

TEST_F(JunctionServicesTest, RawDataReferencesAreRegisteredAgain) {
    rawData = std::make_unique<CRawDataManager>();
    // RDS1 is the one set the manager knows; RDS9, named by the second junction, has none.
    const int32_t index = rawData->CreateRawDataSet("RDS1");
    addJunction(2, 3);
    addJunction(2, 4);
    junctionList.Junctions[1]->RawDataFileName = "RDS1";
    junctionList.Junctions[2]->RawDataFileName = "RDS9";
    COMPDATA::UpdateJunctionRawDataReferences(junctionList, rawData.get(), 0);
    auto set = rawData->RawDataSet(index);
    ASSERT_EQ(set->NumRefObjects(), 1);
    // The set records the junction's number 3 and not its list index 1.
    EXPECT_EQ(set->RefObject(1), 3);
    EXPECT_EQ(junctionList.Junctions[2]->RawDataFileName, "None");
    EXPECT_EQ(junctionList.Junctions[1]->RawDataFileName, "RDS1");
    // Drops the manager while the junctions still exist. Left to the fixture it would go after
    // them, because members are destroyed once the destructor body has emptied the lists.
    rawData.reset();
}

// A small fixed scenario tree. The path queries give real answers, as the overwrite rule depends
// on them; most other calls return neutral values because the interface demands them.
class FakeScenarioModel : public ScenarioModel {
public:
    int16_t current = 1;
    // The scenario number is the index, with element 0 as filler: 2 and 3 are siblings below 1,
    // and 4 lies below 2.
    std::vector<std::string> paths{"", "Base", "Base/A", "Base/B", "Base/A/A1"};
    int16_t NumScenarios() const override { return static_cast<int16_t>(paths.size() - 1); }
    int16_t CurrentNumber() const override { return current; }
    std::string CurrentPathName() const override { return paths[static_cast<size_t>(current)]; }
    std::string ScenarioFullPath(int16_t s) const override {
        return s >= 1 && static_cast<size_t>(s) < paths.size() ? paths[static_cast<size_t>(s)] : "";
    }
    int16_t PrunedScenarioIndex(int16_t s) const override { return s; }
    bool IsScenarioADescendantOf(const std::string& path, const std::string& check) const override {
        // The slash is part of the compared prefix, so "Base/AB" would not count as lying below
        // "Base/A", and the length test keeps a path from being its own descendant.
        return path.size() > check.size() && path.rfind(check + "/", 0) == 0;
    }
    void SetRawDataRefForScenarios(int16_t, CRawDataManager&) override {}
    int16_t FindScenarioArrayIndex(int16_t, int16_t, int16_t) const override { return 0; }
    std::string GetJctTagAndName(int16_t, int16_t, int16_t) const override { return ""; }
    RawDataJunction* LoadTemplateJct(int16_t, int16_t) override { return nullptr; }
    RawDataJunction* JunctionByNumber(int16_t) override { return nullptr; }
    int16_t CompressorJctType() const override { return 17; }
};

// Prepares one shared set with one point and one user, and a working copy of it with a second
// point. A count of 1 or 2 in the shared set thus tells whether the edit was stored there.
class RawDataChangeTest : public JunctionServicesTest {
protected:
    RawDataChangeTest() : scope_(&scenarios) {
        rawData = std::make_unique<CRawDataManager>();
        const int32_t index = rawData->CreateRawDataSet("RDS1");
        shared = rawData->RawDataSet(index);
        shared->ResetNumYGroups(1);
        shared->AddXYData(1.0f, 1.0f, 1, 0);
        // Object 5 in scenario 2, kind 1 for a junction.
        shared->AddRefObj(5, 2, 1);
        edit.CopyMeFrom(*shared);
        // Ties the copy to the set it came from, so the service can find what to overwrite.
        edit.TempObjIndex = static_cast<int16_t>(index);
        edit.AddXYData(2.0f, 9.0f, 1, 0);
    }
    // The manager goes while the scenario link is still in place; the members are destroyed after
    // this body.
    ~RawDataChangeTest() override { rawData.reset(); }
    FakeScenarioModel scenarios;
    std::shared_ptr<CRawDataSet> shared;
    CRawDataSet edit;

private:
    // Declared after `scenarios`, so the link is taken down before the model it points to is
    // destroyed.
    Link<ScenarioModel>::Scoped scope_;
};

TEST_F(RawDataChangeTest, OptionsOneTwoAndOthers) {
    // Option 4 is outside 1 to 3 and must change nothing.
    COMPDATA::ApplyRawDataSetChange(rawData.get(), edit, 4);
    EXPECT_EQ(rawData->NumRawDataSets(), 1);
    EXPECT_EQ(shared->NumDataPoints(), 1);
    COMPDATA::ApplyRawDataSetChange(rawData.get(), edit, 2);
    EXPECT_EQ(rawData->NumRawDataSets(), 1);
    EXPECT_EQ(shared->NumDataPoints(), 2);
    // Overwriting replaces the points, while the key and the list of users stay, so objects that
    // name the set still find it.
    EXPECT_EQ(shared->RefKey, "RDS1");
    EXPECT_EQ(shared->NumRefObjects(), 1);
    // The third point separates the results: the new set must hold 3 points while the shared one
    // keeps the 2 from the overwrite.
    edit.AddXYData(3.0f, 4.0f, 1, 0);
    COMPDATA::ApplyRawDataSetChange(rawData.get(), edit, 1);
    ASSERT_EQ(rawData->NumRawDataSets(), 2);
    EXPECT_NE(edit.RefKey, "RDS1");
    // The new set is looked up through the key that the service wrote into the working copy.
    auto created = rawData->RawDataSet(rawData->GetDataSetIndex(edit.RefKey));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->NumDataPoints(), 3);
    EXPECT_EQ(shared->NumDataPoints(), 2);
}

// The edit is stored in the raw data sets handed, another model's: the model in use's keep their one set, and with
// no sets handed nothing is stored.
TEST_F(RawDataChangeTest, TheEditGoesIntoTheSetsHanded) {
    // An empty manager beside the fixture's own; a set created in the wrong one would show in the
    // counts.
    CRawDataManager held;
    COMPDATA::ApplyRawDataSetChange(&held, edit, 1);
    ASSERT_EQ(held.NumRawDataSets(), 1);
    EXPECT_EQ(held.RawDataSet(held.GetDataSetIndex(edit.RefKey))->NumDataPoints(), 2);
    EXPECT_EQ(rawData->NumRawDataSets(), 1);
    EXPECT_EQ(shared->NumDataPoints(), 1);
    // Without a manager the call must return before it touches anything.
    COMPDATA::ApplyRawDataSetChange(nullptr, edit, 1);
    EXPECT_EQ(rawData->NumRawDataSets(), 1);
    EXPECT_EQ(held.NumRawDataSets(), 1);
}

TEST_F(RawDataChangeTest, OptionThreeByTheScenarioTree) {
    struct Case {
        int16_t current;
        int16_t referringScenario;
        bool overwrites;
    };
    // Scenario 1 always overwrites; a referring object in the current scenario or below it allows it; one in
    // another branch makes a new set.
    const Case cases[] = {{1, 3, true}, {2, 2, true}, {2, 4, true}, {2, 3, false}, {4, 2, false}};
    // With scenario 2 current, a user in 4 lies below it and allows the overwrite, while one in 3
    // is in a sibling branch. With 4 current, the user in 2 is an ancestor, which does not count
    // as below.
    for (const Case& c : cases) {
        // Labels a failure with both scenarios in one number: 23 is current scenario 2 with a user
        // in 3.
        SCOPED_TRACE(c.current * 10 + c.referringScenario);
        // Each case gets a new manager, so a set created by an earlier case cannot disturb the
        // count.
        rawData = std::make_unique<CRawDataManager>();
        const int32_t index = rawData->CreateRawDataSet("RDS1");
        auto set = rawData->RawDataSet(index);
        set->ResetNumYGroups(1);
        set->AddXYData(1.0f, 1.0f, 1, 0);
        set->AddRefObj(5, c.referringScenario, 1);
        CRawDataSet copy;
        copy.CopyMeFrom(*set);
        copy.TempObjIndex = static_cast<int16_t>(index);
        copy.AddXYData(2.0f, 2.0f, 1, 0);
        scenarios.current = c.current;
        COMPDATA::ApplyRawDataSetChange(rawData.get(), copy, 3);
        EXPECT_EQ(rawData->NumRawDataSets(), c.overwrites ? 1 : 2);
        EXPECT_EQ(set->NumDataPoints(), c.overwrites ? 2 : 1);
    }
}

// The raw data manager pushes a changed shared set into every junction of the scenario that uses it.
class ModelWithViews : public FakeScenarioModel {
public:
    std::vector<std::unique_ptr<JctRawDataView>> views;
    // Finds the view by junction number, the form in which the sets record their users, and
    // answers null for a number without a view.
    RawDataJunction* JunctionByNumber(int16_t number) override {
        for (auto& view : views)
            if (view->Number() == number) return view.get();
        return nullptr;
    }
};

TEST_F(JunctionServicesTest, AChangedSetReachesItsUsersAtCopyLevelSix) {
    // Must be in place before addJunction, so that both junctions get the test type, which records
    // the copy level.
    JctTypeFactory::Scoped maker(2, &MakeRunTestType<2>);
    ModelWithViews model;
    Link<ScenarioModel>::Scoped scope(&model);
    rawData = std::make_unique<CRawDataManager>();
    rawData->CreateRawDataSet("RDS1");
    rawData->CreateRawDataSet("RDS2");
    addJunction(2, 3);
    addJunction(2, 4);
    // A cast to a reference throws when the junction has another type, so a wrong setup stops the
    // test here.
    auto& edited = dynamic_cast<CJctRunTestType&>(*junctionList.Junctions[1]->SpecificJunctionType());
    auto& user = dynamic_cast<CJctRunTestType&>(*junctionList.Junctions[2]->SpecificJunctionType());
    // The value that should travel from the edited junction to the other user of the set.
    edited.TypeValue = 8.0f;
    junctionList.Junctions[1]->RawDataFileName = "RDS2";
    junctionList.Junctions[2]->RawDataFileName = "RDS1";
    // Belongs to the receiving junction itself and must survive the copy, as must its number.
    junctionList.Junctions[2]->DesignFactor = 1.25f;
    // Both junctions are registered as users of RDS1, the set that is about to be replaced by
    // RDS2.
    rawData->RawDataSet(1)->AddRefObj(3, 1, 1);
    rawData->RawDataSet(1)->AddRefObj(4, 1, 1);
    for (int16_t i = 1; i <= 2; ++i) model.views.push_back(std::make_unique<JctRawDataView>(*junctionList.Junctions[static_cast<size_t>(i)]));
    JctRawDataView current(*junctionList.Junctions[1]);
    rawData->UpdateDataForAllReferences(current, 1, "RDS1", "RDS2", 0);
    EXPECT_EQ(user.lastCopyLevel, 6);
    EXPECT_EQ(user.TypeValue, 8.0f);
    EXPECT_EQ(junctionList.Junctions[2]->RawDataFileName, "RDS2");
    EXPECT_EQ(junctionList.Junctions[2]->DesignFactor, 1.25f);
    EXPECT_EQ(junctionList.Junctions[2]->Number(), 4);
    EXPECT_EQ(current.NumConfigs(), 0);
    rawData.reset();
}

}  // namespace

namespace {

// Returns the first line that is neither empty nor a # comment. A file that cannot be opened gives
// an empty text, which the caller's length assertion catches.
std::string firstFixtureRecord(const std::string& name) {
    std::ifstream file(std::string(STRAVO_TESTDATA_DIR) + "/pipes/" + name);
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') return line;
    return {};
}

}  // namespace

TEST_F(JunctionServicesTest, OldPipeRecordsAreWrittenInTheCurrentForm) {
    const std::string oldLine = firstFixtureRecord("record_version2.txt");
    // Must stop the test before the substr below, whose start would wrap around for a line shorter
    // than 7 characters.
    ASSERT_GT(oldLine.size(), 20u);
    // These 7 characters hold the booleans as numbers; they are then swapped for words to form the
    // older spelling of the same record.
    ASSERT_EQ(oldLine.substr(oldLine.size() - 7), ",0,0,-1");
    // The oldest files wrote their booleans as words.
    const std::string withWords = oldLine.substr(0, oldLine.size() - 7) + ",False,0,True";

    const std::string converted = COMPDATA::ConvertOldPipeRecord(pipeGroups, withWords);
    // Words and numbers must lead to the same converted line.
    EXPECT_EQ(COMPDATA::ConvertOldPipeRecord(pipeGroups, oldLine), converted);
    EXPECT_EQ(converted.find("True"), std::string::npos);

    // The converted line is a current record: it reads back as the version-2 pipe and rewrites unchanged.
    CPipe current;
    // Read with version 0 this time, where the conversion itself reads the old line as version 2.
    current.ParseData(pipeGroups, converted, 0);
    EXPECT_EQ(current.Number(), 12);
    EXPECT_EQ(current.Name(), "Old pipe");
    EXPECT_EQ(current.PipeColor, -1);
    EXPECT_FLOAT_EQ(current.HTResistance(6).ConvectionCoeff, 10);
    // Writing the pipe out again must reproduce the line, so the conversion has lost nothing that
    // the current form holds.
    EXPECT_EQ(current.BuildData(), converted);
    EXPECT_NE(converted, oldLine);


    // A cut-off line keeps what it has and takes defaults for the rest.
    CPipe shortPipe;
    shortPipe.ParseData(pipeGroups, COMPDATA::ConvertOldPipeRecord(pipeGroups, "14,Short,True"), 0);
    EXPECT_EQ(shortPipe.Number(), 14);
    EXPECT_EQ(shortPipe.Name(), "Short");
}

TEST_F(JunctionServicesTest, CurveAndHeatRateSetsAreRegisteredAgainByType) {
    rawData = std::make_unique<CRawDataManager>();
    const int32_t curves = rawData->CreateRawDataSet("RDS1");
    const int32_t heatRate = rawData->CreateRawDataSet("RDS2");
    addJunction(17, 3);
    addJunction(15, 4);
    // A tank names no curve or heat-rate set whatever its type object holds.
    addJunction(2, 5);
    // One name for each outcome: RDS1 is known and stays, RDS7 is unknown and becomes "None", and
    // "None" remains as it is.
    typeOf(*junctionList.Junctions[1]).ConfigKeys = {"RDS1", "RDS7", "None"};
    typeOf(*junctionList.Junctions[2]).HeatRateKey = "RDS2";
    // The tank holds the same keys as the other two, so any registration that ignored the junction
    // type would raise the counts below to 2.
    typeOf(*junctionList.Junctions[3]).ConfigKeys = {"RDS1"};
    typeOf(*junctionList.Junctions[3]).HeatRateKey = "RDS2";
    COMPDATA::UpdateJunctionRawDataReferences(junctionList, rawData.get(), 0);

    EXPECT_EQ(typeOf(*junctionList.Junctions[1]).ConfigKeys, (std::vector<std::string>{"RDS1", "None", "None"}));
    EXPECT_EQ(typeOf(*junctionList.Junctions[2]).HeatRateKey, "RDS2");
    auto curveSet = rawData->RawDataSet(curves);
    auto heatSet = rawData->RawDataSet(heatRate);
    ASSERT_EQ(curveSet->NumRefObjects(), 1);
    EXPECT_EQ(curveSet->RefObject(1), 3);
    ASSERT_EQ(heatSet->NumRefObjects(), 1);
    EXPECT_EQ(heatSet->RefObject(1), 4);

    // Only a compressor answers which configuration reads a set.
    EXPECT_EQ(junctionList.Junctions[1]->GetRawDataConfigIndex("RDS1"), 1);
    // 0 means that no configuration reads the set; the tank gets the same answer for RDS1 although
    // its type object holds that key.
    EXPECT_EQ(junctionList.Junctions[1]->GetRawDataConfigIndex("RDS8"), 0);
    EXPECT_EQ(junctionList.Junctions[3]->GetRawDataConfigIndex("RDS1"), 0);
    rawData.reset();
}

TEST_F(JunctionServicesTest, SizingLinkAndRawDataRefsPassToTheType) {
    addJunction(9, 6);
    CJctCommon& valve = *junctionList.Junctions[1];
    typeOf(valve).Link = 4;
    // Pairs of optimize flag and expected link: of the values tried, 5 alone lets the type's link
    // 4 through, and the others give 0.
    const std::pair<int16_t, int16_t> levels[] = {{0, 0}, {2, 0}, {3, 0}, {5, 4}};
    for (const auto& [level, expected] : levels) {
        typeOf(valve).OptimizeFlag = level;
        EXPECT_EQ(valve.OptLinking(), expected) << level;
    }
    valve.RawDataFileName = "RDS3";
    // No manager was created in this test, so a null pointer is passed on; the test type just
    // records the call.
    valve.UpdateRawDataRefs(rawData.get());
    // The recorded text joins the junction's set name and its number, which shows that both reach
    // the type.
    EXPECT_EQ(typeOf(valve).rawDataRefCalls, std::vector<std::string>{"RDS3 6"});
    // A junction without a type object: the link must be 0, and the call for the references must
    // pass without one.
    CJctCommon untyped;
    EXPECT_EQ(untyped.OptLinking(), 0);
    untyped.UpdateRawDataRefs(rawData.get());
}
