// "General Component Specifications": any element between two pipes with a constant K, a variable K or a
// resistance curve, an optional CdA for sonic choking and a closed special condition.
#pragma once

#include "ui/dialogs/component/ComponentLossForm.h"

class GeneralComponentForm : public ComponentLossForm {
public:
    explicit GeneralComponentForm(Model model);

    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

protected:
    bool ValidateForm() override;
    void ShowConnectedPipes() override;
    void PaintHighlight(bool on) override;
    bool OptionalMarked() const override;
};
