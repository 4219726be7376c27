#include "solver/run/TransientResults.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace SOLVMOD {
namespace {

class File : public TransientResultsFile {
public:
    explicit File(double base) : base_(base) {}
    bool broken = false;
    double GetMaxMinValue(int16_t, int32_t objectIndex, int16_t parameter, bool maximum) override {
        if (broken) throw std::runtime_error("truncated");
        return base_ + objectIndex * 10 + parameter + (maximum ? 0.5 : -0.5);
    }
    double GetSingleValue(int16_t, int32_t objectIndex, int16_t parameter, int32_t step) override {
        return base_ + objectIndex * 10 + parameter + step * 0.01;
    }

private:
    double base_;
};

TEST(GetTransientMaxMinValue, ChoosesTheFileAndTheKindOfValue) {
    File current(100), first(200), second(300);
    const std::vector<TransientResultsFile*> scenarios{&first, &second};
    EXPECT_DOUBLE_EQ(GetTransientMaxMinValue(&current, scenarios, 0, 1, 2, 3, -1, true), 123.5);
    EXPECT_DOUBLE_EQ(GetTransientMaxMinValue(&current, scenarios, 2, 1, 2, 3, -1, false), 322.5);
    EXPECT_DOUBLE_EQ(GetTransientMaxMinValue(&current, scenarios, 1, 1, 2, 3, 4, true), 223.04);
    EXPECT_EQ(GetTransientMaxMinValue(&current, scenarios, 3, 1, 2, 3, -1, true), 0.0);
    EXPECT_EQ(GetTransientMaxMinValue(nullptr, scenarios, 0, 1, 2, 3, -1, true), 0.0);
    current.broken = true;
    EXPECT_EQ(GetTransientMaxMinValue(&current, scenarios, 0, 1, 2, 3, -1, true), 0.0);
}

TEST(CountTransientMessages, AllJunctionsTogether) {
    std::vector<EventJunction> junctions(3);
    junctions[0].Messages = {{1.0f, "a"}, {2.0f, "b"}};
    junctions[2].Messages = {{3.0f, "c"}};
    EXPECT_EQ(CountTransientMessages(junctions), 3);
}

}  // namespace
}  // namespace SOLVMOD
