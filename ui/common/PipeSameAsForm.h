// "Copy Data From": the chooser of the object dialogs. It shows the global-edit grid filled from a source object
// (another pipe or junction, the same object in the parent scenario, or a temporary annotation); OK merges the
// ticked rows into the receiving scratch object, which the calling dialog then takes back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"
#include "ui/common/GlobalEditGrid.h"
#include "ui/common/JctSameAsChooser.h"

class CPipe;
class CJctCommon;

// An object that lists its properties in the global-edit grid (the annotation of the annotation dialog).
class EditGridSource {
public:
    virtual ~EditGridSource() = default;
    virtual void FillEditGrid(platform::ui::Grid& grid) const = 0;
};

class PipeSameAsForm : public platform::ui::Form {
public:
    // The model whose pipes and junctions are the sources, whose scenarios hold the parents, and whose scratch
    // objects at position 0 receive the copy when the caller names no receiving object.
    explicit PipeSameAsForm(Model model);
    ~PipeSameAsForm() override;

    enum Mode : int16_t { FromPipe = 1, FromJunction = 2, FromParentPipe = 3, FromParentJunction = 4, FromAnnotation = 5 };

    // The caption first: the form is laid out in the order of its controls, and the caption heads the list.
    platform::ui::Label LST_Parameters{this, "LST_Parameters"};
    platform::ui::Grid GRD_SpecificPipeChanges{this, "GRD_SpecificPipeChanges"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Select{this, "BTN_Select", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ShowSameAsParams{this, "OPT_ShowSameAsParams", {0, 1, 2}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    // Set by the caller: the source's array index (or the parent-scenario index of the object), and the junction
    // type of the parent variant.
    int16_t OtherObjIndex = 0;
    int16_t OtherJctType = 0;
    // The receiving object; null: the scratch object at position 0.
    CPipe* ReceivingPipe = nullptr;
    CJctCommon* ReceivingJct = nullptr;
    int16_t Mode() const { return mode_; }

    void ShowPipeSameAs(platform::ui::Form& owner);
    void ShowJctSameAs(platform::ui::Form& owner);
    void ShowPipeSameAsParent(platform::ui::Form& owner);
    void ShowJctSameAsParent(platform::ui::Form& owner);
    void ShowAnnotationSameAs(platform::ui::Form& owner, const EditGridSource& annotation);

    // Where the pipe chooser goes beside a pipe dialog at (left, top) on a screen sw by sh, for a window w by h and
    // an icon size d; false when neither offset fits (the window is then centred in the upper third).
    static bool PlaceBesidePipeDialog(float left, float top, float d, float w, float h, float sw, float sh,
                                      float& newLeft, float& newTop);

private:
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void placeBesidePipeDialog(const platform::ui::Form& owner);
    void releaseTemporaries();
    CPipe& receivingPipe();
    CJctCommon& receivingJct();
    void prepare(int16_t mode);
    void askGridWidth();

    Model model_;
    int16_t mode_ = 0;
    std::unique_ptr<CPipe> parentPipe_;
    std::shared_ptr<CJctCommon> parentJct_;
    PipeEditGridRules pipeRules_;
    JctEditGridRules jctRules_;
    GlobalEditGridRules* rules_ = nullptr;
    std::unique_ptr<GlobalEditGrid> grid_;
};

// The junction dialogs' copy-data chooser carried out by the window above; installed at start-up.
class CopyDataFromChooser : public Junction::JctSameAsChooser {
public:
    bool ShowJctSameAs(const Model& model, platform::ui::Form& dialog, int16_t otherIndex, int16_t otherNumber,
                       bool fromParent, CJctCommon& scratch) override;
};
