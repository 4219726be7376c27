// What the object dialogs ask of the optimizer's set editors and of its summary window, which come later in the
// program's build-up. Without a registered implementation the lists are empty and the windows do not open.
#pragma once

#include "foundation/Link.h"

#include <string>
#include <vector>

namespace platform::ui {
class Form;
}

// The size range sets, constraint sets and settings of the optimizer that a dialog offers.
class OptimizerSets {
public:
    virtual ~OptimizerSets() = default;
    virtual std::vector<std::string> PipeSizeRangeNames() const = 0;
    virtual std::vector<std::string> PipeConstraintSetNames() const = 0;
    // The optimization control setting "Enable Dependent Design Cases".
    virtual bool DependentDesignCasesEnabled() const = 0;
};

// The optimization summary window, shown modally over a dialog.
class OptimizationSummary {
public:
    virtual ~OptimizationSummary() = default;
    virtual void ShowOptimizationSummary(platform::ui::Form& over) = 0;
};

using OptimizerSetsLink = Link<OptimizerSets>;
using OptimizationSummaryLink = Link<OptimizationSummary>;
