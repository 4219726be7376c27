// The extended-time pipe and junction tables of the Output window: the tables the core builds
// (solver/results/ObjectTransientText.h), laid out in their grids with their tabs.
#pragma once

#include "solver/results/ObjectTransientText.h"
#include "ui/output/ComponentTransientTable.h"

#include <vector>

class COutputParam;

namespace SOLVMOD {

// objects: every pipe (junction) in ascending number order; those not shown in output are left out.
void FillObjectTransientTable(OutputForm& form, ObjectTransientKind kind, const std::vector<COutputParam*>& columns,
                              const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                              const ObjectTransientSource& source, const ObjectTransientSettings& settings);

}  // namespace SOLVMOD
