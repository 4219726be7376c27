// What the object dialogs ask of the optimizer's set editors and of its summary window, which come later in the
// program's build-up. Without a registered implementation the lists are empty and the windows do not open.
#pragma once

#include "files/Model.h"
#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {
class Form;
class ListBox;
}

// The size range sets, constraint sets and settings of the optimizer that a dialog offers.
class OptimizerSets {
public:
    virtual ~OptimizerSets() = default;
    virtual std::vector<std::string> PipeSizeRangeNames(const Model& model) const = 0;
    virtual std::vector<std::string> PipeConstraintSetNames(const Model& model) const = 0;
    // The model's optimization control setting "Enable Dependent Design Cases".
    virtual bool DependentDesignCasesEnabled(const Model& model) const = 0;

    // One object a link choice offers: its number and name as the list shows them, and its number.
    struct LinkChoice {
        std::string text;
        int16_t number = 0;
    };
    // The link choices of the object dialogs among the model's objects: pipes marked as a link basis; pipes sized
    // by the optimizer other than the one numbered leaveOut (-1: none); compressors and control valves marked as a
    // link basis.
    virtual std::vector<LinkChoice> LinkToPipes(const Model& model) const {
        (void)model;
        return {};
    }
    virtual std::vector<LinkChoice> DependentToPipes(const Model& model, int16_t leaveOut) const {
        (void)model;
        (void)leaveOut;
        return {};
    }
    virtual std::vector<LinkChoice> LinkToCompressors(const Model& model) const {
        (void)model;
        return {};
    }
    virtual std::vector<LinkChoice> LinkToControlValves(const Model& model) const {
        (void)model;
        return {};
    }
    // The compressor lists of the model, in their order.
    virtual std::vector<std::string> CompressorListNames(const Model& model) const {
        (void)model;
        return {};
    }
    // The constraint sets of a junction type's manager (17 compressors, 9 control valves, any other the general
    // junctions), in their order.
    virtual std::vector<std::string> JunctionConstraintSetNames(const Model& model, int16_t jctType) const {
        (void)model;
        (void)jctType;
        return {};
    }
    // The model's optimization parameter dialogs, shown modally over a dialog: the pipe dialog showing the named
    // range set, or the constraint sets of a junction type (17 compressors, 9 control valves, any other the general
    // junctions) showing the named set. Without an implementation nothing opens.
    virtual void ShowPipeOptimizationParameters(const Model& model, platform::ui::Form& over, const std::string& rangeSet) {
        (void)model;
        (void)over;
        (void)rangeSet;
    }
    virtual void ShowJunctionOptimizationParameters(const Model& model, platform::ui::Form& over, int16_t jctType,
                                                    const std::string& constraintSet) {
        (void)model;
        (void)over;
        (void)jctType;
        (void)constraintSet;
    }
    // The main window's Optimization commands by tool id: 1401 pipe, 1402 compressor, 1403 control valve and 1404
    // general junction parameters, 1406 Link Selected Pipes; shown modally with the main window as owner, on the model
    // the command acts on.
    virtual void RunOptimizationCommand(const Model& model, int32_t toolId, platform::ui::Form* owner) {
        (void)model;
        (void)toolId;
        (void)owner;
    }
};

// The optimization summary window, shown modally over a dialog.
class OptimizationSummary {
public:
    virtual ~OptimizationSummary() = default;
    virtual void ShowOptimizationSummary(const Model& model, platform::ui::Form& over) = 0;
    // The indented text of summary tree 0 (constraint sets), 1 (range sets), 2 (links) or 3 (cost databases), built
    // afresh from the model, for the print and export of special sections; null for any other index. The list
    // holds until the next call.
    virtual platform::ui::ListBox* SummaryList(const Model& model, int16_t index) {
        (void)model;
        (void)index;
        return nullptr;
    }
};

using OptimizerSetsLink = Link<OptimizerSets>;
using OptimizationSummaryLink = Link<OptimizationSummary>;
