// The windows and routines of the sizing optimizer, goal seek and the cost knowledge base that the menu commands
// open; those subsystems install them as they land. With none installed the command does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/Link.h"

namespace platform::ui {
class Form;
}

// The sizing optimizer's windows and routines.
class OptimizerWindows {
public:
    virtual ~OptimizerWindows() = default;
    // The optimization type of the model's optimization control settings: above 3 an optimization run (4
    // continuous sizes only, 5 discrete sizes).
    virtual int16_t OptimizationType(const Model& model) = 0;
    // OptimizationControlForm.ShowOptimization over the owner.
    virtual void ShowOptimization(platform::ui::Form& owner) = 0;
    // The optimizer's printed output file beside the model's file.
    virtual void ViewOptimizerOutputFile(const Model& model) = 0;
};
using OptimizerWindowsLink = Link<OptimizerWindows>;

// Goal seek and control's manager window and the transfer of its solved variables.
class GoalSeekWindows {
public:
    virtual ~GoalSeekWindows() = default;
    // Optimization.ModelHasGoalSeekObjects: the model holds an object that goal seek supports.
    virtual bool ModelHasGoalSeekObjects(const Model& model) = 0;
    // VQKForm, modal.
    virtual void ShowGoalSeekManager(platform::ui::Form& owner) = 0;
    // CvqkManager.TransferSolverValuesToUser with reset flag 0.
    virtual void TransferSolverValuesToUser() = 0;
};
using GoalSeekWindowsLink = Link<GoalSeekWindows>;

// The cost knowledge base's validation run.
class CostKbaseValidation {
public:
    virtual ~CostKbaseValidation() = default;
    // The progress window in its validation mode (CancelForm.ShowKbaseValidate) with its caption and label.
    virtual void ShowKbaseValidate(const std::string& caption, const std::string& label) = 0;
};
using CostKbaseValidationLink = Link<CostKbaseValidation>;
