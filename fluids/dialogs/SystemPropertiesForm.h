// The System Properties dialog: the model's fluid property source and fluids, the property models,
// accuracy choices, acceleration, reference conditions and transition Reynolds numbers.
#pragma once

#include <string>
#include <vector>

#include "fluids/SystemProperties.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

namespace Units {
struct UnitsModelModuleState;
}

class SystemPropertiesForm : public platform::ui::Form {
public:
    // Edits the fluid settings handed: the model's whose System Properties the person opened, its unit lists
    // offering the units of that model's families.
    SystemPropertiesForm(SystemPropertiesRecord& record, const Units::UnitsModelModuleState& units);

    // Tab dialog and the frames of its two tabs ("&Fluid Data", "S&ystem Data").
    platform::ui::TabDialog TAB_SystemProperties{this, "TAB_SystemProperties", 2};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1}};

    // "S&ystem Data"
    platform::ui::Frame FRM_Environment{this, "FRM_Environment"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_AccerelerationType{this, "OPT_AccerelerationType", {0, 1}};
    platform::ui::Label LBL_Gravity{this, "LBL_Gravity"};
    platform::ui::TextBox TXT_Gravity{this, "TXT_Gravity"};
    platform::ui::Label LBL_AccelerationComment{this, "LBL_AccelerationComment"};
    platform::ui::Label LBL_AtmosphericPressure{this, "LBL_AtmosphericPressure"};
    platform::ui::TextBox TXT_AtmosphericPressure{this, "TXT_AtmosphericPressure"};
    platform::ui::ComboBox CMB_AtmosphericPressureUnits{this, "CMB_AtmosphericPressureUnits"};
    platform::ui::Frame FRM_StandardConditions{this, "FRM_StandardConditions"};
    platform::ui::Label LBL_Temperature{this, "LBL_Temperature"};
    platform::ui::TextBox TXT_STPTemperature{this, "TXT_STPTemperature"};
    platform::ui::ComboBox CMB_STPTemperatureUnits{this, "CMB_STPTemperatureUnits"};
    platform::ui::Label LBL_Pressure{this, "LBL_Pressure"};
    platform::ui::TextBox TXT_STPPressure{this, "TXT_STPPressure"};
    platform::ui::ComboBox CMB_STPPressureUnits{this, "CMB_STPPressureUnits"};
    // The reference pressures and temperature with their units, named in their messages by their captions.
    NumberWithUnits atmosphericPressure{LBL_AtmosphericPressure, TXT_AtmosphericPressure, CMB_AtmosphericPressureUnits,
                                        Units::PressureAbsoluteUnits};
    NumberWithUnits stpTemperature{LBL_Temperature, TXT_STPTemperature, CMB_STPTemperatureUnits, Units::TemperatureUnits};
    NumberWithUnits stpPressure{LBL_Pressure, TXT_STPPressure, CMB_STPPressureUnits, Units::PressureAbsoluteUnits};
    platform::ui::Frame FRM_Transition{this, "FRM_Transition"};
    platform::ui::Label LBL_Laminar{this, "LBL_Laminar"};
    platform::ui::TextBox TXT_Laminar{this, "TXT_Laminar"};
    platform::ui::Label LBL_Turbulent{this, "LBL_Turbulent"};
    platform::ui::TextBox TXT_Turbulent{this, "TXT_Turbulent"};

    // "&Fluid Data": property models and accuracy
    platform::ui::Label LBL_EqnofState{this, "LBL_EqnofState"};
    platform::ui::ComboBox CMB_EquationOfState{this, "CMB_EquationOfState"};
    platform::ui::Label LBL_EnthalpyModel{this, "LBL_EnthalpyModel"};
    platform::ui::ComboBox CMB_EnthalpyModel{this, "CMB_EnthalpyModel"};
    platform::ui::Label LBL_Z{this, "LBL_Z"};
    platform::ui::TextBox TXT_Z{this, "TXT_Z"};
    platform::ui::Frame FRM_SpecificHeatRatioSource{this, "FRM_SpecificHeatRatioSource"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecificHeatRatioSource{this, "OPT_SpecificHeatRatioSource", {0, 1}};
    platform::ui::Label LBL_SpecificHeatRatio{this, "LBL_SpecificHeatRatio"};
    platform::ui::TextBox TXT_SpecificHeatRatio{this, "TXT_SpecificHeatRatio"};
    platform::ui::Frame FRM_Accuracy{this, "FRM_Accuracy"};
    platform::ui::Frame FRM_PropertyAccuracy{this, "FRM_PropertyAccuracy"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PropertyAccuracy{this, "OPT_PropertyAccuracy", {1, 2}};
    platform::ui::Frame FRM_GammaAccuracy{this, "FRM_GammaAccuracy"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_GammaAccuracy{this, "OPT_GammaAccuracy", {1, 2}};
    platform::ui::Frame FRM_SonicAccuracy{this, "FRM_SonicAccuracy"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SonicAccuracy{this, "OPT_SonicAccuracy", {1, 2}};
    platform::ui::Frame FRM_MixFractionBasis{this, "FRM_MixFractionBasis"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_MixtureFraction{this, "OPT_MixtureFraction", {1, 2}};

    // "&Fluid Data": fluid selection
    platform::ui::Frame FRM_DatabaseOptions{this, "FRM_DatabaseOptions"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Database{this, "OPT_Database", {1, 2, 4}};
    platform::ui::ListView LVW_AvailableFluids{this, "LVW_AvailableFluids"};
    platform::ui::CommandButton BTN_Add{this, "BTN_Add"};
    platform::ui::CommandButton BTN_CreateMixture{this, "BTN_CreateMixture"};
    platform::ui::CommandButton BTN_Search{this, "BTN_Search"};
    platform::ui::Label LBL_ProjectFluids{this, "LBL_ProjectFluids"};
    platform::ui::TreeView TVW_ProjectFluids{this, "TVW_ProjectFluids"};
    platform::ui::CommandButton BTN_Remove{this, "BTN_Remove"};
    platform::ui::CommandButton BTN_EditMixture{this, "BTN_EditMixture"};
    platform::ui::CommandButton BTN_AddToDatabase{this, "BTN_AddToDatabase"};
    platform::ui::Label LBL_Alias{this, "LBL_Alias"};
    platform::ui::TextBox TXT_Alias{this, "TXT_Alias"};
    platform::ui::CommandButton BTN_ResetAlias{this, "BTN_ResetAlias"};
    platform::ui::CommandButton BTN_LoadFromFile{this, "BTN_LoadFromFile"};

    // Outside the tabs
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_EditFluids{this, "BTN_EditFluids"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    // Tools of the band "System" of ABR_Local.
    static constexpr int kToolFluidData = 1;
    static constexpr int kToolSystemData = 3;
    static constexpr int kToolAllData = 4;
    static constexpr int kHelpTopic = 551;

    // Alias table of the chemical-library and steam fluids: names and their aliases, case ignored.
    void AddNewAlias(const std::string& name);
    std::string GetAlias(const std::string& name) const;
    void SetAlias(const std::string& text, const std::string& alias);
    void RemoveAlias(const std::string& name);

    // Removes the selected top-level node of the model fluid tree (with its children and their aliases).
    void RemoveFluid();
    // True when a top-level fluid of the tree has the name (a mixture's without "(mixture)"), case ignored.
    bool FluidAlreadyInProject(const std::string& name) const;
    // Fills a list view with the chemical library's components (columns, items, keys, sub-items).
    void FillChemicalLibraryList(platform::ui::ListView& list);
    // Fills the equation-of-state and enthalpy-model lists for the database fluid of the global record.
    void FillPropertyModelLists();
    // The selected fraction basis option: 1 mass, 2 mole, -1 none.
    int SelectedFractionBasis();

private:
    SystemPropertiesRecord& record_;
    // System Properties dialog (Form_Load, LoadSystemProperties, validation, OK, Cancel, same as parent).
    void Form_Load();
    void layOutDialog();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void TAB_SystemProperties_Click(platform::ui::EventArgs& e);
    void LoadSystemProperties();
    void showNumberIn(platform::ui::TextBox& box, float value);
    void loadReferenceValue(NumberWithUnits& field, float value, const std::string& unit);
    void CMB_EquationOfState_Click();
    void OPT_SpecificHeatRatioSource_Click(int index);
    void OPT_AccerelerationType_Click(int index);
    void BTN_SameAsParent_Click();
    void ABR_Local_Click(int tool);
    bool ValidateSystemProperties();
    void BTN_OK_Click();
    void ApplySystemProperties();
    void UpdateJunctionFluids();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    // Puts the record back as it was when the dialog opened.
    void restoreBackup();

    // Fluid selection (SystemPropertiesForm_fluids.cpp).
    void OPT_Database_Click(int index);
    void setModelControlsVisible(bool visible);
    void setAliasControlsVisible(bool visible);
    void setAccuracyFramesEnabled(bool enabled);
    void FillAvailableList(int source);
    void FillFluidTreeFromRecord();
    void TVW_ProjectFluids_NodeClick();
    void TXT_Alias_Change();
    void BTN_ResetAlias_Click();
    void LVW_AvailableFluids_ItemClick();
    void BTN_Add_Click();
    void BTN_Remove_Click();
    void BTN_CreateMixture_Click();
    void BTN_EditMixture_Click();
    void openMixtureDialog(bool edit);
    void BTN_AddToDatabase_Click();
    void BTN_EditFluids_Click();
    void BTN_Search_Click();
    void ResetToNoFluid();
    // Writes the model fluid tree into the global record's fluids for the selected source.
    void ApplyFluidChoice();
    void ApplyChemicalFluids();
    // True when OK would drop chemical-library fluids that the model held at load.
    bool WouldLoseChemicalFluids();
    int selectedSource();
    std::string aliasStoredName_;

    SystemPropertiesRecord backup_;
    bool backupTaken_ = false;
    int chemFluidCountAtLoad_ = 0;
    std::vector<std::string> aliasNames_;
    std::vector<std::string> aliases_;

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
