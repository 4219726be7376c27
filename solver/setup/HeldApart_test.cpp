// A part held apart from its record: none until given or written, read as its defaults while none, copied deep.
#include "solver/setup/HeldApart.h"

#include <gtest/gtest.h>

#include <string>

namespace SOLVMOD {
namespace {

struct Machine {
    double Speed = 1.0;
    std::string Units = "None";
};

TEST(HeldApart, ReadsAsItsDefaultsUntilWritten) {
    HeldApart<Machine> part;
    const HeldApart<Machine>& reader = part;
    const Machine& read = reader;
    EXPECT_EQ(read.Speed, 1.0);
    EXPECT_EQ(reader->Units, "None");
    EXPECT_FALSE(part.Held());
    Machine& written = part;
    written.Speed = 0.5;
    EXPECT_TRUE(part.Held());
    EXPECT_EQ(part.Read().Speed, 0.5);
    // Defaults are not shared with a written part: a second one still reads them.
    EXPECT_EQ(HeldApart<Machine>().Read().Speed, 1.0);
}

TEST(HeldApart, CopiesAreDeepAndANoneCopiesAsNone) {
    HeldApart<Machine> given;
    given = Machine{2.0, "rpm"};
    ASSERT_TRUE(given.Held());
    HeldApart<Machine> copy = given;
    copy->Speed = 3.0;
    EXPECT_EQ(given.Read().Speed, 2.0);
    EXPECT_EQ(copy.Read().Units, "rpm");
    copy = HeldApart<Machine>();
    EXPECT_FALSE(copy.Held());
    EXPECT_EQ(copy.Read().Speed, 1.0);
    EXPECT_EQ(given.Read().Speed, 2.0);
}

}  // namespace
}  // namespace SOLVMOD
