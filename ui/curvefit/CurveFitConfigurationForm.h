// "Curve Fit": the one dialog in which a curve is entered as a table of points and fitted as a polynomial or
// kept as X-Y data. This is its frame for the single-data-set modes (junction loss, pressure-ratio valve,
// heat rate, relief-valve Cv): the table, the fit, the constants table, the graph limits, Update, OK and
// Cancel, the unit options with the headings they write, and the table tools.
#pragma once

#include "foundation/CRawDataSet.h"
#include "ui/curvefit/CurveFitCallers.h"
#include "ui/curvefit/CurveFitMath.h"

#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"
#include "foundation/ButtonFlashPreferences.h"
#include "model/compressors/CCompressorConfiguration.h"

#include <memory>

class CJctCompressor;
#include "model/pipes/ThermalProperties.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Units {
struct UnitsModelModuleState;
}

// What the dialog edits.
enum class CurveFitMode : int16_t {
    Compressor = 1,
    JunctionLoss = 2,
    PipeMaterial = 4,
    Insulation = 5,
    PressureRatioValve = 6,
    HeatRate = 7,
    ReliefValveCv = 8,
};

// Curve-fit type codes of every curve owner.
namespace CurveFitType {
inline constexpr int16_t Polynomial = 1;
inline constexpr int16_t InterpolatedXY = 2;
inline constexpr int16_t VariableK = -2;
inline constexpr int16_t PressureRatio = -4;
}  // namespace CurveFitType

class CurveFitConfigurationForm : public platform::ui::Form {
public:
    explicit CurveFitConfigurationForm(const Units::UnitsModelModuleState& units);

    // Dialog state read and written by the opening and transfer operations of the callers.
    int16_t DialogMode = 0;
    int16_t ConfigurationMethod = 2;
    int16_t ConfigurationStatus = 0;
    bool FitCalledFromAccept = false;
    bool GraphCustomized = false;
    int16_t NumConfigs = 0;
    // A junction loss given as variable K (its curve is K against the flow parameter).
    bool VariableKLoss = false;
    CRawDataSet RawDataObj;
    float GraphMaxX = -1.0f;
    float GraphMinX = -1.0f;
    std::string ObjectName;
    // The type name printed under a graph: the opening operation's junction or "Compressor/Fan".
    std::string JunctionTypeName;
    int HelpContextID = 0;
    // The base unit of the valve Cv family, shown in the Cv heading of the relief-valve mode.
    std::string CvBaseUnit;

    // Constant sets k = 1, 2 (index 0 unused).
    std::array<int16_t, 3> CurveFitTypes{};
    std::array<int16_t, 3> NumConstants{};
    std::array<std::array<float, CurveFitMath::kMaxConstants>, 3> Constants{};
    float& Constant(int i, int k) { return Constants[static_cast<size_t>(k)][static_cast<size_t>(i)]; }

