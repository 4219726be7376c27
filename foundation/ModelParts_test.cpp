#include "foundation/ModelParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A module's state as the modules keep theirs: one static record behind an accessor, part of it the model's
// (Names, Owned), part of it the program's (Preference).
struct FakeModuleState {
    std::vector<std::string> Names = std::vector<std::string>(1, "scratch");
    std::unique_ptr<int> Owned;
    int Preference = 7;
};
FakeModuleState& FakeState() {
    static FakeModuleState state;
    return state;
}

std::vector<ModelParts::Kind> fakeKinds() {
    return {FreshModelPart(&FakeState, &FakeModuleState::Names), FreshModelPart(&FakeState, &FakeModuleState::Owned)};
}

class HeldParts : public ::testing::Test {
protected:
    void SetUp() override { FakeState() = FakeModuleState{}; }
    void TearDown() override { FakeState() = FakeModuleState{}; }
};

TEST_F(HeldParts, EachHolderKeepsItsOwnPiecesAcrossTheOthersUses) {
    FakeState().Names.push_back("open model");
    ModelParts a(fakeKinds()), b(fakeKinds());
    {
        ModelParts::Use use(a);
        // A fresh holder starts as a fresh state does, not empty and not as the open model.
        ASSERT_EQ(FakeState().Names, std::vector<std::string>{"scratch"});
        EXPECT_EQ(FakeState().Owned, nullptr);
        FakeState().Names.push_back("A");
        FakeState().Owned = std::make_unique<int>(1);
        FakeState().Preference = 9;
    }
    {
        ModelParts::Use use(b);
        EXPECT_EQ(FakeState().Names.size(), 1u);
        EXPECT_EQ(FakeState().Owned, nullptr);
        FakeState().Names.push_back("B");
        FakeState().Owned = std::make_unique<int>(2);
    }
    EXPECT_EQ(FakeState().Names.back(), "open model");
    EXPECT_EQ(FakeState().Owned, nullptr);
    // What no kind names stays the program's.
    EXPECT_EQ(FakeState().Preference, 9);
    {
        ModelParts::Use use(a);
        EXPECT_EQ(FakeState().Names.back(), "A");
        ASSERT_NE(FakeState().Owned, nullptr);
        EXPECT_EQ(*FakeState().Owned, 1);
        // Nested: the inner holder's pieces while it is in use, the outer's again after.
        {
            ModelParts::Use inner(b);
            EXPECT_EQ(FakeState().Names.back(), "B");
            EXPECT_EQ(*FakeState().Owned, 2);
        }
        EXPECT_EQ(FakeState().Names.back(), "A");
        EXPECT_EQ(*FakeState().Owned, 1);
    }
    EXPECT_EQ(FakeState().Names.back(), "open model");
}

TEST_F(HeldParts, AValuePieceStartsAsACopyOfTheOpenModels) {
    FakeState().Preference = 3;
    ModelParts held({ModelPart(&FakeState, &FakeModuleState::Preference)});
    FakeState().Preference = 4;
    {
        ModelParts::Use use(held);
        EXPECT_EQ(FakeState().Preference, 3);
        FakeState().Preference = 5;
    }
    EXPECT_EQ(FakeState().Preference, 4);
    ModelParts::Use again(held);
    EXPECT_EQ(FakeState().Preference, 5);
}

}  // namespace

namespace {

TEST_F(HeldParts, AnOwnedObjectIsEachHoldersOwnFromItsStart) {
    ModelParts a({OwnedModelPart(&FakeState, &FakeModuleState::Owned)});
    ModelParts b({OwnedModelPart(&FakeState, &FakeModuleState::Owned)});
    int* ofA = nullptr;
    {
        ModelParts::Use use(a);
        ASSERT_NE(FakeState().Owned, nullptr);
        ofA = FakeState().Owned.get();
    }
    ModelParts::Use use(b);
    ASSERT_NE(FakeState().Owned, nullptr);
    EXPECT_NE(FakeState().Owned.get(), ofA);
}

TEST_F(HeldParts, AWholeStateStartsFreshAndComesBack) {
    FakeState().Names.push_back("open model");
    FakeState().Preference = 1;
    ModelParts held({FreshModelPart(&FakeState)});
    {
        ModelParts::Use use(held);
        EXPECT_EQ(FakeState().Names.size(), 1u);
        EXPECT_EQ(FakeState().Preference, 7);
    }
    EXPECT_EQ(FakeState().Names.back(), "open model");
    EXPECT_EQ(FakeState().Preference, 1);
}

}  // namespace
