// The code every junction dialog shares: the name tables and small helpers, the input checks, the common junction
// data, junction lists, icons and library components, and the data tables' import, copy and paste. The dialog is
// handed in and its controls are reached by their names; a dialog that lacks a control is left alone there.
#pragma once

#include "model/pipes/Junction_correlations.h"
#include "ui/common/JunctionDialog.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;
class CRawDataSet;
class Model;

namespace Units {
struct UnitsModelModuleState;
}

namespace platform::graph {
class GraphControl;
}
namespace platform::ui {
class ComboBox;
class Form;
class TabDialog;
class TextBox;
}  // namespace platform::ui

namespace Junction {

// --- name tables ---

// 1 "Polynomial", -2 "Variable K", 2 "Interpolated X-Y Data", -4 "Pressure Ratio"; "" otherwise.
std::string GetCurveFitTypeText(int16_t code);
// Code 0: "Polynomial" and "Interpolated X-Y Data"; any other code: that code's entry only. Item data = code.
void FillCurveFitTypeList(platform::ui::ListControl& list, int16_t code, bool selectFirst);
// 0 "Infinite", 1 "Finite Open", 2 "Finite".
std::string GetTankTypeText(int16_t code);
// Flow parameter 0 volumetric, 1 mass, 2 velocity, 3 Reynolds number, 99 the generic name; form 0 long, 1 short.
std::string GetFlowParameterText(int16_t code, int16_t form);
// Kind 0 head, 1 pressure; sense 0 loss, 1 rise; form 0 long, 1 short; suction flag -1 the suction requirement.
std::string GetNPSHText(int16_t kind, int16_t sense, int16_t form, int16_t suctionFlag);
// Quantity 0 efficiency, 1 power; form 0 long, 1 short.
std::string GetCompressorCurveText(int16_t quantity, int16_t form);
std::string GetHexConfigurationText(int16_t code);
// The configurations the heat-exchanger dialog offers (all named ones but 9).
bool IsHexTypeWithArea(int16_t code);
// The drop-down list of a curve-constants cell: kind 1 flow parameter (limit -1: the first two), 2 flow units
// by flow type, 3 pressure parameter, 4 pressure units by pressure type, 6 heat-rate units (the units those of
// `units`); entries joined by "|".
std::string BuildParameterChoiceText(const Units::UnitsModelModuleState& units, int16_t kind, int16_t code,
                                     int16_t limitFlag);

// --- small helpers ---

// Mode 0 the volumetric, 1 the mass flow units; other modes do nothing.
void FillFlowUnitsCombo(const Units::UnitsModelModuleState& units, int16_t mode, platform::ui::ComboBox& combo);
// Mode 0 the length units (head), 1 the pressure units, with the preferred unit selected when listed.
void FillInitialValueUnitsCombo(const Units::UnitsModelModuleState& units, int16_t mode, platform::ui::ComboBox& combo,
                                bool unused = false);
// Selects the entry of that text (without regard to case); false, with the selection kept, when there is none.
bool SelectListedUnit(platform::ui::ComboBox& combo, const std::string& text);
void LoadElevationControls(const Units::UnitsModelModuleState& families, platform::ui::TextBox& box,
                           platform::ui::ComboBox& units, float elevation, const std::string& unitText);
// "Name RPM=1750" gives "Name" and "RPM=1750"; a text without "RPM=" stays and the rest is empty.
void SplitRpmText(std::string& text, std::string& rest);
std::string TextBeforeTab(const std::string& text);
// Replaces the last digit of an icon key by the rotation.
void SetIconKeyRotation(std::string& iconKey, int16_t rotation);
bool IsJunctionSelected(const Model& model, int16_t jctIndex);
// 25 -> 3, 50 -> 2, 75 -> 1, any other -> 0 (100 %).
int IconSizePercentToIndex(int percent);
// Red 0, green 255, blue 255.
int32_t GetHighlightBackColor();
// True when the main window's "Highlight in Pipe and Jct Windows" option is off.
bool IsPreferenceFlagOff();

// The equation form of a curve: for a polynomial (fit type 1) "dH = a + bQ + cQ^2 ..." up to the order (0 to 4)
// in the flow symbol of the flow option (0 "Q", 1 "m'", 2 "V", 3 "Re") and the symbol of the pressure option
// (0 "dH", 1 "dP", 4 "Cv", 6 "Heat Rate"); a Cv curve (4) is against the pressure difference the first code
// names (0 "dH", 1 "dP"). For X-Y data (fit type 2) the interpolated form "dH = f(Q)" with the data named; for
// a variable K (fit type -2) "K = a + bQ + cQ^2 + dQ^e". Empty for other fit types.
std::string CurveEquationText(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order);
// Shows that form in the picture ("equation:" and the form); a pressure-ratio curve hides the picture, and a
// combination without a form leaves it as it was.
void ShowCurveEquation(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order,
                       platform::ui::Image& picture);

// The curve a dialog's type object holds, as the curve tab shows it: fit type (1 polynomial, -2 variable K,
// 2 X-Y data, -4 pressure ratio), constants, X and Y parameters with their units, and the X-Y data (the dialog's
// temporary set while it is edited, else the junction's shared set).
struct ComponentCurve {
    int16_t CurveFitType = 0;
    std::vector<float> Constants;
    int16_t FlowType = 0;
    std::string FlowUnits = "None";
    int16_t PressureType = 1;
    std::string PressureUnits = "None";
    const CRawDataSet* Data = nullptr;
    bool DataIsTemporary = false;
    float MaxGraphX = 0;
};
// What 0 draws the equation, graph and constants grid; what 2 only the graph. Units left "None" take the preferred ones,
// which are handed back in the curve.
void ShowComponentCurve(const Model& model, platform::ui::Form& dialog, ComponentCurve& curve, int16_t what);
// Marks the drop-down cells (column 1 of rows whose row data is 1 to 4) of a constants grid with cell data 1.
void MarkConstantsGridListCells(platform::ui::Grid& grid);
void ApplyCurveGraphDefaults(platform::graph::GraphControl& graph);
void ApplyCurveGraphSeriesStyles(platform::graph::GraphControl& graph, int16_t firstSet);

// --- input checks: a refused entry sets `failed` (never clears it), is told and gets the focus ---

void ValidateJctNumberText(JunctionDialog& dialog, bool& failed);
void ValidatePressureText(platform::ui::TextBox& box, platform::ui::ComboBox& units, const std::string& name,
                          bool& failed);
void ValidatePressureTextRelief(platform::ui::TextBox& box, platform::ui::ComboBox& units, const std::string& name,
                                bool& failed);
void ValidateTemperatureText(platform::ui::TextBox& box, platform::ui::ComboBox& units, bool& failed);
// An elevation that is not a number would be stored as 0 without a word: it is refused instead.
void ValidateElevationText(JunctionDialog& dialog, bool& failed);
void ValidateInitialPressureText(JunctionDialog& dialog, bool& failed);
void ValidateInitialTemperatureText(JunctionDialog& dialog, bool& failed);

// --- common data ---


void LoadJctDialogCommonData(JunctionDialog& dialog);
void ApplyJctDialogCommonData(JunctionDialog& dialog);
// After OK: model status, icon, raw-data references, definition and the redraw of the model's junction `jctIndex`.
void UpdateJctAfterEdit(const Model& model, int16_t jctIndex);
void UpdateNotesTabIcon(platform::ui::TabDialog& tabs, const std::string& notes);
void UpdateOptimizationTabIcon(platform::ui::TabDialog& tabs, int16_t optimize, int16_t cost, int16_t constraints);
void FillCostInfoList(platform::ui::ListControl& list, const CJctCommon& jct);
// The junction with the next higher number (positive index) or next lower number (negated index), wrapping.
int16_t GetNextJctIndexByNumber(const Model& model, int16_t signedJctIndex);
void ShowConnectedPipes(JunctionDialog& dialog, bool baseAreaLabel);
// The model's default elevation, in its default unit, where its preferences ask for one.
void ApplyDefaultElevationUnits(const Model& model, platform::ui::ComboBox& units, platform::ui::TextBox& elevation);
int16_t CountJctsWithOptimizeFlag(const Model& model);

// --- junction lists, icons and library components ---

// The array index of the junction numbered `jctNumber` among the records of the parent of `model`'s current
// scenario; 0 when that scenario has no parent or the parent does not hold the junction.
int16_t ParentJunctionIndex(const Model& model, int16_t jctNumber);
void FillJunctionList(const Model& model, platform::ui::ListControl& list, int16_t jctType, bool selectSelected,
                      int16_t leaveOut, bool itemDataIsNumber, bool directionalOnly, bool clear, bool addTypeName);
void FillJctNameCombo(JunctionDialog& dialog);
void FillJctTypeCombo(const Model& model, platform::ui::ComboBox& combo, bool allEntry);
int16_t CountAvailableJctTypes(const Model& model, std::vector<std::string>& names, std::vector<int16_t>& codes,
                               bool presentOnly, bool sort);
int16_t GetJctIconKey(int16_t jctType, int16_t iconIndex, int16_t rotation, const std::string& setName);
int16_t GetIconChoiceNumber(const std::string& keyText);
int16_t GetIconNumberFromKey(const std::string& keyText);
// Source 0 the icon pictures, 1 the toolbox picture of the type; a missing picture falls back to another
// rotation, then to variant 1, then to the toolbox picture; the icon index and rotation that worked come back.
void LoadJctIconPicture(platform::ui::Image& image, int16_t source, int16_t jctNumber, int16_t jctType,
                        int16_t& iconIndex, int16_t& rotation);
bool ChooseJctIcon(JunctionDialog& dialog, CJctCommon& working);
void FillCustomComponentCombo(platform::ui::ComboBox& combo, int16_t jctType);
void ClearCustomComponentChoice(platform::ui::ComboBox& combo);

// The program's icon pictures (our own drawings), by icon key; empty when a key has no picture.
class IconResources {
public:
    virtual ~IconResources() = default;
    virtual std::string IconPicture(int16_t key) = 0;
    virtual std::string ToolboxPicture(int16_t jctType) = 0;
};

// --- loss-model controls ---

// 0 "Default - Upstream Pipe", 1 "Downstream Pipe", 2 "User Specified Area", 3 "User Specified Diameter".
std::string GetBaseAreaTypeText(int16_t code);
void FillBaseAreaTypeCombo(platform::ui::ComboBox& combo);
// Lays out GRD_LossMultiplier: diameter and loss multiplier, the value column (headed by `valueName`), the second
// pair and the valve columns as asked; the value columns are shaded as optional data.
void SetupLossMultiplierGrid(JunctionDialog& dialog, bool showValue, const std::string& valueName, bool secondPair,
                             bool valveColumns);
// Fills a multiplier column as value / the value of the row whose multiplier reads "1"; without such a row with a
// value other than 0 the user is told and nothing changes.
void CalcLossMultipliers(platform::ui::Grid& grid, const std::string& word, int multiplierColumn, int valueColumn);
void UpdateBaseAreaLabel(JunctionDialog& dialog);
// The chosen base area over the flow area of connected pipe 1 (1 without that pipe).
float GetBaseAreaFromDialog(JunctionDialog& dialog);
// The "Get Nominal Diameter..." button: a catalog inner diameter, in the table's diameter unit, into the current
// cell of the diameter column, picked in the Nominal Diameter window opened on the upstream pipe's material.
// Without an upstream pipe the window starts on the pipe entered last, or on "Steel" when `fromLastPipe` is false.
void InsertDiameterFromMaterial(JunctionDialog& dialog, bool fromLastPipe = true);
// Mode 0 the constant-loss entry, 1 the curve-data button.
void SetLossConstantsControls(JunctionDialog& dialog, int16_t mode);

// --- transient events ---

std::string GetEventParameterText(const Model& model, int16_t code, bool onlyIfPresent);
bool IsEventParameterOffered(int16_t code);
std::string GetEventOperatorText(int16_t code);
std::string GetValveStateText(int16_t code, bool controlValve);
// The offered event types whose junctions the model holds (item data = code), "Pressure Static at Pipe" chosen.
void FillEventParameterCombo(const Model& model, platform::ui::ComboBox& combo);
void FillEventOperatorCombo(platform::ui::ComboBox& combo);
void FillValveStateCombo(platform::ui::ComboBox& combo, bool controlValve);
void FillInletOutletCombo(platform::ui::ComboBox& combo);
// Arranges and fills the controls of event `eventIndex` (0 or 1) of a dialog for an event parameter code.
void SetupTransientEventPanel(const Model& model, platform::ui::Form& dialog, int16_t code, int16_t eventIndex);
// Asks for a time offset and adds it to the times of the table, down to its first empty time.
void AskTimeOffset(platform::ui::Grid& grid, platform::ui::Form* owner);

// The "Graph Parameter" window that shows a transient table of a model's junction: its points, titled by the
// table's two headings.
class QuickGraphWindow {
public:
    virtual ~QuickGraphWindow() = default;
    virtual void ShowTransientData(const Model& model, platform::ui::Form& over, const CRawDataSet& data,
                                   const std::string& xTitle, const std::string& yTitle) = 0;
};
// Shows a junction's transient set (the table's data) over the dialog, titled by the grid's headings.
void ShowTransientDataGraph(const Model& model, platform::ui::Form& dialog, const CRawDataSet* data,
                            const platform::ui::Grid& grid);

// --- data tables ---

// The file dialog, the data-format window and the import into the grid.
void ImportGridDataFromFile(platform::ui::Grid& grid, int helpContext = 0);
// Reads a text file into rows 1.. of the grid, valuesPerLine values per line into columns 1..n, up to the row
// limit (-1: the preferred grid row count + 1). Status 0 on success, -1 with a warning on failure.
void ImportDataFileIntoGrid(platform::ui::Grid& grid, const std::string& fileName, int32_t separator,
                            bool ignoreFirstLine, int16_t& status, int valuesPerLine, int rowLimit);
void CopyGridToClipboard(platform::ui::Grid& grid);
void PasteClipboardIntoGrid(platform::ui::Grid& grid);
// The row data of the row at a height (twips from the grid's top); 0 below the last row.
int32_t GetGridRowDataAtY(const platform::ui::Grid& grid, float y);

}  // namespace Junction
