// "Compressor/Fan Specifications": the modal dialog in which one compressor or fan junction is specified. It
// edits a private working copy of the junction and writes it back into the model only when OK succeeds; the
// curve configurations are entered in the curve-fit dialog and their X-Y data are kept in temporary sets until
// then.
#pragma once

#include "foundation/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "ui/curvefit/CurveFitCallers.h"
#include "units/controls/NumberWithUnits.h"
#include "ui/dialogs/junction/JunctionForm.h"
#include "units/Units.h"

#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "foundation/ButtonFlashPreferences.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCompressor;
class CCompressorConfiguration;

class CompressorForm : public JunctionForm, public CurveFitCompressorDialog {
public:
    explicit CompressorForm(Model model);
    ~CompressorForm() override;

    // The temporary X-Y sets of the configurations (slots 1..NumTempRawData; index 0 unused).
    struct TempRawDataSlot {
        std::shared_ptr<CRawDataSet> set;
        int16_t configIndex = 0;
        std::string openingKey = "None";
        int16_t action = 0;
    };
    int16_t NumTempRawData() const { return static_cast<int16_t>(tempRawData_.size()); }
    const TempRawDataSlot& TempRawData(int16_t slot) const { return tempRawData_.at(static_cast<size_t>(slot - 1)); }
    // The slot of a configuration: its set's text, temporary object index and slot; empty, 0, 0 when none.
    std::string GetRawDataString(int16_t configNumber, int16_t& tempObjIndex, int16_t& slot) const override;

    // --- controls of the compressor's own (the frame brings the common ones) ---

