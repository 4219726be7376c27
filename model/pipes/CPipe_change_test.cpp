/*
 * Checks ChangePipeParams by comparing its status with the expected number and then reading the
 * pipe back. The fixture puts one pipe and a small steel catalogue into the shared PipesState, and
 * the tests reach the pipe through the fixture's change helper. Steps inside a test build on one
 * another, so the starting value of a step is often what the previous accepted change left behind.
 * Refused changes are mostly followed by a check that the old value is still there.
 */
#include <gtest/gtest.h>

#include "foundation/ChangeCodes.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

using CommonNumbers::kAddInteger;
using CommonNumbers::kAddReal;
using CommonNumbers::kPercentReal;
using CommonNumbers::kSetInteger;
using CommonNumbers::kSetReal;
using CommonNumbers::kSetText;

// Gives each test a fresh pipe 1 of 10 feet in one segment, with end elevation 1. No material is
// assigned here; the catalogue test does that itself.
class PipeChangeByCode : public pipetest::PipeModelTest {
protected:
    PipeChangeByCode() {
        // The lookup by name starts at index 1, so Steel is found only because a slot 0 is already
        // there when this entry is appended.
        PipesState().PipeMaterials.emplace_back();
        CPipeMaterial& steel = PipesState().PipeMaterials.back();
        steel.Name("Steel");
        for (const char* size : {"4 inch", "6 inch", "8 inch"}) {
            const int16_t s = steel.AddNewSize(size);
            // Every size gets both types, so a type lookup still succeeds after the size has
            // moved.
            steel.PipeSize(s).AddNewType("STD");
            steel.PipeSize(s).AddNewType("XS");
        }
        PipesState().NumPipeMaterials = 1;
        CPipe& p = addPipe(1);
        p.LengthUnits("feet");
        p.AddLengthSegment(10, 1);
    }
    CPipe& pipe() { return pipeList.Pipes[1]; }
    // Only the argument that the change code reads needs to be given; the others keep neutral
    // defaults.
    int32_t change(int32_t id, int32_t code, float real = 0, int16_t integer = 0, const std::string& text = {}) {
        return pipe().ChangePipeParams(id, code, real, integer, text);
    }
};

TEST_F(PipeChangeByCode, StatusOfEachRangeAndCodeCheck) {
    pipe().DesignFactor = 1.2f;
    // Minus 100 percent takes 1.2 to 0, which fails the positive test, and the factor must stay
    // 1.2. The next step adds 50 percent and gets 1.8.
    EXPECT_EQ(change(3, kPercentReal, -100), 4);
    EXPECT_FLOAT_EQ(pipe().DesignFactor, 1.2f);
    EXPECT_EQ(change(3, kPercentReal, 50), 0);
    EXPECT_FLOAT_EQ(pipe().DesignFactor, 1.8f);
    // An integer code on a real property is refused by the helper with status 5, which
    // ChangePipeParams passes on unchanged.
    EXPECT_EQ(change(1, kAddInteger, 0, 1), 5);
    EXPECT_FLOAT_EQ(pipe().DesignFactorLosses, 1);

    // The rows run in order on the same pipe, and the checks after the loop expect the last
    // accepted value of each property: 3 for id 5, 1 for id 4 and 2 for id 2.
    struct Case {
        int32_t id, code;
        float real;
        int16_t integer;
        int32_t status;
    } cases[] = {
        {5, kSetInteger, 0, 5, 4}, {5, kSetInteger, 0, 1, 4}, {5, kSetInteger, 0, 3, 0}, {5, kSetReal, 2, 0, 5},
        {4, kSetInteger, 0, 2, 4}, {4, kSetInteger, 0, 1, 0}, {6, kSetReal, 100, 0, 4}, {6, kSetReal, 0, 0, 0},
        {2, kSetReal, 0, 0, 4},    {2, kSetReal, 2, 0, 0},    {99, kSetReal, 1, 0, 2}, {0, kSetReal, 1, 0, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(change(c.id, c.code, c.real, c.integer), c.status) << c.id << "/" << c.code;
    EXPECT_EQ(pipe().OptimizeFlag, 3);
    EXPECT_EQ(pipe().SpecialCondition(), 1);
    EXPECT_FLOAT_EQ(pipe().DesignFactorHeatTransfer, 2);
}

TEST_F(PipeChangeByCode, SizesAndTypesFollowTheCatalog) {
    pipe().Material = "Steel";
    pipe().Size = "6 inch";
    pipe().MaterialType = "STD";
    EXPECT_EQ(change(11, kSetText, 0, 0, "10 inch"), 4);
    EXPECT_EQ(change(11, kSetText, 0, 0, "8 INCH"), 0);
    EXPECT_EQ(pipe().Size, "8 inch");
    // From 8 inch at position 3, adding -2 lands on position 1. A further -1 would give position
    // 0, so that step is refused.
    EXPECT_EQ(change(12, kAddInteger, 0, -2), 0);
    EXPECT_EQ(pipe().Size, "4 inch");
    EXPECT_EQ(change(12, kAddInteger, 0, -1), 4);
    // The type is matched without regard to case but stored as the catalogue spells it.
    EXPECT_EQ(change(13, kSetText, 0, 0, "xs"), 0);
    EXPECT_EQ(pipe().MaterialType, "XS");
    EXPECT_EQ(change(13, kSetText, 0, 0, "XXS"), 4);
    EXPECT_EQ(change(15, kSetReal, 6), 3);  // a catalogue pipe takes its diameter from the catalogue

    // Unspecified material swaps the two routes: the size name no longer applies, and the inner
    // diameter can now be set directly.
    pipe().Material = "(Unspecified)";
    EXPECT_EQ(change(11, kSetText, 0, 0, "6 inch"), 3);
    EXPECT_EQ(change(15, kSetReal, 6), 0);
    EXPECT_FLOAT_EQ(pipe().ID(), 6);
    EXPECT_EQ(change(15, kSetReal, -1), 4);

    // Switching to geometry 4 makes ids 16 and 17 apply, while the size position and id 18 answer
    // 3.
    pipe().Geometry(4);
    pipe().NonCylinderDimension1(1);
    pipe().NonCylinderDimension1Units("feet");
    pipe().NonCylinderDimension2(3);
    pipe().NonCylinderDimension2Units("feet");
    EXPECT_EQ(change(12, kSetInteger, 0, 1), 3);
    EXPECT_EQ(change(16, kSetReal, 2), 0);
    EXPECT_FLOAT_EQ(pipe().NonCylinderDimension1(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(pipe().DuctWidthFeet(DiameterBasis::Own)), 2);
    EXPECT_EQ(change(17, kSetReal, -3), 4);
    EXPECT_FLOAT_EQ(pipe().NonCylinderDimension2(), 3);
    EXPECT_EQ(change(18, kSetReal, 2), 3);
}

TEST_F(PipeChangeByCode, TotalLengthReshapesTheSegments) {
    // With one segment the whole length goes into it and its elevation of 1 survives.
    EXPECT_EQ(change(10, kSetReal, 25), 0);
    ASSERT_EQ(pipe().NumLengthSegments(), 1);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentLength(1), 25);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentEndElev(1), 1);

    pipe().ClearAllLengthSegments();
    pipe().AddLengthSegment(10, 1);
    pipe().AddLengthSegment(20, 2);
    pipe().AddLengthSegment(30, 3);
    // The total goes from 60 to 65, so the last segment grows from 30 to 35.
    EXPECT_EQ(change(10, kAddReal, 5), 0);  // longer: the last segment takes the difference
    ASSERT_EQ(pipe().NumLengthSegments(), 3);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentLength(3), 35);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentEndElev(3), 0);
    EXPECT_FLOAT_EQ(pipe().LengthTotalFeet(), 65);

    // 10 and 20 add up to exactly 30, so both are kept whole and the remainder becomes a third
    // segment of length 0.
    EXPECT_EQ(change(10, kSetReal, 30), 0);  // shorter, to the sum of the first two
    ASSERT_EQ(pipe().NumLengthSegments(), 3);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentLength(2), 20);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentEndElev(2), 2);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentLength(3), 0);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentEndElev(3), 0);

    // Only the 10 fits whole into 15, since 10 plus 20 is more, so the second segment is a new one
    // of length 5.
    EXPECT_EQ(change(10, kSetReal, 15), 0);
    ASSERT_EQ(pipe().NumLengthSegments(), 2);
    EXPECT_FLOAT_EQ(pipe().LengthSegmentLength(2), 5);
    EXPECT_FLOAT_EQ(pipe().LengthTotalFeet(), 15);
    EXPECT_EQ(change(10, kSetReal, 0), 4);

    // The missing segments are reported as 7 even though 5 would be a valid length.
    pipe().ClearAllLengthSegments();
    EXPECT_EQ(change(10, kSetReal, 5), 7);
}

