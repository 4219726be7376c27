// "Pipe Specifications": the modal dialog in which one pipe of the network is specified. It fills its controls
// from a working copy of the pipe, checks the entries on OK and only then copies the working copy into the model
// pipe; Cancel leaves the model pipe as it was.
#pragma once

#include "files/Model.h"
#include "ui/common/NonCircularGeometry.h"
#include "units/controls/NumberWithUnits.h"
#include "model/pipes/CPipe.h"
#include "ui/common/JunctionDialog.h"
#include "units/Units.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>


class CPipeMaterial;
class CPipeType;

// The pipe dialog's module state.
// program-wide: the pipe dialog's working state; a held model has no dialogs.
struct PipeDialogModuleState {
    // Number of the pipe last stored by OK; a new document has none (0).
    int16_t PreviousPipeNumber = 0;
};
PipeDialogModuleState& PipeDialogState();

class PipeForm : public platform::ui::Form {
public:
    explicit PipeForm(Model model);
    ~PipeForm() override;

    // --- what the opener sets and reads ---
    // The working copy; the model pipe changes only on OK (or a jump that stores it).
    std::unique_ptr<CPipe> FormPipeObj;
    // Position of the edited pipe in Pipes; 0 the global-edit template.
    int16_t CurrentPipeIndex = 0;
    int16_t JumpToPipeIndex = 0;
    int16_t JumpToJctIndex = 0;
    int32_t FormUsage() const { return formUsage_; }
    // Usage 1 (the global-edit template) hides the Status tab.
    void FormUsage(int32_t usage);
    // A negative coordinate centres the dialog.
    void PositionForm(float left, float top);

