// Pipe design alerts: each design limit of a pipe against its solved values, listed in the Warnings list
// under a heading, with the breached cells of the pipe table to be marked.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

enum class DesignLimitKind : int16_t { Minimum = 1, Maximum = 2 };

// One tested parameter of a limit with the solved extremes in the limit's unit; the times are those of
// the minimum and maximum in an extended-time run.
struct DesignAlertTest {
    int16_t TestedParam = 0;
    double Minimum = 0.0, Maximum = 0.0;
    std::string MinimumTime, MaximumTime;
    int GridColumn = 0;  // the tested parameter's column in the pipe table, 0 none
};

struct DesignAlertLimit {
    int16_t Parameter = 0;      // the limit's own pipe output parameter
    std::string ParameterName;  // its catalogue name
    int16_t MinMax = 0;
    float Value = 0.0f;
    std::string Units;
    std::vector<DesignAlertTest> Tests;  // filled for the parameters DesignAlertTestedParams gives
};

struct DesignAlertPipe {
    int16_t Number = 0;
    bool ShowInOutput = true;
    int OutputGridRow = 0;
    std::vector<DesignAlertLimit> Limits;
};

struct MarkedCell {
    int Row = 0, Col = 0;
    bool operator==(const MarkedCell&) const = default;
};

// The parameters a limit is tested on: an average at the inlet and the outlet; empty for any other limit.
std::vector<int16_t> DesignAlertTestedParams(int16_t limitParameter);

// Pipes in ascending number; steady runs give no times. Returns the pipe-table cells to mark yellow.
std::vector<MarkedCell> CheckPipeDesignAlerts(const std::vector<DesignAlertPipe>& pipes, bool steady,
                                              GeneralOutputLists& lists);

}  // namespace SOLVMOD