TEST_F(PipeChangeByCode, FittingsKOnlyOnAUserLossOrNoList) {
    // Starts from a single user loss, so the K may change and text, total and loss object must
    // move together.
    pipe().SetPipeLossString("800:1:1.5:-1");
    pipe().Losses = 1.5f;
    EXPECT_EQ(change(20, kSetReal, 2.5f), 0);
    EXPECT_EQ(pipe().PipeLossString, "800:1:2.5:-1");
    EXPECT_FLOAT_EQ(pipe().Losses, 2.5f);
    EXPECT_EQ(pipe().AddLossObj().NumAddLosses(), 1);
    EXPECT_EQ(change(20, kSetReal, 0), 4);

    // A list holding something other than the user loss refuses a direct K with status 3.
    pipe().SetPipeLossString("101004:1");
    EXPECT_EQ(change(20, kSetReal, 2), 3);

    pipe().SetPipeLossString("");
    pipe().Losses = 0.8f;
    EXPECT_EQ(change(20, kAddReal, 0.2f), 0);  // a plain total stays without a fittings text
    EXPECT_EQ(pipe().PipeLossString, "");
    EXPECT_FLOAT_EQ(pipe().Losses, 1.0f);
    // With the total back at 0, the same change writes a user loss entry instead of a plain
    // number.
    pipe().Losses = 0;
    EXPECT_EQ(change(20, kSetReal, 3), 0);
    EXPECT_EQ(pipe().PipeLossString, "800:1:3:-1");
}

TEST_F(PipeChangeByCode, RoughnessByFrictionModel) {
    // Units have to be defined first, or each accepted row below would answer 4.
    pipe().RoughnessUnits("inches");
    struct Case {
        int16_t model;
        int32_t status;
    } cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {10, 0}, {2, 3}, {5, 3}, {9, 3}};
    // Doubling the value every round makes a stored value differ from the one before, so a refused
    // change that was stored anyway would show up.
    float value = 0.001f;
    for (const auto& c : cases) {
        pipe().RoughnessType(c.model);
        const float before = pipe().Roughness();
        value *= 2;
        EXPECT_EQ(change(30, kSetReal, value), c.status) << c.model;
        EXPECT_FLOAT_EQ(pipe().Roughness(), c.status == 0 ? value : before) << c.model;
    }
    pipe().RoughnessType(0);
    EXPECT_EQ(change(30, kSetReal, -1), 4);
}

}  // namespace