    // Model tab.
    platform::ui::Frame FRM_Type{this, "FRM_Type"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1, 2, 3, 4}};
    platform::ui::Frame FRM_Stagnation{this, "FRM_Stagnation"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Stagnation{this, "OPT_Stagnation", {0, 1}};
    platform::ui::Frame FRM_AssignedFlowHead{this, "FRM_AssignedFlowHead"};
    platform::ui::TextBox TXT_AssignedFlowHead{this, "TXT_AssignedFlowHead"};
    platform::ui::ComboBox CMB_FlowHeadUnits{this, "CMB_FlowHeadUnits"};
    platform::ui::TextBox TXT_NominalEfficiency{this, "TXT_NominalEfficiency"};
    platform::ui::ComboBox CMB_NominalEfficiencyUnits{this, "CMB_NominalEfficiencyUnits"};
    platform::ui::Label LBL_NominalEfficiency{this, "LBL_NominalEfficiency"};
    platform::ui::CheckBox CHK_CheckValve{this, "CHK_CheckValve"};
    platform::ui::CheckBox CHK_ModifyDensity{this, "CHK_ModifyDensity"};
    platform::ui::Label LBL_Density{this, "LBL_Density"};
    platform::ui::TextBox TXT_Density{this, "TXT_Density"};
    platform::ui::ComboBox CMB_DensityUnits{this, "CMB_DensityUnits"};
    platform::ui::Frame FRM_Thermal{this, "FRM_Thermal"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Thermal{this, "OPT_Thermal", {0, 1, 2}};
    platform::ui::TextBox TXT_PolytropicConstant{this, "TXT_PolytropicConstant"};
    platform::ui::Label LBL_ThermalComment{this, "LBL_ThermalComment"};
    platform::ui::CommandButton BTN_PumpConfig{this, "BTN_PumpConfig"};
    platform::ui::Timer TIM_ButtonFlash{this, "TIM_ButtonFlash"};
    platform::ui::ControlArray<platform::ui::Label> LBL_PumpConfig{this, "LBL_PumpConfig", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_PumpConfig{this, "CMB_PumpConfig", {0, 1}};
    platform::ui::Label LBL_Description{this, "LBL_Description"};
    platform::ui::Label LBL_ConfigName{this, "LBL_ConfigName"};
    platform::ui::Label LBL_EndofCurve{this, "LBL_EndofCurve"};
    platform::ui::TabDialog TAB_Curve{this, "TAB_Curve", 2};
    // Graph 0 the head or pressure curve, 1 the efficiency or power curve.
    platform::ui::ControlArray<platform::graph::Graph> GRA_Curve{this, "GRA_Curve", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_MaxAxis{this, "LBL_MaxAxis", {0, 1}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_MaxAxisValue{this, "TXT_MaxAxisValue", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_UpdateGraph{this, "BTN_UpdateGraph", {0, 1}};
    platform::ui::Grid GRD_Constants{this, "GRD_Constants"};

    // Variable speed tab.
    platform::ui::Frame FRM_Speed{this, "FRM_Speed"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Speed{this, "OPT_Speed", {0, 1}};
    platform::ui::TextBox TXT_Speed{this, "TXT_Speed"};
    platform::ui::Label LBL_Speed{this, "LBL_Speed"};
    platform::ui::Frame FRM_Control{this, "FRM_Control"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ControlType{this, "OPT_ControlType", {1, 2, 4, 6}};
    platform::ui::Label LBL_ControlSetpoint{this, "LBL_ControlSetpoint"};
    platform::ui::TextBox TXT_ControlSetpoint{this, "TXT_ControlSetpoint"};
    platform::ui::ComboBox CMB_ControlSetpointUnits{this, "CMB_ControlSetpointUnits"};
    platform::ui::Frame FRM_StagnationControl{this, "FRM_StagnationControl"};
    // The fields with a unit. The fixed flow or rise and the control setpoint change their quantity with the model
    // and the kind of control chosen.
    NumberWithUnits assignedFlowHead{"Compressor Flow", TXT_AssignedFlowHead, CMB_FlowHeadUnits, -1, kAboveZero};
    NumberWithUnits nominalEfficiency{LBL_NominalEfficiency, TXT_NominalEfficiency, CMB_NominalEfficiencyUnits,
                                      Units::PercentFractionalUnits, NumberRange{0, 1, 100, 0}};
    NumberWithUnits baseDensity{LBL_Density, TXT_Density, CMB_DensityUnits, Units::DensityUnits, kAboveZero,
                                "Gas Density"};
    NumberWithUnits controlSetpoint{LBL_ControlSetpoint, TXT_ControlSetpoint, CMB_ControlSetpointUnits, -1, kAboveZero};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_StagnationControl{this, "OPT_StagnationControl", {0, 1}};
    platform::ui::Frame FRM_ControlExceed{this, "FRM_ControlExceed"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ControlExceed{this, "OPT_ControlExceed", {0, 1, 2}};

    // Optional tab.
    platform::ui::Frame FRM_MultiplePumps{this, "FRM_MultiplePumps"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_MultiplePumps{this, "OPT_MultiplePumps", {0, 1, 2}};
    platform::ui::ComboBox CMB_NumPumps{this, "CMB_NumPumps"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1, 2}};
    platform::ui::Grid GRD_EfficiencyData{this, "GRD_EfficiencyData"};
    platform::ui::ComboBox CMB_EffPowerUnits{this, "CMB_EffPowerUnits"};
    platform::ui::CommandButton BTN_EditLossGrid{this, "BTN_EditLossGrid"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    platform::ui::Label LBL_OptionalData{this, "LBL_OptionalData"};

    // Transient tab.
    platform::ui::Frame FRM_AbsoluteTransient{this, "FRM_AbsoluteTransient"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_AbsoluteTransient{this, "OPT_AbsoluteTransient", {0, 1}};
    platform::ui::Frame FRM_StartTransient{this, "FRM_StartTransient"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_StartTransient{this, "OPT_StartTransient", {0, 1, 2, 3}};
    platform::ui::Frame FRM_ApplyTransient{this, "FRM_ApplyTransient"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ApplyTransient{this, "OPT_ApplyTransient", {0, 1}};
    platform::ui::TabDialog TAB_TransientData{this, "TAB_TransientData", 2};
    platform::ui::ControlArray<platform::ui::Grid> GRD_TransientData{this, "GRD_TransientData", {0, 1}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_RepeatTransient{this, "CHK_RepeatTransient", {0, 1}};
    platform::ui::TabDialog TAB_Event{this, "TAB_Event", 2};
    // The two event panels.
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventParameter{this, "CMB_EventParameter", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventOperator{this, "CMB_EventOperator", {0, 1}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_EventValue{this, "TXT_EventValue", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventValueUnits{this, "CMB_EventValueUnits", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventFirstLocation{this, "CMB_EventFirstLocation", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventFirstObject{this, "CMB_EventFirstObject", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventSecondLocation{this, "CMB_EventSecondLocation", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventSecondObject{this, "CMB_EventSecondObject", {0, 1}};
    platform::ui::CommandButton BTN_EditTransGrid{this, "BTN_EditTransGrid"};
    platform::ui::CommandBar ABR_LocalTransient{this, "ABR_LocalTransient"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ShowGraph{this, "BTN_ShowGraph", {0, 1}};

    // Optimization tab.
    platform::ui::Label LBL_Constraints{this, "LBL_Constraints"};
    platform::ui::ListBox LST_Constraints{this, "LST_Constraints"};
    // The frame's "Optimization" frame holds the cost option; this one whether the compressor is optimized.
    platform::ui::Frame FRM_CompressorOptimize{this, "FRM_CompressorOptimize"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Optimize{this, "OPT_Optimize", {0, 1}};
    platform::ui::ListBox LST_PumpList{this, "LST_PumpList"};
    platform::ui::Label LBL_PumpList{this, "LBL_PumpList"};
    platform::ui::Frame FRM_Linking{this, "FRM_Linking"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Linking{this, "OPT_Linking", {0, 1, 2}};
    platform::ui::ComboBox CMB_LinkToPump{this, "CMB_LinkToPump"};
    platform::ui::CommandButton BTN_Constraints{this, "BTN_Constraints"};
    platform::ui::CommandButton BTN_OptSummary{this, "BTN_OptSummary"};
    // All, None, Invert.
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectConstraint{this, "BTN_SelectConstraint", {0, 1, 2}};

    // The equation form of the current configuration's curve, on the curve tab.
    platform::ui::Image IMG_Equation{this, "IMG_Equation"};

    // --- operations the tests and the opener drive ---
    // OK and Jump: the compressor's two questions, then the frame's checks, collection and write-back.
    bool ApplyChanges();
    bool ValidateEntries();
    void CollectJctData() override;
    void ShowJctData() override;
    void SetupTransientGrids();
    void FlashCurveButton(bool start);
    int FlashesShown() const { return flashCount_; }

protected:
    // --- the frame's steps as the compressor takes them ---
    void LoadForm() override;
    void FillUnitLists() override;
    bool ValidateForm() override { return ValidateEntries(); }
    bool AcceptForm() override { return ApplyChanges(); }
    bool CheckCollectedData(const CJctCommon* model) override;
    void AfterWriteBack(CJctCommon& target) override;
    void ApplyCustomJct(int16_t component) override;
    void CopyDataFromJct(int16_t otherIndex, int16_t otherTag, bool fromParent) override;
    void PaintHighlight(bool on) override;
    void RefreshOptionalTabMark() override { MarkOptionalTab(); }
    void AfterTabChange() override;
    int CostListTabStop() const override { return 65; }

private:
    void layOutPages();
    CJctCompressor& compressor() const;
    std::string CustomRecord() const;
    void SetupEfficiencyGrid();

    void OPT_Type_Click(int index);
    void OPT_Speed_Click(int index);
    void OPT_ControlType_Click(int index);
    void SetupControlSetpoint();
    void OPT_Thermal_Click(int index);
    void CHK_ModifyDensity_Click();
    void OPT_MultiplePumps_Click(int index);
    void SetAddedPressureChoices();
    void ResetCustomComponentChoice();
    void MarkVariableSpeedTab();
    void MarkOptionalTab();
    void MarkTransientTab();
    void markTab(const std::string& caption, bool marked, const std::string& picture);
    void TIM_ButtonFlash_Timer();
    void ValidateGridCell(platform::ui::Grid& grid, platform::ui::EventArgs& e, bool nonNegative);

    // Curve configurations and their X-Y data.
    void FillConfigList(int list);
    void SelectCurrentConfigInLists();
    void ShowConfigSelectors(bool visible);
    void ShowCurrentConfig();
    void CMB_PumpConfig_Click(int index);
    // What to show again: 0 everything, 1 the constants grid, 2 the graphs, 3 the captions.
    void ShowCurveDisplay(int part);
    void FillConstantsGrid(const CCompressorConfiguration* config, bool xyData, const std::string& flowUnit,
                           const std::string& pressureUnit, const std::string& powerUnit);
    void TXT_MaxAxisValue_Change(int index);
    void BTN_UpdateGraph_Click(int index);
    bool copyingAxisText_ = false;
    void BTN_PumpConfig_Click();
    void BuildTempRawData();
    bool ValidateTempRawData();
    void CollectTempRawData();
    void ApplyRawDataBookkeeping(CJctCommon& model);

    // Transient and optimization tabs.
    void ShowTransientData();
    void CollectTransientData();
    void OPT_StartTransient_Click(int index);
    std::string TransientValueHeader() const;
    void ShowOptimizationData();
    void BTN_EditLossGrid_Click();
    void BTN_EditTransGrid_Click();
    void ShowTransientGraph(int16_t set);
    bool EventShown(int i) const;
    void ShowEventData(int i);
    void CollectEventData(int i);
    void OPT_Optimize_Click(int index);
    void CollectOptimizationData();
    // The compressor optimization window; the lists are read again afterwards and keep their choices.
    void BTN_Constraints_Click();
    // The model's compressor lists and constraint sets in their controls, the stored choices selected.
    void FillOptimizationLists(const std::string& list, const std::vector<std::string>& sets);

    int flashCount_ = 0;
    // Set once the dialog was loaded: a later load is a jump to another compressor.
    bool loadedOnce_ = false;
    int lastStartTransient_ = 0;
    std::vector<TempRawDataSlot> tempRawData_;
    // The database component's custom-only record as loaded; empty when the junction carries none.
    std::string customReference_;
};
