// "Solution Control": the dialog that edits the solution control settings of the current scenario, opened from
// the Analysis menu or from a paused run. It fills its controls from the record and stores them back only on OK.
#pragma once

#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include <string>

// What the window needs of the scenario, the settings files and the main window. Registered by the shell; without
// one the scenario is the base scenario, there are no user defaults and nothing else is told.
class SolutionControlSurroundings {
public:
    virtual ~SolutionControlSurroundings() = default;
    // The model's current scenario is the base scenario (it has no parent).
    virtual bool IsBaseScenario(const Model& model) = 0;
    // The parent scenario's record; false when there is none.
    virtual bool ParentSolutionControl(const Model& model, SolutionControlRecord& record) = 0;
    // Reads "[Solution Preferences]" of the user default file into the record; false (after reporting it) when
    // the file is missing or unreadable.
    virtual bool ReadUserDefaults(SolutionControlRecord& record) = 0;
    virtual void WriteUserDefaults(const SolutionControlRecord& record) = 0;
    // Clears the output and optimization results as any model change does; with askFirst the user may be asked,
    // and false means the user cancelled.
    virtual bool ClearResults(const Model& model, bool askFirst) = 0;
    // The Model Data window's general section is refilled now or at its next activation.
    virtual void RefreshModelDataGeneral(const Model& model) = 0;
    virtual void MarkModelChanged(const Model& model) = 0;
    // The main window's check-list item 0 (solution control complete).
    virtual void SetChecklistComplete(bool complete) = 0;
};

class SolutionControlForm : public platform::ui::Form {
public:
    // Edits the solution control of the model handed.
    explicit SolutionControlForm(Model model);

    platform::ui::TabDialog SSTab{this, "SSTab", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};