    // Tab 0 data entry, 1 optional data, 2 to 6 one graph each.
    platform::ui::TabDialog TAB_Data{this, "TAB_Data", 7};
    platform::ui::Grid GRD_Data{this, "GRD_Data"};
    platform::ui::Grid GRD_Constants{this, "GRD_Constants"};
    platform::ui::Label LBL_CurveFitType{this, "LBL_CurveFitType"};
    platform::ui::ListBox LST_CurveFitType{this, "LST_CurveFitType"};
    platform::ui::Label LBL_CurveFitComponents{this, "LBL_CurveFitComponents"};
    platform::ui::ListBox LST_CurveFitComponents{this, "LST_CurveFitComponents"};
    platform::ui::ComboBox CMB_CurveOrder{this, "CMB_CurveOrder"};
    platform::ui::Label LBL_CurveOrder{this, "LBL_CurveOrder"};
    // The equation form of the chosen fit type and order.
    platform::ui::Image IMG_Equation{this, "IMG_Equation"};
    platform::ui::CommandButton BTN_PerformCurveFit{this, "BTN_PerformCurveFit"};
    platform::ui::Label LBL_ConfigurationStatus{this, "LBL_ConfigurationStatus"};
    platform::ui::Label LBL_OptionalData{this, "LBL_OptionalData"};
    platform::ui::Frame FRM_Flow{this, "FRM_Flow"};
    platform::ui::Frame FRM_PressureParameters{this, "FRM_PressureParameters"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Flow{this, "OPT_Flow", {0, 1, 2, 3}};
    platform::ui::ComboBox CMB_FlowUnits{this, "CMB_FlowUnits"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Pressure{this, "OPT_Pressure", {0, 1}};
    platform::ui::ComboBox CMB_PressureUnits{this, "CMB_PressureUnits"};
    platform::ui::Label LBL_RawData{this, "LBL_RawData"};
    platform::ui::CommandButton BTN_CreateQuadratic{this, "BTN_CreateQuadratic"};
    platform::ui::Frame FRM_EffPower{this, "FRM_EffPower"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_EffPower{this, "OPT_EffPower", {0, 1}};
    platform::ui::ComboBox CMB_EffPowerUnits{this, "CMB_EffPowerUnits"};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_MaxAxisValue{this, "TXT_MaxAxisValue", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::Label> LBL_MaxAxisValue{this, "LBL_MaxAxisValue", {0, 1, 2}};
    // Graph 0 the combined compressor graph, 1 and 2 the graphs of parameters 1 and 2.
    platform::ui::ControlArray<platform::graph::Graph> GRA_Curve{this, "GRA_Curve", {0, 1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Graph{this, "BTN_Graph", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_PrintGraph{this, "BTN_PrintGraph", {0, 1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_CustomGraph{this, "BTN_CustomGraph", {0, 1, 2, 3, 4}};
    platform::ui::CommandButton BTN_Accept{this, "BTN_Accept"};
    platform::ui::CommandButton BTN_EditGrid{this, "BTN_EditGrid"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // Used for the import when the main window offers no common dialog.
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};
    // Compressor configurations.
    platform::ui::Frame FRM_ConfigurationMethod{this, "FRM_ConfigurationMethod"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ConfigurationMethod{this, "OPT_ConfigurationMethod", {0, 1}};
    platform::ui::Label LBL_ConfigsDefined{this, "LBL_ConfigsDefined"};
    platform::ui::TreeView TVW_PumpConfigs{this, "TVW_PumpConfigs"};
    platform::ui::CommandButton BTN_Create{this, "BTN_Create"};
    platform::ui::CommandButton BTN_Delete{this, "BTN_Delete"};
    platform::ui::Timer TIM_ButtonFlash{this, "TIM_ButtonFlash"};
    platform::ui::Frame FRM_Optional{this, "FRM_Optional"};
    platform::ui::Label LBL_ConfigName{this, "LBL_ConfigName"};
    platform::ui::TextBox TXT_ConfigName{this, "TXT_ConfigName"};
    platform::ui::Label LBL_RPM{this, "LBL_RPM"};
    platform::ui::ComboBox CMB_RPM{this, "CMB_RPM"};
    platform::ui::Label LBL_ImpellerDia{this, "LBL_ImpellerDia"};
    platform::ui::ComboBox CMB_ImpellerDia{this, "CMB_ImpellerDia"};
    platform::ui::ComboBox CMB_ImpellerDiaUnits{this, "CMB_ImpellerDiaUnits"};
    platform::ui::Frame FRM_Runout{this, "FRM_Runout"};
    platform::ui::TextBox TXT_RunoutFlowRate{this, "TXT_RunoutFlowRate"};
    platform::ui::Label LBL_RunOutUnits{this, "LBL_RunOutUnits"};
    platform::ui::Frame FRM_BEP{this, "FRM_BEP"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_BEP{this, "OPT_BEP", {0, 1}};
    platform::ui::TextBox TXT_BEP{this, "TXT_BEP"};
    platform::ui::Label LBL_BEPUnits{this, "LBL_BEPUnits"};

    // Pipe material and insulation properties.
    platform::ui::Frame FRM_Independent{this, "FRM_Independent"};
    platform::ui::Label LBL_MaxTemp{this, "LBL_MaxTemp"};
    platform::ui::TextBox TXT_MaxTemp{this, "TXT_MaxTemp"};
    platform::ui::Label LBL_MinTemp{this, "LBL_MinTemp"};
    platform::ui::TextBox TXT_MinTemp{this, "TXT_MinTemp"};
    platform::ui::ComboBox CMB_TemperatureUnits{this, "CMB_TemperatureUnits"};
    platform::ui::Frame FRM_PipeDensity{this, "FRM_PipeDensity"};
    platform::ui::TextBox TXT_MaterialDensity{this, "TXT_MaterialDensity"};
    platform::ui::ComboBox CMB_MaterialDensityUnits{this, "CMB_MaterialDensityUnits"};
    platform::ui::CommandButton BTN_DensityConversion{this, "BTN_DensityConversion"};
    platform::ui::Grid GRD_ParameterUnits{this, "GRD_ParameterUnits"};
    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::TextBox TXT_Name{this, "TXT_Name"};

    // The working material or insulation; the caller's object is never touched.
    std::shared_ptr<CThermalProperties> WorkingProperties;
    int16_t InsulationEditMode = 0;
    void ShowPipeMaterialData(platform::ui::Form& owner, const CThermalProperties& material, int16_t geometry);
    void ShowInsulationPropertyData(platform::ui::Form& owner, const CInsulation& insulation, int16_t editMode);
    void BTN_DensityConversion_Click();

    // The dialog's copies of the compressor's configurations, 1-based through the accessors.
    std::vector<CCompressorConfiguration> Configs;
    std::vector<std::shared_ptr<CRawDataSet>> ConfigRawDataSets;
    std::vector<int16_t> OrigainalConfigIndexes;
    int16_t CurrentConfigIndex = 0;
    std::string FormObjectName;

    // `rawData` is the raw data sets of the compressor's model, where its configurations' data sets are, and
    // `flowTolType` that model's flow tolerance type, by which the graph's end is searched on a curve fit.
    void ShowPumpData(platform::ui::Form& owner, const std::string& junctionName, CJctCompressor& compressor,
                      CRawDataManager* rawData, int16_t flowTolType);
    void XferPumpDataFromForm(CJctCompressor& compressor);
    int16_t NewConfigNumber(int16_t configNum) const;
    int16_t OrigainalConfigIndex(int i) const;
    std::shared_ptr<CRawDataSet> ConfigRawData(int i) const;
    void AddPumpConfig(const CJctCompressor& compressor, const CRawDataManager* rawData, int16_t configNum);
    void BuildConfigurationTree();
    void HighlightCurrentConfig(bool selectConfig);
    void LoadConfigurationIntoForm();
    bool CheckEfficiencyData(bool showMessages);
    void StoreRunoutAndBEP();
    void BTN_Create_Click();
    // Draws the eye to Create: on starts the flashing unless it runs; any other call stops it.
    void StartCreateButtonFlash(bool on);
    void TIM_ButtonFlash_Timer();
    int CreateFlashCount() const { return createFlashCount_; }
    void BTN_Delete_Click();

    // Arranges the dialog for one of the single-data-set modes: the opening operations of the callers run it
    // with IsLoading set, then fill the table, the constants and the units.
    // The opening operations of the junction dialogs: each loads the caller's curve and shows the dialog
    // modally; after OK the caller runs the matching transfer.
    void ShowJctData(CurveFitJunctionDialog& caller);
    void ShowSpecialValveData(CurveFitJunctionDialog& caller);
    void ShowReliefValveData(CurveFitJunctionDialog& caller);
    void ShowHexHeatRateData(CurveFitJunctionDialog& caller);
    void XferJctDataFromForm(CurveFitJunctionDialog& caller);
    void XferHexHeatRateDataFromForm(CurveFitJunctionDialog& caller);
    // Set in the relief-valve mode when the caller's loss option is "&Cv (Variable)".
    bool VariableCvLoss = false;

    void ArrangeForMode(CurveFitMode mode, const std::vector<int16_t>& curveFitTypes);
    void SelectCurveFitType(int16_t code);

    int GetDataGridColumnCount() const;
    void SetDataGridHeadings();
    void LayoutDataGrid();
    void ClearDataGrid();
    // Paints the optional data columns light green (the compressor's efficiency or power column).
    void MarkOptionalColumns();
    void FillConstantsGrid();
    void SetConfigurationStatus(int16_t status);
    std::vector<CurveFitMath::CurvePoint> GetColumnDataPoints(int column) const;
    bool DataExists(int dataType, int n = 0) const;
    double GetGraphMaxX(int16_t numConstants);
    double GetGraphMinX();
    std::string EquationString() const;
    // Redraws the graphs of parameter d (0 or -1: all).
    void UpdateCurveGraphs(int d);
    void SetGraphXAxisTitles();
    void SetGraphYAxisTitle(int dataType, bool redraw);
    int16_t SelectedCurveFitType() const;
    // Draws the equation form for the mode, the chosen fit type and order; hidden where the mode has none.
    void UpdateEquationPicture();

    void PasteClipboardIntoTable(platform::ui::Grid& grid);
    void CopyTableToClipboard(platform::ui::Grid& grid);
    void ConfirmAndClearTable();
    void ConfirmAndClearAllData();
    void ImportTableFromFile();

    void BTN_PerformCurveFit_Click();
    void BTN_PrintGraph_Click(int index);
    void BTN_Accept_Click();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void ABR_Local_Click(int toolId);

private:
    void layOutDialog();
    // The tabs, their captions and the groups the mode uses; the opening operations show the rest.
    void ShowPartsOfMode(CurveFitMode mode);
    void ShowResultGraph();
    // A graph's tab stands only while a curve on it has data to draw; tabs the mode does not use stay hidden.
    void ShowGraphTabsWithData();
    // The run-out and best-efficiency-point values are flows in the units of the flow list.
    void SetFlowUnitLabels();
    // The configuration tree and its buttons, shown for multiple configurations only.
    void ShowConfigurationTree(bool shown);
    int createFlashCount_ = 0;
    // The compressor dialog the configurations come from, while ShowPumpData loads them.
    const CurveFitCompressorDialog* pumpDialog_ = nullptr;
    // The raw data sets of the model of the compressor shown, whose references the configurations written back drop.
    CRawDataManager* pumpRawData_ = nullptr;
    int16_t pumpFlowTolType_ = 0;
    void Form_Initialize();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void Form_KeyDown(platform::ui::EventArgs& e);
    void LST_CurveFitType_Click();
    void CMB_CurveOrder_Click();
    void OPT_Flow_Click(int index);
    void OPT_Pressure_Click(int index);
    void OPT_EffPower_Click(int index);
    void TXT_MaxAxisValue_Change(int index);
    void GRD_Data_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_Constants_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_Constants_ValidateEdit(platform::ui::EventArgs& e);
    void BTN_EditGrid_Click();
    void BTN_CreateQuadratic_Click();

    int NumParameters() const;
    void DrawCurveGraph(int graph);
    bool ParameterSelected(int d) const;
    void DeselectParameter(int d);
    void AcceptCompressorConfiguration();
    bool CloseMultipleConfigurations();
    void ClearConfigurationEntry();
    void EnableConfigurationEntry(bool on);
    void OPT_ConfigurationMethod_Click(int index);
    void TVW_PumpConfigs_NodeClick(int node);
    void ConfigurationDetailChanged();
    void OpenForProperties(platform::ui::Form& owner, const CThermalProperties& source, bool load, CurveFitMode mode);
    bool CheckPropertyData();
    void CMB_TemperatureUnits_Click();
    void GRD_ParameterUnits_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_ParameterUnits_ComboCloseUp(platform::ui::EventArgs& e);
    void OpenForJunction(CurveFitJunctionDialog& caller, CurveFitMode mode);
    void FillDataGridFromRawData();
    void SetRawDataUnits();
    void CopyTableToRawData();
    void BlankNonNumericCells();
    double LargestTableX() const;
    int16_t SelectedFlowOption() const;
    int16_t SelectedPressureOption() const;
    std::string FlowSymbol() const;
    std::string PressureSymbol() const;

    bool copyingAxisText_ = false;

    // The unit families of the model the window is for: its unit lists offer their shown units.
    const Units::UnitsModelModuleState& units_;
};
