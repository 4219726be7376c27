// Text helpers and grid tools shared by the junction, compressor and curve-fit dialogs.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Junction {

// 1 "Polynomial", -2 "Variable K", 2 "Interpolated X-Y Data", -4 "Pressure Ratio"; "" otherwise.
std::string GetCurveFitTypeText(int16_t code);
// Code 0: "Polynomial" and "Interpolated X-Y Data"; any other code: that code's entry only. Item data = code.
void FillCurveFitTypeList(platform::ui::ListControl& list, int16_t code, bool selectFirst);
// Suction flag 0: "Head"/"Pressure" + " Loss" (kind 0) / " Rise" (kind 1), symbols "dH"/"dP"; suction flag
// -1: the net positive suction head or pressure required, symbols "NPSHR"/"NPSPR".
std::string GetNPSHText(int16_t pressureCode, int16_t kind, bool symbol, int16_t suctionFlag);
// "Efficiency"/"Power", short "Eff."/"Power".
std::string GetCompressorCurveText(int16_t option, bool shortForm);
// "Volumetric Flow Rate"/"Mass Flow Rate", symbols "Q"/"m' ".
std::string GetFlowParameterText(int16_t flowType, bool symbol);
bool AnyNonZero(int count, const std::vector<float>& values);
// 25 -> 3, 50 -> 2, 75 -> 1, any other -> 0 (100 %).
int IconSizePercentToIndex(int percent);
int32_t GetHighlightBackColor();

// The equation form of a curve: for a polynomial (fit type 1) "dH = a + bQ + cQ^2 ..." up to the order (0 to 4)
// in the flow symbol of the flow option (0 "Q", 1 "m'", 2 "V", 3 "Re") and the symbol of the pressure option
// (0 "dH", 1 "dP", 4 "Cv", 6 "Heat Rate"); a Cv curve (4) is against the pressure difference the first code
// names (0 "dH", 1 "dP"). For X-Y data (fit type 2) the interpolated form "dH = f(Q)" with the data named; for
// a variable K (fit type -2) "K = a + bQ + cQ^2 + dQ^e". Empty for other fit types.
std::string CurveEquationText(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order);
// Shows that form in the picture ("equation:" and the form); an empty form clears the picture.
void ShowCurveEquation(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order,
                       platform::ui::Image& picture);

// Reads a text file into rows 1.. of the grid, valuesPerLine values per line into columns 1..n, up to the row
// limit (-1: the preferred grid row count + 1). Status 0 on success, -1 with a warning on failure.
void ImportDataFileIntoGrid(platform::ui::Grid& grid, const std::string& fileName, int32_t separator,
                            bool ignoreFirstLine, int16_t& status, int valuesPerLine, int rowLimit);

}  // namespace Junction