    // Solution method
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SolutionMethod{this, "OPT_SolutionMethod", {2, 3, 4, 5, 6, 7}};
    platform::ui::Frame FRM_Control{this, "FRM_Control"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_IncrementType{this, "OPT_IncrementType", {0, 1}};
    platform::ui::Label LBL_LengthSegments{this, "LBL_LengthSegments"};
    platform::ui::TextBox TXT_LengthSegments{this, "TXT_LengthSegments"};
    platform::ui::ComboBox CMB_LengthUnits{this, "CMB_LengthUnits"};
    platform::ui::Label LBL_MachIncrement{this, "LBL_MachIncrement"};
    platform::ui::TextBox TXT_MachIncrement{this, "TXT_MachIncrement"};
    platform::ui::Label LBL_IsothermalTemperature{this, "LBL_IsothermalTemperature"};
    platform::ui::TextBox TXT_IsothermalTemperature{this, "TXT_IsothermalTemperature"};
    platform::ui::ComboBox CMB_IsothermalTemperatureUnits{this, "CMB_IsothermalTemperatureUnits"};
    platform::ui::CheckBox CHK_AllowIsothermalPipeOverride{this, "CHK_AllowIsothermalPipeOverride"};
    platform::ui::CheckBox CHK_UseLumpedMethodFirst{this, "CHK_UseLumpedMethodFirst"};
    platform::ui::Label LBL_SolutionExplanation{this, "LBL_SolutionExplanation"};

    // Tolerances: option index 0 Absolute, 1 Relative, 2 Either, 3 Both; box and label 0 absolute, 1 relative.
    platform::ui::Frame FRM_PressureTolerance{this, "FRM_PressureTolerance"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PressureTolType{this, "OPT_PressureTolType", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_PressureTol{this, "TXT_PressureTol", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_PressureTol{this, "LBL_PressureTol", {0, 1}};
    platform::ui::ComboBox CMB_PressureTolUnits{this, "CMB_PressureTolUnits"};
    platform::ui::CheckBox CHK_UseExhaustivePressureTolerance{this, "CHK_UseExhaustivePressureTolerance"};
    platform::ui::Frame FRM_FlowTolerance{this, "FRM_FlowTolerance"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FlowTolType{this, "OPT_FlowTolType", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_FlowTol{this, "TXT_FlowTol", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_FlowTol{this, "LBL_FlowTol", {0, 1}};
    platform::ui::ComboBox CMB_FlowTolUnits{this, "CMB_FlowTolUnits"};
    platform::ui::Frame FRM_EnthalpyTolerance{this, "FRM_EnthalpyTolerance"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_EnthalpyTolType{this, "OPT_EnthalpyTolType", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_EnthalpyTol{this, "TXT_EnthalpyTol", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_EnthalpyTol{this, "LBL_EnthalpyTol", {0, 1}};
    platform::ui::ComboBox CMB_EnthalpyTolUnits{this, "CMB_EnthalpyTolUnits"};
    platform::ui::Frame FRM_ConcentrationTolerance{this, "FRM_ConcentrationTolerance"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ConcentrationTolType{this, "OPT_ConcentrationTolType", {0, 1, 2, 3}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_ConcentrationTol{this, "TXT_ConcentrationTol", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_ConcentrationTol{this, "LBL_ConcentrationTol", {0, 1}};
    // The absolute tolerances with their units, and the length step (a number of segments while no unit is asked
    // for). Each is shown as stored whatever its unit and held above zero under the name the checks give it.
    NumberWithUnits pressureTolerance{LBL_PressureTol[0], TXT_PressureTol[0], CMB_PressureTolUnits,
                                      Units::PressureAbsoluteUnits, kAboveZero, "Pressure Tolerance"};
    NumberWithUnits flowTolerance{LBL_FlowTol[0], TXT_FlowTol[0], CMB_FlowTolUnits, Units::MassFlowRateUnits, kAboveZero,
                                  "Flow Rate Tolerance"};
    NumberWithUnits enthalpyTolerance{LBL_EnthalpyTol[0], TXT_EnthalpyTol[0], CMB_EnthalpyTolUnits,
                                      Units::EnthalpyUnits, kAboveZero, "Enthalpy Tolerance"};
    NumberWithUnits lengthStep{LBL_LengthSegments, TXT_LengthSegments, CMB_LengthUnits, Units::LengthUnits, kAboveZero,
                               "Length Segment Size"};

    // General
    // Each box follows its caption and each group its frame: the page is laid out in this order.
    platform::ui::Frame FRM_IterationLimit{this, "FRM_IterationLimit"};
    platform::ui::Label LBL_MaxIterations{this, "LBL_MaxIterations"};
    platform::ui::TextBox TXT_MaxIterations{this, "TXT_MaxIterations"};
    platform::ui::Label LBL_LocalIterations{this, "LBL_LocalIterations"};
    platform::ui::TextBox TXT_LocalIterations{this, "TXT_LocalIterations"};
    platform::ui::Label LBL_AutoDetect{this, "LBL_AutoDetect"};
    platform::ui::TextBox TXT_AutoDetect{this, "TXT_AutoDetect"};
    platform::ui::Frame FRM_LocalIteration{this, "FRM_LocalIteration"};
    platform::ui::Label LBL_LocalIteration{this, "LBL_LocalIteration"};
    platform::ui::ComboBox CMB_LocalIteration{this, "CMB_LocalIteration"};
    platform::ui::Label LBL_LocalIterationTolerance{this, "LBL_LocalIterationTolerance"};
    platform::ui::TextBox TXT_LocalIterationTolerance{this, "TXT_LocalIterationTolerance"};
    platform::ui::Frame FRM_MatrixMethod{this, "FRM_MatrixMethod"};
    platform::ui::ComboBox CMB_MatrixMethod{this, "CMB_MatrixMethod"};
    platform::ui::CheckBox CHK_KeepHistory{this, "CHK_KeepHistory"};
    platform::ui::Frame FRM_Relaxation{this, "FRM_Relaxation"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Relax{this, "OPT_Relax", {0, 1}};
    platform::ui::Label LBL_FlowRelaxation{this, "LBL_FlowRelaxation"};
    platform::ui::TextBox TXT_FlowRelaxation{this, "TXT_FlowRelaxation"};
    platform::ui::Label LBL_PressureRelaxation{this, "LBL_PressureRelaxation"};
    platform::ui::TextBox TXT_PressureRelaxation{this, "TXT_PressureRelaxation"};
    platform::ui::Label LBL_ResistanceRelaxation{this, "LBL_ResistanceRelaxation"};
    platform::ui::TextBox TXT_ResistanceRelaxation{this, "TXT_ResistanceRelaxation"};
    platform::ui::CheckBox CHK_UseAutoRelax{this, "CHK_UseAutoRelax"};
    platform::ui::Frame FRM_TempLimits{this, "FRM_TempLimits"};
    platform::ui::Label LBL_TempLimitMax{this, "LBL_TempLimitMax"};
    platform::ui::TextBox TXT_TempLimitMax{this, "TXT_TempLimitMax"};
    platform::ui::Label LBL_TempLimitMin{this, "LBL_TempLimitMin"};
    platform::ui::TextBox TXT_TempLimitMin{this, "TXT_TempLimitMin"};
    platform::ui::ComboBox CMB_TempLimitUnits{this, "CMB_TempLimitUnits"};
    platform::ui::Frame FRM_PresLimits{this, "FRM_PresLimits"};
    platform::ui::Label LBL_PresLimitMax{this, "LBL_PresLimitMax"};
    platform::ui::TextBox TXT_PresLimitMax{this, "TXT_PresLimitMax"};
    platform::ui::Label LBL_PresLimitMin{this, "LBL_PresLimitMin"};
    platform::ui::TextBox TXT_PresLimitMin{this, "TXT_PresLimitMin"};
    platform::ui::ComboBox CMB_PresLimitUnits{this, "CMB_PresLimitUnits"};
    // The temperatures and pressures with their units: shown only in a unit their list holds, read with it. Their
    // checks run with the other boxes' before OK stores them, every message shown.
    NumberWithUnits isothermalTemperature{LBL_IsothermalTemperature, TXT_IsothermalTemperature,
                                          CMB_IsothermalTemperatureUnits, Units::TemperatureUnits};
    NumberWithUnits temperatureLimitMax{LBL_TempLimitMax, TXT_TempLimitMax, CMB_TempLimitUnits, Units::TemperatureUnits};
    NumberWithUnits temperatureLimitMin{LBL_TempLimitMin, TXT_TempLimitMin, CMB_TempLimitUnits, Units::TemperatureUnits};
    NumberWithUnits pressureLimitMax{LBL_PresLimitMax, TXT_PresLimitMax, CMB_PresLimitUnits, Units::PressureUnits, {},
                                     "Max Pressure Limit"};
    NumberWithUnits pressureLimitMin{LBL_PresLimitMin, TXT_PresLimitMin, CMB_PresLimitUnits, Units::PressureUnits, {},
                                     "Min Pressure Limit"};
    platform::ui::Frame FRM_GlobalBalance{this, "FRM_GlobalBalance"};
    platform::ui::CheckBox CHK_NoFlowBalance{this, "CHK_NoFlowBalance"};
    platform::ui::CheckBox CHK_NoEnergyBalance{this, "CHK_NoEnergyBalance"};

    // Optimization specific
    platform::ui::Frame FRM_SolverNonprogress{this, "FRM_SolverNonprogress"};
    platform::ui::Label LBL_SolverNonprogress{this, "LBL_SolverNonprogress"};
    platform::ui::TextBox TXT_SolverNonprogress{this, "TXT_SolverNonprogress"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_SameAsParent{this, "BTN_SameAsParent"};
    platform::ui::PictureBox PIC_ButtonImage{this, "PIC_ButtonImage"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_UserDefault{this, "BTN_UserDefault", {0}};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};

    bool CalledFromMenu = true;

    // Modal over the main window, as the Analysis menu opens it.
    void ShowFromMenu();
    // Modal from a paused run: the method can no longer switch between marching and the lumped methods.
    void ShowFromSolutionProgress();

    // The tools of the Same As Parent band, by the groups they copy.
    enum ParentGroup : int { ToleranceData = 1, RelaxationData, MaximumIterationData, LimitData, SolutionMethodData,
                             OtherData, AllData };

private:
    void Form_Load();
    void FillSolutionControlWindow();
    void ReadSolutionControlWindow();
    void OPT_SolutionMethod_Click(int method);
    void OPT_IncrementType_Click(int index);
    void toleranceTypeClicked(int quantity, int type);
    void OPT_Relax_Click(int index);
    void SSTab_Click(int previous);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_AppDefaults_Click();
    void BTN_UserDefault_Click();
    void BTN_SetAsDefault_Click();
    void BTN_SameAsParent_Click();
    void copyParentGroup(int group);
    void BTN_Help_Click();

    int selectedMethod();
    int selectedToleranceType(int quantity);
    bool entriesPass();
    void focusOk();
    // Fills the controls from a record held only while filling: the stored record is left as it was.
    template <class Change>
    void fillFromChangedRecord(Change change);

    Model model_;
    bool loading_ = false;
};