    // --- frame ---
    platform::ui::Label LBL_PipeNumber{this, "LBL_PipeNumber"};
    platform::ui::TextBox TXT_PipeNumber{this, "TXT_PipeNumber"};
    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::ComboBox CMB_Name{this, "CMB_Name"};
    platform::ui::Frame FRM_Junctions{this, "FRM_Junctions"};
    platform::ui::Label LBL_Upstream{this, "LBL_Upstream"};
    platform::ui::Label LBL_Downstream{this, "LBL_Downstream"};
    platform::ui::ControlArray<platform::ui::Label> LBL_ConnectedJct{this, "LBL_ConnectedJct", {0, 1}};
    platform::ui::Label LBL_SameAs{this, "LBL_SameAs"};
    platform::ui::ComboBox CMB_SameAs{this, "CMB_SameAs"};
    platform::ui::CommandButton BTN_SameAsPrev{this, "BTN_SameAsPrev"};
    platform::ui::CommandButton BTN_Jump{this, "BTN_Jump"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::Label LBL_ReadOnly{this, "LBL_ReadOnly"};
    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 8};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3, 4, 5, 6, 7}};

    // --- pipe model tab ---
    platform::ui::Frame FRM_Size{this, "FRM_Size"};
    platform::ui::Label LBL_Material{this, "LBL_Material"};
    platform::ui::ComboBox CMB_Material{this, "CMB_Material"};
    platform::ui::Label LBL_Size{this, "LBL_Size"};
    platform::ui::ComboBox CMB_Size{this, "CMB_Size"};
    platform::ui::Label LBL_Type{this, "LBL_Type"};
    platform::ui::ComboBox CMB_Type{this, "CMB_Type"};
    platform::ui::Label LBL_Geometry{this, "LBL_Geometry"};
    platform::ui::ComboBox CMB_Geometry{this, "CMB_Geometry"};
    platform::ui::Label LBL_InnerDiameter{this, "LBL_InnerDiameter"};
    platform::ui::TextBox TXT_InnerDiameter{this, "TXT_InnerDiameter"};
    platform::ui::ComboBox CMB_InnerDiameterUnits{this, "CMB_InnerDiameterUnits"};
    platform::ui::Label LBL_NonCylinder1{this, "LBL_NonCylinder1"};
    platform::ui::TextBox TXT_NonCylinder1{this, "TXT_NonCylinder1"};
    platform::ui::ComboBox CMB_NonCylinder1Units{this, "CMB_NonCylinder1Units"};
    platform::ui::Label LBL_NonCylinder2{this, "LBL_NonCylinder2"};
    platform::ui::TextBox TXT_NonCylinder2{this, "TXT_NonCylinder2"};
    platform::ui::ComboBox CMB_NonCylinder2Units{this, "CMB_NonCylinder2Units"};
    // The diameter and the two dimensions of a non-circular section, each a number with its unit. The first
    // dimension is a flow area for a section given by its area and perimeter, a length otherwise.
    NumberWithUnits innerDiameter{LBL_InnerDiameter, TXT_InnerDiameter, CMB_InnerDiameterUnits, Units::DiameterUnits,
                                  kAboveZero, "Diameter"};
    NumberWithUnits dimension1{LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, Units::DiameterUnits,
                               kAboveZero};
    NumberWithUnits dimension2{LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, Units::DiameterUnits,
                               kAboveZero};
    platform::ui::CheckBox CHK_Scaling{this, "CHK_Scaling"};
    platform::ui::TextBox TXT_ScalingFactor{this, "TXT_ScalingFactor"};
    platform::ui::Label LBL_Scaling2{this, "LBL_Scaling2"};
    platform::ui::Frame FRM_Friction{this, "FRM_Friction"};
    platform::ui::ComboBox CMB_FrictionType{this, "CMB_FrictionType"};
    platform::ui::TextBox TXT_Friction{this, "TXT_Friction"};
    platform::ui::ComboBox CMB_FrictionUnits{this, "CMB_FrictionUnits"};
    // The roughness height; the other friction models' numbers have no unit and are checked by the model's rules.
    NumberWithUnits roughness{"roughness", TXT_Friction, CMB_FrictionUnits, Units::DiameterUnits};
    platform::ui::Frame FRM_FrictionDatabase{this, "FRM_FrictionDatabase"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_FrictionDatabase{this, "OPT_FrictionDatabase", {0, 1}};
    platform::ui::ComboBox CMB_FrictionDatabase{this, "CMB_FrictionDatabase"};
    platform::ui::CommandButton BTN_LoadDefaultFrictionDataSet{this, "BTN_LoadDefaultFrictionDataSet"};
    platform::ui::Frame FRM_Length{this, "FRM_Length"};
    platform::ui::TextBox TXT_Length{this, "TXT_Length"};
    platform::ui::ComboBox CMB_Length{this, "CMB_Length"};
    NumberWithUnits length{"Pipe Length", TXT_Length, CMB_Length, Units::LengthUnits, kAboveZero};

    // --- fittings and losses tab ---
    platform::ui::ListBox LST_Summary{this, "LST_Summary"};
    platform::ui::TextBox TXT_TotalLosses{this, "TXT_TotalLosses"};
    platform::ui::CommandButton BTN_Losses{this, "BTN_Losses"};
    // Headings over the summary, the total's label and the legend of the short forms in the item names.
    platform::ui::ControlArray<platform::ui::Label> LBL_ComponentTitle{this, "LBL_ComponentTitle", {0}};
    platform::ui::ControlArray<platform::ui::Label> LBL_KTitle{this, "LBL_KTitle", {0}};
    platform::ui::ControlArray<platform::ui::Label> LBL_QuantityTitle{this, "LBL_QuantityTitle", {0}};
    platform::ui::Label LBL_TotalHeader{this, "LBL_TotalHeader"};
    platform::ui::ControlArray<platform::ui::Label> LBL_Abbreviations{this, "LBL_Abbreviations", {0, 1, 2, 3, 4, 5, 6}};
    // The pipe's fittings text as the dialog holds it until OK.
    const std::string& LossString() const { return lossString_; }

    // --- heat transfer tab (model and ambient row; the wall layers are kept as stored) ---
    platform::ui::Label LBL_HeatTransferModel{this, "LBL_HeatTransferModel"};
    platform::ui::ComboBox CMB_HeatTransferModel{this, "CMB_HeatTransferModel"};
    platform::ui::Label LBL_AmbientTemperature{this, "LBL_AmbientTemperature"};
    platform::ui::TextBox TXT_TAmb{this, "TXT_TAmb"};
    platform::ui::ComboBox CMB_TAmbUnits{this, "CMB_TAmbUnits"};
    // The ambient or fluid temperature, or the heat flux, as the model asks: a number with its unit. A temperature
    // is held to absolute zero.
    NumberWithUnits ambientOrFlux{LBL_AmbientTemperature, TXT_TAmb, CMB_TAmbUnits, Units::TemperatureUnits};
    platform::ui::Label LBL_HTAreaRatio{this, "LBL_HTAreaRatio"};
    platform::ui::TextBox TXT_HTAreaRatio{this, "TXT_HTAreaRatio"};
    // The wall layers of the convective model, from the fluid outward.
    platform::ui::Grid GRD_HeatTransfer{this, "GRD_HeatTransfer"};
    platform::ui::Label LBL_NumInsulations{this, "LBL_NumInsulations"};
    platform::ui::ComboBox CMB_NumInsulations{this, "CMB_NumInsulations"};
    platform::ui::Label LBL_InternalInsulation{this, "LBL_InternalInsulation"};
    platform::ui::Label LBL_Thickness{this, "LBL_Thickness"};
    platform::ui::ComboBox CMB_ThicknessUnits{this, "CMB_ThicknessUnits"};
    platform::ui::Label LBL_Conductivity{this, "LBL_Conductivity"};
    platform::ui::ComboBox CMB_ConductivityUnits{this, "CMB_ConductivityUnits"};
    platform::ui::Label LBL_ConvectionCoefficient{this, "LBL_ConvectionCoefficient"};
    platform::ui::ComboBox CMB_ConvectionCoefficientUnits{this, "CMB_ConvectionCoefficientUnits"};
    platform::ui::CommandButton BTN_LoadDefaultheatTransferData{this, "BTN_LoadDefaultheatTransferData"};
    // How the layers' resistances are computed: "Radial" (0) or "Linear" (1), as the geometry allows.
    platform::ui::Label LBL_Resistance{this, "LBL_Resistance"};
    platform::ui::ComboBox CMB_ResistanceGeometry{this, "CMB_ResistanceGeometry"};
    bool IsWallLayerCellEditable(int row, int col) const;
    bool IsWallLayerCellList(int row, int col) const;
    int CountInsulationLayers() const;
    // The one insulation layer of the models other than the convective one (layer 3 of the pipe).
    platform::ui::Frame FRM_Insulation{this, "FRM_Insulation"};
    platform::ui::Label LBL_InsulationType{this, "LBL_InsulationType"};
    platform::ui::ComboBox CMB_InsulationType{this, "CMB_InsulationType"};
    platform::ui::Label LBL_InsulationDataSource{this, "LBL_InsulationDataSource"};
    platform::ui::ComboBox CMB_InsulationDataSource{this, "CMB_InsulationDataSource"};
    platform::ui::Label LBL_InsulationDataName{this, "LBL_InsulationDataName"};
    platform::ui::ComboBox CMB_InsulationDataName{this, "CMB_InsulationDataName"};
    platform::ui::Label LBL_InsulationThickness{this, "LBL_InsulationThickness"};
    platform::ui::TextBox TXT_InsulationThickness{this, "TXT_InsulationThickness"};
    platform::ui::ComboBox CMB_InsulationThicknessUnits{this, "CMB_InsulationThicknessUnits"};
    NumberWithUnits insulationThickness{LBL_InsulationThickness, TXT_InsulationThickness, CMB_InsulationThicknessUnits,
                                        Units::DiameterUnits};
    // Conductivity sources: 0 "User Specified", 1 "Material Database", 2 "Insulation Database"; any other text
    // reads as 0. Convection sources: 0 "User Specified", 1 "Correlation".
    static std::string GetConductivitySourceText(int16_t code);
    static int16_t GetConductivitySourceType(const std::string& text);
    static std::string GetConvectionSourceText(int16_t code);
    static int16_t GetConvectionSourceType(const std::string& text);

    // --- design alerts tab ---
    platform::ui::Frame FRM_AvailableDL{this, "FRM_AvailableDL"};
    platform::ui::ComboBox CMB_AvailableDL{this, "CMB_AvailableDL"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_MinMaxDL{this, "OPT_MinMaxDL", {1, 2}};
    platform::ui::TextBox TXT_DLValue{this, "TXT_DLValue"};
    platform::ui::ComboBox CMB_DLUnits{this, "CMB_DLUnits"};
    platform::ui::CommandButton BTN_AddDL{this, "BTN_AddDL"};
    platform::ui::Label LBL_DefinedDL{this, "LBL_DefinedDL"};
    platform::ui::ListBox LST_DefinedDL{this, "LST_DefinedDL"};
    platform::ui::CommandButton BTN_RemoveDL{this, "BTN_RemoveDL"};

    // --- optional tab ---
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1}};
    platform::ui::CheckBox CHK_DisplayNumber{this, "CHK_DisplayNumber"};
    platform::ui::CheckBox CHK_DisplayName{this, "CHK_DisplayName"};
    platform::ui::CheckBox CHK_DisplaySize{this, "CHK_DisplaySize"};
    platform::ui::CheckBox CHK_DisplaySchedule{this, "CHK_DisplaySchedule"};
    platform::ui::TextBox TXT_DesignFactorPipe{this, "TXT_DesignFactorPipe"};
    platform::ui::TextBox TXT_DesignFactorPipeLosses{this, "TXT_DesignFactorPipeLosses"};
    platform::ui::TextBox TXT_DesignFactorHeatTransfer{this, "TXT_DesignFactorHeatTransfer"};
    platform::ui::TextBox TXT_ParallelPipes{this, "TXT_ParallelPipes"};
    platform::ui::Frame FRM_SizeDefaults{this, "FRM_SizeDefaults"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SizeDefaults{this, "OPT_SizeDefaults", {0, 1}};
    platform::ui::ComboBox CMB_PipeThickness{this, "CMB_PipeThickness"};
    platform::ui::Line LIN_Sample{this, "LIN_Sample"};
    platform::ui::Frame FRM_ColorDefaults{this, "FRM_ColorDefaults"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ColorDefaults{this, "OPT_ColorDefaults", {0, 1}};
    platform::ui::Frame FRM_PipeLineColor{this, "FRM_PipeLineColor"};
    platform::ui::Label LBL_PipeColor{this, "LBL_PipeColor"};
    platform::ui::CommandButton BTN_SetColors{this, "BTN_SetColors"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};
    platform::ui::Frame FRM_SpecialLosses{this, "FRM_SpecialLosses"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_UpstreamSpecialLoss{this, "OPT_UpstreamSpecialLoss",
                                                                                  {0, 1, 2}};
    platform::ui::Label LBL_AngleUpstream{this, "LBL_AngleUpstream"};
    platform::ui::TextBox TXT_AngleUpstream{this, "TXT_AngleUpstream"};
    platform::ui::CheckBox CHK_UseStaticDownstream{this, "CHK_UseStaticDownstream"};
    platform::ui::Label LBL_AngleDownstream{this, "LBL_AngleDownstream"};
    platform::ui::TextBox TXT_AngleDownstream{this, "TXT_AngleDownstream"};
    // Frames and labels of the optional tab's groups.
    platform::ui::Frame FRM_Display{this, "FRM_Display"};
    platform::ui::Frame FRM_SizeColor{this, "FRM_SizeColor"};
    platform::ui::Frame FRM_PipeLineSize{this, "FRM_PipeLineSize"};
    platform::ui::Label LBL_PipeThickness{this, "LBL_PipeThickness"};
    platform::ui::Label LBL_Sample{this, "LBL_Sample"};
    platform::ui::Frame FRM_Design{this, "FRM_Design"};
    platform::ui::ControlArray<platform::ui::Label> LBL_DesignFactor{this, "LBL_DesignFactor", {0, 1, 2}};
    platform::ui::Frame FRM_InitialFlow{this, "FRM_InitialFlow"};
    platform::ui::Frame FRM_ParallelPipes{this, "FRM_ParallelPipes"};
    platform::ui::Label LBL_ParallelPipes{this, "LBL_ParallelPipes"};
    platform::ui::TextBox TXT_InitialFlow{this, "TXT_InitialFlow"};
    platform::ui::ComboBox CMB_InitialFlowUnits{this, "CMB_InitialFlowUnits"};

    // --- optimization tab ---
    platform::ui::Frame FRM_Optimize{this, "FRM_Optimize"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Optimize{this, "OPT_Optimize", {0, 1}};
    platform::ui::Frame FRM_Cost{this, "FRM_Cost"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_IncludeCost{this, "OPT_IncludeCost", {0, 1, 2}};
    platform::ui::CheckBox CHK_ZeroInitialCost{this, "CHK_ZeroInitialCost"};
    platform::ui::Frame FRM_Linking{this, "FRM_Linking"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Linking{this, "OPT_Linking", {0, 1, 2, 3}};
    platform::ui::ComboBox CMB_LinkToPipe{this, "CMB_LinkToPipe"};
    platform::ui::ComboBox CMB_LinkDependentToPipe{this, "CMB_LinkDependentToPipe"};
    platform::ui::Label LBL_SizeRange{this, "LBL_SizeRange"};
    platform::ui::ListBox LST_SizeRanges{this, "LST_SizeRanges"};
    platform::ui::Label LBL_Constraints{this, "LBL_Constraints"};
    platform::ui::ListBox LST_Constraints{this, "LST_Constraints"};
    platform::ui::CommandButton BTN_OptSummary{this, "BTN_OptSummary"};
    platform::ui::CommandButton BTN_OptParameters{this, "BTN_OptParameters"};
    platform::ui::CommandButton BTN_SetPipeCost{this, "BTN_SetPipeCost"};
    platform::ui::Label LBL_CostDBDesc{this, "LBL_CostDBDesc"};
    platform::ui::ListBox LST_CostsInfo{this, "LST_CostsInfo"};
    platform::ui::CommandButton BTN_ZeroCostInfo{this, "BTN_ZeroCostInfo"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectConstraint{this, "BTN_SelectConstraint", {0, 1, 2}};

    // --- notes and status tabs ---
    platform::ui::TextBox TXT_Notes{this, "TXT_Notes"};
    platform::ui::CommandButton BTN_ClearText{this, "BTN_ClearText"};
    platform::ui::Label LBL_Undefined{this, "LBL_Undefined"};
    platform::ui::ListBox LST_Undefined{this, "LST_Undefined"};

    // --- operations other tabs and the tests use ---
    bool ValidatePipeDialog();
    void CollectPipeData();
    void ShowPipeData();
    int16_t GetSelectedGeometry() const;
    bool IsCatalogMaterialSelected() const;
    void CalculateHydraulicDiameter();
    NonCircularGeometry::Controls GeometryControls();
    bool HighlightOn() const { return highlight_; }
    bool EntriesValid() const { return entriesValid_; }
    // Copy Data From: the ticked data of another pipe (array index; 0 does nothing) or of this pipe as the parent
    // scenario holds it (its parent-scenario index) merged into the working copy, which is shown again.
    void CopyDataFromPipe(int16_t otherIndex, int16_t otherNumber);
    void CopyDataFromParentPipe(int16_t otherIndex);

private:
    // The model whose pipe the dialog edits.
    Model model_;
    // The copy list and the Copy Previous button (PipeForm_copy.cpp).
    void ConnectCopyCommands();
    // The dialog's layout, and the fixed captions, frames and legend of the fittings and optional tabs
    // (PipeForm_layout.cpp).
    void LayOutDialog();
    platform::ui::LayoutNode ModelPage();
    platform::ui::LayoutNode FittingsPage();
    platform::ui::LayoutNode OptionalPage();
    platform::ui::LayoutNode OptimizationPage();
    void Form_Initialize();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void Form_KeyDown(platform::ui::EventArgs& e);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void BTN_Jump_Click();
    void TXT_PipeNumber_LostFocus();
    void TAB_Specs_Click(int previousTab);
    void BTN_ClearText_Click();

    void CreateWorkingPipe();
    void LoadPipeIntoDialog();
    void ApplyReadOnlyMode();
    void ApplyTemplateMode();
    void ShowPipeStatus();
    void FillPipeNameCombo();
    void ValidatePipeNumber(bool& failed);
    void ToggleHighlight();
    void ApplyHighlight();
    // Stores the working copy into the model pipe (OK and a jump that leaves this pipe).
    void StorePipe(bool fromOk);
    void LBL_ConnectedJct_DblClick(int index);
    void LBL_ConnectedJct_MouseDown(int index, platform::ui::EventArgs& e);
    void FillCopyFromCombo();
    void ClearCopyFromChoice();
    bool IsJumpAllowed() const;
    // Runs the check of a box being left; a refusal makes the click that took the focus do nothing.
    void CheckOnLeave(platform::ui::TextBox& box, const std::function<void()>& check);
    bool ClickSwallowedByRefusal();
    platform::ui::TextBox* refusedBox_ = nullptr;

    // Pipe model tab (load, collect, handlers).
    void FillPipeFormLists();
    void LoadPipeModelData();
    void ApplyDefaultPipeMaterial();
    void CollectPipeModelData();
    void CMB_Material_Click();
    void CMB_Size_Click();
    void FillPipeTypeList();
    void CMB_Type_Click();
    void CMB_Geometry_Click();
    void CMB_InnerDiameterUnits_Click();
    void CMB_NonCylinderUnits_Click(int which);
    void CMB_FrictionType_Click();
    // Friction data sets of the selected catalog type.
    const CPipeType* SelectedCatalogType() const;
    void FillFrictionDataSetList();
    void OPT_FrictionDatabase_Click(int index);
    void CMB_FrictionDatabase_Click();
    void CMB_FrictionUnits_Click();
    void BTN_LoadDefaultFrictionDataSet_Click();
    void CHK_Scaling_Click();
    void TXT_InnerDiameter_LostFocus();
    void TXT_Friction_LostFocus();
    void TXT_InnerDiameter_KeyPress(platform::ui::EventArgs& e);
    void SetDiameterEditable(bool editable);
    // Selects a stored unit; one the list lacks is added first, so that a stored value never loses its unit.
    static void SelectStoredUnit(platform::ui::ComboBox& combo, const std::string& unit);

    // Heat transfer tab.
    void ShowHeatTransferData();
    void CollectHeatTransferData();
    void CMB_HeatTransferModel_Click();
    void CMB_TAmbUnits_Click();
    bool HasInternalInsulation() const;
    void UpdateHeatTransferTabIcon();
    void FillResistanceGeometryList();
    // True when the internal insulation does not fit inside the pipe's flow section.
    bool CheckInternalInsulationFit() const;
    // The simple insulation form (PipeForm_insulation.cpp).
    void ShowInsulationData(const CPipe& pipe);
    void CollectInsulationData(CPipe& pipe);
    void CopyInsulationToGrid();
    void CopyGridToInsulation();
    void FillInsulationTypeCombo();
    void SetupInsulationDataSources();
    void SetupInsulationDataNames();
    void SelectInsulationDataSource(int16_t source);
    void FillInsulationDataNames(int16_t source, const std::string& name);
    void CMB_InsulationType_Click();
    void CMB_InsulationDataSource_Click();
    void CMB_InsulationDataName_Click();
    // The entries of the source list for the current catalog choice and insulation library, in their order.
    std::vector<int16_t> InsulationSourceCodes() const;
    std::vector<std::string> InsulationDataNameEntries(int16_t source) const;
    void SetInsulationThicknessEnabled(bool on);
    void SelectPreferredInsulationUnits();
    void RefreshHighlighting();
    // Set by any change of the simple form or of the model: without one, OK keeps layer 3 as stored.
    bool insulationChanged_ = false;
    int16_t previousInsulationSource_ = 0;
    // What grid row 3 held as its conductivity while its source was "User Specified".
    std::string rememberedRow3Conductivity_;
    // The catalog material of the pipe model tab; nullptr for "(Unspecified)".
    const CPipeMaterial* SelectedCatalogMaterial() const;
    bool CatalogMaterialHasConductivity() const;
    // Wall-layer grid.
    void SetupHeatTransferGrid();
    void ShowWallLayers();
    void CollectWallLayers();
    void ShowWallLayerControls(bool on);
    void FillWallLayerUnitLists();
    void UpdateWallLayerCaptions();
    void UpdateInsulationLayerCount();
    void CMB_NumInsulations_Click();
    void GRD_HeatTransfer_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_HeatTransfer_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_HeatTransfer_AfterEdit(platform::ui::EventArgs& e);
    void GRD_HeatTransfer_StartEdit(platform::ui::EventArgs& e);
    void GRD_HeatTransfer_ComboCloseUp(platform::ui::EventArgs& e);
    void FillLayerThicknessFromCatalog(int row);
    void ApplyThicknessUnits();
    // The thickness in feet of a data set of the selected catalog type named as the grid shows it; 0 when none.
    float CatalogInsulationThicknessFeet(const std::string& dataSet) const;
    void HighlightWallLayerGrid();
    // Marks the cells edited from a list and shows their drop-down pictures.
    void MarkWallLayerListCells();
    // The colours, list marks and pictures after any change of the grid's cells.
    void RefreshWallLayerGrid();
    void FitWallLayerGrid();
    // Set by any change of the grid or its units: without one, OK keeps the layers exactly as stored.
    bool wallLayersChanged_ = false;
    bool showingLayers_ = false;
    int previousHeatModel_ = -1;

    // Fittings and losses tab.
    // Rebuilds the summary from the loss string; with writeTotal the box takes the summed K.
    void FillLossSummary(bool writeTotal);
    void TXT_TotalLosses_KeyDown(platform::ui::EventArgs& e);
    // Opens the fittings and losses dialog on the pipe's fittings and takes back its text and total K.
    void BTN_Losses_Click();
    void TXT_TotalLosses_LostFocus();
    void UpdateFittingsTabIcon();

    // Design alerts tab.
    struct DesignAlert {
        int16_t parameter = 0;
        int16_t minMax = 1;
        float value = 0;
        std::string units;
    };
    void FillAvailableDesignAlerts();
    void CMB_AvailableDL_Click();
    void BTN_AddDL_Click();
    void BTN_RemoveDL_Click();
    void AddDesignAlertToList(size_t k);
    void ShowDesignAlerts();
    void CollectDesignAlerts();
    void UpdateDesignAlertsTabIcon();
    std::vector<DesignAlert> alerts_;

    // Optimization tab.
    void ShowOptimizationData();
    void CollectOptimizationData();
    void ApplyOptimizationChoice();
    void ApplyCostControlsEnabled();
    void OPT_Linking_Click(int index);
    void CMB_LinkToPipe_Click();
    void BTN_SelectConstraint_Click(int index);
    void BTN_ZeroCostInfo_Click();
    void LST_SizeRanges_Click();
    // The size list of the pipe model tab: the chosen material's sizes, or only those of the chosen size range.
    void FillSizeListForSizeRange();
    // Restricts the catalog lists to the chosen size range, or lifts the restriction, keeping the pipe's choice
    // where the new lists still hold it.
    void RefreshCatalogForSizeRange();
    // The size range set that restricts the catalog lists now; 0 when none.
    int16_t RestrictingSizeRange();
    struct FrictionSelection {
        int option = -1;
        std::string dataSet, model, value, unit;
    };
    FrictionSelection RememberFrictionSelection();
    void RestoreFrictionSelection(const FrictionSelection& remembered);
    // What the pipe model tab shows of the cross-section and its friction, as the size range refresh remembers it.
    struct CatalogChoice {
        FrictionSelection friction;
        int32_t geometry = 0;
        std::string diameter, diameterUnit, dim1, dim1Unit, dim2, dim2Unit;
        bool catalog = false;
        std::string material, size, type;  // the type as its schedule name
    };
    CatalogChoice RememberCatalogChoice();
    // The engineer's choice from before a size range restricted the lists, and the member the restriction put in
    // its place: leaving the range while that member still stands gives the engineer's choice back.
    std::optional<CatalogChoice> beforeSizeRange_;
    std::string imposedBySizeRange_;
    void RefreshOptimizationTabIcon();
    // Opens the cost application manager on a scratch copy of the working pipe and takes its costs back.
    void BTN_SetPipeCost_Click();
    // The Pipe Optimization Parameters dialog over this one; the set lists are read again afterwards.
    void BTN_OptParameters_Click();
    // Set by any change of the tab: without one, OK keeps the pipe's optimization fields as stored.
    bool optimizationChanged_ = false;

    // Optional tab.
    void ShowOptionalData();
    void CollectOptionalData();
    void OPT_SizeDefaults_Click(int index);
    void OPT_ColorDefaults_Click(int index);
    void UpdateOptionalTabIcon();
    void BTN_SetColors_Click();

    int32_t formUsage_ = 0;
    bool entriesValid_ = false;
    bool highlight_ = false;
    bool loading_ = false;
    // The stored material, size and type were not found in the connected databases and are kept as stored.
    bool storedChoiceKept_ = false;
    bool diameterChanged_ = false;
    std::string lossString_;
    // What the length box showed when the pipe was loaded: a length left as it was keeps the pipe's segments.
    std::string shownLength_;
    std::string shownLengthUnits_;
    // Unit texts selected before the current ones, for the conversions of catalog and computed values.
};
