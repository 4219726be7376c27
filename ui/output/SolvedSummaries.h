// The component summaries, their extended-time companions and the solution balance of a solved model in the
// Output window: built by the core's output build (solver/output), laid out by these tables.
#pragma once

#include "solver/output/SolvedOutputText.h"
#include "ui/output/ComponentSummaryTable.h"
#include "ui/output/ComponentTransientTable.h"
#include "ui/output/SolutionBalanceSummary.h"
