#include "ui/common/Junction.h"

#include "ui/common/DataFileLines.h"

#include "foundation/AppGlobals.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"

#include "platform/Prompt.h"

#include <fstream>
#include <filesystem>

namespace Junction {

std::string GetCurveFitTypeText(int16_t code) {
    switch (code) {
        case 1: return "Polynomial";
        case -2: return "Variable K";
        case 2: return "Interpolated X-Y Data";
        case -4: return "Pressure Ratio";
        default: return "";
    }
}

void FillCurveFitTypeList(platform::ui::ListControl& list, int16_t code, bool selectFirst) {
    list.Clear();
    const std::vector<int16_t> codes = code == 0 ? std::vector<int16_t>{1, 2} : std::vector<int16_t>{code};
    for (int16_t c : codes) {
        list.AddItem(GetCurveFitTypeText(c));
        list.setItemData(list.newIndex(), c);
    }
    if (selectFirst && list.listCount() > 0) list.setListIndex(0);
}

std::string GetNPSHText(int16_t pressureCode, int16_t kind, bool symbol, int16_t suctionFlag) {
    if (suctionFlag == -1) {
        if (symbol) return pressureCode == 1 ? "NPSPR" : "NPSHR";
        return pressureCode == 1 ? "Net Positive Suction Pressure Required" : "Net Positive Suction Head Required";
    }
    if (symbol) return pressureCode == 1 ? "dP" : "dH";
    std::string text = pressureCode == 1 ? "Pressure" : "Head";
    if (kind == 0) text += " Loss";
    else if (kind == 1) text += " Rise";
    return text;
}

std::string GetCompressorCurveText(int16_t option, bool shortForm) {
    if (option == 1) return "Power";
    return shortForm ? "Eff." : "Efficiency";
}

std::string GetFlowParameterText(int16_t flowType, bool symbol) {
    if (flowType == 1) return symbol ? "m' " : "Mass Flow Rate";
    return symbol ? "Q" : "Volumetric Flow Rate";
}

bool AnyNonZero(int count, const std::vector<float>& values) {
    for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i)
        if (values[static_cast<size_t>(i)] != 0.0f) return true;
    return false;
}

int IconSizePercentToIndex(int percent) {
    switch (percent) {
        case 25: return 3;
        case 50: return 2;
        case 75: return 1;
        default: return 0;
    }
}

int32_t GetHighlightBackColor() { return 0xFFFF00; }

void ImportDataFileIntoGrid(platform::ui::Grid& grid, const std::string& fileName, int32_t separator,
                            bool ignoreFirstLine, int16_t& status, int valuesPerLine, int rowLimit) {
    status = -1;
    if (fileName.empty() || fileName.find_first_of("*?\"<>|") != std::string::npos) {
        platform::MsgBox("Import file name: " + fileName + " was unacceptable. Please specify another file name.",
                         platform::vbExclamation);
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        platform::MsgBox("Could not find specified import file: " + fileName + ". Import was not completed.",
                         platform::vbExclamation);
        return;
    }
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        platform::MsgBox("Error reading file " + fileName +
                             " from disk. If reading from a diskette, check that the disk is in the correct drive.",
                         platform::vbExclamation);
        return;
    }
    if (rowLimit < 0) rowLimit = COMMON::GridRowCountFor(MaxDataPointsInTables) + 1;
    rowLimit = std::min(rowLimit, grid.rows());
    const DataFileRows read = ReadDataFileLines(file, separator, ignoreFirstLine, valuesPerLine, rowLimit - 1);
    int row = 1;
    for (const auto& values : read.rows) {
        for (int v = 1; v <= static_cast<int>(values.size()) && v < grid.cols(); ++v)
            grid.setTextMatrix(row, v, values[static_cast<size_t>(v - 1)]);
        ++row;
    }
    if (read.truncated) {
        platform::MsgBox("Maximum number of values in import file is " + std::to_string(rowLimit - 1) + ".",
                         platform::vbExclamation);
        return;
    }
    if (row < grid.rows()) grid.select(row, 1, grid.rows() - 1, grid.cols() - 1);
    status = 0;
}

std::string CurveEquationText(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order) {
    static const char* const kFlow[] = {"Q", "m'", "V", "Re"};
    const std::string x = flowOption >= 0 && flowOption <= 3 ? kFlow[flowOption] : "Q";
    std::string y;
    switch (pressureOption) {
    case 0: y = "dH"; break;
    case 4: y = "Cv"; break;
    case 6: y = "Heat Rate"; break;
    default: y = "dP"; break;
    }
    // A valve's Cv is a curve against its pressure difference, whose option the first code then carries.
    const std::string xText = pressureOption == 4 ? (flowOption == 0 ? "dH" : "dP") : x;
    if (fitType == 2) return y + " = f(" + xText + "), interpolated from X-Y data";
    if (fitType == -2) return "K = a + b" + xText + " + c" + xText + "^2 + d" + xText + "^e";
    if (fitType != 1) return {};
    static const char* const kLetters[] = {"a", "b", "c", "d", "e"};
    const int last = order < 0 ? 0 : order > 4 ? 4 : order;
    std::string text = y + " = a";
    for (int i = 1; i <= last; ++i)
        text += std::string(" + ") + kLetters[i] + xText + (i > 1 ? "^" + std::to_string(i) : "");
    return text;
}

void ShowCurveEquation(int16_t flowOption, int16_t pressureOption, int16_t fitType, int16_t order,
                       platform::ui::Image& picture) {
    const std::string text = CurveEquationText(flowOption, pressureOption, fitType, order);
    picture.setPicture(text.empty() ? std::string() : "equation:" + text);
}

}  // namespace Junction
