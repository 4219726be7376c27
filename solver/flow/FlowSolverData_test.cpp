// Tests of a solver pipe's end values: two places a value, read and written by the ends 1 and 2.
#include "solver/flow/FlowSolverData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <utility>

namespace SOLVMOD {
namespace {

using EndMember = PipeEndValues<double> SolverPipe::*;
constexpr EndMember kEndMembers[] = {
    &SolverPipe::OutputPressureStag,   &SolverPipe::OutputTemperatureStag, &SolverPipe::OutputTemperatureStatic,
    &SolverPipe::OutputPressureStatic, &SolverPipe::OutputMachNumber,      &SolverPipe::OutputGamma,
    &SolverPipe::OutputZ,              &SolverPipe::OutputRg,              &SolverPipe::OutputASonic,
    &SolverPipe::OutputRhoStatic,      &SolverPipe::OutputEnthalpyStag,
};

// Every end of every value is given a number of its own: a place shared or shifted by one would show another's.
TEST(PipeEndValues, EachEndOfEachValueIsAPlaceOfItsOwn) {
    EXPECT_EQ(sizeof(PipeEndValues<double>), 2 * sizeof(double));
    SolverPipe pipe;
    for (size_t m = 0; m < std::size(kEndMembers); ++m)
        for (int end : {1, 2}) (pipe.*kEndMembers[m])[end] = 100.0 * static_cast<double>(m + 1) + end;
    const SolverPipe& read = pipe;
    for (size_t m = 0; m < std::size(kEndMembers); ++m)
        for (int end : {1, 2})
            EXPECT_EQ((read.*kEndMembers[m])[end], 100.0 * static_cast<double>(m + 1) + end) << m << " end " << end;
}

// End 0 is what the end lookup gives for a junction the pipe does not touch: it reads 0 as the unused place of
// the three-place arrays did, and neither it nor an end past 2 takes a value or moves the two ends.
TEST(PipeEndValues, AnEndOtherThanOneOrTwoReadsNoneAndTakesNothing) {
    PipeEndValues<double> values{5.0, 7.0};
    for (std::ptrdiff_t noEnd : {0, 3, -1}) {
        values[noEnd] = 99.0;
        EXPECT_EQ(values[noEnd], 0.0) << noEnd;
        EXPECT_EQ(std::as_const(values)[noEnd], 0.0) << noEnd;
    }
    EXPECT_EQ(values[1], 5.0);
    EXPECT_EQ(values[2], 7.0);
    EXPECT_EQ(values, (PipeEndValues<double>{5.0, 7.0}));
    EXPECT_EQ(PipeEndValues<double>{}, (PipeEndValues<double>{0.0, 0.0}));
}

}  // namespace
}  // namespace SOLVMOD
