// The Link Pipes dialog: every selected pipe is linked to one link basis pipe and takes its material, size, type
// and range set. The main window's command checks the selection first (ShowLinkSelectedPipes).
#pragma once

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

class LinkPipesForm : public platform::ui::Form {
public:
    explicit LinkPipesForm(Model model);

    platform::ui::Frame FRM_LinkBasis{this, "FRM_LinkBasis"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_LinkSource{this, "OPT_LinkSource", {0, 1}};
    platform::ui::ComboBox CMB_LinkBasis{this, "CMB_LinkBasis"};
    platform::ui::Label LBL_LinkBasis{this, "LBL_LinkBasis"};
    platform::ui::Label LBL_Header{this, "LBL_Header"};
    platform::ui::Grid GRD_LinkedGroup{this, "GRD_LinkedGroup"};
    platform::ui::Label LBL_Comment{this, "LBL_Comment"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    void FillLinkedGroupGrid();
    int16_t CountLinkBasisPipes() const;
    bool ApplyLinks();
    void MoveLinksToNewBasis(int16_t oldBasis, int16_t newBasis);

private:
    Model model_;
    void LayOutDialog();
    void Form_Load();
    void OPT_LinkSource_Click(int index);
    void CMB_LinkBasis_Click();
    void BTN_OK_Click();
};

namespace OptimizerDialogs {

// The main window's "Link Selected Pipes...": names the selected pipes that are not optimized, or opens the
// dialog over the window given.
void ShowLinkSelectedPipes(const Model& model, platform::ui::Form* owner);

}  // namespace OptimizerDialogs
