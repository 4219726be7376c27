#include "files/databases/CustomComponents.h"

#include <gtest/gtest.h>

#include "files/CScenarioManager.h"
#include "files/WorkingModelObjects.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestSupport.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/CScenario.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/OnAModelOfItsOwn.h"

namespace {

// A test type whose type data is its cost description: copying a component's data shows as that text.
class DescribedType : public CJctGenericTestType {
public:
    using CJctGenericTestType::CJctGenericTestType;
    // Copies just the cost text and leaves configuration keys alone, which is why a key can
    // survive a copy in the compressor test. A source of an unrelated type changes nothing.
    void CopyJctTypeFrom(CRawDataManager*, const CJctCommon& OtherJct, int16_t) override {
        if (const auto* other = dynamic_cast<const CJctGenericTestType*>(OtherJct.SpecificJunctionType()))
            JctCostDBDesc = other->JctCostDBDesc;
    }
};
// The junction code is a template argument so that each code gets its own plain function, whose
// address can be registered with the type factory.
template <int16_t Code>
std::unique_ptr<CJctType> makeDescribed() {
    return std::make_unique<DescribedType>(Code);
}

class CustomComponents : public testsupport::OnAModelOfItsOwn<JunctionTest> {
protected:
    // Both lists start with one empty slot, because position 0 is reserved in each. The first
    // component and the first junction that a test adds therefore get position 1, and the tests
    // rely on those numbers.
    CustomComponents() {
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        model.JunctionList().Junctions.assign(1, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    // The library outlives the fixture's model, so components left in it would show up in the
    // lists of later tests. The junctions are dropped before the raw data manager.
    ~CustomComponents() override {
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        model.FoundationPiece().RawDataManager.reset();
    }
    // A component whose line is kept with it (no database behind it).
    int16_t addComponent(int16_t jctType, const std::string& name, const std::string& line, int16_t database = 0) {
        auto component = std::make_shared<CCustomJct>();
        component->JctType = jctType;
        component->CustomName = name;
        component->DBSourceNum = database;
        // The line begins with the component's name; a line that begins with another name does not
        // load, which the failure test uses.
        component->DataLine = line;
        JunctionsProgramState().CustomJcts.push_back(component);
        return static_cast<int16_t>(JunctionsProgramState().CustomJcts.size() - 1);
    }
    // The number is the junction's own, the index its place in the list, and they can differ:
    // junction 7 added first has index 1. Data lookups and the applied list use the index, raw
    // data references the number.
    int16_t addJunction(int16_t jctType, int16_t number, const std::string& component, const std::string& data) {
        const auto index = static_cast<int16_t>(model.JunctionList().Junctions.size());
        std::shared_ptr<CJctCommon> jct = junction(jctType, number, index);
        jct->CustomName = component;
        typeOf(*jct).JctCostDBDesc = data;
        model.JunctionList().Junctions.push_back(jct);
        model.JunctionList().NumJcts = index;
        return index;
    }
    std::string data(int16_t index) const { return typeOf(*model.JunctionList().Junctions[static_cast<size_t>(index)]).JctCostDBDesc; }

    // These registrations last as long as the fixture, so the type objects built during a test,
    // the scratch junction's included, are DescribedType for the three codes.
    JctTypeFactory::Scoped valves{8, &makeDescribed<8>};
    JctTypeFactory::Scoped tanks{2, &makeDescribed<2>};
    JctTypeFactory::Scoped fans{17, &makeDescribed<17>};
    // Declared before answerScope, which takes it: members are initialized in declaration order.
    // Messages are recorded here instead of being shown.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerScope{answers};

    // The model in use, which the code under test reads.
};

TEST_F(CustomComponents, OnlyTheJunctionsOfItsTypeThatUseItChange) {
    const int16_t gate = addComponent(8, "Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    // Junctions 1 and 4 match although their case differs; 2 names another component, 3 is of
    // another type and 5 names none.
    const std::vector<int16_t> all = {addJunction(8, 1, "gate a", "old 1"), addJunction(8, 2, "Gate B", "old 2"),
                                      addJunction(2, 3, "Gate A", "old 3"), addJunction(8, 4, "GATE A", "old 4"),
                                      addJunction(8, 5, "None", "old 5")};
    // Starting from a value the function does not assign itself shows that the later 0 was written
    // by the call.
    int16_t err = -5;
    CUSTOM::ApplyCustomComponentToJunction(model, gate, all, 0, true, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ((std::vector<std::string>{data(1), data(2), data(3), data(4), data(5)}),
              (std::vector<std::string>{"Plant Cost", "old 2", "old 3", "Plant Cost", "old 5"}));
    // The component's data is released again; the scratch junction carried it.
    EXPECT_EQ(JunctionsProgramState().CustomJcts[static_cast<size_t>(gate)]->InternalJctObj(), nullptr);
    // Slot 0 still holds the scratch object after the call with prepare set, and it carries the
    // component's name.
    EXPECT_EQ(model.JunctionList().Junctions[0]->CustomName, "Gate A");
}

// The junctions' grid applies a component through the library made for its model: a second model's junction takes
// the component's data, the open model's junction of the same number keeps its own.
TEST_F(CustomComponents, TheLibraryAppliesToTheJunctionsOfItsOwnModel) {
    const int16_t gate = addComponent(8, "Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    const int16_t open = addJunction(8, 1, "Gate A", "open's");
    testsupport::ModelOfItsOwn own;
    own.model.JunctionList().Junctions.assign(1, nullptr);
    const std::shared_ptr<CJctCommon> jct = junction(8, 1, 1);
    jct->CustomName = "Gate A";
    typeOf(*jct).JctCostDBDesc = "own";
    own.model.JunctionList().Junctions.push_back(jct);
    own.model.JunctionList().NumJcts = 1;
    // The library stores its model by value, yet the check through jct shows that it reaches the
    // same junction objects as own.model.
    CustomComponentLibrary library{own.model};
    library.ApplyCustomComponentToJunction(gate, {1});
    EXPECT_EQ(typeOf(*jct).JctCostDBDesc, "Plant Cost");
    EXPECT_EQ(data(open), "open's");
}

TEST_F(CustomComponents, ANegativePositionTakesEveryJunctionOfTheScratchType) {
    // The names Gate A and Gate B show that a negative position ignores the component a junction
    // uses; the type 2 junction stays out because the scratch junction is of type 8.
    const std::vector<int16_t> all = {addJunction(8, 1, "Gate A", "old 1"), addJunction(8, 2, "Gate B", "old 2"),
                                      addJunction(2, 3, "Gate A", "old 3")};
    model.JunctionList().Junctions[0] = junction(8, 0, 0);
    typeOf(*model.JunctionList().Junctions[0]).JctCostDBDesc = "prepared";
    int16_t err = -5;
    CUSTOM::ApplyCustomComponentToJunction(model, -1, all, 0, false, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ((std::vector<std::string>{data(1), data(2), data(3)}),
              (std::vector<std::string>{"prepared", "prepared", "old 3"}));
}

// A component whose data cannot be read must not hand the scratch junction's earlier data on.
TEST_F(CustomComponents, AComponentThatCannotBeLoadedAppliesNothing) {
    // The data line starts with a name other than the component's, and this is what makes the load
    // fail.
    const int16_t lost = addComponent(8, "Gate A", "Another Name,16040007, 3 ,0,Plant Cost");
    const std::vector<int16_t> all = {addJunction(8, 1, "Gate A", "old 1"), addJunction(8, 2, "Gate A", "old 2")};
    model.JunctionList().Junctions[0] = junction(8, 0, 0);
    // With prepare false this text stays in slot 0, so a copy made in spite of the failure would
    // appear in the junctions.
    typeOf(*model.JunctionList().Junctions[0]).JctCostDBDesc = "earlier scratch data";
    int16_t err = 0;
    CUSTOM::ApplyCustomComponentToJunction(model, lost, all, 0, false, err);
    EXPECT_NE(err, 0);
    EXPECT_EQ(data(1), "old 1");
    EXPECT_EQ(data(2), "old 2");
    // The failure is found before the component's sets are handed to the model, so no set is left
    // behind.
    EXPECT_EQ(model.FoundationPiece().RawDataManager->NumRawDataSets(), 0);
    // Said to be loaded but holding no data: the same.
    err = 0;
    // With -1 the loader is skipped and reports nothing; the missing internal junction alone must
    // set the flag.
    CUSTOM::ApplyCustomComponentToJunction(model, lost, all, -1, false, err);
    EXPECT_NE(err, 0);
    EXPECT_EQ(data(1), "old 1");
    // Nothing to apply to: nothing happens at all.
    CUSTOM::ApplyCustomComponentToJunction(model, lost, {}, 0, false, err);
    // err was nonzero from the call before, so this also shows that the flag is cleared before the
    // empty list returns.
    EXPECT_EQ(err, 0);
}

TEST_F(CustomComponents, CompressorConfigurationsFollowOnlyTheSetsTheComponentHas) {
    CRawDataSet curve;
    curve.RefKey = "RDS9";
    curve.ResetNumYGroups(3);
    curve.AddXYData(10.0f, 5.0f, 1, 0);
    // The first configuration has no set and the second holds the curve, so the two can be told
    // apart in the checks.
    const int16_t fan = addComponent(17, "Fan", "Fan,16040007, 2 ,2,None," + curve.BuildDataSetData(true) + ",Fan Cost");
    const int16_t index = addJunction(17, 7, "Fan", "old");
    typeOf(*model.JunctionList().Junctions[static_cast<size_t>(index)]).ConfigKeys = {"RDS1", "RDS2"};
    model.FoundationPiece().RawDataManager->CreateRawDataSet("RDS1");
    model.FoundationPiece().RawDataManager->CreateRawDataSet("RDS2");
    // Junction 7 starts with a reference to RDS2 alone, the set that the component is going to
    // replace.
    model.FoundationPiece().RawDataManager->AddRawDataReference("RDS2", 7, 1, 1);
    int16_t err = -5;
    CUSTOM::ApplyCustomComponentToJunction(model, fan, {index}, 0, true, err);
    EXPECT_EQ(err, 0);
    const CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(index)];
    EXPECT_EQ(data(index), "Fan Cost");
    // Configuration 1 keeps its key, as the component has no set for it and DescribedType copies
    // no keys.
    EXPECT_EQ(jct.ConfigRawDataFileName(1), "RDS1");
    const std::string shared = jct.ConfigRawDataFileName(2);
    // The new key is neither the junction's old one nor the one in the component's line: the curve
    // was added as a set of the model under a key of its own.
    EXPECT_NE(shared, "RDS2");
    EXPECT_NE(shared, "RDS9");
    ASSERT_GT(model.FoundationPiece().RawDataManager->GetDataSetIndex(shared), 0);
    EXPECT_FLOAT_EQ(model.FoundationPiece().RawDataManager->RawDataSet(model.FoundationPiece().RawDataManager->GetDataSetIndex(shared))->XValue(1), 10.0f);
    EXPECT_FALSE(model.FoundationPiece().RawDataManager->IsObjectReferenced("RDS2", 7));
    // Exactly one call, for configuration 2: the key followed by the junction number 7.
    EXPECT_EQ(typeOf(jct).rawDataRefCalls, std::vector<std::string>{shared + " 7"});
}

TEST_F(CustomComponents, AJunctionGivenAComponentWithoutASetLosesItsReference) {
    const int16_t gate = addComponent(8, "Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    const int16_t index = addJunction(8, 4, "Gate A", "old");
    model.JunctionList().Junctions[static_cast<size_t>(index)]->RawDataFileName = "RDS3";
    model.FoundationPiece().RawDataManager->CreateRawDataSet("RDS3");
    model.FoundationPiece().RawDataManager->AddRawDataReference("RDS3", 4, 1, 1);
    int16_t err = -5;
    CUSTOM::ApplyCustomComponentToJunction(model, gate, {index}, 0, true, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(data(index), "Plant Cost");
    // The old reference is released before the early return for a component without a set, so it
    // goes even though nothing replaces it.
    EXPECT_FALSE(model.FoundationPiece().RawDataManager->IsObjectReferenced("RDS3", 4));
}

TEST_F(CustomComponents, ListsForTheJunctionDialogs) {
    // The data lines can stay empty, because the list looks at type, database and name and loads
    // nothing.
    addComponent(8, "Gate A", "", 2);
    addComponent(2, "Tank A", "", 2);
    addComponent(8, "Globe", "", 3);
    using Entries = std::vector<std::pair<std::string, int32_t>>;
    // Globe keeps position 3 although it is the second row, since the tank at 2 is left out but
    // still counted.
    EXPECT_EQ(CUSTOM::FillCustomJunctionList(0, 8, true), (Entries{{"Gate A", 1}, {"Globe", 3}}));
    EXPECT_EQ(CUSTOM::FillCustomJunctionList(3, 8, true), (Entries{{"Globe", 3}}));
    EXPECT_EQ(CUSTOM::FillCustomJunctionList(0, 17, true), (Entries{{"None", 0}}));
    EXPECT_TRUE(CUSTOM::FillCustomJunctionList(0, 17, false).empty());
}

TEST_F(CustomComponents, AComponentNoLongerInTheLibraryIsReportedOnceThenNone) {
    addComponent(8, "Gate A", "");
    std::string name = "gate a";
    EXPECT_EQ(CUSTOM::CheckCustomComponentName(name), 1);
    EXPECT_TRUE(answers->messages.empty());

    name = "Old Valve";
    EXPECT_EQ(CUSTOM::CheckCustomComponentName(name), 0);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(), "Error reading in custom junction component 'Old Valve'. This component is no "
                                      "longer in your user data file.");
    EXPECT_EQ(name, "None");
    EXPECT_EQ(CUSTOM::CheckCustomComponentName(name), 0);
    // The loop variable is a copy because the check takes a text it may change. None of the three
    // forms adds a message, as the next count shows.
    for (std::string undefined : {"", "(None)", "NA"}) EXPECT_EQ(CUSTOM::CheckCustomComponentName(undefined), 0);
    EXPECT_EQ(answers->messages.size(), 1u);
}

}  // namespace

namespace {

// The current scenario stores the junctions' new data; nothing is stored when no junction took the component.
TEST_F(CustomComponents, TheCurrentScenarioRecordsTheJunctionsNewData) {
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    // The working objects have to be linked before a component is applied, since recording the
    // scenario happens inside that call.
    WorkingModelObjects objects;
    Link<ScenarioWorkingObjects>::Scoped objectsLink(&objects);
    const int16_t gate = addComponent(8, "Gate A", "Gate A,16040007, 3 ,0,Plant Cost");
    const int16_t index = addJunction(8, 3, "Gate A", "old");
    const int16_t other = addJunction(8, 4, "Gate B", "other");
    int16_t err = -5;
    // This junction names Gate B, so the call changes nothing and the scenario must not be
    // updated.
    CUSTOM::ApplyCustomComponentToJunction(model, gate, {other}, 0, true, err);
    const auto storedText = [this] {
        std::string text;
        for (const auto& line : model.Files().ScenarioManager->ActiveScenario()->FullJctLines()) text += line + "\n";
        return text;
    };
    EXPECT_EQ(storedText().find("other"), std::string::npos) << storedText();
    CUSTOM::ApplyCustomComponentToJunction(model, gate, {index, other}, 0, true, err);
    EXPECT_EQ(err, 0);
    const std::string stored = storedText();
    EXPECT_NE(stored.find("Plant Cost"), std::string::npos) << stored;
    // The record covers the junction list as a whole: the untouched junction is stored too once
    // another one has changed.
    EXPECT_NE(stored.find("other"), std::string::npos) << stored;
    // Released here, while the working objects and their link still exist.
    model.Files().ScenarioManager.reset();
}

}  // namespace
