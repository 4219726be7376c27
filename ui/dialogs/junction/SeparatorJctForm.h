// "Separator Specifications": which species of the model's chemical-library fluids a separator takes out of the
// flow, all that arrives or a given flow rate of each, and the special condition "No Separation".
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"

#include "platform/ui/Grid.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include <string>
#include <vector>

class CJctSeparator;

class SeparatorJctForm : public JunctionForm {
public:
    explicit SeparatorJctForm(Model model);

    platform::ui::Grid GRD_Species{this, "GRD_Species"};
    platform::ui::ComboBox CMB_FlowrateUnits{this, "CMB_FlowrateUnits"};
    platform::ui::TextBox TXT_FlowCheck{this, "TXT_FlowCheck"};
    // A species' specified flow, checked in the hidden box in the unit of the table's flow column.
    NumberWithUnits speciesFlow{"Specied Flow Rate for the Species", TXT_FlowCheck, CMB_FlowrateUnits,
                                Units::MassFlowRateUnits, kAboveZero};
    platform::ui::Frame FRM_SeparatorType{this, "FRM_SeparatorType"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SeparatorType{this, "OPT_SeparatorType", {0, 1}};
    platform::ui::ComboBox CMB_SeparatorPipe{this, "CMB_SeparatorPipe"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};

    // One species offered: its name and its chemical-library fluid id.
    struct Species {
        std::string name;
        int16_t fluidId = 0;
    };
    const std::vector<Species>& SpeciesList() const { return species_; }

protected:
    void LoadForm() override;
    void AfterWorkingCopyLoaded() override;
    void FillUnitLists() override;
    void ShowJctData() override;
    bool ValidateForm() override;
    void CollectJctData() override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override;
    int CopyFromScratchLevel() const override { return 1; }

private:
    CJctSeparator& separator() const;
    void SetupSpeciesGrid();
    void BuildSpeciesList();
    void ColourAmountCell(int row);
    void GRD_Species_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_Species_ValidateEdit(platform::ui::EventArgs& e);
    void forgetStartedCell() { startedRow_ = startedCol_ = -1; }
    std::vector<Species> species_;
    // The cell whose editor the grid's BeforeEdit opened itself, so that the nested BeforeEdit does not open it
    // again; -1 while none.
    int startedRow_ = -1, startedCol_ = -1;
};
