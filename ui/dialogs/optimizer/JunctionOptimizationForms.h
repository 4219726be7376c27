// The optimization parameter dialogs of compressors and fans, of control valves and of the other junctions with
// general constraints: each edits the constraint sets of its category's manager in place, OK keeps the edits
// and clears the results, Cancel and the close box put the manager and the junctions back.
#pragma once

#include "files/Model.h"
#include "ui/dialogs/optimizer/ConstraintSetsDialog.h"

class JunctionOptimizationForm : public ConstraintSetsDialog {
public:
    struct Wording {
        std::string pageCaption, listLabel, createCaption;
        int32_t helpTopic = 0;
        int gridColumns = 4;
        int gridMaxHeight = 0;
    };
    JunctionOptimizationForm(Model model, std::string name, std::string caption, ConstraintCategory category,
                             Wording wording);

protected:
    void Form_Load();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void Form_QueryUnload(platform::ui::EventArgs& e);

    // The model whose junctions use the constraint sets.
    Model model_;
};

class CompressorOptimizationForm : public JunctionOptimizationForm {
public:
    explicit CompressorOptimizationForm(Model model);

protected:
    std::vector<std::unique_ptr<ConstraintSetUser>> ConstraintSetUsers() const override;
};

class ControlValveOptimizationForm : public JunctionOptimizationForm {
public:
    explicit ControlValveOptimizationForm(Model model);

protected:
    std::vector<std::unique_ptr<ConstraintSetUser>> ConstraintSetUsers() const override;
};

class GeneralJunctionOptimizationForm : public JunctionOptimizationForm {
public:
    explicit GeneralJunctionOptimizationForm(Model model);

protected:
    std::vector<std::unique_ptr<ConstraintSetUser>> ConstraintSetUsers() const override;
};
